#include "desktopVensterPlek.h"

#include "desktopFunkties.h"
#include "desktopVensterStapel.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace
{
    // The toolkit moves a window only when its place changes from the one
    // it holds, and a window made at the default place holds 0,0: a window
    // kept at 0,0 would be left where the window manager puts a new one.
    void beweeg(wxTopLevelWindow& venster, const wxPoint& plek)
    {
#ifdef __WXGTK__
        if (GtkWidget* widget = static_cast<GtkWidget*>(venster.GetHandle()); widget && GTK_IS_WINDOW(widget))
        {
            gtk_window_move(GTK_WINDOW(widget), plek.x, plek.y);
            return;
        }
#endif
        venster.Move(plek);
    }

    // Where the window stands and how large it is, frame included. The
    // toolkit takes a new size over only when it lays the window out again,
    // after the events that came with it: a window resized just before a
    // quit would read at its old size. The display's own window has it as
    // soon as the window manager's word has come, also once it is hidden.
    wxRect buitenRechthoek(const wxTopLevelWindow& venster)
    {
#ifdef __WXGTK__
        GtkWidget* widget = static_cast<GtkWidget*>(venster.GetHandle());
        if (GdkWindow* gdk = widget ? gtk_widget_get_window(widget) : nullptr)
        {
            const auto& rand = venster.m_decorSize;
            const wxSize grootte(gdk_window_get_width(gdk) + rand.left + rand.right,
                                 gdk_window_get_height(gdk) + rand.top + rand.bottom);
            // The frame's corner, asked of the display.
            wxPoint plek;
            gdk_window_get_root_origin(gdk, &plek.x, &plek.y);
            if (grootte.x > 1 && grootte.y > 1)
                return wxRect(plek, grootte);
        }
#endif
        return venster.GetRect();
    }

    // Where a window whose kept place lies on no screen opens instead: at
    // its owner, when that is on the screen, else a quarter into the
    // screen. Its size stays the one kept.
    wxRect plekElders(const wxTopLevelWindow& venster, const wxRect& plek)
    {
        wxWindow* eigenaar = venster.GetParent() ? wxGetTopLevelParent(venster.GetParent()) : nullptr;
        if (eigenaar && eigenaar->IsShown() && DesktopVensterPlek::ligtOpScherm(eigenaar->GetRect()))
            return wxRect(eigenaar->GetPosition(), plek.GetSize());
        const wxRect ruimte = DesktopFunkties::schermRuimte(nullptr);
        return wxRect(wxPoint(ruimte.x + ruimte.width / 4, ruimte.y + ruimte.height / 4), plek.GetSize());
    }
}

struct DesktopVensterPlek::Staat : std::enable_shared_from_this<DesktopVensterPlek::Staat>
{
    wxTopLevelWindow* venster = nullptr;
    // Whether the window was on the screen since it is followed: before
    // that it reads as the program set it, after that only while shown.
    bool getoond = false;
    wxRect normaal;
    // The one before the last change of normaal.
    wxRect vorige;
    bool maximaal = false;
    // The place and size kept, and the ones this screen gave: while the
    // window keeps the second, the first is the one to store.
    wxRect gekozen;
    wxRect gegeven;
    bool metPlaats = false;
    bool metGrootte = false;
    // A window placed while hidden gets its place again once the window
    // manager shows it: a window made before the toolkit knew the frame's
    // size is shown where the window manager puts a new one, at its
    // smallest size, whatever it was given. It is maximised only then, so
    // that the window manager restores it to its place.
    bool bijTonen = false;
    bool maximaliseerBijTonen = false;
    // Framed and placed by a window manager. Without one a window is
    // shown where and as large as it was put, and the display reports
    // only what the program itself asked.
    bool beheerd = false;
    // The size, inside the frame, the window manager first showed the
    // window at before the keeper asked for the one kept (its smallest,
    // or the one it was made with), until the window shows another. The
    // display may report it again after the keeper asked: that report is
    // not the user's, and the size kept is asked for again, a few times
    // (a window manager that will not give it has the last word).
    wxSize eersteMaat;
    int nogTeVragen = 0;
    // Given maximised, the window shows nothing of the user's until the
    // user restores it: what the display reports on the way (where the
    // window manager first put it, its smallest size, the size of the
    // screen) is not a place the user chose, and without a window manager
    // it is never maximised at all. Until then the place and size kept,
    // and the maximised state, are the ones to store.
    bool totHerstel = false;

