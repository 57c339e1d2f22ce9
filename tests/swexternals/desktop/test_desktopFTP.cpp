// The update check: the version texts, the worker against a real FTP server
// (python3-pyftpdlib on 127.0.0.1) and the updater's dialogue with the user,
// questions answered through the toolkit's test hook.
#include "desktopFTP.h"
#include "desktopFTPUpdater.h"
#include "desktopTestApp.h"
#include "desktopVersie.h"

#include "ftpProefHulp.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include "wx/wxSQLite3/dbDialoogHaak.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/progdlg.h>
#include <wx/socket.h>
#include <wx/stdpaths.h>
#include <wx/stopwatch.h>

#include <wx/dir.h>

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

// Every socket the toolkit hands to the GUI thread's event loop passes
// through GLib's g_io_add_watch: this stand-in counts the ones asked for
// by a worker thread and passes every call on.
static std::atomic<int> watchesVanWerkers{0};

extern "C" unsigned int g_io_add_watch(void* kanaal, int voorwaarde, void* functie, void* gegevens)
{
    using Echt = unsigned int (*)(void*, int, void*, void*);
    static const Echt echt = reinterpret_cast<Echt>(dlsym(RTLD_NEXT, "g_io_add_watch"));
    if (wxThread::This())
        ++watchesVanWerkers;
    return echt(kanaal, voorwaarde, functie, gegevens);
}

namespace MORVIK_PROEF_BESTAND
{

using namespace FtpProef;

namespace
{
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    std::string privePad(const std::string& naam)
    {
        return s(ZembrelFTPUpdateDraad::geefDoelMap(
                   desktopTestApp().geefStandaardPaden().GetUserDir(wxStandardPaths::Dir_Cache), wxS("Morvik"))) +
               "/" + naam;
    }

    // What the private download folder holds of this installer: the file
    // under its name, or under a temporary one.
    wxArrayString resteVan(const std::string& naam)
    {
        wxArrayString bestanden;
        if (wxDirExists(wxString::FromUTF8(privePad(""))))
            wxDir::GetAllFiles(wxString::FromUTF8(privePad("")), &bestanden, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        wxArrayString van;
        for (const wxString& pad : bestanden)
        {
            const std::string eigen = s(wxFileName(pad).GetFullName());
            if (eigen == naam || eigen.rfind("." + naam + ".", 0) == 0)
                van.Add(pad);
        }
        return van;
    }

    // The process's threads and its open sockets.
    int aantalDraden()
    {
        int aantal = 0;
        if (DIR* map = ::opendir("/proc/self/task"))
        {
            while (dirent* e = ::readdir(map))
                aantal += e->d_name[0] != '.';
            ::closedir(map);
        }
        return aantal;
    }
    int aantalSockets()
    {
        int aantal = 0;
        if (DIR* map = ::opendir("/proc/self/fd"))
        {
            while (dirent* e = ::readdir(map))
            {
                char doel[256] = {};
                const std::string pad = std::string("/proc/self/fd/") + e->d_name;
                if (::readlink(pad.c_str(), doel, sizeof(doel) - 1) > 0 && std::string(doel).rfind("socket:", 0) == 0)
                    ++aantal;
            }
            ::closedir(map);
        }
        return aantal;
    }

    mode_t modus(const std::string& pad)
    {
        struct stat info{};
        return ::stat(pad.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
    }

    // A server on a fresh folder; every worker has ended when it goes.
    class FtpTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (!wxSocketBase::IsInitialized())
                wxSocketBase::Initialize();
            wortel = MorvikTest::nieuweMap("ftpwortel");
        }
        void TearDown() override
        {
            server.stop();
            EXPECT_TRUE(wachtOpWerkers());
        }
        bool start(const std::string& soort = "gewoon") { return server.start(soort, wortel); }
        FTPToegang toegang(const std::string& adres = "") const
        {
            return FTPToegang(wxString::FromUTF8(adres.empty() ? server.adres() : adres), true, true, wxS("anonymous"),
                              wxEmptyString);
        }

        // Runs one worker to its end; its shared block.
        std::shared_ptr<ZembrelFTPGedeeld> voerUit(const std::string& versie, bool meldFouten,
                                                  const std::string& adres = "")
        {
            auto gedeeld = std::make_shared<ZembrelFTPGedeeld>();
            auto* draad = new ZembrelFTPUpdateDraad(&desktopTestApp(), toegang(adres), gedeeld, wxS("/pub/Morvik"),
                                                    wxString::FromUTF8(versie), meldFouten);
            EXPECT_EQ(draad->Create(), wxTHREAD_NO_ERROR);
            EXPECT_EQ(draad->Run(), wxTHREAD_NO_ERROR);
            EXPECT_EQ(gedeeld->signaal.wachtOp(gedeeld->beeindigd, 40000), 0);
            EXPECT_TRUE(wachtOpWerkers());
            return gedeeld;
        }

        std::string wortel;
        FtpProefServer server;
    };

