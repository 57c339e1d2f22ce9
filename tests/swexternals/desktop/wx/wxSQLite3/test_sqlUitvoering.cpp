// Statement wrappers and readers: results, the status they leave, exactly one
// reported error per failure, and no exception for any caller.

#include "sqLite3AppBasis.h"
#include "sqLite3FoutSoort.h"

#include "logvanger.h"
#include "testomgeving.h"

#include "dbTestHulp.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/file.h>

#include <string>

namespace MORVIK_PROEF_BESTAND
{

using namespace DBTest;

// Every test starts with a fresh memory database. Table t holds a tie (two rows with 3) and a null
// in aantal, and leeg holds no rows, so that sorting, null and "no row" can each be told apart in
// the answers.
class SqlUitvoering : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.Open(wxS(":memory:"));
        // Open is called directly here, so the status is put at 0 by hand; the tests compare
        // against that starting value.
        db.zetStatus(0);
        // The ids follow the order of insertion: b is 1, a is 2, c is 3 and d is 4. Tests that do
        // not sort rely on this.
        db.ExecuteUpdate(wxS("create table t (id integer primary key, naam text, aantal int);"
                             "insert into t (naam, aantal) values ('b', 3), ('a', 1), ('c', 3), ('d', null);"
                             "create table leeg (id integer primary key, naam text, aantal int);"));
    }

    SQLite3Basis db{nullptr, wxS("dbmk")};
};

TEST_F(SqlUitvoering, FoutContractVanDeWrappers)
{
    const wxString fout = wxS("select * from bestaatNiet");
    {
        LogVanger log;
        wxSQLite3ResultSet r = db.executeQuery(fout, true);
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
        EXPECT_TRUE(log.bevat(wxS("SQLite3 error:"))) << log.alles();
        EXPECT_TRUE(log.bevat(wxS("bestaatNiet"))) << log.alles();
        EXPECT_EQ(db.geefStatus(), 0);
        // Whatever a caller does with the result, nothing is thrown.
        EXPECT_NO_THROW({
            EXPECT_TRUE(r.Eof());
            EXPECT_FALSE(r.NextRow());
            EXPECT_EQ(r.GetAsString(0), wxString());
        });
    }
    {
        LogVanger log;
        wxSQLite3ResultSet r;
        // This variant reports the failure through its result, 2, where executeQuery hands back an
        // empty result set that can still be read.
        EXPECT_EQ(db.executeQueryExternResultaat(fout, r), 2);
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
        EXPECT_EQ(db.geefStatus(), 0); // a refused statement is no damage
        EXPECT_FALSE(r.IsOk()); // the caller's result set is left alone
    }
    // Reset between the blocks, so that a mark left by one wrapper is not blamed on the next.
    db.zetStatus(0);
    {
        LogVanger log;
        // No row at all is a failure, -1 with an error. A row holding null gives 0 without one, as
        // WrappersBijSucces shows.
        EXPECT_EQ(db.executeScalar(wxS("select aantal from t where 0")), -1);
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
        EXPECT_EQ(db.geefStatus(), 0); // a refused statement is no damage
    }
    db.zetStatus(0);
    {
        LogVanger log;
        // The statements are not wrapped in a transaction: what ran before the failing one stays,
        // and a caller that wants all or nothing has to open one itself.
        EXPECT_EQ(db.execute(wxS("insert into t (naam) values ('e'); bogus")), 2);
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
        EXPECT_EQ(db.geefStatus(), 0);
        // The first statement ran before the second failed.
        EXPECT_EQ(db.executeScalar(wxS("select count(*) from t where naam == 'e'")), 1);
    }
    {
        LogVanger log;
        wxSQLite3Table tabel;
        // Failure is 3 here, not the 2 of execute, so a caller that tests for 2 would miss it.
        EXPECT_EQ(db.leesTabelMetQuery(fout, tabel), 3);
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
        EXPECT_EQ(db.geefStatus(), 0); // a refused statement is no damage
    }
}

