#ifndef MORVIK_INDELINGSCONTROLE_H
#define MORVIK_INDELINGSCONTROLE_H

// Checks of a window's layout from the widgets' own sizes: labels as wide
// as their text, no two controls of one parent on top of each other,
// column titles readable in full, every tool of a tool bar reachable with
// its picture and name, a top-level window inside the screen.
// Each check gives a list of findings (empty: nothing wrong), worded so
// that a failing test says which widget is at fault.

#include "desktopGtkFunktie.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/collpane.h>
#include <wx/control.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>

#include <functional>
#include <string>
#include <vector>

namespace MorvikTest
{
    using Bevindingen = std::vector<std::string>;

    inline std::string beschrijf(const wxWindow* w)
    {
        wxString naam = w->GetClassInfo() ? w->GetClassInfo()->GetClassName() : wxS("?");
        if (const auto* c = dynamic_cast<const wxControl*>(w); c && !c->GetLabelText().empty())
            naam << wxS(" \"") << c->GetLabelText().Left(40) << wxS("\"");
        const wxRect r = w->GetRect();
        naam << wxString::Format(wxS(" [%d,%d %dx%d]"), r.x, r.y, r.width, r.height);
        return std::string(naam.utf8_str());
    }

    // The widest line of a text in a window's font.
    inline wxSize tekstMaat(const wxWindow* w, const wxString& tekst, const wxFont& font)
    {
        int breedte = 0, hoogte = 0;
        w->GetTextExtent(wxS("Xg"), nullptr, &hoogte, nullptr, nullptr, &font);
        int regels = 0;
        for (const wxString& regel : wxSplit(tekst, wxS('\n'), 0))
        {
            int b = 0;
            w->GetTextExtent(regel, &b, nullptr, nullptr, nullptr, &font);
            breedte = std::max(breedte, b);
            ++regels;
        }
        return wxSize(breedte, hoogte * std::max(regels, 1));
    }

    inline bool telt(const wxWindow* w)
    {
        return w->IsShownOnScreen() && w->GetSize().x > 0 && w->GetSize().y > 0;
    }

    // A collapsed pane's contents are not on screen, though GTK's expander
    // leaves them shown as far as the toolkit's windows say.
    inline bool toontKinderen(const wxWindow* w)
    {
        const auto* paneel = dynamic_cast<const wxCollapsiblePane*>(w);
        return !paneel || !paneel->IsCollapsed();
    }

    template <class F>
    void doorloop(wxWindow* w, F&& f)
    {
        f(w);
        if (!toontKinderen(w))
            return;
        for (wxWindow* kind : w->GetChildren())
            if (!kind->IsTopLevel() && kind->IsShown())
                doorloop(kind, f);
    }

    // Labels, check boxes, radio buttons, buttons and group titles shorter
    // than their text (a pixel or two of rounding allowed).
    inline Bevindingen kortLabels(wxWindow* wortel)
    {
        Bevindingen uit;
        doorloop(wortel, [&](wxWindow* w) {
            if (!telt(w))
                return;
            const auto* c = dynamic_cast<wxControl*>(w);
            if (!c || c->GetLabelText().empty())
                return;
            const wxSize tekst = tekstMaat(w, c->GetLabelText(), w->GetFont());
            const wxSize maat = w->GetSize();
            if (dynamic_cast<wxStaticText*>(w))
            {
                if (maat.x + 2 < tekst.x || maat.y + 2 < tekst.y)
                    uit.push_back("label narrower than its text: " + beschrijf(w));
            }
            else if (dynamic_cast<wxStaticBox*>(w))
            {
                // The title sits in the frame, with some room at its ends.
                if (maat.x < tekst.x + 8)
                    uit.push_back("group title cut: " + beschrijf(w));
            }
            else if (dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxRadioButton*>(w) || dynamic_cast<wxButton*>(w))
            {
                if (maat.x + 2 < w->GetBestSize().x || maat.y + 2 < w->GetBestSize().y)
                    uit.push_back("control smaller than its text needs: " + beschrijf(w));
            }
        });
        // A choice shows its chosen text whole: its best width is its widest
        // entry plus the frame and button, so that frame and button plus the
        // chosen text is what it needs. (A combo box's text is the user's.)
        doorloop(wortel, [&](wxWindow* w) {
            auto* keuze = dynamic_cast<wxChoice*>(w);
            if (!telt(w) || !keuze || dynamic_cast<wxComboBox*>(w) || keuze->GetSelection() == wxNOT_FOUND)
                return;
            int breedste = 0;
            for (unsigned int i = 0; i < keuze->GetCount(); ++i)
                breedste = std::max(breedste, tekstMaat(w, keuze->GetString(i), w->GetFont()).x);
            const int rand = std::max(0, w->GetBestSize().x - breedste);
            const int nodig = rand + tekstMaat(w, keuze->GetStringSelection(), w->GetFont()).x;
            if (w->GetSize().x + 2 < nodig)
                uit.push_back("choice narrower than its chosen text: \"" +
                              std::string(keuze->GetStringSelection().utf8_str()) + "\" in " + beschrijf(w) +
                              " (needs " + std::to_string(nodig) + ")");
        });
        return uit;
    }

