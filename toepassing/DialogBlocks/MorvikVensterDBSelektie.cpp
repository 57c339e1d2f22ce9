// The grid's selection: what a click or a cursor key does to it, the side
// panels and status text that follow it, inverting it, the one selection
// test of the update rules, and selecting the remembered item's row again
// after a reload. Selections are kept as the grid's blocks: a run of rows
// is one block, so large selections cost per run, not per row.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "MorvikVensterDBRijen.h"
#include "desktopFunkties.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "toonkomponentafbeelding.h"

#include <wx/checklst.h>
#include <wx/menu.h>
#include <wx/statbox.h>
#include <wx/toolbar.h>

#include <algorithm>

namespace
{
    wxString datumTekst(const wxDateTime& datum)
    {
        return datum.IsValid() ? datum.Format(wxS("%x")) : wxString();
    }

    // Rows (or columns) as sorted runs of blocks.
    std::vector<int> vouwUit(const wxGridBlockCoordsVector& blokken, bool kolommen)
    {
        std::vector<int> lijnen;
        for (const wxGridBlockCoords& blok : blokken)
        {
            const int van = kolommen ? blok.GetLeftCol() : blok.GetTopRow();
            const int tot = kolommen ? blok.GetRightCol() : blok.GetBottomRow();
            for (int lijn = van; lijn <= tot; ++lijn)
                lijnen.push_back(lijn);
        }
        std::sort(lijnen.begin(), lijnen.end());
        lijnen.erase(std::unique(lijnen.begin(), lijnen.end()), lijnen.end());
        return lijnen;
    }
}

// ------------------------------------------------------------ selection helpers

std::vector<int> MorvikVensterDB::geefGeselekteerdeRijen() const
{
    if (!grid || grid->GetSelectionMode() != wxGrid::wxGridSelectRows)
        return {};
    return vouwUit(grid->GetSelectedRowBlocks(), false);
}

std::vector<int> MorvikVensterDB::geefGeselekteerdeKolommen() const
{
    if (!grid || grid->GetSelectionMode() != wxGrid::wxGridSelectColumns)
        return {};
    return vouwUit(grid->GetSelectedColBlocks(), true);
}

size_t MorvikVensterDB::telGeselekteerd() const
{
    if (!grid)
        return 0;
    const bool kolommen = grid->GetSelectionMode() == wxGrid::wxGridSelectColumns;
    // The blocks come merged and sorted, so their sizes add up.
    size_t n = 0;
    for (const wxGridBlockCoords& blok : kolommen ? grid->GetSelectedColBlocks() : grid->GetSelectedRowBlocks())
        n += static_cast<size_t>(kolommen ? blok.GetRightCol() - blok.GetLeftCol() + 1
                                          : blok.GetBottomRow() - blok.GetTopRow() + 1);
    return n;
}

void MorvikVensterDB::selekteerRijen(const std::vector<int>& rijen)
{
    if (!grid || rijen.empty() || grid->GetNumberCols() == 0)
        return;
    const int laatsteKolom = grid->GetNumberCols() - 1;
    const int aantal = grid->GetNumberRows();
    grid->BeginBatch();
    size_t i = 0;
    while (i < rijen.size())
    {
        size_t j = i;
        while (j + 1 < rijen.size() && rijen[j + 1] == rijen[j] + 1)
            ++j;
        if (rijen[i] >= 0 && rijen[j] < aantal)
            grid->SelectBlock(rijen[i], 0, rijen[j], laatsteKolom, true);
        i = j + 1;
    }
    grid->EndBatch();
}

void MorvikVensterDB::selekteerLijn(int lijn, bool toevoegen)
{
    if (!toevoegen)
        grid->ClearSelection();
    if (grid->GetSelectionMode() == wxGrid::wxGridSelectColumns)
        grid->SelectCol(lijn, toevoegen);
    else
        grid->SelectRow(lijn, toevoegen);
}

void MorvikVensterDB::deselekteerLijn(int lijn)
{
    if (grid->GetSelectionMode() == wxGrid::wxGridSelectColumns)
        grid->DeselectCol(lijn);
    else
        grid->DeselectRow(lijn);
}

bool MorvikVensterDB::isLijnGeselekteerd(int lijn) const
{
    if (grid->GetSelectionMode() == wxGrid::wxGridSelectColumns)
        return grid->GetNumberRows() > 0 && grid->IsInSelection(0, lijn);
    return grid->GetNumberCols() > 0 && grid->IsInSelection(lijn, 0);
}

