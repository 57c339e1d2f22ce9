// The connection: reading a whole request head, the confined file lookup,
// methods other than GET, the limits of a head, and the wire format.
#include "httpTestHulp.h"
#include "testomgeving.h"

#include "connection.h"
#include "logvanger.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace HttpTest;

namespace
{
    // The target goes into the request line exactly as given, so the table can send escapes, dot
    // segments and invalid bytes that an ordinary client would tidy up first.
    std::string get(const std::string& doel) { return "GET " + doel + " HTTP/1.1\r\nHost: x\r\n\r\n"; }
}

// One server answers the rows in turn. A regular file inside the root gives 200, a malformed
// request line gives 400, and a name that is absent, leaves the root, cannot be decoded or is no
// regular file gives 404. A refused path thus looks the same to the client as a missing one.
TEST_F(HttpServerTest, VerzoekTabel)
{
    const std::string buiten = MorvikTest::nieuweMap("buitenDeWortel");
    schrijf(buiten + "/geheim.txt", "secret");
    schrijf(wortel + "/index.htm", "index-htm");
    ::mkdir((wortel + "/sub").c_str(), 0700);
    schrijf(wortel + "/sub/page.html", "<p>page</p>");
    schrijf(wortel + "/page.html", "top page");
    schrijf(wortel + "/leeg.xyz", "");
    // The first link has an absolute target outside the root. The next has a relative target,
    // which the system resolves from the link's own folder, so it ends inside the root.
    ASSERT_EQ(::symlink((buiten + "/geheim.txt").c_str(), (wortel + "/link.txt").c_str()), 0);
    ASSERT_EQ(::symlink("sub/page.html", (wortel + "/binnenlink.html").c_str()), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. The
    // .html suffix leaves the kind of file as the reason to refuse it.
    ASSERT_EQ(::mkfifo((wortel + "/fifo.html").c_str(), 0600), 0);
    ASSERT_TRUE(start());

    struct Geval
    {
        std::string verzoek;
        int kode;
        std::string lichaam; // "" : not checked
        std::string type;    // "" : not checked
    };
    const Geval gevallen[] = {
        {get("/"), 200, "index-htm", "text/html"}, // only index.htm of the defaults
        {get("/sub/page.html"), 200, "<p>page</p>", "text/html"},
        {get("/page.html?x=1"), 200, "top page", ""}, // the query is not part of the name
        {get("/page.html#deel"), 200, "top page", ""},
        {get("/sub%2Fpage.html"), 200, "<p>page</p>", ""}, // decoded once
        {get("/binnenlink.html"), 200, "<p>page</p>", ""}, // a link that stays inside
        {get("/leeg.xyz"), 200, "", "text/plain"},
        {get("/none.html"), 404, "", "text/html; charset=utf-8"},
        {get("/../x"), 404, "", ""},
        {get("/%2e%2e/" + buiten.substr(buiten.rfind('/') + 1) + "/geheim.txt"), 404, "", ""},
        {get("/sub/../../x"), 404, "", ""},
        {get("/%2e%2e%2fx"), 404, "", ""},
        {get(buiten + "/geheim.txt"), 404, "", ""}, // an absolute path is a name below the root
        {get("/link.txt"), 404, "", ""},            // a symbolic link leaving the root
        {get("/fifo.html"), 404, "", ""},           // not a regular file: never waited on
        {get("/sub"), 404, "", ""},                 // a folder
        {get("/page.html%00.txt"), 404, "", ""},
        {get("/%zz"), 404, "", ""},
        {get("/%ff%fe"), 404, "", ""}, // not UTF-8
        {"GARBAGE\r\n\r\n", 400, "", ""},
        {"GET /\r\n\r\n", 400, "", ""},
        {"GET / FTP/1.0\r\n\r\n", 400, "", ""},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.verzoek);
        bool gesloten = false;
        const std::string antwoord = vraag(poort(), g.verzoek, &gesloten);
        EXPECT_EQ(statusKode(antwoord), g.kode) << antwoord.substr(0, 200);
        EXPECT_TRUE(gesloten) << "every answer but 101 closes the connection";
        // An empty expected body is compared too when the status is 200, so /leeg.xyz must come
        // back without a body. With other statuses an empty field leaves the body free.
        if (!g.lichaam.empty() || g.kode == 200)
        {
            EXPECT_EQ(lichaam(antwoord), g.lichaam);
        }
        if (!g.type.empty())
        {
            EXPECT_EQ(header(antwoord, "Content-Type"), g.type);
        }
        EXPECT_EQ(header(antwoord, "Content-Length"), std::to_string(lichaam(antwoord).size()));
        EXPECT_EQ(lichaam(antwoord).find("secret"), std::string::npos);
    }

    // Without any default document "/" is not found.
    ASSERT_EQ(::unlink((wortel + "/index.htm").c_str()), 0);
    // This comes after the table because its first row needs index.htm. The test made no
    // index.html, so neither default name exists now.
    EXPECT_EQ(statusKode(vraag(poort(), get("/"))), 404);
}

