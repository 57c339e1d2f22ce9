// The assignment panel's buttons and its show/hide tool: marking or
// clearing every project, restoring the stored marks, jumping to the
// item's line in one project. Marks change nothing in the database until
// they are registered (MorvikVensterDBToewijzingen.cpp).

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

// Handles the check list in which the selected item is assigned to projects. Ticks set here are
// only pending: toewijzingenGewijzigd says that there are some, and restoring reads the stored
// assignments again and drops them. The jump command leaves this view for the project view and
// searches there for the same item. The update handlers share one basic condition: an open,
// writable database, grid mode 0 and one chosen row.
bool MorvikVensterDB::isPaneelBruikbaar() const
{
    return applikatie->isOpen() && !applikatie->isAlleenLezen() && gridBasis && gridBasis->geefModus() == 0 &&
           isEenRijGekozen();
}

void MorvikVensterDB::zetAlleToewijzingen(bool aan)
{
    if (!projektToewijzingen)
        return;
    // Only marks that differ are touched, so toewijzingenGewijzigd stays as it was when nothing
    // changes. With three projects of which one is ticked, ticking all records two changes.
    // Check() sends no event when called from code, which is why onthoudVinkje is called here by
    // hand.
    for (unsigned int i = 0; i < projektToewijzingen->GetCount(); ++i)
        if (projektToewijzingen->IsChecked(i) != aan)
        {
            projektToewijzingen->Check(i, aan);
            onthoudVinkje(projektToewijzingen->GetString(i), aan);
            toewijzingenGewijzigd = true;
        }
    // Pending now or before: the marks belong to the first selected row.
    if (toewijzingenGewijzigd && gridBasis)
        gridBasis->geefEersteGeselekteerdeKomponent(invoerKomponent);
}

void MorvikVensterDB::OnAllesOntwijzenIDClick(wxCommandEvent&)
{
    zetAlleToewijzingen(false);
}

void MorvikVensterDB::OnAllesToewijzenIDClick(wxCommandEvent&)
{
    zetAlleToewijzingen(true);
}

void MorvikVensterDB::OnToewijzingHerstelIDClick(wxCommandEvent&)
{
    if (!projektToewijzingen || !gridBasis)
        return;
    // All marks go off first, so that after the loop below only the projects returned by the query
    // are ticked.
    for (unsigned int i = 0; i < projektToewijzingen->GetCount(); ++i)
        projektToewijzingen->Check(i, false);
    Komponent komponent;
    gridBasis->geefEersteGeselekteerdeKomponent(komponent);
    for (const wxString& label : applikatie->queryOndereelInProjekt(komponent, 1))
    {
        // The search ignores case, and a label that is not in the list is skipped.
        const int plek = projektToewijzingen->FindString(label, false);
        if (plek != wxNOT_FOUND)
            projektToewijzingen->Check(static_cast<unsigned int>(plek), true);
    }
    // The list now equals the stored state, so nothing may remain pending: a flag left on would
    // keep the assign button enabled.
    toewijzingenGewijzigd = false;
    uitgevinkteToewijzingen.Clear();
    zetStatusTekst(_("Current project assignments were restored."), 4);
}

void MorvikVensterDB::OnToewijzingTonenIDClick(wxCommandEvent&)
{
    if (!projektToewijzingen || !gridBasis)
        return;
    Komponent komponent;
    gridBasis->geefEersteGeselekteerdeKomponent(komponent);
    const int gekozen = projektToewijzingen->GetSelection();
    if (gekozen == wxNOT_FOUND || komponent.naam.empty())
        return;
    const wxString label = projektToewijzingen->GetString(static_cast<unsigned int>(gekozen));
    // The project name and the item's line in it are looked up before the view changes. If either
    // is missing, the user stays in the present view.
    const wxString projektNaam = applikatie->geefProjektNaam(label);
    ProjektOnderdeel lijn;
    if (projektNaam.empty() || applikatie->geefProjektOnderdeel(komponent, projektNaam, lijn) != 0)
        return;

    if (wxMenuBar* balk = GetMenuBar(); balk && balk->FindItem(ID_PROJEKTENTONEN))
        balk->Check(ID_PROJEKTENTONEN, true);
    // Ticking the menu item from code sends no event, so the handler gets one made here. It
    // returns nothing, and the mode test after it tells whether the switch took place.
    wxCommandEvent view(wxEVT_MENU, ID_PROJEKTENTONEN);
    view.SetEventObject(this);
    viewGekozenHandler(view);
    if (gridBasis->geefModus() != 1)
        return;
    if (verzamelingProjektKeuze)
        verzamelingProjektKeuze->SetStringSelection(label);
    wisselProjekt(true);
    // The item's name and package as search terms: the view shows its line.
    if (naamVeld)
        naamVeld->ChangeValue(komponent.naam);
    if (verpakkingVeld)
        verpakkingVeld->SetValue(komponent.verpakking);
    // A delayed query still waiting would only repeat the one that is run directly below.
    queryTimer.Stop();
    // The query takes the search fields as they stand now.
    voerQueryUit();
}

