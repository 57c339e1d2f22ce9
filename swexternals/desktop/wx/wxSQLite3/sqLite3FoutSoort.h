#ifndef SQLITE3FOUTSOORT_H
#define SQLITE3FOUTSOORT_H

// Which SQLite failures mean the database file is damaged. Only damage makes
// the database faulty (status 2, and the close asks for a repair): a corrupt
// or foreign file, or an I/O error. A refused statement, a constraint, a
// busy or read-only file or a missing table leaves it sound.

#include "sqLite3AppBasis.h"

namespace SQLite3FoutSoort
{
    // SQLite's code, basic or extended; the wrapper's own codes are no damage.
    bool isBeschadiging(int sqliteFout);

    // Marks the database faulty when the failure is damage.
    inline void merkFout(SQLite3Basis& db, int sqliteFout)
    {
        if (isBeschadiging(sqliteFout))
            db.zetStatus(2);
    }
    inline void merkFout(SQLite3Basis& db, const wxSQLite3Exception& fout)
    {
        merkFout(db, fout.GetExtendedErrorCode());
    }
}

#endif
