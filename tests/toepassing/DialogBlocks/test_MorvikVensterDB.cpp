// The main window: what it shows after construction, how its work area
// behaves when it is resized, its key binding, showing a database file's
// collection and stopping it again, the row reselection, and what its
// destruction leaves behind.

#include "MorvikStatusBar.h"
#include "fastGridCellChoiceEditor.h"
#include "MorvikVensterDB.h"
#include "MorvikVensterDBKonstanten.h"
#include "../morvikTestApplikatie.h"
#include "morvikgrid.h"
#include "zembrelWxConfig.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/display.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/generic/statbmpg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Converts to UTF-8 bytes, so the expectations below can compare against plain string literals
    // and print readable text when they fail.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // The window with its inner state open to the tests.
    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::gebruikBrowser;
        using MorvikVensterDB::gridAfbeelding;
        using MorvikVensterDB::gridGeinitialiseerd;
        using MorvikVensterDB::gridToolBar;
        using MorvikVensterDB::gridToolRij;
        using MorvikVensterDB::hoofdSplitter;
        using MorvikVensterDB::invoerKomponent;
        using MorvikVensterDB::projektToewijzingen;
        using MorvikVensterDB::selektieHerstelGeblokkeerd;
        using MorvikVensterDB::selektieHerstelGepost;
        using MorvikVensterDB::terminalModus;
        using MorvikVensterDB::verzamelingKolomBreedten;
        using MorvikVensterDB::zoekNotebook;
    };

    // Screenshots go to MORVIK_SCHERMAFDRUKKEN when it is set (to look at
    // them after the run), else into the run's private folder.
    wxString schermafdrukPad(const char* naam)
    {
        // The static is filled on the first call, so the environment is consulted once and all
        // pictures of a run land in one folder. A variable that is set but empty counts as unset.
        // Without the static, nieuweMap would be called again for each picture.
        static const std::string map = [] {
            const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
            return gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        }();
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    // Takes the pointer by reference and clears it, so a second call with the same variable does
    // nothing. A ProefVenster* cannot bind to this reference to a base pointer, which is why
    // callers pass a local copy. The fixture's own member then stays as it was, and a test that
    // closes its window early must set that member to null itself, or TearDown would destroy the
    // window twice.
    void sluit(MorvikVensterDB*& venster)
    {
        if (!venster)
            return;
        // Destroy on a top-level window merely queues the deletion. The destructor runs while the
        // events are handled, so whatever a test checks after closing depends on this loop having
        // run.
        venster->Destroy();
        MorvikTest::verwerkEvents(50);
        venster = nullptr;
    }

    // The status-bar field as it shows now.
    std::string veld(MorvikVensterDB* venster, int nummer)
    {
        return s(venster->geefStatusBar()->GetStatusText(nummer));
    }

    // Looks for the id among the descendants of the given window. The result is null when nothing
    // has that id or when the control is of another type, and the callers dereference it directly,
    // so a wrong id crashes the test instead of failing an expectation.
    template <typename T>
    T* kind(wxWindow* venster, wxWindowID id)
    {
        return dynamic_cast<T*>(wxWindow::FindWindowById(id, venster));
    }

    // A window built with no database open, shown at 1024 x 768.
    class VensterTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // A failure here ends SetUp and skips the test body, but TearDown still runs. It then
            // finds the member still null and has nothing to close.
            ASSERT_FALSE(morvikApp().isOpen());
            venster = new ProefVenster(nullptr);
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(150);
        }

        void TearDown() override
        {
            MorvikVensterDB* v = venster;
            sluit(v);
        }

        ProefVenster* venster = nullptr;
    };

    // A database file made with the data operations: collection "Parts"
    // of electronic parts with three items, and project "Amplifier". The
    // file is closed and opened again, so the window's start starts it.
    class VensterDBTest : public MorvikDBTest
    {
    protected:
        // Fills the file in one started session and then leaves it open but not started. A test
        // that wants the data shown must therefore let morvikStart start the database, or call
        // startDatabase first and pass false as the first argument.
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            // The apostrophe here and the one in the project's description would end an SQL string
            // literal early, so these inserts succeed only if the data operations escape or bind
            // their values.
            Verzameling parts(wxS("Parts"), wxS("What's in the drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(parts, 1), 0);
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            // The items go in as NE555, LM317, BC547, which is not alphabetical. The tests expect
            // BC547, LM317, NE555 in the grid, so they also prove that the rows are sorted by
            // name. The three quantities differ, so a value read from the wrong row shows up.
            for (const auto& [naam, verpakking, aantal] : {std::tuple{"NE555", "DIP8", 4}, std::tuple{"LM317", "TO-220", 10},
                                                           std::tuple{"BC547", "TO-92", 25}})
            {
                const Komponent k(parts.naam, wxString::FromUTF8(naam), wxString::FromUTF8(verpakking), wxS("Maker A"),
                                  wxS("part"), wxS("https://example.org"), wxEmptyString, wxS("Drawer 1"), aantal, 0.5f,
                                  wxEmptyString, dag, dag);
                ASSERT_EQ(app.voegToe(k, parts, 1), 0);
            }
            Projekt versterker(wxS("Amplifier"), wxS("It's loud"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
            ASSERT_EQ(app.voegToeProjekt(versterker, 1, 1), 0);
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        }

        // Closes the window before the base class tears down the application object that the
        // window works with. A test that closed the window itself has set the member to null,
        // which makes this step harmless.
        void TearDown() override
        {
            MorvikVensterDB* v = venster;
            sluit(v);
            MorvikDBTest::TearDown();
        }

        // Builds and shows the window without starting the database, so each test can first
        // install its log catcher or dialog expectation and then call morvikStart itself.
        void bouwVenster(const wxSize& grootte = wxSize(1024, 768))
        {
            venster = new ProefVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                       grootte);
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
        }

        // Takes the row count from the grid but the texts from the table behind it, column 1 being
        // the item's name. The two agree once a start has attached that table to the grid.
        std::vector<std::string> gridNamen()
        {
            std::vector<std::string> namen;
            MorvikGridBasis* tabel = venster->geefGridBasis();
            for (int rij = 0; rij < venster->geefGrid()->GetNumberRows(); ++rij)
                namen.push_back(s(tabel->GetValue(rij, 1)));
            return namen;
        }

        ProefVenster* venster = nullptr;
    };
}

// ------------------------------------------------------------ construction

TEST_F(VensterTest, NaCreatie)
{
    wxGrid* grid = venster->geefGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetId(), MorvikVensterDB::ID_GRID);
    EXPECT_EQ(grid->GetNumberRows(), 1);
    EXPECT_EQ(grid->GetNumberCols(), 12);
    EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectRows);
    EXPECT_EQ(grid->GetDefaultCellBackgroundColour(), *wxWHITE);
    EXPECT_EQ(grid->GetDefaultCellTextColour(), wxColour(0, 0, 160));
    EXPECT_NE(grid->GetToolTip(), nullptr);
    // The grid's table comes with the first database start.
    EXPECT_FALSE(venster->gridGeinitialiseerd);
    // The window already owns its table object at this point, but the grid still works on another
    // one. The 1 row and 12 columns above therefore belong to the grid's provisional contents, not
    // to a collection.
    EXPECT_NE(grid->GetTable(), venster->geefGridBasis());

    // Rows and labels fit their fonts.
    wxClientDC dc(grid);
    // The device context measures with whichever font is set in it, so the cell font must be
    // selected before the row height is checked and the label font before the label height.
    dc.SetFont(grid->GetDefaultCellFont());
    EXPECT_GE(grid->GetDefaultRowSize(), dc.GetCharHeight());
    EXPECT_GE(grid->GetDefaultRowSize(), 12);
    dc.SetFont(grid->GetLabelFont());
    EXPECT_GE(grid->GetColLabelSize(), dc.GetCharHeight());

    wxCheckListBox* lijst = venster->projektToewijzingen;
    // Before any start the project list holds one unchecked placeholder line. A start without a
    // database empties the list instead, as ZonderDatabase expects.
    ASSERT_EQ(lijst->GetCount(), 1u);
    EXPECT_EQ(s(lijst->GetString(0)), "Nothing");
    EXPECT_FALSE(lijst->IsChecked(0));
    EXPECT_FALSE(kind<wxGenericStaticBitmap>(venster, MorvikVensterDB::ID_GRIDAFBEELDING)->IsShown());
    EXPECT_FALSE(kind<wxCheckBox>(venster, MorvikVensterDB::ID_AUTOTOEWIJZING)->GetValue());

    // The grid's tool row: four tools, a separator and one more.
    wxToolBar* tools = venster->gridToolBar;
    ASSERT_EQ(tools->GetToolsCount(), 6u);
    EXPECT_EQ(tools->FindById(MorvikVensterDB::ID_SELEKTIEMODUS)->GetKind(), wxITEM_CHECK);
    for (int id : {MorvikVensterDB::ID_SCHAALALLEKOLOMMEN, MorvikVensterDB::ID_SCHAALALLERIJEN,
                   MorvikVensterDB::ID_VERVERSGRID, MorvikVensterDB::ID_KOPIEERITEMNAARUITGEBREIDZOEKEN})
    {
        ASSERT_NE(tools->FindById(id), nullptr) << id;
        EXPECT_TRUE(tools->FindById(id)->GetNormalBitmap().IsOk()) << id;
    }

    // Both panes, the sash where a first start keeps it for the search page
    // in use, the notebook in the lower pane.
    wxSplitterWindow* splitter = venster->hoofdSplitter;
    EXPECT_TRUE(splitter->IsSplit());
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_HORIZONTAL);
    // A first start keeps no sash: the page in use shows whole below the grid.
    MorvikTest::verwerkEvents(50);
    wxWindow* pagina = venster->zoekNotebook->GetCurrentPage();
    ASSERT_NE(pagina, nullptr);
    // Allows the page to be up to two pixels short of its best height: with a best height of 180,
    // a page of 178 passes and one of 177 fails.
    EXPECT_GE(pagina->GetSize().y + 2, pagina->GetBestSize().y);
    EXPECT_GE(splitter->GetSashPosition(), splitter->GetMinimumPaneSize());
    // The lower pane holds the tallest page below its tabs.
    EXPECT_GE(splitter->GetMinimumPaneSize(), 120);
    EXPECT_GE(splitter->GetMinimumPaneSize(), splitter->GetWindow2()->GetBestSize().y);
    EXPECT_EQ(splitter->GetWindow1()->GetId(), MorvikVensterDB::ID_GRIDPANEEL);
    EXPECT_EQ(splitter->GetWindow2()->GetId(), MorvikVensterDB::ID_ZOEKPANEEL);
    EXPECT_EQ(venster->zoekNotebook->GetParent(), splitter->GetWindow2());
    EXPECT_EQ(venster->zoekNotebook->GetId(), MorvikVensterDB::ID_ZOEKNOTEBOOK);
    EXPECT_TRUE(venster->zoekNotebook->HasFlag(wxNB_BOTTOM));
    ASSERT_NE(venster->zoekNotebook->GetImageList(), nullptr);
    EXPECT_EQ(venster->zoekNotebook->GetImageList()->GetImageCount(), 3);

    // The status bar: our own, the frame's last child (the windows of its
    // own, such as the bar-code manager, come after it), six fields.
    MorvikStatusBar* balk = venster->geefStatusBar();
    ASSERT_NE(balk, nullptr);
    // The bar is not registered with the frame, so wxWidgets' own GetStatusBar knows nothing of
    // it. Code that needs the bar has to go through geefStatusBar.
    EXPECT_EQ(venster->GetStatusBar(), nullptr);
    wxWindow* laatsteKind = nullptr;
    for (wxWindow* kind : venster->GetChildren())
        if (!kind->IsTopLevel())
            laatsteKind = kind;
    EXPECT_EQ(laatsteKind, balk);
    ASSERT_EQ(balk->GetFieldsCount(), 6);
    // By the wxWidgets convention a negative width is a share of what the fixed fields leave over.
    // In a bar 1000 pixels wide the fixed fields take 160, and the three equal shares get about
    // 280 each.
    const int breedtes[6] = {30, 30, 100, -1, -1, -1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(balk->GetStatusWidth(i), breedtes[i]) << i;
    EXPECT_TRUE(balk->geefTaalVlag()->GetBitmap().IsOk());
    EXPECT_TRUE(balk->geefToegangIkoon()->GetBitmap().IsOk());

    EXPECT_EQ(venster->GetSize(), wxSize(1024, 768));
    // Both the global pointer and the application object must refer to this window once it is
    // built. The tests on destruction check that the global is cleared again.
    EXPECT_EQ(hoofdVenster, venster);
    EXPECT_EQ(morvikApp().geefHoofdVenster(), venster);
    EXPECT_FALSE(venster->GetIcons().IsEmpty());
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("venster_1024x768_leeg")));
}

