#ifndef DESKTOPSOCKET_H
#define DESKTOPSOCKET_H

// The IPv4 socket address of the web server: address, netmask and port,
// made from a text or from the configuration, turned into a wxIPV4address
// for the socket classes and back.
//
// A text that is neither four numbers 0 to 255 nor a host name the system
// resolves is refused: the object then holds 127.0.0.1 and isGeldig() is
// false, for the caller to report. It never turns into some other address
// (0.0.0.0 would open the server to every network).
//
// Host names reach the system's resolver, which may block: use
// geefHostTekst (a reverse lookup) only for display.

#include "ipv4Adres.h"

#include <wx/arrstr.h>
#include <wx/socket.h>
#include <wx/string.h>

class BlokBuffer;
class wxConfigBase;

class ZembrelDesktopIPv4Socket : public IPv4Adres
{
public:
    static constexpr uint16_t STANDAARD_POORT = 1024;

    // 127.0.0.1, port 0.
    ZembrelDesktopIPv4Socket();
    ZembrelDesktopIPv4Socket(const wxString& adresTekst, uint16_t poort);
    ZembrelDesktopIPv4Socket(const BlokBuffer& adresTekst, uint16_t poort);
    // Reads "HuidigeHTTPServerAdres" and "HuidigeHTTPServerPoort" in the
    // store's current group; the two key texts are not used (the keys are
    // fixed). Missing: 127.0.0.1 and 1024; a port outside 1..65535 reads as 1024.
    ZembrelDesktopIPv4Socket(wxConfigBase* config, const wxString& adresSleutel, const wxString& poortSleutel);

    bool isGeldig() const { return geldig; }

    // The wxWidgets form of the address, for the socket classes.
    wxIPV4address& converteer(wxIPV4address& doel) const;
    // Takes address and port from a wxIPV4address.
    ZembrelDesktopIPv4Socket& converteerWX(const wxIPV4address& bron);

    // "192.168.1.10", with the flag "192.168.1.10:2069".
    wxString geefAdresTekst(bool metPoort) const;
    // The host name of the address (a reverse lookup: blocks), with the
    // flag followed by ":" and the port.
    wxString geefHostTekst(bool metPoort) const;

    void leesKonfiguratie(wxConfigBase* config, const wxString& adresSleutel, const wxString& poortSleutel);
    void schrijfKonfiguratie(wxConfigBase* config, const wxString& adresSleutel, const wxString& poortSleutel) const;

    // Drops the leading zeros of every all-digit part between dots
    // (010.000.001.099 becomes 10.0.1.99): the system resolver reads a
    // leading zero as octal.
    static void normaliseer(wxString& tekst);

    uint32_t geefNetmasker() const { return netmasker; }

private:
    void vulTabellen();
    void leesTekst(const wxString& adresTekst, uint16_t poort);

    uint32_t netmasker;
    bool geldig = true;
    wxArrayString metVoorloopNul;
    wxArrayString zonderVoorloopNul;
};

#endif
