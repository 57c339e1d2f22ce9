// Queries into records with their column-index maps, the current
// collection and project, item look-ups, the execution log, the limiting
// items, the footer totals, top lists and currency symbols.

#include "lezersProef.h"
#include "logvanger.h"

#include <limits>

namespace MORVIK_PROEF_BESTAND
{

using namespace LezersProef;

// Runs the application's read functions against a small database and checks records, result codes
// and logged messages. SetUp builds two collections and two projects; a test chooses a current
// one, passes SQL to app.query and inspects the list it fills. The calls share state in app: the
// current collection and project, and komponentenKolomIndex, which a query fills and a new choice
// empties. An empty last argument to query reads for the current choice, while a table name reads
// for that table whatever is chosen. Tests that add tables call unies() again before they read the
// combined views.
class QueryTest : public LezersTest
{
protected:
    void SetUp() override
    {
        LezersTest::SetUp();
        // Comes first because items refer to packages, makers and locations by number: R2, made
        // with 2, 2, 2, reads back as SO8, Maker B and Drawer 2.
        standaardVasteWaarden();
        verzameling(0, "Resistors", 2, "EUR");
        verzameling(1, "Caps", 2, "EUR");
        // After the three descriptor numbers come quantity and price. R1 is worth 10 x 0.5 = 5 and
        // R2 3 x 2.5 = 7.5, which is where the total value of 12.5 in VoettekstTotalen comes from.
        item(0, "R1", 1, 1, 1, 10, 0.5, "Carbon film");
        item(0, "R2", 2, 2, 2, 3, 2.5, "Metal film");
        item(1, "C1", 1, 1, 1, 7, 1.0);
        item(1, "C2", 1, 1, 1, 0, 0.0);
        projekt(0, "Amplifier");
        projekt(1, "Clock");
        // Project, collection, item and quantity used: the Amplifier takes two of R1 and one of
        // C1, so its lines come from two collections.
        lijn(0, 0, "R1", 2);
        lijn(0, 1, "C1", 1);
        lijn(1, 0, "R2", 1);
        // Goes last, once the collections and projects it has to combine exist.
        unies();
    }

