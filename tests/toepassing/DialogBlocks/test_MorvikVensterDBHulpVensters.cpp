// The image viewer and bar-code manager toggles with the grid's selection
// handed over, trimming item pictures to the rescaling limits, and drops on
// the grid, over a started file with the collection "Parts".

#include "MorvikVensterDB.h"
#include "../vensterOpdrachtProef.h"
#include "MorvikStatusBar.h"
#include "../morvikTestApplikatie.h"
#include "../dialoogProef.h"
#include "../sleepProef.h"
#include "MorvikVensterDroppers.h"
#include "herschalingAfbeelding.h"
#include "maakstreepjeskode.h"
#include "morvikgrid.h"
#include "toonkomponentafbeelding.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "zembrelWxConfig.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/checklst.h>
#include <wx/display.h>
#include <wx/ffile.h>
#include <wx/fileconf.h>
#include <wx/file.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/mstream.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/srchctrl.h>
#include <wx/toolbar.h>

#include <functional>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Goes through UTF-8 so that results compare directly with plain string literals and gtest can
    // print them when an expectation fails.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // Adds no state or behaviour. The using lines re-export members as public, and the inherited
    // constructors let the fixture build it exactly like the real window. A test that needs
    // another protected member adds a using line here.
    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::AfbeeldingAutoHerschaling;
        using MorvikVensterDB::afbeeldingKnop;
        using MorvikVensterDB::urlVeld;
        using MorvikVensterDB::gebruikAfbeeldingVertoning;
        using MorvikVensterDB::gebruikMaakStreepjeskode;
        using MorvikVensterDB::herschalingBreedte;
        using MorvikVensterDB::herschalingHoogte;
        using MorvikVensterDB::terminalModus;
        using MorvikVensterDB::zetStatusTekst;
        using MorvikVensterDB::simpelZoeken;
        using MorvikVensterDB::zoekMethode;
        using MorvikVensterDB::zoekNotebook;
    };

    // Two colours, so that a later check on one pixel can tell pictures apart. The second colour
    // fills the middle half: for 600x400 the block starts at (150,100) and measures 300x200, which
    // makes the centre pixel (250,200,40) and the corners (40,120,200).
    wxImage plaatje(int breedte, int hoogte)
    {
        wxImage beeld(breedte, hoogte);
        beeld.SetRGB(wxRect(0, 0, breedte, hoogte), 40, 120, 200);
        beeld.SetRGB(wxRect(breedte / 4, hoogte / 4, breedte / 2, hoogte / 2), 250, 200, 40);
        return beeld;
    }

    // Stands in for the user at the limits dialog: when the dialog would go modal, the hook fills
    // in both limits and then returns the given button id as the modal result. The values are set
    // even for wxID_CANCEL, so a test can show that a cancelled dialog's numbers are not taken
    // over.
    class Limieten : public wxExpectModalBase<HerschalingAfbeelding>
    {
    public:
        Limieten(int breedte, int hoogte, int antwoord) : breedte(breedte), hoogte(hoogte), antwoord(antwoord) {}

    protected:
        int OnInvoked(HerschalingAfbeelding* d) const override
        {
            // The qualified name is needed: inside this class a bare Limieten means the
            // expectation itself, not the dialog's value type.
            d->zetLimieten(HerschalingAfbeelding::Limieten(breedte, hoogte));
            return antwoord;
        }

    private:
        int breedte, hoogte, antwoord;
    };

    // Gives each test its own started window over four known items. The tests address the items by
    // row number, so the names, sizes and order set up here are part of what they check: adding or
    // renaming an item shifts rows 0 to 3 and the expected counts and messages.
    class HulpVensterTest : public MorvikDBTest
    {
    protected:
        // The order matters: columns before the database starts, the collection before its items,
        // the data committed before the database is reopened, and only then the window. An ASSERT
        // that fails here leaves SetUp early and gtest skips the test body, but TearDown still
        // runs, possibly with venster still null.
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            Verzameling v(wxS("Parts"), wxS("drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            // Sorted by name: A (600x400), B (200x100), C (300x200), D (none).
            const struct
            {
                const char* naam;
                // A width of 0 marks an item that gets no picture at all, as D does. D is the case
                // for the placeholder, for the refused double click and for the trimming that
                // could not be done.
                int breedte, hoogte;
            } items[] = {{"A", 600, 400}, {"B", 200, 100}, {"C", 300, 200}, {"D", 0, 0}};
            for (const auto& i : items)
            {
                Komponent k(v.naam, wxString::FromUTF8(i.naam), wxS("DIP8"), wxS("Maker"), wxS("part"), wxEmptyString,
                            wxEmptyString, wxS("Drawer 1"), 4, 0.5f, wxEmptyString, dag, dag);
                if (i.breedte > 0)
                    k.afbeelding = plaatje(i.breedte, i.hoogte);
                ASSERT_EQ(app.voegToe(k, v, 1), 0);
            }
            // The items must be committed before the reopening, so that the window starts from
            // stored data and not from a transaction still in progress.
            app.commitTransaktie();
            heropen(false);
            venster = new ProefVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                       wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
            ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
            venster->verversGridMetMelding(true);
            MorvikTest::verwerkEvents(50);
            // Fetched only after the collection is selected and the grid refreshed. Both pointers
            // are borrowed from the window and must not be deleted here.
            tabel = venster->geefGridBasis();
            grid = venster->geefGrid();
            // Guards every row number used below: with another row count the tests would be
            // looking at the wrong items.
            ASSERT_EQ(grid->GetNumberRows(), 4);
            // A hidden column has no width, so a drop point computed from its cell rectangle would
            // not lie inside the cell. Showing them all makes each column reachable for midden.
            for (int i = 0; i < grid->GetNumberCols(); ++i)
                grid->ShowCol(i);
            grid->SetSelectionMode(wxGrid::wxGridSelectRows);
        }

        // Destroy only schedules a top-level window for deletion, so events are run afterwards to
        // let it really go before the base class takes its own things down. The null check covers
        // a SetUp that stopped before the window was made.
        void TearDown() override
        {
            if (venster)
            {
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
            }
            MorvikDBTest::TearDown();
        }

        // Sends a menu command straight to the window and returns when the handlers have run. No
        // menu item is clicked, so a check mark seen afterwards was set by the window's own code.
        // With aan at 0 or 1 the event reads as unchecked or checked; the default of -1 leaves the
        // event's integer alone.
        void opdracht(int id, int aan = -1)
        {
            wxCommandEvent keuze(wxEVT_MENU, id);
            if (aan >= 0)
                keuze.SetInt(aan);
            keuze.SetEventObject(venster);
            venster->ProcessWindowEvent(keuze);
        }

        bool ingeschakeld(int id) { return VensterOpdrachtProef::ingeschakeld(venster, id); }

        // An id that is not in the menu bar reads as unchecked and does not crash the test.
        bool aangevinkt(int id)
        {
            wxMenuItem* item = venster->GetMenuBar()->FindItem(id);
            return item && item->IsChecked();
        }

        // Looks the tool bar up by its window id. If there is no such window, or it is not a
        // wxToolBar, the tool counts as not pressed.
        bool toolIngedrukt(int id)
        {
            auto* balk = dynamic_cast<wxToolBar*>(venster->FindWindow(10228));
            return balk && balk->GetToolState(id);
        }

        // Replaces the selection. The true adds each row to the ones already chosen; without it
        // {0, 2} would end with row 2 alone. An empty list just clears the selection.
        void kiesRijen(std::initializer_list<int> rijen)
        {
            grid->ClearSelection();
            for (int r : rijen)
                grid->SelectRow(r, true);
        }

        // Field 4, counted from 0, is where the tests expect the messages about pictures and
        // drops.
        std::string statusTekst() { return s(venster->geefStatusBar()->GetStatusText(4)); }

        // The stored picture's size and the first bytes of its blob.
        std::string opgeslagen(const char* naam)
        {
            // Gives length, colon and two bytes in hex, such as "1234:FFD8". The coalesce calls
            // turn a NULL picture into "0:" instead of a NULL result, so items without a picture
            // compare as well. Tests take this value before an action and again after it to see
            // whether the stored picture was touched.
            return tekst(wxS("select coalesce(length(afbeelding),0)||':'||coalesce(hex(substr(afbeelding,1,2)),'') from "
                             "komponenten0 where naam==") +
                         SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(naam)));
        }

        // Reads the picture back through the application's own query, so the size is that of the
        // decoded image. The name and package must match what SetUp stored, and verzameling holds
        // the table name here, not "Parts". A failing query gives an empty size, which no expected
        // size equals.
        wxSize opgeslagenGrootte(const char* naam)
        {
            Komponent k;
            k.verzameling = wxS("komponenten0");
            k.naam = wxString::FromUTF8(naam);
            k.verpakking = wxS("DIP8");
            wxImage beeld;
            if (app.queryAfbeelding(k, 0, beeld) != 0)
                return wxSize();
            return beeld.GetSize();
        }

        // CellToRect answers in unscrolled grid coordinates, while a drop handler gets a position
        // in the visible grid window, hence the conversion. A cell at (100,40) of 80x20 gives
        // (140,50), less whatever has been scrolled away.
        wxPoint midden(int rij, int kolom)
        {
            const wxRect rect = grid->CellToRect(rij, kolom);
            return grid->CalcScrolledPosition(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2));
        }

        // Where another program's window goes: beside ours, never over it.
        wxPoint naastVenster()
        {
            const wxRect eigen = venster->GetScreenRect();
            const wxSize scherm = wxGetDisplaySize();
            // The 120 pixels leave room for a gap of 20 and a small window. With our right edge at
            // 1023 on a screen 1920 wide, 1143 fits and the source goes to x = 1043; on a screen
            // 1024 wide it does not fit, and the source goes below our window.
            if (eigen.GetRight() + 120 < scherm.x)
                return wxPoint(eigen.GetRight() + 20, eigen.y + 20);
            return wxPoint(eigen.x + 20, eigen.GetBottom() + 20);
        }

        // The middle of a control on the screen, its page of the search
        // notebook brought to the front first. The drag follows it while the
        // page is laid out.
        std::function<wxPoint()> opScherm(wxWindow* control)
        {
            wxWindow* pagina = control;
            // Climbs until the parent is the notebook, which makes pagina the page holding the
            // control. A control outside the notebook ends with null, and then no page is
            // switched.
            while (pagina && pagina->GetParent() != venster->zoekNotebook)
                pagina = pagina->GetParent();
            if (pagina)
                venster->zoekNotebook->SetSelection(static_cast<size_t>(venster->zoekNotebook->FindPage(pagina)));
            // Returns a function and not a point, because the control may still move after the
            // page change: each call reads the rectangle anew. A control at (200,300) of 100x40
            // gives (250,320). The control must outlive the function.
            return [control] { return control->GetScreenRect().GetPosition() + control->GetScreenRect().GetSize() / 2; };
        }

        // The middle of a cell on the screen, scrolled into view.
        std::function<wxPoint()> celOpScherm(int rij, int kolom)
        {
            grid->MakeCellVisible(rij, kolom);
            // Converted from the grid's inner window, since midden counts from there and not from
            // the outer control with its row and column labels. The position is worked out at each
            // call, the scrolling is done once, beforehand.
            return [this, rij, kolom] { return grid->GetGridWindow()->ClientToScreen(midden(rij, kolom)); };
        }

        // Made with new but ended through Destroy in TearDown, never with delete. It stays null
        // until SetUp gets that far.
        ProefVenster* venster = nullptr;
        MorvikGridBasis* tabel = nullptr;
        wxGrid* grid = nullptr;
    };
}

