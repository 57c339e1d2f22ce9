#ifndef WEIGERINGPROEF_H
#define WEIGERINGPROEF_H

// A text refused after a click on a dialog's button, met as a user meets
// it: the program's own log shows the refusal in a message box, which the
// user closes with Return; the dialog gets the keyboard back as a window
// manager gives it, and the user types the correction straight away,
// without first clicking into the field.

#include "dialoogProef.h"
#include "morvikLogDoel.h"
#include "sluitVraagProef.h"

#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <string>

namespace WeigeringProef
{
    // Clicks the button; gives the message box's text (empty when none
    // came). The refused text must still stand in the field; the correction
    // is typed into the field, which must hold the keyboard then; the caller
    // checks what the field reads.
    inline std::string klikEnVerbeter(wxTopLevelWindow* venster, wxWindow* knop, wxTextCtrl* veld, const char* verbetering)
    {
        std::string tekst;
        const wxString geweigerd = veld->GetValue();
        {
            // Message boxes as the program shows them, while the box is up.
            MorvikLogDoel doel;
            wxLog* vorige = wxLog::SetActiveTarget(&doel);
            const auto vraag = SluitVraagProef::bijVolgendeVraag(0, SluitVraagProef::Weg::returnToets);
            DialoogProef::muisKlik(knop);
            const bool gezien = MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vraag); });
            wxLog::SetActiveTarget(vorige);
            if (!gezien)
            {
                ADD_FAILURE() << "no message box came";
                return tekst;
            }
            tekst = vraag->tekst;
        }
        // The refused text stays, for correcting.
        EXPECT_EQ(veld->GetValue(), geweigerd);
        // The pointer over the field, the window given the keyboard.
        wxUIActionSimulator sim;
        sim.MouseMove(veld->GetScreenRect().GetLeftTop() + wxPoint(veld->GetSize().x / 2, veld->GetSize().y / 2));
        EXPECT_TRUE(VensterSluitenProef::geefFocus(VensterSluitenProef::xVenster(venster->GetHandle())));
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == veld; }));
        sim.Text(verbetering);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return veld->GetValue().Contains(wxString::FromUTF8(verbetering)); }))
            << verbetering << " typed, the field reads " << veld->GetValue().utf8_str();
        return tekst;
    }
}

#endif
