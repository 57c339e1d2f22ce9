#ifndef DESKTOPBEELDGRENS_H
#define DESKTOPBEELDGRENS_H

// Bounds for picture files from outside, checked before a file is decoded:
// its size on disk and, for the formats whose header tells it cheaply
// (PNG, GIF, JPEG, BMP), its pixel count.

#include <wx/gdicmn.h>
#include <wx/string.h>

class DesktopBeeldGrens
{
public:
    static constexpr long long MAXIMALE_BESTANDSGROOTTE = 64LL * 1024 * 1024;
    static constexpr long long MAXIMALE_PIXELS = 100LL * 1000 * 1000;

    // The width and height written in the file's header; false when the
    // format is not one of the four or the header is cut short.
    static bool leesAfmetingen(const wxString& pad, wxSize& afmetingen);
    // True when the file may be decoded: not larger than the file bound and,
    // when the header gives the size, not more pixels than the pixel bound.
    static bool magLaden(const wxString& pad);
};

#endif
