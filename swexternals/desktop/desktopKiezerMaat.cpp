#include "desktopKiezerMaat.h"

#include "desktopFunkties.h"
#include "desktopGtkFunktie.h"

#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include <algorithm>

namespace
{
#ifdef __WXGTK__
    using DesktopGtk::zoek;

    const char* const VERBONDEN_MERK = "morvik-kiezer-maat";

    // Shrinks the GTK window to the free area of the screen it is on and
    // moves it wholly onto it. GTK sets the size it remembers when the
    // window is realised, and may set another when it is shown.
    int pasIn(void* widget, void*, void*)
    {
        static const auto grootte = zoek<void (*)(void*, int*, int*)>("gtk_window_get_size");
        static const auto standaard = zoek<void (*)(void*, int*, int*)>("gtk_window_get_default_size");
        static const auto zetStandaard = zoek<void (*)(void*, int, int)>("gtk_window_set_default_size");
        static const auto maat = zoek<void (*)(void*, int, int)>("gtk_window_resize");
        static const auto plek = zoek<void (*)(void*, int*, int*)>("gtk_window_get_position");
        static const auto verplaats = zoek<void (*)(void*, int, int)>("gtk_window_move");
        if (!grootte || !standaard || !zetStandaard || !maat || !plek || !verplaats)
            return 0;
        // The screen of the window it was opened over, else the first one.
        wxWindow* ouder = nullptr;
        if (void* over = DesktopGtk::gtk().ouder ? DesktopGtk::gtk().ouder(widget) : nullptr)
            for (wxWindow* venster : wxTopLevelWindows)
                if (venster->GetHandle() == over)
                    ouder = venster;
        const wxRect ruimte = DesktopFunkties::schermRuimte(ouder);
        int b = 0, h = 0;
        standaard(widget, &b, &h);
        if (b > ruimte.width || h > ruimte.height)
            zetStandaard(widget, std::min(b, ruimte.width), std::min(h, ruimte.height));
        int x = 0, y = 0;
        grootte(widget, &b, &h);
        plek(widget, &x, &y);
        const wxRect binnen = DesktopFunkties::binnenRuimte(wxRect(x, y, b, h), ruimte);
        if (binnen.GetSize() != wxSize(b, h))
            maat(widget, binnen.width, binnen.height);
        if (binnen.GetPosition() != wxPoint(x, y))
            verplaats(widget, binnen.x, binnen.y);
        // The event goes on to GTK's own handlers.
        return 0;
    }
#endif
}

DesktopKiezerMaat::DesktopKiezerMaat()
{
    Register();
}

DesktopKiezerMaat::~DesktopKiezerMaat()
{
    Unregister();
}

int DesktopKiezerMaat::Enter(wxDialog* dialoog)
{
#ifdef __WXGTK__
    if (!dynamic_cast<wxFileDialogBase*>(dialoog) && !dynamic_cast<wxDirDialogBase*>(dialoog))
        return wxID_NONE;
    const auto& gtk = DesktopGtk::gtk();
    void* widget = dialoog->GetHandle();
    if (!widget || !gtk.verbind || !gtk.geefData || !gtk.zetData || gtk.geefData(widget, VERBONDEN_MERK))
        return wxID_NONE;
    // Once for each chooser: the same one may be shown again.
    gtk.zetData(widget, VERBONDEN_MERK, widget);
    constexpr int NA = 1; // G_CONNECT_AFTER
    for (const char* signaal : {"realize", "map", "configure-event"})
        gtk.verbind(widget, signaal, reinterpret_cast<void (*)()>(&pasIn), nullptr, nullptr, NA);
#else
    wxUnusedVar(dialoog);
#endif
    return wxID_NONE;
}
