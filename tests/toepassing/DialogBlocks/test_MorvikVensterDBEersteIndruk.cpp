// What a new user sees first, at 1024x768 and at 800x600: the window on a
// fresh configuration with its three search pages, the grid of a
// collection and of a project, and the dialogs reached from them. Every
// step is checked from the widgets' own sizes (labels, overlaps, column
// titles, the screen) and saved as a screenshot.

#include "verzamelingVensterProef.h"

#include "beheerToewijzingen.h"
#include "beschrijvingEditDialoog.h"
#include "desktopFunkties.h"
#include "desktopOpenDialogen.h"
#include "importeerbombestand.h"
#include "importeerexterneverzameling.h"
#include "indelingsControle.h"
#include "lijstEditDialoog.h"
#include "MorvikVensterDroppers.h"
#include "morvikAfbeeldingRenderer.h"
#include "projektStatistiekDialoog.h"
#include "projektuitvoering.h"
#include "toonverzamelingenafbeeldingen.h"
#include "verzamelingStatistiekDialoog.h"
#include "../programmaProef.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/dialog.h>
#include <wx/filepicker.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>


namespace MORVIK_PROEF_BESTAND
{


using namespace VerzamelingProef;
using MorvikTest::getoondeTip;
using MorvikTest::getoondGtkVenster;
using MorvikTest::gtkSchermVak;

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

    // The strongest contrast of any pixel in a part of a picture against a
    // colour: text drawn there reads when it is high enough.
    double grootsteKontrast(const wxImage& beeld, const wxRect& vak, const wxColour& achter)
    {
        double hoogste = 1.0;
        const wxRect binnen = vak.Intersect(wxRect(beeld.GetSize()));
        for (int y = binnen.y; y < binnen.GetBottom(); ++y)
            for (int x = binnen.x; x < binnen.GetRight(); ++x)
                hoogste = std::max(hoogste, DesktopFunkties::kontrast(wxColour(beeld.GetRed(x, y), beeld.GetGreen(x, y),
                                                                                 beeld.GetBlue(x, y)),
                                                                       achter));
        return hoogste;
    }

    // Pixels of a picture in a colour of their own, not a grey.
    int kleurPixels(const wxImage& beeld)
    {
        int n = 0;
        for (int y = 0; y < beeld.GetHeight(); ++y)
            for (int x = 0; x < beeld.GetWidth(); ++x)
            {
                const int r = beeld.GetRed(x, y), g = beeld.GetGreen(x, y), b = beeld.GetBlue(x, y);
                n += std::max({r, g, b}) - std::min({r, g, b}) > 80;
            }
        return n;
    }


