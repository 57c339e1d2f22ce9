// Commands that work on many items or cells of the grid at once: merging
// items with one name, Set Item, moving items to another collection or
// project, removing cell contents (also the cut's second half), removing
// item pictures, the double click on a picture cell, and items made from a
// list of picture files.
//
// Each command's writes go into the transaction it begins, inside a save
// point of its own: all of them stay (until the next command or Undo) or
// none do, in the ordinary mode and in the user's save-point mode alike.

#include "MorvikVensterDB.h"
#include "desktopKeuzeDialoog.h"

#include "MorvikStatusBar.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "importeerkomponentinverzameling.h"
#include "morvikAfbeeldingBestand.h"
#include "morvikKomponentHulp.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

namespace
{
    // The callers join the result straight to other text without spaces of their own, whereas the
    // calls that pass false put wxS(" ") around the quoted text themselves.
    wxString aanhaling(const wxString& tekst)
    {
        return DesktopFunkties::tussenAanhalingstekens(tekst, true);
    }

    // The command's transaction (begun unless the caller's is used) with a
    // save point of its own around the work.
    int inOpdracht(MorvikApplikatie& applikatie, const wxString& naam, bool beginEerst,
                   const std::function<int()>& werk)
    {
        // False is passed only by the picture removal inside a cut, which works in the transaction
        // the cut already has. The lambdas given as werk answer 0 for success and another code for
        // failure, so a step that has to cancel the whole command must return its code rather than
        // log and go on.
        return beginEerst ? applikatie.voerOpdrachtUit(naam, werk) : applikatie.binnenSavepoint(naam, werk);
    }

    // The caller owns the dialog, and the callers in this file hold it in a unique_ptr. The dialog
    // answers with an index into keuzes, so the array must not change between this call and the
    // reading of the selection.
    wxSingleChoiceDialog* maakKeuze(wxWindow* ouder, MorvikApplikatie& applikatie, const wxString& bericht,
                                    const wxString& titel, const wxArrayString& keuzes)
    {
        // The null client data is spelled out because the style argument comes after it; the
        // choices carry no data and are read back by index alone.
        auto* dialoog = new wxSingleChoiceDialog(ouder, bericht, titel, keuzes, static_cast<void**>(nullptr),
                                                 wxCHOICEDLG_STYLE | wxRESIZE_BORDER);
        dialoog->SetBackgroundColour(applikatie.geefPanelenAchtergrondKleur());
        DesktopKeuzeDialoog::geefLijstRuimte(*dialoog);
        return dialoog;
    }
}

// ------------------------------------------------------------ shared helpers

wxGridCellCoords MorvikVensterDB::geefWerkCel() const
{
    // The remembered cell, which the cut's copy reads too; the cursor
    // before any cell was picked.
    if (huidigeCel.GetRow() >= 0 && huidigeCel.GetCol() >= 0)
        return huidigeCel;
    // wxGrid gives -1 for the cursor's row and column when there is no current cell, for instance
    // in an empty grid.
    if (grid && grid->GetGridCursorRow() >= 0 && grid->GetGridCursorCol() >= 0)
        return wxGridCellCoords(grid->GetGridCursorRow(), grid->GetGridCursorCol());
    // Neither source had a cell, so the row or the column in this answer is negative. A caller
    // must test for that before using it as an index, as OnRemoveClick does before it writes.
    return huidigeCel;
}

// Tells the two ways of working with the grid apart: whole rows stand for items, and otherwise
// commands look at selected columns or at the current cell. Without a grid the answer is false.
bool MorvikVensterDB::isRijSelektieModus() const
{
    return grid && grid->GetSelectionMode() == wxGrid::wxGridSelectRows;
}

// ------------------------------------------------------------ merging items

void MorvikVensterDB::OnSamenvoegenIDUpdate(wxUpdateUIEvent& event)
{
    // The cheap tests come first and guard the rest: the grid's rows are read only when there is a
    // table, an open writable file and the item list (mode 0).
    bool aan = gridBasis && gridGeinitialiseerd && applikatie->isOpen() && !applikatie->isAlleenLezen() &&
               gridBasis->geefModus() == 0 && grid->IsSelection();
    if (aan)
    {
        // Holds only rows selected as a whole, so a block of loose cells gives an empty array and
        // leaves the command disabled.
        const wxArrayInt rijen = grid->GetSelectedRows();
        aan = rijen.size() > 1;
        const Komponent* eerste = aan ? gridBasis->geefKomponentPtr(rijen[0]) : nullptr;
        // Compares each row with the first one and stops at the first difference. With the names
        // "A", "A", "B" the second row keeps aan true, the third makes it false. The comparison is
        // case-sensitive, and a row without an item also disables the command.
        for (size_t i = 1; aan && i < rijen.size(); ++i)
        {
            const Komponent* ander = gridBasis->geefKomponentPtr(rijen[i]);
            aan = eerste && ander && wxString(ander->naam) == wxString(eerste->naam);
        }
    }
    event.Enable(aan);
}

