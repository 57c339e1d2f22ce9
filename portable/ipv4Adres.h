#ifndef IPV4ADRES_H
#define IPV4ADRES_H

#include "blokBuffer.h"

#include <cstdint>
#include <string>

class wxString;

// Reverses the byte order of a 32-bit value.
uint32_t draaiByteVolgorde32(uint32_t waarde);
// p x 2^24 + q x 2^16 + r x 2^8 + s.
uint32_t maakIPv4Woord(uint8_t p, uint8_t q, uint8_t r, uint8_t s);

// An IPv4 address and a port. The first octet of the dotted form is the
// least significant byte of the address, so that the bytes lie in memory in
// dotted order: 192.168.1.10 is 0x0A01A8C0.
class IPv4Adres
{
public:
    // 127.0.0.1, port 0: a value nobody set never opens a server to the network.
    IPv4Adres();
    // Reads a dotted quad (see IPv4AdresTekst::leesTerug); the port is 0 for
    // the caller to set. A text that is not four values 0 to 255 is refused:
    // *isGelezen becomes false and the address is 127.0.0.1, never some other
    // address made from the text. Prefer leesUitTekst, which cannot be ignored
    // by accident.
    explicit IPv4Adres(const BlokBuffer& tekst, bool* isGelezen = nullptr);
    // IPv4AdresUitOktetten: a.b.c.d, port 0.
    IPv4Adres(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
    IPv4Adres(const IPv4Adres& ander) = default;
    // IPv4AdresMetPoort: another address with the given port.
    IPv4Adres(const IPv4Adres& ander, uint16_t poort);
    IPv4Adres& operator=(const IPv4Adres& ander) = default;

    // Reads a dotted quad into uitkomst's octets (its port stays); false,
    // with uitkomst unchanged, when the text is refused.
    static bool leesUitTekst(const BlokBuffer& tekst, IPv4Adres& uitkomst);

    // Takes over the other's address; the port stays.
    void kopieerAdres(const IPv4Adres& ander);

    // The address as stored, or with the first octet as the most significant
    // byte when omdraaien is set (192.168.1.10 gives 0xC0A8010A).
    uint32_t geefAdres(bool omdraaien = false) const;
    // Stores the integer, reversing its byte order first when omdraaien is set.
    void zetAdres(uint32_t waarde, bool omdraaien = false);

    uint16_t geefPoort() const { return poort; }
    void zetPoort(uint16_t nieuwePoort) { poort = nieuwePoort; }

    // The octets, the first octet first.
    void geefOktetten(uint8_t oktetten[4]) const;
    uint8_t geefOktet(unsigned index) const;
    // Replaces octet 0 to 3, leaving the others; another index changes nothing.
    void zetOktet(unsigned index, uint8_t waarde);

    // The plain dotted text without leading zeros ("192.168.1.10"). Hand this
    // one, not the fixed-width text, to resolvers: inet_aton reads "010" as
    // octal.
    std::string naarTekst() const;

    bool operator==(const IPv4Adres& ander) const { return adres == ander.adres && poort == ander.poort; }
    bool operator!=(const IPv4Adres& ander) const { return !(*this == ander); }

private:
    uint32_t adres;
    uint16_t poort;
};

// The fixed-width dotted text "%03d.%03d.%03d.%03d" of one address, in 16
// bytes of its own, and the reader of dotted text into that address.
class IPv4AdresTekst
{
public:
    static constexpr uint64_t OPSLAG_GROOTTE = 16;

    // Clears the storage and writes the bound address into it: 192.168.1.10
    // becomes 192.168.001.010.
    explicit IPv4AdresTekst(IPv4Adres& adres);
    IPv4AdresTekst(const IPv4AdresTekst&) = delete;
    IPv4AdresTekst& operator=(const IPv4AdresTekst&) = delete;

    // Reads a dotted quad into the octets of the bound address (its port
    // stays) and rewrites the text. Four parts separated by "."; each part is
    // one to three decimal digits, or one to three hexadecimal digits of which
    // at least one is a letter a to f (c0.a8.1.1 is 192.168.1.1), with a value
    // of at most 255. Anything else (fewer or more parts, an empty or longer
    // part, a value above 255, signs, blanks, other characters) is refused:
    // false, and the address and the text stay as they were.
    bool leesTerug(const BlokBuffer& bron);

    // Writes the bound address into the text again.
    void vernieuw();

    const BlokBuffer& geefTekst() const { return tekst; }
    // The text through BlokBuffer::naarWxString.
    wxString naarWxString() const;
    std::string naarString() const { return tekst.naarString(); }
    IPv4Adres& geefAdres() const { return *adres; }

private:
    BlokBuffer tekst;
    uint8_t opslag[OPSLAG_GROOTTE];
    IPv4Adres* adres;
};

#endif
