// Small look-ups about items and projects: presence counters, the view of a
// label, item ids and the item of an id, the execution log and the items
// that limit how many units of a project the stock allows.

#include "morvikbase.h"

#include "desktopLog.h"
#include "morvikKomponentHulp.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

#include <limits>

// Answers small questions about items and projects by building SQL text around a view or table
// name and quoted literals, then running it through the class's query helpers. Object names go
// into that text unquoted, so names that arrive from outside or from stored data are checked
// first. An item found by its id travels from the table row to the matching view, is built there
// as a Komponent and gets its images from a second view on request. The last two methods turn the
// largest permitted count into limits on project units.
int MorvikApplikatie::aanwezigheidNaamVerpakkingTeller(const wxString& naam, const wxString& verpakking, bool ongelijk,
                                                       const wxString& zichtNaam)
{
    // An empty view name falls back on huidigeVerzamelingZicht, so the answer then depends on
    // which collection is current at the time of the call.
    const wxString zicht = zichtNaam.empty() ? huidigeVerzamelingZicht : zichtNaam;
    if (!MorvikLeesHulp::controleerObjektNaam(zicht, "MorvikApplikatie::aanwezigheidNaamVerpakkingTeller"))
        return -1;
    // Only the packaging test is reversed by ongelijk; the name has to match either way. With
    // ongelijk set the count is of items with the same name in another packaging.
    const wxString sql = wxS("select count(*) from ") + zicht + wxS(" where naam==") + maakTekstLiteraal(naam) +
                         wxS(" and verpakking") + (ongelijk ? wxS("!=") : wxS("==")) + maakTekstLiteraal(verpakking);
    DLOG_TRACE("(aanwezigheidNaamVerpakkingTeller) sql = %s", sql);
    return executeScalar(sql);
}

int MorvikApplikatie::aanwezigheidStreepjesKodeTeller(const wxString& streepjeskode, const wxString& zichtNaam)
{
    const wxString zicht = zichtNaam.empty() ? huidigeVerzamelingZicht : zichtNaam;
    // A refused name gives -1, which keeps it apart from 0, the answer for a barcode that does not
    // occur.
    if (!MorvikLeesHulp::controleerObjektNaam(zicht, "MorvikApplikatie::aanwezigheidStreepjesKodeTeller"))
        return -1;
    const wxString sql = wxS("select count(*) from ") + zicht + wxS(" where streepjeskode==") + maakTekstLiteraal(streepjeskode);
    DLOG_TRACE("(aanwezigheidStreepjesKodeTeller) sql = %s", sql);
    return executeScalar(sql);
}

// Asks for exactly one cached row for collection, name and packaging together; a count of two
// gives false just as zero does.
bool MorvikApplikatie::bestaatCacheAfbeelding(const Komponent& komponent)
{
    return executeScalar(wxS("select count(*) from ") + MorvikSchema::kompAfbeeldingCacheZicht + wxS(" where verzameling==") +
                         maakTekstLiteraal(komponent.verzameling) + wxS(" and naam==") + maakTekstLiteraal(komponent.naam) +
                         wxS(" and verpakking==") + maakTekstLiteraal(komponent.verpakking)) == 1;
}

wxString MorvikApplikatie::geefVerzamelingZichtVanLabel(const wxString& label)
{
    wxString zicht = leesTekstWaarde(MorvikSchema::verzamelingenZicht, wxS("zicht"), wxS("label==") + maakTekstLiteraal(label), 0,
                                     wxEmptyString);
    // The view name is itself stored data, so it is checked after reading. A foreign name is
    // reported and answered as empty; a name that is already empty passes without a report.
    if (!zicht.empty() && !MorvikSchema::isVerzamelingZichtNaam(zicht))
    {
        MorvikLeesHulp::meldVreemdeNaam(zicht, "MorvikApplikatie::geefVerzamelingZichtVanLabel");
        return wxEmptyString;
    }
    return zicht;
}

