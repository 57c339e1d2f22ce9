/*
 * Checks a step counter by driving tel and comparing its results with tables. One parameterised
 * test records on which of 40 calls tel returns true, another checks both getters after a given
 * number of calls on a ten-step counter, and two plain tests cover the default counter and its use
 * as a retry limit. Each test makes its own counter, so no state passes between tests.
 */
#include "aftelteller.h"

#include <gtest/gtest.h>

#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    struct TelGeval
    {
        int32_t stappen;        // 0: the default counter
        // When true, stappen is ignored and the default constructor is used, so the {0, true} and
        // {0, false} rows test different counters.
        bool standaard;
        std::vector<int> verlopen; // the calls (from 1) on which tel returns true, up to 40
    };

    class AfteltellerTel : public ::testing::TestWithParam<TelGeval> {};

    TEST_P(AfteltellerTel, VerlooptOpDeJuisteAanroepen)
    {
        const TelGeval& g = GetParam();
        Aftelteller teller = g.standaard ? Aftelteller() : Aftelteller(g.stappen);
        std::vector<int> verlopen;
        // Forty calls cover several rounds. With ten steps the first true comes on call 9, not 10,
        // because the counter starts at 9 and reaches 0 on the ninth call; call 10 starts it
        // again.
        for (int aanroep = 1; aanroep <= 40; ++aanroep)
        {
            if (teller.tel())
                verlopen.push_back(aanroep);
            EXPECT_GE(teller.geefHuidig(), 0);
            EXPECT_GE(teller.geefAantalGeteld(), 0);
        }
        EXPECT_EQ(verlopen, g.verlopen);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, AfteltellerTel, ::testing::Values(
        TelGeval{10, false, {9, 19, 29, 39}},
        TelGeval{1, false, [] { std::vector<int> v; for (int i = 1; i <= 40; ++i) v.push_back(i); return v; }()},
        TelGeval{0, true, [] { std::vector<int> v; for (int i = 1; i <= 40; i += 2) v.push_back(i); return v; }()},
        TelGeval{2, false, [] { std::vector<int> v; for (int i = 1; i <= 40; i += 2) v.push_back(i); return v; }()},
        TelGeval{3, false, {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 38}},
        TelGeval{25, false, {24}},
        // Fewer than one step: as a counter for one step.
        TelGeval{0, false, [] { std::vector<int> v; for (int i = 1; i <= 40; ++i) v.push_back(i); return v; }()},
        TelGeval{-7, false, [] { std::vector<int> v; for (int i = 1; i <= 40; ++i) v.push_back(i); return v; }()}));

    struct GeteldGeval
    {
        int aanroepen;
        // Steps taken in the current round, back to 0 when the counter restarts; in every row
        // geteld + huidig is 9.
        int32_t geteld;
        int32_t huidig;
    };

    class AfteltellerGeteld : public ::testing::TestWithParam<GeteldGeval> {};

    TEST_P(AfteltellerGeteld, TienStappen)
    {
        const GeteldGeval& g = GetParam();
        Aftelteller teller(10);
        for (int i = 0; i < g.aanroepen; ++i)
            teller.tel();
        EXPECT_EQ(teller.geefAantalGeteld(), g.geteld);
        EXPECT_EQ(teller.geefHuidig(), g.huidig);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, AfteltellerGeteld, ::testing::Values(
        GeteldGeval{0, 0, 9}, GeteldGeval{1, 1, 8}, GeteldGeval{5, 5, 4}, GeteldGeval{9, 9, 0},
        GeteldGeval{10, 0, 9}, GeteldGeval{11, 1, 8}, GeteldGeval{19, 9, 0}, GeteldGeval{20, 0, 9}));

    TEST(Aftelteller, Standaard)
    {
        Aftelteller teller;
        EXPECT_EQ(teller.geefHuidig(), 1);
        EXPECT_EQ(teller.geefAantalGeteld(), 0);
        EXPECT_TRUE(teller.tel());
        EXPECT_EQ(teller.geefAantalGeteld(), 1);
        EXPECT_FALSE(teller.tel());
        EXPECT_EQ(teller.geefHuidig(), 1);
    }

    TEST(Aftelteller, HerhaaldePogingen)
    {
        // The descriptor re-linking: retry while a 10-step counter has not run
        // down, numbering the attempts with the steps counted.
        Aftelteller pogingen(10);
        std::vector<int32_t> nummers;
        // The ninth call returns true and ends the loop before a number is stored, so a 10-step
        // counter allows eight attempts.
        while (!pogingen.tel())
            nummers.push_back(pogingen.geefAantalGeteld());
        EXPECT_EQ(nummers, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
}
}
