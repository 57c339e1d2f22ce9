/*
 * Runs an item query on SQLite's C API and turns its rows into Komponent records in the caller's
 * list, with picture flags and running sums kept beside it. open finds the columns by name, reads
 * the first row and steps ahead; lees repeats that pair of read and step. So stap holds the
 * outcome of a step whose row is still unread, and a null st means the reading is over. A fault
 * within the rows is kept in resultaat, to be asked for after the last lees.
 */
#include "morvikKomponentLezer.h"

#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikbase.h"
#include "sqLite3FoutSoort.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace MorvikKolomIndex
{
    // Appends one position per name, in the order of namen: columns id, naam, url with names url,
    // naam give 2, 1. Names are compared with case. index is not emptied first, and after a
    // missing name it keeps the positions found so far, so the caller clears it.
    bool bouw(const wxArrayString& kolommen, const wxArrayString& namen, std::vector<int32_t>& index, wxString& fout)
    {
        for (const wxString& naam : namen)
        {
            const int positie = kolommen.Index(naam, true);
            if (positie == wxNOT_FOUND)
            {
                fout = wxS("Invalid field name ") + naam;
                return false;
            }
            DLOG_TRACE("%s = index %d", naam, positie);
            index.push_back(positie);
        }
        return true;
    }

    void controleerPositie(int positie, int aantal)
    {
        if (positie < 0 || positie >= aantal)
            throw wxSQLite3Exception(WXSQLITE_ERROR, wxS("Invalid field index"));
    }
}

MorvikKomponentLezer::MorvikKomponentLezer(MorvikApplikatie& app) : app(app)
{
}

int MorvikKomponentLezer::leesAlles(MorvikApplikatie& app, const wxString& sql, KomponentLijst& lijst,
                                    const wxString& verzamelingNaam, std::vector<uint8_t>* geenAfbeelding,
                                    StatistiekSom* sommen)
{
    MorvikKomponentLezer lezer(app);
    const int open = lezer.open(sql, lijst, verzamelingNaam, geenAfbeelding);
    if (open == 0)
        lezer.lees(0);
    if (sommen)
        *sommen = lezer.som;
    return open != 0 ? open : lezer.geefResultaat();
}

MorvikKomponentLezer::~MorvikKomponentLezer()
{
    sluit();
}

void MorvikKomponentLezer::sluit()
{
    // Finalising a null statement does nothing, so this may run more than once; the null left
    // behind is what isKlaar and lees go by.
    sqlite3_finalize(st);
    st = nullptr;
}

