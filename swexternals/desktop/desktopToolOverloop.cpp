#include "desktopToolOverloop.h"

#include "desktopGtkFunktie.h"

#include <wx/toolbar.h>

#include <algorithm>

#ifdef __WXGTK__
namespace
{
    using DesktopGtk::gtk;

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
        const DesktopGtk::Functies& g = gtk();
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
        const DesktopGtk::Functies& g = gtk();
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
    const DesktopGtk::Functies& g = gtk();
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
