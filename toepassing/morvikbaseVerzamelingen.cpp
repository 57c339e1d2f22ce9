// Collection readers: one collection by label or table name (of the open
// database or of an attached one), all of them, their labels, names, ids,
// currency symbols and grid preferences, the first one, existence, item
// pictures, and the links between collections and projects.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

#include <algorithm>

namespace
{
    // Labels and table names of another file come from its own table: the
    // collection views are temporary ones of the connection that made them.
    const wxString& verzamelingenBron(const wxString& alias)
    {
        return alias.empty() ? MorvikSchema::verzamelingenZicht : MorvikSchema::verzamelingenTabel;
    }
}

namespace
{
    // A row of the collections views; the names of an attached database's
    // collections carry its alias. False for a row whose names the program
    // would not have made: such a collection is damage, not data.
    bool leesVerzamelingRij(wxSQLite3ResultSet& rij, const wxString& alias, Verzameling& verzameling)
    {
        // Both names are tested before the record is assigned, so a refused row leaves verzameling
        // as the caller passed it.
        const wxString naam = rij.GetAsString(wxS("naam"));
        const wxString zicht = rij.GetAsString(wxS("zicht"));
        if (!MorvikSchema::isVerzamelingTabelNaam(naam))
            return MorvikLeesHulp::meldVreemdeNaam(naam, "MorvikApplikatie::geefVerzameling");
        if (!MorvikSchema::isVerzamelingZichtNaam(zicht))
            return MorvikLeesHulp::meldVreemdeNaam(zicht, "MorvikApplikatie::geefVerzameling");
        // Numbers that are null in the row are read as 0. The picture is not taken from this row;
        // geefVerzamelingZoeker fetches it separately when asked to.
        verzameling = Verzameling(MorvikLeesHulp::metAlias(alias, naam), MorvikLeesHulp::metAlias(alias, zicht),
                                  rij.GetAsString(wxS("label")), rij.GetAsString(wxS("beschrijving")),
                                  rij.GetAsString(wxS("soort")), rij.GetAsString(wxS("valutasymbool")),
                                  rij.GetInt(wxS("toonKolommen"), 0), rij.GetInt(wxS("sorteerKolom"), 0),
                                  rij.GetAsString(wxS("leverancier")), rij.GetInt(wxS("zoekmachine"), 0),
                                  rij.GetInt(wxS("universeel"), 0) != 0,
                                  MorvikLeesHulp::leesDatum(rij.GetAsString(wxS("modDatum"))),
                                  MorvikLeesHulp::leesDatum(rij.GetAsString(wxS("maakDatum"))));
        return true;
    }
}

// The record that stands for all collections together. It has no row in the table; its naam is the
// fixed marker by which the other methods recognise the combined listing.
Verzameling MorvikApplikatie::maakAlleVerzamelingenRecord()
{
    // Built once, at the first call, so the translated texts and both dates stay those of that
    // moment; callers receive a copy. The 0xFFFF is 65535, which together with 65 is also what
    // voegToeVerzameling gives a new collection.
    static const Verzameling alle(MorvikSchema::alleKompTabellen, MorvikSchema::verzamelingTotaalOverZichtZicht,
                                  wxS("All collections together"),
                                  _("A combined listing of all collections in the database."), wxS("All collections"),
                                  _("All"), 0xFFFF, 65, wxEmptyString, 1, true, morvikVandaag(), morvikVandaag());
    return alle;
}

// Finds a collection by label (soort 1) or by table name (any other soort). The term may carry the
// alias of an attached database, and an empty term means the current collection. A record with an
// empty naam means that nothing was found.
Verzameling MorvikApplikatie::geefVerzameling(int soort, const wxString& term, bool metAfbeelding)
{
    // The combined listing is answered before any query, because no row exists for it.
    if (term == MorvikSchema::alleKompTabellen || (term.empty() && huidigeVerzamelingNaam == MorvikSchema::alleKompTabellen))
        return maakAlleVerzamelingenRecord();
    wxString alias, eigenlijk;
    MorvikLeesHulp::splitsTerm(term, alias, eigenlijk);
    wxString waar;
    // The alias is split off first, so the comparison uses the bare label or name. For an empty
    // term the column is naam even with soort 1, because the current collection is remembered by
    // its table name.
    if (!term.empty())
        waar = (soort == 1 ? wxS(" where label==") : wxS(" where naam==")) + maakTekstLiteraal(eigenlijk);
    else
        waar = wxS(" where naam==") + maakTekstLiteraal(huidigeVerzamelingNaam);
    return geefVerzamelingZoeker(waar, metAfbeelding, alias);
}

