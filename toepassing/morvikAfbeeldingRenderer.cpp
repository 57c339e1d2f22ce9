#include "morvikAfbeeldingRenderer.h"

#include "morvikgrid.h"

#include <algorithm>
#include <cmath>

MorvikImageGridCellRenderer::MorvikImageGridCellRenderer(const wxSize& celGrootte)
    : wxImageGridCellRenderer(celGrootte)
{
}

wxGridCellRenderer* MorvikImageGridCellRenderer::Clone() const
{
    return new MorvikImageGridCellRenderer(wxSize(100, 100));
}

void MorvikImageGridCellRenderer::tekenRijAfbeelding(int soort, wxGrid& grid, wxGridCellAttr& attr, wxDC& dc,
                                                     const wxRect& rect, int row, int col, bool isSelected)
{
    auto* tabel = dynamic_cast<MorvikGridBasis*>(grid.GetTable());
    const wxImage* beeld = tabel && tabel->geefModus() == 0 ? tabel->haalAfbeeldingOp(row, soort, true) : nullptr;
    if (!beeld)
    {
        // Always the background: a cell left alone keeps whatever the
        // previous row drew there before a scroll.
        wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }
    // Drawing stretches a picture smaller than the cell in place; the table's
    // pictures (the shared placeholder among them) are drawn through a handle
    // of our own, so that a stretch never reaches them.
    wxImage eigen = *beeld;
    zetAfbeelding(&eigen);
    wxImageGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    // The table frees its pictures when it reloads; keep no pointer.
    zetAfbeelding(nullptr);
}

MorvikKomponentAfbeeldingRenderer::MorvikKomponentAfbeeldingRenderer()
    : MorvikImageGridCellRenderer(wxSize(BREEDTE, HOOGTE))
{
}

void MorvikKomponentAfbeeldingRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                                             int row, int col, bool isSelected)
{
    tekenRijAfbeelding(2, grid, attr, dc, rect, row, col, isSelected);
}

MorvikStreepjesAfbeeldingRenderer::MorvikStreepjesAfbeeldingRenderer()
    : MorvikImageGridCellRenderer(wxSize(BREEDTE, HOOGTE))
{
}

void MorvikStreepjesAfbeeldingRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                                             int row, int col, bool isSelected)
{
    tekenRijAfbeelding(3, grid, attr, dc, rect, row, col, isSelected);
}

wxImage schaalAfbeeldingNaarCel(const wxImageGridCellRenderer& renderer, const wxImage& afbeelding)
{
    if (!afbeelding.IsOk())
        return wxImage();
    const wxSize cel = renderer.geefCelGrootte();
    const int breedte = afbeelding.GetWidth();
    const int hoogte = afbeelding.GetHeight();
    if (cel.GetWidth() <= 0 || cel.GetHeight() <= 0 || breedte <= 0 || hoogte <= 0)
        return wxImage();
    // Into the cell keeping the picture's proportions; the margin is
    // transparent, so the thumbnail is still exactly the cell's size.
    const double faktor = std::min(static_cast<double>(cel.GetWidth()) / breedte,
                                   static_cast<double>(cel.GetHeight()) / hoogte);
    const int w = std::clamp(static_cast<int>(std::lround(breedte * faktor)), 1, cel.GetWidth());
    const int h = std::clamp(static_cast<int>(std::lround(hoogte * faktor)), 1, cel.GetHeight());
    wxImage kopie = afbeelding.Scale(w, h, wxIMAGE_QUALITY_NORMAL);
    if (w == cel.GetWidth() && h == cel.GetHeight())
    {
        kopie.SetType(wxBITMAP_TYPE_PNG);
        return kopie;
    }
    if (kopie.HasMask())
        kopie.InitAlpha();
    wxImage vak(cel.GetWidth(), cel.GetHeight(), true);
    vak.SetAlpha();
    std::fill_n(vak.GetAlpha(), static_cast<size_t>(cel.GetWidth()) * static_cast<size_t>(cel.GetHeight()), 0);
    const int x0 = (cel.GetWidth() - w) / 2;
    const int y0 = (cel.GetHeight() - h) / 2;
    const unsigned char* bron = kopie.GetData();
    const unsigned char* bronAlfa = kopie.HasAlpha() ? kopie.GetAlpha() : nullptr;
    for (int y = 0; y < h; ++y)
    {
        const size_t van = static_cast<size_t>(y) * static_cast<size_t>(w);
        const size_t naar = static_cast<size_t>(y0 + y) * static_cast<size_t>(cel.GetWidth()) + static_cast<size_t>(x0);
        std::copy_n(bron + 3 * van, 3 * static_cast<size_t>(w), vak.GetData() + 3 * naar);
        if (bronAlfa)
            std::copy_n(bronAlfa + van, static_cast<size_t>(w), vak.GetAlpha() + naar);
        else
            std::fill_n(vak.GetAlpha() + naar, static_cast<size_t>(w), 255);
    }
    vak.SetType(wxBITMAP_TYPE_PNG);
    return vak;
}
