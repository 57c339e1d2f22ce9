// The program under a real window manager (openbox on the test program's
// display): the question a start asks lies on top and has the keyboard,
// the web browser on at the start comes up where the user sees it, and a
// window minimised by the window manager leaves the main window as it is.
#include "ftpProefServer.h"
#include "guitest.h"
#include "morvikKindProces.h"
#include "morvikTestApplikatie.h"
#include "programmaProef.h"
#include "programmaKlaar.h"
#include "vensterBeheerder.h"

#include "testomgeving.h"
#include "updateProef.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>


namespace MORVIK_PROEF_BESTAND
{

namespace
{
    using VensterBeheerder::XVenster;

    // The step run under each window manager at hand in turn (openbox,
    // xfwm4, metacity); openbox runs again afterwards, as the test program
    // started it.
    void onderElkeBeheerder(const std::function<void()>& stap)
    {
        struct OpenboxTerug
        {
            ~OpenboxTerug()
            {
                std::string fout;
                EXPECT_TRUE(VensterBeheerder::wissel("openbox", fout)) << fout;
            }
        } terug;
        for (const char* beheerder : {"openbox", "xfwm4", "metacity"})
        {
            SCOPED_TRACE(beheerder);
            std::string fout;
            ASSERT_TRUE(VensterBeheerder::wissel(beheerder, fout)) << fout;
            stap();
        }
    }

    // The main window's title before and after a database started.
    const char* const HOOFDVENSTER[] = {"The Morvik collections and projects", "Morvik is now used for keeping track of"};
    // A start on a loaded machine takes its time.
    const int START_WACHTTIJD = 180000;
    const char* const BROWSER = "The Morvik Web Browser";

    // The child's managed window whose title holds the text, once it is on
    // show (not minimised); 0 while there is none.
    XVenster getoond(const std::string& titel, const MorvikKindProces& kind)
    {
        const XVenster venster = VensterBeheerder::zoekVenster(kind.geefPid(), titel);
        return venster && VensterBeheerder::wmToestand(venster) == VensterBeheerder::NORMAAL ? venster : 0;
    }

    XVenster hoofdVenster(const MorvikKindProces& kind)
    {
        for (const char* titel : HOOFDVENSTER)
            if (const XVenster venster = getoond(titel, kind))
                return venster;
        return 0;
    }

    int xdotool(std::vector<std::string> argumenten)
    {
        argumenten.insert(argumenten.begin(), "xdotool");
        return ProgrammaProef::voerUit(argumenten, 120).kode;
    }

    // The keys that go to an item of the menu on show: Down then Home to the
    // first, Down over the enabled ones; from the end (-1 the last) End, then
    // Up.
    std::vector<std::string> naarItem(int item)
    {
        std::vector<std::string> toetsen = {"key", "--delay", "30", "Down", item < 0 ? "End" : "Home"};
        toetsen.insert(toetsen.end(), static_cast<size_t>(item < 0 ? -item - 1 : item), item < 0 ? "Up" : "Down");
        return toetsen;
    }

    // A menu item chosen by keyboard in the main window: F10 opens the
    // first menu and Right moves on to the next (and opens a submenu); each
    // menu is a window of its own (named as the program), and a key typed
    // before it shows is lost. Items as naarItem counts them; in a submenu
    // when one is given. A window that took the keyboard from the main
    // window before F10 reached it (one just opened, asking for it) got the
    // key: the main window is activated again and F10 typed again.
    bool kiesMenu(XVenster hoofd, int titel, int item, std::optional<int> subItem = std::nullopt)
    {
        std::string getoond = getoondMenu();
        const auto nieuwMenu = [&](std::string& nu) { return !(nu = getoondMenu()).empty() && nu != getoond; };
        const auto wachtOpNieuwMenu = [&] {
            std::string nu;
            if (!MorvikTest::wachtTot([&] { return nieuwMenu(nu); }))
                return false;
            getoond = nu;
            return true;
        };
        bool open = false;
        for (int keer = 0; keer < 5 && !open; ++keer)
        {
            if (xdotool({"windowactivate", "--sync", std::to_string(hoofd)}) != 0 || xdotool({"key", "F10"}) != 0)
                return false;
            std::string nu;
            if (!MorvikTest::wachtTot([&] { return (open = nieuwMenu(nu)) || VensterBeheerder::actiefVenster() != hoofd; }))
                return false;
            if (open)
                getoond = nu;
        }
        if (!open)
            return false;
        for (int stap = 1; stap <= titel; ++stap)
            if (xdotool({"key", "Right"}) != 0 || !wachtOpNieuwMenu())
                return false;
        std::vector<std::string> kiezen = naarItem(item);
        if (subItem)
        {
            kiezen.push_back("Right");
            if (xdotool(kiezen) != 0 || !wachtOpNieuwMenu())
                return false;
            kiezen = naarItem(*subItem);
        }
        kiezen.push_back("Return");
        return xdotool(kiezen) == 0;
    }

    MorvikKindProces::Instellingen opHetScherm(const std::string& home)
    {
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        instellingen.home = home;
        return instellingen;
    }

