// The tracker of open dialogs with a window GTK shows beside the main
// window (the about box, which runs no loop of its own) while a message box
// is open: the message box is the one ended, at once, and the about box
// stays where it is.
#include "desktopGtkFunktie.h"
#include "desktopOpenDialogen.h"

#include "guitest.h"

#include <gtest/gtest.h>
#include <wx/aboutdlg.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

namespace MORVIK_PROEF_BESTAND
{
namespace
{
    // GTK's dialogs on show, modal or not.
    std::vector<void*> gtkDialogen(bool modaal)
    {
        using DesktopGtk::gtk;
        std::vector<void*> uit;
        for (void* venster : DesktopGtk::topVensters())
            if (gtk().isA(venster, gtk().dialoogType()) && gtk().isZichtbaar(venster) &&
                (gtk().isModaal(venster) != 0) == modaal)
                uit.push_back(venster);
        return uit;
    }
}

TEST(DesktopOpenDialogen, EenMeldingNaastHetOverVensterEindigtMeteen)
{
    ASSERT_TRUE(DesktopGtk::gtk().isVolledig());
    DesktopOpenDialogen dialogen;
    wxFrame* venster = new wxFrame(nullptr, wxID_ANY, wxS("Dialogs"), wxPoint(0, 0), wxSize(400, 300));
    venster->Show();
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->IsShownOnScreen(); }));

    wxAboutDialogInfo info;
    info.SetName(wxS("Proef"));
    info.SetVersion(wxS("1.0"));
    wxAboutBox(info, venster);
    ASSERT_TRUE(MorvikTest::wachtTot([] { return gtkDialogen(false).size() == 1; }));
    void* over = gtkDialogen(false).front();

    // Two message boxes one after the other (the second is often made
    // where the first one was freed). Once each is on show the tracker is
    // asked once to end the innermost dialog. Should a message box still be
    // there long after, it is answered here, so that a failing run ends too.
    for (int keer = 0; keer < 2; ++keer)
    {
        int gevraagd = 0;
        bool eersteAntwoord = false;
        wxStopWatch klok;
        wxTimer kijker;
        kijker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            const std::vector<void*> modaal = gtkDialogen(true);
            if (modaal.empty())
                return;
            if (gevraagd++ == 0)
            {
                eersteAntwoord = dialogen.beeindigBinnenste();
                klok.Start();
            }
            else if (klok.Time() > MorvikTest::WACHTTIJD)
            {
                for (void* melding : modaal)
                    DesktopGtk::gtk().antwoord(melding, -6);
            }
        });
        kijker.Start(20);
        int antwoord = wxID_NONE;
        {
            wxMessageDialog melding(venster, wxS("A message"), wxS("Message"), wxOK);
            antwoord = melding.ShowModal();
        }
        kijker.Stop();

        EXPECT_TRUE(eersteAntwoord) << keer;
        EXPECT_EQ(antwoord, wxID_CANCEL) << keer;
        EXPECT_LT(klok.Time(), MorvikTest::WACHTTIJD) << keer << ": the message box was not the dialog ended";
    }
    const std::vector<void*> naast = gtkDialogen(false);
    EXPECT_TRUE(std::find(naast.begin(), naast.end(), over) != naast.end()) << "the about box was closed";
    // Nothing is left that runs a loop.
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return !dialogen.beeindigBinnenste(); }));

    DesktopGtk::gtk().verberg(over);
    venster->Destroy();
    MorvikTest::verwerkEvents(20);
}
}
