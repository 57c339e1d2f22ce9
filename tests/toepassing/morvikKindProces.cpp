/*
 * Runs a program as a child process with its own home and environment, collects what it writes and
 * waits for a text or for its end. The constructor prepares environment and arguments, spawns the
 * child and keeps the read ends of two pipes. Both waiting methods call lees with the time they
 * have left, and lees adds the output to standaardUit and standaardFout. Once wachtOpEinde has
 * reaped the child, geeindigd keeps the other methods from signalling its pid. The static
 * functions at the end look up processes in /proc.
 */
#include "morvikKindProces.h"

#include "testomgeving.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
    // Milliseconds on the monotonic clock, which setting the system time does not move. The
    // nanosecond part may be negative: from 1.9 s to 2.1 s gives 1000 - 800 = 200.
    long verstreken(const timespec& begin)
    {
        timespec nu;
        clock_gettime(CLOCK_MONOTONIC, &nu);
        return (nu.tv_sec - begin.tv_sec) * 1000 + (nu.tv_nsec - begin.tv_nsec) / 1000000;
    }
}

std::string MorvikKindProces::programma()
{
#ifdef MORVIK_PROGRAMMA
    return MORVIK_PROGRAMMA;
#else
    return std::string();
#endif
}

MorvikKindProces::MorvikKindProces(const std::vector<std::string>& argumenten, const Instellingen& instellingen)
{
    // A home passed in lets a second child find the files of an earlier one. mkdir leaves an
    // existing directory and its content as they are.
    home = instellingen.home.empty() ? MorvikTest::nieuweMap("kind-home") : instellingen.home;
    for (const char* sub : {"config", "data", "cache", "runtime", "tmp"})
        mkdir((home + "/" + sub).c_str(), 0700);

    // A map holds each name once, so later assignments replace inherited values. The entries of
    // extra come last and win over everything set before them.
    std::map<std::string, std::string> omgeving;
    for (char** e = environ; *e; ++e)
    {
        const std::string regel = *e;
        // Splits at the first equals sign, so the value may contain more of them: A=b=c gives A
        // and b=c.
        const size_t is = regel.find('=');
        if (is != std::string::npos)
            omgeving[regel.substr(0, is)] = regel.substr(is + 1);
    }
    omgeving["HOME"] = home;
    omgeving["XDG_CONFIG_HOME"] = home + "/config";
    omgeving["XDG_DATA_HOME"] = home + "/data";
    omgeving["XDG_CACHE_HOME"] = home + "/cache";
    omgeving["XDG_RUNTIME_DIR"] = home + "/runtime";
    omgeving["TMPDIR"] = home + "/tmp";
    // Without this variable libwayland tries wayland-0 in XDG_RUNTIME_DIR, which now points into
    // the child's own home.
    omgeving.erase("WAYLAND_DISPLAY");
    if (!instellingen.metBeeldscherm)
    {
        omgeving.erase("DISPLAY");
        omgeving.erase("XAUTHORITY");
    }
    if (instellingen.pad)
        omgeving["PATH"] = *instellingen.pad;
    for (const auto& [naam, waarde] : instellingen.extra)
        omgeving[naam] = waarde;

    std::vector<std::string> omgevingRegels;
    for (const auto& [naam, waarde] : omgeving)
        omgevingRegels.push_back(naam + "=" + waarde);
    // envp points into the strings of omgevingRegels. That vector must be complete before the
    // first pointer is taken, since growing it would move the strings.
    std::vector<char*> envp;
    for (std::string& r : omgevingRegels)
        envp.push_back(r.data());
    envp.push_back(nullptr);

    std::vector<std::string> woorden = argumenten;
    woorden.insert(woorden.begin(), instellingen.programma.empty() ? programma() : instellingen.programma);
    std::vector<char*> argv;
    for (std::string& w : woorden)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    int uit[2];
    int fout[2];
    // O_CLOEXEC closes the original descriptors in the child at exec. The copies that dup2 makes
    // for stdout and stderr do not carry the flag and stay open.
    if (pipe2(uit, O_CLOEXEC) != 0 || pipe2(fout, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&acties, uit[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&acties, fout[1], STDERR_FILENO);
    posix_spawnattr_t attributen;
    posix_spawnattr_init(&attributen);
    sigset_t masker;
    // A child inherits the signal mask and keeps it through exec, so it is set explicitly. Signals
    // blocked here stay pending until the child unblocks them.
    sigemptyset(&masker);
    if (instellingen.stopSignalenUitgesteld)
        for (int signaal : {SIGTERM, SIGINT, SIGHUP})
            sigaddset(&masker, signaal);
    posix_spawnattr_setsigmask(&attributen, &masker);
    posix_spawnattr_setflags(&attributen, POSIX_SPAWN_SETSIGMASK);
    // The error comes back as the return value, not in errno. With glibc the program is searched
    // in the PATH of this process, not in the one given to the child.
    if (posix_spawnp(&pid, argv[0], &acties, &attributen, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawnattr_destroy(&attributen);
    posix_spawn_file_actions_destroy(&acties);
    // As long as this process held the write ends, the pipes would never report end of file.
    close(uit[1]);
    close(fout[1]);
    uitFd = uit[0];
    foutFd = fout[0];
}

MorvikKindProces::~MorvikKindProces()
{
    // Killing and then waiting leaves no zombie. A child already reaped is skipped, because its
    // pid may belong to another process by now.
    if (pid > 0 && !geeindigd)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (uitFd >= 0)
        close(uitFd);
    if (foutFd >= 0)
        close(foutFd);
}

// Does one poll round and reads at most 4096 bytes from each stream. False means that both streams
// were closed already; a timeout or an interrupted poll gives true.
bool MorvikKindProces::lees(int milliseconden)
{
    pollfd p[2];
    int n = 0;
    if (uitFd >= 0)
        p[n++] = {uitFd, POLLIN, 0};
    if (foutFd >= 0)
        p[n++] = {foutFd, POLLIN, 0};
    if (n == 0)
        return false;
    int r = poll(p, n, milliseconden);
    if (r <= 0)
        return true;
    for (int i = 0; i < n; ++i)
    {
        // A closed write end can show up as POLLHUP without POLLIN. The read then returns 0 and
        // the stream is closed below.
        if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char buffer[4096];
        ssize_t gelezen = read(p[i].fd, buffer, sizeof buffer);
        const bool isUit = p[i].fd == uitFd;
        if (gelezen > 0)
            (isUit ? standaardUit : standaardFout).append(buffer, static_cast<size_t>(gelezen));
        else if (gelezen == 0 || errno != EINTR)
        {
            // The -1 makes later calls and the destructor pass over this stream. An interrupted
            // read does not get here and is tried again in a later round.
            close(p[i].fd);
            (isUit ? uitFd : foutFd) = -1;
        }
    }
    return true;
}

bool MorvikKindProces::wachtOpTekst(const std::string& tekst, int milliseconden)
{
    timespec begin;
    clock_gettime(CLOCK_MONOTONIC, &begin);
    for (;;)
    {
        // Searches everything collected so far, so a text split over two reads is found, and one
        // that arrived before the call counts too.
        if (standaardFout.find(tekst) != std::string::npos || standaardUit.find(tekst) != std::string::npos)
            return true;
        const long over = milliseconden - verstreken(begin);
        if (over <= 0 || !lees(static_cast<int>(over)))
            return standaardFout.find(tekst) != std::string::npos || standaardUit.find(tekst) != std::string::npos;
    }
}

// Returns the exit code, 128 plus the signal number, or -1 when the child never started or had to
// be killed at the deadline. Later calls repeat the stored result.
int MorvikKindProces::wachtOpEinde(int milliseconden)
{
    if (geeindigd)
        return eindCode;
    if (pid <= 0)
        return -1;
    timespec begin;
    clock_gettime(CLOCK_MONOTONIC, &begin);
    int status = 0;
    for (;;)
    {
        // WNOHANG keeps the loop reading while the child runs. A child that fills a pipe nobody
        // empties would block and never exit.
        if (waitpid(pid, &status, WNOHANG) == pid)
            break;
        const long over = milliseconden - verstreken(begin);
        if (over <= 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            geeindigd = true;
            eindCode = -1;
            return eindCode;
        }
        // Output while it runs; once both streams are closed only the exit
        // is left to wait for.
        const int stap = static_cast<int>(over < 20 ? over : 20);
        // The wait is at most 20 ms, because poll does not report the exit itself; with 7 ms left
        // it is 7.
        if (!lees(stap))
        {
            // poll ignores a negative descriptor, so this only sleeps. Without it the loop would
            // spin once both streams are closed.
            pollfd geen{-1, 0, 0};
            poll(&geen, 0, stap);
        }
    }
    // What it wrote last (a helper it started may still hold the streams).
    while ((uitFd >= 0 || foutFd >= 0))
    {
        // lees also returns true when nothing was ready, so unchanged sizes are the sign that the
        // pipes are empty.
        const size_t voor = standaardUit.size() + standaardFout.size();
        if (!lees(0) || standaardUit.size() + standaardFout.size() == voor)
            break;
    }
    geeindigd = true;
    // A child ended by SIGTERM, signal 15, gives 143, as in a shell.
    if (WIFEXITED(status))
        eindCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        eindCode = 128 + WTERMSIG(status);
    return eindCode;
}

void MorvikKindProces::stuurSignaal(int signaal)
{
    if (pid > 0 && !geeindigd)
        kill(pid, signaal);
}

// Finds direct children only, not grandchildren. The result is empty when /proc cannot be opened.
std::vector<pid_t> MorvikKindProces::kinderen(pid_t ouder, const std::string& naam)
{
    std::vector<pid_t> gevonden;
    DIR* proc = opendir("/proc");
    if (!proc)
        return gevonden;
    while (dirent* e = readdir(proc))
    {
        char* einde = nullptr;
        const long nummer = std::strtol(e->d_name, &einde, 10);
        // Skips entries that are not a plain process number, such as self.
        if (nummer <= 0 || *einde)
            continue;
        std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
        std::string regel;
        // A process may end between the listing and this read; it is then left out.
        if (!std::getline(stat, regel))
            continue;
        // The name may itself contain spaces and parentheses, hence the first opening and the last
        // closing one. From "42 (a) b) S 7" come the name "a) b", state S and parent 7.
        const size_t open = regel.find('(');
        const size_t dicht = regel.rfind(')');
        if (open == std::string::npos || dicht == std::string::npos)
            continue;
        const std::string comm = regel.substr(open + 1, dicht - open - 1);
        std::istringstream rest(regel.substr(dicht + 1));
        char toestand = 0;
        long ppid = 0;
        rest >> toestand >> ppid;
        // The kernel cuts the name of an ordinary process to 15 characters, so a longer naam finds
        // nothing.
        if (ppid == ouder && comm == naam)
            gevonden.push_back(static_cast<pid_t>(nummer));
    }
    closedir(proc);
    return gevonden;
}

bool MorvikKindProces::leeft(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string regel;
    if (!std::getline(stat, regel))
        return false;
    // The state letter stands two places after the last closing parenthesis, past one space.
    const size_t dicht = regel.rfind(')');
    // A zombie is gone for every purpose but its parent's bookkeeping.
    return dicht != std::string::npos && regel.size() > dicht + 2 && regel[dicht + 2] != 'Z';
}