TEST_F(SqlUitvoering, WrappersBijSucces)
{
    LogVanger log;
    // A count gives one row even for an empty table, so this is a real 0 and not the -1 of a query
    // without rows.
    EXPECT_EQ(db.executeScalar(wxS("select count(*) from leeg")), 0);
    EXPECT_EQ(db.executeScalar(wxS("select aantal from t where naam == 'd'")), 0); // null
    EXPECT_EQ(db.execute(wxS("update t set aantal = 4 where naam == 'a'; update t set aantal = 5 where naam == 'b'")), 0);
    // Only the second update of a pair could be lost, so the sum checks both: a is 4, b is 5, c is
    // still 3, and sum skips the null of d, which gives 12.
    EXPECT_EQ(db.executeScalar(wxS("select sum(aantal) from t")), 12);
    wxSQLite3ResultSet r = db.executeQuery(wxS("select naam from t order by naam"), false);
    ASSERT_TRUE(r.NextRow());
    EXPECT_EQ(s(r.GetAsString(0)), "a");
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    EXPECT_EQ(db.geefStatus(), 0);
}

TEST_F(SqlUitvoering, EnkelVoertAlleenDeEersteOpdrachtUit)
{
    {
        // A query text with a second statement is refused as a whole.
        LogVanger log;
        wxSQLite3Table tabel;
        // The refusal comes before anything runs: the table still has its four rows on the next
        // lines. A closing semicolon with white space after it does not count as a second
        // statement.
        EXPECT_EQ(db.leesTabelMetQuery(wxS("select naam from t; drop table t"), tabel), 3);
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
        EXPECT_EQ(db.geefAantalRijen(wxS("t")), 4);
        EXPECT_EQ(db.leesTabelMetQuery(wxS("select naam from t ; \n"), tabel), 0);
    }
    // Unlike leesTabelMetQuery, executeEnkel does not refuse a second statement: it runs the
    // first, ignores the rest and answers 0. The next query works only because t was not dropped.
    EXPECT_EQ(db.executeEnkel(wxS("insert into t (naam) values ('x'); drop table t")), 0);
    EXPECT_EQ(db.executeScalar(wxS("select count(*) from t where naam == 'x'")), 1);
    LogVanger log;
    EXPECT_EQ(db.executeEnkel(wxS("bogus")), 2);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
}

