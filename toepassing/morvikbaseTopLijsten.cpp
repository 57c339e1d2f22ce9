// Top lists for the statistics dialogs, and the currency symbols of the
// collections a project draws from.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

namespace
{
    // Closes a query that ends in "order by" with a column and a space: true and 10 give "desc
    // limit 10". A limit of 0 yields no rows.
    wxString volgorde(bool aflopend, uint32_t limiet)
    {
        return (aflopend ? wxS("desc") : wxS("asc")) + wxString::Format(wxS(" limit %u"), limiet);
    }

    // Gives "3. " for a numbered list at counter 3, otherwise nothing.
    wxString voorvoegsel(bool genummerd, int teller)
    {
        return genummerd ? wxString::Format(wxS("%d. "), teller) : wxString();
    }

    // "label=='a' or label=='b'"
    wxString labelVoorwaarde(const wxArrayString& labels)
    {
        // An empty list gives an empty text, which would leave a bare "where" in the query. Both
        // callers return before that happens.
        wxString voorwaarde;
        for (size_t i = 0; i < labels.size(); ++i)
            voorwaarde += wxString(i ? wxS(" or ") : wxS("")) + wxS("label==") + SQLite3Basis::maakTekstLiteraal(labels[i]);
        return voorwaarde;
    }
}

