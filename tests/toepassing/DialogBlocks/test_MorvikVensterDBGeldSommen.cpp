// Sums of money where the user reads them: the statistics line under the
// grid of a collection and of a project, the project's Cost price cells,
// its CSV and HTML exports and the project statistics dialog, each checked
// against the file's own SQL sum to the cent, with prices typed into cells
// as the user types them. Sums of quantities past 32 bits the same way.

#include "MorvikVensterDB.h"
#include "vensterStart.h"
#include "../morvikTestApplikatie.h"
#include "../gridCelProef.h"
#include "../programmaProef.h"
#include "../webProef.h"
#include "projektStatistiekDialoog.h"
#include "morvikgrid.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    class GeldVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::statistiekLabels;
        using MorvikVensterDB::statistiekWaarden;
        using MorvikVensterDB::verzamelingProjektKeuze;
    };

    // A shown amount as SQL's printf('%.2f') writes it: without the
    // currency symbol and the thousands separators of en_US.
    std::string zonderOpmaak(std::string tekst)
    {
        if (tekst.rfind("EUR", 0) == 0)
            tekst.erase(0, 3);
        std::string uit;
        for (char c : tekst)
            if (c != ',')
                uit.push_back(c);
        return uit;
    }

    // The project dialog's three lists, read while it is shown.
    class LeesProjektStatistiek : public wxExpectModalBase<ProjektStatistiekDialoog>
    {
    public:
        explicit LeesProjektStatistiek(std::vector<std::string>& kosten) : kosten(kosten) {}

    protected:
        int OnInvoked(ProjektStatistiekDialoog* dialoog) const override
        {
            for (unsigned int i = 0; i < dialoog->lijsten[2]->GetCount(); ++i)
                kosten.push_back(s(dialoog->lijsten[2]->GetString(i)));
            return wxID_OK;
        }

    private:
        std::vector<std::string>& kosten;
    };

    constexpr int NAAM = 1;
    constexpr int AANTAL = 8;
    constexpr int PRIJS = 9;
    constexpr int PROJEKT_NAAM = 2;
    constexpr int GEBRUIKT = 7;
    constexpr int KOSTPRIJS = 8;

    // Collection "Money": a thousand items at many-cent prices, "Stock" with
    // two thousand million units, and "Big" and "Dear", whose prices the test
    // types. Project "Build" uses Dear 25 times, Stock and a few others.
    class GeldSommenTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            if (!lokaal.Init(wxLANGUAGE_ENGLISH_US, wxLOCALE_DONT_LOAD_DEFAULT))
                GTEST_SKIP() << "locale not installed";
            MorvikDBTest::SetUp();
            maakEnHeropen([this] {
                const wxDateTime dag(3, wxDateTime::Mar, 2024);
                Verzameling geld(wxS("Money"), wxS("Drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
                ASSERT_EQ(app.voegToeVerzameling(geld, 1), 0);
                auto komponent = [&](const wxString& naam, int aantal, double prijs) {
                    return Komponent(geld.naam, naam, wxS("DIP8"), wxS("Maker A"), wxS("d"), wxS("https://example.org"),
                                     wxS("PN-") + naam, wxS("Drawer 1"), aantal, prijs, wxEmptyString, dag, dag);
                };
                KomponentLijst lijst;
                for (int i = 0; i < 1000; ++i)
                    lijst.Add(komponent(wxString::Format(wxS("M%04d"), i), 1 + (i * 37) % 500,
                                        static_cast<double>((i * 7919 + 13) % 1000000) / 100.0));
                lijst.Add(komponent(wxS("Stock"), 2000000000, 3956.09));
                lijst.Add(komponent(wxS("Big"), 1, 0.5));
                lijst.Add(komponent(wxS("Dear"), 30, 0.5));
                ASSERT_EQ(app.beginTransaktie(), 0);
                ASSERT_EQ(app.voegToe(lijst, 0), 0);
                app.commitTransaktie();
                Projekt build(wxS("Build"), wxS("A build"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
                ASSERT_EQ(app.voegToeProjekt(build, 1, 1), 0);
                build = app.geefProjekt(1, wxS("Build"), 0);
                const std::pair<const char*, int> lijnen[] = {{"Dear", 25}, {"Stock", 1000}, {"M0001", 7}, {"M0002", 3}};
                for (const auto& [naam, gebruikt] : lijnen)
                {
                    KomponentLijst gevonden;
                    app.geefKomponentenMetNaamVerpakking(wxS("Money"), wxString::FromUTF8(naam), wxS("DIP8"), gevonden);
                    ASSERT_EQ(gevonden.GetCount(), 1u) << naam;
                    ASSERT_EQ(app.wijsToe(gevonden[0], build, gebruikt, wxS("c"), dag, 1), 0);
                }
            });
            startVenster(venster);
            verzameling = app.geefVerzameling(1, wxS("Money"), false).naam;
            projekt = app.geefProjekt(1, wxS("Build"), 0).naam;
            kies(wxS("Money"));
            ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
            map = wxString::FromUTF8(MorvikTest::nieuweMap("geld"));
        }

        void TearDown() override
        {
            if (venster)
            {
                wxWeakRef<wxWindow> weg(venster);
                venster->Destroy();
                MorvikTest::wachtTot([&] { return !weg; });
            }
            if (!IsSkipped())
                MorvikDBTest::TearDown();
        }

        wxGrid* grid() { return venster->geefGrid(); }

        void kies(const wxString& label)
        {
            ASSERT_NO_FATAL_FAILURE(kiesVerzamelingProjekt(venster, label));
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid()->GetNumberRows() > 0; }));
        }

        void opdracht(int id)
        {
            wxCommandEvent e(wxEVT_MENU, id);
            e.SetEventObject(venster);
            venster->ProcessWindowEvent(e);
        }

        int rij(const char* naam, int kolom)
        {
            for (int r = 0; r < grid()->GetNumberRows(); ++r)
                if (grid()->GetCellValue(r, kolom) == wxString::FromUTF8(naam))
                    return r;
            ADD_FAILURE() << "no row " << naam;
            return -1;
        }

        // A real click on the cell: the grid takes the focus and the keys.
        void klikCel(int r, int kolom)
        {
            ASSERT_TRUE(GridCelProef::klikOpCel(grid(), r, kolom));
            ASSERT_TRUE(MorvikTest::wachtTot(
                [&] { return grid()->GetGridCursorRow() == r && grid()->GetGridCursorCol() == kolom; }));
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                const wxWindow* focus = wxWindow::FindFocus();
                return focus == grid() || focus == grid()->GetGridWindow();
            }));
        }

        // The text typed into the cell of the row whose name column holds
        // the name, and Enter; done once the file holds what `kolomSql`
        // reads as the text.
        void typ(const char* naam, int naamKolom, int kolom, const char* getypt, const wxString& kolomSql)
        {
            SCOPED_TRACE(naam);
            ASSERT_NO_FATAL_FAILURE(klikCel(rij(naam, naamKolom), kolom));
            wxUIActionSimulator toetsen;
            ASSERT_TRUE(toetsen.Text(getypt));
            toetsen.Char(WXK_RETURN);
            const wxString sql = wxS("select ") + kolomSql + wxS(" where k.naam==") +
                                 SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(naam));
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return tekst(sql) == getypt; })) << tekst(sql);
        }

        // The price typed into the item's Unit Value cell and Enter.
        void typPrijs(const char* naam, const char* prijs)
        {
            typ(naam, NAAM, PRIJS, prijs, wxS("k.eenheidprijs from ") + verzameling + wxS(" as k"));
        }

        // The file's own figure, committed and read by another connection.
        std::string bestand(const wxString& sql)
        {
            const std::vector<std::string> uit = bestandRijen(sql);
            return uit.size() == 1 ? uit[0] : std::string("no row");
        }

        std::string getoond(size_t i) { return zonderOpmaak(s(venster->statistiekWaarden[i]->GetLabel())); }

        // The statistics line's figure i shows the file's figure.
        void toont(size_t i, const std::string& verwacht)
        {
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return getoond(i) == verwacht; }))
                << s(venster->statistiekLabels[i]->GetLabel()) << " " << getoond(i) << " is not " << verwacht;
        }

        wxLocale lokaal;
        GeldVenster* venster = nullptr;
        wxString map;
        wxString verzameling;
        wxString projekt;
    };
}

