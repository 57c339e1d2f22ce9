// Starting and stopping the work on the open database inside the window,
// and reopening it in the other access mode. The database layer opens or
// creates the file; morvikStart makes it the window's database (version
// control, schema, grid, lists, status bar, first view) and morvikStop
// hands it back.

#include "MorvikVensterDB.h"
#include "desktopFunkties.h"

#include "MorvikStatusBar.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "morvikSchema.h"

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/generic/statbmpg.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{
    wxString procesTekst()
    {
        return wxString::Format(_("running as process %d"), static_cast<int>(DesktopAppBasis::geefProcesId()));
    }

    // A Yes/No box whose buttons carry their own texts.
    int vraag(wxWindow* ouder, const wxString& tekst, const wxString& titel, long stijl, const wxString& ja,
              const wxString& nee)
    {
        wxMessageDialog dialoog(ouder, tekst, titel, wxYES_NO | wxCENTRE | stijl);
        if (!ja.empty())
            dialoog.SetYesNoLabels(ja, nee);
        return DesktopFunkties::geefAntwoord(dialoog);
    }
}

int MorvikVensterDB::morvikStart(bool startDB, bool biedVerzamelingAan, bool metVBSControle)
{
    if (wxMenuBar* balk = GetMenuBar(); balk && balk->FindItem(ID_VERZAMELINGENTONEN))
        balk->Check(ID_VERZAMELINGENTONEN, true);
    int resultaat = 5;

    if (!applikatie->isOpen())
    {
        gridBasis->wisGrid(grid);
        for (wxComboBox* lijst : {verpakkingVeld, fabrikantVeld, lokatieVeld})
            if (lijst)
                lijst->Clear();
        if (verzamelingProjektKeuze)
            verzamelingProjektKeuze->Clear();
        projektToewijzingen->Clear();
        if (hoofdToolBar && hoofdToolBar->FindById(ID_VERZAMELINGMODUS))
            hoofdToolBar->ToggleTool(ID_VERZAMELINGMODUS, false);
        gridBasis->zetModus(2);
        zetNietsBezigStatus();
        zetStatusTekst(_("No query results."), 3);
        zetStatusTekst(_("No database was started, no operations possible."), 4);
        return 1;
    }

    grid->Hide();
    toonAfbeeldingVertoningBijStart();
    if (hoofdToolBar && hoofdToolBar->FindById(ID_VERZAMELINGMODUS))
        hoofdToolBar->ToggleTool(ID_VERZAMELINGMODUS, true);
    gridBasis->zetModus(0);
    zetStatusTekst(_("The database is starting, please wait....."), 4);
    zetStatusTekst(applikatie->geefDBStatusTekst(true) + wxS(" ") + procesTekst(), 5);

    if (!startDB)
        resultaat = 0;
    else
    {
        // Whether another program holds the file is asked before any step
        // of version control: an update or a revert would replace the file
        // under that program, and its work with it.
        int gebruik = 0;
        bool vbsStappen = metVBSControle;
        if (metVBSControle && applikatie->geefGebruik() != SQLite3App::Gebruik::vrij)
        {
            // Asked first; a file another program still holds is then left
            // to it, and a mark the user took over from a program that has
            // ended makes the file this program's own.
            gebruik = vraagGebruikVoorVBS();
            vbsStappen = gebruik != 2 && gebruik != SQLite3App::NIET_GEOPEND && applikatie->isOpen() &&
                         !applikatie->isInGebruikDoorAnder();
        }
        if (vbsStappen)
        {
            resultaat = controleerVBSBijStart();
            if (resultaat != 0)
            {
                wxMessageDialog vraagDoor(this,
                                          _("There were version control problems.") + wxS("\n") +
                                              _("Your database might not be useable.") + wxS("\n") +
                                              _("Do want to proceed with opening it?"),
                                          _("Version control problems were encountered."),
                                          wxYES_NO | wxNO_DEFAULT | wxICON_WARNING | wxCENTRE);
                if (!DesktopFunkties::isJa(vraagDoor))
                    return resultaat;
            }
        }

        // A start the user cancels (another program's open stamp) is not
        // asked again.
        int reparatieStart = gebruik == 2 || gebruik == SQLite3App::NIET_GEOPEND ? gebruik : 0;
        if (reparatieStart == 0 && applikatie->geefStatus() >= 2)
        {
            if (applikatie->isAlleenLezen())
                DLOG_WAARSCHUWING("MorvikVensterDB::morvikStart")
                ("%s", _("The database needs repairing, but it is currently in read-only mode. Please close and open "
                         "again with writing enabled."));
            else if (vraag(this, _("Your database file contains errors. Would you like to attempt to resolve the issues?"),
                           _("Database problems detected"), wxICON_WARNING, wxEmptyString, wxEmptyString) == wxID_YES)
            {
                reparatieStart = applikatie->startDatabase();
                if (reparatieStart != 2 && reparatieStart != SQLite3App::NIET_GEOPEND)
                {
                    applikatie->repareerDeDatabase();
                    applikatie->stopDatabase();
                }
            }
        }

        resultaat = gebruik == 2 || reparatieStart == SQLite3App::NIET_GEOPEND ? reparatieStart
                                                                                : applikatie->startDatabase();
        switch (resultaat)
        {
        case 0:
            break;
        case SQLite3App::NIET_GEOPEND:
            // The user chose not to open it: closed as it was found, and
            // nothing failed.
            gridBasis->wisGrid(grid);
            zetNietsBezigStatus();
            applikatie->sluit();
            zetStatusTekst(_("The database was not opened."), 4);
            zetStatusTekst(wxEmptyString, 3);
            zetStatusTekst(wxEmptyString, 5);
            break;
        case 1:
            applikatie->sluit();
            zetNietsBezigStatus();
            gridBasis->wisGrid(grid);
            DLOG_WAARSCHUWING("MorvikVensterDB::morvikStart")
            ("%s", _("Morvik encountered warnings from the database manager whilst starting the database.") + wxS("\n") +
                       _("Please following any other instructions, if given.") + wxS(" ") +
                       _("If no other instructions were given, please reopen the database in read-write mode."));
            zetStatusTekst(_("Startup problems encountered. Normal operations aren't possible."), 4);
            zetStatusTekst(wxEmptyString, 3);
            zetStatusTekst(wxEmptyString, 5);
            instellingenNietOpslaan = false;
            break;
        case 2:
            gridBasis->wisGrid(grid);
            zetNietsBezigStatus();
            applikatie->sluit();
            DLOG_FOUT("MorvikVensterDB::morvikStart")
            ("%s", _("Morvik encountered errors from the database manager whilst starting this database."));
            zetStatusTekst(_("Startup problems encountered. The database was not opened."), 4);
            zetStatusTekst(wxEmptyString, 3);
            zetStatusTekst(wxEmptyString, 5);
            break;
        case 3:
            gridBasis->wisGrid(grid);
            zetNietsBezigStatus();
            applikatie->sluitBestand();
            DLOG_FOUT("MorvikVensterDB::morvikStart")
            ("%s", _("Morvik encountered errors from the database manager whilst starting this database.") + wxS("\n") +
                       _("The database path will be reset so this error doesn't occur on the next startup.") +
                       wxS("\n") + _("Normal operations will not be possible. Please restart the application"));
            zetStatusTekst(_("Startup problems encountered. Normal operations aren't possible."), 4);
            zetStatusTekst(wxEmptyString, 3);
            zetStatusTekst(wxEmptyString, 5);
            instellingenNietOpslaan = true;
            break;
        default:
            instellingenNietOpslaan = true;
            break;
        }

        // A successful start goes on to richtVensterIn below, which writes
        // field 4 (the collection now active, or that there is none) before
        // the window can paint: "The database started up successfully with
        // %d entries" would never be seen, and its number is a count of the
        // rows of every collection, a pass over all of them before the grid
        // reads its own.
        if (resultaat == 0)
            zetToegangsModusTeksten();
    }

    if (instellingenNietOpslaan)
    {
        DLOG_FOUT("MorvikVensterDB::morvikStart")
        ("%s", _("Morvik encountered a serious error during start-up.") + wxS("\n") +
                   _("Your file history will be cleared so you can start up next time without errors."));
        wxLog::FlushActive();
        // Destroy only schedules the window's end: the steps below still
        // find it whole.
        if (vraag(this, _("Do you want to close the application now?"), _("A serious error occurred."), wxICON_ERROR,
                  wxEmptyString, wxEmptyString) == wxID_YES)
            Destroy();
    }

    if (resultaat != 0)
    {
        wxLog::FlushActive();
        if (!applikatie->isOpen())
            return 1;
        resultaat = vraagHeropenenOfReparatie(resultaat);
        if (resultaat != 0)
            return resultaat;
        // A reopen left no database open.
        if (!applikatie->isOpen())
            return 1;
    }

    richtVensterIn(biedVerzamelingAan);
    databaseGestart = true;
    // The grid was hidden while the database started, and a shortcut
    // typed before the first click must work.
    zetToetsenbordInZicht(true);
    return 0;
}