    // A home of the child's own whose settings file holds the text.
    std::string maakThuis(const std::string& naam, const std::string& instellingen)
    {
        const std::string thuis = MorvikTest::nieuweMap(naam);
        if (instellingen.empty())
            return thuis;
        const std::string map = thuis + "/config/Morvik";
        EXPECT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(map), 0700, wxPATH_MKDIR_FULL));
        std::ofstream(map + "/Morvik.conf") << instellingen;
        return thuis;
    }

    // A data file with collections (one, or more: one without any asks for
    // one at the start), empty or each with one item (the find windows open
    // on items; with a picture, the image viewer prints it), closed again;
    // then the SQL on it.
    std::string maakBestand(const std::string& sql = std::string(), int verzamelingen = 1, bool metItem = false,
                            bool metAfbeelding = false, bool metProjekt = false)
    {
        MorvikTestApplikatie& app = morvikApp();
        const std::string pad = MorvikTest::nieuweMap("stapel") + "/stapel.dbmk";
        EXPECT_TRUE(wxFile().Create(wxString::FromUTF8(pad), true));
        EXPECT_EQ(app.openDBBestand(wxFileName(wxString::FromUTF8(pad)), false, wxEmptyString), 0);
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        EXPECT_EQ(app.startDatabase(), 0);
        for (int nummer = 0; nummer < verzamelingen; ++nummer)
        {
            Verzameling verzameling(nummer == 0 ? wxS("Parts") : wxString::Format(wxS("Parts %d"), nummer + 1),
                                    wxS("The drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            EXPECT_EQ(app.voegToeVerzameling(verzameling, 1), 0);
            if (metItem)
            {
                Komponent item(verzameling.naam, wxS("NE555"), wxS("DIP8"), wxS("Signetics"), wxS("A timer"),
                               wxEmptyString, wxEmptyString, wxS("Drawer 2"), 25, 0.35f, verzameling.label,
                               wxDateTime(2, wxDateTime::Jan, 2024), wxDateTime(3, wxDateTime::Feb, 2024));
                EXPECT_EQ(app.voegToe(item, verzameling, 1), 0);
                if (metProjekt && nummer == 0)
                {
                    Projekt projekt(wxS("Amplifier"), wxS("Two stages"), wxS("Note"), wxS("Note 2"), wxS("Note 3"),
                                    wxImage());
                    EXPECT_EQ(app.voegToeProjekt(projekt, 1, 1), 0);
                    EXPECT_EQ(app.wijsToe(item, app.geefProjekt(1, projekt.label, 0), 1, wxS("timer"),
                                          wxDateTime(4, wxDateTime::Feb, 2024), 1),
                              0);
                }
                if (metAfbeelding)
                {
                    wxImage beeld(200, 150);
                    beeld.SetRGB(wxRect(0, 0, 200, 150), 200, 40, 40);
                    beeld.SetType(wxBITMAP_TYPE_PNG);
                    Komponent metBeeld;
                    metBeeld.verzameling = wxString::Format(wxS("komponenten%d"), nummer);
                    metBeeld.naam = item.naam;
                    metBeeld.verpakking = item.verpakking;
                    EXPECT_EQ(app.veranderAfbeelding(metBeeld, 0, beeld, 1), 0);
                }
            }
        }
        app.stopDatabase();
        app.sluit();
        if (!sql.empty())
        {
            wxSQLite3Database db;
            db.Open(wxString::FromUTF8(pad));
            db.ExecuteUpdate(wxString::FromUTF8(sql));
            db.Close();
        }
        return pad;
    }

    const std::string BROWSER_AAN = "[Operationeel/Webbrowser]\nthuisbladzijde=about:blank\n[Voorkeuren]\ngebruikBrowser=1\n";
}

namespace
{
    // Whether the window lies above every other window of the child.
    bool ligtBovenAlles(XVenster venster, const MorvikKindProces& kind)
    {
        for (const XVenster ander : VensterBeheerder::beheerdeVensters(kind.geefPid()))
            if (ander != venster && !VensterBeheerder::ligtBoven(venster, ander))
                return false;
        return true;
    }

    // The child's windows that lie above the window, each with its title,
    // its states and the window it is kept over: what a failed look shows.
    std::string erBoven(XVenster venster, const MorvikKindProces& kind)
    {
        std::string uit;
        for (const XVenster ander : VensterBeheerder::beheerdeVensters(kind.geefPid()))
            if (ander != venster && !VensterBeheerder::ligtBoven(venster, ander))
            {
                uit += "; above it: " + std::to_string(ander) + " \"" + VensterBeheerder::titel(ander) + "\" kept over " +
                       std::to_string(VensterBeheerder::transientVoor(ander));
                for (const std::string& toestand : VensterBeheerder::toestanden(ander))
                    uit += " " + toestand;
            }
        return uit;
    }
}

// Each question a start asks, with the main window coming on the screen
// after it (the window manager tells the toolkit the main window's frame
// first), and a question the first question opens (over the main window,
// where its caller named no other): once the main window is there, the
// newest question lies over every window of the program and is the active
// window, and a key typed goes to it (Escape closes it).
TEST(MorvikVensterStapel, VraagBijDeStartLigtBovenMetHetToetsenbord)
{
    if (MorvikKindProces::programma().empty())
        GTEST_SKIP() << "the program was not built";
    struct Vraag
    {
        const char* titel;
        // Keys that answer it and leave it open; none: Escape closes it.
        std::vector<std::string> toetsen = {};
    };
    const struct
    {
        const char* naam;
        std::vector<std::string> opties;
        // The file to open, else a start with none.
        std::function<std::string()> bestand;
        std::string instellingen;
        std::vector<Vraag> vragen;
    } gevallen[] = {
        // Fresh settings: the currency, then the introduction.
        {"first start", {}, nullptr, "", {{"Currency selection"}, {"An easy introduction to Morvik"}}},
        // Its third page creates a database in a file: where to store it
        // (Return twice for Next, then space on the page's first button).
        {"first start, a new database from the introduction",
         {},
         nullptr,
         "",
         {{"Currency selection"},
          {"An easy introduction to Morvik", {"Return", "Return", "space"}},
          {"Please choose the storage path"}}},
        // A new database: where to store it.
        {"new database", {"-n"}, nullptr, "", {{"Please choose the storage path"}}},
        // Open in read-write mode by another process.
        {"open stamp", {}, [] { return maakBestand("pragma user_version=12345"); }, "",
         {{"The database file is already opened in read-write mode."}}},
        // Written by a newer version.
        {"newer version", {},
         [] { return maakBestand("insert into databaseOverzicht(morvikversie, logdatum) values('99.0', '2000-01-01')"); },
         "", {{"Warning about version compatability"}}},
        // The browser on, whose window comes on the screen during the question.
        {"open stamp, browser on", {}, [] { return maakBestand("pragma user_version=12345"); }, BROWSER_AAN,
         {{"The database file is already opened in read-write mode."}}},
    };
    for (const auto& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        std::vector<std::string> argumenten = geval.opties;
        if (geval.bestand)
            argumenten.push_back(geval.bestand());
        MorvikKindProces kind(argumenten, opHetScherm(maakThuis("stapel-home", geval.instellingen)));
        for (const Vraag& vraagGeval : geval.vragen)
        {
            SCOPED_TRACE(vraagGeval.titel);
            XVenster hoofd = 0, vraag = 0;
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                return (hoofd = hoofdVenster(kind)) != 0 && (vraag = getoond(vraagGeval.titel, kind)) != 0;
            }, START_WACHTTIJD)) << kind.alles();
            EXPECT_TRUE(MorvikTest::wachtTot([&] {
                return VensterBeheerder::actiefVenster() == vraag && ligtBovenAlles(vraag, kind);
            })) << "active " << VensterBeheerder::actiefVenster() << ", question " << vraag << ", main window " << hoofd
                << ", the question kept over " << VensterBeheerder::transientVoor(vraag) << erBoven(vraag, kind);
            if (!vraagGeval.toetsen.empty())
            {
                std::vector<std::string> toetsen = {"key", "--delay", "100"};
                toetsen.insert(toetsen.end(), vraagGeval.toetsen.begin(), vraagGeval.toetsen.end());
                ASSERT_EQ(xdotool(toetsen), 0);
                continue;
            }
            ASSERT_EQ(xdotool({"key", "Escape"}), 0);
            EXPECT_TRUE(MorvikTest::wachtTot(
                [&] { return VensterBeheerder::zoekVenster(kind.geefPid(), vraagGeval.titel) == 0; }))
                << kind.alles();
        }
    }
}

// The web browser on at the start comes up over the main window, which the
// window manager puts on the screen after it.
TEST(MorvikVensterStapel, BrowserBijDeStartBovenHetHoofdVenster)
{
    if (MorvikKindProces::programma().empty())
        GTEST_SKIP() << "the program was not built";
    MorvikKindProces kind({maakBestand()}, opHetScherm(maakThuis("browser-stapel-home", BROWSER_AAN)));
    XVenster hoofd = 0, browser = 0;
    ASSERT_TRUE(MorvikTest::wachtTot(
        [&] { return (hoofd = hoofdVenster(kind)) != 0 && (browser = getoond(BROWSER, kind)) != 0; }, START_WACHTTIJD))
        << kind.alles();
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::ligtBoven(browser, hoofd); })) << kind.alles();
    EXPECT_EQ(VensterBeheerder::wmToestand(browser), VensterBeheerder::NORMAAL);
}

