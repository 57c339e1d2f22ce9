// The application's database commands: new, open and backup, and the open
// stamp that keeps two programs from writing one file. The test program's
// application object is an SQLite3App.

#include "sqLite3App.h"

#include "dbDialoogHaak.h"
#include "dbTestHulp.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/ffile.h>

namespace MORVIK_PROEF_BESTAND
{


using namespace DBTest;

namespace
{
    class SQLite3TestApp : public SQLite3App
    {
    public:
        SQLite3TestApp() : SQLite3App(wxS("Morvik"), wxS("dbmk")) {}
        bool OnInit() override
        {
            wxInitAllImageHandlers();
            return true;
        }
        int startDatabase() override { return controleerGelijktijdigGebruik() == 2 ? 2 : 0; }
        int stopDatabase() override
        {
            geefAlleSavepointsVrij();
            return 0;
        }
    };

    const bool fabriekGezet = (morvikTestAppFabriek = []() -> wxApp* { return new SQLite3TestApp; }, true);

    SQLite3TestApp& app()
    {
        return *dynamic_cast<SQLite3TestApp*>(wxTheApp);
    }

    wxString maakDB(const wxString& pad, int rijen, uint32_t stempel = 0)
    {
        wxSQLite3Database db;
        db.Open(pad);
        db.ExecuteUpdate(wxS("create table t (id integer primary key, naam text)"));
        for (int i = 0; i < rijen; ++i)
            db.ExecuteUpdate(wxString::Format(wxS("insert into t (naam) values ('r%d')"), i));
        db.ExecuteUpdate(wxString::Format(wxS("pragma user_version=%d"), static_cast<int>(stempel)));
        return pad;
    }

    uint32_t opgeslagenStempel(const wxString& pad)
    {
        wxSQLite3Database db;
        db.Open(pad, wxEmptyString, WXSQLITE_OPEN_READONLY);
        return static_cast<uint32_t>(db.ExecuteScalar(wxS("pragma user_version")));
    }

    int rijenIn(const wxString& pad)
    {
        wxSQLite3Database db;
        db.Open(pad, wxEmptyString, WXSQLITE_OPEN_READONLY);
        return db.ExecuteScalar(wxS("select count(*) from t"));
    }
}

class SQLite3AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fabriekGezet);
        map = wxString::FromUTF8(MorvikTest::nieuweMap("app"));
        app().zetAlleenLezen(false);
    }
    void TearDown() override
    {
        app().sluit();
        if (app().isSavepointModus())
            app().geefAlleSavepointsVrij();
    }

    // A stamp of another process on this machine's kind of system: one
    // that no longer runs, or (levend) one that runs and keeps no hold of
    // its own, as a program of an older version.
    uint32_t vreemdStempel(bool levend = false) const
    {
        pid_t pid = ::getppid();
        if (!levend)
            for (pid = 1000; ::kill(pid, 0) == 0 || errno != ESRCH; ++pid)
            {
            }
        return (app().geefOpenStempel() & 0xFFF00000u) | (static_cast<uint32_t>(pid) & 0xFFFFFu);
    }

    wxString map;
};

TEST_F(SQLite3AppTest, StempelDecoderen)
{
    SQLite3TestApp& a = app();
    const struct
    {
        uint32_t stempel;
        const char* systeem;
        uint32_t proces;
    } gevallen[] = {
        {(8u << 20) | 4660u, "Microsoft Windows NT", 4660u},
        {(1u << 20) | 4u, "Apple Mac OS", 4u},
        {(64u << 20) | 0xFFFFFu, "Linux", 0xFFFFFu},
        {4660u, "Unknown operating system", 4660u},
        {(3u << 20) | 7u, "Unknown operating system", 7u},
        {0xFFF00000u, "Unknown operating system", 0u},
    };
    for (const auto& g : gevallen)
    {
        EXPECT_EQ(s(a.geefBesturingssysteemNaam(g.stempel)), g.systeem) << std::hex << g.stempel;
        EXPECT_EQ(DesktopAppBasis::geefProcesIdUitStempel(g.stempel), g.proces);
    }
    const uint32_t eigen = a.geefOpenStempel();
    EXPECT_EQ(a.geefBesturingssysteemUitStempel(eigen), static_cast<uint32_t>(wxOS_UNIX_LINUX));
    EXPECT_EQ(DesktopAppBasis::geefProcesIdUitStempel(eigen), DesktopAppBasis::geefProcesId() & 0xFFFFFu);
}

