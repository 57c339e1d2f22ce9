// Keys pressed on a selected cell of the main window's grid, through the X
// server as the user presses them: every accelerator the menus show runs
// its command there as it does anywhere else, no control character ever
// reaches a cell, and a price typed into a cell is the price stored.

#include "MorvikStatusBar.h"
#include "MorvikVensterDB.h"
#include "vensterStart.h"
#include "../dialoogProef.h"
#include "../morvikTestApplikatie.h"
#include "../programmaProef.h"
#include "desktopFunkties.h"

#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    class ToetsVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::geefSneltoetsOpdracht;
        using MorvikVensterDB::heeftOpdrachtHandler;
        using MorvikVensterDB::isOpdrachtAktief;
        using MorvikVensterDB::onmiddelijkeDelete;
        using MorvikVensterDB::statistiekWaarden;
        using MorvikVensterDB::verzamelingProjektKeuze;
    };

    // Counts the menu commands that reach the window and keeps them from
    // running (Quit, Close, the file dialogs); every command counts as
    // enabled, so that each key has a command to reach.
    class OpdrachtSpion : public wxEvtHandler
    {
    public:
        OpdrachtSpion()
        {
            Bind(wxEVT_MENU, [this](wxCommandEvent& e) { ids.push_back(e.GetId()); });
            Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); });
        }
        std::vector<int> ids;
    };

    struct Sneltoets
    {
        int id;
        int toets;
        int modifiers;
        std::string tekst;
    };

    void verzamel(const wxMenu* menu, std::vector<Sneltoets>& uit)
    {
        for (const wxMenuItem* item : menu->GetMenuItems())
        {
            if (item->IsSubMenu())
            {
                verzamel(item->GetSubMenu(), uit);
                continue;
            }
            const std::unique_ptr<wxAcceleratorEntry> sneltoets(item->GetAccel());
            if (item->IsSeparator() || !sneltoets)
                continue;
            const int vlaggen = sneltoets->GetFlags();
            const int modifiers = ((vlaggen & wxACCEL_CTRL) ? wxMOD_CONTROL : 0) |
                                  ((vlaggen & wxACCEL_ALT) ? wxMOD_ALT : 0) | ((vlaggen & wxACCEL_SHIFT) ? wxMOD_SHIFT : 0);
            int toets = sneltoets->GetKeyCode();
            // Pressed as the key, not as the capital it shows.
            if (toets >= 'A' && toets <= 'Z')
                toets += 'a' - 'A';
            // A key two items show belongs to the first of them.
            bool bekend = false;
            for (const Sneltoets& eerder : uit)
                bekend = bekend || (eerder.toets == toets && eerder.modifiers == modifiers);
            if (!bekend)
                uit.push_back({item->GetId(), toets, modifiers, s(sneltoets->ToString())});
        }
    }

    // The digits of a cell or a figure: the grid shows counts and money
    // with the locale's separators and symbols.
    std::string cijfers(const wxString& tekst)
    {
        std::string uit;
        for (wxUniChar c : tekst)
            if ((c >= '0' && c <= '9') || c == '-')
                uit += static_cast<char>(c.GetValue());
        return uit;
    }

    constexpr int PARTNUMMER = 5;
    constexpr int AANTAL = 8;
    constexpr int PRIJS = 9;

    // Collection "Parts" with BSN20 (part number "771-BSN20BKR") and a few
    // more, shown in the window; the keyboard is the window's.
    class ToetsenTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            maakEnHeropen([this] {
                const wxDateTime dag(3, wxDateTime::Mar, 2024);
                parts = Verzameling(wxS("Parts"), wxS("Drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
                ASSERT_EQ(app.voegToeVerzameling(parts, 1), 0);
                for (const char* naam : {"BSN20", "BC547", "LM317"})
                {
                    const wxString n = wxString::FromUTF8(naam);
                    Komponent k(parts.naam, n, wxS("SOT-23"), wxS("Maker A"), wxS("Description of ") + n,
                                wxS("https://example.org"), wxS("771-") + n + wxS("BKR"), wxS("Drawer 1"), 5, 0.5,
                                wxEmptyString, dag, dag);
                    ASSERT_EQ(app.voegToe(k, parts, 1), 0);
                }
                Projekt versterker(wxS("Amplifier"), wxS("loud"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
                ASSERT_EQ(app.voegToeProjekt(versterker, 1, 1), 0);
                KomponentLijst bsn20;
                ASSERT_EQ(app.geefKomponentenMetNaamVerpakking(wxS("Parts"), wxS("BSN20"), wxS("SOT-23"), bsn20), 0);
                ASSERT_EQ(bsn20.GetCount(), 1u);
                ASSERT_EQ(app.wijsToe(bsn20[0], app.geefProjekt(1, wxS("Amplifier"), 0), 1, wxS("line"), dag, 1), 0);
            });
            startVenster(venster);
            parts = app.geefVerzameling(1, wxS("Parts"), false);
            kies(wxS("Parts"));
            ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
        }

        void TearDown() override
        {
            if (spion)
                venster->RemoveEventHandler(spion.get());
            if (venster)
            {
                wxWeakRef<wxWindow> weg(venster);
                venster->Destroy();
                MorvikTest::wachtTot([&] { return !weg; });
            }
            MorvikDBTest::TearDown();
        }

        wxGrid* grid() { return venster->geefGrid(); }

        void kies(const wxString& label)
        {
            ASSERT_NO_FATAL_FAILURE(kiesVerzamelingProjekt(venster, label));
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return rij("LM317", false) >= 0; }));
        }

        int rij(const char* naam, bool moet = true)
        {
            for (int r = 0; r < grid()->GetNumberRows(); ++r)
                if (grid()->GetCellValue(r, 1) == wxString::FromUTF8(naam))
                    return r;
            if (moet)
                ADD_FAILURE() << "no row " << naam;
            return -1;
        }

        // A real click on the cell: the grid takes the focus and the keys.
        void klikCel(int r, int kolom)
        {
            grid()->MakeCellVisible(r, kolom);
            wxRect cel = grid()->CellToRect(r, kolom);
            cel.SetPosition(grid()->CalcScrolledPosition(cel.GetPosition()));
            const wxPoint midden =
                grid()->GetGridWindow()->ClientToScreen(cel.GetPosition() + wxPoint(cel.width / 2, cel.height / 2));
            wxUIActionSimulator sim;
            sim.MouseMove(midden);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxGetMousePosition() == midden; }));
            sim.MouseClick();
            ASSERT_TRUE(MorvikTest::wachtTot(
                [&] { return grid()->GetGridCursorRow() == r && grid()->GetGridCursorCol() == kolom; }))
                << grid()->GetGridCursorRow() << "," << grid()->GetGridCursorCol();
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                const wxWindow* focus = wxWindow::FindFocus();
                return focus == grid() || focus == grid()->GetGridWindow();
            }))
                << (wxWindow::FindFocus() ? s(wxWindow::FindFocus()->GetClassInfo()->GetClassName()) : "none");
        }

        // The text typed into the current column of the row, with Enter.
        // Enter moved down a row before: back by key (a click this soon
        // after the last would be a double click, which edits the old text).
        void typInRij(int r, const char* tekst)
        {
            wxUIActionSimulator toetsen;
            if (grid()->GetGridCursorRow() != r)
                toetsen.Char(WXK_UP);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid()->GetGridCursorRow() == r; }));
            ASSERT_TRUE(toetsen.Text(tekst));
            toetsen.Char(WXK_RETURN);
        }

        std::string partnummer(const char* naam)
        {
            return tekst(wxS("select streepjeskode from ") + parts.naam + wxS(" where naam==") +
                         SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(naam)));
        }

        // A real click on the row's label, and the grid takes the keys.
        // Each click lands away from the last, so that two soon after
        // another are no double click.
        void klikRijLabel(int r)
        {
            linksInLabel = !linksInLabel;
            ASSERT_TRUE(DialoogProef::klikRijLabel(grid(), r, linksInLabel ? 0.2 : 0.8));
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                const wxWindow* focus = wxWindow::FindFocus();
                return focus == grid() || focus == grid()->GetGridWindow() || focus == grid()->GetGridRowLabelWindow();
            }));
        }

        // The road a step takes: its key, its menu item, its tool, or
        // "Change quantity" with the amount typed into its number dialog.
        enum Weg
        {
            TOETS,
            MENU,
            TOOL,
            INGEVOERD
        };

        // BSN20's row in the view of Parts or of the project Amplifier (its
        // menu item shows the project view), once it shows this count,
        // chosen with a real click.
        void kiesBSN20(bool projekt, const std::string& aantal)
        {
            const int naamKolom = projekt ? 2 : 1;
            const int aantalKolom = projekt ? 7 : AANTAL;
            if (projekt && venster->verzamelingProjektKeuze->FindString(wxS("Amplifier"), true) == wxNOT_FOUND)
            {
                venster->GetMenuBar()->Check(MorvikVensterDB::ID_PROJEKTENTONEN, true);
                wxCommandEvent projekten(wxEVT_MENU, MorvikVensterDB::ID_PROJEKTENTONEN);
                projekten.SetEventObject(venster);
                venster->ProcessWindowEvent(projekten);
                ASSERT_TRUE(MorvikTest::wachtTot(
                    [&] { return venster->verzamelingProjektKeuze->FindString(wxS("Amplifier"), true) != wxNOT_FOUND; }));
            }
            ASSERT_NO_FATAL_FAILURE(kiesVerzamelingProjekt(venster, projekt ? wxS("Amplifier") : wxS("Parts")));
            int r = -1;
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                r = -1;
                for (int i = 0; i < grid()->GetNumberRows(); ++i)
                    if (grid()->GetCellValue(i, naamKolom) == wxS("BSN20"))
                        r = i;
                return r >= 0 && cijfers(grid()->GetCellValue(r, aantalKolom)) == aantal;
            }));
            ASSERT_NO_FATAL_FAILURE(klikRijLabel(r));
        }

        // A step by its key, menu item or tool.
        void stap(Weg weg, int wat)
        {
            if (weg == TOETS)
                wxUIActionSimulator().Char(wat, wxMOD_CONTROL);
            else if (weg == TOOL)
                venster->geefHoofdToolBar()->OnLeftClick(wat, false);
            else
            {
                wxCommandEvent menu(wxEVT_MENU, weg == MENU ? wat : int(wxID_MORE));
                menu.SetEventObject(venster);
                venster->ProcessWindowEvent(menu);
            }
        }

        bool linksInLabel = false;
        ToetsVenster* venster = nullptr;
        std::unique_ptr<OpdrachtSpion> spion;
        Verzameling parts;
    };
}

