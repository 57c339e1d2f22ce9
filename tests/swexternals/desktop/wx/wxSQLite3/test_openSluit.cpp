// Opening files read-write, read-only and in memory, the question about a
// missing file, closing, and attaching other files.

#include "sqLite3AppBasis.h"

#include "dbDialoogHaak.h"
#include "dbTestHulp.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

#include <sys/stat.h>
#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace DBTest;

namespace
{
    // The tests append fixed file names to this folder, such as /nieuw.dbmk, so the checks that a
    // file does not exist hold only when the folder starts without them.
    wxString nieuweMap()
    {
        return wxString::FromUTF8(MorvikTest::nieuweMap("open"));
    }

    // A small database file with one table and the given rows.
    wxString maakDB(const wxString& pad, int rijen)
    {
        // A plain wxSQLite3Database keeps the fixture apart from the class under test. It closes
        // when the function returns, so the caller opens a file on which no connection is left.
        wxSQLite3Database db;
        db.Open(pad);
        db.ExecuteUpdate(wxS("create table t (id integer primary key, naam text)"));
        // Names count from r0 while SQLite hands out ids from 1: rijen = 3 gives r0, r1 and r2
        // under ids 1, 2 and 3, and 0 leaves the table empty.
        for (int i = 0; i < rijen; ++i)
            db.ExecuteUpdate(wxString::Format(wxS("insert into t (naam) values ('r%d')"), i));
        return pad;
    }

    wxString inhoud(const wxString& pad)
    {
        wxString tekst;
        // ISO 8859-1 turns each byte into one character, so the comparison in GeenDatabaseBestand
        // sees a changed byte instead of stumbling over a failed decode.
        wxFFile(pad, wxS("rb")).ReadAll(&tekst, wxConvISO8859_1);
        return tekst;
    }
}

TEST(OpenSluit, GeenBestandGeheugenEnAlleenLezen)
{
    SQLite3Basis db(nullptr, wxS("dbmk"));
    db.zetGeenBestand();
    db.zetAlleenLezen(true);
    // Without a file name open answers 1: nothing opened, but no error either. Cancelling the
    // question about a missing file gives the same 1, while a refusal gives 2.
    GEEN_DIALOOG(EXPECT_EQ(db.open(false, wxEmptyString), 1));
    EXPECT_TRUE(db.isAlleenLezen());
    EXPECT_FALSE(db.isOpen());

    // A memory database is never read-only.
    LogVanger log;
    // The read-only wish set above is still on at this point, and opening in memory must override
    // it.
    EXPECT_EQ(db.openGeheugenDB(wxEmptyString), 0);
    EXPECT_TRUE(db.isOpen());
    EXPECT_TRUE(db.isGeheugenDB());
    EXPECT_FALSE(db.isAlleenLezen());
    EXPECT_EQ(db.geefStatus(), 0);
    EXPECT_EQ(log.regels().size(), 0u);
    EXPECT_EQ(db.openGeheugenDB(wxEmptyString), 1);

    db.sluit();
    EXPECT_FALSE(db.isOpen());
    // Status 4 belongs to a closed database, against 0 while it was open.
    EXPECT_EQ(db.geefStatus(), 4);
    db.sluit(); // a second close does nothing
    EXPECT_EQ(db.geefStatus(), 4);
}

