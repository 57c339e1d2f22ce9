// The views over all collections and all projects: the combined item list,
// the project-use union, the image cache with names, the project unions,
// which project uses which item, and the descriptor hit lists.

#include "morvikbase.h"

#include "desktopLog.h"
#include "morvikSchema.h"

namespace
{
    bool hoofdSchemaAlleenLezen(wxSQLite3Database& db)
    {
        try
        {
            return db.IsReadOnly(wxS("main"));
        }
        catch (const wxSQLite3Exception&)
        {
            return true;
        }
    }
}

int MorvikApplikatie::maakAlleVerzamelingenZicht(bool verwijderEerst)
{
    int resultaat = 0;
    if (verwijderEerst)
        resultaat = executeEnkel(wxS("drop view if exists ") + MorvikSchema::verzamelingTotaalOverZichtZicht);

    const int aantal = geefAantalRijen(MorvikSchema::verzamelingenTabel);
    std::vector<SchemaRij> rijen;
    int overgeslagen = 0;
    if (aantal < 0 || leesVerzamelingRijen(rijen, overgeslagen) == 2)
        return 2;

    // A row that could not be taken (a name that is not ours) leaves the
    // unions as they are: a union without it would hide a collection.
    const bool onvolledig = static_cast<size_t>(aantal) != rijen.size();
    if (onvolledig)
        resultaat = 1;
    else if (aantal > 0)
    {
        wxString selects;
        for (const SchemaRij& rij : rijen)
        {
            if (!bestaatZicht(rij.zicht, true, wxEmptyString))
                maakKompZichten(rij.naam, false, true);
            if (!selects.empty())
                selects += wxS(" union ");
            selects += wxS("select v.label as verzameling,k.* from ") + MorvikSchema::verzamelingenTabel + wxS(" as v,") +
                       rij.zicht + wxS(" as k where v.zicht==") + maakTekstLiteraal(rij.zicht);
        }
        resultaat = executeEnkel(wxS("create temporary view if not exists ") + MorvikSchema::verzamelingTotaalOverZichtZicht +
                                 wxS(" as ") + selects);
    }
    if (!onvolledig)
    {
        // Dropped also when no collection is left, so that no stored view
        // reads the views of a deleted one.
        if (verwijderEerst)
            resultaat = executeEnkel(wxS("drop view if exists ") + MorvikSchema::projektKompTotaalZicht);
        if (resultaat == 0 && aantal > 0)
        {
            wxString gebruik;
            for (const SchemaRij& rij : rijen)
            {
                if (!gebruik.empty())
                    gebruik += wxS(" union ");
                gebruik += wxS("select * from ") + MorvikSchema::geefProjektKompZichtNaam(rij.zicht);
            }
            resultaat = executeEnkel(wxS("create view if not exists ") + MorvikSchema::projektKompTotaalZicht +
                                     wxS(" as select * from (") + gebruik + wxS(")"));
        }
    }

    // The cache view follows its own drop, so a renewal makes it even when
    // the unions above could not be made; the worse result is reported.
    int cacheResultaat = resultaat;
    if (verwijderEerst)
        cacheResultaat = executeEnkel(wxS("drop view if exists ") + MorvikSchema::kompAfbeeldingCacheZicht);
    if (cacheResultaat == 0 && !rijen.empty())
    {
        wxString selects;
        for (const SchemaRij& rij : rijen)
        {
            if (!selects.empty())
                selects += wxS(" union \n");
            selects += wxS(" select vz.naam as verzameling, k.naam as naam,vp.naam as verpakking,ac.afbeelding,"
                           "ac.streepjesAfbeelding from ") +
                       MorvikSchema::kompAfbeeldingCacheTabel +
                       wxS(" as ac \ninner join verzamelingen as vz on vz.id==ac.verzameling\ninner join ") + rij.naam +
                       wxS(" as k on k.comp_id==ac.onderdeel\ninner join verpakkingen as vp on vp.id==k.verpakking\n"
                           "where vz.naam==") +
                       maakTekstLiteraal(rij.naam) + wxS("\n");
        }
        cacheResultaat = executeEnkel(wxS("create temporary view if not exists ") + MorvikSchema::kompAfbeeldingCacheZicht +
                                      wxS(" as ") + selects);
    }
    if (resultaat == 2 || cacheResultaat == 2)
        return 2;
    return resultaat == 1 || cacheResultaat == 1 ? 1 : 0;
}

