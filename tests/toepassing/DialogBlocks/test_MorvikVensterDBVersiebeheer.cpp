// The main window's version control driven as a user does, on real git and
// svn working copies: the set-up items and what they enable, employing
// version control for the file, revert, commit, update and the custom
// command, and the start's and the stop's own use of version control.

#include "MorvikStatusBar.h"
#include "../vensterOpdrachtProef.h"
#include "MorvikVensterDB.h"
#include "../morvikTestApplikatie.h"
#include "desktopVBS.h"
#include "morvikgrid.h"
#include "zembrelWxConfig.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vbsProef.h"
#include "vensterStart.h"
#include "../programmaProef.h"
#include "../morvikKindProces.h"
#include "../sluitVraagProef.h"
#include "slotHouder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/menu.h>
#include <wx/textdlg.h>
#include <wx/toolbar.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/wxsqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

using namespace VBSProef;

namespace
{
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::bestandGeschiedenis;
    };

    wxString schermafdrukPad(const char* naam)
    {
        static const std::string map = [] {
            const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
            return gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        }();
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    // The custom command's dialog: answered with a text, and looked at.
    class BeantwoordKommando : public wxExpectModalBase<wxTextEntryDialog>
    {
    public:
        BeantwoordKommando(int antwoord, const wxString& tekst, const char* schermafdruk = nullptr)
            : antwoord(antwoord), tekst(tekst), schermafdruk(schermafdruk)
        {
        }

    protected:
        int OnInvoked(wxTextEntryDialog* dialoog) const override
        {
            if (schermafdruk)
            {
                dialoog->Show();
                MorvikTest::verwerkEvents(200);
                MorvikTest::bewaarSchermafdruk(dialoog, schermafdrukPad(schermafdruk));
                dialoog->Hide();
            }
            if (antwoord == wxID_OK)
                dialoog->SetValue(tekst);
            return antwoord;
        }

    private:
        int antwoord;
        wxString tekst;
        const char* schermafdruk;
    };

    // A message box answered after a look from outside while it is open.
    class BeantwoordNa : public wxExpectModalBase<wxMessageDialog>
    {
    public:
        BeantwoordNa(int antwoord, std::function<void()> terwijl, wxString* tekst = nullptr)
            : antwoord(antwoord), terwijl(std::move(terwijl)), tekst(tekst)
        {
        }

    protected:
        int OnInvoked(wxMessageDialog* dialoog) const override
        {
            if (tekst)
                *tekst = dialoog->GetMessage();
            terwijl();
            return antwoord;
        }

    private:
        int antwoord;
        std::function<void()> terwijl;
        wxString* tekst;
    };

    // The custom command's dialog answered with a text after a look from
    // outside while it is open.
    class BeantwoordKommandoNa : public wxExpectModalBase<wxTextEntryDialog>
    {
    public:
        BeantwoordKommandoNa(const wxString& tekst, std::function<void()> terwijl)
            : tekst(tekst), terwijl(std::move(terwijl))
        {
        }

    protected:
        int OnInvoked(wxTextEntryDialog* dialoog) const override
        {
            terwijl();
            dialoog->SetValue(tekst);
            return wxID_OK;
        }

    private:
        wxString tekst;
        std::function<void()> terwijl;
    };

    int leesGetal(const std::string& pad, const wxString& sql)
    {
        wxSQLite3Database db;
        db.Open(wx(pad), wxEmptyString, WXSQLITE_OPEN_READONLY);
        const int waarde = db.ExecuteScalar(sql);
        db.Close();
        return waarde;
    }

    // Collection "Parts" with three items and project "Amplifier", the file
    // recording the kind of version control it is under.
    class VersiebeheerVensterTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            zetGitOmgeving();
            map = MorvikTest::nieuweMap("vbsvenster");
            app.geefConfig()->DeleteGroup(wxS("/Configuratie/VBS"));
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            parts = Verzameling(wxS("Parts"), wxS("Drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(parts, 1), 0);
            for (const char* naam : {"NE555", "LM317", "BC547"})
                ASSERT_EQ(app.voegToe(item(naam), parts, 1), 0);
            Projekt versterker(wxS("Amplifier"), wxS("Loud"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
            ASSERT_EQ(app.voegToeProjekt(versterker, 1, 1), 0);
            ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
            ASSERT_EQ(app.selecteerProjekt(1, wxS("Amplifier")), 0);
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
        }

        void TearDown() override
        {
            if (venster)
            {
                while (venster->bestandGeschiedenis.GetCount() > 0)
                    venster->bestandGeschiedenis.RemoveFileFromHistory(0);
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
                venster = nullptr;
            }
            // The window's object wrote its settings back when it went.
            app.geefConfig()->DeleteGroup(wxS("/Configuratie/VBS"));
            MorvikDBTest::TearDown();
        }

        Komponent item(const char* naam)
        {
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            return Komponent(parts.naam, wxString::FromUTF8(naam), wxS("DIP8"), wxS("Maker A"), wxS("part"),
                             wxS("https://example.org"), wxEmptyString, wxS("Drawer 1"), 4, 0.5f, wxEmptyString, dag,
                             dag);
        }

        // The file, recording the kind, committed in a working copy of that
        // kind; the window's configuration names the tool.
        void inWerkKopie(int soort, const wxString& svnGereedschap = wxS("/usr/bin/svn"))
        {
            ASSERT_EQ(app.execute(wxString(wxS("update databaseOverzicht set versieBeheer='true', versieBeheerSoort=")) +
                                  (soort == DesktopVBS::GIT ? wxS("'Git'") : wxS("'SVN'"))),
                      0);
            app.sluit();
            const std::string inhoud = lees(s(pad));
            ASSERT_TRUE(soort == DesktopVBS::GIT ? maakGit(map, "proef.dbmk", inhoud)
                                                 : maakSvn(map, "proef.dbmk", inhoud));
            bestand = map + "/werk/proef.dbmk";
            pad = wx(bestand);
            configureer(soort, svnGereedschap);
        }

        void configureer(int soort, const wxString& svnGereedschap = wxS("/usr/bin/svn"))
        {
            ZembrelWxConfig* config = app.geefConfig();
            config->Write(wxS("/Configuratie/VBS/VBSSoort"), static_cast<long>(soort));
            config->Write(wxS("/Configuratie/VBS/VBS_SVNPad"), svnGereedschap);
            config->Write(wxS("/Configuratie/VBS/VBS_GitPad"), wxS("/usr/bin/git"));
            config->Write(wxS("/Configuratie/VBS/VBS_StilleUpdateCommit"), true);
        }

        // Another clone changes the database with this statement and pushes it:
        // the repository then holds a newer version than the working copy.
        void duwVanAnderClone(const wxString& sql)
        {
            ASSERT_TRUE(kloon(map, "ander"));
            wxSQLite3Database ander;
            ander.Open(wx(map + "/ander/proef.dbmk"));
            ander.ExecuteUpdate(sql);
            ander.Close();
            ASSERT_EQ(sh(map + "/ander", "git commit -q -am ander && git push -q origin main"), 0);
        }

        // A local change never committed: an item added and the file closed
        // without a stop (so the day's row still records the tool).
        void lokaleWijziging()
        {
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
            ASSERT_EQ(app.startDatabase(), 0);
            ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
            app.commitTransaktie();
            app.sluit();
        }

        void bouwVenster()
        {
            venster = new ProefVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                       wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
        }

        // The window with the file open and started, without the start's
        // comparison with the repository.
        void bouwEnStart()
        {
            if (!app.isOpen())
            {
                ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
            }
            bouwVenster();
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
        }

        void opdracht(int id, int vinkje = -1)
        {
            wxCommandEvent keuze(wxEVT_MENU, id);
            keuze.SetEventObject(venster);
            if (vinkje >= 0)
                keuze.SetInt(vinkje);
            venster->ProcessWindowEvent(keuze);
        }

        bool ingeschakeld(int id) { return VensterOpdrachtProef::ingeschakeld(venster, id); }

        bool aangevinkt(int id) { return venster->GetMenuBar()->IsChecked(id); }
        std::string veld(int nummer) { return s(venster->geefStatusBar()->GetStatusText(nummer)); }
        int rijen() { return venster->geefGrid()->IsShown() ? venster->geefGrid()->GetNumberRows() : -1; }
        int aantalInBestand() { return leesGetal(bestand, wxS("select count(*) from ") + parts.naam); }
        std::string git(const std::string& regel) { return uitvoer(map + "/werk", "git " + regel); }

        // The open stamp in a file as the sqlite3 command line reads it
        // (0 when it could not).
        uint32_t stempel(const std::string& pad)
        {
            const std::string tekst = uitvoer(map, "sqlite3 -readonly -cmd '.timeout 20000' '" + pad + "' 'pragma user_version'");
            return static_cast<uint32_t>(std::strtoll(tekst.c_str(), nullptr, 10));
        }

        // The stamp in the file as the repository's last commit holds it.
        uint32_t vastgelegdeStempel(bool svn = false)
        {
            const std::string kopie = map + "/vastgelegd.dbmk";
            EXPECT_EQ(sh(map + "/werk", (svn ? "svn cat proef.dbmk > '" : "git show HEAD:proef.dbmk > '") + kopie + "'"), 0);
            return stempel(kopie);
        }

        // A second program started on the working file by another user (its
        // own home and runtime folder), up to where it has the file: true
        // when it asked whether to open a file another program has open
        // read-write (nobody sees the question, so it answers Cancel and
        // leaves the file as found), false when it took the file for
        // writing without asking.
        bool tweedeProgrammaVraagt()
        {
            const uint32_t voor = stempel(bestand);
            // A start whose private display was taken by another one starting
            // beside it (a loaded machine) never came to the file: again.
            const char* const geenScherm = "a private display could not be started";
            for (int poging = 0; poging < 3; ++poging)
            {
                MorvikKindProces kind({"-nw", bestand}, MorvikKindProces::Instellingen{});
                bool gevraagd = false;
                const bool klaar = MorvikTest::wachtTot(
                    [&] {
                        gevraagd = kind.wachtOpTekst("already opened in read-write mode", 100);
                        if (gevraagd || kind.fouten().find(geenScherm) != std::string::npos)
                            return true;
                        const uint32_t nu = stempel(bestand);
                        return nu != 0 && nu != voor;
                    },
                    120000);
                kind.stuurSignaal(SIGTERM);
                kind.wachtOpEinde();
                if (!gevraagd && kind.fouten().find(geenScherm) != std::string::npos)
                    continue;
                EXPECT_TRUE(klaar) << kind.alles();
                return gevraagd;
            }
            ADD_FAILURE() << "the second program found no display three times";
            return false;
        }

        // Another program (another user, its own home and runtime folder)
        // started on the working file and holding it, its open stamp set.
        std::unique_ptr<MorvikKindProces> anderProgrammaHoudtHetBestand()
        {
            std::unique_ptr<MorvikKindProces> ander;
            const char* const geenScherm = "a private display could not be started";
            // Again when its private display was taken by another start beside it.
            for (int poging = 0; poging < 3 && stempel(bestand) == 0; ++poging)
            {
                ander = std::make_unique<MorvikKindProces>(std::vector<std::string>{"-nw", bestand},
                                                           MorvikKindProces::Instellingen{});
                MorvikTest::wachtTot(
                    [&] {
                        ander->wachtOpTekst(geenScherm, 100);
                        return stempel(bestand) != 0 || ander->fouten().find(geenScherm) != std::string::npos;
                    },
                    120000);
            }
            EXPECT_NE(stempel(bestand), 0u) << (ander ? ander->alles() : std::string());
            return ander;
        }

        // A home whose configuration chooses the tool with automatic update,
        // for a program started as a child.
        std::string thuisMetVBS(int soort, bool autoCommit = false, bool autoUpdate = true)
        {
            const std::string thuis = MorvikTest::nieuweMap("thuis-vbs");
            const std::string config = thuis + "/config/Morvik";
            EXPECT_TRUE(wxFileName::Mkdir(wx(config), 0700, wxPATH_MKDIR_FULL));
            schrijf(config + "/Morvik.conf", "[Configuratie/VBS]\nVBSSoort=" + std::to_string(soort) +
                                                 "\nVBS_SVNPad=/usr/bin/svn\nVBS_GitPad=/usr/bin/git\n"
                                                 "VBS_StilleUpdateCommit=1\nVBS_AutoUpdate=" + std::string(autoUpdate ? "1" : "0") +
                                                 "\nVBS_AutoCommit=" +
                                                 std::string(autoCommit ? "1" : "0") + "\n");
            return thuis;
        }

        // The windowed program on the working copy's file with the automatic
        // commit on, once its window shows the collection and the file
        // carries its stamp.
        std::unique_ptr<MorvikKindProces> vensterMetAutoCommit()
        {
            MorvikKindProces::Instellingen instellingen;
            instellingen.metBeeldscherm = true;
            instellingen.home = thuisMetVBS(DesktopVBS::GIT, true, false);
            auto kind = std::make_unique<MorvikKindProces>(std::vector<std::string>{bestand}, instellingen);
            EXPECT_EQ(ProgrammaProef::kode({"xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                            std::to_string(kind->geefPid()), "--name", "^Morvik is now used"},
                                           120),
                      0)
                << kind->alles();
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return stempel(bestand) != 0; }, 120000)) << kind->alles();
            return kind;
        }

        // One item more upstream: git pushed from another clone, svn committed
        // from another working copy.
        void nieuwerStroomop(bool svn)
        {
            const wxString vierde = wxS("insert into ") + parts.naam +
                                    wxS("(naam, verpakking, fabrikant, lokatie, aantal, maakDatum) select 'LM741', "
                                        "verpakking, fabrikant, lokatie, 1, maakDatum from ") +
                                    parts.naam + wxS(" limit 1");
            if (!svn)
            {
                duwVanAnderClone(vierde);
                return;
            }
            ASSERT_TRUE(svnKloon(map, "ander"));
            wxSQLite3Database ander;
            ander.Open(wx(map + "/ander/proef.dbmk"));
            ander.ExecuteUpdate(vierde);
            ander.Close();
            ASSERT_EQ(sh(map + "/ander", "svn commit -q -m ander"), 0);
        }

        // A key of the menus pressed in the window, which first takes the
        // keyboard as a window manager gives it.
        void toets(int toets, int modifiers)
        {
            ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
            wxUIActionSimulator().Char(toets, modifiers);
        }

        static ino_t inode(const std::string& pad)
        {
            struct stat info {};
            return ::stat(pad.c_str(), &info) == 0 ? info.st_ino : 0;
        }

        // The name of the item named so typed over with real keys, without
        // Enter; every key typed is in the editor.
        void typ(const char* naam, const char* tekst)
        {
            wxGrid* grid = venster->geefGrid();
            int rij = -1;
            for (int r = 0; r < grid->GetNumberRows(); ++r)
                if (grid->GetCellValue(r, 1) == wxString::FromUTF8(naam))
                    rij = r;
            ASSERT_GE(rij, 0);
            grid->SetGridCursor(rij, 1);
            grid->SetFocus();
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                const wxWindow* focus = wxWindow::FindFocus();
                return focus == grid || focus == grid->GetGridWindow();
            }));
            wxUIActionSimulator toetsen;
            ASSERT_TRUE(toetsen.Text(tekst));
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid->IsCellEditControlShown(); }));
            wxTextCtrl* veld = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
            ASSERT_NE(veld, nullptr);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return veld->GetValue() == wxString::FromUTF8(tekst); }));
        }

        // The view tools are released when neither is pressed.
        bool viewToolsLos()
        {
            wxToolBar* balk = venster->geefHoofdToolBar();
            return !balk->GetToolState(10229) && !balk->GetToolState(10230);
        }

        Verzameling parts;
        ProefVenster* venster = nullptr;
        std::string map;
        std::string bestand;
    };
}

