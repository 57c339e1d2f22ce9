// The program's web server with the main grid table behind it: files of the
// web root, the query page built for each request on the GUI thread, and
// the requests that must be refused or answered with 503.
#include "gridProef.h"
#include "webProef.h"

#include "desktopHTML.h"
#include "httpLog.h"
#include "logvanger.h"
#include "morvikWebServer.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <poll.h>
#include <regex>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

using WebProef::get;
using WebProef::lichaam;
using WebProef::statusKode;

// Runs raw query strings straight through MorvikWebVraag::lees, so no grid or server takes part. A
// row with gelezen false ends at the result of lees: its other expected fields are fillers and are
// not compared.
TEST(MorvikWebVraag, QueryKeysAreReadFromTheNamesAndDecoded)
{
    struct Geval
    {
        const char* query;
        // False when a value can't be decoded: %ZZ holds no hex digits, %00 would put a zero byte
        // in the text, and %C3 is the first byte of a two-byte UTF-8 character without its second.
        // One bad value refuses the whole query, though voerin=x before it is well formed.
        bool gelezen;
        // Set by the key voerin with its equals sign, whatever the value: "voerin=" gives true,
        // the bare word "voerin" gives false but is still read without error.
        bool uitvoeren;
        // The key is recognised inside a longer name, so xzoekveldy=abc gives the term abc.
        // Decoding comes after the split into keys and values: sorteerkeuze%3Dkol3 stays one term
        // and leaves sortering alone.
        const char* term;
        const char* verzameling;
        // A repeated toonKolomVelden adds a column each time, in the order of the request: kol1
        // and then kol3 in the first row.
        std::vector<std::string> kolommen;
        const char* sortering;
    } gevallen[] = {
        {"voerin=Execute&zoekveld=red+led&toonKolomVelden=kol1&toonKolomVelden=kol3&sorteerkeuze=kol2", true, true,
         "red led", "", {"kol1", "kol3"}, "kol2"},
        {"zoekveld=led", true, false, "led", "", {}, ""},
        {"xzoekveldy=abc&voerin=", true, true, "abc", "", {}, ""},
        // A value never poses as a key.
        {"zoekveld=sorteerkeuze%3Dkol3&voerin=x", true, true, "sorteerkeuze=kol3", "", {}, ""},
        {"voerin", true, false, "", "", {}, ""},
        {"voerin=x&zoekveld=%3Cscript%3E&verzamelingkeuze=A+%26+B", true, true, "<script>", "A & B", {}, ""},
        {"voerin=x&zoekveld=%E2%82%AC5", true, true, "\xE2\x82\xAC" "5", "", {}, ""},
        {"voerin=x&zoekveld=%ZZ", false, false, "", "", {}, ""},
        {"voerin=x&zoekveld=%00", false, false, "", "", {}, ""},
        {"voerin=x&zoekveld=%C3", false, false, "", "", {}, ""},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.query);
        // A new object for each row, so that a field which lees leaves untouched can't keep the
        // value of the row before.
        MorvikWebVraag vraag;
        ASSERT_EQ(MorvikWebVraag::lees(wxString::FromUTF8(g.query), vraag), g.gelezen);
        if (!g.gelezen)
            continue;
        EXPECT_EQ(vraag.uitvoeren, g.uitvoeren);
        EXPECT_EQ(vraag.zoekterm, g.term);
        EXPECT_EQ(vraag.verzameling, g.verzameling);
        EXPECT_EQ(vraag.kolommen, g.kolommen);
        EXPECT_EQ(vraag.sortering, g.sortering);
    }
}

// Fixture with a running server on the loopback address and the collection Parts in the grid.
// Tests that stop the server or show something else start from this state again, as SetUp runs for
// each test.
class WebServerTest : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // Parts has to be the current collection: queries without verzamelingkeuze, or with an
        // unknown label, are expected to answer from it.
        toonVerzameling("Parts");
        // Port 0 lets the system pick a free port, so test runs beside each other don't collide.
        // The real number is known after the start and is read back below.
        ASSERT_EQ(tabel->startStopHTTPServer(1, ZembrelDesktopIPv4Socket(wxS("127.0.0.1"), 0)), 0);
        poort = tabel->geefHTTPServerAdres().geefPoort();
        ASSERT_NE(poort, 0);
        // A copy of the path, which stays usable after the server has stopped; the tests of the
        // removal and of the restart look at this old path.
        wortel = std::string(tabel->geefWebRoot().utf8_str());
    }

    // The query goes into the request line as it stands, so the caller must percent-encode it; a
    // space would end the address there.
    std::string zoek(const std::string& query) { return get(poort, "/?" + query); }

    // What the GUI shows, which a web query must leave alone.
    struct GuiStand
    {
        wxString verzameling, tabelNaam;
        int32_t kolom, richting;
        LezersProef::Teksten rijen;
        bool operator==(const GuiStand& a) const
        {
            return verzameling == a.verzameling && tabelNaam == a.tabelNaam && kolom == a.kolom && richting == a.richting
                   && rijen == a.rijen;
        }
    };
    // Take one before a web query and compare after it. It covers the rows as well as the
    // settings, so a query that restored the names but left other rows in the grid is noticed too.
    GuiStand stand()
    {
        return {app.geefHuidigeVerzamelingNaam(), tabel->geefTabelNaam(), tabel->geefSorteerKolom(),
                tabel->geefSorteerRichting(), namen()};
    }

    uint16_t poort = 0;
    std::string wortel;
};