int MorvikApplikatie::maakHitLijstZichten()
{
    const wxString kolommen[] = {wxS("fabrikant"), wxS("verpakking"), wxS("lokatie")};
    const wxString lijsten[] = {MorvikSchema::fabrikantenHitLijstZicht, MorvikSchema::verpakkingenHitLijstZicht,
                                MorvikSchema::lokatiesHitLijstZicht};
    const wxString zichten[] = {MorvikSchema::fabrikantenZicht, MorvikSchema::verpakkingenZicht,
                                MorvikSchema::lokatiesZicht};
    for (size_t i = 0; i < 3; ++i)
    {
        const wxString& c = kolommen[i];
        // The inner query keeps one row per item name, so an item that
        // several collections hold counts once.
        if (executeEnkel(wxS("create temporary view if not exists ") + lijsten[i] + wxS(" as select tz.") + c +
                         wxS(" as naam,count(tz.") + c + wxS(") as optelling,\nvtzicht.verzamelingSoort from (select ") + c +
                         wxS(",count(") + c + wxS(") from\n") + MorvikSchema::verzamelingTotaalOverZichtZicht +
                         wxS(" group by naam) as tz\ninner join ") + zichten[i] + wxS(" as vtZicht on vtzicht.naam==tz.") + c +
                         wxS("\ngroup by naam order by optelling desc")) == 2)
            return 2;
    }
    return 0;
}

int MorvikApplikatie::maakAlleProjektenZicht(bool verwijderEerst)
{
    const int aantal = geefAantalRijen(MorvikSchema::projektenTabel);
    if (aantal < 0)
        return 2;
    if (aantal == 0)
    {
        // After the last project went: a stored union that still read its
        // views would fail on every look at all projects.
        if (verwijderEerst && !hoofdSchemaAlleenLezen(*this))
        {
            const int r = executeEnkel(wxS("drop view if exists ") + MorvikSchema::projektOverZichtZicht);
            const int t = executeEnkel(wxS("drop view if exists ") + MorvikSchema::projektTotaalOverZichtZicht);
            return r != 0 ? r : t;
        }
        return 0;
    }
    std::vector<SchemaRij> rijen;
    int overgeslagen = 0;
    if (leesProjektRijen(rijen, overgeslagen) == 2)
        return 2;
    // Neither union can be stored or kept in step on a file we may not write.
    if (hoofdSchemaAlleenLezen(*this))
        return 0;
    if (rijen.empty())
        return 1; // only damaged rows: nothing to join

    int resultaat = 0;
    if (verwijderEerst)
        resultaat = executeEnkel(wxS("drop view if exists ") + MorvikSchema::projektOverZichtZicht);
    if (resultaat == 0)
    {
        wxString selects;
        for (const SchemaRij& rij : rijen)
        {
            if (!selects.empty())
                selects += wxS(" union ");
            selects += wxS("select * from ") + rij.zicht;
        }
        resultaat = executeEnkel(wxS("create temporary view if not exists ") + MorvikSchema::projektOverZichtZicht +
                                 wxS(" as select * from (") + selects + wxS(")"));
    }

    if (verwijderEerst)
        resultaat = executeEnkel(wxS("drop view if exists ") + MorvikSchema::projektTotaalOverZichtZicht);
    if (resultaat == 0)
    {
        wxString selects;
        for (const SchemaRij& rij : rijen)
        {
            if (!selects.empty())
                selects += wxS(" union ");
            wxString totaal(rij.zicht);
            totaal.Replace(MorvikSchema::projektZichtPrefix, MorvikSchema::projektTotaalZichtPrefix);
            selects += wxS("select * from ") + totaal;
        }
        resultaat = executeEnkel(wxS("create view if not exists ") + MorvikSchema::projektTotaalOverZichtZicht +
                                 wxS(" as select * from (") + selects + wxS(")"));
    }
    // Damaged rows were left out of the unions; the caller warns.
    return resultaat == 0 && overgeslagen > 0 ? 1 : resultaat;
}

int MorvikApplikatie::maakProjektGebruikZicht(bool verwijderEerst)
{
    if (hoofdSchemaAlleenLezen(*this))
        return 0;
    if (verwijderEerst)
        executeEnkel(wxS("drop view if exists ") + MorvikSchema::onderdelenInProjektenZicht);
    return executeEnkel(wxS("create temporary view if not exists ") + MorvikSchema::onderdelenInProjektenZicht +
                        wxS(" as select projektnaam as projektlabel,verzameling,onderdeel,verpakking,gebruikt from ") +
                        MorvikSchema::projektTotaalOverZichtZicht + wxS(" inner join ") + MorvikSchema::projektenTabel +
                        wxS(" prjk on prjk.label==projektnaam"));
}
