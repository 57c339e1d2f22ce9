#ifndef REGELTOETSPROEF_H
#define REGELTOETSPROEF_H

// Return on a line of a list box, as a user gives it: a real click on the
// list's first line, then Return typed there. The line's action opens its
// own dialog; the dialog with the list must still be open once that one
// has closed and the key press is over.

#include "desktopGtkFunktie.h"
#include "guitest.h"

#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <utility>

namespace RegelToetsProef
{
    // Deals with every modal dialog of type T that opens while it lives,
    // and counts them: a line action run twice shows as two, and never
    // waits for an answer.
    template <typename T>
    class DialoogTeller : public wxTimer
    {
    public:
        explicit DialoogTeller(std::function<void(T&)> stappen) : stappen(std::move(stappen)) { Start(20); }
        ~DialoogTeller() override { Stop(); }
        int aantal() const { return geteld; }

        void Notify() override
        {
            if (bezig)
                return;
            for (wxWindow* venster : wxTopLevelWindows)
                // A dialog dealt with is marked: the next may be made at the
                // same address.
                if (auto* dialoog = dynamic_cast<T*>(venster);
                    dialoog && dialoog->IsModal() && dialoog->GetClientData() != this)
                {
                    dialoog->SetClientData(this);
                    ++geteld;
                    bezig = true;
                    stappen(*dialoog);
                    bezig = false;
                    return;
                }
        }

    private:
        std::function<void(T&)> stappen;
        int geteld = 0;
        bool bezig = false;
    };

    // True once the first line is chosen by the click and Return is typed.
    inline bool klikEersteRegelEnReturn(wxListBox* lijst)
    {
        const wxRect plek = lijst->GetScreenRect();
        // The middle of the line: a check list has its box at the left.
        const wxPoint punt = plek.GetLeftTop() + wxPoint(plek.width / 2, lijst->GetCharHeight());
        wxUIActionSimulator sim;
        sim.MouseMove(punt);
        if (!MorvikTest::wachtTot([&] { return wxGetMousePosition() == punt; }))
            return false;
        sim.MouseClick();
        if (!MorvikTest::wachtTot([&] { return lijst->GetSelection() == 0 && wxWindow::FindFocus() == lijst; }))
            return false;
        return sim.Char(WXK_RETURN);
    }

    // Whether the button is shown pressed: a default button pressed by a
    // key stays so for a moment before it is clicked.
    inline bool isIngedrukt(wxWindow* knop)
    {
        static const auto vlaggen = DesktopGtk::zoek<unsigned (*)(void*)>("gtk_widget_get_state_flags");
        constexpr unsigned INGEDRUKT = 1u;  // GTK_STATE_FLAG_ACTIVE
        return vlaggen && knop && knop->GetHandle() && (vlaggen(knop->GetHandle()) & INGEDRUKT);
    }

    // The line's own dialog has been seen and has gone, and the key press
    // is over: the dialog with the list has ended, or its default button
    // (OK, or the one it names) is not pressed.
    inline bool regelActieVoorbij(wxDialog& dialoog, const std::function<bool()>& regelDialoogGezien)
    {
        wxWindow* standaard = dialoog.GetDefaultItem() ? dialoog.GetDefaultItem() : dialoog.FindWindow(wxID_OK);
        return MorvikTest::wachtTot([&] {
            if (!regelDialoogGezien())
                return false;
            for (wxWindow* venster : wxTopLevelWindows)
                if (venster != &dialoog && venster->IsShown() && dynamic_cast<wxDialog*>(venster))
                    return false;
            return !dialoog.IsModal() || !isIngedrukt(standaard);
        });
    }
}

#endif