// ------------------------------------------------- viewer and manager

TEST_F(HulpVensterTest, ViewerToontDeGekozenRij)
{
    // The viewer exists before it is first shown. The test keeps this pointer and at the end
    // checks that closing the window has hidden it and not replaced it.
    ToonKomponentAfbeelding* viewer = venster->geefAfbeeldingVertoning();
    ASSERT_TRUE(viewer);
    kiesRijen({0});
    opdracht(10204);
    // One command has to keep four things in step: the window, the menu check mark, the tool
    // button and the viewer's contents. They are checked separately, because each could lag behind
    // on its own.
    EXPECT_TRUE(viewer->IsShown());
    EXPECT_TRUE(aangevinkt(10204));
    EXPECT_TRUE(toolIngedrukt(10204));
    EXPECT_TRUE(viewer->heeftAfbeelding());
    // The full stored size, so the viewer got the real picture and not the grid's thumbnail.
    EXPECT_EQ(viewer->geefAfbeelding().GetSize(), wxSize(600, 400));
    EXPECT_EQ(s(viewer->geefKomponent().naam), "A");
    viewer->SetSize(640, 520);
    EXPECT_FALSE(DialoogProef::schermafdruk(viewer, wxS("afbeeldingvertoning.png")).empty());

    // Another row while it is shown: it follows.
    kiesRijen({3});
    // Hands the selection over explicitly, so the result does not depend on when the grid's
    // selection events arrive.
    venster->geefSelektieAanHulpVensters();
    EXPECT_FALSE(viewer->heeftAfbeelding());
    // An item without a picture still counts as the current one: the picture goes, the component
    // becomes D.
    EXPECT_EQ(s(viewer->geefKomponent().naam), "D");
    // Two rows: the placeholder.
    kiesRijen({0, 2});
    venster->geefSelektieAanHulpVensters();
    EXPECT_FALSE(viewer->heeftAfbeelding());

    // Its own close box: switched off, unchecked, tool up, still there.
    viewer->Close();
    MorvikTest::verwerkEvents(50);
    EXPECT_FALSE(viewer->IsShown());
    EXPECT_FALSE(aangevinkt(10204));
    EXPECT_FALSE(toolIngedrukt(10204));
    // The switch has to follow the close box too, or the next menu command would start from the
    // wrong state.
    EXPECT_FALSE(venster->gebruikAfbeeldingVertoning.isAan());
    EXPECT_EQ(venster->geefAfbeeldingVertoning(), viewer);
}

