// The program as a user starts it, run as a child process: the command
// line's answers and errors, the starts without a display (a private Xvfb
// that is gone again after SIGTERM, or a clear message), and the window on
// a display with a data file.
#include "browserProef.h"
#include "desktopPriveScherm.h"
#include "ftpProefServer.h"
#include "guitest.h"
#include "ipv4Adres.h"
#include "morvikKindProces.h"
#include "morvikTestApplikatie.h"
#include "programmaProef.h"
#include "slotHouder.h"
#include "vensterBeheerder.h"
#include "vensterSluitenProef.h"
#include "webProef.h"

#include "testomgeving.h"
#include "updateProef.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <signal.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    const char* const NIET_GUI = "Morvik is running in non-GUI mode.";

    // xdotool on the test's display, to its end (a search that met a window
    // of the child going away is run again): its exit code and output.
    ProgrammaProef::Uitkomst xdotoolUit(std::vector<std::string> argumenten, int seconden = 120)
    {
        argumenten.insert(argumenten.begin(), "xdotool");
        return ProgrammaProef::voerUit(argumenten, seconden);
    }

    std::string leesBestand(const std::string& pad)
    {
        std::ifstream in(pad, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    bool bestaat(const std::string& pad)
    {
        struct stat st;
        return stat(pad.c_str(), &st) == 0;
    }

    std::vector<std::string> mapInhoud(const std::string& map)
    {
        std::vector<std::string> namen;
        if (DIR* d = opendir(map.c_str()))
        {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    namen.push_back(e->d_name);
            closedir(d);
        }
        return namen;
    }

    std::vector<std::string> regels(const std::string& tekst)
    {
        std::vector<std::string> uit;
        std::istringstream in(tekst);
        for (std::string r; std::getline(in, r);)
            if (!r.empty())
                uit.push_back(r);
        return uit;
    }
}

class MorvikProgramma : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (MorvikKindProces::programma().empty())
            GTEST_SKIP() << "the program was not built";
    }

    // The child's PATH with a stand-in Xvfb in front that only leaves a
    // mark: for the cases in which nothing may be started.
    std::string padMetMerkXvfb()
    {
        const std::string map = MorvikTest::nieuweMap("merk-xvfb");
        merk = map + "/gestart";
        const std::string script = map + "/Xvfb";
        std::ofstream(script) << "#!/bin/sh\ntouch '" << merk << "'\nexit 1\n";
        chmod(script.c_str(), 0755);
        return map + ":/usr/bin:/bin";
    }

    static MorvikKindProces::Instellingen zonderScherm()
    {
        return MorvikKindProces::Instellingen{};
    }

    // A data file with one collection of three items (and a project when
    // asked), made with the data operations and closed again (so that no
    // open stamp stays in it).
    std::string maakDemoBestand(const std::string& naam = "demo.dbmk", bool metProjekt = false)
    {
        MorvikTestApplikatie& app = morvikApp();
        const std::string pad = MorvikTest::nieuweMap("demo") + "/" + naam;
        EXPECT_FALSE(app.isOpen());
        EXPECT_TRUE(wxFile().Create(wxString::FromUTF8(pad), true));
        EXPECT_EQ(app.openDBBestand(wxFileName(wxString::FromUTF8(pad)), false, wxEmptyString), 0);
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        EXPECT_EQ(app.startDatabase(), 0);
        Verzameling v(wxS("Resistors and chips"), wxS("The drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
        EXPECT_EQ(app.voegToeVerzameling(v, 1), 0);
        const char* namen[][4] = {{"LM317", "TO-220", "Texas", "Drawer 1"},
                                  {"NE555", "DIP8", "Signetics", "Drawer 2"},
                                  {"BC547", "TO-92", "Philips", "Drawer 3"}};
        int aantal = 10;
        std::vector<Komponent> komponenten;
        for (const auto& n : namen)
        {
            Komponent k(v.naam, wxString::FromUTF8(n[0]), wxString::FromUTF8(n[1]), wxString::FromUTF8(n[2]),
                        wxS("A part of the demo"), wxS("https://example.org/part"), wxEmptyString,
                        wxString::FromUTF8(n[3]), aantal, 0.35f, v.label, wxDateTime(2, wxDateTime::Jan, 2024),
                        wxDateTime(3, wxDateTime::Feb, 2024));
            aantal += 15;
            EXPECT_EQ(app.voegToe(k, v, 1), 0) << n[0];
            komponenten.push_back(k);
        }
        if (metProjekt)
        {
            // One LM317 (of 10 in stock) per unit.
            Projekt projekt(wxS("Amplifier"), wxS("Two stages"), wxS("Note"), wxS("Note 2"), wxS("Note 3"), wxImage());
            EXPECT_EQ(app.voegToeProjekt(projekt, 1, 1), 0);
            EXPECT_EQ(app.wijsToe(komponenten[0], app.geefProjekt(1, projekt.label, 0), 1, wxS("regulator"),
                                  wxDateTime(4, wxDateTime::Feb, 2024), 1),
                      0);
        }
        app.stopDatabase();
        app.sluit();
        return pad;
    }

    // The child's private displays left in its runtime folder.
    static std::vector<std::string> priveSchermMappen(const MorvikKindProces& kind)
    {
        std::vector<std::string> over;
        for (const std::string& naam : mapInhoud(kind.geefHome() + "/runtime"))
            if (naam.rfind("morvik-scherm-", 0) == 0)
                over.push_back(naam);
        return over;
    }

    std::string merk;
};

TEST_F(MorvikProgramma, OpdrachtRegelAntwoordenEnFouten)
{
    struct Geval
    {
        std::vector<std::string> argumenten;
        int code;
        const char* tekst; // in standard output for 0, standard error otherwise
    };
    const std::vector<Geval> gevallen = {
        {{"-h"}, 0, "--address"},
        // -p is only checked: the port comes with -a.
        {{"-h"}, 0, "it does not set the port"},
        {{"--help", "-m"}, 0, "Morvik file (*.dbmk)"},
        {{"-v"}, 0, "Release date and version : 14.12.2024_3.9.2.a"},
        {{"--port=x"}, 1, "Usage"},
        {{"-p", "x"}, 1, "Usage"},
        {{"-q"}, 1, "Usage"},
        {{"a.dbmk", "b.dbmk"}, 1, "Usage"},
        {{"-a", "127.0.0.1:0"}, 1, "is not a number from 1 to 65535"},
        {{"-a", "127.0.0.1:70000"}, 1, "is not a number from 1 to 65535"},
        {{"-a", "127.0.0.1:abc"}, 1, "is not a number from 1 to 65535"},
        {{"-a", "no-such-host.invalid:8080"}, 1, "cannot be resolved"},
    };
    for (const Geval& geval : gevallen)
    {
        MorvikKindProces::Instellingen instellingen;
        instellingen.pad = padMetMerkXvfb();
        MorvikKindProces kind(geval.argumenten, instellingen);
        EXPECT_EQ(kind.wachtOpEinde(), geval.code) << geval.argumenten[0] << "\n" << kind.alles();
        const std::string& uit = geval.code == 0 && geval.argumenten[0] != "-v" ? kind.uitvoer() : kind.fouten();
        EXPECT_NE(uit.find(geval.tekst), std::string::npos) << geval.argumenten[0] << "\n" << kind.alles();
        // Nothing was started: no display, no settings written.
        EXPECT_FALSE(bestaat(merk)) << geval.argumenten[0];
        EXPECT_TRUE(mapInhoud(kind.geefHome() + "/config").empty()) << geval.argumenten[0];
    }

    // -v: exactly the notice and the release line, with a display too.
    for (bool metBeeldscherm : {false, true})
    {
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = metBeeldscherm;
        MorvikKindProces kind({"-v"}, instellingen);
        ASSERT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        const std::vector<std::string> r = regels(kind.fouten());
        ASSERT_EQ(r.size(), 2u) << kind.alles();
        EXPECT_NE(r[0].find("Zembrel"), std::string::npos) << r[0];
        EXPECT_EQ(r[1], "Release date and version : 14.12.2024_3.9.2.a");
    }
}

TEST_F(MorvikProgramma, ZonderBeeldscherm)
{
    const std::string bestand = MorvikTest::nieuweMap("geen-scherm") + "/x.dbmk";
    std::ofstream(bestand) << "";

    // A windowed start points to the modes that need no display.
    {
        MorvikKindProces::Instellingen instellingen;
        instellingen.pad = padMetMerkXvfb();
        MorvikKindProces kind({bestand}, instellingen);
        EXPECT_EQ(kind.wachtOpEinde(), 1) << kind.alles();
        EXPECT_NE(kind.fouten().find("-a address"), std::string::npos) << kind.alles();
        EXPECT_EQ(regels(kind.fouten()).size(), 1u) << kind.alles();
        EXPECT_FALSE(bestaat(merk));
    }
    // No Xvfb to make one: one line naming the package.
    const std::string leeg = MorvikTest::nieuweMap("leeg-pad");
    for (const std::vector<std::string>& argumenten :
         std::vector<std::vector<std::string>>{{"-a", "127.0.0.1", bestand}, {"-nw"}})
    {
        MorvikKindProces::Instellingen instellingen;
        instellingen.pad = leeg;
        MorvikKindProces kind(argumenten, instellingen);
        EXPECT_EQ(kind.wachtOpEinde(), 2) << kind.alles();
        EXPECT_NE(kind.fouten().find("install the package xvfb"), std::string::npos) << kind.alles();
        EXPECT_EQ(regels(kind.fouten()).size(), 1u) << kind.alles();
    }
}

TEST_F(MorvikProgramma, AdresZonderBeeldschermDraaitAlleenLezendTotSIGTERM)
{
    const std::string bestand = maakDemoBestand();
    struct Geval
    {
        const char* adres;
        const char* verwacht;
    };
    for (const Geval& geval : {Geval{"127.0.0.1", "127.0.0.1:2069"}, Geval{"localhost:8080", "127.0.0.1:8080"}})
    {
        const std::string voor = leesBestand(bestand);
        MorvikKindProces kind({"-a", geval.adres, bestand}, zonderScherm());
        ASSERT_TRUE(kind.wachtOpTekst(geval.verwacht)) << kind.alles();
        EXPECT_NE(kind.fouten().find(NIET_GUI), std::string::npos) << kind.alles();
        const std::vector<pid_t> xvfb = MorvikKindProces::kinderen(kind.geefPid(), "Xvfb");
        ASSERT_EQ(xvfb.size(), 1u) << kind.alles();
        EXPECT_EQ(priveSchermMappen(kind).size(), 1u);

        kind.stuurSignaal(SIGTERM);
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        EXPECT_FALSE(MorvikKindProces::leeft(xvfb[0])) << "Xvfb left behind";
        EXPECT_TRUE(priveSchermMappen(kind).empty());
        // Read-only: the file is exactly as it was.
        EXPECT_EQ(leesBestand(bestand), voor);
        EXPECT_EQ(kind.fouten().find("error"), std::string::npos) << kind.alles();
    }
}

TEST_F(MorvikProgramma, VroegSignaalStoptNetjes)
{
    // SIGTERM before the program could handle it: it waits, and the start
    // ends in order with nothing left behind.
    MorvikKindProces::Instellingen instellingen;
    instellingen.stopSignalenUitgesteld = true;
    MorvikKindProces kind({"-a", "127.0.0.1", "-m"}, instellingen);
    kind.stuurSignaal(SIGTERM);
    EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
    EXPECT_NE(kind.fouten().find("a stop signal was received"), std::string::npos) << kind.alles();
    EXPECT_TRUE(priveSchermMappen(kind).empty());
}

TEST_F(MorvikProgramma, EersteStartZonderVensterBlijftNietHangen)
{
    MorvikKindProces kind({"-nw"}, zonderScherm());
    ASSERT_TRUE(kind.wachtOpTekst(NIET_GUI)) << kind.alles();
    // The questions of a first start are answered for nobody and logged.
    ASSERT_TRUE(kind.wachtOpTekst("\"An easy introduction to Morvik\" was answered")) << kind.alles();
    EXPECT_NE(kind.fouten().find("\"Currency selection\" was answered Cancel."), std::string::npos) << kind.alles();
    kind.stuurSignaal(SIGTERM);
    EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
    // Answers nobody gave do not use up the first start.
    const std::string instellingen = kind.geefHome() + "/config";
    std::string alles;
    for (const std::string& naam : mapInhoud(instellingen))
        alles += leesBestand(instellingen + "/" + naam);
    EXPECT_EQ(alles.find("TovenaarGetoond=1"), std::string::npos) << alles;
}

TEST_F(MorvikProgramma, GeheugenGaatVoorNieuw)
{
    for (const std::vector<std::string>& argumenten :
         std::vector<std::vector<std::string>>{{"-m", "-n", "-nw"}, {"-a", "127.0.0.1:8082", "-m", "-n"}})
    {
        MorvikKindProces kind(argumenten, zonderScherm());
        ASSERT_TRUE(kind.wachtOpTekst(NIET_GUI)) << kind.alles();
        kind.stuurSignaal(SIGTERM);
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        // "n" would have asked for a path; a memory start asks nothing.
        EXPECT_EQ(kind.fouten().find("was answered"), std::string::npos) << kind.alles();
        EXPECT_EQ(kind.fouten().find("rror"), std::string::npos) << kind.alles();
        // A new database is not served.
        EXPECT_EQ(kind.fouten().find("8082"), std::string::npos) << kind.alles();
    }
}

TEST_F(MorvikProgramma, TerminalModusToontGeenVenster)
{
    // On a display too: the window exists but is never shown.
    MorvikKindProces::Instellingen instellingen;
    instellingen.metBeeldscherm = true;
    MorvikKindProces kind({"-nw", "-m"}, instellingen);
    ASSERT_TRUE(kind.wachtOpTekst(NIET_GUI)) << kind.alles();

    // Every window of the process, then the visible ones: there are some,
    // and none of them is shown.
    const ProgrammaProef::Uitkomst alle = xdotoolUit({"search", "--sync", "--pid", std::to_string(kind.geefPid())});
    ASSERT_EQ(alle.kode, 0) << alle.uitvoer;
    const ProgrammaProef::Uitkomst zichtbaar = xdotoolUit({"search", "--onlyvisible", "--pid", std::to_string(kind.geefPid())});
    EXPECT_EQ(zichtbaar.kode, 1) << zichtbaar.uitvoer;
    EXPECT_TRUE(regels(zichtbaar.uitvoer).empty());

    kind.stuurSignaal(SIGTERM);
    EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
}

TEST_F(MorvikProgramma, PriveSchermSterftMetHetProgramma)
{
    // Orphans come to us, so that the server's end can be waited for.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    pid_t xvfb = -1;
    {
        MorvikKindProces kind({"-nw", "-m"}, zonderScherm());
        ASSERT_TRUE(kind.wachtOpTekst(NIET_GUI)) << kind.alles();
        const std::vector<pid_t> gevonden = MorvikKindProces::kinderen(kind.geefPid(), "Xvfb");
        ASSERT_EQ(gevonden.size(), 1u);
        xvfb = gevonden[0];
        kind.stuurSignaal(SIGKILL);
        EXPECT_EQ(kind.wachtOpEinde(), 128 + SIGKILL);
    }
    // Killed with the program by its death signal; reaped here.
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, xvfb, 0));
    ASSERT_GE(pidFd, 0);
    pollfd einde{pidFd, POLLIN, 0};
    EXPECT_EQ(poll(&einde, 1, 60000), 1) << "Xvfb outlived the program";
    close(pidFd);
    waitpid(xvfb, nullptr, WNOHANG);
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    EXPECT_FALSE(MorvikKindProces::leeft(xvfb));
}

TEST_F(MorvikProgramma, VensterMetBestandOpHetBeeldscherm)
{
    const std::string bestand = maakDemoBestand();
    MorvikTestApplikatie& app = morvikApp();
    // Today's overview row comes back only when the program stops the file.
    ASSERT_EQ(app.openDBBestand(wxFileName(wxString::FromUTF8(bestand)), false, wxEmptyString), 0);
    ASSERT_EQ(app.executeEnkel(wxS("delete from databaseOverzicht")), 0);
    app.sluit();

    MorvikKindProces::Instellingen instellingen;
    instellingen.metBeeldscherm = true;
    MorvikKindProces kind({bestand}, instellingen);

    // The window takes the shown collection's type into its title.
    const ProgrammaProef::Uitkomst zoek = xdotoolUit({"search", "--sync", "--onlyvisible", "--name", "^Morvik is now used for keeping track of"});
    ASSERT_EQ(zoek.kode, 0) << zoek.uitvoer << kind.alles();
    EXPECT_FALSE(regels(zoek.uitvoer).empty());

    // The splash lies over the window for its first seconds.
    const char* bewaar = std::getenv("MORVIK_SCHERMAFDRUK_MAP");
    const std::string map = bewaar ? std::string(bewaar) : MorvikTest::nieuweMap("programma");
    MorvikKindProces::Instellingen hulp;
    hulp.metBeeldscherm = true;
    hulp.programma = "import";
    MorvikKindProces foto({"-window", "root", map + "/morvik-start.png"}, hulp);
    EXPECT_EQ(foto.wachtOpEinde(), 0) << foto.alles();
    EXPECT_TRUE(bestaat(map + "/morvik-start.png"));

    kind.stuurSignaal(SIGTERM);
    EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
    // Laying out the window asked the toolkit for nothing it complains of.
    EXPECT_EQ(kind.fouten().find("Gtk-"), std::string::npos) << kind.alles();

    // The file was started and stopped: the stop wrote today's overview row.
    ASSERT_EQ(app.openDBBestand(wxFileName(wxString::FromUTF8(bestand)), true, wxEmptyString), 0);
    EXPECT_GE(app.ExecuteScalar(wxS("select count(*) from databaseOverzicht where logdatum==date('now','localtime')")), 1);
    app.sluit();
}

