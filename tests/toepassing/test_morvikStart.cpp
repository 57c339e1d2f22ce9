// Starting and stopping a database: the schema a start leaves, the last
// collection and project chosen again, the warning for files of a newer
// version, and the stop.

#include "morvikTestApplikatie.h"

#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "logvanger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

using Teksten = std::vector<std::string>;

namespace
{
    std::string s(const wxString& tekst)
    {
        return std::string(tekst.utf8_str());
    }
}

// Versions are compared part by part as numbers, so 3.10.0 is newer than 3.9.2 although it sorts
// earlier as text.
TEST(VersieVergelijking, OpNummerNietOpTekst)
{
    struct Geval
    {
        const char* a;
        const char* b;
        int verwacht;
    };
    // Missing parts count as zero, so 3.9 equals 3.9.0. Outer spaces are ignored, a letter suffix
    // decides between equal numbers, and an empty version is older than 3.9.2. The twenty nines
    // exceed a 64-bit integer and must still come out as the larger.
    const Geval gevallen[] = {
        {"3.10.0", "3.9.2", 1}, {"3.9.3", "3.9.2", 1}, {"4.0", "3.9.2", 1},  {"3.9.2", "3.9.2", 0},
        {"3.9.1", "3.9.2", -1}, {"3.9", "3.9.0", 0},   {"3.9.2.1", "3.9.2", 1}, {"3.9.2b", "3.9.2a", 1},
        {"", "3.9.2", -1},      {" 3.9.2 ", "3.9.2", 0}, {"99999999999999999999", "3", 1},
    };
    for (const Geval& g : gevallen)
    {
        const wxString a = wxString::FromUTF8(g.a), b = wxString::FromUTF8(g.b);
        EXPECT_EQ(MorvikApplikatie::vergelijkVersies(a, b), g.verwacht) << g.a << " vs " << g.b;
        // Swapping the arguments must flip the sign, which also shows that the result is exactly
        // -1, 0 or 1.
        EXPECT_EQ(MorvikApplikatie::vergelijkVersies(b, a), -g.verwacht) << g.b << " vs " << g.a;
    }
}

class StartStop : public MorvikDBTest
{
protected:
    // Lists the schema as text so that two moments can be compared. Main objects carry their SQL,
    // so a changed definition shows up as well as a missing object; temporary objects live in a
    // separate master table and are listed by type and name with a "temp|" prefix.
    Teksten schema()
    {
        Teksten alles = rijen(wxS("select type, name, sql from sqlite_master order by name"));
        for (const std::string& rij : rijen(wxS("select type, name from sqlite_temp_master order by name")))
            alles.push_back("temp|" + rij);
        return alles;
    }

    // Adds a version row dated the given number of days before today, as if that version had used
    // the file.
    void voegVersieToe(const wxString& versie, int dagenTerug)
    {
        wxDateTime dag = wxDateTime::Today();
        dag.Subtract(wxDateSpan::Days(dagenTerug));
        app.ExecuteUpdate(wxS("insert into databaseOverzicht(morvikversie,logdatum,maakdatum) values(") +
                          SQLite3Basis::maakTekstLiteraal(versie) + wxS(",") +
                          SQLite3Basis::maakTekstLiteraal(dag.Format(wxS("%Y-%m-%d"))) + wxS(",'2019-05-06')"));
    }
};