    // What GTK draws for a widget, drawn apart from the screen: a window
    // closed a moment ago may still show on the screen where a new one is
    // not painted yet.
    wxImage gtkTekening(void* widget)
    {
        static const auto breedte = DesktopGtk::zoek<int (*)(void*)>("gtk_widget_get_allocated_width");
        static const auto hoogte = DesktopGtk::zoek<int (*)(void*)>("gtk_widget_get_allocated_height");
        static const auto maakVlak = DesktopGtk::zoek<void* (*)(int, int, int)>("cairo_image_surface_create");
        static const auto maakKwast = DesktopGtk::zoek<void* (*)(void*)>("cairo_create");
        static const auto teken = DesktopGtk::zoek<void (*)(void*, void*)>("gtk_widget_draw");
        static const auto klaar = DesktopGtk::zoek<void (*)(void*)>("cairo_surface_flush");
        static const auto data = DesktopGtk::zoek<unsigned char* (*)(void*)>("cairo_image_surface_get_data");
        static const auto stap = DesktopGtk::zoek<int (*)(void*)>("cairo_image_surface_get_stride");
        static const auto wisKwast = DesktopGtk::zoek<void (*)(void*)>("cairo_destroy");
        static const auto wisVlak = DesktopGtk::zoek<void (*)(void*)>("cairo_surface_destroy");
        const int b = breedte(widget), h = hoogte(widget);
        if (b <= 0 || h <= 0)
            return wxImage();
        void* vlak = maakVlak(0 /* ARGB32 */, b, h);
        void* kwast = maakKwast(vlak);
        teken(widget, kwast);
        klaar(vlak);
        wxImage beeld(b, h);
        const unsigned char* p = data(vlak);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < b; ++x)
            {
                // Blue, green, red, alpha in memory; transparent counts as white.
                const unsigned char* q = p + y * stap(vlak) + 4 * x;
                const int wit = 255 - q[3];
                beeld.SetRGB(x, y, static_cast<unsigned char>(q[2] + wit), static_cast<unsigned char>(q[1] + wit),
                             static_cast<unsigned char>(q[0] + wit));
            }
        wisKwast(kwast);
        wisVlak(vlak);
        return beeld;
    }


    // The menu of a shown pop-up (a drop-down or a context menu), or null.
    void* getoondPopupMenu()
    {
        static const auto kind = DesktopGtk::zoek<void* (*)(void*)>("gtk_bin_get_child");
        void* venster = getoondGtkVenster([](void* v) { return MorvikTest::gtkIsA(kind(v), "gtk_menu_get_type"); });
        return venster ? kind(venster) : nullptr;
    }


    void sluitPopup()
    {
        wxUIActionSimulator toetsen;
        toetsen.Char(WXK_ESCAPE);
        MorvikTest::wachtTot([] { return getoondPopupMenu() == nullptr; });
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
            verversZonderTijd(venster);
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

TEST_P(EersteIndruk, HoofdToolBarEnMenusBereikbaar)
{
    kies(wxS("Resistors"));
    // The tools that do not fit are in the tool bar's drop-down, each row
    // with the tool's picture and name; a click on a row works the tool.
    wxToolBar* balk = venster->geefHoofdToolBar();
    const std::vector<int> verborgen = MorvikTest::toolsAchterPijl(balk);
    ASSERT_FALSE(verborgen.empty()) << "the window is wide enough for every tool";
    const wxRect r = balk->GetScreenRect();
    wxUIActionSimulator muis;
    muis.MouseMove(r.GetRight() - balk->FromDIP(8), r.y + r.height / 2);
    muis.MouseClick();
    void* menu = nullptr;
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return (menu = getoondPopupMenu()) != nullptr; }));
    MorvikTest::verwerkEvents(200);
    const wxRect menuVak = gtkSchermVak(menu);
    const wxImage heelScherm = MorvikTest::schermBeeld(nullptr);
    const wxImage menuBeeld = heelScherm.GetSubImage(menuVak.Intersect(wxRect(heelScherm.GetSize())));
    menuBeeld.SaveFile(afdrukPad("toolbar_pijlmenu_" + maatNaam(scherm())), wxBITMAP_TYPE_PNG);
    std::vector<void*> rijen;
    for (void* rij : MorvikTest::gtkKinderen(menu))
        if (!MorvikTest::gtkIsA(rij, "gtk_separator_menu_item_get_type"))
            rijen.push_back(rij);
    EXPECT_EQ(rijen.size(), verborgen.size());
    EXPECT_GE(kleurPixels(menuBeeld), 40 * static_cast<int>(verborgen.size())) << "the rows show no pictures";
    void* beeldRij = nullptr;
    const std::string beeldTip = s(balk->FindById(10204)->GetShortHelp());
    for (void* rij : rijen)
    {
        const auto [tekst, plaatje] = MorvikTest::menuRijInhoud(rij);
        EXPECT_FALSE(tekst.empty());
        EXPECT_TRUE(plaatje) << tekst;
        if (tekst == beeldTip)
            beeldRij = rij;
    }
    if (beeldRij)
    {
        const wxRect vak = gtkSchermVak(beeldRij);
        muis.MouseMove(vak.x + vak.width / 2, vak.y + vak.height / 2);
        muis.MouseClick();
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return venster->GetMenuBar()->IsChecked(10204); }))
            << "the image viewer's row did not work its tool";
        EXPECT_TRUE(balk->GetToolState(10204));
        opdracht(10204);
    }
    else
    {
        ADD_FAILURE() << "no row for the image viewer's tool";
        sluitPopup();
    }

    // Each menu, opened with a click on its title, shows whole below the
    // menu bar on a 768 pixel high screen: as tall as it asks to be, so GTK
    // gives it no scroll arrows.
    if (scherm().y >= 768)
    {
        static const auto hoogte = DesktopGtk::zoek<void (*)(void*, int*, int*)>("gtk_widget_get_preferred_height");
        wxMenuBar* menuBalk = venster->GetMenuBar();
        const int onder = menuBalk->GetScreenRect().GetBottom();
        for (size_t m = 0; m < menuBalk->GetMenuCount(); ++m)
        {
            const std::string titel = s(menuBalk->GetMenuLabelText(m));
            const wxRect titelVak = gtkSchermVak(menuBalk->GetMenu(m)->m_owner);
            muis.MouseMove(titelVak.x + titelVak.width / 2, titelVak.y + titelVak.height / 2);
            muis.MouseClick();
            void* open = nullptr;
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return (open = getoondPopupMenu()) != nullptr; })) << titel;
            MorvikTest::verwerkEvents(100);
            int minimum = 0, nodig = 0;
            hoogte(open, &minimum, &nodig);
            const wxRect vak = gtkSchermVak(open);
            EXPECT_GT(nodig, 0) << titel;
            EXPECT_GE(vak.y, onder) << titel;
            EXPECT_GE(vak.height, nodig) << titel;
            EXPECT_LE(vak.GetBottom(), scherm().y) << titel;
            sluitPopup();
        }
    }
}

namespace
{
    // The colour most pixels of a part of a picture have: what a text
    // there is drawn on.
    wxColour meesteKleur(const wxImage& beeld, const wxRect& vak)
    {
        std::map<unsigned long, int> tellen;
        const wxRect binnen = vak.Intersect(wxRect(beeld.GetSize()));
        for (int y = binnen.y; y < binnen.GetBottom(); ++y)
            for (int x = binnen.x; x < binnen.GetRight(); ++x)
                ++tellen[(static_cast<unsigned long>(beeld.GetRed(x, y)) << 16) |
                         (static_cast<unsigned long>(beeld.GetGreen(x, y)) << 8) | beeld.GetBlue(x, y)];
        unsigned long meeste = 0;
        int aantal = -1;
        for (const auto& [kleur, n] : tellen)
            if (n > aantal)
            {
                meeste = kleur;
                aantal = n;
            }
        return wxColour(static_cast<unsigned char>(meeste >> 16), static_cast<unsigned char>(meeste >> 8),
                        static_cast<unsigned char>(meeste));
    }