TEST_F(VensterTest, PlaatjesOpSleutel)
{
    // The key must match in full, folders included: the bare file name finds nothing. Bitmaps and
    // icons are looked up separately, so a key that yields a bitmap is not found as an icon.
    EXPECT_TRUE(MorvikVensterDB::GetBitmapResource(wxS("../../../grafisch/ikonen/32x32/icons8-refresh.png")).IsOk());
    EXPECT_FALSE(MorvikVensterDB::GetBitmapResource(wxS("icons8-refresh.png")).IsOk());
    EXPECT_TRUE(MorvikVensterDB::GetIconResource(wxS("afbeeldingen/MorvikDoorzichtig.png")).IsOk());
    EXPECT_FALSE(MorvikVensterDB::GetIconResource(wxS("../../../grafisch/ikonen/32x32/icons8-refresh.png")).IsOk());
}

TEST_F(VensterTest, HogerVensterGeeftBeidePanelenDeHelft)
{
    wxSplitterWindow* splitter = venster->hoofdSplitter;
    wxWindow* boven = splitter->GetWindow1();
    wxWindow* onder = splitter->GetWindow2();
    wxGrid* grid = venster->geefGrid();
    wxWindow* pagina = venster->zoekNotebook->GetCurrentPage();
    ASSERT_NE(pagina, nullptr);
    // The tool row's height serves as a reference for both resizes below. It must stay fixed, so
    // that whatever the upper pane gains goes to the grid.
    const int toolRijVoor = venster->gridToolRij->GetSize().y;

    // A sash nobody placed follows the window: the page stays whole below
    // and the grid takes the rest.
    int gridVoor = grid->GetSize().y;
    venster->SetSize(venster->GetSize() + wxSize(0, 200));
    MorvikTest::verwerkEvents(150);
    EXPECT_GE(pagina->GetSize().y + 2, pagina->GetBestSize().y);
    // Of the 200 extra pixels the grid must get at least 100. The bound is loose because the page
    // below may first need some of them to show whole.
    EXPECT_GE(grid->GetSize().y - gridVoor, 100);
    EXPECT_EQ(venster->gridToolRij->GetSize().y, toolRijVoor);

    // Once the user has moved the sash, both panes share a change of the
    // window's height.
    wxSplitterEvent sleep(wxEVT_SPLITTER_SASH_POS_CHANGING, splitter);
    sleep.SetSashPosition(splitter->GetSashPosition());
    splitter->ProcessWindowEvent(sleep);
    // The drag ends where it began; the panes settle at their least sizes
    // before the window grows again.
    splitter->SetSashPosition(splitter->GetSashPosition());
    MorvikTest::verwerkEvents(300);
    // The reference heights are taken after the events have settled. Measured earlier, they would
    // include the layout's own corrections and spoil the exact halves checked below.
    const int bovenVoor = boven->GetSize().y;
    const int onderVoor = onder->GetSize().y;
    gridVoor = grid->GetSize().y;
    venster->SetSize(venster->GetSize() + wxSize(0, 200));
    // A resize may reach the panes some time after SetSize returns, so this waits until the two
    // heights together have grown by the full 200 before the division is judged.
    MorvikTest::wachtTot([&] { return boven->GetSize().y + onder->GetSize().y >= bovenVoor + onderVoor + 200; });
    MorvikTest::verwerkEvents(150);
    // Half of 200 is 100 for each pane, with one pixel of slack for rounding. The grid gains the
    // same amount as its pane because the tool row keeps its height.
    EXPECT_NEAR(boven->GetSize().y - bovenVoor, 100, 1);
    EXPECT_NEAR(onder->GetSize().y - onderVoor, 100, 1);
    EXPECT_NEAR(grid->GetSize().y - gridVoor, 100, 1);
    EXPECT_EQ(venster->gridToolRij->GetSize().y, toolRijVoor);

    // Neither pane becomes smaller than 50.
    splitter->SetSashPosition(10);
    MorvikTest::verwerkEvents(50);
    EXPECT_GE(boven->GetSize().y, 50);
    splitter->SetSashPosition(splitter->GetSize().y);
    MorvikTest::verwerkEvents(50);
    EXPECT_GE(onder->GetSize().y, 50);
}

