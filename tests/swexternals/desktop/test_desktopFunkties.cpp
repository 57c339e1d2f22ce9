// Text, number and file-name helpers.
#include "desktopFunkties.h"
#include "logvanger.h"

#include <gtest/gtest.h>
#include <wx/intl.h>

using namespace DesktopFunkties;

TEST(DesktopFunktiesTekst, omhulzelsMetEnZonderSpaties)
{
    struct Geval { wxString zonder, met, leegZonder, leegMet; };
    const Geval gevallen[] = {
        {zetTussenBlokhaken("a", false), zetTussenBlokhaken("a", true),
         tussenBlokhaken("", false), tussenBlokhaken("", true)},
        {zetTussenAanhalingstekens("a", false), zetTussenAanhalingstekens("a", true),
         tussenAanhalingstekens("", false), tussenAanhalingstekens("", true)},
        {zetTussenHaakjes("a", false), zetTussenHaakjes("a", true),
         tussenHaakjes("", false), tussenHaakjes("", true)},
    };
    const char* verwacht[][4] = {
        {"[a]", " [a] ", "[]", " [] "},
        {"\"a\"", " \"a\" ", "\"\"", " \"\" "},
        {"(a)", " (a) ", "()", " () "},
    };
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(gevallen[i].zonder, verwacht[i][0]);
        EXPECT_EQ(gevallen[i].met, verwacht[i][1]);
        EXPECT_EQ(gevallen[i].leegZonder, verwacht[i][2]);
        EXPECT_EQ(gevallen[i].leegMet, verwacht[i][3]);
    }
    EXPECT_EQ(citeer("x", true), " \"x\" ");
    EXPECT_EQ(zetTussenSpaties("x"), " x ");
    EXPECT_EQ(tussenSpaties(""), "  ");
    // Nothing inside is escaped.
    EXPECT_EQ(tussenAanhalingstekens("a\"b", false), "\"a\"b\"");
    EXPECT_EQ(tussenBlokhaken("a]b", false), "[a]b]");
}

TEST(DesktopFunktiesTekst, wxErrorVeiligLogtTekstOngewijzigd)
{
    LogVanger vanger;
    wxErrorVeilig("100% done %s %d %n");
    ASSERT_EQ(vanger.regels().size(), 1u);
    EXPECT_EQ(vanger.regels()[0].niveau, wxLOG_Error);
    EXPECT_EQ(vanger.regels()[0].tekst, "100% done %s %d %n");
    EXPECT_EQ(vanger.regels()[0].herkomst, "DesktopFunkties::wxErrorVeilig");
    EXPECT_EQ(verdubbelProcent("100%"), "100%%");
    EXPECT_EQ(maskeerProcent("%a%"), "%%a%%");
}