// No file is made here, so the 405 has to come from the method and not from a lookup. Lower-case
// get is refused as well, since HTTP method names are case-sensitive.
TEST_F(HttpServerTest, AndereMethodenKrijgen405)
{
    ASSERT_TRUE(start());
    for (const char* verzoek : {"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc",
                                "get / HTTP/1.1\r\nHost: x\r\n\r\n", "DELETE / HTTP/1.1\r\nHost: x\r\n\r\n"})
    {
        SCOPED_TRACE(verzoek);
        bool gesloten = false;
        const std::string antwoord = vraag(poort(), verzoek, &gesloten);
        EXPECT_EQ(statusKode(antwoord), 405);
        EXPECT_EQ(header(antwoord, "Allow"), "GET, HEAD");
        EXPECT_TRUE(gesloten);
    }
    // curl's POST ends instead of hanging.
    const Uitkomst curl = voerUit({"curl", "-s", "-m", "20", "-o", "/dev/null", "-w", "%{http_code}", "-d", "x=1",
                                   url("/")});
    EXPECT_EQ(curl.kode, 0);
    EXPECT_EQ(curl.uit, "405");
}

TEST_F(HttpServerTest, HostVersieEnHead)
{
    schrijf(wortel + "/a.html", "<b>inhoud</b>");
    ASSERT_TRUE(start());
    struct Geval
    {
        const char* verzoek;
        int kode;
    } gevallen[] = {
        {"GET /a.html HTTP/1.1\r\nHost: x\r\n\r\n", 200},
        {"GET /a.html HTTP/1.0\r\n\r\n", 200}, // HTTP/1.0 needs no Host
        {"GET /a.html HTTP/1.1\r\n\r\n", 400},
        {"GET /a.html HTTP/1.1\r\nHost: x\r\nhost: y\r\n\r\n", 400},
        {"GET /a.html HTTP/1.0\r\nHost: x\r\nHost: x\r\n\r\n", 400},
        {"GET /a.html HTTP/1.2\r\nHost: x\r\n\r\n", 400},
        {"GET /a.html HTTP/2.0\r\nHost: x\r\n\r\n", 400},
        {"GET /a.html HTTP/1.10\r\nHost: x\r\n\r\n", 400},
        {"GET /a.html http/1.1\r\nHost: x\r\n\r\n", 400},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.verzoek);
        EXPECT_EQ(statusKode(vraag(poort(), g.verzoek)), g.kode);
    }

    // HEAD: the GET's head, no body.
    const std::string getAntwoord = vraag(poort(), get("/a.html"));
    bool gesloten = false;
    const std::string kop = vraag(poort(), "HEAD /a.html HTTP/1.1\r\nHost: x\r\n\r\n", &gesloten);
    EXPECT_EQ(statusKode(kop), 200);
    // The page is 3 + 6 + 4 = 13 bytes long. HEAD reports the length that GET would send, though
    // no body follows.
    EXPECT_EQ(header(kop, "Content-Length"), "13");
    EXPECT_EQ(header(kop, "Content-Type"), header(getAntwoord, "Content-Type"));
    EXPECT_EQ(lichaam(kop), "");
    // A clock that moves on between the two requests does not disturb this comparison, because
    // dates in HTTP's preferred format have a fixed length.
    EXPECT_EQ(kop.size(), getAntwoord.size() - 13);
    EXPECT_TRUE(gesloten);
    const std::string mist = vraag(poort(), "HEAD /nergens HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(statusKode(mist), 404);
    EXPECT_EQ(lichaam(mist), "");
}

