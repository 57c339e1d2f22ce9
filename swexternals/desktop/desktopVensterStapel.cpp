#include "desktopVensterStapel.h"

#include "desktopGtkFunktie.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#ifdef __WXGTK__
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#endif

#include <vector>

namespace
{
#ifdef __WXGTK__
    // A window kept beside the main window carries this mark.
    const char* const ERNAAST_MERK = "morvik-venster-ernaast";
    // The main window carries this once it has mapped.
    const char* const GEKAART_MERK = "morvik-venster-gekaart";

    // Only a window manager stacks and minimises windows by their
    // relations; without one the windows lie in the order they mapped and
    // no window gets the keyboard by itself, which tests rely on.
    bool isBeheerd(GtkWidget* widget)
    {
        GdkScreen* scherm = gtk_widget_get_screen(widget);
        return scherm && GDK_IS_X11_SCREEN(scherm)
               && gdk_x11_screen_supports_net_wm_hint(scherm, gdk_atom_intern_static_string("_NET_ACTIVE_WINDOW"));
    }

    GtkWidget* hoofdVensterWidget()
    {
        wxWindow* hoofd = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
        return hoofd ? hoofd->GetHandle() : nullptr;
    }

    // What a map asks once GTK and the toolkit have handled it.
    struct NaKaart
    {
        GtkWidget* gekaart;
        bool hoofdVensterEersteKeer;
    };

    // The windows kept beside the main window that it covered when it came
    // on the screen after them.
    void zetErnaastBoven()
    {
        for (wxWindow* venster : wxTopLevelWindows)
        {
            auto* top = wxDynamicCast(venster, wxTopLevelWindow);
            GtkWidget* widget = top ? top->GetHandle() : nullptr;
            if (widget && DesktopVensterStapel::isZelfstandig(*top) && top->IsShown() && gtk_widget_get_mapped(widget))
                gdk_window_raise(gtk_widget_get_window(widget));
        }
    }

    // The innermost question open, made the dialog of the window it was
    // opened over again (so that the manager, which may not have known that
    // window when the question came, keeps it over that window and gives it
    // the keyboard for it), and brought to the front with the keyboard.
    void zetVraagVoorop(GtkWidget* gekaart)
    {
        auto* vraag = static_cast<GtkWidget*>(DesktopGtk::binnensteVan(DesktopGtk::modaleVensters()));
        if (!vraag || vraag == gekaart || !gtk_widget_get_mapped(vraag))
            return;
        GtkWindow* venster = GTK_WINDOW(vraag);
        if (GtkWindow* ouder = gtk_window_get_transient_for(venster))
        {
            g_object_ref(ouder);
            gtk_window_set_transient_for(venster, nullptr);
            gtk_window_set_transient_for(venster, ouder);
            g_object_unref(ouder);
        }
        // The time of now: the user did nothing since that the manager
        // would let win over this request.
        gtk_window_present_with_time(venster, gdk_x11_get_server_time(gtk_widget_get_window(vraag)));
    }

