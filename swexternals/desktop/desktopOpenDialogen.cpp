#include "desktopOpenDialogen.h"

#include "desktopGtkFunktie.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
    // GTK is loaded by the toolkit; its few functions needed here are looked
    // up in the running process rather than built against its headers.
    struct Gtk
    {
        unsigned long (*dialoogType)() = DesktopGtk::zoek<unsigned long (*)()>("gtk_dialog_get_type");
        int (*isSoort)(void*, unsigned long) =
            DesktopGtk::zoek<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
        int (*isZichtbaar)(void*) = DesktopGtk::zoek<int (*)(void*)>("gtk_widget_get_visible");
        void (*antwoord)(void*, int) = DesktopGtk::zoek<void (*)(void*, int)>("gtk_dialog_response");

        bool isVolledig() const
        {
            return dialoogType && isSoort && isZichtbaar && antwoord;
        }
    };

    // GTK_RESPONSE_CANCEL
    const int GTK_ANTWOORD_ANNULEER = -6;

    const Gtk& gtk()
    {
        static const Gtk functies;
        return functies;
    }

    bool isGtkDialoog(void* widget)
    {
        return widget && gtk().isVolledig() && gtk().isSoort(widget, gtk().dialoogType());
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

    // The visible GTK dialogs that no dialog of ours stands for get Cancel.
    int antwoordGtkDialogen()
    {
        if (!gtk().isVolledig())
            return 0;
        int aantal = 0;
        for (void* venster : DesktopGtk::topVensters())
            if (isGtkDialoog(venster) && gtk().isZichtbaar(venster))
            {
                gtk().antwoord(venster, GTK_ANTWOORD_ANNULEER);
                ++aantal;
            }
        return aantal;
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
    // A file chooser passes here twice (its own show and the dialog's).
    for (auto rij = open.rbegin(); rij != open.rend(); ++rij)
        if (rij->dialoog == dialoog)
        {
            open.erase(std::next(rij).base());
            break;
        }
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

bool DesktopOpenDialogen::beeindigBinnenste()
{
    while (!open.empty() && open.back().dialoog != beeindigd && !isOpen(open.back()))
        open.pop_back();
    if (open.empty())
        return antwoordGtkDialogen() > 0;
    wxDialog* binnenste = open.back().dialoog;
    // Ended, and its loop is about to return.
    if (binnenste == beeindigd)
        return true;
    beeindigd = binnenste;
    // A message box or file chooser of the toolkit's own is a GTK dialog,
    // ended from its response.
    void* widget = binnenste->GetHandle();
    if (isGtkDialoog(widget))
        gtk().antwoord(widget, GTK_ANTWOORD_ANNULEER);
    else if (binnenste->IsModal())
        binnenste->EndModal(wxID_CANCEL);
    return true;
}

