#ifndef MORVIKSTATISTIEKSOM_H
#define MORVIKSTATISTIEKSOM_H

// The footer's sums and means gathered while the rows are read, so that a
// refresh runs the view once: as SQL's sum() and avg() give them, a NULL
// cell counts in neither, and a product with a NULL factor is NULL.

#include "morvikTypes.h"

#include <cstddef>
#include <cstdint>

class StatistiekSom
{
public:
    // An item row: its quantity and unit price.
    void telKomponent(bool heeftAantal, int64_t aantal, bool heeftPrijs, double prijs);

    // The figures of the rows counted, as the aggregate query over the same
    // rows gives them.
    Statistiek maakKomponentStatistiek(const KomponentLijst& komponenten) const;

    size_t geefRijen() const { return rijen; }

private:
    size_t rijen = 0;
    AantalSom totaal = 0;
    // Compensated sums: what each addition loses in the last bits is kept
    // apart, so that thousands of large prices still add up to the cent.
    struct Som
    {
        double som = 0.0;
        double correctie = 0.0;
        void telOp(double waarde);
        double geef() const { return som + correctie; }
    };
    Som prijsSom;
    int64_t prijzen = 0;
    Som waardeSom;
    int64_t waarden = 0;
};

#endif
