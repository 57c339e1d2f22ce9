// Executing project lines and whole projects against the stock.

#include "projektOnderdelenProef.h"

#include "logvanger.h"

#include <functional>

namespace MORVIK_PROEF_BESTAND
{
using projektproef::s;

TEST_F(ProjektOnderdelen, ProjektUitvoerenHeelOfNiet)
{
    verzameling(1, wxS("Parts"));
    item(1, wxS("A"), 12);
    item(1, wxS("B"), 100);
    projekt(1, wxS("Amp"));
    wijsToe(1, komponent(1, wxS("A")), 2);
    wijsToe(1, komponent(1, wxS("B")), 1);

    // 5 units at 2 per unit on a stock of 12.
    EXPECT_EQ(app.voerUitProjekt(wxS("Amp"), 5, wxS("first run"), 1), 0);
    EXPECT_EQ(voorraad(1, wxS("A")), 2);
    EXPECT_EQ(voorraad(1, wxS("B")), 95);
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|10", "1|2|1|5"}));
    const std::string vandaag = s(wxDateTime::Today().FormatISODate());
    EXPECT_EQ(rijen(wxS("select projektid,eenheden,beschrijving,uitgevoerdDatum from projektenUitgevoerd")),
              (Teksten{"1|5|first run|" + vandaag}));

    // 7 units more need 14 of A: nothing changes, not even B's line, and it is said.
    ASSERT_EQ(app.beginTransaktie(), 0);
    ASSERT_EQ(sql(wxS("insert into lokaties(naam) values('open work')")), 0);
    {
        LogVanger log;
        EXPECT_EQ(app.voerUitProjekt(wxS("Amp"), 7, wxS("too many"), 0), 2);
        EXPECT_TRUE(log.bevat(wxS("was not executed"))) << log.alles();
    }
    EXPECT_EQ(voorraad(1, wxS("A")), 2);
    EXPECT_EQ(voorraad(1, wxS("B")), 95);
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|10", "1|2|1|5"}));
    EXPECT_EQ(getal(wxS("select count(*) from projektenUitgevoerd")), 1);
    // The caller's open work is not the execution's to take back.
    EXPECT_EQ(getal(wxS("select count(*) from lokaties where naam=='open work'")), 1);

    // One line on its own: the same rule.
    const ProjektOnderdeel a = lijn(1, komponent(1, wxS("A")));
    {
        LogVanger log;
        EXPECT_EQ(app.voerUitProjektOnderdeel(a, 3, 1), 2);
        EXPECT_TRUE(log.bevat(wxS("Error while modifying the item quantity."))) << log.alles();
    }
    EXPECT_EQ(voorraad(1, wxS("A")), 2);
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|10", "1|2|1|5"}));
    EXPECT_EQ(app.voerUitProjektOnderdeel(a, 2, 1), 0);
    EXPECT_EQ(voorraad(1, wxS("A")), 0);
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|12", "1|2|1|5"}));

    // Zero units are logged; a log row for a project that is not there is refused.
    EXPECT_EQ(app.voerUitProjekt(wxS("Amp"), 0, wxS("dry run"), 1), 0);
    EXPECT_EQ(getal(wxS("select count(*) from projektenUitgevoerd where eenheden==0")), 1);
    LogVanger log;
    EXPECT_EQ(app.voegToe(wxS("projekt9"), 1, wxS("x"), 1), 2);
    EXPECT_TRUE(log.bevat(wxS("Error while adding project execution log entry:"))) << log.alles();
    EXPECT_EQ(getal(wxS("select count(*) from projektenUitgevoerd")), 2);
    EXPECT_EQ(app.voegToe(proj(1), 3, wxS("by record"), 1), 0);
    EXPECT_EQ(getal(wxS("select count(*) from projektenUitgevoerd where projektid==1")), 3);
}

// Each road that adds to a stored count stops at the largest count the
// program holds (2,147,483,647): the step is refused in words naming the
// item, and stock, use, cumulative use and the execution log stay.
TEST_F(ProjektOnderdelen, EenTellingVoorbijHetGrootsteAantalWordtGeweigerd)
{
    verzameling(1, wxS("Parts"));
    item(1, wxS("A"), 100);
    item(1, wxS("Full"), 2147483647);
    projekt(1, wxS("Amp"));
    wijsToe(1, komponent(1, wxS("A")), 2);
    wijsToe(1, komponent(1, wxS("Full")), 2147483646);
    ASSERT_EQ(sql(wxS("update projekt1 set kumulatiefGebruiktAantal=2147483646 where onderdeel==(select comp_id from "
                      "komponenten1 where naam=='A')")),
              0);
    const Teksten voor = regels(1);
    const ProjektOnderdeel a = lijn(1, komponent(1, wxS("A")));
    const ProjektOnderdeel vol = lijn(1, komponent(1, wxS("Full")));
    struct Geval
    {
        const char* weg;
        std::function<int()> stap;
        // The refusal names the count it keeps.
        const char* woorden;
    };
    const char* gebruik = "The cumulative use in this project of \"A\" cannot be raised by 2: 2,147,483,647 is the largest "
                          "count it can hold. It was left at 2,147,483,646.";
    const Geval gevallen[] = {
        {"a whole project's execution", [&] { return app.voerUitProjekt(wxS("Amp"), 1, wxS("over"), 1); }, gebruik},
        {"one line's execution", [&] { return app.voerUitProjektOnderdeel(a, 2, 1); }, gebruik},
        {"a stock step", [&] { return app.veranderAantal(komponent(1, wxS("Full")), 1, 1); },
         "The quantity of \"Full\" cannot be raised by 1: 2,147,483,647 is the largest quantity an item can hold."},
        {"a use step", [&] { return app.veranderGebruikt(vol, 2, 1); },
         "The use per project unit of \"Full\" cannot be raised by 2: 2,147,483,647 is the largest count it can hold."},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.weg);
        LogVanger log;
        EXPECT_NE(geval.stap(), 0);
        EXPECT_TRUE(log.bevat(wxString::FromUTF8(geval.woorden))) << log.alles();
        app.commitTransaktie();
        EXPECT_EQ(voorraad(1, wxS("A")), 100);
        EXPECT_EQ(voorraad(1, wxS("Full")), 2147483647);
        EXPECT_EQ(regels(1), voor);
        EXPECT_EQ(getal(wxS("select count(*) from projektenUitgevoerd")), 0);
    }
    // Up to the limit itself is taken.
    EXPECT_EQ(app.voerUitProjektOnderdeel(a, 1, 1), 0);
    EXPECT_EQ(getal(wxS("select kumulatiefGebruiktAantal from projekt1 where onderdeel==(select comp_id from komponenten1 "
                        "where naam=='A')")),
              2147483647);
    EXPECT_EQ(voorraad(1, wxS("A")), 99);
}

