#include "desktopOpenDialogen.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <iterator>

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

    const Gtk& gtk()
    {
        static const Gtk functies;
        return functies;
    }

    bool isGtkDialoog(void* widget)
    {
        return widget && gtk().isVolledig() && gtk().isSoort(widget, gtk().dialoogType());
    }

    // One of GTK's top-level windows that still exist (asked without
    // touching the widget itself, which may be gone).
    bool isGtkVenster(void* widget)
    {
        if (!widget || !gtk().isVolledig())
            return false;
        bool gevonden = false;
        Gtk::GList* vensters = gtk().lijstVensters();
        for (Gtk::GList* rij = vensters; rij && !gevonden; rij = rij->next)
            gevonden = rij->data == widget;
        gtk().wisLijst(vensters);
        return gevonden;
    }

    // The visible GTK dialogs that no dialog of ours stands for get Cancel.
    int antwoordGtkDialogen()
    {
        if (!gtk().isVolledig())
            return 0;
        int aantal = 0;
        Gtk::GList* vensters = gtk().lijstVensters();
        for (Gtk::GList* rij = vensters; rij; rij = rij->next)
            if (isGtkDialoog(rij->data) && gtk().isZichtbaar(rij->data))
            {
                gtk().antwoord(rij->data, GTK_ANTWOORD_ANNULEER);
                ++aantal;
            }
        gtk().wisLijst(vensters);
        return aantal;
    }
}

DesktopOpenDialogen::DesktopOpenDialogen()
{
    Register();
}

DesktopOpenDialogen::~DesktopOpenDialogen()
{
    Unregister();
}

int DesktopOpenDialogen::Enter(wxDialog* dialoog)
{
    open.push_back({dialoog, dialoog->GetHandle()});
    return wxID_NONE;
}

void DesktopOpenDialogen::Exit(wxDialog* dialoog)
{
    // A file chooser passes here twice (its own show and the dialog's).
    for (auto rij = open.rbegin(); rij != open.rend(); ++rij)
        if (rij->dialoog == dialoog)
        {
            open.erase(std::next(rij).base());
            break;
        }
    if (beeindigd == dialoog &&
        std::none_of(open.begin(), open.end(), [dialoog](const OpenDialoog& rij) { return rij.dialoog == dialoog; }))
        beeindigd = nullptr;
}

bool DesktopOpenDialogen::isOpen(const OpenDialoog& rij) const
{
    // A hook called after ours may have answered it without showing it:
    // then no Exit follows, and the dialog is gone or no longer modal.
    if (std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), rij.dialoog) != wxTopLevelWindows.end())
    {
        void* widget = rij.dialoog->GetHandle();
        return rij.dialoog->IsModal() || (isGtkDialoog(widget) && gtk().isZichtbaar(widget));
    }
    // The file chooser is a GTK dialog that the toolkit does not count among
    // its top-level windows: GTK is asked whether it is still shown.
    return isGtkVenster(rij.widget) && isGtkDialoog(rij.widget) && gtk().isZichtbaar(rij.widget);
}

bool DesktopOpenDialogen::beeindigBinnenste()
{
    while (!open.empty() && open.back().dialoog != beeindigd && !isOpen(open.back()))
        open.pop_back();
    if (open.empty())
        return antwoordGtkDialogen() > 0;
    wxDialog* binnenste = open.back().dialoog;
    // Ended, and its loop is about to return.
    if (binnenste == beeindigd)
        return true;
    beeindigd = binnenste;
    // A message box or file chooser of the toolkit's own is a GTK dialog,
    // ended from its response.
    void* widget = binnenste->GetHandle();
    if (isGtkDialoog(widget))
        gtk().antwoord(widget, GTK_ANTWOORD_ANNULEER);
    else if (binnenste->IsModal())
        binnenste->EndModal(wxID_CANCEL);
    return true;
}