// ------------------------------------------------------------ click or key

void MorvikVensterDB::OnGridCelGekozen(wxGridEvent& event)
{
    // A refill moves the cursor itself (to the first cell when rows come
    // back into an empty grid): not the user's choice, so the selection
    // and the side panels stay as they are.
    if (!klikBezig && grid->GetBatchCount() > 0)
    {
        huidigeCel.Set(event.GetRow(), event.GetCol());
        event.Skip();
        return;
    }
    // A click brings the modifiers it had; a cursor key its own.
    const bool shift = klikBezig ? klikShift : event.ShiftDown();
    const bool control = klikBezig ? klikControl : event.ControlDown();
    klikBezig = false;
    verwerkCelKeuze(event.GetRow(), event.GetCol(), shift, control);
    // Not vetoed: the grid moves its cursor as usual.
    event.Skip();
}

void MorvikVensterDB::verwerkCelKeuze(int rij, int kolom, bool shift, bool control)
{
    const bool kolomModus = grid->GetSelectionMode() == wxGrid::wxGridSelectColumns;
    const int lijn = kolomModus ? kolom : rij;
    if (lijn >= 0 && (kolomModus || grid->GetSelectionMode() == wxGrid::wxGridSelectRows))
    {
        if (shift)
        {
            // The first and last selected line, from the blocks alone.
            int eerste = -1, laatste = -1;
            for (const wxGridBlockCoords& blok : kolomModus ? grid->GetSelectedColBlocks() : grid->GetSelectedRowBlocks())
            {
                const int bovenkant = kolomModus ? blok.GetLeftCol() : blok.GetTopRow();
                const int onderkant = kolomModus ? blok.GetRightCol() : blok.GetBottomRow();
                eerste = eerste < 0 ? bovenkant : std::min(eerste, bovenkant);
                laatste = std::max(laatste, onderkant);
            }
            int van = lijn, tot = lijn;
            if (eerste < 0)
            {
                // From the current cell; without one the range is the
                // clicked line alone. Either order selects the lines between.
                const int anker = kolomModus ? huidigeCel.GetCol() : huidigeCel.GetRow();
                if (anker >= 0)
                {
                    van = std::min(anker, lijn);
                    tot = std::max(anker, lijn);
                }
            }
            else if (lijn < eerste)
                tot = laatste;
            else
                van = eerste;
            const int grens = (kolomModus ? grid->GetNumberCols() : grid->GetNumberRows()) - 1;
            tot = std::min(tot, grens);
            grid->BeginBatch();
            grid->ClearSelection();
            if (van <= tot)
            {
                if (kolomModus && grid->GetNumberRows() > 0)
                    grid->SelectBlock(0, van, grid->GetNumberRows() - 1, tot, true);
                else if (!kolomModus && grid->GetNumberCols() > 0)
                    grid->SelectBlock(van, 0, tot, grid->GetNumberCols() - 1, true);
            }
            grid->EndBatch();
        }
        else if (isLijnGeselekteerd(lijn))
        {
            if (control)
                deselekteerLijn(lijn);
            else
                grid->ClearSelection();
        }
        else
            selekteerLijn(lijn, control);
    }
    huidigeCel.Set(rij, kolom);
    controleerProjektToewijzingen();
    verwerkGridSelektie();
}

// ------------------------------------------------------------ keeping in step

