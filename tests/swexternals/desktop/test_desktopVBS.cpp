// The version-control object on real git and svn repositories: settings and
// locating the tools, running a tool (arguments, folder, environment, exit
// code, time limit, output cap), the working-copy checks and the operations
// with their questions, status texts and log records.

#include "desktopKindProces.h"
#include "desktopVBS.h"

#include "logvanger.h"
#include "guitest.h"
#include "testomgeving.h"
#include "vbsProef.h"
#include "wx/wxSQLite3/dbDialoogHaak.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/textdlg.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace VBSProef;

namespace
{
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // The text dialog of the custom command: remembers what it offered and
    // answers with a text of the test.
    class BeantwoordTekst : public wxExpectModalBase<wxTextEntryDialog>
    {
    public:
        BeantwoordTekst(int antwoord, const wxString& tekst, wxString* aangeboden = nullptr)
            : antwoord(antwoord), tekst(tekst), aangeboden(aangeboden)
        {
        }

    protected:
        int OnInvoked(wxTextEntryDialog* dialoog) const override
        {
            if (aangeboden)
                *aangeboden = dialoog->GetValue();
            // An empty answer takes what was offered.
            if (antwoord == wxID_OK && !tekst.empty())
                dialoog->SetValue(tekst);
            return antwoord;
        }

    private:
        int antwoord;
        wxString tekst;
        wxString* aangeboden;
    };

    class VBSTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            zetGitOmgeving();
            map = MorvikTest::nieuweMap("vbs");
            venster = new wxFrame(nullptr, wxID_ANY, wxS("vbs"));
            balk = venster->CreateStatusBar(2);
            config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, wx(map + "/vbs.conf"),
                                                    wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        }

        void TearDown() override
        {
            vbs.reset();
            config.reset();
            venster->Destroy();
        }

        // A version-control object of the kind with the system's tools.
        DesktopVBS& maak(int32_t soort, const wxString& gereedschap = wxEmptyString)
        {
            vbs.reset();
            config->Write(wxS("/Configuratie/VBS/VBSSoort"), static_cast<long>(soort));
            config->Write(wxS("/Configuratie/VBS/VBS_SVNPad"),
                          soort == 1 && !gereedschap.empty() ? gereedschap : wxString(wxS("/usr/bin/svn")));
            config->Write(wxS("/Configuratie/VBS/VBS_GitPad"),
                          soort == 2 && !gereedschap.empty() ? gereedschap : wxString(wxS("/usr/bin/git")));
            config->Write(wxS("/Configuratie/VBS/VBS_customcommando"), wxEmptyString);
            vbs = std::make_unique<DesktopVBS>(venster, config.get(), balk, 0, 1);
            return *vbs;
        }

        std::string veld(int nummer) { return s(balk->GetStatusText(nummer)); }

        std::string map;
        wxFrame* venster = nullptr;
        wxStatusBar* balk = nullptr;
        std::unique_ptr<wxFileConfig> config;
        std::unique_ptr<DesktopVBS> vbs;
    };

    const std::string vandaag = s(wxDateTime::Now().Format(wxS("%Y-%m-%d")));
}

// ---------------------------------------------------------------- settings

TEST_F(VBSTest, VerseInstellingenEnSchakelaarsBlijvenBewaard)
{
    {
        DesktopVBS nieuw(venster, config.get(), balk, 0, 1);
        EXPECT_EQ(nieuw.geefSoort(), 0);
        EXPECT_TRUE(nieuw.geefSVNPad().empty());
        EXPECT_TRUE(nieuw.geefSVNVersiePad().empty());
        EXPECT_TRUE(nieuw.geefGitPad().empty());
        EXPECT_TRUE(nieuw.geefCustomKommando().empty());
        EXPECT_EQ(nieuw.isStilleUpdateCommit(), 0u);
        EXPECT_EQ(nieuw.isAutoUpdate(), 0u);
        EXPECT_EQ(nieuw.isAutoCommit(), 0u);
        EXPECT_EQ(s(nieuw.geefSoortTekst()), "No version control");

        nieuw.zetAutoCommit(2);
        EXPECT_EQ(nieuw.isAutoCommit(), 1u);
        nieuw.zetAutoCommit(2);
        EXPECT_EQ(nieuw.isAutoCommit(), 0u);
        nieuw.zetAutoCommit(2);
        nieuw.zetAutoUpdate(3);
        EXPECT_EQ(nieuw.isAutoUpdate(), 3u);
        nieuw.zetStilleUpdateCommit(7);
        EXPECT_EQ(nieuw.isStilleUpdateCommit(), 0u);
    }
    // The destructor wrote them; undetermined is stored as off.
    DesktopVBS weer(venster, config.get(), balk, 0, 1);
    EXPECT_EQ(weer.isAutoCommit(), 1u);
    EXPECT_EQ(weer.isAutoUpdate(), 0u);
    EXPECT_EQ(config->ReadLong(wxS("/Configuratie/VBS/VBS_AutoCommit"), -1), 1);
    EXPECT_EQ(s(DesktopVBS::geefSoortNaam(2)), "Git");
    EXPECT_EQ(s(DesktopVBS::geefSoortNaam(1)), "Subversion");
}

