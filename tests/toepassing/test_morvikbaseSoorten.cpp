// Collection types: built-in ids, user ids from 25 on, reading, translating
// and changing types.

#include "morvikTestApplikatie.h"

#include "logvanger.h"

#include <gtest/gtest.h>

namespace MORVIK_PROEF_BESTAND
{

using Teksten = std::vector<std::string>;

namespace
{
    // Builds a record with five captions, the number voegToeToepassingSoort requires. Tests that
    // need another record change the returned copy. The description can be set apart, so that a
    // test can see which of two inserts a row came from.
    ToepassingSoort maakSoort(const wxString& naam, const wxString& beschrijving = wxS("eigen"))
    {
        wxArrayString velden;
        for (const char* veld : {"Naam", "Vorm", "Maker", "Plek", "Nummer"})
            velden.Add(veld);
        return ToepassingSoort(naam, velden, beschrijving);
    }

    std::string s(const wxString& tekst)
    {
        return std::string(tekst.utf8_str());
    }

    Teksten v(const wxArrayString& lijst)
    {
        Teksten uit;
        for (const wxString& t : lijst)
            uit.push_back(s(t));
        return uit;
    }
}

class Soorten : public MorvikDBTest
{
protected:
    void SetUp() override
    {
        MorvikDBTest::SetUp();
        ASSERT_EQ(app.startDatabase(), 0);
    }