    wxString aantalSql(const char* t) { return wxString::FromUTF8(t); }
};

TEST_F(QueryTest, ItemsVanEenVerzamelingEnVanAlleVerzamelingen)
{
    // The first argument says how the text is read: 1 for a label such as "Resistors", 0 for a
    // table name such as "komponenten0".
    ASSERT_EQ(app.selecteerVerzameling(1, w("Resistors")), 0);
    EXPECT_EQ(s(app.geefHuidigeVerzamelingNaam()), "komponenten0");
    EXPECT_EQ(s(app.geefHuidigeVerzamelingZicht()), "kompZicht0");
    EXPECT_TRUE(app.komponentenKolomIndex.empty());

    KomponentLijst lijst;
    ASSERT_EQ(app.query(w("select * from kompZicht0 order by naam"), lijst, wxEmptyString), 0);
    ASSERT_EQ(lijst.size(), 2u);
    const Komponent& r2 = lijst[1];
    EXPECT_EQ(s(r2.verzameling), "komponenten0");
    EXPECT_EQ(s(r2.verzamelingLabel), "Resistors");
    EXPECT_EQ(s(r2.naam), "R2");
    EXPECT_EQ(s(r2.verpakking), "SO8");
    EXPECT_EQ(s(r2.fabrikant), "Maker B");
    EXPECT_EQ(s(r2.lokatie), "Drawer 2");
    EXPECT_EQ(s(r2.beschrijving), "Metal film");
    EXPECT_EQ(s(r2.url), "https://example.org");
    EXPECT_EQ(s(r2.streepjeskode), "1234");
    EXPECT_EQ(r2.aantal, 3);
    EXPECT_FLOAT_EQ(r2.eenheidprijs, 2.5f);
    // The value is quantity times price: 3 x 2.5 = 7.5.
    EXPECT_FLOAT_EQ(r2.waarde, 7.5f);
    EXPECT_EQ(s(r2.maakDatum.FormatISODate()), "2024-01-02");
    EXPECT_EQ(s(r2.modDatum.FormatISODate()), "2024-02-03");
    // The map holds one column position per field, 14 in all, and is filled by the first query
    // that returns rows.
    ASSERT_EQ(app.komponentenKolomIndex.size(), 14u);
    EXPECT_EQ(app.komponentenKolomIndex[0], 0);

    // No rows: the list is emptied, the map is left alone.
    const std::vector<int32_t> kaart = app.komponentenKolomIndex;
    EXPECT_EQ(app.query(w("select * from kompZicht0 where 0"), lijst, wxEmptyString), 0);
    EXPECT_TRUE(lijst.empty());
    EXPECT_EQ(app.komponentenKolomIndex, kaart);

    // All collections: the label in front, the table found per label.
    app.kiesAlleVerzamelingen();
    // A map made for one collection does not fit the combined view, so changing the choice has to
    // drop it.
    EXPECT_TRUE(app.komponentenKolomIndex.empty());
    ASSERT_EQ(app.query(w("select * from verzamelingTotaalOverZichtZicht order by naam"), lijst, wxEmptyString), 0);
    ASSERT_EQ(lijst.size(), 4u);
    EXPECT_EQ(s(lijst[0].naam), "C1");
    EXPECT_EQ(s(lijst[0].verzameling), "komponenten1");
    EXPECT_EQ(s(lijst[0].verzamelingLabel), "Caps");
    EXPECT_EQ(s(lijst[3].verzameling), "komponenten0");
    EXPECT_EQ(s(lijst[3].verzamelingLabel), "Resistors");
    // A map of the combined view lies one column further.
    EXPECT_EQ(app.komponentenKolomIndex[0], 1);

    // A statement that fails leaves a filled list alone.
    LogVanger log;
    // Code 3 means the statement itself could not run, and the list keeps its four records. A view
    // with missing columns gives 2 and an empty list instead.
    EXPECT_EQ(app.query(w("select * from nietBestaand"), lijst, wxEmptyString), 3);
    EXPECT_EQ(lijst.size(), 4u);
    EXPECT_TRUE(log.bevat(w("Unable to query the database. Please shut down and restart the application.")));
}

TEST_F(QueryTest, ElkeStatementZijnEigenKaart)
{
    app.kiesAlleVerzamelingen();
    KomponentLijst lijst;
    ASSERT_EQ(app.query(w("select * from verzamelingTotaalOverZichtZicht"), lijst, wxEmptyString), 0);
    // One collection's view right after the combined one, which is still
    // chosen: read by its own columns.
    LogVanger log;
    // The last argument names the table the rows belong to, since the current choice is still all
    // collections. Read with the combined map, which lies one column further, each field would be
    // taken from its neighbour.
    EXPECT_EQ(app.query(w("select * from kompZicht0 order by naam"), lijst, w("komponenten0")), 0);
    ASSERT_EQ(lijst.size(), 2u);
    EXPECT_EQ(s(lijst[1].naam), "R2");
    EXPECT_EQ(s(lijst[1].fabrikant), "Maker B");
    EXPECT_EQ(lijst[1].aantal, 3);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    // Reading another view than the current one drops the map first.
    Verzameling r = app.geefVerzameling(1, w("Resistors"), false);
    // The third argument is appended to the statement, so descending order puts R2 in front of R1.
    EXPECT_EQ(app.geefKomponenten(r, lijst, w(" order by naam desc")), 0);
    ASSERT_EQ(lijst.size(), 2u);
    EXPECT_EQ(s(lijst[0].naam), "R2");
}

TEST_F(QueryTest, SlechtZichtWordtVernieuwdEnDeVolgendeQueryWerkt)
{
    ASSERT_EQ(app.selecteerVerzameling(0, w("komponenten0")), 0);
    sql(wxS("drop view kompZicht0"));
    // A view under the expected name with only two of the columns, so the statement runs but the
    // fields cannot all be found; verpakking is the one reported missing.
    sql(wxS("create temporary view kompZicht0 as select k.naam,k.aantal from komponenten0 as k"));
    KomponentLijst lijst;
    // An old entry in the list shows that this kind of failure empties it.
    lijst.Add(Komponent());
    LogVanger log;
    // The failing call also puts the view right, which is why the same query succeeds a few lines
    // further on without any repair in between.
    EXPECT_EQ(app.query(w("select * from kompZicht0"), lijst, wxEmptyString), 2);
    EXPECT_TRUE(lijst.empty());
    EXPECT_TRUE(app.komponentenKolomIndex.empty());
    EXPECT_EQ(app.geefStatus(), 0); // refused, not damaged
    EXPECT_TRUE(log.bevat(w("Query error : Invalid field name verpakking")));
    EXPECT_EQ(app.query(w("select * from kompZicht0"), lijst, wxEmptyString), 0);
    EXPECT_EQ(lijst.size(), 2u);
    EXPECT_EQ(app.komponentenKolomIndex.size(), 14u);

    // The same for a project view: no message, renewed, the next one works.
    ASSERT_EQ(app.selecteerProjekt(1, w("Amplifier")), 0);
    sql(wxS("drop view projektZicht0"));
    sql(wxS("create view projektZicht0 as select 1 as verzameling"));
    ProjektOnderdeelLijst lijnen;
    // Drops the message of the collection query, so that the zero errors counted below concern the
    // project view alone.
    log.wis();
    EXPECT_EQ(app.query(w("select * from projektZicht0"), lijnen, wxEmptyString), 2);
    EXPECT_TRUE(lijnen.empty());
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u);
    EXPECT_EQ(app.query(w("select * from projektZicht0"), lijnen, wxEmptyString), 0);
    EXPECT_EQ(lijnen.size(), 2u);
}