int MorvikVensterDB::vraagGebruikVoorVBS()
{
    // The question the database's start would ask, asked now; the status
    // the file was opened with still decides the repair question after it.
    const DBStatus status = applikatie->geefStatus();
    const bool wasAlleenLezen = applikatie->isAlleenLezen();
    const int gebruik = applikatie->controleerGelijktijdigGebruik();
    if (gebruik == 2 || gebruik == SQLite3App::NIET_GEOPEND)
        return gebruik;
    if (applikatie->isAlleenLezen() == wasAlleenLezen)
        applikatie->zetStatus(status);

    if (!applikatie->isInGebruikDoorAnder())
        return gebruik;
    const DBOverzicht overzicht = applikatie->leesDBOverzicht();
    if (overzicht.versieBeheerSoort > 0 && vbsKoppeling.soort && vbsKoppeling.soort() != 0)
        DLOG_WAARSCHUWING("MorvikVensterDB::morvikStart")
        ("%s", _("Another program holds the database file") +
                   zetTussenAanhalingstekens(applikatie->geefBestandsNaam().GetFullPath(), true) +
                   _("for writing: it was neither updated nor reverted from version control at this start."));
    return gebruik;
}

int MorvikVensterDB::controleerVBSBijStart()
{
    const DBOverzicht overzicht = applikatie->leesDBOverzicht();
    // A kind we do not know (-1) is none.
    if (overzicht.versieBeheerSoort <= 0 || !vbsKoppeling.isActueel)
        return 0;
    const int actueel = vbsKoppeling.isActueel();
    // Nothing is known of a newer version: the file opens as it is, and a
    // tool that could not be started is named.
    if (actueel == 3 || actueel == MorvikApplikatie::NIET_TE_CONTROLEREN)
        DLOG_WAARSCHUWING("MorvikVensterDB::morvikStart")
        ("%s", vbsFoutTekst(_("Error at starting up : the database could not be compared with the version control "
                              "repository."),
                            actueel));
    if (actueel != 0)
        return 0;

    // A newer version waits in the repository.
    const bool alleenLezen = applikatie->isAlleenLezen();
    // An update or a backup the user declined is no problem of the start.
    int resultaat = 0;
    if (vbsKoppeling.isOngewijzigd && vbsKoppeling.isOngewijzigd() != 0)
    {
        if (vbsKoppeling.isAutoUpdate && vbsKoppeling.isAutoUpdate())
        {
            resultaat = vbsKoppeling.update ? vbsKoppeling.update(alleenLezen) : 2;
            if (resultaat == 2 || resultaat == 3)
                DLOG_WAARSCHUWING("MorvikVensterDB::morvikStart")
                ("%s", vbsFoutTekst(_("Error at starting up : automatic version control update failed."), resultaat));
        }
        else if (vraag(this,
                       wxString(wxS("A newer version of your database exists in the repository.")) + wxS("\n") +
                           _("An update is highly recommended if you want to avoid version conflicts."),
                       _("A newer version exists in the repository."), wxICON_WARNING,
                       _("Update your local copy from the repository"), _("Do not update from the repository")) ==
                 wxID_YES)
        {
            resultaat = vbsKoppeling.update ? vbsKoppeling.update(alleenLezen) : 2;
            if (resultaat == 2 || resultaat == 3)
                DLOG_WAARSCHUWING("MorvikVensterDB::morvikStart")
                ("%s", vbsFoutTekst(_("Error at starting up : version control update failed."), resultaat));
        }
    }
    else if (vraag(this,
                   _("A newer version of your database exists in the repository AND you have local modifications.") +
                       wxS("\n") +
                       _("It is very probable that you will suffer from a merge conflict since SQLite3 uses a binary "
                         "file structure.") +
                       wxS("\n") +
                       _("Do you want to save a backup copy of your local modifications and revert your modifications "
                         "to the unchanged state before the update is performed?") +
                       wxS("\n") +
                       _("Afterwards, you can import the local changes from the backup copy into the updated database "
                         "file."),
                   _("A newer version exists in the repository."), wxICON_ERROR,
                   _("Save a backup copy of your local modifications and revert your modifications to the unchanged "
                     "state"),
                   _("Proceed without making the backup copy")) == wxID_YES)
    {
        // A copy only: the open file stays where its connection is.
        resultaat = applikatie->backupDB(_("backup"), false);
        if (resultaat == 0)
        {
            resultaat = vbsKoppeling.herstel ? vbsKoppeling.herstel(alleenLezen) : 2;
            if (resultaat == 0)
                DLOG_BERICHT("MorvikVensterDB::morvikStart")
                ("%s", _("Your database was saved in a backup copy and reverted to the unchanged baseline version.Please "
                         "perform a merge of the two versions.") +
                           wxS("\n") + _("Merging or importing of items from other files can be done from the menu") +
                           zetTussenAanhalingstekens(_("Collections"), true) + wxS("."));
        }
    }
    // A file another program took meanwhile was left to it, in words, and
    // opens as it is.
    return resultaat == MorvikApplikatie::ANDER_HOUDT_BESTAND ? 0 : resultaat;
}