// Every key the menu bar shows, pressed on the selected Part number cell,
// reaches its command; none opens the cell editor or changes the cell.
TEST_F(ToetsenTest, ElkeSneltoetsVanDeMenusBereiktZijnOpdrachtVanafEenCel)
{
    std::vector<Sneltoets> sneltoetsen;
    wxMenuBar* balk = venster->GetMenuBar();
    for (size_t m = 0; m < balk->GetMenuCount(); ++m)
        verzamel(balk->GetMenu(m), sneltoetsen);
    ASSERT_GE(sneltoetsen.size(), 40u);

    const int bsn20 = rij("BSN20");
    klikCel(bsn20, PARTNUMMER);
    spion = std::make_unique<OpdrachtSpion>();
    venster->PushEventHandler(spion.get());
    for (const Sneltoets& sneltoets : sneltoetsen)
    {
        SCOPED_TRACE(sneltoets.tekst);
        spion->ids.clear();
        wxUIActionSimulator().Char(sneltoets.toets, sneltoets.modifiers);
        // A command without a handler is greyed everywhere: the key does
        // nothing. The others arrive once, as from the menu.
        if (venster->heeftOpdrachtHandler(sneltoets.id))
        {
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return !spion->ids.empty(); }));
            EXPECT_EQ(spion->ids, std::vector<int>{sneltoets.id});
        }
        // A marker key behind it: once that arrived, the key is done.
        spion->ids.clear();
        wxUIActionSimulator().Char('k', wxMOD_CONTROL);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return !spion->ids.empty(); }));
        EXPECT_FALSE(grid()->IsCellEditControlEnabled());
        if (grid()->IsCellEditControlEnabled())
            grid()->DisableCellEditControl();
        EXPECT_EQ(s(grid()->GetCellValue(bsn20, PARTNUMMER)), "771-BSN20BKR");
        ASSERT_EQ(grid()->GetGridCursorRow(), bsn20);
    }
    venster->RemoveEventHandler(spion.get());
    spion.reset();
    EXPECT_EQ(partnummer("BSN20"), "771-BSN20BKR");
}

