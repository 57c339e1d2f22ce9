// Image helpers: scaling, image file bytes in memory, stored size.
#include "desktopFunkties.h"

#include "desktopConstanten.h"
#include "desktopLog.h"

#include <wx/intl.h>
#include <wx/mstream.h>

#include <cmath>
#include <cstdint>

namespace DesktopFunkties
{
    // Returns 0 when the image has the wanted size, 1 when alleenVerkleinen forbids the change, 2
    // for an unusable image and 5 for an unusable size. A target side of 0 is derived from the
    // other side so that the proportions stay; with both sides given, the image is stretched to
    // exactly that size.
    int schaalAfbeelding(wxImage& afbeelding, const wxSize& doelGrootte, bool alleenVerkleinen)
    {
        if (!afbeelding.IsOk())
            return 2;
        const wxBitmapType type = afbeelding.GetType();
        const int breedte = afbeelding.GetWidth();
        const int hoogte = afbeelding.GetHeight();
        if (doelGrootte.GetWidth() == breedte && doelGrootte.GetHeight() == hoogte)
            return 0;
        // 0 by 0 or a negative size would make wx resample to nothing.
        if (doelGrootte.GetWidth() < 0 || doelGrootte.GetHeight() < 0
            || (doelGrootte.GetWidth() == 0 && doelGrootte.GetHeight() == 0))
            return 5;

        // 64-bit, because the products below can pass the int range: 100000 * 50000 is already
        // 5,000,000,000.
        int64_t nieuweBreedte = doelGrootte.GetWidth();
        int64_t nieuweHoogte = doelGrootte.GetHeight();
        if (nieuweBreedte == 0)
        {
            if (alleenVerkleinen && nieuweHoogte >= hoogte)
                return 1;
            // An 800 by 600 image with target 0 by 300 becomes 300 * 800 / 600 = 400 wide. The
            // division cannot be by zero, as IsOk refuses an image without height.
            nieuweBreedte = nieuweHoogte * breedte / hoogte;
        }
        else if (nieuweHoogte == 0)
        {
            if (alleenVerkleinen && nieuweBreedte >= breedte)
                return 1;
            // The division rounds down: a 1000 by 2 image asked for width 100 gives 100 * 2 / 1000
            // = 0.
            nieuweHoogte = nieuweBreedte * hoogte / breedte;
        }
        else if (alleenVerkleinen && (nieuweBreedte >= breedte || nieuweHoogte >= hoogte))
            return 1;

        // A very flat image may derive a side of 0 pixels; keep one.
        if (nieuweBreedte < 1)
            nieuweBreedte = 1;
        if (nieuweHoogte < 1)
            nieuweHoogte = 1;
        // Checked after the derivation, since a valid target can still give a huge other side: a 1
        // by 3000 image asked for width 1000000 would become 3,000,000,000 high, which the casts
        // below cannot hold.
        if (nieuweBreedte > INT32_MAX || nieuweHoogte > INT32_MAX)
            return 5;

        afbeelding.Rescale(static_cast<int>(nieuweBreedte), static_cast<int>(nieuweHoogte),
                           wxIMAGE_QUALITY_HIGH);
        if (!afbeelding.IsOk())
            return 2;
        // Resampling forgets the file type.
        afbeelding.SetType(type);
        return 0;
    }

    // Turns the factor into a pixel size and leaves the work, and most result codes, to
    // schaalAfbeelding. A 301 by 200 image with factor 0.5 gives 150.5 and 100, rounded to 151 by
    // 100.
    int schaalAfbeeldingMetFaktor(wxImage& afbeelding, float faktor)
    {
        if (!afbeelding.IsOk())
            return 2;
        // NaN needs the isfinite test, because every comparison with it is false and it would pass
        // the second one.
        if (!std::isfinite(faktor) || faktor <= 0.0f)
            return 5;
        // Kept as double until the range check is done; casting a double that does not fit in an
        // int is undefined.
        const double breedte = std::round(afbeelding.GetWidth() * static_cast<double>(faktor));
        const double hoogte = std::round(afbeelding.GetHeight() * static_cast<double>(faktor));
        if (breedte > INT32_MAX || hoogte > INT32_MAX)
            return 5;
        // A side that rounded to 0 is derived again there: 1000 by 2 with factor 0.2 asks for 200
        // by 0 and ends as 200 by 1. If both sides round to 0, the result is 5.
        return schaalAfbeelding(afbeelding, wxSize(static_cast<int>(breedte), static_cast<int>(hoogte)),
                                faktor <= 1.0f);
    }

