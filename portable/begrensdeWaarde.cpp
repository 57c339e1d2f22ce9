/*
 * Keeps an integer between two inclusive bounds, by clamping at construction and by one shift
 * around the range on later changes.
 */
#include "begrensdeWaarde.h"

#include <algorithm>

BegrensdeWaarde::BegrensdeWaarde(int32_t minimum, int32_t maximum, int32_t waarde)
    : minimum(std::min(minimum, maximum)), maximum(std::max(minimum, maximum)), waarde(0)
{
    // The bare names are the parameters; this-> picks the ordered bounds, which std::clamp needs
    // because a low bound above the high one is undefined.
    this->waarde = std::clamp(waarde, this->minimum, this->maximum);
}

BegrensdeWaarde BegrensdeWaarde::maakMilliseconden(int32_t milliseconden)
{
    return BegrensdeWaarde(0, std::max<int32_t>(1000, milliseconden), milliseconden);
}

void BegrensdeWaarde::zet(int32_t nieuw)
{
    if (nieuw >= minimum && nieuw <= maximum)
    {
        waarde = nieuw;
        return;
    }
    // 64 bits, so that moving a value near the ends of int32 cannot overflow.
    const int64_t span = minimum == 0 ? static_cast<int64_t>(maximum) + 1 : static_cast<int64_t>(maximum);
    // With bounds 0 and 1000 the span is 1001: 1001 becomes 0 and -1 becomes 1000, while 2500
    // becomes 1499, still too high, and ends at 0.
    const int64_t verschoven = nieuw < minimum ? static_cast<int64_t>(nieuw) + span : static_cast<int64_t>(nieuw) - span;
    if (verschoven < minimum)
        waarde = maximum;
    else if (verschoven > maximum)
        waarde = minimum;
    else
        waarde = static_cast<int32_t>(verschoven);
}