    // A window placed while hidden is given its place and size again as
    // the window manager first shows it. The toolkit shows a window made
    // before it knew the size of the window manager's frame only once that
    // size has come, and then as a new window that the window manager
    // places itself, at its smallest size, whatever it was given.
    bool plaatsOpnieuw()
    {
#ifdef __WXGTK__
        GtkWidget* widget = static_cast<GtkWidget*>(venster->GetHandle());
        GdkWindow* gdk = gtk_widget_get_window(widget);
        const auto& rand = venster->m_decorSize;
        wxRect doel = normaal;
        if (!metGrootte && gdk)
            doel.SetSize(wxSize(gdk_window_get_width(gdk) + rand.left + rand.right,
                                gdk_window_get_height(gdk) + rand.top + rand.bottom));
        // The frame's size is known only now: the window whole on its
        // screen, frame and buttons included.
        const wxRect passend = DesktopFunkties::opScherm(*venster, doel);
        if (passend != doel && gegeven == normaal)
            gegeven = passend;
        normaal = passend;
        const wxRect nu = buitenRechthoek(*venster);
        if (nu == normaal)
            return false;
        const int breedte = std::max(1, normaal.width - rand.left - rand.right);
        const int hoogte = std::max(1, normaal.height - rand.top - rand.bottom);
        const bool grootte = metGrootte || passend.GetSize() != doel.GetSize();
        const bool plaats = metPlaats || passend.GetPosition() != doel.GetPosition();
        if (grootte)
            gtk_window_resize(GTK_WINDOW(widget), breedte, hoogte);
        if (grootte && gdk && !maximaliseerBijTonen &&
            (gdk_window_get_width(gdk) != breedte || gdk_window_get_height(gdk) != hoogte))
        {
            eersteMaat = wxSize(gdk_window_get_width(gdk), gdk_window_get_height(gdk));
            nogTeVragen = 3;
        }
        if (plaats)
            gtk_window_move(GTK_WINDOW(widget), normaal.x, normaal.y);
        // Asked of the window manager at once as well (the toolkit asks
        // when it lays the window out next), so that it has them before a
        // maximise asked for after this, and restores the window to them.
        if (gdk && grootte && plaats)
            gdk_window_move_resize(gdk, normaal.x, normaal.y, breedte, hoogte);
        else if (gdk && grootte)
            gdk_window_resize(gdk, breedte, hoogte);
        else if (gdk && plaats)
            gdk_window_move(gdk, normaal.x, normaal.y);
        return true;
#else
        return false;
#endif
    }

    // On the screen: placed again where it differs, and maximised only
    // now, so that the window manager restores it to its place.
    void plaatsBijTonen()
    {
        if (!venster)
            return;
        if (bijTonen)
        {
            bijTonen = false;
            plaatsOpnieuw();
        }
        if (maximaliseerBijTonen)
        {
            maximaliseerBijTonen = false;
            venster->Maximize(true);
        }
    }

    // Whether a size the display reports, inside the frame, is taken (see
    // eersteMaat); a report from the window manager asks again.
    bool neemMaat(const wxSize& binnen, bool vraagOpnieuw)
    {
        if (eersteMaat == wxSize())
            return true;
        if (binnen != eersteMaat || (vraagOpnieuw && nogTeVragen <= 0))
        {
            eersteMaat = wxSize();
            return true;
        }
        if (!vraagOpnieuw)
            return false;
        --nogTeVragen;
#ifdef __WXGTK__
        const auto& rand = venster->m_decorSize;
        gtk_window_resize(GTK_WINDOW(static_cast<GtkWidget*>(venster->GetHandle())),
                          std::max(1, normaal.width - rand.left - rand.right),
                          std::max(1, normaal.height - rand.top - rand.bottom));
#endif
        return false;
    }

