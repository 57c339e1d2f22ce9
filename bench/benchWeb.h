#ifndef BENCHWEB_H
#define BENCHWEB_H

// What the benchmarks of the HTTP server share: a client that asks once
// over loopback, the window's timer whose lateness shows how long the GUI
// was blocked, the loop turned while clients work, the memory figure, and
// the window started on the open database with its server listening.

#include "MorvikVensterDB.h"
#include "benchHulp.h"
#include "desktopSocket.h"
#include "morvikgrid.h"
#include "../tests/common/lusVerbinding.h"

#include <wx/timer.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace benchWeb
{
    // Resident memory of this process, in MB.
    inline double rssMB()
    {
        return static_cast<double>(std::max(benchHulp::residentVan(::getpid()).kb, 0LL)) / 1024.0;
    }

    // Asks once, from the loopback address bron when given; the status
    // code, 0 when nothing came. Only the status line is kept: the body is
    // counted and dropped, so that the clients' buffers, which live in this
    // process too, stay out of the server's memory figure. Gives up after
    // stilMs without a byte.
    inline int vraag(uint16_t poort, const std::string& doel, size_t* bytes, const char* bron = nullptr,
                     int stilMs = 30000)
    {
        const int fd = verbindOpLoopback(poort, bron);
        if (fd < 0)
            return 0;
        const std::string verzoek = "GET " + doel + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
        ::send(fd, verzoek.data(), verzoek.size(), MSG_NOSIGNAL);
        std::string kop;
        size_t ontvangen = 0;
        char blok[65536];
        for (;;)
        {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, stilMs) <= 0)
                break;
            const ssize_t n = ::recv(fd, blok, sizeof blok, 0);
            if (n <= 0)
                break;
            if (kop.size() < 16)
                kop.append(blok, std::min<size_t>(static_cast<size_t>(n), 16 - kop.size()));
            ontvangen += static_cast<size_t>(n);
        }
        ::close(fd);
        if (bytes)
            *bytes = ontvangen;
        return kop.size() > 12 ? std::atoi(kop.substr(9, 3).c_str()) : 0;
    }

    // The window's 10 ms timer: how late each tick comes.
    class Klok : public wxTimer
    {
    public:
        void Notify() override
        {
            const double t = benchHulp::nu();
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

    // The main window on the open database, shown, with its HTTP server on
    // a port of loopback the system gives; that port.
    inline uint16_t startVensterMetServer(wxEventLoopBase& lus, MorvikVensterDB*& venster)
    {
        venster = new MorvikVensterDB(nullptr);
        venster->Show();
        if (venster->morvikStart(true, false, false) != 0)
            benchHulp::stop("the window did not start the database");
        benchHulp::verwerkEvents(lus);
        if (venster->startHTTPServerOp(ZembrelDesktopIPv4Socket(wxS("127.0.0.1"), 0)) != 0)
            benchHulp::stop("the server did not start");
        return venster->geefGridBasis()->geefHTTPServerAdres().geefPoort();
    }

    // Turns the loop until the flag is set; the highest memory seen.
    inline double draai(wxEventLoopBase& lus, const std::atomic<bool>& klaar)
    {
        double piek = 0;
        double volgendeMeting = 0;
        while (!klaar)
        {
            if (lus.Pending())
                lus.Dispatch();
            else
                lus.DispatchTimeout(2);
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
            if (benchHulp::nu() >= volgendeMeting)
            {
                piek = std::max(piek, rssMB());
                volgendeMeting = benchHulp::nu() + 20;
            }
        }
        return piek;
    }
}

#endif
