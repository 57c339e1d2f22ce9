#include "zembrelGridCellChoiceRenderer.h"

#include "guitest.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/settings.h>

#include <memory>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    wxColour pixel(const wxImage& beeld, int x, int y)
    {
        return wxColour(beeld.GetRed(x, y), beeld.GetGreen(x, y), beeld.GetBlue(x, y));
    }

    // A plain grid whose cell (0, 0) holds a long text, drawn into a memory
    // DC that is filled with a colour nothing else uses.
    class KeuzeCel : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            frame = new wxFrame(nullptr, wxID_ANY, "keuze");
            grid = new wxGrid(frame, wxID_ANY);
            grid->CreateGrid(2, 2);
            grid->SetDefaultCellBackgroundColour(*wxWHITE);
            grid->SetDefaultCellTextColour(*wxBLACK);
            grid->SetCellValue(0, 0, wxString('W', 60));
            attr = grid->GetOrCreateCellAttrPtr(0, 0);
        }
        void TearDown() override
        {
            attr = wxGridCellAttrPtr();
            frame->Destroy();
            MorvikTest::verwerkEvents();
        }

        wxImage teken(wxGridCellRenderer& renderer, const wxRect& cel)
        {
            wxBitmap doek(200, 80, 24);
            {
                wxMemoryDC dc(doek);
                dc.SetBackground(wxBrush(achter));
                dc.Clear();
                renderer.Draw(*grid, *attr, dc, cel, 0, 0, false);
            }
            return doek.ConvertToImage();
        }

        const wxColour achter = wxColour(0, 0, 255);
        wxFrame* frame = nullptr;
        wxGrid* grid = nullptr;
        wxGridCellAttrPtr attr;
    };
}

TEST_F(KeuzeCel, KnopPijlEnTekstVakInEenCelVanTwintigPixels)
{
    const wxColour tekst = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    const wxColour vlak = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour schaduw = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const wxColour licht = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    ASSERT_NE(tekst, vlak) << "the theme must tell the button parts apart";

    wxZembrelGridCellChoiceRenderer renderer(0);
    const wxRect cel(10, 10, 120, 20);
    const wxImage uit = teken(renderer, cel);
    const int rechts = cel.GetRight() + 1; // 130
    const int bx = rechts - 17;            // 113
    const int by = cel.y + 1;              // 11

    // The button is 18 pixels high: rows 11 to 28, its dark edge on row 28.
    EXPECT_EQ(tekst, pixel(uit, bx + 4, by + 17));
    EXPECT_EQ(*wxWHITE, pixel(uit, bx + 4, by + 18)); // cell background below it
    EXPECT_EQ(*wxWHITE, pixel(uit, bx + 4, cel.y));   // and above it
    EXPECT_EQ(tekst, pixel(uit, rechts - 1, by + 5)); // right dark edge
    EXPECT_EQ(schaduw, pixel(uit, bx + 4, by + 16));
    EXPECT_EQ(schaduw, pixel(uit, rechts - 2, by + 5));
    EXPECT_EQ(licht, pixel(uit, bx + 4, by + 1));
    EXPECT_EQ(licht, pixel(uit, bx + 1, by + 5));
    EXPECT_EQ(vlak, pixel(uit, bx + 3, by + 3));

    // The arrow's top row is by + 7, its point three rows lower.
    EXPECT_EQ(vlak, pixel(uit, bx + 8, by + 6));
    EXPECT_EQ(tekst, pixel(uit, bx + 8, by + 7));
    EXPECT_EQ(tekst, pixel(uit, bx + 8, by + 9));
    EXPECT_EQ(vlak, pixel(uit, bx + 8, by + 12));

    // The long text runs up to 20 pixels before the right edge, not further.
    bool tekstTotDeRand = false;
    for (int y = cel.y; y < cel.y + cel.height; ++y)
    {
        for (int x = rechts - 24; x < rechts - 20; ++x)
            tekstTotDeRand |= pixel(uit, x, y) != *wxWHITE;
        for (int x = rechts - 20; x < bx; ++x)
            EXPECT_EQ(*wxWHITE, pixel(uit, x, y)) << x << "," << y;
    }
    EXPECT_TRUE(tekstTotDeRand);
    // Nothing outside the cell.
    EXPECT_EQ(achter, pixel(uit, rechts, by + 5));
    EXPECT_EQ(achter, pixel(uit, bx, cel.y + cel.height));
}

