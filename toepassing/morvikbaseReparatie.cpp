// Repair of a damaged database in place: labels cleaned, unknown collection
// types reset, every table rebuilt from the program's own definitions,
// the database started again so that every view, trigger and index is
// made anew, and then every item and project line checked.
//
// Nothing the user stored is thrown away on the way: a table is rebuilt
// through the lossless rebuild (a rebuild that fails leaves the table as it
// was), records are stored with their pictures, and the execution log of a
// project survives the renewal of its views. Only project lines whose item
// no longer exists are removed, and a collection only when the user agrees.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikReparatieOpzoeken.h"
#include "morvikSchema.h"

#include <wx/utils.h>

#include <vector>

namespace
{
    using DesktopFunkties::tussenAanhalingstekens;
    using DesktopFunkties::tussenSpaties;

    // Every message below is logged under this one origin, whichever step it comes from, so the
    // log shows a repair as one run.
    const char* const HERKOMST = "MorvikApplikatie::repareerDeDatabase";

    wxString aanhalen(const wxString& tekst)
    {
        return tussenAanhalingstekens(tekst, true);
    }

    // Because this function is called fout, the catch blocks in this code name their exception
    // uitzondering; a local called fout would hide it.
    void fout(const wxString& tekst)
    {
        DLOG_FOUT(HERKOMST)("%s", tekst);
    }

    void waarschuwing(const wxString& tekst)
    {
        DLOG_WAARSCHUWING(HERKOMST)("%s", tekst);
    }

    void bericht(const wxString& tekst)
    {
        DLOG_BERICHT(HERKOMST)("%s", tekst);
    }
}

// Runs the repair and turns its outcome into a status: 0 when all steps succeeded, 1 when the file
// is read-only, 2 when the steps returned 1, and 3 for any other result. An overview check that
// returns 2, for example, ends as status 3.
void MorvikApplikatie::repareerDeDatabase()
{
    if (isAlleenLezen())
    {
        waarschuwing(_("The database cannot be repaired, because it was opened in read-only mode.Please try again with write permissions enabled."));
        // Refused, as any change of a read-only file: no success, no damage.
        zetStatus(1);
        return;
    }

    // Each statement up to the restart is committed on its own, so a stop
    // on the way keeps what was mended before it.
    geefAlleSavepointsVrij();
    // The views are dropped and made again during the repair, so column positions remembered from
    // before may no longer fit.
    komponentenKolomIndex.clear();
    VerzamelingLijst verzamelingen;
    // Read before anything is changed. This same list is used by the steps before the restart and
    // by the item check after it.
    geefVerzamelingen(verzamelingen, wxEmptyString);
    beginTransaktie();

    const int resultaat = repareerStappen(verzamelingen);

    if (resultaat == 0)
    {
        // A result of 0 can only come from the end of repareerStappen, after all save points were
        // released, so this never runs over a repair that stopped halfway.
        stofzuigDatabase();
        zetStatus(0);
    }
    else
        zetStatus(resultaat == 1 ? 2 : 3);
}

// Runs the steps in an order that matters: first labels, the collection overview and the tables,
// then the restart that makes the views anew, and only then the items and lines, which are read
// back through the program's normal readers. A collection or project that cannot be mended is
// reported and does not stop the run by itself; a failing overview, fixed table step that gives 2,
// or restart does.
int MorvikApplikatie::repareerStappen(VerzamelingLijst& verzamelingen)
{
    repareerVerzamelingLabels(verzamelingen);

    int resultaat = repareerVerzamelingOverzicht();
    if (resultaat != 0)
        return resultaat;

    repareerVerzamelingTabellen(verzamelingen);

    // Read only now, after the collections are done. The list also serves the line check after the
    // restart, with the labels as repareerProjektTabellen cleaned them.
    ProjektLijst projekten;
    geefProjekten(projekten, 1, wxS("label"), 0, wxEmptyString);
    repareerProjektTabellen(projekten);

    resultaat = repareerVasteTabellenEnZichten();
    if (resultaat == 2)
    {
        fout(_("During database repair, the database could not be initialized again. I am afraid this database is beyond repair."));
        return 2;
    }
    // The restart makes the dropped views again, and the checks below cannot do without them, so
    // both a 2 and a database that did not open end the repair.
    if (const int gestart = startDatabase(); gestart == 2 || gestart == NIET_GEOPEND)
    {
        fout(_("During database repair, the database could not be initialized again. I am afraid this database is beyond repair."));
        return 2;
    }
    beginTransaktie();
    resultaat = maakAlleVerzamelingenZicht(true);
    if (resultaat == 2)
        fout(_("Error while repairing the internal overview mechanism."));
    else
    {
        // repareerKomponenten returns nothing, so trouble with items shows only in the log. The
        // result of the whole repair is decided by the project lines.
        for (Verzameling& verzameling : verzamelingen)
            repareerKomponenten(verzameling);
        resultaat = repareerProjektOnderdelen(projekten);
    }
    geefAlleSavepointsVrij();
    return resultaat;
}

