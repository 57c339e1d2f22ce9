#include "desktopPlaatjesKeuze.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
    // Room between the picture and its text, and around the picture.
    constexpr int MARGE = 3;
}

DesktopPlaatjesKeuze::DesktopPlaatjesKeuze(wxWindow* ouder, wxWindowID id, const wxArrayString& regels)
{
    // Created empty so that every line goes through DoInsertItems.
    Create(ouder, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxArrayString(), wxCB_READONLY);
    Append(regels);
}

int DesktopPlaatjesKeuze::Append(const wxString& regel, const wxBitmap& plaatje)
{
    const int plek = wxOwnerDrawnComboBox::Append(regel);
    if (plek != wxNOT_FOUND)
        SetItemBitmap(static_cast<unsigned int>(plek), plaatje);
    return plek;
}

void DesktopPlaatjesKeuze::SetItemBitmap(unsigned int n, const wxBitmap& plaatje)
{
    if (n >= plaatjes.size())
        return;
    plaatjes[n] = plaatje;
    // A first picture makes the lines taller and the control wider.
    InvalidateBestSize();
    Refresh();
}

wxBitmap DesktopPlaatjesKeuze::GetItemBitmap(unsigned int n) const
{
    return n < plaatjes.size() ? plaatjes[n] : wxNullBitmap;
}

wxSize DesktopPlaatjesKeuze::plaatjeMaat() const
{
    wxSize maat;
    for (const wxBitmap& plaatje : plaatjes)
        if (plaatje.IsOk())
        {
            maat.x = std::max(maat.x, plaatje.GetLogicalSize().x);
            maat.y = std::max(maat.y, plaatje.GetLogicalSize().y);
        }
    return maat;
}

void DesktopPlaatjesKeuze::OnDrawItem(wxDC& dc, const wxRect& vak, int item, int vlaggen) const
{
    if (item < 0 || static_cast<size_t>(item) >= plaatjes.size())
        return;
    const wxSize maat = plaatjeMaat();
    int x = vak.x + MARGE;
    const wxBitmap& plaatje = plaatjes[static_cast<size_t>(item)];
    if (plaatje.IsOk())
        dc.DrawBitmap(plaatje, x, vak.y + (vak.height - plaatje.GetLogicalSize().y) / 2, true);
    // Lines without a picture keep the text where the others have it.
    if (maat.x > 0)
        x += maat.x + MARGE;
    // The text colour the control set for a chosen or plain line.
    wxString tekst = GetString(static_cast<unsigned int>(item));
    // The tabs of a currency line as blanks: a DC draws no tab stops.
    tekst.Replace(wxS("\t"), wxS("  "));
    const wxCoord hoogte = dc.GetCharHeight();
    wxUnusedVar(vlaggen);
    dc.DrawText(tekst, x, vak.y + (vak.height - hoogte) / 2);
}

wxCoord DesktopPlaatjesKeuze::OnMeasureItem(size_t) const
{
    return std::max(plaatjeMaat().y + 2 * MARGE, GetCharHeight() + 2 * MARGE);
}

wxCoord DesktopPlaatjesKeuze::OnMeasureItemWidth(size_t item) const
{
    if (item >= plaatjes.size())
        return -1;
    wxString tekst = GetString(static_cast<unsigned int>(item));
    tekst.Replace(wxS("\t"), wxS("  "));
    const wxSize maat = plaatjeMaat();
    return MARGE + (maat.x > 0 ? maat.x + MARGE : 0) + GetTextExtent(tekst).x + MARGE;
}

int DesktopPlaatjesKeuze::DoInsertItems(const wxArrayStringsAdapter& regels, unsigned int plek, void** data,
                                        wxClientDataType soort)
{
    const unsigned int voor = GetCount();
    const int laatste = wxOwnerDrawnComboBox::DoInsertItems(regels, plek, data, soort);
    const unsigned int erbij = GetCount() - voor;
    const size_t waar = std::min<size_t>(plek, plaatjes.size());
    plaatjes.insert(plaatjes.begin() + static_cast<std::ptrdiff_t>(waar), erbij, wxNullBitmap);
    return laatste;
}

void DesktopPlaatjesKeuze::DoDeleteOneItem(unsigned int n)
{
    wxOwnerDrawnComboBox::DoDeleteOneItem(n);
    if (n < plaatjes.size())
        plaatjes.erase(plaatjes.begin() + n);
}

void DesktopPlaatjesKeuze::DoClear()
{
    wxOwnerDrawnComboBox::DoClear();
    plaatjes.clear();
}
