#include "morvikWebKoppeling.h"

#include "desktopLog.h"
#include "morvikTekenset.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/webview.h>

#include <webkit2/webkit2.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

// One download and what we made for it: the hidden file in the chosen
// folder that the engine writes, which becomes the chosen file only when
// the download is complete.
struct MorvikWebKoppeling::Download
{
    WebKitDownload* download = nullptr;
    bool gevraagd = false;
    bool mislukt = false;
    wxString naam;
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

    void verwijder(const wxString& pad)
    {
        if (!pad.empty())
            ::unlink(pad.fn_str());
    }

    // The engine's own file beside the destination while it writes.
    void verwijderMetTussenBestand(const wxString& pad)
    {
        verwijder(pad);
        if (!pad.empty())
            verwijder(pad + wxS(".wkdownload"));
    }
}

// The engine's signals, with access to the coupling they belong to.
struct MorvikWebKoppeling::Signalen
{
    // A script's window.open.
    static WebKitWebView* nieuwVenster(WebKitWebView* view, WebKitNavigationAction* actie, gpointer data)
    {
        toonInDitVenster(view, actie, static_cast<MorvikWebKoppeling*>(data));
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
        toonInDitVenster(static_cast<WebKitWebView*>(zelf->motor),
                         webkit_navigation_policy_decision_get_navigation_action(beslissing), zelf);
        return TRUE;
    }

    static void toonInDitVenster(WebKitWebView* view, WebKitNavigationAction* actie, MorvikWebKoppeling* zelf)
    {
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
        // The request itself is loaded (a form's method and data with it),
        // once the engine is done asking.
        g_object_ref(verzoek);
        std::shared_ptr<WebKitURIRequest> houder(verzoek, [](WebKitURIRequest* v) { g_object_unref(v); });
        std::weak_ptr<bool> wacht = zelf->levend;
        zelf->webView->CallAfter([zelf, view, houder, wacht] {
            if (wacht.expired())
                return;
            zelf->gebruikerVraagt();
            webkit_web_view_load_request(view, houder.get());
        });
    }

    static gboolean beslis(WebKitWebView*, WebKitPolicyDecision* beslissing, WebKitPolicyDecisionType soort,
                           gpointer data)
    {
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        if (soort == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION)
        {
            WebKitNavigationAction* actie =
                webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(beslissing));
            // A server's redirect keeps the question of the load it follows.
            if (!webkit_navigation_action_is_redirect(actie))
                zelf->laadtOpVraag = zelf->volgendeOpVraag || webkit_navigation_action_is_user_gesture(actie);
            zelf->volgendeOpVraag = false;
            WebKitURIRequest* verzoek = webkit_navigation_action_get_request(actie);
            zelf->kiesTekenset(verzoek ? webkit_uri_request_get_uri(verzoek) : nullptr);
        }
        return FALSE;
    }

    static void downloadBegint(WebKitWebContext*, WebKitDownload* download, gpointer data)
    {
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        if (webkit_download_get_web_view(download) != zelf->motor)
            return;
        auto nieuw = std::make_unique<Download>();
        nieuw->download = WEBKIT_DOWNLOAD(g_object_ref(download));
        // One request of the user brings one download.
        nieuw->gevraagd = zelf->laadtOpVraag;
        zelf->laadtOpVraag = false;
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
            webkit_download_cancel(download);
            return TRUE;
        }
        Download& d = *gevonden->second;
        d.naam = veiligeNaam(uitUtf8(voorstel));
        if (!d.gevraagd)
        {
            if (zelf->haken.meld)
                zelf->haken.meld(_("A download that was not asked for was refused:") + wxS(" ") + d.naam);
            webkit_download_cancel(download);
            return TRUE;
        }
        // Asked after the engine's signal: the download waits for its
        // destination meanwhile.
        std::weak_ptr<bool> wacht = zelf->levend;
        zelf->webView->CallAfter([zelf, download, wacht] {
            if (!wacht.expired())
                zelf->vraagBestemming(download);
        });
        return TRUE;
    }

    static void mislukt(WebKitDownload* download, GError* fout, gpointer data)
    {
        auto* zelf = static_cast<MorvikWebKoppeling*>(data);
        const auto gevonden = zelf->downloads.find(download);
        if (gevonden == zelf->downloads.end())
            return;
        Download& d = *gevonden->second;
        d.mislukt = true;
        verwijderMetTussenBestand(d.tijdelijk);
        const bool gestopt = fout && fout->domain == WEBKIT_DOWNLOAD_ERROR &&
                             fout->code == WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER;
        if (d.gevraagd && zelf->haken.meld)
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
    if (beslisHaak)
        g_signal_remove_emission_hook(g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW), beslisHaak);
    if (motor)
        g_signal_handlers_disconnect_by_data(motor, this);
    if (kontekst)
        g_signal_handlers_disconnect_by_data(kontekst, this);
    // A window that closes takes its unfinished downloads with it.
    for (auto& [sleutel, d] : downloads)
    {
        g_signal_handlers_disconnect_by_data(d->download, this);
        webkit_download_cancel(d->download);
        verwijderMetTussenBestand(d->tijdelijk);
    }
    downloads.clear();
}