TEST_F(VBSTest, SelekteerGereedschap)
{
    // Tools in a folder of our own: one that may run, one that may not,
    // and one whose name differs only in letter case.
    const std::string bin = map + "/bin";
    ASSERT_EQ(::mkdir(bin.c_str(), 0755), 0);
    for (const char* naam : {"svn", "svnversion", "Git"})
        maakScript(bin, naam, "exit 0");
    schrijf(bin + "/git", "#!/bin/sh\n");
    ::chmod((bin + "/git").c_str(), 0644);

    LogVanger log;
    DesktopVBS& v = maak(2);
    wxString start;

    // The git on the search path: chosen, and the dialog began in its folder.
    wxTEST_DIALOG(EXPECT_EQ(v.selekteer(2), 0), KiesGereedschap(wxS("/usr/bin/git"), wxID_OK, &start));
    EXPECT_EQ(v.geefSoort(), 2);
    EXPECT_EQ(s(v.geefGitPad()), "/usr/bin/git");
    EXPECT_EQ(s(start), "/usr/bin");
    EXPECT_TRUE(log.bevat(wxS("Git version control located.")));

    // A "git" we may not execute, and a "Git": unfit, nothing changes.
    for (const std::string& pad : {bin + "/git", bin + "/Git"})
    {
        SCOPED_TRACE(pad);
        log.wis();
        wxTEST_DIALOG(EXPECT_EQ(v.selekteer(2), 2), KiesGereedschap(wx(pad)));
        EXPECT_EQ(v.geefSoort(), 2);
        EXPECT_EQ(s(v.geefGitPad()), "/usr/bin/git");
        EXPECT_TRUE(log.bevat(wxS("No valid Git version binary found or selected.")));
    }

    // Cancelling the svn dialog while Git was chosen: no version control,
    // the git path kept.
    log.wis();
    wxTEST_DIALOG(EXPECT_EQ(v.selekteer(1), 1), KiesGereedschap(wxEmptyString, wxID_CANCEL, nullptr));
    EXPECT_EQ(v.geefSoort(), 0);
    EXPECT_EQ(s(v.geefGitPad()), "/usr/bin/git");
    EXPECT_TRUE(log.bevat(wxS("Version Control setup was cancelled.")));

    // svn found, svnversion cancelled: 5 and no message.
    log.wis();
    wxTEST_DIALOG(EXPECT_EQ(v.selekteer(1), 5), KiesGereedschap(wx(bin + "/svn"), wxID_OK, nullptr), KiesGereedschap(wxEmptyString, wxID_CANCEL, nullptr));
    EXPECT_EQ(v.geefSoort(), 1);
    EXPECT_EQ(s(v.geefSVNPad()), bin + "/svn");
    EXPECT_TRUE(log.regels().empty()) << log.alles();

    // Both found; the second dialog starts beside the svn just chosen.
    wxTEST_DIALOG(EXPECT_EQ(v.selekteer(1), 0), KiesGereedschap(wx(bin + "/svn"), wxID_OK, nullptr),
                  KiesGereedschap(wx(bin + "/svnversion"), wxID_OK, &start));
    EXPECT_EQ(s(start), bin);
    EXPECT_EQ(s(v.geefSVNVersiePad()), bin + "/svnversion");

    // None, and kinds that do not exist.
    log.wis();
    GEEN_DIALOOG(EXPECT_EQ(v.selekteer(0), 0));
    EXPECT_EQ(v.geefSoort(), 0);
    EXPECT_EQ(s(v.geefSVNPad()), bin + "/svn");
    EXPECT_TRUE(log.bevat(wxS("Version control mechanism disabled.")));
    GEEN_DIALOOG(EXPECT_EQ(v.selekteer(3), 3));
    GEEN_DIALOOG(EXPECT_EQ(v.selekteer(-1), 3));
    EXPECT_EQ(v.geefSoort(), 0);
}

