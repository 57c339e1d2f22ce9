#include "desktopFTP.h"

#include "desktopAppBasis.h"
#include "desktopFunkties.h"
#include "desktopLog.h"
#include "desktopVersie.h"

#include <wx/convauto.h>
#include <wx/sckaddr.h>
#include <wx/socket.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// ---------------------------------------------------------------- the client

// The FTP control connection, spoken by us on a blocking socket: wxFTP
// reads its replies with Peek(), which switches the socket to non-blocking
// for the call and so registers it with the GUI thread's event loop while
// this worker uses (and later deletes) it. Here only Read() and Write() are
// used, which keep the socket blocking. Data connections are passive and
// go to the control connection's own peer: the address in a PASV reply is
// never followed elsewhere.
class ZembrelFTPKlient : public wxSocketClient
{
public:
    ZembrelFTPKlient() : wxSocketClient(wxSOCKET_BLOCK | wxSOCKET_WAITALL) { Notify(false); }

    // Connects and logs in; true once the server accepted the login.
    bool meldAan(const wxIPV4address& adres, const wxString& gebruiker, const wxString& wachtwoord)
    {
        if (!Connect(adres, true) || leesAntwoord() != '2')
            return false;
        const char antwoord = stuur(wxS("USER ") + gebruiker);
        return antwoord == '2' || (antwoord == '3' && stuur(wxS("PASS ") + wachtwoord) == '2');
    }

    // Sends one command; the first digit of the server's reply, or 0 when
    // it was not sent or no whole reply came. A text that would end the
    // command line early is never sent.
    char stuur(const wxString& opdracht)
    {
        if (kapot || opdracht.find_first_of(wxS("\r\n")) != wxString::npos ||
            opdracht.find(wxUniChar(0)) != wxString::npos)
            return 0;
        const std::string regel = (opdracht + wxS("\r\n")).utf8_string();
        if (Write(regel.data(), regel.size()).Error() || LastWriteCount() != regel.size())
        {
            kapot = true;
            return 0;
        }
        return leesAntwoord();
    }

    // Reads one reply, over several lines when it has them; its first digit,
    // 0 for a broken or unreadable reply. After one the connection is not
    // trusted further.
    char leesAntwoord()
    {
        laatste.clear();
        if (kapot)
            return 0;
        wxString code;
        for (int regels = 0; regels < 1000; ++regels)
        {
            wxString regel;
            if (!leesRegel(regel))
            {
                kapot = true;
                return 0;
            }
            if (!laatste.empty())
                laatste += wxS("\n");
            laatste += regel;
            const bool metCode = regel.length() >= 4 && wxIsdigit(regel[0]) && wxIsdigit(regel[1]) &&
                                 wxIsdigit(regel[2]) && (regel[3] == ' ' || regel[3] == '-');
            if (code.empty())
            {
                if (!metCode)
                    break;
                code = regel.Left(3);
                if (regel[3] == ' ')
                    return static_cast<char>(code[0]);
            }
            else if (metCode && regel[3] == ' ' && regel.StartsWith(code))
                return static_cast<char>(code[0]);
        }
        kapot = true;
        return 0;
    }

    // The last reply's text, its lines joined by newlines.
    const wxString& geefAntwoord() const { return laatste; }

    bool gaNaarMap(const wxString& map) { return stuur(wxS("CWD ") + map) == '2'; }
    bool zetType(bool binair) { return stuur(binair ? wxS("TYPE I") : wxS("TYPE A")) == '2'; }

    // Says goodbye and closes; false when the server did not answer it.
    bool sluit()
    {
        const bool goed = stuur(wxS("QUIT")) == '2';
        wxSocketBase::Close();
        return goed;
    }

    // Sends the command on a new data connection; the data socket when the
    // server answered with a preliminary reply, else null.
    wxSocketClient* begin(const wxString& opdracht)
    {
        wxSocketClient* data = openData();
        if (!data)
            return nullptr;
        if (stuur(opdracht) != '1')
        {
            delete data;
            return nullptr;
        }
        return data;
    }