TEST_F(GeldSommenTest, ElkeGetoondeEnGeschrevenSomIsDeSomVanHetBestand)
{
    ASSERT_NO_FATAL_FAILURE(typPrijs("Big", "23456789.12"));
    ASSERT_NO_FATAL_FAILURE(typPrijs("Dear", "123456789.99"));
    app.commitTransaktie();
    const wxString items = wxS(" from ") + verzameling;
    ASSERT_EQ(bestand(wxS("select group_concat(eenheidprijs,'|') from (select eenheidprijs") + items +
                      wxS(" where naam in ('Big','Dear') order by naam)")),
              "23456789.12|123456789.99");

    // The collection's statistics line.
    EXPECT_EQ(s(venster->statistiekLabels[2]->GetLabel()), "Sum of total values :");
    toont(2, bestand(wxS("select printf('%.2f',sum(aantal*eenheidprijs))") + items));
    toont(3, bestand(wxS("select printf('%.2f',avg(aantal*eenheidprijs))") + items));
    toont(0, bestand(wxS("select printf('%.2f',avg(eenheidprijs))") + items));
    // The spread of the unit prices around their mean, from the file's
    // variance.
    const double variantie = std::stod(bestand(wxS("select printf('%.17g',sum((eenheidprijs-g)*(eenheidprijs-g))/"
                                                   "(count(*)-1))") +
                                               items + wxS(",(select avg(eenheidprijs) as g") + items + wxS(")")));
    char afwijking[64];
    std::snprintf(afwijking, sizeof afwijking, "%.2f", std::sqrt(variantie));
    toont(1, afwijking);

    // The project's lines, its statistics line and its cost prices.
    venster->kiesView(1);
    kies(wxS("Build"));
    ASSERT_EQ(venster->geefGridBasis()->geefModus(), 1);
    const wxString lijnen = wxS(" from ") + projekt + wxS(" as p inner join ") + verzameling +
                            wxS(" as k on k.comp_id==p.onderdeel");
    auto kostVan = [&](const char* naam) {
        return bestand(wxS("select printf('%.2f',p.gebruiktAantal*k.eenheidprijs)") + lijnen + wxS(" where k.naam==") +
                       SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(naam)));
    };
    const std::string kostDear = kostVan("Dear");
    EXPECT_EQ(kostDear, "3086419749.75");
    EXPECT_EQ(s(venster->statistiekLabels[2]->GetLabel()), "Sum of cost prices :");
    toont(2, bestand(wxS("select printf('%.2f',sum(p.gebruiktAantal*k.eenheidprijs))") + lijnen));
    toont(3, bestand(wxS("select printf('%.2f',avg(p.gebruiktAantal*k.eenheidprijs))") + lijnen));

    // The grid and the exports show and write each line's cost price.
    const wxString csv = map + wxS("/build.csv");
    wxTEST_DIALOG(opdracht(10191), KiesBestand(csv));
    const wxString html = map + wxS("/build.html");
    wxTEST_DIALOG(opdracht(10193), KiesBestand(html));
    const std::string csvTekst = WebProef::leesBestand(s(csv));
    const std::string htmlTekst = zonderOpmaak(WebProef::leesBestand(s(html)));
    for (const char* naam : {"Dear", "Stock", "M0001", "M0002"})
    {
        SCOPED_TRACE(naam);
        const std::string kost = kostVan(naam);
        EXPECT_EQ(zonderOpmaak(s(grid()->GetCellValue(rij(naam, 2), KOSTPRIJS))), kost);
        std::string gevonden = "no line";
        size_t begin = 0;
        while (begin < csvTekst.size())
        {
            size_t einde = csvTekst.find("\r\n", begin);
            if (einde == std::string::npos)
                einde = csvTekst.size();
            const std::string regel = zonderOpmaak(csvTekst.substr(begin, einde - begin));
            if (regel.find(std::string(";") + naam + ";") != std::string::npos)
                gevonden = regel;
            begin = einde + 2;
        }
        EXPECT_NE(gevonden.find(";" + kost + ";"), std::string::npos) << kost << " in " << gevonden;
        EXPECT_NE(htmlTekst.find(">" + kost + "<"), std::string::npos) << kost;
    }

    // The project statistics' most expensive parts.
    std::vector<std::string> kosten;
    wxTEST_DIALOG(opdracht(10197), LeesProjektStatistiek(kosten));
    ASSERT_FALSE(kosten.empty());
    EXPECT_EQ(kosten[0], "1.  \"Dear\" in \"Money\" cost  EUR " + kostDear);
    EXPECT_NE(std::find(kosten.begin(), kosten.end(), "2.  \"Stock\" in \"Money\" cost  EUR " + kostVan("Stock")),
              kosten.end());
}

