#include "desktopVensterPlek.h"

#include "desktopFunkties.h"

#include <wx/toplevel.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

struct DesktopVensterPlek::Staat
{
    wxTopLevelWindow* venster = nullptr;
    // Whether the window was on the screen since it is followed: before
    // that it reads as the program set it, after that only while shown.
    bool getoond = false;
    wxRect normaal;
    bool maximaal = false;
    // The size kept before, and the one this screen gave: while the window
    // keeps the second, the first is the one to store.
    wxSize gekozen;
    wxSize gegeven;

    // Takes what the window shows now, when it shows its own geometry.
    void neem()
    {
        if (!venster || venster->IsBeingDeleted())
            return;
        if (!venster->IsShown())
        {
            // Hidden, the window manager's frame is gone and the size reads
            // as the inside alone; a window not yet shown reads as set.
            if (!getoond && !venster->IsMaximized())
                normaal = venster->GetRect();
            return;
        }
        getoond = true;
        if (venster->IsIconized())
            return;
        maximaal = venster->IsMaximized();
        if (!maximaal)
            normaal = venster->GetRect();
    }

    // The window is being hidden: until the window manager takes its frame
    // away, it still reads as it showed.
    void neemBijVerbergen()
    {
        if (!venster || venster->IsIconized())
            return;
        getoond = true;
        maximaal = venster->IsMaximized();
        if (!maximaal)
            normaal = venster->GetRect();
    }
};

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
}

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
    staat->maximaal = gemaximaliseerd;
    staat->gekozen = wxSize();
    staat->gegeven = wxSize();
}

void DesktopVensterPlek::plaats(wxTopLevelWindow& venster)
{
    wxRect plek = staat->normaal;
    const wxRect eigen = venster.GetRect();
    if (plek.width <= 0)
        plek.width = eigen.width;
    if (plek.height <= 0)
        plek.height = eigen.height;
    const bool metPlaats = plek.GetPosition() != wxDefaultPosition;
    if (!metPlaats)
        plek.SetPosition(eigen.GetPosition());

    const wxRect passend = DesktopFunkties::opScherm(venster, plek);
    if (venster.IsMaximized() && !staat->maximaal)
        venster.Maximize(false);
    venster.SetSize(passend);
    if (metPlaats)
        beweeg(venster, passend.GetPosition());
    if (staat->maximaal)
        venster.Maximize(true);

    // Its smallest size may have made it larger.
    staat->normaal = wxRect(passend.GetPosition(), venster.GetSize());
    staat->gekozen = plek.GetSize();
    staat->gegeven = staat->normaal.GetSize();
    staat->getoond = venster.IsShown();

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
    // A size this screen made smaller than the one kept, not changed since.
    if (staat->gegeven.x > 0 && plek.width == staat->gegeven.x && staat->gekozen.x > plek.width)
        plek.width = staat->gekozen.x;
    if (staat->gegeven.y > 0 && plek.height == staat->gegeven.y && staat->gekozen.y > plek.height)
        plek.height = staat->gekozen.y;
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
