// The current collection and project, the items of a collection, the item
// id of a label, name and package, single presence, and the grid's footer
// figures.

#include "morvikbase.h"

#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

#include <limits>

// Returns the comp_id, or 0 for every other outcome: unknown label, failed statement or no such
// item. Callers cannot tell these apart by the result.
int32_t MorvikApplikatie::queryOnderdeelID(const wxString& label, const wxString& naam, const wxString& verpakking)
{
    const wxString tabel = geefVerzamelingNaam(label, wxEmptyString);
    if (tabel.empty())
        return 0;
    wxSQLite3ResultSet rij;
    // An item stores its package as an id, so the package name is looked up in a subquery. An
    // unknown package makes that subquery null, and a comparison with null matches no row. The
    // column naam is declared nocase, so the item name matches whatever its case.
    if (executeQueryExternResultaat(wxS("select comp_id from ") + tabel + wxS(" where naam==") + maakTekstLiteraal(naam) +
                                        wxS(" and verpakking==(select id from ") + MorvikSchema::verpakkingenTabel +
                                        wxS(" where naam==") + maakTekstLiteraal(verpakking) + wxS(")"),
                                    rij) != 0)
        return 0;
    try
    {
        if (!rij.NextRow())
        {
            // No match is an ordinary answer here, so it is traced and not reported as an error.
            DLOG_TRACE("(MorvikApplikatie::queryOnderdeelID) : geen onderdeel %s gevonden.", naam);
            return 0;
        }
        return rij.GetInt(0, 0);
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return 0;
    }
}

namespace
{
    // SQL's sum() of integers fails past 64 bits, and counts another
    // program stored may get there: the high and the low 32 bits are summed
    // apart (neither sum can fail) and joined here, where a total past 64
    // bits stays at the largest instead of wrapping.
    wxString aantalSomSql(const wxString& kolom)
    {
        // Gives two result columns, high half first, the order leesTotalen reads them in. For
        // 5000000000 the halves are 1 and 705032704. The shift keeps the sign: -1 splits into -1
        // and 4294967295, which join to -1 again.
        return wxS("sum(") + kolom + wxS(">>32),sum(") + kolom + wxS("&4294967295)");
    }

    AantalSom voegHelftenSamen(int64_t hoog, int64_t laag)
    {
        // The product needs more than 64 bits before it can be compared: a high sum of 2147483648
        // alone gives 2 to the power 63, one past the largest signed 64-bit value.
        const __int128 som = static_cast<__int128>(hoog) * 4294967296 + laag;
        if (som > std::numeric_limits<AantalSom>::max())
            return std::numeric_limits<AantalSom>::max();
        if (som < std::numeric_limits<AantalSom>::min())
            return std::numeric_limits<AantalSom>::min();
        return static_cast<AantalSom>(som);
    }
}

// Expects a statement with exactly one row of five columns: the two halves from aantalSomSql, then
// three figures for waarden. On false the outputs may be partly filled, so callers must drop them.
bool MorvikApplikatie::leesTotalen(const wxString& sql, AantalSom& totaal, double waarden[3])
{
    wxSQLite3Table tabel;
    if (query(sql, tabel) != 0 || tabel.GetRowCount() != 1)
        return false;
    try
    {
        tabel.SetRow(0);
        // An aggregate over no rows is null, which the default turns into 0 here and in the loop
        // below.
        totaal = voegHelftenSamen(tabel.GetInt64(0, 0).GetValue(), tabel.GetInt64(1, 0).GetValue());
        for (int i = 0; i < 3; ++i)
            waarden[i] = tabel.GetDouble(i + 2, 0.0);
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return false;
    }
    return true;
}

