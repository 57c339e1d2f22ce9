#ifndef MORVIKWEBSERVER_H
#define MORVIKWEBSERVER_H

// The program's web server: the HTTP library's server with a connection of
// its own that serves the web root's files, its default documents and the
// query page of the main grid.
//
// A query-page request never touches the grid from its connection thread:
// the grid, the application's current collection and the database belong
// to the GUI thread. The connection hands its request to the GUI thread
// (CallAfter) and waits a bounded time for the page's data, which it then
// turns into HTML itself; when the GUI does not answer in time, or the
// grid cannot answer (no collection view), the client gets 503. Every
// response carries the page of its own request, made in memory: nothing a
// request asks is written to the web root but the pictures of its items.
// The pages in flight share a memory budget; a request that finds it
// spent waits for it a bounded time, then gets 503.
//
// Nothing a request does reaches the user's screen: what the GUI thread
// logs while it works for a request goes to the web log (HttpLog), one
// line per client and problem a minute.

#include "connection.h"
#include "morvikKomponentLezer.h"
#include "server.h"

#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class MorvikGridBasis;

// The query-page keys of one request, decoded (UTF-8).
struct MorvikWebVraag
{
    bool uitvoeren = false; // "voerin=" was present
    std::string zoekterm;
    std::string verzameling;
    std::vector<std::string> kolommen;
    std::string sortering;
    bool heeftSortering = false;

    bool operator==(const MorvikWebVraag& ander) const
    {
        return uitvoeren == ander.uitvoeren && zoekterm == ander.zoekterm && verzameling == ander.verzameling &&
               kolommen == ander.kolommen && sortering == ander.sortering && heeftSortering == ander.heeftSortering;
    }

    // Splits the query text at "&" (a "\" keeps a "&" inside its part) and
    // reads each part's name: a name that contains a key sets it, the
    // value being the text after the first "=", percent-decoded with "+"
    // as a blank. False for a value that does not decode (bad escape, NUL,
    // invalid UTF-8).
    static bool lees(const wxString& query, MorvikWebVraag& vraag);
};

// The page of one set of query data, made once by the first request that
// sends it and shared by the requests answered from the same data while
// any of them sends it.
struct MorvikGedeeldePagina
{
    std::mutex mutex;
    std::weak_ptr<const std::string> pagina;
};

// What the grid gathered for one query page on the GUI thread; the
// connection thread writes the HTML from it. Without picture columns the
// rows travel as the records read for this request (owned here, shared by
// the requests answered from the same read, never written to), and their
// cell texts are made on the connection thread, off the GUI thread.
struct MorvikQueryGegevens
{
    // Ready markup: head, form and the headings before the result table.
    std::string voorDeel;
    // The shown columns, in column order.
    std::vector<int> kolommen;
    // Either per row one text per shown column (plain text, except the
    // image columns, which hold markup)...
    std::vector<std::string> cellen;
    // ... or the rows themselves.
    std::shared_ptr<const KomponentLijst> records;
    size_t rijen = 0;
    // With the records: per row one cell per picture column shown, in
    // column order (made with their files on the GUI thread).
    std::vector<std::string> afbeeldingCellen;
    // Ready markup after the table's rows: table end, footer, page end.
    std::string naDeel;

    // Builds the whole page, every line end CR LF; cell texts are escaped
    // here.
    std::string maakPagina() const;
    // About how many bytes maakPagina makes (for the memory budget).
    size_t schatGrootte() const;
    // The page as made for the first request that sent it.
    std::shared_ptr<MorvikGedeeldePagina> gedeeld = std::make_shared<MorvikGedeeldePagina>();
    // The plain text of one cell of a column that is no picture.
    static wxString celTekst(const Komponent& komponent, int kolom);
};

// The rows of one query page, read a slice at a time on the GUI thread.
struct MorvikWebLezing
{
    std::shared_ptr<KomponentLijst> rijen;
    std::unique_ptr<MorvikKomponentLezer> lezer;
};

