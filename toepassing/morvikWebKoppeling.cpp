#include "morvikWebKoppeling.h"

#include "desktopLog.h"
#include "morvikTekenset.h"
#include "morvikWebKoppelingScript.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/webview.h>

#include <webkit2/webkit2.h>

#include <glib-unix.h>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
    // A process, known by its id and its start time: an id can be given out
    // again once the process is gone.
    struct Proces
    {
        pid_t pid = 0;
        unsigned long long start = 0;
    };

    // The process's state letter, parent and start time from its stat line,
    // and the kernel's flags of it.
    bool leesStat(pid_t pid, std::string& naam, char& toestand, pid_t& ouder, unsigned long long& start,
                  unsigned int* vlaggen = nullptr)
    {
        char pad[64];
        std::snprintf(pad, sizeof pad, "/proc/%d/stat", static_cast<int>(pid));
        FILE* bestand = ::fopen(pad, "re");
        if (!bestand)
            return false;
        char regel[1024];
        const bool gelezen = ::fgets(regel, sizeof regel, bestand) != nullptr;
        ::fclose(bestand);
        const char* open = gelezen ? std::strchr(regel, '(') : nullptr;
        const char* dicht = gelezen ? std::strrchr(regel, ')') : nullptr;
        if (!open || !dicht || dicht < open)
            return false;
        naam.assign(open + 1, dicht);
        int ouderNummer = 0;
        unsigned int gelezenVlaggen = 0;
        // Fields 3 and 4, the flags (9), then the start time, field 22.
        if (std::sscanf(dicht + 1, " %c %d %*s %*s %*s %*s %u %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %llu",
                        &toestand, &ouderNummer, &gelezenVlaggen, &start) != 4)
            return false;
        ouder = static_cast<pid_t>(ouderNummer);
        if (vlaggen)
            *vlaggen = gelezenVlaggen;
        return true;
    }

    // Whether a signal that ends the process waits for it: a SIGKILL (the
    // kernel makes every fatal signal one) in its own or its group's queue.
    bool wachtDodelijkSignaal(pid_t pid)
    {
        char pad[64];
        std::snprintf(pad, sizeof pad, "/proc/%d/status", static_cast<int>(pid));
        FILE* bestand = ::fopen(pad, "re");
        if (!bestand)
            return true;
        const unsigned long long kill = 1ULL << (SIGKILL - 1);
        bool wacht = false;
        char regel[256];
        while (!wacht && ::fgets(regel, sizeof regel, bestand))
        {
            unsigned long long masker = 0;
            if (std::sscanf(regel, "SigPnd: %llx", &masker) == 1 || std::sscanf(regel, "ShdPnd: %llx", &masker) == 1)
                wacht = (masker & kill) != 0;
        }
        ::fclose(bestand);
        return wacht;
    }

    // The engine's network processes, children of ours: a download lives
    // in one of them.
    std::vector<Proces> netwerkProcessen()
    {
        std::vector<Proces> uit;
        DIR* proc = ::opendir("/proc");
        if (!proc)
            return uit;
        while (const dirent* rij = ::readdir(proc))
        {
            char* einde = nullptr;
            const long nummer = std::strtol(rij->d_name, &einde, 10);
            if (nummer <= 0 || *einde)
                continue;
            std::string naam;
            char toestand = 0;
            pid_t ouder = 0;
            Proces p{static_cast<pid_t>(nummer), 0};
            // The kernel keeps 15 characters of the name.
            if (leesStat(p.pid, naam, toestand, ouder, p.start) && ouder == ::getpid() &&
                naam == "WebKitNetworkPr" && toestand != 'Z')
                uit.push_back(p);
        }
        ::closedir(proc);
        return uit;
    }

    // Whether the process runs and goes on running: not ended, and not
    // ending either (killed, exiting, writing its core). The engine learns
    // of the end only once the process is gone, and what is asked of a
    // download meanwhile crashes it then; so a process on its way out
    // counts as ended.
    bool leeft(const Proces& p)
    {
        // The kernel's PF_EXITING, PF_DUMPCORE and PF_SIGNALED.
        constexpr unsigned int OP_WEG = 0x4 | 0x200 | 0x400;
        std::string naam;
        char toestand = 0;
        pid_t ouder = 0;
        unsigned long long start = 0;
        unsigned int vlaggen = 0;
        return leesStat(p.pid, naam, toestand, ouder, start, &vlaggen) && start == p.start && toestand != 'Z' &&
               toestand != 'X' && toestand != 'x' && !(vlaggen & OP_WEG) && !wachtDodelijkSignaal(p.pid);
    }

    // What the end of a network process is awaited with.
    struct EindeWacht
    {
        MorvikWebKoppeling* zelf;
        pid_t pid;
        int fd;
    };
}

// One download and what we made for it: the hidden file in the chosen
// folder that the engine writes, which becomes the chosen file only when
// the download is complete.
struct MorvikWebKoppeling::Download
{
    WebKitDownload* download = nullptr;
    // The engine tells nothing of a download whose network process died,
    // and cancelling it then crashes: whether that process still runs is
    // looked at here.
    std::vector<Proces> processen;
    Vraag gevraagd = Vraag::Nee;
    bool mislukt = false;
    // Cancelled, the engine's word on it still to come: it is never asked
    // anything again (a second cancel crashes the engine when the first is
    // answered).
    bool gestopt = false;
    // The user was told why it ends: the engine's word that follows (its
    // cancel) would only hide the reason.
    bool gemeld = false;
    wxString naam;
    // The name the page's link gave it.
    wxString linkNaam;
    wxString tijdelijk;
    Bestemming doel;

    ~Download()
    {
        if (download)
            g_object_unref(download);
    }
};

namespace
{
    wxString uitUtf8(const char* tekst)
    {
        return tekst ? wxString::FromUTF8(tekst) : wxString();
    }

    bool isWebSchema(const char* uri)
    {
        const wxString klein = uitUtf8(uri).Lower();
        return klein.StartsWith(wxS("http://")) || klein.StartsWith(wxS("https://"));
    }

    // Something there that is neither a file nor a folder: a FIFO, a
    // device, a socket.
    bool isGeenBestand(const char* pad)
    {
        struct stat st;
        return ::stat(pad, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
    }

    void verwijder(const wxString& pad)
    {
        if (!pad.empty())
            ::unlink(pad.fn_str());
    }

    // The mode a new file gets under the process's umask, read where the
    // kernel shows it: umask() itself would change it for every thread.
    mode_t nieuwBestandsModus()
    {
        unsigned int masker = 022;
        if (FILE* status = ::fopen("/proc/self/status", "re"))
        {
            char regel[256];
            while (::fgets(regel, sizeof regel, status))
                if (std::sscanf(regel, "Umask: %o", &masker) == 1)
                    break;
            ::fclose(status);
        }
        return static_cast<mode_t>(0666 & ~masker);
    }

    // The file name an answer's header offers, as sent; one that holds a
    // folder ("a/b.txt", "../x") first. Read here from the raw header: the
    // network library the engine uses frees memory it does not own on a name
    // with a folder in it, and ends the engine's process that reads it (the
    // network process, with every download and page load of the window in
    // it, as soon as the answer becomes a download).
    wxString aangebodenNaam(WebKitURIResponse* antwoord)
    {
        SoupMessageHeaders* koppen = antwoord ? webkit_uri_response_get_http_headers(antwoord) : nullptr;
        const char* beschikking = koppen ? soup_message_headers_get_one(koppen, "Content-Disposition") : nullptr;
        const char* parameters = beschikking ? std::strchr(beschikking, ';') : nullptr;
        if (!parameters)
            return wxString();
        wxString naam;
        // The list's own parser reads quoted and encoded (filename*) values.
        if (GHashTable* lijst = soup_header_parse_semi_param_list(parameters + 1))
        {
            for (const char* sleutel : {"filename", "filename*"})
                if (const auto* waarde = static_cast<const char*>(g_hash_table_lookup(lijst, sleutel)))
                    if (naam.empty() || std::strchr(waarde, '/'))
                        naam = uitUtf8(waarde);
            soup_header_free_param_list(lijst);
        }
        return naam;
    }

    // What every page gets before its own scripts, in every frame: the
    // window's own script (morvikWebKoppeling.js, morvikLinkScript) in a
    // script world of its own, the only world the window's download handler
    // exists in, so that no page's script reaches either; and a helper in the
    // page's own world (morvikWebKoppelingPagina.js, morvikPaginaScript) that
    // holds nothing of the window's. The engine's own download by a link's
    // attribute is off (below).
    const char* const EIGEN_WERELD = "morvikVenster";

    // What no script reaches (a closed shadow tree the page's own HTML
    // made): a link that names folders is kept from the pointer, as the
    // engine reads its name as soon as the pointer is over it.
    const char* const LINK_STIJL = "a[download*=\"/\"],a[download*=\"\\\\\"],area[download*=\"/\"],"
                                   "area[download*=\"\\\\\"]{pointer-events:none!important}";

    const char* const LINK_BODE = "morvikDownload";

    // The engine's own file beside the destination while it writes.
    // The folder of our own a download is written in, beside the chosen
    // file: what the engine leaves there (its intermediate file, a temporary
    // file of its writer when its process ended) goes with it.
    const wxString EIGEN_MAP = wxS(".morvik-download-");

    void ruimMapOp(const wxString& pad)
    {
        const wxFileName bestand(pad);
        if (pad.empty() || !bestand.GetDirs().size() || !bestand.GetDirs().Last().StartsWith(EIGEN_MAP))
            return;
        const wxCharBuffer map = bestand.GetPath().fn_str();
        if (DIR* lijst = ::opendir(map.data()))
        {
            while (const dirent* ingang = ::readdir(lijst))
                if (std::strcmp(ingang->d_name, ".") != 0 && std::strcmp(ingang->d_name, "..") != 0)
                    ::unlinkat(::dirfd(lijst), ingang->d_name, 0);
            ::closedir(lijst);
        }
        ::rmdir(map.data());
    }

    void verwijderMetTussenBestand(const wxString& pad)
    {
        verwijder(pad);
        if (!pad.empty())
            verwijder(pad + wxS(".wkdownload"));
        ruimMapOp(pad);
    }
}

// The engine's signals, with access to the coupling they belong to.
struct MorvikWebKoppeling::Signalen
{
    // The address a navigation decision's request asks for; null when
    // there is no request to ask it of.
    static const char* gevraagdAdres(WebKitPolicyDecision* beslissing)
    {
        WebKitNavigationAction* actie =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(beslissing));
        WebKitURIRequest* verzoek = actie ? webkit_navigation_action_get_request(actie) : nullptr;
        return verzoek ? webkit_uri_request_get_uri(verzoek) : nullptr;
    }

