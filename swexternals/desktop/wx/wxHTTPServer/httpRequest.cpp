/*
 * Finds the end of a request head in raw bytes, splits the head into its words and headers, and
 * answers questions about them. zoekKopEinde works on the bytes alone and keeps no state between
 * calls. The constructor runs Parse, which fills the public fields, and then sets up the wxURI
 * base from the target. The path and query helpers read uri afresh on each call, and the path goes
 * through decodeer.
 */
#include "httpRequest.h"

#include "connection.h"

#include <string>

wxString HttpHeaderLijst::geef(const wxString& naam) const
{
    for (const HttpHeader& h : lijst)
        if (h.naam.IsSameAs(naam, false))
            return h.waarde;
    return wxString();
}

bool HttpHeaderLijst::heeft(const wxString& naam) const
{
    for (const HttpHeader& h : lijst)
        if (h.naam.IsSameAs(naam, false))
            return true;
    return false;
}

HttpKopStand zoekKopEinde(const uint8_t* data, size_t lengte, size_t maxGrootte, size_t maxHeaderRegels,
                          size_t& einde)
{
    einde = 0;
    size_t regels = 0;
    // A head whose empty line ends beyond maxGrootte counts as too large, even when all of its
    // bytes have arrived.
    const size_t grens = lengte < maxGrootte ? lengte : maxGrootte;
    for (size_t i = 0; i < grens; ++i)
    {
        if (data[i] != '\n')
            continue;
        // An empty line: LF directly after the previous LF, or after CR LF.
        const bool leeg = (i >= 1 && data[i - 1] == '\n') || (i >= 2 && data[i - 1] == '\r' && data[i - 2] == '\n');
        // For "GET / HTTP/1.1", "Host: a" and an empty line, all with CR LF, the line feeds are at
        // 15, 24 and 26. The last one is the empty line, so einde becomes 27.
        if (leeg && regels > 0)
        {
            einde = i + 1;
            return HttpKopStand::COMPLEET;
        }
        if (leeg)
            continue; // empty lines before the request line are skipped (RFC 7230 3.5)
        ++regels;
        // With a limit of 100 headers, 101 lines pass and the line feed of the 102nd stops the
        // search.
        if (regels > maxHeaderRegels + 1) // the request line and the headers
            return HttpKopStand::TE_VEEL_REGELS;
    }
    return lengte >= maxGrootte ? HttpKopStand::TE_GROOT : HttpKopStand::ONVOLLEDIG;
}

HttpRequest::HttpRequest(HttpVerbinding* verbinding, const wxString& tekst) : verbinding(verbinding)
{
    // A virtual call from a constructor stays in this class: an override of Parse in a derived
    // class is not run here.
    geldig = Parse(tekst);
    // A valid request for another kind of target, such as "*", leaves the wxURI base empty; uri
    // still holds the target.
    if (geldig && uri.StartsWith(wxS("/")))
    {
        // As a URI the request is the target on the peer's host, so that
        // path, query and fragment are the target's own.
        wxString host = wxS("onbekend");
        if (verbinding != nullptr)
            host = verbinding->geefPeerAdres().IPAddress();
        Create(wxS("http://") + host + uri);
    }
}

