/*
 * Checks that KompakteTekst behaves like a wxString with the same contents while giving out those
 * contents as UTF-8, and that MorvikGeheugenPoel hands out aligned slots that don't overlap. One
 * table of sample texts feeds the round trip, the pairwise comparison and the wide bulk fill, with
 * wxString itself as the reference. Separate tests cover malformed bytes, copies that share
 * storage, and fields filled together whose storage must outlive the other fields. The pool test
 * works on the allocator directly, giving each slot back with the size it was asked for.
 */
#include "morvikGeheugenPoel.h"
#include "morvikKompakteTekst.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // FromUTF8 keeps the result independent of the locale, which a plain narrow-string constructor
    // would use for decoding.
    wxString w(const char* utf8) { return wxString::FromUTF8(utf8); }

    // The count is in repeats, not characters: "Ωab" 2000 times gives 6000 characters but 8000
    // UTF-8 bytes, as Ω takes two.
    wxString herhaald(const char* stuk, size_t keer)
    {
        wxString uit;
        for (size_t i = 0; i < keer; ++i)
            uit += w(stuk);
        return uit;
    }

    struct Geval
    {
        const char* wat;
        wxString tekst;
    };

    // Order matters to one caller: the bulk fill test takes index 3 and expects the ohm text
    // there, so add new cases at the end.
    std::vector<Geval> gevallen()
    {
        // Built in pieces because a literal with a zero inside would be cut off at that zero when
        // read as a C string.
        wxString metNul(wxS("a"));
        metNul += wxUniChar(0);
        metNul += wxS("b");
        return {
            {"leeg", wxString()},
            {"ascii", wxS("BC547")},
            {"micro", w("10 µF")},
            {"ohm", w("4k7 Ω ±5%")},
            {"alleen niet-ascii", w("ΩµÄ€")},
            {"vier bytes", w("clef 𝄞 end")},
            {"aanhalingstekens", w("O'Neil \"quoted\" 'single' \\ backslash")},
            {"regels en tab", wxS("a\nb\tc\r\n")},
            {"nul in het midden", metNul},
            // Around the stack buffer of the conversion and a long text.
            {"256 tekens", herhaald("x", 256)},
            {"257 tekens", herhaald("x", 257)},
            {"lang met niet-ascii", herhaald("Ωab", 2000)},
        };
    }
}

TEST(KompakteTekst, HeenEnTerugViaWxString)
{
    for (const Geval& g : gevallen())
    {
        SCOPED_TRACE(g.wat);
        KompakteTekst t;
        t = g.tekst;
        const wxString terug = t;
        EXPECT_TRUE(terug == g.tekst);
        EXPECT_EQ(terug.length(), g.tekst.length());
        EXPECT_TRUE(t == g.tekst);
        EXPECT_TRUE(g.tekst == t);
        EXPECT_FALSE(t != g.tekst);
        EXPECT_EQ(t.empty(), g.tekst.empty());
        EXPECT_EQ(t.IsEmpty(), g.tekst.IsEmpty());
        EXPECT_EQ(t.length(), g.tekst.length());

        const wxScopedCharBuffer utf8 = g.tekst.utf8_str();
        ASSERT_EQ(t.utf8Lengte(), utf8.length());
        // memcmp rather than a string compare, so that the case with a zero in the middle is
        // checked past that zero.
        EXPECT_EQ(std::memcmp(t.utf8(), utf8.data(), utf8.length()), 0);
        // The terminator lies outside the reported length and must be there for the empty text
        // too, so utf8() may not return null.
        EXPECT_EQ(t.utf8()[t.utf8Lengte()], '\0');

        // Filled from raw bytes: the same text, equal as a field.
        KompakteTekst rauw;
        rauw.zetUtf8(utf8.data(), utf8.length());
        EXPECT_TRUE(rauw == t);
        EXPECT_TRUE(wxString(rauw) == g.tekst);

        // Formatting uses the text as the wxString would be.
        EXPECT_TRUE(wxString::Format(wxS("[%s]"), t) == wxString::Format(wxS("[%s]"), g.tekst));
    }
}

