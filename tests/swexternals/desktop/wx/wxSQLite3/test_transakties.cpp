// Transaction modes and save points, checked against SQLite's own state after
// every step; journal mode, synchronous level, vacuum and user_version on
// file databases.

#include "sqLite3AppBasis.h"

#include "logvanger.h"
#include "testomgeving.h"

#include "dbTestHulp.h"

#include <gtest/gtest.h>
#include <wx/platinfo.h>

#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace DBTest;

namespace
{
    // Gives the path of a file in a new folder. Nothing is created at that path here; opening the
    // database does that.
    wxString nieuwBestand(const char* naam)
    {
        return wxString::FromUTF8(MorvikTest::nieuweMap("transakties") + "/" + naam);
    }

    // The rows another connection sees: what was committed.
    int vastgelegd(const wxString& pad, const wxString& tabel)
    {
        // A second, read-only connection cannot see what db has not committed, which makes its
        // count an independent check. It closes on return, and that matters: a connection left
        // open would stop SQLite from leaving WAL mode later on.
        wxSQLite3Database ander;
        ander.Open(pad, wxEmptyString, WXSQLITE_OPEN_READONLY);
        return ander.ExecuteScalar(wxS("select count(*) from ") + tabel);
    }
}

// Holds one open database per test, with a table t for counting rows and the pair ouder and kind
// for provoking a commit that fails. Tests change the state through db, compare its own flags with
// SQLite's through controleer, and use vastgelegd to see what really reached the file.
class Transakties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pad = nieuwBestand("transakties.dbmk");
        db.Open(pad);
        // Foreign keys are enforced per connection and must be switched on outside a transaction.
        // Because the reference is deferred, a child without a parent is accepted by the insert
        // and refused at the commit.
        db.ExecuteUpdate(wxS("pragma foreign_keys=on;"
                             "create table t (id integer primary key, naam text);"
                             "create table ouder (id integer primary key);"
                             "create table kind (id integer primary key,"
                             " ouder int references ouder(id) deferrable initially deferred);"));
    }

    // The flag, the mode and SQLite agree.
    void controleer(int modus, bool open, const char* stap)
    {
        EXPECT_EQ(db.geefTransaktieModus(), modus) << stap;
        EXPECT_EQ(db.isTransaktieOpen(), open) << stap;
        // SQLite leaves autocommit for a plain transaction and for a save point alike. In mode 2
        // isTransaktieOpen is therefore false while autocommit is off.
        EXPECT_EQ(!db.GetAutoCommit(), open || db.isSavepointModus()) << stap;
        EXPECT_EQ(db.heeftOpenTransaktie(), modus == 1 && open) << stap;
    }

    // Inserts through SQL text on the connection itself, so db's transaction methods play no part.
    // The name is pasted between single quotes and may not contain one.
    void voegToe(const char* naam)
    {
        db.ExecuteUpdate(wxS("insert into t (naam) values ('") + wxString::FromUTF8(naam) + wxS("')"));
    }

    // Counts on db's own connection, so uncommitted rows are included, unlike with vastgelegd.
    int rijen() { return db.ExecuteScalar(wxS("select count(*) from t")); }

    wxString pad;
    SQLite3Basis db{nullptr, wxS("dbmk")};
};

