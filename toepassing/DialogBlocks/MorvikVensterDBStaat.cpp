// Which view the window shows and which collection or project in it: the
// view command, making a collection or project the current one, the choice
// 10231, the state without a view and the sort mark of the grid.
//
// The current entry is held twice, by the application object (table and
// view names) and by the grid table (mode and table name); everything here
// keeps the two in step.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/choice.h>
#include <wx/generic/statbmpg.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>

namespace
{
}

// ------------------------------------------------------------ the view command

void MorvikVensterDB::viewGekozenHandler(wxCommandEvent& event)
{
    // One command serves the menu items and the toolbar tools. The marks are settled first, then
    // the view being left is saved, then the mode is changed, and only after that does
    // wisselVerzameling or wisselProjekt fill the window and the query run. Saving has to come
    // before the mode change, because the mode says which widths and label to save.
    const int id = event.GetId();
    wxMenuBar* balk = GetMenuBar();
    // A missing menu bar or item counts as not checked, and the two setters below skip a tool or
    // item that is not there.
    auto menuAan = [balk](int item) { return balk && balk->FindItem(item) && balk->IsChecked(item); };
    auto zetTool = [this](int tool, bool aan) {
        if (hoofdToolBar && hoofdToolBar->FindById(tool))
            hoofdToolBar->ToggleTool(tool, aan);
    };
    auto zetMenu = [balk](int item, bool aan) {
        if (balk && balk->FindItem(item))
            balk->Check(item, aan);
    };

    // The two view tools are check tools that exclude each other: a click
    // on the one that is on leaves it on (as a radio tool would).
    bool aan = false;
    switch (id)
    {
    // For a menu command the item's check mark decides whether the view is wanted, and the
    // matching tool follows it.
    case ID_VERZAMELINGENTONEN:
        aan = menuAan(ID_VERZAMELINGENTONEN);
        zetTool(ID_VERZAMELINGMODUS, aan);
        break;
    case ID_PROJEKTENTONEN:
        aan = menuAan(ID_PROJEKTENTONEN);
        zetTool(ID_PROJEKTMODUS, aan);
        break;
    // A tool command always means on, whatever state the click left the tool in, so its mark is
    // put back and the menu follows.
    case ID_VERZAMELINGMODUS:
    case ID_PROJEKTMODUS:
        aan = true;
        zetTool(id, true);
        zetMenu(id == ID_VERZAMELINGMODUS ? int(ID_VERZAMELINGENTONEN) : int(ID_PROJEKTENTONEN), true);
        break;
    // An id that is none of the four leaves aan false, which ends in the state without a view.
    default:
        break;
    }
    const bool verzamelingGevraagd = id == ID_VERZAMELINGMODUS || id == ID_VERZAMELINGENTONEN;
    if (aan)
        zetTool(verzamelingGevraagd ? int(ID_PROJEKTMODUS) : int(ID_VERZAMELINGMODUS), false);

    // The view being left keeps its column widths, its selected entry and
    // its stored preferences.
    const int32_t oudeModus = gridBasis->geefModus();
    // Mode 2 has nothing to keep. Skipping it also prevents the placeholder entry in the choice
    // from being remembered as a collection or project label.
    if (oudeModus == 0 || oudeModus == 1)
    {
        std::vector<int32_t>& breedten = oudeModus == 0 ? verzamelingKolomBreedten : projektKolomBreedten;
        // The smaller of the two counts bounds the loop, so neither the grid nor the stored widths
        // are read past their end.
        const int kolommen = std::min(grid->GetNumberCols(), static_cast<int>(breedten.size()));
        // A hidden column keeps the width it had when it was shown.
        for (int kolom = 0; kolom < kolommen; ++kolom)
            if (grid->GetColSize(kolom) > 0)
                breedten[static_cast<size_t>(kolom)] = grid->GetColSize(kolom);
        // The label has to be read before the choice is refilled further down. It is what selects
        // the same entry again when the user returns to this view.
        const wxString gekozen = verzamelingProjektKeuze ? verzamelingProjektKeuze->GetStringSelection() : wxString();
        if (oudeModus == 0)
        {
            gekozenVerzamelingLabel = gekozen;
            slaOpVerzamelingVoorkeuren(wxEmptyString);
        }
        else
        {
            gekozenProjektLabel = gekozen;
            applikatie->zetProjektVoorkeuren(*projektKolommenMasker, projektViewOpties, wxEmptyString);
        }
    }

    // Stays 2 until a view has really been entered, so a refused request is compared with the old
    // mode as a change to no view.
    int32_t nieuweModus = 2;
    if (!aan)
    {
        // No view asked for: the state without a view.
        if (verzamelingProjektKeuze)
            verzamelingProjektKeuze->Disable();
        gridBasis->zetModus(2);
    }
    else if (verzamelingGevraagd)
    {
        if (applikatie->geefAantalVerzamelingen() == 0)
        {
            DLOG_WAARSCHUWING("MorvikVensterDB::viewGekozenHandler")
            ("%s", _("No collections are present in this database. You must first create a collection before you can "
                     "proceed."));
            // The mode is set here as well because the switch near the end looks at the grid
            // table's mode, not at what was asked for.
            gridBasis->zetModus(2);
            zetNietsBezigStatus();
        }
        else
        {
            gridBasis->zetModus(0);
            gridBasis->zetTabelNaam(applikatie->geefHuidigeVerzamelingZicht());
            gridBasis->toonAchtergrondKleur(0, 3);
            if (verzamelingProjektKeuze)
            {
                verzamelingProjektKeuze->Enable();
                vulVerzamelingProjektKeuze(0, false, verzamelingProjektKeuze);
                // A label that is no longer in the list selects nothing here. If that leaves the
                // choice without a selection, wisselVerzameling falls back to entry 0.
                verzamelingProjektKeuze->SetStringSelection(gekozenVerzamelingLabel);
            }
            zetToewijzingsPaneel(!ToonProjektToevoegingPaneel.isAan());
            gridKaderSizer->Layout();
            nieuweModus = 0;
        }
    }
    else
    {
        // Both conditions are tested before anything is undone, so the user sees both messages
        // when both apply, and the fallback runs once.
        bool geweigerd = false;
        if (applikatie->geefAantalProjekten() == 0)
        {
            DLOG_WAARSCHUWING("MorvikVensterDB::viewGekozenHandler")
            ("%s", _("No projects are present in this database. You must first create a project before you can "
                     "proceed."));
            geweigerd = true;
        }
        if (webServerActief.isAan())
        {
            DLOG_WAARSCHUWING("MorvikVensterDB::viewGekozenHandler")
            ("%s", _("Your HTTP server is running. You cannot go to project view while the HTTP server is active."));
            geweigerd = true;
        }
        if (geweigerd)
        {
            // Checking 10164 unchecks its radio partner 10165.
            zetTool(ID_PROJEKTMODUS, false);
            zetMenu(ID_VERZAMELINGENTONEN, true);
            // The same event is sent round again as the collection menu item, whose check mark was
            // set just above. The collection branch never redirects, so this goes one level deep.
            // The inner call does all the remaining work, so nothing below may run a second time.
            event.SetId(ID_VERZAMELINGENTONEN);
            viewGekozenHandler(event);
            return;
        }
        gridBasis->zetModus(1);
        gridBasis->zetTabelNaam(applikatie->geefHuidigProjektZicht());
        gridBasis->toonAchtergrondKleur(1, 3);
        if (verzamelingProjektKeuze)
        {
            verzamelingProjektKeuze->Enable();
            vulVerzamelingProjektKeuze(1, false, verzamelingProjektKeuze);
            verzamelingProjektKeuze->SetStringSelection(gekozenProjektLabel);
        }
        zetToewijzingsPaneel(true);
        gridKaderSizer->Layout();
        nieuweModus = 1;
    }

    // Column layout and column types are redone only when the mode differs from the one read at
    // the start, and only once the grid has been set up. The selection is dropped first because
    // its rows belong to the view being left.
    if (nieuweModus != oudeModus && gridGeinitialiseerd)
    {
        grid->ClearSelection();
        gridBasis->pasGridAan(grid);
        zetKolomTypen();
    }
    // The next collection relabels the form, whatever its type.
    veldLabelSoort = GEEN_VELDLABELSOORT;

    switch (gridBasis->geefModus())
    {
    case 0:
        // True says that the preferences of the view being left were saved above, so they are not
        // saved again after the switch.
        wisselVerzameling(true);
        break;
    case 1:
        wisselProjekt(true);
        break;
    default:
        zetNietsBezigStatus();
        break;
    }
    if (gridKader)
        gridKader->Refresh(true);
    // The mode is read again because the calls above can change it: wisselVerzameling falls back
    // to mode 2 without collections, and wisselProjekt can turn to the collection view. Without a
    // view there is nothing to query.
    if (gridBasis->geefModus() != 2)
        voerQueryUit();
}

