// Text, number and file-name helpers.
#include "desktopFunkties.h"
#include "desktopGetalVorm.h"
#include "logvanger.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/intl.h>

#include "guitest.h"
#include "testomgeving.h"

#include <algorithm>

namespace MORVIK_PROEF_BESTAND
{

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

namespace
{
    // Runs a test under a real interface locale; the previous one comes
    // back when it goes.
    class MetLocale
    {
    public:
        explicit MetLocale(wxLanguage taal) : locale(taal, wxLOCALE_DONT_LOAD_DEFAULT) {}
        bool goed() const { return locale.IsOk(); }

    private:
        wxLocale locale;
    };
}

TEST(DesktopFunktiesGetallen, leesIntegerZonderLocale)
{
    struct Geval { const char* tekst; int waarde; bool melding; };
    const Geval gevallen[] = {
        {"", 0, false},
        {" 42", 42, false},
        {"-7", -7, false},
        {"+5", 5, false},
        {"2147483647", 2147483647, false},
        {"-2147483648", -2147483647 - 1, false},
        {"42 ", 0, true},
        {"4x", 0, true},
        {"2147483648", 0, true},
        {"-2147483649", 0, true},
        {"0x10", 0, true},
        {"abc", 0, true},
        {" ", 0, true},
    };
    for (const Geval& g : gevallen)
    {
        for (int variant = 0; variant < 2; ++variant)
        {
            LogVanger vanger;
            int waarde = variant == 0 ? leesInteger(g.tekst) : leesSignedInteger(g.tekst);
            EXPECT_EQ(waarde, g.waarde) << "'" << g.tekst << "'";
            EXPECT_EQ(vanger.aantal(wxLOG_Error), g.melding ? 1u : 0u) << "'" << g.tekst << "'";
            if (g.melding)
            {
                EXPECT_TRUE(vanger.regels()[0].tekst.StartsWith(wxString("Conversion of text \"") + g.tekst +
                                                                 "\" to an integer value failed. Expected a number such as 1234"))
                    << vanger.alles();
            }
        }
    }
}

TEST(DesktopFunktiesGetallen, leesFloatFoutEnLeeg)
{
    LogVanger vanger;
    bool gelukt = false;
    EXPECT_EQ(leesFloat("", gelukt), 0.0f);
    EXPECT_TRUE(gelukt);
    EXPECT_EQ(vanger.aantal(wxLOG_Error), 0u);

    EXPECT_EQ(leesFloat("abc", gelukt), 0.0f);
    EXPECT_FALSE(gelukt);
    ASSERT_EQ(vanger.aantal(wxLOG_Error), 1u);
    EXPECT_TRUE(vanger.regels()[0].tekst.StartsWith(
        "Conversion of text \"abc\" to a floating point value failed. Expected a number such as 1234"))
        << vanger.alles();
    EXPECT_EQ(vanger.regels()[0].herkomst, "DesktopFunkties::leesFloat");

    // Beyond float's range is refused, not turned into infinity.
    vanger.wis();
    EXPECT_EQ(leesFloat("1e300", gelukt), 0.0f);
    EXPECT_FALSE(gelukt);
    EXPECT_EQ(leesFloat("nan", gelukt), 0.0f);
    EXPECT_FALSE(gelukt);
    EXPECT_EQ(leesFloat("2.5 ", gelukt), 0.0f);
    EXPECT_FALSE(gelukt);
    EXPECT_EQ(vanger.aantal(wxLOG_Error), 3u);

    EXPECT_FLOAT_EQ(leesFloat("-2.25", gelukt), -2.25f);
    EXPECT_TRUE(gelukt);
}

TEST(DesktopFunktiesGetallen, engelseLocale)
{
    MetLocale locale(wxLANGUAGE_ENGLISH_US);
    ASSERT_TRUE(locale.goed());
    LogVanger vanger;
    bool gelukt = false;
    EXPECT_EQ(leesInteger("1,234"), 1234);
    EXPECT_EQ(leesInteger("1,234,567"), 1234567);
    EXPECT_FLOAT_EQ(leesFloat("1,234.5", gelukt), 1234.5f);
    EXPECT_TRUE(gelukt);
    EXPECT_FLOAT_EQ(leesFloat("3.5", gelukt), 3.5f);
    EXPECT_EQ(vanger.aantal(wxLOG_Error), 0u);

    EXPECT_EQ(kommagetalNaarTekst(1234.5f, 2), "1,234.50");
    EXPECT_EQ(kommagetalNaarTekst(0.0f, 2), "0.00");
    EXPECT_EQ(kommagetalNaarTekst(1234567.0f, 0), "1,234,567");
    EXPECT_EQ(kommagetalNaarTekst(-2.5f, 1), "-2.5");
    EXPECT_EQ(kommagetalNaarTekst(2.0f, 0).Find('.'), wxNOT_FOUND);
    EXPECT_EQ(geheelGetalNaarTekst(-1234567), "-1234567");
}

TEST(DesktopFunktiesGetallen, nederlandseLocale)
{
    MetLocale locale(wxLANGUAGE_DUTCH);
    ASSERT_TRUE(locale.goed());
    LogVanger vanger;
    bool gelukt = false;
    EXPECT_FLOAT_EQ(leesFloat("1.234,5", gelukt), 1234.5f);
    EXPECT_TRUE(gelukt);
    EXPECT_FLOAT_EQ(leesFloat("0,25", gelukt), 0.25f);
    EXPECT_EQ(leesInteger("1.234"), 1234);
    EXPECT_EQ(vanger.aantal(wxLOG_Error), 0u);
    EXPECT_EQ(leesInteger("1,5"), 0);
    EXPECT_EQ(vanger.aantal(wxLOG_Error), 1u);
    // The full stop is a thousands separator here, but only in groups of
    // three: "3.5" is no number, never 35.
    EXPECT_EQ(leesFloat("3.5", gelukt), 0.0f);
    EXPECT_FALSE(gelukt);
    EXPECT_TRUE(vanger.bevat(wxS("Expected a number such as 1234,56 or 1.234,56."))) << vanger.alles();

    EXPECT_EQ(kommagetalNaarTekst(1234.5f, 2), "1.234,50");
    EXPECT_EQ(kommagetalNaarTekst(0.0f, 2), "0,00");
    EXPECT_EQ(kommagetalNaarTekst(7.0f, 0), "7");
    EXPECT_EQ(geheelGetalNaarTekst(1234), "1234");
}

// A separator is a thousands separator only in a canonical grouping; every
// other text that is not a number in the locale's form is refused whole.
TEST(DesktopFunktiesGetallen, groeperingAlleenCanoniek)
{
    MetLocale locale(wxLANGUAGE_ENGLISH_US);
    ASSERT_TRUE(locale.goed());
    struct Geval
    {
        const char* tekst;
        bool getal;
        float waarde;
    };
    const Geval gevallen[] = {
        {"1,5", false, 0},        {"0,045", false, 0},     {"1,50", false, 0},      {"12,3456", false, 0},
        {",500", false, 0},       {"1,,500", false, 0},    {"1,500.5,0", false, 0}, {"1.5.5", false, 0},
        {"1,500", true, 1500},    {"12,345.5", true, 12345.5f}, {"1,234,567", true, 1234567}, {"0.045", true, 0.045f},
        {"-1,000.25", true, -1000.25f}, {".5", true, 0.5f}, {"1e3", false, 0}, {"0x10", false, 0},
        {"1 500", false, 0},      {"-", false, 0},         {".", false, 0},
    };
    for (const Geval& g : gevallen)
    {
        LogVanger vanger;
        bool gelukt = false;
        const float waarde = leesFloat(g.tekst, gelukt);
        EXPECT_EQ(gelukt, g.getal) << g.tekst;
        EXPECT_EQ(isGetal(g.tekst, true), g.getal) << g.tekst;
        if (g.getal)
        {
            EXPECT_FLOAT_EQ(waarde, g.waarde) << g.tekst;
        }
        else
        {
            EXPECT_EQ(waarde, 0.0f) << g.tekst;
            // The message names the text and the form a number must have.
            EXPECT_TRUE(vanger.bevat(wxString::FromUTF8(g.tekst))) << vanger.alles();
            EXPECT_TRUE(vanger.bevat(wxS("Expected a number such as 1234.56 or 1,234.56."))) << vanger.alles();
        }
    }
    EXPECT_EQ(leesInteger("1,5"), 0);
    EXPECT_EQ(leesInteger("1,500"), 1500);
}

TEST(DesktopFunktiesTekst, bestandsNamenFilterEnSpecialeTekens)
{
    EXPECT_EQ(maakVeiligeBestandsNaam("a b*c?d&e%f"), "a_b_star_c_qm_d_and_e_percent_f");
    EXPECT_EQ(maakVeiligeBestandsNaam("/map:x\"y"), "/map:x\"y");
    EXPECT_EQ(maakBestandFilter("png", "PNG images"), "PNG images (*.png) |*.png");
    EXPECT_EQ(verwijderSpecialeTekens("R&D <test> 1.5"), "RD test 15");
    EXPECT_EQ(verwijderSpecialeTekens("!@#$%^&*(),.`~<>?/:;\"\\|{}[]="), "");
    EXPECT_EQ(verwijderSpecialeTekens("a-b_c'd+e f"), "a-b_c'd+e f");
}

TEST(DesktopFunktiesVerkenner, toontBestandOfValtTerugOpMap)
{
    std::vector<std::vector<wxString>> gestart;
    std::vector<wxString> geopend;
    std::function<void(int)> einde;
    bool startLukt = true, openLukt = true;
    VerkennerDiensten nep;
    nep.startProces = [&](const std::vector<wxString>& argv, std::function<void(int)> bijEinde)
    {
        gestart.push_back(argv);
        einde = bijEinde;
        return startLukt;
    };
    nep.openMap = [&](const wxString& map)
    {
        geopend.push_back(map);
        return openLukt;
    };
    VerkennerDiensten vorige = zetVerkennerDiensten(nep);

    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("verkenner")) + "/a b'c";
    ASSERT_TRUE(wxFileName::Mkdir(map));
    const wxString pad = map + "/x\"y.txt";
    ASSERT_TRUE(wxFile().Create(pad));