// ---------------------------------------------------------------- set-up and enabling

TEST_F(VersiebeheerVensterTest, KeuzeEnSchakelaarsBijDeStartEnHunRegels)
{
    app.sluit();
    ZembrelWxConfig* config = app.geefConfig();
    configureer(DesktopVBS::GIT);
    for (const char* sleutel : {"VBS_StilleUpdateCommit", "VBS_AutoUpdate", "VBS_AutoCommit"})
        config->Write(wxS("/Configuratie/VBS/") + wxString::FromUTF8(sleutel), true);
    bouwEnStart();
    EXPECT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGIT));
    for (int id : {10225, 10226, 10227})
        EXPECT_TRUE(aangevinkt(id)) << id;

    // What each state enables: 10217, the commands 10218-10224, the
    // switches 10225-10227, and the active kind.
    struct Geval
    {
        const char* naam;
        int gebruik; // 10217 checked
        bool eigen;
        bool opdrachten;
        bool schakelaars;
        int actief;
    };
    const Geval gevallen[] = {
        {"Git, not employed", 0, true, false, false, 0},
        {"Git, employed", 1, true, true, true, 2},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSGEBRUIKEN, geval.gebruik));
        EXPECT_EQ(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN), geval.gebruik == 1);
        EXPECT_EQ(ingeschakeld(MorvikVensterDB::ID_VBSGEBRUIKEN), geval.eigen);
        for (int id = 10218; id <= 10224; ++id)
            EXPECT_EQ(ingeschakeld(id), geval.opdrachten) << id;
        for (int id = 10225; id <= 10227; ++id)
            EXPECT_EQ(ingeschakeld(id), geval.schakelaars) << id;
        EXPECT_EQ(venster->geefActieveVBS(), geval.actief);
    }
    // A database that records none: employing it asks nothing.
    EXPECT_EQ(s(venster->GetMenuBar()->FindItem(MorvikVensterDB::ID_VBSGEBRUIKEN)->GetItemLabelText()),
              "Git is used for this database");

    // "No version control": the switches' marks go, their values stay.
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSGEEN));
    EXPECT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEEN));
    for (int id : {10225, 10226, 10227})
        EXPECT_FALSE(aangevinkt(id)) << id;
    EXPECT_EQ(venster->geefVBS()->isAutoCommit(), 1u);
    EXPECT_EQ(venster->geefActieveVBS(), 0);
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_VBSGEBRUIKEN));
    for (int id = 10218; id <= 10227; ++id)
        EXPECT_FALSE(ingeschakeld(id)) << id;

    // Git again, located; then cancelled: the radio follows the kind.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSGIT), KiesGereedschap(wxS("/usr/bin/git")));
    EXPECT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGIT));
    EXPECT_EQ(venster->geefActieveVBS(), 2);
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSSVN), KiesGereedschap(wxEmptyString, wxID_CANCEL));
    EXPECT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEEN));

    // A memory database: nothing of version control.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSGIT), KiesGereedschap(wxS("/usr/bin/git")));
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    ASSERT_EQ(app.openGeheugenDB(wxEmptyString), 0);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    venster->GetMenuBar()->Check(MorvikVensterDB::ID_VBSGEBRUIKEN, true);
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_VBSGEBRUIKEN));
    for (int id = 10218; id <= 10224; ++id)
        EXPECT_FALSE(ingeschakeld(id)) << id;
    wxTEST_DIALOG(opdracht(wxID_CLOSE), BeantwoordBericht(wxID_NO));
}

TEST_F(VersiebeheerVensterTest, VastgelegdeSoortWordtZonderVraagGebruikt)
{
    inWerkKopie(DesktopVBS::SVN);
    bouwEnStart();
    EXPECT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSSVN));
    EXPECT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN));
    EXPECT_EQ(s(venster->GetMenuBar()->FindItem(MorvikVensterDB::ID_VBSGEBRUIKEN)->GetItemLabelText()),
              "Subversion is used for this database");
    EXPECT_EQ(venster->geefActieveVBS(), 1);

    // Configured for Git, recorded SVN: asked, and No leaves it off.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSGIT), KiesGereedschap(wxS("/usr/bin/git")));
    wxString vraag;
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSGEBRUIKEN, 1), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_EQ(s(vraag), "Morvik is configured for using this VCS: Git but this database is controlled by "
                        "Subversion.Do you want to switch to Git?");
    EXPECT_FALSE(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN));
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSGEBRUIKEN, 1), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(s(venster->GetMenuBar()->FindItem(MorvikVensterDB::ID_VBSGEBRUIKEN)->GetItemLabelText()),
              "Git is used for this database");

    // A kind the file records that this program does not know counts as none.
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSGEBRUIKEN, 0));
    ASSERT_EQ(app.execute(wxS("update databaseOverzicht set versieBeheerSoort='Mercurial'")), 0);
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSGEBRUIKEN, 1));
    EXPECT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN));
}

// ---------------------------------------------------------------- revert

TEST_F(VersiebeheerVensterTest, GitRevertHoudtDeProjektView)
{
    inWerkKopie(DesktopVBS::GIT);
    bouwEnStart();
    ASSERT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN));
    ASSERT_EQ(app.selecteerProjekt(1, wxS("Amplifier")), 0);
    venster->geefGridBasis()->zetModus(1);
    venster->kiesView(1);
    ASSERT_EQ(venster->geefGridBasis()->geefModus(), 1);
    ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    app.commitTransaktie();
    ASSERT_EQ(aantalInBestand(), 4);

    // No: nothing happens.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_NO));
    EXPECT_EQ(aantalInBestand(), 4);
    EXPECT_TRUE(app.isOpen());
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 1);

    // Yes: the committed file, started again in the project view. The
    // start compares with the repository, whose upstream holds nothing
    // newer: no further question. The private file stays private.
    ASSERT_EQ(::chmod(bestand.c_str(), 0600), 0);
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_YES));
    ASSERT_TRUE(app.isOpen());
    struct stat info {};
    ASSERT_EQ(::stat(bestand.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The tool's texts are readable: not in the picture fields.
    EXPECT_EQ(veld(0), "");
    EXPECT_EQ(veld(1), "");
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam), 3);
    EXPECT_EQ(git("rev-list --count HEAD"), "1");
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 1);
    EXPECT_EQ(veld(4), "The database reversion from the version control repository was executed successfully.");
    MorvikTest::verwerkEvents(200);
    MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("versiebeheer_na_revert"));
}

// A revert asked for while a cell is being edited: No keeps the typed
// text in its cell, and Enter then stores it; Yes drops it with the other
// local changes.
TEST_F(VersiebeheerVensterTest, RevertMetEenOpenCelHoudtDeTekstBijNee)
{
    inWerkKopie(DesktopVBS::GIT);
    bouwEnStart();
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    wxGrid* grid = venster->geefGrid();
    const wxString typedNaam = wxS("select count(*) from ") + parts.naam + wxS(" where naam=='typed'");

    ASSERT_NO_FATAL_FAILURE(typ("NE555", "typed"));
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_NO));
    ASSERT_TRUE(grid->IsCellEditControlShown());
    wxUIActionSimulator toetsen;
    toetsen.Char(WXK_RETURN);
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return getal(typedNaam) == 1; }));

    // Yes: the file as committed, the second text never stored.
    app.commitTransaktie();
    ASSERT_NO_FATAL_FAILURE(typ("typed", "again"));
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_YES));
    ASSERT_TRUE(app.isOpen());
    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam + wxS(" where naam=='NE555'")), 1);
    EXPECT_EQ(getal(typedNaam), 0);
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam + wxS(" where naam=='again'")), 0);
}

