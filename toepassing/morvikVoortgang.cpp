#include "morvikVoortgang.h"

#include "desktopStopVerzoek.h"

#include <wx/progdlg.h>

#include <algorithm>
#include <chrono>

namespace
{
    const long long REDRAW_AFSTAND_MS = 100;
    // A loop that is done sooner shows no dialog at all: making and showing
    // one costs more than a short loop, and only flickers.
    const long long TOON_NA_MS = 500;

    long long nuMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
}

MorvikVoortgang::Luisteraar MorvikVoortgang::luisteraar;

MorvikVoortgang::MorvikVoortgang(const wxString& titel, const wxString& bericht, int maximum, wxWindow* ouder, int stijl)
    // The gauge needs a range of at least one.
    : maximum(std::max(maximum, 1)), titel(titel), ouder(ouder), stijl(stijl), begin(nuMs()), laatsteRedraw(begin)
{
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
    // A stop of the program ends the loop as the user's Cancel does.
    const bool stop = DesktopStopVerzoek::isGezet();
    bool doorgaan = !stop && !(dialoog && dialoog->WasCancelled());
    if (!stop && isRedrawTijd(waarde))
    {
        const long long nu = nuMs();
        if (!dialoog && waarde < maximum && nu - begin >= TOON_NA_MS)
            dialoog = std::make_unique<wxProgressDialog>(titel, bericht, maximum, ouder, stijl);
        if (dialoog)
            doorgaan = dialoog->Update(std::min(std::max(waarde, 0), maximum), bericht);
        laatsteRedraw = nu;
    }
    if (luisteraar && !luisteraar(wxEmptyString, waarde, bericht))
        doorgaan = false;
    return doorgaan;
}