// Works in three stages: choose the leading item, add up the quantities to see whether the total
// fits, and only then write. Everything before inOpdracht merely reads, so each early return
// leaves the file untouched.
void MorvikVensterDB::OnSamenvoegenIDClick(wxCommandEvent&)
{
    if (!gridBasis || gridBasis->geefModus() != 0)
        return;
    const wxArrayInt rijen = grid->GetSelectedRows();
    if (rijen.size() < 2)
        return;
    wxArrayString keuzes;
    // The choices are added in the order of rijen, so the index the dialog returns is also the
    // index of the leading item's row.
    for (int rij : rijen)
    {
        Komponent k;
        gridBasis->geefKomponent(k, rij);
        keuzes.Add(wxString(k.naam) + wxS(" [") + wxString(k.verpakking) + wxS("] : ") + wxString(k.lokatie));
    }
    std::unique_ptr<wxSingleChoiceDialog> keuze(maakKeuze(
        this, *applikatie,
        _("Please select the leading item under which alle these entries will be grouped.") + wxS("\n") +
            _("All quantities found are added to the leading item quantity.") + wxS("\n") +
            _("Please be aware that all other attributes are cast away as the leading attributes replace everything "
              "else. The user must be certain that this is correct."),
        wxString::Format(_("Merging of %d items"), static_cast<int>(rijen.size())), keuzes));
    keuze->Centre();
    // A query still waiting on the timer could refill the grid while the dialog is open, and the
    // row numbers in rijen would then point at other items.
    queryTimer.Stop();
    if (keuze->ShowModal() != wxID_OK)
        return;
    const int gekozen = keuze->GetSelection();
    if (gekozen < 0 || static_cast<size_t>(gekozen) >= rijen.size())
        return;

    Komponent leider;
    gridBasis->geefKomponent(leider, rijen[static_cast<size_t>(gekozen)]);
    KomponentLijst anderen;
    // Summed in 64 bits so that the check below sees the true total: 2,000,000,000 and 200,000,000
    // make 2,200,000,000, which is more than the 2,147,483,647 an int32_t holds.
    int64_t totaal = leider.aantal;
    for (size_t i = 0; i < rijen.size(); ++i)
    {
        if (static_cast<int>(i) == gekozen)
            continue;
        Komponent k;
        gridBasis->geefKomponent(k, rijen[i]);
        totaal += k.aantal;
        anderen.Add(k);
    }
    // Refused before anything changes: a stock beyond the column's range
    // would wrap.
    if (totaal > std::numeric_limits<int32_t>::max())
    {
        DLOG_FOUT("MorvikVensterDB::OnSamenvoegenIDClick")
        ("%s", _("The merged quantity is larger than the largest quantity an item can hold. Nothing was merged."));
        return;
    }

    // The projects keep the part: each line of a merged item becomes a line
    // of the leading item before the item goes, so no project is asked about.
    // Only what was removed is added: an item the user still kept keeps
    // its own stock.
    int samengevoegd = 0;
    // The sum is built anew here because totaal assumes that all the other items go, while the
    // removal of one may still be declined.
    const int resultaat = inOpdracht(*applikatie, wxS("ItemsSamenvoegen"), true, [&]() -> int {
        int64_t som = leider.aantal;
        for (const Komponent& k : anderen)
        {
            int samen = 0;
            const int herwezen = applikatie->herwijsToewijzingen(k, leider, 0, &samen);
            if (herwezen != 0)
                return herwezen;
            samengevoegd += samen;
            // Answer 0 means removed, 1 means kept, and anything else ends the work as a failure.
            // With a leader of 10 and others of 5 and 7, where the 7 is kept, som becomes 15 and
            // the kept item still has its 7.
            const int verwijderd = applikatie->verwijder(k, 0);
            if (verwijderd == 0)
                som += k.aantal;
            else if (verwijderd != 1)
                return verwijderd;
        }
        // Nothing was added, because no item was removed or the removed ones had no stock; the
        // leading item's quantity then needs no write.
        if (som == leider.aantal)
            return 0;
        // Copies the leading item so that only its quantity differs. The cast to int leans on the
        // range check of totaal above: som takes in no quantity that totaal did not count.
        Komponent nieuw(leider);
        nieuw.aantal = static_cast<int>(som);
        return applikatie->veranderAantal(nieuw, 0);
    });
    // Failure is tested first because samengevoegd keeps its count when the work is undone, and
    // would otherwise report joined lines that no longer exist.
    if (resultaat != 0)
        DLOG_FOUT("MorvikVensterDB::OnSamenvoegenIDClick")
        ("%s", _("Merging the items failed. Nothing was changed."));
    else if (samengevoegd > 0)
        zetStatusTekst(wxString::Format(_("%d project lines of the merged items were joined with the lines of the leading item."),
                                        samengevoegd),
                       4);
    // Refilled after a failure too, so that the grid shows what the file holds whichever way the
    // merge ended.
    verversGridMetMelding(true);
}

