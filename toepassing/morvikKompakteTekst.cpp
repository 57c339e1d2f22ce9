/*
 * Keeps texts as UTF-8 in reference-counted pool blocks, where several texts can share one block.
 * A field holds only a pointer to its first text byte; the head just before that byte leads back
 * to the count, so copying and releasing need nothing else. Input is checked as UTF-8 or encoded
 * from wide characters, written to a new block, and then put in place of the old text. The release
 * that takes the count to zero gives the block back to the pool. An empty text is a null pointer
 * and has no block, and readers count on stored bytes being valid UTF-8.
 */
#include "morvikKompakteTekst.h"

#include "morvikGeheugenPoel.h"

#include <atomic>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// A block is a 4-byte reference count and its 4-byte size, followed by its
// texts. Each text has an 8-byte head (distance from the block's start to
// the text, length in bytes) and ends in a NUL; heads are kept 4-byte
// aligned. Blocks come from the record pool.
namespace
{
    using Teller = std::atomic<uint32_t>;
    // The first text's head starts right after these 8 bytes.
    constexpr size_t KOP = sizeof(Teller) + sizeof(uint32_t);
    constexpr size_t STUKKOP = 2 * sizeof(uint32_t);
    // Distances are kept in 32 bits.
    constexpr size_t GRENS = 0xFFFFFFF0u;

    static_assert(sizeof(Teller) == 4 && alignof(Teller) <= 4, "the count must fit the block's head");

    size_t stukGrootte(size_t lengte)
    {
        // Adds the NUL and rounds up to a multiple of four, so that the next head stays aligned. A
        // text of 5 bytes takes 8 + 5 + 1 = 14, rounded to 16.
        return (STUKKOP + lengte + 1 + 3) & ~static_cast<size_t>(3);
    }

    uint32_t leesU32(const char* p)
    {
        // memcpy reads the number out of raw characters without breaking the aliasing rules.
        uint32_t waarde;
        std::memcpy(&waarde, p, sizeof waarde);
        return waarde;
    }

    void schrijfU32(char* p, size_t waarde)
    {
        const uint32_t w = static_cast<uint32_t>(waarde);
        std::memcpy(p, &w, sizeof w);
    }

    Teller* tellerVan(const char* tekst)
    {
        // tekst must be the start of a stored text and not null. For the first text of a block the
        // distance is 16: the block's head and the text's own.
        const char* blok = tekst - leesU32(tekst - STUKKOP);
        return std::launder(reinterpret_cast<Teller*>(const_cast<char*>(blok)));
    }

    char* maakBlok(size_t grootte, uint32_t verwijzingen)
    {
        // verwijzingen must equal the number of fields that will point into the block, since each
        // of them releases it once. The size is stored because laatLos has to hand it back to the
        // pool.
        char* blok = static_cast<char*>(MorvikGeheugenPoel::neem(grootte));
        new (blok) Teller(verwijzingen);
        schrijfU32(blok + sizeof(Teller), grootte);
        return blok;
    }

    // Writes one text at positie inside the block; gives the text's start.
    char* schrijfStuk(char* blok, size_t positie, const char* utf8, size_t lengte)
    {
        // The distance counts from the block's start, not from this piece. After a first text of 5
        // bytes the second piece is at 24 and its text at 32.
        char* tekst = blok + positie + STUKKOP;
        schrijfU32(blok + positie, positie + STUKKOP);
        schrijfU32(blok + positie + sizeof(uint32_t), lengte);
        std::memcpy(tekst, utf8, lengte);
        tekst[lengte] = '\0';
        return tekst;
    }

    // One code point from valid UTF-8; p moves past it.
    uint32_t volgendTeken(const unsigned char*& p)
    {
        // The first byte tells how many follow, and nothing checks for the end, so the bytes must
        // have passed isGeldigeUtf8 or come from schrijfTeken. E2 82 AC gives 0x2000 | 0x80 | 0x2C
        // = U+20AC.
        const uint32_t b = *p++;
        if (b < 0x80)
            return b;
        if (b < 0xE0)
            return ((b & 0x1F) << 6) | (*p++ & 0x3F);
        if (b < 0xF0)
        {
            uint32_t c = (b & 0x0F) << 12;
            c |= (*p++ & 0x3Fu) << 6;
            return c | (*p++ & 0x3F);
        }
        uint32_t c = (b & 0x07) << 18;
        c |= (*p++ & 0x3Fu) << 12;
        c |= (*p++ & 0x3Fu) << 6;
        return c | (*p++ & 0x3F);
    }

    // A wide character as it goes into UTF-8: what no UTF-8 can hold (a lone
    // surrogate, a value past U+10FFFF) becomes the replacement character.
    uint32_t codePunt(wchar_t w)
    {
        const uint32_t c = static_cast<uint32_t>(w);
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return 0xFFFD;
        return c;
    }

