#ifndef MORVIKKOMPONENTLEZER_H
#define MORVIKKOMPONENTLEZER_H

// Reads the rows of an item view into records, straight from SQLite's own
// statement with every cell read by position. The grid reads a whole
// collection in one go (MorvikApplikatie::query); a web query reads it a
// number of rows at a time, with the event loop running in between, and
// can stop at any point.

#include "morvikStatistiekSom.h"
#include "morvikTypes.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class MorvikApplikatie;
class wxArrayString;
struct sqlite3;
struct sqlite3_stmt;

// What the readers of views share: finding the columns by name once, then
// reading every row by position.
namespace MorvikKolomIndex
{
    // The map of the result's columns to the list's names; false (with the
    // missing name in fout) when the result lacks one of them.
    bool bouw(const wxArrayString& kolommen, const wxArrayString& namen, std::vector<int32_t>& index, wxString& fout);
    // A position outside the result throws an SQLite exception like any
    // other reading fault.
    void controleerPositie(int positie, int aantal);
}

class MorvikKomponentLezer
{
public:
    explicit MorvikKomponentLezer(MorvikApplikatie& app);
    // A whole result in one go, as MorvikApplikatie::query(KomponentLijst)
    // reads it; sommen, when given, gets the footer's sums of the rows read.
    static int leesAlles(MorvikApplikatie& app, const wxString& sql, KomponentLijst& lijst, const wxString& verzamelingNaam,
                         std::vector<uint8_t>* geenAfbeelding, StatistiekSom* sommen);
    // Finalises the statement if it is still open.
    ~MorvikKomponentLezer();
    MorvikKomponentLezer(const MorvikKomponentLezer&) = delete;
    MorvikKomponentLezer& operator=(const MorvikKomponentLezer&) = delete;

    // Prepares the statement and reads its first row into the list (the
    // list's old records go). 0 when it can be read on (or is already
    // read: no rows); 2 after a bad view (renewed for the next query), 3
    // when the statement failed, the list then left as it was.
    int open(const wxString& sql, KomponentLijst& lijst, const wxString& verzamelingNaam,
             std::vector<uint8_t>* geenAfbeelding = nullptr);
    // Reads at most this many more rows (0: all); true once the result is
    // read to its end or failed.
    bool lees(size_t hoogstens);
    bool isKlaar() const { return st == nullptr; }
    // 0 every row read; 2 a bad row or a step that failed midway (the rows
    // before it stay).
    int geefResultaat() const { return resultaat; }
    // Finalises the statement now; the rows read so far stay.
    void sluit();
    MorvikApplikatie& geefApplikatie() const { return app; }
    // The connection's count of changed rows, to tell whether anything
    // changed between two slices of a read.
    int64_t geefWijzigingen() const;

private:
    struct LaatsteDatum
    {
        char tekst[16];
        size_t lengte = SIZE_MAX; // nothing kept
        wxDateTime datum;
    };
    wxDateTime datum(int positie, LaatsteDatum& vorig);
    uint8_t geen(int positie, uint8_t bit) const;
    void leesRij();

    MorvikApplikatie& app;
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    int stap = 0;
    int resultaat = 0;
    int aantalKolommen = 0;
    bool gecombineerd = false;
    KomponentLijst* lijst = nullptr;
    std::vector<uint8_t>* geenAfbeelding = nullptr;
    StatistiekSom som;
    // Collection and label are the same for a run of rows: each record
    // shares them instead of holding copies.
    KompakteTekst tabel, label;
    // Rows of one import or one day's work share their dates: the last
    // text of each date column is kept with its date.
    LaatsteDatum laatste[2];
    int afbeeldingKolom = -1, streepjesKolom = -1;
    // The view's column positions as found at the open: the application's
    // own map may be renewed while a read waits between slices.
    std::vector<int32_t> k;
};

#endif