// Two loopback addresses act as two clients, since the share is counted per address. The silent
// connections stay open until the other client has its answer, so that client is served while the
// first one's share is full.
TEST_F(HttpServerTest, EenKlantHoudtDeAnderenNietBuiten)
{
    schrijf(wortel + "/a.txt", "served");
    ASSERT_TRUE(start());
    std::vector<int> stil;
    std::string zeventiende, ander;
    bool zeventiendeDicht = false;
    // The clients run beside the event loop, which the server needs for accepting connections.
    // Their results are captured by reference and checked once the call has returned.
    terwijlLusDraait([&] {
        // 16 silent connections from 127.0.0.2: its share.
        for (int i = 0; i < 16; ++i)
            stil.push_back(verbind(poort(), "127.0.0.2"));
        // Its 17th (accepted after them) hears 503 at once, long before the head time is up.
        const int fd = verbind(poort(), "127.0.0.2");
        zeventiende = lees(fd, 3000, &zeventiendeDicht);
        ::close(fd);
        // Another address is served meanwhile. Asked from this thread
        // directly: vraag would turn the event loop here, off the main
        // thread, while the main thread turns it too.
        const int anderFd = verbind(poort());
        stuur(anderFd, get("/a.txt"));
        ander = lees(anderFd, 10000);
        ::close(anderFd);
        for (int s : stil)
            ::close(s);
    });
    EXPECT_EQ(stil.size(), 16u);
    for (int s : stil)
        EXPECT_GE(s, 0);
    EXPECT_EQ(statusKode(zeventiende), 503);
    EXPECT_TRUE(zeventiendeDicht);
    EXPECT_EQ(statusKode(ander), 200);
    EXPECT_EQ(lichaam(ander), "served");
}

// The head is cut in the middle of the name Host, so the server must keep the first bytes and join
// them with the rest before parsing.
TEST_F(HttpServerTest, KopInTweeStukken)
{
    schrijf(wortel + "/a.txt", "heel");
    ASSERT_TRUE(start());
    std::string antwoord;
    bool vroeg = true;
    terwijlLusDraait([&] {
        const int fd = verbind(poort());
        stuur(fd, "GET /a.txt HTTP/1.1\r\nHo");
        // Nothing may come back while the head is incomplete.
        pollfd p{fd, POLLIN, 0};
        // poll gives 0 when 200 ms pass with nothing to read. Any other result, a closed
        // connection included, counts as an early answer.
        vroeg = ::poll(&p, 1, 200) != 0;
        stuur(fd, "st: x\r\n\r\n");
        antwoord = lees(fd, 10000);
        ::close(fd);
    });
    EXPECT_FALSE(vroeg) << "answered from the first piece";
    EXPECT_EQ(statusKode(antwoord), 200);
    EXPECT_EQ(lichaam(antwoord), "heel");
}

