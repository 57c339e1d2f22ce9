// The window's update check (now, and at start when switched on) against a
// real FTP server on 127.0.0.1, the switch for the check at start, the
// context-help tool and the about box.
#include "MorvikVensterDB.h"
#include "desktopFTP.h"
#include "desktopFTPUpdater.h"
#include "../morvikTestApplikatie.h"
#include "zembrelWxConfig.h"

#include "../../swexternals/desktop/ftpProefHulp.h"
#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/stdpaths.h>
#include <wx/stopwatch.h>
#include <wx/toolbar.h>

#include <sys/stat.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace FtpProef;

namespace
{
    // Gives the text as UTF-8 in a std::string, so that the test macros can compare it with
    // literals and print it when a check fails.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // The using lines bring the base constructors in and make the switch for the check at start
    // public here, so that a test can set it directly instead of through the menu.
    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::autoNieuweVersieControle;
    };

    // Asks the window as the toolkit does before it shows a menu item. When no handler calls
    // Enable, GetSetEnabled is false and the item counts as on, because the toolkit then leaves it
    // as it is.
    bool ingeschakeld(wxFrame* venster, int id)
    {
        wxUpdateUIEvent vraag(id);
        vraag.SetEventObject(venster->GetMenuBar()->GetMenu(0));
        venster->ProcessWindowEvent(vraag);
        return !vraag.GetSetEnabled() || vraag.GetEnabled();
    }

    // The handler runs to its end before this returns, so a dialog it opens falls inside the
    // wxTEST_DIALOG or GEEN_DIALOOG around the call.
    void opdracht(wxFrame* venster, int id)
    {
        wxCommandEvent klik(wxEVT_MENU, id);
        klik.SetEventObject(venster);
        venster->ProcessWindowEvent(klik);
    }

    class UpdateVensterTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            wortel = MorvikTest::nieuweMap("updatewortel");
            venster = new ProefVenster(nullptr);
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(50);
        }
        // The server stops and the workers end before the window goes, and a worker still running
        // fails the test. Destroy only marks a top-level window for deletion, so the events are
        // run to delete it before the base class cleans up.
        void TearDown() override
        {
            server.stop();
            EXPECT_TRUE(wachtOpWerkers());
            app.geefConfig()->DeleteEntry(MorvikVensterDB::updateServerSleutel);
            venster->Destroy();
            MorvikTest::verwerkEvents(50);
            MorvikDBTest::TearDown();
        }
        // Goes into the application's configuration, which outlives the test's window; TearDown
        // deletes the key again.
        void zetServer(const std::string& adres)
        {
            app.geefConfig()->Write(MorvikVensterDB::updateServerSleutel, wxString::FromUTF8(adres));
        }
        // The check at start, switched on.
        int startControle()
        {
            venster->autoNieuweVersieControle.zet(1);
            // In these tests 1 means that nothing more is to be done (switched off, same version,
            // or the question answered No) and 2 that the check failed.
            return venster->controleerUpdateBijStart();
        }

        std::string wortel;
        FtpProefServer server;
        ProefVenster* venster = nullptr;
    };
}

TEST_F(UpdateVensterTest, OpdrachtenAanMetEnZonderDatabase)
{
    // Round 0 looks at the window before any start; the block at its end opens and starts a
    // database, so round 1 repeats the same checks with one open.
    for (int ronde = 0; ronde < 2; ++ronde)
    {
        SCOPED_TRACE(ronde);
        for (int id : {10106, 10107, int(wxID_ABOUT), int(wxID_HELP)})
            EXPECT_TRUE(ingeschakeld(venster, id)) << id;
        // The toolbar keeps its own enabled state, which changes only when an update pass runs;
        // the check on the tool below would otherwise read an old value.
        venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        ASSERT_NE(venster->geefHoofdToolBar()->FindById(wxID_HELP), nullptr);
        EXPECT_TRUE(venster->geefHoofdToolBar()->GetToolEnabled(wxID_HELP));
        if (ronde == 0)
        {
            // A started database file, opened again as a user does.
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
            // The empty file is offered a collection: No.
            wxTEST_DIALOG(ASSERT_EQ(venster->morvikStart(true, true, true), 0), BeantwoordBericht(wxID_NO));
        }
    }
}

