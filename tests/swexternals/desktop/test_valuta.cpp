// The currency value: its text form, the parse rules, validity and the
// configuration entries.
#include "valuta.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // One line of text with the result of parse and the fields it leaves in an object that started
    // empty, also when the line is refused.
    struct ParseGeval
    {
        const char* naam;
        const wchar_t* regel;
        int resultaat;
        const wchar_t* kode;
        const wchar_t* beschrijving;
        const wchar_t* symbool;
    };

    // The form is code, two tabs, description, two tabs, symbol, with a code of exactly 3
    // characters and at most 48 and 5 for the others. Reading stops at the first fault:
    // "EUR\t\tEuro\tE" gives 2 with EUR and Euro filled in and no symbol. A symbol that is too
    // long is stored all the same.
    const ParseGeval parseGevallen[] = {
        {"ongedefinieerd", L"ZZZ\t\tUndefined\t\tUndef", 0, L"ZZZ", L"Undefined", L"Undef"},
        {"euro met spaties", L"EUR\t\t European Union Euro \t\t\u20AC ", 0, L"EUR", L" European Union Euro ",
         L"\u20AC "},
        {"kode van twee tekens", L"EU\t\tEuro\t\tE", 2, L"EU", L"", L""},
        {"kode van vier tekens", L"EURO\t\tEuro\t\tE", 2, L"EURO", L"", L""},
        {"geen tab", L"EUR", 2, L"EUR", L"", L""},
        {"een tab na kode", L"EUR\tEuro\t\tE", 2, L"EUR", L"", L""},
        {"een tab na beschrijving", L"EUR\t\tEuro\tE", 2, L"EUR", L"Euro", L""},
        {"geen symbool-deel", L"EUR\t\tEuro", 2, L"EUR", L"Euro", L""},
        {"beschrijving van 48", L"ABC\t\t123456789012345678901234567890123456789012345678\t\tS", 0, L"ABC",
         L"123456789012345678901234567890123456789012345678", L"S"},
        {"beschrijving van 49", L"ABC\t\t1234567890123456789012345678901234567890123456789\t\tS", 2, L"ABC",
         L"1234567890123456789012345678901234567890123456789", L""},
        {"symbool van 5", L"ABC\t\tAbc\t\t12345", 0, L"ABC", L"Abc", L"12345"},
        {"symbool van 6 wordt toch gezet", L"ABC\t\tAbc\t\t123456", 2, L"ABC", L"Abc", L"123456"},
        {"tabs in symbool horen erbij", L"ABC\t\tAbc\t\t\t\tx", 0, L"ABC", L"Abc", L"\t\tx"},
        {"leeg symbool", L"ABC\t\tAbc\t\t", 0, L"ABC", L"Abc", L""},
        {"lege regel", L"", 2, L"", L"", L""},
    };
}

TEST(Valuta, ParseVolgensTekstvorm)
{
    for (const ParseGeval& g : parseGevallen)
    {
        SCOPED_TRACE(g.naam);
        // Old values in all three fields show that a successful parse replaces each of them, also
        // with an empty symbol.
        Valuta v(wxS("QQQ"), wxS("oud"), wxS("o"));
        EXPECT_EQ(v.parse(g.regel), g.resultaat);
        if (g.resultaat == 0)
        {
            EXPECT_EQ(v.geefKode(), wxString(g.kode));
            EXPECT_EQ(v.geefBeschrijving(), wxString(g.beschrijving));
            EXPECT_EQ(v.geefSymbool(), wxString(g.symbool));
            // An accepted line must come back character for character, including outer spaces and
            // tabs inside the symbol.
            EXPECT_EQ(v.naarTekst(), wxString(g.regel));
        }
        // The constructor from text starts from empty fields and keeps what
        // was read up to the fault.
        Valuta uitTekst{wxString(g.regel)};
        // Checked for refused lines as well, because a constructor has no result code to return:
        // for the symbol of six characters, "123456" is still there.
        EXPECT_EQ(uitTekst.geefKode(), wxString(g.kode));
        EXPECT_EQ(uitTekst.geefBeschrijving(), wxString(g.beschrijving));
        EXPECT_EQ(uitTekst.geefSymbool(), wxString(g.symbool));
    }
}

TEST(Valuta, Geldigheid)
{
    struct Geval
    {
        const char* naam;
        Valuta valuta;
        bool geldig;
    };
    // One undefined part is enough to make a currency invalid, whatever the other two hold. The
    // lengths are tried on both sides of a limit, 48 against 49 for the description, while an
    // empty description or symbol is allowed.
    const Geval gevallen[] = {
        {"standaard is ongedefinieerd", Valuta(), false},
        {"euro met spaties", Valuta(wxS("EUR"), wxS(" European Union Euro "), wxString(L"\u20AC ")), true},
        {"kode ZZZ", Valuta(wxS("ZZZ"), wxS("Something"), wxS("S")), false},
        {"beschrijving Undefined", Valuta(wxS("ABC"), wxS("Undefined"), wxS("S")), false},
        {"symbool Undef", Valuta(wxS("ABC"), wxS("Abc"), wxS("Undef")), false},
        {"kode te kort", Valuta(wxS("AB"), wxS("Abc"), wxS("S")), false},
        {"kode te lang", Valuta(wxS("ABCD"), wxS("Abc"), wxS("S")), false},
        {"beschrijving 49", Valuta(wxS("ABC"), wxString('x', 49), wxS("S")), false},
        {"beschrijving 48", Valuta(wxS("ABC"), wxString('x', 48), wxS("S")), true},
        {"symbool 6", Valuta(wxS("ABC"), wxS("Abc"), wxS("123456")), false},
        {"lege beschrijving en symbool", Valuta(wxS("ABC"), wxS(""), wxS("")), true},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(g.valuta.isGeldig(), g.geldig);
    }
}