    // An answer offering a download under a name with folders in it is
    // refused in words: true when it was.
    static bool weigerNaamMetMappen(MorvikWebKoppeling* zelf, WebKitPolicyDecision* beslissing)
    {
        WebKitURIResponse* antwoord =
            webkit_response_policy_decision_get_response(WEBKIT_RESPONSE_POLICY_DECISION(beslissing));
        const wxString naam = aangebodenNaam(antwoord);
        if (naam.Find(wxS('/')) == wxNOT_FOUND)
            return false;
        if (zelf->haken.meld)
            zelf->haken.meld(_("A download offered under a name with folders in it was refused:") + wxS(" ") + naam);
        webkit_policy_decision_ignore(beslissing);
        return true;
    }

    // A script's window.open.
    static WebKitWebView* nieuwVenster(WebKitWebView*, WebKitNavigationAction* actie, gpointer data)
    {
        toonInDitVenster(actie, static_cast<MorvikWebKoppeling*>(data));
        return nullptr;
    }

    // A link or a form with a target of its own: wxWebView refuses the
    // engine's question and only reports the address; the request itself
    // (a form's method and data) is taken here, before that.
    static gboolean vraagVooraf(GSignalInvocationHint*, guint aantal, const GValue* waarden, gpointer data)
    {
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        if (aantal < 3 || g_value_get_object(&waarden[0]) != zelf->motor ||
            g_value_get_enum(&waarden[2]) != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
            return TRUE;
        auto* beslissing = WEBKIT_NAVIGATION_POLICY_DECISION(g_value_get_object(&waarden[1]));
        toonInDitVenster(webkit_navigation_policy_decision_get_navigation_action(beslissing), zelf);
        return TRUE;
    }

    static void toonInDitVenster(WebKitNavigationAction* actie, MorvikWebKoppeling* zelf)
    {
        if (zelf->gesloten)
            return;
        WebKitURIRequest* verzoek = actie ? webkit_navigation_action_get_request(actie) : nullptr;
        const char* uri = verzoek ? webkit_uri_request_get_uri(verzoek) : nullptr;
        // Only a page the user clicked for, and only a web address, is
        // shown, in this view: a pop-up that opens by itself or names a
        // local file or another scheme is refused.
        if (!webkit_navigation_action_is_user_gesture(actie) || !isWebSchema(uri))
        {
            DLOG_TRACE("(MorvikWebKoppeling::toonInDitVenster) : venster geweigerd %s", uitUtf8(uri));
            return;
        }
        // A link's new window while a click is not over yet: the link may
        // be one the window downloads.
        if (webkit_navigation_action_get_navigation_type(actie) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
            zelf->houdVast(nullptr, verzoek, uri))
            return;
        zelf->toonVenster(verzoek);
    }

    static gboolean beslis(WebKitWebView*, WebKitPolicyDecision* beslissing, WebKitPolicyDecisionType soort,
                           gpointer data)
    {
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        // The window goes: its page loads nothing more.
        if (zelf->gesloten)
        {
            webkit_policy_decision_ignore(beslissing);
            return TRUE;
        }
        if (soort == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
        {
            const char* uri = gevraagdAdres(beslissing);
            // The engine's own load of a link the window downloads itself.
            const auto eigen = uri ? std::find(zelf->nietTonen.begin(), zelf->nietTonen.end(), uri)
                                   : zelf->nietTonen.end();
            if (eigen != zelf->nietTonen.end())
            {
                zelf->nietTonen.erase(eigen);
                webkit_policy_decision_ignore(beslissing);
                return TRUE;
            }
            // Something on this machine that is not a file (a FIFO, a
            // device) is never read: it could hold the window for ever.
            if (uri && g_str_has_prefix(uri, "file:"))
                if (gchar* pad = g_filename_from_uri(uri, nullptr, nullptr))
                {
                    const bool geenBestand = isGeenBestand(pad);
                    g_free(pad);
                    if (geenBestand)
                    {
                        if (zelf->haken.meld)
                            zelf->haken.meld(_("This is not a file and is not shown:") + wxS(" ") + uitUtf8(uri));
                        webkit_policy_decision_ignore(beslissing);
                        return TRUE;
                    }
                }
            // A link's load while a click is not over yet: the link may be
            // one the window downloads.
            WebKitNavigationAction* actie =
                webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(beslissing));
            if (webkit_navigation_action_get_navigation_type(actie) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
                zelf->houdVast(beslissing, nullptr, uri))
                return TRUE;
            zelf->navigatieBegint(beslissing);
        }
        else if (soort == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        {
            if (weigerNaamMetMappen(zelf, beslissing))
                return TRUE;
            // The top frame's page loaded it on its own: a refresh, or its
            // script without the user. What becomes of its answer is
            // decided where every download is.
            auto* antwoordBeslissing = WEBKIT_RESPONSE_POLICY_DECISION(beslissing);
            if (webkit_response_policy_decision_is_main_frame_main_resource(antwoordBeslissing))
                if (WebKitURIRequest* verzoek = webkit_response_policy_decision_get_request(antwoordBeslissing))
                    if (const char* uri = webkit_uri_request_get_uri(verzoek))
                    {
                        zelf->paginaZelf.push_back(uri);
                        if (zelf->paginaZelf.size() > 16)
                            zelf->paginaZelf.erase(zelf->paginaZelf.begin());
                    }
            // An answer the view cannot show (an archive, a program's data),
            // in any frame, is a download: left to the engine it was dropped
            // without a word. Whether the user asked for it is decided where
            // every download is.
            if (!webkit_response_policy_decision_is_mime_type_supported(
                    WEBKIT_RESPONSE_POLICY_DECISION(beslissing)))
            {
                webkit_policy_decision_download(beslissing);
                return TRUE;
            }
        }
        return FALSE;
    }

    // The engine found the page's process not answering its input or a load.
    static void antwoordtVeranderd(WebKitWebView* view, GParamSpec*, gpointer data)
    {
        if (!webkit_web_view_get_is_web_process_responsive(view))
            static_cast<MorvikWebKoppeling*>(data)->hangtVoortaan();
    }

    // The web view given the keyboard as a window (SetFocus) gives it to
    // wx's own frame around the page's view: there a key went to the
    // window's key hooks and commands and never to the page, and letters
    // typed went nowhere. The page's view takes it over, so that the page
    // has every key first; the engine hands back those it leaves alone,
    // and only those reach the window's key hooks.
    static gboolean kaderKrijgtFocus(GtkWidget* kader, GdkEvent*, gpointer data)
    {
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        if (zelf->motor && gtk_widget_has_focus(kader))
            gtk_widget_grab_focus(GTK_WIDGET(zelf->motor));
        return FALSE;
    }

    static gboolean tik(gpointer data)
    {
        static_cast<MorvikWebKoppeling*>(data)->peil();
        return G_SOURCE_CONTINUE;
    }

    // A page's link asks for a download of its address under a name.
    static void downloadLink(WebKitUserContentManager*, WebKitJavascriptResult* resultaat, gpointer data)
    {
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        JSCValue* waarde = resultaat ? webkit_javascript_result_get_js_value(resultaat) : nullptr;
        if (!waarde || !jsc_value_is_string(waarde))
            return;
        gchar* tekst = jsc_value_to_string(waarde);
        const std::string bericht = tekst ? tekst : "";
        g_free(tekst);
        if (zelf->gesloten)
            return;
        // Only the window's own script posts here (the handler exists in its
        // world only). A click begins (k) and is over (x), by its number:
        // links' loads that begin meanwhile wait for its end.
        const std::string rest = bericht.size() >= 2 && bericht[1] == '\n' ? bericht.substr(2) : std::string();
        if (bericht.compare(0, 2, "k\n") == 0)
        {
            zelf->lopendeKlikken.insert(rest);
            return;
        }
        if (bericht.compare(0, 2, "x\n") == 0)
        {
            zelf->klikVoorbij(rest);
            return;
        }
        // A link the window downloads: the engine's own load of it never
        // begins. Told before the click is over.
        if (bericht.compare(0, 2, "-\n") == 0)
        {
            zelf->neemLinkOver(rest);
            return;
        }
        // A download: whether the user asked, as the engine told it there at
        // the click, the address and the link's name.
        if (bericht.size() < 2 || (bericht[0] != '0' && bericht[0] != '1' && bericht[0] != '2') || bericht[1] != '\n')
            return;
        const Vraag gevraagd = bericht[0] == '1' ? Vraag::Ja : bericht[0] == '2' ? Vraag::PaginaZelf : Vraag::Nee;
        const size_t regel = bericht.find('\n', 2);
        if (regel == std::string::npos)
            return;
        const std::string adres = bericht.substr(2, regel - 2);
        const wxString naam = uitUtf8(bericht.c_str() + regel + 1);
        // What the page made itself is downloaded from here, not as a load
        // of the page's frame.
        if (g_str_has_prefix(adres.c_str(), "blob:") || g_str_has_prefix(adres.c_str(), "data:"))
        {
            zelf->laadInhoudNeer(adres, naam, gevraagd);
            return;
        }
        zelf->laadLinkNeer(adres, naam, gevraagd);
    }

    // The engine's own menu would download a link, a picture or a medium
    // straight in its network process, unasked and before the answer's name
    // is read here: those items go. A click on the link downloads it.
    static gboolean keuzeMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*, gpointer)
    {
        std::vector<WebKitContextMenuItem*> weg;
        for (GList* l = webkit_context_menu_get_items(menu); l; l = l->next)
        {
            auto* item = static_cast<WebKitContextMenuItem*>(l->data);
            switch (webkit_context_menu_item_get_stock_action(item))
            {
            case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK:
            case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK:
            case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK:
            case WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK: weg.push_back(item); break;
            default: break;
            }
        }
        for (WebKitContextMenuItem* item : weg)
            webkit_context_menu_remove(menu, item);
        return FALSE;
    }

    // The page's process ended (a crash, its memory, our Stop): what the
    // user asked of that page is gone with it.
    static void paginaProcesWeg(WebKitWebView*, WebKitWebProcessTerminationReason reden, gpointer data)
    {
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        zelf->gevraagd.clear();
        zelf->vergeetKlikken();
        // The next process answers for itself.
        zelf->peilt = false;
        zelf->hangend = false;
        ++zelf->peilNummer;
        if (reden != WEBKIT_WEB_PROCESS_TERMINATED_BY_API && zelf->haken.meld)
            zelf->haken.meld(_("The page ended unexpectedly; load it again to see it."));
    }

    // The page the user asked for is there: what was asked is answered.
    static void laadtVeranderd(WebKitWebView*, WebKitLoadEvent gebeurtenis, gpointer data)
    {
        if (gebeurtenis != WEBKIT_LOAD_COMMITTED)
            return;
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        zelf->gevraagd.clear();
        zelf->paginaZelf.clear();
        // A link's load the engine never began is no reason to leave a
        // later load of its address unshown.
        zelf->nietTonen.clear();
        // The clicks of the page that went are over.
        zelf->vergeetKlikken();
    }

    static void bronBegint(WebKitWebView*, WebKitWebResource* bron, WebKitURIRequest* verzoek, gpointer data)
    {
        static_cast<MorvikWebKoppeling*>(data)->bronBegint(bron, verzoek ? webkit_uri_request_get_uri(verzoek) : nullptr);
    }

    static void bronOmgeleid(WebKitWebResource* bron, WebKitURIRequest* verzoek, WebKitURIResponse* omgeleid,
                             gpointer data)
    {
        if (omgeleid && verzoek)
            static_cast<MorvikWebKoppeling*>(data)->bronOmgeleid(bron, webkit_uri_response_get_uri(omgeleid),
                                                                webkit_uri_request_get_uri(verzoek));
    }

    static void bronKlaar(WebKitWebResource* bron, gpointer data)
    {
        static_cast<MorvikWebKoppeling*>(data)->bronKlaar(bron);
    }

    static void bronMislukt(WebKitWebResource* bron, GError*, gpointer data)
    {
        static_cast<MorvikWebKoppeling*>(data)->bronKlaar(bron);
    }

    // The view that loads the links' downloads: every answer becomes a
    // download, one named with folders is refused in words, nothing else
    // is ever shown or opened.
    static gboolean linkBeslis(WebKitWebView* view, WebKitPolicyDecision* beslissing, WebKitPolicyDecisionType soort,
                               gpointer data)
    {
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        LinkLaad* laad = zelf->linkVan(view);
        if (!laad)
        {
            webkit_policy_decision_ignore(beslissing);
            return TRUE;
        }
        if (soort == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
        {
            const char* uri = gevraagdAdres(beslissing);
            if (!isWebSchema(uri))
            {
                zelf->linkMislukt(*laad, _("not a web address:") + wxS(" ") + uitUtf8(uri));
                webkit_policy_decision_ignore(beslissing);
                return TRUE;
            }
            webkit_policy_decision_use(beslissing);
            return TRUE;
        }
        if (soort != WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        {
            webkit_policy_decision_ignore(beslissing);
            return TRUE;
        }
        if (weigerNaamMetMappen(zelf, beslissing))
        {
            laad->beslist = true;
            zelf->linkMislukt(*laad, wxString());
            return TRUE;
        }
        // Its load ends now; the engine reports the download's start after.
        laad->wordtDownload = laad->laadt;
        webkit_policy_decision_download(beslissing);
        return TRUE;
    }

    // Its load failed: the reason is kept for the words said when it ends.
    // No page of the engine's own is shown for it.
    static gboolean linkFout(WebKitWebView* view, WebKitLoadEvent, gchar*, GError* fout, gpointer data)
    {
        LinkLaad* laad = static_cast<MorvikWebKoppeling*>(data)->linkVan(view);
        if (laad && laad->reden.empty())
            laad->reden = uitUtf8(fout ? fout->message : nullptr);
        return TRUE;
    }

    // Its load is over: one that became no download failed; the next goes.
    static void linkLaadtVeranderd(WebKitWebView* view, GParamSpec*, gpointer data)
    {
        if (webkit_web_view_is_loading(view))
            return;
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        LinkLaad* laad = zelf->linkVan(view);
        if (laad && !laad->wordtDownload)
            zelf->linkMislukt(*laad, laad->reden.empty() ? _("no answer") : laad->reden);
        zelf->volgendeLink();
    }

    static void downloadBegint(WebKitWebContext*, WebKitDownload* download, gpointer data)
    {
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        WebKitWebView* view = webkit_download_get_web_view(download);
        LinkLaad* link = view ? zelf->linkVan(view) : nullptr;
        const bool vanLink = link != nullptr;
        if (view != zelf->motor && !vanLink)
            return;
        auto nieuw = std::make_unique<Download>();
        nieuw->download = WEBKIT_DOWNLOAD(g_object_ref(download));
        nieuw->processen = netwerkProcessen();
        for (const Proces& p : nieuw->processen)
            zelf->volgEinde(p.pid, p.start);
        // One request of the user brings one download.
        WebKitURIRequest* verzoek = webkit_download_get_request(download);
        const char* uri = verzoek ? webkit_uri_request_get_uri(verzoek) : nullptr;
        const auto eigen = std::find_if(zelf->eigenDownloads.begin(), zelf->eigenDownloads.end(),
                                        [download](const auto& e) { return e.download == download; });
        if (vanLink)
        {
            // The link's own load, the one the window started for it.
            if (link->laadt && link->wordtDownload)
            {
                nieuw->gevraagd = link->link.gevraagd;
                nieuw->linkNaam = link->link.naam;
            }
            link->beslist = true;
            link->laadt = false;
            link->wordtDownload = false;
            // The next link's load once the engine is done with this one.
            std::weak_ptr<bool> wacht = zelf->levend;
            zelf->webView->CallAfter([zelf, wacht] {
                if (!wacht.expired())
                    zelf->volgendeLink();
            });
        }
        else if (eigen != zelf->eigenDownloads.end())
        {
            nieuw->gevraagd = eigen->gevraagd;
            nieuw->linkNaam = eigen->naam;
            zelf->eigenDownloads.erase(eigen);
            g_object_unref(download);
        }
        else
            nieuw->gevraagd = zelf->neemGevraagd(uri);

        g_signal_connect(download, "decide-destination", G_CALLBACK(&Signalen::kiesBestemming), zelf);
        g_signal_connect(download, "failed", G_CALLBACK(&Signalen::mislukt), zelf);
        g_signal_connect(download, "finished", G_CALLBACK(&Signalen::klaar), zelf);
        zelf->downloads[download] = std::move(nieuw);
    }

    static gboolean kiesBestemming(WebKitDownload* download, gchar* voorstel, gpointer data)
    {
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        const auto gevonden = zelf->downloads.find(download);
        if (gevonden == zelf->downloads.end())
        {
            // Never ours, so never cancelled before; its process asks now.
            webkit_download_cancel(download);
            return TRUE;
        }
        Download& d = *gevonden->second;
        // The name the page's link gave, where the answer names none.
        WebKitURIResponse* antwoord = webkit_download_get_response(download);
        d.naam = veiligeNaam(d.linkNaam.empty() || !aangebodenNaam(antwoord).empty() ? uitUtf8(voorstel) : d.linkNaam);
        if (d.gevraagd != Vraag::Ja)
        {
            if (zelf->haken.meld)
                zelf->haken.meld((d.gevraagd == Vraag::PaginaZelf
                                      ? _("The page started a download on its own after the click, and it was "
                                          "refused; click the page's link to the file to download it:")
                                      : _("A download that was not asked for was refused:")) +
                                 wxS(" ") + d.naam);
            zelf->annuleer(download);
            return TRUE;
        }
        // The server's answer is an error: its text is no file of the user's.
        const guint status = antwoord ? webkit_uri_response_get_status_code(antwoord) : 0;
        if (status >= 400)
        {
            if (zelf->haken.meld)
                zelf->haken.meld(_("The download failed; nothing was saved:") + wxS(" ") + d.naam + wxS(" (") +
                                 wxString::Format(_("the server answered %u %s"), status,
                                                  uitUtf8(soup_status_get_phrase(status))) +
                                 wxS(")"));
            d.gemeld = true;
            zelf->annuleer(download);
            return TRUE;
        }
        // Asked after the engine's signal: the download waits for its
        // destination meanwhile, and is held until then.
        std::weak_ptr<bool> wacht = zelf->levend;
        std::shared_ptr<void> vast(g_object_ref(download), g_object_unref);
        zelf->webView->CallAfter([zelf, vast, wacht] {
            if (!wacht.expired())
                zelf->vraagBestemming(vast.get());
        });
        return TRUE;
    }

    // Holds an object of the engine while a signal of it is handled: the
    // handler forgets it, which lets go of our reference.
    struct Vast
    {
        explicit Vast(gpointer object) : object(g_object_ref(object)) {}
        ~Vast() { g_object_unref(object); }
        Vast(const Vast&) = delete;
        Vast& operator=(const Vast&) = delete;
        gpointer object;
    };

    static void mislukt(WebKitDownload* download, GError* fout, gpointer data)
    {
        const Vast vast(download);
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        const auto gevonden = zelf->downloads.find(download);
        if (gevonden == zelf->downloads.end())
            return;
        Download& d = *gevonden->second;
        d.mislukt = true;
        verwijderMetTussenBestand(d.tijdelijk);
        const bool gestopt = fout && fout->domain == WEBKIT_DOWNLOAD_ERROR &&
                             fout->code == WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER;
        if (d.gevraagd == Vraag::Ja && !d.gemeld && zelf->haken.meld)
        {
            if (gestopt)
                zelf->haken.meld(_("The download was cancelled; nothing was saved:") + wxS(" ") + d.naam);
            else
                zelf->haken.meld(_("The download failed; nothing was saved:") + wxS(" ") + d.naam + wxS(" (") +
                                 uitUtf8(fout ? fout->message : nullptr) + wxS(")"));
        }
        zelf->vergeet(download);
    }

    static void klaar(WebKitDownload* download, gpointer data)
    {
        const Vast vast(download);
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        const auto gevonden = zelf->downloads.find(download);
        if (gevonden == zelf->downloads.end())
            return;
        Download& d = *gevonden->second;
        if (!d.mislukt && !d.tijdelijk.empty())
        {
            // An answer cut short by the server still ends as "finished":
            // fewer bytes than it announced is a failure.
            WebKitURIResponse* antwoord = webkit_download_get_response(download);
            const guint64 verwacht = antwoord ? webkit_uri_response_get_content_length(antwoord) : 0;
            const guint64 gekregen = webkit_download_get_received_data_length(download);
            if (verwacht > 0 && gekregen < verwacht)
            {
                verwijderMetTussenBestand(d.tijdelijk);
                d.tijdelijk.clear();
                if (zelf->haken.meld)
                    zelf->haken.meld(_("The download failed; nothing was saved:") + wxS(" ") + d.naam + wxS(" (") +
                                     wxString::Format(_("%llu of %llu bytes received"),
                                                      static_cast<unsigned long long>(gekregen),
                                                      static_cast<unsigned long long>(verwacht)) +
                                     wxS(")"));
            }
            else
                zelf->zetOpZijnPlaats(d);
        }
        zelf->vergeet(download);
    }

    // A network process with downloads in it ended: they are forgotten at
    // once, and the tools learn of it.
    static gboolean procesEinde(gint, GIOCondition, gpointer data)
    {
        auto* wacht = static_cast<EindeWacht*>(data);
        MorvikWebKoppeling* zelf = wacht->zelf;
        zelf->eindWachters.erase(wacht->pid);
        zelf->vergeetDodeDownloads();
        return G_SOURCE_REMOVE;
    }
};

MorvikWebKoppeling::MorvikWebKoppeling(wxWebView* webView_, Haken haken_) : webView(webView_), haken(std::move(haken_))
{
    if (!webView)
        return;
    auto* view = static_cast<WebKitWebView*>(webView->GetNativeBackend());
    if (!view || !WEBKIT_IS_WEB_VIEW(view))
        return;
    motor = view;
    // wxWebView's own answer to "create" is taken away: the first handler
    // that answers wins, and its answer is the engine's own view.
    const guint maak = g_signal_lookup("create", WEBKIT_TYPE_WEB_VIEW);
    g_signal_handlers_disconnect_matched(view, GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA), maak, 0,
                                         nullptr, nullptr, webView);
    g_signal_connect(view, "create", G_CALLBACK(&Signalen::nieuwVenster), this);
    g_signal_connect(view, "decide-policy", G_CALLBACK(&Signalen::beslis), this);
    g_signal_connect(view, "load-changed", G_CALLBACK(&Signalen::laadtVeranderd), this);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(&Signalen::paginaProcesWeg), this);
    g_signal_connect(view, "context-menu", G_CALLBACK(&Signalen::keuzeMenu), this);
    g_signal_connect(view, "resource-load-started", G_CALLBACK(&Signalen::bronBegint), this);
    g_signal_connect(view, "notify::is-web-process-responsive", G_CALLBACK(&Signalen::antwoordtVeranderd), this);
    kader = webView->GetHandle();
    if (kader && kader != static_cast<void*>(view))
        g_signal_connect_after(kader, "focus-in-event", G_CALLBACK(&Signalen::kaderKrijgtFocus), this);
    else
        kader = nullptr;
    peilKlok = g_timeout_add(1000, &Signalen::tik, this);
    // The engine downloads nothing by a link's attribute: every download
    // begins as an ordinary load whose answer is looked at here first,
    // wherever the link lives. Our page script gives the attribute back.
    WebKitFeatureList* kenmerken = webkit_settings_get_all_features();
    for (gsize i = 0; kenmerken && i < webkit_feature_list_get_length(kenmerken); ++i)
    {
        WebKitFeature* kenmerk = webkit_feature_list_get(kenmerken, i);
        if (g_strcmp0(webkit_feature_get_identifier(kenmerk), "DownloadAttribute") == 0)
            webkit_settings_set_feature_enabled(webkit_web_view_get_settings(view), kenmerk, FALSE);
        // The user's activation as the engine keeps it, read by our script
        // when a page's script clicks a link.
        else if (g_strcmp0(webkit_feature_get_identifier(kenmerk), "UserActivationAPIEnabled") == 0 ||
                 g_strcmp0(webkit_feature_get_identifier(kenmerk), "UserActivationAPI") == 0)
            webkit_settings_set_feature_enabled(webkit_web_view_get_settings(view), kenmerk, TRUE);
    }
    if (kenmerken)
        webkit_feature_list_unref(kenmerken);
    WebKitUserContentManager* inhoud = webkit_web_view_get_user_content_manager(view);
    if (inhoud &&
        webkit_user_content_manager_register_script_message_handler_in_world(inhoud, LINK_BODE, EIGEN_WERELD))
    {
        inhoudBeheer = inhoud;
        g_signal_connect(inhoud, (std::string("script-message-received::") + LINK_BODE).c_str(),
                         G_CALLBACK(&Signalen::downloadLink), this);
        linkScript = webkit_user_script_new_for_world(reinterpret_cast<const char*>(morvikLinkScript),
                                                      WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, EIGEN_WERELD,
                                                      nullptr, nullptr);
        webkit_user_content_manager_add_script(inhoud, static_cast<WebKitUserScript*>(linkScript));
    }
    else
        DLOG_FOUT("MorvikWebKoppeling")("%s", _("The browser's own script could not be set up: links download as "
                                                "ordinary links."));
    // The guards against names with folders hold whatever became of that.
    if (inhoud)
    {
        paginaHulp = webkit_user_script_new(reinterpret_cast<const char*>(morvikPaginaScript),
                                            WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                            WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(inhoud, static_cast<WebKitUserScript*>(paginaHulp));
        linkStijl = webkit_user_style_sheet_new(LINK_STIJL, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
        webkit_user_content_manager_add_style_sheet(inhoud, static_cast<WebKitUserStyleSheet*>(linkStijl));
        stijlBeheer = inhoud;
    }
    beslisHaak = g_signal_add_emission_hook(g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW), 0,
                                            &Signalen::vraagVooraf, this, nullptr);
    if (const char* tekenset = webkit_settings_get_default_charset(webkit_web_view_get_settings(view)))
        standaardTekenset = tekenset;
    WebKitWebContext* context = webkit_web_view_get_context(view);
    kontekst = context;
    g_signal_connect(context, "download-started", G_CALLBACK(&Signalen::downloadBegint), this);
    gekoppeld = true;
}

MorvikWebKoppeling::~MorvikWebKoppeling()
{
    *levend = false;
    levend.reset();
    if (peilKlok)
        g_source_remove(peilKlok);
    if (beslisHaak)
        g_signal_remove_emission_hook(g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW), beslisHaak);
    if (motor)
        g_signal_handlers_disconnect_by_data(motor, this);
    if (kader)
        g_signal_handlers_disconnect_by_data(kader, this);
    if (kontekst)
        g_signal_handlers_disconnect_by_data(kontekst, this);
    if (inhoudBeheer)
    {
        auto* inhoud = static_cast<WebKitUserContentManager*>(inhoudBeheer);
        g_signal_handlers_disconnect_by_data(inhoud, this);
        webkit_user_content_manager_unregister_script_message_handler_in_world(inhoud, LINK_BODE, EIGEN_WERELD);
        webkit_user_content_manager_remove_script(inhoud, static_cast<WebKitUserScript*>(linkScript));
        webkit_user_script_unref(static_cast<WebKitUserScript*>(linkScript));
    }
    if (stijlBeheer)
    {
        auto* inhoud = static_cast<WebKitUserContentManager*>(stijlBeheer);
        webkit_user_content_manager_remove_script(inhoud, static_cast<WebKitUserScript*>(paginaHulp));
        webkit_user_script_unref(static_cast<WebKitUserScript*>(paginaHulp));
        webkit_user_content_manager_remove_style_sheet(inhoud, static_cast<WebKitUserStyleSheet*>(linkStijl));
        webkit_user_style_sheet_unref(static_cast<WebKitUserStyleSheet*>(linkStijl));
    }
    vergeetKlikken();
    for (void* bron : bronnen)
    {
        g_signal_handlers_disconnect_by_data(bron, this);
        g_object_unref(bron);
    }
    bronnen.clear();
    for (const auto& [pid, bron] : eindWachters)
        g_source_remove(bron);
    eindWachters.clear();
    for (const auto& eigen : eigenDownloads)
        g_object_unref(eigen.download);
    eigenDownloads.clear();
    for (const auto& laad : linkViews)
    {
        g_signal_handlers_disconnect_by_data(laad->view, this);
        gtk_widget_destroy(GTK_WIDGET(laad->view));
        g_object_unref(laad->view);
    }
    linkViews.clear();
    // A window that closes takes its unfinished downloads with it: each
    // cancelled once, and only while its process runs.
    vergeetDodeDownloads();
    for (auto& [sleutel, d] : downloads)
    {
        g_signal_handlers_disconnect_by_data(d->download, this);
        if (!d->gestopt)
        {
            d->gestopt = true;
            webkit_download_cancel(d->download);
        }
        verwijderMetTussenBestand(d->tijdelijk);
    }
    downloads.clear();
}

void MorvikWebKoppeling::sluit()
{
    gesloten = true;
    // A page that holds a click or the view would go on with it once free,
    // after the window (the engine keeps the page a while): its process
    // ends now, without a word.
    if (motor && (!lopendeKlikken.empty() || houdtVast()))
        webkit_web_view_terminate_web_process(static_cast<WebKitWebView*>(motor));
    vergeetKlikken();
    linkRij.clear();
    wachtendAdres.clear();
    // Nor is a page found not to answer loaded again.
    if (peilKlok)
        g_source_remove(peilKlok);
    peilKlok = 0;
}

void MorvikWebKoppeling::gebruikerVraagt(const wxString& adres)
{
    volgendeOpVraag = true;
    // What the user asks for is shown, whatever a page's link asked before.
    nietTonen.clear();
    if (adres.empty())
        return;
    // Nor does a link's load the page's click held come after it.
    vergeetKlikken();
    if (houdtVast())
        stopPagina();
    wachtendAdres = adres.utf8_str().data();
    wachtendOpnieuw = false;
}

void MorvikWebKoppeling::navigatieBegint(void* beslissing)
{
    WebKitNavigationAction* actie =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(beslissing));
    WebKitURIRequest* verzoek = actie ? webkit_navigation_action_get_request(actie) : nullptr;
    const char* uri = verzoek ? webkit_uri_request_get_uri(verzoek) : nullptr;
    // The addresses the user asked for: a click, a key, a load of the
    // program's own. A server's redirect of one of them is followed on the
    // load that asked for it.
    const bool omleiding = webkit_navigation_action_is_redirect(actie);
    if (uri && (webkit_navigation_action_is_user_gesture(actie) || (volgendeOpVraag && !omleiding)))
        onthoudGevraagd(uri);
    if (!omleiding)
        volgendeOpVraag = false;
    // The page's process took the load up.
    wachtendAdres.clear();
    kiesTekenset(uri);
}

