#include "desktopOpenDialogen.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

namespace
{
    // GTK is loaded by the toolkit; its few functions needed here are looked
    // up in the running process rather than built against its headers.
    // GLib's doubly linked list, as laid out by GLib.
    struct GListRij
    {
        void* data;
        GListRij* next;
        GListRij* prev;
    };

    struct Gtk
    {
        using GList = GListRij;
        GList* (*lijstVensters)() = nullptr;
        unsigned long (*dialoogType)() = nullptr;
        int (*isSoort)(void*, unsigned long) = nullptr;
        int (*isZichtbaar)(void*) = nullptr;
        void (*antwoord)(void*, int) = nullptr;
        void (*wisLijst)(GList*) = nullptr;

        Gtk()
        {
            lijstVensters = reinterpret_cast<GList* (*)()>(dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
            dialoogType = reinterpret_cast<unsigned long (*)()>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_type"));
            isSoort = reinterpret_cast<int (*)(void*, unsigned long)>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
            isZichtbaar = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_visible"));
            antwoord = reinterpret_cast<void (*)(void*, int)>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
            wisLijst = reinterpret_cast<void (*)(GList*)>(dlsym(RTLD_DEFAULT, "g_list_free"));
        }

        bool isVolledig() const
        {
            return lijstVensters && dialoogType && isSoort && isZichtbaar && antwoord && wisLijst;
        }
    };

    // GTK_RESPONSE_CANCEL
    const int GTK_ANTWOORD_ANNULEER = -6;
}

int DesktopOpenDialogen::beeindigAlle()
{
    int aantal = 0;
    static const Gtk gtk;
    if (gtk.isVolledig())
    {
        const unsigned long type = gtk.dialoogType();
        Gtk::GList* vensters = gtk.lijstVensters();
        for (Gtk::GList* rij = vensters; rij; rij = rij->next)
            if (rij->data && gtk.isSoort(rij->data, type) && gtk.isZichtbaar(rij->data))
            {
                // A dialog of ours built on a GTK dialog (the file chooser)
                // ends its modal loop from this response too.
                gtk.antwoord(rij->data, GTK_ANTWOORD_ANNULEER);
                ++aantal;
            }
        gtk.wisLijst(vensters);
    }
    for (wxWindow* venster : wxTopLevelWindows)
        if (auto* dialoog = dynamic_cast<wxDialog*>(venster); dialoog && dialoog->IsModal())
        {
            dialoog->EndModal(wxID_CANCEL);
            ++aantal;
        }
    return aantal;
}
