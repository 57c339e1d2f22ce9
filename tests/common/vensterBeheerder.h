#ifndef MORVIK_VENSTERBEHEERDER_H
#define MORVIK_VENSTERBEHEERDER_H

// A real window manager (openbox from Debian; xfwm4 or metacity where a
// test compares them) on the test program's own
// display, for what only a window manager shows: the frame it draws around
// a top-level window and the actions it allows, the active window, windows
// minimised alone or as a group, transient windows, and the places it gives
// windows. The test main starts it when MORVIK_TEST_VENSTERBEHEERDER is set
// (CTest sets it for test_vensterbeheer); the programs that run without one
// keep running as they always did. The reads go straight to the window
// manager's own properties through an Xlib connection of their own. Its own
// source file: Xlib's macros (None, Status, True) must not meet the tests.

#include <ostream>
#include <string>
#include <vector>

#include <sys/types.h>

class wxWindow;

namespace VensterBeheerder
{
    // An X window id.
    using XVenster = unsigned long;

    struct Plek
    {
        int x = 0;
        int y = 0;
        int breedte = 0;
        int hoogte = 0;
    };
    inline bool operator==(const Plek& a, const Plek& b)
    {
        return a.x == b.x && a.y == b.y && a.breedte == b.breedte && a.hoogte == b.hoogte;
    }
    // For the tests' messages: "x,y wxh".
    inline void PrintTo(const Plek& p, std::ostream* uit)
    {
        *uit << p.x << "," << p.y << " " << p.breedte << "x" << p.hoogte;
    }

    // Starts the window manager (openbox, else xfwm4 or metacity) on the
    // display of DISPLAY and waits until it manages the screen; false with
    // the reason when it could not.
    bool start(std::string& fout, const std::string& naam = "openbox");
    // Ends it (SIGTERM) and waits for it. Safe to call more than once.
    void stop();
    // Another window manager in place of the one running.
    bool wissel(const std::string& naam, std::string& fout);
    bool draait();

    // The X window of a top-level window of this process; 0 when it has none.
    XVenster xVenster(const wxWindow* venster);
    // The windows the window manager manages (_NET_CLIENT_LIST), of one
    // process only when pid is given (_NET_WM_PID), in mapping order.
    std::vector<XVenster> beheerdeVensters(pid_t pid = 0);
    // The first managed window of the process whose title holds the text;
    // 0 when there is none.
    XVenster zoekVenster(pid_t pid, const std::string& titelDeel);
    // _NET_WM_NAME, else WM_NAME.
    std::string titel(XVenster venster);
    // _NET_FRAME_EXTENTS: left, right, top, bottom; empty when not set.
    std::vector<long> frameRanden(XVenster venster);
    // _NET_WM_ALLOWED_ACTIONS as atom names ("_NET_WM_ACTION_RESIZE", ...).
    std::vector<std::string> toegestaneActies(XVenster venster);
    bool magActie(XVenster venster, const std::string& actie);
    // _NET_WM_STATE as atom names ("_NET_WM_STATE_MAXIMIZED_VERT", ...).
    std::vector<std::string> toestanden(XVenster venster);
    bool heeftToestand(XVenster venster, const std::string& toestand);
    // _NET_WM_WINDOW_TYPE as atom names ("_NET_WM_WINDOW_TYPE_TOOLTIP", ...).
    std::vector<std::string> soorten(XVenster venster);
    // WM_STATE: 1 normal, 3 iconic (minimised), 0 withdrawn; -1 when not set.
    long wmToestand(XVenster venster);
    constexpr long NORMAAL = 1;
    constexpr long GEMINIMALISEERD = 3;
    // Whether boven lies above onder in the window manager's stacking
    // (_NET_CLIENT_LIST_STACKING); false when either is not managed.
    bool ligtBoven(XVenster boven, XVenster onder);
    // The same as the X server stacks them (what is drawn over what), with
    // or without a window manager.
    bool ligtBovenOpHetScherm(XVenster boven, XVenster onder);
    // _NET_ACTIVE_WINDOW of the root window; 0 when none.
    XVenster actiefVenster();
    // WM_TRANSIENT_FOR; 0 when not set.
    XVenster transientVoor(XVenster venster);
    // The client area's place on the screen and its size.
    Plek binnenPlek(XVenster venster);
    // The same with the frame the window manager draws around it.
    Plek buitenPlek(XVenster venster);
    // The root window's size.
    Plek scherm();

    // What a user does through the window manager (a pager, wmctrl): the
    // window moved and resized to the outer rectangle, frame included
    // (_NET_MOVERESIZE_WINDOW); maximised or restored (_NET_WM_STATE).
    void zetBuitenPlek(XVenster venster, const Plek& buiten);
    void maximaliseer(XVenster venster, bool aan);
    // A state of the window's set or taken away through the window manager,
    // as its window menu and wmctrl -b do it: "_NET_WM_STATE_ABOVE" (always
    // on top), "_NET_WM_STATE_BELOW" (always on bottom).
    void zetToestand(XVenster venster, const std::string& toestand, bool aan);
    // How often the window manager restacked the screen's windows
    // (_NET_CLIENT_LIST_STACKING changed) within the time given.
    int stapelWijzigingen(int milliseconden);
    // A screen of another size, as a smaller monitor gives (RandR), at most
    // the size the display started with; false when the server refused it.
    bool zetSchermGrootte(int breedte, int hoogte);
}

#endif