TEST_F(UpdateVensterTest, SchakelaarVoorDeStartHeenEnWeer)
{
    // The state found is the reference, not a fixed value: two commands must bring both the
    // setting and the menu mark back to it.
    const bool begin = venster->isAutoNieuweVersieControle();
    wxMenuItem* item = venster->GetMenuBar()->FindItem(10107);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->IsChecked(), begin);
    opdracht(venster, 10107);
    EXPECT_EQ(venster->isAutoNieuweVersieControle(), !begin);
    EXPECT_EQ(item->IsChecked(), !begin);
    opdracht(venster, 10107);
    EXPECT_EQ(venster->isAutoNieuweVersieControle(), begin);
    EXPECT_EQ(item->IsChecked(), begin);

    // Off: the start asks nobody anything.
    venster->autoNieuweVersieControle.zet(0);
    zetServer("127.0.0.1:1");
    // A check that went out and failed would give 2, as with the closed port further on; 1 with no
    // thread running shows that no connection was tried.
    GEEN_DIALOOG(EXPECT_EQ(venster->controleerUpdateBijStart(), 1));
    EXPECT_EQ(ZembrelDesktopFTPThread::geefAantalLopend(), 0);
}

TEST_F(UpdateVensterTest, OverVensterMetDeVermeldingenOpVolgorde)
{
    // The box itself puts the toolkit's credit first (the desktop library's
    // tests show it); the window gives the six lines, each with its address.
    wxArrayString vermeldingen;
    wxIcon icoon;
    wxString webAdres;
    int aantal = 0;
    // Takes over what the window would show and copies it into the locals above. They are held by
    // reference, so the command has to be given within this test.
    venster->overNaad = [&](const wxString& adres, const wxIcon& i, const wxArrayString& regels) {
        ++aantal;
        webAdres = adres;
        icoon = i;
        vermeldingen = regels;
    };
    opdracht(venster, wxID_ABOUT);
    // Without exactly one call the values checked below would be empty or overwritten.
    ASSERT_EQ(aantal, 1);
    EXPECT_TRUE(webAdres.StartsWith(wxS("https://")));
    const char* verwacht[] = {
        "The SQLite3 self contained embeddable database.",
        "The PNG and ZLib libraries.",
        "The Zint barcode generator project.",
        "Icons8. All the Icons you need. Guaranteed.",
        "The McDonnell F4 Phantom-II aircraft at the St Louis assembly plant.",
        "The McDonnell F4 Phantom-II aircraft on the USS Ranger.",
    };
    ASSERT_EQ(vermeldingen.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
    {
        // Each line is the text, then the address in brackets, then one closing space.
        EXPECT_TRUE(vermeldingen[i].StartsWith(wxString::FromUTF8(verwacht[i]) + wxS(" (http"))) << s(vermeldingen[i]);
        EXPECT_TRUE(vermeldingen[i].EndsWith(wxS(") "))) << s(vermeldingen[i]);
    }
    ASSERT_TRUE(icoon.IsOk());
    EXPECT_EQ(icoon.GetWidth(), 200);
    EXPECT_EQ(icoon.GetHeight(), 266);
}

TEST_F(UpdateVensterTest, ZelfdeVersieMenuVraagtStartZwijgt)
{
    ASSERT_TRUE(server.start("gewoon", wortel));
    maakWortel(wortel, ":3.9.2");
    zetServer(server.adres());

    wxString vraag, titel;
    // From the menu the same version still leads to a question, whether to download again; the
    // start below gives 1 without a word.
    wxTEST_DIALOG(opdracht(venster, 10106), Vraag(wxNO, &vraag, &titel));
    EXPECT_EQ(s(titel), "Would you like to download the installer again?");
    EXPECT_TRUE(vraag.StartsWith(wxS("You are already using the latest version:"))) << s(vraag);

    LogVanger log;
    int resultaat = -1;
    GEEN_DIALOOG(resultaat = startControle());
    EXPECT_EQ(resultaat, 1);
    // A worker may still log after the check has returned, so the log is judged only when all have
    // ended.
    EXPECT_TRUE(wachtOpWerkers());
    EXPECT_TRUE(log.regels().empty()) << log.alles();
}

TEST_F(UpdateVensterTest, NieuwereVersieVraagtBijStartEnUitHetMenu)
{
    ASSERT_TRUE(server.start("gewoon", wortel));
    // Tells comparing by number from comparing by text: as text 3.10.0 sorts before 3.9.2, since 1
    // comes before 9, but as numbers 10 is more than 9 and the version is newer.
    maakWortel(wortel, ":3.10.0");
    zetServer(server.adres());
    wxString titel1, titel2;
    int resultaat = -1;
    wxTEST_DIALOG(resultaat = startControle(), Vraag(wxNO, nullptr, &titel1));
    EXPECT_EQ(resultaat, 1);
    wxTEST_DIALOG(opdracht(venster, 10106), Vraag(wxNO, nullptr, &titel2));
    EXPECT_EQ(s(titel1), "A newer version is available !");
    EXPECT_EQ(s(titel2), "A newer version is available !");
}

TEST_F(UpdateVensterTest, OngeldigeVersieGeweigerd)
{
    ASSERT_TRUE(server.start("gewoon", wortel));
    // Used as part of a path, this name would lead out of the folder it is put in, so it has to be
    // refused before any path is made from it.
    maakWortel(wortel, ":../x");
    zetServer(server.adres());
    {
        // Each half has its own log, so the silence asked of the start is not spoiled by the two
        // records of the menu command.
        LogVanger log;
        GEEN_DIALOOG(opdracht(venster, 10106));
        EXPECT_TRUE(wachtOpWerkers());
        EXPECT_TRUE(log.bevat("The update server named a version that is not valid.")) << log.alles();
        EXPECT_TRUE(log.bevat("Checking for a new version could not be carried out properly.")) << log.alles();
    }
    {
        LogVanger log;
        int resultaat = -1;
        GEEN_DIALOOG(resultaat = startControle());
        EXPECT_EQ(resultaat, 2);
        EXPECT_TRUE(wachtOpWerkers());
        EXPECT_TRUE(log.regels().empty()) << log.alles();
    }
    // No folder of that name was ever asked for, and nothing was made here.
    EXPECT_FALSE(wxDirExists(ZembrelFTPUpdateDraad::geefDoelMap(
        app.geefStandaardPaden().GetUserDir(wxStandardPaths::Dir_Cache), wxS("Morvik"))));
}

TEST_F(UpdateVensterTest, GeslotenPoortStartStilMenuWaarschuwt)
{
    // A port nobody listens on: a server started and stopped again.
    ASSERT_TRUE(server.start("gewoon", wortel));
    // Read while the server still runs; after the stop the same address refuses connections.
    const std::string adres = server.adres();
    server.stop();
    zetServer(adres);
    {
        LogVanger log;
        wxStopWatch klok;
        int resultaat = -1;
        GEEN_DIALOOG(resultaat = startControle());
        // The start must not be held up by a server that is away, so it gets half the time allowed
        // to the menu command below.
        EXPECT_LT(klok.Time(), 5000);
        EXPECT_EQ(resultaat, 2);
        EXPECT_TRUE(wachtOpWerkers());
        EXPECT_TRUE(log.regels().empty()) << log.alles();
    }
    {
        LogVanger log;
        wxStopWatch klok;
        GEEN_DIALOOG(opdracht(venster, 10106));
        EXPECT_LT(klok.Time(), 10000);
        EXPECT_TRUE(wachtOpWerkers());
        EXPECT_TRUE(log.bevat("Checking for a new version could not be carried out properly.")) << log.alles();
        EXPECT_TRUE(log.bevat(wxString::FromUTF8("FTP : unable to connect to :" + adres))) << log.alles();
    }
}

TEST_F(UpdateVensterTest, JaZetHetBestandPriveEnVoertNietsUit)
{
    ASSERT_TRUE(server.start("gewoon", wortel));
    maakWortel(wortel, ":3.10.0");
    const std::string inhoud = willekeurig(120000, 9);
    const std::string naam = maakInstallatie(wortel, "3.10.0", inhoud);
    zetServer(server.adres());
    wxString bericht;
    // The answers are used in order: Yes to the download, then No to the box that names the stored
    // file.
    wxTEST_DIALOG(opdracht(venster, 10106), Vraag(wxYES), Vraag(wxNO, &bericht));
    const std::string pad = s(ZembrelFTPUpdateDraad::geefDoelMap(
                                app.geefStandaardPaden().GetUserDir(wxStandardPaths::Dir_Cache), wxS("Morvik"))) +
                            "/" + naam;
    EXPECT_TRUE(bericht.Contains(wxString::FromUTF8(pad))) << s(bericht);
    // Compared inside EXPECT_TRUE so that a difference does not print both texts of 120000 bytes.
    EXPECT_TRUE(lees(pad) == inhoud);
    struct stat info{};
    ASSERT_EQ(::stat(pad.c_str(), &info), 0);
    // The mask drops the file type bits; what remains must be exactly read and write for the
    // owner, so 0644 would fail.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(UpdateVensterTest, GeenServerZegtWaarDieWordtIngesteld)
{
    app.geefConfig()->DeleteEntry(MorvikVensterDB::updateServerSleutel);
    LogVanger log;
    GEEN_DIALOOG(opdracht(venster, 10106));
    // The path comes from the configuration object itself, so the message must name the file
    // really in use; the last check then holds that path to its ending.
    EXPECT_TRUE(log.bevat(wxS("No update server is configured. Set the key \"UpdateServer\" in the group [Operationeel] of ") +
                          app.geefConfig()->geefLokaalPad() + wxS(".")))
        << log.alles();
    EXPECT_TRUE(app.geefConfig()->geefLokaalPad().EndsWith(wxS(".conf")));
}
}
