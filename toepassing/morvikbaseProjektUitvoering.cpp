// Executing a project line, or every line of a project, against the stock.
// An execution takes stock, raises the cumulative use and writes its log
// row together or not at all.

#include "morvikbase.h"

#include "desktopFunkties.h"
#include "desktopLog.h"

#include <cstdint>
#include <limits>

int MorvikApplikatie::voerUitProjektOnderdeel(const ProjektOnderdeel& lijn, int32_t hoeveelheid, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::voerUitProjektOnderdeel";
    if (hoeveelheid == std::numeric_limits<int32_t>::min())
    {
        DLOG_FOUT(herkomst)("%s", _("Error while modifying the item quantity."));
        return 2;
    }
    wxString verzamelingTabel;
    if (!geefRegelVerzamelingTabel(lijn, verzamelingTabel, herkomst))
        return 2;
    Komponent komponent(lijn);
    komponent.verzameling = verzamelingTabel;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    // Stock and cumulative use move together: no units are counted as used
    // that did not leave the stock, and none leave it uncounted.
    const int resultaat = binnenSavepoint(wxS("voerUitProjektOnderdeel"), [&]() -> int {
        if (veranderAantal(komponent, -hoeveelheid, 0) != 0)
            return 2;
        return veranderKumulatiefGebruikt(lijn, hoeveelheid, 0) != 0 ? 2 : 0;
    });
    if (resultaat != 0)
        return 2;
    meldWijziging();
    zetGewijzigd();
    return 0;
}

int MorvikApplikatie::voerUitProjekt(const wxString& projektLabel, int32_t eenheden, const wxString& beschrijving, int32_t begin)
{
    const char* herkomst = "MorvikApplikatie::voerUitProjekt";
    const wxString nietUitgevoerd =
        _("Project") + DesktopFunkties::tussenAanhalingstekens(projektLabel, true) +
        _("was not executed. The stock, the use counts and the execution log were left as they were.");
    if (eenheden < 0)
    {
        DLOG_FOUT(herkomst)("%s", nietUitgevoerd);
        return 2;
    }
    ProjektOnderdeelLijst lijnen;
    if (geefAlleProjektOnderdelen(projektLabel, lijnen, wxS("onderdeel"), 5, 1) != 0)
        return 2;
    if (lijnen.IsEmpty())
        return 1;
    const wxString projektNaam = lijnen[0].naam;
    if (begin == 1 && beginTransaktie() == 2)
        return 2;
    const int resultaat = binnenSavepoint(wxS("voerUitProjekt"), [&]() -> int {
        for (const ProjektOnderdeel& lijn : lijnen)
        {
            const int64_t hoeveelheid = static_cast<int64_t>(eenheden) * lijn.gebruikt;
            if (hoeveelheid > std::numeric_limits<int32_t>::max())
            {
                DLOG_FOUT(herkomst)("%s", _("Error while modifying the item quantity."));
                return 2;
            }
            if (voerUitProjektOnderdeel(lijn, static_cast<int32_t>(hoeveelheid), 0) != 0)
                return 2;
        }
        return voegToe(projektNaam, eenheden, beschrijving, 0);
    });
    if (resultaat != 0)
    {
        DLOG_FOUT(herkomst)("%s", nietUitgevoerd);
        return 2;
    }
    meldWijziging();
    zetGewijzigd();
    return 0;
}
