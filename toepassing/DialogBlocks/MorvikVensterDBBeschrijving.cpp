// Editing a cell in place or in the description editor, the entry form's
// description in the editor, and the editor command for the selected item's
// description or a project line's commentary.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "beschrijvingEditDialoog.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/richtext/richtextctrl.h>
#include <wx/textctrl.h>

#include <memory>

namespace
{
    // Shared by every description dialog in these handlers, so they all can be resized and closed
    // in the same way.
    constexpr long DIALOOG_STIJL = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
    constexpr int DIALOOG_ID = 10000;
    // The project view's commentary columns.
    constexpr int KOMMENTAAR_KOLOM = 9;
    constexpr int KOMMENTAAR2_KOLOM = 10;
    constexpr int KOMMENTAAR3_KOLOM = 11;

    wxString geciteerd(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }

    // The picture columns of the collection view hold no text.
    bool isAfbeeldingKolom(int kolom)
    {
        // These positions hold for the collection view only, so callers test for modus 0 first. If
        // the columns of that view move, this test and the one for descriptors must move along.
        return kolom == 3 || kolom == 6;
    }

    // Packaging, manufacturer and location: names of the descriptor lists.
    bool isDeskriptorKolom(int kolom)
    {
        return kolom == 2 || kolom == 4 || kolom == 7;
    }
}

// ------------------------------------------------------------ the grid's cell

void MorvikVensterDB::OnEditRasterIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const int32_t modus = gridBasis->geefModus();
    const int kolom = grid->GetGridCursorCol();
    // The cursor row and column are -1 while the grid has no current cell.
    if (modus == 2 || grid->GetGridCursorRow() < 0 || kolom < 0)
        return;
    if (modus == 0 && isAfbeeldingKolom(kolom))
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::OnEditRasterIDClick")("%s", _("This field cannot be edited."));
        return;
    }
    // EnableCellEditControl expects the caller to have checked this: wxGrid asserts when asked to
    // edit a read-only cell.
    if (grid->CanEnableCellControl())
        grid->EnableCellEditControl(true);
}

void MorvikVensterDB::OnEditCelExternIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const int32_t modus = gridBasis->geefModus();
    const int rij = grid->GetGridCursorRow();
    const int kolom = grid->GetGridCursorCol();
    if (modus == 2 || rij < 0 || kolom < 0)
        return;
    // Column 0 is refused here as well, while editing in place only refuses the picture columns
    // and leaves the rest to the grid's own read-only state.
    if (modus == 0 && (kolom == 0 || isAfbeeldingKolom(kolom)))
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::OnEditCelExternIDClick")("%s", _("This field cannot be edited."));
        return;
    }
    // A descriptor cell shows its name with the blanks of the choice
    // editors behind it: the dialog gets the name, and gives back a name
    // trimmed as the in-place editor's is, never a near-duplicate descriptor.
    const bool deskriptor = modus == 0 && isDeskriptorKolom(kolom);
    // A grid without a table gives an empty text rather than a call through a null pointer. The
    // text fetched here is also what the result is compared with later, so it must be in the same
    // form as what the dialog gives back.
    const wxString tekst = deskriptor ? geefCelTekst(rij, kolom)
                           : grid->GetTable() ? grid->GetTable()->GetValue(rij, kolom)
                                              : wxString();
    queryTimer.Stop();
    BeschrijvingEditDialoog dialoog(this, DIALOOG_ID, _("View or edit the description"), wxDefaultPosition,
                                    wxSize(400, 300), DIALOOG_STIJL);
    // The column title can carry the sort arrow, which does not belong in the dialog's label.
    dialoog.zetLabel(MorvikGridBasis::zonderSorteerPijl(gridBasis->geefKolomTitel(kolom)));
    dialoog.zetBeschrijving(tekst);
    // The grid may have been refilled while the dialog was open. With the cursor on row 4 and only
    // four rows left, that row no longer exists and the text is dropped.
    if (dialoog.ShowModal() != wxID_OK || rij >= grid->GetNumberRows())
        return;
    wxString nieuw = dialoog.beschrijving;
    // Trimmed at the right, then at the left, before the comparison: "DIP " typed over "DIP"
    // becomes "DIP" again and counts as unchanged.
    if (deskriptor)
        nieuw.Trim(true).Trim(false);
    // The table stores what the cell is given; an unchanged text is no change.
    if (nieuw != tekst)
        grid->SetCellValue(rij, kolom, nieuw);
}

void MorvikVensterDB::OnEditRasterIDUpdate(wxUpdateUIEvent& event)
{
    // The order matters: the cursor is known to be on a cell before the grid is asked whether that
    // current cell is read-only.
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen() && isGridFocus() &&
                 grid->GetGridCursorRow() >= 0 && grid->GetGridCursorCol() >= 0 && !grid->IsCurrentCellReadOnly());
}

// ------------------------------------------------------------ the entry form's description

void MorvikVensterDB::OnBewerkBeschrijvingIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!beschrijvingVeld)
        return;
    queryTimer.Stop();
    BeschrijvingEditDialoog dialoog(this, DIALOOG_ID, _("View or edit the description"), wxDefaultPosition,
                                    wxSize(400, 300), DIALOOG_STIJL);
    // The name only serves as a heading, so a missing name field gives an empty name and does not
    // stop the editing.
    dialoog.zetLabel(_("Item") + geciteerd(naamVeld ? naamVeld->GetValue() : wxString()));
    dialoog.zetBeschrijving(beschrijvingVeld->GetValue());
    if (applikatie->isAlleenLezen())
        dialoog.zetAlleenLezen();
    // Only the field: the text takes effect through Apply or the form's query.
    if (dialoog.ShowModal() == wxID_OK)
        beschrijvingVeld->SetValue(dialoog.beschrijving);
}