TEST_F(SqlUitvoering, Lezers)
{
    // The fourth argument is the sort direction, 2 for descending, and the last one drops
    // duplicates: 3, 1, 3 becomes 3, 1.
    EXPECT_EQ(v(db.leesIntKolom(wxS("t"), wxS("aantal"), wxS("aantal is not null"), 2, true)), Ints({3, 1}));
    // Without a direction the rows come in order of insertion, and the null of d reads as 0.
    EXPECT_EQ(v(db.leesIntKolom(wxS("t"), wxS("aantal"), wxEmptyString, 0, false)), Ints({3, 1, 3, 0}));
    wxArrayString namen = db.leesTekstKolom(wxS("t"), wxS("naam"), wxEmptyString, 1, false);
    ASSERT_EQ(namen.size(), 4u);
    EXPECT_EQ(s(namen[0]), "a");
    EXPECT_EQ(s(namen[3]), "d");

    EXPECT_EQ(v(db.leesIntRij(wxS("t"), wxS("id,aantal"), wxS("naam == 'c'"))), Ints({3, 3}));
    // When no row matches, the answer still has one 0 for each column asked, so the caller cannot
    // tell it from a row of real zeros.
    EXPECT_EQ(v(db.leesIntRij(wxS("t"), wxS("id,aantal"), wxS("naam == 'niemand'"))), Ints({0, 0}));
    wxArrayString rij = db.leesTekstRij(wxS("t"), wxS("naam,aantal"), wxS("naam == 'niemand'"));
    ASSERT_EQ(rij.size(), 2u);
    EXPECT_TRUE(rij[0].empty() && rij[1].empty());

    // Both b and c have 3; sorting descending by naam puts c first, and only the first row is
    // taken.
    EXPECT_EQ(s(db.leesTekstWaarde(wxS("t"), wxS("naam"), wxS("aantal == 3"), 2, wxS("naam"))), "c");
    EXPECT_EQ(s(db.leesTekstWaarde(wxS("t"), wxS("naam"), wxS("aantal == 99"), 0, wxEmptyString)), "");
    // A null gives the same empty text as the missing row above.
    EXPECT_EQ(s(db.leesTekstWaarde(wxS("t"), wxS("aantal"), wxS("naam == 'd'"), 0, wxEmptyString)), "");

    wxArrayString kolommen;
    kolommen.Add(wxS("naam"));
    kolommen.Add(wxS("aantal"));
    wxSQLite3Table tabel;
    EXPECT_EQ(db.leesTabel(wxS("t"), kolommen, wxS("aantal == 3"), 1, wxS("naam"), tabel), 0);
    ASSERT_EQ(tabel.GetRowCount(), 2);
    // Rows are numbered from 0. The two matches are sorted ascending as b and c, so row 1 is c.
    tabel.SetRow(1);
    EXPECT_EQ(s(tabel.GetAsString(0)), "c");

    EXPECT_EQ(v(db.geefKolomNamen(wxS("t"), false)), Teksten({"naam", "aantal"}));
    EXPECT_EQ(db.geefAantalKolommen(wxS("t"), true), 3u);
    EXPECT_EQ(db.geefAantalRijen(wxS("t")), 4);
    // The null takes no part in the minimum and maximum.
    EXPECT_EQ(db.geefIntKolomBereik(wxS("aantal"), wxS("t")), std::make_pair(1, 3));
    // A table without rows gives 0 and 0, while a failed query gives -1 and 1, as LezersNaEenFout
    // checks, so the two can be told apart.
    EXPECT_EQ(db.geefIntKolomBereik(wxS("aantal"), wxS("leeg")), std::make_pair(0, 0));
}

TEST_F(SqlUitvoering, LezersNaEenFout)
{
    LogVanger log;
    EXPECT_TRUE(db.leesIntKolom(wxS("nergens"), wxS("aantal"), wxEmptyString, 0, false).empty());
    // After an error the array has no elements, whereas a query that finds no row gives an empty
    // text for each column. Check the size before using an index.
    EXPECT_TRUE(db.leesTekstRij(wxS("t"), wxS("bestaatNiet"), wxS("1")).empty());
    EXPECT_TRUE(db.leesTekstWaarde(wxS("nergens"), wxS("naam"), wxEmptyString, 0, wxEmptyString).empty());
    EXPECT_EQ(db.geefAantalRijen(wxS("nergens")), -1);
    EXPECT_EQ(db.geefIntKolomBereik(wxS("aantal"), wxS("nergens")), std::make_pair(-1, 1));
    // Five failing calls, one error each.
    EXPECT_EQ(log.aantal(wxLOG_Error), 5u) << log.alles();
    EXPECT_EQ(db.geefStatus(), 0); // a refused statement is no damage
    // A hostile table name stays one name.
    log.wis();
    EXPECT_EQ(db.geefAantalRijen(wxS("t; drop table t")), -1);
    EXPECT_EQ(db.geefAantalRijen(wxS("t")), 4);
}