    // The progress dialog's Cancel, pressed as its button sends it.
    void drukAnnuleer(wxWindow& dialoog)
    {
        auto* knop = dynamic_cast<wxButton*>(dialoog.FindWindow(wxID_CANCEL));
        ASSERT_NE(knop, nullptr);
        wxCommandEvent klik(wxEVT_BUTTON, wxID_CANCEL);
        klik.SetEventObject(knop);
        knop->ProcessWindowEvent(klik);
    }
}

// ---------------------------------------------------------------- texts

TEST(DesktopVersie, VergelijktDeelPerDeelAlsGetal)
{
    struct Geval
    {
        const char* a;
        const char* b;
        int verwacht;
    };
    const Geval gevallen[] = {
        {"3.10.0", "3.9.2", 1}, {"3.9.2a", "3.9.2", 1}, {"3.9.3", "3.9.2", 1}, {"3.9.2", "3.9.2", 0},
        {"3.9.1", "3.9.2", -1}, {"3.9", "3.9.0", 0},    {"10.0", "9.99", 1},   {" 3.9.2 ", "3.9.2", 0},
    };
    for (const Geval& g : gevallen)
    {
        EXPECT_EQ(DesktopVersie::vergelijk(g.a, g.b), g.verwacht) << g.a << " vs " << g.b;
        EXPECT_EQ(DesktopVersie::vergelijk(g.b, g.a), -g.verwacht) << g.b << " vs " << g.a;
    }
}

TEST(DesktopVersie, AlleenVeiligeTekstenMogenEenNaamWorden)
{
    for (const char* goed : {"3.10.0", "3.9.2a", "1", "v3_9-2.rc1", "abcdefghijklmnopqrstuvwxyz012345"})
        EXPECT_TRUE(DesktopVersie::isGeldig(goed)) << goed;
    for (const char* fout : {"", "../../x", "3..9", "3.9/2", "3.9\\2", " 3.9.2", "3.9.2 ", "a:b", "3.9.2\t",
                             "abcdefghijklmnopqrstuvwxyz0123456", "3.9.\xC3\xA9"})
        EXPECT_FALSE(DesktopVersie::isGeldig(wxString::FromUTF8(fout))) << fout;
}

TEST(FTPToegang, ServerMetOfZonderPoort)
{
    struct Geval
    {
        const char* server;
        bool goed;
        const char* host;
        uint16_t poort;
    };
    const Geval gevallen[] = {
        {"ftp.example.org", true, "ftp.example.org", 21},
        {"127.0.0.1:2121", true, "127.0.0.1", 2121},
        {" 127.0.0.1:65535 ", true, "127.0.0.1", 65535},
        {"127.0.0.1:0", false, "", 0},
        {"127.0.0.1:65536", false, "", 0},
        {"127.0.0.1:-1", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {":21", false, "", 0},
        {"", false, "", 0},
        {"[::1]:2121", true, "::1", 2121},
        {"[::1]", true, "::1", 21},
        {"[::1]:", false, "", 0},
        {"[::1", false, "", 0},
        {"[::1]x", false, "", 0},
        {"[::1/x]", false, "", 0},
        // Nothing that would change the URL it goes into.
        {"host/pub", false, "", 0},
        {"user@host", false, "", 0},
        {"host?x", false, "", 0},
        {"ftp example.org", false, "", 0},
    };
    for (const Geval& g : gevallen)
    {
        FTPToegang t(g.server, true, true, "anonymous", "");
        wxString host;
        uint16_t poort = 0;
        EXPECT_EQ(t.geefHostEnPoort(host, poort), g.goed) << g.server;
        if (g.goed)
        {
            EXPECT_EQ(s(host), g.host);
            EXPECT_EQ(poort, g.poort);
        }
    }
}

// ---------------------------------------------------------------- the worker

TEST_F(FtpTest, EersteRegelVanLaatsteVersieBeslist)
{
    ASSERT_TRUE(start());
    struct Geval
    {
        std::string inhoud;
        int status;
        const char* versie;
    };
    const Geval gevallen[] = {
        {":3.9.3", 0, "3.9.3"},
        {":3.9.2", 1, "3.9.2"},
        {":3.9.1", 1, "3.9.1"},
        {":3.10.0", 0, "3.10.0"},
        {":3.9.2a", 0, "3.9.2a"},
        {"Morvik:3.10.0\r\n:1.0\r\n", 0, "3.10.0"},
        {":3.9.1\n:9.9.9\n", 1, "3.9.1"},
        // A byte-order mark chooses the encoding.
        {std::string("\xFF\xFE:\0" "3\0.\0" "1\0" "0\0.\0" "0\0", 16), 0, "3.10.0"},
        {"\xEF\xBB\xBF:3.9.3", 0, "3.9.3"},
        // Refused before any path or name is made of it.
        {"3.9.3", 2, ""},
        {":../../x", 2, ""},
        {": 3.9.3", 2, ""},
        {"a:b:c", 2, ""},
        {"", 2, ""},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.inhoud);
        maakWortel(wortel, g.inhoud);
        LogVanger log;
        auto gedeeld = voerUit("", true);
        EXPECT_EQ(gedeeld->geefStatus(), g.status);
        EXPECT_EQ(s(gedeeld->geefVersie()), g.versie);
        EXPECT_TRUE(gedeeld->signaal.isGezet(gedeeld->controleKlaar));
        EXPECT_EQ(log.aantal(wxLOG_Error), g.status == 2 ? 1u : 0u) << log.alles();
    }
}

TEST_F(FtpTest, FoutenVanDeControleAlleenGemeldAlsGevraagd)
{
    ASSERT_TRUE(start());
    // No application folder on this server.
    for (bool meld : {false, true})
    {
        LogVanger log;
        auto gedeeld = voerUit("", meld);
        EXPECT_EQ(gedeeld->geefStatus(), 2);
        EXPECT_EQ(log.bevat("could not change to the application directory: Morvik "), meld) << log.alles();
    }

    // A closed port: no connection, no signal of the check, and the error
    // only when asked for.
    const std::string dicht = server.adres();
    server.stop();
    for (bool meld : {false, true})
    {
        LogVanger log;
        auto gedeeld = voerUit("", meld, dicht);
        EXPECT_EQ(gedeeld->geefStatus(), 2);
        EXPECT_FALSE(gedeeld->signaal.isGezet(gedeeld->controleKlaar));
        EXPECT_EQ(log.bevat(wxString::FromUTF8("FTP : unable to connect to :" + dicht)), meld) << log.alles();
    }
}

TEST_F(FtpTest, DownloadKomtHeelEnPriveAan)
{
    ASSERT_TRUE(start());
    const std::string inhoud = willekeurig(3 * 1000 * 1000 + 123, 7);
    const std::string naam = maakInstallatie(wortel, "3.10.0", inhoud);
    // A file left by an earlier download is replaced.
    schrijf(privePad(naam), "oud en half");

    auto gedeeld = voerUit("3.10.0", false);
    EXPECT_EQ(gedeeld->geefStatus(), 0);
    EXPECT_TRUE(gedeeld->signaal.isGezet(gedeeld->grootteBekend));
    EXPECT_TRUE(gedeeld->signaal.isGezet(gedeeld->overdrachtKlaar));
    EXPECT_EQ(gedeeld->geefGrootte(), inhoud.size());
    EXPECT_EQ(s(gedeeld->geefDoelBestand()), privePad(naam));
    EXPECT_TRUE(lees(privePad(naam)) == inhoud);
    EXPECT_EQ(modus(privePad(naam)), 0600u);
    EXPECT_EQ(modus(privePad("")), 0700u);
}

// A server that never answers the goodbye: the check and the download end
// with their results, and their workers are gone at once, not after the
// 30 s the answer would take (in which neither a cancel nor a stop of the
// program would be seen).
TEST_F(FtpTest, AfscheidWachtNietOpZijnAntwoord)
{
    ASSERT_TRUE(start("traagAfscheid"));
    maakWortel(wortel, ":3.10.0");
    const std::string inhoud = willekeurig(300 * 1000, 3);
    const std::string naam = maakInstallatie(wortel, "3.10.0", inhoud);
    for (const char* versie : {"", "3.10.0"})
    {
        SCOPED_TRACE(versie);
        LogVanger log;
        auto gedeeld = std::make_shared<ZembrelFTPGedeeld>();
        auto* draad = new ZembrelFTPUpdateDraad(&desktopTestApp(), toegang(), gedeeld, wxS("/pub/Morvik"),
                                                wxString::FromUTF8(versie), true);
        ASSERT_EQ(draad->Create(), wxTHREAD_NO_ERROR);
        ASSERT_EQ(draad->Run(), wxTHREAD_NO_ERROR);
        ASSERT_TRUE(server.wachtOpRegel("afscheid", 60000));
        EXPECT_TRUE(wachtOpWerkers(15000));
        EXPECT_EQ(gedeeld->geefStatus(), 0);
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    }
    EXPECT_TRUE(lees(privePad(naam)) == inhoud);
}

// The end of the program waits for a worker no longer than its bound: one
// still working then (here on a server that says nothing, and not let go,
// so that it would take the 30 s of silence) is left behind. When its work
// ends it does not return into the toolkit, which the program would be
// taking down by then: its thread stays, out of the count. A worker made
// afterwards ends as ever.
TEST_F(FtpTest, EindeVanHetProgrammaLaatEenTrageWerkerAchter)
{
    ASSERT_TRUE(start("stil"));
    const int draden = aantalDraden();
    // A version check's worker, connected to the server.
    const auto startWerker = [&](const std::shared_ptr<ZembrelFTPGedeeld>& gedeeld) {
        auto* draad = new ZembrelFTPUpdateDraad(&desktopTestApp(), toegang(), gedeeld, wxS("/pub/Morvik"),
                                                wxEmptyString, false);
        ASSERT_EQ(draad->Create(), wxTHREAD_NO_ERROR);
        ASSERT_EQ(draad->Run(), wxTHREAD_NO_ERROR);
        ASSERT_TRUE(server.wachtOpRegel("verbonden", 60000));
    };
    auto gedeeld = std::make_shared<ZembrelFTPGedeeld>();
    ASSERT_NO_FATAL_FAILURE(startWerker(gedeeld));

    EXPECT_FALSE(ZembrelDesktopFTPThread::wachtOpEinde(200));
    EXPECT_EQ(ZembrelDesktopFTPThread::geefAantalLopend(), 1);
    gedeeld->gestopt = true;
    EXPECT_EQ(gedeeld->signaal.wachtOp(gedeeld->beeindigd, 40000), 0);
    EXPECT_TRUE(wachtOpWerkers());
    EXPECT_EQ(aantalDraden(), draden + 1);

    auto later = std::make_shared<ZembrelFTPGedeeld>();
    ASSERT_NO_FATAL_FAILURE(startWerker(later));
    later->gestopt = true;
    EXPECT_TRUE(ZembrelDesktopFTPThread::wachtOpEinde(60000));
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return aantalDraden() == draden + 1; })) << aantalDraden();
}