// The two keys that wrote U+0003 and U+0018 into the cell: Copy item puts
// the item on both clipboards, Cut item takes it out of the file; the
// other cells keep their text.
TEST_F(ToetsenTest, ItemKopierenEnKnippenMetHunToetsenVanafEenCel)
{
    venster->onmiddelijkeDelete.zetAan();
    const int bsn20 = rij("BSN20");
    klikCel(bsn20, PARTNUMMER);
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->SetData(new wxTextDataObject(wxS("old")));
        wxTheClipboard->Close();
    }
    wxUIActionSimulator().Char('c', wxMOD_CONTROL | wxMOD_ALT);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->geefItemKlembordKomponenten().GetCount() == 1; }));
    EXPECT_EQ(s(venster->geefItemKlembordKomponenten().Item(0).naam), "BSN20");
    EXPECT_FALSE(grid()->IsCellEditControlEnabled());
    EXPECT_EQ(s(grid()->GetCellValue(bsn20, PARTNUMMER)), "771-BSN20BKR");

    klikCel(rij("BC547"), PARTNUMMER);
    wxUIActionSimulator().Char('x', wxMOD_CONTROL | wxMOD_ALT);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return partnummer("BC547") == "<geen rij>" && rij("BC547", false) < 0; }));
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam + wxS(" where naam=='BC547'")), 0);
    EXPECT_FALSE(grid()->IsCellEditControlEnabled());
    EXPECT_EQ(partnummer("BSN20"), "771-BSN20BKR");
    EXPECT_EQ(partnummer("LM317"), "771-LM317BKR");
    ASSERT_EQ(venster->geefItemKlembordKomponenten().GetCount(), 1u);
    EXPECT_EQ(s(venster->geefItemKlembordKomponenten().Item(0).naam), "BC547");
}

// Keys with Ctrl that no menu shows give control characters too: none
// opens the editor, and Enter afterwards stores nothing.
TEST_F(ToetsenTest, GetypteStuurtekensKomenNooitInEenCel)
{
    const int bsn20 = rij("BSN20");
    klikCel(bsn20, PARTNUMMER);
    for (int modifiers : {wxMOD_CONTROL | wxMOD_ALT, int(wxMOD_CONTROL)})
        for (char toets : {'b', 'j', 'q'})
        {
            SCOPED_TRACE(std::string(1, toets) + " " + std::to_string(modifiers));
            if (venster->geefSneltoetsOpdracht(toets, modifiers) != wxID_NONE)
                continue;
            wxUIActionSimulator().Char(toets, modifiers);
            wxUIActionSimulator().Char(WXK_RETURN);
            // Return moves the cursor down a row once it arrived.
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid()->GetGridCursorRow() != bsn20; }));
            EXPECT_FALSE(grid()->IsCellEditControlEnabled());
            EXPECT_EQ(partnummer("BSN20"), "771-BSN20BKR");
            EXPECT_EQ(s(grid()->GetCellValue(bsn20, PARTNUMMER)), "771-BSN20BKR");
            // Back up by key: a second click this soon is a double click.
            wxUIActionSimulator().Char(WXK_UP);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid()->GetGridCursorRow() == bsn20; }));
        }
}

// A price typed into the Unit Value cell is stored and shown as typed,
// also past float's 24 bits, rounded to whole cents with a half cent up;
// a negative one becomes 0.
TEST_F(ToetsenTest, GetyptePrijsInEenCelIsDePrijsInHetBestand)
{
    wxLocale lokaal;
    if (!lokaal.Init(wxLANGUAGE_ENGLISH_US, wxLOCALE_DONT_LOAD_DEFAULT))
        GTEST_SKIP() << "locale not installed";
    struct Geval
    {
        const char* getypt;
        const char* opgeslagen;
        double getoond;
    };
    const Geval gevallen[] = {
        {"16777217", "16777217.0", 16777217.0},
        {"123456789", "123456789.0", 123456789.0},
        {"123456789.99", "123456789.99", 123456789.99},
        {"999999999999", "999999999999.0", 999999999999.0},
        {"131072.01", "131072.01", 131072.01},
        {"-5", "0.0", 0.0},
        // Every typed half cent goes up, whether the binary value of the
        // text lies above it or below it.
        {"1.005", "1.01", 1.01},
        {"0.145", "0.15", 0.15},
        {"0.045", "0.05", 0.05},
        {"2.675", "2.68", 2.68},
        {"1.015", "1.02", 1.02},
        {"0.575", "0.58", 0.58},
        {"0.005", "0.01", 0.01},
        {"99.995", "100.0", 100.0},
        {"1234567.005", "1234567.01", 1234567.01},
        {"0.0049", "0.0", 0.0},
    };
    const wxString waar = wxS(" from ") + parts.naam + wxS(" where naam=='BSN20'");
    const int bsn20 = rij("BSN20");
    klikCel(bsn20, PRIJS);
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.getypt);
        LogVanger log;
        ASSERT_NO_FATAL_FAILURE(typInRij(bsn20, geval.getypt));
        ASSERT_TRUE(MorvikTest::wachtTot(
            [&] { return tekst(wxS("select eenheidprijs") + waar) == geval.opgeslagen || log.aantal(wxLOG_Error) > 0; }));
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        EXPECT_EQ(tekst(wxS("select eenheidprijs") + waar), geval.opgeslagen);
        EXPECT_TRUE(MorvikTest::wachtTot([&] {
            const int r = bsn20;
            return grid()->GetCellValue(r, PRIJS) == DesktopFunkties::kommagetalNaarTekst(geval.getoond, 2) &&
                   grid()->GetCellValue(r, PRIJS + 1) == DesktopFunkties::kommagetalNaarTekst(5 * geval.getoond, 2);
        })) << s(grid()->GetCellValue(bsn20, PRIJS)) << " " << s(grid()->GetCellValue(bsn20, PRIJS + 1));
    }
}

