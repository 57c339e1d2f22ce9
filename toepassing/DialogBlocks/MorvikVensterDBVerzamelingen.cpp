// The windows of collections and projects (statistics, gallery, general
// information, the assignment manager), copying a line's part number, and
// duplicating a collection or a project.

#include "MorvikVensterDB.h"
#include "desktopKeuzeDialoog.h"
#include "applikatieOnderdeelBron.h"

#include "MorvikStatusBar.h"
#include "beheerToewijzingen.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikOpdrachtSavepoint.h"
#include "morvikSchema.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "nieuweverzameling.h"
#include "nieuwprojekt.h"
#include "projektStatistiekDialoog.h"
#include "toonverzamelingenafbeeldingen.h"
#include "verzamelingProjektInfoDialoog.h"
#include "verzamelingStatistiekDialoog.h"

#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace
{
    // Shared by the windows opened below, except the assignment manager, which spells out its own
    // set without wxCLOSE_BOX.
    const long VENSTER_STIJL = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    // The messages below join the quoted label to the words around it without spaces of their own,
    // so any spacing has to come from the helper.
    wxString geciteerd(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }

}

namespace
{
    // The combined choice wins over the name. With alle false and an empty name nothing is
    // selected, so the application keeps the collection it has.
    void herstelHuidigeVerzameling(MorvikApplikatie& applikatie, const wxString& naam, bool alle)
    {
        if (alle)
            applikatie.kiesAlleVerzamelingen();
        else if (!naam.empty())
            applikatie.selecteerVerzameling(0, naam);
    }
}

// ------------------------------------------------------------ statistics, gallery, information

void MorvikVensterDB::OnProjektStatistiekIDClick(wxCommandEvent&)
{
    // Tested before the timer is stopped, so a refused request leaves a pending query untouched.
    if (applikatie->geefAantalProjekten() == 0)
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::OnProjektStatistiekIDClick")
        ("%s", _("No projects were found in the current database, therefore no statistics can be collected."));
        return;
    }
    // ShowModal runs its own event loop, in which a running timer would still fire and could
    // refresh the grid behind the dialog. The handlers here that open a modal window therefore
    // stop the timer first, and none of them starts it again.
    queryTimer.Stop();
    ProjektStatistiekDialoog dialoog(this, applikatie, 10000, _("Project Statistics"), wxDefaultPosition,
                                     wxSize(200, 150), VENSTER_STIJL);
    dialoog.ShowModal();
}

void MorvikVensterDB::OnVerzamelingStatistiekIDClick(wxCommandEvent&)
{
    if (applikatie->geefAantalVerzamelingen() == 0)
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::OnVerzamelingStatistiekIDClick")
        ("%s", _("No collections were found in the current database, therefore no statistics can be collected."));
        return;
    }
    // Same order as for the project statistics: first the refusal, then the timer, then the modal
    // window.
    queryTimer.Stop();
    VerzamelingStatistiekDialoog dialoog(this, applikatie, 10000, _("Statistics on collections"), wxDefaultPosition,
                                         wxSize(200, 150), VENSTER_STIJL);
    dialoog.ShowModal();
}

void MorvikVensterDB::OnToonVerzamelingAfbeeldingenIDClick(wxCommandEvent&)
{
    // The combined entry has no pictures of its own: the first collection.
    const wxString label = applikatie->zijnAlleVerzamelingenGekozen()
                               ? applikatie->geefEersteVerzameling(false).label
                               : applikatie->geefVerzamelingLabel(applikatie->geefHuidigeVerzamelingNaam());
    // No collection at all, or a current name without a label, ends here before the timer is
    // touched.
    if (label.empty())
        return;
    queryTimer.Stop();
    ToonVerzamelingenAfbeeldingenDialoog dialoog(this, applikatie, label, 10000, _("Display collection images"),
                                                 wxDefaultPosition, wxSize(400, 300), VENSTER_STIJL);
    dialoog.ShowModal();
}

