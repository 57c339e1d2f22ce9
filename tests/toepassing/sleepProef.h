#ifndef SLEEPPROEF_H
#define SLEEPPROEF_H

// A drag from another program onto a window of ours, as a user makes it:
// a small GTK program (tests/data/sleepBron.py) offers a file or a text,
// and xdotool presses the button on it, moves the pointer over the target
// and lets go. Each step waits, with the toolkit's events running, for the
// source to say it happened, so a busy machine only makes it slower.

#include "guitest.h"
#include "programmaProef.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

class SleepBron
{
public:
    // soort "bestand" (waarde a path) or "tekst"; the source's window is put
    // with its corner at plek, where it must not cover the target.
    SleepBron(const char* soort, const wxString& waarde, const wxPoint& plek)
    {
        const char* data = std::getenv("MORVIK_TEST_DATA");
        int buis[2];
        if (!data || ::pipe(buis) != 0)
            return;
        lezer = buis[0];
        ::fcntl(lezer, F_SETFL, O_NONBLOCK);
        pid = ProgrammaProef::start({"/usr/bin/python3", std::string(data) + "/sleepBron.py", soort,
                                     std::string(waarde.utf8_str()), std::to_string(plek.x), std::to_string(plek.y)},
                                    buis[1]);
        ::close(buis[1]);
    }

    ~SleepBron()
    {
        if (pid > 0)
        {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        if (lezer >= 0)
            ::close(lezer);
    }

    SleepBron(const SleepBron&) = delete;
    SleepBron& operator=(const SleepBron&) = delete;

    // Drags from the source to the screen point that doel gives and drops
    // there; false (with what the source said in uitvoer()) when a step did
    // not happen. The pointer follows the point until the target under it
    // takes the drag: a page just brought to the front may still be laid
    // out, and its controls move.
    bool sleepNaar(const std::function<wxPoint()>& doel)
    {
        if (!wachtOp("klaar "))
            return false;
        const size_t plek = uitvoer_.find("klaar ");
        int x = 0, y = 0;
        if (std::sscanf(uitvoer_.c_str() + plek, "klaar %d %d", &x, &y) != 2)
            return false;
        // Past GTK's drag threshold on the source, then over the target:
        // the drop only once the target has answered that it takes it.
        if (!xdotool({"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1", "mousemove",
                      std::to_string(x + 20), std::to_string(y + 20)}) ||
            !wachtOp("begonnen"))
            return false;
        wxPoint daar(-1, -1);
        const bool aanvaard = MorvikTest::wachtTot([&] {
            const wxPoint nu = doel();
            if (nu != daar && xdotool({"mousemove", std::to_string(nu.x), std::to_string(nu.y)}))
                daar = nu;
            lees();
            return daar == nu && uitvoer_.find("aanvaard") != std::string::npos;
        });
        // The answer covers the target's whole window: the drop lands at the
        // last position sent, so once more where the point is now.
        const wxPoint nu = doel();
        if (nu != daar)
            xdotool({"mousemove", std::to_string(nu.x), std::to_string(nu.y)});
        return xdotool({"mouseup", "1"}) && aanvaard && wachtOp("einde");
    }

    // Everything the source said.
    const std::string& uitvoer() const { return uitvoer_; }
    // Whether the target asked for the data.
    bool geleverd() const { return uitvoer_.find("geleverd") != std::string::npos; }
    // The action the drop ended with, as the source heard it: "copy",
    // "move", or "none" when nothing was taken.
    std::string actie() const
    {
        const size_t plek = uitvoer_.find("einde ");
        if (plek == std::string::npos)
            return std::string();
        return uitvoer_.substr(plek + 6, uitvoer_.find('\n', plek) - plek - 6);
    }

private:
    bool wachtOp(const std::string& tekst)
    {
        return MorvikTest::wachtTot([&] {
            lees();
            return uitvoer_.find(tekst) != std::string::npos;
        });
    }

    void lees()
    {
        char buffer[512];
        ssize_t n;
        while (lezer >= 0 && (n = ::read(lezer, buffer, sizeof buffer)) > 0)
            uitvoer_.append(buffer, static_cast<size_t>(n));
    }

    static bool xdotool(std::vector<std::string> argumenten)
    {
        argumenten.insert(argumenten.begin(), "xdotool");
        return ProgrammaProef::kode(argumenten, 60) == 0;
    }

    pid_t pid = 0;
    int lezer = -1;
    std::string uitvoer_;
};

#endif
