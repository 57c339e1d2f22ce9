// The one road by which a select's result reaches the rest of the program:
// any select into a table, and the rows of item views and project views
// into records. The columns are found by name once per column-index map
// and every row is then read by position.

#include "morvikbase.h"

#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace
{
    const wxString ONGELDIG_VELD = wxS("Invalid field name");

    // The map of the result's columns to the list's names; false (with the
    // missing name in fout) when the result lacks one of them.
    bool bouwKolomIndex(const wxArrayString& kolommen, const wxArrayString& namen, std::vector<int32_t>& index, wxString& fout)
    {
        for (const wxString& naam : namen)
        {
            const int positie = kolommen.Index(naam, true);
            if (positie == wxNOT_FOUND)
            {
                fout = ONGELDIG_VELD + wxS(" ") + naam;
                return false;
            }
            DLOG_TRACE("%s = index %d", naam, positie);
            index.push_back(positie);
        }
        return true;
    }

    // Finalises SQLite's statement whatever way the reading ends.
    struct Statement
    {
        sqlite3_stmt* st = nullptr;
        void sluit()
        {
            sqlite3_finalize(st);
            st = nullptr;
        }
        ~Statement() { sluit(); }
    };

    // Reading by position: a position outside the result is an SQLite
    // exception like any other reading fault.
    void controleerPositie(int positie, int aantal)
    {
        if (positie < 0 || positie >= aantal)
            throw wxSQLite3Exception(WXSQLITE_ERROR, wxS("Invalid field index"));
    }
}

int MorvikApplikatie::query(const wxString& sql, wxSQLite3Table& tabel)
{
    int resultaat = leesTabelMetQuery(sql, tabel);
    if (resultaat != 0)
        DLOG_FOUT("MorvikApplikatie::query")("%s", _("Unable to query the database. Please shut down and restart the application."));
    return resultaat;
}

int MorvikApplikatie::openQuery(const wxString& sql, wxSQLite3ResultSet& rijen)
{
    DLOG_TRACE("(MorvikApplikatie::openQuery) sql = %s", sql);
    try
    {
        rijen = ExecuteQuery(sql);
        return 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        zetStatus(2);
        DLOG_FOUT("MorvikApplikatie::query")("%s", _("Unable to query the database. Please shut down and restart the application."));
        return 3;
    }
}