// Checks the directory the fixture's server made, then calls maakWebRoot directly for an address
// nobody listens on, to try the case of a path that is already taken by a link.
TEST_F(WebServerTest, WebRootIsPrivateAndHoldsTheFirstPageAndTheIcon)
{
    struct stat st;
    // lstat, not stat: stat would follow a link and describe the directory behind it, so a link in
    // this place would pass as a directory.
    ASSERT_EQ(::lstat(wortel.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask drops the file type bits and keeps the permissions; 0700 gives the owner full
    // access and group and others none.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Named after the address listened on.
    EXPECT_NE(wortel.find("/MorvikHTTP_127_0_0_1_" + std::to_string(poort)), std::string::npos) << wortel;
    EXPECT_EQ(WebProef::leesBestand(wortel + "/favicon.ico").size(), 4286u);

    // A planted link in place of the web root is refused, not followed.
    const std::string ander = MorvikTest::nieuweMap("ander");
    // This first call serves to learn the path for port 9. The directory is then taken away and a
    // link put in its place, so the second call meets the link under exactly the name it wants.
    const std::string link = std::string(MorvikGridBasis::maakWebRoot(ZembrelDesktopIPv4Socket(wxS("127.0.0.1"), 9)).utf8_str());
    ASSERT_FALSE(link.empty());
    // rmdir works on an empty directory only, so this also holds maakWebRoot to making the
    // directory and leaving the files to a later step.
    ASSERT_EQ(::rmdir(link.c_str()), 0);
    ASSERT_EQ(::symlink(ander.c_str(), link.c_str()), 0);
    // Must exist before the call it watches. The refusal is expected as an empty path together
    // with one logged error.
    LogVanger log;
    EXPECT_TRUE(MorvikGridBasis::maakWebRoot(ZembrelDesktopIPv4Socket(wxS("127.0.0.1"), 9)).empty());
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
    ::unlink(link.c_str());
}

// Sends each request as raw bytes, so that percent codes and dots reach the server exactly as
// written rather than tidied by a client.
TEST_F(WebServerTest, RequestsAndTheirAnswers)
{
    struct Geval
    {
        std::string verzoek;
        // A query without voerin is 404 on both addresses, even though lees accepts it with
        // uitvoeran false; a query that lees refuses, such as %ZZ, is 400. Paths that leave the
        // web root, or name it in full, get the same 404 as a file that does not exist.
        int kode;
        const char* bevat;
        // Each row expects true: the server closes the connection after its answer, for errors as
        // well as for pages.
        bool gesloten;
    } gevallen[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", 200, "Morvik HTTP Server running on", true},
        {"GET /morvikhttpquery.html HTTP/1.1\r\nHost: x\r\n\r\n", 200, "verzamelingtabel", true},
        {"GET /favicon.ico HTTP/1.1\r\nHost: x\r\n\r\n", 200, "", true},
        {"GET /?voerin=Execute&zoekveld=R1&toonKolomVelden=kol1&sorteerkeuze=kol1 HTTP/1.1\r\nHost: x\r\n\r\n", 200,
         "<td><font size=\"1\">R10</font></td>", true},
        // The form sends its query to the address the page came from.
        {"GET /morvikhttpquery.html?verzamelingkeuze=Spare&voerin=Execute&toonKolomVelden=kol1 HTTP/1.1\r\nHost: "
         "x\r\n\r\n",
         200, "<td><font size=\"1\">R2</font></td>", true},
        {"GET /?zoekveld=led HTTP/1.1\r\nHost: x\r\n\r\n", 404, "", true},
        {"GET /morvikhttpquery.html?zoekveld=led HTTP/1.1\r\nHost: x\r\n\r\n", 404, "", true},
        {"GET /missing.html HTTP/1.1\r\nHost: x\r\n\r\n", 404, "", true},
        {"GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\nHost: x\r\n\r\n", 404, "", true},
        {"GET " + wortel + "/morvikhttpquery.html HTTP/1.1\r\nHost: x\r\n\r\n", 404, "", true},
        {"GET /?voerin=x&zoekveld=%ZZ HTTP/1.1\r\nHost: x\r\n\r\n", 400, "", true},
        // Told and closed, not left waiting.
        {"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 405, "", true},
    };
    for (const Geval& g : gevallen)
    {
        // The first 60 characters are enough to recognise the row in a failure message; one of the
        // requests holds the whole web root path.
        SCOPED_TRACE(g.verzoek.substr(0, 60));
        bool gesloten = false;
        const std::string antwoord = WebProef::vraag(poort, g.verzoek, &gesloten);
        EXPECT_EQ(statusKode(antwoord), g.kode) << antwoord.substr(0, 300);
        EXPECT_NE(antwoord.find(g.bevat), std::string::npos);
        EXPECT_EQ(gesloten, g.gesloten);
    }
    // A symbolic link in the web root that leads out of it is not served.
    ASSERT_EQ(::symlink("/etc/hostname", (wortel + "/uit.txt").c_str()), 0);
    EXPECT_EQ(statusKode(get(poort, "/uit.txt")), 404);
    ::unlink((wortel + "/uit.txt").c_str());
}

// Both requests go out in one piece, so the second is already there when the first is answered. It
// must be dropped with the connection and not run as a query.
TEST_F(WebServerTest, ASecondRequestOnTheConnectionIsNotAnswered)
{
    const std::string een = "GET /?voerin=x&zoekveld=R1 HTTP/1.1\r\nHost: x\r\n\r\n";
    bool gesloten = false;
    const std::string antwoord = WebProef::vraag(poort, een + een, &gesloten);
    EXPECT_EQ(statusKode(antwoord), 200);
    size_t aantal = 0;
    // Counts status lines by searching on from one past the last hit. Two answers would give 2, so
    // a count of 1 with a closed connection shows that the second request was ignored.
    for (size_t p = antwoord.find("HTTP/1.1 "); p != std::string::npos; p = antwoord.find("HTTP/1.1 ", p + 1))
        ++aantal;
    EXPECT_EQ(aantal, 1u);
    EXPECT_TRUE(gesloten);
}

// Looks at three pages: one whose search term is a script element, one whose item texts hold a
// quote and a percent sign, and the empty form. All three then go through an outside HTML parser.
TEST_F(WebServerTest, ThePageIsValidHtmlAndEscapesWhatTheRequestCarried)
{
    const std::string antwoord =
        zoek("voerin=Execute&zoekveld=%3Cscript%3Ealert(1)%3C%2Fscript%3E&toonKolomVelden=kol1&toonKolomVelden=kol11");
    ASSERT_EQ(statusKode(antwoord), 200);
    const std::string pagina = lichaam(antwoord);
    EXPECT_EQ(pagina.find("<script>alert"), std::string::npos);
    // The term comes back inside a quoted attribute of the search field, with its angle brackets
    // as entities, so the visitor sees what was typed and the browser sees no element.
    EXPECT_NE(pagina.find("value=\"&lt;script&gt;alert(1)&lt;/script&gt;\""), std::string::npos);
    // Every line ends in CR LF.
    EXPECT_EQ(pagina.find("\n"), pagina.find("\r\n") + 1);

    // Item texts too: a name with a quote, a description with a percent.
    const std::string metQuote = lichaam(zoek("voerin=x&zoekveld=Neil&toonKolomVelden=kol1&toonKolomVelden=kol11"));
    // The expected text is made by the program's own maskeer; the next line makes sure that the
    // bare name does not stand in a cell as well.
    EXPECT_NE(metQuote.find(std::string(ZembrelDesktopHTML::maskeer(wxS("O'Neil")).utf8_str())), std::string::npos);
    EXPECT_EQ(metQuote.find(">O'Neil<"), std::string::npos);
    // A percent in an item's text has to arrive unchanged. It would be lost or altered if the text
    // were ever used as a format string.
    EXPECT_NE(metQuote.find("100% quoted"), std::string::npos);

    for (const std::string& stuk : {pagina, metQuote, lichaam(get(poort, "/"))})
    {
        // Each page gets a directory of its own, so a page can't be checked against the file of
        // the one before.
        const std::string bestand = MorvikTest::nieuweMap("pagina") + "/pagina.html";
        std::ofstream(bestand, std::ios::binary) << stuk;
        const WebProef::Uitkomst u = WebProef::voerUit({"xmllint", "--html", "--noout", bestand});
        EXPECT_EQ(u.kode, 0) << u.uit;
        // The parser knows no HTML 5 section element; nothing else may be wrong.
        std::istringstream regels(u.uit);
        // xmllint follows each message with the source line and a marker line. The filter on
        // "parser error" picks the messages themselves and skips those extras.
        for (std::string regel; std::getline(regels, regel);)
            if (regel.find("parser error") != std::string::npos)
            {
                EXPECT_NE(regel.find("Tag section invalid"), std::string::npos) << u.uit;
            }
    }
}

// The web queries run on the same grid object that the user sees, so the test gives the GUI an
// unusual sort first and then checks after each query that nothing of it moved.
TEST_F(WebServerTest, QueriesLeaveTheGuiAsItWas)
{
    // Another column and direction than the queries ask for, so that a query which left its own
    // sort behind would show up in the comparison.
    tabel->kiesSorteerKolom(8, false);
    tabel->zetSorteerRichting(2);
    tabel->query(wxEmptyString);
    // Taken after the grid has been read again, so the rows in the snapshot already follow the
    // sort set above.
    const GuiStand voor = stand();

    struct Geval
    {
        // The label avz answers with items of both collections, R2 from Spare and R1 from Parts,
        // while a named collection shows its own items alone.
        const char* query;
        // The brackets tie a text to a whole cell: >R1< does not match the cell of R10, so the two
        // can be expected or excluded separately.
        std::vector<const char*> wel;
        std::vector<const char*> niet;
    } gevallen[] = {
        {"voerin=x&verzamelingkeuze=Spare&toonKolomVelden=kol1", {">R2<"}, {">R1<"}},
        {"voerin=x&verzamelingkeuze=avz&toonKolomVelden=kol1&sorteerkeuze=kol0", {">R2<", ">R1<"}, {}},
        // An unknown label: the current collection answers.
        {"voerin=x&verzamelingkeuze=Nothing&toonKolomVelden=kol1", {">R1<"}, {">R2<"}},
        {"voerin=x&zoekveld=R1&toonKolomVelden=kol1&sorteerkeuze=kol1", {">R1<", ">R10<"}, {">C5<"}},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.query);
        const std::string pagina = lichaam(zoek(g.query));
        for (const char* tekst : g.wel)
            EXPECT_NE(pagina.find(tekst), std::string::npos) << tekst;
        for (const char* tekst : g.niet)
            EXPECT_EQ(pagina.find(tekst), std::string::npos) << tekst;
        // Compared inside the loop, so the trace names the query that changed the GUI and not
        // merely the fact that one of them did.
        EXPECT_TRUE(stand() == voor);
    }
}

// The column titles depend on the kind of the collection and its currency. The page must take them
// from the collection it was asked for, not from the grid, which shows Parts throughout.
TEST_F(WebServerTest, ThePageCarriesTheTitlesOfTheCollectionItShows)
{
    // The window shows Parts (electronic parts, EUR); Spare is a library
    // priced in another currency.
    sql(wxS("update verzamelingen set valutasymbool='NZ$', soort=(select vs.id from toepassingSoortenTotaalZicht "
            "vs where vs.naam='Books and magazines') where label='Spare'"));
    // Puts the titles of Parts into the grid on purpose: they are the ones that would leak into
    // the Spare page if the query used the grid's titles.
    tabel->zetVerzamelingKolomTitels(app.geefToepassingSoort(app.geefVerzameling(1, wxS("Parts"), false).soort, 1));
    // The four columns match the four entries of titels: kol1 the name, kol2 the package, kol4 the
    // maker and kol9 the unit price.
    const std::string kolommen = "&toonKolomVelden=kol1&toonKolomVelden=kol2&toonKolomVelden=kol4"
                                 "&toonKolomVelden=kol9&sorteerkeuze=kol1";
    struct Geval
    {
        const char* keuze;
        std::vector<const char*> titels; // names, packages, makers, unit prices
        std::vector<const char*> niet;
    } gevallen[] = {
        {"Spare", {"Title", "Author", "Category", "Unit Price (NZ$)"}, {"Part name", "Packaging", "(EUR)"}},
        {"Parts", {"Part name", "Packaging", "Manufacturer", "Unit Price (EUR)"}, {"Author", "(NZ$)"}},
        {"avz", {"Item name", "Item Descriptor", "Item Creator", "Unit Price (All)"}, {"Part name", "Author"}},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.keuze);
        const std::string pagina = lichaam(zoek(std::string("voerin=x&verzamelingkeuze=") + g.keuze + kolommen));
        for (const char* titel : g.titels)
        {
            const std::string t = titel;
            // One title has to appear in three places: the table head, the label of its check box
            // and the sort list. Checking each apart shows which part of the page still uses other
            // titles.
            EXPECT_NE(pagina.find("<th scope=\"col\">" + t + "</th>"), std::string::npos) << t;
            EXPECT_NE(pagina.find("\">" + t + "</label>"), std::string::npos) << "check box " << t;
            EXPECT_NE(pagina.find(">" + t + "</option>"), std::string::npos) << "sort list " << t;
        }
        for (const char* tekst : g.niet)
            EXPECT_EQ(pagina.find(tekst), std::string::npos) << tekst;
    }
}

// The sort key comes from the address, so it is free text. The test reads the statement that was
// really run, to see that the key ended up as a known column name or not at all.
TEST_F(WebServerTest, TheSortChoiceIsReadOnlyAsAColumnOfTheView)
{
    const int32_t kolom = tabel->geefSorteerKolom();
    struct Geval
    {
        const char* keuze; // nullptr: no sort key at all
        // The number decides and the letters before it do not: xyz7 sorts on lokatie just like
        // kol7. Refused are a key without a number, one with a sign, one outside the columns, such
        // as kol14 and kol99, and a very long one, even though its digits come to 1.
        const char* veld;  // in the statement the query ran, "" when it is refused
    } gevallen[] = {{"kol7", "lokatie"}, {"xyz7", "lokatie"}, {"kol8", "aantal"},   {"kol99", ""},
                    {"kol", ""},         {"kol-1", ""},        {"kol+2", ""},        {"kol14", ""},
                    {"kol00000000000000000001", ""},           {nullptr, ""}};
    std::vector<wxString> regels;
    // The function holds a reference to the local regels, so it has to be taken out again before
    // the test ends; the last line does that.
    HttpLog::zetUitvoer([&](const wxString& r) { regels.push_back(r); });
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.keuze ? g.keuze : "(none)");
        // HttpLog remembers which problems it has reported. Without this, the second refused key
        // from the same client would be held back as a repeat and the count of one line per case
        // would fail.
        HttpLog::vergeet();
        regels.clear();
        // Catches what would otherwise be shown to the user. A strange address typed by a web
        // visitor belongs in the HTTP log and must not raise a message on the screen.
        LogVanger log;
        const std::string sortering = g.keuze ? std::string("&sorteerkeuze=") + g.keuze : std::string();
        // A refused sort key does not fail the request: the visitor gets the rows, without an
        // order.
        EXPECT_EQ(statusKode(zoek("voerin=x&toonKolomVelden=kol1" + sortering)), 200);
        const wxString sql = tabel->geefLaatsteQuery();
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << "nothing for the user's screen";
        if (*g.veld)
        {
            EXPECT_TRUE(sql.Contains(wxString(" order by ") + g.veld)) << sql;
            EXPECT_TRUE(regels.empty());
        }
        else
        {
            // Answered unsorted; a key that is there but unreadable is logged.
            EXPECT_FALSE(sql.Contains(wxS(" order by "))) << sql;
            // Without a sort key there is nothing wrong with the request, so nothing is logged; a
            // key that was refused gives exactly one line.
            ASSERT_EQ(regels.size(), g.keuze ? 1u : 0u);
            if (g.keuze)
            {
                EXPECT_TRUE(regels[0].Contains(wxS("HTML GET parsing failed. Who is meddling with the URL?")));
                EXPECT_TRUE(regels[0].Contains(wxS("127.0.0.1")));
            }
        }
        EXPECT_EQ(tabel->geefSorteerKolom(), kolom);
    }

    // One line per client and problem a minute, however often it asks.
    HttpLog::vergeet();
    regels.clear();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(statusKode(zoek("voerin=x&toonKolomVelden=kol1&sorteerkeuze=kol99")), 200);
    EXPECT_EQ(regels.size(), 1u);
    HttpLog::zetUitvoer(nullptr);
}