void MorvikWebKoppeling::toonVenster(void* verzoek)
{
    // The request itself is loaded (a form's method and data with it), once
    // the engine is done asking.
    std::shared_ptr<WebKitURIRequest> houder(WEBKIT_URI_REQUEST(g_object_ref(verzoek)),
                                             [](WebKitURIRequest* v) { g_object_unref(v); });
    std::weak_ptr<bool> wacht = levend;
    webView->CallAfter([this, houder, wacht] {
        if (wacht.expired() || !motor)
            return;
        gebruikerVraagt();
        webkit_web_view_load_request(static_cast<WebKitWebView*>(motor), houder.get());
    });
}

bool MorvikWebKoppeling::houdVast(void* beslissing, void* verzoek, const char* uri)
{
    if (lopendeKlikken.empty() || !uri)
        return false;
    GehoudenLoad load;
    load.beslissing = beslissing ? g_object_ref(beslissing) : nullptr;
    load.verzoek = verzoek ? g_object_ref(verzoek) : nullptr;
    load.uri = uri;
    load.wachtOp = lopendeKlikken;
    gehouden.push_back(std::move(load));
    return true;
}

void MorvikWebKoppeling::laatGaan(GehoudenLoad& load)
{
    if (load.beslissing)
    {
        navigatieBegint(load.beslissing);
        webkit_policy_decision_use(WEBKIT_POLICY_DECISION(load.beslissing));
        g_object_unref(load.beslissing);
    }
    if (load.verzoek)
    {
        toonVenster(load.verzoek);
        g_object_unref(load.verzoek);
    }
    load.beslissing = load.verzoek = nullptr;
}