    // Takes what the window shows now, when it shows its own geometry.
    void neem()
    {
        if (!venster || venster->IsBeingDeleted() || totHerstel)
            return;
        if (!venster->IsShown())
        {
            // Hidden, the window manager's frame is gone and the size reads
            // as the inside alone; a window not yet shown reads as set.
            if (!getoond && !venster->IsMaximized())
                normaal = venster->GetRect();
            return;
        }
        // Until the window manager has shown it where it was put, it shows
        // nothing of the user's.
        if (bijTonen)
            return;
        getoond = true;
        if (venster->IsIconized())
            return;
        maximaal = venster->IsMaximized();
        // Without a window manager the display has only what the program
        // asked, and a window shown again has its new size there only once
        // the toolkit has laid it out.
        if (maximaal)
            return;
        if (!beheerd)
        {
            zetNormaal(venster->GetRect());
            return;
        }
        const wxRect plek = buitenRechthoek(*venster);
        const auto& rand = venster->m_decorSize;
        if (neemMaat(wxSize(plek.width - rand.left - rand.right, plek.height - rand.top - rand.bottom), false))
            zetNormaal(plek);
    }

    // The window is being hidden: what it showed in a window manager's
    // frame was taken while it showed (hidden, it is no longer in that
    // frame and reads where the window manager left it).
    void neemBijVerbergen()
    {
        if (!venster || venster->IsIconized() || bijTonen || totHerstel)
            return;
        getoond = true;
        maximaal = venster->IsMaximized();
        // Without a window manager's frame it reads as it showed.
        const auto& rand = venster->m_decorSize;
        if (!maximaal && rand.left == 0 && rand.right == 0 && rand.top == 0 && rand.bottom == 0)
            zetNormaal(venster->GetRect());
    }

    void zetNormaal(const wxRect& plek)
    {
        if (plek == normaal)
            return;
        vorige = normaal;
        normaal = plek;
    }

#ifdef __WXGTK__
    // The display tells where the window's inside now stands and how large
    // it is, in the order it happened: a change just before a quit or a
    // maximise is not lost to the toolkit's later layout.
    void neemConfiguratie(const GdkEventConfigure& configuratie)
    {
        if (!venster || !beheerd || bijTonen || totHerstel || !venster->IsShown())
            return;
        const auto& rand = venster->m_decorSize;
        GdkWindow* gdk = gtk_widget_get_window(static_cast<GtkWidget*>(venster->GetHandle()));
        if (!gdk || (gdk_window_get_state(gdk) & (GDK_WINDOW_STATE_WITHDRAWN | GDK_WINDOW_STATE_ICONIFIED |
                                                  GDK_WINDOW_STATE_MAXIMIZED | GDK_WINDOW_STATE_FULLSCREEN)))
            return;
        getoond = true;
        const wxRect plek(configuratie.x - rand.left, configuratie.y - rand.top,
                          configuratie.width + rand.left + rand.right, configuratie.height + rand.top + rand.bottom);
        if (neemMaat(wxSize(configuratie.width, configuratie.height), true))
            zetNormaal(plek);
    }

    // A signal of the window's widget handled while the keeper follows
    // that window, before the class's own handler or after it.
    template <class Gebeurtenis>
    static void volgSignaal(GtkWidget* widget, const char* signaal, const std::weak_ptr<Staat>& zwak, bool erna,
                            void (*actie)(Staat&, const Gebeurtenis&))
    {
        struct Verbinding
        {
            std::weak_ptr<Staat> zwak;
            void (*actie)(Staat&, const Gebeurtenis&);
        };
        g_signal_connect_data(
            widget, signaal, G_CALLBACK(+[](GtkWidget* bron, Gebeurtenis* gebeurtenis, gpointer data) -> gboolean {
                auto* verbinding = static_cast<Verbinding*>(data);
                if (auto s = verbinding->zwak.lock(); s && s->venster && s->venster->GetHandle() == bron)
                    verbinding->actie(*s, *gebeurtenis);
                return FALSE;
            }),
            new Verbinding{zwak, actie}, [](gpointer data, GClosure*) { delete static_cast<Verbinding*>(data); },
            erna ? G_CONNECT_AFTER : GConnectFlags(0));
    }