    void verzamelLabels(wxWindow* ouder, std::vector<wxStaticText*>& labels, std::vector<wxStaticBox*>& kaders)
    {
        for (wxWindow* kind : ouder->GetChildren())
        {
            if (auto* label = dynamic_cast<wxStaticText*>(kind); label && !label->GetLabelText().empty())
                labels.push_back(label);
            if (auto* kader = dynamic_cast<wxStaticBox*>(kind); kader && !kader->GetLabelText().empty())
                kaders.push_back(kader);
            verzamelLabels(kind, labels, kaders);
        }
    }

    // Where GTK draws a frame's label on the screen: the frame's own place
    // is its inner area, below the label.
    wxRect kaderLabelVak(wxStaticBox* kader)
    {
        static const auto labelWidget = DesktopGtk::zoek<void* (*)(void*)>("gtk_frame_get_label_widget");
        void* label = labelWidget(kader->GetHandle());
        return label ? gtkSchermVak(label) : wxRect();
    }
}

TEST_P(EersteIndruk, TekstLeesbaarInElkeModus)
{
    kies(wxS("Resistors"));
    venster->zoekNotebook->SetSelection(2);
    MorvikTest::verwerkEvents(100);
    // Every label of the form, the link-style ones and those of fields
    // that are off included, on the form's green and on the bar-code
    // mode's blue: the text stands out from what it is drawn on by at
    // least 3:1.
    for (const char* modus : {"invoer", "streepjeskode"})
    {
        if (std::string(modus) == "streepjeskode")
            opdracht(MorvikVensterDB::ID_AUTOSTREEPJESKODE);
        bekijk(venster, std::string("venster_") + modus);
        const wxImage beeld = MorvikTest::schermBeeld(venster);
        std::vector<wxStaticText*> labels;
        std::vector<wxStaticBox*> kaders;
        verzamelLabels(venster->zoekNotebook->GetPage(2), labels, kaders);
        int gemeten = 0;
        for (wxStaticText* label : labels)
        {
            if (!label->IsShownOnScreen())
                continue;
            const wxPoint plek = venster->ScreenToClient(label->GetScreenPosition());
            const wxRect vak(plek, label->GetSize());
            if (!wxRect(beeld.GetSize()).Contains(vak))
                continue;
            ++gemeten;
            EXPECT_GE(grootsteKontrast(beeld, vak, meesteKleur(beeld, vak)), 3.0)
                << modus << " \"" << label->GetLabelText() << "\"" << (label->IsEnabled() ? "" : " (off)");
        }
        EXPECT_GE(gemeten, 8) << modus;
        // The frames' labels ("Action").
        int kaderLabels = 0;
        for (wxStaticBox* kader : kaders)
        {
            if (!kader->IsShownOnScreen())
                continue;
            const wxRect scherm = kaderLabelVak(kader);
            const wxRect vak(venster->ScreenToClient(scherm.GetPosition()), scherm.GetSize());
            if (vak.IsEmpty() || !wxRect(beeld.GetSize()).Contains(vak))
                continue;
            ++kaderLabels;
            EXPECT_GE(grootsteKontrast(beeld, vak, meesteKleur(beeld, vak)), 3.0)
                << modus << " frame \"" << kader->GetLabelText() << "\"";
        }
        EXPECT_GE(kaderLabels, 1) << modus << ": no frame label measured";
        for (int id : {MorvikVensterDB::ID_VERPAKKINGUITSLUITEN, MorvikVensterDB::ID_FABRIKANTUITSLUITEN,
                       MorvikVensterDB::ID_LOKATIEUITSLUITEN})
        {
            auto* box = dynamic_cast<wxCheckBox*>(venster->FindWindow(id));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->IsShownOnScreen());
            // The label only, right of the box GTK draws in its own colours.
            const int tekst = box->GetTextExtent(box->GetLabelText()).x;
            const wxPoint plek = venster->ScreenToClient(box->GetScreenPosition());
            const wxRect label(plek.x + std::max(0, box->GetBestSize().x - tekst - 2), plek.y, tekst + 2,
                               box->GetSize().y);
            EXPECT_GE(grootsteKontrast(beeld, label, box->GetParent()->GetBackgroundColour()), 3.0)
                << modus << " " << id;
        }
    }
    opdracht(MorvikVensterDB::ID_AUTOSTREEPJESKODE);
}