void MorvikWebKoppeling::klikVoorbij(const std::string& nummer)
{
    lopendeKlikken.erase(nummer);
    // The loads that waited for no other click go, in the order they came.
    std::vector<GehoudenLoad> klaar;
    for (auto i = gehouden.begin(); i != gehouden.end();)
    {
        i->wachtOp.erase(nummer);
        if (i->wachtOp.empty())
        {
            klaar.push_back(std::move(*i));
            i = gehouden.erase(i);
        }
        else
            ++i;
    }
    for (GehoudenLoad& load : klaar)
        laatGaan(load);
}

void MorvikWebKoppeling::neemLinkOver(const std::string& uri)
{
    const auto gevonden =
        std::find_if(gehouden.begin(), gehouden.end(), [&uri](const GehoudenLoad& l) { return l.uri == uri; });
    if (gevonden == gehouden.end())
    {
        nietTonen.push_back(uri);
        // A few ahead of the engine, not every one a page's script can click.
        if (nietTonen.size() > 16)
            nietTonen.erase(nietTonen.begin());
        return;
    }
    if (gevonden->beslissing)
    {
        webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(gevonden->beslissing));
        g_object_unref(gevonden->beslissing);
    }
    if (gevonden->verzoek)
        g_object_unref(gevonden->verzoek);
    gehouden.erase(gevonden);
}