TEST_F(SqlUitvoering, KolomNamenVanEenAangehaaktSchema)
{
    // The table t exists in both schemas with different columns, and t2 only in the attached one,
    // so each name shows where the lookup went.
    db.ExecuteUpdate(wxS("attach database ':memory:' as ander; create table ander.t2 (sleutel integer primary key, x text, y text);"
                         "create table ander.t (id integer primary key, p text, q text, r text)"));
    // The attached schema's own table, not main's table of the same name.
    EXPECT_EQ(v(db.geefKolomNamen(wxS("ander.t"), false)), Teksten({"p", "q", "r"}));
    EXPECT_EQ(v(db.geefKolomNamen(wxS("main.t"), false)), Teksten({"naam", "aantal"}));
    EXPECT_EQ(v(db.geefKolomNamen(wxS("ander.t2"), false)), Teksten({"x", "y"}));
    EXPECT_EQ(db.geefKolomNamen(wxS("ander.t2"), true).size(), 3u);
    // Without a prefix SQLite looks in every schema.
    EXPECT_EQ(db.geefKolomNamen(wxS("t2"), true).size(), 3u);
    // A prefix is binding: t2 is not in main, and the lookup must not go on to the other schema.
    EXPECT_TRUE(db.geefKolomNamen(wxS("main.t2"), true).empty());
}

TEST_F(SqlUitvoering, KopieerRijenGeeftNieuweSleutels)
{
    // The row with id 100 lies above the ids in t, and SQLite numbers new rows from the highest id
    // on. Copied rows therefore land above 100, while copied ids would stay at 4 or below. The
    // column extra has no counterpart in t.
    db.ExecuteUpdate(wxS("create table doel (id integer primary key, naam text, aantal int, extra text default 'x');"
                         "insert into doel (id, naam) values (100, 'al')"));
    EXPECT_EQ(db.kopieerRijen(wxS("t"), wxS("doel"), wxS("aantal == 3")), 0);
    EXPECT_EQ(db.executeScalar(wxS("select count(*) from doel where id > 100 and aantal == 3")), 2);
    EXPECT_EQ(db.kopieerAlleRijen(wxS("t"), wxS("doel")), 0);
    // The first row, the two with aantal 3 and then all four of t make seven.
    EXPECT_EQ(db.geefAantalRijen(wxS("doel")), 7);
    LogVanger log;
    EXPECT_EQ(db.kopieerAlleRijen(wxS("nergens"), wxS("doel")), 2);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
}

TEST_F(SqlUitvoering, VergelijkTabellen)
{
    db.ExecuteUpdate(wxS("create table a (id integer primary key, naam text);"
                         "create table b (id integer primary key, naam text);"
                         "insert into a (naam) values ('a'), ('b'), ('c'), ('d');"
                         "insert into b (naam) values ('a'), ('c');"));
    wxArrayString ontbreekt;
    // The first table has b and d, which the second lacks: that is answer 1, with the names in
    // ontbreekt.
    EXPECT_EQ(db.vergelijkTabellen(wxS("a"), wxS("b"), wxS("naam"), wxS("naam"), ontbreekt, 0), 1);
    EXPECT_EQ(v(ontbreekt), Teksten({"b", "d"}));
    ontbreekt.clear();
    // The other way round the first table is the one that falls short, which gives 3.
    EXPECT_EQ(db.vergelijkTabellen(wxS("b"), wxS("a"), wxS("naam"), wxS("naam"), ontbreekt, 0), 3);
    EXPECT_EQ(db.vergelijkTabellen(wxS("a"), wxS("a"), wxS("naam"), wxS("naam"), ontbreekt, 0), 0);
    // Table t holds the same four names as a, but in the order b, a, c, d. With direction 0
    // nothing is sorted, and 2 stands for equal content in a different order.
    EXPECT_EQ(db.vergelijkTabellen(wxS("t"), wxS("a"), wxS("naam"), wxS("naam"), ontbreekt, 0), 2);
    ontbreekt.clear();
    EXPECT_EQ(db.vergelijkTabellen(wxS("t"), wxS("b"), wxS("naam"), wxS("naam"), ontbreekt, 1), 1);
    EXPECT_EQ(v(ontbreekt), Teksten({"b", "d"}));
}

