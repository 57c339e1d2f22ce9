/*
 * Commands reach the state through zet, which hands the toggle to wissel, the one place that flips
 * it.
 */
#include "schakelaar.h"

void Schakelaar::zet(int waarde)
{
    switch (waarde)
    {
    case UIT:
    case AAN:
    case ONBEPAALD:
        toestand = waarde;
        break;
    case WISSEL:
        wissel();
        break;
    default:
        // An unknown command must not leave something switched on.
        toestand = UIT;
        break;
    }
}

void Schakelaar::zetToestand(uint8_t waarde)
{
    zet(static_cast<int>(waarde));
}

int Schakelaar::wissel()
{
    // From undetermined, two toggles give 0, then 1, never 3 again.
    toestand = (toestand == UIT) ? AAN : UIT;
    return toestand;
}

bool Schakelaar::wisselEnIsAan()
{
    return wissel() == AAN;
}
