#ifndef IMAGEGRIDCELLRENDERER_H
#define IMAGEGRIDCELLRENDERER_H

// A grid cell renderer that draws a picture it does not own, cut to a box of
// at most its own cell size and centred in the cell. Pictures are meant to
// arrive already scaled to the cell size, so drawing only cuts; a picture
// smaller than the box is stretched to it (in place) once.

#include <wx/gdicmn.h>
#include <wx/grid.h>
#include <wx/image.h>

class wxImageGridCellRenderer : public wxGridCellRenderer
{
public:
    explicit wxImageGridCellRenderer(const wxSize& celGrootte = wxSize(100, 100));

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
    wxGridCellRenderer* Clone() const override;

    // The picture to draw; the caller keeps it alive while it is set.
    void zetAfbeelding(wxImage* nieuw) { afbeelding = nieuw; }
    wxImage* geefAfbeelding() const { return afbeelding; }
    wxSize geefCelGrootte() const { return celGrootte; }

protected:
    wxImage* afbeelding;
    wxSize celGrootte;
};

#endif