namespace
{
    // The window on the screen's right half, the main window on its left
    // (once the program has shown both as it does); the pointer over the
    // window's middle, then a click on the main window's menu bar beside it
    // (its menu closed again with Escape).
    void muisNaarHoofdVenster(const MorvikKindProces& kind, XVenster venster, XVenster hoofd)
    {
        using VensterBeheerder::Plek;
        ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
        const Plek scherm = VensterBeheerder::scherm();
        const int midden = scherm.breedte / 2;
        VensterBeheerder::zetBuitenPlek(hoofd, Plek{0, 0, midden, scherm.hoogte});
        VensterBeheerder::zetBuitenPlek(venster, Plek{midden, 0, scherm.breedte - midden, scherm.hoogte});
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            return VensterBeheerder::buitenPlek(venster).x == midden && VensterBeheerder::buitenPlek(hoofd).x == 0;
        })) << "the windows were not moved";
        const Plek binnen = VensterBeheerder::binnenPlek(venster);
        ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(binnen.x + binnen.breedte / 2),
                           std::to_string(binnen.y + binnen.hoogte / 2)}),
                  0);
        const Plek hoofdBinnen = VensterBeheerder::binnenPlek(hoofd);
        ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(hoofdBinnen.x + 20), std::to_string(hoofdBinnen.y + 10),
                           "click", "1"}),
                  0);
        EXPECT_EQ(xdotool({"key", "Escape"}), 0);
    }
}

// Each window kept open beside the main window, opened from its menu or by
// its key or open at the start as the last run left it, and minimised on its own by the window manager (its minimise
// button), the web browser minimising itself as the pointer leaves it for a
// click on the main window's menu bar: none is kept over the main window
// for the window manager, and the main window stays on the screen. The
// collection gallery, a question that the window manager minimises all
// the same, is the main window's dialog and goes with it; the main window
// brought back brings it back, over it with the keyboard. A question asked from a window beside (the image viewer's print tool,
// whose printer is the program's, made over the main window) is that
// window's: while it is open the window stays over the main window, and
// when it closes the window has the keyboard again.
TEST(MorvikVensterStapel, MinimaliserenLaatHetHoofdVensterStaan)
{
    if (MorvikKindProces::programma().empty())
        GTEST_SKIP() << "the program was not built";
    const struct
    {
        const char* venster;
        // Its item in the Auxiliary windows menu.
        int menuItem;
        // Minimised by the pointer leaving it, not by the window manager.
        bool doorMuis = false;
        // The menu it is in, when not Auxiliary windows.
        int menuTitel = 6;
        // A question: it blocks the main window.
        bool vraag = false;
        // The key that opens it in the main window, in place of a menu.
        const char* toets = nullptr;
        // Its item in the submenu that menuItem opens.
        std::optional<int> subItem = std::nullopt;
        // Opened again while it is open (the About box is given its owner
        // at each call).
        bool tweeKeer = false;
        // A question asked from it by a click at this point of it (from its
        // inside's top-left corner), with the item of the main window's
        // first row chosen first, and the question's title.
        std::optional<VensterBeheerder::Plek> vraagKlik = std::nullopt;
        const char* vraagTitel = nullptr;
        // Open at the start, as the last run left it: its switch in the
        // settings, no menu.
        const char* bijDeStart = nullptr;
    } gevallen[] = {
        {BROWSER, 0},
        {BROWSER, 0, true},
        {"Display the associated image", 1},
        {"Manage bar codes", 2},
        {"Display the associated image", 1, false, 6, false, nullptr, std::nullopt, false, std::nullopt, nullptr,
         "gebruikAfbeeldingVertoning=1"},
        {"Manage bar codes", 2, false, 6, false, nullptr, std::nullopt, false, std::nullopt, nullptr,
         "gebruikMaakStreepjeskode=1"},
        // Collections > Show a gallery with images from the collection.
        {"Display collection images", 2, false, 3, true},
        {"Find text data", 0, false, 0, false, "ctrl+f"},
        {"Find and replace text data", 0, false, 0, false, "ctrl+r"},
        // Database > Database maintenance and options (third from the end)
        // > About this programme (its last item).
        {"About Morvik", -3, false, 0, false, nullptr, -1},
        {"About Morvik", -3, false, 0, false, nullptr, -1, true},
        // Its print tool, the last of its tool bar, for the item's picture.
        {"Display the associated image", 1, false, 6, false, nullptr, std::nullopt, false,
         VensterBeheerder::Plek{470, 28, 0, 0}, "Print"},
    };
    for (const auto& geval : gevallen)
    {
        SCOPED_TRACE(std::string(geval.venster) + (geval.doorMuis ? " by the pointer" : "") +
                     (geval.bijDeStart ? " open at the start" : ""));
        std::string instellingen = "[Operationeel/Webbrowser]\nthuisbladzijde=about:blank\n";
        if (geval.bijDeStart)
            instellingen += std::string("[Voorkeuren]\n") + geval.bijDeStart + "\n";
        MorvikKindProces kind({maakBestand(std::string(), 2, true, geval.vraagTitel != nullptr)},
                              opHetScherm(maakThuis("ernaast-stapel-home", instellingen)));
        XVenster hoofd = 0, venster = 0;
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return (hoofd = hoofdVenster(kind)) != 0; }, START_WACHTTIJD)) << kind.alles();
        if (geval.vraagKlik)
        {
            // The item's name in the grid's first row, clicked.
            ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
            const VensterBeheerder::Plek binnen = VensterBeheerder::binnenPlek(hoofd);
            ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(binnen.x + 180), std::to_string(binnen.y + 150),
                               "click", "1"}),
                      0);
        }
        if (geval.toets)
        {
            ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
            ASSERT_EQ(xdotool({"windowactivate", "--sync", std::to_string(hoofd), "key", geval.toets}), 0);
        }
        else if (!geval.bijDeStart)
        {
            ASSERT_TRUE(kiesMenu(hoofd, geval.menuTitel, geval.menuItem, geval.subItem)) << kind.alles();
        }
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return (venster = getoond(geval.venster, kind)) != 0; })) << kind.alles();
        if (geval.tweeKeer)
        {
            // Once it is the active window, as the window manager makes it.
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == venster; }));
            ASSERT_TRUE(kiesMenu(hoofd, geval.menuTitel, geval.menuItem, geval.subItem)) << kind.alles();
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == venster; }))
                << kind.alles();
        }
        // A question is the dialog of the window it blocks, the others
        // windows of their own.
        EXPECT_TRUE(MorvikTest::wachtTot(
            [&] { return VensterBeheerder::transientVoor(venster) == (geval.vraag ? hoofd : 0); }))
            << "kept over " << VensterBeheerder::transientVoor(venster) << ", the main window is " << hoofd;
        if (geval.vraagTitel)
        {
            SCOPED_TRACE(geval.vraagTitel);
            // Once it has the keyboard, as the window manager gives it.
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == venster; }));
            // The item's picture (red) drawn in it: its print tool is on
            // once the window has handled that; a click on the tool while it
            // is still off does nothing, and the click is made again.
            // Read where the window is at each look: the window manager may
            // still place or size it after it came on the screen.
            VensterBeheerder::Plek binnen{};
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                binnen = VensterBeheerder::binnenPlek(venster);
                const wxImage scherm = MorvikTest::schermBeeld(nullptr);
                const int x = binnen.x + 100, y = binnen.y + 120;
                return scherm.IsOk() && x < scherm.GetWidth() && y < scherm.GetHeight() && scherm.GetRed(x, y) == 200 &&
                       scherm.GetGreen(x, y) == 40;
            })) << "no picture drawn";
            XVenster vraag = 0;
            for (int keer = 0; keer < 5 && !vraag; ++keer)
            {
                ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(binnen.x + geval.vraagKlik->x),
                                   std::to_string(binnen.y + geval.vraagKlik->y), "click", "1"}),
                          0);
                MorvikTest::wachtTot([&] { return (vraag = getoond(geval.vraagTitel, kind)) != 0; }, 20000);
            }
            ASSERT_NE(vraag, 0u) << kind.alles();
            EXPECT_TRUE(MorvikTest::wachtTot([&] {
                return VensterBeheerder::actiefVenster() == vraag && ligtBovenAlles(vraag, kind) &&
                       VensterBeheerder::ligtBoven(venster, hoofd);
            })) << "active " << VensterBeheerder::actiefVenster() << ", question " << vraag << ", window " << venster
                << ", main window " << hoofd;
            ASSERT_EQ(xdotool({"key", "Escape"}), 0);
            ASSERT_TRUE(MorvikTest::wachtTot(
                [&] { return VensterBeheerder::zoekVenster(kind.geefPid(), geval.vraagTitel) == 0; }))
                << kind.alles();
            EXPECT_TRUE(MorvikTest::wachtTot([&] {
                return VensterBeheerder::actiefVenster() == venster && VensterBeheerder::ligtBoven(venster, hoofd);
            })) << "active " << VensterBeheerder::actiefVenster() << ", window " << venster << ", main window " << hoofd;
        }
        if (geval.doorMuis)
            ASSERT_NO_FATAL_FAILURE(muisNaarHoofdVenster(kind, venster, hoofd));
        else
            ASSERT_EQ(xdotool({"windowminimize", "--sync", std::to_string(venster)}), 0);
        ASSERT_TRUE(MorvikTest::wachtTot(
            [&] { return VensterBeheerder::wmToestand(venster) == VensterBeheerder::GEMINIMALISEERD; }))
            << kind.alles();
        if (!geval.vraag)
        {
            EXPECT_EQ(VensterBeheerder::wmToestand(hoofd), VensterBeheerder::NORMAAL);
            continue;
        }
        // A question goes with the window it blocks, never that window
        // left on the screen without it; brought back as a window list
        // brings the main window, it lies over it with the keyboard.
        EXPECT_TRUE(MorvikTest::wachtTot(
            [&] { return VensterBeheerder::wmToestand(hoofd) == VensterBeheerder::GEMINIMALISEERD; }))
            << kind.alles();
        ASSERT_EQ(xdotool({"windowactivate", std::to_string(hoofd)}), 0);
        EXPECT_TRUE(MorvikTest::wachtTot([&] {
            return VensterBeheerder::wmToestand(venster) == VensterBeheerder::NORMAAL &&
                   VensterBeheerder::wmToestand(hoofd) == VensterBeheerder::NORMAAL &&
                   VensterBeheerder::ligtBoven(venster, hoofd) && VensterBeheerder::actiefVenster() == venster;
        })) << "active " << VensterBeheerder::actiefVenster() << ", question " << venster << erBoven(venster, kind)
            << kind.alles();
        // Closed as the user closes it.
        ASSERT_EQ(xdotool({"windowactivate", "--sync", std::to_string(venster), "key", "Escape"}), 0);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::zoekVenster(kind.geefPid(), geval.venster) == 0; }))
            << kind.alles();
    }
}

}