// ---------------------------------------------------------------- running a tool

TEST_F(VBSTest, KommandoAlsArgumentenInDeMapVanHetBestand)
{
    // A stand-in git that shows what it got.
    const std::string gereedschap =
        maakScript(map, "git", "echo \"LC_ALL=$LC_ALL PROMPT=$GIT_TERMINAL_PROMPT\"; cat; echo fout 1>&2; exit 0");
    DesktopVBS& v = maak(2, wx(gereedschap));
    const std::string werk = map + "/werk map";
    ASSERT_EQ(::mkdir(werk.c_str(), 0755), 0);

    wxArrayString argumenten;
    for (const char* a : {"commit", "-m", "a \"quoted\" text; $(touch gemaakt) `id`", "--", "naam met spaties.dbmk"})
        argumenten.Add(wxString::FromUTF8(a));
    EXPECT_EQ(v.voerUitKommando(argumenten, wx(werk)), 0);
    EXPECT_EQ(lees(map + "/argumenten"), "-c\ncore.fsmonitor=false\ncommit\n-m\na \"quoted\" text; $(touch gemaakt) "
                                          "`id`\n--\nnaam met spaties.dbmk\n");
    EXPECT_FALSE(bestaat(werk + "/gemaakt"));
    EXPECT_FALSE(bestaat(map + "/gemaakt"));
    EXPECT_EQ(lees(map + "/map"), werk + "\n");
    // Our environment for the tool, nothing on its standard input, and an
    // error line that stays a warning at exit code 0.
    ASSERT_EQ(v.geefUitvoerRegels().size(), 1u);
    EXPECT_EQ(s(v.geefUitvoerRegels()[0]), "LC_ALL=C PROMPT=0");
    ASSERT_EQ(v.geefFoutRegels().size(), 1u);

    // svn gets its own switch before the subcommand.
    const std::string svn = maakScript(map, "svn", "exit 0");
    DesktopVBS& w = maak(1, wx(svn));
    EXPECT_EQ(w.voerUitKommando(wxArrayString(1, wxS("info")), wx(werk)), 0);
    EXPECT_EQ(lees(map + "/argumenten"), "--non-interactive\ninfo\n");
}

TEST_F(VBSTest, UitgangsKodeBeslistEnTijdslimietEnRegelGrens)
{
    struct Geval
    {
        const char* lijf;
        int verwacht;
        size_t uitvoer;
        size_t fouten;
    };
    const Geval gevallen[] = {
        {"echo klaar; exit 0", 0, 1, 0},
        // Only output lines, yet a failure.
        {"echo half; exit 1", 2, 1, 0},
        // Progress on the error stream of a tool that succeeded.
        {"echo 'Counting objects' 1>&2; exit 0", 0, 0, 1},
        {"echo fatal 1>&2; exit 128", 2, 0, 1},
        {"kill -9 $$", 2, 0, 0},
        // More lines than are kept: the rest is counted in a note.
        {"seq 1 10005", 0, DesktopKindProces::MAX_REGELS + 1, 0},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.lijf);
        DesktopVBS& v = maak(2, wx(maakScript(map, "git", geval.lijf)));
        EXPECT_EQ(v.voerUitKommando(wxArrayString(), wx(map)), geval.verwacht);
        EXPECT_EQ(v.geefUitvoerRegels().size(), geval.uitvoer);
        EXPECT_EQ(v.geefFoutRegels().size(), geval.fouten);
    }
    EXPECT_EQ(s(vbs->geefUitvoerRegels()[9999]), "10000");
    EXPECT_EQ(s(vbs->geefUitvoerRegels().Last()), "(5 further lines were left out.)");

    // A tool that waits for ever is ended at the time limit, with its
    // children.
    DesktopVBS& traag = maak(2, wx(maakScript(map, "git", "sleep 60 & echo $! > '" + map + "/kind'; sleep 60")));
    traag.zetTijdslimiet(300);
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(traag.voerUitKommando(wxArrayString(), wx(map)), 2);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(20));
    ASSERT_FALSE(traag.geefFoutRegels().empty());
    EXPECT_TRUE(traag.geefFoutRegels().Last().Contains(wxS("did not end within")));
    const std::string kind = lees(map + "/kind");
    ASSERT_FALSE(kind.empty());
    // The killed child is a zombie of init at most, never running on
    // (once the signal has reached it).
    const std::string proc = "/proc/" + kind.substr(0, kind.find('\n')) + "/stat";
    std::string stat = lees(proc);
    MorvikTest::wachtTot([&] { return (stat = lees(proc)).empty() || stat.find(") Z") != std::string::npos; });
    EXPECT_TRUE(stat.empty() || stat.find(") Z") != std::string::npos) << stat;

    // A tool that is not there.
    LogVanger log;
    DesktopVBS& weg = maak(2, wx(map + "/bestaat-niet/git"));
    EXPECT_EQ(weg.voerUitKommando(wxArrayString(1, wxS("status")), wx(map)), 3);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
    EXPECT_TRUE(log.bevat(wxS("Version Control Error: could not execute this command:\"")));
}

