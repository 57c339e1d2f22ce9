#ifndef DESKTOPGTKFUNKTIE_H
#define DESKTOPGTKFUNKTIE_H

// GTK's and GLib's calls, looked up in the GTK the toolkit already loaded,
// so the build needs no GTK headers of its own. Null when the toolkit has
// no such call.

#ifdef __WXGTK__
#include <dlfcn.h>

namespace DesktopGtk
{
    template <class F>
    F zoek(const char* naam)
    {
        return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, naam));
    }

    // GLib's doubly linked list, as GLib lays it out.
    struct GListRij
    {
        void* data;
        GListRij* next;
        GListRij* prev;
    };
}
#endif

#endif