TEST_P(EersteIndruk, PlaatjesVanHetFormulier)
{
    if (scherm().y < 768)
        GTEST_SKIP() << "the form's picture button is below this screen's part of the form";
    kies(wxS("Resistors"));
    venster->zoekNotebook->SetSelection(2);
    MorvikTest::verwerkEvents(100);
    wxWindow* knop = venster->FindWindow(MorvikVensterDB::ID_AFBEELDING);
    ASSERT_NE(knop, nullptr);

    // A 300 x 200 picture, blue inside a red frame, dropped on the button:
    // the button shows it whole, frame and all.
    wxImage plaat(300, 200);
    plaat.SetRGB(wxRect(0, 0, 300, 200), 255, 0, 0);
    plaat.SetRGB(wxRect(40, 40, 220, 120), 0, 0, 255);
    const wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("plaat")) + wxS("/kader.png");
    ASSERT_TRUE(plaat.SaveFile(pad, wxBITMAP_TYPE_PNG));
    auto* doel = dynamic_cast<AfbeeldingOpSelektiePaneelDropping*>(knop->GetDropTarget());
    ASSERT_NE(doel, nullptr);
    ASSERT_TRUE(doel->OnDropFiles(5, 5, wxArrayString(1, &pad)));
    MorvikTest::verwerkEvents(150);
    bekijk(venster, "venster_formulier_plaatje");
    const wxImage beeld = MorvikTest::schermBeeld(venster);
    const wxImage knopBeeld =
        beeld.GetSubImage(wxRect(venster->ScreenToClient(knop->GetScreenPosition()), knop->GetSize()));
    int rood = 0, blauw = 0;
    for (int y = 0; y < knopBeeld.GetHeight(); ++y)
        for (int x = 0; x < knopBeeld.GetWidth(); ++x)
        {
            rood += knopBeeld.GetRed(x, y) > 200 && knopBeeld.GetGreen(x, y) < 60 && knopBeeld.GetBlue(x, y) < 60;
            blauw += knopBeeld.GetBlue(x, y) > 200 && knopBeeld.GetRed(x, y) < 60 && knopBeeld.GetGreen(x, y) < 60;
        }
    EXPECT_GT(rood, 100) << "the frame is cut off";
    EXPECT_GT(blauw, 100);

    // The button's menu, opened by a right click, shows its pictures: GTK
    // draws more colour for it than for the same menu without them (the row
    // under the pointer may be lit in a colour in both).
    wxImage menuBeeld, kaalBeeld;
    size_t rijen = 0;
    auto fotografeer = [&](wxMenu& menu, wxImage& beeld) {
        wxTimer kijker;
        int tikken = 0;
        kijker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            void* getoond = getoondPopupMenu();
            // A few ticks after it is mapped, so it is laid out.
            if (!getoond || ++tikken < 4)
                return;
            kijker.Stop();
            beeld = gtkTekening(getoond);
            rijen = MorvikTest::gtkKinderen(getoond).size();
            wxUIActionSimulator().Char(WXK_ESCAPE);
        });
        kijker.Start(50);
        venster->toonEchtPopupMenu(&menu);
    };
    venster->popupNaad = [&](wxMenu& menu, wxWindow*) {
        wxMenu kaal;
        for (const wxMenuItem* item : menu.GetMenuItems())
            kaal.Append(item->GetId(), item->GetItemLabel());
        fotografeer(kaal, kaalBeeld);
        MorvikTest::wachtTot([] { return getoondPopupMenu() == nullptr; });
        fotografeer(menu, menuBeeld);
    };
    const wxRect vak = knop->GetScreenRect();
    wxUIActionSimulator muis;
    muis.MouseMove(vak.x + vak.width / 2, vak.y + vak.height / 2);
    muis.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return menuBeeld.IsOk(); })) << "no menu opened";
    venster->popupNaad = nullptr;
    MorvikTest::wachtTot([] { return getoondPopupMenu() == nullptr; });
    ASSERT_TRUE(kaalBeeld.IsOk());
    menuBeeld.SaveFile(afdrukPad("formulier_plaatjesmenu_" + maatNaam(scherm())), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(rijen, 5u);
    EXPECT_GE(kleurPixels(menuBeeld) - kleurPixels(kaalBeeld), 40 * 5) << "the menu shows no pictures";
}

