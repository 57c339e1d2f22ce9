// The grid's quick search and filter query: the statements they build, the
// rows they load, and what a failure leaves behind.

#include "gridProef.h"

#include "guitest.h"
#include "logvanger.h"

#include <algorithm>

namespace MORVIK_PROEF_BESTAND
{

using LezersProef::s;
using LezersProef::w;

namespace
{
    LezersProef::Teksten gesorteerd(LezersProef::Teksten t)
    {
        std::sort(t.begin(), t.end());
        return t;
    }
}

TEST_F(GridTest, snelZoekenStatements)
{
    toonVerzameling("Parts");
    const std::string zicht = s(app.geefHuidigeVerzamelingZicht());
    const std::string velden[] = {"naam", "verpakking", "fabrikant", "beschrijving", "url", "streepjeskode", "lokatie"};
    auto verwacht = [&](const std::string& c) {
        std::string waar;
        for (size_t i = 0; i < 7; ++i)
            waar += (i == 0 ? " where " : " or ") + velden[i] + c;
        return waar;
    };

    tabel->zetSorteerKolom(1);
    tabel->zetSorteerRichting(1);
    tabel->query(wxEmptyString);
    EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht + " order by naam asc");
    EXPECT_EQ(namen().size(), 4u);

    tabel->query(wxS("R1"));
    EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht + verwacht(" like '%%R1%%'") + " order by naam asc");
    EXPECT_EQ(namen(), (LezersProef::Teksten{"R1", "R10"}));
    MorvikTest::verwerkEvents(50);
    MorvikTest::bewaarSchermafdruk(frame, wxS("grid_zoek_R1.png"));

    app.zetHoofdletterGevoelig(true);
    tabel->query(wxS("R1"));
    EXPECT_EQ(s(tabel->geefLaatsteQuery()),
              "select * from " + zicht + verwacht(" glob '*R1*'") + " collate binary order by naam asc");
    tabel->query(wxS("r1"));
    EXPECT_TRUE(namen().empty());
    // Without a where clause there is no collation either.
    tabel->query(wxEmptyString);
    EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht + " order by naam asc");
    app.zetHoofdletterGevoelig(false);

    app.zetExacteOvereenkomst(true);
    tabel->query(wxS("R1"));
    EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht + verwacht(" == 'R1'") + " order by naam asc");
    EXPECT_EQ(namen(), (LezersProef::Teksten{"R1"}));
    app.zetExacteOvereenkomst(false);

    tabel->query(wxS("O'Neil"));
    EXPECT_NE(s(tabel->geefLaatsteQuery()).find("like '%%O''Neil%%'"), std::string::npos);
    EXPECT_EQ(namen(), (LezersProef::Teksten{"O'Neil"}));
    // "%" is a character to find, not a wildcard.
    tabel->query(wxS("0%"));
    EXPECT_EQ(namen(), (LezersProef::Teksten{"O'Neil"}));

    // Sorting: none, an image column (by name), the collection column of a
    // single collection (by name: only the union has it), out of range.
    struct Geval { int kolom; int richting; const char* staart; };
    const Geval gevallen[] = {{-1, 1, ""}, {3, 2, " order by naam desc"}, {0, 1, " order by naam asc"},
                              {8, 1, " order by aantal asc"}, {14, 1, ""}, {99, 1, ""}};
    for (const Geval& g : gevallen)
    {
        tabel->zetSorteerKolom(g.kolom);
        tabel->zetSorteerRichting(g.richting);
        tabel->query(wxEmptyString);
        EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht + g.staart) << g.kolom;
        EXPECT_EQ(grid->GetNumberRows(), 4) << g.kolom;
    }
    // In the view over all collections column 0 does sort by collection.
    app.kiesAlleVerzamelingen();
    tabel->zetTabelNaam(app.geefHuidigeVerzamelingZicht());
    tabel->zetSorteerKolom(0);
    tabel->zetSorteerRichting(2);
    tabel->query(wxEmptyString);
    EXPECT_NE(s(tabel->geefLaatsteQuery()).find(" order by verzameling desc"), std::string::npos);
    EXPECT_EQ(grid->GetNumberRows(), 5);
    EXPECT_EQ(s(tabel->GetValue(0, 0)), "Spare    ");
}

