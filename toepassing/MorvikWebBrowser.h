#ifndef MORVIKWEBBROWSER_H
#define MORVIKWEBBROWSER_H

// The built-in web browser: a modeless window around a web view, with
// navigation tools, tools that copy the page's URL or selected text into
// the main window's entry fields, the browsing history in a choice and an
// address field. The main window opens and closes it (command 10203) and
// loads its links and searches into it. GUI thread only.

#include "aftelteller.h"
#include "morvikWebKoppeling.h"

#include <wx/dialog.h>
#include <wx/imaglist.h>

#include <wx/sharedptr.h>
#include <wx/webview.h>

#include <functional>
#include <memory>
#include <vector>

class MorvikApplikatie;
class MorvikVensterHaak;
class wxBoxSizer;
class wxChoice;
class wxInputStream;
class wxPanel;
class wxTextCtrl;
class wxToolBar;

class MorvikWebBrowser : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(MorvikWebBrowser);
    wxDECLARE_EVENT_TABLE();

public:
    // Every way the window goes (its close, the main window's Destroy): the
    // page asks for nothing more while it waits to be deleted.
    bool Destroy() override;
    enum
    {
        ID_MORVIKWEBBROWSER = 541,
        ID_TOOLBAR = 10000,
        ID_ADRES = 10001,
        ID_HERLAAD = 10002,
        ID_BESCHRIJVING = 10004,
        ID_PANEEL = 10024,
        ID_GESCHIEDENIS = 10025,
        ID_ZETTHUIS = 10026,
        ID_KOPIEERURL = 10027,
        ID_WEBVIEW = 10028,
        ID_NAAM = 10037,
        ID_VERPAKKING = 10038,
        ID_ONDERDEELNUMMER = 10039
    };

    MorvikWebBrowser();
    MorvikWebBrowser(MorvikVensterHaak* venster, MorvikApplikatie* applikatie,
                     wxWindowID id = ID_MORVIKWEBBROWSER, const wxString& caption = _("The Morvik Web Browser"),
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                                  wxRESIZE_BORDER | wxDIALOG_NO_PARENT);
    ~MorvikWebBrowser() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Loads a text: "file://" and a path shows that file's text (nothing
    // when it cannot be read); a text without a known scheme gets "https://".
    void laadURL(const wxString& tekst);
    // Shows the HTML read from the stream, relative links resolved
    // against the base URL.
    void toonHtml(wxInputStream& stroom, const wxString& basisUrl);
    wxString geefHuidigeURL() const;
    // The path a "file:" link names: "file:///abs", "file://../rel",
    // "file:../rel", percent escapes decoded, Windows separators ("\\",
    // "%5c") made "/".
    static wxString bestandsPadVan(const wxString& link);
    void zetAchtergrondKleur(const wxColour& kleur);
    void OnWebViewerZetThuisIDClick(wxCommandEvent& event);

    // The tool pictures and the window icon by name; null for an unknown name.
    static wxBitmap GetBitmapResource(const wxString& name);
    static wxIcon GetIconResource(const wxString& name);

    // The address first shown and the home page of a fresh configuration.
    static wxString standaardAdres();
    // The size of a first opening: the tools in one row and an address
    // readable in the history, inside an 800x600 screen.
    static constexpr int OPENINGS_BREEDTE = 760;
    static constexpr int OPENINGS_HOOGTE = 560;

    // Printing opens GTK's own dialog: a test puts its answer here.
    std::function<void()> printNaad;

    // Downloads under way (the stop tool stops them too).
    size_t aantalDownloads() const { return koppeling ? koppeling->aantalDownloads() : 0; }

    wxWebView* geefWebView() const { return webView; }
    wxChoice* geefGeschiedenisKeuze() const { return geschiedenisKeuze; }
    wxTextCtrl* geefAdresVeld() const { return adresVeld; }
    const wxArrayString& geefGeschiedenis() const { return geschiedenis; }
    wxString geefThuisPagina() const { return thuisPagina; }
    // The bar that holds a tool.
    wxToolBar* geefToolBarVan(int id) const;

protected:
    void OnClose(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnMuisBinnen(wxMouseEvent& event);
    void OnMuisBuiten(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnTerugClick(wxCommandEvent& event);
    void OnTerugUpdate(wxUpdateUIEvent& event);
    void OnVooruitClick(wxCommandEvent& event);
    void OnVooruitUpdate(wxUpdateUIEvent& event);
    void OnStopClick(wxCommandEvent& event);
    void OnStopUpdate(wxUpdateUIEvent& event);
    void OnKopieerURLClick(wxCommandEvent& event);
    void OnKopieerURLUpdate(wxUpdateUIEvent& event);
    void OnKopieerSelektieClick(wxCommandEvent& event);
    void OnHerlaadClick(wxCommandEvent& event);
    void OnNietBezigUpdate(wxUpdateUIEvent& event);
    void OnZoekMachineClick(wxCommandEvent& event);
    void OnThuisClick(wxCommandEvent& event);
    void OnPrintClick(wxCommandEvent& event);
    void OnGeschiedenisSelected(wxCommandEvent& event);
    void OnGeschiedenisUpdate(wxUpdateUIEvent& event);
    void OnAdresEnter(wxCommandEvent& event);
    void OnGenavigeerd(wxWebViewEvent& event);
    void OnKopieer(wxCommandEvent& event);
    void OnPlak(wxCommandEvent& event);
    void OnWebViewUpdate(wxUpdateUIEvent& event);

    // The history choice and list from the web view's history.
    void bouwGeschiedenis();
    // The web view's history entries in the order of the choice, with
    // their labels ("-1:" the page before this one).
    struct GeschiedenisRegel
    {
        wxString label;
        wxSharedPtr<wxWebViewHistoryItem> item;
    };
    std::vector<GeschiedenisRegel> leesGeschiedenis() const;
    void toonZoekMachineIcoon();
    // Where a download goes: the save dialog, and the question before a
    // file of that name is replaced.
    MorvikWebKoppeling::Bestemming vraagDownloadBestemming(const wxString& voorstel);
    // Whether the view loads a page.
    bool laadt() const;
    // The web view loads an address the user asked for.
    void laadGevraagd(const wxString& url);

    MorvikVensterHaak* venster = nullptr;
    MorvikApplikatie* applikatie = nullptr;
    wxPanel* paneel = nullptr;
    wxBoxSizer* paneelSizer = nullptr;
    // The tools in two bars that wrap under each other in a narrow window.
    wxToolBar* toolBar = nullptr;
    wxToolBar* paginaToolBar = nullptr;
    wxChoice* geschiedenisKeuze = nullptr;
    wxTextCtrl* adresVeld = nullptr;
    wxWebView* webView = nullptr;
    wxString thuisPagina;
    wxArrayString geschiedenis;
    wxImageList zoekMachineIkonen;
    Aftelteller ikoonTeller;
    std::unique_ptr<MorvikWebKoppeling> koppeling;
};

#endif
