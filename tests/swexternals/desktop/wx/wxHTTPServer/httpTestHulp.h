#ifndef HTTPTESTHULP_H
#define HTTPTESTHULP_H

// Helpers for the HTTP library's tests: a server on 127.0.0.1 with a web
// root of its own, raw client sockets, and outside programs (curl,
// python3) run while the GUI loop turns, since the server accepts on the
// GUI thread. Every wait is on a socket or an event, with a time-out.

#include "guitest.h"
#include "server.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace HttpTest
{
    // Turns the GUI loop until klaar() holds or the time is up; returns klaar().
    bool pomp(const std::function<bool()>& klaar, int maxMs = MorvikTest::WACHTTIJD);
    // Runs fn on its own thread while the GUI loop turns, then joins it.
    void terwijlLusDraait(const std::function<void()>& fn, int maxMs = 60000);

    // A blocking connect to 127.0.0.1 (from the loopback address bron, an
    // other client for the server); -1 when refused.
    int verbind(uint16_t poort, const char* bron = nullptr);
    bool stuur(int fd, const std::string& bytes);
    // Reads until the peer closes (eof true) or nothing arrives for maxMs.
    std::string lees(int fd, int maxMs, bool* eof = nullptr);
    // One request on a fresh connection: all of the answer, and whether the
    // server closed the connection afterwards.
    std::string vraag(uint16_t poort, const std::string& verzoek, bool* gesloten = nullptr, int maxMs = MorvikTest::WACHTTIJD);

    struct Uitkomst
    {
        int kode = -1;
        std::string uit;
    };
    // Runs a program (argv, no shell) while the GUI loop turns.
    Uitkomst voerUit(const std::vector<std::string>& argv, int maxMs = 60000);
    // Runs a program on the calling thread (no GUI loop needed).
    Uitkomst voerUitHier(const std::vector<std::string>& argv, int maxMs = 60000);

    void schrijf(const std::string& pad, const std::string& inhoud);
    std::string leesBestand(const std::string& pad);
    // The status code of an answer, 0 when none.
    int statusKode(const std::string& antwoord);
    // A header's value in an answer's head ("" when absent).
    std::string header(const std::string& antwoord, const std::string& naam);
    std::string lichaam(const std::string& antwoord);
    // Memory in use by this process (resident set), in KiB.
    long rssKiB();
}

// A file server on 127.0.0.1:0 serving a fresh web root.
class HttpServerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts (again) with the fixture's settings; false on failure.
    bool start();
    uint16_t poort() const { return server.geefPoort(); }
    std::string url(const std::string& pad) const;

    std::string wortel;
    HttpServerConfig config;
    HttpBestandServer server;
};

#endif