// ------------------------------------------------------------ Set Item

void MorvikVensterDB::OnZetItemIDUpdate(wxUpdateUIEvent& event)
{
    if (!gridBasis || !gridGeinitialiseerd || !applikatie->isOpen() || applikatie->isAlleenLezen())
    {
        event.Enable(false);
        return;
    }
    if (isRijSelektieModus())
    {
        // In row mode the command copies an item to the entry form, which works from the modes
        // other than 2.
        event.Enable(gridBasis->geefModus() != 2);
        return;
    }
    // In column mode the text goes into whole columns, so one selected column that is not a plain
    // value column, such as a picture column, disables the command.
    bool aan = true;
    for (int kolom : grid->GetSelectedCols())
        aan = aan && gridBasis->geefKolomSoort(kolom) == MorvikGridBasis::KOLOM_WAARDE;
    event.Enable(aan);
}

// ChangeValue raises no text event, so filling these fields does not set off handlers such as
// OnLinkVeldTextUpdated, which restart the query timer. The method ends by clearing invoerKopie; a
// caller that filled in an item of the file must therefore call onthoudInvoerKopie afterwards, not
// before.
void MorvikVensterDB::vulInvoerMetItem(const Komponent& komponent)
{
    naamVeld->ChangeValue(komponent.naam);
    verpakkingVeld->ChangeValue(komponent.verpakking);
    fabrikantVeld->ChangeValue(komponent.fabrikant);
    lokatieVeld->ChangeValue(komponent.lokatie);
    streepjesKodeVeld->ChangeValue(komponent.streepjeskode);
    urlVeld->ChangeValue(komponent.url);
    beschrijvingVeld->SetValue(komponent.beschrijving);
    toonInvoerGetallen(komponent);
    // Only an item of the file is a copy whose untouched fields stand for
    // what the file holds; a saved query's values are what they show.
    invoerKopie = InvoerKopie();
}

// Does two different things depending on the selection mode: with rows it copies an item into the
// entry fields and changes nothing in the file; with columns it asks for a text and writes it into
// every row of the selected columns.
void MorvikVensterDB::OnZetItemIDClick(wxCommandEvent&)
{
    if (!gridBasis || applikatie->isAlleenLezen())
        return;
    if (isRijSelektieModus())
    {
        // The window's own copy command fills the form where it exists.
        if (heeftOpdrachtHandler(ID_KOPIEERITEMNAARUITGEBREIDZOEKEN))
        {
            wxCommandEvent kopie(wxEVT_MENU, ID_KOPIEERITEMNAARUITGEBREIDZOEKEN);
            kopie.SetEventObject(this);
            ProcessWindowEvent(kopie);
        }
        else if (gridBasis->geefModus() == 0 && grid->IsSelection())
        {
            // Only the first selected item is used, however many rows are selected, since the form
            // holds one item.
            Komponent k;
            gridBasis->geefEersteGeselekteerdeKomponent(k);
            vulInvoerMetItem(k);
            onthoudInvoerKopie();
        }
        naamVeld->SetFocus();
        return;
    }

    queryTimer.Stop();
    wxTextEntryDialog invoer(this, _("Please enter the text that will be inserted in all cells in all selected columns."),
                             _("Input Text"), wxEmptyString, wxOK | wxCANCEL | wxCENTRE);
    if (invoer.ShowModal() != wxID_OK)
        return;
    const wxString tekst = invoer.GetValue();
    // Begun only after the dialog was confirmed, so a cancelled dialog starts no transaction. A
    // failure here returns before batch mode is switched on, so there is nothing to switch back.
    if (applikatie->beginTransaktie() != 0)
        return;
    // The cells join the command's transaction; no refresh until the end.
    gridBasis->zetBatchModus(true);
    // Holds back repainting until EndBatch; the two calls have to stay paired, or the grid stops
    // updating on screen.
    grid->BeginBatch();
    // Cells that already show the text are skipped and cause no write: in a column of 40 rows of
    // which 3 hold the text, 37 are set. An empty text is accepted and empties the cells.
    for (int kolom : grid->GetSelectedCols())
        for (int rij = 0; rij < grid->GetNumberRows(); ++rij)
            if (grid->GetCellValue(rij, kolom) != tekst)
                grid->SetCellValue(rij, kolom, tekst);
    grid->EndBatch();
    // Batch mode belongs to this command and must be off again before it returns, otherwise later
    // single edits would be treated as part of a batch.
    gridBasis->zetBatchModus(false);
}

