// The connection's settings in the configuration store, its name and status
// texts, the path check and the flags.

#include "sqLite3AppBasis.h"
#include "sqLite3StartKeuze.h"

#include "logvanger.h"
#include "testomgeving.h"
#include "zembrelWxConfig.h"

#include "dbTestHulp.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace DBTest;

namespace
{

    // The caller owns the store, and SQLite3Basis gets only the raw pointer. Its destructor writes
    // through that pointer, so each test declares the store before the database object: locals are
    // destroyed in reverse order, and the store is still there for that last write.
    std::unique_ptr<ZembrelWxConfig> nieuweConfig()
    {
        wxString bestand = wxString::FromUTF8(MorvikTest::nieuweMap("config") + "/morvik.conf");
        return std::make_unique<ZembrelWxConfig>(wxS("MorvikTest"), wxS("Zembrel"), bestand);
    }
}

TEST(SQLite3Basis, LegeConfiguratieGeeftGeheugenDB)
{
    auto config = nieuweConfig();
    SQLite3Basis db(config.get(), wxS("dbmk"));
    EXPECT_EQ(s(db.geefBestandsNaam().GetFullPath()), ""); // nothing open
    // With no stored path the object counts as a memory database while no connection is open, so
    // this tells about the name setting and not about a live connection.
    EXPECT_TRUE(db.isGeheugenDB());
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(db.geefStatus(), 4);
    EXPECT_EQ(db.geefJournaalModus(), 0);
    EXPECT_EQ(db.geefSynchroonModus(), 2);
    EXPECT_EQ(db.geefTransaktieModus(), 0);
    EXPECT_TRUE(db.isHoofdletterGevoelig());
    EXPECT_FALSE(db.isExacteOvereenkomst());
    EXPECT_EQ(s(db.geefDBStatusTekst(true)), "No database present");
    EXPECT_EQ(s(db.geefExtensie()), "dbmk");
}

TEST(SQLite3Basis, ConfiguratieHeenEnWeer)
{
    auto config = nieuweConfig();
    config->Write(wxS("/Configuratie/Database/DBPad"), wxS("/data/voorraad.db"));
    config->Write(wxS("/Configuratie/Database/IsAlleenLezenDB"), true);
    {
        // The constructor reads the store, so both keys must be written before this line. The
        // inner block ends the object's life before the store is read back.
        SQLite3Basis db(config.get(), wxS("dbmk"));
        EXPECT_TRUE(db.isAlleenLezen());
        EXPECT_FALSE(db.isGeheugenDB());
        // The program's own extension replaces the stored one.
        EXPECT_EQ(s(db.geefDBNaam(true, false)), "voorraad.dbmk");
        EXPECT_EQ(s(db.geefDBNaam(true, true)), "voorraad.dbmk [read-only mode]");
        EXPECT_EQ(s(db.geefDBNaam(false, false)), "voorraad");
        db.zetAlleenLezen(false);
        db.zetBestandsNaam(wxFileName(wxS("/elders/ander.dbmk")));
    }
    // The destructor wrote the settings back.
    EXPECT_EQ(s(config->Read(wxS("/Configuratie/Database/DBPad"))), "/elders/ander.dbmk");
    // The default passed here is the opposite of the expected value, so a key that was never
    // written fails the check instead of passing by accident.
    EXPECT_EQ(config->ReadBool(wxS("/Configuratie/Database/IsAlleenLezenDB"), true), false);
    EXPECT_EQ(config->Read(wxS("/Configuratie/Database/SQlite3Versie")), wxSQLite3Database::GetVersion());
    // This text is fixed, unlike the SQLite version above, which is asked from the library.
    // Another wxSQLite3 version needs a change here.
    EXPECT_EQ(s(config->Read(wxS("/Configuratie/Database/wxSQlite3Versie"))), "wxSQLite3 3.4.1");

    // A memory database is stored as ":memory:" and read back as one.
    {
        SQLite3Basis db(config.get(), wxS("dbmk"));
        // The name part alone decides: directory and extension are present here, yet the object
        // counts as a memory database and both are dropped when the path is stored.
        db.zetBestandsNaam(wxFileName(wxS("/elders/:memory:.dbmk")));
        ASSERT_TRUE(db.isGeheugenDB());
        db.schrijfConfiguratie();
    }
    EXPECT_EQ(s(config->Read(wxS("/Configuratie/Database/DBPad"))), ":memory:");
    SQLite3Basis db(config.get(), wxS("dbmk"));
    EXPECT_TRUE(db.isGeheugenDB());
}

TEST(SQLite3Basis, GeslotenBestandBlijftGesloten)
{
    auto config = nieuweConfig();
    {
        SQLite3Basis db(config.get(), wxS("dbmk"));
        db.zetBestandsNaam(wxFileName(wxS("/data/voorraad.dbmk")));
        // Closing replaces only the name part with the marker; /data and the extension stay, and
        // the destructor stores that path.
        db.sluitBestand();
    }
    EXPECT_EQ(config->Read(wxS("/Configuratie/Database/DBPad")),
              wxS("/data/") + SQLite3Basis::GeslotenGeenBestand + wxS(".dbmk"));
    SQLite3Basis db(config.get(), wxS("dbmk"));
    EXPECT_EQ(db.geefDBNaam(false, false), SQLite3Basis::GeslotenGeenBestand);
    // The next start opens nothing.
    EXPECT_EQ(db.open(false, wxEmptyString), 1);
    EXPECT_FALSE(db.isOpen());
}

