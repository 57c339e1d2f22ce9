#include "morvikVoortgang.h"

#include <wx/progdlg.h>

#include <algorithm>
#include <chrono>

namespace
{
    const long long REDRAW_AFSTAND_MS = 100;

    long long nuMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
}

MorvikVoortgang::Luisteraar MorvikVoortgang::luisteraar;

MorvikVoortgang::MorvikVoortgang(const wxString& titel, const wxString& bericht, int maximum, wxWindow* ouder, int stijl)
    // The gauge needs a range of at least one.
    : maximum(std::max(maximum, 1))
{
    dialoog = std::make_unique<wxProgressDialog>(titel, bericht, this->maximum, ouder, stijl);
    if (luisteraar)
        luisteraar(titel, maximum, bericht);
}

MorvikVoortgang::~MorvikVoortgang() = default;

bool MorvikVoortgang::isRedrawTijd(int waarde) const
{
    return waarde >= maximum || nuMs() - laatsteRedraw >= REDRAW_AFSTAND_MS;
}

bool MorvikVoortgang::wilBijwerking(int waarde) const
{
    return static_cast<bool>(luisteraar) || isRedrawTijd(waarde);
}

bool MorvikVoortgang::werkBij(int waarde, const wxString& bericht)
{
    bool doorgaan = !dialoog->WasCancelled();
    if (isRedrawTijd(waarde))
    {
        doorgaan = dialoog->Update(std::min(std::max(waarde, 0), maximum), bericht);
        laatsteRedraw = nuMs();
    }
    if (luisteraar && !luisteraar(wxEmptyString, waarde, bericht))
        doorgaan = false;
    return doorgaan;
}
