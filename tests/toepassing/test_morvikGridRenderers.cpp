// The picture cells of the collection view draw their row's picture from
// the grid table, the placeholder where none is stored, and only the
// background where there is nothing to draw.

#include "gridBewerkenProef.h"

#include "morvikAfbeeldingRenderer.h"
#include "morvikTekstRenderer.h"
#include "testomgeving.h"

#include <wx/dcmemory.h>

#include <cstring>
#include <iterator>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    wxColour pixel(const wxImage& beeld, int x, int y)
    {
        return wxColour(beeld.GetRed(x, y), beeld.GetGreen(x, y), beeld.GetBlue(x, y));
    }

    const wxColour doekKleur(0, 0, 255);
}

class GridRenderersTest : public GridBewerkenTest
{
protected:
    // Draws cell (row, col) with the renderer into a canvas of a colour no
    // picture uses.
    wxImage teken(wxGridCellRenderer& renderer, int rij, int kolom, const wxRect& cel)
    {
        wxGridCellAttrPtr attr = grid->GetOrCreateCellAttrPtr(rij < 0 ? 0 : rij, kolom);
        wxBitmap doek(cel.GetRight() + 11, cel.GetBottom() + 11, 24);
        {
            wxMemoryDC dc(doek);
            dc.SetBackground(wxBrush(doekKleur));
            dc.Clear();
            renderer.Draw(*grid, *attr, dc, cel, rij, kolom, false);
        }
        return doek.ConvertToImage();
    }

    static bool zelfde(const wxImage& a, const wxImage& b, const wxPoint& plek)
    {
        for (int y = 0; y < b.GetHeight(); ++y)
            for (int x = 0; x < b.GetWidth(); ++x)
                if (pixel(a, plek.x + x, plek.y + y) != pixel(b, x, y))
                    return false;
        return true;
    }

    static bool alleenAchtergrond(const wxImage& uit, const wxRect& cel)
    {
        for (int y = cel.y; y <= cel.GetBottom(); ++y)
            for (int x = cel.x; x <= cel.GetRight(); ++x)
                if (pixel(uit, x, y) != *wxWHITE)
                    return false;
        return pixel(uit, cel.GetRight() + 1, cel.y) == doekKleur;
    }
};

TEST_F(GridRenderersTest, ElkeRijTekentZijnEigenPlaatje)
{
    toonDelen();
    MorvikKomponentAfbeeldingRenderer komp;
    MorvikStreepjesAfbeeldingRenderer streep;
    const wxRect kleineCel(4, 6, 100, 100);
    const wxRect breedCel(4, 6, 300, 100);

    // The stored picture (4:3), as its thumbnail: the cell's full width,
    // centred in its height, with its proportions kept.
    wxImage uit = teken(komp, rij("R1"), 3, kleineCel);
    EXPECT_EQ(*wxRED, pixel(uit, 4, 56));
    EXPECT_EQ(*wxRED, pixel(uit, 103, 56));
    EXPECT_EQ(*wxRED, pixel(uit, 53, 6 + 20));
    EXPECT_EQ(*wxRED, pixel(uit, 53, 6 + 80));
    EXPECT_NE(*wxRED, pixel(uit, 53, 6 + 2));
    EXPECT_NE(*wxRED, pixel(uit, 53, 6 + 97));
    EXPECT_EQ(doekKleur, pixel(uit, 104, 105));
    EXPECT_EQ(nullptr, komp.geefAfbeelding()); // no pointer kept after drawing

    // No picture stored: the placeholder of the kind, exactly.
    uit = teken(komp, rij("R10"), 3, kleineCel);
    EXPECT_TRUE(zelfde(uit, MorvikGridBasis::geefPlaatsVervanger(2), kleineCel.GetTopLeft()));
    uit = teken(streep, rij("R1"), 6, breedCel);
    EXPECT_TRUE(zelfde(uit, MorvikGridBasis::geefPlaatsVervanger(3), breedCel.GetTopLeft()));

    // The bar-code thumbnail: the 600 pixel bars scaled to 300.
    uit = teken(streep, rij("C5"), 6, breedCel);
    EXPECT_EQ(*wxBLACK, pixel(uit, 4 + 2, 50));
    EXPECT_EQ(*wxWHITE, pixel(uit, 4 + 7, 50));
    EXPECT_EQ(*wxBLACK, pixel(uit, 4 + 292, 50));
    EXPECT_EQ(nullptr, streep.geefAfbeelding());
}