TEST_F(Transakties, ToestandVolgtSQLiteNaElkeStap)
{
    controleer(0, false, "nieuw");
    // Mode 0 leaves each statement to commit by itself: begin reports success but opens nothing.
    EXPECT_EQ(db.beginTransaktie(), 0);
    controleer(0, false, "begin in modus 0");

    EXPECT_EQ(db.zetSavepoint(1, wxEmptyString), 0);
    controleer(1, false, "modus 1 aan");
    EXPECT_EQ(db.commitTransaktie(), 0);
    controleer(1, false, "commit zonder transaktie");

    EXPECT_EQ(db.beginTransaktie(), 0);
    controleer(1, true, "eerste begin");
    voegToe("a");
    // Row a is written but still invisible to the other connection, which shows that the
    // transaction is real.
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 0);
    // In mode 1 a begin on top of an open transaction commits that one and opens the next, so a
    // becomes visible.
    EXPECT_EQ(db.beginTransaktie(), 0);
    controleer(1, true, "tweede begin legt vast");
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 1);
    voegToe("b");
    EXPECT_EQ(db.commitTransaktie(), 0);
    controleer(1, false, "commit");
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 2);

    // A commit that SQLite refuses leaves the transaction open: the flag
    // says so, and the failure is reported.
    EXPECT_EQ(db.beginTransaktie(), 0);
    // There is no parent 99. The deferred check lets the insert through and makes every commit
    // fail until the row is gone.
    db.ExecuteUpdate(wxS("insert into kind (ouder) values (99)"));
    {
        LogVanger log;
        EXPECT_EQ(db.commitTransaktie(), 2);
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    }
    controleer(1, true, "mislukte commit");
    {
        LogVanger log;
        // Begin has to commit the pending work first, and that fails for the same reason, so the
        // old transaction stays.
        EXPECT_EQ(db.beginTransaktie(), 2);
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
    }
    controleer(1, true, "begin na mislukte commit");
    {
        // No save point on top of a transaction that cannot be committed.
        LogVanger log;
        EXPECT_EQ(db.zetSavepoint(1, wxS("A")), 2);
        EXPECT_TRUE(db.geefSavepointStapel().empty());
    }
    controleer(1, true, "savepoint geweigerd");
    {
        LogVanger log;
        // Leaving mode 1 also needs the commit, so the mode may not change while it is refused.
        EXPECT_EQ(db.zetSavepoint(0, wxEmptyString), 2);
    }
    controleer(1, true, "modus 0 geweigerd");
    // Rolling back removes the orphan row and with it the obstacle; the mode stays 1, ready for
    // the next begin.
    db.rollbackTransaktie();
    controleer(1, false, "rollback");
    EXPECT_EQ(db.ExecuteScalar(wxS("select count(*) from kind")), 0);
    EXPECT_EQ(db.rollbackSavepoint(wxS("x")), 2);
    // Releasing a save point while none is in use gives 3, and rolling back to one gives 2.
    EXPECT_EQ(db.zetSavepoint(0, wxS("A")), 3);

    // A transaction opened behind our back is seen before the next begin.
    db.ExecuteUpdate(wxS("begin"));
    voegToe("c");
    EXPECT_EQ(db.beginTransaktie(), 0);
    controleer(1, true, "begin na vreemde begin");
    // Rows a, b and c: the foreign transaction was committed, not lost, before the new one began.
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 3);

    // Save point from an open transaction: commit first.
    voegToe("d");
    EXPECT_EQ(db.zetSavepoint(1, wxS("A")), 0);
    controleer(2, false, "savepoint A");
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 4);
    // While save points are in use commit does nothing and says so with 1; begin returns 0 but
    // opens nothing either.
    EXPECT_EQ(db.commitTransaktie(), 1);
    EXPECT_EQ(db.beginTransaktie(), 0);
    // An empty name asks for a change of mode, which is refused as long as A is open.
    EXPECT_EQ(db.zetSavepoint(1, wxEmptyString), 2);
    EXPECT_EQ(db.zetSavepoint(0, wxEmptyString), 2);
    EXPECT_EQ(db.zetSavepoint(1, wxS("B")), 0);
    EXPECT_EQ(v(db.geefSavepointStapel()), Teksten({"A", "B"}));
    voegToe("e");
    EXPECT_EQ(db.zetSavepoint(0, wxS("B")), 0);
    controleer(2, false, "B vrij");
    EXPECT_EQ(v(db.geefSavepointStapel()), Teksten({"A"}));
    // Releasing an inner save point only hands its work to the outer one. Row e stays invisible
    // until A, the outermost, is released and SQLite commits.
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 4);
    EXPECT_EQ(db.zetSavepoint(0, wxS("A")), 0);
    // The end of the last save point leads to mode 0, not back to the mode 1 in force before A.
    // Continuous mode has to be switched on again.
    controleer(0, false, "A vrij");
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 5);
    EXPECT_EQ(db.zetSavepoint(1, wxEmptyString), 0);
    controleer(1, false, "terug naar modus 1");
    EXPECT_EQ(db.zetSavepoint(7, wxEmptyString), 3);
    EXPECT_EQ(db.zetSavepoint(7, wxS("A")), 2);
    controleer(1, false, "ongeldige verzoeken");
}