TEST_F(HulpVensterTest, ViewerVolgtEenQueryZonderRijen)
{
    ToonKomponentAfbeelding* viewer = venster->geefAfbeeldingVertoning();
    ASSERT_TRUE(viewer);
    venster->zoekNotebook->SetSelection(0);
    MorvikTest::verwerkEvents(50);
    // A precondition: the text typed below counts only while the simple search page is the active
    // search method.
    ASSERT_EQ(venster->zoekMethode, 0);
    kiesRijen({0});
    opdracht(10204);
    ASSERT_TRUE(viewer->heeftAfbeelding());
    // A search that finds nothing: no row, no picture of a row.
    venster->simpelZoeken->ChangeValue(wxS("nothing like this"));
    // ChangeValue sends no text event, so this call is what runs the search, at a moment the test
    // knows.
    venster->verversGrid(true);
    MorvikTest::verwerkEvents(50);
    ASSERT_EQ(grid->GetNumberRows(), 0);
    EXPECT_FALSE(viewer->heeftAfbeelding());
}

TEST_F(HulpVensterTest, InstellingenOpslaanBewaartDePlaatsVanDeViewer)
{
    ToonKomponentAfbeelding* viewer = venster->geefAfbeeldingVertoning();
    ASSERT_TRUE(viewer);
    kiesRijen({0});
    opdracht(10204);
    viewer->SetSize(wxRect(70, 60, 520, 430));
    MorvikTest::verwerkEvents(50);
    // Read back instead of reusing 70, 60, 520 and 430, because a window manager may place or size
    // the window differently. The saved values must match where the viewer really is.
    const wxRect plek = viewer->GetRect();
    opdracht(MorvikVensterDB::ID_INSTELLINGENOPSLAAN);
    // Opens the settings file anew, apart from the application's own configuration object, so the
    // expectations below see what reached the disk and not what is held in memory.
    wxFileConfig schijf(wxEmptyString, wxEmptyString, ZembrelWxConfig::geefLokaalBestandPad("Morvik"), wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
    const wxString groep = wxS("/Operationeel/Afbeeldingvertoning/");
    // The default of -1 is what a missing key returns, so a setting that was not written shows up
    // as a mismatch.
    EXPECT_EQ(schijf.ReadLong(groep + wxS("afbeeldingVertoningXkoord"), -1), plek.x);
    EXPECT_EQ(schijf.ReadLong(groep + wxS("afbeeldingVertoningYkoord"), -1), plek.y);
    EXPECT_EQ(schijf.ReadLong(groep + wxS("afbeeldingVertoningXGrootte"), -1), plek.width);
    EXPECT_EQ(schijf.ReadLong(groep + wxS("afbeeldingVertoningYGrootte"), -1), plek.height);
}

TEST_F(HulpVensterTest, GebruikAlsItemAfbeeldingToontHetNieuweBeeldInHetGrid)
{
    ToonKomponentAfbeelding* viewer = venster->geefAfbeeldingVertoning();
    ASSERT_TRUE(viewer);
    kiesRijen({0});
    opdracht(10204);
    // The grid shows A's thumbnail (blue and yellow).
    grid->Refresh();
    grid->Update();
    // Waits until the old thumbnail is loaded. Only then does a red one further on prove that the
    // loaded thumbnail was replaced, and not merely read for the first time.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return tabel->geefKomponentPtr(0)->afbeelding.IsOk(); }));

    // One flat colour, so scaling to a thumbnail leaves the centre pixel as it is and it can be
    // compared exactly.
    wxImage rood(300, 200);
    rood.SetRGB(wxRect(0, 0, 300, 200), 220, 20, 20);
    Komponent a;
    tabel->geefKomponent(a, 0);
    // Pairs the red picture with item A, as though the user had it in the viewer; the button event
    // below then acts on that pair.
    viewer->toonAfbeelding(rood, a);
    wxCommandEvent gebruik(wxEVT_BUTTON, ToonKomponentAfbeelding::ID_IMPORTEER);
    gebruik.SetEventObject(viewer);
    viewer->GetEventHandler()->ProcessEvent(gebruik);
    // rfind with position 0 matches only at the start of the text, so this is a test for the
    // prefix and the rest of the message is free.
    EXPECT_EQ(statusTekst().rfind("Updated image for item", 0), 0u) << statusTekst();
    EXPECT_EQ(opgeslagenGrootte("A"), wxSize(300, 200));

    // Without a manual refresh the row's thumbnail is the red one.
    int rij = -1;
    // The row is looked up by name again, since storing the picture may have rebuilt the grid.
    // With A missing, rij stays -1 and the ASSERT stops the test before the index is used.
    for (int r = 0; r < grid->GetNumberRows(); ++r)
        if (s(tabel->geefKomponentPtr(r)->naam) == "A")
            rij = r;
    ASSERT_GE(rij, 0);
    grid->Refresh();
    grid->Update();
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return tabel->geefKomponentPtr(rij)->afbeelding.IsOk(); }));
    const wxImage duim = tabel->geefKomponentPtr(rij)->afbeelding;
    // A's original centre pixel has red 250 and blue 40, the new picture has 220 and 20, so both
    // values tell the new thumbnail from the old one.
    EXPECT_EQ(duim.GetRed(duim.GetWidth() / 2, duim.GetHeight() / 2), 220);
    EXPECT_EQ(duim.GetBlue(duim.GetWidth() / 2, duim.GetHeight() / 2), 20);
}

