// The built-in HTTP server of a window that shows a 10,000-item collection:
// 200 sequential query requests (total time, target under 5 s), then 64
// clients asking for the query page for 10 s, once as the stored page and
// once as a query with two columns. A 10 ms timer runs in the window the
// whole time; its worst lateness is how long the GUI was blocked (target
// under 100 ms while loaded, 50 ms for the sequential run). The queries
// carry a sort choice, as the page's form always sends one (a query
// without it is logged as a meddled URL).

#include "MorvikVensterDB.h"
#include "benchHulp.h"
#include "desktopSocket.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/timer.h>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>

using namespace benchHulp;

namespace
{
    // Asks once; the status code, 0 when nothing came.
    int vraag(uint16_t poort, const std::string& doel, size_t* bytes)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(poort);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
        {
            ::close(fd);
            return 0;
        }
        const std::string verzoek = "GET " + doel + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
        ::send(fd, verzoek.data(), verzoek.size(), MSG_NOSIGNAL);
        std::string antwoord;
        char blok[65536];
        for (;;)
        {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 30000) <= 0)
                break;
            const ssize_t n = ::recv(fd, blok, sizeof blok, 0);
            if (n <= 0)
                break;
            antwoord.append(blok, static_cast<size_t>(n));
        }
        ::close(fd);
        if (bytes)
            *bytes = antwoord.size();
        return antwoord.size() > 12 ? std::atoi(antwoord.substr(9, 3).c_str()) : 0;
    }

    // The window's timer: how late each tick comes.
    class Klok : public wxTimer
    {
    public:
        void Notify() override
        {
            const double t = nu();
            if (vorige > 0)
                ergste = std::max(ergste, t - vorige - 10.0);
            vorige = t;
        }
        void herstel()
        {
            vorige = 0;
            ergste = 0;
        }
        double vorige = 0;
        double ergste = 0;
    };

    // Turns the loop until the flag is set.
    void draai(wxEventLoopBase& lus, const std::atomic<bool>& klaar)
    {
        while (!klaar)
        {
            if (lus.Pending())
                lus.Dispatch();
            else
                lus.DispatchTimeout(2);
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
    }

    struct Belasting
    {
        size_t gedaan = 0, fout = 0, bytes = 0;
    };

    Belasting belast(wxEventLoopBase& lus, uint16_t poort, const std::string& doel, int klanten, double seconden)
    {
        std::atomic<bool> klaar{false};
        std::atomic<size_t> gedaan{0}, fout{0}, bytes{0};
        const double einde = nu() + seconden * 1000.0;
        std::vector<std::thread> draden;
        std::atomic<int> bezig{klanten};
        for (int i = 0; i < klanten; ++i)
            draden.emplace_back([&] {
                while (nu() < einde)
                {
                    size_t n = 0;
                    if (vraag(poort, doel, &n) == 200)
                    {
                        ++gedaan;
                        bytes += n;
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
        draai(lus, klaar);
        for (std::thread& d : draden)
            d.join();
        return {gedaan.load(), fout.load(), bytes.load()};
    }
}

int main(int argc, char** argv)
{
    const std::string map = maakPriveThuis();
    startToolkit(argc, argv, false);
    {
        wxGUIEventLoop lus;
        wxEventLoopBase::SetActive(&lus);
        MorvikApplikatie& app = wxGetApp();
        const int ITEMS = 10000;
        maakGevuldeDatabase(app, ITEMS, false);

        auto* venster = new MorvikVensterDB(nullptr);
        venster->Show();
        if (venster->morvikStart(true, false, false) != 0)
            stop("the window did not start the database");
        verwerkEvents(lus);
        if (venster->startHTTPServerOp(ZembrelDesktopIPv4Socket(wxS("127.0.0.1"), 0)) != 0)
            stop("the server did not start");
        const uint16_t poort = venster->geefGridBasis()->geefHTTPServerAdres().geefPoort();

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

        const struct
        {
            const char* naam;
            std::string doel;
        } soorten[] = {{"stored query page (GET /)", "/"},
                       {"query of all 10,000 items, 2 columns",
                         "/?voerin=x&toonKolomVelden=kol1&toonKolomVelden=kol8&sorteerkeuze=kol1"}};
        for (const auto& soort : soorten)
        {
            klok.herstel();
            const Belasting b = belast(lus, poort, soort.doel, 64, 10.0);
            std::printf("64 clients for 10 s, %s: %7.1f requests/s served, %zu not 200, %.1f MB sent\n", soort.naam,
                        static_cast<double>(b.gedaan) / 10.0, b.fout, static_cast<double>(b.bytes) / 1e6);
            std::printf("  GUI timer's worst lateness: %6.1f ms (target under 100 ms)\n", klok.ergste);
        }
        klok.Stop();

        venster->Destroy();
        verwerkEvents(lus);
        wxEventLoopBase::SetActive(nullptr);
    }
    sluitAf();
    return 0;
}
