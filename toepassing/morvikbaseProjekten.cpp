// Project readers: one project by label or table name, all of them, their
// labels and table names, the grid preferences, existence, and the
// combined "all projects" entry.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikLeesHulp.h"
#include "morvikSchema.h"

namespace
{
    // The columns that leesProjektRij looks up by name, so their order is free. A column dropped
    // from this list makes that lookup throw for both geefProjekt and geefProjekten. The picture
    // is left out on purpose: queryAfbeelding fetches it for callers that ask.
    const wxString PROJEKT_KOLOMMEN =
        wxS("naam,zicht,label,beschrijving,kommentaarLabel,kommentaar2Label,kommentaar3Label,maakDatum,modDatum");

    // False for a row whose names the program would not have made.
    bool leesProjektRij(wxSQLite3Table& tabel, Projekt& projekt, const char* herkomst)
    {
        // Both names are checked before the record is filled, because other code pastes
        // projekt.naam into SQL as a bare table name. When either check fails, projekt keeps what
        // it held.
        const wxString naam = tabel.GetAsString(wxS("naam"));
        const wxString zicht = tabel.GetAsString(wxS("zicht"));
        if (!MorvikSchema::isProjektTabelNaam(naam))
            return MorvikLeesHulp::meldVreemdeNaam(naam, herkomst);
        if (!MorvikSchema::isProjektZichtNaam(zicht))
            return MorvikLeesHulp::meldVreemdeNaam(zicht, herkomst);
        projekt = Projekt(naam, zicht, tabel.GetAsString(wxS("label")), tabel.GetAsString(wxS("beschrijving")),
                          tabel.GetAsString(wxS("kommentaarLabel")), tabel.GetAsString(wxS("kommentaar2Label")),
                          tabel.GetAsString(wxS("kommentaar3Label")),
                          MorvikLeesHulp::leesDatum(tabel.GetAsString(wxS("maakDatum"))),
                          MorvikLeesHulp::leesDatum(tabel.GetAsString(wxS("modDatum"))));
        return true;
    }
}

// Builds the entry that stands for all projects at once. It is made in code at the first call and
// kept, so later calls copy the same record, with the dates of that first call.
Projekt MorvikApplikatie::maakAlleProjektenRecord()
{
    static const Projekt alle(MorvikSchema::alleProjektTabellen, MorvikSchema::projektTotaalOverZichtZicht,
                              wxS("All projects together"), _("A combined listing of all projects in the database."),
                              _("Commentary"), _("Remark 1"), _("Remark 2"), morvikVandaag(), morvikVandaag());
    return alle;
}

// Finds one project: soort 1 compares term with the label, any other value with the table name. An
// empty term means the current project, looked up by table name whatever soort says. A failed
// read, a refused name, and no match or more than one all give a default-constructed Projekt, so
// the caller has to check what it got.
Projekt MorvikApplikatie::geefProjekt(int soort, const wxString& term, int32_t metAfbeelding)
{
    static const Projekt standaard;
    // The combined entry is answered before any SQL is built, both when it is asked for by name
    // and when it is the current project and term is empty.
    if (term == MorvikSchema::alleProjektTabellen || (term.empty() && huidigProjektNaam == MorvikSchema::alleProjektTabellen))
        return maakAlleProjektenRecord();
    wxString voorwaarde;
    if (!term.empty())
        voorwaarde = (soort == 1 ? wxS("label==") : wxS("naam==")) + maakTekstLiteraal(term);
    else
        voorwaarde = wxS("naam==") + maakTekstLiteraal(huidigProjektNaam);
    wxSQLite3Table tabel;
    if (leesTabelMetQuery(wxS("select ") + PROJEKT_KOLOMMEN + wxS(" from ") + MorvikSchema::projektenZicht + wxS(" where ") +
                              voorwaarde,
                          tabel) != 0)
    {
        DLOG_FOUT("MorvikApplikatie::geefProjekt")("%s", _("Morvik was unable to read the database with a request for all projects."));
        return standaard;
    }
    // Anything but exactly one row counts as not found. That includes two rows sharing a label,
    // since nothing here could choose between them.
    if (tabel.GetRowCount() != 1)
    {
        DLOG_TRACE("Projekt met zoekterm %s bestaat niet!", DesktopFunkties::tussenAanhalingstekens(term, false));
        return standaard;
    }
    try
    {
        tabel.SetRow(0);
        Projekt projekt;
        if (!leesProjektRij(tabel, projekt, "MorvikApplikatie::geefProjekt"))
            return standaard;
        if (metAfbeelding == 1)
            queryAfbeelding(projekt);
        return projekt;
    }
    catch (const wxSQLite3Exception& fout)
    {
        DLOG_FOUT("MorvikApplikatie::geefProjekt")("%s", _("Gathering project information error :") + wxS(" ") + SQLite3Basis::foutTekst(fout));
        return standaard;
    }
}

