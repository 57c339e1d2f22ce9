#ifndef SLOTHOUDER_H
#define SLOTHOUDER_H

// Another program holding a lock on a database file: the sqlite3 command
// line with a transaction open, as a user leaves one in a shell. It takes
// the lock, says so, and lets go by itself after a time (as that user
// saves at last) or when told to end. Run in a process group of its own,
// ended by its id.

#include "guitest.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

class SlotHouder
{
public:
    // slot: the SQL that takes the lock ("begin exclusive", or "begin
    // immediate; update ..." for a change not yet saved).
    SlotHouder(const std::string& bestand, const std::string& slot, int loslatenNaSeconden, const std::string& map)
        : merk(map + "/slothouder-" + std::to_string(::getpid()) + "-" + std::to_string(++teller()))
    {
        const std::string opdracht = "{ printf '%s;\\nselect \"vast\";\\n' \"$1\"; sleep \"$2\"; "
                                     "printf 'rollback;\\nselect \"los\";\\n'; } | sqlite3 -batch -bail \"$3\" > \"$4\"";
        const std::string seconden = std::to_string(loslatenNaSeconden);
        const char* argv[] = {"sh", "-c", opdracht.c_str(), "sh", slot.c_str(), seconden.c_str(), bestand.c_str(),
                              merk.c_str(), nullptr};
        posix_spawnattr_t attributen;
        posix_spawnattr_init(&attributen);
        posix_spawnattr_setpgroup(&attributen, 0);
        posix_spawnattr_setflags(&attributen, POSIX_SPAWN_SETPGROUP);
        if (posix_spawnp(&pid, "sh", nullptr, &attributen, const_cast<char* const*>(argv), environ) != 0)
            pid = -1;
        posix_spawnattr_destroy(&attributen);
    }

    ~SlotHouder() { stop(); }
    SlotHouder(const SlotHouder&) = delete;
    SlotHouder& operator=(const SlotHouder&) = delete;

    // Waits until the holder has its lock; false when it never got it.
    bool wachtOpSlot() { return MorvikTest::wachtTot([&] { return uitvoer().find("vast") != std::string::npos; }); }
    // Whether it has let go of the lock by itself by now.
    bool losgelaten() const { return uitvoer().find("los") != std::string::npos; }
    void stop()
    {
        if (pid <= 0)
            return;
        ::kill(-pid, SIGTERM);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR)
        {
        }
        // sqlite3 (its lock with it) may outlive the shell a moment: the
        // lock is gone only when the whole group is.
        MorvikTest::wachtTot([&] { return ::kill(-pid, 0) != 0 && errno == ESRCH; });
        pid = -1;
    }

private:
    std::string uitvoer() const
    {
        std::ifstream in(merk);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static int& teller()
    {
        static int n = 0;
        return n;
    }

    std::string merk;
    pid_t pid = -1;
};

#endif
