// Display helpers: contrast of two colours, readable grid selections, list
// columns as wide as their titles and texts, and windows kept on screen.
#include "desktopFunkties.h"

#include <wx/colour.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
    double kanaal(unsigned char waarde)
    {
        const double c = waarde / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }

    double helderheid(const wxColour& kleur)
    {
        return 0.2126 * kanaal(kleur.Red()) + 0.7152 * kanaal(kleur.Green()) + 0.0722 * kanaal(kleur.Blue());
    }

    // The place that moves the rectangle as little as needed into the area;
    // the top left corner stays inside when the rectangle is larger.
    wxPoint schuifBinnen(const wxRect& r, const wxRect& ruimte)
    {
        return wxPoint(std::max(ruimte.x, std::min(r.x, ruimte.GetRight() + 1 - r.width)),
                       std::max(ruimte.y, std::min(r.y, ruimte.GetBottom() + 1 - r.height)));
    }

    // The ratio readable text needs (WCAG AA for normal text).
    constexpr double LEESBAAR = 4.5;
}

namespace DesktopFunkties
{
    double kontrast(const wxColour& een, const wxColour& ander)
    {
        const double a = helderheid(een) + 0.05;
        const double b = helderheid(ander) + 0.05;
        return a > b ? a / b : b / a;
    }

    void zetLeesbareSelektieKleuren(wxGrid& grid)
    {
        // Without focus wxGrid fills a selected cell with the button shadow
        // colour and keeps the selection's text colour.
        const wxColour zonderFocus = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
        const wxColour metFocus = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        const wxColour kandidaten[] = {wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT), *wxBLACK, *wxWHITE};
        for (const wxColour& tekst : kandidaten)
        {
            if (kontrast(tekst, metFocus) >= LEESBAAR && kontrast(tekst, zonderFocus) >= LEESBAAR)
            {
                grid.SetSelectionBackground(metFocus);
                grid.SetSelectionForeground(tekst);
                return;
            }
        }
        // A light blue reads with black text, as does any usual shadow grey.
        grid.SetSelectionBackground(wxColour(0xB8, 0xD4, 0xF8));
        grid.SetSelectionForeground(*wxBLACK);
    }

    void pasLijstKolommenAan(wxListCtrl& lijst, int vanKolom)
    {
        for (int kolom = vanKolom; kolom < lijst.GetColumnCount(); ++kolom)
        {
            // The title's width first: an empty list would size its
            // columns to nothing.
            lijst.SetColumnWidth(kolom, wxLIST_AUTOSIZE_USEHEADER);
            const int kop = lijst.GetColumnWidth(kolom);
            if (lijst.GetItemCount() == 0)
                continue;
            lijst.SetColumnWidth(kolom, wxLIST_AUTOSIZE);
            if (lijst.GetColumnWidth(kolom) < kop)
                lijst.SetColumnWidth(kolom, kop);
        }
    }

    wxRect schermRuimte(const wxWindow* venster)
    {
        const int scherm = venster ? wxDisplay::GetFromWindow(venster) : wxNOT_FOUND;
        return wxDisplay(scherm == wxNOT_FOUND ? 0u : static_cast<unsigned>(scherm)).GetClientArea();
    }

    void houdOpScherm(wxTopLevelWindow& venster)
    {
        const wxRect r = venster.GetRect();
        const wxPoint plek = schuifBinnen(r, schermRuimte(&venster));
        if (plek != r.GetPosition())
            venster.Move(plek);
    }

    wxRect binnenRuimte(wxRect plek, const wxRect& ruimte)
    {
        plek.width = std::min(plek.width, ruimte.width);
        plek.height = std::min(plek.height, ruimte.height);
        plek.SetPosition(schuifBinnen(plek, ruimte));
        return plek;
    }

    wxRect opScherm(const wxWindow& venster, const wxRect& plek)
    {
        int scherm = wxDisplay::GetFromPoint(wxPoint(plek.x + plek.width / 2, plek.y + plek.height / 2));
        if (scherm == wxNOT_FOUND)
            scherm = wxDisplay::GetFromWindow(&venster);
        const wxRect ruimte = wxDisplay(scherm == wxNOT_FOUND ? 0u : static_cast<unsigned>(scherm)).GetClientArea();
        return binnenRuimte(plek, ruimte);
    }

    void zetOpScherm(wxWindow& venster, const wxRect& plek)
    {
        venster.SetSize(opScherm(venster, plek));
    }

    void centreerNaTonen(wxTopLevelWindow& venster)
    {
        auto gedaan = std::make_shared<bool>(false);
        venster.Bind(wxEVT_SIZE, [&venster, gedaan, maat = venster.GetSize()](wxSizeEvent& event) {
            event.Skip();
            if (*gedaan || !venster.IsShown())
                return;
            *gedaan = true;
            if (event.GetSize() != maat)
                venster.Centre(wxBOTH);
        });
    }
}