int MorvikApplikatie::geefOnderdeelId(const wxString& tabelNaam, const wxString& naam, const wxString& verpakking)
{
    if (!MorvikLeesHulp::controleerObjektNaam(tabelNaam, "MorvikApplikatie::geefOnderdeelId"))
        return -1;
    // The table keeps the packaging as an id, so the subquery first turns its name into one. An
    // unknown packaging makes the subquery NULL, no row matches and the result is -1.
    wxArrayInt ids = leesIntKolom(tabelNaam, wxS("comp_id"),
                                  wxS("naam==") + maakTekstLiteraal(naam) + wxS(" and verpakking==(select id from ") +
                                      MorvikSchema::verpakkingenTabel + wxS(" where naam==") + maakTekstLiteraal(verpakking) + wxS(")"),
                                  0, false);
    // An id is given only when it is unambiguous: with matches 4 and 9 the answer is -1, the same
    // as with no match.
    return ids.size() == 1 ? ids[0] : -1;
}

// The key must hold exactly three parts in this order: table name, item name, packaging name.
int MorvikApplikatie::geefOnderdeelIdVanSleutel(const wxArrayString& sleutel)
{
    if (sleutel.size() != 3)
        return -1;
    return geefOnderdeelId(sleutel[0], sleutel[1], sleutel[2]);
}

// Returns 0 when the item is found, 1 when a row is missing, 2 for a foreign table name, a
// duplicate or a read error; a failing query passes its own status on. The caller's komponent is
// assigned only at the very end, so those earlier exits leave it untouched.
int MorvikApplikatie::geefOnderdeelVanId(uint32_t id, const wxString& tabelNaam, int32_t metAfbeeldingen, Komponent& komponent)
{
    if (!MorvikSchema::isVerzamelingTabelNaam(tabelNaam))
    {
        MorvikLeesHulp::meldVreemdeNaam(tabelNaam, "MorvikApplikatie::geefOnderdeelVanId");
        return 2;
    }
    wxSQLite3Table tabel;
    int resultaat = query(wxS("select naam,verpakking from ") + tabelNaam + wxString::Format(wxS(" where comp_id==%u"), id), tabel);
    if (resultaat != 0)
        return resultaat;
    if (tabel.GetRowCount() == 0)
        return 1;
    if (tabel.GetRowCount() > 1)
        return 2;
    tabel.SetRow(0);
    const wxString naam = tabel.GetAsString(0);
    // The table row holds a packaging id while the view is searched by packaging name, hence this
    // translation before the second query.
    const wxString verpakking = geefVasteWaardeNaam(0, tabel.GetInt(1, 0));
    const wxString zicht = MorvikSchema::geefZichtNaam(0, 0, tabelNaam);

    wxSQLite3Table rijen;
    resultaat = query(wxS("select * from ") + zicht + wxS(" where naam==") + maakTekstLiteraal(naam) + wxS(" and verpakking==") +
                          maakTekstLiteraal(verpakking),
                      rijen);
    if (resultaat != 0)
        return resultaat;
    if (rijen.GetRowCount() == 0)
        return 1;
    // Name and packaging must single out one row of the view as well; otherwise it would be
    // unclear which row belongs to the id.
    if (rijen.GetRowCount() > 1)
        return 2;
    try
    {
        rijen.SetRow(0);
        // By name in this result: the column-index map may belong to another view.
        auto tekst = [&](size_t i) { return rijen.GetAsString(kompZichtKolommen[i]); };
        // The positions in kompZichtKolommen must keep matching the constructor's arguments: 0 to
        // 6 are text, 7 a 64-bit integer, 8 a double, 9 and 10 dates. Changing the order of that
        // array would shift values into the wrong fields here.
        Komponent gevonden(tabelNaam, tekst(0), tekst(1), tekst(2), tekst(3), tekst(4), tekst(5), tekst(6),
                           rijen.GetInt64(kompZichtKolommen[7], 0).GetValue(),
                           rijen.GetDouble(kompZichtKolommen[8], 0.0), geefVerzamelingLabel(tabelNaam),
                           MorvikLeesHulp::leesDatum(tekst(9)), MorvikLeesHulp::leesDatum(tekst(10)));
        // Only the value 1 loads images. Failing to load them does not alter the result, since the
        // item itself has been read.
        if (metAfbeeldingen == 1)
            leesOnderdeelAfbeeldingen(gevonden);
        komponent = gevonden;
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::geefOnderdeelVanId")("%s", _("Query error :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        return 2;
    }
    return 0;
}

