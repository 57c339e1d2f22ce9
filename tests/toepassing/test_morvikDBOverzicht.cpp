// The daily overview: the record, the day's row written at the stop, its
// five-year history and the files that never get a row.

#include "morvikTestApplikatie.h"

#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>

#include <string>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Goes through UTF-8 so that gtest compares and prints plain std::string values, also when a
    // text holds characters outside ASCII.
    std::string s(const wxString& tekst)
    {
        return std::string(tekst.utf8_str());
    }

    // Gives a day in the same text form as the stored logdatum. Years come off first, then days:
    // dag(1, 5) is the day before this date five years ago. On 29 February the year step lands on
    // the 28th when the target year is no leap year.
    wxString dag(int dagenTerug, int jarenTerug = 0)
    {
        wxDateTime d = wxDateTime::Today();
        d.Subtract(wxDateSpan::Years(jarenTerug));
        d.Subtract(wxDateSpan::Days(dagenTerug));
        return d.Format(wxS("%Y-%m-%d"));
    }

    // The twelve columns voegRijToe fills, in the order of its values list; a column added here
    // needs a value at the same place there. The id is left out so that SQLite numbers the row
    // itself.
    const wxString KOLOMMEN = wxS(
        "insert into databaseOverzicht(gebruiker,morvikversie,platform,versieBeheer,versieBeheerSoort,maakdatum,logdatum,"
        "totaalAantalKomponenten,aantalVerzamelingen,aantalProjekten,LaatstGebruikteVerzameling,LaatstGebruiktProjekt) ");
}

// Adds to the database fixture a way to plant overview rows of other days, which the program's own
// stop routine cannot produce because it writes under today's date.
class DBOverzichtTest : public MorvikDBTest
{
protected:
    // Writes a row past the program's own path, with zero counts and no last-used names. The table
    // must exist already, so callers run maakOverzichtTabel first. The dates go in as text without
    // a check, which lets a test store a creation date that is no date.
    void voegRijToe(const wxString& versie, const wxString& logdatum, const wxString& maakdatum = wxS("2020-01-01"))
    {
        app.ExecuteUpdate(KOLOMMEN + wxS("values('iemand',") + SQLite3Basis::maakTekstLiteraal(versie) +
                          wxS(",'p','false','Geen',") + SQLite3Basis::maakTekstLiteraal(maakdatum) + wxS(",") +
                          SQLite3Basis::maakTekstLiteraal(logdatum) + wxS(",0,0,0,'','')"));
    }

    int rijAantal() { return getal(wxS("select count(*) from databaseOverzicht")); }
};