TEST(Valuta, OngedefinieerdeTekstvormGaatHeenEnTerug)
{
    Valuta ongedefinieerd;
    EXPECT_EQ(ongedefinieerd.naarTekst(), wxS("ZZZ\t\tUndefined\t\tUndef"));
    Valuta terug(wxS("EUR"), wxS("Euro"), wxS("E"));
    // parse judges only the form, so it accepts the undefined currency with 0; isGeldig judges the
    // content and refuses it.
    EXPECT_EQ(terug.parse(ongedefinieerd.naarTekst()), 0);
    EXPECT_EQ(terug.naarTekst(), ongedefinieerd.naarTekst());
    EXPECT_FALSE(terug.isGeldig());
}

TEST(Valuta, ConfigSchrijvenEnLezenPerKode)
{
    wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("valutaconfig")) + "/morvik.ini";
    wxFileConfig config(wxS("Morvik"), wxEmptyString, pad, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // wxConfig replaces environment variables in values it reads, and "US$" contains the dollar
    // sign that starts one. Switched off, the text comes back as written.
    config.SetExpandEnvVars(false);

    Valuta usd(wxS("USD"), wxS(" United States Dollar "), wxS("US$"));
    // The code goes into one fixed entry, the description and symbol into a group named after the
    // code, here "USDData)". The closing parenthesis belongs to the key: changing it would leave
    // stored currencies unfound.
    EXPECT_EQ(usd.schrijfConfig(&config, wxS("/Voorkeuren")), 0);
    EXPECT_EQ(config.Read(wxS("/Voorkeuren/Valuta/kode"), wxString()), wxS("USD"));
    EXPECT_EQ(config.Read(wxS("/Voorkeuren/Valuta/USDData)/beschrijving"), wxString()), wxS(" United States Dollar "));
    EXPECT_EQ(config.Read(wxS("/Voorkeuren/Valuta/USDData)/symbool"), wxString()), wxS("US$"));

    Valuta gelezen;
    EXPECT_EQ(gelezen.leesConfig(&config, wxS("/Voorkeuren")), 0);
    EXPECT_EQ(gelezen.naarTekst(), usd.naarTekst());

    // A code changed by hand: its own entries when they exist...
    Valuta gbp(wxS("GBP"), wxS("Great Britain Pound"), wxString(L"GB\u00A3"));
    gbp.schrijfConfig(&config, wxS("/Voorkeuren"));
    config.Write(wxS("/Voorkeuren/Valuta/kode"), wxS("USD"));
    config.Write(wxS("/Voorkeuren/Valuta/kode"), wxS("GBP"));
    // The code is read first and decides which group supplies the other two fields.
    gelezen.leesConfig(&config, wxS("/Voorkeuren"));
    EXPECT_EQ(gelezen.naarTekst(), gbp.naarTekst());
    // ... the defaults when there are none; the USD entries stay in the store.
    config.Write(wxS("/Voorkeuren/Valuta/kode"), wxS("CHF"));
    gelezen.leesConfig(&config, wxS("/Voorkeuren"));
    // The object held the pound before this read. Its description and symbol give way to the
    // defaults, while the code CHF is kept from the store.
    EXPECT_EQ(gelezen.naarTekst(), wxS("CHF\t\tUndefined\t\tUndef"));
    EXPECT_TRUE(config.HasEntry(wxS("/Voorkeuren/Valuta/USDData)/symbool")));

    // An empty store gives the undefined currency.
    Valuta leeg(wxS("EUR"), wxS("Euro"), wxS("E"));
    // Nothing is stored under this path, yet the euro in the object does not survive: missing
    // entries count as the undefined currency.
    leeg.leesConfig(&config, wxS("/Elders"));
    EXPECT_EQ(leeg.naarTekst(), Valuta().naarTekst());
}

TEST(ValutaLijst, KopieKloontEnBezitEigenEntries)
{
    ValutaLijst lijst;
    // The list is handed the new object itself and the test does not delete it; the other form of
    // voegToe takes a value.
    lijst.voegToe(new Valuta(wxS("EUR"), wxS("Euro"), wxS("E")));
    lijst.voegToe(Valuta());
    ValutaLijst kopie(lijst);
    ASSERT_EQ(kopie.aantal(), 2u);
    // Different addresses show that the copy has objects of its own, so a new code in the copy
    // leaves the source at EUR.
    EXPECT_NE(kopie.geef(0), lijst.geef(0));
    kopie.geef(0)->zetKode(wxS("USD"));
    EXPECT_EQ(lijst.geef(0)->geefKode(), wxS("EUR"));

    // The source is also the target: 2 entries must become 4. A loop that looked at the growing
    // count would not end.
    lijst.voegKlonenToe(lijst);
    ASSERT_EQ(lijst.aantal(), 4u);
    EXPECT_EQ(lijst.geef(2)->geefKode(), wxS("EUR"));
    // Index 4 is one past the last of four entries and gives null.
    EXPECT_EQ(lijst.geef(4), nullptr);

    // Assignment replaces what the copy held: 4 entries, not 2 + 4.
    kopie = lijst;
    EXPECT_EQ(kopie.aantal(), 4u);
    kopie.leeg();
    EXPECT_TRUE(kopie.isLeeg());
}
}