    // Closes the data connection and reads the server's closing reply;
    // true for a 2xx reply.
    bool eind(wxSocketClient* data)
    {
        delete data;
        return leesAntwoord() == '2';
    }

    // Ends the control connection without a further word to the server.
    void verbreek() { wxSocketBase::Close(); }

private:
    // One line without its line end, byte by byte so that nothing of the
    // next reply is taken; false on a closed connection, a time-out or a
    // line longer than any reply needs.
    bool leesRegel(wxString& regel)
    {
        std::string bytes;
        char teken = 0;
        while (bytes.size() < 8192)
        {
            Read(&teken, 1);
            if (LastReadCount() != 1)
                return false;
            if (teken == '\n')
            {
                if (!bytes.empty() && bytes.back() == '\r')
                    bytes.pop_back();
                regel = wxString::FromUTF8(bytes.data(), bytes.size());
                if (regel.empty() && !bytes.empty())
                    regel = wxString::From8BitData(bytes.data(), bytes.size());
                return true;
            }
            bytes += teken;
        }
        return false;
    }

    wxSocketClient* openData()
    {
        if (stuur(wxS("PASV")) != '2')
            return nullptr;
        const wxString antwoord = geefAntwoord();
        const int open = antwoord.Find('(');
        const int dicht = antwoord.Find(')', true);
        if (open == wxNOT_FOUND || dicht == wxNOT_FOUND || dicht <= open)
            return nullptr;
        const wxArrayString delen = wxStringTokenize(antwoord.Mid(open + 1, dicht - open - 1), wxS(","));
        if (delen.size() != 6)
            return nullptr;
        unsigned long hoog = 0, laag = 0;
        if (!delen[4].Strip(wxString::both).ToULong(&hoog) || !delen[5].Strip(wxString::both).ToULong(&laag) ||
            hoog > 255 || laag > 255)
            return nullptr;
        const unsigned long poort = hoog * 256 + laag;
        if (poort == 0)
            return nullptr;
        wxIPV4address adres;
        if (!GetPeer(adres) || !adres.Service(static_cast<unsigned short>(poort)))
            return nullptr;
        auto* data = new wxSocketClient(wxSOCKET_BLOCK);
        data->SetTimeout(ZembrelDesktopFTPThread::klientTijd);
        data->Notify(false);
        if (!data->Connect(adres, true))
        {
            delete data;
            return nullptr;
        }
        return data;
    }

    wxString laatste;
    // A reply went wrong: what the server sends next cannot be matched to
    // a command any more.
    bool kapot = false;
};