TEST_F(HulpVensterTest, ManagerKrijgtDeSelektieEnSluitenVanDeDatabaseVerbergtBeide)
{
    MaakStreepjesKode* beheer = venster->geefStreepjesKodeBeheer();
    ASSERT_TRUE(beheer);
    kiesRijen({1, 2});
    opdracht(10205);
    EXPECT_TRUE(beheer->IsShown());
    EXPECT_TRUE(aangevinkt(10205));
    ASSERT_EQ(beheer->geefKomponenten().size(), 2u);
    // The manager holds the items in row order: rows 1 and 2 are B and C.
    EXPECT_EQ(s(beheer->geefKomponenten()[0].naam), "B");
    EXPECT_EQ(s(beheer->geefKomponenten()[1].naam), "C");
    opdracht(10204);
    EXPECT_TRUE(venster->geefAfbeeldingVertoning()->IsShown());

    // Both helper windows are open at this point. Closing the database must hide them and also
    // clear both switches, because the items they show no longer have a database behind them.
    ASSERT_TRUE(venster->sluitDatabase(false));
    EXPECT_FALSE(beheer->IsShown());
    EXPECT_FALSE(venster->geefAfbeeldingVertoning()->IsShown());
    EXPECT_FALSE(venster->gebruikAfbeeldingVertoning.isAan());
    EXPECT_FALSE(venster->gebruikMaakStreepjeskode.isAan());
}

