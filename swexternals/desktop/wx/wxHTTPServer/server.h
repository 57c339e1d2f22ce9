#ifndef HTTP_SERVER_H
#define HTTP_SERVER_H

// The HTTP/1.1 server with WebSocket upgrade. Its listening socket lives on
// the GUI thread and reports through socket events; every accepted client
// gets a connection thread (HttpVerbinding) that does the socket's I/O with
// time-outs. A derived server wires the three pure operations; the
// standard work for them is here (accepteerVerbindingen,
// ruimVerbindingOp), and HttpBestandServer uses exactly that. A server
// with its own connections derives from HttpServer, calls
// accepteerVerbindingen from verwerkServerEvent and ruimVerbindingOp from
// verwerkVerbindingGesloten, returns its own HttpVerbinding subclass from
// maakVerbinding, and calls sluitVerbindingen in its destructor.
//
// Limits, for a server that may face a network: a request head of at most
// 16 KiB and 100 header lines, received within 10 s of the accept however
// slowly it trickles in; at most 128 open connections at once, 16 of them
// from one client address (the next gets 503 at once and is closed). A
// connection is open until its answer is sent or its client closed it.
// When all slots are taken, the oldest connection that has not yet sent a
// whole request head gives way to the new one: idle clients cannot hold
// the server against those that ask something. WebSocket frames
// and messages of at most 1 MiB; an upgraded connection idle for 60 s is
// closed. Files are served only when their real path lies inside the
// document folder and they are regular files.

#include "desktopSocket.h"
#include "schakelaar.h"

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/filename.h>
#include <wx/socket.h>
#include <wx/timer.h>

#include <cstddef>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class HttpVerbinding;
class HttpRequest;
class WebSocketMessage;
class ZembrelDesktopSignaal;

// Queued by a connection thread when it ends; the event's id is the
// thread's id, its client data the client socket.
wxDECLARE_EVENT(wxEVT_VERBINDING_AFGESLOTEN, wxCommandEvent);

struct HttpGrenzen
{
    size_t maxKopGrootte = 16384;
    size_t maxKopRegels = 100;
    unsigned kopTijdMs = 10000;   // from accept to the end of the head
    unsigned rustTijdMs = 60000;  // an upgraded connection without input; a write without progress
    size_t maxVerbindingen = 128;
    // From one client address: one client can't lock the others out.
    size_t maxPerKlant = 16;
    size_t maxFrameGrootte = 1024 * 1024;
    size_t maxBerichtGrootte = 1024 * 1024;
    // A connection thread's stack: small enough that the C library keeps
    // the stacks of ended threads for the next ones (a fresh 8 MiB stack
    // per connection costs a map, faults and an unmap with a flush on
    // every core). Instrumented builds have larger frames.
#if defined(__SANITIZE_ADDRESS__)
    size_t draadStapel = 4 * 1024 * 1024;
#else
    size_t draadStapel = 512 * 1024;
#endif
    // How far below the accepting (GUI) thread the connection threads run
    // (nice steps): a crowd of clients building answers must not starve
    // the event loop that accepts them and answers its user.
    int draadNice = 10;
    // Accepted per listening-socket event; the socket reports again for
    // the rest, after the loop has had its turn.
    size_t maxAcceptPerStap = 32;
};

using HttpVerzoekHandler = bool (*)(HttpVerbinding& verbinding, HttpRequest& verzoek);
using HttpBerichtHandler = void (*)(HttpVerbinding& verbinding, WebSocketMessage& bericht);

class HttpServerConfig
{
public:
    // No folder; "index.html", "index.htm"; no handlers; the built-in pages.
    HttpServerConfig();
    // Serves the start page's folder; the start page after the two defaults.
    explicit HttpServerConfig(const wxFileName& startPagina);

    static const char* const standaardDokumentNamen[2];

    wxString dokumentMap;
    wxArrayString standaardDokumenten;
    HttpVerzoekHandler verzoekHandler = nullptr;
    HttpBerichtHandler berichtHandler = nullptr;
    const char* foutPagina400;
    const char* foutPagina404;
    HttpGrenzen grenzen;
};

class HttpServer : public wxEvtHandler
{
public:
    enum : int { SERVER_ID = 100, SOCKET_ID = 101 };

    HttpServer();
    // Ends the connections that still run (bounded wait). A derived server
    // whose connections use its own members calls sluitVerbindingen in its
    // own destructor.
    ~HttpServer() override;

    // Listens on the address (another server of this object is stopped
    // first). After a start on port 0 geefAdres has the port given.
    bool Start(const ZembrelDesktopIPv4Socket& adresIn, const HttpServerConfig& instellingen);
    // Closes the listening socket; false when there was none. Clients the
    // system accepted for it but this server had not yet taken get 503,
    // and no client is let in meanwhile; connections in progress go on.
    bool Stop();

