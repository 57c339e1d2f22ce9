// Changing items already in a collection: all their fields, their key, their
// stock and unit price, and the links to their descriptors. Every change is
// all or nothing and counts as done only when it changed the item's row.

#include "morvikbase.h"
#include "sqLite3FoutSoort.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikKomponentHulp.h"
#include "morvikWijzigMelding.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

#include <sqlite3.h>

// Builds and runs the UPDATE statements for single rows of an item table. A change first splits
// the collection name into database alias and table, opens a transaction when begin is 1, then
// runs its update and reads the changed-row count as proof that the item was there. Methods that
// turn descriptor names into ids do so inside a savepoint, because that lookup may add rows; the
// stock and price methods share veranderKomponentWaarde, which needs one statement only and takes
// the SET part as a callback. A result of 0 means done, 2 failed, 3 a refused stock step, and 1 an
// empty list.
int MorvikApplikatie::verander(const Komponent& komponent, int32_t begin, int32_t eigenDatum, int32_t maakDatumOok)
{
    const char* herkomst = "MorvikApplikatie::verander";
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(komponent.verzameling, alias, tabel, herkomst))
        return 2;
    // Just the result 2 stops the change; another non-zero answer lets it go on. A caller that
    // already runs a transaction or savepoint passes 0 for begin.
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    const int resultaat = binnenSavepoint(wxS("verander"), [&]() -> int {
        // Missing descriptors are added inside this change, never committed on their own.
        const int32_t verpakkingId = geefVasteWaardeID(0, komponent.verpakking, 0, alias);
        // The first argument picks the descriptor kind: 0 package, 1 manufacturer, 2 location. The
        // alias goes along because ids belong to one database, and the item's row must refer to
        // those of its own.
        const int32_t fabrikantId = geefVasteWaardeID(1, komponent.fabrikant, 0, alias);
        const int32_t lokatieId = geefVasteWaardeID(2, komponent.lokatie, 0, alias);
        // An id of 0 means the descriptor could be neither found nor added. The check comes before
        // the SQL is built, so a 0 is never stored as a link.
        for (const auto& [id, naam] : {std::make_pair(verpakkingId, komponent.verpakking),
                                       std::make_pair(fabrikantId, komponent.fabrikant),
                                       std::make_pair(lokatieId, komponent.lokatie)})
            if (id == 0)
            {
                MorvikKomponentHulp::meldVasteWaardeFout(naam, herkomst);
                return 2;
            }

        // The order of this list fixes the parameter numbers bound below, from 1 for fabrikant to
        // 10 for streepjesAfbeelding. A column added here needs its Bind at the same position. The
        // name and package are left out because they are the key that finds the row.
        wxArrayString kolommen;
        for (const char* k : {"fabrikant", "beschrijving", "url", "streepjeskode", "lokatie", "aantal", "eenheidprijs",
                              "modDatum", "afbeelding", "streepjesAfbeelding"})
            kolommen.Add(k);
        // Must stay last: it is there only on request, and any column after it would get a number
        // that depends on maakDatumOok.
        if (maakDatumOok == 1)
            kolommen.Add(wxS("maakDatum"));
        // If the package was unknown, the lookup above has just added it, and no item is linked to
        // the new id yet. The update then matches 0 rows, the lambda returns 2, and the added
        // descriptor goes with the rest of the savepoint.
        const wxString sql = wxS("update ") + MorvikKomponentHulp::tabelMetAlias(alias, tabel) + maakUpdateSet(kolommen, true) +
                             wxS(" where naam==") + maakTekstLiteraal(komponent.naam) +
                             wxString::Format(wxS(" and verpakking==%d"), verpakkingId);
        DLOG_TRACE("(MorvikApplikatie::verander) : sql = %s", sql);
        try
        {
            wxSQLite3Statement statement = PrepareStatement(sql);
            statement.Bind(1, fabrikantId);
            statement.Bind(2, komponent.beschrijving);
            statement.Bind(3, komponent.url);
            statement.Bind(4, komponent.streepjeskode);
            statement.Bind(5, lokatieId);
            statement.Bind(6, wxLongLong(komponent.aantal));
            statement.Bind(7, komponent.eenheidprijs);
            // With eigenDatum 1 the item keeps the modification date it brings along; any other
            // value stamps it with today.
            statement.BindDate(8, eigenDatum == 1 ? komponent.modDatum : morvikVandaag());
            bindKomponentAfbeelding(statement, 9, komponent.afbeelding);
            bindKomponentAfbeelding(statement, 10, komponent.streepjesAfbeelding);
            if (maakDatumOok == 1)
                statement.BindDate(11, komponent.maakDatum);
            // SQLite counts the rows that the WHERE matched, even when the new values equal the
            // old ones. Saving an unaltered item therefore still gives 1, and 0 means that the
            // item is not there.
            const int gewijzigd = statement.ExecuteUpdate();
            statement.Finalize();
            if (gewijzigd != 1)
            {
                MorvikKomponentHulp::meldNietGevonden(komponent.naam, komponent.verpakking, herkomst);
                return 2;
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            // The label lookup gets the bare table name, which does not tell which database it
            // belongs to. With an alias the label stays empty rather than naming a collection of
            // the wrong file.
            MorvikKomponentHulp::meldWijzigFout(fout, komponent.naam, komponent.verpakking,
                                                alias.empty() ? geefVerzamelingLabel(tabel) : wxString(), herkomst);
            SQLite3FoutSoort::merkFout(*this, fout);
            return 2;
        }
        return 0;
    });
    if (resultaat != 0)
        return 2;
    // Announced after the savepoint has ended well, so a change that was undone is not reported.
    meldWijziging();
    zetGewijzigd();
    return 0;
}

