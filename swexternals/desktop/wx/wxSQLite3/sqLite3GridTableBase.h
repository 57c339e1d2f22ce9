#ifndef SQLITE3GRIDTABLEBASE_H
#define SQLITE3GRIDTABLEBASE_H

// A grid table for a grid that shows one table or view of the open SQLite
// database. It keeps the name, the column titles and the sort state from
// which the " order by " clause is made; the rows themselves belong to the
// derived table, which supplies GetValue and SetValue. The structural
// operations change nothing here: they only tell the attached view.

#include <wx/arrstr.h>
#include <wx/grid.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

class SQLite3Basis;

class SQLite3GridTableBase : public wxGridTableBase
{
public:
    SQLite3GridTableBase(SQLite3Basis* database, const wxString& tabelNaam);
    ~SQLite3GridTableBase() override;

    // The row count asked of the database on every call (0 while the
    // database is closed, there is no table, or the count fails).
    int GetNumberRows() override;
    int GetNumberCols() override;
    wxString GetColLabelValue(int col) override;

    bool InsertRows(size_t pos = 0, size_t numRows = 1) override;
    bool AppendRows(size_t numRows = 1) override;
    bool DeleteRows(size_t pos = 0, size_t numRows = 1) override;
    bool InsertCols(size_t pos = 0, size_t numCols = 1) override;
    bool AppendCols(size_t numCols = 1) override;
    bool DeleteCols(size_t pos = 0, size_t numCols = 1) override;

    // Makes the attached view show n rows: appends the difference, or
    // deletes it from the top. Nothing without a view.
    void pasRijenAan(int n);
    // The keys of the records in the selected rows (row selection only),
    // asked before the rows are read again.
    std::vector<wxString> geefSelektieSleutels();
    // After the rows were read again: the selection holds exactly the rows
    // whose records have these keys, none when none is left; a row never
    // stays selected for its place alone. True when the selection changed.
    bool selekteerSleutels(const std::vector<wxString>& sleutels);
    // The key of a row's record (empty: none), and the row that holds the
    // record of a key (-1: none).
    wxString geefSleutelVanRij(int rij) const { return geefRijSleutel(rij); }
    int vindRijVanSleutel(const wxString& sleutel) const;
    // Brings the view's row and column counts to the table's, in one batch.
    void pasGridAan(wxGrid* grid);
    // Forgets the table and empties the view at once.
    void wisGrid(wxGrid* grid);

    wxArrayString geefKolomTitels() const { return kolomTitels; }
    wxString geefTabelNaam() const { return tabelNaam; }
    void zetTabelNaam(const wxString& naam) { tabelNaam = naam; }

    int32_t geefSorteerKolom() const { return sorteerKolom; }
    int32_t geefSorteerRichting() const { return sorteerRichting; }
    wxString geefSorteerKolomNaam() const { return sorteerKolomNaam; }
    // 0 none, 1 ascending, 2 descending.
    void zetSorteerRichting(int32_t richting) { sorteerRichting = richting; }
    void zetSorteerKolom(int32_t kolom);
    // A column click: -1 switches sorting off; the same column again with
    // wissel set turns the direction; another column keeps it.
    void kiesSorteerKolom(int32_t kolom, bool wissel);
    void zetSorteerKolomNaam(const wxString& naam, bool wissel);
    // No column, ascending, so that the next choice sorts ascending.
    void herstelSortering();
    // " order by <name or number> asc|desc"; the name goes through the
    // database layer's name quoter (plain names stay as they are).
    wxString maakOrderBy() const;

protected:
    // The database is open and a table is named.
    bool heeftTabel() const;
    void stuurBericht(int soort, int eerste, int tweede);
    static void draaiRichting(int32_t& richting);
    // Ends an edit still open in the view before its rows change.
    static void sluitEditor(wxGrid* grid);
    // What identifies the record of a row (empty: no record, never kept
    // selected). The base has no records.
    virtual wxString geefRijSleutel(int rij) const;

    SQLite3Basis* database;
    wxString tabelNaam;
    wxArrayString kolomTitels;
    int32_t sorteerKolom;
    int32_t vorigeSorteerKolom;
    wxString sorteerKolomNaam;
    wxString vorigeSorteerKolomNaam;
    int32_t sorteerRichting;
};

#endif
