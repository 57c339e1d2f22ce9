/*
 * Supplies the application object the GUI tests run under and checks the desktop application
 * through it: window placement, language change, printing, splash screen, about box and what is
 * stored on destruction. DesktopTestApp takes over the calls that would start a program, end the
 * application or open the about box, and notes them in fields that the fixture clears before a
 * test. The test main gets this application through a factory set during static initialisation, so
 * the tests here share one wxTheApp and one configuration store. What a test stores or switches
 * therefore stays for the tests after it unless it is put back.
 */
#include "desktopTestApp.h"
#include "desktopFunkties.h"

#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/html/htmprint.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/splash.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/utils.h>
#include <wx/weakref.h>

// ---- The test application, made by the test main through its hook.

DesktopTestApp::DesktopTestApp(const wxString& naam, const wxString& extensie) : DesktopApp(naam, extensie) {}

// Without these handlers wxImage knows just the BMP format. wxApp::OnInit, which parses the
// command line, is not called from here.
bool DesktopTestApp::OnInit()
{
    wxInitAllImageHandlers();
    return true;
}

// A schermGrootte of 0 x 0, which is what wxSize() gives, means that nothing is replaced and the
// real answer is used; a screen of 0 x 0 can thus not be imitated.
wxSize DesktopTestApp::geefBeeldschermGrootte()
{
    return schermGrootte == wxSize() ? DesktopApp::geefBeeldschermGrootte() : schermGrootte;
}

// Notes the path instead of running it, since on a restart that path is the test program itself.
// Answering true lets the caller go on as after a start that worked.
bool DesktopTestApp::startProgramma(const wxString& programma)
{
    gestart.push_back(programma);
    return true;
}

// Counts the request; really ending the application would take the remaining tests with it.
void DesktopTestApp::beeindigApplikatie()
{
    ++beeindigd;
}

// Keeps a copy, so a test can still look at the contents after toonOver has returned, and no box
// waits for a user.
void DesktopTestApp::toonOverDialoog(const wxAboutDialogInfo& info)
{
    overDialogen.push_back(info);
}

// Needs wxTheApp to be the DesktopTestApp from the factory below, as the cast result is used at
// once. A test that makes a second application object must therefore put the first one back.
DesktopTestApp& desktopTestApp()
{
    return *dynamic_cast<DesktopTestApp*>(wxTheApp);
}

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // The comma expression sets the factory and then yields true, so giving this constant its
    // value is what registers the application, ahead of the test main asking for it. The first
    // test asserts the flag.
    const bool fabriekGezet = (morvikTestAppFabriek = []() -> wxApp* { return new DesktopTestApp; }, true);

    // Opens the file anew, so the answer is what was really written out and not what the running
    // store still holds in memory. The default "<geen>" tells a missing key from an empty value.
    wxString opSchijf(const wxString& sleutel)
    {
        wxFileConfig schijf(wxEmptyString, wxEmptyString, ZembrelWxConfig::geefLokaalBestandPad("Morvik"), wxEmptyString,
                            wxCONFIG_USE_LOCAL_FILE);
        return schijf.Read(sleutel, wxS("<geen>"));
    }

    // A main window that goes with the test.
    struct TestVenster
    {
        wxFrame* frame;
        explicit TestVenster(const wxPoint& positie = wxPoint(50, 60), const wxSize& grootte = wxSize(300, 200))
            : frame(new wxFrame(nullptr, wxID_ANY, "Morvik test", positie, grootte))
        {
        }
        // The code under test may have closed the frame already. The weak reference turns null
        // when the frame is deleted, so it is not destroyed a second time.
        ~TestVenster()
        {
            if (wxFrame* nogDaar = bewaakt.get())
                nogDaar->Destroy();
            // Destroy() on a top-level window only schedules the deletion; running events here
            // lets it happen before the next window is made.
            MorvikTest::verwerkEvents(20);
        }
        // Must stay below frame: members are initialised in the order of declaration and this one
        // reads it.
        wxWeakRef<wxFrame> bewaakt{frame};
    };

    // The application object outlives the tests, so its records are emptied first; otherwise a
    // count such as gestart.size() would include an earlier test's restart. The screen size is
    // reset afterwards too, for tests outside this fixture.
    class DesktopAppTest : public ::testing::Test
    {
    protected:
        DesktopTestApp& app = desktopTestApp();
        void SetUp() override
        {
            app.schermGrootte = wxSize();
            app.gestart.clear();
            app.beeindigd = 0;
            app.overDialogen.clear();
        }
        void TearDown() override { app.schermGrootte = wxSize(); }
    };
}

