// Creating, completing, rebuilding and dropping tables and views, on
// read-write and read-only databases.

#include "sqLite3AppBasis.h"

#include "dbTestHulp.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace DBTest;

// Gives each test a fresh database file with one table t of three rows, opened through db. The
// file is made by a separate plain connection that is closed again before db opens it, so db
// starts on an existing file and with its changed flag untouched. The tests then call db and read
// the outcome back from the return code, the catalogue, the rows, the changed flag and the
// captured log lines.
class Tabellen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A new folder for each test keeps one test's tables and views from turning up in the
        // next.
        pad = wxString::FromUTF8(MorvikTest::nieuweMap("tabellen") + "/tabellen.dbmk");
        {
            // The inner block ends this connection before openDBBestand runs, so no second handle
            // or lock is left on the file.
            wxSQLite3Database maker;
            maker.Open(pad);
            maker.ExecuteUpdate(wxS("create table t (id integer primary key, naam text);"
                                    "insert into t (naam) values ('a'), ('b'), ('c');"));
        }
        ASSERT_EQ(db.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    }

    // Closes db and opens the same file again with the read-only argument set. Whatever a test
    // needs stored in the file has to be made before this call. The ASSERT leaves only this
    // helper, so the calling test goes on after a failure here.
    void heropenAlleenLezen()
    {
        db.sluit();
        ASSERT_EQ(db.openDBBestand(wxFileName(pad), true, wxEmptyString), 0);
    }

    wxString kolomType(const wxString& tabel, const wxString& kolom)
    {
        wxSQLite3ResultSet r = db.ExecuteQuery(wxS("select type from pragma_table_info(") + SQLite3Basis::maakTekstLiteraal(tabel) +
                                               wxS(") where name == ") + SQLite3Basis::maakTekstLiteraal(kolom));
        return r.Eof() ? wxString() : r.GetAsString(0);
    }

    wxString pad;
    SQLite3Basis db{nullptr, wxS("dbmk")};
};

TEST_F(Tabellen, MaakEnVulAan)
{
    const wxArrayString namen = lijst({"id", "naam", "aantal"});
    const wxArrayString types = lijst({"integer primary key", "text not null", "int default 0"});
    LogVanger log;
    EXPECT_EQ(db.maakTabel(wxS("nieuw"), namen, types, lijst({"unique(naam)"}), false, false, false), 0);
    EXPECT_TRUE(db.bestaatTabel(wxS("nieuw"), wxEmptyString));
    EXPECT_TRUE(db.isGewijzigd());
    // Cleared here so that the next check of the flag speaks only about the second, identical
    // call.
    db.wisGewijzigd();
    // Complete: nothing to do, nothing changed.
    EXPECT_EQ(db.maakTabel(wxS("nieuw"), namen, types, wxArrayString(), false, false, false), 0);
    EXPECT_FALSE(db.isGewijzigd());

    // Missing columns, one with a default that is not a constant: it keeps
    // its type and the rows get today's date.
    EXPECT_EQ(db.maakTabel(wxS("t"), lijst({"id", "naam", "aantal", "datum"}),
                           lijst({"integer primary key", "text", "int default 7", "date default current_date"}),
                           wxArrayString(), false, false, false), 0);
    EXPECT_TRUE(db.isGewijzigd());
    EXPECT_EQ(v(db.leesIntKolom(wxS("t"), wxS("aantal"), wxEmptyString, 0, false)), Ints({7, 7, 7}));
    // SQLite's current_date is in UTC, so the expected date must be converted too; local time
    // would differ for part of the day.
    const wxString vandaag = wxDateTime::Now().ToUTC().FormatISODate();
    // Three rows give one value here: with the last argument true equal values are returned once,
    // which also shows that every row got the same date.
    EXPECT_EQ(v(db.leesTekstKolom(wxS("t"), wxS("datum"), wxEmptyString, 0, true)), Teksten({s(vandaag)}));
    EXPECT_EQ(s(kolomType(wxS("t"), wxS("datum"))), "date");
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();

    // A failure in the middle is reported even when the last statement works.
    EXPECT_EQ(db.maakTabel(wxS("t"), lijst({"Naam", "extra"}), lijst({"text", "text"}), wxArrayString(), false, false, false), 2);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
    EXPECT_TRUE(db.geefKolomNamen(wxS("t"), true).Index(wxS("extra")) != wxNOT_FOUND);

    // Names that need quoting.
    EXPECT_EQ(db.maakTabel(wxS("raar; drop table t"), lijst({"id", "order"}), lijst({"integer primary key", "text"}),
                           wxArrayString(), false, false, true), 0);
    EXPECT_TRUE(db.bestaatTabel(wxS("raar; drop table t"), wxEmptyString));
    EXPECT_TRUE(db.bestaatTabel(wxS("t"), wxEmptyString));
    // The underscore matches any one character in a LIKE pattern, so a lookup by LIKE would take t
    // for it. Names must be compared literally.
    EXPECT_FALSE(db.bestaatTabel(wxS("_"), wxEmptyString));
}

