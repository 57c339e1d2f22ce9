/*
 * Checks a byte buffer that either owns zeroed storage or wraps memory handed to it. Throughout,
 * the size counts storage bytes, the text length counts the bytes before the terminator, and the
 * terminator can differ per buffer. The table-driven tests of writing calls fill a block with a
 * letter, run one call, and compare the storage and the guard bytes past its end. Tests of reading
 * calls build a buffer from a table row and compare the number or string that comes out. The
 * translation and conversion tests install a wxWidgets global and put it back after their checks.
 */
#include "blokBuffer.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/translation.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Takes the whole storage by its size and does not stop at a NUL, so a comparison also sees
    // what lies behind the terminator.
    std::string bytes(const BlokBuffer& b)
    {
        return std::string(reinterpret_cast<const char*>(b.geefData()), static_cast<size_t>(b.geefGrootte()));
    }

    // Keeps embedded NULs, which a std::string made from a bare literal would cut off. n may
    // include the literal's own closing NUL, as in inhoud("abc", 4), but must not go past it.
    std::string inhoud(const char* s, size_t n)
    {
        return std::string(s, n);
    }

    // ---- Owned storage ---------------------------------------------------

    class BlokBufferEigen : public ::testing::TestWithParam<uint64_t> {};

    // The text length is 0 for each size, because fresh storage is all NUL and the terminator is
    // NUL too, so the first byte already ends the text.
    TEST_P(BlokBufferEigen, AllesNulEnEigenaar)
    {
        const uint64_t n = GetParam();
        BlokBuffer b(n);
        EXPECT_EQ(b.geefGrootte(), n);
        EXPECT_TRUE(b.geefIsEigenaar());
        EXPECT_EQ(b.geefAfsluiter(), 0);
        EXPECT_EQ(b.geefTekstLengte(), 0u);
        EXPECT_EQ(bytes(b), std::string(static_cast<size_t>(n), '\0'));
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BlokBufferEigen, ::testing::Values(0u, 1u, 16u, 1000u));

    // ---- From a wxString ---------------------------------------------------

    struct UitTekstGeval
    {
        wxString tekst;
        // Characters of the text plus one for the closing NUL. The count is taken from the
        // wxString, not from its UTF-8 bytes: the euro sign, a space and 5 give 4.
        uint64_t grootte;
        std::string opslag;
    };

    class BlokBufferUitTekst : public ::testing::TestWithParam<UitTekstGeval> {};

    // Characters up to 0x7F are stored as they are and each higher one becomes a single
    // underscore, so the four characters of the accented row turn into "caf_" and a NUL, five
    // bytes in all. The row with 0x7F and 0x80 sits exactly on that border.
    TEST_P(BlokBufferUitTekst, ZevenBitsMetNul)
    {
        const UitTekstGeval& g = GetParam();
        BlokBuffer b(g.tekst);
        EXPECT_TRUE(b.geefIsEigenaar());
        EXPECT_EQ(b.geefGrootte(), g.grootte);
        EXPECT_EQ(bytes(b), g.opslag);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BlokBufferUitTekst, ::testing::Values(
        UitTekstGeval{wxString(), 1, inhoud("", 1)},
        UitTekstGeval{wxS("abc"), 4, inhoud("abc", 4)},
        UitTekstGeval{wxS("127.0.0.1"), 10, inhoud("127.0.0.1", 10)},
        UitTekstGeval{wxString::FromUTF8("caf\xc3\xa9"), 5, inhoud("caf_", 5)},
        UitTekstGeval{wxString::FromUTF8("\xe2\x82\xac 5"), 4, inhoud("_ 5", 4)},
        UitTekstGeval{wxString::FromUTF8("\xf0\x9f\x98\x80x"), 3, inhoud("_x", 3)},
        UitTekstGeval{wxString(L"\x7f\x80"), 3, inhoud("\x7f_", 3)},
        // The conversion stops at an embedded NUL; the rest stays NUL.
        UitTekstGeval{wxString(L"ab\0cd", 5), 6, inhoud("ab\0\0\0\0", 6)}));

    // ---- Wrapping someone else's memory -----------------------------------

    struct OpGeheugenGeval
    {
        std::string geheugen;
        // 0 asks the buffer to measure the memory itself, looking for the terminator; another
        // value is the size to use.
        uint64_t lengte;
        uint8_t afsluiter;
        uint64_t grootte;
        uint64_t tekstLengte;
    };

    class BlokBufferOpGeheugen : public ::testing::TestWithParam<OpGeheugenGeval> {};

    // A measured size includes the terminator: "ab;cd" with ';' gives size 3 and text length 2.
    // The search covers indexes 0 to 65534. A terminator at 65535 is therefore not found and the
    // size becomes 65536, the same as with no terminator at all. The text length is then looked up
    // within that size, which is why those two rows differ: 65535 against 65536.
    TEST_P(BlokBufferOpGeheugen, MeetOfNeemtLengte)
    {
        const OpGeheugenGeval& g = GetParam();
        // The buffer wraps this copy without owning it, so the vector has to stay alive and
        // unresized for as long as b is used. It also gives the writable pointer that the geefData
        // check compares.
        std::vector<char> geheugen(g.geheugen.begin(), g.geheugen.end());
        BlokBuffer b(geheugen.data(), g.lengte, g.afsluiter);
        EXPECT_FALSE(b.geefIsEigenaar());
        EXPECT_EQ(b.geefData(), reinterpret_cast<uint8_t*>(geheugen.data()));
        EXPECT_EQ(b.geefAfsluiter(), g.afsluiter);
        EXPECT_EQ(b.geefGrootte(), g.grootte);
        EXPECT_EQ(b.geefTekstLengte(), g.tekstLengte);
    }

    std::string metAfsluiterOp(size_t positie)
    {
        // Longer than the 65,536 bytes that measuring can yield, so the limit ends the search and
        // not the end of the block. positie must be below 70000.
        std::string s(70000, 'x');
        s[positie] = '\0';
        return s;
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BlokBufferOpGeheugen, ::testing::Values(
        OpGeheugenGeval{inhoud("abc", 4), 0, 0, 4, 3},
        OpGeheugenGeval{inhoud("", 1), 0, 0, 1, 0},
        OpGeheugenGeval{"ab;cd", 0, ';', 3, 2},
        OpGeheugenGeval{inhoud("abc\0def", 8), 8, 0, 8, 3},
        // A given length is taken as it is; without a terminator the text fills it.
        OpGeheugenGeval{"abcdef", 4, 0, 4, 4},
        OpGeheugenGeval{"ab;cd", 5, 0, 5, 5},
        // Measuring looks at the first 65,535 bytes only.
        OpGeheugenGeval{metAfsluiterOp(65533), 0, 0, 65534, 65533},
        OpGeheugenGeval{metAfsluiterOp(65534), 0, 0, 65535, 65534},
        OpGeheugenGeval{metAfsluiterOp(65535), 0, 0, 65536, 65535},
        OpGeheugenGeval{std::string(70000, 'x'), 0, 0, 65536, 65536}));

    TEST(BlokBuffer, OpNulwijzerIsLeeg)
    {
        // Length 0 normally means measuring, but with a null pointer there is nothing to measure
        // and the size becomes 0. The calls below then report nothing written or read.
        BlokBuffer b(nullptr, 0);
        EXPECT_EQ(b.geefGrootte(), 0u);
        EXPECT_EQ(b.geefTekstLengte(), 0u);
        EXPECT_EQ(b.zetTekst("abc"), 0u);
        EXPECT_EQ(b.formatteer("%d", 5), 0);
        EXPECT_EQ(b.leesGetal(), 0u);
        EXPECT_TRUE(b.naarWxString().empty());
    }

    // ---- zetTekst ------------------------------------------------------------

    struct ZetTekstGeval
    {
        uint64_t grootte;
        const char* tekst;
        uint64_t positie;
        // Characters copied, without the closing NUL.
        uint64_t gekopieerd;
        std::string opslag; // the buffer starts filled with 'Z'
    };

    class BlokBufferZetTekst : public ::testing::TestWithParam<ZetTekstGeval> {};

    // The room is the size less the position less one byte for the NUL. With size 4 and position 2
    // that leaves one character, so "abcdef" gives 'a' and a NUL. At position 3 no character fits
    // and only the NUL is written. A null text acts as an empty one.
    TEST_P(BlokBufferZetTekst, KnipAfEnSluitAf)
    {
        const ZetTekstGeval& g = GetParam();
        std::vector<char> geheugen(static_cast<size_t>(g.grootte) + 8, 'Z');
        // Starts with ';' so that the switch to a NUL terminator shows. A row of size 0 would not
        // work here, since a wrapping buffer would measure instead.
        BlokBuffer b(geheugen.data(), g.grootte, ';');
        EXPECT_EQ(b.zetTekst(g.tekst, g.positie), g.gekopieerd);
        EXPECT_EQ(bytes(b), g.opslag);
        // Nothing beyond the storage was touched.
        EXPECT_EQ(std::string(geheugen.end() - 8, geheugen.end()), std::string(8, 'Z'));
        // A write inside the storage closes the text with NUL and makes NUL the buffer's
        // terminator, even when no character was copied. A refused position leaves the old
        // terminator in place.
        if (g.positie < g.grootte)
            EXPECT_EQ(b.geefAfsluiter(), 0);
        else
            EXPECT_EQ(b.geefAfsluiter(), ';');
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BlokBufferZetTekst, ::testing::Values(
        ZetTekstGeval{8, "abc", 0, 3, inhoud("abc\0ZZZZ", 8)},
        ZetTekstGeval{8, "xy", 3, 2, inhoud("ZZZxy\0ZZ", 8)},
        ZetTekstGeval{8, "", 2, 0, inhoud("ZZ\0ZZZZZ", 8)},
        ZetTekstGeval{8, nullptr, 1, 0, inhoud("Z\0ZZZZZZ", 8)},
        // Exactly fits: seven characters and the NUL.
        ZetTekstGeval{8, "1234567", 0, 7, inhoud("1234567\0", 8)},
        // Too long: cut before the last byte.
        ZetTekstGeval{4, "abcdef", 0, 3, inhoud("abc\0", 4)},
        ZetTekstGeval{4, "abcdef", 2, 1, inhoud("ZZa\0", 4)},
        ZetTekstGeval{4, "abc", 3, 0, inhoud("ZZZ\0", 4)},
        // A position outside the storage changes nothing.
        ZetTekstGeval{4, "abc", 4, 0, "ZZZZ"},
        ZetTekstGeval{4, "abc", 1000, 0, "ZZZZ"}));

    // ---- kopieerVan ------------------------------------------------------------

    struct KopieerGeval
    {
        std::string bron;       // the source's storage
        uint8_t bronAfsluiter;
        uint64_t doelGrootte;
        uint64_t positie;
        // 0 stands for the source's text length; another count may run past the source's
        // terminator, up to its size.
        uint64_t aantal;
        // Counted before the terminator is placed, so it can be one more than the text that
        // remains. Copying "abc" into 3 bytes reports 3, but the terminator then replaces the 'c'
        // and leaves "ab". zetTekst differs: it keeps that byte free beforehand and reports 2 for
        // such a case.
        uint64_t gekopieerd;
        std::string opslag;     // the target starts filled with 'Z'
        uint8_t doelAfsluiter;
    };

    class BlokBufferKopieer : public ::testing::TestWithParam<KopieerGeval> {};

    // The count is cut to the source's size and to the room behind the position. The source's
    // terminator is written after the copied bytes, or over the last one when the target is full.
    // With "ab;cd", position 1 and count 5, the bytes land on 1 to 5 and a further ';' on 6.
    TEST_P(BlokBufferKopieer, BlijftBinnenBeide)
    {
        const KopieerGeval& g = GetParam();
        std::vector<char> bronGeheugen(g.bron.begin(), g.bron.end());
        bronGeheugen.insert(bronGeheugen.end(), 8, 'Q'); // must never be read
        // The size is passed explicitly, so the 'Q' bytes lie outside the source; a count of 10 or
        // 100 would bring them into the target if the source's size were not respected.
        BlokBuffer bron(bronGeheugen.data(), g.bron.size(), g.bronAfsluiter);
        std::vector<char> doelGeheugen(static_cast<size_t>(g.doelGrootte) + 8, 'Z');
        BlokBuffer doel(doelGeheugen.data(), g.doelGrootte, 0);
        EXPECT_EQ(doel.kopieerVan(bron, g.positie, g.aantal), g.gekopieerd);
        EXPECT_EQ(bytes(doel), g.opslag);
        EXPECT_EQ(doel.geefAfsluiter(), g.doelAfsluiter);
        EXPECT_EQ(std::string(doelGeheugen.end() - 8, doelGeheugen.end()), std::string(8, 'Z'));
        EXPECT_EQ(bytes(bron), g.bron);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BlokBufferKopieer, ::testing::Values(
        // Count 0: the source's text length.
        KopieerGeval{inhoud("abc", 4), 0, 8, 0, 0, 3, inhoud("abc\0ZZZZ", 8), 0},
        KopieerGeval{inhoud("abc", 4), 0, 8, 2, 0, 3, inhoud("ZZabc\0ZZ", 8), 0},
        KopieerGeval{inhoud("abc", 4), 0, 8, 0, 2, 2, inhoud("ab\0ZZZZZ", 8), 0},
        // Limited by the room in the target; the terminator takes the last byte.
        KopieerGeval{inhoud("abc", 4), 0, 4, 2, 0, 2, inhoud("ZZa\0", 4), 0},
        KopieerGeval{inhoud("abc", 4), 0, 3, 0, 0, 3, inhoud("ab\0", 3), 0},
        // Limited by the source's own size.
        KopieerGeval{inhoud("abc", 4), 0, 8, 0, 10, 4, inhoud("abc\0\0ZZZ", 8), 0},
        KopieerGeval{"abcdef", 0, 16, 0, 100, 6, inhoud("abcdef\0ZZZZZZZZZ", 16), 0},
        // The source's terminator is taken over.
        KopieerGeval{"ab;cd", ';', 8, 0, 0, 2, inhoud("ab;ZZZZZ", 8), ';'},
        KopieerGeval{"ab;cd", ';', 8, 1, 5, 5, inhoud("Zab;cd;Z", 8), ';'},
        // An empty source writes only the terminator.
        KopieerGeval{inhoud("", 1), 0, 4, 1, 0, 0, inhoud("Z\0ZZ", 4), 0},
        // A position outside the target changes nothing.
        KopieerGeval{inhoud("abc", 4), ';', 4, 4, 0, 0, "ZZZZ", 0}));

    // A buffer of no bytes at all takes nothing (a wrapping buffer of length 0
    // measures instead, so this one is owned).
    TEST(BlokBuffer, ZonderOpslagVerandertNiets)
    {
        // A bare 0 can also be read as a null pointer; the cast makes it a size.
        BlokBuffer leeg(static_cast<uint64_t>(0));
        char bronGeheugen[] = "abc";
        BlokBuffer bron(bronGeheugen, 4);
        EXPECT_EQ(leeg.zetTekst("abc"), 0u);
        EXPECT_EQ(leeg.zetTekst("abc", 5), 0u);
        EXPECT_EQ(leeg.kopieerVan(bron), 0u);
        EXPECT_EQ(leeg.kopieerVan(bron, 0, 3), 0u);
        EXPECT_EQ(leeg.formatteer("%s", "abc"), 0);
        EXPECT_EQ(leeg.geefTekstLengte(), 0u);
        EXPECT_FALSE(leeg.vindByte('a'));
        EXPECT_EQ(leeg.leesGetal(), 0u);
        EXPECT_EQ(leeg.naarString(), "");
    }

    // Source and target overlap at index 2. The expected "ababc" needs the original three bytes: a
    // plain forward copy would overwrite the 'c' with 'a' before reading it and give "ababa". The
    // terminator lands on index 5, over the 'f'.
    TEST(BlokBuffer, KopieerVanZichzelf)
    {
        char geheugen[] = "abcdef";
        BlokBuffer b(geheugen, 7);
        EXPECT_EQ(b.kopieerVan(b, 2, 3), 3u);
        EXPECT_EQ(inhoud(geheugen, 7), inhoud("ababc\0", 7));
    }

    // ---- vindByte ---------------------------------------------------------------

    struct VindGeval
    {
        std::string geheugen;
        uint8_t afsluiter;
        uint8_t byte;
        bool gevonden;
    };

    class BlokBufferVind : public ::testing::TestWithParam<VindGeval> {};

    // Only the text in front of the terminator is searched, so a byte behind it is not found, and
    // neither is the terminator itself. Without a terminator the search runs to the end of the
    // storage, which is how the 'd' of "abcd" is found.
    TEST_P(BlokBufferVind, ZoektInDeTekst)
    {
        const VindGeval& g = GetParam();
        std::vector<char> geheugen(g.geheugen.begin(), g.geheugen.end());
        BlokBuffer b(geheugen.data(), geheugen.size(), g.afsluiter);
        EXPECT_EQ(b.vindByte(g.byte), g.gevonden);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BlokBufferVind, ::testing::Values(
        VindGeval{inhoud("hello", 6), 0, 'l', true},
        VindGeval{inhoud("hello", 6), 0, 'h', true},
        VindGeval{inhoud("hello", 6), 0, 'o', true},
        VindGeval{inhoud("hello", 6), 0, 'z', false},
        VindGeval{inhoud("hello", 6), 0, 0, false},
        VindGeval{inhoud("ab\0cd", 5), 0, 'c', false},
        VindGeval{"ab;cd", ';', 'c', false},
        VindGeval{"ab;cd", ';', ';', false},
        VindGeval{"abcd", 0, 'd', true},     // no terminator: the whole storage
        VindGeval{inhoud("", 1), 0, 'a', false}));

    // ---- leesGetal ----------------------------------------------------------------

    struct GetalGeval
    {
        const char* tekst;
        uint32_t getal;
    };

    class BlokBufferLeesGetal : public ::testing::TestWithParam<GetalGeval> {};

    // A letter a to f, in either case, makes the number hexadecimal; otherwise it is decimal, and
    // a 0x prefix alone does not change that. So "10" is 10, "C0" is 192 and "0x10" is 0. Leading
    // white space and a sign are accepted, and reading stops at the first character that does not
    // fit. A negative number wraps in 32 bits, "-a" to 0xFFFFFFF6, while one that is too large
    // stays at 0xFFFFFFFF.
    TEST_P(BlokBufferLeesGetal, HexOfDecimaal)
    {
        const GetalGeval& g = GetParam();
        BlokBuffer b{wxString::FromAscii(g.tekst)};
        // The quotes in the message make blanks and an empty text visible.
        EXPECT_EQ(b.leesGetal(), g.getal) << "'" << g.tekst << "'";
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BlokBufferLeesGetal, ::testing::Values(
        GetalGeval{"ff", 255}, GetalGeval{"10", 10}, GetalGeval{"a", 10}, GetalGeval{"", 0},
        GetalGeval{"FF", 255}, GetalGeval{"C0", 192}, GetalGeval{"0xff", 255}, GetalGeval{"0XfF", 255},
        // No letter a to f: decimal, which stops at the x.
        GetalGeval{"0x10", 0}, GetalGeval{"0x", 0}, GetalGeval{"0xg", 0},
        GetalGeval{"0xfg", 15}, GetalGeval{"12abc", 0x12abc},
        GetalGeval{"  42", 42}, GetalGeval{"\t\n7", 7}, GetalGeval{"+7", 7}, GetalGeval{"12 34", 12},
        GetalGeval{"192", 192}, GetalGeval{"007", 7}, GetalGeval{"xyz", 0}, GetalGeval{"-", 0},
        GetalGeval{"-1", 0xFFFFFFFFu}, GetalGeval{"-a", 0xFFFFFFF6u},
        GetalGeval{"4294967295", 0xFFFFFFFFu}, GetalGeval{"4294967296", 0xFFFFFFFFu},
        GetalGeval{"99999999999999999999999", 0xFFFFFFFFu},
        GetalGeval{"FFFFFFFF", 0xFFFFFFFFu}, GetalGeval{"1FFFFFFFF", 0xFFFFFFFFu}));

    TEST(BlokBuffer, LeesGetalLeestNietVoorbijDeOpslag)
    {
        char geheugen[] = {'1', '2', '3', '4', '5'};
        // The array has no terminator and the size ends in the middle of the digits, so only the
        // size can stop the reading before the '4'.
        BlokBuffer b(geheugen, 3);
        EXPECT_EQ(b.leesGetal(), 123u);
    }

    // ---- naarWxString ---------------------------------------------------------------

    // A catalog in memory with one translation, so that the lookup is real.
    std::string maakMoBestand(const std::vector<std::pair<std::string, std::string>>& paren)
    {
        // Lays out a gettext MO file: seven header words, a table of the originals, a table of the
        // translations, then the texts. For two pairs the tables start at 28 and 44 and the texts
        // at 60. The format wants its originals in sorted order, and the pairs are written in the
        // order given, so the caller has to sort them.
        const uint32_t n = static_cast<uint32_t>(paren.size());
        std::string uit;
        // Writes in the machine's own byte order; a reader of MO files tells the order from the
        // magic number that comes first.
        auto schrijf32 = [&uit](uint32_t w) { uit.append(reinterpret_cast<const char*>(&w), 4); };
        const uint32_t kop = 28;
        const uint32_t origTabel = kop;
        const uint32_t vertTabel = origTabel + 8 * n;
        uint32_t tekstBegin = vertTabel + 8 * n;
        schrijf32(0x950412de);
        schrijf32(0);
        schrijf32(n);
        schrijf32(origTabel);
        schrijf32(vertTabel);
        // The last two header words describe the optional hash table, which is left out here.
        schrijf32(0);
        schrijf32(0);
        std::string teksten;
        std::vector<uint32_t> orig, vert;
        for (const auto& p : paren)
        {
            // Offsets count from the start of the file, not from the start of the texts, hence
            // tekstBegin. With two pairs the empty original is at 60, "Cancel" at 61 and the first
            // translation at 68.
            orig.push_back(tekstBegin + static_cast<uint32_t>(teksten.size()));
            teksten += p.first + '\0';
        }
        for (const auto& p : paren)
        {
            vert.push_back(tekstBegin + static_cast<uint32_t>(teksten.size()));
            teksten += p.second + '\0';
        }
        for (uint32_t i = 0; i < n; ++i)
        {
            // The length leaves out the closing NUL, although that byte is stored and counts
            // towards the next offset.
            schrijf32(static_cast<uint32_t>(paren[i].first.size()));
            schrijf32(orig[i]);
        }
        for (uint32_t i = 0; i < n; ++i)
        {
            schrijf32(static_cast<uint32_t>(paren[i].second.size()));
            schrijf32(vert[i]);
        }
        return uit + teksten;
    }

    class GeheugenLader : public wxTranslationsLoader
    {
    public:
        // Serves one domain, for languages that start with "nl", so a regional form such as nl_NL
        // is accepted as well. For anything else nullptr says that there is no catalog.
        wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override
        {
            if (domain != wxS("morviktest") || !lang.StartsWith(wxS("nl")))
                return nullptr;
            // The pair with the empty original is the catalog's header, which gives the character
            // set of the texts. It comes first because the originals must be sorted.
            const std::string mo = maakMoBestand({
                {"", "Content-Type: text/plain; charset=UTF-8\n"},
                {"Cancel", "Annuleren"}});
            // CreateOwned takes over the block and releases it with free, so the block must come
            // from malloc. The copy is needed because mo disappears when this function returns.
            // memcpy returns its destination, which lets the allocation and the copy form a single
            // argument.
            return wxMsgCatalog::CreateFromData(wxScopedCharBuffer::CreateOwned(
                                                    static_cast<char*>(std::memcpy(malloc(mo.size()), mo.data(), mo.size())),
                                                    mo.size()),
                                                domain);
        }
        // Reports the same domain and language that LoadCatalog can deliver; the two have to stay
        // in step.
        wxArrayString GetAvailableTranslations(const wxString& domain) const override
        {
            wxArrayString talen;
            if (domain == wxS("morviktest"))
                talen.Add(wxS("nl"));
            return talen;
        }
    };

    struct NaarWxGeval
    {
        const char* tekst;
        wxString zonderCatalogus;
        wxString metCatalogus;
    };

    class BlokBufferNaarWxString : public ::testing::TestWithParam<NaarWxGeval> {};

    // The same buffer is converted twice, first without translations and then with the catalog
    // installed. That the second result can differ shows that the lookup takes place at each call
    // and not when the buffer is made. Text that is not in the catalog, such as the IP address,
    // comes back unchanged.
    TEST_P(BlokBufferNaarWxString, ZetOmEnVertaalt)
    {
        const NaarWxGeval& g = GetParam();
        BlokBuffer b{wxString::FromAscii(g.tekst)};
        EXPECT_EQ(b.naarWxString(), g.zonderCatalogus);

        auto* vertalingen = new wxTranslations;
        // wxWidgets takes ownership of the translations object here, and that object takes
        // ownership of its loader, so neither is deleted in this test.
        wxTranslations::Set(vertalingen);
        vertalingen->SetLoader(new GeheugenLader);
        vertalingen->SetLanguage(wxS("nl"));
        ASSERT_TRUE(vertalingen->AddCatalog(wxS("morviktest")));
        EXPECT_EQ(b.naarWxString(), g.metCatalogus);
        // Deletes the installed object and its loader. The next row needs this, because its first
        // expectation holds only without a catalog.
        wxTranslations::Set(nullptr);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BlokBufferNaarWxString, ::testing::Values(
        NaarWxGeval{"127.0.0.1", wxS("127.0.0.1"), wxS("127.0.0.1")},
        NaarWxGeval{"Cancel", wxS("Cancel"), wxS("Annuleren")},
        NaarWxGeval{"", wxString(), wxString()}));

    TEST(BlokBuffer, NaarWxStringGebruiktDeHuidigeConversie)
    {
        char geheugen[] = "caf\xc3\xa9;rest";
        // Length 0 measures up to the ';', so "rest" is outside the buffer and the text is the
        // five bytes of the accented word.
        BlokBuffer b(geheugen, 0, ';');
        wxMBConv* oud = wxConvCurrent;
        // wxConvCurrent is a global that other conversions use too, so the old pointer is kept and
        // put back after the check.
        wxConvCurrent = &wxConvUTF8;
        EXPECT_EQ(b.naarWxString(), wxString::FromUTF8("caf\xc3\xa9"));
        wxConvCurrent = oud;
    }

    TEST(BlokBuffer, NaarString)
    {
        char geheugen[] = "ab;cd";
        BlokBuffer b(geheugen, 5, ';');
        EXPECT_EQ(b.naarString(), "ab");
    }

    // ---- formatteer ------------------------------------------------------------------

    struct FormaatGeval
    {
        const char* naam;
        uint64_t grootte;
        // Each row makes its own call, because the number and types of the variadic arguments
        // differ and cannot be held in a table field.
        std::function<int(BlokBuffer&)> formatteer;
        std::string tekst;
    };

    // GoogleTest finds this overload through the namespace of the type. Without it, a failing row
    // would be shown as raw bytes, because std::function cannot be printed.
    void PrintTo(const FormaatGeval& g, std::ostream* os)
    {
        *os << g.naam;
    }

    // Formats that printf's checker would reject on purpose (unknown letters,
    // repeated flags) are passed through a variable, which it does not check.
    class BlokBufferFormatteer : public ::testing::TestWithParam<FormaatGeval> {};

    // The return value is the number of characters really stored, without the NUL. This differs
    // from snprintf when the text is cut: 123456 in 4 bytes gives "123" and 3, where snprintf
    // would return 6.
    TEST_P(BlokBufferFormatteer, SchrijftEnTelt)
    {
        const FormaatGeval& g = GetParam();
        // The storage is one wrapped block with a guard after it, filled with 'Z'.
        std::vector<char> geheugen(static_cast<size_t>(g.grootte) + 8, 'Z');
        BlokBuffer b(geheugen.data(), g.grootte);
        const int geschreven = g.formatteer(b);
        // Since the lengths must agree, a row's tekst has to be the text after cutting, at most
        // grootte - 1 characters.
        EXPECT_EQ(geschreven, static_cast<int>(g.tekst.size()));
        EXPECT_EQ(std::string(geheugen.data(), g.tekst.size()), g.tekst);
        EXPECT_EQ(geheugen[g.tekst.size()], '\0');
        // Nothing after the closing NUL changes.
        for (size_t i = g.tekst.size() + 1; i < geheugen.size(); ++i)
            EXPECT_EQ(geheugen[i], 'Z') << i;
    }

    // Several rows differ from printf. Fractions get a comma, and a half is rounded up, so 2.5
    // without decimals gives 3. An unknown letter is dropped without using an argument: "%y%d"
    // with 7 gives "7". An incomplete specification at the end vanishes, "%c" with 0 writes
    // nothing, and a precision on "%s" has no effect. Zeros go between the sign and the digits, as
    // in "-0042", and they also fill text. Cutting happens after formatting, so 1.99996 in 5 bytes
    // gives "1,99" and is not rounded again.
    INSTANTIATE_TEST_SUITE_P(Tabel, BlokBufferFormatteer, ::testing::Values(
        FormaatGeval{"ip", 16, [](BlokBuffer& b) { return b.formatteer("%03d.%03d.%03d.%03d", 192, 168, 1, 10); }, "192.168.001.010"},
        FormaatGeval{"gewoon", 32, [](BlokBuffer& b) { return b.formatteer("port %d of %s", 2069, "morvik"); }, "port 2069 of morvik"},
        FormaatGeval{"leeg", 8, [](BlokBuffer& b) { return b.formatteer("%s", ""); }, ""},
        FormaatGeval{"procent", 8, [](BlokBuffer& b) { return b.formatteer("100%%"); }, "100%"},
        FormaatGeval{"procentAanHetEind", 8, [](BlokBuffer& b) { const char* f = "abc%"; return b.formatteer(f); }, "abc"},
        FormaatGeval{"onvolledigAanHetEind", 8, [](BlokBuffer& b) { const char* f = "ab%-05"; return b.formatteer(f); }, "ab"},
        FormaatGeval{"onbekendeLetter", 8, [](BlokBuffer& b) { const char* f = "%y%d"; return b.formatteer(f, 7); }, "7"},
        FormaatGeval{"onbekendMetBreedte", 8, [](BlokBuffer& b) { const char* f = "a%5kb%d"; return b.formatteer(f, 3); }, "ab3"},
        FormaatGeval{"nul", 8, [](BlokBuffer& b) { return b.formatteer("%d|%u|%x", 0, 0u, 0u); }, "0|0|0"},
        FormaatGeval{"nulBreed", 8, [](BlokBuffer& b) { return b.formatteer("%5d", 0); }, "    0"},
        FormaatGeval{"negatief", 8, [](BlokBuffer& b) { return b.formatteer("%d", -42); }, "-42"},
        FormaatGeval{"negatiefNullen", 8, [](BlokBuffer& b) { return b.formatteer("%05d", -42); }, "-0042"},
        FormaatGeval{"negatiefBlanco", 8, [](BlokBuffer& b) { return b.formatteer("%5d", -42); }, "  -42"},
        FormaatGeval{"negatiefLinks", 8, [](BlokBuffer& b) { return b.formatteer("%-5d|", -42); }, "-42  |"},
        // The Part's fill rule taken as written: zeros when "0" was given,
        // after the text when "-" was given.
        FormaatGeval{"linksMetNullen", 8, [](BlokBuffer& b) { const char* f = "%-05d|"; return b.formatteer(f, 42); }, "42000|"},
        FormaatGeval{"negatiefSmal", 8, [](BlokBuffer& b) { return b.formatteer("%02d", -42); }, "-42"},
        FormaatGeval{"minimum", 16, [](BlokBuffer& b) { return b.formatteer("%d", INT32_MIN); }, "-2147483648"},
        FormaatGeval{"maximum", 16, [](BlokBuffer& b) { return b.formatteer("%d", INT32_MAX); }, "2147483647"},
        FormaatGeval{"unsigned", 16, [](BlokBuffer& b) { return b.formatteer("%u", 4294967295u); }, "4294967295"},
        FormaatGeval{"hex", 16, [](BlokBuffer& b) { return b.formatteer("%x %X", 255u, 255u); }, "ff FF"},
        FormaatGeval{"hexNullen", 16, [](BlokBuffer& b) { return b.formatteer("%08X", 0xBEEFu); }, "0000BEEF"},
        FormaatGeval{"hexGroot", 16, [](BlokBuffer& b) { return b.formatteer("%x", 0xDEADBEEFu); }, "deadbeef"},
        FormaatGeval{"meerNullen", 16, [](BlokBuffer& b) { const char* f = "%0005d"; return b.formatteer(f, 7); }, "00007"},
        FormaatGeval{"breedteTien", 16, [](BlokBuffer& b) { return b.formatteer("%10d", 7); }, "         7"},
        FormaatGeval{"lang", 32, [](BlokBuffer& b) { return b.formatteer("%ld %lu %lx", 123456L, 7UL, 255UL); }, "123456 7 ff"},
        FormaatGeval{"langNegatief", 32, [](BlokBuffer& b) { return b.formatteer("%ld", -5L); }, "-5"},
        FormaatGeval{"teken", 8, [](BlokBuffer& b) { return b.formatteer("%c%c%c", 'a', 0, 'b'); }, "ab"},
        FormaatGeval{"tekenBreed", 8, [](BlokBuffer& b) { return b.formatteer("%3c", 'z'); }, "  z"},
        FormaatGeval{"tekstLinks", 8, [](BlokBuffer& b) { return b.formatteer("%-5s|", "ab"); }, "ab   |"},
        FormaatGeval{"tekstRechts", 8, [](BlokBuffer& b) { return b.formatteer("%5s|", "ab"); }, "   ab|"},
        FormaatGeval{"tekstNullen", 8, [](BlokBuffer& b) { const char* f = "%05s"; return b.formatteer(f, "ab"); }, "000ab"},
        FormaatGeval{"tekstPrecisie", 8, [](BlokBuffer& b) { return b.formatteer("%.1s", "abc"); }, "abc"},
        FormaatGeval{"nulwijzer", 16, [](BlokBuffer& b) { const char* volatile s = nullptr; return b.formatteer("%5s", s); }, "(null)"},
        FormaatGeval{"kommaTwee", 16, [](BlokBuffer& b) { return b.formatteer("%.2f", 3.14159); }, "3,14"},
        FormaatGeval{"kommaStandaard", 16, [](BlokBuffer& b) { return b.formatteer("%f", 2.5); }, "2,500000"},
        FormaatGeval{"kommaNul", 16, [](BlokBuffer& b) { return b.formatteer("%.0f", 2.5); }, "3"},
        FormaatGeval{"kommaPunt", 16, [](BlokBuffer& b) { return b.formatteer("%.f", 2.4); }, "2"},
        FormaatGeval{"kommaNegatief", 16, [](BlokBuffer& b) { return b.formatteer("%.3f", -1.5); }, "-1,500"},
        FormaatGeval{"kommaNegatiefNullen", 16, [](BlokBuffer& b) { return b.formatteer("%08.3f", -1.5); }, "-001,500"},
        FormaatGeval{"kommaBreed", 16, [](BlokBuffer& b) { return b.formatteer("%8.2f", 1.5); }, "    1,50"},
        FormaatGeval{"kommaLinks", 16, [](BlokBuffer& b) { return b.formatteer("%-6.1f|", 1.26); }, "1,3   |"},
        FormaatGeval{"kommaNulwaarde", 16, [](BlokBuffer& b) { return b.formatteer("%f", 0.0); }, "0,000000"},
        FormaatGeval{"kommaHonderd", 16, [](BlokBuffer& b) { return b.formatteer("%.2f", 100.0); }, "100,00"},
        FormaatGeval{"kommaAchtDecimalen", 16, [](BlokBuffer& b) { return b.formatteer("%.8f", 1.5); }, "1,50000000"},
        FormaatGeval{"kommaLf", 16, [](BlokBuffer& b) { return b.formatteer("%.1lf", 0.25); }, "0,3"},
        FormaatGeval{"kommaOneindig", 16, [](BlokBuffer& b) { return b.formatteer("%f|%f", INFINITY, -INFINITY); }, "inf|-inf"},
        FormaatGeval{"kommaNaN", 16, [](BlokBuffer& b) { return b.formatteer("%5f", std::nan("")); }, "  nan"},
        FormaatGeval{"komma2tot63", 32, [](BlokBuffer& b) { return b.formatteer("%.0f", 9223372036854775808.0); }, "9223372036854775808"},
        FormaatGeval{"kommaBijna2tot64", 32, [](BlokBuffer& b) { return b.formatteer("%.1f", 18446742974197923840.0); }, "18446742974197923840,0"},
        FormaatGeval{"komma1e30", 40, [](BlokBuffer& b) { return b.formatteer("%.2f", 1e30); }, "1000000015047466219876688855040,00"},
        FormaatGeval{"kommaTienDecimalen", 40, [](BlokBuffer& b) { return b.formatteer("%.10f", 0.5); }, "0,5000000000"},
        // Bounded by the storage, as snprintf.
        FormaatGeval{"afgekapt", 4, [](BlokBuffer& b) { return b.formatteer("%d", 123456); }, "123"},
        FormaatGeval{"afgekaptIp", 15, [](BlokBuffer& b) { return b.formatteer("%03d.%03d.%03d.%03d", 192, 168, 1, 10); }, "192.168.001.01"},
        FormaatGeval{"afgekaptOpvulling", 4, [](BlokBuffer& b) { return b.formatteer("%-10d", 1); }, "1  "},
        FormaatGeval{"afgekaptNullen", 4, [](BlokBuffer& b) { return b.formatteer("%010d", -1); }, "-00"},
        FormaatGeval{"afgekaptKomma", 5, [](BlokBuffer& b) { return b.formatteer("%.6f", 1.99996); }, "1,99"},
        FormaatGeval{"reuzeBreedte", 8, [](BlokBuffer& b) { const char* f = "%2000000000d"; return b.formatteer(f, 1); }, "       "},
        FormaatGeval{"reuzePrecisie", 8, [](BlokBuffer& b) { const char* f = "%.2000000000f"; return b.formatteer(f, 1.0); }, "1,00000"},
        FormaatGeval{"eenByte", 1, [](BlokBuffer& b) { return b.formatteer("%s", "abc"); }, ""}));

    // Only the new text and its NUL are written; the old "defg" stays behind them. The text length
    // still becomes 2, since it ends at the first NUL.
    TEST(BlokBuffer, FormatteerLaatDeRestStaan)
    {
        BlokBuffer b(8);
        b.zetTekst("abcdefg");
        EXPECT_EQ(b.formatteer("%d", 12), 2);
        EXPECT_EQ(bytes(b), inhoud("12\0defg\0", 8));
        EXPECT_EQ(b.geefTekstLengte(), 2u);
    }

    struct KommaGeval
    {
        double waarde;
        uint32_t precisie;
        const char* tekst;
    };

    class BlokBufferKommagetal : public ::testing::TestWithParam<KommaGeval> {};

    // Half a unit of the last decimal is added in single precision and the remaining digits are
    // cut off. That makes ties depend on the float nearest the sum: 1.25 + 0.05 is stored as about
    // 1.29999995 and gives "1,2", whereas 2.5 + 0.5 is exactly 3 and gives "3". The sign is kept
    // even when the digits become zero, so -0.4 without decimals gives "-0".
    TEST_P(BlokBufferKommagetal, Enkelvoudig)
    {
        const KommaGeval& g = GetParam();
        EXPECT_EQ(BlokBuffer::formatteerKommagetal(g.waarde, g.precisie), g.tekst);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BlokBufferKommagetal, ::testing::Values(
        KommaGeval{3.14159, 2, "3,14"}, KommaGeval{2.5, 6, "2,500000"}, KommaGeval{2.5, 0, "3"},
        KommaGeval{-1.5, 3, "-1,500"}, KommaGeval{0.0, 1, "0,0"}, KommaGeval{1.06, 1, "1,1"},
        // Single precision: 1.05 is 1.04999995 and 0.05 is 0.0500000007; their
        // sum rounds to 1.09999995, so the algorithm writes 1,0.
        KommaGeval{1.05, 1, "1,0"}, KommaGeval{1.25, 1, "1,2"},
        KommaGeval{0.001, 3, "0,001"}, KommaGeval{12345.678, 1, "12345,7"},
        KommaGeval{-0.4, 0, "-0"}, KommaGeval{1e-9, 8, "0,00000000"},
        KommaGeval{3.0, 20, "3,00000000000000000000"}));

    // The text must have exactly p decimals, even far beyond the precision of a float: the length
    // is p plus two for "0,". The values 0.5 and 2.0 are exact in binary, so the digits behind
    // them can only be zeros.
    TEST(BlokBuffer, KommagetalGeeftAlleGevraagdeDecimalen)
    {
        for (uint32_t p : {8u, 19u, 20u, 25u, 40u})
        {
            const std::string tekst = BlokBuffer::formatteerKommagetal(0.5, p);
            EXPECT_EQ(tekst.size(), 2u + p) << p;
            EXPECT_EQ(tekst.substr(0, 2), "0,") << p;
        }
        EXPECT_EQ(BlokBuffer::formatteerKommagetal(0.5, 8), "0,50000000");
        EXPECT_EQ(BlokBuffer::formatteerKommagetal(2.0, 30), "2," + std::string(30, '0'));
    }

    struct GeheelGeval
    {
        // Unsigned, with the sign passed separately in negatief. This lets 0x80000000 be written
        // as -2147483648, whose magnitude does not fit in an int32_t.
        uint32_t waarde;
        uint32_t grondtal;
        bool hoofdletters;
        bool negatief;
        const char* tekst;
    };

    class BlokBufferGeheelGetal : public ::testing::TestWithParam<GeheelGeval> {};

    // The digits depend on grondtal, so 5 in base 2 gives "101". Zero still gives one digit, and
    // hoofdletters only matters for digits above 9.
    TEST_P(BlokBufferGeheelGetal, Cijfers)
    {
        const GeheelGeval& g = GetParam();
        EXPECT_EQ(BlokBuffer::formatteerGeheelGetal(g.waarde, g.grondtal, g.hoofdletters, g.negatief), g.tekst);
    }

    INSTANTIATE_TEST_SUITE_P(Tabel, BlokBufferGeheelGetal, ::testing::Values(
        GeheelGeval{0, 10, false, false, "0"}, GeheelGeval{0, 16, true, false, "0"},
        GeheelGeval{10, 16, false, false, "a"}, GeheelGeval{10, 16, true, false, "A"},
        GeheelGeval{0x80000000u, 10, false, true, "-2147483648"},
        GeheelGeval{0xFFFFFFFFu, 16, true, false, "FFFFFFFF"}, GeheelGeval{5, 2, false, false, "101"}));

    // ---- Moving a buffer ---------------------------------------------------------------

    TEST(BlokBuffer, VerplaatsenNeemtDeOpslagMee)
    {
        BlokBuffer a(wxS("abc"));
        // Noted before the move, so that the equal pointer afterwards shows that the storage
        // itself changed hands and was not copied.
        const uint8_t* opslag = a.geefData();
        BlokBuffer b(std::move(a));
        EXPECT_EQ(b.geefData(), opslag);
        EXPECT_TRUE(b.geefIsEigenaar());
        EXPECT_EQ(b.naarString(), "abc");
        // The source must give up both size and ownership; if it still owned the block, both
        // destructors would release the same memory.
        EXPECT_EQ(a.geefGrootte(), 0u);      // NOLINT(bugprone-use-after-move)
        EXPECT_FALSE(a.geefIsEigenaar());    // NOLINT(bugprone-use-after-move)

        // Move assignment onto a buffer that already has storage of its own. Both blocks happen to
        // be 4 bytes, so the size check alone would prove nothing. The text does, because fresh
        // storage is all NUL and would read as empty.
        BlokBuffer c(4);
        c = std::move(b);
        EXPECT_EQ(c.naarString(), "abc");
        EXPECT_EQ(c.geefGrootte(), 4u);
    }
}
}