// The way for code, rather than the user, to change the view. A closed database or a mode other
// than 0 and 1 gives the state without a view. Otherwise the view command is called directly, so
// the switch is complete when this returns.
void MorvikVensterDB::kiesView(int32_t modus)
{
    if (!applikatie->isOpen() || modus < 0 || modus > 1)
    {
        // Mode 2 matches neither tool, so both are switched off.
        kiesViewModus(2);
        gridBasis->zetModus(2);
        zetNietsBezigStatus();
        return;
    }
    kiesViewModus(modus);
    // The tool ids are used because the handler takes them as on without looking at a check mark.
    // The menu ids would depend on the state of the menu.
    wxCommandEvent opdracht(wxEVT_MENU, modus == 0 ? int(ID_VERZAMELINGMODUS) : int(ID_PROJEKTMODUS));
    opdracht.SetEventObject(this);
    viewGekozenHandler(opdracht);
}

// Sets only the marks of toolbar and menu. Neither the grid nor the current entry changes, and
// ToggleTool sends no command, so the view command is not started from here.
void MorvikVensterDB::kiesViewModus(int32_t modus)
{
    if (hoofdToolBar && hoofdToolBar->FindById(ID_VERZAMELINGMODUS))
        hoofdToolBar->ToggleTool(ID_VERZAMELINGMODUS, modus == 0);
    if (hoofdToolBar && hoofdToolBar->FindById(ID_PROJEKTMODUS))
        hoofdToolBar->ToggleTool(ID_PROJEKTMODUS, modus == 1);
    // A radio item cannot be unchecked: without a view the menu keeps the
    // view it showed last.
    wxMenuBar* balk = GetMenuBar();
    if (balk && (modus == 0 || modus == 1) && balk->FindItem(ID_VERZAMELINGENTONEN))
        balk->Check(modus == 0 ? int(ID_VERZAMELINGENTONEN) : int(ID_PROJEKTENTONEN), true);
}

