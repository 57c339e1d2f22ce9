// Creating, completing, rebuilding and dropping tables and views.

#include "sqLite3AppBasis.h"
#include "sqLite3FoutSoort.h"

#include "desktopFunkties.h"
#include "desktopLog.h"

#include <wx/regex.h>

namespace
{
    // Brings tables and views to the shape the caller describes, by sending SQL through
    // executeEnkel and reading the schema to see what is already there. maakTabel creates a table
    // or adds its missing columns; maakInsert does the same from name and type pairs and also
    // returns the insert text. herbouwTabelMetParen goes further: inside a save point it copies
    // the rows to a temporary table, drops the original, has maakInsert create it again and copies
    // the shared columns back. In a read-only database, changes to the file are refused through
    // meldAlleenLezen, while temporary objects can still be made.
    const wxString KOPIE_TABEL = wxS("tabelKopie");
    // This code opens and releases the save point itself and does not put the name on
    // savepointStapel. SQLite acts on the newest save point of a name, so a caller's older one
    // with the same name is not touched.
    const wxString HERBOUW_SAVEPOINT = wxS("herbouwTabel");

    // A type without its "default current_..." clause: SQLite adds no
    // column with a non-constant default.
    wxString zonderNietConstanteDefault(const wxString& type)
    {
        // The brackets around current_... are optional, and "timestamp" is tried before "time" so
        // that no "stamp" is left behind. "text default current_date" becomes "text"; a type that
        // is nothing but the default becomes empty, which maakTabel allows for.
        static const wxRegEx patroon(wxS("[[:space:]]*default[[:space:]]*\\(?[[:space:]]*current_(timestamp|time|date)[[:space:]]*\\)?"),
                                     wxRE_ADVANCED | wxRE_ICASE);
        wxString kaal(type);
        patroon.ReplaceAll(&kaal, wxEmptyString);
        return kaal.Trim().Trim(false);
    }
}

wxString SQLite3Basis::geefNaamVoorMelding() const
{
    return DesktopFunkties::tussenAanhalingstekens(bestandsNaam.GetName() + wxS(" ") + _("[read-only mode]"), true);
}

void SQLite3Basis::meldAlleenLezen(const wxString& herkomst, const wxString& middenZin)
{
    wxString bericht = _("Database") + geefNaamVoorMelding();
    if (middenZin.empty())
        bericht += _("is read-only and cannot be altered.");
    else
        bericht += _("is read-only.") + wxS("\n") + middenZin + wxS("\n") +
                   _("Please close and reopen the database in read-write mode in order to accomplish this.");
    // The logger is called directly so that herkomst, the method that refused, is logged as the
    // source instead of this one. The message is passed as an argument of "%s", so a percent sign
    // in the file name is not read as a format.
    wxLogger(wxLOG_Error, __FILE__, __LINE__, herkomst.utf8_str(), wxLOG_COMPONENT).Log("%s", bericht);
    status = 1;
}

bool SQLite3Basis::bestaatTabel(const wxString& tabel, const wxString& dbNaam)
{
    // No schema means main, so a temporary table of the same name is not found here. The
    // comparison minds case: tabel must be spelled as it is stored.
    wxString schema = dbNaam.empty() ? wxString(wxS("main")) : dbNaam;
    try
    {
        // Our own query: an exact name match, where a like pattern would
        // also take "_" as a wildcard.
        wxString sql = wxS("select count(*) from ") + maakNaamLiteraal(schema) +
                       wxS(".sqlite_master where type='table' and name==") + maakTekstLiteraal(tabel);
        return ExecuteScalar(sql) > 0;
    }
    catch (const wxSQLite3Exception& fout)
    {
        meldSQLiteFout(fout);
        SQLite3FoutSoort::merkFout(*this, fout);
        // False can therefore also mean that the schema could not be read, not just that the table
        // is absent.
        return false;
    }
}

