/*
 * Runs the settings class against real files below the test home and checks what comes back,
 * including the fallbacks for missing or unusable values. The tests use application names of their
 * own, and the name decides the file, so values written by one don't reach another. Where storage
 * itself is checked, a first object writes and leaves scope before a second object of the same
 * name reads. The date and font tests read through the object that wrote, so they cover conversion
 * only.
 */
#include "zembrelWxConfig.h"

#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/fontdata.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/settings.h>

#include <sys/stat.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // The same text form as the stored creation date, so the tests can compare plain strings.
    wxString vandaagTekst() { return wxDateTime::Today().Format("%Y-%m-%d"); }
}

TEST(ZembrelWxConfig, EersteGebruikSchrijftAanmaakDatumNaarEigenXdgBestand)
{
    const wxString pad = ZembrelWxConfig::geefLokaalBestandPad("ConfigEerste");
    // Inside the private test home, below XDG_CONFIG_HOME.
    EXPECT_TRUE(pad.StartsWith(wxString::FromUTF8(getenv("XDG_CONFIG_HOME")))) << pad;
    EXPECT_TRUE(pad.EndsWith("/ConfigEerste/ConfigEerste.conf")) << pad;
    {
        ZembrelWxConfig config("ConfigEerste", "Zembrel Embedded Systemen", wxEmptyString);
        // Nothing has been written yet at this point, so the date can only come from the
        // constructor.
        EXPECT_EQ(config.Read("/Statistiek/KonfigAangemaakt", wxString()), vandaagTekst());
        config.Write("/Voorkeuren/Iets", 42L);
        config.Write("/Voorkeuren/Aan", true);
        ASSERT_TRUE(config.Flush());
    }
    ASSERT_TRUE(wxFileName::FileExists(pad));
    struct stat st;
    ASSERT_EQ(stat(pad.fn_str(), &st), 0);
    // The mask keeps the bits for group and others: mode 0600 gives 0 and passes, 0644 gives 044
    // and fails.
    EXPECT_EQ(st.st_mode & 0077, 0u) << "the settings file must not be readable by others";

    ZembrelWxConfig weer("ConfigEerste", "Zembrel Embedded Systemen", wxEmptyString);
    EXPECT_EQ(weer.Read("/Voorkeuren/Iets", 0L), 42);
    // The default 7 is neither 0 nor 1, so a key that was lost can't pass for a stored boolean.
    EXPECT_EQ(weer.Read("/Voorkeuren/Aan", 7L), 1) << "booleans are kept as 0 and 1";
}

TEST(ZembrelWxConfig, KonfigAangemaaktGevallen)
{
    struct Geval
    {
        const char* opgeslagen;
        wxString verwacht;
    };
    const Geval gevallen[] = {
        {"2019-03-07", "2019-03-07"},   // an earlier day stays
        {"geen datum", vandaagTekst()}, // not a date: replaced by today
        {"", vandaagTekst()},           // empty: replaced as well
    };
    int nr = 0;
    for (const Geval& g : gevallen)
    {
        // A number per case gives each its own file, so the date left by one case can't decide the
        // next.
        const wxString naam = wxString::Format("ConfigAangemaakt%d", nr++);
        {
            ZembrelWxConfig config(naam, "Zembrel", wxEmptyString);
            // Overwrites the date that this object's constructor put there. The object must be
            // gone before the next one opens the file, because it is the second constructor that
            // judges the text.
            config.Write("/Statistiek/KonfigAangemaakt", wxString(g.opgeslagen));
        }
        ZembrelWxConfig config(naam, "Zembrel", wxEmptyString);
        EXPECT_EQ(config.Read("/Statistiek/KonfigAangemaakt", wxString()), g.verwacht) << g.opgeslagen;
    }
}

TEST(ZembrelWxConfig, LeesDatum)
{
    ZembrelWxConfig config("ConfigDatum", "Zembrel", wxEmptyString);
    config.Write("/Test/Datum", "2021-12-31");
    EXPECT_EQ(config.leesDatum("/Test/Datum").Format("%Y-%m-%d"), "2021-12-31");
    EXPECT_EQ(config.leesDatum("/Test/Ontbreekt"), wxDateTime::Today());
    config.Write("/Test/Onzin", "xyz");
    EXPECT_EQ(config.leesDatum("/Test/Onzin"), wxDateTime::Today());
}

