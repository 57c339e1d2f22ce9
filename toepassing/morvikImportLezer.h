#ifndef MORVIKIMPORTLEZER_H
#define MORVIKIMPORTLEZER_H

// Reading a separated text file (a bill of materials) without a window: the
// bytes to text, the text to rows of fields, and the quantity and unit price
// cells to numbers. The import dialog shows what these give; they hold no
// state and touch no database.

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

namespace MorvikImportLezer
{
    // Files larger than this are refused before they are read.
    constexpr uint64_t MAXIMALE_BESTANDSGROOTTE = 64ULL * 1024 * 1024;
    // A line longer than this (in characters) is refused: no BOM has one,
    // and a grid cell of megabytes would stall the window.
    constexpr size_t MAXIMALE_REGELLENGTE = 64 * 1024;

    using Rij = std::vector<wxString>;

    // The text of a file's bytes. A byte-order mark picks UTF-8, UTF-16 or
    // UTF-32 (either order) and is skipped. Without one the bytes are UTF-8
    // up to the first sequence that is not, and single bytes from there on:
    // 0x80-0x9F as Windows-1252 (what Windows exports mean there), the rest
    // as ISO-8859-1. False, with a reason in fout, when a marked text is
    // damaged (odd length, a lone surrogate, a code point out of range).
    bool decodeer(const std::string& bytes, wxString& tekst, wxString& fout);

    // The rows of a text. Lines end at LF, CR LF or CR; a break at the very
    // end adds no row; an empty line is one empty field. A line is cut at
    // every scheiding; a separator at the end of a line gives no trailing
    // field. A field that begins with a double quote is a quoted field: the
    // separator and line breaks inside belong to it, "" is one quote, and
    // the quotes themselves are dropped. A quote inside an unquoted field
    // stays. scheiding 0 leaves every line whole (no quoting). A NUL ends
    // the text: the part of its line before it is the last row.
    struct Uitslag
    {
        std::vector<Rij> rijen;
        // 1-based line of the NUL that ended the text, 0 when none.
        size_t nulRegel = 0;
        // 1-based line that was too long (nothing is read then), 0 when none.
        size_t teLangeRegel = 0;
        // Line where a quoted field was still open at the end, 0 when none.
        size_t openAanhalingRegel = 0;
    };
    Uitslag splits(const wxString& tekst, wxUniChar scheiding);

    // The separator a text of the separator box stands for: ";" "," and the
    // two named entries (as shown, translated) map to their character;
    // another text gives its first character, an empty one 0.
    wxUniChar geefScheiding(const wxString& keuze, const wxString& spatieNaam, const wxString& tabNaam);

    // Quantity: leading white space, an optional "+" and digits, 0 up to
    // the int32 maximum. 0 read, 1 empty text (waarde 0, no message),
    // 2 not such a number (waarde 0).
    int leesAantal(const wxString& tekst, int32_t& waarde);

    // Unit price, with the locale's decimal and thousands separators
    // (duizendtal 0: none). First the text as a number with thousands
    // separators only between groups of three digits; then from its first
    // digit or sign on, as a plain number. 0 read, 1 empty text (0), 2 not
    // usable: waarde is then the number the text begins with (0 when none,
    // or when that number is not a finite float of at least 0). Negative,
    // infinite and out-of-range prices are not usable.
    int leesPrijs(const wxString& tekst, wxUniChar decimaal, wxUniChar duizendtal, double& waarde);
    // The same under the separators of the current locale.
    int leesPrijs(const wxString& tekst, double& waarde);
}

#endif