TEST_F(ProjektOnderdelen, UitvoerenInDeEigenVerzameling)
{
    verzameling(1, wxS("Left"));
    verzameling(2, wxS("Right"));
    item(1, wxS("Same"), 40);
    item(2, wxS("Same"), 40);
    projekt(1, wxS("P1"));
    wijsToe(1, komponent(1, wxS("Same")), 2);
    wijsToe(1, komponent(2, wxS("Same")), 3);
    sql(wxS("update projekt1 set kumulatiefGebruiktAantal=100 where verzameling==1"));
    sql(wxS("update projekt1 set kumulatiefGebruiktAantal=7 where verzameling==2"));
    // Same comp_id in both collections: only the right line and the right stock move.
    EXPECT_EQ(app.voerUitProjektOnderdeel(lijn(1, komponent(2, wxS("Same"))), 4, 1), 0);
    EXPECT_EQ(voorraad(1, wxS("Same")), 40);
    EXPECT_EQ(voorraad(2, wxS("Same")), 36);
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|100", "2|1|3|11"}));
}

TEST_F(ProjektOnderdelen, ProjektUitvoerenOverTweeVerzamelingen)
{
    verzameling(1, wxS("Left"));
    verzameling(2, wxS("Right"));
    item(1, wxS("Same"), 40);
    item(2, wxS("Same"), 40);
    item(2, wxS("Other"), 5);
    projekt(1, wxS("P1"));
    wijsToe(1, komponent(1, wxS("Same")), 2);
    wijsToe(1, komponent(2, wxS("Same")), 3);
    wijsToe(1, komponent(2, wxS("Other")), 1);

    // Each line takes from its own collection, however the lines interleave.
    EXPECT_EQ(app.voerUitProjekt(wxS("P1"), 2, wxS("two"), 1), 0);
    EXPECT_EQ(voorraad(1, wxS("Same")), 36);
    EXPECT_EQ(voorraad(2, wxS("Same")), 34);
    EXPECT_EQ(voorraad(2, wxS("Other")), 3);

    // A unit count whose use does not fit a quantity, and a last line the
    // stock cannot cover after the others were taken: nothing moves, nothing
    // is logged.
    ASSERT_EQ(sql(wxS("update projekt1 set gebruiktAantal=1073741824 where verzameling==1")), 0);
    EXPECT_EQ(app.voerUitProjekt(wxS("P1"), 2, wxS("too big"), 1), 2);
    ASSERT_EQ(sql(wxS("update projekt1 set gebruiktAantal=2 where verzameling==1")), 0);
    {
        LogVanger log;
        EXPECT_EQ(app.voerUitProjekt(wxS("P1"), 4, wxS("short"), 1), 2);
        EXPECT_TRUE(log.bevat(wxS("was not executed"))) << log.alles();
    }
    EXPECT_EQ(voorraad(1, wxS("Same")), 36);
    EXPECT_EQ(voorraad(2, wxS("Same")), 34);
    EXPECT_EQ(voorraad(2, wxS("Other")), 3);
    EXPECT_EQ(getal(wxS("select count(*) from projektenUitgevoerd")), 1);
    EXPECT_EQ(getal(wxS("select sum(kumulatiefGebruiktAantal) from projekt1")), 4 + 6 + 2);
}
}
