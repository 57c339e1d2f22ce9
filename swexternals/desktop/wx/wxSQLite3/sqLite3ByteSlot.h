#ifndef SQLITE3BYTESLOT_H
#define SQLITE3BYTESLOT_H

// Byte-range locks on open file descriptions, shared by the holder mark of a
// database file and the journal layer beneath SQLite.

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace SQLite3ByteSlot
{
    // A lock request of the given kind over [begin, begin + lengte).
    inline struct flock bereik(short soort, long long begin, long long lengte)
    {
        struct flock slot;
        std::memset(&slot, 0, sizeof slot);
        slot.l_type = soort;
        slot.l_whence = SEEK_SET;
        slot.l_start = static_cast<off_t>(begin);
        slot.l_len = static_cast<off_t>(lengte);
        return slot;
    }

    // A read-only handle on the file, or -1.
    inline int openLezend(const char* pad)
    {
        int fd;
        do
            fd = ::open(pad, O_RDONLY | O_CLOEXEC | O_NOCTTY);
        while (fd < 0 && errno == EINTR);
        return fd;
    }
}

#endif