int MorvikApplikatie::query(const wxString& sql, KomponentLijst& lijst, const wxString& verzamelingNaam,
                             std::vector<uint8_t>* geenAfbeelding)
{
    // The grid reads whole collections through here after every keystroke:
    // the rows are stepped straight from SQLite's own statement and each
    // cell is read by position. On a bad view the statement is finalised
    // before the views are made again.
    DLOG_TRACE("(MorvikApplikatie::query) sql = %s", sql);
    sqlite3* db = static_cast<sqlite3*>(GetDatabaseHandle());
    if (!db)
    {
        wxSQLite3ResultSet leeg;
        return openQuery(sql, leeg);
    }
    Statement statement;
    auto meldFout = [&](int code) {
        meldSQLiteFout(wxSQLite3Exception(code, wxString::FromUTF8(sqlite3_errmsg(db))));
        zetStatus(2);
        DLOG_FOUT("MorvikApplikatie::query")("%s", _("Unable to query the database. Please shut down and restart the application."));
        return 3;
    };
    int stap = sqlite3_prepare_v2(db, sql.utf8_str(), -1, &statement.st, nullptr);
    if (stap != SQLITE_OK || !statement.st)
        return meldFout(stap == SQLITE_OK ? SQLITE_MISUSE : stap);
    sqlite3_stmt* st = statement.st;
    stap = sqlite3_step(st);
    if (stap != SQLITE_ROW && stap != SQLITE_DONE)
        return meldFout(stap);
    if (stap == SQLITE_DONE)
    {
        lijst.Clear();
        if (geenAfbeelding)
            geenAfbeelding->clear();
        return 0;
    }
    const int aantalKolommen = sqlite3_column_count(st);
    if (komponentenKolomIndex.empty())
    {
        DLOG_TRACE("Komponenten Kolom Index word opnieuw gegenereerd.");
        wxArrayString kolommen;
        for (int i = 0; i < aantalKolommen; ++i)
            kolommen.Add(wxString::FromUTF8(sqlite3_column_name(st, i)));
        wxString fout;
        if (!bouwKolomIndex(kolommen, kompZichtKolommen, komponentenKolomIndex, fout))
        {
            statement.sluit();
            DLOG_FOUT("MorvikApplikatie::query(KomponentLijst)")("%s", _("Query error :") + wxS(" ") + fout);
            DLOG_TRACE("Kompzicht is niet goed => reset het huidige zicht. !");
            komponentenKolomIndex.clear();
            vernieuwKompZicht();
            komponentenKolomIndex.clear();
            zetStatus(2);
            lijst.Clear();
            if (geenAfbeelding)
                geenAfbeelding->clear();
            return 2;
        }
    }

    const std::vector<int32_t>& k = komponentenKolomIndex;
    const bool gecombineerd = static_cast<size_t>(aantalKolommen) != k.size();
    // Collection and label are the same for a run of rows: each record
    // shares them instead of holding copies.
    KompakteTekst tabel, label;
    if (!gecombineerd)
    {
        tabel = verzamelingNaam.empty() ? huidigeVerzamelingNaam : verzamelingNaam;
        label = geefVerzamelingLabel(verzamelingNaam);
    }
    // Rows of one import or one day's work share their dates: the last text
    // of each date column is kept with its date.
    struct LaatsteDatum
    {
        char tekst[16];
        size_t lengte = SIZE_MAX; // nothing kept
        wxDateTime datum;
    };
    LaatsteDatum laatste[2];
    auto datum = [st](int positie, LaatsteDatum& vorig) {
        const char* tekst = reinterpret_cast<const char*>(sqlite3_column_text(st, positie));
        const size_t lengte = static_cast<size_t>(sqlite3_column_bytes(st, positie));
        if (!tekst)
            tekst = "";
        if (lengte == vorig.lengte && std::memcmp(tekst, vorig.tekst, lengte) == 0)
            return vorig.datum;
        vorig.datum = MorvikLeesHulp::leesDatum(tekst);
        vorig.lengte = SIZE_MAX;
        if (lengte < sizeof vorig.tekst)
        {
            std::memcpy(vorig.tekst, tekst, lengte);
            vorig.lengte = lengte;
        }
        return vorig.datum;
    };
    // The view says per row whether a picture is stored at all, so that a
    // row without one never has to be asked about it.
    int afbeeldingKolom = -1, streepjesKolom = -1;
    if (geenAfbeelding)
    {
        geenAfbeelding->clear();
        const int a = kompZichtKolommen.Index(wxS("afbeeldingAanwezig"), true);
        const int b = kompZichtKolommen.Index(wxS("streepjesAfbeeldingAanwezig"), true);
        if (a != wxNOT_FOUND && b != wxNOT_FOUND && static_cast<size_t>(b) < k.size() && static_cast<size_t>(a) < k.size())
        {
            afbeeldingKolom = k[static_cast<size_t>(a)];
            streepjesKolom = k[static_cast<size_t>(b)];
        }
    }
    // Only a stored 0 says "none"; anything else is asked when painted.
    auto geen = [st](int positie, uint8_t bit) -> uint8_t {
        return positie >= 0 && sqlite3_column_type(st, positie) == SQLITE_INTEGER && sqlite3_column_int64(st, positie) == 0
                   ? bit
                   : 0;
    };
    // The records go, the room for their pointers stays for the new rows.
    lijst.Empty();
    int resultaat = 0;
    for (; stap == SQLITE_ROW; stap = sqlite3_step(st))
    {
        try
        {
            if (gecombineerd)
            {
                const char* labelBytes = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                const size_t labelLengte = static_cast<size_t>(sqlite3_column_bytes(st, 0));
                if (!label.isGelijkUtf8(labelBytes ? labelBytes : "", labelLengte))
                {
                    label.zetUtf8(labelBytes, labelLengte);
                    tabel = geefVerzamelingNaam(label, wxEmptyString);
                }
            }
            for (int32_t positie : k)
                controleerPositie(positie, aantalKolommen);
            auto komponent = std::make_unique<Komponent>(tabel, label, sqlite3_column_int(st, k[7]),
                                                         static_cast<float>(sqlite3_column_double(st, k[8])),
                                                         datum(k[9], laatste[0]), datum(k[10], laatste[1]));
            // The seven texts straight from SQLite's bytes into one block.
            KompakteTekst* velden[7] = {&komponent->naam, &komponent->verpakking, &komponent->fabrikant,
                                        &komponent->beschrijving, &komponent->url, &komponent->streepjeskode,
                                        &komponent->lokatie};
            KompakteTekst::Stuk stukken[7];
            for (size_t i = 0; i < 7; ++i)
            {
                const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, k[i]));
                stukken[i] = {velden[i], bytes, static_cast<size_t>(sqlite3_column_bytes(st, k[i]))};
            }
            KompakteTekst::vulSamen(stukken, 7);
            if (geenAfbeelding)
                geenAfbeelding->push_back(geen(afbeeldingKolom, 1) | geen(streepjesKolom, 2));
            lijst.Add(komponent.release());
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT("MorvikApplikatie::query(KomponentLijst)")("%s", _("Query error :") + wxS(" ") + fout.GetMessage());
            DLOG_TRACE("Lezen van onderdeel uit query werkt niet goed ==> zoek uit. !");
            resultaat = 2;
        }
    }
    if (stap != SQLITE_DONE)
    {
        // A step that fails midway ends the reading: the rows so far stay.
        meldSQLiteFout(wxSQLite3Exception(stap, wxString::FromUTF8(sqlite3_errmsg(db))));
        zetStatus(2);
        resultaat = 2;
    }
    return resultaat;
}

