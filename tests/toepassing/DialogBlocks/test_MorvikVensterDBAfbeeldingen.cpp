// The image viewer in the main window: made hidden with the window at its
// stored place and size, shown by a database start while it is switched on
// (never without a window), hidden by its own close, its place stored at
// exit; and the window's picture store and remove for the viewer.

#include "MorvikVensterDB.h"
#include "../morvikTestApplikatie.h"
#include "toonkomponentafbeelding.h"
#include "zembrelWxConfig.h"

#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/grid.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    const wxString AAN_SLEUTEL = wxS("/Voorkeuren/gebruikAfbeeldingVertoning");
    // Ends in a slash so that a key name can be appended directly. TearDown removes the whole
    // group by the same path without that slash.
    const wxString GROEP = wxS("/Operationeel/Afbeeldingvertoning/");

    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::gebruikAfbeeldingVertoning;
    };

    // Prepares a file with two items and leaves it open but not started. Each test stores its
    // viewer settings with bewaar first and then calls bouw, because the window applies them while
    // it is being built.
    class VertoningVensterTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            config = app.geefConfig();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            parts = Verzameling(wxS("Parts"), wxS("Drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(parts, 1), 0);
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            for (const char* naam : {"NE555", "LM317"})
                ASSERT_EQ(app.voegToe(Komponent(parts.naam, wxString::FromUTF8(naam), wxS("DIP8"), wxS("Maker"),
                                                wxS("part"), wxS("https://example.org"), wxEmptyString, wxS("D1"), 4,
                                                0.5f, wxEmptyString, dag, dag),
                                      parts, 1),
                          0);
            app.commitTransaktie();
            // Makes Parts the current collection before the database is stopped and the file
            // reopened.
            ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        }

        void TearDown() override
        {
            // The window goes first because its destruction writes the viewer's place back to the
            // configuration. Deleting the keys earlier would let them return and reach a later
            // test.
            sluit();
            app.terminalModus = false;
            config->DeleteEntry(AAN_SLEUTEL);
            config->DeleteGroup(wxS("/Operationeel/Afbeeldingvertoning"));
            config->Flush();
            MorvikDBTest::TearDown();
        }

        // Stores the switch together with a fixed place, 30,40, and a size of 520 by 560. The
        // tests recognise that size on the viewer.
        void bewaar(bool aan)
        {
            config->Write(AAN_SLEUTEL, aan);
            config->Write(GROEP + wxS("afbeeldingVertoningXkoord"), 30L);
            config->Write(GROEP + wxS("afbeeldingVertoningYkoord"), 40L);
            config->Write(GROEP + wxS("afbeeldingVertoningXGrootte"), 520L);
            config->Write(GROEP + wxS("afbeeldingVertoningYGrootte"), 560L);
            config->Flush();
        }

        void bouw()
        {
            venster = new ProefVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                       wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
        }

        // Tests call this to check what was stored at exit, and TearDown calls it again. Clearing
        // the member makes the second call do nothing.
        void sluit()
        {
            if (!venster)
                return;
            venster->Destroy();
            MorvikTest::verwerkEvents(50);
            venster = nullptr;
        }

        long lees(const wxString& sleutel)
        {
            // Read leaves the variable alone when the key is missing. The unlikely start value
            // then comes back and fails the comparison, where a zero might pass unnoticed.
            long waarde = -12345;
            config->Read(sleutel, &waarde);
            return waarde;
        }

        ZembrelWxConfig* config = nullptr;
        ProefVenster* venster = nullptr;
        Verzameling parts;
    };
}

TEST_F(VertoningVensterTest, VerborgenGemaaktGetoondBijStart)
{
    bewaar(true);
    bouw();
    ToonKomponentAfbeelding* vertoning = venster->geefAfbeeldingVertoning();
    ASSERT_NE(vertoning, nullptr);
    EXPECT_FALSE(vertoning->IsShown()) << "hidden until a database starts";
    EXPECT_EQ(vertoning->GetSize(), wxSize(520, 560));
    EXPECT_EQ(vertoning->GetId(), 542);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    EXPECT_TRUE(vertoning->IsShown());

    // Its own close hides it and switches it off.
    GEEN_DIALOOG(vertoning->Close());
    EXPECT_FALSE(vertoning->IsShown());
    EXPECT_FALSE(venster->gebruikAfbeeldingVertoning.isAan());

    vertoning->SetSize(wxSize(610, 590));
    // The size is read back because the system may not grant exactly 610 by 590. The stored values
    // must equal the real size, and the last expectation makes sure that it differs from the 520
    // by 560 it began with.
    const wxSize nu = vertoning->GetSize();
    sluit();
    EXPECT_EQ(lees(GROEP + wxS("afbeeldingVertoningXGrootte")), nu.x);
    EXPECT_EQ(lees(GROEP + wxS("afbeeldingVertoningYGrootte")), nu.y);
    EXPECT_NE(nu, wxSize(520, 560));
}

TEST_F(VertoningVensterTest, UitOfZonderVensterBlijftHetVerborgen)
{
    bewaar(false);
    bouw();
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    EXPECT_FALSE(venster->geefAfbeeldingVertoning()->IsShown());
    sluit();

    bewaar(true);
    // Here the viewer is switched on but the program runs in terminal mode, which must win. The
    // flag is set before the window is built, and TearDown resets it.
    app.terminalModus = true;
    bouw();
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    EXPECT_FALSE(venster->geefAfbeeldingVertoning()->IsShown());
}

TEST_F(VertoningVensterTest, OpslaanEnVerwijderenVoorDeVertoning)
{
    bewaar(false);
    bouw();
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    KomponentLijst items;
    // Sorted by name, items[0] is LM317 and items[1] is NE555.
    ASSERT_EQ(app.geefKomponentenVanLabel(wxS("Parts"), items, wxS(" order by naam")), 0);
    wxImage beeld(30, 20);
    beeld.SetRGB(wxRect(0, 0, 30, 20), 10, 200, 10);
    // An image made in memory has no file type of its own, so it is set to PNG before the image is
    // handed over for storage.
    beeld.SetType(wxBITMAP_TYPE_PNG);
    ASSERT_EQ(venster->veranderOnderdeelAfbeelding(beeld, items[0]), 0);
    ASSERT_EQ(venster->veranderOnderdeelAfbeelding(beeld, items[1]), 0);
    // Counts in the collection's table itself, so the pictures must have reached the database and
    // not just the window.
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam + wxS(" where afbeelding is not null")), 2);

    EXPECT_EQ(venster->geefHerschalingGrootte(), wxSize(0, 0)) << "rescaling is off";

    wxGrid* grid = venster->geefGrid();
    ASSERT_EQ(grid->GetNumberRows(), 2);
    // The removal works on the grid's selection, so a row has to be selected first. With one of
    // the two rows selected, the count must drop from 2 to 1 and the other picture must stay.
    grid->SelectRow(0);
    venster->verwijderAfbeeldingInHuidigeSelektie();
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam + wxS(" where afbeelding is not null")), 1);
}
}