void MorvikVensterDB::OnToonInformatieIDClick(wxCommandEvent&)
{
    const wxString titel = _("Display general information on the currently listed collection or project.");
    // The grid's mode picks the record type and with it the dialog's constructor: 0 reads a
    // collection, 1 a project. In another mode, such as the 2 that wisselProjekt sets when there
    // is nothing to show, no window opens.
    const int32_t modus = gridBasis->geefModus();
    queryTimer.Stop();
    if (modus == 0)
    {
        const Verzameling verzameling = applikatie->geefVerzameling(0, wxEmptyString, true);
        VerzamelingProjektInfoDialoog dialoog(this, applikatie, verzameling, 10000, titel, wxDefaultPosition,
                                              wxSize(400, 300), VENSTER_STIJL);
        dialoog.ShowModal();
    }
    else if (modus == 1)
    {
        // Selector 0 with an empty name names no particular project. wisselProjekt uses the same
        // pair right after selecteerProjekt to fetch the project it just selected.
        const Projekt projekt = applikatie->geefProjekt(0, wxEmptyString, 1);
        VerzamelingProjektInfoDialoog dialoog(this, applikatie, projekt, 10000, titel, wxDefaultPosition,
                                              wxSize(400, 300), VENSTER_STIJL);
        dialoog.ShowModal();
    }
}

void MorvikVensterDB::OnToonInformatieUpdate(wxUpdateUIEvent& event)
{
    // isOpen comes first, so the two choice tests are asked only of an open database. One chosen
    // object of either kind is enough.
    event.Enable(applikatie->isOpen() && (applikatie->isVerzamelingGekozen() || applikatie->isProjektGekozen()));
}

void MorvikVensterDB::OnMeerDanEenKeuzeUpdate(wxUpdateUIEvent& event)
{
    // The first entry of the choice is the combined one, so a single collection already gives a
    // count of 2. A count of 1 means there is nothing real to choose.
    event.Enable(verzamelingProjektKeuze && verzamelingProjektKeuze->GetCount() > 1);
}

// ------------------------------------------------------------ the assignment manager

void MorvikVensterDB::OnVoegOnderdelenAanProjektToeIDClick(wxCommandEvent&)
{
    const char* herkomst = "MorvikVensterDB::OnVoegOnderdelenAanProjektToeIDClick";
    queryTimer.Stop();
    // The items are read from the grid's rows below, so a grid that has no table name yet must get
    // its sort order and be filled first. Otherwise the list would be built from a view that was
    // never queried.
    if (gridBasis->geefTabelNaam().empty())
    {
        gridBasis->zetSorteerKolom(1);
        gridBasis->zetSorteerRichting(5);
        verversGridMetMelding(true);
    }

    // Copies without pictures: the manager needs the items' keys and
    // fields, and a query may hold a hundred thousand rows.
    KomponentLijst komponenten;
    // Only a selection of two or more rows limits the assignment. With 500 rows shown, 3 selected
    // rows give at most 3 items, while one selected row or none gives all 500, because a single
    // marked row counts as no choice.
    const wxArrayInt gekozen = grid->GetSelectedRows();
    if (gekozen.size() > 1)
    {
        // Rows for which controleerRij returns something other than 0 are skipped silently, so the
        // list can be shorter than the selection, or even empty.
        for (int rij : gekozen)
            if (gridBasis->controleerRij(rij) == 0)
            {
                Komponent komponent;
                gridBasis->geefKomponent(komponent, rij);
                komponent.afbeelding = wxImage();
                komponent.streepjesAfbeelding = wxImage();
                komponenten.Add(komponent);
            }
    }
    else
    {
        const int rijen = gridBasis->geefAantalRijen(0);
        for (int rij = 0; rij < rijen; ++rij)
        {
            Komponent komponent;
            gridBasis->geefKomponent(komponent, rij);
            komponent.afbeelding = wxImage();
            komponent.streepjesAfbeelding = wxImage();
            komponenten.Add(komponent);
        }
    }
    // Catches both an empty view and a selection in which no row passed the check.
    if (komponenten.IsEmpty())
    {
        DLOG_WAARSCHUWING(herkomst)("%s", _("There are no items for assignment to projects. Please change your query."));
        return;
    }
    if (applikatie->geefAantalProjekten() == 0)
    {
        DLOG_WAARSCHUWING(herkomst)
        ("%s", _("No projects are present in this database. You must first create a project before you can proceed."));
        kiesView(0);
        return;
    }

    // Both are noted before the manager opens, because it may leave another collection current.
    // After it closes, the noted one is selected again by name, unless the combined entry was
    // chosen or the name was empty.
    const bool alleVerzamelingen = applikatie->zijnAlleVerzamelingenGekozen();
    const wxString verzameling = applikatie->geefHuidigeVerzamelingNaam();
    // Set as the first act inside the save point. The result of voerUit alone cannot tell a save
    // point that never opened from work that returned nonzero, and only the first deserves the
    // error message below.
    bool geopend = false;
    int uitkomst = wxID_NONE;
    // The save point could not be opened (the pending work would not
    // commit): no manager, whose Cancel could then undo nothing.
    const int resultaat =
        MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("VoegOnderdelenAanProjektenToe"), [&]() -> int {
            geopend = true;
            BeheerToewijzingen dialoog(this, applikatie, komponenten, 10000,
                                       _("Manage collection assignments in projects"), wxDefaultPosition,
                                       wxDefaultSize,
                                       wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxSTAY_ON_TOP | wxTAB_TRAVERSAL);
            uitkomst = dialoog.ShowModal();
            if (!alleVerzamelingen && !verzameling.empty())
                applikatie->selecteerVerzameling(0, verzameling);
            // Only Cancel gives the nonzero result that has the save point undo the manager's
            // changes; every other way of closing returns 0.
            return uitkomst == wxID_CANCEL ? 1 : 0;
        });
    if (!geopend)
    {
        DLOG_FOUT(herkomst)("%s", _("The assignment of items to projects could not be started: the database did not "
                                    "accept the previous changes."));
        return;
    }
    // Both tests count: a manager closed with a code other than OK or Cancel also gives 0, but
    // does not refresh the grid.
    if (resultaat == 0 && uitkomst == wxID_OK)
        verversGridMetMelding(true);
}

