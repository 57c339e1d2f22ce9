#include "desktopVensterStapel.h"

#include "desktopGtkFunktie.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/splash.h>
#include <wx/toplevel.h>

#ifdef __WXGTK__
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#endif

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
#ifdef __WXGTK__
    // A window kept beside the main window carries this mark.
    const char* const ERNAAST_MERK = "morvik-venster-ernaast";
    // A dialog of ours carries this while it runs a loop of its own: the
    // toolkit makes it modal for GTK only once it is on the screen.
    const char* const VRAAG_MERK = "morvik-venster-vraag";
    // A window whose owner is followed carries this.
    const char* const GEVOLGD_MERK = "morvik-venster-gevolgd";
    // The main window and a tool window carry this once they have mapped.
    const char* const GEKAART_MERK = "morvik-venster-gekaart";
    // A tool window carries the window it works on under this mark; that
    // window carries the second once its activation is followed.
    const char* const GEREEDSCHAP_MERK = "morvik-venster-gereedschap";
    const char* const EIGENAAR_MERK = "morvik-venster-eigenaar";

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

    // A question: it blocks the window it was opened over while it is open.
    // A dialog that runs a loop of its own, and one that takes the input
    // from the window it belongs to (a progress dialog).
    bool isVraag(GtkWindow* venster)
    {
        if (gtk_window_get_modal(venster) || g_object_get_data(G_OBJECT(venster), VRAAG_MERK))
            return true;
        GtkWindow* ouder = gtk_window_get_transient_for(venster);
        return ouder && !gtk_widget_is_sensitive(GTK_WIDGET(ouder));
    }

    // The newest question open now beside the window (not the window
    // itself, nor one opened over it); null for none.
    GtkWindow* nieuwsteVraagNaast(GtkWidget* venster)
    {
        std::vector<void*> vragen;
        for (void* vraag : DesktopGtk::modaleVensters())
            if (vraag != venster && !DesktopGtk::ligtBinnen(vraag, venster))
                vragen.push_back(vraag);
        return static_cast<GtkWindow*>(DesktopGtk::binnensteVan(vragen));
    }

    // The window kept beside the main window that holds the keyboard (the
    // one the user works in); null when another window has it.
    GtkWindow* actiefErnaast()
    {
        GtkWindow* actief = nullptr;
        GList* lijst = gtk_window_list_toplevels();
        for (GList* rij = lijst; rij; rij = rij->next)
        {
            GtkWindow* venster = GTK_WINDOW(rij->data);
            if (gtk_window_is_active(venster) && g_object_get_data(G_OBJECT(venster), ERNAAST_MERK))
                actief = venster;
        }
        g_list_free(lijst);
        return actief;
    }

    bool isGereedschap(GtkWidget* widget)
    {
        return g_object_get_data(G_OBJECT(widget), GEREEDSCHAP_MERK) != nullptr;
    }

    void maakZelfstandig(GtkWidget* widget)
    {
        g_object_set_data(G_OBJECT(widget), ERNAAST_MERK, widget);
        gtk_window_set_transient_for(GTK_WINDOW(widget), nullptr);
        // A dialog without a window it is kept over counts as one of every
        // window of the program (its group) for a window manager: kept
        // over them all. A window beside the main window is a normal one;
        // a tool window is told to be one, and the manager keeps it over
        // the program's windows in whatever layer they stand, never taking
        // the keyboard for that, and minimises it alone.
        if (!gtk_widget_get_mapped(widget))
            gtk_window_set_type_hint(GTK_WINDOW(widget),
                                     isGereedschap(widget) ? GDK_WINDOW_TYPE_HINT_UTILITY : GDK_WINDOW_TYPE_HINT_NORMAL);
    }

    // What a window of the program is kept over for the window manager,
    // decided before it first maps and whenever the toolkit or GTK gives it
    // a window to be kept over (the toolkit's About box does at each call).
    // The toolkit keeps the parent it was made with for all else.
    //
    // A question opened while another is open, over a window that one
    // blocks (the main window, where the caller named no other), is that
    // question's dialog: the newest question lies on top with the
    // keyboard. A manager lets no window come over the question that has
    // the keyboard unless it is kept over it, and put the file chooser of
    // the introduction under the introduction.
    //
    // A question asked from a window beside the main window, which holds
    // the keyboard, over another window (the program's printer is made over
    // the main window) is the dialog of the window it was asked from: kept
    // over the main window, the manager brought the main window over that
    // window with it and gave the main window the keyboard when it closed.
    //
    // Any other window kept over a window of the program that takes input
    // beside it (a find window, the About box, the browser: no question) is
    // a window of its own beside it. A window without a frame (a splash, a
    // busy note) or of another kind is left as it is made.
    void kiesOuder(GtkWidget* widget)
    {
        GtkWindow* venster = GTK_WINDOW(widget);
        GtkWindow* ouder = gtk_window_get_transient_for(venster);
        if (!ouder || widget == hoofdVensterWidget() || !isBeheerd(widget))
            return;
        if (isVraag(venster))
        {
            GtkWindow* vraag = nieuwsteVraagNaast(widget);
            // Asked from: what held the keyboard before the question came.
            if (!vraag && !gtk_widget_get_mapped(widget))
                vraag = actiefErnaast();
            if (vraag && vraag != venster && ouder != vraag && !DesktopGtk::ligtBinnen(ouder, vraag))
                gtk_window_set_transient_for(venster, vraag);
            return;
        }
        const GdkWindowTypeHint soort = gtk_window_get_type_hint(venster);
        if (!isVraag(ouder) && gtk_window_get_decorated(venster) &&
            (soort == GDK_WINDOW_TYPE_HINT_NORMAL || soort == GDK_WINDOW_TYPE_HINT_DIALOG ||
             (soort == GDK_WINDOW_TYPE_HINT_UTILITY && isGereedschap(widget))))
            maakZelfstandig(widget);
    }

    GtkWidget* beheerdTopVenster(const GValue* waarde)
    {
        if (!G_VALUE_HOLDS_OBJECT(waarde))
            return nullptr;
        GObject* object = static_cast<GObject*>(g_value_get_object(waarde));
        // Menus, tips and pop-ups are GTK's own matter.
        if (!GTK_IS_WINDOW(object) || gtk_window_get_window_type(GTK_WINDOW(object)) != GTK_WINDOW_TOPLEVEL)
            return nullptr;
        return GTK_WIDGET(object);
    }

    gboolean geefVensterOnderHetToetsenbord(gpointer data);

    // A window of the program took the keyboard while a question is open
    // over it: the innermost question gets it back, once, and shows it. A
    // manager hands a click on a window a question blocks to that window's
    // own question (xfwm4 to the dialog beneath a question opened from it),
    // whose grab still sent the keys on to the innermost one.
    void bijActief(GObject* object, GParamSpec*, gpointer)
    {
        GtkWidget* widget = GTK_WIDGET(object);
        if (!gtk_window_is_active(GTK_WINDOW(widget)) || !isBeheerd(widget))
            return;
        const std::vector<void*> vragen = DesktopGtk::modaleVensters();
        if (vragen.empty() || DesktopGtk::binnensteVan(vragen) == widget)
            return;
        g_idle_add_full(G_PRIORITY_LOW, geefVensterOnderHetToetsenbord, nullptr, nullptr);
    }

    // A window on the screen given a window to be kept over.
    void bijNieuweOuder(GObject* object, GParamSpec*, gpointer)
    {
        if (gtk_widget_get_realized(GTK_WIDGET(object)))
            kiesOuder(GTK_WIDGET(object));
    }

    // A window about to come on the screen for the first time; from now on
    // each window it is given to be kept over is weighed as well (a
    // property's change has no hook for all windows at once).
    gboolean bijRealiseren(GSignalInvocationHint*, guint aantal, const GValue* waarden, gpointer)
    {
        GtkWidget* widget = aantal >= 1 ? beheerdTopVenster(&waarden[0]) : nullptr;
        if (!widget)
            return TRUE;
        if (!g_object_get_data(G_OBJECT(widget), GEVOLGD_MERK))
        {
            g_object_set_data(G_OBJECT(widget), GEVOLGD_MERK, widget);
            g_signal_connect(widget, "notify::transient-for", G_CALLBACK(bijNieuweOuder), nullptr);
            g_signal_connect(widget, "notify::is-active", G_CALLBACK(bijActief), nullptr);
        }
        kiesOuder(widget);
        return TRUE;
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

    // Every question is kept over the window it blocks for the window
    // manager (WM_TRANSIENT_FOR), as a modal dialog: a manager then hands
    // a click on that window on to the question (metacity gave the main
    // window the keyboard and drew the question inactive, its grab still
    // taking the keys), and minimises and restores the two together. A
    // question that came without one (asked before the main window was on
    // the screen) is given the one it blocks now: the newest other
    // question, else the main window.
    void zetVragenOverHunVenster()
    {
        GtkWidget* hoofd = hoofdVensterWidget();
        for (void* gevonden : DesktopGtk::modaleVensters())
        {
            auto* vraag = static_cast<GtkWidget*>(gevonden);
            if (vraag == hoofd || gtk_window_get_transient_for(GTK_WINDOW(vraag)) || !gtk_widget_get_mapped(vraag) ||
                !isBeheerd(vraag))
                continue;
            GtkWindow* ouder = nieuwsteVraagNaast(vraag);
            if (!ouder && hoofd && gtk_widget_get_mapped(hoofd))
                ouder = GTK_WINDOW(hoofd);
            if (ouder)
                gtk_window_set_transient_for(GTK_WINDOW(vraag), ouder);
        }
    }

    gboolean naKaartInDeLus(gpointer data)
    {
        auto* werk = static_cast<NaKaart*>(data);
        if (werk->hoofdVensterEersteKeer)
            zetErnaastBoven();
        zetVragenOverHunVenster();
        zetVraagVoorop(werk->gekaart);
        return G_SOURCE_REMOVE;
    }

    void geefNaKaartVrij(gpointer data)
    {
        auto* werk = static_cast<NaKaart*>(data);
        g_object_unref(werk->gekaart);
        delete werk;
    }

    // Without a window manager nothing stacks the windows but the program:
    // a window of ours that maps or is raised (the main window shown or
    // presented, a window beside it) lies over every window before it, the
    // question it is blocked by included, which can then neither be seen nor
    // answered. The questions open go back over it, each over the one it was
    // opened from, the innermost on top.
    bool wachtOpVragenBoven = false;

    gboolean zetVragenBovenInDeLus(gpointer)
    {
        wachtOpVragenBoven = false;
        const std::vector<void*> vragen = DesktopGtk::modaleVensters();
        std::vector<std::pair<size_t, GtkWidget*>> opDiepte;
        for (void* vraag : vragen)
        {
            size_t diepte = 0;
            for (void* ander : vragen)
                diepte += ander != vraag && DesktopGtk::ligtBinnen(vraag, ander) ? 1 : 0;
            opDiepte.emplace_back(diepte, static_cast<GtkWidget*>(vraag));
        }
        std::stable_sort(opDiepte.begin(), opDiepte.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        auto* binnenste = static_cast<GtkWidget*>(DesktopGtk::binnensteVan(vragen));
        for (const auto& [diepte, vraag] : opDiepte)
            if (vraag != binnenste && gtk_widget_get_mapped(vraag) && !isBeheerd(vraag))
                gdk_window_raise(gtk_widget_get_window(vraag));
        if (binnenste && gtk_widget_get_mapped(binnenste) && !isBeheerd(binnenste))
            gdk_window_raise(gtk_widget_get_window(binnenste));
        return G_SOURCE_REMOVE;
    }

    // A window of ours mapped or restacked without a window manager: not a
    // question itself (a new one maps over those open, before it is modal),
    // nor a window opened over the innermost one.
    void houdVragenBoven(GtkWidget* widget)
    {
        if (wachtOpVragenBoven || isBeheerd(widget) || isVraag(GTK_WINDOW(widget)))
            return;
        const std::vector<void*> vragen = DesktopGtk::modaleVensters();
        if (vragen.empty() || DesktopGtk::ligtBinnen(widget, DesktopGtk::binnensteVan(vragen)))
            return;
        wachtOpVragenBoven = true;
        g_idle_add_full(G_PRIORITY_DEFAULT, zetVragenBovenInDeLus, nullptr, nullptr);
    }

    gboolean bijHerschikking(GSignalInvocationHint*, guint aantal, const GValue* waarden, gpointer)
    {
        if (GtkWidget* widget = aantal >= 1 ? beheerdTopVenster(&waarden[0]) : nullptr)
            houdVragenBoven(widget);
        return TRUE;
    }

    gboolean bijKaart(GSignalInvocationHint*, guint aantal, const GValue* waarden, gpointer)
    {
        GtkWidget* widget = aantal >= 1 ? beheerdTopVenster(&waarden[0]) : nullptr;
        if (widget && !isBeheerd(widget))
            houdVragenBoven(widget);
        if (!widget || !isBeheerd(widget))
            return TRUE;
        GObject* object = G_OBJECT(widget);
        const bool hoofdEersteKeer = widget == hoofdVensterWidget() && !g_object_get_data(object, GEKAART_MERK);
        if (hoofdEersteKeer)
            g_object_set_data(object, GEKAART_MERK, widget);
        if (isVraag(GTK_WINDOW(widget)))
            DesktopVensterStapel::sluitOpstartScherm();
        // A tool window is opened to be typed in, and a manager need not
        // give a new one of its kind the keyboard: asked for once, as the
        // user just asked for the window.
        if (isGereedschap(widget) && !g_object_get_data(object, GEKAART_MERK))
        {
            g_object_set_data(object, GEKAART_MERK, widget);
            gtk_window_present_with_time(GTK_WINDOW(widget), gdk_x11_get_server_time(gtk_widget_get_window(widget)));
        }
        if (!hoofdEersteKeer && DesktopGtk::modaleVensters().empty())
            return TRUE;
        // After the toolkit's own handlers of this map.
        g_idle_add_full(G_PRIORITY_DEFAULT, naKaartInDeLus, new NaKaart{GTK_WIDGET(g_object_ref(widget)), hoofdEersteKeer},
                        geefNaKaartVrij);
        // The hook stays.
        return TRUE;
    }

    // Without a window manager the windows stack as they are raised: each
    // tool window open over a window that takes the keyboard (from the tool
    // window itself when a find hands it to the grid, or clicked) is raised
    // over it once, not over a question, nor when minimised. A window
    // manager keeps a tool window over its window by its kind alone.
    void bijEigenaarActief(GObject* object, GParamSpec*, gpointer)
    {
        GtkWidget* eigenaar = GTK_WIDGET(object);
        if (!gtk_window_is_active(GTK_WINDOW(eigenaar)) || isBeheerd(eigenaar) || !DesktopGtk::modaleVensters().empty())
            return;
        GList* lijst = gtk_window_list_toplevels();
        for (GList* rij = lijst; rij; rij = rij->next)
        {
            GtkWidget* venster = GTK_WIDGET(rij->data);
            GdkWindow* gdk = gtk_widget_get_window(venster);
            if (g_object_get_data(G_OBJECT(venster), GEREEDSCHAP_MERK) == eigenaar && gdk &&
                gtk_widget_get_mapped(venster) &&
                !(gdk_window_get_state(gdk) & (GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_WITHDRAWN)))
                gdk_window_raise(gdk);
        }
        g_list_free(lijst);
    }

    bool isOpHetScherm(GtkWidget* venster)
    {
        GdkWindow* gdk = venster && gtk_widget_get_mapped(venster) ? gtk_widget_get_window(venster) : nullptr;
        return gdk && !(gdk_window_get_state(gdk) & (GDK_WINDOW_STATE_ICONIFIED | GDK_WINDOW_STATE_WITHDRAWN));
    }

    // The window of ours on the screen that holds the keyboard; null for
    // none.
    GtkWindow* actiefVenster()
    {
        GtkWindow* actief = nullptr;
        GList* lijst = gtk_window_list_toplevels();
        for (GList* rij = lijst; rij; rij = rij->next)
            if (gtk_window_is_active(GTK_WINDOW(rij->data)) && isOpHetScherm(GTK_WIDGET(rij->data)))
                actief = GTK_WINDOW(rij->data);
        g_list_free(lijst);
        return actief;
    }

    // A question closed: the window beneath it gets the keyboard and shows
    // it. A manager may hand it elsewhere: xfwm4 gave it to the main window
    // when a question closed over another (and the question left on top
    // looked inactive while its grab still took the keys), metacity to a
    // find window open beside the window the question was asked over. The
    // innermost question still open is beneath; with none left, the window
    // the question was opened over, unless the keyboard went on to another
    // window of ours than a tool window (one shown after the question).
    gboolean geefVensterOnderHetToetsenbord(gpointer data)
    {
        auto* onder = static_cast<GtkWidget*>(data);
        if (auto* vraag = static_cast<GtkWidget*>(DesktopGtk::binnensteVan(DesktopGtk::modaleVensters())))
            onder = vraag;
        else if (GtkWindow* actief = actiefVenster(); actief && !isGereedschap(GTK_WIDGET(actief)))
            onder = nullptr;
        if (isOpHetScherm(onder) && isBeheerd(onder) && !gtk_window_is_active(GTK_WINDOW(onder)))
            gtk_window_present_with_time(GTK_WINDOW(onder), gdk_x11_get_server_time(gtk_widget_get_window(onder)));
        return G_SOURCE_REMOVE;
    }

    void laatOnderLos(gpointer data)
    {
        if (data)
            g_object_unref(data);
    }

    // Without a window manager nobody gives a clicked window the keyboard:
    // the keys stay with the window that last took it, whatever the user
    // clicked into since (a find window's field, while the grid beneath
    // took the letters). So a click in any window of ours gives it the
    // keyboard, brought to the front as a manager's click does; a click on
    // a window a question blocks reaches the question (GTK's grab), which
    // then gets it. A window manager decides this itself.
    gboolean bijKlik(GSignalInvocationHint*, guint aantal, const GValue* waarden, gpointer)
    {
        GtkWidget* widget = aantal >= 1 && G_VALUE_HOLDS_OBJECT(&waarden[0])
                                ? GTK_WIDGET(g_value_get_object(&waarden[0]))
                                : nullptr;
        GtkWidget* top = widget ? gtk_widget_get_toplevel(widget) : nullptr;
        if (!top || !GTK_IS_WINDOW(top) || gtk_window_get_window_type(GTK_WINDOW(top)) != GTK_WINDOW_TOPLEVEL ||
            !isOpHetScherm(top) || isBeheerd(top) || gtk_window_is_active(GTK_WINDOW(top)))
            return TRUE;
        gtk_window_present_with_time(GTK_WINDOW(top), gtk_get_current_event_time());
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
        g_signal_add_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), 0, bijRealiseren, nullptr, nullptr);
        g_signal_add_emission_hook(g_signal_lookup("configure-event", GTK_TYPE_WIDGET), 0, bijHerschikking, nullptr,
                                   nullptr);
        g_signal_add_emission_hook(g_signal_lookup("button-press-event", GTK_TYPE_WIDGET), 0, bijKlik, nullptr, nullptr);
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

void DesktopVensterStapel::sluitOpstartScherm()
{
    // Kept above every window, the splash would lie over the question and
    // its buttons until it was clicked.
    for (wxWindow* venster : wxTopLevelWindows)
        if (auto* scherm = dynamic_cast<wxSplashScreen*>(venster); scherm && !scherm->IsBeingDeleted())
            scherm->Close(true);
}

int DesktopVensterStapel::Enter(wxDialog* dialoog)
{
    sluitOpstartScherm();
#ifdef __WXGTK__
    installeer();
    if (GtkWidget* widget = dialoog ? dialoog->GetHandle() : nullptr)
        g_object_set_data(G_OBJECT(widget), VRAAG_MERK, widget);
#else
    wxUnusedVar(dialoog);
#endif
    return wxID_NONE;
}

void DesktopVensterStapel::Exit(wxDialog* dialoog)
{
#ifdef __WXGTK__
    if (GtkWidget* widget = dialoog ? dialoog->GetHandle() : nullptr)
        g_object_set_data(G_OBJECT(widget), VRAAG_MERK, nullptr);
    // Opened over: GTK's owner, which a question asked from a window
    // beside the main window was given; a message box is gone by now, and
    // was opened over its parent.
    GtkWidget* onder = nullptr;
    if (GtkWidget* widget = dialoog ? dialoog->GetHandle() : nullptr; widget && GTK_IS_WINDOW(widget))
        onder = GTK_WIDGET(gtk_window_get_transient_for(GTK_WINDOW(widget)));
    if (wxWindow* ouder = !onder && dialoog && dialoog->GetParent() ? wxGetTopLevelParent(dialoog->GetParent()) : nullptr)
        onder = ouder->GetHandle();
    if (onder && !GTK_IS_WINDOW(onder))
        onder = nullptr;
    // Once the window manager has seen it go.
    g_idle_add_full(G_PRIORITY_LOW, geefVensterOnderHetToetsenbord, onder ? g_object_ref(onder) : nullptr, laatOnderLos);
#else
    wxUnusedVar(dialoog);
#endif
}

void DesktopVensterStapel::volg()
{
#ifdef __WXGTK__
    installeer();
#endif
}

void DesktopVensterStapel::houdBovenEigenaar(wxTopLevelWindow& gereedschap)
{
#ifdef __WXGTK__
    wxWindow* eigenaar = gereedschap.GetParent() ? wxGetTopLevelParent(gereedschap.GetParent()) : nullptr;
    GtkWidget* widget = gereedschap.GetHandle();
    GtkWidget* eigenaarWidget = eigenaar ? eigenaar->GetHandle() : nullptr;
    if (!widget || !eigenaarWidget || !GTK_IS_WINDOW(eigenaarWidget))
        return;
    g_object_set_data(G_OBJECT(widget), GEREEDSCHAP_MERK, eigenaarWidget);
    // Already weighed as a window beside its owner.
    if (g_object_get_data(G_OBJECT(widget), ERNAAST_MERK) && !gtk_widget_get_mapped(widget))
        gtk_window_set_type_hint(GTK_WINDOW(widget), GDK_WINDOW_TYPE_HINT_UTILITY);
    if (!g_object_get_data(G_OBJECT(eigenaarWidget), EIGENAAR_MERK))
    {
        g_object_set_data(G_OBJECT(eigenaarWidget), EIGENAAR_MERK, eigenaarWidget);
        g_signal_connect(eigenaarWidget, "notify::is-active", G_CALLBACK(bijEigenaarActief), nullptr);
    }
#else
    wxUnusedVar(gereedschap);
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
