// The server: start, stop and restart of the listening socket, the
// connection limit and what stays in memory.
#include "connection.h"
#include "httpTestHulp.h"
#include "testomgeving.h"

#include "logvanger.h"

#include <wx/stopwatch.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace MORVIK_PROEF_BESTAND
{

using namespace HttpTest;

namespace
{
    // A listening socket of the test's own on a free port of 127.0.0.1.
    int luisterZelf(uint16_t& poort)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lengte = sizeof a;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &lengte) != 0)
        {
            ::close(fd);
            return -1;
        }
        poort = ntohs(a.sin_port);
        return fd;
    }

    // The nice value of the connection thread that answered last.
    std::atomic<int> verbindingNice{-100};
    bool meetNice(HttpVerbinding& verbinding, HttpRequest& verzoek)
    {
        errno = 0;
        verbindingNice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
        return verbinding.stuurStatus(&verzoek, 404);
    }
}

TEST_F(HttpServerTest, VerbindingenDraaienOnderDeLusDieZeAanneemt)
{
    // A crowd of clients must not starve the GUI loop that accepts them.
    config.verzoekHandler = meetNice;
    ASSERT_TRUE(start());
    errno = 0;
    const int lus = ::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()));
    EXPECT_EQ(statusKode(vraag(poort(), "GET / HTTP/1.1\r\nHost: x\r\n\r\n")), 404);
    EXPECT_EQ(verbindingNice.load(), std::min(19, lus + config.grenzen.draadNice));
    EXPECT_GT(config.grenzen.draadNice, 0);
    errno = 0;
    EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(::gettid())), lus) << "the loop's own thread unchanged";
}

TEST_F(HttpServerTest, StartEnStop)
{
    schrijf(wortel + "/index.html", "hallo");
    HttpBestandServer nooitGestart;
    EXPECT_FALSE(nooitGestart.Stop());

    ASSERT_TRUE(start());
    EXPECT_TRUE(server.status.isAan());
    EXPECT_NE(poort(), 0) << "the port the system gave";
    EXPECT_EQ(server.geefAdres().IPAddress(), "127.0.0.1");
    const Uitkomst curl = voerUit({"curl", "-s", "-m", "20", url("/")});
    EXPECT_EQ(curl.kode, 0);
    EXPECT_EQ(curl.uit, "hallo");

    const uint16_t oud = poort();
    EXPECT_TRUE(server.Stop());
    EXPECT_EQ(server.status.geefToestand(), 0);
    EXPECT_FALSE(server.Stop());
    EXPECT_EQ(verbind(oud), -1) << "nothing listens after the stop";
}

TEST_F(HttpServerTest, BezettePoort)
{
    uint16_t bezet = 0;
    const int ander = luisterZelf(bezet);
    ASSERT_GE(ander, 0);
    LogVanger log;
    EXPECT_FALSE(server.Start(ZembrelDesktopIPv4Socket("127.0.0.1", bezet), config));
    EXPECT_TRUE(log.bevat("Unable to start the server on the specified port.")) << log.alles();
    EXPECT_EQ(server.status.geefToestand(), 0);
    EXPECT_FALSE(server.Stop()) << "a failed socket is not kept";
    ::close(ander);

    // An address that is refused never becomes another one.
    log.wis();
    EXPECT_FALSE(server.Start(ZembrelDesktopIPv4Socket("300.1.1.1", 0), config));
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
}

TEST_F(HttpServerTest, HerstartOpAnderePoortEnZelfdePoort)
{
    schrijf(wortel + "/index.html", "x");
    ASSERT_TRUE(start());
    const uint16_t eerste = poort();
    // Start on a running server: only the new port answers.
    ASSERT_TRUE(start());
    const uint16_t tweede = poort();
    EXPECT_NE(eerste, tweede);
    EXPECT_EQ(verbind(eerste), -1);
    EXPECT_EQ(statusKode(vraag(tweede, "GET / HTTP/1.1\r\nHost: x\r\n\r\n")), 200);

    // Stop and start on the same port at once, with a closed connection in TIME_WAIT.
    EXPECT_TRUE(server.Stop());
    EXPECT_TRUE(server.Start(ZembrelDesktopIPv4Socket("127.0.0.1", tweede), config));
    EXPECT_EQ(poort(), tweede);
    EXPECT_EQ(statusKode(vraag(tweede, "GET / HTTP/1.1\r\nHost: x\r\n\r\n")), 200);
}