TEST_P(EersteIndruk, KleinerVensterHoudtDePaginaHeel)
{
    // The entry form in a large window, the sash the user's after a page
    // switch; then the window made smaller: the form stays whole below the
    // grid (where it fits at all: below 768 pixels it scrolls).
    if (scherm().y < 768)
        GTEST_SKIP() << "the form is taller than this screen leaves it";
    kies(wxS("Resistors"));
    venster->SetSize(wxSize(1270, 1000));
    MorvikTest::verwerkEvents(150);
    for (int pagina : {2, 0, 2})
    {
        venster->zoekNotebook->SetSelection(static_cast<size_t>(pagina));
        MorvikTest::verwerkEvents(100);
    }
    venster->SetSize(scherm());
    MorvikTest::verwerkEvents(200);
    bekijk(venster, "venster_verkleind");
    wxWindow* formulier = venster->FindWindow(MorvikVensterDB::ID_INVOERPANEEL);
    ASSERT_NE(formulier, nullptr);
    EXPECT_LE(formulier->GetScreenRect().GetBottom(), venster->zoekNotebook->GetScreenRect().GetBottom())
        << "the form is cut off at the bottom";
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
        // Pictures under long names, more than the gallery shows at once:
        // the thumbnails on show are whole, the rest lies beyond one edge.
        Verzameling v(wxS("Pictures"), wxS("test"), wxS("Plant seeds"), wxS("EUR"), wxImage());
        ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
        for (int i = 0; i < 9; ++i)
        {
            Komponent k(v.naam, wxString::Format(wxS("Antirrhinum Brazilian Carnival %d"), i), wxS("Bag"), wxS("Maker"),
                        wxS("d"), wxS("https://example.org"), wxString::Format(wxS("PN-%d"), i), wxS("Shelf"), 1, 0.5f,
                        wxEmptyString, wxDateTime(3, wxDateTime::Mar, 2024), wxDateTime(3, wxDateTime::Mar, 2024));
            k.afbeelding = wxImage(150, 100);
            k.afbeelding.SetRGB(wxRect(0, 0, 150, 100), static_cast<unsigned char>(25 * i), 120, 200);
            ASSERT_EQ(app.voegToe(k, v, 1), 0);
        }
        ToonVerzamelingenAfbeeldingenDialoog d(venster, &app, wxS("Pictures"), 10000, wxS("Display collection images"),
                                               wxDefaultPosition, wxSize(400, 300));
        bekijkDialoog(d, "galerij");
        AfbeeldingListCtrl* lijst = d.geefAfbeeldingenLijst();
        ASSERT_EQ(lijst->GetItemCount(), 9);
        // Rows as wide as the pane, going down: at least three across, the
        // next row below the first.
        const int perRij = lijst->geefPerRij();
        ASSERT_GE(perRij, 3);
        wxRect eerste, tweede, onder;
        ASSERT_TRUE(lijst->GetItemRect(0, eerste, wxLIST_RECT_ICON));
        ASSERT_TRUE(lijst->GetItemRect(1, tweede, wxLIST_RECT_ICON));
        ASSERT_TRUE(lijst->GetItemRect(perRij, onder, wxLIST_RECT_ICON));
        EXPECT_EQ(tweede.y, eerste.y);
        EXPECT_GT(tweede.x, eerste.GetRight());
        EXPECT_EQ(onder.x, eerste.x);
        EXPECT_GT(onder.y, eerste.GetBottom());

        // Drawn: the thumbnails on show are whole and each in its own
        // colour; a row cut by the bottom edge tells there is more.
        const wxRect zicht(lijst->GetClientSize());
        const auto kleurVan = [&](int item) {
            return wxColour(static_cast<unsigned char>(25 * item), 120, 200);
        };
        const auto getekend = [&](const wxImage& beeld, const wxPoint& punt) {
            const wxPoint p = d.ScreenToClient(lijst->ClientToScreen(punt));
            return wxColour(beeld.GetRed(p.x, p.y), beeld.GetGreen(p.x, p.y), beeld.GetBlue(p.x, p.y));
        };
        const auto dichtbij = [](const wxColour& a, const wxColour& b) {
            return std::abs(a.Red() - b.Red()) < 12 && std::abs(a.Green() - b.Green()) < 12 &&
                   std::abs(a.Blue() - b.Blue()) < 12;
        };
        wxImage beeld = MorvikTest::schermBeeld(&d);
        ASSERT_TRUE(beeld.IsOk());
        int heel = 0;
        int half = 0;
        for (int i = 0; i < lijst->GetItemCount(); ++i)
        {
            wxRect vak;
            ASSERT_TRUE(lijst->GetItemRect(i, vak, wxLIST_RECT_ICON));
            if (!vak.Intersects(zicht))
                continue;
            if (!zicht.Contains(vak))
            {
                ++half;
                EXPECT_GT(vak.GetBottom(), zicht.GetBottom()) << "thumbnail " << i << " cut elsewhere than below";
                continue;
            }
            ++heel;
            const wxPoint midden(vak.x + vak.width / 2, vak.y + vak.height / 2);
            EXPECT_TRUE(dichtbij(getekend(beeld, midden), kleurVan(i))) << "thumbnail " << i;
        }
        EXPECT_GE(heel, 6);
        EXPECT_GE(half, 1);

        // The wheel, turned over the pictures, brings the next row up.
        wxUIActionSimulator muis;
        muis.MouseMove(lijst->ClientToScreen(wxPoint(zicht.width / 2, zicht.height / 2)));
        MorvikTest::verwerkEvents(20);
        ASSERT_EQ(ProgrammaProef::kode({"xdotool", "click", "5"}), 0);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return lijst->GetVisibleRowsBegin() > 0; }, 20000));
        const int boven = static_cast<int>(lijst->GetVisibleRowsBegin()) * perRij;
        wxRect bovenVak;
        ASSERT_TRUE(lijst->GetItemRect(boven, bovenVak, wxLIST_RECT_ICON));
        ASSERT_TRUE(MorvikTest::wachtTot(
            [&] {
                beeld = MorvikTest::schermBeeld(&d);
                return beeld.IsOk() &&
                       dichtbij(getekend(beeld, wxPoint(bovenVak.x + bovenVak.width / 2, bovenVak.y + bovenVak.height / 2)),
                                kleurVan(boven));
            },
            20000));
    }
    {
        // The statistics with the tallest picture a record holds and names
        // longer than the lists: whole on the screen, OK included.
        wxImage groot(150, 150);
        groot.SetRGB(wxRect(0, 0, 150, 150), 40, 160, 90);
        Verzameling v(wxS("A big picture"), wxS("test"), wxS("Plant seeds"), wxS("EUR"), groot);
        ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
        for (int i = 0; i < 12; ++i)
        {
            Komponent k(v.naam, wxString::Format(wxS("Antirrhinum Brazilian Carnival, a long name of seeds %d"), i),
                        wxS("Bag"), wxS("Maker"), wxS("d"), wxS("https://example.org"), wxString::Format(wxS("PN-%d"), i),
                        wxS("Shelf"), i + 1, 0.5f, wxEmptyString, wxDateTime(3, wxDateTime::Mar, 2024),
                        wxDateTime(3, wxDateTime::Mar, 2024));
            ASSERT_EQ(app.voegToe(k, v, 1), 0);
        }
        VerzamelingStatistiekDialoog d(venster, &app, 10000, wxS("Statistics on collections"), wxDefaultPosition,
                                       wxSize(200, 150), SYMBOL_STATISTIEKDIALOOG_STYLE);
        ASSERT_EQ(d.keuze->GetStringSelection(), wxS("A big picture"));
        bekijkDialoog(d, "verzameling_statistiek");
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return d.FindWindow(wxID_OK)->IsShownOnScreen(); }));
    }
    {
        ProjektStatistiekDialoog d(venster, &app, 10000, wxS("Project Statistics"), wxDefaultPosition, wxSize(200, 150),
                                   SYMBOL_STATISTIEKDIALOOG_STYLE);
        bekijkDialoog(d, "projekt_statistiek");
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
        // Rows with their pictures: more than one on show.
        wxListCtrl* lijst = d.geefVerschilLijst();
        wxImageList* plaatjes = lijst->GetImageList(wxIMAGE_LIST_SMALL);
        ASSERT_NE(plaatjes, nullptr);
        const int plaatje = plaatjes->Add(wxBitmap(wxImage(plaatjes->GetSize().x, plaatjes->GetSize().y)));
        for (int i = 0; i < 4; ++i)
            lijst->InsertItem(i, wxString::Format(wxS("item %d"), i), plaatje);
        bekijkDialoog(d, "overdracht");
        EXPECT_GE(lijst->GetCountPerPage(), 2);
    }
    {
        // Stocks past the largest count, as another program may store
        // them: the units' row with the reasons for its maximum under it,
        // none of it under another control, the dialog inside the screen.
        const Projekt amp = app.geefProjekt(1, wxS("Amplifier"), 0);
        for (const auto& [verzameling, naam] : {std::make_pair("Resistors", "R1k"), std::make_pair("Capacitors", "C100n")})
        {
            const Komponent k = item(verzameling, naam);
            ASSERT_EQ(app.ExecuteUpdate(wxS("update ") + k.verzameling + wxS(" set aantal=3000000000 where naam==") +
                                        SQLite3Basis::maakTekstLiteraal(k.naam)),
                      1);
            ASSERT_EQ(app.ExecuteUpdate(wxS("update ") + amp.naam + wxS(" set gebruiktAantal=1,kumulatiefGebruiktAantal=") +
                                        (k.naam == wxS("C100n") ? wxS("1") : wxS("0")) +
                                        wxS(" where onderdeel==(select comp_id from ") + k.verzameling + wxS(" where naam==") +
                                        SQLite3Basis::maakTekstLiteraal(k.naam) +
                                        wxS(") and verzameling==(select id from verzamelingen where naam==") +
                                        SQLite3Basis::maakTekstLiteraal(k.verzameling) + wxS(")")),
                      1);
        }
        ProjektUitvoering d(venster, &app);
        ASSERT_EQ(d.projektKeuze->GetStringSelection(), wxS("Amplifier"));
        EXPECT_EQ(d.geefMaximum(), 2147483646);
        wxString waarom = d.eenhedenUitleg->GetLabelText();
        waarom.Replace(wxS("\n"), wxS(" "));
        EXPECT_EQ(s(waarom), "More units would bring the cumulative use of \"C100n\" past 2147483647. At least 852516353 "
                             "units must be executed at a time: fewer leave a stock past 2147483647.");
        bekijkDialoog(d, "projekt_uitvoering");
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

// The list editors of the supplier and search-engine addresses, opened
// from their menu items: centred on the window at the size they show at,
// whole on the screen, with their long addresses in the list.
TEST_P(EersteIndruk, LijstEditorsOpHetScherm)
{
    for (int id : {10207, 10215})
    {
        SCOPED_TRACE(id);
        DesktopOpenDialogen dialogen;
        wxTimer kijker;
        int tikken = 0;
        bool bekeken = false;
        kijker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            LijstEditDialoog* d = nullptr;
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* l = dynamic_cast<LijstEditDialoog*>(w); l && l->IsModal() && l->IsShownOnScreen())
                    d = l;
            // A few ticks after it is on the screen, when GTK has sized it.
            if (!d || ++tikken < 4)
                return;
            kijker.Stop();
            bekijk(d, "lijsteditor_" + std::to_string(id));
            const wxRect r = d->GetRect(), ouder = venster->GetRect();
            EXPECT_LE(std::abs(r.x + r.width / 2 - (ouder.x + ouder.width / 2)), 2) << r.x << " " << r.width;
            EXPECT_LE(std::abs(r.y + r.height / 2 - (ouder.y + ouder.height / 2)), 2) << r.y << " " << r.height;
            wxWindow* ok = d->FindWindow(wxID_OK);
            wxWindow* annuleer = d->FindWindow(wxID_CANCEL);
            ASSERT_TRUE(ok && annuleer);
            for (wxWindow* knop : {ok, annuleer})
                EXPECT_TRUE(wxRect(scherm()).Contains(knop->GetScreenRect())) << knop->GetScreenRect().x;
            bekeken = true;
            dialogen.beeindigBinnenste();
        });
        kijker.Start(50);
        opdracht(id);
        kijker.Stop();
        EXPECT_TRUE(bekeken);
    }
}