TEST_F(HttpServerTest, GrenzenVanDeKop)
{
    ASSERT_TRUE(start());
    // 20 KiB of head: 400, closed.
    bool gesloten = false;
    // The filler alone is 20 * 1024 = 20480 bytes, over the default head limit of 16384. With two
    // header lines the line limit plays no part.
    std::string groot = "GET / HTTP/1.1\r\nHost: x\r\nX-Vul: " + std::string(20 * 1024, 'a') + "\r\n\r\n";
    std::string antwoord = vraag(poort(), groot, &gesloten);
    EXPECT_EQ(statusKode(antwoord), 400);
    EXPECT_TRUE(gesloten);

    // 100 header lines pass, 101 do not.
    for (int aantal : {100, 101})
    {
        std::string verzoek = "GET /nergens HTTP/1.1\r\nHost: x\r\n";
        // Host is the first header line, so counting starts at 1: for 100 the loop adds X-1 to
        // X-99. The page does not exist, so a 404 shows that the head was accepted.
        for (int i = 1; i < aantal; ++i)
            verzoek += "X-" + std::to_string(i) + ": y\r\n";
        verzoek += "\r\n";
        EXPECT_EQ(statusKode(vraag(poort(), verzoek)), aantal == 100 ? 404 : 400) << aantal;
    }
}

// One client sends nothing, the other a byte a second. Those bytes follow each other well within
// 2500 ms, so a timer restarted by each byte would not run out. The limit has to cover the whole
// head, counted from a single start.
TEST_F(HttpServerTest, TrageEnZwijgendeKlantenWordenAfgesloten)
{
    schrijf(wortel + "/a.txt", "served");
    config.grenzen.kopTijdMs = 2500;
    ASSERT_TRUE(start());
    bool zwijgerDicht = false, trageDicht = false;
    std::string zwijgerAntwoord = "x", trageAntwoord = "x";
    std::string tussendoor;
    terwijlLusDraait([&] {
        const int zwijger = verbind(poort());
        const int traag = verbind(poort());
        // One byte a second: the head must be complete within the time, however busy the client is.
        const std::string verzoek = get("/a.txt");
        size_t i = 0;
        bool eof = false;
        std::string ontvangen;
        // The request is 32 bytes long and would take about half a minute to send, so the server's
        // close should end this loop early.
        while (i < verzoek.size())
        {
            if (!stuur(traag, verzoek.substr(i++, 1)))
                break;
            if (i == 1)
            {
                // Others are served meanwhile.
                const Uitkomst curl = voerUitHier({"curl", "-s", "-m", "10", url("/a.txt")});
                tussendoor = curl.uit;
            }
            ontvangen += lees(traag, 1000, &eof); // waits a second for an answer or the close
            if (eof)
                break;
        }
        trageDicht = eof;
        trageAntwoord = ontvangen;
        zwijgerAntwoord = lees(zwijger, 5000, &zwijgerDicht);
        ::close(zwijger);
        ::close(traag);
    });
    EXPECT_EQ(tussendoor, "served");
    EXPECT_TRUE(trageDicht);
    EXPECT_EQ(trageAntwoord, "");
    EXPECT_TRUE(zwijgerDicht);
    EXPECT_EQ(zwijgerAntwoord, "") << "dropped without an answer";
}

