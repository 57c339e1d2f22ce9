#ifndef VENSTERSTART_H
#define VENSTERSTART_H

// The main window of a test's own class, built at 1024x768, shown and
// started on the open database as the program starts it.

#include "MorvikVensterDB.h"
#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/splitter.h>
#include <wx/uiaction.h>

// By the window's own clock a refresh takes no time: a slow one on a busy
// machine would otherwise ask, in the middle of any test, whether automatic
// sizing should go off. The tests of that question set a clock of their own.
inline void verversZonderTijd(MorvikVensterDB* venster)
{
    venster->queryKlok = [] { return int64_t(0); };
}

template <class Venster>
void startVenster(Venster*& venster)
{
    venster = new Venster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                          wxSize(1024, 768));
    verversZonderTijd(venster);
    venster->Show();
    MorvikTest::verwerkEvents(100);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    MorvikTest::verwerkEvents(50);
}

// The user picks an entry of the window's collection/project choice.
template <class Venster>
void kiesVerzamelingProjekt(Venster* venster, const wxString& label)
{
    wxChoice* keuze = venster->verzamelingProjektKeuze;
    const int plek = keuze->FindString(label, true);
    ASSERT_NE(plek, wxNOT_FOUND) << label.utf8_string();
    keuze->SetSelection(plek);
    wxCommandEvent e(wxEVT_CHOICE, MorvikVensterDB::ID_VERZAMELINGPROJEKTKEUZE);
    e.SetEventObject(keuze);
    e.SetInt(plek);
    e.SetString(label);
    keuze->GetEventHandler()->ProcessEvent(e);
}

// Drags a splitter's sash with the mouse, as the user does, towards a
// position; true once it moved that way (as far as the panes let it go).
inline bool sleepSash(wxSplitterWindow* splitter, int positie)
{
    const int x = splitter->GetClientSize().x / 2;
    const int half = splitter->GetSashSize() / 2;
    wxUIActionSimulator muis;
    muis.MouseMove(splitter->ClientToScreen(wxPoint(x, splitter->GetSashPosition() + half)));
    MorvikTest::verwerkEvents(20);
    muis.MouseDown();
    const int van = splitter->GetSashPosition();
    for (int stap = 1; stap <= 4; ++stap)
    {
        muis.MouseMove(splitter->ClientToScreen(wxPoint(x, van + (positie - van) * stap / 4 + half)));
        MorvikTest::verwerkEvents(20);
    }
    muis.MouseUp();
    // The drag ends when the splitter has the release and lets the mouse go:
    // a release still on its way would put the sash back here after a later
    // change.
    return MorvikTest::wachtTot(
        [&] {
            if (wxWindow::GetCapture() == splitter)
                return false;
            const int nu = splitter->GetSashPosition();
            return std::abs(nu - positie) <= 1 || (nu != van && (nu - van > 0) == (positie - van > 0));
        });
}

#endif
