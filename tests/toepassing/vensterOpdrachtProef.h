#ifndef VENSTEROPDRACHTPROEF_H
#define VENSTEROPDRACHTPROEF_H

// A command of the main window sent as its menu sends it, and whether the
// window's update rules leave a command enabled.

#include <wx/event.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace VensterOpdrachtProef
{
    inline void opdracht(wxWindow* venster, int id, wxEventType soort = wxEVT_MENU)
    {
        wxCommandEvent keuze(soort, id);
        keuze.SetEventObject(venster);
        venster->ProcessWindowEvent(keuze);
    }

    inline bool ingeschakeld(wxFrame* venster, int id)
    {
        wxUpdateUIEvent vraag(id);
        vraag.SetEventObject(venster->GetMenuBar()->GetMenu(0));
        venster->ProcessWindowEvent(vraag);
        return !vraag.GetSetEnabled() || vraag.GetEnabled();
    }
}

#endif
