#include "morvikStatistiekSom.h"

#include <algorithm>

namespace
{
    float gemiddelde(double som, int64_t aantal)
    {
        return aantal > 0 ? static_cast<float>(som / static_cast<double>(aantal)) : 0.0f;
    }
}

void StatistiekSom::telKomponent(bool heeftAantal, int64_t aantal, bool heeftPrijs, double prijs)
{
    ++rijen;
    if (heeftAantal)
    {
        totaal += aantal;
        minimumAantal = aantallen == 0 ? aantal : std::min(minimumAantal, aantal);
        maximumAantal = aantallen == 0 ? aantal : std::max(maximumAantal, aantal);
        ++aantallen;
    }
    if (heeftPrijs)
    {
        prijsSom += prijs;
        ++prijzen;
    }
    if (heeftAantal && heeftPrijs)
    {
        waardeSom += static_cast<double>(aantal) * prijs;
        ++waarden;
    }
}

Statistiek StatistiekSom::maakKomponentStatistiek(const KomponentLijst& komponenten) const
{
    return Statistiek(komponenten, static_cast<int>(totaal), gemiddelde(prijsSom, prijzen), static_cast<float>(waardeSom),
                      gemiddelde(waardeSom, waarden));
}