namespace
{
    // The picture sources of a page, in order.
    std::vector<std::string> plaatjes(const std::string& pagina)
    {
        std::vector<std::string> uit;
        const std::string sleutel = "<img src=\"";
        for (size_t p = pagina.find(sleutel); p != std::string::npos; p = pagina.find(sleutel, p + 1))
        {
            const size_t begin = p + sleutel.size();
            // Takes the text from just after the opening quote up to the next quote, so the result
            // can be used directly as the path of a request.
            uit.push_back(pagina.substr(begin, pagina.find('"', begin) - begin));
        }
        return uit;
    }

    // The whole address must fit: a number, two groups of 16 lower-case hex digits and one of two
    // endings. A slash, dot or letter out of an item's text has no place in that form.
    bool isProgrammaNaam(const std::string& bron)
    {
        static const std::regex vorm("/morvikhttpquery_Images/k[0-9]+_[0-9a-f]{16}_[0-9a-f]{16}_(afb|str)\\.png");
        return std::regex_match(bron, vorm);
    }
}

// Asks for the same item with and without the picture columns. Without them there must be no image
// at all; with kol3 and kol6 one item gives two different files.
TEST_F(WebServerTest, PicturesAreMadeOnlyWhenTheirColumnIsAsked)
{
    const std::string zonder = lichaam(zoek("voerin=x&zoekveld=C5&toonKolomVelden=kol1"));
    EXPECT_EQ(zonder.find("<img"), std::string::npos);
    const std::string met = lichaam(zoek("voerin=x&zoekveld=C5&toonKolomVelden=kol1&toonKolomVelden=kol3&toonKolomVelden=kol6"));
    const std::vector<std::string> bronnen = plaatjes(met);
    ASSERT_EQ(bronnen.size(), 2u) << met;
    for (const std::string& bron : bronnen)
    {
        SCOPED_TRACE(bron);
        EXPECT_TRUE(isProgrammaNaam(bron));
        const std::string plaatje = get(poort, bron);
        EXPECT_EQ(statusKode(plaatje), 200);
        // A PNG file begins with the byte 0x89 and then the letters PNG, so the comparison starts
        // at the second byte.
        EXPECT_EQ(lichaam(plaatje).substr(1, 3), "PNG");
    }
    EXPECT_NE(bronnen[0], bronnen[1]);
}