namespace
{
    // Standard error, while it lives, goes to a file of its own; the text
    // written there is read back and also passed on to the real one.
    class FoutUitvoerVanger
    {
    public:
        FoutUitvoerVanger()
        {
            pad = MorvikTest::nieuweMap("stderr") + "/uitvoer.txt";
            std::fflush(stderr);
            oud = dup(STDERR_FILENO);
            const int fd = open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }

        ~FoutUitvoerVanger() { stop(); }

        std::string stop()
        {
            if (oud >= 0)
            {
                std::fflush(stderr);
                dup2(oud, STDERR_FILENO);
                close(oud);
                oud = -1;
                std::ifstream in(pad);
                tekst.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                std::fputs(tekst.c_str(), stderr);
            }
            return tekst;
        }

    private:
        std::string pad;
        std::string tekst;
        int oud = -1;
    };

    // Commands the walk leaves out: they end the session, replace the open
    // database, reach the network, a browser, a printer or version control,
    // or take the pointer for context help.
    const std::set<int> nietGelopen = {
        wxID_EXIT, wxID_CLOSE, 10093, 10095, 10106, 10203, wxID_FIND, 10172, 10173, wxID_PRINT, wxID_PRINT_SETUP,
        wxID_PREVIEW, 10216, 10123, 10124, 10125, 10217, 10218, 10219, 10220, 10221, 10222, 10223, 10224,
        wxID_CONTEXT_HELP};
}