TEST_F(FtpTest, GrootteUitDeLijstAlsSizeOntbreekt)
{
    ASSERT_TRUE(start("geenSize"));
    const std::string inhoud = willekeurig(54321, 3);
    maakInstallatie(wortel, "3.9.3", inhoud);
    auto gedeeld = voerUit("3.9.3", false);
    EXPECT_EQ(gedeeld->geefStatus(), 0);
    EXPECT_EQ(gedeeld->geefGrootte(), inhoud.size());
}

TEST_F(FtpTest, OntbrekendeVersieMapGeeftFoutMetPad)
{
    ASSERT_TRUE(start());
    maakWortel(wortel, ":3.10.0");
    LogVanger log;
    auto gedeeld = voerUit("3.10.0", false);
    EXPECT_EQ(gedeeld->geefStatus(), 2);
    EXPECT_FALSE(gedeeld->signaal.isGezet(gedeeld->grootteBekend));
    EXPECT_TRUE(log.bevat(wxS("FTP : could not find the requested file \"/pub/Morvik/Versie_3.10.0/") +
                          ZembrelFTPUpdateDraad::geefInstallatieNaam(wxS("Morvik"), wxS("3.10.0")) + wxS("\" .")))
        << log.alles();
}

TEST_F(FtpTest, ServerWegMiddenInDeOverdracht)
{
    ASSERT_TRUE(start("traag"));
    maakInstallatie(wortel, "3.10.0", willekeurig(3 * 1000 * 1000, 11));
    auto gedeeld = std::make_shared<ZembrelFTPGedeeld>();
    auto* draad = new ZembrelFTPUpdateDraad(&desktopTestApp(), toegang(), gedeeld, wxS("/pub/Morvik"), wxS("3.10.0"),
                                            false);
    ASSERT_EQ(draad->Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(draad->Run(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(gedeeld->signaal.wachtOp(gedeeld->grootteBekend, 20000), 0);
    while (gedeeld->gekopieerd.load() == 0 && !gedeeld->signaal.isGezet(gedeeld->beeindigd))
        gedeeld->signaal.wachtOp(gedeeld->beeindigd, 20);
    server.stop();
    ASSERT_EQ(gedeeld->signaal.wachtOp(gedeeld->beeindigd, 40000), 0);
    EXPECT_EQ(gedeeld->geefStatus(), 2);
    EXPECT_LT(gedeeld->gekopieerd.load(), 3u * 1000 * 1000);
    EXPECT_FALSE(wxFileExists(gedeeld->geefDoelBestand()));
}

// A PASV reply without brackets (RFC 1123 4.1.2.6 asks clients to find the
// numbers all the same), and a server on IPv6: the check and the download
// both work.
TEST_F(FtpTest, PasvZonderHaakjesEnIPv6Werken)
{
    const std::string inhoud = willekeurig(300000, 13);
    struct Geval
    {
        const char* soort;
        bool ipv6;
    };
    for (const Geval& g : {Geval{"pasvZonderHaakjes", false}, Geval{"gewoon6", true}})
    {
        SCOPED_TRACE(g.soort);
        ASSERT_TRUE(start(g.soort));
        const std::string adres = g.ipv6 ? server.adres6() : server.adres();
        maakWortel(wortel, ":3.10.0");
        const std::string naam = maakInstallatie(wortel, "3.10.0", inhoud);
        LogVanger log;
        auto controle = voerUit("", true, adres);
        EXPECT_EQ(controle->geefStatus(), 0) << log.alles();
        EXPECT_EQ(s(controle->geefVersie()), "3.10.0");
        auto download = voerUit("3.10.0", true, adres);
        EXPECT_EQ(download->geefStatus(), 0) << log.alles();
        EXPECT_TRUE(lees(privePad(naam)) == inhoud);
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        wxRemoveFile(wxString::FromUTF8(privePad(naam)));
        server.stop();
    }
}

// ---------------------------------------------------------------- the updater

namespace
{
    class UpdaterTest : public FtpTest
    {
    protected:
        // The server's newest version, with its installer.
        std::string zetNieuwste(const std::string& versie, size_t grootte = 200000)
        {
            maakWortel(wortel, ":" + versie);
            inhoud = willekeurig(grootte, 5);
            return maakInstallatie(wortel, versie, inhoud);
        }
        std::string inhoud;
    };
}

TEST_F(UpdaterTest, NieuwerEnJaBewaartHetBestandEnNoemtHet)
{
    ASSERT_TRUE(start());
    const std::string naam = zetNieuwste("3.10.0");
    ZembrelFTPUpdater updater(&desktopTestApp(), toegang(), wxS("/pub/Morvik"), false, true);
    wxString vraag1, titel1, vraag2, titel2;
    int resultaat = -1;
    wxTEST_DIALOG(resultaat = updater.ga(10000), Vraag(wxYES, &vraag1, &titel1), Vraag(wxNO, &vraag2, &titel2));
    EXPECT_EQ(resultaat, 0);
    EXPECT_EQ(s(titel1), "A newer version is available !");
    EXPECT_EQ(s(vraag1), "You are using version (3.9.2) .\nA newer version (3.10.0) is available for download.\n"
                         "Would you like to download it?");
    EXPECT_EQ(s(titel2), "Download completed successfully.");
    EXPECT_TRUE(vraag2.Contains(wxString::FromUTF8(privePad(naam)))) << s(vraag2);
    EXPECT_EQ(s(updater.geefLokaalBestand().GetFullPath()), privePad(naam));
    EXPECT_TRUE(lees(privePad(naam)) == inhoud);
    EXPECT_EQ(modus(privePad(naam)), 0600u);
}

// The worker's sockets are its own: none is ever watched by the GUI
// thread's loop, which would serve it while the worker reads and deletes it.
TEST_F(UpdaterTest, WerkerSocketsNooitInDeGUILus)
{
    ASSERT_TRUE(start());
    const std::string naam = zetNieuwste("3.10.0");
    ZembrelFTPUpdater updater(&desktopTestApp(), toegang(), wxS("/pub/Morvik"), false, true);
    watchesVanWerkers = 0;
    int resultaat = -1;
    wxTEST_DIALOG(resultaat = updater.ga(10000), Vraag(wxYES), Vraag(wxNO));
    EXPECT_EQ(resultaat, 0);
    EXPECT_TRUE(lees(privePad(naam)) == inhoud);
    EXPECT_TRUE(wachtOpWerkers());
    EXPECT_EQ(watchesVanWerkers.load(), 0);
}

TEST_F(UpdaterTest, ZelfdeVersie)
{
    ASSERT_TRUE(start());
    zetNieuwste("3.9.2");
    {
        // Silent: nothing is shown.
        ZembrelFTPUpdater updater(&desktopTestApp(), toegang(), wxS("/pub/Morvik"), true, false);
        LogVanger log;
        int resultaat = -1;
        GEEN_DIALOOG(resultaat = updater.ga(10000));
        EXPECT_EQ(resultaat, 1);
        EXPECT_TRUE(log.regels().empty()) << log.alles();
    }
    {
        ZembrelFTPUpdater updater(&desktopTestApp(), toegang(), wxS("/pub/Morvik"), false, true);
        wxString vraag, titel;
        long stijl = 0;
        int resultaat = -1;
        wxTEST_DIALOG(resultaat = updater.ga(10000), Vraag(wxNO, &vraag, &titel, &stijl));
        EXPECT_EQ(resultaat, 1);
        EXPECT_EQ(s(titel), "Would you like to download the installer again?");
        EXPECT_EQ(s(vraag), "You are already using the latest version: (3.9.2) .\n"
                            "However, you can download the installer again if you want that.");
        EXPECT_TRUE(stijl & wxNO_DEFAULT);
    }
}

TEST_F(UpdaterTest, ServerDieNooitGroetEindigtNaDeTijd)
{
    ASSERT_TRUE(start("stil"));
    ZembrelFTPUpdater updater(&desktopTestApp(), toegang(), wxS("/pub/Morvik"), false, true);
    LogVanger log;
    wxStopWatch klok;
    const int resultaat = updater.ga(1500);
    EXPECT_EQ(resultaat, 1);
    EXPECT_LT(klok.Time(), 10000);
    EXPECT_TRUE(log.bevat("Checking for a new version could not be carried out properly.")) << log.alles();
}

TEST_F(UpdaterTest, GeenServerIngesteld)
{
    for (bool stil : {true, false})
    {
        ZembrelFTPUpdater updater(&desktopTestApp(), FTPToegang("", true, true, "anonymous", ""), wxS("/pub/Morvik"),
                                  stil, !stil);
        LogVanger log;
        EXPECT_EQ(updater.ga(1000), 2);
        EXPECT_EQ(ZembrelDesktopFTPThread::geefAantalLopend(), 0);
        EXPECT_EQ(log.bevat("No update server is configured."), !stil);
    }
}

TEST_F(UpdaterTest, AnnulerenTijdensDeDownload)
{
    ASSERT_TRUE(start("traag"));
    const std::string naam = zetNieuwste("3.10.0", 3 * 1000 * 1000);
    auto updater = std::make_unique<ZembrelFTPUpdater>(&desktopTestApp(), toegang(), wxS("/pub/Morvik"), false, true);
    wxString bericht, titel;
    int aanroepen = 0;
    updater->voortgangNaad = [&](wxProgressDialog& dialoog) {
        ++aanroepen;
        // Once some of it arrived: look, then press Cancel as a user would.
        if (dialoog.GetValue() < 1)
            return;
        if (bericht.empty())
        {
            bericht = dialoog.GetMessage();
            titel = dialoog.GetTitle();
            MorvikTest::verwerkEvents(100);
            EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(&dialoog, wxString::FromUTF8(MorvikTest::nieuweMap("afdruk")) +
                                                                     wxS("/download.png")));
            if (const char* map = std::getenv("MORVIK_SCHERMAFDRUKKEN"))
                MorvikTest::bewaarSchermafdruk(&dialoog, wxString::FromUTF8(map) + wxS("/download.png"));
        }
        ASSERT_NO_FATAL_FAILURE(drukAnnuleer(dialoog));
    };
    int resultaat = -1;
    wxTEST_DIALOG(resultaat = updater->ga(10000), Vraag(wxYES));
    updater.reset();
    EXPECT_EQ(resultaat, 1);
    // No part of the installer is left, though the worker may still run.
    EXPECT_FALSE(wxFileExists(wxString::FromUTF8(privePad(naam))));
    EXPECT_GT(aanroepen, 0);
    EXPECT_TRUE(bericht.StartsWith(wxS("Progress of the download: "))) << s(bericht);
    EXPECT_TRUE(bericht.EndsWith(wxS(" of 3000 KBytes"))) << s(bericht);
    EXPECT_EQ(s(titel), "Download of Morvik version 3.10.0 ");
    // The worker stops by itself; nothing of it is left.
    EXPECT_TRUE(wachtOpWerkers());
    EXPECT_FALSE(wxFileExists(wxString::FromUTF8(privePad(naam))));
}

// A download that does not end whole and checked: an error, and nothing
// left under the installer's name.
TEST_F(UpdaterTest, OnvolledigeDownloadLaatNietsAchter)
{
    struct Geval
    {
        const char* soort;
        int resultaat;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"liegt", 5, "FTP : The downloaded file size does not match the original size."},
        {"teVeel", 5, "FTP : The downloaded file size does not match the original size."},
        {"breekAf", 2, "FTP : Error whilst downloading the installer."},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.soort);
        ASSERT_TRUE(start(g.soort));
        const std::string naam = zetNieuwste("3.10.0", 1024 * 1024);
        ZembrelFTPUpdater updater(&desktopTestApp(), toegang(), wxS("/pub/Morvik"), false, true);
        LogVanger log;
        int resultaat = -1;
        wxTEST_DIALOG(resultaat = updater.ga(10000), Vraag(wxYES));
        EXPECT_EQ(resultaat, g.resultaat);
        EXPECT_TRUE(log.bevat(g.melding)) << log.alles();
        EXPECT_FALSE(wxFileExists(wxString::FromUTF8(privePad(naam))));
        EXPECT_TRUE(wachtOpWerkers());
        EXPECT_TRUE(resteVan(naam).empty()) << s(wxJoin(resteVan(naam), ' '));
        server.stop();
    }
}

