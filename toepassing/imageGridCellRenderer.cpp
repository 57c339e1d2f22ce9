#include "imageGridCellRenderer.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

#include <algorithm>

wxImageGridCellRenderer::wxImageGridCellRenderer(const wxSize& celGrootte)
    : afbeelding(nullptr), celGrootte(celGrootte)
{
}

void wxImageGridCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
                                   int col, bool isSelected)
{
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    if (afbeelding == nullptr || !afbeelding->IsOk())
        return;

    const int bw = std::min(celGrootte.GetWidth(), rect.width);
    const int bh = std::min(celGrootte.GetHeight(), rect.height);
    if (bw <= 0 || bh <= 0)
        return;

    // Too small for the box: stretch the picture itself, so this happens once.
    if (afbeelding->GetWidth() < bw || afbeelding->GetHeight() < bh)
        *afbeelding = afbeelding->Scale(bw, bh, wxIMAGE_QUALITY_NORMAL);

    // Larger than the box (a column made narrower than its pictures): the
    // whole picture scaled down into it, its shape kept; a cut-out of a
    // corner would show a frame without what it frames.
    if (afbeelding->GetWidth() > bw || afbeelding->GetHeight() > bh)
    {
        const double schaal = std::min(static_cast<double>(bw) / afbeelding->GetWidth(),
                                       static_cast<double>(bh) / afbeelding->GetHeight());
        const int w = std::max(1, static_cast<int>(afbeelding->GetWidth() * schaal));
        const int h = std::max(1, static_cast<int>(afbeelding->GetHeight() * schaal));
        const wxBitmap klein(afbeelding->Scale(w, h, wxIMAGE_QUALITY_BILINEAR));
        dc.DrawBitmap(klein, rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, false);
        return;
    }
    dc.DrawBitmap(wxBitmap(*afbeelding), rect.x + (rect.width - bw) / 2, rect.y + (rect.height - bh) / 2, false);
}

wxSize wxImageGridCellRenderer::GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int)
{
    return celGrootte;
}

wxGridCellRenderer* wxImageGridCellRenderer::Clone() const
{
    return new wxImageGridCellRenderer();
}