// Fills in what images it can and returns no status: a missing row or a failed query leaves the
// fields of komponent as they were.
void MorvikApplikatie::leesOnderdeelAfbeeldingen(Komponent& komponent)
{
    const wxString zicht = MorvikSchema::geefZichtNaam(0, 1, komponent.verzameling);
    if (!MorvikLeesHulp::controleerObjektNaam(zicht, "MorvikApplikatie::leesOnderdeelAfbeeldingen"))
        return;
    wxSQLite3ResultSet rij;
    if (executeQueryExternResultaat(wxS("select afbeelding,streepjesAfbeelding from ") + zicht + wxS(" where naam==") +
                                        maakTekstLiteraal(komponent.naam) + wxS(" and verpakking==") +
                                        maakTekstLiteraal(komponent.verpakking),
                                    rij) != 0)
        return;
    try
    {
        if (!rij.NextRow())
            return;
        wxImage afbeelding;
        // Each field is replaced only by an image that was both read and valid, so an unusable
        // first picture does not prevent the second from being set. An exception does skip
        // whatever follows it.
        if (leesAfbeeldingUitBlob(rij, wxS("afbeelding"), afbeelding) == 0 && afbeelding.IsOk())
            komponent.afbeelding = afbeelding;
        wxImage streepjes;
        if (leesAfbeeldingUitBlob(rij, wxS("streepjesAfbeelding"), streepjes) == 0 && streepjes.IsOk())
            komponent.streepjesAfbeelding = streepjes;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
}

// An empty label selects the executions of all projects; otherwise the label is compared with the
// naam column of the view. A failed query gives an empty list, and an exception while reading
// gives the rows gathered up to then.
UitgevoerdProjektLijst MorvikApplikatie::geefLijstUitgevoerdeProjekten(const wxString& label)
{
    UitgevoerdProjektLijst lijst;
    wxString sql = wxS("select * from ") + MorvikSchema::projektenUitgevoerdZicht;
    if (!label.empty())
        sql += wxS(" where naam==") + maakTekstLiteraal(label);
    wxSQLite3Table tabel;
    if (leesTabelMetQuery(sql, tabel) != 0)
    {
        DLOG_FOUT("MorvikApplikatie::geefLijstUitgevoerdeProjekten")
            ("%s", _("Unable to query the database. Please shut down and restart the application."));
        return lijst;
    }
    try
    {
        for (int rij = 0; rij < tabel.GetRowCount(); ++rij)
        {
            tabel.SetRow(rij);
            lijst.Add(new UitgevoerdProjekt(tabel.GetAsString(wxS("naam")), tabel.GetInt64(wxS("eenheden"), 0).GetValue(),
                                            tabel.GetAsString(wxS("beschrijving")),
                                            MorvikLeesHulp::leesDatum(tabel.GetAsString(wxS("uitgevoerdDatum")))));
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
    return lijst;
}

// Fills lijst with one entry per row of the view derived from the project's own view, and returns
// the smallest eenheden found there.
int64_t MorvikApplikatie::geefMinstBeschikbareProjektOnderdelen(const wxString& projektNaam, ProjektMinEenhedenLijst& lijst)
{
    const Projekt projekt = geefProjekt(0, projektNaam, 1);
    const wxString zicht = geefProjektMinEenhedenZichtNaam(projekt.zicht);
    if (zicht.empty() || !MorvikLeesHulp::controleerObjektNaam(zicht, "MorvikApplikatie::geefMinstBeschikbareProjektOnderdelen"))
        return -1;
    wxSQLite3Table tabel;
    if (query(wxS("select * from ") + zicht, tabel) == 0)
    {
        // Cleared only once the query has succeeded, so entries from an earlier call do not mix
        // with the new ones.
        lijst.Clear();
        try
        {
            for (int rij = 0; rij < tabel.GetRowCount(); ++rij)
            {
                tabel.SetRow(rij);
                lijst.Add(new ProjektMinEenheden(projektNaam, tabel.GetAsString(wxS("verzameling")),
                                                 tabel.GetAsString(wxS("onderdeel")), tabel.GetAsString(wxS("verpakking")),
                                                 tabel.GetInt64(wxS("eenheden"), 0).GetValue()));
            }
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT("MorvikApplikatie::geefMinstBeschikbareProjektOnderdelen")
                ("%s", _("Gathering project item assignments error :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
            return 0;
        }
    }
    wxSQLite3ResultSet minimum;
    if (executeQueryExternResultaat(wxS("select min(eenheden) from ") + zicht, minimum) != 0)
        return -1;
    try
    {
        // The aggregate gives one row even for an empty view, with NULL in it; the default
        // argument turns that into 0.
        return minimum.NextRow() ? minimum.GetInt64(0, 0).GetValue() : 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return -1;
    }
}

int64_t MorvikApplikatie::geefMeesteProjektEenhedenVoorGebruik(const wxString& projektNaam, wxString& onderdeel)
{
    const char* herkomst = "MorvikApplikatie::geefMeesteProjektEenhedenVoorGebruik";
    // Emptied first, so that an early return or a project without a limiting line does not leave
    // an old item name with the caller.
    onderdeel.clear();
    if (!MorvikSchema::isProjektTabelNaam(projektNaam))
    {
        MorvikLeesHulp::meldVreemdeNaam(projektNaam, herkomst);
        return -1;
    }
    // Per line executed (its item still there): a use k past the largest g
    // takes no unit more, not even of a line that uses none per unit; else
    // u units of p each fit while k + u * p <= g.
    const wxString grootste = wxString::Format(wxS("%lld"), static_cast<long long>(MorvikKomponentHulp::grootsteAantal));
    const wxString k = wxS("ifnull(p.kumulatiefGebruiktAantal,0)");
    // Integer division rounds down to whole units. With g = 1000, k = 400 and p = 250 it gives 600
    // / 250 = 2, as a third unit would reach 1150. The where clause keeps out lines with p = 0
    // unless k is already past g, and those take the first branch, so no division by zero decides
    // the outcome. Sorting upwards with limit 1 leaves the tightest line.
    const wxString sql = wxS("select case when ") + k + wxS(">") + grootste + wxS(" then 0 else (") + grootste + wxS("-") + k +
                         wxS(")/p.gebruiktAantal end as u,pkz.naam from ") + maakNaamLiteraal(projektNaam) +
                         wxS(" as p inner join ") + MorvikSchema::projektKompTotaalZicht +
                         wxS(" as pkz on p.verzameling==pkz.verz_id and p.onderdeel==pkz.komp_id where p.gebruiktAantal>0 or ") +
                         k + wxS(">") + grootste + wxS(" order by u asc limit 1");
    wxSQLite3ResultSet rij;
    if (executeQueryExternResultaat(sql, rij) != 0)
        return -1;
    try
    {
        // No row means that no line sets a limit, which is expressed as the largest 64-bit value
        // rather than as an error.
        if (!rij.NextRow())
            return std::numeric_limits<int64_t>::max();
        onderdeel = rij.GetAsString(1);
        return rij.GetInt64(0, 0).GetValue();
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return -1;
    }
}

int64_t MorvikApplikatie::geefMinsteProjektEenheden(const wxString& projektNaam)
{
    const char* herkomst = "MorvikApplikatie::geefMinsteProjektEenheden";
    const Projekt projekt = geefProjekt(0, projektNaam, 0);
    if (projekt.zicht.empty() || !MorvikLeesHulp::controleerObjektNaam(projekt.zicht, herkomst))
        return -1;
    // Per item, all its lines together: a stock s past the largest g comes
    // down to it with u units of p each once u >= (s - g) / p, rounded up.
    const wxString grootste = wxString::Format(wxS("%lld"), static_cast<long long>(MorvikKomponentHulp::grootsteAantal));
    // Adding p-1 before the division rounds up. With g = 1000, s = 1250 and p = 100 it gives 349 /
    // 100 = 3: two units still leave 1050, three leave 950. Two lines of 40 and 60 for one item
    // count as p = 100 through the grouping. The max picks the item that needs the most units.
    const wxString sql = wxS("select max(case when p>0 then (s-") + grootste + wxS("+p-1)/p else -1 end),min(p) from ") +
                         wxS("(select aantal as s,sum(gebruikt) as p from ") + projekt.zicht +
                         wxS(" group by verzameling,onderdeel,verpakking) where s>") + grootste;
    wxSQLite3ResultSet rij;
    if (executeQueryExternResultaat(sql, rij) != 0)
        return -1;
    try
    {
        // An aggregate over no rows gives NULL: no stock lies above the largest count, so no units
        // are needed.
        if (!rij.NextRow() || rij.IsNull(0))
            return 0;
        // Some item with too large a stock is not used up by this project, so no number of units
        // can bring it down. This must be tested before the maximum, which may come from another
        // item.
        if (rij.GetInt64(1, 0).GetValue() <= 0)
            return std::numeric_limits<int64_t>::max();
        return rij.GetInt64(0, 0).GetValue();
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return -1;
    }
}
