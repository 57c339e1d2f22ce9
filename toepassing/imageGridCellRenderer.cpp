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

    // Larger than the box: cut from the top-left corner, never shrink.
    const wxBitmap stuk(afbeelding->GetSubImage(wxRect(0, 0, bw, bh)));
    dc.DrawBitmap(stuk, rect.x + (rect.width - bw) / 2, rect.y + (rect.height - bh) / 2, false);
}

wxSize wxImageGridCellRenderer::GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int)
{
    return celGrootte;
}

wxGridCellRenderer* wxImageGridCellRenderer::Clone() const
{
    return new wxImageGridCellRenderer();
}
