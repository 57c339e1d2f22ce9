#ifndef WEBPROEF_H
#define WEBPROEF_H

// Clients for the program's web server in tests: the server accepts and
// runs its queries on the GUI thread, so every client works on a thread of
// its own (or as a child process) while the GUI loop turns.

#include "guitest.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace WebProef
{
    // Turns the GUI loop until klaar() holds or the time is up; returns klaar().
    bool pomp(const std::function<bool()>& klaar, int maxMs = MorvikTest::WACHTTIJD);
    // Runs the functions, each on its own thread, while the GUI loop turns.
    void terwijlLusDraait(const std::vector<std::function<void()>>& werk, int maxMs = 60000);

    // From the loopback address bron when given: another client for the
    // server's per-address share. A small ontvangBuffer (bytes) makes a
    // slow line's small window.
    int verbind(uint16_t poort, const char* bron = nullptr, int ontvangBuffer = 0);
    bool stuur(int fd, const std::string& bytes);
    // Reads until the peer closes (eof set) or nothing arrives for maxMs.
    std::string lees(int fd, int maxMs, bool* eof = nullptr);
    // Reads into antwoord until an answer's head is whole; false when the
    // peer closed first or nothing came for maxMs.
    bool leesKop(int fd, std::string& antwoord, int maxMs = MorvikTest::WACHTTIJD);
    // One request on a fresh connection, from a worker thread (no loop);
    // from the loopback address bron when given.
    std::string vraagHier(uint16_t poort, const std::string& verzoek, bool* gesloten = nullptr, int maxMs = MorvikTest::WACHTTIJD,
                          const char* bron = nullptr);
    // The same while the GUI loop turns.
    std::string vraag(uint16_t poort, const std::string& verzoek, bool* gesloten = nullptr, int maxMs = MorvikTest::WACHTTIJD);
    std::string get(uint16_t poort, const std::string& doel);

    struct Uitkomst
    {
        int kode = -1;
        std::string uit;
    };
    // Runs a program (argv, no shell) on the calling thread; its output.
    Uitkomst voerUitHier(const std::vector<std::string>& argv, int maxMs = 60000, const std::string& invoer = "");
    // The same while the GUI loop turns.
    Uitkomst voerUit(const std::vector<std::string>& argv, int maxMs = 60000);

    // A loopback port nobody listens on now, the one asked for when it is
    // free (0 when it can't be had).
    uint16_t vrijePoort(uint16_t gewenst = 0);

    int statusKode(const std::string& antwoord);
    std::string lichaam(const std::string& antwoord);
    std::string leesBestand(const std::string& pad);
}

#endif