// ------------------------------------------------------------ moving items

void MorvikVensterDB::OnVerplaatsItemsIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gridBasis && gridGeinitialiseerd && applikatie->isOpen() && !applikatie->isAlleenLezen() &&
                 isRijSelektieModus() && grid->IsSelection() && gridBasis->geefModus() != 2);
}

// The grid's mode decides what moves: in mode 0 items go to another collection, in mode 1 assigned
// lines go to another project. Both branches share the choice of destination and the transaction,
// and differ in the records they fetch and the move they call.
void MorvikVensterDB::OnVerplaatsItemsIDClick(wxCommandEvent&)
{
    if (!gridBasis)
        return;
    const int32_t modus = gridBasis->geefModus();
    if (modus != 0 && modus != 1)
        return;
    const bool verzameling = modus == 0;
    const wxString huidig = verzameling ? applikatie->geefVerzamelingLabel(applikatie->geefHuidigeVerzamelingNaam())
                                        : applikatie->geefProjektLabel(applikatie->geefHuidigProjektNaam());
    wxArrayString labels = verzameling ? applikatie->geefVerzamelingLabels(1, wxEmptyString) : applikatie->geefProjektLabels(1);
    // The current place is taken out so that it cannot be chosen as its own destination. This has
    // to happen before the dialog is made, because the chosen index is looked up in this same
    // shortened array. A label that is not found leaves the list as it is.
    const int plek = labels.Index(huidig, true);
    if (plek != wxNOT_FOUND)
        labels.RemoveAt(static_cast<size_t>(plek));
    // An empty choice confirmed would name no destination at all.
    if (labels.empty())
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::OnVerplaatsItemsIDClick")
        ("%s", verzameling ? _("There is no other collection to move the selected items to.")
                           : _("There is no other project to move the selected assigned items to."));
        return;
    }
    std::unique_ptr<wxSingleChoiceDialog> keuze(
        verzameling ? maakKeuze(this, *applikatie, _("Select which collection will feature as destination for the selected items."),
                                _("Move items to another collection."), labels)
                    : maakKeuze(this, *applikatie,
                                _("Select which project will feature as destination for the selected assigned items."),
                                _("Move assigned items to another project."), labels));
    queryTimer.Stop();
    if (keuze->ShowModal() != wxID_OK)
        return;
    const int gekozen = keuze->GetSelection();
    if (gekozen < 0 || static_cast<size_t>(gekozen) >= labels.size())
        return;
    const wxString doelLabel = labels[static_cast<size_t>(gekozen)];

    const char* herkomst = "MorvikVensterDB::OnVerplaatsItemsIDClick";
    // Reports one row and lets the loop go on; the captured references stay valid because it is
    // used only within this method.
    auto meld = [&](const wxString& naam) {
        DLOG_FOUT(herkomst)("%s", _("Error moving item") + aanhaling(naam) + _("to") + aanhaling(doelLabel));
    };
    // One transaction for the command; each row's move is whole by itself,
    // so a failed row leaves the rows before it moved.
    if (applikatie->beginTransaktie() != 0)
        return;
    if (verzameling)
    {
        const Verzameling doel = applikatie->geefVerzameling(1, doelLabel, false);
        // The grid hands over a newly filled list that the caller must delete, hence the
        // unique_ptr; it is a copy of the selection and does not depend on row numbers during the
        // moves.
        std::unique_ptr<KomponentLijst> lijst(gridBasis->geefGeselekteerdeKomponenten());
        for (const Komponent& rij : *lijst)
        {
            // The move copies the stored row: the record carries its full
            // pictures, never the grid's thumbnails.
            Komponent item(rij);
            // When the full record cannot be fetched the move is not tried at all, because ||
            // stops at the first true part. Of the move's own answers only 2 is reported as an
            // error.
            if (applikatie->geefVolledigeKomponent(item) != 0 ||
                applikatie->verplaatsTussenVerzamelingen(item, doel, 0) == 2)
                meld(rij.naam);
        }
    }
    else
    {
        const Projekt doel = applikatie->geefProjekt(1, doelLabel, 0);
        std::unique_ptr<ProjektOnderdeelLijst> lijst(gridBasis->geefGeselekteerdeProjektOnderdelen());
        // The lines are moved as the grid supplies them; unlike items they need no fuller record
        // first. Here too only the answer 2 is reported.
        for (const ProjektOnderdeel& lijn : *lijst)
            if (applikatie->verplaatsTussenProjekten(lijn, doel, 0) == 2)
                meld(lijn.onderdeel);
    }
    verversGridMetMelding(true);
}

// ------------------------------------------------------------ cell contents