namespace
{
    // Waits until a visible window of the child carries the name (a
    // pattern of xdotool's); false when the search ended otherwise. Every
    // search names --all: by default xdotool takes a window that meets any
    // one condition, and the child's main window has its process id.
    bool wachtOpVenster(const std::string& naam, const MorvikKindProces& kind)
    {
        return xdotoolUit({"search", "--all", "--sync", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", naam})
                   .kode == 0;
    }

    // The lines of the child's settings files that store the last database
    // and its access mode.
    std::string startKeuzeVan(const MorvikKindProces& kind, bool& gevonden)
    {
        // $XDG_CONFIG_HOME/<program>/<program>.conf
        const std::string map = kind.geefHome() + "/config";
        std::string alles;
        gevonden = false;
        for (const std::string& sub : mapInhoud(map))
            for (const std::string& naam : mapInhoud(map + "/" + sub))
                for (const std::string& regel : regels(leesBestand(map + "/" + sub + "/" + naam)))
                {
                    gevonden = true;
                    if (regel.rfind("DBPad=", 0) == 0 || regel.rfind("IsAlleenLezenDB=", 0) == 0)
                        alles += regel + "\n";
                }
        return alles;
    }
}

namespace
{
    const char* const HOOFDVENSTER = "^Morvik is now used for keeping track of";
    const char* const BESCHRIJVING = "^View or edit the description$";
    const char* const NIEUWE_VERZAMELING = "^Add a new collection";
    const char* const PROJEKTVENSTER = "^Morvik is now used for showing";
    const char* const UITVOERING = "^Execute a project$";
    const char* const OVERDRACHT = "^Import items from and external collection";
    const char* const WIZARD = "^An easy introduction to Morvik$";
    // GTK's menus, and a drag's windows, carry the program's name.
    const char* const MENU = "^morvik$";
    const char* const AFBEELDING_VENSTER = "^Display the associated image$";
    // Points in the main window: a cell of the first row, the column titles
    // above it; and one in the picture of the image viewer.
    const int GRID_CEL_X = 240;
    const int GRID_CEL_Y = 150;
    const int GRID_LABEL_Y = 96;
    const int AFBEELDING_X = 60;
    const int AFBEELDING_Y = 100;
    // The picture in the item import dialog.
    const int IMPORT_AFBEELDING_X = 447;
    const int IMPORT_AFBEELDING_Y = 160;
    // "Auto generate part numbers" among the enabled items of the Data view
    // menu with rows selected in the collection view.
    const int ONDERDEELNUMMERS = 12;

    // xdotool on the test's display; its exit code.
    int xdotool(const std::vector<std::string>& argumenten)
    {
        return xdotoolUit(argumenten).kode;
    }

    // Waits for a visible window of the child with the name (a pattern)
    // and gives it the keyboard, as a click on it would.
    bool geefFocus(const std::string& naam, const MorvikKindProces& kind)
    {
        return xdotool({"search", "--all", "--sync", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", naam,
                        "windowfocus", "--sync"}) == 0;
    }

    // A click with a mouse button at a point of a visible window of the
    // child, once it is there.
    bool klikMet(int knop, const std::string& naam, const MorvikKindProces& kind, int x, int y)
    {
        return geefFocus(naam, kind) &&
               xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", naam, "mousemove",
                        "--window", "%1", "--sync", std::to_string(x), std::to_string(y), "click", std::to_string(knop)}) == 0;
    }

    bool klik(const std::string& naam, const MorvikKindProces& kind, int x, int y)
    {
        return klikMet(1, naam, kind, x, y);
    }

    bool toetsen(const std::vector<std::string>& toetsen)
    {
        std::vector<std::string> argumenten = {"key", "--delay", "30"};
        argumenten.insert(argumenten.end(), toetsen.begin(), toetsen.end());
        return xdotool(argumenten) == 0;
    }

    // Waits until no visible window of the child carries the name any more
    // (xdotool waits only for one to come); false when one stays.
    bool wachtTotWeg(const std::string& naam, const MorvikKindProces& kind)
    {
        return MorvikTest::wachtTot([&] {
            return xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", naam}) != 0;
        });
    }

    // A home of the child's own whose settings file holds the text.
    std::string maakThuis(const std::string& naam, const std::string& instellingen)
    {
        const std::string thuis = MorvikTest::nieuweMap(naam);
        const std::string map = thuis + "/config/Morvik";
        EXPECT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(map), 0700, wxPATH_MKDIR_FULL));
        std::ofstream(map + "/Morvik.conf") << instellingen;
        return thuis;
    }

    // The first row's description edited and confirmed: pending work a stop
    // must keep.
    void bewerkEersteBeschrijving(const MorvikKindProces& kind)
    {
        ASSERT_TRUE(klik(HOOFDVENSTER, kind, 15, 150)) << kind.alles();
        ASSERT_TRUE(toetsen({"ctrl+g"}));
        ASSERT_TRUE(geefFocus(BESCHRIJVING, kind)) << kind.alles();
        ASSERT_TRUE(toetsen({"ctrl+End"}));
        ASSERT_EQ(xdotool({"type", "--delay", "30", " Checked by the stop."}), 0);
        ASSERT_TRUE(toetsen({"alt+o"}));
        ASSERT_TRUE(wachtTotWeg(BESCHRIJVING, kind)) << kind.alles();
    }

    // The window of the menu that is shown: its id, empty when none is.
    std::string getoondMenu()
    {
        return xdotoolUit({"search", "--onlyvisible", "--name", "^morvik$"}).uitvoer;
    }

    // A menu item by keyboard: F10 opens the first title and Right moves on
    // to the next; Down then Home go to the first item (a menu reached by
    // Right has none selected, and Home moves only a selection) and Down
    // over the enabled ones. Each title's menu is a window of its own (with
    // the program's name): a key is typed only once the menu of the one
    // before is shown, as keys typed between two menus are lost. The pointer
    // goes off the window first, so that no tool tip (a window with the
    // same name) comes up under it.
    bool openMenu(int titel, std::string& getoond)
    {
        if (xdotool({"mousemove", "--sync", "1279", "1023"}) != 0)
            return false;
        getoond = getoondMenu();
        for (int stap = 0; stap <= titel; ++stap)
        {
            if (!toetsen({stap == 0 ? "F10" : "Right"}))
                return false;
            std::string nu;
            if (!MorvikTest::wachtTot([&] { return !(nu = getoondMenu()).empty() && nu != getoond; }))
                return false;
            getoond = nu;
        }
        return true;
    }

    bool kiesMenu(int titel, int item)
    {
        std::string getoond;
        if (!openMenu(titel, getoond))
            return false;
        std::vector<std::string> kiezen = {"Down", "Home"};
        kiezen.insert(kiezen.end(), static_cast<size_t>(item), "Down");
        kiezen.push_back("Return");
        return toetsen(kiezen);
    }

    // The left button pressed at a point of a window of the child and the
    // pointer moved on with it held, far enough to start a drag.
    bool sleepVanaf(const std::string& naam, const MorvikKindProces& kind, int x, int y)
    {
        if (!geefFocus(naam, kind) ||
            xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", naam, "mousemove",
                     "--window", "%1", "--sync", std::to_string(x), std::to_string(y), "mousedown", "1"}) != 0)
            return false;
        for (int stap = 0; stap < 6; ++stap)
            if (xdotool({"mousemove_relative", "--sync", "15", "10"}) != 0)
                return false;
        return true;
    }

    // A picture for each of the demo file's items.
    void geefAfbeeldingen(const std::string& bestand)
    {
        MorvikTestApplikatie& app = morvikApp();
        ASSERT_EQ(app.openDBBestand(wxFileName(wxString::FromUTF8(bestand)), false, wxEmptyString), 0);
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        EXPECT_EQ(app.startDatabase(), 0);
        wxImage beeld(200, 150);
        beeld.SetRGB(wxRect(0, 0, 200, 150), 200, 40, 40);
        beeld.SetType(wxBITMAP_TYPE_PNG);
        for (const char* naam : {"LM317", "NE555", "BC547"})
        {
            Komponent komponent;
            komponent.verzameling = wxS("komponenten0");
            komponent.naam = wxString::FromUTF8(naam);
            komponent.verpakking = wxString::FromUTF8(naam == std::string("LM317") ? "TO-220"
                                                      : naam == std::string("NE555") ? "DIP8"
                                                                                     : "TO-92");
            EXPECT_EQ(app.veranderAfbeelding(komponent, 0, beeld, 1), 0) << naam;
        }
        app.stopDatabase();
        app.sluit();
    }

    // Items PART00000 on of the file's collection, added as one list.
    void voegItemsToe(const std::string& bestand, int aantal)
    {
        MorvikTestApplikatie& app = morvikApp();
        ASSERT_EQ(app.openDBBestand(wxFileName(wxString::FromUTF8(bestand)), false, wxEmptyString), 0);
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        EXPECT_EQ(app.startDatabase(), 0);
        KomponentLijst lijst;
        for (int i = 0; i < aantal; ++i)
            lijst.Add(Komponent(wxS("komponenten0"), wxString::Format("PART%05d", i), wxS("DIP8"), wxS("Signetics"),
                                wxS("One of many"), wxS("https://example.org/part"), wxEmptyString, wxS("Drawer 2"), 5,
                                0.35f, wxS("Resistors and chips"), wxDateTime(2, wxDateTime::Jan, 2024),
                                wxDateTime(3, wxDateTime::Feb, 2024)));
        EXPECT_EQ(app.voegToe(lijst, wxS("komponenten0"), 1), 0);
        app.stopDatabase();
        app.sluit();
    }

    // The lines of every settings file of the child.
    std::string instellingenVan(const MorvikKindProces& kind)
    {
        const std::string map = kind.geefHome() + "/config";
        std::string alles;
        for (const std::string& sub : mapInhoud(map))
            for (const std::string& naam : mapInhoud(map + "/" + sub))
                alles += leesBestand(map + "/" + sub + "/" + naam);
        return alles;
    }
}

namespace
{
    // The frame the window draws around its grid, in its own red: the
    // rows of the screen where it runs across the left part of the grid.
    struct GridKader
    {
        int boven = -1;
        int onder = -1;
        bool operator==(const GridKader& ander) const { return boven == ander.boven && onder == ander.onder; }
    };

    GridKader zoekGridKader(const wxImage& beeld)
    {
        GridKader kader;
        // Left of where a splash in the middle of the screen could lie.
        const int breedte = std::min(beeld.GetWidth(), 300);
        for (int y = 0; y < beeld.GetHeight(); ++y)
        {
            int rood = 0;
            for (int x = 0; x < breedte; ++x)
                rood += std::abs(beeld.GetRed(x, y) - 246) < 4 && std::abs(beeld.GetGreen(x, y) - 59) < 4 &&
                        std::abs(beeld.GetBlue(x, y) - 61) < 4;
            if (rood < breedte / 3)
                continue;
            if (kader.boven < 0)
                kader.boven = y;
            kader.onder = y;
        }
        return kader;
    }

    // The sash below the grid's pane: the first line below the frame, past
    // the grid's tool row, drawn across the window in one colour that is
    // not the pane's.
    int zoekSash(const wxImage& beeld, const GridKader& kader)
    {
        const auto kleur = [&](int x, int y) {
            return wxColour(beeld.GetRed(x, y), beeld.GetGreen(x, y), beeld.GetBlue(x, y));
        };
        const wxColour paneel = kleur(600, kader.onder + 2);
        for (int y = kader.onder + 2; y < beeld.GetHeight(); ++y)
            if (kleur(20, y) == kleur(600, y) && kleur(600, y) == kleur(900, y) && kleur(600, y) != paneel)
                return y;
        return -1;
    }

    // The screen as it is drawn now.
    wxImage schermFoto()
    {
        const std::string pad = MorvikTest::nieuweMap("foto") + "/scherm.png";
        MorvikKindProces::Instellingen hulp;
        hulp.metBeeldscherm = true;
        hulp.programma = "import";
        MorvikKindProces foto({"-window", "root", pad}, hulp);
        if (foto.wachtOpEinde() != 0)
            return wxImage();
        wxImage beeld;
        beeld.LoadFile(wxString::FromUTF8(pad), wxBITMAP_TYPE_PNG);
        return beeld;
    }

    // The grid's frame once the window has settled: the same in three
    // pictures of the screen in a row (the window is laid out again while
    // it is shown and its sizes arrive).
    GridKader wachtOpStilGridKader()
    {
        GridKader vorige;
        int gelijk = 0;
        for (int poging = 0; poging < 200 && gelijk < 2; ++poging)
        {
            const wxImage beeld = schermFoto();
            if (!beeld.IsOk())
                continue;
            const GridKader nu = zoekGridKader(beeld);
            gelijk = nu.onder > nu.boven && nu == vorige ? gelijk + 1 : 0;
            vorige = nu;
        }
        return gelijk >= 2 ? vorige : GridKader{};
    }

    // The stored value of a key in the child's settings ("" when none).
    std::string opgeslagen(const MorvikKindProces& kind, const std::string& sleutel)
    {
        for (const std::string& regel : regels(instellingenVan(kind)))
            if (regel.rfind(sleutel + "=", 0) == 0)
                return regel.substr(sleutel.size() + 1);
        return std::string();
    }

    // Where a window of the child lies on the screen, once it stays put.
    wxRect wachtOpVensterPlek(const std::string& naam, const MorvikKindProces& kind)
    {
        std::string vorige, nu;
        if (!MorvikTest::wachtTot([&] {
                nu = xdotoolUit({"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", naam,
                                 "getwindowgeometry", "--shell", "%1"})
                         .uitvoer;
                const bool vast = !nu.empty() && nu == vorige;
                vorige = nu;
                return vast;
            }))
            return wxRect();
        std::map<std::string, int> waarden;
        for (const std::string& regel : regels(nu))
            if (const size_t is = regel.find('='); is != std::string::npos)
                waarden[regel.substr(0, is)] = std::atoi(regel.c_str() + is + 1);
        return wxRect(waarden["X"], waarden["Y"], waarden["WIDTH"], waarden["HEIGHT"]);
    }

    // The middle of the image viewer's sash: the lowest band drawn across
    // the whole window in one colour that is not the window's own (its
    // lower pane's rows each hold a control or the window's colour at one
    // of the three points); -1 when there is none.
    int zoekAfbeeldingSash(const wxImage& beeld, const wxRect& venster)
    {
        const auto kleur = [&](int x, int y) {
            return wxColour(beeld.GetRed(x, y), beeld.GetGreen(x, y), beeld.GetBlue(x, y));
        };
        const int links = venster.x + 2, midden = venster.x + venster.width / 2, rechts = venster.GetRight() - 2;
        const wxColour achtergrond = kleur(links, venster.GetBottom() - 2);
        const auto isSash = [&](int y) {
            return kleur(links, y) == kleur(midden, y) && kleur(midden, y) == kleur(rechts, y) && kleur(links, y) != achtergrond;
        };
        for (int onder = venster.GetBottom() - 2; onder > venster.y; --onder)
            if (isSash(onder))
            {
                int boven = onder;
                while (boven > venster.y && isSash(boven - 1))
                    --boven;
                return (boven + onder) / 2;
            }
        return -1;
    }

    // A point on the sash of the main window (under its grid) or of the
    // image viewer (lying at venster) in one picture of the screen; y is -1
    // when there is none.
    wxPoint sashInBeeld(const wxImage& beeld, bool isAfbeelding, const wxRect& venster)
    {
        if (!isAfbeelding)
        {
            const GridKader kader = zoekGridKader(beeld);
            const int sash = kader.onder > kader.boven ? zoekSash(beeld, kader) : -1;
            return wxPoint(400, sash < 0 ? -1 : sash + 2);
        }
        if (wxRect(beeld.GetSize()).Contains(venster))
            return wxPoint(venster.x + venster.width / 2, zoekAfbeeldingSash(beeld, venster));
        return wxPoint(0, -1);
    }

    // A point on the sash of the window on the screen, the same in three
    // pictures of the screen in a row: a window that closed over it leaves
    // its pixels until the window below is drawn again, which takes a while
    // on a busy machine. y is -1 when none was found.
    wxPoint zoekSplitterSash(const std::string& naam, const MorvikKindProces& kind)
    {
        const bool isAfbeelding = naam == AFBEELDING_VENSTER;
        const wxRect venster = isAfbeelding ? wachtOpVensterPlek(naam, kind) : wxRect();
        if (isAfbeelding && venster.IsEmpty())
            return wxPoint(0, -1);
        wxPoint vorige(0, -1);
        int gelijk = 0;
        for (int poging = 0; poging < 200 && gelijk < 2; ++poging)
        {
            const wxImage beeld = schermFoto();
            if (!beeld.IsOk())
                continue;
            const wxPoint nu = sashInBeeld(beeld, isAfbeelding, venster);
            gelijk = nu.y >= 0 && nu == vorige ? gelijk + 1 : 0;
            vorige = nu;
        }
        return gelijk >= 2 ? vorige : wxPoint(0, -1);
    }

    // The splitter's sash of the window pressed with the left button and
    // dragged up, the button kept down: held once the sash drawn on the
    // screen lies above where it was pressed and not above the pointer, as
    // only a splitter that took the press follows the pointer. The drawn
    // sash is not compared to the pointer's place: the splitter follows
    // every motion, but while the button is down the window is drawn anew
    // only with the next motion or the release, so the screen keeps the
    // sash a motion behind the pointer (and a window that closed over the
    // sash may leave pixels that look like one). The pointer goes up a step
    // at a time until a move shows, at most the distance (a move shows long
    // before either pane is down to its minimum height). A press that
    // missed is let go and made again. What went wrong, empty when nothing
    // did.
    std::string houdSash(const std::string& naam, const MorvikKindProces& kind, int verste)
    {
        const bool isAfbeelding = naam == AFBEELDING_VENSTER;
        const int stap = 10;
        std::string waarom;
        for (int poging = 0; poging < 3; ++poging)
        {
            if (poging > 0 && xdotool({"mouseup", "1"}) != 0)
                return "xdotool could not let the button go";
            if (!geefFocus(naam, kind))
                return "the window did not get the focus";
            const wxPoint sash = zoekSplitterSash(naam, kind);
            if (sash.y < 0)
                return "no sash was found";
            const wxRect venster = isAfbeelding ? wachtOpVensterPlek(naam, kind) : wxRect();
            if (xdotool({"mousemove", "--sync", std::to_string(sash.x), std::to_string(sash.y), "mousedown", "1"}) != 0)
                return "xdotool could not press the button";
            int afstand = 0;
            int nu = -1;
            bool bewogen = true;
            if (MorvikTest::wachtTot([&] {
                    if (afstand < verste)
                    {
                        afstand += stap;
                        bewogen = xdotool({"mousemove", "--sync", std::to_string(sash.x), std::to_string(sash.y - afstand)}) == 0;
                        if (!bewogen)
                            return true;
                    }
                    const wxImage beeld = schermFoto();
                    nu = beeld.IsOk() ? sashInBeeld(beeld, isAfbeelding, venster).y : -1;
                    return nu >= sash.y - afstand - 3 && nu <= sash.y - stap / 2;
                }) &&
                bewogen)
                return std::string();
            if (!bewogen)
                return "xdotool could not move the pointer";
            waarom += "the sash pressed at y " + std::to_string(sash.y) + " and dragged to y " +
                      std::to_string(sash.y - afstand) + " is drawn at y " + std::to_string(nu) + "\n";
        }
        return waarom;
    }
}

