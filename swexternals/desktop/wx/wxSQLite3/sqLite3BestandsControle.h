#ifndef SQLITE3BESTANDSCONTROLE_H
#define SQLITE3BESTANDSCONTROLE_H

// Whether another database file is sound, before it is attached: SQLite's
// quick check on a read-only connection of its own, outside every
// transaction of ours (SQLite lets a transaction in which a damaged page was
// met only roll back, so damage first found inside one would take the
// user's pending work with it).
//
// The check reads the whole file, which takes a minute for a large file not
// yet in the system's cache, and SQLite walks the file's trees in one step
// that calls no progress handler. So it reads on a thread of its own while
// the caller's thread shows how far it got and can stop it at once
// (sqlite3_interrupt). The connection is the thread's alone; nothing of the
// program's own connection leaves the caller's thread.

#include <wx/string.h>

// How a check is shown to the user and stopped by the user.
class SQLite3Voortgang
{
public:
    virtual ~SQLite3Voortgang() = default;
    // Called a few times a second while the check runs (and once at its
    // start) with the bytes read so far and the bytes it is expected to
    // read; false stops the check.
    virtual bool werkBij(long long gelezen, long long verwacht) = 0;
};

class SQLite3BestandsControle
{
public:
    enum class Uitkomst
    {
        Gezond,
        Beschadigd,
        Gestopt,
        // Another program holds a lock on it: whole, as far as anyone
        // knows, but not readable now.
        Vergrendeld
    };

    // Checks the file at pad; with a damaged file schade says why. Without
    // voortgang nothing is shown and nothing stops it.
    static Uitkomst controleer(const wxString& pad, SQLite3Voortgang* voortgang, wxString& schade);

    // What the check is expected to read of a file of the given size: its
    // trees once and the rows of its tables again.
    static long long verwachteBytes(long long bestandsGrootte) { return 2 * bestandsGrootte; }
};

#endif
