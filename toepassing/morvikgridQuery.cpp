// The grid's two queries: the quick search (one term over every text
// field) and the filter query (the filter settings). Both run one statement
// over the shown view inside the same frame: the query lock, the sort and
// collation clauses, the load into the mode's records, the footer totals,
// the view's row count and the columns' editability.

#include "morvikgrid.h"

#include "desktopLog.h"
#include "morvikKomponentLezer.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"
#include "morvikVensterHaak.h"
#include "morvikbase.h"

#include <wx/app.h>
#include <wx/grid.h>

#include <memory>

bool MorvikGridBasis::magQuery() const
{
    return database && database->isOpen() && !tabelNaam.empty() && (modus == 0 || modus == 1);
}

wxString MorvikGridBasis::maakSorteerClausule()
{
    const int32_t kolom = sorteerKolom;
    const size_t aantal = modus == 0 ? VERZAMELING_KOLOMMEN : PROJEKT_KOLOMMEN;
    // A number outside the layout has no field: no clause at all.
    if (kolom < 0 || static_cast<size_t>(kolom) >= aantal)
        return wxString();
    const wxString standaard = modus == 0 ? wxS("naam") : wxS("onderdeel");
    wxString veld = geefKolomVeld(modus, kolom);
    // The collection (or project) column exists only in the views over all
    // of them; sorting a single one by it would make the statement fail.
    if (!veld.empty() && (veld == wxS("verzameling") || veld == wxS("projektnaam")))
    {
        if (tabelNaam != sorteerKolomCacheTabel)
        {
            sorteerKolomCacheTabel = tabelNaam;
            sorteerKolomCache = applikatie->geefKolomNamen(tabelNaam, true);
        }
        if (sorteerKolomCache.Index(veld) == wxNOT_FOUND)
            veld.clear();
    }
    if (veld.empty())
        veld = standaard;
    zetSorteerKolomNaam(veld, false);
    return maakOrderBy();
}

wxString MorvikGridBasis::maakQuerySql(const wxString& waar)
{
    const wxString sorteer = maakSorteerClausule();
    const wxString collatie = !waar.empty() && database->isHoofdletterGevoelig() ? wxS(" collate binary") : wxString();
    laatsteQuery = wxS("select * from ") + tabelNaam + waar + collatie + sorteer;
    return laatsteQuery;
}

namespace
{
    // The footer figures of a collection view from the sums gathered while
    // its rows were read, with the meaning of the aggregate query over the
    // same rows: no further pass over the view.
    Statistiek verzamelingTotalen(MorvikApplikatie& app, const KomponentLijst& rijen, const StatistiekSom& som,
                                  const wxString& waar)
    {
        const wxString zicht = app.geefHuidigeVerzamelingZicht();
        if (zicht.empty() || !MorvikLeesHulp::controleerObjektNaam(zicht, "MorvikGridBasis::query"))
            return Statistiek();
        // No row read: an empty view has no figures, a filter that matched
        // nothing in a full one gives zeros.
        if (som.geefRijen() == 0 && (waar.empty() || app.geefAantalRijen(zicht) == 0))
            return Statistiek();
        return som.maakKomponentStatistiek(rijen);
    }
}

namespace
{
    // The records of the last read are deleted once the events now waiting
    // are handled, after the new rows were shown and painted: freeing a
    // whole view's records one by one costs as much as a tenth of reading
    // them. Without an application object they go at once.
    void laatLaterLos(KomponentLijst& lijst)
    {
        if (lijst.empty())
            return;
        auto oud = std::make_shared<KomponentLijst>(std::move(lijst));
        lijst.reserve(oud->size());
        if (wxTheApp)
            wxTheApp->CallAfter([oud]() mutable { oud.reset(); });
    }
}