TEST_F(SQLite3AppTest, EigenOfGeenStempel)
{
    const uint32_t eigen = app().geefOpenStempel();
    for (uint32_t vooraf : {0u, eigen})
    {
        const wxString pad = maakDB(map + wxString::Format(wxS("/s%u.dbmk"), vooraf ? 1u : 0u), 1, vooraf);
        GEEN_DIALOOG(ASSERT_EQ(app().openDB(wxFileName(pad), false, wxEmptyString), 0));
        GEEN_DIALOOG(EXPECT_EQ(app().startDatabase(), 0));
        EXPECT_EQ(static_cast<uint32_t>(app().leesUserVersion()), eigen);
        app().sluit();
        // Closing clears our own stamp.
        EXPECT_EQ(opgeslagenStempel(pad), 0u);
    }
    // A read-only connection never touches the stamp, even its own.
    const wxString pad = maakDB(map + wxS("/eigenAlleenLezen.dbmk"), 1, eigen);
    GEEN_DIALOOG(ASSERT_EQ(app().openDB(wxFileName(pad), true, wxEmptyString), 0));
    GEEN_DIALOOG(EXPECT_EQ(app().startDatabase(), 0));
    app().sluit();
    EXPECT_EQ(opgeslagenStempel(pad), eigen);
}

TEST_F(SQLite3AppTest, VreemdStempelElkAntwoord)
{
    const uint32_t vreemd = vreemdStempel();
    const wxString pad = maakDB(map + wxS("/vreemd.dbmk"), 2, vreemd);

    // Cancel: the user's choice, no failure; nothing written, the
    // connection stays read-write.
    ASSERT_EQ(app().openDB(wxFileName(pad), false, wxEmptyString), 0);
    wxString vraag;
    wxTEST_DIALOG(EXPECT_EQ(app().controleerGelijktijdigGebruik(), SQLite3App::NIET_GEOPEND),
                  BeantwoordBericht(wxID_CANCEL, &vraag));
    EXPECT_TRUE(vraag.Contains(wxS("\"vreemd.dbmk\""))) << vraag;
    EXPECT_TRUE(vraag.Contains(wxS(" Linux "))) << vraag;
    EXPECT_TRUE(vraag.Contains(wxString::Format(wxS(" %u ."), DesktopAppBasis::geefProcesIdUitStempel(vreemd)))) << vraag;
    EXPECT_TRUE(app().isOpen());
    EXPECT_FALSE(app().isAlleenLezen());
    // A close leaves another process's stamp alone.
    app().sluit();
    EXPECT_EQ(opgeslagenStempel(pad), vreemd);

    // Read-only: reopened, the foreign stamp stays.
    ASSERT_EQ(app().openDB(wxFileName(pad), false, wxEmptyString), 0);
    wxTEST_DIALOG(EXPECT_EQ(app().controleerGelijktijdigGebruik(), 1), BeantwoordBericht(wxID_YES));
    EXPECT_TRUE(app().isOpen());
    EXPECT_TRUE(app().isAlleenLezen());
    EXPECT_EQ(app().geefStatus(), 0);
    GEEN_DIALOOG(EXPECT_EQ(app().controleerGelijktijdigGebruik(), 0));
    app().sluit();
    EXPECT_EQ(opgeslagenStempel(pad), vreemd);

    // Continue read-write: our stamp replaces it.
    app().zetAlleenLezen(false);
    ASSERT_EQ(app().openDB(wxFileName(pad), false, wxEmptyString), 0);
    wxTEST_DIALOG(EXPECT_EQ(app().controleerGelijktijdigGebruik(), 1), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.Contains(wxS("left by a program that has ended"))) << vraag;
    EXPECT_EQ(static_cast<uint32_t>(app().leesUserVersion()), app().geefOpenStempel());
    app().sluit();
    EXPECT_EQ(opgeslagenStempel(pad), 0u);

    // One that still runs without a hold of its own keeps the file marked
    // as its own when we close it after taking it over.
    const uint32_t levend = vreemdStempel(true);
    const wxString pad2 = maakDB(map + wxS("/levend.dbmk"), 2, levend);
    ASSERT_EQ(app().openDB(wxFileName(pad2), false, wxEmptyString), 0);
    wxTEST_DIALOG(EXPECT_EQ(app().controleerGelijktijdigGebruik(), 1), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.Contains(wxS("is already opened in read-write mode"))) << vraag;
    EXPECT_TRUE(app().isInGebruikDoorAnder());
    app().sluit();
    EXPECT_EQ(opgeslagenStempel(pad2), levend);
}

