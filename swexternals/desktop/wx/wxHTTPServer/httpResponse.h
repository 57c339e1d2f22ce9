#ifndef HTTP_RESPONSE_H
#define HTTP_RESPONSE_H

// What a connection sends back: a status, headers and a body. A file
// response streams its file in 16 KiB blocks when it is sent, so a file of
// any size needs no more memory than that.

#include "httpRequest.h"

#include <wx/buffer.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <string>

class HttpVerbinding;

class HttpStatus
{
public:
    explicit HttpStatus(int32_t kode = 200) : kode(kode) {}
    void zetKode(int32_t nieuweKode) { kode = nieuweKode; }
    int32_t geefKode() const { return kode; }
    // The reason phrase; empty for a code outside the table.
    wxString geefTekst() const { return geefTekst(kode); }
    static wxString geefTekst(int32_t kode);

private:
    int32_t kode;
};

class HttpResponse
{
public:
    static constexpr size_t LEES_BLOK = 16384;

    // A file answer: 200 with the file's bytes and the file headers; 404
    // when it is missing, a folder or not a regular file; 400 when it can't
    // be opened. The caller has checked that the path lies where it may.
    HttpResponse(HttpVerbinding* verbinding, const HttpRequest* verzoek, const wxFileName& bestand,
                 const wxString& mediaToevoeging);
    // A status answer: 400 and 404 carry the error page, others nothing.
    HttpResponse(HttpVerbinding* verbinding, const HttpRequest* verzoek, int32_t kode);
    // An answer from bytes in memory (a page made for this request), with
    // the same headers as a file answer.
    HttpResponse(HttpVerbinding* verbinding, const HttpRequest* verzoek, const wxMemoryBuffer& bytes,
                 const wxString& mimeType);
    // An answer from a text shared with other answers (a page made once for
    // several requests): sent as it is, never copied.
    HttpResponse(HttpVerbinding* verbinding, const HttpRequest* verzoek, std::shared_ptr<const std::string> bytes,
                 const wxString& mimeType);
    ~HttpResponse();
    HttpResponse(const HttpResponse&) = delete;
    HttpResponse& operator=(const HttpResponse&) = delete;

    void zetHeader(const wxString& naam, const wxString& waarde) { headers.voegToe(naam, waarde); }
    void laadBestand(const wxFileName& bestand, const wxString& mediaToevoeging);
    void maakFoutPagina(int32_t kode);

    // The media type of a file name from the program's own table;
    // "text/plain" for anything else.
    static wxString geefMimeType(const wxString& extensie);
    // "Sun, 06 Nov 1994 08:49:37 GMT", in English whatever the locale.
    static wxString maakDatum(time_t tijd);

    int32_t geefKode() const { return status.geefKode(); }
    const HttpHeaderLijst& geefHeaders() const { return headers; }
    const wxMemoryBuffer& geefInhoud() const { return inhoud; }
    const std::shared_ptr<const std::string>& geefGedeeldeInhoud() const { return gedeeld; }
    // The open file to stream after the headers (-1: none) and its length.
    int geefBestand() const { return bestand; }
    uint64_t geefBestandLengte() const { return bestandLengte; }

    static const char* const serverNaam;
    static const char* const serverVersie;

private:
    void voegInhoudHeadersToe(const wxString& mimeType, uint64_t lengte);

    HttpVerbinding* verbinding;
    const HttpRequest* verzoek;
    HttpStatus status;
    wxMemoryBuffer inhoud;
    std::shared_ptr<const std::string> gedeeld;
    HttpHeaderLijst headers;
    int bestand = -1;
    uint64_t bestandLengte = 0;
};

// The built-in page templates (%METHOD%, %URI%, %VERSION% are filled in,
// escaped).
extern const char* const httpFoutPagina400;
extern const char* const httpFoutPagina404;

#endif
