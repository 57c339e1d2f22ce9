/*
 * Supplies the plumbing for the HTTP tests: blocking socket clients and child processes on one
 * side, simple parsing of raw answers on the other. The server needs the GUI loop, so whatever
 * blocks goes through terwijlLusDraait, which moves it to a second thread while the caller keeps
 * the loop turning. vraag and voerUit are built on that; voerUitHier blocks its caller and suits
 * programs that don't talk to the server. The fixture at the end gives each test a new web root
 * and closes its connections afterwards.
 */
#include "httpTestHulp.h"

#include "lusVerbinding.h"

#include "testomgeving.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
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

namespace HttpTest
{
    bool pomp(const std::function<bool()>& klaar, int maxMs)
    {
        return MorvikTest::wachtTot(klaar, maxMs);
    }

    void terwijlLusDraait(const std::function<void()>& fn, int maxMs)
    {
        // The thread refers to this flag and to fn by reference, which holds only because the join
        // below comes before the return, also after a time-out.
        std::atomic<bool> klaar{false};
        std::thread draad([&] {
            fn();
            // The flag must be set before the wake-up. The other way round the loop could wake,
            // still see false and go back to sleep.
            klaar = true;
            wxWakeUpIdle();
        });
        EXPECT_TRUE(pomp([&] { return klaar.load(); }, maxMs)) << "the client did not finish in time";
        // Joining also makes what fn wrote visible here, so callers can fill plain variables such
        // as antwoord without a lock.
        draad.join();
        // Let the server free what the ended connections held.
        pomp([] { return false; }, 20);
    }

    int verbind(uint16_t poort, const char* bron)
    {
        return verbindOpLoopback(poort, bron);
    }

