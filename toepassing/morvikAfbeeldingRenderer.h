#ifndef MORVIKAFBEELDINGRENDERER_H
#define MORVIKAFBEELDINGRENDERER_H

// The picture renderers of the grid's two image columns and their fixed cell
// sizes. Thumbnails are made at exactly these sizes (schaalAfbeeldingNaarCel),
// so that drawing only has to cut and centre them.

#include "imageGridCellRenderer.h"

class MorvikImageGridCellRenderer : public wxImageGridCellRenderer
{
public:
    explicit MorvikImageGridCellRenderer(const wxSize& celGrootte = wxSize(100, 100));
    wxGridCellRenderer* Clone() const override;

protected:
    // Draws the picture of a row of the grid's table (kind 2 the item
    // picture, 3 the bar-code picture); only the background where there is
    // none to draw.
    void tekenRijAfbeelding(int soort, wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
                            int col, bool isSelected);
};

// The item picture column: 100 x 100.
class MorvikKomponentAfbeeldingRenderer : public MorvikImageGridCellRenderer
{
public:
    static constexpr int BREEDTE = 100;
    static constexpr int HOOGTE = 100;
    MorvikKomponentAfbeeldingRenderer();
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
};

// The bar-code picture column: 300 x 100.
class MorvikStreepjesAfbeeldingRenderer : public MorvikImageGridCellRenderer
{
public:
    static constexpr int BREEDTE = 300;
    static constexpr int HOOGTE = 100;
    MorvikStreepjesAfbeeldingRenderer();
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
};

// A copy of the picture scaled to exactly the renderer's cell size (aspect
// ratio not kept), typed PNG. The picture itself is left alone.
wxImage schaalAfbeeldingNaarCel(const wxImageGridCellRenderer& renderer, const wxImage& afbeelding);

#endif
