// Whether a label is taken by another collection or project. The dialogs
// and the add operations must tell a failed check from a free label: a
// check that could not run never lets a second entry with the same label in.

#include "morvikbase.h"

#include "morvikSchema.h"

namespace
{
    // One bound count over a view with label and naam columns.
    int telLabel(MorvikApplikatie& app, const wxString& zicht, const wxString& label, const wxString& eigenNaam,
                 DBStatus& status)
    {
        try
        {
            wxSQLite3Statement statement =
                app.PrepareStatement(wxS("select count(*) from ") + zicht + wxS(" where label==?1 and naam!=?2"));
            statement.Bind(1, label);
            statement.Bind(2, eigenNaam);
            wxSQLite3ResultSet rijen = statement.ExecuteQuery();
            if (!rijen.NextRow())
                return 2;
            return rijen.GetInt(0) > 0 ? 1 : 0;
        }
        catch (const wxSQLite3Exception& fout)
        {
            app.meldLabelFout(fout);
            status = 2;
            return 2;
        }
    }
}

void MorvikApplikatie::meldLabelFout(const wxSQLite3Exception& fout)
{
    meldSQLiteFout(fout);
}

int MorvikApplikatie::zoekVerzamelingLabel(const wxString& label, const wxString& eigenNaam)
{
    if (!isOpen())
        return 2;
    return telLabel(*this, MorvikSchema::verzamelingenTotaalZicht, label, eigenNaam, status);
}

int MorvikApplikatie::zoekProjektLabel(const wxString& label, const wxString& eigenNaam)
{
    if (!isOpen())
        return 2;
    return telLabel(*this, MorvikSchema::projektenZicht, label, eigenNaam, status);
}