namespace MORVIK_PROEF_BESTAND
{

// Each find window opened by its key, a term typed and Return pressed: the
// find marks the item and gives the grid the keyboard (the main window is
// the active window), and the find window stays over the main window, for
// the next Return; a click on the main window does not bury it either.
// Minimised, it goes alone.
TEST(MorvikVensterStapel, VindVensterBlijftBovenNaEenTreffer)
{
    if (MorvikKindProces::programma().empty())
        GTEST_SKIP() << "the program was not built";
    for (const auto& [venster, toets] : {std::pair{"Find text data", "ctrl+f"}, {"Find and replace text data", "ctrl+r"}})
    {
        SCOPED_TRACE(venster);
        MorvikKindProces kind({maakBestand(std::string(), 1, true)}, opHetScherm(maakThuis("vind-stapel-home", "")));
        XVenster hoofd = 0, vind = 0;
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return (hoofd = hoofdVenster(kind)) != 0; }, START_WACHTTIJD))
            << kind.alles();
        ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
        ASSERT_EQ(xdotool({"windowactivate", "--sync", std::to_string(hoofd), "key", toets}), 0);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return (vind = getoond(venster, kind)) != 0; })) << kind.alles();
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == vind; })) << kind.alles();
        for (int keer = 0; keer < 2; ++keer)
        {
            SCOPED_TRACE(keer);
            if (keer == 0)
            {
                ASSERT_EQ(xdotool({"key", "--delay", "50", "ctrl+a", "N", "E", "5", "5", "5", "Return"}), 0);
            }
            else
            {
                // The find window clicked, then Return again.
                const VensterBeheerder::Plek binnen = VensterBeheerder::binnenPlek(vind);
                ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(binnen.x + binnen.breedte - 5),
                                   std::to_string(binnen.y + binnen.hoogte - 5), "click", "1"}),
                          0);
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == vind; }))
                    << kind.alles();
                ASSERT_EQ(xdotool({"key", "Return"}), 0);
            }
            // The grid has the keyboard: the main window is the active one.
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == hoofd; }))
                << "active " << VensterBeheerder::actiefVenster() << ", main window " << hoofd << kind.alles();
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::ligtBoven(vind, hoofd); }))
                << "the find window " << vind << " under the main window" << erBoven(vind, kind);
            // Once the program has handled all that (its menu opened and
            // closed at the main window), it is still there.
            ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
            EXPECT_TRUE(VensterBeheerder::ligtBoven(vind, hoofd)) << erBoven(vind, kind) << kind.alles();
        }
        ASSERT_EQ(xdotool({"windowminimize", "--sync", std::to_string(vind)}), 0);
        ASSERT_TRUE(MorvikTest::wachtTot(
            [&] { return VensterBeheerder::wmToestand(vind) == VensterBeheerder::GEMINIMALISEERD; }))
            << kind.alles();
        EXPECT_EQ(VensterBeheerder::wmToestand(hoofd), VensterBeheerder::NORMAAL);
    }
}

}

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // The processor time the process used so far, in clock ticks.
    long processorTijd(pid_t pid)
    {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string regel;
        std::getline(stat, regel);
        // The name in parentheses may hold blanks: the fields after it.
        std::istringstream velden(regel.substr(regel.rfind(')') + 2));
        std::string veld;
        long gebruiker = 0, systeem = 0;
        for (int nummer = 3; velden >> veld && nummer <= 15; ++nummer)
            if (nummer == 14)
                gebruiker = std::stol(veld);
            else if (nummer == 15)
                systeem = std::stol(veld);
        return gebruiker + systeem;
    }

    // The program at rest for a while: the window manager restacked nothing
    // and the program used next to no processor time (a raise answered by
    // the manager's own restacking, again and again, used most of a core).
    void inRust(const MorvikKindProces& kind, const std::string& wat)
    {
        SCOPED_TRACE(wat);
        const long voor = processorTijd(kind.geefPid());
        const int wijzigingen = VensterBeheerder::stapelWijzigingen(3000);
        const long tijd = processorTijd(kind.geefPid()) - voor;
        EXPECT_LE(wijzigingen, 4) << "the windows were restacked " << wijzigingen << " times in 3 s";
        EXPECT_LT(tijd, sysconf(_SC_CLK_TCK)) << "the program used " << tijd << " clock ticks in 3 s";
    }
}

