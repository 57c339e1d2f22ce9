// The application object: how the toolkit creates it, what it keeps in the
// configuration, the image-type tables and the small accessors.

#include "morvikAssertieMelding.h"
#include "morvikTestApplikatie.h"

#include "testomgeving.h"
#include "zembrelPlatform.h"

#include <gtest/gtest.h>
#include <wx/cshelp.h>
#include <wx/fileconf.h>
#include <wx/html/helpctrl.h>

#include <array>
#include <memory>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Each call reads the configuration file from disk anew, so a check sees what was really
    // written and not what an application object still holds in memory. The caller owns the
    // result. The destructor of wxFileConfig flushes unsaved changes, so an instance left open
    // with pending writes could overwrite newer values.
    wxFileConfig* opSchijf()
    {
        return new wxFileConfig(wxEmptyString, wxEmptyString, ZembrelWxConfig::geefLokaalBestandPad("Morvik"),
                                wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    }
}

TEST(MorvikApplikatie, IsHetApplikatieObjektVanDeToolkit)
{
    MorvikApplikatie* app = dynamic_cast<MorvikApplikatie*>(wxTheApp);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(&wxGetApp(), app);
    EXPECT_EQ(app->GetClassInfo()->GetClassName(), wxString("MorvikApplikatie"));
    EXPECT_TRUE(app->GetClassInfo()->IsKindOf(wxCLASSINFO(wxEvtHandler)));
    EXPECT_EQ(app->geefApplikatieNaam(), "Morvik");
    EXPECT_EQ(app->geefExtensie(), "dbmk");
    EXPECT_EQ(hoofdVenster, nullptr);
    EXPECT_FALSE(app->isTerminalModus());
    EXPECT_EQ(app->geefVasteWaardeSortering(), 4);
    // The two lists run in parallel: index 0 is the table verpakkingen and the kind verpakking,
    // and so on. A change of order in one must also be made in the other.
    EXPECT_EQ(app->geefVasteWaardeTabellen(), wxArrayString(3, std::array<wxString, 3>{"verpakkingen", "fabrikanten", "lokaties"}.data()));
    EXPECT_EQ(app->geefVasteWaardeSoorten(), wxArrayString(3, std::array<wxString, 3>{"verpakking", "fabrikant", "lokatie"}.data()));
    EXPECT_FALSE(app->geefDatabaseMaakDatum().IsValid());
}

TEST(MorvikApplikatie, PaneelKleurEnValutaGaanDoorDeConfiguratie)
{
    const wxString sleutel = wxS("/Voorkeuren/panelenAchtergrondKleur");
    {
        // The block closes this instance before a second application reads the same file. Without
        // the deletions, values left by an earlier run would hide the defaults.
        std::unique_ptr<wxFileConfig> schijf(opSchijf());
        schijf->DeleteEntry(sleutel);
        schijf->DeleteGroup(wxS("/Voorkeuren/Valuta"));
        schijf->Flush();
    }

    // Nothing stored: the default colour, written back as 0x00BBGGRR.
    metTweedeApplikatie([](MorvikApplikatie& app) {
        EXPECT_EQ(app.geefPanelenAchtergrondKleur(), wxColour(141, 233, 195));
        EXPECT_EQ(app.geefPanelenAchtergrondKleur().Alpha(), wxALPHA_OPAQUE);
        EXPECT_FALSE(app.geefValuta().isGeldig());
    });
    std::unique_ptr<wxFileConfig> schijf(opSchijf());
    // 195 * 65536 + 233 * 256 + 141 = 12839309, the default colour with blue in the high byte. The
    // fallback -1 cannot be a stored colour, so a missing entry makes the check fail.
    EXPECT_EQ(schijf->ReadLong(sleutel, -1), 12839309);

    // Red is the low byte.
    schijf->Write(sleutel, 0x0000FFL);
    // This instance stays open during the next call. Without the flush the new value would exist
    // in its memory alone, and the application would read the old one.
    schijf->Flush();
    metTweedeApplikatie([](MorvikApplikatie& app) { EXPECT_EQ(app.geefPanelenAchtergrondKleur(), wxColour(255, 0, 0)); });
    // The new instance is built before reset destroys the old one. The old one was flushed above
    // and has nothing left to write, so its destruction does not change the file.
    schijf.reset(opSchijf());
    EXPECT_EQ(schijf->ReadLong(sleutel, -1), 0xFF);

    metTweedeApplikatie([](MorvikApplikatie& app) {
        EXPECT_EQ(app.zetPanelenAchtergrondKleur(wxColour(1, 2, 3)), 0);
        app.zetValuta(Valuta(wxS("EUR"), wxS("Euro"), wxS("\u20ac")));
    });
    schijf.reset(opSchijf());
    EXPECT_EQ(schijf->ReadLong(sleutel, -1), 3 * 65536 + 2 * 256 + 1);
    metTweedeApplikatie([](MorvikApplikatie& app) {
        EXPECT_EQ(app.geefPanelenAchtergrondKleur(), wxColour(1, 2, 3));
        Valuta valuta = app.geefValuta();
        EXPECT_EQ(valuta.geefKode(), "EUR");
        EXPECT_EQ(valuta.geefBeschrijving(), "Euro");
        EXPECT_EQ(valuta.geefSymbool(), wxString(wxS("\u20ac")));
        EXPECT_TRUE(valuta.isGeldig());
    });
    // The constructor of a wxApp installs its object as wxTheApp, so the second application must
    // have given that place back. Other tests work on the shared object.
    EXPECT_EQ(wxTheApp, &morvikApp());
    EXPECT_NE(geefHuidigeProcessor(), nullptr);
}

