/*
 * Checks a running mean over at most sixteen samples and the ring buffers that hold samples. The
 * mean is a kept sum divided by the number of samples in the ring; once the ring is full, a new
 * sample takes the place of the oldest in both ring and sum. A start value goes into the sum but
 * not into the ring, so no later sample pushes it out. DSPGeheugen either owns its slots or works
 * in storage lent by the caller, and the later tests check who frees what and what happens without
 * slots.
 */
#include "lopendGemiddelde.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    using Gemiddelde = LopendGemiddelde<uint16_t, uint32_t, 16>;

    struct GemiddeldeGeval
    {
        const char* naam;
        bool initialiseer;
        uint16_t startWaarde;
        // One expected mean belongs to each sample, so both vectors in a row need the same length.
        std::vector<uint16_t> monsters;
        std::vector<uint16_t> gemiddelden; // after each sample
    };

    // GoogleTest finds this function through the namespace of its argument, so it has to stay in
    // the same namespace as GemiddeldeGeval. Without it a failing row would be shown as raw bytes
    // instead of by name.
    void PrintTo(const GemiddeldeGeval& g, std::ostream* os)
    {
        *os << g.naam;
    }

    std::vector<uint16_t> herhaal(uint16_t waarde, size_t n)
    {
        return std::vector<uint16_t>(n, waarde);
    }

    // Takes its first vector by value, because it appends to that copy and returns it.
    std::vector<uint16_t> samen(std::vector<uint16_t> a, const std::vector<uint16_t>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    class LopendGemiddeldeReeks : public ::testing::TestWithParam<GemiddeldeGeval> {};

    TEST_P(LopendGemiddeldeReeks, GeeftGemiddelden)
    {
        const GemiddeldeGeval& g = GetParam();
        // An ASSERT, because the loop runs over monsters and uses the same index in gemiddelden;
        // going on with a shorter vector would read past its end.
        ASSERT_EQ(g.monsters.size(), g.gemiddelden.size());
        Gemiddelde gem;
        if (g.initialiseer)
            gem.initialiseer(g.startWaarde);
        for (size_t i = 0; i < g.monsters.size(); ++i)
        {
            EXPECT_EQ(gem.voegToeGemiddeld(g.monsters[i]), g.gemiddelden[i]) << "sample " << i + 1;
            EXPECT_EQ(gem.geefGemiddelde(), g.gemiddelden[i]);
            // The count rises with each sample and stops at the sixteen slots.
            EXPECT_EQ(gem.geefAantal(), std::min<uint64_t>(i + 1, 16));
        }
    }

    // Division drops the fraction: 1 and 2 give 3 / 2 = 1. In start400 the first mean is (400 +
    // 100) / 1 = 500 and the second (400 + 200) / 2 = 300. In zeventiende the sum becomes 15 * 32
    // + 64 = 544, and 544 / 16 = 34. In verzadigd only the result is capped, not the sum, so the
    // third mean is (400 + 65535 + 65535 + 100) / 3 = 43856.
    INSTANTIATE_TEST_SUITE_P(Tabel, LopendGemiddeldeReeks, ::testing::Values(
        GemiddeldeGeval{"tienTwintigDertig", false, 0, {10, 20, 30}, {10, 15, 20}},
        GemiddeldeGeval{"start400", true, 400, {100, 100}, {500, 300}},
        GemiddeldeGeval{"afronding", false, 0, {1, 2}, {1, 1}},
        // The seventeenth sample replaces the first.
        GemiddeldeGeval{"zeventiende", false, 0, samen(herhaal(32, 16), {64}), samen(herhaal(32, 16), {34})},
        // Once full, the start value stays in as 400 / 16 = 25.
        GemiddeldeGeval{"startBlijft", true, 400, herhaal(100, 17),
                        {500, 300, 233, 200, 180, 166, 157, 150, 144, 140, 136, 133, 130, 128, 126, 125, 125}},
        // The sum is 32 bits: sixteen samples of 65535 do not overflow it.
        GemiddeldeGeval{"grootsteMonsters", false, 0, herhaal(65535, 18), herhaal(65535, 18)},
        // A start value with the largest sample is more than 16 bits hold:
        // the mean stays at the largest value instead of wrapping to 400.
        GemiddeldeGeval{"verzadigd", true, 400, {65535, 65535, 100}, {65535, 65535, 43856}},
        GemiddeldeGeval{"nullen", false, 0, herhaal(0, 20), herhaal(0, 20)}));

    TEST(LopendGemiddelde, BeginToestand)
    {
        Gemiddelde gem;
        EXPECT_EQ(gem.geefLengte(), 16u);
        EXPECT_EQ(gem.geefAantal(), 0u);
        EXPECT_EQ(gem.geefGemiddelde(), 0);
        EXPECT_EQ(gem.geefSom(), 0u);
        EXPECT_FALSE(gem.geefIsEigenaar());
        for (uint64_t k = 0; k < 16; ++k)
            EXPECT_EQ(gem.geefElement(k), 0);
    }

    TEST(LopendGemiddelde, InitialiseerMaaktLeegEnHoudtGemiddelde)
    {
        Gemiddelde gem;
        for (uint16_t m : {7, 8, 9})
            gem.voegToeGemiddeld(m);
        ASSERT_EQ(gem.geefGemiddelde(), 8);
        // Empties the ring and puts 400 in the sum, but the last mean of 8 stays readable until
        // the next sample. That sample counts as the first again: (400 + 100) / 1 = 500.
        gem.initialiseer(400);
        EXPECT_EQ(gem.geefAantal(), 0u);
        EXPECT_EQ(gem.geefSom(), 400u);
        EXPECT_EQ(gem.geefGemiddelde(), 8);  // not changed
        for (uint64_t k = 0; k < 16; ++k)
            EXPECT_EQ(gem.geefElement(k), 0);
        EXPECT_EQ(gem.voegToeGemiddeld(100), 500);
    }

    struct ElementGeval
    {
        int aantalMonsters;  // samples 1, 2, 3, ... are added
        // Counts back from the newest sample, which is 0; it is not a slot number.
        uint64_t k;
        uint16_t element;
    };

    class LopendGemiddeldeElement : public ::testing::TestWithParam<ElementGeval> {};

    TEST_P(LopendGemiddeldeElement, TeltTerugVanafDeLaatste)
    {
        const ElementGeval& g = GetParam();
        Gemiddelde gem;
        for (int i = 1; i <= g.aantalMonsters; ++i)
            gem.voegToeGemiddeld(static_cast<uint16_t>(i));
        EXPECT_EQ(gem.geefElement(g.k), g.element);
    }

    // With 20 samples in 16 slots, samples 17 to 20 have overwritten 1 to 4. So k = 3 gives 17
    // from the first slot, k = 4 steps back over the end to 16 in the last slot, and k = 15 gives
    // 5, the oldest one left.
    INSTANTIATE_TEST_SUITE_P(Tabel, LopendGemiddeldeElement, ::testing::Values(
        ElementGeval{3, 0, 3}, ElementGeval{3, 1, 2}, ElementGeval{3, 2, 1},
        ElementGeval{3, 3, 0},  // a slot not yet filled
        ElementGeval{16, 0, 16}, ElementGeval{16, 15, 1},
        // Across the end of the ring: the 17th sample lies in the first slot.
        ElementGeval{17, 0, 17}, ElementGeval{17, 1, 16}, ElementGeval{17, 15, 2},
        ElementGeval{20, 0, 20}, ElementGeval{20, 3, 17}, ElementGeval{20, 4, 16}, ElementGeval{20, 15, 5},
        ElementGeval{32, 0, 32}, ElementGeval{32, 15, 17},
        // Outside the ring there is no sample.
        ElementGeval{20, 16, 0}, ElementGeval{20, 1000, 0}));

    TEST(DSPGeheugen, EigenOpslagWordtVrijgegeven)
    {
        // The sanitizer reports a leak or a wrong delete when ownership is wrong.
        BufferBasis<int32_t>* ring = new DSPGeheugen<int32_t>(3);
        EXPECT_TRUE(ring->geefIsEigenaar());
        EXPECT_EQ(ring->geefLengte(), 3u);
        // Four samples for three slots: -1 is overwritten and the count stays at 3.
        for (int32_t m : {-1, -2, -3, -4})
            ring->voegToe(m);
        EXPECT_EQ(ring->geefAantal(), 3u);
        EXPECT_EQ(ring->geefElement(0), -4);
        EXPECT_EQ(ring->geefElement(1), -3);
        EXPECT_EQ(ring->geefElement(2), -2);
        // Deletes through the base class, which needs a virtual destructor for the slots to be
        // released.
        delete ring;
    }

    TEST(DSPGeheugen, VreemdeOpslagBlijftVanDeEigenaar)
    {
        int16_t opslag[4] = {9, 9, 9, 9};
        {
            DSPGeheugen<int16_t> ring(opslag, 4);
            EXPECT_FALSE(ring.geefIsEigenaar());
            ring.voegToe(5);
            ring.voegToe(6);
            EXPECT_EQ(ring.geefElement(0), 6);
            EXPECT_EQ(ring.geefElement(1), 5);
            // Only two samples were added, so this slot still holds the caller's 9: the ring does
            // not clear storage that it borrows.
            EXPECT_EQ(ring.geefElement(2), 9);
        }
        // The ring is gone by now. Its samples remain in the caller's array, which it wrote to
        // directly and did not free.
        EXPECT_EQ(opslag[0], 5);
        EXPECT_EQ(opslag[1], 6);
    }

    TEST(DSPGeheugen, ZonderSlotenDoetNiets)
    {
        DSPGeheugen<uint8_t> leeg(static_cast<uint64_t>(0));
        leeg.voegToe(1);
        EXPECT_EQ(leeg.geefAantal(), 0u);
        EXPECT_EQ(leeg.geefElement(0), 0);
        // Without storage the requested length of 8 is dropped and reported as 0, so that adding a
        // sample does not write through the null pointer.
        DSPGeheugen<uint8_t> nergens(nullptr, 8);
        nergens.voegToe(1);
        EXPECT_EQ(nergens.geefLengte(), 0u);
        EXPECT_EQ(nergens.geefElement(0), 0);
    }

    // The smallest ring: each sample replaces the one before, and the newest is also the oldest.
    TEST(DSPFixedGeheugen, EenSlot)
    {
        DSPFixedGeheugen<uint32_t, 1> ring;
        ring.voegToe(4);
        ring.voegToe(5);
        EXPECT_EQ(ring.geefAantal(), 1u);
        EXPECT_EQ(ring.geefElement(0), 5u);
    }
}
}
