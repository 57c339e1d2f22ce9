// The program itself under a window manager: every top-level window it
// opens has the frame, title and buttons its style asks for, and comes
// back where and as large as it was over real restarts.
#include "guitest.h"
#include "../morvikKindProces.h"
#include "../morvikTestApplikatie.h"
#include "testomgeving.h"
#include "programmaKlaar.h"
#include "vensterBeheerder.h"
#include "../programmaProef.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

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


// The places over restarts. Every window that keeps a place is moved and
// resized through the window manager as a user does it, the program quits
// and starts again on the same settings and data file, and the window
// manager shows each window where it was, as large as it was with its
// frame, maximised when it was.
enum class PlekSoort
{
    Gewoon,
    Hoek,
    Gemaximaliseerd,
    // One session on a smaller screen between: the program fits the windows
    // onto it, which is not the user's choice.
    KleinerScherm,
};

struct PlekGeval
{
    const char* naam;
    PlekSoort soort;
};

class MorvikVensterPlek : public MorvikVensterBeheer, public ::testing::WithParamInterface<PlekGeval>
{
};

namespace
{
    struct BewaardVenster
    {
        const char* titel;
        // The bar-code manager keeps its place; its size is its own.
        bool grootte;
        bool maximaliseerbaar;
        VensterBeheerder::Plek plek;
    };

    // The browser's place is the one the user reported lost.
    const BewaardVenster BEWAARDE_VENSTERS[] = {
        {HOOFDVENSTER, true, true, {100, 60, 1100, 900}},
        {BROWSER, true, true, {435, 432, 758, 535}},
        {VERTONING, true, true, {300, 200, 640, 480}},
        {STREEPJESKODE, false, false, {400, 500, 0, 0}},
    };

    // The screen as the display started, whatever a test did to it.
    struct SchermTerug
    {
        VensterBeheerder::Plek oorspronkelijk = VensterBeheerder::scherm();
        ~SchermTerug() { VensterBeheerder::zetSchermGrootte(oorspronkelijk.breedte, oorspronkelijk.hoogte); }
    };

    // Quit closes the image viewer and the bar-code manager and stores them
    // as not in use; the user opens them again at the next start.
    void zetHulpVenstersWeerAan(const std::string& thuis)
    {
        const std::string pad = thuis + "/config/Morvik/Morvik.conf";
        std::stringstream inhoud;
        inhoud << std::ifstream(pad).rdbuf();
        std::string tekst = inhoud.str();
        for (const std::string sleutel : {"gebruikAfbeeldingVertoning=", "gebruikMaakStreepjeskode="})
        {
            const size_t plek = tekst.find(sleutel);
            ASSERT_NE(plek, std::string::npos) << sleutel;
            tekst.replace(plek + sleutel.size(), 1, "1");
        }
        std::ofstream(pad, std::ios::trunc) << tekst;
    }

    bool isGemaximaliseerd(XVenster venster)
    {
        return VensterBeheerder::heeftToestand(venster, "_NET_WM_STATE_MAXIMIZED_VERT") &&
               VensterBeheerder::heeftToestand(venster, "_NET_WM_STATE_MAXIMIZED_HORZ");
    }
}