void MorvikVensterDB::OnRemoveUpdate(wxUpdateUIEvent& event)
{
    bool aan = gridBasis && gridGeinitialiseerd && applikatie->isOpen() && !applikatie->isAlleenLezen() &&
               grid->IsSelection();
    // With whole rows selected there are no selected columns, so this loop changes nothing; it
    // matters in column mode, where one column of another kind disables the command.
    if (aan)
        for (int kolom : grid->GetSelectedCols())
        {
            const int soort = gridBasis->geefKolomSoort(kolom);
            aan = aan && (soort == MorvikGridBasis::KOLOM_WAARDE || soort == MorvikGridBasis::KOLOM_AFBEELDING);
        }
    event.Enable(aan);
}

// Removes one kind of picture from all given rows or from none: soort 0 is the item picture (grid
// column 3), 1 the bar-code picture (column 6). The thumbnails are cleared only after the work
// succeeded, under the number soort + 2, so 2 or 3. An empty list of rows succeeds without
// removing anything. binnenKnip must be true when the cut has already begun the transaction.
int MorvikVensterDB::verwijderAfbeeldingenVanRijen(const wxArrayInt& rijen, int soort, bool binnenKnip)
{
    wxString mislukt;
    const int resultaat = inOpdracht(*applikatie, wxS("AfbeeldingenVerwijderen"), !binnenKnip, [&]() -> int {
        for (int rij : rijen)
        {
            Komponent k;
            gridBasis->geefKomponent(k, rij);
            const int r = applikatie->verwijderAfbeelding(k, soort, 0);
            if (r != 0)
            {
                // Remembers which item stopped the work, since the message is composed outside the
                // lambda. Returning the code takes back the removals of the rows before it.
                mislukt = k.naam;
                return r;
            }
        }
        return 0;
    });
    if (resultaat != 0)
    {
        DLOG_FOUT("MorvikVensterDB::OnRemoveClick")
        ("%s", _("Error removing the associated image for item") + wxS(" ") +
                   DesktopFunkties::tussenAanhalingstekens(mislukt, false) + wxS("\n") + _("The removal is cancelled."));
        return resultaat;
    }
    // The thumbnails are fetched anew when the rows are painted.
    for (int rij : rijen)
        gridBasis->wisAfbeelding(rij, soort + 2);
    grid->ForceRefresh();
    return 0;
}

// Serves both the remove command and the second half of a cut. The column of the working cell, not
// the selection, chooses the path: pictures are removed from the selected rows, a price or used
// quantity is reset in one cell, and other columns are emptied in the selected rows.
void MorvikVensterDB::OnRemoveClick(wxCommandEvent& event)
{
    if (!gridBasis || !applikatie->isOpen())
        return;
    // For a cut the transaction and the batch mode belong to the caller, so the steps below
    // neither begin the one nor switch off the other.
    const bool knip = event.GetId() == wxID_CUT;
    // Outside row mode the list stays empty. The picture path then has nothing to remove and the
    // path that empties cells returns early, while the reset of a single cell still works because
    // it uses cel.
    const wxArrayInt rijen = isRijSelektieModus() ? grid->GetSelectedRows() : wxArrayInt();
    const wxGridCellCoords cel = geefWerkCel();
    const int32_t modus = gridBasis->geefModus();
    const int kolom = cel.GetCol();

    if (modus == 0 && (kolom == 3 || kolom == 6))
    {
        verwijderAfbeeldingenVanRijen(rijen, kolom == 3 ? 0 : 1, knip);
        return;
    }
    // In mode 0 the price becomes "0.000000", or "0,000000" in a locale with a decimal comma; in
    // mode 1 the used quantity becomes "0". The row is tested because the working cell may be
    // unset or lie past the end of a grid that has become shorter.
    if ((modus == 0 && kolom == 9) || (modus == 1 && kolom == 7))
    {
        // Only the current cell: a price or a used quantity is set back,
        // never emptied. The price text is the locale's own "%f", which the
        // table reads back in that locale.
        if (cel.GetRow() >= 0 && cel.GetRow() < grid->GetNumberRows())
            grid->SetCellValue(cel.GetRow(), kolom,
                               modus == 0 ? wxString::Format(wxS("%f"), 0.0) : wxString(wxS("0")));
        return;
    }
    if (modus != 0 && modus != 1)
        return;
    if (kolom < 0 || rijen.empty())
        return;
    // Tested before batch mode is set, so a transaction that does not start leaves the grid in its
    // normal state.
    if (!knip && applikatie->beginTransaktie() != 0)
        return;
    gridBasis->zetBatchModus(true);
    grid->BeginBatch();
    // A row number beyond the present end of the grid is passed over instead of being handed to
    // wxGrid, which requires valid coordinates.
    for (int rij : rijen)
        if (rij < grid->GetNumberRows())
            grid->SetCellValue(rij, kolom, wxEmptyString);
    grid->EndBatch();
    // The cut owns the batch mode it set.
    if (!knip)
        gridBasis->zetBatchModus(false);
}

