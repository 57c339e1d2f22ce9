#ifndef LOPENDGEMIDDELDE_H
#define LOPENDGEMIDDELDE_H

#include "dspBuffers.h"

#include <limits>

// The average of the last N samples with their running sum. The main window
// times each grid refresh into a LopendGemiddelde<uint16_t, uint32_t, 16>
// and takes its search delay from the average.
template <typename T, typename S, uint64_t N>
class LopendGemiddelde : public DSPFixedGeheugen<T, N>
{
public:
    LopendGemiddelde() : gemiddelde(0), som(0) {}

    // Empties the ring and starts the sum at the given value. That value is
    // never subtracted again: it stays in every later average as start / N
    // once the ring is full. The last average is kept.
    void initialiseer(T startWaarde)
    {
        this->leeg();
        som = static_cast<S>(startWaarde);
    }

    // Adds a sample and returns the new average: the sum divided by the
    // samples stored so far (at most N), the remainder dropped.
    T voegToeGemiddeld(T monster)
    {
        const T oudste = *this->volgende;  // 0 while the ring is not yet full
        this->voegToe(monster);
        som = static_cast<S>(som + static_cast<S>(monster) - static_cast<S>(oudste));
        const uint64_t deler = this->aantal < N ? this->aantal : N;
        // A mean beyond what T holds stays at T's largest value: a wrapped
        // mean would turn a very slow refresh into a fast one.
        const S deling = som / static_cast<S>(deler);
        gemiddelde = deling > static_cast<S>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max()
                                                                           : static_cast<T>(deling);
        return gemiddelde;
    }

    T geefGemiddelde() const { return gemiddelde; }
    S geefSom() const { return som; }

private:
    T gemiddelde;  // the last average computed
    S som;         // the running sum
};

#endif
