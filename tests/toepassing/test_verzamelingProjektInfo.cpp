// The information dialog of a collection or a project: heading, the
// description that replaces the creation text, dates, the item count (also
// 0 and a count that fails) and the picture stretched to 150 x 150 or the
// placeholder.

#include "uitvoeringProef.h"

#include "morvikAfbeeldingVeld.h"
#include "verzamelingProjektInfoDialoog.h"

#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstring>

namespace MORVIK_PROEF_BESTAND
{

using LezersProef::s;
using VerzamelingDialoogProef::schermafdrukPad;
using VerzamelingDialoogProef::vlak;

namespace
{
    bool zelfdeBeeld(const wxImage& a, const wxImage& b)
    {
        return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
               std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
    }

    bool toontPlaatsHouder(wxStaticBitmap* beeld)
    {
        return zelfdeBeeld(beeld->GetBitmap().ConvertToImage(),
                           MorvikAfbeeldingVeld::geefPlaatje(MorvikAfbeeldingVeld::PLAATSHOUDER).ConvertToImage());
    }
}

TEST_F(UitvoeringTest, VerzamelingInformatie)
{
    UitvoeringProef::Lokaliteit engels("en_US.UTF-8");
    ASSERT_TRUE(engels.actief()) << "locales-all missing";
    sql(wxS("update verzamelingen set beschrijving='',maakDatum='2023-11-12',modDatum='2024-01-31' where naam=='komponenten0'"));
    verzameling(1, "Empty");
    unies();

    VerzamelingProjektInfoDialoog d(frame, &app, app.geefVerzameling(1, wxS("Parts"), true));
    EXPECT_EQ(s(d.kop->GetLabel()), "Parts");
    // The creation text does not outlive an empty description.
    EXPECT_TRUE(d.beschrijving->GetValue().empty());
    EXPECT_EQ(s(d.maakDatum->GetLabel()), "11/12/2023");
    EXPECT_EQ(s(d.modDatum->GetLabel()), "01/31/2024");
    EXPECT_EQ(s(d.totaalLabel->GetLabel()), "Total  :");
    EXPECT_EQ(s(d.aantal->GetLabel()), "3 items");
    EXPECT_TRUE(toontPlaatsHouder(d.afbeelding));
    d.Show();
    MorvikTest::verwerkEvents(150);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(&d, schermafdrukPad("verzamelingProjektInfo_verzameling")));
    EXPECT_LE(d.GetSize().x, 800);
    EXPECT_LE(d.GetSize().y, 600);

    VerzamelingProjektInfoDialoog leeg(frame, &app, app.geefVerzameling(1, wxS("Empty"), true));
    EXPECT_EQ(s(leeg.aantal->GetLabel()), "0 items");

    // A count that fails shows -1 and is reported.
    sql(wxS("drop view kompZicht1"));
    LogVanger logVanger;
    VerzamelingProjektInfoDialoog kapot(frame, &app, app.geefVerzameling(1, wxS("Empty"), true));
    EXPECT_EQ(s(kapot.aantal->GetLabel()), "-1 items");
    EXPECT_GE(logVanger.aantal(wxLOG_Error), 1u);
}

TEST_F(UitvoeringTest, ProjektInformatieMetUitgerekteAfbeelding)
{
    projektMetLijnen(1, "Amp", {{"LM317", 2}, {"NE555", 1}});
    Projekt projekt = app.geefProjekt(1, wxS("Amp"), 1);
    projekt.beschrijving = wxS("Two chips, 100% loud");
    // 300 x 100, blue with a green band on top: stretched, the band stays whole.
    wxImage beeld = vlak(300, 100, 20, 40, 220);
    beeld.SetRGB(wxRect(0, 0, 300, 10), 30, 200, 40);
    projekt.afbeelding = beeld;

    VerzamelingProjektInfoDialoog d(frame, &app, projekt);
    EXPECT_EQ(s(d.kop->GetLabel()), "Amp");
    EXPECT_EQ(s(d.beschrijving->GetValue()), "Two chips, 100% loud");
    EXPECT_EQ(s(d.aantal->GetLabel()), "2 items");
    const wxImage getoond = d.afbeelding->GetBitmap().ConvertToImage();
    ASSERT_EQ(getoond.GetSize(), wxSize(150, 150));
    EXPECT_EQ(getoond.GetGreen(75, 2), 200);
    EXPECT_EQ(getoond.GetGreen(75, 12), 200);
    EXPECT_EQ(getoond.GetBlue(75, 20), 220);
    EXPECT_EQ(getoond.GetBlue(149, 149), 220);
    // Shown whole, not squeezed into the size the control was made with.
    EXPECT_GE(d.afbeelding->GetSize().x, 150);
    EXPECT_GE(d.afbeelding->GetSize().y, 150);
    d.Show();
    MorvikTest::verwerkEvents(150);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(&d, schermafdrukPad("verzamelingProjektInfo_projekt")));
    EXPECT_LE(d.GetSize().x, 800);
    EXPECT_LE(d.GetSize().y, 600);
}
}
