// Each collection's item table and each project's line table: constraints,
// change-date triggers, the image-cache triggers, the item and project views
// with the availability rating, the unions and hit lists, names read back
// from a crafted file, read-only files and older files.

#include "morvikTestApplikatie.h"

#include "logvanger.h"
#include "morvikSchema.h"

#include <gtest/gtest.h>

namespace MORVIK_PROEF_BESTAND
{

using Teksten = std::vector<std::string>;

namespace
{
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // A plain vector of strings can be compared with a literal list in one check, which also fixes
    // the order of the names.
    Teksten v(const wxArrayString& lijst)
    {
        Teksten uit;
        for (const wxString& t : lijst)
            uit.push_back(s(t));
        return uit;
    }
}

// Each test starts with a database that has two packages, two manufacturers and two locations, but
// no collection or project. The helpers below add those under a number that becomes the suffix of
// the table and view names.
class KompTabellen : public MorvikDBTest
{
protected:
    void SetUp() override
    {
        MorvikDBTest::SetUp();
        // Both column lists are built before the database starts.
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        ASSERT_EQ(app.startDatabase(), 0);
        // The ids are written out because item() and the tests refer to them by number: package 1
        // is DIP8, maker 1 is Maker A and location 1 is Drawer 1.
        sql("insert into verpakkingen(id,naam) values(1,'DIP8'),(2,'SO8')");
        sql("insert into fabrikanten(id,naam) values(1,'Maker A'),(2,'Maker B')");
        sql("insert into lokaties(id,naam) values(1,'Drawer 1'),(2,'Drawer 2')");
    }

    // Runs one statement; 0 done, 2 refused (the layer logs why).
    int sql(const char* tekst)
    {
        return app.executeEnkel(wxString::FromUTF8(tekst));
    }

    // The number is the suffix of the table name, not the id of the collection's row:
    // komponenten0, added first, has id 1. An ASSERT that fails in here leaves this helper but not
    // the test that called it.
    void verzameling(int nummer, const char* label)
    {
        const wxString n = wxString::Format(wxS("%d"), nummer);
        ASSERT_EQ(app.executeEnkel(wxS("insert into verzamelingen(naam,zicht,label) values('komponenten") + n +
                                   wxS("','kompZicht") + n + wxS("','") + wxString::FromUTF8(label) + wxS("')")),
                  0);
        // The row in verzamelingen is there before this call. No create statement is run here, yet
        // item() can insert right after, so the table komponentenN exists once these calls are
        // done.
        ASSERT_EQ(app.maakVerzamelingTriggers(wxS("komponenten") + n, true), 0);
        // As adding a collection does: the unions take it in.
        ASSERT_EQ(app.maakAlleVerzamelingenZicht(true), 0);
    }

    // Like verzameling(), this first adds the row and then has the objects made. Afterwards the
    // stored union over the projects exists as well; the last test counts on that.
    void projekt(int nummer, const char* label)
    {
        const wxString n = wxString::Format(wxS("%d"), nummer);
        ASSERT_EQ(app.executeEnkel(wxS("insert into projekten(naam,zicht,label) values('projekt") + n + wxS("','projektZicht") +
                                   n + wxS("','") + wxString::FromUTF8(label) + wxS("')")),
                  0);
        ASSERT_EQ(app.maakProjektTrigger(wxS("projekt") + n, true, true), 0);
    }

    // An item with package, manufacturer and location 1.
    void item(int verzamelingNummer, const char* naam, int aantal, double prijs = 1.0)
    {
        // The name goes between the quotes as it is, so a name with an apostrophe would break the
        // statement. The fixed creation date is needed because the table refuses an item without
        // one.
        ASSERT_EQ(app.executeEnkel(wxString::Format(wxS("insert into komponenten%d(naam,verpakking,fabrikant,lokatie,aantal,"
                                                        "eenheidprijs,maakDatum) values('%s',1,1,1,%d,%g,'2024-01-02')"),
                                                    verzamelingNummer, wxString::FromUTF8(naam), aantal, prijs)),
                  0);
    }

    // A name is unique within one package, not within a collection, so this lookup suits tests
    // where the name occurs once in the table.
    int id(int verzamelingNummer, const char* naam)
    {
        return getal(wxString::Format(wxS("select comp_id from komponenten%d where naam=='%s'"), verzamelingNummer,
                                      wxString::FromUTF8(naam)));
    }

    // Mind the two kinds of number: the project is given by its table suffix, the collection by
    // the id of its row, which is usually one higher than its suffix in these tests.
    void lijn(int projektNummer, int verzamelingId, int onderdeel, int gebruikt)
    {
        ASSERT_EQ(app.executeEnkel(wxString::Format(wxS("insert into projekt%d(verzameling,onderdeel,gebruiktAantal) "
                                                        "values(%d,%d,%d)"),
                                                    projektNummer, verzamelingId, onderdeel, gebruikt)),
                  0);
    }