TEST_F(VensterTest, PastOp800x600EnToontDeAfbeeldingInPlaatsVanHetGrid)
{
    // The window's minimum fits the smallest screen it must work on.
    EXPECT_LE(venster->GetMinSize().x, 800);
    EXPECT_LE(venster->GetMinSize().y, 600);
    EXPECT_LE(venster->GetBestSize().x, 800);
    EXPECT_LE(venster->GetBestSize().y, 600);

    venster->SetSize(800, 600);
    // This call switches the pane from the grid to the picture and fills status fields 3 and 4,
    // which the expectations below read back.
    venster->zetNietsBezigStatus();
    MorvikTest::verwerkEvents(150);
    EXPECT_EQ(venster->GetSize(), wxSize(800, 600));

    wxGenericStaticBitmap* plaatje = venster->gridAfbeelding;
    EXPECT_FALSE(venster->geefGrid()->IsShown());
    ASSERT_TRUE(plaatje->IsShown());
    // In the grid's place, wholly inside its pane, and scaled to fit it.
    const wxRect kader(wxPoint(0, 0), plaatje->GetParent()->GetClientSize());
    EXPECT_TRUE(kader.Contains(plaatje->GetRect())) << plaatje->GetRect().x << "," << plaatje->GetRect().y << " "
                                                    << plaatje->GetRect().width << "x" << plaatje->GetRect().height;
    EXPECT_GT(plaatje->GetSize().x, 100);
    EXPECT_EQ(plaatje->GetScaleMode(), wxStaticBitmap::Scale_AspectFit);
    EXPECT_EQ(veld(venster, 3), "Nothing is being done right now");
    EXPECT_EQ(veld(venster, 4), "Nothing to report");
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("venster_800x600_niets")));
}