// Under openbox, xfwm4 and metacity, each find window open beside the main
// window (both on the screen side by side): the main window made always on
// top by the window manager, and back, and the find window made always on
// bottom, and back: the program leaves the windows as the manager stacks
// them and rests, and the state the user chose stands. Back in the normal
// layer, the find window lies over the main window again. A click on a
// grid cell gives the main window the keyboard, also after a match, and
// the find window stays over it. Minimised, it goes alone; its key brings
// it back.
TEST(MorvikVensterStapel, VindVensterVechtNietMetDeBeheerder)
{
    if (MorvikKindProces::programma().empty())
        GTEST_SKIP() << "the program was not built";
    onderElkeBeheerder([] {
        for (const auto& [titel, toets] :
             {std::pair{"Find text data", "ctrl+f"}, {"Find and replace text data", "ctrl+r"}})
        {
            SCOPED_TRACE(titel);
            MorvikKindProces kind({maakBestand(std::string(), 1, true)}, opHetScherm(maakThuis("vecht-stapel-home", "")));
            XVenster hoofd = 0, vind = 0;
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return (hoofd = hoofdVenster(kind)) != 0; }, START_WACHTTIJD))
                << kind.alles();
            ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
            ASSERT_EQ(xdotool({"windowactivate", "--sync", std::to_string(hoofd), "key", toets}), 0);
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                return (vind = getoond(titel, kind)) != 0 && VensterBeheerder::actiefVenster() == vind;
            })) << kind.alles();
            // Side by side: the main window on the left half, the find
            // window on the right.
            using VensterBeheerder::Plek;
            const Plek scherm = VensterBeheerder::scherm();
            const int midden = scherm.breedte / 2;
            VensterBeheerder::zetBuitenPlek(hoofd, Plek{0, 0, midden, scherm.hoogte});
            const Plek vindPlek = VensterBeheerder::buitenPlek(vind);
            VensterBeheerder::zetBuitenPlek(vind, Plek{midden, 0, vindPlek.breedte, vindPlek.hoogte});
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                return VensterBeheerder::buitenPlek(vind).x == midden && VensterBeheerder::buitenPlek(hoofd).x == 0;
            })) << "the windows were not moved";
            ASSERT_EQ(xdotool({"windowactivate", "--sync", std::to_string(vind), "key", "--delay", "50", "ctrl+a", "N",
                               "E", "5", "5", "5", "Return"}),
                      0);
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                return VensterBeheerder::actiefVenster() == hoofd && VensterBeheerder::ligtBoven(vind, hoofd);
            })) << "active " << VensterBeheerder::actiefVenster() << ", main window " << hoofd << erBoven(vind, kind);
            inRust(kind, "after a match");

            for (const auto& [venster, toestand] :
                 {std::pair{hoofd, "_NET_WM_STATE_ABOVE"}, std::pair{vind, "_NET_WM_STATE_BELOW"}})
            {
                SCOPED_TRACE(toestand);
                VensterBeheerder::zetToestand(venster, toestand, true);
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::heeftToestand(venster, toestand); }));
                inRust(kind, "in the layer the user chose");
                EXPECT_TRUE(VensterBeheerder::heeftToestand(venster, toestand));
                EXPECT_EQ(VensterBeheerder::wmToestand(vind), VensterBeheerder::NORMAAL);
                VensterBeheerder::zetToestand(venster, toestand, false);
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return !VensterBeheerder::heeftToestand(venster, toestand); }));
                EXPECT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::ligtBoven(vind, hoofd); }))
                    << erBoven(vind, kind);
                inRust(kind, "back in the normal layer");
            }

            // A grid cell clicked: the item's name in the first row.
            const Plek binnen = VensterBeheerder::binnenPlek(hoofd);
            ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(binnen.x + 180), std::to_string(binnen.y + 150),
                               "click", "1"}),
                      0);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == hoofd; }))
                << "active " << VensterBeheerder::actiefVenster() << ", main window " << hoofd;
            inRust(kind, "after the click");
            EXPECT_EQ(VensterBeheerder::actiefVenster(), hoofd) << "the find window " << vind << " took the keyboard";
            EXPECT_TRUE(VensterBeheerder::ligtBoven(vind, hoofd)) << erBoven(vind, kind);

            ASSERT_EQ(xdotool({"windowminimize", "--sync", std::to_string(vind)}), 0);
            ASSERT_TRUE(MorvikTest::wachtTot(
                [&] { return VensterBeheerder::wmToestand(vind) == VensterBeheerder::GEMINIMALISEERD; }))
                << kind.alles();
            EXPECT_EQ(VensterBeheerder::wmToestand(hoofd), VensterBeheerder::NORMAAL);
            inRust(kind, "the find window minimised");
            ASSERT_EQ(xdotool({"windowactivate", "--sync", std::to_string(hoofd), "key", toets}), 0);
            EXPECT_TRUE(MorvikTest::wachtTot([&] {
                return VensterBeheerder::wmToestand(vind) == VensterBeheerder::NORMAAL &&
                       VensterBeheerder::ligtBoven(vind, hoofd);
            })) << kind.alles();
            kind.stuurSignaal(SIGTERM);
            EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
        }
    });
}

}

namespace MORVIK_PROEF_BESTAND
{

// Under openbox, xfwm4 and metacity, with the find window open beside the
// main window and a grid cell clicked: "Add a new collection" (Collections
// > Add a collection), and from it the currency's "Change", which opens
// "Currency selection" over it. Closed with Escape, the dialog beneath it
// is the active window again, for the keys typed next (Escape closes it);
// then the main window, not the find window: the letters typed next go
// into the grid's cell and are stored with Ctrl+S.
TEST(MorvikVensterStapel, DialoogOnderEenGeslotenDialoogKrijgtHetToetsenbord)
{
    if (MorvikKindProces::programma().empty())
        GTEST_SKIP() << "the program was not built";
    onderElkeBeheerder([] {
        const std::string bestand = maakBestand(std::string(), 1, true);
        MorvikKindProces kind({bestand}, opHetScherm(maakThuis("genest-stapel-home", "")));
        XVenster hoofd = 0, dialoog = 0, valuta = 0, vind = 0;
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return (hoofd = hoofdVenster(kind)) != 0; }, START_WACHTTIJD))
            << kind.alles();
        ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
        ASSERT_EQ(xdotool({"windowactivate", "--sync", std::to_string(hoofd), "key", "ctrl+f"}), 0);
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            return (vind = getoond("Find text data", kind)) != 0 && VensterBeheerder::actiefVenster() == vind;
        })) << kind.alles();
        // The item's name in the first row.
        const VensterBeheerder::Plek hoofdBinnen = VensterBeheerder::binnenPlek(hoofd);
        ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(hoofdBinnen.x + 180), std::to_string(hoofdBinnen.y + 150),
                           "click", "1"}),
                  0);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == hoofd; }))
            << "active " << VensterBeheerder::actiefVenster() << ", main window " << hoofd;
        ASSERT_TRUE(kiesMenu(hoofd, 3, 0)) << kind.alles();
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            return (dialoog = getoond("Add a new collection", kind)) != 0 && VensterBeheerder::actiefVenster() == dialoog;
        })) << kind.alles();
        // "Change" beside the currency, at the dialog's right edge.
        for (int keer = 0; keer < 5 && !valuta; ++keer)
        {
            const VensterBeheerder::Plek binnen = VensterBeheerder::binnenPlek(dialoog);
            ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(binnen.x + binnen.breedte - 55),
                               std::to_string(binnen.y + 116), "click", "1"}),
                      0);
            MorvikTest::wachtTot([&] { return (valuta = getoond("Currency selection", kind)) != 0; }, 20000);
        }
        ASSERT_NE(valuta, 0u) << kind.alles();
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == valuta; })) << kind.alles();
        ASSERT_EQ(xdotool({"key", "Escape"}), 0);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return getoond("Currency selection", kind) == 0; })) << kind.alles();
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == dialoog; }))
            << "active " << VensterBeheerder::actiefVenster() << ", the dialog " << dialoog << ", main window " << hoofd;
        ASSERT_EQ(xdotool({"key", "Escape"}), 0);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return getoond("Add a new collection", kind) == 0; })) << kind.alles();
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == hoofd; }))
            << "active " << VensterBeheerder::actiefVenster() << ", the find window " << vind << ", main window " << hoofd;
        ASSERT_EQ(xdotool({"type", "--delay", "30", "Letters"}), 0);
        ASSERT_EQ(xdotool({"key", "--delay", "30", "Return", "ctrl+s", "ctrl+q"}), 0);
        // Killed when Ctrl+Q did not end it.
        EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(bestand), wxEmptyString, WXSQLITE_OPEN_READONLY);
        EXPECT_EQ(db.ExecuteScalar("select count(*) from komponenten0 where naam = 'Letters'"), 1)
            << "the letters typed were not stored in the item";
        db.Close();
    });
}

}

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // The splash picture: the child's managed window kept above all others.
    XVenster opstartScherm(const MorvikKindProces& kind)
    {
        for (const XVenster venster : VensterBeheerder::beheerdeVensters(kind.geefPid()))
            if (VensterBeheerder::heeftToestand(venster, "_NET_WM_STATE_ABOVE"))
                return venster;
        return 0;
    }
}