TEST(DBStatus, AlleenBeschadigingMaaktDeDatabaseFoutief)
{
    struct Geval
    {
        int kode;
        bool beschadiging;
    };
    // SQLite's extended codes carry the primary code in their low byte: SQLITE_IOERR_SHORT_READ is
    // 522, that is 10 + 2 * 256. Both forms are listed, so that a comparison with the primary
    // codes alone would fail. Locks, constraints and a refused write say nothing about the
    // condition of the file.
    const Geval gevallen[] = {
        {SQLITE_CORRUPT, true},           {SQLITE_CORRUPT_INDEX, true},   {SQLITE_NOTADB, true},
        {SQLITE_IOERR, true},             {SQLITE_IOERR_SHORT_READ, true}, {SQLITE_ERROR, false},
        {SQLITE_CONSTRAINT_UNIQUE, false}, {SQLITE_CONSTRAINT_CHECK, false}, {SQLITE_BUSY, false},
        {SQLITE_LOCKED, false},           {SQLITE_READONLY, false},        {SQLITE_CANTOPEN, false},
        {WXSQLITE_ERROR, false},          {0, false},
    };
    for (const Geval& geval : gevallen)
    {
        EXPECT_EQ(SQLite3FoutSoort::isBeschadiging(geval.kode), geval.beschadiging) << geval.kode;
        SQLite3Basis db{nullptr, wxS("dbmk")};
        db.zetStatus(0);
        // Status 2 marks the database as faulty; for the other codes the 0 set above must stay as
        // it is.
        SQLite3FoutSoort::merkFout(db, geval.kode);
        EXPECT_EQ(db.geefStatus(), geval.beschadiging ? 2 : 0) << geval.kode;
    }
}

namespace
{
    // A VFS over the default one whose read, sync or truncate of one chosen
    // file answers a chosen code, as a failing disk or file system does.
    struct Storing
    {
        std::string methode;
        int kode = SQLITE_OK;
        std::string bestand;

        // The answer is SQLITE_OK, which is 0, unless both the method and the file match. The
        // callers test the result as a condition, so 0 lets the call go on to the real file.
        int geef(const char* wie, const std::string& naam) const
        {
            return methode == wie && naam == bestand ? kode : SQLITE_OK;
        }
    };
    // Global because the callbacks are plain C functions that SQLite calls with nothing but the
    // file.
    Storing storing;
    sqlite3_vfs* onderliggend = nullptr;

    // SQLite allocates this as raw memory and runs no constructor or destructor on it, so the name
    // is a pointer that stoorOpen creates and stoorClose deletes.
    struct StoorBestand
    {
        // This has to stay the first member: SQLite hands out a pointer to it, and the callbacks
        // cast that back to the whole struct.
        sqlite3_file basis;
        // Points just behind this struct, into the same block of memory, so it is not freed
        // separately.
        sqlite3_file* echt;
        std::string* naam;
    };

    sqlite3_file* echt(sqlite3_file* f)
    {
        return reinterpret_cast<StoorBestand*>(f)->echt;
    }
    const std::string& naamVan(sqlite3_file* f)
    {
        return *reinterpret_cast<StoorBestand*>(f)->naam;
    }

