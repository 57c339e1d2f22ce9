#include "desktopTipSluiter.h"

#include "desktopGtkFunktie.h"

#include <wx/app.h>
#include <wx/dialog.h>

#include <algorithm>
#include <vector>

namespace
{
    // The modal dialogs open now, innermost last: every registered hook
    // sees each dialog, it is kept once.
    std::vector<wxDialog*>& openDialogen()
    {
        static std::vector<wxDialog*> open;
        return open;
    }

#ifdef __WXGTK__
    using DesktopGtk::zoek;

    struct Gtk
    {
        using Verbind = unsigned long (*)(void*, const char*, void (*)(), void*, void (*)(void*, void*), int);
        unsigned long (*typeVanNaam)(const char*) = zoek<unsigned long (*)(const char*)>("g_type_from_name");
        int (*isSoort)(void*, unsigned long) = zoek<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
        int (*isZichtbaar)(void*) = zoek<int (*)(void*)>("gtk_widget_get_visible");
        void (*verberg)(void*) = zoek<void (*)(void*)>("gtk_widget_hide");
        void* (*ouder)(void*) = zoek<void* (*)(void*)>("gtk_window_get_transient_for");
        Verbind verbind = zoek<Verbind>("g_signal_connect_data");
        void* (*geefData)(void*, const char*) = zoek<void* (*)(void*, const char*)>("g_object_get_data");
        void (*zetData)(void*, const char*, void*) = zoek<void (*)(void*, const char*, void*)>("g_object_set_data");

        bool isVolledig() const
        {
            return typeVanNaam && isSoort && isZichtbaar && verberg && ouder && verbind && geefData && zetData;
        }
    };

    const Gtk& gtk()
    {
        static const Gtk functies;
        return functies;
    }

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
            if (gtk().isSoort(venster, tipType))
                uit.push_back(venster);
        return uit;
    }

    // A tip that opens while a dialog is open: closed at once, unless it
    // is one of the dialog's own (GTK makes a tip transient for the window
    // of the control it belongs to). Closed from the event loop, not from
    // inside GTK's showing of it.
    void tipGetoond(void*, void*)
    {
        if (!openDialogen().empty() && wxTheApp)
            wxTheApp->CallAfter([] { DesktopTipSluiter::sluitTip(); });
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
    std::vector<wxDialog*>& open = openDialogen();
    if (std::find(open.begin(), open.end(), dialoog) == open.end())
        open.push_back(dialoog);
    sluitTip();
#ifdef __WXGTK__
    bewaakTips();
#endif
    return wxID_NONE;
}

void DesktopTipSluiter::Exit(wxDialog* dialoog)
{
    std::vector<wxDialog*>& open = openDialogen();
    open.erase(std::remove(open.begin(), open.end(), dialoog), open.end());
}

bool DesktopTipSluiter::sluitTip()
{
#ifdef __WXGTK__
    // GTK takes a tip for hidden once its window is: hiding the window
    // closes the tip, and the next hover opens one again after the usual
    // delay.
    const std::vector<wxDialog*>& open = openDialogen();
    void* eigen = open.empty() ? nullptr : open.back()->GetHandle();
    bool gesloten = false;
    for (void* tip : tipVensters())
        if (gtk().isZichtbaar(tip) && (!eigen || gtk().ouder(tip) != eigen))
        {
            gtk().verberg(tip);
            gesloten = true;
        }
    return gesloten;
#else
    return false;
#endif
}
