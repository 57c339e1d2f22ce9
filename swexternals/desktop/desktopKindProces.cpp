// The tool runner: posix_spawn with pipes for both output streams, polled
// in small steps so that the windows keep painting while the tool works.

#include "desktopKindProces.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. maakOmgeving copies from it; start passes it on
// unchanged.
extern char** environ;

namespace
{
    // One output stream of the child, cut into lines as it arrives.
    struct Stroom
    {
        // -1 means closed; sluit closes any other value, so the stream owns the descriptor given
        // to it.
        int fd = -1;
        bool klaar = false;
        // The bytes after the last newline seen: a line may arrive spread over several reads.
        std::string rest;
        // Not owned: points at a list in voerUit's result, and has to be set before the first
        // lees.
        wxArrayString* regels = nullptr;
        size_t weggelaten = 0;

        void voegRegelToe(std::string regel)
        {
            // Output is cut at '\n' alone, so from "abc\r\n" the piece "abc\r" arrives here and
            // "abc" is kept.
            if (!regel.empty() && regel.back() == '\r')
                regel.pop_back();
            // Past the limit lines are still read and counted. If reading stopped instead, the
            // pipe would fill up and the child would hang in its write.
            if (regels->size() >= DesktopKindProces::MAX_REGELS)
            {
                ++weggelaten;
                return;
            }
            wxString tekst = wxString::FromUTF8(regel.data(), regel.size());
            // Not UTF-8 (a file name in another coding): byte for byte.
            if (tekst.empty() && !regel.empty())
                tekst = wxString(regel.data(), wxConvISO8859_1, regel.size());
            regels->Add(tekst);
        }

        // Reads until the pipe is empty for now or at its end. The descriptor must be
        // non-blocking: otherwise the last read would hold up voerUit's loop, and with it the
        // painting and the time limit.
        void lees()
        {
            char buffer[8192];
            for (;;)
            {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0)
                {
                    rest.append(buffer, static_cast<size_t>(n));
                    size_t begin = 0;
                    // With "ab\ncd\nef" in rest this adds "ab" and "cd" and leaves begin at 6; the
                    // erase then keeps "ef" for the next read.
                    for (size_t eind; (eind = rest.find('\n', begin)) != std::string::npos; begin = eind + 1)
                        voegRegelToe(rest.substr(begin, eind - begin));
                    rest.erase(0, begin);
                    continue;
                }
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                    return;
                // End of file (0) and a real read error both end the stream.
                sluit();
                return;
            }
        }

