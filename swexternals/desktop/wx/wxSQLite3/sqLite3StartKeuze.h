#ifndef SQLITE3STARTKEUZE_H
#define SQLITE3STARTKEUZE_H

// A database file or access mode given on the command line holds for that
// run only: the stored last database ("DBPad") and its access mode
// ("IsAlleenLezenDB") stay as they were until the user picks a database in
// the window, and for good in a read-only, server or no-window run.
// One choice per process, as the command line is.

namespace SQLite3StartKeuze
{
    // altijd: the run never stores its database (-ro, -a, -nw).
    void houdTijdelijk(bool altijd);
    // The user opened, made or saved a database in the window.
    void gebruikerKoos();
    // Whether the settings keep the stored database as it is.
    bool isTijdelijk();
}

#endif