// Figures for the footer of a collection view; an empty zichtNaam means the current one. The
// filter is pasted after the alias k, so it must bring its own "where" and may use k. No view, a
// refused name, an empty view or a failed query all give a default Statistiek.
Statistiek MorvikApplikatie::geefVerzamelingTotalen(const KomponentLijst& komponenten, const wxString& filter,
                                                    const wxString& zichtNaam)
{
    const wxString zicht = zichtNaam.empty() ? huidigeVerzamelingZicht : zichtNaam;
    if (zicht.empty() || !MorvikLeesHulp::controleerObjektNaam(zicht, "MorvikApplikatie::geefVerzamelingTotalen") ||
        geefAantalRijen(zicht) == 0)
        return Statistiek();
    AantalSom totaal = 0;
    double waarden[3] = {0.0, 0.0, 0.0};
    // The columns after the two halves fill waarden in order: average unit price, total value,
    // average value per item. With 10 pieces at 0.50 and 2 at 3.00 the count is 12 and the figures
    // are 1.75, 11.00 and 5.50.
    if (!leesTotalen(wxS("select ") + aantalSomSql(wxS("k.aantal")) + wxS(",avg(k.eenheidprijs),sum(k.aantal*k.eenheidprijs) as totaalwaardesom,"
                         "avg(k.aantal*k.eenheidprijs) as gemtotaalwaarde from ") +
                         zicht + wxS(" as k ") + filter,
                     totaal, waarden))
        return Statistiek();
    return Statistiek(komponenten, totaal, waarden[0], waarden[1], waarden[2]);
}

// The project counterpart of geefVerzamelingTotalen, with p as the alias the filter may use and
// one extra check, on currencies, before anything is summed.
Statistiek MorvikApplikatie::geefProjektTotalen(const ProjektOnderdeelLijst& lijnen, const wxString& filter,
                                                const wxString& zichtNaam)
{
    const wxString zicht = zichtNaam.empty() ? huidigProjektZicht : zichtNaam;
    if (zicht.empty() || !MorvikLeesHulp::controleerObjektNaam(zicht, "MorvikApplikatie::geefProjektTotalen") ||
        geefAantalRijen(zicht) == 0)
        return Statistiek();
    // Prices in different currencies do not add up; a failed count (-1)
    // gives no figures either.
    if (static_cast<uint32_t>(geefAantalValutaSymbolen(zicht)) >= 2)
    {
        // The cast turns -1 into 4294967295, so a single comparison catches both cases; 0 or 1
        // symbol goes on. The status lets the caller tell this result from an empty project.
        Statistiek gemengd;
        gemengd.status = Statistiek::MEERDERE_VALUTAS;
        return gemengd;
    }
    AantalSom totaal = 0;
    double waarden[3] = {0.0, 0.0, 0.0};
    // Here the first average is that of the quantity used, not of a unit price, and gebruiktprijs
    // is summed as the view gives it, without multiplying.
    if (!leesTotalen(wxS("select ") + aantalSomSql(wxS("p.gebruikt")) + wxS(",avg(p.gebruikt),sum(p.gebruiktprijs) as totaalgebruiktsom,"
                         "avg(p.gebruiktprijs) as gemtotaalgebruikt from ") +
                         zicht + wxS(" as p ") + filter,
                     totaal, waarden))
        return Statistiek();
    return Statistiek(lijnen, totaal, waarden[0], waarden[1], waarden[2]);
}

// Reads a whole item view into lijst; staart is added to the statement unchanged, so it carries
// its own leading space and clauses. A record without a view, or with a refused view name, gives
// 2.
int MorvikApplikatie::geefKomponenten(const Verzameling& verzameling, KomponentLijst& lijst, const wxString& staart)
{
    if (verzameling.zicht.empty())
        return 2;
    if (!MorvikLeesHulp::controleerObjektNaam(verzameling.zicht, "MorvikApplikatie::geefKomponenten"))
        return 2;
    // Column positions found for one view need not hold for another, so the index is emptied
    // before a view other than the current one is read.
    if (verzameling.zicht != huidigeVerzamelingZicht)
        komponentenKolomIndex.clear();
    return query(wxS("select * from ") + verzameling.zicht + staart, lijst, verzameling.naam);
}

