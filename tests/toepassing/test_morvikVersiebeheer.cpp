// The application's side of save points and version control: the user's
// save-point mode, committing, updating and reverting the database file in
// real git and svn working copies, and the clean-up of the file history.

#include "morvikTestApplikatie.h"

#include "desktopVBS.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vbsProef.h"
#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"

#include <gtest/gtest.h>
#include <wx/filehistory.h>
#include <wx/fileconf.h>
#include <wx/wxsqlite3.h>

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

    // Another program's look at a file.
    int leesGetal(const std::string& pad, const char* sql)
    {
        wxSQLite3Database db;
        db.Open(wx(pad), wxEmptyString, WXSQLITE_OPEN_READONLY);
        const int waarde = db.ExecuteScalar(wxString::FromUTF8(sql));
        db.Close();
        return waarde;
    }
    std::string leesTekst(const std::string& pad, const char* sql)
    {
        wxSQLite3Database db;
        db.Open(wx(pad), wxEmptyString, WXSQLITE_OPEN_READONLY);
        wxSQLite3ResultSet rij = db.ExecuteQuery(wxString::FromUTF8(sql));
        const std::string tekst = rij.NextRow() ? s(rij.GetAsString(0)) : std::string();
        rij.Finalize();
        db.Close();
        return tekst;
    }

    // A started database with collections "Parts" and "Spare" (two items
    // each) and a project, committed in a working copy.
    class VersiebeheerTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            for (const char* label : {"Parts", "Spare"})
            {
                Verzameling verzameling(wxString::FromUTF8(label), wxS("d"), wxS("Electronic parts"), wxS("EUR"),
                                        wxImage());
                ASSERT_EQ(app.voegToeVerzameling(verzameling, 1), 0);
                for (const char* naam : {"NE555", "LM317"})
                    ASSERT_EQ(app.voegToe(item(naam, verzameling), verzameling, 1), 0);
                verzamelingen.push_back(verzameling);
            }
            ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
            map = MorvikTest::nieuweMap("vbsapp");
            config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, wx(map + "/vbs.conf"),
                                                    wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        }

        void TearDown() override
        {
            vbs.reset();
            MorvikDBTest::TearDown();
        }

        Komponent item(const char* naam, const Verzameling& verzameling)
        {
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            return Komponent(verzameling.naam, wxString::FromUTF8(naam), wxS("DIP8"), wxS("Maker A"), wxS("part"),
                             wxS("https://example.org"), wxEmptyString, wxS("Drawer 1"), 4, 0.5f, wxEmptyString, dag,
                             dag);
        }

        // The file committed in a git (or svn) working copy, opened there
        // and started.
        void inWerkKopie(int soort)
        {
            const std::string inhoud = lees(s(pad));
            ASSERT_TRUE(soort == DesktopVBS::GIT ? maakGit(map, "proef.dbmk", inhoud)
                                                 : maakSvn(map, "proef.dbmk", inhoud));
            bestand = map + "/werk/proef.dbmk";
            pad = wx(bestand);
            open();
            config->Write(wxS("/Configuratie/VBS/VBSSoort"), static_cast<long>(soort));
            config->Write(wxS("/Configuratie/VBS/VBS_SVNPad"), wxS("/usr/bin/svn"));
            config->Write(wxS("/Configuratie/VBS/VBS_GitPad"), wxS("/usr/bin/git"));
            vbs = std::make_unique<DesktopVBS>(nullptr, config.get(), nullptr, 0, 1);
            // Past the first change of the run, which never asks: silence by
            // the switch keeps the tests free of questions.
            vbs->zetStilleUpdateCommit(1);
        }

        void open(bool alleenLezen = false)
        {
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), alleenLezen, wxEmptyString), 0);
            ASSERT_EQ(app.startDatabase(), 0);
        }

        int aantalItems(size_t verzameling)
        {
            return getal(wxS("select count(*) from ") + verzamelingen[verzameling].naam);
        }

        std::string git(const std::string& regel) { return uitvoer(map + "/werk", "git " + regel); }

        // An item added to "Spare" in the file of another working copy, by
        // the program itself; ours is closed afterwards.
        void voegToeElders(const std::string& anderBestand, const char* naam)
        {
            if (app.isOpen())
            {
                app.stopDatabase();
                app.sluit();
            }
            ASSERT_EQ(app.openDBBestand(wxFileName(wx(anderBestand)), false, wxEmptyString), 0);
            ASSERT_EQ(app.startDatabase(), 0);
            ASSERT_EQ(app.voegToe(item(naam, verzamelingen[1]), verzamelingen[1], 1), 0);
            app.commitTransaktie();
            app.stopDatabase();
            app.sluit();
        }

        std::string map;
        std::string bestand;
        std::vector<Verzameling> verzamelingen;
        std::unique_ptr<wxFileConfig> config;
        std::unique_ptr<DesktopVBS> vbs;
    };
}

