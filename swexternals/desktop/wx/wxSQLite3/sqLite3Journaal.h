#ifndef SQLITE3JOURNAAL_H
#define SQLITE3JOURNAAL_H

// The rollback journal of a database file is found by its path alone: the
// file's name with "-journal". When another program replaces the file at
// that path (a copy moved over it, a checkout) while this one has a change
// pending, this program's journal stays at the path beside a file it does
// not belong to, and a journal of a program working on the new file may
// come to stand where this one's stood. SQLite would then play a journal
// back into a file it was never written for, or delete another program's
// journal by its path.
//
// Installed as the default VFS over the system's own: every main journal
// this program opens is held by a read lock of an open file description of
// its own (the system lets it go when the program ends in any way), on a
// byte that names the database file the journal belongs to. A journal held
// for another file than the one now at the path is none of this file's: it
// is never played back into it, never reused for it (a new journal is made
// beside the owner's, who keeps its open one) and never deleted for it.
// A journal this program closes is deleted only while it is still the one
// at the path. The log of write-ahead-log mode is held the same way: the
// new file gets a log and shared memory of its own, and a program whose
// file was replaced removes its own log from the path when it closes it
// (SQLite leaves it there, for the next program to read into the new file).
// Journals of programs without this layer, and of crashed programs, are
// handled by SQLite as ever.

namespace SQLite3Journaal
{
    // Makes the layer the default VFS, once; later calls do nothing.
    void installeer();
}

#endif
