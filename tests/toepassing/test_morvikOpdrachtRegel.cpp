// The command line read in the process: the option table, and the server
// address split once at its last ':' with a port from 1 to 65535 and a host
// that must resolve (never a wildcard address for a bad one).
#include "morvikOpdrachtRegel.h"

#include <gtest/gtest.h>
#include <wx/cmdline.h>

#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Builds an argv as main gets it. The words are taken by value because the parser is handed
    // writable pointers into them, which hold until this function returns.
    MorvikOpdrachtRegel::Uitkomst lees(MorvikOpdrachtRegel& regel, std::vector<std::string> woorden)
    {
        // The program's name goes in before any pointer is taken: an insert moves the strings, and
        // pointers to their text would dangle.
        woorden.insert(woorden.begin(), "morvik");
        std::vector<char*> argv;
        for (std::string& w : woorden)
            argv.push_back(w.data());
        // The closing null is not counted: {"-h"} gives a count of 2 and an array of three
        // pointers.
        argv.push_back(nullptr);
        return regel.lees(static_cast<int>(woorden.size()), argv.data());
    }
}

// Each text is read into an address that already holds another value, so that a refusal can be
// seen to leave it alone.
TEST(MorvikOpdrachtRegel, Adressen)
{
    struct Geval
    {
        const char* tekst;
        const char* verwacht; // empty: refused
    };
    const std::vector<Geval> gevallen = {
        {"127.0.0.1", "127.0.0.1:2069"},
        {"127.0.0.1:8080", "127.0.0.1:8080"},
        {"localhost:8080", "127.0.0.1:8080"},
        {"192.168.1.5", "192.168.1.5:2069"},
        {"192.168.1.5:65535", "192.168.1.5:65535"},
        {":9000", "127.0.0.1:9000"},
        {"", "127.0.0.1:2069"},
        {"0.0.0.0:1", "0.0.0.0:1"},
        {"127.0.0.1:0", ""},
        {"127.0.0.1:70000", ""},
        {"127.0.0.1:65536", ""},
        {"127.0.0.1:abc", ""},
        {"127.0.0.1:", ""},
        {"127.0.0.1:-1", ""},
        {"127.0.0.1:+80", ""},
        {"127.0.0.1: 80", ""},
        {"127.0.0.1:0000080", ""},
        // Split at the last ':': the host "1.2.3.4:80" does not resolve.
        {"1.2.3.4:80:90", ""},
        {"[::1]:8080", ""},
        {"no-such-host.invalid", ""},
        {"no-such-host.invalid:8080", ""},
    };
    for (const Geval& geval : gevallen)
    {
        IPv4Adres adres(10, 9, 8, 7);
        adres.zetPoort(4321);
        wxString fout;
        const bool gelezen = MorvikOpdrachtRegel::leesAdres(wxString::FromUTF8(geval.tekst), adres, fout);
        if (*geval.verwacht)
        {
            EXPECT_TRUE(gelezen) << geval.tekst << ": " << fout;
            EXPECT_EQ(MorvikOpdrachtRegel::geefAdresTekst(adres), wxString::FromUTF8(geval.verwacht)) << geval.tekst;
        }
        else
        {
            EXPECT_FALSE(gelezen) << geval.tekst;
            // A refusal must come with a message for the user.
            EXPECT_FALSE(fout.empty()) << geval.tekst;
            EXPECT_EQ(MorvikOpdrachtRegel::geefAdresTekst(adres), wxS("10.9.8.7:4321")) << geval.tekst;
        }
    }
}