class MorvikHTTPServer;

// One query-page request on its way to the GUI thread and back.
struct MorvikWebOpdracht
{
    MorvikWebVraag vraag;
    std::mutex mutex;
    std::condition_variable conditie;
    bool klaar = false;
    bool opgegeven = false; // the connection stopped waiting
    int kode = 503;
    std::shared_ptr<const MorvikQueryGegevens> gegevens;
    // The client's address, for the log.
    std::string klant;
};

// Memory of the pages in flight, bounded: a crowd of clients asking large
// pages waits for its turn rather than taking the machine's memory.
class MorvikPaginaGeheugen
{
public:
    explicit MorvikPaginaGeheugen(size_t max) : max(max) {}
    // Takes bytes from the budget, waiting at most this long; a page larger
    // than the whole budget is let through alone. False: no room in time.
    bool neem(size_t bytes, std::chrono::milliseconds wacht);
    void geefTerug(size_t bytes);
    // Changes a taken amount to what it became, without waiting.
    void pasAan(size_t van, size_t naar);
    size_t geefInGebruik();
    // The server goes: nobody waits for memory any more.
    void sluit();

private:
    std::mutex mutex;
    std::condition_variable vrij;
    size_t max;
    bool gesloten = false;
    size_t inGebruik = 0;
};

class MorvikHTTPVerbinding : public HttpVerbinding
{
public:
    MorvikHTTPVerbinding(MorvikHTTPServer* server, wxSocketBase* socket, ZembrelDesktopSignaal* signaal,
                         const HttpServerConfig& config);

    bool HandleRequest() override;
    bool verwerkMetConfig(const HttpServerConfig& nieuweConfig) override;

    // How long a query-page request waits for the GUI thread (a test may
    // shorten it).
    static constexpr unsigned GUI_WACHTTIJD_MS = 10000;
    static std::atomic<unsigned> guiWachttijdMs;

private:
    bool beantwoordQuery(const HttpRequest& verzoek, const MorvikWebVraag& vraag);
    // The page of the data: the one another request already made, or made
    // now within the memory budget; null when the budget had no room.
    std::shared_ptr<const std::string> geefPagina(const std::shared_ptr<const MorvikQueryGegevens>& gegevens);

    MorvikHTTPServer* morvikServer;
};

class MorvikHTTPServer : public HttpServer
{
public:
    explicit MorvikHTTPServer(MorvikGridBasis* grid);
    // Answers every waiting query-page request with 503, then ends the
    // connections (bounded wait) before the grid they ask goes.
    ~MorvikHTTPServer() override;

    MorvikGridBasis* geefGrid() const { return grid; }
    // The query page's file in the web root; a query sent to it is
    // answered as one sent to "/".
    static constexpr const char* PAGINA_NAAM = "morvikhttpquery.html";

    // From a connection thread: hands the request to the GUI thread. False
    // when the server is closing (the request is not queued).
    bool plaatsOpdracht(const std::shared_ptr<MorvikWebOpdracht>& opdracht);
    // Waiting requests not yet answered (for tests).
    size_t geefAantalOpdrachten();
    // Passes of the pump so far: a waiting connection sees the GUI thread
    // still working through the requests.
    uint64_t geefPompBeurten() const { return pompBeurten.load(); }
    // True while a pass of the pump runs.
    bool isPompBezig() const { return pompBezig.load(); }
    // Passes of the pump that gave the event loop its turn in the middle
    // of a read (for tests).
    uint64_t geefOnderbrokenLezingen() const { return onderbrokenLezingen.load(); }