// Follows one file through start, selection, stop, reopening and one more start. The schema must
// stay the same and the selection must come back from the file.
TEST_F(StartStop, NieuwBestandOpnieuwGestartGeeftHetzelfdeSchemaEnDeLaatsteKeuze)
{
    {
        LogVanger log;
        GEEN_DIALOOG(ASSERT_EQ(app.startDatabase(), 0));
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    }
    EXPECT_EQ(getal(wxS("select count(*) from databaseOverzicht")), 0);
    EXPECT_EQ(rijen(wxS("select id from databaseAlgemeneConfig")), Teksten{"1"});
    // A minute of slack covers the time between creating the file and this check.
    EXPECT_LT(std::abs((wxDateTime::Now() - app.geefDatabaseMaakDatum()).GetSeconds().ToLong()), 60);
    EXPECT_EQ(app.geefTransaktieModus(), 1);

    // A collection and a project whose tables the next start makes.
    app.ExecuteUpdate(wxS("insert into verzamelingen(naam,label,zicht,soort) values('komponenten1','Onderdelen','kompZicht1',2)"));
    app.ExecuteUpdate(wxS("insert into projekten(naam,zicht,label) values('projekt1','projektZicht1','Versterker')"));
    // This start creates the tables and views for the two rows just inserted, which the selections
    // below work on.
    ASSERT_EQ(app.startDatabase(), 0);
    ASSERT_EQ(app.selecteerVerzameling(0, wxS("komponenten1")), 0);
    ASSERT_EQ(app.selecteerProjekt(0, wxS("projekt1")), 0);
    // Taken once the collection and project tables exist; both later comparisons use this
    // snapshot.
    const Teksten eerste = schema();
    const wxDateTime maakDatum = app.geefDatabaseMaakDatum();

    ASSERT_EQ(app.stopDatabase(), 0);
    // The stop clears the selection in memory, so the names found after reopening can only come
    // from the file.
    EXPECT_TRUE(app.geefHuidigeVerzamelingNaam().empty());
    EXPECT_TRUE(app.geefHuidigProjektNaam().empty());
    EXPECT_EQ(app.geefTransaktieModus(), 0);

    // Closed as the window closes a file: stopped once.
    app.sluit();
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    GEEN_DIALOOG(ASSERT_EQ(app.startDatabase(), 0));
    EXPECT_EQ(schema(), eerste);
    EXPECT_EQ(s(app.geefHuidigeVerzamelingNaam()), "komponenten1");
    EXPECT_EQ(s(app.geefHuidigeVerzamelingZicht()), "kompZicht1");
    EXPECT_EQ(s(app.geefHuidigProjektNaam()), "projekt1");
    // Compared by day only, so a difference in the time of day does not matter.
    EXPECT_EQ(s(app.geefDatabaseMaakDatum().Format(wxS("%Y-%m-%d"))), s(maakDatum.Format(wxS("%Y-%m-%d"))));

    // Again on the same connection: nothing changes.
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(schema(), eerste);
}

// A remembered choice that no longer exists must leave the selection empty, without failing the
// start or falling back to another collection.
TEST_F(StartStop, VerdwenenLaatsteKeuzeKiestNietsAnders)
{
    ASSERT_EQ(app.startDatabase(), 0);
    app.ExecuteUpdate(wxS("insert into verzamelingen(naam,label,zicht,soort) values('komponenten1','Onderdelen','kompZicht1',2)"));
    ASSERT_EQ(app.stopDatabase(), 0);
    // Neither name has a row: komponenten1 is the only collection and there are no projects.
    app.ExecuteUpdate(wxS("update databaseOverzicht set LaatstGebruikteVerzameling='komponenten8',LaatstGebruiktProjekt='projekt4'"));
    heropen(false);
    EXPECT_EQ(app.startDatabase(), 0);
    EXPECT_TRUE(app.geefHuidigeVerzamelingNaam().empty());
    EXPECT_TRUE(app.geefHuidigProjektNaam().empty());
}

TEST_F(StartStop, NieuwereVersieVraagtEerst)
{
    struct Geval
    {
        // Listed with the newest first, because the expected question names the front one.
        std::vector<const char*> versies;
        bool vraag;
    };
    // The newest version is found by number, also when the text maximum
    // is an older one.
    const Geval gevallen[] = {
        {{"3.9.3"}, true}, {{"4.0"}, true}, {{"3.10.0", "3.9.2"}, true},
        {{"3.9.2"}, false}, {{"3.9.1", "3.8"}, false},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.versies.front());
        // Removes the versions of the previous case, which would otherwise still count. Making the
        // table again before the start gives the new rows a place to go.
        app.ExecuteUpdate(wxS("drop table if exists databaseOverzicht"));
        ASSERT_EQ(app.maakOverzichtTabel(), 0);
        // Each following version is dated a day earlier, so the newest version also has the latest
        // date.
        int dagen = 1;
        for (const char* versie : g.versies)
            voegVersieToe(wxString::FromUTF8(versie), dagen++);
        if (!g.vraag)
        {
            // An equal or older version must start without any question.
            GEEN_DIALOOG(EXPECT_EQ(app.startDatabase(), 0));
            continue;
        }
        wxString vraag;
        // Answers yes and keeps the text of the question, so that the version it names can be
        // checked. In the case of 3.10.0 and 3.9.2 it must name 3.10.0, although 3.9.2 is the
        // larger text.
        wxTEST_DIALOG(EXPECT_EQ(app.startDatabase(), 0), BeantwoordBericht(wxID_YES, &vraag));
        EXPECT_EQ(s(vraag), "The database you are trying to open was created or modified with a version of Morvik (" +
                                std::string(g.versies.front()) +
                                ") that is newer than the current version (3.9.2).\nDo you still want to open it?");
    }
}