// ---------------------------------------------------------------- working-copy checks

TEST_F(VBSTest, GitKontrolesOpDeWerkKopie)
{
    ASSERT_TRUE(maakGit(map, "data.dbmk", "een"));
    const wxFileName bestand(wx(map + "/werk/data.dbmk"));
    DesktopVBS& v = maak(2);

    struct Geval
    {
        const char* naam;
        std::function<void()> zet;
        int opVBS;
        int ongewijzigd;
        int actueel;
    };
    const Geval gevallen[] = {
        // A clone whose upstream holds nothing it lacks is up to date, local
        // changes or not.
        {"schoon", [] {}, 0, 1, 1},
        {"gewijzigd, niet in de index", [&] { schrijf(map + "/werk/data.dbmk", "twee"); }, 0, 0, 1},
        {"gewijzigd in de index", [&] { sh(map + "/werk", "git add data.dbmk"); }, 0, 0, 1},
        // A commit of another file pushed elsewhere leaves this one up to
        // date; one of this file does not.
        {"ander bestand elders", [&] {
             kloon(map, "ander");
             sh(map + "/ander", "echo x > los.txt && git add los.txt && git commit -q -m los && git push -q origin main");
         }, 0, 0, 1},
        {"dit bestand elders", [&] {
             sh(map + "/ander", "echo drie > data.dbmk && git commit -q -am drie && git push -q origin main");
         }, 0, 0, 0},
        {"binnengehaald", [&] { sh(map + "/werk", "git reset -q && git checkout -q -- data.dbmk && git pull -q"); }, 0, 1, 1},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        geval.zet();
        EXPECT_EQ(v.controleerOpVBS(bestand), geval.opVBS);
        EXPECT_EQ(v.isOngewijzigd(bestand), geval.ongewijzigd);
        EXPECT_EQ(v.isActueel(bestand), geval.actueel);
    }

    // Without an upstream nothing newer can come.
    ASSERT_EQ(sh(map, "mkdir alleen && cd alleen && git init -q && echo x > a.dbmk && git add a.dbmk && git commit -q -m a"),
              0);
    EXPECT_EQ(v.isActueel(wxFileName(wx(map + "/alleen/a.dbmk"))), 1);

    // Outside every repository.
    const std::string buiten = MorvikTest::nieuweMap("buiten");
    schrijf(buiten + "/los.dbmk", "los");
    EXPECT_EQ(v.controleerOpVBS(wxFileName(wx(buiten + "/los.dbmk"))), 2);

    // A missing file: an error, and no tool runs.
    DesktopVBS& opname = maak(2, wx(maakScript(map, "git", "exit 0")));
    ::unlink((map + "/argumenten").c_str());
    LogVanger log;
    EXPECT_EQ(opname.controleerOpVBS(wxFileName(wx(map + "/werk/weg.dbmk"))), 2);
    EXPECT_FALSE(bestaat(map + "/argumenten"));
    EXPECT_TRUE(log.bevat(wxS("The specified path \"") + wx(map) + wxS("/werk/weg.dbmk\" does not exist.")));
    maak(0);
    EXPECT_EQ(vbs->controleerOpVBS(wxFileName(wx(map + "/werk/weg.dbmk"))), 2);
    EXPECT_EQ(vbs->controleerOpVBS(bestand), 1);
}