    // Shown siblings whose rectangles meet. Group frames hold their
    // controls, so they are left out; a page of a notebook hides the others.
    inline Bevindingen overlappingen(wxWindow* wortel)
    {
        Bevindingen uit;
        doorloop(wortel, [&](wxWindow* ouder) {
            if (dynamic_cast<wxGrid*>(ouder) || dynamic_cast<wxNotebook*>(ouder) || !toontKinderen(ouder))
                return;
            std::vector<wxWindow*> kinderen;
            for (wxWindow* kind : ouder->GetChildren())
                if (!kind->IsTopLevel() && telt(kind) && !dynamic_cast<wxStaticBox*>(kind))
                    kinderen.push_back(kind);
            for (size_t i = 0; i < kinderen.size(); ++i)
                for (size_t j = i + 1; j < kinderen.size(); ++j)
                {
                    wxRect a = kinderen[i]->GetRect();
                    const wxRect b = kinderen[j]->GetRect();
                    // Touching edges are no overlap.
                    a.Deflate(1);
                    if (a.Intersects(b))
                        uit.push_back("overlap: " + beschrijf(kinderen[i]) + " and " + beschrijf(kinderen[j]));
                }
        });
        return uit;
    }

    // Controls that stick out of their parent's client area, where the
    // parent does not scroll: what lies outside is not seen.
    inline Bevindingen buitenOuder(wxWindow* wortel)
    {
        Bevindingen uit;
        doorloop(wortel, [&](wxWindow* ouder) {
            if (dynamic_cast<wxScrollHelperBase*>(ouder) || dynamic_cast<wxGrid*>(ouder) || !toontKinderen(ouder))
                return;
            const wxSize ruimte = ouder->GetClientSize();
            // GTK places an expander's pane in the coordinates of the
            // expander's parent: there only its size tells.
            const bool alleenMaat = dynamic_cast<wxCollapsiblePane*>(ouder) != nullptr;
            for (wxWindow* kind : ouder->GetChildren())
            {
                if (kind->IsTopLevel() || !telt(kind))
                    continue;
                const wxRect r = alleenMaat ? wxRect(kind->GetSize()) : kind->GetRect();
                if (r.GetRight() > ruimte.x + 2 || r.GetBottom() > ruimte.y + 2)
                    uit.push_back("outside its parent " + beschrijf(ouder) + ": " + beschrijf(kind));
            }
        });
        return uit;
    }

    // Column titles of grids and report lists narrower than their text.
    inline Bevindingen korteKolomTitels(wxWindow* wortel)
    {
        Bevindingen uit;
        doorloop(wortel, [&](wxWindow* w) {
            if (!telt(w))
                return;
            if (auto* grid = dynamic_cast<wxGrid*>(w))
            {
                if (grid->GetColLabelSize() <= 0)
                    return;
                for (int kolom = 0; kolom < grid->GetNumberCols(); ++kolom)
                {
                    if (!grid->IsColShown(kolom) || grid->GetColSize(kolom) <= 0)
                        continue;
                    const wxString titel = grid->GetColLabelValue(kolom);
                    const wxSize tekst = tekstMaat(grid, titel, grid->GetLabelFont());
                    if (grid->GetColSize(kolom) < tekst.x + 4 || grid->GetColLabelSize() < tekst.y)
                        uit.push_back("grid column title cut: \"" + std::string(titel.utf8_str()) + "\" in " +
                                      beschrijf(w) + wxString::Format(wxS(" (width %d, text %d)"),
                                                                     grid->GetColSize(kolom), tekst.x)
                                                         .ToStdString());
                }
            }
            else if (auto* lijst = dynamic_cast<wxListCtrl*>(w); lijst && lijst->InReportView())
            {
                for (int kolom = 0; kolom < lijst->GetColumnCount(); ++kolom)
                {
                    wxListItem kop;
                    kop.SetMask(wxLIST_MASK_TEXT);
                    lijst->GetColumn(kolom, kop);
                    if (kop.GetText().empty())
                        continue;
                    const wxSize tekst = tekstMaat(lijst, kop.GetText(), lijst->GetFont());
                    if (lijst->GetColumnWidth(kolom) < tekst.x + 4)
                        uit.push_back("list column title cut: \"" + std::string(kop.GetText().utf8_str()) + "\" in " +
                                      beschrijf(w));
                }
                // Every column in view without scrolling sideways.
                int samen = 0;
                for (int kolom = 0; kolom < lijst->GetColumnCount(); ++kolom)
                    samen += lijst->GetColumnWidth(kolom);
                if (samen > lijst->GetClientSize().x + 2)
                    uit.push_back("list columns wider than the list (" + std::to_string(samen) +
                                  " px): " + beschrijf(w));
            }
        });
        return uit;
    }

