/*
 * Checks the simple scheduler SimpelRTOS, the processor class IntelProcessor and the functions
 * that register the current one of each. The scheduler is mostly called through its base
 * ZembrelRTOS, so the tests also cover the virtual calls. A processor is given a pointer to its
 * scheduler and hands the same pointer back. The registered pointers are shared by the whole
 * process, so the test that changes them saves them first and puts them back at the end.
 */
#include "intelProcessor.h"
#include "simpelRTOS.h"
#include "zembrelPlatform.h"

#include <gtest/gtest.h>

#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // A SimpelRTOS that records what reaches its 5th and 9th operations, to
    // see that the 8th goes through them.
    class OpnameRTOS : public SimpelRTOS
    {
    public:
        OpnameRTOS() : SimpelRTOS(0, 0) {}
        void wachtTikken(uint16_t tikken) override
        {
            // Records the argument and then still calls the base, so the behaviour of SimpelRTOS
            // is kept.
            gewacht.push_back(tikken);
            SimpelRTOS::wachtTikken(tikken);
        }
        uint16_t naarTikken(uint32_t ms, uint32_t s, uint32_t min) override
        {
            // Does not call the base: the answer comes from antwoord, so a test can choose a tick
            // count and recognise it further on.
            gevraagd.push_back({ms, s, min});
            return antwoord;
        }
        std::vector<uint16_t> gewacht;
        std::vector<std::vector<uint32_t>> gevraagd;
        uint16_t antwoord = 1;
    };

    TEST(SimpelRTOS, GeeftVasteAntwoorden)
    {
        SimpelRTOS rtos(0, 0);
        ZembrelRTOS& r = rtos;
        r.startPlanner();
        EXPECT_TRUE(r.vergrendel());
        EXPECT_TRUE(r.ontgrendel());
        r.geefProcessorVrij();
        r.wachtTikken(100);
        r.onderbrekingenUit();
        r.onderbrekingenAan();
        EXPECT_EQ(r.naarTikken(5, 6, 7), 1);
        // Both forms of wachtTijd, with one and with three arguments, return a tick count;
        // SimpelRTOS makes it 1 whatever time is asked for here.
        EXPECT_EQ(r.wachtTijd(1000), 1);
        EXPECT_EQ(r.wachtTijd(1, 2, 3), 1);
        EXPECT_EQ(r.geefMaximumTikken(), 0x7FFF);
    }

    struct WachtGeval
    {
        uint32_t ms, s, min;
        uint16_t tikken;
    };

    class SimpelRTOSWacht : public ::testing::TestWithParam<WachtGeval> {};

    // Follows one call through three operations. For 500 ms, wachtTijd asks naarTikken(500, 0, 0),
    // gets 7, hands that 7 to wachtTikken and returns it. The recording class is needed because
    // SimpelRTOS itself answers 1, which would not show whether the value was really passed on.
    TEST_P(SimpelRTOSWacht, AchtsteGaatDoorNegendeEnVijfde)
    {
        const WachtGeval& g = GetParam();
        OpnameRTOS rtos;
        rtos.antwoord = g.tikken;
        ZembrelRTOS& r = rtos;
        EXPECT_EQ(r.wachtTijd(g.ms, g.s, g.min), g.tikken);
        // An ASSERT, since the next line reads element 0; it also proves that the conversion is
        // asked for exactly once.
        ASSERT_EQ(rtos.gevraagd.size(), 1u);
        EXPECT_EQ(rtos.gevraagd[0], (std::vector<uint32_t>{g.ms, g.s, g.min}));
        ASSERT_EQ(rtos.gewacht.size(), 1u);
        EXPECT_EQ(rtos.gewacht[0], g.tikken);
    }

    // 0xFFFF lies above the 0x7FFF that geefMaximumTikken reports and still has to pass through
    // uncut.
    INSTANTIATE_TEST_SUITE_P(Tabel, SimpelRTOSWacht, ::testing::Values(
        WachtGeval{0, 0, 0, 1}, WachtGeval{500, 0, 0, 7}, WachtGeval{1, 2, 3, 0xFFFF}));

    TEST(SimpelRTOS, VerwijderenViaBasis)
    {
        ZembrelRTOS* r = new SimpelRTOS(0, 0);
        delete r; // the destructor is virtual; the sanitizer would see a mismatch
    }

    struct MacGeval
    {
        int16_t a, b, som, uitkomst;
    };

    class IntelMac : public ::testing::TestWithParam<MacGeval> {};

    TEST_P(IntelMac, WiktOp16Bit)
    {
        const MacGeval& g = GetParam();
        SimpelRTOS rtos(0, 0);
        IntelProcessor p(&rtos);
        // The method adds into the variable it gets a pointer to, so it works on a copy; the table
        // row is const.
        int16_t som = g.som;
        p.vermenigvuldigEnTelOp(g.a, g.b, &som);
        EXPECT_EQ(som, g.uitkomst);
    }

    // The largest product, 2^30, still fits in a signed 32-bit integer, even with the largest sum
    // added. Only storing the result in 16 bits wraps: -32768 - 1 = -32769 becomes 32767.
    INSTANTIATE_TEST_SUITE_P(Tabel, IntelMac, ::testing::Values(
        MacGeval{3, 4, 5, 17},
        MacGeval{-3, 4, 0, -12},
        MacGeval{0, 0, -7, -7},
        MacGeval{1, 1, 32767, -32768},          // over the top wraps to the bottom
        MacGeval{-1, 1, -32768, 32767},         // and back
        MacGeval{256, 256, 1, 1},               // 65536 + 1 keeps only the low 16 bits
        MacGeval{-32768, -32768, 0, 0},         // 2^30 has no low 16 bits
        MacGeval{300, 300, 0, 24464}));         // 90000 - 65536

    struct MacFloatGeval
    {
        float a, b, som, uitkomst;
    };

    class IntelMacFloat : public ::testing::TestWithParam<MacFloatGeval> {};

    TEST_P(IntelMacFloat, TeltProductOp)
    {
        const MacFloatGeval& g = GetParam();
        SimpelRTOS rtos(0, 0);
        IntelProcessor p(&rtos);
        float som = g.som;
        p.vermenigvuldigEnTelOpFloat(g.a, g.b, &som);
        EXPECT_FLOAT_EQ(som, g.uitkomst);
    }

    // The expected values follow from product plus sum, such as 1.5 * 2 + 0.25 = 3.25. The last
    // row shows that a zero factor leaves the sum alone, however large the other factor.
    INSTANTIATE_TEST_SUITE_P(Tabel, IntelMacFloat, ::testing::Values(
        MacFloatGeval{1.5f, 2.0f, 0.25f, 3.25f},
        MacFloatGeval{-2.0f, 3.0f, 1.0f, -5.0f},
        MacFloatGeval{0.0f, 1e30f, 7.0f, 7.0f}));

    TEST(IntelProcessor, KlokEnScheduler)
    {
        SimpelRTOS rtos(0, 0);
        IntelProcessor p(&rtos);
        EXPECT_EQ(p.geefKlokFrequentie(), 1000000000u);
        // The processor keeps the pointer it was given. It must not delete it, because rtos lives
        // on the stack here, and rtos has to outlive the processor.
        EXPECT_EQ(p.geefRTOS(), &rtos);
        p.gaInSpaarstand();
        p.wordWakker();
        // A processor may exist without a scheduler; geefRTOS then gives null, so callers have to
        // allow for that.
        ZembrelMicrocontroller* m = new IntelProcessor(nullptr);
        EXPECT_EQ(m->geefRTOS(), nullptr);
        delete m;
    }

    TEST(ZembrelPlatform, RegistreertEnGeeftTerug)
    {
        // Saved because the registration is global: other tests in the same program may depend on
        // what was set before.
        ZembrelMicrocontroller* oudeProcessor = geefHuidigeProcessor();
        ZembrelRTOS* oudeRTOS = geefHuidigeRTOS();

        SimpelRTOS rtos(0, 0);
        IntelProcessor processor(&rtos);
        zetHuidigeRTOS(&rtos);
        zetHuidigeProcessor(&processor);
        EXPECT_EQ(geefHuidigeRTOS(), &rtos);
        EXPECT_EQ(geefHuidigeProcessor(), &processor);
        EXPECT_EQ(geefHuidigeProcessor()->geefRTOS(), geefHuidigeRTOS());

        // Null is accepted and clears the registration, so the getters can return null.
        zetHuidigeProcessor(nullptr);
        zetHuidigeRTOS(nullptr);
        EXPECT_EQ(geefHuidigeProcessor(), nullptr);
        EXPECT_EQ(geefHuidigeRTOS(), nullptr);

        // Reached even after a failed check, because EXPECT lets the test continue; an ASSERT
        // above would skip the restoring.
        zetHuidigeProcessor(oudeProcessor);
        zetHuidigeRTOS(oudeRTOS);
    }
}
}
