#include "desktopOpenGrepen.h"

#include <wx/event.h>
#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>

#include <vector>

namespace
{
    // Passes of the stop that the Escape is given to end what holds the
    // pointer, before the pointer is taken from it.
    const int ESCAPE_WACHT = 20;
    // A handler that takes the capture again at once must not keep the stop
    // here.
    const int MAX_VANGSTEN = 16;

    // What the stop found holding the pointer in its last pass.
    struct Toestand
    {
        // The menu cancelled last, still on show.
        GtkWidget* menu = nullptr;
        // A grab was held in the last pass.
        bool gegrepen = false;
        // It was given the Escape (and no more than that so far).
        bool escapeGegeven = false;
        int wachtTijd = 0;
    };

    Toestand& toestand()
    {
        static Toestand t;
        return t;
    }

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

    // The toolkit's own mouse captures (a sash dragged, a drag in the grid)
    // end as when GTK takes the pointer away: the window is told it lost
    // it, which ends what it was doing. No key ends them, and they last as
    // long as the button is held. True when there was one.
    bool beeindigVangsten()
    {
        bool gevonden = false;
        for (int keer = 0; keer < MAX_VANGSTEN; ++keer)
        {
            wxWindow* venster = wxWindow::GetCapture();
            if (!venster)
                break;
            gevonden = true;
            wxMouseCaptureLostEvent verloren(venster->GetId());
            verloren.SetEventObject(venster);
            venster->GetEventHandler()->ProcessEvent(verloren);
            // Its handler may have let go itself.
            if (wxWindow::GetCapture() == venster)
                venster->ReleaseMouse();
        }
        return gevonden;
    }

    // A modal window's own grab: it goes with its dialog, which the stop
    // ends in order.
    bool isModaalVenster(GtkWidget* widget)
    {
        return GTK_IS_WINDOW(widget) && gtk_window_get_modal(GTK_WINDOW(widget));
    }

    // Takes the pointer and the keyboard from whatever holds them and did
    // not let go on its Escape: GTK's grabs (a pop-up's, a drag's) and the
    // seat's grab of GDK.
    void neemGrepenAf(GdkSeat* zitplaats)
    {
        std::vector<GtkWindowGroup*> groepen = {gtk_window_get_group(nullptr)};
        for (GtkWindow* venster : topVensters())
            if (gtk_window_has_group(venster))
                groepen.push_back(gtk_window_get_group(venster));
        GdkDevice* apparaten[] = {gdk_seat_get_pointer(zitplaats), gdk_seat_get_keyboard(zitplaats)};
        for (GtkWindowGroup* groep : groepen)
        {
            for (GdkDevice* apparaat : apparaten)
                for (int keer = 0; keer < MAX_VANGSTEN && apparaat; ++keer)
                {
                    GtkWidget* widget = gtk_window_group_get_current_device_grab(groep, apparaat);
                    if (!widget)
                        break;
                    gtk_device_grab_remove(widget, apparaat);
                }
            for (int keer = 0; keer < MAX_VANGSTEN; ++keer)
            {
                GtkWidget* widget = gtk_window_group_get_current_grab(groep);
                if (!widget || isModaalVenster(widget))
                    break;
                gtk_grab_remove(widget);
            }
        }
        gdk_seat_ungrab(zitplaats);
    }
}

DesktopOpenGrepen::Stand DesktopOpenGrepen::beeindigBinnenste()
{
    Toestand& t = toestand();
    // Escape in a menu cancels it, and with it the menus it was opened from.
    // The cancel ends it at once: one still on show is not counted again.
    if (GtkWidget* menu = getoondMenu())
    {
        gtk_menu_shell_cancel(GTK_MENU_SHELL(menu));
        const bool nieuw = menu != t.menu;
        t.menu = menu;
        return nieuw ? Stand::beeindigd : Stand::wacht;
    }
    t.menu = nullptr;

    GdkDisplay* scherm = gdk_display_get_default();
    GdkSeat* zitplaats = scherm ? gdk_display_get_default_seat(scherm) : nullptr;
    GdkDevice* wijzer = zitplaats ? gdk_seat_get_pointer(zitplaats) : nullptr;
    GdkDevice* toetsenbord = zitplaats ? gdk_seat_get_keyboard(zitplaats) : nullptr;
    // Its grab goes with the capture, once GDK has heard back from the
    // display.
    if (beeindigVangsten())
    {
        t.gegrepen = true;
        t.wachtTijd = ESCAPE_WACHT;
        return Stand::wacht;
    }
    // A button held down is no grab of this kind (GDK says so): it ends
    // when the button is let go.
    if (!wijzer || !toetsenbord || !gdk_display_device_is_grabbed(scherm, wijzer))
    {
        // Only a loop that ended on its Escape counts: what the stop took
        // away itself says nothing of a loop.
        const bool voorbij = t.escapeGegeven;
        t = Toestand();
        return voorbij ? Stand::voorbij : Stand::geen;
    }
    if (!t.gegrepen)
    {
        t.gegrepen = true;
        t.escapeGegeven = true;
        t.wachtTijd = ESCAPE_WACHT;
        drukEscape(scherm, toetsenbord);
        return Stand::wacht;
    }
    if (t.wachtTijd > 0)
    {
        --t.wachtTijd;
        return Stand::wacht;
    }
    // The Escape ended nothing: the grab is taken away. A loop that still
    // waits for it is a hang, and the stop's watchdog sees no step.
    t.escapeGegeven = false;
    t.wachtTijd = ESCAPE_WACHT;
    neemGrepenAf(zitplaats);
    return Stand::wacht;
}
#else
DesktopOpenGrepen::Stand DesktopOpenGrepen::beeindigBinnenste()
{
    return Stand::geen;
}
#endif