    // Every question opened over a window of the program (not over another
    // question) is kept over the program as a whole, not over that one
    // window: a window manager minimises a dialog together with the window
    // it is kept over (the main window, and with it every window beside),
    // and one kept over the whole program alone; it stays over every
    // window of the program all the same, and a click on the window it
    // blocks brings it back. The toolkit keeps its parent (placement,
    // closing with it): only the window manager's property goes.
    void zetVragenVoorHetProgramma()
    {
        for (void* vraag : DesktopGtk::modaleVensters())
        {
            GtkWindow* ouder = gtk_window_get_transient_for(GTK_WINDOW(vraag));
            GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(vraag));
            if (ouder && !gtk_window_get_modal(ouder) && gdk && gtk_widget_get_mapped(GTK_WIDGET(vraag)))
                gdk_property_delete(gdk, gdk_atom_intern_static_string("WM_TRANSIENT_FOR"));
        }
    }

    gboolean naKaartInDeLus(gpointer data)
    {
        auto* werk = static_cast<NaKaart*>(data);
        if (werk->hoofdVensterEersteKeer)
            zetErnaastBoven();
        zetVraagVoorop(werk->gekaart);
        zetVragenVoorHetProgramma();
        return G_SOURCE_REMOVE;
    }

    void geefNaKaartVrij(gpointer data)
    {
        auto* werk = static_cast<NaKaart*>(data);
        g_object_unref(werk->gekaart);
        delete werk;
    }

    gboolean bijKaart(GSignalInvocationHint*, guint aantal, const GValue* waarden, gpointer)
    {
        if (aantal < 1 || !G_VALUE_HOLDS_OBJECT(&waarden[0]))
            return TRUE;
        GObject* object = static_cast<GObject*>(g_value_get_object(&waarden[0]));
        if (!GTK_IS_WINDOW(object))
            return TRUE;
        GtkWidget* widget = GTK_WIDGET(object);
        // Menus, tips and pop-ups are GTK's own matter.
        if (gtk_window_get_window_type(GTK_WINDOW(widget)) != GTK_WINDOW_TOPLEVEL || !isBeheerd(widget))
            return TRUE;
        const bool hoofdEersteKeer = widget == hoofdVensterWidget() && !g_object_get_data(object, GEKAART_MERK);
        if (hoofdEersteKeer)
            g_object_set_data(object, GEKAART_MERK, widget);
        if (!hoofdEersteKeer && DesktopGtk::modaleVensters().empty())
            return TRUE;
        // After the toolkit's own handlers of this map.
        g_idle_add_full(G_PRIORITY_DEFAULT, naKaartInDeLus, new NaKaart{GTK_WIDGET(g_object_ref(widget)), hoofdEersteKeer},
                        geefNaKaartVrij);
        // The hook stays.
        return TRUE;
    }

    void installeer()
    {
        static bool gedaan = false;
        if (gedaan)
            return;
        gedaan = true;
        g_type_class_unref(g_type_class_ref(GTK_TYPE_WIDGET));
        g_signal_add_emission_hook(g_signal_lookup("map-event", GTK_TYPE_WIDGET), 0, bijKaart, nullptr, nullptr);
    }
#endif
}

DesktopVensterStapel::DesktopVensterStapel()
{
    Register();
}

DesktopVensterStapel::~DesktopVensterStapel()
{
    Unregister();
}

int DesktopVensterStapel::Enter(wxDialog*)
{
#ifdef __WXGTK__
    installeer();
#endif
    return wxID_NONE;
}

void DesktopVensterStapel::maakZelfstandig(wxTopLevelWindow& venster)
{
#ifdef __WXGTK__
    GtkWidget* widget = venster.GetHandle();
    if (!widget || !GTK_IS_WINDOW(widget))
        return;
    installeer();
    g_object_set_data(G_OBJECT(widget), ERNAAST_MERK, widget);
    gtk_window_set_transient_for(GTK_WINDOW(widget), nullptr);
    // A dialog without a window it is kept over counts as one of every
    // window of the program (its group) for a window manager.
    if (!gtk_widget_get_mapped(widget))
        gtk_window_set_type_hint(GTK_WINDOW(widget), GDK_WINDOW_TYPE_HINT_NORMAL);
#else
    wxUnusedVar(venster);
#endif
}

bool DesktopVensterStapel::isZelfstandig(const wxTopLevelWindow& venster)
{
#ifdef __WXGTK__
    GtkWidget* widget = venster.GetHandle();
    return widget && g_object_get_data(G_OBJECT(widget), ERNAAST_MERK) != nullptr;
#else
    wxUnusedVar(venster);
    return false;
#endif
}

bool DesktopVensterStapel::isBeheerd(const wxTopLevelWindow& venster)
{
#ifdef __WXGTK__
    GtkWidget* widget = venster.GetHandle();
    return widget && ::isBeheerd(widget);
#else
    return false;
#endif
}

wxRect DesktopVensterStapel::schermPlek(const wxTopLevelWindow& venster)
{
#ifdef __WXGTK__
    GtkWidget* widget = venster.GetHandle();
    GdkWindow* gdk = widget && gtk_widget_get_mapped(widget) ? gtk_widget_get_window(widget) : nullptr;
    if (gdk)
    {
        GdkRectangle rand;
        gdk_window_get_frame_extents(gdk, &rand);
        if (rand.width > 0 && rand.height > 0)
            return wxRect(rand.x, rand.y, rand.width, rand.height);
    }
#endif
    return venster.GetScreenRect();
}