// After an earlier change of the run the tool asks its own question too:
// the typed text goes only when the revert goes ahead. No there leaves the
// cell being edited as it was, and Enter then stores it; Yes at both
// reverts the file, the text with it.
TEST_F(VersiebeheerVensterTest, GetypteTekstGaatAlleenMetDeRevert)
{
    inWerkKopie(DesktopVBS::GIT);
    app.geefConfig()->Write(wxS("/Configuratie/VBS/VBS_StilleUpdateCommit"), false);
    bouwEnStart();
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    // The run's first change asks nothing; the ones after it do.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSCOMMIT), BeantwoordBericht(wxID_YES));
    ASSERT_EQ(git("rev-list --count HEAD"), "2");
    wxGrid* grid = venster->geefGrid();
    const auto aantal = [&](const char* naam) {
        return getal(wxS("select count(*) from ") + parts.naam + wxS(" where naam=='") + wxString::FromUTF8(naam) +
                     wxS("'"));
    };

    ASSERT_NO_FATAL_FAILURE(typ("NE555", "typed"));
    wxString vraag;
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_YES),
                  BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_NE(s(vraag).find("Do you want to revert"), std::string::npos) << s(vraag);
    EXPECT_EQ(veld(4), "The database reversion from the version control repository was not carried out.");
    ASSERT_TRUE(grid->IsCellEditControlShown());
    const wxTextCtrl* editor = dynamic_cast<const wxTextCtrl*>(wxWindow::FindFocus());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(s(editor->GetValue()), "typed");
    wxUIActionSimulator toetsen;
    toetsen.Char(WXK_RETURN);
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return aantal("typed") == 1; }));

    // Yes at both: the file as last committed, the second text never stored.
    app.commitTransaktie();
    ASSERT_NO_FATAL_FAILURE(typ("typed", "again"));
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_YES), BeantwoordBericht(wxID_YES));
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(veld(4), "The database reversion from the version control repository was executed successfully.");
    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(aantal("NE555"), 1);
    EXPECT_EQ(aantal("typed"), 0);
    EXPECT_EQ(aantal("again"), 0);
}

TEST_F(VersiebeheerVensterTest, SvnRevertVanEenWalDatabase)
{
    // A stand-in svn that notes whether a log lies beside the file.
    const std::string wrapper = maakScript(
        map, "svn", "echo \"$2 $(test -s proef.dbmk-wal && echo wal || echo geen)\" >> '" + map + "/log'\nexec /usr/bin/svn \"$@\"");
    inWerkKopie(DesktopVBS::SVN, wx(wrapper));
    bouwEnStart();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_WALKEUZE, 1), BeantwoordBericht(wxID_YES));
    ASSERT_EQ(app.geefJournaalModus(), 4);
    ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    app.commitTransaktie();

    // svn knows the file is up to date: the start asks nothing more. The
    // private file stays private.
    ASSERT_EQ(::chmod(bestand.c_str(), 0600), 0);
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_YES));
    ASSERT_TRUE(app.isOpen());
    struct stat info {};
    ASSERT_EQ(::stat(bestand.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(veld(4), "The database reversion from the version control repository was executed successfully.");
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam), 3);
    EXPECT_EQ(tekst(wxS("pragma integrity_check")), "ok");
    // The file went back to its committed journal, with no log left.
    EXPECT_NE(app.leesJournaalModus(), 4);
    EXPECT_FALSE(bestaat(bestand + "-wal"));
    const std::string log = lees(map + "/log");
    EXPECT_NE(log.find("revert geen\n"), std::string::npos) << log;
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
    EXPECT_EQ(rijen(), 3);
}

// Outside any working copy nothing can be asked of a repository: each
// command says so with the cause, never "no newer version was found".
class VersiebeheerZonderWerkKopie : public VersiebeheerVensterTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(VersiebeheerZonderWerkKopie, UpdateZegtDatErNietsGekeurdKon)
{
    const int soort = GetParam();
    configureer(soort);
    app.sluit();
    bestand = s(pad);
    bouwEnStart();
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSGEBRUIKEN, 1));
    const std::string voor = lees(bestand);
    LogVanger log;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSUPDATE));
    const std::string kop = "Update result: whether the repository holds a newer version could not be checked, and "
                            "the database was not updated.";
    EXPECT_EQ(veld(4).rfind(kop, 0), 0u) << veld(4);
    EXPECT_NE(veld(4).find("does not lie in a working copy of " + std::string(soort == DesktopVBS::GIT ? "Git" : "Subversion")),
              std::string::npos)
        << veld(4);
    EXPECT_FALSE(log.bevat(wxS("no newer version")));
    EXPECT_TRUE(log.bevat(wx(kop)));
    // Nothing touched: the file as it was, open and shown.
    EXPECT_TRUE(app.isOpen());
    EXPECT_TRUE(venster->geefGrid()->IsShown());
    EXPECT_EQ(aantalInBestand(), 3);
    app.commitTransaktie();
    EXPECT_EQ(lees(bestand).size(), voor.size());
}

INSTANTIATE_TEST_SUITE_P(Soorten, VersiebeheerZonderWerkKopie, ::testing::Values(DesktopVBS::GIT, DesktopVBS::SVN));

TEST_F(VersiebeheerVensterTest, ZonderWerkKopieMeldtHetVensterDeFout)
{
    configureer(DesktopVBS::GIT);
    app.sluit();
    bestand = s(pad);
    bouwEnStart();
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSGEBRUIKEN, 1));
    ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    LogVanger log;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSCOMMIT));
    // The cause follows the headline.
    EXPECT_EQ(veld(4).rfind("Error when committing the database to version control. The database file \"", 0), 0u)
        << veld(4);
    EXPECT_NE(veld(4).find("does not lie in a working copy of Git."), std::string::npos) << veld(4);
    EXPECT_TRUE(app.isGewijzigd());

    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(veld(4), "Error when reverting the database from the version control repository.");
    EXPECT_TRUE(log.bevat(wxS("Git warning :The directory you want to revert is not a Git controlled directory.")));
    // The file open again and shown as before, the data as they were.
    EXPECT_TRUE(app.isOpen());
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
    EXPECT_TRUE(venster->geefGrid()->IsShown());
    EXPECT_EQ(aantalInBestand(), 4);
}

// A version-control tool that is not where the settings say: every command
// says that it could not be started, and where it was looked for, in its
// last record (the headline of the log dialog) and in the status bar where
// it writes one; none names another cause.
enum class OntbrekendWeg
{
    commit,
    commitSvn,
    update,
    revert,
    eigenKommando,
    status,
    info,
    autoCommit,
    autoUpdate
};

class VersiebeheerOntbrekendGereedschap : public VersiebeheerVensterTest,
                                          public ::testing::WithParamInterface<OntbrekendWeg>
{
};

TEST_P(VersiebeheerOntbrekendGereedschap, MeldingNoemtHetGereedschap)
{
    const OntbrekendWeg weg = GetParam();
    const bool svn = weg == OntbrekendWeg::commitSvn;
    inWerkKopie(svn ? DesktopVBS::SVN : DesktopVBS::GIT);
    const wxString gereedschap = wx(map) + (svn ? wxS("/bestaat-niet/svn") : wxS("/bestaat-niet/git"));
    ZembrelWxConfig* config = app.geefConfig();
    config->Write(svn ? wxS("/Configuratie/VBS/VBS_SVNPad") : wxS("/Configuratie/VBS/VBS_GitPad"), gereedschap);
    config->Write(wxS("/Configuratie/VBS/VBS_AutoCommit"), weg == OntbrekendWeg::autoCommit);
    config->Write(wxS("/Configuratie/VBS/VBS_AutoUpdate"), weg == OntbrekendWeg::autoUpdate);
    const wxString oorzaak = wxS("The version control tool \"") + gereedschap + wxS("\" could not be started.");
    LogVanger log;
    wxString kop;

    if (weg == OntbrekendWeg::autoUpdate)
    {
        ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        bouwVenster();
        GEEN_DIALOOG(EXPECT_EQ(venster->morvikStart(true, false, true), 0));
        EXPECT_TRUE(app.isOpen());
        EXPECT_EQ(rijen(), 3);
        kop = wxS("Error at starting up : the database could not be compared with the version control repository.");
    }
    else
    {
        bouwEnStart();
        ASSERT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN));
        ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
        log.wis();
        switch (weg)
        {
        case OntbrekendWeg::commit:
        case OntbrekendWeg::commitSvn:
            GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSCOMMIT));
            kop = wxS("Error when committing the database to version control.");
            EXPECT_EQ(veld(4), s(kop + wxS(" ") + oorzaak));
            EXPECT_TRUE(app.isGewijzigd());
            break;
        case OntbrekendWeg::update:
            GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSUPDATE));
            kop = wxS("Error when updating the database from version control.");
            EXPECT_EQ(veld(4), s(kop + wxS(" ") + oorzaak));
            break;
        case OntbrekendWeg::revert:
            wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_YES));
            kop = wxS("Error when reverting the database from the version control repository.");
            EXPECT_EQ(veld(4), s(kop + wxS(" ") + oorzaak));
            EXPECT_EQ(aantalInBestand(), 4);
            break;
        case OntbrekendWeg::eigenKommando:
            wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSCUSTOM), BeantwoordKommando(wxID_OK, wxS("status")));
            kop = wxS("Error when executing a custom command in version control.");
            break;
        case OntbrekendWeg::status:
            GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSSTATUS));
            EXPECT_TRUE(log.bevat(wxS("The Git status request encountered the following errors:"))) << log.alles();
            break;
        case OntbrekendWeg::info:
            GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSINFO));
            EXPECT_TRUE(log.bevat(wxS("The Git info request encountered the following errors:"))) << log.alles();
            break;
        case OntbrekendWeg::autoCommit:
            GEEN_DIALOOG(opdracht(wxID_CLOSE));
            EXPECT_FALSE(app.isOpen());
            kop = wxS("Error at stopping : automatic version control commit failed.");
            EXPECT_EQ(aantalInBestand(), 4);
            break;
        case OntbrekendWeg::autoUpdate:
            break;
        }
    }
    // The headline: the last record the user is shown.
    wxString laatste;
    for (const LogVanger::Regel& regel : log.regels())
        if (regel.niveau <= wxLOG_Message)
            laatste = regel.tekst;
    EXPECT_EQ(s(laatste), s(kop.empty() ? oorzaak : kop + wxS(" ") + oorzaak)) << log.alles();
    for (const char* andereOorzaak : {"memory database", "controlled directory", "no newer version", "not altered"})
        EXPECT_FALSE(log.bevat(wxString::FromUTF8(andereOorzaak))) << andereOorzaak << "\n" << log.alles();
    EXPECT_EQ(svn ? uitvoer(map + "/werk", "svn info --show-item revision proef.dbmk") : git("rev-list --count HEAD"),
              "1");
}

std::string ontbrekendWegNaam(const ::testing::TestParamInfo<OntbrekendWeg>& info)
{
    static const char* const namen[] = {"commit", "commitSvn", "update",     "revert",    "eigenKommando",
                                        "status", "info",      "autoCommit", "autoUpdate"};
    return namen[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Wegen, VersiebeheerOntbrekendGereedschap,
                         ::testing::Values(OntbrekendWeg::commit, OntbrekendWeg::commitSvn, OntbrekendWeg::update,
                                           OntbrekendWeg::revert, OntbrekendWeg::eigenKommando, OntbrekendWeg::status,
                                           OntbrekendWeg::info, OntbrekendWeg::autoCommit, OntbrekendWeg::autoUpdate),
                         ontbrekendWegNaam);

// ---------------------------------------------------------------- commit

TEST_F(VersiebeheerVensterTest, CommitVanuitHetMenu)
{
    inWerkKopie(DesktopVBS::GIT);
    bouwEnStart();
    LogVanger log;

    // Unchanged and not forced: said so, also as a warning.
    app.wisGewijzigd();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSCOMMIT), BeantwoordBericht(wxID_NO));
    EXPECT_EQ(veld(4), "The database commit to version control was not carried out, because the database was not "
                       "altered.");
    EXPECT_EQ(log.aantal(wxLOG_Warning), 1u);
    EXPECT_EQ(git("rev-list --count HEAD"), "1");

    // A change: committed with the day as message, the file complete.
    ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSCOMMIT));
    EXPECT_EQ(veld(4), "The database commit to version control was executed successfully.");
    EXPECT_EQ(git("rev-list --count HEAD"), "2");
    EXPECT_EQ(git("log -1 --format=%s"), s(wxDateTime::Now().Format(wxS("%Y-%m-%d"))));
    const std::string kopie = map + "/kopie.dbmk";
    ASSERT_EQ(sh(map + "/werk", "git show HEAD:proef.dbmk > '" + kopie + "'"), 0);
    EXPECT_EQ(leesGetal(kopie, wxS("select count(*) from ") + parts.naam), 4);
    EXPECT_EQ(leesGetal(kopie, wxS("pragma user_version")), 0);
    // Working on after the commit.
    EXPECT_TRUE(app.isOpen());
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam), 4);
}