void MorvikVensterDB::OnVerzamelingProjektKeuzeSelected(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // False, unlike in the view command, because nothing has been saved yet: the preferences of
    // the entry being left are written before the new one becomes current.
    switch (gridBasis->geefModus())
    {
    case 0:
        wisselVerzameling(false);
        break;
    case 1:
        wisselProjekt(false);
        break;
    default:
        zetNietsBezigStatus();
        return;
    }
    voerQueryUit();
}

// ------------------------------------------------------------ the current collection

void MorvikVensterDB::wisselVerzameling(bool voorkeurenBewaard)
{
    // Makes the entry selected in the choice current: entry 0 stands for all collections, a higher
    // one is looked up by its label. voorkeurenBewaard tells whether the caller already saved the
    // preferences being left. Without collections there is nothing to select and the window goes
    // to the state without a view.
    if (applikatie->geefAantalVerzamelingen() == 0)
    {
        gridBasis->zetModus(2);
        zetNietsBezigStatus();
        return;
    }
    wxBusyCursor bezig;
    // Callers outside the view command may find the grid in another mode.
    if (gridBasis->geefModus() != 0)
    {
        gridBasis->zetModus(0);
        gridBasis->toonAchtergrondKleur(0, 3);
        if (gridGeinitialiseerd)
        {
            gridBasis->pasGridAan(grid);
            zetKolomTypen();
        }
    }
    // Callers that did not come through the view command have not set the marks, so they are set
    // here too.
    kiesViewModus(0);
    grid->Show();
    gridAfbeelding->Hide();

    wxChoice* keuze = verzamelingProjektKeuze;
    const wxString alles = _("All collections together");
    // The first entry shows whose list the choice holds. After the project view or the state
    // without a view it is a different text, so the list is filled again and the control enabled.
    if (keuze && (keuze->IsEmpty() || keuze->GetString(0) != alles))
    {
        keuze->Enable();
        vulVerzamelingProjektKeuze(0, false, keuze);
    }
    // Without a choice control, all collections are shown.
    const int gekozen = keuze ? keuze->GetSelection() : 0;
    if (gekozen == wxNOT_FOUND)
    {
        // Entry 0 is selected and the method starts over. The second pass finds a selection, so it
        // does not come back here. The pointer is valid, since a missing control gives 0 above.
        keuze->SetSelection(0);
        wisselVerzameling(voorkeurenBewaard);
        return;
    }

    Verzameling verzameling;
    ToepassingSoort soort;
    if (gekozen > 0)
    {
        // This must precede selecteerVerzameling, which replaces the current collection.
        if (!voorkeurenBewaard)
            slaOpVerzamelingVoorkeuren(wxEmptyString);
        const wxString label = keuze->GetString(static_cast<unsigned int>(gekozen));
        if (applikatie->selecteerVerzameling(1, label) != 0)
        {
            // The choice was out of date: all collections instead.
            vulVerzamelingProjektKeuze(0, false, keuze);
            // Entry 0 takes the other branch, which does no lookup by label, so the restart cannot
            // fail in the same way.
            keuze->SetSelection(0);
            wisselVerzameling(voorkeurenBewaard);
            return;
        }
        verzameling = applikatie->geefVerzameling(0, wxEmptyString, false);
        gridBasis->zetTabelNaam(verzameling.zicht);
        // No count(*) to reserve room first: on a large collection it costs
        // as much as the query itself, and the loader sizes the list anyway.
        soort = applikatie->geefToepassingSoort(verzameling.soort, 1);
        SetTitle(_("Morvik is now used for keeping track of") + wxS(" ") + soort.naam);
        if (valutaTekst)
            valutaTekst->SetLabel(verzameling.valutasymbool);
        zetStatusTekst(DesktopFunkties::tussenAanhalingstekens(verzameling.label, false) + wxS(" ") + _("is active now."),
                       4);
        // Remembered only after the selection succeeded, so the view command never gets a label
        // from here that could not be opened.
        gekozenVerzamelingLabel = label;
        // The reset comes before the preferences are read. The other way round it would wipe a
        // sort order they had set.
        gridBasis->herstelSortering();
        leesVerzamelingVoorkeuren(wxEmptyString);
        // The descriptor names follow the collection's type.
        verversKeuzeLijsten(0);
    }
    else
    {
        if (!voorkeurenBewaard)
            slaOpVerzamelingVoorkeuren(wxEmptyString);
        // No single record exists for all collections together, so the application makes one that
        // supplies the type and the view name used below.
        applikatie->kiesAlleVerzamelingen();
        verzameling = applikatie->maakAlleVerzamelingenRecord();
        soort = applikatie->geefToepassingSoort(verzameling.soort, 1);
        gridBasis->zetTabelNaam(verzameling.zicht);
        SetTitle(_("Morvik is now used for showing all collections."));
        zetStatusTekst(_("All collections are shown"), 4);
        gekozenVerzamelingLabel = alles;
        gridBasis->herstelSortering();
        leesVerzamelingVoorkeuren(wxEmptyString);
    }

    zetVeldLabels(soort);
    // The grid is fitted again here, although a mode change may have done so already, because the
    // table name and preferences have been set since then.
    if (gridGeinitialiseerd)
        gridBasis->pasGridAan(grid);
    zetSorteerKolom(gridBasis->geefSorteerKolom(), false);
    // Needed besides zetSorteerKolom, which returns before drawing when there is no sort column or
    // the column does not apply. The arrow of the previous entry would then stay.
    toonSorteerPijl();
    herbouwKolomMenus(0);
    gridKaderSizer->Layout();
    zetToetsenbordInZicht(false);
}