    bool stuur(int fd, const std::string& bytes)
    {
        size_t gedaan = 0;
        while (gedaan < bytes.size())
        {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a
            // connection closed by the peer into an error return; otherwise SIGPIPE would end the
            // test program.
            const ssize_t n = ::send(fd, bytes.data() + gedaan, bytes.size() - gedaan, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            gedaan += static_cast<size_t>(n);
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
            // The time-out starts anew for each wait, so it limits silence and not the total: with
            // 1000 ms, data arriving every 900 ms keeps the loop going.
            const int r = ::poll(&p, 1, maxMs);
            if (r <= 0)
                return uit;
            const ssize_t n = ::recv(fd, blok, sizeof blok, 0);
            if (n <= 0)
            {
                // A receive error such as a reset connection counts as closed too.
                if (eof)
                    *eof = true;
                return uit;
            }
            uit.append(blok, static_cast<size_t>(n));
        }
    }

    // When the server keeps the connection open, this returns only after maxMs of silence. A
    // refused connection gives an empty answer and leaves gesloten untouched.
    std::string vraag(uint16_t poort, const std::string& verzoek, bool* gesloten, int maxMs)
    {
        std::string antwoord;
        terwijlLusDraait([&] {
            const int fd = verbind(poort);
            if (fd < 0)
                return;
            stuur(fd, verzoek);
            antwoord = lees(fd, maxMs, gesloten);
            ::close(fd);
        });
        return antwoord;
    }

    Uitkomst voerUitHier(const std::vector<std::string>& argv, int maxMs)
    {
        Uitkomst u;
        int pijp[2];
        if (::pipe2(pijp, O_CLOEXEC) != 0)
            return u;
        posix_spawn_file_actions_t acties;
        posix_spawn_file_actions_init(&acties);
        // The copy on descriptor 1 loses the close-on-exec flag, so the child keeps its standard
        // output while both original pipe ends close. Standard error is not captured.
        posix_spawn_file_actions_adddup2(&acties, pijp[1], 1);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_t pid = -1;
        const int fout = posix_spawnp(&pid, args[0], &acties, nullptr, args.data(), environ);
        // The parent's write end has to be closed as well, or the read below would never see the
        // end of the output.
        posix_spawn_file_actions_destroy(&acties);
        ::close(pijp[1]);
        if (fout != 0)
        {
            ::close(pijp[0]);
            return u;
        }
        wxStopWatch klok;
        char blok[65536];
        for (;;)
        {
            // Here maxMs covers the whole run: of 60000 ms, 45000 used leaves 15000 for the next
            // poll.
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
        // A child killed at the time-out did not exit by itself, so it reports -1, the same as a
        // program that could not be started.
        u.kode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return u;
    }

    Uitkomst voerUit(const std::vector<std::string>& argv, int maxMs)
    {
        Uitkomst u;
        // Five seconds extra let the program's own time-out strike first, so a slow child is
        // killed before the outer wait gives up.
        terwijlLusDraait([&] { u = voerUitHier(argv, maxMs); }, maxMs + 5000);
        return u;
    }

    void schrijf(const std::string& pad, const std::string& inhoud)
    {
        std::ofstream uit(pad, std::ios::binary);
        uit << inhoud;
    }

    std::string leesBestand(const std::string& pad)
    {
        std::ifstream in(pad, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    int statusKode(const std::string& antwoord)
    {
        // Nine characters of prefix plus three digits make the minimum of 12. An HTTP/1.0 answer
        // gives 0 as well.
        if (antwoord.compare(0, 9, "HTTP/1.1 ") != 0 || antwoord.size() < 12)
            return 0;
        return std::atoi(antwoord.substr(9, 3).c_str());
    }

    std::string header(const std::string& antwoord, const std::string& naam)
    {
        const size_t einde = antwoord.find("\r\n\r\n");
        const std::string kop = antwoord.substr(0, einde);
        std::istringstream regels(kop);
        std::string regel;
        while (std::getline(regels, regel))
        {
            if (!regel.empty() && regel.back() == '\r')
                regel.pop_back();
            const size_t d = regel.find(':');
            // Skips the status line, as "HTTP/1.1 200 OK" holds no colon. Of repeated headers the
            // first one wins.
            if (d == std::string::npos)
                continue;
            if (strcasecmp(regel.substr(0, d).c_str(), naam.c_str()) == 0)
            {
                std::string w = regel.substr(d + 1);
                while (!w.empty() && w[0] == ' ')
                    w.erase(0, 1);
                return w;
            }
        }
        return std::string();
    }

    std::string lichaam(const std::string& antwoord)
    {
        const size_t einde = antwoord.find("\r\n\r\n");
        // Skips the four bytes of the blank line. The rest is returned raw, without undoing any
        // transfer coding.
        return einde == std::string::npos ? std::string() : antwoord.substr(einde + 4);
    }

    long rssKiB()
    {
        std::ifstream in("/proc/self/status");
        std::string regel;
        while (std::getline(in, regel))
            if (regel.compare(0, 6, "VmRSS:") == 0)
                return std::atol(regel.c_str() + 6);
        // Reached when the line is absent. Otherwise atol skips the padding after the six
        // characters of "VmRSS:" and stops at the unit.
        return 0;
    }
}

void HttpServerTest::SetUp()
{
    // Counts across all tests of the process, so no two of them ask for the same folder name.
    static int teller = 0;
    wortel = MorvikTest::nieuweMap("webroot" + std::to_string(++teller));
    config = HttpServerConfig();
    config.dokumentMap = wxString::FromUTF8(wortel);
}

void HttpServerTest::TearDown()
{
    server.Stop();
    EXPECT_TRUE(server.sluitVerbindingen(5000));
    HttpTest::pomp([] { return false; }, 20);
}

bool HttpServerTest::start()
{
    // Port 0 lets the system pick a free port, so poort() and url() are of use only after a
    // successful start, and must be asked again after a restart.
    return server.Start(ZembrelDesktopIPv4Socket("127.0.0.1", 0), config);
}

std::string HttpServerTest::url(const std::string& pad) const
{
    return "http://127.0.0.1:" + std::to_string(poort()) + pad;
}
