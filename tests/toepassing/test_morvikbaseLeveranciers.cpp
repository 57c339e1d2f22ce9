// The copy of the supplier list inside the database.

#include "morvikTestApplikatie.h"

#include "logvanger.h"

#include <gtest/gtest.h>

namespace MORVIK_PROEF_BESTAND
{

using Teksten = std::vector<std::string>;

namespace
{
    wxArrayString lijst(std::initializer_list<const char*> teksten)
    {
        wxArrayString uit;
        for (const char* t : teksten)
            uit.Add(wxString::FromUTF8(t));
        return uit;
    }
}

class Leveranciers : public MorvikDBTest
{
protected:
    // The base class must set up first, because startDatabase works on what it prepares. A fatal
    // failure here keeps gtest from running the test body.
    void SetUp() override
    {
        MorvikDBTest::SetUp();
        ASSERT_EQ(app.startDatabase(), 0);
    }
};

TEST_F(Leveranciers, NamenEnURLsMetAanhalingstekensKomenTerug)
{
    EXPECT_FALSE(app.bestaatLeverancierURLTabel());
    // Both kinds of quotes and the %s in a URL would damage the data if a value were pasted into
    // the SQL text unescaped or used as a format string.
    const wxArrayString namen = lijst({"alpha \"best\"", "Zeta's", "Beta"});
    const wxArrayString urls = lijst({"https://alpha.example/?q=\"%s\"", "https://zeta.example/find?x='1'", "https://beta.example/"});
    ASSERT_EQ(app.slaOpLeveranciersEnURLs(namen, urls), 0);
    EXPECT_TRUE(app.bestaatLeverancierURLTabel());

    // Upper case before lower case, each URL with its own supplier.
    wxArrayString gelezenNamen, gelezenUrls;
    ASSERT_EQ(app.geefLeveranciersEnURLs(gelezenNamen, gelezenUrls), 0);
    // The order follows character codes: B is 66, Z is 90 and a is 97. The name saved first
    // therefore comes back last, and its URL must move along to index 2.
    EXPECT_EQ(gelezenNamen, lijst({"Beta", "Zeta's", "alpha \"best\""}));
    EXPECT_EQ(gelezenUrls, lijst({"https://beta.example/", "https://zeta.example/find?x='1'", "https://alpha.example/?q=\"%s\""}));
    EXPECT_EQ(getal(wxS("select count(distinct datumveld) from LeverancierURLTabel")), 1);
    EXPECT_EQ(tekst(wxS("select datumveld from LeverancierURLTabel")),
              std::string(wxDateTime::Today().Format(wxS("%Y-%m-%d")).utf8_str()));

    // The copy is committed: it is there after the file was closed.
    heropen(false);
    gelezenNamen.Clear();
    ASSERT_EQ(app.geefLeveranciersEnURLs(gelezenNamen, gelezenUrls), 0);
    EXPECT_EQ(gelezenNamen.size(), 3u);
}

TEST_F(Leveranciers, LegeLijstenEnOpnieuwOpslaan)
{
    // Empty lists make an empty table; reading it leaves the lists alone.
    ASSERT_EQ(app.slaOpLeveranciersEnURLs(wxArrayString(), wxArrayString()), 0);
    EXPECT_TRUE(app.bestaatLeverancierURLTabel());
    wxArrayString namen = lijst({"blijft"}), urls = lijst({"https://blijft.example/"});
    EXPECT_EQ(app.geefLeveranciersEnURLs(namen, urls), 0);
    EXPECT_EQ(namen, lijst({"blijft"}));
    EXPECT_EQ(urls, lijst({"https://blijft.example/"}));

    // Saving again replaces the whole copy.
    ASSERT_EQ(app.slaOpLeveranciersEnURLs(lijst({"Een", "Twee"}), lijst({"u1", "u2"})), 0);
    // One row after two: Een and Twee must both go, not just the first of them.
    ASSERT_EQ(app.slaOpLeveranciersEnURLs(lijst({"Drie"}), lijst({"u3"})), 0);
    EXPECT_EQ(rijen(wxS("select leverancier, url from LeverancierURLTabel")), Teksten{"Drie|u3"});
    // An empty save is a replacement too: the row Drie disappears, but the table stays.
    ASSERT_EQ(app.slaOpLeveranciersEnURLs(wxArrayString(), wxArrayString()), 0);
    EXPECT_EQ(getal(wxS("select count(*) from LeverancierURLTabel")), 0);
}

TEST_F(Leveranciers, MislukteOpslagLaatDeOudeKopieStaan)
{
    ASSERT_EQ(app.slaOpLeveranciersEnURLs(lijst({"Oud1", "Oud2"}), lijst({"o1", "o2"})), 0);
    // The trigger lets Nieuw through and aborts on fout, so the save fails halfway. In SQLite
    // raise(abort) undoes just the failing statement; getting the old copy back takes a rollback
    // of the whole save.
    ASSERT_EQ(app.execute(wxS("create temp trigger weiger before insert on main.LeverancierURLTabel "
                              "when new.leverancier=='fout' begin select raise(abort, 'geweigerd'); end")), 0);
    LogVanger log;
    EXPECT_EQ(app.slaOpLeveranciersEnURLs(lijst({"Nieuw", "fout", "Later"}), lijst({"n", "f", "l"})), 2);
    EXPECT_TRUE(log.bevat(wxS("geweigerd")));
    EXPECT_EQ(app.geefStatus(), 0); // refused, not damaged
    EXPECT_EQ(rijen(wxS("select leverancier, url from LeverancierURLTabel order by id")), (Teksten{"Oud1|o1", "Oud2|o2"}));
    ASSERT_EQ(app.execute(wxS("drop trigger weiger")), 0);

    // Lists that do not pair up are refused without a change.
    EXPECT_EQ(app.slaOpLeveranciersEnURLs(lijst({"A", "B"}), lijst({"a"})), 5);
    // Unequal lengths give code 5, where the refusal by the database gave 2. Both old rows are
    // still there.
    EXPECT_EQ(getal(wxS("select count(*) from LeverancierURLTabel")), 2);

    // Nothing of the refused saves is committed by the next command.
    heropen(false);
    // Closing a database drops a transaction that is still open, so this reads the committed
    // state.
    EXPECT_EQ(rijen(wxS("select leverancier from LeverancierURLTabel order by id")), (Teksten{"Oud1", "Oud2"}));
}

TEST_F(Leveranciers, LezenZonderKopieMislukt)
{
    wxArrayString namen = lijst({"x"}), urls = lijst({"y"});
    LogVanger log;
    // Nothing was saved yet, so there is no table to read. The caller's lists must survive the
    // failure, which means they may not be cleared before the query has succeeded.
    EXPECT_EQ(app.geefLeveranciersEnURLs(namen, urls), 2);
    EXPECT_EQ(namen, lijst({"x"}));
    EXPECT_EQ(urls, lijst({"y"}));
}

TEST_F(Leveranciers, AlleenLezenDatabaseWeigert)
{
    heropen(true);
    // Starting still succeeds on a database opened for reading; the refusal comes with the first
    // save.
    ASSERT_EQ(app.startDatabase(), 0);
    LogVanger log;
    EXPECT_NE(app.slaOpLeveranciersEnURLs(lijst({"A"}), lijst({"a"})), 0);
    // The refusal must reach the log as an error as well as the return value, and no table may be
    // left behind.
    EXPECT_GE(log.aantal(wxLOG_Error), 1u);
    EXPECT_FALSE(app.bestaatLeverancierURLTabel());
}
}