TEST_F(QueryTest, ProjektLijnenVanEenEnVanAlleProjekten)
{
    ASSERT_EQ(app.selecteerProjekt(1, w("Amplifier")), 0);
    EXPECT_EQ(s(app.geefHuidigProjektZicht()), "projektZicht0");
    ProjektOnderdeelLijst lijnen;
    // Sorted by item, C1 comes before R1, so R1 is the second line.
    ASSERT_EQ(app.query(w("select * from projektZicht0 order by onderdeel"), lijnen, wxEmptyString), 0);
    ASSERT_EQ(lijnen.size(), 2u);
    const ProjektOnderdeel& r1 = lijnen[1];
    EXPECT_EQ(s(r1.naam), "projekt0");
    EXPECT_EQ(s(r1.zicht), "projektZicht0");
    EXPECT_EQ(s(r1.label), "Amplifier");
    EXPECT_EQ(s(r1.verzameling), "Resistors");
    // Tells that verzameling holds the label "Resistors" and not the table name "komponenten0".
    EXPECT_TRUE(r1.verzamelingIsLabel);
    EXPECT_EQ(s(r1.onderdeel), "R1");
    EXPECT_EQ(s(r1.verpakking), "DIP8");
    EXPECT_EQ(r1.aantal, 10);
    EXPECT_EQ(r1.gebruikt, 2);
    // The price of what is used: 2 x 0.5 = 1.0.
    EXPECT_FLOAT_EQ(r1.gebruiktprijs, 1.0f);
    EXPECT_EQ(s(r1.kommentaar), "c1");
    EXPECT_EQ(s(r1.toewijzingDatum.FormatISODate()), "2024-07-08");
    // Units the stock allows: 10 in stock, 2 used per unit, so 5.
    EXPECT_EQ(r1.eenheden, 5);
    EXPECT_EQ(s(r1.beschikbaarheid), "Satisfactory");

    // The totals view of one project carries the label first: combined.
    ASSERT_EQ(app.query(w("select * from projektTotaalZicht0"), lijnen, w("projekt0")), 0);
    EXPECT_EQ(lijnen.size(), 2u);
    EXPECT_EQ(s(lijnen[0].naam), "projekt0");

    app.kiesAlleProjekten();
    ASSERT_EQ(app.query(w("select * from projektTotaalOverZichtZicht order by projektnaam desc"), lijnen, wxEmptyString), 0);
    // Two Amplifier lines and one of Clock. In descending order of project name Clock takes the
    // first place and Amplifier the other two.
    ASSERT_EQ(lijnen.size(), 3u);
    EXPECT_EQ(s(lijnen[0].label), "Clock");
    EXPECT_EQ(s(lijnen[0].naam), "projekt1");
    EXPECT_EQ(s(lijnen[2].label), "Amplifier");
    EXPECT_EQ(s(lijnen[2].naam), "projekt0");

    // A single project read right after the combined view, still chosen.
    ASSERT_EQ(app.query(w("select * from projektZicht0 order by onderdeel"), lijnen, w("projekt0")), 0);
    ASSERT_EQ(lijnen.size(), 2u);
    EXPECT_EQ(s(lijnen[1].onderdeel), "R1");
    EXPECT_EQ(lijnen[1].gebruikt, 2);
    EXPECT_EQ(s(lijnen[1].label), "Amplifier");
}

