// The fixed tables of a data set and the views over them: the settings row
// of the union views, the descriptor tables, the collections, the projects,
// the execution log and the temporary image cache. A table that exists
// keeps its rows and only gets the columns it lacks.

#include "morvikbase.h"

#include "desktopLog.h"
#include "morvikSchema.h"

namespace
{
    // The three tables that have toonKolommen columns share this default, and those that have
    // sorteerKolom columns share the next. SQLite keeps a default in the table's definition, so a
    // change here reaches only tables and columns made afterwards.
    const wxString MASKER_STANDAARD = wxS("integer default 16777215");
    const wxString SORTEER_STANDAARD = wxS("integer default 65");

    // Keeps the two arrays in step: the type at index i belongs to the name at index i, which is
    // how maakTabel receives them.
    void voegToe(wxArrayString& namen, wxArrayString& typen, const wxString& naam, const wxString& type)
    {
        namen.Add(naam);
        typen.Add(type);
    }

    // A text default in the user's language: a translation may hold an
    // apostrophe, so it goes in as a literal.
    wxString tekstMetStandaard(const wxString& voorvoegsel, const wxString& vertaling)
    {
        // The prefix has to end in "default " with its space, since the literal follows directly.
        // The language in use when the column is made decides the default that the file keeps.
        return voorvoegsel + SQLite3Basis::maakTekstLiteraal(vertaling);
    }

    // Fills one flat list in which each name is followed by its type, the form that maakInsert
    // takes. A name without its type would shift every pair after it.
    void algemeneConfigDefinitie(wxArrayString& paren)
    {
        paren.Add(wxS("id"));
        paren.Add(wxS("integer primary key"));
        paren.Add(wxS("toonAlleVerzamelingenKolommen"));
        paren.Add(MASKER_STANDAARD);
        paren.Add(wxS("alleVerzamelingenSorteerKolom"));
        paren.Add(SORTEER_STANDAARD);
        paren.Add(wxS("toonAlleProjektenKolommen"));
        paren.Add(MASKER_STANDAARD);
        paren.Add(wxS("alleProjektenSorteerKolom"));
        paren.Add(SORTEER_STANDAARD);
    }

    // One definition serves all three descriptor tables. It only appends, so the caller hands over
    // empty arrays.
    void vasteWaardeDefinitie(wxArrayString& namen, wxArrayString& typen, wxArrayString& beperkingen)
    {
        voegToe(namen, typen, wxS("id"), wxS("integer primary key"));
        // The unique(naam) below compares with this column's collation, so two names that differ
        // only in the case of ASCII letters clash.
        voegToe(namen, typen, wxS("naam"), wxS("text not null collate nocase"));
        voegToe(namen, typen, wxS("websiteurl"), wxS("text"));
        voegToe(namen, typen, wxS("beschrijving"), wxS("text"));
        voegToe(namen, typen, wxS("afbeelding"), wxS("blob default null"));
        // With foreign keys on, a row that keeps the default -1 needs a type with that id by the
        // time of the commit, because the check is deferred. The restrict is not: deleting a type
        // that is still in use fails at once.
        voegToe(namen, typen, wxS("verzamelingsoort"),
                wxS("integer default -1 references gebruikerToepassingSoorten(id) on delete restrict deferrable initially deferred"));
        beperkingen.Add(wxS("unique(naam)"));
    }

    // The names end up in verzamelingenKolomNamen and the types only in the table definition. Both
    // arrays must be empty on entry.
    void verzamelingenDefinitie(wxArrayString& namen, wxArrayString& typen)
    {
        voegToe(namen, typen, wxS("id"), wxS("integer primary key"));
        voegToe(namen, typen, wxS("naam"), wxS("text not null default 'komponenten0'"));
        voegToe(namen, typen, wxS("label"), tekstMetStandaard(wxS("text not null default "), _("Your favourite collection")));
        voegToe(namen, typen, wxS("zicht"), wxS("text not null default 'kompZicht0'"));
        voegToe(namen, typen, wxS("soort"),
                wxS("integer default 2 references gebruikerToepassingSoorten(id) on delete restrict deferrable initially deferred"));
        voegToe(namen, typen, wxS("beschrijving"), wxS("text"));
        voegToe(namen, typen, wxS("opmerking1"), wxS("text default null"));
        voegToe(namen, typen, wxS("opmerking2"), wxS("text default null"));
        voegToe(namen, typen, wxS("valutasymbool"), wxS("text default 'US$'"));
        voegToe(namen, typen, wxS("afbeelding"), wxS("blob default null"));
        voegToe(namen, typen, wxS("toonKolommen"), MASKER_STANDAARD);
        voegToe(namen, typen, wxS("sorteerKolom"), SORTEER_STANDAARD);
        voegToe(namen, typen, wxS("leverancier"), wxS("text"));
        voegToe(namen, typen, wxS("zoekmachine"), wxS("integer default 1"));
        voegToe(namen, typen, wxS("universeel"), wxS("integer default 0"));
        // Both date columns are not null with a constant default, which SQLite demands when such a
        // column is added to a table that already exists. A row inserted without dates gets these
        // constants, not the current day.
        voegToe(namen, typen, wxS("modDatum"), wxS("text not null default '2004-12-17'"));
        voegToe(namen, typen, wxS("maakDatum"), wxS("text not null default '2006-11-15'"));
    }

