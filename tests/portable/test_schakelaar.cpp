/*
 * Checks Schakelaar, a small switch value with the states 0 (off), 1 (on) and 3 (undetermined).
 * The same integer means different things on different paths: the constructor turns whatever is
 * not 0 or 1 into 3, while the setters take 2 as a request to toggle and store off for values they
 * do not know. isAan holds for state 1 alone. Comparing with a bool asks whether the switch is on,
 * but comparing with an integer looks at the exact state.
 */
#include "schakelaar.h"

#include <gtest/gtest.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Construction from an integer.
    struct MaakGeval
    {
        int waarde;
        int toestand;
    };

    class SchakelaarMaak : public ::testing::TestWithParam<MaakGeval> {};

    TEST_P(SchakelaarMaak, GeeftToestand)
    {
        const MaakGeval& g = GetParam();
        Schakelaar s(g.waarde);
        EXPECT_EQ(s.geefToestand(), g.toestand);
        EXPECT_EQ(s.isAan(), g.toestand == 1);
    }

    // 2 is not a toggle here, since a new switch has no earlier state to turn round; it gives 3,
    // as do negative and extreme values.
    INSTANTIATE_TEST_SUITE_P(Tabel, SchakelaarMaak, ::testing::Values(
        MaakGeval{0, 0}, MaakGeval{1, 1}, MaakGeval{2, 3}, MaakGeval{3, 3},
        MaakGeval{7, 3}, MaakGeval{-1, 3}, MaakGeval{INT32_MIN, 3}, MaakGeval{INT32_MAX, 3}));

    // zet(int) from every start state.
    struct ZetGeval
    {
        // Has to be 0, 1 or 3, because the constructor would turn another value into 3.
        int begin;
        int opdracht;
        int toestand;
    };

    class SchakelaarZet : public ::testing::TestWithParam<ZetGeval> {};

    TEST_P(SchakelaarZet, VolgtDeRegels)
    {
        const ZetGeval& g = GetParam();
        Schakelaar s(g.begin);
        // Stops the test if the start state is not the one in the table, as the result of a toggle
        // depends on it.
        ASSERT_EQ(s.geefToestand(), g.begin);
        s.zet(g.opdracht);
        EXPECT_EQ(s.geefToestand(), g.toestand);
    }

    // Most of the rows that expect off begin at on or undetermined, so a setter that ignored the
    // command would be noticed.
    INSTANTIATE_TEST_SUITE_P(Tabel, SchakelaarZet, ::testing::Values(
        ZetGeval{0, 0, 0}, ZetGeval{0, 1, 1}, ZetGeval{0, 3, 3}, ZetGeval{1, 0, 0},
        ZetGeval{3, 1, 1}, ZetGeval{1, 3, 3},
        // 2 toggles: off becomes on, any other state off.
        ZetGeval{0, 2, 1}, ZetGeval{1, 2, 0}, ZetGeval{3, 2, 0},
        // Anything else stores off.
        ZetGeval{1, 5, 0}, ZetGeval{3, 5, 0}, ZetGeval{1, -1, 0}, ZetGeval{1, 4, 0},
        ZetGeval{1, 256, 0}, ZetGeval{1, INT32_MIN, 0}));

    // zetToestand(byte).
    struct ZetToestandGeval
    {
        int begin;
        // The command is a single byte, so no negative or larger values can arrive; 255 is treated
        // as one more unknown value and stores off.
        uint8_t opdracht;
        int toestand;
    };

    class SchakelaarZetToestand : public ::testing::TestWithParam<ZetToestandGeval> {};

    TEST_P(SchakelaarZetToestand, VolgtDeRegels)
    {
        const ZetToestandGeval& g = GetParam();
        Schakelaar s(g.begin);
        s.zetToestand(g.opdracht);
        EXPECT_EQ(s.geefToestand(), g.toestand);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, SchakelaarZetToestand, ::testing::Values(
        ZetToestandGeval{1, 0, 0}, ZetToestandGeval{0, 1, 1}, ZetToestandGeval{0, 3, 3},
        ZetToestandGeval{0, 2, 1}, ZetToestandGeval{1, 2, 0}, ZetToestandGeval{3, 2, 0},
        ZetToestandGeval{1, 4, 0}, ZetToestandGeval{1, 200, 0}, ZetToestandGeval{3, 255, 0}));

    // Toggling.
    struct WisselGeval
    {
        int begin;
        int na;
    };

    class SchakelaarWissel : public ::testing::TestWithParam<WisselGeval> {};

    // wissel returns the new state as a number, wisselEnIsAan whether the new state is on. Both
    // change the switch, so each gets its own object; a second toggle on s would start from the
    // wrong state.
    TEST_P(SchakelaarWissel, WisselGeeftNieuweToestand)
    {
        const WisselGeval& g = GetParam();
        Schakelaar s(g.begin);
        EXPECT_EQ(s.wissel(), g.na);
        EXPECT_EQ(s.geefToestand(), g.na);

        Schakelaar t(g.begin);
        EXPECT_EQ(t.wisselEnIsAan(), g.na == 1);
        EXPECT_EQ(t.geefToestand(), g.na);
    }

    // Undetermined goes to off, not on, and after that toggling moves only between 0 and 1.
    INSTANTIATE_TEST_SUITE_P(Tabel, SchakelaarWissel, ::testing::Values(
        WisselGeval{0, 1}, WisselGeval{1, 0}, WisselGeval{3, 0}));

    // Comparisons with a bool and an integer.
    struct VergelijkGeval
    {
        int toestand;
        bool gelijkAanTrue;
        bool gelijkAanFalse;
    };

    class SchakelaarVergelijk : public ::testing::TestWithParam<VergelijkGeval> {};

    // The type of the other operand selects the rule. For state 3, s == false holds, but s == 0
    // does not, so replacing false by 0 in a comparison changes its outcome.
    TEST_P(SchakelaarVergelijk, MetBoolEnGetal)
    {
        const VergelijkGeval& g = GetParam();
        const Schakelaar s(g.toestand);
        EXPECT_EQ(s == true, g.gelijkAanTrue);
        EXPECT_EQ(true == s, g.gelijkAanTrue);
        EXPECT_EQ(s != true, !g.gelijkAanTrue);
        EXPECT_EQ(s == false, g.gelijkAanFalse);
        EXPECT_EQ(false == s, g.gelijkAanFalse);
        EXPECT_EQ(false != s, !g.gelijkAanFalse);
        // -1, 2 and 4 are no states, so they must be unequal to each switch in the table. Both
        // operand orders are tried, as the integer may stand on either side.
        for (int n : {-1, 0, 1, 2, 3, 4})
        {
            EXPECT_EQ(s == n, n == g.toestand) << n;
            EXPECT_EQ(s != n, n != g.toestand) << n;
            EXPECT_EQ(n == s, n == g.toestand) << n;
            EXPECT_EQ(n != s, n != g.toestand) << n;
        }
    }

    // Undetermined compares equal to false.
    INSTANTIATE_TEST_SUITE_P(Tabel, SchakelaarVergelijk, ::testing::Values(
        VergelijkGeval{0, false, true}, VergelijkGeval{1, true, false}, VergelijkGeval{3, false, true}));

    TEST(Schakelaar, UitBoolEnStandaard)
    {
        // A bool argument can give only on or off; undetermined is reached from an integer.
        EXPECT_EQ(Schakelaar(true).geefToestand(), 1);
        EXPECT_EQ(Schakelaar(false).geefToestand(), 0);
        EXPECT_EQ(Schakelaar().geefToestand(), 0);
    }

    TEST(Schakelaar, ZetAanEnZetUit)
    {
        // Starts undetermined, to show that zetAan and zetUit set a fixed state and do not depend
        // on the one before.
        Schakelaar s(3);
        s.zetAan();
        EXPECT_TRUE(s.isAan());
        EXPECT_EQ(s.geefToestand(), 1);
        s.zetUit();
        EXPECT_FALSE(s.isAan());
        EXPECT_EQ(s.geefToestand(), 0);
    }

    // A copy has its own state: toggling b leaves a on, and a turns off only when b is assigned to
    // it.
    TEST(Schakelaar, IsEenWaarde)
    {
        Schakelaar a(1);
        Schakelaar b = a;
        b.wissel();
        EXPECT_TRUE(a.isAan());
        EXPECT_FALSE(b.isAan());
        a = b;
        EXPECT_EQ(a.geefToestand(), 0);
    }
}
}