// The constructor ran long before this body, so what is checked is what it left behind. That asks
// for a store made today and for tooltips that no test has switched yet.
TEST_F(DesktopAppTest, ConstructieZetNamenEnLeestInstellingen)
{
    ASSERT_TRUE(fabriekGezet);
    EXPECT_EQ(app.GetAppName(), "Morvik");
    EXPECT_EQ(app.GetAppDisplayName(), "Morvik");
    EXPECT_EQ(app.GetVendorName(), "Zembrel Embedded Systemen");
    EXPECT_EQ(app.GetVendorDisplayName(), "Zembrel Embedded Systemen");
    EXPECT_TRUE(app.heeftBeeldscherm());
    // First start in a fresh home: statistics written, tooltips on.
    const wxString vandaag = wxDateTime::Today().Format("%Y-%m-%d");
    EXPECT_EQ(app.geefConfig()->Read("/Statistiek/KonfigAangemaakt", wxString()), vandaag);
    EXPECT_EQ(app.geefConfig()->Read("/Statistiek/StartDatum", wxString()), vandaag);
    EXPECT_EQ(app.geefToolTipsAan(), 1);
    EXPECT_EQ(app.geefHoofdVenster(), nullptr);
    // The program's own start checks pass on the test display, and its own
    // mark is not another instance.
    LogVanger log;
    EXPECT_EQ(app.onInitRoutines(wxSize(800, 600), true), 0) << log.alles();
}

TEST_F(DesktopAppTest, ToolTipSchakelaar)
{
    // The steps build on each other, with 2 as the toggle: 0 then 2 gives 1, another 2 gives 0.
    // After 3 a toggle gives 0 and the next one 1, so the row ends with tooltips on, as the shared
    // application had them.
    const struct
    {
        int gevraagd;
        int verwacht;
    } stappen[] = {{0, 0}, {2, 1}, {2, 0}, {1, 1}, {3, 3}, {2, 0}, {2, 1}}; // undetermined toggles to off
    for (const auto& s : stappen)
    {
        app.zetToolTips(s.gevraagd);
        EXPECT_EQ(app.geefToolTipsAan(), s.verwacht) << "after " << s.gevraagd;
    }
}

