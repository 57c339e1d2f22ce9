#include "ipv4Adres.h"

#include <wx/string.h>

#include <cstring>
#include <string>

uint32_t draaiByteVolgorde32(uint32_t waarde)
{
    return ((waarde & 0x000000FFu) << 24) | ((waarde & 0x0000FF00u) << 8) | ((waarde & 0x00FF0000u) >> 8)
           | ((waarde & 0xFF000000u) >> 24);
}

uint32_t maakIPv4Woord(uint8_t p, uint8_t q, uint8_t r, uint8_t s)
{
    return (static_cast<uint32_t>(p) << 24) | (static_cast<uint32_t>(q) << 16) | (static_cast<uint32_t>(r) << 8)
           | static_cast<uint32_t>(s);
}

// ---- IPv4Adres ----------------------------------------------------------------

IPv4Adres::IPv4Adres() : IPv4Adres(127, 0, 0, 1)
{
}

IPv4Adres::IPv4Adres(const BlokBuffer& tekst, bool* isGelezen) : adres(0), poort(0)
{
    const bool gelezen = leesUitTekst(tekst, *this);
    if (!gelezen)
        adres = maakIPv4Woord(1, 0, 0, 127);
    if (isGelezen != nullptr)
        *isGelezen = gelezen;
}

IPv4Adres::IPv4Adres(uint8_t a, uint8_t b, uint8_t c, uint8_t d) : adres(maakIPv4Woord(d, c, b, a)), poort(0)
{
}

IPv4Adres::IPv4Adres(const IPv4Adres& ander, uint16_t poort) : adres(ander.adres), poort(poort)
{
}

bool IPv4Adres::leesUitTekst(const BlokBuffer& tekst, IPv4Adres& uitkomst)
{
    IPv4AdresTekst lezer(uitkomst);
    return lezer.leesTerug(tekst);
}

void IPv4Adres::kopieerAdres(const IPv4Adres& ander)
{
    adres = ander.adres;
}

uint32_t IPv4Adres::geefAdres(bool omdraaien) const
{
    return omdraaien ? draaiByteVolgorde32(adres) : adres;
}

void IPv4Adres::zetAdres(uint32_t waarde, bool omdraaien)
{
    adres = omdraaien ? draaiByteVolgorde32(waarde) : waarde;
}

void IPv4Adres::geefOktetten(uint8_t oktetten[4]) const
{
    for (unsigned i = 0; i < 4; ++i)
        oktetten[i] = geefOktet(i);
}

uint8_t IPv4Adres::geefOktet(unsigned index) const
{
    return index < 4 ? static_cast<uint8_t>((adres >> (8 * index)) & 0xFFu) : 0;
}

void IPv4Adres::zetOktet(unsigned index, uint8_t waarde)
{
    if (index >= 4)
        return;
    const unsigned schuif = 8 * index;
    adres = (adres & ~(0xFFu << schuif)) | (static_cast<uint32_t>(waarde) << schuif);
}

std::string IPv4Adres::naarTekst() const
{
    std::string tekst;
    for (unsigned i = 0; i < 4; ++i)
    {
        if (i > 0)
            tekst.push_back('.');
        tekst += std::to_string(geefOktet(i));
    }
    return tekst;
}

// ---- IPv4AdresTekst -----------------------------------------------------------

IPv4AdresTekst::IPv4AdresTekst(IPv4Adres& adres)
    : tekst(opslag, OPSLAG_GROOTTE, 0), adres(&adres)
{
    vernieuw();
}

void IPv4AdresTekst::vernieuw()
{
    std::memset(opslag, 0, sizeof opslag);
    uint8_t o[4];
    adres->geefOktetten(o);
    tekst.formatteer("%03d.%03d.%03d.%03d", o[0], o[1], o[2], o[3]);
}

bool IPv4AdresTekst::leesTerug(const BlokBuffer& bron)
{
    // The reader works on a copy of the source's own text, so it never reads
    // beyond it. Every part is checked before anything is stored: the address
    // decides where a server listens, so a text that is not exactly four
    // octets must not become some other address.
    const std::string invoer = bron.naarString();
    uint8_t oktetten[4];
    size_t positie = 0;
    for (int deel = 0; deel < 4; ++deel)
    {
        const size_t punt = invoer.find('.', positie);
        const size_t einde = punt == std::string::npos ? invoer.size() : punt;
        if (deel < 3 ? punt == std::string::npos : punt != std::string::npos)
            return false;
        const size_t lengte = einde - positie;
        if (lengte < 1 || lengte > 3)
            return false;

        // Digits of base 16 only: no sign, blank or "0x", which leesGetal
        // would skip or stop at.
        for (size_t i = positie; i < einde; ++i)
        {
            const char c = invoer[i];
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
                return false;
        }

        // leesGetal reads hexadecimal when the part holds a letter a to f,
        // decimal otherwise, as the Part prescribes.
        char stuk[4] = {0, 0, 0, 0};
        invoer.copy(stuk, lengte, positie);
        const BlokBuffer deelTekst(stuk, lengte + 1, 0);
        const uint32_t waarde = deelTekst.leesGetal();
        if (waarde > 255)
            return false;
        oktetten[deel] = static_cast<uint8_t>(waarde);
        positie = einde + 1;
    }
    for (unsigned i = 0; i < 4; ++i)
        adres->zetOktet(i, oktetten[i]);
    vernieuw();
    return true;
}

wxString IPv4AdresTekst::naarWxString() const
{
    return tekst.naarWxString();
}
