#ifndef DESKTOPGTKFUNKTIE_H
#define DESKTOPGTKFUNKTIE_H

// GTK's and GLib's calls, looked up in the GTK the toolkit already loaded,
// so the build needs no GTK headers of its own. Null when the toolkit has
// no such call.

#ifdef __WXGTK__
#include <dlfcn.h>

#include <vector>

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

    // GTK's top-level windows, GTK's own dialogs and tips among them (the
    // toolkit lists only its own). Empty when GTK lacks the calls.
    inline std::vector<void*> topVensters()
    {
        static const auto vensters = zoek<GListRij* (*)()>("gtk_window_list_toplevels");
        static const auto wisLijst = zoek<void (*)(GListRij*)>("g_list_free");
        std::vector<void*> uit;
        if (!vensters || !wisLijst)
            return uit;
        GListRij* lijst = vensters();
        for (GListRij* rij = lijst; rij; rij = rij->next)
            uit.push_back(rij->data);
        wisLijst(lijst);
        return uit;
    }
}
#endif

#endif
