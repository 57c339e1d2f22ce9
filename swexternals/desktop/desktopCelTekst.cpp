#include "desktopCelTekst.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/settings.h>

namespace DesktopCelTekst
{
    void zetKleurenEnFont(const wxGrid& grid, const wxGridCellAttr& attr, wxDC& dc, bool isSelected)
    {
        wxColour achter, voor;
        if (!grid.IsThisEnabled())
        {
            achter = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
            voor = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
        }
        else if (isSelected)
        {
            achter = grid.HasFocus() ? grid.GetSelectionBackground() : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
            voor = grid.GetSelectionForeground();
        }
        else
        {
            achter = attr.GetBackgroundColour();
            voor = attr.GetTextColour();
        }
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        if (dc.GetTextBackground() != achter)
            dc.SetTextBackground(achter);
        // A new font or text colour makes the drawing context build its font
        // again: only when it changes. The cells of a column share one font
        // object, so the test is for the same object: comparing two fonts
        // field by field asks each for its pixel size, which costs more
        // than setting it.
        const wxFont font = attr.GetFont();
        if (!dc.GetFont().IsSameAs(font))
            dc.SetFont(font);
        if (dc.GetTextForeground() != voor)
            dc.SetTextForeground(voor);
    }

    bool isEenRegel(const wxString& tekst)
    {
        return tekst.find(wxS('\n')) == wxString::npos;
    }

    void tekenRegel(wxDC& dc, const wxString& tekst, const wxRect& vak, int hAlign, int vAlign, int breedte, int hoogte)
    {
        if (tekst.empty() || vak.width <= 0 || vak.height <= 0)
            return;
        const bool links = hAlign != wxALIGN_RIGHT && hAlign != wxALIGN_CENTRE_HORIZONTAL;
        const bool boven = vAlign != wxALIGN_BOTTOM && vAlign != wxALIGN_CENTRE_VERTICAL;
        if (breedte < 0 && (!links || !boven))
            dc.GetTextExtent(tekst, &breedte, &hoogte);
        int x = vak.x + MARGE;
        if (hAlign == wxALIGN_RIGHT)
            x = vak.x + vak.width - breedte - MARGE;
        else if (hAlign == wxALIGN_CENTRE_HORIZONTAL)
            x = vak.x + (vak.width - breedte) / 2;
        int y = vak.y + MARGE;
        if (vAlign == wxALIGN_BOTTOM)
            y = vak.y + vak.height - hoogte - MARGE;
        else if (vAlign == wxALIGN_CENTRE_VERTICAL)
            y = vak.y + (vak.height - hoogte) / 2;
        wxDCClipper klem(dc, vak);
        tekenTekst(dc, tekst, x, y);
    }

    void tekenTekst(wxDC& dc, const wxString& tekst, int x, int y)
    {
        // A graphics DC measures every text it draws again, for a bounding
        // box that no grid asks for: its context draws the text alone, in
        // the font and colour the DC gave it.
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        if (gc && dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT && isEenRegel(tekst))
            gc->DrawText(tekst, x, y);
        else
            dc.DrawText(tekst, x, y);
    }
}
