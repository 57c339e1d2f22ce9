/*
 * Draws grid cells through picture renderers onto an off-screen bitmap and reads single pixels
 * back to check placement, scaling and background. The fixture supplies a grid, a cell attribute
 * and a drawing helper that returns the canvas as a wxImage. The pictures are coloured by position
 * or in bands, so one pixel tells which part of the picture landed there. Renderers are handed a
 * pointer to a wxImage that the test owns, so the picture has to outlive the drawing. The later
 * tests turn to sizes and clones, scaling to a thumbnail without a grid, and a shown grid saved as
 * a screenshot.
 */
#include "morvikAfbeeldingRenderer.h"

#include "guitest.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/sizer.h>

#include <memory>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Every pixel tells where it came from: red = x, green = y.
    wxImage maakPatroon(int breedte, int hoogte)
    {
        wxImage beeld(breedte, hoogte);
        // The casts keep the low eight bits, so the pattern repeats after 256 columns: x = 299
        // gives red 43, the same as x = 43.
        for (int y = 0; y < hoogte; ++y)
            for (int x = 0; x < breedte; ++x)
                beeld.SetRGB(x, y, static_cast<unsigned char>(x), static_cast<unsigned char>(y), 200);
        return beeld;
    }

    wxColour pixel(const wxImage& beeld, int x, int y)
    {
        return wxColour(beeld.GetRed(x, y), beeld.GetGreen(x, y), beeld.GetBlue(x, y));
    }

    // A grid to draw against and a memory DC on a canvas filled with a
    // colour that neither the background nor the pictures use.
    class Tekenbord : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            frame = new wxFrame(nullptr, wxID_ANY, "renderer");
            grid = new wxGrid(frame, wxID_ANY);
            grid->CreateGrid(2, 2);
            grid->SetDefaultCellBackgroundColour(*wxWHITE);
            attr = grid->GetOrCreateCellAttrPtr(0, 0);
        }
        // Destroy() on a frame defers the deletion, so events are run afterwards to let it happen
        // before the next test. The grid is a child window and goes with the frame.
        void TearDown() override { frame->Destroy(); MorvikTest::verwerkEvents(); }

        wxImage teken(wxGridCellRenderer& renderer, const wxRect& cel, int breedte = 400, int hoogte = 200)
        {
            wxBitmap doek(breedte, hoogte, 24);
            {
                // The inner scope ends the DC before the bitmap is converted. While a bitmap is
                // still selected into a memory DC its contents may not be readable.
                wxMemoryDC dc(doek);
                dc.SetBackground(wxBrush(wxColour(0, 0, 255)));
                dc.Clear();
                renderer.Draw(*grid, *attr, dc, cel, 0, 0, false);
            }
            return doek.ConvertToImage();
        }

        wxFrame* frame = nullptr;
        wxGrid* grid = nullptr;
        wxGridCellAttrPtr attr;
    };
}

