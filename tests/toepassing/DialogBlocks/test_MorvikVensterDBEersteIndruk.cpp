// What a new user sees first, at 1024x768 and at 800x600: the window on a
// fresh configuration with its three search pages, the grid of a
// collection and of a project, and the dialogs reached from them. Every
// step is checked from the widgets' own sizes (labels, overlaps, column
// titles, the screen) and saved as a screenshot.

#include "verzamelingVensterProef.h"

#include "beheerToewijzingen.h"
#include "beschrijvingEditDialoog.h"
#include "desktopFunkties.h"
#include "importeerbombestand.h"
#include "importeerexterneverzameling.h"
#include "indelingsControle.h"
#include "morvikAfbeeldingRenderer.h"
#include "toonverzamelingenafbeeldingen.h"

#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/filepicker.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>

namespace MORVIK_PROEF_BESTAND
{


using namespace VerzamelingProef;

namespace
{
    wxString afdrukPad(const std::string& naam)
    {
        static const std::string map = [] {
            const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
            return gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        }();
        return wxString::FromUTF8(map + "/" + naam + ".png");
    }

    std::string maatNaam(const wxSize& maat)
    {
        return std::to_string(maat.x) + "x" + std::to_string(maat.y);
    }

    class EersteIndruk : public VensterTest, public ::testing::WithParamInterface<wxSize>
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            // A first start: no window place, widths or sashes from
            // earlier windows.
            app.geefConfig()->DeleteGroup(wxS("/Gebruikersinstellingen/Venster"));
            app.geefConfig()->DeleteGroup(wxS("/Operationeel/Kolombreedten"));
            app.geefConfig()->DeleteGroup(wxS("/Operationeel/Splitters"));
            maakEnHeropen([this] { maakInhoud(); });
            venster = new ProefVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                       GetParam());
            venster->Show();
            MorvikTest::verwerkEvents(100);
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
            MorvikTest::verwerkEvents(100);
        }

        wxSize scherm() const { return GetParam(); }

        void bekijk(wxTopLevelWindow* w, const std::string& naam)
        {
            w->Update();
            MorvikTest::verwerkEvents(100);
            EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(w, afdrukPad(naam + "_" + maatNaam(scherm()))));
            const MorvikTest::Bevindingen fouten = MorvikTest::controleerIndeling(w, scherm());
            EXPECT_TRUE(fouten.empty()) << naam << " at " << maatNaam(scherm()) << ":\n" << MorvikTest::alsTekst(fouten);
        }

        template <class D>
        void bekijkDialoog(D& d, const std::string& naam)
        {
            d.Show();
            MorvikTest::verwerkEvents(150);
            bekijk(&d, naam);
        }
    };
}

TEST_P(EersteIndruk, VensterEnZoekPaginas)
{
    kies(wxS("Resistors"));
    wxGrid* grid = venster->geefGrid();
    ASSERT_GT(grid->GetNumberRows(), 0);

    // Each page is shown whole below the grid on a fresh configuration.
    for (int pagina = 0; pagina < 3; ++pagina)
    {
        venster->zoekNotebook->SetSelection(static_cast<size_t>(pagina));
        MorvikTest::verwerkEvents(100);
        bekijk(venster, "venster_pagina" + std::to_string(pagina));
        wxWindow* p = venster->zoekNotebook->GetPage(static_cast<size_t>(pagina));
        EXPECT_GE(p->GetSize().y + 2, p->GetBestSize().y) << "page " << pagina;
    }

    // The rows fit their content: no picture column is taller than its
    // picture, and a text row is not one of a picture.
    const int plaatje = MorvikKomponentAfbeeldingRenderer::HOOGTE;
    EXPECT_GE(grid->GetRowSize(0), plaatje);
    EXPECT_LE(grid->GetRowSize(0), plaatje + grid->FromDIP(8));
    *venster->verzamelingKolommenMasker &= static_cast<uint16_t>(~((1u << 3) | (1u << 6)));
    opdracht(MorvikVensterDB::ID_VERVERSGRID);
    EXPECT_LT(grid->GetRowSize(0), plaatje / 2);

    // Selected cells stay readable, focused or not.
    const wxColour tekst = grid->GetSelectionForeground();
    EXPECT_GE(DesktopFunkties::kontrast(tekst, grid->GetSelectionBackground()), 4.5);
    EXPECT_GE(DesktopFunkties::kontrast(tekst, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)), 4.5);
}

