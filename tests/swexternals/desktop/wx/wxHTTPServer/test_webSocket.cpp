// WebSocket: SHA-1 and the accept key, the frame parser, the handshake on
// the wire, and python3-websockets as a real peer.
#include "httpTestHulp.h"
#include "testomgeving.h"

#include "connection.h"
#include "logvanger.h"
#include "sha1.h"
#include "webSocket.h"

#include <gtest/gtest.h>
#include <wx/stopwatch.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace HttpTest;

namespace
{
    std::string hex(const uint8_t* p, size_t n)
    {
        static const char* c = "0123456789abcdef";
        std::string s;
        for (size_t i = 0; i < n; ++i)
        {
            s.push_back(c[p[i] >> 4]);
            s.push_back(c[p[i] & 15]);
        }
        return s;
    }

    // A client frame, masked with a fixed key.
    std::string frame(uint8_t eersteByte, const std::string& inhoud, bool masker = true)
    {
        std::string f;
        f.push_back(static_cast<char>(eersteByte));
        const uint8_t m = masker ? 0x80 : 0;
        // The length has three forms: up to 125 it sits in the second byte itself, 126 announces
        // two more bytes and 127 announces eight, high byte first. A masked frame of 300 bytes
        // gets FE 01 2C. The top bit of that second byte says that a mask key follows.
        if (inhoud.size() <= 125)
            f.push_back(static_cast<char>(m | inhoud.size()));
        else if (inhoud.size() <= 65535)
        {
            f.push_back(static_cast<char>(m | 126));
            f.push_back(static_cast<char>(inhoud.size() >> 8));
            f.push_back(static_cast<char>(inhoud.size() & 0xFF));
        }
        else
        {
            f.push_back(static_cast<char>(m | 127));
            for (int i = 7; i >= 0; --i)
                f.push_back(static_cast<char>((static_cast<uint64_t>(inhoud.size()) >> (8 * i)) & 0xFF));
        }
        const uint8_t sleutel[4] = {0x37, 0xfa, 0x21, 0x3d};
        if (masker)
            f.append(reinterpret_cast<const char*>(sleutel), 4);
        // Each byte is XORed with the key byte at its position modulo 4. For Hello the first one
        // is 0x48 ^ 0x37 = 0x7F.
        for (size_t i = 0; i < inhoud.size(); ++i)
            f.push_back(static_cast<char>(inhoud[i] ^ (masker ? sleutel[i % 4] : 0)));
        return f;
    }

    // Records what the parser reports, in order of arrival, so a test can compare whole lists. The
    // callbacks capture this, so the object must stay alive and in place while its Uitvoer is in
    // use.
    struct Opname
    {
        std::vector<std::pair<int, std::string>> berichten;
        std::vector<std::string> pongs;
        std::vector<int> sluitingen;
        WebSocket::Uitvoer uitvoer()
        {
            WebSocket::Uitvoer u;
            u.bericht = [this](WebSocketMessage& b) {
                berichten.push_back({b.opcode, std::string(static_cast<const char*>(b.data.GetData()),
                                                           b.data.GetDataLen())});
            };
            u.pong = [this](const uint8_t* p, size_t n) { pongs.push_back(std::string(reinterpret_cast<const char*>(p), n)); };
            u.sluit = [this](uint16_t k) { sluitingen.push_back(k); };
            return u;
        }
    };

    // Adds the bytes to what the buffer still holds and parses once. The caller owns buffer and
    // bericht and passes the same ones again to continue: the first keeps an incomplete frame, the
    // second a message whose last fragment has not come.
    WebSocket::Stand ontleed(const std::string& bytes, wxMemoryBuffer& buffer, std::unique_ptr<WebSocketMessage>& bericht,
                             Opname& opname, size_t max = 1024 * 1024)
    {
        buffer.AppendData(bytes.data(), bytes.size());
        return WebSocket::ontleed(buffer, bericht, max, opname.uitvoer());
    }

    // The head is left open on purpose: a test adds its version line, any further headers and the
    // blank line that ends it.
    const std::string opening = "GET /chat HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
}

