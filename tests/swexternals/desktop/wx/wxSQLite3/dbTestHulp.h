/*
 * Turns wxWidgets strings and arrays into standard-library values, and UTF-8 literals into a
 * wxArrayString, so that tests can compare them with plain literals.
 */
#ifndef DBTESTHULP_H
#define DBTESTHULP_H

// Small conversions that keep the database tests readable.

#include <wx/arrstr.h>
#include <wx/dynarray.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace DBTest
{
    inline std::string s(const wxString& tekst)
    {
        // The string copies the bytes before the temporary UTF-8 buffer goes; text after an
        // embedded NUL is dropped.
        return std::string(tekst.utf8_str());
    }

    inline std::vector<std::string> v(const wxArrayString& lijst)
    {
        std::vector<std::string> uit;
        for (const wxString& t : lijst)
            uit.push_back(s(t));
        return uit;
    }

    inline std::vector<int> v(const wxArrayInt& lijst)
    {
        return std::vector<int>(lijst.begin(), lijst.end());
    }

    inline wxArrayString lijst(std::initializer_list<const char*> elementen)
    {
        wxArrayString l;
        // Bytes that aren't valid UTF-8 become an empty element, so the count still matches.
        for (const char* e : elementen)
            l.Add(wxString::FromUTF8(e));
        return l;
    }

    using Teksten = std::vector<std::string>;
    using Ints = std::vector<int>;
}

#endif
