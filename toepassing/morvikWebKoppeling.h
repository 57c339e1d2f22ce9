#ifndef MORVIKWEBKOPPELING_H
#define MORVIKWEBKOPPELING_H

// What the browser window takes from the web engine itself instead of
// leaving it to wxWebView: a page's requests for a new window and the
// engine's downloads. wxWebView answers a new-window request by handing the
// engine its own view back, which the engine does not expect (a pop-up with
// window features ends the process), and leaves downloads to the engine,
// which writes where it likes and removes a file of the same name. Only this
// pair speaks WebKit's own interface. GUI thread only.

#include <wx/string.h>

#include <functional>
#include <map>
#include <memory>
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
    // offered.
    void gebruikerVraagt();

    // Downloads under way, and stopping them (their partial files go).
    size_t aantalDownloads() const;
    void stopDownloads();
    // Forgets the downloads whose network process has ended: the engine
    // reports nothing of them. Cheap; for the window's idle time.
    void vergeetDodeDownloads();

    // Whether the page shows one of its dialogs (alert, confirm, prompt)
    // in the view, and ending that page's script and dialogs.
    bool toontScriptDialoog() const;
    void stopPagina();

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
    void onthoudGevraagd(const char* uri);
    // Whether the user asked for the address; the question is used up.
    bool neemGevraagd(const char* uri);
    // A local page without a declared character set is read as UTF-8 when
    // it is valid UTF-8, else as windows-1252; other pages as the engine
    // reads them.
    void kiesTekenset(const char* uri);

    wxWebView* webView = nullptr;
    void* motor = nullptr; // WebKitWebView*
    void* kontekst = nullptr; // WebKitWebContext*
    Haken haken;
    bool gekoppeld = false;
    unsigned long beslisHaak = 0;
    // The addresses the user asked for since the page shown was loaded, and
    // whether the next load will be one (a load the program starts itself).
    std::vector<std::string> gevraagd;
    bool volgendeOpVraag = false;
    std::map<void*, std::unique_ptr<Download>> downloads;
    std::string standaardTekenset;
    std::shared_ptr<bool> levend = std::make_shared<bool>(true);
};

#endif
