// Generating part numbers for the selected items, and the entry form's
// three descriptor buttons that open the descriptor editor for the name in
// their field.

#include "MorvikVensterDB.h"

#include "bewerkVasteWaardeDialoog.h"
#include "desktopFunkties.h"
#include "morvikVoortgang.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>

// ------------------------------------------------------------ part numbers

void MorvikVensterDB::OnAutoGenereerOntbrekendeIDsClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    // Item records exist only for the rows of the collection view.
    if (!applikatie->isOpen() || applikatie->isAlleenLezen() || !gridBasis || gridBasis->geefModus() != 0)
        return;
    // These are row numbers, not records, so they only stay right while the grid keeps its
    // contents and order. The grid is therefore not refreshed until the loop and the store are
    // done.
    const wxArrayInt rijen = grid->GetSelectedRows();
    const int aantal = static_cast<int>(rijen.size());
    if (aantal == 0)
        return;

    // A modal dialog keeps handling events, so a timer left running could still fire while the
    // question or the progress window is open.
    queryTimer.Stop();
    wxMessageDialog vraag(this, _("Do you also want to reissue a part number to those items that already have a part number?"),
                          _("Force a reissue on all selected items."),
                          wxYES_NO | wxCANCEL | wxNO_DEFAULT | wxICON_QUESTION);
    const int antwoord = DesktopFunkties::geefAntwoord(vraag);
    // No and Cancel differ here: No goes on with only the items that lack a part number, while
    // Cancel or closing the question ends the command with nothing changed.
    if (antwoord != wxID_YES && antwoord != wxID_NO)
        return;
    const bool alle = antwoord == wxID_YES;

    // Collects the records that got a new number, so that they go to the store in one call after
    // the loop. An item whose full record can't be fetched, or for which no number can be made, is
    // left out and the others still go ahead.
    KomponentLijst lijst;
    {
        // The inner block ends the life of the progress window before the grid is refreshed; the
        // early returns close it in the same way.
        MorvikVoortgang voortgang(_("Generating part numbers for") +
                                      DesktopFunkties::tussenAanhalingstekens(
                                          applikatie->geefVerzamelingLabel(wxEmptyString), true),
                                  wxString::Format(_("Auto generate item #%d of #%d"), 0, aantal), aantal, this,
                                  wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        int k = 1;
        for (int rij : rijen)
        {
            Komponent komponent;
            gridBasis->geefKomponent(komponent, rij);
            // With five rows selected, two of them numbered, answering No leaves three to process
            // and answering Yes processes all five.
            if (!wxString(komponent.streepjeskode).empty() && !alle)
                continue;
            // The grid's record holds thumbnails; the store writes both
            // pictures, so it gets the stored ones.
            if (applikatie->geefVolledigeKomponent(komponent) == 0 && applikatie->maakStreepjesKode(komponent) == 0)
                lijst.Add(komponent);
            // Stopped half way: nothing is stored.
            if (!voortgang.werkBij(k, wxString::Format(_("Auto generate item #%d of #%d"), k, aantal)))
                return;
            ++k;
        }
        // Only result 2 is reported as an error, and it leaves the grid as it was. Any other
        // result goes on to the refresh.
        if (applikatie->veranderKomponenten(lijst, 0, 0) == 2)
        {
            wxLogError("%s", _("Error auto generating part numbers."));
            return;
        }
    }
    verversGrid(true);
}

// Needs whole-row selection mode, because the commands work on selected rows and not on loose
// cells. The grid pointer is tested before its use, as this can run while there is no grid.
void MorvikVensterDB::OnGeselekteerdeRijenWijzigbaarUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen() && grid &&
                 grid->GetSelectionMode() == wxGrid::wxGridSelectRows && grid->IsSelection());
}

// ------------------------------------------------------------ descriptor buttons

namespace
{
    // Ties a descriptor kind to the form field that holds its name, so one handler can serve all
    // three buttons.
    struct DeskriptorKnop
    {
        int soort;
        wxComboBox* veld;
    };
}

