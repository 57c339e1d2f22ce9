#include "desktopOpenGrepen.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>

#include <vector>

namespace
{
    // Ticks of the stop before an Escape that changed nothing is given again.
    const int OPNIEUW_NA = 20;

    std::vector<GtkWindow*> topVensters()
    {
        std::vector<GtkWindow*> uit;
        GList* lijst = gtk_window_list_toplevels();
        for (GList* rij = lijst; rij; rij = rij->next)
            uit.push_back(GTK_WINDOW(rij->data));
        g_list_free(lijst);
        return uit;
    }

    // A menu on show: GTK shows each in a top-level window of its own.
    GtkWidget* getoondMenu()
    {
        for (GtkWindow* venster : topVensters())
        {
            if (!gtk_widget_get_visible(GTK_WIDGET(venster)))
                continue;
            GtkWidget* kind = gtk_bin_get_child(GTK_BIN(venster));
            if (kind && GTK_IS_MENU(kind) && gtk_widget_get_visible(kind))
                return kind;
        }
        return nullptr;
    }

    // A window of ours for the key to come from: the one holding GTK's grab,
    // else any on show.
    GdkWindow* bronVenster()
    {
        if (GtkWidget* greep = gtk_grab_get_current())
            if (GdkWindow* venster = gtk_widget_get_window(greep))
                return venster;
        for (GtkWindow* venster : topVensters())
            if (gtk_widget_get_visible(GTK_WIDGET(venster)))
                if (GdkWindow* gdkVenster = gtk_widget_get_window(GTK_WIDGET(venster)))
                    return gdkVenster;
        return nullptr;
    }

    // The Escape key as the keyboard gives it, into GDK's queue: a drag
    // GDK runs itself takes it from there, anything else with GTK's grab
    // gets it as its key.
    void drukEscape(GdkDisplay* scherm, GdkDevice* toetsenbord)
    {
        GdkEvent* toets = gdk_event_new(GDK_KEY_PRESS);
        if (GdkWindow* venster = bronVenster())
            toets->key.window = GDK_WINDOW(g_object_ref(venster));
        toets->key.send_event = TRUE;
        toets->key.time = GDK_CURRENT_TIME;
        toets->key.keyval = GDK_KEY_Escape;
        GdkKeymapKey* plekken = nullptr;
        gint aantal = 0;
        if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(scherm), GDK_KEY_Escape, &plekken, &aantal) &&
            aantal > 0)
        {
            toets->key.hardware_keycode = static_cast<guint16>(plekken[0].keycode);
            toets->key.group = static_cast<guint8>(plekken[0].group);
        }
        g_free(plekken);
        gdk_event_set_device(toets, toetsenbord);
        gdk_display_put_event(scherm, toets);
        gdk_event_free(toets);
    }
}

DesktopOpenGrepen::Stand DesktopOpenGrepen::beeindigBinnenste()
{
    // Escape in a menu cancels it, and with it the menus it was opened from.
    if (GtkWidget* menu = getoondMenu())
    {
        gtk_menu_shell_cancel(GTK_MENU_SHELL(menu));
        return Stand::beeindigd;
    }
    GdkDisplay* scherm = gdk_display_get_default();
    GdkSeat* zitplaats = scherm ? gdk_display_get_default_seat(scherm) : nullptr;
    GdkDevice* wijzer = zitplaats ? gdk_seat_get_pointer(zitplaats) : nullptr;
    GdkDevice* toetsenbord = zitplaats ? gdk_seat_get_keyboard(zitplaats) : nullptr;
    // A button held down is no grab of this kind (GDK says so): it ends
    // when the button is let go.
    static int wachtTijd = 0;
    if (!wijzer || !toetsenbord || !gdk_display_device_is_grabbed(scherm, wijzer))
    {
        wachtTijd = 0;
        return Stand::geen;
    }
    if (wachtTijd > 0)
    {
        --wachtTijd;
        return Stand::wacht;
    }
    wachtTijd = OPNIEUW_NA;
    drukEscape(scherm, toetsenbord);
    return Stand::beeindigd;
}
#else
DesktopOpenGrepen::Stand DesktopOpenGrepen::beeindigBinnenste()
{
    return Stand::geen;
}
#endif
