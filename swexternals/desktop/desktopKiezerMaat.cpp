#include "desktopKiezerMaat.h"

#include "desktopFunkties.h"

#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <algorithm>

namespace
{
#ifdef __WXGTK__
    const char* const VERBONDEN_MERK = "morvik-kiezer-maat";

    // Shrinks the GTK window to the free area of the screen it is on and
    // moves it wholly onto it. GTK sets the size it remembers when the
    // window is realised, and may set another when it is shown.
    void pasIn(GtkWidget* widget, gpointer)
    {
        GtkWindow* venster = GTK_WINDOW(widget);
        // The screen of the window it was opened over, else the first one.
        wxWindow* ouder = nullptr;
        if (GtkWindow* over = gtk_window_get_transient_for(venster))
            for (wxWindow* top : wxTopLevelWindows)
                if (top->GetHandle() == GTK_WIDGET(over))
                    ouder = top;
        const wxRect ruimte = DesktopFunkties::schermRuimte(ouder);
        int b = 0, h = 0;
        gtk_window_get_default_size(venster, &b, &h);
        if (b > ruimte.width || h > ruimte.height)
            gtk_window_set_default_size(venster, std::min(b, ruimte.width), std::min(h, ruimte.height));
        int x = 0, y = 0;
        gtk_window_get_size(venster, &b, &h);
        gtk_window_get_position(venster, &x, &y);
        const wxRect binnen = DesktopFunkties::binnenRuimte(wxRect(x, y, b, h), ruimte);
        if (binnen.GetSize() != wxSize(b, h))
            gtk_window_resize(venster, binnen.width, binnen.height);
        if (binnen.GetPosition() != wxPoint(x, y))
            gtk_window_move(venster, binnen.x, binnen.y);
    }

    gboolean pasInNaVerandering(GtkWidget* widget, GdkEventConfigure*, gpointer)
    {
        pasIn(widget, nullptr);
        // The event goes on to GTK's own handlers.
        return FALSE;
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
    GtkWidget* widget = dialoog->GetHandle();
    if (!widget || !GTK_IS_WINDOW(widget) || g_object_get_data(G_OBJECT(widget), VERBONDEN_MERK))
        return wxID_NONE;
    // Once for each chooser: the same one may be shown again.
    g_object_set_data(G_OBJECT(widget), VERBONDEN_MERK, widget);
    g_signal_connect_after(widget, "realize", G_CALLBACK(pasIn), nullptr);
    g_signal_connect_after(widget, "map", G_CALLBACK(pasIn), nullptr);
    g_signal_connect_after(widget, "configure-event", G_CALLBACK(pasInNaVerandering), nullptr);
#else
    wxUnusedVar(dialoog);
#endif
    return wxID_NONE;
}
