// The way out of a working database: the preparation every closing road
// runs first, the close itself, the Close and Quit commands, the window's
// close request, saving a copy of the database and the forced shut-down
// for an installer.

#include "MorvikVensterDB.h"
#include "sqLite3StartKeuze.h"

#include "MorvikStatusBar.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace
{
    // The status text naming the file a database was stored to.
    wxString bewaardTekst(const wxFileName& bestand)
    {
        return _("Database") + DesktopFunkties::tussenAanhalingstekens(bestand.GetName(), true) +
               _("was stored to location") + DesktopFunkties::tussenAanhalingstekens(bestand.GetPath(), true) + wxS(".");
    }
}

wxString MorvikVensterDB::zetTussenAanhalingstekens(const wxString& tekst, bool metSpaties)
{
    return DesktopFunkties::tussenAanhalingstekens(tekst, metSpaties);
}

bool MorvikVensterDB::sluitNaastSlot(bool vragen)
{
    const bool inBehandeling = applikatie->heeftOpenTransaktie();
    if (!applikatie->isGeblokkeerdDoorSlot())
        return true;
    const wxString kop = _("The database file") +
                         DesktopFunkties::tussenAanhalingstekens(applikatie->geefBestandsNaam().GetFullPath(), true) +
                         _("is locked by another program.");
    const wxString wie = _("That program is writing to the file or holds changes in it that it has not saved yet: "
                           "another Morvik, or an sqlite3 shell with a transaction open, for one.");
    const wxString merk = _("the file stays marked as opened by this program (the next start names that mark as left "
                            "by a program that has ended).");
    if (!vragen)
    {
        DLOG_FOUT("MorvikVensterDB::sluitNaastSlot")
        ("%s", kop + wxS(" ") + wie + wxS(" ") +
                   (inBehandeling ? _("The pending change was not saved, and ") : _("Nothing more was written, and ")) +
                   merk);
        applikatie->geefOpVoorSlot();
        return true;
    }
    wxMessageDialog vraag(this, kop, _("The database file is locked"), wxYES_NO | wxYES_DEFAULT | wxICON_WARNING | wxCENTRE);
    vraag.SetExtendedMessage(
        wie + wxS("\n\n") + (inBehandeling ? _("Your pending change could not be saved: it is still pending.") + wxS("\n\n") : wxString()) +
        _("Keep the database open and close it again once the other program has saved its changes or closed the "
          "file, or close it anyway:") +
        wxS(" ") + (inBehandeling ? _("the pending change is then lost, and ") : wxString()) + merk);
    vraag.SetYesNoLabels(_("Keep the database open"), _("Close it anyway"));
    if (DesktopFunkties::geefAntwoord(vraag) != wxID_NO)
    {
        zetStatusTekst(inBehandeling ? _("The database stays open: the pending change is still pending.")
                                     : _("The database stays open."),
                       4);
        return false;
    }
    applikatie->geefOpVoorSlot();
    return true;
}

int MorvikVensterDB::bereidSluitenVoor(wxCommandEvent& event)
{
    if (!applikatie->isOpen())
        return 0;
    // Before anything of the close is written.
    if (!sluitNaastSlot(true))
        return 2;

    if (applikatie->isGeheugenDB())
    {
        wxMessageDialog vraag(this, _("Your current database is a memory database.\nDo you want to save it in a file?"),
                              _("Database is a memory database"), wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_WARNING |
                                                                      wxCENTRE);
        switch (DesktopFunkties::geefAntwoord(vraag))
        {
        case wxID_YES:
            // The copy cannot be taken under the user's save point: the
            // question of that mode comes first.
            if (savePointModus.isAan())
                OnSafePointStartStopIDClick(event);
            if (savePointModus.isAan())
                return 2;
            slaGeheugenDBOp(event);
            // Still in memory or still changed: the copy was not made.
            if (applikatie->isGeheugenDB() || applikatie->isGewijzigd())
                return 2;
            break;
        case wxID_NO:
            break;
        default:
            return 2;
        }
    }
    else if (!applikatie->isAlleenLezen() && applikatie->isVerzamelingGekozen() && gridBasis->geefModus() == 0 &&
             !applikatie->isBestandVervangen() && !applikatie->isSlotOpgegeven())
        slaOpVerzamelingVoorkeuren(wxEmptyString);

    if (savePointModus.isAan())
    {
        // On a file replaced under us nothing is left to keep: the stop
        // says so once, and asks nothing.
        if (applikatie->isBestandVervangen())
        {
            savePointModus.zetUit();
            zetVinkje(ID_SAFEPOINT, false);
        }
        else
            OnSafePointStartStopIDClick(event);
    }

    // The web browser, image viewer, bar-code manager and HTTP server are
    // closed here once they are part of the window; a reopen in the other
    // access mode ("HulpVenstersNietUit") keeps them.
    if (event.GetString() != wxS("HulpVenstersNietUit"))
    {
        if (gebruikAfbeeldingVertoning.isAan())
            OnToonAfbeeldingVertoningIDClick(event);
        if (gebruikMaakStreepjeskode.isAan())
            OnToonMaakStreepjesKodeIDClick(event);
    }
    // The server never outlives the database it serves.
    if (gridBasis->geefHTTPServerStatus() == 1)
    {
        if (webServerActief.isAan())
            OnStartStopHTTPServerIDClick(event);
        else
            gridBasis->startStopStandaardHTTPServer(0);
    }

    return morvikStop(true);
}

