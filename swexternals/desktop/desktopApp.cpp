#include "desktopApp.h"

#include "desktopConstanten.h"
#include "desktopFunkties.h"
#include "desktopHtmlPrinter.h"
#include "desktopKiezerMaat.h"
#include "desktopLog.h"
#include "desktopVensterStapel.h"

#include <wx/combo.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/html/htmprint.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/splash.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace
{
    const wxString VENSTER_GROEP = wxS("/Gebruikersinstellingen/Venster");

    // Stored values beyond any screen are no place or size of any window.
    constexpr long GROOT = 100000;
}

namespace
{
    // The window's Quit command is the close road: its work ended first (a
    // window closing with a database keeps itself and only closes the
    // database), then the window. A window without that command is closed.
    // False when the user kept the window.
    bool sluitVoorHerstart(wxWindow* venster)
    {
        if (!venster)
            return true;
        wxCommandEvent stoppen(wxEVT_MENU, wxID_EXIT);
        stoppen.SetEventObject(venster);
        if (venster->ProcessWindowEvent(stoppen))
            return venster->IsBeingDeleted() || wxTheApp->IsScheduledForDestruction(venster);
        return venster->Close(false);
    }
}

DesktopApp::DesktopApp(const wxString& naam, const wxString& extensie)
    : wxApp(),
      DesktopAppBasis(naam, extensie),
      hoofdVenster(nullptr),
      toolTips(Schakelaar::UIT),
      htmlPrinter(nullptr)
{
    SetAppName(naam);
    SetAppDisplayName(naam);
    SetVendorName(ZEMBREL_LEVERANCIER);
    SetVendorDisplayName(ZEMBREL_LEVERANCIER);
    // Every file chooser inside the screen, for the whole run.
    static DesktopKiezerMaat kiezerMaat;
    // Every question on top with the keyboard under a window manager.
    static DesktopVensterStapel vensterStapel;

    bool tonen = true;
    config.Read(wxS("/Gebruikersinstellingen/toonHulptoolTips"), &tonen, true);
    toolTips.zet(tonen ? Schakelaar::AAN : Schakelaar::UIT);
    wxToolTip::Enable(toolTips.isAan());
    wxToolTip::SetDelay(tonen ? 2000 : 0);

    config.Read(wxS("/Operationeel/EersteKeer/TaalGekozen"), &taalGekozen, false);
}

DesktopApp::~DesktopApp()
{
    delete htmlPrinter;
    htmlPrinter = nullptr;
    config.Write(wxS("/Gebruikersinstellingen/toonHulptoolTips"), toolTips.isAan());
}

namespace
{
    // Whether the window lies in the open cell editor of a grid in a
    // dialog: the editor is a child of one of the grid's own windows.
    bool isInCelEditorVanDialoog(wxWindow* venster)
    {
        wxWindow* kind = nullptr;
        wxWindow* kleinkind = nullptr;
        for (wxWindow* w = venster; w && !w->IsTopLevel(); w = w->GetParent())
        {
            if (auto* grid = dynamic_cast<wxGrid*>(w))
                return kleinkind && grid->IsCellEditControlShown() &&
                       dynamic_cast<wxDialog*>(wxGetTopLevelParent(grid));
            kleinkind = kind;
            kind = w;
        }
        return false;
    }

    // The drop-down control whose list is open that the window lies in or
    // belongs to (its list is a window of the control's own).
    wxComboCtrl* openKeuzeLijstVan(wxWindow* venster)
    {
        for (wxWindow* w = venster; w; w = w->GetParent())
            if (auto* keuze = dynamic_cast<wxComboCtrl*>(w); keuze && keuze->IsPopupShown())
                return keuze;
        return nullptr;
    }

    // A button that disables itself once pressed, as Apply does, held the
    // keyboard since it was clicked. GTK then leaves its window holding no
    // control at all, and wx hears the keys of such a window nowhere:
    // Escape, Enter and the letters of the buttons do nothing until Tab
    // takes the keyboard on. The same happens to a window under a question
    // whose control went while the question was open (a cell editor ended
    // by the close that asked it). So the keyboard goes back to the control
    // that held it where that can take it again, or on as Tab takes it.
    // Found in idle time, when controls are disabled, against the control
    // each window held the idle time before or took it since (held on to,
    // so that it may be asked after it went).
    std::map<GtkWindow*, GtkWidget*> vorigeFokus;
    // Windows that lost their control while they were disabled.
    std::set<GtkWindow*> onderVraag;