TEST_F(Tekenbord, GrotePlaatWordtHeelVerkleindEnGecentreerd)
{
    // A column made narrower than its pictures shows each picture whole,
    // its shape kept: a thumbnail and the bar-code placeholder's 300 x 100,
    // in thirds of red, green and blue across.
    struct Geval
    {
        wxSize plaat;
        wxRect cel;
        wxRect verwacht;
    };
    // The expected rectangles follow from the tighter side. 100 x 100 in 80 x 120 scales by 0.8 to
    // 80 x 80, and half of the 40 spare rows puts it at y = 7 + 20 = 27. 300 x 100 in 150 x 120
    // halves to 150 x 50, with 70 / 2 = 35 rows above.
    const Geval gevallen[] = {
        {wxSize(100, 100), wxRect(5, 7, 80, 120), wxRect(5, 27, 80, 80)},
        {wxSize(300, 100), wxRect(0, 0, 150, 120), wxRect(0, 35, 150, 50)},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(std::to_string(g.plaat.x) + " in " + std::to_string(g.cel.width));
        wxImage plaat(g.plaat);
        const int derde = g.plaat.x / 3;
        plaat.SetRGB(wxRect(0, 0, derde, g.plaat.y), 255, 0, 0);
        plaat.SetRGB(wxRect(derde, 0, derde, g.plaat.y), 0, 255, 0);
        // The last band takes what the division leaves over: a width of 100 gives bands of 33, 33
        // and 34, so no column stays unpainted.
        plaat.SetRGB(wxRect(2 * derde, 0, g.plaat.x - 2 * derde, g.plaat.y), 0, 0, 255);
        MorvikImageGridCellRenderer renderer(g.plaat);
        renderer.zetAfbeelding(&plaat);
        const wxImage uit = teken(renderer, g.cel);

        const wxRect& v = g.verwacht;
        const int midden = v.y + v.height / 2;
        // The samples lie two pixels inside the edges, away from pixels blended by scaling. In the
        // first case they are x = 7, 45 and 82 on row 67. A cropped picture would lose its red or
        // blue band.
        EXPECT_EQ(wxColour(255, 0, 0), pixel(uit, v.x + 2, midden));
        EXPECT_EQ(wxColour(0, 255, 0), pixel(uit, v.x + v.width / 2, midden));
        EXPECT_EQ(wxColour(0, 0, 255), pixel(uit, v.GetRight() - 2, midden));
        EXPECT_EQ(*wxWHITE, pixel(uit, v.x + 2, v.y - 2));         // background above
        EXPECT_EQ(*wxWHITE, pixel(uit, v.x + 2, v.GetBottom() + 2)); // and below
        // GetRight() is the last column inside a wxRect: 5 + 80 - 1 = 84, so column 85 must still
        // show the canvas colour.
        EXPECT_EQ(wxColour(0, 0, 255), pixel(uit, g.cel.GetRight() + 1, midden)); // nothing outside the cell
        EXPECT_EQ(g.plaat, plaat.GetSize()); // the picture itself is left alone
    }
}

TEST_F(Tekenbord, GroteCelCentreertDeDoos)
{
    // The bar-code renderer in a cell wider and higher than its 300 x 100.
    wxImage plaat = maakPatroon(300, 100);
    MorvikImageGridCellRenderer renderer(wxSize(MorvikStreepjesAfbeeldingRenderer::BREEDTE,
                                                MorvikStreepjesAfbeeldingRenderer::HOOGTE));
    renderer.zetAfbeelding(&plaat);
    const wxImage uit = teken(renderer, wxRect(0, 0, 360, 140));
    // The 300 x 100 box leaves 60 columns and 40 rows spare, so it starts at (30, 20) and ends at
    // (329, 119). Column 29 is the last one of background on the left.
    EXPECT_EQ(*wxWHITE, pixel(uit, 29, 20));
    EXPECT_EQ(wxColour(0, 0, 200), pixel(uit, 30, 20));
    EXPECT_EQ(wxColour(299 % 256, 99, 200), pixel(uit, 329, 119));
}

TEST_F(Tekenbord, KleinePlaatWordtZelfOpgerekt)
{
    wxImage plaat = maakPatroon(40, 40);
    wxImageGridCellRenderer renderer(wxSize(100, 100));
    renderer.zetAfbeelding(&plaat);
    const wxImage uit = teken(renderer, wxRect(0, 0, 100, 100));
    // The enlargement is written back into the test's own wxImage, so a caller must expect a small
    // picture to change size when drawn. Shrinking, in the first test, leaves the picture alone.
    EXPECT_EQ(wxSize(100, 100), plaat.GetSize());
    EXPECT_EQ(pixel(plaat, 99, 99), pixel(uit, 99, 99));
    EXPECT_EQ(pixel(plaat, 0, 0), pixel(uit, 0, 0));
}

TEST_F(Tekenbord, ZonderGeldigePlaatAlleenAchtergrond)
{
    wxImage ongeldig;
    wxImageGridCellRenderer renderer;
    // One renderer gets a null pointer first and then an image without data. Both must leave the
    // cell plain white, up to its last pixel at 10 + 100 - 1 = 109.
    for (wxImage* plaat : {static_cast<wxImage*>(nullptr), &ongeldig})
    {
        renderer.zetAfbeelding(plaat);
        const wxImage uit = teken(renderer, wxRect(10, 10, 100, 100));
        EXPECT_EQ(*wxWHITE, pixel(uit, 10, 10));
        EXPECT_EQ(*wxWHITE, pixel(uit, 109, 109));
        EXPECT_EQ(wxColour(0, 0, 255), pixel(uit, 110, 110));
    }
}