TEST_F(HttpServerTest, DuizendStilleVerbindingen)
{
    schrijf(wortel + "/index.html", "bediend");
    config.grenzen.kopTijdMs = 4000;
    config.grenzen.maxPerKlant = 1000; // the whole limit, from one address
    ASSERT_TRUE(start());
    const long rssVoor = rssKiB();
    const int aantal = 1000;
    std::vector<int> fds;
    std::atomic<bool> allesVerbonden{false};
    std::atomic<bool> klaar{false};
    size_t meesteOpen = 0;
    long rssMeeste = 0;
    int weigeringen = 0, stilGesloten = 0, anders = 0;
    std::string daarna;

    std::thread klanten([&] {
        for (int i = 0; i < aantal; ++i)
        {
            const int fd = verbind(poort());
            if (fd >= 0)
                fds.push_back(fd);
        }
        allesVerbonden = true;
        wxWakeUpIdle();
        // None is refused: each new one takes the place of the oldest
        // silent one, which is closed without an answer, as the last ones
        // held are when their time is up.
        for (int fd : fds)
        {
            bool eof = false;
            const std::string a = lees(fd, 15000, &eof);
            if (a.compare(0, 12, "HTTP/1.1 503") == 0 && eof)
                ++weigeringen;
            else if (a.empty() && eof)
                ++stilGesloten;
            else
                ++anders;
            ::close(fd);
        }
        // Once the idle ones are gone, a new client is served.
        daarna = voerUitHier({"curl", "-s", "-m", "20", url("/")}).uit;
        klaar = true;
        wxWakeUpIdle();
    });
    pomp(
        [&] {
            meesteOpen = std::max(meesteOpen, server.geefAantalOpen());
            if (meesteOpen == 128 && rssMeeste == 0)
                rssMeeste = rssKiB();
            return klaar.load();
        },
        90000);
    klanten.join();
    EXPECT_EQ(fds.size(), static_cast<size_t>(aantal));
    EXPECT_EQ(meesteOpen, 128u) << "never more connections held than the limit";
    EXPECT_EQ(weigeringen, 0);
    EXPECT_EQ(stilGesloten, aantal);
    EXPECT_EQ(anders, 0);
    EXPECT_EQ(daarna, "bediend");
    // No large buffer per connection: the threads' stacks and small buffers only.
    EXPECT_LT(rssMeeste - rssVoor, 64 * 1024) << "KiB grown with 128 connections held";
    pomp([&] { return server.geefAantalVerbindingen() == 0; });
    EXPECT_EQ(server.geefAantalVerbindingen(), 0u) << "every socket freed";
}

TEST(HttpServerConfig, Standaarden)
{
    HttpServerConfig standaard;
    EXPECT_TRUE(standaard.dokumentMap.empty());
    ASSERT_EQ(standaard.standaardDokumenten.size(), 2u);
    EXPECT_EQ(standaard.standaardDokumenten[0], "index.html");
    EXPECT_EQ(standaard.standaardDokumenten[1], "index.htm");
    EXPECT_EQ(standaard.verzoekHandler, nullptr);
    EXPECT_EQ(standaard.berichtHandler, nullptr);
    EXPECT_NE(standaard.foutPagina404, nullptr);

    HttpServerConfig uitBestand(wxFileName("/srv/web/start.html"));
    EXPECT_EQ(uitBestand.dokumentMap, "/srv/web");
    ASSERT_EQ(uitBestand.standaardDokumenten.size(), 3u);
    EXPECT_EQ(uitBestand.standaardDokumenten[2], "start.html");

    const HttpGrenzen g;
    EXPECT_EQ(g.maxKopGrootte, 16384u);
    EXPECT_EQ(g.maxKopRegels, 100u);
    EXPECT_EQ(g.kopTijdMs, 10000u);
    EXPECT_EQ(g.rustTijdMs, 60000u);
    EXPECT_EQ(g.maxVerbindingen, 128u);
    EXPECT_EQ(g.maxPerKlant, 16u);
    EXPECT_EQ(g.maxFrameGrootte, 1024u * 1024u);
    EXPECT_EQ(g.maxBerichtGrootte, 1024u * 1024u);
}

TEST_F(HttpServerTest, StartPaginaAlsStandaardDocument)
{
    schrijf(wortel + "/start.html", "start");
    config = HttpServerConfig(wxFileName(wxString::FromUTF8(wortel + "/start.html")));
    ASSERT_TRUE(start());
    EXPECT_EQ(lichaam(vraag(poort(), "GET / HTTP/1.1\r\nHost: x\r\n\r\n")), "start");
    schrijf(wortel + "/index.html", "index");
    EXPECT_EQ(lichaam(vraag(poort(), "GET / HTTP/1.1\r\nHost: x\r\n\r\n")), "index") << "index.html comes first";
}

TEST(HttpServerLeven, VernietigenBeeindigtDeVerbindingenEerst)
{
    // A connection that waits for its head while the server goes: its
    // thread must be done before the server's memory is (ASan watches).
    const std::string wortel = MorvikTest::nieuweMap("vernietig");
    HttpServerConfig config;
    config.dokumentMap = wxString::FromUTF8(wortel);
    auto* server = new HttpBestandServer;
    ASSERT_TRUE(server->Start(ZembrelDesktopIPv4Socket("127.0.0.1", 0), config));
    std::atomic<int> fd{-1};
    std::thread klant([&] { fd = verbind(server->geefPoort()); });
    pomp([&] { return server->geefAantalActief() == 1; });
    klant.join();
    ASSERT_EQ(server->geefAantalActief(), 1u);
    wxStopWatch klok;
    delete server;
    EXPECT_LT(klok.Time(), 4000) << "the destructor ends its connections rather than waiting out their time";
    bool eof = false;
    EXPECT_EQ(lees(fd, 5000, &eof), "");
    EXPECT_TRUE(eof);
    ::close(fd);
    pomp([] { return false; }, 50); // the queued end event of a freed server must not arrive
}
}
