/*
 * Checks an integer that is kept between two bounds, by building it and setting it from tables of
 * values. The constructor and maakMilliseconden clamp a value that lies outside, whereas zet wraps
 * it round by one range width before falling back on a bound. The last test uses both in sequence
 * on one object, a delay that is created and then set twice.
 */
#include "begrensdeWaarde.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    struct MaakGeval
    {
        int32_t minimum, maximum, waarde;
        int32_t verwachtMinimum, verwachtMaximum, verwachtWaarde;
    };

    class BegrensdeWaardeMaak : public ::testing::TestWithParam<MaakGeval> {};

    // Values outside the bounds stop at the nearest one, even INT32_MIN: 1500 gives 1000 here,
    // where zet would give 499.
    TEST_P(BegrensdeWaardeMaak, KlemtNooitWikkelen)
    {
        const MaakGeval& g = GetParam();
        BegrensdeWaarde w(g.minimum, g.maximum, g.waarde);
        EXPECT_EQ(w.geefMinimum(), g.verwachtMinimum);
        EXPECT_EQ(w.geefMaximum(), g.verwachtMaximum);
        EXPECT_EQ(w.geefWaarde(), g.verwachtWaarde);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BegrensdeWaardeMaak, ::testing::Values(
        MaakGeval{0, 1000, 400, 0, 1000, 400},
        MaakGeval{0, 1000, 1500, 0, 1000, 1000},
        MaakGeval{0, 1000, -5, 0, 1000, 0},
        MaakGeval{0, 1000, 0, 0, 1000, 0},
        MaakGeval{0, 1000, 1000, 0, 1000, 1000},
        MaakGeval{1, 31, 0, 1, 31, 1},
        MaakGeval{-10, 10, INT32_MIN, -10, 10, -10},
        MaakGeval{5, 5, 9, 5, 5, 5},
        // Bounds the wrong way round are swapped.
        MaakGeval{100, 0, 50, 0, 100, 50}));

    struct MillisecondenGeval
    {
        int32_t ms;
        // The upper bound is 1000 or ms, whichever is larger, so 1001 is kept as it is, while a
        // negative ms becomes 0.
        int32_t maximum, waarde;
    };

    class BegrensdeWaardeMilliseconden : public ::testing::TestWithParam<MillisecondenGeval> {};

    TEST_P(BegrensdeWaardeMilliseconden, TotDuizendOfDeWaarde)
    {
        const MillisecondenGeval& g = GetParam();
        const BegrensdeWaarde w = BegrensdeWaarde::maakMilliseconden(g.ms);
        EXPECT_EQ(w.geefMinimum(), 0);
        EXPECT_EQ(w.geefMaximum(), g.maximum);
        EXPECT_EQ(w.geefWaarde(), g.waarde);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BegrensdeWaardeMilliseconden, ::testing::Values(
        MillisecondenGeval{400, 1000, 400}, MillisecondenGeval{1000, 1000, 1000},
        MillisecondenGeval{1001, 1001, 1001}, MillisecondenGeval{3000, 3000, 3000},
        MillisecondenGeval{0, 1000, 0}, MillisecondenGeval{-20, 1000, 0}));

    struct ZetGeval
    {
        int32_t minimum, maximum;
        int32_t nieuw;
        int32_t waarde;
    };

    class BegrensdeWaardeZet : public ::testing::TestWithParam<ZetGeval> {};

    // For 0 to 1000 the width is 1001, so 1500 becomes 499 and -500 becomes 501. The width is
    // applied once: 2002 becomes 1001, still too high, and ends at the minimum 0, while -2000
    // becomes -999, still too low, and ends at the maximum 1000.
    TEST_P(BegrensdeWaardeZet, WikkeltEenKeer)
    {
        const ZetGeval& g = GetParam();
        // Starts at the minimum, so rows that expect another value show that zet really stored
        // something.
        BegrensdeWaarde w(g.minimum, g.maximum, g.minimum);
        w.zet(g.nieuw);
        EXPECT_EQ(w.geefWaarde(), g.waarde);
        EXPECT_GE(w.geefWaarde(), w.geefMinimum());
        EXPECT_LE(w.geefWaarde(), w.geefMaximum());
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BegrensdeWaardeZet, ::testing::Values(
        ZetGeval{0, 1000, 400, 400},
        ZetGeval{0, 1000, 0, 0},
        ZetGeval{0, 1000, 1000, 1000},
        ZetGeval{0, 1000, 1500, 499},
        ZetGeval{0, 1000, 1001, 0},
        ZetGeval{0, 1000, 2001, 1000},
        ZetGeval{0, 1000, 2002, 0},
        ZetGeval{0, 1000, 2500, 0},
        ZetGeval{0, 1000, -1, 1000},
        ZetGeval{0, 1000, -500, 501},
        ZetGeval{0, 1000, -1001, 0},
        ZetGeval{0, 1000, -2000, 1000},
        // 0 to 23 wraps by 24, 1 to 31 by 31.
        ZetGeval{0, 23, 24, 0},
        ZetGeval{0, 23, 25, 1},
        ZetGeval{0, 23, -1, 23},
        ZetGeval{1, 31, 32, 1},
        ZetGeval{1, 31, 0, 31},
        ZetGeval{1, 31, 31, 31},
        ZetGeval{1, 31, 1, 1},
        // The ends of int32 do not overflow.
        ZetGeval{0, 1000, INT32_MAX, 0},
        ZetGeval{0, 1000, INT32_MIN, 1000},
        ZetGeval{0, INT32_MAX, -1, INT32_MAX},
        ZetGeval{0, INT32_MAX, INT32_MIN, 0},
        ZetGeval{-5, INT32_MAX, INT32_MIN, -1},
        ZetGeval{-5, INT32_MAX, -6, INT32_MAX - 6}));

    TEST(BegrensdeWaarde, ZoekvertragingVanHetHoofdvenster)
    {
        // Made at 400 ms, set from the setting, then from the moving average
        // limited to the upper bound.
        BegrensdeWaarde vertraging = BegrensdeWaarde::maakMilliseconden(400);
        vertraging.zet(250);
        EXPECT_EQ(vertraging.geefWaarde(), 250);
        const int32_t gemiddelde = 1800;
        // zet would wrap 1800 to 799, so the caller limits the average to the upper bound first
        // and gets 1000.
        vertraging.zet(gemiddelde < vertraging.geefMaximum() ? gemiddelde : vertraging.geefMaximum());
        EXPECT_EQ(vertraging.geefWaarde(), 1000);
    }
}
}