// Follows one item's picture through being given, changed, deleted and given again, reading the
// page anew each time, and ends with a picture that did not change, whose file must not be written
// again.
TEST_F(WebServerTest, PictureFilesAreNamedByTheProgramOnePerItemAndShowWhatIsStored)
{
    // Item text that would make a path, and one name in two packages.
    Verzameling parts = app.geefVerzameling(1, wxS("Parts"), true);
    // The two items share a name that holds a slash and differ in their package. A file name made
    // from the item name would point into another directory, or be the same for both.
    for (const char* verpakking : {"TO-220", "SOT-223"})
    {
        Komponent k(parts.naam, wxS("LM317/TO-220"), wxString::FromUTF8(verpakking), wxS("Maker"), wxS("x"),
                    wxEmptyString, wxEmptyString, wxS("Bin"), 1, 0.5f, parts.label, wxDateTime::Now(),
                    wxDateTime::Now());
        ASSERT_EQ(app.voegToe(k, parts, 1), 0);
    }
    // Sorted by package, so that the first picture in the page belongs to the same item each time
    // and the steps below can rely on its place.
    const std::string vraag = "voerin=x&zoekveld=LM317&toonKolomVelden=kol1&toonKolomVelden=kol2&toonKolomVelden=kol3"
                              "&sorteerkeuze=kol2";
    const std::string pagina = lichaam(zoek(vraag));
    std::vector<std::string> bronnen = plaatjes(pagina);
    ASSERT_EQ(bronnen.size(), 2u) << pagina;
    EXPECT_NE(bronnen[0], bronnen[1]) << "each item its own picture";
    for (const std::string& bron : bronnen)
    {
        EXPECT_TRUE(isProgrammaNaam(bron)) << bron;
        EXPECT_EQ(statusKode(get(poort, bron)), 200) << bron;
    }
    EXPECT_EQ(statusKode(get(poort, "/favicon.ico")), 200) << "the server still answers";

    // What the page shows is what is stored at the time of the request,
    // however soon after the last one it changed: a picture given, one
    // changed, one deleted (the placeholder again).
    KomponentLijst rijen;
    // The row is read back from the view, because the picture functions below need the stored item
    // and not the object that was used to add it.
    ASSERT_EQ(app.query(wxS("select * from ") + parts.zicht + wxS(" where naam = 'LM317/TO-220' and verpakking = 'SOT-223'"),
                        rijen, wxEmptyString), 0);
    ASSERT_EQ(rijen.GetCount(), 1u);
    // The picture shown for an item without one. Comparing with it pixel by pixel tells "nothing
    // stored" apart from "an old picture still shown".
    const wxImage& vervanger = MorvikGridBasis::geefPlaatsVervanger(2);
    // One full round as a browser makes it: fetch the page, take the first picture's address,
    // fetch that and decode it. If the page does not hold two pictures the result is an invalid
    // image, which the callers test for.
    auto getoond = [&] {
        const std::vector<std::string> nu = plaatjes(lichaam(zoek(vraag)));
        EXPECT_EQ(nu.size(), 2u);
        // Sorted by package: SOT-223 first.
        const std::string plaatje = nu.size() == 2 ? lichaam(get(poort, nu[0])) : std::string();
        wxMemoryInputStream strom(plaatje.data(), plaatje.size());
        wxImage beeld;
        beeld.LoadFile(strom, wxBITMAP_TYPE_PNG);
        return beeld;
    };
    auto isVervanger = [&](const wxImage& beeld) {
        // The sizes are compared first, because std::equal then reads width times height times 3
        // bytes from both images; with a smaller placeholder it would read past its end.
        return beeld.IsOk() && beeld.GetSize() == vervanger.GetSize()
               && std::equal(beeld.GetData(), beeld.GetData() + beeld.GetWidth() * beeld.GetHeight() * 3, vervanger.GetData());
    };
    EXPECT_TRUE(isVervanger(getoond())) << "no picture stored yet";
    struct Stap
    {
        const char* wat;
        unsigned char rood, groen; // the stored picture's colour; 0, 0: none stored
    } stappen[] = {{"given", 255, 0}, {"changed", 0, 255}, {"deleted", 0, 0}, {"given again", 255, 0}};
    // The order matters: each step starts from what the step before stored, so "changed" replaces
    // a red picture by a green one and "given again" follows a deletion.
    for (const Stap& stap : stappen)
    {
        SCOPED_TRACE(stap.wat);
        if (stap.rood == 0 && stap.groen == 0)
            ASSERT_EQ(app.verwijderAfbeelding(rijen[0], 0, 1), 0);
        else
        {
            wxImage kleur(40, 40);
            kleur.SetRGB(wxRect(0, 0, 40, 40), stap.rood, stap.groen, 0);
            ASSERT_EQ(app.veranderAfbeelding(rijen[0], 0, kleur, 1), 0);
        }
        const wxImage beeld = getoond();
        ASSERT_TRUE(beeld.IsOk());
        if (stap.rood == 0 && stap.groen == 0)
            EXPECT_TRUE(isVervanger(beeld));
        else
        {
            // The middle of the picture, away from the edges, where scaling or a border could mix
            // in other colours.
            const int x = beeld.GetWidth() / 2, y = beeld.GetHeight() / 2;
            EXPECT_EQ(beeld.GetRed(x, y), stap.rood);
            EXPECT_EQ(beeld.GetGreen(x, y), stap.groen);
        }
    }

    // An unchanged picture's file is left as it is.
    const std::vector<std::string> nu = plaatjes(lichaam(zoek(vraag)));
    ASSERT_EQ(nu.size(), 2u);
    struct stat st;
    const std::string pad = wortel + nu[0];
    ASSERT_EQ(::stat(pad.c_str(), &st), 0);
    // Sets the file's times to 1000 seconds after 1970. If the next request wrote the file again,
    // its time would jump to the present, so finding 1000 afterwards proves that it was left
    // alone.
    const struct timespec lang[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, pad.c_str(), lang, 0), 0);
    EXPECT_EQ(plaatjes(lichaam(zoek(vraag))), nu);
    ASSERT_EQ(::stat(pad.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtime, 1000);
}

// Covers the two ways a web root disappears: with a normal stop, and at the next start when an
// earlier run could not clean up. A root whose server still runs must survive.
TEST_F(WebServerTest, TheWebRootGoesWithTheServerAndAStaleOneAtTheNextStart)
{
    // A query with pictures first, so that the web root holds a subdirectory with files and the
    // stop has more to remove than an empty directory.
    EXPECT_EQ(statusKode(zoek("voerin=x&zoekveld=C5&toonKolomVelden=kol3")), 200);
    struct stat st;
    ASSERT_EQ(::stat((wortel + "/morvikhttpquery_Images").c_str(), &st), 0);
    ASSERT_EQ(tabel->startStopHTTPServer(0, ZembrelDesktopIPv4Socket()), 0);
    EXPECT_NE(::lstat(wortel.c_str(), &st), 0) << "removed at the stop";

    // A web root that a crashed run left: nobody holds its lock.
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    // Has the same form of name as a real web root, for port 1, but no process holds a lock on it;
    // that is what marks it as abandoned.
    const std::string verlaten = runtime + "/MorvikHTTP_127_0_0_1_1";
    ASSERT_EQ(::mkdir(verlaten.c_str(), 0700), 0);
    ::mkdir((verlaten + "/morvikhttpquery_Images").c_str(), 0700);
    std::ofstream(verlaten + "/morvikhttpquery.html") << "old page of item data";
    std::ofstream(verlaten + "/morvikhttpquery_Images/k1_0_afb.png") << "old picture";
    ASSERT_EQ(tabel->startStopHTTPServer(1, ZembrelDesktopIPv4Socket(wxS("127.0.0.1"), 0)), 0);
    EXPECT_NE(::lstat(verlaten.c_str(), &st), 0) << "a stale web root is removed at the start";
    const std::string nieuw = std::string(tabel->geefWebRoot().utf8_str());
    EXPECT_EQ(::lstat(nieuw.c_str(), &st), 0);

    // A running server's web root is left alone by another start's clean-up.
    EXPECT_FALSE(MorvikGridBasis::maakWebRoot(ZembrelDesktopIPv4Socket(wxS("127.0.0.1"), 2)).empty());
    EXPECT_EQ(::lstat(nieuw.c_str(), &st), 0);
}

