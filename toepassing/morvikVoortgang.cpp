#include "morvikVoortgang.h"

#include <wx/progdlg.h>

#include <algorithm>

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

bool MorvikVoortgang::werkBij(int waarde, const wxString& bericht)
{
    bool doorgaan = dialoog->Update(std::min(std::max(waarde, 0), maximum), bericht);
    if (luisteraar && !luisteraar(wxEmptyString, waarde, bericht))
        doorgaan = false;
    return doorgaan;
}
