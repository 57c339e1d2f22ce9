// The compiled-in pictures: every name the dialogs ask for renders at its
// fixed size, anything else gives nothing.
#include "desktopPlaatjes.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

namespace MORVIK_PROEF_BESTAND
{

TEST(DesktopPlaatjes, NamenEnGroottes)
{
    struct Geval
    {
        const char* naam;
        int breedte;
        int hoogte;
    };
    // The name alone fixes the size, as the caller passes none.
    const Geval gevallen[] = {
        {"vlaggen/icons8-flag_of_europe.png", 24, 24},   {"vlaggen/icons8-usa.png", 24, 24},
        {"vlaggen/icons8-israel.png", 24, 24},           {"vlaggen/icons8-south_korea.png", 24, 24},
        {"talen/vlaggen/24x24/netherlands.png", 24, 24}, {"talen/vlaggen/24x24/russia.png", 24, 24},
        {"afbeeldingen/papiergeld.jpg", 600, 300},       {"afbeeldingen/icons8-owl.png", 24, 24},
        {"afbeeldingen/SurinaamseDollar.jpg", 300, 143}, {"afbeeldingen/icons8-reviewer.png", 80, 80},
    };
    for (const Geval& g : gevallen)
    {
        // Adds the name to any failure below, since the checks themselves show only numbers.
        SCOPED_TRACE(g.naam);
        ASSERT_TRUE(DesktopPlaatjes::bestaat(g.naam));
        wxImage beeld = DesktopPlaatjes::geefAfbeelding(g.naam);
        // An ASSERT, because the size of an invalid image may not be asked for.
        ASSERT_TRUE(beeld.IsOk());
        EXPECT_EQ(beeld.GetWidth(), g.breedte);
        EXPECT_EQ(beeld.GetHeight(), g.hoogte);
    }
    // Flags keep transparent margins above and below the field.
    wxImage vlag = DesktopPlaatjes::geefAfbeelding("vlaggen/icons8-japan.png");
    // GetAlpha may only be called on an image that has an alpha channel.
    ASSERT_TRUE(vlag.HasAlpha());
    // Row 1 of the 24 lies in the top margin and is fully transparent, while (12, 12) is the
    // centre and fully opaque.
    EXPECT_EQ(vlag.GetAlpha(12, 1), 0);
    EXPECT_EQ(vlag.GetAlpha(12, 12), 255);
    EXPECT_GT(vlag.GetRed(12, 12), 150); // the red disc in the middle
    EXPECT_LT(vlag.GetGreen(12, 12), 60);

    // Names are matched by case: icons8-usa.png exists, icons8-USA.png does not. All three
    // functions have to agree on that.
    for (const char* onbekend : {"", "vlaggen/icons8-USA.png", "vlaggen/icons8-atlantis.png"})
    {
        EXPECT_FALSE(DesktopPlaatjes::bestaat(onbekend));
        EXPECT_FALSE(DesktopPlaatjes::geefBitmap(onbekend).IsOk());
        EXPECT_FALSE(DesktopPlaatjes::geefAfbeelding(onbekend).IsOk());
    }
}

TEST(DesktopPlaatjes, TekenSVG)
{
    // Other picture tables render their own SVG text through the same helper.
    const wxBitmap rood = DesktopPlaatjes::tekenSVG(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"6\" viewBox=\"0 0 10 6\">"
        "<rect x=\"0\" y=\"0\" width=\"10\" height=\"6\" fill=\"#ff0000\"/></svg>",
        wxSize(20, 12));
    // The drawing of 10 x 6 is scaled by two to 20 x 12. The proportions match, so red covers the
    // bitmap and (10, 6) is its centre.
    ASSERT_TRUE(rood.IsOk());
    EXPECT_EQ(rood.GetSize(), wxSize(20, 12));
    const wxImage beeld = rood.ConvertToImage();
    EXPECT_EQ(beeld.GetRed(10, 6), 255);
    EXPECT_EQ(beeld.GetGreen(10, 6), 0);

    // Failure is reported through an invalid bitmap, so callers test IsOk before using it.
    EXPECT_FALSE(DesktopPlaatjes::tekenSVG("geen plaatje", wxSize(16, 16)).IsOk());
    EXPECT_FALSE(DesktopPlaatjes::tekenSVG("", wxSize(16, 16)).IsOk());
}
}
