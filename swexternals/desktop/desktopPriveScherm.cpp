// The private Xvfb of a program that runs without a display.
#include "desktopPriveScherm.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
    // Xvfb needs a moment to come up; a loaded machine more than that.
    constexpr int START_WACHTTIJD_MS = 20000;
    // stop() gives this to wachtOpEinde; a server that still runs after these 3 seconds gets
    // SIGKILL.
    constexpr int STOP_WACHTTIJD_MS = 3000;

    // An unset variable and an empty one both come back as an empty string, so callers need only
    // one test.
    std::string omgeving(const char* naam)
    {
        const char* waarde = std::getenv(naam);
        return waarde ? std::string(waarde) : std::string();
    }

    // stat follows links, so a link to an executable counts. The S_ISREG test rejects folders, for
    // which X_OK would only mean that they may be entered.
    bool isUitvoerbaarBestand(const std::string& pad)
    {
        struct stat st;
        return ::stat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(pad.c_str(), X_OK) == 0;
    }

    // lstat looks at the path itself: a symbolic link to a folder fails S_ISDIR, even when the
    // folder behind it belongs to the user.
    bool isEigenMap(const std::string& pad)
    {
        struct stat st;
        return ::lstat(pad.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
    }

    // High byte first, as the authority file format wants it: 18 becomes 0x00 0x12. Higher bits
    // are cut off, so a value must stay at or below 65535.
    void zetBE16(std::string& uit, size_t waarde)
    {
        uit.push_back(static_cast<char>((waarde >> 8) & 0xFF));
        uit.push_back(static_cast<char>(waarde & 0xFF));
    }

    // The length goes in front, so the data may hold NUL bytes. A length of 0 leaves just two zero
    // bytes.
    void zetVeld(std::string& uit, const char* data, size_t lengte)
    {
        zetBE16(uit, lengte);
        uit.append(data, lengte);
    }

    // getrandom may deliver less than asked or be interrupted by a signal, so each round goes on
    // at gevuld. On false, errno is still that of getrandom, and schrijfKoekje puts it in its
    // message.
    bool vulWillekeurig(unsigned char* buffer, size_t lengte)
    {
        size_t gevuld = 0;
        while (gevuld < lengte)
        {
            ssize_t n = ::getrandom(buffer + gevuld, lengte - gevuld, 0);
            if (n < 0)
            {
                if (errno == EINTR)
                    continue;
                return false;
            }
            gevuld += static_cast<size_t>(n);
        }
        return true;
    }

    bool schrijfAlles(int fd, const std::string& data)
    {
        size_t geschreven = 0;
        while (geschreven < data.size())
        {
            // write may accept only part of the data; the next round continues after the bytes
            // already taken.
            ssize_t n = ::write(fd, data.data() + geschreven, data.size() - geschreven);
            if (n < 0)
            {
                if (errno == EINTR)
                    continue;
                return false;
            }
            geschreven += static_cast<size_t>(n);
        }
        return true;
    }

    // A descriptor above the standard three, so that the child's dup2 onto
    // 0, 1 and 2 never lands on it (a program started with one closed).
    int bovenStandaard(int fd)
    {
        // A failed open (-1) passes through unchanged, so a call to open can be wrapped directly.
        if (fd < 0 || fd > STDERR_FILENO)
            return fd;
        // Takes the lowest free number from 3 up and sets close-on-exec on the copy, which does
        // not inherit that flag. The old descriptor is closed either way, so after a failure the
        // caller has nothing left to close.
        int hoger = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        ::close(fd);
        return hoger;
    }

    long verstrekenMs(const timespec& begin)
    {
        timespec nu;
        ::clock_gettime(CLOCK_MONOTONIC, &nu);
        // The nanosecond part may be negative and still adds up: from 1.9 s to 2.1 s is 1000 - 800
        // = 200 ms. The monotonic clock does not jump when the system time is changed.
        return (nu.tv_sec - begin.tv_sec) * 1000 + (nu.tv_nsec - begin.tv_nsec) / 1000000;
    }

    // Waits for the child to end; false when it still runs after the time.
    bool wachtOpEinde(pid_t pid, int milliseconden)
    {
        timespec begin;
        ::clock_gettime(CLOCK_MONOTONIC, &begin);
        for (;;)
        {
            // WNOHANG gives 0 while the child runs. ECHILD means there is no such child left to
            // wait for, which counts as ended. The check comes before the time test, so it happens
            // at least once even with a time of 0.
            pid_t klaar = ::waitpid(pid, nullptr, WNOHANG);
            if (klaar == pid || (klaar < 0 && errno == ECHILD))
                return true;
            if (verstrekenMs(begin) >= milliseconden)
                return false;
            timespec pauze{0, 5 * 1000 * 1000};
            ::nanosleep(&pauze, nullptr);
        }
    }
}

