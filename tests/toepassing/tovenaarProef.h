#ifndef TOVENAARPROEF_H
#define TOVENAARPROEF_H

// Driving the setup wizard as a user does: it runs modally for real, the
// test's steps run inside its loop and press its Next, Back and Cancel
// buttons and the buttons of its pages, each only while enabled.

#include "dialoogProef.h"
#include "morvikTovenaar.h"

#include <wx/app.h>
#include <wx/tglbtn.h>

#include <functional>

namespace TovenaarProef
{
    // The steps for the next wizard that opens; they must end it (Cancel
    // or Finish), else the test fails and the wizard is ended.
    inline void bijVolgendeTovenaar(std::function<void(MorvikTovenaar&)> stappen)
    {
        DialoogProef::bijVolgendeDialoog<MorvikTovenaar>(std::move(stappen));
    }

    inline bool volgende(MorvikTovenaar& tovenaar)
    {
        return DialoogProef::klik(&tovenaar, wxID_FORWARD);
    }

    inline bool annuleer(MorvikTovenaar& tovenaar)
    {
        return DialoogProef::klik(&tovenaar, wxID_CANCEL);
    }

    // Next until the page is shown; false when the chain ends first.
    inline bool gaNaar(MorvikTovenaar& tovenaar, wxWizardPage* pagina)
    {
        for (int stap = 0; stap < 8 && tovenaar.GetCurrentPage() != pagina; ++stap)
            if (!volgende(tovenaar))
                return false;
        return tovenaar.GetCurrentPage() == pagina;
    }

    // The demo toggle of page 3 pressed or released, as a click does.
    inline void drukDemo(MorvikTovenaar& tovenaar, bool aan)
    {
        wxToggleButton* knop = tovenaar.pagina3->laadDemoKnop;
        knop->SetValue(aan);
        wxCommandEvent klik(wxEVT_TOGGLEBUTTON, ID_TOVENAAR_LAADDEMO);
        klik.SetEventObject(knop);
        klik.SetInt(aan);
        knop->GetEventHandler()->ProcessEvent(klik);
    }

    // Next through the last page: Finish.
    inline void voltooi(MorvikTovenaar& tovenaar)
    {
        gaNaar(tovenaar, tovenaar.pagina6);
        volgende(tovenaar);
    }
}

#endif
