#ifndef MORVIKTEKSTRENDERER_H
#define MORVIKTEKSTRENDERER_H

// The grid's text cells drawn with at most one measurement of their text
// (see desktopCelTekst.h). They draw a one-line text themselves and leave
// only what they do not handle (several lines, a text running on into an
// empty neighbour) to the toolkit's renderers, so that a cell looks the
// same.

#include <wx/grid.h>

class MorvikTekstRenderer : public wxGridCellStringRenderer
{
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new MorvikTekstRenderer(*this); }
};

// Numbers, right-aligned unless the cell says otherwise.
class MorvikGetalRenderer : public wxGridCellNumberRenderer
{
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new MorvikGetalRenderer(*this); }
};

// Long texts wrapped at blanks. A row is as high as one line, so a text
// that fits the width is drawn as that line; a longer one is wrapped from
// one measurement of its characters, as far as the cell shows lines.
class MorvikOmslagRenderer : public wxGridCellAutoWrapStringRenderer
{
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new MorvikOmslagRenderer(*this); }
};

#endif
