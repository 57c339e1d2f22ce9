#include "desktopVasteKeuzeMaat.h"

#include "desktopGtkFunktie.h"

#include <wx/choice.h>

#include <algorithm>

namespace
{
#ifdef __WXGTK__
    // Every text cell of the GTK combo box ellipsizes at the end and asks
    // for at most tekens characters, so neither GTK's least nor its natural
    // width follows the text.
    void knipCellen(wxChoice* keuze, int tekens)
    {
        using Cellen = DesktopGtk::GListRij* (*)(void*);
        using ZetEigenschap = void (*)(void*, const char*, ...);
        static const auto cellen = DesktopGtk::zoek<Cellen>("gtk_cell_layout_get_cells");
        static const auto zetEigenschap = DesktopGtk::zoek<ZetEigenschap>("g_object_set");
        static const auto tekstCelType = DesktopGtk::zoek<DesktopGtk::Type (*)()>("gtk_cell_renderer_text_get_type");
        const DesktopGtk::Functies& g = DesktopGtk::gtk();
        void* widget = keuze->GetHandle();
        if (!widget || !cellen || !zetEigenschap || !tekstCelType || !g.isA || !g.wisLijst)
            return;
        DesktopGtk::GListRij* lijst = cellen(widget);
        for (DesktopGtk::GListRij* rij = lijst; rij; rij = rij->next)
            if (g.isA(rij->data, tekstCelType()))
                // PANGO_ELLIPSIZE_END is 3.
                zetEigenschap(rij->data, "ellipsize", 3, "max-width-chars", tekens, static_cast<void*>(nullptr));
        g.wisLijst(lijst);
    }
#endif
}

void DesktopVasteKeuzeMaat::zet(wxChoice* keuze, int breedte)
{
    if (!keuze)
        return;
    // Called while the items are one line each (as made, or empty).
    const int hoogte = keuze->GetBestSize().y;
#ifdef __WXGTK__
    knipCellen(keuze, std::max(1, breedte / std::max(1, keuze->GetCharWidth())));
#endif
    // With both set, the sizers never ask for the best size.
    keuze->SetMinSize(wxSize(breedte, hoogte));
    keuze->SetInitialSize(wxSize(breedte, hoogte));
    const wxString eigenTip = keuze->GetToolTipText();
    keuze->Bind(wxEVT_UPDATE_UI, [keuze, eigenTip](wxUpdateUIEvent& event) {
        event.Skip();
        // A selection cut short is shown whole above the choice's own tip.
        const wxString gekozen = keuze->GetStringSelection();
        const bool gekort =
            !gekozen.empty() && keuze->GetTextExtent(gekozen).x + keuze->FromDIP(40) > keuze->GetSize().x;
        const wxString tip = !gekort ? eigenTip : eigenTip.empty() ? gekozen : gekozen + wxS("\n\n") + eigenTip;
        if (keuze->GetToolTipText() != tip)
            keuze->SetToolTip(tip);
    });
}
