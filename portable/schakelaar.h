#ifndef SCHAKELAAR_H
#define SCHAKELAAR_H

#include <cstdint>

// A three-state switch: 0 off, 1 on, 3 undetermined. The value 2 is never
// stored; handed to zet or zetToestand it is the command to toggle.
// Nearly every on/off state of the program is one of these.
class Schakelaar
{
public:
    static constexpr int32_t UIT = 0;
    static constexpr int32_t AAN = 1;
    static constexpr int32_t WISSEL = 2;
    static constexpr int32_t ONBEPAALD = 3;

    // A switch that nobody set yet is off, like a bool member would be.
    constexpr Schakelaar() : toestand(UIT) {}
    // 0 gives off and 1 on; any other value, negative ones included, gives undetermined.
    constexpr Schakelaar(int waarde) : toestand(waarde == UIT || waarde == AAN ? waarde : ONBEPAALD) {}
    constexpr Schakelaar(bool aan) : toestand(aan ? AAN : UIT) {}

    // 0, 1 and 3 are stored, 2 toggles, anything else stores off.
    void zet(int waarde);
    // The same rules for a byte: 4 to 255 store off.
    void zetToestand(uint8_t waarde);
    void zetAan() { toestand = AAN; }
    void zetUit() { toestand = UIT; }
    // Off becomes on, any other state becomes off; returns the new state.
    int wissel();
    bool wisselEnIsAan();

    // Undetermined counts as not on.
    bool isAan() const { return toestand == AAN; }
    int geefToestand() const { return toestand; }

    bool operator==(int waarde) const { return toestand == waarde; }
    bool operator!=(int waarde) const { return toestand != waarde; }
    bool operator==(bool aan) const { return isAan() == aan; }
    bool operator!=(bool aan) const { return isAan() != aan; }

private:
    int32_t toestand;
};

inline bool operator==(bool aan, const Schakelaar& schakelaar) { return schakelaar == aan; }
inline bool operator!=(bool aan, const Schakelaar& schakelaar) { return schakelaar != aan; }
// So that 3 == s compares the state and does not turn 3 into the bool true.
inline bool operator==(int waarde, const Schakelaar& schakelaar) { return schakelaar == waarde; }
inline bool operator!=(int waarde, const Schakelaar& schakelaar) { return schakelaar != waarde; }

#endif