// ---------------------------------------------------------------- update

TEST_F(VersiebeheerVensterTest, SvnUpdateVanuitHetMenu)
{
    // A stand-in svn that notes whether the database is open in our
    // process while the real one runs.
    const std::string wrapper =
        maakScript(map, "svn",
                   "echo \"$2 $(ls -l /proc/$PPID/fd 2>/dev/null | grep -c proef.dbmk)\" >> '" + map +
                       "/open'\nexec /usr/bin/svn \"$@\"");
    inWerkKopie(DesktopVBS::SVN, wx(wrapper));
    bouwEnStart();
    ASSERT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN));

    // Up to date: nothing more happens, the database keeps running.
    LogVanger log;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSUPDATE));
    EXPECT_EQ(veld(4), "Update result: no newer version was found in the repository.");
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
    EXPECT_EQ(rijen(), 3);

    // A fourth item committed from another checkout. Nothing changed
    // here, so the update asks nothing.
    app.wisGewijzigd();
    ASSERT_TRUE(svnKloon(map, "ander"));
    {
        wxSQLite3Database ander;
        ander.Open(wx(map + "/ander/proef.dbmk"));
        ander.ExecuteUpdate(wxS("insert into ") + parts.naam +
                            wxS("(naam, verpakking, fabrikant, lokatie, aantal, maakDatum) select 'TL072', verpakking, "
                                "fabrikant, lokatie, 1, maakDatum from ") +
                            parts.naam + wxS(" limit 1"));
        ander.Close();
    }
    ASSERT_EQ(sh(map + "/ander", "svn commit -q -m ander"), 0);
    schrijf(map + "/open", "");
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSUPDATE));
    EXPECT_EQ(veld(4), "The database update from version control was executed successfully.") << log.alles();
    EXPECT_EQ(rijen(), 4);
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
    // The tool changed the file while we had it closed.
    const std::string open = lees(map + "/open");
    EXPECT_NE(open.find("update 0\n"), std::string::npos) << open;
    EXPECT_EQ(open.find("update 1"), std::string::npos) << open;
}

// ---------------------------------------------------------------- custom command

TEST_F(VersiebeheerVensterTest, EigenKommando)
{
    inWerkKopie(DesktopVBS::GIT);
    bouwEnStart();
    LogVanger log;

    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSCUSTOM),
                  BeantwoordKommando(wxID_OK, wxS("nonsense"), "versiebeheer_eigen_kommando"));
    EXPECT_TRUE(log.bevat(wxS("Error when executing a custom command in version control.")));
    // The file open again and shown as before: the view, its rows, Close.
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
    EXPECT_TRUE(venster->geefGrid()->IsShown());
    EXPECT_EQ(rijen(), 3);
    EXPECT_TRUE(ingeschakeld(wxID_CLOSE));

    // A command that works starts the database again, in the view it had;
    // nothing newer waits upstream, so nothing is asked.
    log.wis();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSCUSTOM), BeantwoordKommando(wxID_OK, wxS("log -1 --format=%s")));
    EXPECT_TRUE(log.bevat(wxS("begin")));
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
    EXPECT_EQ(rijen(), 3);
}

// ---------------------------------------------------------------- start and stop

TEST_F(VersiebeheerVensterTest, StartHaaltEerstDeNieuwereVersie)
{
    inWerkKopie(DesktopVBS::GIT);
    app.geefConfig()->Write(wxS("/Configuratie/VBS/VBS_AutoUpdate"), true);
    // A fourth item pushed from another clone.
    duwVanAnderClone(wxS("insert into ") + parts.naam +
                     wxS("(naam, verpakking, fabrikant, lokatie, aantal, maakDatum) select 'TL072', verpakking, "
                         "fabrikant, lokatie, 1, maakDatum from ") +
                     parts.naam + wxS(" limit 1"));

    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    bouwVenster();
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, true), 0));
    EXPECT_EQ(rijen(), 4);
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam), 4);
}

TEST_F(VersiebeheerVensterTest, StartMetLokaleWijzigingenMaaktEenKopieEnHerstelt)
{
    inWerkKopie(DesktopVBS::GIT);
    // A newer version of the database pushed from another clone.
    duwVanAnderClone(wxS("update ") + parts.naam + wxS(" set aantal=aantal+1"));
    lokaleWijziging();
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    bouwVenster();
    LogVanger log;
    const std::string kopie = map + "/kopie.dbmk";
    wxString vraag;
    wxTEST_DIALOG(ASSERT_EQ(venster->morvikStart(true, false, true), 0), BeantwoordBericht(wxID_YES, &vraag),
                  KiesBestand(wx(kopie)));
    EXPECT_TRUE(vraag.StartsWith(
        wxS("A newer version of your database exists in the repository AND you have local modifications.")));
    EXPECT_EQ(leesGetal(kopie, wxS("select count(*) from ") + parts.naam), 4);
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam), 3);
    EXPECT_TRUE(log.bevat(wxS("Your database was saved in a backup copy and reverted to the unchanged baseline "
                              "version.Please perform a merge of the two versions.")));
    EXPECT_EQ(rijen(), 3);
}

// Declining the update (no local change) or the backup (a local change) is
// the user's choice, not a problem: the database opens as it is, after the
// one question.
class VersiebeheerZonderUpdate : public VersiebeheerVensterTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(VersiebeheerZonderUpdate, StartMeldtGeenProblemen)
{
    const bool metLokaleWijziging = GetParam();
    inWerkKopie(DesktopVBS::GIT);
    duwVanAnderClone(wxS("update ") + parts.naam + wxS(" set aantal=aantal+1"));
    if (metLokaleWijziging)
        lokaleWijziging();
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    bouwVenster();
    LogVanger log;
    wxString vraag;
    wxTEST_DIALOG(EXPECT_EQ(venster->morvikStart(true, false, true), 0), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.StartsWith(metLokaleWijziging ? wxS("A newer version of your database exists in the repository AND "
                                                       "you have local modifications.")
                                                 : wxS("A newer version of your database exists in the repository.")))
        << vraag;
    EXPECT_EQ(log.aantal(wxLOG_Warning), 0u) << log.alles();
    EXPECT_EQ(rijen(), metLokaleWijziging ? 4 : 3);
}

INSTANTIATE_TEST_SUITE_P(LokaleWijziging, VersiebeheerZonderUpdate, ::testing::Bool());

TEST_F(VersiebeheerVensterTest, AutomatischeCommitBijHetSluiten)
{
    inWerkKopie(DesktopVBS::GIT);
    app.geefConfig()->Write(wxS("/Configuratie/VBS/VBS_AutoCommit"), true);
    bouwEnStart();
    ASSERT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN));
    ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    EXPECT_FALSE(app.isOpen());
    EXPECT_EQ(git("rev-list --count HEAD"), "2");
    EXPECT_EQ(git("log -1 --format=%s"), s(wxDateTime::Now().Format(wxS("%Y-%m-%d"))));
    EXPECT_EQ(git("status --porcelain -- proef.dbmk"), "");
    EXPECT_EQ(aantalInBestand(), 4);

    // A hook that refuses: told, and the close goes on all the same.
    schrijf(map + "/werk/.git/hooks/pre-commit", "#!/bin/sh\necho 'refused by hook' 1>&2\nexit 1\n");
    ASSERT_EQ(sh(map + "/werk", "chmod +x .git/hooks/pre-commit"), 0);
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    ASSERT_EQ(app.voegToe(item("LM741"), parts, 1), 0);
    LogVanger log;
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    EXPECT_TRUE(log.bevat(wxS("Error at stopping : automatic version control commit failed."))) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("refused by hook")));
    EXPECT_FALSE(app.isOpen());
    EXPECT_EQ(git("rev-list --count HEAD"), "2");
    EXPECT_EQ(aantalInBestand(), 5);
}

// ---------------------------------------------------------------- the open stamp

// Every road that takes the open stamp out of the file for the tool: the
// file the tool gets holds none, the open file keeps the stamp it had from
// before the tool ran to the end, so that a second program started on it,
// also while a question of the road is open, asks first. A road that
// closes the file leaves it closed as committed.
enum class StempelWeg
{
    commit,
    commitSvn,
    commitMetVraag,
    update,
    updateMetVraag,
    revert,
    revertMetStartVraag,
    autoCommit,
    autoCommitMetVraag,
    autoUpdate,
    eigenKommando
};

std::string stempelWegNaam(const ::testing::TestParamInfo<StempelWeg>& info)
{
    static const char* const namen[] = {"commit",         "commitSvn",  "commitMetVraag",      "update",
                                        "updateMetVraag", "revert",     "revertMetStartVraag", "autoCommit",
                                        "autoCommitMetVraag", "autoUpdate", "eigenKommando"};
    return namen[static_cast<int>(info.param)];
}

class VersiebeheerStempel : public VersiebeheerVensterTest, public ::testing::WithParamInterface<StempelWeg>
{
};

