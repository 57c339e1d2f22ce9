#include "morvikStatistiekSom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
    double gemiddelde(double som, int64_t aantal)
    {
        return aantal > 0 ? som / static_cast<double>(aantal) : 0.0;
    }
}

void StatistiekSom::Som::telOp(double waarde)
{
    // Neumaier's form: the smaller term's lost part is what is kept.
    const double nieuw = som + waarde;
    if (std::fabs(som) >= std::fabs(waarde))
        correctie += (som - nieuw) + waarde;
    else
        correctie += (waarde - nieuw) + som;
    som = nieuw;
}

void StatistiekSom::telKomponent(bool heeftAantal, int64_t aantal, bool heeftPrijs, double prijs)
{
    ++rijen;
    if (heeftAantal)
    {
        // Counts another program stored may add up past 64 bits: the sum
        // stays at the end it passed, as the aggregate query gives it.
        if (__builtin_add_overflow(totaal, aantal, &totaal))
            totaal = aantal < 0 ? std::numeric_limits<AantalSom>::min() : std::numeric_limits<AantalSom>::max();
    }
    if (heeftPrijs)
    {
        prijsSom.telOp(prijs);
        ++prijzen;
    }
    if (heeftAantal && heeftPrijs)
    {
        waardeSom.telOp(static_cast<double>(aantal) * prijs);
        ++waarden;
    }
}

Statistiek StatistiekSom::maakKomponentStatistiek(const KomponentLijst& komponenten) const
{
    return Statistiek(komponenten, totaal, gemiddelde(prijsSom.geef(), prijzen), waardeSom.geef(),
                      gemiddelde(waardeSom.geef(), waarden));
}
