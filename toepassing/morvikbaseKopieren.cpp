// Copying items between collections (also of an attached database file)
// and project lines between projects. A copy goes in whole or not at all:
// a refused or failed step leaves the target as it was, and nothing is ever
// written into the source.

#include "morvikbase.h"
#include "sqLite3FoutSoort.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikBronBewaker.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

namespace
{
    void meldKopieGeweigerd(const wxString& naam, const wxString& reden, const wxString& label, const char* herkomst)
    {
        DLOG_FOUT(herkomst)
        ("%s", naam + wxS(" ") + reden + wxS(" ") + DesktopFunkties::tussenAanhalingstekens(label, false) + wxS(".\n") +
                   _("The copy action was aborted."));
    }

    // "alias.komponenten<n>" or "komponenten<n>" into its parts; false (after
    // an error) for any other name, which then never reaches SQL.
    bool splitsTabel(const wxString& naam, wxString& alias, wxString& tabel, const char* herkomst)
    {
        const int punt = naam.Find('.', true);
        alias = punt == wxNOT_FOUND ? wxString() : naam.Left(static_cast<size_t>(punt));
        tabel = punt == wxNOT_FOUND ? naam : naam.Mid(static_cast<size_t>(punt) + 1);
        if (punt != wxNOT_FOUND && alias.empty())
            return MorvikLeesHulp::meldVreemdeNaam(naam, herkomst);
        if (!MorvikLeesHulp::controleerAlias(alias, herkomst))
            return false;
        if (!MorvikSchema::isVerzamelingTabelNaam(tabel))
            return MorvikLeesHulp::meldVreemdeNaam(naam, herkomst);
        return true;
    }

    // Rows of the item with this name and package; -1 when the count failed.
    int telKomponent(MorvikApplikatie& app, const wxString& alias, const wxString& tabel, const Komponent& komponent)
    {
        return app.executeScalar(wxS("select count(*) from ") + MorvikLeesHulp::metAlias(alias, tabel) + wxS(" where naam==") +
                                 SQLite3Basis::maakTekstLiteraal(komponent.naam) + wxS(" and verpakking==(select id from ") +
                                 MorvikLeesHulp::metAlias(alias, MorvikSchema::verpakkingenTabel) + wxS(" where naam==") +
                                 SQLite3Basis::maakTekstLiteraal(komponent.verpakking) + wxS(")"));
    }
}