TEST_F(VensterTest, ToetsMetGridIdWordtOpgeslokt)
{
    wxGrid* grid = venster->geefGrid();
    grid->SetGridCursor(0, 2);
    // The event is built by hand and processed at once, so no real keyboard focus is needed. The
    // id it carries decides its fate: the window's key binding catches events that bear the grid's
    // id.
    wxKeyEvent toets(wxEVT_KEY_DOWN);
    toets.m_keyCode = WXK_RIGHT;
    toets.SetId(MorvikVensterDB::ID_GRID);
    toets.SetEventObject(grid);
    // True together with not skipped means that a handler consumed the key. The cursor staying in
    // column 2 shows that the grid never acted on it.
    EXPECT_TRUE(grid->ProcessWindowEvent(toets));
    EXPECT_FALSE(toets.GetSkipped());
    EXPECT_EQ(grid->GetGridCursorCol(), 2);

    // The grid's own keys come from its inner window and still move the cursor.
    wxWindow* binnen = grid->GetGridWindow();
    wxKeyEvent pijl(wxEVT_KEY_DOWN);
    pijl.m_keyCode = WXK_RIGHT;
    pijl.SetId(binnen->GetId());
    pijl.SetEventObject(binnen);
    binnen->ProcessWindowEvent(pijl);
    EXPECT_EQ(grid->GetGridCursorCol(), 3);
}

