// The automatic rescaling switch and its limits (10131), and trimming the
// stored pictures of the selected items to those limits (10177).

#include "MorvikVensterDB.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "herschalingAfbeelding.h"
#include "morvikVoortgang.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <memory>

namespace
{
    // Limits outside this range are not ones the dialog gives.
    constexpr int MAXIMALE_LIMIET = 10000;

    // Loops this long get a progress dialog with Cancel.
    constexpr size_t VOORTGANG_VANAF = 26;
}

// Names only the limits that apply, since 0 means no limit in that direction: 800 and 600 give
// "[800x600].", 800 and 0 give "[x=800].", 0 and 600 give "[y=600].". The trim command puts this
// text in its question and in its closing status line.
wxString MorvikVensterDB::geefLimietTekst(int breedte, int hoogte)
{
    if (breedte != 0 && hoogte != 0)
        return wxString::Format(wxS("[%dx%d]."), breedte, hoogte);
    if (hoogte == 0)
        return wxString::Format(wxS("[x=%d]."), breedte);
    return wxString::Format(wxS("[y=%d]."), hoogte);
}

// Returns 0 when the picture was scaled and 1 when there was nothing to do; the trim command
// treats other values as a failure. The picture is changed in place, so a caller that still needs
// the original must keep its own copy.
int MorvikVensterDB::herschaalAfbeelding(wxImage& afbeelding, bool alleenVerkleinen) const
{
    if (!AfbeeldingAutoHerschaling.isAan())
        return 1;
    // The limits are clamped here again, whatever the fields hold: -5 becomes 0, which counts as
    // no limit, and 12000 becomes 10000.
    const int breedte = std::clamp(static_cast<int>(herschalingBreedte), 0, MAXIMALE_LIMIET);
    const int hoogte = std::clamp(static_cast<int>(herschalingHoogte), 0, MAXIMALE_LIMIET);
    // No limit in either direction: nothing to scale to.
    if (breedte == 0 && hoogte == 0)
        return 1;
    return DesktopFunkties::schaalAfbeelding(afbeelding, wxSize(breedte, hoogte), alleenVerkleinen);
}

// Switching on takes effect only when the dialog ends with OK; switching off is immediate and
// clears both limits. Either way toonHerschalingStand runs after the fields have their final
// values.
void MorvikVensterDB::OnAfbeeldingAutoHerschalingIDClick(wxCommandEvent& event)
{
    if (event.IsChecked())
    {
        HerschalingAfbeelding dialoog(this, 10000, _("Rescale parameters"), wxDefaultPosition, wxDefaultSize,
                                      wxCAPTION | wxRESIZE_BORDER | wxCLOSE_BOX | wxTAB_TRAVERSAL);
        // The dialog starts from the limits in force. After a switch-off these are 0 and 0, so
        // earlier limits do not come back.
        dialoog.zetLimieten(HerschalingAfbeelding::Limieten(herschalingBreedte, herschalingHoogte));
        if (dialoog.ShowModal() == wxID_OK)
        {
            AfbeeldingAutoHerschaling.zetAan();
            // The limits are a pair, width first and height second, in the same order as they were
            // handed to the dialog.
            const HerschalingAfbeelding::Limieten limieten = dialoog.geefLimieten();
            herschalingBreedte = std::clamp(limieten.first, 0, MAXIMALE_LIMIET);
            herschalingHoogte = std::clamp(limieten.second, 0, MAXIMALE_LIMIET);
        }
        else
            zetVinkje(10131, false);
        toonHerschalingStand();
        return;
    }
    AfbeeldingAutoHerschaling.zetUit();
    herschalingBreedte = 0;
    herschalingHoogte = 0;
    toonHerschalingStand();
    wxMessageBox(_("Automatic rescaling was turned off. All new images will be stored in the database retaining their sizes."),
                 _("Automatic rescaling was turned off"), wxOK | wxCENTRE, this);
}

// The tests run from left to right, so gridBasis and grid are checked before they are used.
// IsSelection can also hold for loose cells, while the command works on whole rows, hence the
// extra look at the row list.
void MorvikVensterDB::OnHerschaalKomponentAfbeeldingIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen() && gridBasis && grid &&
                 gridBasis->geefModus() == 0 && AfbeeldingAutoHerschaling.isAan() && grid->IsSelection() &&
                 !grid->GetSelectedRows().empty());
}