    // A text picture of all objects in the file and in the temporary schema, with their SQL.
    // Sorting by name makes two pictures comparable, and the prefix keeps a temporary object apart
    // from a stored one of the same name.
    Teksten schema()
    {
        Teksten alles = rijen(wxS("select type, name, sql from sqlite_master order by name"));
        for (const std::string& rij : rijen(wxS("select type, name, sql from sqlite_temp_master order by name")))
            alles.push_back("temp|" + rij);
        return alles;
    }
};

TEST_F(KompTabellen, KolomLijstenEnZichtKolommen)
{
    // Asked before any collection exists, so the list comes from the application's own column
    // lists and not from a table.
    EXPECT_EQ(v(app.geefKompZichtKolommen()),
              (Teksten{"naam", "verpakking", "fabrikant", "beschrijving", "url", "streepjeskode", "lokatie", "aantal",
                       "eenheidprijs", "maakDatum", "modDatum", "waarde", "afbeeldingAanwezig",
                       "streepjesAfbeeldingAanwezig"}));
    verzameling(0, "Resistors");
    projekt(0, "Amplifier");
    EXPECT_EQ(v(app.geefKolomNamen(wxS("komponenten0"), true)),
              (Teksten{"comp_id", "naam", "verpakking", "fabrikant", "beschrijving", "opmerking1", "opmerking2", "url",
                       "streepjeskode", "lokatie", "aantal", "eenheidprijs", "kumulatiefToegevoegdAantal", "maakDatum",
                       "modDatum", "afbeelding", "streepjesAfbeelding"}));
    EXPECT_EQ(v(app.geefKolomNamen(wxS("projekt0"), true)),
              (Teksten{"id", "verzameling", "onderdeel", "gebruiktAantal", "kumulatiefGebruiktAantal", "kommentaar",
                       "kommentaar2", "kommentaar3", "toewijzingDatum"}));
    // The project view shows exactly the listed columns, in list order.
    EXPECT_EQ(v(app.geefKolomNamen(wxS("projektZicht0"), true)), v(app.geefProjektZichtKolommen()));
    // The view over the project lines with the project's label in front; later tests select on
    // that label in this column.
    EXPECT_EQ(v(app.geefKolomNamen(wxS("projektTotaalZicht0"), true)).front(), "projektnaam");
    EXPECT_EQ(v(app.geefKolomNamen(wxS("projektMinEenhedenZicht0"), true)),
              (Teksten{"verzameling", "onderdeel", "verpakking", "eenheden"}));

    // Everything of a collection and a project is there.
    for (const char* naam : {"kompZicht0", "kompAfbeeldingZicht0", "projektKompZicht0", "projektZicht0",
                             "projektTotaalZicht0", "projektMinEenhedenZicht0"})
        EXPECT_TRUE(app.bestaatZicht(wxString::FromUTF8(naam), false, wxEmptyString)) << naam;
    // The change-date triggers are stored in the file, since they are found in sqlite_master. The
    // name pattern keeps other triggers out of the comparison.
    EXPECT_EQ(rijen(wxS("select name from sqlite_master where type=='trigger' and name like 'update%' order by name")),
              (Teksten{"updateProjektenTrigger0", "updateVerzamelingenTrigger0"}));
    // The image-cache triggers are temporary: SQLite drops them when the connection closes, so
    // they have to be made again each time the file is opened.
    EXPECT_EQ(objekten(wxS("sqlite_temp_master"), wxS("trigger")),
              (Teksten{"deleteAfbeeldingenCache0", "maakAfbeeldingenCache0"}));
    EXPECT_EQ(getal(wxS("select count(*) from sqlite_master where type=='index' and name=='komponenten0Index'")), 1);
}

TEST_F(KompTabellen, ControlesEnUniekheid)
{
    verzameling(0, "Resistors");
    projekt(0, "Amplifier");
    item(0, "R1", 5);
    struct Geval
    {
        const char* sql;
        int verwacht;
    };
    // A refused insert breaks one rule and is valid otherwise, so the 2 can be traced to that
    // rule. The order counts: 'r1' in package 1 clashes with the R1 added above, and the line with
    // quantity 3 is refused because the line before it already ties item 1 of collection 1 to the
    // project. Zero is allowed for quantity and price, as 'H' shows.
    const Geval gevallen[] = {
        {"insert into komponenten0(naam,verpakking,maakDatum) values('',1,'2024-01-01')", 2},
        {"insert into komponenten0(naam,verpakking,aantal,maakDatum) values('A',1,-1,'2024-01-01')", 2},
        {"insert into komponenten0(naam,verpakking,eenheidprijs,maakDatum) values('B',1,-0.5,'2024-01-01')", 2},
        {"insert into komponenten0(naam,verpakking,kumulatiefToegevoegdAantal,maakDatum) values('C',1,-1,'2024-01-01')", 2},
        {"insert into komponenten0(naam,verpakking,maakDatum) values('D',-1,'2024-01-01')", 2},
        {"insert into komponenten0(naam,verpakking,fabrikant,maakDatum) values('E',1,-1,'2024-01-01')", 2},
        {"insert into komponenten0(naam,verpakking,lokatie,maakDatum) values('F',1,-1,'2024-01-01')", 2},
        {"insert into komponenten0(naam,verpakking) values('G',1)", 2},
        // Names compare without case within one package.
        {"insert into komponenten0(naam,verpakking,maakDatum) values('r1',1,'2024-01-01')", 2},
        {"insert into komponenten0(naam,verpakking,maakDatum) values('r1',2,'2024-01-01')", 0},
        {"insert into komponenten0(naam,verpakking,aantal,eenheidprijs,maakDatum) values('H',1,0,0.0,'2024-01-01')", 0},
        {"insert into projekt0(verzameling,onderdeel,gebruiktAantal) values(1,1,-1)", 2},
        {"insert into projekt0(verzameling,onderdeel) values(1,1)", 0},
        {"insert into projekt0(verzameling,onderdeel,gebruiktAantal) values(1,1,3)", 2},
        {"insert into projekt0(verzameling,gebruiktAantal) values(1,3)", 2},
    };
    LogVanger log;
    for (const Geval& geval : gevallen)
        EXPECT_EQ(sql(geval.sql), geval.verwacht) << geval.sql;
    // The accepted line gave no quantity, so this 1 is the column's default; the refused duplicate
    // with 3 did not replace it.
    EXPECT_EQ(getal(wxS("select gebruiktAantal from projekt0")), 1);
}

TEST_F(KompTabellen, ElkeWijzigingZetDeWijzigDatum)
{
    verzameling(0, "Resistors");
    projekt(0, "Amplifier");
    item(0, "R1", 5);
    lijn(0, 1, id(0, "R1"), 2);
    // An old date is put in first. Without it the date could already be today's from the creation,
    // and the check would pass even if no trigger ran.
    sql("update verzamelingen set modDatum='2001-01-01'");
    sql("update projekten set modDatum='2001-01-01'");
    // Updates that change nothing still count.
    sql("update komponenten0 set aantal=aantal");
    sql("update projekt0 set gebruiktAantal=gebruiktAantal");
    // The expected day comes from SQLite's date(), which counts in UTC; a day taken from the local
    // clock could differ around midnight.
    const std::string vandaag = tekst(wxS("select date()"));
    EXPECT_EQ(tekst(wxS("select modDatum from verzamelingen")), vandaag);
    EXPECT_EQ(tekst(wxS("select modDatum from projekten")), vandaag);

    // A second run leaves the file as it is.
    const Teksten voor = schema();
    EXPECT_EQ(app.maakVerzamelingTriggers(wxS("komponenten0"), true), 0);
    EXPECT_EQ(app.maakProjektTrigger(wxS("projekt0"), false, true), 0);
    // The comparison covers stored and temporary objects with their SQL text, so an object added,
    // lost or defined differently by the second run would show.
    EXPECT_EQ(schema(), voor);
}

// The cache is keyed by collection and item together, because item ids start at 1 in each
// collection. The test checks that a change clears just the cached picture it makes stale, for
// that one item.
TEST_F(KompTabellen, AfbeeldingCacheHoortBijEenOnderdeelVanEenVerzameling)
{
    verzameling(0, "Resistors");
    verzameling(1, "Capacitors");
    // Item id 1 in both collections; each insert made a cache row.
    for (int n : {0, 1})
    {
        item(n, "X", 1);
        item(n, "Y", 1);
        // The temporary from utf8_str() lives until the end of the full statement, so the pointer
        // stays valid during the call to sql().
        sql(wxString::Format("update komponenten%d set afbeelding=X'AA',streepjesAfbeelding=X'BB' where naam=='X'", n).utf8_str());
        sql(wxString::Format("update komponenten%d set streepjesAfbeelding=X'BB' where naam=='Y'", n).utf8_str());
    }
    // Two items in two collections make four rows; giving the items pictures added none.
    ASSERT_EQ(getal(wxS("select count(*) from kompAfbeeldingCache")), 4);

    struct Geval
    {
        const char* wijziging; // on collection 0
        const char* cacheNa;   // cached picture|bar code of X in collection 0
        const char* kolom;
    };
    // A cached picture is dropped when its source really changes: writing AA over AA keeps C0,
    // writing CC clears it. Picture and bar code are handled apart, so C1 survives a change of the
    // picture. In the last case Y gets a picture and the row of X must stay whole.
    const Geval gevallen[] = {
        {"update komponenten0 set afbeelding=X'AA' where naam=='X'", "C0|C1", "same picture"},
        {"update komponenten0 set afbeelding=X'CC' where naam=='X'", "<null>|C1", "other picture"},
        {"update komponenten0 set afbeelding=null where naam=='X'", "<null>|C1", "picture removed"},
        {"update komponenten0 set streepjesAfbeelding=null where naam=='X'", "C0|<null>", "bar code removed"},
        {"update komponenten0 set afbeelding=X'DD' where naam=='Y'", "C0|C1", "picture given to another item"},
    };
    for (const Geval& geval : gevallen)
    {
        // Sources first, cache second. Restoring a picture that the previous case changed or
        // removed is itself a change and clears the cached one, so a cache filled before it would
        // be emptied again.
        sql("update komponenten0 set afbeelding=X'AA',streepjesAfbeelding=X'BB' where naam=='X'");
        sql("update kompAfbeeldingCache set afbeelding=X'C0',streepjesAfbeelding=X'C1'");
        sql(geval.wijziging);
        // hex() turns null into an empty text in SQLite, so null is passed on as null, which comes
        // back as <null> and cannot be confused with an empty picture.
        EXPECT_EQ(rijen(wxS("select iif(afbeelding is null,null,hex(afbeelding)),"
                            "iif(streepjesAfbeelding is null,null,hex(streepjesAfbeelding)) from kompAfbeeldingCache "
                            "where verzameling==1 and onderdeel==1")),
                  Teksten{geval.cacheNa})
            << geval.kolom;
        // The other collection's item of the same id keeps its cache.
        EXPECT_EQ(getal(wxS("select count(*) from kompAfbeeldingCache where verzameling==2 and afbeelding is not null "
                            "and streepjesAfbeelding is not null")),
                  2)
            << geval.kolom;
    }

    // A new item that gets a deleted item's id starts without a picture.
    const int y = id(0, "Y");
    // All cached pictures are filled, so that a row left behind by the deleted item would be
    // noticed.
    sql("update kompAfbeeldingCache set afbeelding=X'C0'");
    sql("delete from komponenten0 where naam=='Y'");
    item(0, "Z", 1);
    // SQLite hands out the highest id in use plus one here. Y had the highest, so after its
    // removal the new item gets the same number. The ASSERT guards this, because without the reuse
    // the next check would prove nothing.
    ASSERT_EQ(id(0, "Z"), y);
    EXPECT_EQ(rijen(wxString::Format(wxS("select afbeelding from kompAfbeeldingCache where verzameling==1 and onderdeel==%d"), y)),
              Teksten{"<null>"});
}

TEST_F(KompTabellen, AfbeeldingCacheMetForeignKeysAan)
{
    verzameling(0, "Resistors");
    ASSERT_EQ(app.commitTransaktie(), 0);
    ASSERT_EQ(sql("pragma foreign_keys=on"), 0);
    ASSERT_EQ(getal(wxS("pragma foreign_keys")), 1);
    // With enforcement on, the insert must still succeed and its trigger must still add the row to
    // the cache.
    item(0, "X", 1);
    EXPECT_EQ(getal(wxS("select count(*) from kompAfbeeldingCache")), 1);
    sql("pragma foreign_keys=off");
}

TEST_F(KompTabellen, OnderdeelZichten)
{
    verzameling(0, "Resistors");
    projekt(0, "Amplifier");
    item(0, "R1", 3, 2.5);
    sql("update komponenten0 set afbeelding=X'AA' where naam=='R1'");
    item(0, "R2", 1);
    // Items whose descriptor is missing stay in the table but not in the views.
    sql("insert into komponenten0(naam,verpakking,fabrikant,lokatie,maakDatum) values('Geen lokatie',1,1,null,'2024-01-01')");
    // Maker 99 and package 7 do not exist. The table accepts such references, as the count of five
    // below shows.
    sql("insert into komponenten0(naam,verpakking,fabrikant,lokatie,maakDatum) values('Vreemde maker',1,99,1,'2024-01-01')");
    sql("insert into komponenten0(naam,verpakking,fabrikant,lokatie,maakDatum) values('Vreemde verpakking',7,1,1,'2024-01-01')");
    EXPECT_EQ(getal(wxS("select count(*) from komponenten0")), 5);
    // R1 and R2 remain. An item drops out as soon as its package, maker or location cannot be
    // found, in all three views alike.
    for (const char* zicht : {"kompZicht0", "kompAfbeeldingZicht0", "projektKompZicht0"})
        EXPECT_EQ(getal(wxString(wxS("select count(*) from ")) + zicht), 2) << zicht;

    // The value is quantity times price: 3 times 2.5 is 7.5 for R1. The two flags tell whether a
    // picture is stored, without returning the picture itself.
    EXPECT_EQ(rijen(wxS("select naam,verpakking,fabrikant,lokatie,waarde,afbeeldingAanwezig,streepjesAfbeeldingAanwezig "
                        "from kompZicht0 order by naam")),
              (Teksten{"R1|DIP8|Maker A|Drawer 1|7.5|1|0", "R2|DIP8|Maker A|Drawer 1|1.0|0|0"}));
    // This view gives the collection by label and by id, which is what a project line needs to
    // refer to an item.
    EXPECT_EQ(rijen(wxS("select verzameling,verz_id,naam,komp_id from projektKompZicht0 order by naam")),
              (Teksten{"Resistors|1|R1|1", "Resistors|1|R2|2"}));

    // Existing views: nothing made, nothing marked as changed.
    app.wisGewijzigd();
    EXPECT_EQ(app.maakKompZichten(wxS("komponenten0"), false, false), 0);
    EXPECT_FALSE(app.isGewijzigd());

    // A renewal makes the item view temporary.
    app.kiesAlleVerzamelingen();
    // The renewal follows the choice of collections made just before. Afterwards the view is gone
    // from the file and found when temporary views are counted too; the second argument of
    // bestaatZicht makes that difference.
    app.vernieuwKompZicht();
    EXPECT_FALSE(app.bestaatZicht(wxS("kompZicht0"), false, wxEmptyString));
    EXPECT_TRUE(app.bestaatZicht(wxS("kompZicht0"), true, wxEmptyString));
    // The union reads the item view by name and still gives both rows after that view became
    // temporary.
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingTotaalOverZichtZicht")), 2);
}

TEST_F(KompTabellen, ZichtenVerwijderenStoptBijDeEersteFout)
{
    verzameling(0, "Resistors");
    // This local hides the helper v() for the rest of the test. Table and view name are all that
    // is filled in for the removal.
    Verzameling v;
    v.naam = wxS("komponenten0");
    v.zicht = wxS("kompZicht0");
    // One of the views is taken away beforehand, so that dropping it fails halfway.
    sql("drop view projektKompZicht0");
    LogVanger log;
    // What is left shows the order: the item view went first, the missing view stopped the run,
    // and the picture view and the index were not reached. The log names the view that failed.
    EXPECT_EQ(app.verwijderVerzamelingZichten(v), 2);
    EXPECT_TRUE(log.bevat(wxS("projektKompZicht0"))) << log.alles();
    EXPECT_FALSE(app.bestaatZicht(wxS("kompZicht0"), true, wxEmptyString));
    EXPECT_TRUE(app.bestaatZicht(wxS("kompAfbeeldingZicht0"), true, wxEmptyString));
    EXPECT_EQ(getal(wxS("select count(*) from sqlite_master where name=='komponenten0Index'")), 1);

    // All four go when all are there.
    verzameling(1, "Capacitors");
    v.naam = wxS("komponenten1");
    v.zicht = wxS("kompZicht1");
    EXPECT_EQ(app.verwijderVerzamelingZichten(v), 0);
    EXPECT_EQ(getal(wxS("select count(*) from sqlite_master where name in "
                        "('kompZicht1','projektKompZicht1','kompAfbeeldingZicht1','komponenten1Index')")),
              0);
}

// Units are stock divided by need, rounded down. The rating compares stock with multiples of the
// need.
TEST_F(KompTabellen, BeschikbaarheidVanVoorraadTegenBehoefte)
{
    verzameling(0, "Resistors");
    projekt(0, "Amplifier");
    struct Geval
    {
        int voorraad;
        int behoefte;
        const char* beschikbaarheid;
        const char* eenheden;
    };
    // With need 2, more than ten times the need is Abundant (21, but not 20), more than five times
    // is More than sufficient (11, not 10), more than twice is Satisfactory (5, not 4), and at
    // least the need is Just for one unit. Below that it is Insufficient. With need 0 the same
    // comparisons hold: 5 is above 0 and 0 equals 0, while the units are null because SQLite gives
    // null for a division by zero.
    const Geval gevallen[] = {
        {21, 2, "Abundant", "10"},
        {20, 2, "More than sufficient", "10"},
        {11, 2, "More than sufficient", "5"},
        {10, 2, "Satisfactory", "5"},
        {5, 2, "Satisfactory", "2"},
        {4, 2, "Just for one unit", "2"},
        {7, 2, "Satisfactory", "3"},
        {2, 2, "Just for one unit", "1"},
        {1, 2, "Insufficient", "0"},
        {0, 1, "Insufficient", "0"},
        {5, 0, "Abundant", "<null>"},
        {0, 0, "Just for one unit", "<null>"},
    };
    // The items are named I0 to I11 after their place in the table; the second loop counts from 0
    // again to find the same names.
    int nummer = 0;
    for (const Geval& geval : gevallen)
    {
        const std::string naam = "I" + std::to_string(nummer++);
        item(0, naam.c_str(), geval.voorraad);
        lijn(0, 1, id(0, naam.c_str()), geval.behoefte);
    }
    nummer = 0;
    for (const Geval& geval : gevallen)
    {
        const std::string naam = "I" + std::to_string(nummer++);
        // In the view the item column holds the name, whereas in the line table it holds the id. A
        // null in the units is turned into text so that it can stand in the expected row.
        EXPECT_EQ(rijen(wxS("select beschikbaarheid,coalesce(eenheden,'<null>') from projektZicht0 where onderdeel=='") +
                        wxString::FromUTF8(naam) + wxS("'")),
                  Teksten{std::string(geval.beschikbaarheid) + "|" + geval.eenheden})
            << geval.voorraad << " against " << geval.behoefte;
    }

    // Twelve lines: the ten with the fewest units, the null ones first.
    const Teksten minst = rijen(wxS("select onderdeel,coalesce(eenheden,'<null>') from projektMinEenhedenZicht0"));
    ASSERT_EQ(minst.size(), 10u);
    // Ascending order puts null first in SQLite. The names in front of the bar are left out of
    // these checks, since nothing here fixes which of several lines with equal units comes first.
    EXPECT_EQ(minst[0].substr(minst[0].find('|')), "|<null>");
    EXPECT_EQ(minst[1].substr(minst[1].find('|')), "|<null>");
    EXPECT_EQ(minst[2].substr(minst[2].find('|')), "|0");

    // A line whose item is gone is not shown.
    sql("delete from komponenten0 where naam=='I0'");
    EXPECT_EQ(getal(wxS("select count(*) from projektZicht0")), 11);
    EXPECT_EQ(getal(wxS("select count(*) from projektTotaalZicht0 where projektnaam=='Amplifier'")), 11);
}

TEST_F(KompTabellen, UniesEnHitLijstenOverTweeVerzamelingenEnTweeProjekten)
{
    verzameling(0, "Resistors");
    verzameling(1, "Chips");
    item(0, "R1", 10);
    item(0, "NE555", 4);
    item(1, "NE555", 6);
    // NE555 is still the only item of this collection, so the update without a condition touches
    // nothing else. LM358 is added afterwards and keeps package, maker and location 1.
    sql("update komponenten1 set fabrikant=2, lokatie=2, verpakking=2");
    item(1, "LM358", 8);
    // A maker without items, to see that the hit list leaves it out and does not show it with a
    // count of 0.
    sql("insert into fabrikanten(id,naam) values(3,'Unused maker')");
    projekt(0, "Amplifier");
    projekt(1, "Blinker");
    lijn(0, 1, id(0, "R1"), 2);
    lijn(0, 2, id(1, "NE555"), 1);
    // The same item with the same quantity as in the first project. This gives the pair of equal
    // lines that the views with and without the project label treat differently.
    lijn(1, 1, id(0, "R1"), 2);
    lijn(1, 2, id(1, "LM358"), 1);

    ASSERT_EQ(app.maakAlleVerzamelingenZicht(true), 0);
    ASSERT_EQ(app.maakHitLijstZichten(), 0);
    ASSERT_EQ(app.maakAlleProjektenZicht(true), 0);
    ASSERT_EQ(app.maakProjektGebruikZicht(true), 0);

    // The first column is the label, so Chips comes before Resistors although it was added later.
    EXPECT_EQ(rijen(wxS("select verzameling,naam,verpakking,fabrikant,lokatie,aantal from verzamelingTotaalOverZichtZicht "
                        "order by verzameling,naam")),
              (Teksten{"Chips|LM358|DIP8|Maker A|Drawer 1|8", "Chips|NE555|SO8|Maker B|Drawer 2|6",
                       "Resistors|NE555|DIP8|Maker A|Drawer 1|4", "Resistors|R1|DIP8|Maker A|Drawer 1|10"}));
    EXPECT_EQ(getal(wxS("select count(*) from projektKompTotaalZicht")), 4);

    // The image cache view names the table, not the label.
    EXPECT_EQ(rijen(wxS("select verzameling,naam,verpakking from kompAfbeeldingCacheZicht order by verzameling,naam")),
              (Teksten{"komponenten0|NE555|DIP8", "komponenten0|R1|DIP8", "komponenten1|LM358|DIP8",
                       "komponenten1|NE555|SO8"}));

    // An item name counts once, whichever collections hold it: four items
    // but three names.
    EXPECT_EQ(getal(wxS("select sum(optelling) from fabrikantenHitLijstZicht")), 3);
    EXPECT_EQ(getal(wxS("select sum(optelling) from verpakkingenHitLijstZicht")), 3);
    EXPECT_EQ(getal(wxS("select sum(optelling) from lokatiesHitLijstZicht")), 3);
    // NE555 is with Maker A in one collection and with Maker B in the other, but counts once. R1
    // and LM358 are both with Maker A, so its count is 2 or 3, depending on where NE555 is
    // counted.
    EXPECT_GE(getal(wxS("select optelling from fabrikantenHitLijstZicht where naam=='Maker A'")), 2);
    EXPECT_EQ(getal(wxS("select count(*) from fabrikantenHitLijstZicht where naam=='Unused maker'")), 0);
    EXPECT_EQ(v(app.geefKolomNamen(wxS("verpakkingenHitLijstZicht"), true)),
              (Teksten{"naam", "optelling", "verzamelingsoort"}));

    // Identical lines of two projects: one row without the label, two with it.
    EXPECT_EQ(getal(wxS("select count(*) from projektOverZichtZicht where onderdeel=='R1'")), 1);
    EXPECT_EQ(rijen(wxS("select projektnaam,onderdeel,gebruikt from projektTotaalOverZichtZicht order by projektnaam,onderdeel")),
              (Teksten{"Amplifier|NE555|1", "Amplifier|R1|2", "Blinker|LM358|1", "Blinker|R1|2"}));
    // Selecting all columns also fixes their number and order: project label, collection label,
    // item, package and quantity used.
    EXPECT_EQ(rijen(wxS("select * from onderdelenInProjektenZicht order by projektlabel,onderdeel")),
              (Teksten{"Amplifier|Chips|NE555|SO8|1", "Amplifier|Resistors|R1|DIP8|2", "Blinker|Chips|LM358|DIP8|1",
                       "Blinker|Resistors|R1|DIP8|2"}));

    // The stored unions stay in the file, the others are temporary.
    for (const char* naam : {"projektKompTotaalZicht", "projektTotaalOverZichtZicht"})
        EXPECT_TRUE(app.bestaatZicht(wxString::FromUTF8(naam), false, wxEmptyString)) << naam;
    // The temporary schema is asked directly, because bestaatZicht with temporary views included
    // would also accept a view stored in the file.
    for (const char* naam : {"verzamelingTotaalOverZichtZicht", "kompAfbeeldingCacheZicht", "projektOverZichtZicht",
                             "onderdelenInProjektenZicht", "fabrikantenHitLijstZicht"})
        EXPECT_EQ(getal(wxString(wxS("select count(*) from sqlite_temp_master where name=='")) + naam + wxS("'")), 1) << naam;

    // Renewing all projects keeps the same rows.
    app.kiesAlleProjekten();
    // As with the collections, the renewal works on the projects chosen just before it. Four rows
    // again means that no project was lost or taken in twice.
    app.vernieuwProjektZichten();
    EXPECT_EQ(getal(wxS("select count(*) from projektTotaalOverZichtZicht")), 4);
}

// Table and view names are read back from rows in the file and become part of SQL statements,
// where they cannot be bound as values. A name that is not of the expected form must therefore be
// refused and reported before a statement is built with it.
TEST_F(KompTabellen, VreemdeNamenUitHetBestandWordenNooitUitgevoerd)
{
    verzameling(0, "Resistors");
    item(0, "R1", 1);
    projekt(0, "Amplifier");
    ASSERT_EQ(app.maakAlleVerzamelingenZicht(true), 0);

    LogVanger log;
    // A crafted row whose names carry SQL of their own.
    sql("insert into verzamelingen(naam,zicht,label) values('komponenten0','kompZicht0 as k; drop table verpakkingen; --','Evil')");
    // Here the extra SQL is in the table name, in the row before it in the view name; both columns
    // have to be checked.
    sql("insert into projekten(naam,zicht,label) values('projekt1 (id integer); drop table lokaties; --','projektZicht1','Evil')");
    // The result is 1 here, neither 0 for done nor the 2 of the refused calls below.
    EXPECT_EQ(app.maakAlleVerzamelingenZicht(true), 1);
    EXPECT_EQ(app.maakAlleProjektenZicht(true), 1);
    EXPECT_EQ(app.startVerzamelingObjekten(), 0);
    app.startProjektObjekten();
    EXPECT_EQ(app.maakProjektTrigger(wxS("projekt1; drop table lokaties"), false, false), 2);
    // Capitals are refused as well, although SQLite does not distinguish case in table names. A
    // space before the number is refused in the next call.
    EXPECT_EQ(app.maakVerzamelingTriggers(wxS("KOMPONENTEN2"), false), 2);
    EXPECT_EQ(app.maakKompZichten(wxS("komponenten 3"), false, true), 2);
    // Five of the calls above must return 1 or 2, and at least as many errors must be in the log.
    EXPECT_GE(log.aantal(wxLOG_Error), 5u);
    EXPECT_TRUE(log.bevat(wxS("drop table verpakkingen"))) << log.alles();

    // These are the tables that the crafted names tried to drop.
    EXPECT_TRUE(app.bestaatTabel(wxS("verpakkingen"), wxEmptyString));
    EXPECT_TRUE(app.bestaatTabel(wxS("lokaties"), wxEmptyString));
    EXPECT_FALSE(app.bestaatTabel(wxS("KOMPONENTEN2"), wxEmptyString));
    // The valid project's union is still there.
    EXPECT_TRUE(app.bestaatZicht(wxS("projektTotaalOverZichtZicht"), false, wxEmptyString));
}

TEST_F(KompTabellen, LeegVerzameling)
{
    verzameling(0, "Resistors");
    verzameling(1, "Chips");
    item(0, "R1", 1);
    item(1, "C1", 1);
    // Lines and cached pictures of the emptied collection's items go with
    // them: a new item gets the same id and would inherit both.
    projekt(0, "Amplifier");
    // The ids are asked for and not assumed, as both the lines and the cache rows refer to a
    // collection by its id.
    const int resistors = app.geefVerzamelingId(wxS("komponenten0"));
    const int chips = app.geefVerzamelingId(wxS("komponenten1"));
    lijn(0, resistors, id(0, "R1"), 2);
    lijn(0, chips, id(1, "C1"), 3);
    // The item tables' triggers keep a cache row per item.
    const wxString cache = wxS("select count(*) from kompAfbeeldingCache where verzameling==%d");
    // Without a cache row beforehand, the count of 0 after the emptying would prove nothing.
    ASSERT_GE(getal(wxString::Format(cache, resistors)), 1);
    const int chipsCache = getal(wxString::Format(cache, chips));
    // From here on the collection is addressed by its label, not by its table name.
    EXPECT_EQ(app.telProjektLijnenVanVerzameling(wxS("Resistors")), 1);
    // Items, project lines and cache rows of this collection have to go together. The checks below
    // pair each zero for Resistors with an unchanged count for Chips, so a deletion without a
    // condition on the collection would be caught.
    EXPECT_EQ(app.leegVerzameling(wxS("Resistors"), true), 0);
    EXPECT_EQ(getal(wxS("select count(*) from komponenten0")), 0);
    EXPECT_EQ(getal(wxS("select count(*) from komponenten1")), 1);
    EXPECT_EQ(getal(wxS("select count(*) from projekt0")), 1);
    EXPECT_EQ(getal(wxString::Format(wxS("select count(*) from projekt0 where verzameling==%d"), chips)), 1);
    EXPECT_EQ(getal(wxString::Format(cache, resistors)), 0);
    EXPECT_EQ(getal(wxString::Format(cache, chips)), chipsCache);
    EXPECT_EQ(app.telProjektLijnenVanVerzameling(wxS("Resistors")), 0);
    // A label no collection has: nothing to do.
    EXPECT_EQ(app.leegVerzameling(wxS("Nobody"), false), 0);
}

TEST_F(KompTabellen, AlleenLezenBestandZonderZichtKrijgtTijdelijkeZichten)
{
    verzameling(0, "Resistors");
    item(0, "R1", 1);
    projekt(0, "Amplifier");
    // Two views and a trigger are removed while the file can still be written; the item table and
    // its rows stay.
    sql("drop view kompZicht0");
    sql("drop view kompAfbeeldingZicht0");
    sql("drop trigger updateProjektenTrigger0");
    // The drops must be in the file before it is opened again, otherwise the read-only session
    // could still find the views.
    ASSERT_EQ(app.commitTransaktie(), 0);

    heropen(true);
    LogVanger log;
    app.startDatabase();
    app.startVerzamelingObjekten();
    // The stored view cannot be written; the attempt is reported.
    EXPECT_GE(log.aantal(wxLOG_Error), 1u);
    // The errors of the start are cleared, so that the last check of this test counts new ones.
    log.wis();
    EXPECT_EQ(app.maakAlleVerzamelingenZicht(false), 0);
    // SQLite allows temporary objects on a file opened read-only, so the missing views can be made
    // there, and the union reads the items through them.
    EXPECT_EQ(getal(wxS("select count(*) from sqlite_temp_master where name in ('kompZicht0','kompAfbeeldingZicht0')")), 2);
    EXPECT_EQ(rijen(wxS("select verzameling,naam from verzamelingTotaalOverZichtZicht")), Teksten{"Resistors|R1"});
    // The project unions are not made on a file we may not write.
    EXPECT_EQ(app.maakAlleProjektenZicht(false), 0);
    // The result is 0 although nothing is made: skipping the project views on a read-only file
    // does not count as a failure.
    EXPECT_EQ(app.maakProjektGebruikZicht(false), 0);
    EXPECT_FALSE(app.bestaatZicht(wxS("projektOverZichtZicht"), true, wxEmptyString));

    // A project trigger that cannot be made is a failure, not a success.
    EXPECT_EQ(app.maakProjektTrigger(wxS("projekt0"), false, false), 2);
    EXPECT_GE(log.aantal(wxLOG_Error), 1u);
}

TEST_F(KompTabellen, OudBestandWordtAangevuldEnHoudtZijnRijen)
{
    // The application lets go of the file first, because the block below opens the same path with
    // a connection of its own.
    app.stopDatabase();
    app.sluit();
    {
        // Item and line tables of an older version: no creation date, no
        // bar-code picture, no third comment.
        wxSQLite3Database oud;
        oud.Open(pad);
        oud.ExecuteUpdate(wxS("create table komponenten0(comp_id integer primary key,naam text not null,verpakking integer not null,"
                              "fabrikant integer,beschrijving text,url text,streepjeskode text,lokatie integer,aantal integer,"
                              "eenheidprijs real,modDatum text,afbeelding blob)"));
        // Two rows with known quantities, to see later that the upgrade keeps them.
        oud.ExecuteUpdate(wxS("insert into komponenten0(naam,verpakking,fabrikant,lokatie,aantal,eenheidprijs) values"
                              "('R1',1,1,1,5,0.1),('R2',1,1,1,6,0.2)"));
        oud.ExecuteUpdate(wxS("create table projekt0(id integer primary key,verzameling integer,onderdeel integer not null,"
                              "gebruiktAantal integer not null default 1,kommentaar text)"));
        oud.ExecuteUpdate(wxS("insert into projekt0(verzameling,onderdeel,gebruiktAantal,kommentaar) values(1,1,2,'keep')"));
        oud.Close();
    }
    {
        // Read-only the table cannot grow: the user is told. The old file
        // has no change-date trigger either, which cannot be written now.
        ASSERT_EQ(app.openDBBestand(wxFileName(pad), true, wxEmptyString), 0);
        app.startDatabase();
        // The catcher is made after the start of the database and ends with this block, so its
        // messages do not mix with those of the writable session.
        LogVanger alleenLezen;
        EXPECT_EQ(app.maakVerzamelingTriggers(wxS("komponenten0"), false), 2);
        EXPECT_TRUE(alleenLezen.bevat(wxS("read-only"))) << alleenLezen.alles();
        // Still the twelve old columns: the failed upgrade left the table as it was.
        EXPECT_EQ(app.geefKolomNamen(wxS("komponenten0"), true).size(), 12u);
        app.stopDatabase();
        app.sluit();
    }
    // The same file, now writable. The helpers find tables that already exist, so these are
    // extended and not created.
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    ASSERT_EQ(app.startDatabase(), 0);
    LogVanger log;
    verzameling(0, "Resistors");
    projekt(0, "Amplifier");
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();

    // Five columns are added to the twelve of the item table and four to the five of the line
    // table.
    EXPECT_EQ(app.geefKolomNamen(wxS("komponenten0"), true).size(), 17u);
    EXPECT_EQ(app.geefKolomNamen(wxS("projekt0"), true).size(), 9u);
    const std::string vandaag = s(wxDateTime::Today().Format(wxS("%Y-%m-%d")));
    // Rows from before the upgrade get today's date as creation date, by the local clock. The
    // cumulative quantity stays null, so it can be told apart from a real 0.
    EXPECT_EQ(rijen(wxS("select naam,aantal,maakDatum,kumulatiefToegevoegdAantal from komponenten0 order by naam")),
              (Teksten{"R1|5|" + vandaag + "|<null>", "R2|6|" + vandaag + "|<null>"}));
    // The old line works in the new view: a stock of 5 is more than twice the need of 2, hence
    // Satisfactory.
    EXPECT_EQ(rijen(wxS("select onderdeel,gebruikt,kommentaar,beschikbaarheid from projektZicht0")),
              Teksten{"R1|2|keep|Satisfactory"});
    // The upgraded column still refuses a missing creation date.
    LogVanger stil;
    // The null is written out, so a default on the column cannot fill it in; the refusal has to
    // come from a constraint.
    EXPECT_EQ(sql("insert into komponenten0(naam,verpakking,maakDatum) values('R3',1,null)"), 2);
}

TEST_F(KompTabellen, NaHetLaatsteProjektEnDeLaatsteVerzamelingBlijftGeenKapotteUnie)
{
    verzameling(0, "Resistors");
    projekt(0, "Amplifier");
    // Both unions must exist first, otherwise their absence at the end would say nothing about the
    // cleaning up.
    ASSERT_TRUE(app.bestaatZicht(wxS("projektTotaalOverZichtZicht"), false, wxEmptyString));
    ASSERT_TRUE(app.bestaatZicht(wxS("projektKompTotaalZicht"), false, wxEmptyString));

    // The project is removed with plain statements, which leaves the stored union behind while the
    // views it reads are gone. A view in that state gives an error as soon as it is used.
    for (const char* opdracht : {"drop view projektZicht0", "drop view projektTotaalZicht0", "drop view projektMinEenhedenZicht0",
                                 "drop table projekt0", "delete from projekten"})
        ASSERT_EQ(sql(opdracht), 0) << opdracht;
    // With no project left there is nothing to unite. The call must still return 0 and remove the
    // old union, both the stored and the temporary one.
    EXPECT_EQ(app.maakAlleProjektenZicht(true), 0);
    EXPECT_FALSE(app.bestaatZicht(wxS("projektTotaalOverZichtZicht"), true, wxEmptyString));
    EXPECT_FALSE(app.bestaatZicht(wxS("projektOverZichtZicht"), true, wxEmptyString));

    Verzameling v;
    v.naam = wxS("komponenten0");
    v.zicht = wxS("kompZicht0");
    // The views go before the table and the row last; then the collection unions are made anew
    // from an empty list and must disappear in the same way.
    ASSERT_EQ(app.verwijderVerzamelingZichten(v), 0);
    ASSERT_EQ(sql("drop table komponenten0"), 0);
    ASSERT_EQ(sql("delete from verzamelingen"), 0);
    EXPECT_EQ(app.maakAlleVerzamelingenZicht(true), 0);
    EXPECT_FALSE(app.bestaatZicht(wxS("projektKompTotaalZicht"), true, wxEmptyString));
    EXPECT_FALSE(app.bestaatZicht(wxS("verzamelingTotaalOverZichtZicht"), true, wxEmptyString));
}
}