// ------------------------------------------------------------ the current project

void MorvikVensterDB::wisselProjekt(bool voorkeurenBewaard)
{
    const wxString geenProjekten =
        _("No projects are present in this database. You must first create a project before you can proceed.");
    // Works like wisselVerzameling, with the same meaning of voorkeurenBewaard, but without
    // projects it turns to the collection view instead of to no view.
    if (applikatie->geefAantalProjekten() == 0)
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::wisselProjekt")("%s", geenProjekten);
        // This runs the whole view command for collections, query included, so there is nothing
        // left to do here.
        kiesView(0);
        return;
    }
    wxBusyCursor bezig;
    if (gridBasis->geefModus() != 1)
    {
        gridBasis->zetModus(1);
        gridBasis->toonAchtergrondKleur(1, 3);
        if (gridGeinitialiseerd)
        {
            gridBasis->pasGridAan(grid);
            zetKolomTypen();
        }
    }
    kiesViewModus(1);
    grid->Show();
    gridAfbeelding->Hide();

    wxChoice* keuze = verzamelingProjektKeuze;
    const wxString alles = _("All projects combined");
    // As with the collections, a different first entry means the list belongs to another state and
    // is filled again.
    if (keuze && (keuze->IsEmpty() || keuze->GetString(0) != alles))
    {
        keuze->Enable();
        vulVerzamelingProjektKeuze(1, false, keuze);
    }
    const int gekozen = keuze ? keuze->GetSelection() : 0;
    if (gekozen == wxNOT_FOUND)
    {
        keuze->SetSelection(0);
        wisselProjekt(voorkeurenBewaard);
        return;
    }

    if (gekozen > 0)
    {
        // Written while the old project is still current; selecteerProjekt below changes that.
        if (!voorkeurenBewaard)
            applikatie->zetProjektVoorkeuren(*projektKolommenMasker, projektViewOpties, wxEmptyString);
        // Descriptors are used universally while one project is shown.
        zetUniverseleDeskriptoren(1);
        const wxString label = keuze->GetString(static_cast<unsigned int>(gekozen));
        if (applikatie->selecteerProjekt(1, label) != 0)
        {
            vulVerzamelingProjektKeuze(1, false, keuze);
            // The label was out of date. The projects are counted again because the last one may
            // have gone since the check at the top: if others remain all of them are shown,
            // otherwise the window turns to the collections.
            if (applikatie->geefAantalProjekten() > 0)
            {
                keuze->SetSelection(0);
                wisselProjekt(voorkeurenBewaard);
                return;
            }
            DLOG_WAARSCHUWING("MorvikVensterDB::wisselProjekt")("%s", geenProjekten);
            kiesView(0);
            return;
        }
        const Projekt projekt = applikatie->geefProjekt(1, label, 0);
        gridBasis->herstelSortering();
        leesProjektVoorkeuren(wxEmptyString);
        gridBasis->zetProjektKommentaarTitels(projekt);
        gridBasis->zetTabelNaam(projekt.zicht);
        const wxString zin = _("project") + DesktopFunkties::tussenAanhalingstekens(projekt.label, true);
        SetTitle(_("Morvik is now used for showing") + wxS(" ") + zin);
        zetStatusTekst(zin + _("is active now."), 4);
        gekozenProjektLabel = label;
    }
    else
    {
        if (!voorkeurenBewaard)
            applikatie->zetProjektVoorkeuren(*projektKolommenMasker, projektViewOpties, wxEmptyString);
        applikatie->kiesAlleProjekten();
        // Asked for after kiesAlleProjekten, since the answer depends on what is current.
        gridBasis->zetTabelNaam(applikatie->geefHuidigProjektZicht());
        SetTitle(_("Morvik is now used for showing all projects."));
        zetStatusTekst(_("All projects in database are shown."), 4);
        gridBasis->herstelProjektKommentaarTitels();
        gridBasis->herstelSortering();
        leesProjektVoorkeuren(wxEmptyString);
        gekozenProjektLabel = alles;
    }

    if (gridGeinitialiseerd)
        gridBasis->pasGridAan(grid);
    toonSorteerPijl();
    herbouwKolomMenus(1);
    gridKaderSizer->Layout();
    zetToetsenbordInZicht(false);
}

