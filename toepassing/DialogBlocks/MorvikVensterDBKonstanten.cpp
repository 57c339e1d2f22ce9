/*
 * Supplies the fixed defaults of the MorvikVensterDB window: colours, supplier and search engine
 * lists, and the test that decides which URL templates are kept. Names and URLs sit side by side
 * in two constant tables, and lijst splits each table into parallel wxArrayStrings that callers
 * match by index. The colour and list getters build their value on the first call and then hand
 * out a reference to that same object. Two functions calculate instead: leesbareKleurOp shifts a
 * colour until it stands out from its background, and houdWebURLs filters a pair of lists in
 * place.
 */
#include "MorvikVensterDBKonstanten.h"

#include "desktopFunkties.h"
#include "morvikbase.h"

#include <wx/intl.h>

#include <algorithm>

// Defines the event type object itself, so this line may stand in one source file only; other
// files need just a declaration.
wxDEFINE_EVENT(wxEVT_SELEKTIE_HERSTEL, wxCommandEvent);

namespace
{
    // One row serves shops and search engines alike. Both fields hold UTF-8 bytes, which lijst
    // decodes.
    struct Leverancier
    {
        const char* naam;
        const char* url;
    };

    // Hosts are each shop's plain web address; the user can edit them all.
    const Leverancier leveranciers[] = {
        {"Amazon (USA)", "https://www.amazon.com/s?url=search-alias%3Daps&field-keywords="},
        {"Amazon (UK)", "https://www.amazon.co.uk/s?url=search-alias%3Daps&field-keywords="},
        {"Amazon (DE)", "https://www.amazon.de/s?url=search-alias%3Daps&field-keywords="},
        {"Amazon (AUS)", "https://www.amazon.com.au/s?url=search-alias%3Daps&field-keywords="},
        {"Barnes and Noble", "https://www.barnesandnoble.com/s/"},
        {"The Strand",
         "https://www.strandbooks.com/index.cfm?fuseaction=search.results&includeOutOfStock=0&searchString="},
        {"Powell's Books", "http://www.powells.com/searchresults?keyword="},
        {"CD Connection", "https://www.cdconnection.com/bin/nph-search?target="},
        {"Grooves Land", "https://www.grooves-land.de/advanced_search_result.php?keywords="},
        {"IMDB Movie Database", "https://www.imdb.com/find?ref_=nv_sr_fn&q="},
        {"Walgreens", "https://www.walgreens.com/search/results.jsp?Ntt="},
        {"Doc Morris", "https://www.docmorris.de/search?query="},
        {"Thomson & Morgan", "https://www.thomsonmorgan.com/search?asug=&w="},
        {"Stokes Seeds", "http://www.stokeseeds.com/search_results.aspx?search="},
        {"Mein Sch\xC3\xB6ner Garten", "https://www.meinschoenergarten.de/app/navigation.do?action=Search&query="},
        {"Arrow", "https://www.arrow.com/en-en/products/search?cat=&q="},
        {"Digikey", "https://www.digikey.com/products/en?keywords="},
        {"Farnell", "http://www.farnell.com/search?st="},
        {"Mouser", "https://www.mouser.com/Search/Refine.aspx?Keyword="},
        {"RS Online", "https://www.rs-online.com/web/c/?sra=oss&r=t&searchTerm="},
        {"Reichelt", "https://www.reichelt.de?ACTION="},
        {"Conrad", "https://www.conrad.de/de/Search.html?search="},
        {"Hobby Lobby", "https://www.hobbylobby.com/search/?text="},
        // Marked for the catalog but kept in English on purpose: these are
        // placeholders the user replaces, and they must read the same in
        // every data file.
        {wxTRANSLATE("Custom 1"), wxTRANSLATE("http://define this first")},
        {wxTRANSLATE("Custom 2"), wxTRANSLATE("http://define this first")},
        {wxTRANSLATE("Custom 3"), wxTRANSLATE("http://define this first")},
        {wxTRANSLATE("Custom 4"), wxTRANSLATE("http://define this first")},
        {wxTRANSLATE("Custom 5"), wxTRANSLATE("http://define this first")},
    };
    // Adding or removing a row stops the build until AANTAL_LEVERANCIERS is changed with it.
    static_assert(sizeof(leveranciers) / sizeof(leveranciers[0]) == MorvikVensterDBKonstanten::AANTAL_LEVERANCIERS,
                  "one template per supplier");

