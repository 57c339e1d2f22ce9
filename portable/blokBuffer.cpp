/*
 * Holds terminator-ended byte text in a fixed storage, owned or borrowed, and turns it into
 * numbers and strings. The text length is not stored: readers search for the terminator byte again
 * each time, so a change to the bytes takes effect at once. The formatter builds each conversion
 * as a separate string, pads it and passes it to a small writer that drops what does not fit and
 * keeps one byte for the closing NUL. A buffer that was moved from or wrapped around null has size
 * 0, and its text length is then 0.
 */
#include "blokBuffer.h"

#include <wx/string.h>
#include <wx/translation.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace
{
    // Numbers in a format (width, precision) stop growing here; the output
    // is bounded by the storage long before.
    constexpr uint32_t MAX_FORMAAT_GETAL = 100000000u;

    // Writes into the storage and never past size - 1; the closing NUL goes
    // into the byte after the last character.
    class Schrijver
    {
    public:
        // One byte is set aside for the closing NUL. A size of 0 is handled apart, since 0 - 1
        // would wrap to a huge room.
        Schrijver(uint8_t* data, uint64_t grootte)
            : data(data), ruimte(grootte == 0 ? 0 : grootte - 1)
        {
        }

        bool isVol() const { return geschreven >= ruimte; }

        void schrijf(char teken)
        {
            if (!isVol())
                data[geschreven++] = static_cast<uint8_t>(teken);
        }

        void schrijf(const std::string& tekst)
        {
            for (char teken : tekst)
            {
                if (isVol())
                    return;
                schrijf(teken);
            }
        }

        // The test for a full storage bounds the loop, so a width of 100,000,000 costs no more
        // steps than the storage has bytes.
        void vul(char teken, uint64_t aantal)
        {
            for (uint64_t i = 0; i < aantal && !isVol(); ++i)
                schrijf(teken);
        }

        // Only called for a storage of at least one byte.
        uint64_t sluitAf()
        {
            data[geschreven] = 0;
            return geschreven;
        }

    private:
        uint8_t* data;
        uint64_t ruimte;
        // Both the count and the index of the next free byte. It never passes ruimte, so the NUL
        // written by sluitAf lands inside the storage.
        uint64_t geschreven = 0;
    };

    // Moves the caller's pointer past all the digits, including those that no longer count. The
    // last accepted step starts from at most 99,999,999 and gives at most 999,999,999, which fits
    // in 32 bits; the result is then capped.
    uint32_t leesFormaatGetal(const char*& p)
    {
        uint32_t getal = 0;
        while (*p >= '0' && *p <= '9')
        {
            if (getal < MAX_FORMAAT_GETAL)
                getal = getal * 10 + static_cast<uint32_t>(*p - '0');
            ++p;
        }
        return std::min(getal, MAX_FORMAAT_GETAL);
    }

    int cijferWaarde(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        // Above both number bases in use, so that a single comparison with the base ends a number
        // at a digit or a stranger alike.
        return 99;
    }

    bool isWitruimte(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }
}

BlokBuffer::BlokBuffer(uint64_t grootte)
    : data(new uint8_t[grootte]()), grootte(grootte), isEigenaar(true), afsluiter(0)
{
}

// Each character becomes exactly one byte, so length + 1 bytes hold the text and its NUL without
// cutting anything off.
BlokBuffer::BlokBuffer(const wxString& tekst)
    : BlokBuffer(static_cast<uint64_t>(tekst.length()) + 1)
{
    std::string zevenBits;
    zevenBits.reserve(tekst.length());
    for (wxString::const_iterator it = tekst.begin(); it != tekst.end(); ++it)
    {
        const wxUint32 teken = static_cast<wxUint32>((*it).GetValue());
        if (teken == 0)
            break;
        zevenBits.push_back(teken < 128 ? static_cast<char>(teken) : '_');
    }
    zetTekst(zevenBits.c_str(), 0);
}