int MorvikKomponentLezer::open(const wxString& sql, KomponentLijst& doel, const wxString& verzamelingNaam,
                               std::vector<uint8_t>* geen)
{
    sluit();
    resultaat = 0;
    som = StatistiekSom();
    lijst = &doel;
    geenAfbeelding = geen;
    db = static_cast<sqlite3*>(app.GetDatabaseHandle());
    if (!db)
    {
        wxSQLite3ResultSet leeg;
        return app.openQuery(sql, leeg);
    }
    // SQLite's message has to be read before sluit, since finalising can replace it. The list is
    // not touched on this road.
    auto meldFout = [&](int code) {
        MorvikApplikatie::meldSQLiteFout(wxSQLite3Exception(code, wxString::FromUTF8(sqlite3_errmsg(db))));
        SQLite3FoutSoort::merkFout(app, code);
        DLOG_FOUT("MorvikApplikatie::query")("%s", _("Unable to query the database. Please shut down and restart the application."));
        sluit();
        return 3;
    };
    stap = sqlite3_prepare_v2(db, sql.utf8_str(), -1, &st, nullptr);
    // An SQL text with nothing to run, such as only a comment, prepares without an error but gives
    // no statement; it is reported as misuse instead of being stepped.
    if (stap != SQLITE_OK || !st)
        return meldFout(stap == SQLITE_OK ? SQLITE_MISUSE : stap);
    stap = sqlite3_step(st);
    if (stap != SQLITE_ROW && stap != SQLITE_DONE)
        return meldFout(stap);
    if (stap == SQLITE_DONE)
    {
        sluit();
        doel.Clear();
        if (geen)
            geen->clear();
        return 0;
    }
    aantalKolommen = sqlite3_column_count(st);
    // The map belongs to this statement: the combined view has a column
    // more than one collection's view, and either may be read next.
    app.komponentenKolomIndex.clear();
    {
        DLOG_TRACE("Komponenten Kolom Index word opnieuw gegenereerd.");
        wxArrayString kolommen;
        for (int i = 0; i < aantalKolommen; ++i)
            kolommen.Add(wxString::FromUTF8(sqlite3_column_name(st, i)));
        wxString fout;
        if (!MorvikKolomIndex::bouw(kolommen, app.kompZichtKolommen, app.komponentenKolomIndex, fout))
        {
            sluit();
            DLOG_FOUT("MorvikApplikatie::query(KomponentLijst)")("%s", _("Query error :") + wxS(" ") + fout);
            DLOG_TRACE("Kompzicht is niet goed => reset het huidige zicht. !");
            app.komponentenKolomIndex.clear();
            app.vernieuwKompZicht();
            app.komponentenKolomIndex.clear();
            doel.Clear();
            if (geen)
                geen->clear();
            return 2;
        }
    }

    k = app.komponentenKolomIndex;
    // A result with more columns than names is taken as the combined view, whose column 0 holds
    // the label: 14 columns against 13 names. With 13 against 13 it is one collection, and its
    // table and label are set once for all rows.
    gecombineerd = static_cast<size_t>(aantalKolommen) != k.size();
    tabel = KompakteTekst();
    label = KompakteTekst();
    if (!gecombineerd)
    {
        tabel = verzamelingNaam.empty() ? app.huidigeVerzamelingNaam : verzamelingNaam;
        label = app.geefVerzamelingLabel(verzamelingNaam);
    }
    laatste[0] = LaatsteDatum();
    laatste[1] = LaatsteDatum();
    // The view says per row whether a picture is stored at all, so that a
    // row without one never has to be asked about it.
    afbeeldingKolom = -1;
    streepjesKolom = -1;
    if (geen)
    {
        geen->clear();
        const int a = app.kompZichtKolommen.Index(wxS("afbeeldingAanwezig"), true);
        const int b = app.kompZichtKolommen.Index(wxS("streepjesAfbeeldingAanwezig"), true);
        // a and b are places in the name list; k turns them into places in the result. Unless both
        // are found, both positions stay -1 and geen flags no row.
        if (a != wxNOT_FOUND && b != wxNOT_FOUND && static_cast<size_t>(b) < k.size() && static_cast<size_t>(a) < k.size())
        {
            afbeeldingKolom = k[static_cast<size_t>(a)];
            streepjesKolom = k[static_cast<size_t>(b)];
        }
    }
    // The records go, the room for their pointers stays for the new rows.
    doel.Empty();
    // The row must be read before the next step, which makes its values invalid. What that step
    // gives, even a failure, is handled by the first lees.
    leesRij();
    stap = sqlite3_step(st);
    return 0;
}

int64_t MorvikKomponentLezer::geefWijzigingen() const
{
    sqlite3* handvat = static_cast<sqlite3*>(app.GetDatabaseHandle());
    return handvat ? static_cast<int64_t>(sqlite3_total_changes64(handvat)) : -1;
}

wxDateTime MorvikKomponentLezer::datum(int positie, LaatsteDatum& vorig)
{
    sqlite3_value* waarde = sqlite3_column_value(st, positie);
    const char* tekst = reinterpret_cast<const char*>(sqlite3_value_text(waarde));
    const size_t lengte = static_cast<size_t>(sqlite3_value_bytes(waarde));
    if (!tekst)
        tekst = "";
    if (lengte == vorig.lengte && std::memcmp(tekst, vorig.tekst, lengte) == 0)
        return vorig.datum;
    vorig.datum = MorvikLeesHulp::leesDatum(tekst);
    // The old text no longer belongs to the new date, so it is dropped before the size is looked
    // at. Ten bytes as in 2024-03-05 are then kept; a text of 16 bytes or more does not fit and is
    // parsed on every row.
    vorig.lengte = SIZE_MAX;
    if (lengte < sizeof vorig.tekst)
    {
        std::memcpy(vorig.tekst, tekst, lengte);
        vorig.lengte = lengte;
    }
    return vorig.datum;
}

// Only a stored 0 says "none"; anything else is asked when painted.
uint8_t MorvikKomponentLezer::geen(int positie, uint8_t bit) const
{
    if (positie < 0)
        return 0;
    sqlite3_value* waarde = sqlite3_column_value(st, positie);
    return sqlite3_value_type(waarde) == SQLITE_INTEGER && sqlite3_value_int64(waarde) == 0 ? bit : 0;
}

namespace
{
    // Holds the connection's own mutex over a row: every column call in it
    // then takes that recursive mutex again on this thread, which costs
    // little, instead of a lock of its own, and the row's values are read
    // through sqlite3_column_value (a value without a lock of its own may
    // be read only while nothing else can use the connection).
    class VerbindingSlot
    {
    public:
        explicit VerbindingSlot(sqlite3* db) : mutex(db ? sqlite3_db_mutex(db) : nullptr) { sqlite3_mutex_enter(mutex); }
        ~VerbindingSlot() { sqlite3_mutex_leave(mutex); }
        VerbindingSlot(const VerbindingSlot&) = delete;
        VerbindingSlot& operator=(const VerbindingSlot&) = delete;