// A start without a file named, the check for updates at start on, and an
// update server that answers late (after the splash was shown) with a newer
// version: its question, and after Yes the download's, is the active window
// with no window of the program over it, the splash picture (kept above
// all) included. A server that never answers: the splash goes after its
// time while the check waits. Either way the splash is gone once the
// database has started.
TEST(MorvikVensterStapel, OpstartSchermLigtNietOverEenVraag)
{
    if (MorvikKindProces::programma().empty())
        GTEST_SKIP() << "the program was not built";
    const struct
    {
        const char* server;
        std::vector<const char*> vragen;
    } gevallen[] = {
        {"laat", {"A newer version is available !", "Download completed successfully."}},
        {"stil", {}},
    };
    for (const auto& geval : gevallen)
    {
        SCOPED_TRACE(geval.server);
        const std::string wortel = MorvikTest::nieuweMap("ftpwortel");
        ASSERT_NO_FATAL_FAILURE(UpdateProef::maakUpdateWortel(wortel));
        FtpProefServer server;
        ASSERT_TRUE(server.start(geval.server, wortel));
        MorvikKindProces kind({}, opHetScherm(maakThuis("opstart-stapel-home",
                                                        UpdateProef::startInstellingen(maakBestand(), server.adres()))));
        // The splash comes first.
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return opstartScherm(kind) != 0; }, START_WACHTTIJD)) << kind.alles();
        for (const char* titel : geval.vragen)
        {
            SCOPED_TRACE(titel);
            XVenster vraag = 0;
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return (vraag = getoond(titel, kind)) != 0; }, START_WACHTTIJD))
                << kind.alles();
            EXPECT_TRUE(MorvikTest::wachtTot(
                [&] { return VensterBeheerder::actiefVenster() == vraag && ligtBovenAlles(vraag, kind); }))
                << "active " << VensterBeheerder::actiefVenster() << ", question " << vraag << erBoven(vraag, kind);
            // Yes to the download (its default button), then No.
            ASSERT_EQ(xdotool({"key", titel == geval.vragen.front() ? "Return" : "Escape"}), 0);
            ASSERT_TRUE(
                MorvikTest::wachtTot([&] { return VensterBeheerder::zoekVenster(kind.geefPid(), titel) == 0; }))
                << kind.alles();
        }
        XVenster hoofd = 0;
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return (hoofd = getoond(HOOFDVENSTER[1], kind)) != 0; }, START_WACHTTIJD))
            << kind.alles();
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return opstartScherm(kind) == 0; })) << kind.alles();
    }
}

// Without a window manager only the program stacks its windows. The two
// questions a start asks in a row with the main window on the screen
// (a newer version, then after Yes the finished download): each lies over
// the main window as the X server stacks them, also after the main window
// was raised meanwhile (as a pager or another program may), and answers a
// real key typed into it.
TEST(MorvikVensterStapel, VragenNaElkaarBovenZonderBeheerder)
{
    if (MorvikKindProces::programma().empty())
        GTEST_SKIP() << "the program was not built";
    struct BeheerderTerug
    {
        ~BeheerderTerug()
        {
            std::string fout;
            EXPECT_TRUE(VensterBeheerder::start(fout, "openbox")) << fout;
        }
    } terug;
    VensterBeheerder::stop();
    const std::string wortel = MorvikTest::nieuweMap("ftpwortel");
    ASSERT_NO_FATAL_FAILURE(UpdateProef::maakUpdateWortel(wortel));
    FtpProefServer server;
    ASSERT_TRUE(server.start("laat", wortel));
    MorvikKindProces kind({}, opHetScherm(maakThuis("vragen-zonder-beheerder-home",
                                                    UpdateProef::startInstellingen(maakBestand(), server.adres()))));
    const auto venster = [&](const char* naam) -> XVenster {
        const std::vector<std::string> gevonden =
            ProgrammaProef::voerUit({"xdotool", "search", "--all", "--onlyvisible", "--pid",
                                     std::to_string(kind.geefPid()), "--name", naam},
                                    120)
                .regels();
        return gevonden.empty() ? 0 : std::stoul(gevonden.front());
    };
    const auto hoofd = [&] {
        for (const char* titel : HOOFDVENSTER)
            if (const XVenster gevonden = venster(titel))
                return gevonden;
        return XVenster(0);
    };
    for (const char* titel : {"A newer version is available !", "Download completed successfully."})
    {
        SCOPED_TRACE(titel);
        XVenster vraag = 0;
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return (vraag = venster(titel)) != 0 && hoofd() != 0; },
                                         START_WACHTTIJD))
            << kind.alles();
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::ligtBovenOpHetScherm(vraag, hoofd()); }))
            << kind.alles();
        ASSERT_EQ(xdotool({"windowraise", std::to_string(hoofd())}), 0);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::ligtBovenOpHetScherm(vraag, hoofd()); }))
            << "the main window raised lies over the question";
        // Yes to the download (its default button), then No.
        ASSERT_EQ(xdotool({"windowfocus", "--sync", std::to_string(vraag), "key",
                           std::string(titel)[0] == 'A' ? "Return" : "Escape"}),
                  0);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster(titel) == 0; })) << kind.alles();
    }
    kind.stuurSignaal(SIGTERM);
    EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
}

}