// A quantity typed into the Quantity cell in the locale's form is stored;
// any other text is refused with a message that names only forms the cell
// takes in that locale, and the stock stays as it was.
TEST_F(ToetsenTest, GetyptAantalInEenCelInDeVormVanDeLokaliteit)
{
    struct Geval
    {
        const char* getypt;
        // What the file holds after it; nullptr: refused.
        const char* opgeslagen;
    };
    struct Lokaliteit
    {
        wxLanguage taal;
        // The forms the refusal names, each taken by the cell below.
        const char* vorm;
        std::vector<Geval> gevallen;
    };
    const Lokaliteit lokaliteiten[] = {
        {wxLANGUAGE_ENGLISH_US,
         "Expected a number such as 1234 or 1,234.",
         {{"1234", "1234"},
          {"7", "7"},
          {"1,234", "1234"},
          {"2,147,483,647", "2147483647"},
          {"-3", "0"},
          {"1,5", nullptr},
          {"1.5", nullptr},
          {"12,34", nullptr},
          {"1.234", nullptr},
          {"2147483648", nullptr},
          {"12a", nullptr},
          {"0x10", nullptr}}},
        {wxLANGUAGE_DUTCH,
         "Expected a number such as 1234 or 1.234.",
         {{"1234", "1234"}, {"9", "9"}, {"1.234", "1234"}, {"1,234", nullptr}, {"1,5", nullptr}, {"1.5", nullptr}}},
    };
    const wxString waar = wxS(" from ") + parts.naam + wxS(" where naam=='BSN20'");
    const int bsn20 = rij("BSN20");
    klikCel(bsn20, AANTAL);
    for (const Lokaliteit& lokaliteit : lokaliteiten)
    {
        wxLocale lokaal;
        if (!lokaal.Init(lokaliteit.taal, wxLOCALE_DONT_LOAD_DEFAULT))
            GTEST_SKIP() << "locale not installed";
        for (const Geval& geval : lokaliteit.gevallen)
        {
            SCOPED_TRACE(geval.getypt);
            const std::string voor = tekst(wxS("select aantal") + waar);
            LogVanger log;
            ASSERT_NO_FATAL_FAILURE(typInRij(bsn20, geval.getypt));
            if (geval.opgeslagen)
            {
                EXPECT_TRUE(MorvikTest::wachtTot([&] {
                    return tekst(wxS("select aantal") + waar) == geval.opgeslagen || log.aantal(wxLOG_Error) > 0;
                }));
                EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
                EXPECT_EQ(tekst(wxS("select aantal") + waar), geval.opgeslagen);
            }
            else
            {
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) > 0; }));
                // A whole number past the largest count says the largest;
                // any other text the form a number must have.
                const wxString waarom = std::string(geval.getypt) == "2147483648"
                                            ? wxString(wxS("2,147,483,647 is the largest quantity an item can hold."))
                                            : wxString::FromUTF8(lokaliteit.vorm);
                EXPECT_TRUE(log.bevat(wxS("\"") + wxString::FromUTF8(geval.getypt) + wxS("\"")) && log.bevat(waarom))
                    << log.alles();
                EXPECT_EQ(tekst(wxS("select aantal") + waar), voor);
            }
        }
    }
}

// Save-point mode has no commit of its own: with text typed into a cell,
// Ctrl+S does nothing (no commit that fails and tells of a damaged
// database), the text stays in the editor and Enter stores it under the
// save point.
TEST_F(ToetsenTest, CommitStaatUitInSavepointModusOokMetEenOpenCel)
{
    wxCommandEvent aan(wxEVT_MENU, MorvikVensterDB::ID_SAFEPOINT);
    venster->ProcessWindowEvent(aan);
    ASSERT_TRUE(app.isSavepointModus());
    const int bsn20 = rij("BSN20");
    klikCel(bsn20, PARTNUMMER);
    LogVanger log;
    wxUIActionSimulator toetsen;
    ASSERT_TRUE(toetsen.Text("safeedit"));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid()->IsCellEditControlShown(); }));
    EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_LEGVAST));
    EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_LEGVASTKNOP));
    toetsen.Char('s', wxMOD_CONTROL);
    toetsen.Char(WXK_RETURN);
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return partnummer("BSN20") == "safeedit" || log.aantal(wxLOG_Error) > 0; }));
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    EXPECT_EQ(partnummer("BSN20"), "safeedit");
    EXPECT_TRUE(app.isSavepointModus());
}

namespace
{
    // The number dialog of "Change quantity", its amount typed into the
    // spin control, then OK.
    class VulGetalIn : public wxExpectModalBase<wxNumberEntryDialog>
    {
    public:
        explicit VulGetalIn(int getal) : getal(getal) {}

