// Proves the GUI test harness: a frame is created, shown, drawn and
// destroyed under the X server that test.sh starts.
#include "guitest.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/stattext.h>

namespace MORVIK_PROEF_BESTAND
{

TEST(GuiHarnas, FrameWordtGetoondEnVernietigd)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Morvik", wxDefaultPosition, wxSize(400, 300));
    new wxStaticText(frame, wxID_ANY, "Morvik test harness");
    ASSERT_TRUE(frame->Show());
    // Showing only asks for the window; the events must run before its size and picture can be
    // checked.
    MorvikTest::verwerkEvents(200);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_GT(frame->GetClientSize().x, 0);

    wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("rook")) + "/frame.png";
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(frame, pad));
    EXPECT_TRUE(wxFileName::FileExists(pad));

    EXPECT_TRUE(frame->Destroy());
    // Destroy on a frame only marks it for deletion, which happens once events run. Without this
    // round the frame would still be in wxTopLevelWindows.
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
}

TEST(GuiHarnas, HomeWijstNaarTijdelijkeMap)
{
    const char* home = getenv("HOME");
    // This must be an ASSERT: building a std::string from a null pointer on the next line would be
    // undefined.
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(std::string(home), MorvikTest::testHome());
    EXPECT_NE(std::string(getenv("XDG_CONFIG_HOME")).find(MorvikTest::testHome()), std::string::npos);
}
}