TEST_F(QueryTest, HuidigeVerzamelingEnProjektKiezen)
{
    ASSERT_EQ(app.selecteerVerzameling(1, w("Caps")), 0);
    KomponentLijst lijst;
    ASSERT_EQ(app.query(w("select * from kompZicht1"), lijst, wxEmptyString), 0);
    // An unknown label gives 2 and changes nothing: the former collection stays current and its
    // column map stays filled.
    EXPECT_EQ(app.selecteerVerzameling(1, w("Nope")), 2);
    EXPECT_EQ(s(app.geefHuidigeVerzamelingNaam()), "komponenten1");
    EXPECT_EQ(app.komponentenKolomIndex.size(), 14u);

    // A fixed name stands for all collections, and it is passed as a table name, with 0.
    EXPECT_EQ(app.selecteerVerzameling(0, w("AlleKompTabellen")), 0);
    EXPECT_EQ(s(app.geefHuidigeVerzamelingZicht()), "verzamelingTotaalOverZichtZicht");
    EXPECT_TRUE(app.komponentenKolomIndex.empty());

    // Labels are compared with regard to case, so "amplifier" does not find "Amplifier".
    EXPECT_EQ(app.selecteerProjekt(1, w("amplifier")), 2);
    EXPECT_EQ(app.selecteerProjekt(0, w("projekt1")), 0);
    EXPECT_EQ(s(app.geefHuidigProjektNaam()), "projekt1");
    EXPECT_EQ(app.selecteerProjekt(0, w("AlleProjektTabellen")), 0);
    EXPECT_EQ(s(app.geefHuidigProjektZicht()), "projektTotaalOverZichtZicht");
    sql(wxS("delete from projekten"));
    // The same choice succeeded above; with no projects left there is nothing to combine and it is
    // refused.
    EXPECT_EQ(app.selecteerProjekt(0, w("AlleProjektTabellen")), 2);
}

TEST_F(QueryTest, TekstenKomenOngeschondenUitDeDatabase)
{
    // Texts as users type them, a long one, a missing one and bytes that
    // are no UTF-8 (read as empty, as before).
    const std::string lang = std::string(3000, 'x') + "Ω";
    // Characters of two and four bytes in UTF-8 and both kinds of quote, which must come through
    // storing and reading unchanged.
    item(0, "10 µF ±20%", 1, 2, 1, 4, 0.1, "Ω \"quoted\" 'single' 𝄞");
    // C3 opens a two-byte UTF-8 character, but 28 cannot continue it, so the stored text is not
    // valid UTF-8. The pattern matches only the new item.
    sql(wxS("update komponenten0 set url = NULL, streepjeskode = cast(x'C328' as text) where naam like '10 %'"));
    // Builds a quoted SQL literal from the text, so that it can be joined to the statement.
    sql(wxS("update komponenten0 set beschrijving = ") + SQLite3Basis::maakTekstLiteraal(w(lang.c_str())) +
        wxS(" where naam == 'R2'"));
    ASSERT_EQ(app.selecteerVerzameling(1, w("Resistors")), 0);
    KomponentLijst lijst;
    ASSERT_EQ(app.query(w("select * from kompZicht0 order by naam"), lijst, wxEmptyString), 0);
    ASSERT_EQ(lijst.size(), 3u);
    const Komponent& mu = lijst[0];
    EXPECT_EQ(s(mu.naam), "10 µF ±20%");
    EXPECT_EQ(s(mu.beschrijving), "Ω \"quoted\" 'single' 𝄞");
    EXPECT_EQ(s(mu.verpakking), "DIP8");
    EXPECT_EQ(s(mu.fabrikant), "Maker B");
    EXPECT_EQ(s(mu.lokatie), "Drawer 1");
    EXPECT_TRUE(mu.url.empty());
    EXPECT_TRUE(mu.streepjeskode.empty());
    EXPECT_EQ(s(lijst[2].beschrijving), lang);

    // Records share the collection's texts and outlive their list.
    EXPECT_EQ(lijst[0].verzamelingLabel.utf8(), lijst[2].verzamelingLabel.utf8());
    // Copied before the list is cleared: the copy has to keep its texts alive by itself, also
    // those it shared with the other records.
    const Komponent bewaard = lijst[2];
    lijst.Clear();
    EXPECT_EQ(s(bewaard.beschrijving), lang);
    EXPECT_EQ(s(bewaard.verzameling), "komponenten0");
    EXPECT_EQ(s(bewaard.verzamelingLabel), "Resistors");

    // All collections: each row finds its table by a label of any text.
    verzameling(2, "Kondensatoren µ");
    item(2, "C µ1", 2, 1, 2, 1, 1.0);
    // Without this the combined view would not yet contain the collection just added.
    unies();
    app.kiesAlleVerzamelingen();
    ASSERT_EQ(app.query(w("select * from verzamelingTotaalOverZichtZicht order by naam"), lijst, wxEmptyString), 0);
    ASSERT_EQ(lijst.size(), 6u);
    std::vector<std::string> gevonden;
    for (const Komponent& k : lijst)
        gevonden.push_back(s(k.naam) + "|" + s(k.verzameling) + "|" + s(k.verzamelingLabel));
    // A space sorts before a digit, so "C µ1" comes ahead of "C1".
    EXPECT_EQ(gevonden, (std::vector<std::string>{"10 µF ±20%|komponenten0|Resistors", "C µ1|komponenten2|Kondensatoren µ",
                                                  "C1|komponenten1|Caps", "C2|komponenten1|Caps",
                                                  "R1|komponenten0|Resistors", "R2|komponenten0|Resistors"}));
}

