// Each collection's item table and each project's line table: their column
// definitions, creating or upgrading them with their triggers and index,
// the temporary image-cache triggers, and emptying a collection.

#include "morvikbase.h"
#include "morvikAfbeeldingCacheTriggers.h"

#include "desktopFunkties.h"
#include "desktopLog.h"
#include "morvikSchema.h"

namespace
{
    // A name the file gave us that is not one of ours: it never reaches SQL.
    void meldVreemdeTabel(const wxString& naam, const char* herkomst)
    {
        // The logger is built by hand so that the entry carries the calling method's name instead
        // of this helper's.
        wxLogger(wxLOG_Error, __FILE__, __LINE__, herkomst, wxLOG_COMPONENT)
            .Log("%s", _("The database holds an invalid table or view name") +
                           DesktopFunkties::tussenAanhalingstekens(naam, true) +
                           _("and is probably damaged. Please repair the database."));
    }

    // SQLite adds no NOT NULL column without a default to a table that
    // exists, so an older file would not open. Such a column gets a
    // constant default; the existing rows take it, new tables keep the
    // plain definition.
    wxArrayString typenVoorOpwaarderen(SQLite3Basis& db, const wxString& tabel, const wxArrayString& namen,
                                       const wxArrayString& typen)
    {
        // A table still to be made has no rows to fill, so the types pass unchanged.
        if (!db.bestaatTabel(tabel, wxEmptyString))
            return typen;
        const wxArrayString bestaand = db.geefKolomNamen(tabel, true);
        // Works on a copy that keeps the positions of namen, because names and types are matched
        // by index.
        wxArrayString uit(typen);
        for (size_t i = 0; i < namen.size() && i < typen.size(); ++i)
        {
            // SQLite compares column names without regard to case, so the search does too.
            if (bestaand.Index(namen[i], false) != wxNOT_FOUND)
                continue;
            const wxString type = typen[i].Lower();
            // Only a missing column that is not null, has no default and is no primary key needs
            // help; SQLite accepts the other definitions here as they are.
            if (!type.Contains(wxS("not null")) || type.Contains(wxS("default")) || type.Contains(wxS("primary key")))
                continue;
            wxString waarde;
            // The date is worked out now and stored as a literal, because SQLite refuses a
            // changing default such as current_date when a column is added to an existing table.
            if (namen[i] == wxS("maakDatum"))
                waarde = SQLite3Basis::maakTekstLiteraal(wxDateTime::Today().Format(wxS("%Y-%m-%d")));
            else if (type.StartsWith(wxS("integer")) || type.StartsWith(wxS("real")))
                waarde = wxS("0");
            else
                waarde = wxS("'-'"); // passes the not-empty checks of the text columns
            // For example onderdeel, "integer not null", becomes "integer not null default 0".
            uit[i] = typen[i] + wxS(" default ") + waarde;
        }
        return uit;
    }
}

