// A database file another program holds a lock on (the sqlite3 command
// line with a transaction open): every step is answered while the lock is
// still held, said to be a lock (never damage, never SQLite's bare words),
// and what was refused is never stored later.

#include "sqLite3AppBasis.h"

#include "dbDialoogHaak.h"
#include "dbTestHulp.h"
#include "logvanger.h"
#include "slotHouder.h"
#include "testomgeving.h"

#include <gtest/gtest.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace DBTest;

namespace
{
    // Long enough for any step of ours on a loaded machine; a step that
    // waited for the lock instead would find it gone and succeed. The
    // tests end the holder themselves once they saw the answer.
    constexpr int HOUDTIJD = 40;

    class Slot : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            map = MorvikTest::nieuweMap("slot");
            pad = map + "/slot.dbmk";
            wxSQLite3Database db;
            db.Open(wxString::FromUTF8(pad));
            db.ExecuteUpdate(wxS("create table t (id integer primary key, naam text)"));
            for (int i = 0; i < 3; ++i)
                db.ExecuteUpdate(wxString::Format(wxS("insert into t (naam) values ('r%d')"), i));
            db.Close();
        }

        wxString naamVan(int id)
        {
            wxSQLite3Database db;
            db.Open(wxString::FromUTF8(pad), wxEmptyString, WXSQLITE_OPEN_READONLY);
            wxSQLite3ResultSet rij = db.ExecuteQuery(wxString::Format(wxS("select naam from t where id=%d"), id));
            const wxString naam = rij.NextRow() ? rij.GetAsString(0) : wxString();
            rij.Finalize();
            db.Close();
            return naam;
        }

        std::string map;
        std::string pad;
    };
}

TEST_F(Slot, EenBestandDatEenAnderSchrijftWordtNietGeopendEnNietBeschadigdGenoemd)
{
    SlotHouder houder(pad, "begin exclusive", HOUDTIJD, map);
    ASSERT_TRUE(houder.wachtOpSlot());
    SQLite3Basis db(nullptr, wxS("dbmk"));
    db.zetBestandsNaam(wxFileName(wxString::FromUTF8(pad)));
    {
        LogVanger log;
        GEEN_DIALOOG(EXPECT_EQ(db.open(false, wxEmptyString), 2));
        // Answered while the other program still held its lock.
        EXPECT_FALSE(houder.losgelaten());
        EXPECT_TRUE(log.bevat(wxS("is locked by another program, which is writing to it: it was not opened."))) << log.alles();
        EXPECT_FALSE(log.bevat(wxS("damaged"))) << log.alles();
        EXPECT_FALSE(db.isOpen());
        EXPECT_NE(db.geefStatus(), 2);
    }
    // Once it let go the file opens as the good file it is.
    houder.stop();
    EXPECT_EQ(db.open(false, wxEmptyString), 0);
    EXPECT_EQ(db.geefAantalRijen(wxS("t")), 3);
    db.sluit();
}

TEST_F(Slot, EenStapNaastEenOnbewaardeWijzigingWordtGeweigerdEnNooitLaterBewaard)
{
    SlotHouder houder(pad, "begin immediate; update t set naam='ander' where id=1", HOUDTIJD, map);
    ASSERT_TRUE(houder.wachtOpSlot());
    SQLite3Basis db(nullptr, wxS("dbmk"));
    db.zetBestandsNaam(wxFileName(wxString::FromUTF8(pad)));
    // The other program's unsaved change leaves the file readable.
    ASSERT_EQ(db.open(false, wxEmptyString), 0);
    EXPECT_EQ(db.geefAantalRijen(wxS("t")), 3);
    ASSERT_EQ(db.zetSavepoint(1, wxEmptyString), 0);
    {
        LogVanger log;
        EXPECT_EQ(db.beginTransaktie(), 0);
        EXPECT_EQ(db.execute(wxS("update t set naam='wij' where id=2")), 2);
        EXPECT_FALSE(houder.losgelaten());
        EXPECT_TRUE(log.bevat(wxS("The database file is locked by another program"))) << log.alles();
        EXPECT_FALSE(log.bevat(wxS("SQLite3 error"))) << log.alles();
        // A lock is no damage of the file.
        EXPECT_EQ(db.geefStatus(), 0);
    }
    // Later saves, once the other program let go, store nothing of it.
    houder.stop();
    EXPECT_EQ(db.commitTransaktie(), 0);
    EXPECT_EQ(db.beginTransaktie(), 0);
    EXPECT_EQ(db.commitTransaktie(), 0);
    EXPECT_EQ(s(naamVan(2)), "r1");
    EXPECT_EQ(s(naamVan(1)), "r0");
    db.sluit();
}