TEST(OpenSluit, OntbrekendBestand)
{
    const wxString map = nieuweMap();
    const wxString pad = map + wxS("/nieuw.dbmk");
    SQLite3Basis db(nullptr, wxS("dbmk"));
    {
        // Read-only: refused without a question, nothing created.
        LogVanger log;
        // This step has to come before the one that answers yes, because from then on the file
        // exists.
        GEEN_DIALOOG(EXPECT_EQ(db.openDBBestand(wxFileName(pad), true, wxEmptyString), 2));
        EXPECT_TRUE(log.bevat(wxS("does not exist. Therefore, it cannot be opened in read only fashion."))) << log.alles();
        EXPECT_FALSE(wxFileExists(pad));
        EXPECT_TRUE(db.isAlleenLezen());
    }
    wxString vraag;
    // The text of the question is caught in vraag, to check that it names the path the user is
    // asked about.
    wxTEST_DIALOG(EXPECT_EQ(db.openDBBestand(wxFileName(pad), false, wxEmptyString), 1),
                  BeantwoordBericht(wxID_CANCEL, &vraag));
    EXPECT_TRUE(vraag.Contains(pad)) << vraag;
    EXPECT_EQ(s(db.geefExtensie()), "dbmk");
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(wxFileExists(pad));

    // The marker is in place now; name the file again.
    db.zetBestandsNaam(wxFileName(pad));
    // Answering no still gives 0: the object falls back to a memory database. A caller that needs
    // a real file must therefore check isGeheugenDB and not just the result.
    wxTEST_DIALOG(EXPECT_EQ(db.open(false, wxEmptyString), 0), BeantwoordBericht(wxID_NO));
    EXPECT_TRUE(db.isGeheugenDB());
    EXPECT_TRUE(db.isOpen());
    EXPECT_FALSE(wxFileExists(pad));
    db.sluit();

    db.zetBestandsNaam(wxFileName(pad));
    wxTEST_DIALOG(EXPECT_EQ(db.open(false, wxEmptyString), 0), BeantwoordBericht(wxID_YES));
    EXPECT_TRUE(wxFileExists(pad));
    EXPECT_FALSE(db.isAlleenLezen());
    EXPECT_EQ(db.execute(wxS("create table t (a)")), 0);
    // After sluitBestand the file name is empty, so the next open answers 1 without asking
    // anything, as on an object that was given no file.
    db.sluitBestand();
    EXPECT_EQ(s(db.geefBestandsNaam().GetFullPath()), "");
    GEEN_DIALOOG(EXPECT_EQ(db.open(false, wxEmptyString), 1));
}

TEST(OpenSluit, BestaandBestandLezenEnSchrijven)
{
    const wxString pad = maakDB(nieuweMap() + wxS("/voorraad.dbmk"), 3);
    SQLite3Basis db(nullptr, wxS("dbmk"));
    GEEN_DIALOOG(EXPECT_EQ(db.openDBBestand(wxFileName(pad), true, wxEmptyString), 0));
    EXPECT_TRUE(db.isAlleenLezen());
    EXPECT_EQ(db.geefAantalRijen(wxS("t")), 3);
    {
        LogVanger log;
        // The same insert fails here and succeeds after reopening the same path for writing, so
        // the refusal comes from the mode and not from the file or the statement.
        EXPECT_EQ(db.execute(wxS("insert into t (naam) values ('x')")), 2);
    }
    db.sluit();
    GEEN_DIALOOG(EXPECT_EQ(db.openDBBestand(wxFileName(pad), false, wxEmptyString), 0));
    EXPECT_FALSE(db.isAlleenLezen());
    EXPECT_EQ(db.execute(wxS("insert into t (naam) values ('x')")), 0);
    db.sluit();

    // The extension is compared exactly.
    wxFileName hoofdletters(pad);
    hoofdletters.SetExt(wxS("DBMK"));
    // The answer is the refusal 2, where a missing file with the right extension would lead to the
    // question tested in OntbrekendBestand.
    EXPECT_EQ(db.openDBBestand(hoofdletters, false, wxEmptyString), 2);
    EXPECT_FALSE(db.isOpen());

    // There is no cipher: a key is refused, not ignored.
    LogVanger log;
    EXPECT_EQ(db.openDBBestand(wxFileName(pad), false, wxS("geheim")), 2);
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
}

TEST(OpenSluit, GeenDatabaseBestand)
{
    const wxString pad = nieuweMap() + wxS("/tekst.dbmk");
    const wxString tekst = wxS("Dit is geen database, maar een gewone tekst van enige lengte.\n");
    // The temporary wxFFile closes at the end of this statement, so the text is on disk before the
    // database opens the path.
    wxFFile(pad, wxS("w")).Write(tekst);
    SQLite3Basis db(nullptr, wxS("dbmk"));
    for (bool alleenLezen : {false, true})
    {
        LogVanger log;
        GEEN_DIALOOG(EXPECT_EQ(db.openDBBestand(wxFileName(pad), alleenLezen, wxEmptyString), 2));
        EXPECT_FALSE(db.isOpen());
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
        EXPECT_TRUE(log.bevat(wxS("is not an SQLite database"))) << log.alles();
    }
    // A refused file keeps its bytes in both modes, and no journal is left beside it.
    EXPECT_EQ(inhoud(pad), tekst);
    EXPECT_FALSE(wxFileExists(pad + wxS("-journal")));
}