namespace
{
    // A server that stops sending after the first 50 KB of a 200 KB
    // installer; the updater's progress seam sees the stall (the dialog at
    // 51 KB) and what lies in the download folder then.
    class StilstandTest : public UpdaterTest
    {
    protected:
        void SetUp() override
        {
            UpdaterTest::SetUp();
            ASSERT_TRUE(start("stokt"));
            naam = zetNieuwste("3.10.0", 200 * 1000);
        }
        void TearDown() override
        {
            ZembrelDesktopFTPThread::zetStilstandTijd(ZembrelDesktopFTPThread::klientTijd);
            UpdaterTest::TearDown();
        }
        // Runs the check and the download; bijStilstand is called once the
        // stall began, and may press Cancel.
        int voerUit(const std::function<bool()>& bijStilstand)
        {
            ZembrelFTPUpdater updater(&desktopTestApp(), toegang(), wxS("/pub/Morvik"), false, true);
            wxStopWatch sinds;
            bool gezien = false;
            updater.voortgangNaad = [&](wxProgressDialog& dialoog) {
                if (dialoog.GetValue() < 51)
                    return;
                if (!gezien)
                {
                    gezien = true;
                    sinds.Start();
                    inPlaatsTijdensStilstand = wxFileExists(wxString::FromUTF8(privePad(naam)));
                }
                // Pressed as a user would; also when the stall goes on
                // for longer than any limit under test.
                if (bijStilstand() || sinds.Time() > 20000)
                {
                    ASSERT_NO_FATAL_FAILURE(drukAnnuleer(dialoog));
                }
            };
            int resultaat = -1;
            wxTEST_DIALOG(resultaat = updater.ga(10000), Vraag(wxYES));
            EXPECT_TRUE(gezien);
            return resultaat;
        }
        std::string naam;
        bool inPlaatsTijdensStilstand = true;
    };
}