TEST_F(HulpVensterTest, DubbelKlikOpAfbeeldingOfStreepjesKode)
{
    // The picture cell of an item with a picture opens the viewer on it.
    EXPECT_TRUE(venster->openHulpVensterVoorCel(2, 3));
    // Nothing was selected beforehand, so the item shown comes from the row passed in: row 2 is C.
    // The return value tells whether the cell had a helper window to open. Column 3 holds the
    // picture, column 6 the bar code and column 1 the name, which has none.
    EXPECT_TRUE(venster->geefAfbeeldingVertoning()->IsShown());
    EXPECT_EQ(s(venster->geefAfbeeldingVertoning()->geefKomponent().naam), "C");
    // Without a picture: not the viewer's business.
    EXPECT_FALSE(venster->openHulpVensterVoorCel(3, 3));
    // The bar-code cell opens the manager with the selected items.
    kiesRijen({0});
    EXPECT_TRUE(venster->openHulpVensterVoorCel(0, 6));
    EXPECT_TRUE(venster->geefStreepjesKodeBeheer()->IsShown());
    ASSERT_EQ(venster->geefStreepjesKodeBeheer()->geefKomponenten().size(), 1u);
    EXPECT_FALSE(venster->openHulpVensterVoorCel(0, 1));
}

TEST_F(HulpVensterTest, InTerminalModusVerschijntNiets)
{
    // Set directly on the window, before the commands are sent, and put back at the end so that
    // the window is taken down in its normal mode.
    venster->terminalModus = true;
    kiesRijen({0});
    opdracht(10204);
    opdracht(10205);
    EXPECT_FALSE(venster->geefAfbeeldingVertoning()->IsShown());
    EXPECT_FALSE(venster->geefStreepjesKodeBeheer()->IsShown());
    venster->terminalModus = false;
}

// ----------------------------------------------------------- trimming

TEST_F(HulpVensterTest, LimietTekst)
{
    // A limit of 0 means that side is not limited and is left out of the text. The closing full
    // stop belongs to the text, and the trimming message further on ends with it.
    EXPECT_EQ(s(MorvikVensterDB::geefLimietTekst(256, 0)), "[x=256].");
    EXPECT_EQ(s(MorvikVensterDB::geefLimietTekst(0, 256)), "[y=256].");
    EXPECT_EQ(s(MorvikVensterDB::geefLimietTekst(300, 200)), "[300x200].");
}