// The memory must outlive this object, which never frees it. Null gives an empty buffer whatever
// length was passed.
BlokBuffer::BlokBuffer(void* geheugen, uint64_t lengte, uint8_t afsluiter)
    : data(static_cast<uint8_t*>(geheugen)), grootte(lengte), isEigenaar(false), afsluiter(afsluiter)
{
    if (data == nullptr)
    {
        grootte = 0;
        return;
    }
    // The measured size includes the terminator: "abc" with its NUL gives 4. The caller must make
    // sure that the memory is readable up to the terminator or the search limit.
    if (grootte == 0)
    {
        const void* gevonden = std::memchr(data, afsluiter, MAX_GEMETEN_LENGTE - 1);
        grootte = gevonden != nullptr
                      ? static_cast<uint64_t>(static_cast<const uint8_t*>(gevonden) - data) + 1
                      : MAX_GEMETEN_LENGTE;
    }
}

BlokBuffer::~BlokBuffer()
{
    geefVrij();
}

BlokBuffer::BlokBuffer(BlokBuffer&& ander) noexcept
    : data(ander.data), grootte(ander.grootte), isEigenaar(ander.isEigenaar), afsluiter(ander.afsluiter)
{
    // The source gives up ownership, otherwise both destructors would free the same storage.
    ander.data = nullptr;
    ander.grootte = 0;
    ander.isEigenaar = false;
}

BlokBuffer& BlokBuffer::operator=(BlokBuffer&& ander) noexcept
{
    // Without this test a move onto itself would free the storage and then lose the pointer to it.
    if (this != &ander)
    {
        geefVrij();
        data = std::exchange(ander.data, nullptr);
        grootte = std::exchange(ander.grootte, 0);
        isEigenaar = std::exchange(ander.isEigenaar, false);
        afsluiter = ander.afsluiter;
    }
    return *this;
}

// Borrowed memory is only let go, not deleted. The fields are cleared so that a second call has
// nothing left to free.
void BlokBuffer::geefVrij()
{
    if (isEigenaar)
        delete[] data;
    data = nullptr;
    grootte = 0;
    isEigenaar = false;
}

uint64_t BlokBuffer::geefTekstLengte() const
{
    if (data == nullptr || grootte == 0)
        return 0;
    // Without a terminator the text fills the whole storage, so callers must pass this length on
    // and not count on a byte that ends the text.
    const void* gevonden = std::memchr(data, afsluiter, grootte);
    return gevonden != nullptr ? static_cast<uint64_t>(static_cast<const uint8_t*>(gevonden) - data) : grootte;
}

uint64_t BlokBuffer::zetTekst(const char* tekst, uint64_t positie)
{
    if (data == nullptr || positie >= grootte)
        return 0;
    // The test above keeps this from wrapping. In 8 bytes from position 5 there is room for 2:
    // "abc" is stored as "ab" in bytes 5 and 6, with the NUL in byte 7.
    const uint64_t ruimte = grootte - 1 - positie;
    // strnlen looks no further into the source than what fits. A null text counts as empty, so
    // that only the NUL is written.
    const uint64_t aantal = tekst != nullptr ? strnlen(tekst, ruimte) : 0;
    if (aantal > 0)
        std::memcpy(data + positie, tekst, aantal);
    // Bytes before the position stay as they were; a NUL among them still ends the text there.
    afsluiter = 0;
    data[positie + aantal] = 0;
    return aantal;
}

uint64_t BlokBuffer::kopieerVan(const BlokBuffer& bron, uint64_t positie, uint64_t aantal)
{
    if (aantal == 0)
        aantal = bron.geefTekstLengte();
    if (data == nullptr || positie >= grootte)
        return 0;
    // The source's size is a limit too, because the caller may ask for more bytes than the source
    // has.
    aantal = std::min({aantal, grootte - positie, bron.grootte});
    // memmove, because two buffers may wrap overlapping memory, or the source may be this buffer
    // itself.
    if (aantal > 0)
        std::memmove(data + positie, bron.data, aantal);
    afsluiter = bron.afsluiter;
    // A copy that reaches the end of the storage has its last byte replaced by the terminator; the
    // returned count still includes that byte.
    data[std::min(grootte - 1, positie + aantal)] = afsluiter;
    return aantal;
}