TEST_P(MorvikVensterPlek, KomtTerugWaarEnZoGrootAlsHetWas)
{
    const PlekGeval& geval = GetParam();
    SchermTerug scherm;
    const std::string thuis =
        maakThuis(std::string("plek-") + geval.naam,
                  "[Voorkeuren]\ngebruikBrowser=1\ngebruikAfbeeldingVertoning=1\ngebruikMaakStreepjeskode=1\n"
                  "[Operationeel/Webbrowser]\nthuisbladzijde=about:blank\n");

    // Where each window is to come back.
    std::vector<VensterBeheerder::Plek> verwacht;
    {
        MorvikKindProces kind({bestand}, opHetScherm(thuis));
        // All of them first: the program has started once the last is shown.
        std::vector<XVenster> vensters;
        std::vector<VensterBeheerder::Plek> plekken(std::size(BEWAARDE_VENSTERS));
        for (size_t i = 0; i < std::size(BEWAARDE_VENSTERS); ++i)
        {
            vensters.push_back(wachtOpVenster(kind, BEWAARDE_VENSTERS[i].titel, plekken[i]));
            ASSERT_NE(vensters.back(), 0u) << BEWAARDE_VENSTERS[i].titel << "\n" << kind.alles();
        }
        // Moved once the program has started, as a user does it.
        wachtOpProgramma(kind, VensterBeheerder::zoekVenster(kind.geefPid(), HOOFDVENSTER));
        for (size_t i = 0; i < std::size(BEWAARDE_VENSTERS); ++i)
        {
            const BewaardVenster& v = BEWAARDE_VENSTERS[i];
            SCOPED_TRACE(v.titel);
            const XVenster venster = vensters[i];
            const VensterBeheerder::Plek plek = VensterBeheerder::buitenPlek(venster);
            VensterBeheerder::Plek doel = v.plek;
            if (geval.soort == PlekSoort::Hoek)
                doel.x = doel.y = 0;
            if (!v.grootte)
            {
                doel.breedte = plek.breedte;
                doel.hoogte = plek.hoogte;
            }
            VensterBeheerder::zetBuitenPlek(venster, doel);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterBeheerder::buitenPlek(venster) == doel; }, 60000))
                << "the window manager did not move it: " << plekTekst(VensterBeheerder::buitenPlek(venster));
            verwacht.push_back(doel);
        }
        // Maximised once the program has taken the new places, as a user
        // does it.
        if (geval.soort == PlekSoort::Gemaximaliseerd)
        {
            wachtOpProgramma(kind, VensterBeheerder::zoekVenster(kind.geefPid(), HOOFDVENSTER));
            for (size_t i = 0; i < std::size(BEWAARDE_VENSTERS); ++i)
                if (BEWAARDE_VENSTERS[i].maximaliseerbaar)
                {
                    VensterBeheerder::maximaliseer(vensters[i], true);
                    ASSERT_TRUE(MorvikTest::wachtTot([&] { return isGemaximaliseerd(vensters[i]); }, 60000));
                }
        }
        sluit(kind);
    }
    zetHulpVenstersWeerAan(thuis);
    if (geval.soort == PlekSoort::KleinerScherm)
    {
        ASSERT_TRUE(VensterBeheerder::zetSchermGrootte(800, 600));
        MorvikKindProces kind({bestand}, opHetScherm(thuis));
        for (const BewaardVenster& v : BEWAARDE_VENSTERS)
        {
            SCOPED_TRACE(v.titel);
            VensterBeheerder::Plek plek;
            const XVenster venster = wachtOpVenster(kind, v.titel, plek);
            ASSERT_NE(venster, 0u) << kind.alles();
            // Whole on this screen, frame and buttons included.
            EXPECT_TRUE(MorvikTest::wachtTot([&] {
                plek = VensterBeheerder::buitenPlek(venster);
                return plek.x >= 0 && plek.y >= 0 && plek.x + plek.breedte <= 800 && plek.y + plek.hoogte <= 600;
            }, 60000)) << plekTekst(plek);
        }
        sluit(kind);
        zetHulpVenstersWeerAan(thuis);
        ASSERT_TRUE(VensterBeheerder::zetSchermGrootte(scherm.oorspronkelijk.breedte, scherm.oorspronkelijk.hoogte));
    }

    MorvikKindProces kind({bestand}, opHetScherm(thuis));
    for (size_t i = 0; i < std::size(BEWAARDE_VENSTERS); ++i)
    {
        const BewaardVenster& v = BEWAARDE_VENSTERS[i];
        SCOPED_TRACE(v.titel);
        VensterBeheerder::Plek plek;
        const XVenster venster = wachtOpVenster(kind, v.titel, plek);
        ASSERT_NE(venster, 0u) << kind.alles();
        // On the screen, not minimised (the browser minimises itself when
        // the pointer leaves it, and a window the main window covers at the
        // start is not left by the pointer).
        EXPECT_EQ(VensterBeheerder::wmToestand(venster), VensterBeheerder::NORMAAL);
        if (geval.soort == PlekSoort::Gemaximaliseerd && v.maximaliseerbaar)
        {
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return isGemaximaliseerd(venster); }, 60000))
                << plekTekst(VensterBeheerder::buitenPlek(venster));
            // Restored, it stands where it stood before it was maximised.
            VensterBeheerder::maximaliseer(venster, false);
        }
        // The window manager shows it where it was, as large as it was.
        EXPECT_TRUE(MorvikTest::wachtTot(
            [&] { return !isGemaximaliseerd(venster) && VensterBeheerder::buitenPlek(venster) == verwacht[i]; }, 60000))
            << plekTekst(VensterBeheerder::buitenPlek(venster)) << " instead of " << plekTekst(verwacht[i]);
    }
    sluit(kind);
}

