#ifndef DESKTOPPLAATJES_H
#define DESKTOPPLAATJES_H

// The pictures compiled into the desktop library, found by the file names
// the windows ask for ("vlaggen/icons8-usa.png", "afbeeldingen/icons8-owl.png",
// "talen/vlaggen/24x24/netherlands.png", ...). They are our own drawings,
// kept as SVG text and rendered at each picture's fixed pixel size.

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

class DesktopPlaatjes
{
public:
    // True when a picture of exactly this name (case included) is held.
    static bool bestaat(const wxString& naam);
    // The picture at its own size; an invalid image for an unknown name.
    static wxImage geefAfbeelding(const wxString& naam);
    // The picture as a bitmap; the null bitmap for an unknown name.
    static wxBitmap geefBitmap(const wxString& naam);
    // The pixel size a name is drawn at; wxDefaultSize when unknown.
    static wxSize geefGrootte(const wxString& naam);
    // Renders a complete SVG document at the given pixel size; the null
    // bitmap when the text is no picture. Other picture tables use it too.
    static wxBitmap tekenSVG(const wxString& svg, const wxSize& grootte);
};

#endif