bool SQLite3Basis::bestaatZicht(const wxString& zicht, bool metTijdelijk, const wxString& dbNaam)
{
    if (metTijdelijk)
    {
        wxString sql = wxS("select count(*) from sqlite_temp_master where type='view' and name==") + maakTekstLiteraal(zicht);
        DLOG_TRACE("sql kommando = %s", sql);
        int aantal = executeScalar(sql);
        if (aantal > 0)
            return true;
        // count(*) cannot be negative, so a value below zero stands for a failed query, and the
        // second one is not tried.
        if (aantal < 0)
            return false;
    }
    // Without a schema name, sqlite_master is the one of main.
    wxString sql = wxS("select count(*) from ") +
                   (dbNaam.empty() ? wxString() : maakNaamLiteraal(dbNaam) + wxS(".")) +
                   wxS("sqlite_master where type='view' and name==") + maakTekstLiteraal(zicht);
    DLOG_TRACE("sql kommando = %s", sql);
    return executeScalar(sql) > 0;
}

// Returns 0 when nothing had to be done or it succeeded, 1 when read-only mode forbids it and 2
// when reading or adding columns failed; other codes come straight from the execute calls. An
// existing table is only completed: its present columns are not compared by type, surplus ones
// stay, and extra is not applied.
int SQLite3Basis::maakTabel(const wxString& tabel, const wxArrayString& namen, const wxArrayString& types,
                            const wxArrayString& extra, bool tijdelijk, bool verwijderEerst, bool alsNietBestaat)
{
    // The quoted form is for use as a name in SQL; the lookups below need the raw tabel, because
    // they compare it as a text value.
    const wxString tabelNaam = maakNaamLiteraal(tabel);
    // The outcome of the drop is not tested here. If the table is still there afterwards, the code
    // below completes it instead of creating it.
    if (verwijderEerst)
    {
        if (tijdelijk || !alleenLezen)
            executeEnkel(wxS("drop table if exists ") + tabelNaam);
        else
            meldAlleenLezen(wxS("SQLite3Basis::maakTabel"), wxEmptyString);
    }
    // With lists of unequal length, the surplus names or types are ignored.
    const size_t aantal = std::min(namen.size(), types.size());

    if (bestaatTabel(tabel, wxEmptyString))
    {
        wxSQLite3ResultSet info;
        // The schema is given as 'main' so that the columns come from the same table bestaatTabel
        // has just found, not from a temporary one of that name.
        int resultaat = executeQueryExternResultaat(
            wxS("select name from pragma_table_info(") + maakTekstLiteraal(tabel) + wxS(",'main')"), info);
        if (resultaat != 0)
            return resultaat;
        wxArrayString bestaand;
        try
        {
            while (info.NextRow())
                bestaand.Add(info.GetAsString(0));
        }
        catch (const wxSQLite3Exception& fout)
        {
            meldSQLiteFout(fout);
            SQLite3FoutSoort::merkFout(*this, fout);
            return 2;
        }
        // Positions are kept instead of names, because the type of a column is found at the same
        // index.
        std::vector<size_t> ontbrekend;
        for (size_t i = 0; i < aantal; ++i)
            if (bestaand.Index(namen[i], true) == wxNOT_FOUND)
                ontbrekend.push_back(i);
        // This comes before the read-only test: a table that is already complete is no problem in
        // a read-only database.
        if (ontbrekend.empty())
            return 0;
        if (alleenLezen && !tijdelijk)
        {
            meldAlleenLezen(wxS("SQLite3Basis::maakTabel"), _("However, columns must be added to a table."));
            return 1;
        }
        bool fout = false;
        // A failing column does not stop the others; the failure is remembered in fout and
        // reported as 2 at the end.
        for (size_t i : ontbrekend)
        {
            const wxString naam = maakNaamLiteraal(namen[i]);
            // The lower-case copy serves the searches below; a type without current_ goes into the
            // SQL as the caller wrote it.
            const wxString type = types[i].Lower();
            if (!type.Contains(wxS("current_")))
            {
                fout |= executeEnkel(wxS("alter table ") + tabelNaam + wxS(" add column ") + naam + wxS(" ") + types[i]) != 0;
                continue;
            }
            // The column keeps its type; the existing rows get the moment
            // of the change, which SQLite cannot add as a default.
            wxString kaal = zonderNietConstanteDefault(types[i]);
            int resultaat = executeEnkel(wxS("alter table ") + tabelNaam + wxS(" add column ") + naam +
                                         (kaal.empty() ? wxString() : wxS(" ") + kaal));
            if (resultaat == 0)
            {
                // The order matters: "current_timestamp" also contains "current_time", so the
                // longer word has to be tested first, and the break keeps the shorter one from
                // overwriting the result.
                for (const char* woord : {"current_timestamp", "current_time", "current_date"})
                {
                    if (type.Contains(woord))
                    {
                        // The word goes in without quotes, so SQLite evaluates it instead of
                        // storing it as text. The update has no where clause and fills all
                        // existing rows.
                        resultaat = executeEnkel(wxS("update ") + tabelNaam + wxS(" set ") + naam + wxS("=") + woord);
                        break;
                    }
                }
            }
            fout |= resultaat != 0;
        }
        // Also called after a failure, since some of the columns may have been added by then.
        zetGewijzigd();
        return fout ? 2 : 0;
    }

    if (alleenLezen && !tijdelijk)
    {
        meldAlleenLezen(wxS("SQLite3Basis::maakTabel"), _("However, a table must be added."));
        return 1;
    }
    wxString sql = tijdelijk ? wxS("create temporary table ") : wxS("create table ");
    if (alsNietBestaat)
        sql += wxS(" if not exists ");
    sql += tabelNaam + wxS("(");
    wxArrayString delen;
    for (size_t i = 0; i < aantal; ++i)
        delen.Add(maakNaamLiteraal(namen[i]) + wxS(" ") + types[i]);
    // SQLite wants table constraints, such as primary key(a,b), after the last column definition,
    // so these are added at the end.
    for (const wxString& clausule : extra)
        delen.Add(clausule);
    // The 0 switches off wxJoin's escape character. With the default backslash, the comma in a
    // type like decimal(10,2) would come out as "\," and break the statement.
    sql += wxJoin(delen, ',', 0) + wxS(");");
    int resultaat = executeEnkel(sql);
    if (!tijdelijk)
        zetGewijzigd();
    return resultaat;
}

