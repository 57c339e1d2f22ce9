#include "desktopApp.h"

#include "desktopConstanten.h"
#include "desktopFunkties.h"
#include "desktopHtmlPrinter.h"
#include "desktopKiezerMaat.h"
#include "desktopLog.h"
#include "desktopVensterStapel.h"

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

    // A button that disables itself once pressed, as Apply does, held the
    // keyboard since it was clicked. GTK then leaves its window holding no
    // control at all, and wx hears the keys of such a window nowhere:
    // Escape, Enter and the letters of the buttons do nothing until Tab
    // takes the keyboard on. So the keyboard goes on from a control
    // disabled while it held it, as Tab takes it. Found in idle time, when
    // controls are disabled, against the control each window held the idle
    // time before or took it since (held on to, so that it may be asked
    // after it went).
    std::map<GtkWindow*, GtkWidget*> vorigeFokus;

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
            // Not while the whole window is disabled under a question.
            if (!fokus && oud != vorige.end() && venster->IsShown() && venster->IsEnabled() &&
                !gtk_widget_is_sensitive(oud->second) && gtk_widget_get_toplevel(oud->second) == GTK_WIDGET(gtkVenster))
            {
                g_signal_emit_by_name(gtkVenster, "move-focus", GTK_DIR_TAB_FORWARD);
                fokus = gtk_window_get_focus(gtkVenster);
            }
            if (fokus)
                nu[gtkVenster] = GTK_WIDGET(g_object_ref(fokus));
        }
        for (auto& [venster, fokus] : vorige)
            g_object_unref(fokus);
        vorige = std::move(nu);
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
    // Escape and Enter in an open cell editor end the edit, as they do in
    // the main window's grid. A dialog hears every key first: its Escape
    // would press Cancel, or with Cancel greyed during the edit its OK,
    // and end the dialog with the edit. The dialog never hears these keys;
    // they go on to the editor as keys unheard.
    if (event.GetEventType() == wxEVT_SET_FOCUS)
        onthoudFokus(wxDynamicCast(event.GetEventObject(), wxWindow));
    if (event.GetEventType() == wxEVT_CHAR_HOOK)
    {
        const int kode = static_cast<const wxKeyEvent&>(event).GetKeyCode();
        if ((kode == WXK_ESCAPE || kode == WXK_RETURN || kode == WXK_NUMPAD_ENTER) &&
            isInCelEditorVanDialoog(dynamic_cast<wxWindow*>(event.GetEventObject())))
            return Event_Ignore;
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
