// Running the grid's query for the shown view and reporting it.

#include "MorvikVensterDB.h"

#include "MorvikStatusBar.h"
#include "morvikgrid.h"

#include <wx/stopwatch.h>

#include <algorithm>
#include <limits>

int MorvikVensterDB::verversGrid(bool zoekPositieTerug)
{
    if (!gridBasis || gridBasis->geefModus() == 2)
        return 0;
    if (zoekPositieTerug)
    {
        vindPositie = 0;
        vindLaatste = -1;
    }
    // The quick search over the whole view; the search pages give it their
    // terms and filters once they exist.
    wxStopWatch klok;
    gridBasis->query(wxEmptyString);
    const long tijd = std::max(0L, klok.Time());
    queryGedaan = true;

    // The search delay follows the recent query times, at most a second.
    const auto monster = static_cast<uint16_t>(std::min<long>(tijd, std::numeric_limits<uint16_t>::max()));
    const uint16_t gemiddelde = queryTijdGemiddelde.voegToeGemiddeld(monster);
    queryVertraging.zet(std::min<int32_t>(gemiddelde, 1000));
    return static_cast<int>(std::min<long>(tijd, std::numeric_limits<int>::max()));
}

void MorvikVensterDB::verversGridMetMelding(bool zoekPositieTerug)
{
    const int tijd = verversGrid(zoekPositieTerug);
    zetStatusTekst(wxString::Format(_("The search resulted in %d items and took %d ms."), grid->GetNumberRows(), tijd), 3);
}

void MorvikVensterDB::verversGridEnLijsten()
{
    verversKeuzeLijsten(0);
    verversGridMetMelding(true);
}