// ---------------------------------------------------------------- save points

TEST_F(VersiebeheerTest, SafePointTerugdraaienEnBehouden)
{
    open();
    ASSERT_EQ(app.schakelSafePoint(1), 0);
    ASSERT_EQ(app.voegToe(item("TL072", verzamelingen[0]), verzamelingen[0], 1), 0);
    ASSERT_EQ(app.selecteerVerzameling(1, wxS("Spare")), 0);
    ASSERT_EQ(aantalItems(0), 3);
    ASSERT_EQ(app.rollTerugNaarSafePoint(), 0);
    EXPECT_EQ(aantalItems(0), 2);
    EXPECT_EQ(s(app.geefHuidigeVerzamelingNaam()), s(verzamelingen[0].naam));

    // Off: what was done since stays, the ordinary transactions are back.
    ASSERT_EQ(app.voegToe(item("TL072", verzamelingen[0]), verzamelingen[0], 1), 0);
    LogVanger log;
    EXPECT_EQ(app.schakelSafePoint(0), 0);
    EXPECT_TRUE(log.bevat(wxS("Save point mode was disabled on: ")));
    EXPECT_EQ(app.geefTransaktieModus(), 1);
    app.commitTransaktie();
    EXPECT_EQ(leesGetal(s(pad), ("select count(*) from " + s(verzamelingen[0].naam)).c_str()), 3);

    // Inside a save point of someone else's the mode cannot end: no word
    // of it having ended.
    ASSERT_EQ(app.zetSavepoint(1, wxS("Buiten")), 0);
    ASSERT_EQ(app.schakelSafePoint(1), 0);
    log.wis();
    EXPECT_EQ(app.schakelSafePoint(0), 2);
    EXPECT_FALSE(log.bevat(wxS("Save point mode was disabled on:"))) << log.alles();
    EXPECT_EQ(app.zetSavepoint(0, wxS("Buiten")), 0);
}

// ---------------------------------------------------------------- commit

