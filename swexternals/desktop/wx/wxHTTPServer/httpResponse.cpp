/*
 * Builds an answer from a status code, a header list and a body. The body comes from bytes in
 * memory, a shared text, an open file or a filled-in error page, and the getters hand the parts to
 * the code that sends them. The three kinds of content share voegInhoudHeadersToe, while an error
 * page sets its own two headers. laadBestand falls back to maakFoutPagina when it can't use the
 * file, so the status may differ from the 200 its constructor began with.
 */
#include "httpResponse.h"

#include "connection.h"
#include "desktopHTML.h"
#include "server.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const HttpResponse::serverNaam = "Zembrel Web Server";
const char* const HttpResponse::serverVersie = "1.0";

// KOP and ZIN must be string literals, since the page is joined from adjacent literals at compile
// time. The words between percent signs are filled in by maakFoutPagina.
#define HTTP_FOUT_PAGINA(KOP, ZIN)                                                                                   \
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "                                              \
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"><html xmlns=\"http://www.w3.org/1999/xhtml\" >"     \
    "<head>\t<title>" KOP "</title>\t<style type=\"text/css\">\t* { font-family: Arial, Helvetica, sans-serif; }"     \
    "\th1 { color: #039; }\tp { color: #333; }\thr { color:#36c; }  </style></head><body>\t<h1>" KOP "</h1>\t<hr />" \
    "\t<p>" ZIN "</p>\t<div style=\"border: 1px solid #ccc\">\t<dl>\t\t<dt>Method</dt><dd>%METHOD%</dd>\t\t"         \
    "<dt>Requested URI</dt><dd>%URI%</dd>\t\t<dt>HTTP Version</dt><dd>%VERSION%</dd>\t</dl>\t</div>\t<hr />\t"       \
    "<p><small>Zembrel Web Server version 1.0</small></p></body></html>"

const char* const httpFoutPagina400 =
    HTTP_FOUT_PAGINA("400 - Bad Request", "The request could not be understood by the server due to malformed syntax.");
const char* const httpFoutPagina404 =
    HTTP_FOUT_PAGINA("404 - Not Found", "The server has not found anything matching the Request-URI.");