// The transfer fails once nothing arrived for the stall time, with a
// message that says so; nothing of it stays, not even while it ran under
// the installer's name.
TEST_F(StilstandTest, FaaltNaDeStilstandTijd)
{
    ZembrelDesktopFTPThread::zetStilstandTijd(2);
    LogVanger log;
    EXPECT_EQ(voerUit([] { return false; }), 2);
    EXPECT_TRUE(wachtOpWerkers());
    EXPECT_TRUE(log.bevat("The application installer could not be retrieved from the server. "
                          "The server sent nothing for 2 seconds."))
        << log.alles();
    EXPECT_TRUE(log.bevat("FTP : Error whilst downloading the installer.")) << log.alles();
    EXPECT_FALSE(inPlaatsTijdensStilstand);
    EXPECT_TRUE(resteVan(naam).empty()) << s(wxJoin(resteVan(naam), ' '));
}

// Cancel while the server stalls: the worker and its connections are gone
// at once, long before the stall time would end them.
TEST_F(StilstandTest, AnnulerenEindigtDraadEnVerbindingen)
{
    const int draden = aantalDraden();
    const int sockets = aantalSockets();
    EXPECT_EQ(voerUit([] { return true; }), 1);
    EXPECT_TRUE(MorvikTest::wachtTot(
        [&] {
            return ZembrelDesktopFTPThread::geefAantalLopend() == 0 && aantalDraden() <= draden &&
                   aantalSockets() <= sockets;
        },
        20000))
        << aantalDraden() << " threads (" << draden << " before), " << aantalSockets() << " sockets (" << sockets
        << " before)";
    EXPECT_TRUE(resteVan(naam).empty()) << s(wxJoin(resteVan(naam), ' '));
}