// Looks up the name in the button's field, lets the user edit that descriptor or a new one, stores
// the result and then refills the choice lists. An empty field does nothing.
void MorvikVensterDB::OnDeskriptorBewerkenClick(wxCommandEvent& event)
{
    if (!applikatie->isOpen())
        return;
    // The -1 and null pointer never get past the switch: each case fills in both members and an
    // unknown id returns.
    DeskriptorKnop knop{-1, nullptr};
    switch (event.GetId())
    {
    case ID_VERPAKKINGBEWERKEN:
        knop = {0, verpakkingVeld};
        break;
    case ID_FABRIKANTBEWERKEN:
        knop = {1, fabrikantVeld};
        break;
    case ID_LOKATIEBEWERKEN:
        knop = {2, lokatieVeld};
        break;
    default:
        return;
    }
    const wxString naam = knop.veld->GetValue();
    if (naam.empty())
        return;
    queryTimer.Stop();

    // Only the kind and the name are filled in for the lookup. If no record is found, this same
    // object goes to the dialog, so the editor starts with the typed name.
    VasteWaarde opgezocht(knop.soort, naam, wxEmptyString, wxEmptyString, wxEmptyString);
    opgezocht.verzamelingsoort = -1;
    const bool bestaat = applikatie->bestaatVasteWaardeRecord(opgezocht);
    // From here on this is the stored record. It fills the dialog and later serves as the old
    // value when the change is written.
    if (bestaat)
        opgezocht = applikatie->geefVasteWaarde(knop.soort, naam, wxEmptyString);
    else
    {
        wxMessageDialog vraag(this,
                              _("The descriptor") + DesktopFunkties::tussenAanhalingstekens(naam, true) +
                                  _("does not exist.") + wxS("\n") +
                                  _("Do you want edit this new descriptor and use it later?"),
                              _("The descriptor does not exist."), wxYES_NO | wxCENTRE);
        if (!DesktopFunkties::isJa(vraag))
            return;
    }

    BewerkVasteWaardeDialoog dialoog(this, applikatie, this, opgezocht, ID_MORVIKVENSTERDB,
                                     _("Show or edit  information parameters"), wxDefaultPosition, wxSize(400, 300),
                                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    if (dialoog.ShowModal() != wxID_OK)
        return;
    const VasteWaarde bewerkt = dialoog.geefVasteWaarde();
    if (!bestaat)
    {
        applikatie->voegToeVasteWaarde(bewerkt, 1);
        verversKeuzeLijsten(0);
    }
    else
    {
        // Takes the old and the new value together, so a change of name can still be matched to
        // the existing record. On a nonzero result neither the grid nor the lists are refreshed.
        if (applikatie->veranderVasteWaarde(opgezocht, bewerkt, 1) != 0)
            return;
        verversGrid(true);
        verversKeuzeLijsten(0);
    }
    // The name from before the dialog; after a rename it is gone from the
    // list and the field is left as the refill left it.
    const int plek = knop.veld->FindString(naam, true);
    // The position is looked up after the refill, since adding or renaming a descriptor can shift
    // the entries. The search is case-sensitive.
    if (plek != wxNOT_FOUND)
        knop.veld->SetSelection(plek);
}

void MorvikVensterDB::OnDeskriptorBewerkenUpdate(wxUpdateUIEvent& event)
{
    // Any id other than the first two counts as the location button, so this handler should only
    // be bound to the three descriptor buttons.
    const wxComboBox* veld = event.GetId() == ID_VERPAKKINGBEWERKEN  ? verpakkingVeld
                             : event.GetId() == ID_FABRIKANTBEWERKEN ? fabrikantVeld
                                                                     : lokatieVeld;
    // The button needs an open database, the collection view, automatic part number mode switched
    // off and a name in its own field. Each button follows its own field, so one can be enabled
    // while the others are not.
    event.Enable(applikatie->isOpen() && gridBasis && gridBasis->geefModus() == 0 && !AutoStreepjeskodeMode.isAan() &&
                 veld && !veld->GetValue().empty());
}
