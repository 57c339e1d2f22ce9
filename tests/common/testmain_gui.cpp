// Test main for programs that need the GUI toolkit. It runs on the display
// it finds, or on a private Xvfb of its own when MORVIK_TEST_EIGEN_SCHERM is
// set (CTest sets it for every GUI program and part): programs run side by
// side each get their own display, so focus and clipboard tests cannot
// meet. The application object is created as in the program, but its event
// loop is never entered: tests drive windows themselves.
#include "desktopPriveScherm.h"
#include "guitest.h"
#include "testomgeving.h"
#include "vensterBeheerder.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/gdicmn.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/textentry.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <cstdio>
#include <cstdlib>
#include <string>

MorvikTestAppFabriek morvikTestAppFabriek = nullptr;

namespace
{
    class MorvikTestApp : public wxApp
    {
    public:
        bool OnInit() override
        {
            wxInitAllImageHandlers();
            return true;
        }
    };

    wxAppConsole* maakApp()
    {
        if (morvikTestAppFabriek)
            return morvikTestAppFabriek();
        return new MorvikTestApp;
    }
}

namespace MorvikTest
{
    void verwerkEvents(int milliseconden)
    {
        wxStopWatch klok;
        do
        {
            wxEventLoopBase* lus = wxEventLoopBase::GetActive();
            if (lus)
            {
                while (lus->Pending())
                    lus->Dispatch();
            }
            if (wxTheApp)
            {
                wxTheApp->ProcessPendingEvents();
                // Idle time is when wx deletes destroyed windows.
                wxTheApp->ProcessIdle();
            }
            wxMilliSleep(5);
        } while (klok.Time() < milliseconden);
    }

    bool wachtTot(const std::function<bool()>& voorwaarde, int milliseconden)
    {
        wxStopWatch klok;
        while (!voorwaarde())
        {
            if (klok.Time() >= milliseconden)
                return false;
            verwerkEvents(5);
        }
        return true;
    }

    bool typIn(wxWindow* veld, const wxString& tekst)
    {
        if (!veld || !veld->IsShownOnScreen())
            return false;
        wxUIActionSimulator sim;
        const wxRect plek = veld->GetScreenRect();
        sim.MouseMove(wxPoint(plek.x + plek.width / 2, plek.y + plek.height / 2));
        verwerkEvents(30);
        sim.MouseClick();
        // A combo box's text part takes the focus, a child of the control.
        if (!wachtTot([veld] {
                const wxWindow* focus = wxWindow::FindFocus();
                return focus && (focus == veld || focus->GetParent() == veld);
            }))
            return false;
        if (!sim.Text(tekst.utf8_str()))
            return false;
        auto* invoer = dynamic_cast<wxTextEntry*>(veld);
        // The keys arrive through the X server: wait for all of them.
        return !invoer || wachtTot([invoer, tekst] { return invoer->GetValue().EndsWith(tekst); });
    }

    wxImage schermBeeld(wxWindow* venster)
    {
        const wxSize grootte = venster ? venster->GetClientSize() : wxGetDisplaySize();
        if (grootte.x <= 0 || grootte.y <= 0)
            return wxImage();
        wxBitmap bitmap(grootte.x, grootte.y);
        wxMemoryDC geheugen(bitmap);
        if (venster)
        {
            wxClientDC dc(venster);
            geheugen.Blit(0, 0, grootte.x, grootte.y, &dc, 0, 0);
        }
        else
        {
            wxScreenDC dc;
            geheugen.Blit(0, 0, grootte.x, grootte.y, &dc, 0, 0);
        }
        geheugen.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    bool bewaarSchermafdruk(wxWindow* venster, const wxString& pad)
    {
        if (!venster)
            return false;
        const wxImage beeld = schermBeeld(venster);
        return beeld.IsOk() && beeld.SaveFile(pad, wxBITMAP_TYPE_PNG);
    }
}

int main(int argc, char** argv)
{
    static DesktopPriveScherm eigenScherm;
    if (const char* eigen = getenv("MORVIK_TEST_EIGEN_SCHERM"); eigen && *eigen)
    {
        std::string fout;
        if (eigenScherm.start(fout) != DesktopPriveScherm::GESTART)
        {
            fprintf(stderr, "no private display for the tests: %s\n", fout.c_str());
            return 1;
        }
        eigenScherm.gebruik();
    }
    MorvikTest::maakTestOmgeving();
    ::testing::InitGoogleTest(&argc, argv);
    MorvikTest::verzamelFouten();
    // The window-manager tests run under a real one; every other program
    // runs without, as it always did.
    if (const char* beheerder = getenv("MORVIK_TEST_VENSTERBEHEERDER"); beheerder && *beheerder)
    {
        std::string fout;
        if (!VensterBeheerder::start(fout))
        {
            fprintf(stderr, "no window manager for the tests: %s\n", fout.c_str());
            MorvikTest::ruimTestOmgevingOp();
            eigenScherm.stop();
            return 1;
        }
    }

    wxApp::SetInitializerFunction(maakApp);
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "the GUI toolkit could not be initialised (no display?)\n");
        MorvikTest::ruimTestOmgevingOp();
        return 1;
    }
    MorvikTest::installeerAssertHandler();
    // Log records go to standard error: a message box would wait for a
    // click that never comes.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    int resultaat = 1;
    if (wxTheApp && wxTheApp->CallOnInit())
    {
        // An active event loop lets modal dialogs and pending events run.
        wxEventLoopBase* lus = new wxGUIEventLoop;
        wxEventLoopBase::SetActive(lus);
        resultaat = RUN_ALL_TESTS();
        MorvikTest::herhaalFouten();
        wxEventLoopBase::SetActive(nullptr);
        delete lus;
        wxTheApp->OnExit();
    }
    else
        fprintf(stderr, "the test application did not start\n");
    wxEntryCleanup();
    VensterBeheerder::stop();
    MorvikTest::ruimTestOmgevingOp();
    eigenScherm.stop();
    return resultaat;
}