TEST(DBOverzichtRecord, VersieBeheerSoortEnDatumUitTekst)
{
    struct Geval
    {
        const char* versieBeheer;
        const char* soort;
        int verwacht;
    };
    // The second text counts only when the first is "true": "false" with "Git" gives 0. Both are
    // compared by exact case, so "git" gives -1, just as "ja" does, being neither "true" nor
    // "false".
    const Geval gevallen[] = {
        {"true", "Git", 2}, {"true", "SVN", 1}, {"false", "Git", 0}, {"true", "Geen", 0}, {"true", "git", -1}, {"ja", "", -1},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(DBOverzicht::leesVBSSoort(wxString::FromUTF8(g.versieBeheer), wxString::FromUTF8(g.soort)), g.verwacht)
            << g.versieBeheer << " " << g.soort;

    EXPECT_EQ(s(DBOverzicht::geefVBSSoortTekst(2)), "Git");
    // The way back does not keep the error apart: -1 reads as "Geen".
    EXPECT_EQ(s(DBOverzicht::geefVBSSoortTekst(-1)), "Geen");

    // 2024 is a leap year and 2023 is not, so the same day and month passes here and fails in the
    // list below. Text after a complete date, as in "2024-01-01x", makes the whole date invalid
    // too.
    EXPECT_TRUE(DBOverzicht::leesDatum(wxS("2024-02-29")).IsValid());
    for (const char* fout : {"", "2023-02-29", "2024-13-01", "2024-01-01x", "gisteren"})
        EXPECT_FALSE(DBOverzicht::leesDatum(wxString::FromUTF8(fout)).IsValid()) << fout;

    DBOverzicht a, b;
    EXPECT_EQ(s(a.morvikversie), "0.0");
    EXPECT_FALSE(a.maakdatum.IsValid());
    // Platform and dates do not make a day's row differ; what it counts does.
    b.platform = wxS("ander");
    b.logdatum = wxDateTime(1, wxDateTime::Jan, 2001);
    EXPECT_TRUE(a == b);
    b.aantalProjekten = 1;
    EXPECT_FALSE(a == b);
}

TEST_F(DBOverzichtTest, EenRijPerDagEnEenWijzigingVervangtDieVanVandaag)
{
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(rijAantal(), 0);
    // Taken before the stop, because stopping clears the creation date the application holds.
    const wxString maakDatum = app.geefDatabaseMaakDatum().Format(wxS("%Y-%m-%d"));
    EXPECT_EQ(app.stopDatabase(), 0);
    EXPECT_FALSE(app.geefDatabaseMaakDatum().IsValid());
    // A second stop without a start in between succeeds and adds no row. The creation date is
    // already cleared by then, yet the stored one must stay as it was at the first stop, which the
    // check on maakdatum below confirms.
    EXPECT_EQ(app.stopDatabase(), 0);
    ASSERT_EQ(rijAantal(), 1);
    EXPECT_EQ(tekst(wxS("select logdatum from databaseOverzicht")), s(dag(0)));
    EXPECT_EQ(tekst(wxS("select morvikversie||'|'||versieBeheer||'|'||versieBeheerSoort||'|'||aantalVerzamelingen from databaseOverzicht")),
              "3.9.2|false|Geen|0");
    EXPECT_EQ(tekst(wxS("select maakdatum from databaseOverzicht")), s(maakDatum));

    // One more collection: today's row is replaced by one with the new count.
    app.ExecuteUpdate(wxS("insert into verzamelingen(naam,label,zicht,soort) values('komponenten1','Onderdelen','kompZicht1',2)"));
    // Again no start in between: the stop counts the collections anew at this moment. The result
    // is the full list of rows, so a leftover with count 0 would show up beside the new one.
    EXPECT_EQ(app.stopDatabase(), 0);
    EXPECT_EQ(rijen(wxS("select logdatum||'|'||aantalVerzamelingen from databaseOverzicht")),
              (std::vector<std::string>{s(dag(0)) + "|1"}));
}

TEST_F(DBOverzichtTest, RijVanEenEerdereDag)
{
    ASSERT_EQ(app.startDatabase(), 0);
    ASSERT_EQ(app.stopDatabase(), 0);
    // Unchanged since yesterday: today's row comes beside it.
    app.ExecuteUpdate(wxS("update databaseOverzicht set logdatum=") + SQLite3Basis::maakTekstLiteraal(dag(1)));
    // Moving the only row to yesterday makes the stop believe a day has passed, without touching
    // the clock.
    ASSERT_EQ(app.stopDatabase(), 0);
    EXPECT_EQ(rijen(wxS("select logdatum from databaseOverzicht order by logdatum")),
              (std::vector<std::string>{s(dag(1)), s(dag(0))}));

    // Changed since the most recent row: that row makes room, whatever its day.
    app.ExecuteUpdate(wxS("delete from databaseOverzicht where logdatum==") + SQLite3Basis::maakTekstLiteraal(dag(0)));
    app.ExecuteUpdate(wxS("update databaseOverzicht set aantalProjekten=7"));
    // Yesterday's row now says 7 projects while the database holds none, so the two differ. The
    // row goes although its day is not today, and the one left carries today's date with the real
    // count 0.
    ASSERT_EQ(app.stopDatabase(), 0);
    EXPECT_EQ(rijen(wxS("select logdatum||'|'||aantalProjekten from databaseOverzicht")),
              (std::vector<std::string>{s(dag(0)) + "|0"}));
}

TEST_F(DBOverzichtTest, RijenOuderDanVijfJaarVerdwijnen)
{
    ASSERT_EQ(app.maakOverzichtTabel(), 0);
    // Three rows around the limit: five years and a day ago, exactly five years ago, and thirty
    // days ago.
    voegRijToe(wxS("3.9.2"), dag(1, 5));
    voegRijToe(wxS("3.9.2"), dag(0, 5));
    voegRijToe(wxS("3.9.2"), dag(30));
    ASSERT_EQ(app.startDatabase(), 0);
    ASSERT_EQ(app.stopDatabase(), 0);
    // The row of exactly five years ago is kept, the one a day older is gone. The thirty-day row
    // is well inside the limit yet absent too: as the most recent row it gives way to today's,
    // like the changed row in RijVanEenEerdereDag.
    EXPECT_EQ(rijen(wxS("select logdatum from databaseOverzicht order by logdatum")),
              (std::vector<std::string>{s(dag(0, 5)), s(dag(0))}));
}

TEST_F(DBOverzichtTest, GeenRijVoorAlleenLezenOfGeheugen)
{
    ASSERT_EQ(app.startDatabase(), 0);
    app.ExecuteUpdate(wxS("update verpakkingen set naam=naam"));
    heropen(true);
    // Whole rows are kept for the comparison instead of a count, since a row replaced by another
    // would leave the count the same.
    const std::vector<std::string> voor = rijen(wxS("select * from databaseOverzicht"));
    ASSERT_EQ(app.startDatabase(), 0);
    app.huidigeVerzamelingNaam = wxS("komponenten5"); // would change the row
    EXPECT_EQ(app.stopDatabase(), 0);
    EXPECT_EQ(rijen(wxS("select * from databaseOverzicht")), voor);
    app.sluit();

    ASSERT_EQ(app.openGeheugenDB(wxEmptyString), 0);
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(app.stopDatabase(), 0);
    EXPECT_EQ(rijAantal(), 0);
    app.sluit();
}

TEST_F(DBOverzichtTest, OngeldigeMaakDatumKostDeRijNiet)
{
    // A stored creation date that is no date: the start falls back to now.
    ASSERT_EQ(app.maakOverzichtTabel(), 0);
    voegRijToe(wxS("3.9.2"), dag(3), wxS("onbekend"));
    ASSERT_EQ(app.startDatabase(), 0);
    // The date the start chose in place of the unreadable text; today's row must carry this one.
    const wxString maakDatum = app.geefDatabaseMaakDatum().Format(wxS("%Y-%m-%d"));
    {
        // Catches what the stop logs, because a failed insert could show as a logged error while
        // the return value stays 0.
        LogVanger log;
        EXPECT_EQ(app.stopDatabase(), 0);
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    }
    EXPECT_EQ(tekst(wxS("select maakdatum from databaseOverzicht where logdatum==") + SQLite3Basis::maakTekstLiteraal(dag(0))),
              s(maakDatum));
}

TEST_F(DBOverzichtTest, OnbekendeMaakDatumNaOpwaarderenGeeftTochEenRij)
{
    // An older overview table without the last-used project: the start adds
    // the column and leaves the creation date unknown.
    app.ExecuteUpdate(wxS("create table databaseOverzicht(id integer primary key,gebruiker text,morvikversie text not null,"
                          "platform text,versieBeheer text not null default 'false',versieBeheerSoort text not null default 'Geen',"
                          "maakdatum date,logdatum date,totaalAantalKomponenten integer,aantalVerzamelingen integer,"
                          "aantalProjekten integer,LaatstGebruikteVerzameling text,unique(logdatum))"));
    // The stored creation date is unreadable as well, so this row offers the start nothing to fall
    // back on.
    app.ExecuteUpdate(wxS("insert into databaseOverzicht(morvikversie,maakdatum,logdatum) values('3.9.2','kapot',") +
                      SQLite3Basis::maakTekstLiteraal(dag(2)) + wxS(")"));
    // Cleared beforehand, so that a date left from opening the file cannot pass for one found by
    // the start.
    app.databaseMaakDatum = wxDateTime();
    {
        LogVanger log;
        EXPECT_EQ(app.startDatabase(), 0);
        EXPECT_TRUE(log.bevat(wxS("The database was modified internally."))) << log.alles();
    }
    EXPECT_FALSE(app.geefDatabaseMaakDatum().IsValid());
    LogVanger log;
    EXPECT_EQ(app.stopDatabase(), 0);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    // Joining null to a text with || gives null, which would hide the day as well; ifnull turns
    // the unknown date into a visible mark. The row of two days ago has made room for today's.
    EXPECT_EQ(rijen(wxS("select logdatum||'|'||ifnull(maakdatum,'<null>') from databaseOverzicht")),
              (std::vector<std::string>{s(dag(0)) + "|<null>"}));
}

TEST_F(DBOverzichtTest, LezenVanDeMeestRecenteRij)
{
    EXPECT_EQ(s(app.leesDBOverzicht().morvikversie), "0.0"); // no table yet
    ASSERT_EQ(app.maakOverzichtTabel(), 0);
    voegRijToe(wxS("3.9.1"), dag(9));
    voegRijToe(wxS("3.9.2"), dag(4), wxS("2011-03-04"));
    // Sets the columns voegRijToe fixes to plain values. The null count must read back as 0, and
    // "true" with "Git" as kind 2.
    app.ExecuteUpdate(wxS("update databaseOverzicht set versieBeheer='true',versieBeheerSoort='Git',aantalProjekten=null,"
                          "LaatstGebruiktProjekt='projekt3' where logdatum==") + SQLite3Basis::maakTekstLiteraal(dag(4)));
    const DBOverzicht rij = app.leesDBOverzicht();
    EXPECT_EQ(s(rij.morvikversie), "3.9.2");
    EXPECT_EQ(rij.versieBeheerSoort, 2);
    EXPECT_EQ(rij.aantalProjekten, 0);
    EXPECT_EQ(s(rij.LaatstGebruiktProjekt), "projekt3");
    EXPECT_EQ(s(rij.logdatum.Format(wxS("%Y-%m-%d"))), s(dag(4)));
    // No start has run here: reading the row is enough to set the application's creation date from
    // it.
    EXPECT_EQ(s(app.geefDatabaseMaakDatum().Format(wxS("%Y-%m-%d"))), "2011-03-04");
    // The file name and the memory flag are not columns of the row; they come from the database
    // that is open.
    EXPECT_EQ(s(rij.bestandsNaam.GetFullPath()), s(pad));
    EXPECT_FALSE(rij.geheugenDB);

    // A view of another width than the program's own reads as nothing.
    app.ExecuteUpdate(wxS("alter table databaseOverzicht add column nieuwer text"));
    // The views are rebuilt so that the extra column reaches them; the read then sees one column
    // too many and gives back a default record, with version "0.0".
    ASSERT_EQ(app.maakOverzichtZichten(true), 0);
    const DBOverzicht leeg = app.leesDBOverzicht();
    EXPECT_EQ(s(leeg.morvikversie), "0.0");
    EXPECT_TRUE(leeg.LaatstGebruiktProjekt.empty());
}

TEST_F(DBOverzichtTest, FouteToestandWordtGemeldEnDeRijGeschreven)
{
    ASSERT_EQ(app.startDatabase(), 0);
    // Set after the start and before the stop, so that the stop meets the faulty state. It reports
    // it, still returns 0 and still writes the row.
    app.zetStatus(2);
    LogVanger log;
    EXPECT_EQ(app.stopDatabase(), 0);
    EXPECT_TRUE(log.bevat(wxS("The database is in a faulty state. Please repair the database at your earliest convenience.")));
    EXPECT_EQ(rijAantal(), 1);
    // Puts the state back before the fixture closes the database.
    app.zetStatus(0);
}
}
