/*
 * Pins down the naming scheme that ties a collection or project number to its table, views,
 * triggers and index. The tests go in both directions: names are built from a number or from a
 * table name, and given names are recognised and their number read back. One test holds the two
 * ways of building a view name against each other, so a change to one must be made to the other.
 * The remaining tests cover alias rules and the fixed texts and file filters.
 */
#include "morvikSchema.h"

#include <gtest/gtest.h>

#include <climits>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // One row of the table below: a label for the failure message, the expected name and the name
    // the call returned.
    struct NaamGeval
    {
        const char* wat;
        wxString verwacht;
        wxString gekregen;
    };

    // Converts to UTF-8 so that GoogleTest compares and prints plain text.
    std::string s(const wxString& t) { return std::string(t.utf8_str()); }
}

// The first argument picks the family, 0 for collections and 1 for projects. An unknown family or
// view gives an empty name when building from a number, but leaves the given name unchanged when
// deriving from a table name.
TEST(MorvikSchema, NaamOperatiesVolgensTabel)
{
    using namespace MorvikSchema;
    // The calls run while the array is filled, so the loop only compares finished results.
    const NaamGeval gevallen[] = {
        {"tabel verzameling 12", "komponenten12", maakTabelNaam(0, 12)},
        {"tabel project 0", "projekt0", maakTabelNaam(1, 0)},
        {"tabel soort 2", "", maakTabelNaam(2, 12)},
        {"tabel soort -1", "", maakTabelNaam(-1, 3)},

        {"zicht 0/0", "kompZicht3", geefZichtNaam(0, 0, "komponenten3")},
        {"zicht 0/1", "kompAfbeeldingZicht3", geefZichtNaam(0, 1, "komponenten3")},
        {"zicht 0/2 onveranderd", "komponenten3", geefZichtNaam(0, 2, "komponenten3")},
        {"zicht 0/3 onveranderd", "komponenten3", geefZichtNaam(0, 3, "komponenten3")},
        {"zicht 1/0", "projektZicht2", geefZichtNaam(1, 0, "projekt2")},
        {"zicht 1/1 onveranderd", "projekt4", geefZichtNaam(1, 1, "projekt4")},
        {"zicht 1/2", "projektTotaalZicht2", geefZichtNaam(1, 2, "projekt2")},
        {"zicht 1/3 vaste unie", "projektTotaalOverZichtZicht", geefZichtNaam(1, 3, "projekt2")},
        {"zicht 1/3 willekeurig", "projektTotaalOverZichtZicht", geefZichtNaam(1, 3, "wat dan ook")},
        {"zicht 1/4", "projektMinEenhedenZicht2", geefZichtNaam(1, 4, "projekt2")},
        {"zicht 1/5 onveranderd", "projekt2", geefZichtNaam(1, 5, "projekt2")},
        {"zicht soort 2", "komponenten3", geefZichtNaam(2, 0, "komponenten3")},
        {"alle verzamelingen", "AlleKompTabellen", geefZichtNaam(0, 0, alleKompTabellen)},
        {"alle projekten 1/0", "AlleProjektTabellen", geefZichtNaam(1, 0, alleProjektTabellen)},
        {"alle projekten 1/3", "projektTotaalOverZichtZicht", geefZichtNaam(1, 3, alleProjektTabellen)},
        // Replacement is case-sensitive and touches the prefix only.
        {"hoofdletters", "Komponenten3", geefZichtNaam(0, 0, "Komponenten3")},

        {"nummer 0/0", "kompZicht7", geefZichtNaamVanNummer(0, 0, 7)},
        {"nummer 0/1", "kompAfbeeldingZicht7", geefZichtNaamVanNummer(0, 1, 7)},
        {"nummer 0/2", "verzamelingenZicht", geefZichtNaamVanNummer(0, 2, 7)},
        {"nummer 0/3", "verzamelingTotaalOverZichtZicht", geefZichtNaamVanNummer(0, 3, 7)},
        {"nummer 0/4", "", geefZichtNaamVanNummer(0, 4, 7)},
        {"nummer 1/0", "projektZicht7", geefZichtNaamVanNummer(1, 0, 7)},
        {"nummer 1/1", "", geefZichtNaamVanNummer(1, 1, 7)},
        {"nummer 1/2", "projektTotaalZicht7", geefZichtNaamVanNummer(1, 2, 7)},
        {"nummer 1/3", "projektTotaalOverZichtZicht", geefZichtNaamVanNummer(1, 3, 7)},
        {"nummer 1/4", "projektMinEenhedenZicht7", geefZichtNaamVanNummer(1, 4, 7)},
        {"nummer 1/5", "", geefZichtNaamVanNummer(1, 5, 7)},
        {"nummer soort 3", "", geefZichtNaamVanNummer(3, 0, 7)},

        {"projektKomp", "projektKompZicht3", geefProjektKompZichtNaam("kompZicht3")},
        {"projektKomp al goed", "projektKompZicht3", geefProjektKompZichtNaam("projektKompZicht3")},

        {"trigger verzameling", "updateVerzamelingenTrigger4", geefUpdateTriggerNaam(0, "komponenten4")},
        {"trigger project", "updateProjektenTrigger4", geefUpdateTriggerNaam(1, "projekt4")},
        {"maak cache", "maakAfbeeldingenCache4", geefMaakAfbeeldingenTriggerNaam("komponenten4")},
        {"delete cache", "deleteAfbeeldingenCache4", geefDeleteAfbeeldingenTriggerNaam("komponenten4")},
        {"index", "komponenten4Index", geefIndexNaam("komponenten4")},
    };
    // A non-fatal check, so one wrong name does not hide the others.
    for (const NaamGeval& g : gevallen)
        EXPECT_EQ(s(g.verwacht), s(g.gekregen)) << g.wat;
}

