// The used quantities of project lines and the execution log.

#include "projektOnderdelenProef.h"

#include "logvanger.h"

namespace MORVIK_PROEF_BESTAND
{
using projektproef::s;

// A use count is changed in two ways, by a signed step or by writing the count the line itself
// carries, and a refused change leaves the stored row alone. The rows compared read collection,
// item, use per unit, cumulative use.
TEST_F(ProjektOnderdelen, GebruiktAantal)
{
    verzameling(1, wxS("Parts"));
    item(1, wxS("A"), 1);
    projekt(1, wxS("P1"));
    wijsToe(1, komponent(1, wxS("A")), 2);
    ProjektOnderdeel l = lijn(1, komponent(1, wxS("A")));

    LogVanger log;
    // The stored use is 2, so a step of -3 would end at -1; the call returns 2 and the row keeps
    // its 2.
    EXPECT_EQ(app.veranderGebruikt(l, -3, 1), 2);
    EXPECT_TRUE(log.bevat(wxS("update the project item usage count was not possible"))) << log.alles();
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|0"}));
    EXPECT_EQ(app.veranderGebruikt(l, 2, 1), 0);
    EXPECT_EQ(regels(1), (Teksten{"1|1|4|0"}));
    // Without a step the line's own count is written as it stands: the stored 4 becomes 0, not 5.
    l.gebruikt = 0;
    EXPECT_EQ(app.veranderGebruikt(l, 1), 0);
    EXPECT_EQ(regels(1), (Teksten{"1|1|0|0"}));

    // A line that is not in the project is a failure, not a silent success.
    log.wis();
    ProjektOnderdeel ander(l);
    ander.onderdeel = wxS("Ghost");
    EXPECT_EQ(app.veranderGebruikt(ander, 1, 1), 2);
    EXPECT_EQ(app.veranderKumulatiefGebruikt(ander, 1, 1), 2);
    EXPECT_TRUE(log.bevat(wxS("has no line for the item"))) << log.alles();
}

TEST_F(ProjektOnderdelen, ZelfdeCompIdInTweeVerzamelingen)
{
    verzameling(1, wxS("Left"));
    verzameling(2, wxS("Right"));
    item(1, wxS("Same"), 40);
    item(2, wxS("Same"), 40);
    projekt(1, wxS("P1"));
    // Equal ids are the point of the test: with different ones, a statement that matched on the
    // item id alone would still hit the right row.
    ASSERT_EQ(getal(wxS("select comp_id from komponenten1")), getal(wxS("select comp_id from komponenten2")));
    wijsToe(1, komponent(1, wxS("Same")), 2);
    wijsToe(1, komponent(2, wxS("Same")), 3);
    // Unequal starting values show which row a step reached: 7 + 5 gives 12 on the right while the
    // left keeps 100.
    sql(wxS("update projekt1 set kumulatiefGebruiktAantal=100 where verzameling==1"));
    sql(wxS("update projekt1 set kumulatiefGebruiktAantal=7 where verzameling==2"));

    const ProjektOnderdeel rechts = lijn(1, komponent(2, wxS("Same")));
    EXPECT_EQ(app.veranderKumulatiefGebruikt(rechts, 5, 1), 0);
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|100", "2|1|3|12"}));
    EXPECT_EQ(app.veranderGebruikt(rechts, 1, 1), 0);
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|100", "2|1|4|12"}));
    ProjektOnderdeel nieuw(rechts);
    nieuw.kommentaar = wxS("right only");
    EXPECT_EQ(app.vervang(rechts, nieuw, 1), 0);
    EXPECT_EQ(rijen(wxS("select verzameling,kommentaar from projekt1 order by id")), (Teksten{"1|c", "2|right only"}));
    // The line was read before its counts and comment changed, yet it still finds its row, so
    // those fields take no part in the match.
    EXPECT_EQ(app.verwijderProjektOnderdeel(rechts, 1), 0);
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|100"}));
}

TEST_F(ProjektOnderdelen, UitvoeringsLogWissen)
{
    verzameling(1, wxS("Parts"));
    // The apostrophe checks that the label survives being used in the SQL that looks up the
    // project.
    projekt(1, wxS("Amp'lifier"));
    projekt(2, wxS("Other"));
    ASSERT_EQ(app.voegToe(wxS("projekt1"), 1, wxS("a"), 1), 0);
    ASSERT_EQ(app.voegToe(wxS("projekt1"), 2, wxS("b"), 0), 0);
    ASSERT_EQ(app.voegToe(wxS("projekt2"), 3, wxS("c"), 0), 0);

    // An unknown label counts as success and removes nothing.
    EXPECT_EQ(app.verwijderProjektUitvoeringen(wxS("Nobody"), 1), 0);
    EXPECT_EQ(getal(wxS("select count(*) from projektenUitgevoerd")), 3);
    EXPECT_EQ(app.verwijderProjektUitvoeringen(wxS("Amp'lifier"), 1), 0);
    EXPECT_EQ(rijen(wxS("select projektid,eenheden from projektenUitgevoerd")), (Teksten{"2|3"}));
    // Puts rows of both projects in the log again, so the count of 0 below shows that a call
    // without a label clears every project's rows.
    ASSERT_EQ(app.voegToe(wxS("projekt1"), 4, wxS("d"), 0), 0);
    EXPECT_EQ(app.verwijderProjektUitvoeringen(wxEmptyString, 1), 0);
    EXPECT_EQ(getal(wxS("select count(*) from projektenUitgevoerd")), 0);

    // A log row for a project that is not there is refused.
    LogVanger log;
    EXPECT_EQ(app.voegToe(wxS("projekt9"), 1, wxS("x"), 1), 2);
    EXPECT_TRUE(log.bevat(wxS("Error while adding project execution log entry:"))) << log.alles();
    EXPECT_EQ(app.voegToe(app.geefProjekt(0, wxS("projekt1"), 0), 5, wxS("by record"), 1), 0);
    // The log was empty before the refused call, so this single row also proves that the refusal
    // stored nothing.
    EXPECT_EQ(rijen(wxS("select projektid,eenheden,beschrijving,uitgevoerdDatum from projektenUitgevoerd")),
              (Teksten{"1|5|by record|" + s(wxDateTime::Today().FormatISODate())}));
}
}