int MorvikVensterDB::vraagHeropenenOfReparatie(int startResultaat)
{
    switch (applikatie->geefStatus())
    {
    case 0:
        return 0;
    case 1:
    {
        // Reopening for writing only helps where writing is possible;
        // elsewhere the reopen would be read-only again and ask once more.
        if (!applikatie->isAlleenLezen() || !kanSchrijvendHeropenen(applikatie->geefBestandsNaam()))
            return startResultaat;
        if (vraag(this,
                  _("Your database needs an update but this cannot be done in read-only mode. Do want to re-open the "
                    "database in read and write mode?"),
                  _("Your read-only database must be updated in read and write mode."), wxICON_QUESTION,
                  wxEmptyString, wxEmptyString) != wxID_YES)
            return startResultaat;
        wxCommandEvent wissel(wxEVT_MENU, ID_ALLEENLEZENMODUS);
        OnVeranderAlleenLezenModeIDClick(wissel);
        if (!applikatie->isOpen())
            return 1;
        statusBar->zetToegangIkoon(applikatie->isAlleenLezen());
        if (applikatie->isAlleenLezen())
            return startResultaat;
        if (vraag(this,
                  _("The update was executed successfully. You can use this database without any problems now. Do you "
                    "want to return to read-only mode?"),
                  _("Your database was updated successfully."), wxICON_QUESTION, wxEmptyString, wxEmptyString) == wxID_YES)
            OnVeranderAlleenLezenModeIDClick(wissel);
        return applikatie->isOpen() ? 0 : 1;
    }
    case 2:
    {
        const bool wasAlleenLezen = applikatie->isAlleenLezen();
        if (wasAlleenLezen && !kanSchrijvendHeropenen(applikatie->geefBestandsNaam()))
            return startResultaat;
        if (vraag(this,
                  _("Your database must be repaired because certain features that are required are missing now.") +
                      wxS("\n") + _("Do want to perform the repair operation?"),
                  _("Your read-only database must be repaired for faultless operation."), wxICON_QUESTION,
                  wxEmptyString, wxEmptyString) != wxID_YES)
            return startResultaat;
        wxCommandEvent wissel(wxEVT_MENU, ID_ALLEENLEZENMODUS);
        if (wasAlleenLezen)
        {
            OnVeranderAlleenLezenModeIDClick(wissel);
            // The repair needs an open, writable database.
            if (!applikatie->isOpen())
                return 1;
            if (applikatie->isAlleenLezen())
                return startResultaat;
        }
        wxCommandEvent repareer(wxEVT_MENU, ID_REPAREREN);
        OnRepareerDeDBIDClick(repareer);
        const wxString zin = _("The repair operation was executed, hopefully resolving the issue at hand.");
        if (!wasAlleenLezen)
            DLOG_BERICHT("MorvikVensterDB::morvikStart")("%s", zin);
        else if (vraag(this, zin + wxS(" \n") + _("Do you want to return to read-only mode?"),
                       _("Your database was repaired."), wxICON_QUESTION, wxEmptyString, wxEmptyString) == wxID_YES)
            OnVeranderAlleenLezenModeIDClick(wissel);
        if (!applikatie->isOpen())
            return 1;
        statusBar->zetToegangIkoon(applikatie->isAlleenLezen());
        return 0;
    }
    default:
        DLOG_FOUT("MorvikVensterDB::morvikStart")
        ("%s", _("The database has been damaged or is not useable. Please consult with Zembrel Embedded Systemen for a "
                 "solution."));
        return 2;
    }
}