// Fills the lists that table creation, upgrading, insert texts and the item view build on. They
// are cleared first, so a second call does not double them. A column's name and type must stay at
// the same index.
void MorvikApplikatie::maakKomponentKolommen()
{
    komponentKolomNamen.Clear();
    komponentKolomTypen.Clear();
    komponentTabelBeperkingen.Clear();
    kompZichtKolommen.Clear();

    // The deferred references are checked at commit, so within one transaction an item may come
    // before its package, maker or location. Deleting a row still in use is refused at once all
    // the same, as SQLite does for "restrict". A check lets null through, so aantal may be empty
    // but not negative.
    static const char* const kolommen[][2] = {
        {"comp_id", "integer primary key"},
        {"naam", "text not null collate nocase check(naam <> '')"},
        {"verpakking", "integer not null references verpakkingen(id) on delete restrict deferrable initially deferred check(verpakking>=0)"},
        {"fabrikant", "integer references fabrikanten(id) on delete restrict deferrable initially deferred check(fabrikant>=0)"},
        {"beschrijving", "text"},
        {"opmerking1", "text default null"},
        {"opmerking2", "text default null"},
        {"url", "text"},
        {"streepjeskode", "text"},
        {"lokatie", "integer references lokaties(id) on update cascade on delete restrict deferrable initially deferred check(lokatie>=0)"},
        {"aantal", "integer check (aantal>=0)"},
        {"eenheidprijs", "real default 0.0 check (eenheidprijs>=0.0)"},
        {"kumulatiefToegevoegdAantal", "integer check (kumulatiefToegevoegdAantal>=0)"},
        {"maakDatum", "text not null"},
        {"modDatum", "text"},
        {"afbeelding", "blob default null"},
        {"streepjesAfbeelding", "blob default null"},
    };
    for (const auto& kolom : kolommen)
    {
        komponentKolomNamen.Add(wxString::FromUTF8(kolom[0]));
        komponentKolomTypen.Add(wxString::FromUTF8(kolom[1]));
    }
    // The constraint takes over the nocase collation of naam: "BC547" and "bc547" in the same
    // package count as one item, while the same name in two packages is allowed.
    komponentTabelBeperkingen.Add(wxS("unique(naam,verpakking)"));

    // What the item view shows: the stored columns the user sees, then the
    // computed ones.
    static const char* const verborgen[] = {"comp_id", "opmerking1", "opmerking2", "kumulatiefToegevoegdAantal",
                                            "afbeelding", "streepjesAfbeelding"};
    for (const wxString& naam : komponentKolomNamen)
    {
        // One match in the hidden list is enough to turn this false for good.
        bool tonen = true;
        for (const char* weg : verborgen)
            tonen &= naam != wxString::FromUTF8(weg);
        if (tonen)
            kompZichtKolommen.Add(naam);
    }
    // These follow the 11 stored columns that remain of the 17, which makes 14 in the view.
    kompZichtKolommen.Add(wxS("waarde"));
    kompZichtKolommen.Add(wxS("afbeeldingAanwezig"));
    kompZichtKolommen.Add(wxS("streepjesAfbeeldingAanwezig"));
}

// Does for project lines what maakKomponentKolommen does for items, with the same pairing of name
// and type by index.
void MorvikApplikatie::maakProjektKolommen()
{
    projektKolomNamen.Clear();
    projektKolomTypen.Clear();
    projektTabelBeperkingen.Clear();
    projektZichtKolommen.Clear();

    // Items live in one table per collection, so onderdeel cannot carry a reference of its own: it
    // names an item only together with verzameling. The database therefore does not guard that
    // link, and code that deletes items has to clear the lines itself, as leegVerzameling does.
    const wxString kolommen[][2] = {
        {wxS("id"), wxS("integer primary key")},
        {wxS("verzameling"), wxS("integer references ") + MorvikSchema::verzamelingenTabel +
                                 wxS("(id) on delete restrict deferrable initially deferred")},
        {wxS("onderdeel"), wxS("integer not null")},
        {wxS("gebruiktAantal"), wxS("integer not null default 1 check(gebruiktAantal>=0)")},
        {wxS("kumulatiefGebruiktAantal"), wxS("integer default 0 check(kumulatiefGebruiktAantal>=0)")},
        {wxS("kommentaar"), wxS("text default null")},
        {wxS("kommentaar2"), wxS("text default null")},
        {wxS("kommentaar3"), wxS("text default null")},
        {wxS("toewijzingDatum"), wxS("text")},
    };
    for (const auto& kolom : kolommen)
    {
        projektKolomNamen.Add(kolom[0]);
        projektKolomTypen.Add(kolom[1]);
    }
    // An item can be on one line of a project at most. SQLite treats nulls as different, so lines
    // without a collection are not held to this.
    projektTabelBeperkingen.Add(wxS("unique(verzameling,onderdeel)"));

    static const char* const zichtKolommen[] = {"verzameling", "onderdeel", "verpakking", "fabrikant", "lokatie",
                                                "aantal", "gebruikt", "gebruiktprijs", "kommentaar", "kommentaar2",
                                                "kommentaar3", "toewijzingDatum", "eenheden", "beschikbaarheid"};
    for (const char* kolom : zichtKolommen)
        projektZichtKolommen.Add(wxString::FromUTF8(kolom));
}