namespace
{
    const wxString herkomst = wxS("ZembrelFTPUpdateDraad");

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
    const int dubbelePunt = tekst.Find(':', true);
    if (dubbelePunt != wxNOT_FOUND)
    {
        host = tekst.Left(dubbelePunt);
        unsigned long waarde = 0;
        const wxString poortTekst = tekst.Mid(dubbelePunt + 1);
        if (poortTekst.empty() || poortTekst.length() > 5 || !poortTekst.IsNumber() || !poortTekst.ToULong(&waarde) ||
            waarde < 1 || waarde > 65535)
            return false;
        poort = static_cast<uint16_t>(waarde);
    }
    return !host.empty() && !host.Contains(wxS(" "));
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

void ZembrelFTPGedeeld::zetDoel(uint64_t waarde, const wxString& bestand)
{
    wxMutexLocker los(slot);
    grootte = waarde;
    doelBestand = wxString(bestand.wc_str());
}

// ---------------------------------------------------------------- FTP thread

std::atomic<int> ZembrelDesktopFTPThread::aantalLopend{0};

ZembrelDesktopFTPThread::ZembrelDesktopFTPThread(const FTPToegang& toegang, std::shared_ptr<ZembrelFTPGedeeld> gedeeld,
                                                 bool meldFouten)
    : wxThread(wxTHREAD_DETACHED), toegang(toegang), gedeeld(std::move(gedeeld)), meldFouten(meldFouten)
{
    ++aantalLopend;
}

ZembrelDesktopFTPThread::~ZembrelDesktopFTPThread()
{
    if (ftp)
    {
        if (isGestopt())
            ftp->verbreek();
        ftp.reset();
    }
    --aantalLopend;
}

int ZembrelDesktopFTPThread::geefAantalLopend()
{
    return aantalLopend.load();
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
        if (ftp && ftp->IsConnected())
        {
            DLOG_WAARSCHUWING("ZembrelDesktopFTPThread::verbind")("%s", _("FTP : a connection is already active."));
            return 1;
        }
        ftp = std::make_unique<ZembrelFTPKlient>();
        ftp->SetTimeout(klientTijd);
        wxString host;
        uint16_t poort = 21;
        wxIPV4address adres;
        if (!toegang.geefHostEnPoort(host, poort) || !adres.Hostname(host) || !adres.Service(poort) ||
            !ftp->meldAan(adres, toegang.gebruikersNaam, toegang.wachtwoord))
        {
            // The start-up check keeps quiet about an unreachable server.
            if (meldFouten)
                DLOG_FOUT("ZembrelDesktopFTPThread::verbind")("%s", _("FTP : unable to connect to :") + toegang.server);
            return 2;
        }
        return 0;
    }
    if (richting == 0 && ftp && ftp->IsConnected())
    {
        if (isGestopt())
            ftp->verbreek();
        else if (!ftp->sluit())
            DLOG_FOUT("ZembrelDesktopFTPThread::verbind")("%s", _("FTP : unable to close the connection."));
    }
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
    // Set on every way out, so that the GUI never waits for a worker that
    // is gone.
    struct Einde
    {
        ZembrelFTPGedeeld& gedeeld;
        ~Einde() { gedeeld.signaal.zetEnSignaleer(gedeeld.beeindigd); }
    } einde{*gedeeld};

    const int verbonden = verbind(1);
    zetStatus(verbonden);
    if (verbonden != 0)
        return nullptr;

    ftp->zetType(toegang.binair);

    // An updater that gave up while we connected wants nothing more.
    if (isGestopt())
        taak = -1;
    if (taak == 0)
        zoekUpdate();
    else if (taak == 1)
        laadUpdate();

    verbind(0);
    ftp.reset();
    return nullptr;
}

