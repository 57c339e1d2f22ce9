#ifndef MORVIKOPDRACHTSAVEPOINT_H
#define MORVIKOPDRACHTSAVEPOINT_H

// A command's own named save point, for work the user can still cancel or
// work of several data steps: opened before, released when the work
// answers 0, rolled back to and released otherwise. The transaction mode
// found (ordinary transactions, none, or the user's save-point mode) is the
// mode afterwards. Never "rollback to" an empty name, which undoes nothing
// in the save-point mode.

#include <wx/string.h>

#include <functional>

class SQLite3Basis;

namespace MorvikOpdrachtSavepoint
{
    // The work's answer, or the database layer's code when the save point
    // could not be opened (the work did not run then) or released.
    int voerUit(SQLite3Basis& database, const wxString& naam, const std::function<int()>& werk);
}

#endif