    // The select list for both collection views. It relies on the aliases vzen and vs that
    // maakVerzamelingenTabel puts in the join, and it leaves out opmerking1, opmerking2 and
    // afbeelding. Here soort is the type's name, where the table holds its number.
    wxArrayString verzamelingenZichtKolommen()
    {
        static const char* const kolommen[] = {
            "vzen.id as id", "vzen.naam as naam", "vzen.label as label", "vzen.zicht as zicht", "vs.naam as soort",
            "vzen.beschrijving as beschrijving", "vzen.valutasymbool as valutasymbool",
            "vzen.toonKolommen as toonKolommen", "vzen.sorteerKolom as sorteerKolom",
            "vzen.leverancier as leverancier", "vzen.zoekmachine as zoekmachine", "vzen.universeel as universeel",
            "vzen.modDatum as modDatum", "vzen.maakDatum as maakDatum",
        };
        wxArrayString lijst;
        for (const char* kolom : kolommen)
            lijst.Add(wxString::FromUTF8(kolom));
        return lijst;
    }

    void projektenDefinitie(wxArrayString& paren)
    {
        // Not static on purpose of the translated defaults: they are looked up again on each call,
        // while a static array would hold on to the language of the first one.
        const wxString typen[][2] = {
            {wxS("id"), wxS("integer primary key")},
            {wxS("naam"), wxS("text not null default 'projekt0'")},
            {wxS("zicht"), wxS("text not null default 'projektZicht0'")},
            {wxS("label"), tekstMetStandaard(wxS("text default "), _("a project label"))},
            {wxS("beschrijving"), wxS("text")},
            {wxS("kommentaarLabel"), tekstMetStandaard(wxS("text default "), _("Commentary"))},
            {wxS("kommentaar2Label"), tekstMetStandaard(wxS("text default "), _("Remark 1"))},
            {wxS("kommentaar3Label"), tekstMetStandaard(wxS("text default "), _("Remark 2"))},
            {wxS("toonKolommen"), MASKER_STANDAARD},
            {wxS("sorteerKolom"), SORTEER_STANDAARD},
            {wxS("opmerking1"), wxS("text default null")},
            {wxS("opmerking2"), wxS("text default null")},
            {wxS("afbeelding"), wxS("blob default null")},
            {wxS("maakDatum"), wxS("text")},
            {wxS("modDatum"), wxS("text")},
        };
        for (const auto& paar : typen)
        {
            paren.Add(paar[0]);
            paren.Add(paar[1]);
        }
    }

    // With foreign keys on, a project that has rows here cannot be deleted. The check on eenheden
    // refuses negative numbers but lets null pass, as SQLite does for a check that yields null.
    void uitgevoerdDefinitie(wxArrayString& paren)
    {
        const wxString typen[][2] = {
            {wxS("id"), wxS("integer primary key")},
            {wxS("projektid"), wxS("integer not null references projekten(id) on delete restrict deferrable initially deferred")},
            {wxS("eenheden"), wxS("integer check(eenheden>=0)")},
            {wxS("beschrijving"), wxS("text")},
            {wxS("uitgevoerdDatum"), wxS("text")},
        };
        for (const auto& paar : typen)
        {
            paren.Add(paar[0]);
            paren.Add(paar[1]);
        }
    }
}