TEST_F(VersiebeheerTest, GitCommitVanHetDatabaseBestand)
{
    inWerkKopie(DesktopVBS::GIT);
    LogVanger log;

    // Unchanged: nothing to do, no tool.
    app.wisGewijzigd();
    EXPECT_EQ(app.commitDatabaseNaarVBS(*vbs, false), 1);
    EXPECT_EQ(git("rev-list --count HEAD"), "1");

    // A change: the file as committed holds it, without our open stamp;
    // the open file keeps the stamp, which is no local change.
    ASSERT_EQ(app.voegToe(item("TL072", verzamelingen[0]), verzamelingen[0], 1), 0);
    ASSERT_TRUE(app.isGewijzigd());
    EXPECT_EQ(app.commitDatabaseNaarVBS(*vbs, false), 0);
    EXPECT_FALSE(app.isGewijzigd());
    EXPECT_EQ(git("rev-list --count HEAD"), "2");
    EXPECT_EQ(git("log -1 --format=%s"), s(wxDateTime::Now().Format(wxS("%Y-%m-%d"))));
    const std::string kopie = map + "/kopie.dbmk";
    ASSERT_EQ(sh(map + "/werk", "git show HEAD:proef.dbmk > '" + kopie + "'"), 0);
    EXPECT_EQ(leesGetal(kopie, "pragma user_version"), 0);
    EXPECT_EQ(leesGetal(kopie, ("select count(*) from " + s(verzamelingen[0].naam)).c_str()), 3);
    EXPECT_EQ(static_cast<uint32_t>(leesGetal(bestand, "pragma user_version")), app.geefOpenStempel());
    EXPECT_EQ(app.isDatabaseOngewijzigdInVBS(*vbs), 1);

    // Forced without a change: committed all the same (the day's row).
    EXPECT_EQ(app.commitDatabaseNaarVBS(*vbs, true), 0);

    // Save-point mode: nothing can be committed, the tool is not asked.
    ASSERT_EQ(app.schakelSafePoint(1), 0);
    ASSERT_EQ(app.voegToe(item("BC547", verzamelingen[0]), verzamelingen[0], 1), 0);
    const std::string voor = git("rev-list --count HEAD");
    EXPECT_EQ(app.commitDatabaseNaarVBS(*vbs, true), 1);
    EXPECT_EQ(git("rev-list --count HEAD"), voor);
    ASSERT_EQ(app.rollTerugNaarSafePoint(), 0);
    ASSERT_EQ(app.schakelSafePoint(0), 0);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
}

TEST_F(VersiebeheerTest, CommitNaDeStopHoudtDeLaatsteKeuze)
{
    inWerkKopie(DesktopVBS::GIT);
    ASSERT_EQ(app.voegToe(item("TL072", verzamelingen[0]), verzamelingen[0], 1), 0);
    ASSERT_EQ(app.stopDatabase(), 0);
    // As the stop commits: the file is closed right after, as committed.
    EXPECT_EQ(app.commitDatabaseNaarVBS(*vbs, false, true), 0);
    EXPECT_EQ(leesGetal(bestand, "pragma user_version"), 0);
    app.sluit();
    EXPECT_EQ(git("status --porcelain -- proef.dbmk"), "");
    // The next start finds the collection of this one.
    EXPECT_EQ(leesTekst(bestand, "select LaatstGebruikteVerzameling from databaseOverzicht order by logdatum desc"),
              s(verzamelingen[0].naam));
}

TEST_F(VersiebeheerTest, WalBestandWordtVolledigVastgelegd)
{
    inWerkKopie(DesktopVBS::GIT);
    ASSERT_EQ(app.zetPragmaModi(4, 1), 0);
    ASSERT_EQ(app.geefJournaalModus(), 4);
    ASSERT_EQ(app.voegToe(item("TL072", verzamelingen[0]), verzamelingen[0], 1), 0);
    ASSERT_EQ(app.commitDatabaseNaarVBS(*vbs, false), 0);

    // The committed file alone, without its log, holds the new item.
    const std::string kopie = map + "/kopie.dbmk";
    ASSERT_EQ(sh(map + "/werk", "git show HEAD:proef.dbmk > '" + kopie + "'"), 0);
    EXPECT_EQ(leesTekst(kopie, "pragma integrity_check"), "ok");
    EXPECT_EQ(leesGetal(kopie, ("select count(*) from " + s(verzamelingen[0].naam)).c_str()), 3);
}

