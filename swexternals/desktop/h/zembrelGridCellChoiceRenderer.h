#ifndef ZEMBRELGRIDCELLCHOICERENDERER_H
#define ZEMBRELGRIDCELLCHOICERENDERER_H

// A choice cell that looks like one before it is edited: the cell's text
// with a drop-down button drawn at its right edge. Option 1 also draws a
// dotted line along the top of the cell.

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/grid.h>
#include <wx/pen.h>

class wxZembrelGridCellChoiceRenderer : public wxGridCellChoiceRenderer
{
public:
    // Width of the button; the text keeps two pixels more free.
    static constexpr int KNOP_BREEDTE = 17;

    explicit wxZembrelGridCellChoiceRenderer(int optie = 0);

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    // The text's size plus the room of the button, so that a column sized
    // to its cells does not hide text under the button.
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    // A copy keeps the option (the toolkit's Clone would drop it).
    wxGridCellRenderer* Clone() const override;

    int geefOptie() const { return optie; }

private:
    // The button's face, edges and arrow in the box from (bx, by), bh high;
    // its dark right edge reaches up to boven.
    void tekenKnop(wxDC& dc, int bx, int by, int bh, int boven) const;

    int optie;
    // The button drawn once for a height (most rows share one): a cell
    // copies it instead of drawing its eight shapes again.
    mutable wxBitmap knopBeeld;
    // Built once from the system's button colours.
    wxColour knopTekst;
    wxColour knopSchaduw;
    wxColour knopLicht;
    wxColour knopVlak;
    wxPen tekstPen;
    wxPen schaduwPen;
    wxPen lichtPen;
    wxPen vlakPen;
    wxPen stippelPen;
    wxBrush tekstKwast;
    wxBrush vlakKwast;
};

#endif
