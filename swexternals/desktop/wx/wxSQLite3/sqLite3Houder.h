#ifndef SQLITE3HOUDER_H
#define SQLITE3HOUDER_H

// This program's hold on the database file it has open for writing, kept by
// the operating system: a read lock of its own open file description on one
// byte far past SQLite's lock bytes, the byte at its process id. The system
// lets it go when the program ends in any way (kill -9 too), so whether any
// program still holds a file, and which, is the system's answer and not a
// mark in the file that an ended program leaves behind. The lock stands on
// the file the program opened: a file that replaced it at its path carries
// none of it.
//
// The handle is let go only after the connection to the file is closed:
// closing any handle of a file drops every lock SQLite's connection of this
// process holds on it.

#include <wx/string.h>

#include <sys/types.h>

class SQLite3Houder
{
public:
    SQLite3Houder() = default;
    ~SQLite3Houder();
    SQLite3Houder(const SQLite3Houder&) = delete;
    SQLite3Houder& operator=(const SQLite3Houder&) = delete;

    // A handle on the file at the path, holding it when schrijvend. A
    // handle held before is let go first. False when the file could not be
    // opened or held (the program then counts as not holding it).
    bool neem(const wxString& pad, bool schrijvend);
    void laatLos();
    bool isGeopend() const { return handvat >= 0; }
    bool houdtVast() const { return vast; }

    // The process id of a program other than this one that holds the file
    // this handle has open; 0 when none does (or there is no handle).
    pid_t geefAndereHouder() const;

    // The first byte of the holders' range, for the tests.
    static constexpr long long BEGIN = 0x40000000LL + 0x10000LL;
    // Process ids stay below this (the kernel's largest pid_max).
    static constexpr long long LENGTE = 1LL << 22;

private:
    int handvat = -1;
    bool vast = false;
};

#endif