TEST_F(VersiebeheerTest, CommitZonderWerkKopieOfInHetGeheugen)
{
    open();
    config->Write(wxS("/Configuratie/VBS/VBSSoort"), 2L);
    config->Write(wxS("/Configuratie/VBS/VBS_GitPad"), wxS("/usr/bin/git"));
    vbs = std::make_unique<DesktopVBS>(nullptr, config.get(), nullptr, 0, 1);
    ASSERT_EQ(app.voegToe(item("TL072", verzamelingen[0]), verzamelingen[0], 1), 0);
    LogVanger log;
    // Nothing committed: never a success, and the cause is no working copy.
    EXPECT_EQ(app.commitDatabaseNaarVBS(*vbs, false), MorvikApplikatie::NIET_TE_CONTROLEREN);
    // Nothing could be looked for: never "up to date".
    EXPECT_EQ(app.isDatabaseActueelInVBS(*vbs), MorvikApplikatie::NIET_TE_CONTROLEREN);
    EXPECT_TRUE(log.bevat(wxS("Morvik encountered an error whilst committing the database \"") + pad +
                          wxS("\" to the version control repository.")));
    EXPECT_TRUE(app.isGewijzigd());
    EXPECT_EQ(app.herstelDatabaseUitVBS(*vbs, false), 2);
    EXPECT_TRUE(app.isOpen());

    app.stopDatabase();
    app.sluit();
    ASSERT_EQ(app.openGeheugenDB(wxEmptyString), 0);
    app.zetGewijzigd();
    EXPECT_EQ(app.commitDatabaseNaarVBS(*vbs, true), 1);
    EXPECT_EQ(app.updateDatabaseUitVBS(*vbs, false), 1);
    EXPECT_EQ(app.herstelDatabaseUitVBS(*vbs, false), 1);
}

// ---------------------------------------------------------------- update and revert

TEST_F(VersiebeheerTest, SvnUpdateAlleenAlsErIetsNieuwsIs)
{
    inWerkKopie(DesktopVBS::SVN);
    EXPECT_EQ(app.isDatabaseActueelInVBS(*vbs), 1);
    EXPECT_EQ(app.isDatabaseOngewijzigdInVBS(*vbs), 1);
    EXPECT_EQ(app.updateDatabaseUitVBS(*vbs, false), 1);
    EXPECT_TRUE(app.isOpen());

    // A third item, committed from another checkout.
    ASSERT_TRUE(svnKloon(map, "ander"));
    voegToeElders(map + "/ander/proef.dbmk", "TL072");
    ASSERT_EQ(sh(map + "/ander", "svn commit -q -m ander"), 0);
    open();
    EXPECT_EQ(app.isDatabaseActueelInVBS(*vbs), 0);
    EXPECT_EQ(app.updateDatabaseUitVBS(*vbs, false), 0);
    // Open again, not started, with the other checkout's item.
    ASSERT_TRUE(app.isOpen());
    EXPECT_FALSE(app.isAlleenLezen());
    EXPECT_EQ(aantalItems(1), 3);
    EXPECT_EQ(app.isDatabaseActueelInVBS(*vbs), 1);
}

TEST_F(VersiebeheerTest, GitUpdateEnRevert)
{
    inWerkKopie(DesktopVBS::GIT);
    // git always pulls: the file closed, pulled and open again.
    ASSERT_TRUE(kloon(map, "ander"));
    voegToeElders(map + "/ander/proef.dbmk", "TL072");
    ASSERT_EQ(sh(map + "/ander", "git commit -q -am ander && git push -q origin main"), 0);
    open(true);
    EXPECT_EQ(app.isDatabaseActueelInVBS(*vbs), 0);
    EXPECT_EQ(app.updateDatabaseUitVBS(*vbs, true), 0);
    ASSERT_TRUE(app.isOpen());
    EXPECT_TRUE(app.isAlleenLezen());
    EXPECT_EQ(aantalItems(1), 3);
    // Pulled: nothing newer waits any more.
    EXPECT_EQ(app.isDatabaseActueelInVBS(*vbs), 1);
    app.sluit();

    // A local change, reverted: the committed bytes, nothing beside them
    // but the open stamp the open file keeps.
    open();
    ASSERT_EQ(app.voegToe(item("TL072", verzamelingen[0]), verzamelingen[0], 1), 0);
    app.commitTransaktie();
    ASSERT_EQ(app.isDatabaseOngewijzigdInVBS(*vbs), 0);
    app.stopDatabase();
    EXPECT_EQ(app.herstelDatabaseUitVBS(*vbs, false), 0);
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(app.isDatabaseOngewijzigdInVBS(*vbs), 1);
    EXPECT_EQ(static_cast<uint32_t>(leesGetal(bestand, "pragma user_version")), app.geefOpenStempel());
    EXPECT_EQ(aantalItems(0), 2);
    EXPECT_FALSE(bestaat(bestand + "-wal"));
    EXPECT_FALSE(bestaat(bestand + "-journal"));
}

