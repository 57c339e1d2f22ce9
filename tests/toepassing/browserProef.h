#ifndef BROWSERPROEF_H
#define BROWSERPROEF_H

// Pages for the web browser in tests: a small HTTP server on 127.0.0.1
// (port 0, the port it got reported) that answers GET from a table of
// paths on a thread of its own, so the web engine's own processes can load
// while the GUI loop turns. Nothing leaves the machine.

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ProefWebServer
{
public:
    // path ("/a.html") -> HTML text
    explicit ProefWebServer(std::map<std::string, std::string> paginas);
    ~ProefWebServer();
    uint16_t poort() const { return poortNummer; }
    std::string url(const std::string& pad) const;
    // The request targets seen so far, in order.
    std::vector<std::string> verzoeken() const;

private:
    void dien();
    void beantwoord(int fd);

    std::map<std::string, std::string> paginas;
    int luisteraar = -1;
    uint16_t poortNummer = 0;
    std::atomic<bool> stop{false};
    mutable std::mutex slot;
    std::vector<std::string> gezien;
    std::thread draad;
};

#endif
