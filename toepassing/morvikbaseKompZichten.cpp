// The views of one collection (items, images, project use) and of one
// project (lines with their availability, totals, limiting items), their
// renewal, and the rows of verzamelingen and projekten they are made from.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"

namespace
{
    // Logs one rejected name as an error under the caller's own function name. The text goes in as
    // the argument of "%s", so a percent sign inside a damaged name is printed and not taken for a
    // format code.
    void meldVreemdeNaam(const wxString& naam, const char* herkomst)
    {
        wxLogger(wxLOG_Error, __FILE__, __LINE__, herkomst, wxLOG_COMPONENT)
            .Log("%s", _("The database holds an invalid table or view name") +
                           DesktopFunkties::tussenAanhalingstekens(naam, true) +
                           _("and is probably damaged. Please repair the database."));
    }

    // The rating of stock against the need per unit, written by SQLite into
    // the project view with the untranslated captions.
    wxString beschikbaarheidExpressie()
    {
        // The branches run from the highest threshold down and the first match wins. With a need
        // of 4 per unit, a stock of 41 gives t[0], 40 gives t[1], 20 gives t[2], 8 gives t[3] and
        // 3 gives t[4]. The aliases pkz and p must be the ones used in the from clause of
        // maakProjektTotaalZicht.
        const auto& t = MorvikSchema::beschikbaarheidTeksten;
        return wxS("case when (pkz.aantal > (10*p.gebruiktaantal)) then ") + SQLite3Basis::maakTekstLiteraal(t[0]) +
               wxS(" when (pkz.aantal  >(5*p.gebruiktaantal)) then ") + SQLite3Basis::maakTekstLiteraal(t[1]) +
               wxS(" when (pkz.aantal  >(2*p.gebruiktaantal)) then ") + SQLite3Basis::maakTekstLiteraal(t[2]) +
               wxS(" when (pkz.aantal >=p.gebruiktaantal) then ") + SQLite3Basis::maakTekstLiteraal(t[3]) +
               wxS(" else ") + SQLite3Basis::maakTekstLiteraal(t[4]) + wxS(" end beschikbaarheid");
    }
}