TEST_F(GridTest, snelZoekenInProjekt)
{
    toonProjekt("Amp");
    tabel->zetSorteerKolom(-1);
    tabel->query(wxS("x"));
    const std::string waar = s(tabel->geefLaatsteQuery());
    for (const char* veld : {" where onderdeel like", " or verpakking like", " or fabrikant like", " or verzameling like",
                             " or kommentaar like", " or kommentaar2 like", " or kommentaar3 like", " or lokatie like"})
        EXPECT_NE(waar.find(veld), std::string::npos) << veld;
    EXPECT_EQ(waar.find("beschrijving"), std::string::npos);
    EXPECT_EQ(waar.find("streepjeskode"), std::string::npos);
    tabel->query(wxS("C5"));
    EXPECT_EQ(namen(), (LezersProef::Teksten{"C5"}));
    EXPECT_EQ(tabel->geefTotalen().totaal, 5);
}

// The footer figures come from the pass that reads the rows; they must be
// what the aggregate query over the same rows gives: NULL prices count in
// neither the mean price nor the values, zero quantities count as rows.
TEST_F(GridTest, voettekstTotalenZoalsDeAggregaten)
{
    sql(wxS("update komponenten0 set eenheidprijs=NULL where naam=='C5'"));
    item(0, "Z0", 1, 1, 1, 0, 3.5, "zero stock");
    verzameling(2, "Empty");
    toonVerzameling("Parts");
    tabel->zetSorteerKolom(-1);

    auto vergelijk = [&](const std::string& wat, size_t rijen) {
        SCOPED_TRACE(wat);
        ASSERT_EQ(static_cast<size_t>(grid->GetNumberRows()), rijen);
        // The filter the grid used: between the view's name and the end.
        const wxString query = tabel->geefLaatsteQuery();
        const wxString zicht = app.geefHuidigeVerzamelingZicht();
        const wxString waar = query.Mid(query.Find(zicht) + zicht.length());
        KomponentLijst getoond;
        for (int rij = 0; rij < grid->GetNumberRows(); ++rij)
            getoond.Add(new Komponent(*tabel->geefKomponentPtr(rij)));
        const Statistiek verwacht = app.geefVerzamelingTotalen(getoond, waar, wxEmptyString);
        const Statistiek gelezen = tabel->geefTotalen();
        EXPECT_EQ(gelezen.status, verwacht.status);
        EXPECT_EQ(gelezen.totaal, verwacht.totaal);
        EXPECT_FLOAT_EQ(gelezen.gemiddelde, verwacht.gemiddelde);
        EXPECT_FLOAT_EQ(gelezen.afwijking, verwacht.afwijking);
        EXPECT_FLOAT_EQ(gelezen.totaleWaarde, verwacht.totaleWaarde);
        EXPECT_FLOAT_EQ(gelezen.gemiddeldeWaarde, verwacht.gemiddeldeWaarde);
        EXPECT_FLOAT_EQ(gelezen.afwijkingWaarde, verwacht.afwijkingWaarde);
    };

    tabel->query(wxEmptyString);
    vergelijk("whole view", 5);
    // The NULL price is left out of the mean price: (0.25+1234.5+2+3.5)/4.
    EXPECT_FLOAT_EQ(tabel->geefTotalen().gemiddelde, 1240.25f / 4.0f);
    EXPECT_EQ(tabel->geefTotalen().totaal, 45);
    tabel->query(wxS("R1"));
    vergelijk("quick search", 2);
    tabel->query(wxS("C5"));
    vergelijk("only the NULL price", 1);
    tabel->query(wxS("nothing like it"));
    vergelijk("no match in a full view", 0);
    EXPECT_EQ(tabel->geefTotalen().status, Statistiek::BEREKEND);
    tabel->zetNaamFilter(wxS("Z"));
    tabel->query();
    vergelijk("filter query", 1);
    tabel->zetNaamFilter(wxEmptyString);

    toonVerzameling("Empty");
    vergelijk("empty collection", 0);
    EXPECT_EQ(tabel->geefTotalen().status, Statistiek::GEEN_CIJFERS);
}

