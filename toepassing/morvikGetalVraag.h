#ifndef MORVIKGETALVRAAG_H
#define MORVIKGETALVRAAG_H

// Asks for a whole number in a range with the toolkit's number dialog. Its
// field keeps what was typed: OK (or Return) with anything but a whole
// number in the range is refused in words naming the range, and the dialog
// stays open with the text to mend. The answer is the number in the field
// when OK was taken, never the nearest end of the range.

#include "desktopGetalValidator.h"

#include <wx/colour.h>
#include <wx/numdlg.h>
#include <wx/spinctrl.h>

namespace MorvikGetalVraag
{
    // True and the number after OK; false after anything else. veldNaam
    // begins the refusal ("The change").
    inline bool vraag(wxWindow* ouder, const wxString& bericht, const wxString& vraag, const wxString& titel,
                      long waarde, long minimum, long maximum, const wxString& veldNaam, long& antwoord,
                      const wxColour& achtergrond = wxNullColour)
    {
        wxNumberEntryDialog dialoog(ouder, bericht, vraag, titel, waarde, minimum, maximum);
        if (achtergrond.IsOk())
            dialoog.SetBackgroundColour(achtergrond);
        wxSpinCtrl* veld = nullptr;
        for (wxWindow* kind : dialoog.GetChildren())
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(kind))
                veld = spin;
        if (veld)
        {
            veld->SetValidator(DesktopGetalValidator(veldNaam));
            // Before the dialog's own OK, which would take what GTK made of
            // the text.
            dialoog.Bind(
                wxEVT_BUTTON,
                [veld](wxCommandEvent& event) {
                    long getal = 0;
                    if (DesktopGetalValidator::leesVeld(veld, getal))
                        event.Skip();
                },
                wxID_OK);
        }
        if (dialoog.ShowModal() != wxID_OK)
            return false;
        if (!veld)
        {
            antwoord = dialoog.GetValue();
            return minimum <= antwoord && antwoord <= maximum;
        }
        return DesktopGetalValidator::lees(veld->GetTextValue(), minimum, maximum, antwoord);
    }
}

#endif
