// The descriptor lists of the second, third and fourth field: editing a
// list, removing names no item uses, editing the user's collection types,
// and the popularity order of the lists.

#include "MorvikVensterDB.h"

#include "beheerToepassingSoorten.h"
#include "desktopFunkties.h"
#include "morvikOpdrachtSavepoint.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "vastewaardendialoog.h"

#include <wx/choicdlg.h>
#include <wx/stattext.h>

namespace
{
    const long VENSTER_STIJL = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
}

void MorvikVensterDB::OnBewerkVasteWaardenIDClick(wxCommandEvent& event)
{
    // The command ids run on from 10157 in the order of the labels array, so 10158 gives 1, the
    // fabrikant list. An id outside 10157 to 10159 has no list and is ignored.
    const int soort = event.GetId() - 10157;
    if (soort < 0 || soort > 2)
        return;
    wxStaticText* labels[3] = {verpakkingLabel, fabrikantLabel, lokatieLabel};
    const wxString titel = labels[soort] ? labels[soort]->GetLabelText() : wxString();
    // A modal dialog runs its own event loop, so a search still waiting on the timer could
    // otherwise fire while the list is being edited.
    queryTimer.Stop();
    // What the dialog stored stays only with OK; the save point also holds
    // in the user's save-point mode, where no plain rollback reaches it.
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("VasteWaardenBewerking"), [&]() -> int {
        VasteWaardenDialoog dialoog(this, soort, applikatie, wxID_ANY, titel, wxDefaultPosition, wxSize(250, 150),
                                    VENSTER_STIJL);
        // The lambda's number is its verdict: 0 for OK, 1 for every other way out, the close box
        // included. A non-zero result also skips the refresh below, so the lists and the grid stay
        // as they are.
        return dialoog.ShowModal() == wxID_OK ? 0 : 1;
    });
    if (resultaat != 0)
        return;
    verversKeuzeLijsten(0);
    verversGridMetMelding(true);
}

void MorvikVensterDB::OnBewerkToepassingSoortenIDClick(wxCommandEvent&)
{
    queryTimer.Stop();
    const int resultaat =
        MorvikOpdrachtSavepoint::voerUit(*applikatie, wxS("ToepassingSoortenBewerking"), [&]() -> int {
            BeheerToepassingSoorten dialoog(this, applikatie, 10000, _("Manage custom collection types"),
                                            wxDefaultPosition, wxSize(200, 150), VENSTER_STIJL);
            return dialoog.ShowModal() == wxID_OK ? 0 : 1;
        });
    // Without a chosen collection there is no type to take field labels from, so even a confirmed
    // edit ends here.
    if (resultaat != 0 || !applikatie->isVerzamelingGekozen())
        return;
    const Verzameling verzameling = applikatie->geefVerzameling(0, wxEmptyString, true);
    // The type may keep its id with new field names: relabel in any case.
    veldLabelSoort = GEEN_VELDLABELSOORT;
    zetVeldLabels(applikatie->geefToepassingSoort(verzameling.soort, 1));
}

void MorvikVensterDB::OnRuimVasteWaardenOpIDClick(wxCommandEvent& event)
{
    // Same scheme as for editing, from another base: 10161 to 10163 give 0 to 2.
    const int soort = event.GetId() - 10161;
    if (soort < 0 || soort > 2)
        return;
    queryTimer.Stop();
    const wxArrayString namen = applikatie->vindOngebruikteVTwaarden(soort);
    wxStaticText* labels[3] = {verpakkingLabel, fabrikantLabel, lokatieLabel};
    const wxString veld =
        DesktopFunkties::tussenAanhalingstekens(labels[soort] ? labels[soort]->GetLabelText() : wxString(), true);
    wxMultiChoiceDialog keuze(this,
                              _("These instances of") + veld + _("are not used in any collection.") + wxS("\n") +
                                  _("Please select one or more names that must be removed from the") + veld +
                                  _("list."),
                              _("Removing instances of") + veld + _("that are not used anymore in any collection."),
                              namen, wxDEFAULT_DIALOG_STYLE | wxOK | wxCANCEL | wxCENTRE | wxRESIZE_BORDER);
    keuze.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
    // Every name starts ticked, so OK at once removes the whole list and the user unticks what
    // must stay. With three names the selections are 0, 1 and 2.
    wxArrayInt alle;
    for (size_t i = 0; i < namen.size(); ++i)
        alle.Add(static_cast<int>(i));
    keuze.SetSelections(alle);
    if (keuze.ShowModal() != wxID_OK)
        return;
    // The dialog returns positions in namen, while the removal takes names, so each position is
    // translated back after a bounds check.
    wxArrayString weg;
    for (int plek : keuze.GetSelections())
        if (plek >= 0 && static_cast<size_t>(plek) < namen.size())
            weg.Add(namen[static_cast<size_t>(plek)]);
    // OK with nothing ticked is the same as a cancel.
    if (weg.empty())
        return;
    applikatie->verwijderVasteWaarden(soort, weg, 1);
    // Only the choice lists can still show the removed names. No item uses them, so the grid is
    // not refreshed.
    verversKeuzeLijsten(0);
}

void MorvikVensterDB::OnSorteerOpPopulariteitIDClick(wxCommandEvent&)
{
    // Toggle first, then read: the check mark and the sort order both follow the new state, so
    // they cannot disagree. On gives sort code 4, off gives 1, and the lists are refilled last
    // because they must be read in the new order.
    sorteerOpPopulariteit.wissel();
    const bool aan = sorteerOpPopulariteit.isAan();
    zetVinkje(10118, aan);
    applikatie->zetVasteWaardeSortering(aan ? 4 : 1);
    verversKeuzeLijsten(0);
}
