/*
 * Answers HTTP requests on the loopback address from a table of texts, so a test can decide when
 * and how far each answer arrives. One thread accepts a connection, reads the request, records its
 * target, picks a text and sends it, one connection at a time. An answer that must wait is parked
 * with its socket and looked at again after each later request. The mutex guards what the test's
 * thread also reaches: the recorded targets, the answers held at VRIJ and the flag that frees
 * them.
 */
#include "browserProef.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

ProefWebServer::ProefWebServer(std::map<std::string, std::string> paginas_) : paginas(std::move(paginas_))
{
    luisteraar = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adres.sin_port = 0;
    int ja = 1;
    ::setsockopt(luisteraar, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
    if (::bind(luisteraar, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0 && ::listen(luisteraar, 16) == 0)
    {
        // The kernel picks the port at bind, while adres still holds 0, so it is read back here.
        // If bind or listen fails, no thread starts and the port stays 0.
        socklen_t lengte = sizeof adres;
        ::getsockname(luisteraar, reinterpret_cast<sockaddr*>(&adres), &lengte);
        poortNummer = ntohs(adres.sin_port);
        draad = std::thread([this] { dien(); });
    }
}

ProefWebServer::~ProefWebServer()
{
    // The thread must have ended before the sockets are closed, since it uses them and their
    // lists; after the join no lock is needed.
    stop = true;
    if (draad.joinable())
        draad.join();
    for (int fd : vastgehouden)
        ::close(fd);
    for (const Uitgesteld& u : uitgesteld)
        ::close(u.fd);
    for (const auto& [fd, rest] : tegengehouden)
        ::close(fd);
    if (luisteraar >= 0)
        ::close(luisteraar);
}

std::string ProefWebServer::url(const std::string& pad) const
{
    return "http://127.0.0.1:" + std::to_string(poortNummer) + pad;
}

std::vector<std::string> ProefWebServer::verzoeken() const
{
    std::lock_guard<std::mutex> slotje(slot);
    return gezien;
}

void ProefWebServer::dien()
{
    while (!stop)
    {
        pollfd wacht{luisteraar, POLLIN, 0};
        // The short timeout lets an idle loop notice stop within about 50 ms.
        if (::poll(&wacht, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(luisteraar, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        beantwoord(fd);
        stuurUitgesteld();
    }
}

namespace
{
    constexpr const char* NA = "<<na ";
}

std::string ProefWebServer::naVerzoek(const std::string& pad, const std::string& antwoord)
{
    return NA + pad + ">>" + antwoord;
}

void ProefWebServer::stuurUitgesteld()
{
    // Works on a copy, so the mutex is free again when stuur, which may lock it itself, is called
    // below.
    std::vector<std::string> alle = verzoeken();
    for (auto u = uitgesteld.begin(); u != uitgesteld.end();)
    {
        // vanaf is the index of the first request after the parked one: parked as the third
        // request it is 3, so entries 0 to 2 don't count. The query is cut off, so "/b.html?x=1"
        // matches "/b.html".
        const bool gekomen =
            std::any_of(alle.begin() + static_cast<std::ptrdiff_t>(u->vanaf), alle.end(),
                        [&](const std::string& doel) { return doel.substr(0, doel.find('?')) == u->na; });
        if (!gekomen)
        {
            ++u;
            continue;
        }
        const Uitgesteld klaar = *u;
        u = uitgesteld.erase(u);
        stuur(klaar.fd, klaar.lichaam, "200 OK");
    }
}

void ProefWebServer::beantwoord(int fd)
{
    std::string verzoek;
    char buffer[4096];
    while (verzoek.find("\r\n\r\n") == std::string::npos && verzoek.size() < 65536)
    {
        pollfd wacht{fd, POLLIN, 0};
        // Silence for two seconds counts as a closed connection; such a request is dropped and
        // never recorded.
        const ssize_t n = ::poll(&wacht, 1, 2000) <= 0 ? 0 : ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
        {
            ::close(fd);
            return;
        }
        verzoek.append(buffer, static_cast<size_t>(n));
    }
    // A form's data is read, so that closing does not reset the connection.
    const size_t kopEinde = verzoek.find("\r\n\r\n") + 4;
    const size_t lengteKop = verzoek.find("Content-Length: ");
    if (lengteKop != std::string::npos && lengteKop < kopEinde)
    {
        const size_t lengte = std::strtoul(verzoek.c_str() + lengteKop + 16, nullptr, 10);
        // Body bytes that came along with the head count already: a head of 200 bytes with length
        // 50 reads on until 250.
        while (verzoek.size() < kopEinde + std::min<size_t>(lengte, 65536))
        {
            pollfd wacht{fd, POLLIN, 0};
            if (::poll(&wacht, 1, 2000) <= 0)
                break;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            verzoek.append(buffer, static_cast<size_t>(n));
        }
    }
    const size_t begin = verzoek.find(' ');
    const size_t eind = begin == std::string::npos ? begin : verzoek.find(' ', begin + 1);
    // For "GET /a.html?x=1 HTTP/1.1" the spaces are at 3 and 15, giving "/a.html?x=1".
    const std::string doel = eind == std::string::npos ? std::string() : verzoek.substr(begin + 1, eind - begin - 1);
    {
        std::lock_guard<std::mutex> slotje(slot);
        // Recorded before anything is sent, so a test that has received the answer finds its
        // target in verzoeken().
        gezien.push_back(doel);
    }
    const std::string pad = doel.substr(0, doel.find('?'));
    const auto gevonden = paginas.find(pad);
    // Any search template's target gets the search page when there is one.
    const auto zoek = paginas.find("*");
    std::string status = "200 OK";
    std::string lichaam;
    if (gevonden != paginas.end())
        lichaam = gevonden->second;
    else if (zoek != paginas.end() && pad != "/favicon.ico")
        lichaam = zoek->second;
    else
    {
        status = "404 Not Found";
        lichaam = "<html><head><title>missing</title></head><body>missing</body></html>";
    }
    if (lichaam.rfind(NA, 0) == 0)
    {
        const size_t eind = lichaam.find(">>");
        const size_t lengteNa = std::strlen(NA);
        std::lock_guard<std::mutex> slotje(slot);
        // The list now owns the socket. For "<<na /b.html>>x" the path is the 7 characters from 5,
        // the answer starts at 14, and gezien already includes this request.
        uitgesteld.push_back({fd, lichaam.substr(eind + 2), lichaam.substr(lengteNa, eind - lengteNa), gezien.size()});
        return;
    }
    stuur(fd, lichaam, status);
}

namespace
{
    // The whole text, or as much as the connection takes.
    bool stuurAlles(int fd, const std::string& tekst)
    {
        size_t gestuurd = 0;
        while (gestuurd < tekst.size())
        {
            // send may take only part of the text; MSG_NOSIGNAL turns a connection closed by the
            // browser into an error instead of a signal that ends the program.
            const ssize_t n = ::send(fd, tekst.data() + gestuurd, tekst.size() - gestuurd, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            gestuurd += static_cast<size_t>(n);
        }
        return true;
    }
}

void ProefWebServer::laatVrij()
{
    // Flag and list change under one lock, so an answer arriving meanwhile is either in the list
    // or sees the flag; none stays held.
    std::lock_guard<std::mutex> slotje(slot);
    vrijgelaten = true;
    for (const auto& [fd, rest] : tegengehouden)
    {
        stuurAlles(fd, rest);
        ::close(fd);
    }
    tegengehouden.clear();
}

void ProefWebServer::stuur(int fd, const std::string& lichaam, const std::string& status)
{
    std::string antwoord;
    bool vasthouden = false;
    if (lichaam.rfind("HTTP/1.1 ", 0) == 0)
    {
        antwoord = lichaam;
        const size_t wacht = antwoord.find(WACHT);
        const size_t vrij = antwoord.find(VRIJ);
        if (wacht != std::string::npos)
        {
            antwoord.resize(wacht);
            vasthouden = true;
        }
        else if (vrij != std::string::npos)
        {
            const std::string rest = antwoord.substr(vrij + std::strlen(VRIJ));
            antwoord.resize(vrij);
            std::lock_guard<std::mutex> slotje(slot);
            // Already released, the answer goes out whole below; if the first part can't be sent,
            // the connection is just closed.
            if (!vrijgelaten && stuurAlles(fd, antwoord))
            {
                tegengehouden.push_back({fd, rest});
                return;
            }
            if (vrijgelaten)
                stuurAlles(fd, antwoord + rest);
            ::close(fd);
            return;
        }
    }
    else
        antwoord = "HTTP/1.1 " + status +
                   "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                   std::to_string(lichaam.size()) + "\r\n\r\n" + lichaam;
    size_t gestuurd = 0;
    while (gestuurd < antwoord.size())
    {
        const ssize_t n = ::send(fd, antwoord.data() + gestuurd, antwoord.size() - gestuurd, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        gestuurd += static_cast<size_t>(n);
    }
    // Only a connection that took the whole first part is kept open; the destructor closes it.
    if (vasthouden && gestuurd == antwoord.size())
        vastgehouden.push_back(fd);
    else
        ::close(fd);
}
