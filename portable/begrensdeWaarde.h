#ifndef BEGRENSDEWAARDE_H
#define BEGRENSDEWAARDE_H

#include <cstdint>

// An integer kept inside a range: clamped when made, wrapped once around the
// range when set. The main window keeps its search delay in one.
class BegrensdeWaarde
{
public:
    // Bounds inclusive; the value is clamped into them. Bounds given the
    // wrong way round are swapped, so that the value always lies between them.
    BegrensdeWaarde(int32_t minimum, int32_t maximum, int32_t waarde);

    // Bounds 0 and 1000, or 0 and the value itself when it is above 1000.
    static BegrensdeWaarde maakMilliseconden(int32_t milliseconden);

    // Stores the value; outside the bounds it is moved once by the span
    // (maximum + 1 when the minimum is 0, else the maximum) and, when still
    // outside, set to the opposite bound.
    void zet(int32_t waarde);

    int32_t geefWaarde() const { return waarde; }
    int32_t geefMinimum() const { return minimum; }
    int32_t geefMaximum() const { return maximum; }

private:
    int32_t minimum;
    int32_t maximum;
    int32_t waarde;
};

#endif