TEST_F(VensterTest, ZonderDatabase)
{
    // With no file open, both the stop and the start report 1 instead of 0. The start explains
    // itself in the status bar and must not raise a dialog.
    EXPECT_EQ(venster->morvikStop(true), 1);
    GEEN_DIALOOG(EXPECT_EQ(venster->morvikStart(true, true, true), 1));
    EXPECT_EQ(veld(venster, 3), "No query results.");
    EXPECT_EQ(veld(venster, 4), "No database was started, no operations possible.");
    EXPECT_FALSE(venster->geefGrid()->IsShown());
    EXPECT_TRUE(venster->gridAfbeelding->IsShown());
    // Mode 2 is the state without a view, and the grid is hidden while it applies. Mode 0 is what
    // the table reports while a collection is shown.
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 2);
    EXPECT_EQ(venster->projektToewijzingen->GetCount(), 0u);
    EXPECT_FALSE(venster->isDatabaseGestart());
}

// ------------------------------------------------------------ the database

TEST_F(VensterDBTest, ToontDeVerzamelingVanHetBestand)
{
    bouwVenster();
    // The catcher must exist before the start, so that errors logged during it are counted and can
    // be printed when the assertion fails.
    LogVanger log;
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, true, true), 0) << log.alles());
    MorvikTest::verwerkEvents(150);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();

    wxGrid* grid = venster->geefGrid();
    EXPECT_TRUE(venster->gridGeinitialiseerd);
    EXPECT_EQ(grid->GetTable(), venster->geefGridBasis());
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
    // The expected table name is read from the collection's row in the database instead of being
    // spelled out, so the test does not depend on how such names are formed.
    EXPECT_EQ(s(venster->geefGridBasis()->geefTabelNaam()), tekst(wxS("select zicht from verzamelingen where label=='Parts'")));
    EXPECT_EQ(grid->GetNumberCols(), MorvikGridBasis::VERZAMELING_KOLOMMEN);
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555"}));
    // Row 1 is LM317 after sorting, and its quantity is 10. The location is checked by prefix: a
    // find result of 0 means that the text begins with it, whatever follows.
    EXPECT_EQ(s(venster->geefGridBasis()->GetValue(1, 8)), "10");
    EXPECT_EQ(s(venster->geefGridBasis()->GetValue(1, 7)).find("Drawer 1"), 0u);
    EXPECT_EQ(s(grid->GetColLabelValue(9)).find("Unit Price"), 0u);
    EXPECT_GE(grid->GetColSize(1), 100); // first shown: measured, the picture at least
    EXPECT_TRUE(grid->IsShown());
    EXPECT_FALSE(venster->gridAfbeelding->IsShown());

    // The search time differs from run to run, so the text is compared up to that point only.
    EXPECT_EQ(veld(venster, 3).find("The search resulted in 3 items and took "), 0u) << veld(venster, 3);
    EXPECT_EQ(veld(venster, 4), "\"Parts\" is active now.");
    EXPECT_NE(veld(venster, 5).find("proef"), std::string::npos) << veld(venster, 5);
    EXPECT_NE(veld(venster, 5).find("running as process " + std::to_string(DesktopAppBasis::geefProcesId())),
              std::string::npos)
        << veld(venster, 5);
    EXPECT_EQ(s(venster->GetTitle()), "Morvik is now used for keeping track of Electronic parts");
    EXPECT_TRUE(venster->isDatabaseGestart());

    ASSERT_EQ(venster->projektToewijzingen->GetCount(), 1u);
    EXPECT_EQ(s(venster->projektToewijzingen->GetString(0)), "Amplifier");

    // The grid's choice cells offer the file's collections and descriptors.
    auto keuzes = [&](int kolom) {
        std::vector<std::string> uit;
        wxGridCellEditor* editor = grid->GetCellEditor(0, kolom);
        if (auto* keuze = dynamic_cast<wxFastGridCellChoiceEditor*>(editor))
            for (const wxString& k : keuze->geefKeuzes())
                uit.push_back(s(k));
        // GetCellEditor hands out a counted reference, which the caller has to release. Without
        // this the editor would never be freed.
        editor->DecRef();
        return uit;
    };
    // (The descriptors come in the application's descriptor order.)
    auto gesorteerd = [](std::vector<std::string> lijst) {
        std::sort(lijst.begin(), lijst.end());
        return lijst;
    };
    // The collection column offers existing collections alone, while the descriptor columns also
    // end with the entry for a new value.
    EXPECT_EQ(keuzes(0), (std::vector<std::string>{"Parts"}));
    const std::string nieuw = s(morvikNieuweWaardeKeuze());
    EXPECT_EQ(gesorteerd(keuzes(2)), gesorteerd({"DIP8", "TO-220", "TO-92", nieuw}));
    // Sorting hides where the entry for a new value stands, so its place at the end is checked
    // separately.
    EXPECT_EQ(keuzes(2).back(), nieuw);
    EXPECT_EQ(keuzes(4), (std::vector<std::string>{"Maker A", nieuw}));
    EXPECT_EQ(keuzes(7), (std::vector<std::string>{"Drawer 1", nieuw}));

    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("venster_1024x768_verzameling")));
    venster->SetSize(800, 600);
    MorvikTest::verwerkEvents(150);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("venster_800x600_verzameling")));

    // The grid's keys move its cursor over the rows; a key under the grid's
    // own id is swallowed.
    grid->SetGridCursor(0, 1);
    wxKeyEvent pijl(wxEVT_KEY_DOWN);
    pijl.m_keyCode = WXK_DOWN;
    pijl.SetId(grid->GetGridWindow()->GetId());
    pijl.SetEventObject(grid->GetGridWindow());
    grid->GetGridWindow()->ProcessWindowEvent(pijl);
    EXPECT_EQ(grid->GetGridCursorRow(), 1);

    // Stopping keeps the widths and leaves the state without a view; the
    // file stays open for its owner to close.
    grid->SetColSize(1, 140);
    EXPECT_EQ(venster->morvikStop(true), 0);
    EXPECT_EQ(venster->verzamelingKolomBreedten[1], 140);
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 2);
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_TRUE(venster->gridAfbeelding->IsShown());
    // Stopping clears the current collection but does not close the file, which is why the second
    // start below needs no new open.
    EXPECT_TRUE(app.isOpen());
    EXPECT_TRUE(app.geefHuidigeVerzamelingNaam().empty());

    // A second start shows the same collection again.
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555"}));
    EXPECT_EQ(grid->GetColSize(1), 140);
}