TEST_F(QueryTest, OnderdelenOpzoeken)
{
    // A second R1, now in package SO8, so a name alone no longer points to one item. The barcode
    // update below hits both, which gives the count of 2 for 777 and leaves 1234 to R2.
    item(0, "R1", 2, 1, 1, 1, 1.0);
    sql(wxS("update komponenten0 set streepjeskode='777' where naam=='R1'"));
    app.selecteerVerzameling(1, w("Resistors"));
    EXPECT_EQ(app.aanwezigheidNaamVerpakkingTeller(w("R1"), w("DIP8"), false, wxEmptyString), 1);
    // With the third argument true, "r1" also finds "R1".
    EXPECT_EQ(app.aanwezigheidNaamVerpakkingTeller(w("r1"), w("DIP8"), true, w("kompZicht0")), 1);
    EXPECT_EQ(app.aanwezigheidNaamVerpakkingTeller(w("R1"), w("DIP8"), false, w("kompZicht1")), 0);
    EXPECT_EQ(app.aanwezigheidStreepjesKodeTeller(w("777"), wxEmptyString), 2);
    EXPECT_EQ(app.aanwezigheidStreepjesKodeTeller(w("1234"), wxEmptyString), 1);
    EXPECT_TRUE(app.isEnkelAanwezig(w("kompZicht0"), w("R1"), w("DIP8"), false));
    // An empty view name is no match here, whereas the counting functions above take it to mean
    // the current collection.
    EXPECT_FALSE(app.isEnkelAanwezig(wxEmptyString, w("R1"), w("DIP8"), false));
    Komponent r2;
    r2.naam = w("R2");
    r2.verpakking = w("SO8");
    EXPECT_TRUE(app.isKomponentEnkelAanwezig(r2, wxEmptyString));
    // Without a current collection the empty view name leads nowhere, so the item that was found
    // just before is no longer present.
    app.wisHuidigeVerzameling();
    EXPECT_FALSE(app.isKomponentEnkelAanwezig(r2, wxEmptyString));

    EXPECT_EQ(s(app.geefVerzamelingZichtVanLabel(w("Caps"))), "kompZicht1");
    EXPECT_EQ(s(app.geefVerzamelingZichtVanLabel(w("Nope"))), "");
    const int id = compId(0, "R2");
    EXPECT_EQ(app.geefOnderdeelId(w("komponenten0"), w("R2"), w("SO8")), id);
    // The two look-ups report a missing item differently: -1 here, 0 from queryOnderdeelID. A
    // caller that changes from one to the other has to change its test as well.
    EXPECT_EQ(app.geefOnderdeelId(w("komponenten0"), w("R2"), w("NoPack")), -1);
    // The key is table, name, package, in that order. The temporary array lives until the end of
    // the full expression, and wxArrayString has copied the texts by then.
    EXPECT_EQ(app.geefOnderdeelIdVanSleutel(wxArrayString{3, std::array<wxString, 3>{w("komponenten0"), w("R2"), w("SO8")}.data()}), id);
    EXPECT_EQ(app.queryOnderdeelID(w("Resistors"), w("R2"), w("SO8")), id);
    EXPECT_EQ(app.queryOnderdeelID(w("Resistors"), w("R2"), w("DIP8")), 0);

    // Another collection current: the map is empty, the record still full.
    app.selecteerVerzameling(1, w("Caps"));
    // A single byte is no picture, yet bestaatCacheAfbeelding must report one for R2: it is about
    // something being stored, not about whether it can be shown.
    sql(wxS("update komponenten0 set afbeelding=x'00' where naam=='R2'"));
    Komponent gevonden;
    ASSERT_EQ(app.geefOnderdeelVanId(static_cast<uint32_t>(id), w("komponenten0"), 0, gevonden), 0);
    EXPECT_EQ(s(gevonden.naam), "R2");
    EXPECT_EQ(s(gevonden.verpakking), "SO8");
    EXPECT_EQ(s(gevonden.fabrikant), "Maker B");
    EXPECT_EQ(s(gevonden.verzamelingLabel), "Resistors");
    EXPECT_EQ(gevonden.aantal, 3);
    Komponent onveranderd = gevonden;
    // An unknown id gives 1 and leaves the record passed in untouched, which the comparison with
    // the earlier copy proves.
    EXPECT_EQ(app.geefOnderdeelVanId(9999, w("komponenten0"), 1, gevonden), 1);
    EXPECT_EQ(gevonden, onveranderd);

    Komponent cache;
    cache.verzameling = w("komponenten0");
    cache.naam = w("R2");
    cache.verpakking = w("SO8");
    EXPECT_TRUE(app.bestaatCacheAfbeelding(cache));
    cache.naam = w("R9");
    EXPECT_FALSE(app.bestaatCacheAfbeelding(cache));

    KomponentLijst lijst;
    EXPECT_EQ(app.geefKomponentenMetNaamVerpakking(w("Resistors"), w("R1"), w("SO8"), lijst), 0);
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_EQ(s(lijst[0].verzameling), "komponenten0");
    EXPECT_EQ(app.geefKomponentenVanLabel(w("Caps"), lijst, w(" order by 1 asc")), 0);
    EXPECT_EQ(lijst.size(), 2u);
    Verzameling zonderZicht;
    // A collection without a view is refused with 2, and the list keeps the two records of the
    // call before.
    EXPECT_EQ(app.geefKomponenten(zonderZicht, lijst, wxEmptyString), 2);
    EXPECT_EQ(lijst.size(), 2u);
}