TEST_P(VersiebeheerStempel, OpenBestandHoudtZijnStempel)
{
    const StempelWeg weg = GetParam();
    const bool svn = weg == StempelWeg::commitSvn;
    const bool metVraag = weg == StempelWeg::commitMetVraag || weg == StempelWeg::autoCommitMetVraag ||
                          weg == StempelWeg::updateMetVraag;
    inWerkKopie(svn ? DesktopVBS::SVN : DesktopVBS::GIT);
    ZembrelWxConfig* config = app.geefConfig();
    if (metVraag)
        config->Write(wxS("/Configuratie/VBS/VBS_StilleUpdateCommit"), false);
    if (weg == StempelWeg::autoCommit || weg == StempelWeg::autoCommitMetVraag)
        config->Write(wxS("/Configuratie/VBS/VBS_AutoCommit"), true);
    if (weg == StempelWeg::autoUpdate)
        config->Write(wxS("/Configuratie/VBS/VBS_AutoUpdate"), true);
    const wxString vierde = wxS("insert into ") + parts.naam +
                            wxS("(naam, verpakking, fabrikant, lokatie, aantal, maakDatum) select 'TL072', verpakking, "
                                "fabrikant, lokatie, 1, maakDatum from ") +
                            parts.naam + wxS(" limit 1");
    // A change stored as Ctrl+S stores it.
    const auto wijzig = [&] {
        ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_LEGVAST));
    };
    // The run's first change asks nothing; the ones after it do.
    const auto eersteWijziging = [&] {
        wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSCOMMIT), BeantwoordBericht(wxID_YES));
    };
    // A second program started while a question of the road is open.
    bool tijdensVraag = false;
    const auto tweedeTijdensVraag = [&] { tijdensVraag = tweedeProgrammaVraagt(); };
    wxString vraag;

    switch (weg)
    {
    case StempelWeg::commit:
    case StempelWeg::commitSvn:
        bouwEnStart();
        ASSERT_NO_FATAL_FAILURE(wijzig());
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSCOMMIT));
        EXPECT_EQ(veld(4), "The database commit to version control was executed successfully.");
        break;
    case StempelWeg::commitMetVraag:
        bouwEnStart();
        eersteWijziging();
        ASSERT_NO_FATAL_FAILURE(wijzig());
        wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSCOMMIT), BeantwoordNa(wxID_YES, tweedeTijdensVraag, &vraag));
        EXPECT_TRUE(vraag.StartsWith(wxS("Do you want to commit"))) << vraag;
        EXPECT_TRUE(tijdensVraag);
        EXPECT_EQ(git("rev-list --count HEAD"), "3");
        break;
    case StempelWeg::update:
        duwVanAnderClone(vierde);
        bouwEnStart();
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VBSUPDATE));
        EXPECT_EQ(veld(4), "The database update from version control was executed successfully.");
        EXPECT_EQ(aantalInBestand(), 4);
        break;
    case StempelWeg::updateMetVraag:
        bouwEnStart();
        eersteWijziging();
        // Pushed, so that the other clone's commit follows ours.
        ASSERT_EQ(sh(map + "/werk", "git push -q origin main"), 0);
        duwVanAnderClone(vierde);
        wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSUPDATE), BeantwoordNa(wxID_YES, tweedeTijdensVraag, &vraag));
        EXPECT_TRUE(vraag.StartsWith(wxS("Do you want to update"))) << vraag;
        EXPECT_TRUE(tijdensVraag);
        EXPECT_EQ(veld(4), "The database update from version control was executed successfully.");
        EXPECT_EQ(aantalInBestand(), 4);
        break;
    case StempelWeg::eigenKommando:
        bouwEnStart();
        wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSCUSTOM),
                      BeantwoordKommandoNa(wxS("status --porcelain"), tweedeTijdensVraag));
        EXPECT_TRUE(tijdensVraag);
        EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
        EXPECT_EQ(rijen(), 3);
        break;
    case StempelWeg::revert:
        bouwEnStart();
        ASSERT_NO_FATAL_FAILURE(wijzig());
        wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_YES));
        EXPECT_EQ(veld(4), "The database reversion from the version control repository was executed successfully.");
        EXPECT_EQ(aantalInBestand(), 3);
        break;
    case StempelWeg::revertMetStartVraag:
        // A newer version waits upstream: the start after the revert asks.
        duwVanAnderClone(wxS("update ") + parts.naam + wxS(" set aantal=aantal+1"));
        bouwEnStart();
        ASSERT_NO_FATAL_FAILURE(wijzig());
        wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_YES),
                      BeantwoordNa(wxID_NO, tweedeTijdensVraag, &vraag));
        EXPECT_TRUE(vraag.StartsWith(wxS("A newer version of your database exists in the repository."))) << vraag;
        EXPECT_TRUE(tijdensVraag);
        EXPECT_EQ(aantalInBestand(), 3);
        break;
    case StempelWeg::autoCommit:
    case StempelWeg::autoCommitMetVraag:
        bouwEnStart();
        if (metVraag)
            eersteWijziging();
        ASSERT_NO_FATAL_FAILURE(wijzig());
        if (metVraag)
        {
            wxTEST_DIALOG(opdracht(wxID_CLOSE), BeantwoordNa(wxID_YES, tweedeTijdensVraag, &vraag));
            EXPECT_TRUE(vraag.StartsWith(wxS("Do you want to commit"))) << vraag;
            EXPECT_TRUE(tijdensVraag);
        }
        else
        {
            GEEN_DIALOOG(opdracht(wxID_CLOSE));
        }
        EXPECT_FALSE(app.isOpen());
        EXPECT_EQ(aantalInBestand(), 4);
        break;
    case StempelWeg::autoUpdate:
    {
        // Another program has the file open when a newer version waits
        // upstream: our start asks first and leaves its file as it is.
        duwVanAnderClone(vierde);
        const std::unique_ptr<MorvikKindProces> ander = anderProgrammaHoudtHetBestand();
        ASSERT_NE(stempel(bestand), 0u);
        const uint32_t andermans = stempel(bestand);
        const ino_t zijnBestand = inode(bestand);
        ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        bouwVenster();
        wxTEST_DIALOG(venster->morvikStart(true, false, true), BeantwoordBericht(wxID_CANCEL, &vraag));
        EXPECT_NE(s(vraag).find("already opened in read-write mode"), std::string::npos) << s(vraag);
        EXPECT_FALSE(app.isOpen());
        EXPECT_EQ(inode(bestand), zijnBestand);
        EXPECT_EQ(aantalInBestand(), 3);
        EXPECT_EQ(stempel(bestand), andermans);
        EXPECT_EQ(vastgelegdeStempel(), 0u);
        ander->stuurSignaal(SIGTERM);
        ander->wachtOpEinde();
        return;
    }
    }

    EXPECT_EQ(vastgelegdeStempel(svn), 0u);
    if (app.isOpen())
    {
        EXPECT_EQ(stempel(bestand), app.geefOpenStempel());
        EXPECT_TRUE(tweedeProgrammaVraagt());
        EXPECT_EQ(stempel(bestand), app.geefOpenStempel());
    }
    else
    {
        // Closed: the file as committed.
        EXPECT_EQ(stempel(bestand), 0u);
        EXPECT_EQ(git("status --porcelain -- proef.dbmk"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Wegen, VersiebeheerStempel,
                         ::testing::Values(StempelWeg::commit, StempelWeg::commitSvn, StempelWeg::commitMetVraag,
                                           StempelWeg::update, StempelWeg::updateMetVraag, StempelWeg::revert,
                                           StempelWeg::revertMetStartVraag, StempelWeg::autoCommit,
                                           StempelWeg::autoCommitMetVraag, StempelWeg::autoUpdate,
                                           StempelWeg::eigenKommando),
                         stempelWegNaam);

// ---------------------------------------------------------------- a file another program holds

// Another program holds the working file (its open stamp set, maybe with
// work saved since the last commit) when a newer version waits upstream and
// this program starts on it: asked first whether to open a file another
// program holds, the file is then neither updated nor reverted, whatever
// the answer, and said so. The holder's file stays the same file with its
// work, and the holder ends in order with its work in it.
struct AnderHoudtGeval
{
    const char* naam;
    bool svn;
    bool zijnWerk; // the holder saved work since the last commit
    bool autoUpdate;
    int antwoord; // to "already opened": read-only, read-write, cancel; 0 opened read-only, no question
};

class VersiebeheerAnderHoudt : public VersiebeheerVensterTest, public ::testing::WithParamInterface<AnderHoudtGeval>
{
};

TEST_P(VersiebeheerAnderHoudt, StartRaaktHetBestandNietAan)
{
    const AnderHoudtGeval& geval = GetParam();
    inWerkKopie(geval.svn ? DesktopVBS::SVN : DesktopVBS::GIT);
    app.geefConfig()->Write(wxS("/Configuratie/VBS/VBS_AutoUpdate"), geval.autoUpdate);
    // Upstream: one item more.
    const wxString vierde = wxS("insert into ") + parts.naam +
                            wxS("(naam, verpakking, fabrikant, lokatie, aantal, maakDatum) select 'LM741', verpakking, "
                                "fabrikant, lokatie, 1, maakDatum from ") +
                            parts.naam + wxS(" limit 1");
    if (geval.svn)
    {
        ASSERT_TRUE(svnKloon(map, "ander"));
        wxSQLite3Database ander;
        ander.Open(wx(map + "/ander/proef.dbmk"));
        ander.ExecuteUpdate(vierde);
        ander.Close();
        ASSERT_EQ(sh(map + "/ander", "svn commit -q -m ander"), 0);
    }
    else
        duwVanAnderClone(vierde);
    // The holder's saved work: TL072.
    if (geval.zijnWerk)
        lokaleWijziging();
    const int zijnAantal = geval.zijnWerk ? 4 : 3;

    const std::unique_ptr<MorvikKindProces> houder = anderProgrammaHoudtHetBestand();
    ASSERT_TRUE(houder);
    const uint32_t zijnStempel = stempel(bestand);
    ASSERT_NE(zijnStempel, 0u);
    const ino_t zijnBestand = inode(bestand);

    ASSERT_EQ(app.openDBBestand(wxFileName(pad), geval.antwoord == 0, wxEmptyString), 0);
    bouwVenster();
    LogVanger log;
    wxString vraag;
    // The one question; any other (a backup, an update) fails here.
    if (geval.antwoord == 0)
    {
        GEEN_DIALOOG(venster->morvikStart(true, false, true));
    }
    else
    {
        wxTEST_DIALOG(venster->morvikStart(true, false, true), BeantwoordBericht(geval.antwoord, &vraag));
        EXPECT_NE(s(vraag).find("already opened in read-write mode"), std::string::npos) << s(vraag);
    }

    // The holder's file: the same file, its work, nothing of upstream.
    EXPECT_EQ(inode(bestand), zijnBestand);
    EXPECT_EQ(aantalInBestand(), zijnAantal);
    EXPECT_EQ(leesGetal(bestand, wxS("select count(*) from ") + parts.naam + wxS(" where naam=='LM741'")), 0);
    EXPECT_EQ(geval.svn ? uitvoer(map + "/werk", "svn info --show-item revision proef.dbmk") : git("rev-list --count HEAD"),
              "1");
    if (geval.antwoord == wxID_CANCEL)
    {
        EXPECT_FALSE(app.isOpen());
        EXPECT_EQ(stempel(bestand), zijnStempel);
    }
    else
    {
        ASSERT_TRUE(app.isOpen());
        EXPECT_EQ(app.isAlleenLezen(), geval.antwoord != wxID_NO);
        EXPECT_EQ(rijen(), zijnAantal);
        EXPECT_TRUE(log.bevat(wxS("Another program holds the database file \"") + pad +
                              wxS("\" for writing: it was neither updated nor reverted from version control at "
                                  "this start.")))
            << log.alles();
        EXPECT_EQ(stempel(bestand), geval.antwoord == wxID_NO ? app.geefOpenStempel() : zijnStempel);
    }
    EXPECT_FALSE(log.bevat(wxS("backup"))) << log.alles();

    // The holder ends in order, its work in its file.
    houder->stuurSignaal(SIGTERM);
    EXPECT_EQ(houder->wachtOpEinde(), 0) << houder->alles();
    EXPECT_EQ(inode(bestand), zijnBestand);
    EXPECT_EQ(aantalInBestand(), zijnAantal);
    if (geval.antwoord != wxID_NO)
    {
        EXPECT_EQ(stempel(bestand), 0u);
    }
    EXPECT_EQ(vastgelegdeStempel(geval.svn), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, VersiebeheerAnderHoudt,
    ::testing::Values(AnderHoudtGeval{"gitStilleUpdateAnnuleren", false, false, true, wxID_CANCEL},
                      AnderHoudtGeval{"gitStilleUpdateAlleenLezen", false, false, true, wxID_YES},
                      AnderHoudtGeval{"gitZijnWerkSchrijvend", false, true, false, wxID_NO},
                      AnderHoudtGeval{"gitZijnWerkAlleenLezen", false, true, true, wxID_YES},
                      AnderHoudtGeval{"svnZijnWerkAlleenLezen", true, true, false, wxID_YES},
                      AnderHoudtGeval{"svnStilleUpdateAnnuleren", true, false, true, wxID_CANCEL},
                      AnderHoudtGeval{"gitAlleenLezenGeopend", false, false, true, 0}),
    [](const ::testing::TestParamInfo<AnderHoudtGeval>& info) { return std::string(info.param.naam); });

// A second program opened read-write beside the holder ("Continue opening
// in read-write mode") carries its own stamp over the holder's, and still
// the holder has the file: the update (by its shortcut), the revert and a
// custom command that would revert the file (from the menu) are refused in
// words and run no tool. The holder's file stays the same file with its
// work, and the second program shows the file as before.
enum class AnderHoudtWeg
{
    updateToets,
    revertMenu,
    eigenKommandoMenu
};

struct AnderHoudtOpdrachtGeval
{
    const char* naam;
    AnderHoudtWeg weg;
    bool zijnWerk; // the holder saved work since the last commit
};

class VersiebeheerAnderHoudtOpdracht : public VersiebeheerVensterTest,
                                       public ::testing::WithParamInterface<AnderHoudtOpdrachtGeval>
{
};

TEST_P(VersiebeheerAnderHoudtOpdracht, OpdrachtRaaktHetBestandNietAan)
{
    const AnderHoudtOpdrachtGeval& geval = GetParam();
    inWerkKopie(DesktopVBS::GIT);
    app.geefConfig()->Write(wxS("/Configuratie/VBS/VBS_AutoUpdate"), false);
    // Upstream: one item more.
    duwVanAnderClone(wxS("insert into ") + parts.naam +
                     wxS("(naam, verpakking, fabrikant, lokatie, aantal, maakDatum) select 'LM741', verpakking, "
                         "fabrikant, lokatie, 1, maakDatum from ") +
                     parts.naam + wxS(" limit 1"));
    if (geval.zijnWerk)
        lokaleWijziging();
    const int zijnAantal = geval.zijnWerk ? 4 : 3;

    const std::unique_ptr<MorvikKindProces> houder = anderProgrammaHoudtHetBestand();
    ASSERT_TRUE(houder);
    const ino_t zijnBestand = inode(bestand);

    // Opened read-write beside the holder.
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    bouwVenster();
    wxTEST_DIALOG(venster->morvikStart(true, false, true), BeantwoordBericht(wxID_NO));
    ASSERT_TRUE(app.isOpen());
    ASSERT_FALSE(app.isAlleenLezen());
    ASSERT_EQ(stempel(bestand), app.geefOpenStempel());
    ASSERT_EQ(rijen(), zijnAantal);
    ASSERT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN));

    LogVanger log;
    const wxString gezegd = wxS("Another program holds the database file \"") + pad +
                            wxS("\" for writing: version control neither updated nor reverted it, and ran no command "
                                "on it.");
    switch (geval.weg)
    {
    case AnderHoudtWeg::updateToets:
    {
        ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_VBSUPDATE));
        ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
        GEEN_DIALOOG({
            wxUIActionSimulator().Char('u', wxMOD_CONTROL);
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return veld(4).find("update from version control") != std::string::npos; }))
                << veld(4) << log.alles();
        });
        EXPECT_EQ(veld(4), "The database update from version control was not carried out.");
        break;
    }
    case AnderHoudtWeg::revertMenu:
        ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_VBSHERSTEL));
        wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSHERSTEL), BeantwoordBericht(wxID_YES));
        EXPECT_EQ(veld(4), "The database reversion from the version control repository was not carried out.");
        break;
    case AnderHoudtWeg::eigenKommandoMenu:
        ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_VBSCUSTOM));
        wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VBSCUSTOM), BeantwoordKommando(wxID_OK, wxS("checkout -- proef.dbmk")));
        break;
    }
    EXPECT_TRUE(log.bevat(gezegd)) << log.alles();

    // The holder's file: the same file, its work, nothing of upstream.
    EXPECT_EQ(inode(bestand), zijnBestand);
    EXPECT_EQ(aantalInBestand(), zijnAantal);
    EXPECT_EQ(leesGetal(bestand, wxS("select count(*) from ") + parts.naam + wxS(" where naam=='LM741'")), 0);
    EXPECT_EQ(git("rev-list --count HEAD"), "1");
    // This program shows it as before, still for writing.
    ASSERT_TRUE(app.isOpen());
    EXPECT_FALSE(app.isAlleenLezen());
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
    EXPECT_EQ(rijen(), zijnAantal);
    EXPECT_EQ(stempel(bestand), app.geefOpenStempel());

    // The holder ends in order, its work in its file.
    houder->stuurSignaal(SIGTERM);
    EXPECT_EQ(houder->wachtOpEinde(), 0) << houder->alles();
    EXPECT_EQ(inode(bestand), zijnBestand);
    EXPECT_EQ(aantalInBestand(), zijnAantal);
}