int SQLite3Basis::maakInsert(const wxString& tabel, const wxArrayString& paren, const wxArrayString& extra,
                             wxString& insertTekst, bool tijdelijk, bool verwijderEerst, bool metEerste)
{
    wxArrayString namen, types;
    splitsParen(paren, namen, types);
    int resultaat = maakTabel(tabel, namen, types, extra, tijdelijk, verwijderEerst, false);
    // The text is withheld only for code 2. After a read-only refusal (1) the caller still gets
    // it, so the return value has to be checked before the insert is used.
    insertTekst = resultaat == 2 ? wxString() : maakInsert(namen, metEerste);
    return resultaat;
}

// The entries of kolommen go into the select as they are, so expressions and aliases are possible
// but quoting is up to the caller. Each entry has to yield exactly one column, because an existing
// view is judged by its number of columns.
int SQLite3Basis::maakStdZicht(const wxString& tabel, const wxString& zicht, const wxArrayString& kolommen,
                               const wxArrayString& extra, bool metEerste, bool tijdelijk, bool verwijderEerst)
{
    const wxString zichtNaam = maakNaamLiteraal(zicht);
    if (verwijderEerst)
    {
        if (tijdelijk || !alleenLezen)
            executeEnkel(wxS("drop view if exists ") + zichtNaam);
        else
            meldAlleenLezen(wxS("SQLite3Basis::maakStdZicht"), wxEmptyString);
    }
    // In a read-only database the view is made temporary, which leaves the file untouched.
    const bool tijdelijkZicht = tijdelijk || alleenLezen;
    const size_t verwacht = metEerste ? kolommen.size() : (kolommen.empty() ? 0 : kolommen.size() - 1);
    if (bestaatZicht(zicht, true, wxEmptyString))
    {
        // Equal numbers count as up to date: a view with other columns but the same count is kept.
        // verwijderEerst is the way to force a new one.
        if (geefAantalKolommen(zicht, true) == verwacht)
            return 0;
        if (alleenLezen)
        {
            meldAlleenLezen(wxS("SQLite3Basis::maakStdZicht"),
                            _("However, a view must be dropped and renewed before the database can be used without errors."));
            return 1;
        }
        executeEnkel(wxS("drop view ") + zichtNaam);
    }
    wxString lijst;
    for (size_t i = metEerste ? 0 : 1; i < kolommen.size(); ++i)
        lijst += (lijst.empty() ? wxString() : wxString(wxS(","))) + kolommen[i];
    wxString sql = (tijdelijkZicht ? wxS("create temporary view if not exists ") : wxS("create view if not exists ")) +
                   zichtNaam + wxS(" as select ") + lijst + wxS(" from ") + maakTabelVerwijzing(tabel);
    // These follow the from clause in the order given, so a where has to come before a group by or
    // order by.
    for (const wxString& clausule : extra)
        sql += wxS(" ") + clausule + wxS(" ");
    int resultaat = executeEnkel(sql);
    if (!tijdelijkZicht)
        zetGewijzigd();
    return resultaat;
}