TEST_F(VensterDBTest, ZonderVerzameling)
{
    // SetUp left its own file open, and that one has to be closed before another can take its
    // place.
    app.stopDatabase();
    app.sluit();
    pad = wxString::FromUTF8(MorvikTest::nieuweMap("leeg")) + wxS("/leeg.dbmk");
    // Creates a file of zero bytes, which SQLite accepts as a valid database without tables.
    ASSERT_TRUE(wxFile().Create(pad, true));
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);

    bouwVenster();
    // An empty file is offered a collection: No.
    wxTEST_DIALOG(ASSERT_EQ(venster->morvikStart(true, true, true), 0), BeantwoordBericht(wxID_NO));
    EXPECT_EQ(veld(venster, 3), "No query results.");
    EXPECT_EQ(veld(venster, 4), "The database has started without a collection.");
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 2);
    EXPECT_FALSE(venster->geefGrid()->IsShown());
    EXPECT_TRUE(venster->gridAfbeelding->IsShown());
    MorvikTest::verwerkEvents(100);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("venster_1024x768_zonder_verzameling")));
}

TEST_F(VensterDBTest, ZonderStartDBWordtAlleenHetVensterIngericht)
{
    // The test starts the database itself, so morvikStart is called with false as its first
    // argument and has only the window left to set up. The rows must appear all the same.
    ASSERT_EQ(app.startDatabase(), 0);
    bouwVenster();
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(false, true, true), 0));
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555"}));
}