    // The row order is shared with zoekMachineThuisPaginas and zoekMachinePlaatjes, which are
    // separate lists: index 1 is DuckDuckGo in all three. The assert below counts this table only,
    // so a new engine needs an entry there too.
    const Leverancier zoekMachines[] = {
        {"Google", "http://www.google.com/search?rls=en&q="},
        {"DuckDuckGo", "https://duckduckgo.com/?q="},
        {"Yahoo", "https://search.yahoo.com/search?p="},
    };
    static_assert(sizeof(zoekMachines) / sizeof(zoekMachines[0]) == MorvikVensterDBKonstanten::AANTAL_ZOEKMACHINES,
                  "one template per search engine");

    // Takes the table by reference so that N is deduced and the loop covers every row. Calling it
    // once for names and once for URLs gives two lists of equal length in table order.
    template <size_t N>
    wxArrayString lijst(const Leverancier (&tabel)[N], bool urls)
    {
        wxArrayString uit;
        for (const Leverancier& l : tabel)
            uit.Add(wxString::FromUTF8(urls ? l.url : l.naam));
        return uit;
    }

    bool begintMet(const wxString& tekst, const wxString& voorvoegsel)
    {
        return tekst.length() > voorvoegsel.length() && tekst.Left(voorvoegsel.length()).IsSameAs(voorvoegsel, false);
    }
}

namespace MorvikVensterDBKonstanten
{
    // The static is made on the first call and lives until the program ends, so the returned
    // reference may be kept. The colour getters below that return a reference work the same way.
    const wxColour& standaardVerzamelingAchtergrondKleur()
    {
        static const wxColour kleur(240, 240, 240);
        return kleur;
    }

    const wxColour& standaardVerzamelingSLAchtergrondKleur()
    {
        static const wxColour kleur(100, 240, 100);
        return kleur;
    }

    const wxColour& standaardVerzamelingSavePointAchtergrondKleur()
    {
        static const wxColour kleur(255, 255, 50);
        return kleur;
    }

    const wxColour& standaardProjektAchtergrondKleur()
    {
        static const wxColour kleur(255, 215, 0);
        return kleur;
    }

    const wxColour& standaardProjektSLAchtergrondKleur()
    {
        static const wxColour kleur(50, 205, 50);
        return kleur;
    }

    const wxColour& standaardProjektSavePointAchtergrondKleur()
    {
        static const wxColour kleur(255, 255, 50);
        return kleur;
    }

    const wxColour& standaardPaneelKleur()
    {
        // Stored as 0x00BBGGRR, as in the configuration.
        static const wxColour kleur(static_cast<unsigned long>(MorvikApplikatie::STANDAARD_PANEEL_KLEUR));
        return kleur;
    }

    // Returns the design colour itself, a blend of it with black or white, or in the last resort
    // pure black or white.
    wxColour leesbareKleurOp(const wxColour& ontwerp, const wxColour& achtergrond)
    {
        // 3:1 for the large and bold texts of the form, with a margin for
        // the toolkit's smoothing of the letters' edges.
        constexpr double LEESBAAR = 3.5;
        if (DesktopFunkties::kontrast(ontwerp, achtergrond) >= LEESBAAR)
            return ontwerp;
        // Towards black or white, whichever stands out more, only as far
        // as needed: the colour keeps its hue where it can.
        const wxColour doel =
            DesktopFunkties::kontrast(*wxBLACK, achtergrond) >= DesktopFunkties::kontrast(*wxWHITE, achtergrond) ? *wxBLACK
                                                                                                               : *wxWHITE;
        // Steps of 5 percent. The loop ends at 19, because step 20 would be the target colour
        // itself, which is returned after the loop.
        constexpr int STAPPEN = 20;
        for (int stap = 1; stap < STAPPEN; ++stap)
        {
            // The bytes are promoted to int, so the difference may be negative, and multiplying
            // before dividing keeps the fraction from becoming 0. For 142 towards black, step 1
            // gives 142 + (-142 * 1 / 20) = 135; towards white, step 10 gives 142 + 113 * 10 / 20
            // = 198.
            const auto meng = [stap](unsigned char van, unsigned char naar) {
                return static_cast<unsigned char>(van + (naar - van) * stap / STAPPEN);
            };
            const wxColour kleur(meng(ontwerp.Red(), doel.Red()), meng(ontwerp.Green(), doel.Green()),
                                 meng(ontwerp.Blue(), doel.Blue()));
            if (DesktopFunkties::kontrast(kleur, achtergrond) >= LEESBAAR)
                return kleur;
        }
        // Reached when no blend met the limit; the target is returned without a further test.
        return doel;
    }