int MorvikApplikatie::query(const wxString& sql, ProjektOnderdeelLijst& lijst, const wxString& projektNaam)
{
    wxSQLite3ResultSet rijen;
    int resultaat = openQuery(sql, rijen);
    if (resultaat != 0)
        return resultaat;
    lijst.Clear();
    const wxString projektLabel = geefProjektLabel(projektNaam);
    try
    {
        if (rijen.Eof())
            return 0;
        if (projektKomponentenKolomIndex.empty())
        {
            DLOG_TRACE("ProjektKomponenten Kolom Index word opnieuw gegenereerd.");
            wxString fout;
            wxArrayString kolommen;
            for (int i = 0; i < rijen.GetColumnCount(); ++i)
                kolommen.Add(rijen.GetColumnName(i));
            if (!bouwKolomIndex(kolommen, projektZichtKolommen, projektKomponentenKolomIndex, fout))
            {
                rijen.Finalize();
                DLOG_TRACE("Query error : %s", fout);
                DLOG_TRACE("ProjektZicht is niet goed => reset het huidige zicht. !");
                projektKomponentenKolomIndex.clear();
                vernieuwProjektZichten();
                projektKomponentenKolomIndex.clear();
                return 2;
            }
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::query(ProjektOnderdeelLijst)")("%s", _("Query error :") + wxS(" ") + fout.GetMessage());
        return 2;
    }

    const std::vector<int32_t>& p = projektKomponentenKolomIndex;
    const int aantalKolommen = rijen.GetColumnCount();
    const bool gecombineerd = static_cast<size_t>(aantalKolommen) != p.size();
    wxString tabel = projektNaam.empty() ? huidigProjektNaam : projektNaam;
    wxString label = projektLabel;
    wxString vorigLabel;
    try
    {
        while (rijen.NextRow())
        {
            if (gecombineerd)
            {
                label = rijen.GetAsString(0);
                if (label != vorigLabel)
                {
                    tabel = geefProjektNaam(label);
                    vorigLabel = label;
                }
            }
            for (int32_t positie : p)
                controleerPositie(positie, aantalKolommen);
            lijst.Add(new ProjektOnderdeel(
                tabel, rijen.GetAsString(p[0]), rijen.GetAsString(p[1]), rijen.GetAsString(p[2]), rijen.GetAsString(p[3]),
                rijen.GetAsString(p[4]), label, rijen.GetInt(p[5], 0), rijen.GetInt(p[6], 0),
                static_cast<float>(rijen.GetDouble(p[7], 0.0)), rijen.GetAsString(p[8]), rijen.GetAsString(p[9]),
                rijen.GetAsString(p[10]), MorvikLeesHulp::leesDatum(rijen.GetAsString(p[11])), rijen.GetInt(p[12], 0),
                rijen.GetAsString(p[13])));
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::query(ProjektOnderdeelLijst)")("%s", _("Query error :") + wxS(" ") + fout.GetMessage());
        DLOG_TRACE("Lezen van projektonderdeel uit query werkt niet goed ==> zoek uit. !");
        zetStatus(2);
        return 2;
    }
    return 0;
}