// ------------------------------------------------------------ no view

void MorvikVensterDB::zetNietsBezigStatus()
{
    // Everything is set outright and not toggled, so calling this twice in a row, as the view
    // command can do, gives the same result.
    if (gridBasis)
        gridBasis->zetModus(2);
    grid->Hide();
    gridAfbeelding->Show();
    gridAfbeelding->Refresh(true);
    gridKaderSizer->Layout();
    SetTitle(_("Morvik is not doing anything......"));
    zetStatusTekst(_("Nothing is being done right now"), 3);
    zetStatusTekst(_("Nothing to report"), 4);
    if (verzamelingProjektKeuze)
    {
        // The single entry differs from the first entry of both real lists, which makes
        // wisselVerzameling and wisselProjekt refill the choice. One entry also keeps the count
        // below what OnViewMenuUpdate asks for.
        verzamelingProjektKeuze->Clear();
        verzamelingProjektKeuze->Append(_("Nothing"));
        verzamelingProjektKeuze->Disable();
    }
    // The grid was just hidden and may have had the keyboard. A focus that is still in view stays
    // where it is.
    zetToetsenbordInZicht(true);
}

namespace
{
    // The first control below a window that takes the keyboard, in the
    // order of its children.
    wxWindow* eersteVeld(wxWindow* ouder)
    {
        if (!ouder)
            return nullptr;
        for (wxWindow* kind : ouder->GetChildren())
        {
            // A hidden or disabled window is skipped with everything below it.
            if (!kind->IsShown() || !kind->IsEnabled())
                continue;
            if (kind->AcceptsFocusFromKeyboard())
                return kind;
            // A window that takes no keys itself, such as a plain container, is searched before
            // its next sibling.
            if (wxWindow* veld = eersteVeld(kind))
                return veld;
        }
        return nullptr;
    }
}