TEST_F(KeuzeCel, LageCellenEnOptieEen)
{
    wxZembrelGridCellChoiceRenderer renderer(0);
    // Six pixels high: background only, no button and no text.
    wxImage uit = teken(renderer, wxRect(10, 10, 120, 6));
    for (int y = 10; y < 16; ++y)
        for (int x = 10; x < 130; ++x)
            ASSERT_EQ(*wxWHITE, pixel(uit, x, y)) << x << "," << y;
    // One pixel high: the background line only.
    uit = teken(renderer, wxRect(10, 10, 120, 1));
    EXPECT_EQ(*wxWHITE, pixel(uit, 125, 10));
    EXPECT_EQ(achter, pixel(uit, 125, 11));

    // Seven pixels: a button of five.
    uit = teken(renderer, wxRect(10, 10, 120, 7));
    EXPECT_EQ(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT), pixel(uit, 117, 15));

    // Option 1 puts a dotted black line along the top, option 0 none.
    wxZembrelGridCellChoiceRenderer gestippeld(1);
    uit = teken(gestippeld, wxRect(10, 10, 120, 20));
    // (Cairo draws the dots nearly black.)
    int zwart = 0;
    for (int x = 10; x < 110; ++x)
        zwart += pixel(uit, x, 10).Red() < 64 && pixel(uit, x, 10).Blue() < 64;
    EXPECT_GT(zwart, 20);
    EXPECT_LT(zwart, 90);
    uit = teken(renderer, wxRect(10, 10, 120, 20));
    for (int x = 10; x < 110; ++x)
        EXPECT_EQ(*wxWHITE, pixel(uit, x, 10));
}

TEST_F(KeuzeCel, KloonEnBesteBreedte)
{
    // The best width leaves room for the button beside the text.
    wxZembrelGridCellChoiceRenderer knop(0);
    wxGridCellStringRenderer kaal;
    wxMemoryDC dc;
    dc.SetFont(grid->GetDefaultCellFont());
    EXPECT_EQ(kaal.GetBestSize(*grid, *attr, dc, 0, 0).x + 21, knop.GetBestSize(*grid, *attr, dc, 0, 0).x);

    wxZembrelGridCellChoiceRenderer renderer(1);
    std::unique_ptr<wxGridCellRenderer, void (*)(wxGridCellRenderer*)> kloon(
        renderer.Clone(), [](wxGridCellRenderer* r) { r->DecRef(); });
    auto* zembrel = dynamic_cast<wxZembrelGridCellChoiceRenderer*>(kloon.get());
    ASSERT_NE(nullptr, zembrel);
    EXPECT_EQ(1, zembrel->geefOptie());
}

TEST_F(KeuzeCel, SchermafdrukInEenRaster)
{
    grid->SetCellValue(1, 0, wxS("SMD    "));
    grid->SetColSize(0, 160);
    grid->SetRowSize(0, 20);
    grid->SetRowSize(1, 26);
    grid->SetCellRenderer(0, 0, new wxZembrelGridCellChoiceRenderer(0));
    grid->SetCellRenderer(1, 0, new wxZembrelGridCellChoiceRenderer(1));
    frame->SetClientSize(400, 160);
    frame->Show();
    MorvikTest::verwerkEvents(200);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(frame, wxString::FromUTF8(MorvikTest::nieuweMap("keuzecel")) + "/raster.png"));
}
}