TEST_F(VBSTest, SvnKontrolesOpDeWerkKopie)
{
    ASSERT_TRUE(maakSvn(map, "data.dbmk", "een"));
    const wxFileName bestand(wx(map + "/werk/data.dbmk"));
    DesktopVBS& v = maak(1);
    EXPECT_EQ(v.controleerOpVBS(bestand), 0);
    EXPECT_EQ(v.isOngewijzigd(bestand), 1);
    EXPECT_EQ(v.isActueel(bestand), 1);

    // A commit from a second checkout: this one is behind.
    ASSERT_TRUE(svnKloon(map, "ander"));
    schrijf(map + "/ander/data.dbmk", "drie");
    ASSERT_EQ(sh(map + "/ander", "svn commit -q -m ander"), 0);
    EXPECT_EQ(v.controleerOpVBS(bestand), 0);
    EXPECT_EQ(v.isOngewijzigd(bestand), 1);
    EXPECT_EQ(v.isActueel(bestand), 0);

    schrijf(map + "/werk/data.dbmk", "twee");
    EXPECT_EQ(v.isOngewijzigd(bestand), 0);

    // svn ends with 0 outside a working copy; its warning decides.
    const std::string buiten = MorvikTest::nieuweMap("svnbuiten");
    schrijf(buiten + "/los.dbmk", "los");
    EXPECT_EQ(v.controleerOpVBS(wxFileName(wx(buiten + "/los.dbmk"))), 2);
}

// ---------------------------------------------------------------- operations

