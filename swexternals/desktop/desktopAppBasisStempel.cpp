// The open stamp with which a database file is marked while this process
// holds it read-write.

#include "desktopAppBasis.h"
#include "desktopBesturingssysteem.h"

#include <wx/intl.h>
#include <wx/platinfo.h>

#include <unistd.h>

namespace
{
    const uint32_t PROCES_BITS = 0xFFFFFu; // bits 0 to 19
}

uint32_t DesktopAppBasis::geefOpenStempel() const
{
    // A process id above 20 bits is cut to them: it must never spill into
    // the operating-system field.
    uint32_t systeem = static_cast<uint32_t>(platformInfo.GetOperatingSystemId());
    return (systeem << 20) | (static_cast<uint32_t>(geefProcesId()) & PROCES_BITS);
}

uint32_t DesktopAppBasis::geefBesturingssysteemUitStempel(uint32_t stempel) const
{
    return stempel >> 20;
}

uint32_t DesktopAppBasis::geefProcesIdUitStempel(uint32_t stempel)
{
    return stempel & PROCES_BITS;
}

unsigned long DesktopAppBasis::geefProcesId()
{
    return static_cast<unsigned long>(getpid());
}

wxString DesktopBesturingssysteem::geefNaam(uint32_t systeem)
{
    const bool eenSysteem = systeem != 0 && (systeem & (systeem - 1)) == 0 && systeem <= static_cast<uint32_t>(wxOS_UNIX_AIX);
    if (!eenSysteem)
        return _("Unknown operating system");
    return wxPlatformInfo::GetOperatingSystemIdName(static_cast<wxOperatingSystemId>(systeem));
}