TEST_F(VersiebeheerTest, RevertWeigertNaastEenAchtergelatenLog)
{
    inWerkKopie(DesktopVBS::GIT);
    ASSERT_EQ(app.zetPragmaModi(4, 1), 0);
    app.commitTransaktie();
    // Another reader keeps the log from being written back and removed.
    wxSQLite3Database lezer;
    lezer.Open(pad);
    lezer.Begin(WXSQLITE_TRANSACTION_DEFERRED);
    ASSERT_GE(lezer.ExecuteScalar(wxS("select count(*) from verzamelingen")), 0);
    ASSERT_EQ(app.voegToe(item("TL072", verzamelingen[0]), verzamelingen[0], 1), 0);
    app.commitTransaktie();
    app.stopDatabase();
    const std::string voor = lees(bestand);

    LogVanger log;
    EXPECT_EQ(app.herstelDatabaseUitVBS(*vbs, false), 2);
    EXPECT_TRUE(log.bevat(wxS("The version control tool was not run")));
    EXPECT_TRUE(app.isOpen());
    EXPECT_EQ(lees(bestand), voor);
    lezer.Rollback();
    lezer.Close();
    EXPECT_EQ(aantalItems(0), 3);
}

// ---------------------------------------------------------------- file history

TEST_F(VersiebeheerTest, GeschiedenisHoudtAlleenBruikbareBestanden)
{
    open();
    const std::string ander = MorvikTest::nieuweMap("geschiedenis") + "/ander.dbmk";
    schrijf(ander, "");
    const std::string alleenLezen = MorvikTest::nieuweMap("geschiedenis2") + "/lezen.dbmk";
    schrijf(alleenLezen, "");
    ::chmod(alleenLezen.c_str(), 0444);
    wxFileHistory geschiedenis(9);
    for (const std::string& p : {std::string("/weg/map/x.dbmk"), map + "/weg.dbmk", ander, alleenLezen, s(pad)})
        geschiedenis.AddFileToHistory(wx(p));

    EXPECT_TRUE(app.controleerGeschiedenisBestanden(geschiedenis));
    wxArrayString over;
    for (size_t i = 0; i < geschiedenis.GetCount(); ++i)
        over.Add(geschiedenis.GetHistoryFile(i));
    EXPECT_NE(over.Index(pad), wxNOT_FOUND);
    EXPECT_NE(over.Index(wx(ander)), wxNOT_FOUND);
    EXPECT_EQ(over.Index(wx(map + "/weg.dbmk")), wxNOT_FOUND);
    EXPECT_EQ(over.Index(wxS("/weg/map/x.dbmk")), wxNOT_FOUND);
    if (::getuid() == 0)
        GTEST_SKIP() << "root writes every file: the read-only cases need an ordinary user";
    EXPECT_EQ(over.Index(wx(alleenLezen)), wxNOT_FOUND);

    // The open database's own entry stays even when it is read-only.
    ::chmod(bestand.empty() ? s(pad).c_str() : bestand.c_str(), 0444);
    EXPECT_FALSE(app.controleerGeschiedenisBestanden(geschiedenis));
}
}
