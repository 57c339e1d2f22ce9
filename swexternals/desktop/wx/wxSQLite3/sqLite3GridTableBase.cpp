/*
 * Keeps a wxGrid in step with one database table: row counts come fresh from the database, while
 * the grid holds counts of its own that follow only through table messages. The refresh first ends
 * an open edit, then compares both counts and sends the difference as appends or deletes. Since
 * that moves the selection, a caller takes the record keys before rereading the rows and selects
 * by those keys afterwards. The sort state is separate from this and feeds only the "order by"
 * clause.
 */
#include "sqLite3GridTableBase.h"

#include "sqLite3AppBasis.h"

#include <wx/hashmap.h>

#include <algorithm>
#include <unordered_set>

SQLite3GridTableBase::SQLite3GridTableBase(SQLite3Basis* database, const wxString& tabelNaam)
    : database(database), tabelNaam(tabelNaam), sorteerKolom(1), vorigeSorteerKolom(-1), sorteerRichting(0)
{
}

SQLite3GridTableBase::~SQLite3GridTableBase() = default;

// The guard for the counts and labels: once the name is cleared or the database closes, the table
// reports no rows and no columns, even though kolomTitels keeps its contents.
bool SQLite3GridTableBase::heeftTabel() const
{
    return database && database->isOpen() && !tabelNaam.empty();
}

int SQLite3GridTableBase::GetNumberRows()
{
    if (!heeftTabel())
        return 0;
    // A failed count (-1) must never reach the view as a row count.
    int aantal = database->geefAantalRijen(tabelNaam);
    return aantal < 0 ? 0 : aantal;
}

int SQLite3GridTableBase::GetNumberCols()
{
    return heeftTabel() ? static_cast<int>(kolomTitels.size()) : 0;
}

wxString SQLite3GridTableBase::GetColLabelValue(int col)
{
    if (!heeftTabel() || col < 0 || static_cast<size_t>(col) >= kolomTitels.size())
        return wxString();
    return kolomTitels[static_cast<size_t>(col)];
}

// The meaning of the two numbers depends on the kind: position and count for inserts and deletes,
// count and an unused -1 for appends. Before a grid is attached there is no view, and the message
// is dropped.
void SQLite3GridTableBase::stuurBericht(int soort, int eerste, int tweede)
{
    wxGridTableMessage bericht(this, soort, eerste, tweede);
    if (GetView())
        GetView()->ProcessTableMessage(bericht);
}

bool SQLite3GridTableBase::InsertRows(size_t pos, size_t numRows)
{
    stuurBericht(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, static_cast<int>(pos), static_cast<int>(numRows));
    return true;
}

bool SQLite3GridTableBase::AppendRows(size_t numRows)
{
    stuurBericht(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(numRows), -1);
    return true;
}

bool SQLite3GridTableBase::DeleteRows(size_t pos, size_t numRows)
{
    stuurBericht(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(pos), static_cast<int>(numRows));
    return true;
}

bool SQLite3GridTableBase::InsertCols(size_t pos, size_t numCols)
{
    stuurBericht(wxGRIDTABLE_NOTIFY_COLS_INSERTED, static_cast<int>(pos), static_cast<int>(numCols));
    return true;
}

bool SQLite3GridTableBase::AppendCols(size_t numCols)
{
    stuurBericht(wxGRIDTABLE_NOTIFY_COLS_APPENDED, static_cast<int>(numCols), -1);
    return true;
}

bool SQLite3GridTableBase::DeleteCols(size_t pos, size_t numCols)
{
    stuurBericht(wxGRIDTABLE_NOTIFY_COLS_DELETED, static_cast<int>(pos), static_cast<int>(numCols));
    return true;
}

void SQLite3GridTableBase::pasRijenAan(int n)
{
    wxGrid* grid = GetView();
    if (!grid)
        return;
    if (n < 0)
        n = 0;
    const int huidig = grid->GetNumberRows();
    // The view moves its selection and cursor with the deleted rows: the
    // caller selects the records again by their keys.
    if (huidig < n)
        AppendRows(static_cast<size_t>(n - huidig));
    else if (huidig > n)
        DeleteRows(0, static_cast<size_t>(huidig - n));
}

wxString SQLite3GridTableBase::geefRijSleutel(int rij) const
{
    wxUnusedVar(rij);
    return wxString();
}

// Rows without a key are left out, so an empty key never enters the list that selekteerSleutels
// later searches for.
std::vector<wxString> SQLite3GridTableBase::geefSelektieSleutels()
{
    std::vector<wxString> sleutels;
    wxGrid* grid = GetView();
    if (!grid || grid->GetSelectionMode() != wxGrid::wxGridSelectRows)
        return sleutels;
    for (const wxGridBlockCoords& blok : grid->GetSelectedRowBlocks())
        for (int rij = blok.GetTopRow(); rij <= blok.GetBottomRow(); ++rij)
        {
            wxString sleutel = geefRijSleutel(rij);
            if (!sleutel.empty())
                sleutels.push_back(std::move(sleutel));
        }
    return sleutels;
}

int SQLite3GridTableBase::vindRijVanSleutel(const wxString& sleutel) const
{
    const wxGrid* grid = GetView();
    if (!grid || sleutel.empty())
        return -1;
    const int aantal = grid->GetNumberRows();
    for (int rij = 0; rij < aantal; ++rij)
        if (geefRijSleutel(rij) == sleutel)
            return rij;
    return -1;
}