TEST_F(HulpVensterTest, TrimmenNaarDeLimieten)
{
    // The switch and the limits are set directly, which passes by the dialog that normally asks
    // for them. The four rows then cover the four outcomes: A at 600x400 is halved to 300x200, B
    // at 200x100 lies within the limits, C is exactly on them and D has no picture.
    venster->AfbeeldingAutoHerschaling.zetAan();
    venster->herschalingBreedte = 300;
    venster->herschalingHoogte = 200;
    kiesRijen({0, 1, 2, 3});
    ASSERT_TRUE(ingeschakeld(10177));

    // No: nothing begun, nothing changed.
    app.commitTransaktie();
    // Taken right after a commit, so that the check for an open transaction below can only be
    // about what the refused command did.
    const std::string voor = opgeslagen("A");
    wxTEST_DIALOG(opdracht(10177), BeantwoordBericht(wxID_NO));
    EXPECT_FALSE(app.heeftOpenTransaktie());
    EXPECT_EQ(opgeslagen("A"), voor);

    // Starts catching after the refused run, so the messages below belong to the confirmed one.
    LogVanger log;
    wxString vraag;
    wxTEST_DIALOG(opdracht(10177), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(opgeslagenGrootte("A"), wxSize(300, 200));
    EXPECT_EQ(opgeslagenGrootte("B"), wxSize(200, 100));
    EXPECT_EQ(opgeslagenGrootte("C"), wxSize(300, 200));
    // The two are A and C. C already measures 300x200 and keeps that size, yet reaching the limits
    // counts as trimmed; only B, below both limits, is reported as not necessary.
    EXPECT_EQ(statusTekst(), "Morvik trimmed 2 images to the imposed size limit [300x200].");
    EXPECT_TRUE(log.bevat(wxS("Trimming the image associated with item \"A\" was necessary and successful.")));
    EXPECT_TRUE(log.bevat(wxS("Trimming the image associated with item \"B\" was not necessary.")));
    EXPECT_TRUE(log.bevat(wxS("Trimming the image associated with item \"C\" was necessary and successful.")));
    EXPECT_TRUE(log.bevat(wxS("Trimming the image associated with item \"D\" could not be done.")));
    EXPECT_GE(log.aantal(wxLOG_Warning), 5u); // D's picture and the four bar codes
    app.commitTransaktie();
}

TEST_F(HulpVensterTest, SchakelaarEnGeenLimieten)
{
    // Cancel: the check mark goes again, the switch stays as it was.
    venster->AfbeeldingAutoHerschaling.zetUit();
    // The dialog gets 300x200 and is then cancelled. The command arrived as checked, so the window
    // itself has to take the check mark away again.
    wxTEST_DIALOG(opdracht(10131, 1), Limieten(300, 200, wxID_CANCEL));
    EXPECT_FALSE(aangevinkt(10131));
    EXPECT_FALSE(venster->AfbeeldingAutoHerschaling.isAan());

    // Off: both limits 0 and the message.
    venster->AfbeeldingAutoHerschaling.zetAan();
    wxTEST_DIALOG(opdracht(10131, 0), BeantwoordBericht(wxID_OK));
    EXPECT_FALSE(venster->AfbeeldingAutoHerschaling.isAan());
    // Switching off also clears the limits, so old values cannot come back when the switch is
    // turned on later.
    EXPECT_EQ(venster->herschalingBreedte, 0);
    EXPECT_EQ(venster->herschalingHoogte, 0);

    // OK with 0, 0: on, and trimming then has nothing to do.
    wxTEST_DIALOG(opdracht(10131, 1), Limieten(0, 0, wxID_OK));
    // On with 0 and 0 is a valid state: the switch and the limits are independent, and a zero
    // limit restricts nothing.
    EXPECT_TRUE(venster->AfbeeldingAutoHerschaling.isAan());
    EXPECT_EQ(venster->herschalingBreedte, 0);
    kiesRijen({0});
    // A marker text. If it is still there after the command, no trimming message was written to
    // this field.
    venster->zetStatusTekst(wxS("before"), 4);
    const std::string voor = opgeslagen("A");
    LogVanger log;
    wxTEST_DIALOG(opdracht(10177), BeantwoordBericht(wxID_YES));
    EXPECT_TRUE(log.bevat(wxS("Trimming the image associated with item \"A\" was not necessary.")));
    EXPECT_FALSE(log.bevat(wxS("image associated with item \"A\" could not be done.")));
    EXPECT_EQ(opgeslagen("A"), voor);
    EXPECT_EQ(statusTekst(), "before");
    // Even after a Yes no transaction may stay open when there was nothing to store.
    EXPECT_FALSE(app.heeftOpenTransaktie());
}

// -------------------------------------------------------------- drops

TEST_F(HulpVensterTest, AfbeeldingOpDeAfbeeldingCelVanEenRij)
{
    // The drop handlers are called directly, without a drag, so positions and files can be chosen
    // exactly. The cast also checks that the grid's target is of the expected class.
    auto* doel = dynamic_cast<MorvikGridDropping*>(venster->geefGridDropDoel());
    ASSERT_TRUE(doel);
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("drop"));
    const wxString jpeg = map + wxS("/foto.jpg");
    ASSERT_TRUE(plaatje(80, 60).SaveFile(jpeg, wxBITMAP_TYPE_JPEG));
    const std::string a = opgeslagen("A"), c = opgeslagen("C"), d = opgeslagen("D");

    // Row 1's picture cell: stored as JPEG there only.
    const wxPoint punt = midden(1, 3);
    // wxArrayString(1, &jpeg) makes a list of one from the address of a single string. The point
    // lies in row 1, so B must change while A and C keep their stored values.
    ASSERT_TRUE(doel->OnDropFiles(punt.x, punt.y, wxArrayString(1, &jpeg)));
    // The last four characters are the first two bytes in hex, and FFD8 is how a JPEG starts. The
    // picture was therefore stored in the format it was dropped in.
    EXPECT_EQ(opgeslagen("B").substr(opgeslagen("B").size() - 4), "FFD8");
    EXPECT_EQ(opgeslagen("A"), a);
    EXPECT_EQ(opgeslagen("C"), c);
    EXPECT_EQ(statusTekst(), "An image was dropped on the selected item.");
    // No data delivered: nothing taken.
    EXPECT_EQ(doel->OnData(punt.x, punt.y, wxDragMove), wxDragError);

    // The Name cell: refused, told.
    {
        LogVanger log;
        const wxPoint naam = midden(3, 1);
        // A drop on a text cell is refused in three ways: the handler returns false, a message is
        // logged and the status bar tells why. D's stored value stays the same.
        EXPECT_FALSE(doel->OnDropFiles(naam.x, naam.y, wxArrayString(1, &jpeg)));
        EXPECT_TRUE(log.bevat(wxS("Your image dropping failed because you did not drop it on the image grid cell.")));
        EXPECT_EQ(statusTekst(), "Image dropping on a text grid cell is not feasible.");
        EXPECT_EQ(opgeslagen("D"), d);
    }
    // Below the rows: nothing.
    {
        LogVanger log;
        const wxRect laatste = grid->CellToRect(3, 3);
        // 5 pixels inside the picture column but 40 below the last row, so the column is right and
        // there is no row. The handler answers true here and yet stores and logs nothing.
        const wxPoint onder = grid->CalcScrolledPosition(wxPoint(laatste.x + 5, laatste.GetBottom() + 40));
        EXPECT_TRUE(doel->OnDropFiles(onder.x, onder.y, wxArrayString(1, &jpeg)));
        EXPECT_EQ(log.aantal(wxLOG_Warning) + log.aantal(wxLOG_Error), 0u);
        EXPECT_EQ(opgeslagen("D"), d);
    }
    // Two files: one at a time.
    {
        LogVanger log;
        wxArrayString twee;
        twee.Add(jpeg);
        twee.Add(jpeg);
        // The same file twice still counts as two: the length of the list decides, not whether the
        // names differ.
        EXPECT_FALSE(doel->OnDropFiles(punt.x, punt.y, twee));
        EXPECT_TRUE(log.bevat(wxS("Only one image at a time can be dropped for processing.")));
    }
}