// Being shown is not enough for a control inside the notebook. The loop climbs from the control
// until the parent is the notebook; at that point w is the page holding it, and only the current
// page counts.
bool MorvikVensterDB::isInZicht(wxWindow* venster) const
{
    if (!venster || !venster->IsShownOnScreen())
        return false;
    // The notebook's other pages count as shown to wx, but GTK does not
    // show them.
    for (wxWindow* w = venster; w && w != this; w = w->GetParent())
        if (zoekNotebook && w->GetParent() == zoekNotebook)
            return w == zoekNotebook->GetCurrentPage();
    return true;
}

// Gives the keyboard to the name field, else to the grid, else to the first usable control of the
// current notebook page. If none is in view, the focus does not move.
void MorvikVensterDB::zetToetsenbordInZicht(bool alleenAlsVerborgen)
{
    // A window not shown (terminal mode, or still being built) is left alone.
    if (!IsShown())
        return;
    if (alleenAlsVerborgen)
    {
        wxWindow* focus = FindFocus();
        // The focus is left alone only on a visible control inside this window. Focus on the frame
        // itself or in another window does not count.
        if (focus && wxGetTopLevelParent(focus) == this && focus != this && isInZicht(focus))
            return;
    }
    if (isInZicht(naamVeld))
        naamVeld->SetFocus();
    else if (isInZicht(grid))
        grid->SetFocus();
    else if (wxWindow* veld = eersteVeld(zoekNotebook ? zoekNotebook->GetCurrentPage() : nullptr))
        veld->SetFocus();
}

// ------------------------------------------------------------ update rules

void MorvikVensterDB::OnViewMenuUpdate(wxUpdateUIEvent& event)
{
    // The state without a view leaves one entry in the choice, so it disables the command.
    event.Enable(applikatie->isOpen() && verzamelingProjektKeuze && verzamelingProjektKeuze->GetCount() > 1);
}

void MorvikVensterDB::OnKolomZichtbaarheidUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen());
}

void MorvikVensterDB::OnUniverseelUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && gridBasis->geefModus() == 0 && !applikatie->zijnAlleVerzamelingenGekozen());
}

// ------------------------------------------------------------ sorting

