#ifndef GRIDCELPROEF_H
#define GRIDCELPROEF_H

// A grid's cells as the user meets them: drawn before they are touched, and
// clicked with the real pointer once the grid has seen it arrive.

#include "guitest.h"

#include <wx/eventfilter.h>
#include <wx/grid.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

// Counts the events of one type that reach one window (its paints by
// default).
class VerfTeller : public wxEventFilter
{
public:
    explicit VerfTeller(wxWindow* venster, wxEventType soort = wxEVT_PAINT) : venster(venster), soort(soort)
    {
        wxEvtHandler::AddFilter(this);
    }
    ~VerfTeller() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == soort && event.GetEventObject() == venster)
            ++aantal;
        return Event_Skip;
    }
    int aantal = 0;

private:
    wxWindow* venster;
    wxEventType soort;
};

namespace GridCelProef
{
    // Scrolls the cell into view and waits until the grid has drawn itself
    // there; false when it never did.
    inline bool toonCel(wxGrid* grid, int rij, int kolom)
    {
        VerfTeller verven(grid->GetGridWindow());
        grid->MakeCellVisible(rij, kolom);
        grid->ForceRefresh();
        // The filter sees the paint before the window draws: done once the
        // events are back with the test.
        return MorvikTest::wachtTot([&] { return verven.aantal > 0; });
    }

    // A real click in the middle of the cell, shown and drawn first, the
    // press only once the grid has seen the pointer come onto the cell;
    // false when the grid never drew or never saw the pointer.
    inline bool klikOpCel(wxGrid* grid, int rij, int kolom)
    {
        if (!toonCel(grid, rij, kolom))
            return false;
        wxWindow* cellen = grid->GetGridWindow();
        wxRect cel = grid->CellToRect(rij, kolom);
        cel.SetPosition(grid->CalcScrolledPosition(cel.GetPosition()));
        const wxPoint doel = cellen->ClientToScreen(cel.GetPosition() + wxPoint(cel.width / 2, cel.height / 2));
        wxUIActionSimulator sim;
        if (wxGetMousePosition() != doel)
        {
            VerfTeller bewogen(cellen, wxEVT_MOTION);
            sim.MouseMove(doel);
            if (!MorvikTest::wachtTot([&] { return bewogen.aantal > 0; }))
                return false;
        }
        return sim.MouseClick();
    }
}

#endif
