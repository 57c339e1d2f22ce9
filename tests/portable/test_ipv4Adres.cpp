/*
 * Checks IPv4Adres, its fixed-width text form IPv4AdresTekst and the free functions that build and
 * byte-swap a 32-bit address word. Tables drive the parameterised tests: dotted text enters
 * through the constructor, leesUitTekst or leesTerug and is compared as octets, integer and text.
 * IPv4AdresTekst works on the caller's own address object, so a successful leesTerug changes that
 * address, while a change made directly to the address reaches the text only after vernieuw.
 * Refused text leaves an existing address and port alone; the constructor, with no earlier address
 * to keep, ends on 127.0.0.1.
 */
#include "ipv4Adres.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Gives the octets as a std::array, so that one EXPECT_EQ compares all four and prints them on
    // failure. geefOktetten writes through a bare pointer, so the caller has to supply the four
    // bytes of room.
    std::array<uint8_t, 4> oktetten(const IPv4Adres& a)
    {
        std::array<uint8_t, 4> o{};
        a.geefOktetten(o.data());
        return o;
    }

    // ---- Reading dotted text ---------------------------------------------------

    struct LeesGeval
    {
        const char* tekst;
        std::array<uint8_t, 4> oktetten;
        // Expected output of IPv4AdresTekst: three decimal digits for each part, also when the
        // input was hexadecimal or had fewer digits.
        const char* vasteTekst;
    };

    class IPv4Lees : public ::testing::TestWithParam<LeesGeval> {};

    TEST_P(IPv4Lees, LeestVierOktetten)
    {
        const LeesGeval& g = GetParam();
        const BlokBuffer tekst{wxString::FromAscii(g.tekst)};

        // Starts as the opposite of the expected result, so the test fails if the constructor does
        // not write the flag.
        bool gelezen = false;
        IPv4Adres adres(tekst, &gelezen);
        EXPECT_TRUE(gelezen);
        EXPECT_EQ(oktetten(adres), g.oktetten);
        EXPECT_EQ(adres.geefPoort(), 0);

        IPv4AdresTekst vast(adres);
        EXPECT_EQ(vast.naarString(), g.vasteTekst);
        EXPECT_EQ(vast.naarWxString(), wxString::FromAscii(g.vasteTekst));

        // The fixed-width text reads back to the same address.
        IPv4Adres terug(1, 2, 3, 4);
        IPv4AdresTekst lezer(terug);
        EXPECT_TRUE(lezer.leesTerug(vast.geefTekst()));
        EXPECT_EQ(terug.geefAdres(), adres.geefAdres());
    }

    // The base is chosen for each part on its own. In c0.a8.1.1 the first two parts contain a
    // letter and are read as base 16 (c0 = 12 * 16 + 0 = 192), the last two as decimal. In
    // 1a.10.10.10 the first part is 16 + 10 = 26, but each 10 remains ten and does not become
    // sixteen because of its neighbour.
    INSTANTIATE_TEST_SUITE_P(Tabel, IPv4Lees, ::testing::Values(
        LeesGeval{"10.0.0.1", {10, 0, 0, 1}, "010.000.000.001"},
        LeesGeval{"192.168.1.10", {192, 168, 1, 10}, "192.168.001.010"},
        LeesGeval{"127.0.0.1", {127, 0, 0, 1}, "127.000.000.001"},
        LeesGeval{"0.0.0.0", {0, 0, 0, 0}, "000.000.000.000"},
        LeesGeval{"255.255.255.255", {255, 255, 255, 255}, "255.255.255.255"},
        LeesGeval{"010.000.000.001", {10, 0, 0, 1}, "010.000.000.001"},  // leading zeros are decimal
        // Hexadecimal parts: a part with a letter a to f.
        LeesGeval{"c0.a8.1.1", {192, 168, 1, 1}, "192.168.001.001"},
        LeesGeval{"C0.A8.01.0a", {192, 168, 1, 10}, "192.168.001.010"},
        LeesGeval{"ff.0ff.00f.e", {255, 255, 15, 14}, "255.255.015.014"},
        LeesGeval{"1a.10.10.10", {26, 10, 10, 10}, "026.010.010.010"}));

    // A text that is not four values 0 to 255 is refused and never becomes
    // another address. The Part's own reader would have made 19.168.1.1 of
    // 0192.168.1.1 and 44.1.1.1 of 300.1.1.1.
    class IPv4Weiger : public ::testing::TestWithParam<const char*> {};

    TEST_P(IPv4Weiger, WeigertEnLaatAdresStaan)
    {
        const char* tekst = GetParam();
        const BlokBuffer buffer{wxString::FromAscii(tekst)};

        // The reader leaves address, port and text as they were.
        IPv4Adres adres(IPv4Adres(192, 168, 1, 10), 2069);
        IPv4AdresTekst lezer(adres);
        EXPECT_FALSE(lezer.leesTerug(buffer)) << "'" << tekst << "'";
        EXPECT_EQ(adres.naarTekst(), "192.168.1.10");
        EXPECT_EQ(adres.geefPoort(), 2069);
        EXPECT_EQ(lezer.naarString(), "192.168.001.010");

        // The static reader gets its own target with a different address, so its promise to leave
        // the target alone on failure is tested apart from leesTerug.
        IPv4Adres doel(10, 1, 2, 3);
        EXPECT_FALSE(IPv4Adres::leesUitTekst(buffer, doel));
        EXPECT_EQ(doel.naarTekst(), "10.1.2.3");

        // The constructor reports it and falls back to the loopback address,
        // not to 0.0.0.0, which would listen everywhere.
        bool gelezen = true;
        // Here the flag starts true, because this time the constructor has to set it to false.
        const IPv4Adres uitTekst(buffer, &gelezen);
        EXPECT_FALSE(gelezen);
        EXPECT_EQ(uitTekst.naarTekst(), "127.0.0.1");
    }

    // The rows cover missing, empty and surplus parts, values above 255, and stray signs, spaces,
    // prefixes and separators. The range also holds for hexadecimal parts: 1a0 is 256 + 160 = 416.
    // A fourth digit is refused even when the value would fit, as in 0192, whereas three digits
    // with leading zeros, as in 010, are accepted.
    INSTANTIATE_TEST_SUITE_P(Tabel, IPv4Weiger, ::testing::Values(
        "", ".", "...", "1", "1.2", "1.2.3", "1.2.3.", ".1.2.3", "1..2.3", "1.2.3.4.", "1.2.3.4.5",
        "0192.168.1.1", "300.1.1.1", "256.0.0.1", "1.2.3.256", "1.2.3.999", "1.2.3.1000",
        "1a0.0.0.1", "fff.0.0.1", "0xc0.0.0.1", "0x1.2.3.4", "-1.2.3.4", "+1.2.3.4",
        " 1.2.3.4", "1.2.3.4 ", "1. 2.3.4", "1.2.3.4x", "1.2.3.g", "localhost", "host.example.org",
        "1,2,3,4", "192.168.1.1:80"));

    TEST(IPv4Lees, LeestNietVoorbijDeTekst)
    {
        // The source's text ends at its terminator; what lies behind is not read.
        char geheugen[] = "10.0.0.1;99";
        // The terminator here is ';' and not a zero byte. A reader that went past it would take
        // ";99" into the last part and could not arrive at 10.0.0.1.
        const BlokBuffer buffer(geheugen, 0, ';');
        IPv4Adres adres;
        EXPECT_TRUE(IPv4Adres::leesUitTekst(buffer, adres));
        EXPECT_EQ(adres.naarTekst(), "10.0.0.1");

        char kort[] = {'1', '.', '2', '.', '3', '.', '4', '5', '6'};
        // The length is the only bound here: eight of the nine characters belong to the text.
        // Reading the '6' as well would make the last part 456, which is above 255, so the read
        // would fail instead of giving 45.
        const BlokBuffer zonderAfsluiter(kort, 8, 0);  // "1.2.3.45", no terminator
        EXPECT_TRUE(IPv4Adres::leesUitTekst(zonderAfsluiter, adres));
        EXPECT_EQ(adres.naarTekst(), "1.2.3.45");
    }

    // A successful read replaces the four octets only; the port is no part of the text and has to
    // survive.
    TEST(IPv4Lees, PoortBlijft)
    {
        IPv4Adres adres(IPv4Adres(1, 1, 1, 1), 8080);
        EXPECT_TRUE(IPv4Adres::leesUitTekst(BlokBuffer(wxS("10.20.30.40")), adres));
        EXPECT_EQ(adres.naarTekst(), "10.20.30.40");
        EXPECT_EQ(adres.geefPoort(), 8080);
    }

    TEST(IPv4Lees, ConstructorZonderVlag)
    {
        const IPv4Adres goed(BlokBuffer(wxS("172.16.0.9")));
        EXPECT_EQ(goed.naarTekst(), "172.16.0.9");
        const IPv4Adres fout(BlokBuffer(wxS("172.16.0.900")));
        EXPECT_EQ(fout.naarTekst(), "127.0.0.1");
    }

    TEST(IPv4AdresTekst, LeesTerugVernieuwtDeTekst)
    {
        IPv4Adres adres;
        IPv4AdresTekst tekst(adres);
        EXPECT_EQ(tekst.naarString(), "127.000.000.001");
        // The size counts four parts of three digits, three dots and the terminator: 12 + 3 + 1 =
        // 16. The text length leaves out the terminator and is 15.
        EXPECT_EQ(tekst.geefTekst().geefGrootte(), 16u);
        EXPECT_EQ(tekst.geefTekst().geefTekstLengte(), 15u);
        EXPECT_FALSE(tekst.geefTekst().geefIsEigenaar());
        EXPECT_TRUE(tekst.leesTerug(BlokBuffer(wxS("8.8.4.4"))));
        // Compares pointers, not values: the text object must refer to the caller's address and
        // not hold a copy, or leesTerug could not change adres.
        EXPECT_EQ(&tekst.geefAdres(), &adres);
        EXPECT_EQ(adres.naarTekst(), "8.8.4.4");
        EXPECT_EQ(tekst.naarString(), "008.008.004.004");
        // This write goes past the text object, so its text is out of date until vernieuw builds
        // it again from the address.
        adres.zetOktet(3, 200);
        EXPECT_EQ(tekst.naarString(), "008.008.004.004");
        tekst.vernieuw();
        EXPECT_EQ(tekst.naarString(), "008.008.004.200");
    }

    // ---- The integer form ----------------------------------------------------------

    struct AdresGeval
    {
        std::array<uint8_t, 4> oktetten;
        uint32_t adres;
        // The form with the first octet in the highest byte, so that the hexadecimal number reads
        // in dotted order: 0xC0A8010A for 192.168.1.10.
        uint32_t omgedraaid;
    };

    class IPv4Geheel : public ::testing::TestWithParam<AdresGeval> {};

    TEST_P(IPv4Geheel, GeefEnZet)
    {
        const AdresGeval& g = GetParam();
        const IPv4Adres a(g.oktetten[0], g.oktetten[1], g.oktetten[2], g.oktetten[3]);
        EXPECT_EQ(a.geefAdres(), g.adres);
        EXPECT_EQ(a.geefAdres(false), g.adres);
        EXPECT_EQ(a.geefAdres(true), g.omgedraaid);
        // The bytes lie in memory in dotted order.
        const uint32_t woord = a.geefAdres();
        // memcpy looks at the bytes of the word as they are stored. The values in the table and
        // this dotted order can only both hold on a little-endian machine, where 0x0A01A8C0 is
        // stored as C0 A8 01 0A.
        uint8_t geheugen[4];
        std::memcpy(geheugen, &woord, 4);
        EXPECT_EQ((std::array<uint8_t, 4>{geheugen[0], geheugen[1], geheugen[2], geheugen[3]}), g.oktetten);

        IPv4Adres b;
        // The flag has to match the form of the number, as it does in geefAdres; passing the
        // reversed word without it would store 10.1.168.192.
        b.zetAdres(g.omgedraaid, true);
        EXPECT_EQ(oktetten(b), g.oktetten);
        IPv4Adres c;
        c.zetAdres(g.adres);
        EXPECT_EQ(oktetten(c), g.oktetten);
        EXPECT_EQ(c.geefPoort(), 0);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, IPv4Geheel, ::testing::Values(
        AdresGeval{{192, 168, 1, 10}, 0x0A01A8C0u, 0xC0A8010Au},
        AdresGeval{{127, 0, 0, 1}, 0x0100007Fu, 0x7F000001u},
        AdresGeval{{0, 0, 0, 0}, 0u, 0u},
        AdresGeval{{255, 255, 255, 255}, 0xFFFFFFFFu, 0xFFFFFFFFu},
        AdresGeval{{1, 2, 3, 4}, 0x04030201u, 0x01020304u}));

    struct WoordGeval
    {
        uint8_t p, q, r, s;
        uint32_t woord;
    };

    class IPv4Woord : public ::testing::TestWithParam<WoordGeval> {};

    TEST_P(IPv4Woord, MaakEnDraai)
    {
        const WoordGeval& g = GetParam();
        // The first argument lands in the highest byte, so this word equals geefAdres(true) and
        // not the default form of the same address.
        EXPECT_EQ(maakIPv4Woord(g.p, g.q, g.r, g.s), g.woord);
        // Swapping the byte order equals building the word from the arguments in reverse, and
        // swapping twice has to give the original back.
        EXPECT_EQ(draaiByteVolgorde32(g.woord), maakIPv4Woord(g.s, g.r, g.q, g.p));
        EXPECT_EQ(draaiByteVolgorde32(draaiByteVolgorde32(g.woord)), g.woord);
    }

    // The row with 0x80 in the top byte reaches bit 31, which would be the sign bit if the bytes
    // were combined in a signed int.
    INSTANTIATE_TEST_SUITE_P(Tabel, IPv4Woord, ::testing::Values(
        WoordGeval{0xC0, 0xA8, 0x01, 0x0A, 0xC0A8010Au}, WoordGeval{0, 0, 0, 1, 1u},
        WoordGeval{0x80, 0, 0, 0, 0x80000000u}, WoordGeval{0xFF, 0xFF, 0xFF, 0xFF, 0xFFFFFFFFu}));

    // ---- Octets, ports and copies -----------------------------------------------------

    struct OktetGeval
    {
        // Only 0 to 3 name an octet. Higher values, such as 4 and 1000 in the table, must leave
        // the address unchanged.
        unsigned index;
        uint8_t waarde;
        std::array<uint8_t, 4> na;
    };

    class IPv4Oktet : public ::testing::TestWithParam<OktetGeval> {};

    TEST_P(IPv4Oktet, VervangtEen)
    {
        const OktetGeval& g = GetParam();
        IPv4Adres a(IPv4Adres(10, 20, 30, 40), 99);
        a.zetOktet(g.index, g.waarde);
        EXPECT_EQ(oktetten(a), g.na);
        EXPECT_EQ(a.geefPoort(), 99);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, IPv4Oktet, ::testing::Values(
        OktetGeval{0, 1, {1, 20, 30, 40}}, OktetGeval{1, 255, {10, 255, 30, 40}},
        OktetGeval{2, 0, {10, 20, 0, 40}}, OktetGeval{3, 7, {10, 20, 30, 7}},
        OktetGeval{4, 7, {10, 20, 30, 40}}, OktetGeval{1000, 7, {10, 20, 30, 40}}));

    TEST(IPv4Adres, StandaardIsLoopback)
    {
        const IPv4Adres a;
        EXPECT_EQ(oktetten(a), (std::array<uint8_t, 4>{127, 0, 0, 1}));
        EXPECT_EQ(a.geefPoort(), 0);
    }

    TEST(IPv4Adres, KopieenEnPoort)
    {
        IPv4Adres a(192, 168, 1, 10);
        a.zetPoort(2069);
        const IPv4Adres kopie(a);
        EXPECT_EQ(kopie, a);
        EXPECT_EQ(kopie.geefPoort(), 2069);

        const IPv4Adres metPoort(a, 8080);
        EXPECT_EQ(metPoort.geefAdres(), a.geefAdres());
        EXPECT_EQ(metPoort.geefPoort(), 8080);
        EXPECT_NE(metPoort, a);

        IPv4Adres doel(IPv4Adres(1, 2, 3, 4), 21);
        // kopieerAdres takes the four octets only, unlike the copy constructor and the assignment,
        // which bring the port along.
        doel.kopieerAdres(a);
        EXPECT_EQ(doel.geefAdres(), a.geefAdres());
        EXPECT_EQ(doel.geefPoort(), 21);  // the port stays

        IPv4Adres toegewezen;
        toegewezen = metPoort;
        EXPECT_EQ(toegewezen, metPoort);
        EXPECT_EQ(a.geefOktet(0), 192);
        // An index past the last octet gives 0, which a caller cannot tell from an octet that
        // really is 0.
        EXPECT_EQ(a.geefOktet(4), 0);
    }

    TEST(IPv4Adres, TekstZonderVoorloopnullen)
    {
        EXPECT_EQ(IPv4Adres(10, 0, 0, 1).naarTekst(), "10.0.0.1");
        EXPECT_EQ(IPv4Adres(0, 0, 0, 0).naarTekst(), "0.0.0.0");
        EXPECT_EQ(IPv4Adres(255, 255, 255, 255).naarTekst(), "255.255.255.255");
    }
}
}