TEST(MorvikApplikatie, AfbeeldingTypenEnExtensies)
{
    // Case does not matter, but the text must match as a whole: a leading dot or a trailing space
    // makes the type invalid. The extension bmp is refused too, although the toolkit has a type
    // for it.
    const struct
    {
        const char* extensie;
        wxBitmapType type;
    } gevallen[] = {
        {"png", wxBITMAP_TYPE_PNG},    {"PNG", wxBITMAP_TYPE_PNG},      {"jpeg", wxBITMAP_TYPE_JPEG},
        {"jpg", wxBITMAP_TYPE_JPEG},   {"JpG", wxBITMAP_TYPE_JPEG},     {"tga", wxBITMAP_TYPE_TGA},
        {"tif", wxBITMAP_TYPE_TIFF},   {"TIFF", wxBITMAP_TYPE_TIFF},    {"gif", wxBITMAP_TYPE_GIF},
        {"bmp", wxBITMAP_TYPE_INVALID}, {"", wxBITMAP_TYPE_INVALID},    {".png", wxBITMAP_TYPE_INVALID},
        {"png ", wxBITMAP_TYPE_INVALID},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(MorvikApplikatie::geefAfbeeldingType(geval.extensie), geval.type) << geval.extensie;

    // The way back gives one fixed spelling per type, so a round trip may change the text: jpeg
    // becomes wxBITMAP_TYPE_JPEG and returns as jpg, and tiff returns as tif.
    EXPECT_EQ(MorvikApplikatie::geefAfbeeldingExtensie(wxBITMAP_TYPE_JPEG), "jpg");
    EXPECT_EQ(MorvikApplikatie::geefAfbeeldingExtensie(wxBITMAP_TYPE_TIFF), "tif");
    EXPECT_EQ(MorvikApplikatie::geefAfbeeldingExtensie(wxBITMAP_TYPE_PNG), "png");
    EXPECT_EQ(MorvikApplikatie::geefAfbeeldingExtensie(wxBITMAP_TYPE_BMP), "");
    EXPECT_EQ(MorvikApplikatie::geefAfbeeldingExtensie(wxBITMAP_TYPE_INVALID), "");
}

TEST(MorvikApplikatie, HuidigeVerzamelingEnProjekt)
{
    MorvikTestApplikatie& app = morvikApp();
    ASSERT_FALSE(app.isOpen());
    // Choosing a collection must empty this column index, which a list that was already empty
    // could not show.
    app.komponentenKolomIndex = {0, 1, 2};

    app.kiesAlleVerzamelingen();
    EXPECT_EQ(app.geefHuidigeVerzamelingNaam(), "AlleKompTabellen");
    EXPECT_EQ(app.geefHuidigeVerzamelingZicht(), "verzamelingTotaalOverZichtZicht");
    EXPECT_TRUE(app.komponentenKolomIndex.empty());
    EXPECT_TRUE(app.zijnAlleVerzamelingenGekozen());
    // A name alone is no choice without an open database.
    EXPECT_FALSE(app.isVerzamelingGekozen());

    app.kiesAlleProjekten();
    EXPECT_EQ(app.geefHuidigProjektNaam(), "AlleProjektTabellen");
    EXPECT_EQ(app.geefHuidigProjektZicht(), "projektTotaalOverZichtZicht");
    EXPECT_TRUE(app.zijnAlleProjektenGekozen());
    EXPECT_FALSE(app.isProjektGekozen());

    // The special name is a prefix of this one, so a comparison of just the first characters would
    // wrongly accept it.
    app.huidigeVerzamelingNaam = wxS("AlleKompTabellen1");
    EXPECT_FALSE(app.zijnAlleVerzamelingenGekozen());

    app.wisHuidigeVerzameling();
    app.wisHuidigProjekt();
    EXPECT_EQ(app.geefHuidigeVerzamelingNaam(), "");
    EXPECT_EQ(app.geefHuidigeVerzamelingZicht(), "");
    EXPECT_EQ(app.geefHuidigProjektNaam(), "");
    EXPECT_EQ(app.geefHuidigProjektZicht(), "");
    EXPECT_FALSE(app.zijnAlleProjektenGekozen());
}

TEST(MorvikApplikatie, KleineOpvragingen)
{
    MorvikTestApplikatie& app = morvikApp();
    const char* const beschikbaarheid[] = {"Abundant", "More than sufficient", "Satisfactory", "Just for one unit",
                                           "Insufficient", "Unknown availability"};
    // Codes 0 to 5 index the table above. Code 9 lies outside it and gives the same text as code
    // 5.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(MorvikApplikatie::geefBeschikbaarheidTekst(i), beschikbaarheid[i]);
    EXPECT_EQ(MorvikApplikatie::geefBeschikbaarheidTekst(9), "Unknown availability");

    // The application object is shared with other tests, so its columns are copied here and put
    // back below. A failed EXPECT does not end the test, so the restoring line is still reached.
    const wxArrayString bewaard = app.kompZichtKolommen;
    app.kompZichtKolommen.Clear();
    EXPECT_EQ(app.geefKompZichtKolomLijst(wxS(", ")), "");
    app.kompZichtKolommen.Add(wxS("naam"));
    EXPECT_EQ(app.geefKompZichtKolomLijst(wxS(", ")), "naam");
    app.kompZichtKolommen.Add(wxS("verpakking"));
    app.kompZichtKolommen.Add(wxS("aantal"));
    EXPECT_EQ(app.geefKompZichtKolomLijst(wxS(", ")), "naam, verpakking, aantal");
    app.kompZichtKolommen = bewaard;

    EXPECT_EQ(MorvikApplikatie::geefGroteAfbeeldingGrootte(), wxSize(400, 400));
    EXPECT_EQ(MorvikApplikatie::geefAfbeeldingOpslagGrootte(), wxSize(150, 150));

    app.zetVasteWaardeSortering(2);
    EXPECT_EQ(app.geefVasteWaardeSortering(), 2);
    app.zetVasteWaardeSortering(4);

    // No database: counts report failure.
    EXPECT_EQ(app.geefAantalVerzamelingen(), -1);
}

TEST(MorvikApplikatie, SlaOpInstellingenSchrijftNu)
{
    EXPECT_EQ(morvikApp().slaOpInstellingen(), 0);
    // Opened while the application still runs, so finding today's date shows that the save did not
    // wait for the program to exit.
    std::unique_ptr<wxFileConfig> schijf(opSchijf());
    EXPECT_EQ(schijf->Read(wxS("/Statistiek/StopDatum"), wxS("<geen>")), wxDateTime::Today().Format("%Y-%m-%d"));
    EXPECT_TRUE(schijf->HasEntry(wxS("/Configuratie/Database/DBPad")));
}

TEST(MorvikApplikatie, OnExitRuimtDeHulpObjektenOp)
{
    MorvikTestApplikatie& app = morvikApp();
    // OnExit has to delete both objects. The provider points to the controller and the toolkit
    // points to the provider, so that global pointer must be cleared as well, or a later help
    // request would use a deleted object.
    app.hulpController = new wxHtmlHelpController;
    app.hulpAanbieder = new wxHelpControllerHelpProvider(app.hulpController);
    wxHelpProvider::Set(app.hulpAanbieder);

    EXPECT_EQ(app.OnExit(), 0);
    EXPECT_EQ(wxHelpProvider::Get(), nullptr);
    EXPECT_EQ(app.hulpAanbieder, nullptr);
    EXPECT_EQ(app.hulpController, nullptr);
    // A second exit finds nothing left to delete.
    EXPECT_EQ(app.OnExit(), 0);
}

// A toolkit assertion in a run nobody can answer a dialog in goes to
// standard error and the program goes on; a developer's windowed debug run
// keeps the toolkit's own handler.
TEST(MorvikApplikatie, AssertiesZonderKijkerGaanNaarStandaardFout)
{
    struct Geval
    {
        bool zonderGebruiker, terminal, naarLog;
    };
#ifdef NDEBUG
    const Geval gevallen[] = {{false, false, true}, {true, false, true}, {false, true, true}};
#else
    const Geval gevallen[] = {{false, false, false}, {true, false, true}, {false, true, true}};
#endif
    // The flag is static and outlives this test, so the old value is put back after the loop.
    const bool eerder = MorvikApplikatie::isZonderGebruiker();
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(testing::Message() << geval.zonderGebruiker << geval.terminal);
        // Whatever handler the program sets, the test's own comes back.
        const wxAssertHandler_t eigen = wxSetAssertHandler(nullptr);
        // wxSetAssertHandler returns the previous handler. Setting null and then putting the
        // result back is a way to read the current one.
        wxSetAssertHandler(eigen);
        MorvikApplikatie::zetZonderGebruiker(geval.zonderGebruiker);
        EXPECT_EQ(stuurAssertiesNaarLog(geval.terminal), geval.naarLog);
        if (geval.naarLog)
        {
            testing::internal::CaptureStderr();
            wxFAIL_MSG("proefmelding");
            const std::string fout = testing::internal::GetCapturedStderr();
            EXPECT_NE(fout.find("toolkit assertion"), std::string::npos) << fout;
            EXPECT_NE(fout.find("proefmelding"), std::string::npos) << fout;
        }
        else
        {
            // The call returns the handler that was installed until now. If that is eigen,
            // stuurAssertiesNaarLog left it alone.
            EXPECT_EQ(wxSetAssertHandler(eigen), eigen);
        }
        wxSetAssertHandler(eigen);
    }
    MorvikApplikatie::zetZonderGebruiker(eerder);
}
}