bool BlokBuffer::vindByte(uint8_t byte) const
{
    // The terminator is not part of the text, so looking for that byte itself gives false.
    const uint64_t lengte = geefTekstLengte();
    return lengte > 0 && std::memchr(data, byte, lengte) != nullptr;
}

uint32_t BlokBuffer::leesGetal() const
{
    const std::string tekst = naarString();
    // The base follows from the whole text, also from letters behind the number: "12 beta" is read
    // in base 16 and gives 18.
    const bool hexadecimaal = tekst.find_first_of("abcdefABCDEF") != std::string::npos;
    const uint64_t grondtal = hexadecimaal ? 16 : 10;

    size_t i = 0;
    while (i < tekst.size() && isWitruimte(tekst[i]))
        ++i;
    bool negatief = false;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-'))
    {
        negatief = tekst[i] == '-';
        ++i;
    }
    // strtoul takes the 0x only when a hexadecimal digit follows it.
    if (hexadecimaal && i + 2 < tekst.size() && tekst[i] == '0' && (tekst[i + 1] == 'x' || tekst[i + 1] == 'X')
        && cijferWaarde(tekst[i + 2]) < 16)
        i += 2;

    // The desktop original read with a 32-bit unsigned long: a number that
    // does not fit gives the largest value, whatever its sign.
    uint64_t getal = 0;
    // Kept apart from the value, because the largest value can also be a real one: "-4294967295"
    // fits and gives 1, "-4294967296" does not fit and gives 0xFFFFFFFF.
    bool teGroot = false;
    for (; i < tekst.size(); ++i)
    {
        const int cijfer = cijferWaarde(tekst[i]);
        if (cijfer >= static_cast<int>(grondtal))
            break;
        getal = getal * grondtal + static_cast<uint64_t>(cijfer);
        // Pulling the value back at every step keeps the next one, at most 0xFFFFFFFF * 16 + 15,
        // well within 64 bits.
        if (getal > 0xFFFFFFFFull)
        {
            teGroot = true;
            getal = 0xFFFFFFFFull;
        }
    }
    if (teGroot)
        return 0xFFFFFFFFu;
    uint32_t uitkomst = static_cast<uint32_t>(getal);
    // Unsigned negation wraps around, so "-1" gives 0xFFFFFFFF.
    if (negatief)
        uitkomst = 0u - uitkomst;
    return uitkomst;
}

std::string BlokBuffer::naarString() const
{
    return std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(geefTekstLengte()));
}

wxString BlokBuffer::naarWxString() const
{
    const uint64_t lengte = geefTekstLengte();
    // Also covers a buffer without storage. The test further down is still needed, since bytes
    // that the conversion rejects give an empty string.
    if (lengte == 0)
        return wxString();
    const wxString tekst(reinterpret_cast<const char*>(data), *wxConvCurrent, static_cast<size_t>(lengte));
    // The empty text would give the catalog's header back.
    if (tekst.empty())
        return tekst;
    return wxGetTranslation(tekst);
}

int BlokBuffer::formatteer(const char* formaat, ...)
{
    va_list argumenten;
    va_start(argumenten, formaat);
    const int geschreven = formatteerLijst(formaat, argumenten);
    va_end(argumenten);
    return geschreven;
}