int ZembrelFTPUpdateDraad::zoekUpdate()
{
    int status = 5;
    zetStatus(status);
    wxString gevonden;
    if (!ftp->gaNaarMap(applikatieMap))
    {
        if (meldFouten)
            DLOG_FOUT("ZembrelFTPUpdateDraad::zoekUpdate")
            ("%s", _("Logged on at ") + toegang.server + _(", but could not change to the application directory:") +
                       DesktopFunkties::tussenSpaties(product));
        status = 2;
    }
    else if (wxSocketClient* data = ftp->begin(wxS("RETR LaatsteVersie")))
    {
        // The version file is one short line; a little more is read so that
        // the line ends where the file says, never more than this.
        std::vector<char> inhoud;
        char blok[4096];
        while (inhoud.size() < 65536 && !isGestopt())
        {
            data->Read(blok, sizeof(blok));
            const size_t gelezen = data->LastReadCount();
            if (gelezen == 0)
                break;
            inhoud.insert(inhoud.end(), blok, blok + gelezen);
        }
        ftp->eind(data);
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
    else
    {
        if (meldFouten)
            DLOG_FOUT("ZembrelFTPUpdateDraad::zoekUpdate")
            ("%s", _("The application version information could not be retrieved from the server."));
        status = 2;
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
    if (!ftp->gaNaarMap(bronMap))
    {
        DLOG_FOUT("ZembrelFTPUpdateDraad::zetPaden")
        ("%s", _("FTP : could not find the requested file") +
                   DesktopFunkties::tussenAanhalingstekens(bronMap + wxS("/") + installatieNaam, true) + wxS("."));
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
    if (!ftp->gaNaarMap(bronMap))
    {
        zetStatus(2);
        return 2;
    }
    ftp->stuur(wxS("size ") + installatieNaam);
    const wxString antwoord = ftp->geefAntwoord().BeforeFirst('\n').Strip(wxString::both);
    uint64_t grootte = 0;
    bool bekend = leesGrootte(antwoord.AfterFirst(' ').Strip(wxString::both), grootte);
    if (!bekend)
    {
        // The listing's size column, for a server without SIZE.
        if (wxSocketClient* data = ftp->begin(wxS("LIST ") + installatieNaam))
        {
            std::string lijst;
            char blok[4096];
            while (lijst.size() < 65536)
            {
                data->Read(blok, sizeof(blok));
                const size_t gelezen = data->LastReadCount();
                if (gelezen == 0)
                    break;
                lijst.append(blok, gelezen);
            }
            ftp->eind(data);
            bekend = grootteUitLijst(wxString::From8BitData(lijst.data(), lijst.size()), installatieNaam, grootte);
        }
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
    gedeeld->zetDoel(bestandsGrootte, doelBestand);
    gedeeld->signaal.zetEnSignaleer(gedeeld->grootteBekend);

    // A file left by an earlier download goes first; ours is then made
    // anew, exclusively, readable by the user alone.
    const std::string doel(doelBestand.utf8_str());
    ::unlink(doel.c_str());

    wxSocketClient* data = ftp->begin(wxS("RETR ") + bronMap + wxS("/") + installatieNaam);
    if (!data)
    {
        DLOG_FOUT("ZembrelFTPUpdateDraad::laadUpdate")
        ("%s", _("The application installer could not be retrieved from the server."));
        zetStatus(2);
        return 2;
    }
    const int fd = ::open(doel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool schrijfFout = fd < 0;
    bool schoon = false;
    bool teVeel = false;
    char blok[4096];
    while (!schrijfFout && !isGestopt())
    {
        data->Read(blok, sizeof(blok));
        const size_t gelezen = data->LastReadCount();
        if (gelezen == 0)
        {
            // A clean end is the server closing the data connection.
            schoon = data->IsClosed();
            break;
        }
        size_t geschreven = 0;
        while (geschreven < gelezen)
        {
            const ssize_t n = ::write(fd, blok + geschreven, gelezen - geschreven);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
            {
                schrijfFout = true;
                break;
            }
            geschreven += static_cast<size_t>(n);
        }
        gedeeld->gekopieerd += geschreven;
        // More than the server announced is never stored: the size check
        // then tells the user.
        if (gedeeld->gekopieerd.load() > bestandsGrootte)
        {
            teVeel = true;
            break;
        }
    }
    // A transfer that does not end whole leaves no part of an installer
    // behind. Only our own file goes: after a cancel the name may already
    // belong to a later download.
    struct stat eigen{};
    const bool eigenBekend = fd >= 0 && ::fstat(fd, &eigen) == 0;
    if (fd >= 0 && ::close(fd) != 0)
        schrijfFout = true;
    auto verwijderEigen = [&] {
        struct stat nu{};
        if (eigenBekend && ::lstat(doel.c_str(), &nu) == 0 && nu.st_dev == eigen.st_dev && nu.st_ino == eigen.st_ino)
            ::unlink(doel.c_str());
    };

    if (isGestopt())
    {
        verwijderEigen();
        delete data;
        return 1;
    }
    const bool afgesloten = teVeel ? (delete data, true) : ftp->eind(data);
    if (schrijfFout)
    {
        DLOG_FOUT("ZembrelFTPUpdateDraad::laadUpdate")("%s", _("Error writing the installer to disk."));
        status = 2;
    }
    else if (!teVeel && (!schoon || !afgesloten))
    {
        // The server went away or reported the transfer as failed.
        DLOG_FOUT("ZembrelFTPUpdateDraad::laadUpdate")
        ("%s", _("The application installer could not be retrieved from the server."));
        status = 2;
    }
    else
        status = 0;
    // A file too long stays for the size check, which tells the user.
    if (status != 0 || isGestopt())
        verwijderEigen();
    zetStatus(status);
    if (!isGestopt())
        gedeeld->signaal.zetEnSignaleer(gedeeld->overdrachtKlaar);
    return status;
}