    int stoorClose(sqlite3_file* f)
    {
        // A real file without methods was not opened and has nothing to close.
        const int rc = echt(f)->pMethods ? echt(f)->pMethods->xClose(echt(f)) : SQLITE_OK;
        delete reinterpret_cast<StoorBestand*>(f)->naam;
        return rc;
    }
    int stoorRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 o)
    {
        if (const int rc = storing.geef("xRead", naamVan(f)))
            return rc;
        return echt(f)->pMethods->xRead(echt(f), buf, n, o);
    }
    int stoorWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 o)
    {
        return echt(f)->pMethods->xWrite(echt(f), buf, n, o);
    }
    int stoorTruncate(sqlite3_file* f, sqlite3_int64 n)
    {
        if (const int rc = storing.geef("xTruncate", naamVan(f)))
            return rc;
        return echt(f)->pMethods->xTruncate(echt(f), n);
    }
    int stoorSync(sqlite3_file* f, int vlaggen)
    {
        if (const int rc = storing.geef("xSync", naamVan(f)))
            return rc;
        return echt(f)->pMethods->xSync(echt(f), vlaggen);
    }
    int stoorFileSize(sqlite3_file* f, sqlite3_int64* n) { return echt(f)->pMethods->xFileSize(echt(f), n); }
    int stoorLock(sqlite3_file* f, int l) { return echt(f)->pMethods->xLock(echt(f), l); }
    int stoorUnlock(sqlite3_file* f, int l) { return echt(f)->pMethods->xUnlock(echt(f), l); }
    int stoorCheckReservedLock(sqlite3_file* f, int* r) { return echt(f)->pMethods->xCheckReservedLock(echt(f), r); }
    int stoorFileControl(sqlite3_file* f, int op, void* a) { return echt(f)->pMethods->xFileControl(echt(f), op, a); }
    int stoorSectorSize(sqlite3_file* f) { return echt(f)->pMethods->xSectorSize(echt(f)); }
    int stoorDeviceCharacteristics(sqlite3_file* f) { return echt(f)->pMethods->xDeviceCharacteristics(echt(f)); }

    // Version 1: without shared memory the journal modes that need none
    // are all there is, which is what the program uses by default.
    const sqlite3_io_methods stoorMethoden = {
        1,           stoorClose,    stoorRead,        stoorWrite,           stoorTruncate,     stoorSync,
        stoorFileSize, stoorLock,   stoorUnlock,      stoorCheckReservedLock, stoorFileControl, stoorSectorSize,
        stoorDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

    int stoorOpen(sqlite3_vfs*, const char* naam, sqlite3_file* f, int vlaggen, int* uitVlaggen)
    {
        auto* s = reinterpret_cast<StoorBestand*>(f);
        // The room behind the struct exists because StoorVfs adds the size of the real file object
        // to szOsFile.
        s->echt = reinterpret_cast<sqlite3_file*>(s + 1);
        s->echt->pMethods = nullptr;
        // SQLite passes a null name for a temporary file, and a std::string cannot be built from
        // null.
        s->naam = new std::string(naam ? naam : "");
        const int rc = onderliggend->xOpen(onderliggend, naam, s->echt, vlaggen, uitVlaggen);
        // SQLite calls xClose only when the methods are set. After a failed open they stay null,
        // so stoorClose does not run and the name has to be deleted here.
        s->basis.pMethods = rc == SQLITE_OK ? &stoorMethoden : nullptr;
        if (rc != SQLITE_OK)
        {
            delete s->naam;
            s->naam = nullptr;
        }
        return rc;
    }

    // Registered as the default VFS while it lives.
    class StoorVfs
    {
    public:
        StoorVfs()
        {
            // The default has to be looked up before the registration below, or the wrapper would
            // find itself and call itself without end.
            onderliggend = sqlite3_vfs_find(nullptr);
            // Copying takes over the functions that need no wrapper, such as those that delete a
            // file or check whether it exists.
            vfs = *onderliggend;
            vfs.zName = "stoorvfs";
            vfs.szOsFile = static_cast<int>(sizeof(StoorBestand)) + onderliggend->szOsFile;
            vfs.xOpen = stoorOpen;
            // The 1 makes it the default, so the class under test goes through it without being
            // told.
            sqlite3_vfs_register(&vfs, 1);
        }
        ~StoorVfs()
        {
            sqlite3_vfs_unregister(&vfs);
            // Also clears a disturbance that is still set when a failed ASSERT leaves the test
            // early.
            storing = Storing();
        }

    private:
        // SQLite keeps the address of this member while it is registered, so the object must not
        // be copied or moved in that time.
        sqlite3_vfs vfs;
    };
}

