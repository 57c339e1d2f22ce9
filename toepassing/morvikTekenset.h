#ifndef MORVIKTEKENSET_H
#define MORVIKTEKENSET_H

// The character set of a page read from a file, chosen as web browsers
// choose it: a byte-order mark, else the page's own declaration (the
// Latin-1 labels meaning windows-1252, as on the web), else UTF-8 when the
// bytes are valid UTF-8, else windows-1252.

#include <wx/string.h>

#include <cstddef>

namespace MorvikTekenset
{
    // The name of the character set ("UTF-8", "windows-1252", ...). A text
    // cut off in the middle of a character still counts as UTF-8.
    wxString bepaal(const char* data, size_t lengte);
    // The text in that character set; bytes it cannot read are read as
    // windows-1252, so a page never shows blank.
    wxString decodeer(const char* data, size_t lengte);
}

#endif