    // A missing file starts nothing.
    EXPECT_EQ(toonInVerkenner(wxFileName(map + "/weg.txt")), 2);
    EXPECT_TRUE(gestart.empty());
    EXPECT_TRUE(geopend.empty());

    EXPECT_EQ(toonInVerkenner(wxFileName(pad)), 0);
    ASSERT_EQ(gestart.size(), 1u);
    const std::vector<wxString>& argv = gestart[0];
    EXPECT_EQ(argv[0], "gdbus");
    EXPECT_NE(std::find(argv.begin(), argv.end(), "org.freedesktop.FileManager1.ShowItems"), argv.end());
    const wxString uris = "['" + maakBestandsUri(pad) + "']";
    EXPECT_NE(std::find(argv.begin(), argv.end(), uris), argv.end());
    EXPECT_FALSE(maakBestandsUri(pad).Contains("'"));
    EXPECT_TRUE(geopend.empty());
    // Success on the bus: no folder; failure: the folder instead.
    einde(0);
    EXPECT_TRUE(geopend.empty());
    einde(1);
    ASSERT_EQ(geopend.size(), 1u);
    EXPECT_EQ(geopend[0], map);

    // No file manager and nothing opens the folder either: the user is
    // told, with the folder's path.
    {
        LogVanger log;
        openLukt = false;
        einde(1);
        EXPECT_TRUE(log.bevat(wxS("No program on this desktop could open the folder ") + map)) << log.alles();
        openLukt = true;
    }