    size_t utf8Grootte(uint32_t c)
    {
        // These limits must stay the same as in schrijfTeken: buffers are sized with this function
        // and filled with that one.
        return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }

    char* schrijfTeken(char* d, uint32_t c)
    {
        // The caller provides the room; the result points past the last byte written, ready for
        // the next character.
        if (c < 0x80)
            *d++ = static_cast<char>(c);
        else if (c < 0x800)
        {
            *d++ = static_cast<char>(0xC0 | (c >> 6));
            *d++ = static_cast<char>(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            *d++ = static_cast<char>(0xE0 | (c >> 12));
            *d++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *d++ = static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            *d++ = static_cast<char>(0xF0 | (c >> 18));
            *d++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *d++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *d++ = static_cast<char>(0x80 | (c & 0x3F));
        }
        return d;
    }
}

KompakteTekst& KompakteTekst::operator=(const KompakteTekst& ander) noexcept
{
    // Held before the old one is let go: ander may be this very field.
    const char* nieuw = ander.tekst;
    // With both fields on one block the count goes up and then down, so it cannot reach zero in
    // between.
    ander.houdVast();
    laatLos();
    tekst = nieuw;
    return *this;
}

KompakteTekst& KompakteTekst::operator=(KompakteTekst&& ander) noexcept
{
    // Moving a field onto itself would otherwise release its text and leave it empty. The count
    // stays as it is, because the reference only changes owner.
    if (this != &ander)
    {
        laatLos();
        tekst = ander.tekst;
        ander.tekst = nullptr;
    }
    return *this;
}

void KompakteTekst::houdVast() const noexcept
{
    // Relaxed order is enough: ander or this field already holds a reference, so the block cannot
    // go away during the addition.
    if (tekst)
        tellerVan(tekst)->fetch_add(1, std::memory_order_relaxed);
}

void KompakteTekst::laatLos() noexcept
{
    if (!tekst)
        return;
    // The count is looked up while tekst still points into the block; after that the field can be
    // made empty.
    Teller* teller = tellerVan(tekst);
    tekst = nullptr;
    // fetch_sub gives the count from before, so 1 means this was the last reference. The acquire
    // and release order makes other threads' use of the block finish before it is given back.
    if (teller->fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
        char* blok = reinterpret_cast<char*>(teller);
        const size_t grootte = leesU32(blok + sizeof(Teller));
        teller->~Teller();
        MorvikGeheugenPoel::geefTerug(blok, grootte);
    }
}

size_t KompakteTekst::utf8Lengte() const noexcept
{
    return tekst ? leesU32(tekst - sizeof(uint32_t)) : 0;
}

size_t KompakteTekst::length() const noexcept
{
    // Every byte that does not continue a sequence starts a character.
    size_t aantal = 0;
    const size_t n = utf8Lengte();
    // The bytes C3 A9 count as one character: C3 is a lead byte and A9 has the continuation bits
    // 10.
    for (size_t i = 0; i < n; ++i)
        aantal += (static_cast<unsigned char>(tekst[i]) & 0xC0) != 0x80;
    return aantal;
}

wxString KompakteTekst::alsWxString() const
{
    const size_t n = utf8Lengte();
    if (n == 0)
        return wxString();
    // With a narrower wchar_t a code point may need two units, which the loop below does not make,
    // so wxWidgets converts there.
    if constexpr (sizeof(wchar_t) != 4)
        return wxString::FromUTF8Unchecked(tekst, n);
    // At most one wide character per byte; the usual short text on the stack.
    wchar_t kort[256];
    std::vector<wchar_t> lang;
    wchar_t* doel = kort;
    if (n > sizeof kort / sizeof kort[0])
    {
        lang.resize(n);
        doel = lang.data();
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(tekst);
    const unsigned char* einde = p + n;
    size_t aantal = 0;
    // Stored sequences are complete, so p lands exactly on einde.
    while (p < einde)
        doel[aantal++] = static_cast<wchar_t>(volgendTeken(p));
    return wxString(doel, aantal);
}

bool KompakteTekst::isGeldigeUtf8(const char* utf8, size_t lengte) noexcept
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    size_t i = 0;
    while (i < lengte)
    {
        // Eight bytes without a high bit are all ASCII and are passed over in one step.
        if (i + 8 <= lengte)
        {
            uint64_t acht;
            std::memcpy(&acht, p + i, sizeof acht);
            if (!(acht & 0x8080808080808080ull))
            {
                i += 8;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80)
        {
            ++i;
            continue;
        }
        size_t volg;
        uint32_t c;
        // C0 and C1 could only begin overlong forms, so two-byte sequences start at C2 and need no
        // check for a lowest value later on.
        if (b >= 0xC2 && b <= 0xDF)
        {
            volg = 1;
            c = b & 0x1F;
        }
        else if (b >= 0xE0 && b <= 0xEF)
        {
            volg = 2;
            c = b & 0x0F;
        }
        else if (b >= 0xF0 && b <= 0xF4)
        {
            volg = 3;
            c = b & 0x07;
        }
        else
            return false;
        // The lead byte is in lengte - i as well: E2 with one byte after it gives 2 <= 2 and is
        // refused before p[i + 2] would be read.
        if (lengte - i <= volg)
            return false;
        for (size_t j = 1; j <= volg; ++j)
        {
            if ((p[i + j] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (p[i + j] & 0x3F);
        }
        // E0 80 80 gives 0, an overlong form, and ED A0 80 gives 0xD800, a surrogate; both have
        // well-formed bytes and are caught only here.
        if ((volg == 2 && c < 0x800) || (volg == 3 && c < 0x10000) || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += volg + 1;
    }
    return true;
}

void KompakteTekst::zetUtf8(const char* utf8, size_t lengte)
{
    // The source may lie in this field's own text, because vulSamen copies before it releases.
    const Stuk stuk{this, utf8, lengte};
    vulSamen(&stuk, 1);
}

void KompakteTekst::zetUtf8(const char* utf8)
{
    zetUtf8(utf8, utf8 ? std::strlen(utf8) : 0);
}

void KompakteTekst::vulSamen(const Stuk* stukken, size_t aantal)
{
    constexpr size_t MEESTE = 16;
    if (aantal > MEESTE)
    {
        // The arrays below have a fixed size, so a longer list gives each text a block of its own.
        for (size_t i = 0; i < aantal; ++i)
            stukken[i].doel->zetUtf8(stukken[i].utf8, stukken[i].lengte);
        return;
    }
    bool geldig[MEESTE];
    size_t grootte = KOP;
    uint32_t gevuld = 0;
    for (size_t i = 0; i < aantal; ++i)
    {
        const Stuk& s = stukken[i];
        // A null, empty or invalid piece takes no room and no reference; its target becomes empty.
        geldig[i] = s.utf8 && s.lengte > 0 && isGeldigeUtf8(s.utf8, s.lengte);
        if (!geldig[i])
            continue;
        if (s.lengte > GRENS || grootte > GRENS - stukGrootte(s.lengte))
        {
            // Too large for one block: each text in its own.
            if (aantal == 1)
                throw std::length_error("KompakteTekst: text too long");
            for (size_t j = 0; j < aantal; ++j)
                stukken[j].doel->zetUtf8(stukken[j].utf8, stukken[j].lengte);
            return;
        }
        grootte += stukGrootte(s.lengte);
        // Becomes the block's starting count, one for each text written into it.
        ++gevuld;
    }
    // All bytes are copied before any target lets go of its old block: a
    // source may lie inside one.
    char* blok = gevuld ? maakBlok(grootte, gevuld) : nullptr;
    const char* nieuw[MEESTE];
    size_t positie = KOP;
    for (size_t i = 0; i < aantal; ++i)
    {
        nieuw[i] = nullptr;
        if (geldig[i])
        {
            // positie moves by the same stukGrootte that was added up above, so the pieces exactly
            // fill the block. Texts of 5 and 3 bytes take 8 + 16 + 12 = 36 bytes, with the texts
            // at 16 and 32.
            nieuw[i] = schrijfStuk(blok, positie, stukken[i].utf8, stukken[i].lengte);
            positie += stukGrootte(stukken[i].lengte);
        }
    }
    for (size_t i = 0; i < aantal; ++i)
    {
        // A target listed twice keeps its last piece: the second turn releases the reference taken
        // in the first.
        stukken[i].doel->laatLos();
        stukken[i].doel->tekst = nieuw[i];
    }
}

void KompakteTekst::vulSamen(const WijdStuk* stukken, size_t aantal)
{
    constexpr size_t MEESTE = 16;
    if (sizeof(wchar_t) != 4 || aantal > MEESTE)
    {
        for (size_t i = 0; i < aantal; ++i)
            stukken[i].doel->zet(*stukken[i].tekst);
        return;
    }
    // The texts as UTF-8 one after another, then filled as UTF-8 pieces.
    thread_local std::string utf8;
    utf8.clear();
    size_t begin[MEESTE + 1];
    for (size_t i = 0; i < aantal; ++i)
    {
        // Kept as offsets, since a later resize may move the buffer; the pointers are made after
        // the last text is in.
        begin[i] = utf8.size();
        const wxString& t = *stukken[i].tekst;
        const wchar_t* w = t.wx_str();
        const size_t n = t.length();
        size_t lengte = 0;
        for (size_t k = 0; k < n; ++k)
            lengte += utf8Grootte(codePunt(w[k]));
        utf8.resize(begin[i] + lengte);
        char* d = &utf8[0] + begin[i];
        for (size_t k = 0; k < n; ++k)
            d = schrijfTeken(d, codePunt(w[k]));
    }
    // One extra entry lets the last length be found as a difference, like the others.
    begin[aantal] = utf8.size();
    Stuk utf8Stukken[MEESTE];
    for (size_t i = 0; i < aantal; ++i)
        utf8Stukken[i] = {stukken[i].doel, utf8.data() + begin[i], begin[i + 1] - begin[i]};
    vulSamen(utf8Stukken, aantal);
}

void KompakteTekst::zet(const wxString& nieuw)
{
    // Keeps the rule that empty is null, on which empty() rests.
    if (nieuw.empty())
    {
        laatLos();
        return;
    }
    if constexpr (sizeof(wchar_t) != 4)
    {
        const wxScopedCharBuffer utf8 = nieuw.utf8_str();
        zetUtf8(utf8.data(), utf8.length());
        return;
    }
    // Straight from the wide characters: no converted copy in between.
    const wchar_t* w = nieuw.wx_str();
    const size_t n = nieuw.length();
    size_t lengte = 0;
    for (size_t i = 0; i < n; ++i)
        lengte += utf8Grootte(codePunt(w[i]));
    // The 4 leaves room for the NUL and at most three bytes of rounding.
    if (lengte > GRENS - KOP - STUKKOP - 4)
        throw std::length_error("KompakteTekst: text too long");
    char* blok = maakBlok(KOP + stukGrootte(lengte), 1);
    char* tekstStart = blok + KOP + STUKKOP;
    // The head is written here rather than by schrijfStuk because the characters are encoded
    // straight into the block.
    schrijfU32(blok + KOP, KOP + STUKKOP);
    schrijfU32(blok + KOP + sizeof(uint32_t), lengte);
    char* d = tekstStart;
    for (size_t i = 0; i < n; ++i)
        d = schrijfTeken(d, codePunt(w[i]));
    *d = '\0';
    // A throw before this point leaves the old text in place.
    laatLos();
    tekst = tekstStart;
}

bool KompakteTekst::operator==(const KompakteTekst& ander) const noexcept
{
    // Covers copies that share a text, and two empty fields.
    if (tekst == ander.tekst)
        return true;
    const size_t n = utf8Lengte();
    // Valid UTF-8 has one form for each code point, so equal texts have equal bytes.
    return n == ander.utf8Lengte() && std::memcmp(utf8(), ander.utf8(), n) == 0;
}

bool KompakteTekst::isGelijkUtf8(const char* utf8Tekst, size_t lengte) const noexcept
{
    return lengte == utf8Lengte() && std::memcmp(utf8(), utf8Tekst, lengte) == 0;
}

bool KompakteTekst::isGelijk(const wchar_t* wijd, size_t lengte) const noexcept
{
    const size_t n = utf8Lengte();
    // A character takes one to four bytes.
    if (n < lengte || n > 4 * lengte)
        return false;
    if (n == 0)
        return true;
    if constexpr (sizeof(wchar_t) != 4)
        return alsWxString().IsSameAs(wxString(wijd, lengte));
    const unsigned char* p = reinterpret_cast<const unsigned char*>(tekst);
    const unsigned char* einde = p + n;
    size_t i = 0;
    while (p < einde)
    {
        // The test on i must come first, as wijd may end at lengte without a NUL.
        if (i == lengte || volgendTeken(p) != static_cast<uint32_t>(wijd[i]))
            return false;
        ++i;
    }
    return i == lengte;
}

bool KompakteTekst::IsSameAs(const wxString& ander, bool hoofdletters) const
{
    // Only the comparison without case has to build a wxString.
    if (hoofdletters)
        return *this == ander;
    return alsWxString().IsSameAs(ander, false);
}

bool operator<(const KompakteTekst& a, const KompakteTekst& b) noexcept
{
    const size_t na = a.utf8Lengte();
    const size_t nb = b.utf8Lengte();
    // When the shared part is equal the shorter text comes first: "ab" before "abc".
    const int c = std::memcmp(a.utf8(), b.utf8(), na < nb ? na : nb);
    return c < 0 || (c == 0 && na < nb);
}

std::ostream& operator<<(std::ostream& uit, const KompakteTekst& tekst)
{
    // Written by length, so a NUL inside the text does not cut it short.
    return uit.write(tekst.utf8(), static_cast<std::streamsize>(tekst.utf8Lengte()));
}
