// The built-in HTTP server of a window that shows a 10,000-item collection:
// 200 sequential query requests (total time, target under 5 s); 64 clients
// asking the full query of all 10,000 items for 20 s (requests per second,
// median and worst latency, the added peak memory against 2 x page x 64 +
// 100 MB); then one address that tries to hold 128 trickling connections
// beside 8 ordinary clients (every ordinary request must be served). A
// 10 ms timer runs in the window the whole time; its worst lateness is how
// long the GUI was blocked (target under 100 ms while loaded, 50 ms for
// the sequential run). Every client is on loopback, each loaded client from
// a loopback address of its own, and every loop ends by its own clock.

#include "MorvikVensterDB.h"
#include "benchHulp.h"
#include "benchWeb.h"
#include "desktopSocket.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>

using namespace benchHulp;

namespace
{
    using benchWeb::draai;
    using benchWeb::Klok;
    using benchWeb::rssMB;
    using benchWeb::vraag;

    // The loopback address of client i: each its own, as 64 users on 64
    // machines, so that the server's share per address does not turn the
    // load into refusals.
    std::string klantAdres(int i)
    {
        return "127.0.1." + std::to_string(1 + i % 250);
    }

    struct Belasting
    {
        size_t gedaan = 0, fout = 0, bytes = 0;
        std::vector<double> duren; // ms per request answered 200
        double piekMB = 0;
    };

    Belasting belast(wxEventLoopBase& lus, uint16_t poort, const std::string& doel, int klanten, double seconden)
    {
        std::atomic<bool> klaar{false};
        std::atomic<size_t> gedaan{0}, fout{0}, bytes{0};
        std::mutex durenSlot;
        std::vector<double> duren;
        const double einde = nu() + seconden * 1000.0;
        std::vector<std::thread> draden;
        std::atomic<int> bezig{klanten};
        for (int i = 0; i < klanten; ++i)
            draden.emplace_back([&, i] {
                const std::string bron = klantAdres(i);
                while (nu() < einde)
                {
                    size_t n = 0;
                    const double t0 = nu();
                    if (vraag(poort, doel, &n, bron.c_str()) == 200)
                    {
                        ++gedaan;
                        bytes += n;
                        std::lock_guard<std::mutex> slot(durenSlot);
                        duren.push_back(nu() - t0);
                    }
                    else
                        ++fout;
                }
                if (--bezig == 0)
                {
                    klaar = true;
                    wxWakeUpIdle();
                }
            });
        const double piek = draai(lus, klaar);
        for (std::thread& d : draden)
            d.join();
        std::sort(duren.begin(), duren.end());
        return {gedaan.load(), fout.load(), bytes.load(), duren, piek};
    }
}