TEST_F(Transakties, RollbackNaarSavepointHoudtHemOpen)
{
    // Inserted before any save point, so it is committed at once and must survive every rollback
    // below.
    voegToe("vast");
    EXPECT_EQ(db.zetSavepoint(1, wxS("A")), 0);
    voegToe("x");
    EXPECT_EQ(db.rollbackSavepoint(wxS("A")), 0);
    EXPECT_EQ(rijen(), 1);
    EXPECT_EQ(v(db.geefSavepointStapel()), Teksten({"A"}));
    voegToe("y");
    // A second rollback to the same name works only if the first one left the save point in place.
    EXPECT_EQ(db.rollbackSavepoint(wxS("A")), 0);
    EXPECT_EQ(rijen(), 1);

    // Rolling back to an outer save point cancels the inner ones, in
    // SQLite and on our stack.
    EXPECT_EQ(db.zetSavepoint(1, wxS("B")), 0);
    EXPECT_EQ(db.zetSavepoint(1, wxS("C")), 0);
    voegToe("z");
    // Undoes z and removes C, but B itself stays open, just as A did above.
    EXPECT_EQ(db.rollbackSavepoint(wxS("B")), 0);
    EXPECT_EQ(v(db.geefSavepointStapel()), Teksten({"A", "B"}));
    // Releasing the outer one releases everything.
    voegToe("w");
    EXPECT_EQ(db.zetSavepoint(0, wxS("A")), 0);
    EXPECT_TRUE(db.geefSavepointStapel().empty());
    EXPECT_EQ(db.geefTransaktieModus(), 0);
    EXPECT_TRUE(db.GetAutoCommit());
    // What remains is the first row and w; x, y and z were rolled back.
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 2);

    LogVanger log;
    // No save point is left, so the call answers 3 without sending SQLite a statement that would
    // log an error.
    EXPECT_EQ(db.rollbackSavepoint(wxS("A")), 3);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u);
}

TEST_F(Transakties, AlleSavepointsVrijgeven)
{
    EXPECT_EQ(db.zetSavepoint(1, wxS("A")), 0);
    voegToe("a");
    EXPECT_EQ(db.zetSavepoint(1, wxS("B")), 0);
    voegToe("b");
    {
        LogVanger log;
        // Releasing A in SQLite also ends B. A release of B after that would fail, hence the check
        // that no error was logged.
        db.geefAlleSavepointsVrij();
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    }
    controleer(0, false, "alles vrij");
    EXPECT_TRUE(db.geefSavepointStapel().empty());
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 2);
    // The name stack and the mode must be usable again after the mass release, not merely look
    // empty.
    EXPECT_EQ(db.zetSavepoint(1, wxS("C")), 0);
    EXPECT_EQ(db.zetSavepoint(0, wxS("C")), 0);
    controleer(0, false, "C aan en uit");

    // In the continuous mode it commits and ends the mode.
    db.zetSavepoint(1, wxEmptyString);
    db.beginTransaktie();
    voegToe("c");
    db.geefAlleSavepointsVrij();
    controleer(0, false, "modus 1 vrij");
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 3);
}

