#ifndef MORVIKWEBKOPPELING_H
#define MORVIKWEBKOPPELING_H

// What the browser window takes from the web engine itself instead of
// leaving it to wxWebView: a page's requests for a new window and the
// engine's downloads. wxWebView answers a new-window request by handing the
// engine its own view back, which the engine does not expect (a pop-up with
// window features ends the process), and leaves downloads to the engine,
// which writes where it likes and removes a file of the same name; the
// keyboard given to the web view goes to the page's own view, so that the
// page has its keys first. Only this pair speaks WebKit's own interface. GUI
// thread only.

#include <wx/string.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class wxWebView;

class MorvikWebKoppeling
{
public:
    // Where a download goes: the file the user chose, and whether the user
    // agreed to replace a file of that name. An empty path refuses it.
    struct Bestemming
    {
        wxString pad;
        bool vervang = false;
    };

    struct Haken
    {
        // Asks where to save a download offered under this (cleaned) name.
        std::function<Bestemming(const wxString& voorstel)> vraagBestemming;
        // Tells the user what became of a download.
        std::function<void(const wxString& tekst)> meld;
    };

    MorvikWebKoppeling(wxWebView* webView, Haken haken);
    ~MorvikWebKoppeling();
    MorvikWebKoppeling(const MorvikWebKoppeling&) = delete;
    MorvikWebKoppeling& operator=(const MorvikWebKoppeling&) = delete;

    // True when the engine's new-window request is ours: without it the
    // engine must not be given the chance to open windows.
    bool isGekoppeld() const { return gekoppeld; }

    // The next page load was asked for by the user (the address field, a
    // tool, a link from the main window), so a download it brings may be
    // offered. With its address, it is a load the window starts itself: a
    // page that does not answer is ended first, and also when it is found
    // not to answer before the load could begin, so the address loads.
    void gebruikerVraagt(const wxString& adres = wxString());

    // The window goes: nothing the page asks any more is done (a click it
    // held that ends meanwhile, its loads and new windows), and the links'
    // loads and clicks waiting are dropped, so nothing more is requested.
    void sluit();

    // Whether the engine loads a page: its own word, which also holds
    // after one of its processes ended in the middle of a load.
    bool laadt() const;

    // Downloads listed (until the engine's word on their end, or their
    // process's end), those of them that Stop can still end, and stopping
    // them (their partial files go).
    size_t aantalDownloads() const;
    size_t aantalLopendeDownloads() const;
    void stopDownloads();
    // Forgets the downloads whose network process has ended or is ending:
    // the engine reports nothing of them, and asking it anything of them
    // crashes it. Cheap; for the window's idle time. The end of a process
    // is heard at once as well, where the kernel tells it.
    void vergeetDodeDownloads();

    // Whether the page shows one of its dialogs (alert, confirm, prompt)
    // in the view, and ending that page's script and dialogs.
    bool toontScriptDialoog() const;
    void stopPagina();
    // Whether the page holds the view: it shows one of its dialogs, or its
    // process does not answer (a script that runs for ever). Stop ends it.
    bool houdtVast() const;

    // An offered name as a plain file name: no folders, no leading dots,
    // no control characters; "download" when nothing is left.
    static wxString veiligeNaam(const wxString& aangeboden);

    // The steps that put a complete download in place under a name no file
    // has yet; empty: the system's own. A test gives them the answers of a
    // file system that lacks them.
    struct BestandsNaden
    {
        std::function<int(const char* van, const char* naar)> hernoemZonderVervangen;
        std::function<int(const char* van, const char* naar)> koppel;
    };
    static BestandsNaden bestandsNaden;

    // For the engine's signals only.
    struct Signalen;
    struct Download;

private:
    friend struct Signalen;