// Stores a cleaned label for each collection whose label changes when special characters are
// removed; the others are not written. The label in the list changes too, because later steps look
// a collection up by it.
void MorvikApplikatie::repareerVerzamelingLabels(VerzamelingLijst& verzamelingen)
{
    for (Verzameling& verzameling : verzamelingen)
    {
        const wxString schoon = DesktopFunkties::verwijderSpecialeTekens(verzameling.label);
        if (schoon == verzameling.label)
            continue;
        verzameling.label = schoon;
        // The list was read without pictures; the store writes the picture
        // too, so it gets the stored one.
        Verzameling opslag(verzameling);
        queryAfbeelding(opslag);
        if (verander(opslag, 0, 0) != 0)
            fout(_("Error sanitizing the collection label:") + tussenSpaties(schoon));
        else
            bericht(_("The label for collection") + tussenSpaties(verzameling.naam) +
                    _("was faulty. It was therefore sanitized."));
    }
}

// Compares the collections table with its view by name and mends rows the view does not show.
// Returns 0 when the overview is in order or was mended; any other value makes repareerStappen
// stop before a table is touched.
int MorvikApplikatie::repareerVerzamelingOverzicht()
{
    const wxString& tabel = MorvikSchema::verzamelingenTabel;
    wxArrayString ontbrekend;
    const int resultaat = vergelijkTabellen(tabel, MorvikSchema::verzamelingenZicht, wxS("naam"), wxS("naam"), ontbrekend, 4);
    switch (resultaat)
    {
    case 0:
        bericht(_("The collection overview was checked and found to to be without errors."));
        return 0;
    case 1:
        // For each missing name the mildest remedy comes first: its type is reset, which keeps the
        // collection. Removal is tried only when that update fails.
        for (const wxString& naam : ontbrekend)
        {
            if (executeEnkel(wxS("update ") + tabel + wxS(" set soort=2 where naam==") + maakTekstLiteraal(naam)) == 0)
            {
                const Verzameling verzameling = geefVerzameling(0, naam, false);
                waarschuwing(_("Collection") + aanhalen(verzameling.label) + _("had errors.") + wxS("\n") +
                             _("It was reset to a default type. Please check after repair."));
                continue;
            }
            // The label is read from the table itself, because this collection is one that the
            // view does not show.
            const wxString label = leesTekstWaarde(tabel, wxS("label"), wxS("naam==") + maakTekstLiteraal(naam), 0, wxEmptyString);
            const int verwijderd = verwijderVerzamelingNaCrash(label);
            if (verwijderd == 0)
                bericht(_("Collection") + aanhalen(label) + _("was removed from the database."));
            else
            {
                fout(_("Collection") + aanhalen(label) + _("is faulty but could not be removed from the database."));
                // A collection that can be neither reset nor removed ends the whole repair, and
                // the names after it are not handled.
                return verwijderd;
            }
        }
        return 0;
    case 2:
        // The view itself is dropped here and nothing puts it back in this run, which is why the
        // user is asked to close and reopen the database.
        verwijderZicht(MorvikSchema::verzamelingenZicht, true);
        fout(_("Your database was damaged internally.") + wxS("\n") + _("Several conflicting parts were removed.") + wxS("\n") +
             _("Please close the database now and open it again to complete the restoration."));
        return 2;
    default:
        fout(_("Your database is damaged beyond repair and cannot be recovered internally.") + wxS("\n") +
             _("Please close the application as soon as possible."));
        return 3;
    }
}