// Number 12 with project view 4, for example, must give projektMinEenhedenZicht12 both directly
// and by way of projekt12.
TEST(MorvikSchema, ZichtNaamVanNummerGelijkAanAfgeleideNaam)
{
    using namespace MorvikSchema;
    // Covers zero, the step from one digit to two, and three digits.
    for (int nummer : {0, 1, 9, 10, 123})
    {
        // Views 2 and 3 are left out because the two ways differ there: the number gives a fixed
        // overview name such as verzamelingenZicht, while the derived form returns the table name
        // as it was.
        for (int zicht : {0, 1})
            EXPECT_EQ(s(geefZichtNaamVanNummer(0, zicht, nummer)),
                      s(geefZichtNaam(0, zicht, maakTabelNaam(0, nummer))));
        // View 1 is skipped because projects have none: the number gives an empty text and the
        // derived form keeps the table name.
        for (int zicht : {0, 2, 3, 4})
            EXPECT_EQ(s(geefZichtNaamVanNummer(1, zicht, nummer)),
                      s(geefZichtNaam(1, zicht, maakTabelNaam(1, nummer))));
    }
}

// A numbered name counts as the program's own only if its number is written in plain decimal form:
// no sign, space or leading zero, and no more than 2147483647. Case matters, and anything after
// the number is refused unless it belongs to the pattern, as in komponenten5Index.
TEST(MorvikSchema, EigenNamenHerkennen)
{
    using namespace MorvikSchema;
    // The false rows matter most: each differs little from a valid name, such as 2147483648, one
    // past the largest int, or projekt1Index, since only collection tables have an index name.
    struct
    {
        const char* naam;
        bool eigen;
    } gevallen[] = {
        {"komponenten0", true},
        {"komponenten12", true},
        {"kompZicht3", true},
        {"kompAfbeeldingZicht3", true},
        {"projektKompZicht3", true},
        {"projekt5", true},
        {"projektZicht5", true},
        {"projektTotaalZicht5", true},
        {"projektMinEenhedenZicht5", true},
        {"updateVerzamelingenTrigger5", true},
        {"updateProjektenTrigger5", true},
        {"maakAfbeeldingenCache5", true},
        {"deleteAfbeeldingenCache5", true},
        {"komponenten5Index", true},
        {"verzamelingen", true},
        {"projektTotaalOverZichtZicht", true},
        {"LeverancierURLTabel", true},
        {"komponenten2147483647", true},
        // Not the program's own.
        {"komponenten", false},
        {"komponenten01", false},
        {"komponenten-1", false},
        {"komponenten+1", false},
        {"komponenten 1", false},
        {"komponenten1 ", false},
        {"komponenten2147483648", false},
        {"komponenten99999999999", false},
        {"komponenten1; drop table verzamelingen", false},
        {"komponenten1\"", false},
        {"Komponenten1", false},
        {"sqlite_master", false},
        {"AlleKompTabellen", false},
        {"projektIndex", false},
        {"projekt1Index", false},
        {"", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(g.eigen, isEigenObjektNaam(wxString::FromUTF8(g.naam))) << g.naam;

    // Starts at a value no valid name can yield, so the first check proves that the number was
    // really written.
    int nummer = -1;
    EXPECT_TRUE(isVerzamelingTabelNaam("komponenten42", &nummer));
    EXPECT_EQ(42, nummer);
    // The number pointer may be left out when only the yes or no is wanted.
    EXPECT_FALSE(isVerzamelingTabelNaam("kompZicht42"));
    // Zero is a valid number, and it must replace the 42 left by the earlier call.
    EXPECT_TRUE(isVerzamelingZichtNaam("kompZicht0", &nummer));
    EXPECT_EQ(0, nummer);
    EXPECT_TRUE(isProjektTabelNaam("projekt7", &nummer));
    EXPECT_EQ(7, nummer);
    // projektZicht7 starts with "projekt" but is no project table.
    EXPECT_FALSE(isProjektTabelNaam("projektZicht7"));
    EXPECT_TRUE(isProjektZichtNaam("projektZicht7"));
    // The combined view starts with "projekt" too, but is not counted among the project views.
    EXPECT_FALSE(isProjektZichtNaam("projektKompZicht7"));
}

TEST(MorvikSchema, AliasVoorNaam)
{
    using namespace MorvikSchema;
    // An alias may hold letters, digits and underscores; spaces, quotes and an empty text are
    // refused.
    EXPECT_TRUE(isGeldigeAlias("TijdelijkeAanhaker_1"));
    EXPECT_FALSE(isGeldigeAlias(""));
    EXPECT_FALSE(isGeldigeAlias("a b"));
    EXPECT_FALSE(isGeldigeAlias("a\"b"));
    // These two bytes are an accented e in UTF-8: a letter, but outside ASCII, and therefore
    // refused.
    EXPECT_FALSE(isGeldigeAlias(wxString::FromUTF8("\xc3\xa9")));
    // The alias is optional, but if there is a dot, the part before it must be a valid alias and
    // the rest one of the program's own names. An empty alias, a second dot and a system table
    // after a valid alias each fail.
    EXPECT_TRUE(isEigenObjektNaamMetAlias("TijdelijkeAanhaker_1.komponenten3"));
    EXPECT_TRUE(isEigenObjektNaamMetAlias("kompZicht3"));
    EXPECT_FALSE(isEigenObjektNaamMetAlias(".komponenten3"));
    EXPECT_FALSE(isEigenObjektNaamMetAlias("x.y.komponenten3"));
    EXPECT_FALSE(isEigenObjektNaamMetAlias("main.sqlite_master"));
}

TEST(MorvikSchema, VasteTeksten)
{
    using namespace MorvikSchema;
    EXPECT_EQ("Abundant", s(beschikbaarheidTeksten[0]));
    EXPECT_EQ("Unknown availability", s(beschikbaarheidTeksten[5]));
    EXPECT_EQ("Unknown availability", s(geefBeschikbaarheidTekst(BESCHIKBAAR_ONBEKEND)));
    // An index beyond the table falls back to the unknown text instead of reading past the end.
    EXPECT_EQ("Unknown availability", s(geefBeschikbaarheidTekst(9)));
    EXPECT_EQ("Insufficient", s(geefBeschikbaarheidTekst(4)));
    EXPECT_EQ("streepjesAfbeelding", s(afbeeldingKolommen[3]));
    // wxWidgets reads a filter as pairs of description and pattern separated by bars. Opening
    // offers all image types in one entry, whereas saving below has one entry for each extension
    // and no GIF.
    EXPECT_EQ("Image files (*.png;*.jpg;*.jpeg;*.tga;*.tiff;*.gif)|*.png;*.jpg;*.jpeg;*.tga;*.tiff;*.gif|"
              "All files (*.*)|*.*",
              s(geefAfbeeldingOpenFilter()));
    EXPECT_EQ("PNG files (*.png)|*.png|JPEG files (*.jpg)|*.jpg|JPEG files (*.jpeg)|*.jpeg|"
              "TGA files (*.tga)|*.tga|TIFF files (*.tiff)|*.tiff",
              s(geefAfbeeldingBewaarFilter()));
}
}
