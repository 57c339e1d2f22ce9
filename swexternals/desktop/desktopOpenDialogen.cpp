#include "desktopOpenDialogen.h"

#include "desktopGtkFunktie.h"
#include "desktopOpenGrepen.h"

#include <wx/dialog.h>
#include <wx/progdlg.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
    using DesktopGtk::gtk;

    // GTK_RESPONSE_CANCEL
    const int GTK_ANTWOORD_ANNULEER = -6;

    bool isGtkDialoog(void* widget)
    {
        return widget && gtk().isVolledig() && gtk().isA(widget, gtk().dialoogType());
    }

    // One of GTK's top-level windows that still exist (asked without
    // touching the widget itself, which may be gone).
    bool isGtkVenster(void* widget)
    {
        if (!widget || !gtk().isVolledig())
            return false;
        const std::vector<void*> vensters = DesktopGtk::topVensters();
        return std::find(vensters.begin(), vensters.end(), widget) != vensters.end();
    }

    // The mark a GTK dialog given Cancel carries until it is freed.
    const char* const BEANTWOORD_MERK = "morvik-beantwoord";

    bool isBeantwoord(void* dialoog)
    {
        return gtk().geefData(dialoog, BEANTWOORD_MERK) != nullptr;
    }

    // Cancel for a GTK dialog, once.
    void beantwoord(void* dialoog)
    {
        gtk().zetData(dialoog, BEANTWOORD_MERK, dialoog);
        gtk().antwoord(dialoog, GTK_ANTWOORD_ANNULEER);
    }

    // The GTK dialogs shown modally now: message boxes and the toolkit's
    // other questions, which GTK runs in a loop of its own, and GTK's own
    // ones. A dialog shown beside the window (the about box) runs no loop
    // and is left alone.
    std::vector<void*> zichtbareGtkDialogen()
    {
        std::vector<void*> uit;
        if (!gtk().isVolledig())
            return uit;
        for (void* venster : DesktopGtk::topVensters())
            if (isGtkDialoog(venster) && gtk().isModaal(venster) && gtk().isZichtbaar(venster))
                uit.push_back(venster);
        return uit;
    }
}

DesktopOpenDialogen::DesktopOpenDialogen()
{
    Register();
}

DesktopOpenDialogen::~DesktopOpenDialogen()
{
    Unregister();
}

int DesktopOpenDialogen::Enter(wxDialog* dialoog)
{
    open.push_back({dialoog, dialoog->GetHandle()});
    return wxID_NONE;
}

void DesktopOpenDialogen::Exit(wxDialog* dialoog)
{
    ++voortgang;
    // A file chooser passes here twice (its own show and the dialog's).
    for (auto rij = open.rbegin(); rij != open.rend(); ++rij)
        if (rij->dialoog == dialoog)
        {
            open.erase(std::next(rij).base());
            break;
        }
    // A file chooser shown again is answered anew.
    if (void* widget = dialoog->GetHandle(); isGtkDialoog(widget))
        gtk().zetData(widget, BEANTWOORD_MERK, nullptr);
    if (beeindigd == dialoog &&
        std::none_of(open.begin(), open.end(), [dialoog](const OpenDialoog& rij) { return rij.dialoog == dialoog; }))
        beeindigd = nullptr;
}

bool DesktopOpenDialogen::isOpen(const OpenDialoog& rij) const
{
    // A hook called after ours may have answered it without showing it:
    // then no Exit follows, and the dialog is gone or no longer modal.
    if (std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), rij.dialoog) != wxTopLevelWindows.end())
    {
        void* widget = rij.dialoog->GetHandle();
        return rij.dialoog->IsModal() || (isGtkDialoog(widget) && gtk().isZichtbaar(widget));
    }
    // The file chooser is a GTK dialog that the toolkit does not count among
    // its top-level windows: GTK is asked whether it is still shown.
    return isGtkVenster(rij.widget) && isGtkDialoog(rij.widget) && gtk().isZichtbaar(rij.widget);
}

