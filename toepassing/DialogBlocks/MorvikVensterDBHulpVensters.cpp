// Showing and hiding the image viewer and the bar-code manager (commands
// 10204 and 10205, also run by the windows' own close boxes), and handing
// them the grid's selection.

#include "MorvikVensterDB.h"
#include "applikatieOnderdeelBron.h"

#include "desktopLog.h"
#include "maakstreepjeskode.h"
#include "morvikbase.h"
#include "morvikgrid.h"
#include "toonkomponentafbeelding.h"

#include <wx/grid.h>

#include <memory>


// The result code of queryAfbeelding decides what the viewer gets: 0 passes on the loaded image
// with its item, 1 passes on the item alone, and any other value is only logged, so the viewer
// keeps what it had. Without a viewer no query is made.
void MorvikVensterDB::toonKomponentInVertoning(const Komponent& komponent)
{
    if (!afbeeldingVertoning)
        return;
    wxImage afbeelding;
    const int resultaat = applikatie->queryAfbeelding(komponent, 0, afbeelding);
    if (resultaat == 0)
        afbeeldingVertoning->toonAfbeelding(afbeelding, komponent);
    else if (resultaat == 1)
        afbeeldingVertoning->zetKomponent(komponent);
    else
        DLOG_FOUT("MorvikVensterDB::toonKomponentInVertoning")("%s", _("Error showing the associated image"));
}

void MorvikVensterDB::OnToonAfbeeldingVertoningIDClick(wxCommandEvent&)
{
    // The switch is flipped and the tick mark set before the viewer is looked at, so both stay in
    // step even when there is no viewer or when terminal mode keeps it hidden.
    const bool tonen = gebruikAfbeeldingVertoning.wisselEnIsAan();
    zetVinkje(10204, tonen);
    if (!afbeeldingVertoning)
        return;
    if (tonen && !terminalModus)
    {
        afbeeldingVertoning->Show(true);
        // This has to come after Show: geefSelektieAanHulpVensters passes over a viewer that is
        // not on screen.
        geefSelektieAanHulpVensters();
    }
    else
        afbeeldingVertoning->Hide();
}

void MorvikVensterDB::OnToonMaakStreepjesKodeIDClick(wxCommandEvent&)
{
    const bool tonen = gebruikMaakStreepjeskode.wisselEnIsAan();
    zetVinkje(10205, tonen);
    if (!streepjesKodeBeheer)
        return;
    if (tonen && !terminalModus)
    {
        streepjesKodeBeheer->Show(true);
        geefSelektieAanHulpVensters();
    }
    else
        streepjesKodeBeheer->Hide();
}

void MorvikVensterDB::geefSelektieAanHulpVensters()
{
    if (!gridBasis || !grid || terminalModus || !applikatie->isOpen())
        return;
    // The switch alone is not enough: in terminal mode it can be on while the window stays hidden.
    // When neither window passes its test, no selection is read at all.
    const bool viewer = afbeeldingVertoning && gebruikAfbeeldingVertoning.isAan() && afbeeldingVertoning->IsShown();
    const bool beheer = streepjesKodeBeheer && gebruikMaakStreepjeskode.isAan() && streepjesKodeBeheer->IsShown();
    if (!viewer && !beheer)
        return;
    // Mode 0 has items in its rows, mode 1 project lines from which the item must first be looked
    // up. In any other mode both windows keep their content.
    const int32_t modus = gridBasis->geefModus();
    if (modus != 0 && modus != 1)
        return;
    // One source serves the look-ups of both windows below.
    ApplikatieOnderdeelBron bron(*applikatie, this, true);

    if (viewer)
    {
        // Counted from the selection's blocks: a large selection is not
        // spelt out row by row to learn that it is not one row.
        if (telGeselekteerd() == 1 && grid->GetSelectionMode() == wxGrid::wxGridSelectRows)
        {
            const std::vector<int> rijen = geefGeselekteerdeRijen();
            if (modus == 0)
            {
                Komponent komponent;
                gridBasis->geefKomponent(komponent, rijen[0]);
                toonKomponentInVertoning(komponent);
            }
            else
            {
                ProjektOnderdeel lijn;
                gridBasis->geefProjektOnderdeel(lijn, rijen[0]);
                Komponent komponent;
                if (lijn.geefOnderdeel(bron, komponent) == 0)
                    toonKomponentInVertoning(komponent);
            }
        }
        else
            afbeeldingVertoning->toonGeenAfbeelding(false);
    }

    if (beheer)
    {
        if (modus == 0)
        {
            // The list comes back as a pointer that this block owns, and it is freed when the
            // block ends.
            std::unique_ptr<KomponentLijst> lijst(gridBasis->geefGeselekteerdeKomponenten());
            streepjesKodeBeheer->vulLijst(*lijst);
        }
        else
        {
            // One look-up per selected line, only while the manager shows.
            std::unique_ptr<ProjektOnderdeelLijst> lijnen(gridBasis->geefGeselekteerdeProjektOnderdelen());
            KomponentLijst komponenten;
            for (const ProjektOnderdeel& lijn : *lijnen)
            {
                Komponent komponent;
                // A line whose look-up does not return 0 is left out, so the manager can get fewer
                // items than there are selected lines.
                if (lijn.geefOnderdeel(bron, komponent) == 0)
                    komponenten.Add(komponent);
            }
            streepjesKodeBeheer->vulLijst(komponenten);
        }
    }
}

// Returns true only when the cell led to a helper window: column 3 with a picture, or column 6.
// Project lines, rows refused by controleerRij and terminal mode all give false.
bool MorvikVensterDB::openHulpVensterVoorCel(int rij, int kolom)
{
    if (!gridBasis || gridBasis->geefModus() != 0 || gridBasis->controleerRij(rij) != 0 || terminalModus)
        return false;
    wxCommandEvent opdracht(wxEVT_MENU);
    opdracht.SetEventObject(this);
    if (kolom == 3)
    {
        // Only an item with a picture: an open viewer just follows the selection.
        Komponent komponent;
        gridBasis->geefKomponent(komponent, rij);
        if (!applikatie->heeftAfbeelding(komponent, 0))
            return false;
        // The command also hands over the selection, so the clicked item is shown after it; in the
        // reverse order the selection could replace that item.
        if (!gebruikAfbeeldingVertoning.isAan())
            OnToonAfbeeldingVertoningIDClick(opdracht);
        // The clicked item, whatever else is selected.
        toonKomponentInVertoning(komponent);
        return true;
    }
    if (kolom == 6)
    {
        // The command is a toggle and would switch off a manager that is already on, so in that
        // case only the selection is handed over again.
        if (gebruikMaakStreepjeskode.isAan())
            geefSelektieAanHulpVensters();
        else
            OnToonMaakStreepjesKodeIDClick(opdracht);
        return true;
    }
    return false;
}