// Quantities of two thousand and one and a half thousand million add up
// past 32 bits: the project's "Total number used", after the Used cells
// were typed and after the project was chosen again, its exports' lines,
// and the collection's sum of stock after a Quantity cell was typed and
// after the collection was read again, each the file's own sum.
TEST_F(GeldSommenTest, SommenVanAantallenVoorbij32Bits)
{
    ASSERT_NO_FATAL_FAILURE(
        typ("Big", NAAM, AANTAL, "1500000000", wxS("k.aantal from ") + verzameling + wxS(" as k")));
    app.commitTransaktie();
    const std::string voorraad = bestand(wxS("select sum(aantal) from ") + verzameling);
    ASSERT_GT(std::stoll(voorraad), 3500000000LL);
    // Right after the edit (the figures of the edited rows), then read again.
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return std::to_string(venster->geefGridBasis()->geefTotalen().totaal) == voorraad; }))
        << venster->geefGridBasis()->geefTotalen().totaal << " is not " << voorraad;
    kies(wxS("Money"));
    EXPECT_EQ(std::to_string(venster->geefGridBasis()->geefTotalen().totaal), voorraad);

    venster->kiesView(1);
    kies(wxS("Build"));
    ASSERT_EQ(venster->geefGridBasis()->geefModus(), 1);
    const wxString lijnen = wxS(" from ") + projekt + wxS(" as p inner join ") + verzameling +
                            wxS(" as k on k.comp_id==p.onderdeel");
    ASSERT_NO_FATAL_FAILURE(typ("Stock", PROJEKT_NAAM, GEBRUIKT, "2000000000", wxS("p.gebruiktAantal") + lijnen));
    ASSERT_NO_FATAL_FAILURE(typ("Dear", PROJEKT_NAAM, GEBRUIKT, "1500000000", wxS("p.gebruiktAantal") + lijnen));
    app.commitTransaktie();
    const std::string gebruikt = bestand(wxS("select sum(p.gebruiktAantal)") + lijnen);
    ASSERT_EQ(gebruikt, "3500000010");
    EXPECT_EQ(s(venster->statistiekLabels[0]->GetLabel()), "Total number used :");
    toont(0, gebruikt);
    toont(1, bestand(wxS("select printf('%.2f',avg(p.gebruiktAantal))") + lijnen));
    venster->kiesView(0);
    kies(wxS("Money"));
    venster->kiesView(1);
    kies(wxS("Build"));
    toont(0, gebruikt);

    // Each line's count in the exports, as the file holds it.
    const wxString csv = map + wxS("/aantallen.csv");
    wxTEST_DIALOG(opdracht(10191), KiesBestand(csv));
    const wxString html = map + wxS("/aantallen.html");
    wxTEST_DIALOG(opdracht(10193), KiesBestand(html));
    const std::string csvTekst = WebProef::leesBestand(s(csv));
    const std::string htmlTekst = zonderOpmaak(WebProef::leesBestand(s(html)));
    for (const char* naam : {"Stock", "Dear"})
    {
        SCOPED_TRACE(naam);
        const std::string aantal = bestand(wxS("select p.gebruiktAantal") + lijnen + wxS(" where k.naam==") +
                                           SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(naam)));
        EXPECT_NE(csvTekst.find(std::string(";") + naam + ";"), std::string::npos);
        EXPECT_NE(csvTekst.find(";" + aantal + ";"), std::string::npos) << aantal;
        EXPECT_NE(htmlTekst.find(">" + aantal + "<"), std::string::npos) << aantal;
    }
}

}