TEST_P(EersteIndruk, ElkeOpdrachtZonderGtkMeldingen)
{
    kies(wxS("Resistors"));
    kiesRijen({0});
    // Every dialog a command opens is shown for a moment and then answered
    // Cancel (the toolkit's own message boxes and file choosers too); a
    // window it opens beside the main window is closed again.
    // A screenshot of each dialog of ours is kept for looking at.
    DesktopOpenDialogen dialogen;
    wxTimer sluiter;
    int tikken = 0, huidig = 0;
    sluiter.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (dialogen.geefAantalOpen() == 0 || ++tikken < 4)
            return;
        tikken = 0;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal())
                MorvikTest::bewaarSchermafdruk(d, afdrukPad("opdracht_" + std::to_string(huidig) + "_" + maatNaam(scherm())));
        dialogen.beeindigBinnenste();
    });
    sluiter.Start(50);

    std::vector<std::pair<int, bool>> opdrachten;
    std::function<void(wxMenu*)> verzamel = [&](wxMenu* menu) {
        for (wxMenuItem* item : menu->GetMenuItems())
            if (item->IsSubMenu())
                verzamel(item->GetSubMenu());
            else if (!item->IsSeparator() && !nietGelopen.count(item->GetId()))
                opdrachten.emplace_back(item->GetId(), item->IsCheck());
    };
    wxMenuBar* balk = venster->GetMenuBar();
    for (size_t m = 0; m < balk->GetMenuCount(); ++m)
        verzamel(balk->GetMenu(m));

    FoutUitvoerVanger fouten;
    int gelopen = 0;
    for (const auto& [id, schakelaar] : opdrachten)
    {
        if (!isAan(id))
            continue;
        ++gelopen;
        huidig = id;
        std::fprintf(stderr, "[command %d]\n", id);
        const std::set<wxWindow*> voor(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
        // A switch is switched back, so the walk goes on in the same state.
        for (int keer = 0; keer < (schakelaar ? 2 : 1); ++keer)
        {
            opdracht(id);
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return dialogen.geefAantalOpen() == 0; })) << id;
        }
        for (wxWindow* w : wxTopLevelWindows)
            if (!voor.count(w) && w->IsShown())
                w->Close(true);
        MorvikTest::verwerkEvents(50);
    }
    sluiter.Stop();
    const std::string tekst = fouten.stop();
    EXPECT_GT(gelopen, 60);

    // Each toolkit message with the command it came after.
    std::string laatste, gevonden;
    std::istringstream regels(tekst);
    for (std::string regel; std::getline(regels, regel);)
        if (regel.rfind("[command ", 0) == 0)
            laatste = regel;
        else if (regel.find("Gtk-") != std::string::npos)
            gevonden += laatste + " " + regel + "\n";
    EXPECT_TRUE(gevonden.empty()) << gevonden;
}

INSTANTIATE_TEST_SUITE_P(Schermen, EersteIndruk, ::testing::Values(wxSize(1024, 768), wxSize(800, 600)),
                         [](const ::testing::TestParamInfo<wxSize>& info) { return maatNaam(info.param); });
}

namespace MORVIK_PROEF_BESTAND
{
namespace
{
    // The share of a part of the screen drawn in a colour (within a few steps).
    double aandeelInKleur(const wxImage& beeld, const wxRect& vak, const wxColour& kleur)
    {
        const wxRect binnen = vak.Intersect(wxRect(beeld.GetSize()));
        int n = 0;
        for (int y = binnen.y; y < binnen.GetBottom(); ++y)
            for (int x = binnen.x; x < binnen.GetRight(); ++x)
                n += std::abs(beeld.GetRed(x, y) - kleur.Red()) + std::abs(beeld.GetGreen(x, y) - kleur.Green()) +
                         std::abs(beeld.GetBlue(x, y) - kleur.Blue()) <
                     24;
        return binnen.IsEmpty() ? 0.0 : double(n) / (double(binnen.width) * binnen.height);
    }