int MorvikApplikatie::geefKomponentenVanLabel(const wxString& label, KomponentLijst& lijst, const wxString& staart)
{
    return geefKomponenten(geefVerzameling(1, label, false), lijst, staart);
}

// The view holds the package as text, so it is compared with the name directly, without the id
// lookup that queryOnderdeelID needs on the table.
int MorvikApplikatie::geefKomponentenMetNaamVerpakking(const wxString& label, const wxString& naam, const wxString& verpakking,
                                                       KomponentLijst& lijst)
{
    const wxString zicht = geefVerzamelingZichtVanLabel(label);
    const wxString tabel = geefVerzamelingNaam(label, wxEmptyString);
    // An unknown label has no view: nothing to read, and no statement with
    // a missing name.
    if (zicht.empty())
    {
        DLOG_TRACE("(MorvikApplikatie::geefKomponentenMetNaamVerpakking) : geen verzameling %s.", label);
        return 2;
    }
    if (zicht != huidigeVerzamelingZicht)
        komponentenKolomIndex.clear();
    return query(wxS("select * from ") + zicht + wxS(" where naam==") + maakTekstLiteraal(naam) + wxS(" and verpakking==") +
                     maakTekstLiteraal(verpakking),
                 lijst, tabel);
}

// True for exactly one match: none and several both give false. An empty zichtNaam falls back to
// the current view.
bool MorvikApplikatie::isKomponentEnkelAanwezig(const Komponent& komponent, const wxString& zichtNaam)
{
    const wxString zicht = zichtNaam.empty() ? huidigeVerzamelingZicht : zichtNaam;
    if (zicht.empty())
        return false;
    return aanwezigheidNaamVerpakkingTeller(komponent.naam, komponent.verpakking, false, zicht) == 1;
}

// Unlike isKomponentEnkelAanwezig this has no fall-back: an empty view gives false.
bool MorvikApplikatie::isEnkelAanwezig(const wxString& zicht, const wxString& naam, const wxString& verpakking, bool ongelijk)
{
    if (zicht.empty())
        return false;
    return aanwezigheidNaamVerpakkingTeller(naam, verpakking, ongelijk, zicht) == 1;
}

// Makes a collection the current one. Every check comes before the first assignment, so a result
// of 2 leaves the earlier selection whole.
int MorvikApplikatie::selecteerVerzameling(int soort, const wxString& term)
{
    if (!bestaatVerzameling(soort, term))
        return 2;
    const Verzameling verzameling = geefVerzameling(soort, term, true);
    // A record that could not be read is no selection.
    if (verzameling.naam.empty() || verzameling.zicht.empty())
        return 2;
    // Name and view must change together, and the column index of the previous view goes with
    // them.
    huidigeVerzamelingNaam = verzameling.naam;
    huidigeVerzamelingZicht = verzameling.zicht;
    komponentenKolomIndex.clear();
    return 0;
}

int MorvikApplikatie::selecteerProjekt(int soort, const wxString& term)
{
    // With soort 1 the term is a label, otherwise a table name. The name for all projects together
    // is no single project, so it counts as found when the total view has rows. The lists are
    // searched case-sensitively.
    bool gevonden;
    if (soort == 1)
        gevonden = geefProjektLabels(1).Index(term, true) != wxNOT_FOUND;
    else if (term == MorvikSchema::alleProjektTabellen)
        gevonden = executeScalar(wxS("select count(*) from ") + MorvikSchema::projektenTotaalZicht) > 0;
    else
        gevonden = geefProjektNamen().Index(term, true) != wxNOT_FOUND;
    if (!gevonden)
        return 2;
    // Being listed is not enough: the record must also yield a name and a view before the current
    // project is replaced.
    const Projekt projekt = geefProjekt(soort, term, 1);
    if (projekt.naam.empty() || projekt.zicht.empty())
        return 2;
    huidigProjektNaam = projekt.naam;
    huidigProjektZicht = projekt.zicht;
    return 0;
}