int SQLite3Basis::maakZicht(const wxString& zicht, const wxString& selectTekst, bool tijdelijk, bool verwijderEerst)
{
    const wxString zichtNaam = maakNaamLiteraal(zicht);
    if (verwijderEerst)
    {
        if (tijdelijk || !alleenLezen)
            executeEnkel(wxS("drop view if exists ") + zichtNaam);
        else
            meldAlleenLezen(wxS("SQLite3Basis::maakZicht"), wxEmptyString);
    }
    // An existing view is kept without comparing its select text; a changed definition gets in
    // only with verwijderEerst.
    if (bestaatZicht(zicht, true, wxEmptyString))
        return 0;
    const bool tijdelijkZicht = tijdelijk || alleenLezen;
    int resultaat = executeEnkel((tijdelijkZicht ? wxS("create temporary view if not exists ") : wxS("create view if not exists ")) +
                                 zichtNaam + wxS(" as ") + selectTekst);
    if (!tijdelijkZicht)
        zetGewijzigd();
    return resultaat;
}

int SQLite3Basis::herbouwTabel(const wxString& tabel, const wxArrayString& namen, const wxArrayString& types,
                               const wxArrayString& extra)
{
    // Interleaves the two lists as name, type, name, type: the layout that splitsParen takes apart
    // again further on.
    wxArrayString paren;
    for (size_t i = 0; i < std::min(namen.size(), types.size()); ++i)
    {
        paren.Add(namen[i]);
        paren.Add(types[i]);
    }
    return herbouwTabelMetParen(tabel, paren, extra);
}

