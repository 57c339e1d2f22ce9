// Collection and project readers: by label, table name or the current one,
// the combined entries, lists, labels, ids, currency symbols, grid
// preferences, existence, attached databases and names that are not ours.

#include "lezersProef.h"

#include "testomgeving.h"

#include <wx/mstream.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace LezersProef;

// Checks what the collection and project readers of app return, log and leave untouched, against a
// small database that SetUp fills before each test. The readers' first argument picks the kind of
// search: 1 looks for a label, 0 for a table name. An empty table name falls back on the current
// collection or project held in app, so the tests set or clear that state just before a call and
// the order of those lines matters. Misses come back as an object labelled "NietGeldig", an empty
// text, false or a return code, often with a log message that a LogVanger created beforehand picks
// up.
class VerzamelingLezers : public LezersTest
{
protected:
    // Table numbers 0, 1 and 10 are chosen with a gap, so that text order and number order of the
    // table names differ once a komponenten2 is added. The apostrophe in "O'Brien" makes each
    // search by that label a test of quoting as well.
    void SetUp() override
    {
        LezersTest::SetUp();
        standaardVasteWaarden();
        verzameling(0, "Resistors", 2, "EUR");
        verzameling(1, "O'Brien", 5, "US$");
        verzameling(10, "Zeta", 2, "EUR");
        // The numeric settings all differ (4095, 3, 2 and 1), so a reader that mixes up two
        // columns cannot pass the checks on them.
        sql(wxS("update verzamelingen set beschrijving='Carbon',toonKolommen=4095,sorteerKolom=3,leverancier='Shop',"
                "zoekmachine=2,universeel=1,modDatum='2024-02-29',maakDatum='2023-12-31' where naam=='komponenten0'"));
        item(0, "R1", 1, 1, 1, 10, 0.5);
        item(0, "R2", 2, 1, 1, 3, 2.5);
        item(1, "B1", 1, 2, 2, 1, 4.0);
        item(10, "Z1", 1, 1, 1, 7, 1.0);
        projekt(0, "Amplifier");
        projekt(1, "Clock");
        // Project 0 takes one item from collection 0 and one from collection 1, project 1 only an
        // item from collection 0, and nothing uses collection 10. The last test relies on exactly
        // this spread.
        lijn(0, 0, "R1", 2);
        lijn(0, 1, "B1", 1);
        lijn(1, 0, "R2", 1);
        unies();
    }
};

// Reads one collection by label, by table name and through the current name, then the combined
// entry, then two searches that find nothing.
TEST_F(VerzamelingLezers, EenVerzamelingOpLabelNaamOfDeHuidige)
{
    Verzameling r = app.geefVerzameling(1, w("Resistors"), false);
    EXPECT_EQ(s(r.naam), "komponenten0");
    EXPECT_EQ(s(r.zicht), "kompZicht0");
    EXPECT_EQ(s(r.soort), "Electronic parts");
    EXPECT_EQ(s(r.beschrijving), "Carbon");
    EXPECT_EQ(s(r.valutasymbool), "EUR");
    EXPECT_EQ(r.toonKolommen, 4095);
    EXPECT_EQ(r.sorteerKolom, 3);
    EXPECT_EQ(s(r.leverancier), "Shop");
    EXPECT_EQ(r.zoekmachine, 2);
    EXPECT_TRUE(r.universeel);
    EXPECT_EQ(s(r.modDatum.FormatISODate()), "2024-02-29");
    EXPECT_EQ(s(r.maakDatum.FormatISODate()), "2023-12-31");

    // Mode 0 with a table name; the quote in the label is only data coming back here, not part of
    // the search.
    EXPECT_EQ(s(app.geefVerzameling(0, w("komponenten1"), false).label), "O'Brien");
    app.huidigeVerzamelingNaam = w("komponenten10");
    EXPECT_EQ(s(app.geefVerzameling(0, wxEmptyString, false).label), "Zeta");

    // The combined entry never touches the database.
    app.huidigeVerzamelingNaam = MorvikSchema::alleKompTabellen;
    // The reserved table name is recognised in both modes: through the current name with an empty
    // argument, and as the search term in mode 1, where a label is expected. Both must give the
    // same entry.
    for (const Verzameling& alle : {app.geefVerzameling(0, wxEmptyString, true), app.geefVerzameling(1, w("AlleKompTabellen"), true)})
    {
        EXPECT_EQ(s(alle.naam), "AlleKompTabellen");
        EXPECT_EQ(s(alle.zicht), "verzamelingTotaalOverZichtZicht");
        EXPECT_EQ(s(alle.label), "All collections together");
        EXPECT_EQ(alle.toonKolommen, 0xFFFF);
        EXPECT_EQ(alle.sorteerKolom, 65);
        EXPECT_TRUE(alle.universeel);
        EXPECT_EQ(alle.maakDatum, wxDateTime::Today());
    }

    LogVanger log;
    // The message quotes the where clause, which shows that mode 1 searches on label. The caller
    // gets no exception, so it has to look at the returned object to notice the miss.
    Verzameling geen = app.geefVerzameling(1, w("Nope"), false);
    EXPECT_EQ(s(geen.label), "NietGeldig");
    EXPECT_TRUE(log.bevat(w("The collection with search term \" where label=='Nope'\" does not exist!"))) << log.alles();
    log.wis();
    // With the current name cleared there is nothing left to fall back on, and the search runs on
    // an empty table name and misses.
    app.wisHuidigeVerzameling();
    EXPECT_EQ(s(app.geefVerzameling(0, wxEmptyString, false).label), "NietGeldig");
    EXPECT_TRUE(log.bevat(w("where naam==''")));
}