void MorvikWebKoppeling::vergeetKlikken()
{
    lopendeKlikken.clear();
    std::vector<GehoudenLoad> weg;
    weg.swap(gehouden);
    for (GehoudenLoad& load : weg)
    {
        if (load.beslissing)
        {
            webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(load.beslissing));
            g_object_unref(load.beslissing);
        }
        if (load.verzoek)
            g_object_unref(load.verzoek);
    }
}

bool MorvikWebKoppeling::houdtVast() const
{
    return hangend || (motor && !webkit_web_view_get_is_web_process_responsive(static_cast<WebKitWebView*>(motor))) ||
           toontScriptDialoog();
}

namespace
{
    constexpr long long PEIL_GEDULD_US = 5000000;

    struct PeilVraag
    {
        MorvikWebKoppeling* zelf;
        std::weak_ptr<bool> levend;
        unsigned long nummer;
    };
}

void MorvikWebKoppeling::peil()
{
    if (!motor)
        return;
    if (peilt)
    {
        if (!hangend && g_get_monotonic_time() - peilSinds > PEIL_GEDULD_US)
            hangtVoortaan();
        return;
    }
    peilt = true;
    peilSinds = g_get_monotonic_time();
    // Asked in a world of our own: the page's scripts cannot answer it.
    webkit_web_view_evaluate_javascript(
        static_cast<WebKitWebView*>(motor), "0", -1, "morvikPeil", nullptr, nullptr,
        [](GObject* bron, GAsyncResult* resultaat, gpointer data) {
            std::unique_ptr<PeilVraag> vraag(static_cast<PeilVraag*>(data));
            GError* fout = nullptr;
            if (JSCValue* waarde = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(bron), resultaat, &fout))
                g_object_unref(waarde);
            if (fout)
                g_error_free(fout);
            if (vraag->levend.expired() || vraag->nummer != vraag->zelf->peilNummer)
                return;
            vraag->zelf->peilt = false;
            vraag->zelf->hangend = false;
        },
        new PeilVraag{this, levend, ++peilNummer});
}