TEST_F(Tabellen, TijdelijkeTabelEnInsertTekst)
{
    wxString insert;
    // Names and types alternate in a single list here, unlike the two lists of maakTabel.
    EXPECT_EQ(db.maakInsert(wxS("tijd"), lijst({"id", "integer primary key", "naam", "text", "aantal", "int"}),
                            wxArrayString(), insert, true, false, false), 0);
    // The integer primary key is left out because SQLite fills it in itself, so three columns give
    // two names and two placeholders.
    EXPECT_EQ(s(insert), " (naam,aantal) values (?,?)");
    // A temporary table lives outside the database file, so making one does not count as a change.
    EXPECT_FALSE(db.isGewijzigd());
    // The existence test reads the main schema: a second create is refused.
    LogVanger log;
    EXPECT_EQ(db.maakInsert(wxS("tijd"), lijst({"id", "integer primary key"}), wxArrayString(), insert, true, false, false), 2);
    // The text of the earlier, successful call must not remain after a refusal, or a caller could
    // go on inserting with it.
    EXPECT_TRUE(insert.empty());
}

TEST_F(Tabellen, AlleenLezen)
{
    // Stored while the file is still writable; the view checks further down need a view that is
    // really in the file.
    db.maakZicht(wxS("tZicht"), wxS("select id, naam from t"), false, false);
    heropenAlleenLezen();
    LogVanger log;
    // The table already has both columns, so there is nothing to write and read-only mode is no
    // obstacle: result 0 and a silent log.
    EXPECT_EQ(db.maakTabel(wxS("t"), lijst({"id", "naam"}), lijst({"integer primary key", "text"}), wxArrayString(), false, false, false), 0);
    EXPECT_EQ(log.regels().size(), 0u);

    // Work that would have to be written gives 1 instead of 2, and the same code stays readable
    // through geefStatus.
    EXPECT_EQ(db.maakTabel(wxS("nieuw"), lijst({"id"}), lijst({"integer primary key"}), wxArrayString(), false, false, false), 1);
    EXPECT_EQ(db.geefStatus(), 1);
    EXPECT_TRUE(log.bevat(wxS("However, a table must be added."))) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("[read-only mode]")));
    EXPECT_EQ(db.maakTabel(wxS("t"), lijst({"id", "extra"}), lijst({"integer primary key", "text"}), wxArrayString(), false, false, false), 1);
    EXPECT_TRUE(log.bevat(wxS("However, columns must be added to a table.")));

    // Views become temporary; nothing in the file changes.
    log.wis();
    EXPECT_EQ(db.maakStdZicht(wxS("t"), wxS("naamZicht"), lijst({"id", "naam"}), wxArrayString(), false, false, false), 0);
    EXPECT_TRUE(db.bestaatZicht(wxS("naamZicht"), true, wxEmptyString));
    // With the second argument false only stored views count, so the pair of checks proves that
    // the new view is temporary and not in the file.
    EXPECT_FALSE(db.bestaatZicht(wxS("naamZicht"), false, wxEmptyString));
    EXPECT_FALSE(db.isGewijzigd());
    EXPECT_EQ(log.regels().size(), 0u) << log.alles();
    // A stored view with the wrong number of columns cannot be renewed.
    EXPECT_EQ(db.maakStdZicht(wxS("t"), wxS("tZicht"), lijst({"id", "naam", "id"}), wxArrayString(), true, false, false), 1);
    EXPECT_TRUE(log.bevat(wxS("However, a view must be dropped and renewed")));
    EXPECT_EQ(db.maakStdZicht(wxS("t"), wxS("tZicht"), lijst({"id", "naam"}), wxArrayString(), true, false, false), 0);
    EXPECT_EQ(db.maakZicht(wxS("eenZicht"), wxS("select naam from t"), false, false), 0);
    EXPECT_TRUE(db.bestaatZicht(wxS("eenZicht"), true, wxEmptyString));
    EXPECT_FALSE(db.isGewijzigd());
}