// Returns 0 when table and view are in place, 1 when the structure changed and 2 on failure;
// startDatabase stops on either of the last two. The settings row is inserted only for a table
// that was not there before, so existing preferences stay and id 1 is not inserted twice.
int MorvikApplikatie::maakAlgemeneConfigTabel()
{
    const wxString& tabel = MorvikSchema::databaseAlgemeneConfigTabel;
    // Asked before maakInsert, after which the table exists in any case.
    const bool bestond = bestaatTabel(tabel, wxEmptyString);
    // Counted before columns can be added. A table found with 3 columns and left with 5 turns an
    // answer of 0 into 1 below.
    const unsigned int kolommen = bestond ? geefAantalKolommen(tabel, true) : 0;
    wxArrayString paren;
    algemeneConfigDefinitie(paren);
    int resultaat = maakInsert(tabel, paren, wxArrayString(), insertTekstAlgemeneConfig, false, false, false);
    // Columns added by the layer (it answers 0) still need a restart.
    if (resultaat == 0 && bestond && geefAantalKolommen(tabel, true) != kolommen)
        resultaat = 1;
    // The view is not made in this case, since startDatabase hands the 1 straight back to its
    // caller.
    if (resultaat == 1)
    {
        meldInterneWijziging();
        return 1;
    }
    if (resultaat == 2)
        return 2;
    // The one settings row that the union views' preferences update.
    if (!bestond && executeEnkel(wxS("insert into databaseAlgemeneConfig(id) values(1)")) != 0)
        return 2;
    // Over the columns the file really has, so a column a newer version
    // added shows up as well.
    return maakStdZicht(tabel, MorvikSchema::databaseAlgemeneConfigZicht, geefKolomNamen(tabel, true), wxArrayString(),
                        false, true, false);
}

// Makes the packages, manufacturers and locations tables with their views. A failure in one does
// not keep the others from being made; it is remembered and returned as 2 at the end. A changed
// structure is only reported through meldInterneWijziging, so 1 is never returned.
int MorvikApplikatie::maakVasteWaardeTabellen()
{
    // The order must match that of vasteWaardeTabellen, because the same index picks the table and
    // its view.
    const wxString zichten[3] = {MorvikSchema::verpakkingenZicht, MorvikSchema::fabrikantenZicht, MorvikSchema::lokatiesZicht};
    bool fout = false;
    for (size_t soort = 0; soort < 3; ++soort)
    {
        // These are members that outlive the call, and the definition appends to them. Without
        // clearing, a second start would list every column twice.
        vasteWaardeKolomNamen[soort].Clear();
        vasteWaardeKolomTypen[soort].Clear();
        vasteWaardeBeperkingen[soort].Clear();
        vasteWaardeDefinitie(vasteWaardeKolomNamen[soort], vasteWaardeKolomTypen[soort], vasteWaardeBeperkingen[soort]);

        const wxString& tabel = vasteWaardeTabellen[soort];
        int resultaat = maakTabel(tabel, vasteWaardeKolomNamen[soort], vasteWaardeKolomTypen[soort],
                                  vasteWaardeBeperkingen[soort], false, false, false);
        // Without its table there is no view to make, so the loop moves on to the next kind.
        if (resultaat == 2)
        {
            fout = true;
            continue;
        }
        if (resultaat == 1)
            meldInterneWijziging();
        if (maakStdZicht(tabel, zichten[soort], vasteWaardeKolomNamen[soort], wxArrayString(), false, true,
                         resultaat == 1) == 2)
            fout = true;
    }
    return fout ? 2 : 0;
}

int MorvikApplikatie::maakVerzamelingenTabel()
{
    const wxString& tabel = MorvikSchema::verzamelingenTabel;
    wxArrayString typen;
    verzamelingenKolomNamen.Clear();
    verzamelingenDefinitie(verzamelingenKolomNamen, typen);
    wxArrayString beperkingen;
    // Only the pair has to be unique: two collections may both be called komponenten0 as long as
    // their labels differ.
    beperkingen.Add(wxS("unique(naam,label)"));

    int resultaat = maakTabel(tabel, verzamelingenKolomNamen, typen, beperkingen, false, false, false);
    if (resultaat == 2)
        return 2;
    if (resultaat == 1)
        meldInterneWijziging();
    // An unchanged table lets its views stay; a changed one has both of them renewed.
    const bool verwijderEerst = resultaat == 1;

    // Every collection shows its type's name. The alias and the join follow
    // the source table in the view's from clause.
    wxArrayString verbinding;
    verbinding.Add(wxS("as vzen"));
    // Being an inner join, it hides a collection whose type is missing from
    // toepassingSoortenTotaalZicht. The types are therefore set up earlier, by
    // initToepassingSoortenTabel in startDatabase.
    verbinding.Add(wxS("inner join toepassingSoortenTotaalZicht as vs on vzen.soort==vs.id"));
    const wxArrayString kolommen = verzamelingenZichtKolommen();

    resultaat = maakStdZicht(tabel, MorvikSchema::verzamelingenZicht, kolommen, verbinding, false, true, verwijderEerst);
    if (resultaat == 2)
        return 2;
    if (resultaat == 1)
        meldInterneWijziging();
    resultaat = maakStdZicht(tabel, MorvikSchema::verzamelingenTotaalZicht, kolommen, verbinding, true, true, verwijderEerst);
    return resultaat == 2 ? 2 : 0;
}