    void onthoudFokus(wxWindow* venster)
    {
        wxWindow* boven = venster ? wxGetTopLevelParent(venster) : nullptr;
        auto* gtkVenster = boven && GTK_IS_WINDOW(boven->GetHandle()) ? GTK_WINDOW(boven->GetHandle()) : nullptr;
        GtkWidget* fokus = gtkVenster ? gtk_window_get_focus(gtkVenster) : nullptr;
        if (!fokus)
            return;
        GtkWidget*& plek = vorigeFokus[gtkVenster];
        if (plek)
            g_object_unref(plek);
        plek = GTK_WIDGET(g_object_ref(fokus));
    }

    // A list GTK gives the keyboard without a cursor row puts its cursor on
    // a row and selects it: on the selected row if there is one, else on the
    // first. Handing the keyboard on must never change a selection, so such
    // a list takes no part in it.
    bool kiestBijFokus(GtkWidget* widget)
    {
        if (!GTK_IS_TREE_VIEW(widget))
            return false;
        GtkTreePath* cursor = nullptr;
        gtk_tree_view_get_cursor(GTK_TREE_VIEW(widget), &cursor, nullptr);
        if (cursor)
        {
            gtk_tree_path_free(cursor);
            return false;
        }
        return true;
    }

    void verzamelKiezers(GtkWidget* widget, std::vector<GtkWidget*>& kiezers)
    {
        if (kiestBijFokus(widget) && gtk_widget_get_can_focus(widget))
        {
            kiezers.push_back(widget);
            // The frame around the list takes the keyboard in its place
            // when the list cannot.
            GtkWidget* rand = gtk_widget_get_parent(widget);
            if (rand && GTK_IS_SCROLLED_WINDOW(rand) && gtk_widget_get_can_focus(rand))
                kiezers.push_back(rand);
        }
        if (GTK_IS_CONTAINER(widget))
            gtk_container_forall(
                GTK_CONTAINER(widget),
                [](GtkWidget* kind, gpointer lijst) { verzamelKiezers(kind, *static_cast<std::vector<GtkWidget*>*>(lijst)); },
                &kiezers);
    }

    // Whether the window's control can hold the keyboard again as it is.
    bool kanFokusTerug(GtkWidget* fokus, GtkWindow* venster)
    {
        return gtk_widget_get_toplevel(fokus) == GTK_WIDGET(venster) && gtk_widget_is_sensitive(fokus) &&
               gtk_widget_is_visible(fokus) && gtk_widget_get_mapped(fokus) && gtk_widget_get_can_focus(fokus) &&
               !kiestBijFokus(fokus);
    }

    void geefFokusDoor(GtkWindow* venster, GtkWidget* oud)
    {
        if (kanFokusTerug(oud, venster))
        {
            gtk_widget_grab_focus(oud);
            return;
        }
        std::vector<GtkWidget*> kiezers;
        verzamelKiezers(GTK_WIDGET(venster), kiezers);
        for (GtkWidget* lijst : kiezers)
            gtk_widget_set_can_focus(lijst, FALSE);
        g_signal_emit_by_name(venster, "move-focus", GTK_DIR_TAB_FORWARD);
        for (GtkWidget* lijst : kiezers)
            gtk_widget_set_can_focus(lijst, TRUE);
    }

    void geefFocusDoorVanUitgeschakeld()
    {
        auto& vorige = vorigeFokus;
        std::map<GtkWindow*, GtkWidget*> nu;
        for (wxWindow* venster : wxTopLevelWindows)
        {
            auto* gtkVenster = GTK_IS_WINDOW(venster->GetHandle()) ? GTK_WINDOW(venster->GetHandle()) : nullptr;
            if (!gtkVenster)
                continue;
            GtkWidget* fokus = gtk_window_get_focus(gtkVenster);
            const auto oud = vorige.find(gtkVenster);
            if (!fokus && oud != vorige.end())
            {
                // Not while the whole window is hidden or disabled under a
                // question: the control it held is remembered for then.
                if (!venster->IsShown() || !venster->IsEnabled())
                {
                    nu[gtkVenster] = GTK_WIDGET(g_object_ref(oud->second));
                    onderVraag.insert(gtkVenster);
                    continue;
                }
                const bool weg = gtk_widget_get_toplevel(oud->second) != GTK_WIDGET(gtkVenster) ||
                                 !gtk_widget_is_visible(oud->second);
                if (weg || !gtk_widget_is_sensitive(oud->second) || onderVraag.count(gtkVenster))
                {
                    geefFokusDoor(gtkVenster, oud->second);
                    fokus = gtk_window_get_focus(gtkVenster);
                }
            }
            onderVraag.erase(gtkVenster);
            if (fokus)
                nu[gtkVenster] = GTK_WIDGET(g_object_ref(fokus));
        }
        for (auto it = onderVraag.begin(); it != onderVraag.end();)
            it = nu.count(*it) ? std::next(it) : onderVraag.erase(it);
        for (auto& [venster, fokus] : vorige)
            g_object_unref(fokus);
        vorige = std::move(nu);
    }
}

