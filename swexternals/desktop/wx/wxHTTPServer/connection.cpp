/*
 * Serves one accepted client socket on its own thread, from the first byte to the report of its
 * end. Entry lets HandleRequest read the head, check it and pick the answer: an upgrade, the
 * configured handler, a file or a status. Every byte out goes through schrijfAlles, which first
 * claims the right to answer, as the server may have answered in this thread's place. After an
 * upgrade leesWebSockets takes over and starts with the bytes left in verzoekBuffer behind
 * kopLengte. Once gesloten is set, reads and writes fail at once, and through fase the server
 * follows how far the connection is.
 */
#include "connection.h"

#include "desktopLog.h"
#include "desktopSignaal.h"
#include "httpLog.h"

#include <wx/time.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    // Deadlines in this file are absolute times on this clock, so a wait that is interrupted and
    // resumed does not become longer.
    long long nuMs() { return wxGetUTCTimeMillis().GetValue(); }

    const char* const httpVersie = "HTTP/1.1";

    // Header lines are 7-bit text: anything else, and control characters
    // that could end the line early, become "_".
    std::string alsHeaderTekst(const wxString& tekst)
    {
        // One character in gives one byte out. The text "a", CR, LF, "b" becomes "a__b", so a
        // value cannot start a header line of its own.
        std::string uit;
        uit.reserve(tekst.length());
        for (wxUniChar c : tekst)
        {
            const wxUint32 w = c.GetValue();
            uit.push_back(w >= 128 || w < 32 || w == 127 ? '_' : static_cast<char>(w));
        }
        return uit;
    }

    // This thread only (Linux keeps a nice value per thread), never above
    // the weakest value.
    void zetLagereVoorrang(int stappen)
    {
        if (stappen <= 0)
            return;
        const id_t draad = static_cast<id_t>(::gettid());
        // getpriority may return -1 as a real nice value, so errno, cleared beforehand, is what
        // tells an error apart. With 10 steps a nice value of 5 becomes 15, and 15 becomes 19
        // instead of 25.
        errno = 0;
        const int nu = ::getpriority(PRIO_PROCESS, draad);
        if (errno != 0)
            return;
        ::setpriority(PRIO_PROCESS, draad, nu + stappen > 19 ? 19 : nu + stappen);
    }

    // The real path of a file system name; empty when it does not resolve.
    wxString echtPad(const wxString& pad)
    {
        const wxCharBuffer naam = pad.fn_str();
        if (!naam.data())
            return wxString();
        // With a null second argument realpath allocates the result itself, so it must be freed
        // once it has been copied into the wxString.
        char* echt = ::realpath(naam.data(), nullptr);
        if (echt == nullptr)
            return wxString();
        wxString uit(echt, *wxConvFileName);
        std::free(echt);
        return uit;
    }
}

// Copies the settings, so the thread works on its own set. Without a socket fd stays -1, and Entry
// then skips the I/O and just reports its end.
HttpVerbinding::HttpVerbinding(HttpServer* server, wxSocketBase* socket, ZembrelDesktopSignaal* signaal,
                               const HttpServerConfig& config)
    : wxThread(wxTHREAD_DETACHED), server(server), socket(socket), verzoekBuffer(4096), config(config),
      signaal(signaal)
{
    if (socket != nullptr)
    {
        fd = socket->GetSocket();
        if (!socket->GetPeer(peerAdres))
            DLOG_TRACE("(HttpVerbinding::HttpVerbinding) : accepted a new connection from <unknown> (socket %d)", fd);
        else
            DLOG_TRACE("(HttpVerbinding::HttpVerbinding) : accepted a new connection.");
    }
    // The time for the request head counts from here, so any wait before the thread starts running
    // is included.
    startMs = nuMs();
}

HttpVerbinding::~HttpVerbinding()
{
    DLOG_TRACE("De HTTP verbinding gaat dicht.");
}

void HttpVerbinding::zetConfig(const HttpServerConfig& nieuweConfig)
{
    // geefConfig hands out a reference to this same member, so a caller may pass it straight back;
    // copying is skipped then.
    if (&nieuweConfig != &config)
        config = nieuweConfig;
}

bool HttpVerbinding::verwerkMetConfig(const HttpServerConfig& nieuweConfig)
{
    zetConfig(nieuweConfig);
    return HandleRequest();
}