void MorvikVensterDB::OnBewerkBeschrijvingIDUpdate(wxUpdateUIEvent& event)
{
    // A read-only file does not disable this command, since the dialog can still show the text.
    event.Enable(applikatie->isOpen() && (applikatie->isVerzamelingGekozen() || applikatie->isProjektGekozen()));
}

// ------------------------------------------------------------ description of the selection

void MorvikVensterDB::OnToonKomponentBeschrijvingInApartVensterIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const int32_t modus = gridBasis->geefModus();
    // Past this point modus 0 means the collection view, and any other value is handled as the
    // project view.
    if (modus == 2 || !applikatie->isOpen())
        return;
    const bool alleenLezen = applikatie->isAlleenLezen();
    queryTimer.Stop();
    // Builds the dialog for both views. It is returned as a unique_ptr because the edited text is
    // read from it after ShowModal, and it is then freed on every way out.
    auto maakDialoog = [&](const wxString& kop, const wxString& tekst) {
        auto dialoog = std::make_unique<BeschrijvingEditDialoog>(this, DIALOOG_ID, _("View or edit the description"),
                                                                 wxDefaultPosition, wxSize(400, 300), DIALOOG_STIJL);
        dialoog->zetLabel(kop);
        dialoog->zetBeschrijving(tekst);
        if (alleenLezen)
            dialoog->zetAlleenLezen();
        return dialoog;
    };

    if (modus == 0)
    {
        // The selection comes as a raw pointer that this handler has to free. References to its
        // items, as used below, are valid only while lijst exists.
        std::unique_ptr<KomponentLijst> lijst(gridBasis->geefGeselekteerdeKomponenten());
        if (lijst->GetCount() == 1)
        {
            const Komponent& komponent = lijst->Item(0);
            const auto dialoog = maakDialoog(_("Item") + geciteerd(komponent.naam), komponent.beschrijving);
            // Nothing to store for a read-only file or an unchanged text.
            if (dialoog->ShowModal() != wxID_OK || alleenLezen || dialoog->beschrijving == komponent.beschrijving)
                return;
            // The grid's copy carries thumbnails: the stored record is changed.
            Komponent volledig = komponent;
            // The full record is fetched first and only its description is replaced. If fetching
            // fails nothing is stored, but the grid is still refreshed.
            if (applikatie->geefVolledigeKomponent(volledig) == 0)
            {
                volledig.beschrijving = dialoog->beschrijving;
                applikatie->verander(volledig, 1, 0, 0);
            }
            verversGridMetMelding(true);
            return;
        }
        // With several items selected no editor opens: each description is written as a message of
        // its own. An empty selection passes through without any output.
        for (size_t i = 0; i < lijst->GetCount(); ++i)
        {
            const Komponent& komponent = lijst->Item(i);
            DLOG_BERICHT("MorvikVensterDB::OnToonKomponentBeschrijvingInApartVensterIDClick")
            ("%s", _("Collection") + geciteerd(komponent.verzamelingLabel) + _("has this description for") +
                       geciteerd(komponent.naam) + wxS(": ") + komponent.beschrijving);
        }
        return;
    }

    std::unique_ptr<ProjektOnderdeelLijst> lijst(gridBasis->geefGeselekteerdeProjektOnderdelen());
    if (lijst->GetCount() == 1)
    {
        const ProjektOnderdeel& lijn = lijst->Item(0);
        const int cursor = grid->GetGridCursorCol();
        // The line comes from the selection, but the field comes from the cursor: column 10 or 11
        // picks the second or third commentary, and any other column, also -1, falls back to
        // column 9.
        const int kolom = cursor == KOMMENTAAR2_KOLOM || cursor == KOMMENTAAR3_KOLOM ? cursor : KOMMENTAAR_KOLOM;
        // A reference into the list's item, not a copy, so it still holds the old text for the
        // comparison after the dialog closes.
        const wxString& kommentaar = kolom == KOMMENTAAR2_KOLOM   ? lijn.kommentaar2
                                     : kolom == KOMMENTAAR3_KOLOM ? lijn.kommentaar3
                                                                  : lijn.kommentaar;
        const auto dialoog =
            maakDialoog(_("Edit") + geciteerd(gridBasis->geefKolomTitel(kolom)) + _("field") + wxS("\n") + _("for item") +
                        geciteerd(lijn.onderdeel),
                    kommentaar);
        if (dialoog->ShowModal() != wxID_OK || alleenLezen || dialoog->beschrijving == kommentaar)
            return;
        // The list's item is const here, so a copy takes the new text. The conditional below
        // yields the field itself and must choose by the same columns as the one above, or the
        // text would land in another commentary.
        ProjektOnderdeel kopie = lijn;
        (kolom == KOMMENTAAR2_KOLOM   ? kopie.kommentaar2
         : kolom == KOMMENTAAR3_KOLOM ? kopie.kommentaar3
                                      : kopie.kommentaar) = dialoog->beschrijving;
        // The whole line is handed over, so the copy has to carry its other fields unchanged.
        applikatie->vervangToewijzing(kopie, 1);
        verversGridMetMelding(true);
        return;
    }
    // For several lines, or none, the same reporting as in the collection view, using the first
    // commentary field of each line.
    for (size_t i = 0; i < lijst->GetCount(); ++i)
    {
        const ProjektOnderdeel& lijn = lijst->Item(i);
        DLOG_BERICHT("MorvikVensterDB::OnToonKomponentBeschrijvingInApartVensterIDClick")
        ("%s", _("Project") + geciteerd(lijn.naam) + _("has this commentary on") + geciteerd(lijn.onderdeel) + wxS(": ") +
                   lijn.kommentaar);
    }
}