TEST_F(QueryTest, UitvoeringslogEnBeperkendeOnderdelen)
{
    sql(wxS("insert into projektenUitgevoerd(projektid,eenheden,beschrijving,uitgevoerdDatum) values"
            "((select id from projekten where naam=='projekt0'),2,'first','2024-09-01'),"
            "((select id from projekten where naam=='projekt1'),1,'clock','2024-09-02'),"
            "((select id from projekten where naam=='projekt0'),3,'second',null)"));
    // An empty label asks for the runs of all projects; otherwise the label selects, and the
    // records carry that label as their name and not the table name.
    UitgevoerdProjektLijst alle = app.geefLijstUitgevoerdeProjekten(wxEmptyString);
    EXPECT_EQ(alle.size(), 3u);
    UitgevoerdProjektLijst versterker = app.geefLijstUitgevoerdeProjekten(w("Amplifier"));
    ASSERT_EQ(versterker.size(), 2u);
    EXPECT_EQ(s(versterker[0].naam), "Amplifier");
    EXPECT_EQ(versterker[0].eenheden, 2);
    EXPECT_EQ(s(versterker[0].beschrijving), "first");
    EXPECT_EQ(s(versterker[0].uitgevoerdDatum.FormatISODate()), "2024-09-01");
    // The second run was stored with a null date, which has to become an invalid date and not some
    // default day.
    EXPECT_FALSE(versterker[1].uitgevoerdDatum.IsValid());
    EXPECT_TRUE(app.geefLijstUitgevoerdeProjekten(w("Nope")).empty());

    // Five lines allowing 7, 3, 3, 12 and 40 units.
    verzameling(2, "Stock");
    projekt(2, "Limits");
    // Stock and quantity used per unit. The third item has 6 in stock but needs 2 each, so it
    // allows 3 units, as many as the second.
    const int voorraad[5][2] = {{7, 1}, {3, 1}, {6, 2}, {12, 1}, {40, 1}};
    for (int i = 0; i < 5; ++i)
    {
        const std::string naam = "S" + std::to_string(i);
        item(2, naam.c_str(), 1, 1, 1, voorraad[i][0], 1.0);
        lijn(2, 2, naam.c_str(), voorraad[i][1]);
    }
    unies();
    ProjektMinEenhedenLijst minst;
    // The result equals the lowest number of units, 3, while the list holds all five lines, fewest
    // first: 3, 3, 7, 12, 40.
    EXPECT_EQ(app.geefMinstBeschikbareProjektOnderdelen(w("projekt2"), minst), 3);
    ASSERT_EQ(minst.size(), 5u);
    EXPECT_EQ(minst[0].eenheden, 3);
    EXPECT_EQ(minst[1].eenheden, 3);
    EXPECT_EQ(minst[2].eenheden, 7);
    EXPECT_EQ(minst[4].eenheden, 40);
    EXPECT_EQ(s(minst[0].projekt), "projekt2");
    EXPECT_EQ(s(minst[0].verzameling), "Stock");

    projekt(3, "Empty");
    // A project without lines gives 0 and empties the list. A project that does not exist gives -1
    // and leaves the list alone, which the entry added below makes visible.
    EXPECT_EQ(app.geefMinstBeschikbareProjektOnderdelen(w("projekt3"), minst), 0);
    EXPECT_TRUE(minst.empty());
    minst.Add(ProjektMinEenheden());
    EXPECT_EQ(app.geefMinstBeschikbareProjektOnderdelen(w("projekt9"), minst), -1);
    EXPECT_EQ(minst.size(), 1u);
}

