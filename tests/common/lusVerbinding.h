#ifndef LUSVERBINDING_H
#define LUSVERBINDING_H

// A client socket to a server of the tests and benchmarks on 127.0.0.1,
// from another loopback address when bron is given: the server then sees
// another client (its per-address share).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>

// A blocking connect; -1 when refused (or bron can't be bound).
inline int verbindOpLoopback(uint16_t poort, const char* bron = nullptr, int ontvangBuffer = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Before the handshake, which fixes the window the peer may fill.
    if (ontvangBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &ontvangBuffer, sizeof ontvangBuffer);
    if (bron != nullptr)
    {
        sockaddr_in b{};
        b.sin_family = AF_INET;
        if (::inet_pton(AF_INET, bron, &b.sin_addr) != 1 || ::bind(fd, reinterpret_cast<sockaddr*>(&b), sizeof b) != 0)
        {
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(poort);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

#endif
