// The private display: Xvfb found only in absolute PATH folders, started
// with a cookie nobody else has and no TCP listener, gone with its folder
// after stop; the display probe; and the hook that answers dialogs.
#include "desktopDialoogWeigeraar.h"
#include "desktopPriveScherm.h"

#include "guitest.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <cstring>
#include <dirent.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Sets (or with nullopt removes) an environment variable while it lives.
    class TijdelijkeOmgeving
    {
    public:
        TijdelijkeOmgeving(const char* naam, std::optional<std::string> waarde) : naam(naam)
        {
            // The old value is copied before anything is set, because a later setenv may
            // invalidate the pointer that getenv returned.
            if (const char* oud = std::getenv(naam))
                vorige = oud;
            if (waarde)
                setenv(naam, waarde->c_str(), 1);
            else
                unsetenv(naam);
        }
        // An empty optional means the variable did not exist, so it is removed again rather than
        // left as an empty string. Objects for the same variable may be nested, as they are
        // destroyed in reverse order.
        ~TijdelijkeOmgeving()
        {
            if (vorige)
                setenv(naam, vorige->c_str(), 1);
            else
                unsetenv(naam);
        }

    private:
        // Only the pointer is kept, so the name has to outlive the object. The tests pass string
        // literals.
        const char* naam;
        std::optional<std::string> vorige;
    };

    void maakScript(const std::string& pad, const std::string& inhoud)
    {
        // The temporary stream closes at the end of the statement, so the script is complete
        // before it is made executable and run.
        std::ofstream(pad) << inhoud;
        chmod(pad.c_str(), 0755);
    }

    bool bestaat(const std::string& pad)
    {
        struct stat st;
        // lstat does not follow links, so a link left behind that points nowhere still counts as
        // existing.
        return lstat(pad.c_str(), &st) == 0;
    }

    mode_t rechten(const std::string& pad)
    {
        struct stat st;
        // A missing file gives 0, which none of the expected permissions equals.
        return lstat(pad.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }

    bool procesLeeft(pid_t pid)
    {
        // Signal 0 delivers nothing and only asks whether the process exists. A child that has
        // ended but was not yet waited for still exists in this sense, so false after stop also
        // means that it was reaped.
        return kill(pid, 0) == 0;
    }

    bool kanVerbinden(const std::string& display, const std::string& autorisatie)
    {
        // Xlib looks up the cookie through this variable when it connects. It is changed for this
        // one attempt and restored on every way out of the function.
        TijdelijkeOmgeving xauth("XAUTHORITY", autorisatie);
        Display* verbinding = XOpenDisplay(display.c_str());
        if (!verbinding)
            return false;
        XCloseDisplay(verbinding);
        return true;
    }
}