// Only prepares the screen argument, width by height by colour depth: 800 and 600 give
// "800x600x24". No process or folder exists until start().
DesktopPriveScherm::DesktopPriveScherm(int breedte, int hoogte)
    : grootte(std::to_string(breedte) + "x" + std::to_string(hoogte) + "x24")
{
}

// The server and its folder go with the object, so it must outlive every connection to the
// display.
DesktopPriveScherm::~DesktopPriveScherm()
{
    stop();
}

// X is tested with a real connection, because DISPLAY may name a server that is gone. For Wayland
// the presence of the socket is enough. A DISPLAY that does not answer still leaves Wayland to be
// tried.
bool DesktopPriveScherm::heeftBeeldscherm()
{
    if (!omgeving("DISPLAY").empty())
    {
        if (Display* verbinding = XOpenDisplay(nullptr))
        {
            XCloseDisplay(verbinding);
            return true;
        }
    }
    const std::string wayland = omgeving("WAYLAND_DISPLAY");
    if (!wayland.empty())
    {
        // The variable holds an absolute path or a name inside the runtime folder: "wayland-0"
        // with "/run/user/1000" becomes "/run/user/1000/wayland-0". A bare name without a runtime
        // folder cannot be resolved.
        std::string pad = wayland;
        if (pad[0] != '/')
        {
            const std::string runtime = omgeving("XDG_RUNTIME_DIR");
            if (runtime.empty())
                return false;
            pad = runtime + "/" + wayland;
        }
        struct stat st;
        if (::stat(pad.c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
            return true;
    }
    return false;
}

std::string DesktopPriveScherm::zoekXvfb()
{
    const std::string pad = omgeving("PATH");
    size_t begin = 0;
    // begin steps past each colon and ends at size + 1. "/usr/bin:/bin" has 13 characters, so
    // begin goes 0, 9, 14 and the loop stops. An empty PATH gives one empty entry, which is
    // skipped.
    while (begin <= pad.size())
    {
        size_t einde = pad.find(':', begin);
        if (einde == std::string::npos)
            einde = pad.size();
        const std::string map = pad.substr(begin, einde - begin);
        // An empty or relative entry means the current folder: a server
        // planted there is never started.
        if (!map.empty() && map[0] == '/')
        {
            const std::string kandidaat = map + "/Xvfb";
            if (isUitvoerbaarBestand(kandidaat))
                return kandidaat;
        }
        begin = einde + 1;
    }
    return std::string();
}

// One Xauthority entry: family, address, display number, name, cookie. The number stays open
// because the server picks it only after this file is written. With a 16-byte cookie the record is
// 2 + 2 + 2 + 20 + 18 = 44 bytes; the terminating NUL of the name is not part of it.
std::string DesktopPriveScherm::maakAutorisatieRecord(const unsigned char* koekje, size_t lengte)
{
    static const char naam[] = "MIT-MAGIC-COOKIE-1";
    std::string record;
    zetBE16(record, 0xFFFF); // FamilyWild: any address
    zetVeld(record, "", 0);  // address
    zetVeld(record, "", 0);  // display number: any
    zetVeld(record, naam, sizeof naam - 1);
    zetVeld(record, reinterpret_cast<const char*>(koekje), lengte);
    return record;
}

bool DesktopPriveScherm::maakMap(std::string& fout)
{
    std::string basis = omgeving("XDG_RUNTIME_DIR");
    // The runtime folder counts only when it is an absolute path to a folder of this user.
    // Otherwise TMPDIR is tried, and /tmp when that is empty or relative.
    if (basis.empty() || basis[0] != '/' || !isEigenMap(basis))
        basis = omgeving("TMPDIR");
    if (basis.empty() || basis[0] != '/')
        basis = "/tmp";
    std::string sjabloon = basis + "/morvik-scherm-XXXXXX";
    // mkdtemp makes the folder 0700.
    if (::mkdtemp(sjabloon.data()) == nullptr)
    {
        fout = "cannot create a private folder in " + basis + ": " + std::strerror(errno);
        return false;
    }
    // mkdtemp has replaced the X's in place, so sjabloon is now the real name. map is filled only
    // after success; while it is empty, ruimMapOp() does nothing.
    map = sjabloon;
    autorisatieBestand = map + "/Xauthority";
    logBestand = map + "/xvfb.log";
    return true;
}

// Must run after maakMap(), which sets the path, and before the fork, because Xvfb gets the file
// through -auth. A half-written file is left for ruimMapOp(), which start() calls on failure.
bool DesktopPriveScherm::schrijfKoekje(std::string& fout)
{
    unsigned char koekje[16];
    if (!vulWillekeurig(koekje, sizeof koekje))
    {
        fout = std::string("no random bytes for the display cookie: ") + std::strerror(errno);
        return false;
    }
    const std::string record = maakAutorisatieRecord(koekje, sizeof koekje);
    // O_EXCL insists on a new file, and mode 0600 keeps the cookie readable for this user only.
    int fd = ::open(autorisatieBestand.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        fout = "cannot create " + autorisatieBestand + ": " + std::strerror(errno);
        return false;
    }
    const bool goed = schrijfAlles(fd, record);
    ::close(fd);
    if (!goed)
        fout = "cannot write " + autorisatieBestand;
    return goed;
}

// Feeds the error text of start(). A log that cannot be opened gives an empty string, and the
// message then goes without it. Of a 1000-byte log the last 600 bytes remain, behind "...".
std::string DesktopPriveScherm::leesLogStaart() const
{
    FILE* bestand = std::fopen(logBestand.c_str(), "r");
    if (!bestand)
        return std::string();
    std::string inhoud;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, bestand)) > 0)
        inhoud.append(buffer, n);
    std::fclose(bestand);
    while (!inhoud.empty() && (inhoud.back() == '\n' || inhoud.back() == ' '))
        inhoud.pop_back();
    if (inhoud.size() > 600)
        inhoud = "..." + inhoud.substr(inhoud.size() - 600);
    return inhoud;
}

