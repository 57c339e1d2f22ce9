#include "MorvikWebBrowser.h"

#include "MorvikVensterTekeningen.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopPlaatjes.h"
#include "desktopVasteKeuzeMaat.h"
#include "desktopVensterStapel.h"
#include "httpRequest.h"
#include "morvikAfbeeldingBestand.h"
#include "morvikTekenset.h"
#include "morvikVensterHaak.h"
#include "morvikbase.h"
#include "zembrelWxConfig.h"

#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_inet.h>
#include <wx/fs_mem.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/webview.h>
#include <wx/webviewarchivehandler.h>
#include <wx/webviewfshandler.h>
#include <wx/wfstream.h>
#include <wx/wrapsizer.h>

#include <map>
#include <sys/stat.h>
#include <vector>

namespace
{
    const char* const THUIS_SLEUTEL = "/Operationeel/Webbrowser/thuisbladzijde";
    const wxString MAP48 = wxS("../../../grafisch/ikonen/48x48/");
    const wxString MAP32 = wxS("../../../grafisch/ikonen/32x32/");
    const wxString IKOON = wxS("../../../grafisch/ikonen/32x32/icons8-domain.png");
    // The tools are drawn at this size: thirteen 48-pixel tools would not
    // fit in one row of a window that fits an 800x600 screen.
    constexpr int TOOL_MAAT = 32;

    // The search engines' pictures, in the main window's engine order.
    const char* const ZOEKMACHINE_PLAATJES[] = {"icons8-google_logo.png", "icons8-duckduckgo.png", "icons8-yahoo.png"};

    wxString svg(const wxString& inhoud)
    {
        return wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">") +
               inhoud + wxS("</svg>");
    }

    wxString pijl(bool links)
    {
        const wxString d = links ? wxS("M19,8 L11,16 L19,24") : wxS("M13,8 L21,16 L13,24");
        return svg(wxS("<circle cx=\"16\" cy=\"16\" r=\"14\" fill=\"#1e88e5\"/>"
                       "<path d=\"") + d + wxS("\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3.5\" "
                                               "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"));
    }

    wxString schakel()
    {
        return svg(wxS("<g fill=\"none\" stroke-width=\"3.2\" stroke-linecap=\"round\">"
                       "<rect x=\"3\" y=\"11\" width=\"15\" height=\"10\" rx=\"5\" stroke=\"#1e88e5\" "
                       "transform=\"rotate(-35 10.5 16)\"/>"
                       "<rect x=\"14\" y=\"11\" width=\"15\" height=\"10\" rx=\"5\" stroke=\"#43a047\" "
                       "transform=\"rotate(-35 21.5 16)\"/></g>"));
    }

    wxString doos()
    {
        return svg(wxS("<path d=\"M3,10 L16,5 L29,10 L29,25 L16,30 L3,25 Z\" fill=\"#c8a165\" stroke=\"#8d6e3f\" "
                       "stroke-width=\"1.2\" stroke-linejoin=\"round\"/>"
                       "<path d=\"M3,10 L16,15 L29,10 M16,15 V30\" fill=\"none\" stroke=\"#8d6e3f\" "
                       "stroke-width=\"1.2\"/>"
                       "<path d=\"M9.5,7.5 L22.5,12.5 V16 L20,15 V11.5 L7,6.5 Z\" fill=\"#efd9a8\"/>"));
    }

    wxString verhaal()
    {
        return svg(wxS("<path d=\"M4,4 H28 C29,4 30,5 30,6 V20 C30,21 29,22 28,22 H13 L7,28 V22 H4 C3,22 2,21 2,20 "
                       "V6 C2,5 3,4 4,4 Z\" fill=\"#7e57c2\"/>"
                       "<path d=\"M7,9 H25 M7,13 H25 M7,17 H18\" stroke=\"#ffffff\" stroke-width=\"2\" "
                       "stroke-linecap=\"round\"/>"));
    }

    wxString huis(const wxString& extra)
    {
        return svg(wxS("<path d=\"M16,3 L30,15 H26 V29 H6 V15 H2 Z\" fill=\"#e53935\" stroke-linejoin=\"round\"/>"
                       "<rect x=\"13\" y=\"19\" width=\"6\" height=\"10\" fill=\"#ffffff\"/>") +
                   extra);
    }

    wxString sleutelTekening()
    {
        // The home with a key: "make this page the home page".
        return huis(wxS("<circle cx=\"24\" cy=\"24\" r=\"4\" fill=\"#fbc02d\" stroke=\"#5d4037\" stroke-width=\"1\"/>"
                        "<path d=\"M21,27 L15,31\" stroke=\"#fbc02d\" stroke-width=\"2.6\" stroke-linecap=\"round\"/>"));
    }

    // Our own drawings, and drawings the main window has under another name.
    struct BrowserPlaatje
    {
        wxString eigen;      // an SVG document of our own, or
        wxString vanVenster; // the main window's key of the same picture
    };

    const std::map<wxString, BrowserPlaatje>& plaatjes()
    {
        static const std::map<wxString, BrowserPlaatje> tabel = {
            {MAP48 + wxS("icons8-left.png"), {pijl(true), {}}},
            {MAP48 + wxS("icons8-right.png"), {pijl(false), {}}},
            {wxS("ikoon/icons8-close_window.png"), {{}, MAP32 + wxS("icons8-close_sign.png")}},
            {MAP48 + wxS("icons8-link.png"), {schakel(), {}}},
            {MAP48 + wxS("icons8-identification_documents.png"), {{}, MAP32 + wxS("icons8-name_tag.png")}},
            {MAP48 + wxS("icons8-cardboard_box.png"), {doos(), {}}},
            {MAP48 + wxS("icons8-barcode.png"), {{}, MAP32 + wxS("icons8-barcode.png")}},
            {MAP48 + wxS("icons8-storytelling.png"), {verhaal(), {}}},
            {wxS("ikoon/icons8-replay.png"), {{}, MAP32 + wxS("icons8-refresh.png")}},
            {MAP48 + wxS("icons8-duckduckgo48x48.png"), {{}, MAP32 + wxS("icons8-duckduckgo.png")}},
            {wxS("ikoon/icons8-home.png"), {huis(wxString()), {}}},
            {wxS("ikoon/icons8-send_to_printer.png"), {{}, MAP32 + wxS("icons8-print.png")}},
            {MAP48 + wxS("icons8-caretaker.png"), {sleutelTekening(), {}}},
        };
        return tabel;
    }

    wxBitmap tekenVensterPlaatje(const wxString& sleutel, int maat)
    {
        const auto& venster = MorvikVensterTekeningen::bitmaps();
        const auto gevonden = venster.find(sleutel);
        if (gevonden == venster.end())
            return wxNullBitmap;
        return DesktopPlaatjes::tekenSVG(gevonden->second.svg, wxSize(maat, maat));
    }

    bool begintMetSchema(const wxString& tekst)
    {
        // Letter case does not matter in a scheme: "HTTP://x" is no host name.
        const wxString klein = tekst.Lower();
        for (const char* voorvoegsel : {"http://", "https://", "ftp://", "ftps://"})
            if (klein.StartsWith(voorvoegsel))
                return true;
        return false;
    }

}