void MorvikVensterDB::OnVoegOnderdelenAanProjektToeUpdate(wxUpdateUIEvent& event)
{
    // Mode 0 is the collection view, whose rows are the items to assign. The pointers are tested
    // before they are used, since update events can arrive before the window's controls exist.
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen() && gridBasis && gridBasis->geefModus() == 0 &&
                 verzamelingProjektKeuze && verzamelingProjektKeuze->GetCount() > 1);
}

// ------------------------------------------------------------ part number into a project line

bool MorvikVensterDB::isEenRijGekozen() const
{
    if (!grid)
        return false;
    // The grid reports blocks of adjacent rows, so a large selection is not expanded row by row.
    // Row 4 alone is one block with top and bottom 4 and gives true; rows 4 to 9 are one block
    // with different ends, and rows 2 and 7 are two blocks, so both give false.
    const wxGridBlockCoordsVector blokken = grid->GetSelectedRowBlocks();
    return blokken.size() == 1 && blokken[0].GetTopRow() == blokken[0].GetBottomRow();
}

void MorvikVensterDB::OnKopieerOnderdeelNummerNaarProjektIDClick(wxCommandEvent&)
{
    // The update handler only asks whether something is selected, so the exact conditions are
    // tested again here: project mode, exactly one selected row, and a row that controleerRij
    // accepts.
    if (!gridBasis || gridBasis->geefModus() != 1)
        return;
    const wxArrayInt gekozen = grid->GetSelectedRows();
    if (gekozen.size() != 1 || gridBasis->controleerRij(gekozen[0]) != 0)
        return;
    const int rij = gekozen[0];
    // The row comes from the selection but the column from the grid cursor, so the cursor decides
    // which field of the line receives the number. Without a cursor the column is -1, and a
    // read-only cell is left alone.
    const int kolom = grid->GetGridCursorCol();
    if (kolom < 0 || grid->IsReadOnly(rij, kolom))
        return;
    ProjektOnderdeel lijn;
    gridBasis->geefProjektOnderdeel(lijn, rij);
    Komponent komponent;
    ApplikatieOnderdeelBron bron(*applikatie, this);
    // The line is resolved to its item through the application. When that lookup returns nonzero,
    // the cell keeps its old contents instead of getting an empty number.
    if (lijn.geefOnderdeel(bron, komponent) != 0)
        return;
    // As if typed: the table writes the cell to the database.
    grid->SetCellValue(rij, kolom, komponent.streepjeskode);
}

