/*
 * Turns a text into a bar code picture with the zint library, the object itself being the
 * resulting wxImage. The constructor fills the lists of coding types and prepares a zint symbol;
 * koder then encodes a text into that symbol and maakAfbeelding renders it and copies the pixels.
 * That order matters, and after bereidSymboolVoor the text must be encoded again, as the symbol is
 * a new one. Results from zint pass through controleerZintRetcode, which logs a problem and
 * reduces the code to 0 for success or 1 to 3.
 */
#include "streepjesKode.h"

#include "desktopBeeldGrens.h"
#include "desktopFunkties.h"
#include "desktopLog.h"

#include <zint.h>

#include <cstring>

namespace
{
    // Couples the name of a coding type to the number zint knows it by.
    struct KoderingType
    {
        const char* naam;
        int32_t nummer;
    };

    // The position is what the configuration stores: the order is fixed.
    constexpr KoderingType koderingTypeTabel[StreepjesKode::AANTAL_KODERINGTYPEN] = {
        {"Australia Post Redirect Code", BARCODE_AUSREDIRECT},
        {"Australia Post Reply-Paid", BARCODE_AUSREPLY},
        {"Australia Post Routing Code", BARCODE_AUSROUTE},
        {"Australia Post Standard Customer", BARCODE_AUSPOST},
        {"Aztec Code (ISO 24778)", BARCODE_AZTEC},
        {"Aztec Runes", BARCODE_AZRUNE},
        {"Channel Code", BARCODE_CHANNEL},
        {"Codabar", BARCODE_CODABAR},
        {"Codablock-F", BARCODE_CODABLOCKF},
        {"Code 11", BARCODE_CODE11},
        {"Code 128 (ISO 15417)", BARCODE_CODE128},
        {"Code 16k", BARCODE_CODE16K},
        {"Code 2 of 5 Data Logic", BARCODE_C25LOGIC},
        {"Code 2 of 5 IATA", BARCODE_C25IATA},
        {"Code 2 of 5 Industrial", BARCODE_C25IND},
        {"Code 2 of 5 Interleaved", BARCODE_C25INTER},
        {"Code 2 of 5 Matrix", BARCODE_C25STANDARD},
        {"Code 32 (Italian Pharmacode)", BARCODE_CODE32},
        {"Code 39 (ISO 16388)", BARCODE_CODE39},
        {"Code 39 Extended", BARCODE_EXCODE39},
        {"Code 49", BARCODE_CODE49},
        {"Code 93", BARCODE_CODE93},
        {"Code One", BARCODE_CODEONE},
        {"Data Matrix (ISO 16022)", BARCODE_DATAMATRIX},
        {"Deutsche Post Identcode", BARCODE_DPIDENT},
        {"Deutsche Post Leitcode", BARCODE_DPLEIT},
        {"DotCode", BARCODE_DOTCODE},
        {"Dutch Post KIX", BARCODE_KIX},
        {"EAN-14", BARCODE_EAN14},
        {"European Article Number (EAN)", BARCODE_EANX},
        {"Facing Identification Mark (FIM)", BARCODE_FIM},
        {"Flattermarken", BARCODE_FLAT},
        {"Grid Matrix", BARCODE_GRIDMATRIX},
        {"GS1 DataBar Expanded Omnidirectional", BARCODE_DBAR_EXP},
        {"GS1 DataBar Expanded Stacked Omnidirectional", BARCODE_DBAR_EXPSTK},
        {"GS1 DataBar Limited", BARCODE_DBAR_LTD},
        {"GS1 DataBar Omnidirectional", BARCODE_DBAR_OMN},
        {"GS1 DataBar Stacked", BARCODE_DBAR_STK},
        {"GS1 DataBar Stacked Omnidirectional", BARCODE_DBAR_OMNSTK},
        {"Han Xin (Chinese Sensible) Code", BARCODE_HANXIN},
        {"ITF-14", BARCODE_ITF14},
        {"International Standard Book Number (ISBN)", BARCODE_ISBNX},
        {"Japanese Postal Barcode", BARCODE_JAPANPOST},
        {"Korean Postal Barcode", BARCODE_KOREAPOST},
        {"LOGMARS", BARCODE_LOGMARS},
        {"Maxicode (ISO 16023)", BARCODE_MAXICODE},
        {"MicroPDF417 (ISO 24728)", BARCODE_MICROPDF417},
        {"Micro QR Code", BARCODE_MICROQR},
        {"MSI Plessey", BARCODE_MSI_PLESSEY},
        {"NVE-18", BARCODE_NVE18},
        {"PDF417 (ISO 15438)", BARCODE_PDF417},
        {"Pharmacode", BARCODE_PHARMA},
        {"Pharmacode 2-track", BARCODE_PHARMA_TWO},
        {"Pharma Zentralnummer (PZN)", BARCODE_PZN},
        {"PLANET", BARCODE_PLANET},
        {"Postnet", BARCODE_POSTNET},
        {"QR Code (ISO 18004)", BARCODE_QRCODE},
        {"Royal Mail 4-state Barcode", BARCODE_RM4SCC},
        // zint 2.11 names it BARCODE_MAILMARK; later versions add _4S.
        {"Royal Mail 4-state Mailmark", 121},
        {"Telepen", BARCODE_TELEPEN},
        {"Telepen Numeric", BARCODE_TELEPEN_NUM},
        {"UK Plessey", BARCODE_PLESSEY},
        {"UPNQR", BARCODE_UPNQR},
        {"Universal Product Code (UPC-A)", BARCODE_UPCA},
        {"Universal Product Code (UPC-E)", BARCODE_UPCE},
        {"USPS Intelligent Mail", BARCODE_USPS_IMAIL},
    };

