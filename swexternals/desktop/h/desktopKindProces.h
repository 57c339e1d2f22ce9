#ifndef DESKTOPKINDPROCES_H
#define DESKTOPKINDPROCES_H

// Runs an outside tool (git, svn) from an argument vector and keeps what it
// writes. No shell ever sees the arguments: each one reaches the tool as it
// is. The child gets its own session (no terminal to ask a password on),
// standard input from /dev/null and a working folder of our choosing; it is
// ended when it runs longer than the time limit. While it runs the GUI
// thread keeps painting.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class DesktopKindProces
{
public:
    struct Resultaat
    {
        // False when the tool could not be started; foutNummer says why.
        bool gestart = false;
        int foutNummer = 0;
        // The exit code; -1 when the child ended by a signal.
        int uitgangsKode = -1;
        // Ended by us after the time limit.
        bool afgebroken = false;
        wxArrayString uitvoer;
        wxArrayString fouten;
    };

    // Each stream keeps at most this many lines; a note says how many more
    // there were.
    static constexpr size_t MAX_REGELS = 10000;

    // argumenten[0] is the program's path (no search in PATH). Variables in
    // omgeving are set (or replaced) for the child only; an empty werkMap
    // keeps ours. With uitvoerBestand the standard output goes into that
    // file (made anew, for us alone) instead of into lines.
    static Resultaat voerUit(const wxArrayString& argumenten, const wxString& werkMap,
                             const std::vector<std::pair<wxString, wxString>>& omgeving, int tijdslimietMs,
                             const wxString& uitvoerBestand = wxEmptyString);

    // Starts a desktop helper (xdg-open, gdbus), found in PATH, without
    // waiting for it: bijEinde gets its exit code (-1 when it ended by a
    // signal) later on the GUI thread. Its standard output is dropped, its
    // errors go to ours. False when it could not be started.
    static bool start(const wxArrayString& argumenten, std::function<void(int)> bijEinde);

    // The command line as a person would read it, for messages only.
    static wxString alsTekst(const wxArrayString& argumenten);
};

#endif
