#ifndef STREEPJESKODEPROEF_H
#define STREEPJESKODEPROEF_H

// Reading bar-code pictures back with zbarimg (zbar-tools), the way a
// scanner would: the picture goes on a white margin (as on paper) and is
// written as a PNG file, and zbarimg reports "TYPE:data" per symbol found.

#include "programmaProef.h"
#include "testomgeving.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <string>
#include <vector>

namespace StreepjesKodeProef
{
    inline std::vector<std::string> leesPngTerug(const wxString& pad)
    {
        // A reader that hangs is ended and asked once more, so that one
        // stuck child cannot hold the whole test program.
        ProgrammaProef::Uitkomst uitkomst;
        for (int poging = 0; poging < 2; ++poging)
        {
            uitkomst = ProgrammaProef::voerUit({"zbarimg", "--quiet", std::string(pad.utf8_str())}, 60);
            if (!uitkomst.afgebroken)
                break;
        }
        return uitkomst.regels();
    }

    // What zbarimg reads in the picture, put on a white margin of 20 pixels.
    inline std::vector<std::string> leesTerug(const wxImage& afbeelding)
    {
        static int volgnummer = 0;
        static const std::string map = MorvikTest::nieuweMap("zbar");
        wxImage metMarge = afbeelding.Size(wxSize(afbeelding.GetWidth() + 40, afbeelding.GetHeight() + 40),
                                           wxPoint(20, 20), 255, 255, 255);
        const wxString pad = wxString::FromUTF8(map) + wxString::Format(wxS("/kode%d.png"), ++volgnummer);
        if (!metMarge.SaveFile(pad, wxBITMAP_TYPE_PNG))
            return {"<niet bewaard>"};
        return leesPngTerug(pad);
    }

    // Dark and light pixels both present: a picture, not an empty field.
    inline bool heeftStrepen(const wxImage& afbeelding)
    {
        if (!afbeelding.IsOk())
            return false;
        bool donker = false, licht = false;
        const unsigned char* p = afbeelding.GetData();
        const size_t n = size_t(afbeelding.GetWidth()) * size_t(afbeelding.GetHeight());
        for (size_t i = 0; i < n && !(donker && licht); ++i, p += 3)
        {
            const int som = p[0] + p[1] + p[2];
            donker |= som < 128 * 3;
            licht |= som >= 128 * 3;
        }
        return donker && licht;
    }
}

#endif