void MorvikWebKoppeling::hangtVoortaan()
{
    hangend = true;
    // The tools learn of it in the window's idle time.
    wxWakeUpIdle();
    // The address the window loads would wait for ever behind the page:
    // once, as a new process slow to start on a busy machine looks the same.
    if (wachtendAdres.empty() || wachtendOpnieuw)
        return;
    const std::string adres = wachtendAdres;
    stopPagina();
    volgendeOpVraag = true;
    wachtendAdres = adres;
    wachtendOpnieuw = true;
    webkit_web_view_load_uri(static_cast<WebKitWebView*>(motor), adres.c_str());
}

bool MorvikWebKoppeling::toontScriptDialoog() const
{
    if (!motor)
        return false;
    // The engine shows a page's alert, confirm and prompt inside the view,
    // as a child of its own.
    bool gevonden = false;
    gtk_container_forall(
        GTK_CONTAINER(motor),
        [](GtkWidget* kind, gpointer data) {
            if (g_str_equal(G_OBJECT_TYPE_NAME(kind), "WebKitScriptDialogImpl"))
                *static_cast<bool*>(data) = true;
        },
        &gevonden);
    return gevonden;
}

void MorvikWebKoppeling::stopPagina()
{
    if (!motor)
        return;
    // A page that shows one dialog after another never lets go of the
    // view: its script ends with its process, the window and the other
    // pages stay.
    webkit_web_view_terminate_web_process(static_cast<WebKitWebView*>(motor));
    wachtendAdres.clear();
    // The engine leaves the dialog of the ended page in the view: it is
    // closed as its Escape key closes it.
    std::vector<GtkWidget*> dialogen;
    gtk_container_forall(
        GTK_CONTAINER(motor),
        [](GtkWidget* kind, gpointer data) {
            if (g_str_equal(G_OBJECT_TYPE_NAME(kind), "WebKitScriptDialogImpl"))
                static_cast<std::vector<GtkWidget*>*>(data)->push_back(GTK_WIDGET(g_object_ref(kind)));
        },
        &dialogen);
    for (GtkWidget* dialoog : dialogen)
    {
        if (GdkWindow* venster = gtk_widget_get_window(dialoog))
        {
            GdkEvent* toets = gdk_event_new(GDK_KEY_PRESS);
            toets->key.window = GDK_WINDOW(g_object_ref(venster));
            toets->key.send_event = TRUE;
            toets->key.time = GDK_CURRENT_TIME;
            toets->key.keyval = GDK_KEY_Escape;
            gtk_widget_event(dialoog, toets);
            gdk_event_free(toets);
        }
        g_object_unref(dialoog);
    }
    if (haken.meld)
        haken.meld(_("The page's script was stopped."));
}

void MorvikWebKoppeling::onthoudGevraagd(const char* uri)
{
    gevraagd.push_back({uri});
    // A few clicks ahead of the engine are remembered, not every one.
    if (gevraagd.size() > 16)
        gevraagd.erase(gevraagd.begin());
}

MorvikWebKoppeling::Vraag MorvikWebKoppeling::neemGevraagd(const char* uri)
{
    if (!uri)
        return Vraag::Nee;
    const auto gevonden =
        std::find_if(gevraagd.begin(), gevraagd.end(), [uri](const GevraagdAdres& g) { return g.uri == uri; });
    if (gevonden != gevraagd.end())
    {
        gevraagd.erase(gevonden);
        return Vraag::Ja;
    }
    const auto zelf = std::find(paginaZelf.begin(), paginaZelf.end(), uri);
    if (zelf == paginaZelf.end())
        return Vraag::Nee;
    paginaZelf.erase(zelf);
    return Vraag::PaginaZelf;
}

