// The project and collection statistics dialogs: the first label in
// ascending order whatever is current, dates, counts, pictures or the
// placeholder, and the numbered top-ten lists (at most ten, no gaps, names
// in quotes after two blanks; items without a descriptor row not counted).

#include "uitvoeringProef.h"

#include "morvikAfbeeldingVeld.h"
#include "projektStatistiekDialoog.h"
#include "verzamelingStatistiekDialoog.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <cstring>

namespace MORVIK_PROEF_BESTAND
{

using LezersProef::s;
using LezersProef::Teksten;
using VerzamelingDialoogProef::schermafdrukPad;
using VerzamelingDialoogProef::vlak;

namespace
{
    Teksten regels(wxListBox* lijst)
    {
        Teksten uit;
        for (unsigned int i = 0; i < lijst->GetCount(); ++i)
            uit.push_back(s(lijst->GetString(i)));
        return uit;
    }

    bool toontPlaatsHouder(wxStaticBitmap* beeld)
    {
        const wxImage a = beeld->GetBitmap().ConvertToImage();
        const wxImage b = MorvikAfbeeldingVeld::geefPlaatje(MorvikAfbeeldingVeld::PLAATSHOUDER).ConvertToImage();
        return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
               std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
    }

    void kies(StatistiekDialoog& d, const wxString& label)
    {
        ASSERT_TRUE(d.keuze->SetStringSelection(label)) << label;
        wxCommandEvent keuze(wxEVT_CHOICE, ID_STATISTIEKDIALOOG_KEUZE);
        keuze.SetEventObject(d.keuze);
        d.keuze->GetEventHandler()->ProcessEvent(keuze);
    }