// Stores a real picture and then a broken one. The last argument of geefVerzameling decides
// whether the picture is read along with the row.
TEST_F(VerzamelingLezers, PlaatjeVanVerzamelingEnProjekt)
{
    // PNG is lossless, so the red value 200 set at pixel (0, 0) must come back exactly. The
    // unequal width and height would show swapped dimensions.
    wxImage plaatje(3, 2);
    plaatje.SetRGB(0, 0, 200, 10, 20);
    wxMemoryOutputStream uit;
    ASSERT_TRUE(plaatje.SaveFile(uit, wxBITMAP_TYPE_PNG));
    wxSQLite3Statement st = app.PrepareStatement(wxS("update verzamelingen set afbeelding=? where naam=='komponenten0'"));
    std::vector<unsigned char> bytes(uit.GetSize());
    uit.CopyTo(bytes.data(), bytes.size());
    // The encoded bytes are bound as a blob instead of being written into the statement text;
    // SQLite counts parameters from 1.
    st.Bind(1, bytes.data(), static_cast<int>(bytes.size()));
    st.ExecuteUpdate();
    st.Finalize();

    Verzameling metPlaatje = app.geefVerzameling(1, w("Resistors"), true);
    ASSERT_TRUE(metPlaatje.afbeelding.IsOk());
    EXPECT_EQ(metPlaatje.afbeelding.GetWidth(), 3);
    EXPECT_EQ(metPlaatje.afbeelding.GetRed(0, 0), 200);
    // Same row, but without asking for the picture: the image stays invalid although the database
    // holds one.
    EXPECT_FALSE(app.geefVerzameling(1, w("Resistors"), false).afbeelding.IsOk());
    Verzameling zonder = app.geefVerzameling(1, w("Zeta"), false);
    // A row without a picture gives 1, which is an answer of its own and not the 0 of a picture
    // that was read.
    EXPECT_EQ(app.queryAfbeelding(zonder), 1);

    Projekt p = app.geefProjekt(1, w("Clock"), 1);
    EXPECT_FALSE(p.afbeelding.IsOk());
    // Two bytes that form no image. The project object was read before this update, so the error
    // can only appear if queryAfbeelding goes to the database again, using the object to find the
    // row.
    sql(wxS("update projekten set afbeelding=x'0102' where naam=='projekt1'"));
    LogVanger log;
    EXPECT_NE(app.queryAfbeelding(p), 0);
    EXPECT_TRUE(log.bevat(w("Error while processing the image associated with project \"Clock\"")));
}