// Takes its arguments from the list as the conversions come by, so the caller must not read on
// from the same list afterwards. It stops as soon as the storage is full and leaves the remaining
// arguments unread.
int BlokBuffer::formatteerLijst(const char* formaat, va_list argumenten)
{
    if (data == nullptr || grootte == 0)
        return 0;
    Schrijver uit(data, grootte);
    const char* p = formaat != nullptr ? formaat : "";

    while (*p != '\0' && !uit.isVol())
    {
        if (*p != '%')
        {
            uit.schrijf(*p++);
            continue;
        }
        ++p;
        if (*p == '\0')
            break;
        if (*p == '%')
        {
            uit.schrijf('%');
            ++p;
            continue;
        }

        // The order is fixed: one minus, then zeros, then the width. In "%0-5d" the minus is taken
        // for the conversion letter and "5d" is written as plain text.
        bool links = false;
        bool nullen = false;
        if (*p == '-')
        {
            links = true;
            ++p;
        }
        while (*p == '0')
        {
            nullen = true;
            ++p;
        }
        const uint32_t breedte = leesFormaatGetal(p);
        bool heeftPrecisie = false;
        uint32_t precisie = 0;
        if (*p == '.')
        {
            ++p;
            // A point without digits means precision 0. Only the f conversion uses the precision;
            // for the others it is read and ignored.
            heeftPrecisie = true;
            precisie = leesFormaatGetal(p);
        }
        // On Windows long is 32 bits, so "l" changed nothing there. Here the
        // caller passes a 64-bit long, which is read as such and shown with
        // its low 32 bits, as on Windows.
        const bool lang = *p == 'l';
        if (lang)
            ++p;

        const char letter = *p;
        if (letter == '\0')
            break;
        ++p;

        std::string tekst;
        bool tekenVooraan = false; // a minus sign that zeros go behind
        switch (letter)
        {
        case 'd':
        {
            const int32_t waarde = lang ? static_cast<int32_t>(static_cast<uint32_t>(va_arg(argumenten, long)))
                                        : static_cast<int32_t>(va_arg(argumenten, int));
            const bool negatief = waarde < 0;
            // Negating in unsigned arithmetic also works for the smallest int32, whose magnitude
            // 2147483648 does not fit in an int32.
            const uint32_t grootte32 = negatief ? 0u - static_cast<uint32_t>(waarde) : static_cast<uint32_t>(waarde);
            tekst = formatteerGeheelGetal(grootte32, 10, false, negatief);
            tekenVooraan = negatief;
            break;
        }
        case 'u':
        case 'x':
        case 'X':
        {
            const uint32_t waarde = lang ? static_cast<uint32_t>(va_arg(argumenten, unsigned long))
                                         : static_cast<uint32_t>(va_arg(argumenten, unsigned int));
            tekst = formatteerGeheelGetal(waarde, letter == 'u' ? 10 : 16, letter == 'X');
            break;
        }
        case 'c':
        {
            const char teken = static_cast<char>(va_arg(argumenten, int));
            // A NUL would end the text halfway, so it adds nothing; a width still gives its
            // padding.
            if (teken != '\0')
                tekst.push_back(teken);
            break;
        }
        case 's':
        {
            const char* s = va_arg(argumenten, const char*);
            tekst = s != nullptr ? s : "(null)";
            break;
        }
        case 'f':
        {
            const double waarde = va_arg(argumenten, double);
            // Digits beyond the storage never show; do not make them.
            // Below 8 the precision also chooses the rounding, so keep it.
            const uint64_t gevraagd = heeftPrecisie ? precisie : 6;
            // With 16 bytes of storage "%.30f" makes 16 decimals.
            const uint64_t maxPrecisie = std::min<uint64_t>(gevraagd, std::max<uint64_t>(grootte, 8));
            tekst = formatteerKommagetal(waarde, static_cast<uint32_t>(maxPrecisie));
            tekenVooraan = !tekst.empty() && tekst[0] == '-';
            break;
        }
        // The continue belongs to the while loop, so the padding below is skipped too. The next
        // conversion gets the argument that was passed for this one.
        default:
            // Unknown conversion: nothing written, no argument taken.
            continue;
        }

        const uint64_t opvulling = breedte > tekst.size() ? breedte - tekst.size() : 0;
        const char vulteken = nullen ? '0' : ' ';
        if (links)
        {
            uit.schrijf(tekst);
            uit.vul(vulteken, opvulling);
        }
        else if (nullen && tekenVooraan)
        {
            // The zeros go between the sign and the digits: -42 with "%05d" gives "-0042", not
            // "00-42".
            uit.schrijf('-');
            uit.vul('0', opvulling);
            uit.schrijf(tekst.substr(1));
        }
        else
        {
            uit.vul(vulteken, opvulling);
            uit.schrijf(tekst);
        }
    }
    const uint64_t geschreven = uit.sluitAf();
    return static_cast<int>(std::min<uint64_t>(geschreven, 0x7FFFFFFF));
}