    // Boundary bars only: a reader-initialisation flag would make
    // programming symbols that scanners do not pass on as data.
    constexpr int UITVOER_OPTIES = BARCODE_BIND;
    // UTF-8 text with escape sequences ("\\" for one backslash).
    constexpr int INVOER_MODUS = UNICODE_MODE | ESCAPE_MODE;

    // Messages about zint codes carry this one origin, whichever method made the call.
    const char* const HERKOMST = "StreepjesKode::controleerZintRetcode";
}

// The symbol starts as null because bereidSymboolVoor first hands the old value to
// ZBarcode_Delete. A failed preparation does not stop the construction: the symbol then stays
// null, which koder and maakAfbeelding test for and report. The invalid type means that no picture
// has been made yet.
StreepjesKode::StreepjesKode(int32_t zintNummer) : symbool(nullptr), laatsteType(wxBITMAP_TYPE_INVALID)
{
    vulKoderingTypeTabel();
    bereidSymboolVoor(zintNummer);
}

StreepjesKode::~StreepjesKode()
{
    // Frees the symbol together with zint's own bitmap. The wxImage is not affected, because
    // maakAfbeelding copied the pixels.
    ZBarcode_Delete(symbool);
}

// Fills two parallel lists: an index in the names belongs to the same index in the numbers. Both
// are emptied first, so a second call does not double the entries.
void StreepjesKode::vulKoderingTypeTabel()
{
    koderingTypeNamen.clear();
    koderingTypeNummers.clear();
    for (const KoderingType& type : koderingTypeTabel)
    {
        koderingTypeNamen.Add(wxString::FromUTF8(type.naam));
        koderingTypeNummers.push_back(type.nummer);
    }
}

// Translates a stored table position into zint's number, for instance 4 into BARCODE_AZTEC.
// Positions run from 0 to AANTAL_KODERINGTYPEN - 1; outside that range the answer is -1.
int32_t StreepjesKode::geefZintNummer(int positie)
{
    if (positie < 0 || positie >= AANTAL_KODERINGTYPEN)
        return -1;
    return koderingTypeTabel[positie].nummer;
}

// Replaces the symbol instead of reusing it, so no encoded data or settings of the previous coding
// type linger. Returns 0, or the reduced memory error when zint could not create one.
int StreepjesKode::bereidSymboolVoor(int32_t zintNummer)
{
    ZBarcode_Delete(symbool);
    symbool = ZBarcode_Create();
    if (!symbool)
        return controleerZintRetcode(ZINT_ERROR_MEMORY);
    symbool->symbology = zintNummer;
    // Adds to the options zint set by default, whereas the input mode below is replaced as a
    // whole.
    symbool->output_options |= UITVOER_OPTIES;
    symbool->input_mode = INVOER_MODUS;
    return 0;
}

// Encodes only; the picture stays as it was until maakAfbeelding is called.
int StreepjesKode::koder(const wxString& nieuweTekst)
{
    // Stored before anything can fail, since the messages of controleerZintRetcode and
    // maakAfbeelding quote this text.
    tekst = nieuweTekst;
    if (!symbool)
        return controleerZintRetcode(ZINT_ERROR_MEMORY);
    // Held in a variable so that the bytes live through the call to zint. The length passed counts
    // bytes, not characters: a single é counts for 2.
    const wxScopedCharBuffer utf8 = tekst.utf8_str();
    // zint reads a length of 0 as "up to the terminating zero": an empty
    // text stays empty either way.
    return controleerZintRetcode(
        ZBarcode_Encode(symbool, reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.length())));
}