TEST_F(VerzamelingLezers, LijstenLabelsNamenEnSymbolen)
{
    VerzamelingLijst lijst;
    app.geefVerzamelingen(lijst, wxEmptyString);
    EXPECT_EQ(lijst.size(), 3u);
    // 1 sorts the labels ascending, 2 descending.
    EXPECT_EQ(v(app.geefVerzamelingLabels(1, wxEmptyString)), (Teksten{"O'Brien", "Resistors", "Zeta"}));
    EXPECT_EQ(v(app.geefVerzamelingLabels(2, wxEmptyString)), (Teksten{"Zeta", "Resistors", "O'Brien"}));
    EXPECT_EQ(app.geefVerzamelingNamen(wxEmptyString).size(), 3u);

    EXPECT_EQ(s(app.geefVerzamelingLabel(w("komponenten1"))), "O'Brien");
    // Without a current collection an empty name gives an empty label; further down, with
    // komponenten10 as the current one, the same call gives "Zeta".
    EXPECT_EQ(s(app.geefVerzamelingLabel(wxEmptyString)), "");
    // This reader words the combined entry as "combined", while the label in geefVerzameling says
    // "together". Both texts are pinned, so changing one does not change the other.
    EXPECT_EQ(s(app.geefVerzamelingLabel(w("AlleKompTabellen"))), "All collections combined");
    app.huidigeVerzamelingNaam = w("komponenten10");
    EXPECT_EQ(s(app.geefVerzamelingLabel(wxEmptyString)), "Zeta");
    EXPECT_EQ(s(app.geefValutaSymbool(wxEmptyString)), "EUR");
    EXPECT_EQ(s(app.geefValutaSymbool(w("komponenten1"))), "US$");
    EXPECT_EQ(s(app.geefValutaSymbool(w("AlleKompTabellen"))), "All");

    // A bare quote would end an SQL text literal after the O, so this search only succeeds if the
    // label reaches the statement properly quoted or bound.
    EXPECT_EQ(s(app.geefVerzamelingNaam(w("O'Brien"), wxEmptyString)), "komponenten1");
    EXPECT_EQ(s(app.geefVerzamelingNaam(w("Nope"), wxEmptyString)), "");
    EXPECT_EQ(app.geefVerzamelingId(w("komponenten1")), verzamelingId(1));
    // 0 stands for "no such collection", so it can never serve as a real id.
    EXPECT_EQ(app.geefVerzamelingId(w("komponenten77")), 0);

    EXPECT_EQ(s(app.geefEersteVerzameling(false).label), "Resistors");
    // Text order: komponenten10 before komponenten2.
    sql(wxS("delete from verzamelingen where naam in ('komponenten0','komponenten1')"));
    verzameling(2, "Two");
    EXPECT_EQ(s(app.geefEersteVerzameling(false).label), "Zeta");

    EXPECT_TRUE(app.bestaatVerzameling(1, w("Zeta")));
    // Labels are compared with regard to case.
    EXPECT_FALSE(app.bestaatVerzameling(1, w("zeta")));
    EXPECT_TRUE(app.bestaatVerzameling(0, w("komponenten10")));
    EXPECT_TRUE(app.bestaatVerzameling(0, w("AlleKompTabellen")));
    LogVanger log;
    // What stands before a dot is taken as the alias of an attached database. An alias that is not
    // attached and a name with two dots are both refused, and the log check covers the two calls
    // together.
    EXPECT_FALSE(app.bestaatVerzameling(1, w("nietAangehaakt.Resistors")));
    EXPECT_FALSE(app.bestaatVerzameling(1, w("a.b.c")));
    EXPECT_TRUE(log.bevat(w("Invalid database alias")));
}

// The combined entry exists only as long as there is a collection to combine: the same call that
// gives true with three collections gives false on an empty table.
TEST_F(VerzamelingLezers, LegeDatabase)
{
    sql(wxS("delete from verzamelingen"));
    EXPECT_FALSE(app.bestaatVerzameling(0, w("AlleKompTabellen")));
    LogVanger log;
    EXPECT_EQ(s(app.geefEersteVerzameling(false).label), "NietGeldig");
    EXPECT_TRUE(log.bevat(w("The database does not contain any collections.")));
}