    // The screen as the X server holds it, taken by another program (the
    // toolkit's own screen copy lags behind inside a dialog's loop), kept
    // as a screenshot under its name.
    wxImage schermVanBuiten(const std::string& naam)
    {
        const wxString pad = afdrukPad(naam);
        if (ProgrammaProef::kode({"import", "-window", "root", std::string(pad.utf8_str())}) != 0)
            return wxImage();
        return wxImage(pad, wxBITMAP_TYPE_PNG);
    }
}

// A plain key opens a dialog (F5 with a search address that asks first)
// while the pointer rests on a tool: pressed while the tool's tip is still
// on its way, and pressed while the tip is on show. No tip of the window
// is shown over the dialog, nor its pixels left on the screen, and the
// tool shows its tip again afterwards.
TEST_P(EersteIndruk, TipSluitAlsEenDialoogOpent)
{
    kies(wxS("Resistors"));
    venster->gebruikBrowser.zetAan();
    venster->zoekMachineURLs.assign(1, wxS("ftp://search.example/?q="));
    venster->huidigeZoekMachine = 0;
    venster->naamVeld->ChangeValue(wxS("R1k"));
    // The keyboard on the window, the grid under it, as after the user's click.
    venster->SetTitle(wxS("Morvik tip proef"));
    MorvikTest::verwerkEvents(100);
    ASSERT_EQ(ProgrammaProef::kode({"xdotool", "search", "--sync", "--name", "Morvik tip proef", "windowfocus", "--sync"}), 0)
        << "xdotool is needed";
    wxGrid* grid = venster->geefGrid();
    wxUIActionSimulator muis;
    muis.MouseMove(grid->GetGridWindow()->ClientToScreen(grid->CellToRect(0, 5).GetPosition() + wxPoint(5, 5)));
    muis.MouseClick();
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == grid; }));

    wxToolBar* balk = venster->geefHoofdToolBar();
    static const auto toolItem = DesktopGtk::zoek<void* (*)(void*, int)>("gtk_toolbar_get_nth_item");
    const wxRect toolVak = gtkSchermVak(toolItem(balk->GTKGetToolbar(), balk->GetToolPos(10171)));
    const wxPoint opTool(toolVak.x + toolVak.width / 2, toolVak.y + toolVak.height / 2);
    auto naarTool = [&] {
        muis.MouseMove(opTool - wxPoint(4, 0));
        MorvikTest::verwerkEvents(50);
        muis.MouseMove(opTool);
    };
    auto wachtOpTip = [&] {
        naarTool();
        void* tip = nullptr;
        return MorvikTest::wachtTot([&] { return (tip = getoondeTip()) != nullptr; }) ? tip : nullptr;
    };

    // F5 with the dialog watched until well past the tip's delay: whether
    // a tip of the window was on show at two ticks in a row, and the screen.
    auto drukF5 = [&](const std::string& naam, bool& tipBijDialoog, wxImage& metDialoog) {
        DesktopOpenDialogen dialogen;
        wxTimer kijker;
        int tikken = 0, achtereen = 0;
        tipBijDialoog = false;
        kijker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (dialogen.geefAantalOpen() == 0)
                return;
            achtereen = getoondeTip() ? achtereen + 1 : 0;
            tipBijDialoog = tipBijDialoog || achtereen >= 2;
            if (++tikken < 30)
                return;
            kijker.Stop();
            metDialoog = schermVanBuiten(naam);
            dialogen.beeindigBinnenste();
        });
        kijker.Start(50);
        ASSERT_EQ(ProgrammaProef::kode({"xdotool", "key", "F5"}), 0);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return metDialoog.IsOk() && dialogen.geefAantalOpen() == 0; }))
            << "F5 opened no dialog";
    };

    {
        SCOPED_TRACE("the key while the tip is on its way");
        naarTool();
        bool tipBijDialoog = true;
        wxImage metDialoog;
        drukF5("tip_onderweg_met_dialoog_" + maatNaam(scherm()), tipBijDialoog, metDialoog);
        EXPECT_FALSE(tipBijDialoog) << "a tip opened over the dialog";
    }
    {
        SCOPED_TRACE("the key while the tip is on show");
        void* tip = wachtOpTip();
        ASSERT_NE(tip, nullptr) << "no tip on the tool";
        MorvikTest::verwerkEvents(150);
        const wxRect tipVak = gtkSchermVak(tip);
        const wxImage voor = schermVanBuiten("tip_voor_dialoog_" + maatNaam(scherm()));
        ASSERT_TRUE(voor.IsOk()) << "imagemagick's import is needed";
        // The tip's own background, just inside its edge.
        const wxColour tipKleur(voor.GetRed(tipVak.x + 3, tipVak.y + 3), voor.GetGreen(tipVak.x + 3, tipVak.y + 3),
                                voor.GetBlue(tipVak.x + 3, tipVak.y + 3));
        ASSERT_GT(aandeelInKleur(voor, tipVak, tipKleur), 0.6);
        bool tipBijDialoog = true;
        wxImage metDialoog;
        drukF5("tip_met_dialoog_" + maatNaam(scherm()), tipBijDialoog, metDialoog);
        EXPECT_FALSE(tipBijDialoog) << "the tip is still shown over the dialog";
        EXPECT_LT(aandeelInKleur(metDialoog, tipVak, tipKleur), 0.2) << "the tip's pixels stay on the screen";
    }

    // Tips work on: a new hover shows the tool's tip again.
    EXPECT_NE(wachtOpTip(), nullptr) << "no tip after the dialog closed";
}

// The tips of the open dialog's own controls still show while it is open.
TEST_P(EersteIndruk, TipVanDeDialoogZelfBlijft)
{
    wxDialog d(venster, wxID_ANY, wxS("Tips"), wxDefaultPosition, wxSize(300, 200));
    auto* knop = new wxButton(&d, wxID_ANY, wxS("Button"), wxPoint(20, 20), wxSize(120, 40));
    knop->SetToolTip(wxS("The dialog's own tip"));
    wxTimer kijker;
    int tikken = 0, getoond = 0;
    wxUIActionSimulator muis;
    kijker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!d.IsModal())
            return;
        // The pointer comes to rest on the button, then the tip is watched
        // well past its delay.
        const wxRect r = knop->GetScreenRect();
        if (++tikken <= 2)
            muis.MouseMove(r.x + 10 + 4 * tikken, r.y + 12);
        getoond += getoondeTip() != nullptr;
        if (tikken < 40)
            return;
        kijker.Stop();
        d.EndModal(wxID_CANCEL);
    });
    kijker.Start(50);
    d.ShowModal();
    EXPECT_GT(getoond, 10) << "the dialog's tip was closed";
}
}