TEST_F(VBSTest, GitCommitVraagtVanafDeTweedeKeer)
{
    ASSERT_TRUE(maakGit(map, "data.dbmk", "een"));
    const wxFileName bestand(wx(map + "/werk/data.dbmk"));
    DesktopVBS& v = maak(2);
    LogVanger log;

    // The first commit of a run asks nothing and logs nothing of the tool.
    schrijf(map + "/werk/data.dbmk", "twee");
    EXPECT_FALSE(v.isSessieGestart());
    GEEN_DIALOOG(EXPECT_EQ(v.commit(bestand, false), 0));
    EXPECT_TRUE(v.isSessieGestart());
    EXPECT_EQ(uitvoer(map + "/werk", "git log -1 --format=%s"), vandaag);
    EXPECT_EQ(uitvoer(map + "/werk", "git status --porcelain"), "");
    EXPECT_EQ(veld(1), " \"data.dbmk\" was committed to version control");
    EXPECT_EQ(veld(0), "File : " + map + "/werk/data.dbmk");
    EXPECT_EQ(log.aantal(wxLOG_Message), 0u) << log.alles();

    // The second asks; No changes nothing.
    balk->SetStatusText(wxS("eerder"), 0);
    balk->SetStatusText(wxS("eerder"), 1);
    schrijf(map + "/werk/data.dbmk", "drie");
    wxString vraag;
    wxTEST_DIALOG(EXPECT_EQ(v.commit(bestand, false), 5), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.StartsWith(wxS("Do you want to commit \"data.dbmk\" to a version control repository?\n")));
    EXPECT_EQ(veld(0), "eerder");
    EXPECT_EQ(veld(1), "eerder");
    EXPECT_EQ(uitvoer(map + "/werk", "git rev-list --count HEAD"), "2");

    // Yes: committed, and what git said is shown with the heading last.
    log.wis();
    wxTEST_DIALOG(EXPECT_EQ(v.commit(bestand, false), 0), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(uitvoer(map + "/werk", "git rev-list --count HEAD"), "3");
    ASSERT_FALSE(log.regels().empty());
    EXPECT_EQ(s(log.regels().back().tekst), "The Git commit request was executed with the following results:");
    EXPECT_EQ(s(log.regels().back().herkomst), "DesktopVBS::commit");

    // Silent by the caller or by the switch: no question.
    schrijf(map + "/werk/data.dbmk", "vier");
    GEEN_DIALOOG(EXPECT_EQ(v.commit(bestand, true), 0));
    v.zetStilleUpdateCommit(1);
    schrijf(map + "/werk/data.dbmk", "vijf");
    GEEN_DIALOOG(EXPECT_EQ(v.commit(bestand, false), 0));
    EXPECT_EQ(uitvoer(map + "/werk", "git rev-list --count HEAD"), "5");

    // Nothing to commit: git refuses, and the reason is shown.
    log.wis();
    GEEN_DIALOOG(EXPECT_EQ(v.commit(bestand, false), 2));
    EXPECT_TRUE(log.bevat(wxS("The Git commit request encountered the following errors:")));
    EXPECT_EQ(veld(1), " \"data.dbmk\" was not committed to version control");
}

// A question answered ahead holds for the next change of its kind and no
// more: that change asks nothing but shows its results as when asked, a
// change of another kind asks its own, and a forgotten answer is asked
// for again.
TEST_F(VBSTest, VraagVoorafGeldtVoorDeVolgendeWijziging)
{
    ASSERT_TRUE(maakGit(map, "data.dbmk", "een"));
    const wxFileName bestand(wx(map + "/werk/data.dbmk"));
    DesktopVBS& v = maak(2);
    const auto aantal = [&] { return uitvoer(map + "/werk", "git rev-list --count HEAD"); };

    // Before the run's first change nothing is asked, ahead neither.
    GEEN_DIALOOG(EXPECT_TRUE(v.bevestigVooraf(DesktopVBS::Wijziging::commit, bestand)));
    schrijf(map + "/werk/data.dbmk", "twee");
    GEEN_DIALOOG(EXPECT_EQ(v.commit(bestand, false), 0));

    wxTEST_DIALOG(EXPECT_FALSE(v.bevestigVooraf(DesktopVBS::Wijziging::commit, bestand)), BeantwoordBericht(wxID_NO));
    schrijf(map + "/werk/data.dbmk", "drie");
    wxString vraag;
    wxTEST_DIALOG(EXPECT_TRUE(v.bevestigVooraf(DesktopVBS::Wijziging::commit, bestand)),
                  BeantwoordBericht(wxID_YES, &vraag));
    EXPECT_TRUE(vraag.StartsWith(wxS("Do you want to commit \"data.dbmk\" to a version control repository?\n")));
    LogVanger log;
    GEEN_DIALOOG(EXPECT_EQ(v.commit(bestand, false), 0));
    EXPECT_TRUE(log.bevat(wxS("The Git commit request was executed with the following results:"))) << log.alles();
    EXPECT_EQ(aantal(), "3");

    // Used: the next commit asks again.
    schrijf(map + "/werk/data.dbmk", "vier");
    wxTEST_DIALOG(EXPECT_EQ(v.commit(bestand, false), 5), BeantwoordBericht(wxID_NO));
    // Of another kind: the revert asks its own question.
    wxTEST_DIALOG(EXPECT_TRUE(v.bevestigVooraf(DesktopVBS::Wijziging::commit, bestand)), BeantwoordBericht(wxID_YES));
    wxTEST_DIALOG(EXPECT_EQ(v.revert(bestand, false), 5), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.StartsWith(wxS("Do you want to revert"))) << vraag;
    // Forgotten: asked again.
    wxTEST_DIALOG(EXPECT_TRUE(v.bevestigVooraf(DesktopVBS::Wijziging::commit, bestand)), BeantwoordBericht(wxID_YES));
    v.vergeetBevestiging();
    wxTEST_DIALOG(EXPECT_EQ(v.commit(bestand, false), 5), BeantwoordBericht(wxID_NO));
    EXPECT_EQ(aantal(), "3");
    EXPECT_EQ(lees(map + "/werk/data.dbmk"), "vier");
}

TEST_F(VBSTest, GitRevertEnUpdate)
{
    ASSERT_TRUE(maakGit(map, "data.dbmk", "vastgelegd"));
    const wxFileName bestand(wx(map + "/werk/data.dbmk"));
    DesktopVBS& v = maak(2);

    // Revert: the committed bytes back, in the index too, and no new commit.
    schrijf(map + "/werk/data.dbmk", "lokaal");
    ASSERT_EQ(sh(map + "/werk", "git add data.dbmk"), 0);
    GEEN_DIALOOG(EXPECT_EQ(v.revert(bestand, false), 0));
    EXPECT_EQ(lees(map + "/werk/data.dbmk"), "vastgelegd");
    EXPECT_EQ(uitvoer(map + "/werk", "git status --porcelain"), "");
    EXPECT_EQ(uitvoer(map + "/werk", "git rev-list --count HEAD"), "1");
    EXPECT_EQ(veld(1), " \"data.dbmk\" was reverted to the latest repository version");

    // Update: a commit pushed from another clone arrives.
    ASSERT_TRUE(kloon(map, "ander"));
    schrijf(map + "/ander/data.dbmk", "van elders");
    ASSERT_EQ(sh(map + "/ander", "git commit -q -am elders && git push -q origin main"), 0);
    wxTEST_DIALOG(EXPECT_EQ(v.update(bestand, false), 0), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(lees(map + "/werk/data.dbmk"), "van elders");
    EXPECT_EQ(veld(1), " \"data.dbmk\" was updated from version control");

    // Not a working copy: one warning, 1, nothing run.
    const std::string buiten = MorvikTest::nieuweMap("gitbuiten");
    schrijf(buiten + "/los.dbmk", "los");
    LogVanger log;
    wxTEST_DIALOG(EXPECT_EQ(v.commit(wxFileName(wx(buiten + "/los.dbmk")), false), 1), BeantwoordBericht(wxID_YES));
    ASSERT_EQ(log.regels().size(), 1u) << log.alles();
    EXPECT_EQ(log.regels()[0].niveau, wxLOG_Warning);
    EXPECT_EQ(s(log.regels()[0].tekst),
              "Git warning :The directory you want to commit is not a Git controlled directory.");
    EXPECT_EQ(veld(1), " \"los.dbmk\" was not committed to version control");
}

TEST_F(VBSTest, SvnCommitUpdateRevert)
{
    ASSERT_TRUE(maakSvn(map, "data@1.dbmk", "een"));
    const wxFileName bestand(wx(map + "/werk/data@1.dbmk"));
    DesktopVBS& v = maak(1);
    v.zetStilleUpdateCommit(1);

    schrijf(map + "/werk/data@1.dbmk", "twee");
    GEEN_DIALOOG(EXPECT_EQ(v.commit(bestand, false), 0));
    EXPECT_EQ(uitvoer(map + "/werk", "svn log -q -l1 file://" + map + "/repo | sed -n 2p | cut -d' ' -f1"), "r2");
    EXPECT_EQ(uitvoer(map, "svn cat 'file://" + map + "/repo/data@1.dbmk@'"), "twee");

    schrijf(map + "/werk/data@1.dbmk", "lokaal");
    GEEN_DIALOOG(EXPECT_EQ(v.revert(bestand, false), 0));
    EXPECT_EQ(lees(map + "/werk/data@1.dbmk"), "twee");

    ASSERT_TRUE(svnKloon(map, "ander"));
    schrijf(map + "/ander/data@1.dbmk", "drie");
    ASSERT_EQ(sh(map + "/ander", "svn commit -q -m ander"), 0);
    EXPECT_EQ(v.isActueel(bestand), 0);
    GEEN_DIALOOG(EXPECT_EQ(v.update(bestand, false), 0));
    EXPECT_EQ(lees(map + "/werk/data@1.dbmk"), "drie");
    EXPECT_EQ(v.isActueel(bestand), 1);
}

TEST_F(VBSTest, VerzoekenEnEigenKommando)
{
    ASSERT_TRUE(maakGit(map, "data.dbmk", "een"));
    ASSERT_EQ(sh(map + "/werk", "echo twee > data.dbmk && git commit -q -am 'rate 5%s %d %%'"), 0);
    const wxFileName bestand(wx(map + "/werk/data.dbmk"));
    DesktopVBS& v = maak(2);
    LogVanger log;

    // The quiet status request: lines kept, nothing shown.
    balk->SetStatusText(wxS("eerder"), 1);
    schrijf(map + "/werk/data.dbmk", "drie");
    EXPECT_EQ(v.verzoekStatus(bestand, true), 0);
    EXPECT_TRUE(log.regels().empty());
    EXPECT_EQ(veld(1), "eerder");
    ASSERT_EQ(v.geefUitvoerRegels().size(), 1u);
    EXPECT_EQ(s(v.geefUitvoerRegels()[0]), " M data.dbmk");

    // Shown: the git heading before the lines.
    EXPECT_EQ(v.verzoekStatus(bestand, false), 0);
    ASSERT_EQ(log.regels().size(), 2u);
    EXPECT_EQ(s(log.regels()[0].tekst), "The Git status request was executed with the following results:");
    EXPECT_EQ(s(log.regels()[1].tekst), " M data.dbmk");
    EXPECT_EQ(veld(1), "The Version control status of \"data.dbmk\" was requested");

    // Information: the last commit and the tree entry, never the file.
    log.wis();
    EXPECT_EQ(v.verzoekInfo(bestand), 0);
    EXPECT_TRUE(log.bevat(wxS("    rate 5%s %d %%")));
    EXPECT_TRUE(log.bevat(wxS("\tdata.dbmk")));
    EXPECT_FALSE(log.bevat(wxS("twee")));

    // A subcommand the user typed, with signs that are no format.
    log.wis();
    wxString aangeboden;
    wxTEST_DIALOG(EXPECT_EQ(v.custom(bestand), 0), BeantwoordTekst(wxID_OK, wxS("log -1 --format=%B"), &aangeboden));
    EXPECT_TRUE(aangeboden.empty());
    EXPECT_EQ(s(v.geefCustomKommando()), "log -1 --format=%B");
    EXPECT_TRUE(log.bevat(wxS("rate 5%s %d %%")));
    EXPECT_EQ(s(log.regels().back().tekst),
              "The Git command \"log -1 --format=%B\" was executed with the following results:");

    log.wis();
    wxTEST_DIALOG(EXPECT_EQ(v.custom(bestand), 2), BeantwoordTekst(wxID_OK, wxS("nonsense")));
    EXPECT_TRUE(log.bevat(wxS("The Git command \"nonsense\" encountered the following errors:")));

    // svn: the default text names the file; the word typed runs alone.
    const std::string svn = maakScript(map, "svn", "exit 0");
    DesktopVBS& w = maak(1, wx(svn));
    const wxFileName spatie(wx(map + "/werk/met spatie.dbmk"));
    wxTEST_DIALOG(EXPECT_EQ(w.custom(spatie), 5), BeantwoordTekst(wxID_CANCEL, wxEmptyString, &aangeboden));
    EXPECT_EQ(s(aangeboden), "info \"" + map + "/werk/met spatie.dbmk\"");
    EXPECT_EQ(s(w.geefCustomKommando()), s(aangeboden));
    wxTEST_DIALOG(EXPECT_EQ(w.custom(spatie), 0), BeantwoordTekst(wxID_OK, wxEmptyString, &aangeboden));
    EXPECT_EQ(lees(map + "/argumenten"), "--non-interactive\ninfo\n" + map + "/werk/met spatie.dbmk\n");
    wxTEST_DIALOG(EXPECT_EQ(w.custom(spatie), 0), BeantwoordTekst(wxID_OK, wxS("status")));
    EXPECT_EQ(lees(map + "/argumenten"), "--non-interactive\nstatus\n");
    EXPECT_EQ(lees(map + "/map"), map + "/werk\n");

    // svn lists the folder.
    EXPECT_EQ(w.verzoekList(spatie), 0);
    EXPECT_EQ(lees(map + "/argumenten"), "--non-interactive\nlist\n--verbose\n--\n" + map + "/werk\n");

    // No version control, and a kind that does not exist.
    DesktopVBS& geen = maak(0);
    GEEN_DIALOOG(EXPECT_EQ(geen.commit(bestand, false), 1));
    GEEN_DIALOOG(EXPECT_EQ(geen.custom(bestand), 1));
    EXPECT_EQ(geen.verzoekInfo(bestand), 3);
    EXPECT_EQ(geen.verzoekStatus(bestand, false), 3);
    DesktopVBS& onbekend = maak(3);
    EXPECT_EQ(onbekend.verzoekInfo(bestand), 5);
    EXPECT_EQ(onbekend.geefSoort(), 3);
}
}
