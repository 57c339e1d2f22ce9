#ifndef MORVIKVENSTERPLAATJES_H
#define MORVIKVENSTERPLAATJES_H

// The pictures of the main window's menus, tool bars and buttons, found by
// the file names the window asks for ("../../../grafisch/ikonen/32x32/
// icons8-new.png", "afbeeldingen/MorvikDoorzichtig.png", ...). A name must
// match in full, letter case included. The pictures are our own drawings;
// stock actions (copy, paste, save, ...) take the icon theme's picture when
// the theme has one. Each picture is rendered once and kept. GUI thread only.

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/string.h>

class MorvikVensterPlaatjes
{
public:
    // The picture at its own pixel size; the null bitmap for an unknown name.
    static wxBitmap geefBitmap(const wxString& naam);
    // One of the four icons; the null icon for any other name (a bitmap
    // name included).
    static wxIcon geefIkoon(const wxString& naam);

    // Our own drawing of a bitmap name, whatever the icon theme holds.
    static wxBitmap geefEigenBitmap(const wxString& naam);
    // The pixel size of a bitmap or icon name; wxDefaultSize when unknown.
    static wxSize geefGrootte(const wxString& naam);
    // Every bitmap name and every icon name, sorted.
    static wxArrayString geefBitmapNamen();
    static wxArrayString geefIkoonNamen();

    // Forgets the kept pictures, so that the next request asks the icon
    // theme again (after the theme changed).
    static void vergeetPlaatjes();
};

#endif