TEST_F(GridRenderersTest, NietsTeTekenenIsAlleenAchtergrond)
{
    toonDelen();
    MorvikKomponentAfbeeldingRenderer komp;
    MorvikStreepjesAfbeeldingRenderer streep;
    const wxRect cel(3, 3, 100, 100);

    // First a picture, then a row with nothing: the cell must not keep the
    // previous row's pixels.
    EXPECT_FALSE(alleenAchtergrond(teken(komp, rij("R1"), 3, cel), cel));
    EXPECT_TRUE(alleenAchtergrond(teken(komp, 7, 3, cel), cel));
    EXPECT_TRUE(alleenAchtergrond(teken(streep, -1, 6, cel), cel));

    // A grid without the program's table.
    wxGrid anders(frame, wxID_ANY);
    anders.CreateGrid(2, 2);
    anders.SetDefaultCellBackgroundColour(*wxWHITE);
    wxGridCellAttrPtr attr = anders.GetOrCreateCellAttrPtr(0, 0);
    wxBitmap doek(110, 110, 24);
    {
        wxMemoryDC dc(doek);
        dc.SetBackground(wxBrush(doekKleur));
        dc.Clear();
        komp.Draw(anders, *attr, dc, cel, 0, 0, false);
    }
    EXPECT_TRUE(alleenAchtergrond(doek.ConvertToImage(), cel));

    // The project view: the background only, for every row.
    toonAmp();
    for (int r = 0; r < 2; ++r)
    {
        EXPECT_TRUE(alleenAchtergrond(teken(komp, r, 3, cel), cel));
        EXPECT_TRUE(alleenAchtergrond(teken(streep, r, 6, cel), cel));
    }
}

TEST_F(GridRenderersTest, UitrekkenRaaktDePlaatjesVanDeTabelNiet)
{
    toonDelen();
    const int lm = rij("R1");
    MorvikKomponentAfbeeldingRenderer komp;
    // A thumbnail smaller than the cell is stretched when drawn; the row's
    // picture itself stays as it is.
    tabel->geefKomponentPtr(lm)->afbeelding = effen(40, 40, *wxGREEN);
    const wxRect cel(0, 0, 100, 100);
    wxImage uit = teken(komp, lm, 3, cel);
    EXPECT_EQ(*wxGREEN, pixel(uit, 99, 99));
    EXPECT_EQ(wxSize(40, 40), tabel->geefKomponentPtr(lm)->afbeelding.GetSize());

    // The shared placeholder, drawn in a cell larger and one smaller than
    // itself, stays as it was.
    const wxImage voor = MorvikGridBasis::geefPlaatsVervanger(2).Copy();
    MorvikStreepjesAfbeeldingRenderer streep;
    teken(komp, rij("R10"), 3, wxRect(0, 0, 160, 140));
    teken(komp, rij("R10"), 3, wxRect(0, 0, 60, 30));
    teken(streep, rij("R10"), 6, wxRect(0, 0, 400, 120));
    const wxImage& na = MorvikGridBasis::geefPlaatsVervanger(2);
    ASSERT_EQ(voor.GetSize(), na.GetSize());
    EXPECT_EQ(0, memcmp(voor.GetData(), na.GetData(), static_cast<size_t>(voor.GetWidth() * voor.GetHeight() * 3)));
    EXPECT_EQ(wxSize(300, 100), MorvikGridBasis::geefPlaatsVervanger(3).GetSize());
}