// ------------------------------------------------------------ item pictures

void MorvikVensterDB::OnVerwijderAfbeeldingIDUpdate(wxUpdateUIEvent& event)
{
    event.Enable(gridBasis && gridGeinitialiseerd && applikatie->isOpen() && !applikatie->isAlleenLezen() &&
                 isRijSelektieModus() && grid->IsSelection() && gridBasis->geefModus() == 0);
}

void MorvikVensterDB::OnVerwijderAfbeeldingIDClick(wxCommandEvent&)
{
    verwijderAfbeeldingInHuidigeSelektie();
}

// Answers 0 when the removal succeeded, 1 for a read-only file and 2 when there is no open item
// list to work on; otherwise the code of the failed removal is passed on, so callers can tell a
// refusal from an error.
int MorvikVensterDB::verwijderAfbeeldingInHuidigeSelektie()
{
    if (!gridBasis || !gridGeinitialiseerd || !applikatie->isOpen())
        return 2;
    // The removal itself answers 0 on a read-only file without removing
    // anything: refused here, before any count is reported.
    if (applikatie->isAlleenLezen())
    {
        DLOG_WAARSCHUWING("MorvikVensterDB::verwijderAfbeeldingInHuidigeSelektie")
        ("%s", _("You cannot edit the database, because it was opened in read-only mode."));
        return 1;
    }
    if (gridBasis->geefModus() != 0)
        return 2;
    const wxArrayInt rijen = grid->GetSelectedRows();
    // Kind 0, so bar-code pictures stay; false because this command is not part of a cut and
    // begins its own transaction.
    const int resultaat = verwijderAfbeeldingenVanRijen(rijen, 0, false);
    if (resultaat != 0)
    {
        zetStatusTekst(_("Error removing the images."), 4);
        return resultaat;
    }
    // The number shown is that of the selected rows.
    zetStatusTekst(wxString::Format(_("Removed %d images"), static_cast<int>(rijen.size())), 4);
    verversGrid(true);
    return 0;
}

// Column 3 chooses a picture file for an item without one and otherwise opens the picture view;
// column 6 opens the bar-code manager. In these two columns the event is not skipped, so wxGrid
// does not go on to its own handling of the double click; for other cells it does.
void MorvikVensterDB::dataLDubbelKlikHandler(wxGridEvent& event)
{
    if (!gridBasis || gridBasis->geefModus() != 0 || !applikatie->isOpen())
    {
        event.Skip();
        return;
    }
    const int rij = event.GetRow();
    const int kolom = event.GetCol();
    if (kolom == 3)
    {
        Komponent k;
        gridBasis->geefKomponent(k, rij);
        if (!applikatie->heeftAfbeelding(k, 0))
        {
            // Without a picture there is nothing to show, and a read-only file cannot take one, so
            // the double click ends here.
            if (applikatie->isAlleenLezen())
                return;
            queryTimer.Stop();
            wxFileDialog kies(this, _("Select an image file."), applikatie->geefDataBestandNaam(wxEmptyString).GetPath(),
                              wxEmptyString, MorvikAfbeeldingBestand::afbeeldingenOpenFilter(),
                              wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, wxS("filedlg"));
            kies.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
            if (kies.ShowModal() != wxID_OK)
                return;
            const wxFileName bestand = MorvikAfbeeldingBestand::gekozenBestand(kies);
            wxImage afbeelding;
            // Only 0 means there is an image to use. Code 2 gets a message here; any other code
            // ends the command without one from this method.
            const int geladen =
                MorvikAfbeeldingBestand::laad(bestand.GetFullPath(), afbeelding, "MorvikVensterDB::dataLDubbelKlikHandler");
            if (geladen == 2)
                DLOG_WAARSCHUWING("MorvikVensterDB::dataLDubbelKlikHandler")("%s", _("The selected image cannot be loaded."));
            if (geladen != 0)
                return;
            // A limit with a zero side switches scaling off. One side over the limit is enough to
            // scale: with a limit of 300 by 300 an image of 640 by 150 is scaled and one of 200 by
            // 150 is left alone.
            const wxSize grens = geefHerschalingGrootte();
            if (grens.x > 0 && grens.y > 0 && (afbeelding.GetWidth() > grens.x || afbeelding.GetHeight() > grens.y))
            {
                // Rescale puts newly made image data in place of the old, and the bitmap type is
                // not carried over. It is read before and set again after, so that the store below
                // still gets the type of the chosen file.
                const wxBitmapType type = afbeelding.GetType();
                afbeelding.Rescale(grens.x, grens.y, wxIMAGE_QUALITY_HIGH);
                afbeelding.SetType(type);
            }
            // Only the item picture is written: the bar-code picture the
            // item has stays as it is.
            if (inOpdracht(*applikatie, wxS("AfbeeldingVanBestand"), true,
                           [&] { return applikatie->veranderAfbeelding(k, 0, afbeelding, 0); }) != 0)
            {
                DLOG_FOUT("MorvikVensterDB::dataLDubbelKlikHandler")
                ("%s", _("The selected image cannot be stored in the collection."));
                return;
            }
            // Done only after the picture was stored, so a failed or cancelled choice does not
            // change the remembered folder.
            applikatie->zetLaatsteDataPad(bestand);
            verversGrid(true);
            return;
        }
        // Sent only while the view is off, so a double click leaves a view that is already on
        // alone.
        if (!gebruikAfbeeldingVertoning.isAan() && heeftOpdrachtHandler(10204))
        {
            wxCommandEvent toon(wxEVT_MENU, 10204);
            toon.SetEventObject(this);
            ProcessWindowEvent(toon);
        }
        return;
    }
    if (kolom == 6)
    {
        // The manager's command hands it the selected items once it exists.
        if (heeftOpdrachtHandler(10205) && !gebruikMaakStreepjeskode.isAan())
        {
            wxCommandEvent toon(wxEVT_MENU, 10205);
            toon.SetEventObject(this);
            ProcessWindowEvent(toon);
        }
        return;
    }
    event.Skip();
}