    // How a stop deals with the requests in progress (milliseconds from
    // the start of sluitVerbindingen).
    struct Afmaken
    {
        // A request whose thread has not begun its answer by then (a busy
        // machine may keep the thread from running) is answered 503 here.
        unsigned beginnen = 0;
        // An answer begun goes on while its client takes its bytes; one
        // whose client took nothing for this long is cut off.
        unsigned stil = 0;
        // Answers still moving are cut off after this in all.
        unsigned hoogstens = 0;
        // Called when an answer moved: the stop is not hanging.
        std::function<void()> voortgang;
    };

    // Ends the running connections: those answering a request (or whose
    // request came in unread) get their whole answer as afmaken allows,
    // those with nothing in progress are shut at once. Then every one
    // still running is shut and waited for at most milliseconden. True
    // when all have ended.
    bool sluitVerbindingen(unsigned milliseconden, const Afmaken& afmaken);
    // The same with one time for all three of afmaken.
    bool sluitVerbindingen(unsigned milliseconden, unsigned afmaken = 0);

    const wxIPV4address& geefAdres() const { return adres; }
    uint16_t geefPoort() const { return adres.Service(); }
    const HttpServerConfig& geefConfig() const { return config; }
    // Settings for the connections accepted from now on (GUI thread), e.g.
    // a document folder named after the port a start on port 0 got.
    void zetConfig(const HttpServerConfig& instellingen) { config = instellingen; }
    // Connections whose thread has not ended (from that client address).
    size_t geefAantalActief() const;
    // Open connections, those the limits count.
    size_t geefAantalOpen() const { return telOpen(nullptr, false); }
    size_t geefAantalActief(const std::string& adres) const;
    // The peer's address of a connected socket as text; "" when unknown.
    static std::string klantAdres(int fd);
    // Connections held (socket still open), ended or not.
    size_t geefAantalVerbindingen() const { return klanten.size(); }

    void OnServerEvent(wxSocketEvent& event);
    void OnSocketEvent(wxSocketEvent& event);
    void verwerkVerbindingEvent(wxCommandEvent& event);

    // 0 stopped, 1 running; read by the owner.
    Schakelaar status;

protected:
    virtual void verwerkServerEvent(wxSocketEvent& event) = 0;
    virtual void verwerkSocketEvent(wxSocketEvent& event) = 0;
    virtual void verwerkVerbindingGesloten(wxCommandEvent& event) = 0;

    // Accepts every waiting client: over the limit it answers 503 and
    // closes; otherwise it makes the connection (maakVerbinding) and runs
    // its thread at once.
    void accepteerVerbindingen();
    // Frees the socket and signal of the connection whose end the event
    // reports, once its thread no longer uses them; never waits for that:
    // a thread that has not yet set its flag is looked at again shortly.
    void ruimVerbindingOp(wxCommandEvent& event);
    // The connection thread for an accepted socket, not yet created or run.
    virtual HttpVerbinding* maakVerbinding(wxSocketBase* socket, ZembrelDesktopSignaal* signaal);

    wxSocketServer* luisterSocket = nullptr;
    HttpServerConfig config;
    wxIPV4address adres;

private:
    struct Klant
    {
        wxSocketBase* socket = nullptr;
        std::string adres;
        std::unique_ptr<ZembrelDesktopSignaal> signaal;
        bool beeindigd = false; // set under the signal's mutex by the thread
        // Where the thread is (HttpVerbinding::Fase), set by the thread.
        std::atomic<int> fase{0};
        // HttpVerbinding::AntwoordStand.
        std::atomic<int> antwoordStand{0};
        // Accept order, for the oldest idle connection.
        uint64_t volgnummer = 0;
        // Shut to make room: no longer counted.
        bool verdrongen = false;
    };
    void weiger(wxSocketBase* socket);
    // The 503 of a server that cannot take the request, bytes the client
    // sent read away around it; then our side is shut.
    static void stuur503(int fd);
    // Open connections (of one address when given): not ended, answer not
    // yet sent, not made room for; with nagaan, those whose client closed
    // them are not counted either.
    size_t telOpen(const std::string* adres, bool nagaan) const;
    // Shuts the oldest open connection that is still waiting for its
    // request head (those without unread bytes first); false when there
    // is none.
    bool maakRuimte();
    void verwijder(std::map<wxSocketBase*, std::unique_ptr<Klant>>::iterator it);
    // Frees the reported connections whose threads have ended; true when
    // some are still to go.
    bool ruimGemeldeOp();

    std::map<wxSocketBase*, std::unique_ptr<Klant>> klanten;
    uint64_t aanvaard = 0;
    // Reported as ended while their thread was still on its last steps.
    std::vector<wxSocketBase*> gemeld;
    wxTimer opruimKlok;

    wxDECLARE_EVENT_TABLE();
};

// A server of the files of its document folder, with the library's own
// request handling.
class HttpBestandServer : public HttpServer
{
public:
    ~HttpBestandServer() override;

protected:
    void verwerkServerEvent(wxSocketEvent& event) override;
    void verwerkSocketEvent(wxSocketEvent& event) override;
    void verwerkVerbindingGesloten(wxCommandEvent& event) override;
};

#endif