INSTANTIATE_TEST_SUITE_P(Herstart, MorvikVensterPlek,
                         ::testing::Values(PlekGeval{"Gewoon", PlekSoort::Gewoon}, PlekGeval{"Hoek", PlekSoort::Hoek},
                                           PlekGeval{"Gemaximaliseerd", PlekSoort::Gemaximaliseerd},
                                           PlekGeval{"KleinerScherm", PlekSoort::KleinerScherm}),
                         [](const auto& info) { return std::string(info.param.naam); });


// Places kept from a larger screen, each with its corner beyond an 800x600
// one, and one session on such a screen without moving anything: every
// window comes whole onto it, and the places and sizes stored are still
// the ones from the larger screen, for the windows shown in that session
// and for those that were not.
struct KleinSchermGeval
{
    const char* naam;
    // The browser, image viewer and bar-code manager in use in the session.
    bool hulpVensters;
};

class MorvikVensterPlekKleinScherm : public MorvikVensterBeheer, public ::testing::WithParamInterface<KleinSchermGeval>
{
};

namespace
{
    struct BewaardeSleutel
    {
        const char* sleutel;
        long waarde;
    };

    // As a session on a 1600x1200 screen leaves them.
    const BewaardeSleutel GROTE_SCHERM_PLEKKEN[] = {
        {"/Gebruikersinstellingen/Venster/KoordinaatX", 900},
        {"/Gebruikersinstellingen/Venster/KoordinaatY", 650},
        {"/Gebruikersinstellingen/Venster/GrootteX", 700},
        {"/Gebruikersinstellingen/Venster/GrootteY", 520},
        {"/Operationeel/Webbrowser/webBrowserXkoord", 1000},
        {"/Operationeel/Webbrowser/webBrowserYkoord", 700},
        {"/Operationeel/Webbrowser/webBrowserXGrootte", 620},
        {"/Operationeel/Webbrowser/webBrowserYGrootte", 470},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningXkoord", 850},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningYkoord", 620},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningXGrootte", 640},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningYGrootte", 480},
        {"/Operationeel/MaakStreepjeskode/afbeeldingVertoningXkoord", 1100},
        {"/Operationeel/MaakStreepjeskode/afbeeldingVertoningYkoord", 800},
    };
}