TEST_F(Slot, EenOpslagNaastEenLezerBlijftOpenstaanTotHijLukt)
{
    SQLite3Basis db(nullptr, wxS("dbmk"));
    db.zetBestandsNaam(wxFileName(wxString::FromUTF8(pad)));
    ASSERT_EQ(db.open(false, wxEmptyString), 0);
    ASSERT_EQ(db.zetSavepoint(1, wxEmptyString), 0);
    ASSERT_EQ(db.beginTransaktie(), 0);
    ASSERT_EQ(db.execute(wxS("update t set naam='wij' where id=2")), 0);

    // Another program reads inside a transaction of its own.
    SlotHouder lezer(pad, "begin; select count(*) from t", HOUDTIJD, map);
    ASSERT_TRUE(lezer.wachtOpSlot());
    {
        LogVanger log;
        EXPECT_NE(db.commitTransaktie(), 0);
        EXPECT_FALSE(lezer.losgelaten());
        EXPECT_FALSE(log.bevat(wxS("damaged"))) << log.alles();
        EXPECT_TRUE(log.bevat(wxS("another program is reading or writing it and keeps it locked.")) &&
                    log.bevat(wxS("It is still pending: save again once the other program")))
            << log.alles();
        EXPECT_EQ(db.geefStatus(), 0);
    }
    // Not stored, and not lost: still pending, and stored by the next
    // save once the reader is done.
    EXPECT_TRUE(db.isTransaktieOpen());
    lezer.stop();
    EXPECT_EQ(db.commitTransaktie(), 0);
    EXPECT_EQ(s(naamVan(2)), "wij");
    db.sluit();
}


TEST_F(Slot, EenAnderBestandMetEenSlotWordtNietAangehaaktEnNietBeschadigdGenoemd)
{
    const std::string ander = map + "/ander.dbmk";
    {
        wxSQLite3Database db;
        db.Open(wxString::FromUTF8(ander));
        db.ExecuteUpdate(wxS("create table u (id integer primary key)"));
        db.Close();
    }
    SQLite3Basis db(nullptr, wxS("dbmk"));
    db.zetBestandsNaam(wxFileName(wxString::FromUTF8(pad)));
    ASSERT_EQ(db.open(false, wxEmptyString), 0);
    SlotHouder houder(ander, "begin exclusive", HOUDTIJD, map);
    ASSERT_TRUE(houder.wachtOpSlot());
    {
        LogVanger log;
        wxString alias = wxS("ander");
        EXPECT_EQ(db.haakAan(wxFileName(wxString::FromUTF8(ander)), alias), 2);
        EXPECT_FALSE(houder.losgelaten());
        EXPECT_TRUE(log.bevat(wxS("is locked by another program, which is writing to it: it was not attached.")))
            << log.alles();
        EXPECT_FALSE(log.bevat(wxS("damaged"))) << log.alles();
        EXPECT_EQ(db.geefStatus(), 0);
    }
    // Not remembered as checked: once the other program let go it is
    // attached.
    houder.stop();
    wxString alias = wxS("ander");
    EXPECT_EQ(db.haakAan(wxFileName(wxString::FromUTF8(ander)), alias), 0);
    db.sluit();
}

}