TEST_F(SQLite3AppTest, OpenDBMetEnZonderDialoog)
{
    const wxString pad = maakDB(map + wxS("/direct.dbmk"), 3);
    GEEN_DIALOOG(EXPECT_EQ(app().openDB(wxFileName(pad), true, wxEmptyString), 0));
    EXPECT_TRUE(app().isAlleenLezen());
    EXPECT_EQ(app().geefAantalRijen(wxS("t")), 3);
    EXPECT_EQ(s(app().geefLaatsteDataPad()), s(map));

    // Keeping the open database: nothing else happens.
    wxTEST_DIALOG(EXPECT_EQ(app().openDB(wxFileName(pad), false, wxEmptyString), 1), BeantwoordBericht(wxID_NO));
    EXPECT_TRUE(app().isOpen());
    EXPECT_TRUE(app().isAlleenLezen());

    // Closing it and naming a file of another kind asks for the file.
    wxFileName ander(map + wxS("/ander.txt"));
    wxString bericht;
    wxTEST_DIALOG(EXPECT_EQ(app().openDB(ander, false, wxEmptyString), 0), BeantwoordBericht(wxID_YES),
                  KiesBestand(pad, wxID_OK, nullptr, &bericht));
    EXPECT_EQ(s(bericht), "Select the Morvik database to be opened.");
    EXPECT_FALSE(app().isAlleenLezen());
    app().sluit();
    wxTEST_DIALOG(EXPECT_EQ(app().openDB(wxFileName(), false, wxEmptyString), 1), KiesBestand(pad, wxID_CANCEL));
    EXPECT_FALSE(app().isOpen());
    // A chosen file that cannot be read.
    LogVanger log;
    wxTEST_DIALOG(EXPECT_EQ(app().openDB(wxFileName(), false, wxEmptyString), 2), KiesBestand(map + wxS("/weg.dbmk")));
    EXPECT_TRUE(log.bevat(wxS("is not readable.")));
    EXPECT_EQ(s(app().geefDatabaseWildcard()), "Morvik files (*.dbmk)|*.dbmk");
}