    // The table name goes into the SQL text as it is, so pass a plain name. Rows come back as id
    // and name joined by a bar, such as 25|Eerste, in id order, so one comparison covers ids,
    // names and the number of rows.
    Teksten ids(const char* tabel)
    {
        return rijen(wxString::Format(wxS("select id, naam from %s order by id"), tabel));
    }
};

TEST_F(Soorten, IngebouwdeSoortenLezen)
{
    ToepassingSoort elektronika = app.geefToepassingSoortVanId(2, 0);
    EXPECT_EQ(elektronika.naam, "Electronic parts");
    EXPECT_EQ(v(elektronika.veldNamen), (Teksten{"Part name", "Packaging", "Manufacturer", "Location", "Part number"}));
    EXPECT_EQ(elektronika.beschrijving, "For the management of a collection of electronic components.");
    EXPECT_EQ(elektronika.type, 0);

    // Sorted by name, the same with and without translation in English.
    const wxArrayString namen = app.geefAlleToepassingSoorten(0, 0);
    ASSERT_EQ(namen.size(), 22u);
    EXPECT_EQ(v(namen).at(0), "All collections");
    EXPECT_EQ(v(namen).at(1), "Audio recordings");
    EXPECT_EQ(v(namen).at(2), "Books and magazines");
    EXPECT_EQ(app.geefAlleToepassingSoorten(1, 0), namen);
    // The second argument selects the table: 0 for the built-in types, 1 for the user's own, of
    // which a new database has none.
    EXPECT_TRUE(app.geefAlleToepassingSoorten(0, 1).empty());

    EXPECT_EQ(app.geefToepassingSoort(wxS("Plant seeds"), 0).veldNamen[4], "Common name");
    EXPECT_EQ(app.geefToepassingSoort(wxS("Bestaat niet"), 0).naam, "");
    // An unknown id gives a record without captions and no failure, so check the size before
    // indexing veldNamen.
    EXPECT_TRUE(app.geefToepassingSoortVanId(99, 0).veldNamen.empty());

    EXPECT_EQ(app.geefToepassingSoortIdVanNaam(wxS("Patients in a practice")), 22);
    EXPECT_EQ(app.geefToepassingSoortIdVanNaam(wxS("Bestaat niet")), 0);
    // The quote in the name must not break the query. The lowest id is 1, which leaves 0 free to
    // mean that the name was not found.
    EXPECT_EQ(app.geefToepassingSoortIdVanNaam(wxS("Jan's soort")), 0);
    // With 1 as the third argument, All collections is reported as 0 instead of its id 1. Other
    // types keep their id, as Electronic parts does with 2.
    EXPECT_EQ(app.geefToepassingSoortId(wxS("All collections"), 1, 1), 0);
    EXPECT_EQ(app.geefToepassingSoortId(wxS("All collections"), 1, 0), 1);
    EXPECT_EQ(app.geefToepassingSoortId(wxS("Electronic parts"), 1, 1), 2);
    EXPECT_EQ(app.geefToepassingSoortId(wxS("Tool shop"), 0, 0), 11);
}

TEST_F(Soorten, GebruikerSoortenKrijgenIdsVanaf25)
{
    LogVanger log;
    // A failed insert takes no id and leaves no row behind.
    ASSERT_EQ(app.execute(wxS("create temp trigger weiger before insert on main.gebruikerToepassingSoorten "
                              "begin select raise(abort, 'geweigerd door de proef'); end")), 0);
    EXPECT_EQ(app.voegToeToepassingSoort(1, maakSoort(wxS("Eerste")), 0), 2);
    EXPECT_TRUE(log.bevat(wxS("Error while adding collection type description :")));
    EXPECT_TRUE(log.bevat(wxS("geweigerd door de proef")));
    EXPECT_EQ(getal(wxS("select count(*) from gebruikerToepassingSoorten")), 0);
    ASSERT_EQ(app.execute(wxS("drop trigger weiger")), 0);

    // A record without five captions is refused before anything is written.
    ToepassingSoort onvolledig = maakSoort(wxS("Onvolledig"));
    // With four captions left the result is 5, not the 2 that a refusal by the database gives.
    onvolledig.veldNamen.RemoveAt(4);
    EXPECT_EQ(app.voegToeToepassingSoort(1, onvolledig, 0), 5);

    EXPECT_EQ(app.voegToeToepassingSoort(1, maakSoort(wxS("Eerste")), 1), 0);
    EXPECT_EQ(app.voegToeToepassingSoort(1, maakSoort(wxS("Jan's soort")), 0), 0);
    // The same name again is ignored; a built-in name is allowed.
    EXPECT_EQ(app.voegToeToepassingSoort(1, maakSoort(wxS("Eerste"), wxS("anders")), 0), 0);
    // Four calls that return 0 give three rows. The repeated Eerste adds nothing, uses no id and
    // leaves the old description, so this type gets 27 and not 28.
    EXPECT_EQ(app.voegToeToepassingSoort(1, maakSoort(wxS("Electronic parts")), 0), 0);
    EXPECT_EQ(ids("gebruikerToepassingSoorten"), (Teksten{"25|Eerste", "26|Jan's soort", "27|Electronic parts"}));
    EXPECT_EQ(tekst(wxS("select beschrijving from gebruikerToepassingSoorten where id==25")), "eigen");
    EXPECT_EQ(app.geefToepassingSoortIdVanNaam(wxS("Jan's soort")), 26);

    // The built-in row comes first in the union.
    EXPECT_EQ(getal(wxS("select count(*) from toepassingSoortenZicht where naam=='Electronic parts'")), 2);
    // Two rows now carry this name. The built-in one wins, so the first caption is Part name and
    // not the Naam from maakSoort.
    EXPECT_EQ(app.geefToepassingSoort(wxS("Electronic parts"), 0).veldNamen[0], "Part name");
    EXPECT_EQ(app.geefToepassingSoort(wxS("Jan's soort"), 0).veldNamen[0], "Naam");
    EXPECT_EQ(v(app.geefAlleToepassingSoorten(0, 1)), (Teksten{"Eerste", "Electronic parts", "Jan's soort"}));

    // An emptied user table starts at 25 again.
    ASSERT_EQ(app.execute(wxS("delete from gebruikerToepassingSoorten")), 0);
    // The next id follows from the rows present and not from a counter that outlives them, so 25
    // is used again.
    EXPECT_EQ(app.voegToeToepassingSoort(1, maakSoort(wxS("Opnieuw")), 0), 0);
    EXPECT_EQ(ids("gebruikerToepassingSoorten"), Teksten{"25|Opnieuw"});
}

TEST_F(Soorten, VerwijderdeIngebouwdeSoortKrijgtZijnEigenIdTerug)
{
    const Teksten origineel = ids("vasteToepassingSoorten");
    // One type goes from the middle and one from the end. Numbering on from the highest remaining
    // id, 21, would give 22 and 23, and the comparison with origineel would fail.
    ASSERT_EQ(app.execute(wxS("delete from vasteToepassingSoorten where id in (7, 22)")), 0);
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(ids("vasteToepassingSoorten"), origineel);

    // With user types present the start still fills in a missing built-in
    // type under its own id, below the user ids.
    ASSERT_EQ(app.voegToeToepassingSoort(1, maakSoort(wxS("Een")), 1), 0);
    ASSERT_EQ(app.voegToeToepassingSoort(1, maakSoort(wxS("Twee")), 1), 0);
    // This leaves 21 built-in and two user types, 23 together, and the start fills the gap. The
    // next test has 21 and one, exactly 22, and there the gap stays.
    ASSERT_EQ(app.execute(wxS("delete from vasteToepassingSoorten where id==22")), 0);
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(ids("vasteToepassingSoorten"), origineel);
    EXPECT_EQ(ids("gebruikerToepassingSoorten"), (Teksten{"25|Een", "26|Twee"}));
    // 22 built-in and 2 user types give 24 different ids, so the two ranges do not overlap.
    EXPECT_EQ(getal(wxS("select count(distinct id) from toepassingSoortenTotaalZicht")), 24);

    // A full built-in table takes nothing more.
    EXPECT_EQ(app.voegToeToepassingSoort(0, maakSoort(wxS("Extra")), 0), 0);
    // The call above returned 0 although nothing was added, so the result alone does not prove an
    // insert.
    EXPECT_EQ(getal(wxS("select count(*) from vasteToepassingSoorten")), 22);
}

TEST_F(Soorten, EenGebruikerSoortVultDeTelling)
{
    // 21 built-in and one user type make 22: the start leaves it so.
    ASSERT_EQ(app.execute(wxS("delete from vasteToepassingSoorten where id==9")), 0);
    ASSERT_EQ(app.voegToeToepassingSoort(1, maakSoort(wxS("Eigen")), 1), 0);
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(getal(wxS("select count(*) from vasteToepassingSoorten")), 21);
    EXPECT_EQ(app.geefToepassingSoortIdVanNaam(wxS("Sports inventory")), 0);
}

TEST_F(Soorten, SoortVeranderen)
{
    ASSERT_EQ(app.voegToeToepassingSoort(1, maakSoort(wxS("Zaden")), 1), 0);
    ASSERT_EQ(app.voegToeToepassingSoort(1, maakSoort(wxS("Boeken")), 1), 0);

    // The name stays the same here, so the change replaces the contents of the row and keeps its
    // id 25.
    ToepassingSoort nieuw = maakSoort(wxS("Zaden"), wxS("Bloemzaden en groente"));
    nieuw.veldNamen[1] = wxS("Zakje's");
    nieuw.type = 3;
    EXPECT_EQ(app.veranderToepassingSoort(1, wxS("Zaden"), nieuw, 1), 0);
    // The columns are id, name, five captions, type and description. Comparing the whole row also
    // shows values that were stored in the wrong column, and that the quote in Zakje's survived.
    EXPECT_EQ(rijen(wxS("select * from gebruikerToepassingSoorten where naam=='Zaden'")),
              Teksten{"25|Zaden|Naam|Zakje's|Maker|Plek|Nummer|3|Bloemzaden en groente"});

    // A rename onto a name the table already has fails and changes nothing.
    LogVanger log;
    EXPECT_EQ(app.veranderToepassingSoort(1, wxS("Zaden"), maakSoort(wxS("Boeken")), 1), 2);
    EXPECT_TRUE(log.bevat(wxS("Error while modifying collection type description:")));
    EXPECT_EQ(ids("gebruikerToepassingSoorten"), (Teksten{"25|Zaden", "26|Boeken"}));
    EXPECT_EQ(app.geefStatus(), 0); // refused, not damaged

    // The built-in table is changed the same way.
    ToepassingSoort boeken = app.geefToepassingSoortVanId(5, 0);
    // The record is written back whole. Starting from the stored one changes just the description;
    // a fresh record would replace the captions as well.
    boeken.beschrijving = wxS("Bibliotheek");
    EXPECT_EQ(app.veranderToepassingSoort(0, wxS("Books and magazines"), boeken, 0), 0);
    EXPECT_EQ(app.geefToepassingSoortVanId(5, 0).beschrijving, "Bibliotheek");
}

TEST_F(Soorten, VertaaldeNamen)
{
    TijdelijkeVertaling vertaling({{"Electronic parts", "Elektronische onderdelen"},
                                   {"Part name", "Onderdeelnaam"},
                                   {"All collections", "Alle verzamelingen"},
                                   {"Books and magazines", "Boeken en tijdschriften"}});
    ToepassingSoort soort = app.geefToepassingSoort(wxS("Elektronische onderdelen"), 1);
    EXPECT_EQ(soort.naam, "Elektronische onderdelen");
    EXPECT_EQ(soort.veldNamen[0], "Onderdeelnaam");
    // A text without an entry in the table above comes back unchanged, so one record can mix both
    // languages.
    EXPECT_EQ(soort.veldNamen[1], "Packaging");
    // The translated name finds the type even when 0 asks for the record in the stored language.
    EXPECT_EQ(app.geefToepassingSoort(wxS("Elektronische onderdelen"), 0).naam, "Electronic parts");

    // Here 0 goes from the translated to the stored name and 1 the other way. A name that is not
    // known is returned as it came.
    EXPECT_EQ(app.vertaalToepassingSoortNaam(wxS("Elektronische onderdelen"), 0), "Electronic parts");
    EXPECT_EQ(app.vertaalToepassingSoortNaam(wxS("Electronic parts"), 1), "Elektronische onderdelen");
    EXPECT_EQ(app.vertaalToepassingSoortNaam(wxS("Onbekend"), 0), "Onbekend");
    EXPECT_EQ(app.geefToepassingSoortId(wxS("Elektronische onderdelen"), 1, 1), 2);
    EXPECT_EQ(app.geefToepassingSoortId(wxS("Alle verzamelingen"), 1, 1), 0);
    EXPECT_EQ(app.geefToepassingSoortId(wxS("Alle verzamelingen"), 1, 0), 1);

    // Translated, but in the order of the stored names.
    const Teksten namen = v(app.geefAlleToepassingSoorten(1, 0));
    // Index 0 and 2 are the places these types have in the English list. Code that needs the
    // translated names in alphabetical order must sort them itself.
    EXPECT_EQ(namen.at(0), "Alle verzamelingen");
    EXPECT_EQ(namen.at(2), "Boeken en tijdschriften");
}

TEST_F(Soorten, VerzamelingenEnHunSoort)
{
    // The doubled quote is the SQL notation for a single one, so the stored label is Jan's boeken.
    ASSERT_EQ(app.execute(wxS("insert into verzamelingen(naam,label,zicht,soort) values"
                              "('komponenten1','Weerstanden','kompZicht1',2),"
                              "('komponenten2','Jan''s boeken','kompZicht2',5),"
                              "('komponenten3','Condensatoren','kompZicht3',2)")), 0);
    // With 1 the text is looked up as a label, with 0 as a naam. An unknown collection gives -1.
    EXPECT_EQ(app.geefVerzamelingSoort(1, wxS("Weerstanden")), 2);
    EXPECT_EQ(app.geefVerzamelingSoort(1, wxS("Jan's boeken")), 5);
    EXPECT_EQ(app.geefVerzamelingSoort(0, wxS("komponenten2")), 5);
    EXPECT_EQ(app.geefVerzamelingSoort(0, wxS("komponenten9")), -1);

    // The labels come back in the order of insertion; an alphabetical list would start with
    // Condensatoren.
    EXPECT_EQ(v(app.geefVerzamelingenMetDezeToepassingSoort(wxS("Electronic parts"), 0)),
              (Teksten{"Weerstanden", "Condensatoren"}));
    EXPECT_EQ(v(app.geefVerzamelingenMetDezeToepassingSoort(wxS("Books and magazines"), 1)), Teksten{"Jan's boeken"});
    EXPECT_EQ(app.geefVerzamelingenMetDezeToepassingSoort(wxS(""), 0).size(), 3u);
    EXPECT_TRUE(app.geefVerzamelingenMetDezeToepassingSoort(wxS("Plant seeds"), 0).empty());
}
}
