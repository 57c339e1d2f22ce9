#include "desktopTipSluiter.h"

#include "desktopGtkFunktie.h"

#include <wx/defs.h>

DesktopTipSluiter::DesktopTipSluiter()
{
    Register();
}

DesktopTipSluiter::~DesktopTipSluiter()
{
    Unregister();
}

int DesktopTipSluiter::Enter(wxDialog* dialoog)
{
    wxUnusedVar(dialoog);
    sluitTip();
    return wxID_NONE;
}

void DesktopTipSluiter::Exit(wxDialog* dialoog)
{
    wxUnusedVar(dialoog);
}

bool DesktopTipSluiter::sluitTip()
{
#ifdef __WXGTK__
    // GTK shows a tip in a top-level window of its own and takes the tip
    // for hidden once that window is: hiding the window closes the tip, and
    // the next hover opens one again after the usual delay.
    static const auto vensters = DesktopGtk::zoek<DesktopGtk::GListRij* (*)()>("gtk_window_list_toplevels");
    static const auto wisLijst = DesktopGtk::zoek<void (*)(DesktopGtk::GListRij*)>("g_list_free");
    static const auto typeVanNaam = DesktopGtk::zoek<unsigned long (*)(const char*)>("g_type_from_name");
    static const auto isSoort = DesktopGtk::zoek<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static const auto isZichtbaar = DesktopGtk::zoek<int (*)(void*)>("gtk_widget_get_visible");
    static const auto verberg = DesktopGtk::zoek<void (*)(void*)>("gtk_widget_hide");
    if (!vensters || !wisLijst || !typeVanNaam || !isSoort || !isZichtbaar || !verberg)
        return false;
    // The type is known once GTK made its first tip.
    const unsigned long tipType = typeVanNaam("GtkTooltipWindow");
    if (tipType == 0)
        return false;
    bool gesloten = false;
    DesktopGtk::GListRij* lijst = vensters();
    for (DesktopGtk::GListRij* rij = lijst; rij; rij = rij->next)
        if (isSoort(rij->data, tipType) && isZichtbaar(rij->data))
        {
            verberg(rij->data);
            gesloten = true;
        }
    wisLijst(lijst);
    return gesloten;
#else
    return false;
#endif
}