TEST_F(SQLite3AppTest, NieuweDB)
{
    const wxString eerst = maakDB(map + wxS("/eerst.dbmk"), 1);
    ASSERT_EQ(app().openDB(wxFileName(eerst), true, wxEmptyString), 0);
    const wxString pad = map + wxS("/nieuw.dbmk");
    wxTEST_DIALOG(EXPECT_EQ(app().nieuweDB(wxEmptyString), 0), BeantwoordBericht(wxID_YES), KiesBestand(pad));
    EXPECT_TRUE(app().isOpen());
    // The read-only choice of the previous database does not carry over.
    EXPECT_FALSE(app().isAlleenLezen());
    EXPECT_EQ(app().execute(wxS("create table x (a)")), 0);
    EXPECT_EQ(s(app().geefBestandsNaam().GetFullPath()), s(pad));
    EXPECT_EQ(static_cast<uint32_t>(app().leesUserVersion()), app().geefOpenStempel());
    EXPECT_EQ(app().geefStatus(), 0);
    app().sluit();

    // An existing file, database or not, is left as it was: a new
    // database never shows old data as new.
    const wxString tekst = map + wxS("/tekst.dbmk");
    wxFFile(tekst, wxS("w")).Write(wxS("geen database, wel tekst van enige lengte"));
    LogVanger log;
    wxTEST_DIALOG(EXPECT_EQ(app().nieuweDB(wxEmptyString), 1), KiesBestand(tekst));
    EXPECT_FALSE(app().isOpen());
    wxString inhoud;
    wxFFile(tekst, wxS("r")).ReadAll(&inhoud);
    EXPECT_EQ(s(inhoud), "geen database, wel tekst van enige lengte");
    EXPECT_TRUE(log.bevat(wxS("already exists."))) << log.alles();
    // Typed without the extension: the name gets it, and the existing
    // database of that name is refused as well.
    wxTEST_DIALOG(EXPECT_EQ(app().nieuweDB(wxEmptyString), 1), KiesBestand(map + wxS("/eerst")));
    EXPECT_FALSE(app().isOpen());
    wxTEST_DIALOG(EXPECT_EQ(app().nieuweDB(wxEmptyString), 0), KiesBestand(map + wxS("/zonder")));
    EXPECT_EQ(s(app().geefBestandsNaam().GetFullName()), "zonder.dbmk");
    EXPECT_TRUE(wxFileName::FileExists(map + wxS("/zonder.dbmk")));
    app().sluit();

    wxTEST_DIALOG(EXPECT_EQ(app().nieuweDB(wxEmptyString), 1), KiesBestand(pad, wxID_CANCEL));
}

