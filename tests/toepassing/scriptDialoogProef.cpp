/*
 * Searches the GTK widgets under a web view depth first for a mapped button with the wanted label,
 * and gives its place in screen coordinates.
 */
#include "scriptDialoogProef.h"

#include <wx/webview.h>

#include <gtk/gtk.h>

#include <string>

namespace
{
    struct Zoek
    {
        std::string label;
        GtkWidget* gevonden = nullptr;
    };

    void zoek(GtkWidget* widget, gpointer data)
    {
        auto* z = static_cast<Zoek*>(data);
        // GTK's walk cannot be broken off, so calls after a match return here and the first match
        // stands.
        if (z->gevonden)
            return;
        if (GTK_IS_BUTTON(widget) && gtk_widget_get_mapped(widget))
            if (const char* label = gtk_button_get_label(GTK_BUTTON(widget)))
            {
                std::string zonder;
                // Each underscore is dropped, so "_OK" compares as "OK".
                for (const char* p = label; *p; ++p)
                    if (*p != '_')
                        zonder += *p;
                if (zonder == z->label)
                {
                    z->gevonden = widget;
                    return;
                }
            }
        // Unlike foreach, forall also visits a container's internal children.
        if (GTK_IS_CONTAINER(widget))
            gtk_container_forall(GTK_CONTAINER(widget), &zoek, data);
    }
}

wxRect knopInScriptDialoog(wxWebView* web, const wxString& label)
{
    auto* view = web ? static_cast<GtkWidget*>(web->GetNativeBackend()) : nullptr;
    if (!view || !GTK_IS_CONTAINER(view))
        return wxRect();
    Zoek z{std::string(label.utf8_str())};
    gtk_container_forall(GTK_CONTAINER(view), &zoek, &z);
    GdkWindow* venster = z.gevonden ? gtk_widget_get_window(z.gevonden) : nullptr;
    if (!venster)
        return wxRect();
    GtkAllocation plek;
    gtk_widget_get_allocation(z.gevonden, &plek);
    int x = 0, y = 0;
    // The allocation counts from this window's corner: origin (100, 50) and allocation (10, 20)
    // give (110, 70).
    gdk_window_get_origin(venster, &x, &y);
    return wxRect(x + plek.x, y + plek.y, plek.width, plek.height);
}