// The stored place and size, fitted onto the screen by the place keeper;
// what is stored stays as it was while the window keeps what this screen
// gave it.
TEST_F(DesktopAppTest, VensterGeometrie)
{
    // opgeslagen goes into the store, huidig is where the window stands before zetHoofdVenster,
    // and verwacht is where it must stand after it.
    struct Geval
    {
        const char* wat;
        wxRect opgeslagen; // width 0: nothing stored
        wxRect huidig;
        wxRect verwacht;
    };
    // The client area leaves out panels and task bars, and windows are fitted to it. The places
    // off the screen are reckoned from the full geometry, so that they do not land under a panel
    // that still belongs to the display.
    const wxRect ruimte = wxDisplay(0u).GetClientArea();
    const wxRect geheel = wxDisplay(0u).GetGeometry();
    // With a client area of 1280 x 1024 at 0,0 the maximised row stores -8,-8 with 1296 x 1040 and
    // expects 0,0 with 1280 x 1024; a window on no screen goes to 320,256 and keeps its 600 x 400.
    // The too wide row takes its expectation from binnenRuimte, so it checks that the window
    // follows that function, not the function's own numbers.
    const Geval gevallen[] = {
        {"stored values on the display", {10, 20, 600, 400}, {50, 60, 300, 200}, {10, 20, 600, 400}},
        {"exactly the display", ruimte, {50, 60, 300, 200}, ruimte},
        {"maximised (-8): fitted to the screen", {-8, -8, ruimte.width + 16, ruimte.height + 16}, {50, 60, 300, 200},
         ruimte},
        // Chosen on a larger display: fitted to this screen, not dropped.
        {"too wide: fitted to the screen", {10, 20, ruimte.width + 1, 400}, {50, 60, 300, 200},
         DesktopFunkties::binnenRuimte({10, 20, ruimte.width + 1, 400}, ruimte)},
        {"nothing stored: current kept", {0, 0, 0, 0}, {70, 80, 320, 240}, {70, 80, 320, 240}},
        // Kept from a screen that is gone, or larger than this one.
        {"on no screen: a quarter in, its own size", {geheel.GetRight() + 1, geheel.GetBottom() + 1, 600, 400},
         {50, 60, 300, 200}, {ruimte.x + ruimte.width / 4, ruimte.y + ruimte.height / 4, 600, 400}},
        {"left of and above every screen", {-2000, -1500, 600, 400}, {50, 60, 300, 200},
         {ruimte.x + ruimte.width / 4, ruimte.y + ruimte.height / 4, 600, 400}},
    };
    for (const Geval& g : gevallen)
    {
        ZembrelWxConfig* config = app.geefConfig();
        // The row without stored values writes none, so those of the row before would otherwise be
        // read as its own.
        config->DeleteGroup("/Gebruikersinstellingen/Venster");
        if (g.opgeslagen.width)
        {
            config->Write("/Gebruikersinstellingen/Venster/KoordinaatX", g.opgeslagen.x);
            config->Write("/Gebruikersinstellingen/Venster/KoordinaatY", g.opgeslagen.y);
            config->Write("/Gebruikersinstellingen/Venster/GrootteX", g.opgeslagen.width);
            config->Write("/Gebruikersinstellingen/Venster/GrootteY", g.opgeslagen.height);
        }
        TestVenster venster(g.huidig.GetPosition(), g.huidig.GetSize());
        venster.frame->SetSize(g.huidig);
        app.zetHoofdVenster(venster.frame, false);
        EXPECT_EQ(app.geefHoofdVenster(), venster.frame);
        EXPECT_EQ(app.GetTopWindow(), venster.frame);
        EXPECT_EQ(venster.frame->GetRect(), g.verwacht) << g.wat;
        // Stored again unmoved: what was stored, not what this screen gave.
        app.slaVensterGeometrieOp();
        // A key that was not written shows up as -1 here, which none of the rows expects.
        const wxRect bewaard(static_cast<int>(config->Read("/Gebruikersinstellingen/Venster/KoordinaatX", -1L)),
                             static_cast<int>(config->Read("/Gebruikersinstellingen/Venster/KoordinaatY", -1L)),
                             static_cast<int>(config->Read("/Gebruikersinstellingen/Venster/GrootteX", -1L)),
                             static_cast<int>(config->Read("/Gebruikersinstellingen/Venster/GrootteY", -1L)));
        // Without a stored choice the window's own place is saved, so that row expects 70,80 with
        // 320 x 240. The maximised row must get its -8 values back, or a visit to a smaller screen
        // would overwrite the user's choice for good.
        EXPECT_EQ(bewaard, g.opgeslagen.width ? g.opgeslagen : g.verwacht) << g.wat;
    }
    // The window that went is forgotten.
    MorvikTest::verwerkEvents(20);
    // The last frame has been deleted by now; a pointer kept to it would be used by the next call
    // that needs the main window.
    EXPECT_EQ(app.geefHoofdVenster(), nullptr);
}