namespace
{
    // Return on a line of a list box is the line's action, as a double
    // click is: GTK's list box sends it and then presses the dialog's
    // default button as well, once the action's own dialog has closed (an
    // answer stored unasked, a dialog opened twice, a dialog ended as OK).
    // A line action taken is the key's one action: the window has no
    // default button while that key press ends, and has it again after.
    // A list without an action of its own still presses it, as it did.
    bool isReturnNu()
    {
        GdkEvent* nu = gtk_get_current_event();
        if (!nu)
            return false;
        const bool is = nu->type == GDK_KEY_PRESS && (nu->key.keyval == GDK_KEY_Return || nu->key.keyval == GDK_KEY_KP_Enter ||
                                                      nu->key.keyval == GDK_KEY_ISO_Enter);
        gdk_event_free(nu);
        return is;
    }

    void zonderStandaardKnopTotStraks(wxWindow* venster)
    {
        auto* gtkVenster = venster && GTK_IS_WINDOW(venster->GetHandle()) ? GTK_WINDOW(venster->GetHandle()) : nullptr;
        GtkWidget* standaard = gtkVenster ? gtk_window_get_default_widget(gtkVenster) : nullptr;
        if (!standaard)
            return;
        g_object_ref(gtkVenster);
        g_object_ref(standaard);
        gtk_window_set_default(gtkVenster, nullptr);
        wxTheApp->CallAfter([gtkVenster, standaard] {
            if (gtk_widget_get_toplevel(standaard) == GTK_WIDGET(gtkVenster) && !gtk_window_get_default_widget(gtkVenster) &&
                gtk_widget_get_can_default(standaard))
                gtk_widget_grab_default(standaard);
            g_object_unref(standaard);
            g_object_unref(gtkVenster);
        });
    }

    bool inRegelActie = false;

    int filterRegelActie(wxEvent& event)
    {
        if (event.GetEventType() != wxEVT_LISTBOX_DCLICK || inRegelActie || !isReturnNu())
            return -1;
        auto* lijst = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (!lijst)
            return -1;
        inRegelActie = true;
        const bool gedaan = lijst->GetEventHandler()->SafelyProcessEvent(event);
        inRegelActie = false;
        if (!gedaan)
            return DesktopApp::Event_Ignore;
        zonderStandaardKnopTotStraks(wxGetTopLevelParent(lijst));
        return DesktopApp::Event_Processed;
    }
}

bool DesktopApp::ProcessIdle()
{
    // Idle time is when controls are enabled and disabled.
    const bool meer = wxApp::ProcessIdle();
    geefFocusDoorVanUitgeschakeld();
    return meer;
}