// Calling it again while the server runs changes nothing. GEEN_XVFB is returned before anything is
// created; every MISLUKT path removes what was made up to then, so a later call can start afresh.
DesktopPriveScherm::Resultaat DesktopPriveScherm::start(std::string& fout)
{
    if (isGestart())
        return GESTART;
    const std::string xvfb = zoekXvfb();
    if (xvfb.empty())
    {
        fout = "Xvfb was not found on the PATH";
        return GEEN_XVFB;
    }
    if (!maakMap(fout))
        return MISLUKT;
    if (!schrijfKoekje(fout))
    {
        ruimMapOp();
        return MISLUKT;
    }

    // The server reports its display number through this pipe. With O_CLOEXEC, programs started
    // elsewhere in the process do not inherit the ends.
    int pijp[2];
    if (::pipe2(pijp, O_CLOEXEC) != 0)
    {
        fout = std::string("cannot create a pipe: ") + std::strerror(errno);
        ruimMapOp();
        return MISLUKT;
    }
    pijp[0] = bovenStandaard(pijp[0]);
    pijp[1] = bovenStandaard(pijp[1]);
    if (pijp[0] < 0 || pijp[1] < 0)
    {
        fout = std::string("cannot create a pipe: ") + std::strerror(errno);
        // One of the two may have been moved successfully while the other failed, so each is
        // tested on its own.
        if (pijp[0] >= 0)
            ::close(pijp[0]);
        if (pijp[1] >= 0)
            ::close(pijp[1]);
        ruimMapOp();
        return MISLUKT;
    }
    // Neither of these is essential: when one cannot be opened, the child keeps the stream it
    // inherited.
    const int nul = bovenStandaard(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    const int log = bovenStandaard(::open(logBestand.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));

    // Everything the child needs is made before the fork: after it only
    // async-signal-safe calls are allowed.
    const std::string displayFd = std::to_string(pijp[1]);
    // With -displayfd the server picks a free display number itself, so there is no race for one.
    // -noreset keeps it from resetting when its last client leaves, and -nolisten tcp leaves only
    // local connections.
    std::vector<std::string> woorden = {xvfb, "-displayfd", displayFd, "-auth", autorisatieBestand,
                                        "-nolisten", "tcp", "-noreset", "-screen", "0", grootte};
    // These pointers lead into the strings of woorden, which must stay unchanged until execv. The
    // closing null pointer marks the end of the list.
    std::vector<char*> argv;
    for (std::string& woord : woorden)
        argv.push_back(woord.data());
    argv.push_back(nullptr);
    // Lets the child recognise its parent. The kernel ties the death signal to the thread that
    // forks, so start() belongs on a thread that lives as long as the server should.
    const pid_t ouder = ::getpid();

    pid_t kind = ::fork();
    if (kind == 0)
    {
        // Its own process group: a Ctrl+C in the terminal reaches only us,
        // and we end the server after the toolkit let go of it.
        ::setpgid(0, 0);
        // The parent may hold its stop signals back while it starts; the
        // server must feel SIGTERM from the start.
        sigset_t geen;
        ::sigemptyset(&geen);
        ::sigprocmask(SIG_SETMASK, &geen, nullptr);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, the death signal will not come any more; a
        // changed parent id shows this.
        if (::getppid() != ouder)
            ::_exit(1);
        if (nul >= 0)
            ::dup2(nul, STDIN_FILENO);
        if (log >= 0)
        {
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
        }
        // The write end is the one descriptor the server must inherit.
        ::fcntl(pijp[1], F_SETFD, 0);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Saved first, because the close calls below may change errno. The parent must close its own
    // write end: otherwise read would see no end of file when Xvfb dies early, and the loop would
    // sit out the full 20 seconds.
    const int forkFout = errno;
    ::close(pijp[1]);
    if (nul >= 0)
        ::close(nul);
    if (log >= 0)
        ::close(log);
    if (kind < 0)
    {
        ::close(pijp[0]);
        fout = std::string("cannot start Xvfb: ") + std::strerror(forkFout);
        ruimMapOp();
        return MISLUKT;
    }
    // From here on stop() is responsible for the child; the failure path below relies on it.
    pid = kind;

    // Xvfb writes its display number, then a newline, once it accepts clients.
    std::string nummer;
    timespec begin;
    ::clock_gettime(CLOCK_MONOTONIC, &begin);
    bool klaar = false;
    while (!klaar)
    {
        // Worked out anew each round, so interruptions and partial reads do not stretch the total
        // waiting time.
        const long over = START_WACHTTIJD_MS - verstrekenMs(begin);
        if (over <= 0)
            break;
        pollfd p{pijp[0], POLLIN, 0};
        int r = ::poll(&p, 1, static_cast<int>(over));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        char buffer[32];
        ssize_t n = ::read(pijp[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // The number may arrive in pieces: "9" and then "9\n" make "99". Only the newline proves
        // it complete. Anything but a digit is skipped, and at most six digits are kept.
        for (ssize_t i = 0; i < n && !klaar; ++i)
        {
            if (buffer[i] == '\n')
                klaar = true;
            else if (buffer[i] >= '0' && buffer[i] <= '9' && nummer.size() < 6)
                nummer.push_back(buffer[i]);
        }
    }
    ::close(pijp[0]);
    if (!klaar || nummer.empty())
    {
        // Read before stop(), which deletes the log together with the folder.
        const std::string staart = leesLogStaart();
        fout = "Xvfb (" + xvfb + ") did not start" + (staart.empty() ? std::string() : ": " + staart);
        stop();
        return MISLUKT;
    }
    display = ":" + nummer;
    return GESTART;
}

// Affects only what reads the environment afterwards, so call it after start() and before the
// toolkit opens its display. It changes the whole process, including programs started later.
void DesktopPriveScherm::gebruik() const
{
    if (!isGestart())
        return;
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("XAUTHORITY", autorisatieBestand.c_str(), 1);
    ::setenv("GDK_BACKEND", "x11", 1);
    ::unsetenv("WAYLAND_DISPLAY");
}

// May be called repeatedly and after a half-finished start: each part is skipped when there is
// nothing to do. The folder goes last, when the server no longer uses it.
void DesktopPriveScherm::stop()
{
    if (pid > 0)
    {
        ::kill(pid, SIGTERM);
        if (!wachtOpEinde(pid, STOP_WACHTTIJD_MS))
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        // The child has been reaped and its number may be given to another process, so a second
        // stop() must not signal it.
        pid = -1;
    }
    display.clear();
    ruimMapOp();
}

// rmdir removes only an empty folder, hence the two files first. Clearing map afterwards makes a
// second call do nothing.
void DesktopPriveScherm::ruimMapOp()
{
    if (map.empty())
        return;
    ::unlink(autorisatieBestand.c_str());
    ::unlink(logBestand.c_str());
    ::rmdir(map.c_str());
    map.clear();
    autorisatieBestand.clear();
    logBestand.clear();
}
