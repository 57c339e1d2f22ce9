// Questions: the answer a user did not give is never taken as Yes. GTK
// answers Cancel for a question closed by the window manager or Escape, and
// the stop answers it Cancel too; a caller that tested for No alone took
// all of those for Yes.
#include "desktopFunkties.h"

#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <memory>

namespace DesktopFunkties
{
    int geefAntwoord(wxMessageDialog& vraag)
    {
        const long stijl = vraag.GetMessageDialogStyle();
        const int antwoord = vraag.ShowModal();
        const bool gekozen = (antwoord == wxID_YES && (stijl & wxYES)) || (antwoord == wxID_NO && (stijl & wxNO)) ||
                             (antwoord == wxID_OK && (stijl & wxOK));
        return gekozen ? antwoord : wxID_CANCEL;
    }

    bool isJa(wxMessageDialog& vraag)
    {
        return geefAntwoord(vraag) == wxID_YES;
    }

    bool isNee(wxMessageDialog& vraag)
    {
        return geefAntwoord(vraag) == wxID_NO;
    }

    bool vraagJa(const wxString& tekst, const wxString& titel, long stijl, wxWindow* ouder)
    {
        stijl |= wxYES_NO;
        // As wxMessageBox: a question mark unless the caller chose a sign.
        if (!(stijl & wxICON_NONE) && !(stijl & wxICON_MASK))
            stijl |= wxICON_QUESTION;
        wxMessageDialog vraag(ouder, tekst, titel, stijl);
        return isJa(vraag);
    }

    void geefGeweigerdeTekstTerug(wxTextCtrl* veld)
    {
        if (!veld)
            return;
        wxLog::FlushActive();
        veld->SetFocus();
        veld->SelectAll();
    }

    void bewaakAnnuleren(wxDialog& dialoog, std::function<int()> beslis)
    {
        wxDialog* venster = &dialoog;
        auto bezig = std::make_shared<bool>(false);
        auto beeindig = [venster, beslis, bezig]() {
            // One question at a time: a second close while it is shown
            // waits for its answer.
            if (*bezig)
                return;
            *bezig = true;
            const int einde = beslis ? beslis() : wxID_CANCEL;
            *bezig = false;
            if (einde != wxID_NONE && venster->IsModal())
                venster->EndModal(einde);
        };
        // Cancel and Escape (which clicks Cancel) come as its click.
        dialoog.Bind(
            wxEVT_BUTTON,
            [venster, beeindig](wxCommandEvent& event) {
                if (!venster->IsModal())
                    event.Skip();
                else
                    beeindig();
            },
            wxID_CANCEL);
        // Escape is the dialog's Cancel also while Cancel is greyed: the
        // toolkit then presses OK for it. An open cell editor takes its own
        // Escape before the dialog hears it (DesktopApp::FilterEvent).
        dialoog.Bind(wxEVT_CHAR_HOOK, [venster, beeindig](wxKeyEvent& event) {
            if (event.GetKeyCode() != WXK_ESCAPE || !venster->IsModal())
            {
                event.Skip();
                return;
            }
            beeindig();
        });
        // The window manager's close would click a greyed Cancel nowhere
        // and end the dialog as Cancel without a word.
        dialoog.Bind(wxEVT_CLOSE_WINDOW, [venster, beeindig](wxCloseEvent& event) {
            if (!venster->IsModal())
            {
                event.Skip();
                return;
            }
            if (event.CanVeto())
                event.Veto();
            beeindig();
        });
    }

    int vraagBehouden(wxWindow* ouder, const wxString& tekst, const wxString& titel)
    {
        wxMessageDialog vraag(
            ouder, tekst + wxS("\n\n") + _("Keep them? Undo takes them all back; Back returns to the dialog."), titel,
            wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_QUESTION | wxCENTRE);
        vraag.SetYesNoCancelLabels(_("&Keep"), _("&Undo"), _("&Back"));
        switch (geefAntwoord(vraag))
        {
        case wxID_YES:
            return wxID_OK;
        case wxID_NO:
            return wxID_CANCEL;
        default:
            return wxID_NONE;
        }
    }

    void bewaakGedaanWerk(wxDialog& dialoog, std::function<bool()> gedaan, std::function<wxString()> tekst,
                          const wxString& titel)
    {
        wxDialog* venster = &dialoog;
        bewaakAnnuleren(dialoog, [venster, gedaan, tekst, titel]() -> int {
            if (!gedaan())
                return wxID_CANCEL;
            return vraagBehouden(venster, tekst(), titel);
        });
    }
}