    // gdbus cannot start: the folder at once; nothing works: 2, said.
    geopend.clear();
    startLukt = false;
    EXPECT_EQ(toonInVerkenner(wxFileName(pad)), 0);
    EXPECT_EQ(geopend.size(), 1u);
    openLukt = false;
    {
        LogVanger log;
        EXPECT_EQ(toonInVerkenner(wxFileName(pad)), 2);
        EXPECT_TRUE(log.bevat(map)) << log.alles();
    }

    zetVerkennerDiensten(vorige);
}

TEST(DesktopFunktiesVerkenner, bestandsUri)
{
    EXPECT_EQ(maakBestandsUri("/a/b-c_d.e~f"), "file:///a/b-c_d.e~f");
    EXPECT_EQ(maakBestandsUri("/a b/'\"%[]"), "file:///a%20b/%27%22%25%5B%5D");
    EXPECT_EQ(maakBestandsUri(wxString::FromUTF8("/é")), "file:///%C3%A9");
}

TEST(DesktopFunktiesVerkenner, echteStarterMeldtAfloopcode)
{
    // The real runner, borrowed from the installed services, on harmless
    // programs: the exit code must come back through the event loop.
    VerkennerDiensten echt = zetVerkennerDiensten(VerkennerDiensten());
    ASSERT_TRUE(echt.startProces);
    struct Geval { std::vector<wxString> argv; bool nul; };
    const Geval gevallen[] = {{{"true"}, true}, {{"false"}, false}};
    for (const Geval& g : gevallen)
    {
        int code = -12345;
        ASSERT_TRUE(echt.startProces(g.argv, [&](int c) { code = c; }));
        MorvikTest::wachtTot([&] { return code != -12345; });
        ASSERT_NE(code, -12345) << g.argv[0];
        EXPECT_EQ(code == 0, g.nul) << g.argv[0];
    }
    // A program that does not exist never reports success.
    int code = -12345;
    if (echt.startProces({"/geen/zulk/programma"}, [&](int c) { code = c; }))
    {
        MorvikTest::wachtTot([&] { return code != -12345; });
        EXPECT_NE(code, 0);
    }
}
}