TEST_F(Transakties, PragmaModiOpEenBestand)
{
    EXPECT_EQ(db.leesJournaalModus(), 0);
    EXPECT_EQ(db.leesSynchroonModus(), 2);
    // The file already has journal mode 0 (DELETE) and level 2 (FULL), and a request for what is
    // already set gives 5.
    EXPECT_EQ(db.zetPragmaModi(0, 2), 5);

    db.zetSavepoint(1, wxEmptyString);
    db.beginTransaktie();
    voegToe("a");
    // SQLite cannot switch to or from WAL inside a transaction, so the open one is committed
    // first. Row a is then visible and no transaction is open afterwards.
    EXPECT_EQ(db.zetPragmaModi(4, 1), 0);
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 1);
    controleer(1, false, "na pragma");
    EXPECT_EQ(db.geefJournaalModus(), 4);
    EXPECT_EQ(db.leesJournaalModus(), 4);
    EXPECT_EQ(db.leesSynchroonModus(), 1);
    EXPECT_EQ(db.controleerSynchroonModus(), 0);

    db.beginTransaktie();
    voegToe("b");
    EXPECT_EQ(db.zetPragmaModi(0, 2), 0);
    controleer(1, false, "terug naar DELETE");
    EXPECT_EQ(db.leesJournaalModus(), 0);
    // SQLite removes the write-ahead file when it leaves WAL mode, so a leftover would mean that
    // the switch did not really happen.
    EXPECT_FALSE(wxFileExists(pad + wxS("-wal")));
    EXPECT_EQ(vastgelegd(pad, wxS("t")), 2);

    // Changes the level behind db's back. The check must notice the difference with the level db
    // remembers and put 2 back.
    db.ExecuteUpdate(wxS("pragma synchronous=NORMAL"));
    EXPECT_EQ(db.controleerSynchroonModus(), 0);
    EXPECT_EQ(db.leesSynchroonModus(), 2);

    // Not while save points are open: the journal cannot change inside a
    // transaction, and releasing would commit work that may be cancelled.
    db.zetSavepoint(1, wxS("A"));
    voegToe("c");
    {
        LogVanger log;
        EXPECT_EQ(db.zetPragmaModi(4, 1), 2);
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
    }
    EXPECT_EQ(v(db.geefSavepointStapel()), Teksten({"A"}));
    EXPECT_EQ(db.leesJournaalModus(), 0);
    // Rolling back discards c and releasing A ends the save points, so the range checks below are
    // not refused merely because a save point is open.
    db.rollbackSavepoint(wxS("A"));
    db.zetSavepoint(0, wxS("A"));
    EXPECT_EQ(rijen(), 2);

    // A journal mode or a synchronous level outside the known range gives 2.
    EXPECT_EQ(db.zetPragmaModi(9, 2), 2);
    EXPECT_EQ(db.zetPragmaModi(0, -3), 2);
}

TEST(TransaktiesGeheugen, WalWordtNietGeaccepteerdInGeheugen)
{
    SQLite3Basis db(nullptr, wxS("dbmk"));
    db.Open(wxS(":memory:"));
    // A memory database always starts in journal mode 3 (MEMORY), and SQLite keeps it there when
    // WAL is asked for without raising an error. The wrapper must read the mode back to find out.
    EXPECT_EQ(db.leesJournaalModus(), 3);
    LogVanger log;
    EXPECT_EQ(db.zetPragmaModi(4, 1), 2);
    EXPECT_EQ(log.aantal(wxLOG_Warning), 1u) << log.alles();
    // The remembered mode is the one SQLite really uses, not the one requested, while the
    // synchronous level of 1 is still taken over.
    EXPECT_EQ(db.geefJournaalModus(), 3);
    EXPECT_EQ(db.geefSynchroonModus(), 1);
}

TEST_F(Transakties, StofzuigEnUserVersion)
{
    // Builds the expected stamp: the operating system id above bit 20 and the low 20 bits of the
    // process id below it. An id of 64 and process 4242 give 64 * 1048576 + 4242 = 67113106. The
    // mask keeps a large process id out of the upper part.
    const uint32_t stempel = (static_cast<uint32_t>(wxPlatformInfo::Get().GetOperatingSystemId()) << 20) |
                             (static_cast<uint32_t>(getpid()) & 0xFFFFFu);
    EXPECT_EQ(db.schrijfUserVersion(5), 0);
    db.zetAlleenLezen(true);
    // In read-only mode vacuuming must leave the file alone, so user_version keeps the 5 written
    // above.
    db.stofzuig();
    EXPECT_EQ(db.ExecuteScalar(wxS("pragma user_version")), 5);
    EXPECT_FALSE(db.isGewijzigd());

    db.zetAlleenLezen(false);
    voegToe("a");
    db.ExecuteUpdate(wxS("delete from t"));
    db.stofzuig();
    // A vacuum that does run puts the stamp in user_version, replacing the 5, and counts as a
    // change.
    EXPECT_EQ(static_cast<uint32_t>(db.ExecuteScalar(wxS("pragma user_version"))), stempel);
    EXPECT_TRUE(db.isGewijzigd());

    EXPECT_EQ(db.schrijfUserVersion(0xFFFFFFFFu), 0);
    // SQLite keeps user_version as a signed 32-bit number, so all bits set reads back as -1.
    // Values have to be cast to unsigned before they are compared, as is done for the stamp.
    EXPECT_EQ(db.ExecuteScalar(wxS("pragma user_version")), -1);
    // The file is not in WAL mode here, and a checkpoint is then harmless and returns 0.
    EXPECT_EQ(db.walCheckpoint(), 0);
}
}
