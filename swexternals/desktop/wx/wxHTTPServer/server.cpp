#include "server.h"

#include "connection.h"
#include "desktopLog.h"
#include "desktopSignaal.h"
#include "httpLog.h"
#include "httpResponse.h"

#include <wx/intl.h>
#include <wx/stopwatch.h>

#include <algorithm>
#include <map>

#include <arpa/inet.h>
#include <linux/filter.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

wxDEFINE_EVENT(wxEVT_VERBINDING_AFGESLOTEN, wxCommandEvent);

namespace
{
    // How long a stopping server waits for a handshake that was under way.
    constexpr int NAKOMERS_MS = 20;

    // No new connection reaches the listening socket; those whose handshake
    // is under way still do. False where that can't be done.
    bool laatGeenNieuweToe(int fd)
    {
        // A socket filter on the listening socket drops each segment that
        // opens a connection (SYN set); the rest of the handshakes under way
        // still get through. The data a filter sees begins at the TCP header,
        // whose flags are its 14th byte. A client whose SYN was dropped tries
        // again later and finds the port closed: it never thinks it was taken.
        static sock_filter regels[] = {
            BPF_STMT(BPF_LD | BPF_B | BPF_ABS, 13),
            BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, 0x02, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, 0),
            BPF_STMT(BPF_RET | BPF_K, 0xFFFFFFFFu),
        };
        sock_fprog programma{static_cast<unsigned short>(sizeof regels / sizeof regels[0]), regels};
        return ::setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &programma, sizeof programma) == 0;
    }
}

const char* const HttpServerConfig::standaardDokumentNamen[2] = {"index.html", "index.htm"};

HttpServerConfig::HttpServerConfig() : foutPagina400(httpFoutPagina400), foutPagina404(httpFoutPagina404)
{
    for (const char* naam : standaardDokumentNamen)
        standaardDokumenten.Add(naam);
}

HttpServerConfig::HttpServerConfig(const wxFileName& startPagina) : HttpServerConfig()
{
    dokumentMap = startPagina.GetPath(wxPATH_GET_VOLUME);
    while (dokumentMap.length() > 1 && dokumentMap.EndsWith(wxS("/")))
        dokumentMap.RemoveLast();
    standaardDokumenten.Add(startPagina.GetFullName());
}

wxBEGIN_EVENT_TABLE(HttpServer, wxEvtHandler)
    EVT_SOCKET(HttpServer::SERVER_ID, HttpServer::OnServerEvent)
    EVT_SOCKET(HttpServer::SOCKET_ID, HttpServer::OnSocketEvent)
    EVT_COMMAND(wxID_ANY, wxEVT_VERBINDING_AFGESLOTEN, HttpServer::verwerkVerbindingEvent)
wxEND_EVENT_TABLE()

HttpServer::HttpServer() : opruimKlok(this)
{
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (ruimGemeldeOp())
            opruimKlok.StartOnce(2);
    }, opruimKlok.GetId());
}

HttpServer::~HttpServer()
{
    opruimKlok.Stop();
    Stop();
    sluitVerbindingen(5000);
    // Sockets of ended threads are freed; one whose thread still runs after
    // the wait is left to it rather than freed under it.
    for (auto it = klanten.begin(); it != klanten.end();)
    {
        auto volgende = std::next(it);
        if (it->second->signaal->isGezet(it->second->beeindigd))
            verwijder(it);
        else
            it->second.release();
        it = volgende;
    }
    klanten.clear();
}

