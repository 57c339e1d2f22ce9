// Responses: reason phrases, media types, the error pages and the date.
#include "httpTestHulp.h"
#include "testomgeving.h"

#include "httpResponse.h"

#include <gtest/gtest.h>
#include <wx/regex.h>

#include <clocale>
#include <locale.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace HttpTest;

TEST(HttpStatus, RedenZinnen)
{
    EXPECT_EQ(HttpStatus::geefTekst(200), "OK");
    EXPECT_EQ(HttpStatus::geefTekst(426), "Upgrade Required");
    EXPECT_EQ(HttpStatus::geefTekst(509), "Bandwidth Limit Exceeded");
    EXPECT_EQ(HttpStatus::geefTekst(499), "");
    // Counts the codes from 100 to 599 that have a phrase. Adding or dropping one changes the
    // total, so this number has to move along with the table.
    int bekend = 0;
    for (int kode = 100; kode < 600; ++kode)
        bekend += !HttpStatus::geefTekst(kode).empty();
    EXPECT_EQ(bekend, 47);
}

TEST(HttpResponse, MediaTypen)
{
    EXPECT_EQ(HttpResponse::geefMimeType("html"), "text/html");
    // Upper case shows that the extension is matched without regard to case.
    EXPECT_EQ(HttpResponse::geefMimeType("HTM"), "text/html");
    EXPECT_EQ(HttpResponse::geefMimeType("ico"), "image/vnd.microsoft.icon");
    EXPECT_EQ(HttpResponse::geefMimeType("png"), "image/png");
    EXPECT_EQ(HttpResponse::geefMimeType("xyz"), "text/plain");
    // A file without an extension gets the same fallback as an unknown one.
    EXPECT_EQ(HttpResponse::geefMimeType(""), "text/plain");
}

TEST(HttpResponse, DatumInHetEngelsOnderElkeLocale)
{
    // The locale of this thread only: setlocale would change it under the
    // toolkit's own threads, which may be reading it at that moment.
    const locale_t nl = newlocale(LC_ALL_MASK, "nl_NL.UTF-8", locale_t(0));
    ASSERT_NE(nl, locale_t(0)) << "locales-all missing";
    // Under this locale strftime would give Dutch day and month names, which HTTP doesn't allow.
    // The old locale is kept, since it must be back in place before nl is freed.
    const locale_t vorige = uselocale(nl);
    EXPECT_EQ(HttpResponse::maakDatum(784111777), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(HttpResponse::maakDatum(0), "Thu, 01 Jan 1970 00:00:00 GMT");
    HttpResponse pagina(nullptr, nullptr, wxMemoryBuffer(), "text/plain");
    // The constructor has already set the header. Its value depends on the clock, so only the form
    // is checked, with the English names spelled out.
    wxString datum = pagina.geefHeaders().geef("Date");
    wxRegEx vorm("^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-9]{2} (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                 "[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} GMT$");
    EXPECT_TRUE(vorm.Matches(datum)) << datum;
    uselocale(vorige);
    freelocale(nl);
}

TEST_F(HttpServerTest, FoutPaginaMaskeertHetVerzoek)
{
    ASSERT_TRUE(start());
    // The angle brackets go out unencoded over the raw socket, so the error page has to do the
    // escaping itself.
    const std::string antwoord = vraag(poort(), "GET /<script>alert(1)</script> HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(statusKode(antwoord), 404);
    const std::string pagina = lichaam(antwoord);
    EXPECT_NE(pagina.find("<title>404 - Not Found</title>"), std::string::npos);
    EXPECT_NE(pagina.find("<dd>/&lt;script&gt;alert(1)&lt;/script&gt;</dd>"), std::string::npos) << pagina;
    EXPECT_EQ(pagina.find("<script>"), std::string::npos);
    EXPECT_NE(pagina.find("<dd>GET</dd>"), std::string::npos);
    EXPECT_NE(pagina.find("<dd>HTTP/1.1</dd>"), std::string::npos);
    EXPECT_EQ(header(antwoord, "Content-Type"), "text/html; charset=utf-8");

    // A target holding a placeholder's name is shown as it is.
    const std::string plaats = lichaam(vraag(poort(), "GET /%VERSION% HTTP/1.1\r\nHost: x\r\n\r\n"));
    // Replacing placeholders in text that was already filled in would change this path.
    EXPECT_NE(plaats.find("<dd>/%VERSION%</dd>"), std::string::npos) << plaats;

    // xmllint reads the page as XHTML without complaint.
    const std::string bestand = MorvikTest::nieuweMap("pagina") + "/404.html";
    schrijf(bestand, pagina);
    // --nonet keeps xmllint from fetching anything over the network. No server is involved, so it
    // can run on this thread. A missing xmllint fails the test too, since kode is then not 0.
    EXPECT_EQ(voerUitHier({"xmllint", "--noout", "--nonet", bestand}).kode, 0);
}

TEST_F(HttpServerTest, BestandsLengtes)
{
    schrijf(wortel + "/leeg.txt", "");
    schrijf(wortel + "/blok.bin", std::string(16384, 'b'));
    // One byte past 16384, so that a file sent in pieces of that size needs a last piece of a
    // single byte.
    schrijf(wortel + "/blokplus.bin", std::string(16385, 'c'));
    ASSERT_TRUE(start());
    struct Geval
    {
        const char* naam;
        size_t lengte;
    };
    // The empty file must still be a 200 with an explicit length of 0, not an error or a missing
    // header.
    for (const Geval& g : {Geval{"/leeg.txt", 0}, Geval{"/blok.bin", 16384}, Geval{"/blokplus.bin", 16385}})
    {
        SCOPED_TRACE(g.naam);
        const std::string antwoord = vraag(poort(), std::string("GET ") + g.naam + " HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_EQ(statusKode(antwoord), 200);
        EXPECT_EQ(header(antwoord, "Content-Length"), std::to_string(g.lengte));
        // Counts the bytes that really arrived, so a body cut short is noticed even when the
        // header is right.
        EXPECT_EQ(lichaam(antwoord).size(), g.lengte);
    }
}
}