// Runs the connection and then reports its end. The thread is detached, so the object deletes
// itself after the return and nobody may use the pointer after that.
wxThread::ExitCode HttpVerbinding::Entry()
{
    const unsigned long id = static_cast<unsigned long>(GetId());
    DLOG_TRACE("(HttpVerbinding::Entry) : Thread met ID %lu GESTART.", id);
    zetLagereVoorrang(config.grenzen.draadNice);
    if (fd >= 0)
    {
        // The current flags are read first so that O_NONBLOCK is added and the others are kept.
        const int vlaggen = ::fcntl(fd, F_GETFL);
        if (vlaggen >= 0)
            ::fcntl(fd, F_SETFL, vlaggen | O_NONBLOCK);
        if (HandleRequest())
            DLOG_TRACE("(HttpVerbinding::Entry) : HandleRequest gelukt en wordt afgesloten.");
        else
            DLOG_TRACE("(HttpVerbinding::Entry) : HandleRequest niet gelukt.");
        // A request handler may have closed the connection after the upgrade, hence the second
        // test.
        if (isWebSocket && !gesloten)
            leesWebSockets();
        sluitNetjes();
    }

    // The event first, then the flag: once the server sees the flag, this
    // thread no longer touches the server, its socket or its signal.
    if (server != nullptr)
    {
        wxCommandEvent* klaar = new wxCommandEvent(wxEVT_VERBINDING_AFGESLOTEN, 0);
        klaar->SetId(static_cast<int>(id));
        klaar->SetClientData(socket);
        // QueueEvent takes ownership of the event and may be called from this thread; the server
        // handles it later in its own event loop.
        server->QueueEvent(klaar);
    }
    DLOG_TRACE("(HttpVerbinding::Entry) : Thread met ID %lu GESTOPT.", id);
    if (signaal != nullptr)
    {
        // With a flag from the server, setting and signalling go through one call; without one
        // there is just the signal.
        if (beeindigd != nullptr)
            signaal->zetEnSignaleer(*beeindigd);
        else
            signaal->signaleer(true);
    }
    return 0;
}

// Tries recv first and waits in poll when nothing is there. Bytes that have already arrived are
// thus still returned when the deadline has passed.
long HttpVerbinding::leesTot(void* doel, size_t grootte, long long deadlineMs)
{
    if (gesloten || fd < 0)
        return -1;
    for (;;)
    {
        const ssize_t n = ::recv(fd, doel, grootte, MSG_DONTWAIT);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
        // Recomputed on each round, so signals and early wake-ups use up the time instead of
        // renewing it. poll takes an int, hence the cap at INT_MAX.
        const long long over = deadlineMs - nuMs();
        if (over <= 0)
            return -2;
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(over > INT_MAX ? INT_MAX : over));
        if (r < 0 && errno != EINTR)
            return -1;
        if (r == 0)
            return -2;
    }
}

