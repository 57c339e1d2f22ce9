// The first picture query of a large collection on the window's HTTP
// server: 4,000 items, each with a picture and a bar-code picture, asked
// with both picture columns while the server has made none of their files
// yet (8,000 files to write), then the same query again. Beside the cold
// query one client keeps asking the icon: its latency shows whether the
// server still serves others meanwhile (target: the cold query answered
// 200 however long it takes; the icon's median under 16 ms), printed with
// its ratio to the icon's median on the idle server. A 10 ms timer
// in the window gives the GUI's worst lateness. Every client is on
// loopback and every loop ends by its own clock.

#include "MorvikVensterDB.h"
#include "benchHulp.h"
#include "benchWeb.h"
#include "desktopSocket.h"
#include "morvikbase.h"
#include "morvikgrid.h"

#include <algorithm>
#include <atomic>
#include <poll.h>
#include <thread>

using namespace benchHulp;
using benchWeb::draai;
using benchWeb::Klok;
using benchWeb::vraag;

namespace
{
    const int AANTAL = 4000;

    struct Meting
    {
        int kode = 0;
        double duur = 0;
        std::vector<double> ikoon; // ms per icon request
        size_t ikoonFout = 0;
        double klokErgste = 0;
    };

    // The picture query, with the icon asked beside it until it is answered.
    Meting meet(wxEventLoopBase& lus, uint16_t poort, const std::string& doel)
    {
        Meting m;
        Klok klok;
        klok.Start(10);
        std::atomic<bool> klaar{false};
        const double t0 = nu();
        std::thread query([&] {
            m.kode = vraag(poort, doel, nullptr, nullptr, 120000);
            m.duur = nu() - t0;
            klaar = true;
            wxWakeUpIdle();
        });
        std::thread ikoon([&] {
            const double einde = nu() + 300000.0;
            while (!klaar && nu() < einde)
            {
                const double t = nu();
                if (vraag(poort, "/favicon.ico", nullptr) == 200)
                    m.ikoon.push_back(nu() - t);
                else
                    ++m.ikoonFout;
                ::poll(nullptr, 0, 20);
            }
        });
        draai(lus, klaar);
        query.join();
        ikoon.join();
        klok.Stop();
        m.klokErgste = klok.ergste;
        std::sort(m.ikoon.begin(), m.ikoon.end());
        return m;
    }

    // The icon alone on the idle server: what its latency beside the
    // query is compared with.
    double ikoonAlleen(wxEventLoopBase& lus, uint16_t poort)
    {
        std::vector<double> tijden;
        std::atomic<bool> klaar{false};
        std::thread ikoon([&] {
            for (int i = 0; i < 50; ++i)
            {
                const double t = nu();
                if (vraag(poort, "/favicon.ico", nullptr) == 200)
                    tijden.push_back(nu() - t);
            }
            klaar = true;
            wxWakeUpIdle();
        });
        draai(lus, klaar);
        ikoon.join();
        return mediaan(tijden);
    }

    void druk(const char* wat, const Meting& m, double alleen)
    {
        const double med = m.ikoon.empty() ? 0 : m.ikoon[m.ikoon.size() / 2];
        const double ergste = m.ikoon.empty() ? 0 : m.ikoon.back();
        std::printf("%s: %8.0f ms, status %d (target 200)\n", wat, m.duur, m.kode);
        std::printf("  icon beside it: %zu answered, median %.1f ms, worst %.1f ms, %zu not 200 (target median under 16 ms)\n",
                    m.ikoon.size(), med, ergste, m.ikoonFout);
        std::printf("  ratio icon median beside it / on the idle server (%.1f ms): %.2f\n", alleen,
                    alleen > 0 ? med / alleen : 0.0);
        std::printf("  GUI timer's worst lateness: %6.1f ms\n", m.klokErgste);
    }
}

int main(int argc, char** argv)
{
    return metLus(argc, argv, true, [](wxEventLoopBase& lus, MorvikApplikatie& app, const std::string&) {
        maakGevuldeDatabase(app, AANTAL, true);

        KomponentLijst items;
        if (app.geefKomponentenVanLabel(wxS("Parts"), items, wxS(" order by 1 asc")) != 0)
            stop("the items were not read");
        const double begin = nu();
        geefAfbeeldingen(app, items, 2);
        app.walCheckpoint();
        items.Clear();
        std::printf("database built: %d items, each with two 150 x 150 pictures, in %.0f ms\n", AANTAL, nu() - begin);

        MorvikVensterDB* venster = nullptr;
        const uint16_t poort = benchWeb::startVensterMetServer(lus, venster);

        const std::string doel = "/?voerin=x&verzamelingkeuze=Parts&toonKolomVelden=kol1&toonKolomVelden=kol3"
                                 "&toonKolomVelden=kol6&sorteerkeuze=kol1";
        const double alleen = ikoonAlleen(lus, poort);
        std::printf("icon alone on the idle server: median %.1f ms of 50\n", alleen);
        druk("cold picture query of 4,000 items (8,000 picture files to write)", meet(lus, poort, doel), alleen);
        druk("the same query again (files written)", meet(lus, poort, doel), alleen);

        venster->Destroy();
        verwerkEvents(lus);
    });
}
