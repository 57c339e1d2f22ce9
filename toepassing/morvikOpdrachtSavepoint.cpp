#include "morvikOpdrachtSavepoint.h"

#include "sqLite3AppBasis.h"

namespace MorvikOpdrachtSavepoint
{
    int voerUit(SQLite3Basis& database, const wxString& naam, const std::function<int()>& werk)
    {
        const int modus = database.geefTransaktieModus();
        int resultaat = database.zetSavepoint(1, naam);
        if (resultaat != 0)
            return resultaat;
        resultaat = werk();
        if (resultaat != 0)
            database.rollbackSavepoint(naam);
        const int vrijgave = database.zetSavepoint(0, naam);
        if (resultaat == 0 && vrijgave != 0)
        {
            // A release that fails keeps the save point: take the work out.
            database.rollbackSavepoint(naam);
            database.zetSavepoint(0, naam);
            resultaat = vrijgave;
        }
        // Back to the ordinary transactions when that was the mode; inside
        // the user's save point the mode stays what it is.
        if (modus == 1 && database.geefSavepointStapel().empty())
            database.zetSavepoint(1, wxEmptyString);
        return resultaat;
    }
}