    protected:
        int OnInvoked(wxNumberEntryDialog* dialoog) const override
        {
            for (wxWindow* kind : dialoog->GetChildren())
                if (auto* spin = dynamic_cast<wxSpinCtrl*>(kind))
                    spin->SetValue(getal);
            return wxID_OK;
        }

    private:
        int getal;
    };
}

// A step from a stock or a use near the largest count (2,147,483,647):
// past it the step is refused with words naming the item, and the count
// stays as it was, in the grid and, after Ctrl+S, in the file; a step that
// ends exactly at it is taken.
TEST_F(ToetsenTest, EenStapVoorbijHetGrootsteAantalWordtGeweigerd)
{
    struct Geval
    {
        const char* naam;
        bool projekt;
        long long begin;
        Weg weg;
        // The key, the command id, or the amount typed.
        int wat;
        // What the grid and the file hold after the step and Ctrl+S.
        long long daarna;
        // Words a refusal holds besides the item and the largest count.
        const char* woorden = "";
    };
    const Geval gevallen[] = {
        {"stock at the limit, Ctrl+PageUp", false, 2147483647LL, TOETS, WXK_PAGEUP, 2147483647LL},
        {"stock at the limit, Ctrl+Up", false, 2147483647LL, TOETS, WXK_UP, 2147483647LL},
        {"stock 2,147,483,640, Ctrl+PageUp", false, 2147483640LL, TOETS, WXK_PAGEUP, 2147483640LL},
        {"stock ten below the limit, Ctrl+PageUp", false, 2147483637LL, TOETS, WXK_PAGEUP, 2147483647LL},
        {"stock at the limit, Ctrl+PageDown", false, 2147483647LL, TOETS, WXK_PAGEDOWN, 2147483637LL},
        {"stock at the limit, menu Increase with ten", false, 2147483647LL, MENU, 10178, 2147483647LL},
        {"stock at the limit, plus tool", false, 2147483647LL, TOOL, wxID_UP, 2147483647LL},
        {"stock 2,147,483,600, Change quantity by 100,000", false, 2147483600LL, INGEVOERD, 100000, 2147483600LL},
        // Past the limit, as another program may store it: a step is
        // refused with the figures as the file holds them, or taken where
        // it ends within the limit.
        {"stock past the limit, Ctrl+PageDown", false, 3000000000LL, TOETS, WXK_PAGEDOWN, 3000000000LL,
         "cannot be lowered by 10 to 2,999,999,990: 2,147,483,647 is the largest quantity an item can hold. It was left "
         "at 3,000,000,000."},
        {"stock past the limit, Ctrl+Up", false, 3000000000LL, TOETS, WXK_UP, 3000000000LL,
         "cannot be raised by 1: 2,147,483,647 is the largest quantity an item can hold. It was left at 3,000,000,000."},
        {"stock ten past the limit, Ctrl+PageDown", false, 2147483657LL, TOETS, WXK_PAGEDOWN, 2147483647LL},
        {"stock 2,147,583,647, Change quantity by -100,000", false, 2147583647LL, INGEVOERD, -100000, 2147483647LL},
        {"use at the limit, Ctrl+Up", true, 2147483647LL, TOETS, WXK_UP, 2147483647LL},
        {"use 2,147,483,640, Ctrl+PageUp", true, 2147483640LL, TOETS, WXK_PAGEUP, 2147483640LL},
        {"use ten below the limit, Ctrl+PageUp", true, 2147483637LL, TOETS, WXK_PAGEUP, 2147483647LL},
        {"use at the limit, plus tool", true, 2147483647LL, TOOL, wxID_UP, 2147483647LL},
        {"use 2,147,483,600, Change quantity by 100,000", true, 2147483600LL, INGEVOERD, 100000, 2147483600LL},
        {"use past the limit, Ctrl+PageDown", true, 3000000000LL, TOETS, WXK_PAGEDOWN, 3000000000LL,
         "The use per project unit of \"BSN20\" cannot be lowered by 10 to 2,999,999,990: 2,147,483,647 is the largest "
         "count it can hold. It was left at 3,000,000,000."},
        {"use one past the limit, Ctrl+Down", true, 2147483648LL, TOETS, WXK_DOWN, 2147483647LL},
    };
    const Projekt versterker = app.geefProjekt(1, wxS("Amplifier"), 0);
    ASSERT_FALSE(versterker.naam.empty());
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        const std::string begin = std::to_string(geval.begin);
        const std::string daarna = std::to_string(geval.daarna);
        const wxString kolomNaam = geval.projekt ? wxS("gebruiktAantal") : wxS("aantal");
        const wxString tabel = geval.projekt ? versterker.naam : parts.naam;
        const wxString lees = wxS("select ") + kolomNaam + wxS(" from ") + tabel +
                              (geval.projekt ? wxString() : wxString(wxS(" where naam=='BSN20'")));
        app.commitTransaktie();
        app.ExecuteUpdate(wxS("update ") + tabel + wxS(" set ") + kolomNaam + wxS("=") + wxString(begin) +
                          (geval.projekt ? wxString() : wxString(wxS(" where naam=='BSN20'"))));
        ASSERT_EQ(bestandRijen(lees), std::vector<std::string>{begin});

        // The view shown again, as the user finds it; the project cases
        // come last.
        const int naamKolom = geval.projekt ? 2 : 1;
        const int aantalKolom = geval.projekt ? 7 : AANTAL;
        ASSERT_NO_FATAL_FAILURE(kiesBSN20(geval.projekt, begin));

        LogVanger log;
        venster->geefStatusBar()->SetStatusText(wxEmptyString, 4);
        if (geval.weg == INGEVOERD)
        {
            wxTEST_DIALOG(stap(INGEVOERD, 0), VulGetalIn(geval.wat));
        }
        else
            stap(geval.weg, geval.wat);
        const bool geweigerd = geval.daarna == geval.begin;
        if (geweigerd)
        {
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) > 0; }));
            EXPECT_TRUE(log.bevat(wxS("\"BSN20\"")) && log.bevat(wxS("2,147,483,647")) &&
                        log.bevat(wxString::FromUTF8(geval.woorden)))
                << log.alles();
            EXPECT_EQ(venster->geefStatusBar()->GetStatusText(4).Find(wxS("changed with")), wxNOT_FOUND)
                << s(venster->geefStatusBar()->GetStatusText(4));
        }
        else
        {
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->geefStatusBar()->GetStatusText(4).Contains(wxS("changed with")); }));
            EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        }
        EXPECT_TRUE(MorvikTest::wachtTot([&] {
            for (int i = 0; i < grid()->GetNumberRows(); ++i)
                if (grid()->GetCellValue(i, naamKolom) == wxS("BSN20"))
                    return cijfers(grid()->GetCellValue(i, aantalKolom)) == daarna;
            return false;
        }));
        EXPECT_EQ(tekst(lees), daarna);

        wxUIActionSimulator().Char('s', wxMOD_CONTROL);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !app.heeftOpenTransaktie(); }));
        EXPECT_EQ(bestandRijen(lees), std::vector<std::string>{daarna});
    }
}