bool MorvikVensterDB::sluitDatabase(bool geenBestand)
{
    if (!applikatie->isOpen())
        return true;
    const bool geheugen = applikatie->isGeheugenDB();
    wxCommandEvent sluiten(wxEVT_MENU, wxID_CLOSE);
    if (bereidSluitenVoor(sluiten) == 2)
        return false;
    // A memory database saved on the way out: the text names its file.
    const bool bewaard = geheugen && !applikatie->isGeheugenDB();
    const wxFileName bewaardBestand = applikatie->geefBestandsNaam();

    wxBusyCursor bezig;
    gridBasis->wisGrid(grid);
    // An unchanged file under version control is never reverted here: a
    // difference from the repository is earlier work of the user's.
    if (geenBestand)
        applikatie->sluitBestand();
    else
        applikatie->sluit();

    // The form empties as Clear leaves it: nothing of this database goes
    // with the next one's first item.
    maakInvoerLeeg();
    for (wxComboBox* lijst : {verpakkingVeld, fabrikantVeld, lokatieVeld})
        if (lijst)
            lijst->Clear();
    if (verzamelingProjektKeuze)
        verzamelingProjektKeuze->Clear();
    projektToewijzingen->Clear();
    for (wxStaticText* waarde : statistiekWaarden)
        if (waarde)
            waarde->SetLabel(wxEmptyString);
    if (opgeslagenQueryKeuze)
        opgeslagenQueryKeuze->Clear();
    SetTitle(_("Morvik"));

    zetStatusTekst(bewaard ? bewaardTekst(bewaardBestand)
                           : wxS("Morvik ") + wxString::Format(_("running as process %d"),
                                                               static_cast<int>(DesktopAppBasis::geefProcesId())),
                   4);
    zetStatusTekst(applikatie->geefDBStatusTekst(true), 5);
    return true;
}

void MorvikVensterDB::slaGeheugenDBOp(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const bool wasGeheugen = applikatie->isGeheugenDB();
    const wxFileName oud = applikatie->geefBestandsNaam();
    if (applikatie->backupDB(wxEmptyString, true) != 0)
        return;

    wxFileName bestand = applikatie->geefBestandsNaam();
    if (wasGeheugen || !bestand.SameAs(oud))
    {
        // The layer only renamed the database: the connection is still on
        // memory or on the old file, where later work would go. The copy,
        // written without an open stamp, becomes the open database.
        const bool alleenLezen = applikatie->isAlleenLezen();
        applikatie->commitTransaktie();
        applikatie->stopDatabase();
        applikatie->sluitBestand();
        if (applikatie->openDB(bestand, alleenLezen, wxEmptyString) != 0 || applikatie->startDatabase() != 0)
        {
            // The data are in the copy; the window goes without a database.
            morvikStart(false, false, false);
            return;
        }
        applikatie->wisGewijzigd();
        richtVensterIn(false);
    }

    bestand = applikatie->geefBestandsNaam();
    SQLite3StartKeuze::gebruikerKoos();
    if (!applikatie->isGeheugenDB())
        bestandGeschiedenis.AddFileToHistory(bestand.GetFullPath());
    applikatie->zetLaatsteDataPad(bestand);
    zetStatusTekst(bewaardTekst(bestand), 4);
    zetStatusTekst(applikatie->geefDBStatusTekst(true) + wxS(" ") +
                       wxString::Format(_("running as process %d"), static_cast<int>(DesktopAppBasis::geefProcesId())),
                   5);
}

void MorvikVensterDB::OnCloseClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    sluitDatabase(false);
}

void MorvikVensterDB::OnExitClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // A close the user cancelled (an unsaved memory database) keeps the
    // program running.
    if (!sluitDatabase(false))
        return;
    Destroy();
}

void MorvikVensterDB::OnCloseWindow(wxCloseEvent& event)
{
    if (applikatie->isOpen())
    {
        sluitDatabase(false);
        // The window stays where it may; at logout it goes all the same.
        if (event.CanVeto())
        {
            event.Veto();
            return;
        }
    }
    Destroy();
}

void MorvikVensterDB::sluitAfVoorInstallatie()
{
    morvikStop(true);
    sluitDatabase(false);
    Destroy();
    if (wxEventLoopBase* lus = wxEventLoopBase::GetActive())
        lus->Exit();
}