void MorvikVensterDB::zetSorteerKolom(int kolom, bool wissel)
{
    // No sort is held as column -1, so callers may pass geefSorteerKolom straight in and nothing
    // happens.
    if (kolom < 0 || !gridBasis)
        return;
    const int32_t modus = gridBasis->geefModus();
    if (modus != 0 && modus != 1)
        return;
    // The collection or project column exists only in the combined views.
    if (kolom == 0 && !(modus == 0 ? applikatie->zijnAlleVerzamelingenGekozen() : applikatie->zijnAlleProjektenGekozen()))
        return;
    if (kolom >= gridBasis->GetNumberCols())
        return;
    gridBasis->kiesSorteerKolom(kolom, wissel);
    // Leaves only 1 or 2 as direction, the two values pasVoorkeurWoordToe accepts when the word is
    // read back.
    if (gridBasis->geefSorteerRichting() != 2)
        gridBasis->zetSorteerRichting(1);
    toonSorteerPijl();

    // Bits 0-8 of the view's word; the bits above belong to others.
    int32_t& woord = modus == 0 ? verzamelingViewOpties : projektViewOpties;
    // Six bits hold the column and three the direction. With 0x1245, column 5 in direction 1, a
    // switch to direction 2 keeps 0x1200 and adds 5 and 2 << 6, giving 0x1285.
    woord = (woord & ~0x1FF) | (kolom & 0x3F) | ((gridBasis->geefSorteerRichting() & 0x7) << 6);
}

void MorvikVensterDB::toonSorteerPijl()
{
    if (!gridBasis)
        return;
    // Every label is stripped before one arrow is added, so repeated calls never stack arrows and
    // the previous sort column loses its own.
    const int kolommen = gridBasis->GetNumberCols();
    for (int kolom = 0; kolom < kolommen; ++kolom)
    {
        const wxString label = gridBasis->GetColLabelValue(kolom);
        const wxString kaal = MorvikGridBasis::zonderSorteerPijl(label);
        if (kaal != label)
            gridBasis->SetColLabelValue(kolom, kaal);
    }
    const int32_t sorteer = gridBasis->geefSorteerKolom();
    // With column -1 the labels simply stay bare.
    if (sorteer >= 0 && sorteer < kolommen)
    {
        const wxString pijl = gridBasis->geefSorteerRichting() == 1 ? wxString::FromUTF8("\u2191")
                                                                     : wxString::FromUTF8("\u2193");
        gridBasis->SetColLabelValue(sorteer, gridBasis->GetColLabelValue(sorteer) + pijl);
    }
    if (grid && grid->GetGridColLabelWindow())
        grid->GetGridColLabelWindow()->Refresh();
}

// The reverse of the packing in zetSorteerKolom. It sets only the table: no arrow is drawn and the
// word is not written back.
void MorvikVensterDB::pasVoorkeurWoordToe(int32_t woord, int32_t view)
{
    // The word comes from the file: a column the view does not have, or a
    // direction that is none of the three, is no sort.
    const int32_t kolom = woord & 0x3F;
    // The mask after the shift drops the higher bits. From 0x1285 the column is 0x05 and the
    // direction 2.
    const int32_t richting = (woord >> 6) & 0x7;
    const int32_t kolommen = view == 0 ? MorvikGridBasis::VERZAMELING_KOLOMMEN : MorvikGridBasis::PROJEKT_KOLOMMEN;
    // An empty word fails here too: its column 0 is valid but its direction 0 is not.
    if (kolom >= kolommen || richting < 1 || richting > 2)
    {
        gridBasis->zetSorteerKolom(-1);
        gridBasis->zetSorteerRichting(1);
        return;
    }
    gridBasis->zetSorteerKolom(kolom);
    gridBasis->zetSorteerRichting(richting);
}

void MorvikVensterDB::OnGridLabelLinksKlik(wxGridEvent& event)
{
    // Row labels, and column labels in column mode, select.
    if (kiesLabelCel(event))
        return;
    const int kolom = event.GetCol();
    // A negative column is a row label or the corner, and a row of 0 or more is not a column
    // label. These go on to the grid's own handling.
    if (kolom < 0 || event.GetRow() >= 0 || !applikatie->isOpen() || gridBasis->geefModus() == 2)
    {
        event.Skip();
        return;
    }
    // True marks a choice by the user, whereas wisselVerzameling passes false when it only puts
    // back an existing order.
    zetSorteerKolom(kolom, true);
    verversGridMetMelding(true);
}