// "Change quantity" with a number typed into its dialog: one past
// -100,000..100,000, or no number, is refused with OK or Return in words
// naming the range; the dialog stays open with the text as typed, and
// after Cancel the stock or use is as it was, in the grid and in the file.
// A number inside the range is taken as typed.
TEST_F(ToetsenTest, EenGetypteVeranderingVoorbijHetBereikWordtGeweigerd)
{
    struct Geval
    {
        const char* getypt;
        bool metReturn;
        bool projekt;
        // What the grid and the file hold afterwards (stock 5, use 1 before).
        long long daarna;
    };
    const Geval gevallen[] = {
        {"250000", false, false, 5},
        {"3000000000", true, false, 5},
        {"2,147,483,647", false, false, 5},
        {"-3000000000", true, false, 5},
        {"100001", true, false, 5},
        {"-100001", false, false, 5},
        {"12x", false, false, 5},
        {"100000", true, false, 100005},
        {"-100000", false, false, 0},
        {"1,000", false, false, 1005},
        {"250000", true, true, 1},
        {"3000000000", false, true, 1},
        {"99999", false, true, 100000},
    };
    const Projekt versterker = app.geefProjekt(1, wxS("Amplifier"), 0);
    ASSERT_FALSE(versterker.naam.empty());
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(std::string(geval.getypt) + (geval.metReturn ? " and Return" : " and OK") +
                     (geval.projekt ? " in the project view" : ""));
        const bool geweigerd = geval.daarna == (geval.projekt ? 1 : 5);
        const std::string begin = geval.projekt ? "1" : "5";
        const std::string daarna = std::to_string(geval.daarna);
        const wxString kolomNaam = geval.projekt ? wxS("gebruiktAantal") : wxS("aantal");
        const wxString tabel = geval.projekt ? versterker.naam : parts.naam;
        const wxString waar = geval.projekt ? wxString() : wxString(wxS(" where naam=='BSN20'"));
        const wxString lees = wxS("select ") + kolomNaam + wxS(" from ") + tabel + waar;
        app.commitTransaktie();
        app.ExecuteUpdate(wxS("update ") + tabel + wxS(" set ") + kolomNaam + wxS("=") + wxString(begin) + waar);

        const int naamKolom = geval.projekt ? 2 : 1;
        const int aantalKolom = geval.projekt ? 7 : AANTAL;
        if (geval.projekt && venster->verzamelingProjektKeuze->FindString(wxS("Amplifier"), true) == wxNOT_FOUND)
        {
            venster->GetMenuBar()->Check(MorvikVensterDB::ID_PROJEKTENTONEN, true);
            wxCommandEvent projekten(wxEVT_MENU, MorvikVensterDB::ID_PROJEKTENTONEN);
            projekten.SetEventObject(venster);
            venster->ProcessWindowEvent(projekten);
            ASSERT_TRUE(MorvikTest::wachtTot(
                [&] { return venster->verzamelingProjektKeuze->FindString(wxS("Amplifier"), true) != wxNOT_FOUND; }));
        }
        ASSERT_NO_FATAL_FAILURE(kiesVerzamelingProjekt(venster, geval.projekt ? wxS("Amplifier") : wxS("Parts")));
        auto rijMet = [&](const std::string& aantal) {
            for (int i = 0; i < grid()->GetNumberRows(); ++i)
                if (grid()->GetCellValue(i, naamKolom) == wxS("BSN20"))
                    return cijfers(grid()->GetCellValue(i, aantalKolom)) == aantal ? i : -2;
            return -1;
        };
        int r = -1;
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return (r = rijMet(begin)) >= 0; }));
        ASSERT_NO_FATAL_FAILURE(klikRijLabel(r));

        LogVanger log;
        bool klaar = false;
        DialoogProef::bijVolgendeDialoog<wxNumberEntryDialog>([&](wxNumberEntryDialog& dialoog) {
            wxSpinCtrl* veld = DialoogProef::getalVeld(dialoog);
            ASSERT_NE(veld, nullptr);
            DialoogProef::typGetal(veld, geval.getypt);
            if (geval.metReturn)
                wxUIActionSimulator().Char(WXK_RETURN);
            else
                DialoogProef::muisKlik(dialoog.FindWindow(wxID_OK));
            if (geweigerd)
            {
                EXPECT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) > 0 || !dialoog.IsModal(); }));
                EXPECT_TRUE(log.bevat(wxS("\"") + wxString::FromUTF8(geval.getypt) + wxS("\"")) &&
                            log.bevat(wxS("is not a whole number from -100,000 to 100,000.")))
                    << log.alles();
                EXPECT_TRUE(dialoog.IsModal());
                EXPECT_EQ(s(veld->GetTextValue()), geval.getypt);
                DialoogProef::muisKlik(dialoog.FindWindow(wxID_CANCEL));
            }
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return !dialoog.IsModal(); }));
            klaar = true;
        });
        wxCommandEvent menu(wxEVT_MENU, wxID_MORE);
        menu.SetEventObject(venster);
        venster->ProcessWindowEvent(menu);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return klaar; }));
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return rijMet(daarna) >= 0; }));
        EXPECT_EQ(tekst(lees), daarna);
        if (!geweigerd)
        {
            EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        }

        wxUIActionSimulator().Char('s', wxMOD_CONTROL);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !app.heeftOpenTransaktie(); }));
        EXPECT_EQ(bestandRijen(lees), std::vector<std::string>{daarna});
    }
}