TEST_P(MorvikVensterPlekKleinScherm, BewaartDePlekkenVanHetGroteScherm)
{
    const KleinSchermGeval& geval = GetParam();
    SchermTerug scherm;
    const char* aan = geval.hulpVensters ? "1" : "0";
    std::ostringstream instellingen;
    instellingen << "[Voorkeuren]\ngebruikBrowser=" << aan << "\ngebruikAfbeeldingVertoning=" << aan
                 << "\ngebruikMaakStreepjeskode=" << aan << "\n[Operationeel/Webbrowser]\nthuisbladzijde=about:blank\n";
    const std::string thuis = maakThuis(std::string("klein-") + geval.naam, instellingen.str());
    {
        const std::string pad = thuis + "/config/Morvik/Morvik.conf";
        wxFileConfig config(wxEmptyString, wxEmptyString, wxString::FromUTF8(pad), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        for (const BewaardeSleutel& s : GROTE_SCHERM_PLEKKEN)
            config.Write(s.sleutel, s.waarde);
        ASSERT_TRUE(config.Flush());
    }

    ASSERT_TRUE(VensterBeheerder::zetSchermGrootte(800, 600));
    MorvikKindProces kind({bestand}, opHetScherm(thuis));
    std::vector<const char*> titels = {HOOFDVENSTER};
    if (geval.hulpVensters)
        titels.insert(titels.end(), {BROWSER, VERTONING, STREEPJESKODE});
    for (const char* titel : titels)
    {
        SCOPED_TRACE(titel);
        VensterBeheerder::Plek plek;
        const XVenster venster = wachtOpVenster(kind, titel, plek);
        ASSERT_NE(venster, 0u) << kind.alles();
        // Whole on this screen, frame and buttons included.
        EXPECT_TRUE(MorvikTest::wachtTot([&] {
            plek = VensterBeheerder::buitenPlek(venster);
            return plek.x >= 0 && plek.y >= 0 && plek.x + plek.breedte <= 800 && plek.y + plek.hoogte <= 600;
        }, 60000)) << plekTekst(plek);
    }
    wachtOpProgramma(kind, VensterBeheerder::zoekVenster(kind.geefPid(), HOOFDVENSTER));
    sluit(kind);

    const std::string pad = thuis + "/config/Morvik/Morvik.conf";
    wxFileConfig config(wxEmptyString, wxEmptyString, wxString::FromUTF8(pad), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    for (const BewaardeSleutel& s : GROTE_SCHERM_PLEKKEN)
        EXPECT_EQ(config.Read(s.sleutel, -1L), s.waarde) << s.sleutel;
}

INSTANTIATE_TEST_SUITE_P(Herstart, MorvikVensterPlekKleinScherm,
                         ::testing::Values(KleinSchermGeval{"Getoond", true}, KleinSchermGeval{"Verborgen", false}),
                         [](const auto& info) { return std::string(info.param.naam); });



// The main window, the browser and the image viewer stored maximised, each
// with the place it is restored to, and the sash the user left: a start
// (they open maximised), nothing touched, Quit. What is stored is still
// what the user gave, also after the session ran on a smaller screen:
// nothing the window manager reported on the way to maximised. Restored
// by the user, each stands at its place, and that is stored not maximised.
struct MaximaalGeval
{
    const char* naam;
    bool kleinScherm;
    bool hersteld;
};

class MorvikVensterMaximaal : public MorvikVensterBeheer, public ::testing::WithParamInterface<MaximaalGeval>
{
};

namespace
{
    const BewaardeSleutel MAXIMAAL_BEWAARD[] = {
        {"/Gebruikersinstellingen/Venster/KoordinaatX", 150},
        {"/Gebruikersinstellingen/Venster/KoordinaatY", 100},
        {"/Gebruikersinstellingen/Venster/GrootteX", 1000},
        {"/Gebruikersinstellingen/Venster/GrootteY", 800},
        {"/Gebruikersinstellingen/Venster/Gemaximaliseerd", 1},
        {"/Operationeel/Webbrowser/webBrowserXkoord", 700},
        {"/Operationeel/Webbrowser/webBrowserYkoord", 50},
        {"/Operationeel/Webbrowser/webBrowserXGrootte", 500},
        {"/Operationeel/Webbrowser/webBrowserYGrootte", 300},
        {"/Operationeel/Webbrowser/webBrowserGemaximaliseerd", 1},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningXkoord", 300},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningYkoord", 300},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningXGrootte", 600},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningYGrootte", 450},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningGemaximaliseerd", 1},
        {"/Operationeel/LaatstGebruikteZoekmethode", 1},
        {"/Operationeel/Splitters/hoofdSplitterSashY1", 570},
        {"/Operationeel/Splitters/hoofdSplitterHoogteY1", 830},
    };
}