INSTANTIATE_TEST_SUITE_P(
    Wegen, VersiebeheerAnderHoudtOpdracht,
    ::testing::Values(AnderHoudtOpdrachtGeval{"updateMetCtrlU", AnderHoudtWeg::updateToets, false},
                      AnderHoudtOpdrachtGeval{"revertUitHetMenu", AnderHoudtWeg::revertMenu, true},
                      AnderHoudtOpdrachtGeval{"eigenKommandoUitHetMenu", AnderHoudtWeg::eigenKommandoMenu, true}),
    [](const ::testing::TestParamInfo<AnderHoudtOpdrachtGeval>& info) { return std::string(info.param.naam); });

// The file replaced (a pull in a shell after the change was thrown away)
// or deleted under the program while an edit is pending: the next save
// says so in words and writes nothing, the file now at the path stays as
// it came, and the close (with its automatic commit) ends in order with
// nothing of ours in that file or in the repository.
class VersiebeheerVervangen : public VersiebeheerVensterTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(VersiebeheerVervangen, VolgendeOpslagZegtHet)
{
    const bool verwijderd = GetParam();
    inWerkKopie(DesktopVBS::GIT);
    app.geefConfig()->Write(wxS("/Configuratie/VBS/VBS_AutoCommit"), true);
    if (!verwijderd)
        duwVanAnderClone(wxS("insert into ") + parts.naam +
                         wxS("(naam, verpakking, fabrikant, lokatie, aantal, maakDatum) select 'LM741', verpakking, "
                             "fabrikant, lokatie, 1, maakDatum from ") +
                         parts.naam + wxS(" limit 1"));
    bouwEnStart();
    ASSERT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN));
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    // The pending edit: typed and ended with Enter, not yet saved.
    ASSERT_NO_FATAL_FAILURE(typ("NE555", "typed"));
    wxUIActionSimulator toetsen;
    toetsen.Char(WXK_RETURN);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !venster->geefGrid()->IsCellEditControlShown(); }));

    const std::string commits = verwijderd ? "1" : "2";
    ASSERT_EQ(sh(map + "/werk", verwijderd ? "rm proef.dbmk" : "git checkout -q -- proef.dbmk && git pull -q --ff-only"),
              0);
    const ino_t nieuw = verwijderd ? 0 : inode(bestand);
    ASSERT_EQ(git("rev-list --count HEAD"), commits);

    LogVanger log;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_LEGVAST));
    EXPECT_TRUE(log.bevat(wxS("The database file \"") + pad +
                          wxS("\" was replaced or deleted by another program while it was open here.")))
        << log.alles();
    const auto zoalsGekomen = [&] {
        EXPECT_FALSE(bestaat(bestand + "-journal"));
        if (verwijderd)
        {
            EXPECT_FALSE(bestaat(bestand));
            return;
        }
        EXPECT_EQ(inode(bestand), nieuw);
        EXPECT_EQ(aantalInBestand(), 4);
        EXPECT_EQ(leesGetal(bestand, wxS("select count(*) from ") + parts.naam + wxS(" where naam=='typed'")), 0);
        EXPECT_EQ(stempel(bestand), 0u);
        EXPECT_EQ(git("status --porcelain -- proef.dbmk"), "");
    };
    zoalsGekomen();

    // Closed with the automatic commit on: nothing committed, nothing
    // written, the window without a database.
    log.wis();
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    EXPECT_FALSE(app.isOpen()) << log.alles();
    zoalsGekomen();
    EXPECT_EQ(git("rev-list --count HEAD"), commits);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, VersiebeheerVervangen, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "verwijderd" : "vervangenDoorPull");
                         });

// Another program whose file a pull in a shell replaced under it ends in
// order at SIGTERM: exit 0, and nothing of it in the file now at the path.
TEST_F(VersiebeheerVensterTest, VervangenBestandEindigtInOrdeBijSigterm)
{
    inWerkKopie(DesktopVBS::GIT);
    duwVanAnderClone(wxS("update ") + parts.naam + wxS(" set aantal=aantal+1"));
    const std::unique_ptr<MorvikKindProces> houder = anderProgrammaHoudtHetBestand();
    ASSERT_TRUE(houder);
    ASSERT_NE(stempel(bestand), 0u);
    ASSERT_EQ(sh(map + "/werk", "git checkout -q -- proef.dbmk && git pull -q --ff-only"), 0);
    const ino_t nieuw = inode(bestand);
    const int som = leesGetal(bestand, wxS("select sum(aantal) from ") + parts.naam);

    houder->stuurSignaal(SIGTERM);
    EXPECT_EQ(houder->wachtOpEinde(), 0) << houder->alles();
    EXPECT_EQ(inode(bestand), nieuw);
    EXPECT_EQ(leesGetal(bestand, wxS("select sum(aantal) from ") + parts.naam), som);
    EXPECT_EQ(stempel(bestand), 0u);
    EXPECT_FALSE(bestaat(bestand + "-journal"));
    EXPECT_EQ(git("status --porcelain -- proef.dbmk"), "");
    EXPECT_EQ(uitvoer(map, "sqlite3 -readonly '" + bestand + "' 'pragma integrity_check'"), "ok");
}

// ---------------------------------------------------------------- another program's lock at a close

namespace
{
    // The next message box, once it shows: its headline kept, the screen
    // kept in a picture, and closed by a real Return (its default button)
    // or answered with GTK's answer.
    // Looks again each pass until the question shows; a copy of itself
    // waits for the next pass, so nothing holds itself alive.
    struct SlotVraagKijker
    {
        std::shared_ptr<SluitVraagProef::Vraag> vraag;
        std::chrono::steady_clock::time_point tot;
        int antwoord;
        const char* schermafdruk;

        void operator()() const
        {
            void* getoond = VensterSluitenProef::getoondeVraag();
            if (!getoond)
            {
                if (std::chrono::steady_clock::now() < tot)
                    new SluitVraagProef::Straks(*this);
                else
                    ADD_FAILURE() << "no question was asked";
                return;
            }
            vraag->tekst = VensterSluitenProef::vraagTekst(getoond);
            vraag->gezien = true;
            if (schermafdruk)
                ProgrammaProef::voerUit({"import", "-window", "root", s(schermafdrukPad(schermafdruk))});
            if (antwoord != 0)
                VensterSluitenProef::beantwoord(getoond, antwoord);
            else
                EXPECT_TRUE(SluitVraagProef::sluit(getoond, SluitVraagProef::Weg::returnToets));
        }
    };

    std::shared_ptr<SluitVraagProef::Vraag> bijSlotVraag(int antwoord, const char* schermafdruk)
    {
        auto vraag = std::make_shared<SluitVraagProef::Vraag>();
        new SluitVraagProef::Straks(
            SlotVraagKijker{vraag, std::chrono::steady_clock::now() + std::chrono::seconds(60), antwoord, schermafdruk});
        return vraag;
    }
}

// Another program holds a lock on the file when the user leaves it: an
// sqlite3 shell reading in an open transaction while a typed change is
// pending here, one in "begin exclusive", one with an unsaved change of its
// own. Every road out (Ctrl+Q, Ctrl+D, the window's close button, Ctrl+L)
// asks once, its whole headline naming the lock in words true for any
// holder, and nothing else is said; kept open, the change is still pending
// and shown. Once the other program let go, the same road asks nothing,
// stores the change and clears this program's mark (the file read back).
// Closed anyway, the change is dropped and nothing half-written is left.
// Closed anyway beside another program's lock, with the automatic commit
// on: the file still carries this program's open stamp, so nothing is
// handed to the tool, and the close says why.
TEST_F(VersiebeheerVensterTest, GesloteNaastEenSlotLegtNietsVast)
{
    inWerkKopie(DesktopVBS::GIT);
    app.geefConfig()->Write(wxS("/Configuratie/VBS/VBS_AutoCommit"), true);
    bouwEnStart();
    ASSERT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN));
    const std::string commits = git("rev-list --count HEAD");
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    ASSERT_NO_FATAL_FAILURE(typ("NE555", "typed"));
    wxUIActionSimulator().Char(WXK_RETURN);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !venster->geefGrid()->IsCellEditControlShown(); }));
    auto houder = std::make_unique<SlotHouder>(bestand, "begin; select count(*) from sqlite_master", 300, map);
    ASSERT_TRUE(houder->wachtOpSlot());

    LogVanger log;
    const auto vraag = bijSlotVraag(SluitVraagProef::NEE, nullptr);
    toets('d', wxMOD_CONTROL);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vraag) && !app.isOpen(); }))
        << log.alles();
    EXPECT_TRUE(log.bevat(wxS("The automatic version control commit was not made"))) << log.alles();
    houder.reset();
    EXPECT_EQ(git("rev-list --count HEAD"), commits);
    EXPECT_EQ(vastgelegdeStempel(), 0u);
}