TEST_F(HulpVensterTest, TekstOpEenCelEnEenReuzenPlaatje)
{
    auto* doel = dynamic_cast<MorvikGridDropping*>(venster->geefGridDropDoel());
    ASSERT_TRUE(doel);
    // Text on the Location cell goes through the grid table.
    const wxPoint punt = midden(0, 7);
    EXPECT_TRUE(doel->OnDropText(punt.x, punt.y, wxS("Shelf 9")));
    MorvikTest::verwerkEvents(50);
    // An item stores the id of its location, not the name. The join therefore checks both that the
    // new name exists in lokaties and that A points to it.
    EXPECT_EQ(tekst(wxS("select l.naam from komponenten0 k join lokaties l on l.id==k.lokatie where k.naam=='A'")),
              "Shelf 9");

    // A small file that declares 30000x30000 pixels is never decoded.
    const wxString reus = wxString::FromUTF8(MorvikTest::nieuweMap("reus")) + wxS("/reus.png");
    // Writes a well-formed PNG header that claims 30000x30000 pixels in 8-bit RGB, followed by 64
    // compressed bytes of data. Decoded, that would be 30000 x 30000 x 3 bytes, about 2.7 GB, so
    // the size has to be judged from the header. The real newlines separate the Python lines,
    // since a def cannot follow an import after a semicolon. The path arrives as sys.argv[1].
    const std::string maak =
        "python3 -c \"import struct,zlib,sys\n"
        "def c(t,d): return struct.pack('>I',len(d))+t+d+struct.pack('>I',zlib.crc32(t+d)&0xffffffff)\n"
        "open(sys.argv[1],'wb').write(b'\\x89PNG\\r\\n\\x1a\\n'+c(b'IHDR',struct.pack('>IIBBBBB',30000,30000,8,2,0,0,0))"
        "+c(b'IDAT',zlib.compress(b'\\x00'*64))+c(b'IEND',b''))\" '" +
        s(reus) + "'";
    // Needs python3 on the path. Any other exit code stops the test here, before a missing file
    // could pass for a refused one.
    ASSERT_EQ(system(maak.c_str()), 0);
    const std::string voor = opgeslagen("A");
    LogVanger log;
    const wxPoint cel = midden(0, 3);
    EXPECT_FALSE(doel->OnDropFiles(cel.x, cel.y, wxArrayString(1, &reus)));
    EXPECT_TRUE(log.bevat(wxS("The image file is too large to be processed."))) << log.alles();
    EXPECT_EQ(opgeslagen("A"), voor);
}

// The image button takes one picture file as the form's picture (nothing
// stored); the batch list takes a dropped text's lines; the link field
// takes files only.
TEST_F(HulpVensterTest, AfbeeldingKnopBatchLijstEnLinkVeldNemenDropsAan)
{
    // Taken from the button itself, so this also checks that the target was attached to the right
    // control.
    auto* knop = dynamic_cast<AfbeeldingOpSelektiePaneelDropping*>(venster->afbeeldingKnop->GetDropTarget());
    ASSERT_TRUE(knop);
    // Taken as it comes: no scaling to limits.
    venster->AfbeeldingAutoHerschaling.zetUit();
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("knopdrop"));
    const wxString jpeg = map + wxS("/foto.jpg");
    ASSERT_TRUE(plaatje(80, 60).SaveFile(jpeg, wxBITMAP_TYPE_JPEG));
    const std::string a = opgeslagen("A");
    ASSERT_TRUE(knop->OnDropFiles(5, 5, wxArrayString(1, &jpeg)));
    ASSERT_TRUE(venster->geefInvoerAfbeelding().IsOk());
    EXPECT_EQ(venster->geefInvoerAfbeelding().GetSize(), wxSize(80, 60));
    // The file was a JPEG, but the form's picture carries the PNG type. On the grid, by contrast,
    // a dropped JPEG is stored as JPEG.
    EXPECT_EQ(venster->geefInvoerAfbeelding().GetType(), wxBITMAP_TYPE_PNG);
    // Dropping on the button fills the form and leaves the database alone.
    EXPECT_EQ(opgeslagen("A"), a);
    {
        LogVanger log;
        wxArrayString twee;
        twee.Add(jpeg);
        twee.Add(jpeg);
        EXPECT_FALSE(knop->OnDropFiles(5, 5, twee));
        EXPECT_TRUE(log.bevat(wxS("Only one image at a time can be dropped for processing.")));
        // This file is never created, which gives the case of a path that does not exist.
        const wxString weg = map + wxS("/weg.png");
        EXPECT_FALSE(knop->OnDropFiles(5, 5, wxArrayString(1, &weg)));
        EXPECT_TRUE(log.bevat(wxS("The dropped image file cannot be found by Morvik.")));
        const wxString kapot = map + wxS("/kapot.png");
        // The temporary wxFile closes at the end of this statement, so the text is on disk before
        // the drop reads it. The file exists but holds no image, which sets it apart from the
        // missing one above.
        wxFile(kapot, wxFile::write).Write("not a picture");
        EXPECT_FALSE(knop->OnDropFiles(5, 5, wxArrayString(1, &kapot)));
        EXPECT_TRUE(log.bevat(wxS("The dropped image file cannot be processed by Morvik.")));
    }
    EXPECT_TRUE(knop->OnDropBitmap(5, 5, wxBitmap(plaatje(30, 20))));
    // A bitmap replaces the earlier 80x60 picture, so the size shows that the second drop won.
    EXPECT_EQ(venster->geefInvoerAfbeelding().GetSize(), wxSize(30, 20));

    auto* batch = dynamic_cast<MorvikBatchDropping*>(venster->geefBatchLijst()->GetDropTarget());
    ASSERT_TRUE(batch);
    venster->geefBatchLijst()->Clear();
    EXPECT_TRUE(batch->OnDropText(5, 5, wxS("BC547\r\n2N3904\n")));
    // One line ends in CR LF, the other in LF, and the last line end does not add an empty third
    // entry.
    ASSERT_EQ(venster->geefBatchLijst()->GetCount(), 2u);
    EXPECT_EQ(venster->geefBatchLijst()->GetString(1), wxS("2N3904"));

    auto* link = dynamic_cast<BestandOpHyperDropping*>(venster->urlVeld->GetDropTarget());
    ASSERT_TRUE(link);
    // An empty list of files is refused and not taken as an empty link.
    EXPECT_FALSE(link->OnDropFiles(5, 5, wxArrayString()));
}