TEST_P(MorvikVensterMaximaal, BewaartAlleenDePlekkenVanDeGebruiker)
{
    const MaximaalGeval& geval = GetParam();
    SchermTerug scherm;
    const std::string thuis =
        maakThuis(std::string("maximaal-") + geval.naam,
                  "[Voorkeuren]\ngebruikBrowser=1\ngebruikAfbeeldingVertoning=1\n"
                  "[Operationeel/Webbrowser]\nthuisbladzijde=about:blank\n");
    const std::string pad = thuis + "/config/Morvik/Morvik.conf";
    {
        wxFileConfig config(wxEmptyString, wxEmptyString, wxString::FromUTF8(pad), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        for (const BewaardeSleutel& s : MAXIMAAL_BEWAARD)
            config.Write(s.sleutel, s.waarde);
        ASSERT_TRUE(config.Flush());
    }
    if (geval.kleinScherm)
    {
        ASSERT_TRUE(VensterBeheerder::zetSchermGrootte(800, 600));
    }

    MorvikKindProces kind({bestand}, opHetScherm(thuis));
    const struct
    {
        const char* titel;
        VensterBeheerder::Plek plek;
    } vensters[] = {
        {HOOFDVENSTER, {150, 100, 1000, 800}},
        {BROWSER, {700, 50, 500, 300}},
        {VERTONING, {300, 300, 600, 450}},
    };
    std::vector<XVenster> gevonden;
    for (const auto& v : vensters)
    {
        SCOPED_TRACE(v.titel);
        XVenster venster = 0;
        EXPECT_TRUE(MorvikTest::wachtTot(
            [&] {
                venster = VensterBeheerder::zoekVenster(kind.geefPid(), v.titel);
                return venster && VensterBeheerder::wmToestand(venster) == VensterBeheerder::NORMAAL &&
                       isGemaximaliseerd(venster);
            },
            120000))
            << kind.alles();
        gevonden.push_back(venster);
    }
    wachtOpProgramma(kind, VensterBeheerder::zoekVenster(kind.geefPid(), HOOFDVENSTER));
    if (geval.hersteld)
        for (size_t i = 0; i < gevonden.size(); ++i)
        {
            SCOPED_TRACE(vensters[i].titel);
            VensterBeheerder::maximaliseer(gevonden[i], false);
            EXPECT_TRUE(MorvikTest::wachtTot(
                [&] {
                    return !isGemaximaliseerd(gevonden[i]) &&
                           VensterBeheerder::buitenPlek(gevonden[i]) == vensters[i].plek;
                },
                60000))
                << plekTekst(VensterBeheerder::buitenPlek(gevonden[i]));
        }
    sluit(kind);

    wxFileConfig config(wxEmptyString, wxEmptyString, wxString::FromUTF8(pad), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    for (const BewaardeSleutel& s : MAXIMAAL_BEWAARD)
    {
        const bool maximaal = wxString(s.sleutel).EndsWith(wxS("Gemaximaliseerd"));
        EXPECT_EQ(config.Read(s.sleutel, -1L), maximaal && geval.hersteld ? 0 : s.waarde) << s.sleutel;
    }
}

INSTANTIATE_TEST_SUITE_P(Herstart, MorvikVensterMaximaal,
                         ::testing::Values(MaximaalGeval{"ZelfdeScherm", false, false},
                                           MaximaalGeval{"KleinerScherm", true, false},
                                           MaximaalGeval{"Hersteld", false, true}),
                         [](const auto& info) { return std::string(info.param.naam); });

}