void MorvikVensterDB::OnKopieerOnderdeelNummerNaarProjektUpdate(wxUpdateUIEvent& event)
{
    bool aan = applikatie->isOpen() && !applikatie->isAlleenLezen() && gridBasis && gridBasis->geefModus() == 1 &&
               grid && grid->IsSelection();
    // The cursor is read only once the grid is known to exist. It is checked against the current
    // number of rows and columns before IsReadOnly is asked, so that call concerns a cell that
    // exists.
    if (aan)
    {
        const int rij = grid->GetGridCursorRow();
        const int kolom = grid->GetGridCursorCol();
        aan = rij >= 0 && kolom >= 0 && rij < grid->GetNumberRows() && kolom < grid->GetNumberCols() &&
              !grid->IsReadOnly(rij, kolom);
    }
    event.Enable(aan);
}

// ------------------------------------------------------------ duplicating

void MorvikVensterDB::OnDupliceerVerzamelingIDClick(wxCommandEvent&)
{
    dupliceer(false);
}

void MorvikVensterDB::OnDupliceerProjektIDClick(wxCommandEvent&)
{
    dupliceer(true);
}

// Both commands share this body, and the flag selects the project or the collection variant at
// each step. The user picks a source and fills in the new object's dialog; then the object and its
// rows are made within one save point, and the window switches to the copy. Up to the save point,
// leaving the method creates nothing.
void MorvikVensterDB::dupliceer(bool projekt)
{
    // Log entries name the menu handler the user started, not this shared method.
    const char* herkomst =
        projekt ? "MorvikVensterDB::OnDupliceerProjektIDClick" : "MorvikVensterDB::OnDupliceerVerzamelingIDClick";
    queryTimer.Stop();
    const wxArrayString labels =
        projekt ? applikatie->geefProjektLabels(1) : applikatie->geefVerzamelingLabels(1, wxEmptyString);
    if (labels.empty())
    {
        DLOG_WAARSCHUWING(herkomst)
        ("%s", projekt ? _("There is no project that can be duplicated.") : _("There is no collection that can be duplicated."));
        return;
    }
    wxSingleChoiceDialog keuze(this,
                               projekt ? _("Please select the project you want to duplicate.")
                                       : _("Please select the collection you want to duplicate."),
                               projekt ? _("Duplicating a project.") : _("Duplicating a collection."), labels);
    keuze.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    DesktopKeuzeDialoog::geefLijstRuimte(keuze);
    // The index is checked against the list before it is used, also after OK, because GetSelection
    // gives a negative value when nothing is chosen.
    if (keuze.ShowModal() != wxID_OK || keuze.GetSelection() < 0 ||
        static_cast<size_t>(keuze.GetSelection()) >= labels.size())
        return;
    const wxString bronLabel = labels[static_cast<size_t>(keuze.GetSelection())];

    const int32_t viewModus = projekt ? 1 : 0;
    const bool inView = gridBasis->geefModus() == viewModus;
    // When the source is the entry on screen, its column choices may exist only in the window so
    // far. They are stored before the source record is read below, so that the copy does not start
    // from older ones.
    if (inView && verzamelingProjektKeuze && verzamelingProjektKeuze->GetStringSelection() == bronLabel)
    {
        if (projekt)
            applikatie->zetProjektVoorkeuren(*projektKolommenMasker, projektViewOpties, wxEmptyString);
        else
            slaOpVerzamelingVoorkeuren(wxEmptyString);
    }

    // Only the pair that belongs to the flag is filled; the other two stay default-constructed and
    // are not read. They are declared out here because the lambda and the closing message need
    // them after the dialogs are gone.
    Projekt bronProjekt;
    Verzameling bronVerzameling;
    Projekt nieuwProjekt;
    Verzameling nieuweVerzameling;
    if (projekt)
    {
        bronProjekt = applikatie->geefProjekt(1, bronLabel, 1);
        // The dialog starts from the source's fields, but without the three that identify it: naam
        // is the table that rows are copied from and to, zicht is the view the grid reads, and
        // label is what the choice shows. Keeping them would point the duplicate at the source's
        // own data.
        Projekt werk = bronProjekt;
        werk.naam.clear();
        werk.zicht.clear();
        werk.label.clear();
        NieuwProjekt dialoog(this, applikatie, false, 10000, _("Add a new project"), wxDefaultPosition,
                             wxSize(200, 150), VENSTER_STIJL);
        dialoog.zetProjekt(werk);
        if (dialoog.ShowModal() != wxID_OK)
            return;
        nieuwProjekt = dialoog.geefProjekt();
    }
    else
    {
        bronVerzameling = applikatie->geefVerzameling(1, bronLabel, true);
        // Cleared for the same reasons as the project's fields above; bronVerzameling itself stays
        // intact, as its naam is still needed as the source table.
        Verzameling werk = bronVerzameling;
        werk.naam.clear();
        werk.zicht.clear();
        werk.label.clear();
        NieuweVerzameling dialoog(this, applikatie, false, 10000, _("Add a new collection "), wxDefaultPosition,
                                  wxDefaultSize, VENSTER_STIJL | wxSTAY_ON_TOP);
        dialoog.zetVerzameling(werk);
        if (dialoog.ShowModal() != wxID_OK)
            return;
        nieuweVerzameling = dialoog.geefVerzameling();
    }
    const wxString bronTabel = projekt ? bronProjekt.naam : bronVerzameling.naam;

    wxBusyCursor bezig;
    // Both must be read before the save point, since creating the collection changes what the
    // application reports as current.
    const wxString vorigeVerzameling = applikatie->geefHuidigeVerzamelingNaam();
    const bool vorigeWasAlle = applikatie->zijnAlleVerzamelingenGekozen();
    // The new object and its rows come together or not at all, also inside
    // the user's save point.
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(
        *applikatie, projekt ? wxS("DupliceerProjekt") : wxS("DupliceerVerzameling"), [&]() -> int {
            const int gemaakt = projekt ? applikatie->voegToeProjekt(nieuwProjekt, 1, 0)
                                        : applikatie->voegToeVerzameling(nieuweVerzameling, 0);
            // Leaves with the creation's own code, so no rows are copied towards an object that
            // was not made.
            if (gemaakt != 0)
                return gemaakt;
            const wxString doel = projekt ? nieuwProjekt.naam : nieuweVerzameling.naam;
            // The source's name comes from the file: only a table of ours.
            const bool eigen = projekt ? MorvikSchema::isProjektTabelNaam(bronTabel) && MorvikSchema::isProjektTabelNaam(doel)
                                       : MorvikSchema::isVerzamelingTabelNaam(bronTabel) &&
                                             MorvikSchema::isVerzamelingTabelNaam(doel);
            // Both names must fit the pattern of the same kind. If either does not, the copy is
            // not attempted and 2 takes its place, which follows the same error path as a failed
            // copy.
            const int gekopieerd = eigen ? applikatie->kopieerAlleRijen(bronTabel, doel) : 2;
            if (gekopieerd != 0)
            {
                DLOG_FOUT(herkomst)
                ("%s", (projekt ? _("An error occurred when duplicating project")
                                : _("An error occurred when duplicating collection")) +
                           geciteerd(bronLabel));
                // The nonzero code makes the save point take back the object created above as
                // well, so no empty duplicate remains.
                return gekopieerd;
            }
            return 0;
        });
    // The window has not been changed yet, so after a failure it goes on showing what it showed.
    if (resultaat != 0)
        return;

    const wxString nieuwLabel = projekt ? nieuwProjekt.label : nieuweVerzameling.label;
    // The view first: leaving it stores the shown entry's own preferences;
    // the switch then reads the copy's.
    // The creation made the copy the application's current collection; the
    // window still shows the one before, whose preferences leaving the view
    // stores.
    if (!projekt)
        herstelHuidigeVerzameling(*applikatie, vorigeVerzameling, vorigeWasAlle);
    kiesView(viewModus);
    // Setting a selection in code sends no choice event, so the switch has to be called explicitly
    // afterwards. wisselProjekt also takes its project from the application, not from this
    // control.
    if (verzamelingProjektKeuze)
        verzamelingProjektKeuze->SetStringSelection(nieuwLabel);
    if (projekt)
        wisselProjekt(true);
    else
        wisselVerzameling(true);
    // With its count in the status bar: the copy's rows, not the view's last.
    verversGridMetMelding(true);

    const wxString tekst =
        (projekt ? _("Project") : _("Collection")) + geciteerd(bronLabel) + _("was successfully duplicated.") + wxS("\n") +
        _("The name of the duplicate is") + geciteerd(nieuwLabel) + wxS(".\n") +
        (projekt ? _("Please notice that all component assignments were duplicated, the components are now used in both "
                     "the original version and the copied version of the project.")
                 : _("Please notice that project assignments were not copied, this is the responsibility of the user."));
    wxMessageBox(tekst, _("Duplication was performed successfully."), wxOK | wxICON_INFORMATION | wxCENTRE, this);
}