// Fills rijen with the usable collection rows and counts the others in overgeslagen. The result is
// 2 when the query or the reading fails and 0 otherwise; a failure halfway leaves the rows read so
// far in rijen.
int MorvikApplikatie::leesVerzamelingRijen(std::vector<SchemaRij>& rijen, int& overgeslagen)
{
    rijen.clear();
    overgeslagen = 0;
    wxSQLite3ResultSet resultaat;
    if (executeQueryExternResultaat(wxS("select id,naam,zicht,label from ") + MorvikSchema::verzamelingenTabel, resultaat) != 0)
        return 2;
    try
    {
        while (resultaat.NextRow())
        {
            SchemaRij rij;
            // A NULL id comes back as -1.
            rij.id = resultaat.GetInt(0, -1);
            rij.naam = resultaat.GetAsString(1);
            rij.zicht = resultaat.GetAsString(2);
            rij.label = resultaat.GetAsString(3);
            // This test comes before the name check, so the combined entry is counted as skipped
            // without being reported as damage.
            if (rij.naam == MorvikSchema::alleKompTabellen)
            {
                // The combined entry is never a table of its own.
                ++overgeslagen;
                continue;
            }
            // Both names are later pasted into SQL as text, so a row with an unexpected table or
            // view name is left out here instead of reaching a create or drop statement.
            if (!MorvikSchema::isVerzamelingTabelNaam(rij.naam) || !MorvikSchema::isVerzamelingZichtNaam(rij.zicht))
            {
                // Reports the table name if that is the one that failed, and the view name only
                // when the table name was accepted.
                meldVreemdeNaam(MorvikSchema::isVerzamelingTabelNaam(rij.naam) ? rij.zicht : rij.naam,
                                "MorvikApplikatie::leesVerzamelingRijen");
                ++overgeslagen;
                continue;
            }
            rijen.push_back(rij);
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::leesVerzamelingRijen")("%s", _("SQLite3 error:") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        return 2;
    }
    return 0;
}

// Works like leesVerzamelingRijen, with the rows sorted by label and no separate test for a
// combined entry. One rejected row does not end the reading; it is logged, counted and passed
// over.
int MorvikApplikatie::leesProjektRijen(std::vector<SchemaRij>& rijen, int& overgeslagen)
{
    rijen.clear();
    overgeslagen = 0;
    wxSQLite3ResultSet resultaat;
    if (executeQueryExternResultaat(wxS("select id,naam,zicht,label from ") + MorvikSchema::projektenTabel +
                                        wxS(" order by label asc"),
                                    resultaat) != 0)
        return 2;
    try
    {
        while (resultaat.NextRow())
        {
            SchemaRij rij;
            rij.id = resultaat.GetInt(0, -1);
            rij.naam = resultaat.GetAsString(1);
            rij.zicht = resultaat.GetAsString(2);
            rij.label = resultaat.GetAsString(3);
            if (!MorvikSchema::isProjektTabelNaam(rij.naam) || !MorvikSchema::isProjektZichtNaam(rij.zicht))
            {
                meldVreemdeNaam(MorvikSchema::isProjektTabelNaam(rij.naam) ? rij.zicht : rij.naam,
                                "MorvikApplikatie::leesProjektRijen");
                ++overgeslagen;
                continue;
            }
            rijen.push_back(rij);
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::leesProjektRijen")("%s", _("SQLite3 error:") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        return 2;
    }
    return 0;
}

// Makes the item view, the picture view and the project-use view of one collection. With
// verwijderEerst each is dropped just before it is made again, which is how a changed definition
// gets in; without it an existing view stays as it is. The result is that of the last create, 0 if
// the project-use view was already there, or 2 for a rejected name.
int MorvikApplikatie::maakKompZichten(const wxString& tabel, bool verwijderEerst, bool tijdelijk)
{
    if (!MorvikSchema::isVerzamelingTabelNaam(tabel))
    {
        meldVreemdeNaam(tabel, "MorvikApplikatie::maakKompZichten");
        return 2;
    }
    const wxString kop = tijdelijk ? wxS("create temporary view if not exists ") : wxS("create view if not exists ");
    const wxString t = maakNaamLiteraal(tabel);
    // Shared by the item view and the picture view, so both must call the collection table k. It
    // closes with a semicolon and therefore has to be the last part of the statement. The inner
    // joins leave out an item whose package, manufacturer or location id has no matching row.
    const wxString verbindingen = wxS(" inner join ") + MorvikSchema::verpakkingenTabel + wxS(" v on v.id==k.verpakking") +
                                  wxS(" inner join ") + MorvikSchema::fabrikantenTabel + wxS(" f on f.id==k.fabrikant") +
                                  wxS(" inner join ") + MorvikSchema::lokatiesTabel + wxS(" l on l.id==k.lokatie;");

    // The first argument of geefZichtNaam is 0 for collections and 1 for projects, the second
    // picks the view: here 0 is the item view and 1 the picture view.
    const wxString kompZicht = MorvikSchema::geefZichtNaam(0, 0, tabel);
    if (verwijderEerst)
        executeEnkel(wxS("drop view if exists ") + kompZicht);
    if (!bestaatZicht(kompZicht, tijdelijk, wxEmptyString))
    {
        // The pictures themselves stay out of this view; it gives 1 or 0 for their presence, which
        // queryAfbeelding reads before it fetches a blob. The value column is computed on reading:
        // 12 pieces at 0.25 give 3.
        executeEnkel(kop + kompZicht +
                     wxS(" as select k.naam as naam,v.naam as verpakking,f.naam as fabrikant,k.beschrijving,url,"
                         "streepjeskode,l.naam as lokatie,k.aantal,k.eenheidprijs as eenheidprijs,"
                         "k.aantal*k.eenheidprijs as waarde,k.maakDatum,k.modDatum,"
                         "(k.afbeelding is not null) as afbeeldingAanwezig,"
                         "(k.streepjesAfbeelding is not null) as streepjesAfbeeldingAanwezig from ") +
                     t + wxS(" as k") + verbindingen);
        // A temporary view belongs to the connection and does not alter the database file, so only
        // a stored one counts as a change.
        if (!tijdelijk)
            zetGewijzigd();
    }

    const wxString afbeeldingZicht = MorvikSchema::geefZichtNaam(0, 1, tabel);
    if (verwijderEerst)
        executeEnkel(wxS("drop view if exists ") + afbeeldingZicht);
    // Name and package name are selected along with the pictures because itemVoorwaarde looks up
    // the item by those two columns.
    if (!bestaatZicht(afbeeldingZicht, tijdelijk, wxEmptyString))
        executeEnkel(kop + afbeeldingZicht +
                     wxS(" as select k.naam as naam,v.naam as verpakking,k.afbeelding,k.streepjesAfbeelding from ") + t +
                     wxS(" as k") + verbindingen);

    // Stored whatever the flag says: the stored project views read it.
    const wxString gebruikZicht = MorvikSchema::geefProjektKompZichtNaam(kompZicht);
    if (verwijderEerst)
        executeEnkel(wxS("drop view if exists ") + gebruikZicht);
    if (bestaatZicht(gebruikZicht, tijdelijk, wxEmptyString))
        return 0;
    // The collection row is picked by the where clause and joined to each item, so label and id
    // are read at query time and a changed label needs no new view. Without a row for this table
    // in verzamelingen the view is empty. The columns verz_id and komp_id are the keys by which
    // project lines find their item.
    return executeEnkel(wxS("create view if not exists ") + gebruikZicht +
                        wxS(" as select verz.label as verzameling,verz.id as verz_id,k.naam as naam,"
                            "k.comp_id as komp_id,verp.naam as verpakking,fab.naam as fabrikant,lok.naam as lokatie,"
                            "aantal,eenheidprijs from ") +
                        MorvikSchema::verzamelingenTabel + wxS(" as verz,") + t + wxS(" as k inner join ") +
                        MorvikSchema::verpakkingenTabel + wxS(" as verp on verp.id==k.verpakking inner join ") +
                        MorvikSchema::fabrikantenTabel + wxS(" as fab on fab.id==k.fabrikant inner join ") +
                        MorvikSchema::lokatiesTabel + wxS(" as lok on lok.id==k.lokatie where verz.naam==") +
                        maakTekstLiteraal(tabel));
}

// Drops the three views and the index of one collection in a fixed order and returns the first
// failure. It opens no transaction itself, so drops done before a failure are undone only if the
// caller rolls back.
int MorvikApplikatie::verwijderVerzamelingZichten(const Verzameling& verzameling)
{
    if (!MorvikSchema::isVerzamelingTabelNaam(verzameling.naam) || !MorvikSchema::isVerzamelingZichtNaam(verzameling.zicht))
    {
        meldVreemdeNaam(MorvikSchema::isVerzamelingTabelNaam(verzameling.naam) ? verzameling.zicht : verzameling.naam,
                        "MorvikApplikatie::verwijderVerzamelingZichten");
        return 2;
    }
    // No "if exists": a missing object is an error and stops the rest.
    const wxString opdrachten[] = {
        wxS("drop view ") + verzameling.zicht,
        wxS("drop view ") + MorvikSchema::geefProjektKompZichtNaam(verzameling.zicht),
        wxS("drop view ") + MorvikSchema::geefZichtNaam(0, 1, verzameling.naam),
        wxS("drop index ") + MorvikSchema::geefIndexNaam(verzameling.naam),
    };
    for (const wxString& opdracht : opdrachten)
    {
        const int resultaat = executeEnkel(opdracht);
        if (resultaat != 0)
            return resultaat;
    }
    return 0;
}

// Rebuilds the temporary views of the open collection. When the combined entry is open, the views
// of each accepted collection come first and the combined view last. Without an open collection
// nothing happens.
void MorvikApplikatie::vernieuwKompZicht()
{
    if (huidigeVerzamelingNaam.empty())
        return;
    if (huidigeVerzamelingNaam != MorvikSchema::alleKompTabellen)
    {
        maakKompZichten(huidigeVerzamelingNaam, true, true);
        return;
    }
    std::vector<SchemaRij> rijen;
    int overgeslagen = 0;
    leesVerzamelingRijen(rijen, overgeslagen);
    for (const SchemaRij& rij : rijen)
        maakKompZichten(rij.naam, true, true);
    maakAlleVerzamelingenZicht(true);
}

// Builds a small chain: the project view joins lines to stock, and the totals view and the
// limiting-items view both select from it, so it has to be made first. The flag tijdelijkTest only
// steers the existence check; the views are created as stored ones. The result is that of the
// limiting-items view.
int MorvikApplikatie::maakProjektTotaalZicht(const wxString& tabel, bool verwijderEerst, bool tijdelijkTest, bool unies)
{
    if (!MorvikSchema::isProjektTabelNaam(tabel))
    {
        meldVreemdeNaam(tabel, "MorvikApplikatie::maakProjektTotaalZicht");
        return 2;
    }
    const wxString projektZicht = MorvikSchema::geefZichtNaam(1, 0, tabel);
    const wxString totaalZicht = MorvikSchema::geefZichtNaam(1, 2, tabel);
    const wxString minZicht = MorvikSchema::geefZichtNaam(1, 4, tabel);

    if (verwijderEerst)
        executeEnkel(wxS("drop view if exists ") + projektZicht);
    if (!bestaatZicht(projektZicht, tijdelijkTest, wxEmptyString))
        zetGewijzigd();
    // The column eenheden tells how many units the stock allows: with integer columns, 17 in stock
    // and 5 per unit give 3, the remainder being dropped. For the same line at a price of 0.25,
    // gebruiktprijs is 1.25. The inner join leaves out a line whose item is not found.
    executeEnkel(wxS("create view if not exists ") + projektZicht +
                 wxS(" as select pkz.verzameling,pkz.naam as onderdeel,pkz.verpakking,pkz.fabrikant,pkz.lokatie,"
                     "pkz.aantal,p.gebruiktAantal as gebruikt,p.gebruiktAantal*pkz.eenheidprijs as gebruiktprijs,"
                     "p.kommentaar as kommentaar,p.kommentaar2 as kommentaar2,p.kommentaar3 as kommentaar3,"
                     "p.toewijzingDatum as toewijzingDatum,pkz.aantal/p.gebruiktAantal as eenheden,") +
                 beschikbaarheidExpressie() + wxS(" from ") + MorvikSchema::projektKompTotaalZicht +
                 wxS(" as pkz inner join ") + maakNaamLiteraal(tabel) +
                 wxS(" as p on p.verzameling==pkz.verz_id and p.onderdeel==pkz.komp_id"));

    if (verwijderEerst)
        executeEnkel(wxS("drop view if exists ") + totaalZicht);
    // Takes over all columns of the project view through pz.* and puts the project label in front,
    // so rows of several projects can be told apart.
    executeEnkel(wxS("create view if not exists ") + totaalZicht + wxS(" as select prjk.label as projektnaam,pz.* from ") +
                 projektZicht + wxS(" as pz inner join ") + MorvikSchema::projektenTabel +
                 wxS(" as prjk on prjk.naam==") + maakTekstLiteraal(tabel));

    if (verwijderEerst)
        executeEnkel(wxS("drop view if exists ") + minZicht);
    // The lowest number of units comes first, because that item limits the project: with 3, 7 and
    // 12 units possible, only 3 can be built.
    const int resultaat = executeEnkel(wxS("create view if not exists ") + minZicht +
                                       wxS(" as select verzameling,onderdeel,verpakking,eenheden from ") + projektZicht +
                                       wxS(" order by eenheden asc limit 10"));

    // Callers that handle many projects pass false here and rebuild the combined view once
    // afterwards.
    if (unies)
    {
        maakAlleProjektenZicht(true);
        maakProjektGebruikZicht(true);
        zetGewijzigd();
    }
    return resultaat;
}

// Rebuilds the views of the open project, or those of each accepted project when the combined
// entry is open. In that case the combined view is made once after the loop instead of once per
// project.
void MorvikApplikatie::vernieuwProjektZichten()
{
    if (huidigProjektNaam.empty())
        return;
    if (huidigProjektNaam != MorvikSchema::alleProjektTabellen)
    {
        maakProjektTotaalZicht(huidigProjektNaam, true, true, true);
        return;
    }
    std::vector<SchemaRij> rijen;
    int overgeslagen = 0;
    leesProjektRijen(rijen, overgeslagen);
    for (const SchemaRij& rij : rijen)
        maakProjektTotaalZicht(rij.naam, true, true, false);
    maakAlleProjektenZicht(true);
}
