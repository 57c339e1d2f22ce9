#ifndef SQLITE3FOUTSOORT_H
#define SQLITE3FOUTSOORT_H

// Which SQLite failures mean the database file is damaged. Only damage makes
// the database faulty (status 2, and the close asks for a repair): a corrupt
// or foreign file, or an I/O error. A refused statement, a constraint, a
// busy or read-only file or a missing table leaves it sound.

#include "sqLite3AppBasis.h"

namespace SQLite3FoutSoort
{
    // SQLite's code, basic or extended; the wrapper's own code is no damage.
    bool isBeschadiging(int sqliteFout);
    // The file is locked by another program (or connection): busy or
    // locked, no damage.
    bool isSlot(int sqliteFout);
    // What the user reads about such a lock: which lock, what became of
    // the step, and what to do.
    wxString slotTekst();

    // While one lives, the statements of this thread work on another file
    // (one being attached, or an attached one read): the damage their
    // failures show is that file's, never the open database's.
    class AnderBestand
    {
    public:
        AnderBestand() { ++diepte(); }
        ~AnderBestand() { --diepte(); }
        AnderBestand(const AnderBestand&) = delete;
        AnderBestand& operator=(const AnderBestand&) = delete;
        static bool isActief() { return diepte() > 0; }

    private:
        static int& diepte()
        {
            thread_local int d = 0;
            return d;
        }
    };

    // Marks the database faulty when the failure is damage of its own file.
    inline void merkFout(SQLite3Basis& db, int sqliteFout)
    {
        if (!AnderBestand::isActief() && isBeschadiging(sqliteFout))
            db.zetStatus(2);
    }
    inline void merkFout(SQLite3Basis& db, const wxSQLite3Exception& fout)
    {
        merkFout(db, fout.GetExtendedErrorCode());
    }
}

#endif
