// The main window's fixed values: default colours, the re-selection event,
// and the supplier and search-engine tables with their web-address check.
#include "MorvikVensterDBKonstanten.h"
#include "../morvikTestApplikatie.h"

#include <gtest/gtest.h>
#include <wx/uri.h>

#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

using namespace MorvikVensterDBKonstanten;

namespace
{
    // A row holds a template without its host. The check takes the host from the address under
    // test and puts the parts together again, so a row fixes the scheme and the text behind the
    // host but leaves the host open.
    struct Sjabloon
    {
        const char* naam;
        const char* schema;
        const char* rest; // what follows the host
    };

    // The defaults the program ships with, host left out.
    const Sjabloon leveranciers[] = {
        {"Amazon (USA)", "https", "/s?url=search-alias%3Daps&field-keywords="},
        {"Amazon (UK)", "https", "/s?url=search-alias%3Daps&field-keywords="},
        {"Amazon (DE)", "https", "/s?url=search-alias%3Daps&field-keywords="},
        {"Amazon (AUS)", "https", "/s?url=search-alias%3Daps&field-keywords="},
        {"Barnes and Noble", "https", "/s/"},
        {"The Strand", "https", "/index.cfm?fuseaction=search.results&includeOutOfStock=0&searchString="},
        {"Powell's Books", "http", "/searchresults?keyword="},
        {"CD Connection", "https", "/bin/nph-search?target="},
        {"Grooves Land", "https", "/advanced_search_result.php?keywords="},
        {"IMDB Movie Database", "https", "/find?ref_=nv_sr_fn&q="},
        {"Walgreens", "https", "/search/results.jsp?Ntt="},
        {"Doc Morris", "https", "/search?query="},
        {"Thomson & Morgan", "https", "/search?asug=&w="},
        {"Stokes Seeds", "http", "/search_results.aspx?search="},
        {"Mein Sch\xC3\xB6ner Garten", "https", "/app/navigation.do?action=Search&query="},
        {"Arrow", "https", "/en-en/products/search?cat=&q="},
        {"Digikey", "https", "/products/en?keywords="},
        {"Farnell", "http", "/search?st="},
        {"Mouser", "https", "/Search/Refine.aspx?Keyword="},
        {"RS Online", "https", "/web/c/?sra=oss&r=t&searchTerm="},
        {"Reichelt", "https", "?ACTION="},
        {"Conrad", "https", "/de/Search.html?search="},
        {"Hobby Lobby", "https", "/search/?text="},
    };

    // The rows stand in the order of zoekMachineNamen(), because the test pairs them by index.
    const Sjabloon zoekMachines[] = {
        {"Google", "http", "/search?rls=en&q="},
        {"DuckDuckGo", "https", "/?q="},
        {"Yahoo", "https", "/search?p="},
    };

    // Converts to UTF-8 bytes, so that the result compares with the literals above, where the
    // o-umlaut of one name is spelled as the bytes C3 B6, and gtest prints it as text.
    std::string utf8(const wxString& s)
    {
        return std::string(s.utf8_str());
    }

    // Checks one template against its row: a web address with a host, the
    // row's scheme and rest, ending where the search text goes.
    void controleer(const wxString& url, const Sjabloon& rij)
    {
        // The callers run this in a loop. The trace adds the address to a failure message, which
        // would otherwise show only the line that failed.
        SCOPED_TRACE(utf8(url));
        const wxURI uri(url);
        EXPECT_EQ(utf8(uri.GetScheme()), rij.schema);
        EXPECT_TRUE(uri.HasServer());
        EXPECT_TRUE(uri.GetServer().Contains(".")) << "host " << utf8(uri.GetServer());
        EXPECT_FALSE(uri.HasUserInfo());
        EXPECT_FALSE(uri.HasPort());
        // The address is rebuilt from the row's scheme, the parsed host and the row's rest. Where
        // the rest is "?ACTION=", the query follows the host directly, without a slash.
        const std::string prefix = std::string(rij.schema) + "://" + utf8(uri.GetServer());
        EXPECT_EQ(utf8(url), prefix + rij.rest);
        // The search text is simply appended, so a template has to stop where a value is expected:
        // after the "=" of a query field or, as with "/s/", after the slash of a path.
        EXPECT_TRUE(url.EndsWith("=") || url.EndsWith("/"));
        EXPECT_TRUE(isWebURL(url));

        // The search text completes the address as its last part.
        const wxURI gevuld(url + "1N4148");
        EXPECT_EQ(utf8(gevuld.GetServer()), utf8(uri.GetServer()));
        EXPECT_TRUE(gevuld.GetQuery().EndsWith("1N4148") || gevuld.GetPath().EndsWith("1N4148"));
        // Text behind a "#" is not sent to the server, so a search term that landed in the
        // fragment would be lost.
        EXPECT_FALSE(gevuld.HasFragment());
    }
}