namespace MORVIK_PROEF_BESTAND
{

// Under each window manager at hand (openbox, xfwm4, metacity): a project
// executed in "Execute a project" (Apply), then the dialog closed, which
// asks "Keep the executions?" over it. The main window minimised by the
// window manager: the question and the dialog it blocks stay (openbox,
// metacity) or go (xfwm4) together, never the question alone; brought back
// (the dialog activated, as a window list does), the question lies over
// its dialog with the keyboard.
TEST(MorvikVensterStapel, VraagEnZijnDialoogGaanSamen)
{
    if (MorvikKindProces::programma().empty())
        GTEST_SKIP() << "the program was not built";
    onderElkeBeheerder([] {
        MorvikKindProces kind({maakBestand(std::string(), 1, true, false, true)},
                              opHetScherm(maakThuis("vraag-stapel-home", "")));
        XVenster hoofd = 0;
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return (hoofd = hoofdVenster(kind)) != 0; }, START_WACHTTIJD))
            << kind.alles();
        ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
        // Data view > Show projects, then Projects > Execute a project.
        ASSERT_TRUE(kiesMenu(hoofd, 4, 1)) << kind.alles();
        XVenster projekten = 0;
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return (projekten = getoond("Morvik is now used for showing", kind)) != 0; }))
            << kind.alles();
        ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, projekten));
        ASSERT_TRUE(kiesMenu(projekten, 5, 1)) << kind.alles();
        XVenster dialoog = 0;
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            return (dialoog = getoond("Execute a project", kind)) != 0 && VensterBeheerder::actiefVenster() == dialoog;
        })) << kind.alles();
        // One unit executed with Apply, the box that says so answered.
        ASSERT_EQ(xdotool({"key", "--delay", "100", "Tab", "Tab", "ctrl+a", "1", "Tab"}), 0);
        ASSERT_EQ(xdotool({"type", "--delay", "30", "One for the test"}), 0);
        ASSERT_EQ(xdotool({"key", "alt+a"}), 0);
        XVenster melding = 0;
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            return (melding = getoond("Morvik Information", kind)) != 0 && VensterBeheerder::actiefVenster() == melding;
        })) << kind.alles();
        ASSERT_EQ(xdotool({"key", "Return"}), 0);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return getoond("Morvik Information", kind) == 0; })) << kind.alles();
        // The dialog closed (the keyboard given to it as a click does).
        ASSERT_EQ(xdotool({"windowactivate", "--sync", std::to_string(dialoog), "key", "Escape"}), 0);
        XVenster vraag = 0;
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            return (vraag = getoond("Keep the executions?", kind)) != 0 && VensterBeheerder::actiefVenster() == vraag;
        })) << kind.alles();

        // The window manager's minimise, as its title-bar button and a task
        // bar ask it.
        ASSERT_EQ(xdotool({"windowminimize", std::to_string(projekten)}), 0);
        ASSERT_TRUE(MorvikTest::wachtTot(
            [&] { return VensterBeheerder::wmToestand(projekten) == VensterBeheerder::GEMINIMALISEERD; }))
            << kind.alles();
        EXPECT_TRUE(MorvikTest::wachtTot([&] {
            const long d = VensterBeheerder::wmToestand(dialoog);
            return d == VensterBeheerder::wmToestand(vraag) &&
                   (d != VensterBeheerder::NORMAAL || VensterBeheerder::ligtBoven(vraag, dialoog));
        })) << "question " << VensterBeheerder::wmToestand(vraag) << ", dialog " << VensterBeheerder::wmToestand(dialoog)
            << erBoven(vraag, kind);
        // Back, as a window list brings the dialog.
        ASSERT_EQ(xdotool({"windowactivate", std::to_string(dialoog)}), 0);
        EXPECT_TRUE(MorvikTest::wachtTot([&] {
            return VensterBeheerder::wmToestand(dialoog) == VensterBeheerder::NORMAAL &&
                   VensterBeheerder::wmToestand(vraag) == VensterBeheerder::NORMAAL &&
                   VensterBeheerder::ligtBoven(vraag, dialoog) && VensterBeheerder::actiefVenster() == vraag;
        })) << "question " << VensterBeheerder::wmToestand(vraag) << ", dialog " << VensterBeheerder::wmToestand(dialoog)
            << ", active " << VensterBeheerder::actiefVenster() << erBoven(vraag, kind);
        kind.stuurSignaal(SIGTERM);
        EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
    });
}

}

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    bool binnen(const VensterBeheerder::Plek& plek, int x, int y)
    {
        return x >= plek.x && y >= plek.y && x < plek.x + plek.breedte && y < plek.y + plek.hoogte;
    }

    // The window's title bar as the window manager draws it: the frame's
    // strip above the window's inside, the pixels in a row. Empty when it
    // is not on the screen.
    std::string titelBalk(XVenster venster)
    {
        const VensterBeheerder::Plek buiten = VensterBeheerder::buitenPlek(venster);
        const VensterBeheerder::Plek inhoud = VensterBeheerder::binnenPlek(venster);
        const wxImage scherm = MorvikTest::schermBeeld(nullptr);
        if (!scherm.IsOk() || inhoud.y <= buiten.y || buiten.x < 0 || buiten.y < 0 ||
            buiten.x + buiten.breedte > scherm.GetWidth() || inhoud.y > scherm.GetHeight())
            return std::string();
        std::string balk;
        for (int y = buiten.y; y < inhoud.y; ++y)
            for (int x = buiten.x; x < buiten.x + buiten.breedte; ++x)
                balk += {static_cast<char>(scherm.GetRed(x, y)), static_cast<char>(scherm.GetGreen(x, y)),
                         static_cast<char>(scherm.GetBlue(x, y))};
        return balk;
    }

    // The title bar of the active window once it is drawn the same at two
    // looks in a row (the window manager draws it active after it told so).
    std::string actieveTitelBalk(XVenster venster)
    {
        std::string vorige, nu;
        MorvikTest::wachtTot([&] {
            vorige = std::exchange(nu, titelBalk(venster));
            return VensterBeheerder::actiefVenster() == venster && !nu.empty() && nu == vorige;
        });
        return nu;
    }
}