// Checks each collection table against its view and rebuilds it when they differ. Result 0 needs
// nothing, 1 and 2 lead to a rebuild, and any other result, or a rebuild that fails, leads to the
// question whether the collection may go.
void MorvikApplikatie::repareerVerzamelingTabellen(VerzamelingLijst& verzamelingen)
{
    for (Verzameling& verzameling : verzamelingen)
    {
        const wxString label = aanhalen(verzameling.label);
        // The views are made again first, so that the comparison is with a fresh view and not with
        // an old one that may itself be the damaged part. When this gives 2, the remaining
        // collections are left unchecked, but the repair goes on.
        if (maakKompZichten(verzameling.naam, true, false) == 2)
        {
            fout(_("Error refreshing this collection:") + label);
            return;
        }
        wxArrayString ontbrekend;
        const int vergelijking = vergelijkTabellen(verzameling.naam, verzameling.zicht, wxS("naam"), wxS("naam"), ontbrekend, 3);
        if (vergelijking == 0)
        {
            bericht(_("Collection") + label + _("was checked and found to to be without errors."));
            continue;
        }
        if (vergelijking == 1 || vergelijking == 2)
        {
            // The views are dropped before the table under them is replaced. They come back with
            // the restart in repareerStappen.
            verwijderVerzamelingZichten(verzameling);
            if (herbouwTabel(verzameling.naam, komponentKolomNamen, komponentKolomTypen, komponentTabelBeperkingen) == 0)
            {
                bericht(_("Collection") + label + _("had problems but these have been resolved.") + wxS("\n") +
                        _("The collection can be used again without problems."));
                continue;
            }
        }
        // The table keeps its rows when it cannot be rebuilt; whether the
        // collection goes is the user's call.
        if (verwijderVerzamelingNaCrash(verzameling.label) == 0)
            waarschuwing(_("Collection") + label + _("had problems that could not be resolved. It was removed from the database."));
        else
            fout(_("Collection") + label + _("is faulty but could not be removed from the database."));
    }
}

// Returns 0 when all three views are gone, including when they did not exist. The first failure
// ends the loop, and views dropped before it stay dropped.
int MorvikApplikatie::verwijderProjektZichtenBehoudLog(const Projekt& projekt)
{
    // The views only: the project's execution log is history the user keeps.
    const wxString zichten[] = {projekt.zicht, MorvikSchema::geefZichtNaam(1, 2, projekt.naam),
                                MorvikSchema::geefZichtNaam(1, 4, projekt.naam)};
    for (const wxString& zicht : zichten)
    {
        // Checked before the name is used, so that only a view the program could have made itself
        // is ever dropped.
        if (!MorvikSchema::isEigenObjektNaam(zicht))
            return 2;
        const int resultaat = executeEnkel(wxS("drop view if exists ") + maakNaamLiteraal(zicht));
        if (resultaat != 0)
            return resultaat;
    }
    return 0;
}

// Works in two passes: the labels of all projects are cleaned first, then each table is rebuilt
// and its view made again. A failure in the first pass is only reported, while one in the second
// ends it, leaving the projects after it as they were.
void MorvikApplikatie::repareerProjektTabellen(ProjektLijst& projekten)
{
    for (Projekt& projekt : projekten)
    {
        const wxString schoon = DesktopFunkties::verwijderSpecialeTekens(projekt.label);
        if (schoon == projekt.label)
            continue;
        projekt.label = schoon;
        Projekt opslag(projekt);
        queryAfbeelding(opslag);
        if (verander(opslag, 0, 0) != 0)
            fout(_("Error sanitizing the project label:") + tussenSpaties(schoon));
        else
            bericht(_("The label for project") + tussenSpaties(projekt.naam) + _("was faulty. It was therefore sanitized."));
    }

    for (Projekt& projekt : projekten)
    {
        // The order of these three conditions is the order of the work. A foreign name stops
        // before any SQL, and a table is rebuilt only after its views were dropped.
        if (!MorvikSchema::isProjektTabelNaam(projekt.naam) ||
            verwijderProjektZichtenBehoudLog(projekt) != 0 ||
            herbouwTabel(projekt.naam, projektKolomNamen, projektKolomTypen, projektTabelBeperkingen) != 0)
        {
            fout(_("Error while refreshing project tables.\nPlease close the application as soon as possible."));
            return;
        }
        if (maakProjektTotaalZicht(projekt.naam, false, false, false) != 0)
        {
            fout(_("Project") + aanhalen(projekt.label) + _("was not refreshed and is still faulty."));
            return;
        }
        bericht(_("Project") + aanhalen(projekt.label) + _("was refreshed."));
    }
}