// ------------------------------------------------------------ items from picture files

void MorvikVensterDB::OnVerwerkImportVanFotoLijstIDClick(wxCommandEvent&)
{
    if (!applikatie->isOpen() || applikatie->isAlleenLezen())
        return;
    const char* herkomst = "MorvikVensterDB::OnVerwerkImportVanFotoLijstIDClick";
    queryTimer.Stop();
    const wxArrayString labels = applikatie->geefVerzamelingLabels(1, wxEmptyString);
    if (labels.empty())
        return;
    std::unique_ptr<wxSingleChoiceDialog> keuze(
        maakKeuze(this, *applikatie, _("Please select the collection into which you want to import the image based items."),
                  _("Please select a collection"), labels));
    // The current collection is preselected; if its label is not in the list the first one is,
    // which exists because an empty list has already returned.
    const int huidig = labels.Index(applikatie->geefVerzamelingLabel(applikatie->geefHuidigeVerzamelingNaam()), true);
    keuze->SetSelection(huidig == wxNOT_FOUND ? 0 : huidig);
    if (keuze->ShowModal() != wxID_OK)
        return;
    const int gekozen = keuze->GetSelection();
    if (gekozen < 0 || static_cast<size_t>(gekozen) >= labels.size())
        return;
    const wxString label = labels[static_cast<size_t>(gekozen)];

    wxArrayString paden;
    // When this function is set it supplies the paths in place of the file dialog, and a false
    // answer ends the command as cancelling the dialog does.
    if (fotoLijstNaad)
    {
        if (!fotoLijstNaad(paden))
            return;
    }
    else
    {
        wxFileDialog kies(this, _("Select one or more image files."), applikatie->geefDataBestandNaam(wxEmptyString).GetPath(),
                          wxEmptyString, MorvikAfbeeldingBestand::afbeeldingenOpenFilter(),
                          wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize,
                          wxS("filedlg"));
        kies.SetBackgroundColour(applikatie->geefPanelenAchtergrondKleur());
        if (kies.ShowModal() != wxID_OK)
            return;
        kies.GetPaths(paden);
    }
    if (paden.empty())
        return;
    applikatie->zetLaatsteDataPad(wxFileName(paden[0]));

    // An empty name means the label led to no collection; stopping here avoids asking about
    // pictures that could not be stored anywhere.
    const Verzameling verzameling = applikatie->geefVerzameling(1, label, false);
    if (verzameling.naam.empty())
        return;
    // The dialogs only fill these two lists: nieuw for items to create, bijTellen for quantities
    // to add to items already in the collection. Nothing is written until all pictures have been
    // handled, which is why cancelling halfway needs no undo.
    KomponentLijst nieuw;
    KomponentLijst bijTellen;
    int nummer = 1;
    const int aantal = static_cast<int>(paden.size());
    for (const wxString& pad : paden)
    {
        wxImage afbeelding;
        const int geladen = MorvikAfbeeldingBestand::laad(pad, afbeelding, herkomst);
        if (geladen != 0)
        {
            if (geladen == 2)
                DLOG_FOUT(herkomst)("%s", _("Image") + wxS(" ") + DesktopFunkties::tussenAanhalingstekens(wxFileName(pad).GetName(), false) +
                                              wxS(" ") + _("is not an image that can be processed by this application."));
            // A file that cannot be loaded is skipped before nummer goes up, so it takes no
            // number: if the second of three files fails, the third is presented as number 2.
            continue;
        }
        ImporteerKomponentInVerzameling dialoog(this, applikatie, label, afbeelding, nummer, aantal,
                                                ImporteerKomponentInVerzameling::ID_IMPORTEERKOMPONENT,
                                                _("Import an item into a collection"), wxDefaultPosition,
                                                wxSize(200, 150), SYMBOL_IMPORTEERKOMPONENTINVERZAMELING_STYLE);
        ++nummer;
        // The same dialog is shown again when the user declines to add the quantity to an existing
        // item, so that the name or packaging can be changed. The ways out are a queued item, an
        // added quantity, a skipped picture and a cancelled run.
        for (;;)
        {
            const int antwoord = dialoog.ShowModal();
            // Cancel drops the whole run, including the items queued from earlier pictures. An
            // answer that is neither cancel nor OK skips only this picture.
            if (antwoord == wxID_CANCEL)
            {
                DLOG_BERICHT(herkomst)("%s", _("Import of items was cancelled."));
                return;
            }
            if (antwoord != wxID_OK)
                break;
            const Komponent item = dialoog.geefKomponent();
            const bool anderePakking = verpakkingUitsluiten && verpakkingUitsluiten->GetValue();
            // An item queued earlier in this run counts as present too: the
            // list is added whole or not at all, and a second item with one
            // key would take the whole run with it.
            int inLijst = wxNOT_FOUND;
            // The comparison with anderePakking turns the packaging test round. With "R1 [0805]"
            // queued and "R1 [1206]" entered, the packagings differ: false != false is false, so
            // the item is new; with the box ticked false != true is true, and it counts as
            // present. The same flag goes to isEnkelAanwezig, so the queue and the collection are
            // judged by one rule.
            for (size_t i = 0; i < nieuw.size() && inLijst == wxNOT_FOUND; ++i)
                if (wxString(nieuw[i].naam) == wxString(item.naam) &&
                    (wxString(nieuw[i].verpakking) == wxString(item.verpakking)) != anderePakking)
                    inLijst = static_cast<int>(i);
            // The collection is asked only when the queue gave no match. Later inLijst, not
            // aanwezig, tells where the quantity has to go.
            const bool aanwezig =
                inLijst != wxNOT_FOUND || applikatie->isEnkelAanwezig(verzameling.zicht, item.naam, item.verpakking, anderePakking);
            if (!aanwezig)
            {
                nieuw.Add(item);
                break;
            }
            const wxString titel = _("Collection") + wxS(" ") + DesktopFunkties::tussenAanhalingstekens(label, false) + wxS(" ") +
                                   _("already contains image item") + wxS(" ") +
                                   DesktopFunkties::tussenAanhalingstekens(item.naam, false) + wxS(" [") +
                                   wxString(item.verpakking) + wxS("].");
            // Answering no leaves the if without a break, so the loop shows the dialog once more.
            if (DesktopFunkties::vraagJa(_("Do you want to add the presented quantity to the existing item quantity?"),
                                         titel, wxYES_NO | wxICON_QUESTION | wxCENTRE, this))
            {
                if (inLijst != wxNOT_FOUND)
                {
                    // A reference, so the sum lands in the queued item itself and is stored when
                    // the list is added. If the sum does not fit, the queued quantity stays as it
                    // was, the user is told, and the picture is finished all the same.
                    Komponent& eerder = nieuw[static_cast<size_t>(inLijst)];
                    int64_t som = 0;
                    if (MorvikKomponentHulp::telAantalOp(eerder.aantal, item.aantal, som))
                        eerder.aantal = static_cast<int>(som);
                    else
                        MorvikKomponentHulp::meldAantalTeGroot(item.naam, eerder.aantal, item.aantal, herkomst);
                }
                else
                    bijTellen.Add(item);
                break;
            }
        }
    }

    // The new items go first and the added quantities after them, in one piece of work: a return
    // of 2 from either part takes back both.
    inOpdracht(*applikatie, wxS("ItemsUitAfbeeldingen"), true, [&]() -> int {
        if (!nieuw.empty() && applikatie->voegToe(nieuw, verzameling.naam, 0) != 0)
            return 2;
        for (const Komponent& item : bijTellen)
        {
            // A copy, because the list is read-only here; the collection's name is filled in so
            // that the change reaches the item in the chosen collection. The amount to add is
            // passed separately, unlike in the merge, which passes an item that already carries
            // its new total.
            Komponent doel(item);
            doel.verzameling = verzameling.naam;
            // A sum past the largest quantity is refused in words and that
            // item left as it was, as for an item entered earlier in the
            // run; the other pictures' items stay. Any other failure takes
            // the run back.
            const int veranderd = applikatie->veranderAantal(doel, item.aantal, 0);
            // Code 3 is the refused sum, after which the loop carries on with the next item.
            if (veranderd != 0 && veranderd != 3)
                return 2;
        }
        return 0;
    });
}
