#ifndef STREEPJESKODE_H
#define STREEPJESKODE_H

// A bar-code picture: zint encodes a text in one of the 66 coding types the
// user can choose from, and the rendered symbol becomes this image's
// content. zint renders into memory (ZBarcode_Buffer): no file is written.
//
// Use: bereidSymboolVoor (a fresh symbol for a coding type), koder (the
// text), and when that gave 0, maakAfbeelding. Every zint code is judged by
// controleerZintRetcode, which tells the user what went wrong. The image
// changes only when a rendering succeeds. GUI thread only.

#include <wx/arrstr.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

struct zint_symbol;

class StreepjesKode : public wxImage
{
public:
    // Number of coding types in the table; a stored position outside
    // 0 .. AANTAL_KODERINGTYPEN - 1 is not a coding type.
    static constexpr int AANTAL_KODERINGTYPEN = 66;
    // zint's number of Code 128, the manager's first symbol.
    static constexpr int32_t CODE128 = 20;

    // A symbol prepared for this zint symbology (20 is Code 128).
    explicit StreepjesKode(int32_t zintNummer);
    ~StreepjesKode() override;
    StreepjesKode(const StreepjesKode&) = delete;
    StreepjesKode& operator=(const StreepjesKode&) = delete;

    // Fills the display names and zint numbers in table order; the
    // constructor calls it once.
    void vulKoderingTypeTabel();

    // Throws the old symbol away and makes a new one for the symbology:
    // boundary bars, UTF-8 input with escape sequences. 0 done, 2 when zint
    // could not make a symbol (reported).
    int bereidSymboolVoor(int32_t zintNummer);
    // Hands the text to zint: 0 encoded, 1 warning, 2 error, 3 any other
    // code (each reported, see controleerZintRetcode).
    int koder(const wxString& tekst);
    // Renders the encoded symbol into this image with the bitmap type 13
    // (GIF), 15 (PNG) or 21 (PCX); another type keeps the type of the last
    // rendering (an invalid option when there was none). 0 when the image
    // holds the bar code; otherwise the image is as it was.
    int maakAfbeelding(int32_t bitmapType);
    // 0 success, 1 warning, 2 error, 3 a code of no known meaning here; logs
    // "Bar code generation for" with the text and the reason for every
    // code but 0.
    int controleerZintRetcode(int zintKode);

    // The coding types as the user chooses them (display names, not
    // translated) and their zint numbers, position by position.
    const wxArrayString& geefKoderingTypeNamen() const { return koderingTypeNamen; }
    const std::vector<int32_t>& geefKoderingTypeNummers() const { return koderingTypeNummers; }
    // The zint number at a table position; -1 outside the table.
    static int32_t geefZintNummer(int positie);
    // The text last handed to zint.
    const wxString& geefTekst() const { return tekst; }
    // The symbol as zint holds it (null only when zint could not make one).
    const zint_symbol* geefSymbool() const { return symbool; }

private:
    zint_symbol* symbool;
    wxArrayString koderingTypeNamen;
    std::vector<int32_t> koderingTypeNummers;
    wxString tekst;
    // The bitmap type of the last rendering; wxBITMAP_TYPE_INVALID before it.
    wxBitmapType laatsteType;
};

#endif
