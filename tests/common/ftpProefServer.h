#ifndef MORVIK_FTPPROEFSERVER_H
#define MORVIK_FTPPROEFSERVER_H

// A real FTP server for the update check's tests: python3-pyftpdlib on
// 127.0.0.1, port 0, anonymous and read-only on a folder of the test's
// own. Kinds: "gewoon"; "traag" (downloads at 200 KB/s, for progress and
// cancel); "liegt" (SIZE answers 5000 bytes too many); "geenSize" (SIZE
// refused, so the listing gives the size); "breekAf" (ends every download
// after 12,288 bytes with "426 transfer aborted"); "stil" (accepts
// connections and never greets). The server is started directly (no shell) and stopped
// with its process; it also dies with the test program, should that crash:
// left behind, it would hold CTest's output pipe open, and CTest would wait
// for it until its time limit.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

class FtpProefServer
{
public:
    FtpProefServer() = default;
    FtpProefServer(const FtpProefServer&) = delete;
    FtpProefServer& operator=(const FtpProefServer&) = delete;
    ~FtpProefServer() { stop(); }

    // Starts a server of this kind on the folder; false (with a test
    // failure) when it did not report its port.
    bool start(const std::string& soort, const std::string& wortel)
    {
        static const char* script = R"PY(
import ctypes, logging, os, signal, socket, sys
soort, wortel = sys.argv[1], sys.argv[2]
# PR_SET_PDEATHSIG; a parent gone before this line is seen by its pid.
ctypes.CDLL(None).prctl(1, signal.SIGKILL)
if os.getppid() != int(sys.argv[3]):
    sys.exit(1)
logging.basicConfig(level=logging.CRITICAL)
if soort == "stil":
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(8)
    print(s.getsockname()[1], flush=True)
    open_verbindingen = []
    while True:
        c, _ = s.accept()
        open_verbindingen.append(c)
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
machtiging = DummyAuthorizer()
machtiging.add_anonymous(wortel)
class Handler(FTPHandler):
    authorizer = machtiging
    def ftp_SIZE(self, path):
        if soort == "geenSize":
            self.respond("550 SIZE is not understood here.")
            return
        if soort == "liegt":
            import os
            self.respond("213 %d" % (os.path.getsize(path) + 5000))
            return
        return FTPHandler.ftp_SIZE(self, path)
if soort == "breekAf":
    class BreektAf(DTPHandler):
        def send(self, data):
            over = 12288 - self.tot_bytes_sent
            if over <= 0:
                self._resp = ("426 Connection closed; transfer aborted.", logging.debug)
                self.close()
                return 0
            return DTPHandler.send(self, data[:over])
    Handler.dtp_handler = BreektAf
    Handler.use_sendfile = False
if soort == "traag":
    class Traag(ThrottledDTPHandler):
        write_limit = 200 * 1024
    Handler.dtp_handler = Traag
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
server.serve_forever()
)PY";
        int pijp[2];
        if (::pipe2(pijp, O_CLOEXEC) != 0)
        {
            ADD_FAILURE() << "pipe";
            return false;
        }
        posix_spawn_file_actions_t acties;
        posix_spawn_file_actions_init(&acties);
        posix_spawn_file_actions_adddup2(&acties, pijp[1], 1);
        posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
        const std::string ouder = std::to_string(::getpid());
        const char* argv[] = {"/usr/bin/python3", "-c", script, soort.c_str(), wortel.c_str(), ouder.c_str(), nullptr};
        const int fout = posix_spawn(&pid, argv[0], &acties, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&acties);
        ::close(pijp[1]);
        if (fout != 0)
        {
            ::close(pijp[0]);
            pid = -1;
            ADD_FAILURE() << "python3 could not be started";
            return false;
        }
        uitvoer = pijp[0];
        std::string regel;
        while (regel.find('\n') == std::string::npos)
        {
            pollfd p{uitvoer, POLLIN, 0};
            if (::poll(&p, 1, 15000) <= 0)
                break;
            char blok[64];
            const ssize_t n = ::read(uitvoer, blok, sizeof(blok));
            if (n <= 0)
                break;
            regel.append(blok, static_cast<size_t>(n));
        }
        poort = static_cast<uint16_t>(std::atoi(regel.c_str()));
        if (poort == 0)
        {
            ADD_FAILURE() << "the FTP server did not start (is python3-pyftpdlib installed? "
                             "scripts/afhankelijkheden.sh installs it)";
            stop();
            return false;
        }
        return true;
    }

    // Ends the server at once (SIGKILL: mid-transfer, as a crash would).
    void stop()
    {
        if (pid > 0)
        {
            ::kill(pid, SIGKILL);
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
            pid = -1;
        }
        if (uitvoer >= 0)
        {
            ::close(uitvoer);
            uitvoer = -1;
        }
    }

    uint16_t geefPoort() const { return poort; }
    std::string adres() const { return "127.0.0.1:" + std::to_string(poort); }

private:
    pid_t pid = -1;
    int uitvoer = -1;
    uint16_t poort = 0;
};

#endif
