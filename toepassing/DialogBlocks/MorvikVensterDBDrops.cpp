// What the window does with drops on the grid (a picture on an item's
// picture cell, a text in a cell) and where its drop targets go.

#include "MorvikVensterDB.h"

#include "MorvikVensterDroppers.h"
#include "desktopLog.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/bmpbuttn.h>
#include <wx/checklst.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/utils.h>

void MorvikVensterDB::maakDropDoelen()
{
    // Drops arrive in the coordinates of the window they land on: on the
    // cell area itself, so the label row and column do not shift them.
    if (grid && grid->GetGridWindow())
        grid->GetGridWindow()->SetDropTarget(new MorvikGridDropping(this));
    if (beschrijvingVeld)
        beschrijvingVeld->SetDropTarget(new MorvikRichDropping(beschrijvingVeld, MorvikApplikatie::geefGroteAfbeeldingGrootte()));
    if (afbeeldingKnop)
        afbeeldingKnop->SetDropTarget(new AfbeeldingOpSelektiePaneelDropping(this));
    if (urlVeld)
        urlVeld->SetDropTarget(new BestandOpHyperDropping(this));
    if (batchLijst)
        batchLijst->SetDropTarget(new MorvikBatchDropping(this));
}

wxDropTarget* MorvikVensterDB::geefGridDropDoel() const
{
    return grid && grid->GetGridWindow() ? grid->GetGridWindow()->GetDropTarget() : nullptr;
}

bool MorvikVensterDB::geefDropCel(const wxPoint& punt, int& rij, int& kolom) const
{
    if (!grid)
        return false;
    const wxPoint plek = grid->CalcUnscrolledPosition(punt);
    const wxGridCellCoords cel = grid->XYToCell(plek);
    if (cel.GetRow() < 0 || cel.GetCol() < 0)
        return false;
    rij = cel.GetRow();
    kolom = cel.GetCol();
    return true;
}

bool MorvikVensterDB::zetGridDropAfbeelding(const wxPoint& punt, const wxImage& gedropt)
{
    const char* herkomst = "MorvikVensterDB::zetGridDropAfbeelding";
    int rij = -1, kolom = -1;
    if (!geefDropCel(punt, rij, kolom))
        return true;
    if (!gedropt.IsOk())
        return false;
    wxImage afbeelding(gedropt);
    if (herschaalAfbeelding(afbeelding, true) == 2)
        return false;
    if (!gridBasis || gridBasis->geefModus() != 0 || kolom != 3 || applikatie->isAlleenLezen())
    {
        DLOG_WAARSCHUWING(herkomst)("%s", _("Your image dropping failed because you did not drop it on the image grid cell."));
        zetStatusTekst(_("Image dropping on a text grid cell is not feasible."), 4);
        return false;
    }
    bool gelukt = false;
    {
        wxBusyCursor bezig;
        Komponent komponent;
        gridBasis->geefKomponent(komponent, rij);
        if (applikatie->veranderAfbeelding(komponent, 0, afbeelding, 1) != 0)
            DLOG_FOUT(herkomst)("%s", _("The dropped image could not be stored without errors."));
        else
            gelukt = gridBasis->laadAfbeelding(0, rij, 2, true) != 2;
    }
    if (!gelukt)
    {
        zetStatusTekst(_("Image dropping failed."), 4);
        return false;
    }
    verversGrid(true);
    zetStatusTekst(_("An image was dropped on the selected item."), 4);
    return true;
}

bool MorvikVensterDB::zetGridDropTekst(const wxPoint& punt, const wxString& tekst)
{
    int rij = -1, kolom = -1;
    if (!geefDropCel(punt, rij, kolom))
        return true;
    if (applikatie->beginTransaktie() != 0)
        return false;
    // The table writes it by the column's rules, or refuses it.
    grid->SetCellValue(rij, kolom, tekst);
    return true;
}