void MorvikVensterDB::richtVensterIn(bool biedVerzamelingAan)
{
    if (!gridGeinitialiseerd)
        initialiseerGrid();

    const wxString projekt = applikatie->geefHuidigProjektNaam();
    if (!projekt.empty() && !applikatie->bestaatProjekt(0, projekt))
        applikatie->wisHuidigProjekt();

    vulToewijzingsLijst(1, false, projektToewijzingen, wxEmptyString, Komponent());

    // The entries current when the file was last stopped are the ones each
    // view shows first.
    const wxString verzameling = applikatie->geefHuidigeVerzamelingNaam();
    if (!verzameling.empty() && verzameling != MorvikSchema::alleKompTabellen &&
        !applikatie->bestaatVerzameling(0, verzameling))
        applikatie->wisHuidigeVerzameling();
    if (applikatie->zijnAlleVerzamelingenGekozen())
        gekozenVerzamelingLabel = _("All collections together");
    else if (!applikatie->geefHuidigeVerzamelingNaam().empty())
        gekozenVerzamelingLabel = applikatie->geefVerzameling(0, wxEmptyString, false).label;
    else if (gekozenVerzamelingLabel.empty() && applikatie->geefAantalVerzamelingen() > 0)
        // A file that never recorded one shows its first collection.
        gekozenVerzamelingLabel = applikatie->geefEersteVerzameling(false).label;
    if (applikatie->zijnAlleProjektenGekozen())
        gekozenProjektLabel = _("All projects combined");
    else if (applikatie->geefAantalProjekten() > 0 && !applikatie->geefHuidigProjektNaam().empty())
        gekozenProjektLabel = applikatie->geefProjekt(0, wxEmptyString, 0).label;
    if (verzamelingProjektKeuze)
        verzamelingProjektKeuze->Enable();
    vulVerzamelingProjektKeuze(0, false, verzamelingProjektKeuze);

    const bool zonderVerzameling = applikatie->geefAantalVerzamelingen() == 0;
    if (zonderVerzameling)
    {
        zetStatusTekst(_("The database has started without a collection."), 4);
        zetStatusTekst(_("No query results."), 3);
        // Offered only where the window can add one: a Yes that does
        // nothing would be no answer, a read-only file takes none, and
        // without a window nobody could fill in the collection.
        if (biedVerzamelingAan && !applikatie->isAlleenLezen() && !applikatie->isTerminalModus() &&
            heeftOpdrachtHandler(10144))
        {
            if (vraag(this,
                      _("This database doesn't contain any collections.") + wxS("\n") +
                          _("Would you like to add a collection to it?"),
                      _("You must add at least one collection in order to use Morvik."), wxICON_QUESTION,
                      wxEmptyString, wxEmptyString) == wxID_YES)
            {
                wxCommandEvent voegToe(wxEVT_MENU, 10144);
                voegToe.SetEventObject(this);
                ProcessWindowEvent(voegToe);
            }
        }
    }
    else
        verversKeuzeLijsten(0);

    veldLabelSoort = GEEN_VELDLABELSOORT;
    wisselVerzameling(true);
    zetKolomTypen();

    const int kolommen = std::min(grid->GetNumberCols(), static_cast<int>(verzamelingKolomBreedten.size()));
    for (int kolom = 0; kolom < kolommen; ++kolom)
        grid->SetColSize(kolom, verzamelingKolomBreedten[static_cast<size_t>(kolom)]);

    if (applikatie->geefAantalVerzamelingen() == 0)
    {
        // Said again after the state without a view wrote its idle texts,
        // so that it stays readable; no query ran.
        zetStatusTekst(_("The database has started without a collection."), 4);
        zetStatusTekst(_("No query results."), 3);
    }
    else
        verversGridMetMelding(true);
}

