#ifndef VENSTERSLUITENPROEF_H
#define VENSTERSLUITENPROEF_H

// The close a window manager gives a window (its close button, Alt+F4): the
// WM_DELETE_WINDOW message of the WM_PROTOCOLS client message, sent to the
// X window. Its own source file: Xlib's macros (None, Status, True) must
// not meet the other test files compiled with it.

namespace VensterSluitenProef
{
    // Sends it on the display of DISPLAY; false when it could not.
    bool stuurVensterSluiten(unsigned long venster);
}

#endif