// Renders the encoded symbol and takes it over as this image. The type only labels the image, it
// does not change the pixels. On any failure the former picture and type stay in place.
int StreepjesKode::maakAfbeelding(int32_t bitmapType)
{
    // A type other than the three below falls back on that of the last picture made: after a PNG,
    // an unknown type gives a PNG again.
    wxBitmapType type = laatsteType;
    switch (bitmapType)
    {
    case wxBITMAP_TYPE_GIF:
    case wxBITMAP_TYPE_PNG:
    case wxBITMAP_TYPE_PCX:
        type = static_cast<wxBitmapType>(bitmapType);
        break;
    default:
        break;
    }
    // Reached with an invalid type when an unknown one is asked for before any picture was made.
    if (type == wxBITMAP_TYPE_INVALID || !symbool)
        return controleerZintRetcode(ZINT_ERROR_INVALID_OPTION);

    // The 0 is the rotation angle: the bar code is drawn upright.
    const int resultaat = controleerZintRetcode(ZBarcode_Buffer(symbool, 0));
    // A warning ends the method too, not just an error, since both give a result other than 0.
    if (resultaat != 0)
        return resultaat;

    // zint gives rows of RGB triplets; anything else is not a picture.
    const long long breedte = symbool->bitmap_width;
    const long long hoogte = symbool->bitmap_height;
    wxImage beeld;
    if (symbool->bitmap && breedte > 0 && hoogte > 0 && breedte * hoogte <= DesktopBeeldGrens::MAXIMALE_PIXELS)
    {
        // The new pixels need no clearing, as the copy below overwrites all of them.
        beeld.Create(static_cast<int>(breedte), static_cast<int>(hoogte), false);
        if (beeld.IsOk())
        {
            // Three bytes per pixel without padding between rows, the layout wxImage uses as well:
            // 200 x 100 pixels take 60,000 bytes.
            std::memcpy(beeld.GetData(), symbool->bitmap, static_cast<size_t>(breedte * hoogte * 3));
            beeld.SetType(type);
        }
    }
    if (!beeld.IsOk())
    {
        // Logged here because zint reported success, so controleerZintRetcode has said nothing.
        // The 2 returned matches its value for an error.
        DLOG_FOUT("StreepjesKode::maakAfbeelding")("%s", _("Bar code generation for") +
                                                             DesktopFunkties::tussenAanhalingstekens(tekst, true) +
                                                             _(": The bar code picture could not be made."));
        return 2;
    }
    // Calls the base class assignment, which replaces the picture and leaves the symbol, text and
    // lists of this object alone.
    wxImage::operator=(beeld);
    laatsteType = type;
    return 0;
}

// Logs at most one message per call and returns 0 for success, 1 for a known warning, 2 for a
// known error and 3 for a code without a case of its own.
int StreepjesKode::controleerZintRetcode(int zintKode)
{
    // Holds for the default branch; the known codes below overwrite it.
    int resultaat = 3;
    wxString reden;
    switch (zintKode)
    {
    case 0:
        return 0;
    case ZINT_WARN_INVALID_OPTION:
        resultaat = 1;
        reden = _(": An invalid option.");
        break;
    case ZINT_WARN_USES_ECI:
        resultaat = 1;
        reden = _(": Uses ECI.");
        break;
    case ZINT_ERROR_TOO_LONG:
        resultaat = 2;
        reden = _(": The entered string is too long.");
        break;
    case ZINT_ERROR_INVALID_DATA:
        resultaat = 2;
        reden = _(": The entered data is invalid.");
        break;
    case ZINT_ERROR_INVALID_CHECK:
        resultaat = 2;
        reden = _(": Checking the entered data resulted in an error.");
        break;
    // Also passed in by maakAfbeelding itself, when it has no usable type or no symbol.
    case ZINT_ERROR_INVALID_OPTION:
        resultaat = 2;
        reden = _(": An invalid option.");
        break;
    case ZINT_ERROR_ENCODING_PROBLEM:
        resultaat = 2;
        reden = _(": The coding type does not support the entered string.");
        break;
    case ZINT_ERROR_MEMORY:
        resultaat = 2;
        reden = _(": During coding the image a memory problem was encountered.");
        break;
    default:
        // Codes with no meaning of their own here (a symbol outside the
        // standard, file errors, codes of later zint versions): the user
        // still learns that no bar code was made.
        reden = _(": The bar code picture could not be made.");
        break;
    }
    // The reasons begin with a colon because they follow directly on the quoted text.
    const wxString bericht =
        _("Bar code generation for") + DesktopFunkties::tussenAanhalingstekens(tekst, true) + reden;
    // Decides the log level. zint numbers its warnings below ZINT_ERROR and its errors from there
    // on, so an unknown code is placed by that border: a positive one under it is logged as a
    // warning, while a negative one counts as an error.
    if (resultaat == 2 || (resultaat == 3 && (zintKode < 0 || zintKode >= ZINT_ERROR)))
        DLOG_FOUT(HERKOMST)("%s", bericht);
    else
        DLOG_WAARSCHUWING(HERKOMST)("%s", bericht);
    return resultaat;
}