bool HttpServer::Start(const ZembrelDesktopIPv4Socket& adresIn, const HttpServerConfig& instellingen)
{
    if (luisterSocket != nullptr)
        Stop();
    if (!wxSocketBase::IsInitialized())
        wxSocketBase::Initialize();
    if (!adresIn.isGeldig())
    {
        DLOG_FOUT("HttpServer::Start")(_("Unable to start the server on the specified port."));
        return false;
    }
    adres = wxIPV4address();
    adresIn.converteer(adres);

    // REUSEADDR: a restart on the same port must not wait for the closed
    // connections' TIME_WAIT.
    luisterSocket = new wxSocketServer(adres, wxSOCKET_REUSEADDR);
    if (!luisterSocket->IsOk())
    {
        DLOG_FOUT("HttpServer::Start")(_("Unable to start the server on the specified port."));
        luisterSocket->Destroy();
        luisterSocket = nullptr;
        return false;
    }
    wxIPV4address lokaal;
    if (!luisterSocket->GetLocal(lokaal))
    {
        DLOG_FOUT("HttpServer::Start")(_("Unable to retrieve the address to which you are connected."));
        luisterSocket->Destroy();
        luisterSocket = nullptr;
        return false;
    }
    adres = lokaal;
    // A queue as long as the connection limit, so that a burst of clients
    // is answered (or refused) rather than left hanging in the kernel.
    ::listen(luisterSocket->GetSocket(), SOMAXCONN);

    config = instellingen;
    luisterSocket->SetEventHandler(*this, SERVER_ID);
    luisterSocket->SetNotify(wxSOCKET_CONNECTION_FLAG);
    luisterSocket->Notify(true);
    status.zetAan();
    return true;
}

bool HttpServer::Stop()
{
    if (luisterSocket == nullptr)
        return false;
    luisterSocket->Notify(false);
    // Closing the socket resets the clients still waiting in its queue,
    // and a client may connect between the last accept and the close. So
    // no new handshake is let in first; then each waiting client hears 503
    // (a bounded number), the last handshakes that were under way too.
    const int fd = luisterSocket->GetSocket();
    const bool dicht = laatGeenNieuweToe(fd);
    for (size_t i = 0; i < 4096; ++i)
    {
        wxSocketBase* socket = new wxSocketBase(wxSOCKET_BLOCK, wxSOCKET_BASE);
        if (!luisterSocket->AcceptWith(*socket, false))
        {
            delete socket;
            pollfd p{fd, POLLIN, 0};
            if (!dicht || ::poll(&p, 1, NAKOMERS_MS) <= 0)
                break;
            continue;
        }
        weiger(socket);
    }
    luisterSocket->Destroy();
    luisterSocket = nullptr;
    status.zetUit();
    return true;
}

size_t HttpServer::geefAantalActief() const
{
    size_t n = 0;
    for (const auto& k : klanten)
        if (!k.second->signaal->isGezet(k.second->beeindigd))
            ++n;
    return n;
}

size_t HttpServer::geefAantalActief(const std::string& adres) const
{
    size_t n = 0;
    for (const auto& k : klanten)
        if (k.second->adres == adres && !k.second->signaal->isGezet(k.second->beeindigd))
            ++n;
    return n;
}

size_t HttpServer::telOpen(const std::string* adres, bool nagaan) const
{
    size_t n = 0;
    for (const auto& k : klanten)
    {
        const Klant& klant = *k.second;
        if (klant.verdrongen || (adres != nullptr && klant.adres != *adres)
            || klant.fase.load() == HttpVerbinding::KLAAR || klant.signaal->isGezet(klant.beeindigd))
            continue;
        if (nagaan)
        {
            // The client's end closed: its thread will see it soon.
            pollfd p{klant.socket->GetSocket(), POLLRDHUP, 0};
            if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0)
                continue;
        }
        ++n;
    }
    return n;
}

bool HttpServer::maakRuimte()
{
    Klant* oudste = nullptr;
    bool oudsteStil = false;
    for (auto& k : klanten)
    {
        Klant& klant = *k.second;
        if (klant.verdrongen || klant.fase.load() != HttpVerbinding::KOP || klant.signaal->isGezet(klant.beeindigd))
            continue;
        // Bytes its thread has not read yet may be a head that just came.
        int onGelezen = 0;
        const bool stil = ::ioctl(klant.socket->GetSocket(), FIONREAD, &onGelezen) == 0 && onGelezen == 0;
        if (oudste == nullptr || (stil && !oudsteStil) || (stil == oudsteStil && klant.volgnummer < oudste->volgnummer))
        {
            oudste = &klant;
            oudsteStil = stil;
        }
    }
    if (oudste == nullptr)
        return false;
    oudste->verdrongen = true;
    ::shutdown(oudste->socket->GetSocket(), SHUT_RDWR);
    HttpLog::meld(oudste->adres, "HttpServer::accepteerVerbindingen",
                  _("A connection that sent no request made room for a new one."));
    return true;
}