TEST_F(VersiebeheerVensterTest, SlotVanEenAnderBijHetSluitenVraagtEenKeer)
{
    app.sluit();
    bestand = s(pad);
    enum class Weg
    {
        quit,
        sluit,
        sluitKnop,
        wissel
    };
    struct Geval
    {
        const char* naam;
        Weg weg;
        bool wijziging;
        const char* slot;
        // GTK's answer, 0: Return on the default button (keep it open).
        int antwoord;
    };
    const char* const lezer = "begin; select count(*) from sqlite_master";
    const Geval gevallen[] = {
        {"Ctrl+D, a change pending beside a reader", Weg::sluit, true, lezer, 0},
        {"the close button, beside begin exclusive", Weg::sluitKnop, false, "begin exclusive", 0},
        {"Ctrl+L, beside another's unsaved change", Weg::wissel, false,
         "begin immediate; update databaseOverzicht set versieBeheer=versieBeheer", 0},
        {"Ctrl+D, a change pending, closed anyway", Weg::sluit, true, lezer, SluitVraagProef::NEE},
        {"Ctrl+Q, a change pending beside a reader", Weg::quit, true, lezer, 0},
    };
    const wxString kop = wxS("The database file \"") + pad + wxS("\" is locked by another program.");
    const std::string lees = "sqlite3 -readonly -cmd '.timeout 20000' '" + bestand + "' ";
    bool eerste = true;
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        if (!venster)
            bouwVenster();
        ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
        ASSERT_EQ(stempel(bestand), app.geefOpenStempel());
        if (geval.wijziging)
        {
            ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
            ASSERT_NO_FATAL_FAILURE(typ("NE555", "typed"));
            wxUIActionSimulator().Char(WXK_RETURN);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return !venster->geefGrid()->IsCellEditControlShown(); }));
            ASSERT_TRUE(app.heeftOpenTransaktie());
        }
        auto houder = std::make_unique<SlotHouder>(bestand, geval.slot, 300, map);
        ASSERT_TRUE(houder->wachtOpSlot());

        const auto doe = [&] {
            if (geval.weg == Weg::sluitKnop)
                EXPECT_TRUE(VensterSluitenProef::stuurVensterSluiten(VensterSluitenProef::xVenster(venster->GetHandle())));
            else
                toets(geval.weg == Weg::quit ? 'q' : geval.weg == Weg::sluit ? 'd' : 'l', wxMOD_CONTROL);
        };
        LogVanger log;
        const auto vraag = bijSlotVraag(geval.antwoord, eerste ? "slot-bij-sluiten" : nullptr);
        eerste = false;
        doe();
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vraag); })) << log.alles();
        EXPECT_EQ(wxString::FromUTF8(vraag->tekst), kop);
        EXPECT_FALSE(log.bevat(wxS("another Morvik holds"))) << log.alles();
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        EXPECT_FALSE(houder->losgelaten());

        if (geval.antwoord == SluitVraagProef::NEE)
        {
            // Closed anyway: the change is not in the file, which is whole.
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return !app.isOpen(); }));
            houder.reset();
            EXPECT_EQ(uitvoer(map, lees + "\"select count(*) from " + s(parts.naam) + " where naam=='typed'\""), "0");
            EXPECT_EQ(uitvoer(map, lees + "'pragma integrity_check'"), "ok");
            EXPECT_FALSE(bestaat(bestand + "-journal"));
            // The mark could not be cleared beside the lock; ours, cleared
            // for the next row.
            app.openDBBestand(wxFileName(pad), false, wxEmptyString);
            app.sluit();
            continue;
        }

        // Kept open: still pending and shown.
        ASSERT_TRUE(app.isOpen());
        ASSERT_NE(venster, nullptr);
        EXPECT_EQ(app.heeftOpenTransaktie(), geval.wijziging);
        if (geval.wijziging)
        {
            int getypt = 0;
            for (int r = 0; r < venster->geefGrid()->GetNumberRows(); ++r)
                getypt += venster->geefGrid()->GetCellValue(r, 1) == wxS("typed");
            EXPECT_EQ(getypt, 1);
        }

        // The other program lets go: the same road, asked nothing.
        houder.reset();
        log.wis();
        GEEN_DIALOOG({
            doe();
            EXPECT_TRUE(MorvikTest::wachtTot([&] {
                return geval.weg == Weg::wissel ? app.isAlleenLezen() : !app.isOpen();
            }));
        });
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        if (geval.weg == Weg::wissel)
            app.sluit();
        if (geval.weg == Weg::quit)
        {
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return !wxTopLevelWindows.Find(venster); }));
            venster = nullptr;
        }
        EXPECT_EQ(uitvoer(map, lees + "\"select count(*) from " + s(parts.naam) + " where naam=='typed'\""),
                  geval.wijziging ? "1" : "0");
        EXPECT_EQ(stempel(bestand), 0u);
        EXPECT_EQ(uitvoer(map, lees + "'pragma integrity_check'"), "ok");
        EXPECT_FALSE(bestaat(bestand + "-journal"));
        if (geval.wijziging)
        {
            // Back as it was for the next row.
            ASSERT_EQ(sh(map, lees.substr(0, lees.find(" -readonly")) + " '" + bestand + "' \"update " + s(parts.naam) +
                                   " set naam='NE555' where naam=='typed'\""),
                      0);
        }
    }
}

// "Continue opening in read-write mode" beside another program that holds
// the file with an unsaved change: the lock keeps this program's mark out,
// which is said once in words naming the lock, and the question is not
// asked again; the other program's file and mark stay as they were.
TEST_F(VersiebeheerVensterTest, DoorgaanNaastEenSlotVraagtNietNogEens)
{
    app.sluit();
    bestand = s(pad);
    const std::unique_ptr<MorvikKindProces> a = anderProgrammaHoudtHetBestand();
    ASSERT_TRUE(a);
    const uint32_t stempelA = stempel(bestand);
    SlotHouder houder(bestand, "begin immediate; update databaseOverzicht set versieBeheer=versieBeheer", 300, map);
    ASSERT_TRUE(houder.wachtOpSlot());

    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    bouwVenster();
    LogVanger log;
    wxString gevraagd;
    // One question, answered "Continue opening in read-write mode"; a
    // second would fail here as a dialog not expected.
    wxTEST_DIALOG(venster->morvikStart(true, false, false), BeantwoordBericht(wxID_NO, &gevraagd));
    EXPECT_TRUE(gevraagd.Contains(wxS("already opened in read-write mode"))) << gevraagd;
    EXPECT_FALSE(houder.losgelaten());
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("The database file is locked by another program, which is writing to it"))) << log.alles();
    EXPECT_FALSE(app.isOpen() && !app.isAlleenLezen());
    houder.stop();
    EXPECT_EQ(stempel(bestand), stempelA);
    a->stuurSignaal(SIGTERM);
    EXPECT_EQ(a->wachtOpEinde(), 0) << a->alles();
    EXPECT_EQ(stempel(bestand), 0u);
}

// A file replaced under the program while nothing was pending: each Ctrl+S
// (the second too) and ticking "Employ Version Control for this database"
// say in the one headline what happened, where they said nothing; the item
// stays as it was and nothing is written to the new file.
TEST_F(VersiebeheerVensterTest, VervangenBestandZonderWijzigingZegtHetOok)
{
    inWerkKopie(DesktopVBS::GIT);
    bouwEnStart();
    ASSERT_FALSE(app.heeftOpenTransaktie());
    ASSERT_EQ(sh(map + "/werk", "cp proef.dbmk ../kopie.dbmk && mv ../kopie.dbmk proef.dbmk"), 0);
    const ino_t nieuw = inode(bestand);
    const std::string voor = lees(bestand);
    const bool vinkje = aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN);

    const wxString kop = wxS("The database file \"") + pad +
                         wxS("\" was replaced or deleted by another program while it was open here.");
    LogVanger log;
    const auto eenKop = [&](const char* weg) {
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) > 0; })) << weg;
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << weg << ": " << log.alles();
        EXPECT_TRUE(log.regels().back().tekst.StartsWith(kop)) << weg << ": " << log.alles();
        log.wis();
    };
    for (const char* weg : {"first Ctrl+S", "second Ctrl+S"})
    {
        GEEN_DIALOOG({
            toets('s', wxMOD_CONTROL);
            eenKop(weg);
        });
    }
    GEEN_DIALOOG({
        opdracht(MorvikVensterDB::ID_VBSGEBRUIKEN, vinkje ? 0 : 1);
        eenKop("Employ Version Control");
    });
    EXPECT_EQ(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN), vinkje);
    EXPECT_EQ(inode(bestand), nieuw);
    EXPECT_EQ(lees(bestand), voor);
}

// ---------------------------------------------------------------- held by any program

// Three programs on one working copy. A holds the file with saved work not
// yet committed; B (this window) answers "Continue opening in read-write
// mode" and closes the database by its key while A still holds it: the
// file stays marked as held, by A. A third program C, with the automatic
// update on and a newer version upstream, is then asked first and leaves
// A's file as it is: the same file, A's work, nothing of upstream. A ends
// in order with its work, and only then is the file unmarked.
class VersiebeheerDerdeProgramma : public VersiebeheerVensterTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(VersiebeheerDerdeProgramma, WordtGevraagdEnLaatHetBestandStaan)
{
    const bool svn = GetParam();
    inWerkKopie(svn ? DesktopVBS::SVN : DesktopVBS::GIT);
    app.geefConfig()->Write(wxS("/Configuratie/VBS/VBS_AutoUpdate"), false);
    ASSERT_NO_FATAL_FAILURE(nieuwerStroomop(svn));
    lokaleWijziging();

    const std::unique_ptr<MorvikKindProces> a = anderProgrammaHoudtHetBestand();
    ASSERT_TRUE(a);
    const uint32_t stempelA = stempel(bestand);
    ASSERT_EQ(DesktopAppBasis::geefProcesIdUitStempel(stempelA), static_cast<uint32_t>(a->geefPid()) & 0xFFFFFu);
    const ino_t bestandA = inode(bestand);

    // B takes it over for writing, then closes it by its key.
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    bouwVenster();
    wxTEST_DIALOG(venster->morvikStart(true, false, true), BeantwoordBericht(wxID_NO));
    ASSERT_TRUE(app.isOpen());
    ASSERT_EQ(stempel(bestand), app.geefOpenStempel());
    GEEN_DIALOOG({
        toets('d', wxMOD_CONTROL);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !app.isOpen(); }));
    });
    EXPECT_EQ(stempel(bestand), stempelA) << "the mark went with the program that closed first";

    // C, with the automatic update on, is asked and leaves the file.
    MorvikKindProces::Instellingen instellingenC;
    instellingenC.home = thuisMetVBS(svn ? DesktopVBS::SVN : DesktopVBS::GIT);
    MorvikKindProces c({"-nw", bestand}, instellingenC);
    EXPECT_TRUE(c.wachtOpTekst("already opened in read-write mode")) << c.alles();
    c.stuurSignaal(SIGTERM);
    EXPECT_EQ(c.wachtOpEinde(), 0) << c.alles();
    EXPECT_EQ(c.alles().find("A newer version"), std::string::npos) << c.alles();
    EXPECT_EQ(inode(bestand), bestandA);
    EXPECT_EQ(aantalInBestand(), 4);
    EXPECT_EQ(leesGetal(bestand, wxS("select count(*) from ") + parts.naam + wxS(" where naam=='LM741'")), 0);
    EXPECT_EQ(stempel(bestand), stempelA);

    // A ends in order with its work in its file; now nobody holds it.
    a->stuurSignaal(SIGTERM);
    EXPECT_EQ(a->wachtOpEinde(), 0) << a->alles();
    EXPECT_EQ(inode(bestand), bestandA);
    EXPECT_EQ(aantalInBestand(), 4);
    EXPECT_EQ(stempel(bestand), 0u);
}

INSTANTIATE_TEST_SUITE_P(Gevallen, VersiebeheerDerdeProgramma, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return std::string(info.param ? "svn" : "git"); });

