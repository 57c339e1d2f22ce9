#include "vensterSluitenProef.h"

#include <X11/Xlib.h>

bool VensterSluitenProef::stuurVensterSluiten(unsigned long venster)
{
    Display* scherm = XOpenDisplay(nullptr);
    if (!scherm)
        return false;
    XEvent bericht{};
    bericht.xclient.type = ClientMessage;
    bericht.xclient.window = venster;
    bericht.xclient.message_type = XInternAtom(scherm, "WM_PROTOCOLS", False);
    bericht.xclient.format = 32;
    bericht.xclient.data.l[0] = static_cast<long>(XInternAtom(scherm, "WM_DELETE_WINDOW", False));
    bericht.xclient.data.l[1] = CurrentTime;
    const bool gestuurd = XSendEvent(scherm, venster, False, NoEventMask, &bericht) != 0;
    XSync(scherm, False);
    XCloseDisplay(scherm);
    return gestuurd;
}
