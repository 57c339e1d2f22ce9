// The bar-code manager in the main window: made once with the window,
// shown at its stored place only when it was in use, hidden by its own
// close, and its place stored at exit.

#include "MorvikVensterDB.h"
#include "../morvikTestApplikatie.h"
#include "maakstreepjeskode.h"
#include "zembrelWxConfig.h"

#include "guitest.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/menu.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    const wxString AAN_SLEUTEL = wxS("/Voorkeuren/gebruikMaakStreepjeskode");
    const wxString X_SLEUTEL = wxS("/Operationeel/MaakStreepjeskode/afbeeldingVertoningXkoord");
    const wxString Y_SLEUTEL = wxS("/Operationeel/MaakStreepjeskode/afbeeldingVertoningYkoord");

    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::gebruikMaakStreepjeskode;
    };

    class StreepjesKodeVensterTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_FALSE(morvikApp().isOpen());
            config = morvikApp().geefConfig();
        }

        void TearDown() override
        {
            sluit();
            for (const wxString& sleutel : {AAN_SLEUTEL, X_SLEUTEL, Y_SLEUTEL})
                config->DeleteEntry(sleutel);
            config->DeleteEntry(wxS("/Operationeel/Streepjeskode/koderingType"));
            config->Flush();
        }

        void bewaar(bool aan, int x, int y)
        {
            config->Write(AAN_SLEUTEL, aan);
            config->Write(X_SLEUTEL, static_cast<long>(x));
            config->Write(Y_SLEUTEL, static_cast<long>(y));
            config->Flush();
        }

        void bouw()
        {
            venster = new ProefVenster(nullptr);
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(150);
        }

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
            long waarde = -12345;
            config->Read(sleutel, &waarde);
            return waarde;
        }

        ZembrelWxConfig* config = nullptr;
        ProefVenster* venster = nullptr;
    };
}

TEST_F(StreepjesKodeVensterTest, AanGetoondOpDeBewaardePlek)
{
    bewaar(true, 140, 95);
    bouw();
    MaakStreepjesKode* beheer = venster->geefStreepjesKodeBeheer();
    ASSERT_NE(beheer, nullptr);
    EXPECT_EQ(beheer->GetParent(), venster);
    EXPECT_EQ(beheer->GetId(), MaakStreepjesKode::ID_MAAKSTREEPJESKODE);
    EXPECT_EQ(std::string(beheer->GetTitle().utf8_str()), "Manage bar codes");
    EXPECT_TRUE(beheer->IsShown());
    EXPECT_EQ(beheer->GetPosition(), wxPoint(140, 95));
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10205));

    // Moved where the user leaves it: that place is kept when it closes.
    beheer->Move(210, 160);
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return beheer->GetPosition() == wxPoint(210, 160); }));

    // Its own close hides it and switches it off in the window.
    beheer->Close();
    MorvikTest::verwerkEvents(50);
    EXPECT_FALSE(beheer->IsShown());
    EXPECT_FALSE(venster->gebruikMaakStreepjeskode.isAan());
    EXPECT_FALSE(venster->GetMenuBar()->IsChecked(10205));
    // Still the one manager, kept for the next showing.
    EXPECT_EQ(venster->geefStreepjesKodeBeheer(), beheer);

    sluit();
    EXPECT_EQ(lees(X_SLEUTEL), 210);
    EXPECT_EQ(lees(Y_SLEUTEL), 160);
    bool aan = true;
    EXPECT_TRUE(config->Read(AAN_SLEUTEL, &aan));
    EXPECT_FALSE(aan);
}

TEST_F(StreepjesKodeVensterTest, UitVerborgen)
{
    bewaar(false, 140, 95);
    bouw();
    MaakStreepjesKode* beheer = venster->geefStreepjesKodeBeheer();
    ASSERT_NE(beheer, nullptr);
    EXPECT_FALSE(beheer->IsShown());
    EXPECT_EQ(beheer->GetPosition(), wxPoint(140, 95));
    // Only one manager exists, whatever happens.
    int aantal = 0;
    for (wxWindow* tlw : wxTopLevelWindows)
        aantal += dynamic_cast<MaakStreepjesKode*>(tlw) != nullptr;
    EXPECT_EQ(aantal, 1);
}

// A place kept from a screen that is gone, or larger than this one: the
// manager opens whole on this screen, and the place kept is stored again
// as it was while the manager is not moved.
TEST_F(StreepjesKodeVensterTest, PlekOpGeenSchermBlijftBewaard)
{
    const wxPoint plekken[] = {{90000, -90000}, {-5000, 300}, {3000, 2000}};
    for (const wxPoint& plek : plekken)
    {
        SCOPED_TRACE(std::to_string(plek.x) + "," + std::to_string(plek.y));
        bewaar(true, plek.x, plek.y);
        bouw();
        MaakStreepjesKode* beheer = venster->geefStreepjesKodeBeheer();
        EXPECT_TRUE(beheer->IsShown());
        EXPECT_TRUE(wxDisplay(0u).GetClientArea().Contains(beheer->GetRect()))
            << beheer->GetPosition().x << "," << beheer->GetPosition().y;
        sluit();
        EXPECT_EQ(lees(X_SLEUTEL), plek.x);
        EXPECT_EQ(lees(Y_SLEUTEL), plek.y);
    }
}

TEST_F(StreepjesKodeVensterTest, InTerminalModusNooitGetoond)
{
    bewaar(true, 140, 95);
    morvikApp().terminalModus = true;
    venster = new ProefVenster(nullptr);
    verversZonderTijd(venster);
    MorvikTest::verwerkEvents(50);
    morvikApp().terminalModus = false;
    EXPECT_FALSE(venster->geefStreepjesKodeBeheer()->IsShown());
}
}
