/*
 * Draws a grid cell with a drop-down button at its right edge: first the background, then the text
 * in the room left over, then the button. tekenKnop holds the steps of the button and serves two
 * routes: straight onto the cell, or into knopBeeld, which Draw copies for later cells of the same
 * height. Both routes use the pens and brushes made in the constructor. GetBestSize adds the same
 * width that Draw takes away from the text.
 */
#include "zembrelGridCellChoiceRenderer.h"

#include "desktopCelTekst.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>

// Members are initialised in the order the class declares them, so the four colours must be
// declared ahead of the pens and brushes built from them.
wxZembrelGridCellChoiceRenderer::wxZembrelGridCellChoiceRenderer(int optie)
    : optie(optie),
      knopTekst(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)),
      knopSchaduw(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)),
      knopLicht(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)),
      knopVlak(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)),
      tekstPen(knopTekst, 1, wxPENSTYLE_SOLID),
      schaduwPen(knopSchaduw, 1, wxPENSTYLE_SOLID),
      lichtPen(knopLicht, 1, wxPENSTYLE_SOLID),
      vlakPen(knopVlak, 1, wxPENSTYLE_SOLID),
      stippelPen(*wxBLACK, 1, wxPENSTYLE_DOT),
      tekstKwast(knopTekst, wxBRUSHSTYLE_SOLID),
      vlakKwast(knopVlak, wxBRUSHSTYLE_SOLID)
{
}

wxGridCellRenderer* wxZembrelGridCellChoiceRenderer::Clone() const
{
    return new wxZembrelGridCellChoiceRenderer(optie);
}

wxSize wxZembrelGridCellChoiceRenderer::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col)
{
    wxSize grootte = wxGridCellChoiceRenderer::GetBestSize(grid, attr, dc, row, col);
    grootte.x += KNOP_BREEDTE + 4;
    return grootte;
}

void wxZembrelGridCellChoiceRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                                           int row, int col, bool isSelected)
{
    // This goes past the choice renderer's own Draw: the base call paints only the background, so
    // the text is not drawn twice.
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    if (rect.height < 2)
        return;

    const int rechts = rect.x + rect.width;
    const int bx = rechts - KNOP_BREEDTE;
    const int by = rect.y + 1;
    int rijen = 1;
    int kolommen = 1;
    attr.GetSize(&rijen, &kolommen);
    int bh = KNOP_BREEDTE;
    // A one-row cell gets a button two pixels shorter than itself. A height of 6 leaves 4, and
    // only the background is drawn; a height of 7 gives a button of 5.
    if (rijen == 1)
    {
        bh = rect.height - 2;
        if (bh <= 4)
            return;
    }

    const wxString tekst = grid.GetTable() ? grid.GetTable()->GetValue(row, col) : wxString();
    int hAlign = wxALIGN_LEFT;
    int vAlign = wxALIGN_CENTRE;
    attr.GetAlignment(&hAlign, &vAlign);
    // A long text stops short of the button.
    const wxRect tekstVak(rect.x + 1, rect.y + 1, std::max(0, rect.width - KNOP_BREEDTE - 4),
                          std::max(0, rect.height - 2));
    if (DesktopCelTekst::isEenRegel(tekst))
    {
        DesktopCelTekst::zetKleurenEnFont(grid, attr, dc, isSelected);
        DesktopCelTekst::tekenRegel(dc, tekst, tekstVak, hAlign, vAlign);
    }
    else
    {
        SetTextColoursAndFont(grid, attr, dc, isSelected);
        // The clip ends with this block. Were it still on below, the button, which lies outside
        // tekstVak, would be cut away.
        wxDCClipper klem(dc, tekstVak);
        grid.DrawTextRectangle(dc, tekst, tekstVak, hAlign, vAlign);
    }

    double schaalX = 1, schaalY = 1;
    dc.GetUserScale(&schaalX, &schaalY);
    if (dc.GetGraphicsContext() && dc.GetContentScaleFactor() == 1 && schaalX == 1 && schaalY == 1)
    {
        // Every pixel of the button's box lies on its face, so a copy of a
        // button drawn once is the same picture. Only the dark right edge
        // reaches one row above the box, half covered over the cell.
        if (!knopBeeld.IsOk() || knopBeeld.GetHeight() != bh)
        {
            // Width and colours are fixed for this object, so a new height is the one reason to
            // draw the picture again.
            knopBeeld = wxBitmap(KNOP_BREEDTE, bh, 24);
            wxMemoryDC beeldDC(knopBeeld);
            beeldDC.SetBackground(vlakKwast);
            beeldDC.Clear();
            tekenKnop(beeldDC, 0, 0, bh, -1);
        }
        dc.DrawBitmap(knopBeeld, bx, by, false);
        dc.SetPen(tekstPen);
        dc.DrawLine(rechts - 1, by, rechts - 1, rect.y);
    }
    else
        tekenKnop(dc, bx, by, bh, rect.y);

    if (optie == 1)
    {
        dc.SetPen(stippelPen);
        dc.DrawLine(rect.x + rect.width - 1, rect.y, rect.x, rect.y);
    }
}

void wxZembrelGridCellChoiceRenderer::tekenKnop(wxDC& dc, int bx, int by, int bh, int boven) const
{
    const int rechts = bx + KNOP_BREEDTE;
    dc.SetBrush(vlakKwast);
    dc.SetPen(vlakPen);
    dc.DrawRectangle(bx, by, KNOP_BREEDTE, bh);

    dc.SetPen(tekstPen);
    dc.DrawLine(bx, by + bh - 1, rechts - 1, by + bh - 1);
    dc.DrawLine(rechts - 1, by + bh - 1, rechts - 1, boven);

    dc.SetPen(schaduwPen);
    dc.DrawLine(bx + 1, by + bh - 2, rechts - 2, by + bh - 2);
    dc.DrawLine(rechts - 2, by + bh - 2, rechts - 2, by);

    dc.SetPen(lichtPen);
    dc.DrawLine(rechts - 3, by + 1, bx + 1, by + 1);
    dc.DrawLine(bx + 1, by + 1, bx + 1, by + bh - 2);

    // The arrow is 4 rows high: with by 0 and bh 18, ay is 7 and it fills rows 7 to 10, with 7
    // rows free on either side.
    const int ay = by + (bh - 4) / 2;
    const wxPoint pijl[3] = {wxPoint(bx + 5, ay), wxPoint(bx + 11, ay), wxPoint(bx + 8, ay + 3)};
    dc.SetBrush(tekstKwast);
    dc.SetPen(tekstPen);
    dc.DrawPolygon(3, pijl);
}
