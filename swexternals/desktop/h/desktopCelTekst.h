#ifndef DESKTOPCELTEKST_H
#define DESKTOPCELTEKST_H

// A grid cell's one-line text drawn with one measurement at most. The
// toolkit's renderers measure a cell's text up to three times and give the
// device context its font and colours anew for every cell, which makes the
// drawing context build its font again each time; at a screen of cells
// that is most of a paint.

#include <wx/grid.h>

namespace DesktopCelTekst
{
    // The cell's text colours and font as the toolkit's renderers set them,
    // given to the DC only where they differ from what it holds.
    void zetKleurenEnFont(const wxGrid& grid, const wxGridCellAttr& attr, wxDC& dc, bool isSelected);
    // One line in the box, aligned as the toolkit aligns it and clipped to
    // the box; its width and height when already measured (else -1).
    void tekenRegel(wxDC& dc, const wxString& tekst, const wxRect& vak, int hAlign, int vAlign, int breedte = -1,
                    int hoogte = -1);
    bool isEenRegel(const wxString& tekst);
    // One line at (x, y), as dc.DrawText draws it.
    void tekenTekst(wxDC& dc, const wxString& tekst, int x, int y);
    // The toolkit's distance of a text from its box.
    constexpr int MARGE = 1;
}

#endif