// Rebuilds the three tables of fixed values and drops the shared views, which the restart makes
// again. Returns 0, or the code of the first step that failed.
int MorvikApplikatie::repareerVasteTabellenEnZichten()
{
    // The row number is the kind of fixed value: 0 packages, 1 creators, 2 locations. The two
    // message arrays and the vasteWaarde arrays are indexed with the same number, so all must keep
    // this order.
    const wxString zichten[3][2] = {
        {MorvikSchema::verpakkingenZicht, MorvikSchema::verpakkingenHitLijstZicht},
        {MorvikSchema::fabrikantenZicht, MorvikSchema::fabrikantenHitLijstZicht},
        {MorvikSchema::lokatiesZicht, MorvikSchema::lokatiesHitLijstZicht},
    };
    const wxString fouten[3] = {
        _("Error while refreshing the packages table.\nPlease close the application as soon as possible."),
        _("Error while refreshing the creators table.\nPlease close the application as soon as possible."),
        _("Error while refreshing locations table.\nPlease close the application as soon as possible."),
    };
    const wxString berichten[3] = {
        _("The packages table was refreshed."),
        _("The creators table was refreshed."),
        _("The locations table was refreshed."),
    };
    int resultaat = 0;
    for (size_t soort = 0; soort < 3; ++soort)
    {
        verwijderZicht(zichten[soort][0], true);
        verwijderZicht(zichten[soort][1], true);
        resultaat = herbouwTabel(vasteWaardeTabellen[soort], vasteWaardeKolomNamen[soort], vasteWaardeKolomTypen[soort],
                                 vasteWaardeBeperkingen[soort]);
        if (resultaat != 0)
        {
            fout(fouten[soort]);
            return resultaat;
        }
        bericht(berichten[soort]);
    }

    const wxString interneFout = _("Error while repairing internal DB views.\nPlease close the application as soon as possible.");
    const wxString gedeeld[] = {MorvikSchema::verzamelingenZicht, MorvikSchema::verzamelingenTotaalZicht,
                                MorvikSchema::verzamelingTotaalOverZichtZicht, MorvikSchema::projektenZicht,
                                MorvikSchema::projektenUitgevoerdZicht};
    for (const wxString& zicht : gedeeld)
    {
        resultaat = execute(wxS("drop view if exists ") + zicht);
        if (resultaat != 0)
        {
            fout(interneFout);
            // Leaves the loop instead of the method, so the pause below is also taken after a
            // failure; the code is returned after it.
            break;
        }
    }
    // Gives other readers of the file a moment before the restart.
    wxMilliSleep(2000);
    if (resultaat != 0)
        return resultaat;

    const wxString losse[] = {MorvikSchema::toepassingSoortenVasteTabelZicht, MorvikSchema::toepassingSoortenGebruikerZicht,
                              MorvikSchema::verzamelingTotaalOverZichtZicht, MorvikSchema::projektKompTotaalZicht};
    for (const wxString& zicht : losse)
    {
        resultaat = verwijderZicht(zicht, true);
        if (resultaat != 0)
        {
            fout(interneFout);
            return resultaat;
        }
    }
    return 0;
}