int MorvikApplikatie::veranderKomponenten(const KomponentLijst& lijst, int32_t eigenDatum, int32_t maakDatumOok)
{
    // Tested before the transaction starts, so an empty list opens none.
    if (lijst.GetCount() == 0)
        return 1;
    if (beginTransaktie() == 2)
        return 2;
    // The whole list or none of it.
    return binnenSavepoint(wxS("veranderKomponenten"), [&]() -> int {
        // Passes 0 for begin, as the transaction is already open. The first item that fails ends
        // the loop, and its 2 makes the outer savepoint drop the items changed before it.
        for (size_t i = 0; i < lijst.GetCount(); ++i)
            if (verander(lijst.Item(i), 0, eigenDatum, maakDatumOok) != 0)
                return 2;
        return 0;
    });
}

// Finds the row by the old name and package and writes the new ones into it. For example, R1 in
// 0805 becoming R1 in 0603 is searched with the id of 0805 and set to the id of 0603. The row is
// updated in place and keeps its own id, so whatever refers to that id still finds the item. The
// table comes from oud alone; nieuw.verzameling is not read, so this does not move an item.
int MorvikApplikatie::vervang(const Komponent& oud, const Komponent& nieuw, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::vervang";
    if (nieuw.naam.empty() || nieuw.verpakking.empty())
    {
        DLOG_FOUT(herkomst)("%s", _("Your altered data contains empty strings in key fields. This is not allowed."));
        return 2;
    }
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(oud.verzameling, alias, tabel, herkomst))
        return 2;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    const int resultaat = binnenSavepoint(wxS("vervang"), [&]() -> int {
        // Two package ids are needed: this one goes into the WHERE, the one of nieuw into the SET.
        // Swapping them would look for the item under a key it does not have yet.
        const int32_t oudeVerpakkingId = geefVasteWaardeID(0, oud.verpakking, 0, alias);
        const int32_t fabrikantId = geefVasteWaardeID(1, nieuw.fabrikant, 0, alias);
        const int32_t verpakkingId = geefVasteWaardeID(0, nieuw.verpakking, 0, alias);
        const int32_t lokatieId = geefVasteWaardeID(2, nieuw.lokatie, 0, alias);
        for (const auto& [id, naam] : {std::make_pair(oudeVerpakkingId, oud.verpakking),
                                       std::make_pair(fabrikantId, nieuw.fabrikant),
                                       std::make_pair(verpakkingId, nieuw.verpakking),
                                       std::make_pair(lokatieId, nieuw.lokatie)})
            if (id == 0)
            {
                MorvikKomponentHulp::meldVasteWaardeFout(naam, herkomst);
                return 2;
            }
        // The nine placeholders are numbered from left to right, naam as 1 to modDatum as 9. The
        // old key is written into the text itself, so it takes no number and the binds below cover
        // the SET list only.
        const wxString sql = wxS("update ") + MorvikKomponentHulp::tabelMetAlias(alias, tabel) +
                             wxS(" set naam=?,verpakking=?,fabrikant=?,beschrijving=?,url=?,streepjeskode=?,") +
                             wxS("lokatie=?,aantal=?,modDatum=?") + wxS(" where naam==") + maakTekstLiteraal(oud.naam) +
                             wxString::Format(wxS(" and verpakking==%d"), oudeVerpakkingId);
        DLOG_TRACE("(MorvikApplikatie::vervang) : sql = %s", sql);
        try
        {
            wxSQLite3Statement statement = PrepareStatement(sql);
            statement.Bind(1, nieuw.naam);
            statement.Bind(2, verpakkingId);
            statement.Bind(3, fabrikantId);
            statement.Bind(4, nieuw.beschrijving);
            statement.Bind(5, nieuw.url);
            statement.Bind(6, nieuw.streepjeskode);
            statement.Bind(7, lokatieId);
            statement.Bind(8, wxLongLong(nieuw.aantal));
            statement.BindDate(9, morvikVandaag());
            const int gewijzigd = statement.ExecuteUpdate();
            statement.Finalize();
            if (gewijzigd != 1)
            {
                // Names the old key, since that is the row that was searched for. The catch below
                // names the new key, the one that can clash with another item.
                MorvikKomponentHulp::meldNietGevonden(oud.naam, oud.verpakking, herkomst);
                return 2;
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            MorvikKomponentHulp::meldWijzigFout(fout, nieuw.naam, nieuw.verpakking,
                                                alias.empty() ? geefVerzamelingLabel(tabel) : wxString(), herkomst);
            SQLite3FoutSoort::merkFout(*this, fout);
            return 2;
        }
        DLOG_TRACE("(MorvikApplikatie::vervang) : nieuwe sleutel %s / %s.", nieuw.naam, nieuw.verpakking);
        return 0;
    });
    if (resultaat != 0)
        return 2;
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Shared path for changes of one value. Both callbacks receive the same table and WHERE text as
// the update, so a subquery or check built from them looks at the very row that will change. The
// caller supplies foutTekst and herkomst, so messages name its own action.
int MorvikApplikatie::veranderKomponentWaarde(const Komponent& komponent,
                                              const std::function<wxString(const wxString&, const wxString&)>& maakSet,
                                              int32_t begin, const wxString& foutTekst, const char* herkomst,
                                              const std::function<int(const wxString&, const wxString&)>& controle)
{
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(komponent.verzameling, alias, tabel, herkomst))
        return 2;
    // Addressed by the package name: nothing is added for a name that is not there.
    const wxString voorwaarde = wxS(" where naam==") + maakTekstLiteraal(komponent.naam) + wxS(" and verpakking==") +
                                MorvikKomponentHulp::verpakkingTerm(alias, komponent.verpakking);
    const wxString doel = MorvikKomponentHulp::tabelMetAlias(alias, tabel);
    // The check is optional and runs before the transaction is begun, so a refused change opens
    // none. Its non-zero result goes back unchanged, which is how a caller can receive 3 as well
    // as 2.
    if (controle)
    {
        const int toegestaan = controle(doel, voorwaarde);
        if (toegestaan != 0)
            return toegestaan;
    }
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    // The SET text must start with a space, as nothing else separates it from the table name; the
    // WHERE text brings its own leading space too.
    const wxString sql = wxS("update ") + doel + maakSet(doel, voorwaarde) + voorwaarde;
    DLOG_TRACE("(%s) : sql = %s", herkomst, sql);
    // No savepoint is needed here: SQLite undoes a single failing statement by itself, and no
    // descriptors are added beforehand.
    try
    {
        // One statement: the texts of the item never become SQL of their own.
        wxSQLite3Statement statement = PrepareStatement(sql);
        const int gewijzigd = statement.ExecuteUpdate();
        statement.Finalize();
        if (gewijzigd != 1)
        {
            MorvikKomponentHulp::meldNietGevonden(komponent.naam, komponent.verpakking, herkomst);
            return 2;
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        DLOG_FOUT(herkomst)("%s", foutTekst);
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}

// Tries a stock step without writing: 0 lets it through, 2 means the stock could not be read, 3
// means it was refused with a message. The sql must yield the current stock in its first column;
// wat only travels on to the message about a stock that is too large.
int MorvikApplikatie::controleerAantalStap(const wxString& sql, const wxString& naam, int64_t stap, const char* herkomst,
                                           bool onderNul, const wxString& wat)
{
    // The column takes 64-bit sums: a stock past what the program reads
    // as a count would be stored and then shown wrapped.
    int64_t aantal = 0;
    try
    {
        wxSQLite3Statement statement = PrepareStatement(sql);
        wxSQLite3ResultSet rij = statement.ExecuteQuery();
        // A missing item passes the check on purpose of order: the update that follows matches no
        // row and reports it, so the user gets one message.
        if (!rij.NextRow())
            return 0;
        aantal = rij.GetInt64(0).GetValue();
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return 2;
    }
    int64_t som = 0;
    // som is meaningful only after telAantalOp has accepted the sum, so this test has to come
    // before the one for a stock below zero.
    if (!MorvikKomponentHulp::telAantalOp(aantal, stap, som))
    {
        MorvikKomponentHulp::meldAantalTeGroot(naam, aantal, stap, herkomst, wat);
        return 3;
    }
    // Passing true for onderNul turns the refusal on. With 3 in stock and a step of -5, som is -2:
    // the message then says that 3 cannot be lowered by 5, with the step negated for display.
    if (onderNul && som < 0)
    {
        DLOG_FOUT(herkomst)
        ("%s", _("The quantity of") + DesktopFunkties::tussenAanhalingstekens(naam, true) + _("cannot be lowered by") +
                   wxS(" ") + MorvikKomponentHulp::aantalTekst(-stap) + wxS(": ") + _("it holds") + wxS(" ") +
                   MorvikKomponentHulp::aantalTekst(aantal) + wxS("."));
        return 3;
    }
    return 0;
}

// Changes the stock by a step, counted from what the database holds and not from komponent.aantal,
// which may be out of date. With 12 stored and a hoeveelheid of -5 the SET reads aantal=-5+(select
// ...) and leaves 7.
int MorvikApplikatie::veranderAantal(const Komponent& komponent, int32_t hoeveelheid, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::veranderAantal";
    auto set = [hoeveelheid](const wxString& doel, const wxString& voorwaarde) {
        return wxString::Format(wxS(" set aantal=%d+(select aantal from "), hoeveelheid) + doel + voorwaarde + wxS(")");
    };
    auto controle = [&](const wxString& doel, const wxString& voorwaarde) {
        // Must use the same step as the SET above, or the check would approve a different sum from
        // the one that is stored.
        return controleerAantalStap(wxS("select aantal from ") + doel + voorwaarde, komponent.naam, hoeveelheid, herkomst);
    };
    return veranderKomponentWaarde(komponent, set, begin, _("Error while modifying the item quantity."), herkomst, controle);
}

// Sets the stock to komponent.aantal outright, without the check on a step. Mind the overloads:
// the second argument here is begin, so a call with (item, 1) starts a transaction and stores the
// item's count, while (item, 1, 0) adds one to the stored stock.
int MorvikApplikatie::veranderAantal(const Komponent& komponent, int32_t begin)
{
    const wxString set = wxString::Format(wxS(" set aantal=%lld"), static_cast<long long>(komponent.aantal));
    // Capturing set by reference is fine because the callback runs before veranderKomponentWaarde
    // returns, while set still exists.
    return veranderKomponentWaarde(komponent, [&set](const wxString&, const wxString&) { return set; }, begin,
                                   _("Error while modifying the item quantity."), "MorvikApplikatie::veranderAantal");
}

int MorvikApplikatie::veranderPrijs(const Komponent& komponent, int32_t begin)
{
    // The price goes into the SQL as text with two decimals, 1.5 as 1.50. It needs a decimal
    // point: with a comma, SQL would read the part after it as the next assignment.
    const wxString set = wxS(" set eenheidprijs=") + maakFloatTekst(MorvikKomponentHulp::opslagPrijs(komponent.eenheidprijs), wxS("%.2f"));
    return veranderKomponentWaarde(komponent, [&set](const wxString&, const wxString&) { return set; }, begin,
                                   _("Error while modifying the item unit price."), "MorvikApplikatie::veranderPrijs");
}

// Links an item to the descriptors that its names stand for. The row is found by name and creation
// date, not by package, because the package link is itself one of the values being set.
int MorvikApplikatie::zetVasteWaardeIds(const Komponent& komponent, int32_t begin, const wxString& databaseAlias)
{
    const char* herkomst = "MorvikApplikatie::zetVasteWaardeIds";
    // With an alias the item's own table is read there, unless it names its database already.
    const wxString volledig = databaseAlias.empty() || komponent.verzameling.Contains(wxS("."))
                                  ? komponent.verzameling
                                  : databaseAlias + wxS(".") + komponent.verzameling;
    wxString alias, tabel;
    if (!MorvikKomponentHulp::splitsKomponentTabel(volledig, alias, tabel, herkomst))
        return 2;
    // The creation date is part of the WHERE below, and an invalid wxDateTime cannot be formatted,
    // so an item without one is reported as not found.
    if (!komponent.maakDatum.IsValid())
    {
        DLOG_TRACE("(MorvikApplikatie::zetVasteWaardeIds) : %s heeft geen maakdatum.", komponent.naam);
        MorvikKomponentHulp::meldNietGevonden(komponent.naam, komponent.verpakking, herkomst);
        return 2;
    }
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    return binnenSavepoint(wxS("zetVasteWaardeIds"), [&]() -> int {
        const int32_t verpakkingId = geefVasteWaardeID(0, komponent.verpakking, 0, alias);
        const int32_t fabrikantId = geefVasteWaardeID(1, komponent.fabrikant, 0, alias);
        const int32_t lokatieId = geefVasteWaardeID(2, komponent.lokatie, 0, alias);
        for (const auto& [id, naam] : {std::make_pair(verpakkingId, komponent.verpakking),
                                       std::make_pair(fabrikantId, komponent.fabrikant),
                                       std::make_pair(lokatieId, komponent.lokatie)})
            if (id == 0)
            {
                MorvikKomponentHulp::meldVasteWaardeFout(naam, herkomst);
                return 2;
            }
        // The date is compared as text, so the year-month-day format with leading zeros has to
        // match the way it is stored. The spelling maakdatum works because SQLite ignores case in
        // column names.
        wxString sql = wxS("update ") + MorvikKomponentHulp::tabelMetAlias(alias, tabel) +
                       wxString::Format(wxS(" set verpakking=%d, fabrikant=%d, lokatie=%d"), verpakkingId, fabrikantId,
                                        lokatieId) +
                       wxS(" where naam==") + maakTekstLiteraal(komponent.naam) + wxS(" and maakdatum==") +
                       maakTekstLiteraal(komponent.maakDatum.Format(wxS("%Y-%m-%d")));
        // A url narrows the search when the item has one; an empty url adds no condition, so rows
        // are then matched whatever url they hold.
        if (!komponent.url.empty())
            sql += wxS(" and url==") + maakTekstLiteraal(komponent.url);
        DLOG_TRACE("(MorvikApplikatie::zetVasteWaardeIds) : sql = %s", sql);
        try
        {
            wxSQLite3Statement statement = PrepareStatement(sql);
            const int gewijzigd = statement.ExecuteUpdate();
            statement.Finalize();
            // More than one row is accepted here, unlike in the other updates, since name and
            // creation date need not single out one item.
            if (gewijzigd < 1)
            {
                MorvikKomponentHulp::meldNietGevonden(komponent.naam, komponent.verpakking, herkomst);
                return 2;
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            meldSQLiteFout(fout);
            // The item's name and package are taken in its collection: the
            // user decides, no package is made up to get around it.
            if (fout.GetErrorCode() == SQLITE_CONSTRAINT)
                DLOG_FOUT(herkomst)
            ("%s", _("The item") + DesktopFunkties::tussenAanhalingstekens(komponent.naam, true) + _("with package") +
                       DesktopFunkties::tussenAanhalingstekens(komponent.verpakking, true) +
                       _("cannot be linked to its descriptors: its collection already holds an item with that name and "
                         "package. Nothing was changed."));
            return 2;
        }
        return 0;
    });
}