// Under openbox, xfwm4 and metacity, each kind of question open over the
// window it blocks: the save question of a memory database (Ctrl+D, a
// message box of the toolkit), a dialog from a menu ("Add a new
// collection"), and a dialog opened from that one ("Currency selection"),
// also with a find window open beside. A click on the main window beside
// the question leaves the question the active window, on top and drawn as
// the active one (its title bar as before the click), and keys typed next
// answer it (Escape closes it, and the dialog beneath is active again).
TEST(MorvikVensterStapel, KlikOpHetHoofdVensterLaatDeVraagActief)
{
    if (MorvikKindProces::programma().empty())
        GTEST_SKIP() << "the program was not built";
    const struct
    {
        const char* naam;
        // The dialogs opened in turn, the last the question clicked beside.
        std::vector<const char*> vragen;
        bool geheugen = false;
        bool vindVenster = false;
    } gevallen[] = {
        {"the save question of a memory database", {"Database is a memory database"}, true},
        {"a dialog from a menu, a find window open", {"Add a new collection"}, false, true},
        {"a dialog from a dialog", {"Add a new collection", "Currency selection"}},
    };
    onderElkeBeheerder([&] {
        for (const auto& geval : gevallen)
        {
            SCOPED_TRACE(geval.naam);
            MorvikKindProces kind(geval.geheugen ? std::vector<std::string>{"-m"}
                                                 : std::vector<std::string>{maakBestand(std::string(), 1, true)},
                                  opHetScherm(maakThuis("klik-vraag-home", "")));
            XVenster hoofd = 0, vind = 0;
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return (hoofd = hoofdVenster(kind)) != 0; }, START_WACHTTIJD))
                << kind.alles();
            if (geval.geheugen)
            {
                // A new database asks for a collection first: none for now.
                const char* const verzameling = "You must add at least one collection";
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return getoond(verzameling, kind) != 0; }, START_WACHTTIJD))
                    << kind.alles();
                ASSERT_EQ(xdotool({"key", "Escape"}), 0);
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return getoond(verzameling, kind) == 0; })) << kind.alles();
            }
            ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
            if (geval.vindVenster)
            {
                ASSERT_EQ(xdotool({"windowactivate", "--sync", std::to_string(hoofd), "key", "ctrl+f"}), 0);
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return (vind = getoond("Find text data", kind)) != 0; }))
                    << kind.alles();
            }
            std::vector<XVenster> vragen;
            for (const char* titel : geval.vragen)
            {
                if (vragen.empty() && geval.geheugen)
                {
                    ASSERT_EQ(xdotool({"windowactivate", "--sync", std::to_string(hoofd), "key", "ctrl+d"}), 0);
                }
                else if (vragen.empty())
                {
                    // Collections > Add a collection.
                    ASSERT_TRUE(kiesMenu(hoofd, 3, 0)) << kind.alles();
                }
                XVenster vraag = 0;
                for (int keer = 0; keer < 5 && !vraag; ++keer)
                {
                    if (!vragen.empty())
                    {
                        // "Change" beside the currency, at the dialog's right edge.
                        const VensterBeheerder::Plek plek = VensterBeheerder::binnenPlek(vragen.back());
                        ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(plek.x + plek.breedte - 55),
                                           std::to_string(plek.y + 116), "click", "1"}),
                                  0);
                    }
                    MorvikTest::wachtTot([&] { return (vraag = getoond(titel, kind)) != 0; }, 20000);
                }
                ASSERT_NE(vraag, 0u) << titel << kind.alles();
                vragen.push_back(vraag);
            }
            const XVenster vraag = vragen.back();
            const std::string actief = actieveTitelBalk(vraag);
            ASSERT_FALSE(actief.empty()) << "active " << VensterBeheerder::actiefVenster() << ", question " << vraag;

            // A point of the main window that no other window covers.
            const VensterBeheerder::Plek plek = VensterBeheerder::binnenPlek(hoofd);
            std::optional<std::pair<int, int>> punt;
            for (const auto& [x, y] : {std::pair{plek.x + 15, plek.y + plek.hoogte - 15}, {plek.x + 15, plek.y + 60},
                                       {plek.x + plek.breedte - 15, plek.y + plek.hoogte - 15},
                                       {plek.x + plek.breedte - 15, plek.y + 60}})
                if (!punt && std::none_of(vragen.begin(), vragen.end(), [&, x = x, y = y](XVenster v) {
                        return binnen(VensterBeheerder::buitenPlek(v), x, y);
                    }) && !(vind && binnen(VensterBeheerder::buitenPlek(vind), x, y)))
                    punt = std::pair{x, y};
            ASSERT_TRUE(punt.has_value()) << "the main window is covered";
            ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(punt->first), std::to_string(punt->second),
                               "click", "1"}),
                      0);
            // Once the window manager has handled the click (it restacks, or
            // hands the keyboard on): the question is still, or again, the
            // active window, on top and drawn so.
            ASSERT_NO_FATAL_FAILURE(inRust(kind, "after the click"));
            EXPECT_TRUE(MorvikTest::wachtTot([&] {
                return VensterBeheerder::actiefVenster() == vraag && ligtBovenAlles(vraag, kind) &&
                       titelBalk(vraag) == actief;
            })) << "active " << VensterBeheerder::actiefVenster() << ", question " << vraag << ", main window " << hoofd
                << ", the question kept over " << VensterBeheerder::transientVoor(vraag) << erBoven(vraag, kind);
            for (size_t nummer = vragen.size(); nummer-- > 0;)
            {
                SCOPED_TRACE(geval.vragen[nummer]);
                ASSERT_EQ(xdotool({"key", "Escape"}), 0);
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return getoond(geval.vragen[nummer], kind) == 0; }))
                    << kind.alles();
                const XVenster onder = nummer > 0 ? vragen[nummer - 1] : hoofd;
                EXPECT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == onder; }))
                    << "active " << VensterBeheerder::actiefVenster() << ", beneath " << onder;
            }
            // Cancel of the save question closed nothing.
            EXPECT_EQ(VensterBeheerder::wmToestand(hoofd), VensterBeheerder::NORMAAL);
            EXPECT_TRUE(MorvikKindProces::leeft(kind.geefPid()));
            kind.stuurSignaal(SIGTERM);
            EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
        }
    });
}

}

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // A data file with one collection of two items, "AAA1" (the first row)
    // and "ZZZ9", closed again.
    std::string maakBestandMetTweeItems()
    {
        MorvikTestApplikatie& app = morvikApp();
        const std::string pad = MorvikTest::nieuweMap("vondst") + "/vondst.dbmk";
        EXPECT_TRUE(wxFile().Create(wxString::FromUTF8(pad), true));
        EXPECT_EQ(app.openDBBestand(wxFileName(wxString::FromUTF8(pad)), false, wxEmptyString), 0);
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        EXPECT_EQ(app.startDatabase(), 0);
        Verzameling verzameling(wxS("Parts"), wxS("The drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
        EXPECT_EQ(app.voegToeVerzameling(verzameling, 1), 0);
        for (const char* naam : {"AAA1", "ZZZ9"})
        {
            Komponent item(verzameling.naam, wxString::FromUTF8(naam), wxS("DIP8"), wxS("Signetics"), wxS("A timer"),
                           wxEmptyString, wxEmptyString, wxS("Drawer 2"), 25, 0.35f, verzameling.label,
                           wxDateTime(2, wxDateTime::Jan, 2024), wxDateTime(3, wxDateTime::Feb, 2024));
            EXPECT_EQ(app.voegToe(item, verzameling, 1), 0) << naam;
        }
        app.stopDatabase();
        app.sluit();
        return pad;
    }
}

// A cell of the first row clicked, then a find from each find window (its
// key, the term of the second row's item, Return): the grid has the
// keyboard, and a letter typed then with Return edits the found row's cell,
// never the cell clicked before (the file read back after the program
// ended).
TEST(MorvikVensterStapel, ToetsenNaEenVondstGaanNaarDeGevondenRij)
{
    if (MorvikKindProces::programma().empty())
        GTEST_SKIP() << "the program was not built";
    for (const auto& [titel, toets] : {std::pair{"Find text data", "ctrl+f"}, {"Find and replace text data", "ctrl+r"}})
    {
        SCOPED_TRACE(titel);
        const std::string bestand = maakBestandMetTweeItems();
        MorvikKindProces kind({bestand}, opHetScherm(maakThuis("vondst-home", "")));
        XVenster hoofd = 0, vind = 0;
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return (hoofd = hoofdVenster(kind)) != 0; }, START_WACHTTIJD))
            << kind.alles();
        ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
        // The first row's name.
        const VensterBeheerder::Plek binnen = VensterBeheerder::binnenPlek(hoofd);
        ASSERT_EQ(xdotool({"mousemove", "--sync", std::to_string(binnen.x + 180), std::to_string(binnen.y + 150),
                           "click", "1"}),
                  0);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == hoofd; }));
        ASSERT_EQ(xdotool({"key", toets}), 0);
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            return (vind = getoond(titel, kind)) != 0 && VensterBeheerder::actiefVenster() == vind;
        })) << kind.alles();
        ASSERT_EQ(xdotool({"key", "--delay", "50", "ctrl+a", "Z", "Z", "Z", "9", "Return"}), 0);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::actiefVenster() == hoofd; }))
            << "active " << VensterBeheerder::actiefVenster() << kind.alles();
        ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
        ASSERT_EQ(xdotool({"key", "--delay", "100", "Q", "Return"}), 0);
        ASSERT_NO_FATAL_FAILURE(wachtOpProgramma(kind, hoofd));
        kind.stuurSignaal(SIGTERM);
        ASSERT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();

        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(bestand));
        wxSQLite3ResultSet rijen = db.ExecuteQuery("select naam from komponenten0 order by comp_id");
        std::vector<std::string> namen;
        while (rijen.NextRow())
            namen.push_back(rijen.GetAsString(0).ToStdString());
        rijen.Finalize();
        db.Close();
        EXPECT_EQ(namen, (std::vector<std::string>{"AAA1", "Q"}));
    }
}

}