void MorvikGridBasis::voerQueryUit(const wxString& waar, bool web, bool filter)
{
    // The view's rows are read again (also when the table asked for it
    // itself, after a move): an edit still open is ended while its row is
    // there. A web query leaves them alone.
    if (!web)
        sluitEditor(GetView());
    const wxString sql = maakQuerySql(waar);

    // The selected records, while the rows still are the view's: the same
    // records are selected in the new rows, wherever they come.
    std::vector<wxString> selektie;
    if (!web && getoondeRijen > 0 && static_cast<size_t>(getoondeRijen) == aantalInModus())
        selektie = geefSelektieSleutels();

    int resultaat;
    StatistiekSom som;
    if (modus == 0)
    {
        // The shown rows come with their "none stored" marks and the
        // footer's sums, read from the view in the same pass.
        if (web)
            resultaat = applikatie->query(sql, webKomponentRijen, wxEmptyString);
        else
        {
            laatLaterLos(komponentRijen);
            resultaat = MorvikKomponentLezer::leesAlles(*applikatie, sql, komponentRijen, wxEmptyString, &geenAfbeelding, &som);
        }
    }
    else
    {
        ProjektOnderdeelLijst& doel = web ? webProjektOnderdeelRijen : projektOnderdeelRijen;
        resultaat = applikatie->query(sql, doel, wxEmptyString);
    }

    if (!web)
    {
        // Whatever the outcome, the records may be new: cached pictures and
        // marks not read with these rows belong to the old ones.
        vergeetAfbeeldingen();
        if (modus != 0 || resultaat != 0 || geenAfbeelding.size() != aantalInModus())
            geenAfbeelding.assign(aantalInModus(), 0);
    }
    if (resultaat != 0)
    {
        DLOG_FOUT("MorvikGridBasis::query")("%s", _("Error querying the database!"));
        if (!web)
        {
            getoondeRijen = 0;
            pasRijenAan(0);
        }
        return;
    }
    if (web)
        return;
    laatsteWaar = waar;
    totalen = modus == 0 ? verzamelingTotalen(*applikatie, komponentRijen, som, waar)
                         : applikatie->geefProjektTotalen(projektOnderdeelRijen, waar, wxEmptyString);
    getoondeRijen = static_cast<int>(aantalInModus());
    pasRijenAan(getoondeRijen);
    selekteerSleutels(selektie);
    zetAttributenNaQuery(filter);
    if (GetView())
        GetView()->ForceRefresh();
    // A query the grid ran by itself (after an edit) shows its totals too.
    if (hoofdVenster)
        hoofdVenster->toonTotalen();
    // The remembered row is looked for once the new rows are in, also when
    // the grid is scrolled down and its first cell is not painted.
    if (modus == 0 && hoofdVenster)
        hoofdVenster->vraagSelektieHerstelAan();
}

void MorvikGridBasis::zetAttributenNaQuery(bool filter)
{
    if (modus == 0)
    {
        zetKolommenBewerkbaar(true);
        if (filter)
        {
            zetKolomBewerkbaar(13, false);
            zetKolomBewerkbaar(6, false);
            zetKolomBewerkbaar(10, false);
        }
        else
        {
            zetKolomBewerkbaar(0, false);
            zetKolomBewerkbaar(13, false);
        }
    }
    else
    {
        zetKolommenBewerkbaar(false);
        if (!filter)
            zetKolomBewerkbaar(1, true);
        zetKolomBewerkbaar(7, true);
        zetKolomBewerkbaar(9, true);
        zetKolomBewerkbaar(10, true);
        zetKolomBewerkbaar(11, true);
    }
}

// ----------------------------------------------------------- quick search

wxString MorvikGridBasis::maakZoekVoorwaarde(const wxString& zoekterm) const
{
    const wxString c = database->maakVergelijking(zoekterm, false);
    if (c.empty())
        return wxString();
    static const char* const verzamelingVelden[] = {" where naam", " or verpakking", " or fabrikant", " or beschrijving",
                                                    " or url", " or streepjeskode", " or lokatie"};
    static const char* const projektVelden[] = {" where onderdeel", " or verpakking", " or fabrikant",
                                                " or verzameling", " or kommentaar", " or kommentaar2",
                                                " or kommentaar3", " or lokatie"};
    wxString waar;
    if (modus == 0)
        for (const char* veld : verzamelingVelden)
            waar += wxString::FromUTF8(veld) + c;
    else
        for (const char* veld : projektVelden)
            waar += wxString::FromUTF8(veld) + c;
    return waar;
}

bool MorvikGridBasis::magZoeken()
{
    if (!magQuery())
        return false;
    if (!MorvikLeesHulp::controleerObjektNaam(tabelNaam, "MorvikGridBasis::query"))
        return false;
    // The quick search reads views only.
    return database->bestaatZicht(tabelNaam, true, wxEmptyString);
}

