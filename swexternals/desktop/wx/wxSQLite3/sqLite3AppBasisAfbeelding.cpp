// Images kept in blob columns as complete image files.

#include "sqLite3AppBasis.h"

#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/buffer.h>

int SQLite3Basis::leesAfbeeldingUitBlob(wxSQLite3ResultSet& resultaat, const wxString& kolom, wxImage& afbeelding)
{
    wxMemoryBuffer buffer(1024);
    resultaat.GetBlob(kolom, buffer);
    if (buffer.GetDataLen() == 0)
        return 2; // NULL or empty: no image, and the caller's stays as it was
    wxImage gelezen;
    if (DesktopFunkties::kopieerBufferNaarBeeld(buffer, gelezen) != 0 || !gelezen.IsOk())
        return 2;
    afbeelding = gelezen;
    return 0;
}

int SQLite3Basis::zetAfbeeldingInBlob(wxSQLite3Statement& statement, int parameter, const wxImage& afbeelding)
{
    if (!afbeelding.IsOk() || afbeelding.GetWidth() == 0 || afbeelding.GetHeight() == 0)
        return 1;
    wxMemoryBuffer buffer(1024);
    int resultaat = DesktopFunkties::kopieerBeeldNaarBuffer(afbeelding, buffer);
    if (resultaat == 0)
    {
        statement.Bind(parameter, buffer);
        return 0;
    }
    // The statement can still run; it stores no image.
    statement.BindNull(parameter);
    DLOG_FOUT("SQLite3Basis::zetAfbeeldingInBlob")("%s", _("Error inserting an image as blob into the database."));
    return resultaat;
}
