#ifndef VENSTERSLUITENPROEF_H
#define VENSTERSLUITENPROEF_H

// The close a window manager gives a window (its close button, Alt+F4): the
// WM_DELETE_WINDOW message of the WM_PROTOCOLS client message, sent to the
// X window. Its own source file: Xlib's macros (None, Status, True) must
// not meet the other test files compiled with it.

#include <string>

namespace VensterSluitenProef
{
    // Sends it on the display of DISPLAY; false when it could not.
    bool stuurVensterSluiten(unsigned long venster);

    // The X window of a GTK window (a wx window's GetHandle(), a message
    // box's widget); 0 while it has none.
    unsigned long xVenster(void* widget);
    // Gives the X window the keyboard, as a window manager does when it
    // maps a window; false when it could not.
    bool geefFocus(unsigned long venster);
    // The middle of the window on the screen; false while it has none.
    bool middenVan(void* widget, int& x, int& y);
    // Whether GTK's window holds the keyboard now.
    bool heeftFocus(void* widget);
    // The message box (a GTK message dialog shown modally) on screen now,
    // or null; its text.
    void* getoondeVraag();
    std::string vraagTekst(void* vraag);
    // Answers it with a GTK response (GTK_RESPONSE_YES -8, NO -9), as its
    // button does.
    void beantwoord(void* vraag, int antwoord);
}

#endif
