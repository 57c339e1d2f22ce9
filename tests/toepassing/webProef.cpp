/*
 * Runs blocking socket clients and child processes against a server that lives on the GUI thread.
 * The functions ending in Hier block the calling thread; vraag, get and voerUit wrap them in
 * terwijlLusDraait, which puts the work on threads and turns the GUI loop until it is done. A
 * request goes through verbind, stuur and lees, and statusKode and lichaam then take the raw
 * answer apart. Calling a Hier function for this server on the GUI thread would stall the loop
 * that has to answer it.
 */
#include "webProef.h"

#include "guitest.h"
#include "lusVerbinding.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>

#include <arpa/inet.h>
#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace WebProef
{
    bool pomp(const std::function<bool()>& klaar, int maxMs)
    {
        return MorvikTest::wachtTot(klaar, maxMs);
    }

    void terwijlLusDraait(const std::vector<std::function<void()>>& werk, int maxMs)
    {
        // Counts finished functions across threads. The threads hold it by reference, so it must
        // outlive them; the joins below see to that, also after a timeout.
        std::atomic<size_t> klaar{0};
        std::vector<std::thread> draden;
        for (const auto& fn : werk)
            draden.emplace_back([&klaar, fn] {
                fn();
                ++klaar;
                wxWakeUpIdle();
            });
        EXPECT_TRUE(pomp([&] { return klaar.load() == werk.size(); }, maxMs)) << "the clients did not finish in time";
        for (std::thread& d : draden)
            d.join();
        // The condition never holds, so this turns the loop for another 20 ms, for events still
        // pending once the clients have ended.
        pomp([] { return false; }, 20);
    }

    int verbind(uint16_t poort, const char* bron, int ontvangBuffer)
    {
        return verbindOpLoopback(poort, bron, ontvangBuffer);
    }

    bool stuur(int fd, const std::string& bytes)
    {
        size_t gedaan = 0;
        while (gedaan < bytes.size())
        {
            // send may take only part of the bytes, hence the offset. MSG_NOSIGNAL turns a closed
            // peer into an error return instead of a SIGPIPE that would end the test program.
            const ssize_t n = ::send(fd, bytes.data() + gedaan, bytes.size() - gedaan, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            gedaan += static_cast<size_t>(n);
        }
        return true;
    }

    bool leesKop(int fd, std::string& antwoord, int maxMs)
    {
        char blok[4096];
        // The whole text is searched again after each block, so a blank line split over two blocks
        // is found. Bytes of the body that came along stay in antwoord, and a head already there
        // returns true without reading.
        while (antwoord.find("\r\n\r\n") == std::string::npos)
        {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, maxMs) != 1)
                return false;
            const ssize_t n = ::recv(fd, blok, sizeof blok, 0);
            if (n <= 0)
                return false;
            antwoord.append(blok, static_cast<size_t>(n));
        }
        return true;
    }

    std::string lees(int fd, int maxMs, bool* eof)
    {
        std::string uit;
        if (eof)
            *eof = false;
        char blok[65536];
        for (;;)
        {
            pollfd p{fd, POLLIN, 0};
            // maxMs limits the silence before each block, not the whole read. On this way out eof
            // stays false.
            if (::poll(&p, 1, maxMs) <= 0)
                return uit;
            const ssize_t n = ::recv(fd, blok, sizeof blok, 0);
            // A receive error counts as closed too, just like an orderly end.
            if (n <= 0)
            {
                if (eof)
                    *eof = true;
                return uit;
            }
            uit.append(blok, static_cast<size_t>(n));
        }
    }

    std::string vraagHier(uint16_t poort, const std::string& verzoek, bool* gesloten, int maxMs, const char* bron)
    {
        const int fd = verbind(poort, bron);
        // Without a connection the answer is empty and gesloten keeps the value the caller gave
        // it.
        if (fd < 0)
            return std::string();
        stuur(fd, verzoek);
        std::string antwoord = lees(fd, maxMs, gesloten);
        ::close(fd);
        return antwoord;
    }

    std::string vraag(uint16_t poort, const std::string& verzoek, bool* gesloten, int maxMs)
    {
        std::string antwoord;
        // The loop gets 10 seconds more than one silent wait in lees, so a server that never
        // answers ends the client first.
        terwijlLusDraait({[&] { antwoord = vraagHier(poort, verzoek, gesloten, maxMs); }}, maxMs + 10000);
        return antwoord;
    }

    std::string get(uint16_t poort, const std::string& doel)
    {
        return vraag(poort, "GET " + doel + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    }

    Uitkomst voerUitHier(const std::vector<std::string>& argv, int maxMs, const std::string& invoer)
    {
        Uitkomst u;
        int pijp[2], in[2];
        // Close-on-exec keeps the pipe ends out of the child except for the copies made by dup2
        // below. A child holding the write end of its own input would never see that input end.
        if (::pipe2(pijp, O_CLOEXEC) != 0)
            return u;
        if (::pipe2(in, O_CLOEXEC) != 0)
        {
            ::close(pijp[0]);
            ::close(pijp[1]);
            return u;
        }
        posix_spawn_file_actions_t acties;
        posix_spawn_file_actions_init(&acties);
        posix_spawn_file_actions_adddup2(&acties, pijp[1], 1);
        // Standard error shares the pipe with standard output, so uit holds both in the order
        // written.
        posix_spawn_file_actions_adddup2(&acties, pijp[1], 2);
        posix_spawn_file_actions_adddup2(&acties, in[0], 0);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_t pid = -1;
        const int fout = posix_spawnp(&pid, args[0], &acties, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&acties);
        ::close(pijp[1]);
        ::close(in[0]);
        // The parent has closed its copy of the output's write end by now; otherwise the read loop
        // would never see the end of the output.
        if (fout == 0 && !invoer.empty())
        {
            size_t gedaan = 0;
            while (gedaan < invoer.size())
            {
                const ssize_t n = ::write(in[1], invoer.data() + gedaan, invoer.size() - gedaan);
                if (n <= 0)
                    break;
                gedaan += static_cast<size_t>(n);
            }
        }
        ::close(in[1]);
        if (fout != 0)
        {
            ::close(pijp[0]);
            return u;
        }
        wxStopWatch klok;
        char blok[65536];
        for (;;)
        {
            // One budget for all the output: with maxMs 60000 and 59000 ms gone, poll waits at
            // most 1000 ms. When it runs out the child is killed, and the output so far is kept.
            const long over = maxMs - klok.Time();
            pollfd p{pijp[0], POLLIN, 0};
            if (over <= 0 || ::poll(&p, 1, static_cast<int>(over)) <= 0)
            {
                ::kill(pid, SIGKILL);
                break;
            }
            const ssize_t n = ::read(pijp[0], blok, sizeof blok);
            if (n <= 0)
                break;
            u.uit.append(blok, static_cast<size_t>(n));
        }
        ::close(pijp[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child ended by a signal, the timeout's SIGKILL included, gives -1, the same as one
        // that could not be started.
        u.kode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return u;
    }

    Uitkomst voerUit(const std::vector<std::string>& argv, int maxMs)
    {
        Uitkomst u;
        terwijlLusDraait({[&] { u = voerUitHier(argv, maxMs); }}, maxMs + 5000);
        return u;
    }

    int statusKode(const std::string& antwoord)
    {
        // The code sits at positions 9 to 11, so 12 characters are needed: "HTTP/1.1 404 Not
        // Found" gives 404. Another protocol version or a cut-off line gives 0.
        if (antwoord.compare(0, 9, "HTTP/1.1 ") != 0 || antwoord.size() < 12)
            return 0;
        return std::atoi(antwoord.substr(9, 3).c_str());
    }

    std::string lichaam(const std::string& antwoord)
    {
        const size_t einde = antwoord.find("\r\n\r\n");
        // Skips the four bytes of the blank line: in "HTTP/1.1 200 OK\r\n\r\nhi" it is found at 15
        // and the body starts at 19. The body is returned as sent, with no transfer coding undone.
        return einde == std::string::npos ? std::string() : antwoord.substr(einde + 4);
    }

    std::string leesBestand(const std::string& pad)
    {
        std::ifstream in(pad, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    uint16_t vrijePoort(uint16_t gewenst)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int ja = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(gewenst);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        uint16_t poort = 0;
        // Port 0 lets the system choose, so the number is read back from the socket. The socket is
        // closed before returning, so the port is not reserved for the caller.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0)
        {
            socklen_t n = sizeof a;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
            poort = ntohs(a.sin_port);
        }
        ::close(fd);
        return poort;
    }
}