void DesktopOpenDialogen::annuleerVoortgang()
{
    const auto isGetoond = [](wxWindow* venster) {
        return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), venster) != wxTopLevelWindows.end();
    };
    geannuleerd.erase(std::remove_if(geannuleerd.begin(), geannuleerd.end(),
                                     [&](wxWindow* venster) { return !isGetoond(venster); }),
                      geannuleerd.end());
    for (wxWindow* venster : wxTopLevelWindows)
    {
        auto* dialoog = dynamic_cast<wxGenericProgressDialog*>(venster);
        // One shown modally at its end is a dialog like any other.
        if (!dialoog || !dialoog->IsShown() || dialoog->IsModal() ||
            std::find(geannuleerd.begin(), geannuleerd.end(), venster) != geannuleerd.end())
            continue;
        geannuleerd.push_back(venster);
        ++voortgang;
        wxCommandEvent annuleer(wxEVT_BUTTON, wxID_CANCEL);
        annuleer.SetEventObject(dialoog);
        dialoog->GetEventHandler()->ProcessEvent(annuleer);
    }
}

bool DesktopOpenDialogen::beeindigBinnenste()
{
    annuleerVoortgang();
    // A menu, a drag or a held sash holds the pointer over everything, the
    // dialog it was opened from too: it ends first.
    switch (DesktopOpenGrepen::beeindigBinnenste())
    {
    case DesktopOpenGrepen::Stand::beeindigd:
        ++voortgang;
        return true;
    case DesktopOpenGrepen::Stand::wacht:
        return true;
    case DesktopOpenGrepen::Stand::voorbij:
        ++voortgang;
        break;
    case DesktopOpenGrepen::Stand::geen:
        break;
    }
    while (!open.empty() && open.back().dialoog != beeindigd && !isOpen(open.back()))
        open.pop_back();
    wxDialog* binnenste = open.empty() ? nullptr : open.back().dialoog;
    void* widget = binnenste ? binnenste->GetHandle() : nullptr;

    // A GTK dialog shown over the innermost dialog of ours runs a loop
    // inside that dialog's: a message box (whose window the toolkit makes
    // only once the hooks have seen it, so it is known here from GTK's list
    // alone), a question of GTK's own. It ends first, with GTK's Cancel,
    // which its loop returns as the answer; one answered already is left
    // to its loop, which has not yet got back to GTK. The mark of an answer
    // lives on the widget itself, so a dialog made later where a freed one
    // lay is not taken for it.
    std::vector<void*> teBeantwoorden;
    bool beantwoordGetoond = false;
    for (void* venster : zichtbareGtkDialogen())
        if (isBeantwoord(venster))
            beantwoordGetoond = true;
        else
            teBeantwoorden.push_back(venster);
    // A dialog of ours opened over one of them is the innermost itself.
    const bool onzeBinnen = widget && !isGtkDialoog(widget) &&
                            std::any_of(teBeantwoorden.begin(), teBeantwoorden.end(),
                                        [widget](void* venster) { return DesktopGtk::ligtBinnen(widget, venster); });
    if (!teBeantwoorden.empty() && !onzeBinnen)
    {
        beantwoord(DesktopGtk::binnensteVan(teBeantwoorden));
        ++voortgang;
        return true;
    }
    // One answered is still shown: its loop returns first.
    if (beantwoordGetoond && !onzeBinnen)
        return true;
    if (!binnenste)
        return false;
    // Ended, and its loop is about to return.
    if (binnenste == beeindigd)
        return true;
    beeindigd = binnenste;
    ++voortgang;
    // A file chooser of the toolkit's own is a GTK dialog, ended from its
    // response.
    if (isGtkDialoog(widget))
        beantwoord(widget);
    else if (binnenste->IsModal())
        binnenste->EndModal(wxID_CANCEL);
    return true;
}