TEST_F(GridRenderersTest, SchermafdrukVanHetRaster)
{
    toonDelen();
    frame->SetClientSize(1180, 470);
    grid->SetColSize(0, 70);
    MorvikTest::verwerkEvents(300);
    const wxString pad = bewaarSchermafdruk(wxS("grid-verzameling.png"));
    ASSERT_FALSE(pad.empty());
    wxImage beeld(pad, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(beeld.IsOk());

    // The middle of a cell in frame coordinates.
    auto midden = [&](int r, int k) {
        const wxRect cel = grid->CellToRect(r, k);
        wxPoint p = grid->CalcScrolledPosition(cel.GetPosition());
        p = frame->ScreenToClient(grid->GetGridWindow()->ClientToScreen(p));
        return wxPoint(p.x + cel.width / 2, p.y + cel.height / 2);
    };
    const wxPoint lmBeeld = midden(rij("R1"), 3);
    EXPECT_EQ(*wxRED, pixel(beeld, lmBeeld.x, lmBeeld.y));
    // The placeholders: white with grey writing somewhere in the middle.
    for (const wxPoint& p : {midden(rij("R10"), 3), midden(rij("R1"), 6)})
    {
        int grijs = 0;
        for (int dy = -10; dy <= 10; ++dy)
            for (int dx = -40; dx <= 40; ++dx)
                grijs += pixel(beeld, p.x + dx, p.y + dy).Red() < 200;
        EXPECT_GT(grijs, 3) << p.x << "," << p.y;
        EXPECT_NE(*wxRED, pixel(beeld, p.x, p.y));
    }
    const wxPoint neStreep = midden(rij("C5"), 6);
    int zwart = 0, wit = 0;
    for (int dx = -100; dx < 100; ++dx)
    {
        zwart += pixel(beeld, neStreep.x + dx, neStreep.y) == *wxBLACK;
        wit += pixel(beeld, neStreep.x + dx, neStreep.y) == *wxWHITE;
    }
    EXPECT_GT(zwart, 60);
    EXPECT_GT(wit, 60);

    // The project view has no picture columns.
    toonAmp();
    MorvikTest::verwerkEvents(200);
    EXPECT_FALSE(bewaarSchermafdruk(wxS("grid-projekt.png")).empty());
}

TEST_F(GridRenderersTest, WeinigVolledigeDecoderingenPerTekenBeurt)
{
    toonDelen();
    // Six items whose thumbnails the cache does not hold yet.
    for (int i = 0; i < 6; ++i)
    {
        const std::string naam = "X" + std::to_string(i);
        item(0, naam.c_str(), 1, 1, 1, 1, 1.0);
        ASSERT_EQ(app.veranderAfbeelding(komp(naam.c_str(), "DIP8"), 0, effen(120, 90, wxColour(0, 128, 0)), 1), 0);
    }
    tabel->query(wxEmptyString, false);

    // One paint makes a few from the full pictures; the others wait.
    int getekend = 0;
    for (int i = 0; i < 6; ++i)
        getekend += tabel->haalAfbeeldingOp(rij(("X" + std::to_string(i)).c_str()), 2, true) != nullptr;
    EXPECT_EQ(getekend, MorvikGridBasis::DECODEER_PER_BEURT);
    // Right after the paint the waiting ones are made.
    MorvikTest::verwerkEvents(100);
    for (int i = 0; i < 6; ++i)
    {
        const wxImage& duim = tabel->geefKomponentPtr(rij(("X" + std::to_string(i)).c_str()))->afbeelding;
        ASSERT_TRUE(duim.IsOk()) << i;
        EXPECT_EQ(wxSize(100, 100), duim.GetSize());
    }
    // Outside a paint (an export, say) there is no limit.
    tabel->query(wxEmptyString, false);
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(nullptr, tabel->haalAfbeeldingOp(rij(("X" + std::to_string(i)).c_str()), 3)) << i;
}

TEST_F(GridRenderersTest, RijenZonderPlaatjeVragenNietsBijHetTekenen)
{
    // Only R10 and O'Neil have neither picture: their first paint after the
    // load, with the work it queues, runs no statement at all.
    tabel->zetAfbeeldingFilter(1);
    tabel->zetStreepjesAfbeeldingFilter(1);
    toonDelen();
    tabel->query();
    ASSERT_EQ(namen(), (LezersProef::Teksten{"O'Neil", "R10"}));
    MorvikTest::verwerkEvents(50);
    tabel->query();
    {
        StatementTeller teller(app.GetDatabaseHandle());
        VerfTeller verven(grid->GetGridWindow());
        grid->Update();
        MorvikTest::verwerkEvents(50);
        ASSERT_GT(verven.aantal, 0);
        for (int r = 0; r < 2; ++r)
        {
            EXPECT_EQ(tabel->haalAfbeeldingOp(r, 2, true), &MorvikGridBasis::geefPlaatsVervanger(2));
            EXPECT_EQ(tabel->haalAfbeeldingOp(r, 3, true), &MorvikGridBasis::geefPlaatsVervanger(3));
        }
        EXPECT_EQ(teller.aantal, 0);
    }

    // The whole collection: a row with a picture of one kind still gets its
    // thumbnail, and only for that kind.
    tabel->zetAfbeeldingFilter(0);
    tabel->zetStreepjesAfbeeldingFilter(0);
    tabel->query(wxEmptyString);
    {
        StatementTeller teller(app.GetDatabaseHandle());
        EXPECT_EQ(tabel->haalAfbeeldingOp(rij("R1"), 3), &MorvikGridBasis::geefPlaatsVervanger(3));
        EXPECT_EQ(tabel->haalAfbeeldingOp(rij("C5"), 2), &MorvikGridBasis::geefPlaatsVervanger(2));
        EXPECT_EQ(teller.aantal, 0);
    }
    const wxImage* duim = tabel->haalAfbeeldingOp(rij("R1"), 2);
    ASSERT_NE(duim, nullptr);
    EXPECT_EQ(*wxRED, pixel(*duim, 50, 50));
    const wxImage* streep = tabel->haalAfbeeldingOp(rij("C5"), 3);
    ASSERT_NE(streep, nullptr);
    EXPECT_NE(streep, &MorvikGridBasis::geefPlaatsVervanger(3));

    // A picture stored after the load shows once its row is told, as the
    // program does after storing one.
    Komponent k;
    tabel->geefKomponent(k, rij("R10"));
    ASSERT_EQ(app.veranderAfbeelding(k, 0, effen(120, 90, *wxGREEN), 1), 0);
    tabel->wisAfbeelding(rij("R10"), 2);
    duim = tabel->haalAfbeeldingOp(rij("R10"), 2);
    ASSERT_NE(duim, nullptr);
    EXPECT_EQ(*wxGREEN, pixel(*duim, 50, 50));
}

// The text cells draw their text with one measurement at most; they must
// look exactly as the toolkit's renderers draw the same cell.
TEST_F(GridRenderersTest, TekstCellenZoalsDeToolkitZe)
{
    auto* eigen = new wxGrid(frame, wxID_ANY);
    eigen->CreateGrid(2, 3);
    eigen->SetDefaultCellFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS)));
    eigen->SetDefaultCellTextColour(wxColour(0, 0, 160));
    eigen->SetCellValue(1, 1, wxS("next"));
    const wxRect cel(2, 3, 100, 22);
    auto tekenMet = [&](wxGridCellRenderer& renderer, int rij, bool gekozen) {
        wxGridCellAttrPtr attr = eigen->GetOrCreateCellAttrPtr(rij, 0);
        wxBitmap doek(cel.GetRight() + 150, cel.GetBottom() + 11, 24);
        {
            wxMemoryDC dc(doek);
            dc.SetBackground(wxBrush(doekKleur));
            dc.Clear();
            renderer.Draw(*eigen, *attr, dc, cel, rij, 0, gekozen);
        }
        return doek.ConvertToImage();
    };
    auto gelijk = [](const wxImage& a, const wxImage& b) {
        return a.GetSize() == b.GetSize() &&
               memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth() * a.GetHeight() * 3)) == 0;
    };

    const char* const teksten[] = {"R10",
                                   "",
                                   "A text much wider than the cell it is in",
                                   "Capacitor, 5% tolerance, rated 50 V, lot 12",
                                   "https://parts.example.com/p/000123",
                                   "1,234.50"};
    wxGridCellStringRenderer tekst;
    wxGridCellNumberRenderer getal;
    wxGridCellAutoWrapStringRenderer omslag;
    MorvikTekstRenderer snelTekst;
    MorvikGetalRenderer snelGetal;
    MorvikOmslagRenderer snelOmslag;
    const std::pair<wxGridCellRenderer*, wxGridCellRenderer*> paren[] = {
        {&tekst, &snelTekst}, {&getal, &snelGetal}, {&omslag, &snelOmslag}};
    // Row 0 runs on into an empty neighbour, row 1 has a neighbour.
    for (int rij = 0; rij < 2; ++rij)
        for (const char* t : teksten)
            for (bool gekozen : {false, true})
                for (size_t p = 0; p < std::size(paren); ++p)
                {
                    eigen->SetCellValue(rij, 0, wxString::FromUTF8(t));
                    EXPECT_TRUE(gelijk(tekenMet(*paren[p].first, rij, gekozen), tekenMet(*paren[p].second, rij, gekozen)))
                        << t << ", row " << rij << ", renderer " << p << (gekozen ? ", selected" : "");
                }
}
}