// Each stored value within the display, the window past its edges: it
// comes whole onto the screen at its own size, as close to its place as
// it can.
TEST_F(DesktopAppTest, VensterGeometrieHeelOpHetScherm)
{
    const wxRect ruimte = wxDisplay(0u).GetClientArea();
    // GetRight() is the last pixel inside, so GetRight() + 1 is the first one past the edge. On
    // 1280 x 1024 at 0,0 the first row stores 1180,924; a window of 600 x 400 there would reach
    // 1780,1324, so it moves to 680,624. The second row goes from x 980 to 680 and keeps its y of
    // 10. The third needs the full width and so can only start at the left edge.
    const struct
    {
        const char* wat;
        wxRect opgeslagen;
        wxRect verwacht;
    } gevallen[] = {
        {"past the right and bottom edges", {ruimte.GetRight() - 99, ruimte.GetBottom() - 99, 600, 400},
         {ruimte.GetRight() + 1 - 600, ruimte.GetBottom() + 1 - 400, 600, 400}},
        {"past the right edge only", {ruimte.GetRight() - 299, ruimte.y + 10, 600, 400},
         {ruimte.GetRight() + 1 - 600, ruimte.y + 10, 600, 400}},
        {"as wide as the display, placed right of its left edge",
         {ruimte.x + 50, ruimte.y, ruimte.GetRight() + 1, 300},
         {ruimte.x, ruimte.y, ruimte.width, 300}},
    };
    for (const auto& g : gevallen)
    {
        ZembrelWxConfig* config = app.geefConfig();
        config->DeleteGroup("/Gebruikersinstellingen/Venster");
        config->Write("/Gebruikersinstellingen/Venster/KoordinaatX", g.opgeslagen.x);
        config->Write("/Gebruikersinstellingen/Venster/KoordinaatY", g.opgeslagen.y);
        config->Write("/Gebruikersinstellingen/Venster/GrootteX", g.opgeslagen.width);
        config->Write("/Gebruikersinstellingen/Venster/GrootteY", g.opgeslagen.height);
        TestVenster venster(wxPoint(50, 60), wxSize(300, 200));
        app.zetHoofdVenster(venster.frame, false);
        EXPECT_EQ(venster.frame->GetRect(), g.verwacht) << g.wat;
        // Checks the rule itself next to the reckoned numbers: the whole rectangle lies inside the
        // client area.
        EXPECT_TRUE(ruimte.Contains(venster.frame->GetRect())) << g.wat;
    }
}

TEST_F(DesktopAppTest, VensterGeometrieOpslaan)
{
    // Both sides must be larger than 100 for the place to be saved: 100 x 600 and 600 x 100 are
    // dropped, 101 x 101 is the smallest size tried that is kept.
    const struct
    {
        wxSize grootte;
        bool opgeslagen;
    } gevallen[] = {{{100, 600}, false}, {{600, 100}, false}, {{101, 101}, true}, {{640, 480}, true}};
    for (const auto& g : gevallen)
    {
        // With the group gone, Exists() below can only find what this round saved, and
        // zetHoofdVenster has no stored place to apply.
        app.geefConfig()->DeleteGroup("/Gebruikersinstellingen/Venster");
        TestVenster venster(wxPoint(30, 40), g.grootte);
        app.zetHoofdVenster(venster.frame, false);
        // Comes after zetHoofdVenster, so the window has been changed since it was placed and its
        // present rectangle is what must be saved.
        venster.frame->SetSize(30, 40, g.grootte.x, g.grootte.y);
        app.slaVensterGeometrieOp();
        ZembrelWxConfig* config = app.geefConfig();
        EXPECT_EQ(config->Exists("/Gebruikersinstellingen/Venster/GrootteX"), g.opgeslagen) << g.grootte.x << "x" << g.grootte.y;
        if (g.opgeslagen)
        {
            EXPECT_EQ(config->Read("/Gebruikersinstellingen/Venster/KoordinaatX", 0L), 30);
            EXPECT_EQ(config->Read("/Gebruikersinstellingen/Venster/KoordinaatY", 0L), 40);
            EXPECT_EQ(config->Read("/Gebruikersinstellingen/Venster/GrootteX", 0L), g.grootte.x);
            EXPECT_EQ(config->Read("/Gebruikersinstellingen/Venster/GrootteY", 0L), g.grootte.y);
        }
    }
}

TEST_F(DesktopAppTest, HtmlPrinterBijHoofdVenster)
{
    TestVenster venster;
    app.zetHoofdVenster(nullptr, true); // ignored
    EXPECT_EQ(app.geefHoofdVenster(), nullptr);
    app.zetHoofdVenster(venster.frame, true);
    ASSERT_NE(app.geefHtmlPrinter(), nullptr);
    EXPECT_EQ(app.geefHtmlPrinter()->GetName(), "Gemakkelijk Html Easy printen");
    EXPECT_EQ(app.geefHtmlPrinter()->GetParentWindow(), venster.frame);
    // The printer outlives the frame it was given as parent. It has to let go of it, or a later
    // print dialog would be opened on a deleted window.
    venster.frame->Destroy();
    MorvikTest::verwerkEvents(20);
    EXPECT_EQ(app.geefHtmlPrinter()->GetParentWindow(), nullptr);
}

