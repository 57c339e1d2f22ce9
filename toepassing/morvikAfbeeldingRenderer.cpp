#include "morvikAfbeeldingRenderer.h"

#include "morvikgrid.h"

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
    wxImage kopie = afbeelding.Scale(cel.GetWidth(), cel.GetHeight(), wxIMAGE_QUALITY_NORMAL);
    kopie.SetType(wxBITMAP_TYPE_PNG);
    return kopie;
}