TEST_F(GridTest, zoekenDoetNietsZonderGeldigeBron)
{
    toonVerzameling("Parts");
    const wxString vorige = tabel->geefLaatsteQuery();
    LogVanger vanger;
    // Mode 2, an empty name, a table that is no view, a foreign name.
    tabel->zetModus(2);
    tabel->query(wxS("R"));
    tabel->query();
    tabel->zetModus(0);
    tabel->zetTabelNaam(wxEmptyString);
    tabel->query(wxS("R"));
    tabel->zetTabelNaam(wxS("komponenten0"));
    tabel->query(wxS("R"));
    EXPECT_EQ(tabel->geefLaatsteQuery(), vorige);
    tabel->zetTabelNaam(wxS("sqlite_master; drop table komponenten0"));
    tabel->query();
    EXPECT_EQ(tabel->geefLaatsteQuery(), vorige);
    EXPECT_EQ(getal(wxS("select count(*) from komponenten0")), 4);
    // The filter query reads a table that is not a view.
    tabel->zetTabelNaam(wxS("komponenten0"));
    tabel->query();
    EXPECT_NE(tabel->geefLaatsteQuery(), vorige);
}

TEST_F(GridTest, mislukteQueryLaatVoettekstEnRecordsStaan)
{
    toonVerzameling("Parts");
    const Statistiek voor = tabel->geefTotalen();
    ASSERT_EQ(voor.totaal, 45);
    ASSERT_EQ(grid->GetNumberRows(), 4);
    const wxString zicht = app.geefHuidigeVerzamelingZicht();

    // A web request, good or bad, leaves the grid's rows, footer and
    // attributes alone.
    grid->SetColAttr(5, nullptr);
    tabel->query(wxS("R2"), true);
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(tabel->geefTotalen().totaal, 45);
    EXPECT_EQ(tabel->GetAttr(0, 5, wxGridCellAttr::Col), nullptr);

    sql(wxS("drop view ") + zicht);
    LogVanger vanger;
    // The quick search on a dropped view does nothing at all.
    tabel->query(wxS("R"));
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(vanger.aantal(wxLOG_Error), 0u);
    // The filter query fails: an error, an empty grid, the footer kept.
    tabel->query();
    EXPECT_TRUE(vanger.bevat(wxS("Error querying the database!"))) << vanger.alles();
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_EQ(tabel->GetNumberRows(), 0);
    EXPECT_EQ(tabel->geefTotalen().totaal, 45);
}