    // The window manager may report a maximised window's new geometry
    // before its new state: a geometry that fills the screen is not the
    // place it is restored to.
    void neemMaximaal()
    {
        if (!venster)
            return;
        maximaal = true;
        if (totHerstel)
            return;
        const int scherm = wxDisplay::GetFromWindow(venster);
        const wxRect gebied = wxDisplay(scherm == wxNOT_FOUND ? 0u : static_cast<unsigned>(scherm)).GetClientArea();
        if (vorige.width > 0 && normaal.width >= gebied.width && normaal.height >= gebied.height)
            normaal = vorige;
    }

    // Restored from maximised: from now on it shows what the user does.
    void neemHersteld()
    {
        if (!venster || !totHerstel || !venster->IsShown())
            return;
        totHerstel = false;
        maximaal = false;
        std::weak_ptr<Staat> zwak = weak_from_this();
        venster->CallAfter([zwak] {
            if (auto s = zwak.lock())
                s->neem();
        });
    }
#endif
};

DesktopVensterPlek::DesktopVensterPlek() : staat(std::make_shared<Staat>())
{
}

DesktopVensterPlek::~DesktopVensterPlek()
{
    laatLos();
}

void DesktopVensterPlek::zet(const wxRect& plek, bool gemaximaliseerd)
{
    staat->getoond = false;
    staat->normaal = plek;
    staat->vorige = wxRect();
    staat->maximaal = gemaximaliseerd;
    staat->gekozen = wxRect();
    staat->gegeven = wxRect();
    staat->bijTonen = false;
    staat->maximaliseerBijTonen = false;
    staat->eersteMaat = wxSize();
    staat->totHerstel = false;
}

