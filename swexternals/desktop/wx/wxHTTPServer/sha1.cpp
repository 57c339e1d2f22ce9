/*
 * Computes SHA-1 digests of a message that may arrive in pieces. Bytes gather in a 64-byte block;
 * each full block is folded into five running hash words, so the message itself is never held
 * whole. The first request for the result pads and processes the last block, after which the
 * object takes no more bytes until herstel. An error stays in beschadigd and blocks later results
 * until that same reset.
 */
#include "sha1.h"

namespace
{
    // bits must lie between 1 and 31: with 0 the right shift would be by 32, which is undefined
    // for a 32-bit word.
    inline uint32_t roteer(int bits, uint32_t woord) { return (woord << bits) | (woord >> (32 - bits)); }
}

int Sha1::herstel()
{
    lengteLaag = 0;
    lengteHoog = 0;
    blokIndex = 0;
    tussenHash[0] = 0x67452301;
    tussenHash[1] = 0xEFCDAB89;
    tussenHash[2] = 0x98BADCFE;
    tussenHash[3] = 0x10325476;
    tussenHash[4] = 0xC3D2E1F0;
    berekend = false;
    beschadigd = 0;
    return GELUKT;
}

int Sha1::geefResultaat(uint8_t digest[GROOTTE])
{
    if (digest == nullptr)
        return NULWAARDE;
    if (beschadigd)
        return beschadigd;
    // Padding changes the hash words, so it runs once; later calls return the same digest.
    if (!berekend)
    {
        vulAan();
        for (int i = 0; i < 64; ++i)
            blok[i] = 0; // the message may be sensitive
        lengteLaag = 0;
        lengteHoog = 0;
        berekend = true;
    }
    // Writes each word high byte first, whatever the machine's byte order: i = 5 takes word 1
    // shifted right by 16.
    for (int i = 0; i < GROOTTE; ++i)
        digest[i] = static_cast<uint8_t>(tussenHash[i >> 2] >> (8 * (3 - (i & 0x03))));
    return GELUKT;
}

int Sha1::voegToe(const uint8_t* bytes, size_t lengte)
{
    if (lengte == 0)
        return GELUKT;
    if (bytes == nullptr)
        return NULWAARDE;
    // Adding after the result also spoils the object: geefResultaat then returns this error
    // instead of the earlier digest.
    if (berekend)
    {
        beschadigd = FOUTE_STAAT;
        return FOUTE_STAAT;
    }
    if (beschadigd)
        return beschadigd;
    while (lengte-- && !beschadigd)
    {
        blok[blokIndex++] = *bytes & 0xFF;
        lengteLaag += 8;
        // The low word counts bits and wraps to 0 after 512 MiB, hence the carry.
        if (lengteLaag == 0)
        {
            ++lengteHoog;
            if (lengteHoog == 0)
                beschadigd = TE_LANG; // the message is too long
        }
        if (blokIndex == 64)
            verwerkBlok();
        ++bytes;
    }
    return beschadigd;
}

void Sha1::verwerkBlok()
{
    static const uint32_t K[] = {0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xCA62C1D6};
    uint32_t W[80];
    for (int t = 0; t < 16; ++t)
    {
        W[t] = static_cast<uint32_t>(blok[t * 4]) << 24;
        W[t] |= static_cast<uint32_t>(blok[t * 4 + 1]) << 16;
        W[t] |= static_cast<uint32_t>(blok[t * 4 + 2]) << 8;
        W[t] |= static_cast<uint32_t>(blok[t * 4 + 3]);
    }
    for (int t = 16; t < 80; ++t)
        W[t] = roteer(1, W[t - 3] ^ W[t - 8] ^ W[t - 14] ^ W[t - 16]);

    uint32_t A = tussenHash[0], B = tussenHash[1], C = tussenHash[2], D = tussenHash[3], E = tussenHash[4];
    for (int t = 0; t < 80; ++t)
    {
        uint32_t f;
        if (t < 20)
            f = (B & C) | ((~B) & D);
        else if (t < 40)
            f = B ^ C ^ D;
        else if (t < 60)
            f = (B & C) | (B & D) | (C & D);
        else
            f = B ^ C ^ D;
        const uint32_t temp = roteer(5, A) + f + E + W[t] + K[t / 20];
        E = D;
        D = C;
        C = roteer(30, B);
        B = A;
        A = temp;
    }
    // Adding to the old words chains this block to those before it.
    tussenHash[0] += A;
    tussenHash[1] += B;
    tussenHash[2] += C;
    tussenHash[3] += D;
    tussenHash[4] += E;
    blokIndex = 0;
}

void Sha1::vulAan()
{
    // A 1 bit, zeros, and the 64-bit message length in the last 8 bytes of
    // a block; a block too full for the length gets one more.
    if (blokIndex > 55)
    {
        blok[blokIndex++] = 0x80;
        while (blokIndex < 64)
            blok[blokIndex++] = 0;
        verwerkBlok();
        while (blokIndex < 56)
            blok[blokIndex++] = 0;
    }
    else
    {
        blok[blokIndex++] = 0x80;
        while (blokIndex < 56)
            blok[blokIndex++] = 0;
    }
    blok[56] = static_cast<uint8_t>(lengteHoog >> 24);
    blok[57] = static_cast<uint8_t>(lengteHoog >> 16);
    blok[58] = static_cast<uint8_t>(lengteHoog >> 8);
    blok[59] = static_cast<uint8_t>(lengteHoog);
    blok[60] = static_cast<uint8_t>(lengteLaag >> 24);
    blok[61] = static_cast<uint8_t>(lengteLaag >> 16);
    blok[62] = static_cast<uint8_t>(lengteLaag >> 8);
    blok[63] = static_cast<uint8_t>(lengteLaag);
    verwerkBlok();
}