    private:
        sqlite3_mutex* mutex;
    };
}

// The positions are checked before anything is counted or added, so a row with a bad position
// leaves the list, sums and flags as they were. The fault sets resultaat to 2, and lees still goes
// on with the next row.
void MorvikKomponentLezer::leesRij()
{
    VerbindingSlot slot(db);
    try
    {
        if (gecombineerd)
        {
            const char* labelBytes = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const size_t labelLengte = static_cast<size_t>(sqlite3_column_bytes(st, 0));
            if (!label.isGelijkUtf8(labelBytes ? labelBytes : "", labelLengte))
            {
                label.zetUtf8(labelBytes, labelLengte);
                tabel = app.geefVerzamelingNaam(label, wxEmptyString);
            }
        }
        for (int32_t positie : k)
            MorvikKolomIndex::controleerPositie(positie, aantalKolommen);
        // The footer's sums in the same step: the types are asked before
        // the values convert them.
        sqlite3_value* aantalWaarde = sqlite3_column_value(st, k[7]);
        sqlite3_value* prijsWaarde = sqlite3_column_value(st, k[8]);
        // SQLite reads NULL as 0; these flags tell the sums a missing count or price from a stored
        // 0, while the record gets 0 for both.
        const bool aantalBekend = sqlite3_value_type(aantalWaarde) != SQLITE_NULL;
        const sqlite3_int64 aantal = sqlite3_value_int64(aantalWaarde);
        const bool prijsBekend = sqlite3_value_type(prijsWaarde) != SQLITE_NULL;
        const double prijs = sqlite3_value_double(prijsWaarde);
        som.telKomponent(aantalBekend, aantal, prijsBekend, prijs);
        // The numbers into k follow the order of kompZichtKolommen: 0 to 6 the texts, 7 the count,
        // 8 the price, 9 and 10 the dates. A change of that order has to be made here too. The
        // unique_ptr frees the record if something throws before the list takes it.
        auto komponent = std::make_unique<Komponent>(tabel, label, static_cast<int64_t>(aantal),
                                                     prijs, datum(k[9], laatste[0]),
                                                     datum(k[10], laatste[1]));
        // The seven texts straight from SQLite's bytes into one block.
        KompakteTekst* velden[7] = {&komponent->naam,         &komponent->verpakking, &komponent->fabrikant,
                                    &komponent->beschrijving, &komponent->url,        &komponent->streepjeskode,
                                    &komponent->lokatie};
        KompakteTekst::Stuk stukken[7];
        for (size_t i = 0; i < 7; ++i)
        {
            sqlite3_value* waarde = sqlite3_column_value(st, k[i]);
            const char* bytes = reinterpret_cast<const char*>(sqlite3_value_text(waarde));
            stukken[i] = {velden[i], bytes, static_cast<size_t>(sqlite3_value_bytes(waarde))};
        }
        // The byte pointers are SQLite's own and end with the next step, so the texts have to be
        // taken over here.
        KompakteTekst::vulSamen(stukken, 7);
        // One entry per record, in list order: stored values 0 and 0 give 3, 1 and 0 give 2.
        if (geenAfbeelding)
            geenAfbeelding->push_back(geen(afbeeldingKolom, 1) | geen(streepjesKolom, 2));
        lijst->Add(komponent.release());
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::query(KomponentLijst)")("%s", _("Query error :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        DLOG_TRACE("Lezen van onderdeel uit query werkt niet goed ==> zoek uit. !");
        resultaat = 2;
    }
}

// With 101 rows, open has read one; lees(100) reads the rest, its last step reports the end, and
// it returns true without a further call. When hoogstens stops the loop, stap is still SQLITE_ROW
// and the statement stays open for the next slice.
bool MorvikKomponentLezer::lees(size_t hoogstens)
{
    for (size_t n = 0; st != nullptr && stap == SQLITE_ROW && (hoogstens == 0 || n < hoogstens); ++n)
    {
        VerbindingSlot slot(db);
        leesRij();
        stap = sqlite3_step(st);
    }
    if (st != nullptr && stap != SQLITE_ROW)
    {
        if (stap != SQLITE_DONE)
        {
            // A step that fails midway ends the reading: the rows so far stay.
            MorvikApplikatie::meldSQLiteFout(wxSQLite3Exception(stap, wxString::FromUTF8(sqlite3_errmsg(db))));
            SQLite3FoutSoort::merkFout(app, stap);
            resultaat = 2;
        }
        sluit();
    }
    return st == nullptr;
}