// Adds the projects to lijst in the wanted order without clearing it first, so a caller that wants
// only these must pass an empty list. Errors are reported but not returned: after a failed query
// lijst is unchanged, and after an error halfway it holds the rows read so far.
void MorvikApplikatie::geefProjekten(ProjektLijst& lijst, int richting, const wxString& sorteerKolom, int32_t metAfbeelding,
                                     const wxString& alias)
{
    // The alias becomes part of the SQL text, so a refused one ends the call before the statement
    // is put together.
    if (!MorvikLeesHulp::controleerAlias(alias, "MorvikApplikatie::geefProjekten"))
        return;
    wxString sql = wxS("select ") + PROJEKT_KOLOMMEN + wxS(" from ") + MorvikLeesHulp::metAlias(alias, MorvikSchema::projektenZicht);
    sql += maakOrderBy(sorteerKolom, richting);
    wxSQLite3Table tabel;
    if (leesTabelMetQuery(sql, tabel) != 0)
        return;
    try
    {
        for (int rij = 0; rij < tabel.GetRowCount(); ++rij)
        {
            tabel.SetRow(rij);
            Projekt projekt;
            // One row with a foreign name is skipped and the rest are still listed, so the list
            // can be shorter than the view.
            if (!leesProjektRij(tabel, projekt, "MorvikApplikatie::geefProjekten"))
                continue;
            if (metAfbeelding == 1)
                queryAfbeelding(projekt);
            lijst.Add(new Projekt(std::move(projekt)));
        }
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
    }
}

// Reads the labels straight from the view, without the name check of leesProjektRij. A project
// that geefProjekten skips can therefore still have its label in this list.
wxArrayString MorvikApplikatie::geefProjektLabels(int richting)
{
    wxArrayString labels;
    wxSQLite3Table tabel;
    if (leesTabelMetQuery(wxS("select label from ") + MorvikSchema::projektenZicht + maakOrderBy(wxS("label"), richting), tabel) != 0)
        return labels;
    for (int rij = 0; rij < tabel.GetRowCount(); ++rij)
    {
        tabel.SetRow(rij);
        labels.Add(tabel.GetAsString(0));
    }
    return labels;
}

// Goes through geefProjekten rather than a query of its own, so that only checked table names come
// out. They are in ascending or descending order of label as richting 1 gives it, not in order of
// the names themselves.
wxArrayString MorvikApplikatie::geefProjektNamen()
{
    ProjektLijst projekten;
    geefProjekten(projekten, 1, wxS("label"), 0, wxEmptyString);
    wxArrayString namen;
    for (const Projekt& projekt : projekten)
        namen.Add(projekt.naam);
    return namen;
}

// Turns a table name into a label. An empty naam stands for the current project, and when there is
// none either, the answer is empty without a query.
wxString MorvikApplikatie::geefProjektLabel(const wxString& naam)
{
    const wxString term = naam.empty() ? huidigProjektNaam : naam;
    if (term.empty())
        return wxEmptyString;
    if (term == MorvikSchema::alleProjektTabellen)
        return _("All projects together");
    return leesTekstWaarde(MorvikSchema::projektenZicht, wxS("label"), wxS("naam==") + maakTekstLiteraal(term), 0, wxEmptyString);
}

// The way back from label to table name. The result is empty both for an unknown label and for a
// stored name that fails the check; only the second is reported.
wxString MorvikApplikatie::geefProjektNaam(const wxString& label)
{
    wxString naam =
        leesTekstWaarde(MorvikSchema::projektenZicht, wxS("naam"), wxS("label==") + maakTekstLiteraal(label), 0, wxEmptyString);
    if (!naam.empty() && !MorvikSchema::isProjektTabelNaam(naam))
    {
        MorvikLeesHulp::meldVreemdeNaam(naam, "MorvikApplikatie::geefProjektNaam");
        return wxEmptyString;
    }
    return naam;
}

// Returns 0 when both outputs were read and 2 otherwise. The combined entry keeps its preferences
// in the general configuration, under other column names but in the same order, so one piece of
// code below reads either result.
int MorvikApplikatie::geefProjektVoorkeuren(int32_t& toonKolommen, int32_t& sorteerKolom, const wxString& naam)
{
    const wxString term = naam.empty() ? huidigProjektNaam : naam;
    wxString sql;
    if (term == MorvikSchema::alleProjektTabellen)
        sql = wxS("select toonAlleProjektenKolommen,alleProjektenSorteerKolom from ") + MorvikSchema::databaseAlgemeneConfigZicht;
    else
        sql = wxS("select toonKolommen,sorteerKolom from ") + MorvikSchema::projektenZicht + wxS(" where naam==") +
              maakTekstLiteraal(term);
    wxSQLite3ResultSet rij;
    if (executeQueryExternResultaat(sql, rij) != 0)
        return 2;
    try
    {
        // A missing row is no preference: the outputs keep the caller's
        // values instead of a mask that shows no column.
        if (!rij.NextRow())
            return 2;
        // The second argument is the value for a NULL column, so a row that exists but holds no
        // preference gives 0.
        toonKolommen = rij.GetInt(0, 0);
        sorteerKolom = rij.GetInt(1, 0);
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        return 2;
    }
    return 0;
}

// With soort 0 term is a table name, with any other value a label. Both comparisons are
// case-sensitive: "lamp" does not find "Lamp". The combined entry exists by name only while its
// view has at least one row.
bool MorvikApplikatie::bestaatProjekt(int soort, const wxString& term)
{
    if (soort != 0)
        return geefProjektLabels(1).Index(term, true) != wxNOT_FOUND;
    if (term == MorvikSchema::alleProjektTabellen)
        return executeScalar(wxS("select count(*) from ") + MorvikSchema::projektenTotaalZicht) > 0;
    return geefProjektNamen().Index(term, true) != wxNOT_FOUND;
}

// Derives one view name from another by swapping the prefix. A name without that prefix comes back
// unchanged, and no check is made that the view exists.
wxString MorvikApplikatie::geefProjektMinEenhedenZichtNaam(const wxString& zicht)
{
    wxString naam(zicht);
    naam.Replace(MorvikSchema::projektZichtPrefix, MorvikSchema::projektMinEenhedenZichtPrefix);
    return naam;
}