// Creates or upgrades one item table and everything that hangs on it. The name comes from the file
// and is checked before it goes into any statement. Existing tables, triggers and indexes are
// kept, so this can run at each start. Result 2 is failure; otherwise the result is that of the
// cache triggers.
int MorvikApplikatie::maakVerzamelingTriggers(const wxString& tabel, bool beginTransaktie)
{
    if (!MorvikSchema::isVerzamelingTabelNaam(tabel))
    {
        meldVreemdeTabel(tabel, "MorvikApplikatie::maakVerzamelingTriggers");
        return 2;
    }
    // The class name is needed because the parameter hides the method of the same name. The
    // transaction is only begun here, not committed.
    if (beginTransaktie && SQLite3Basis::beginTransaktie() == 2)
        return 2;

    // The same name in two forms: t as an identifier, where SQL wants a table, and q as a text
    // value, to find the collection's own row.
    const wxString t = maakNaamLiteraal(tabel);
    const wxString q = maakTekstLiteraal(tabel);
    // Has to run before maakTabel, since it compares the wanted columns with those the table has
    // now.
    const wxArrayString typen = typenVoorOpwaarderen(*this, tabel, komponentKolomNamen, komponentKolomTypen);
    if (maakTabel(tabel, komponentKolomNamen, typen, komponentTabelBeperkingen, false, false, false) == 2)
        return 2;

    // A changed item dates the collection row as modified. The trigger fires on updates only, not
    // on inserts or deletes.
    if (executeEnkel(wxS("create trigger if not exists ") + MorvikSchema::geefUpdateTriggerNaam(0, tabel) +
                     wxS(" after update on ") + t + wxS("\nbegin\nupdate ") + MorvikSchema::verzamelingenTabel +
                     wxS(" set modDatum=date() where naam==") + q + wxS(";\nend")) == 2)
        return 2;

    maakKompZichten(tabel, false, false);

    // SQLite uses an index for a comparison only when the collations agree; nocase matches the way
    // naam is declared in the table.
    if (executeEnkel(wxS("create index if not exists ") + MorvikSchema::geefIndexNaam(tabel) + wxS(" on ") + t +
                     wxS("(naam collate nocase,verpakking collate nocase,streepjeskode collate nocase)")) == 2)
        return 2;

    // Comes last because these triggers are attached to the table made above.
    return maakAfbeeldingCacheTriggers(*this, tabel);
}

// Makes two temporary triggers that keep the thumbnail cache in step with one item table: one
// prepares an empty row for a new item, the other clears a cached picture once its source changes.
// Temporary objects end with the connection, so they have to be made again for each one. Earlier
// copies are dropped first, which makes a repeated call harmless to the result.
int maakAfbeeldingCacheTriggers(MorvikApplikatie& app, const wxString& tabel)
{
    // Callers checked the name; a name of any other form never reaches SQL.
    if (!MorvikSchema::isVerzamelingTabelNaam(tabel))
        return 2;
    const wxString t = SQLite3Basis::maakNaamLiteraal(tabel);
    const wxString q = SQLite3Basis::maakTekstLiteraal(tabel);
    const wxString maakCache = MorvikSchema::geefMaakAfbeeldingenTriggerNaam(tabel);
    const wxString wisCache = MorvikSchema::geefDeleteAfbeeldingenTriggerNaam(tabel);
    // The cache is a temporary table, so its triggers are temporary too. A
    // file that carries one of them in its own schema (an earlier version
    // remade a set-aside trigger from its text, which drops "temporary")
    // fails every insert into that collection: such a trigger goes here.
    if (!app.isAlleenLezen())
    {
        // Counting first means the file is written to only when it really holds such a trigger; a
        // read-only database skips the step.
        for (const wxString& naam : {maakCache, wisCache})
            if (app.executeScalar(wxS("select count(*) from main.sqlite_master where type=='trigger' and name==") +
                              SQLite3Basis::maakTekstLiteraal(naam)) > 0 &&
                app.executeEnkel(wxS("drop trigger main.") + SQLite3Basis::maakNaamLiteraal(naam)) != 0)
                return 2;
    }
    // The schema is named so that only the connection's own trigger goes. Without the drop, the
    // create below would fail on a second call, as it has no "if not exists".
    if (app.executeEnkel(wxS("drop trigger if exists temp.") + SQLite3Basis::maakNaamLiteraal(maakCache)) == 2)
        return 2;
    if (app.executeEnkel(wxS("drop trigger if exists temp.") + SQLite3Basis::maakNaamLiteraal(wisCache)) == 2)
        return 2;

    // Cache rows belong to one item of one collection. An item id can come
    // back after a delete, so a new item first clears whatever an earlier
    // item of that id left behind.
    const wxString verzamelingId = wxS("(select id from ") + MorvikSchema::verzamelingenTabel + wxS(" where naam==") + q + wxS(")");
    // The update trigger below tests each picture with nullif(old,new), which is null when both
    // are equal or the old one was null. Old X and new X leave the cache alone, old X and new Y or
    // null clear it, and a first picture finds nothing cached to clear. The two pictures are
    // tested apart, so changing one keeps the thumbnail of the other.
    const wxString& cache = MorvikSchema::kompAfbeeldingCacheTabel;
    // Only the two keys are filled in; the picture columns are left to their defaults.
    if (app.executeEnkel(wxS("create temporary trigger ") + maakCache + wxS(" after insert on main.") + t +
                     wxS("\nbegin\ndelete from ") + cache + wxS(" where verzameling==") + verzamelingId +
                     wxS(" and onderdeel==new.comp_id;\ninsert into ") + cache +
                     wxS("(verzameling,onderdeel) values(") + verzamelingId + wxS(", new.comp_id);\nend")) == 2)
        return 2;

    // Only this collection's rows: item ids repeat across collections.
    return app.executeEnkel(wxS("create temporary trigger ") + wisCache + wxS(" after update of afbeelding,streepjesAfbeelding on main.") + t +
                        wxS("\nfor each row\nbegin\nupdate ") + cache +
                        wxS(" set afbeelding=null where onderdeel==old.comp_id and verzameling==") + verzamelingId +
                        wxS(" and nullif(old.afbeelding,new.afbeelding) is not null;\nupdate ") + cache +
                        wxS(" set streepjesAfbeelding=null where onderdeel==old.comp_id and verzameling==") + verzamelingId +
                        wxS(" and nullif(old.streepjesAfbeelding,new.streepjesAfbeelding) is not null;\nend"));
}