std::string HttpServer::klantAdres(int fd)
{
    sockaddr_storage a{};
    socklen_t lengte = sizeof a;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&a), &lengte) != 0)
        return std::string();
    char tekst[INET6_ADDRSTRLEN] = "";
    if (a.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&a)->sin_addr, tekst, sizeof tekst);
    else if (a.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&a)->sin6_addr, tekst, sizeof tekst);
    return tekst;
}

bool HttpServer::sluitVerbindingen(unsigned milliseconden, unsigned afmaken)
{
    Afmaken tijden;
    tijden.beginnen = tijden.stil = tijden.hoogstens = afmaken;
    return sluitVerbindingen(milliseconden, tijden);
}

bool HttpServer::sluitVerbindingen(unsigned milliseconden, const Afmaken& afmaken)
{
    // A request being answered, or one that came in and is not yet read,
    // gets its whole answer (its page, or the 503 of a server that is
    // going) before its connection is shut. A connection with nothing in
    // progress (one that asked nothing yet, a kept-open WebSocket between
    // messages) is shut at once: it would only hold the stop.
    wxStopWatch afmaakKlok;
    auto moetAfmaken = [](Klant& klant) {
        if (klant.verdrongen || klant.signaal->isGezet(klant.beeindigd))
            return false;
        const int fase = klant.fase.load();
        if (fase == HttpVerbinding::KLAAR)
            return false;
        int onGelezen = 0;
        return fase == HttpVerbinding::ANTWOORD
               || (::ioctl(klant.socket->GetSocket(), FIONREAD, &onGelezen) == 0 && onGelezen > 0);
    };
    // An answer moves while its client takes bytes: the bytes the client
    // acknowledged, not those our thread writes. The kernel's buffers on
    // both ends hold megabytes, and the thread waits without writing while
    // a slow client drains them.
    struct Beweging
    {
        uint64_t genomen = 0;
        long wanneer = 0;
        bool opgegeven = false;
    };
    std::map<const Klant*, Beweging> bewegingen;
    for (bool bezig = true; bezig;)
    {
        bezig = false;
        bool bewogen = false;
        const long nu = afmaakKlok.Time();
        for (auto& k : klanten)
        {
            Klant& klant = *k.second;
            const int fd = klant.socket->GetSocket();
            const bool draait = moetAfmaken(klant);
            if (!draait && !klant.signaal->isGezet(klant.beeindigd))
                ::shutdown(fd, SHUT_RDWR);
            int stand = klant.antwoordStand.load();
            if (draait && stand == HttpVerbinding::OPEN)
            {
                if (nu < static_cast<long>(afmaken.beginnen))
                {
                    bezig = true;
                    continue;
                }
                // Its thread did not begin in time: the server answers 503,
                // unless the thread begins just now, when its answer is
                // followed as any other begun.
                if (klant.antwoordStand.compare_exchange_strong(stand, HttpVerbinding::OVERGENOMEN))
                {
                    stuur503(fd);
                    continue;
                }
            }
            Beweging& b = bewegingen[&klant];
            if (stand != HttpVerbinding::BEGONNEN || b.opgegeven)
                continue;
            // A whole answer written still waits in the kernel for its
            // client: the stop ends when the client has it.
            int inRij = 0;
            if (!draait && !(::ioctl(fd, TIOCOUTQ, &inRij) == 0 && inRij > 0))
                continue;
            tcp_info info{};
            socklen_t lengte = sizeof info;
            if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &lengte) == 0 && info.tcpi_bytes_acked != b.genomen)
            {
                b.genomen = info.tcpi_bytes_acked;
                b.wanneer = nu;
                bewogen = true;
            }
            if (nu - b.wanneer < static_cast<long>(afmaken.stil) && nu < static_cast<long>(afmaken.hoogstens))
                bezig = true;
            else
            {
                b.opgegeven = true;
                ::shutdown(fd, SHUT_RDWR);
                HttpLog::meld(klant.adres, "HttpServer::sluitVerbindingen",
                              _("The server stopped before its client had taken the whole answer."));
            }
        }
        if (bewogen && afmaken.voortgang)
            afmaken.voortgang();
        if (bezig)
            wxMilliSleep(2);
    }
    for (auto& k : klanten)
        if (!k.second->signaal->isGezet(k.second->beeindigd))
            ::shutdown(k.second->socket->GetSocket(), SHUT_RDWR);
    wxStopWatch klok;
    bool alles = true;
    for (auto& k : klanten)
    {
        const long over = static_cast<long>(milliseconden) - klok.Time();
        const uint16_t wacht = static_cast<uint16_t>(over <= 1 ? 1 : over > 65535 ? 65535 : over);
        if (k.second->signaal->wachtOp(k.second->beeindigd, wacht) != 0)
            alles = false;
    }
    return alles;
}