TEST(OpenSluit, AanhakenMetLastigeNamen)
{
    const wxString map = nieuweMap();
    const wxString hoofd = maakDB(map + wxS("/hoofd.dbmk"), 1);
    SQLite3Basis db(nullptr, wxS("dbmk"));
    ASSERT_EQ(db.openDBBestand(wxFileName(hoofd), false, wxEmptyString), 0);

    // The row count also identifies the file: the attached ones get 2, 3, 4 and 5 rows and the
    // main one has 1, so a count read from the wrong schema cannot match by accident.
    int n = 2;
    for (const char* naam : {"x;drop table t.dbmk", "2024-parts.dbmk", "o'neil.dbmk", "a\"b.dbmk"})
    {
        const wxString pad = maakDB(map + wxS("/") + wxString::FromUTF8(naam), n);
        // haakAan rewrites this variable in place. The second file starts as
        // TijdelijkeAanhaker_2024-parts, whose dash has to go before the alias can stand unquoted
        // in SQL.
        wxString alias = wxS("TijdelijkeAanhaker_") + wxFileName(pad).GetName();
        LogVanger log;
        EXPECT_EQ(db.haakAan(wxFileName(pad), alias), 0) << naam << log.alles();
        for (wxUniChar c : alias)
            EXPECT_TRUE(wxIsalnum(c) || c == '_') << s(alias);
        EXPECT_EQ(db.geefAantalRijen(alias + wxS(".t")), n) << naam;
        // Here 1 means already attached, which is no failure; the alias passed in is the rewritten
        // one from the first call.
        EXPECT_EQ(db.haakAan(wxFileName(pad), alias), 1) << naam;
        ++n;
    }
    // Nothing else ran: the main table is still there with its row.
    EXPECT_EQ(db.geefAantalRijen(wxS("main.t")), 1);

    // The caller sees the rewritten alias.
    wxString alias = wxS("mijn alias*");
    // This file was attached in the loop under another alias, yet the answer is 0 and not 1: the
    // file alone does not decide whether it counts as attached. In the alias the space becomes _
    // and the star becomes _star_.
    EXPECT_EQ(db.haakAan(wxFileName(map + wxS("/2024-parts.dbmk")), alias), 0);
    EXPECT_EQ(s(alias), "mijn_alias_star_");

    LogVanger log;
    wxString zelf = wxS("zelf");
    EXPECT_EQ(db.haakAan(wxFileName(hoofd), zelf), 2);
    EXPECT_TRUE(log.bevat(wxS("You cannot attach the current database to itself.")));
    wxString weg = wxS("weg");
    // SQLite's own attach can create a missing file, so the path has to be refused before it gets
    // that far.
    EXPECT_EQ(db.haakAan(wxFileName(map + wxS("/ontbreekt.dbmk")), weg), 2);
    EXPECT_TRUE(log.bevat(wxS("the path is not valid:")));

    // After another connection the same file attaches again.
    db.sluit();
    ASSERT_EQ(db.openDBBestand(wxFileName(hoofd), false, wxEmptyString), 0);
    // The alias starts in its raw form again. An answer of 1 here would mean that the list of
    // attached files had outlived the connection it belonged to.
    wxString opnieuw = wxS("mijn alias*");
    EXPECT_EQ(db.haakAan(wxFileName(map + wxS("/2024-parts.dbmk")), opnieuw), 0);
}

TEST(OpenSluit, MisluktAanhakenWordtNietOnthouden)
{
    const wxString map = nieuweMap();
    SQLite3Basis db(nullptr, wxS("dbmk"));
    ASSERT_EQ(db.openGeheugenDB(wxEmptyString), 0);
    // Ten attachments is SQLite's limit: the eleventh fails and is tried
    // again (not taken as attached) on the next call.
    for (int i = 0; i < 10; ++i)
    {
        wxString alias = wxString::Format(wxS("a%d"), i);
        ASSERT_EQ(db.haakAan(wxFileName(maakDB(map + wxString::Format(wxS("/d%d.dbmk"), i), 0)), alias), 0);
    }
    const wxString pad = maakDB(map + wxS("/te_veel.dbmk"), 0);
    LogVanger log;
    wxString alias = wxS("te_veel");
    EXPECT_EQ(db.haakAan(wxFileName(pad), alias), 2);
    // If the first call had recorded the file before the attach succeeded, this one would answer 1
    // and the caller would query a schema that is not there. Each call reports its own error,
    // which makes two.
    EXPECT_EQ(db.haakAan(wxFileName(pad), alias), 2);
    EXPECT_EQ(log.aantal(wxLOG_Error), 2u);
}

