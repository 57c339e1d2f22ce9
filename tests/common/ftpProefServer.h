#ifndef MORVIK_FTPPROEFSERVER_H
#define MORVIK_FTPPROEFSERVER_H

// A real FTP server for the update check's tests: python3-pyftpdlib on
// 127.0.0.1, port 0, anonymous and read-only on a folder of the test's
// own. Kinds: "gewoon"; "traag" (downloads at 200 KB/s, for progress and
// cancel); "liegt" (SIZE answers 5000 bytes too many); "geenSize" (SIZE
// refused, so the listing gives the size); "breekAf" (ends every download
// after 12,288 bytes with "426 transfer aborted"); "stil" (accepts
// connections and never greets; says "verbonden" on its output for each);
// "gewoon6" (as "gewoon", on ::1); "laat" (as "gewoon", but greets each
// connection only after 3.2 s: later than the splash picture shows, within
// the start's check time); "traagAfscheid" (as "gewoon", but QUIT
// is never answered; says "afscheid" on its output for each). Scripted ones, a small server of the
// test's own that speaks just enough FTP: "stokt" (sends the first 50 KB
// of a download, then nothing, the connections kept open), "pasvZonderHaakjes"
// (refuses EPSV and answers PASV without brackets), "teVeel" (sends 50,000
// bytes more than SIZE said of a file over 50 KB, then "226"). The server is started directly (no shell) and stopped
// with its process; it also dies with the test program, should that crash:
// left behind, it would hold CTest's output pipe open, and CTest would wait
// for it until its time limit.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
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
        print("verbonden", flush=True)
if soort in ("stokt", "pasvZonderHaakjes", "teVeel"):
    import threading
    luister = socket.socket()
    luister.bind(("127.0.0.1", 0))
    luister.listen(8)
    print(luister.getsockname()[1], flush=True)
    vastgehouden = []
    def echt(map, naam):
        pad = os.path.normpath(os.path.join(map, naam))
        return pad, os.path.join(wortel, pad.lstrip("/"))
    def sessie(c):
        regels = c.makefile("rb")
        zeg = lambda t: c.sendall((t + "\r\n").encode())
        zeg("220 proef")
        map, data = "/", None
        for regel in regels:
            opdracht, _, arg = regel.decode("utf-8", "replace").strip().partition(" ")
            opdracht = opdracht.upper()
            if opdracht == "USER":
                zeg("331 password please")
            elif opdracht == "PASS":
                zeg("230 welcome")
            elif opdracht == "PWD":
                zeg('257 "%s"' % map)
            elif opdracht == "CWD":
                pad, waar = echt(map, arg)
                if os.path.isdir(waar):
                    map = pad
                    zeg("250 ok")
                else:
                    zeg("550 no such folder")
            elif opdracht == "TYPE":
                zeg("200 ok")
            elif opdracht == "EPSV" and soort == "pasvZonderHaakjes":
                zeg("500 EPSV not understood")
            elif opdracht in ("EPSV", "PASV"):
                data = socket.socket()
                data.bind(("127.0.0.1", 0))
                data.listen(1)
                p = data.getsockname()[1]
                if opdracht == "EPSV":
                    zeg("229 Entering Extended Passive Mode (|||%d|)" % p)
                elif soort == "pasvZonderHaakjes":
                    zeg("227 Entering Passive Mode 127,0,0,1,%d,%d" % (p >> 8, p & 255))
                else:
                    zeg("227 Entering Passive Mode (127,0,0,1,%d,%d)." % (p >> 8, p & 255))
            elif opdracht == "SIZE":
                _, waar = echt(map, arg)
                zeg("213 %d" % os.path.getsize(waar) if os.path.isfile(waar) else "550 no such file")
            elif opdracht == "REST":
                zeg("350 ok")
            elif opdracht == "RETR":
                _, waar = echt(map, arg)
                if not os.path.isfile(waar) or data is None:
                    zeg("550 no such file")
                    continue
                zeg("150 here it comes")
                d, _ = data.accept()
                data.close()
                data = None
                inhoud = open(waar, "rb").read()
                if soort == "stokt" and len(inhoud) > 50 * 1024:
                    d.sendall(inhoud[:50 * 1024])
                    vastgehouden.append(d)
                    continue
                if soort == "teVeel" and len(inhoud) > 50 * 1024:
                    inhoud += b"x" * 50000
                d.sendall(inhoud)
                d.close()
                zeg("226 done")
            elif opdracht == "QUIT":
                zeg("221 bye")
                break
            else:
                zeg("502 not here")
        c.close()
    while True:
        c, _ = luister.accept()
        threading.Thread(target=sessie, args=(c,), daemon=True).start()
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
    def ftp_QUIT(self, line):
        if soort == "traagAfscheid":
            print("afscheid", flush=True)
            return
        return FTPHandler.ftp_QUIT(self, line)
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
if soort == "laat":
    import time
    groet = Handler.handle
    def laatGroeten(self):
        time.sleep(3.2)
        groet(self)
    Handler.handle = laatGroeten
if soort == "traag":
    class Traag(ThrottledDTPHandler):
        write_limit = 200 * 1024
    Handler.dtp_handler = Traag
server = FTPServer(("::1" if soort == "gewoon6" else "127.0.0.1", 0), Handler)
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
        if (regel.find('\n') != std::string::npos)
            gelezen = regel.substr(regel.find('\n') + 1);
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

    // Reads the server's output until a line holds the text; false when
    // the time ran out or the server ended first.
    bool wachtOpRegel(const std::string& tekst, int milliseconden)
    {
        const auto einde = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconden);
        while (gelezen.find(tekst) == std::string::npos)
        {
            const auto over = std::chrono::duration_cast<std::chrono::milliseconds>(einde - std::chrono::steady_clock::now());
            pollfd p{uitvoer, POLLIN, 0};
            if (over.count() <= 0 || uitvoer < 0 || ::poll(&p, 1, static_cast<int>(over.count())) <= 0)
                return false;
            char blok[256];
            const ssize_t n = ::read(uitvoer, blok, sizeof(blok));
            if (n <= 0)
                return false;
            gelezen.append(blok, static_cast<size_t>(n));
        }
        gelezen.erase(0, gelezen.find(tekst) + tekst.size());
        return true;
    }

    uint16_t geefPoort() const { return poort; }
    std::string adres() const { return "127.0.0.1:" + std::to_string(poort); }
    std::string adres6() const { return "[::1]:" + std::to_string(poort); }

private:
    pid_t pid = -1;
    int uitvoer = -1;
    uint16_t poort = 0;
    std::string gelezen;
};

#endif
