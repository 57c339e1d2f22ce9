/*
 * Acts on windows from outside wxWidgets, in two ways. Requests to the X server go over a display
 * connection opened and closed within the same call, so they arrive as another client's would.
 * Questions about widgets and message boxes go to GTK functions looked up by name and kept as
 * pointers, some in Extra and others in DesktopGtk::gtk(). Callers test the pointers they need
 * first, so a missing function gives false, 0, null or an empty text instead of a crash.
 */
#include "vensterSluitenProef.h"

#include "desktopGtkFunktie.h"

#include <X11/Xlib.h>

namespace
{
    using DesktopGtk::zoek;

    struct Extra
    {
        unsigned long (*xid)(void*) = zoek<unsigned long (*)(void*)>("gdk_x11_window_get_xid");
        int (*heeftFocus)(void*) = zoek<int (*)(void*)>("gtk_window_has_toplevel_focus");
        DesktopGtk::Type (*vraagType)() = zoek<DesktopGtk::Type (*)()>("gtk_message_dialog_get_type");
        void (*geefEigenschap)(void*, const char*, ...) = zoek<void (*)(void*, const char*, ...)>("g_object_get");
        void (*vrij)(void*) = zoek<void (*)(void*)>("g_free");
    };

    const Extra& extra()
    {
        // Built at the first call, so the lookups run once and not at program load.
        static const Extra e;
        return e;
    }
}

bool VensterSluitenProef::stuurVensterSluiten(unsigned long venster)
{
    Display* scherm = XOpenDisplay(nullptr);
    if (!scherm)
        return false;
    XEvent bericht{};
    bericht.xclient.type = ClientMessage;
    bericht.xclient.window = venster;
    bericht.xclient.message_type = XInternAtom(scherm, "WM_PROTOCOLS", False);
    // Format 32 makes the receiver read the data as longs, the l array filled below.
    bericht.xclient.format = 32;
    bericht.xclient.data.l[0] = static_cast<long>(XInternAtom(scherm, "WM_DELETE_WINDOW", False));
    bericht.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window. A nonzero result only says that the event was sent, not that the window closed.
    const bool gestuurd = XSendEvent(scherm, venster, False, NoEventMask, &bericht) != 0;
    XSync(scherm, False);
    XCloseDisplay(scherm);
    return gestuurd;
}

unsigned long VensterSluitenProef::xVenster(void* widget)
{
    if (!widget || !extra().xid || !DesktopGtk::gtk().widgetVenster)
        return 0;
    void* gdkVenster = DesktopGtk::gtk().widgetVenster(widget);
    return gdkVenster ? extra().xid(gdkVenster) : 0;
}

bool VensterSluitenProef::geefFocus(unsigned long venster)
{
    Display* scherm = XOpenDisplay(nullptr);
    if (!scherm || !venster)
    {
        if (scherm)
            XCloseDisplay(scherm);
        return false;
    }
    XSetInputFocus(scherm, venster, RevertToParent, CurrentTime);
    XSync(scherm, False);
    XCloseDisplay(scherm);
    return true;
}

bool VensterSluitenProef::middenVan(void* widget, int& x, int& y)
{
    const auto& gtk = DesktopGtk::gtk();
    if (!widget || !gtk.widgetVenster || !gtk.oorsprong || !gtk.breedte || !gtk.hoogte)
        return false;
    void* gdkVenster = gtk.widgetVenster(widget);
    if (!gdkVenster)
        return false;
    // From here x and y are written; on the earlier returns they keep the caller's values. Halving
    // is in whole pixels: a left edge of 100 and a width of 301 give 250.
    gtk.oorsprong(gdkVenster, &x, &y);
    x += gtk.breedte(gdkVenster) / 2;
    y += gtk.hoogte(gdkVenster) / 2;
    return true;
}

bool VensterSluitenProef::heeftFocus(void* widget)
{
    return widget && extra().heeftFocus && extra().heeftFocus(widget) != 0;
}

void* VensterSluitenProef::getoondeVraag()
{
    const auto& gtk = DesktopGtk::gtk();
    if (!extra().vraagType || !gtk.isA || !gtk.isModaal || !gtk.isZichtbaar)
        return nullptr;
    for (void* venster : DesktopGtk::topVensters())
        if (gtk.isA(venster, extra().vraagType()) && gtk.isModaal(venster) && gtk.isZichtbaar(venster))
            return venster;
    return nullptr;
}

std::string VensterSluitenProef::vraagTekst(void* vraag)
{
    if (!vraag || !extra().geefEigenschap || !extra().vrij)
        return std::string();
    char* tekst = nullptr;
    // The null ends the list of names and addresses. GTK hands back a copy of the text, which must
    // be freed after it is copied into uit.
    extra().geefEigenschap(vraag, "text", &tekst, static_cast<void*>(nullptr));
    const std::string uit = tekst ? tekst : "";
    extra().vrij(tekst);
    return uit;
}

void VensterSluitenProef::beantwoord(void* vraag, int antwoord)
{
    if (vraag && DesktopGtk::gtk().antwoord)
        DesktopGtk::gtk().antwoord(vraag, antwoord);
}
