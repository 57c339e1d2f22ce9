#include "desktopFTP.h"

#include "desktopAppBasis.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopVersie.h"

#include "desktopStopVerzoek.h"

#include <wx/convauto.h>
#include <wx/stdpaths.h>
#include <wx/stopwatch.h>
#include <wx/tokenzr.h>

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// ---------------------------------------------------------------- the client

namespace
{
    // libcurl's global set-up, once, before any worker runs.
    void initialiseerCurl()
    {
        static std::once_flag eenmaal;
        std::call_once(eenmaal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }

    // A folder as a URL path: every part escaped, and an absolute folder
    // entered as one CWD with its leading slash.
    std::string urlPad(CURL* handvat, const wxString& map)
    {
        std::string pad = map.StartsWith(wxS("/")) ? "%2F" : "";
        bool eerste = true;
        for (const wxString& deel : wxStringTokenize(map, wxS("/"), wxTOKEN_STRTOK))
        {
            const std::string tekst(deel.utf8_str());
            char* ontsnapt = curl_easy_escape(handvat, tekst.data(), static_cast<int>(tekst.size()));
            if (!ontsnapt)
                return std::string();
            if (!eerste)
                pad += "/";
            pad += ontsnapt;
            curl_free(ontsnapt);
            eerste = false;
        }
        return pad;
    }
}

// The thread's FTP session: one libcurl easy handle, whose control
// connection is kept from one request to the next. Every request waits at
// most the stall time for a connection, a reply or a byte, and ends at the
// next look of its progress callback once the updater let the worker go or
// the program is asked to stop.
class ZembrelFTPKlient
{
public:
    // Receives one block of a file; false refuses it, which ends the
    // transfer.
    using Ontvanger = std::function<bool(const char*, size_t)>;

    ZembrelFTPKlient(const FTPToegang& toegang, ZembrelFTPGedeeld& gedeeld, uint32_t tijdGrens, int stilstand)
        : gedeeld(gedeeld), tijdGrens(tijdGrens), stilstand(stilstand), handvat(curl_easy_init())
    {
        wxString host;
        uint16_t poort = 21;
        if (!handvat || !toegang.geefHostEnPoort(host, poort))
            return;
        basis = "ftp://" + std::string((host.Contains(wxS(":")) ? wxS("[") + host + wxS("]") : host).utf8_str()) +
                ":" + std::to_string(poort) + "/";
        gebruiker = toegang.gebruikersNaam.utf8_string();
        wachtwoord = toegang.wachtwoord.utf8_string();
        binair = toegang.binair;
    }
    ~ZembrelFTPKlient()
    {
        if (!handvat)
            return;
        // The clean-up says QUIT on a control connection that is still
        // whole and waits for its answer up to the whole stall time without
        // a look at the progress callback: neither a cancel nor a stop
        // would be seen. Our side of it stops reading first, so the goodbye
        // is said but its answer is not awaited.
        curl_socket_t besturing = CURL_SOCKET_BAD;
        if (curl_easy_getinfo(handvat, CURLINFO_ACTIVESOCKET, &besturing) == CURLE_OK && besturing != CURL_SOCKET_BAD)
            ::shutdown(besturing, SHUT_RD);
        curl_easy_cleanup(handvat);
    }
    ZembrelFTPKlient(const ZembrelFTPKlient&) = delete;
    ZembrelFTPKlient& operator=(const ZembrelFTPKlient&) = delete;

    bool isBruikbaar() const { return handvat && !basis.empty(); }
    bool isVerbonden() const { return aangemeld; }