TEST(MorvikVensterDBKonstanten, StandaardLeveranciers)
{
    const wxArrayString& namen = standaardLeveranciers();
    const wxArrayString& urls = standaardLeverancierURLs();
    // Names and addresses are parallel lists, read by one index below. These two checks stop the
    // test before a short list is read past its end.
    ASSERT_EQ(namen.size(), AANTAL_LEVERANCIERS);
    ASSERT_EQ(urls.size(), AANTAL_LEVERANCIERS);
    // 23 is the number of rows in leveranciers. The entries after it are the placeholders checked
    // in the last loop.
    for (size_t i = 0; i < 23; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(utf8(namen[i]), leveranciers[i].naam);
        controleer(urls[i], leveranciers[i]);
    }
    // The Amazon shops differ only in their country's host.
    std::set<wxString> hosts;
    for (size_t i = 0; i < 4; ++i)
        hosts.insert(wxURI(urls[i]).GetServer());
    // The set drops equal hosts, so four entries mean that no two of the four shops share one.
    EXPECT_EQ(hosts.size(), 4u);

    for (size_t i = 23; i < AANTAL_LEVERANCIERS; ++i)
    {
        // The numbering starts at 1 behind the fixed suppliers: index 23 gives 23 - 22 = "Custom
        // 1", index 27 gives "Custom 5".
        EXPECT_EQ(namen[i], wxString::Format("Custom %d", static_cast<int>(i) - 22));
        EXPECT_EQ(urls[i], "http://define this first");
        // The placeholder has to count as a web address, or houdWebURLs would drop the custom
        // entries from the default lists.
        EXPECT_TRUE(isWebURL(urls[i]));
    }
}

TEST(MorvikVensterDBKonstanten, ZoekMachines)
{
    const wxArrayString& namen = zoekMachineNamen();
    const wxArrayString& urls = standaardZoekMachineURLs();
    ASSERT_EQ(namen.size(), AANTAL_ZOEKMACHINES);
    ASSERT_EQ(urls.size(), AANTAL_ZOEKMACHINES);
    // AANTAL_ZOEKMACHINES also bounds the index into zoekMachines, so a search engine added to the
    // program needs a row in that table too.
    for (size_t i = 0; i < AANTAL_ZOEKMACHINES; ++i)
    {
        EXPECT_EQ(utf8(namen[i]), zoekMachines[i].naam);
        controleer(urls[i], zoekMachines[i]);
    }
}

TEST(MorvikVensterDBKonstanten, PlaatsvervangersBlijvenEngels)
{
    // A Dutch catalog that translates the placeholders is active before the
    // lists are asked for: they still read in English.
    TijdelijkeVertaling vertaling({{"Custom 1", "Eigen 1"},
                                   {"Custom 5", "Eigen 5"},
                                   {"http://define this first", "http://eerst invullen"}});
    // Shows first that the catalog is in effect. Without this the lines below would also pass if
    // the translation had never been loaded.
    ASSERT_EQ(wxGetTranslation("Custom 1"), "Eigen 1");
    EXPECT_EQ(standaardLeveranciers()[23], "Custom 1");
    EXPECT_EQ(standaardLeveranciers()[27], "Custom 5");
    EXPECT_EQ(standaardLeverancierURLs()[23], "http://define this first");
    EXPECT_EQ(standaardLeverancierURLs()[27], "http://define this first");
}

TEST(MorvikVensterDBKonstanten, Kleuren)
{
    const struct
    {
        const wxColour& kleur;
        wxColour verwacht;
    } gevallen[] = {
        {standaardVerzamelingAchtergrondKleur(), wxColour(240, 240, 240)},
        {standaardVerzamelingSLAchtergrondKleur(), wxColour(100, 240, 100)},
        {standaardVerzamelingSavePointAchtergrondKleur(), wxColour(255, 255, 50)},
        {standaardProjektAchtergrondKleur(), wxColour(255, 215, 0)},
        {standaardProjektSLAchtergrondKleur(), wxColour(50, 205, 50)},
        {standaardProjektSavePointAchtergrondKleur(), wxColour(255, 255, 50)},
        {vasteWaardenEigenKleur(), wxColour(224, 162, 94)},
        {verpakkingUniverseelKleur(), wxColour(229, 222, 226)},
        {vasteWaardenUniverseelKleur(), wxColour(255, 255, 255)},
    };
    for (const auto& g : gevallen)
    {
        EXPECT_EQ(g.kleur, g.verwacht) << g.verwacht.GetAsString(wxC2S_CSS_SYNTAX);
        EXPECT_EQ(g.kleur.Alpha(), wxALPHA_OPAQUE);
    }

    // Resetting the colours gives the panel colour of a first start, the
    // application's own default (0x00BBGGRR as stored).
    EXPECT_EQ(standaardPaneelKleur(), wxColour(141, 233, 195));
    // GetRGB puts red in the lowest byte: 141, 233 and 195 are 0x8D, 0xE9 and 0xC3, which gives
    // 0x00C3E98D. The stored default must be that same number.
    EXPECT_EQ(standaardPaneelKleur().GetRGB(), static_cast<wxUint32>(MorvikApplikatie::STANDAARD_PANEEL_KLEUR));
}