TEST_F(GridTest, filterVoorwaarden)
{
    toonVerzameling("Parts");
    const std::string zicht = s(app.geefHuidigeVerzamelingZicht());
    tabel->zetSorteerKolom(-1);
    auto wis = [&] {
        tabel->zetNaamFilter(wxEmptyString);
        tabel->zetVerpakkingFilter(wxEmptyString);
        tabel->zetFabrikantFilter(wxEmptyString);
        tabel->zetLokatieFilter(wxEmptyString);
        tabel->zetBeschrijvingFilter(wxEmptyString);
        tabel->zetUrlFilter(wxEmptyString);
        tabel->zetStreepjesKodeFilter(wxEmptyString);
        tabel->zetDatumFilter(wxDateTime(), 0);
        tabel->zetAantalOperatoren(0, 0, 0);
        tabel->zetAfbeeldingFilter(0);
        tabel->zetStreepjesAfbeeldingFilter(0);
        tabel->zetStreepjesKodeExakt(0);
        tabel->zetOvereenkomstModi(false, false, false);
        tabel->zetKommentaarFilter(wxEmptyString, 5, 0);
    };

    struct Geval
    {
        std::function<void()> zet;
        std::string waar;
        LezersProef::Teksten namen;
    };
    const wxDateTime mei(1, wxDateTime::May, 2024);
    const std::vector<Geval> gevallen = {
        {[] {}, "", {"C5", "O'Neil", "R1", "R10"}},
        // C: location and description, location first, and a quantity.
        {[&] {
             tabel->zetBeschrijvingFilter(wxS("res"));
             tabel->zetLokatieFilter(wxS("Drawer 1"));
             tabel->zetAantalOperatoren(1, 0, 0);
             tabel->zetAantalFilter(20, 0);
         },
         " where lokatie like '%%Drawer 1%%' and beschrijving like '%%res%%' and (aantal<20)", {"R1"}},
        // C: an excluded manufacturer, the date with its own blank.
        {[&] {
             tabel->zetFabrikantFilter(wxS("Maker B"));
             tabel->zetOvereenkomstModi(false, true, false);
             tabel->zetDatumFilter(mei, 1);
         },
         " where fabrikant not like '%%Maker B%%' and  maakDatum<'2024-05-01'", {"C5", "R1"}},
        // A: name and packaging win over everything but date, quantity, pictures.
        {[&] {
             tabel->zetNaamFilter(wxS("R1"));
             tabel->zetVerpakkingFilter(wxS("DIP"));
             tabel->zetLokatieFilter(wxS("nowhere"));
             tabel->zetAfbeeldingFilter(1);
         },
         " where naam like '%%R1%%' and verpakking like '%%DIP%%' and afbeeldingAanwezig==0", {"R1"}},
        // B: an exact part number, and as a pattern (two blanks before like).
        {[&] {
             tabel->zetStreepjesKodeFilter(wxS("123"));
             tabel->zetStreepjesKodeExakt(1);
         },
         " where streepjeskode=='123'", {}},
        {[&] {
             tabel->zetStreepjesKodeFilter(wxS("123"));
             tabel->zetAantalOperatoren(3, 1, 3);
             tabel->zetAantalFilter(0, 10);
         },
         " where streepjeskode  like '%%123%%' and (~((aantal>0)&(aantal<10)))&((aantal>0)|(aantal<10))",
         {"O'Neil", "R1", "R10"}},
        // Codes outside their tables leave their conditions out.
        {[&] {
             tabel->zetAantalOperatoren(7, 0, 0);
             tabel->zetDatumFilter(mei, 9);
             tabel->zetNaamFilter(wxS("C"));
         },
         " where naam like '%%C%%'", {"C5"}},
        {[&] {
             tabel->zetAantalOperatoren(2, 1, 8);
             tabel->zetAantalFilter(3, 0);
         },
         " where (aantal==3)", {"C5"}},
        // A date mode without a date gives no condition.
        {[&] { tabel->zetDatumFilter(wxDateTime(), 1); }, "", {"C5", "O'Neil", "R1", "R10"}},
    };
    for (size_t i = 0; i < gevallen.size(); ++i)
    {
        wis();
        gevallen[i].zet();
        tabel->query();
        EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht + gevallen[i].waar) << i;
        EXPECT_EQ(gesorteerd(namen()), gevallen[i].namen) << i;
    }

    // The example of the quantity condition with a given column.
    wis();
    tabel->zetAantalOperatoren(1, 0, 0);
    tabel->zetAantalFilter(5, 0);
    EXPECT_EQ(s(tabel->maakAantalVoorwaarde(wxS("gebruikt"), wxS(" and "))), " and (gebruikt<5)");
    tabel->zetAantalOperatoren(1, 3, 3);
    tabel->zetAantalFilter(5, 2);
    EXPECT_EQ(s(tabel->maakAantalVoorwaarde(wxS("aantal"), wxS(" and "))),
              " and (~((aantal<5)&(aantal>2)))&((aantal<5)|(aantal>2))");
    tabel->zetAantalOperatoren(0, 3, 1);
    EXPECT_EQ(s(tabel->maakAantalVoorwaarde(wxS("aantal"), wxS(" and "))), "");

    // After a filter load: the collection column editable; date, bar code
    // and value read-only.
    wis();
    tabel->query();
    for (int kolom = 0; kolom < 14; ++kolom)
    {
        const bool alleenLezen = kolom == 6 || kolom == 10 || kolom == 13;
        EXPECT_EQ(grid->IsReadOnly(0, kolom), alleenLezen) << kolom;
    }
    // The quick search differs: collection and date read-only.
    tabel->query(wxEmptyString);
    EXPECT_TRUE(grid->IsReadOnly(0, 0));
    EXPECT_TRUE(grid->IsReadOnly(0, 13));
    EXPECT_FALSE(grid->IsReadOnly(0, 10));
}