// A stop signal ends the program in order whatever it shows, a toolkit's
// dialog or our own, one inside another, before the main loop or inside it:
// the database is stopped as a close stops it (the open stamp gone, no
// journal left), and neither private display nor temporary file stays
// behind.
TEST_F(MorvikProgramma, StopSignaalBeeindigtElkeOpenDialoog)
{
    enum class Begin
    {
        bestand,
        geheugen,
        eersteStart
    };
    // Keys typed into a window once it is shown (none: the one that has
    // the keyboard; the main window's title changes with what it shows).
    struct Stap
    {
        const char* venster;
        std::vector<std::string> toetsen;
        // Typed after the keys.
        const char* tekst = nullptr;
        // A menu title and item (kiesMenu), chosen after the keys.
        int menuTitel = -1;
        int menuItem = 0;
        // A click into the window first: GTK leaves the keyboard with a
        // widget that is gone once the grid was built anew.
        bool klikEerst = false;
        // A window that must have gone first.
        const char* eerstWeg = nullptr;
        // Where the click goes, in the window.
        int klikX = 300;
        int klikY = 300;
        // The keys typed while the child is not run, as on a busy machine:
        // they wait in its queue and are handled one right after the other,
        // with no idle time between them.
        bool opgehouden = false;
        // The mouse button of the click first.
        int knop = 1;
        // A drag begun at the click's point, the button kept down.
        bool sleep = false;
        // The window's sash dragged, the button kept down.
        bool sash = false;
    };
    const auto menu = [](const char* venster, int titel, int item, bool klikEerst = false) {
        return Stap{venster, {}, nullptr, titel, item, klikEerst};
    };
    // A right click into the window.
    const auto rechtsKlik = [](const char* venster, int x, int y) {
        Stap stap{venster, {}, nullptr, -1, 0, true};
        stap.knop = 3;
        stap.klikX = x;
        stap.klikY = y;
        return stap;
    };
    const auto houdSplitter = [](const char* venster) {
        Stap stap{venster, {}};
        stap.sash = true;
        return stap;
    };
    const auto sleepPlaatje = [](const char* venster, int x, int y) {
        Stap stap{venster, {}};
        stap.sleep = true;
        stap.klikX = x;
        stap.klikY = y;
        return stap;
    };
    // The edit made and confirmed in the description editor, then what
    // follows: the stop commits the pending edit.
    const char* const BEWERKT = "A part of the demo Checked by the stop.";
    const auto naBewerking = [](std::vector<Stap> verder) {
        std::vector<Stap> stappen = {{nullptr, {"ctrl+g"}},
                                     {BESCHRIJVING, {"ctrl+End"}, " Checked by the stop."},
                                     {BESCHRIJVING, {"alt+o"}}};
        verder.front().eerstWeg = BESCHRIJVING;
        stappen.insert(stappen.end(), verder.begin(), verder.end());
        return stappen;
    };
    const auto linksKlik = [](const char* venster, int x, int y) {
        Stap stap{venster, {}, nullptr, -1, 0, true};
        stap.klikX = x;
        stap.klikY = y;
        return stap;
    };
    const auto opgehouden = [](const char* venster, std::vector<std::string> toetsen) {
        Stap stap{venster, std::move(toetsen)};
        stap.opgehouden = true;
        return stap;
    };

    struct Geval
    {
        const char* naam;
        Begin begin;
        std::vector<Stap> stappen;
        // What is open when the signal comes.
        const char* venster;
        int signaal;
        // The selected item's description the file holds after the stop
        // (none: not looked at).
        const char* beschrijving = nullptr;
        // Figures the file holds after the stop (SQL, value).
        std::vector<std::pair<const char*, int>> telling = {};
        // The child's PATH (none: the test's own).
        const char* pad = nullptr;
        // Pictures for the file's items.
        bool afbeeldingen = false;
        // Further items for the file, for a loop that runs long.
        int extraItems = 0;
    };
    // Message boxes over a dialog: the data the dialog's command wrote is
    // taken back as its Cancel does.
    const std::vector<std::pair<const char*, int>> nietsUitgevoerd = {
        {"select count(*) from projektenUitgevoerd", 0}, {"select aantal from komponenten0 where naam=='LM317'", 10}};
    // A PATH with no program in it.
    const std::string leegPad = MorvikTest::nieuweMap("geen-programmas");
    // Another file whose items the open one lacks, to transfer from.
    const std::string ander = maakDemoBestand("ander.dbmk");
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(ander));
        db.ExecuteUpdate("update komponenten0 set naam=naam||'B'");
        db.Close();
    }
    // A picture to make an item of.
    const std::string plaatje = MorvikTest::nieuweMap("import-plaatje") + "/onderdeel.png";
    {
        wxImage beeld(200, 150);
        beeld.SetRGB(wxRect(0, 0, 200, 150), 40, 160, 40);
        ASSERT_TRUE(beeld.SaveFile(wxString::FromUTF8(plaatje), wxBITMAP_TYPE_PNG));
    }
    const char* const IMPORT_ITEM = "^Import an item into a collection$";
    const char* const BESTANDEN_KIEZER = "^Select one or more image files";

    const Geval gevallen[] = {
        {"message box", Begin::geheugen, {}, "You must add at least one collection", SIGHUP},
        {"currency before the main loop", Begin::eersteStart, {}, "Currency selection", SIGINT},
        {"first-start wizard", Begin::eersteStart, {{"Currency selection", {"Escape"}}}, "An easy introduction to Morvik",
         SIGTERM},
        {"description editor", Begin::bestand, {{nullptr, {"ctrl+g"}}}, BESCHRIJVING, SIGTERM},
        {"description editor", Begin::bestand, {{nullptr, {"ctrl+g"}}}, BESCHRIJVING, SIGINT},
        {"description editor", Begin::bestand, {{nullptr, {"ctrl+g"}}}, BESCHRIJVING, SIGHUP},
        {"collection dialog", Begin::bestand, {menu(nullptr, 3, 0)}, NIEUWE_VERZAMELING, SIGTERM},
        {"file chooser inside the collection dialog", Begin::bestand,
         {menu(nullptr, 3, 0), {NIEUWE_VERZAMELING, {"alt+o"}}}, "^Select an image file", SIGINT},
        {"project dialog", Begin::bestand, {menu(nullptr, 5, 0)}, "^Add a new project", SIGHUP},
        // The edit made and confirmed, then the editor open again: the
        // pending edit is committed by the stop.
        {"description editor after an edit", Begin::bestand,
         {{nullptr, {"ctrl+g"}},
          {BESCHRIJVING, {"ctrl+End"}, " Checked by the stop."},
          {BESCHRIJVING, {"alt+o"}},
          {HOOFDVENSTER, {"ctrl+g"}, nullptr, -1, 0, false, BESCHRIJVING}},
         BESCHRIJVING, SIGTERM, "A part of the demo Checked by the stop."},
        // Data view > Show projects, then Projects > Execute a project.
        {"execution dialog", Begin::bestand, {menu(nullptr, 4, 1), menu(PROJEKTVENSTER, 5, 1, true)},
         "^Execute a project$", SIGTERM},
        {"assignment manager", Begin::bestand, {menu(nullptr, 5, 1)}, "^Manage collection assignments in projects",
         SIGINT},
        {"BOM import", Begin::bestand, {menu(nullptr, 3, 5)}, "^Import a Bill Of Materials", SIGHUP},
        {"transfer dialog", Begin::bestand, {menu(nullptr, 3, 4)}, OVERDRACHT, SIGTERM},
        {"web browser", Begin::bestand, {menu(nullptr, 6, 0)}, "^The Morvik Web Browser", SIGTERM},
        // Message boxes of the toolkit, each over one of our dialogs: GTK
        // runs them in a loop of its own inside the dialog's.
        // One unit of the project executed: the box that says so.
        {"execution done box", Begin::bestand,
         {menu(nullptr, 4, 1), menu(PROJEKTVENSTER, 5, 1, true),
          {UITVOERING, {"Tab", "Tab", "ctrl+a"}, "1"},
          {UITVOERING, {"Tab"}, "One for the test"},
          {UITVOERING, {"alt+a"}}},
         "^Morvik Information$", SIGTERM, nullptr, nietsUitgevoerd},
        {"execution done box", Begin::bestand,
         {menu(nullptr, 4, 1), menu(PROJEKTVENSTER, 5, 1, true),
          {UITVOERING, {"Tab", "Tab", "ctrl+a"}, "1"},
          {UITVOERING, {"Tab"}, "One for the test"},
          {UITVOERING, {"alt+a"}}},
         "^Morvik Information$", SIGINT, nullptr, nietsUitgevoerd},
        // A new collection named as the one there is (OK waits for a
        // summary): the box that refuses the name.
        {"duplicate collection name", Begin::bestand,
         {menu(nullptr, 3, 0),
          {NIEUWE_VERZAMELING, {}, "Resistors and chips"},
          {NIEUWE_VERZAMELING, {"Tab", "Tab", "Tab", "Tab"}, "Again"},
          {NIEUWE_VERZAMELING, {"shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "Return"}}},
         "^Morvik Error$", SIGTERM, nullptr, {{"select count(*) from verzamelingen", 1}}},
        // The other file typed into the transfer dialog, its first item
        // selected in the list and the transfer button pressed: its
        // question. The keys come at once, as typed ahead on a busy
        // machine: the button the selection enables takes the keyboard.
        {"transfer question", Begin::bestand,
         {menu(nullptr, 3, 4),
          {OVERDRACHT, {}, ander.c_str()},
          opgehouden(OVERDRACHT, {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space", "shift+Tab", "space"})},
         "^Transfer of items is imminent", SIGINT, nullptr, {{"select count(*) from komponenten0", 3}}},
        // Show beside the file's path in the database information, with no
        // program that shows folders.
        {"no program for the folder", Begin::bestand,
         {menu(nullptr, 0, 4), {"^Information about the database$", {"Tab", "Tab", "space"}}}, "^Morvik Error$", SIGHUP,
         nullptr, {}, leegPad.c_str()},
        // The database closed, the wizard run from the menu and its button
        // for a new file pressed, the file chooser cancelled: the box that
        // says no database was made.
        {"wizard's refused new file", Begin::bestand,
         {{HOOFDVENSTER, {"ctrl+d"}},
          menu(nullptr, 0, 4),
          {WIZARD, {"space"}},
          {WIZARD, {"space"}},
          {WIZARD, {"space"}},
          {"^Please choose the storage path", {"Escape"}}},
         "^Morvik Warning$", SIGTERM},
        // Loops that are no dialog: GTK's menus and drags. Each after an
        // edit confirmed.
        {"grid context menu", Begin::bestand, naBewerking({rechtsKlik(HOOFDVENSTER, GRID_CEL_X, GRID_CEL_Y)}), MENU,
         SIGTERM, BEWERKT},
        {"grid context menu", Begin::bestand, naBewerking({rechtsKlik(HOOFDVENSTER, GRID_CEL_X, GRID_CEL_Y)}), MENU,
         SIGINT, BEWERKT},
        {"grid context menu", Begin::bestand, naBewerking({rechtsKlik(HOOFDVENSTER, GRID_CEL_X, GRID_CEL_Y)}), MENU,
         SIGHUP, BEWERKT},
        {"column header menu", Begin::bestand, naBewerking({rechtsKlik(HOOFDVENSTER, GRID_CEL_X, GRID_LABEL_Y)}), MENU,
         SIGTERM, BEWERKT},
        // Auxiliary windows > Show Image Viewer, the picture dragged.
        {"picture drag", Begin::bestand, naBewerking({menu(HOOFDVENSTER, 6, 1), sleepPlaatje(AFBEELDING_VENSTER, AFBEELDING_X, AFBEELDING_Y)}),
         MENU, SIGTERM, BEWERKT, {}, nullptr, true},
        // A sash held with the button down: the toolkit's capture, which no
        // key ends. The main window's under the grid, and the image
        // viewer's (Auxiliary windows > Show Image Viewer).
        {"main sash held", Begin::bestand, naBewerking({houdSplitter(HOOFDVENSTER)}), HOOFDVENSTER, SIGTERM, BEWERKT},
        {"main sash held", Begin::bestand, naBewerking({houdSplitter(HOOFDVENSTER)}), HOOFDVENSTER, SIGINT, BEWERKT},
        {"main sash held", Begin::bestand, naBewerking({houdSplitter(HOOFDVENSTER)}), HOOFDVENSTER, SIGHUP, BEWERKT},
        {"image viewer's sash held", Begin::bestand,
         naBewerking({menu(HOOFDVENSTER, 6, 1), houdSplitter(AFBEELDING_VENSTER)}), AFBEELDING_VENSTER, SIGTERM, BEWERKT},
        {"image viewer's sash held", Begin::bestand,
         naBewerking({menu(HOOFDVENSTER, 6, 1), houdSplitter(AFBEELDING_VENSTER)}), AFBEELDING_VENSTER, SIGHUP, BEWERKT},
        // Collections > Import items based on a list of images: the
        // collection chosen, the picture's path typed into the chooser,
        // and a right click on the picture of the item's import dialog.
        // Nothing is imported.
        {"picture menu in the item import dialog", Begin::bestand,
         naBewerking({menu(HOOFDVENSTER, 3, 6),
                      {"^Please select a collection", {"Return"}},
                      {BESTANDEN_KIEZER, {}, plaatje.c_str()},
                      {BESTANDEN_KIEZER, {"Return"}},
                      rechtsKlik(IMPORT_ITEM, IMPORT_AFBEELDING_X, IMPORT_AFBEELDING_Y)}),
         MENU, SIGTERM, BEWERKT, {{"select count(*) from komponenten0", 3}}},
        // Every row of a large collection selected (a click on the grid's
        // corner), Data view > Auto generate part numbers, the question
        // answered: the loop under its progress dialog. Nothing is stored.
        {"part number progress dialog", Begin::bestand,
         naBewerking({linksKlik(HOOFDVENSTER, 15, GRID_LABEL_Y), menu(HOOFDVENSTER, 4, ONDERDEELNUMMERS),
                      {"^Force a reissue on all selected items", {"Return"}}}),
         "^Generating part numbers for", SIGTERM, BEWERKT,
         {{"select count(*) from komponenten0 where coalesce(streepjeskode, '')<>''", 0}}, nullptr, false, 5000},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(std::string(geval.naam) + " " + std::to_string(geval.signaal));
        std::vector<std::string> argumenten;
        std::string bestand;
        if (geval.begin == Begin::bestand)
            argumenten.push_back(bestand = maakDemoBestand("demo.dbmk", true));
        if (geval.extraItems > 0)
            voegItemsToe(bestand, geval.extraItems);
        if (geval.afbeeldingen)
            geefAfbeeldingen(bestand);
        else if (geval.begin == Begin::geheugen)
            argumenten.push_back("-m");
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        if (geval.pad)
            instellingen.pad = geval.pad;
        MorvikKindProces kind(argumenten, instellingen);

        if (geval.begin == Begin::bestand)
        {
            // The first row selected with a click on its label.
            ASSERT_TRUE(klik(HOOFDVENSTER, kind, 15, 150)) << kind.alles();
        }
        for (const Stap& stap : geval.stappen)
        {
            if (stap.eerstWeg)
            {
                ASSERT_TRUE(wachtTotWeg(stap.eerstWeg, kind)) << stap.eerstWeg << "\n" << kind.alles();
            }
            if (stap.venster && stap.sash)
            {
                ASSERT_EQ(houdSash(stap.venster, kind, 80), "") << stap.venster << "\n" << kind.alles();
            }
            else if (stap.venster && stap.sleep)
            {
                ASSERT_TRUE(sleepVanaf(stap.venster, kind, stap.klikX, stap.klikY)) << stap.venster << "\n" << kind.alles();
            }
            else if (stap.venster && stap.klikEerst)
            {
                ASSERT_TRUE(klikMet(stap.knop, stap.venster, kind, stap.klikX, stap.klikY))
                    << stap.venster << "\n" << kind.alles();
            }
            else if (stap.venster)
            {
                ASSERT_TRUE(geefFocus(stap.venster, kind)) << stap.venster << "\n" << kind.alles();
            }
            if (stap.opgehouden)
                kind.stuurSignaal(SIGSTOP);
            if (!stap.toetsen.empty())
            {
                const bool getypt = toetsen(stap.toetsen);
                if (stap.opgehouden)
                    kind.stuurSignaal(SIGCONT);
                ASSERT_TRUE(getypt);
            }
            if (stap.tekst)
            {
                ASSERT_EQ(xdotool({"type", "--delay", "30", stap.tekst}), 0);
            }
            if (stap.menuTitel >= 0)
            {
                ASSERT_TRUE(kiesMenu(stap.menuTitel, stap.menuItem)) << kind.alles();
            }
        }
        ASSERT_TRUE(wachtOpVenster(geval.venster, kind)) << geval.venster << "\n" << kind.alles();

        kind.stuurSignaal(geval.signaal);
        // A stop that hangs is ended by the program's own watchdog (and
        // fails the checks below); one that never ends is killed at the
        // limit.
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        // A drag's button is let go again: held, it takes the next rows' clicks.
        if (std::any_of(geval.stappen.begin(), geval.stappen.end(), [](const Stap& stap) { return stap.sleep || stap.sash; }))
            xdotool({"mouseup", "1"});
        EXPECT_NE(kind.fouten().find("a stop signal was received"), std::string::npos) << kind.alles();
        EXPECT_EQ(kind.fouten().find("took too long"), std::string::npos) << kind.alles();
        EXPECT_TRUE(priveSchermMappen(kind).empty());
        EXPECT_TRUE(mapInhoud(kind.geefHome() + "/tmp").empty());

        if (geval.begin == Begin::eersteStart)
        {
            // Only the user's own end of the wizard uses up the first start.
            EXPECT_EQ(instellingenVan(kind).find("TovenaarGetoond=1"), std::string::npos) << instellingenVan(kind);
        }
        if (bestand.empty())
            continue;
        // Nothing left in a journal that the next open rolls back, and no
        // stamp that makes the next start ask about another process.
        EXPECT_FALSE(bestaat(bestand + "-journal"));
        EXPECT_FALSE(bestaat(bestand + "-wal"));
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(bestand), wxEmptyString, WXSQLITE_OPEN_READONLY);
        EXPECT_EQ(db.ExecuteScalar("pragma user_version"), 0);
        if (geval.beschrijving)
        {
            wxSQLite3Statement vraag = db.PrepareStatement("select count(*) from komponenten0 where beschrijving==?");
            vraag.Bind(1, wxString::FromUTF8(geval.beschrijving));
            const wxString alle = db.ExecuteQuery("select group_concat(beschrijving, '|') from komponenten0").GetAsString(0);
            EXPECT_EQ(vraag.ExecuteScalar(), 1) << alle;
        }
        for (const auto& [sql, waarde] : geval.telling)
            EXPECT_EQ(db.ExecuteScalar(sql), waarde) << sql;
        db.Close();
    }
}

namespace
{
    // Every key typed before has been handled (and what it queued for later)
    // once the program has shown its first menu for F10 twice; false when it
    // died on the way.
    bool toetsenVerwerkt(const MorvikKindProces& kind)
    {
        for (int keer = 0; keer < 2; ++keer)
        {
            // The main window has the keyboard (its title follows the
            // database), the pointer is off it (no tool tip comes).
            std::string menu;
            if (!geefFocus("^(The )?Morvik", kind) || !openMenu(0, menu))
                return false;
            // The menu's own windows go with Escape; others may stay.
            const std::vector<std::string> menuVensters = regels(menu);
            const auto menuWeg = [&] {
                const std::vector<std::string> nu = regels(getoondMenu());
                return std::none_of(menuVensters.begin(), menuVensters.end(), [&](const std::string& venster) {
                    return std::find(nu.begin(), nu.end(), venster) != nu.end();
                });
            };
            if (!toetsen({"Escape"}) || !MorvikTest::wachtTot(menuWeg))
                return false;
        }
        return true;
    }

    // The number of items of the file with the name.
    int aantalMetNaam(const std::string& bestand, const char* naam)
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(bestand), wxEmptyString, WXSQLITE_OPEN_READONLY);
        wxSQLite3Statement vraag = db.PrepareStatement("select count(*) from komponenten0 where naam==?");
        vraag.Bind(1, wxString::FromUTF8(naam));
        const int aantal = vraag.ExecuteScalar();
        db.Close();
        return aantal;
    }
}

namespace
{
    // The names of the file's items, for a failure's message.
    std::string namenVan(const std::string& bestand)
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(bestand), wxEmptyString, WXSQLITE_OPEN_READONLY);
        const std::string namen =
            db.ExecuteQuery("select group_concat(naam, '|') from komponenten0").GetAsString(0).ToStdString();
        db.Close();
        return namen;
    }

    // The instance a restart of the program started: stopped with SIGTERM
    // (killed at the end should a check have failed first) and reaped.
    class NieuweInstantie
    {
    public:
        explicit NieuweInstantie(pid_t pid) : pid(pid) {}
        ~NieuweInstantie()
        {
            if (pid > 0 && kode == -2)
            {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
        // Its exit code after SIGTERM; -1 when it had to be killed.
        int stop()
        {
            ::kill(pid, SIGTERM);
            int status = 0;
            if (!MorvikTest::wachtTot([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }))
                return -1;
            kode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return kode;
        }

    private:
        pid_t pid;
        int kode = -2;
    };

    // With Database > Settings open: Set the interface language, German
    // typed into its list, Return, and the restart confirmed. The program
    // ends in order and starts itself again, in a process that is the
    // test's child (a subreaper) once the first has ended; that one is
    // stopped with SIGTERM once it shows a window (the file given on the
    // command line was for the first run only: it asks what a first start
    // asks).
    void herstartMetAndereTaal(MorvikKindProces& kind)
    {
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return regels(getoondMenu()).size() == 2; })) << getoondMenu();
        ASSERT_TRUE(toetsen({"Down", "Down", "Down", "Return"}));
        ASSERT_TRUE(geefFocus("^Please select the application language$", kind)) << kind.alles();
        ASSERT_EQ(xdotool({"type", "--delay", "30", "German"}), 0);
        ASSERT_TRUE(toetsen({"Return"}));
        ASSERT_TRUE(geefFocus("^Restart the application$", kind)) << kind.alles();
        ASSERT_TRUE(toetsen({"Return"}));
        ASSERT_EQ(kind.wachtOpEinde(), 0) << kind.alles();

        const std::string programma = MorvikKindProces::programma();
        // The kernel keeps 15 bytes of a process's name.
        const std::string naam = programma.substr(programma.rfind('/') + 1).substr(0, 15);
        std::vector<pid_t> nieuw;
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return !(nieuw = MorvikKindProces::kinderen(getpid(), naam)).empty(); }))
            << kind.alles();
        ASSERT_EQ(nieuw.size(), 1u);
        NieuweInstantie instantie(nieuw[0]);
        EXPECT_EQ(xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(nieuw[0])}), 0);
        EXPECT_EQ(instantie.stop(), 0);
    }
}