// The project version of maakVerzamelingTriggers: check the name, upgrade or create the table,
// then the trigger that dates the project row, then the view. There is no extra index and no cache
// here, and unies is handed on to the view builder unchanged.
int MorvikApplikatie::maakProjektTrigger(const wxString& tabel, bool unies, bool beginTransaktie)
{
    if (!MorvikSchema::isProjektTabelNaam(tabel))
    {
        meldVreemdeTabel(tabel, "MorvikApplikatie::maakProjektTrigger");
        return 2;
    }
    if (beginTransaktie && SQLite3Basis::beginTransaktie() == 2)
        return 2;

    // In an older file without onderdeel, for instance, the existing lines get 0.
    const wxArrayString typen = typenVoorOpwaarderen(*this, tabel, projektKolomNamen, projektKolomTypen);
    if (maakTabel(tabel, projektKolomNamen, typen, projektTabelBeperkingen, false, false, false) == 2)
        return 2;

    // A trigger that cannot be made is a failure, also for the caller that
    // goes on with the next project.
    if (executeEnkel(wxS("create trigger if not exists ") + MorvikSchema::geefUpdateTriggerNaam(1, tabel) +
                     wxS(" after update on ") + maakNaamLiteraal(tabel) + wxS("\nbegin\nupdate ") +
                     MorvikSchema::projektenTabel + wxS(" set modDatum=date() where naam==") + maakTekstLiteraal(tabel) +
                     wxS(";\nend")) != 0)
        return 2;

    return maakProjektTotaalZicht(tabel, false, true, unies);
}