int MorvikApplikatie::kopieerTussenVerzamelingen(const Komponent& komponent, const Verzameling& bron, const Verzameling& doel,
                                                 int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::kopieerTussenVerzamelingen";
    wxString bronAlias, bronTabel, doelAlias, doelTabel;
    if (!splitsTabel(bron.naam, bronAlias, bronTabel, herkomst) ||
        !splitsTabel(doel.naam, doelAlias, doelTabel, herkomst))
        return 2;

    // Counted in the item tables themselves: an attached file's views are
    // not ours to run, and a collection's views may be temporary ones of the
    // connection that made them.
    const int inBron = telKomponent(*this, bronAlias, bronTabel, komponent);
    const int inDoel = inBron < 0 ? -1 : telKomponent(*this, doelAlias, doelTabel, komponent);
    if (inDoel < 0)
        return 2;
    if (inBron != 1)
    {
        meldKopieGeweigerd(komponent.naam, _("does not exist in collection"), bron.label, herkomst);
        return 1;
    }
    if (inDoel != 0)
    {
        meldKopieGeweigerd(komponent.naam, _("already exists in collection"), doel.label, herkomst);
        return 1;
    }
    if (begin == 1 && beginTransaktie() == 2)
        return 2;

    const MorvikBronBewaker bewaker(*this, bronAlias.IsSameAs(doelAlias, false) ? wxString() : bronAlias);
    const int resultaat = binnenSavepoint(wxS("kopieerTussenVerzamelingen"), [&]() -> int {
        // Only looked up at the source: a copy never adds anything there.
        const wxArrayInt bronVerpakking =
            leesIntKolom(MorvikLeesHulp::metAlias(bronAlias, MorvikSchema::verpakkingenTabel), wxS("id"),
                         wxS("naam==") + maakTekstLiteraal(komponent.verpakking), 0, false);
        if (bronVerpakking.size() != 1)
        {
            meldKopieGeweigerd(komponent.naam, _("does not exist in collection"), bron.label, herkomst);
            return 1;
        }
        const wxString voorwaarde =
            wxS("naam==") + maakTekstLiteraal(komponent.naam) + wxString::Format(wxS(" AND verpakking==%d"), bronVerpakking[0]);
        const wxString bronVolledig = MorvikLeesHulp::metAlias(bronAlias, bronTabel);

        // The source row's manufacturer and location by name, as its own
        // database names them; the record's names stand in for an id that
        // names nothing there.
        wxString namen[3] = {komponent.verpakking, wxEmptyString, wxEmptyString};
        {
            const wxString sql = wxS("select f.naam, l.naam from ") + bronVolledig + wxS(" as k left join ") +
                                 MorvikLeesHulp::metAlias(bronAlias, MorvikSchema::fabrikantenTabel) +
                                 wxS(" as f on f.id==k.fabrikant left join ") +
                                 MorvikLeesHulp::metAlias(bronAlias, MorvikSchema::lokatiesTabel) +
                                 wxS(" as l on l.id==k.lokatie where k.") + voorwaarde;
            wxSQLite3ResultSet rij;
            if (executeQueryExternResultaat(sql, rij) != 0)
                return 2;
            try
            {
                if (!rij.NextRow())
                {
                    meldKopieGeweigerd(komponent.naam, _("does not exist in collection"), bron.label, herkomst);
                    return 1;
                }
                namen[1] = rij.IsNull(0) ? komponent.fabrikant : rij.GetAsString(0);
                namen[2] = rij.IsNull(1) ? komponent.lokatie : rij.GetAsString(1);
            }
            catch (const wxSQLite3Exception& fout)
            {
                meldSQLiteFout(fout);
                SQLite3FoutSoort::merkFout(*this, fout);
                return 2;
            }
        }

        // The target's own ids of those names, added there when missing: the
        // new row is born linked to them, so no other row is touched.
        static const wxString vasteWaardeKolommen[3] = {wxS("verpakking"), wxS("fabrikant"), wxS("lokatie")};
        wxString ids[3];
        for (int soort = 0; soort < 3; ++soort)
        {
            // An empty name is the target's own empty entry, never NULL:
            // the item views join on every descriptor.
            const int32_t id = geefVasteWaardeID(soort, namen[soort], 0, doelAlias);
            if (id == 0)
            {
                DLOG_FOUT(herkomst)
                ("%s", _("The descriptor") + DesktopFunkties::tussenAanhalingstekens(namen[soort], true) +
                           _("could not be found or added. Nothing was changed."));
                return 2;
            }
            ids[soort] = wxString::Format(wxS("%d"), id);
        }

        // Our own item columns that the source table has; every value travels
        // unchanged except the three descriptor ids, the price too. The target
        // gives the row its own key.
        const wxArrayString bronKolommen = geefKolomNamen(bronVolledig, false);

        wxString kolommen, waarden;
        for (size_t i = 1; i < komponentKolomNamen.size(); ++i)
        {
            const wxString& kolom = komponentKolomNamen[i];
            if (bronKolommen.Index(kolom, false) == wxNOT_FOUND)
                continue;
            wxString waarde = maakNaamLiteraal(kolom);
            for (int soort = 0; soort < 3; ++soort)
                if (kolom == vasteWaardeKolommen[soort])
                    waarde = ids[soort];
            kolommen += (kolommen.empty() ? wxS("") : wxS(",")) + maakNaamLiteraal(kolom);
            waarden += (waarden.empty() ? wxS("") : wxS(",")) + waarde;
        }
        const wxString sql = wxS("insert into ") + MorvikLeesHulp::metAlias(doelAlias, doelTabel) + wxS(" (") + kolommen +
                             wxS(") select ") + waarden + wxS(" from ") + bronVolledig + wxS(" where ") + voorwaarde;
        DLOG_TRACE("(MorvikApplikatie::kopieerTussenVerzamelingen) : sql = %s", sql);
        try
        {
            wxSQLite3Statement statement = PrepareStatement(sql);
            const int gekopieerd = statement.ExecuteUpdate();
            statement.Finalize();
            if (gekopieerd != 1)
            {
                meldKopieGeweigerd(komponent.naam, _("does not exist in collection"), bron.label, herkomst);
                return 1;
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            meldSQLiteFout(fout);
            SQLite3FoutSoort::merkFout(*this, fout);
            return 2;
        }
        return 0;
    });
    if (resultaat != 0)
        return resultaat;
    meldWijziging();
    zetGewijzigd();
    return 0;
}

int MorvikApplikatie::kopieerLijstTussenVerzamelingen(const KomponentLijst& lijst, const Verzameling& bron, const Verzameling& doel,
                                                      int32_t begin)
{
    int resultaat = 5;
    if (begin == 1)
    {
        resultaat = beginTransaktie();
        if (resultaat != 0)
            return resultaat;
    }
    if (lijst.empty())
        return resultaat;

    int laatste = 0;
    resultaat = binnenSavepoint(wxS("kopieerLijstTussenVerzamelingen"), [&]() -> int {
        for (const Komponent& komponent : lijst)
        {
            laatste = kopieerTussenVerzamelingen(komponent, bron, doel, 0);
            if (laatste != 0)
                return laatste;
        }
        return 0;
    });
    if (resultaat != 0 && laatste != 0)
    {
        DLOG_FOUT("MorvikApplikatie::kopieerLijstTussenVerzamelingen")
        ("%s", _("None of the listed items were copied: the collection") + DesktopFunkties::tussenAanhalingstekens(doel.label, true) +
                   _("is as it was before."));
        return laatste;
    }
    return resultaat;
}