TEST(SQLite3Basis, StatusTekstVanEenOpenGeheugenDB)
{
    // Without a store the object must still construct, work and be destroyed.
    SQLite3Basis db(nullptr, wxS("dbmk"));
    db.zetBestandsNaam(wxFileName(wxS(":memory:.dbmk")));
    db.zetAlleenLezen(true);
    db.Open(wxS(":memory:"));
    // The read-only flag is set, but a memory database gets no read-only suffix.
    EXPECT_EQ(s(db.geefDBStatusTekst(true)), "A memory database");
    // The argument says whether the read-only flag counts: with true the flag blocks writing, with
    // false the open connection is enough.
    EXPECT_FALSE(db.isOpenEnSchrijfbaar(true));
    EXPECT_TRUE(db.isOpenEnSchrijfbaar(false));
    db.zetAlleenLezen(false);
    EXPECT_TRUE(db.isOpenEnSchrijfbaar(true));
    // Only the name changes; the memory connection stays open. The status text therefore follows
    // the name that was set, not what Open received.
    db.zetBestandsNaam(wxFileName(wxS("/data/voorraad.dbmk")));
    db.zetAlleenLezen(true);
    EXPECT_EQ(s(db.geefDBStatusTekst(true)), "voorraad [read-only mode]");
    EXPECT_EQ(s(db.geefDBStatusTekst(false)), "voorraad");
}

TEST(SQLite3Basis, ControleerPad)
{
    std::string map = MorvikTest::nieuweMap("pad");
    wxFileName ontbreekt(wxString::FromUTF8(map + "/ontbreekt.dbmk"));
    for (bool alleenLezen : {true, false})
    {
        // A new catcher for each round keeps the count of one error per call. A missing file is
        // reported as unreadable in both modes, also when writing was asked.
        LogVanger log;
        EXPECT_FALSE(SQLite3Basis::controleerPad(ontbreekt, alleenLezen));
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
        EXPECT_TRUE(log.bevat(wxS("is not readable."))) << log.alles();
        EXPECT_TRUE(log.bevat(wxS("\"") + ontbreekt.GetFullPath() + wxS("\"")));
    }

    wxString pad = wxString::FromUTF8(map + "/alleenlezen.dbmk");
    wxFFile(pad, wxS("w")).Write(wxS("x"));
    LogVanger log;
    EXPECT_TRUE(SQLite3Basis::controleerPad(wxFileName(pad), false));
    chmod(pad.fn_str(), 0444);
    EXPECT_TRUE(SQLite3Basis::controleerPad(wxFileName(pad), true));
    // This must stay before the refused call below, which logs to the same catcher.
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u);
    // Permission bits do not stop root, so the refusal cannot be provoked. The skip leaves the
    // test here, after the checks that hold for every user.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    EXPECT_FALSE(SQLite3Basis::controleerPad(wxFileName(pad), false));
    EXPECT_TRUE(log.bevat(wxS("is not writable.")));
}

// A file or access mode from the command line holds for its run: the stored
// last database stays, unless the user picks one in a window run.
TEST(SQLite3Basis, StartKeuzeBlijftBuitenDeConfiguratie)
{
    for (bool altijd : {true, false})
    {
        auto config = nieuweConfig();
        config->Write(wxS("/Configuratie/Database/DBPad"), wxS("/data/voorraad.dbmk"));
        config->Write(wxS("/Configuratie/Database/IsAlleenLezenDB"), false);
        {
            SQLite3Basis db(config.get(), wxS("dbmk"));
            // The hold is set through the class and not through db, so it outlasts the object and
            // each round must set it anew. It comes after the constructor has read the store and
            // before the first change.
            SQLite3StartKeuze::houdTijdelijk(altijd);
            db.zetAlleenLezen(true);
            db.zetBestandsNaam(wxFileName(wxS("/elders/lab.dbmk")));
            db.schrijfConfiguratie();
            EXPECT_EQ(s(config->Read(wxS("/Configuratie/Database/DBPad"))), "/data/voorraad.dbmk") << altijd;
            EXPECT_FALSE(config->ReadBool(wxS("/Configuratie/Database/IsAlleenLezenDB"), true)) << altijd;
            // The user opens a database in the window.
            SQLite3StartKeuze::gebruikerKoos();
        }
        // The destructor has written after gebruikerKoos. With altijd true the hold survives that
        // choice and the stored path and false remain; with altijd false it is lifted, so lab.dbmk
        // and true are stored.
        EXPECT_EQ(s(config->Read(wxS("/Configuratie/Database/DBPad"))), altijd ? "/data/voorraad.dbmk" : "/elders/lab.dbmk");
        EXPECT_EQ(config->ReadBool(wxS("/Configuratie/Database/IsAlleenLezenDB"), false), !altijd);
    }
    // A read-only start stays read-only whatever was stored.
    auto config = nieuweConfig();
    config->Write(wxS("/Configuratie/Database/IsAlleenLezenDB"), false);
    SQLite3Basis db(config.get(), wxS("dbmk"));
    db.zetAlleenLezen(true);
    // Reading again finds false in the store, which must not clear the flag set just before.
    db.leesConfiguratie();
    EXPECT_TRUE(db.isAlleenLezen());
}
}