void MorvikGridBasis::query(const wxString& zoekterm, bool web)
{
    wxCriticalSectionLocker slot(querySlot);
    if (magZoeken())
        voerQueryUit(maakZoekVoorwaarde(zoekterm), web, false);
}

// ------------------------------------------------------------- filter query

wxString MorvikGridBasis::operatorTekst(int32_t code)
{
    switch (code)
    {
    case 1:
        return wxS("<");
    case 2:
        return wxS("==");
    case 3:
        return wxS(">");
    default:
        return wxString();
    }
}

wxString MorvikGridBasis::vergelijking(const wxString& tekst, bool uitsluiten) const
{
    return database->maakVergelijking(tekst, uitsluiten);
}

// An invalid date gives no date condition at all (see datumDeel).
wxString MorvikGridBasis::datumWaarde() const
{
    return SQLite3Basis::maakTekstLiteraal(datumFilter.Format(wxS("%Y-%m-%d")));
}

wxString MorvikGridBasis::maakAantalVoorwaarde(const wxString& kolom, const wxString& verbinding) const
{
    const wxString op1 = operatorTekst(aantalOperator1);
    if (op1.empty())
        return wxString();
    const wxString eerste = kolom + op1 + wxString::Format(wxS("%d"), aantalFilter1);
    const wxString op2 = operatorTekst(aantalOperator2);
    // A second comparison without a known operator or join is left out.
    if (op2.empty() || aantalVerbinding < 0 || aantalVerbinding > 3)
        return verbinding + wxS("(") + eerste + wxS(")");
    const wxString tweede = kolom + op2 + wxString::Format(wxS("%d"), aantalFilter2);
    if (aantalVerbinding == 3)
        return verbinding + SQLite3Basis::maakXorExpressie(eerste, tweede);
    static const char* const koppel[] = {"", " and ", " or "};
    return verbinding + wxS("(") + eerste + wxString::FromUTF8(koppel[aantalVerbinding]) + tweede + wxS(")");
}

