#ifndef MORVIKGETALVRAAG_H
#define MORVIKGETALVRAAG_H

// Asks for a whole number in a range with the toolkit's number dialog. The
// answer is read from the dialog's spin control itself, so that it is the
// number shown when OK was pressed, always inside the range.

#include <wx/numdlg.h>
#include <wx/spinctrl.h>

#include <algorithm>

namespace MorvikGetalVraag
{
    // True and the number after OK; false after anything else.
    inline bool vraag(wxWindow* ouder, const wxString& bericht, const wxString& vraag, const wxString& titel,
                      long waarde, long minimum, long maximum, long& antwoord)
    {
        wxNumberEntryDialog dialoog(ouder, bericht, vraag, titel, waarde, minimum, maximum);
        if (dialoog.ShowModal() != wxID_OK)
            return false;
        long getal = dialoog.GetValue();
        for (wxWindow* kind : dialoog.GetChildren())
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(kind))
                getal = spin->GetValue();
        antwoord = std::clamp(getal, minimum, maximum);
        return true;
    }
}

#endif