TEST_F(DesktopAppTest, TaalWisselenNeeVeranderdNiets)
{
    TestVenster venster;
    app.zetHoofdVenster(venster.frame, false);
    const int taal = app.geefTaal();
    // Earlier tests decide which language is stored, so the value is compared with itself from
    // before the question.
    const wxString encoding = opSchijf("/Gebruikersinstellingen/Encoding");
    wxTEST_DIALOG(app.veranderTaalEnHerstart(wxLANGUAGE_DUTCH), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_EQ(app.geefTaal(), taal);
    EXPECT_EQ(opSchijf("/Gebruikersinstellingen/Encoding"), encoding);
    EXPECT_TRUE(app.gestart.empty());
    EXPECT_TRUE(venster.frame->IsShown() || !venster.frame->IsBeingDeleted());
    EXPECT_FALSE(venster.frame->IsBeingDeleted());
}

// A language whose locale the system cannot set (glibc has no Latin) is
// refused before anything closes: the user is told, nothing restarts.
TEST_F(DesktopAppTest, TaalZonderLokaliteitWordtNietGekozen)
{
    TestVenster venster;
    app.zetHoofdVenster(venster.frame, false);
    const int taal = app.geefTaal();
    const wxString encoding = opSchijf("/Gebruikersinstellingen/Encoding");
    // One dialog with OK is expected here, a notice rather than the yes/no question of the other
    // language tests.
    wxTEST_DIALOG(app.veranderTaalEnHerstart(wxLANGUAGE_LATIN), wxExpectModal<wxMessageDialog>(wxOK));
    EXPECT_EQ(app.geefTaal(), taal);
    EXPECT_EQ(opSchijf("/Gebruikersinstellingen/Encoding"), encoding);
    EXPECT_TRUE(app.gestart.empty());
    EXPECT_FALSE(venster.frame->IsBeingDeleted());
}

TEST_F(DesktopAppTest, TaalWisselenGeweigerdDoorVenster)
{
    TestVenster venster;
    // A veto makes Close() fail, as a window with unsaved work would do. Although the question is
    // answered with yes, the language and the running program must then stay as they are.
    venster.frame->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& e) { e.Veto(); });
    app.zetHoofdVenster(venster.frame, false);
    const int taal = app.geefTaal();
    wxTEST_DIALOG(app.veranderTaalEnHerstart(wxLANGUAGE_DUTCH), wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_EQ(app.geefTaal(), taal);
    EXPECT_TRUE(app.gestart.empty());
    venster.frame->Unbind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& e) { e.Veto(); });
}

TEST_F(DesktopAppTest, TaalWisselenJaSluitVensterEnHerstart)
{
    const int vorigeTaal = app.geefTaal();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Morvik test");
    app.zetHoofdVenster(frame, false);
    wxTEST_DIALOG(app.veranderTaalEnHerstart(wxLANGUAGE_DUTCH), wxExpectModal<wxMessageDialog>(wxYES));
    // The closed frame is deleted from the event loop, so the main window is not forgotten until
    // events have run.
    MorvikTest::verwerkEvents(30);
    EXPECT_EQ(app.geefHoofdVenster(), nullptr) << "the main window was closed";
    EXPECT_EQ(app.geefTaal(), wxLANGUAGE_DUTCH);
    // Both reach the disk before the new instance starts.
    EXPECT_EQ(opSchijf("/Gebruikersinstellingen/Encoding"), wxString::Format("%d", int(wxLANGUAGE_DUTCH)));
    EXPECT_EQ(opSchijf("/Operationeel/EersteKeer/TaalGekozen"), "1");
    EXPECT_EQ(opSchijf("/Operationeel/EigenHerstart"), "1");
    ASSERT_EQ(app.gestart.size(), 1u);
    EXPECT_EQ(app.gestart[0], wxStandardPaths::Get().GetExecutablePath());
    EXPECT_EQ(app.beeindigd, 1);

    // Back to how the other tests expect the application.
    app.zetLokaliteit(vorigeTaal, true);
    // A flag left set would make the next onInitRoutines take this process for a restarted one.
    app.geefConfig()->Write("/Operationeel/EigenHerstart", false);
}

