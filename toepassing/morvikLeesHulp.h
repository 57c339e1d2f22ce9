#ifndef MORVIKLEESHULP_H
#define MORVIKLEESHULP_H

// Small helpers shared by the readers of the application object: turning
// cell texts into values the way every reader does, and splitting and
// checking the "alias.name" terms by which an attached database is read.

#include <wx/datetime.h>
#include <wx/string.h>

namespace MorvikLeesHulp
{
    // A "%Y-%m-%d" date at 00:00 (other forms through wx's date parser); an
    // empty or unparsable text gives the invalid date.
    wxDateTime leesDatum(const wxString& tekst);
    wxDateTime leesDatum(const char* utf8);
    // UTF-8 bytes of a cell as text; plain ASCII is copied without the
    // converter.
    wxString tekstUitUtf8(const char* utf8, size_t lengte);
    // A decimal integer; NULL, empty or unparsable text gives 0.
    int leesInt(const char* utf8);
    double leesDouble(const char* utf8);

    // The alias is the text before the last ".", the term proper the text
    // after the first "."; without a "." there is no alias.
    void splitsTerm(const wxString& term, wxString& alias, wxString& eigenlijk);
    // "alias.naam", or naam when the alias is empty.
    wxString metAlias(const wxString& alias, const wxString& naam);
    // False (after an error for the user, logged under herkomst) when the
    // alias is not empty and not one the program could have made.
    bool controleerAlias(const wxString& alias, const char* herkomst);
    // False (after an error) when a table or view name, optionally behind
    // an alias, is not one of the program's own: such a name is never put
    // into a statement.
    bool controleerObjektNaam(const wxString& naam, const char* herkomst);
    // Logs that error for a name that failed a narrower check; always false.
    bool meldVreemdeNaam(const wxString& naam, const char* herkomst);
}

#endif