void MorvikWebKoppeling::bronBegint(void* bron, const char* uri)
{
    if (!uri)
        return;
    const auto vrij = std::find_if(gevraagd.begin(), gevraagd.end(),
                                   [uri](const GevraagdAdres& g) { return !g.gebonden && g.uri == uri; });
    if (vrij == gevraagd.end())
        return;
    vrij->bron = bron;
    vrij->gebonden = true;
    if (std::find(bronnen.begin(), bronnen.end(), bron) != bronnen.end())
        return;
    bronnen.push_back(g_object_ref(bron));
    g_signal_connect(bron, "sent-request", G_CALLBACK(&Signalen::bronOmgeleid), this);
    g_signal_connect(bron, "finished", G_CALLBACK(&Signalen::bronKlaar), this);
    g_signal_connect(bron, "failed", G_CALLBACK(&Signalen::bronMislukt), this);
}

void MorvikWebKoppeling::bronOmgeleid(void* bron, const char* van, const char* naar)
{
    if (!van || !naar)
        return;
    for (GevraagdAdres& g : gevraagd)
        if (g.bron == bron)
            g.uri = naar;
}

void MorvikWebKoppeling::bronKlaar(void* bron)
{
    // What it asked for stays (its answer may be a download), but no later
    // load that gets its place in memory takes it over.
    for (GevraagdAdres& g : gevraagd)
        if (g.bron == bron)
            g.bron = nullptr;
    const auto gevonden = std::find(bronnen.begin(), bronnen.end(), bron);
    if (gevonden == bronnen.end())
        return;
    bronnen.erase(gevonden);
    g_signal_handlers_disconnect_by_data(bron, this);
    g_object_unref(bron);
}

void MorvikWebKoppeling::laadInhoudNeer(const std::string& adres, const wxString& naam, Vraag gevraagdNu)
{
    if (!motor)
        return;
    WebKitDownload* download = webkit_web_view_download_uri(static_cast<WebKitWebView*>(motor), adres.c_str());
    if (!download)
        return;
    // The engine reports its start now or later: either way it finds here
    // whether the user asked for it. Held until then, so that no other
    // download takes its place in memory meanwhile.
    if (downloads.count(download))
    {
        downloads[download]->gevraagd = gevraagdNu;
        downloads[download]->linkNaam = naam;
        g_object_unref(download);
        return;
    }
    eigenDownloads.push_back({download, gevraagdNu, naam});
    if (eigenDownloads.size() > 16)
    {
        g_object_unref(eigenDownloads.front().download);
        eigenDownloads.erase(eigenDownloads.begin());
    }
}

void MorvikWebKoppeling::laadLinkNeer(const std::string& adres, const wxString& naam, Vraag gevraagd)
{
    if (!motor)
        return;
    const LinkDownload link{adres, naam, gevraagd};
    // A few ahead of the engine, not every one a page's script can click.
    if (lopendeLinks() >= 16)
    {
        if (link.gevraagd == Vraag::Ja && haken.meld)
            haken.meld(_("The download failed; nothing was saved:") + wxS(" ") + veiligeNaam(naam) + wxS(" (") +
                       _("too many downloads at once") + wxS(")"));
        return;
    }
    linkRij.push_back(link);
    volgendeLink();
}

MorvikWebKoppeling::LinkLaad* MorvikWebKoppeling::linkVan(void* view)
{
    for (const auto& laad : linkViews)
        if (laad->view == view)
            return laad.get();
    return nullptr;
}

size_t MorvikWebKoppeling::lopendeLinks() const
{
    return linkRij.size() + static_cast<size_t>(std::count_if(linkViews.begin(), linkViews.end(),
                                                              [](const auto& laad) { return laad->laadt; }));
}

void MorvikWebKoppeling::volgendeLink()
{
    while (!linkRij.empty())
    {
        // A view is free once its last load is over: a second load would
        // end the first, and a load the engine is still ending (the answer
        // became a download) is waited for.
        const auto vrij = std::find_if(linkViews.begin(), linkViews.end(), [](const auto& laad) {
            return !laad->laadt && !webkit_web_view_is_loading(static_cast<WebKitWebView*>(laad->view));
        });
        LinkLaad* laad = vrij != linkViews.end() ? vrij->get() : nullptr;
        if (!laad)
        {
            if (!motor || linkViews.size() >= 16)
                return;
            // Related to the page's view: the same session, cookies and settings.
            GtkWidget* view = webkit_web_view_new_with_related_view(static_cast<WebKitWebView*>(motor));
            if (!view)
                return;
            linkViews.push_back(std::make_unique<LinkLaad>());
            laad = linkViews.back().get();
            laad->view = g_object_ref_sink(view);
            g_signal_connect(view, "decide-policy", G_CALLBACK(&Signalen::linkBeslis), this);
            g_signal_connect(view, "load-failed", G_CALLBACK(&Signalen::linkFout), this);
            g_signal_connect(view, "notify::is-loading", G_CALLBACK(&Signalen::linkLaadtVeranderd), this);
        }
        laad->link = linkRij.front();
        linkRij.erase(linkRij.begin());
        laad->laadt = true;
        laad->beslist = false;
        laad->wordtDownload = false;
        laad->reden.clear();
        webkit_web_view_load_uri(static_cast<WebKitWebView*>(laad->view), laad->link.adres.c_str());
    }
    // Stop is lit for it now, not at the user's next move.
    wxWakeUpIdle();
}

void MorvikWebKoppeling::linkMislukt(LinkLaad& laad, const wxString& reden)
{
    if (!laad.laadt)
        return;
    laad.laadt = false;
    if (!laad.beslist && laad.link.gevraagd == Vraag::Ja && haken.meld)
        haken.meld(_("The download failed; nothing was saved:") + wxS(" ") + veiligeNaam(laad.link.naam) + wxS(" (") +
                   reden + wxS(")"));
    laad.beslist = true;
}
bool MorvikWebKoppeling::laadt() const
{
    return motor && webkit_web_view_is_loading(static_cast<WebKitWebView*>(motor));
}

size_t MorvikWebKoppeling::aantalDownloads() const
{
    // A link's download the window still has to load counts as one.
    return downloads.size() + lopendeLinks();
}

size_t MorvikWebKoppeling::aantalLopendeDownloads() const
{
    return static_cast<size_t>(
               std::count_if(downloads.begin(), downloads.end(), [](const auto& d) { return !d.second->gestopt; })) +
           lopendeLinks();
}

bool MorvikWebKoppeling::leeftProces(const Download& d)
{
    return std::all_of(d.processen.begin(), d.processen.end(), [](const Proces& p) { return leeft(p); });
}

void MorvikWebKoppeling::volgEinde(int pid, unsigned long long start)
{
    if (eindWachters.count(pid))
        return;
    // Without it (an older kernel) the window's idle time looks instead.
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (fd < 0)
        return;
    // The number may have been given to another process before it was opened.
    if (!leeft(Proces{static_cast<pid_t>(pid), start}))
    {
        ::close(fd);
        vergeetDodeDownloads();
        return;
    }
    eindWachters[pid] = g_unix_fd_add_full(G_PRIORITY_DEFAULT, fd, G_IO_IN, &Signalen::procesEinde,
                                           new EindeWacht{this, static_cast<pid_t>(pid), fd}, [](gpointer data) {
                                               auto* wacht = static_cast<EindeWacht*>(data);
                                               ::close(wacht->fd);
                                               delete wacht;
                                           });
}

void MorvikWebKoppeling::annuleer(void* sleutel)
{
    const auto gevonden = downloads.find(sleutel);
    if (gevonden == downloads.end() || gevonden->second->gestopt)
        return;
    Download& d = *gevonden->second;
    if (!leeftProces(d))
    {
        vergeetDodeDownloads();
        return;
    }
    d.gestopt = true;
    // The engine may report the end before the cancel returns, and that
    // report forgets the download here: it is held until then.
    auto* download = WEBKIT_DOWNLOAD(g_object_ref(d.download));
    webkit_download_cancel(download);
    g_object_unref(download);
    wxWakeUpIdle();
}

void MorvikWebKoppeling::vergeetDodeDownloads()
{
    std::vector<void*> dood;
    for (auto& [sleutel, d] : downloads)
        if (!leeftProces(*d))
            dood.push_back(sleutel);
    for (void* sleutel : dood)
    {
        Download& d = *downloads[sleutel];
        verwijderMetTussenBestand(d.tijdelijk);
        if (d.gevraagd == Vraag::Ja && haken.meld)
            haken.meld(_("The download failed; nothing was saved:") + wxS(" ") + d.naam + wxS(" (") +
                       _("the web engine's network process ended") + wxS(")"));
        // Never cancelled: the engine no longer knows it.
        vergeet(sleutel);
    }
    // The tools show it at the next idle time, which nothing else may bring.
    if (!dood.empty())
        wxWakeUpIdle();
}