TEST_F(StartStop, NeeOpDeVersieVraagStoptVoorDeVerzamelingSoorten)
{
    // The table is made by hand so that a newer version is already on record at the very first
    // start.
    ASSERT_EQ(app.maakOverzichtTabel(), 0);
    voegVersieToe(wxS("3.10.0"), 1);
    wxTEST_DIALOG(EXPECT_EQ(app.startDatabase(), 1), BeantwoordBericht(wxID_NO));
    // Neither table may exist after a no: the question has to come before the start creates them.
    EXPECT_FALSE(app.bestaatTabel(wxS("vasteToepassingSoorten"), wxEmptyString));
    EXPECT_FALSE(app.bestaatTabel(wxS("verzamelingen"), wxEmptyString));
    // A completed start leaves mode 1, so a refused one must not.
    EXPECT_NE(app.geefTransaktieModus(), 1);
}

TEST_F(StartStop, InstellingenTabelZonderKolomGeeftEenWaarschuwingZonderVersieVraag)
{
    // The settings table is made with four columns, one fewer than a start wants, to force the
    // internal change.
    app.ExecuteUpdate(wxS("create table databaseAlgemeneConfig(id integer primary key,toonAlleVerzamelingenKolommen integer,"
                          "alleVerzamelingenSorteerKolom integer,toonAlleProjektenKolommen integer)"));
    ASSERT_EQ(app.maakOverzichtTabel(), 0);
    voegVersieToe(wxS("9.0"), 1);
    LogVanger log;
    // The start adds the column and returns 1 before it gets to the version check, so even version
    // 9.0 raises no question.
    GEEN_DIALOOG(EXPECT_EQ(app.startDatabase(), 1));
    EXPECT_TRUE(log.bevat(wxS("The database was modified internally. This is not an error, but a restart of the database may be necessary.")));
    // Four columns before the start and five after it show that the table was extended despite the
    // return value of 1.
    EXPECT_EQ(app.geefKolomNamen(wxS("databaseAlgemeneConfig"), true).size(), 5u);
}

TEST_F(StartStop, ZonderOpenDatabase)
{
    app.sluit();
    LogVanger log;
    EXPECT_EQ(app.startDatabase(), 2);
    EXPECT_TRUE(log.bevat(wxS("No database was opened.")));
    // Set directly, because nothing can be selected without a database. It shows that a refused
    // stop returns 2 and leaves the selection alone, where a successful stop would clear it.
    app.huidigeVerzamelingNaam = wxS("komponenten3");
    EXPECT_EQ(app.stopDatabase(), 2);
    EXPECT_EQ(s(app.geefHuidigeVerzamelingNaam()), "komponenten3");
    // Takes the made-up selection away again before the fixture is torn down.
    app.wisHuidigeVerzameling();
}

TEST_F(StartStop, StofzuigenHoudtDeGegevens)
{
    ASSERT_EQ(app.startDatabase(), 0);
    app.ExecuteUpdate(wxS("insert into verpakkingen(naam) values('DIP8')"));
    app.stofzuigDatabase();
    // Reading through a new connection proves that the row reached the file and was not just
    // visible to the old one.
    heropen(false);
    EXPECT_EQ(rijen(wxS("select naam from verpakkingen")), Teksten{"DIP8"});
}
}
