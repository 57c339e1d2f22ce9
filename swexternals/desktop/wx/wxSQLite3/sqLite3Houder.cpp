#include "sqLite3Houder.h"
#include "sqLite3ByteSlot.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using SQLite3ByteSlot::bereik;

SQLite3Houder::~SQLite3Houder()
{
    laatLos();
}

bool SQLite3Houder::neem(const wxString& pad, bool schrijvend)
{
    laatLos();
    const int fd = SQLite3ByteSlot::openLezend(pad.utf8_str());
    if (fd < 0)
        return false;
    handvat = fd;
    if (!schrijvend)
        return true;
    // A lock of the open file description (not of the process): SQLite's own
    // handles of the file, opened and closed beside it, leave it standing.
    struct flock slot = bereik(F_RDLCK, BEGIN + ::getpid(), 1);
    int gelukt;
    do
        gelukt = ::fcntl(handvat, F_OFD_SETLK, &slot);
    while (gelukt != 0 && errno == EINTR);
    vast = gelukt == 0;
    return vast;
}

void SQLite3Houder::laatLos()
{
    if (handvat >= 0)
        ::close(handvat);
    handvat = -1;
    vast = false;
}

pid_t SQLite3Houder::geefAndereHouder() const
{
    if (handvat < 0)
        return 0;
    // Our own lock never stands in the way of a lock asked through the same
    // open file description: only another program's is found.
    struct flock vraag = bereik(F_WRLCK, BEGIN, LENGTE);
    if (::fcntl(handvat, F_OFD_GETLK, &vraag) != 0 || vraag.l_type == F_UNLCK)
        return 0;
    const long long pid = static_cast<long long>(vraag.l_start) - BEGIN;
    // A lock in the range that no holder of ours set still holds the file
    // for someone: it counts, with no process to name.
    return pid > 0 && pid < LENGTE ? static_cast<pid_t>(pid) : static_cast<pid_t>(-1);
}