// Removes all items of a collection, but keeps its table and its row. An unknown label is no
// error: there is nothing to empty and the result is 0.
int MorvikApplikatie::leegVerzameling(const wxString& label, bool beginTransaktie)
{
    const wxString tabel = leesTekstWaarde(MorvikSchema::verzamelingenTabel, wxS("naam"),
                                           wxS("label==") + maakTekstLiteraal(label), 0, wxEmptyString);
    if (tabel.empty())
        return 0;
    if (!MorvikSchema::isVerzamelingTabelNaam(tabel))
    {
        meldVreemdeTabel(tabel, "MorvikApplikatie::leegVerzameling");
        return 2;
    }
    if (beginTransaktie && SQLite3Basis::beginTransaktie() == 2)
        return 2;
    // The id and the project names are read before the save point opens, so that only deletes run
    // inside it. Without a valid id no lines or thumbnails can be matched, and only the table is
    // emptied.
    const int32_t id = geefVerzamelingId(tabel);
    const wxArrayString projekten = id > 0 ? geefProjektNamen() : wxArrayString();
    // Project lines go first, then thumbnails, then the items, and the first result other than 0
    // ends the work. All three belong in one save point, so that lines are not lost while their
    // items stay.
    return binnenSavepoint(wxS("LeegVerzameling"), [&]() -> int {
        // Item ids are handed out again: a line left on an old id would
        // silently point at the next new item, and so would a thumbnail.
        if (id > 0)
        {
            // Project tables and cache both have a column verzameling, so one condition serves
            // them all. Without it the lines of other collections would go too, as item ids repeat
            // between collections.
            const wxString waar = wxString::Format(wxS(" where verzameling==%d"), static_cast<int>(id));
            for (const wxString& projekt : projekten)
            {
                // A foreign project name is passed over and does not stop the work, whereas a
                // foreign name for the collection itself does.
                if (!MorvikSchema::isProjektTabelNaam(projekt))
                    continue;
                const int r = executeEnkel(wxS("delete from ") + maakNaamLiteraal(projekt) + waar);
                if (r != 0)
                    return r;
            }
            const int r = executeEnkel(wxS("delete from ") + MorvikSchema::kompAfbeeldingCacheTabel + waar);
            if (r != 0)
                return r;
        }
        return leegTabel(tabel);
    });
}

// Counts the lines leegVerzameling would delete for this label, with the same name check and the
// same condition; keep the two alike. A label without a valid table or id gives 0.
int MorvikApplikatie::telProjektLijnenVanVerzameling(const wxString& label)
{
    const wxString tabel = geefVerzamelingNaam(label, wxEmptyString);
    const int32_t id = MorvikSchema::isVerzamelingTabelNaam(tabel) ? geefVerzamelingId(tabel) : 0;
    if (id <= 0)
        return 0;
    int aantal = 0;
    for (const wxString& projekt : geefProjektNamen())
        if (MorvikSchema::isProjektTabelNaam(projekt))
        {
            const int n = executeScalar(wxS("select count(*) from ") + maakNaamLiteraal(projekt) +
                                        wxString::Format(wxS(" where verzameling==%d"), static_cast<int>(id)));
            // A count that is not positive adds nothing: 3, -1 and 2 make 5, where adding blindly
            // would give 4.
            if (n > 0)
                aantal += n;
        }
    return aantal;
}

// Prepares the insert text for items and brings every collection table in the file up to date.
// Needs the lists from maakKomponentKolommen to be filled.
int MorvikApplikatie::startVerzamelingObjekten()
{
    // A copy, because the two remark columns are left out of the insert only; the member list
    // still has to describe the full table. Both default to null, so an insert can do without
    // them.
    wxArrayString kolommen(komponentKolomNamen);
    kolommen.Remove(wxS("opmerking1"));
    kolommen.Remove(wxS("opmerking2"));
    insertTekstKomponent = SQLite3Basis::maakInsert(kolommen, false);

    std::vector<SchemaRij> rijen;
    int overgeslagen = 0;
    if (leesVerzamelingRijen(rijen, overgeslagen) == 2)
        return 2;
    int resultaat = 0;
    for (const SchemaRij& rij : rijen)
    {
        // A 2 stops at once and leaves the remaining collections untouched. A 1 is remembered
        // while the loop goes on, so results 0, 1, 0 give 1.
        const int r = maakVerzamelingTriggers(rij.naam, true);
        if (r == 2)
            return 2;
        if (r == 1)
            resultaat = 1;
    }
    return resultaat;
}

// Does the same for project tables but returns nothing: a project that fails is logged with its
// label and the next one is still tried, so one bad project does not hold back the others.
void MorvikApplikatie::startProjektObjekten()
{
    // No columns are left out here, unlike the item insert.
    insertTekstProjektOnderdeel = SQLite3Basis::maakInsert(projektKolomNamen, false);

    std::vector<SchemaRij> rijen;
    int overgeslagen = 0;
    if (leesProjektRijen(rijen, overgeslagen) == 2)
        return;
    for (const SchemaRij& rij : rijen)
    {
        if (maakProjektTrigger(rij.naam, false, true) == 2)
            DLOG_FOUT("MorvikApplikatie::startDatabase")
            ("%s", _("Error while initializing data structures for project ") + wxS("\"") + rij.label + wxS("\""));
    }
}
