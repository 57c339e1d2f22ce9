// The demonstration database built on the application alone: what it
// holds, its values, its refusal while a database is open, a second build,
// and the books' bar-code pictures read back by a bar-code reader.

#include "morvikTestApplikatie.h"
#include "programmaProef.h"
#include "morvikdemo.h"
#include "morvikdemoIsbn.h"
#include "morvikSchema.h"

#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include <map>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // The demo's collection labels, used here as lookup keys, so they must match the text the demo
    // stores letter for letter.
    const char* const parts = "My electronics parts";
    const char* const seeds = "My plant seeds";
    const char* const books = "A book collection";

    // The fixture's file is not used: the demo opens its own database.
    class DemoTest : public MorvikDBTest
    {
    protected:
        // Does not call the base fixture's SetUp, so no file is opened. That matters because
        // startDemo refuses with 2 while a database is open. The demo object is gone when this
        // returns; the database it built stays open in app.
        void SetUp() override
        {
            ASSERT_FALSE(app.isOpen());
            MorvikDemo demo(nullptr, &app);
            ASSERT_EQ(demo.startDemo(), 0);
        }

        void TearDown() override
        {
            // A test may have closed the database itself or failed before the demo opened one, so
            // the closing depends on what is open. Stopping comes before closing because it still
            // writes to the database.
            if (app.isOpen())
            {
                app.stopDatabase();
                app.sluit();
            }
        }

        // A failing query is reported as a test failure, after which the list is returned as far
        // as it was filled; a caller that needs an item must still check that it is there.
        KomponentLijst items(const char* label)
        {
            KomponentLijst lijst;
            EXPECT_EQ(app.geefKomponentenVanLabel(wxString::FromUTF8(label), lijst, wxS(" order by 1 asc")), 0);
            return lijst;
        }

        // Returns the first item with exactly this name, or nullptr. The pointer points into the
        // given list, so callers keep that list in a variable of their own for as long as they use
        // the item.
        const Komponent* vind(const KomponentLijst& lijst, const char* naam)
        {
            for (size_t i = 0; i < lijst.GetCount(); ++i)
                if (s(lijst[i].naam) == naam)
                    return &lijst[i];
            return nullptr;
        }

        // Turns a label into the name of the table that holds the collection, for use in the SQL
        // texts below.
        wxString tabel(const char* label) { return app.geefVerzamelingNaam(wxString::FromUTF8(label), wxEmptyString); }

        // Every stored row of the three collections, as text.
        std::vector<std::string> inhoud()
        {
            std::vector<std::string> rijen;
            // Pictures count by their length, which keeps the rows readable as text. The local
            // vector hides the fixture's method of the same name, hence the MorvikDBTest:: in
            // front of the call.
            for (const char* label : {parts, seeds, books})
                for (const std::string& rij : MorvikDBTest::rijen(
                         wxS("select naam, verpakking, fabrikant, streepjeskode, lokatie, aantal, eenheidprijs, "
                             "maakDatum, length(afbeelding), length(streepjesAfbeelding) from ") +
                         tabel(label) + wxS(" order by naam")))
                    rijen.push_back(rij);
            // Each project has a table of its own, whose name the record gives. These rows are
            // read without an order by, so they come in the order SQLite hands them out.
            for (const Projekt& p : {app.geefProjekt(1, wxS("My first embedded project"), 0),
                                     app.geefProjekt(1, wxS("A green project"), 0)})
                for (const std::string& rij : MorvikDBTest::rijen(wxS("select * from ") + p.naam))
                    rijen.push_back(rij);
            return rijen;
        }

        // Gives the first column of the first row as raw bytes. Without a row the buffer stays
        // empty, so callers check its length before decoding it.
        wxMemoryBuffer blob(const wxString& sql)
        {
            wxMemoryBuffer buffer;
            wxSQLite3ResultSet rij = app.ExecuteQuery(sql);
            if (rij.NextRow())
                rij.GetBlob(0, buffer);
            return buffer;
        }

    };

    // A tool run on our own files; its standard output lines.
    std::vector<std::string> voerUit(const std::vector<std::string>& argv, long& code)
    {
        // The exit code leaves through the parameter and the output lines through the return
        // value, so a caller can tell a failing tool from one that printed nothing.
        const ProgrammaProef::Uitkomst uitkomst = ProgrammaProef::voerUit(argv);
        code = uitkomst.kode;
        return uitkomst.regels();
    }

    TEST_F(DemoTest, HoldsThreeCollectionsOf22ItemsAndTwoProjectsOf7Lines)
    {
        EXPECT_EQ(app.geefVerzamelingLabels(0, wxEmptyString),
                  wxArrayString(3, std::vector<wxString>{parts, seeds, books}.data()));
        // 7 parts, 6 seeds and 9 books make the 22 items of the test's name.
        EXPECT_EQ(items(parts).GetCount(), 7u);
        EXPECT_EQ(items(seeds).GetCount(), 6u);
        EXPECT_EQ(items(books).GetCount(), 9u);
        // The last collection built stays the current one; no project is.
        EXPECT_EQ(app.geefHuidigeVerzamelingNaam(), tabel(books));

        EXPECT_EQ(app.geefAantalProjekten(), 2);
        struct Lijn
        {
            const char* onderdeel;
            int gebruikt;
            const char* kommentaar;
        };
        // Four lines and three lines, together the 7 of the test's name. The seed "Antirrhinum
        // Brazilian Carnival" stands in both projects, with 1 and 12 used, so the count must be
        // looked up per project.
        const std::map<std::string, std::vector<Lijn>> verwacht = {
            {"My first embedded project",
             {{"ERJP03F1003V", 25, "We do need resistors"},
              {"HIH8120-021-001", 2, "For measuring temperature and humidity"},
              {"STM32F207ZET6", 1, "The processor for the project"},
              {"Antirrhinum Brazilian Carnival", 1, "This plant will be used for measuring the humidity of"}}},
            {"A green project",
             {{"Lysimachia atropurpurea SKU : 0760", 23, "We need Lysimachia for the stylish colours."},
              {"Digitalis purpurea SKU : 0490", 35, "This is my favourite bi-annual plant."},
              {"Antirrhinum Brazilian Carnival", 12, "To fill the parts in between the Lysimachina and the Digitalis"}}},
        };
        for (const auto& [label, lijnen] : verwacht)
        {
            ProjektOnderdeelLijst lijst;
            ASSERT_EQ(app.geefAlleProjektOnderdelen(wxString::FromUTF8(label), lijst, wxS("onderdeel"), 5, 1), 0);
            // The part names within a project differ from one another, so an equal size plus
            // finding each expected name below leaves no room for an extra line. The order of the
            // lines is left free.
            ASSERT_EQ(lijst.GetCount(), lijnen.size()) << label;
            for (const Lijn& lijn : lijnen)
            {
                bool gevonden = false;
                for (size_t i = 0; i < lijst.GetCount(); ++i)
                    if (s(lijst[i].onderdeel) == lijn.onderdeel)
                    {
                        gevonden = true;
                        EXPECT_EQ(lijst[i].gebruikt, lijn.gebruikt) << lijn.onderdeel;
                        EXPECT_EQ(s(lijst[i].kommentaar), lijn.kommentaar);
                        EXPECT_EQ(lijst[i].toewijzingDatum.GetDateOnly(), wxDateTime::Today());
                    }
                EXPECT_TRUE(gevonden) << label << ": " << lijn.onderdeel;
            }
        }
        // One line of the seed used by both projects in each.
        EXPECT_EQ(app.geefProjektenMetVerzameling(wxString::FromUTF8(seeds)).GetCount(), 2u);
    }

    // A list long enough to set the thumbnail cache's trigger aside, as an
    // import brings it, leaves the collection open for the next list and
    // for a single item, with a cache row for each, and nothing in the file.
    TEST_F(DemoTest, ALongListLeavesTheCollectionOpenForMoreItems)
    {
        const wxString t = tabel(parts);
        // Builds items that differ in name alone, such as R0000 to R0499, so that two calls with
        // another prefix never clash.
        const auto lijst = [&](const char* voor, int aantal) {
            KomponentLijst uit;
            for (int i = 0; i < aantal; ++i)
                uit.Add(Komponent(t, wxString::Format("%s%04d", voor, i), wxS("0805"), wxS("Yageo"), wxS("Resistor"),
                                  wxEmptyString, wxEmptyString, wxS("Drawer 9"), 5, 0.01f, wxString::FromUTF8(parts),
                                  wxDateTime::Today(), wxDateTime::Today()));
            return uit;
        };
        // The first long list. What it leaves behind is tested by the next two additions, which
        // must not fail on it.
        ASSERT_EQ(app.voegToe(lijst("R", 500), t, 1), 0);
        LogVanger log;
        EXPECT_EQ(app.voegToe(lijst("C", 64), t, 1), 0) << log.alles();
        // The single item goes in through a collection record instead of a table name; the name
        // and view are filled in by hand, as this test does not load the record from the database.
        Verzameling doel;
        doel.naam = t;
        doel.zicht = MorvikSchema::geefZichtNaam(0, 0, t);
        EXPECT_EQ(app.voegToe(lijst("L", 1)[0], doel, 1), 0) << log.alles();
        // The demo's own 7 parts plus the three additions: 7 + 500 + 64 + 1 = 572. The cache must
        // hold the same number for this collection, so an item added while the trigger was set
        // aside would be missed here.
        EXPECT_EQ(getal(wxS("select count(*) from ") + t), 7 + 500 + 64 + 1);
        EXPECT_EQ(getal(wxS("select count(*) from kompAfbeeldingCache where verzameling==(select id from verzamelingen "
                            "where naam==") + app.maakTekstLiteraal(t) + wxS(")")), 7 + 500 + 64 + 1);
        // The main schema lists what is stored in the database itself; temporary triggers are kept
        // in a schema of their own and do not count here.
        EXPECT_EQ(getal(wxS("select count(*) from main.sqlite_master where type=='trigger' and "
                            "(name like 'maakAfbeeldingenCache%' or name like 'deleteAfbeeldingenCache%')")), 0);
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    }

    TEST_F(DemoTest, StoresTheTablesValuesDatesSummariesAndPictures)
    {
        const KomponentLijst onderdelen = items(parts);
        const Komponent* eerste = vind(onderdelen, "MAX3232EETE+");
        ASSERT_NE(eerste, nullptr);
        EXPECT_EQ(eerste->aantal, 1000);
        EXPECT_FLOAT_EQ(eerste->eenheidprijs, 1.0f);
        // The value is the stock times the unit price: 1000 x 1.00 = 1000. For the last book
        // below, 396 over 44 copies means 9 each.
        EXPECT_FLOAT_EQ(eerste->waarde, 1000.0f);
        // This date and the one of 1963 below lie before 1970, so they also show that times before
        // the Unix epoch survive the storing.
        EXPECT_EQ(s(eerste->maakDatum.FormatISOCombined(' ')), "1969-06-20 00:00:00");
        const Komponent* zesde = vind(onderdelen, "HIH8120-021-001");
        ASSERT_NE(zesde, nullptr);
        EXPECT_EQ(zesde->aantal, 700);
        EXPECT_EQ(s(zesde->maakDatum.FormatISOCombined(' ')), "1963-06-08 00:00:00");
        EXPECT_EQ(s(zesde->lokatie), "Sensing SMD box");
        EXPECT_EQ(s(app.geefValutaSymbool(tabel(parts))), "NZ$");

        const KomponentLijst zaden = items(seeds);
        const Komponent* zaad = vind(zaden, "Zinnia Zinderella Peach Blush");
        ASSERT_NE(zaad, nullptr);
        EXPECT_EQ(zaad->aantal, 250);
        EXPECT_EQ(s(zaad->maakDatum.FormatISOCombined(' ')), "1983-08-20 00:00:00");
        EXPECT_EQ(s(zaad->fabrikant), "American Flowers Inc");

        const KomponentLijst boeken = items(books);
        const Komponent* laatste = nullptr;
        // Looked up by bar code instead of by name, which ties the ninth entry of the ISBN table
        // to the row built from it.
        for (size_t i = 0; i < boeken.GetCount(); ++i)
            if (s(boeken[i].streepjeskode) == MorvikDemoIsbn::isbn[8])
                laatste = &boeken[i];
        ASSERT_NE(laatste, nullptr);
        EXPECT_EQ(laatste->aantal, 44);
        EXPECT_FLOAT_EQ(laatste->waarde, 396.0f);
        EXPECT_EQ(s(laatste->maakDatum.FormatISOCombined(' ')), "1999-11-12 00:00:00");
        EXPECT_EQ(s(app.geefValutaSymbool(tabel(books))), "US$");

        for (const char* label : {parts, seeds, books})
            for (const Komponent& k : items(label))
            {
                // The change date is the day of building while the creation dates come from the
                // demo's tables. Those carry no time of day, hence hour 0.
                EXPECT_EQ(k.modDatum, wxDateTime::Today()) << s(k.naam);
                EXPECT_EQ(k.maakDatum.GetHour(), 0);
            }

        VerzamelingLijst verzamelingen;
        app.geefVerzamelingen(verzamelingen, wxEmptyString);
        ASSERT_EQ(verzamelingen.GetCount(), 3u);
        std::map<std::string, std::string> samenvattingen;
        for (Verzameling& v : verzamelingen)
        {
            samenvattingen[s(v.label)] = s(v.beschrijving);
            // Fills the picture into the record itself, which is why the loop takes the
            // collections by a reference it can change.
            ASSERT_EQ(app.queryAfbeelding(v), 0) << s(v.label);
            EXPECT_EQ(v.afbeelding.GetSize(), wxSize(150, 150));
        }
        EXPECT_EQ(samenvattingen[parts], "This is an example of an electronic components collection. It shows how an "
                                         "inventory of electronic parts could look like.");
        EXPECT_EQ(samenvattingen[seeds],
                  "This is an example of a plant seeds collection. All the seeds in store in your green house are "
                  "listed here.");
        EXPECT_EQ(samenvattingen[books], "This is an example of a book collection. Keeping an overview of your books "
                                         "is easy!");

        // Every item has its picture, every book its bar code; a few sizes.
        EXPECT_EQ(MorvikDBTest::getal(wxS("select count(*) from ") + tabel(parts) + wxS(" where length(afbeelding)>0")), 7);
        EXPECT_EQ(MorvikDBTest::getal(wxS("select count(*) from ") + tabel(seeds) + wxS(" where length(afbeelding)>0")), 6);
        EXPECT_EQ(MorvikDBTest::getal(wxS("select count(*) from ") + tabel(books) +
                                      wxS(" where length(afbeelding)>0 and length(streepjesAfbeelding)>0")),
                  9);
        // Item pictures keep a size of their own, 480 by 320 here, unlike the 150 by 150 of
        // collections and projects.
        wxMemoryBuffer bsn = blob(wxS("select afbeelding from ") + tabel(parts) + wxS(" where naam='BSN20'"));
        // The stream reads straight from the buffer without a copy, so the buffer must live until
        // the image has been decoded.
        wxMemoryInputStream bsnStroom(bsn.GetData(), bsn.GetDataLen());
        const wxImage bsnBeeld(bsnStroom, wxBITMAP_TYPE_PNG);
        EXPECT_EQ(bsnBeeld.GetSize(), wxSize(480, 320));

        Projekt eersteProjekt = app.geefProjekt(1, wxS("My first embedded project"), 1);
        EXPECT_EQ(s(eersteProjekt.kommentaar2Label), "Requirerement detail");
        EXPECT_EQ(eersteProjekt.afbeelding.GetSize(), wxSize(150, 150));
    }

    TEST_F(DemoTest, ASecondBuildAfterClosingGivesTheSameRows)
    {
        const std::vector<std::string> eerst = inhoud();
        // Two empty results would compare equal. More than 22 rows means that at least one project
        // line was read besides the items.
        ASSERT_GT(eerst.size(), 22u);
        // The demo refuses an open database, so the first one is stopped and closed before the
        // second build. With it go its contents, and the comparison below is between two separate
        // builds.
        app.stopDatabase();
        app.sluit();
        MorvikDemo demo(nullptr, &app);
        ASSERT_EQ(demo.startDemo(), 0);
        EXPECT_EQ(inhoud(), eerst);
    }

    // The bar codes are read by zbarimg: the linear ones as stored, the
    // square ones after enlarging, since 28 pixels are too few for a reader.
    TEST_F(DemoTest, BookBarCodesDecodeToTheirIsbns)
    {
        // Both tools are looked for at fixed paths. Without either of them the test is reported as
        // skipped instead of failed.
        if (!wxFileName::FileExists(wxS("/usr/bin/zbarimg")) || !wxFileName::FileExists(wxS("/usr/bin/convert")))
            GTEST_SKIP() << "zbar-tools or imagemagick missing";
        const std::string map = MorvikTest::nieuweMap("streepjes");
        // One index runs through both ISBN tables: isbn[r] is the code and vierkant[r] tells
        // whether it is drawn as a square.
        for (int r = 0; r < MorvikDemoIsbn::aantal; ++r)
        {
            const std::string isbn = MorvikDemoIsbn::isbn[r];
            const wxMemoryBuffer png = blob(wxS("select streepjesAfbeelding from ") + tabel(books) +
                                            wxS(" where streepjeskode='") + isbn + wxS("'"));
            // An empty buffer here means that no book carries this code, or that its picture is
            // empty; decoding would then fail with a less clear message.
            ASSERT_GT(png.GetDataLen(), 0u) << isbn;
            const std::string pad = map + "/" + isbn + ".png";
            // The file object is a temporary that closes at the end of this statement, so the
            // picture is complete on disk before an outside tool opens it.
            wxFile(pad, wxFile::write).Write(png.GetData(), png.GetDataLen());

            wxMemoryInputStream stroom(png.GetData(), png.GetDataLen());
            const wxImage beeld(stroom, wxBITMAP_TYPE_PNG);
            std::string gelezen = pad;
            if (MorvikDemoIsbn::vierkant[r])
            {
                EXPECT_EQ(beeld.GetWidth(), beeld.GetHeight());
                // The side in pixels depends on the code, and three sizes occur.
                EXPECT_TRUE(beeld.GetWidth() == 28 || beeld.GetWidth() == 30 || beeld.GetWidth() == 42);
                gelezen = map + "/" + isbn + "-groot.png";
                long code = -1;
                // The point filter repeats pixels without blending, which keeps the edges of the
                // squares sharp. A picture of 28 pixels becomes 28 x 4 = 112, and with 16 white
                // pixels on each side 144; the border gives the reader the quiet zone it needs.
                voerUit({"convert", pad, "-filter", "point", "-resize", "400%", "-bordercolor", "white", "-border",
                         "16", gelezen},
                        code);
                ASSERT_EQ(code, 0);
            }
            else
            {
                // Linear codes share one height, while the width varies with the code and is
                // checked as a range.
                EXPECT_EQ(beeld.GetHeight(), 116);
                EXPECT_GE(beeld.GetWidth(), 270);
                EXPECT_LE(beeld.GetWidth(), 388);
            }
            long code = -1;
            // With --raw the output is the bare code without its type in front, and -q drops the
            // closing summary, so the first line can be compared with the ISBN as it is.
            const std::vector<std::string> uit = voerUit({"zbarimg", "--raw", "-q", gelezen}, code);
            EXPECT_EQ(code, 0) << isbn;
            ASSERT_FALSE(uit.empty()) << isbn;
            EXPECT_EQ(uit[0], isbn);
        }
    }

    // Uses the plain database fixture instead of DemoTest, because here a file must be open before
    // the demo is asked to start.
    TEST_F(MorvikDBTest, DemoRefusesWhileADatabaseIsOpenAndLeavesItAsItWas)
    {
        ASSERT_EQ(app.startDatabase(), 0);
        Verzameling eigen(wxS("Mine"), wxS("Own"), wxS("Electronic parts"), wxS("EUR"), wxImage());
        ASSERT_EQ(app.voegToeVerzameling(eigen, 1), 0);
        // Commits the collection first, so that what is checked after the refusal does not hang on
        // an open transaction.
        app.commitTransaktie();

        LogVanger log;
        MorvikDemo demo(nullptr, &app);
        EXPECT_EQ(demo.startDemo(), 2);
        EXPECT_TRUE(log.bevat(wxS("Error creating a new memory database.\nPlease terminate the application!")))
            << log.alles();
        // The refusal must leave the same file open, with its one collection and no projects:
        // neither closed nor replaced by the demo's database.
        EXPECT_TRUE(app.isOpen());
        EXPECT_EQ(app.geefBestandsNaam().GetFullPath(), pad);
        EXPECT_EQ(app.geefVerzamelingLabels(0, wxEmptyString), wxArrayString(1, &eigen.label));
        EXPECT_EQ(app.geefAantalProjekten(), 0);
    }

    // The start routine's failure ends the build before any collection.
    TEST(DemoStartTest, AFailingStartIsPassedOnAndNothingIsBuilt)
    {
        // Works without a fixture, on the application object itself, so it checks first that no
        // database is open; otherwise the refusal with 2 would come in place of the hook's value.
        MorvikTestApplikatie& app = morvikApp();
        ASSERT_FALSE(app.isOpen());
        MorvikDemo demo(nullptr, &app);
        // The hook decides what the start gives back. The value 3 differs from both success and
        // the refusal's 2, so finding it again shows that it was passed on unchanged.
        demo.startHaak = [] { return 3; };
        EXPECT_EQ(demo.startDemo(), 3);
        EXPECT_FALSE(app.isOpen());
    }
}
}
