/*
 * Counts down one step per call and reloads on the call after the minimum, so n steps give a
 * period of n.
 */
#include "aftelteller.h"

Aftelteller::Aftelteller() : minimum(0), herlaadWaarde(1), huidig(1)
{
}

Aftelteller::Aftelteller(int32_t stappen)
    : minimum(0), herlaadWaarde(stappen < 1 ? 0 : stappen - 1), huidig(herlaadWaarde)
{
}

bool Aftelteller::tel()
{
    const int32_t oud = huidig;
    --huidig;
    // With 3 steps the counter goes 2, 1, 0, 2, so calls 2, 5 and 8 return true.
    if (oud == minimum)
        huidig = herlaadWaarde < minimum ? minimum : herlaadWaarde;
    return huidig == minimum;
}