TEST_F(Tekenbord, GroottesEnKlonen)
{
    MorvikKomponentAfbeeldingRenderer komp;
    MorvikStreepjesAfbeeldingRenderer streep;
    wxMemoryDC dc;
    EXPECT_EQ(wxSize(100, 100), komp.GetBestSize(*grid, *attr, dc, 0, 0));
    EXPECT_EQ(wxSize(300, 100), streep.GetBestSize(*grid, *attr, dc, 0, 0));

    // Clones are plain 100 x 100 renderers without a picture.
    wxImage plaat = maakPatroon(10, 10);
    streep.zetAfbeelding(&plaat);
    // Grid renderers are reference counted and have a protected destructor, so the clone is given
    // back with DecRef() instead of delete.
    std::unique_ptr<wxGridCellRenderer, void (*)(wxGridCellRenderer*)> kloon(
        streep.Clone(), [](wxGridCellRenderer* r) { r->DecRef(); });
    auto* morvikKloon = dynamic_cast<MorvikImageGridCellRenderer*>(kloon.get());
    ASSERT_NE(nullptr, morvikKloon);
    EXPECT_EQ(wxSize(100, 100), morvikKloon->geefCelGrootte());
    EXPECT_EQ(nullptr, morvikKloon->geefAfbeelding());
}

TEST(SchaalAfbeeldingNaarCel, GeeftPngVanCelGrootte)
{
    MorvikStreepjesAfbeeldingRenderer streep;
    MorvikKomponentAfbeeldingRenderer komp;
    wxImage bron = maakPatroon(600, 150);
    // The source is marked as JPEG so that the PNG type of the result cannot simply have been
    // copied from it.
    bron.SetType(wxBITMAP_TYPE_JPEG);

    const wxImage streepDuim = schaalAfbeeldingNaarCel(streep, bron);
    EXPECT_EQ(wxSize(300, 100), streepDuim.GetSize());
    EXPECT_EQ(wxBITMAP_TYPE_PNG, streepDuim.GetType());
    const wxImage kompDuim = schaalAfbeeldingNaarCel(komp, bron);
    EXPECT_EQ(wxSize(100, 100), kompDuim.GetSize());
    // A 4:1 picture keeps its proportions: a 100x25 band in the middle,
    // transparent above and below.
    ASSERT_TRUE(kompDuim.HasAlpha());
    // Rows 10 and 90 lie well outside the band, which starts near row (100 - 25) / 2 = 37. Rows 40
    // and 60 lie inside it.
    EXPECT_EQ(0, kompDuim.GetAlpha(50, 10));
    EXPECT_EQ(0, kompDuim.GetAlpha(50, 90));
    EXPECT_EQ(255, kompDuim.GetAlpha(50, 40));
    EXPECT_EQ(255, kompDuim.GetAlpha(50, 60));

    EXPECT_EQ(wxSize(600, 150), bron.GetSize());
    EXPECT_EQ(wxBITMAP_TYPE_JPEG, bron.GetType());
    EXPECT_FALSE(schaalAfbeeldingNaarCel(komp, wxImage()).IsOk());
}

TEST_F(Tekenbord, SchermafdrukVanRasterMetPlaatjes)
{
    // The two cell sizes in a real grid, for looking at.
    static wxImage plaat = schaalAfbeeldingNaarCel(MorvikKomponentAfbeeldingRenderer(), maakPatroon(200, 200));
    // Both pictures are static because the grid keeps the renderers, which point at them, until
    // TearDown() destroys the frame after this body has returned.
    static wxImage streep = schaalAfbeeldingNaarCel(MorvikStreepjesAfbeeldingRenderer(), maakPatroon(256, 60));
    auto* komp = new MorvikImageGridCellRenderer(wxSize(100, 100));
    komp->zetAfbeelding(&plaat);
    auto* streepR = new MorvikImageGridCellRenderer(wxSize(300, 100));
    streepR->zetAfbeelding(&streep);
    // SetCellRenderer() takes over the reference from new, so the test does not release the
    // renderers itself.
    grid->SetCellRenderer(0, 0, komp);
    grid->SetCellRenderer(0, 1, streepR);
    grid->SetColSize(0, 100);
    grid->SetColSize(1, 300);
    grid->SetRowSize(0, 110);
    frame->SetClientSize(520, 260);
    frame->Show();
    // The window is painted while events are handled, so they have to run before the screenshot is
    // taken.
    MorvikTest::verwerkEvents(200);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(frame, wxString::FromUTF8(MorvikTest::nieuweMap("renderer")) + "/raster.png"));
}
}