TEST_F(GridTest, filterInProjekt)
{
    item(0, "L0", 1, 1, 1, 100, 1.0);
    lijn(0, 0, "L0", 1);
    sql(wxS("update projekt0 set kommentaar='x1' where gebruiktAantal==1"));
    toonProjekt("Amp");
    const std::string zicht = s(app.geefHuidigProjektZicht());
    tabel->zetSorteerKolom(-1);

    tabel->zetAantalOperatoren(1, 0, 0);
    tabel->zetAantalFilter(5, 0);
    tabel->zetKommentaarFilter(wxS("x"), 5, 0);
    tabel->query();
    EXPECT_EQ(s(tabel->geefLaatsteQuery()),
              "select * from " + zicht +
                  " where (gebruikt<5) and (kommentaar like '%%x%%' or kommentaar2 like '%%x%%' or kommentaar3 like '%%x%%')");
    EXPECT_EQ(namen(), (LezersProef::Teksten{"L0"}));

    tabel->zetAantalOperatoren(0, 0, 0);
    tabel->zetKommentaarFilter(wxEmptyString, 2, 1);
    tabel->query();
    EXPECT_EQ(s(tabel->geefLaatsteQuery()),
              "select * from " + zicht +
                  " where (beschikbaarheid=='Satisfactory' or beschikbaarheid=='More than sufficient' or "
                  "beschikbaarheid=='Abundant')");
    EXPECT_EQ(gesorteerd(namen()), (LezersProef::Teksten{"L0", "R1"}));
    tabel->zetKommentaarFilter(wxEmptyString, 4, 2);
    tabel->query();
    EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht + " where (beschikbaarheid=='Insufficient')");
    tabel->zetKommentaarFilter(wxEmptyString, 0, 3);
    tabel->query();
    EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht + " where beschikbaarheid!='Abundant'");
    EXPECT_EQ(gesorteerd(namen()), (LezersProef::Teksten{"C5", "R1"}));
    // Out of range: no availability condition.
    tabel->zetKommentaarFilter(wxEmptyString, 9, 0);
    tabel->query();
    EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht);
    tabel->zetKommentaarFilter(wxEmptyString, 1, 7);
    tabel->query();
    EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht);

    // A part number in a project view: the name, date and quantity; without
    // a name the quantity opens the clause.
    tabel->zetStreepjesKodeFilter(wxS("123"));
    tabel->zetAantalOperatoren(3, 0, 0);
    tabel->zetAantalFilter(1, 0);
    tabel->query();
    EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht + " where (gebruikt>1)");
    EXPECT_EQ(gesorteerd(namen()), (LezersProef::Teksten{"C5", "R1"}));
    tabel->zetNaamFilter(wxS("C"));
    tabel->query();
    EXPECT_EQ(s(tabel->geefLaatsteQuery()), "select * from " + zicht + " where onderdeel like '%%C%%' and (gebruikt>1)");
    EXPECT_EQ(namen(), (LezersProef::Teksten{"C5"}));

    // After a filter load in a project view only 7 and 9-11 are editable.
    for (int kolom = 0; kolom < 15; ++kolom)
    {
        const bool bewerkbaar = kolom == 7 || (kolom >= 9 && kolom <= 11);
        EXPECT_EQ(grid->IsReadOnly(0, kolom), !bewerkbaar) << kolom;
    }
}
}
