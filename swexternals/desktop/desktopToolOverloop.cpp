#include "desktopToolOverloop.h"

#include "desktopGtkFunktie.h"

#include <wx/toolbar.h>

#include <algorithm>

#ifdef __WXGTK__
namespace
{
    using DesktopGtk::zoek;

    struct Gtk
    {
        using Type = unsigned long;
        int (*aantalItems)(void*) = zoek<int (*)(void*)>("gtk_toolbar_get_n_items");
        void* (*item)(void*, int) = zoek<void* (*)(void*, int)>("gtk_toolbar_get_nth_item");
        int (*isA)(void*, Type) = zoek<int (*)(void*, Type)>("g_type_check_instance_is_a");
        Type (*toolKnopType)() = zoek<Type (*)()>("gtk_tool_button_get_type");
        Type (*wisselKnopType)() = zoek<Type (*)()>("gtk_toggle_tool_button_get_type");
        unsigned long (*verbind)(void*, const char*, void (*)(), void*, void (*)(void*, void*), int) =
            zoek<unsigned long (*)(void*, const char*, void (*)(), void*, void (*)(void*, void*), int)>(
                "g_signal_connect_data");
        void (*zend)(void*, const char*, ...) = zoek<void (*)(void*, const char*, ...)>("g_signal_emit_by_name");
        void (*zetProxy)(void*, const char*, void*) =
            zoek<void (*)(void*, const char*, void*)>("gtk_tool_item_set_proxy_menu_item");
        void* (*nieuwItem)() = zoek<void* (*)()>("gtk_menu_item_new");
        void* (*nieuwVinkItem)() = zoek<void* (*)()>("gtk_check_menu_item_new");
        int (*vinkAan)(void*) = zoek<int (*)(void*)>("gtk_check_menu_item_get_active");
        void (*zetVink)(void*, int) = zoek<void (*)(void*, int)>("gtk_check_menu_item_set_active");
        int (*wisselAan)(void*) = zoek<int (*)(void*)>("gtk_toggle_tool_button_get_active");
        void (*zetWissel)(void*, int) = zoek<void (*)(void*, int)>("gtk_toggle_tool_button_set_active");
        void* (*nieuweDoos)(int, int) = zoek<void* (*)(int, int)>("gtk_box_new");
        void* (*nieuwPlaatje)(void*) = zoek<void* (*)(void*)>("gtk_image_new_from_pixbuf");
        void* (*nieuwLabel)(const char*) = zoek<void* (*)(const char*)>("gtk_label_new");
        void (*voegToe)(void*, void*) = zoek<void (*)(void*, void*)>("gtk_container_add");
        void (*toonAlles)(void*) = zoek<void (*)(void*)>("gtk_widget_show_all");
        int (*isGevoelig)(void*) = zoek<int (*)(void*)>("gtk_widget_get_sensitive");
        void (*zetGevoelig)(void*, int) = zoek<void (*)(void*, int)>("gtk_widget_set_sensitive");

        bool isVolledig() const
        {
            return aantalItems && item && isA && toolKnopType && wisselKnopType && verbind && zend && zetProxy &&
                   nieuwItem && nieuwVinkItem && vinkAan && zetVink && wisselAan && zetWissel && nieuweDoos &&
                   nieuwPlaatje && nieuwLabel && voegToe && toonAlles && isGevoelig && zetGevoelig;
        }
    };

    const Gtk& gtk()
    {
        static const Gtk g;
        return g;
    }

    // What a tool's row shows, kept with the tool's GTK item.
    struct Rij
    {
        wxBitmap plaatje;
        wxString tekst;
    };

    void rijWeg(void* data, void*)
    {
        delete static_cast<Rij*>(data);
    }

    // The row's click: a check tool takes the row's new mark, a normal tool
    // is clicked; either way the toolkit's own handler of the tool runs.
    void rijGekozen(void* menuItem, void* toolItem)
    {
        const Gtk& g = gtk();
        if (g.isA(toolItem, g.wisselKnopType()))
        {
            const int aan = g.vinkAan(menuItem);
            if (g.wisselAan(toolItem) != aan)
                g.zetWissel(toolItem, aan);
        }
        else
            g.zend(toolItem, "clicked");
    }

    // GTK asks for a tool's row each time the drop-down is built: a new one
    // with the tool's state of now.
    int maakRij(void* toolItem, void* data)
    {
        const Gtk& g = gtk();
        const Rij& rij = *static_cast<Rij*>(data);
        const bool wissel = g.isA(toolItem, g.wisselKnopType()) != 0;
        void* menuItem = wissel ? g.nieuwVinkItem() : g.nieuwItem();
        if (wissel)
            g.zetVink(menuItem, g.wisselAan(toolItem));
        constexpr int HORIZONTAAL = 0;
        void* doos = g.nieuweDoos(HORIZONTAAL, 6);
        if (rij.plaatje.IsOk())
            g.voegToe(doos, g.nieuwPlaatje(rij.plaatje.GetPixbuf()));
        g.voegToe(doos, g.nieuwLabel(rij.tekst.utf8_str()));
        g.voegToe(menuItem, doos);
        g.toonAlles(menuItem);
        g.zetGevoelig(menuItem, g.isGevoelig(toolItem));
        g.verbind(menuItem, "activate", reinterpret_cast<void (*)()>(&rijGekozen), toolItem, nullptr, 0);
        g.zetProxy(toolItem, "morvik-tool", menuItem);
        return 1;
    }
}
#endif

void DesktopToolOverloop::vulMenu(wxToolBar* balk)
{
#ifdef __WXGTK__
    const Gtk& g = gtk();
    if (!balk || !g.isVolledig())
        return;
    void* gtkBalk = balk->GTKGetToolbar();
    const int aantal = std::min(g.aantalItems(gtkBalk), static_cast<int>(balk->GetToolsCount()));
    for (int i = 0; i < aantal; ++i)
    {
        const wxToolBarToolBase* tool = balk->GetToolByPos(i);
        void* item = g.item(gtkBalk, i);
        if (!tool || tool->IsSeparator() || tool->IsControl() || !item || !g.isA(item, g.toolKnopType()))
            continue;
        auto* rij = new Rij{tool->GetNormalBitmap(), tool->GetLabel().empty() ? tool->GetShortHelp() : tool->GetLabel()};
        g.verbind(item, "create-menu-proxy", reinterpret_cast<void (*)()>(&maakRij), rij, &rijWeg, 0);
    }
#else
    wxUnusedVar(balk);
#endif
}