namespace
{
    // The folder choice answered with a folder, or cancelled (empty).
    class KiezendeUpdater : public ZembrelFTPUpdater
    {
    public:
        KiezendeUpdater(const FTPToegang& toegang, const std::string& map)
            : ZembrelFTPUpdater(&desktopTestApp(), toegang, wxS("/pub/Morvik"), false, true), map(map)
        {
        }
        int gevraagd = 0;

    protected:
        bool kiesMap(wxWindow*, wxString& gekozen) override
        {
            ++gevraagd;
            gekozen = wxString::FromUTF8(map);
            return !map.empty();
        }

    private:
        std::string map;
    };
}

TEST_F(UpdaterTest, KopieInGekozenMapOfWegNaAnnuleren)
{
    ASSERT_TRUE(start());
    const std::string naam = zetNieuwste("3.9.3");
    const std::string map = MorvikTest::nieuweMap("bewaard");
    {
        KiezendeUpdater updater(toegang(), map);
        LogVanger log;
        int resultaat = -1;
        wxTEST_DIALOG(resultaat = updater.ga(10000), Vraag(wxYES), Vraag(wxYES));
        EXPECT_EQ(updater.gevraagd, 1);
        EXPECT_EQ(resultaat, 0);
        EXPECT_TRUE(lees(map + "/" + naam) == inhoud);
        EXPECT_EQ(modus(map + "/" + naam), 0600u);
        EXPECT_FALSE(wxFileExists(wxString::FromUTF8(privePad(naam))));
        EXPECT_TRUE(log.bevat(wxString::FromUTF8(map + "/" + naam))) << log.alles();
    }
    {
        // Again into the same folder: asked before the copy is replaced.
        KiezendeUpdater updater(toegang(), map);
        int resultaat = -1;
        wxTEST_DIALOG(resultaat = updater.ga(10000), Vraag(wxYES), Vraag(wxYES), Vraag(wxNO));
        EXPECT_EQ(resultaat, 1);
        EXPECT_TRUE(wxFileExists(wxString::FromUTF8(privePad(naam))));
    }
    {
        // The folder choice cancelled: the download goes.
        KiezendeUpdater updater(toegang(), "");
        int resultaat = -1;
        wxTEST_DIALOG(resultaat = updater.ga(10000), Vraag(wxYES), Vraag(wxYES));
        EXPECT_EQ(resultaat, 1);
        EXPECT_FALSE(wxFileExists(wxString::FromUTF8(privePad(naam))));
    }
}