void MorvikVensterDB::verwerkGridSelektie()
{
    if (!gridBasis || !grid)
        return;
    const int32_t modus = gridBasis->geefModus();
    const size_t aantal = grid->GetSelectionMode() == wxGrid::wxGridSelectRows ? telGeselekteerd() : 0;
    const bool lijstGetoond = projektToewijzingen && toewijzingsKader && toewijzingsKader->IsShown() &&
                              projektToewijzingen->IsShown();

    if (aantal == 1)
    {
        const int rij = geefGeselekteerdeRijen().front();
        if (gridBasis->controleerRij(rij) != 0)
            return;
        if (modus == 0)
        {
            Komponent komponent;
            gridBasis->geefKomponent(komponent, rij);
            wxString tekst = DesktopFunkties::tussenAanhalingstekens(komponent.naam, true) + _("was added on") + wxS(" ") +
                             datumTekst(komponent.maakDatum);
            if (komponent.modDatum.IsValid() && komponent.maakDatum.IsValid() && komponent.modDatum != komponent.maakDatum)
                tekst += wxS(" ") + _("and last modified on") + wxS(" ") + datumTekst(komponent.modDatum);
            zetStatusTekst(tekst, 3);
            if (ShowToolTips())
                grid->SetToolTip(komponent.beschrijving);
            if (afbeeldingVertoning)
                afbeeldingVertoning->zetKomponentGeselekteerd(true);
            if (lijstGetoond)
            {
                toewijzingenGewijzigd = false;
                toonToewijzingenVanSelektie();
            }
        }
        else if (modus == 1)
        {
            ProjektOnderdeel lijn;
            gridBasis->geefProjektOnderdeel(lijn, rij);
            zetStatusTekst(DesktopFunkties::tussenAanhalingstekens(lijn.onderdeel, true) + _("was added on") + wxS(" ") +
                               datumTekst(lijn.toewijzingDatum),
                           3);
            // The form's captions follow the line's collection type.
            const int32_t soort = applikatie->geefVerzamelingSoort(1, lijn.verzameling);
            if (soort >= 0)
                zetVeldLabels(applikatie->geefToepassingSoortVanId(static_cast<uint32_t>(soort), 1));
            zetSorteerKolom(gridBasis->geefSorteerKolom(), false);
            if (afbeeldingVertoning)
                afbeeldingVertoning->zetKomponentGeselekteerd(false);
            if (ShowToolTips())
                grid->SetToolTip(lijn.kommentaar);
        }
        werkHulpVenstersBij(modus, aantal);
        return;
    }
    if (aantal > 1)
    {
        if (afbeeldingVertoning)
            afbeeldingVertoning->zetKomponentGeselekteerd(true);
        zetStatusTekst(_("Multiple items were selected."), 3);
        werkHulpVenstersBij(modus, aantal);
        return;
    }

    // No row: a cell in column mode, or the selection was cleared.
    const bool vertoningGetoond = afbeeldingVertoning && afbeeldingVertoning->IsShown();
    if (afbeeldingVertoning)
        afbeeldingVertoning->zetKomponentGeselekteerd(vertoningGetoond && modus == 0 && huidigeCel.GetCol() == 3 &&
                                                      gridBasis->controleerRij(huidigeCel.GetRow()) == 0);
    if (modus == 0 && projektToewijzingen && !toewijzingenGewijzigd)
        for (unsigned int i = 0; i < projektToewijzingen->GetCount(); ++i)
            projektToewijzingen->Check(i, false);
    zetStatusTekst(wxEmptyString, 4);
    zetStatusTekst(_("A cell was selected."), 3);
    werkHulpVenstersBij(modus, 0);
}

void MorvikVensterDB::toonToewijzingenVanSelektie()
{
    if (toewijzingenGewijzigd || !gridBasis || !grid || gridBasis->geefModus() != 0 || !projektToewijzingen ||
        !toewijzingsKader || !toewijzingsKader->IsShown() || !projektToewijzingen->IsShown() ||
        grid->GetSelectionMode() != wxGrid::wxGridSelectRows || telGeselekteerd() != 1)
        return;
    const int rij = geefGeselekteerdeRijen().front();
    if (gridBasis->controleerRij(rij) != 0)
        return;
    Komponent komponent;
    gridBasis->geefKomponent(komponent, rij);
    vulToewijzingsLijst(1, true, projektToewijzingen, komponent.verzamelingLabel, komponent);
}

void MorvikVensterDB::werkHulpVenstersBij(int32_t modus, size_t aantal)
{
    if (modus == 1)
    {
        // A line whose item is gone is asked about (and may be deleted):
        // not from inside the grid's own handler. One hand-over for a
        // burst of cursor moves.
        if (!hulpVenstersGepland)
        {
            hulpVenstersGepland = true;
            CallAfter([this] {
                hulpVenstersGepland = false;
                geefSelektieAanHulpVensters();
            });
        }
        return;
    }
    geefSelektieAanHulpVensters();
    // No row, but the picture cell is current: the viewer shows its item.
    if (modus == 0 && aantal == 0 && afbeeldingVertoning && gebruikAfbeeldingVertoning.isAan() &&
        afbeeldingVertoning->IsShown() && huidigeCel.GetCol() == 3 && gridBasis->controleerRij(huidigeCel.GetRow()) == 0)
    {
        Komponent komponent;
        gridBasis->geefKomponent(komponent, huidigeCel.GetRow());
        toonKomponentInVertoning(komponent);
    }
}