// Sends everything or returns false, in which case part may already be out. The time-out applies
// to each wait, not to the total: a slow peer that keeps taking bytes is served to the end.
bool HttpVerbinding::schrijfAlles(const void* bytes, size_t lengte)
{
    // When the server has already answered in this thread's place, nothing may be written any
    // more.
    if (!begintAntwoord())
        return false;
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    while (lengte > 0)
    {
        if (gesloten || fd < 0)
            return false;
        // MSG_NOSIGNAL turns a write to a vanished peer into an error return; otherwise SIGPIPE
        // could end the whole process.
        const ssize_t n = ::send(fd, p, lengte, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0)
        {
            p += n;
            lengte -= static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        // A peer that takes nothing for the idle time is given up.
        pollfd p2{fd, POLLOUT, 0};
        const int r = ::poll(&p2, 1, static_cast<int>(config.grenzen.rustTijdMs));
        if (r == 0)
            return false;
        if (r < 0 && errno != EINTR)
            return false;
        if (p2.revents & (POLLERR | POLLHUP | POLLNVAL))
            return false;
    }
    return true;
}

int HttpVerbinding::leesVerzoek()
{
    verzoekBuffer.SetDataLen(0);
    kopLengte = 0;
    // One deadline for the whole head, so a peer that sends a byte now and then gains no extra
    // time.
    const long long deadline = startMs + static_cast<long long>(config.grenzen.kopTijdMs);
    const size_t max = config.grenzen.maxKopGrootte;
    uint8_t blok[4096];
    for (;;)
    {
        // The whole buffer is scanned after each read, because the empty line that ends the head
        // can be split over two reads.
        size_t einde = 0;
        const HttpKopStand stand = zoekKopEinde(static_cast<const uint8_t*>(verzoekBuffer.GetData()),
                                                verzoekBuffer.GetDataLen(), max, config.grenzen.maxKopRegels, einde);
        if (stand == HttpKopStand::COMPLEET)
        {
            // The buffer may hold more than the head; the bytes from here on are kept for
            // leesWebSockets.
            kopLengte = einde;
            zetFase(ANTWOORD);
            return GELEZEN;
        }
        if (stand != HttpKopStand::ONVOLLEDIG)
            return TE_GROOT;
        // Reads are cut to the room left, so the buffer cannot exceed max and the subtraction
        // cannot wrap. With max 8192 and 6000 bytes held, at most 2192 are read instead of a full
        // block of 4096.
        const size_t ruimte = max - verzoekBuffer.GetDataLen();
        const long n = leesTot(blok, ruimte < sizeof blok ? ruimte : sizeof blok, deadline);
        if (n == -2)
        {
            DLOG_TRACE("(HttpVerbinding::leesVerzoek) : geen volledig verzoek binnen de tijd.");
            return TE_LAAT;
        }
        // A peer that closes before its head is complete (0) is treated like a socket error: there
        // is no request to answer.
        if (n <= 0)
        {
            DLOG_TRACE("(HttpVerbinding::HandleRequest) Fout bij het lezen uit de socket.");
            return SOCKET_FOUT;
        }
        verzoekBuffer.AppendData(blok, static_cast<size_t>(n));
    }
}

wxString HttpVerbinding::geefKopTekst() const
{
    // Takes just the head, not what follows it. In ISO-8859-1 each byte is one character, so no
    // byte can make the conversion fail.
    return wxString(static_cast<const char*>(verzoekBuffer.GetData()), wxConvISO8859_1, kopLengte);
}

bool HttpVerbinding::isWebSocketVerzoek(const HttpRequest& verzoek)
{
    // The whole header value is compared, without regard to case; a list of several protocols does
    // not match.
    return verzoek.geefHeader(wxS("Upgrade")).IsSameAs(wxS("websocket"), false);
}

bool HttpVerbinding::HandleRequest()
{
    const int gelezen = leesVerzoek();
    // A head that breaks a limit still gets a 400, without a request object since none was parsed.
    // After a time-out or a lost peer the connection ends without an answer.
    if (gelezen == TE_GROOT)
    {
        stuurStatus(nullptr, 400);
        return false;
    }
    if (gelezen != GELEZEN)
        return false;

    HttpRequest verzoek(this, geefKopTekst());
    bool resultaat;
    // Must come before the choices below: it also sets alleenKop, which the upgrade test and
    // SendResponse read.
    const int32_t fout = keurVerzoek(verzoek);
    if (fout != 0)
        resultaat = stuurStatus(&verzoek, fout);
    else if (!isLeesVerzoek(verzoek))
        resultaat = config.verzoekHandler ? config.verzoekHandler(*this, verzoek) : (stuurStatus(&verzoek, 405), false);
    else if (isWebSocketVerzoek(verzoek) && !alleenKop)
    {
        // Here the version header just has to be present; its value is judged in
        // maakWebSocketVerbinding, so that a wrong version gets 426 and not 400.
        if (!verzoek.geefHeader(wxS("Connection")).empty() && !verzoek.geefHeader(wxS("Sec-WebSocket-Version")).empty()
            && WebSocket::isGeldigeSleutel(verzoek.geefHeader(wxS("Sec-WebSocket-Key"))))
            resultaat = maakWebSocketVerbinding(verzoek);
        else
            resultaat = stuurStatus(&verzoek, 400);
    }
    else if (config.verzoekHandler)
        resultaat = config.verzoekHandler(*this, verzoek);
    else
    {
        wxFileName bestand;
        // Each reason for not finding a file ends in the same 404, so the client cannot tell a
        // missing file from one outside the folder.
        if (zoekBestand(verzoek, bestand))
        {
            HttpResponse antwoord(this, &verzoek, bestand, wxString());
            resultaat = SendResponse(antwoord);
        }
        else
            resultaat = stuurStatus(&verzoek, 404);
    }
    if (!resultaat)
        DLOG_TRACE(" (HttpVerbinding::HandleRequest) : retkode = false.");
    return resultaat;
}

int32_t HttpVerbinding::keurVerzoek(const HttpRequest& verzoek)
{
    if (!verzoek.isGeldig() || !verzoek.heeftGeldigeHost())
        return 400;
    alleenKop = verzoek.methode == wxS("HEAD");
    return 0;
}

bool HttpVerbinding::isLeesVerzoek(const HttpRequest& verzoek)
{
    return verzoek.methode == wxS("GET") || verzoek.methode == wxS("HEAD");
}

std::string HttpVerbinding::geefKlantTekst() const
{
    return std::string(peerAdres.IPAddress().utf8_str());
}

void HttpVerbinding::meldProbleem(const char* herkomst, const wxString& tekst) const
{
    HttpLog::meld(geefKlantTekst(), herkomst, tekst);
}

bool HttpVerbinding::zoekBestand(const HttpRequest& verzoek, wxFileName& bestand) const
{
    wxString pad;
    if (config.dokumentMap.empty() || !verzoek.geefGedecodeerdPad(pad))
        return false;
    // The root is resolved as well: candidates are compared by real path, and a symbolic link in
    // the configured folder would otherwise make them all fail.
    const wxString wortel = echtPad(config.dokumentMap);
    if (wortel.empty())
        return false;

    // The candidates are tried in order and the first regular file wins, so the order of
    // standaardDokumenten decides what "/" shows.
    wxArrayString kandidaten;
    if (pad == wxS("/"))
    {
        for (const wxString& naam : config.standaardDokumenten)
            if (!naam.empty() && naam.find('/') == wxString::npos && naam != wxS("..") && naam != wxS("."))
                kandidaten.Add(config.dokumentMap + wxS("/") + naam);
    }
    else
        kandidaten.Add(config.dokumentMap + pad);

    for (const wxString& kandidaat : kandidaten)
    {
        // The slash after the root matters: with root /srv/www, the path /srv/www2/a would pass a
        // bare prefix test. Symbolic links are already resolved here, so a link that points
        // outside is refused too.
        const wxString echt = echtPad(kandidaat);
        if (echt.empty() || !echt.StartsWith(wortel + wxS("/")))
            continue; // missing, or it leads outside the web root
        struct stat st;
        const wxCharBuffer naam = echt.fn_str();
        // Directories, pipes and devices are refused here; opening a pipe, for instance, could
        // block the thread.
        if (!naam.data() || ::stat(naam.data(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        bestand = wxFileName(echt);
        return true;
    }
    return false;
}

bool HttpVerbinding::stuurStatus(const HttpRequest* verzoek, int32_t kode)
{
    // verzoek may be null, as it is when the head was refused before parsing.
    HttpResponse antwoord(this, verzoek, kode);
    if (kode == 405)
        antwoord.zetHeader(wxS("Allow"), wxS("GET, HEAD"));
    return SendResponse(antwoord);
}

// Writes the head and then the body from up to three sources: own content, shared content and an
// open file. After the first failed write nothing more is sent.
bool HttpVerbinding::SendResponse(HttpResponse& antwoord)
{
    if (gesloten || fd < 0)
    {
        DLOG_TRACE(" (HttpVerbinding::SendResponse) : retkode = false.");
        return false;
    }
    std::string kop = std::string(httpVersie) + " " + std::to_string(antwoord.geefKode()) + " "
                      + alsHeaderTekst(HttpStatus::geefTekst(antwoord.geefKode())) + "\r\n";
    for (const HttpHeader& h : antwoord.geefHeaders())
        kop += alsHeaderTekst(h.naam) + ": " + alsHeaderTekst(h.waarde) + "\r\n";
    kop += "\r\n";
    bool gelukt = schrijfAlles(kop.data(), kop.size());
    // A HEAD answer carries the same header lines as the GET would and stops here.
    if (alleenKop)
        return gelukt;
    const wxMemoryBuffer& inhoud = antwoord.geefInhoud();
    if (gelukt && inhoud.GetDataLen() > 0)
        gelukt = schrijfAlles(inhoud.GetData(), inhoud.GetDataLen());
    if (gelukt && antwoord.geefGedeeldeInhoud())
        gelukt = schrijfAlles(antwoord.geefGedeeldeInhoud()->data(), antwoord.geefGedeeldeInhoud()->size());
    if (gelukt && antwoord.geefBestand() >= 0)
    {
        // The file in blocks, as long as it was when it was opened.
        uint8_t blok[HttpResponse::LEES_BLOK];
        // A file that grows while it is being sent is cut at this length, so the body does not run
        // past what was measured at opening.
        uint64_t over = antwoord.geefBestandLengte();
        while (gelukt && over > 0)
        {
            const ssize_t n = ::read(antwoord.geefBestand(), blok, over < sizeof blok ? over : sizeof blok);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
            {
                gelukt = false; // the file shrank: the peer must not take a short body for the whole
                break;
            }
            gelukt = schrijfAlles(blok, static_cast<size_t>(n));
            over -= static_cast<uint64_t>(n);
        }
    }
    if (!gelukt)
        DLOG_TRACE(" (HttpVerbinding::SendResponse) : retkode = false.");
    return gelukt;
}

bool HttpVerbinding::maakWebSocketVerbinding(const HttpRequest& verzoek)
{
    // The 426 answer leaves isWebSocket false, so Entry closes the connection after it, even
    // though sending it succeeded.
    if (verzoek.geefHeader(wxS("Sec-WebSocket-Version")) != wxS("13"))
    {
        HttpResponse antwoord(this, &verzoek, 426);
        // The version this server speaks (RFC 6455 4.4).
        antwoord.zetHeader(wxS("Sec-WebSocket-Version"), wxS("13"));
        return SendResponse(antwoord);
    }
    HttpResponse antwoord(this, &verzoek, 101);
    antwoord.zetHeader(wxS("Upgrade"), wxS("websocket"));
    antwoord.zetHeader(wxS("Connection"), wxS("Upgrade"));
    // One of the offered subprotocols, not the whole list.
    const wxString protokollen = verzoek.geefHeader(wxS("Sec-WebSocket-Protocol"));
    if (!protokollen.empty())
    {
        // An offer of "chat, superchat" is answered with "chat". When the first entry is blank,
        // the header is left out and no subprotocol is chosen.
        wxString eerste = protokollen.BeforeFirst(',');
        eerste.Trim(true).Trim(false);
        if (!eerste.empty())
            antwoord.zetHeader(wxS("Sec-WebSocket-Protocol"), eerste);
    }
    antwoord.zetHeader(wxS("Sec-WebSocket-Accept"),
                       WebSocket::maakAcceptSleutel(verzoek.geefHeader(wxS("Sec-WebSocket-Key"))));
    if (!SendResponse(antwoord))
        return false;
    // Set after the 101 has gone out in full, because Entry starts reading frames on the strength
    // of this flag.
    isWebSocket = true;
    return true;
}

// Lets ontleed cut the buffer into frames and reacts through three callbacks. They can merely
// clear doorgaan; the result counts once ontleed returns. bericht is a member, so what ontleed
// leaves in it is still there on the next call.
bool HttpVerbinding::ParseFrame(wxMemoryBuffer& buffer, const HttpServerConfig& instellingen)
{
    bool doorgaan = true;
    WebSocket::Uitvoer uitvoer;
    uitvoer.bericht = [&](WebSocketMessage& b) {
        if (instellingen.berichtHandler)
            instellingen.berichtHandler(*this, b);
    };
    uitvoer.pong = [&](const uint8_t* data, size_t lengte) {
        if (!SendMessage(WebSocketMessage(WebSocketMessage::PONG, data, lengte)))
            doorgaan = false;
    };
    uitvoer.sluit = [&](uint16_t kode) {
        // Just the closes for a broken rule or limit are logged; an ordinary close by the peer is
        // not.
        if (kode == WebSocket::PROTOKOLFOUT || kode == WebSocket::GEEN_UTF8 || kode == WebSocket::TE_GROOT)
            meldProbleem("HttpVerbinding::ParseFrame", wxString::Format(wxS("WebSocket closed with %u"), kode));
        // The close code goes high byte first: 1002 is 0x03EA and becomes 0x03, 0xEA. Code 0
        // stands for no code and gives a close frame with an empty payload.
        uint8_t data[2] = {static_cast<uint8_t>(kode >> 8), static_cast<uint8_t>(kode)};
        SendMessage(WebSocketMessage(WebSocketMessage::SLUIT, data, kode ? 2 : 0));
        doorgaan = false;
    };
    // The smaller of the two limits applies to both frames and messages.
    const size_t max = instellingen.grenzen.maxBerichtGrootte < instellingen.grenzen.maxFrameGrootte
                           ? instellingen.grenzen.maxBerichtGrootte
                           : instellingen.grenzen.maxFrameGrootte;
    if (WebSocket::ontleed(buffer, bericht, max, uitvoer) == WebSocket::Stand::EINDE)
        doorgaan = false;
    return doorgaan;
}

bool HttpVerbinding::SendMessage(const WebSocketMessage& uit)
{
    // Enough for the longest unmasked frame head: two bytes plus an eight-byte length.
    uint8_t kop[10];
    const size_t kopLengte = WebSocket::maakFrameKop(uit.opcode, uit.data.GetDataLen(), kop);
    // Head and payload are separate writes without a lock here, so messages on one connection must
    // be sent one after the other.
    bool gelukt = schrijfAlles(kop, kopLengte);
    if (gelukt && uit.data.GetDataLen() > 0)
        gelukt = schrijfAlles(uit.data.GetData(), uit.data.GetDataLen());
    if (!gelukt)
        DLOG_TRACE(" (HttpVerbinding::SendMessage WebSocketMessage) : retkode = false.");
    return gelukt;
}

void HttpVerbinding::leesWebSockets()
{
    // Bytes behind the head already belong to the frames.
    wxMemoryBuffer frames(16384);
    if (verzoekBuffer.GetDataLen() > kopLengte)
        frames.AppendData(static_cast<const uint8_t*>(verzoekBuffer.GetData()) + kopLengte,
                          verzoekBuffer.GetDataLen() - kopLengte);
    verzoekBuffer.Clear();
    uint8_t blok[16384];
    for (;;)
    {
        // Parsing comes before the first read: a client may send frames right behind its
        // handshake, and waiting first would leave them unanswered.
        if (!ParseFrame(frames, config))
            return;
        // Between messages nothing is being answered: a server that stops
        // need not wait for this connection.
        zetFase(STIL);
        // The deadline is set anew for each read, so the idle time starts again whenever bytes
        // arrive.
        const long n = leesTot(blok, sizeof blok, nuMs() + static_cast<long long>(config.grenzen.rustTijdMs));
        if (n > 0)
            zetFase(ANTWOORD);
        if (n == -2)
        {
            // An idle peer is told why with a close frame, again high byte first. Its reply is not
            // parsed; sluitNetjes reads it away.
            uint8_t data[2] = {WebSocket::WEG >> 8, WebSocket::WEG & 0xFF};
            SendMessage(WebSocketMessage(WebSocketMessage::SLUIT, data, 2));
            return;
        }
        if (n <= 0)
            return;
        frames.AppendData(blok, static_cast<size_t>(n));
    }
}

void HttpVerbinding::sluitNetjes()
{
    if (gesloten || fd < 0)
        return;
    // Our side first, then whatever the peer still sends is read away for a
    // moment: closing with unread bytes would reset the connection and
    // could destroy the answer before the peer read it.
    // Answered (before the client can see our end): its next connection
    // may take this one's place.
    zetFase(KLAAR);
    ::shutdown(fd, SHUT_WR);
    uint8_t blok[4096];
    // Two bounds keep a peer from holding the thread here: one second in total and about one
    // megabyte of discarded bytes.
    const long long deadline = nuMs() + 1000;
    size_t weg = 0;
    while (weg < 1024 * 1024)
    {
        const long n = leesTot(blok, sizeof blok, deadline);
        if (n <= 0)
            break;
        weg += static_cast<size_t>(n);
    }
    sluitSocket();
}

// Shuts both directions without closing the descriptor, so its number cannot be reused while this
// thread still holds it. A second call does nothing and returns false.
bool HttpVerbinding::sluitSocket()
{
    if (gesloten || fd < 0)
        return false;
    const bool gelukt = ::shutdown(fd, SHUT_RDWR) == 0;
    // Set even when shutdown fails, for example because the peer is already gone, so later reads
    // and writes stop at their first test.
    gesloten = true;
    return gelukt;
}