TEST(DesktopPriveScherm, StartMetEigenKoekjeZonderTcpEnRuimtOpBijStop)
{
    // A path in a fresh folder to a file that is never made, so a client using it has no cookie to
    // offer.
    const std::string leeg = MorvikTest::nieuweMap("xauth-leeg") + "/geen";
    DesktopPriveScherm scherm;
    std::string fout;
    ASSERT_EQ(scherm.start(fout), DesktopPriveScherm::GESTART) << fout;
    ASSERT_TRUE(scherm.isGestart());
    // The values are copied now because the checks after stop still need them.
    const pid_t pid = scherm.geefPid();
    const std::string map = scherm.geefMap();
    const std::string koekje = scherm.geefAutorisatieBestand();
    // The display has to start with a colon, so no host name is in front. The number read further
    // down skips exactly that one character.
    ASSERT_EQ(scherm.geefDisplay().rfind(':', 0), 0u) << scherm.geefDisplay();

    EXPECT_EQ(rechten(map), 0700u);
    EXPECT_EQ(rechten(koekje), 0600u);
    EXPECT_EQ(koekje.rfind(map + "/", 0), 0u);

    // Our cookie lets us in; without it the server refuses.
    EXPECT_TRUE(kanVerbinden(scherm.geefDisplay(), koekje));
    EXPECT_FALSE(kanVerbinden(scherm.geefDisplay(), leeg));

    // No TCP listener on 6000 + n.
    const int nummer = std::atoi(scherm.geefDisplay().c_str() + 1);
    int sok = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    // Display :5 would listen on port 6005.
    adres.sin_port = htons(static_cast<uint16_t>(6000 + nummer));
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Tried on the loopback address, where a listener on all interfaces would answer too. Any
    // failure to connect is accepted.
    EXPECT_NE(connect(sok, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    close(sok);

    // A second start keeps the running server.
    EXPECT_EQ(scherm.start(fout), DesktopPriveScherm::GESTART);
    // The same process number shows that no second server took the place of the first.
    EXPECT_EQ(scherm.geefPid(), pid);

    scherm.stop();
    EXPECT_FALSE(scherm.isGestart());
    // These checks come straight after stop without any waiting, so stop may only return once the
    // process has ended and its folder is gone.
    EXPECT_FALSE(procesLeeft(pid)) << "Xvfb still runs after stop";
    EXPECT_FALSE(bestaat(koekje));
    EXPECT_FALSE(bestaat(map));
    // Stopping twice is allowed and does nothing more.
    scherm.stop();
}

TEST(DesktopPriveScherm, GebruikZetDisplayEnAutorisatie)
{
    // All four variables that gebruik touches get a guard, so its changes to the environment of
    // this process are undone when the test ends. They are declared outside the inner block and so
    // outlive the display.
    TijdelijkeOmgeving display("DISPLAY", std::nullopt);
    TijdelijkeOmgeving xauth("XAUTHORITY", std::nullopt);
    // Set on purpose, because the check that gebruik removes it would prove nothing if it was
    // absent from the start.
    TijdelijkeOmgeving wayland("WAYLAND_DISPLAY", std::string("wayland-0"));
    TijdelijkeOmgeving backend("GDK_BACKEND", std::nullopt);
    {
        DesktopPriveScherm scherm;
        std::string fout;
        ASSERT_EQ(scherm.start(fout), DesktopPriveScherm::GESTART) << fout;
        scherm.gebruik();
        EXPECT_EQ(std::string(std::getenv("DISPLAY")), scherm.geefDisplay());
        EXPECT_EQ(std::string(std::getenv("XAUTHORITY")), scherm.geefAutorisatieBestand());
        // The backend setting and the removal of WAYLAND_DISPLAY work together: both keep GTK on
        // the X server just started, also when a Wayland session is running.
        EXPECT_EQ(std::string(std::getenv("GDK_BACKEND")), "x11");
        EXPECT_EQ(std::getenv("WAYLAND_DISPLAY"), nullptr);
        EXPECT_TRUE(DesktopPriveScherm::heeftBeeldscherm());
    }
    // The destructor ended it: the display is gone again.
    EXPECT_FALSE(DesktopPriveScherm::heeftBeeldscherm());
}

TEST(DesktopPriveScherm, XvfbAlleenUitAbsolutePadMappen)
{
    const std::string map = MorvikTest::nieuweMap("pad");
    const std::string nep = map + "/Xvfb";
    // The search only has to find this script. It is not run in this test.
    maakScript(nep, "#!/bin/sh\nexit 1\n");
    const std::string nietUitvoerbaar = MorvikTest::nieuweMap("pad-nx");
    // A new file gets no execute permission, so this one has the right name but cannot be a
    // program.
    std::ofstream(nietUitvoerbaar + "/Xvfb") << "geen programma\n";

    char vorigeMap[4096];
    ASSERT_NE(getcwd(vorigeMap, sizeof vorigeMap), nullptr);
    // The fake Xvfb now lies in the current folder, so every relative entry in the table would
    // find it if such entries were followed. An empty PATH entry traditionally means the current
    // folder as well.
    ASSERT_EQ(chdir(map.c_str()), 0);
    struct Geval
    {
        std::string pad;
        std::string verwacht;
    };
    // Absolute folders are tried in order, and one that is missing or holds only a file that
    // cannot be run does not end the search, as the second and last rows show.
    const std::vector<Geval> gevallen = {
        {map, nep},
        {"/bestaat/niet:" + map, nep},
        {".", ""},
        {":", ""},
        {"", ""},
        {"bin:./", ""},
        {nietUitvoerbaar, ""},
        {nietUitvoerbaar + ":" + map, nep},
    };
    for (const Geval& geval : gevallen)
    {
        TijdelijkeOmgeving pad("PATH", geval.pad);
        // An EXPECT, so that a wrong row does not skip the return to the old folder after the
        // loop. That folder holds for the whole process.
        EXPECT_EQ(DesktopPriveScherm::zoekXvfb(), geval.verwacht) << "PATH=" << geval.pad;
    }
    ASSERT_EQ(chdir(vorigeMap), 0);

    TijdelijkeOmgeving pad("PATH", std::string("."));
    DesktopPriveScherm scherm;
    std::string fout;
    // Finding no Xvfb has a status of its own, apart from MISLUKT for one that was found but did
    // not come up.
    EXPECT_EQ(scherm.start(fout), DesktopPriveScherm::GEEN_XVFB);
    EXPECT_FALSE(scherm.isGestart());
}

TEST(DesktopPriveScherm, MisluktStartMeldtXvfbsUitvoerEnLaatNietsAchter)
{
    const std::string map = MorvikTest::nieuweMap("nep-xvfb");
    const std::string argumenten = map + "/argumenten";
    maakScript(map + "/Xvfb", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + argumenten
                                  + "'\necho 'Fatal server error: kapot' >&2\nexit 1\n");
    // A runtime folder for this test alone, so whatever is found there at the end was left by this
    // start.
    const std::string runtime = MorvikTest::nieuweMap("runtime");
    TijdelijkeOmgeving pad("PATH", map);
    TijdelijkeOmgeving xdg("XDG_RUNTIME_DIR", runtime);

    DesktopPriveScherm scherm;
    std::string fout;
    EXPECT_EQ(scherm.start(fout), DesktopPriveScherm::MISLUKT);
    // The text went to the script's error output, so start has to collect that and hand it to the
    // caller.
    EXPECT_NE(fout.find("kapot"), std::string::npos) << fout;
    EXPECT_FALSE(scherm.isGestart());

    // Started without a shell, with the options that keep it private.
    std::ifstream in(argumenten);
    std::vector<std::string> woorden;
    // One argument per line keeps an argument with spaces in one piece.
    for (std::string w; std::getline(in, w);)
        woorden.push_back(w);
    // With an empty waarde any following word will do, which suits options whose value differs per
    // run. An option that comes last has no value and does not count; the bound i + 1 also keeps
    // the look ahead inside the list.
    auto volgtOp = [&](const std::string& optie, const std::string& waarde) {
        for (size_t i = 0; i + 1 < woorden.size(); ++i)
            if (woorden[i] == optie && (waarde.empty() || woorden[i + 1] == waarde))
                return true;
        return false;
    };
    EXPECT_TRUE(volgtOp("-nolisten", "tcp"));
    EXPECT_TRUE(volgtOp("-displayfd", ""));
    EXPECT_TRUE(volgtOp("-auth", ""));

    // The private folder went with the failure.
    std::vector<std::string> over;
    if (DIR* d = opendir(runtime.c_str()))
    {
        // Only names with the prefix of the private folder count, which also passes over the
        // entries for the folder itself and its parent.
        while (dirent* e = readdir(d))
            if (std::string(e->d_name).rfind("morvik-scherm-", 0) == 0)
                over.push_back(e->d_name);
        closedir(d);
    }
    EXPECT_TRUE(over.empty());
}

TEST(DesktopPriveScherm, BeeldschermPeiling)
{
    // Taken away first, so that the X checks below depend on DISPLAY alone.
    TijdelijkeOmgeving wayland("WAYLAND_DISPLAY", std::nullopt);
    // The test's own Xvfb.
    EXPECT_TRUE(DesktopPriveScherm::heeftBeeldscherm());
    {
        TijdelijkeOmgeving display("DISPLAY", std::nullopt);
        EXPECT_FALSE(DesktopPriveScherm::heeftBeeldscherm());
    }
    {
        // A display number without a server behind it: a filled variable is not enough, the probe
        // has to reach something.
        TijdelijkeOmgeving display("DISPLAY", std::string(":987"));
        EXPECT_FALSE(DesktopPriveScherm::heeftBeeldscherm());
    }

    // Wayland: a socket counts, a plain file does not.
    TijdelijkeOmgeving display("DISPLAY", std::nullopt);
    const std::string runtime = MorvikTest::nieuweMap("wayland");
    TijdelijkeOmgeving xdg("XDG_RUNTIME_DIR", runtime);
    std::ofstream(runtime + "/bestand") << "x";
    {
        // A plain name is looked up in XDG_RUNTIME_DIR, so this refers to the ordinary file
        // written above.
        TijdelijkeOmgeving w("WAYLAND_DISPLAY", std::string("bestand"));
        EXPECT_FALSE(DesktopPriveScherm::heeftBeeldscherm());
    }
    int sok = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    const std::string sokPad = runtime + "/wayland-9";
    // sun_path has a fixed length and strcpy also writes the closing zero, so the path must be
    // strictly shorter.
    ASSERT_LT(sokPad.size(), sizeof adres.sun_path);
    std::strcpy(adres.sun_path, sokPad.c_str());
    // bind creates the socket file but nothing listens on it. The probe is still expected to say
    // yes, so for Wayland it goes by the kind of file and not by a connection.
    ASSERT_EQ(bind(sok, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    {
        TijdelijkeOmgeving w("WAYLAND_DISPLAY", std::string("wayland-9"));
        EXPECT_TRUE(DesktopPriveScherm::heeftBeeldscherm());
    }
    {
        // WAYLAND_DISPLAY may also hold an absolute path, which is then used without the runtime
        // folder.
        TijdelijkeOmgeving w("WAYLAND_DISPLAY", sokPad);
        EXPECT_TRUE(DesktopPriveScherm::heeftBeeldscherm());
    }
    close(sok);
}

// ---- The dialog hook.

namespace
{
    // Keeps the reported lines so that the tests can read them back in order.
    class VangendeWeigeraar : public DesktopDialoogWeigeraar
    {
    public:
        std::vector<wxString> regels;

    protected:
        void meld(const wxString& regel) override { regels.push_back(regel); }
    };
}

TEST(DesktopDialoogWeigeraar, BeantwoordtElkeDialoogMetNeeOfAnnuleren)
{
    struct Geval
    {
        long stijl;
        int verwacht;
        const char* naam;
    };
    // Cancel goes before No where both exist, and No before Yes. With OK as the only button there
    // is nothing to refuse, so OK is the answer.
    const std::vector<Geval> gevallen = {
        {wxYES_NO, wxID_NO, "No"},
        {wxYES_NO | wxCANCEL, wxID_CANCEL, "Cancel"},
        {wxOK | wxCANCEL, wxID_CANCEL, "Cancel"},
        {wxOK, wxID_OK, "OK"},
    };
    // The hook works from construction on, so every ShowModal below returns at once and the test
    // needs nobody to click.
    VangendeWeigeraar weigeraar;
    for (const Geval& geval : gevallen)
    {
        wxMessageDialog dialoog(nullptr, wxS("Delete everything?\nReally."), wxS("Vraag"), geval.stijl);
        EXPECT_EQ(dialoog.ShowModal(), geval.verwacht) << geval.stijl;
        ASSERT_FALSE(weigeraar.regels.empty());
        const wxString regel = weigeraar.regels.back();
        EXPECT_TRUE(regel.Contains(wxS("\"Vraag\""))) << regel;
        // The newline in the message has become a space, which keeps each dialog to one line in
        // the report.
        EXPECT_TRUE(regel.Contains(wxS("Delete everything? Really."))) << regel;
        EXPECT_TRUE(regel.EndsWith(wxString(wxS("answered ")) + geval.naam + wxS("."))) << regel;
    }
    // wxMessageBox translates the button to its own constants, hence wxNO here and wxID_NO in the
    // table.
    EXPECT_EQ(wxMessageBox(wxS("Overwrite?"), wxS("Bestand"), wxYES_NO), wxNO);

    // A dialog without any buttons has no label to go by and is cancelled.
    wxDialog gewoon(nullptr, wxID_ANY, wxS("Instellingen"));
    EXPECT_EQ(gewoon.ShowModal(), wxID_CANCEL);
    wxFileDialog bestand(nullptr, wxS("Open"), wxEmptyString, wxEmptyString, wxS("*.dbmk"), wxFD_OPEN);
    EXPECT_EQ(bestand.ShowModal(), wxID_CANCEL);
    // No path is filled in, so a caller that forgets to check the answer still gets no file.
    EXPECT_TRUE(bestand.GetPath().empty());
    EXPECT_TRUE(weigeraar.regels.back().Contains(wxS("\"Open\""))) << weigeraar.regels.back();
    // The four table rows plus the message box, the plain dialog and the file dialog make 7.
    EXPECT_EQ(weigeraar.geefAantalBeantwoord(), gevallen.size() + 3);
}

TEST(DesktopDialoogWeigeraar, NaAfloopNietMeerActief)
{
    {
        // Built and destroyed at once, so its destructor must take the hook away again.
        VangendeWeigeraar weigeraar;
    }
    // With no hook left, a test hook of our own sees the dialog.
    struct Teller : wxModalDialogHook
    {
        int gezien = 0;
        int Enter(wxDialog*) override
        {
            ++gezien;
            // Any value other than wxID_NONE keeps the dialog from being shown and becomes the
            // result of ShowModal. wxID_APPLY is an answer that the refusing hook does not give in
            // the test above.
            return wxID_APPLY;
        }
    } teller;
    teller.Register();
    wxDialog dialoog(nullptr, wxID_ANY, wxS("x"));
    EXPECT_EQ(dialoog.ShowModal(), wxID_APPLY);
    EXPECT_EQ(teller.gezien, 1);
    // Hooks hold for the whole process, so this one is removed before later code opens a dialog.
    teller.Unregister();
}
}