// Each block reads into a new object, so no option set by one command line is still set for the
// next.
TEST(MorvikOpdrachtRegel, Tabel)
{
    {
        MorvikOpdrachtRegel regel;
        EXPECT_EQ(lees(regel, {}), MorvikOpdrachtRegel::DOORGAAN);
        EXPECT_FALSE(regel.isTerminalModus());
        EXPECT_FALSE(regel.isAlleenLezen());
        EXPECT_FALSE(regel.bestandGegeven);
    }
    {
        MorvikOpdrachtRegel regel;
        // "-n" and "-nw" are options of their own: both are given here and each must set its own
        // field. The file's path is kept as it was typed.
        EXPECT_EQ(lees(regel, {"-m", "-n", "-ro", "-nw", "map/bestand.dbmk"}), MorvikOpdrachtRegel::DOORGAAN);
        EXPECT_TRUE(regel.geheugen);
        EXPECT_TRUE(regel.nieuw);
        EXPECT_TRUE(regel.alleenLezen);
        EXPECT_TRUE(regel.geenVenster);
        EXPECT_TRUE(regel.isTerminalModus());
        ASSERT_TRUE(regel.bestandGegeven);
        EXPECT_EQ(regel.bestand, wxS("map/bestand.dbmk"));
    }
    {
        MorvikOpdrachtRegel regel;
        EXPECT_EQ(lees(regel, {"--memory", "--readonly", "--nowindow"}), MorvikOpdrachtRegel::DOORGAAN);
        EXPECT_TRUE(regel.geheugen && regel.alleenLezen && regel.geenVenster);
    }
    {
        // The address implies terminal mode and read-only.
        MorvikOpdrachtRegel regel;
        // Neither -nw nor -ro is given, so both answers below can come only from the address.
        EXPECT_EQ(lees(regel, {"-a", "127.0.0.1:8080"}), MorvikOpdrachtRegel::DOORGAAN);
        EXPECT_TRUE(regel.adresGegeven);
        EXPECT_TRUE(regel.isTerminalModus());
        EXPECT_TRUE(regel.isAlleenLezen());
        EXPECT_EQ(MorvikOpdrachtRegel::geefAdresTekst(regel.serverAdres), wxS("127.0.0.1:8080"));
    }
    {
        MorvikOpdrachtRegel regel;
        // The long form takes its value after '='. The name is resolved and the port left out
        // becomes 2069.
        EXPECT_EQ(lees(regel, {"--address=localhost"}), MorvikOpdrachtRegel::DOORGAAN);
        EXPECT_EQ(MorvikOpdrachtRegel::geefAdresTekst(regel.serverAdres), wxS("127.0.0.1:2069"));
    }
    {
        // -p is read and must be a number; it sets no port.
        MorvikOpdrachtRegel regel;
        // The 9000 ends up in the field poort alone; the server's address keeps its default port.
        EXPECT_EQ(lees(regel, {"-p", "9000", "-a", "127.0.0.1"}), MorvikOpdrachtRegel::DOORGAAN);
        EXPECT_TRUE(regel.poortGegeven);
        EXPECT_EQ(regel.poort, 9000);
        EXPECT_EQ(regel.serverAdres.geefPoort(), 2069);
    }
    {
        MorvikOpdrachtRegel regel;
        // Help is neither an error nor a reason to go on, so it has an outcome of its own.
        EXPECT_EQ(lees(regel, {"-h"}), MorvikOpdrachtRegel::BEANTWOORD);
    }
    // In turn: a port that is no number, unknown options, a second file, -a without its value, and
    // addresses that leesAdres refuses.
    const std::vector<std::vector<std::string>> fouten = {
        {"--port=x"}, {"-p", "x"}, {"-x"}, {"--bestaatniet"}, {"a.dbmk", "b.dbmk"}, {"-a"},
        {"-a", "127.0.0.1:0"}, {"-a", "127.0.0.1:70000"}, {"-a", "127.0.0.1:abc"}, {"-a", "no-such-host.invalid"},
    };
    for (const auto& woorden : fouten)
    {
        MorvikOpdrachtRegel regel;
        EXPECT_EQ(lees(regel, woorden), MorvikOpdrachtRegel::FOUT) << woorden[0];
    }
}

TEST(MorvikOpdrachtRegel, GebruikEnVersie)
{
    const wxString gebruik = MorvikOpdrachtRegel::geefGebruik();
    EXPECT_TRUE(gebruik.Contains(wxS("\nUsage: morvik "))) << gebruik;
    // This also backs the order checks below: Find gives -1 for a missing text, which would pass
    // as lying before the other.
    for (const wxChar* deel : {wxS("--memory"), wxS("--new"), wxS("--readonly"), wxS("--nowindow"), wxS("--address"),
                               wxS("--port"), wxS("--version"), wxS("--help"), wxS("Morvik file (*.dbmk)")})
        EXPECT_TRUE(gebruik.Contains(deel)) << deel;
    // In the table's order.
    EXPECT_LT(gebruik.Find(wxS("--memory")), gebruik.Find(wxS("--address")));
    EXPECT_LT(gebruik.Find(wxS("--address")), gebruik.Find(wxS("--help")));

    const wxArrayString regels = MorvikOpdrachtRegel::geefVersieRegels();
    // The ASSERT keeps the next line from reading past the end of a shorter list.
    ASSERT_EQ(regels.size(), 2u);
    EXPECT_EQ(regels[1], wxS("Release date and version : 14.12.2024_3.9.2.a"));
    EXPECT_TRUE(MorvikOpdrachtRegel::geefOpstartTekst().StartsWith(wxS("Morvik version 3.9.2.a. ")));
}
}
