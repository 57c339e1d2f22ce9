#ifndef MORVIKWIJZIGMELDING_H
#define MORVIKWIJZIGMELDING_H

#include <wx/string.h>

class wxSQLite3Exception;

namespace MorvikKomponentHulp
{
    // Reports a change of an item the database refused. A refusal by the
    // collection's rules (the name and package exist, a value below 0) is
    // said in the user's terms, naming the collection by its label; the
    // database's own text goes to the log's details only. Any other failure
    // is reported with the database's text.
    void meldWijzigFout(const wxSQLite3Exception& fout, const wxString& naam, const wxString& verpakking,
                        const wxString& label, const char* herkomst);
}

#endif