TEST(OpenSluit, UserVersionEnHaakjes)
{
    SQLite3Basis db(nullptr, wxS("dbmk"));
    ASSERT_EQ(db.openGeheugenDB(wxEmptyString), 0);
    EXPECT_EQ(db.leesUserVersion(), 0);
    // Written as unsigned and read back as signed; the value lies below 0x80000000, so both sides
    // agree.
    db.schrijfUserVersion(0x04001234u);
    EXPECT_EQ(db.leesUserVersion(), 0x04001234);
    EXPECT_EQ(s(SQLite3Basis::plaatsTussenHaakjes(wxS("a,b"))), "(a,b)");
}

TEST(OpenSluit, GeefExtensieNaZetGeenBestand)
{
    SQLite3Basis db(nullptr, wxS("dbmk"));
    // Nothing is opened, the path is only taken apart. It has no extension, so the one given to
    // the constructor stays.
    db.zetBestandsNaam(wxFileName(wxS("/data/zonder")));
    db.zetGeenBestand();
    EXPECT_EQ(s(db.geefExtensie()), "dbmk");
    // This name does carry an extension, and db stays the answer after the name itself is dropped.
    db.zetBestandsNaam(wxFileName(wxS("/data/met.db")));
    db.zetGeenBestand();
    EXPECT_EQ(s(db.geefExtensie()), "db");
}

// Write protection as an ordinary user sees it. Root may write anything, so
// under root the checks run in a child process that has become "nobody".
TEST(OpenSluit, SchrijfbeveiligdWordtZichtbaarAlleenLezen)
{
    const wxString map = nieuweMap();
    const wxString beveiligd = maakDB(map + wxS("/beveiligd.dbmk"), 1);
    const wxString schrijfbaar = maakDB(map + wxS("/inVasteMap.dbmk"), 1);
    // Two ways to be unwritable: a file that is read-only itself, and a writable file in a closed
    // folder, where SQLite cannot create its journal. The folder is closed last, once both files
    // are in it.
    chmod(beveiligd.fn_str(), 0444);
    chmod(schrijfbaar.fn_str(), 0666);
    chmod(map.fn_str(), 0555);

    // Failures are counted instead of expected with EXPECT, because under root this runs in a
    // child process and only the exit code gets back to the parent.
    auto controleer = [&]() -> int {
        int fouten = 0;
        for (const wxString& pad : {beveiligd, schrijfbaar})
        {
            SQLite3Basis db(nullptr, wxS("dbmk"));
            LogVanger log;
            fouten += db.openDBBestand(wxFileName(pad), false, wxEmptyString) != 0;
            fouten += !db.isAlleenLezen();
            fouten += !log.bevat(wxS("It is opened in read-only mode."));
            fouten += db.geefAantalRijen(wxS("t")) != 1;
        }
        LogVanger log;
        // The second argument asks for read-only access: the same path is refused with false and
        // accepted with true.
        fouten += SQLite3Basis::controleerPad(wxFileName(beveiligd), false);
        fouten += !log.bevat(wxS("is not writable."));
        fouten += !SQLite3Basis::controleerPad(wxFileName(beveiligd), true);
        return fouten;
    };

    if (geteuid() != 0)
        EXPECT_EQ(controleer(), 0);
    else
    {
        // The private test folders must let "nobody" through for a moment.
        const std::string home = MorvikTest::testHome();
        // Mode 0711 lets another user pass through the folder without listing it, which is enough
        // to reach the test files by their full path.
        chmod(home.c_str(), 0711);
        chmod((home + "/tmp").c_str(), 0711);
        // The group is changed first, because after setuid the process no longer has the right to
        // do so. Code 100 sets a failed change of user apart from a count of failed checks. The
        // parent stays root and can restore the modes below.
        EXPECT_EXIT(
            {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(100);
                _exit(controleer());
            },
            ::testing::ExitedWithCode(0), "");
        chmod((home + "/tmp").c_str(), 0700);
        chmod(home.c_str(), 0700);
    }
    // Without write permission on the folder an ordinary user could not remove the files in it.
    chmod(map.fn_str(), 0755);
}
}
