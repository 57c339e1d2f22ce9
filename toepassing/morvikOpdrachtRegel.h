#ifndef MORVIKOPDRACHTREGEL_H
#define MORVIKOPDRACHTREGEL_H

// The program's command line: the option table, what a run asks for, and
// the check of the server address. main reads it before the toolkit starts
// (to answer -h and -v and to know whether a display is needed), OnInit
// reads it again for the start itself.

#include "ipv4Adres.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>

class wxCmdLineParser;

class MorvikOpdrachtRegel
{
public:
    enum Uitkomst
    {
        DOORGAAN = 0,   // start the program
        BEANTWOORD = 1, // -h or -v answered: end with 0
        FOUT = 2        // an error was shown: end with 1
    };
    static constexpr uint16_t STANDAARD_POORT = 2069;

    // Parses the arguments (argv[0] is the program). Parse errors and a bad
    // address are written to standard error with the usage text, -h writes
    // the usage text to standard output, -v the version lines to standard
    // error.
    Uitkomst lees(int argc, char** argv);
    Uitkomst lees(int argc, wchar_t** argv);

    bool geheugen = false;     // m
    bool nieuw = false;        // n
    bool alleenLezen = false;  // ro
    bool geenVenster = false;  // nw
    bool adresGegeven = false; // a
    bool poortGegeven = false; // p (parsed, not used: the port comes with a)
    bool hulp = false;
    bool versie = false;
    long poort = 0;
    wxString adresTekst;
    // The address to serve on, resolved, with its port.
    IPv4Adres serverAdres;
    bool bestandGegeven = false;
    wxString bestand;

    // The address option implies terminal mode and read-only.
    bool isTerminalModus() const { return geenVenster || adresGegeven; }
    bool isAlleenLezen() const { return alleenLezen || adresGegeven; }

    // Reads "host", "host:port" or ":port". The text is split once, at its
    // last ':'; no port gives 2069, an empty host 127.0.0.1. The port must
    // be a decimal number from 1 to 65535, and the host must resolve to an
    // IPv4 address. False with the reason in fout, adres unchanged.
    static bool leesAdres(const wxString& tekst, IPv4Adres& adres, wxString& fout);
    // "a.b.c.d:port"
    static wxString geefAdresTekst(const IPv4Adres& adres);

    // The option table, in the order of the usage text.
    static void vulTabel(wxCmdLineParser& parser);
    static wxString geefGebruik();
    // The maker's notice and the release line.
    static wxArrayString geefVersieRegels();
    // Makes a standard-error log target the active one and logs the version
    // lines as messages.
    static void toonVersie();
    // "Morvik version 3.9.2.a. " and the notice: the splash picture's text.
    static const wxString& geefOpstartTekst();

private:
    Uitkomst verwerk(wxCmdLineParser& parser);
};

#endif