    // GTK's calls for what only GTK knows (which tools a tool bar hides
    // behind its arrow, the rows it makes for them), looked up as the
    // program looks up its own.
    using DesktopGtk::zoek;

    // The children of a GTK container, in order.
    inline std::vector<void*> gtkKinderen(void* container)
    {
        using DesktopGtk::GListRij;
        static const auto kinderen = zoek<GListRij* (*)(void*)>("gtk_container_get_children");
        static const auto wis = zoek<void (*)(GListRij*)>("g_list_free");
        std::vector<void*> uit;
        GListRij* lijst = kinderen(container);
        for (GListRij* r = lijst; r; r = r->next)
            uit.push_back(r->data);
        wis(lijst);
        return uit;
    }

    inline bool gtkIsA(void* widget, const char* typeFunktie)
    {
        static const auto isA = zoek<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
        const auto type = zoek<unsigned long (*)()>(typeFunktie);
        return widget && type && isA(widget, type());
    }

    // A window's rectangle on the screen, and a GTK widget's.
    inline wxRect gtkSchermVak(void* widget)
    {
        struct Vak
        {
            int x, y, breedte, hoogte;
        };
        static const auto venster = zoek<void* (*)(void*)>("gtk_widget_get_window");
        static const auto oorsprong = zoek<int (*)(void*, int*, int*)>("gdk_window_get_origin");
        static const auto toewijzing = zoek<void (*)(void*, Vak*)>("gtk_widget_get_allocation");
        static const auto eigenVenster = zoek<int (*)(void*)>("gtk_widget_get_has_window");
        int x = 0, y = 0;
        oorsprong(venster(widget), &x, &y);
        Vak vak{};
        toewijzing(widget, &vak);
        // A widget with a window of its own starts at that window's origin.
        if (eigenVenster(widget))
            return wxRect(x, y, vak.breedte, vak.hoogte);
        return wxRect(x + vak.x, y + vak.y, vak.breedte, vak.hoogte);
    }

    // The first shown GTK top-level window that passes a test, or null.
    inline void* getoondGtkVenster(const std::function<bool(void*)>& past)
    {
        static const auto zichtbaar = zoek<int (*)(void*)>("gtk_widget_get_mapped");
        for (void* venster : DesktopGtk::topVensters())
            if (zichtbaar(venster) && past(venster))
                return venster;
        return nullptr;
    }

    // GTK's tip window while it is on show, or null.
    inline void* getoondeTip()
    {
        static const auto naam = zoek<const char* (*)(void*)>("gtk_widget_get_name");
        return getoondGtkVenster([](void* v) { return std::string(naam(v)) == "GtkTooltipWindow"; });
    }