// Checks one collection and its items after the restart. The items are read twice, raw from the
// table and through the normal reader, because a damaged row can be missing from the second. What
// was missing is restored first, and then every item is checked.
void MorvikApplikatie::repareerKomponenten(Verzameling& verzameling)
{
    const wxString label = aanhalen(verzameling.label);
    if (!verzameling.controleer(valuta.geefSymbool()))
    {
        Verzameling opslag(verzameling);
        queryAfbeelding(opslag);
        if (verander(opslag, 1, 0) == 2)
            fout(_("Error while repairing the internal elements of collection") + label);
        else
            waarschuwing(_("Collection") + label + _("had internal errors and was repaired."));
    }

    wxSQLite3Table ruw;
    // herstelOntbrekendeKomponenten reads these columns by position, 0 for naam up to 5 for
    // lokatie, so a change to this list must be made there as well.
    if (!MorvikSchema::isVerzamelingTabelNaam(verzameling.naam) ||
        query(wxS("select naam,maakDatum,url,verpakking,fabrikant,lokatie from ") + verzameling.naam, ruw) != 0)
        ruw = wxSQLite3Table();

    KomponentLijst komponenten;
    if (geefKomponentenVanLabel(verzameling.label, komponenten, wxS(" order by 1 asc")) == 2)
    {
        fout(_("Error while retrieving the items in collection") + wxS(" \"") + verzameling.label + wxS("\""));
        return;
    }
    DLOG_TRACE("Start reparatie van verzameling : %s", verzameling.label);

    // More raw rows than items means that the reader left some out. With 12 rows and 10 items, two
    // are looked up and restored.
    if (ruw.GetRowCount() > static_cast<int>(komponenten.size()))
    {
        fout(_("Collection") + label + _("contains damaged items.") + wxS(" ") +
             _("These will be restored. Missing attributes will be set to a default value."));
        herstelOntbrekendeKomponenten(verzameling, ruw, komponenten);
        // The items are read again so that the restored ones go through the check below too. When
        // this second read fails, the first list is used.
        const Verzameling opnieuw = geefVerzameling(1, verzameling.label, false);
        KomponentLijst tweede;
        if (geefKomponenten(opnieuw, tweede, wxS(" order by 1 asc")) == 2)
            fout(_("Error while retrieving the items in collection") + wxS(" \"") + verzameling.label + wxS("\""));
        else
            komponenten = std::move(tweede);
    }

    // The faulty items are copied in their checked state and stored only after the loop, so the
    // messages name all of them before the first write.
    std::vector<Komponent> teRepareren;
    for (Komponent& komponent : komponenten)
    {
        if (komponent.controleer())
            continue;
        waarschuwing(wxS(" ") + _("Item") + aanhalen(komponent.naam) + _("in collection") +
                     aanhalen(komponent.verzamelingLabel) + _("had errors and was repaired."));
        teRepareren.push_back(komponent);
    }
    for (Komponent& komponent : teRepareren)
    {
        // The store writes both pictures from the record: give it the stored
        // ones, not what the view read.
        Komponent opslag(komponent);
        geefVolledigeKomponent(opslag);
        // The dates and the unit price are taken again from the checked record, so that the full
        // read just done cannot put the faulty stored values back.
        opslag.maakDatum = komponent.maakDatum;
        opslag.modDatum = komponent.modDatum;
        opslag.eenheidprijs = komponent.eenheidprijs;
        if (verander(opslag, 0, 0, 0) == 2)
            fout(_("Error while repairing item") + aanhalen(komponent.naam) + _("in collection") + label);
    }
    if (!teRepareren.empty())
        waarschuwing(_("Collection") + label +
                     wxString::Format(_("had %d items that needed repairing."), static_cast<int>(teRepareren.size())));
}

// Finds the raw rows that have no counterpart in komponenten and gives them usable package,
// creator and location values. An error while reading ends the loop; rows handled before it stay
// restored.
void MorvikApplikatie::herstelOntbrekendeKomponenten(const Verzameling& verzameling, wxSQLite3Table& ruw,
                                                    const KomponentLijst& komponenten)
{
    try
    {
        for (int rij = 0; rij < ruw.GetRowCount(); ++rij)
        {
            ruw.SetRow(rij);
            const wxString naam = ruw.GetAsString(0);
            const wxDateTime maakDatum = DBOverzicht::leesDatum(ruw.GetAsString(1));
            bool gevonden = false;
            for (const Komponent& komponent : komponenten)
            {
                // A name alone is not enough, as items may share one. The creation dates must be
                // both missing or fall on the same day: 09:00 and 17:00 on one day match, the next
                // day does not. The time is ignored.
                if (komponent.naam == naam &&
                    (komponent.maakDatum.IsValid() == maakDatum.IsValid()) &&
                    (!maakDatum.IsValid() || komponent.maakDatum.IsSameDate(maakDatum)))
                {
                    gevonden = true;
                    break;
                }
            }
            if (gevonden)
                continue;
            Komponent hersteld;
            hersteld.zetVerzameling(verzameling);
            hersteld.naam = naam;
            hersteld.maakDatum = maakDatum;
            hersteld.url = ruw.IsNull(2) ? wxString() : ruw.GetAsString(2);
            // The row holds ids, while a Komponent holds names. A NULL id is looked up as -1. The
            // numbers 0, 1 and 2 are the kinds used in repareerVasteTabellenEnZichten.
            hersteld.verpakking = MorvikReparatieOpzoeken::geefVasteWaarde(*this, 0, ruw.GetInt(3, -1), wxEmptyString).naam;
            hersteld.fabrikant = MorvikReparatieOpzoeken::geefVasteWaarde(*this, 1, ruw.GetInt(4, -1), wxEmptyString).naam;
            hersteld.lokatie = MorvikReparatieOpzoeken::geefVasteWaarde(*this, 2, ruw.GetInt(5, -1), wxEmptyString).naam;
            // This call is what passes the gathered values on. Without it they would be lost with
            // hersteld at the end of each round.
            zetVasteWaardeIds(hersteld, 0, wxEmptyString);
        }
    }
    catch (const wxSQLite3Exception& uitzondering)
    {
        meldSQLiteFout(uitzondering);
    }
}

