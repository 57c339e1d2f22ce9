#ifndef DIALOOGPROEF_H
#define DIALOOGPROEF_H

// Driving the descriptor dialogs as a user does: the dialog is shown
// modally for real and the test's steps run inside its loop; buttons are
// clicked only when their update rule enables them; nested dialogs of our
// own are driven the same way, the toolkit's (message box, text entry,
// file dialog) are answered through wxTEST_DIALOG.

#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace DialoogProef
{
    // Brings the enabled state of every control up to date, as an idle
    // pass would.
    inline void werkBij(wxWindow* venster)
    {
        venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    }

    inline bool isAan(wxWindow* dialoog, wxWindow* knop)
    {
        werkBij(dialoog);
        return knop && knop->IsEnabled();
    }

    inline bool isAan(wxWindow* dialoog, int id)
    {
        return isAan(dialoog, dialoog->FindWindow(id));
    }

    // Clicks a button; false (and no click) while it is disabled.
    inline bool klik(wxWindow* dialoog, wxWindow* knop)
    {
        if (!isAan(dialoog, knop))
            return false;
        wxCommandEvent klik(wxEVT_BUTTON, knop->GetId());
        klik.SetEventObject(knop);
        knop->GetEventHandler()->ProcessEvent(klik);
        return true;
    }

    inline bool klik(wxWindow* dialoog, int id)
    {
        return klik(dialoog, dialoog->FindWindow(id));
    }

    // Ends the dialog if the steps left it open, so a failing test never
    // waits for a click.
    inline void sluitAlsOpen(wxDialog& dialoog)
    {
        if (dialoog.IsModal())
        {
            ADD_FAILURE() << "the dialog was still open after the test's steps";
            dialoog.EndModal(wxID_ABORT);
        }
    }

    // Shows the dialog modally and runs the steps inside its loop; the
    // steps end it as the user would. Returns the modal result.
    inline int toonModaal(wxDialog& dialoog, std::function<void()> stappen)
    {
        wxTheApp->CallAfter([&dialoog, stappen] {
            MorvikTest::verwerkEvents(20);
            stappen();
            sluitAlsOpen(dialoog);
        });
        return dialoog.ShowModal();
    }

    // The steps for the next modal dialog of type T that what follows
    // opens (call it right before the click or key that opens it). A key
    // typed for real arrives later through the X server: the look-out is
    // kept for a while.
    template <typename T>
    void bijVolgendeDialoog(std::function<void(T&)> stappen,
                            std::chrono::steady_clock::time_point tot = std::chrono::steady_clock::now() +
                                                                        std::chrono::seconds(10))
    {
        wxTheApp->CallAfter([stappen, tot] {
            T* gevonden = nullptr;
            for (wxWindow* venster : wxTopLevelWindows)
                if (auto* dialoog = dynamic_cast<T*>(venster); dialoog && dialoog->IsModal())
                    gevonden = dialoog;
            if (!gevonden)
            {
                if (std::chrono::steady_clock::now() < tot)
                    bijVolgendeDialoog<T>(stappen, tot);
                else
                    ADD_FAILURE() << "the expected dialog did not open";
                return;
            }
            MorvikTest::verwerkEvents(20);
            stappen(*gevonden);
            sluitAlsOpen(*gevonden);
        });
    }

    // A real press of the left button on the control, near its left edge
    // (a combo box has its button at the right).
    inline void muisKlik(wxWindow* control)
    {
        const wxRect plek = control->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(plek.GetLeftTop() + wxPoint(std::min(plek.width / 2, control->FromDIP(12)), plek.height / 2));
        MorvikTest::verwerkEvents(20);
        sim.MouseClick();
        MorvikTest::verwerkEvents(20);
    }

    // A real click on the row's label, at the given part of the label's
    // width: the row alone is chosen, whatever cell is current (a click on
    // the current cell would start its editor instead). True once the grid
    // has the row alone chosen.
    inline bool klikRijLabel(wxGrid* grid, int r, double deelVanBreedte = 0.5)
    {
        // A click on a row that is selected already takes its selection
        // away; the wait below would not see the click at all.
        grid->ClearSelection();
        grid->MakeCellVisible(r, 1);
        wxWindow* labels = grid->GetGridRowLabelWindow();
        const wxRect cel = grid->CellToRect(r, 0);
        const int y = grid->CalcScrolledPosition(cel.GetPosition()).y + cel.height / 2;
        const int x = static_cast<int>(labels->GetClientSize().x * deelVanBreedte);
        const wxPoint doel = labels->ClientToScreen(wxPoint(x, y));
        wxUIActionSimulator sim;
        sim.MouseMove(doel);
        if (!MorvikTest::wachtTot([&] { return wxGetMousePosition() == doel; }))
            return false;
        sim.MouseClick();
        return MorvikTest::wachtTot([&] {
            const wxArrayInt rijen = grid->GetSelectedRows();
            return rijen.size() == 1 && rijen[0] == r;
        });
    }

    // A real click on the tab of a notebook's page, found with the
    // notebook's own hit test (GTK tells no tab rectangles); false when no
    // tab of that page is on screen.
    inline bool klikTab(wxNotebook* boek, int pagina)
    {
        const wxSize maat = boek->GetSize();
        const int stap = std::max(2, boek->FromDIP(3));
        for (int y = 0; y < maat.y; y += stap)
            for (int x = 0; x < maat.x; x += stap)
            {
                long waar = 0;
                if (boek->HitTest(wxPoint(x, y), &waar) != pagina || !(waar & wxBK_HITTEST_ONLABEL))
                    continue;
                wxUIActionSimulator sim;
                sim.MouseMove(boek->ClientToScreen(wxPoint(x + stap, y + stap)));
                MorvikTest::verwerkEvents(20);
                sim.MouseClick();
                MorvikTest::verwerkEvents(20);
                return true;
            }
        return false;
    }

    // Types the text with real keys into the field, once it has the focus
    // (after a click in it); waits until the keys have arrived.
    template <typename Veld>
    void typ(Veld* veld, const char* tekst)
    {
        MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == veld; });
        wxUIActionSimulator().Text(tekst);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return veld->GetValue() == wxString::FromUTF8(tekst); }))
            << tekst << " typed, the field reads " << veld->GetValue().utf8_str();
    }

    // Puts the text in place of what a spin control holds, with real keys:
    // a click in it, Ctrl+A, the text; waits until the keys have arrived.
    inline void typGetal(wxSpinCtrl* veld, const char* tekst)
    {
        muisKlik(veld);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == veld; }));
        wxUIActionSimulator toetsen;
        toetsen.Char('a', wxMOD_CONTROL);
        toetsen.Text(tekst);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return veld->GetTextValue() == wxString::FromUTF8(tekst); }))
            << tekst << " typed, the field reads " << veld->GetTextValue().utf8_str();
    }

    // Puts the text in place of what a text field holds, with real keys: a
    // click in it, Ctrl+A, the text (for no text, BackSpace); waits until
    // the keys have arrived.
    inline void vervangTekst(wxTextCtrl* veld, const char* tekst)
    {
        muisKlik(veld);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == veld; }));
        wxUIActionSimulator toetsen;
        toetsen.Char('a', wxMOD_CONTROL);
        if (*tekst)
            toetsen.Text(tekst);
        else
            toetsen.Char(WXK_BACK);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return veld->GetValue() == wxString::FromUTF8(tekst); }))
            << "\"" << tekst << "\" typed, the field reads \"" << veld->GetValue().utf8_str() << "\"";
    }

    // Answers the toolkit dialogs a function knows (it returns their
    // answer) and lets every other dialog show for real (it returns
    // wxID_NONE): for a command that shows both kinds.
    class DeelsBeantwoord : public wxModalDialogHook
    {
    public:
        explicit DeelsBeantwoord(std::function<int(wxDialog*)> antwoord) : antwoord(std::move(antwoord)) { Register(); }
        ~DeelsBeantwoord() override { Unregister(); }

    protected:
        int Enter(wxDialog* dialoog) override { return antwoord(dialoog); }
        void Exit(wxDialog*) override {}

    private:
        std::function<int(wxDialog*)> antwoord;
    };

    // The spin control of a number dialog.
    inline wxSpinCtrl* getalVeld(wxDialog& dialoog)
    {
        for (wxWindow* kind : dialoog.GetChildren())
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(kind))
                return spin;
        return nullptr;
    }

    // Saves a screenshot in the test home and, when MORVIK_SCHERMAFDRUK_MAP
    // is set, a copy there for looking at after the run.
    inline wxString schermafdruk(wxWindow* venster, const wxString& naam)
    {
        venster->Layout();
        venster->Refresh();
        venster->Update();
        MorvikTest::verwerkEvents(150);
        const wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("schermafdrukken")) + "/" + naam;
        if (!MorvikTest::bewaarSchermafdruk(venster, pad))
            return wxString();
        wxString map;
        if (wxGetEnv(wxS("MORVIK_SCHERMAFDRUK_MAP"), &map) && !map.empty())
            wxCopyFile(pad, map + "/" + naam);
        return pad;
    }
}

// A text entry dialog answered with a text; remembers its caption.
class TypTekst : public wxExpectModalBase<wxTextEntryDialog, TypTekst>
{
public:
    explicit TypTekst(const wxString& tekst, int antwoord = wxID_OK, wxString* titel = nullptr,
                      wxString* voorgesteld = nullptr)
        : tekst(tekst), antwoord(antwoord), titel(titel), voorgesteld(voorgesteld)
    {
    }

protected:
    int OnInvoked(wxTextEntryDialog* dialoog) const override
    {
        if (titel)
            *titel = dialoog->GetTitle();
        if (voorgesteld)
            *voorgesteld = dialoog->GetValue();
        dialoog->SetValue(tekst);
        return antwoord;
    }

private:
    wxString tekst;
    int antwoord;
    wxString* titel;
    wxString* voorgesteld;
};

// A plain shown frame that the dialogs of a test belong to.
class DialoogOpFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("proef"), wxDefaultPosition, wxSize(600, 400));
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        MorvikTest::verwerkEvents(20);
    }

    wxFrame* frame = nullptr;
};

#endif