void HttpServer::OnServerEvent(wxSocketEvent& event)
{
    if (event.GetSocketEvent() == wxSOCKET_CONNECTION)
        DLOG_TRACE("OnServerEvent: wxSOCKET_CONNECTION");
    else
        DLOG_TRACE("OnServerEvent: unexpected event %d", static_cast<int>(event.GetSocketEvent()));
    verwerkServerEvent(event);
}

void HttpServer::OnSocketEvent(wxSocketEvent& event)
{
    switch (event.GetSocketEvent())
    {
    case wxSOCKET_INPUT:
        DLOG_TRACE("OnSocketEvent: wxSOCKET_INPUT");
        break;
    case wxSOCKET_LOST:
        DLOG_TRACE("OnSocketEvent: wxSOCKET_LOST");
        break;
    default:
        DLOG_TRACE("OnServerEvent: unexpected event %d", static_cast<int>(event.GetSocketEvent()));
        break;
    }
    verwerkSocketEvent(event);
}

void HttpServer::verwerkVerbindingEvent(wxCommandEvent& event)
{
    DLOG_TRACE("(wxHTTPServer::verwerkVerbindingEvent) Thread %d afgesloten.", event.GetId());
    verwerkVerbindingGesloten(event);
}

HttpVerbinding* HttpServer::maakVerbinding(wxSocketBase* socket, ZembrelDesktopSignaal* signaal)
{
    return new HttpVerbinding(this, socket, signaal, config);
}

