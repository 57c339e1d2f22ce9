#ifndef DESKTOPVERSIE_H
#define DESKTOPVERSIE_H

// Program version texts such as "3.9.2": the check of a version text that
// came from outside, and the one comparison of two versions.

#include <wx/string.h>

namespace DesktopVersie
{
    // Compares part by part between the dots, each part by its leading
    // number and then by the text after it: "3.10.0" is newer than "3.9.2",
    // "3.9.2a" newer than "3.9.2". Blanks around the texts do not count.
    // Negative, 0 or positive as a is older, equal or newer than b.
    int vergelijk(const wxString& a, const wxString& b);

    // True for 1 to 32 characters of [0-9A-Za-z._-] without "..": the only
    // version texts that may become part of a folder or file name.
    bool isGeldig(const wxString& versie);
}

#endif