void MorvikWebKoppeling::gebruikerVraagt()
{
    volgendeOpVraag = true;
}

size_t MorvikWebKoppeling::aantalDownloads() const
{
    return downloads.size();
}

void MorvikWebKoppeling::stopDownloads()
{
    std::vector<WebKitDownload*> lopend;
    for (auto& [sleutel, d] : downloads)
        lopend.push_back(d->download);
    // Each cancel reports a failure, which removes the partial file.
    for (WebKitDownload* download : lopend)
        webkit_download_cancel(download);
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
    gevonden = downloads.find(download);
    if (gevonden == downloads.end())
        return;
    Download& d = *gevonden->second;
    if (doel.pad.empty())
    {
        webkit_download_cancel(download);
        return;
    }
    // The engine writes a hidden file of ours beside the chosen one, which
    // takes the chosen name only once complete: what is there stays
    // untouched until then, and a failed download leaves nothing.
    const wxFileName gekozen(doel.pad);
    wxCharBuffer sjabloon = (gekozen.GetPathWithSep() + wxS(".morvik-download-XXXXXX")).fn_str();
    const int fd = sjabloon.data() ? ::mkstemp(sjabloon.data()) : -1;
    if (fd < 0)
    {
        if (haken.meld)
            haken.meld(_("The download cannot be written into this folder:") + wxS(" ") + gekozen.GetPath());
        webkit_download_cancel(download);
        return;
    }
    ::close(fd);
    d.tijdelijk = wxString(sjabloon.data(), wxConvFile);
    d.doel = doel;
    gchar* uri = g_filename_to_uri(sjabloon.data(), nullptr, nullptr);
    if (!uri)
    {
        verwijder(d.tijdelijk);
        d.tijdelijk.clear();
        webkit_download_cancel(download);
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
    // The mode a new file of the user gets.
    const mode_t masker = ::umask(0);
    ::umask(masker);
    ::chmod(van.data(), 0666 & ~masker);
    // A file of that name that came after the question is not replaced.
    const int gelukt = d.doel.vervang ? ::rename(van.data(), naar.data())
                                      : ::renameat2(AT_FDCWD, van.data(), AT_FDCWD, naar.data(), RENAME_NOREPLACE);
    if (gelukt != 0)
    {
        const int fout = errno;
        verwijder(d.tijdelijk);
        d.tijdelijk.clear();
        if (haken.meld)
            haken.meld(_("The download could not be saved:") + wxS(" ") + d.doel.pad + wxS(" (") +
                       wxString::FromUTF8(strerror(fout)) + wxS(")"));
        return;
    }
    d.tijdelijk.clear();
    if (haken.meld)
        haken.meld(_("Download saved:") + wxS(" ") + d.doel.pad);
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
            std::vector<char> begin(4 << 20);
            size_t gelezen = 0;
            if (FILE* bestand = ::fopen(pad, "rb"))
            {
                gelezen = ::fread(begin.data(), 1, begin.size(), bestand);
                ::fclose(bestand);
            }
            g_free(pad);
            if (gelezen > 0)
                tekenset = std::string(MorvikTekenset::bepaal(begin.data(), gelezen).utf8_str());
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
