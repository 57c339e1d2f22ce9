// Descriptors: name lists by order, pattern and collection type; one, all,
// existence; adding, changing, deleting; the unused ones; ids by name; the
// completer of the entry fields.

#include "lezersProef.h"

#include "morvikVasteSoortAutoCompleter.h"
#include "testomgeving.h"

namespace MORVIK_PROEF_BESTAND
{

using namespace LezersProef;

// Tests the descriptor functions of app against a small database that SetUp refills for each test.
// The fixture holds two collections of different types, descriptors in three tables, and items
// that refer to those descriptors by id. The tests call app and then compare its return value with
// rows read back through direct SQL, so a wrong return code and a wrong stored row are both
// noticed. Expected ids, orders and counts in the tests follow from the fixture data, so a changed
// row there shifts them.
class VasteWaardenTest : public LezersTest
{
protected:
    void SetUp() override
    {
        LezersTest::SetUp();
        // The last argument is the collection type, 5 for komponenten0 and 7 for komponenten1.
        // Descriptors below with a matching type belong to that collection's list; those without a
        // type get -1 and fit every collection.
        verzameling(0, "Parts", 5);
        verzameling(1, "Books", 7);
        vasteWaarde("verpakkingen", 1, "SMD");
        vasteWaarde("verpakkingen", 2, "smallbox", 5);
        vasteWaarde("verpakkingen", 3, "SOT23", 7);
        vasteWaarde("verpakkingen", 4, "Sleeve");
        vasteWaarde("verpakkingen", 5, "DIP8");
        vasteWaarde("fabrikanten", 1, "Maker A");
        vasteWaarde("fabrikanten", 2, "Maker B");
        vasteWaarde("fabrikanten", 3, "Maker C");
        vasteWaarde("lokaties", 1, "Drawer 1");
        vasteWaarde("lokaties", 2, "Drawer 2");
        // The first number after the name is the packaging id, followed by the manufacturer and
        // location ids. The items give DIP8 three uses, SMD two, smallbox one and, through T1 to
        // T4, SOT23 four. Sleeve stays unused, which the lists ordered by use rely on.
        item(0, "R1", 5, 1, 1, 10, 0.1);
        item(0, "R2", 5, 1, 1, 10, 0.1);
        item(0, "R3", 5, 1, 1, 10, 0.1);
        item(0, "C1", 1, 1, 1, 5, 0.2);
        item(0, "C2", 1, 1, 1, 5, 0.2);
        item(0, "L1", 2, 1, 1, 1, 1.0);
        for (const char* naam : {"T1", "T2", "T3", "T4"})
            item(1, naam, 3, 1, 1, 1, 1.0);
        unies();
    }

