// Commands on the open database file as a whole: the journal mode, the
// information sheet, vacuuming and repairing.

#include "MorvikVensterDB.h"
#include "desktopFunkties.h"

#include "DatabaseInformatieDialoog.h"
#include "MorvikStatusBar.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

// Carries out the commands that treat the open database as one unit: changing the journal mode,
// showing facts about it, vacuuming and repairing. Each handler lets applikatie do the work and
// reports success only when the result is zero. The update handlers grey out commands that cannot
// run in the present state, such as writing to a read-only file. The repair alone also takes the
// grid away from its view, so it saves the mode and place first and puts them back afterwards.
wxString MorvikVensterDB::geefVBSNaam(int32_t soort)
{
    switch (soort)
    {
    case 0:
        return _("No version control");
    case 1:
        return wxS("Subversion");
    case 2:
        return wxS("Git");
    default:
        return _("unknown");
    }
}

void MorvikVensterDB::OnDatabaseMetWALKeuzeIDClick(wxCommandEvent& event)
{
    // The menu item has already flipped its tick when this runs, so IsChecked() gives the wanted
    // state and not the one in force. That is why the paths below set the tick again from the real
    // journal mode.
    const bool wal = event.IsChecked();
    if (wal)
    {
        wxMessageDialog vraag(this,
                              _("You selected the advanced and efficient database mechanism. This is good and "
                                "recommended!") +
                                  wxS("\n") +
                                  _("However, you cannot use this mechanism when this database resides on a network "
                                    "file system.") +
                                  wxS("\n\n") + _("Do you want to proceed?"),
                              _("Caution when using this method on network file systems."),
                              wxYES_NO | wxICON_WARNING | wxCENTRE);
        if (!DesktopFunkties::isJa(vraag))
        {
            zetVinkje(ID_WALKEUZE, applikatie->geefJournaalModus() == 4);
            return;
        }
    }
    // The first argument is the journal mode, where 4 is the value that counts as ticked. A tick
    // thus asks for (4, 1) and an untick for (0, 2). The question above is asked for the tick
    // only.
    const int resultaat = wal ? applikatie->zetPragmaModi(4, 1) : applikatie->zetPragmaModi(0, 2);
    if (resultaat != 0)
    {
        zetVinkje(ID_WALKEUZE, applikatie->geefJournaalModus() == 4);
        return;
    }
    zetVinkje(ID_WALKEUZE, applikatie->geefJournaalModus() == 4);
    DLOG_BERICHT("MorvikVensterDB::OnDatabaseMetWALKeuzeIDClick")
    ("%s", _("The database modification mechanism has been changed successfully."));
}

void MorvikVensterDB::OnDatabaseMetWALKeuzeUpdate(wxUpdateUIEvent& event)
{
    // SQLite cannot switch to or from WAL while a transaction is active, so an open transaction or
    // save point disables the choice.
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen() && !applikatie->isTransaktieOpen() &&
                 !applikatie->isSavepointModus());
}

void MorvikVensterDB::OnToonDatabaseInformatieIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen())
        return;
    // An in-memory database gets a short message and no dialog, since there is no file to
    // describe.
    if (applikatie->isGeheugenDB())
    {
        DLOG_BERICHT("MorvikVensterDB::OnToonDatabaseInformatieIDClick")
        ("%s", _("Your current database is a memory database.") + wxS("\n") + _("Not much more can be said about it."));
        return;
    }
    // A read-only file tells what its last writer recorded; the live state
    // would be this reader's.
    const DBOverzicht overzicht = applikatie->isAlleenLezen() ? applikatie->leesDBOverzicht() : DBOverzicht(*applikatie);
    DatabaseInformatieDialoog dialoog(this, overzicht, 10000, _("Information about the database"));
    dialoog.ShowModal();
}

void MorvikVensterDB::stofzuigHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen() || applikatie->isAlleenLezen())
        return;
    if (applikatie->isSavepointModus())
    {
        // VACUUM fails inside a save point, and releasing it would keep
        // work the user may still discard.
        DLOG_FOUT("MorvikVensterDB::stofzuigHandler")
        ("%s", _("The database cannot be vacuumed in save point mode.") + wxS(" ") +
                   _("Release or undo the save points first."));
        return;
    }
    // The cursor object restores the normal pointer when it goes out of scope, so the early return
    // below needs no clean-up.
    wxBusyCursor bezig;
    if (applikatie->stofzuigDatabase() != 0)
        return;
    DLOG_BERICHT("MorvikVensterDB::stofzuigHandler")("%s", _("Alle tables in the database were vacuumed successfully."));
}

void MorvikVensterDB::OnStofzuigUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen() && !applikatie->isSavepointModus());
}

void MorvikVensterDB::OnRepareerDeDBIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!applikatie->isOpen())
        return;
    // The repair asks its own questions: a busy cursor and the status text
    // instead of a busy box that would stay on top of them.
    wxBusyCursor bezig;
    zetStatusTekst(_("An attempt is made to repair any inconsistencies in the database.\nPlease wait ......"), 4);
    // The mode and grid place must be read before zetModus(2), which replaces the mode that has to
    // come back later.
    const int32_t modus = gridBasis->geefModus();
    const GridPlek plek = bewaarGridPlek();
    gridBasis->zetModus(2);
    verversGrid(false);

    // The outcome is read from geefStatus() directly after the repair, before the restore below
    // runs, so that it speaks of the repair. The restore follows after a failure too, otherwise
    // the grid would stay in mode 2.
    applikatie->repareerDeDatabase();
    const bool hersteld = applikatie->geefStatus() == 0;

    // The repair may have removed the collection or project shown.
    herstelNaDatabaseWijziging(modus, plek);
    if (hersteld)
        DLOG_BERICHT("MorvikVensterDB::OnRepareerDeDBIDClick")("%s", _("Repairs have been executed."));
}

void MorvikVensterDB::OnRepareerUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && !savePointModus.isAan() && !applikatie->isAlleenLezen());
}
