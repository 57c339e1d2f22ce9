#ifndef PROGRAMMAPROEF_H
#define PROGRAMMAPROEF_H

// Runs a helper program of a test (xdotool, xclip, zbarimg, convert) and
// waits for it by its own process id while the toolkit's events run (the
// clipboard may be ours, and the helper then waits for our answer). Not
// wxExecute: once a library in the process (WebKit, through GLib) has taken
// SIGCHLD, the toolkit never learns that its child ended, and a synchronous
// wxExecute waits for ever.

#include "guitest.h"

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace ProgrammaProef
{
    struct Uitkomst
    {
        // The exit code; -1 when it could not start or ended by a signal.
        int kode = -1;
        // Ended by us after the time limit.
        bool afgebroken = false;
        std::string uitvoer;

        // The standard output's lines, without empty ones.
        std::vector<std::string> regels() const
        {
            std::vector<std::string> uit;
            size_t begin = 0;
            while (begin < uitvoer.size())
            {
                size_t eind = uitvoer.find('\n', begin);
                if (eind == std::string::npos)
                    eind = uitvoer.size();
                if (eind > begin)
                    uit.push_back(uitvoer.substr(begin, eind - begin));
                begin = eind + 1;
            }
            return uit;
        }
    };

    // xdotool ends with an X error when a window it meets in a search goes
    // away before it has read it (a dialog closing while another opens):
    // such a search found nothing wrong and is run again. Only a run that
    // begins with a search (and what it chains) is run again; it sends
    // nothing before its windows are found.
    inline bool xdotoolOpnieuw(const std::vector<std::string>& argv, int kode, const std::string& fouten)
    {
        // Past env and its settings (xdotool on another display).
        size_t i = !argv.empty() && argv[0] == "env" ? 1 : 0;
        while (i > 0 && i < argv.size() && argv[i].find('=') != std::string::npos)
            ++i;
        const bool zoekt = argv.size() >= i + 2 && argv[i] == "xdotool" && argv[i + 1] == "search";
        return kode != 0 && zoekt && fouten.find("X Error of failed request") != std::string::npos;
    }

    // Starts argv[0] (looked for in PATH) with standard input /dev/null,
    // standard output to uitvoer and standard error to fouten (the test's
    // own when -1); 0 when it could not start.
    inline pid_t start(const std::vector<std::string>& argv, int uitvoer = -1, int fouten = -1)
    {
        if (argv.empty())
            return 0;
        posix_spawn_file_actions_t acties;
        posix_spawn_file_actions_init(&acties);
        posix_spawn_file_actions_addopen(&acties, 0, "/dev/null", O_RDONLY, 0);
        if (uitvoer >= 0)
            posix_spawn_file_actions_adddup2(&acties, uitvoer, 1);
        if (fouten >= 0)
            posix_spawn_file_actions_adddup2(&acties, fouten, 2);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_t pid = 0;
        const int fout = ::posix_spawnp(&pid, args[0], &acties, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&acties);
        return fout == 0 ? pid : 0;
    }

    // Starts an xdotool search (with what it chains) in the background as
    // start does; a shell runs it again while it dies of an X error
    // (xdotoolOpnieuw).
    inline pid_t startXdotoolZoek(const std::vector<std::string>& argumenten)
    {
        std::vector<std::string> argv = {
            "sh", "-c",
            "exec 3>&1; while :; do fout=$(xdotool \"$@\" 2>&1 >&3); kode=$?; "
            "case \"$kode $fout\" in '0 '*) ;; *'X Error of failed request'*) continue ;; esac; "
            "[ -z \"$fout\" ] || printf '%s\\n' \"$fout\" >&2; exit $kode; done",
            "xdotool", "search"};
        argv.insert(argv.end(), argumenten.begin(), argumenten.end());
        return start(argv);
    }

    // Waits for a started helper while the toolkit's events run, and ends it
    // after the time limit. Fills in the code and afgebroken.
    inline void wachtOp(pid_t pid, int seconden, Uitkomst& uitkomst)
    {
        if (pid <= 0)
            return;
        int status = 0;
        bool geeindigd = false;
        const bool opTijd = MorvikTest::wachtTot(
            [&] {
                const pid_t gevonden = ::waitpid(pid, &status, WNOHANG);
                geeindigd = gevonden == pid;
                return geeindigd || (gevonden < 0 && errno != EINTR);
            },
            seconden * 1000);
        if (!opTijd)
        {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            uitkomst.afgebroken = true;
        }
        else if (geeindigd && WIFEXITED(status))
            uitkomst.kode = WEXITSTATUS(status);
    }

    // Runs a helper to its end and keeps its standard output; its standard
    // error goes on to the test's. An xdotool search that met a window going
    // away is run again within the time limit (xdotoolOpnieuw).
    inline Uitkomst voerUit(const std::vector<std::string>& argv, int seconden = 60)
    {
        Uitkomst uitkomst;
        if (argv.empty())
            return uitkomst;
        const char* tmp = std::getenv("TMPDIR");
        const std::string map = std::string(tmp && *tmp ? tmp : "/tmp");
        const auto leesEnSluit = [](int fd, const std::string& pad) {
            std::string inhoud;
            char buffer[4096];
            ::lseek(fd, 0, SEEK_SET);
            ssize_t n;
            while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
                inhoud.append(buffer, static_cast<size_t>(n));
            ::close(fd);
            ::unlink(pad.c_str());
            return inhoud;
        };
        const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(seconden);
        for (;;)
        {
            std::string uitPad = map + "/programma-uitvoer-XXXXXX";
            std::string foutPad = map + "/programma-fouten-XXXXXX";
            const int uit = ::mkstemp(uitPad.data());
            const int fout = uit >= 0 ? ::mkstemp(foutPad.data()) : -1;
            if (fout < 0)
            {
                if (uit >= 0)
                    leesEnSluit(uit, uitPad);
                return uitkomst;
            }
            uitkomst = Uitkomst();
            const auto rest = std::chrono::duration_cast<std::chrono::seconds>(einde - std::chrono::steady_clock::now());
            if (const pid_t pid = start(argv, uit, fout))
                wachtOp(pid, std::max(1, static_cast<int>(rest.count())), uitkomst);
            uitkomst.uitvoer = leesEnSluit(uit, uitPad);
            const std::string fouten = leesEnSluit(fout, foutPad);
            if (xdotoolOpnieuw(argv, uitkomst.kode, fouten) && std::chrono::steady_clock::now() < einde)
                continue;
            std::fputs(fouten.c_str(), stderr);
            return uitkomst;
        }
    }

    inline int kode(const std::vector<std::string>& argv, int seconden = 60)
    {
        return voerUit(argv, seconden).kode;
    }

    inline std::vector<std::string> alsTekst(const std::vector<wxString>& argv)
    {
        std::vector<std::string> uit;
        for (const wxString& a : argv)
            uit.push_back(std::string(a.utf8_str()));
        return uit;
    }

    // Gives the window the X server's keyboard focus, so that keys typed
    // with wxUIActionSimulator reach it and not a window an earlier test
    // left behind; false when xdotool could not.
    inline bool neemToetsenbord(wxTopLevelWindow* venster)
    {
        const wxString titel = venster->GetTitle();
        const std::string zoek = "Morvik toetsen proef " + std::to_string(::getpid());
        venster->SetTitle(wxString::FromUTF8(zoek));
        venster->Raise();
        // The new title reaches the X server with the toolkit's next round:
        // xdotool looks for it until it is there.
        const bool gelukt = kode({"xdotool", "search", "--sync", "--name", zoek, "windowfocus", "--sync"},
                                 MorvikTest::WACHTTIJD / 1000) == 0;
        venster->SetTitle(titel);
        return gelukt;
    }
}

#endif