// Checks every project and its lines, after the combined projects view was made again. If that
// view gives 2, no project is checked. A project whose lines cannot be read is reported and
// skipped.
int MorvikApplikatie::repareerProjektOnderdelen(ProjektLijst& projekten)
{
    int resultaat = maakAlleProjektenZicht(true);
    if (resultaat == 2)
    {
        fout(_("Error while repairing the internal overview mechanism."));
        return resultaat;
    }
    for (Projekt& projekt : projekten)
    {
        const wxString label = aanhalen(projekt.label);
        if (!projekt.controleer())
        {
            Projekt opslag(projekt);
            queryAfbeelding(opslag);
            if (verander(opslag, 1, 0) == 2)
                fout(_("Error while repairing the internal elements of project") + label);
            else
                waarschuwing(_("Project") + label + _("had internal errors and was repaired."));
        }

        // Orphans go before the lines are read, so the list below holds no line that was just
        // found to have no item.
        verwijderWeesOnderdelen(projekt);

        ProjektOnderdeelLijst lijnen;
        resultaat = geefProjektOnderdelen(projekt.label, wxEmptyString, lijnen, wxS("onderdeel"), 5, 1);
        if (resultaat == 2)
        {
            fout(_("Error while retrieving the items in project") + label);
            continue;
        }
        DLOG_TRACE("Start reparatie van projekt : %s", projekt.label);
        for (ProjektOnderdeel& lijn : lijnen)
        {
            // controleer can change the line, so a copy is kept from before: vervang needs the old
            // line as well as the new one to replace it.
            const ProjektOnderdeel oud(lijn);
            if (lijn.controleer())
                continue;
            waarschuwing(wxS(" ") + _("Item") + aanhalen(lijn.onderdeel) + _("in project") + label +
                         _("had errors and was repaired."));
            resultaat = vervang(oud, lijn, 0);
            if (resultaat == 2)
                fout(_("Error while repairing the database (projects) for item") + aanhalen(lijn.onderdeel));
        }
    }
    return resultaat;
}

// Deletes the lines whose item is no longer in its collection. The work is split in two: first all
// orphans are gathered, then they are deleted, so an error while reading deletes nothing.
void MorvikApplikatie::verwijderWeesOnderdelen(const Projekt& projekt)
{
    // The name goes into the delete statement as it is, so a foreign one ends the call before
    // anything is read.
    if (!MorvikSchema::isProjektTabelNaam(projekt.naam))
        return;
    wxArrayString kolommen;
    kolommen.Add(wxS("id"));
    kolommen.Add(wxS("verzameling"));
    kolommen.Add(wxS("onderdeel"));
    wxSQLite3Table rijen;
    if (leesTabel(projekt.naam, kolommen, wxEmptyString, 0, wxEmptyString, rijen) == 2)
        return;
    std::vector<int> wezen;
    try
    {
        for (int rij = 0; rij < rijen.GetRowCount(); ++rij)
        {
            rijen.SetRow(rij);
            // A line stores the id of its collection, and the count below needs the table name. A
            // NULL id is looked up as -1.
            const wxString tabel = MorvikReparatieOpzoeken::geefVerzamelingNaamVanId(*this, rijen.GetInt(1, -1));
            // A line whose collection is unknown stays: there is nothing to
            // tell whether its item exists.
            if (!MorvikSchema::isVerzamelingTabelNaam(tabel))
                continue;
            // Only a count of exactly 0 makes a line an orphan. For a line with item 17, the
            // collection table is asked how many rows have comp_id 17; with 1 the line stays.
            if (executeScalar(wxString::Format(wxS("select count(*) from %s where comp_id==%d"), tabel, rijen.GetInt(2, -1))) == 0)
                wezen.push_back(rijen.GetInt(0, -1));
        }
    }
    catch (const wxSQLite3Exception& uitzondering)
    {
        meldSQLiteFout(uitzondering);
        return;
    }
    for (int id : wezen)
        executeEnkel(wxString::Format(wxS("delete from %s where id==%d"), projekt.naam, id));
}
