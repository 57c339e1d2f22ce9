#ifndef HTTP_CONNECTION_H
#define HTTP_CONNECTION_H

// One connection of the HTTP server: a detached thread per accepted client
// socket. It reads one request head (up to the empty line, within the size,
// line and time limits of its settings), answers it and closes the
// connection, except after a WebSocket upgrade, when it reads frames until
// the peer closes, a limit is broken or the connection stays idle too long.
//
// The thread does all I/O on the socket's descriptor itself, with waits
// that have time-outs; the GUI thread never watches a client socket. The
// socket object and the end signal belong to the server, which frees them
// once the thread has reported its end.

#include "httpRequest.h"
#include "httpResponse.h"
#include "server.h"
#include "webSocket.h"

#include <wx/buffer.h>
#include <wx/socket.h>
#include <wx/thread.h>

#include <atomic>
#include <memory>
#include <string>

class ZembrelDesktopSignaal;

class HttpVerbinding : public wxThread
{
public:
    // On the GUI thread, when the server accepts the socket; the thread is
    // not yet created or run.
    HttpVerbinding(HttpServer* server, wxSocketBase* socket, ZembrelDesktopSignaal* signaal,
                   const HttpServerConfig& config);
    ~HttpVerbinding() override;

    // Reads and answers one request. The library's default serves files
    // from the document folder; a derived connection gives its own.
    virtual bool HandleRequest();
    // Takes the settings, then HandleRequest.
    virtual bool verwerkMetConfig(const HttpServerConfig& nieuweConfig);
    // Writes the whole answer or gives up after the idle time without
    // progress. False when the socket failed.
    virtual bool SendResponse(HttpResponse& antwoord);
    // Sends the message as one unmasked frame with FIN set.
    virtual bool SendMessage(const WebSocketMessage& bericht);
    // Ends the connection: no more reads or writes (the descriptor itself
    // is closed by the server).
    virtual bool sluitSocket();

    void zetConfig(const HttpServerConfig& nieuweConfig);

    // Results of leesVerzoek.
    enum LeesResultaat { GELEZEN = 0, SOCKET_FOUT = 2, TE_LAAT = 3, TE_GROOT = 4 };
    // Where the connection is, for the server's limits and its stop:
    // waiting for the request head, answering it (or a WebSocket message),
    // answer sent and our side shut, an upgraded connection waiting for
    // its next message.
    enum Fase : int { KOP = 0, ANTWOORD = 1, KLAAR = 2, STIL = 3 };
    // Reads until the request head is complete (verzoekBuffer holds it,
    // kopLengte is its length), the head breaks a limit, the time for it
    // runs out or the peer goes.
    int leesVerzoek();
    // The head read by leesVerzoek, decoded as ISO-8859-1 (never through
    // the locale).
    wxString geefKopTekst() const;

    // The WebSocket opening handshake: 426 for a version other than 13,
    // else 101 and the connection reads frames from then on.
    bool maakWebSocketVerbinding(const HttpRequest& verzoek);
    // Parses every complete frame in the buffer and answers the protocol's
    // own frames; false when the connection must end.
    bool ParseFrame(wxMemoryBuffer& buffer, const HttpServerConfig& instellingen);

    // Pieces of the default request handling, for derived connections.
    // An upgrade request with its required headers present.
    static bool isWebSocketVerzoek(const HttpRequest& verzoek);
    // The file a GET request names: the target's path (decoded once, no
    // "..", no NUL) in the document folder, the default documents for "/";
    // found only when its real path lies inside the real document folder
    // and it is a regular file.
    bool zoekBestand(const HttpRequest& verzoek, wxFileName& bestand) const;
    // A status answer (400 and 404 with their page); 405 gets "Allow:
    // GET, HEAD".
    bool stuurStatus(const HttpRequest* verzoek, int32_t kode);
    // The checks before any request is answered: a valid request line and
    // Host (400 otherwise). A HEAD request is answered as its GET without
    // the body from here on. 0 when it may be answered, else the status.
    int32_t keurVerzoek(const HttpRequest& verzoek);
    // GET, or HEAD (answered as GET without the body).
    static bool isLeesVerzoek(const HttpRequest& verzoek);
    // A problem this client caused, for the log (rate-limited).
    void meldProbleem(const char* herkomst, const wxString& tekst) const;
    // The client's address as text ("" when unknown).
    std::string geefKlantTekst() const;

    const wxIPV4address& geefPeerAdres() const { return peerAdres; }
    HttpServer* geefServer() const { return server; }
    const HttpServerConfig& geefConfig() const { return config; }
    bool isUpgraded() const { return isWebSocket; }

protected:
    ExitCode Entry() override;

    // Reads what comes within the time; >0 bytes, 0 the peer closed, -1 an
    // error, -2 time ran out.
    long leesTot(void* doel, size_t grootte, long long deadlineMs);
    bool schrijfAlles(const void* bytes, size_t lengte);

    HttpServer* server;
    wxSocketBase* socket;
    wxIPV4address peerAdres;
    bool isWebSocket = false;
    bool alleenKop = false; // HEAD: no body
    std::unique_ptr<WebSocketMessage> bericht;
    wxMemoryBuffer verzoekBuffer;
    size_t kopLengte = 0;
    HttpServerConfig config;
    ZembrelDesktopSignaal* signaal;

private:
    friend class HttpServer;
    void leesWebSockets();
    void sluitNetjes();

    int fd = -1;
    bool gesloten = false;
    bool* beeindigd = nullptr; // the server's flag, set when the thread is done
    std::atomic<int>* fase = nullptr; // the server's, set as the connection goes on
    void zetFase(Fase nieuw)
    {
        if (fase != nullptr)
            fase->store(nieuw);
    }
    // Who writes the answer: the thread once it writes its first byte, or
    // the server, whose stop answers 503 for a thread that had not begun
    // in time. Only one of them ever writes.
    enum AntwoordStand : int { OPEN = 0, BEGONNEN = 1, OVERGENOMEN = 2 };
    std::atomic<int>* antwoordStand = nullptr; // the server's
    // False when the server answered this request already.
    bool begintAntwoord()
    {
        if (antwoordStand == nullptr)
            return true;
        int stand = OPEN;
        return antwoordStand->compare_exchange_strong(stand, BEGONNEN) || stand == BEGONNEN;
    }
    long long startMs = 0;
};

#endif
