// Changing the stock (collection view) or the use (project view) of the
// selected rows by a fixed or an entered amount. Counts stop at 0; a
// project line whose use would become exactly 0 may leave the project.

#include "MorvikVensterDB.h"
#include "desktopFunkties.h"

#include "MorvikStatusBar.h"
#include "morvikGetalVraag.h"
#include "morvikKomponentHulp.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/grid.h>
#include <wx/msgdlg.h>

#include <algorithm>

#include <cstdint>
#include <cstdlib>

namespace
{
    wxString inAanhalingstekens(const wxString& naam)
    {
        return wxS("\"") + naam + wxS("\"");
    }
}

void MorvikVensterDB::veranderAantalHandler(wxCommandEvent& event)
{
    // One handler serves five commands, and the command's id decides the amount: up or down by
    // one, 10178 and 10179 for ten up or down, and wxID_MORE for an amount the user enters.
    const int id = event.GetId();
    if (!gridBasis || !grid)
        return;
    const int32_t modus = gridBasis->geefModus();
    // These are row indices into the grid as it is now. They stay meaningful only while the grid
    // is not refilled, which is why the refresh waits until after the loop.
    wxArrayInt rijen = grid->GetSelectedRows();
    if (rijen.empty())
        return;
    // The dialogs further on run their own event loop, in which a running timer could still fire
    // while the rows are being worked through.
    queryTimer.Stop();
    applikatie->beginTransaktie();

    // Each handled row overwrites this text, so the status bar ends up with the outcome of the
    // last one. Rows skipped without a message leave it as it was.
    wxString resultaat;
    for (int rij : rijen)
    {
        int hoeveelheid = 0;
        wxString hoeveelheidTekst;
        switch (id)
        {
        case wxID_UP:
            hoeveelheid = 1;
            hoeveelheidTekst = wxS("one unit");
            break;
        case wxID_DOWN:
            hoeveelheid = -1;
            hoeveelheidTekst = wxS("one unit");
            break;
        case 10178:
            hoeveelheid = 10;
            hoeveelheidTekst = wxS("ten units");
            break;
        case 10179:
            hoeveelheid = -10;
            hoeveelheidTekst = wxS("ten units");
            break;
        case wxID_MORE:
        {
            // The name is in column 1 in the collection view and in column 2 otherwise. The row is
            // checked before its cell is read, and a row that fails gives an empty name in the
            // question.
            const wxString naam = gridBasis->GetNumberCols() > 2 && gridBasis->controleerRij(rij) == 0
                                      ? gridBasis->GetValue(rij, modus == 0 ? 1 : 2)
                                      : wxString();
            long getal = 0;
            // Asked anew for each selected row, so every row can get its own amount. The continue
            // belongs to the for loop: cancelling skips this row only, and the next one is still
            // asked.
            if (!MorvikGetalVraag::vraag(this, _("Enter the change (delta) quantity for") + wxS(" ") + inAanhalingstekens(naam),
                                         _("Enter the number:"), _("Alteration of") + wxS(" ") + naam, 1, -100000, 100000,
                                         _("The change"), getal, applikatie->geefPanelenAchtergrondKleur()))
                continue;
            // The limits of the question, 100000 either way, fit an int, so the narrowing loses
            // nothing.
            hoeveelheid = static_cast<int>(getal);
            if (hoeveelheid == 0)
                continue;
            hoeveelheidTekst = wxString::Format(wxS("%d units"), std::abs(hoeveelheid));
            break;
        }
        default:
            return;
        }
        // The fixed steps reach this point without an earlier check, so the row is tested here for
        // all of them before its record is read.
        if (gridBasis->controleerRij(rij) != 0)
            continue;

        if (modus == 0)
        {
            Komponent komponent;
            gridBasis->geefKomponent(komponent, rij);
            // The grid's copy may be out of date: the stored stock decides
            // where 0 lies.
            KomponentLijst opgeslagen;
            // The grid's amount is the fallback: it stands when the lookup fails, or when
            // collection, name and packaging do not lead to exactly one record.
            int64_t voorraad = komponent.aantal;
            const wxString label = applikatie->geefVerzamelingLabel(wxString(komponent.verzameling));
            if (applikatie->geefKomponentenMetNaamVerpakking(label, komponent.naam, komponent.verpakking, opgeslagen) ==
                    0 &&
                opgeslagen.GetCount() == 1)
                voorraad = opgeslagen[0].aantal;
            int verandering = hoeveelheid;
            // In 64 bits: a step up from near the largest stock must not
            // look like one below 0. Past the largest the step is refused
            // where every road's step is added.
            int64_t som = 0;
            MorvikKomponentHulp::telAantalOp(voorraad, verandering, som);
            // The step is shortened so that it lands on 0. With 4 in stock and a step of -10, som
            // is -6 and the step becomes -4; with 0 in stock it becomes 0 and nothing is written.
            if (som < 0)
                verandering = static_cast<int>(-voorraad);
            // A stock at 0 cannot go lower: said, not reported as a change.
            if (verandering == 0)
                resultaat = inAanhalingstekens(komponent.naam) + wxS(" ") +
                            _("stock is 0 already: it was not changed.");
            else if (applikatie->veranderAantal(komponent, verandering, 0) != 0)
                resultaat = _("Error changing stock amount for") + wxS(" ") + inAanhalingstekens(komponent.naam) + wxS(" ");
            else
                resultaat = inAanhalingstekens(komponent.naam) + wxS(" ") + _("stock was changed with") + wxS(" ") +
                            hoeveelheidTekst;
        }
        else if (modus == 1)
        {
            ProjektOnderdeel lijn;
            gridBasis->geefProjektOnderdeel(lijn, rij);
            int verandering = hoeveelheid;
            int64_t som = 0;
            MorvikKomponentHulp::telAantalOp(lijn.gebruikt, verandering, som);
            // Only an exact 0 raises the question. With 10 in use, -10 asks; with 4 in use, -10
            // gives -6, passes by here and is cut to -4 below, so the line stays in the project
            // with no use.
            if (som == 0)
            {
                wxMessageDialog vraag(this,
                                      inAanhalingstekens(lijn.onderdeel) + wxS(" ") +
                                          _("is not used anymore in this project (no units are allocated).") + wxS("\n") +
                                          _("Would you like to remove it from this project?"),
                                      _("This item is not employed anymore in project") + wxS(" ") +
                                          inAanhalingstekens(lijn.label) + wxS(" ."),
                                      wxYES_NO | wxCENTRE | wxICON_QUESTION);
                // After a No the code runs on: the step is applied as usual and the line remains
                // with a use of 0. After a Yes the line is not changed any further, whether the
                // removal worked or not.
                if (DesktopFunkties::isJa(vraag))
                {
                    if (applikatie->verwijderProjektOnderdeel(lijn, 0) != 0)
                        resultaat = _("Error removing item") + wxS(" ") + inAanhalingstekens(lijn.onderdeel) + wxS(" ") +
                                    _("from this project.");
                    else
                        resultaat = inAanhalingstekens(lijn.onderdeel) + wxS(" ") + _("was removed from this project.");
                    continue;
                }
            }
            if (som < 0)
                verandering = static_cast<int>(-lijn.gebruikt);
            if (verandering == 0)
                resultaat = inAanhalingstekens(lijn.onderdeel) + wxS(" ") +
                            _("usage is 0 already: it was not changed.");
            else if (applikatie->veranderGebruikt(lijn, verandering, 0) != 0)
                resultaat = _("Error changing stock amount for") + wxS(" ") + inAanhalingstekens(lijn.onderdeel) + wxS(" ");
            else
                resultaat = inAanhalingstekens(lijn.onderdeel) + wxS(" ") + _("usage was changed with") + wxS(" ") +
                            hoeveelheidTekst;
        }
    }
    verversGrid(true);
    zetStatusTekst(resultaat, 4);
}

void MorvikVensterDB::OnVeranderAantalUpdate(wxUpdateUIEvent& event)
{
    // Whole-row selection is required because the handler works from GetSelectedRows. The test on
    // grid must stay ahead of the calls made through it.
    event.Enable(applikatie->isOpen() && !applikatie->isAlleenLezen() && grid &&
                 grid->GetSelectionMode() == wxGrid::wxGridSelectRows && grid->IsSelection());
}