TEST(ZembrelWxConfig, FontHeenEnTerug)
{
    ZembrelWxConfig config("ConfigFont", "Zembrel", wxEmptyString);
    wxFont font(wxFontInfo(13).Family(wxFONTFAMILY_TELETYPE).Bold());
    ASSERT_TRUE(font.IsOk());
    wxFontData schrijven;
    schrijven.SetChosenFont(font);
    schrijven.SetColour(wxColour(10, 20, 30));
    schrijven.SetEncoding(wxFONTENCODING_UTF8);
    config.schrijfFont("/Voorkeuren", schrijven);
    // The red part sits in the lowest byte: 10 + 20 * 256 + 30 * 65536 = 1971210.
    EXPECT_EQ(config.Read("/Voorkeuren/Kleur", 0L), 10 + (20 << 8) + (30 << 16)) << "colour as 0x00BBGGRR";
    EXPECT_EQ(config.Read("/Voorkeuren/Font/InheemseBeschrijving", wxString()), font.GetNativeFontInfoDesc());

    wxFontData lezen;
    // leesFont needs an initial font to fall back on. The bold weight checked below is not taken
    // from this one but from the stored description.
    lezen.SetInitialFont(*wxNORMAL_FONT);
    ASSERT_EQ(config.leesFont("/Voorkeuren", lezen), 0);
    EXPECT_EQ(lezen.GetChosenFont().GetPointSize(), 13);
    EXPECT_EQ(lezen.GetChosenFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(lezen.GetColour(), wxColour(10, 20, 30));
    EXPECT_EQ(lezen.GetEncoding(), wxFONTENCODING_UTF8);
}

TEST(ZembrelWxConfig, FontLezenRandgevallen)
{
    ZembrelWxConfig config("ConfigFontRand", "Zembrel", wxEmptyString);

    // No initial font: nothing changes.
    wxFontData zonder;
    // 2 means that no initial font was given, as opposed to 1 for a stored description that can't
    // be used.
    EXPECT_EQ(config.leesFont("/Leeg", zonder), 2);

    // Nothing stored: the initial font, black.
    wxFontData standaard;
    standaard.SetInitialFont(*wxNORMAL_FONT);
    // Green is set beforehand so that black afterwards proves the colour was overwritten and not
    // merely left alone.
    standaard.SetColour(*wxGREEN);
    ASSERT_EQ(config.leesFont("/Leeg", standaard), 0);
    EXPECT_EQ(standaard.GetChosenFont().GetNativeFontInfoDesc(), wxNORMAL_FONT->GetNativeFontInfoDesc());
    EXPECT_EQ(standaard.GetColour(), *wxBLACK);

    // Only a colour of 255 stored: pure red.
    config.Write("/Rood/Kleur", 255L);
    wxFontData rood;
    rood.SetInitialFont(*wxNORMAL_FONT);
    ASSERT_EQ(config.leesFont("/Rood", rood), 0);
    // 255 is 0x0000FF, which fills only the lowest byte. With the byte order turned round this
    // would come out blue.
    EXPECT_EQ(rood.GetColour(), wxColour(255, 0, 0));

    // An unusable description: 1 and the font data untouched.
    config.Write("/Kapot/Font/InheemseBeschrijving", "");
    wxFontData kapot;
    kapot.SetInitialFont(*wxNORMAL_FONT);
    kapot.SetColour(*wxBLUE);
    EXPECT_EQ(config.leesFont("/Kapot", kapot), 1);
    EXPECT_EQ(kapot.GetColour(), *wxBLUE);
    // The chosen font was never set on this object, so it must still be invalid after the failed
    // read.
    EXPECT_FALSE(kapot.GetChosenFont().IsOk());
}

TEST(ZembrelWxConfig, TekstenKomenTerugZoalsGeschreven)
{
    // Descriptions, paths and names are stored as the user typed them:
    // nothing that looks like an environment variable is expanded.
    const wxString teksten[] = {"A$HOME", "%PATH% dollar", "C:\\data\\stock.dbmk", "tab\there", "quote \" and ' end"};
    {
        ZembrelWxConfig config("ConfigTekst", "Zembrel Embedded Systemen", wxEmptyString);
        int i = 0;
        for (const wxString& t : teksten)
            config.Write(wxString::Format("/Test/t%d", i++), t);
        ASSERT_TRUE(config.Flush());
    }
    ZembrelWxConfig weer("ConfigTekst", "Zembrel Embedded Systemen", wxEmptyString);
    int i = 0;
    // Both loops count from 0 over the same array, so key t0 to t4 meets the text it was written
    // with.
    for (const wxString& t : teksten)
        EXPECT_EQ(weer.Read(wxString::Format("/Test/t%d", i++), wxString()), t);
}
}
