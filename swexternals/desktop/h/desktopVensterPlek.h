#ifndef DESKTOPVENSTERPLEK_H
#define DESKTOPVENSTERPLEK_H

// A top-level window's place, size and maximised state, kept from one start
// to the next. One measure throughout: the outer rectangle, the window
// manager's frame included, of the window when it is not maximised; the
// same measure is given back, so no start adds or loses the frame.
//
// The keeper follows its window while it is on the screen: what it gives
// for storing is what the window last showed, also once the window has been
// hidden (a hidden window no longer has a frame, and its size then reads
// as the inside alone) and while it is maximised (the place it comes back
// to when restored). A size the program shrank to fit a smaller screen, and
// the place it moved the window to for that, are not the user's choice:
// while the window keeps them, the ones kept before are given for storing.
// Under a window manager the keeper takes each place and size as the
// display reports it, in the order it came (a change just before a quit or
// a maximise is kept), and not from the toolkit, which lays the window out
// later. A window placed while hidden is given its place and size again
// when the window manager first shows it (one made before the toolkit knew
// the frame's size is shown where a new window goes, whatever it was
// given), fitted to the screen with its frame, and only then maximised, so
// that it is restored to its place. A window given maximised shows nothing
// of the user's until the user restores it (on its way to maximised the
// display reports the window manager's own place and sizes, and without a
// window manager it is never maximised): until then the place, size and
// state kept are the ones to store. A kept place that lies on no screen of
// this display (one that is gone, or larger than this one) is not given to
// the window: it opens where its owner stands, or a quarter into the
// screen, and the place kept stays the one to store while it stays there.

#include <wx/gdicmn.h>

#include <memory>

class wxTopLevelWindow;

class DesktopVensterPlek
{
public:
    DesktopVensterPlek();
    // Stops following the window.
    ~DesktopVensterPlek();
    DesktopVensterPlek(const DesktopVensterPlek&) = delete;
    DesktopVensterPlek& operator=(const DesktopVensterPlek&) = delete;

    // The kept values (read from the configuration). A width or height of 0
    // or less: none kept in that direction, the window keeps its own; the
    // place wxDefaultPosition: none kept, the window manager places it.
    void zet(const wxRect& plek, bool gemaximaliseerd = false);
    // Gives the window the kept place and size whole on a screen of this
    // one, maximised when it was, before it is shown (or while it is), and
    // follows it from then on.
    void plaats(wxTopLevelWindow& venster);
    // Forgets the window (it goes); what it showed last stays.
    void laatLos();

    // What to store: the outer rectangle of the window not maximised.
    wxRect geefPlek() const;
    bool isGemaximaliseerd() const;
    // Whether a place is known (kept, or shown by the window followed).
    bool heeftPlaats() const;

    // Whether a place lies on a screen of this display, some of it where a
    // window can be reached. The one answer for every window that keeps a
    // place.
    static bool ligtOpScherm(const wxRect& plek);

private:
    struct Staat;
    std::shared_ptr<Staat> staat;
};

#endif