        void sluit()
        {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
            klaar = true;
            // A last line without a newline is still waiting here.
            if (!rest.empty())
                voegRegelToe(rest);
            rest.clear();
            if (weggelaten > 0)
            {
                // Added directly, since voegRegelToe would count this line as one too many; the
                // list can thus hold MAX_REGELS + 1 entries.
                regels->Add(wxString::Format(_("(%lu further lines were left out.)"),
                                             static_cast<unsigned long>(weggelaten)));
                weggelaten = 0;
            }
        }
    };

    // Our environment with the given variables set or replaced.
    std::vector<std::string> maakOmgeving(const std::vector<std::pair<wxString, wxString>>& omgeving)
    {
        std::vector<std::string> regels;
        for (char** e = environ; e && *e; ++e)
        {
            const std::string regel(*e);
            bool vervangen = false;
            for (const auto& [naam, waarde] : omgeving)
            {
                // The "=" belongs to the comparison: a given HOME replaces "HOME=/a" but leaves
                // "HOMEDIR=/b" alone.
                const std::string sleutel = std::string(naam.utf8_str()) + "=";
                if (regel.compare(0, sleutel.size(), sleutel) == 0)
                    vervangen = true;
            }
            if (!vervangen)
                regels.push_back(regel);
        }
        for (const auto& [naam, waarde] : omgeving)
            regels.push_back(std::string(naam.utf8_str()) + "=" + std::string(waarde.utf8_str()));
        return regels;
    }

    // Texts as the NULL-ended array of C strings spawn takes, kept alive
    // with it.
    struct CTeksten
    {
        explicit CTeksten(const wxArrayString& teksten)
        {
            for (const wxString& tekst : teksten)
                utf8.push_back(std::string(tekst.utf8_str()));
            // A second pass, after the last push_back: a growing vector moves its strings, and a
            // short string keeps its characters inside itself, so pointers taken earlier could
            // dangle.
            for (std::string& tekst : utf8)
                wijzers.push_back(tekst.data());
            wijzers.push_back(nullptr);
        }
        std::vector<std::string> utf8;
        // These point into utf8, so a copy of this struct would still point at the texts of the
        // original.
        std::vector<char*> wijzers;
    };

    // Default signal handling and no blocked signals, whatever ours are; a
    // session of its own, so no terminal and one group we can end at once.
    int spawn(pid_t& pid, std::vector<char*>& argv, const posix_spawn_file_actions_t& acties, char** envp,
              bool zoekInPad)
    {
        posix_spawnattr_t attributen;
        posix_spawnattr_init(&attributen);
        sigset_t alle;
        sigset_t geen;
        sigfillset(&alle);
        sigemptyset(&geen);
        posix_spawnattr_setsigdefault(&attributen, &alle);
        posix_spawnattr_setsigmask(&attributen, &geen);
        // Without its flag an attribute set above is ignored. SETSID also makes the child's
        // process id the id of its group, which the kill in voerUit relies on.
        posix_spawnattr_setflags(&attributen, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
        const int fout = zoekInPad ? ::posix_spawnp(&pid, argv[0], &acties, &attributen, argv.data(), envp)
                                   : ::posix_spawn(&pid, argv[0], &acties, &attributen, argv.data(), envp);
        posix_spawnattr_destroy(&attributen);
        // The spawn calls return the error number itself; errno is not the place to look.
        return fout;
    }

    // Looks after one started child until it ends, by its process id: that
    // needs no SIGCHLD, which a library (the web view's) may have taken.
    class KindWachter : public wxEvtHandler
    {
    public:
        KindWachter(pid_t pid, std::function<void(int)> bijEinde)
            : pid(pid), bijEinde(std::move(bijEinde)), klok(this)
        {
            Bind(wxEVT_TIMER, &KindWachter::OnKlok, this);
            klok.Start(100);
        }

    private:
        void OnKlok(wxTimerEvent&)
        {
            int status = 0;
            // With WNOHANG this returns 0 at once while the child still runs, so the event loop is
            // never held up.
            const pid_t klaar = ::waitpid(pid, &status, WNOHANG);
            if (klaar == 0 || (klaar < 0 && errno == EINTR))
                return;
            klok.Stop();
            // -1 stands for an end by a signal and for a status that could not be fetched.
            const int kode = klaar == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            // Moved to a local first: should the callback run an event loop, this object may be
            // deleted during the call, and the function must outlive it.
            const std::function<void(int)> melding = std::move(bijEinde);
            bijEinde = nullptr;
            // Not inside its own event: deleted when the loop is idle.
            if (wxTheApp)
                wxTheApp->ScheduleForDestruction(this);
            if (melding)
                melding(kode);
        }

        pid_t pid;
        std::function<void(int)> bijEinde;
        wxTimer klok;
    };

    // Paint and size events only: commands must not run while the tool
    // works on the file.
    void laatVenstersBijwerken()
    {
        if (wxEventLoopBase* lus = wxEventLoopBase::GetActive())
            lus->YieldFor(wxEVT_CATEGORY_UI);
    }
}

wxString DesktopKindProces::alsTekst(const wxArrayString& argumenten)
{
    // Nothing is quoted: the one argument "a b" reads the same as the two arguments "a" and "b",
    // so the text cannot be split back.
    wxString tekst;
    for (const wxString& argument : argumenten)
    {
        if (!tekst.empty())
            tekst += wxS(" ");
        tekst += argument;
    }
    return tekst;
}