// ------------------------------------------- drags from another program

// A file manager's file and a text editor's text, dragged with the mouse
// from another program: each target takes what it is for, and the source
// hears a copy (a file manager deletes what was moved).
TEST_F(HulpVensterTest, SlepenUitEenAnderProgrammaWordtAangenomen)
{
    // Without this the dropped picture could be scaled, and the 70x50 expected below would no
    // longer hold.
    venster->AfbeeldingAutoHerschaling.zetUit();
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("sleep"));
    const wxString png = map + wxS("/plaatje.png");
    ASSERT_TRUE(plaatje(70, 50).SaveFile(png, wxBITMAP_TYPE_PNG));
    // The source must not cover our window, or the mouse would be released over the source instead
    // of the target.
    const wxPoint bronPlek = naastVenster();
    const std::string a = opgeslagen("A"), c = opgeslagen("C");

    // The grid, all rows shown: a picture file on row 1's picture cell is
    // stored as its picture; a text on row 0's Location cell becomes its
    // location.
    venster->zoekNotebook->SetSelection(0);
    // Changing the search page may run a query again, so the test waits until the four rows are
    // there before it aims at a cell.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid->GetNumberRows() == 4; }));
    {
        SleepBron bron("bestand", png, bronPlek);
        // The target is passed as a function, so the drag can ask for the position again while the
        // window is still being laid out. Each drag has its own source object, which ends with its
        // block before the next one is made.
        ASSERT_TRUE(bron.sleepNaar(celOpScherm(1, 3))) << bron.uitvoer();
        EXPECT_EQ(bron.actie(), "copy") << bron.uitvoer();
        // The source can report its copy before our side has finished storing, so the result is
        // waited for and not read once.
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return opgeslagenGrootte("B") == wxSize(70, 50); }));
        EXPECT_EQ(opgeslagen("A"), a);
        EXPECT_EQ(opgeslagen("C"), c);
    }
    {
        SleepBron bron("tekst", wxS("Shelf 9"), bronPlek);
        ASSERT_TRUE(bron.sleepNaar(celOpScherm(0, 7))) << bron.uitvoer();
        EXPECT_EQ(bron.actie(), "copy") << bron.uitvoer();
        const wxString sql = wxS("select l.naam from komponenten0 k join lokaties l on l.id==k.lokatie where k.naam=='A'");
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return tekst(sql) == "Shelf 9"; })) << tekst(sql);
    }
    // The entry form's image button: the form's picture, nothing stored.
    {
        SleepBron bron("bestand", png, bronPlek);
        ASSERT_TRUE(bron.sleepNaar(opScherm(venster->afbeeldingKnop))) << bron.uitvoer();
        EXPECT_EQ(bron.actie(), "copy") << bron.uitvoer();
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return venster->geefInvoerAfbeelding().IsOk(); }));
        EXPECT_EQ(venster->geefInvoerAfbeelding().GetSize(), wxSize(70, 50));
        EXPECT_EQ(opgeslagen("A"), a);
    }
    // The link field: the file's path as a link, absolute as answered.
    {
        SleepBron bron("bestand", png, bronPlek);
        // The drop itself brings up the question about the path, in the middle of the drag. The
        // whole drag therefore runs inside wxTEST_DIALOG, which answers Yes; otherwise the message
        // box would keep the test waiting.
        wxTEST_DIALOG(EXPECT_TRUE(bron.sleepNaar(opScherm(venster->urlVeld))) << bron.uitvoer(),
                      wxExpectModal<wxMessageDialog>(wxID_YES));
        EXPECT_EQ(bron.actie(), "copy") << bron.uitvoer();
        // Looks for the path inside the field's text, so anything the link puts around it does not
        // matter.
        EXPECT_NE(venster->urlVeld->GetValue().Find(png), wxNOT_FOUND) << venster->urlVeld->GetValue();
    }
    // The batch list: the text's lines.
    venster->geefBatchLijst()->Clear();
    {
        SleepBron bron("tekst", wxS("BC547\n2N3904\n"), bronPlek);
        ASSERT_TRUE(bron.sleepNaar(opScherm(venster->geefBatchLijst()))) << bron.uitvoer();
        EXPECT_EQ(bron.actie(), "copy") << bron.uitvoer();
        // Waits for exactly two entries: the trailing line end must not give a third. The ASSERT
        // keeps the lookups below from reading past a shorter list.
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->geefBatchLijst()->GetCount() == 2u; }));
        EXPECT_EQ(venster->geefBatchLijst()->GetString(0), wxS("BC547"));
        EXPECT_EQ(venster->geefBatchLijst()->GetString(1), wxS("2N3904"));
    }
}
}