    // Counts the rows of a table. The name goes into the SQL as it is, so pass only literal table
    // names.
    int aantal(const char* tabel)
    {
        return getal(wxS("select count(*) from ") + w(tabel));
    }
};

TEST_F(VasteWaardenTest, NaamLijstNaarVolgordePatroonEnSoort)
{
    struct Geval
    {
        // 1 sorts names ascending without regard to case, 2 descending; 3 and 4 both order by use
        // and drop names that no item uses.
        int sortering;
        bool glob;
        const char* huidige;
        // 1 limits the list to type -1 and the type of the shown collection; 0 lifts that limit.
        int beperk;
        const char* patroon;
        Teksten verwacht;
    };
    const Geval gevallen[] = {
        // Type 5 shown: descriptors of every type (-1) and of type 5.
        {1, true, "komponenten0", 1, "", {"DIP8", "Sleeve", "smallbox", "SMD"}},
        {2, true, "komponenten0", 1, "", {"SMD", "smallbox", "Sleeve", "DIP8"}},
        // By use: only what items use, most used first.
        {4, true, "komponenten0", 1, "", {"DIP8", "SMD", "smallbox"}},
        {3, true, "komponenten0", 1, "", {"DIP8", "SMD", "smallbox"}},
        // Glob compares case-sensitively, like does not.
        {1, true, "komponenten0", 1, "sm", {"smallbox"}},
        {1, true, "komponenten0", 1, "S", {"Sleeve", "SMD"}},
        {1, false, "komponenten0", 1, "sm", {"smallbox", "SMD"}},
        {4, false, "komponenten0", 1, "s", {"SMD", "smallbox"}},
        // Type 7 shown.
        {1, true, "komponenten1", 1, "", {"DIP8", "Sleeve", "SMD", "SOT23"}},
        {1, true, "komponenten1", 1, "SO", {"SOT23"}},
        // All collections, or no restriction: every type.
        {1, true, "AlleKompTabellen", 1, "", {"DIP8", "Sleeve", "smallbox", "SMD", "SOT23"}},
        {1, true, "komponenten0", 0, "", {"DIP8", "Sleeve", "smallbox", "SMD", "SOT23"}},
        {4, true, "AlleKompTabellen", 1, "", {"SOT23", "DIP8", "SMD", "smallbox"}},
    };
    for (const Geval& geval : gevallen)
    {
        // All three settings live in app and carry over to the next call, so every case sets each
        // of them before asking for the list.
        app.zetVasteWaardeSortering(geval.sortering);
        app.zetHoofdletterGevoelig(geval.glob);
        app.huidigeVerzamelingNaam = w(geval.huidige);
        EXPECT_EQ(v(app.geefVasteWaarde(0, geval.beperk, w(geval.patroon))), geval.verwacht)
            << "sortering " << geval.sortering << " glob " << geval.glob << " " << geval.huidige << " patroon '"
            << geval.patroon << "'";
    }
}

TEST_F(VasteWaardenTest, EenAlleEnBestaan)
{
    // Only the row with id 1, SMD, gets a description and a URL, so the checks below can tell the
    // fields apart.
    sql(wxS("update verpakkingen set beschrijving='Small', websiteurl='https://x.org' where id==1"));
    // The lookup ignores case but returns the stored spelling, so "smd" yields "SMD".
    VasteWaarde smd = app.geefVasteWaarde(0, w("smd"), wxEmptyString);
    EXPECT_EQ(smd.soort, 0);
    EXPECT_EQ(s(smd.naam), "SMD");
    EXPECT_EQ(s(smd.beschrijving), "Small");
    EXPECT_EQ(s(smd.websiteurl), "https://x.org");
    EXPECT_EQ(smd.verzamelingsoort, -1);
    EXPECT_FALSE(smd.afbeelding.IsOk());

    {
        LogVanger log;
        VasteWaarde geen = app.geefVasteWaarde(0, w("Nothing"), wxEmptyString);
        // A missing name gives a record whose soort is ONBEKEND, along with a log message; callers
        // must test soort before using the other fields.
        EXPECT_EQ(geen.soort, VasteWaarde::ONBEKEND);
        EXPECT_TRUE(log.bevat(w("No descriptor exists with this name: \"Nothing\"")));
    }

    VasteWaardeLijst alle = app.geefVasteWaarden(0);
    // All five packagings come back, including SOT23 of type 7 and the unused Sleeve: neither
    // collection type nor use filters this list.
    ASSERT_EQ(alle.size(), 5u);
    EXPECT_EQ(s(alle[0].naam), "DIP8");
    EXPECT_EQ(s(alle[4].naam), "SOT23");
    EXPECT_EQ(alle[4].verzamelingsoort, 7);

    EXPECT_TRUE(app.bestaatVasteWaarde(0, w("smd"), wxEmptyString));
    EXPECT_TRUE(app.bestaatVasteWaardeRecord(VasteWaarde(1, w("maker a"), wxEmptyString, wxEmptyString, wxEmptyString)));
    EXPECT_FALSE(app.bestaatVasteWaarde(2, w("Drawer 9"), wxEmptyString));
    {
        // A count that cannot run is no "exists": an alias that is not attached.
        LogVanger log;
        EXPECT_FALSE(app.bestaatVasteWaarde(0, w("SMD"), w("nietAangehaakt")));
        EXPECT_GE(log.aantal(wxLOG_Error), 1u);
        log.wis();
        EXPECT_FALSE(app.bestaatVasteWaarde(0, w("SMD"), w("a.b")));
        EXPECT_TRUE(log.bevat(w("Invalid database alias")));
    }
    EXPECT_EQ(s(app.geefVasteWaardeNaam(0, 3)), "SOT23");
    // An id without a row gives an empty name.
    EXPECT_EQ(s(app.geefVasteWaardeNaam(0, 99)), "");
}

TEST_F(VasteWaardenTest, ToevoegenMetSoortVanDeGetoondeVerzameling)
{
    VasteWaarde nieuw(0, w("TO92"), w("Transistor"), w("https://to92.org"), wxEmptyString);
    // Deliberately differs from type 5 of the collection shown first, to reveal which of the two
    // types ends up in the row.
    nieuw.verzamelingsoort = 7;

    // Names compare without case: "smd" is the existing "SMD".
    EXPECT_EQ(app.voegToeVasteWaarde(VasteWaarde(0, w("smd"), wxEmptyString, wxEmptyString, wxEmptyString), 1), 1);
    EXPECT_EQ(aantal("verpakkingen"), 5);

    app.huidigeVerzamelingNaam = w("komponenten0");
    EXPECT_EQ(app.voegToeVasteWaarde(nieuw, 1), 0);
    // The shown collection's type 5 replaces the record's own 7. The picture is tested with "is
    // null", which gives 0 or 1, because joining a null column with || would make the whole text
    // null.
    EXPECT_EQ(tekst(wxS("select verzamelingsoort||'|'||beschrijving||'|'||websiteurl||'|'||(afbeelding is null) from "
                        "verpakkingen where naam=='TO92'")),
              "5|Transistor|https://to92.org|1");

    // With all collections shown there is no single type to take over, so the record keeps its own
    // 7.
    app.huidigeVerzamelingNaam = MorvikSchema::alleKompTabellen;
    nieuw.naam = w("TO220");
    nieuw.afbeelding = wxImage(4, 4);
    EXPECT_EQ(app.voegToeVasteWaarde(nieuw, 1), 0);
    EXPECT_EQ(tekst(wxS("select verzamelingsoort||'|'||(afbeelding is not null) from verpakkingen where naam=='TO220'")), "7|1");
    EXPECT_TRUE(app.geefVasteWaarde(0, w("TO220"), wxEmptyString).afbeelding.IsOk());
}

TEST_F(VasteWaardenTest, IdVanNaamVoegtOntbrekendeToe)
{
    app.huidigeVerzamelingNaam = w("komponenten0");
    EXPECT_EQ(app.geefVerpakkingID(w("SMD"), 1), 1);
    EXPECT_EQ(app.geefVerpakkingID(w("smd"), 1), 1);
    EXPECT_EQ(app.geefFabrikantID(w("maker b"), 0), 2);
    EXPECT_EQ(app.geefLokatieID(w("Drawer 2"), 0), 2);

    // An unknown name is added on the fly and its new id returned. The fixture uses ids 1 to 5, so
    // anything above 5 must be a new row.
    const int nieuw = app.geefVerpakkingID(w("QFN16"), 1);
    EXPECT_GT(nieuw, 5);
    EXPECT_EQ(getal(wxString::Format(wxS("select verzamelingsoort from verpakkingen where id==%d"), nieuw)), 5);
    // Asking again in another case finds the row just made; the count of 6 confirms that no second
    // one was added.
    EXPECT_EQ(app.geefVerpakkingID(w("qfn16"), 1), nieuw);
    EXPECT_EQ(aantal("verpakkingen"), 6);
    // An empty name is a valid descriptor name.
    EXPECT_GT(app.geefVasteWaardeID(2, wxEmptyString, 0, wxEmptyString), 2);

    // No id is ever made up: a kind or alias that cannot be used gives 0.
    LogVanger log;
    EXPECT_EQ(app.geefVasteWaardeID(5, w("X"), 0, wxEmptyString), 0);
    EXPECT_EQ(app.geefVasteWaardeID(0, w("X"), 0, w("x;drop")), 0);
    EXPECT_EQ(app.geefVasteWaardeID(0, w("X"), 0, w("nietAangehaakt")), 0);
}

TEST_F(VasteWaardenTest, IdVanNaamInEenAangehaakteDatabase)
{
    // A file of our own with only the descriptor tables: no views there.
    const wxString ander = wxString::FromUTF8(MorvikTest::nieuweMap("ander")) + wxS("/ander.dbmk");
    {
        // The inner scope ends the use of this connection before app attaches the same file.
        wxSQLite3Database db;
        db.Open(ander);
        db.ExecuteUpdate("create table verpakkingen(id integer primary key,naam text not null collate nocase,websiteurl text,"
                         "beschrijving text,afbeelding blob default null,verzamelingsoort integer default -1,unique(naam))");
        // The explicit id 7 sets this table apart from the main one, where ids run from 1 to 5.
        // SQLite gives the next row of an integer primary key the highest id plus one, hence the 8
        // expected for Tray.
        db.ExecuteUpdate("insert into verpakkingen(id,naam) values(7,'Reel')");
        db.Close();
    }
    wxString alias = w("Ander_1");
    ASSERT_EQ(app.haakAan(wxFileName(ander), alias), 0);
    EXPECT_TRUE(app.bestaatVasteWaarde(0, w("reel"), alias));
    EXPECT_EQ(s(app.geefVasteWaarde(0, w("Reel"), alias).databaseAlias), s(alias));
    EXPECT_EQ(app.geefVasteWaardeID(0, w("REEL"), 0, alias), 7);
    const int nieuw = app.geefVasteWaardeID(0, w("Tray"), 0, alias);
    EXPECT_EQ(nieuw, 8);
    EXPECT_EQ(getal(wxS("select count(*) from ") + alias + wxS(".verpakkingen")), 2);
    // The added row must land in the attached database only; main has a table of the same name
    // that an unqualified statement would hit.
    EXPECT_EQ(getal(wxS("select count(*) from main.verpakkingen where naam=='Tray'")), 0);
    app.executeEnkel(wxS("detach database ") + alias);
}

TEST_F(VasteWaardenTest, Veranderen)
{
    // A one-byte blob is enough to make the column non-null, so its removal by the change below
    // can be seen.
    sql(wxS("update fabrikanten set afbeelding=x'00' where id==1"));
    VasteWaarde oud(1, w("Maker A"), wxEmptyString, wxEmptyString, wxEmptyString);
    VasteWaarde nieuw(1, w("Maker Alpha"), w("First"), w("https://a.org"), wxEmptyString);
    nieuw.verzamelingsoort = 9;
    // The old record's name selects the row; the new record supplies the values, including type 9,
    // which is stored unchanged.
    EXPECT_EQ(app.veranderVasteWaarde(oud, nieuw, 1), 0);
    // Without a picture in the new record the stored one goes.
    EXPECT_EQ(tekst(wxS("select naam||'|'||beschrijving||'|'||websiteurl||'|'||verzamelingsoort||'|'||(afbeelding is null) "
                        "from fabrikanten where id==1")),
              "Maker Alpha|First|https://a.org|9|1");

    // The name of another descriptor: refused by the unique constraint,
    // reported as a failure, nothing changed.
    LogVanger log;
    VasteWaarde botsing(1, w("maker b"), w("x"), wxEmptyString, wxEmptyString);
    // The row is now called Maker Alpha, so nieuw serves as the old record here. "maker b"
    // collides with Maker B despite the different case, and the failed update returns 2.
    EXPECT_EQ(app.veranderVasteWaarde(nieuw, botsing, 1), 2);
    EXPECT_TRUE(log.bevat(w("Error while changing descriptor information:")));
    EXPECT_EQ(tekst(wxS("select naam from fabrikanten where id==1")), "Maker Alpha");

    heropen(true);
    log.wis();
    // On a database reopened read-only the change is turned down with 1, distinct from the 2 of a
    // failed statement.
    EXPECT_EQ(app.veranderVasteWaarde(nieuw, oud, 1), 1);
    EXPECT_TRUE(log.bevat(w("The DB is either not open or not writable.")));
}

TEST_F(VasteWaardenTest, OngebruikteEnVerwijderen)
{
    // One item without a manufacturer must not hide every unused one.
    item(0, "X1", 1, 1, 1, 1, 1.0);
    // In SQL, "3 not in (1, null)" is null rather than true, so a single null among the used ids
    // could empty the whole result.
    sql(wxS("update komponenten0 set fabrikant=null where naam=='X1'"));
    // A collection of a type that no longer exists: the collections view
    // leaves it out, but its items still use Maker B.
    verzameling(2, "Hidden", 99);
    // H1 is the only user of Sleeve, Maker B and Drawer 2. If its collection were skipped, all
    // three would wrongly count as unused.
    item(2, "H1", 4, 2, 2, 1, 1.0);
    ASSERT_EQ(getal(wxS("select count(*) from verzamelingenZicht where label=='Hidden'")), 0);

    EXPECT_EQ(v(app.vindOngebruikteVTwaarden(1)), (Teksten{"Maker C"}));
    EXPECT_EQ(v(app.vindOngebruikteVTwaarden(0)), Teksten{});
    EXPECT_EQ(v(app.vindOngebruikteVTwaarden(2)), Teksten{});

    // Offered names may have come into use since: those stay.
    LogVanger log;
    wxArrayString namen;
    namen.Add(w("Maker B"));
    namen.Add(w("Maker C"));
    namen.Add(w("Nobody"));
    // Returns 0 even though not every name is deleted: Maker C goes, Maker B is still used by H1
    // and is kept and logged, and Nobody matches no row.
    EXPECT_EQ(app.verwijderVasteWaarden(1, namen, 1), 0);
    EXPECT_EQ(rijen(wxS("select naam from fabrikanten order by id")), (Teksten{"Maker A", "Maker B"}));
    EXPECT_TRUE(log.bevat(w("Maker B")));
    // An empty list of names has its own return code, 5.
    EXPECT_EQ(app.verwijderVasteWaarden(1, wxArrayString(), 1), 5);

    // A stored table name that is not ours is damage: nothing is offered.
    sql(wxS("insert into verzamelingen(naam,zicht,label) values('x; drop table lokaties','kompZicht9','Bad')"));
    log.wis();
    EXPECT_EQ(v(app.vindOngebruikteVTwaarden(1)), Teksten{});
    // The damaged table name makes the deletion fail with 2 instead of reporting success; the two
    // rows left in lokaties show that the text in that name was not run as SQL.
    EXPECT_EQ(app.verwijderVasteWaarden(1, namen, 1), 2);
    EXPECT_EQ(getal(wxS("select count(*) from lokaties")), 2);
}

TEST_F(VasteWaardenTest, AanvullerSteltNamenVoor)
{
    // Ascending order puts Sleeve before SMD. SOT23 also starts with S but is of type 7, so it is
    // not suggested while a type 5 collection is shown.
    app.zetVasteWaardeSortering(1);
    app.huidigeVerzamelingNaam = w("komponenten0");
    MorvikVasteSoortAutoCompleter aanvuller(0, &app);
    // The first call only finds the table.
    EXPECT_FALSE(aanvuller.Start(w("S")));
    EXPECT_EQ(s(aanvuller.GetNext()), "");
    ASSERT_TRUE(aanvuller.Start(w("S")));
    EXPECT_EQ(s(aanvuller.GetNext()), "Sleeve");
    EXPECT_EQ(s(aanvuller.GetNext()), "SMD");
    // An empty string marks the end of the suggestions.
    EXPECT_EQ(s(aanvuller.GetNext()), "");
    EXPECT_FALSE(aanvuller.Start(w("Q")));

    // The completer still points to app after the database is closed; Start must then return false
    // instead of running a query.
    app.stopDatabase();
    app.sluit();
    EXPECT_FALSE(aanvuller.Start(w("S")));
}
}
