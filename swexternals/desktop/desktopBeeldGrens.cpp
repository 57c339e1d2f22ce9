/*
 * Decides from an image's size on disk and the dimensions in its header whether it may be loaded,
 * without decoding any pixels. magLaden checks the file size first and then asks leesAfmetingen
 * for width and height. That method recognises PNG, GIF, JPEG and BMP by their leading bytes, and
 * hands JPEG to a marker walk because its dimensions have no fixed offset.
 */
#include "desktopBeeldGrens.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdint>
#include <vector>

namespace
{
    uint32_t groot32(const unsigned char* p)
    {
        // Each byte is widened before the shift: a plain int would overflow at 24 bits for values
        // from 0x80 up.
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    uint32_t klein32(const unsigned char* p)
    {
        return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
    unsigned groot16(const unsigned char* p) { return (unsigned(p[0]) << 8) | p[1]; }
    unsigned klein16(const unsigned char* p) { return (unsigned(p[1]) << 8) | p[0]; }

    // Walks the JPEG markers up to the first start-of-frame.
    bool jpegAfmetingen(wxFile& bestand, wxSize& afmetingen)
    {
        unsigned char kop[9];
        // Offset 2 skips the two-byte start-of-image marker that the caller has already matched.
        wxFileOffset plek = 2;
        for (int stappen = 0; stappen < 10000; ++stappen)
        {
            if (bestand.Seek(plek) == wxInvalidOffset || bestand.Read(kop, 4) != 4 || kop[0] != 0xFF)
                return false;
            const unsigned marker = kop[1];
            if (marker == 0xFF)
            {
                ++plek; // fill byte
                continue;
            }
            const unsigned lengte = groot16(kop + 2);
            if (lengte < 2)
                return false;
            // C4, C8 and CC lie inside the start-of-frame range but carry no frame dimensions.
            const bool startVanFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                                       marker != 0xCC;
            if (startVanFrame)
            {
                if (bestand.Read(kop, 5) != 5)
                    return false;
                // The five bytes are one of sample precision, two of height and two of width, so
                // height comes first.
                afmetingen = wxSize(static_cast<int>(groot16(kop + 3)), static_cast<int>(groot16(kop + 1)));
                return true;
            }
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 puts the next at 20.
            plek += 2 + lengte;
        }
        return false;
    }
}

bool DesktopBeeldGrens::leesAfmetingen(const wxString& pad, wxSize& afmetingen)
{
    wxLogNull stil;
    wxFile bestand;
    if (!bestand.Open(pad, wxFile::read))
        return false;
    unsigned char kop[26] = {};
    const ssize_t gelezen = bestand.Read(kop, sizeof kop);
    // Ten bytes are the least that GIF needs; PNG and BMP test for their longer headers
    // themselves.
    if (gelezen < 10)
        return false;

    if (gelezen >= 24 && kop[0] == 0x89 && kop[1] == 'P' && kop[2] == 'N' && kop[3] == 'G' && kop[12] == 'I' &&
        kop[13] == 'H' && kop[14] == 'D' && kop[15] == 'R')
    {
        // IHDR is always the first chunk.
        const uint32_t b = groot32(kop + 16), h = groot32(kop + 20);
        // A larger value would turn negative in wxSize.
        if (b > INT32_MAX || h > INT32_MAX)
            return false;
        afmetingen = wxSize(static_cast<int>(b), static_cast<int>(h));
        return true;
    }
    if (kop[0] == 'G' && kop[1] == 'I' && kop[2] == 'F')
    {
        afmetingen = wxSize(static_cast<int>(klein16(kop + 6)), static_cast<int>(klein16(kop + 8)));
        return true;
    }
    if (kop[0] == 0xFF && kop[1] == 0xD8)
        return jpegAfmetingen(bestand, afmetingen);
    if (gelezen >= 26 && kop[0] == 'B' && kop[1] == 'M')
    {
        // Height is negative for top-down bitmaps.
        const int32_t b = static_cast<int32_t>(klein32(kop + 18));
        const int32_t h = static_cast<int32_t>(klein32(kop + 22));
        // INT32_MIN has no positive counterpart, so the negation below would overflow.
        if (b < 0 || h == INT32_MIN)
            return false;
        afmetingen = wxSize(b, h < 0 ? -h : h);
        return true;
    }
    return false;
}

bool DesktopBeeldGrens::magLaden(const wxString& pad)
{
    const wxULongLong grootte = wxFileName::GetSize(pad);
    if (grootte == wxInvalidSize || grootte.GetValue() > static_cast<unsigned long long>(MAXIMALE_BESTANDSGROOTTE))
        return false;
    wxSize afmetingen;
    if (!leesAfmetingen(pad, afmetingen))
        return true; // formats without a cheap header rely on the file bound
    // Widened before multiplying: 65535 by 65535 is 4294836225, too large for an int.
    return static_cast<long long>(afmetingen.x) * afmetingen.y <= MAXIMALE_PIXELS;
}
