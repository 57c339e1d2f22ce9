// Reading project lines: the projects that use an item, an item's line in
// each of them, the lines of one project (whole or by availability) and
// whether a project already has a line for an item. Nothing here writes.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

namespace
{
    // The item key as the project views show it: collection label, name, package.
    wxString sleutelVoorwaarde(const wxString& label, const wxString& naam, const wxString& verpakking)
    {
        return wxS(" where verzameling==") + SQLite3Basis::maakTekstLiteraal(label) + wxS(" and onderdeel==") +
               SQLite3Basis::maakTekstLiteraal(naam) + wxS(" and verpakking==") + SQLite3Basis::maakTekstLiteraal(verpakking);
    }

    // A project record's view as it may go into a statement: the program's
    // own names only.
    bool isBruikbaarProjektZicht(const wxString& zicht)
    {
        return MorvikSchema::isProjektZichtNaam(zicht) || zicht == MorvikSchema::projektTotaalOverZichtZicht;
    }
}

wxArrayString MorvikApplikatie::queryOndereelInProjekt(const Komponent& komponent, int modus)
{
    wxArrayString projekten;
    if (geefAantalRijen(MorvikSchema::projektenTabel) <= 0)
        return projekten;

    // Straight from the project tables, by the item's collection id and
    // comp_id: the joined view of item use is made only on a writable
    // database, and a read-only one is asked too (the assignment pane).
    const wxString verzamelingTabel = !komponent.verzamelingLabel.empty()
                                          ? geefVerzamelingNaam(komponent.verzamelingLabel, wxEmptyString)
                                          : (komponent.verzameling.empty() ? huidigeVerzamelingNaam : komponent.verzameling);
    if (!MorvikSchema::isVerzamelingTabelNaam(verzamelingTabel))
        return projekten;
    const int32_t verzamelingId = geefVerzamelingId(verzamelingTabel);
    const int onderdeelId = geefOnderdeelId(verzamelingTabel, komponent.naam, komponent.verpakking);
    if (verzamelingId <= 0 || onderdeelId < 0)
        return projekten;

    wxSQLite3Table tabel;
    if (query(wxS("select label,naam from ") + MorvikSchema::projektenTabel + wxS(" order by label"), tabel) != 0)
        return projekten;
    for (int rij = 0; rij < tabel.GetRowCount(); ++rij)
    {
        wxString label;
        wxString naam;
        try
        {
            tabel.SetRow(rij);
            label = tabel.GetAsString(0);
            naam = tabel.GetAsString(1);
        }
        catch (const wxSQLite3Exception& fout)
        {
            DLOG_FOUT("MorvikApplikatie::queryOndereelInProjekt")("%s", _("Query error :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
            break;
        }
        // Only the program's own table names go into the statement.
        if (!MorvikSchema::isProjektTabelNaam(naam))
            continue;
        const wxString sql = wxS("select count(*) from ") + maakNaamLiteraal(naam) +
                             wxString::Format(wxS(" where verzameling==%d and onderdeel==%d"),
                                              static_cast<int>(verzamelingId), onderdeelId);
        DLOG_TRACE("(MorvikApplikatie::queryOndereelInProjekt) : sql = %s", sql);
        try
        {
            if (ExecuteScalar(sql) > 0)
                projekten.Add(modus == 1 ? label : naam);
        }
        catch (const wxSQLite3Exception& fout)
        {
            // A project whose table is missing uses nothing; repair names it.
            DLOG_TRACE("(MorvikApplikatie::queryOndereelInProjekt) : %s", SQLite3Basis::foutTekst(fout));
        }
    }
    return projekten;
}

ProjektOnderdeelLijst MorvikApplikatie::geefToewijzingenVanOnderdeel(const Komponent& komponent)
{
    ProjektOnderdeelLijst lijnen;
    for (const wxString& naam : queryOndereelInProjekt(komponent, 0))
    {
        ProjektOnderdeel lijn;
        if (geefProjektOnderdeel(komponent, naam, lijn) == 0 && !lijn.onderdeel.empty())
            lijnen.Add(lijn);
    }
    return lijnen;
}

int MorvikApplikatie::geefProjektOnderdeel(const Komponent& komponent, const wxString& projektNaam, ProjektOnderdeel& lijn)
{
    const Projekt projekt = geefProjekt(0, projektNaam, 1);
    if (!isBruikbaarProjektZicht(projekt.zicht))
    {
        DLOG_TRACE("(MorvikApplikatie::geefProjektOnderdeel) : projekt %s niet gevonden.", projektNaam);
        return 2;
    }
    const wxString sql = wxS("select * from ") + projekt.zicht +
                         sleutelVoorwaarde(komponent.verzamelingLabel, komponent.naam, komponent.verpakking);
    DLOG_TRACE("(MorvikApplikatie::geefProjektOnderdeel) : sql = %s", sql);
    wxSQLite3Table tabel;
    const int resultaat = query(sql, tabel);
    if (resultaat != 0 || tabel.GetRowCount() != 1)
        return resultaat;
    try
    {
        tabel.SetRow(0);
        ProjektOnderdeel gevonden(lijn);
        static_cast<Projekt&>(gevonden) = projekt;
        // The view gives the collection by its label.
        gevonden.verzamelingIsLabel = true;
        gevonden.verzameling = tabel.GetAsString(wxS("verzameling"));
        gevonden.onderdeel = tabel.GetAsString(wxS("onderdeel"));
        gevonden.verpakking = tabel.GetAsString(wxS("verpakking"));
        gevonden.fabrikant = tabel.GetAsString(wxS("fabrikant"));
        gevonden.lokatie = tabel.GetAsString(wxS("lokatie"));
        gevonden.aantal = tabel.GetInt64(wxS("aantal"), 0).GetValue();
        gevonden.gebruikt = tabel.GetInt64(wxS("gebruikt"), 0).GetValue();
        gevonden.eenheden = tabel.GetInt64(wxS("eenheden"), 0).GetValue();
        gevonden.kommentaar = tabel.GetAsString(wxS("kommentaar"));
        gevonden.kommentaar2 = tabel.GetAsString(wxS("kommentaar2"));
        gevonden.kommentaar3 = tabel.GetAsString(wxS("kommentaar3"));
        gevonden.toewijzingDatum = MorvikLeesHulp::leesDatum(tabel.GetAsString(wxS("toewijzingDatum")));
        // Only a whole row replaces the line.
        lijn = gevonden;
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::geefProjektOnderdeel")("%s", _("Query error :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        return 2;
    }
    return 0;
}

int MorvikApplikatie::geefProjektOnderdelen(const wxString& projektLabel, const wxString& voorwaarde,
                                            ProjektOnderdeelLijst& lijst, const wxString& sorteerKolom,
                                            int beschikbaarheid, int richting)
{
    const Projekt projekt = geefProjekt(1, projektLabel, 1);
    if (!isBruikbaarProjektZicht(projekt.zicht))
    {
        DLOG_FOUT("MorvikApplikatie::geefProjektOnderdelen")
        ("%s", _("The project") + DesktopFunkties::tussenAanhalingstekens(projektLabel, true) + _("does not exist."));
        return 2;
    }
    wxString waar = voorwaarde;
    if (beschikbaarheid >= 0 && beschikbaarheid < 5)
        waar += wxString(waar.empty() ? wxS(" where ") : wxS(" and ")) + wxS("beschikbaarheid==") +
                maakTekstLiteraal(geefBeschikbaarheidTekst(beschikbaarheid));
    // The order column is a bare view column of the caller; as a quoted
    // name it can never become more than a name.
    const wxString sql = wxS("select * from ") + projekt.zicht + waar + wxS(" order by ") + maakNaamLiteraal(sorteerKolom) +
                         (richting == 1 ? wxS(" asc") : wxS(" desc"));
    DLOG_TRACE("(MorvikApplikatie::geefProjektOnderdelen) : sql = %s", sql);
    return query(sql, lijst, projekt.naam);
}

int MorvikApplikatie::geefAlleProjektOnderdelen(const wxString& projektLabel, ProjektOnderdeelLijst& lijst,
                                                const wxString& sorteerKolom, int beschikbaarheid, int richting)
{
    return geefProjektOnderdelen(projektLabel, wxEmptyString, lijst, sorteerKolom, beschikbaarheid, richting);
}

bool MorvikApplikatie::isToegewezen(const ProjektOnderdeel& lijn)
{
    const Projekt projekt = geefProjekt(0, lijn.naam, 1);
    if (!MorvikSchema::isProjektZichtNaam(projekt.zicht))
    {
        // No project to look in: count it as assigned, so nothing is added there.
        DLOG_TRACE("(MorvikApplikatie::isToegewezen) : projekt %s niet gevonden.", lijn.naam);
        return true;
    }
    const wxString label = lijn.verzamelingIsLabel ? lijn.verzameling : geefVerzamelingLabel(lijn.verzameling);
    const wxString sql = wxS("select count(*) from ") + projekt.zicht + sleutelVoorwaarde(label, lijn.onderdeel, lijn.verpakking);
    DLOG_TRACE("(MorvikApplikatie::isToegewezen) : sql = %s", sql);
    // A failed count (-1) counts as assigned: a caller then refuses rather than adds twice.
    return executeScalar(sql) != 0;
}