// One visitor asks for a private term and other visitors come after it. Neither their pages nor
// the files in the web root may show a trace of the first query.
TEST_F(WebServerTest, AnswersShareNothingBetweenVisitors)
{
    const std::string a = lichaam(WebProef::vraag(poort, "GET /?voerin=x&verzamelingkeuze=Spare&zoekveld=secret-term"
                                                         "&toonKolomVelden=kol7 HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_NE(a.find("secret-term"), std::string::npos);
    // Another client's plain GET: the empty form, nothing of A's query.
    const std::string b = lichaam(WebProef::vraag(poort, "GET / HTTP/1.1\r\nHost: y\r\nUser-Agent: b\r\n\r\n"));
    EXPECT_NE(b.find("name=\"zoekveld\""), std::string::npos);
    EXPECT_EQ(b.find("secret-term"), std::string::npos);
    // The tick of a check box is also part of a query: the form for the next visitor must not have
    // the columns of the one before still ticked.
    EXPECT_EQ(b.find("value=\"kol7\" checked"), std::string::npos);
    EXPECT_EQ(b.find(">R2<"), std::string::npos) << "no rows of any query";
    // Nothing of a request was written to the web root.
    for (const char* naam : {"/morvikhttpquery.html", "/favicon.ico"})
        EXPECT_EQ(WebProef::leesBestand(wortel + naam).find("secret-term"), std::string::npos) << naam;
    const std::string c = lichaam(zoek("voerin=x&zoekveld=R1&toonKolomVelden=kol1"));
    EXPECT_EQ(c.find("secret-term"), std::string::npos);
    EXPECT_EQ(c.find("value=\"kol7\" checked"), std::string::npos);
}

// HTTP/1.1 demands exactly one Host header, so none or two is 400, while HTTP/1.0 may leave it out
// and gets 200. The loop after it holds HEAD to the same rules for a built page and for a file.
TEST_F(WebServerTest, ProtocolRulesOfTheQueryServer)
{
    struct Geval
    {
        std::string verzoek;
        int kode;
    } gevallen[] = {
        {"GET / HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n", 400},
        {"GET / HTTP/1.2\r\nHost: x\r\n\r\n", 400},
        {"GET / HTTP/1.0\r\n\r\n", 200},
        // No WebSocket here: nothing of the program uses it.
        {"GET / HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
         403},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.verzoek.substr(0, 40));
        EXPECT_EQ(statusKode(WebProef::vraag(poort, g.verzoek)), g.kode);
    }
    // HEAD: the GET's head without its body, for a query as for a file.
    for (const std::string& doel : {std::string("/?voerin=x&zoekveld=R1&toonKolomVelden=kol1&sorteerkeuze=kol1"), std::string("/")})
    {
        SCOPED_TRACE(doel);
        const std::string volledig = WebProef::vraag(poort, "GET " + doel + " HTTP/1.1\r\nHost: x\r\n\r\n");
        const std::string kop = WebProef::vraag(poort, "HEAD " + doel + " HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_EQ(statusKode(kop), 200);
        EXPECT_EQ(lichaam(kop), "");
        // The answer to HEAD must be as long as the whole GET answer less its body, so all headers
        // are there and nothing follows them.
        EXPECT_EQ(kop.size(), volledig.size() - lichaam(volledig).size());
        // Content-Length still gives the size of the body that a GET would send, although HEAD
        // itself sends none.
        EXPECT_NE(kop.find("Content-Length: " + std::to_string(lichaam(volledig).size())), std::string::npos);
    }
}

// First counts how often a read was interrupted to let the GUI work, then uses up the shared page
// memory by hand to see how a query behaves without it.
TEST_F(WebServerTest, PictureQueriesAreMadeInSlicesAndBoundedInMemory)
{
    MorvikHTTPServer& server = *tabel->geefHTTPServer();
    // No time per pass and one row per slice: the pump stops after each row, which makes the
    // number of interruptions predictable.
    server.pompTijd = std::chrono::milliseconds(0);
    server.rijenPerPlak = 1;
    std::string antwoord;
    std::atomic<bool> klaar{false};
    // The client needs a thread of its own, because this one has to turn the GUI loop that builds
    // the page. The wake-up lets the waiting pump see klaar even if no other event comes.
    std::thread klant([&] {
        antwoord = WebProef::vraagHier(poort, "GET /?voerin=x&toonKolomVelden=kol1&toonKolomVelden=kol3"
                                              "&sorteerkeuze=kol1 HTTP/1.1\r\nHost: x\r\n\r\n");
        klaar = true;
        wxWakeUpIdle();
    });
    // The GUI loop gets its turn between the rows' pictures.
    const uint64_t onderbrokenVoor = server.geefOnderbrokenLezingen();
    WebProef::pomp([&] { return klaar.load(); });
    klant.join();
    EXPECT_EQ(statusKode(antwoord), 200);
    KomponentLijst alle;
    ASSERT_EQ(app.query(wxS("select * from ") + app.geefVerzameling(1, wxS("Parts"), true).zicht, alle, wxEmptyString), 0);
    const size_t rijen = alle.GetCount();
    ASSERT_GT(rijen, 2u);
    EXPECT_EQ(plaatjes(lichaam(antwoord)).size(), rijen);
    // With n rows there are n - 1 gaps between them: 4 rows give at least 3 interruptions. The
    // count before the request is subtracted, since the counter belongs to the server.
    EXPECT_GE(server.geefOnderbrokenLezingen() - onderbrokenVoor, rijen - 1) << "a turn of the loop between every two rows";

    // Pages in flight share a budget: when it is spent, a query waits and
    // then hears 503 rather than taking more memory.
    MorvikHTTPVerbinding::guiWachttijdMs = 300;
    std::shared_ptr<MorvikPaginaGeheugen> geheugen = server.geefPaginaGeheugen();
    // Takes the whole budget without waiting. That succeeds only if no earlier page still holds a
    // part of it.
    ASSERT_TRUE(geheugen->neem(MorvikHTTPServer::PAGINA_GEHEUGEN, std::chrono::milliseconds(0)));
    EXPECT_EQ(statusKode(zoek("voerin=x&toonKolomVelden=kol1")), 503);
    // Must give back exactly the amount taken, or the query below could not get its memory and the
    // final count would not return to zero.
    geheugen->geefTerug(MorvikHTTPServer::PAGINA_GEHEUGEN);
    EXPECT_EQ(statusKode(zoek("voerin=x&toonKolomVelden=kol1")), 200);
    MorvikHTTPVerbinding::guiWachttijdMs = MorvikHTTPVerbinding::GUI_WACHTTIJD_MS;
    EXPECT_EQ(geheugen->geefInGebruik(), 0u) << "every page's memory given back";
}

// The wait for the GUI has to mean "no progress", not "not finished": here the read takes far
// longer than that wait, but moves on all the time.
TEST_F(WebServerTest, APictureQueryIsAnsweredHoweverLongItsPicturesTake)
{
    // 1,500 more items, read and given their pictures a row per pass of the
    // loop: far longer than a request waits for a GUI that does nothing.
    sql(wxS("insert into komponenten0(naam,verpakking,fabrikant,lokatie,aantal,eenheidprijs,maakDatum,modDatum) "
            "select 'P'||n,1,1,1,n,1.0,'2024-01-02','2024-02-03' from (with recursive t(n) as (select 1 union all "
            "select n+1 from t where n<1500) select n from t)"));
    MorvikHTTPServer& server = *tabel->geefHTTPServer();
    server.pompTijd = std::chrono::milliseconds(0);
    server.rijenPerPlak = 1;
    MorvikHTTPVerbinding::guiWachttijdMs = 1000;
    // The clients wait as a browser does: the query takes a minute and more
    // on a loaded machine (the server is never silent for long on its side:
    // it only gives up on a GUI that does nothing).
    const int geduld = 10 * MorvikTest::WACHTTIJD;
    // Beside it: another query, waiting behind it, and the icon.
    std::string plaatjesPagina, andere, ikoon;
    // The three clients run at once while this thread turns the loop. The icon shows that a file
    // is still served during a long query, and the second query that waiting in line is not taken
    // for a stuck GUI.
    WebProef::terwijlLusDraait(
        {[&] {
             plaatjesPagina = WebProef::vraagHier(poort, "GET /?voerin=x&toonKolomVelden=kol1&toonKolomVelden=kol3"
                                                         "&toonKolomVelden=kol6&sorteerkeuze=kol1 HTTP/1.1\r\nHost: x\r\n\r\n",
                                                  nullptr, geduld);
         },
         [&] {
             andere = WebProef::vraagHier(poort, "GET /?voerin=x&zoekveld=P2&toonKolomVelden=kol1 HTTP/1.1\r\nHost: x\r\n\r\n",
                                          nullptr, geduld);
         },
         [&] { ikoon = WebProef::vraagHier(poort, "GET /favicon.ico HTTP/1.1\r\nHost: x\r\n\r\n"); }},
        geduld);
    MorvikHTTPVerbinding::guiWachttijdMs = MorvikHTTPVerbinding::GUI_WACHTTIJD_MS;
    EXPECT_EQ(statusKode(plaatjesPagina), 200);
    // The 1500 added items and the 4 that Parts had before make 1504 rows, each with a picture for
    // kol3 and one for kol6: 3008 in all.
    EXPECT_EQ(plaatjes(lichaam(plaatjesPagina)).size(), 2u * 1504u);
    EXPECT_EQ(statusKode(andere), 200);
    // P299 is found through the term P2, so the second query really searched the added items after
    // its wait.
    EXPECT_NE(andere.find(">P299<"), std::string::npos);
    EXPECT_EQ(statusKode(ikoon), 200);
}

// While the grid shows a project there is no collection view to query. The visitor is told so with
// 503, and the user's project stays on the screen.
TEST_F(WebServerTest, AProjectViewAnswers503NotAnOlderPage)
{
    toonProjekt("Amp");
    const std::string antwoord = zoek("voerin=x&zoekveld=R1&toonKolomVelden=kol1");
    EXPECT_EQ(statusKode(antwoord), 503);
    // Still the project mode: the query has not switched the grid to a collection to be able to
    // answer.
    EXPECT_EQ(tabel->geefModus(), 1);
}

// Sends 50 requests with 50 different terms at once and checks that each page carries its own term
// and no other, then does the same with two curl processes.
TEST_F(WebServerTest, ParallelRequestsEachGetTheirOwnPage)
{
    const int aantal = 50;
    std::vector<std::string> antwoorden(aantal);
    std::vector<std::function<void()>> werk;
    for (int i = 0; i < aantal; ++i)
        werk.push_back([&, i] {
            // Spread over addresses: one address gets 16 connections at once.
            const std::string bron = "127.0.0." + std::to_string(2 + i % 8);
            antwoorden[i] = WebProef::vraagHier(poort, "GET /?voerin=x&toonKolomVelden=kol1&zoekveld=term" + std::to_string(i)
                                                            + " HTTP/1.1\r\nHost: x\r\n\r\n",
                                                nullptr, MorvikTest::WACHTTIJD, bron.c_str());
        });
    WebProef::terwijlLusDraait(werk);
    for (int i = 0; i < aantal; ++i)
    {
        EXPECT_EQ(statusKode(antwoorden[i]), 200) << i;
        // The closing quote belongs to the comparison: without it term1 would also be found in a
        // page for term10.
        EXPECT_NE(antwoorden[i].find("value=\"term" + std::to_string(i) + "\""), std::string::npos) << i;
        // Nobody else's term.
        size_t waarden = 0;
        for (size_t p = antwoorden[i].find("value=\"term"); p != std::string::npos; p = antwoorden[i].find("value=\"term", p + 1))
            ++waarden;
        EXPECT_EQ(waarden, 1u) << i;
    }

    // Two overlapping curl runs.
    std::string a, b;
    WebProef::terwijlLusDraait(
        {[&] { a = WebProef::voerUitHier({"curl", "-s", "http://127.0.0.1:" + std::to_string(poort) + "/?voerin=x&zoekveld=R1&toonKolomVelden=kol1"}).uit; },
         [&] { b = WebProef::voerUitHier({"curl", "-s", "http://127.0.0.1:" + std::to_string(poort) + "/?voerin=x&zoekveld=C5&toonKolomVelden=kol1"}).uit; }});
    EXPECT_NE(a.find(">R1<"), std::string::npos);
    EXPECT_EQ(a.find(">C5<"), std::string::npos);
    EXPECT_NE(b.find(">C5<"), std::string::npos);
    EXPECT_EQ(b.find(">R1<"), std::string::npos);
}

// Connects and lets the GUI accept; the connection then waits for a request.
static int verbindAanvaard(MorvikGridBasis* t, uint16_t p)
{
    // Counts from the present number, so it works with other connections open, as long as none of
    // them ends in the meantime.
    const size_t voor = t->geefHTTPServer()->geefAantalActief();
    const int fd = WebProef::verbind(p);
    EXPECT_TRUE(WebProef::pomp([&] { return t->geefHTTPServer()->geefAantalActief() == voor + 1; }));
    return fd;
}

// Waits, without turning the GUI loop, until the server holds n queries
// for the GUI.
static bool wachtOpOpdrachten(MorvikGridBasis* t, size_t n)
{
    const auto einde = std::chrono::steady_clock::now() + std::chrono::milliseconds(MorvikTest::WACHTTIJD);
    while (t->geefHTTPServer()->geefAantalOpdrachten() != n)
    {
        if (std::chrono::steady_clock::now() > einde)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// The connection is accepted first, and then this thread blocks in join, which is what makes the
// GUI busy. The client must hear 503 from the server's side alone.
TEST_F(WebServerTest, ABusyGuiGives503AndTheLateQueryIsDropped)
{
    MorvikHTTPVerbinding::guiWachttijdMs = 300;
    const int fd = verbindAanvaard(tabel, poort);
    ASSERT_GE(fd, 0);
    std::string antwoord;
    // The GUI loop does not turn while the client waits.
    std::thread klant([&] {
        WebProef::stuur(fd, "GET /?voerin=x&zoekveld=R1&sorteerkeuze=kol1 HTTP/1.1\r\nHost: x\r\n\r\n");
        antwoord = WebProef::lees(fd, MorvikTest::WACHTTIJD);
    });
    klant.join();
    ::close(fd);
    MorvikHTTPVerbinding::guiWachttijdMs = MorvikHTTPVerbinding::GUI_WACHTTIJD_MS;
    EXPECT_EQ(statusKode(antwoord), 503);
    // The last statement the grid ran. If the abandoned query were still carried out once the loop
    // turns, this text would change.
    const wxString voor = tabel->geefLaatsteQuery();
    // The condition is never true, so this simply runs the loop for 100 ms and gives the queued
    // query its chance.
    WebProef::pomp([] { return false; }, 100);
    // The queued query saw that nobody waits for it any more.
    EXPECT_EQ(tabel->geefLaatsteQuery(), voor);
    EXPECT_EQ(tabel->geefHTTPServer()->geefAantalOpdrachten(), 0u);
}

// The counterpart of the test above: the same short wait, but the GUI has taken up the query and
// is working on it, so the client gets its page instead of a 503.
TEST_F(WebServerTest, AQueryTheGuiWorksOnLongerThanTheWaitIsAnswered)
{
    // One pass of the pump that takes several times the wait (a slow
    // machine, a large picture): the GUI is working, not stuck.
    MorvikHTTPVerbinding::guiWachttijdMs = 300;
    // opdrachtNaad takes the place of the grid's query. This one repeats the real query for 1200
    // ms, four times the wait of 300 ms, within a single pass of the loop.
    tabel->geefHTTPServer()->opdrachtNaad = [&](const MorvikWebVraag& vraag, MorvikQueryGegevens& gegevens) {
        const auto einde = std::chrono::steady_clock::now() + std::chrono::milliseconds(4 * 300);
        int kode = 0;
        do
        {
            // Emptied before each repeat, so that the page is built from the rows of one query and
            // not of all the repeats together.
            gegevens = MorvikQueryGegevens();
            kode = tabel->query(vraag, gegevens);
        } while (std::chrono::steady_clock::now() < einde);
        return kode;
    };
    const std::string antwoord = zoek("voerin=x&zoekveld=R1&toonKolomVelden=kol1");
    // Taken out before the test ends, so that the server doesn't keep a function that refers to
    // this test.
    tabel->geefHTTPServer()->opdrachtNaad = nullptr;
    MorvikHTTPVerbinding::guiWachttijdMs = MorvikHTTPVerbinding::GUI_WACHTTIJD_MS;
    EXPECT_EQ(statusKode(antwoord), 200);
    EXPECT_NE(antwoord.find(">R1<"), std::string::npos);
}

// Three limits in turn: the total of 128 connections, the 16 of one address, and the time a client
// gets to send its head. The same sockets are used throughout, so the index ranges in stil matter.
TEST_F(WebServerTest, ServerFullOfSilentClientsServesTheNextOne)
{
    // 128 connections that never send a full head, 16 from each of 8
    // addresses (one address's share).
    std::vector<int> stil;
    for (int i = 0; i < 128; ++i)
    {
        const std::string bron = "127.0.0." + std::to_string(2 + i / 16);
        const int fd = WebProef::verbind(poort, bron.c_str());
        ASSERT_GE(fd, 0);
        stil.push_back(fd);
    }
    ASSERT_TRUE(WebProef::pomp([&] { return tabel->geefHTTPServer()->geefAantalActief() == 128; }));
    // The next client is served; the oldest silent one made room for it.
    bool gesloten = false;
    const std::string vol = WebProef::vraag(poort, "GET / HTTP/1.1\r\nHost: x\r\n\r\n", &gesloten);
    EXPECT_EQ(statusKode(vol), 200);
    EXPECT_TRUE(gesloten);
    bool eof = false;
    WebProef::terwijlLusDraait({[&] { WebProef::lees(stil[0], MorvikTest::WACHTTIJD, &eof); }});
    EXPECT_TRUE(eof) << "the oldest silent connection is closed";
    // Starts at 2: socket 0 was closed by the server and socket 1 is kept open, still silent, for
    // the check of the head time at the end.
    for (size_t i = 2; i < stil.size(); ++i)
        ::close(stil[i]);
    ASSERT_TRUE(WebProef::pomp([&] { return tabel->geefHTTPServer()->geefAantalActief() <= 1; }));

    // One address beyond its share hears 503 at once; the others are served.
    for (int i = 0; i < 15; ++i)
        stil.push_back(WebProef::verbind(poort, "127.0.0.2"));
    ASSERT_TRUE(WebProef::pomp([&] { return tabel->geefHTTPServer()->geefAantalActief() == 16; }));
    bool dicht = false;
    std::string meer;
    WebProef::terwijlLusDraait({[&] {
        const int fd = WebProef::verbind(poort, "127.0.0.2");
        // Nothing is sent on this connection: the 503 has to come on its own, because the server
        // refuses before it reads a request.
        meer = WebProef::lees(fd, 3000, &dicht);
        ::close(fd);
    }});
    EXPECT_EQ(statusKode(meer), 503);
    EXPECT_TRUE(dicht);
    EXPECT_EQ(statusKode(get(poort, "/")), 200);
    // The 15 later sockets begin at index 128, after the ones closed above.
    for (size_t i = 128; i < stil.size(); ++i)
        ::close(stil[i]);

    // The one left is dropped after the head time while others are served.
    eof = false;
    std::string rest;
    // Waits up to 20 seconds for the server to close the silent socket, and lets the loop run for
    // up to 30, so that the loop does not end before the read does.
    WebProef::terwijlLusDraait({[&] { rest = WebProef::lees(stil[1], 20000, &eof); }}, 30000);
    EXPECT_TRUE(eof);
    ::close(stil[0]);
    ::close(stil[1]);
}

// Here the silent clients come back each time they are dropped, so the server stays full. A client
// that does send its request must still get through, five times in a row.
TEST_F(WebServerTest, IdleClientsThatReconnectWhenDroppedDoNotLockOthersOut)
{
    // 200 silent connections over 20 addresses (10 each, below an
    // address's share), each made again as soon as the server drops it.
    std::atomic<bool> klaar{false};
    std::thread vloed([&] {
        std::vector<int> fds(200, -1);
        // An upper bound, so that the thread ends by itself even if the test never sets klaar.
        const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!klaar && std::chrono::steady_clock::now() < einde)
        {
            for (size_t i = 0; i < fds.size(); ++i)
            {
                pollfd p{fds[i], POLLIN, 0};
                // Asks without waiting whether there is something to read. These clients send
                // nothing, so a readable socket means that the server has refused or closed it,
                // and the slot is made free for a new connection.
                if (fds[i] >= 0 && ::poll(&p, 1, 0) > 0)
                {
                    ::close(fds[i]);
                    fds[i] = -1;
                }
                if (fds[i] < 0)
                    fds[i] = WebProef::verbind(poort, ("127.0.2." + std::to_string(1 + i / 10)).c_str());
            }
            ::poll(nullptr, 0, 1);
        }
        for (int fd : fds)
            if (fd >= 0)
                ::close(fd);
    });
    // EXPECT and not ASSERT: leaving the test here with the thread still running would end the
    // whole program.
    EXPECT_TRUE(WebProef::pomp([&] { return tabel->geefHTTPServer()->geefAantalActief() >= 128; }))
        << "the idle clients fill the server";
    // Another client asks meanwhile, five times.
    std::vector<int> antwoorden;
    // This client has an address of its own, so the share of an address plays no part; each
    // request gets at most five seconds.
    WebProef::terwijlLusDraait({[&] {
        for (int i = 0; i < 5; ++i)
            antwoorden.push_back(statusKode(
                WebProef::vraagHier(poort, "GET / HTTP/1.1\r\nHost: x\r\n\r\n", nullptr, 5000, "127.0.3.1")));
    }});
    klaar = true;
    vloed.join();
    EXPECT_EQ(antwoorden, std::vector<int>(5, 200));
}

// Closing is a matter of the client's timing. In the second round a client may hold its answered
// connection beside the new one, so the 16 clients have up to 32 sockets, and the answered ones
// must not count towards the 16.
TEST_F(WebServerTest, AnAddressIsLimitedByItsOpenConnectionsOnly)
{
    // 16 clients of one address, each asking again as soon as its answer
    // came: closing the answered connection at once, or a moment later
    // (after the next answer).
    for (const bool later : {false, true})
    {
        SCOPED_TRACE(later ? "closed after the next answer" : "closed at once");
        std::vector<int> kodes;
        std::mutex kodesSlot;
        std::vector<std::function<void()>> klanten;
        for (int k = 0; k < 16; ++k)
            klanten.push_back([&] {
                // The connection answered last and not yet closed, or -1. It is used in the round
                // with later set, and the close after the loop takes care of the final one.
                int vorige = -1;
                for (int r = 0; r < 10; ++r)
                {
                    const int fd = WebProef::verbind(poort, "127.0.0.9");
                    WebProef::stuur(fd, "GET /favicon.ico HTTP/1.1\r\nHost: x\r\n\r\n");
                    const int kode = statusKode(WebProef::lees(fd, MorvikTest::WACHTTIJD));
                    if (vorige >= 0)
                        ::close(vorige);
                    vorige = fd;
                    if (!later)
                    {
                        ::close(fd);
                        vorige = -1;
                    }
                    std::lock_guard<std::mutex> slot(kodesSlot);
                    kodes.push_back(kode);
                }
                if (vorige >= 0)
                    ::close(vorige);
            });
        WebProef::terwijlLusDraait(klanten);
        // 16 clients with 10 requests each give 160 codes, and a single 503 among them fails the
        // comparison.
        EXPECT_EQ(kodes, std::vector<int>(160, 200));
    }
}

// The number of reads is counted in opdrachtNaad, on the way to the grid. Sharing a read must not
// mean sharing a page: each client still gets its own term in the search field.
TEST_F(WebServerTest, EqualQueriesWaitingTogetherShareOneRead)
{
    // Four clients ask the same, two something else, all queued before the
    // GUI turns: one grid query per question, every client its own page.
    std::atomic<int> gelezen{0};
    tabel->geefHTTPServer()->opdrachtNaad = [&](const MorvikWebVraag& vraag, MorvikQueryGegevens& gegevens) {
        ++gelezen;
        return tabel->query(vraag, gegevens);
    };
    const std::vector<std::string> termen = {"R1", "R1", "C5", "R1", "C5", "R1"};
    std::vector<int> fds;
    // All six connections are accepted before any request is sent, because after this the loop
    // stands still until all the queries are queued.
    for (size_t i = 0; i < termen.size(); ++i)
    {
        fds.push_back(verbindAanvaard(tabel, poort));
        ASSERT_GE(fds.back(), 0);
    }
    std::vector<std::string> antwoorden(termen.size());
    std::vector<std::thread> klanten;
    for (size_t i = 0; i < termen.size(); ++i)
        klanten.emplace_back([&, i] {
            WebProef::stuur(fds[i], "GET /?voerin=x&toonKolomVelden=kol1&zoekveld=" + termen[i] + " HTTP/1.1\r\nHost: x\r\n\r\n");
            antwoorden[i] = WebProef::lees(fds[i], MorvikTest::WACHTTIJD);
        });
    // Kept in a variable and checked later: an ASSERT here would leave the test with six threads
    // still to be joined.
    const bool allenWachten = wachtOpOpdrachten(tabel, termen.size());
    std::atomic<size_t> klaar{0};
    // join would block this thread, which has to turn the loop to get the answers out. So another
    // thread waits for the clients and reports through klaar.
    std::thread wachter([&] {
        for (std::thread& k : klanten)
            k.join();
        klaar = 1;
    });
    WebProef::pomp([&] { return klaar.load() == 1; });
    wachter.join();
    for (int fd : fds)
        ::close(fd);
    tabel->geefHTTPServer()->opdrachtNaad = nullptr;
    EXPECT_TRUE(allenWachten);
    // Six requests with two different terms, R1 four times and C5 twice: one read for each term.
    EXPECT_EQ(gelezen.load(), 2);
    for (size_t i = 0; i < termen.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(statusKode(antwoorden[i]), 200);
        EXPECT_NE(antwoorden[i].find("value=\"" + termen[i] + "\""), std::string::npos);
        EXPECT_NE(antwoorden[i].find(">" + termen[i] + "<"), std::string::npos);
        EXPECT_EQ(antwoorden[i].find(termen[i] == "R1" ? ">C5<" : ">R1<"), std::string::npos);
    }
}

TEST_F(WebServerTest, ARowsReadInSlicesGiveOnePageWhateverTheUserDoesMeanwhile)
{
    // One row per pass of the pump, so that the read waits between passes
    // while the user works; the page must still be the whole collection in
    // one state, and the user's work must neither fail nor be undone.
    MorvikHTTPServer* server = tabel->geefHTTPServer();
    server->rijenPerPlak = 1;
    server->pompTijd = std::chrono::milliseconds(0);
    ASSERT_EQ(app.executeEnkel(wxS("create table losseTabel(a)")), 0);
    struct Geval
    {
        // The order of the cases matters, since the edits stay: R10 becomes R11 in the third case
        // and R12 in the fourth, and the last case expects R12.
        const char* naam;
        std::function<void()> tussendoor;
        std::vector<std::string> wel, niet;
    } gevallen[] = {
        {"nothing", [] {}, {"C5", "O&#39;Neil", "R1", "R10"}, {"R2"}},
        {"the user shows another collection", [&] { toonVerzameling("Spare"); }, {"C5", "R1", "R10"}, {"R2"}},
        {"an edit through a statement of the program",
         [&] { ASSERT_EQ(app.execute(wxS("update komponenten0 set naam='R11' where naam='R10'")), 0); },
         {"C5", "R1", "R11"}, {"R10"}},
        {"an edit through a prepared statement",
         [&] { app.PrepareStatement(wxS("update komponenten0 set naam='R12' where naam='R11'")).ExecuteUpdate(); },
         {"C5", "R1", "R12"}, {"R11"}},
        // Fails beside an open statement ("database table is locked").
        {"a table dropped", [&] { EXPECT_EQ(app.executeEnkel(wxS("drop table losseTabel")), 0); },
         {"C5", "R1", "R12"}, {"R2"}},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.naam);
        // Needed in each round, because the second case leaves Spare in the grid.
        toonVerzameling("Parts");
        std::string antwoord;
        std::atomic<bool> klaar{false};
        std::thread klant([&] {
            antwoord = WebProef::vraagHier(poort, "GET /?voerin=x&verzamelingkeuze=Parts&toonKolomVelden=kol1&sorteerkeuze=kol1 HTTP/1.1\r\nHost: x\r\n\r\n");
            klaar = true;
        });
        // Runs the loop until the read is between two passes. If the client were already finished,
        // the action below would come too late to prove anything, so that counts as not open.
        const bool open = WebProef::pomp([&] { return server->isLezingOpen() || klaar; }) && !klaar;
        g.tussendoor();
        // Taken after the user's action and before the read goes on: what the user has just done
        // is the state that must remain.
        const GuiStand gebruiker = stand();
        WebProef::pomp([&] { return klaar.load(); });
        klant.join();
        EXPECT_TRUE(open) << "the read waited between two passes";
        EXPECT_EQ(statusKode(antwoord), 200);
        size_t vorige = 0;
        for (const std::string& naam : g.wel)
        {
            const size_t plek = antwoord.find(">" + naam + "<");
            EXPECT_NE(plek, std::string::npos) << naam;
            // The names in wel are in sort order, so each must stand further on in the page than
            // the one before. A page put together from two reads would break that order or show a
            // name from before the edit.
            EXPECT_GT(plek, vorige) << naam << " in its place";
            vorige = plek == std::string::npos ? vorige : plek;
        }
        for (const std::string& naam : g.niet)
            EXPECT_EQ(antwoord.find(">" + naam + "<"), std::string::npos) << naam;
        EXPECT_TRUE(stand() == gebruiker) << "the GUI as the user left it";
        EXPECT_FALSE(server->isLezingOpen());
    }
}

// Closes the database between two slices of a read. The client must get an answer, and a 503
// rather than the part of the rows read so far.
TEST_F(WebServerTest, TheDatabaseClosesWhileARowsReadWaits)
{
    MorvikHTTPServer* server = tabel->geefHTTPServer();
    server->rijenPerPlak = 1;
    server->pompTijd = std::chrono::milliseconds(0);
    std::string antwoord;
    std::atomic<bool> klaar{false};
    std::thread klant([&] {
        antwoord = WebProef::vraagHier(poort, "GET /?voerin=x&toonKolomVelden=kol1 HTTP/1.1\r\nHost: x\r\n\r\n");
        klaar = true;
    });
    const bool open = WebProef::pomp([&] { return server->isLezingOpen() || klaar; }) && !klaar;
    // The read must let go of its statement here, since the database has to be closed on return,
    // with the client still waiting.
    app.sluit();
    EXPECT_FALSE(app.IsOpen());
    WebProef::pomp([&] { return klaar.load(); });
    klant.join();
    EXPECT_TRUE(open);
    EXPECT_EQ(statusKode(antwoord), 503);
    EXPECT_FALSE(server->isLezingOpen());
}

// The destructor has to answer the waiting client by itself, for no pass of the loop will come for
// this server any more.
TEST_F(WebServerTest, TheGridGoesWhileAQueryWaits)
{
    // A second table with its own server, deleted while a client waits for
    // its query (never run: the loop does not turn).
    auto* tweede = new MorvikGridBasis(&app, &haak);
    tweede->zetModus(0);
    tweede->zetTabelNaam(app.geefHuidigeVerzamelingZicht());
    ASSERT_EQ(tweede->startStopHTTPServer(1, ZembrelDesktopIPv4Socket(wxS("127.0.0.1"), 0)), 0);
    const int fd = verbindAanvaard(tweede, tweede->geefHTTPServerAdres().geefPoort());
    ASSERT_GE(fd, 0);
    std::string antwoord;
    std::thread klant([&] {
        WebProef::stuur(fd, "GET /?voerin=x&zoekveld=R1 HTTP/1.1\r\nHost: x\r\n\r\n");
        antwoord = WebProef::lees(fd, MorvikTest::WACHTTIJD);
    });
    // The query must be in the queue before the table goes; otherwise the test could delete a
    // server that had nothing to answer.
    const bool wacht = wachtOpOpdrachten(tweede, 1);
    delete tweede;
    klant.join();
    ::close(fd);
    EXPECT_TRUE(wacht);
    EXPECT_EQ(statusKode(antwoord), 503);
    // Runs the loop once more after the delete, so that an event still pending for the vanished
    // table would be delivered while this test is running.
    WebProef::pomp([] { return false; }, 50);
}

// The return value and the status tell the states apart: a stop that worked gives 0, a stop of a
// server that isn't running gives 2, and no connection is accepted in between.
TEST_F(WebServerTest, StopAndStartAgain)
{
    EXPECT_EQ(tabel->geefHTTPServerStatus(), 1);
    EXPECT_EQ(tabel->startStopHTTPServer(0, ZembrelDesktopIPv4Socket()), 0);
    EXPECT_EQ(tabel->geefHTTPServerStatus(), 0);
    EXPECT_EQ(WebProef::verbind(poort), -1);
    EXPECT_EQ(tabel->startStopHTTPServer(0, ZembrelDesktopIPv4Socket()), 2);
    // The web root went with the server; a second start makes it again.
    const std::string ikoon = wortel + "/favicon.ico";
    EXPECT_EQ(::access(wortel.c_str(), F_OK), -1);
    // The same port as before. As the web root is named after the address, the old paths are valid
    // again and the icon can be looked for under the name built above.
    ASSERT_EQ(tabel->startStopHTTPServer(1, ZembrelDesktopIPv4Socket(wxS("127.0.0.1"), poort)), 0);
    EXPECT_EQ(WebProef::leesBestand(ikoon).size(), 4286u);
    EXPECT_EQ(statusKode(get(poort, "/")), 200);
}
}