TEST(KompakteTekst, VergelijkenMetAndereTeksten)
{
    // Each text meets each other one in both orders, and itself, so equality and ordering are
    // checked from both sides.
    const std::vector<Geval> alle = gevallen();
    for (const Geval& a : alle)
        for (const Geval& b : alle)
        {
            SCOPED_TRACE(std::string(a.wat) + " / " + b.wat);
            const KompakteTekst ka(a.tekst), kb(b.tekst);
            const bool gelijk = a.tekst == b.tekst;
            EXPECT_EQ(ka == kb, gelijk);
            EXPECT_EQ(ka == b.tekst, gelijk);
            EXPECT_EQ(ka != b.tekst, !gelijk);
            EXPECT_EQ(ka < kb, a.tekst.compare(b.tekst) < 0);
        }

    const KompakteTekst mu(w("µF"));
    EXPECT_TRUE(mu == "µF");
    EXPECT_TRUE(mu == wxS("\u00b5F"));
    EXPECT_TRUE(mu != w("µf"));
    EXPECT_TRUE(mu != w("µF "));
    EXPECT_TRUE(mu.IsSameAs(w("µf"), false));
    EXPECT_FALSE(mu.IsSameAs(w("µf")));
    EXPECT_LT(KompakteTekst(wxS("abc")).Cmp(wxS("abd")), 0);
    EXPECT_TRUE(KompakteTekst(w("Ω-R1")).Contains(wxS("R1")));
    EXPECT_TRUE(KompakteTekst(wxS("BC547")).Lower() == wxS("bc547"));
    // A shorter wide text that a longer UTF-8 text begins with.
    EXPECT_FALSE(KompakteTekst(w("ΩΩ")) == w("Ω"));
    // Ω is two bytes in UTF-8 and "ab" is two wide characters, so matching counts alone must not
    // make them equal.
    EXPECT_FALSE(KompakteTekst(w("Ω")) == wxS("ab"));
}

TEST(KompakteTekst, OngeldigeUtf8WordtLeeg)
{
    // wx's converter lets the last three through as odd characters; a
    // field never holds them.
    struct
    {
        const char* wat;
        // Paired with an explicit length. The Latin-1 entry splits its literal because F is a hex
        // digit and would otherwise be read as part of the \x escape.
        const char* bytes;
        size_t lengte;
        // Whether wxString::FromUTF8 also gives an empty string for these bytes; false marks where
        // the field is stricter than wx.
        bool wxOokLeeg;
    } fout[] = {
        {"losse vervolgbyte", "a\x80z", 3, true},
        {"afgebroken reeks", "\xE2\x82", 2, true},
        {"te lange vorm", "\xC0\xAF", 2, true},
        {"verkeerde vervolgbyte", "\xC3\x28", 2, true},
        {"latin-1 in plaats van utf-8", "\xB5" "F", 2, true},
        {"ongeldig na acht ascii", "12345678\xFF", 9, true},
        {"te lange drie bytes", "\xE0\x80\xAF", 3, false},
        {"surrogaat", "\xED\xA0\x80", 3, false},
        {"voorbij U+10FFFF", "\xF4\x90\x80\x80", 4, false},
    };
    for (const auto& g : fout)
    {
        SCOPED_TRACE(g.wat);
        EXPECT_FALSE(KompakteTekst::isGeldigeUtf8(g.bytes, g.lengte));
        // Starts filled, so an empty result proves that rejected input clears the old text instead
        // of leaving it.
        KompakteTekst t(wxS("vorig"));
        t.zetUtf8(g.bytes, g.lengte);
        EXPECT_TRUE(t.empty());
        EXPECT_EQ(wxString::FromUTF8(g.bytes, g.lengte).empty(), g.wxOokLeeg);
    }
    // These bytes encode U+10FFFF, the highest code point; the last table entry, F4 90 80 80, is
    // one past it.
    EXPECT_TRUE(KompakteTekst::isGeldigeUtf8("\xF4\x8F\xBF\xBF", 4));
    KompakteTekst nul;
    nul.zetUtf8(nullptr, 0);
    EXPECT_TRUE(nul.empty());
    EXPECT_STREQ(nul.utf8(), "");
}

TEST(KompakteTekst, KopieenDelenEnBlijvenZelfstandig)
{
    auto origineel = std::make_unique<KompakteTekst>(w("10 µF"));
    KompakteTekst kopie = *origineel;
    KompakteTekst tweede;
    tweede = kopie;
    // Compares pointers, not text: a copy shares the bytes of its source.
    EXPECT_EQ(kopie.utf8(), origineel->utf8());
    // Destroying the first owner must leave the shared bytes alive for the two copies.
    origineel.reset();
    EXPECT_TRUE(kopie == w("10 µF"));
    tweede = w("Ω");
    EXPECT_TRUE(kopie == w("10 µF"));
    tweede += wxS("2");
    EXPECT_TRUE(tweede == w("Ω2"));
    KompakteTekst verhuisd(std::move(kopie));
    EXPECT_TRUE(kopie.empty());
    EXPECT_TRUE(verhuisd == w("10 µF"));
    // Self-assignment must not release the text before taking it over again.
    verhuisd = verhuisd;
    EXPECT_TRUE(verhuisd == w("10 µF"));
    verhuisd.clear();
    EXPECT_TRUE(verhuisd.empty());

    // Set from its own bytes: the old block is let go only after the copy.
    KompakteTekst zelf(herhaald("Ωx", 50));
    // Skips the two bytes of the first Ω, so 148 of the 150 bytes remain; that is one character
    // less, hence Mid(1) below.
    zelf.zetUtf8(zelf.utf8() + 2, zelf.utf8Lengte() - 2);
    EXPECT_TRUE(zelf == herhaald("Ωx", 50).Mid(1));
}