void MorvikVensterDB::zetToegangsModusTeksten()
{
    const bool alleenLezen = applikatie->isAlleenLezen();
    if (wxMenuBar* balk = GetMenuBar())
    {
        if (balk->FindItem(ID_ALLEENLEZENMODUS))
            balk->SetLabel(ID_ALLEENLEZENMODUS, alleenLezen ? _("Change to read+write mode\tCtrl+L")
                                                            : _("Change to read-only mode\tCtrl+L"));
    }
    statusBar->zetToegangIkoon(alleenLezen);
    zetVinkje(ID_WALKEUZE, applikatie->geefJournaalModus() == 4);
}

int MorvikVensterDB::morvikStop(bool metVBSCommit)
{
    if (!applikatie->isOpen())
        return 1;

    // The column widths of the view that is shown now. Without a view
    // (mode 2) the grid's columns belong to neither list.
    const int32_t modus = gridBasis->geefModus();
    if (modus == 0 || modus == 1)
    {
        std::vector<int32_t>& breedten = modus == 0 ? verzamelingKolomBreedten : projektKolomBreedten;
        const int kolommen = std::min(grid->GetNumberCols(), static_cast<int>(breedten.size()));
        // A hidden column keeps the width it had when it was shown.
        for (int kolom = 0; kolom < kolommen; ++kolom)
            if (grid->GetColSize(kolom) > 0)
                breedten[static_cast<size_t>(kolom)] = grid->GetColSize(kolom);
    }
    if (modus == 1)
    {
        int32_t kolommen = *projektKolommenMasker;
        int32_t sorteerWoord = projektViewOpties;
        if (applikatie->geefProjektVoorkeuren(kolommen, sorteerWoord, wxEmptyString) == 0)
        {
            *projektKolommenMasker = static_cast<uint16_t>(kolommen & 0xFFFF);
            projektViewOpties = sorteerWoord;
        }
        gridBasis->zetSorteerKolom(projektViewOpties & 0x3F);
        gridBasis->zetSorteerRichting((projektViewOpties >> 6) & 0x7);
    }

    // A file replaced under us: said once, its work rolled back, and then
    // nothing of ours is written, stamped or committed.
    const bool vervangen = applikatie->weigerVervangenBestand();
    // Given up beside another program's lock: the file keeps our open
    // stamp, which no commit may hand on to other working copies.
    const bool slotOpgegeven = applikatie->isSlotOpgegeven();
    applikatie->commitTransaktie();
    int resultaat = applikatie->stopDatabase();
    // Saved queries belong to the database that stops.
    wisOpgeslagenQueries();
    gridBasis->zetModus(2);
    if (gridGeinitialiseerd)
        gridBasis->pasGridAan(grid);
    zetNietsBezigStatus();
    if (resultaat != 0)
        return resultaat;

    wxMenuBar* balk = GetMenuBar();
    const bool vbsGebruikt = balk && balk->FindItem(ID_VBSGEBRUIKEN) && balk->IsChecked(ID_VBSGEBRUIKEN);
    if (metVBSCommit && !vervangen && vbsKoppeling.soort && vbsKoppeling.soort() != 0 && vbsGebruikt && applikatie->isGewijzigd() &&
        !applikatie->isAlleenLezen() && vbsKoppeling.isAutoCommit && vbsKoppeling.isAutoCommit() && vbsKoppeling.commit)
    {
        if (slotOpgegeven)
        {
            DLOG_WAARSCHUWING("MorvikVensterDB::morvikStop")
            ("%s", _("The automatic version control commit was not made: another program keeps the database file "
                     "locked, and the file is still marked as opened by this program."));
            return resultaat;
        }
        // The database is stopped already: a failed commit is told, and
        // the close that called us goes on with the file as it is.
        const int gedaan = vbsKoppeling.commit();
        if (gedaan == 2 || gedaan == 3 || gedaan == MorvikApplikatie::NIET_TE_CONTROLEREN)
            DLOG_WAARSCHUWING("MorvikVensterDB::morvikStop")
            ("%s", vbsFoutTekst(_("Error at stopping : automatic version control commit failed."), gedaan));
    }
    return resultaat;
}