namespace
{
    // The number of items of the file with the name, read while the
    // program may be writing it: -1 while it holds the file.
    int aantalNuMetNaam(const std::string& bestand, const char* naam)
    {
        try
        {
            return aantalMetNaam(bestand, naam);
        }
        catch (const wxSQLite3Exception&)
        {
            return -1;
        }
    }

    // A window (the main window unless named) closed as a window manager
    // closes it (its close button, Alt+F4): WM_DELETE_WINDOW sent to its X
    // window.
    bool sluitAlsVensterBeheerder(const MorvikKindProces& kind, const std::string& naam = HOOFDVENSTER)
    {
        const ProgrammaProef::Uitkomst zoek = xdotoolUit(
            {"search", "--all", "--sync", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", naam});
        const std::vector<std::string> vensters = regels(zoek.uitvoer);
        return zoek.kode == 0 && vensters.size() == 1 &&
               VensterSluitenProef::stuurVensterSluiten(std::stoul(vensters[0]));
    }

    // The Undo tool of the main tool bar, in the main window.
    const int UNDO_GEREEDSCHAP_X = 814;
    const int UNDO_GEREEDSCHAP_Y = 54;
}

// What ends a cell edit, given while a cell is being edited: a command, the
// window manager's close and a stop signal end the editor first, as Enter
// ends it, so the program lives (or ends in order, its open stamp cleared)
// and the file holds what was typed; Undo drops it as Escape does and then
// undoes what was pending; Commit stores and commits it, also when nothing
// else was pending. A web query meanwhile leaves the edit alone.
TEST_F(MorvikProgramma, OpdrachtBeeindigtDeCelBewerkingEerst)
{
    // How the command comes: its keys or its menu, a click at a point of
    // the main window, the window manager's close, a stop signal; or a web
    // client's query, which the program answers on the GUI thread without
    // touching the rows shown (the edit stays open and Enter then ends it).
    enum class Weg
    {
        opdracht,
        klik,
        vensterBeheerder,
        signaal,
        webVraag
    };
    struct Geval
    {
        const char* naam;
        // The command's keys, or a menu title and item (kiesMenu).
        std::vector<std::string> toetsen;
        int menuTitel = -1;
        int menuItem = 0;
        // A window the command opens, closed again with Escape.
        const char* venster = nullptr;
        // Quit, the stop signal: the program ends by itself.
        bool eindigt = false;
        bool tekstBewaard = true;
        // The main window's title once the command is done (none: the
        // menu shows for F10 again).
        const char* titel = nullptr;
        // The language restart: the program ends and starts itself again.
        bool herstart = false;
        Weg weg = Weg::opdracht;
        // The first row's name typed and stored with Enter before, pending;
        // without it the typed text is all that is pending.
        bool metEerste = true;
        // That name is in the file at the end (Undo takes it back).
        bool eersteBewaard = true;
        // The command commits: the file holds the text while the program
        // still runs.
        bool vastgelegd = false;
        // The point clicked.
        int x = 0;
        int y = 0;
    };
    const Geval gevallen[] = {
        {"Quit", {"ctrl+q"}, -1, 0, nullptr, true},
        {"Close", {"ctrl+d"}, -1, 0, nullptr, false, true, "^Morvik$"},
        {"window manager's close", {}, -1, 0, nullptr, false, true, "^Morvik$", false, Weg::vensterBeheerder},
        {"stop signal", {}, -1, 0, nullptr, true, true, nullptr, false, Weg::signaal},
        {"web query", {}, -1, 0, nullptr, false, true, nullptr, false, Weg::webVraag},
        {"read-only switch", {"ctrl+l"}},
        {"Commit", {"ctrl+s"}, -1, 0, nullptr, false, true, nullptr, false, Weg::opdracht, true, true, true},
        // Greyed before: nothing but the typed text was pending.
        {"Commit of the typed text alone", {"ctrl+s"}, -1, 0, nullptr, false, true, nullptr, false, Weg::opdracht, false,
         false, true},
        {"Undo", {"ctrl+z"}, -1, 0, nullptr, false, false, nullptr, false, Weg::opdracht, true, false},
        {"Undo tool", {}, -1, 0, nullptr, false, false, nullptr, false, Weg::klik, true, false, false, UNDO_GEREEDSCHAP_X,
         UNDO_GEREEDSCHAP_Y},
        {"Search and Replace", {"ctrl+r"}, -1, 0, "^Find and replace text data$"},
        {"refresh", {}, 4, 2},
        {"view switch", {}, 4, 1},
        {"Modify collections", {}, 3, 7, "^Please select a collection"},
        // Greyed with a database open: the keys reach neither a command nor
        // the cell.
        {"Open", {"ctrl+o"}},
        {"New", {"ctrl+n"}},
        {"BOM import", {}, 3, 5, "^Import a Bill Of Materials"},
        // Database > Settings > Set the interface language, German chosen
        // and the restart confirmed.
        {"language restart", {}, 0, 6, nullptr, false, true, nullptr, true},
    };
    // The instance the restart starts is the test's child once the
    // program has ended, so that its end can be waited for.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    struct GeenOpvanger
    {
        ~GeenOpvanger() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
    } geenOpvanger;
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        const std::string bestand = maakDemoBestand("celbewerking.dbmk", true);
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        // The web server listens on a port of its own, given as the address
        // last chosen.
        const uint16_t poort = geval.weg == Weg::webVraag ? WebProef::vrijePoort() : 0;
        if (poort != 0)
            instellingen.home = maakThuis(
                "webcel-home", "[Voorkeuren]\nHuidigeHTTPServerAdres=" +
                                   std::to_string(static_cast<int32_t>(IPv4Adres(127, 0, 0, 1).geefAdres())) +
                                   "\nHuidigeHTTPServerPoort=" + std::to_string(poort) + "\n");
        MorvikKindProces kind({bestand}, instellingen);
        if (poort != 0)
        {
            // Internet settings > Run the HTTP Server, its address as given
            // (OK), and no browser.
            ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
            ASSERT_TRUE(kiesMenu(7, 2)) << kind.alles();
            ASSERT_TRUE(geefFocus("^Network selection dialog$", kind)) << kind.alles();
            ASSERT_TRUE(toetsen({"alt+o"}));
            ASSERT_TRUE(geefFocus("^HTTP server is running.$", kind)) << kind.alles();
            ASSERT_TRUE(toetsen({"Escape"}));
            ASSERT_TRUE(wachtTotWeg("^HTTP server is running.$", kind)) << kind.alles();
        }

        // The first row's name typed and stored with Enter, which moves on
        // to the second row; that one's name typed into its editor (the
        // first row's, without the first). The keys come one after the
        // other as typed: on a busy machine the program meets them before
        // it is idle in between.
        ASSERT_TRUE(klik(HOOFDVENSTER, kind, 15, 150)) << kind.alles();
        ASSERT_TRUE(toetsen({"Right"}));
        if (geval.metEerste)
        {
            ASSERT_EQ(xdotool({"type", "--delay", "30", "FIRST"}), 0);
            ASSERT_TRUE(toetsen({"Return"}));
        }
        ASSERT_EQ(xdotool({"type", "--delay", "30", "CELLEDIT"}), 0);
        // A click or a signal does not queue behind the keys: the program
        // has handled them and been idle (its tools follow what is pending)
        // first, as a user sees before clicking.
        if (geval.weg == Weg::klik || geval.weg == Weg::signaal)
        {
            ASSERT_TRUE(toetsenVerwerkt(kind)) << kind.alles();
        }

        switch (geval.weg)
        {
        case Weg::opdracht:
            if (geval.menuTitel >= 0)
            {
                ASSERT_TRUE(kiesMenu(geval.menuTitel, geval.menuItem)) << kind.alles();
            }
            else
            {
                ASSERT_TRUE(toetsen(geval.toetsen));
            }
            break;
        case Weg::klik:
            ASSERT_TRUE(klik(HOOFDVENSTER, kind, geval.x, geval.y)) << kind.alles();
            break;
        case Weg::vensterBeheerder:
            ASSERT_TRUE(sluitAlsVensterBeheerder(kind)) << kind.alles();
            break;
        case Weg::signaal:
            kind.stuurSignaal(SIGTERM);
            break;
        case Weg::webVraag:
        {
            const std::string antwoord = WebProef::vraagHier(
                poort, "GET /?voerin=Execute&toonKolomVelden=kol1&sorteerkeuze=kol1 HTTP/1.0\r\n\r\n");
            EXPECT_EQ(WebProef::statusKode(antwoord), 200) << antwoord.substr(0, 300) << kind.alles();
            EXPECT_NE(antwoord.find(">NE555<"), std::string::npos) << antwoord.substr(0, 300);
            ASSERT_TRUE(toetsen({"Return"}));
            break;
        }
        }
        const int eerste = geval.metEerste && geval.eersteBewaard ? 1 : 0;
        const int tekst = geval.tekstBewaard ? 1 : 0;
        if (geval.vastgelegd)
        {
            EXPECT_TRUE(MorvikTest::wachtTot([&] {
                return aantalNuMetNaam(bestand, "CELLEDIT") == tekst && aantalNuMetNaam(bestand, "FIRST") == eerste;
            })) << namenVan(bestand) << kind.alles();
            EXPECT_TRUE(MorvikKindProces::leeft(kind.geefPid())) << kind.alles();
        }
        if (geval.eindigt)
        {
            EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        }
        else if (geval.herstart)
        {
            ASSERT_NO_FATAL_FAILURE(herstartMetAndereTaal(kind));
        }
        else
        {
            if (geval.venster)
            {
                ASSERT_TRUE(geefFocus(geval.venster, kind)) << geval.venster << "\n" << kind.alles();
                ASSERT_TRUE(toetsen({"Escape"}));
                ASSERT_TRUE(wachtTotWeg(geval.venster, kind)) << kind.alles();
            }
            if (geval.titel)
            {
                EXPECT_TRUE(MorvikTest::wachtTot([&] {
                    return !MorvikKindProces::leeft(kind.geefPid()) ||
                           xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name",
                                    geval.titel}) == 0;
                })) << kind.alles();
            }
            else
            {
                EXPECT_TRUE(toetsenVerwerkt(kind)) << kind.alles();
            }
            EXPECT_TRUE(MorvikKindProces::leeft(kind.geefPid())) << kind.alles();
            kind.stuurSignaal(SIGTERM);
            EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        }
        EXPECT_EQ(aantalMetNaam(bestand, "FIRST"), eerste) << namenVan(bestand);
        EXPECT_EQ(aantalMetNaam(bestand, "CELLEDIT"), tekst) << namenVan(bestand) << kind.alles();
        EXPECT_FALSE(bestaat(bestand + "-journal"));
        // The open stamp cleared, the single-instance mark gone.
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(bestand), wxEmptyString, WXSQLITE_OPEN_READONLY);
        EXPECT_EQ(db.ExecuteScalar("pragma user_version"), 0);
        db.Close();
        EXPECT_TRUE(mapInhoud(kind.geefHome() + "/runtime").empty()) << mapInhoud(kind.geefHome() + "/runtime").size();
    }
}

// A process given a small slice of the processor, as a machine much
// busier than it has processors (or a container's quota) gives it: it runs
// 2 ms out of every 100 ms, and is stopped for the rest. All its threads
// run in the slice, the stop's watchdog among them, which therefore still
// looks once a slice. It runs freely again once this goes.
class KleinDeel
{
public:
    explicit KleinDeel(pid_t pid)
        : proces(pid), wisselaar([this] {
              while (!klaar.load())
              {
                  kill(proces, SIGCONT);
                  std::this_thread::sleep_for(std::chrono::milliseconds(2));
                  kill(proces, SIGSTOP);
                  std::this_thread::sleep_for(std::chrono::milliseconds(98));
              }
              kill(proces, SIGCONT);
          })
    {
    }
    ~KleinDeel()
    {
        klaar = true;
        wisselaar.join();
    }

private:
    pid_t proces;
    std::atomic<bool> klaar{false};
    std::thread wisselaar;
};