// Reads both pictures of each selected item, shrinks them in memory and writes back only those
// that became smaller. The guards are repeated here because a command can arrive without the
// update rule having run just before.
void MorvikVensterDB::OnHerschaalKomponentAfbeeldingIDClick(wxCommandEvent&)
{
    const char* herkomst = "MorvikVensterDB::OnHerschaalKomponentAfbeeldingIDClick";
    if (!gridBasis || !grid || gridBasis->geefModus() != 0)
        return;
    const wxArrayInt rijen = grid->GetSelectedRows();
    if (rijen.empty())
        return;
    // Built once, before the question, so the question and the final status line name the same
    // limits even if the fields change during the loop.
    const wxString limieten = geefLimietTekst(herschalingBreedte, herschalingHoogte);
    if (!DesktopFunkties::vraagJa(_("You are about to trim the selected images to the imposed size limit") + wxS(" ") +
                                      limieten + wxS("\n") + _("Do you want to proceed?"),
                                  _("Trimming images to a smaller size."), wxYES_NO | wxICON_INFORMATION | wxCENTRE,
                                  this))
        return;

    // The whole command is one transaction: one commit, not one per picture.
    if (applikatie->beginTransaktie() != 0)
        return;
    // A stopped timer cannot fire while the progress dialog handles events in the loop below.
    queryTimer.Stop();
    // The rows' records, whole: the loop's progress dialog runs events.
    KomponentLijst komponenten;
    // After this loop the grid is no longer read, so row numbers that shift while events run
    // cannot make a picture go to the wrong item.
    for (int rij : rijen)
    {
        Komponent komponent;
        gridBasis->geefKomponent(komponent, rij);
        komponenten.Add(komponent);
    }
    // Stays null for 25 items or fewer, and the loop then cannot be cancelled; from 26 items on
    // the dialog exists. Its maximum is the number of items, not of pictures.
    std::unique_ptr<MorvikVoortgang> voortgang;
    if (komponenten.size() >= VOORTGANG_VANAF)
        voortgang = std::make_unique<MorvikVoortgang>(_("Trimming images to a smaller size."), wxEmptyString,
                                                      static_cast<int>(komponenten.size()), this,
                                                      wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE);
    int aantal = 0;
    // The number selects the picture in both the query and the store call, so the two must use the
    // same entry. wxTRANSLATE only marks the text; the translation is looked up inside the loop.
    struct Soort
    {
        int soort;
        const char* kop;
    } const soorten[] = {{0, wxTRANSLATE("Trimming the image associated with item")},
                         {1, wxTRANSLATE("Trimming the bar code associated with item")}};
    for (size_t i = 0; i < komponenten.size(); ++i)
    {
        const Komponent& komponent = komponenten[i];
        const wxString naam = DesktopFunkties::tussenAanhalingstekens(komponent.naam, true);
        for (const Soort& s : soorten)
        {
            const wxString kop = wxGetTranslation(s.kop);
            // A new image for each kind, so a failed query cannot leave the item's picture to be
            // stored as its bar code.
            wxImage afbeelding;
            if (applikatie->queryAfbeelding(komponent, s.soort, afbeelding) != 0 || !afbeelding.IsOk())
            {
                DLOG_WAARSCHUWING(herkomst)("%s", kop + naam + _("could not be done."));
                continue;
            }
            // With true the picture may only shrink: one already within the limits gives 1 and is
            // not written again.
            const int resultaat = herschaalAfbeelding(afbeelding, true);
            if (resultaat == 0)
            {
                DLOG_BERICHT(herkomst)("%s", kop + naam + _("was necessary and successful."));
                // Counts stored pictures, not items: one item whose picture and bar code were both
                // trimmed adds 2.
                if (applikatie->veranderAfbeelding(komponent, s.soort, afbeelding, 0) == 0)
                    ++aantal;
            }
            else if (resultaat == 1)
                DLOG_BERICHT(herkomst)("%s", kop + naam + _("was not necessary."));
            else
                DLOG_WAARSCHUWING(herkomst)("%s", kop + naam + _("could not be done."));
        }
        // Reports i + 1, so the last item reaches the maximum and the dialog hides itself. Cancel
        // is seen only between items: after a cancel at item 3, both pictures of items 1 to 3 have
        // been handled and the rest are untouched.
        if (voortgang && !voortgang->werkBij(static_cast<int>(i + 1), komponent.naam))
            break;
    }
    if (aantal != 0)
    {
        zetStatusTekst(wxString::Format(_("Morvik trimmed %d images to the imposed size limit"), aantal) + wxS(" ") + limieten,
                       4);
        herlaadGrid();
    }
    else
        applikatie->commitTransaktie();
}