TEST_F(DesktopAppTest, OpstartScherm)
{
    TestVenster venster;
    app.zetHoofdVenster(venster.frame, false);
    wxImage plaatje(320, 180);
    plaatje.SetRGB(wxRect(0, 0, 320, 180), 30, 90, 160);
    plaatje.SetRGB(wxRect(40, 40, 240, 100), 240, 200, 40);
    // A time-out far beyond the test's wait: on a busy machine a short one
    // could close the screen before the toolkit has placed its bar.
    const int tijd = 60000;
    app.toonOpstartScherm("Loading Morvik ...", plaatje, tijd, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT);

    wxSplashScreen* scherm = nullptr;
    wxStatusBar* balk = nullptr;
    // The bar goes below the picture once the toolkit has given the screen its size.
    MorvikTest::wachtTot([&] {
        // The splash screen is found through the toolkit's list of top-level windows. This runs
        // again at each poll, as the status bar may come later than the screen.
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* s = dynamic_cast<wxSplashScreen*>(w))
                scherm = s;
        balk = scherm ? scherm->GetStatusBar() : nullptr;
        // The order matters: balk is set only when scherm was found, so testing it first covers
        // both pointers. A client size of 320 x 180 with the bar at y 180 or lower means that the
        // bar takes nothing from the picture.
        return balk && scherm->IsShownOnScreen() && scherm->GetClientSize() == wxSize(320, 180) &&
               balk->GetPosition().y >= 180;
    });
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->GetParent(), venster.frame);
    EXPECT_EQ(scherm->GetSplashStyle(), wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT);
    EXPECT_EQ(scherm->GetTimeout(), tijd);
    ASSERT_NE(balk, nullptr);
    EXPECT_EQ(balk->GetName(), "statusBar");
    EXPECT_EQ(balk->GetStatusText(0), "Loading Morvik ...");
    // The whole picture stays visible above the bar.
    EXPECT_EQ(scherm->GetClientSize(), wxSize(320, 180));
    EXPECT_TRUE(balk->IsShown());
    EXPECT_GE(balk->GetPosition().y, 180);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(scherm, wxString::FromUTF8(MorvikTest::testHome()) + "/opstartscherm.png"));
    // With this variable set, extra copies go to a folder that outlasts the test; whether they
    // were saved does not decide the result.
    if (const char* bewaar = getenv("MORVIK_SCHERMAFDRUK_MAP"))
    {
        MorvikTest::bewaarSchermafdruk(scherm, wxString::FromUTF8(bewaar) + "/opstartscherm.png");
        MorvikTest::bewaarSchermafdruk(balk, wxString::FromUTF8(bewaar) + "/opstartbalk.png");
    }
    // The time-out of a minute would otherwise leave the screen standing during later tests.
    scherm->Destroy();
    MorvikTest::verwerkEvents(20);
}