    // A test may stand in for the grid's answer (GUI thread).
    std::function<int(const MorvikWebVraag&, MorvikQueryGegevens&)> opdrachtNaad;
    // How long one pass of the pump may keep the GUI thread before the
    // event loop gets its turn (a slice of rows, or a request already
    // started, is finished first), and the rows of a slice; a test may
    // make both smaller.
    std::chrono::milliseconds pompTijd{8};
    size_t rijenPerPlak = 256;
    // True while a read waits for the next turn of the pump (for tests).
    bool isLezingOpen() const { return lopend != nullptr; }
    // When the server goes: how long a request in progress has to begin
    // its answer (503 otherwise), how long an answer begun may go without
    // its client taking a byte, and how long answers that keep moving may
    // take in all. Each moving answer is a step of a stop after a signal;
    // without one the stop ends after 2.5 s, and after a minute in all.
    static constexpr unsigned AFMAAK_TIJD_MS = 1500;
    static constexpr unsigned AFMAAK_STIL_MS = 2000;
    static constexpr unsigned AFMAAK_HOOGSTENS_MS = 30000;
    // The budget of the pages in flight (256 MB; a test may change it).
    static constexpr size_t PAGINA_GEHEUGEN = 256u * 1024 * 1024;
    const std::shared_ptr<MorvikPaginaGeheugen>& geefPaginaGeheugen() const { return paginaGeheugen; }

protected:
    void verwerkServerEvent(wxSocketEvent& event) override;
    void verwerkSocketEvent(wxSocketEvent& event) override;
    void verwerkVerbindingGesloten(wxCommandEvent& event) override;
    HttpVerbinding* maakVerbinding(wxSocketBase* socket, ZembrelDesktopSignaal* signaal) override;

private:
    // GUI thread: answers waiting requests for a few milliseconds, then
    // lets the event loop run (timers, paint, input) before the next ones.
    void pomp();
    // Runs one question for every request in the group (the same question,
    // waiting at the same moment): answers them at once, or starts the read
    // of their rows.
    void voerOpdrachtenUit(const std::vector<std::shared_ptr<MorvikWebOpdracht>>& groep);
    // Reads on in the open read until it is done or the pass's time is up;
    // true when it is over (answered, or put back to start again).
    bool leesVerder(std::chrono::steady_clock::time_point begin);
    // Ends the open read; with opnieuw its requests wait for a new one,
    // first in line.
    void stopLezing(bool opnieuw);
    // Answers every waiting request with 503; how many were waiting.
    size_t beeindigOpdrachten();

    // The read whose statement stays open between passes of the pump: the
    // database connection is the GUI's, so it ends the read before any
    // statement that cannot run beside it (and before a close), and a
    // change on the connection meanwhile makes it start again.
    struct Lezing
    {
        std::vector<std::shared_ptr<MorvikWebOpdracht>> groep;
        std::shared_ptr<MorvikQueryGegevens> gegevens;
        MorvikWebLezing rijen;
        int64_t wijzigingen = 0;
        int pogingen = 0;
        // The next row whose picture cells are to be made, once read.
        size_t afbeeldingRij = 0;
    };
    std::unique_ptr<Lezing> lopend;
    bool lezerAangemeld = false;
    void meldLezerAan(bool aan);
    int64_t geefWijzigingen() const;

    MorvikGridBasis* grid;
    std::atomic<uint64_t> pompBeurten{0};
    std::atomic<uint64_t> onderbrokenLezingen{0};
    std::atomic<bool> pompBezig{false};
    std::mutex opdrachtMutex;
    bool sluitend = false;
    // Under opdrachtMutex: the requests in arrival order, and whether the
    // pump is on its way (a CallAfter or the timer), so that one request
    // posts at most one event however many arrive.
    std::deque<std::shared_ptr<MorvikWebOpdracht>> opdrachten;
    bool pompGepland = false;
    wxTimer pompKlok;
    // Shared with the pages, which may outlive the server by a moment.
    std::shared_ptr<MorvikPaginaGeheugen> paginaGeheugen = std::make_shared<MorvikPaginaGeheugen>(PAGINA_GEHEUGEN);
};

#endif