DesktopKindProces::Resultaat DesktopKindProces::voerUit(const wxArrayString& argumenten, const wxString& werkMap,
                                                        const std::vector<std::pair<wxString, wxString>>& omgeving,
                                                        int tijdslimietMs, const wxString& uitvoerBestand)
{
    Resultaat resultaat;
    if (argumenten.empty() || argumenten[0].empty())
    {
        resultaat.foutNummer = ENOENT;
        return resultaat;
    }

    CTeksten argv(argumenten);
    std::vector<std::string> omgeving8 = maakOmgeving(omgeving);
    // These point into omgeving8, which must stay unchanged and alive until the spawn.
    std::vector<char*> envp;
    for (std::string& regel : omgeving8)
        envp.push_back(regel.data());
    envp.push_back(nullptr);
    const std::string map8(werkMap.utf8_str());
    const std::string uitvoer8(uitvoerBestand.fn_str());

    int uit[2] = {-1, -1};
    int fout[2] = {-1, -1};
    // Close-on-exec keeps the pipe ends out of other children, where an open write end would hold
    // back the end of file. The copies that dup2 makes for this child lose the flag.
    if (::pipe2(uit, O_CLOEXEC) != 0 || ::pipe2(fout, O_CLOEXEC) != 0)
    {
        // Kept before the closes below, which may change errno.
        resultaat.foutNummer = errno;
        for (int fd : {uit[0], uit[1], fout[0], fout[1]})
            if (fd >= 0)
                ::close(fd);
        return resultaat;
    }

    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (uitvoer8.empty())
        posix_spawn_file_actions_adddup2(&acties, uit[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&acties, STDOUT_FILENO, uitvoer8.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&acties, fout[1], STDERR_FILENO);
    // The actions run in the order they were added. With the directory changed last, a relative
    // output file is still taken from our own directory, but a relative program path from werkMap.
    if (!map8.empty())
        posix_spawn_file_actions_addchdir_np(&acties, map8.c_str());

    pid_t pid = -1;
    const int spawnFout = spawn(pid, argv.wijzers, acties, envp.data(), false);
    // The parent's write ends are closed next, whether or not the spawn worked: while one is open
    // here, reading never comes to an end.
    posix_spawn_file_actions_destroy(&acties);
    ::close(uit[1]);
    ::close(fout[1]);
    if (spawnFout != 0)
    {
        ::close(uit[0]);
        ::close(fout[0]);
        resultaat.foutNummer = spawnFout;
        return resultaat;
    }
    resultaat.gestart = true;

    Stroom stromen[2];
    stromen[0].fd = uit[0];
    stromen[0].regels = &resultaat.uitvoer;
    stromen[1].fd = fout[0];
    stromen[1].regels = &resultaat.fouten;
    for (Stroom& stroom : stromen)
        ::fcntl(stroom.fd, F_SETFL, ::fcntl(stroom.fd, F_GETFL) | O_NONBLOCK);

    using Klok = std::chrono::steady_clock;
    // A steady clock, so that setting the system time neither shortens nor stretches the limit.
    const auto grens = Klok::now() + std::chrono::milliseconds(tijdslimietMs);
    bool beeindigd = false;
    bool statusBekend = false;
    int status = 0;
    auto naEinde = Klok::time_point::max();
    for (;;)
    {
        pollfd vragen[2];
        nfds_t aantal = 0;
        for (Stroom& stroom : stromen)
            if (!stroom.klaar)
                vragen[aantal++] = {stroom.fd, POLLIN, 0};
        // Waits at most 50 ms for output. The answer is not looked at: the streams are
        // non-blocking, so lees returns at once when there is nothing.
        if (aantal > 0)
            ::poll(vragen, aantal, 50);
        for (Stroom& stroom : stromen)
            if (!stroom.klaar)
                stroom.lees();

        if (!beeindigd)
        {
            const pid_t klaar = ::waitpid(pid, &status, WNOHANG);
            // An error other than an interruption means there is no status left to fetch: the
            // child counts as ended, its exit code as unknown.
            if (klaar == pid || (klaar < 0 && errno != EINTR))
            {
                beeindigd = true;
                statusBekend = klaar == pid;
                // A helper the tool left running may keep the pipes open;
                // what it writes after a short while is not waited for.
                naEinde = Klok::now() + std::chrono::seconds(2);
            }
        }
        // The end of the child alone is not enough, as its last output may still be in the pipes.
        if (beeindigd && ((stromen[0].klaar && stromen[1].klaar) || Klok::now() > naEinde))
            break;
        // The negative id ends the whole group, helpers included. SIGKILL cannot be caught, so the
        // blocking wait below returns soon and leaves no zombie.
        if (!beeindigd && Klok::now() > grens)
        {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
            resultaat.afgebroken = true;
            break;
        }
        // Both pipes are closed but the child runs on: without poll to wait in, the loop would
        // spin.
        if (aantal == 0)
            ::usleep(20000);
        laatVenstersBijwerken();
    }
    for (Stroom& stroom : stromen)
        if (!stroom.klaar)
            stroom.sluit();

    // After a signal, a timeout or a lost status, uitgangsKode keeps its initial value.
    if (statusBekend && WIFEXITED(status))
        resultaat.uitgangsKode = WEXITSTATUS(status);
    return resultaat;
}

// Starts a program and returns without waiting. bijEinde gets the exit code later, from the event
// loop; when this returns false it is not called. Standard error is not redirected, so the child's
// messages go where ours go.
bool DesktopKindProces::start(const wxArrayString& argumenten, std::function<void(int)> bijEinde)
{
    if (argumenten.empty() || argumenten[0].empty())
        return false;
    CTeksten argv(argumenten);

    posix_spawn_file_actions_t acties;
    posix_spawn_file_actions_init(&acties);
    posix_spawn_file_actions_addopen(&acties, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acties, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int fout = spawn(pid, argv.wijzers, acties, environ, true);
    posix_spawn_file_actions_destroy(&acties);
    if (fout != 0)
        return false;
    // Not a leak: the watcher schedules its own deletion once the child has ended.
    new KindWachter(pid, std::move(bijEinde));
    return true;
}
