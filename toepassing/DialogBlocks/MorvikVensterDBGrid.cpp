// Grid events the window handles itself: keys that reach the grid under
// its own id, and the reselection of the remembered row after a refill.

#include "MorvikVensterDB.h"

#include "MorvikVensterDBKonstanten.h"
#include "morvikgrid.h"


void MorvikVensterDB::OnKeyDown(wxKeyEvent& event)
{
    // Consumed. The grid's own keys arrive from its inner window under
    // another id and never get here.
    wxUnusedVar(event);
}

void MorvikVensterDB::vraagSelektieHerstelAan()
{
    if (selektieHerstelGepost || selektieHerstelGeblokkeerd)
        return;
    selektieHerstelGepost = true;
    QueueEvent(new wxCommandEvent(wxEVT_SELEKTIE_HERSTEL, MorvikVensterDBKonstanten::SELEKTIE_HERSTEL_ID));
}

void MorvikVensterDB::selektieHerstelHandler(wxCommandEvent& event)
{
    wxUnusedVar(event);
    if (!selektieHerstelGeblokkeerd && gridBasis && gridBasis->geefModus() == 0)
    {
        const int rij = gridBasis->vindKomponent(invoerKomponent);
        if (rij >= 0 && rij < grid->GetNumberRows())
            selekteerRij(rij);
    }
    selektieHerstelGepost = false;
    selektieHerstelGeblokkeerd = true;
}