int DesktopApp::FilterEvent(wxEvent& event)
{
    if (const int regelActie = filterRegelActie(event); regelActie != -1)
        return regelActie;
    // Escape and Enter in an open cell editor end the edit, as they do in
    // the main window's grid. A dialog hears every key first: its Escape
    // would press Cancel, or with Cancel greyed during the edit its OK,
    // and end the dialog with the edit. The dialog never hears these keys;
    // they go on to the editor as keys unheard. Escape in an open drop-down
    // list closes the list alone, its value as it was.
    if (event.GetEventType() == wxEVT_SET_FOCUS)
        onthoudFokus(wxDynamicCast(event.GetEventObject(), wxWindow));
    if (event.GetEventType() == wxEVT_CHAR_HOOK)
    {
        const int kode = static_cast<const wxKeyEvent&>(event).GetKeyCode();
        if ((kode == WXK_ESCAPE || kode == WXK_RETURN || kode == WXK_NUMPAD_ENTER) &&
            isInCelEditorVanDialoog(dynamic_cast<wxWindow*>(event.GetEventObject())))
            return Event_Ignore;
        if (wxComboCtrl* keuze = kode == WXK_ESCAPE ? openKeuzeLijstVan(dynamic_cast<wxWindow*>(event.GetEventObject())) : nullptr)
        {
            keuze->HidePopup(true);
            return Event_Processed;
        }
    }
    // Controls are enabled and disabled in idle time, after the events that
    // change what they depend on. Keys typed ahead on a busy machine wait in
    // the queue and are all handled before that idle time comes: Tab then
    // skips a button the key before it enabled, and space or Enter presses
    // nothing. So before each key that moves the keyboard or presses
    // something, the enabled state is brought up to date, as a machine that
    // keeps up shows it.
    if (event.GetEventType() == wxEVT_KEY_DOWN)
    {
        const auto& toets = static_cast<const wxKeyEvent&>(event);
        const int kode = toets.GetKeyCode();
        const bool beweegtOfDrukt = kode == WXK_TAB || kode == WXK_SPACE || kode == WXK_RETURN ||
                                    kode == WXK_NUMPAD_ENTER || toets.GetModifiers() == wxMOD_ALT;
        auto* venster = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (beweegtOfDrukt && venster)
            if (wxWindow* boven = wxGetTopLevelParent(venster))
                boven->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    }
    return wxApp::FilterEvent(event);
}

void DesktopApp::zetHoofdVenster(wxWindow* venster, bool maakPrinter)
{
    if (!venster)
        return;
    hoofdVenster = venster;
    DesktopVensterStapel::volg();
    // Forget the window when it goes, so that no message box, splash or
    // print dialog is ever parented to a destroyed window.
    venster->Bind(wxEVT_DESTROY, [this, venster](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() != venster || hoofdVenster != venster)
            return;
        hoofdVenster = nullptr;
        if (htmlPrinter)
            htmlPrinter->SetParentWindow(nullptr);
    });
    zetVensterGeometrie();
    SetTopWindow(venster);
    if (maakPrinter)
    {
        if (!htmlPrinter)
            htmlPrinter = new DesktopHtmlPrinter(wxS("Gemakkelijk Html Easy printen"), venster);
        else
            htmlPrinter->SetParentWindow(venster);
    }
}

void DesktopApp::paginaInstellen()
{
    if (htmlPrinter)
        htmlPrinter->PageSetup();
}

void DesktopApp::zetVensterGeometrie()
{
    auto* venster = wxDynamicCast(hoofdVenster, wxTopLevelWindow);
    if (!venster)
        return;
    const wxPoint positie = venster->GetPosition();
    const wxSize grootte = venster->GetSize();

    config.SetPath(VENSTER_GROEP);
    // Without a stored place the window manager places the window.
    const bool plaatsBewaard = config.HasEntry(wxS("KoordinaatX")) && config.HasEntry(wxS("KoordinaatY"));
    auto lees = [&](const wxString& sleutel, int standaard) {
        return static_cast<int>(std::clamp(config.Read(sleutel, static_cast<long>(standaard)), -GROOT, GROOT));
    };
    const wxPoint plek(lees(wxS("KoordinaatX"), positie.x), lees(wxS("KoordinaatY"), positie.y));
    const wxSize maat(lees(wxS("GrootteX"), grootte.x), lees(wxS("GrootteY"), grootte.y));
    bool gemaximaliseerd = false;
    config.Read(wxS("Gemaximaliseerd"), &gemaximaliseerd, false);

    // The keeper fits the window onto this screen, also from a place on no
    // screen, and keeps the stored values for storing.
    hoofdVensterPlek.zet(wxRect(plaatsBewaard ? plek : wxDefaultPosition, maat), gemaximaliseerd);
    hoofdVensterPlek.plaats(*venster);
}

