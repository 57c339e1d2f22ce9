/*
 * Checks how Komponent and ProjektOnderdeel search, replace and print their own text, purely in
 * memory and without opening a database. Two builders supply records with fixed field values, and
 * the expectations lean on those exact values. Searching comes in two forms: vindTekst returns 0
 * or 1 and knows short-number, loose-separator and description rules, while zoekTekst returns a
 * bool and looks at a different set of fields. Replacing reports 0 for a change and 2 for none.
 * The replace tests run on one record from step to step, so their order matters.
 */
#include "morvikTypes.h"

#include <gtest/gtest.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    std::string s(const wxString& t) { return std::string(t.utf8_str()); }

    // Name and package vary per test; the remaining values are fixed and serve as search targets.
    // "Philips", "Lade 3", "NPN small signal" and the bar code are spelled out again in the
    // expectations, so changing one here means changing those too.
    Komponent maakKomponent(const wxString& naam, const wxString& verpakking = "TO-92")
    {
        return Komponent("komponenten1", naam, verpakking, "Philips", "NPN small signal", "www.example.org",
                         "8712345", "Lade 3", 10, 0.25f, "Onderdelen", wxDateTime(1, wxDateTime::Mar, 2020),
                         wxDateTime(2, wxDateTime::Apr, 2021));
    }

    // The part is spelled "BC 547" with a space so the loose search has a separator to bridge, and
    // the third comment is left empty for the searches on empty text.
    ProjektOnderdeel maakLijn()
    {
        return ProjektOnderdeel("projekt3", "Onderdelen", "BC 547", "TO-92", "Philips", "Lade 3", "Versterker", 12,
                                2, 0.5f, "Q1 driver", "check hFE", "", wxDateTime(1, wxDateTime::Jan, 2022), 6,
                                "Abundant");
    }
}

TEST(KomponentTekst, VindTekst)
{
    // The switches are passed on in this order: los lets separators differ or be absent, beschr
    // adds the description to the compared fields, and hoofd makes case count. The text in wat is
    // printed when a row fails.
    struct
    {
        const char* wat;
        const char* naam;
        const char* tekst;
        bool los, beschr, hoofd;
        int verwacht;
    } gevallen[] = {
        // Short numbers compare whole fields only.
                {"kort getal in naam", "BC547", "54", false, false, true, 0},
        {"kort getal gelijk naam", "547", "547", false, false, true, 1},
        {"kort getal met teken", "-12", "-12", false, false, true, 1},
        {"vier cijfers bevat", "BC5470", "5470", false, false, true, 1},
        {"vier cijfers in naam", "BC5470", "C547", false, false, true, 1},
        {"leeg nooit los", "BC547", "", true, true, false, 0},
        {"kort getal niet los", "BC 547", "547", true, false, false, 0},
        // Exact containment with and without case.
        {"bevat met hoofdletters", "BC547", "BC5", false, false, true, 1},
        {"hoofdletters verschillen", "BC547", "bc5", false, false, true, 0},
        {"zonder hoofdletters", "BC547", "bc5", false, false, false, 1},
        {"fabrikant", "R1", "hilip", false, false, true, 1},
        {"lokatie", "R1", "Lade", false, false, true, 1},
        {"url", "R1", "example", false, false, true, 1},
        {"streepjeskode doet niet mee", "R1", "8712345", false, true, false, 0},
        {"beschrijving uit", "R1", "small", false, false, false, 0},
        {"beschrijving aan", "R1", "small", false, true, false, 1},
        // Loose separators.
        {"streep tegen spatie", "BC 547", "BC-547", true, false, true, 1},
        {"streep tegen niets", "BC547", "BC-547", true, false, true, 1},
        {"niets tegen spatie", "BC 547", "BC547", true, false, true, 1},
        {"punt tegen underscore", "1N_4148", "1N.4148", true, false, true, 1},
        {"komma tegen niets", "10uF", "10,uF", true, false, true, 1},
        {"zonder los", "BC 547", "BC-547", false, false, false, 0},
        {"los telt hoofdletters", "BC 547", "bc-547", true, false, false, 0},
        {"los andere tekens", "BC 548", "BC-547", true, false, true, 0},
        // The user's own "*" and "?" stay wildcards in the loose step.
        {"ster in de tekst", "BC 547B", "BC-5*B", true, false, true, 1},
        {"ster zonder treffer", "BC 547B", "BC-5*C", true, false, true, 0},
        {"vraagteken in de tekst", "BC547", "BC5?7", true, false, true, 1},
        {"alleen scheidingstekens", "R1", "---", true, false, true, 1},
    };
    for (const auto& g : gevallen)
    {
        // A new item per row, so no row depends on another. The row's name is the one field that
        // differs; rows named "R1" therefore aim at one of the fixed fields.
        const Komponent k = maakKomponent(wxString::FromUTF8(g.naam));
        EXPECT_EQ(g.verwacht, k.vindTekst(wxString::FromUTF8(g.tekst), g.los, g.beschr, g.hoofd)) << g.wat;
    }

    // The package is compared as well. "92" is a short number and counts here because it equals
    // the whole field.
    EXPECT_EQ(1, maakKomponent("R1", "92").vindTekst("92", false, false, true));
    EXPECT_EQ(1, maakKomponent("R1", "0805").vindTekst("0805", false, false, true));
    // "0805" has four digits and may match by containment, but "08" falls under the whole-field
    // rule, so being the start of "0805" is not enough.
    EXPECT_EQ(0, maakKomponent("R1", "0805").vindTekst("08", false, false, true));

    // Short number equal to the description counts only with the switch.
    Komponent k = maakKomponent("R1");
    k.beschrijving = "12";
    EXPECT_EQ(0, k.vindTekst("12", false, false, true));
    EXPECT_EQ(1, k.vindTekst("12", false, true, true));
    // The empty text matches an item with an empty compared field.
    k.fabrikant.clear();
    // The manufacturer is compared without the description switch, so emptying it is enough for a
    // hit. In the table above the same empty text gives 0, because there the compared fields are
    // filled.
    EXPECT_EQ(1, k.vindTekst("", false, false, true));
}