// A step down on a stock or a use of 0, by every road a step takes (its
// key, its menu item, its tool, "Change quantity" with the amount typed
// into its dialog): nothing changes, and the status says so rather than
// reporting a change of "one unit" or "ten units".
TEST_F(ToetsenTest, EenStapOmlaagOpNulZegtDatNietsVerandert)
{
    struct Geval
    {
        const char* naam;
        bool projekt;
        Weg weg;
        // The key, the command id, or the amount typed.
        int wat;
    };
    const Geval gevallen[] = {
        {"stock 0, Ctrl+Down", false, TOETS, WXK_DOWN},
        {"stock 0, Ctrl+PageDown", false, TOETS, WXK_PAGEDOWN},
        {"stock 0, menu Decrease with ten", false, MENU, 10179},
        {"stock 0, minus tool", false, TOOL, wxID_DOWN},
        {"stock 0, Change quantity by -5", false, INGEVOERD, -5},
        {"use 0, Ctrl+Down", true, TOETS, WXK_DOWN},
        {"use 0, Ctrl+PageDown", true, TOETS, WXK_PAGEDOWN},
        {"use 0, Change quantity by -5", true, INGEVOERD, -5},
    };
    const Projekt versterker = app.geefProjekt(1, wxS("Amplifier"), 0);
    ASSERT_FALSE(versterker.naam.empty());
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        const wxString kolomNaam = geval.projekt ? wxS("gebruiktAantal") : wxS("aantal");
        const wxString tabel = geval.projekt ? versterker.naam : parts.naam;
        const wxString waar = geval.projekt ? wxString() : wxString(wxS(" where naam=='BSN20'"));
        const wxString lees = wxS("select ") + kolomNaam + wxS(" from ") + tabel + waar;
        app.commitTransaktie();
        app.ExecuteUpdate(wxS("update ") + tabel + wxS(" set ") + kolomNaam + wxS("=0") + waar);

        ASSERT_NO_FATAL_FAILURE(kiesBSN20(geval.projekt, "0"));

        LogVanger log;
        venster->geefStatusBar()->SetStatusText(wxEmptyString, 4);
        if (geval.weg == INGEVOERD)
        {
            bool klaar = false;
            DialoogProef::bijVolgendeDialoog<wxNumberEntryDialog>([&](wxNumberEntryDialog& dialoog) {
                wxSpinCtrl* veld = DialoogProef::getalVeld(dialoog);
                ASSERT_NE(veld, nullptr);
                DialoogProef::typGetal(veld, std::to_string(geval.wat).c_str());
                wxUIActionSimulator().Char(WXK_RETURN);
                EXPECT_TRUE(MorvikTest::wachtTot([&] { return !dialoog.IsModal(); }));
                klaar = true;
            });
            stap(INGEVOERD, 0);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return klaar; }));
        }
        else
            stap(geval.weg, geval.wat);
        const std::string verwacht =
            std::string("\"BSN20\" ") + (geval.projekt ? "usage" : "stock") + " is 0 already: it was not changed.";
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !venster->geefStatusBar()->GetStatusText(4).empty(); }));
        EXPECT_EQ(s(venster->geefStatusBar()->GetStatusText(4)), verwacht);
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        EXPECT_EQ(tekst(lees), "0");
        wxUIActionSimulator().Char('s', wxMOD_CONTROL);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !app.heeftOpenTransaktie(); }));
        EXPECT_EQ(bestandRijen(lees), std::vector<std::string>{"0"});
    }
}