    // Rank numbers 1, 2, ... without gaps, each followed by a point and two blanks.
    void genummerd(const Teksten& lijst)
    {
        for (size_t i = 0; i < lijst.size(); ++i)
            EXPECT_EQ(lijst[i].rfind(std::to_string(i + 1) + ".  \"", 0), 0u) << lijst[i];
    }
}

// "Parts" (3 items) and "Stock": twelve items in twelve packages and one
// whose package has no row. Projects Alpha (twelve lines used 1..12 a unit,
// with a picture), Beta (three lines on Parts) and Zeta (no lines).
class StatistiekTest : public UitvoeringTest
{
protected:
    void SetUp() override
    {
        UitvoeringTest::SetUp();
        verzameling(1, "Stock");
        for (int i = 1; i <= 12; ++i)
        {
            vasteWaarde("verpakkingen", 10 + i, wxString::Format("P%02d", i).utf8_str());
            item(1, wxString::Format("R%d", i).utf8_str(), 10 + i, 1, 1, 100, 0.1 * i);
        }
        item(1, "Ghost", 99, 1, 1, 5, 1.0);
        projekt(1, "Alpha");
        for (int i = 1; i <= 12; ++i)
            lijn(1, 1, wxString::Format("R%d", i).utf8_str(), i);
        projekt(2, "Beta");
        lijn(2, 0, "LM317", 5);
        lijn(2, 0, "NE555", 2);
        lijn(2, 0, "Bob's chip", 1);
        projekt(3, "Zeta");
        unies();
        sql(wxS("update projekten set maakDatum='2024-03-04',modDatum='2024-05-06'"));
        Projekt alpha = app.geefProjekt(1, wxS("Alpha"), 1);
        alpha.afbeelding = vlak(150, 150, 10, 120, 200);
        ASSERT_EQ(app.verander(alpha, 1, 0), 0);
        Verzameling parts = app.geefVerzameling(1, wxS("Parts"), true);
        parts.afbeelding = vlak(150, 150, 200, 120, 10);
        ASSERT_EQ(app.verander(parts, 1, 0), 0);
    }
};

TEST_F(StatistiekTest, ProjektStatistiek)
{
    UitvoeringProef::Lokaliteit engels("en_US.UTF-8");
    ASSERT_TRUE(engels.actief()) << "locales-all missing";
    ASSERT_EQ(app.selecteerProjekt(1, wxS("Zeta")), 0);
    ProjektStatistiekDialoog d(frame, &app);
    EXPECT_EQ(s(d.GetTitle()), "Project Statistics");
    ASSERT_EQ(d.keuze->GetCount(), 3u);
    EXPECT_EQ(s(d.keuze->GetStringSelection()), "Alpha");
    EXPECT_EQ(s(d.maakDatum->GetValue()), "03/04/2024");
    EXPECT_EQ(s(d.aantal->GetValue()), "12");
    EXPECT_FALSE(toontPlaatsHouder(d.afbeelding));
    EXPECT_EQ(d.afbeelding->GetBitmap().ConvertToImage().GetBlue(75, 75), 200);
    // Twelve used quantities: the ten highest, numbered 1 to 10.
    const Teksten gebruik = regels(d.lijsten[1]);
    ASSERT_EQ(gebruik.size(), 10u);
    genummerd(gebruik);
    EXPECT_EQ(gebruik[0], "1.  \"R12\" in \"Stock\" was used 12 times");
    EXPECT_EQ(gebruik[9], "10.  \"R3\" in \"Stock\" was used 3 times");
    ASSERT_EQ(regels(d.lijsten[0]).size(), 1u);
    EXPECT_EQ(wxString(d.lijsten[0]->GetString(0)).Trim(), "1.  \"Stock\" was used 12 times");
    EXPECT_EQ(regels(d.lijsten[2]).size(), 10u);
    d.Show();
    EXPECT_FALSE(DialoogProef::schermafdruk(&d, wxS("projektStatistiek.png")).empty());
    EXPECT_LE(d.GetSize().x, 800);
    EXPECT_LE(d.GetSize().y, 600);
    const wxSize grootte = d.GetSize();

    // Three lines: three list lines; no picture: the placeholder again.
    kies(d, wxS("Beta"));
    EXPECT_EQ(s(d.aantal->GetValue()), "3");
    EXPECT_TRUE(toontPlaatsHouder(d.afbeelding));
    const Teksten beta = regels(d.lijsten[1]);
    EXPECT_EQ(beta, (Teksten{"1.  \"LM317\" in \"Parts\" was used 5 times", "2.  \"NE555\" in \"Parts\" was used 2 times",
                             "3.  \"Bob's chip\" in \"Parts\" was used 1 times"}));
    ASSERT_EQ(regels(d.lijsten[2]).size(), 3u);
    genummerd(regels(d.lijsten[2]));
    EXPECT_NE(regels(d.lijsten[2])[0].find("\" cost  EUR "), std::string::npos) << regels(d.lijsten[2])[0];
    // A refill does not resize the dialog.
    EXPECT_EQ(d.GetSize(), grootte);

    // No lines: count 0, three empty lists.
    kies(d, wxS("Zeta"));
    EXPECT_EQ(s(d.aantal->GetValue()), "0");
    for (wxListBox* lijst : d.lijsten)
        EXPECT_EQ(lijst->GetCount(), 0u);
}

TEST_F(StatistiekTest, VerzamelingStatistiek)
{
    ASSERT_EQ(app.selecteerVerzameling(1, wxS("Stock")), 0);
    VerzamelingStatistiekDialoog d(frame, &app);
    EXPECT_EQ(s(d.GetTitle()), "Statistics on collections");
    EXPECT_EQ(s(d.keuze->GetStringSelection()), "Parts");
    EXPECT_EQ(s(d.aantal->GetValue()), "3");
    EXPECT_FALSE(toontPlaatsHouder(d.afbeelding));
    EXPECT_EQ(regels(d.lijsten[0]), (Teksten{"1.  \"DIP8\" was used 2 times", "2.  \"SO8\" was used 1 times"}));
    EXPECT_EQ(regels(d.lijsten[1]), (Teksten{"1.  \"Maker A\" was used 2 times", "2.  \"Maker B\" was used 1 times"}));
    EXPECT_EQ(regels(d.lijsten[2]), (Teksten{"1.  \"Drawer 2\" was used 2 times", "2.  \"Drawer 1\" was used 1 times"}));
    d.Show();
    EXPECT_FALSE(DialoogProef::schermafdruk(&d, wxS("verzamelingStatistiek.png")).empty());
    EXPECT_LE(d.GetSize().x, 800);
    EXPECT_LE(d.GetSize().y, 600);

    // Thirteen items, but the one whose package has no row is in no group;
    // twelve packages give ten lines.
    kies(d, wxS("Stock"));
    EXPECT_EQ(s(d.aantal->GetValue()), "13");
    EXPECT_TRUE(toontPlaatsHouder(d.afbeelding));
    const Teksten pakketten = regels(d.lijsten[0]);
    ASSERT_EQ(pakketten.size(), 10u);
    genummerd(pakketten);
    for (const std::string& regel : pakketten)
        EXPECT_NE(regel.find("\" was used 1 times"), std::string::npos) << regel;
    EXPECT_EQ(regels(d.lijsten[1]), (Teksten{"1.  \"Maker A\" was used 13 times"}));
}

// A use another program stored past what an int holds is counted as the
// file holds it ("was used -1294967296 times" before).
TEST_F(StatistiekTest, GebruikVoorbij32BitsInDeTopLijst)
{
    sql(wxS("update projekt2 set gebruiktAantal=3000000000 where onderdeel==(select comp_id from komponenten0 "
            "where naam=='LM317')"));
    ProjektStatistiekDialoog d(frame, &app);
    kies(d, wxS("Beta"));
    const Teksten gebruik = regels(d.lijsten[1]);
    ASSERT_FALSE(gebruik.empty());
    EXPECT_EQ(gebruik[0], "1.  \"LM317\" in \"Parts\" was used 3000000000 times");
}
}
