// The separated-text reader without a window: decoding, cutting into rows
// and fields, and reading quantities and prices.

#include "morvikImportLezer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    using Rijen = std::vector<std::vector<std::string>>;

    // Expected values in these tests are byte strings in UTF-8, so a result is brought to the same
    // form before it is compared or printed.
    std::string u8(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    Rijen alsTekst(const MorvikImportLezer::Rijen& rijen)
    {
        Rijen uit;
        for (const auto& rij : rijen)
        {
            // The row is added before its fields are read, so a row with no fields at all would
            // still count as a row and not drop out of the comparison.
            uit.emplace_back();
            for (const wxString& veld : rij)
                uit.back().push_back(u8(veld));
        }
        return uit;
    }

    // The rows of a UTF-8 text; the one-pass read of the same bytes must
    // give the same rows.
    Rijen lees(const std::string& tekst, char scheiding = ';')
    {
        // Pointer and length go together here, so the length of the text decides where it ends and
        // not a NUL inside it.
        const auto uitslag = MorvikImportLezer::splits(wxString::FromUTF8(tekst.data(), tekst.size()), wxUniChar(scheiding));
        MorvikImportLezer::Uitslag uitBytes;
        wxString fout;
        // EXPECT and not ASSERT: the ASSERT macros return without a value, which does not compile
        // in a function that returns rows. After a failure the comparisons below still run.
        EXPECT_TRUE(MorvikImportLezer::leesRijen(tekst, wxUniChar(scheiding), uitBytes, fout));
        const Rijen rijen = alsTekst(uitslag.rijen);
        EXPECT_EQ(alsTekst(uitBytes.rijen), rijen) << tekst;
        EXPECT_EQ(uitBytes.nulRegel, uitslag.nulRegel);
        EXPECT_EQ(uitBytes.teLangeRegel, uitslag.teLangeRegel);
        EXPECT_EQ(uitBytes.openAanhalingRegel, uitslag.openAanhalingRegel);
        return rijen;
    }

    // A refused text is reported with the reader's own message, after which whatever is in the
    // text is still returned, so the caller's comparison fails as well.
    std::string decodeer(const std::string& bytes)
    {
        wxString tekst, fout;
        EXPECT_TRUE(MorvikImportLezer::decodeer(bytes, tekst, fout)) << u8(fout);
        return u8(tekst);
    }
}