void MorvikWebKoppeling::stopDownloads()
{
    // A link's load a click still holds never begins after Stop.
    vergeetKlikken();
    vergeetDodeDownloads();
    std::vector<void*> lopend;
    for (auto& [sleutel, d] : downloads)
        lopend.push_back(sleutel);
    // Each cancel reports a failure, which removes the partial file.
    for (void* sleutel : lopend)
        annuleer(sleutel);
    // The links' downloads not begun yet; those waiting taken first, so
    // that a view that stops takes up no next one.
    std::vector<LinkDownload> wachtend;
    wachtend.swap(linkRij);
    std::vector<LinkDownload> links;
    for (const auto& laad : linkViews)
        if (laad->laadt)
        {
            links.push_back(laad->link);
            laad->laadt = false;
            laad->wordtDownload = false;
            laad->beslist = true;
            webkit_web_view_stop_loading(static_cast<WebKitWebView*>(laad->view));
        }
    links.insert(links.end(), wachtend.begin(), wachtend.end());
    for (const LinkDownload& link : links)
        if (link.gevraagd == Vraag::Ja && haken.meld)
            haken.meld(_("The download was cancelled; nothing was saved:") + wxS(" ") + veiligeNaam(link.naam));
}

wxString MorvikWebKoppeling::veiligeNaam(const wxString& aangeboden)
{
    wxString naam = aangeboden.AfterLast(wxS('/')).AfterLast(wxS('\\'));
    wxString schoon;
    for (const wxUniChar teken : naam)
        if (teken.GetValue() >= 0x20 && teken.GetValue() != 0x7f)
            schoon += teken;
    schoon.Trim(true).Trim(false);
    while (schoon.StartsWith(wxS(".")))
        schoon = schoon.Mid(1).Trim(false);
    if (schoon.empty())
        schoon = wxS("download");
    return schoon;
}

void MorvikWebKoppeling::vraagBestemming(void* sleutel)
{
    auto* download = static_cast<WebKitDownload*>(sleutel);
    auto gevonden = downloads.find(download);
    if (gevonden == downloads.end())
        return;
    const wxString naam = gevonden->second->naam;
    const Bestemming doel = haken.vraagBestemming ? haken.vraagBestemming(naam) : Bestemming{};
    // The question runs the event loop: the download may have ended meanwhile.
    vergeetDodeDownloads();
    gevonden = downloads.find(download);
    if (gevonden == downloads.end())
        return;
    Download& d = *gevonden->second;
    // Stopped meanwhile: the engine's word on it is on its way.
    if (d.gestopt)
        return;
    if (doel.pad.empty())
    {
        annuleer(download);
        return;
    }
    // The engine writes a file in a hidden folder of ours beside the chosen
    // one, which takes the chosen name only once complete: what is there
    // stays untouched until then, and a failed download leaves nothing.
    const wxFileName gekozen(doel.pad);
    wxCharBuffer sjabloon = (gekozen.GetPathWithSep() + EIGEN_MAP + wxS("XXXXXX")).fn_str();
    const char* eigenMap = sjabloon.data() ? ::mkdtemp(sjabloon.data()) : nullptr;
    if (!eigenMap)
    {
        const int fout = errno;
        if (haken.meld)
            haken.meld(_("The download cannot be written into this folder:") + wxS(" ") + gekozen.GetPath() +
                       wxS(" (") + wxString::FromUTF8(strerror(fout)) + wxS(")"));
        d.gemeld = true;
        annuleer(download);
        return;
    }
    d.tijdelijk = wxString(eigenMap, wxConvFile) + wxS("/download");
    d.doel = doel;
    gchar* uri = g_filename_to_uri(d.tijdelijk.fn_str(), nullptr, nullptr);
    if (!uri)
    {
        verwijderMetTussenBestand(d.tijdelijk);
        d.tijdelijk.clear();
        annuleer(download);
        return;
    }
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, uri);
    g_free(uri);
}

void MorvikWebKoppeling::zetOpZijnPlaats(Download& d)
{
    const wxCharBuffer van = d.tijdelijk.fn_str();
    const wxCharBuffer naar = d.doel.pad.fn_str();
    // The mode a new file of the user gets, set on the file itself: the
    // process's umask is shared with every other thread.
    const int fd = ::open(van.data(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fchmod(fd, nieuwBestandsModus());
        ::close(fd);
    }
    // A file of that name that came after the question is not replaced.
    const int fout = d.doel.vervang ? (::rename(van.data(), naar.data()) == 0 ? 0 : errno)
                                    : zetNieuwNeer(van.data(), naar.data());
    if (fout != 0)
    {
        verwijderMetTussenBestand(d.tijdelijk);
        d.tijdelijk.clear();
        if (haken.meld)
            haken.meld(_("The download could not be saved:") + wxS(" ") + d.doel.pad + wxS(" (") +
                       wxString::FromUTF8(strerror(fout)) + wxS(")"));
        return;
    }
    ruimMapOp(d.tijdelijk);
    d.tijdelijk.clear();
    if (haken.meld)
        haken.meld(_("Download saved:") + wxS(" ") + d.doel.pad);
}

MorvikWebKoppeling::BestandsNaden MorvikWebKoppeling::bestandsNaden;

int MorvikWebKoppeling::zetNieuwNeer(const char* van, const char* naar)
{
    const int hernoemd = bestandsNaden.hernoemZonderVervangen
                             ? bestandsNaden.hernoemZonderVervangen(van, naar)
                             : ::renameat2(AT_FDCWD, van, AT_FDCWD, naar, RENAME_NOREPLACE);
    if (hernoemd == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // A file system without that rename (many FUSE and network mounts): a
    // second name for the file, which is refused where one exists.
    const int gekoppeld = bestandsNaden.koppel ? bestandsNaden.koppel(van, naar) : ::link(van, naar);
    if (gekoppeld == 0)
    {
        ::unlink(van);
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    // Nor links: a new file made only where none is, and the bytes copied.
    const int in = ::open(van, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int uit = ::open(naar, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (uit < 0)
    {
        const int fout = errno;
        ::close(in);
        return fout;
    }
    int fout = 0;
    std::vector<char> blok(1 << 16);
    for (;;)
    {
        const ssize_t n = ::read(in, blok.data(), blok.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            fout = n < 0 ? errno : 0;
            break;
        }
        for (ssize_t gedaan = 0; gedaan < n && fout == 0;)
        {
            const ssize_t w = ::write(uit, blok.data() + gedaan, static_cast<size_t>(n - gedaan));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                fout = w < 0 ? errno : EIO;
            else
                gedaan += w;
        }
        if (fout != 0)
            break;
    }
    if (::close(uit) != 0 && fout == 0)
        fout = errno;
    ::close(in);
    if (fout != 0)
    {
        // Only the file made here goes.
        ::unlink(naar);
        return fout;
    }
    ::unlink(van);
    return 0;
}

void MorvikWebKoppeling::kiesTekenset(const char* uri)
{
    if (!motor)
        return;
    std::string tekenset = standaardTekenset;
    if (uri && g_str_has_prefix(uri, "file:"))
        if (gchar* pad = g_filename_from_uri(uri, nullptr, nullptr))
        {
            // The first megabytes tell UTF-8 from 8-bit text well enough.
            // Only a file is read: a FIFO or a device would never end.
            std::vector<char> begin;
            const int fd = ::open(pad, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            g_free(pad);
            struct stat st;
            if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
            {
                begin.resize(static_cast<size_t>(std::min<off_t>(st.st_size, 4 << 20)));
                size_t gelezen = 0;
                while (gelezen < begin.size())
                {
                    const ssize_t n = ::read(fd, begin.data() + gelezen, begin.size() - gelezen);
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0)
                        break;
                    gelezen += static_cast<size_t>(n);
                }
                begin.resize(gelezen);
            }
            if (fd >= 0)
                ::close(fd);
            if (!begin.empty())
                tekenset = std::string(MorvikTekenset::bepaal(begin.data(), begin.size()).utf8_str());
        }
    if (!tekenset.empty())
        webkit_settings_set_default_charset(webkit_web_view_get_settings(static_cast<WebKitWebView*>(motor)),
                                            tekenset.c_str());
}

void MorvikWebKoppeling::vergeet(void* sleutel)
{
    auto* download = static_cast<WebKitDownload*>(sleutel);
    g_signal_handlers_disconnect_by_data(download, this);
    downloads.erase(download);
}
