// Starting and stopping the work on the open database inside the window.
// The database layer opens or creates the file; morvikStart makes it the
// window's database (schema, grid, lists, status bar, first view) and
// morvikStop hands it back.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/checklst.h>
#include <wx/generic/statbmpg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <algorithm>

namespace
{
    wxString procesTekst()
    {
        return wxString::Format(_("running as process %d"), static_cast<int>(DesktopAppBasis::geefProcesId()));
    }
}

int MorvikVensterDB::morvikStart(bool startDB, bool biedVerzamelingAan, bool metVBSControle)
{
    int resultaat = 5;

    if (!applikatie->isOpen())
    {
        gridBasis->wisGrid(grid);
        projektToewijzingen->Clear();
        gridBasis->zetModus(2);
        zetNietsBezigStatus();
        zetStatusTekst(_("No query results."), 3);
        zetStatusTekst(_("No database was started, no operations possible."), 4);
        return 1;
    }

    grid->Hide();
    gridBasis->zetModus(0);
    zetStatusTekst(_("The database is starting, please wait....."), 4);
    zetStatusTekst(applikatie->geefDBStatusTekst(true) + wxS(" ") + procesTekst(), 5);

    if (!startDB)
        resultaat = 0;
    else
    {
        // The comparison with the version-control repository needs the
        // version-control object, which the window does not have yet.
        wxUnusedVar(metVBSControle);

        if (applikatie->geefStatus() >= 2)
        {
            if (applikatie->isAlleenLezen())
                DLOG_WAARSCHUWING("MorvikVensterDB::morvikStart")
                ("%s", _("The database needs repairing, but it is currently in read-only mode. Please close and open "
                         "again with writing enabled."));
            else if (wxMessageBox(_("Your database file contains errors. Would you like to attempt to resolve the "
                                    "issues?"),
                                  _("Database problems detected"), wxYES_NO | wxICON_WARNING, this) == wxYES)
            {
                if (applikatie->startDatabase() != 2)
                {
                    applikatie->repareerDeDatabase();
                    applikatie->stopDatabase();
                }
            }
        }

        resultaat = applikatie->startDatabase();
        switch (resultaat)
        {
        case 0:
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

        if (resultaat == 0)
        {
            zetStatusTekst(wxString::Format(_("The database started up successfully with %d entries"),
                                            static_cast<int>(applikatie->geefAantalVerzamelingOverzichtRijen())),
                           4);
            statusBar->zetToegangIkoon(applikatie->isAlleenLezen());
        }
    }

    if (instellingenNietOpslaan)
    {
        DLOG_FOUT("MorvikVensterDB::morvikStart")
        ("%s", _("Morvik encountered a serious error during start-up.") + wxS("\n") +
                   _("Your file history will be cleared so you can start up next time without errors."));
        wxLog::FlushActive();
        // Destroy only schedules the window's end: the steps below still
        // find it whole.
        if (wxMessageBox(_("Do you want to close the application now?"), _("A serious error occurred."),
                         wxYES_NO | wxICON_ERROR, this) == wxYES)
            Destroy();
    }

    if (resultaat != 0)
    {
        wxLog::FlushActive();
        if (!applikatie->isOpen())
            return 1;
        switch (applikatie->geefStatus())
        {
        case 0:
            resultaat = 0;
            break;
        case 1:
        case 2:
            // Reopening read-write to update or repair the file comes with
            // the change of access mode; until then the file stays as it is.
            return resultaat;
        default:
            DLOG_FOUT("MorvikVensterDB::morvikStart")
            ("%s", _("The database has been damaged or is not useable. Please consult with Zembrel Embedded Systemen "
                     "for a solution."));
            return 2;
        }
    }

    // Setting up the window for the started database.
    if (!gridGeinitialiseerd)
        initialiseerGrid();

    const wxString projekt = applikatie->geefHuidigProjektNaam();
    if (!projekt.empty() && !applikatie->bestaatProjekt(0, projekt))
        applikatie->wisHuidigProjekt();

    vulToewijzingsLijst(1, false, projektToewijzingen, wxEmptyString, Komponent());

    const wxString verzameling = applikatie->geefHuidigeVerzamelingNaam();
    if (!verzameling.empty() && !applikatie->bestaatVerzameling(0, verzameling))
        applikatie->wisHuidigeVerzameling();
    else if (!verzameling.empty())
    {
        laatsteVerzameling = applikatie->geefVerzameling(0, wxEmptyString, false).label;
        if (applikatie->geefAantalProjekten() > 0 && !applikatie->geefHuidigProjektNaam().empty())
            laatsteProjekt = applikatie->geefProjekt(0, wxEmptyString, 0).label;
    }

    const bool zonderVerzameling = applikatie->geefAantalVerzamelingen() == 0;
    if (zonderVerzameling)
    {
        // Offering to add one (biedVerzamelingAan) comes with the collection
        // dialog.
        wxUnusedVar(biedVerzamelingAan);
    }
    else
        verversKeuzeLijsten(0);

    wisselVerzameling(true);

    const int kolommen = std::min(grid->GetNumberCols(), static_cast<int>(verzamelingKolomBreedten.size()));
    for (int kolom = 0; kolom < kolommen; ++kolom)
        grid->SetColSize(kolom, verzamelingKolomBreedten[static_cast<size_t>(kolom)]);

    if (zonderVerzameling)
    {
        // Said after the state without a view has written its idle texts,
        // so that it stays readable; no query ran.
        zetStatusTekst(_("The database has started without a collection."), 4);
        zetStatusTekst(_("No query results."), 3);
    }
    else
        verversGridMetMelding(true);
    databaseGestart = true;
    return 0;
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
        for (int kolom = 0; kolom < kolommen; ++kolom)
            breedten[static_cast<size_t>(kolom)] = grid->GetColSize(kolom);
    }

    applikatie->commitTransaktie();
    const int resultaat = applikatie->stopDatabase();
    gridBasis->zetModus(2);
    if (gridGeinitialiseerd)
        gridBasis->pasGridAan(grid);
    zetNietsBezigStatus();

    // Committing the file to version control comes with the version-control
    // object.
    wxUnusedVar(metVBSCommit);
    return resultaat;
}

void MorvikVensterDB::zetNietsBezigStatus()
{
    grid->Hide();
    gridAfbeelding->Show();
    gridKaderSizer->Layout();
    zetStatusTekst(_("Nothing is being done right now"), 3);
    zetStatusTekst(_("Nothing to report"), 4);
}

void MorvikVensterDB::initialiseerGrid()
{
    // From here the grid owns its table.
    grid->SetTable(gridBasis, true, wxGrid::wxGridSelectRows);
    gridBasis->registreerCelTypen(grid);
    gridGeinitialiseerd = true;
}

int32_t MorvikVensterDB::geefActieveVBS() const
{
    // Version control is employed only through the window's version-control
    // object; without one the file is under none.
    return 0;
}