TEST_F(VensterDBTest, GeweigerdeStartSluitDeDatabase)
{
    // A file written by a newer version, which the user declines to open.
    app.ExecuteUpdate(wxS("insert into databaseOverzicht(morvikversie,logdatum,maakdatum) "
                          "values('9.0','2001-02-03','2001-02-03')"));
    bouwVenster();
    LogVanger log;
    // Unlike a declined collection, a declined version makes the start fail: it returns 1 and
    // closes the file, and status fields 3 and 5 are left empty.
    wxTEST_DIALOG(EXPECT_EQ(venster->morvikStart(true, true, true), 1), BeantwoordBericht(wxID_NO));
    EXPECT_FALSE(app.isOpen());
    EXPECT_EQ(veld(venster, 4), "Startup problems encountered. Normal operations aren't possible.");
    EXPECT_EQ(veld(venster, 3), "");
    EXPECT_EQ(veld(venster, 5), "");
    EXPECT_TRUE(log.bevat(wxS("Morvik encountered warnings from the database manager"))) << log.alles();
    EXPECT_FALSE(venster->geefGrid()->IsShown());
    EXPECT_FALSE(venster->isDatabaseGestart());
    // A start that closed the file is no reason to forget the preferences.
    EXPECT_FALSE(venster->geefInstellingenNietOpslaan());
}

// ------------------------------------------------------------ reselection

TEST_F(VensterDBTest, HerselekteertDeOnthoudenRijEenmaal)
{
    bouwVenster();
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    MorvikTest::verwerkEvents(50);
    wxGrid* grid = venster->geefGrid();

    int afgehandeld = 0;
    // A handler bound later is called first, so this counter sees the event before the window
    // does. Skip passes it on. Without Skip the window's own handler would not run and no row
    // would be selected.
    venster->Bind(wxEVT_SELEKTIE_HERSTEL, [&](wxCommandEvent& event) {
        ++afgehandeld;
        event.Skip();
    });

    // Blocked: nothing is posted.
    ASSERT_TRUE(venster->selektieHerstelGeblokkeerd);
    venster->vraagSelektieHerstelAan();
    MorvikTest::verwerkEvents(30);
    EXPECT_EQ(afgehandeld, 0);

    // Copies the item of row 1, LM317, into the window's input item. The reselection looks for
    // that item, so row 1 is the row expected at the end.
    venster->geefGridBasis()->geefKomponent(venster->invoerKomponent, 1);
    venster->selektieHerstelGeblokkeerd = false;
    // The first request posts an event and sets the posted flag. The second finds the flag set and
    // posts nothing, so two requests give one handled event.
    venster->vraagSelektieHerstelAan();
    venster->vraagSelektieHerstelAan();
    EXPECT_TRUE(venster->selektieHerstelGepost);
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(afgehandeld, 1);
    EXPECT_FALSE(venster->selektieHerstelGepost);
    // Handling the event clears the posted flag and blocks again. Each later reselection therefore
    // has to be unblocked anew.
    EXPECT_TRUE(venster->selektieHerstelGeblokkeerd);
    const wxArrayInt rijen = grid->GetSelectedRows();
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_EQ(rijen[0], 1);
}

// ------------------------------------------------------------ destruction

TEST_F(VensterDBTest, NaMisluktStartWordtAlleenGebruikBrowserUitGezet)
{
    ZembrelWxConfig* config = app.geefConfig();
    // Both preferences are written as true before the window is built, so that it starts out with
    // them and any change afterwards comes from its destruction.
    config->Write(wxS("/Voorkeuren/gebruikBrowser"), true);
    config->Write(wxS("/Voorkeuren/statischeQuery"), true);
    config->Flush();

    bouwVenster();
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    // From here on the destructor must leave the preferences alone, with one exception: it writes
    // gebruikBrowser as false. The second preference is there to show that the others keep their
    // stored value.
    venster->zetInstellingenNietOpslaan(true);
    MorvikVensterDB* v = venster;
    sluit(v);
    venster = nullptr;

    // The variable starts with the opposite of the expected value, so a read that leaves it
    // untouched cannot pass. After the first read it is false, which does the same for the second.
    bool waarde = true;
    EXPECT_TRUE(config->Read(wxS("/Voorkeuren/gebruikBrowser"), &waarde));
    EXPECT_FALSE(waarde);
    EXPECT_TRUE(config->Read(wxS("/Voorkeuren/statischeQuery"), &waarde));
    EXPECT_TRUE(waarde);
    // The file was closed without the stop's overview row.
    EXPECT_FALSE(app.isOpen());
    config->DeleteEntry(wxS("/Voorkeuren/gebruikBrowser"));
    config->DeleteEntry(wxS("/Voorkeuren/statischeQuery"));
}