// Runs the search for a complete where clause, which must start with a space because it is glued
// to the view name. Only the first matching row is read. Each failure gives an empty record, so
// callers test naam.
Verzameling MorvikApplikatie::geefVerzamelingZoeker(const wxString& waar, bool metAfbeelding, const wxString& alias)
{
    // The alias becomes part of the statement text and is therefore checked before the query is
    // put together.
    if (!MorvikLeesHulp::controleerAlias(alias, "MorvikApplikatie::geefVerzamelingZoeker"))
        return Verzameling();
    wxSQLite3ResultSet rij;
    if (executeQueryExternResultaat(wxS("select * from ") + MorvikLeesHulp::metAlias(alias, MorvikSchema::verzamelingenTotaalZicht) + waar,
                                    rij) != 0)
        return Verzameling();
    Verzameling verzameling;
    try
    {
        if (!rij.NextRow())
        {
            DLOG_FOUT("MorvikApplikatie::geefVerzamelingZoeker")
                ("%s", _("The collection with search term") + DesktopFunkties::tussenAanhalingstekens(waar, true) +
                           _("does not exist!"));
            return Verzameling();
        }
        if (!leesVerzamelingRij(rij, alias, verzameling))
            return Verzameling();
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::geefVerzamelingZoeker")
            ("%s", _("Error while adding collection to list:") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        return Verzameling();
    }
    // A second query, made only for a row whose names passed the test.
    if (metAfbeelding)
        queryAfbeelding(verzameling);
    return verzameling;
}

// Empties the list before anything can fail, so old entries never remain. A row with strange names
// is skipped and the reading goes on; after an SQLite error the rows read so far stay in the list.
void MorvikApplikatie::geefVerzamelingen(VerzamelingLijst& lijst, const wxString& alias)
{
    lijst.Clear();
    if (!MorvikLeesHulp::controleerAlias(alias, "MorvikApplikatie::geefVerzamelingen"))
        return;
    wxSQLite3ResultSet rijen;
    if (executeQueryExternResultaat(wxS("select * from ") + MorvikLeesHulp::metAlias(alias, MorvikSchema::verzamelingenZicht),
                                    rijen) != 0)
        return;
    try
    {
        while (rijen.NextRow())
        {
            Verzameling verzameling;
            if (leesVerzamelingRij(rijen, alias, verzameling))
                lijst.Add(new Verzameling(std::move(verzameling)));
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::geefVerzamelingen")("%s", _("Error while getting collection :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
    }
}

// Reads the label column only and does not test the table names, so a label can appear here whose
// collection geefVerzamelingen leaves out. A refused alias and a failed query both give an empty
// list, which looks the same as a database without collections.
wxArrayString MorvikApplikatie::geefVerzamelingLabels(int richting, const wxString& alias)
{
    wxArrayString labels;
    if (!MorvikLeesHulp::controleerAlias(alias, "MorvikApplikatie::geefVerzamelingLabels"))
        return labels;
    wxArrayString kolommen;
    kolommen.Add(wxS("label"));
    wxSQLite3Table tabel;
    if (leesTabel(MorvikLeesHulp::metAlias(alias, verzamelingenBron(alias)), kolommen, wxEmptyString, richting,
                  wxS("label"), tabel) != 0)
        return labels;
    for (int rij = 0; rij < tabel.GetRowCount(); ++rij)
    {
        // A wxSQLite3Table holds all rows in memory, and its getters read the row chosen here.
        tabel.SetRow(rij);
        labels.Add(tabel.GetAsString(0));
    }
    return labels;
}

// The label for a table name, or for the current collection when the name is empty. An empty
// result means that there is no current collection, that the alias was refused or that no row has
// the name.
wxString MorvikApplikatie::geefVerzamelingLabel(const wxString& tabelNaam)
{
    const wxString term = tabelNaam.empty() ? huidigeVerzamelingNaam : tabelNaam;
    if (term.empty())
        return wxEmptyString;
    // A translated text for display, not a label from the table, so it cannot serve to look a
    // collection up.
    if (term == MorvikSchema::alleKompTabellen)
        return _("All collections combined");
    wxString alias, eigenlijk;
    // Only a name that was passed in is split into alias and name; the current one is used whole.
    if (tabelNaam.empty())
        eigenlijk = huidigeVerzamelingNaam;
    else
        MorvikLeesHulp::splitsTerm(tabelNaam, alias, eigenlijk);
    if (!MorvikLeesHulp::controleerAlias(alias, "MorvikApplikatie::geefVerzamelingLabel"))
        return wxEmptyString;
    return leesTekstWaarde(MorvikLeesHulp::metAlias(alias, verzamelingenBron(alias)), wxS("label"),
                           wxS("naam==") + maakTekstLiteraal(eigenlijk), 0, wxEmptyString);
}

// The way back from label to table name. The name comes without the alias, unlike the names in the
// records of geefVerzamelingen, so a caller working on an attached database has to add it.
wxString MorvikApplikatie::geefVerzamelingNaam(const wxString& label, const wxString& alias)
{
    if (!MorvikLeesHulp::controleerAlias(alias, "MorvikApplikatie::geefVerzamelingNaam"))
        return wxEmptyString;
    wxString naam = leesTekstWaarde(MorvikLeesHulp::metAlias(alias, verzamelingenBron(alias)), wxS("naam"),
                                    wxS("label==") + maakTekstLiteraal(label), 0, wxEmptyString);
    if (!naam.empty() && !MorvikSchema::isVerzamelingTabelNaam(naam))
    {
        // A strange name is reported and then treated as not found, so that it does not reach a
        // statement through the caller.
        MorvikLeesHulp::meldVreemdeNaam(naam, "MorvikApplikatie::geefVerzamelingNaam");
        return wxEmptyString;
    }
    return naam;
}

// Gives 0 when no row has the name. verwijderVerzameling relies on this and then leaves the
// thumbnail cache alone.
int32_t MorvikApplikatie::geefVerzamelingId(const wxString& tabelNaam)
{
    wxArrayInt ids = leesIntKolom(MorvikSchema::verzamelingenTabel, wxS("id"), wxS("naam==") + maakTekstLiteraal(tabelNaam), 0,
                                  false);
    return ids.empty() ? 0 : ids[0];
}

// An empty name means the current collection. The combined listing has no single currency and gets
// a word instead of a symbol.
wxString MorvikApplikatie::geefValutaSymbool(const wxString& tabelNaam)
{
    const wxString term = tabelNaam.empty() ? huidigeVerzamelingNaam : tabelNaam;
    if (term == MorvikSchema::alleKompTabellen)
        return _("All");
    return leesTekstWaarde(MorvikSchema::verzamelingenZicht, wxS("valutasymbool"), wxS("naam==") + maakTekstLiteraal(term), 0,
                           wxEmptyString);
}

// Gives 0 with the preferences filled in, or 2 when they could not be read. The parameters also
// carry values in: without a row they keep what the caller had, and zoekmachine keeps it when the
// stored value is null.
int MorvikApplikatie::geefVerzamelingVoorkeuren(int32_t& toonKolommen, int32_t& sorteerKolom, wxString& leverancier,
                                                int32_t& zoekmachine, int32_t& universeel, const wxString& tabelNaam)
{
    const wxString term = tabelNaam.empty() ? huidigeVerzamelingNaam : tabelNaam;
    // The reads below go by position: 0 and 1 are columns and sort order in both statements, while
    // 2, 3 and 4 exist only for a single collection. Changing a select list means changing those
    // numbers too.
    wxString sql;
    if (term == MorvikSchema::alleKompTabellen)
        sql = wxS("select toonAlleVerzamelingenKolommen,alleVerzamelingenSorteerKolom from ") +
              MorvikSchema::databaseAlgemeneConfigZicht;
    else
        sql = wxS("select toonKolommen,sorteerKolom,zoekmachine,universeel,leverancier from ") + MorvikSchema::verzamelingenZicht +
              wxS(" where naam==") + maakTekstLiteraal(term);
    wxSQLite3ResultSet rij;
    if (executeQueryExternResultaat(sql, rij) != 0)
        return 2;
    try
    {
        // No row is no preferences: the caller keeps its own rather than
        // showing no columns at all.
        if (!rij.NextRow())
            return 2;
        toonKolommen = rij.GetInt(0, 0);
        sorteerKolom = rij.GetInt(1, 0);
        if (term == MorvikSchema::alleKompTabellen)
        {
            // The configuration holds no such values for the combined listing; these are the same
            // as in maakAlleVerzamelingenRecord.
            leverancier.clear();
            zoekmachine = 1;
            universeel = 1;
        }
        else
        {
            // A collection that never kept an engine leaves the one in use.
            if (!rij.IsNull(2))
                zoekmachine = rij.GetInt(2, 0);
            universeel = rij.GetInt(3, 0);
            leverancier = rij.GetAsString(4);
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return 2;
    }
    return 0;
}

Verzameling MorvikApplikatie::geefEersteVerzameling(bool metAfbeelding)
{
    wxArrayString namen = geefVerzamelingNamen(wxEmptyString);
    if (namen.empty())
    {
        DLOG_FOUT("MorvikApplikatie::geefEersteVerzameling")("%s", _("The database does not contain any collections."));
        return Verzameling();
    }
    // Compared as text, not by number: of two names that end in 10 and 2 after the same prefix,
    // the one with 10 comes first. First here therefore does not mean the oldest or lowest
    // numbered.
    std::sort(namen.begin(), namen.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    return geefVerzameling(0, namen[0], metAfbeelding);
}

// Built on geefVerzamelingen, so rows with strange names are missing and the names from an
// attached database carry its alias.
wxArrayString MorvikApplikatie::geefVerzamelingNamen(const wxString& alias)
{
    VerzamelingLijst lijst;
    geefVerzamelingen(lijst, alias);
    wxArrayString namen;
    for (const Verzameling& verzameling : lijst)
        namen.Add(verzameling.naam);
    return namen;
}

// Soort 0 looks for a table name, any other value for a label. The term may carry an alias.
bool MorvikApplikatie::bestaatVerzameling(int soort, const wxString& term)
{
    wxString alias, eigenlijk;
    MorvikLeesHulp::splitsTerm(term, alias, eigenlijk);
    if (!MorvikLeesHulp::controleerAlias(alias, "MorvikApplikatie::bestaatVerzameling"))
        return false;
    wxString sql = wxS("select count(*) from ") + MorvikLeesHulp::metAlias(alias, MorvikSchema::verzamelingenTotaalZicht);
    // The marker of the combined listing matches no particular collection, so for it the rows are
    // counted without a filter.
    if (!(soort == 0 && term == MorvikSchema::alleKompTabellen))
        sql += (soort != 0 ? wxS(" where label==") : wxS(" where naam==")) + maakTekstLiteraal(eigenlijk);
    // A failed count is reported by the database layer and is no "yes".
    return executeScalar(sql) > 0;
}

// Soort 0 and 1 look in the view of the item's own collection, 2 and 3 in the thumbnail cache. Any
// other value gives false before it can be used as an index into afbeeldingKolommen.
bool MorvikApplikatie::heeftAfbeelding(const Komponent& komponent, int soort)
{
    if (soort < 0 || soort > 3)
        return false;
    wxString zicht;
    if (soort >= 2)
        zicht = MorvikSchema::kompAfbeeldingCacheZicht;
    else
    {
        // The view name is derived from the item's collection, so it is checked before it goes
        // into the statement.
        zicht = MorvikSchema::geefZichtNaam(0, 1, komponent.verzameling);
        if (!MorvikLeesHulp::controleerObjektNaam(zicht, "MorvikApplikatie::heeftAfbeelding"))
            return false;
    }
    // Count of a column skips nulls, so an item that exists without a picture gives 0. Name and
    // package together identify the item.
    const wxString sql = wxS("select count(") + MorvikSchema::afbeeldingKolommen[static_cast<size_t>(soort)] + wxS(") from ") +
                         zicht + wxS(" where naam==") + maakTekstLiteraal(komponent.naam) + wxS(" and verpakking==") +
                         maakTekstLiteraal(komponent.verpakking);
    return executeScalar(sql) == 1;
}

// The collections that the items of one project come from, each named once however many items it
// supplies. An empty argument means the view of the current project.
wxArrayString MorvikApplikatie::geefVerzamelingenVanProjekt(const wxString& projektZicht)
{
    wxArrayString labels;
    const wxString zicht = projektZicht.empty() ? huidigProjektZicht : projektZicht;
    if (zicht.empty() || !MorvikLeesHulp::controleerObjektNaam(zicht, "MorvikApplikatie::geefVerzamelingenVanProjekt"))
        return labels;
    wxSQLite3Table tabel;
    if (leesTabelMetQuery(wxS("select distinct verzameling from ") + zicht, tabel) != 0)
        return labels;
    for (int rij = 0; rij < tabel.GetRowCount(); ++rij)
    {
        tabel.SetRow(rij);
        labels.Add(tabel.GetAsString(0));
    }
    return labels;
}

// The labels of all projects with at least one item from the collection; verwijderVerzameling
// refuses to delete as long as this list is not empty. It runs one query for each project, and the
// comparison of labels is case-sensitive.
wxArrayString MorvikApplikatie::geefProjektenMetVerzameling(const wxString& label)
{
    wxArrayString labels;
    ProjektLijst projekten;
    geefProjekten(projekten, 1, wxS("label"), 0, wxEmptyString);
    for (const Projekt& projekt : projekten)
        if (geefVerzamelingenVanProjekt(projekt.zicht).Index(label, true) != wxNOT_FOUND)
            labels.Add(projekt.label);
    return labels;
}