void DesktopVensterPlek::plaats(wxTopLevelWindow& venster)
{
    wxRect plek = staat->normaal;
    const wxRect plekGekozen = plek;
    const wxRect eigen = venster.GetRect();
    if (plek.width <= 0)
        plek.width = eigen.width;
    if (plek.height <= 0)
        plek.height = eigen.height;
    const bool metPlaats = plek.GetPosition() != wxDefaultPosition;
    if (!metPlaats)
        plek.SetPosition(eigen.GetPosition());

    const wxRect passend = DesktopFunkties::opScherm(venster, metPlaats && !ligtOpScherm(plek)
                                                                  ? plekElders(venster, plek)
                                                                  : plek);
    const bool verborgen = !venster.IsShown();
    staat->beheerd = DesktopVensterStapel::isBeheerd(venster);
    const bool beheerd = staat->beheerd;
    if (venster.IsMaximized() && !staat->maximaal)
        venster.Maximize(false);
    venster.SetSize(passend);
#ifdef __WXGTK__
    // The size the window was made with stays the toolkit's default, and a
    // window laid out again before the window manager first shows it falls
    // back on that.
    if (GtkWidget* widget = static_cast<GtkWidget*>(venster.GetHandle());
        beheerd && widget && GTK_IS_WINDOW(widget) && gtk_window_get_resizable(GTK_WINDOW(widget)))
    {
        const auto& rand = venster.m_decorSize;
        gtk_window_set_default_size(GTK_WINDOW(widget), std::max(1, passend.width - rand.left - rand.right),
                                    std::max(1, passend.height - rand.top - rand.bottom));
    }
#endif
    if (metPlaats)
        beweeg(venster, passend.GetPosition());
    // Under a window manager a hidden window is maximised once shown.
    if (staat->maximaal && !(verborgen && beheerd))
        venster.Maximize(true);

    // Its smallest size may have made it larger.
    staat->normaal = wxRect(passend.GetPosition(), venster.GetSize());
    staat->vorige = wxRect();
    staat->gekozen = plek;
    staat->gegeven = staat->normaal;
    staat->metPlaats = metPlaats;
    staat->metGrootte = plekGekozen.width > 0 && plekGekozen.height > 0;
    staat->bijTonen = verborgen && beheerd;
    staat->maximaliseerBijTonen = staat->bijTonen && staat->maximaal;
    staat->eersteMaat = wxSize();
    staat->getoond = !verborgen;
    staat->totHerstel = staat->maximaal;

    if (staat->venster == &venster)
        return;
    staat->venster = &venster;
    // Taken once the events of the change have run: the window manager
    // reports a maximised window's new geometry before its new state.
    std::weak_ptr<Staat> zwak = staat;
    auto volg = [zwak, &venster](wxEvent& event) {
        event.Skip();
        if (event.GetEventObject() != &venster)
            return;
        venster.CallAfter([zwak, &venster] {
            if (auto s = zwak.lock(); s && s->venster == &venster)
                s->neem();
        });
    };
    venster.Bind(wxEVT_SIZE, volg);
    venster.Bind(wxEVT_MOVE, volg);
    venster.Bind(wxEVT_MAXIMIZE, volg);
    venster.Bind(wxEVT_SHOW, [zwak, &venster, volg](wxShowEvent& event) {
        if (event.IsShown() || event.GetEventObject() != &venster)
        {
            volg(event);
            return;
        }
        event.Skip();
        if (auto s = zwak.lock(); s && s->venster == &venster)
            s->neemBijVerbergen();
    });
#ifdef __WXGTK__
    // Mapped: the window manager has placed it and drawn its frame.
    if (GtkWidget* widget = static_cast<GtkWidget*>(venster.GetHandle()))
    {
        Staat::volgSignaal<GdkEvent>(widget, "map-event", zwak, false,
                                     [](Staat& s, const GdkEvent&) { s.plaatsBijTonen(); });
        // After the toolkit's own handler for the window, before the one of
        // its class, which ends the signal.
        Staat::volgSignaal<GdkEventConfigure>(widget, "configure-event", zwak, false,
                                              [](Staat& s, const GdkEventConfigure& c) { s.neemConfiguratie(c); });
        Staat::volgSignaal<GdkEventWindowState>(widget, "window-state-event", zwak, true,
                                                [](Staat& s, const GdkEventWindowState& toestand) {
                                                    if (!(toestand.changed_mask & GDK_WINDOW_STATE_MAXIMIZED))
                                                        return;
                                                    if (toestand.new_window_state & GDK_WINDOW_STATE_MAXIMIZED)
                                                        s.neemMaximaal();
                                                    // A window taken off the screen loses the state
                                                    // with it: that is no restore of the user's.
                                                    else if (!(toestand.new_window_state &
                                                               (GDK_WINDOW_STATE_WITHDRAWN | GDK_WINDOW_STATE_ICONIFIED)))
                                                        s.neemHersteld();
                                                });
    }
#endif
    venster.Bind(wxEVT_DESTROY, [zwak, &venster](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != &venster)
            return;
        if (auto s = zwak.lock(); s && s->venster == &venster)
            s->venster = nullptr;
    });
}

void DesktopVensterPlek::laatLos()
{
    staat->neem();
    staat->venster = nullptr;
}

wxRect DesktopVensterPlek::geefPlek() const
{
    staat->neem();
    wxRect plek = staat->normaal;
    const wxRect& gegeven = staat->gegeven;
    const wxRect& gekozen = staat->gekozen;
    // A size this screen made smaller than the one kept, not changed since,
    // and the place it moved the window to so that it fits.
    if (gegeven.width > 0 && plek.width == gegeven.width && gekozen.width > plek.width)
        plek.width = gekozen.width;
    if (gegeven.height > 0 && plek.height == gegeven.height && gekozen.height > plek.height)
        plek.height = gekozen.height;
    if (staat->metPlaats && gegeven.width > 0 && plek.GetPosition() == gegeven.GetPosition())
        plek.SetPosition(gekozen.GetPosition());
    return plek;
}

bool DesktopVensterPlek::isGemaximaliseerd() const
{
    staat->neem();
    return staat->maximaal;
}

bool DesktopVensterPlek::heeftPlaats() const
{
    staat->neem();
    return staat->normaal.GetPosition() != wxDefaultPosition;
}

bool DesktopVensterPlek::ligtOpScherm(const wxRect& plek)
{
    // A place without a size is its corner.
    const wxRect gebied(plek.GetPosition(), wxSize(std::max(1, plek.width), std::max(1, plek.height)));
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        if (wxDisplay(i).GetGeometry().Intersects(gebied))
            return true;
    return false;
}