wxIMPLEMENT_DYNAMIC_CLASS(MorvikWebBrowser, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(MorvikWebBrowser, wxDialog)
    EVT_CLOSE(MorvikWebBrowser::OnClose)
    EVT_IDLE(MorvikWebBrowser::OnIdle)
    EVT_ENTER_WINDOW(MorvikWebBrowser::OnMuisBinnen)
    EVT_LEAVE_WINDOW(MorvikWebBrowser::OnMuisBuiten)
    EVT_CHAR_HOOK(MorvikWebBrowser::OnCharHook)
    EVT_MENU(wxID_BACKWARD, MorvikWebBrowser::OnTerugClick)
    EVT_UPDATE_UI(wxID_BACKWARD, MorvikWebBrowser::OnTerugUpdate)
    EVT_MENU(wxID_FORWARD, MorvikWebBrowser::OnVooruitClick)
    EVT_UPDATE_UI(wxID_FORWARD, MorvikWebBrowser::OnVooruitUpdate)
    EVT_MENU(wxID_STOP, MorvikWebBrowser::OnStopClick)
    EVT_UPDATE_UI(wxID_STOP, MorvikWebBrowser::OnStopUpdate)
    EVT_MENU(ID_KOPIEERURL, MorvikWebBrowser::OnKopieerURLClick)
    EVT_UPDATE_UI(ID_KOPIEERURL, MorvikWebBrowser::OnKopieerURLUpdate)
    EVT_MENU(ID_NAAM, MorvikWebBrowser::OnKopieerSelektieClick)
    EVT_MENU(ID_VERPAKKING, MorvikWebBrowser::OnKopieerSelektieClick)
    EVT_MENU(ID_ONDERDEELNUMMER, MorvikWebBrowser::OnKopieerSelektieClick)
    EVT_MENU(ID_BESCHRIJVING, MorvikWebBrowser::OnKopieerSelektieClick)
    EVT_MENU(ID_HERLAAD, MorvikWebBrowser::OnHerlaadClick)
    EVT_UPDATE_UI(ID_HERLAAD, MorvikWebBrowser::OnNietBezigUpdate)
    EVT_MENU(wxID_FIND, MorvikWebBrowser::OnZoekMachineClick)
    EVT_UPDATE_UI(wxID_FIND, MorvikWebBrowser::OnNietBezigUpdate)
    EVT_MENU(wxID_HOME, MorvikWebBrowser::OnThuisClick)
    EVT_UPDATE_UI(wxID_HOME, MorvikWebBrowser::OnNietBezigUpdate)
    EVT_MENU(wxID_PRINT, MorvikWebBrowser::OnPrintClick)
    EVT_UPDATE_UI(wxID_PRINT, MorvikWebBrowser::OnNietBezigUpdate)
    EVT_MENU(ID_ZETTHUIS, MorvikWebBrowser::OnWebViewerZetThuisIDClick)
    EVT_UPDATE_UI(ID_ZETTHUIS, MorvikWebBrowser::OnNietBezigUpdate)
    EVT_CHOICE(ID_GESCHIEDENIS, MorvikWebBrowser::OnGeschiedenisSelected)
    EVT_UPDATE_UI(ID_GESCHIEDENIS, MorvikWebBrowser::OnGeschiedenisUpdate)
    EVT_TEXT_ENTER(ID_ADRES, MorvikWebBrowser::OnAdresEnter)
    EVT_WEBVIEW_NAVIGATED(ID_WEBVIEW, MorvikWebBrowser::OnGenavigeerd)
    // WebKit may enter the page in its history, and learn its title, only
    // after the navigation was committed.
    EVT_WEBVIEW_LOADED(ID_WEBVIEW, MorvikWebBrowser::OnGenavigeerd)
    EVT_WEBVIEW_TITLE_CHANGED(ID_WEBVIEW, MorvikWebBrowser::OnGenavigeerd)
    EVT_MENU(wxID_COPY, MorvikWebBrowser::OnKopieer)
    EVT_MENU(wxID_PASTE, MorvikWebBrowser::OnPlak)
    EVT_UPDATE_UI(ID_WEBVIEW, MorvikWebBrowser::OnWebViewUpdate)
wxEND_EVENT_TABLE()
// clang-format on

MorvikWebBrowser::MorvikWebBrowser() : ikoonTeller(400)
{
}

MorvikWebBrowser::MorvikWebBrowser(MorvikVensterHaak* venster_, MorvikApplikatie* applikatie_, wxWindowID id,
                                   const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
    : venster(venster_), applikatie(applikatie_), ikoonTeller(400)
{
    const int maat = wxWindow::FromDIP(TOOL_MAAT, nullptr);
    zoekMachineIkonen.Create(maat, maat, false, 3);
    Create(venster ? venster->geefDialoogOuder() : nullptr, id, caption, pos, size, style);

    if (applikatie)
        zetAchtergrondKleur(applikatie->geefPanelenAchtergrondKleur());

    // The virtual file system's handlers, once for the process.
    static const bool handlersErbij = [] {
        wxFileSystem::AddHandler(new wxInternetFSHandler);
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
        return true;
    }();
    wxUnusedVar(handlersErbij);

    for (const char* plaatje : ZOEKMACHINE_PLAATJES)
        zoekMachineIkonen.Add(tekenVensterPlaatje(MAP32 + wxString::FromUTF8(plaatje), maat));

    // WebKit loads file:// itself; a handler for "file" is not supported.
    if (webView)
    {
        // A page's pop-ups and downloads are answered here, before the
        // first page can ask for one.
        MorvikWebKoppeling::Haken haken;
        haken.vraagBestemming = [this](const wxString& voorstel) { return vraagDownloadBestemming(voorstel); };
        haken.meld = [this](const wxString& tekst) {
            if (venster)
                venster->meldUitBrowser(tekst);
        };
        koppeling = std::make_unique<MorvikWebKoppeling>(webView, std::move(haken));
        webView->RegisterHandler(wxSharedPtr<wxWebViewHandler>(new wxWebViewArchiveHandler(wxS("wxfs"))));
        webView->RegisterHandler(wxSharedPtr<wxWebViewHandler>(new wxWebViewFSHandler(wxS("memory"))));
    }

    thuisPagina = standaardAdres();
    if (applikatie && applikatie->geefConfig())
        applikatie->geefConfig()->Read(wxString::FromUTF8(THUIS_SLEUTEL), &thuisPagina, standaardAdres());
    if (webView)
        laadURL(thuisPagina);
    toonZoekMachineIcoon();

    wxAcceleratorEntry sneltoetsen[4];
    sneltoetsen[0].Set(wxACCEL_CTRL, 'K', ID_NAAM);
    sneltoetsen[1].Set(wxACCEL_CTRL, 'P', ID_VERPAKKING);
    sneltoetsen[2].Set(wxACCEL_CTRL, 'S', ID_ONDERDEELNUMMER);
    sneltoetsen[3].Set(wxACCEL_CTRL, 'U', ID_KOPIEERURL);
    const wxAcceleratorTable tabel(4, sneltoetsen);
    SetAcceleratorTable(tabel);
    if (webView)
        webView->SetAcceleratorTable(tabel);
}

MorvikWebBrowser::~MorvikWebBrowser()
{
    // Only a home page the user set is written: a browser that was merely
    // shown leaves the settings as they were.
    if (applikatie && applikatie->geefConfig())
    {
        wxString opgeslagen;
        applikatie->geefConfig()->Read(wxString::FromUTF8(THUIS_SLEUTEL), &opgeslagen, standaardAdres());
        if (opgeslagen != thuisPagina)
        {
            applikatie->geefConfig()->Write(wxString::FromUTF8(THUIS_SLEUTEL), thuisPagina);
            applikatie->geefConfig()->Flush();
        }
    }
}

wxString MorvikWebBrowser::standaardAdres()
{
    return wxS("https://www.zembrel.example");
}

bool MorvikWebBrowser::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style)
{
    // Stock-id commands of this window stay in it (wxID_FIND, wxID_PRINT,
    // wxID_COPY are main-window commands too).
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    SetIcon(GetIconResource(IKOON));
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    if (size != wxDefaultSize)
        SetSize(size);
    return true;
}

void MorvikWebBrowser::CreateControls()
{
    auto* vensterSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(vensterSizer);
    paneel = new wxPanel(this, ID_PANEEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    vensterSizer->Add(paneel, 1, wxEXPAND | wxFIXED_MINSIZE, 0);
    paneelSizer = new wxBoxSizer(wxVERTICAL);
    paneel->SetSizer(paneelSizer);

    auto* boven = new wxBoxSizer(wxVERTICAL);
    paneelSizer->Add(boven, 0, wxEXPAND, 0);
    // Two bars that wrap: at the default width the page tools go under
    // the navigation and copy tools instead of into an overflow menu.
    auto* toolRij = new wxWrapSizer(wxHORIZONTAL);
    boven->Add(toolRij, 0, wxEXPAND | wxALL, 4);

    const wxSize maat = FromDIP(wxSize(TOOL_MAAT, TOOL_MAAT));
    auto maakBar = [&](wxWindowID id) {
        auto* bar = new wxToolBar(paneel, id, wxDefaultPosition, wxDefaultSize,
                                  wxTB_FLAT | wxTB_HORIZONTAL | wxBORDER_NONE);
        bar->SetToolSeparation(2);
        bar->SetMargins(2, 2);
        bar->SetToolBitmapSize(maat);
        return bar;
    };
    auto tool = [](wxToolBar* bar, int id, const char* plaatje, const wxString& hulp, const wxString& label = {}) {
        bar->AddTool(id, label, GetBitmapResource(wxString::FromUTF8(plaatje)), wxNullBitmap, wxITEM_NORMAL, hulp,
                     wxEmptyString);
    };

    toolBar = maakBar(ID_TOOLBAR);
    tool(toolBar, wxID_BACKWARD, "../../../grafisch/ikonen/48x48/icons8-left.png", _("Go back"));
    tool(toolBar, wxID_FORWARD, "../../../grafisch/ikonen/48x48/icons8-right.png", _("Go forward"));
    tool(toolBar, wxID_STOP, "ikoon/icons8-close_window.png", _("Stop loading"), _("stop"));
    toolBar->AddSeparator();
    tool(toolBar, ID_KOPIEERURL, "../../../grafisch/ikonen/48x48/icons8-link.png", _("Copy URL to Search/Add"));
    tool(toolBar, ID_NAAM, "../../../grafisch/ikonen/48x48/icons8-identification_documents.png",
         _("Copy the selected text to the name entry field."));
    tool(toolBar, ID_VERPAKKING, "../../../grafisch/ikonen/48x48/icons8-cardboard_box.png",
         _("Copy the selected text to the packaging entry field."));
    tool(toolBar, ID_ONDERDEELNUMMER, "../../../grafisch/ikonen/48x48/icons8-barcode.png",
         _("Copy the selected text to the identification number entry field."));
    tool(toolBar, ID_BESCHRIJVING, "../../../grafisch/ikonen/48x48/icons8-storytelling.png",
         _("Copy the selected text to the description entry field."));
    toolBar->Realize();
    toolRij->Add(toolBar, 0, wxALIGN_CENTER_VERTICAL, 0);

    paginaToolBar = maakBar(wxID_ANY);
    tool(paginaToolBar, ID_HERLAAD, "ikoon/icons8-replay.png", _("Reload current page"));
    tool(paginaToolBar, wxID_FIND, "../../../grafisch/ikonen/48x48/icons8-duckduckgo48x48.png",
         _("Go to your search engine"));
    tool(paginaToolBar, wxID_HOME, "ikoon/icons8-home.png", _("Return to your web home"));
    tool(paginaToolBar, wxID_PRINT, "ikoon/icons8-send_to_printer.png", wxEmptyString);
    paginaToolBar->AddSeparator();
    tool(paginaToolBar, ID_ZETTHUIS, "../../../grafisch/ikonen/48x48/icons8-caretaker.png", _("Set your web home"));
    paginaToolBar->Realize();
    toolRij->Add(paginaToolBar, 0, wxALIGN_CENTER_VERTICAL, 0);

    // The history sits with the address: a wide choice in the tool bar
    // would push the tools out of the window.
    const wxFont tekstFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
    auto* adresRij = new wxBoxSizer(wxHORIZONTAL);
    boven->Add(adresRij, 0, wxEXPAND | wxALL, 5);
    auto* label = new wxStaticText(paneel, wxID_STATIC, _("URL"));
    label->SetFont(tekstFont);
    adresRij->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    adresVeld = new wxTextCtrl(paneel, ID_ADRES, standaardAdres(), wxDefaultPosition, wxDefaultSize,
                               wxTE_PROCESS_ENTER | wxBORDER_SUNKEN);
    adresVeld->SetForegroundColour(wxColour(0, 0, 64));
    adresVeld->SetFont(tekstFont);
    // The history shares the row with the address, two parts in five: room
    // for an address at the opening size, and both still usable when narrow.
    adresRij->Add(adresVeld, 3, wxALIGN_CENTER_VERTICAL, 0);
    const wxString eerste = standaardAdres();
    geschiedenisKeuze = new wxChoice(paneel, ID_GESCHIEDENIS, wxDefaultPosition, wxDefaultSize,
                                     wxArrayString(1, &eerste));
    geschiedenisKeuze->SetSelection(0);
    geschiedenisKeuze->SetToolTip(_("The pages before and after this one"));
    DesktopVasteKeuzeMaat::zet(geschiedenisKeuze, FromDIP(60));
    adresRij->Add(geschiedenisKeuze, 2, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);

    webView = wxWebView::New(paneel, ID_WEBVIEW, standaardAdres(), wxDefaultPosition, wxDefaultSize,
                             wxWebViewBackendDefault, 0, wxS("wxWebView"));
    if (webView)
    {
        paneelSizer->Add(webView, 1, wxEXPAND | wxFIXED_MINSIZE | wxALL, 7);
        webView->Bind(wxEVT_IDLE, &MorvikWebBrowser::OnIdle, this);
    }
}

wxBitmap MorvikWebBrowser::GetBitmapResource(const wxString& name)
{
    const auto& tabel = plaatjes();
    const auto gevonden = tabel.find(name);
    if (gevonden == tabel.end())
        return wxNullBitmap;
    const int maat = wxWindow::FromDIP(TOOL_MAAT, nullptr);
    if (!gevonden->second.vanVenster.empty())
        return tekenVensterPlaatje(gevonden->second.vanVenster, maat);
    return DesktopPlaatjes::tekenSVG(gevonden->second.eigen, wxSize(maat, maat));
}

wxIcon MorvikWebBrowser::GetIconResource(const wxString& name)
{
    if (name != IKOON)
        return wxNullIcon;
    const wxBitmap bitmap = tekenVensterPlaatje(IKOON, 32);
    if (!bitmap.IsOk())
        return wxNullIcon;
    wxIcon ikoon;
    ikoon.CopyFromBitmap(bitmap);
    return ikoon;
}

void MorvikWebBrowser::laadURL(const wxString& tekst)
{
    wxBusyCursor bezig;
    if (tekst.StartsWith(wxS("file://")))
    {
        wxFileName bestand(bestandsPadVan(tekst));
        bestand.MakeAbsolute();
        const wxString pad = bestand.GetFullPath();
        // Something there that is no file (a FIFO, a device) is never
        // read: it could hold the window for ever.
        struct stat st;
        if (::stat(pad.fn_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        {
            if (venster)
                venster->meldUitBrowser(_("This is not a file and is not shown:") + wxS(" ") + pad);
            return;
        }
        if (!wxFileName::FileExists(pad) || !wxFileName::IsFileReadable(pad))
        {
            DLOG_FOUT("MorvikWebBrowser::laadURL")("%s %s", _("Cannot open the file"), pad);
            return;
        }
        // Loaded by its own address, the page gets a place of its own in the
        // history, and the engine reads it in the character set it declares.
        laadGevraagd(DesktopFunkties::maakBestandsUri(pad));
        adresVeld->ChangeValue(tekst);
        return;
    }
    wxString url = tekst;
    if (url != wxS("about:blank") && !url.empty() && !begintMetSchema(url))
        url = wxS("https://") + url;
    laadGevraagd(url);
    adresVeld->ChangeValue(url);
}

wxString MorvikWebBrowser::bestandsPadVan(const wxString& link)
{
    wxString pad = link.Mid(5);
    if (pad.StartsWith(wxS("//")))
        pad = pad.Mid(2);
    // A file's address is percent-encoded ("my%20dir"), as the web view and
    // its Copy URL tool write it: the path is the decoded text. A text that
    // is no valid encoding is taken as it was written.
    wxString gedecodeerd;
    if (HttpRequest::decodeer(pad, false, gedecodeerd) && !gedecodeerd.empty())
        pad = gedecodeerd;
    pad.Replace(wxS("\\"), wxS("/"));
    return pad;
}

bool MorvikWebBrowser::laadt() const
{
    // The engine's own word: the view's busy mark is set by a link that
    // becomes a download and then stays, and also when a process of the
    // engine ends in the middle of a load.
    if (koppeling && koppeling->isGekoppeld())
        return koppeling->laadt();
    return webView && webView->IsBusy();
}

void MorvikWebBrowser::laadGevraagd(const wxString& url)
{
    if (!webView)
        return;
    if (koppeling)
        koppeling->gebruikerVraagt(url);
    webView->LoadURL(url);
}

MorvikWebKoppeling::Bestemming MorvikWebBrowser::vraagDownloadBestemming(const wxString& voorstel)
{
    wxFileDialog kies(this, _("Save the download as"), wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Downloads),
                      voorstel, _("All files") + wxS(" (*)|*"), wxFD_SAVE, wxDefaultPosition, wxDefaultSize,
                      wxS("filedlg"));
    if (kies.ShowModal() != wxID_OK)
        return {};
    const wxFileName gekozen = MorvikAfbeeldingBestand::gekozenBestand(kies);
    if (!gekozen.HasName() || wxFileName::DirExists(gekozen.GetFullPath()))
        return {};
    MorvikWebKoppeling::Bestemming doel;
    doel.pad = gekozen.GetFullPath();
    if (wxFileName::Exists(doel.pad))
    {
        wxMessageDialog vraag(this,
                              _("The file") + DesktopFunkties::tussenAanhalingstekens(doel.pad, true) +
                                  _("already exists. Do you want to replace it?"),
                              _("Confirm"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
        if (!DesktopFunkties::isJa(vraag))
            return {};
        doel.vervang = true;
    }
    return doel;
}

void MorvikWebBrowser::toonHtml(wxInputStream& stroom, const wxString& basisUrl)
{
    wxMemoryOutputStream bytes;
    stroom.Read(bytes);
    std::vector<char> inhoud(static_cast<size_t>(bytes.GetLength()));
    bytes.CopyTo(inhoud.data(), inhoud.size());
    // Pages written by other programs are often 8-bit: read in the
    // character set they declare, as a browser reads them.
    const wxString tekst = MorvikTekenset::decodeer(inhoud.data(), inhoud.size());
    if (webView)
        webView->SetPage(tekst, basisUrl);
    adresVeld->ChangeValue(basisUrl);
}

wxString MorvikWebBrowser::geefHuidigeURL() const
{
    return webView ? webView->GetCurrentURL() : wxString();
}

void MorvikWebBrowser::zetAchtergrondKleur(const wxColour& kleur)
{
    SetBackgroundColour(kleur);
    if (paneel)
        paneel->SetBackgroundColour(kleur);
    for (wxToolBar* bar : {toolBar, paginaToolBar})
        if (bar)
            bar->SetBackgroundColour(kleur);
    Layout();
    Refresh(true);
}

void MorvikWebBrowser::OnWebViewerZetThuisIDClick(wxCommandEvent&)
{
    thuisPagina = geefHuidigeURL();
    DLOG_BERICHT("MorvikWebBrowser::OnWebViewerZetThuisIDClick")("%s",
                                                                 _("Your homepage was set to the currently visited URL."));
}

void MorvikWebBrowser::OnClose(wxCloseEvent&)
{
    // The main window forgets us first (it keeps our place and size),
    // then we go; a close is never vetoed.
    if (venster)
        venster->sluitWebBrowserAf();
    Destroy();
}

bool MorvikWebBrowser::Destroy()
{
    if (koppeling)
        koppeling->sluit();
    return wxDialog::Destroy();
}

void MorvikWebBrowser::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (koppeling && koppeling->aantalDownloads() > 0)
        koppeling->vergeetDodeDownloads();
    if (!webView || laadt())
        return;
    if (ikoonTeller.tel())
        toonZoekMachineIcoon();
}

void MorvikWebBrowser::toonZoekMachineIcoon()
{
    if (!venster || !paginaToolBar)
        return;
    const int index = venster->geefZoekMachineIndex();
    if (index < 0 || index >= zoekMachineIkonen.GetImageCount())
        return;
    paginaToolBar->SetToolNormalBitmap(wxID_FIND, zoekMachineIkonen.GetBitmap(index));
}

void MorvikWebBrowser::OnMuisBinnen(wxMouseEvent& event)
{
    event.Skip();
    if (IsIconized())
        Iconize(false);
}

void MorvikWebBrowser::OnMuisBuiten(wxMouseEvent& event)
{
    event.Skip();
    // GTK reports a leave when the pointer moves onto the web view: only a
    // pointer really outside the window minimises it. Where the window is
    // comes from the display: the toolkit's rectangle of a window the
    // window manager maximised at the start still reads as it was made.
    if (!DesktopVensterStapel::schermPlek(*this).Contains(wxGetMousePosition()))
        Iconize(true);
}

void MorvikWebBrowser::OnCharHook(wxKeyEvent& event)
{
    // A focused page takes its keys before the accelerators do.
    if (event.GetModifiers() == wxMOD_CONTROL)
    {
        int id = wxID_NONE;
        switch (event.GetKeyCode())
        {
        case 'K': id = ID_NAAM; break;
        case 'P': id = ID_VERPAKKING; break;
        case 'S': id = ID_ONDERDEELNUMMER; break;
        case 'U': id = ID_KOPIEERURL; break;
        default: break;
        }
        if (id != wxID_NONE)
        {
            wxCommandEvent opdracht(wxEVT_MENU, id);
            opdracht.SetEventObject(this);
            ProcessWindowEvent(opdracht);
            return;
        }
    }
    event.Skip();
}

void MorvikWebBrowser::OnTerugClick(wxCommandEvent&)
{
    webView->GoBack();
    adresVeld->ChangeValue(webView->GetCurrentURL());
}

void MorvikWebBrowser::OnTerugUpdate(wxUpdateUIEvent& event)
{
    event.Enable(webView && webView->CanGoBack());
}

void MorvikWebBrowser::OnVooruitClick(wxCommandEvent&)
{
    webView->GoForward();
    adresVeld->ChangeValue(webView->GetCurrentURL());
}

void MorvikWebBrowser::OnVooruitUpdate(wxUpdateUIEvent& event)
{
    event.Enable(webView && webView->CanGoForward());
}

void MorvikWebBrowser::OnStopClick(wxCommandEvent&)
{
    // A page that holds the view with its dialogs or a script that runs
    // for ever is ended: Stop is the user's way out.
    if (koppeling && koppeling->houdtVast())
        koppeling->stopPagina();
    webView->Stop();
    if (koppeling)
        koppeling->stopDownloads();
}

void MorvikWebBrowser::OnStopUpdate(wxUpdateUIEvent& event)
{
    // Lit only for what Stop can still end: a download already stopped
    // waits only for the engine's word.
    event.Enable(laadt() || (koppeling && (koppeling->aantalLopendeDownloads() > 0 || koppeling->houdtVast())));
}

void MorvikWebBrowser::OnKopieerURLClick(wxCommandEvent&)
{
    if (venster)
        venster->zetURLUitBrowser(webView->GetCurrentURL());
}

void MorvikWebBrowser::OnKopieerURLUpdate(wxUpdateUIEvent& event)
{
    event.Enable(webView && !laadt() && !adresVeld->IsEmpty());
}

void MorvikWebBrowser::OnKopieerSelektieClick(wxCommandEvent& event)
{
    if (!venster || !webView)
        return;
    // The web view's own selection calls need a WebKit extension that is
    // not installed everywhere; the page's script reads and clears it.
    wxString tekst;
    if (!webView->RunScript(wxS("window.getSelection().toString()"), &tekst))
        tekst.clear();
    switch (event.GetId())
    {
    case ID_NAAM: venster->zetNaamUitBrowser(tekst); break;
    case ID_VERPAKKING: venster->zetVerpakkingUitBrowser(tekst); break;
    case ID_ONDERDEELNUMMER: venster->zetOnderdeelNummerUitBrowser(tekst); break;
    default: venster->zetBeschrijvingUitBrowser(tekst); break;
    }
    webView->RunScript(wxS("window.getSelection().removeAllRanges()"));
}

void MorvikWebBrowser::OnHerlaadClick(wxCommandEvent&)
{
    webView->Reload(wxWEBVIEW_RELOAD_DEFAULT);
}

void MorvikWebBrowser::OnNietBezigUpdate(wxUpdateUIEvent& event)
{
    event.Enable(webView && !laadt());
}

void MorvikWebBrowser::OnZoekMachineClick(wxCommandEvent&)
{
    if (venster)
        laadURL(venster->geefZoekMachineURL());
}

void MorvikWebBrowser::OnThuisClick(wxCommandEvent&)
{
    adresVeld->ChangeValue(thuisPagina);
    laadURL(adresVeld->GetValue());
}

void MorvikWebBrowser::OnPrintClick(wxCommandEvent&)
{
    if (printNaad)
        printNaad();
    else
        webView->Print();
}

void MorvikWebBrowser::OnGeschiedenisSelected(wxCommandEvent&)
{
    const int keuze = geschiedenisKeuze->GetSelection();
    if (keuze < 0 || static_cast<size_t>(keuze) >= geschiedenis.size())
        return;
    wxString url = geschiedenis[static_cast<size_t>(keuze)];
    if (url.empty())
        return;
    // A page of the history is gone to within the history, as the back and
    // forward tools do: loading it anew would drop the pages ahead. The
    // entries are read again, as the web view's own may have changed since
    // the choice was filled.
    const auto regels = leesGeschiedenis();
    const size_t plaats = static_cast<size_t>(keuze);
    if (plaats < regels.size() && regels[plaats].item->GetUrl() == url)
    {
        webView->LoadHistoryItem(regels[plaats].item);
        adresVeld->SetToolTip(url);
        return;
    }
    if (!begintMetSchema(url))
        url = wxS("http://") + url;
    laadGevraagd(url);
    adresVeld->SetToolTip(url);
}

void MorvikWebBrowser::OnGeschiedenisUpdate(wxUpdateUIEvent& event)
{
    event.Enable(!geschiedenis.empty());
}

void MorvikWebBrowser::OnAdresEnter(wxCommandEvent&)
{
    laadURL(adresVeld->GetValue());
}

void MorvikWebBrowser::OnGenavigeerd(wxWebViewEvent& event)
{
    event.Skip();
    adresVeld->ChangeValue(webView->GetCurrentURL());
    bouwGeschiedenis();
}

std::vector<MorvikWebBrowser::GeschiedenisRegel> MorvikWebBrowser::leesGeschiedenis() const
{
    std::vector<GeschiedenisRegel> regels;
    const auto terug = webView->GetBackwardHistory();
    for (size_t i = 0; i < terug.size(); ++i)
    {
        const auto& item = terug[terug.size() - 1 - i];
        regels.push_back({wxString::Format(wxS("%d:"), -static_cast<int>(i + 1)) + item->GetTitle(), item});
    }
    // Numbered from the page farthest ahead ("1:") to the next one. The
    // WebKit backend of wxGTK lists the forward pages farthest first,
    // the other backends nearest first.
    const auto vooruit = webView->GetForwardHistory();
    for (size_t i = 0; i < vooruit.size(); ++i)
    {
#ifdef __WXGTK__
        const auto& item = vooruit[i];
#else
        const auto& item = vooruit[vooruit.size() - 1 - i];
#endif
        regels.push_back({wxString::Format(wxS("%d:"), static_cast<int>(i + 1)) + item->GetTitle(), item});
    }
    return regels;
}

void MorvikWebBrowser::bouwGeschiedenis()
{
    geschiedenis.clear();
    wxArrayString labels;
    for (const GeschiedenisRegel& regel : leesGeschiedenis())
    {
        labels.Add(regel.label);
        geschiedenis.Add(regel.item->GetUrl());
    }
    geschiedenisKeuze->Clear();
    if (!labels.empty())
        geschiedenisKeuze->Append(labels);
}

void MorvikWebBrowser::OnKopieer(wxCommandEvent&)
{
    if (webView)
        webView->Copy();
}

void MorvikWebBrowser::OnPlak(wxCommandEvent&)
{
    if (webView)
        webView->Paste();
}

void MorvikWebBrowser::OnWebViewUpdate(wxUpdateUIEvent&)
{
    SetCursor(laadt() ? wxCursor(wxCURSOR_WAIT) : wxNullCursor);
}

wxToolBar* MorvikWebBrowser::geefToolBarVan(int id) const
{
    if (toolBar && toolBar->FindById(id))
        return toolBar;
    if (paginaToolBar && paginaToolBar->FindById(id))
        return paginaToolBar;
    return nullptr;
}