    // Connects and logs in; nothing else is asked.
    CURLcode meldAan()
    {
        const CURLcode kode = voerUit(std::string(), true);
        aangemeld = kode == CURLE_OK;
        return kode;
    }
    // Enters the folder; nothing else is asked.
    CURLcode gaNaarMap(const wxString& map) { return voerUit(mapPad(map), true); }
    // The file's size, as the server's SIZE reply (code 213) gives it.
    CURLcode geefGrootte(const wxString& map, const wxString& naam, uint64_t& grootte)
    {
        CURLcode kode = voerUit(bestandPad(map, naam), true);
        curl_off_t lengte = -1;
        if (kode == CURLE_OK && (curl_easy_getinfo(handvat, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &lengte) != CURLE_OK ||
                                 lengte < 0 || static_cast<uint64_t>(lengte) > 0xFFFFFFFFULL))
            kode = CURLE_FTP_COULDNT_RETR_FILE;
        if (kode == CURLE_OK)
            grootte = static_cast<uint64_t>(lengte);
        return kode;
    }
    // RETR of the file, block by block into the receiver; at most maximum
    // bytes are taken (0: no limit).
    CURLcode haal(const wxString& map, const wxString& naam, const Ontvanger& ontvanger, uint64_t maximum = 0)
    {
        return voerUit(bestandPad(map, naam), false, &ontvanger, maximum);
    }
    // The listing "LIST naam" in the folder, at most grens bytes of it.
    CURLcode lijst(const wxString& map, const wxString& naam, std::string& uit, size_t grens)
    {
        const Ontvanger ontvanger = [&](const char* data, size_t n) {
            if (uit.size() + n > grens)
                return false;
            uit.append(data, n);
            return true;
        };
        const std::string opdracht = "LIST " + naam.utf8_string();
        if (opdracht.find_first_of("\r\n") != std::string::npos)
            return CURLE_URL_MALFORMAT;
        curl_easy_setopt(handvat, CURLOPT_CUSTOMREQUEST, opdracht.c_str());
        const CURLcode kode = voerUit(mapPad(map), false, &ontvanger);
        curl_easy_setopt(handvat, CURLOPT_CUSTOMREQUEST, nullptr);
        return kode;
    }

    // The last reply's code from the server (0 when none came).
    long geefAntwoordKode() const
    {
        long kode = 0;
        curl_easy_getinfo(handvat, CURLINFO_RESPONSE_CODE, &kode);
        return kode;
    }
    // The last request ended because the worker was let go or the program
    // stops: nothing is said of it.
    bool isAfgebroken() const { return afgebroken; }
    // The last request's receiver refused a block.
    bool isGeweigerd() const { return geweigerd; }

    // What went wrong with the last request, in words.
    wxString geefOorzaak(CURLcode kode) const
    {
        if (kode == CURLE_OPERATION_TIMEDOUT)
            return wxString::Format(_("The server sent nothing for %d seconds."), stilstand);
        if (tijdOm)
            return wxString::Format(_("The server did not answer within %u ms."), tijdGrens);
        const wxString tekst = wxString::FromUTF8(fout[0] ? fout : curl_easy_strerror(kode));
        return tekst.EndsWith(wxS(".")) ? tekst : tekst + wxS(".");
    }

private:
    std::string mapPad(const wxString& map) const
    {
        const std::string pad = urlPad(handvat, map);
        return pad.empty() ? pad : pad + "/";
    }
    std::string bestandPad(const wxString& map, const wxString& naam) const
    {
        const std::string pad = urlPad(handvat, map);
        const std::string bestand = urlPad(handvat, naam);
        return pad.empty() || bestand.empty() || naam.Contains(wxS("/")) ? std::string() : pad + "/" + bestand;
    }