// Counts another program stored that add up past 64 bits: SQL's sum()
// fails there, and the footer then had no figures and an error at every
// refresh. The total stays at the largest 64 bits hold, never wraps, and
// the other figures are there.
TEST_F(QueryTest, VoettekstTotalenVoorbij64Bits)
{
    // Two rows of 9,000,000,000,000,000,000 make 18 quintillion, about twice what a signed 64-bit
    // number holds; one row alone still fits.
    sql(wxS("update komponenten0 set aantal=9000000000000000000"));
    sql(wxS("update projekt0 set gebruiktAantal=9000000000000000000"));
    LogVanger log;
    app.selecteerVerzameling(1, w("Resistors"));
    KomponentLijst lijst;
    app.query(w("select * from kompZicht0"), lijst, wxEmptyString);
    Statistiek st = app.geefVerzamelingTotalen(lijst, wxEmptyString, wxEmptyString);
    EXPECT_EQ(st.status, Statistiek::BEREKEND);
    EXPECT_EQ(st.totaal, std::numeric_limits<int64_t>::max());
    // The average price, (0.5 + 2.5) / 2, does not depend on the quantities and must be right even
    // though the total is capped.
    EXPECT_FLOAT_EQ(st.gemiddelde, 1.5f);
    // One of them alone is read as it is.
    st = app.geefVerzamelingTotalen(lijst, w("where naam=='R1'"), wxEmptyString);
    EXPECT_EQ(st.totaal, 9000000000000000000LL);

    app.selecteerProjekt(1, w("Amplifier"));
    ProjektOnderdeelLijst lijnen;
    app.query(w("select * from projektZicht0"), lijnen, wxEmptyString);
    st = app.geefProjektTotalen(lijnen, wxEmptyString, wxEmptyString);
    EXPECT_EQ(st.status, Statistiek::BEREKEND);
    EXPECT_EQ(st.totaal, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
}

TEST_F(QueryTest, VoettekstTotalen)
{
    app.selecteerVerzameling(1, w("Resistors"));
    KomponentLijst lijst;
    app.query(w("select * from kompZicht0"), lijst, wxEmptyString);
    Statistiek st = app.geefVerzamelingTotalen(lijst, wxEmptyString, wxEmptyString);
    EXPECT_EQ(st.status, Statistiek::BEREKEND);
    // Quantities 10 + 3. The average price is 1.5, the total value 5 + 7.5 = 12.5 and the average
    // value half of that, 6.25.
    EXPECT_EQ(st.totaal, 13);
    EXPECT_FLOAT_EQ(st.gemiddelde, 1.5f);
    EXPECT_FLOAT_EQ(st.totaleWaarde, 12.5f);
    EXPECT_FLOAT_EQ(st.gemiddeldeWaarde, 6.25f);
    EXPECT_GT(st.afwijking, 0.0f);

    // A filter that matches nothing still gives calculated figures, all zero; a collection without
    // items gives GEEN_CIJFERS.
    st = app.geefVerzamelingTotalen(lijst, w("where naam=='none'"), wxEmptyString);
    EXPECT_EQ(st.status, Statistiek::BEREKEND);
    EXPECT_EQ(st.totaal, 0);
    EXPECT_FLOAT_EQ(st.totaleWaarde, 0.0f);

    verzameling(3, "Empty");
    // The list still holds the rows of Resistors, so the status has to come from the view that is
    // named.
    st = app.geefVerzamelingTotalen(lijst, wxEmptyString, w("kompZicht3"));
    EXPECT_EQ(st.status, Statistiek::GEEN_CIJFERS);

    app.selecteerProjekt(1, w("Amplifier"));
    ProjektOnderdeelLijst lijnen;
    app.query(w("select * from projektZicht0"), lijnen, wxEmptyString);
    st = app.geefProjektTotalen(lijnen, wxEmptyString, wxEmptyString);
    EXPECT_EQ(st.status, Statistiek::BEREKEND);
    // For a project the quantities used count, not the stock: 2 + 1 = 3. The value is 2 x 0.5 + 1
    // x 1.0 = 2.0.
    EXPECT_EQ(st.totaal, 3);
    EXPECT_FLOAT_EQ(st.gemiddelde, 1.5f);
    EXPECT_FLOAT_EQ(st.totaleWaarde, 2.0f);

    EXPECT_EQ(app.geefAantalValutaSymbolen(w("projektZicht0")), 1);
    // The Amplifier draws on both collections, so giving one of them another currency makes the
    // project mixed.
    sql(wxS("update verzamelingen set valutasymbool='US$' where naam=='komponenten1'"));
    EXPECT_EQ(app.geefAantalValutaSymbolen(w("projektZicht0")), 2);
    wxArrayString symbolen = app.geefValutaSymbolen(w("projektZicht0"));
    // Sorted here so that the check does not depend on the order in which the symbols arrive.
    symbolen.Sort();
    EXPECT_EQ(v(symbolen), (Teksten{"EUR", "US$"}));
    // Amounts in EUR and US$ cannot be added up, so the status says so and the total stays 0.
    st = app.geefProjektTotalen(lijnen, wxEmptyString, wxEmptyString);
    EXPECT_EQ(st.status, Statistiek::MEERDERE_VALUTAS);
    EXPECT_EQ(st.totaal, 0);

    projekt(3, "Empty");
    EXPECT_EQ(app.geefAantalValutaSymbolen(w("projektZicht3")), 0);
    EXPECT_TRUE(app.geefValutaSymbolen(w("projektZicht3")).empty());
    EXPECT_EQ(app.geefProjektTotalen(lijnen, wxEmptyString, w("projektZicht3")).status, Statistiek::GEEN_CIJFERS);
}

TEST_F(QueryTest, TopLijsten)
{
    // One project drawing from twelve collections, collection n with n lines.
    projekt(5, "Big");
    // Collection n holds n items at 0.25 x n each, and its line i uses n + i pieces. This makes
    // every expected place and amount below computable.
    for (int n = 1; n <= 12; ++n)
    {
        const int nummer = 10 + n;
        const std::string label = "Coll" + std::to_string(n);
        verzameling(nummer, label.c_str(), 2, n == 12 ? "CHF" : "EUR");
        for (int i = 0; i < n; ++i)
        {
            const std::string naam = "I" + std::to_string(n) + "_" + std::to_string(i);
            item(nummer, naam.c_str(), 1, 1, 1, 100, 0.25 * n);
            lijn(5, nummer, naam.c_str(), n + i);
        }
    }
    unies();
    Projekt groot = app.geefProjekt(1, w("Big"), 0);
    // Kind 0 counts lines per collection. Twelve collections compete for ten places, so the list
    // runs from Coll12 down to Coll3.
    wxArrayString top = app.geefTopLijst(groot, 0, 10, true, true);
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(s(top[0]), "1.  \"Coll12\" was used 12 times ");
    EXPECT_EQ(s(top[9]), "10.  \"Coll3\" was used 3 times ");
    // With both flags false the list starts at the least used and carries no numbering.
    top = app.geefTopLijst(groot, 0, 3, false, false);
    EXPECT_EQ(v(top), (Teksten{" \"Coll1\" was used 1 times ", " \"Coll2\" was used 2 times ", " \"Coll3\" was used 3 times "}));

    // Kind 1 groups by the used quantity: equal quantities make one line.
    Projekt versterker = app.geefProjekt(1, w("Amplifier"), 0);
    sql(wxS("update projekt0 set gebruiktAantal=4"));
    // R1 and C1 now both stand at 4, and which of them names the shared line is left open; only
    // the end of the text is checked.
    top = app.geefTopLijst(versterker, 1, 10, true, true);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_TRUE(top[0].EndsWith(wxS(" was used 4 times"))) << s(top[0]);
    // Kind 2 ranks by cost. I12_11 uses 12 + 11 = 23 pieces at 0.25 x 12 = 3.00, so 69.00, in the
    // currency of its own collection.
    top = app.geefTopLijst(groot, 2, 1, true, true);
    EXPECT_EQ(v(top), (Teksten{"1.  \"I12_11\" in \"Coll12\" cost  CHF 69.00"}));

    // A collection's descriptors by use.
    item(0, "R3", 2, 2, 1, 1, 1.0);
    item(0, "R4", 2, 2, 1, 1, 1.0);
    // For a collection, kind 0 counts packages: R2, R3 and R4 are in SO8, and only R1 is in DIP8.
    EXPECT_EQ(v(app.geefTopLijst(w("komponenten0"), 0, 10, true, true)),
              (Teksten{"1.  \"SO8\" was used 3 times", "2.  \"DIP8\" was used 1 times"}));
    verzameling(40, "Nothing");
    EXPECT_TRUE(app.geefTopLijst(w("komponenten40"), 1, 10, true, true).empty());
    projekt(6, "None");
    EXPECT_TRUE(app.geefTopLijst(app.geefProjekt(1, w("None"), 0), 0, 10, true, true).empty());
}
}
