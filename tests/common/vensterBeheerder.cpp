/*
 * Starts a window manager as a child process on the test's X display, then observes and steers it
 * through X properties, client messages and RandR requests. Reads go through leesEigenschap on one
 * shared connection and give empty or zero results when a property is missing, so callers need no
 * separate error path. Requests go through vraagBeheerder to the root window and return before the
 * window manager has acted, so a test has to poll the reading methods for the effect. The child's
 * process id is the state that start, stop and draait share; a second window manager can only be
 * started after stop.
 */
#include "vensterBeheerder.h"

#include <wx/window.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
    // The child's process id, which is also its process group id, or -1 when there is none. Only
    // start and stop write it.
    pid_t beheerderPid = -1;

    // One connection of our own, opened on first use: the toolkit's is not
    // ours to read events from.
    Display* verbinding()
    {
        static Display* x = nullptr;
        // A failed open leaves x null, so the next call tries again. Once open, the same
        // connection serves for the rest of the program.
        if (!x)
            x = XOpenDisplay(nullptr);
        return x;
    }

    Atom atoom(const char* naam)
    {
        // False creates the atom when the server does not know it yet, so a name that no window
        // manager has used still gives a valid atom to ask with.
        return XInternAtom(verbinding(), naam, False);
    }

    // The items of a property, or nothing when it is not set.
    template <typename T>
    std::vector<T> leesEigenschap(Window venster, const char* naam, Atom soort)
    {
        std::vector<T> waarden;
        Display* x = verbinding();
        if (!x || !venster)
            return waarden;
        Atom gekregenSoort = 0;
        int formaat = 0;
        unsigned long aantal = 0;
        unsigned long rest = 0;
        unsigned char* data = nullptr;
        // The length counts units of 32 bits, so 4096 reads at most 4096 items of format 32 or
        // 16384 characters of format 8. What lies beyond is left in rest and not fetched. When the
        // property has another type than soort, the server reports that type but hands over no
        // items, so the result is empty.
        if (XGetWindowProperty(x, venster, atoom(naam), 0, 4096, False, soort, &gekregenSoort, &formaat, &aantal,
                               &rest, &data) != Success)
            return waarden;
        // A type of 0 means the property does not exist on this window.
        if (data && gekregenSoort != 0)
        {
            if (formaat == 32)
            {
                // Format 32 comes as longs, whatever the width of a long.
                const long* items = reinterpret_cast<const long*>(data);
                for (unsigned long i = 0; i < aantal; ++i)
                    waarden.push_back(static_cast<T>(items[i]));
            }
            else if (formaat == 8)
            {
                for (unsigned long i = 0; i < aantal; ++i)
                    waarden.push_back(static_cast<T>(data[i]));
            }
        }
        // Xlib can hand over a buffer even when it holds no items, so freeing depends on the
        // pointer and not on aantal.
        if (data)
            XFree(data);
        return waarden;
    }

    std::vector<std::string> atoomNamen(const std::vector<Atom>& atomen)
    {
        std::vector<std::string> namen;
        for (Atom a : atomen)
        {
            char* naam = XGetAtomName(verbinding(), a);
            // An atom without a name is skipped, so the list can be shorter than atomen.
            if (naam)
            {
                namen.emplace_back(naam);
                XFree(naam);
            }
        }
        return namen;
    }

    // True once the root window names a check window and that window names itself. start polls
    // this to learn that the window manager has taken over, and stop polls it to learn that it has
    // let go.
    bool beheerdScherm()
    {
        Display* x = verbinding();
        if (!x)
            return false;
        const auto controle = leesEigenschap<Window>(DefaultRootWindow(x), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        if (controle.empty() || !controle[0])
            return false;
        // The window manager sets the same property on its own check window.
        const auto eigen = leesEigenschap<Window>(controle[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        return !eigen.empty() && eigen[0] == controle[0];
    }

    bool bevat(const std::vector<std::string>& namen, const std::string& naam)
    {
        for (const auto& n : namen)
            if (n == naam)
                return true;
        return false;
    }
}

// Spawns the chosen window manager and polls every 20 ms until it manages the screen, ends, or
// runs out of time. While a child is recorded it returns true without looking at naam. On each
// failure fout holds the reason and no child stays recorded.
bool VensterBeheerder::start(std::string& fout, const std::string& naam)
{
    if (beheerderPid > 0)
        return true;
    // Checked before the spawn because the wait below can only see the result through this
    // connection.
    if (!verbinding())
    {
        fout = "no display for the window manager";
        return false;
    }
    // No session manager and no compositor. xfwm4 reads its settings from
    // xfconf, which needs a session bus: one of its own.
    std::vector<std::string> opdracht;
    if (naam == "openbox")
        opdracht = {"openbox", "--sm-disable"};
    else if (naam == "xfwm4")
        opdracht = {"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"};
    else if (naam == "metacity")
        opdracht = {"metacity", "--sm-disable", "--no-composite"};
    else
    {
        fout = "no such window manager here: " + naam;
        return false;
    }
    // The pointers lead into the strings of opdracht, which must stay unchanged until the spawn.
    // The null at the end closes the list, as argv requires.
    std::vector<char*> argumenten;
    for (std::string& deel : opdracht)
        argumenten.push_back(deel.data());
    argumenten.push_back(nullptr);
    posix_spawnattr_t eigenschappen;
    posix_spawnattr_init(&eigenschappen);
    // Its own process group: our terminal's Ctrl+C must not reach it first,
    // and the bus and settings daemons it brings end with it.
    posix_spawnattr_setflags(&eigenschappen, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child the leader of a new group whose number is its own process id. stop
    // relies on this when it signals the negative id.
    posix_spawnattr_setpgroup(&eigenschappen, 0);
    // Passing environ gives the child the same DISPLAY that verbinding opened. The call returns
    // the error number itself and not through errno, hence strerror(resultaat) below.
    const int resultaat = posix_spawnp(&beheerderPid, argumenten[0], nullptr, &eigenschappen, argumenten.data(), environ);
    posix_spawnattr_destroy(&eigenschappen);
    if (resultaat != 0)
    {
        beheerderPid = -1;
        fout = naam + " could not be started (package " + naam + "): " + strerror(resultaat);
        return false;
    }
    const auto grens = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!beheerdScherm())
    {
        int status = 0;
        // WNOHANG looks without waiting. When the child has ended, this call also reaps it, so the
        // id must be forgotten at once: the system may give it to another process, which stop
        // would then signal.
        if (waitpid(beheerderPid, &status, WNOHANG) == beheerderPid)
        {
            beheerderPid = -1;
            fout = naam + " ended before it managed the screen";
            return false;
        }
        if (std::chrono::steady_clock::now() > grens)
        {
            // Ends and reaps the child that is still running, so that a later start begins from
            // nothing.
            stop();
            fout = naam + " did not manage the screen within two minutes";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void VensterBeheerder::stop()
{
    if (beheerderPid <= 0)
        return;
    // The negative id signals the whole group. For xfwm4 the direct child is dbus-run-session, and
    // the window manager itself runs beneath it.
    kill(-beheerderPid, SIGTERM);
    int status = 0;
    // Reaps the child so that no zombie stays behind. A wait broken off by a signal is repeated;
    // any other error ends the loop.
    while (waitpid(beheerderPid, &status, 0) < 0 && errno == EINTR)
    {
    }
    beheerderPid = -1;
    // The next one takes the screen once this one has let it go.
    const auto grens = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (beheerdScherm() && std::chrono::steady_clock::now() < grens)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

bool VensterBeheerder::wissel(const std::string& naam, std::string& fout)
{
    // stop has to come first, since start returns true at once while a child is recorded. start
    // takes its two arguments in the other order.
    stop();
    return start(fout, naam);
}

bool VensterBeheerder::draait()
{
    // Tells whether a child is recorded; it does not ask the system whether that process still
    // lives.
    return beheerderPid > 0;
}

VensterBeheerder::XVenster VensterBeheerder::xVenster(const wxWindow* venster)
{
    if (!venster)
        return 0;
    GtkWidget* widget = venster->GetHandle();
    if (!widget)
        return 0;
    // Null until the widget is realized, so a window that was created but has no GDK window yet
    // gives 0.
    GdkWindow* gdk = gtk_widget_get_window(widget);
    if (!gdk || !GDK_IS_X11_WINDOW(gdk))
        return 0;
    return gdk_x11_window_get_xid(gdk);
}

std::vector<VensterBeheerder::XVenster> VensterBeheerder::beheerdeVensters(pid_t pid)
{
    std::vector<XVenster> vensters;
    Display* x = verbinding();
    if (!x)
        return vensters;
    // Waits until the server has handled this connection's requests. It does not wait for the
    // window manager, whose lists can lag behind a change just made.
    XSync(x, False);
    for (Window w : leesEigenschap<Window>(DefaultRootWindow(x), "_NET_CLIENT_LIST", XA_WINDOW))
    {
        if (pid > 0)
        {
            const auto eigenaar = leesEigenschap<long>(w, "_NET_WM_PID", XA_CARDINAL);
            // With a pid given, a window that does not state its process is left out as well. With
            // 0 the property is not read at all.
            if (eigenaar.empty() || eigenaar[0] != pid)
                continue;
        }
        vensters.push_back(w);
    }
    return vensters;
}

bool VensterBeheerder::ligtBoven(XVenster boven, XVenster onder)
{
    Display* x = verbinding();
    if (!x)
        return false;
    XSync(x, False);
    // Bottom to top.
    const auto stapel = leesEigenschap<Window>(DefaultRootWindow(x), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    const auto b = std::find(stapel.begin(), stapel.end(), static_cast<Window>(boven));
    const auto o = std::find(stapel.begin(), stapel.end(), static_cast<Window>(onder));
    // Both must be found before the positions say anything, because end() would compare as higher
    // than each window in the list. With a stack of A, B, C, C lies above A, and A does not lie
    // above itself.
    return b != stapel.end() && o != stapel.end() && b > o;
}

// Compares positions among the root's direct children. A framed client is not one of these, so
// each window is first traced up to the ancestor that is. Two windows under the same ancestor get
// the same position and give false.
bool VensterBeheerder::ligtBovenOpHetScherm(XVenster boven, XVenster onder)
{
    Display* x = verbinding();
    if (!x)
        return false;
    // The root's child that holds each (the frame a window manager made
    // around it, or the window itself without one).
    const auto wortelKind = [x](Window venster) -> Window {
        while (venster)
        {
            Window wortel = 0, ouder = 0;
            Window* kinderen = nullptr;
            unsigned int aantal = 0;
            if (!XQueryTree(x, venster, &wortel, &ouder, &kinderen, &aantal))
                return 0;
            if (kinderen)
                XFree(kinderen);
            // For a framed client the climb goes from client to frame, possibly through windows in
            // between, and stops at the child of the root. Starting from the root itself gives
            // parent 0, which ends the loop with 0.
            if (ouder == wortel)
                return venster;
            venster = ouder;
        }
        return 0;
    };
    const Window b = wortelKind(boven);
    const Window o = wortelKind(onder);
    Window wortel = 0, ouder = 0;
    Window* kinderen = nullptr;
    unsigned int aantal = 0;
    if (!b || !o || !XQueryTree(x, DefaultRootWindow(x), &wortel, &ouder, &kinderen, &aantal))
        return false;
    // Bottom to top.
    int bPlek = -1, oPlek = -1;
    for (unsigned int i = 0; i < aantal; ++i)
    {
        if (kinderen[i] == b)
            bPlek = static_cast<int>(i);
        if (kinderen[i] == o)
            oPlek = static_cast<int>(i);
    }
    if (kinderen)
        XFree(kinderen);
    return bPlek >= 0 && oPlek >= 0 && bPlek > oPlek;
}

VensterBeheerder::XVenster VensterBeheerder::zoekVenster(pid_t pid, const std::string& titelDeel)
{
    // Takes the first match in the order of the client list. An empty titelDeel matches each
    // title, so it gives the first window of the process.
    for (XVenster w : beheerdeVensters(pid))
        if (titel(w).find(titelDeel) != std::string::npos)
            return w;
    return 0;
}

std::string VensterBeheerder::titel(XVenster venster)
{
    // An empty _NET_WM_NAME falls through to WM_NAME just as a missing one does. WM_NAME is
    // accepted in whatever type it has and its bytes are passed on unconverted, so they need not
    // be UTF-8.
    auto tekens = leesEigenschap<unsigned char>(venster, "_NET_WM_NAME", atoom("UTF8_STRING"));
    if (tekens.empty())
        tekens = leesEigenschap<unsigned char>(venster, "WM_NAME", AnyPropertyType);
    return std::string(tekens.begin(), tekens.end());
}

std::vector<long> VensterBeheerder::frameRanden(XVenster venster)
{
    return leesEigenschap<long>(venster, "_NET_FRAME_EXTENTS", XA_CARDINAL);
}

std::vector<std::string> VensterBeheerder::toegestaneActies(XVenster venster)
{
    return atoomNamen(leesEigenschap<Atom>(venster, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM));
}

bool VensterBeheerder::magActie(XVenster venster, const std::string& actie)
{
    return bevat(toegestaneActies(venster), actie);
}

std::vector<std::string> VensterBeheerder::toestanden(XVenster venster)
{
    return atoomNamen(leesEigenschap<Atom>(venster, "_NET_WM_STATE", XA_ATOM));
}

bool VensterBeheerder::heeftToestand(XVenster venster, const std::string& toestand)
{
    return bevat(toestanden(venster), toestand);
}

std::vector<std::string> VensterBeheerder::soorten(XVenster venster)
{
    return atoomNamen(leesEigenschap<Atom>(venster, "_NET_WM_WINDOW_TYPE", XA_ATOM));
}

long VensterBeheerder::wmToestand(XVenster venster)
{
    // The property's type carries the same name as the property. Only the first item, the state,
    // is used.
    const auto waarden = leesEigenschap<long>(venster, "WM_STATE", atoom("WM_STATE"));
    return waarden.empty() ? -1 : waarden[0];
}

VensterBeheerder::XVenster VensterBeheerder::actiefVenster()
{
    Display* x = verbinding();
    if (!x)
        return 0;
    const auto actief = leesEigenschap<Window>(DefaultRootWindow(x), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return actief.empty() ? 0 : actief[0];
}

VensterBeheerder::XVenster VensterBeheerder::transientVoor(XVenster venster)
{
    const auto voor = leesEigenschap<Window>(venster, "WM_TRANSIENT_FOR", XA_WINDOW);
    return voor.empty() ? 0 : voor[0];
}

VensterBeheerder::Plek VensterBeheerder::binnenPlek(XVenster venster)
{
    Plek plek;
    Display* x = verbinding();
    if (!x || !venster)
        return plek;
    XWindowAttributes kenmerken{};
    if (!XGetWindowAttributes(x, venster, &kenmerken))
        return plek;
    // The position in kenmerken is relative to the parent, which is the frame once a window
    // manager has put one around the window. Translating the client's own corner 0,0 to the root
    // gives its place on the screen.
    Window kind = 0;
    XTranslateCoordinates(x, venster, DefaultRootWindow(x), 0, 0, &plek.x, &plek.y, &kind);
    plek.breedte = kenmerken.width;
    plek.hoogte = kenmerken.height;
    return plek;
}

VensterBeheerder::Plek VensterBeheerder::buitenPlek(XVenster venster)
{
    Plek plek = binnenPlek(venster);
    const auto randen = frameRanden(venster);
    // Order is left, right, top, bottom. A client at 101,120 of 400x300 with borders 1, 1, 20, 5
    // gives 100,100 and 402x325. Without four values the inner rectangle is returned as it is.
    if (randen.size() == 4)
    {
        plek.x -= static_cast<int>(randen[0]);
        plek.y -= static_cast<int>(randen[2]);
        plek.breedte += static_cast<int>(randen[0] + randen[1]);
        plek.hoogte += static_cast<int>(randen[2] + randen[3]);
    }
    return plek;
}

VensterBeheerder::Plek VensterBeheerder::scherm()
{
    Plek plek;
    Display* x = verbinding();
    if (!x)
        return plek;
    // Asked of the server: the size Xlib noted at the connection's start
    // stays as it was when the screen changes.
    Window wortel = 0;
    unsigned breedte = 0;
    unsigned hoogte = 0;
    unsigned rand = 0;
    unsigned diepte = 0;
    if (XGetGeometry(x, DefaultRootWindow(x), &wortel, &plek.x, &plek.y, &breedte, &hoogte, &rand, &diepte))
    {
        plek.breedte = static_cast<int>(breedte);
        plek.hoogte = static_cast<int>(hoogte);
    }
    return plek;
}

namespace
{
    // A request to the window manager about a window of a client, sent to
    // the root window as a pager sends it.
    void vraagBeheerder(Window venster, const char* soort, const long (&data)[5])
    {
        Display* x = verbinding();
        if (!x || !venster)
            return;
        XEvent vraag{};
        vraag.xclient.type = ClientMessage;
        vraag.xclient.window = venster;
        vraag.xclient.message_type = atoom(soort);
        vraag.xclient.format = 32;
        for (int i = 0; i < 5; ++i)
            vraag.xclient.data.l[i] = data[i];
        // The two masks are those a window manager selects on the root, which is how the message
        // reaches it and not the client. XFlush sends it off without waiting for an answer.
        XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &vraag);
        XFlush(x);
    }
}

void VensterBeheerder::zetBuitenPlek(XVenster venster, const Plek& buiten)
{
    // The reverse of buitenPlek for the size: an outer 402x325 with borders 1, 1, 20, 5 asks for a
    // client of 400x300. Borders not yet set count as 0, so the size then goes out unreduced.
    const auto randen = frameRanden(venster);
    const long links = randen.size() == 4 ? randen[0] : 0;
    const long rechts = randen.size() == 4 ? randen[1] : 0;
    const long boven = randen.size() == 4 ? randen[2] : 0;
    const long onder = randen.size() == 4 ? randen[3] : 0;
    // North-west gravity: x and y are the frame's corner, the size is the
    // client's. Source 2: a pager, whose requests are the user's.
    constexpr long NOORDWEST = 1;
    // Bits 8 to 11 say that x, y, width and height are all given. Together with gravity and source
    // the first item becomes 0x2f01.
    constexpr long XYBH = 0xf << 8;
    constexpr long PAGER = 2 << 12;
    vraagBeheerder(venster, "_NET_MOVERESIZE_WINDOW",
                   {NOORDWEST | XYBH | PAGER, buiten.x, buiten.y, buiten.breedte - links - rechts,
                    buiten.hoogte - boven - onder});
}

void VensterBeheerder::maximaliseer(XVenster venster, bool aan)
{
    // The first item is 1 to add and 0 to remove. Both directions travel in one message, so the
    // window manager handles them as one change. The 2 is the pager source again.
    vraagBeheerder(venster, "_NET_WM_STATE",
                   {aan ? 1 : 0, static_cast<long>(atoom("_NET_WM_STATE_MAXIMIZED_VERT")),
                    static_cast<long>(atoom("_NET_WM_STATE_MAXIMIZED_HORZ")), 2, 0});
}

void VensterBeheerder::zetToestand(XVenster venster, const std::string& toestand, bool aan)
{
    vraagBeheerder(venster, "_NET_WM_STATE", {aan ? 1 : 0, static_cast<long>(atoom(toestand.c_str())), 0, 2, 0});
}

// Blocks for the whole time given and counts each write of the stacking property, also one that
// leaves the order the same. Gives -1 without a display, which keeps that apart from a count of 0.
int VensterBeheerder::stapelWijzigingen(int milliseconden)
{
    // A connection of its own: only this count reads its events.
    Display* x = XOpenDisplay(nullptr);
    if (!x)
        return -1;
    const Atom stapeling = XInternAtom(x, "_NET_CLIENT_LIST_STACKING", False);
    XSelectInput(x, DefaultRootWindow(x), PropertyChangeMask);
    // Makes sure the server has the selection before the time starts to run; otherwise early
    // changes could be missed.
    XSync(x, False);
    int aantal = 0;
    const auto grens = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconden);
    while (std::chrono::steady_clock::now() < grens)
    {
        // XNextEvent blocks on an empty queue, so it is only called while XPending reports events.
        // That keeps the loop within its time limit.
        while (XPending(x))
        {
            XEvent gebeurtenis;
            XNextEvent(x, &gebeurtenis);
            if (gebeurtenis.type == PropertyNotify && gebeurtenis.xproperty.atom == stapeling)
                ++aantal;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XCloseDisplay(x);
    return aantal;
}

// Finds or makes a mode of the wanted size, switches the first output off, resizes the screen and
// switches the output on again with that mode. The result is true only when the server itself
// reports the new size afterwards.
bool VensterBeheerder::zetSchermGrootte(int breedte, int hoogte)
{
    Display* x = verbinding();
    if (!x)
        return false;
    const Window wortel = DefaultRootWindow(x);
    XRRScreenResources* bronnen = XRRGetScreenResources(x, wortel);
    if (!bronnen)
        return false;
    bool gelukt = bronnen->ncrtc > 0 && bronnen->noutput > 0;
    RRMode stand = 0;
    // A mode made by an earlier call is found here and used again, so going back to a size does
    // not create it twice.
    for (int i = 0; gelukt && i < bronnen->nmode && !stand; ++i)
        if (static_cast<int>(bronnen->modes[i].width) == breedte && static_cast<int>(bronnen->modes[i].height) == hoogte)
            stand = bronnen->modes[i].id;
    if (gelukt && !stand)
    {
        // The virtual screen has one mode, the size it started with: others
        // are made as needed.
        std::string naam = std::to_string(breedte) + "x" + std::to_string(hoogte);
        XRRModeInfo info{};
        info.width = static_cast<unsigned>(breedte);
        info.height = static_cast<unsigned>(hoogte);
        info.hTotal = info.width;
        info.vTotal = info.height;
        // Pixels per refresh times 60 refreshes a second: 800x600 gives 28800000. The totals equal
        // the visible size, so there is no blanking to add.
        info.dotClock = static_cast<unsigned long>(breedte) * static_cast<unsigned long>(hoogte) * 60;
        info.name = naam.data();
        info.nameLength = static_cast<unsigned>(naam.size());
        stand = XRRCreateMode(x, wortel, &info);
        XRRAddOutputMode(x, bronnen->outputs[0], stand);
        XSync(x, False);
        XRRFreeScreenResources(bronnen);
        // The list is a snapshot from before the new mode, and XRRSetCrtcConfig passes on the
        // configuration timestamp held in it, so it is fetched again.
        bronnen = XRRGetScreenResources(x, wortel);
        gelukt = bronnen && stand;
    }
    if (gelukt)
    {
        // The screen may shrink only once no output shows beyond it.
        XGrabServer(x);
        gelukt = XRRSetCrtcConfig(x, bronnen, bronnen->crtcs[0], CurrentTime, 0, 0, 0, RR_Rotate_0, nullptr, 0) ==
                 RRSetConfigSuccess;
        if (gelukt)
        {
            // At 96 dots an inch.
            XRRSetScreenSize(x, wortel, breedte, hoogte, breedte * 254 / 960, hoogte * 254 / 960);
            gelukt = XRRSetCrtcConfig(x, bronnen, bronnen->crtcs[0], CurrentTime, 0, 0, stand, RR_Rotate_0,
                                      bronnen->outputs, 1) == RRSetConfigSuccess;
        }
        XUngrabServer(x);
        XSync(x, False);
    }
    if (bronnen)
        XRRFreeScreenResources(bronnen);
    const Plek nu = scherm();
    return gelukt && nu.breedte == breedte && nu.hoogte == hoogte;
}
