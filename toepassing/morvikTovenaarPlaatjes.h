#ifndef MORVIKTOVENAARPLAATJES_H
#define MORVIKTOVENAARPLAATJES_H

// The pictures of the setup wizard's pages and its icon, found by the file
// names the pages ask for ("afbeeldingen/puinhoop1.png", ...). They are our
// own drawings, kept as SVG text and drawn at the size of the control that
// shows them (the bundle renders for the screen's scale). The program's
// logo and the wizard's hat are the main window's own pictures.

#include <wx/bmpbndl.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <functional>

class MorvikTovenaarPlaatjes
{
public:
    // True when a picture of exactly this name (case included) is held.
    static bool bestaat(const wxString& naam);
    // The picture drawn at the given size in device-independent pixels; an
    // empty bundle for an unknown name.
    static wxBitmapBundle geefBundel(const wxString& naam, const wxSize& grootte);
    // The window icon of that name; the null icon for an unknown name.
    static wxIcon geefIkoon(const wxString& naam);

    // While set, the names it answers true for are unknown (tests of a
    // page whose picture is missing).
    static std::function<bool(const wxString&)> ontbreektNaad;
};

#endif