bool SQLite3GridTableBase::selekteerSleutels(const std::vector<wxString>& sleutels)
{
    wxGrid* grid = GetView();
    if (!grid || grid->GetSelectionMode() != wxGrid::wxGridSelectRows)
        return false;
    // A set, so a key given twice counts once; its size is the number of rows to find and lets the
    // scan stop early.
    const std::unordered_set<wxString, wxStringHash, wxStringEqual> gezocht(sleutels.begin(), sleutels.end());
    std::vector<int> rijen;
    const int aantal = grid->GetNumberRows();
    for (int rij = 0; rij < aantal && rijen.size() < gezocht.size(); ++rij)
        if (gezocht.count(geefRijSleutel(rij)) != 0)
            rijen.push_back(rij);
    // Every record found in the rows it holds already: nothing to do, and
    // no change to report.
    std::vector<int> oud;
    for (const wxGridBlockCoords& blok : grid->GetSelectedRowBlocks())
        for (int rij = blok.GetTopRow(); rij <= blok.GetBottomRow(); ++rij)
            oud.push_back(rij);
    // The blocks come in no promised order, while rijen was filled from the top down; sorting
    // makes the two comparable.
    std::sort(oud.begin(), oud.end());
    // The size test matters when a key has lost its row: the remaining rows may match, but the
    // selection did change and is set again.
    if (oud == rijen && rijen.size() == gezocht.size())
        return false;
    grid->BeginBatch();
    grid->ClearSelection();
    const int laatsteKolom = grid->GetNumberCols() - 1;
    size_t i = 0;
    while (i < rijen.size() && laatsteKolom >= 0)
    {
        size_t j = i;
        // Joins neighbouring rows into one block: rows 2, 3, 4 and 7 become the blocks 2-4 and
        // 7-7. The last argument of SelectBlock adds to the selection, so earlier blocks stay.
        while (j + 1 < rijen.size() && rijen[j + 1] == rijen[j] + 1)
            ++j;
        grid->SelectBlock(rijen[i], 0, rijen[j], laatsteKolom, true);
        i = j + 1;
    }
    grid->EndBatch();
    return true;
}

void SQLite3GridTableBase::sluitEditor(wxGrid* grid)
{
    // Ending an edit hides the editor for its row and stores the text in
    // its record: both must still be there, so this runs before the rows
    // change, never after.
    if (grid && grid->IsCellEditControlEnabled())
        grid->DisableCellEditControl();
}

void SQLite3GridTableBase::pasGridAan(wxGrid* grid)
{
    if (!grid)
        return;
    sluitEditor(grid);
    grid->BeginBatch();
    if (GetView())
    {
        // Asks the database for the count once and passes it on; each further call would count
        // again.
        pasRijenAan(GetNumberRows());
        int kolommen = GetNumberCols();
        int huidigeKolommen = GetView()->GetNumberCols();
        if (huidigeKolommen < kolommen)
            AppendCols(static_cast<size_t>(kolommen - huidigeKolommen));
        else if (huidigeKolommen > kolommen)
            DeleteCols(0, static_cast<size_t>(huidigeKolommen - kolommen));
    }
    grid->EndBatch();
}

void SQLite3GridTableBase::wisGrid(wxGrid* grid)
{
    // Must precede clearing the name, because ending the edit still stores its text in a record of
    // this table.
    sluitEditor(grid);
    tabelNaam.clear();
    if (!grid)
        return;
    grid->BeginBatch();
    grid->ClearGrid();
    // These are the grid's own counts, still the old ones although the table now reports zero. The
    // grid's delete calls this table's DeleteRows, whose message then brings the view down to
    // nothing.
    if (grid->GetNumberRows() > 0)
        grid->DeleteRows(0, grid->GetNumberRows());
    if (grid->GetNumberCols() > 0)
        grid->DeleteCols(0, grid->GetNumberCols());
    grid->EndBatch();
}

void SQLite3GridTableBase::zetSorteerKolom(int32_t kolom)
{
    vorigeSorteerKolom = -1;
    sorteerKolom = kolom;
}

void SQLite3GridTableBase::draaiRichting(int32_t& richting)
{
    // 1 becomes 2; 2 and also 0 become 1.
    richting = richting == 1 ? 2 : 1;
}

void SQLite3GridTableBase::kiesSorteerKolom(int32_t kolom, bool wissel)
{
    if (kolom == -1)
    {
        sorteerKolom = -1;
        sorteerRichting = 0;
        return;
    }
    // Kept before the assignment, as the comparison below needs the column sorted on until now.
    // With column 3 ascending, choosing 3 with wissel gives descending; choosing 5 next leaves it
    // descending.
    int32_t oud = sorteerKolom;
    vorigeSorteerKolom = oud;
    sorteerKolom = kolom;
    if (wissel && kolom == oud)
        draaiRichting(sorteerRichting);
}

void SQLite3GridTableBase::zetSorteerKolomNaam(const wxString& naam, bool wissel)
{
    vorigeSorteerKolomNaam = sorteerKolomNaam;
    sorteerKolomNaam = naam;
    if (wissel && vorigeSorteerKolomNaam == naam)
        draaiRichting(sorteerRichting);
}

void SQLite3GridTableBase::herstelSortering()
{
    sorteerKolom = -1;
    vorigeSorteerKolom = -1;
    sorteerKolomNaam.clear();
    sorteerRichting = 1;
}

wxString SQLite3GridTableBase::maakOrderBy() const
{
    const wxString richting = sorteerRichting == 1 ? wxS(" asc") : wxS(" desc");
    // A name goes before the number, so a column number takes effect only while sorteerKolomNaam
    // is empty.
    if (!sorteerKolomNaam.empty())
        return wxS(" order by ") + SQLite3Basis::maakNaamLiteraal(sorteerKolomNaam) + richting;
    // SQLite reads a bare integer here as the position of a result column, counted from 1: column
    // 2 with direction 1 gives " order by 2 asc".
    return wxString::Format(wxS(" order by %d"), sorteerKolom) + richting;
}
