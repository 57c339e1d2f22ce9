// The update rules that many commands share, and the rule for commands
// whose handler the window does not have yet. They run for every item and
// tool on every idle pass: flags only, never SQL or the clipboard.

#include "MorvikVensterDB.h"

#include "MorvikVensterDBRijen.h"
#include "morvikbase.h"

#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/webview.h>

#include <algorithm>
#include <vector>

namespace
{
    // Every id of a menu item or tool that runs a command, sorted.
    std::vector<int> opdrachtIds()
    {
        using namespace MorvikVensterDBRijen;
        std::vector<int> ids;
        struct Verzamel
        {
            std::vector<int>& ids;
            void operator()(const std::vector<MenuRij>& rijen) const
            {
                for (const MenuRij& rij : rijen)
                {
                    if (rij.soort == Soort::submenu)
                        (*this)(*rij.sub);
                    else if (rij.soort != Soort::scheiding)
                        ids.push_back(rij.id);
                }
            }
        } verzamel{ids};
        for (const Menu& menu : menuBalkRijen())
            verzamel(*menu.rijen);
        for (const ToolRij& tool : hoofdToolBarRijen())
            if (tool.soort == Soort::normaal || tool.soort == Soort::check)
                ids.push_back(tool.id);
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }

    // The window's own table only: the frame's base tables route no
    // commands of ours.
    bool heeftEntry(const wxEventTable& tabel, wxEventType soort, int id)
    {
        for (const wxEventTableEntry* entry = tabel.entries; entry->m_fn; ++entry)
            if (entry->m_eventType == soort && (entry->m_id == id || entry->m_id == wxID_ANY))
                return true;
        return false;
    }
}

void MorvikVensterDB::OnGeenDatabaseUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!applikatie->isOpen());
}

void MorvikVensterDB::OnDatabaseOpenUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen());
}

void MorvikVensterDB::OnDatabaseOpenAlgemeenUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen());
}

void MorvikVensterDB::OnDatabaseSchrijfbaarUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen());
}

void MorvikVensterDB::OnTransaktieOpenUpdate(wxUpdateUIEvent& event)
{
    event.Enable(applikatie->isOpen() && applikatie->heeftOpenTransaktie());
}

void MorvikVensterDB::OnLegVastUpdate(wxUpdateUIEvent& event)
{
    // Text typed into a cell is pending work too: Commit stores it (the
    // command ends the edit first) and commits it. Save-point mode has no
    // commit of its own: the typed text is stored as any other change.
    const bool bewerkt = grid && gridGeinitialiseerd && grid->IsCellEditControlEnabled() &&
                         !applikatie->isAlleenLezen() && !applikatie->isSavepointModus();
    // A file replaced under us: each save says so, the first one too with
    // nothing pending, never nothing.
    event.Enable(applikatie->isOpen() && (applikatie->heeftOpenTransaktie() || bewerkt ||
                                          applikatie->isVervangenGezien() || applikatie->isBestandVervangen()));
}

bool MorvikVensterDB::heeftOpdrachtHandler(int id) const
{
    // Commands routed by the event table, found once.
    static const std::vector<int> inTabel = [] {
        std::vector<int> ids;
        for (int opdracht : opdrachtIds())
            if (heeftEntry(sm_eventTable, wxEVT_MENU, opdracht))
                ids.push_back(opdracht);
        return ids;
    }();
    if (std::binary_search(inTabel.begin(), inTabel.end(), id))
        return true;
    // Commands bound at run time (the file history, and whatever a later
    // part of the window binds).
    if (m_dynamicEvents)
        for (const wxDynamicEventTableEntry* entry : *m_dynamicEvents)
            if (entry && entry->m_eventType == wxEVT_MENU &&
                (entry->m_id == id || (entry->m_lastId != wxID_ANY && entry->m_id <= id && id <= entry->m_lastId)))
                return true;
    return false;
}

void MorvikVensterDB::OnZonderHandlerUpdate(wxUpdateUIEvent& event)
{
    // Reached only when no update rule of its own answered: an item or tool
    // without a command handler is greyed, so it never does nothing.
    // Only menu items and tools: a button of the same id has its own
    // wxEVT_BUTTON handler and rule.
    const wxObject* vrager = event.GetEventObject();
    const bool itemOfTool =
        vrager && (vrager->IsKindOf(wxCLASSINFO(wxMenu)) || vrager->IsKindOf(wxCLASSINFO(wxToolBar)));
    static const std::vector<int> opdrachten = opdrachtIds();
    const int id = event.GetId();
    if (itemOfTool && std::binary_search(opdrachten.begin(), opdrachten.end(), id) && !heeftOpdrachtHandler(id))
        event.Enable(false);
    else
        event.Skip();
}

std::function<bool()> MorvikVensterDB::webBrowserNaad;

bool MorvikVensterDB::isWebBrowserBeschikbaar()
{
    if (webBrowserNaad)
        return webBrowserNaad();
    // Asked once: the answer does not change while the program runs.
    static const bool beschikbaar = wxWebView::IsBackendAvailable(wxWebViewBackendWebKit);
    return beschikbaar;
}

void MorvikVensterDB::OnToonWebBrowserUpdate(wxUpdateUIEvent& event)
{
    // Only the check mark: whether the command may run is the next rule's.
    // A mark set here must end the event as handled: the menu and the tool
    // bar apply what an update event set only when someone handled it.
    if (!isWebBrowserBeschikbaar())
        event.Check(false);
    else
        event.Skip();
}