TEST_F(VerzamelingLezers, Voorkeuren)
{
    // The outputs start at values that no row holds, so an output that was never written would
    // show in the comparison.
    int32_t toon = -5, sorteer = -5, zoek = -5, universeel = -5;
    wxString leverancier = w("oud");
    EXPECT_EQ(app.geefVerzamelingVoorkeuren(toon, sorteer, leverancier, zoek, universeel, w("komponenten0")), 0);
    EXPECT_EQ((std::vector<int>{toon, sorteer, zoek, universeel}), (std::vector<int>{4095, 3, 2, 1}));
    EXPECT_EQ(s(leverancier), "Shop");

    app.huidigeVerzamelingNaam = MorvikSchema::alleKompTabellen;
    EXPECT_EQ(app.geefVerzamelingVoorkeuren(toon, sorteer, leverancier, zoek, universeel, wxEmptyString), 0);
    // The mask is 0xFFFFFF here, while geefVerzameling gives 0xFFFF for the same combined entry;
    // the supplier is emptied as well, so nothing of the previous read remains.
    EXPECT_EQ((std::vector<int>{toon, sorteer, zoek, universeel}), (std::vector<int>{0xFFFFFF, 65, 1, 1}));
    EXPECT_EQ(s(leverancier), "");

    // No row is no answer: the outputs keep what they held.
    toon = 7;
    EXPECT_EQ(app.geefVerzamelingVoorkeuren(toon, sorteer, leverancier, zoek, universeel, w("komponenten55")), 2);
    EXPECT_EQ(toon, 7);

    // Projects keep the same contract with two outputs: 2 for a missing row, with 7 and 8 left as
    // they were, and 0 once both are filled.
    int32_t ptoon = 7, psorteer = 8;
    EXPECT_EQ(app.geefProjektVoorkeuren(ptoon, psorteer, w("projekt9")), 2);
    EXPECT_EQ((std::vector<int>{ptoon, psorteer}), (std::vector<int>{7, 8}));
    sql(wxS("update projekten set toonKolommen=255,sorteerKolom=4 where naam=='projekt1'"));
    EXPECT_EQ(app.geefProjektVoorkeuren(ptoon, psorteer, w("projekt1")), 0);
    EXPECT_EQ((std::vector<int>{ptoon, psorteer}), (std::vector<int>{255, 4}));
    app.huidigProjektNaam = MorvikSchema::alleProjektTabellen;
    // The combined project view keeps its settings in databaseAlgemeneConfig, not in a row of
    // projekten. The values 3 and 2 differ from the 255 and 4 read just before, so leftovers
    // cannot pass.
    sql(wxS("update databaseAlgemeneConfig set toonAlleProjektenKolommen=3,alleProjektenSorteerKolom=2"));
    EXPECT_EQ(app.geefProjektVoorkeuren(ptoon, psorteer, wxEmptyString), 0);
    EXPECT_EQ((std::vector<int>{ptoon, psorteer}), (std::vector<int>{3, 2}));
}