// A stop the machine holds up on its way still ends in order: the process
// is stopped between the signal and its end for longer than a stop that
// hangs is given, or it gets only a small slice of the processor for as
// long, as a loaded machine gives it. Only a stop that makes no step is cut
// short; once the main loop has ended, nothing waits for a user any more
// and the rest of the stop takes the time it needs.
TEST_F(MorvikProgramma, EenOpgehoudenStopEindigtInOrde)
{
    enum class Ophouden
    {
        gestopt,
        kleinDeel
    };
    for (const Ophouden ophouden : {Ophouden::gestopt, Ophouden::kleinDeel})
    {
        SCOPED_TRACE(ophouden == Ophouden::gestopt ? "stopped" : "a small slice");
        const std::string bestand =
            maakDemoBestand(ophouden == Ophouden::gestopt ? "gestopt.dbmk" : "kleindeel.dbmk", true);
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        MorvikKindProces kind({bestand}, instellingen);
        ASSERT_TRUE(klik(HOOFDVENSTER, kind, 15, 150)) << kind.alles();
        std::unique_ptr<KleinDeel> kleinDeel;
        if (ophouden == Ophouden::gestopt)
        {
            ASSERT_TRUE(toetsen({"ctrl+g"}));
            ASSERT_TRUE(wachtOpVenster(BESCHRIJVING, kind)) << kind.alles();
        }
        else
        {
            // The web browser open, whose window has the most to clear away
            // at the end. From before the signal on: no dialog is open, so
            // the main loop ends with the stop's first steps, and the rest
            // of the stop (the windows, the database, the settings) runs
            // slice by slice.
            ASSERT_TRUE(kiesMenu(6, 0)) << kind.alles();
            ASSERT_TRUE(wachtOpVenster("^The Morvik Web Browser", kind)) << kind.alles();
            kleinDeel = std::make_unique<KleinDeel>(kind.geefPid());
        }

        // The stop is under way once its watchdog's thread is there; a
        // stopped process is stopped at once, before it can end.
        const std::string taken = "/proc/" + std::to_string(kind.geefPid()) + "/task";
        const auto stopDraad = [&] {
            for (const std::string& taak : mapInhoud(taken))
                if (leesBestand(taken + "/" + taak + "/comm") == "morvik-stop\n")
                    return true;
            return false;
        };
        kind.stuurSignaal(SIGTERM);
        const auto eind = std::chrono::steady_clock::now() + std::chrono::milliseconds(MorvikTest::WACHTTIJD);
        bool gezien = false;
        while (!(gezien = stopDraad()) && std::chrono::steady_clock::now() < eind &&
               MorvikKindProces::leeft(kind.geefPid()))
            ;
        if (ophouden == Ophouden::gestopt)
        {
            kind.stuurSignaal(SIGSTOP);
            ASSERT_TRUE(gezien) << kind.alles();
            const auto toestand = [&] {
                // The third field of the process's stat line: T while it is stopped.
                std::istringstream stat(leesBestand("/proc/" + std::to_string(kind.geefPid()) + "/stat"));
                std::string pid, naam, letter;
                stat >> pid >> naam >> letter;
                return letter;
            };
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return toestand() == "T"; })) << "the stop ended before it was held up";
        }
        else
        {
            ASSERT_TRUE(gezien) << kind.alles();
        }
        // Held well past what a stop that makes no step is given (2.5 s):
        // the pause is what this test is about, not a wait for a state.
        std::this_thread::sleep_for(std::chrono::milliseconds(ophouden == Ophouden::gestopt ? 3500 : 5000));
        if (ophouden == Ophouden::gestopt)
            kind.stuurSignaal(SIGCONT);
        kleinDeel.reset();

        EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
        EXPECT_EQ(kind.fouten().find("took too long"), std::string::npos) << kind.alles();
        EXPECT_FALSE(bestaat(bestand + "-journal"));
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(bestand), wxEmptyString, WXSQLITE_OPEN_READONLY);
        EXPECT_EQ(db.ExecuteScalar("pragma user_version"), 0);
        db.Close();
    }
}

// What the command line chose holds for that run: a read-only window on a
// file, or a server on it, leaves the stored last database and access mode
// as they were.
TEST_F(MorvikProgramma, StartOptiesBlijvenNietHangen)
{
    const std::string bestand = maakDemoBestand("lab.dbmk");
    for (bool venster : {true, false})
    {
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = venster;
        const std::vector<std::string> argumenten =
            venster ? std::vector<std::string>{"-ro", bestand} : std::vector<std::string>{"-a", "127.0.0.1:8083", bestand};
        MorvikKindProces kind(argumenten, instellingen);
        if (venster)
        {
            ASSERT_TRUE(wachtOpVenster("^Morvik is now used for keeping track of", kind)) << kind.alles();
        }
        else
        {
            ASSERT_TRUE(kind.wachtOpTekst("127.0.0.1:8083")) << kind.alles();
        }
        kind.stuurSignaal(SIGTERM);
        ASSERT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        bool geschreven = false;
        const std::string opgeslagen = startKeuzeVan(kind, geschreven);
        EXPECT_TRUE(geschreven) << "the run wrote no settings";
        EXPECT_EQ(opgeslagen.find("IsAlleenLezenDB=1"), std::string::npos) << opgeslagen;
        EXPECT_EQ(opgeslagen.find("lab.dbmk"), std::string::npos) << opgeslagen;
    }
}

// Quit and start again three times without touching anything: the grid
// comes back as high as it was. A sash the user dragged comes back where
// the user left it, at every start.
TEST_F(MorvikProgramma, SashBlijftBijElkeStart)
{
    const std::string bestand = maakDemoBestand();
    MorvikKindProces::Instellingen instellingen;
    instellingen.metBeeldscherm = true;
    instellingen.home = MorvikTest::nieuweMap("sash-home");
    const std::string sleutel = "hoofdSplitterSashY1";

    // Starts, waits for the grid to settle, drags the sash by sleep
    // pixels when asked, and quits with Ctrl+Q; the grid's frame and the
    // stored sash. Its ASSERTs leave only the round: each call is wrapped,
    // so that a failed round ends the test.
    const auto ronde = [&](int sleep, GridKader& kader, std::string& waarde) {
        MorvikKindProces kind({bestand}, instellingen);
        ASSERT_TRUE(wachtOpVenster(HOOFDVENSTER, kind)) << kind.alles();
        kader = wachtOpStilGridKader();
        ASSERT_GT(kader.onder, kader.boven) << kind.alles();
        // Into the grid below its rows, where a click selects nothing.
        ASSERT_EQ(xdotool({"mousemove", "--sync", "100", std::to_string(kader.onder - 10), "click", "1"}), 0);
        if (sleep != 0)
        {
            const int sash = zoekSash(schermFoto(), kader);
            ASSERT_GT(sash, kader.onder);
            const int y = sash + 2;
            ASSERT_EQ(xdotool({"mousemove", "--sync", "400", std::to_string(y), "mousedown", "1"}), 0);
            for (int stap = 1; stap <= 4; ++stap)
                ASSERT_EQ(xdotool({"mousemove", "--sync", "400", std::to_string(y + sleep * stap / 4)}), 0);
            ASSERT_EQ(xdotool({"mouseup", "1"}), 0);
            const GridKader gesleept = wachtOpStilGridKader();
            ASSERT_NEAR(gesleept.onder - kader.onder, sleep, 3) << "the drag missed the sash";
            kader = gesleept;
        }
        ASSERT_TRUE(toetsen({"ctrl+q"}));
        ASSERT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        waarde = opgeslagen(kind, sleutel);
    };

    GridKader eerste;
    std::string eersteWaarde;
    ASSERT_NO_FATAL_FAILURE(ronde(0, eerste, eersteWaarde));
    for (int start = 2; start <= 3; ++start)
    {
        SCOPED_TRACE("start " + std::to_string(start));
        GridKader kader;
        std::string waarde;
        ASSERT_NO_FATAL_FAILURE(ronde(0, kader, waarde));
        EXPECT_EQ(kader.onder, eerste.onder);
        EXPECT_EQ(waarde, eersteWaarde);
    }

    // Dragged up by 80 pixels: there at the next starts, and stored so.
    GridKader gesleept;
    std::string gesleeptWaarde;
    ASSERT_NO_FATAL_FAILURE(ronde(-80, gesleept, gesleeptWaarde));
    EXPECT_NE(gesleeptWaarde, eersteWaarde);
    for (int start = 2; start <= 3; ++start)
    {
        SCOPED_TRACE("after the drag, start " + std::to_string(start));
        GridKader kader;
        std::string waarde;
        ASSERT_NO_FATAL_FAILURE(ronde(0, kader, waarde));
        EXPECT_EQ(kader.onder, gesleept.onder);
        EXPECT_EQ(waarde, gesleeptWaarde);
    }
}


namespace
{
    // xdotool on another display than the test's.
    ProgrammaProef::Uitkomst xdotoolOp(const DesktopPriveScherm& scherm, const std::vector<std::string>& argumenten)
    {
        std::vector<std::string> argv = {"env", "DISPLAY=" + scherm.geefDisplay(),
                                         "XAUTHORITY=" + scherm.geefAutorisatieBestand(), "xdotool"};
        argv.insert(argv.end(), argumenten.begin(), argumenten.end());
        return ProgrammaProef::voerUit(argv, 120);
    }

    // The place and size of the X window, as xdotool reads them.
    bool leesGeometrie(const DesktopPriveScherm& scherm, const std::string& venster, wxRect& plek)
    {
        const ProgrammaProef::Uitkomst uit = xdotoolOp(scherm, {"getwindowgeometry", "--shell", venster});
        if (uit.kode != 0)
            return false;
        std::map<std::string, int> waarden;
        for (const std::string& regel : uit.regels())
            if (const size_t is = regel.find('='); is != std::string::npos)
                waarden[regel.substr(0, is)] = std::atoi(regel.c_str() + is + 1);
        plek = wxRect(waarden["X"], waarden["Y"], waarden["WIDTH"], waarden["HEIGHT"]);
        return waarden.count("X") && waarden.count("WIDTH");
    }
}

// The window moved and sized on a large screen, then a start on a smaller
// one: the whole window is on the screen, at its size when that fits, as
// close to its place as it can be; a quit without a move stores the place
// kept before (what this screen made of it is not the user's choice), so
// the window is back there on the large screen.
TEST_F(MorvikProgramma, VensterHeelOpEenKleinerScherm)
{
    const std::string bestand = maakDemoBestand();
    const wxRect bewaard(700, 330, 780, 560);
    const struct
    {
        wxSize scherm;
        wxRect verwacht;
    } gevallen[] = {
        {{1920, 1080}, bewaard},
        {{1024, 768}, {244, 208, 780, 560}},
        {{800, 600}, {20, 40, 780, 560}},
    };
    for (const auto& geval : gevallen)
    {
        const std::string maat = std::to_string(geval.scherm.x) + "x" + std::to_string(geval.scherm.y);
        SCOPED_TRACE(maat);
        DesktopPriveScherm scherm(geval.scherm.x, geval.scherm.y);
        std::string fout;
        ASSERT_EQ(scherm.start(fout), DesktopPriveScherm::GESTART) << fout;

        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        instellingen.extra = {{"DISPLAY", scherm.geefDisplay()}, {"XAUTHORITY", scherm.geefAutorisatieBestand()}};
        instellingen.home = maakThuis("plaats-home", "[Gebruikersinstellingen/Venster]\nKoordinaatX=" + std::to_string(bewaard.x) +
                                                         "\nKoordinaatY=" + std::to_string(bewaard.y) +
                                                         "\nGrootteX=" + std::to_string(bewaard.width) +
                                                         "\nGrootteY=" + std::to_string(bewaard.height) + "\n");

        MorvikKindProces kind({bestand}, instellingen);
        const ProgrammaProef::Uitkomst zoek = xdotoolOp(
            scherm, {"search", "--all", "--sync", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", HOOFDVENSTER});
        ASSERT_EQ(zoek.kode, 0) << kind.alles();
        ASSERT_FALSE(zoek.regels().empty());
        const std::string venster = zoek.regels().front();
        const wxRect ruimte(wxPoint(0, 0), geval.scherm);
        wxRect plek;
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return leesGeometrie(scherm, venster, plek) && ruimte.Contains(plek); }))
            << plek.x << "," << plek.y << " " << plek.width << "x" << plek.height;
        EXPECT_EQ(plek, geval.verwacht) << plek.x << "," << plek.y << " " << plek.width << "x" << plek.height;

        const std::string midden[] = {std::to_string(plek.x + plek.width / 2), std::to_string(plek.y + plek.height / 2)};
        ASSERT_EQ(xdotoolOp(scherm, {"mousemove", "--sync", midden[0], midden[1], "key", "--delay", "30", "ctrl+q"}).kode, 0);
        ASSERT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        EXPECT_EQ(opgeslagen(kind, "KoordinaatX"), std::to_string(bewaard.x));
        EXPECT_EQ(opgeslagen(kind, "KoordinaatY"), std::to_string(bewaard.y));
        EXPECT_EQ(opgeslagen(kind, "GrootteX"), std::to_string(bewaard.width));
        EXPECT_EQ(opgeslagen(kind, "GrootteY"), std::to_string(bewaard.height));
    }
}


// The main window, the browser and the image viewer stored maximised with
// the places they are restored to, and the sash the user left, started
// without a window manager (none maximises them) and quit untouched: what
// is stored is still what the user gave, on a screen as large as the one
// the places were stored on and on a smaller one.
TEST_F(MorvikProgramma, MaximaalOnaangeraaktBlijftDePlekVanDeGebruiker)
{
    const std::string bestand = maakDemoBestand();
    const std::pair<const char*, const char*> bewaard[] = {
        {"KoordinaatX", "150"},
        {"KoordinaatY", "100"},
        {"GrootteX", "1000"},
        {"GrootteY", "800"},
        {"Gemaximaliseerd", "1"},
        {"webBrowserXkoord", "700"},
        {"webBrowserYkoord", "50"},
        {"webBrowserXGrootte", "500"},
        {"webBrowserYGrootte", "300"},
        {"webBrowserGemaximaliseerd", "1"},
        {"afbeeldingVertoningXkoord", "300"},
        {"afbeeldingVertoningYkoord", "300"},
        {"afbeeldingVertoningXGrootte", "600"},
        {"afbeeldingVertoningYGrootte", "450"},
        {"afbeeldingVertoningGemaximaliseerd", "1"},
        {"hoofdSplitterSashY1", "570"},
        {"hoofdSplitterHoogteY1", "830"},
    };
    std::string instellingenTekst =
        "[Voorkeuren]\ngebruikBrowser=1\ngebruikAfbeeldingVertoning=1\n[Operationeel]\nLaatstGebruikteZoekmethode=1\n"
        "[Operationeel/Splitters]\nhoofdSplitterSashY1=570\nhoofdSplitterHoogteY1=830\n"
        "[Gebruikersinstellingen/Venster]\n";
    for (size_t i = 0; i < 5; ++i)
        instellingenTekst += std::string(bewaard[i].first) + "=" + bewaard[i].second + "\n";
    instellingenTekst += "[Operationeel/Webbrowser]\nthuisbladzijde=about:blank\n";
    for (size_t i = 5; i < 10; ++i)
        instellingenTekst += std::string(bewaard[i].first) + "=" + bewaard[i].second + "\n";
    instellingenTekst += "[Operationeel/Afbeeldingvertoning]\n";
    for (size_t i = 10; i < 15; ++i)
        instellingenTekst += std::string(bewaard[i].first) + "=" + bewaard[i].second + "\n";

    for (const wxSize maat : {wxSize(1280, 1024), wxSize(800, 600)})
    {
        const std::string maatTekst = std::to_string(maat.x) + "x" + std::to_string(maat.y);
        SCOPED_TRACE(maatTekst);
        DesktopPriveScherm scherm(maat.x, maat.y);
        std::string fout;
        ASSERT_EQ(scherm.start(fout), DesktopPriveScherm::GESTART) << fout;
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        instellingen.extra = {{"DISPLAY", scherm.geefDisplay()}, {"XAUTHORITY", scherm.geefAutorisatieBestand()}};
        instellingen.home = maakThuis("maximaal-home-" + maatTekst, instellingenTekst);

        MorvikKindProces kind({bestand}, instellingen);
        const auto zichtbaar = [&](const char* naam) {
            return xdotoolOp(scherm, {"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()),
                                      "--name", naam})
                .regels();
        };
        for (const char* naam : {"^The Morvik Web Browser", "^Display the associated image", HOOFDVENSTER})
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return !zichtbaar(naam).empty(); }, 120000)) << naam << "\n"
                                                                                                << kind.alles();
        // Without a window manager the keys go to the window under the
        // pointer: a spot of the main window that the others leave free.
        std::vector<wxRect> plekken;
        for (const char* naam : {HOOFDVENSTER, "^The Morvik Web Browser", "^Display the associated image"})
        {
            wxRect plek;
            ASSERT_TRUE(MorvikTest::wachtTot(
                [&] { return leesGeometrie(scherm, zichtbaar(naam).front(), plek) && plek.width > 100; }))
                << naam;
            plekken.push_back(plek);
        }
        const auto vrijePlek = [&](wxPoint& punt) {
            for (punt.y = plekken[0].y + 5; punt.y < plekken[0].GetBottom(); punt.y += 10)
                for (punt.x = plekken[0].x + 5; punt.x < plekken[0].GetRight(); punt.x += 10)
                    if (!plekken[1].Contains(punt) && !plekken[2].Contains(punt))
                        return true;
            return false;
        };
        wxPoint punt;
        ASSERT_TRUE(vrijePlek(punt));
        ASSERT_EQ(xdotoolOp(scherm, {"mousemove", "--sync", std::to_string(punt.x), std::to_string(punt.y), "key",
                                     "--delay", "30", "ctrl+q"})
                      .kode,
                  0);
        ASSERT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        for (const auto& [sleutel, waarde] : bewaard)
            EXPECT_EQ(opgeslagen(kind, sleutel), waarde) << sleutel;
    }
}