    // The picture and text a menu row shows: its label's text, and whether
    // a picture with pixels is in it.
    inline std::pair<std::string, bool> menuRijInhoud(void* rij)
    {
        static const auto kind = zoek<void* (*)(void*)>("gtk_bin_get_child");
        static const auto tekst = zoek<const char* (*)(void*)>("gtk_label_get_text");
        static const auto pixbuf = zoek<void* (*)(void*)>("gtk_image_get_pixbuf");
        static const auto beeld = zoek<void* (*)(void*)>("gtk_image_menu_item_get_image");
        std::pair<std::string, bool> uit{"", false};
        std::vector<void*> delen;
        if (gtkIsA(rij, "gtk_image_menu_item_get_type") && beeld(rij))
            delen.push_back(beeld(rij));
        void* binnen = kind(rij);
        if (gtkIsA(binnen, "gtk_container_get_type"))
            for (void* deel : gtkKinderen(binnen))
                delen.push_back(deel);
        else if (binnen)
            delen.push_back(binnen);
        for (void* deel : delen)
        {
            if (gtkIsA(deel, "gtk_label_get_type") && tekst(deel))
                uit.first += tekst(deel);
            else if (gtkIsA(deel, "gtk_image_get_type") && pixbuf(deel))
                uit.second = true;
        }
        return uit;
    }

    // The ids of the tools GTK put behind a tool bar's arrow.
    inline std::vector<int> toolsAchterPijl(wxToolBar* balk)
    {
        static const auto aantal = zoek<int (*)(void*)>("gtk_toolbar_get_n_items");
        static const auto item = zoek<void* (*)(void*, int)>("gtk_toolbar_get_nth_item");
        static const auto zichtbaar = zoek<int (*)(void*)>("gtk_widget_get_child_visible");
        std::vector<int> uit;
        void* gtkBalk = balk->GTKGetToolbar();
        for (int i = 0; i < aantal(gtkBalk) && i < static_cast<int>(balk->GetToolsCount()); ++i)
        {
            const wxToolBarToolBase* tool = balk->GetToolByPos(i);
            if (tool && !tool->IsSeparator() && !zichtbaar(item(gtkBalk, i)))
                uit.push_back(tool->GetId());
        }
        return uit;
    }

    // Tools behind a tool bar's arrow whose row in its drop-down lacks the
    // tool's picture or a name: a blank row or a bare check box.
    inline Bevindingen onbereikbareTools(wxWindow* wortel)
    {
        static const auto proxy = zoek<void* (*)(void*)>("gtk_tool_item_retrieve_proxy_menu_item");
        static const auto item = zoek<void* (*)(void*, int)>("gtk_toolbar_get_nth_item");
        Bevindingen uit;
        doorloop(wortel, [&](wxWindow* w) {
            auto* balk = dynamic_cast<wxToolBar*>(w);
            if (!balk || !telt(w))
                return;
            for (int id : toolsAchterPijl(balk))
            {
                const wxToolBarToolBase* tool = balk->FindById(id);
                const int plek = balk->GetToolPos(id);
                const auto [tekst, plaatje] =
                    tool->IsControl() ? std::pair<std::string, bool>{"", false}
                                      : menuRijInhoud(proxy(item(balk->GTKGetToolbar(), plek)));
                if (tekst.empty() || !plaatje)
                    uit.push_back("tool " + std::to_string(id) + " behind the arrow of " + beschrijf(balk) + " shows " +
                                  (tekst.empty() ? "no name" : "\"" + tekst + "\"") +
                                  (plaatje ? " with its picture" : " without a picture"));
            }
        });
        return uit;
    }

    // A top-level window larger than the screen it is for, or placed off it.
    inline Bevindingen buitenScherm(wxTopLevelWindow* venster, const wxSize& scherm)
    {
        Bevindingen uit;
        const wxRect r = venster->GetRect();
        if (r.width > scherm.x || r.height > scherm.y)
            uit.push_back("window larger than " + std::to_string(scherm.x) + "x" + std::to_string(scherm.y) + ": " +
                          beschrijf(venster));
        else if (!wxRect(scherm).Contains(r))
            uit.push_back("window reaches past the " + std::to_string(scherm.x) + "x" + std::to_string(scherm.y) +
                          " screen at " + std::to_string(r.x) + "," + std::to_string(r.y) + ": " + beschrijf(venster));
        return uit;
    }

    // All of the above for one window at one screen size.
    inline Bevindingen controleerIndeling(wxTopLevelWindow* venster, const wxSize& scherm)
    {
        Bevindingen uit;
        for (Bevindingen deel : {kortLabels(venster), overlappingen(venster), buitenOuder(venster),
                                 korteKolomTitels(venster), onbereikbareTools(venster), buitenScherm(venster, scherm)})
            uit.insert(uit.end(), deel.begin(), deel.end());
        return uit;
    }

    inline std::string alsTekst(const Bevindingen& bevindingen)
    {
        std::string t;
        for (const std::string& b : bevindingen)
            t += b + "\n";
        return t;
    }
}

#endif