// An I/O failure of the database's own file marks it faulty, whatever
// extended code SQLite gives it; the same failure in an attached file is
// that file's and leaves the open database sound.
TEST(DBStatus, SchijfFoutenVanHetEigenEnEenAangehaaktBestand)
{
    struct Geval
    {
        const char* methode;
        int kode;
        bool aangehaakt;
        bool foutief;
    };
    // A full disk is the exception among the failures of the own file: the write is refused, but
    // what is stored is still good, so the status stays 0.
    const Geval gevallen[] = {
        {"xSync", SQLITE_IOERR_FSYNC, false, true},      {"xTruncate", SQLITE_IOERR_TRUNCATE, false, true},
        {"xRead", SQLITE_IOERR_DATA, false, true},       {"xRead", SQLITE_IOERR_CORRUPTFS, false, true},
        {"xRead", SQLITE_IOERR_READ, false, true},       {"xSync", SQLITE_FULL, false, false},
        {"xRead", SQLITE_IOERR_READ, true, false},       {"xRead", SQLITE_IOERR_DATA, true, false},
        {"xRead", SQLITE_NOTADB, true, false},
    };
    // Declared before the databases, so that it is destroyed after them: an open file still needs
    // its methods to close.
    const StoorVfs vfs;
    const std::string map = MorvikTest::nieuweMap("stoorvfs");
    // Every case gets two new files, so a failure in one leaves nothing behind for the next.
    int n = 0;
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(std::string(geval.methode) + " " + std::to_string(geval.kode));
        const std::string eigen = map + "/eigen" + std::to_string(n) + ".dbmk";
        const std::string ander = map + "/ander" + std::to_string(n++) + ".dbmk";
        {
            wxSQLite3Database maker;
            maker.Open(wxString::FromUTF8(ander));
            maker.ExecuteUpdate(wxS("create table t (x); insert into t values (1);"));
        }
        // An existing empty file avoids the question about a missing one, and SQLite accepts zero
        // bytes as an empty database.
        ASSERT_TRUE(wxFile().Create(wxString::FromUTF8(eigen)));
        SQLite3Basis db{nullptr, wxS("dbmk")};
        ASSERT_EQ(db.openDBBestand(wxFileName(wxString::FromUTF8(eigen)), false, wxEmptyString), 0);
        // The journal is truncated at every commit: a truncate to fail.
        ASSERT_EQ(db.execute(wxS("pragma journal_mode=truncate")), 0);
        ASSERT_EQ(db.execute(wxS("create table t (x)")), 0);
        ASSERT_EQ(db.execute(wxS("insert into t values (1)")), 0);
        ASSERT_EQ(db.geefStatus(), 0);

        LogVanger log;
        // Switched on only now, because opening and filling the files above must succeed. The name
        // is compared as a whole path.
        storing = {geval.methode, geval.kode, geval.aangehaakt ? ander : eigen};
        // In this journal mode a commit is completed by truncating the journal, so that is the
        // file to disturb: the path of the database with -journal behind it.
        if (geval.methode == std::string("xTruncate"))
            storing.bestand += "-journal";
        // An attached file fails while it is being attached. The own file needs a statement that
        // reaches the disturbed method: a read for xRead, for which SQLite looks at the file again
        // at the start of each read transaction, and a committed insert for xSync and xTruncate.
        if (geval.aangehaakt)
        {
            wxString alias = wxS("ander");
            EXPECT_EQ(db.haakAan(wxFileName(wxString::FromUTF8(ander)), alias), 2);
            EXPECT_TRUE(log.bevat(wxS("is not an SQLite database or is damaged.")) || log.bevat(wxS("SQLite3 error:")))
                << log.alles();
        }
        else if (geval.methode == std::string("xRead"))
            EXPECT_EQ(db.executeScalar(wxS("select count(*) from t")), -1);
        else
            EXPECT_EQ(db.execute(wxS("insert into t values (2)")), 2);
        // Ended before the checks and sluit, so that closing works on a healthy file and adds no
        // error of its own.
        storing = Storing();
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
        EXPECT_EQ(db.geefStatus(), geval.foutief ? 2 : 0);
        db.sluit();
    }
}
}
