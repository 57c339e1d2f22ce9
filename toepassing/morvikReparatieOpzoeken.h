#ifndef MORVIKREPARATIEOPZOEKEN_H
#define MORVIKREPARATIEOPZOEKEN_H

// The two reads by id that the database repair needs and nothing else
// does. They take the connection as an argument, so that the application
// object can offer them as its own operations.

#include "morvikTypes.h"

#include <wx/string.h>

class SQLite3Basis;

namespace MorvikReparatieOpzoeken
{
    // The descriptor of kind soort (0 package, 1 manufacturer, 2 location)
    // with this id, read from the attached database of databaseAlias (empty
    // for the main one). When there is no such row, the query fails, the
    // kind is not 0-2 or the alias is not one the program could have made,
    // the answer is the placeholder (kind 3) named "Missing and set to this
    // temporary value".
    VasteWaarde geefVasteWaarde(SQLite3Basis& db, int soort, int id, const wxString& databaseAlias);

    // The table name of the collection with this id; empty when there is none.
    wxString geefVerzamelingNaamVanId(SQLite3Basis& db, int id);
}

#endif
