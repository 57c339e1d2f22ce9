// The window manager the tests of this program run under: it manages the
// display, draws a frame around a window that asks for one and gives the
// keyboard to a window it maps. A frame's simple border is what takes the
// decorations away on this toolkit; the rows show the reads tell both apart.
#include "guitest.h"
#include "vensterBeheerder.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

struct FrameGeval
{
    const char* naam;
    long stijl;
    bool metRand;
};

class VensterBeheerderRand : public ::testing::TestWithParam<FrameGeval>
{
};

TEST_P(VensterBeheerderRand, RandEnActiesUitDeEigenschappenVanDeBeheerder)
{
    ASSERT_TRUE(VensterBeheerder::draait());
    const FrameGeval& geval = GetParam();
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, geval.naam, wxPoint(60, 80), wxSize(400, 300), geval.stijl);
    frame->Show();
    VensterBeheerder::XVenster x = 0;
    ASSERT_TRUE(MorvikTest::wachtTot([&] {
        x = VensterBeheerder::zoekVenster(getpid(), geval.naam);
        return x && VensterBeheerder::wmToestand(x) == VensterBeheerder::NORMAAL
               && VensterBeheerder::actiefVenster() == x;
    }));
    EXPECT_EQ(x, VensterBeheerder::xVenster(frame));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::frameRanden(x).size() == 4; }));
    const auto randen = VensterBeheerder::frameRanden(x);
    if (geval.metRand)
    {
        EXPECT_GT(randen[2], 0) << "no title bar";
        EXPECT_TRUE(VensterBeheerder::magActie(x, "_NET_WM_ACTION_RESIZE"));
        EXPECT_TRUE(VensterBeheerder::magActie(x, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    }
    else
        EXPECT_EQ(randen[2], 0);
    const auto buiten = VensterBeheerder::buitenPlek(x);
    const auto binnen = VensterBeheerder::binnenPlek(x);
    EXPECT_EQ(buiten.breedte, binnen.breedte + randen[0] + randen[1]);

    frame->Destroy();
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::zoekVenster(getpid(), geval.naam) == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Frames, VensterBeheerderRand,
                         ::testing::Values(FrameGeval{"gewoon", wxDEFAULT_FRAME_STYLE, true},
                                           FrameGeval{"enkel", wxDEFAULT_FRAME_STYLE | wxBORDER_SIMPLE, false}),
                         [](const auto& info) { return std::string(info.param.naam); });

}
