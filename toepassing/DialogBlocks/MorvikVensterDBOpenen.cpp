// The commands that give the window a database: a new file, a new
// in-memory database, and opening a file read-write or read-only (also
// from the file history). The database layer creates or opens it;
// morvikStart makes it the window's database.

#include "MorvikVensterDB.h"
#include "desktopFunkties.h"
#include "sqLite3StartKeuze.h"

#include "desktopLog.h"
#include "morvikbase.h"

#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

void MorvikVensterDB::OnNewClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const int resultaat = applikatie->nieuweDB(wxEmptyString);
    if (resultaat == 1)
        return;
    SQLite3StartKeuze::gebruikerKoos();
    if (resultaat != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnNewClick")("%s", _("Error creating a new database.\nPlease terminate the application!"));
        zetStatusTekst(_("There was an error whilst creating the new database."), 4);
        instellingenNietOpslaan = true;
        return;
    }
    // A new database starts with an empty form: nothing typed before
    // filters its first view or goes with its first item.
    maakInvoerLeeg();
    if (morvikStart(true, true, true) != 0)
        zetStatusTekst(_("There was an error whilst initializing the new database."), 4);
    else
        zetStatusTekst(_("The new database was successfully created and initialized."), 4);
}

void MorvikVensterDB::OnNieuweMemDatabaseIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const int resultaat = applikatie->isOpen() ? 1 : applikatie->openGeheugenDB(wxEmptyString);
    if (resultaat == 1)
        return;
    SQLite3StartKeuze::gebruikerKoos();
    if (resultaat != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnNieuweMemDatabaseIDClick")
        ("%s", _("Error creating a new memory database.\nPlease terminate the application!"));
        zetStatusTekst(_("There was an error whilst creating the new memory database."), 4);
        instellingenNietOpslaan = true;
        return;
    }
    maakInvoerLeeg();
    if (morvikStart(true, true, true) != 0)
        zetStatusTekst(_("There was an error whilst initializing the new database."), 4);
    else
        zetStatusTekst(_("The new database was successfully created and initialized."), 4);
}

void MorvikVensterDB::OnOpenClick(wxCommandEvent& event)
{
    if (applikatie->isOpen())
        return;
    const int id = event.GetId();
    wxFileName bestand;
    bool alleenLezen = false;
    if (id >= wxID_FILE1 && id <= wxID_FILE9)
    {
        const size_t index = static_cast<size_t>(id - wxID_FILE1);
        if (index >= bestandGeschiedenis.GetCount())
            return;
        const wxString pad = bestandGeschiedenis.GetHistoryFile(index);
        if (!wxFileName::FileExists(pad))
        {
            DLOG_WAARSCHUWING("MorvikVensterDB::OnOpenClick")
            ("%s", _("The chosen file in your file history does not exist anymore.") + wxS("\n") +
                       _("It will be removed from the list."));
            bestandGeschiedenis.RemoveFileFromHistory(index);
            return;
        }
        bestand = wxFileName(pad);
        wxMessageDialog vraag(this, _("Would you like to open the selected database in read-only mode?"),
                              _("The database operational access mode can be defined as read+write or read-only."),
                              wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE);
        alleenLezen = DesktopFunkties::isJa(vraag);
    }
    else
    {
        // The last-used folder without a name: the layer asks for the file.
        bestand = applikatie->geefDataBestandNaam(wxEmptyString);
        alleenLezen = id == ID_OPENALLEENLEZEN;
    }

    if (applikatie->openDB(bestand, alleenLezen, wxEmptyString) != 0)
        return;
    SQLite3StartKeuze::gebruikerKoos();
    wxBusyCursor bezig;
    if (!applikatie->isGeheugenDB())
        bestandGeschiedenis.AddFileToHistory(applikatie->geefBestandsNaam().GetFullPath());
    maakInvoerLeeg();
    const int gestart = morvikStart(true, true, true);
    // A start that closed the file again at the user's word said why.
    if (gestart == 1 && !applikatie->isOpen())
        return;
    if (gestart != 0)
        zetStatusTekst(_("There was an problem opening the database."), 4);
    else
        zetStatusTekst(_("The database was opened successfully."), 4);
}