TEST(MorvikVensterDBKonstanten, SelektieHerstelEvent)
{
    EXPECT_NE(wxEVT_SELEKTIE_HERSTEL, wxEVT_NULL);
    EXPECT_NE(static_cast<wxEventType>(wxEVT_SELEKTIE_HERSTEL), static_cast<wxEventType>(wxEVT_MENU));

    wxEvtHandler ontvanger;
    int ontvangen = 0;
    int id = 0;
    // Bound without an id, so the event type alone decides what arrives here.
    ontvanger.Bind(wxEVT_SELEKTIE_HERSTEL, [&](wxCommandEvent& event) {
        ++ontvangen;
        id = event.GetId();
    });
    // A menu command with the same id reaches no re-selection handler.
    ontvanger.QueueEvent(new wxCommandEvent(wxEVT_MENU, SELEKTIE_HERSTEL_ID));
    // QueueEvent takes over the event made with new, while AddPendingEvent queues a copy, so the
    // temporary on the next line may go out of scope.
    ontvanger.QueueEvent(new wxCommandEvent(wxEVT_SELEKTIE_HERSTEL, SELEKTIE_HERSTEL_ID));
    ontvanger.AddPendingEvent(wxCommandEvent(wxEVT_SELEKTIE_HERSTEL, SELEKTIE_HERSTEL_ID));
    // No event loop runs in this test, so the queued events are handed out here, until none is
    // left.
    while (wxTheApp->HasPendingEvents())
        wxTheApp->ProcessPendingEvents();
    // One event was queued and one added with the right type. The menu command must not raise the
    // count to 3.
    EXPECT_EQ(ontvangen, 2);
    EXPECT_EQ(id, 549);
}

TEST(MorvikVensterDBKonstanten, AlleenWebAdressenBlijven)
{
    const struct
    {
        const char* url;
        bool web;
    } gevallen[] = {
        {"https://shop.example/search?q=", true},
        {"HTTP://SHOP.EXAMPLE/?q=", true},
        {"Https://shop.example/", true},
        {"http://define this first", true},
        {"http://", false},
        {"https://", false},
        {"javascript:alert(1)//http://", false},
        {"file:///etc/passwd?", false},
        {"ftp://files.example/", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {" https://shop.example/", false},
        {"shop.example/?q=", false},
        {"", false},
    };
    wxArrayString namen, urls;
    std::vector<std::string> verwachteNamen;
    int i = 0;
    for (const auto& g : gevallen)
    {
        EXPECT_EQ(isWebURL(g.url), g.web) << g.url;
        // The number is the row's position, so the names left over tell which rows were kept: here
        // "leverancier 0" to "leverancier 3".
        const std::string naam = "leverancier " + std::to_string(i++);
        namen.Add(naam);
        urls.Add(g.url);
        if (g.web)
            verwachteNamen.push_back(naam);
    }

    // The result is the number of pairs removed: 13 rows less the 4 web addresses.
    EXPECT_EQ(houdWebURLs(namen, urls), 9u);
    ASSERT_EQ(namen.size(), verwachteNamen.size());
    ASSERT_EQ(urls.size(), verwachteNamen.size());
    for (size_t k = 0; k < namen.size(); ++k)
    {
        // Checks that a name goes together with its address and that the kept pairs stay in their
        // order.
        EXPECT_EQ(utf8(namen[k]), verwachteNamen[k]);
        EXPECT_TRUE(isWebURL(urls[k]));
    }
    EXPECT_EQ(urls[0], "https://shop.example/search?q=");

    // The defaults pass whole.
    wxArrayString standaardNamen = standaardLeveranciers(), standaardURLs = standaardLeverancierURLs();
    EXPECT_EQ(houdWebURLs(standaardNamen, standaardURLs), 0u);
    EXPECT_EQ(standaardNamen.size(), AANTAL_LEVERANCIERS);

    // Lists of unequal length cannot be paired: nothing is kept.
    wxArrayString eenNaam, tweeURLs;
    eenNaam.Add("A");
    tweeURLs.Add("https://a.example/");
    tweeURLs.Add("https://b.example/");
    // Here the result is 2, the length of the longer list, and both lists are emptied.
    EXPECT_EQ(houdWebURLs(eenNaam, tweeURLs), 2u);
    EXPECT_TRUE(eenNaam.empty());
    EXPECT_TRUE(tweeURLs.empty());
}
}