void MorvikVensterDB::OnVeranderAlleenLezenModeIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen())
        return;
    wxBusyCursor bezig;
    const bool nieuwAlleenLezen = !applikatie->isAlleenLezen();
    const wxFileName bestand = applikatie->geefBestandsNaam();

    // The same file again: where the user was, where it is shown again.
    const GridPlek plek = bewaarGridPlek();
    // The close preparation without closing the auxiliary windows.
    wxCommandEvent sluiten(wxEVT_MENU, wxID_CLOSE);
    sluiten.SetString(wxS("HulpVenstersNietUit"));
    // Kept open beside another program's lock at the user's word.
    if (!sluitNaastSlot(true))
        return;
    bereidSluitenVoor(sluiten);
    applikatie->sluit();

    if (applikatie->openDB(bestand, nieuwAlleenLezen, wxEmptyString) != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnVeranderAlleenLezenModeIDClick")
        ("%s", _("Error when opening the database") + zetTussenAanhalingstekens(bestand.GetFullName(), true) +
                   (nieuwAlleenLezen ? _("in read-only mode.") : _("in read+write mode.")));
        // The window shows that no database is open.
        morvikStart(false, false, false);
        return;
    }
    if (const int gestart = morvikStart(true, false, false); gestart != 0)
    {
        // A start that closed the file again at the user's word said why.
        if (gestart != 1 || applikatie->isOpen())
            zetStatusTekst(_("Error when opening the database."), 4);
        return;
    }
    herstelGridPlek(plek);
    zetStatusTekst(_("Database successfully opened."), 4);
    zetStatusTekst(applikatie->geefDBStatusTekst(true) + wxS(" ") + procesTekst(), 5);
    statusBar->zetToegangIkoon(applikatie->isAlleenLezen());
}

void MorvikVensterDB::OnVeranderAlleenLezenModeUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && !applikatie->isGeheugenDB());
}

bool MorvikVensterDB::kanSchrijvendHeropenen(const wxFileName& bestand) const
{
    const wxString pad = bestand.GetFullPath();
    return !pad.empty() && wxFileName::FileExists(pad) && wxFileName::IsFileWritable(pad) &&
           wxFileName::IsDirWritable(bestand.GetPath());
}

int32_t MorvikVensterDB::geefActieveVBS() const
{
    // Employed only when a kind is configured and the database's item
    // "Employ Version Control" is checked.
    if (!vbsKoppeling.soort)
        return 0;
    const wxMenuBar* balk = GetMenuBar();
    if (!balk || !balk->FindItem(ID_VBSGEBRUIKEN) || !balk->IsChecked(ID_VBSGEBRUIKEN))
        return 0;
    return vbsKoppeling.soort();
}
