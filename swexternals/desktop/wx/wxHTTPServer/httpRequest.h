#ifndef HTTP_REQUEST_H
#define HTTP_REQUEST_H

// A parsed HTTP/1.1 request head, its header list, and the pure helpers
// that read a head from raw bytes. Nothing here touches a socket, so the
// parser can be fed any bytes (the fuzz target does).

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/uri.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class HttpVerbinding;

struct HttpHeader
{
    wxString naam;
    wxString waarde;
};

// Headers in the order received or to be written.
class HttpHeaderLijst
{
public:
    void voegToe(const wxString& naam, const wxString& waarde) { lijst.push_back({naam, waarde}); }
    // The first header of that name, ignoring case (RFC 7230); empty when none.
    wxString geef(const wxString& naam) const;
    bool heeft(const wxString& naam) const;
    size_t size() const { return lijst.size(); }
    const HttpHeader& operator[](size_t i) const { return lijst[i]; }
    void clear() { lijst.clear(); }
    std::vector<HttpHeader>::const_iterator begin() const { return lijst.begin(); }
    std::vector<HttpHeader>::const_iterator end() const { return lijst.end(); }

private:
    std::vector<HttpHeader> lijst;
};

// Where a request head ends in the bytes received so far.
enum class HttpKopStand
{
    COMPLEET,       // einde is the offset just behind the empty line
    ONVOLLEDIG,     // read on
    TE_GROOT,       // longer than the limit without an empty line
    TE_VEEL_REGELS, // more header lines than the limit
};

// Looks for the empty line (CRLF CRLF, or a bare LF LF) that ends the head.
HttpKopStand zoekKopEinde(const uint8_t* data, size_t lengte, size_t maxGrootte, size_t maxHeaderRegels,
                          size_t& einde);

class HttpRequest : public wxURI
{
public:
    // Parses the head text (up to, not including, the empty line). The
    // connection may be null (tests, the fuzz target).
    HttpRequest(HttpVerbinding* verbinding, const wxString& tekst);

    // Fills methode, uri, versie and headers; false for a request line that
    // is not three words or a version other than HTTP/1.0 and HTTP/1.1.
    virtual bool Parse(const wxString& tekst);

    bool isGeldig() const { return geldig; }
    // The first header of that name, ignoring case; empty when none.
    wxString geefHeader(const wxString& naam) const { return headers.geef(naam); }

    // One Host line (RFC 7230 5.4), or none in an HTTP/1.0 request.
    bool heeftGeldigeHost() const;

    // The target's path, without query and fragment, percent-decoded once
    // (UTF-8). False for a target that is not an absolute path, a bad
    // escape, a NUL, invalid UTF-8 or a ".." segment.
    bool geefGedecodeerdPad(wxString& pad) const;
    // The target's query part as received (after "?", before "#").
    wxString geefQueryTekst() const;

    // Decodes %XX escapes once into bytes and reads them as UTF-8; with
    // plusIsSpatie a "+" becomes a blank (form values). False for a bad
    // escape, a NUL or invalid UTF-8.
    static bool decodeer(const wxString& tekst, bool plusIsSpatie, wxString& uit);

    HttpVerbinding* verbinding;
    wxString methode;
    wxString uri;
    wxString versie;
    HttpHeaderLijst headers;

private:
    bool geldig = false;
};

#endif