// A copy is a closed file: it never carries the open stamp of the program
// that wrote it, while the open file keeps it.
TEST_F(SQLite3AppTest, BackupKopieEnWeigeringen)
{
    const wxString pad = maakDB(map + wxS("/een_heel_lange_naam_voor_de_voorraad.dbmk"), 4);
    ASSERT_EQ(app().openDB(wxFileName(pad), false, wxEmptyString), 0);
    GEEN_DIALOOG(ASSERT_EQ(app().controleerGelijktijdigGebruik(), 0));
    app().zetSavepoint(1, wxEmptyString);
    app().beginTransaktie();
    app().execute(wxS("insert into t (naam) values ('nog niet vastgelegd')"));
    app().zetGewijzigd();

    const wxString kopie = map + wxS("/kopie.dbmk");
    wxString voorstel;
    wxTEST_DIALOG(EXPECT_EQ(app().backupDB(wxS("backup"), false), 0), KiesBestand(kopie, wxID_OK, &voorstel));
    EXPECT_EQ(voorstel.length(), 24u) << s(voorstel);
    EXPECT_EQ(rijenIn(kopie), 5);
    EXPECT_EQ(opgeslagenStempel(kopie), 0u);
    EXPECT_EQ(opgeslagenStempel(pad), app().geefOpenStempel());
    EXPECT_FALSE(app().isGewijzigd());
    EXPECT_EQ(s(app().geefBestandsNaam().GetFullPath()), s(pad));
    // No temporary file is left behind.
    wxArrayString bestanden;
    wxDir::GetAllFiles(map, &bestanden);
    EXPECT_EQ(bestanden.size(), 2u) << s(wxJoin(bestanden, ' '));

    // Onto itself: refused with a message box.
    wxTEST_DIALOG(EXPECT_EQ(app().backupDB(wxEmptyString, false), 1), KiesBestand(pad), BeantwoordBericht(wxID_OK));
    wxTEST_DIALOG(EXPECT_EQ(app().backupDB(wxEmptyString, false), 1), KiesBestand(kopie, wxID_CANCEL));

    // Make-default asks for a file database.
    const wxString tweede = map + wxS("/tweede.dbmk");
    wxTEST_DIALOG(EXPECT_EQ(app().backupDB(wxEmptyString, true), 0), KiesBestand(tweede), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(s(app().geefBestandsNaam().GetFullPath()), s(tweede));
    EXPECT_EQ(opgeslagenStempel(tweede), 0u);
}

TEST_F(SQLite3AppTest, BackupInSavepointModusHangtNiet)
{
    const wxString pad = maakDB(map + wxS("/sp.dbmk"), 1);
    ASSERT_EQ(app().openDB(wxFileName(pad), false, wxEmptyString), 0);
    app().zetSavepoint(1, wxS("MorvikSafePoint"));
    app().execute(wxS("insert into t (naam) values ('in savepoint')"));
    LogVanger log;
    // Refused before any dialog, and before the copy that would wait for
    // this connection's own write lock.
    GEEN_DIALOOG(EXPECT_EQ(app().backupDB(wxEmptyString, false), 2));
    EXPECT_TRUE(log.bevat(wxS("save points"))) << log.alles();
    EXPECT_EQ(v(app().geefSavepointStapel()), Teksten({"MorvikSafePoint"}));
    app().rollbackSavepoint(wxS("MorvikSafePoint"));
    app().geefAlleSavepointsVrij();
}

TEST_F(SQLite3AppTest, BackupVanGeheugenEnWal)
{
    app().zetBestandsNaam(wxFileName(map + wxS("/:memory:.dbmk")));
    ASSERT_EQ(app().openGeheugenDB(wxEmptyString), 0);
    GEEN_DIALOOG(ASSERT_EQ(app().controleerGelijktijdigGebruik(), 0));
    ASSERT_EQ(static_cast<uint32_t>(app().leesUserVersion()), app().geefOpenStempel());
    app().execute(wxS("create table t (id integer primary key, naam text); insert into t (naam) values ('m')"));
    const wxString doel = map + wxS("/bewaard.dbmk");
    wxString voorstel;
    // The default is taken without a question.
    wxTEST_DIALOG(EXPECT_EQ(app().backupDBStandaard(true), 0), KiesBestand(doel, wxID_OK, &voorstel));
    EXPECT_TRUE(voorstel.empty());
    EXPECT_EQ(rijenIn(doel), 1);
    EXPECT_EQ(opgeslagenStempel(doel), 0u);
    EXPECT_EQ(s(app().geefBestandsNaam().GetFullPath()), s(doel));
    app().sluit();

    ASSERT_EQ(app().openDB(wxFileName(doel), false, wxEmptyString), 0);
    GEEN_DIALOOG(ASSERT_EQ(app().controleerGelijktijdigGebruik(), 0));
    ASSERT_EQ(app().zetPragmaModi(4, 1), 0);
    wxTEST_DIALOG(EXPECT_EQ(app().backupDB(wxEmptyString, false), 1), KiesBestand(map + wxS("/wal.dbmk")),
                  BeantwoordBericht(wxID_NO));
    EXPECT_FALSE(wxFileExists(map + wxS("/wal.dbmk")));
    wxTEST_DIALOG(EXPECT_EQ(app().backupDB(wxEmptyString, false), 0), KiesBestand(map + wxS("/wal.dbmk")),
                  BeantwoordBericht(wxID_YES));
    EXPECT_EQ(rijenIn(map + wxS("/wal.dbmk")), 1);
    EXPECT_EQ(opgeslagenStempel(map + wxS("/wal.dbmk")), 0u);
    app().zetPragmaModi(0, 2);
}

TEST_F(SQLite3AppTest, GeenBackupZonderDatabase)
{
    LogVanger log;
    GEEN_DIALOOG(EXPECT_EQ(app().backupDB(wxEmptyString, false), 2));
    EXPECT_TRUE(log.bevat(wxS("no database is active")));
}
}
