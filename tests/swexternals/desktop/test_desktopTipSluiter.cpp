// The tip closer with a dialog that never shows: a hook registered before
// it (the refuser of a run without a display) answers the dialog, so the
// closer sees it come and never go. The window's tips must show as before,
// and nothing of the answered dialog may be read once it is freed (the
// sanitizer build watches that).
#include "desktopTipSluiter.h"

#include "guitest.h"
#include "indelingsControle.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

namespace MORVIK_PROEF_BESTAND
{
namespace
{
    class Weigeraar : public wxModalDialogHook
    {
    protected:
        int Enter(wxDialog*) override { return wxID_CANCEL; }
        void Exit(wxDialog*) override {}
    };
}

TEST(DesktopTipSluiter, EenBeantwoordeDialoogHoudtDeTipsNietDicht)
{
    // The refuser first: a hook registered later is asked first, so the
    // closer sees the dialog before the refuser answers it.
    Weigeraar weigeraar;
    weigeraar.Register();
    DesktopTipSluiter sluiter;

    wxFrame* venster = new wxFrame(nullptr, wxID_ANY, wxS("Tips"), wxPoint(0, 0), wxSize(320, 200));
    auto* knop = new wxButton(venster, wxID_ANY, wxS("Button"), wxPoint(20, 20), wxSize(140, 40));
    knop->SetToolTip(wxS("The window's own tip"));
    venster->Show();
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return knop->IsShownOnScreen() && knop->GetScreenRect().width > 0; }, 20000));

    auto* dialoog = new wxDialog(venster, wxID_ANY, wxS("Answered"), wxDefaultPosition, wxSize(200, 100));
    EXPECT_EQ(dialoog->ShowModal(), wxID_CANCEL);
    delete dialoog;

    // The pointer comes to rest on the button; its tip must show and stay
    // (a closer that thinks the dialog still open hides it as it maps).
    wxUIActionSimulator muis;
    const wxRect r = knop->GetScreenRect();
    muis.MouseMove(r.x + 10, r.y + 12);
    MorvikTest::verwerkEvents(50);
    muis.MouseMove(r.x + 14, r.y + 14);
    // A closer that hides it does so in the first round of events after
    // it maps: a tip on show for a second on end was left alone.
    wxStopWatch getoond;
    bool wasGetoond = false;
    const bool blijft = MorvikTest::wachtTot(
        [&] {
            const bool nu = MorvikTest::getoondeTip() != nullptr;
            if (nu && !wasGetoond)
                getoond.Start();
            wasGetoond = nu;
            return nu && getoond.Time() >= 1000;
        },
        30000);
    EXPECT_TRUE(blijft) << "the window's tip was closed as if the answered dialog were open";

    weigeraar.Unregister();
    venster->Destroy();
    MorvikTest::verwerkEvents(50);
}
}
