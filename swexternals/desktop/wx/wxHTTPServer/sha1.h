#ifndef HTTP_SHA1_H
#define HTTP_SHA1_H

// SHA-1 (FIPS 180-1) for the WebSocket opening handshake, laid out as the
// reference code of RFC 3174. Not for anything that needs a secure hash.

#include <cstddef>
#include <cstdint>

class Sha1
{
public:
    static constexpr int GROOTTE = 20;
    enum Resultaat : int { GELUKT = 0, NULWAARDE = 1, TE_LANG = 1, FOUTE_STAAT = 3 };

    Sha1() { herstel(); }

    int herstel();
    // Adds message bytes. 3 once the result was taken (until herstel).
    int voegToe(const uint8_t* bytes, size_t lengte);
    // Pads the message and writes the 20-byte digest. 3 when the context is
    // corrupted.
    int geefResultaat(uint8_t digest[GROOTTE]);

private:
    void verwerkBlok();
    void vulAan();

    uint32_t tussenHash[GROOTTE / 4];
    uint32_t lengteLaag;
    uint32_t lengteHoog;
    int_least16_t blokIndex;
    uint8_t blok[64];
    bool berekend;
    int beschadigd;
};

#endif