TEST_F(HttpServerTest, GrootBestandKomtHeelAan)
{
    std::string inhoud(5 * 1000 * 1000, '\0');
    // The fixed seed gives the same content on each run. Unsigned arithmetic wraps at 32 bits by
    // definition, and the top byte is used because the low bits of such a generator repeat after
    // short periods.
    uint32_t x = 12345;
    for (char& c : inhoud)
    {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    schrijf(wortel + "/groot.bin", inhoud);
    ASSERT_TRUE(start());
    const std::string doel = MorvikTest::nieuweMap("download") + "/groot.bin";
    // A slow reader makes the server meet a full socket buffer many times.
    const Uitkomst curl = voerUit({"curl", "-s", "-m", "60", "--limit-rate", "20M", "-o", doel, url("/groot.bin")});
    EXPECT_EQ(curl.kode, 0);
    const std::string ontvangen = leesBestand(doel);
    EXPECT_EQ(ontvangen.size(), inhoud.size());
    EXPECT_TRUE(ontvangen == inhoud);
    const Uitkomst som1 = voerUitHier({"sha256sum", doel});
    schrijf(doel + ".bron", inhoud);
    const Uitkomst som2 = voerUitHier({"sha256sum", doel + ".bron"});
    // sha256sum prints 64 hex digits and then the file name. The names differ, so the digits alone
    // are compared.
    EXPECT_EQ(som1.uit.substr(0, 64), som2.uit.substr(0, 64));
}

TEST_F(HttpServerTest, HeadersEnKopnamenZonderHoofdletters)
{
    schrijf(wortel + "/a.html", "<b>x</b>");
    ASSERT_TRUE(start());
    const std::string antwoord = vraag(poort(), "GET /a.html HTTP/1.1\r\nhost: x\r\n\r\n");
    EXPECT_EQ(statusKode(antwoord), 200);
    EXPECT_EQ(header(antwoord, "Server"), "Zembrel Web Server (1.0)") << "no operating system in it";
    EXPECT_EQ(header(antwoord, "Content-Type"), "text/html");
    EXPECT_EQ(header(antwoord, "Connection"), "close");
    EXPECT_EQ(header(antwoord, "Vary"), "Accept-Encoding,Cookie");
    EXPECT_EQ(header(antwoord, "Cache-Control"), "private, s-maxage=0, max-age=0, must-revalidate");
    EXPECT_EQ(header(antwoord, "Content-Language"), "");
    EXPECT_FALSE(header(antwoord, "Date").empty());

    // A lower-case "upgrade" header names an upgrade as well (header names ignore case).
    const std::string upgrade = vraag(poort(), "GET / HTTP/1.1\r\nhost: x\r\nupgrade: WebSocket\r\n\r\n");
    EXPECT_EQ(statusKode(upgrade), 400) << "an upgrade without its key and version";
}

// Parsing works without a connection, hence the null pointer. A name ends at the first colon, so
// b:c stays whole, and spaces around the value are dropped. A line without a colon is skipped and
// leaves the request valid, which makes two headers.
TEST(HttpRequest, Ontleden)
{
    HttpRequest verzoek(nullptr, "GET /a?b=1 HTTP/1.1\r\nX-A:  b:c \r\nzonder dubbele punt\r\nHOST: h\r\n");
    EXPECT_TRUE(verzoek.isGeldig());
    EXPECT_EQ(verzoek.methode, "GET");
    EXPECT_EQ(verzoek.uri, "/a?b=1");
    EXPECT_EQ(verzoek.versie, "HTTP/1.1");
    EXPECT_EQ(verzoek.geefHeader("x-a"), "b:c");
    EXPECT_EQ(verzoek.geefHeader("Host"), "h");
    EXPECT_EQ(verzoek.headers.size(), 2u);
    EXPECT_EQ(verzoek.geefQueryTekst(), "b=1");
    EXPECT_EQ(verzoek.GetPath(), "/a");

    wxString uit;
    // With true, a plus sign becomes a space. C3 A9 is one character in UTF-8, so the escapes must
    // become bytes before the text is decoded.
    EXPECT_TRUE(HttpRequest::decodeer("red+led%20%C3%A9", true, uit));
    EXPECT_EQ(uit, wxString::FromUTF8("red led \xC3\xA9"));
    EXPECT_FALSE(HttpRequest::decodeer("a%0", false, uit));
    EXPECT_FALSE(HttpRequest::decodeer("a%00b", false, uit));

    size_t einde = 0;
    const std::string kop = "GET / HTTP/1.1\r\nA: b\r\n\r\nrest";
    EXPECT_EQ(zoekKopEinde(reinterpret_cast<const uint8_t*>(kop.data()), kop.size(), 16384, 100, einde),
              HttpKopStand::COMPLEET);
    // The request line, the header and the blank line take 16 + 6 + 2 = 24 bytes of the 28. The
    // end therefore lies just past the blank line, where the remaining data begins.
    EXPECT_EQ(einde, kop.size() - 4);
    EXPECT_EQ(zoekKopEinde(reinterpret_cast<const uint8_t*>(kop.data()), 10, 16384, 100, einde),
              HttpKopStand::ONVOLLEDIG);
}
}