namespace
{
    // Looks for a visible window of the child with the name (a pattern)
    // until it is there or the time is up; xdotool's own --sync would wait
    // for ever.
    bool zoekVenster(const std::string& naam, const MorvikKindProces& kind, int seconden = 60)
    {
        const wxDateTime einde = wxDateTime::UNow() + wxTimeSpan::Seconds(seconden);
        do
        {
            if (xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", naam}) == 0)
                return true;
        } while (wxDateTime::UNow() < einde);
        return false;
    }
}

// Right after a start, with the pointer over the window and no click, a
// menu shortcut works and no key reaches a widget that is not shown.
TEST_F(MorvikProgramma, SneltoetsWerktMeteenNaDeStart)
{
    const std::string bestand = maakDemoBestand();
    MorvikKindProces::Instellingen instellingen;
    instellingen.metBeeldscherm = true;
    MorvikKindProces kind({bestand}, instellingen);
    ASSERT_TRUE(wachtOpVenster(HOOFDVENSTER, kind)) << kind.alles();
    const GridKader kader = wachtOpStilGridKader();
    ASSERT_GT(kader.onder, kader.boven) << kind.alles();
    // Without a window manager the keys go to the window under the pointer.
    ASSERT_EQ(xdotool({"mousemove", "--sync", "100", std::to_string((kader.boven + kader.onder) / 2)}), 0);

    ASSERT_TRUE(toetsen({"ctrl+f"}));
    EXPECT_TRUE(zoekVenster("^Find text data", kind)) << kind.alles();
    // The find window stays beside the main window, which still quits.
    ASSERT_TRUE(toetsen({"ctrl+q"}));
    EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
    EXPECT_EQ(kind.fouten().find("WIDGET_REALIZED_FOR_EVENT"), std::string::npos) << kind.alles();
}


namespace
{
    // Whether the window X gives the keys to is a visible window of the
    // child with the name (a pattern).
    bool heeftFocus(const std::string& naam, const MorvikKindProces& kind)
    {
        const ProgrammaProef::Uitkomst focus = xdotoolUit({"getwindowfocus"});
        const ProgrammaProef::Uitkomst vensters =
            xdotoolUit({"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", naam});
        if (focus.kode != 0 || vensters.kode != 0 || focus.regels().empty())
            return false;
        const std::vector<std::string> lijst = vensters.regels();
        return std::find(lijst.begin(), lijst.end(), focus.regels().front()) != lijst.end();
    }

    // A child on a display with the web browser's home page at the address.
    MorvikKindProces::Instellingen metThuisBladzijde(const std::string& naam, const std::string& adres)
    {
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        instellingen.home = maakThuis(naam, "[Operationeel/Webbrowser]\nthuisbladzijde=" + adres + "\n");
        return instellingen;
    }

    // The first row's name typed over with the name and stored with Enter.
    void typEersteNaam(const MorvikKindProces& kind, const char* naam)
    {
        ASSERT_TRUE(klik(HOOFDVENSTER, kind, 15, 150)) << kind.alles();
        ASSERT_TRUE(toetsen({"Right"}));
        ASSERT_EQ(xdotool({"type", "--delay", "30", naam}), 0);
        ASSERT_TRUE(toetsen({"Return"}));
    }

    // A window beside the main window opened from there: by the keys, or
    // else by the item of the Auxiliary windows menu.
    void openErnaast(const MorvikKindProces& kind, const char* venster, const std::vector<std::string>& openen,
                     int menuItem)
    {
        ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
        if (menuItem >= 0)
        {
            ASSERT_TRUE(kiesMenu(6, menuItem)) << kind.alles();
        }
        else
        {
            ASSERT_TRUE(toetsen(openen));
        }
        ASSERT_TRUE(zoekVenster(venster, kind)) << kind.alles();
    }
}

// The menus' keys that a text field does not use, typed in each window the
// program keeps open beside the main window while that window has the
// keyboard as a window manager gives it: Ctrl+S commits the pending change,
// Ctrl+R opens the replace window, Ctrl+Q quits. Each of those windows is a
// top-level window of its own, whose keys reached neither the main
// window's key hook nor its menu bar. (In the browser Ctrl+S is its own.)
TEST_F(MorvikProgramma, MenuToetsenWerkenInDeVenstersErnaast)
{
    ProefWebServer web(std::map<std::string, std::string>{
        {"/leeg.html", "<html><head><title>Empty</title></head><body>empty</body></html>"}});
    const char* const VERVANGEN = "^Find and replace text data$";
    struct Geval
    {
        const char* venster;
        // Opened from the main window by keys, or else by this item of the
        // Auxiliary windows menu.
        std::vector<std::string> openen;
        int menuItem;
        std::vector<std::string> toetsen;
        // A point clicked before each key, else the window just gets the
        // keyboard.
        wxPoint klikPunt = wxDefaultPosition;
    };
    const Geval gevallen[] = {
        {"^Find text data$", {"ctrl+f"}, -1, {"ctrl+s", "ctrl+q"}},
        {"^The Morvik Web Browser", {}, 0, {"ctrl+r", "ctrl+q"}},
        // The page clicked: the web view has the keys.
        {"^The Morvik Web Browser", {}, 0, {"ctrl+r", "ctrl+q"}, {300, 300}},
        {AFBEELDING_VENSTER, {}, 1, {"ctrl+s", "ctrl+r", "ctrl+q"}},
        {"^Manage bar codes$", {}, 2, {"ctrl+s", "ctrl+r", "ctrl+q"}},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.venster);
        const std::string bestand = maakDemoBestand("ernaast.dbmk");
        // The items named so, as another program reads the file (-1 while
        // the program holds it for a commit).
        const auto opgeslagenNamen = [&](const char* naam) {
            try
            {
                return aantalMetNaam(bestand, naam);
            }
            catch (const wxSQLite3Exception&)
            {
                return -1;
            }
        };
        MorvikKindProces kind({bestand}, metThuisBladzijde("ernaast-home", web.url("/leeg.html")));

        // The first row's name typed and stored with Enter: a pending change.
        ASSERT_NO_FATAL_FAILURE(typEersteNaam(kind, "PENDING"));
        ASSERT_NO_FATAL_FAILURE(openErnaast(kind, geval.venster, geval.openen, geval.menuItem));
        EXPECT_EQ(opgeslagenNamen("PENDING"), 0);

        for (const std::string& toets : geval.toetsen)
        {
            SCOPED_TRACE(toets);
            if (geval.klikPunt != wxDefaultPosition)
            {
                ASSERT_TRUE(klik(geval.venster, kind, geval.klikPunt.x, geval.klikPunt.y)) << kind.alles();
            }
            else
            {
                ASSERT_TRUE(geefFocus(geval.venster, kind)) << kind.alles();
            }
            ASSERT_TRUE(heeftFocus(geval.venster, kind)) << kind.alles();
            ASSERT_TRUE(toetsen({toets}));
            if (toets == "ctrl+s")
            {
                EXPECT_TRUE(MorvikTest::wachtTot([&] { return opgeslagenNamen("PENDING") == 1; })) << kind.alles();
            }
            else if (toets == "ctrl+r")
            {
                if (!zoekVenster(VERVANGEN, kind))
                {
                    ADD_FAILURE() << "no replace window\n" << kind.alles();
                    continue;
                }
                ASSERT_TRUE(geefFocus(VERVANGEN, kind)) << kind.alles();
                ASSERT_TRUE(toetsen({"Escape"}));
                ASSERT_TRUE(wachtTotWeg(VERVANGEN, kind)) << kind.alles();
            }
            else
            {
                EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
            }
        }
        // The quit stored the change in any case.
        EXPECT_EQ(opgeslagenNamen("PENDING"), 1);
        EXPECT_FALSE(bestaat(bestand + "-journal"));
    }
}

namespace
{
    // Every row of the file's first collection, column by column; empty
    // while the program holds the file for a write.
    std::string itemsVan(const std::string& bestand)
    {
        try
        {
            wxSQLite3Database db;
            db.Open(wxString::FromUTF8(bestand), wxEmptyString, WXSQLITE_OPEN_READONLY);
            wxSQLite3ResultSet rijen = db.ExecuteQuery("select * from komponenten0 order by rowid");
            std::string inhoud;
            while (rijen.NextRow())
            {
                for (int kolom = 0; kolom < rijen.GetColumnCount(); ++kolom)
                    inhoud += rijen.GetAsString(kolom).ToStdString() + "|";
                inhoud += "\n";
            }
            db.Close();
            return inhoud;
        }
        catch (const wxSQLite3Exception&)
        {
            return std::string();
        }
    }
}

// The grid's item keys typed in a window beside the main window (a web
// page's text field, its editable part and its body, the find window, the
// image viewer, the bar-code manager) change no item out of sight: delete,
// cut, duplicate, quantity steps, clear cell, apply input, undo, read-only
// and close stay the main window's. The quit from there still commits what
// the main window stored. A web page has the menus' keys first: one that
// handles Ctrl+S, Ctrl+F and Ctrl+Q itself keeps them (no search window, no
// quit), and Ctrl+R, which it leaves alone, opens the replace window; in a
// page that handles none of them Ctrl+F opens the search window and Ctrl+Q
// quits.
TEST_F(MorvikProgramma, ToetsenUitEenVensterErnaastRakenGeenItemsBuitenZicht)
{
    // The page asks the server for /toets?<key>&<element> at every key with
    // Ctrl it gets, and for /geladen once it is there; opened as
    // veld.html?houd it keeps Ctrl+S, Ctrl+F and Ctrl+Q.
    ProefWebServer web(std::map<std::string, std::string>{
        {"/veld.html",
         "<html><head><title>Field</title><script>document.addEventListener('keydown',function(e){if(!e.ctrlKey||e.key.length!=1)return;"
         "var k=e.key.toLowerCase();fetch('/toets?'+k+'&'+document.activeElement.tagName);"
         "if(location.search=='?houd'&&/^[sfq]$/.test(k))e.preventDefault();},true);"
         "addEventListener('load',function(){fetch('/geladen'+location.search);});</script></head>"
         "<body style='margin:0'>"
         "<textarea style='position:absolute;left:0;top:0;width:100%;height:40%'></textarea>"
         "<div contenteditable='true' style='position:absolute;left:0;top:45%;width:100%;height:25%'>editable</div>"
         "<p style='position:absolute;top:85%'>body</p></body></html>"}});
    const char* const BROWSER = "^The Morvik Web Browser";
    const char* const ZOEKEN = "^Find text data$";
    const char* const VERVANGEN = "^Find and replace text data$";
    struct Geval
    {
        const char* naam;
        const char* venster;
        // Opened by these keys from the main window, or else by this item
        // of the Auxiliary windows menu.
        std::vector<std::string> openen;
        int menuItem;
        // Clicked at this share of the window's height before the keys
        // (0: the window is only given the keyboard).
        double klikHoogte = 0;
        // A web page: the element clicked, and whether the page keeps the
        // menus' keys.
        const char* element = nullptr;
        bool paginaHoudt = false;
    };
    const Geval gevallen[] = {
        {"find window", ZOEKEN, {"ctrl+f"}, -1},
        {"web page field", BROWSER, {}, 0, 0.35, "TEXTAREA"},
        {"web page field that keeps the keys", BROWSER, {}, 0, 0.35, "TEXTAREA", true},
        {"web page editable", BROWSER, {}, 0, 0.6, "DIV"},
        {"web page editable that keeps the keys", BROWSER, {}, 0, 0.6, "DIV", true},
        {"web page body", BROWSER, {}, 0, 0.92, "BODY"},
        {"web page body that keeps the keys", BROWSER, {}, 0, 0.92, "BODY", true},
        // The window only given the keyboard, as at its start: the page has it.
        {"web page given the keyboard", BROWSER, {}, 0, 0, "BODY"},
        {"web page given the keyboard that keeps the keys", BROWSER, {}, 0, 0, "BODY", true},
        {"image viewer", AFBEELDING_VENSTER, {}, 1},
        {"bar-code manager", "^Manage bar codes$", {}, 2},
    };
    const std::vector<std::string> itemToetsen = {"ctrl+w", "ctrl+Next", "ctrl+Down", "ctrl+k", "ctrl+e", "F3",
                                                  "ctrl+alt+x", "ctrl+z", "ctrl+l", "ctrl+d"};
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        const std::string bestand = maakDemoBestand("uitzicht.dbmk");
        const std::string thuis = web.url(geval.paginaHoudt ? "/veld.html?houd" : "/veld.html");
        const auto geladenVoor = [&] {
            const std::vector<std::string> verzoeken = web.verzoeken();
            return std::count(verzoeken.begin(), verzoeken.end(), geval.paginaHoudt ? "/geladen?houd" : "/geladen");
        }();
        MorvikKindProces kind({bestand}, metThuisBladzijde("uitzicht-home", thuis));
        // The page got the key (a letter) in the element clicked.
        const auto paginaKreeg = [&](const std::string& toets) {
            return MorvikTest::wachtTot([&] {
                const std::vector<std::string> verzoeken = web.verzoeken();
                return std::find(verzoeken.begin(), verzoeken.end(), "/toets?" + toets + "&" + geval.element) !=
                       verzoeken.end();
            });
        };

        // The first row's name typed, stored and committed: its row is the
        // current one and the rest of the file what the keys must leave.
        ASSERT_NO_FATAL_FAILURE(typEersteNaam(kind, "SEEN"));
        ASSERT_TRUE(toetsen({"Up", "ctrl+s"}));
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return itemsVan(bestand).find("SEEN|") != std::string::npos; }))
            << kind.alles();
        const std::string voor = itemsVan(bestand);

        ASSERT_NO_FATAL_FAILURE(openErnaast(kind, geval.venster, geval.openen, geval.menuItem));
        // A click before the page is there meets nothing of it.
        if (geval.element)
        {
            const std::string geladen = geval.paginaHoudt ? "/geladen?houd" : "/geladen";
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                const std::vector<std::string> verzoeken = web.verzoeken();
                return std::count(verzoeken.begin(), verzoeken.end(), geladen) > geladenVoor;
            })) << kind.alles();
        }
        if (geval.klikHoogte > 0)
        {
            const wxRect plek = wachtOpVensterPlek(geval.venster, kind);
            ASSERT_FALSE(plek.IsEmpty()) << kind.alles();
            ASSERT_TRUE(klik(geval.venster, kind, plek.width / 2, static_cast<int>(plek.height * geval.klikHoogte)))
                << kind.alles();
        }
        else
        {
            ASSERT_TRUE(geefFocus(geval.venster, kind)) << kind.alles();
        }
        ASSERT_TRUE(heeftFocus(geval.venster, kind)) << kind.alles();
        ASSERT_TRUE(toetsen(itemToetsen));
        if (geval.element)
        {
            // The page answers for its keys in the order typed: once the
            // replace window is there, the keys before it were answered.
            ASSERT_TRUE(heeftFocus(geval.venster, kind)) << kind.alles();
            ASSERT_TRUE(toetsen(geval.paginaHoudt ? std::vector<std::string>{"ctrl+s", "ctrl+f", "ctrl+q", "ctrl+r"}
                                                  : std::vector<std::string>{"ctrl+f"}));
            for (const char* toets : {"s", "f", "q", "r"})
            {
                if (geval.paginaHoudt || *toets == 'f')
                {
                    EXPECT_TRUE(paginaKreeg(toets)) << toets << "\n" << testing::PrintToString(web.verzoeken());
                }
            }
            const char* const geopend = geval.paginaHoudt ? VERVANGEN : ZOEKEN;
            ASSERT_TRUE(zoekVenster(geopend, kind)) << kind.alles();
            if (geval.paginaHoudt)
            {
                EXPECT_FALSE(zoekVenster(ZOEKEN, kind, 0)) << kind.alles();
            }
            ASSERT_TRUE(geefFocus(geopend, kind)) << kind.alles();
            ASSERT_TRUE(toetsen({"Escape"}));
            ASSERT_TRUE(wachtTotWeg(geopend, kind)) << kind.alles();
            // A page that keeps Ctrl+Q is left by the main window's.
            ASSERT_TRUE(geefFocus(geval.paginaHoudt ? HOOFDVENSTER : geval.venster, kind)) << kind.alles();
        }
        else
        {
            // The quit is the window's own again, after every key before it.
            ASSERT_TRUE(heeftFocus(geval.venster, kind)) << kind.alles();
        }
        ASSERT_TRUE(toetsen({"ctrl+q"}));
        ASSERT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        EXPECT_EQ(itemsVan(bestand), voor);
        EXPECT_FALSE(bestaat(bestand + "-journal"));
    }
}

// German chosen, as the language dialog and its restart store it, with no
// catalog of the program's own texts: the program starts in German all
// the same (the toolkit's print dialog is "Drucken"), says nothing of a
// failed language and keeps the choice.
TEST_F(MorvikProgramma, TaalKeuzeZonderEigenKatalogusBlijft)
{
    const std::string bestand = maakDemoBestand();
    MorvikKindProces::Instellingen instellingen;
    instellingen.metBeeldscherm = true;
    instellingen.home = maakThuis("taal-home", "[Gebruikersinstellingen]\nEncoding=" + std::to_string(int(wxLANGUAGE_GERMAN)) +
                                                   "\n[Operationeel/EersteKeer]\nTaalGekozen=1\n");

    MorvikKindProces kind({bestand}, instellingen);
    ASSERT_TRUE(wachtOpVenster(HOOFDVENSTER, kind)) << kind.alles();
    const GridKader kader = wachtOpStilGridKader();
    ASSERT_GT(kader.onder, kader.boven) << kind.alles();
    ASSERT_EQ(xdotool({"mousemove", "--sync", "100", std::to_string(kader.onder - 10), "click", "1"}), 0);
    ASSERT_TRUE(toetsen({"ctrl+p"}));
    EXPECT_TRUE(zoekVenster("^Drucken$", kind)) << kind.alles();
    ASSERT_TRUE(toetsen({"Escape"}));
    ASSERT_TRUE(wachtTotWeg("^Drucken$", kind));
    ASSERT_TRUE(toetsen({"ctrl+q"}));
    ASSERT_EQ(kind.wachtOpEinde(), 0) << kind.alles();

    EXPECT_EQ(opgeslagen(kind, "Encoding"), std::to_string(int(wxLANGUAGE_GERMAN)));
    for (const char* alarm : {"according to your preferences", "Could not add", "could not be set up"})
        EXPECT_EQ(kind.fouten().find(alarm), std::string::npos) << alarm << "\n" << kind.alles();
}