int main(int argc, char** argv)
{
    return metLus(argc, argv, false, [](wxEventLoopBase& lus, MorvikApplikatie& app, const std::string&) {
        const int ITEMS = 10000;
        maakGevuldeDatabase(app, ITEMS, false);

        MorvikVensterDB* venster = nullptr;
        const uint16_t poort = benchWeb::startVensterMetServer(lus, venster);

        Klok klok;
        klok.Start(10);

        // 200 sequential queries, one client.
        {
            klok.herstel();
            std::atomic<bool> klaar{false};
            size_t goed = 0;
            const double t0 = nu();
            std::thread klant([&] {
                for (int i = 0; i < 200; ++i)
                    goed += vraag(poort,
                                  "/?voerin=x&toonKolomVelden=kol1&sorteerkeuze=kol1&zoekveld=" + std::to_string(i % 97)
                                      + "1",
                                  nullptr) == 200;
                klaar = true;
                wxWakeUpIdle();
            });
            draai(lus, klaar);
            klant.join();
            std::printf("200 sequential queries: %8.0f ms (%zu answered 200; target under 5000 ms)\n", nu() - t0, goed);
            std::printf("  GUI timer's worst lateness: %6.1f ms (target under 50 ms)\n", klok.ergste);
        }

        // 64 clients, the full query of all 10,000 items, for 20 s.
        {
            const std::string doel = "/?voerin=x&toonKolomVelden=kol1&toonKolomVelden=kol2&toonKolomVelden=kol4"
                                     "&toonKolomVelden=kol7&toonKolomVelden=kol8&toonKolomVelden=kol9"
                                     "&toonKolomVelden=kol11&sorteerkeuze=kol1";
            size_t pagina = 0;
            {
                std::atomic<bool> klaar{false};
                std::thread klant([&] {
                    vraag(poort, doel, &pagina);
                    klaar = true;
                    wxWakeUpIdle();
                });
                draai(lus, klaar);
                klant.join();
            }
            const double rssVoor = rssMB();
            klok.herstel();
            const Belasting b = belast(lus, poort, doel, 64, 20.0);
            const double mediaan = b.duren.empty() ? 0 : b.duren[b.duren.size() / 2];
            const double ergste = b.duren.empty() ? 0 : b.duren.back();
            const double grens = 2.0 * static_cast<double>(pagina) * 64 / 1048576.0 + 100;
            std::printf("64 clients for 20 s, full query of all 10,000 items (page %.2f MB):\n",
                        static_cast<double>(pagina) / 1e6);
            std::printf("  %7.1f requests/s served, %zu not 200, %.1f MB sent\n", static_cast<double>(b.gedaan) / 20.0,
                        b.fout, static_cast<double>(b.bytes) / 1e6);
            std::printf("  latency: median %.0f ms, worst %.0f ms\n", mediaan, ergste);
            std::printf("  GUI timer's worst lateness: %6.1f ms (target under 100 ms)\n", klok.ergste);
            std::printf("  peak RSS added: %.0f MB (bound 2 x page x 64 + 100 MB = %.0f MB)\n", b.piekMB - rssVoor,
                        grens);
        }

        // One hostile address beside 8 ordinary clients for 10 s: it tries
        // to hold 128 connections that trickle a byte every 500 ms and
        // reconnects whatever is closed.
        {
            klok.herstel();
            std::atomic<bool> klaar{false};
            std::atomic<size_t> gediend{0}, geweigerd{0};
            std::atomic<size_t> meesteGehouden{0};
            const double einde = nu() + 10000.0;
            std::thread vijand([&] {
                std::vector<int> fds;
                const std::string kop = "GET / HTTP/1.1\r\nHost: x\r\nX-Wacht: ";
                std::vector<size_t> plek;
                while (nu() < einde)
                {
                    while (fds.size() < 128 && nu() < einde)
                    {
                        const int fd = verbindOpLoopback(poort, "127.0.0.2");
                        if (fd < 0)
                            break;
                        fds.push_back(fd);
                        plek.push_back(0);
                    }
                    // The server's answer to a connection over the address's
                    // share comes after the connect: only what is still open
                    // half a second later is held.
                    ::poll(nullptr, 0, 500);
                    // One byte on each; the closed ones are dropped.
                    size_t open = 0;
                    for (size_t i = 0; i < fds.size(); ++i)
                    {
                        char c = plek[i] < kop.size() ? kop[plek[i]] : 'a';
                        ++plek[i];
                        pollfd p{fds[i], POLLIN, 0};
                        const bool dicht = (::poll(&p, 1, 0) > 0)
                                           || ::send(fds[i], &c, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1;
                        if (dicht)
                        {
                            ::close(fds[i]);
                            fds[i] = -1;
                        }
                        else
                            ++open;
                    }
                    meesteGehouden = std::max<size_t>(meesteGehouden, open);
                    std::vector<int> nog;
                    std::vector<size_t> nogPlek;
                    for (size_t i = 0; i < fds.size(); ++i)
                        if (fds[i] >= 0)
                        {
                            nog.push_back(fds[i]);
                            nogPlek.push_back(plek[i]);
                        }
                    fds.swap(nog);
                    plek.swap(nogPlek);
                }
                for (int fd : fds)
                    ::close(fd);
            });
            std::atomic<int> bezig{8};
            std::vector<std::thread> gewoon;
            for (int i = 0; i < 8; ++i)
                gewoon.emplace_back([&, i] {
                    const std::string bron = klantAdres(i);
                    int n = 0;
                    while (nu() < einde)
                    {
                        const std::string doel =
                            "/?voerin=x&toonKolomVelden=kol1&sorteerkeuze=kol1&zoekveld=" + std::to_string((i * 31 + n++) % 97);
                        if (vraag(poort, doel, nullptr, bron.c_str()) == 200)
                            ++gediend;
                        else
                            ++geweigerd;
                    }
                    if (--bezig == 0)
                    {
                        klaar = true;
                        wxWakeUpIdle();
                    }
                });
            draai(lus, klaar);
            for (std::thread& t : gewoon)
                t.join();
            vijand.join();
            std::printf("one address holding up to 128 trickling connections beside 8 ordinary clients, 10 s:\n");
            std::printf("  ordinary requests served %zu of %zu (target: all); the hostile address held at most %zu\n",
                        gediend.load(), gediend.load() + geweigerd.load(), meesteGehouden.load());
            std::printf("  GUI timer's worst lateness: %6.1f ms (target under 100 ms)\n", klok.ergste);
        }
        klok.Stop();

        venster->Destroy();
        verwerkEvents(lus);
    });
}