    // Encodes the image in its own file format, first into a stream and then into the buffer,
    // replacing what the buffer held. Returns 0 or 2; a failed encoding or copy leaves the buffer
    // with length 0.
    int kopieerBeeldNaarBuffer(const wxImage& afbeelding, wxMemoryBuffer& buffer)
    {
        if (!afbeelding.IsOk())
            return 2;
        // SaveFile records the type it wrote in the image data, which is
        // shared with the caller's image: an untyped image gets its own copy
        // so that the caller's keeps no type.
        wxImage beeld(afbeelding);
        wxBitmapType type = beeld.GetType();
        if (type == wxBITMAP_TYPE_INVALID || type == wxBITMAP_TYPE_ANY)
        {
            DLOG_WAARSCHUWING("DesktopFunkties::kopieerBeeldNaarBuffer")(
                "%s", _("The image was provided in an unknown format.") + SPATIE
                          + _("A conversion to PNG format was required."));
            type = wxBITMAP_TYPE_PNG;
            beeld = afbeelding.Copy();
        }
        wxMemoryOutputStream strom;
        bool gelukt = beeld.SaveFile(strom, type);
        const size_t lengte = gelukt ? strom.GetSize() : 0;
        if (gelukt)
        {
            // GetWriteBuf only reserves room; the buffer's length is not set until UngetWriteBuf
            // is told how many bytes really arrived.
            void* doel = buffer.GetWriteBuf(lengte);
            const size_t gekopieerd = doel ? strom.CopyTo(doel, lengte) : 0;
            buffer.UngetWriteBuf(gekopieerd);
            gelukt = doel && gekopieerd == lengte;
        }
        if (!gelukt)
        {
            DLOG_FOUT("DesktopFunkties::kopieerBeeldNaarBuffer")(
                "%s", _("Converting image to image buffer was not successful."));
            buffer.SetDataLen(0);
            return 2;
        }
        return 0;
    }

    // Detects the format from the bytes themselves. An empty buffer returns before the target is
    // touched, while bytes that cannot be decoded leave the target as an empty image.
    int kopieerBufferNaarBeeld(const wxMemoryBuffer& buffer, wxImage& afbeelding)
    {
        if (buffer.GetDataLen() == 0)
            return 2;
        wxMemoryInputStream strom(buffer.GetData(), buffer.GetDataLen());
        wxImage beeld;
        if (!beeld.LoadFile(strom, wxBITMAP_TYPE_ANY))
        {
            afbeelding = wxImage();
            return 2;
        }
        afbeelding = beeld;
        return afbeelding.IsOk() && afbeelding.GetType() != wxBITMAP_TYPE_INVALID ? 0 : 2;
    }

    // Measures the size by encoding the image into memory in its own type, so it costs as much as
    // a save.
    int berekenAfbeeldingGrootte(const wxImage& afbeelding, unsigned int& kiloBytes)
    {
        if (!afbeelding.IsOk())
        {
            DLOG_FOUT("DesktopFunkties::berekenAfbeeldingGrootte")("%s", _("The image format is unsupported"));
            return 2;
        }
        wxMemoryOutputStream strom;
        if (!afbeelding.SaveFile(strom, afbeelding.GetType()))
        {
            DLOG_FOUT("DesktopFunkties::berekenAfbeeldingGrootte")(
                "%s", _("Error calculating the bitmap size.") + NIEUWE_REGEL
                          + _("Setting the image in the collection is aborted."));
            kiloBytes = 0;
            return 2;
        }
        const wxFileOffset lengte = strom.GetLength();
        if (lengte == wxInvalidOffset || lengte < 0)
        {
            DLOG_FOUT("DesktopFunkties::berekenAfbeeldingGrootte")(
                "%s", _("The selected file has a size that cannot be determined."));
            kiloBytes = 0;
            return 2;
        }
        // Units of 1000 bytes, rounded down: 2999 bytes gives 2 and 999 bytes gives 0.
        kiloBytes = static_cast<unsigned int>(lengte / 1000);
        return 0;
    }
}