wxString HttpStatus::geefTekst(int32_t kode)
{
    struct Regel
    {
        int32_t kode;
        const char* tekst;
    };
    static const Regel tabel[] = {
        {100, "Continue"}, {101, "Switching Protocols"}, {200, "OK"}, {201, "Created"}, {202, "Accepted"},
        {203, "Non-Authoritative Information"}, {204, "No Content"}, {205, "Reset Content"},
        {206, "Partial Content"}, {207, "Multi-Status"}, {300, "Multiple Choices"}, {301, "Moved Permanently"},
        {302, "Found"}, {303, "See Other"}, {304, "Not Modified"}, {305, "Use Proxy"}, {306, "Switch Proxy"},
        {307, "Temporary Redirect"}, {308, "Permanent Redirect"}, {400, "Bad Request"}, {401, "Unauthorized"},
        {402, "Payment Required"}, {403, "Forbidden"}, {404, "Not Found"}, {405, "Method Not Allowed"},
        {406, "Not Acceptable"}, {407, "Proxy Authentication Required"}, {408, "Request Timeout"},
        {409, "Conflict"}, {410, "Gone"}, {411, "Length Required"}, {412, "Precondition Failed"},
        {413, "Request Entity Too Large"}, {414, "Request-URI Too Long"}, {415, "Unsupported Media Type"},
        {416, "Requested Range Not Satisfiable"}, {417, "Expectation Failed"}, {426, "Upgrade Required"},
        {449, "Retry With"}, {451, "Unavailable For Legal Reasons"}, {500, "Internal Server Error"},
        {501, "Not Implemented"}, {502, "Bad Gateway"}, {503, "Service Unavailable"}, {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"}, {509, "Bandwidth Limit Exceeded"},
    };
    for (const Regel& r : tabel)
        if (r.kode == kode)
            return wxString::FromAscii(r.tekst);
    // For an unknown code the phrase is empty, and so is the %DESCRIPTION% of an error page.
    return wxString();
}

HttpResponse::HttpResponse(HttpVerbinding* verbinding, const HttpRequest* verzoek, const wxFileName& bestandNaam,
                           const wxString& mediaToevoeging)
    : verbinding(verbinding), verzoek(verzoek), status(200)
{
    laadBestand(bestandNaam, mediaToevoeging);
}

HttpResponse::HttpResponse(HttpVerbinding* verbinding, const HttpRequest* verzoek, int32_t kode)
    : verbinding(verbinding), verzoek(verzoek), status(kode)
{
    maakFoutPagina(kode);
}

HttpResponse::HttpResponse(HttpVerbinding* verbinding, const HttpRequest* verzoek, const wxMemoryBuffer& bytes,
                           const wxString& mimeType)
    : verbinding(verbinding), verzoek(verzoek), status(200)
{
    // A copy of its own: wxMemoryBuffer shares its bytes between copies
    // without a lock, and the page may come from another thread.
    if (bytes.GetDataLen() > 0)
        inhoud.AppendData(bytes.GetData(), bytes.GetDataLen());
    voegInhoudHeadersToe(mimeType, inhoud.GetDataLen());
}

HttpResponse::HttpResponse(HttpVerbinding* verbinding, const HttpRequest* verzoek,
                           std::shared_ptr<const std::string> bytes, const wxString& mimeType)
    : verbinding(verbinding), verzoek(verzoek), status(200), gedeeld(std::move(bytes))
{
    // Read from gedeeld, because bytes has been moved from by now. A null pointer counts as an
    // empty body.
    voegInhoudHeadersToe(mimeType, gedeeld ? gedeeld->size() : 0);
}

// The descriptor from geefBestand is valid only while this object lives. Copying is deleted, so no
// second object closes the same one.
HttpResponse::~HttpResponse()
{
    if (bestand >= 0)
        ::close(bestand);
}

wxString HttpResponse::geefMimeType(const wxString& extensie)
{
    // The program's own table: the web root holds only the program's own
    // files, and a served type must not depend on what the machine has
    // installed.
    static const struct
    {
        const char* extensie;
        const char* type;
    } tabel[] = {
        {"html", "text/html"}, {"htm", "text/html"}, {"css", "text/css"}, {"js", "text/javascript"},
        {"json", "application/json"}, {"png", "image/png"}, {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"},
        {"gif", "image/gif"}, {"svg", "image/svg+xml"}, {"ico", "image/vnd.microsoft.icon"},
        {"txt", "text/plain"}, {"bmp", "image/bmp"}, {"webp", "image/webp"}, {"xml", "application/xml"},
        {"csv", "text/csv"}, {"pdf", "application/pdf"},
    };
    // Case is ignored, so "PNG" gives image/png. The extension comes without its dot, as
    // wxFileName::GetExt returns it.
    for (const auto& r : tabel)
        if (extensie.IsSameAs(r.extensie, false))
            return wxString::FromAscii(r.type);
    return wxS("text/plain");
}

wxString HttpResponse::maakDatum(time_t tijd)
{
    // Spelled out here because strftime would take the names from the current locale.
    static const char* const dagen[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const maanden[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    struct tm t;
    // gmtime_r fills our own struct; gmtime would share one buffer between the connection threads.
    gmtime_r(&tijd, &t);
    // tm_year counts from 1900 and tm_mon from 0: 784111777 gives year 94, month 10 and weekday 0,
    // written as "Sun, 06 Nov 1994 08:49:37 GMT".
    return wxString::Format("%s, %02d %s %04d %02d:%02d:%02d GMT", dagen[t.tm_wday % 7], t.tm_mday,
                            maanden[t.tm_mon % 12], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
}

// zetHeader appends and does not replace, so this must run once on a list without these headers. A
// second run would send two Content-Length lines.
void HttpResponse::voegInhoudHeadersToe(const wxString& mimeType, uint64_t lengte)
{
    zetHeader(wxS("Date"), maakDatum(time(nullptr)));
    zetHeader(wxS("Server"), wxString::Format("%s (%s)", serverNaam, serverVersie));
    zetHeader(wxS("Vary"), wxS("Accept-Encoding,Cookie"));
    // A browser may keep its copy, but the copy is stale at once and must be checked with the
    // server before it is used again.
    zetHeader(wxS("Cache-Control"), wxS("private, s-maxage=0, max-age=0, must-revalidate"));
    zetHeader(wxS("Content-Type"), mimeType);
    // The cast makes the argument match %llu, as uint64_t is unsigned long on some platforms.
    zetHeader(wxS("Content-Length"), wxString::Format("%llu", static_cast<unsigned long long>(lengte)));
    zetHeader(wxS("Connection"), wxS("close"));
}

void HttpResponse::laadBestand(const wxFileName& bestandNaam, const wxString& mediaToevoeging)
{
    headers.clear();
    inhoud.SetDataLen(0);
    if (bestand >= 0)
    {
        ::close(bestand);
        // Reset before anything below can fail: otherwise the destructor would close the old
        // number again, which may belong to another thread's file by then.
        bestand = -1;
    }
    bestandLengte = 0;

    // Not following a last symbolic link, and never waiting on a FIFO.
    const wxCharBuffer pad = bestandNaam.GetFullPath().fn_str();
    const int fd = pad.data() ? ::open(pad.data(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
    if (fd < 0)
    {
        // Saved first, since the calls that build the page may overwrite errno.
        const int fout = errno;
        // ELOOP is what O_NOFOLLOW gives for a symbolic link, which thus looks like a missing
        // file. A file without read permission (EACCES) gives 400.
        maakFoutPagina(fout == ENOENT || fout == ENOTDIR || fout == ELOOP || fout == ENAMETOOLONG ? 404 : 400);
        return;
    }
    struct stat st;
    // Asked of the open descriptor and not of the path, so the file that is checked is the one
    // that is sent, even if the name is replaced meanwhile. A folder can be opened for reading and
    // is turned away here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        ::close(fd);
        maakFoutPagina(404);
        return;
    }
    // From here the object owns the descriptor; the branch above had to close it itself.
    bestand = fd;
    // The size at this moment goes into both Content-Length and geefBestandLengte, so the two
    // agree even when the file grows later.
    bestandLengte = static_cast<uint64_t>(st.st_size);
    status.zetKode(200);
    wxString type = geefMimeType(bestandNaam.GetExt());
    // With "charset=utf-8" an html file gets "text/html; charset=utf-8".
    if (!mediaToevoeging.empty())
        type += wxS("; ") + mediaToevoeging;
    voegInhoudHeadersToe(type, bestandLengte);
}

void HttpResponse::maakFoutPagina(int32_t kode)
{
    // Set before the page is filled in, because %DESCRIPTION% is taken from status.
    status.zetKode(kode);
    headers.clear();
    inhoud.SetDataLen(0);

    // The connection's own copy of the templates: the server's may change
    // under a running thread when it is started again.
    const char* sjabloon = nullptr;
    if (verbinding != nullptr)
    {
        const HttpServerConfig& config = verbinding->geefConfig();
        sjabloon = kode == 400 ? config.foutPagina400 : kode == 404 ? config.foutPagina404 : nullptr;
    }
    else
        sjabloon = kode == 400 ? httpFoutPagina400 : kode == 404 ? httpFoutPagina404 : nullptr;
    // Any other code, such as 503, ends here with an empty body and no headers at all, not even a
    // Content-Length; the caller can add some with zetHeader.
    if (sjabloon == nullptr)
        return;

    // One pass over the template: a request word that itself holds a
    // placeholder text stays as it is. The words come from the network:
    // escaped, never markup.
    const wxString bron = wxString::FromUTF8(sjabloon);
    // The built-in pages use the last three names; %CODE% and %DESCRIPTION% are there for
    // templates from the server's configuration.
    const struct
    {
        const wxChar* naam;
        wxString waarde;
    } velden[] = {
        {wxS("%CODE%"), wxString::Format("%d", kode)},
        {wxS("%DESCRIPTION%"), ZembrelDesktopHTML::maskeer(status.geefTekst())},
        {wxS("%METHOD%"), verzoek ? ZembrelDesktopHTML::maskeer(verzoek->methode) : wxString()},
        {wxS("%URI%"), verzoek ? ZembrelDesktopHTML::maskeer(verzoek->uri) : wxString()},
        {wxS("%VERSION%"), verzoek ? ZembrelDesktopHTML::maskeer(verzoek->versie) : wxString()},
    };
    wxString pagina;
    size_t i = 0;
    while (i < bron.length())
    {
        bool vervangen = false;
        if (bron[i] == '%')
            for (const auto& veld : velden)
            {
                const wxString naam(veld.naam);
                // compare stops at the end of the template, so a cut-off "%UR" there simply does
                // not match.
                if (bron.compare(i, naam.length(), naam) == 0)
                {
                    pagina += veld.waarde;
                    // Moves on by the length of the name, 5 for %URI%, and not by that of the
                    // value: what was put in is not searched again.
                    i += naam.length();
                    vervangen = true;
                    break;
                }
            }
        // Also copies a percent sign that begins none of the names.
        if (!vervangen)
            pagina += bron[i++];
    }
    // Content-Length counts bytes, not characters: an accented letter in the URI may take two.
    // Both the body and the header therefore use this converted text.
    const wxScopedCharBuffer utf8 = pagina.utf8_str();
    inhoud.AppendData(utf8.data(), utf8.length());
    zetHeader(wxS("Content-Type"), wxS("text/html; charset=utf-8"));
    zetHeader(wxS("Content-Length"), wxString::Format("%zu", utf8.length()));
}