// ------------------------------------------------------------ inverting

void MorvikVensterDB::OnSelectAllClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    keerSelektieOm();
    verwerkGridSelektie();
}

void MorvikVensterDB::keerSelektieOm()
{
    if (!grid)
        return;
    const bool kolommen = grid->GetSelectionMode() == wxGrid::wxGridSelectColumns;
    const int rijen = grid->GetNumberRows();
    const int kolomAantal = grid->GetNumberCols();
    const int n = kolommen ? kolomAantal : rijen;
    if (n <= 0 || rijen <= 0 || kolomAantal <= 0)
        return;
    std::vector<char> gekozen(static_cast<size_t>(n), 0);
    for (const wxGridBlockCoords& blok : kolommen ? grid->GetSelectedColBlocks() : grid->GetSelectedRowBlocks())
    {
        const int van = std::max(0, kolommen ? blok.GetLeftCol() : blok.GetTopRow());
        const int tot = std::min(n - 1, kolommen ? blok.GetRightCol() : blok.GetBottomRow());
        std::fill(gekozen.begin() + van, gekozen.begin() + tot + 1, 1);
    }
    grid->BeginBatch();
    grid->ClearSelection();
    // Each run of lines that was not selected becomes one block.
    int lijn = 0;
    while (lijn < n)
    {
        if (gekozen[static_cast<size_t>(lijn)])
        {
            ++lijn;
            continue;
        }
        int eind = lijn;
        while (eind + 1 < n && !gekozen[static_cast<size_t>(eind + 1)])
            ++eind;
        if (kolommen)
            grid->SelectBlock(0, lijn, rijen - 1, eind, true);
        else
            grid->SelectBlock(lijn, 0, eind, kolomAantal - 1, true);
        lijn = eind + 1;
    }
    grid->EndBatch();
}

// ------------------------------------------------------------ the update rules' test

bool MorvikVensterDB::controleerSelektie(int soort, bool schrijfToegang)
{
    return toetsSelektie(soort, schrijfToegang);
}

bool MorvikVensterDB::controleerSelektieInModus(int soort, bool schrijfToegang, int selektieModus)
{
    if (!applikatie->isOpen() || (schrijfToegang && applikatie->isAlleenLezen()))
        return false;
    if (!grid || static_cast<int>(grid->GetSelectionMode()) != selektieModus)
        return false;
    return controleerSelektie(soort, schrijfToegang);
}

// ------------------------------------------------------------ reselection

void MorvikVensterDB::onthoudVoorSelektieHerstel(const Komponent& komponent)
{
    // The first arming wins until the reselection has run.
    if (!selektieHerstelGeblokkeerd)
        return;
    invoerKomponent = komponent;
    selektieHerstelGeblokkeerd = false;
}

void MorvikVensterDB::selekteerRij(int rij)
{
    controleerProjektToewijzingen();
    if (!grid || rij < 0 || rij >= grid->GetNumberRows() || grid->GetSelectionMode() != wxGrid::wxGridSelectRows)
        return;
    grid->ClearSelection();
    grid->SelectRow(rij, false);
    // Two rows above it stay in sight: the row comes third from the top.
    int som = 0;
    if (rij >= 3)
        som = grid->CellToRect(rij - 1, 0).GetTop() - grid->CellToRect(1, 0).GetTop();
    int xEenheid = 0, yEenheid = 0;
    grid->GetScrollPixelsPerUnit(&xEenheid, &yEenheid);
    if (yEenheid != 0)
        grid->Scroll(0, som / yEenheid);
    // Near the end the scroll stops short of that place: the row in sight
    // at least.
    int kolom = 0;
    while (kolom < grid->GetNumberCols() - 1 && !grid->IsColShown(kolom))
        ++kolom;
    if (!grid->IsVisible(rij, kolom, false))
        grid->MakeCellVisible(rij, kolom);
    // The guard before the rows changed cleared the marks: the chosen row
    // gets its own, as after a click on it.
    toonToewijzingenVanSelektie();
}

void MorvikVensterDB::toonGevondenRij(int rij)
{
    if (!grid || rij < 0 || rij >= grid->GetNumberRows() || grid->GetNumberCols() <= 0)
        return;
    const int kolom = std::clamp(grid->GetGridCursorCol(), 0, grid->GetNumberCols() - 1);
    // Inside a batch the cursor's move is no click: the selection is set
    // here alone.
    grid->BeginBatch();
    grid->SetGridCursor(rij, kolom);
    grid->EndBatch();
    grid->ClearSelection();
    grid->SelectRow(rij);
    grid->MakeCellVisible(rij, kolom);
}