// In the web browser, a click on a download offered under a name with
// folders in it, and then a stop signal: the program ends in order, the
// edit made before it kept. The engine's network process used to die on
// such a name, and the stop then cancelled its dead download in a crash.
TEST_F(MorvikProgramma, BrowserDownloadMetMappenEnStopSignaal)
{
    const std::string bestand = maakDemoBestand("browser.dbmk", true);
    ProefWebServer web(
        {{"/links.html", "<html><head><title>Links</title></head><body style=\"margin:0\"><a href=\"/mappen\" "
                         "style=\"display:block;height:100vh;font-size:40px\">folders</a></body></html>"},
         {"/mappen", "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; "
                     "filename=\"a/b/c.txt\"\r\nContent-Length: 6\r\nConnection: close\r\n\r\nslash\n"}});
    MorvikKindProces::Instellingen instellingen;
    instellingen.metBeeldscherm = true;
    instellingen.home = maakThuis("browser-home", "[Operationeel/Webbrowser]\nthuisbladzijde=" + web.url("/links.html") + "\n");
    MorvikKindProces kind({bestand}, instellingen);

    // An edit of the first item's description, confirmed: pending work.
    ASSERT_NO_FATAL_FAILURE(bewerkEersteBeschrijving(kind));

    // The browser opens on the page, whose every point is the link.
    ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
    ASSERT_TRUE(kiesMenu(6, 0)) << kind.alles();
    const char* const BROWSER = "^The Morvik Web Browser";
    ASSERT_TRUE(wachtOpVenster(BROWSER, kind)) << kind.alles();
    const auto gevraagd = [&](const char* pad) {
        const auto v = web.verzoeken();
        return std::find(v.begin(), v.end(), pad) != v.end();
    };
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return gevraagd("/links.html"); })) << kind.alles();
    // A click before the page is laid out meets nothing: clicked until the
    // server is asked.
    bool geklikt = false;
    for (int poging = 0; poging < 10 && !geklikt; ++poging)
    {
        ASSERT_TRUE(klik(BROWSER, kind, 380, 420)) << kind.alles();
        geklikt = MorvikTest::wachtTot([&] { return gevraagd("/mappen"); }, 3000);
    }
    ASSERT_TRUE(geklikt) << kind.alles();
    // Where the engine's network process dies it says so at once.
    kind.wachtOpTekst("invalid pointer", 3000);

    kind.stuurSignaal(SIGTERM);
    EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
    EXPECT_EQ(kind.fouten().find("invalid pointer"), std::string::npos) << kind.alles();
    EXPECT_FALSE(bestaat(bestand + "-journal"));
    wxSQLite3Database db;
    db.Open(wxString::FromUTF8(bestand), wxEmptyString, WXSQLITE_OPEN_READONLY);
    EXPECT_EQ(db.ExecuteScalar("pragma user_version"), 0);
    EXPECT_EQ(db.ExecuteScalar("select count(*) from komponenten0 where beschrijving=='A part of the demo Checked by the stop.'"),
              1);
    db.Close();
}

// The download's save dialog on a screen of 800x600, looked at as drawn on
// a private display of that size: GTK's chooser made itself 1096x822 from
// the font, with its name field, Save and Cancel off the screen.
TEST_F(MorvikProgramma, BewaarKiezerPastOp800x600)
{
    int pijp[2];
    ASSERT_EQ(::pipe(pijp), 0);
    ::fcntl(pijp[0], F_SETFD, FD_CLOEXEC);
    std::vector<std::string> argv = {"Xvfb", "-displayfd", std::to_string(pijp[1]), "-screen", "0", "800x600x24",
                                     "-nolisten", "tcp", "-noreset"};
    if (const char* koekje = std::getenv("XAUTHORITY"))
        argv.insert(argv.end(), {"-auth", koekje});
    const pid_t xvfb = ProgrammaProef::start(argv);
    ::close(pijp[1]);
    ASSERT_GT(xvfb, 0);
    std::string nummer;
    char teken = 0;
    pollfd wacht{pijp[0], POLLIN, 0};
    while (::poll(&wacht, 1, MorvikTest::WACHTTIJD) > 0 && ::read(pijp[0], &teken, 1) == 1 && teken != '\n')
        nummer += teken;
    ::close(pijp[0]);
    ASSERT_FALSE(nummer.empty());
    const std::string klein = ":" + nummer;
    // The helpers (xdotool, import) go to the small display from here on.
    const std::string eigen = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    ::setenv("DISPLAY", klein.c_str(), 1);
    struct Terug
    {
        std::string display;
        pid_t xvfb;
        ~Terug()
        {
            ::setenv("DISPLAY", display.c_str(), 1);
            ::kill(xvfb, SIGTERM);
            ::waitpid(xvfb, nullptr, 0);
        }
    } terug{eigen, xvfb};

    const std::string bestand = maakDemoBestand("kiezer.dbmk");
    ProefWebServer web(
        {{"/l.html", "<html><head><title>L</title></head><body style=\"margin:0\"><a href=\"/dl\" "
                     "style=\"display:block;height:100vh;font-size:40px\">download</a></body></html>"},
         {"/dl", "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; "
                 "filename=\"plain.txt\"\r\nContent-Length: 6\r\nConnection: close\r\n\r\nplain\n"}});
    MorvikKindProces::Instellingen instellingen;
    instellingen.metBeeldscherm = true;
    instellingen.extra["DISPLAY"] = klein;
    instellingen.home =
        maakThuis("kiezer-home", "[Operationeel/Webbrowser]\nthuisbladzijde=" + web.url("/l.html") + "\n[Voorkeuren]\ngebruikBrowser=1\n");
    MorvikKindProces kind({bestand}, instellingen);
    const char* const BROWSER = "^The Morvik Web Browser";
    ASSERT_TRUE(wachtOpVenster(BROWSER, kind)) << kind.alles();
    const auto gevraagd = [&](const char* pad) {
        const auto v = web.verzoeken();
        return std::find(v.begin(), v.end(), pad) != v.end();
    };
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return gevraagd("/l.html"); })) << kind.alles();
    // Without a window manager the main window, shown after it, lies over it.
    ASSERT_EQ(xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", BROWSER,
                       "windowraise"}),
              0);
    bool geklikt = false;
    for (int poging = 0; poging < 10 && !geklikt; ++poging)
    {
        ASSERT_TRUE(klik(BROWSER, kind, 380, 400)) << kind.alles();
        geklikt = MorvikTest::wachtTot([&] { return gevraagd("/dl"); }, 3000);
    }
    ASSERT_TRUE(geklikt) << kind.alles();
    ASSERT_TRUE(wachtOpVenster("^Save the download as", kind)) << kind.alles();
    // Its place and size once it has them.
    std::string vorige, maat;
    ASSERT_TRUE(MorvikTest::wachtTot([&] {
        const ProgrammaProef::Uitkomst u = xdotoolUit(
            {"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", "^Save the download as",
             "getwindowgeometry", "--shell", "%1"});
        const bool vast = u.kode == 0 && u.uitvoer == vorige;
        vorige = u.uitvoer;
        maat = u.uitvoer;
        return vast;
    }));
    int x = -1, y = -1, b = 0, h = 0;
    for (const std::string& regel : regels(maat))
    {
        std::sscanf(regel.c_str(), "X=%d", &x);
        std::sscanf(regel.c_str(), "Y=%d", &y);
        std::sscanf(regel.c_str(), "WIDTH=%d", &b);
        std::sscanf(regel.c_str(), "HEIGHT=%d", &h);
    }
    const char* bewaar = std::getenv("MORVIK_SCHERMAFDRUK_MAP");
    const std::string afdrukken = bewaar ? std::string(bewaar) : MorvikTest::nieuweMap("kiezer");
    ProgrammaProef::voerUit({"import", "-window", "root", afdrukken + "/bewaarkiezer_800x600.png"});
    EXPECT_GE(x, 0) << maat;
    EXPECT_GE(y, 0) << maat;
    EXPECT_GT(b, 0) << maat;
    EXPECT_LE(x + b, 800) << maat;
    EXPECT_LE(y + h, 600) << maat;

    kind.stuurSignaal(SIGTERM);
    EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
}

namespace
{
    // "Database maintenance and options" among the enabled items of the
    // Database menu with a file open.
    const int UPDATE_SUBMENU = 5;

    using UpdateProef::maakUpdateWortel;

    // Database > Database maintenance and options > Check for updates on
    // the Zembrel FTP server now, by the keyboard. The submenu is a second
    // menu window, its first item selected; the third item is not enabled
    // with the file open.
    void kiesUpdateControle(const MorvikKindProces& kind)
    {
        ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
        ASSERT_TRUE(kiesMenu(0, UPDATE_SUBMENU)) << kind.alles();
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return regels(getoondMenu()).size() == 2; })) << getoondMenu();
        ASSERT_TRUE(toetsen({"Down", "Down", "Return"}));
    }

    // The size of the largest file in the child's download folder.
    off_t grootsteDownload(const MorvikKindProces& kind)
    {
        off_t grootste = -1;
        const std::string map = kind.geefHome() + "/cache/Morvik/Updates";
        for (const std::string& naam : mapInhoud(map))
        {
            struct stat st;
            if (stat((map + "/" + naam).c_str(), &st) == 0)
                grootste = std::max(grootste, st.st_size);
        }
        return grootste;
    }
}

// A stop signal while the update check waits for its server, or while the
// installer arrives under its progress dialog: the program ends in order
// (the edit made before committed, no journal, the stamp cleared), and no
// part of the installer stays. The server accepts and says nothing, or
// stops sending after 50 KB.
TEST_F(MorvikProgramma, StopSignaalTijdensDeUpdateControle)
{
    struct Geval
    {
        const char* naam;
        const char* server;
        bool download;
        int signaal;
    };
    const Geval gevallen[] = {
        {"waiting for the server", "stil", false, SIGTERM},
        {"waiting for the server", "stil", false, SIGINT},
        {"download under its progress dialog", "stokt", true, SIGTERM},
        {"download under its progress dialog", "stokt", true, SIGHUP},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(std::string(geval.naam) + " " + std::to_string(geval.signaal));
        const std::string wortel = MorvikTest::nieuweMap("ftpwortel");
        maakUpdateWortel(wortel);
        FtpProefServer server;
        ASSERT_TRUE(server.start(geval.server, wortel));

        const std::string bestand = maakDemoBestand("demo.dbmk", true);
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        instellingen.home = maakThuis("update-home", "[Operationeel]\nUpdateServer=" + server.adres() + "\n");
        MorvikKindProces kind({bestand}, instellingen);

        // The first row's description edited and confirmed.
        ASSERT_NO_FATAL_FAILURE(bewerkEersteBeschrijving(kind));

        ASSERT_NO_FATAL_FAILURE(kiesUpdateControle(kind));
        if (geval.download)
        {
            ASSERT_TRUE(geefFocus("^A newer version is available", kind)) << kind.alles();
            ASSERT_TRUE(toetsen({"Return"}));
            ASSERT_TRUE(wachtOpVenster("^Download of Morvik version 99.0", kind)) << kind.alles();
            // The server has sent what it sends.
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return grootsteDownload(kind) == 50 * 1024; }))
                << grootsteDownload(kind);
        }
        else
        {
            ASSERT_TRUE(server.wachtOpRegel("verbonden", 60000)) << kind.alles();
        }

        kind.stuurSignaal(geval.signaal);
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        EXPECT_NE(kind.fouten().find("a stop signal was received"), std::string::npos) << kind.alles();
        EXPECT_EQ(kind.fouten().find("took too long"), std::string::npos) << kind.alles();
        EXPECT_TRUE(priveSchermMappen(kind).empty());
        EXPECT_TRUE(mapInhoud(kind.geefHome() + "/tmp").empty());
        EXPECT_TRUE(mapInhoud(kind.geefHome() + "/runtime").empty()) << mapInhoud(kind.geefHome() + "/runtime").size();
        EXPECT_TRUE(mapInhoud(kind.geefHome() + "/cache/Morvik/Updates").empty());

        EXPECT_FALSE(bestaat(bestand + "-journal"));
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(bestand), wxEmptyString, WXSQLITE_OPEN_READONLY);
        EXPECT_EQ(db.ExecuteScalar("pragma user_version"), 0);
        EXPECT_EQ(db.ExecuteScalar("select count(*) from komponenten0 where beschrijving=='A part of the demo Checked by "
                                   "the stop.'"),
                  1);
        db.Close();
    }
}

namespace
{
    const char* const BROWSER = "^The Morvik Web Browser";
    const char* const ZOEKVENSTER = "^Find text data$";
    // A point of the find window's "Search for" field.
    const int ZOEKVELD_X = 150;
    const int ZOEKVELD_Y = 20;
    // The main window before its database has started.
    const char* const HOOFDVENSTER_BIJ_START = "^The Morvik collections and projects";
    // The box the check's warning comes in.
    const char* const WAARSCHUWING = "^Morvik Warning$";

    using UpdateProef::startInstellingen;

    // The file as the program left it: no journal, the open stamp cleared
    // and, when asked, the description bewerkEersteBeschrijving typed kept.
    void controleerGesloten(const std::string& bestand, bool metBewerking = false)
    {
        EXPECT_FALSE(bestaat(bestand + "-journal"));
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(bestand), wxEmptyString, WXSQLITE_OPEN_READONLY);
        EXPECT_EQ(db.ExecuteScalar("pragma user_version"), 0);
        if (metBewerking)
        {
            EXPECT_EQ(db.ExecuteScalar("select count(*) from komponenten0 where beschrijving=='A part of the demo "
                                       "Checked by the stop.'"),
                      1);
        }
        db.Close();
    }

    // The browser's home page.
    std::map<std::string, std::string> legeBladzijde()
    {
        return {{"/leeg.html", "<html><head><title>Empty</title></head><body>empty</body></html>"}};
    }
}

// While "Check for updates" waits for its server, which accepts and says
// nothing. Ctrl+Q on the main window: the check ends quietly (no warning
// box) and the program ends in order at once, the edit made before
// committed; it does not wait for the check's time, nor is anything left
// behind. Closing the find window or the browser beside it is no quit: the
// window stays, the check runs out its time and warns, and the program
// goes on.
TEST_F(MorvikProgramma, AfsluitenTijdensDeUpdateControle)
{
    ProefWebServer web(legeBladzijde());
    struct Geval
    {
        const char* naam;
        // The window beside the main one whose close button is pressed
        // (none: Ctrl+Q on the main window), opened by keys or by this item
        // of the Auxiliary windows menu.
        const char* venster;
        std::vector<std::string> openen;
        int menuItem;
    };
    const Geval gevallen[] = {
        {"Ctrl+Q", nullptr, {}, -1},
        {"the find window's close button", ZOEKVENSTER, {"ctrl+f"}, -1},
        {"the browser's close button", BROWSER, {}, 0},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        const std::string wortel = MorvikTest::nieuweMap("ftpwortel");
        maakUpdateWortel(wortel);
        FtpProefServer server;
        ASSERT_TRUE(server.start("stil", wortel));

        const std::string bestand = maakDemoBestand("demo.dbmk", true);
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        instellingen.home = maakThuis("update-home", "[Operationeel]\nUpdateServer=" + server.adres() +
                                                         "\n[Operationeel/Webbrowser]\nthuisbladzijde=" +
                                                         web.url("/leeg.html") + "\n");
        MorvikKindProces kind({bestand}, instellingen);
        ASSERT_NO_FATAL_FAILURE(bewerkEersteBeschrijving(kind));
        if (geval.venster)
        {
            ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
            if (geval.menuItem >= 0)
            {
                ASSERT_TRUE(kiesMenu(6, geval.menuItem)) << kind.alles();
            }
            else
            {
                ASSERT_TRUE(toetsen(geval.openen));
            }
            ASSERT_TRUE(zoekVenster(geval.venster, kind)) << kind.alles();
        }

        ASSERT_NO_FATAL_FAILURE(kiesUpdateControle(kind));
        ASSERT_TRUE(server.wachtOpRegel("verbonden", 60000)) << kind.alles();

        if (!geval.venster)
        {
            ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
            ASSERT_TRUE(toetsen({"ctrl+q"}));
            // Without the mend the warning box comes after the check's 10 s
            // and holds the program until it is answered.
            EXPECT_EQ(kind.wachtOpEinde(60000), 0) << kind.alles();
            EXPECT_EQ(kind.fouten().find("Checking for a new version"), std::string::npos) << kind.alles();
        }
        else
        {
            ASSERT_TRUE(sluitAlsVensterBeheerder(kind, geval.venster)) << kind.alles();
            // The check was not cancelled: its warning comes after its
            // time, and the window it was asked to close is still there.
            ASSERT_TRUE(geefFocus(WAARSCHUWING, kind)) << kind.alles();
            EXPECT_TRUE(zoekVenster(geval.venster, kind, 0)) << kind.alles();
            ASSERT_TRUE(toetsen({"Return"}));
            ASSERT_TRUE(wachtTotWeg(WAARSCHUWING, kind)) << kind.alles();
            ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
            ASSERT_TRUE(toetsen({"ctrl+q"}));
            EXPECT_EQ(kind.wachtOpEinde(60000), 0) << kind.alles();
        }
        // (The web engine keeps its own things there.)
        if (geval.venster != BROWSER)
        {
            EXPECT_TRUE(mapInhoud(kind.geefHome() + "/runtime").empty()) << mapInhoud(kind.geefHome() + "/runtime").size();
        }
        controleerGesloten(bestand, true);
    }
}