TEST_F(VensterDBTest, InTerminalModusIsNietsTeZienEnBlijftDeBrowserKeuze)
{
    ZembrelWxConfig* config = app.geefConfig();
    config->Write(wxS("/Voorkeuren/gebruikBrowser"), true);
    // Must be set before the window is built, because the window is expected to have taken it over
    // as soon as it exists. The test also leaves out the Show call that bouwVenster makes.
    app.terminalModus = true;
    venster = new ProefVenster(nullptr);
    verversZonderTijd(venster);
    EXPECT_TRUE(venster->terminalModus);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, true, true), 0));
    MorvikTest::verwerkEvents(100);
    // wxTopLevelWindows lists all frames and dialogs of the program, so this also covers the
    // windows that the main window makes for itself.
    for (wxWindow* tlw : wxTopLevelWindows)
        EXPECT_FALSE(tlw->IsShown()) << s(tlw->GetName());
    // The data is loaded as usual: terminal mode hides the windows but does not skip the
    // collection.
    EXPECT_EQ(gridNamen().size(), 3u);

    MorvikVensterDB* v = venster;
    sluit(v);
    venster = nullptr;
    app.terminalModus = false;
    bool waarde = false;
    EXPECT_TRUE(config->Read(wxS("/Voorkeuren/gebruikBrowser"), &waarde));
    EXPECT_TRUE(waarde);
    config->DeleteEntry(wxS("/Voorkeuren/gebruikBrowser"));
}

TEST_F(VensterDBTest, DrieKeerBouwenEnAfbreken)
{
    for (int keer = 0; keer < 3; ++keer)
    {
        SCOPED_TRACE(keer);
        bouwVenster();
        // The first round destroys a window that was never started, the next two a window with a
        // collection on show. Both ways must leave the same empty state.
        if (keer > 0)
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
        EXPECT_EQ(hoofdVenster, venster);
        MorvikVensterDB* v = venster;
        sluit(v);
        venster = nullptr;
        EXPECT_EQ(hoofdVenster, nullptr);
        // The pointers must be null and not merely stale, since the next round builds a new window
        // over them. A count of zero top-level windows shows that the helper windows went too.
        EXPECT_EQ(morvikGridTabel, nullptr);
        EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
    }
}

namespace
{
    // Reports its own destruction by raising a counter that belongs to the test. It keeps a
    // reference, so the counter has to outlive each handler.
    class TelHandler : public wxEvtHandler
    {
    public:
        explicit TelHandler(int& weg) : weg(weg) {}
        ~TelHandler() override { ++weg; }

    private:
        int& weg;
    };
}

TEST_F(VensterTest, GekoppeldeHandlersGaanMetHetVenster)
{
    int weg = 0;
    // The frame has no parent, so it and its controls survive the main window. That makes it
    // possible to inspect the living control afterwards.
    auto* ander = new wxFrame(nullptr, wxID_ANY, wxS("editors"));
    auto* levend = new wxTextCtrl(ander, wxID_ANY);
    auto* verdwenen = new wxTextCtrl(ander, wxID_ANY);

    // On the living control someone else pushed a handler after ours.
    auto* onze = new TelHandler(weg);
    levend->PushEventHandler(onze);
    venster->onthoudGekoppeldVenster(levend, onze);
    // This handler lives on the stack and must never be deleted by the window. The chain on the
    // control now runs from it to ours and then to the control, so ours has to be taken out of the
    // middle.
    wxEvtHandler vreemde;
    levend->PushEventHandler(&vreemde);

    // The other control is gone before the window: its owner took our
    // handler off first, as a control must not go with handlers pushed.
    auto* tweede = new TelHandler(weg);
    verdwenen->PushEventHandler(tweede);
    venster->onthoudGekoppeldVenster(verdwenen, tweede);
    // False means that the handler is taken off but not deleted. It stays the window's to delete,
    // although its control is destroyed on the next line.
    verdwenen->PopEventHandler(false);
    verdwenen->Destroy();
    MorvikTest::verwerkEvents(20);

    MorvikVensterDB* v = venster;
    sluit(v);
    venster = nullptr;
    // Both handlers are gone: the one still in a chain, and the one whose control no longer
    // existed. For the second the window must delete the handler without touching the dead
    // control.
    EXPECT_EQ(weg, 2);
    // Only ours was taken off: the other handler still sits on the control.
    EXPECT_EQ(levend->GetEventHandler(), &vreemde);
    EXPECT_EQ(vreemde.GetNextHandler(), levend);
    // Taken off without deletion, since the handler is a local variable, and before the frame
    // goes, because a control must not be destroyed with a handler still pushed.
    levend->PopEventHandler(false);
    ander->Destroy();
    MorvikTest::verwerkEvents(20);
}
}
