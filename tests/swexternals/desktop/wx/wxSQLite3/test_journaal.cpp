// The rollback journal of a file replaced at its path (a copy moved over
// it, a checkout) while this program had a change pending: the journal of
// the program working on the new file survives this program's undo and
// close, this program's journal is never played back into the new file, and
// ordinary rollback and the recovery of a crashed writer's journal go on as
// ever. The other programs are real processes: the sqlite3 command line,
// and a child process using this program's own SQLite layer.

#include "sqLite3AppBasis.h"

#include "dbTestHulp.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace MORVIK_PROEF_BESTAND
{

using namespace DBTest;

namespace
{
    constexpr int RIJEN = 200;

    bool bestaat(const std::string& pad)
    {
        struct stat st;
        return ::stat(pad.c_str(), &st) == 0;
    }
    ino_t inodeVan(const std::string& pad)
    {
        struct stat st;
        return ::stat(pad.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    int shell(const std::string& opdracht)
    {
        return std::system(opdracht.c_str());
    }
    std::string aanhalen(const std::string& pad)
    {
        return "'" + pad + "'";
    }

    // Another program on this program's own SQLite layer, in a process of
    // its own: opens the file, carries out the SQL, saves and ends.
    bool schrijfInEenAnderProces(const std::string& pad, const char* sql)
    {
        const pid_t kind = ::fork();
        if (kind < 0)
            return false;
        if (kind == 0)
        {
            sqlite3* db = nullptr;
            int rc = sqlite3_open_v2(pad.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
            if (rc == SQLITE_OK)
                rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            sqlite3_close(db);
            ::_exit(rc == SQLITE_OK ? 0 : 1);
        }
        int status = -1;
        while (::waitpid(kind, &status, 0) < 0 && errno == EINTR)
        {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Another program on this program's own SQLite layer with a change to
    // every row pending, spilled into the file: it waits until told to save,
    // or is killed.
    class WachtendeSchrijver
    {
    public:
        WachtendeSchrijver(const std::string& pad, const std::string& naam)
        {
            int klaar[2];
            int verder[2];
            if (::pipe2(klaar, O_CLOEXEC) != 0 || ::pipe2(verder, O_CLOEXEC) != 0)
                return;
            pid = ::fork();
            if (pid == 0)
            {
                ::close(klaar[0]);
                ::close(verder[1]);
                sqlite3* db = nullptr;
                int rc = sqlite3_open_v2(pad.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
                const std::string sql = "pragma cache_size=2; begin; update t set naam='" + naam + "';";
                if (rc == SQLITE_OK)
                    rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
                const char antwoord = rc == SQLITE_OK ? 'j' : 'n';
                (void)!::write(klaar[1], &antwoord, 1);
                char opdracht = 0;
                while (::read(verder[0], &opdracht, 1) < 0 && errno == EINTR)
                {
                }
                if (rc == SQLITE_OK)
                    rc = sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
                sqlite3_close(db);
                ::_exit(rc == SQLITE_OK ? 0 : 1);
            }
            ::close(klaar[1]);
            ::close(verder[0]);
            schrijver = verder[1];
            char antwoord = 0;
            while (pid > 0 && ::read(klaar[0], &antwoord, 1) < 0 && errno == EINTR)
            {
            }
            ::close(klaar[0]);
            bezig = antwoord == 'j';
        }
        ~WachtendeSchrijver() { eindig(SIGKILL); }
        bool isBezig() const { return bezig; }
        // Saves (0) or kills it; whether it ended with exit code 0.
        bool eindig(int signaal)
        {
            if (pid <= 0)
                return false;
            if (signaal != 0)
                ::kill(pid, signaal);
            ::close(schrijver);
            int status = -1;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
            pid = -1;
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }

    private:
        pid_t pid = -1;
        int schrijver = -1;
        bool bezig = false;
    };

    // The sqlite3 command line as a user drives it in a shell: lines typed
    // one after another, its answers read back. In a process group of its
    // own, ended by its id.
    class Sqlite3Proces
    {
    public:
        Sqlite3Proces(const std::string& bestand, const std::string& map)
            : invoer(map + "/invoer-" + std::to_string(++teller())), uitvoerPad(invoer + ".uit")
        {
            ::mkfifo(invoer.c_str(), 0600);
            const std::string opdracht = "exec sqlite3 -batch \"$1\" < \"$2\" > \"$3\" 2>&1";
            const char* argv[] = {"sh", "-c", opdracht.c_str(), "sh", bestand.c_str(), invoer.c_str(),
                                  uitvoerPad.c_str(), nullptr};
            posix_spawnattr_t attributen;
            posix_spawnattr_init(&attributen);
            posix_spawnattr_setpgroup(&attributen, 0);
            posix_spawnattr_setflags(&attributen, POSIX_SPAWN_SETPGROUP);
            if (posix_spawnp(&pid, "sh", nullptr, &attributen, const_cast<char* const*>(argv), environ) != 0)
                pid = -1;
            posix_spawnattr_destroy(&attributen);
            schrijver = ::open(invoer.c_str(), O_WRONLY | O_CLOEXEC);
        }
        ~Sqlite3Proces() { stop(SIGKILL); }

        // Types the lines and waits until the program has carried them out.
        bool typ(const std::string& regels)
        {
            const std::string merk = "klaar" + std::to_string(++merken);
            const std::string tekst = regels + "\nselect '" + merk + "';\n";
            if (schrijver < 0 || ::write(schrijver, tekst.data(), tekst.size()) != static_cast<ssize_t>(tekst.size()))
                return false;
            return MorvikTest::wachtTot([&] { return uitvoer().find(merk) != std::string::npos; });
        }
        // Ends its input as a user ends the program; its exit code.
        int eindig()
        {
            if (schrijver >= 0)
                ::close(schrijver);
            schrijver = -1;
            int status = 0;
            while (pid > 0 && ::waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
            pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        void stop(int signaal)
        {
            if (schrijver >= 0)
                ::close(schrijver);
            schrijver = -1;
            if (pid <= 0)
                return;
            ::kill(-pid, signaal);
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR)
            {
            }
            MorvikTest::wachtTot([&] { return ::kill(-pid, 0) != 0 && errno == ESRCH; });
            pid = -1;
        }
        std::string uitvoer() const
        {
            std::ifstream in(uitvoerPad);
            std::stringstream s;
            s << in.rdbuf();
            return s.str();
        }

    private:
        static int& teller()
        {
            static int n = 0;
            return n;
        }
        std::string invoer;
        std::string uitvoerPad;
        pid_t pid = -1;
        int schrijver = -1;
        int merken = 0;
    };

    class Journaal : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            map = MorvikTest::nieuweMap("journaal");
            pad = map + "/werk/f.dbmk";
            journaal = pad + "-journal";
            ASSERT_EQ(shell("mkdir -p " + aanhalen(map + "/werk")), 0);
            // Rows over many pages: a change to all of them spills into the
            // file before it is saved.
            ASSERT_EQ(shell("sqlite3 " + aanhalen(pad) +
                            " \"create table t (id integer primary key, naam text, vulling blob);"
                            " with recursive r(i) as (select 1 union all select i+1 from r where i<" +
                            std::to_string(RIJEN) + ") insert into t (naam, vulling) select 'r'||i, zeroblob(600) from r;\""),
                      0);
        }

        // This program with a change pending to every row: its journal is
        // on disk, its cache too small to keep the change.
        void begin(SQLite3Basis& a)
        {
            a.zetBestandsNaam(wxFileName(wxString::FromUTF8(pad)));
            ASSERT_EQ(a.open(false, wxEmptyString), 0);
            ASSERT_EQ(a.execute(wxS("pragma cache_size=2")), 0);
            ASSERT_EQ(a.zetSavepoint(1, wxEmptyString), 0);
            ASSERT_EQ(a.beginTransaktie(), 0);
            ASSERT_EQ(a.execute(wxS("update t set naam='a'")), 0);
            ASSERT_TRUE(bestaat(journaal));
        }

        // The file as another program sees it: its check, its row count and
        // how many rows carry the name.
        std::string lees(const std::string& naam)
        {
            std::string uit = map + "/gelezen";
            shell("sqlite3 " + aanhalen(pad) + " \"pragma integrity_check; select count(*) from t;"
                  " select count(*) from t where naam='" + naam + "';\" > " + aanhalen(uit) + " 2>&1");
            std::ifstream in(uit);
            std::stringstream s;
            s << in.rdbuf();
            return s.str();
        }

        std::string map;
        std::string pad;
        std::string journaal;
    };

    // How this program ends its pending work on the replaced file.
    enum class Einde
    {
        opslaan,
        sluiten,
    };
    void beeindig(SQLite3Basis& a, Einde einde)
    {
        LogVanger log;
        if (einde == Einde::sluiten)
        {
            a.sluit();
            return;
        }
        EXPECT_EQ(a.commitTransaktie(), 2);
        EXPECT_TRUE(log.bevat(wxS("was replaced or deleted by another program"))) << log.alles();
    }
}

// The other program has the new file open with a change pending when this
// one, whose file it replaced, saves or closes: the other saves its change,
// or is killed with its change spilled into the file, which its journal then
// undoes.
TEST_F(Journaal, DeAnderBehoudtZijnJournaalAlsDitProgrammaOngedaanMaakt)
{
    struct Geval
    {
        Einde einde;
        bool gedood;
        const char* naam;
    };
    const Geval gevallen[] = {{Einde::opslaan, false, "b"}, {Einde::sluiten, false, "c"}, {Einde::opslaan, true, "d"}};
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        SQLite3Basis a(nullptr, wxS("dbmk"));
        begin(a);
        ASSERT_EQ(shell("cp " + aanhalen(pad) + " " + aanhalen(map + "/k") + " && mv " + aanhalen(map + "/k") + " " +
                        aanhalen(pad)),
                  0);
        // A name of its own each round: an update to the same value writes nothing.
        const std::string naam = geval.naam;
        Sqlite3Proces b(pad, map);
        ASSERT_TRUE(b.typ(geval.gedood ? "pragma cache_size=2; begin; update t set naam='" + naam + "';"
                                       : "begin; update t set naam='" + naam + "' where id<=10;"));
        ASSERT_TRUE(bestaat(journaal)) << b.uitvoer();
        const ino_t vanB = inodeVan(journaal);

        beeindig(a, geval.einde);
        // The other program's journal is where it left it.
        EXPECT_EQ(inodeVan(journaal), vanB);
        if (geval.gedood)
        {
            b.stop(SIGKILL);
            EXPECT_EQ(lees(naam), "ok\n" + std::to_string(RIJEN) + "\n0\n");
        }
        else
        {
            ASSERT_TRUE(b.typ("commit;"));
            EXPECT_EQ(b.eindig(), 0);
            EXPECT_EQ(b.uitvoer().find("rror"), std::string::npos) << b.uitvoer();
            EXPECT_FALSE(bestaat(journaal));
            EXPECT_EQ(lees(naam), "ok\n" + std::to_string(RIJEN) + "\n10\n");
        }
        EXPECT_FALSE(bestaat(journaal));
        EXPECT_EQ(lees("a"), "ok\n" + std::to_string(RIJEN) + "\n0\n");
        a.sluit();
    }
}

// The other program opens the new file (another version, larger) while this
// program's journal still lies at the path: a program of this layer takes
// it for none of the new file's, saves its own change, and this program's
// undo and close leave the other's work standing.
TEST_F(Journaal, EenJournaalVanHetVervangenBestandWordtNietTeruggespeeld)
{
    const std::string versie = map + "/versie2.dbmk";
    ASSERT_EQ(shell("cp " + aanhalen(pad) + " " + aanhalen(versie) + " && sqlite3 " + aanhalen(versie) +
                    " \"insert into t (naam, vulling) select 'nieuw', zeroblob(600) from t;\""),
              0);
    for (const Einde einde : {Einde::opslaan, Einde::sluiten})
    {
        SCOPED_TRACE(einde == Einde::opslaan ? "save" : "close");
        SQLite3Basis a(nullptr, wxS("dbmk"));
        begin(a);
        ASSERT_EQ(shell("cp " + aanhalen(versie) + " " + aanhalen(map + "/k") + " && mv " + aanhalen(map + "/k") +
                        " " + aanhalen(pad)),
                  0);
        // The other program: a process of its own on this program's layer.
        EXPECT_TRUE(schrijfInEenAnderProces(pad, "update t set naam='b' where id<=10"));
        beeindig(a, einde);
        a.sluit();
        EXPECT_FALSE(bestaat(journaal));
        EXPECT_EQ(lees("b"), "ok\n" + std::to_string(2 * RIJEN) + "\n10\n");
        EXPECT_EQ(lees("nieuw"), "ok\n" + std::to_string(2 * RIJEN) + "\n" + std::to_string(RIJEN) + "\n");
        EXPECT_EQ(lees("a"), "ok\n" + std::to_string(2 * RIJEN) + "\n0\n");
    }
}

// This program reads its replaced file again (the grid shown anew after
// the undo) while another program of this layer has the new file with a
// change pending and spilled into it: that program's journal is no hot
// journal of this program's file. It is neither played back here nor
// deleted, so it undoes the other's change when that program is killed.
TEST_F(Journaal, EenLevendJournaalVanHetNieuweBestandBlijftBijHetOpnieuwLezen)
{
    for (const bool gedood : {true, false})
    {
        SCOPED_TRACE(gedood ? "killed" : "saved");
        SQLite3Basis a(nullptr, wxS("dbmk"));
        begin(a);
        ASSERT_EQ(shell("cp " + aanhalen(pad) + " " + aanhalen(map + "/k") + " && mv " + aanhalen(map + "/k") + " " +
                        aanhalen(pad)),
                  0);
        beeindig(a, Einde::opslaan);
        const std::string naam = gedood ? "b" : "c";
        WachtendeSchrijver b(pad, naam);
        ASSERT_TRUE(b.isBezig());
        ASSERT_TRUE(bestaat(journaal));
        const ino_t vanB = inodeVan(journaal);

        // This program's own file as it stood: its rows, none of the other's.
        EXPECT_EQ(a.executeScalar(wxS("select count(*) from t where naam='") + wxString::FromUTF8(naam) + wxS("'")), 0);
        EXPECT_EQ(a.executeScalar(wxS("select count(*) from t")), RIJEN);
        EXPECT_EQ(inodeVan(journaal), vanB);
        if (gedood)
        {
            b.eindig(SIGKILL);
            EXPECT_EQ(lees(naam), "ok\n" + std::to_string(RIJEN) + "\n0\n");
        }
        else
        {
            EXPECT_TRUE(b.eindig(0));
            EXPECT_EQ(lees(naam), "ok\n" + std::to_string(RIJEN) + "\n" + std::to_string(RIJEN) + "\n");
        }
        EXPECT_FALSE(bestaat(journaal));
        a.sluit();
    }
}

// On a file no one replaced: an undo and a close remove this program's own
// journal, and the journal of a writer killed in the middle of its change is
// played back when the file is opened next.
TEST_F(Journaal, GewoneTerugdraaiEnHerstelNaEenGestorvenSchrijver)
{
    {
        SQLite3Basis a(nullptr, wxS("dbmk"));
        begin(a);
        a.rollbackTransaktie();
        EXPECT_FALSE(bestaat(journaal));
        EXPECT_EQ(lees("a"), "ok\n" + std::to_string(RIJEN) + "\n0\n");
        EXPECT_EQ(a.beginTransaktie(), 0);
        EXPECT_EQ(a.execute(wxS("update t set naam='a' where id=1")), 0);
        EXPECT_TRUE(bestaat(journaal));
        a.sluit();
        EXPECT_FALSE(bestaat(journaal));
    }
    {
        Sqlite3Proces schrijver(pad, map);
        ASSERT_TRUE(schrijver.typ("pragma cache_size=2; begin; update t set naam='weg';"));
        ASSERT_TRUE(bestaat(journaal));
        schrijver.stop(SIGKILL);
    }
    ASSERT_TRUE(bestaat(journaal));
    SQLite3Basis c(nullptr, wxS("dbmk"));
    c.zetBestandsNaam(wxFileName(wxString::FromUTF8(pad)));
    ASSERT_EQ(c.open(false, wxEmptyString), 0);
    EXPECT_EQ(c.executeScalar(wxS("select count(*) from t where naam='weg'")), 0);
    c.sluit();
    EXPECT_FALSE(bestaat(journaal));
    EXPECT_EQ(lees("weg"), "ok\n" + std::to_string(RIJEN) + "\n0\n");
}

// In write-ahead-log mode: this program's log, with saved pages not yet
// copied into its file, never becomes the log of the file that replaced
// it, neither for a program of this layer opening the new file while this
// one still has it open, nor for any program once this one has closed it.
TEST_F(Journaal, HetLogVanEenVervangenBestandWordtNietDatVanHetNieuwe)
{
    ASSERT_EQ(shell("sqlite3 " + aanhalen(pad) + " 'pragma journal_mode=wal;' > /dev/null"), 0);
    const std::string versie = map + "/versie2.dbmk";
    ASSERT_EQ(shell("cp " + aanhalen(pad) + " " + aanhalen(versie) + " && sqlite3 " + aanhalen(versie) +
                    " \"insert into t (naam, vulling) select 'nieuw', zeroblob(600) from t;\""),
              0);
    for (const bool andereOpentEerst : {false, true})
    {
        SCOPED_TRACE(andereOpentEerst ? "opened beside" : "opened after");
        SQLite3Basis a(nullptr, wxS("dbmk"));
        a.zetBestandsNaam(wxFileName(wxString::FromUTF8(pad)));
        ASSERT_EQ(a.open(false, wxEmptyString), 0);
        ASSERT_EQ(a.execute(wxS("pragma wal_autocheckpoint=0")), 0);
        // Saved, in the log only; and a change pending.
        ASSERT_EQ(a.execute(wxS("update t set naam='a' where id<=5")), 0);
        ASSERT_EQ(a.zetSavepoint(1, wxEmptyString), 0);
        ASSERT_EQ(a.beginTransaktie(), 0);
        ASSERT_EQ(a.execute(wxS("update t set naam='a2'")), 0);
        ASSERT_TRUE(bestaat(pad + "-wal"));
        ASSERT_EQ(shell("cp " + aanhalen(versie) + " " + aanhalen(map + "/k") + " && mv " + aanhalen(map + "/k") +
                        " " + aanhalen(pad)),
                  0);
        if (andereOpentEerst)
        {
            EXPECT_TRUE(schrijfInEenAnderProces(pad, "update t set naam='b' where id<=10"));
        }
        beeindig(a, Einde::opslaan);
        a.sluit();
        const std::string b = andereOpentEerst ? "10" : "0";
        EXPECT_EQ(lees("b"), "ok\n" + std::to_string(2 * RIJEN) + "\n" + b + "\n");
        EXPECT_EQ(lees("a"), "ok\n" + std::to_string(2 * RIJEN) + "\n0\n");
        EXPECT_EQ(lees("nieuw"), "ok\n" + std::to_string(2 * RIJEN) + "\n" + std::to_string(RIJEN) + "\n");
    }
}
}
