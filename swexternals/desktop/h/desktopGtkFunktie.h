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

    using Type = unsigned long;
    using Verbind = unsigned long (*)(void*, const char*, void (*)(), void*, void (*)(void*, void*), int);

    // Every call of GTK, GDK and GLib the program makes, looked up once.
    struct Functies
    {
        // Types
        Type (*typeVanNaam)(const char*) = zoek<Type (*)(const char*)>("g_type_from_name");
        int (*isA)(void*, Type) = zoek<int (*)(void*, Type)>("g_type_check_instance_is_a");
        Type (*comboType)() = zoek<Type (*)()>("gtk_combo_box_get_type");
        Type (*dialoogType)() = zoek<Type (*)()>("gtk_dialog_get_type");
        Type (*entryType)() = zoek<Type (*)()>("gtk_entry_get_type");
        Type (*vensterType)() = zoek<Type (*)()>("gtk_window_get_type");
        Type (*toolKnopType)() = zoek<Type (*)()>("gtk_tool_button_get_type");
        Type (*wisselKnopType)() = zoek<Type (*)()>("gtk_toggle_tool_button_get_type");
        // Objects, signals and lists
        void* (*houd)(void*) = zoek<void* (*)(void*)>("g_object_ref");
        void (*laatLos)(void*) = zoek<void (*)(void*)>("g_object_unref");
        void* (*geefData)(void*, const char*) = zoek<void* (*)(void*, const char*)>("g_object_get_data");
        void (*zetData)(void*, const char*, void*) = zoek<void (*)(void*, const char*, void*)>("g_object_set_data");
        Verbind verbind = zoek<Verbind>("g_signal_connect_data");
        void (*zend)(void*, const char*, ...) = zoek<void (*)(void*, const char*, ...)>("g_signal_emit_by_name");
        void (*wisLijst)(GListRij*) = zoek<void (*)(GListRij*)>("g_list_free");
        // g_idle_add_full: a call in a later round of the loop, at a priority.
        unsigned (*inDeLus)(int, int (*)(void*), void*, void (*)(void*)) =
            zoek<unsigned (*)(int, int (*)(void*), void*, void (*)(void*))>("g_idle_add_full");
        // Widgets
        int (*isZichtbaar)(void*) = zoek<int (*)(void*)>("gtk_widget_get_visible");
        void (*verberg)(void*) = zoek<void (*)(void*)>("gtk_widget_hide");
        void (*toonAlles)(void*) = zoek<void (*)(void*)>("gtk_widget_show_all");
        int (*heeftFocus)(void*) = zoek<int (*)(void*)>("gtk_widget_has_focus");
        int (*isGevoelig)(void*) = zoek<int (*)(void*)>("gtk_widget_get_sensitive");
        void (*zetGevoelig)(void*, int) = zoek<void (*)(void*, int)>("gtk_widget_set_sensitive");
        void* (*topWidget)(void*) = zoek<void* (*)(void*)>("gtk_widget_get_toplevel");
        void (*voorkeurHoogte)(void*, int*, int*) = zoek<void (*)(void*, int*, int*)>("gtk_widget_get_preferred_height");
        void* (*widgetVenster)(void*) = zoek<void* (*)(void*)>("gtk_widget_get_window");
        void* (*kind)(void*) = zoek<void* (*)(void*)>("gtk_bin_get_child");
        void (*voegToe)(void*, void*) = zoek<void (*)(void*, void*)>("gtk_container_add");
        void* (*nieuweDoos)(int, int) = zoek<void* (*)(int, int)>("gtk_box_new");
        void* (*nieuwPlaatje)(void*) = zoek<void* (*)(void*)>("gtk_image_new_from_pixbuf");
        void* (*nieuwLabel)(const char*) = zoek<void* (*)(const char*)>("gtk_label_new");
        // Windows and dialogs
        GListRij* (*topVensterLijst)() = zoek<GListRij* (*)()>("gtk_window_list_toplevels");
        void* (*ouder)(void*) = zoek<void* (*)(void*)>("gtk_window_get_transient_for");
        int (*isModaal)(void*) = zoek<int (*)(void*)>("gtk_window_get_modal");
        void* (*vensterGroep)(void*) = zoek<void* (*)(void*)>("gtk_window_get_group");
        void* (*groepGreep)(void*) = zoek<void* (*)(void*)>("gtk_window_group_get_current_grab");
        void (*antwoord)(void*, int) = zoek<void (*)(void*, int)>("gtk_dialog_response");
        // Entries and their completion
        void* (*aanvulling)(void*) = zoek<void* (*)(void*)>("gtk_entry_get_completion");
        void (*zetModel)(void*, void*) = zoek<void (*)(void*, void*)>("gtk_entry_completion_set_model");
        // Tool bars and menu items
        int (*aantalItems)(void*) = zoek<int (*)(void*)>("gtk_toolbar_get_n_items");
        void* (*item)(void*, int) = zoek<void* (*)(void*, int)>("gtk_toolbar_get_nth_item");
        void (*zetProxy)(void*, const char*, void*) =
            zoek<void (*)(void*, const char*, void*)>("gtk_tool_item_set_proxy_menu_item");
        void* (*nieuwItem)() = zoek<void* (*)()>("gtk_menu_item_new");
        void* (*nieuwVinkItem)() = zoek<void* (*)()>("gtk_check_menu_item_new");
        int (*vinkAan)(void*) = zoek<int (*)(void*)>("gtk_check_menu_item_get_active");
        void (*zetVink)(void*, int) = zoek<void (*)(void*, int)>("gtk_check_menu_item_set_active");
        int (*wisselAan)(void*) = zoek<int (*)(void*)>("gtk_toggle_tool_button_get_active");
        void (*zetWissel)(void*, int) = zoek<void (*)(void*, int)>("gtk_toggle_tool_button_set_active");
        // Events and GDK windows
        int (*soort)(const void*) = zoek<int (*)(const void*)>("gdk_event_get_event_type");
        void* (*gebeurtenisVenster)(const void*) = zoek<void* (*)(const void*)>("gdk_event_get_window");
        void (*verwerk)(void*) = zoek<void (*)(void*)>("gtk_main_do_event");
        int (*schermPlek)(const void*, double*, double*) =
            zoek<int (*)(const void*, double*, double*)>("gdk_event_get_root_coords");
        int (*plek)(const void*, double*, double*) = zoek<int (*)(const void*, double*, double*)>("gdk_event_get_coords");
        void* (*apparaat)(const void*) = zoek<void* (*)(const void*)>("gdk_event_get_device");
        void* (*vensterOnder)(void*, double*, double*) =
            zoek<void* (*)(void*, double*, double*)>("gdk_device_get_window_at_position_double");
        void* (*kopieer)(const void*) = zoek<void* (*)(const void*)>("gdk_event_copy");
        void (*geefVrij)(void*) = zoek<void (*)(void*)>("gdk_event_free");
        void (*oorsprong)(void*, int*, int*) = zoek<void (*)(void*, int*, int*)>("gdk_window_get_origin");
        int (*breedte)(void*) = zoek<int (*)(void*)>("gdk_window_get_width");
        int (*hoogte)(void*) = zoek<int (*)(void*)>("gdk_window_get_height");

        // Every one found (the GTK 3 the toolkit runs on has them all).
        bool isVolledig() const
        {
            return alle(typeVanNaam, isA, comboType, dialoogType, entryType, vensterType, toolKnopType,
                        wisselKnopType, houd, laatLos, geefData, zetData, verbind, zend, wisLijst, inDeLus, isZichtbaar,
                        verberg, toonAlles, heeftFocus, isGevoelig, zetGevoelig, topWidget, voorkeurHoogte, widgetVenster, kind,
                        voegToe, nieuweDoos, nieuwPlaatje, nieuwLabel, topVensterLijst, ouder, isModaal, vensterGroep,
                        groepGreep, antwoord, aanvulling, zetModel, aantalItems, item, zetProxy, nieuwItem,
                        nieuwVinkItem, vinkAan, zetVink, wisselAan, zetWissel, soort, gebeurtenisVenster, verwerk,
                        schermPlek, plek, apparaat, vensterOnder, kopieer, geefVrij, oorsprong, breedte, hoogte);
        }

    private:
        template <class... F>
        static bool alle(F... functies)
        {
            return ((functies != nullptr) && ...);
        }
    };

    inline const Functies& gtk()
    {
        static const Functies functies;
        return functies;
    }

    // GTK's top-level windows, GTK's own dialogs and tips among them (the
    // toolkit lists only its own). Empty when GTK lacks the calls.
    inline std::vector<void*> topVensters()
    {
        std::vector<void*> uit;
        if (!gtk().topVensterLijst || !gtk().wisLijst)
            return uit;
        GListRij* lijst = gtk().topVensterLijst();
        for (GListRij* rij = lijst; rij; rij = rij->next)
            uit.push_back(rij->data);
        gtk().wisLijst(lijst);
        return uit;
    }

    // Whether binnen was opened over buiten, at any depth: a dialog is
    // transient for the window it was opened from.
    inline bool ligtBinnen(void* binnen, void* buiten)
    {
        if (!gtk().ouder)
            return false;
        for (void* venster = binnen ? gtk().ouder(binnen) : nullptr; venster; venster = gtk().ouder(venster))
            if (venster == buiten)
                return true;
        return false;
    }

    // The newest of the windows, of GTK's list (oldest first): one that no
    // other lies inside of; of two unrelated ones (a question opened over
    // the main window while another was open) the one GTK gives the
    // keyboard to, which holds its group's grab as the one shown last, else
    // the one made last. Null for none.
    inline void* binnensteVan(const std::vector<void*>& vensters)
    {
        std::vector<void*> binnenste;
        for (void* kandidaat : vensters)
        {
            bool buitenste = true;
            for (void* ander : vensters)
                buitenste = buitenste && !ligtBinnen(ander, kandidaat);
            if (buitenste)
                binnenste.push_back(kandidaat);
        }
        if (binnenste.empty())
            return vensters.empty() ? nullptr : vensters.back();
        if (gtk().vensterGroep && gtk().groepGreep && gtk().topWidget)
            for (void* venster : binnenste)
            {
                void* greep = gtk().groepGreep(gtk().vensterGroep(venster));
                if (greep && gtk().topWidget(greep) == venster)
                    return venster;
            }
        return binnenste.back();
    }

    // The modal windows on show now (the dialogs that run a loop of their
    // own, GTK's and the toolkit's), from GTK's own list: nothing in it can
    // be a window that is gone.
    inline std::vector<void*> modaleVensters()
    {
        std::vector<void*> uit;
        if (!gtk().isVolledig())
            return uit;
        for (void* venster : topVensters())
            if (gtk().isA(venster, gtk().vensterType()) && gtk().isModaal(venster) && gtk().isZichtbaar(venster))
                uit.push_back(venster);
        return uit;
    }
}
#endif

#endif