void DesktopApp::slaVensterGeometrieOp()
{
    if (!hoofdVenster)
        return;
    // What the window showed last, also once it is hidden on its way out.
    const wxRect plek = hoofdVensterPlek.geefPlek();
    config.SetPath(VENSTER_GROEP);
    if (plek.width <= 100 || plek.height <= 100)
        return;
    config.Write(wxS("KoordinaatX"), static_cast<long>(plek.x));
    config.Write(wxS("KoordinaatY"), static_cast<long>(plek.y));
    config.Write(wxS("GrootteX"), static_cast<long>(plek.width));
    config.Write(wxS("GrootteY"), static_cast<long>(plek.height));
    config.Write(wxS("Gemaximaliseerd"), hoofdVensterPlek.isGemaximaliseerd());
}

void DesktopApp::zetToolTips(int toestand)
{
    toolTips.zet(toestand);
    wxToolTip::Enable(toolTips.isAan());
    wxToolTip::SetDelay(toestand != 0 ? 2000 : 0);
}

void DesktopApp::toonOpstartScherm(const wxString& tekst, const wxImage& afbeelding, uint16_t duur, long stijl)
{
    if (!afbeelding.IsOk())
        return;
    wxBitmap bitmap(afbeelding);
    auto* scherm = new wxSplashScreen(bitmap, stijl, duur, hoofdVenster, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxSIMPLE_BORDER | wxSTAY_ON_TOP);
    auto* balk = new wxStatusBar(scherm, wxID_ANY, wxSTB_DEFAULT_STYLE, wxS("statusBar"));
    scherm->SetStatusBar(balk);
    balk->SetStatusText(tekst, 0);
    // Room for the bar below the whole picture.
    scherm->SetClientSize(bitmap.GetSize());
    if (stijl & wxSPLASH_CENTRE_ON_SCREEN)
        scherm->CentreOnScreen();
    else if (stijl & wxSPLASH_CENTRE_ON_PARENT)
        scherm->CentreOnParent();
}

void DesktopApp::toonOver(const wxString& webAdres, const wxIcon& icoon, const wxArrayString& vermeldingen)
{
    wxAboutDialogInfo info;
    info.SetName(wxS("Morvik"));
    info.SetVersion(geefVersieTekst(true));
    info.SetCopyright(_("(C) 2013-2024 Zembrel Embedded Systemen"));
    if (icoon.IsOk())
        info.SetIcon(icoon);
    if (!webAdres.empty())
        info.SetWebSite(webAdres, webAdres);
    vulWxWidgetsInfo(info, _("Morvik is an advanced database for managing collections and projects."), vermeldingen);
}

void DesktopApp::vulWxWidgetsInfo(wxAboutDialogInfo& info, const wxString& beschrijving, const wxArrayString& vermeldingen)
{
    wxArrayString ontwikkelaars;
    ontwikkelaars.Add(_("The wxWidgets cross-platform GUI toolkit.") + SPATIE + wxS("(") + wxS("https://www.wxwidgets.org")
                      + SPATIE + wxS(")") + SPATIE);
    for (const wxString& regel : vermeldingen)
        ontwikkelaars.Add(NIEUWE_REGEL + regel);
    info.SetDescription(geefPlatformTekst(true) + wxS("\n\n") + beschrijving);
    info.SetDevelopers(ontwikkelaars);
    toonOverDialoog(info);
}

void DesktopApp::toonOverDialoog(const wxAboutDialogInfo& info)
{
    wxAboutBox(info, hoofdVenster);
}

void DesktopApp::veranderTaalEnHerstart(int nieuweTaal)
{
    const wxString tekst = _("A new application language was selected.") + NIEUWE_REGEL
                           + _("Do you want to proceed (Any unsaved data might be lost) ?") + NIEUWE_REGEL
                           + _("Please select YES to put the changes into effect and restart the application.")
                           + NIEUWE_REGEL;
    // A language whose locale the system cannot set would be dropped again
    // by the next start: say so now and keep the one in use.
    if (!wxLocale::IsAvailable(nieuweTaal))
    {
        wxMessageBox(_("The language") + DesktopFunkties::tussenAanhalingstekens(wxLocale::GetLanguageName(nieuweTaal), true)
                         + _("cannot be set up on this system (its locale is not installed); the language in use stays.")
                         + NIEUWE_REGEL,
                     _("Restart the application"), wxOK | wxICON_WARNING, hoofdVenster);
        return;
    }
    if (!DesktopFunkties::vraagJa(tekst, _("Restart the application"), wxYES_NO, hoofdVenster))
        return;
    if (!sluitVoorHerstart(hoofdVenster))
        return;
    zetLokaliteit(nieuweTaal, true);
    herstart(true);
}
