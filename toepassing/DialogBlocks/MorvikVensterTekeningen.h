#ifndef MORVIKVENSTERTEKENINGEN_H
#define MORVIKVENSTERTEKENINGEN_H

// Our own drawings behind the main window's picture keys, kept as SVG text.
// Only MorvikVensterPlaatjes and MorvikStatusBar use this table directly.

#include <wx/artprov.h>
#include <wx/string.h>

#include <map>

struct VensterTekening
{
    int breedte;
    int hoogte;
    wxString svg;  // complete SVG document
    wxArtID stock; // the icon theme's name of a stock action, or empty
};

namespace MorvikVensterTekeningen
{
    // The 133 bitmap keys and the 4 icon keys.
    const std::map<wxString, VensterTekening>& bitmaps();
    const std::map<wxString, VensterTekening>& ikonen();
    // The status bar's two access pictures (24 x 24).
    wxString slotSVG();
    wxString penSVG();
}

#endif