// Builds one line of text per row of the project's view. Kind 0 ranks collections by their number
// of rows; kinds 1 and 2 give an item, its collection and the used quantity or the price. An empty
// list can mean a refused argument, a failed query or no rows.
wxArrayString MorvikApplikatie::geefTopLijst(const Projekt& projekt, int soort, uint32_t limiet, bool genummerd, bool aflopend)
{
    // Head and tail with the same index form one query, with the view's name between them. In each
    // head column 0 is the collection; the row loop depends on that.
    static const wxString koppen[3] = {
        wxS("select pz.verzameling, count(pz.verzameling) as aanwezig from "),
        wxS("select pz.verzameling as verzameling, pz.onderdeel as onderdeel,pz.gebruikt as gebruikt from "),
        wxS("select pz.verzameling as verzameling, pz.onderdeel as onderdeel,pz.gebruiktPrijs as gebruiktPrijs from "),
    };
    static const wxString staarten[3] = {
        wxS(" as pz group by verzameling order by aanwezig "),
        wxS(" as pz group by gebruikt order by gebruikt "),
        wxS(" as pz group by onderdeel order by gebruiktPrijs "),
    };
    wxArrayString regels;
    // The kind is tested before it indexes the arrays. The view's name becomes part of the SQL
    // text, where it cannot be bound as a parameter, so it is checked first.
    if (soort < 0 || soort > 2 || !MorvikLeesHulp::controleerObjektNaam(projekt.zicht, "MorvikApplikatie::geefTopLijst"))
        return regels;
    const wxString sql = koppen[soort] + projekt.zicht + staarten[soort] + volgorde(aflopend, limiet);
    DLOG_TRACE("geefTopLijst sql stat = %s", sql);
    wxSQLite3ResultSet rijen;
    if (executeQueryExternResultaat(sql, rijen) != 0)
        return regels;
    // Rows are fetched one by one, so an error can still turn up halfway. It is reported, and the
    // lines gathered until then are returned.
    try
    {
        int teller = 1;
        while (rijen.NextRow())
        {
            wxString regel = voorvoegsel(genummerd, teller++);
            const wxString verzameling = rijen.GetAsString(0);
            if (soort == 0)
                regel += DesktopFunkties::tussenAanhalingstekens(verzameling, true) +
                         DesktopFunkties::metGeheelGetal(_("was used %d times"), rijen.GetInt64(1, 0).GetValue()) + wxS(" ");
            else
            {
                regel += DesktopFunkties::tussenAanhalingstekens(rijen.GetAsString(1), true) + _("in") +
                         DesktopFunkties::tussenAanhalingstekens(verzameling, true);
                if (soort == 1)
                    regel += DesktopFunkties::metGeheelGetal(_("was used %d times"), rijen.GetInt64(2, 0).GetValue());
                else
                {
                    // The symbol goes into the format: one that holds "%" is doubled first.
                    const wxString symbool = geefValutaSymbool(geefVerzamelingNaam(verzameling, wxEmptyString));
                    // With the symbol US$ and a price of 12.5 the line ends in "cost  US$ 12.50"
                    // in English. The translated word is part of the format as well, so it may
                    // hold no bare percent sign.
                    const wxString formaat = _("cost") + wxS("  ") + DesktopFunkties::maskeerProcent(symbool) + wxS(" %.2f");
                    regel += wxString::Format(formaat, rijen.GetDouble(2, 0.0));
                }
            }
            regels.Add(regel);
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
    return regels;
}

// Ranks the descriptors of one collection by the number of items that refer to them. The kind
// selects both the column in the collection and the table it points to, so those two arrays must
// keep the same order.
wxArrayString MorvikApplikatie::geefTopLijst(const wxString& verzamelingNaam, int soort, uint32_t limiet, bool genummerd,
                                             bool aflopend)
{
    wxArrayString regels;
    if (soort < 0 || soort > 2)
        return regels;
    // The table name goes into the query as text, so only names of collection tables get through;
    // another one is reported and gives an empty list.
    if (!MorvikSchema::isVerzamelingTabelNaam(verzamelingNaam))
    {
        MorvikLeesHulp::meldVreemdeNaam(verzamelingNaam, "MorvikApplikatie::geefTopLijst");
        return regels;
    }
    const wxString& kolom = vasteWaardeSoorten[static_cast<size_t>(soort)];
    // For komponenten0 with column verpakking this reads "select vt.naam,count(*) c from
    // komponenten0 k inner join verpakkingen vt on (k.verpakking==vt.id) group by verpakking order
    // by c desc limit 10". The inner join leaves out items without a matching descriptor and
    // descriptors that no item uses.
    const wxString sql = wxS("select vt.naam,count(*) c from ") + verzamelingNaam + wxS(" k inner join ") +
                         vasteWaardeTabellen[static_cast<size_t>(soort)] + wxS(" vt on (k.") + kolom + wxS("==vt.id) group by ") +
                         kolom + wxS(" order by c ") + volgorde(aflopend, limiet);
    DLOG_TRACE("geefTopLijst sql stat = %s", sql);
    wxSQLite3ResultSet rijen;
    if (executeQueryExternResultaat(sql, rijen) != 0)
        return regels;
    try
    {
        int teller = 1;
        while (rijen.NextRow())
            regels.Add(voorvoegsel(genummerd, teller++) + DesktopFunkties::tussenAanhalingstekens(rijen.GetAsString(0), true) +
                       DesktopFunkties::metGeheelGetal(_("was used %d times"), rijen.GetInt64(1, 0).GetValue()));
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
    return regels;
}

// Goes from the project's view to the labels of its collections, and from those to their symbols.
// Two collections that both use US$ give one entry.
wxArrayString MorvikApplikatie::geefValutaSymbolen(const wxString& projektZicht)
{
    wxArrayString symbolen;
    const wxArrayString labels = geefVerzamelingenVanProjekt(projektZicht);
    if (labels.empty())
        return symbolen;
    wxSQLite3Table tabel;
    if (leesTabelMetQuery(wxS("select distinct valutasymbool from ") + MorvikSchema::verzamelingenZicht + wxS(" where ") +
                              labelVoorwaarde(labels),
                          tabel) != 0)
        return symbolen;
    for (int rij = 0; rij < tabel.GetRowCount(); ++rij)
    {
        tabel.SetRow(rij);
        symbolen.Add(tabel.GetAsString(0));
    }
    return symbolen;
}

// Counts in SQL with the same condition as geefValutaSymbolen. A null symbol is not counted,
// though select distinct does give it a row there.
int32_t MorvikApplikatie::geefAantalValutaSymbolen(const wxString& projektZicht)
{
    const wxArrayString labels = geefVerzamelingenVanProjekt(projektZicht);
    if (labels.empty())
        return 0;
    return executeScalar(wxS("select count(distinct valutasymbool) from ") + MorvikSchema::verzamelingenZicht + wxS(" where ") +
                         labelVoorwaarde(labels));
}
