#ifndef BROWSERPROEF_H
#define BROWSERPROEF_H

// Pages for the web browser in tests: a small HTTP server on 127.0.0.1
// (port 0, the port it got reported) that answers GET from a table of
// paths on a thread of its own, so the web engine's own processes can load
// while the GUI loop turns. Nothing leaves the machine.
//
// A text that begins with "HTTP/1.1 " is sent as it stands, head and body
// (downloads, answers cut short); where it holds ProefWebServer::WACHT the
// part before it is sent and the connection stays open, silent, until the
// server ends; where it holds ProefWebServer::VRIJ the part before it is
// sent, and the rest once laatVrij() is called. A text made with naVerzoek
// is answered only once a request for the path it names has come after it,
// while other requests are served.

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
    static constexpr const char* WACHT = "<<wacht>>";
    static constexpr const char* VRIJ = "<<vrij>>";
    // Sends the rest of every answer held at VRIJ, and of those still to come.
    void laatVrij();
    // The answer, held until a request for pad comes after its own.
    static std::string naVerzoek(const std::string& pad, const std::string& antwoord);

private:
    void dien();
    void beantwoord(int fd);
    // Sends the answer, then closes the connection or holds it open.
    void stuur(int fd, const std::string& lichaam, const std::string& status);
    // Sends the held answers whose request has come.
    void stuurUitgesteld();

    struct Uitgesteld
    {
        int fd;
        std::string lichaam;
        std::string na;
        size_t vanaf; // the requests seen before it
    };

    std::map<std::string, std::string> paginas;
    int luisteraar = -1;
    uint16_t poortNummer = 0;
    std::atomic<bool> stop{false};
    mutable std::mutex slot;
    std::vector<std::string> gezien;
    std::vector<int> vastgehouden;
    // Answers held at VRIJ: the connection and the rest of the answer.
    std::vector<std::pair<int, std::string>> tegengehouden;
    bool vrijgelaten = false;
    std::vector<Uitgesteld> uitgesteld;
    std::thread draad;
};

#endif