TEST_P(EersteIndruk, ProjektViewToontBeschikbaarheid)
{
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    kies(wxS("Amplifier"));
    wxGrid* grid = venster->geefGrid();
    ASSERT_GT(grid->GetNumberRows(), 0);
    bekijk(venster, "venster_projekt");
    if (scherm().x >= 1024)
    {
        // The availability column, what the view is for, is on screen.
        const int laatste = MorvikGridBasis::PROJEKT_KOLOMMEN - 1;
        const int rechts = grid->CellToRect(0, laatste).GetRight();
        EXPECT_LE(rechts, grid->GetGridWindow()->GetClientSize().x) << "availability column ends at " << rechts;
    }
}

TEST_P(EersteIndruk, Dialogen)
{
    kies(wxS("Resistors"));
    wxGrid* grid = venster->geefGrid();
    KomponentLijst komponenten;
    for (int rij = 0; rij < grid->GetNumberRows(); ++rij)
    {
        Komponent k;
        venster->geefGridBasis()->geefKomponent(k, rij);
        komponenten.Add(k);
    }

    {
        BeheerToewijzingen d(venster, &app, komponenten, 10000, wxS("Manage collection assignments in projects"));
        bekijkDialoog(d, "toewijzingen");
        d.zoekLijstPaneel->Collapse(false);
        wxCollapsiblePaneEvent open(d.zoekLijstPaneel, d.zoekLijstPaneel->GetId(), false);
        d.zoekLijstPaneel->GetEventHandler()->ProcessEvent(open);
        MorvikTest::verwerkEvents(100);
        bekijk(&d, "toewijzingen_batch");
    }
    {
        ToonVerzamelingenAfbeeldingenDialoog d(venster, &app, wxS("Resistors"), 10000, wxS("Display collection images"),
                                               wxDefaultPosition, wxSize(400, 300));
        bekijkDialoog(d, "galerij");
    }
    {
        ImporteerBOMBestand d(venster, &app, 10000, wxS("Import a Bill Of Materials (BOM) file"), wxDefaultPosition,
                              wxSize(200, 150));
        const char* data = std::getenv("MORVIK_TEST_DATA");
        ASSERT_NE(data, nullptr);
        d.geefScheidingKeuze()->SetValue(wxS(","));
        d.geefBestandKiezer()->SetPath(wxString::FromUTF8(data) + wxS("/bom/kicad8_sch_export_bom.csv"));
        wxCommandEvent lees(wxEVT_BUTTON, wxID_OPEN);
        lees.SetEventObject(d.FindWindow(wxID_OPEN));
        d.FindWindow(wxID_OPEN)->GetEventHandler()->ProcessEvent(lees);
        // A field given a column puts its name in that column's title.
        wxChoice* naam = d.geefKolomKeuze(ImporteerBOMBestand::NAAM);
        ASSERT_GT(naam->GetCount(), 2u);
        naam->SetSelection(2);
        wxCommandEvent keuze(wxEVT_CHOICE, naam->GetId());
        keuze.SetInt(2);
        keuze.SetEventObject(naam);
        naam->GetEventHandler()->ProcessEvent(keuze);
        bekijkDialoog(d, "bom_import");
    }
    {
        ImporteerExterneVerzameling d(venster, &app, 10000, wxS("Import items from and external collection"),
                                      wxDefaultPosition, wxSize(400, 400));
        bekijkDialoog(d, "overdracht");
    }
    {
        BeschrijvingEditDialoog d(venster, 10000, wxS("View or edit the description"), wxDefaultPosition,
                                  wxSize(400, 300));
        d.zetLabel(wxS("Item \"R1k\""));
        d.zetBeschrijving(wxS("test item"));
        d.InitDialog();
        bekijkDialoog(d, "beschrijving");
        EXPECT_GE(d.GetSize().x, 400);
        EXPECT_GE(d.GetSize().y, 300);
    }
}

INSTANTIATE_TEST_SUITE_P(Schermen, EersteIndruk, ::testing::Values(wxSize(1024, 768), wxSize(800, 600)),
                         [](const ::testing::TestParamInfo<wxSize>& info) { return maatNaam(info.param); });
}
