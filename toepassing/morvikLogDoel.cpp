/*
 * Hands log records and flushes to wxLogGui until naarStandaardFout is called; from then on
 * records up to wxLOG_Info go straight to standard error, with no way back.
 */
#include "morvikLogDoel.h"

#include <cstdio>

namespace
{
    void schrijf(const wxString& tekst)
    {
        std::fprintf(stderr, "%s\n", static_cast<const char*>(tekst.utf8_str()));
        std::fflush(stderr);
    }
}

void MorvikLogDoel::naarStandaardFout()
{
    // Set before Flush, so that the waiting messages take the standard error path.
    opStandaardFout = true;
    Flush();
}

void MorvikLogDoel::Flush()
{
    if (!opStandaardFout && wxTheApp)
    {
        wxLogGui::Flush();
        return;
    }
    for (const wxString& bericht : m_aMessages)
        schrijf(bericht);
    Clear();
    m_bHasMessages = false;
}

void MorvikLogDoel::DoLogRecord(wxLogLevel niveau, const wxString& tekst, const wxLogRecordInfo& info)
{
    if (!opStandaardFout)
    {
        wxLogGui::DoLogRecord(niveau, tekst, info);
        return;
    }
    // Developer lines stay out, as the dialogs leave them out.
    if (niveau <= wxLOG_Info)
        schrijf(tekst);
}