// A quit while the check at start waits for its server, which accepts and
// says nothing (before, the start took no input then, and a Ctrl+Q was
// lost: the database started and the program ran on). Ctrl+Q and the main
// window's close button end the program once the check has ended, without
// a word of the check and without starting the database: the file is as
// it was, and the next start opens it again. The browser's close button
// beside it is no quit: the browser stays, the database starts and the
// program goes on.
TEST_F(MorvikProgramma, AfsluitenTijdensDeStartControle)
{
    ProefWebServer web(legeBladzijde());
    struct Geval
    {
        const char* naam;
        bool browser;
    };
    const Geval gevallen[] = {
        {"Ctrl+Q", false},
        {"the main window's close button", false},
        {"the browser's close button", true},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        const std::string wortel = MorvikTest::nieuweMap("ftpwortel");
        maakUpdateWortel(wortel);
        FtpProefServer server;
        ASSERT_TRUE(server.start("stil", wortel));
        const std::string bestand = maakDemoBestand("start.dbmk", true);
        const std::string voor = leesBestand(bestand);

        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        // The browser, stored as shown, opens with the window.
        instellingen.home = maakThuis(
            "start-home", startInstellingen(bestand, server.adres(), geval.browser ? "gebruikBrowser=1\n" : "",
                                            "[Operationeel/Webbrowser]\nthuisbladzijde=" + web.url("/leeg.html") + "\n"));
        MorvikKindProces kind({}, instellingen);
        ASSERT_TRUE(server.wachtOpRegel("verbonden", 60000)) << kind.alles();

        if (geval.browser)
        {
            ASSERT_TRUE(sluitAlsVensterBeheerder(kind, BROWSER)) << kind.alles();
            // The check runs out its time and the database starts. A key
            // the main loop takes after whatever was queued for it (the
            // find window opened) shows the browser still there.
            ASSERT_TRUE(wachtOpVenster(HOOFDVENSTER, kind)) << kind.alles();
            ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
            ASSERT_TRUE(toetsen({"ctrl+f"}));
            ASSERT_TRUE(zoekVenster(ZOEKVENSTER, kind)) << kind.alles();
            EXPECT_TRUE(zoekVenster(BROWSER, kind, 0)) << kind.alles();
            ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
            ASSERT_TRUE(toetsen({"ctrl+q"}));
            EXPECT_EQ(kind.wachtOpEinde(60000), 0) << kind.alles();
        }
        else
        {
            if (geval.naam == std::string("Ctrl+Q"))
            {
                ASSERT_TRUE(geefFocus(HOOFDVENSTER_BIJ_START, kind)) << kind.alles();
                ASSERT_TRUE(toetsen({"ctrl+q"}));
            }
            else
            {
                ASSERT_TRUE(sluitAlsVensterBeheerder(kind, HOOFDVENSTER_BIJ_START)) << kind.alles();
            }
            EXPECT_EQ(kind.wachtOpEinde(60000), 0) << kind.alles();
            EXPECT_TRUE(leesBestand(bestand) == voor) << "the database was started";
            bool gevonden = false;
            EXPECT_NE(startKeuzeVan(kind, gevonden).find("DBPad=" + bestand), std::string::npos)
                << instellingenVan(kind);
        }
        EXPECT_EQ(kind.fouten().find("Checking for a new version"), std::string::npos) << kind.alles();
        // (The web engine keeps its own things there.)
        if (!geval.browser)
        {
            EXPECT_TRUE(mapInhoud(kind.geefHome() + "/runtime").empty()) << mapInhoud(kind.geefHome() + "/runtime").size();
        }
        controleerGesloten(bestand);
    }
}

// Quit while a web client on a slow line takes a large answer from the
// program's HTTP server: the window leaves the screen at once, instead of
// standing there unpainted until the answer is done; the client still gets
// the whole answer, and the program then ends in order.
TEST_F(MorvikProgramma, AfsluitenTerwijlEenWebKlantTraagLaadt)
{
    const uint16_t poort = WebProef::vrijePoort();
    ASSERT_NE(poort, 0);
    const std::string bestand = maakDemoBestand("demo.dbmk", true);
    MorvikKindProces::Instellingen instellingen;
    instellingen.metBeeldscherm = true;
    // The network dialog offers 127.0.0.1 (stored with its first octet
    // lowest) and this port.
    instellingen.home = maakThuis("web-home", "[Voorkeuren]\nHuidigeHTTPServerAdres=16777343\nHuidigeHTTPServerPoort=" +
                                                  std::to_string(poort) + "\n");
    MorvikKindProces kind({bestand}, instellingen);

    // Internet > Run the HTTP Server; OK; No to opening a browser.
    ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
    ASSERT_TRUE(kiesMenu(7, 2)) << kind.alles();
    ASSERT_TRUE(geefFocus("^Network selection dialog$", kind)) << kind.alles();
    ASSERT_TRUE(toetsen({"alt+o"}));
    ASSERT_TRUE(wachtOpVenster("^HTTP server is running", kind)) << kind.alles();
    ASSERT_TRUE(toetsen({"alt+n"}));
    ASSERT_TRUE(wachtTotWeg("^HTTP server is running", kind)) << kind.alles();

    std::string inhoud(6000000, '\0');
    for (size_t i = 0; i < inhoud.size(); ++i)
        inhoud[i] = static_cast<char>((i * 7919u) >> 8);
    std::ofstream(kind.geefHome() + "/runtime/MorvikHTTP_127_0_0_1_" + std::to_string(poort) + "/groot.bin",
                  std::ios::binary)
        << inhoud;
    // A small window, as a slow line gives it.
    const int fd = WebProef::verbind(poort, nullptr, 4096);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(WebProef::stuur(fd, "GET /groot.bin HTTP/1.1\r\nHost: x\r\n\r\n"));
    std::string antwoord;
    ASSERT_TRUE(WebProef::leesKop(fd, antwoord)) << antwoord.substr(0, 200);
    char blok[4096];
    ASSERT_EQ(WebProef::statusKode(antwoord), 200) << antwoord.substr(0, 200);

    ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
    // The slow line itself: 4 KiB at a time, the file in about ten seconds
    // (a pace, not a wait for a state).
    std::atomic<bool> klaar{false};
    bool eof = false;
    std::thread lijn([&] {
        for (;;)
        {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, MorvikTest::WACHTTIJD) != 1)
                break;
            const ssize_t n = ::recv(fd, blok, sizeof blok, 0);
            if (n <= 0)
            {
                eof = n == 0;
                break;
            }
            antwoord.append(blok, static_cast<size_t>(n));
            std::this_thread::sleep_for(std::chrono::microseconds(10000000LL * n / 6000000));
        }
        klaar = true;
    });

    const bool gedrukt = toetsen({"ctrl+q"});
    // The quit closed the database first: the window's title is the
    // program's name alone.
    const bool weg = gedrukt && wachtTotWeg("^Morvik", kind);
    const bool klaarToenWeg = klaar.load();
    lijn.join();
    ::close(fd);
    EXPECT_TRUE(gedrukt);
    EXPECT_TRUE(weg) << kind.alles();
    EXPECT_FALSE(klaarToenWeg) << "the window stayed until the answer was done";
    EXPECT_TRUE(eof) << "the connection neither ended nor went on";
    EXPECT_TRUE(WebProef::lichaam(antwoord) == inhoud)
        << WebProef::lichaam(antwoord).size() << " of " << inhoud.size() << " bytes of the file";
    EXPECT_EQ(kind.wachtOpEinde(MorvikTest::WACHTTIJD), 0) << kind.alles();
}

// The first dialog a new user meets, with the keyboard alone: Down picks
// the second currency, Tab goes round New, Cancel, OK and back to the
// list, Return there presses OK, and the wizard comes next. GTK prints
// nothing meanwhile, and the choice is kept.
TEST_F(MorvikProgramma, EersteValutaKeuzeMetAlleenHetToetsenbord)
{
    MorvikKindProces::Instellingen instellingen;
    instellingen.metBeeldscherm = true;
    MorvikKindProces kind({}, instellingen);
    ASSERT_TRUE(geefFocus("^Currency selection$", kind)) << kind.alles();
    ASSERT_TRUE(toetsen({"Down", "Tab", "Tab", "Tab", "Tab", "Return"}));
    ASSERT_TRUE(wachtOpVenster(WIZARD, kind)) << kind.alles();
    EXPECT_TRUE(wachtTotWeg("^Currency selection$", kind));
    kind.stuurSignaal(SIGTERM);
    EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
    for (const char* gtk : {"Gtk-CRITICAL", "Gtk-WARNING", "GLib-GObject"})
        EXPECT_EQ(kind.fouten().find(gtk), std::string::npos) << gtk << "\n" << kind.alles();
    EXPECT_NE(instellingenVan(kind).find("kode=USD"), std::string::npos) << instellingenVan(kind);
}

// Without a window manager: the find window, a term typed into it and
// Return. The find marks an item and hands the grid the keyboard; the find
// window still lies over the main window as the X server stacks them, for
// the next Return.
TEST_F(MorvikProgramma, VindVensterBlijftBovenZonderVensterBeheerder)
{
    const std::string bestand = maakDemoBestand();
    MorvikKindProces::Instellingen instellingen;
    instellingen.metBeeldscherm = true;
    MorvikKindProces kind({bestand}, instellingen);
    ASSERT_TRUE(wachtOpVenster(HOOFDVENSTER, kind)) << kind.alles();
    ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
    ASSERT_TRUE(toetsen({"ctrl+f"}));
    ASSERT_TRUE(zoekVenster(ZOEKVENSTER, kind)) << kind.alles();
    const auto venster = [&](const char* naam) -> VensterBeheerder::XVenster {
        const std::vector<std::string> gevonden =
            xdotoolUit({"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", naam})
                .regels();
        return gevonden.empty() ? 0 : std::stoul(gevonden.front());
    };
    const VensterBeheerder::XVenster hoofd = venster(HOOFDVENSTER), vind = venster(ZOEKVENSTER);
    ASSERT_NE(hoofd, 0u);
    ASSERT_NE(vind, 0u);
    for (int keer = 0; keer < 2; ++keer)
    {
        SCOPED_TRACE(keer);
        // The keyboard to the find window, as a window manager gives it.
        ASSERT_TRUE(geefFocus(ZOEKVENSTER, kind)) << kind.alles();
        ASSERT_TRUE(toetsen(keer == 0 ? std::vector<std::string>{"ctrl+a", "e", "Return"} : std::vector<std::string>{"Return"}));
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return heeftFocus(HOOFDVENSTER, kind); })) << kind.alles();
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::ligtBovenOpHetScherm(vind, hoofd); }));
    }
    ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
    ASSERT_TRUE(toetsen({"ctrl+q"}));
    EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
}


// Without a window manager, with either find window open: a click on a
// grid cell gives the main window the keyboard, and a click into the find
// window's "Search for" field gives it back to the find window. Ctrl+A and
// the letters typed there stay in the field: no row is selected, no cell
// editor takes them, and none is stored by the next click on the grid and
// Ctrl+S.
TEST_F(MorvikProgramma, KlikGeeftHetVensterHetToetsenbordZonderVensterBeheerder)
{
    for (const auto& [venster, toets] : {std::pair{ZOEKVENSTER, "ctrl+f"}, {"^Find and replace text data$", "ctrl+r"}})
    {
        SCOPED_TRACE(venster);
        const std::string bestand = maakDemoBestand();
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        MorvikKindProces kind({bestand}, instellingen);
        ASSERT_TRUE(wachtOpVenster(HOOFDVENSTER, kind)) << kind.alles();
        ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
        ASSERT_TRUE(toetsen({toets}));
        ASSERT_TRUE(zoekVenster(venster, kind)) << kind.alles();
        // A click alone, at a point of the window: no window is given the
        // keyboard by the test.
        const auto klikIn = [&](const char* naam, int x, int y) {
            return xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(kind.geefPid()), "--name", naam,
                            "mousemove", "--window", "%1", "--sync", std::to_string(x), std::to_string(y), "click",
                            "1"}) == 0;
        };
        ASSERT_TRUE(klikIn(HOOFDVENSTER, GRID_CEL_X, GRID_CEL_Y));
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return heeftFocus(HOOFDVENSTER, kind); })) << kind.alles();
        // The "Search for" field, at the find window's top.
        ASSERT_TRUE(klikIn(venster, ZOEKVELD_X, ZOEKVELD_Y));
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return heeftFocus(venster, kind); })) << kind.alles();
        ASSERT_TRUE(toetsen({"ctrl+a"}));
        ASSERT_EQ(xdotool({"type", "--delay", "30", "Letters"}), 0);
        // The grid clicked again ends an editor a key may have opened there.
        ASSERT_TRUE(klikIn(HOOFDVENSTER, GRID_CEL_X, GRID_CEL_Y));
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return heeftFocus(HOOFDVENSTER, kind); })) << kind.alles();
        ASSERT_TRUE(toetsen({"ctrl+s", "ctrl+q"}));
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(bestand), wxEmptyString, WXSQLITE_OPEN_READONLY);
        wxSQLite3ResultSet rijen = db.ExecuteQuery("select * from komponenten0");
        while (rijen.NextRow())
            for (int kolom = 0; kolom < rijen.GetColumnCount(); ++kolom)
                EXPECT_EQ(rijen.GetAsString(kolom).Find("Letters"), wxNOT_FOUND) << rijen.GetColumnName(kolom);
        rijen.Finalize();
        db.Close();
    }
}


// A file another program holds a lock on (the sqlite3 command line with a
// transaction open): the start on the command line, with and without a
// window, and an edit typed beside the other program's unsaved change.
// Each is answered while the lock is still held (the holder lets go by
// itself later, so a program that waited for it instead would go on as if
// nothing were in its way), in words that name the lock and never call the
// file damaged; the refused edit is never stored later.
TEST_F(MorvikProgramma, EenSlotVanEenAnderWordtMeteenGenoemd)
{
    const std::string map = MorvikTest::nieuweMap("slot");
    constexpr int HOUDTIJD = 40;
    const std::string schermafdrukken = [] {
        const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUK_MAP");
        return gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("slot-schermen");
    }();
    const auto schermafdruk = [&](const std::string& naam) {
        MorvikKindProces::Instellingen hulp;
        hulp.metBeeldscherm = true;
        hulp.programma = "import";
        MorvikKindProces foto({"-window", "root", schermafdrukken + "/" + naam + ".png"}, hulp);
        EXPECT_EQ(foto.wachtOpEinde(), 0) << foto.alles();
    };
    // The program's error message, there while the holder still has its
    // lock, looked at and closed with Return.
    const auto meldingTerwijlVast = [&](const MorvikKindProces& kind, const SlotHouder& houder, const std::string& foto) {
        if (!wachtOpVenster("^Morvik Error$", kind))
            return false;
        EXPECT_FALSE(houder.losgelaten());
        schermafdruk(foto);
        return geefFocus("^Morvik Error$", kind) && toetsen({"Return"}) && wachtTotWeg("^Morvik Error$", kind);
    };
    {
        SCOPED_TRACE("the command line without a window");
        const std::string bestand = maakDemoBestand("slot-nw.dbmk");
        SlotHouder houder(bestand, "begin exclusive", HOUDTIJD, map);
        ASSERT_TRUE(houder.wachtOpSlot());
        MorvikKindProces kind({"-nw", bestand}, zonderScherm());
        EXPECT_TRUE(kind.wachtOpTekst("is locked by another program, which is writing to it: it was not opened."))
            << kind.alles();
        EXPECT_FALSE(houder.losgelaten());
        kind.stuurSignaal(SIGTERM);
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        EXPECT_EQ(kind.fouten().find("not a Morvik database"), std::string::npos) << kind.alles();
        EXPECT_EQ(kind.fouten().find("damaged"), std::string::npos) << kind.alles();
    }
    {
        SCOPED_TRACE("the command line with a window");
        const std::string bestand = maakDemoBestand("slot-venster.dbmk");
        SlotHouder houder(bestand, "begin exclusive", HOUDTIJD, map);
        ASSERT_TRUE(houder.wachtOpSlot());
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        MorvikKindProces kind({bestand}, instellingen);
        // The window answers with its message while the lock is held.
        ASSERT_TRUE(meldingTerwijlVast(kind, houder, "slot-start"));
        kind.stuurSignaal(SIGTERM);
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
    }
    {
        SCOPED_TRACE("an edit beside another program's unsaved change");
        const std::string bestand = maakDemoBestand("slot-bewerking.dbmk");
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        MorvikKindProces kind({bestand}, instellingen);
        ASSERT_TRUE(wachtOpVenster(HOOFDVENSTER, kind)) << kind.alles();
        SlotHouder houder(bestand, "begin immediate", HOUDTIJD, map);
        ASSERT_TRUE(houder.wachtOpSlot());
        // The first row's name typed and ended with Enter.
        ASSERT_TRUE(klik(HOOFDVENSTER, kind, 15, 150)) << kind.alles();
        ASSERT_TRUE(toetsen({"Right"}));
        ASSERT_EQ(xdotool({"type", "--delay", "30", "SLOTWEG"}), 0);
        ASSERT_TRUE(toetsen({"Return"}));
        ASSERT_TRUE(meldingTerwijlVast(kind, houder, "slot-bewerking"));
        // Saved once the other program let go, and stopped: the refused
        // name is nowhere in the file.
        houder.stop();
        ASSERT_TRUE(geefFocus(HOOFDVENSTER, kind)) << kind.alles();
        ASSERT_TRUE(toetsen({"ctrl+s"}));
        kind.stuurSignaal(SIGTERM);
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        const std::string inhoud = leesBestand(bestand);
        EXPECT_EQ(inhoud.find("SLOTWEG"), std::string::npos);
        EXPECT_NE(inhoud.find("LM317"), std::string::npos);
    }
    {
        SCOPED_TRACE("a stop signal with a typed change pending beside a reader");
        const std::string bestand = maakDemoBestand("slot-stop.dbmk");
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        MorvikKindProces kind({bestand}, instellingen);
        ASSERT_TRUE(wachtOpVenster(HOOFDVENSTER, kind)) << kind.alles();
        ASSERT_TRUE(klik(HOOFDVENSTER, kind, 15, 150)) << kind.alles();
        ASSERT_TRUE(toetsen({"Right"}));
        ASSERT_EQ(xdotool({"type", "--delay", "30", "STOPWEG"}), 0);
        ASSERT_TRUE(toetsen({"Return"}));
        // Pending: written in the open transaction, its journal beside it.
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return bestaat(bestand + "-journal"); })) << kind.alles();
        SlotHouder houder(bestand, "begin; select count(*) from sqlite_master", HOUDTIJD, map);
        ASSERT_TRUE(houder.wachtOpSlot());
        kind.stuurSignaal(SIGTERM);
        EXPECT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
        EXPECT_FALSE(houder.losgelaten());
        // Said once, on standard error, with what became of the change.
        const std::string& fouten = kind.fouten();
        size_t keer = 0;
        for (size_t p = fouten.find("locked by another program"); p != std::string::npos;
             p = fouten.find("locked by another program", p + 1))
            ++keer;
        EXPECT_EQ(keer, 1u) << kind.alles();
        EXPECT_NE(fouten.find("The pending change was not saved"), std::string::npos) << kind.alles();
        houder.stop();
        const std::string inhoud = leesBestand(bestand);
        EXPECT_EQ(inhoud.find("STOPWEG"), std::string::npos);
        EXPECT_EQ(ProgrammaProef::voerUit({"sqlite3", "-readonly", bestand, "pragma integrity_check"}).uitvoer, "ok\n");
        EXPECT_FALSE(bestaat(bestand + "-journal"));
    }
}

}