// Ctrl+S and Ctrl+Z show the view again: the row on top of the sight and
// the selected rows are the same records as before, where they still
// exist; a record the undo took away leaves no other row selected in its
// place. Each step is a real key or click, the stocks read from the file.
TEST_F(ToetsenTest, OpslaanEnOngedaanMakenHoudenDeRijenInZichtEnDeSelektie)
{
    const wxDateTime dag(3, wxDateTime::Mar, 2024);
    for (int i = 0; i < 60; ++i)
    {
        const wxString n = wxString::Format(wxS("Z%02d"), i);
        Komponent k(parts.naam, n, wxS("SOT-23"), wxS("Maker A"), wxS("Description of ") + n, wxS("https://example.org"),
                    wxS("771-") + n, wxS("Drawer 2"), 5, 0.5, wxEmptyString, dag, dag);
        ASSERT_EQ(app.voegToe(k, parts, 0), 0);
    }
    ASSERT_EQ(app.commitTransaktie(), 0);
    kies(wxS("Parts"));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return rij("Z59", false) >= 0; }));

    auto bovenste = [&] {
        const int y = grid()->CalcUnscrolledPosition(wxPoint(0, 0)).y;
        return s(grid()->GetCellValue(grid()->YToRow(y, true), 1));
    };
    auto gekozen = [&] {
        std::vector<std::string> namen;
        for (int r : grid()->GetSelectedRows())
            namen.push_back(s(grid()->GetCellValue(r, 1)));
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    auto voorraad = [&](const char* naam) {
        return bestandRijen(wxS("select aantal from ") + parts.naam + wxS(" where naam=='") + wxString::FromUTF8(naam) +
                            wxS("'"));
    };
    // Row Z40 alone, then Z45 beside it with Ctrl held.
    ASSERT_NO_FATAL_FAILURE(klikRijLabel(rij("Z40")));
    {
        grid()->MakeCellVisible(rij("Z45"), 1);
        const wxRect cel = grid()->CellToRect(rij("Z45"), 0);
        const wxPoint doel = grid()->GetGridRowLabelWindow()->ClientToScreen(
            wxPoint(grid()->GetRowLabelSize() / 2, grid()->CalcScrolledPosition(cel.GetPosition()).y + cel.height / 2));
        wxUIActionSimulator sim;
        sim.MouseMove(doel);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxGetMousePosition() == doel; }));
        sim.KeyDown(WXK_CONTROL);
        sim.MouseClick();
        sim.KeyUp(WXK_CONTROL);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid()->GetSelectedRows().size() == 2; }));
    }
    ASSERT_EQ(gekozen(), (std::vector<std::string>{"Z40", "Z45"}));
    const std::string boven = bovenste();
    ASSERT_NE(boven, s(grid()->GetCellValue(0, 1))) << "the grid is not scrolled";

    struct Stap
    {
        const char* naam;
        int toets;
        // Z40's stock in the file afterwards.
        const char* z40;
    };
    const Stap stappen[] = {{"Ctrl+S", 's', "6"}, {"Ctrl+Z", 'z', "6"}};
    for (const Stap& stap : stappen)
    {
        SCOPED_TRACE(stap.naam);
        wxUIActionSimulator().Char(WXK_UP, wxMOD_CONTROL);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return app.heeftOpenTransaktie(); }));
        wxUIActionSimulator().Char(stap.toets, wxMOD_CONTROL);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return !app.heeftOpenTransaktie(); }));
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return gekozen() == std::vector<std::string>{"Z40", "Z45"}; }))
            << ::testing::PrintToString(gekozen());
        EXPECT_EQ(bovenste(), boven);
        EXPECT_EQ(voorraad("Z40"), std::vector<std::string>{stap.z40});
        EXPECT_EQ(cijfers(grid()->GetCellValue(rij("Z40"), AANTAL)), stap.z40);
    }

    // A record the undo takes away: the others stay selected, no row in
    // its place.
    Komponent nieuw(parts.naam, wxS("Z405"), wxS("SOT-23"), wxS("Maker A"), wxS("new"), wxS("https://example.org"),
                    wxS("771-Z405"), wxS("Drawer 2"), 5, 0.5, wxEmptyString, dag, dag);
    ASSERT_EQ(app.voegToe(nieuw, parts, 1), 0);
    venster->verversGrid(true);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return rij("Z405", false) >= 0; }));
    ASSERT_NO_FATAL_FAILURE(klikRijLabel(rij("Z405")));
    ASSERT_EQ(gekozen(), std::vector<std::string>{"Z405"});
    wxUIActionSimulator().Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !app.heeftOpenTransaktie(); }));
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return rij("Z405", false) < 0; }));
    EXPECT_EQ(gekozen(), std::vector<std::string>{});
    EXPECT_TRUE(voorraad("Z405").empty());
}

// A stock and a use of 3,000,000,000 that another program stored are shown
// as the file holds them: in the cells of both views, in the item's value
// and in the statistics beside the grid.
TEST_F(ToetsenTest, EenAantalVoorbijDeGrensUitHetBestandWordtGetoondZoalsHetIs)
{
    const Projekt versterker = app.geefProjekt(1, wxS("Amplifier"), 0);
    ASSERT_FALSE(versterker.naam.empty());
    app.commitTransaktie();
    app.ExecuteUpdate(wxS("update ") + parts.naam + wxS(" set aantal=3000000000 where naam=='BSN20'"));
    app.ExecuteUpdate(wxS("update ") + versterker.naam + wxS(" set gebruiktAantal=3000000000"));
    ASSERT_EQ(bestandRijen(wxS("select aantal from ") + parts.naam + wxS(" where naam=='BSN20'")),
              std::vector<std::string>{"3000000000"});

    auto cel = [&](int naamKolom, int kolom) {
        for (int i = 0; i < grid()->GetNumberRows(); ++i)
            if (grid()->GetCellValue(i, naamKolom) == wxS("BSN20"))
                return cijfers(grid()->GetCellValue(i, kolom));
        return std::string();
    };
    ASSERT_NO_FATAL_FAILURE(kiesVerzamelingProjekt(venster, wxS("Parts")));
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return cel(1, AANTAL) == "3000000000"; })) << cel(1, AANTAL);
    // Its value at 0.50 each: 1,500,000,000.00; the sum of all values adds
    // the other two items' 2.50 each.
    EXPECT_EQ(cel(1, AANTAL + 2), "150000000000");
    EXPECT_EQ(cijfers(venster->statistiekWaarden[2]->GetLabel()), "150000000500");

    venster->GetMenuBar()->Check(MorvikVensterDB::ID_PROJEKTENTONEN, true);
    wxCommandEvent projekten(wxEVT_MENU, MorvikVensterDB::ID_PROJEKTENTONEN);
    projekten.SetEventObject(venster);
    venster->ProcessWindowEvent(projekten);
    ASSERT_TRUE(MorvikTest::wachtTot(
        [&] { return venster->verzamelingProjektKeuze->FindString(wxS("Amplifier"), true) != wxNOT_FOUND; }));
    ASSERT_NO_FATAL_FAILURE(kiesVerzamelingProjekt(venster, wxS("Amplifier")));
    // Available and used.
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return cel(2, 7) == "3000000000"; })) << cel(2, 7);
    EXPECT_EQ(cel(2, 6), "3000000000");
    // "Total number used".
    EXPECT_EQ(cijfers(venster->statistiekWaarden[0]->GetLabel()), "3000000000");
}

}
