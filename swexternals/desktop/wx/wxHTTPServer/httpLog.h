#ifndef HTTP_LOG_H
#define HTTP_LOG_H

// What a web client caused goes to the log, never to a message box on the
// user's screen (the GUI log target shows errors as dialogs), and a client
// that repeats itself fills no log: one line per client and problem a
// minute. Lines go to standard error, the log of a program without a
// window and the journal of one with a window; callable from any thread.

#include <wx/string.h>

#include <functional>
#include <string>

namespace HttpLog
{
    // Writes "herkomst: tekst (client klant)" unless this client reported
    // the same problem (herkomst and tekst) less than a minute ago; true
    // when the line was written.
    bool meld(const std::string& klant, const char* herkomst, const wxString& tekst);
    // Where the lines go instead of standard error (nullptr: back to it);
    // for tests.
    void zetUitvoer(std::function<void(const wxString&)> uitvoer);
    // Forgets which problems were reported (tests).
    void vergeet();
}

#endif