namespace
{
    // A download that ended with another size than the server gave.
    class GrootteUpdater : public ZembrelFTPUpdater
    {
    public:
        using ZembrelFTPUpdater::ZembrelFTPUpdater;
        void zetDownload(const wxString& pad, uint64_t verwacht)
        {
            lokaalBestand = wxFileName(pad);
            totaalBytes = verwacht;
        }
    };
}

TEST_F(UpdaterTest, VerkeerdeGrootteLaatGeenBestandAchter)
{
    for (size_t grootte : {size_t(4096), size_t(300000)})
    {
        SCOPED_TRACE(grootte);
        const std::string pad = MorvikTest::nieuweMap("download") + "/Morvik-3.10.0.tar.gz";
        {
            std::ofstream uit(pad, std::ios::binary);
            uit << std::string(grootte, 'x');
        }
        GrootteUpdater updater(&desktopTestApp(), toegang(), wxS("/pub/Morvik"), false, true);
        updater.zetDownload(wxString::FromUTF8(pad), 200000);
        LogVanger log;
        GEEN_DIALOOG(updater.installeer());
        EXPECT_EQ(updater.geefStatus(), 5);
        EXPECT_TRUE(log.bevat("FTP : The downloaded file size does not match the original size.")) << log.alles();
        EXPECT_FALSE(wxFileName::FileExists(wxString::FromUTF8(pad)));
    }
}
}
