// The IPv4 socket address: texts, the configuration and the wxWidgets form.
#include "desktopSocket.h"

#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>

namespace MORVIK_PROEF_BESTAND
{

TEST(ZembrelDesktopIPv4Socket, TekstEnPoortTabel)
{
    struct Geval
    {
        const char* tekst;
        uint16_t poort;
        const char* verwacht; // with the port
        bool geldig;
    };
    const Geval gevallen[] = {
        {"192.168.001.010", 8080, "192.168.1.10:8080", true},
        {"192.168.101.5", 2069, "192.168.101.5:2069", true}, // the inner zero of 101 stays
        {"0.0.0.0", 2069, "0.0.0.0:2069", true},             // all interfaces, when the user asks for it
        {"127.0.0.1", 1024, "127.0.0.1:1024", true},
        {"localhost", 2069, "127.0.0.1:2069", true},
        {"010.000.001.099", 80, "10.0.1.99:80", true}, // never octal
        {" 10.1.2.3 ", 80, "10.1.2.3:80", true},
        // Refused, and never turned into some other address.
        {"300.1.1.1", 2069, "127.0.0.1:2069", false},
        {"1.2.3.4.5", 2069, "127.0.0.1:2069", false},
        {"1.2.3", 2069, "127.0.0.1:2069", false},
        {"1..2.3", 2069, "127.0.0.1:2069", false},
        {"", 2069, "127.0.0.1:2069", false},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.tekst);
        ZembrelDesktopIPv4Socket adres(wxString::FromUTF8(g.tekst), g.poort);
        EXPECT_EQ(adres.geefAdresTekst(true), wxString::FromUTF8(g.verwacht));
        EXPECT_EQ(adres.isGeldig(), g.geldig);
        // The netmask is the same for each row, the refused ones included.
        EXPECT_EQ(adres.geefNetmasker(), maakIPv4Woord(0, 255, 255, 255));
    }
    ZembrelDesktopIPv4Socket adres("192.168.1.10", 2069);
    EXPECT_EQ(adres.geefAdresTekst(false), "192.168.1.10") << "no colon, no port";
    // Read from the low end: C0 is 192, A8 is 168, 01 is 1 and 0A is 10.
    EXPECT_EQ(adres.geefAdres(), 0x0A01A8C0u) << "first octet in the lowest byte";
}

TEST(ZembrelDesktopIPv4Socket, Normaliseer)
{
    // Leading zeros go per group between dots, and a group of only zeros keeps one. A group with a
    // letter in it, such as "01x", stays as it is, while "010" after "host." still becomes "10".
    const char* const paren[][2] = {
        {"010.000.001.099", "10.0.1.99"}, {"192.168.101.005", "192.168.101.5"}, {"000.00.0.1", "0.0.0.1"},
        {"host.010", "host.10"},          {"a0b.01x", "a0b.01x"},               {"", ""},
    };
    for (const auto& paar : paren)
    {
        wxString tekst = paar[0];
        ZembrelDesktopIPv4Socket::normaliseer(tekst);
        EXPECT_EQ(tekst, paar[1]) << paar[0];
    }
}

TEST(ZembrelDesktopIPv4Socket, ConverteerHeenEnTerug)
{
    ZembrelDesktopIPv4Socket adres("192.168.001.010", 2069);
    wxIPV4address wx;
    adres.converteer(wx);
    EXPECT_EQ(wx.IPAddress(), "192.168.1.10");
    EXPECT_EQ(wx.Service(), 2069u);

    ZembrelDesktopIPv4Socket terug;
    terug.converteerWX(wx);
    EXPECT_EQ(terug.geefAdresTekst(true), "192.168.1.10:2069");
    // Only the part after the last colon is compared; the host part is left open.
    EXPECT_EQ(ZembrelDesktopIPv4Socket("127.0.0.1", 80).geefHostTekst(true).AfterLast(':'), "80");
}

TEST(ZembrelDesktopIPv4Socket, Konfiguratie)
{
    const wxString bestand = wxString::FromUTF8(MorvikTest::nieuweMap("socketconfig")) + "/instellingen.conf";
    // Only this local file is used, so no settings of the user or the system can influence the
    // result.
    wxFileConfig config(wxEmptyString, wxEmptyString, bestand, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // The keys read and written below are relative to this path.
    config.SetPath("/Voorkeuren");

    // An empty store: the safe default.
    ZembrelDesktopIPv4Socket leeg(&config, "a", "b");
    EXPECT_EQ(leeg.geefAdresTekst(true), "127.0.0.1:1024");

    // A last octet of 128 or more is stored as a negative integer and read back unchanged.
    ZembrelDesktopIPv4Socket adres("192.168.1.200", 2069);
    adres.schrijfKonfiguratie(&config, "a", "b");
    // The octet 200 lands in the highest byte, giving 0xC801A8C0. That is above 0x7FFFFFFF, so as
    // a signed 32-bit number it is negative.
    EXPECT_LT(config.ReadLong("HuidigeHTTPServerAdres", 0), 0);
    ZembrelDesktopIPv4Socket gelezen(&config, "a", "b");
    EXPECT_EQ(gelezen.geefAdresTekst(true), "192.168.1.200:2069");
    EXPECT_EQ(gelezen.geefAdres(), adres.geefAdres());

    // A port outside 1..65535 is not cut to its low 16 bits.
    for (long poort : {70000L, 0L, -5L})
    {
        config.Write("HuidigeHTTPServerPoort", poort);
        EXPECT_EQ(ZembrelDesktopIPv4Socket(&config, "a", "b").geefPoort(), 1024) << poort;
    }
}
}