    // One request on the handle; zonderInhoud asks no data (only the login,
    // the folder, or SIZE for a file).
    CURLcode voerUit(const std::string& pad, bool zonderInhoud, const Ontvanger* ontvanger = nullptr,
                     uint64_t maximum = 0)
    {
        afgebroken = false;
        geweigerd = false;
        tijdOm = false;
        fout[0] = '\0';
        if (!isBruikbaar())
            return CURLE_URL_MALFORMAT;
        const std::string adres = basis + pad;
        Ontvangst ontvangst{this, ontvanger, maximum, 0};
        curl_easy_setopt(handvat, CURLOPT_URL, adres.c_str());
        curl_easy_setopt(handvat, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(handvat, CURLOPT_ERRORBUFFER, fout);
        // A worker thread: no signals for name look-ups.
        curl_easy_setopt(handvat, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
        // A request ended while the server's name is being looked up would
        // wait for the look-up's own thread, which answers when the system's
        // resolver does (after its time-outs, or never); left alone it ends
        // by itself, touching only what is its own.
        curl_easy_setopt(handvat, CURLOPT_QUICK_EXIT, 1L);
#endif
        curl_easy_setopt(handvat, CURLOPT_USERNAME, gebruiker.c_str());
        curl_easy_setopt(handvat, CURLOPT_PASSWORD, wachtwoord.c_str());
        // One CWD to the whole folder, as the server's layout names it.
        curl_easy_setopt(handvat, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
        // Passive: EPSV, then PASV; a PASV reply's address is never
        // followed, the data connection goes to the server's own.
        curl_easy_setopt(handvat, CURLOPT_FTPPORT, nullptr);
        curl_easy_setopt(handvat, CURLOPT_FTP_USE_EPSV, 1L);
        curl_easy_setopt(handvat, CURLOPT_FTP_SKIP_PASV_IP, 1L);
        curl_easy_setopt(handvat, CURLOPT_TRANSFERTEXT, binair ? 0L : 1L);
        // The size is asked for once, by the download itself; a file of
        // another length shows in its own count.
        curl_easy_setopt(handvat, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
        curl_easy_setopt(handvat, CURLOPT_NOBODY, zonderInhoud ? 1L : 0L);
        curl_easy_setopt(handvat, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maximum));
        // Nothing for the stall time, in any phase, ends the request.
        curl_easy_setopt(handvat, CURLOPT_CONNECTTIMEOUT, static_cast<long>(stilstand));
        curl_easy_setopt(handvat, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(stilstand));
        curl_easy_setopt(handvat, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handvat, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stilstand));
        curl_easy_setopt(handvat, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handvat, CURLOPT_XFERINFOFUNCTION, &ZembrelFTPKlient::voortgang);
        curl_easy_setopt(handvat, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(handvat, CURLOPT_WRITEFUNCTION, &ZembrelFTPKlient::schrijf);
        curl_easy_setopt(handvat, CURLOPT_WRITEDATA, &ontvangst);
        const CURLcode kode = curl_easy_perform(handvat);
        curl_easy_setopt(handvat, CURLOPT_WRITEDATA, nullptr);
        curl_easy_setopt(handvat, CURLOPT_ERRORBUFFER, nullptr);
        return kode;
    }

    struct Ontvangst
    {
        ZembrelFTPKlient* klient;
        const Ontvanger* ontvanger;
        uint64_t maximum;
        uint64_t ontvangen;
    };

    static size_t schrijf(char* data, size_t grootte, size_t aantal, void* gebruikersData)
    {
        auto* ontvangst = static_cast<Ontvangst*>(gebruikersData);
        const size_t n = grootte * aantal;
        ontvangst->ontvangen += n;
        // Without a receiver (a request without a file) a block is let go.
        if (!ontvangst->ontvanger)
            return n;
        const bool goed = (ontvangst->maximum == 0 || ontvangst->ontvangen <= ontvangst->maximum) &&
                          (*ontvangst->ontvanger)(data, n);
        if (!goed)
        {
            ontvangst->klient->geweigerd = true;
            return 0;
        }
        return n;
    }

    static int voortgang(void* gebruikersData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        auto* klient = static_cast<ZembrelFTPKlient*>(gebruikersData);
        if (klient->gedeeld.gestopt.load() || DesktopStopVerzoek::isGezet())
        {
            klient->afgebroken = true;
            return 1;
        }
        if (klient->tijdGrens != 0 && klient->klok.Time() >= static_cast<long>(klient->tijdGrens))
        {
            klient->tijdOm = true;
            return 1;
        }
        return 0;
    }

    ZembrelFTPGedeeld& gedeeld;
    const uint32_t tijdGrens;
    const int stilstand;
    wxStopWatch klok;
    CURL* handvat;
    std::string basis;
    std::string gebruiker;
    std::string wachtwoord;
    bool binair = true;
    bool aangemeld = false;
    bool afgebroken = false;
    bool geweigerd = false;
    bool tijdOm = false;
    char fout[CURL_ERROR_SIZE] = {};
};

namespace
{
    // A folder only we may enter: made 0700 where missing, and refused when
    // it is a link, not ours, or not a folder.
    bool maakPriveMap(const wxString& pad)
    {
        const std::string volledig(pad.utf8_str());
        if (volledig.empty() || volledig[0] != '/')
            return false;
        std::string deel;
        size_t begin = 1;
        while (begin <= volledig.size())
        {
            size_t einde = volledig.find('/', begin);
            if (einde == std::string::npos)
                einde = volledig.size();
            deel = volledig.substr(0, einde);
            if (einde > begin && ::mkdir(deel.c_str(), 0700) != 0 && errno != EEXIST)
                return false;
            begin = einde + 1;
        }
        struct stat info{};
        if (::lstat(volledig.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
            return false;
        if ((info.st_mode & 077) != 0 && ::chmod(volledig.c_str(), 0700) != 0)
            return false;
        return true;
    }

    // A reply's text after its first blank, as a size in bytes: only a whole
    // decimal number that fits 32 bits.
    bool leesGrootte(const wxString& tekst, uint64_t& grootte)
    {
        if (tekst.empty() || tekst.length() > 10)
            return false;
        uint64_t waarde = 0;
        for (wxUniChar teken : tekst)
        {
            if (teken < '0' || teken > '9')
                return false;
            waarde = waarde * 10 + static_cast<uint64_t>(teken - '0');
        }
        if (waarde > 0xFFFFFFFFULL)
            return false;
        grootte = waarde;
        return true;
    }

    // The size column of a directory listing line for this name: the fifth
    // field of a Unix line, the third of a Windows one.
    bool grootteUitLijst(const wxString& lijst, const wxString& naam, uint64_t& grootte)
    {
        for (const wxString& regel : wxStringTokenize(lijst, wxS("\r\n")))
        {
            const wxArrayString velden = wxStringTokenize(regel, wxS(" \t"));
            if (velden.empty() || velden.back() != naam)
                continue;
            const size_t index = regel.StartsWith(wxS("-")) ? 4 : 2;
            if (velden.size() > index + 1 && leesGrootte(velden[index], grootte))
                return true;
        }
        return false;
    }
}

// ---------------------------------------------------------------- login

FTPToegang::FTPToegang(const wxString& server, bool passief, bool binair, const wxString& gebruikersNaam,
                       const wxString& wachtwoord)
    : server(server), gebruikersNaam(gebruikersNaam), wachtwoord(wachtwoord), passief(passief), binair(binair)
{
}

bool FTPToegang::geefHostEnPoort(wxString& host, uint16_t& poort) const
{
    const wxString tekst = server.Strip(wxString::both);
    host = tekst;
    poort = 21;
    wxString poortTekst;
    bool metPoort = false;
    if (tekst.StartsWith(wxS("[")))
    {
        // An IPv6 address in brackets, perhaps with a port after them.
        const int dicht = tekst.Find(']');
        if (dicht == wxNOT_FOUND)
            return false;
        host = tekst.Mid(1, dicht - 1);
        const wxString rest = tekst.Mid(dicht + 1);
        if (!rest.empty())
        {
            if (!rest.StartsWith(wxS(":")))
                return false;
            poortTekst = rest.Mid(1);
            metPoort = true;
        }
        if (host.empty() || host.find_first_not_of(wxS("0123456789abcdefABCDEF:.")) != wxString::npos)
            return false;
    }
    else
    {
        const int dubbelePunt = tekst.Find(':', true);
        if (dubbelePunt != wxNOT_FOUND)
        {
            host = tekst.Left(dubbelePunt);
            poortTekst = tekst.Mid(dubbelePunt + 1);
            metPoort = true;
        }
        // A host name or an IPv4 address: nothing that would change the
        // meaning of the URL it goes into.
        for (wxUniChar teken : host)
            if (!(wxIsalnum(teken) && teken.IsAscii()) && teken != '.' && teken != '-' && teken != '_')
                return false;
    }
    if (metPoort)
    {
        unsigned long waarde = 0;
        if (poortTekst.empty() || poortTekst.length() > 5 || !poortTekst.IsNumber() || !poortTekst.ToULong(&waarde) ||
            waarde < 1 || waarde > 65535)
            return false;
        poort = static_cast<uint16_t>(waarde);
    }
    return !host.empty();
}

// ---------------------------------------------------------------- shared block

int32_t ZembrelFTPGedeeld::geefStatus()
{
    wxMutexLocker los(slot);
    return status;
}

void ZembrelFTPGedeeld::zetStatus(int32_t waarde)
{
    wxMutexLocker los(slot);
    status = waarde;
}

wxString ZembrelFTPGedeeld::geefVersie()
{
    wxMutexLocker los(slot);
    return wxString(versie.wc_str());
}

void ZembrelFTPGedeeld::zetVersie(const wxString& waarde)
{
    wxMutexLocker los(slot);
    versie = wxString(waarde.wc_str());
}

uint64_t ZembrelFTPGedeeld::geefGrootte()
{
    wxMutexLocker los(slot);
    return grootte;
}

wxString ZembrelFTPGedeeld::geefDoelBestand()
{
    wxMutexLocker los(slot);
    return wxString(doelBestand.wc_str());
}

wxString ZembrelFTPGedeeld::geefTijdelijkBestand()
{
    wxMutexLocker los(slot);
    return wxString(tijdelijkBestand.wc_str());
}

void ZembrelFTPGedeeld::zetDoel(uint64_t waarde, const wxString& bestand, const wxString& tijdelijk)
{
    wxMutexLocker los(slot);
    grootte = waarde;
    doelBestand = wxString(bestand.wc_str());
    tijdelijkBestand = wxString(tijdelijk.wc_str());
}

// ---------------------------------------------------------------- FTP thread

std::atomic<int> ZembrelDesktopFTPThread::aantalLopend{0};
std::atomic<int> ZembrelDesktopFTPThread::stilstandTijd{ZembrelDesktopFTPThread::klientTijd};

namespace
{
    // The end of the program and the workers' ends meet here: which
    // workers the program no longer waits for (every one numbered up to
    // verlatenTot), and how many are on their way out of their thread.
    std::mutex eindeSlot;
    uint64_t laatsteNummer = 0;
    uint64_t verlatenTot = 0;
    int vertrekkend = 0;
}

ZembrelDesktopFTPThread::ZembrelDesktopFTPThread(const FTPToegang& toegang, std::shared_ptr<ZembrelFTPGedeeld> gedeeld,
                                                 bool meldFouten)
    : wxThread(wxTHREAD_DETACHED), toegang(toegang), gedeeld(std::move(gedeeld)), meldFouten(meldFouten)
{
    initialiseerCurl();
    std::lock_guard<std::mutex> slot(eindeSlot);
    nummer = ++laatsteNummer;
    ++aantalLopend;
}

ZembrelDesktopFTPThread::~ZembrelDesktopFTPThread()
{
    ftp.reset();
    std::lock_guard<std::mutex> slot(eindeSlot);
    if (vertrokken)
        --vertrekkend;
    --aantalLopend;
}

int ZembrelDesktopFTPThread::geefAantalLopend()
{
    return aantalLopend.load();
}

void ZembrelDesktopFTPThread::vertrekOfBlijf()
{
    // Its connections go first, so that one left behind holds none.
    ftp.reset();
    std::unique_lock<std::mutex> slot(eindeSlot);
    if (nummer > verlatenTot)
    {
        // From here on the toolkit's thread bookkeeping runs, which the
        // end of the program waits for once it has begun.
        vertrokken = true;
        ++vertrekkend;
        return;
    }
    // The program gave up waiting and takes the toolkit down: returning
    // into it would use what it frees. This thread touches nothing more
    // and ends with the process.
    --aantalLopend;
    slot.unlock();
    for (;;)
        ::pause();
}

bool ZembrelDesktopFTPThread::wachtOpEinde(uint32_t milliseconden)
{
    const auto grens = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconden);
    while (aantalLopend.load() > 0 && std::chrono::steady_clock::now() < grens)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    {
        std::lock_guard<std::mutex> slot(eindeSlot);
        if (aantalLopend.load() == 0)
            return true;
        verlatenTot = laatsteNummer;
    }
    // One that got out just before is inside the toolkit's thread end for
    // moments only; it is counted there before its object goes.
    const auto kort = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < kort)
    {
        {
            std::lock_guard<std::mutex> slot(eindeSlot);
            if (vertrekkend == 0)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void ZembrelDesktopFTPThread::zetStilstandTijd(int seconden)
{
    stilstandTijd = std::max(1, seconden);
}

int ZembrelDesktopFTPThread::geefStilstandTijd()
{
    return stilstandTijd.load();
}

void ZembrelDesktopFTPThread::zetStatus(int32_t waarde)
{
    if (!isGestopt())
        gedeeld->zetStatus(waarde);
}

void ZembrelDesktopFTPThread::stopDownload()
{
    gedeeld->gestopt = true;
}

int ZembrelDesktopFTPThread::verbind(int richting)
{
    if (richting == 1)
    {
        if (ftp && ftp->isVerbonden())
        {
            DLOG_WAARSCHUWING("ZembrelDesktopFTPThread::verbind")("%s", _("FTP : a connection is already active."));
            return 1;
        }
        ftp = std::make_unique<ZembrelFTPKlient>(toegang, *gedeeld, tijdGrens, geefStilstandTijd());
        const CURLcode kode = ftp->isBruikbaar() ? ftp->meldAan() : CURLE_URL_MALFORMAT;
        if (kode == CURLE_OK)
            return 0;
        // The start-up check keeps quiet about an unreachable server, and
        // a cancel or a stop is not a failure.
        if (meldFouten && !ftp->isAfgebroken())
        {
            switch (kode)
            {
            case CURLE_URL_MALFORMAT:
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_CONNECT:
            case CURLE_OPERATION_TIMEDOUT:
            case CURLE_LOGIN_DENIED:
            case CURLE_ABORTED_BY_CALLBACK:
                DLOG_FOUT("ZembrelDesktopFTPThread::verbind")
                ("%s", _("FTP : unable to connect to :") + toegang.server + wxS(" ") + ftp->geefOorzaak(kode));
                break;
            default:
                // Connected, but what the server said could not be
                // understood (an overlong or broken greeting, as a rule).
                DLOG_FOUT("ZembrelDesktopFTPThread::verbind")
                ("%s", _("FTP : the update server's reply could not be understood:") + wxS(" ") + toegang.server +
                           wxS(". ") + ftp->geefOorzaak(kode));
                break;
            }
        }
        return 2;
    }
    if (richting == 0)
        ftp.reset();
    return 0;
}

// ---------------------------------------------------------------- update thread

#if defined(__x86_64__)
const wxString ZembrelFTPUpdateDraad::platformTekst = wxS("x86_64");
#elif defined(__aarch64__)
const wxString ZembrelFTPUpdateDraad::platformTekst = wxS("aarch64");
#elif defined(__i386__)
const wxString ZembrelFTPUpdateDraad::platformTekst = wxS("i386");
#else
const wxString ZembrelFTPUpdateDraad::platformTekst = wxS("unknown");
#endif
const wxString ZembrelFTPUpdateDraad::installatieAchtervoegsel =
    wxS("_Linux_") + ZembrelFTPUpdateDraad::platformTekst + wxS(".tar.gz");

wxString ZembrelFTPUpdateDraad::geefInstallatieNaam(const wxString& product, const wxString& versie)
{
    return product + wxS("_") + versie + installatieAchtervoegsel;
}

wxString ZembrelFTPUpdateDraad::geefDoelMap(const wxString& cacheMap, const wxString& product)
{
    return cacheMap + wxS("/") + product + wxS("/Updates");
}

ZembrelFTPUpdateDraad::ZembrelFTPUpdateDraad(DesktopAppBasis* applikatie, const FTPToegang& toegang,
                                             std::shared_ptr<ZembrelFTPGedeeld> gedeeld, const wxString& applikatieMap,
                                             const wxString& versie, bool meldFouten)
    : ZembrelDesktopFTPThread(toegang, std::move(gedeeld), meldFouten),
      product(wxString(applikatie->geefApplikatieNaam().wc_str())),
      eigenVersie(DesktopAppBasis::geefVersieTekst(false)),
      applikatieMap(wxString(applikatieMap.wc_str())),
      versie(wxString(versie.wc_str())),
      taak(versie.empty() ? 0 : 1)
{
    // Read here, on the GUI thread: the standard paths are not the worker's.
    doelMap = geefDoelMap(applikatie->geefStandaardPaden().GetUserDir(wxStandardPaths::Dir_Cache), product);
    this->gedeeld->zetStatus(0);
}

ZembrelFTPUpdateDraad::~ZembrelFTPUpdateDraad() = default;

wxThread::ExitCode ZembrelFTPUpdateDraad::Entry()
{
    {
        // Set on every way out, so that the GUI never waits for a worker
        // that is gone.
        struct Einde
        {
            ZembrelFTPGedeeld& gedeeld;
            ~Einde() { gedeeld.signaal.zetEnSignaleer(gedeeld.beeindigd); }
        } einde{*gedeeld};
        voerTaakUit();
    }
    vertrekOfBlijf();
    return nullptr;
}

void ZembrelFTPUpdateDraad::voerTaakUit()
{
    const int verbonden = verbind(1);
    zetStatus(verbonden);
    if (verbonden != 0)
        return;

    // The transfer type and passive mode are the client's for every
    // request it makes. An updater that gave up while we connected wants
    // nothing more.
    if (isGestopt())
        taak = -1;
    if (taak == 0)
        zoekUpdate();
    else if (taak == 1)
        laadUpdate();

    verbind(0);
}

int ZembrelFTPUpdateDraad::zoekUpdate()
{
    int status = 5;
    zetStatus(status);
    wxString gevonden;
    // The version file is one short line; a little more is taken so that
    // the line ends where the file says, never more than this.
    const size_t grens = 65536;
    std::vector<char> inhoud;
    const CURLcode kode = ftp->haal(applikatieMap, wxS("LaatsteVersie"), [&](const char* data, size_t n) {
        const size_t neem = std::min(n, grens - inhoud.size());
        inhoud.insert(inhoud.end(), data, data + neem);
        return inhoud.size() < grens;
    });
    if (isGestopt() || ftp->isAfgebroken())
        status = 1;
    else if (kode == CURLE_REMOTE_ACCESS_DENIED)
    {
        if (meldFouten)
            DLOG_FOUT("ZembrelFTPUpdateDraad::zoekUpdate")
            ("%s", _("Logged on at ") + toegang.server + _(", but could not change to the application directory:") +
                       DesktopFunkties::tussenSpaties(product));
        status = 2;
    }
    else if (kode != CURLE_OK && !(kode == CURLE_WRITE_ERROR && ftp->isGeweigerd()))
    {
        if (meldFouten)
            DLOG_FOUT("ZembrelFTPUpdateDraad::zoekUpdate")
            ("%s", _("The application version information could not be retrieved from the server.") + wxS(" ") +
                       ftp->geefOorzaak(kode));
        status = 2;
    }
    else
    {
        // A byte-order mark chooses UTF-8, 16 or 32; without one UTF-8 is
        // tried, then 8-bit text.
        const wxString tekst =
            inhoud.empty() ? wxString() : wxString(inhoud.data(), wxConvAuto(wxFONTENCODING_ISO8859_1), inhoud.size());
        const wxString regel = tekst.BeforeFirst('\n').BeforeFirst('\r');
        const int dubbelePunt = regel.Find(':');
        if (dubbelePunt != wxNOT_FOUND)
            gevonden = regel.Mid(dubbelePunt + 1);
        if (gevonden.empty())
        {
            if (meldFouten)
                DLOG_FOUT("ZembrelFTPUpdateDraad::zoekUpdate")
                ("%s", _("The application version information could not be retrieved from the server."));
            status = 2;
        }
        else if (!DesktopVersie::isGeldig(gevonden))
        {
            // It would become a folder and a file name: refused before either.
            if (meldFouten)
                DLOG_FOUT("ZembrelFTPUpdateDraad::zoekUpdate")
                ("%s", _("The update server named a version that is not valid."));
            gevonden.clear();
            status = 2;
        }
        else
            status = DesktopVersie::vergelijk(gevonden, eigenVersie) > 0 ? 0 : 1;
    }

    if (!isGestopt())
    {
        gedeeld->zetVersie(gevonden);
        gedeeld->zetStatus(status);
        gedeeld->signaal.zetEnSignaleer(gedeeld->controleKlaar);
    }
    return status;
}

int ZembrelFTPUpdateDraad::zetPaden()
{
    if (!DesktopVersie::isGeldig(versie))
    {
        zetStatus(2);
        return 2;
    }
    installatieNaam = geefInstallatieNaam(product, versie);
    zetStatus(5);
    bronMap = applikatieMap + wxS("/Versie_") + versie;
    const CURLcode kode = ftp->gaNaarMap(bronMap);
    if (kode != CURLE_OK)
    {
        if (!ftp->isAfgebroken())
        {
            // A folder the server refused is not there; anything else says
            // what went wrong.
            const wxString oorzaak = kode == CURLE_REMOTE_ACCESS_DENIED ? wxString() : wxS(" ") + ftp->geefOorzaak(kode);
            DLOG_FOUT("ZembrelFTPUpdateDraad::zetPaden")
            ("%s", _("FTP : could not find the requested file") +
                       DesktopFunkties::tussenAanhalingstekens(bronMap + wxS("/") + installatieNaam, true) + wxS(".") +
                       oorzaak);
        }
        zetStatus(2);
        return 2;
    }
    if (!maakPriveMap(doelMap))
    {
        DLOG_FOUT("ZembrelFTPUpdateDraad::zetPaden")("%s", _("Error writing the installer to disk."));
        zetStatus(2);
        return 2;
    }
    doelBestand = doelMap + wxS("/") + installatieNaam;
    zetStatus(0);
    return 0;
}

int ZembrelFTPUpdateDraad::bepaalGrootte()
{
    zetStatus(5);
    uint64_t grootte = 0;
    bool bekend = ftp->geefGrootte(bronMap, installatieNaam, grootte) == CURLE_OK;
    if (!bekend && !ftp->isAfgebroken())
    {
        // The listing's size column, for a server without SIZE.
        std::string lijst;
        const CURLcode kode = ftp->lijst(bronMap, installatieNaam, lijst, 65536);
        if (kode == CURLE_OK || (kode == CURLE_WRITE_ERROR && ftp->isGeweigerd()))
            bekend = grootteUitLijst(wxString::From8BitData(lijst.data(), lijst.size()), installatieNaam, grootte);
    }
    if (!bekend)
    {
        zetStatus(2);
        return 2;
    }
    bestandsGrootte = grootte;
    zetStatus(0);
    return 0;
}

int ZembrelFTPUpdateDraad::laadUpdate()
{
    int status = zetPaden();
    if (status != 0)
        return status;
    status = bepaalGrootte();
    if (status != 0)
        return status;
    if (isGestopt())
        return 1;

    // A file left by an earlier download goes first. Ours is written under
    // a name of its own, made exclusively and readable by the user alone,
    // and takes the installer's name only once it is whole.
    const std::string doel(doelBestand.utf8_str());
    ::unlink(doel.c_str());
    std::string sjabloon = std::string(doelMap.utf8_str()) + "/." + std::string(installatieNaam.utf8_str()) + ".XXXXXX";
    const int fd = ::mkostemp(sjabloon.data(), O_CLOEXEC);
    if (fd < 0)
    {
        DLOG_FOUT("ZembrelFTPUpdateDraad::laadUpdate")("%s", _("Error writing the installer to disk."));
        zetStatus(2);
        return 2;
    }
    const std::string tijdelijk = sjabloon;
    tijdelijkBestand = wxString::FromUTF8(tijdelijk);
    gedeeld->zetDoel(bestandsGrootte, doelBestand, tijdelijkBestand);
    gedeeld->signaal.zetEnSignaleer(gedeeld->grootteBekend);

    bool schrijfFout = false;
    const CURLcode kode = ftp->haal(
        bronMap, installatieNaam,
        [&](const char* data, size_t n) {
            size_t geschreven = 0;
            while (geschreven < n)
            {
                const ssize_t stuk = ::write(fd, data + geschreven, n - geschreven);
                if (stuk < 0 && errno == EINTR)
                    continue;
                if (stuk <= 0)
                {
                    schrijfFout = true;
                    return false;
                }
                geschreven += static_cast<size_t>(stuk);
            }
            gedeeld->gekopieerd += geschreven;
            return true;
        },
        // More than the server announced is never stored.
        bestandsGrootte + 1);
    if (::close(fd) != 0)
        schrijfFout = true;

    const long antwoord = ftp->geefAntwoordKode();
    const bool serverKlaar = antwoord == 226 || antwoord == 250;
    if (isGestopt() || ftp->isAfgebroken())
        status = 1;
    else if (schrijfFout)
    {
        DLOG_FOUT("ZembrelFTPUpdateDraad::laadUpdate")("%s", _("Error writing the installer to disk."));
        status = 2;
    }
    else if ((kode == CURLE_OK || (kode == CURLE_PARTIAL_FILE && serverKlaar)) &&
             gedeeld->gekopieerd.load() != bestandsGrootte)
        // The server ended the transfer at another length than it gave.
        status = 5;
    else if (kode == CURLE_WRITE_ERROR && ftp->isGeweigerd())
        status = 5;
    else if (kode != CURLE_OK)
    {
        DLOG_FOUT("ZembrelFTPUpdateDraad::laadUpdate")
        ("%s", _("The application installer could not be retrieved from the server.") + wxS(" ") + ftp->geefOorzaak(kode));
        status = 2;
    }
    else if (::rename(tijdelijk.c_str(), doel.c_str()) != 0)
    {
        DLOG_FOUT("ZembrelFTPUpdateDraad::laadUpdate")("%s", _("Error writing the installer to disk."));
        status = 2;
    }
    else
        status = 0;
    // Nothing that is not the whole installer stays.
    if (status != 0)
        ::unlink(tijdelijk.c_str());
    zetStatus(status);
    if (!isGestopt())
        gedeeld->signaal.zetEnSignaleer(gedeeld->overdrachtKlaar);
    return status;
}