// The mark of a program that was killed (kill -9) is named as left by a
// program that has ended, not as another computer's; once the user takes
// the file over, the update by its key works as on a file of its own.
TEST_F(VersiebeheerVensterTest, MerkVanEenBeeindigdProgrammaWordtOvergenomen)
{
    inWerkKopie(DesktopVBS::GIT);
    const std::unique_ptr<MorvikKindProces> a = anderProgrammaHoudtHetBestand();
    ASSERT_TRUE(a);
    const uint32_t stempelA = stempel(bestand);
    a->stuurSignaal(SIGKILL);
    a->wachtOpEinde();
    ASSERT_EQ(stempel(bestand), stempelA);

    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    bouwVenster();
    wxString vraag;
    wxTEST_DIALOG(venster->morvikStart(true, false, false), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.Contains(wxS("left by a program that has ended"))) << vraag;
    EXPECT_FALSE(vraag.Contains(wxS("another computer"))) << vraag;
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(stempel(bestand), app.geefOpenStempel());

    // Upstream moves on; Ctrl+U brings it in.
    duwVanAnderClone(wxS("insert into ") + parts.naam +
                     wxS("(naam, verpakking, fabrikant, lokatie, aantal, maakDatum) select 'LM741', verpakking, "
                         "fabrikant, lokatie, 1, maakDatum from ") +
                     parts.naam + wxS(" limit 1"));
    LogVanger log;
    GEEN_DIALOOG({
        toets('u', wxMOD_CONTROL);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return veld(4).find("update from version control") != std::string::npos; }))
            << veld(4) << log.alles();
    });
    EXPECT_EQ(veld(4), "The database update from version control was executed successfully.") << log.alles();
    EXPECT_FALSE(log.bevat(wxS("Another program holds"))) << log.alles();
    EXPECT_EQ(aantalInBestand(), 4);
    EXPECT_EQ(rijen(), 4);
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(stempel(bestand), app.geefOpenStempel());
}

// A program whose file a pull replaced, while another program holds the new
// file, with a typed change pending and the automatic commit on: every Ctrl+S
// (the second too), Ctrl+I and the close by Ctrl+D say in one headline what
// happened, the grid shows no dropped change, nothing is committed or
// stamped into the other program's file; opening the file again in the
// same program is an ordinary start that keeps the file history.
TEST_F(VersiebeheerVensterTest, VervangenBestandZegtHetBijElkeOpslag)
{
    inWerkKopie(DesktopVBS::GIT);
    app.geefConfig()->Write(wxS("/Configuratie/VBS/VBS_AutoCommit"), true);
    duwVanAnderClone(wxS("update ") + parts.naam + wxS(" set aantal=aantal+1"));
    bouwEnStart();
    venster->bestandGeschiedenis.AddFileToHistory(pad);
    const size_t geschiedenis = venster->bestandGeschiedenis.GetCount();
    ASSERT_TRUE(aangevinkt(MorvikVensterDB::ID_VBSGEBRUIKEN));
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    ASSERT_NO_FATAL_FAILURE(typ("NE555", "typed"));
    wxUIActionSimulator().Char(WXK_RETURN);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !venster->geefGrid()->IsCellEditControlShown(); }));

    ASSERT_EQ(sh(map + "/werk", "git checkout -q -- proef.dbmk && git pull -q --ff-only"), 0);
    const ino_t nieuw = inode(bestand);
    const std::unique_ptr<MorvikKindProces> b = anderProgrammaHoudtHetBestand();
    ASSERT_TRUE(b);
    const uint32_t stempelB = stempel(bestand);
    ASSERT_NE(stempelB, 0u);

    const wxString kop = wxS("The database file \"") + pad +
                         wxS("\" was replaced or deleted by another program while it was open here.");
    LogVanger log;
    const auto eenKop = [&](const char* weg) {
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) > 0; })) << weg;
        // The last error is the headline the user reads.
        const LogVanger::Regel* laatste = nullptr;
        for (const LogVanger::Regel& r : log.regels())
            if (r.niveau == wxLOG_Error)
                laatste = &r;
        EXPECT_TRUE(laatste->tekst.StartsWith(kop)) << weg << ": " << log.alles();
        EXPECT_TRUE(laatste->tekst.Contains(wxS("the changes since the last save were not stored"))) << weg;
        EXPECT_FALSE(log.bevat(wxS("Please save"))) << weg << ": " << log.alles();
        log.wis();
    };
    for (const char* weg : {"first Ctrl+S", "second Ctrl+S"})
    {
        GEEN_DIALOOG({
            toets('s', wxMOD_CONTROL);
            eenKop(weg);
        });
        EXPECT_EQ(venster->geefGrid()->GetCellValue(0, 1).Find(wxS("typed")), wxNOT_FOUND);
        for (int r = 0; r < venster->geefGrid()->GetNumberRows(); ++r)
            EXPECT_NE(venster->geefGrid()->GetCellValue(r, 1), wxS("typed"));
    }
    GEEN_DIALOOG({
        toets('i', wxMOD_CONTROL);
        eenKop("Ctrl+I");
    });
    GEEN_DIALOOG({
        toets('d', wxMOD_CONTROL);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !app.isOpen(); }));
        eenKop("Ctrl+D");
    });
    // Nothing committed, nothing of ours in B's file.
    EXPECT_EQ(git("rev-list --count HEAD"), "2");
    EXPECT_EQ(inode(bestand), nieuw);
    EXPECT_EQ(stempel(bestand), stempelB);
    EXPECT_EQ(leesGetal(bestand, wxS("select count(*) from ") + parts.naam + wxS(" where naam=='typed'")), 0);
    EXPECT_FALSE(bestaat(bestand + "-journal"));
    b->stuurSignaal(SIGTERM);
    EXPECT_EQ(b->wachtOpEinde(), 0) << b->alles();
    EXPECT_EQ(vastgelegdeStempel(), 0u);

    // Opened again in the same program: an ordinary start.
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    GEEN_DIALOOG(EXPECT_EQ(venster->morvikStart(true, false, false), 0));
    EXPECT_FALSE(log.bevat(wxS("serious error"))) << log.alles();
    EXPECT_FALSE(venster->geefInstellingenNietOpslaan());
    EXPECT_EQ(venster->bestandGeschiedenis.GetCount(), geschiedenis);
    EXPECT_EQ(rijen(), 3);
}

// Save-point mode on a file a copy moved over: ending the mode (or
// starting it) says that the file was replaced, asks nothing about keeping
// what can no longer be kept, never says it was committed, and the grid
// loses the dropped edit; the new file is untouched.
TEST_F(VersiebeheerVensterTest, VervangenBestandInSavepointModus)
{
    inWerkKopie(DesktopVBS::GIT);
    bouwEnStart();
    const wxString kop = wxS("The database file \"") + pad +
                         wxS("\" was replaced or deleted by another program while it was open here.");
    for (const bool metWerk : {true, false})
    {
        SCOPED_TRACE(metWerk ? "ending the mode with a typed edit pending" : "starting the mode");
        if (metWerk)
        {
            GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SAFEPOINT));
            ASSERT_TRUE(venster->isSafePointModus());
            ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
            ASSERT_NO_FATAL_FAILURE(typ("NE555", "SPEDIT"));
            wxUIActionSimulator().Char(WXK_RETURN);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return !venster->geefGrid()->IsCellEditControlShown(); }));
        }
        ASSERT_EQ(sh(map + "/werk", "cp proef.dbmk ../kopie.dbmk && mv ../kopie.dbmk proef.dbmk"), 0);
        const ino_t nieuw = inode(bestand);
        const std::string inhoud = uitvoer(map, "sha256sum '" + bestand + "' | cut -c1-64");

        LogVanger log;
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SAFEPOINT));
        EXPECT_TRUE(log.bevat(kop)) << log.alles();
        EXPECT_FALSE(log.bevat(wxS("were committed to the database"))) << log.alles();
        EXPECT_FALSE(log.bevat(wxS("committed as usual"))) << log.alles();
        EXPECT_FALSE(venster->isSafePointModus());
        EXPECT_FALSE(aangevinkt(MorvikVensterDB::ID_SAFEPOINT));
        for (int r = 0; r < venster->geefGrid()->GetNumberRows(); ++r)
            EXPECT_NE(venster->geefGrid()->GetCellValue(r, 1), wxS("SPEDIT"));
        EXPECT_EQ(inode(bestand), nieuw);
        EXPECT_EQ(uitvoer(map, "sha256sum '" + bestand + "' | cut -c1-64"), inhoud);
        EXPECT_FALSE(bestaat(bestand + "-journal"));

        // Opened again, the file is the user's own once more.
        GEEN_DIALOOG(opdracht(wxID_CLOSE));
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return !app.isOpen(); }));
        ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    }
}

// The windowed program, with the automatic commit on and work not yet
// committed, ends at SIGTERM with exit 0 when the tool refuses the commit
// (a hook that fails): the refusal is said on standard error, nothing is
// committed, and the file is whole and no longer marked as held.
TEST_F(VersiebeheerVensterTest, MisluktAutomatischeCommitBijSigterm)
{
    inWerkKopie(DesktopVBS::GIT);
    lokaleWijziging();
    schrijf(map + "/werk/.git/hooks/pre-commit",
            "#!/bin/sh\ntouch '" + map + "/haak-liep'\necho refused by the hook >&2\nexit 1\n");
    ASSERT_EQ(sh(map + "/werk", "chmod +x .git/hooks/pre-commit"), 0);
    const std::unique_ptr<MorvikKindProces> kind = vensterMetAutoCommit();
    ASSERT_NE(stempel(bestand), 0u);
    MorvikKindProces& houder = *kind;
    // A name typed into a cell of the grid, entered and saved: a change of
    // this run, for the automatic commit at the end.
    // Again while a window of the start that carried the name is gone
    // before it could take the focus.
    ASSERT_TRUE(MorvikTest::wachtTot([&] {
        return ProgrammaProef::kode({"sh", "-c",
                                     "id=$(xdotool search --onlyvisible --pid " + std::to_string(houder.geefPid()) +
                                         " --name '^Morvik is now used' | head -1) && xdotool windowfocus --sync $id && "
                                         "xdotool mousemove --window $id --sync 15 150 click 1"},
                                    120) == 0;
    })) << houder.alles();
    ASSERT_EQ(ProgrammaProef::kode({"xdotool", "key", "--delay", "30", "Right"}, 120), 0) << houder.alles();
    ASSERT_EQ(ProgrammaProef::kode({"xdotool", "type", "--delay", "30", "QQSTOP"}, 120), 0) << houder.alles();
    ASSERT_EQ(ProgrammaProef::kode({"xdotool", "key", "--delay", "30", "Return", "ctrl+s"}, 120), 0) << houder.alles();
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return lees(bestand).find("QQSTOP") != std::string::npos; }, 120000))
        << houder.alles();

    houder.stuurSignaal(SIGTERM);
    EXPECT_EQ(houder.wachtOpEinde(), 0) << houder.alles();
    EXPECT_TRUE(bestaat(map + "/haak-liep")) << "the automatic commit was not tried: " << houder.alles();
    EXPECT_NE(houder.fouten().find("automatic version control commit failed"), std::string::npos) << houder.alles();
    EXPECT_EQ(git("rev-list --count HEAD"), "1");
    EXPECT_EQ(stempel(bestand), 0u);
    EXPECT_EQ(uitvoer(map, "sqlite3 -readonly '" + bestand + "' 'pragma integrity_check'"), "ok");
    EXPECT_FALSE(bestaat(bestand + "-journal"));
}

// The windowed program, with the automatic commit on, whose file a copy
// moved over it (cp, then mv) ends at SIGTERM with exit 0, and commits and
// writes nothing.
TEST_F(VersiebeheerVensterTest, VervangenBestandEindigtMetVensterInOrde)
{
    inWerkKopie(DesktopVBS::GIT);
    const std::unique_ptr<MorvikKindProces> kind = vensterMetAutoCommit();
    ASSERT_NE(stempel(bestand), 0u);
    MorvikKindProces& houder = *kind;
    const uint32_t zijnStempel = stempel(bestand);
    ASSERT_EQ(sh(map + "/werk", "cp proef.dbmk ../kopie.dbmk && mv ../kopie.dbmk proef.dbmk"), 0);
    const ino_t nieuw = inode(bestand);

    houder.stuurSignaal(SIGTERM);
    EXPECT_EQ(houder.wachtOpEinde(), 0) << houder.alles();
    // Said once the window is gone, on standard error.
    EXPECT_NE(houder.fouten().find("The database file \"" + bestand +
                                   "\" was replaced or deleted by another program while it was open here. Nothing "
                                   "more is written to it or handed to version control: the changes since the last "
                                   "save were not stored."),
              std::string::npos)
        << houder.alles();
    EXPECT_EQ(inode(bestand), nieuw);
    EXPECT_EQ(stempel(bestand), zijnStempel);
    EXPECT_EQ(git("rev-list --count HEAD"), "1");
    EXPECT_FALSE(bestaat(bestand + "-journal"));
}
}