// Unlike vindTekst, this search has no description switch: the description and the bar code take
// part anyway. The flags are case first, then whole field.
TEST(KomponentTekst, ZoekTekst)
{
    const Komponent k = maakKomponent("BC547");
    struct
    {
        const char* tekst;
        bool hoofd, heel, verwacht;
    } gevallen[] = {
        {"Onderdelen", true, false, true},  // collection label takes part
        {"komponenten1", true, false, false}, // table name does not
        {"8712345", true, true, true},      // bar code, whole field
        {"871234", true, true, false},      // whole field needs equal length
        {"871234", true, false, true},
        {"npn", true, false, false},
        {"npn", false, false, true},
        {"bc547", false, true, true},
        {"BC548", false, false, false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(g.verwacht, k.zoekTekst(g.tekst, g.hoofd, g.heel)) << g.tekst;
}

// The flags are case and whole field, as in zoekTekst. The name goes from "BC547" to "BC548" and
// then "xy548", so each step needs the result of the one before.
TEST(KomponentTekst, VervangTekst)
{
    Komponent k = maakKomponent("BC547");
    EXPECT_EQ(0, k.vervangTekst("547", "548", true, false));
    EXPECT_EQ("BC548", s(k.naam));
    // Case off: found whatever the case; the rest of the field keeps its case.
    EXPECT_EQ(0, k.vervangTekst("bc", "xy", false, false));
    EXPECT_EQ("xy548", s(k.naam));
    EXPECT_EQ(2, k.vervangTekst("PHILIPS", "NXP", true, false));
    EXPECT_EQ(0, k.vervangTekst("PHILIPS", "NXP", false, false));
    EXPECT_EQ("NXP", s(k.fabrikant));
    // Every occurrence, without overlaps.
    k.beschrijving = "aaaa AAA";
    // The scan goes on after the replaced part: "aaaa" becomes "bb", while "AAA" gives one "b" and
    // keeps its last "A", since a single letter no longer matches "aa".
    EXPECT_EQ(0, k.vervangTekst("aa", "b", false, false));
    EXPECT_EQ("bb bA", s(k.beschrijving));
    // Whole field: only fields that equal the text.
    k.lokatie = "Lade";
    k.url = "Lade 3";
    // Both fields contain "lade" when case is ignored, but only the location equals it; the url
    // "Lade 3" has to stay as it is.
    EXPECT_EQ(0, k.vervangTekst("lade", "Kast", false, true));
    EXPECT_EQ("Kast", s(k.lokatie));
    EXPECT_EQ("Lade 3", s(k.url));
    // Label and table name are not replaced; nothing found is 2.
    EXPECT_EQ(2, k.vervangTekst("Onderdelen", "x", true, false));
    EXPECT_EQ("Onderdelen", s(k.verzamelingLabel));
    EXPECT_EQ(2, k.vervangTekst("komponenten1", "x", true, false));
    EXPECT_EQ("komponenten1", s(k.verzameling));
    // A replacement that changes nothing and an empty text are no change.
    EXPECT_EQ(2, k.vervangTekst("Kast", "Kast", true, false));
    // The copy shows that the record itself stayed equal, which the return code 2 alone would not
    // prove.
    const Komponent voor = k;
    EXPECT_EQ(2, k.vervangTekst("", "x", true, true));
    EXPECT_TRUE(voor == k);
}

TEST(KomponentTekst, TekstVorm)
{
    const Komponent k = maakKomponent("BC547");
    EXPECT_EQ("BC547 [TO-92]  (Philips)  (Lade 3) ", s(k.geefTekst(true)));
    const wxString lang = k.geefTekst(false);
    // The long form is the short form followed by a colon and a second line, so the expectation is
    // built from geefTekst(true) instead of being spelled twice.
    EXPECT_TRUE(lang.StartsWith(k.geefTekst(true) + ":\nDescription \"NPN small signal\"  inserted on "));
    // "%x" follows the locale, so the expected date is formatted the same way. It is the first of
    // the two dates, 1 March 2020, that ends the text.
    EXPECT_TRUE(lang.EndsWith(wxDateTime(1, wxDateTime::Mar, 2020).Format("%x")));
    EXPECT_FALSE(k.geefTekst(true).Contains("\n"));

    // An item without dates (made from a project line) still has a text form.
    const Komponent zonder(maakLijn());
    // The text stops after "inserted on " when there is no date to print, instead of failing on
    // the invalid date.
    EXPECT_TRUE(zonder.geefTekst(false).EndsWith("inserted on "));
}

TEST(ProjektOnderdeelTekst, VindZoekVervang)
{
    const ProjektOnderdeel lijn = maakLijn();
    EXPECT_EQ(1, lijn.vindTekst("BC-547", true, false, true));
    EXPECT_EQ(1, lijn.vindTekst("BC547", true, false, true));
    EXPECT_EQ(0, lijn.vindTekst("BC547", false, false, true));
    EXPECT_EQ(0, lijn.vindTekst("driver", false, false, true));
    EXPECT_EQ(1, lijn.vindTekst("driver", false, true, true));
    // "HFE" occurs in "check hFE" only when case is ignored, so this line and the next differ in
    // the last switch alone.
    EXPECT_EQ(1, lijn.vindTekst("HFE", false, true, false));
    EXPECT_EQ(0, lijn.vindTekst("HFE", false, true, true));
    // Short numbers: whole fields; the empty third comment matches "" only
    // with the comments switch.
    EXPECT_EQ(0, lijn.vindTekst("", false, false, true));
    EXPECT_EQ(1, lijn.vindTekst("", false, true, true));
    // "47" sits inside "BC 547", but a short number must equal a field, and neither the loose
    // switch nor the comments switch relaxes that.
    EXPECT_EQ(0, lijn.vindTekst("47", true, true, false));

    EXPECT_TRUE(lijn.zoekTekst("Versterker", true, false)); // project label
    EXPECT_TRUE(lijn.zoekTekst("abundant", false));         // availability
    EXPECT_FALSE(lijn.zoekTekst("abundant", true));
    // The collection's table name is compared, in contrast to the project's table name below.
    EXPECT_TRUE(lijn.zoekTekst("Onderdelen", true, true));
    EXPECT_FALSE(lijn.zoekTekst("projekt3", true, false));  // project table name does not take part
    EXPECT_FALSE(lijn.zoekTekst("Lade", true, true));

    // Replacing works on a copy, because the line used for the searches is const.
    ProjektOnderdeel p = lijn;
    EXPECT_EQ(2, p.vervangTekst("BC", "XX", true, false)); // only comments are replaced
    EXPECT_EQ("BC 547", s(p.onderdeel));
    EXPECT_EQ(0, p.vervangTekst("q1", "T1", false, false));
    EXPECT_EQ("T1 driver", s(p.kommentaar));
    // The second comment is "check hFE", so "check" is not the whole field and nothing changes;
    // the next call gives the full text and does replace it.
    EXPECT_EQ(2, p.vervangTekst("check", "x", true, true));
    EXPECT_EQ(0, p.vervangTekst("check hfe", "ok", false, true));
    EXPECT_EQ("ok", s(p.kommentaar2));
}

TEST(ProjektOnderdeelTekst, TekstVorm)
{
    const ProjektOnderdeel lijn = maakLijn();
    // The first piece must be a wxString, since two plain literals cannot be added. The spaces
    // before the line ends and after the date belong to the format, and an empty remark is still
    // printed as a pair of quotes.
    const wxString verwacht = wxString("BC 547 [TO-92]  (Philips)  (Lade 3) :\n")
        + "Remark1 =  \"Q1 driver\" \n"
        + "Remark2 =  \"check hFE\" \n"
        + "Remark3 =  \"\" \n"
        + "allocated on " + wxDateTime(1, wxDateTime::Jan, 2022).Format("%x") + " ";
    EXPECT_EQ(s(verwacht), s(lijn.geefTekst()));
}
}
