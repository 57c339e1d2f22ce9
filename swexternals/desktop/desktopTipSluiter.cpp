#include "desktopTipSluiter.h"

#include "desktopGtkFunktie.h"

#include <wx/dialog.h>

#include <vector>

namespace
{
#ifdef __WXGTK__
    using DesktopGtk::gtk;

    const char* const BEWAAKT = "morvik-tipsluiter";

    // GTK's tip windows, shown or not (GTK keeps one per display). Its type
    // is known once GTK made its first tip.
    std::vector<void*> tipVensters()
    {
        std::vector<void*> uit;
        if (!gtk().isVolledig())
            return uit;
        const unsigned long tipType = gtk().typeVanNaam("GtkTooltipWindow");
        if (tipType == 0)
            return uit;
        for (void* venster : DesktopGtk::topVensters())
            if (gtk().isA(venster, tipType))
                uit.push_back(venster);
        return uit;
    }

    // GLib's G_PRIORITY_HIGH: before every event, timer and drawing.
    constexpr int VOOR_ALLES = -100;

    int sluitNu(void*)
    {
        DesktopTipSluiter::sluitTip();
        return 0; // once
    }

    // A tip that opens while a dialog is open: closed at once, unless it
    // is one of the dialog's own (GTK makes a tip transient for the window
    // of the control it belongs to). Closed in the loop's next round, not
    // from inside GTK's showing of it, and not at the toolkit's idle time:
    // on a busy machine the dialog's loop has events and timers enough to
    // leave the tip drawn over the dialog long before that. Whether a
    // dialog is open is asked of GTK: a hook called after ours may answer
    // a dialog without showing it, and then no Exit ever follows.
    void tipGetoond(void*, void*)
    {
        if (!DesktopGtk::modaleVensters().empty())
            gtk().inDeLus(VOOR_ALLES, sluitNu, nullptr, nullptr);
    }

    // Hides the tips on show that do not belong to eigen (all of them for
    // none); true when one was hidden.
    bool sluitTipBuiten(void* eigen)
    {
        bool gesloten = false;
        for (void* tip : tipVensters())
            if (gtk().isZichtbaar(tip) && (!eigen || gtk().ouder(tip) != eigen))
            {
                gtk().verberg(tip);
                gesloten = true;
            }
        return gesloten;
    }

    void bewaakTips()
    {
        for (void* tip : tipVensters())
            if (!gtk().geefData(tip, BEWAAKT))
            {
                gtk().verbind(tip, "map", reinterpret_cast<void (*)()>(tipGetoond), nullptr, nullptr, 0);
                gtk().zetData(tip, BEWAAKT, tip);
            }
    }
#endif
}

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
#ifdef __WXGTK__
    // The dialog is not yet shown: its own tips are the ones to keep.
    sluitTipBuiten(dialoog->GetHandle());
    bewaakTips();
#else
    wxUnusedVar(dialoog);
#endif
    return wxID_NONE;
}

void DesktopTipSluiter::Exit(wxDialog*)
{
}

bool DesktopTipSluiter::sluitTip()
{
#ifdef __WXGTK__
    // GTK takes a tip for hidden once its window is: hiding the window
    // closes the tip, and the next hover opens one again after the usual
    // delay.
    return sluitTipBuiten(DesktopGtk::binnensteVan(DesktopGtk::modaleVensters()));
#else
    return false;
#endif
}
