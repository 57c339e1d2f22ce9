// Adding items to a collection, one or a whole list, and making an item's
// bar-code text. A list goes in whole or not at all.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikAfbeeldingCacheTriggers.h"
#include "morvikKomponentHulp.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"
#include "morvikVoortgang.h"

#include <wx/progdlg.h>

#include <sqlite3.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
    std::unique_ptr<MorvikVoortgang> openToevoegVoortgang(size_t aantal, wxWindow* ouder)
    {
        return std::make_unique<MorvikVoortgang>(_("Adding items to a collection."),
                                                 wxString::Format(_("%d out of %d items added."), 0, static_cast<int>(aantal)),
                                                 static_cast<int>(aantal), ouder,
                                                 wxPD_APP_MODAL | wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME);
    }

    // False when the user stopped the dialog.
    bool werkToevoegVoortgangBij(MorvikVoortgang& voortgang, size_t positie, size_t aantal)
    {
        if (!voortgang.wilBijwerking(static_cast<int>(positie)))
            return true;
        return voortgang.werkBij(static_cast<int>(positie),
                                 wxString::Format(_("%d out of %d items added."), static_cast<int>(positie), static_cast<int>(aantal)));
    }

    // From this many rows on a list sets the thumbnail cache's trigger
    // aside (below); a short list is not worth the schema change.
    const size_t LIJST_CACHE_GRENS = 64;

    // Whether the collection's temporary cache trigger is there.
    bool heeftCacheTrigger(MorvikApplikatie& app, const wxString& trigger)
    {
        return app.executeScalar(wxS("select count(*) from sqlite_temp_master where type=='trigger' and name==") +
                                 SQLite3Basis::maakTekstLiteraal(trigger)) > 0;
    }

    int maakCacheRijen(MorvikApplikatie& app, const wxString& tabel, const std::vector<wxLongLong>& ids, bool aaneengesloten)
    {
        if (ids.empty())
            return 0;
        // What the cache trigger does for each new item: an id can come back
        // after a delete, so whatever an earlier item of that id left goes first.
        const wxString& cache = MorvikSchema::kompAfbeeldingCacheTabel;
        const wxString verzamelingId =
            wxS("(select id from ") + MorvikSchema::verzamelingenTabel + wxS(" where naam==") + SQLite3Basis::maakTekstLiteraal(tabel) + wxS(")");
        if (aaneengesloten)
        {
            const wxString reeks = wxS(" between ") + ids.front().ToString() + wxS(" and ") + ids.back().ToString();
            if (app.executeEnkel(wxS("delete from ") + cache + wxS(" where verzameling==") + verzamelingId + wxS(" and onderdeel") + reeks) != 0)
                return 2;
            return app.executeEnkel(wxS("insert into ") + cache + wxS("(verzameling,onderdeel) select ") + verzamelingId +
                                wxS(", comp_id from ") + SQLite3Basis::maakNaamLiteraal(tabel) + wxS(" where comp_id") + reeks +
                                wxS(" order by comp_id"));
        }
        try
        {
            wxSQLite3Statement weg = app.PrepareStatement(wxS("delete from ") + cache + wxS(" where verzameling==") + verzamelingId +
                                                      wxS(" and onderdeel==?"));
            wxSQLite3Statement erbij = app.PrepareStatement(wxS("insert into ") + cache + wxS("(verzameling,onderdeel) values(") +
                                                        verzamelingId + wxS(",?)"));
            for (const wxLongLong& id : ids)
            {
                weg.Bind(1, id);
                weg.ExecuteUpdate();
                erbij.Bind(1, id);
                erbij.ExecuteUpdate();
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT("MorvikApplikatie::voegToe")("%s", _("Error while adding item :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
            return 2;
        }
        return 0;
    }

    // A valid date's ISO text, as BindDate binds it. A list's items share a
    // few dates, so the text of the last one of each place is kept (per
    // thread) instead of being formatted again for every row; it stays
    // until that place is given another date.
    const std::string& datumTekst(int positie, const wxDateTime& datum)
    {
        struct Laatste
        {
            wxLongLong waarde;
            std::string tekst;
            bool gezet = false;
        };
        thread_local Laatste laatste[2];
        Laatste& plek = laatste[positie % 2];
        if (!plek.gezet || plek.waarde != datum.GetValue())
        {
            plek.tekst = datum.FormatISODate().utf8_string();
            plek.waarde = datum.GetValue();
            plek.gezet = true;
        }
        return plek.tekst;
    }

    void bindDatum(wxSQLite3Statement& statement, int positie, const wxDateTime& datum)
    {
        if (!datum.IsValid())
            statement.BindDate(positie, datum); // reports the invalid date
        else
            statement.Bind(positie, datumTekst(positie, datum).c_str());
    }

    // The insert of a long list, on SQLite's own statement: an item without
    // pictures is bound with its texts as they are, without the copies the
    // wrapper makes, since they live until the row is stepped.
    class RuweInvoeging
    {
    public:
        RuweInvoeging(sqlite3* db, const wxString& sql) : db(db)
        {
            const int code = sqlite3_prepare_v2(db, sql.utf8_str(), -1, &st, nullptr);
            if (code != SQLITE_OK)
                throw wxSQLite3Exception(code, wxString::FromUTF8(sqlite3_errmsg(db)));
        }
        ~RuweInvoeging() { sqlite3_finalize(st); }
        RuweInvoeging(const RuweInvoeging&) = delete;
        RuweInvoeging& operator=(const RuweInvoeging&) = delete;

        static bool kan(const Komponent& k)
        {
            return !k.afbeelding.IsOk() && !k.streepjesAfbeelding.IsOk() && k.maakDatum.IsValid() &&
                   k.modDatum.IsValid();
        }

        void voegToe(const Komponent& k, const int32_t ids[3])
        {
            const auto tekst = [this](int positie, const KompakteTekst& t) {
                sqlite3_bind_text(st, positie, t.utf8(), static_cast<int>(t.utf8Lengte()), SQLITE_STATIC);
            };
            tekst(1, k.naam);
            sqlite3_bind_int(st, 2, ids[1]);
            sqlite3_bind_int(st, 3, ids[0]);
            tekst(4, k.beschrijving);
            tekst(5, k.url);
            tekst(6, k.streepjeskode);
            sqlite3_bind_int(st, 7, ids[2]);
            sqlite3_bind_int64(st, 8, k.aantal);
            sqlite3_bind_double(st, 9, k.eenheidprijs);
            sqlite3_bind_int(st, 10, 0);
            const std::string& maak = datumTekst(11, k.maakDatum);
            sqlite3_bind_text(st, 11, maak.data(), static_cast<int>(maak.size()), SQLITE_STATIC);
            const std::string& mod = datumTekst(12, k.modDatum);
            sqlite3_bind_text(st, 12, mod.data(), static_cast<int>(mod.size()), SQLITE_STATIC);
            sqlite3_bind_null(st, 13);
            sqlite3_bind_null(st, 14);
            const int code = sqlite3_step(st);
            sqlite3_reset(st);
            if (code != SQLITE_DONE)
                throw wxSQLite3Exception(code, wxString::FromUTF8(sqlite3_errmsg(db)));
        }

    private:
        sqlite3* db;
        sqlite3_stmt* st = nullptr;
    };

    void meldLijstNietToegevoegd()
    {
        DLOG_FOUT("MorvikApplikatie::voegToe")
        ("%s", _("None of the items of the list were added: the collection is as it was before the list."));
    }
}

int MorvikApplikatie::zoekKomponentIds(const Komponent& komponent, const wxString& alias, int32_t ids[3], const char* herkomst)
{
    // Inside the caller's save point: a missing descriptor is added with the item.
    ids[0] = geefVasteWaardeID(1, komponent.fabrikant, 0, alias);
    ids[1] = geefVasteWaardeID(0, komponent.verpakking, 0, alias);
    ids[2] = geefVasteWaardeID(2, komponent.lokatie, 0, alias);
    const KompakteTekst* namen[3] = {&komponent.fabrikant, &komponent.verpakking, &komponent.lokatie};
    for (int i = 0; i < 3; ++i)
        if (ids[i] == 0)
        {
            MorvikKomponentHulp::meldVasteWaardeFout(*namen[i], herkomst);
            return 2;
        }
    return 0;
}

void MorvikApplikatie::bindKomponent(wxSQLite3Statement& statement, const Komponent& komponent, const int32_t ids[3])
{
    // The records hold their texts as UTF-8 already: bound as they are.
    statement.Bind(1, komponent.naam.utf8());
    statement.Bind(2, ids[1]);
    statement.Bind(3, ids[0]);
    statement.Bind(4, komponent.beschrijving.utf8());
    statement.Bind(5, komponent.url.utf8());
    statement.Bind(6, komponent.streepjeskode.utf8());
    statement.Bind(7, ids[2]);
    statement.Bind(8, wxLongLong(komponent.aantal));
    statement.Bind(9, komponent.eenheidprijs);
    statement.Bind(10, 0);
    bindDatum(statement, 11, komponent.maakDatum);
    bindDatum(statement, 12, komponent.modDatum);
    bindKomponentAfbeelding(statement, 13, komponent.afbeelding);
    bindKomponentAfbeelding(statement, 14, komponent.streepjesAfbeelding);
}

int MorvikApplikatie::voegToe(const Komponent& komponent, const Verzameling& doel, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::voegToe";
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(doel.naam, alias, tabel, herkomst) ||
        !MorvikLeesHulp::controleerObjektNaam(doel.zicht, herkomst))
        return 2;
    if (isKomponentEnkelAanwezig(komponent, doel.zicht))
    {
        DLOG_WAARSCHUWING(herkomst)
        ("%s", _("You cannot add the same item") +
                   DesktopFunkties::tussenHaakjes(DesktopFunkties::tussenAanhalingstekens(komponent.naam, false), true) +
                   _("twice to the same collection."));
        return 1;
    }
    if (begin == 1 && beginTransaktie() == 2)
        return 3;

    const int resultaat = binnenSavepoint(wxS("voegToeKomponent"), [&]() -> int {
        int32_t ids[3];
        if (zoekKomponentIds(komponent, alias, ids, herkomst) != 0)
            return 3;
        const wxString sql = wxS("insert into ") + MorvikKomponentHulp::tabelMetAlias(alias, tabel) + insertTekstKomponent;
        DLOG_TRACE("(MorvikApplikatie::voegToe) : sql = %s", sql);
        try
        {
            wxSQLite3Statement statement = PrepareStatement(sql);
            bindKomponent(statement, komponent, ids);
            statement.ExecuteUpdate();
            statement.Finalize();
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT(herkomst)("%s", _("Error while adding item :") + SQLite3Basis::foutTekst(fout));
            return 3;
        }
        return 0;
    });
    if (resultaat != 0)
        return 3;
    meldWijziging();
    zetGewijzigd();
    return 0;
}

Verzameling MorvikApplikatie::geefToevoegDoel(const Komponent& komponent) const
{
    Verzameling doel;
    if (huidigeVerzamelingNaam != MorvikSchema::alleKompTabellen)
    {
        doel.naam = huidigeVerzamelingNaam;
        doel.zicht = huidigeVerzamelingZicht;
    }
    else
    {
        doel.naam = komponent.verzameling;
        doel.zicht = MorvikSchema::geefZichtNaam(0, 0, komponent.verzameling);
    }
    return doel;
}

int MorvikApplikatie::voegToeKomponent(const Komponent& komponent, int32_t begin)
{
    return voegToe(komponent, geefToevoegDoel(komponent), begin);
}

int MorvikApplikatie::voegToe(const KomponentLijst& lijst, const wxString& verzamelingNaam, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::voegToe";
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(verzamelingNaam, alias, tabel, herkomst))
        return 2;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    const size_t aantal = lijst.GetCount();
    std::unique_ptr<MorvikVoortgang> voortgang = openToevoegVoortgang(aantal, geefHoofdVenster());
    const int resultaat = binnenSavepoint(wxS("voegToeLijst"), [&]() -> int {
        const wxString sql = wxS("insert into ") + MorvikKomponentHulp::tabelMetAlias(alias, tabel) + insertTekstKomponent;
        DLOG_TRACE("(MorvikApplikatie::voegToe) : sql = %s", sql);
        const wxString cacheTrigger = MorvikSchema::geefMaakAfbeeldingenTriggerNaam(tabel);
        // A list shares a few makers, packages and locations over many
        // rows: each name is looked up (or added) once for the whole list.
        // Nothing removes a descriptor while the list goes in.
        std::unordered_map<std::string, int32_t> bekendeIds[3];
        const auto geefId = [&](int32_t soort, const KompakteTekst& naam) -> int32_t {
            std::unordered_map<std::string, int32_t>& bekend = bekendeIds[soort];
            std::string sleutel(naam.utf8(), naam.utf8Lengte());
            const auto plek = bekend.find(sleutel);
            if (plek != bekend.end())
                return plek->second;
            const int32_t id = geefVasteWaardeID(soort, naam, 0, alias);
            if (id != 0)
                bekend.emplace(std::move(sleutel), id);
            return id;
        };
        // The thumbnail cache's trigger looks the collection up and touches
        // the cache for every new row. A long list sets it aside and makes
        // the same cache rows, in the same order, in one go at the end; the
        // save point brings the trigger back should anything fail. It is
        // made again the way the start makes it, never from its stored text:
        // that text lacks "temporary" and would put it in the file, where
        // the temporary cache table cannot be reached.
        const bool cacheApart = alias.empty() && aantal >= LIJST_CACHE_GRENS && heeftCacheTrigger(*this, cacheTrigger);
        if (cacheApart && executeEnkel(wxS("drop trigger temp.") + maakNaamLiteraal(cacheTrigger)) != 0)
            return 2;
        std::vector<wxLongLong> nieuweIds;
        bool aaneengesloten = true;
        try
        {
            // Prepared once; every row binds all its values anew.
            wxSQLite3Statement statement = PrepareStatement(sql);
            sqlite3* db = static_cast<sqlite3*>(GetDatabaseHandle());
            std::unique_ptr<RuweInvoeging> ruw;
            if (db)
                ruw = std::make_unique<RuweInvoeging>(db, sql);
            if (cacheApart)
                nieuweIds.reserve(aantal);
            for (size_t i = 0; i < aantal; ++i)
            {
                const Komponent& komponent = lijst.Item(i);
                // Looked up in the order a single add does, so that new
                // descriptors get the same ids.
                const int32_t ids[3] = {geefId(1, komponent.fabrikant), geefId(0, komponent.verpakking),
                                        geefId(2, komponent.lokatie)};
                const KompakteTekst* namen[3] = {&komponent.fabrikant, &komponent.verpakking, &komponent.lokatie};
                for (int d = 0; d < 3; ++d)
                    if (ids[d] == 0)
                    {
                        MorvikKomponentHulp::meldVasteWaardeFout(*namen[d], herkomst);
                        return 2;
                    }
                if (ruw && RuweInvoeging::kan(komponent))
                    ruw->voegToe(komponent, ids);
                else
                {
                    bindKomponent(statement, komponent, ids);
                    statement.ExecuteUpdate();
                }
                if (cacheApart)
                {
                    nieuweIds.push_back(GetLastRowId());
                    aaneengesloten &= nieuweIds.size() == 1 || nieuweIds.back() == nieuweIds[nieuweIds.size() - 2] + 1;
                }
                if (!werkToevoegVoortgangBij(*voortgang, i + 1, aantal))
                {
                    DLOG_WAARSCHUWING(herkomst)("%s", _("The process was aborted."));
                    break;
                }
            }
            ruw.reset();
            if (cacheApart)
            {
                if (maakCacheRijen(*this, tabel, nieuweIds, aaneengesloten) != 0)
                    return 2;
                if (maakAfbeeldingCacheTriggers(*this, tabel) != 0)
                    return 2;
            }
            try
            {
                statement.Finalize();
            }
            catch (const wxSQLite3Exception& fout)
            {
                DLOG_FOUT(herkomst)("%s", _("Error while finalising the addition of multiple items :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
                return 2;
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT(herkomst)("%s", _("Error while adding item :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
            return 2;
        }
        return 0;
    });
    voortgang.reset();
    if (resultaat != 0)
    {
        // The rollback brought the cache trigger back; should it not have,
        // it is made again, or later items would get no cache rows.
        const wxString cacheTrigger = MorvikSchema::geefMaakAfbeeldingenTriggerNaam(tabel);
        if (alias.empty() && aantal >= LIJST_CACHE_GRENS && !heeftCacheTrigger(*this, cacheTrigger))
            maakAfbeeldingCacheTriggers(*this, tabel);
        meldLijstNietToegevoegd();
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

int MorvikApplikatie::voegToe(const KomponentLijst& lijst, int32_t begin)
{
    if (huidigeVerzamelingNaam != MorvikSchema::alleKompTabellen)
        return voegToe(lijst, huidigeVerzamelingNaam, begin);

    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    const size_t aantal = lijst.GetCount();
    if (aantal == 0)
        return 5;

    std::unique_ptr<MorvikVoortgang> voortgang = openToevoegVoortgang(aantal, geefHoofdVenster());
    int fout = 0;
    const int resultaat = binnenSavepoint(wxS("voegToeLijstUnie"), [&]() -> int {
        for (size_t i = 0; i < aantal; ++i)
        {
            // With all collections current each item goes to its own collection.
            const Komponent komponent(lijst.Item(i));
            fout = voegToe(komponent, geefToevoegDoel(komponent), 0);
            if (fout != 0)
                return fout;
            if (!werkToevoegVoortgangBij(*voortgang, i + 1, aantal))
            {
                DLOG_WAARSCHUWING("MorvikApplikatie::voegToe")("%s", _("The process was aborted."));
                break;
            }
        }
        return 0;
    });
    voortgang.reset();
    if (resultaat != 0)
    {
        meldLijstNietToegevoegd();
        return fout != 0 ? fout : 2;
    }
    return 0;
}

int MorvikApplikatie::maakStreepjesKode(Komponent& komponent)
{
    if (komponent.verzameling.empty() || komponent.naam.empty() || komponent.verpakking.empty() ||
        komponent.fabrikant.empty())
        return 1;
    const char* herkomst = "MorvikApplikatie::maakStreepjesKode";
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(komponent.verzameling, alias, tabel, herkomst) || !alias.empty())
        return 2;

    const int32_t verzamelingId = geefVerzamelingId(tabel);
    const int32_t fabrikantId = geefVasteWaardeID(1, komponent.fabrikant, 0, wxEmptyString);
    const int32_t verpakkingId = geefVasteWaardeID(0, komponent.verpakking, 0, wxEmptyString);
    const int rijen = geefAantalRijen(tabel);
    if (verzamelingId == 0 || fabrikantId == 0 || verpakkingId == 0 || rijen < 0)
    {
        DLOG_FOUT(herkomst)("%s", _("No part number could be made for the item") +
                                      DesktopFunkties::tussenAanhalingstekens(komponent.naam, true));
        return 2;
    }

    // The row count alone repeats after a delete or between two calls
    // before a store: go up from it to a text that is in no row and was not
    // handed out before.
    const wxString voorvoegsel = wxString::Format(wxS("%d-%d-%d-"), verzamelingId, verpakkingId, fabrikantId);
    for (int nummer = rijen;; ++nummer)
    {
        const wxString kode = voorvoegsel + wxString::Format(wxS("%05d"), nummer);
        if (uitgegevenStreepjesKodes.count(kode) != 0)
            continue;
        const int inGebruik = executeScalar(wxS("select count(*) from ") + tabel + wxS(" where streepjeskode==") +
                                            maakTekstLiteraal(kode));
        if (inGebruik < 0)
            return 2;
        if (inGebruik == 0)
        {
            uitgegevenStreepjesKodes.insert(kode);
            komponent.streepjeskode = kode;
            return 0;
        }
    }
}