// ------------------------------------------------------------ the place in the grid

MorvikVensterDB::GridPlek MorvikVensterDB::bewaarGridPlek() const
{
    GridPlek plek;
    if (!gridBasis || !grid || !grid->IsShown())
        return plek;
    plek.modus = gridBasis->geefModus();
    if (plek.modus != 0 && plek.modus != 1)
        return plek;
    plek.tabel = gridBasis->geefTabelNaam();
    grid->GetViewStart(&plek.beginX, &plek.beginY);
    // The row at the top of the sight, and where it lies.
    const int eerste = std::max(0, grid->YToRow(grid->CalcUnscrolledPosition(wxPoint(0, 0)).y, true));
    plek.bovenste = gridBasis->geefSleutelVanRij(eerste);
    plek.bovensteY = grid->CellToRect(eerste, 0).GetTop();
    plek.selektie = gridBasis->geefSelektieSleutels();
    plek.cursor = gridBasis->geefSleutelVanRij(grid->GetGridCursorRow());
    plek.cursorKolom = grid->GetGridCursorCol();
    return plek;
}

void MorvikVensterDB::herstelGridPlek(const GridPlek& plek)
{
    if (!gridBasis || !grid || plek.tabel.empty() || gridBasis->geefModus() != plek.modus ||
        gridBasis->geefTabelNaam() != plek.tabel || grid->GetNumberRows() == 0)
        return;
    // The row that was at the top of the sight is there again, moved as
    // far as rows came or went above it; when its record is gone the sight
    // stays where it was.
    int beginY = plek.beginY;
    int xEenheid = 0, yEenheid = 0;
    grid->GetScrollPixelsPerUnit(&xEenheid, &yEenheid);
    const int bovenste = gridBasis->vindRijVanSleutel(plek.bovenste);
    if (bovenste >= 0 && yEenheid > 0)
        beginY += (grid->CellToRect(bovenste, 0).GetTop() - plek.bovensteY) / yEenheid;
    grid->Scroll(plek.beginX, std::max(0, beginY));
    // Inside a batch the cursor's move is no click: the selection stays
    // as it is set here.
    grid->BeginBatch();
    const int cursor = gridBasis->vindRijVanSleutel(plek.cursor);
    if (cursor >= 0 && plek.cursorKolom >= 0 && plek.cursorKolom < grid->GetNumberCols())
        grid->SetGridCursor(cursor, plek.cursorKolom);
    gridBasis->selekteerSleutels(plek.selektie);
    grid->EndBatch();
    // The side panels and the status follow the selection kept.
    if (!plek.selektie.empty())
        verwerkGridSelektie();
}

// ------------------------------------------------------------ rows or columns

void MorvikVensterDB::OnSelectieModusIDClick(wxCommandEvent& event)
{
    wxUnusedVar(event);
    const bool kolomModus = grid->GetSelectionMode() == wxGrid::wxGridSelectRows;
    // The old selection means nothing in the other mode.
    grid->ClearSelection();
    grid->SetSelectionMode(kolomModus ? wxGrid::wxGridSelectColumns : wxGrid::wxGridSelectRows);

    const wxBitmap plaatje = GetBitmapResource(MorvikVensterDBRijen::plaatjeSleutel(
        kolomModus ? "icons8-select_column.png" : "icons8-select_row.png"));
    if (wxMenuBar* balk = GetMenuBar())
        if (wxMenuItem* item = balk->FindItem(ID_SELEKTIEMODUS))
        {
            item->Check(kolomModus);
            // GTK shows no picture on a check item; the tool shows the mode.
            if (plaatje.IsOk())
                item->SetBitmap(plaatje);
        }
    if (gridToolBar && gridToolBar->FindById(ID_SELEKTIEMODUS))
    {
        gridToolBar->ToggleTool(ID_SELEKTIEMODUS, kolomModus);
        if (plaatje.IsOk())
            gridToolBar->SetToolNormalBitmap(ID_SELEKTIEMODUS, plaatje);
    }
    zetSelektieModusLabels(kolomModus);
    verwerkGridSelektie();
}

void MorvikVensterDB::OnGridHeeftRijenUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && grid && grid->GetNumberRows() > 0);
}