    // Returns by value, since the result depends on the background; only the design colour is
    // shared between calls.
    wxColour uitsluitKleurOp(const wxColour& achtergrond)
    {
        static const wxColour ontwerp(27, 142, 228);
        return leesbareKleurOp(ontwerp, achtergrond);
    }

    const wxColour& sleutelLabelKleur()
    {
        static const wxColour kleur(50, 50, 204);
        return kleur;
    }

    const wxColour& vasteWaardenEigenKleur()
    {
        static const wxColour kleur(224, 162, 94);
        return kleur;
    }

    const wxColour& verpakkingUniverseelKleur()
    {
        static const wxColour kleur(229, 222, 226);
        return kleur;
    }

    const wxColour& vasteWaardenUniverseelKleur()
    {
        static const wxColour kleur(255, 255, 255);
        return kleur;
    }

    const wxArrayString& standaardLeveranciers()
    {
        static const wxArrayString namen = lijst(leveranciers, false);
        return namen;
    }

    const wxArrayString& standaardLeverancierURLs()
    {
        static const wxArrayString urls = lijst(leveranciers, true);
        return urls;
    }

    const wxArrayString& zoekMachineThuisPaginas()
    {
        // The lambda runs once, when the static is initialised; later calls return the finished
        // list.
        static const wxArrayString paginas = [] {
            wxArrayString uit;
            for (const char* pagina : {"https://www.google.com", "https://duckduckgo.com", "https://www.yahoo.com"})
                uit.Add(wxString::FromUTF8(pagina));
            return uit;
        }();
        return paginas;
    }

    // Relative paths in the row order of zoekMachines, so one index fits name, URL, home page and
    // picture.
    const wxArrayString& zoekMachinePlaatjes()
    {
        static const wxArrayString plaatjes = [] {
            wxArrayString uit;
            for (const char* plaatje : {"../../../grafisch/ikonen/32x32/icons8-google_logo.png",
                                        "../../../grafisch/ikonen/32x32/icons8-duckduckgo.png",
                                        "../../../grafisch/ikonen/32x32/icons8-yahoo.png"})
                uit.Add(wxString::FromUTF8(plaatje));
            return uit;
        }();
        return plaatjes;
    }

    const wxArrayString& zoekMachineNamen()
    {
        static const wxArrayString namen = lijst(zoekMachines, false);
        return namen;
    }

    const wxArrayString& standaardZoekMachineURLs()
    {
        static const wxArrayString urls = lijst(zoekMachines, true);
        return urls;
    }

    bool isWebURL(const wxString& sjabloon)
    {
        return begintMet(sjabloon, wxS("http://")) || begintMet(sjabloon, wxS("https://"));
    }

    // Removes the pairs whose URL is not a web URL from both lists and returns how many were
    // dropped. The remaining pairs keep their order.
    size_t houdWebURLs(wxArrayString& namen, wxArrayString& urls)
    {
        // With unequal lengths it is unknown which name belongs to which URL, so both lists are
        // emptied. Three names and two URLs return 3.
        if (namen.size() != urls.size())
        {
            const size_t weg = std::max(namen.size(), urls.size());
            namen.Clear();
            urls.Clear();
            return weg;
        }
        wxArrayString goedeNamen, goedeURLs;
        for (size_t i = 0; i < urls.size(); ++i)
        {
            // Skipping before either Add drops name and URL together, which keeps the indexes
            // aligned.
            if (!isWebURL(urls[i]))
                continue;
            goedeNamen.Add(namen[i]);
            goedeURLs.Add(urls[i]);
        }
        // Must be counted before urls is overwritten below; afterwards the difference would be 0.
        const size_t weg = urls.size() - goedeURLs.size();
        namen = goedeNamen;
        urls = goedeURLs;
        return weg;
    }
}