// Builds a second database file by hand, attaches it and reads it through names of the form
// alias.name.
TEST_F(VerzamelingLezers, AangehaakteDatabase)
{
    const wxString ander = wxString::FromUTF8(MorvikTest::nieuweMap("aanhaak")) + wxS("/ander.dbmk");
    {
        // The scope and the Close make sure that this separate connection is gone before app
        // attaches the same file.
        wxSQLite3Database db;
        db.Open(ander);
        db.ExecuteUpdate("create table verzamelingen(id integer primary key,naam text,label text,zicht text,soort text,"
                         "beschrijving text,valutasymbool text,toonKolommen integer,sorteerKolom integer,leverancier text,"
                         "zoekmachine integer,universeel integer,modDatum text,maakDatum text)");
        db.ExecuteUpdate("insert into verzamelingen(naam,label,zicht,soort) values('komponenten4','Resistors','kompZicht4','Books')");
        // Both views are plain copies of the table, so a reader finds the row whichever of the
        // three it queries.
        db.ExecuteUpdate("create view verzamelingenTotaalZicht as select * from verzamelingen");
        db.ExecuteUpdate("create view verzamelingenZicht as select * from verzamelingen");
        db.Close();
    }
    wxString alias = w("TijdelijkeAanhaker_parts");
    ASSERT_EQ(app.haakAan(wxFileName(ander), alias), 0);
    // "Resistors" exists in the main database too. The type "Books" and the table komponenten4
    // prove that the alias led to the attached row and not to komponenten0.
    Verzameling r = app.geefVerzameling(1, alias + w(".Resistors"), false);
    EXPECT_EQ(s(r.naam), s(alias) + ".komponenten4");
    EXPECT_EQ(s(r.zicht), s(alias) + ".kompZicht4");
    EXPECT_EQ(s(r.label), "Resistors");
    EXPECT_EQ(s(r.soort), "Books");
    EXPECT_TRUE(app.bestaatVerzameling(1, alias + w(".Resistors")));
    EXPECT_EQ(v(app.geefVerzamelingNamen(alias)), (Teksten{s(alias) + ".komponenten4"}));
    EXPECT_EQ(v(app.geefVerzamelingLabels(0, alias)), (Teksten{"Resistors"}));
    EXPECT_EQ(s(app.geefVerzamelingLabel(alias + w(".komponenten4"))), "Resistors");
    // Unlike geefVerzameling and geefVerzamelingNamen, this reader returns the table name without
    // the alias, so a caller that needs a full name must put the alias in front itself.
    EXPECT_EQ(s(app.geefVerzamelingNaam(w("Resistors"), alias)), "komponenten4");
    // SQLite refuses to detach a database that an open statement is still using, so the readers
    // above must have finished with theirs.
    app.executeEnkel(wxS("detach database ") + alias);
}

// The row exists and its label matches, but its table name holds more than a plain collection
// name. Table names cannot be bound as parameters and end up in statement text, so all three calls
// must turn the row down as if it were not there.
TEST_F(VerzamelingLezers, VreemdeNamenWordenNietDoorgegeven)
{
    sql(wxS("insert into verzamelingen(naam,zicht,label) values('komponenten5 where 1;','kompZicht5','Bad')"));
    LogVanger log;
    EXPECT_EQ(s(app.geefVerzameling(1, w("Bad"), false).label), "NietGeldig");
    EXPECT_EQ(s(app.geefVerzamelingNaam(w("Bad"), wxEmptyString)), "");
    EXPECT_EQ(app.selecteerVerzameling(1, w("Bad")), 2);
    EXPECT_TRUE(log.bevat(w("does not make")));
}

TEST_F(VerzamelingLezers, PlaatjesVanOnderdelen)
{
    // One byte is no picture, yet heeftAfbeelding says true: it checks that something is stored,
    // not that it can be decoded.
    sql(wxS("update komponenten0 set afbeelding=x'01' where naam=='R1'"));
    Komponent r1(w("komponenten0"), w("R1"), w("DIP8"), wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString,
                 wxEmptyString, 0, 0.0f, wxEmptyString, wxDateTime(), wxDateTime());
    EXPECT_TRUE(app.heeftAfbeelding(r1, 0));
    EXPECT_FALSE(app.heeftAfbeelding(r1, 1));
    // The item is looked up by the name in the object at the moment of the call, so the same
    // object now points at the row of R2, which has no picture.
    r1.naam = w("R2");
    EXPECT_FALSE(app.heeftAfbeelding(r1, 0));
}

