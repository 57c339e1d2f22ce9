// The bar-code manager as part of the main window: made once, hidden, put
// at its stored place and shown when it was in use at the last exit; what
// it asks of the window (a grid reload, hiding itself).

#include "MorvikVensterDB.h"

#include "maakstreepjeskode.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/menu.h>

void MorvikVensterDB::maakStreepjesKodeBeheer()
{
    streepjesKodeBeheer = new MaakStreepjesKode(this, applikatie, this, MaakStreepjesKode::ID_MAAKSTREEPJESKODE,
                                                _("Manage bar codes"), wxDefaultPosition, wxSize(200, 150),
                                                wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                                    wxTAB_TRAVERSAL);
}

void MorvikVensterDB::plaatsStreepjesKodeBeheer()
{
    if (!streepjesKodeBeheer)
        return;
    // The keeper brings it onto this screen, whole, and keeps the stored
    // place for storing.
    streepjesKodeBeheerPlek.plaats(*streepjesKodeBeheer);
    // Without a window nothing of ours is ever shown.
    streepjesKodeBeheer->Show(gebruikMaakStreepjeskode.isAan() && !terminalModus);
}

wxPoint MorvikVensterDB::geefStreepjesKodeBeheerPositie() const
{
    return streepjesKodeBeheerPlek.geefPlek().GetPosition();
}

void MorvikVensterDB::herlaadGrid()
{
    // The query runs again: the rows' thumbnails come from the new pictures.
    if (gridGeinitialiseerd && applikatie->isOpen())
        verversGrid(true);
}

void MorvikVensterDB::schakelMaakStreepjesKode()
{
    // The window's show/hide command does the work as if the user chose it.
    if (heeftOpdrachtHandler(10205))
    {
        wxCommandEvent opdracht(wxEVT_MENU, 10205);
        opdracht.SetEventObject(this);
        ProcessWindowEvent(opdracht);
        return;
    }
    // Until that command exists, closing the manager switches it off here.
    gebruikMaakStreepjeskode.zetUit();
    zetVinkje(10205, false);
    if (streepjesKodeBeheer)
        streepjesKodeBeheer->Hide();
}