TEST_F(DesktopAppTest, OverVenster)
{
    TestVenster venster;
    app.zetHoofdVenster(venster.frame, false);
    wxArrayString vermeldingen;
    vermeldingen.Add("SQLite 3");
    vermeldingen.Add("zint");
    app.toonOver("https://www.zembrel.example", wxIcon(), vermeldingen);
    ASSERT_EQ(app.overDialogen.size(), 1u);
    const wxAboutDialogInfo& info = app.overDialogen[0];
    EXPECT_EQ(info.GetName(), "Morvik");
    EXPECT_EQ(info.GetVersion(), "14.12.2024_3.9.2.a");
    EXPECT_TRUE(info.GetCopyright().Contains("2013-2024"));
    EXPECT_EQ(info.GetWebSiteURL(), "https://www.zembrel.example");
    EXPECT_EQ(info.GetWebSiteDescription(), "https://www.zembrel.example");
    EXPECT_EQ(info.GetDescription(), app.geefPlatformTekst(true) + "\n\n"
                                         + "Morvik is an advanced database for managing collections and projects.");
    // The toolkit's own entry comes first and the given credits follow, each with a line break in
    // front: two credits make three entries.
    const wxArrayString& ontwikkelaars = info.GetDevelopers();
    ASSERT_EQ(ontwikkelaars.size(), 3u);
    EXPECT_TRUE(ontwikkelaars[0].StartsWith("The wxWidgets cross-platform GUI toolkit. (https://")) << ontwikkelaars[0];
    EXPECT_EQ(ontwikkelaars[1], "\nSQLite 3");
    EXPECT_EQ(ontwikkelaars[2], "\nzint");

    // What the user sees (the generic box, so that it can be photographed).
    auto* dialoog = new wxGenericAboutDialog(info, venster.frame);
    // Shown without its own modal loop, so the test can go on to photograph it and then destroy
    // it.
    dialoog->Show();
    MorvikTest::verwerkEvents(150);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(dialoog, wxString::FromUTF8(MorvikTest::testHome()) + "/over.png"));
    if (const char* bewaar = getenv("MORVIK_SCHERMAFDRUK_MAP"))
        MorvikTest::bewaarSchermafdruk(dialoog, wxString::FromUTF8(bewaar) + "/over.png");
    dialoog->Destroy();
    MorvikTest::verwerkEvents(20);
}

TEST_F(DesktopAppTest, VernietigingBewaartToolTipsEnStatistiek)
{
    // A second application object of its own name, taken down again; the
    // running test application stays the toolkit's one.
    wxAppConsole* echte = wxApp::GetInstance();
    {
        // Constructing an application object makes it the toolkit's current one, so the running
        // one is put back before anything asks for wxTheApp.
        auto* tweede = new DesktopTestApp("ToolTipApp", "dbmk");
        wxApp::SetInstance(echte);
        EXPECT_EQ(tweede->geefToolTipsAan(), 1) << "no key: tooltips on";
        tweede->zetToolTips(0);
        delete tweede;
        // Destroying an application object resets the toolkit's pointer as well, so it has to be
        // set once more.
        wxApp::SetInstance(echte);
    }
    wxFileConfig schijf(wxEmptyString, wxEmptyString, ZembrelWxConfig::geefLokaalBestandPad("ToolTipApp"), wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
    EXPECT_EQ(schijf.Read("/Gebruikersinstellingen/toonHulptoolTips", wxS("<geen>")), "0");
    EXPECT_EQ(schijf.Read("/Statistiek/StopDatum", wxS("<geen>")), wxDateTime::Today().Format("%Y-%m-%d"));

    // A third object of the same name reads what the destructor of the second one stored: 0, where
    // a store without the key gave 1.
    auto* derde = new DesktopTestApp("ToolTipApp", "dbmk");
    wxApp::SetInstance(echte);
    EXPECT_EQ(derde->geefToolTipsAan(), 0);
    delete derde;
    wxApp::SetInstance(echte);
    EXPECT_EQ(wxTheApp, echte);
}

TEST_F(DesktopAppTest, PaginaInstellenToontDialoogVanPrinter)
{
    TestVenster venster;
    app.zetHoofdVenster(venster.frame, true);
    ASSERT_NE(app.geefHtmlPrinter(), nullptr);
    // Answers the page set-up with Cancel.
    struct AnnuleerPaginaInstelling : wxModalExpectation
    {
        // Invoke is const, so the note it leaves has to be mutable.
        mutable bool gezien = false;
        int Invoke(wxDialog* dialoog) const override
        {
            // Invoke gets the dialog in place of showing it, and its return value becomes the
            // result of ShowModal. The cast notes whether it was the page set-up, as this
            // expectation would answer a dialog of another kind just the same.
            gezien = dynamic_cast<wxPageSetupDialogBase*>(dialoog) != nullptr;
            return wxID_CANCEL;
        }
        wxString GetDefaultDescription() const override { return "page set-up dialog"; }
    } annuleer;
    LogVanger log;
    wxTEST_DIALOG(app.paginaInstellen(), annuleer);
    EXPECT_TRUE(annuleer.gezien);
    // Cancelling is an ordinary answer and must not be logged as an error.
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
}
}