bool HttpRequest::Parse(const wxString& tekst)
{
    methode.clear();
    uri.clear();
    versie.clear();
    headers.clear();

    // The '\0' turns off the escape character of wxSplit, which would otherwise treat a backslash
    // in the request specially. A CR stays at the end of its line until it is trimmed.
    wxArrayString regels = wxSplit(tekst, '\n', '\0');
    size_t i = 0;
    // Empty lines before the request line are skipped.
    while (i < regels.size() && regels[i].Strip(wxString::both).empty())
        ++i;
    if (i >= regels.size())
        return false;

    wxString eerste = regels[i++];
    eerste.Trim(true).Trim(false);
    // Two blanks in a row give an empty word between them, so "GET  / HTTP/1.1" has four words and
    // is refused below.
    wxArrayString woorden = wxSplit(eerste, ' ', '\0');
    if (woorden.size() >= 1)
        methode = woorden[0].Strip(wxString::both);
    if (woorden.size() >= 2)
        uri = woorden[1].Strip(wxString::both);
    if (woorden.size() >= 3)
        versie = woorden[2].Strip(wxString::both);

    for (; i < regels.size(); ++i)
    {
        const wxString& regel = regels[i];
        if (regel.Strip(wxString::both).empty())
            break; // the end of the head
        // The first colon divides the line: "Host: a:8080" gives "Host" and "a:8080". A line
        // without a colon is passed over and does not make the request invalid.
        const size_t dubbelepunt = regel.find(':');
        if (dubbelepunt == wxString::npos)
            continue;
        wxString naam = regel.Left(dubbelepunt);
        wxString waarde = regel.Mid(dubbelepunt + 1);
        naam.Trim(true).Trim(false);
        waarde.Trim(true).Trim(false);
        headers.voegToe(naam, waarde);
    }
    // On false the words already read stay in their fields, where an error page can still show
    // them.
    return woorden.size() == 3 && !methode.empty() && !uri.empty()
           && (versie == wxS("HTTP/1.1") || versie == wxS("HTTP/1.0"));
}

bool HttpRequest::heeftGeldigeHost() const
{
    size_t aantal = 0;
    for (const HttpHeader& h : headers)
        if (h.naam.IsSameAs(wxS("Host"), false))
            ++aantal;
    // Two Host lines are refused in either version, even when they say the same.
    return aantal == 1 || (aantal == 0 && versie == wxS("HTTP/1.0"));
}

wxString HttpRequest::geefQueryTekst() const
{
    wxString rest = uri.BeforeFirst('#');
    const size_t vraag = rest.find('?');
    // "/a?x=1?y#z" gives "x=1?y". A target without a question mark and one that ends in it both
    // give an empty text.
    return vraag == wxString::npos ? wxString() : rest.Mid(vraag + 1);
}

bool HttpRequest::decodeer(const wxString& tekst, bool plusIsSpatie, wxString& uit)
{
    uit.clear();
    std::string bytes;
    const wxScopedCharBuffer bron = tekst.utf8_str();
    const size_t n = bron.length();
    const char* p = bron.data();
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < n; ++i)
    {
        char c = p[i];
        if (c == '%')
        {
            // Two digits must follow: "%41" gives 4 * 16 + 1 = 65, an "A", while "%4" at the end
            // fails here.
            if (i + 2 >= n)
                return false;
            const int h = hex(p[i + 1]);
            const int l = hex(p[i + 2]);
            if (h < 0 || l < 0)
                return false;
            c = static_cast<char>(h * 16 + l);
            i += 2;
        }
        else if (c == '+' && plusIsSpatie)
            c = ' ';
        // Tested after decoding, so that "%00" is caught as well as a plain NUL.
        if (c == '\0')
            return false;
        bytes.push_back(c);
    }
    if (bytes.empty())
        return true;
    // Converted only when all bytes are there, because one character may take several escapes:
    // "%C3%A9" is a single letter. FromUTF8 returns an empty string for invalid UTF-8, and since
    // bytes is not empty here, an empty result means failure.
    uit = wxString::FromUTF8(bytes.data(), bytes.size());
    return !uit.empty();
}

bool HttpRequest::geefGedecodeerdPad(wxString& pad) const
{
    pad.clear();
    if (!uri.StartsWith(wxS("/")))
        return false;
    // Cut before decoding, so that an escaped "%3F" or "%23" stays part of the path.
    wxString ruw = uri.BeforeFirst('#').BeforeFirst('?');
    wxString gedecodeerd;
    if (!decodeer(ruw, false, gedecodeerd))
        return false;
    if (gedecodeerd.empty() || gedecodeerd[0] != '/')
        return false;
    // Split after decoding, so that "/a/%2e%2e/b" and "/..%2Fb" are refused too. A name such as
    // "a..b" is no ".." segment and passes.
    for (const wxString& deel : wxSplit(gedecodeerd, '/', '\0'))
        if (deel == wxS(".."))
            return false;
    pad = gedecodeerd;
    return true;
}