void MorvikVensterDB::OnToonToewijzingsPaneelIDClick(wxCommandEvent& event)
{
    wxToolBar* balk = hoofdToolBar;
    // The tool bar's button decides when it exists. Without it, the state comes from the event
    // itself.
    const bool aan = balk && balk->FindById(10233) ? balk->GetToolState(10233) : event.IsChecked();
    ToonProjektToevoegingPaneel = aan;
    // The method takes the opposite of aan. The sizers do not rearrange themselves when a child is
    // shown or hidden, hence the Layout() calls that follow.
    zetToewijzingsPaneel(!aan);
    if (gridKaderSizer)
        gridKaderSizer->Layout();
    if (gridPaneelSizer)
        gridPaneelSizer->Layout();
    if (gridPaneel)
        gridPaneel->Layout();
}

// ------------------------------------------------------------ update rules

void MorvikVensterDB::OnToewijzingsLijstUpdate(wxUpdateUIEvent& event)
{
    event.Enable(isPaneelBruikbaar());
}

void MorvikVensterDB::OnToewijzenUpdate(wxUpdateUIEvent& event)
{
    // Outside mode 0 the event is passed on unanswered, which leaves the state of the control to
    // another handler.
    if (!gridBasis || gridBasis->geefModus() != 0)
    {
        event.Skip();
        return;
    }
    event.Enable(isPaneelBruikbaar() && toewijzingenGewijzigd);
}

void MorvikVensterDB::OnAllesOntwijzenUpdate(wxUpdateUIEvent& event)
{
    if (!gridBasis || gridBasis->geefModus() != 0)
    {
        event.Skip();
        return;
    }
    // One tick is enough, so the loop ends at the first one found. An empty or missing list leaves
    // the button disabled.
    bool eenAan = false;
    if (projektToewijzingen)
        for (unsigned int i = 0; i < projektToewijzingen->GetCount() && !eenAan; ++i)
            eenAan = projektToewijzingen->IsChecked(i);
    event.Enable(isPaneelBruikbaar() && eenAan);
}

void MorvikVensterDB::OnAllesToewijzenUpdate(wxUpdateUIEvent& event)
{
    if (!gridBasis || gridBasis->geefModus() != 0)
    {
        event.Skip();
        return;
    }
    bool eenUit = false;
    if (projektToewijzingen)
        for (unsigned int i = 0; i < projektToewijzingen->GetCount() && !eenUit; ++i)
            eenUit = !projektToewijzingen->IsChecked(i);
    event.Enable(isPaneelBruikbaar() && eenUit);
}

void MorvikVensterDB::OnToewijzingPaneelKnopUpdate(wxUpdateUIEvent& event)
{
    if (!gridBasis || gridBasis->geefModus() != 0)
    {
        event.Skip();
        return;
    }
    event.Enable(isPaneelBruikbaar());
}

void MorvikVensterDB::OnToewijzingTonenUpdate(wxUpdateUIEvent& event)
{
    // The selected line must be ticked as well. A tick may still be pending, so the click handler
    // looks for the stored line itself before it jumps.
    bool aan = isPaneelBruikbaar() && projektToewijzingen;
    if (aan)
    {
        const int gekozen = projektToewijzingen->GetSelection();
        aan = gekozen != wxNOT_FOUND && projektToewijzingen->IsChecked(static_cast<unsigned int>(gekozen));
    }
    event.Enable(aan);
}

void MorvikVensterDB::OnToonToewijzingsPaneelUpdate(wxUpdateUIEvent& event)
{
    // Read-only databases are allowed here, because showing or hiding the panel writes nothing.
    event.Enable(applikatie->isOpen() && gridBasis && gridBasis->geefModus() == 0);
}