// The value is a magnitude; the sign comes in separately through negatief.
std::string BlokBuffer::formatteerGeheelGetal(uint32_t waarde, uint32_t grondtal, bool hoofdletters, bool negatief)
{
    // Base 0 would divide by zero, base 1 would never bring the value down to 0, and above 16 the
    // digit table runs out.
    if (grondtal < 2 || grondtal > 16)
        grondtal = 10;
    const char* cijfers = hoofdletters ? "0123456789ABCDEF" : "0123456789abcdef";
    // The longest case is base 2, with 32 digits for a 32-bit value.
    char omgekeerd[33];
    int n = 0;
    // The lowest digit comes out first, hence the reversal below. Testing at the end gives the
    // value 0 its one digit.
    do
    {
        omgekeerd[n++] = cijfers[waarde % grondtal];
        waarde /= grondtal;
    } while (waarde != 0);
    std::string tekst;
    if (negatief)
        tekst.push_back('-');
    while (n > 0)
        tekst.push_back(omgekeerd[--n]);
    return tekst;
}

// Rounds by adding half a unit of the last decimal and then cutting off. The carry reaches the
// whole part by itself: 9.96 with one decimal becomes 10.01 and gives "10,0".
std::string BlokBuffer::formatteerKommagetal(double waarde, uint32_t precisie)
{
    // Single precision throughout, as the embedded original computes.
    static const float afronding[8] = {0.5f, 0.05f, 0.005f, 0.0005f, 0.00005f, 0.000005f, 0.0000005f, 0.00000005f};
    // 10^19 is the largest power of ten below 2^64.
    constexpr uint32_t MAX_BEREKENDE_DECIMALEN = 19;

    float v = static_cast<float>(waarde);
    std::string tekst;
    if (std::isnan(v))
        return "nan";
    // The sign is settled before the rounding, so -0.001 with one decimal gives "-0,0". Negative
    // zero is not below zero and gets no minus.
    if (v < 0.0f)
    {
        tekst.push_back('-');
        v = -v;
    }
    if (std::isinf(v))
        return tekst + "inf";
    // The table ends at 7 decimals; from 8 on the digits are cut off without rounding.
    if (precisie < 8)
        v += afronding[precisie];

    // A float of 2^64 or more must not be cast to uint64_t, as the result is undefined.
    constexpr float TWEE_TOT_64 = 18446744073709551616.0f;
    uint64_t geheel = 0;
    float fractie = 0.0f;
    if (v < TWEE_TOT_64)
    {
        geheel = static_cast<uint64_t>(v);
        // Exact, because the whole part of a float is itself a float value.
        fractie = v - static_cast<float>(geheel);
        tekst += std::to_string(geheel);
    }
    else
    {
        // Beyond 64 bits a float is a whole number: write its exact value.
        char groot[64];
        // The largest float has 39 digits, so the array is big enough. The fraction stays 0 on
        // this path.
        std::snprintf(groot, sizeof groot, "%.0f", static_cast<double>(v));
        tekst += groot;
    }

    if (precisie > 0)
    {
        tekst.push_back(',');
        const uint32_t berekend = std::min(precisie, MAX_BEREKENDE_DECIMALEN);
        float schaal = 1.0f;
        // The exact integer twin of schaal, which as a float is only approximate for the higher
        // powers.
        uint64_t grens = 1;
        for (uint32_t i = 0; i < berekend; ++i)
        {
            schaal *= 10.0f;
            grens *= 10;
        }
        uint64_t decimalen = static_cast<uint64_t>(fractie * schaal);
        // A float power of ten may lie just above the real one.
        if (decimalen >= grens)
            decimalen = grens - 1;
        const std::string cijfers = std::to_string(decimalen);
        // Puts back the zeros that an integer loses: 1.05 with two decimals gives 5 here and must
        // show "05". The value is below grens, so it never has more digits than berekend and the
        // subtraction cannot wrap.
        tekst.append(berekend - cijfers.size(), '0');
        tekst += cijfers;
        // Decimals past what 64 bits hold are zeros.
        tekst.append(precisie - berekend, '0');
    }
    return tekst;
}