void HttpServer::stuur503(int fd)
{
    static const char antwoord[] = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    char weg[4096];
    while (::recv(fd, weg, sizeof weg, MSG_DONTWAIT) > 0)
    {
    }
    (void)::send(fd, antwoord, sizeof antwoord - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    while (::recv(fd, weg, sizeof weg, MSG_DONTWAIT) > 0)
    {
    }
}

void HttpServer::weiger(wxSocketBase* socket)
{
    // Over the limit: a short answer without waiting, then closed. Bytes
    // the client already sent are read away first, so that the close does
    // not reset the connection before the answer is read.
    stuur503(socket->GetSocket());
    // Never watched by the loop, so no event can refer to it: deleted now
    // rather than put on the idle list, which is searched on every add.
    delete socket;
}

void HttpServer::accepteerVerbindingen()
{
    if (luisterSocket == nullptr)
        return;
    // A bounded number per event, so the GUI stays responsive; the
    // listening socket reports again for the rest.
    const size_t hoogstens = config.grenzen.maxAcceptPerStap > 0 ? config.grenzen.maxAcceptPerStap : 1;
    for (size_t i = 0; i < hoogstens; ++i)
    {
        // A blocking-mode socket is not watched by the GUI loop: its
        // connection thread alone uses it.
        wxSocketBase* socket = new wxSocketBase(wxSOCKET_BLOCK, wxSOCKET_BASE);
        if (!luisterSocket->AcceptWith(*socket, false))
        {
            delete socket;
            return;
        }
        const std::string adres = klantAdres(socket->GetSocket());
        // Counted cheaply first; at a limit, connections whose clients
        // closed them meanwhile (their threads may not have run yet) do
        // not count.
        const size_t perKlant = config.grenzen.maxPerKlant, totaal = config.grenzen.maxVerbindingen;
        if (telOpen(&adres, false) >= perKlant && telOpen(&adres, true) >= perKlant)
        {
            weiger(socket);
            continue;
        }
        if (telOpen(nullptr, false) >= totaal && telOpen(nullptr, true) >= totaal && !maakRuimte())
        {
            weiger(socket);
            continue;
        }
        auto klant = std::make_unique<Klant>();
        klant->socket = socket;
        klant->adres = adres;
        klant->signaal = std::make_unique<ZembrelDesktopSignaal>(socket->GetSocket());
        HttpVerbinding* verbinding = maakVerbinding(socket, klant->signaal.get());
        if (verbinding == nullptr)
        {
            HttpLog::meld(adres, "HttpServer::accepteerVerbindingen",
                          _("HTTP Server error. It is impossible to build a new connections. Please restart the server."));
            delete socket;
            continue;
        }
        verbinding->beeindigd = &klant->beeindigd;
        verbinding->fase = &klant->fase;
        verbinding->antwoordStand = &klant->antwoordStand;
        klant->volgnummer = ++aanvaard;
        if (verbinding->Create(static_cast<unsigned>(config.grenzen.draadStapel)) != wxTHREAD_NO_ERROR
            || verbinding->Run() != wxTHREAD_NO_ERROR)
        {
            // A thread that never ran is ours to delete.
            HttpLog::meld(adres, "HttpServer::accepteerVerbindingen", _("No thread for the connection."));
            delete verbinding;
            delete socket;
            continue;
        }
        klanten.emplace(socket, std::move(klant));
    }
}

void HttpServer::verwijder(std::map<wxSocketBase*, std::unique_ptr<Klant>>::iterator it)
{
    // A client socket is never watched by the loop (see weiger).
    delete it->second->socket;
    klanten.erase(it);
}

bool HttpServer::ruimGemeldeOp()
{
    for (size_t i = 0; i < gemeld.size();)
    {
        auto it = klanten.find(gemeld[i]);
        const bool weg = it == klanten.end();
        if (weg || it->second->signaal->isGezet(it->second->beeindigd))
        {
            if (!weg)
                verwijder(it);
            gemeld[i] = gemeld.back();
            gemeld.pop_back();
        }
        else
            ++i;
    }
    return !gemeld.empty();
}

void HttpServer::ruimVerbindingOp(wxCommandEvent& event)
{
    // The thread queues this event just before it sets its flag. Waiting
    // for the flag here would hold the loop for as long as a busy machine
    // keeps that thread (which runs below the loop's priority) from its
    // last step: it is looked at again on a short timer instead.
    gemeld.push_back(static_cast<wxSocketBase*>(event.GetClientData()));
    if (ruimGemeldeOp() && !opruimKlok.IsRunning())
        opruimKlok.StartOnce(2);
}

HttpBestandServer::~HttpBestandServer()
{
    Stop();
    sluitVerbindingen(5000);
}

void HttpBestandServer::verwerkServerEvent(wxSocketEvent&)
{
    accepteerVerbindingen();
}

void HttpBestandServer::verwerkSocketEvent(wxSocketEvent&)
{
    // Client sockets are not watched: their threads read them.
}

void HttpBestandServer::verwerkVerbindingGesloten(wxCommandEvent& event)
{
    ruimVerbindingOp(event);
}
