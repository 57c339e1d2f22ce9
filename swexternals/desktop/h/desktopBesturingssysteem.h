#ifndef DESKTOPBESTURINGSSYSTEEM_H
#define DESKTOPBESTURINGSSYSTEEM_H

#include <wx/string.h>

#include <cstdint>

namespace DesktopBesturingssysteem
{
    // The name of a single system the toolkit knows (a toolkit's id, or the
    // system field of an open stamp); "Unknown operating system" for
    // anything else, on which the toolkit would assert.
    wxString geefNaam(uint32_t systeem);
}

#endif