TEST(MorvikImportLezerSplits, veldenEnAanhaling)
{
    // A separator at the end of a line closes the last field without opening another: "a;;b;"
    // gives three fields, not four. One at the start does give an empty first field. A quote
    // counts as quoting at the start of a field; in a"b it is an ordinary character. Within quotes
    // a doubled quote stands for one, and a CR LF becomes a single line feed. An empty text has no
    // rows, while a lone line end gives one row with one empty field.
    const struct
    {
        const char* invoer;
        Rijen verwacht;
    } gevallen[] = {
        {"a;;b;", {{"a", "", "b"}}},
        {";a", {{"", "a"}}},
        {" a ; b", {{" a ", " b"}}},
        {"\"a;b\"", {{"a;b"}}},
        {"\"x\"\"y\"", {{"x\"y"}}},
        {"a\"b;c", {{"a\"b", "c"}}},
        {"\"C1,C2\";\"\";", {{"C1,C2", ""}}},
        {"\"two\nlines\";x\nnext", {{"two\nlines", "x"}, {"next"}}},
        {"\"two\r\nlines\"", {{"two\nlines"}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {"a\nb\n", {{"a"}, {"b"}}},
        {"a\r\nb\r\n", {{"a"}, {"b"}}},
        {"a\rb\r", {{"a"}, {"b"}}},
        {"a", {{"a"}}},
        {"", {}},
        {"\n", {{""}}},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(lees(geval.invoer), geval.verwacht) << geval.invoer;
}

// Separator 0 turns off the cutting into fields and the handling of quotes too: the quotes around
// c are still there in the result.
TEST(MorvikImportLezerSplits, zonderScheidingBlijftRegelHeel)
{
    EXPECT_EQ(lees("a;b;\"c\"", '\0'), (Rijen{{"a;b;\"c\""}}));
}

TEST(MorvikImportLezerSplits, nulEindigtHetLezen)
{
    // The length is given because the text holds a NUL; built from the literal alone, the string
    // would stop after the d.
    const std::string tekst("a;b\nc;d\0e\nf", 11);
    const auto uitslag = MorvikImportLezer::splits(wxString::FromUTF8(tekst.data(), tekst.size()), wxUniChar(';'));
    // ASSERT, since the next check indexes the second row and would read outside the vector if it
    // were missing.
    ASSERT_EQ(uitslag.rijen.size(), 2u);
    EXPECT_EQ(u8(uitslag.rijen[1][1]), "d");
    // The NUL is in the second line. The field before it is kept as "d", and the e and the f
    // behind it do not appear.
    EXPECT_EQ(uitslag.nulRegel, 2u);
}

TEST(MorvikImportLezerSplits, teLangeRegelWordtGeweigerd)
{
    // One character above the limit. The refusal covers the whole text: the good row "kort" before
    // the long line is not returned either.
    const std::string tekst = "kort\n" + std::string(MorvikImportLezer::MAXIMALE_REGELLENGTE + 1, 'x') + "\nna";
    const auto uitslag = MorvikImportLezer::splits(wxString::FromUTF8(tekst), wxUniChar(';'));
    EXPECT_EQ(uitslag.teLangeRegel, 2u);
    EXPECT_TRUE(uitslag.rijen.empty());
}

TEST(MorvikImportLezerSplits, openAanhalingWordtGemeld)
{
    const auto uitslag = MorvikImportLezer::splits(wxS("a\n\"b;c\nd"), wxUniChar(';'));
    EXPECT_EQ(uitslag.openAanhalingRegel, 2u);
    ASSERT_EQ(uitslag.rijen.size(), 2u);
    EXPECT_EQ(u8(uitslag.rijen[1][0]), "b;c\nd");
}

// The second and third arguments are the words that stand for space and tab. Other choices give
// their first character, so "|x" gives the bar.
TEST(MorvikImportLezerSplits, scheidingUitKeuze)
{
    EXPECT_EQ(MorvikImportLezer::geefScheiding(wxS(";"), wxS("space"), wxS("tab")), wxUniChar(';'));
    EXPECT_EQ(MorvikImportLezer::geefScheiding(wxS("space"), wxS("space"), wxS("tab")), wxUniChar(' '));
    EXPECT_EQ(MorvikImportLezer::geefScheiding(wxS("tab"), wxS("space"), wxS("tab")), wxUniChar('\t'));
    EXPECT_EQ(MorvikImportLezer::geefScheiding(wxS("|x"), wxS("space"), wxS("tab")), wxUniChar('|'));
    // A character beyond ASCII is the character typed.
    EXPECT_EQ(MorvikImportLezer::geefScheiding(wxString::FromUTF8("\xc2\xa7"), wxS("space"), wxS("tab")),
              wxUniChar(0xA7));
    // An empty choice gives 0, the value with which the reader leaves a line whole, as the next
    // check shows.
    EXPECT_EQ(MorvikImportLezer::geefScheiding(wxEmptyString, wxS("space"), wxS("tab")), wxUniChar(0));
    EXPECT_EQ(lees("a\xc2\xa7" "b", '\0'), (Rijen{{"a\xc2\xa7" "b"}}));
}

TEST(MorvikImportLezerDecodeer, eenTekstInElkeVorm)
{
    // "Weerstand €5 – é" in every form a file can hold it.
    const std::string utf8 = "Weerstand \xe2\x82\xac" "5 \xe2\x80\x93 \xc3\xa9;x";
    // All characters of this text fit in one UTF-16 unit, so the loop below can build the other
    // forms by splitting units into two bytes, without surrogate pairs.
    const std::u16string u16 = u"Weerstand \u20ac5 \u2013 \u00e9;x";
    // The lengths are needed for the marks that contain NUL bytes. The little-endian UTF-32 mark
    // begins with the two bytes of the UTF-16 one, so a reader that tried the shorter mark first
    // would take the text for UTF-16.
    std::string le("\xff\xfe", 2), be("\xfe\xff", 2), le32("\xff\xfe\0\0", 4), be32("\0\0\xfe\xff", 4);
    for (char16_t c : u16)
    {
        le += char(c & 0xff);
        le += char(c >> 8);
        be += char(c >> 8);
        be += char(c & 0xff);
        // The euro sign, 20AC, becomes AC 20 00 00 here and 00 00 20 AC in the big-endian text.
        le32 += std::string{char(c & 0xff), char(c >> 8), '\0', '\0'};
        be32 += std::string{'\0', '\0', char(c >> 8), char(c & 0xff)};
    }
    // In this code page 80 is the euro sign and 96 the dash. The literal is cut after \x80 because
    // the 5 would otherwise be read as part of the escape.
    const std::string cp1252 = "Weerstand \x80" "5 \x96 \xe9;x";
    for (const std::string& bytes : {utf8, "\xef\xbb\xbf" + utf8, le, be, le32, be32, cp1252})
    {
        EXPECT_EQ(decodeer(bytes), utf8);
        // The one-pass read decodes the same way: one row of one field.
        MorvikImportLezer::Uitslag uitslag;
        wxString fout;
        // With separator 0 the ";x" at the end stays in the one field, so the whole decoded text
        // can be compared.
        ASSERT_TRUE(MorvikImportLezer::leesRijen(bytes, wxUniChar(0), uitslag, fout));
        EXPECT_EQ(alsTekst(uitslag.rijen), (Rijen{{utf8}}));
    }
    // Latin-1 from its first byte that is not UTF-8 on.
    EXPECT_EQ(decodeer("caf\xc3\xa9 na\xefve"), "caf\xc3\xa9 na\xc3\xafve");
    // Neither byte can start a UTF-8 sequence, so reading by single bytes begins at once: A3
    // becomes C2 A3.
    EXPECT_EQ(decodeer("\xa3\xb5"), "\xc2\xa3\xc2\xb5");
}

TEST(MorvikImportLezerDecodeer, eenDoorgangLeestAlsDecoderenEnSplitsen)
{
    // Bytes that are no UTF-8 part way, quotes and line ends around the
    // place where the reading drops to single bytes, a NUL, a marked text.
    const std::string gevallen[] = {
        "caf\xc3\xa9;\"x\x80\"\"y\";z\r\nq\xe9\r\nw",
        "\"a\xe9\r\nb\";c\rd;\x93" "e\x94;",
        "\xef\xbb\xbf\"R1,R2\";10k\n\"\";\xc3\n",
        std::string("a;b\nc\0d;e\nf", 11),
        std::string("\xff\xfe" "a\0;\0\"\0b\0\"\0\n\0c\0", 16),
        "\xe2\x82",
    };
    for (const std::string& bytes : gevallen)
    {
        wxString tekst, fout;
        ASSERT_TRUE(MorvikImportLezer::decodeer(bytes, tekst, fout));
        // Decoding first and splitting afterwards gives the expected result; the one-pass read
        // must agree with it on the rows and on the lines reported for a NUL and an open quote.
        const auto tweeStappen = MorvikImportLezer::splits(tekst, wxUniChar(';'));
        MorvikImportLezer::Uitslag eenDoorgang;
        ASSERT_TRUE(MorvikImportLezer::leesRijen(bytes, wxUniChar(';'), eenDoorgang, fout));
        EXPECT_EQ(alsTekst(eenDoorgang.rijen), alsTekst(tweeStappen.rijen)) << bytes;
        EXPECT_EQ(eenDoorgang.nulRegel, tweeStappen.nulRegel) << bytes;
        EXPECT_EQ(eenDoorgang.openAanhalingRegel, tweeStappen.openAanhalingRegel) << bytes;
    }
    // A damaged marked text is refused as decodeer refuses it.
    MorvikImportLezer::Uitslag uitslag;
    wxString fout;
    // After the two-byte mark one byte is left, half a UTF-16 unit.
    EXPECT_FALSE(MorvikImportLezer::leesRijen(std::string("\xff\xfe\x41", 3), wxUniChar(';'), uitslag, fout));
    EXPECT_FALSE(fout.empty());
}

TEST(MorvikImportLezerDecodeer, beschadigdeTekstWordtGemeld)
{
    wxString tekst, fout;
    EXPECT_FALSE(MorvikImportLezer::decodeer(std::string("\xff\xfe\x41", 3), tekst, fout));
    EXPECT_FALSE(fout.empty());
    // A lone surrogate.
    EXPECT_FALSE(MorvikImportLezer::decodeer(std::string("\xff\xfe\x00\xd8\x41\x00", 6), tekst, fout));
    // Big-endian UTF-32 with the value 110000 hex, one above the last code point of Unicode,
    // 10FFFF.
    EXPECT_FALSE(MorvikImportLezer::decodeer(std::string("\0\0\xfe\xff\0\x11\0\0", 8), tekst, fout));
}

TEST(MorvikImportLezerGetallen, aantal)
{
    // Result 0 is a quantity, 1 an empty text and 2 a refusal. A text of just a space is refused,
    // not empty. Space in front is allowed, anything behind the digits is not, and 2147483647 is
    // the last value that fits.
    const struct
    {
        const char* tekst;
        int resultaat;
        int32_t waarde;
    } gevallen[] = {
        {"12", 0, 12},        {" 12", 0, 12},       {"+7", 0, 7},          {"12 pcs", 2, 0},
        {"-3", 2, 0},         {"", 1, 0},           {"3000000000", 2, 0},  {"2147483647", 0, 2147483647},
        {"2147483648", 2, 0}, {"99999999999999999999", 2, 0}, {" ", 2, 0}, {"1.5", 2, 0},
    };
    for (const auto& geval : gevallen)
    {
        // Starting from -1 shows that the value is set to 0 on an empty or refused text too, and
        // not left as it was.
        int32_t waarde = -1;
        EXPECT_EQ(MorvikImportLezer::leesAantal(wxString::FromUTF8(geval.tekst), waarde), geval.resultaat) << geval.tekst;
        EXPECT_EQ(waarde, geval.waarde) << geval.tekst;
    }
}

TEST(MorvikImportLezerGetallen, prijs)
{
    // The same text can be a price in one notation and be refused in the other: "0.10000" fails
    // where the dot separates thousands, because five digits follow it. "1,23" fails likewise with
    // the comma as thousands sign. A currency sign may stand in front, but a currency code behind
    // the number is refused.
    const struct
    {
        const char* tekst;
        char decimaal;
        char duizendtal;
        int resultaat;
        double waarde;
    } gevallen[] = {
        // en_US
        {"1,234.50", '.', ',', 0, 1234.5},
        {"$3.20", '.', ',', 0, 3.2},
        {"3.20 EUR", '.', ',', 2, 0.0},
        {"abc", '.', ',', 2, 0.0},
        {"$0.10000", '.', ',', 0, 0.1},
        {"$1,234.50", '.', ',', 0, 1234.5},
        {"1,23", '.', ',', 2, 0.0},
        {"", '.', ',', 1, 0.0},
        {"  2.5", '.', ',', 0, 2.5},
        {"-1.5", '.', ',', 2, 0.0},
        {"inf", '.', ',', 2, 0.0},
        {"nan", '.', ',', 2, 0.0},
        {"1e400", '.', ',', 2, 0.0},
        {"1.234,5", '.', ',', 2, 0.0},
        {",05", '.', ',', 2, 0.0},
        {".05", '.', ',', 0, 0.05},
        {"$.05", '.', ',', 0, 0.05},
        {"999999999999999999999999999999999999999999", '.', ',', 2, 0.0},
        // nl_NL
        {"1.234,50", ',', '.', 0, 1234.5},
        {"0.10000", ',', '.', 2, 0.0},
        {".10000", ',', '.', 2, 0.0},
        {",05", ',', '.', 0, 0.05},
        {"\xe2\x82\xac" "0,123", ',', '.', 0, 0.123},
        {"\xe2\x82\xac" "1.234,50", ',', '.', 0, 1234.5},
        {"12,5", ',', '.', 0, 12.5},
    };
    for (const auto& geval : gevallen)
    {
        double waarde = -1;
        EXPECT_EQ(MorvikImportLezer::leesPrijs(wxString::FromUTF8(geval.tekst), wxUniChar(geval.decimaal),
                                               wxUniChar(geval.duizendtal), waarde),
                  geval.resultaat)
            << geval.tekst;
        // Values such as 0.1 have no exact binary form, so the comparison allows the few last-bit
        // steps of EXPECT_DOUBLE_EQ. Refused and empty texts must overwrite the -1 with 0.
        EXPECT_DOUBLE_EQ(waarde, geval.waarde) << geval.tekst;
    }
}
}