// SQLite looks up an unqualified name among the temporary tables first, so the views and triggers
// made on this connection reach this cache by its plain name. The cache vanishes with the
// connection and starts empty the next time. No result is checked: the start goes on without it.
void MorvikApplikatie::maakAfbeeldingCacheTabel()
{
    // An older version kept the cache in the file; the temporary one takes
    // its place. A read-only file keeps it, hidden behind the temporary one.
    if (!isAlleenLezen() && bestaatTabel(MorvikSchema::kompAfbeeldingCacheTabel, wxEmptyString))
        executeEnkel(wxS("drop table if exists main.kompAfbeeldingCache"));
    // No reference to verzamelingen: a temporary table cannot point into the
    // main database, and with foreign keys on every insert would fail. The
    // item tables' cache triggers keep the rows to their own items.
    executeEnkel(wxS("create temporary table if not exists kompAfbeeldingCache(id integer primary key,verzameling integer,"
                     "onderdeel integer,afbeelding blob default null,streepjesAfbeelding blob default null)"));
    // Every item insert and picture change looks its cache row up by
    // collection and item; without this index a bulk fill is quadratic.
    executeEnkel(wxS("create index if not exists temp.kompAfbeeldingCacheIndex on kompAfbeeldingCache(verzameling,onderdeel)"));
}

int MorvikApplikatie::maakProjektenTabel()
{
    const wxString& tabel = MorvikSchema::projektenTabel;
    wxArrayString paren, typen;
    projektenDefinitie(paren);
    // Splits the pairs into names and types; the names stay in projektenKolomNamen, from which the
    // view columns are taken below.
    splitsParen(paren, projektenKolomNamen, typen);
    wxArrayString beperkingen;
    beperkingen.Add(wxS("unique(naam,label)"));

    int resultaat = maakInsert(tabel, paren, beperkingen, insertTekstProjekt, false, false, false);
    if (resultaat == 1)
        meldInterneWijziging();
    const bool verwijderEerst = resultaat != 0;

    wxArrayString kolommen(projektenKolomNamen);
    // The views carry no picture, while the member list keeps the column. Remove asserts when the
    // name is absent, so it must stay equal to the one in projektenDefinitie.
    kolommen.Remove(wxS("afbeelding"));
    // The one view of the fixed tables that the file keeps.
    maakStdZicht(tabel, MorvikSchema::projektenZicht, kolommen, wxArrayString(), false, false, verwijderEerst);
    resultaat = maakStdZicht(tabel, MorvikSchema::projektenTotaalZicht, kolommen, wxArrayString(), true, true, verwijderEerst);
    // A changed view is reported here and not returned, so the start carries on with the execution
    // log.
    if (resultaat == 1)
        meldInterneWijziging();
    return resultaat == 2 ? 2 : 0;
}

// Unlike maakProjektenTabel this one can return 1, when its view reports a change, and
// startDatabase then ends the start with that 1.
int MorvikApplikatie::maakUitgevoerdTabel()
{
    const wxString& tabel = MorvikSchema::projektenUitgevoerdTabel;
    wxArrayString paren, typen;
    uitgevoerdDefinitie(paren);
    splitsParen(paren, uitgevoerdKolomNamen, typen);

    int resultaat = maakInsert(tabel, paren, wxArrayString(), insertTekstUitgevoerdProjekt, false, false, false);
    if (resultaat == 1)
        meldInterneWijziging();
    const bool verwijderEerst = resultaat != 0;

    wxArrayString verbinding;
    verbinding.Add(wxS("as put"));
    // Joined on the id, so the view shows a project's present label even after it was renamed. A
    // log row without its project does not appear.
    verbinding.Add(wxS("inner join projekten as pt on pt.id==put.projektid"));
    wxArrayString kolommen;
    kolommen.Add(wxS("put.id as id"));
    // The view's naam is the project's label, not the column naam of projekten.
    kolommen.Add(wxS("pt.label as naam"));
    kolommen.Add(wxS("put.eenheden as eenheden"));
    kolommen.Add(wxS("put.beschrijving as beschrijving"));
    kolommen.Add(wxS("put.uitgevoerdDatum as uitgevoerdDatum"));
    resultaat = maakStdZicht(tabel, MorvikSchema::projektenUitgevoerdZicht, kolommen, verbinding, false, true, verwijderEerst);
    if (resultaat == 1)
    {
        meldInterneWijziging();
        return 1;
    }
    return resultaat == 2 ? 2 : 0;
}