    // Asks the user where the download goes and hands it to the engine.
    void vraagBestemming(void* download);
    // The complete download takes the chosen name.
    void zetOpZijnPlaats(Download& d);
    // Moves the file to a name that must not exist yet: 0, or the errno.
    static int zetNieuwNeer(const char* van, const char* naar);
    void vergeet(void* download);
    // The one way a download is cancelled: once, and only while its
    // process runs (one that ended is forgotten instead).
    void annuleer(void* download);
    static bool leeftProces(const Download& d);
    // Hears the end of the network process with this id and start time.
    void volgEinde(int pid, unsigned long long start);
    std::map<int, unsigned int> eindWachters;
    // Whether the user asked for a download: yes; no, the page's own
    // script in a frame; no, the page itself in the top frame started it on
    // its own (a page that starts the download after the click that opened
    // it, whose link the user can click).
    enum class Vraag
    {
        Nee,
        Ja,
        PaginaZelf
    };
    // Downloads what the page made itself (a blob, a data address) under
    // the link's name; whether the user asked is the engine's word, as the
    // window's own script heard it at the click.
    void laadInhoudNeer(const std::string& adres, const wxString& naam, Vraag gevraagd);
    // Those downloads whose start the engine has not reported yet, with
    // whether they were asked for and the link's name.
    struct EigenDownload
    {
        void* download; // WebKitDownload*, held
        Vraag gevraagd;
        wxString naam;
    };
    std::vector<EigenDownload> eigenDownloads;
    // A page's link that asked for a download from its own server: the
    // window loads it itself in a view of its own that shows nothing (two
    // loads of one frame end each other, and the page's own next navigation
    // would end it), and only that load becomes a download under the link's
    // name: no other load of the address ever does. Each link has a view of
    // its own while it loads: a server that never answers one holds up no
    // other.
    struct LinkDownload
    {
        std::string adres;
        wxString naam;
        Vraag gevraagd = Vraag::Nee;
    };
    struct LinkLaad
    {
        void* view = nullptr; // WebKitWebView*, never shown
        bool laadt = false;
        LinkDownload link;
        // The answer to it was made a download, or refused in words already.
        bool beslist = false;
        bool wordtDownload = false; // its answer was made a download, whose start is to come
        wxString reden;             // why its load failed, as the engine says it
    };
    void laadLinkNeer(const std::string& adres, const wxString& naam, Vraag gevraagd);
    // Starts the links waiting, each in a view that loads nothing else.
    void volgendeLink();
    LinkLaad* linkVan(void* view);
    size_t lopendeLinks() const;
    // The link's load ended as no download: said in words once.
    void linkMislukt(LinkLaad& laad, const wxString& reden);
    std::vector<std::unique_ptr<LinkLaad>> linkViews;
    // Addresses of links the window downloads whose load by the engine was
    // not held when the window's script took them: those loads never begin.
    std::vector<std::string> nietTonen;
    // The clicks of the page the window's script has not ended yet (their
    // numbers), and the loads of links (or their new windows) that began
    // meanwhile: each waits until the clicks it met are over, as its link
    // may be one the window downloads.
    struct GehoudenLoad
    {
        void* beslissing = nullptr; // WebKitPolicyDecision*, held; or
        void* verzoek = nullptr;    // WebKitURIRequest* of a new window, held
        std::string uri;
        std::set<std::string> wachtOp;
    };
    std::set<std::string> lopendeKlikken;
    std::vector<GehoudenLoad> gehouden;
    bool houdVast(void* beslissing, void* verzoek, const char* uri);
    void klikVoorbij(const std::string& nummer);
    // The window downloads the link: its load never begins.
    void neemLinkOver(const std::string& uri);
    // A load let go: as the engine's answer would have been.
    void laatGaan(GehoudenLoad& load);
    // The page's clicks are gone (another page, its process's end, the
    // user's own load): the loads they held go with them.
    void vergeetKlikken();
    // A load the engine begins: what the window notes of it.
    void navigatieBegint(void* beslissing);
    // Shows a new window's page in this view.
    void toonVenster(void* verzoek);
    // Links whose view is still ending a load.
    std::vector<LinkDownload> linkRij;
    // The user's request for an address: taken up by the first load of it
    // that begins, whose server's redirects it then follows. Another
    // frame's load of its own neither asks for anything nor takes a request
    // away.
    struct GevraagdAdres
    {
        std::string uri;
        void* bron = nullptr; // WebKitWebResource* that loads it, while it loads
        bool gebonden = false;
    };
    void onthoudGevraagd(const char* uri);
    // A load begins, is redirected, ends.
    void bronBegint(void* bron, const char* uri);
    void bronOmgeleid(void* bron, const char* van, const char* naar);
    void bronKlaar(void* bron);
    // Whether the user asked for the address; the question is used up.
    Vraag neemGevraagd(const char* uri);
    // Addresses the top frame's page loaded on its own (a refresh, its
    // script), which answered with a download.
    std::vector<std::string> paginaZelf;
    // A local page without a declared character set is read as UTF-8 when
    // it is valid UTF-8, else as windows-1252; other pages as the engine
    // reads them.
    void kiesTekenset(const char* uri);

    wxWebView* webView = nullptr;
    void* motor = nullptr; // WebKitWebView*
    void* kader = nullptr; // wx's own widget around it (GtkWidget*)
    void* kontekst = nullptr; // WebKitWebContext*
    Haken haken;
    bool gekoppeld = false;
    bool gesloten = false;
    unsigned long beslisHaak = 0;
    // The addresses the user asked for since the page shown was loaded, and
    // whether the next load will be one (a load the program starts itself).
    std::vector<GevraagdAdres> gevraagd;
    // The loads followed for a redirect, each held while it loads.
    std::vector<void*> bronnen;
    bool volgendeOpVraag = false;
    std::map<void*, std::unique_ptr<Download>> downloads;
    void* inhoudBeheer = nullptr; // WebKitUserContentManager* holding the window's own script and handler
    void* linkScript = nullptr;   // WebKitUserScript*, in the window's own world
    void* stijlBeheer = nullptr;  // WebKitUserContentManager* holding the page's helper and the style
    void* paginaHulp = nullptr;   // WebKitUserScript*, in the page's world
    void* linkStijl = nullptr;    // WebKitUserStyleSheet*
    std::string standaardTekenset;
    std::shared_ptr<bool> levend = std::make_shared<bool>(true);
    // The page's process is asked a small question every second: one that
    // stays unanswered for seconds means a page that holds it for ever.
    void peil();
    void hangtVoortaan();
    unsigned int peilKlok = 0;
    unsigned long peilNummer = 0;
    bool peilt = false;
    long long peilSinds = 0;
    bool hangend = false;
    // The address the window loads that the page has not taken up yet.
    std::string wachtendAdres;
    bool wachtendOpnieuw = false;
};

#endif
