#ifndef DESKTOPGETALVORM_H
#define DESKTOPGETALVORM_H

// The form of a number typed by the user, beside DesktopFunkties' readers.

#include <wx/string.h>

#include <cstdint>

namespace DesktopFunkties
{
    // Whether the text is a number in the locale's form (as leesFloat reads
    // it); an empty text is not.
    bool isGetal(const wxString& tekst, bool metDecimalen);
    // A whole number in the locale's form, in the range of int; false,
    // without a message, for any other text.
    bool leesGeheelStil(const wxString& tekst, int& getal);
    // The same in the range of 64 bits, for counts past what an int holds.
    bool leesGeheelStil(const wxString& tekst, int64_t& getal);
    // The form a typed number must have, for messages: "Expected a number
    // such as 1234.56 or 1,234.56."
    wxString geefGetalVorm(bool metDecimalen);
}

#endif