TEST(KompakteTekst, SamenGevuldInEenBlok)
{
    KompakteTekst velden[5];
    // Old contents show that a zero-length piece empties its field rather than skipping it.
    velden[4] = wxS("oud");
    const std::string lang(3000, 'q');
    const KompakteTekst::Stuk stukken[] = {
        {&velden[0], "µF", std::strlen("µF")},
        {&velden[1], nullptr, 0},
        {&velden[2], "\xC3\x28", 2},
        {&velden[3], lang.data(), lang.size()},
        {&velden[4], "", 0},
    };
    KompakteTekst::vulSamen(stukken, 5);
    EXPECT_TRUE(velden[0] == w("µF"));
    EXPECT_TRUE(velden[1].empty());
    EXPECT_TRUE(velden[2].empty());
    EXPECT_EQ(velden[3].utf8Lengte(), lang.size());
    EXPECT_TRUE(velden[4].empty());

    // Each field outlives the others: the block goes with the last one.
    KompakteTekst bewaard = velden[3];
    for (KompakteTekst& v : velden)
        v.clear();
    EXPECT_EQ(std::string(bewaard.utf8()), lang);
}

TEST(KompakteTekst, WijdSamenGevuldAlsElkApart)
{
    // Every case of the table in one block, then each field read back as
    // a field set on its own reads; a lone surrogate as well.
    std::vector<Geval> alle = gevallen();
    // A lone surrogate has no valid UTF-8 form. No particular result is spelled out, only that the
    // bulk fill agrees with a single assignment and that the field isn't empty.
    wxString surrogaat(wxS("x"));
    surrogaat += wxUniChar(0xD800);
    alle.push_back({"los surrogaat", surrogaat});
    // Sized once, after the last case is added: the pieces hold pointers into both vectors, and
    // growth would leave them dangling.
    std::vector<KompakteTekst> velden(alle.size());
    std::vector<KompakteTekst::WijdStuk> stukken;
    for (size_t i = 0; i < alle.size(); ++i)
        stukken.push_back({&velden[i], &alle[i].tekst});
    KompakteTekst::vulSamen(stukken.data(), stukken.size());
    for (size_t i = 0; i < alle.size(); ++i)
    {
        SCOPED_TRACE(alle[i].wat);
        KompakteTekst apart;
        apart = alle[i].tekst;
        EXPECT_TRUE(velden[i] == apart);
        EXPECT_EQ(velden[i].empty(), alle[i].tekst.empty());
    }
    // The block lives as long as its last field.
    KompakteTekst bewaard = velden[3];
    velden.clear();
    EXPECT_TRUE(bewaard == w("4k7 Ω ±5%"));
}

TEST(MorvikGeheugenPoel, PlekkenZijnUitgelijndEnApart)
{
    std::vector<std::pair<unsigned char*, size_t>> plekken;
    // Sizes sit on and just past multiples of 16 and at 512 and 513, with 300 slots each, so 2700
    // are held at once.
    for (size_t grootte : {1u, 15u, 16u, 17u, 136u, 200u, 512u, 513u, 4000u})
        for (int i = 0; i < 300; ++i)
        {
            auto* plek = static_cast<unsigned char*>(MorvikGeheugenPoel::neem(grootte));
            ASSERT_EQ(reinterpret_cast<uintptr_t>(plek) % 16, 0u);
            // The fill value is the slot's own index modulo 256, taken before it is added; slot
            // 257 gets 1. Neighbours in the list therefore differ, and an overlap shows up when
            // all are read back.
            std::memset(plek, static_cast<int>(plekken.size() & 0xFF), grootte);
            plekken.emplace_back(plek, grootte);
        }
    for (size_t i = 0; i < plekken.size(); ++i)
    {
        const auto [plek, grootte] = plekken[i];
        for (size_t j = 0; j < grootte; ++j)
            ASSERT_EQ(plek[j], static_cast<unsigned char>(i & 0xFF)) << "slot " << i << " overwritten";
    }
    // Read while all slots are still held, as the upper bound for the count after they are
    // returned.
    const size_t inGebruik = MorvikGeheugenPoel::inGebruik();
    for (auto [plek, grootte] : plekken)
        MorvikGeheugenPoel::geefTerug(plek, grootte);
    EXPECT_LE(MorvikGeheugenPoel::inGebruik(), inGebruik);
    // A returned slot is handed out again.
    void* eerste = MorvikGeheugenPoel::neem(136);
    MorvikGeheugenPoel::geefTerug(eerste, 136);
    void* weer = MorvikGeheugenPoel::neem(136);
    // The same address is expected only when the pool has reserved memory. It must then be the
    // slot just returned, not merely some free one.
    if (MorvikGeheugenPoel::gereserveerd() > 0)
    {
        EXPECT_EQ(weer, eerste);
    }
    MorvikGeheugenPoel::geefTerug(weer, 136);
}
}