int SQLite3Basis::herbouwTabelMetParen(const wxString& tabel, const wxArrayString& paren, const wxArrayString& extra)
{
    // In mode 1, beginTransaktie first commits what is pending, so that work is stored before the
    // rebuild starts. In the other modes the save point alone guards the rebuild.
    if (transaktieModus == 1)
    {
        int resultaat = beginTransaktie();
        if (resultaat != 0)
            return resultaat;
    }
    // All of the rebuild or nothing: a failure anywhere undoes the drop and
    // keeps the rows.
    const wxString savepoint = maakNaamLiteraal(HERBOUW_SAVEPOINT);
    int resultaat = executeEnkel(wxS("savepoint ") + savepoint);
    if (resultaat != 0)
        return resultaat;
    const wxString kopie = wxS("temp.") + KOPIE_TABEL;
    // A copy left by an earlier call would make the create below fail. The temp. prefix keeps a
    // table of that name in the file out of reach.
    resultaat = executeEnkel(wxS("drop table if exists ") + kopie);
    if (resultaat == 0)
        resultaat = executeEnkel(wxS("create temp table ") + KOPIE_TABEL + wxS(" as select * from ") + maakNaamLiteraal(tabel));
    // The copy could also have been read from a view or a temporary table; the drop goes ahead
    // only for a real table in main.
    if (resultaat == 0 && bestaatTabel(tabel, wxEmptyString))
    {
        // SQLite drops the table's indexes and triggers along with it. What follows restores the
        // table and its rows, so the caller has to create those again.
        resultaat = executeEnkel(wxS("drop table ") + maakNaamLiteraal(tabel));
        if (resultaat == 0)
        {
            wxString insertTekst;
            // Called to create the table; the insert text is not used. As the old table is gone,
            // maakTabel takes its create path and applies extra.
            resultaat = maakInsert(tabel, paren, extra, insertTekst, false, false, true);
        }
        if (resultaat == 0)
        {
            // Only the columns both definitions have: a new column gets its
            // default, a dropped one is left behind.
            wxArrayString oud = geefKolomNamen(kopie, true);
            wxArrayString gedeeld;
            // Compared without regard to case, as SQLite does with column names. Old columns id,
            // Naam, oud and new ones id, naam, prijs share id and naam. Both sides of the insert
            // name them, so a different order does no harm.
            for (const wxString& naam : geefKolomNamen(wxS("main.") + tabel, true))
                if (oud.Index(naam, false) != wxNOT_FOUND)
                    gedeeld.Add(naam);
            // With no shared column the rows could not be carried over; code 2 leads to the
            // rollback below, which brings the old table back.
            if (gedeeld.empty())
                resultaat = 2;
            else
                resultaat = executeEnkel(wxS("insert into ") + maakNaamLiteraal(tabel) + maakKolomLijst(gedeeld, true, true) +
                                         wxS(" select ") + maakKolomLijst(gedeeld, true, false) + wxS(" from ") + kopie);
        }
    }
    // Still inside the save point, so that a failure here also undoes the whole rebuild.
    if (resultaat == 0)
        resultaat = executeEnkel(wxS("drop table if exists ") + kopie);
    if (resultaat != 0)
    {
        // Undo what the rebuild did, then close the save point; the caller's
        // own work before it is kept.
        executeEnkel(wxS("rollback to ") + savepoint);
        // "rollback to" leaves the save point itself open. Without this release, it would remain
        // behind, along with any transaction it had started.
        executeEnkel(wxS("release ") + savepoint);
        volgTransaktieStatus();
        return resultaat;
    }
    resultaat = executeEnkel(wxS("release ") + savepoint);
    zetGewijzigd();
    // In mode 2 the result stays subject to the caller's own save points. In mode 0, releasing an
    // outermost save point already commits.
    if (resultaat == 0 && transaktieModus == 1)
        resultaat = commitTransaktie();
    volgTransaktieStatus();
    return resultaat;
}

// With alsBestaat false, a table missing from main gives 1 and nothing is executed. The name is
// quoted as a whole, so "main.klant" would be taken as one table name and not as schema and table.
int SQLite3Basis::verwijderTabel(const wxString& tabel, bool alsBestaat)
{
    if (!alsBestaat && !bestaatTabel(tabel, wxEmptyString))
        return 1;
    int resultaat = executeEnkel((alsBestaat ? wxS("drop table if exists ") : wxS("drop table ")) + maakNaamLiteraal(tabel));
    zetGewijzigd();
    return resultaat;
}

int SQLite3Basis::verwijderZicht(const wxString& zicht, bool alsBestaat)
{
    // Unlike verwijderTabel, a missing view counts as success here; temporary views are looked at
    // too.
    if (!alsBestaat && !bestaatZicht(zicht, true, wxEmptyString))
        return 0;
    int resultaat = executeEnkel((alsBestaat ? wxS("drop view if exists ") : wxS("drop view ")) + maakNaamLiteraal(zicht));
    zetGewijzigd();
    return resultaat;
}

int SQLite3Basis::leegTabel(const wxString& tabel)
{
    // Removes all rows but keeps the table and its definition. Here the name may carry a schema,
    // as in "temp.klant", because maakTabelVerwijzing splits it at the dot.
    int resultaat = executeEnkel(wxS("delete from ") + maakTabelVerwijzing(tabel));
    zetGewijzigd();
    return resultaat;
}
