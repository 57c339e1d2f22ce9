// The program itself under a window manager: every top-level window it
// opens has the frame, title and buttons its style asks for.
#include "guitest.h"
#include "../morvikKindProces.h"
#include "../morvikTestApplikatie.h"
#include "testomgeving.h"
#include "vensterBeheerder.h"
#include "../programmaProef.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <fstream>
#include <sstream>
#include <string>

namespace MORVIK_PROEF_BESTAND
{

const char* const HOOFDVENSTER = "Morvik is now used";
const char* const BROWSER = "The Morvik Web Browser";
const char* const VERTONING = "Display the associated image";
const char* const STREEPJESKODE = "Manage bar codes";

using VensterBeheerder::XVenster;

std::string plekTekst(const VensterBeheerder::Plek& p)
{
    std::ostringstream uit;
    uit << p.x << "," << p.y << " " << p.breedte << "x" << p.hoogte;
    return uit.str();
}

// A data file with one collection of one item and one project, closed
// again; the program started on it asks nothing.
class MorvikVensterBeheer : public MorvikDBTest
{
protected:
    void SetUp() override
    {
        if (MorvikKindProces::programma().empty())
            GTEST_SKIP() << "the program was not built";
        ASSERT_TRUE(VensterBeheerder::draait());
        MorvikDBTest::SetUp();
        maakEnHeropen([&] {
            Verzameling v(wxS("Parts"), wxS("Drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
            Komponent k(v.naam, wxS("NE555"), wxS("DIP8"), wxS("Signetics"), wxS("A timer"), wxEmptyString,
                        wxEmptyString, wxS("Drawer 2"), 25, 0.35f, v.label, wxDateTime(2, wxDateTime::Jan, 2024),
                        wxDateTime(3, wxDateTime::Feb, 2024));
            ASSERT_EQ(app.voegToe(k, v, 1), 0);
            Projekt p(wxS("Blinker"), wxS("Two LEDs"), wxEmptyString, wxEmptyString, wxEmptyString, wxImage());
            ASSERT_EQ(app.voegToeProjekt(p, 1, 1), 0);
        });
        app.stopDatabase();
        app.sluit();
        bestand = std::string(pad.utf8_str());
    }

    // A home whose settings file holds the text.
    static std::string maakThuis(const std::string& naam, const std::string& instellingen)
    {
        const std::string thuis = MorvikTest::nieuweMap(naam);
        const std::string map = thuis + "/config/Morvik";
        EXPECT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(map), 0700, wxPATH_MKDIR_FULL));
        std::ofstream(map + "/Morvik.conf") << instellingen;
        return thuis;
    }

    static MorvikKindProces::Instellingen opHetScherm(const std::string& thuis)
    {
        MorvikKindProces::Instellingen instellingen;
        instellingen.metBeeldscherm = true;
        instellingen.home = thuis;
        return instellingen;
    }

    // The window of the child with the title, once the window manager shows
    // it and it stays put.
    static XVenster wachtOpVenster(const MorvikKindProces& kind, const char* titel, VensterBeheerder::Plek& plek)
    {
        XVenster venster = 0;
        std::string vorige;
        MorvikTest::wachtTot(
            [&] {
                venster = VensterBeheerder::zoekVenster(kind.geefPid(), titel);
                if (!venster || VensterBeheerder::wmToestand(venster) != VensterBeheerder::NORMAAL ||
                    VensterBeheerder::frameRanden(venster).size() != 4)
                    return false;
                plek = VensterBeheerder::buitenPlek(venster);
                const std::string nu = plekTekst(plek) + (VensterBeheerder::heeftToestand(venster, "_NET_WM_STATE_MAXIMIZED_VERT") ? "M" : "");
                const bool vast = nu == vorige;
                vorige = nu;
                return vast;
            },
            120000);
        return venster;
    }

    // Quits with the Quit command's key, in the main window the window
    // manager made active.
    static void sluit(MorvikKindProces& kind)
    {
        const XVenster hoofd = VensterBeheerder::zoekVenster(kind.geefPid(), HOOFDVENSTER);
        ASSERT_NE(hoofd, 0u) << kind.alles();
        const std::string id = std::to_string(hoofd);
        ASSERT_EQ(ProgrammaProef::kode({"xdotool", "windowactivate", "--sync", id, "key", "--delay", "30", "ctrl+q"}), 0);
        ASSERT_EQ(kind.wachtOpEinde(), 0) << kind.alles();
    }

    std::string bestand;
};

// Every top-level window the program opens gets the frame the window
// manager draws, with a title bar, and may be resized and maximised where
// its style asks for that.
TEST_F(MorvikVensterBeheer, ElkVensterHeeftZijnRand)
{
    const std::string thuis =
        maakThuis("rand-home", "[Voorkeuren]\ngebruikBrowser=1\ngebruikAfbeeldingVertoning=1\ngebruikMaakStreepjeskode=1\n"
                               "[Operationeel/Webbrowser]\nthuisbladzijde=about:blank\n");
    MorvikKindProces kind({bestand}, opHetScherm(thuis));
    const struct
    {
        const char* titel;
        bool maximaliseerbaar;
    } vensters[] = {
        {HOOFDVENSTER, true},
        {BROWSER, true},
        {VERTONING, true},
        {STREEPJESKODE, false},
    };
    for (const auto& v : vensters)
    {
        SCOPED_TRACE(v.titel);
        VensterBeheerder::Plek plek;
        const XVenster venster = wachtOpVenster(kind, v.titel, plek);
        ASSERT_NE(venster, 0u) << kind.alles();
        const std::vector<long> randen = VensterBeheerder::frameRanden(venster);
        ASSERT_EQ(randen.size(), 4u);
        EXPECT_GT(randen[2], 0) << "no title bar";
        EXPECT_GT(randen[0] + randen[1] + randen[3], 0) << "no border";
        EXPECT_TRUE(VensterBeheerder::magActie(venster, "_NET_WM_ACTION_RESIZE"));
        EXPECT_TRUE(VensterBeheerder::magActie(venster, "_NET_WM_ACTION_CLOSE"));
        if (v.maximaliseerbaar)
        {
            EXPECT_TRUE(VensterBeheerder::magActie(venster, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
        }
    }
    sluit(kind);
}

}