wxString MorvikGridBasis::maakFilterVoorwaarde() const
{
    const bool verzameling = modus == 0;
    const wxString naamVeld = verzameling ? wxS("naam") : wxS("onderdeel");
    const wxString datumVeld = verzameling ? wxS("maakDatum") : wxS("toewijzingDatum");
    const wxString aantalVeld = verzameling ? wxS("aantal") : wxS("gebruikt");
    const bool metDatum = datumModus != 0 && !operatorTekst(datumModus).empty() && datumFilter.IsValid();
    const wxString datumDeel = metDatum ? datumVeld + operatorTekst(datumModus) + datumWaarde() : wxString();
    const wxString afbeeldingDeel =
        afbeeldingFilter == 0 ? wxString() : wxString(afbeeldingFilter == 2 ? wxS("afbeeldingAanwezig==1") : wxS("afbeeldingAanwezig==0"));
    const wxString streepjesDeel = streepjesAfbeeldingFilter == 0
                                       ? wxString()
                                       : wxString(streepjesAfbeeldingFilter == 2 ? wxS("streepjesAfbeeldingAanwezig==1")
                                                                                 : wxS("streepjesAfbeeldingAanwezig==0"));
    const wxString k = vergelijking(kommentaarFilter, false);
    const wxString kommentaarDeel = kommentaarFilter.empty()
                                        ? wxString()
                                        : wxS("(kommentaar") + k + wxS(" or kommentaar2") + k + wxS(" or kommentaar3") + k + wxS(")");

    // The tail shared by forms A and B: date, quantity, pictures or comments.
    auto staart = [&](bool metKommentaar) {
        wxString t;
        if (metDatum)
            t += wxS(" and ") + datumDeel;
        t += maakAantalVoorwaarde(aantalVeld, wxS(" and "));
        if (verzameling)
        {
            if (!afbeeldingDeel.empty())
                t += wxS(" and ") + afbeeldingDeel;
            if (!streepjesDeel.empty())
                t += wxS(" and ") + streepjesDeel;
        }
        else if (metKommentaar && !kommentaarDeel.empty())
            t += wxS(" and ") + kommentaarDeel;
        return t;
    };

    // Form A: an item by name and packaging.
    if (!naamFilter.empty() && !verpakkingFilter.empty())
        return wxS(" where ") + naamVeld + vergelijking(naamFilter, false) + wxS(" and verpakking") +
               vergelijking(verpakkingFilter, verpakkingUitsluiten) + staart(true);

    // Form B: a part number.
    if (!streepjesKodeFilter.empty())
    {
        if (verzameling)
        {
            const wxString kode = streepjesKodeExakt.isAan()
                                      ? wxS("streepjeskode==") + SQLite3Basis::maakTekstLiteraal(streepjesKodeFilter)
                                      : wxS("streepjeskode ") + vergelijking(streepjesKodeFilter, false);
            return wxS(" where ") + kode + staart(false);
        }
        // A project view has no part number: the name, date and quantity.
        // Without a name the next condition opens the clause, so that an
        // empty name does not leave a bare column as the first condition.
        if (!naamFilter.empty())
            return wxS(" where onderdeel") + vergelijking(naamFilter, false) + staart(false);
        wxString t = staart(false);
        if (t.StartsWith(wxS(" and ")))
            t = wxS(" where ") + t.Mid(5);
        return t;
    }

    // Form C: every condition that is set, in a fixed order.
    wxString waar;
    wxString verbinding = wxS(" where ");
    auto voegToe = [&](const wxString& tekst) {
        waar += verbinding + tekst;
        verbinding = wxS(" and ");
    };
    // The date brings its own blank; the quantity puts the connector in
    // front itself.
    auto datumEnAantal = [&] {
        if (metDatum)
            voegToe(wxS(" ") + datumDeel);
        const wxString aantal = maakAantalVoorwaarde(aantalVeld, verbinding);
        if (!aantal.empty())
        {
            waar += aantal;
            verbinding = wxS(" and ");
        }
    };
    if (!naamFilter.empty())
        voegToe(naamVeld + vergelijking(naamFilter, false));
    if (!verpakkingFilter.empty())
        voegToe(wxS("verpakking") + vergelijking(verpakkingFilter, verpakkingUitsluiten));
    if (!fabrikantFilter.empty())
        voegToe(wxS("fabrikant") + vergelijking(fabrikantFilter, fabrikantUitsluiten));
    if (!lokatieFilter.empty())
        voegToe(wxS("lokatie") + vergelijking(lokatieFilter, lokatieUitsluiten));
    if (verzameling)
    {
        if (!beschrijvingFilter.empty())
            voegToe(wxS("beschrijving") + vergelijking(beschrijvingFilter, false));
        if (!urlFilter.empty())
            voegToe(wxS("url") + vergelijking(urlFilter, false));
        datumEnAantal();
        if (!afbeeldingDeel.empty())
            voegToe(wxS(" ") + afbeeldingDeel);
        if (!streepjesDeel.empty())
            voegToe(wxS(" ") + streepjesDeel);
        return waar;
    }
    datumEnAantal();
    if (!kommentaarDeel.empty())
        voegToe(kommentaarDeel);
    if (beschikbaarheidFilter >= 0 && beschikbaarheidFilter <= 4 && beschikbaarheidModus >= 0 &&
        beschikbaarheidModus <= 3)
    {
        auto niveau = [](int i) {
            return wxS("beschikbaarheid==") + SQLite3Basis::maakTekstLiteraal(MorvikApplikatie::geefBeschikbaarheidTekst(i));
        };
        const int v = beschikbaarheidFilter;
        if (beschikbaarheidModus == 0)
            voegToe(niveau(v));
        else if (beschikbaarheidModus == 3)
            voegToe(wxS("beschikbaarheid!=") +
                    SQLite3Basis::maakTekstLiteraal(MorvikApplikatie::geefBeschikbaarheidTekst(v)));
        else
        {
            wxString tests;
            const int stap = beschikbaarheidModus == 1 ? -1 : 1;
            for (int i = v; i >= 0 && i <= 4; i += stap)
                tests += (tests.empty() ? wxString() : wxString(wxS(" or "))) + niveau(i);
            voegToe(wxS("(") + tests + wxS(")"));
        }
    }
    return waar;
}

void MorvikGridBasis::query()
{
    wxCriticalSectionLocker slot(querySlot);
    if (!magQuery())
        return;
    if (!MorvikLeesHulp::controleerObjektNaam(tabelNaam, "MorvikGridBasis::query"))
        return;
    voerQueryUit(maakFilterVoorwaarde(), false, true);
}
