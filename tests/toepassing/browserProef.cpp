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
        socklen_t lengte = sizeof adres;
        ::getsockname(luisteraar, reinterpret_cast<sockaddr*>(&adres), &lengte);
        poortNummer = ntohs(adres.sin_port);
        draad = std::thread([this] { dien(); });
    }
}

ProefWebServer::~ProefWebServer()
{
    stop = true;
    if (draad.joinable())
        draad.join();
    for (int fd : vastgehouden)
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
        if (::poll(&wacht, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(luisteraar, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        if (beantwoord(fd))
            ::close(fd);
        else
            vastgehouden.push_back(fd);
    }
}

bool ProefWebServer::beantwoord(int fd)
{
    std::string verzoek;
    char buffer[4096];
    while (verzoek.find("\r\n\r\n") == std::string::npos && verzoek.size() < 65536)
    {
        pollfd wacht{fd, POLLIN, 0};
        if (::poll(&wacht, 1, 2000) <= 0)
            return true;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return true;
        verzoek.append(buffer, static_cast<size_t>(n));
    }
    // A form's data is read, so that closing does not reset the connection.
    const size_t kopEinde = verzoek.find("\r\n\r\n") + 4;
    const size_t lengteKop = verzoek.find("Content-Length: ");
    if (lengteKop != std::string::npos && lengteKop < kopEinde)
    {
        const size_t lengte = std::strtoul(verzoek.c_str() + lengteKop + 16, nullptr, 10);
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
    const std::string doel = eind == std::string::npos ? std::string() : verzoek.substr(begin + 1, eind - begin - 1);
    {
        std::lock_guard<std::mutex> slotje(slot);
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
    std::string antwoord;
    bool vasthouden = false;
    if (lichaam.rfind("HTTP/1.1 ", 0) == 0)
    {
        antwoord = lichaam;
        const size_t wacht = antwoord.find(WACHT);
        if (wacht != std::string::npos)
        {
            antwoord.resize(wacht);
            vasthouden = true;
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
            return true;
        gestuurd += static_cast<size_t>(n);
    }
    return !vasthouden;
}