// Taking the digest finishes the object. After that, adding data or asking again returns 3 and
// writes nothing, until herstel makes it ready for a new message.
TEST(Sha1, AbcEnNaHetResultaat)
{
    Sha1 sha;
    uint8_t d[Sha1::GROOTTE];
    const uint8_t abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(sha.voegToe(abc, 3), 0);
    EXPECT_EQ(sha.geefResultaat(d), 0);
    EXPECT_EQ(hex(d, 20), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha.voegToe(abc, 3), 3);
    uint8_t leeg[Sha1::GROOTTE] = {};
    EXPECT_EQ(sha.geefResultaat(leeg), 3);
    EXPECT_EQ(hex(leeg, 20), std::string(40, '0')) << "no digest written";
    sha.herstel();
    // These 56 bytes do not fit one 64-byte block together with the padding byte and the 8-byte
    // length, since 56 + 1 + 8 = 65. The digest therefore needs a second block.
    const std::string lang = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    sha.voegToe(reinterpret_cast<const uint8_t*>(lang.data()), lang.size());
    sha.geefResultaat(d);
    EXPECT_EQ(hex(d, 20), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    EXPECT_EQ(WebSocket::maakAcceptSleutel("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

// The three blocks share buffer and bericht, so each has to leave both empty for the next.
TEST(WebSocketFrames, VoorbeeldenUitDeRfc)
{
    wxMemoryBuffer buffer;
    std::unique_ptr<WebSocketMessage> bericht;
    {
        Opname o;
        // 0x81 is a final text frame, 0x85 a masked length of 5. The key takes the next four bytes
        // and the masked text the last five.
        const uint8_t gemaskeerd[] = {0x81, 0x85, 0x37, 0xfa, 0x21, 0x3d, 0x7f, 0x9f, 0x4d, 0x51, 0x58};
        ontleed(std::string(reinterpret_cast<const char*>(gemaskeerd), sizeof gemaskeerd), buffer, bericht, o);
        ASSERT_EQ(o.berichten.size(), 1u);
        EXPECT_EQ(o.berichten[0], std::make_pair(1, std::string("Hello")));
        EXPECT_EQ(buffer.GetDataLen(), 0u);
    }
    {
        // "Hel", a ping in between, "lo": one message and a pong, all in one batch.
        Opname o;
        // 0x01 opens a text message without ending it, 0x89 is a complete ping and 0x80 is the
        // final continuation. Control frames may come between fragments and must not disturb the
        // message. The ping is complete first, so it is reported first, both as a message with
        // opcode 9 and through pong.
        const std::string batch = frame(0x01, "Hel") + frame(0x89, "Hello") + frame(0x80, "lo");
        EXPECT_EQ(ontleed(batch, buffer, bericht, o), WebSocket::Stand::DOOR);
        ASSERT_EQ(o.berichten.size(), 2u);
        EXPECT_EQ(o.berichten[0], std::make_pair(9, std::string("Hello")));
        EXPECT_EQ(o.berichten[1], std::make_pair(1, std::string("Hello")));
        EXPECT_EQ(o.pongs, std::vector<std::string>{"Hello"});
        EXPECT_FALSE(bericht);
    }
    {
        // A frame cut anywhere waits for its rest.
        Opname o;
        // 300 bytes need the two-byte length, so the frame is 2 + 2 + 4 + 300 = 308 bytes. Fed one
        // by one, they put a cut inside the length, the key and the data.
        const std::string f = frame(0x82, std::string(300, 'z'));
        for (size_t i = 0; i < f.size(); ++i)
            EXPECT_EQ(ontleed(f.substr(i, 1), buffer, bericht, o), WebSocket::Stand::DOOR);
        ASSERT_EQ(o.berichten.size(), 1u);
        EXPECT_EQ(o.berichten[0], std::make_pair(2, std::string(300, 'z')));
    }
}

TEST(WebSocketFrames, FoutenSluitenDeVerbinding)
{
    struct Geval
    {
        const char* naam;
        std::string bytes;
        int kode;
    };
    std::string reuze = "\x82\xff";
    // The explicit count of 8 is needed because the literal begins with zero bytes, where a plain
    // C string would end. 0x200001 is 2097153. No key or data follows, so the refusal must come
    // from the declared length.
    reuze += std::string("\x00\x00\x00\x00\x00\x20\x00\x01", 8); // 2 MiB + 1, declared only
    std::string hoogsteBit = "\x82\xff";
    hoogsteBit += std::string("\x80\x00\x00\x00\x00\x00\x00\x01", 8);
    // The assembled message has two frames under the limit, but 700000 + 400000 = 1100000 exceeds
    // 1048576. Close codes are two bytes, high byte first: 03 E8 is 1000 and 0F A0 is 4000. A
    // close without a code is reported as 0.
    const Geval gevallen[] = {
        {"RSV1 set", frame(0xC1, "x"), 1002},
        {"reserved opcode 3", frame(0x83, "x"), 1002},
        {"reserved opcode 0xB", frame(0x8B, ""), 1002},
        {"continuation without a start", frame(0x80, "x"), 1002},
        {"new message inside a fragmented one", frame(0x01, "a") + frame(0x81, "b"), 1002},
        {"fragmented ping", frame(0x09, "x"), 1002},
        {"ping over 125 bytes", frame(0x89, std::string(126, 'p')), 1002},
        {"declared length over the limit", reuze, 1009},
        {"64-bit length with the top bit", hoogsteBit, 1002},
        {"message assembled over the limit", frame(0x01, std::string(700000, 'a')) + frame(0x80, std::string(400000, 'b')), 1009},
        {"close with a code", frame(0x88, std::string("\x03\xe8", 2)), 1000},
        {"close with an application's code", frame(0x88, std::string("\x0f\xa0", 2)), 4000},
        {"close without a code", frame(0x88, ""), 0},
        // RFC 6455: a client masks every frame; text is UTF-8; 1005, 1006
        // and 1015 are never sent, so never echoed.
        {"unmasked text frame", frame(0x81, "Hello", false), 1002},
        {"unmasked ping", frame(0x89, "", false), 1002},
        {"text that is not UTF-8", frame(0x81, "caf\xe9"), 1007},
        {"overlong UTF-8", frame(0x81, "\xc0\xaf"), 1007},
        {"UTF-16 surrogate in UTF-8", frame(0x81, "\xed\xa0\x80"), 1007},
        {"text cut inside a character", frame(0x01, "\xe2\x82") + frame(0x80, ""), 1007},
        {"close 1005", frame(0x88, std::string("\x03\xed", 2)), 1002},
        {"close 1006", frame(0x88, std::string("\x03\xee", 2)), 1002},
        {"close 1015", frame(0x88, std::string("\x03\xf7", 2)), 1002},
        {"close 999", frame(0x88, std::string("\x03\xe7", 2)), 1002},
        {"close with one byte", frame(0x88, std::string("\x03", 1)), 1002},
        {"close reason not UTF-8", frame(0x88, std::string("\x03\xe8\xff", 3)), 1007},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.naam);
        wxMemoryBuffer buffer;
        std::unique_ptr<WebSocketMessage> bericht;
        Opname o;
        EXPECT_EQ(ontleed(g.bytes, buffer, bericht, o), WebSocket::Stand::EINDE);
        // The list must hold exactly one code, so a second report of the same close fails too.
        EXPECT_EQ(o.sluitingen, std::vector<int>{g.kode});
    }
    // Text split inside a character is whole once assembled.
    {
        wxMemoryBuffer buffer;
        std::unique_ptr<WebSocketMessage> bericht;
        Opname o;
        // E2 82 AC is the euro sign. The same first fragment closed with an empty one gives 1007
        // in the table, so validity is judged on the whole message and not per frame.
        EXPECT_EQ(ontleed(frame(0x01, "\xe2\x82") + frame(0x80, "\xac"), buffer, bericht, o), WebSocket::Stand::DOOR);
        ASSERT_EQ(o.berichten.size(), 1u);
        EXPECT_EQ(o.berichten[0].second, "\xe2\x82\xac");
    }
    EXPECT_TRUE(WebSocket::isGeldigeSleutel("dGhlIHNhbXBsZSBub25jZQ=="));
    // A valid key is the base64 of 16 bytes, 24 characters ending in two equal signs. Refused here
    // are an empty key, missing padding, 17 bytes, a character after the end, one outside the
    // alphabet, and a key of three bytes.
    for (const char* sleutel : {"", "dGhlIHNhbXBsZSBub25jZQ", "dGhlIHNhbXBsZSBub25jZXg=", "dGhlIHNhbXBsZSBub25jZQ==x",
                                "dGhlIHNhbXBsZSBub25j!Q==", "YWJj"})
        EXPECT_FALSE(WebSocket::isGeldigeSleutel(sleutel)) << sleutel;
}

// The result is the number of header bytes written, at most 2 + 8 = 10. The server does not mask,
// so the second byte is the bare length mark: 126 no longer fits the short form and becomes 7E 00
// 7E, and 65536 is the first length that needs eight bytes.
TEST(WebSocketFrames, KoppenVanVerzondenBerichten)
{
    uint8_t kop[10];
    ASSERT_EQ(WebSocket::maakFrameKop(1, 5, kop), 2u);
    EXPECT_EQ(hex(kop, 2), "8105");
    ASSERT_EQ(WebSocket::maakFrameKop(1, 126, kop), 4u);
    EXPECT_EQ(hex(kop, 4), "817e007e");
    ASSERT_EQ(WebSocket::maakFrameKop(2, 65536, kop), 10u);
    EXPECT_EQ(hex(kop, 10), "827f0000000000010000");
    ASSERT_EQ(WebSocket::maakFrameKop(10, 0, kop), 2u);
    EXPECT_EQ(hex(kop, 2), "8a00");
}

TEST_F(HttpServerTest, WebSocketOpDeLijn)
{
    ASSERT_TRUE(start());
    // Version 8: 426 and closed.
    bool gesloten = false;
    const std::string oud = vraag(poort(), opening + "Sec-WebSocket-Version: 8\r\n\r\n", &gesloten);
    EXPECT_EQ(statusKode(oud), 426);
    EXPECT_EQ(header(oud, "Sec-WebSocket-Version"), "13");
    EXPECT_EQ(lichaam(oud), "");
    EXPECT_TRUE(gesloten);
    // A key that is not base64 of 16 bytes: 400.
    const std::string sleutelloos = "GET /chat HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                    "Sec-WebSocket-Key: YWJj\r\nSec-WebSocket-Version: 13\r\n\r\n";
    EXPECT_EQ(statusKode(vraag(poort(), sleutelloos)), 400);

    std::string handdruk, pong, sluit;
    bool dichtNaSluit = false;
    terwijlLusDraait([&] {
        const int fd = verbind(poort());
        stuur(fd, opening + "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Protocol: chat, superchat\r\n\r\n");
        // The connection stays open after the 101, so a short read time ends this step. Reading
        // before the next send keeps the three answers apart.
        handdruk = lees(fd, 500);
        stuur(fd, frame(0x89, "Hello"));
        pong = lees(fd, 500);
        stuur(fd, frame(0x88, std::string("\x03\xe8", 2)));
        sluit = lees(fd, 5000, &dichtNaSluit);
        ::close(fd);
    });
    EXPECT_EQ(statusKode(handdruk), 101);
    EXPECT_EQ(header(handdruk, "Sec-WebSocket-Accept"), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
    EXPECT_EQ(header(handdruk, "Sec-WebSocket-Protocol"), "chat") << "one protocol, not the list";
    EXPECT_EQ(header(handdruk, "Upgrade"), "websocket");
    EXPECT_EQ(pong, std::string("\x8a\x05Hello")) << "no handler set, the ping is answered all the same";
    EXPECT_EQ(sluit, std::string("\x88\x02\x03\xe8", 4));
    EXPECT_TRUE(dichtNaSluit);
}

TEST_F(HttpServerTest, WebSocketStilleVerbindingWordtGesloten)
{
    config.grenzen.rustTijdMs = 800;
    ASSERT_TRUE(start());
    std::string ontvangen;
    bool dicht = false;
    terwijlLusDraait([&] {
        const int fd = verbind(poort());
        stuur(fd, opening + "Sec-WebSocket-Version: 13\r\n\r\n");
        ontvangen = lees(fd, 5000, &dicht);
        ::close(fd);
    });
    EXPECT_EQ(statusKode(ontvangen), 101);
    // The handshake and the close frame land in the same string, so the frame is searched for. 03
    // E9 is 3 * 256 + 233 = 1001.
    EXPECT_NE(ontvangen.find(std::string("\x88\x02\x03\xe9", 4)), std::string::npos) << "close 1001";
    EXPECT_TRUE(dicht);
}

// A server that stops gives a request being answered its grace time; a
// client that asked nothing and a WebSocket between messages have nothing in
// progress and are shut at once, however long the grace time is.
TEST_F(HttpServerTest, StopWachtNietOpVerbindingenZonderVerzoek)
{
    ASSERT_TRUE(start());
    int stil = -1, webSocket = -1;
    std::string handdruk;
    terwijlLusDraait([&] {
        stil = verbind(poort());
        webSocket = verbind(poort());
        stuur(webSocket, opening + "Sec-WebSocket-Version: 13\r\n\r\n");
        handdruk = lees(webSocket, 500);
    });
    ASSERT_EQ(statusKode(handdruk), 101);
    // Both connections must be counted before the stop, or it could run while the silent one is
    // still waiting to be accepted.
    ASSERT_TRUE(pomp([&] { return server.geefAantalActief() == 2; }, 30000));

    // Waiting out this grace time would take a minute.
    const unsigned afmaken = 60000;
    wxStopWatch klok;
    EXPECT_TRUE(server.sluitVerbindingen(5000, afmaken));
    EXPECT_LT(klok.Time(), static_cast<long>(afmaken / 2)) << "an idle connection held the stop for the grace time";
    for (int fd : {stil, webSocket})
    {
        bool eof = false;
        // A close frame may still be waiting in the WebSocket's socket. The bytes are ignored, as
        // the end of the stream is what counts.
        lees(fd, 10000, &eof);
        EXPECT_TRUE(eof);
        ::close(fd);
    }
}

namespace
{
    // Echoes every data message back, for the send path.
    void echo(HttpVerbinding& verbinding, WebSocketMessage& bericht)
    {
        // The parser reports pings as messages too, so anything but text and binary data is kept
        // out of the echo.
        if (bericht.opcode == WebSocketMessage::TEKST || bericht.opcode == WebSocketMessage::BINAIR)
            verbinding.SendMessage(bericht);
    }
}

TEST_F(HttpServerTest, PythonWebsockets)
{
    if (voerUitHier({"/usr/bin/python3", "-c", "import websockets"}).kode != 0)
        GTEST_FAIL() << "python3-websockets is not installed (scripts/afhankelijkheden.sh installs it)";
    ASSERT_TRUE(start());
    // The awaited ping completes when the matching pong arrives. The lengths 5, 126, 65536 and
    // 300000 cover the three length forms, and the last string is sent as text instead of binary.
    // Leaving the async with block does the closing handshake, so the close code is printed after
    // it.
    const std::string script = R"(
import asyncio, sys, websockets
async def main(poort, echo):
    async with websockets.connect("ws://127.0.0.1:%d/" % poort, max_size=2**21) as ws:
        wacht = await ws.ping(b"gegevens")
        await asyncio.wait_for(wacht, 5)
        print("pong")
        if echo:
            for n in (5, 126, 65536, 300000):
                await ws.send(b"x" * n)
                terug = await asyncio.wait_for(ws.recv(), 5)
                assert terug == b"x" * n, n
            await ws.send("tekst")
            assert await asyncio.wait_for(ws.recv(), 5) == "tekst"
            print("echo")
        else:
            await ws.send("niemand luistert")
    print("close", ws.close_code)
asyncio.run(main(int(sys.argv[1]), sys.argv[2] == "1"))
)";
    // No handler: the protocol's frames are answered, data is dropped.
    Uitkomst u = voerUit({"/usr/bin/python3", "-c", script, std::to_string(poort()), "0"}, 30000);
    EXPECT_EQ(u.kode, 0) << u.uit;
    EXPECT_EQ(u.uit, "pong\nclose 1000\n");

    // With a handler that echoes: messages of every length class go both ways.
    config.berichtHandler = echo;
    // The handler is set before this new start, which replaces the running server. The port can
    // change with it, so poort() is asked again for the second run.
    ASSERT_TRUE(start());
    u = voerUit({"/usr/bin/python3", "-c", script, std::to_string(poort()), "1"}, 30000);
    EXPECT_EQ(u.kode, 0) << u.uit;
    EXPECT_EQ(u.uit, "pong\necho\nclose 1000\n");
}
}
