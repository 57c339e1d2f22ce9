#ifndef AFTELTELLER_H
#define AFTELTELLER_H

#include <cstdint>

// A periodic countdown counter that reports every time it has run down to
// its minimum (0). Made for n steps it expires first on call n - 1 and then
// on every n-th call.
class Aftelteller
{
public:
    // AfteltellerStandaard: herlaadWaarde and huidig 1; expires on calls 1, 3, 5, ...
    Aftelteller();
    // Both herlaadWaarde and huidig n - 1. A counter for fewer than one step
    // would count down for ever; it is made as one for a single step.
    explicit Aftelteller(int32_t stappen);

    // One step down; true when the counter has just expired.
    bool tel();
    // The steps since the counter last started.
    int32_t geefAantalGeteld() const { return herlaadWaarde - huidig - minimum; }
    int32_t geefHuidig() const { return huidig; }

private:
    int32_t minimum;
    int32_t herlaadWaarde;
    int32_t huidig;
};

#endif