TEST_F(Tabellen, Zichten)
{
    EXPECT_EQ(db.maakStdZicht(wxS("t"), wxS("tZicht"), lijst({"id", "naam"}), lijst({"where naam != 'b'"}), false, false, false), 0);
    EXPECT_TRUE(db.bestaatZicht(wxS("tZicht"), false, wxEmptyString));
    // The where clause from the extra list takes out b, which leaves a and c.
    EXPECT_EQ(db.geefAantalRijen(wxS("tZicht")), 2);
    // With the first flag false one of the two listed columns is left out of the view; the call
    // below passes true and gets both.
    EXPECT_EQ(db.geefAantalKolommen(wxS("tZicht"), true), 1u);
    // Another column list renews the view.
    EXPECT_EQ(db.maakStdZicht(wxS("t"), wxS("tZicht"), lijst({"id", "naam"}), wxArrayString(), true, false, false), 0);
    EXPECT_EQ(db.geefAantalKolommen(wxS("tZicht"), true), 2u);
    // All three rows are back, so renewing replaced the whole definition, including the old where
    // clause.
    EXPECT_EQ(db.geefAantalRijen(wxS("tZicht")), 3);

    EXPECT_EQ(db.maakZicht(wxS("vZicht"), wxS("select naam from t where id == 1"), false, false), 0);
    EXPECT_EQ(db.maakZicht(wxS("vZicht"), wxS("select naam from t"), false, false), 0);
    EXPECT_EQ(db.geefAantalRijen(wxS("vZicht")), 1); // an existing view is kept as it is
    // The last argument forces a renewal even though the view exists, so the one-row definition
    // gives way to the three-row one.
    EXPECT_EQ(db.maakZicht(wxS("vZicht"), wxS("select naam from t"), false, true), 0);
    EXPECT_EQ(db.geefAantalRijen(wxS("vZicht")), 3);

    EXPECT_EQ(db.verwijderZicht(wxS("vZicht"), false), 0);
    EXPECT_FALSE(db.bestaatZicht(wxS("vZicht"), true, wxEmptyString));
    // The view is already gone; with the second argument true that is not a failure. The last line
    // of this test drops a missing table with false and gets 1.
    EXPECT_EQ(db.verwijderZicht(wxS("vZicht"), true), 0);
    // Emptying removes the rows only. The count that follows would fail if the table itself had
    // gone.
    EXPECT_EQ(db.leegTabel(wxS("t")), 0);
    EXPECT_EQ(db.geefAantalRijen(wxS("t")), 0);
    EXPECT_EQ(db.verwijderTabel(wxS("t"), false), 0);
    EXPECT_FALSE(db.bestaatTabel(wxS("t"), wxEmptyString));
    EXPECT_EQ(db.verwijderTabel(wxS("t"), false), 1);
}

TEST_F(Tabellen, HerbouwBehoudtRijen)
{
    // Mode 1 is needed before beginTransaktie really opens a transaction, so the rebuild starts
    // inside one that belongs to the caller.
    db.zetSavepoint(1, wxEmptyString);
    db.beginTransaktie();
    // A stale copy from an earlier run is in the way.
    db.execute(wxS("create temp table tabelKopie (x)"));
    EXPECT_EQ(db.herbouwTabel(wxS("t"), lijst({"id", "naam", "nieuw"}), lijst({"integer primary key", "text", "int default 5"}),
                              lijst({"unique(naam)"})), 0);
    EXPECT_EQ(v(db.leesTekstKolom(wxS("t"), wxS("naam"), wxEmptyString, 1, false)), Teksten({"a", "b", "c"}));
    // The old rows have no value for the added column, so each takes its default of 5.
    EXPECT_EQ(v(db.leesIntKolom(wxS("t"), wxS("nieuw"), wxEmptyString, 0, false)), Ints({5, 5, 5}));
    EXPECT_FALSE(db.bestaatTabel(wxS("tabelKopie"), wxS("temp")));
    // A successful rebuild ends with everything committed, the caller's transaction included. A
    // caller that wants to go on must begin again.
    EXPECT_FALSE(db.isTransaktieOpen());
    EXPECT_TRUE(db.GetAutoCommit());

    // The copy back fails (a new column without a value): the table stays
    // as it was, rows and columns.
    db.beginTransaktie();
    // This row is not committed yet. It tells an undo of the rebuild alone from a rollback of the
    // whole transaction, which would lose d as well.
    db.execute(wxS("insert into t (naam) values ('d')"));
    LogVanger log;
    EXPECT_EQ(db.herbouwTabel(wxS("t"), lijst({"id", "naam", "verplicht"}),
                              lijst({"integer primary key", "text", "text not null"}), wxArrayString()), 2);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    EXPECT_EQ(v(db.leesTekstKolom(wxS("t"), wxS("naam"), wxEmptyString, 1, false)), Teksten({"a", "b", "c", "d"}));
    // The column nieuw from the first rebuild is kept and verplicht is absent, so the old
    // definition has really been restored.
    EXPECT_EQ(v(db.geefKolomNamen(wxS("t"), true)), Teksten({"id", "naam", "nieuw"}));
    // The caller's transaction is still there, with its own work in it.
    EXPECT_TRUE(db.isTransaktieOpen());
    EXPECT_EQ(db.commitTransaktie(), 0);

    log.wis();
    // There is nothing to copy from, so the rebuild must report 2 and must not leave a new empty
    // table under that name.
    EXPECT_EQ(db.herbouwTabel(wxS("bestaatNiet"), lijst({"id"}), lijst({"integer primary key"}), wxArrayString()), 2);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
    EXPECT_FALSE(db.bestaatTabel(wxS("bestaatNiet"), wxEmptyString));
}
}