TEST_F(VerzamelingLezers, ProjektenLezen)
{
    Projekt a = app.geefProjekt(1, w("Amplifier"), 0);
    EXPECT_EQ(s(a.naam), "projekt0");
    EXPECT_EQ(s(a.zicht), "projektZicht0");
    EXPECT_EQ(s(a.maakDatum.FormatISODate()), "2024-03-04");
    EXPECT_EQ(s(app.geefProjekt(0, w("projekt1"), 0).label), "Clock");
    app.huidigProjektNaam = w("projekt1");
    EXPECT_EQ(s(app.geefProjekt(0, wxEmptyString, 0).label), "Clock");
    app.huidigProjektNaam = MorvikSchema::alleProjektTabellen;
    Projekt alle = app.geefProjekt(0, wxEmptyString, 1);
    EXPECT_EQ(s(alle.zicht), "projektTotaalOverZichtZicht");
    EXPECT_EQ(s(alle.label), "All projects together");
    // As with collections, the reserved name is accepted even where a label is asked for.
    EXPECT_EQ(s(app.geefProjekt(1, w("AlleProjektTabellen"), 0).naam), "AlleProjektTabellen");

    // Two projects with one label, and a date that is no date.
    projekt(2, "Clock");
    sql(wxS("update projekten set maakDatum='soon' where naam=='projekt0'"));
    EXPECT_EQ(s(app.geefProjekt(1, w("Clock"), 0).label), "NietGeldig");
    EXPECT_FALSE(app.geefProjekt(1, w("Amplifier"), 0).maakDatum.IsValid());

    ProjektLijst lijst;
    // The list is extended and not cleared: two calls with three projects each give 6 entries.
    // Sorted descending by label, the first call fills 0 and 1 with "Clock" and 2 with
    // "Amplifier".
    app.geefProjekten(lijst, 2, w("label"), 0, wxEmptyString);
    app.geefProjekten(lijst, 2, w("label"), 0, wxEmptyString);
    ASSERT_EQ(lijst.size(), 6u);
    EXPECT_EQ(s(lijst[0].label), "Clock");
    EXPECT_EQ(s(lijst[2].label), "Amplifier");
    EXPECT_EQ(v(app.geefProjektLabels(1)), (Teksten{"Amplifier", "Clock", "Clock"}));
    EXPECT_EQ(v(app.geefProjektNamen())[0], "projekt0");

    app.wisHuidigProjekt();
    EXPECT_EQ(s(app.geefProjektLabel(wxEmptyString)), "");
    EXPECT_EQ(s(app.geefProjektLabel(w("projekt0"))), "Amplifier");
    EXPECT_EQ(s(app.geefProjektLabel(w("AlleProjektTabellen"))), "All projects together");
    EXPECT_EQ(s(app.geefProjektNaam(w("Amplifier"))), "projekt0");
    EXPECT_EQ(s(app.geefProjektNaam(w("Nope"))), "");

    EXPECT_TRUE(app.bestaatProjekt(1, w("Amplifier")));
    EXPECT_FALSE(app.bestaatProjekt(1, w("amplifier")));
    EXPECT_TRUE(app.bestaatProjekt(0, w("projekt2")));
    EXPECT_TRUE(app.bestaatProjekt(0, w("AlleProjektTabellen")));
    EXPECT_FALSE(app.bestaatProjekt(0, w("projekt9")));
    // Only the number after the prefix is carried over, with all its digits: projektZicht12
    // becomes projektMinEenhedenZicht12.
    EXPECT_EQ(s(MorvikApplikatie::geefProjektMinEenhedenZichtNaam(w("projektZicht12"))), "projektMinEenhedenZicht12");
}

TEST_F(VerzamelingLezers, VerzamelingenEnProjektenBijElkaar)
{
    EXPECT_EQ(v(app.geefVerzamelingenVanProjekt(w("projektZicht0"))).size(), 2u);
    // This lookup works on the view name of the project, so the fallback is huidigProjektZicht and
    // not huidigProjektNaam.
    app.huidigProjektZicht = w("projektZicht1");
    EXPECT_EQ(v(app.geefVerzamelingenVanProjekt(wxEmptyString)), (Teksten{"Resistors"}));
    // Clearing the current project must also stop its view from being used; otherwise the next
    // call would still give "Resistors".
    app.wisHuidigProjekt();
    EXPECT_EQ(v(app.geefVerzamelingenVanProjekt(wxEmptyString)), Teksten{});
    EXPECT_EQ(v(app.geefProjektenMetVerzameling(w("Resistors"))), (Teksten{"Amplifier", "Clock"}));
    EXPECT_EQ(v(app.geefProjektenMetVerzameling(w("O'Brien"))), (Teksten{"Amplifier"}));
    EXPECT_EQ(v(app.geefProjektenMetVerzameling(w("Zeta"))), Teksten{});
}
}
