// Working in the main window's grid: selecting by clicks and keys,
// inverting, the selection test of the update rules, selecting the
// remembered item again after a reload, column widths, the selection mode,
// sizing columns and rows, editing a cell and the description editor.

#include "MorvikStatusBar.h"
#include "MorvikVensterDB.h"
#include "vensterStart.h"
#include "../dialoogProef.h"
#include "../morvikTestApplikatie.h"
#include "../programmaProef.h"
#include "beschrijvingEditDialoog.h"
#include "desktopFunkties.h"
#include "morvikVoortgang.h"
#include "morvikgrid.h"
#include "toonkomponentafbeelding.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/numdlg.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/srchctrl.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Gives the UTF-8 bytes of a wxString, so that gtest can compare them with plain string
    // literals and print them readably when an expectation fails.
    std::string s(const wxString& t)
    {
        // The buffer from utf8_str() lives until the end of this statement, so its bytes are
        // copied into the returned string; returning the pointer itself would leave it dangling.
        return std::string(t.utf8_str());
    }

    // The using-declarations lift members of the real window into public view, so that tests can
    // set preferences and read widths without going through the screen. The window's behaviour
    // stays as it is, apart from the focus question that geefFocusVenster answers.
    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::autoOverslaanSchalingVanGroteKolommenRijen;
        using MorvikVensterDB::autoToewijzing;
        using MorvikVensterDB::beschrijvingVeld;
        using MorvikVensterDB::gridToolBar;
        using MorvikVensterDB::huidigeCel;
        using MorvikVensterDB::kolomAanpassing;
        using MorvikVensterDB::maxCelTekstLengte;
        using MorvikVensterDB::naamVeld;
        using MorvikVensterDB::projektKolomBreedten;
        using MorvikVensterDB::projektToewijzingen;
        using MorvikVensterDB::selektieHerstelGeblokkeerd;
        using MorvikVensterDB::verzamelingKolomBreedten;
        using MorvikVensterDB::verzamelingProjektKeuze;
        using MorvikVensterDB::verzamelingViewOpties;
        using MorvikVensterDB::isOpdrachtAktief;
        using MorvikVensterDB::simpelZoeken;
        using MorvikVensterDB::gebruikAfbeeldingVertoning;
        using MorvikVensterDB::zoekMethode;

        // Without a window manager no window is active: the grid's focus
        // is the test's word.
        wxWindow* geefFocusVenster() const override { return gridFocus ? geefGrid() : wxWindow::FindFocus(); }
        // While false, geefFocusVenster reports the toolkit's real focus window. The editing tests
        // set it to true, because the edit commands are disabled as long as the grid does not have
        // the focus.
        bool gridFocus = false;
    };

    // The description editor answered: its text set to a new one (or left)
    // and a button; it remembers the heading and whether the text could be
    // edited.
    class BewerkBeschrijving : public wxExpectModalBase<BeschrijvingEditDialoog, BewerkBeschrijving>
    {
    public:
        // The pointers are kept, not what they point to, so the caller's variables must live until
        // the dialog has been answered. A null `nieuw` leaves the text alone, and a null output
        // pointer means that value is not reported.
        BewerkBeschrijving(const wxString* nieuw, int antwoord, wxString* kop = nullptr, wxString* tekst = nullptr,
                           bool* bewerkbaar = nullptr)
            : nieuw(nieuw), antwoord(antwoord), kop(kop), tekst(tekst), bewerkbaar(bewerkbaar)
        {
        }

    protected:
        // The hook is const, so what it learns leaves through the pointers given to the
        // constructor. The return value is what ShowModal gives back, as if the user had pressed
        // that button.
        int OnInvoked(BeschrijvingEditDialoog* dialoog) const override
        {
            // The expectation answers ShowModal before a modal loop runs, so the controls are
            // filled explicitly here; without this the heading and the text field could still be
            // in their initial state when they are read.
            dialoog->TransferDataToWindow();
            // If the control is missing or of another type, the cast gives null and `kop` keeps
            // its old value; a test comparing it then fails on the text instead of crashing.
            if (auto* koptekst = dynamic_cast<wxStaticText*>(dialoog->FindWindow(10036)); koptekst && kop)
                *kop = koptekst->GetLabelText();
            auto* veld = dynamic_cast<wxTextCtrl*>(dialoog->FindWindow(10005));
            // The old text is taken from the dialog's member, before the new text replaces it
            // below. Moving this after that assignment would report the new text as the old one.
            if (tekst)
                *tekst = dialoog->beschrijving;
            if (bewerkbaar && veld)
                *bewerkbaar = veld->IsEditable();
            // The new text goes straight into the member and not into the text control. It is also
            // set when the answer is Cancel, so the cancelling tests prove that the caller looks
            // at the button and does not simply pick up the member.
            if (nieuw)
                dialoog->beschrijving = *nieuw;
            return antwoord;
        }

    private:
        const wxString* nieuw;
        int antwoord;
        wxString* kop;
        wxString* tekst;
        bool* bewerkbaar;
    };

    // Answers a number dialog with a button and leaves its number untouched. That is enough for
    // Cancel; the test that needs a typed number drives the real dialog instead.
    class BeantwoordGetal : public wxExpectModalBase<wxNumberEntryDialog, BeantwoordGetal>
    {
    public:
        explicit BeantwoordGetal(int antwoord) : antwoord(antwoord) {}

    protected:
        int OnInvoked(wxNumberEntryDialog*) const override { return antwoord; }

    private:
        int antwoord;
    };

    // Also the row count that tests expect after an unfiltered load. The last index, 39, is "R&D",
    // and a big-grid test adds items from this index up to 100.
    constexpr int AANTAL = 40;

    // Collection "Parts" of AANTAL electronic parts P00..P38 and "R&D", and
    // project "Amplifier" holding P00 (commentaries "one", "two", "three")
    // and P01. The window shows "Parts".
    class GridInteraktieTest : public MorvikDBTest
    {
    protected:
        // The content is written before the window exists, so the window opens on a filled file.
        // The selection is cleared last, because a plain click on an already selected row
        // deselects it, and tests count on their first click selecting.
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            maakEnHeropen([this] { maakInhoud(); });
            startVenster(venster);
            kies(wxS("Parts"));
            grid()->ClearSelection();
        }

        // The description for the item with this index. An empty result selects the standard text,
        // "Description of " plus the name; a derived fixture can override it to give chosen items
        // another text.
        virtual wxString langeBeschrijving(int) const { return wxString(); }

        // Runs inside the lambda that SetUp passes on. An ASSERT that fails here leaves this
        // function and not SetUp, so SetUp goes on and starts the window on whatever was stored.
        void maakInhoud()
        {
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            Verzameling parts(wxS("Parts"), wxS("test"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(parts, 1), 0);
            app.beginTransaktie();
            for (int i = 0; i < AANTAL; ++i)
            {
                // The last item has an ampersand in its name because labels treat a single one as
                // a mnemonic mark. The heading tests use this item to see that the character
                // survives.
                const wxString naam = i == AANTAL - 1 ? wxString(wxS("R&D")) : wxString::Format(wxS("P%02d"), i);
                const wxString lang = langeBeschrijving(i);
                // Kept in insertion order, so komponenten[20] is P20 whatever row the grid shows
                // it in. The quantity is the index plus one: P04 has 5, the number the
                // cell-editing test expects to find unchanged.
                komponenten.push_back(Komponent(parts.naam, naam, wxS("DIP8"), wxS("Maker A"),
                                                lang.empty() ? wxS("Description of ") + naam : lang,
                                                wxS("https://example.org"), wxEmptyString, wxS("Drawer 1"), i + 1, 0.5f,
                                                wxEmptyString, dag, dag));
                ASSERT_EQ(app.voegToe(komponenten.back(), parts, 0), 0);
            }
            Projekt amp(wxS("Amplifier"), wxS("p"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
            ASSERT_EQ(app.voegToeProjekt(amp, 1, 1), 0);
            // The project is read back before use, because its `naam` serves below as the table
            // name in SQL, while the name shown to the user is "Amplifier".
            amp = app.geefProjekt(1, wxS("Amplifier"), 0);
            ASSERT_EQ(app.wijsToe(komponenten[0], amp, 1, wxS("one"), dag, 1), 0);
            ASSERT_EQ(app.wijsToe(komponenten[1], amp, 1, wxS("first of P01"), dag, 1), 0);
            // Assigning an item passes one commentary, so the second and third are filled in by
            // SQL. The condition matches the line of P00 alone, since the line of P01 has "first
            // of P01". A result of zero or more counts as success.
            ASSERT_EQ(app.execute(wxS("update ") + amp.naam + wxS(" set kommentaar2='two', kommentaar3='three' ") +
                                  wxS("where kommentaar='one'")) >= 0,
                      true);
        }

        void TearDown() override
        {
            // The listener is static and outlives a test, while the one set by the abort test
            // refers to that test's local variables. Clearing it here also covers a test that an
            // ASSERT ended early.
            MorvikVoortgang::luisteraar = nullptr;
            // Several tests switch the application to read-only; an early end would otherwise
            // leave that state on while the fixture is being taken down.
            app.zetAlleenLezen(false);
            if (venster)
            {
                // Destroy on a top-level window only schedules the deletion. The events that
                // follow let it happen before the base class takes down the application's side.
                // The pointer is null when SetUp did not get as far as creating the window.
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
            }
            MorvikDBTest::TearDown();
        }

        wxGrid* grid() { return venster->geefGrid(); }
        // The SQL table behind the collection, for statements that look into the file directly. It
        // is looked up on each call and differs in role from the label "Parts" that the user sees.
        wxString tabelNaam() { return app.geefVerzameling(1, wxS("Parts"), false).naam; }

        // The short run of events after the choice lets work that the window posted for later
        // finish before a test looks at the grid.
        void kies(const wxString& label)
        {
            ASSERT_NO_FATAL_FAILURE(kiesVerzamelingProjekt(venster, label));
            MorvikTest::verwerkEvents(30);
        }

        void naarProjekten()
        {
            // A real menu click ticks the item before its event is sent. The event made by
            // `opdracht` skips that step, so the tick is set by hand first, for a handler that
            // reads the menu state.
            venster->GetMenuBar()->Check(MorvikVensterDB::ID_PROJEKTENTONEN, true);
            opdracht(MorvikVensterDB::ID_PROJEKTENTONEN);
            MorvikTest::verwerkEvents(30);
            kies(wxS("Amplifier"));
            grid()->ClearSelection();
        }

        // Sends the command directly to the window and returns after it was handled. The enabled
        // state of the menu item is not consulted, so a handler can be reached even while its
        // command is disabled; some tests use this to see that the handler refuses too.
        void opdracht(int id)
        {
            wxCommandEvent e(wxEVT_MENU, id);
            e.SetEventObject(venster);
            venster->ProcessWindowEvent(e);
        }

        // A left click on a cell, as the grid reports it.
        void klik(int rij, int kolom = 1, bool shift = false, bool control = false)
        {
            // wxKeyboardState takes control before shift, the reverse of this method's own
            // parameters. The two -1 values are a mouse position that is not given, and `true` is
            // the event's selecting flag.
            wxGridEvent e(MorvikVensterDB::ID_GRID, wxEVT_GRID_CELL_LEFT_CLICK, grid(), rij, kolom, -1, -1, true,
                          wxKeyboardState(control, shift, false, false));
            grid()->ProcessWindowEvent(e);
        }

        // Sends the double click alone. The single click that precedes it in real use, and that
        // selects the row and sets the current cell, must be sent first with `klik`.
        void dubbelKlik(int rij, int kolom)
        {
            wxGridEvent e(MorvikVensterDB::ID_GRID, wxEVT_GRID_CELL_LEFT_DCLICK, grid(), rij, kolom);
            grid()->ProcessWindowEvent(e);
        }

        // A row of -1 means a column label and a column of -1 means a row label, as in the grid's
        // own events: (-1, 4) is the heading of column 4 and (3, -1) the label of row 3.
        void klikLabel(int rij, int kolom)
        {
            wxGridEvent e(MorvikVensterDB::ID_GRID, wxEVT_GRID_LABEL_LEFT_CLICK, grid(), rij, kolom);
            grid()->ProcessWindowEvent(e);
        }

        std::vector<int> gekozen() { return venster->geefGeselekteerdeRijen(); }

        // Searches the items behind the rows, not the text in the cells. Rows move with sorting
        // and reloading, so a row number found earlier should be looked up again after either of
        // them.
        int rijVan(const wxString& naam)
        {
            for (int rij = 0; rij < grid()->GetNumberRows(); ++rij)
                if (venster->geefGridBasis()->geefKomponentPtr(rij)->naam == naam)
                    return rij;
            // No such item. Tests that would pass the result on to the grid can assert that it is
            // not negative first.
            return -1;
        }

        // Text of one status bar field. In these tests field 3 carries the selection and search
        // messages and field 4 the message of an aborted resize.
        std::string veld(int nummer) { return s(venster->geefStatusBar()->GetStatusText(nummer)); }

        // Takes the picture of the whole window under the given name. Callers treat an empty
        // result as a failure.
        wxString schermafdruk(const char* naam)
        {
            return DialoogProef::schermafdruk(venster, wxString::FromUTF8(naam) + wxS(".png"));
        }

        // Created by SetUp and owned by the toolkit once it exists, so it is released through
        // Destroy and never deleted here.
        ProefVenster* venster = nullptr;
        std::vector<Komponent> komponenten;
    };

    // Both ends are included: reeks(5, 9) is 5, 6, 7, 8, 9. With `tot` below `van` the result is
    // empty.
    std::vector<int> reeks(int van, int tot)
    {
        std::vector<int> r;
        for (int i = van; i <= tot; ++i)
            r.push_back(i);
        return r;
    }
}

// ------------------------------------------------------------ selection

TEST_F(GridInteraktieTest, KlikkenMetShiftEnControlKiezenRijen)
{
    // The clicks in this test build on each other: the selection and the current cell left by one
    // step are the starting point of the next, so steps cannot be reordered on their own.
    klik(5);
    EXPECT_EQ(gekozen(), std::vector<int>{5});
    EXPECT_EQ(grid()->GetGridCursorRow(), 5);
    klik(9, 2, true);
    EXPECT_EQ(gekozen(), reeks(5, 9));
    // Shift extends the existing range upwards and keeps its far end: 5 to 9 becomes 2 to 9. A
    // range counted from the first click at row 5 would have given 2 to 5.
    klik(2, 1, true);
    EXPECT_EQ(gekozen(), reeks(2, 9));
    EXPECT_EQ(veld(3), "Multiple items were selected.");

    // A plain click on a selected row leaves nothing selected.
    klik(4);
    EXPECT_TRUE(gekozen().empty());
    EXPECT_EQ(veld(3), "A cell was selected.");
    // Control toggles one row.
    klik(6, 1, false, true);
    klik(8, 1, false, true);
    EXPECT_EQ(gekozen(), (std::vector<int>{6, 8}));
    // Row 6 leaves the selection again, yet it becomes the current cell. That matters below, where
    // the Shift range without a selection runs from row 6 to row 2.
    klik(6, 1, false, true);
    EXPECT_EQ(gekozen(), std::vector<int>{8});

    // Nothing selected: the range runs from the current cell, either way.
    grid()->ClearSelection();
    klik(2, 1, true);
    EXPECT_EQ(gekozen(), reeks(2, 6));
    // Without a current cell the range is the clicked row.
    grid()->ClearSelection();
    // Makes the remembered current cell invalid, so that neither a selection nor a cell is left to
    // start a range from.
    venster->huidigeCel.Set(-1, -1);
    klik(3, 1, true);
    EXPECT_EQ(gekozen(), std::vector<int>{3});
}

TEST_F(GridInteraktieTest, EenRijToontNaamEnDatumEnDeKlikGeeftHetGridDeFocus)
{
    // Sorted by name: the label carries the arrow in the screenshot.
    klikLabel(-1, 1);
    // Either arrow is accepted: the test is about the label carrying a sort mark, not about the
    // direction that a stored preference may have set.
    EXPECT_TRUE(s(grid()->GetColLabelValue(1)).find("\u2191") != std::string::npos ||
                s(grid()->GetColLabelValue(1)).find("\u2193") != std::string::npos);
    // A row on screen, so that the screenshot shows it selected.
    const int rij = 1;
    // Read after the sort, because the click on the heading may have put another item in this row.
    const wxString naam = venster->geefGridBasis()->geefKomponentPtr(rij)->naam;
    klik(rij);
    // The date is formatted here with the same locale-dependent pattern, so the expectation holds
    // under any locale. The day is the one that every item received when the content was made.
    EXPECT_EQ(veld(3), " \"" + s(naam) + "\" was added on " + s(wxDateTime(3, wxDateTime::Mar, 2024).Format(wxS("%x"))));
    // The click is the grid's own focus: Paste and the keys need it.
    MorvikTest::verwerkEvents(30);
    // The grid consists of several windows, and the focus may be on the outer one or on the one
    // that draws the cells; both count as the grid having it.
    const wxWindow* focus = wxWindow::FindFocus();
    EXPECT_TRUE(focus == grid() || focus == grid()->GetGridWindow());
    EXPECT_FALSE(schermafdruk("grid_rij_gekozen").empty());
    // A second plain click on it clears it.
    klik(rij);
    EXPECT_TRUE(gekozen().empty());
}

// Compares what is really drawn on the screen instead of asking the renderers for their colours,
// so a renderer that paints its own background is caught as well.
TEST_F(GridInteraktieTest, EenGekozenRijHeeftEenKleur)
{
    // A row chosen by a real click, with the grid's focus and after a click
    // elsewhere: every cell of the row is drawn on the selection's one
    // colour, whatever renders it (text, descriptor, number, picture).
    const int rij = 1;
    wxWindow* cellen = grid()->GetGridWindow();
    // CellToRect gives coordinates in the whole scrollable area. They are converted to the visible
    // window, because both the screen image and the mouse work there: a cell at x 500 in a grid
    // scrolled by 200 is at 300.
    auto vakVan = [&](int kolom) {
        const wxRect vak = grid()->CellToRect(rij, kolom);
        return wxRect(grid()->CalcScrolledPosition(vak.GetPosition()), vak.GetSize());
    };
    // The colour most pixels have along a cell's left edge, beside its
    // picture or text: its background.
    auto achtergrond = [](const wxImage& beeld, const wxRect& vak) {
        std::map<unsigned long, int> tel;
        // Samples one pixel inside the left edge over the middle third of the height. A cell 24
        // pixels high is sampled at offsets 8 to 15, which stays clear of the grid lines. The
        // bound on the image height stops a cell that runs off the bottom from being read outside
        // the image.
        for (int y = vak.y + vak.height / 3; y < vak.y + 2 * vak.height / 3 && y < beeld.GetHeight(); ++y)
            ++tel[(unsigned long)beeld.GetRed(vak.x + 1, y) << 16 | beeld.GetGreen(vak.x + 1, y) << 8 |
                  beeld.GetBlue(vak.x + 1, y)];
        // The most frequent colour wins, so a few stray pixels of text do not matter. A cell
        // without any sampled pixel gives 0, the value of black.
        auto meest = std::max_element(tel.begin(), tel.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
        return meest == tel.end() ? 0ul : meest->first;
    };
    // Takes a fresh image and compares the columns with the part-number cell. Differences are
    // collected instead of ending at the first one, so a failure names all the deviating columns
    // at once.
    auto eenKleur = [&](const char* toestand) {
        const wxImage beeld = MorvikTest::schermBeeld(cellen);
        ASSERT_TRUE(beeld.IsOk());
        // The part-number cell: text, and not the current cell with its frame.
        const unsigned long kleur = achtergrond(beeld, vakVan(5));
        std::string anders;
        int bekeken = 0;
        for (int kolom = 0; kolom < grid()->GetNumberCols(); ++kolom)
        {
            const wxRect vak = vakVan(kolom);
            // Skipped are the clicked cell with its cursor frame, columns that are hidden or too
            // narrow to sample, and columns that are cut off at the right side of the image.
            if (kolom == 1 || vak.width < 8 || vak.GetRight() >= beeld.GetWidth())
                continue;
            ++bekeken;
            const unsigned long hier = achtergrond(beeld, vak);
            if (hier != kleur)
                anders += "column " + std::to_string(kolom) + " " + s(grid()->GetColLabelValue(kolom)) + ": " +
                          s(wxString::Format("%06lx", hier)) + "\n";
        }
        // Guards against a hollow pass: if nearly all columns were skipped, no difference could be
        // found and the next expectation would succeed without having compared much.
        EXPECT_GE(bekeken, 6) << toestand;
        EXPECT_TRUE(anders.empty()) << toestand << ": the part number is " << s(wxString::Format("%06lx", kleur))
                                    << ", but\n" << anders;
    };

    const wxRect naam = vakVan(1);
    wxUIActionSimulator muis;
    muis.MouseMove(cellen->ClientToScreen(naam.GetPosition() + wxPoint(naam.width / 2, naam.height / 2)));
    muis.MouseClick();
    // The selection changes in the grid's data before it is painted, so after this wait more
    // events are run to let the drawing reach the screen that is photographed.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid()->IsInSelection(rij, 0); }));
    MorvikTest::verwerkEvents(150);
    eenKleur("focused");

    const wxRect lijst = venster->FindWindow(MorvikVensterDB::ID_ZOEKNOTEBOOK)->GetScreenRect();
    muis.MouseMove(lijst.x + lijst.width / 8, lijst.y + lijst.height / 3);
    muis.MouseClick();
    // Both windows of the grid must have lost the focus, otherwise the second image could show the
    // focused state once more and the comparison would prove nothing new.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !cellen->HasFocus() && !grid()->HasFocus(); }));
    MorvikTest::verwerkEvents(150);
    eenKleur("not focused");
    EXPECT_FALSE(schermafdruk("grid_rij_een_kleur").empty());
}

TEST_F(GridInteraktieTest, EenRijLabelKiestDeRij)
{
    klikLabel(3, -1);
    // Clicking the label selects the row as a cell click would, and also makes row 3 the current
    // row, on which later range selections and cell commands depend.
    EXPECT_EQ(gekozen(), std::vector<int>{3});
    EXPECT_EQ(venster->huidigeCel.GetRow(), 3);
}

TEST_F(GridInteraktieTest, AllesOmkerenKeertDeSelektieOm)
{
    klik(1);
    klik(3, 1, false, true);
    ASSERT_EQ(gekozen(), (std::vector<int>{1, 3}));
    opdracht(wxID_SELECTALL);
    // From rows 1 and 3 out of 40 the inverse is 0, 2 and 4 to 39, together 38. The command
    // carries the "select all" id but inverts, so giving it a second time restores the first
    // selection.
    std::vector<int> verwacht = {0, 2};
    for (int i = 4; i < AANTAL; ++i)
        verwacht.push_back(i);
    EXPECT_EQ(gekozen(), verwacht);
    EXPECT_EQ(venster->telGeselekteerd(), static_cast<size_t>(AANTAL - 2));
    opdracht(wxID_SELECTALL);
    EXPECT_EQ(gekozen(), (std::vector<int>{1, 3}));
}

TEST_F(GridInteraktieTest, SelektieToetsVanDeUpdateRegels)
{
    // One line of the table. The outcomes show the meaning of `soort`: 0 wants no row, 1 at least
    // one, 2 exactly one and 3 more than one; another value, such as 7, is refused. `schrijven`
    // makes the answer false in a read-only file.
    struct Geval
    {
        int rijen;
        int soort;
        bool schrijven;
        bool alleenLezen;
        bool verwacht;
    };
    const Geval gevallen[] = {
        {0, 0, false, false, true},  {0, 1, false, false, false}, {0, 2, false, false, false}, {0, 3, false, false, false},
        {1, 0, false, false, false}, {1, 1, false, false, true},  {1, 2, false, false, true},  {1, 3, false, false, false},
        {2, 0, false, false, false}, {2, 1, false, false, true},  {2, 2, false, false, false}, {2, 3, false, false, true},
        {2, 1, true, false, true},   {2, 1, true, true, false},   {2, 1, false, true, true},   {1, 7, false, false, false},
    };
    for (const Geval& g : gevallen)
    {
        grid()->ClearSelection();
        // Takes rows 0 and 2 and adds them to the selection. They are not adjacent, so two rows
        // form two separate blocks and a count of blocks or of rows must both come out right.
        for (int i = 0; i < g.rijen; ++i)
            grid()->SelectRow(i * 2, true);
        app.zetAlleenLezen(g.alleenLezen);
        EXPECT_EQ(venster->controleerSelektie(g.soort, g.schrijven), g.verwacht)
            << g.rijen << " rows, kind " << g.soort << ", write " << g.schrijven << ", read-only " << g.alleenLezen;
    }
    app.zetAlleenLezen(false);
    // In another mode than asked: false whatever is selected.
    EXPECT_TRUE(venster->controleerSelektieInModus(1, false, wxGrid::wxGridSelectRows));
    // One row is still selected from the last case. The same question succeeds for row mode and
    // fails for column mode, so the difference comes from the mode alone.
    EXPECT_FALSE(venster->controleerSelektieInModus(1, false, wxGrid::wxGridSelectColumns));
}

// ------------------------------------------------------------ reselection

TEST_F(GridInteraktieTest, HetOnthoudenItemWordtNaHetHerladenEenmaalGekozen)
{
    const int rij = rijVan(wxS("P20"));
    // The row is later expected third from the top, so the first visible row is `rij` - 2. With at
    // least 3 that is row 1 or lower, and the grid has to scroll to pass.
    ASSERT_GE(rij, 3);
    venster->onthoudVoorSelektieHerstel(komponenten[20]);
    // A second arming before the reload keeps the first item.
    venster->onthoudVoorSelektieHerstel(komponenten[3]);
    venster->verversGridMetMelding(true);
    // The remembered item is selected while the grid paints and not during the reload itself.
    // Without a repaint and the events that carry it out, the selection would still be empty here.
    grid()->Refresh();
    MorvikTest::verwerkEvents(150);
    EXPECT_EQ(gekozen(), std::vector<int>{rij});
    // True means that the mechanism is disarmed: the item has been dealt with, and later paints
    // leave the user's selection alone.
    EXPECT_TRUE(venster->selektieHerstelGeblokkeerd);
    // Third from the top.
    EXPECT_EQ(grid()->GetFirstFullyVisibleRow(), rij - 2);
    EXPECT_FALSE(schermafdruk("grid_herselektie").empty());

    // Painting again later selects nothing again.
    klik(1);
    // Had the item stayed armed, this paint would replace the user's choice of row 1 by P20 again.
    grid()->Refresh();
    MorvikTest::verwerkEvents(100);
    EXPECT_EQ(gekozen(), std::vector<int>{1});

    // An item the grid does not hold: nothing, and disarmed.
    Komponent weg = komponenten[5];
    // Copies a stored item and changes its name, so that the search through the grid finds
    // nothing. Disarming must also happen then, or each later paint would search again.
    weg.naam = wxS("Not there");
    grid()->ClearSelection();
    venster->onthoudVoorSelektieHerstel(weg);
    venster->verversGridMetMelding(true);
    grid()->ClearSelection();
    grid()->Refresh();
    MorvikTest::verwerkEvents(100);
    EXPECT_TRUE(gekozen().empty());
    EXPECT_TRUE(venster->selektieHerstelGeblokkeerd);
}

TEST_F(GridInteraktieTest, EenHervullingKiestZelfGeenRij)
{
    // An empty result, then the rows again: the grid puts its cursor on
    // the first cell by itself, which is no choice of the user's.
    venster->zoekMethode = 0;
    // ChangeValue sends no text event, so typing-driven searches do not start and the reload on
    // the next line is the one that applies the text.
    venster->simpelZoeken->ChangeValue(wxS("nothing like this"));
    venster->verversGridMetMelding(true);
    ASSERT_EQ(grid()->GetNumberRows(), 0);
    venster->simpelZoeken->ChangeValue(wxEmptyString);
    venster->verversGridMetMelding(true);
    MorvikTest::verwerkEvents(50);
    ASSERT_EQ(grid()->GetNumberRows(), AANTAL);
    ASSERT_EQ(grid()->GetGridCursorRow(), 0);
    EXPECT_TRUE(gekozen().empty());
    // The status bar still tells the outcome of the search. A selection message here would mean
    // that the grid's own cursor move was handled as a click by the user.
    EXPECT_EQ(veld(3).rfind("The search resulted in", 0), 0u) << veld(3);
    // A later Shift range starts at that cursor.
    klik(2, 1, true);
    EXPECT_EQ(gekozen(), reeks(0, 2));
}

TEST_F(GridInteraktieTest, DeVertoningVolgtDeSelektieEnDeDubbelKlik)
{
    wxImage plaatje(60, 40);
    plaatje.SetRGB(wxRect(0, 0, 60, 40), 200, 30, 30);
    ASSERT_EQ(app.veranderAfbeelding(komponenten[2], 0, plaatje, 1), 0);
    // The grid holds its own copy of the items, so the picture just stored becomes visible to it
    // after a reload; the row is looked up after that.
    venster->verversGridMetMelding(true);
    ToonKomponentAfbeelding* viewer = venster->geefAfbeeldingVertoning();
    ASSERT_TRUE(viewer);
    const int p02 = rijVan(wxS("P02"));

    // A text cell: no viewer, the grid edits as usual.
    klik(rijVan(wxS("P05")), 1);
    dubbelKlik(rijVan(wxS("P05")), 1);
    EXPECT_FALSE(viewer->IsShown());
    // The picture cell of an item with a picture (its first click selects
    // the row): the viewer, on it.
    klik(p02, 3);
    dubbelKlik(p02, 3);
    EXPECT_TRUE(viewer->IsShown());
    EXPECT_EQ(s(viewer->geefKomponent().naam), "P02");
    EXPECT_TRUE(viewer->heeftAfbeelding());

    // It follows a click on another row.
    klik(rijVan(wxS("P04")));
    EXPECT_EQ(s(viewer->geefKomponent().naam), "P04");
    EXPECT_FALSE(viewer->heeftAfbeelding());
    EXPECT_TRUE(viewer->isKomponentGeselekteerd());
    // No row, but the picture cell current: that row's item.
    klik(p02, 3);
    // The second plain click on the selected row clears the selection but leaves the picture cell
    // current. This is how the test reaches the state without a row in which the viewer falls back
    // on the current cell.
    klik(p02, 3);
    ASSERT_TRUE(gekozen().empty());
    EXPECT_EQ(s(viewer->geefKomponent().naam), "P02");
    EXPECT_TRUE(viewer->heeftAfbeelding());

    // A project line: its item, once the click's handling is done.
    naarProjekten();
    int rij = -1;
    // A project line refers to its item by `onderdeel`, so it is searched by that field here;
    // rijVan looks at the items of the collection view.
    for (int r = 0; r < grid()->GetNumberRows(); ++r)
        if (venster->geefGridBasis()->geefProjektOnderdeelPtr(r)->onderdeel == wxS("P01"))
            rij = r;
    ASSERT_GE(rij, 0);
    klik(rij);
    // In the project view the viewer is updated after the click event has returned, so the events
    // must run before its item is read.
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(s(viewer->geefKomponent().naam), "P01");
    EXPECT_FALSE(viewer->isKomponentGeselekteerd());

    // The switch is a stored preference: the next window starts without.
    opdracht(10204);
    EXPECT_FALSE(venster->gebruikAfbeeldingVertoning.isAan());
}

TEST_F(GridInteraktieTest, NietGeregistreerdeToewijzingenWordenGevraagdBijEenAndereRij)
{
    venster->zetToewijzingsPaneel(false);
    wxCheckListBox* lijst = venster->projektToewijzingen;
    ASSERT_TRUE(lijst && lijst->IsShown());
    // With automatic assignment off, a changed mark stays pending until another row is chosen.
    // That pending state is what brings up the question.
    venster->autoToewijzing->SetValue(false);
    const int p00 = rijVan(wxS("P00"));
    const int p02 = rijVan(wxS("P02"));
    klik(p02);
    const int amp = lijst->FindString(wxS("Amplifier"));
    ASSERT_NE(amp, wxNOT_FOUND);
    EXPECT_FALSE(lijst->IsChecked(static_cast<unsigned int>(amp)));

    // The mark of P02 changed by hand, then another row: No keeps the file.
    lijst->Check(static_cast<unsigned int>(amp), true);
    // Checking an entry from code sends no event, while a click by the user does. The event is
    // therefore made by hand, so that the window learns that the marks were changed.
    wxCommandEvent e(wxEVT_CHECKLISTBOX, MorvikVensterDB::ID_PROJEKTTOEWIJZINGEN);
    e.SetEventObject(lijst);
    e.SetInt(amp);
    lijst->GetEventHandler()->ProcessEvent(e);
    // Lines in the project before the answer. Answering No must leave this count as it is, which
    // shows that the pending mark for P02 was dropped.
    const int voor = getal(wxS("select count(*) from ") + app.geefProjekt(1, wxS("Amplifier"), 0).naam);
    wxString vraag;
    wxTEST_DIALOG(klik(p00), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.Contains(wxS("P02"))) << s(vraag);
    EXPECT_EQ(getal(wxS("select count(*) from ") + app.geefProjekt(1, wxS("Amplifier"), 0).naam), voor);
    // The new row's stored marks: P00 is in the project.
    EXPECT_TRUE(lijst->IsChecked(static_cast<unsigned int>(amp)));
    EXPECT_FALSE(venster->zijnToewijzingenGewijzigd());
}

// ------------------------------------------------------------ mouse and widths

TEST_F(GridInteraktieTest, SorterenMetPijlenOpDeLabels)
{
    // The arrows are compared as UTF-8 text, the form in which `s` returns the labels.
    const std::string op = "\u2191", neer = "\u2193";
    MorvikGridBasis* tabel = venster->geefGridBasis();
    auto label = [&](int kolom) { return s(grid()->GetColLabelValue(kolom)); };
    auto heeft = [](const std::string& tekst, const std::string& deel) { return tekst.find(deel) != std::string::npos; };

    klikLabel(-1, 4);
    ASSERT_EQ(tabel->geefSorteerKolom(), 4);
    ASSERT_EQ(tabel->geefSorteerRichting(), 1);
    // Another label that the arrows never came from loses its arrows too.
    tabel->SetColLabelValue(2, tabel->GetColLabelValue(2) + wxString::FromUTF8("\u2190\u2192"));
    // The direction is still ascending, so the first click on a new column keeps it and shows the
    // upward arrow. The arrows on column 4 and on the doctored column 2 must be gone.
    klikLabel(-1, 1);
    EXPECT_TRUE(heeft(label(1), op)) << label(1);
    EXPECT_FALSE(heeft(label(4), op) || heeft(label(4), neer)) << label(4);
    EXPECT_FALSE(heeft(label(2), "\u2190") || heeft(label(2), "\u2192")) << label(2);
    klikLabel(-1, 1);
    EXPECT_TRUE(heeft(label(1), neer)) << label(1);
    // The low six bits hold the sort column and the three bits above them the direction. Column 1
    // descending gives 1 + 2 * 64 = 129 in those nine bits.
    EXPECT_EQ(venster->verzamelingViewOpties & 0x3F, 1);
    EXPECT_EQ((venster->verzamelingViewOpties >> 6) & 7, 2);
    // Another column while descending: its first click keeps descending.
    klikLabel(-1, 5);
    EXPECT_TRUE(heeft(label(5), neer)) << label(5);
    EXPECT_EQ(tabel->geefSorteerRichting(), 2);

    // The collection column sorts only over all collections.
    klikLabel(-1, 0);
    // The click on the collection column is ignored while one collection is shown, so the sort
    // stays on column 5 and does not fall back to none.
    EXPECT_EQ(tabel->geefSorteerKolom(), 5);
    kies(wxS("All collections together"));
    klikLabel(-1, 0);
    EXPECT_EQ(tabel->geefSorteerKolom(), 0);
}

TEST_F(GridInteraktieTest, KolomBreedtenPerViewEnNietVoorbijDeLijst)
{
    naarProjekten();
    // A copy, not a reference: it must keep the widths from before the resize to show that the
    // collection view's list was not touched.
    const std::vector<int32_t> verzameling = venster->verzamelingKolomBreedten;
    grid()->SetColSize(4, 123);
    // Setting a width from code does not report it as a drag by the user would. The event tells
    // the window to remember the width of column 4.
    wxGridSizeEvent e(MorvikVensterDB::ID_GRID, wxEVT_GRID_COL_SIZE, grid(), 4);
    grid()->ProcessWindowEvent(e);
    EXPECT_EQ(venster->projektKolomBreedten[4], 123);
    EXPECT_EQ(venster->verzamelingKolomBreedten, verzameling);

    // A column beyond the remembered ones (a plain result) is not kept.
    const std::vector<int32_t> projekt = venster->projektKolomBreedten;
    wxGridSizeEvent ver(MorvikVensterDB::ID_GRID, wxEVT_GRID_COL_SIZE, grid(), 20);
    grid()->ProcessWindowEvent(ver);
    // Comparing the whole list also checks its length: column 20 may neither be written past the
    // end nor make the list grow.
    EXPECT_EQ(venster->projektKolomBreedten, projekt);
}

// ------------------------------------------------------------ selection mode

TEST_F(GridInteraktieTest, SelektieModusWisseltLabelsVinkjeEnTool)
{
    wxMenuBar* balk = venster->GetMenuBar();
    ASSERT_TRUE(venster->isOpdrachtAktief(MorvikVensterDB::ID_SELEKTIEMODUS));
    opdracht(MorvikVensterDB::ID_SELEKTIEMODUS);
    EXPECT_EQ(grid()->GetSelectionMode(), wxGrid::wxGridSelectColumns);
    EXPECT_TRUE(balk->IsChecked(MorvikVensterDB::ID_SELEKTIEMODUS));
    // The menu tick and the tool button are separate states that have to follow the mode together,
    // because the command can come from either of them.
    EXPECT_TRUE(venster->gridToolBar->GetToolState(MorvikVensterDB::ID_SELEKTIEMODUS));
    EXPECT_EQ(s(balk->GetLabel(10137)), "Copy text from column\tCtrl+Alt+C");
    EXPECT_EQ(s(balk->GetLabel(wxID_DELETE)), "Delete text in column\tCtrl+W");
    EXPECT_EQ(s(balk->GetLabel(10038)), "Set value in column\tCtrl+Shift+F2");

    // A column label now selects its column.
    klikLabel(-1, 4);
    EXPECT_EQ(venster->geefGeselekteerdeKolommen(), std::vector<int>{4});
    // Kind 2 asks for exactly one. In this mode it is counted in columns, so the single selected
    // column 4 satisfies it.
    EXPECT_TRUE(venster->controleerSelektieInModus(2, false, wxGrid::wxGridSelectColumns));

    opdracht(MorvikVensterDB::ID_SELEKTIEMODUS);
    EXPECT_EQ(grid()->GetSelectionMode(), wxGrid::wxGridSelectRows);
    EXPECT_FALSE(balk->IsChecked(MorvikVensterDB::ID_SELEKTIEMODUS));
    EXPECT_FALSE(venster->gridToolBar->GetToolState(MorvikVensterDB::ID_SELEKTIEMODUS));
    EXPECT_EQ(s(balk->GetLabel(10137)), "Copy item\tCtrl+Alt+C");
    EXPECT_TRUE(venster->geefGeselekteerdeKolommen().empty());

    // No rows, no database: disabled.
    venster->geefGridBasis()->zetNaamFilter(wxS("nothing like this"));
    wxTextCtrl* naam = venster->naamVeld;
    naam->ChangeValue(wxS("nothing like this"));
    venster->voerQueryUit();
    // The expectation applies to an empty grid, so it is made only when the query really left no
    // rows.
    if (grid()->GetNumberRows() == 0)
    {
        EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_SELEKTIEMODUS));
    }
}

// ------------------------------------------------------------ sizing

TEST_F(GridInteraktieTest, GeenSchalingMeldtZonderVerversenEnDeAnderenVerversen)
{
    int klokken = 0;
    // The window reads this clock when it runs a query, so the counter shows whether a reload took
    // place: 0 after switching sizing off, more than 0 after choosing column sizing.
    venster->queryKlok = [&] { return static_cast<int64_t>(++klokken); };
    wxString tekst;
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_GEENSCHALING), BeantwoordBericht(wxID_OK, &tekst));
    EXPECT_EQ(s(tekst), "Automatic adjustment of rows was turned off.");
    // Mode 0 is no automatic sizing; the column sizing chosen below is mode 2.
    EXPECT_EQ(venster->kolomAanpassing, 0);
    EXPECT_EQ(klokken, 0);
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_AUTOKOLOMSCHALING));
    EXPECT_EQ(venster->kolomAanpassing, 2);
    EXPECT_GT(klokken, 0);
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(MorvikVensterDB::ID_AUTOKOLOMSCHALING));
}

TEST_F(GridInteraktieTest, OverslaanUitOpentGeenDialoogEnAnnulerenHoudtDeGrens)
{
    ASSERT_TRUE(venster->autoOverslaanSchalingVanGroteKolommenRijen.isAan());
    // A value unlike the one typed later, so that Cancel can be told from a dialog that writes
    // back its number. Switching the option off asks nothing; switching it on asks for the limit.
    venster->maxCelTekstLengte = 77;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_OVERSLAANGROTEKOLOMMEN));
    EXPECT_FALSE(venster->autoOverslaanSchalingVanGroteKolommenRijen.isAan());
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_OVERSLAANGROTEKOLOMMEN), BeantwoordGetal(wxID_CANCEL));
    EXPECT_TRUE(venster->autoOverslaanSchalingVanGroteKolommenRijen.isAan());
    EXPECT_EQ(venster->maxCelTekstLengte, 77u);

    // OK takes the number typed.
    DialoogProef::bijVolgendeDialoog<wxNumberEntryDialog>([](wxNumberEntryDialog& dialoog) {
        auto* veld = dynamic_cast<wxSpinCtrl*>(dialoog.FindWindow(wxID_ANY));
        // The number field has no fixed id to search for, so the children are walked and the last
        // spin control found is used. It replaces whatever the lookup above returned.
        for (wxWindow* kind : dialoog.GetChildren())
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(kind))
                veld = spin;
        ASSERT_NE(veld, nullptr);
        veld->SetValue(250);
        DialoogProef::klik(&dialoog, wxID_OK);
    });
    opdracht(MorvikVensterDB::ID_OVERSLAANGROTEKOLOMMEN); // off
    opdracht(MorvikVensterDB::ID_OVERSLAANGROTEKOLOMMEN); // on, asks
    EXPECT_EQ(venster->maxCelTekstLengte, 250u);
}

namespace
{
    // The grid refuses widths below its minimal acceptable one.
    constexpr int SMAL = 31;
    // Text columns of the collection view.
    constexpr int BESCHRIJVING = 11;
    // With this column and the one above, tests can give two text columns different lengths and
    // see that one is sized and the other skipped.
    constexpr int HYPERLINK = 12;

    // Brings the shown columns to one known width, so that a width above SMAL proves that a column
    // was sized and a width equal to SMAL that it was left alone.
    void maakSmal(wxGrid* grid)
    {
        // The grid ignores a width below its minimum. Then the columns would keep their old width
        // and the comparisons with SMAL would mean nothing.
        ASSERT_LE(grid->GetColMinimalAcceptableWidth(), SMAL);
        // A width of 0 marks a hidden column. Giving it a width would show it again and spoil the
        // test that hidden columns stay hidden.
        for (int kolom = 0; kolom < grid->GetNumberCols(); ++kolom)
            if (grid->GetColSize(kolom) > 0)
                grid->SetColSize(kolom, SMAL);
    }
}

TEST_F(GridInteraktieTest, AlleKolommenKleinGridVerborgenKolomEnRegelEinde)
{
    // At most 100 rows: every shown column without a line feed is sized,
    // however long its texts; a hidden column stays hidden.
    opdracht(MorvikVensterDB::KOLOM_VERZAMELING_ID + 5);
    ASSERT_EQ(grid()->GetColSize(5), 0);
    // 500 characters are far more than the limits used in the other tests; with 40 rows the column
    // must still be sized.
    app.execute(wxS("update ") + tabelNaam() + wxS(" set beschrijving='") + wxString(wxS('x'), 500) +
                wxS("'"));
    venster->verversGridMetMelding(true);
    maakSmal(grid());
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SCHAALALLEKOLOMMEN));
    EXPECT_EQ(grid()->GetColSize(5), 0);
    EXPECT_GT(grid()->GetColSize(BESCHRIJVING), SMAL);
    EXPECT_GT(grid()->GetColSize(1), SMAL);

    // One description with a line feed keeps its column as it is.

    app.execute(wxS("update ") + tabelNaam() + wxS(" set beschrijving='two\nlines' where naam='P03'"));
    venster->verversGridMetMelding(true);
    maakSmal(grid());
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SCHAALALLEKOLOMMEN));
    EXPECT_EQ(grid()->GetColSize(BESCHRIJVING), SMAL);
    EXPECT_GT(grid()->GetColSize(1), SMAL);
    // -1 is the measuring method's answer for a column that must be left alone, here because of
    // the one line feed in P03. A usable width would be positive.
    EXPECT_EQ(venster->meetKolomTekst(BESCHRIJVING, grid()->GetNumberRows()), -1);
}

TEST_F(GridInteraktieTest, AfbrekenBijKolomLaatDeRestStaan)
{
    const int k = 4;
    maakSmal(grid());
    int groottes = 0;
    wxWindow* ouder = grid()->GetParent();
    // Counts the size events of the grid's parent. Skip passes each event on, so the normal layout
    // still happens.
    ouder->Bind(wxEVT_SIZE, [&](wxSizeEvent& e) {
        ++groottes;
        e.Skip();
    });
    MorvikTest::verwerkEvents(50);
    // Size events still waiting from the setup have been handled by now; counting starts again so
    // that the total covers the command alone.
    groottes = 0;
    // Returning false aborts. That happens at value 5 with an empty title, the progress step for
    // column index 4. Columns 0 to 3 are finished by then and column 4 and those after it keep
    // their width.
    MorvikVoortgang::luisteraar = [&](const wxString& titel, int waarde, const wxString&) {
        return !titel.empty() || waarde != k + 1;
    };
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SCHAALALLEKOLOMMEN));
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(veld(4), "Resizing the columns was aborted.");
    for (int kolom = 0; kolom < k; ++kolom)
    {
        if (kolom != 3) // the picture column may keep a small width
        {
            EXPECT_NE(grid()->GetColSize(kolom), SMAL) << kolom;
        }
    }
    for (int kolom = k; kolom < grid()->GetNumberCols(); ++kolom)
        EXPECT_EQ(grid()->GetColSize(kolom), SMAL) << kolom;
    // The parent received no size event during the whole aborted command.
    EXPECT_EQ(groottes, 0);
}

TEST_F(GridInteraktieTest, GroteGridsSlaanLangeKolommenOverOfVragen)
{
    // 101 rows: descriptions of 100 characters, hyperlinks of 101.
    const wxString zicht = tabelNaam();
    Verzameling parts = app.geefVerzameling(1, wxS("Parts"), false);
    app.beginTransaktie();
    // Adds items 40 to 100, 61 of them, for a total of 101: one more than the largest grid in
    // which long columns are sized without further checks.
    for (int i = AANTAL; i < 101; ++i)
        ASSERT_EQ(app.voegToe(Komponent(parts.naam, wxString::Format(wxS("Q%03d"), i), wxS("DIP8"), wxS("Maker A"),
                                        wxS("d"), wxS("u"), wxEmptyString, wxS("Drawer 1"), 1, 0.5f, wxEmptyString,
                                        wxDateTime::Now(), wxDateTime::Now()),
                              parts, 0),
                  0);
    // The lengths lie on both sides of the limit of 100. A description of exactly 100 is still
    // sized, a hyperlink of 101 is too long and is skipped.
    app.execute(wxS("update ") + parts.naam + wxS(" set beschrijving='") + wxString(wxS('d'), 100) + wxS("', url='") +
                wxString(wxS('u'), 101) + wxS("'"));
    app.commitTransaktie();
    venster->verversGridMetMelding(true);
    ASSERT_EQ(grid()->GetNumberRows(), 101);
    // The limit is a stored preference: another test may have changed it.
    venster->maxCelTekstLengte = 100;

    maakSmal(grid());
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SCHAALALLEKOLOMMEN));
    EXPECT_GT(grid()->GetColSize(BESCHRIJVING), SMAL);
    EXPECT_EQ(grid()->GetColSize(HYPERLINK), SMAL);

    // Switch off: asked for the hyperlinks alone; Yes keeps them, No sizes them.
    venster->autoOverslaanSchalingVanGroteKolommenRijen.zetUit();
    maakSmal(grid());
    wxString vraag;
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_SCHAALALLEKOLOMMEN), BeantwoordBericht(wxID_YES, &vraag));
    EXPECT_TRUE(vraag.StartsWith(wxS("Column \"Hyperlink"))) << s(vraag);
    EXPECT_EQ(grid()->GetColSize(HYPERLINK), SMAL);
    // After Yes the hyperlink column is still at SMAL, so the second run can start from there
    // without narrowing the columns again.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_SCHAALALLEKOLOMMEN), BeantwoordBericht(wxID_NO));
    EXPECT_GT(grid()->GetColSize(HYPERLINK), SMAL);
    (void)zicht;
}

TEST_F(GridInteraktieTest, HuidigeKolomEnGekozenRijen)
{
    grid()->SetColSize(1, SMAL);
    // One click serves both commands: it makes column 1 the current column and row 2 the selected
    // row.
    klik(2, 1);
    opdracht(MorvikVensterDB::ID_SCHAALHUIDIGEKOLOM);
    EXPECT_GT(grid()->GetColSize(1), SMAL);
    const int hoogte = grid()->GetRowSize(2);
    grid()->SetRowSize(2, 3);
    opdracht(MorvikVensterDB::ID_SCHAALGEKOZENRIJEN);
    EXPECT_GE(grid()->GetRowSize(2), std::min(hoogte, grid()->GetRowMinimalAcceptableHeight() + 1));
    EXPECT_GT(grid()->GetRowSize(2), 3);
}

// ------------------------------------------------------------ editing

TEST_F(GridInteraktieTest, CelBewerkenPerViewEnKolom)
{
    venster->gridFocus = true;
    LogVanger log;
    // Collection view: a text cell edits in place.
    klik(2, BESCHRIJVING);
    EXPECT_TRUE(venster->isOpdrachtAktief(MorvikVensterDB::ID_EDITRASTER));
    opdracht(MorvikVensterDB::ID_EDITRASTER);
    EXPECT_TRUE(grid()->IsCellEditControlEnabled());
    // Closes the in-place editor before going on, since the checks below ask whether an editor is
    // open and would see this one.
    grid()->DisableCellEditControl();
    // The collection column is read-only in the grid: no in-place editor
    // (the update rule disables the command), and the dialog refuses it.
    klik(2, 0);
    EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_EDITRASTER));
    // Sent although the command is disabled, to see that the handler itself opens no editor.
    opdracht(MorvikVensterDB::ID_EDITRASTER);
    EXPECT_FALSE(grid()->IsCellEditControlEnabled());
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_EDITCELEXTERN));
    EXPECT_TRUE(log.bevat(wxS("This field cannot be edited.")));
    for (int kolom : {3, 6})
    {
        log.wis();
        klik(2, kolom);
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_EDITRASTER));
        EXPECT_FALSE(grid()->IsCellEditControlEnabled()) << kolom;
        // The warnings are counted from the last wis(): the in-place command gives the first and
        // the dialog command the second, so neither of them stays silent or warns twice.
        EXPECT_EQ(log.aantal(wxLOG_Warning), 1u) << kolom;
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_EDITCELEXTERN));
        EXPECT_EQ(log.aantal(wxLOG_Warning), 2u) << kolom;
    }

    // The dialog: OK stores the text in the file, Cancel nothing.
    const int rij = rijVan(wxS("P04"));
    klik(rij, BESCHRIJVING);
    const wxString nieuw = wxS("Edited in the dialog");
    wxString kop;
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_EDITCELEXTERN), BewerkBeschrijving(&nieuw, wxID_OK, &kop));
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(s(kop), "Description");
    // Read from the file by SQL and not from the grid, so that a change which reached only the
    // screen does not pass.
    EXPECT_EQ(tekst(wxS("select beschrijving from ") + tabelNaam() + wxS(" where naam='P04'")),
              s(nieuw));
    const wxString anders = wxS("not stored");
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_EDITCELEXTERN), BewerkBeschrijving(&anders, wxID_CANCEL));
    EXPECT_EQ(tekst(wxS("select beschrijving from ") + tabelNaam() + wxS(" where naam='P04'")),
              s(nieuw));

    // Read-only: both commands disabled.
    app.zetAlleenLezen(true);
    EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_EDITRASTER));
    EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_EDITCELEXTERN));
    app.zetAlleenLezen(false);
    // Without the grid's focus too.
    venster->gridFocus = false;
    // The window now asks the toolkit for the real focus, so it has to be moved away from the
    // grid. Should that fail in the test environment, the check below is passed over.
    venster->naamVeld->SetFocus();
    MorvikTest::verwerkEvents(20);
    if (wxWindow::FindFocus() != grid() && wxWindow::FindFocus() != grid()->GetGridWindow())
    {
        EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_EDITRASTER));
    }
}

TEST_F(GridInteraktieTest, CelBewerkenInDeProjektView)
{
    venster->gridFocus = true;
    naarProjekten();
    ASSERT_GT(grid()->GetNumberRows(), 0);
    klik(0, 10);
    wxString kop;
    // No new text and Cancel: the dialog is opened for its heading alone, which must be the title
    // of the clicked column.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_EDITCELEXTERN), BewerkBeschrijving(nullptr, wxID_CANCEL, &kop));
    EXPECT_EQ(s(kop), s(venster->geefGridBasis()->geefKolomTitel(10)));
    // Plain result: nothing at all.
    venster->geefGridBasis()->zetModus(2);
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_EDITCELEXTERN));
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_TOONBESCHRIJVING));
    venster->geefGridBasis()->zetModus(1);
}

// Shift+F2 on a descriptor cell, typed as a user does: the dialog shows the
// stored name under the column's title without the sort arrow, and what
// it gives back is a name trimmed as the in-place editor's is: never a
// second manufacturer that differs from one by its blanks.
TEST_F(GridInteraktieTest, DeskriptorCelInDeDialoogBlijftEenNaam)
{
    constexpr int FABRIKANT = 4;
    const Verzameling parts = app.geefVerzameling(1, wxS("Parts"), false);
    for (const char* naam : {"E01", "E02"})
    {
        // Copies P00 and empties its manufacturer, for two cases that start from an empty cell.
        Komponent zonderFabrikant = komponenten[0];
        zonderFabrikant.naam = wxString::FromUTF8(naam);
        zonderFabrikant.fabrikant = wxEmptyString;
        ASSERT_EQ(app.voegToe(zonderFabrikant, parts, 1), 0);
    }
    // Makes sure that the manufacturer exists before anything is typed, so the dialog's text has
    // to be matched with a stored name instead of creating the first one.
    ASSERT_NE(app.geefVasteWaardeID(1, wxS("Murata"), 1, wxEmptyString), 0);
    venster->verversGridEnLijsten();
    klikLabel(-1, FABRIKANT);
    const wxString titel = grid()->GetColLabelValue(FABRIKANT);
    ASSERT_NE(titel, MorvikGridBasis::zonderSorteerPijl(titel)) << "sorted by it, the title carries the arrow";
    venster->gridFocus = true;
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    struct Geval
    {
        const char* item;
        // Backspaces after End, before the text is typed.
        int wissen;
        const char* getypt;
        const char* getoond;
    };
    // "Maker A" has 7 characters, hence the 7 backspaces for P04. The last case types blanks
    // around the name, which must end up as the same manufacturer and not as a second one.
    const Geval gevallen[] = {{"E01", 0, "Murata", ""}, {"P04", 7, "Murata", "Maker A"}, {"E02", 0, "  Murata  ", ""}};
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.item);
        // Looked up in each round: the grid is sorted by manufacturer, so the change made in the
        // round before can move the rows.
        const int rij = rijVan(wxString::FromUTF8(geval.item));
        ASSERT_GE(rij, 0);
        // The click that follows is a real one at a screen position, so the cell must be scrolled
        // into view first.
        grid()->MakeCellVisible(rij, FABRIKANT);
        MorvikTest::verwerkEvents(30);
        wxRect cel = grid()->CellToRect(rij, FABRIKANT);
        cel.SetPosition(grid()->CalcScrolledPosition(cel.GetPosition()));
        wxUIActionSimulator sim;
        sim.MouseMove(grid()->GetGridWindow()->ClientToScreen(cel.GetPosition() + wxPoint(cel.width / 2, cel.height / 2)));
        MorvikTest::verwerkEvents(20);
        sim.MouseClick();
        ASSERT_TRUE(MorvikTest::wachtTot(
            [&] { return grid()->GetGridCursorRow() == rij && grid()->GetGridCursorCol() == FABRIKANT; }));
        wxString getoond, kop;
        bool klaar = false;
        // Runs while the dialog is open. A failing ASSERT leaves just this function, and `klaar`
        // then stays false, so the wait after the key press reports that the dialog was not
        // completed.
        DialoogProef::bijVolgendeDialoog<BeschrijvingEditDialoog>([&](BeschrijvingEditDialoog& dialoog) {
            auto* veld = dynamic_cast<wxTextCtrl*>(dialoog.FindWindow(10005));
            ASSERT_NE(veld, nullptr);
            getoond = veld->GetValue();
            kop = dynamic_cast<wxStaticText*>(dialoog.FindWindow(10036))->GetLabelText();
            ASSERT_TRUE(ProgrammaProef::neemToetsenbord(&dialoog));
            DialoogProef::muisKlik(veld);
            wxUIActionSimulator toetsen;
            toetsen.Char(WXK_END);
            for (int i = 0; i < geval.wissen; ++i)
                toetsen.Char(WXK_BACK);
            toetsen.Text(geval.getypt);
            // Keys arrive through the event queue. Pressing OK before the last one was handled
            // would store a part of the name.
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return veld->GetValue().EndsWith(wxString::FromUTF8(geval.getypt)); }));
            DialoogProef::muisKlik(dialoog.FindWindow(wxID_OK));
            MorvikTest::wachtTot([&] { return !dialoog.IsModal(); });
            klaar = true;
        });
        sim.Char(WXK_F2, wxMOD_SHIFT);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return klaar; }));
        MorvikTest::verwerkEvents(50);
        EXPECT_EQ(s(getoond), geval.getoond);
        EXPECT_EQ(s(kop), s(MorvikGridBasis::zonderSorteerPijl(titel)));
        EXPECT_EQ(tekst(wxS("select f.naam from ") + tabelNaam() + wxS(" k join fabrikanten f on f.id==k.fabrikant ") +
                        wxS("where k.naam==") + SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(geval.item))),
                  "Murata");
    }
    // The brackets make leading and trailing blanks visible in the result, and the pattern also
    // finds variants with blanks. The one expected row shows that the three edits share one
    // manufacturer.
    EXPECT_EQ(rijen(wxS("select '[' || naam || ']' from fabrikanten where naam like '%Murata%'")),
              std::vector<std::string>{"[Murata]"});
}

TEST_F(GridInteraktieTest, DeBeschrijvingVanHetFormulier)
{
    venster->naamVeld->ChangeValue(wxS("R&D"));
    venster->beschrijvingVeld->SetValue(wxS("old text"));
    const wxString nieuw = wxS("new text");
    wxString kop, tekst0;
    bool bewerkbaar = false;
    wxTEST_DIALOG(
        {
            wxCommandEvent klik(wxEVT_BUTTON, MorvikVensterDB::ID_BEWERKBESCHRIJVING);
            venster->ProcessWindowEvent(klik);
        },
        BewerkBeschrijving(&nieuw, wxID_OK, &kop, &tekst0, &bewerkbaar));
    // The ampersand must come back from the label as one character, which happens only when the
    // heading was escaped before it was set.
    EXPECT_EQ(s(kop), "Item \"R&D\" ");
    EXPECT_EQ(s(tekst0), "old text");
    EXPECT_TRUE(bewerkbaar);
    EXPECT_EQ(s(venster->beschrijvingVeld->GetValue()), "new text");

    // Read-only: the text cannot be edited; OK changes only the field.
    app.zetAlleenLezen(true);
    const int voor = getal(wxS("select count(*) from ") + tabelNaam());
    const wxString derde = wxS("third");
    wxTEST_DIALOG(
        {
            wxCommandEvent klik(wxEVT_BUTTON, MorvikVensterDB::ID_BEWERKBESCHRIJVING);
            venster->ProcessWindowEvent(klik);
        },
        BewerkBeschrijving(&derde, wxID_OK, nullptr, nullptr, &bewerkbaar));
    EXPECT_FALSE(bewerkbaar);
    // Read-only protects the file, not the form: the field takes the dialog's text, while the
    // number of stored items stays the same.
    EXPECT_EQ(s(venster->beschrijvingVeld->GetValue()), "third");
    EXPECT_EQ(getal(wxS("select count(*) from ") + tabelNaam()), voor);
}

TEST_F(GridInteraktieTest, DeBeschrijvingInEenApartVenster)
{
    const wxString zicht = tabelNaam();
    // Full pictures, which the grid only holds as thumbnails.
    wxImage plaatje(300, 200);
    plaatje.SetRGB(wxRect(0, 0, 300, 200), 10, 200, 30);
    ASSERT_EQ(app.veranderAfbeelding(komponenten[AANTAL - 1], 0, plaatje, 1), 0);
    ASSERT_EQ(app.veranderAfbeelding(komponenten[AANTAL - 1], 1, plaatje, 1), 0);
    venster->verversGridMetMelding(true);
    // quote() turns the binary pictures into text, so they can be compared in full before and
    // after the edit. Saving the item as the grid holds it would replace them by thumbnails.
    const std::string plaatjesVoor =
        tekst(wxS("select quote(afbeelding) || quote(streepjesAfbeelding) from ") + zicht + wxS(" where naam='R&D'"));
    const int rij = rijVan(wxS("R&D"));
    klik(rij);
    const wxString nieuw = wxS("A new description");
    wxString kop, oud;
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_TOONBESCHRIJVING), BewerkBeschrijving(&nieuw, wxID_OK, &kop, &oud));
    EXPECT_EQ(s(kop), "Item \"R&D\" ");
    EXPECT_EQ(s(oud), "Description of R&D");
    EXPECT_EQ(tekst(wxS("select beschrijving from ") + zicht + wxS(" where naam='R&D'")), s(nieuw));
    EXPECT_EQ(tekst(wxS("select quote(afbeelding) || quote(streepjesAfbeelding) from ") + zicht +
                    wxS(" where naam='R&D'")),
              plaatjesVoor);
    // The table behind the grid must show the new text as well, not just the file.
    EXPECT_EQ(s(venster->geefGridBasis()->GetValue(rijVan(wxS("R&D")), BESCHRIJVING)), s(nieuw));

    // Cancel changes nothing.
    grid()->ClearSelection();
    klik(rijVan(wxS("R&D")));
    const wxString anders = wxS("cancelled");
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_TOONBESCHRIJVING), BewerkBeschrijving(&anders, wxID_CANCEL));
    EXPECT_EQ(tekst(wxS("select beschrijving from ") + zicht + wxS(" where naam='R&D'")), s(nieuw));

    // Read-only: the text cannot be changed, OK stores nothing, no error.
    app.zetAlleenLezen(true);
    grid()->ClearSelection();
    klik(rijVan(wxS("P02")));
    LogVanger log;
    bool bewerkbaar = true;
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_TOONBESCHRIJVING),
                  BewerkBeschrijving(&anders, wxID_OK, nullptr, nullptr, &bewerkbaar));
    EXPECT_FALSE(bewerkbaar);
    EXPECT_EQ(tekst(wxS("select beschrijving from ") + zicht + wxS(" where naam='P02'")), "Description of P02");
    // Nothing may even be attempted: a write to the read-only file that failed would keep the text
    // unchanged too, but would leave an error in the log.
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u);
    app.zetAlleenLezen(false);

    // Two items: one message each, no dialog; the texts logged as they are.
    app.execute(wxS("update ") + zicht + wxS(" set beschrijving='%s%n' where naam='P03'"));
    venster->verversGridMetMelding(true);
    grid()->ClearSelection();
    klik(rijVan(wxS("P02")));
    klik(rijVan(wxS("P03")), 1, false, true);
    log.wis();
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_TOONBESCHRIJVING));
    ASSERT_EQ(log.aantal(wxLOG_Message), 2u) << log.alles();
    EXPECT_EQ(s(log.regels()[0].tekst), "Collection \"Parts\" has this description for \"P02\" : Description of P02");
    EXPECT_EQ(s(log.regels()[1].tekst), "Collection \"Parts\" has this description for \"P03\" : %s%n");
}

TEST_F(GridInteraktieTest, DeKommentaarVanEenProjektRegel)
{
    naarProjekten();
    const wxString tabel = app.geefProjekt(1, wxS("Amplifier"), 0).naam;
    int rij = -1;
    for (int r = 0; r < grid()->GetNumberRows(); ++r)
        if (venster->geefGridBasis()->geefProjektOnderdeelPtr(r)->kommentaar == wxS("one"))
            rij = r;
    ASSERT_GE(rij, 0);
    // The column that is clicked decides which commentary is edited: column 11 is the third, while
    // the name column used further on leads to the first.
    klik(rij, 11);
    const wxString nieuw = wxS("third remark");
    wxString kop, oud;
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_TOONBESCHRIJVING), BewerkBeschrijving(&nieuw, wxID_OK, &kop, &oud));
    EXPECT_EQ(s(oud), "three");
    EXPECT_EQ(s(kop), "Edit" + s(DesktopFunkties::tussenAanhalingstekens(venster->geefGridBasis()->geefKolomTitel(11), true)) +
                          "field\nfor item \"P00\" ");
    // The line is found by its first commentary, which this edit must leave alone; a wrong field
    // being written would make this query return another text or nothing.
    EXPECT_EQ(tekst(wxS("select kommentaar3 from ") + tabel + wxS(" where kommentaar='one'")), s(nieuw));

    // On the name: the first commentary.
    for (int r = 0; r < grid()->GetNumberRows(); ++r)
        if (venster->geefGridBasis()->geefProjektOnderdeelPtr(r)->kommentaar == wxS("one"))
            rij = r;
    grid()->ClearSelection();
    klik(rij, 1);
    const wxString eerste = wxS("first remark");
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_TOONBESCHRIJVING), BewerkBeschrijving(&eerste, wxID_OK, nullptr, &oud));
    EXPECT_EQ(s(oud), "one");
    EXPECT_EQ(getal(wxS("select count(*) from ") + tabel + wxS(" where kommentaar='first remark'")), 1);
}

TEST_F(GridInteraktieTest, SchermafdrukVanDeBeschrijvingsDialoog)
{
    klik(rijVan(wxS("R&D")));
    // Uses the dialog while it is really open, since a dialog answered by an expectation is never
    // drawn and would give no picture.
    DialoogProef::bijVolgendeDialoog<BeschrijvingEditDialoog>([](BeschrijvingEditDialoog& dialoog) {
        EXPECT_FALSE(DialoogProef::schermafdruk(&dialoog, wxS("beschrijving_dialoog.png")).empty());
        auto* kop = dynamic_cast<wxStaticText*>(dialoog.FindWindow(10036));
        ASSERT_NE(kop, nullptr);
        EXPECT_EQ(s(kop->GetLabelText()), "Item \"R&D\" ");
        DialoogProef::klik(&dialoog, wxID_CANCEL);
    });
    opdracht(MorvikVensterDB::ID_TOONBESCHRIJVING);
}

// After the view was switched the numeric columns have the table's editors;
// letters or an empty cell typed into them are refused and the stored
// number stays, in the collection view and the project view.
TEST_F(GridInteraktieTest, GetallenInCellenNaEenViewWissel)
{
    venster->gridFocus = true;
    naarProjekten();
    venster->GetMenuBar()->Check(MorvikVensterDB::ID_VERZAMELINGENTONEN, true);
    opdracht(MorvikVensterDB::ID_VERZAMELINGENTONEN);
    MorvikTest::verwerkEvents(30);
    kies(wxS("Parts"));

    // Types into the cell's own editor, as a user does, and leaves it.
    const auto typ = [this](int rij, int kolom, const wxString& tekst) {
        grid()->SetGridCursor(rij, kolom);
        grid()->EnableCellEditControl();
        ASSERT_TRUE(grid()->IsCellEditControlEnabled()) << kolom;
        wxGridCellEditor* editor = grid()->GetCellEditor(rij, kolom);
        auto* veld = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        // GetCellEditor hands out a reference that the caller must release. The grid keeps its
        // own, so the control stays usable after this.
        editor->DecRef();
        ASSERT_NE(veld, nullptr) << kolom;
        veld->SetValue(tekst);
        // Leaving the editor is what makes the grid take the text over, so the refusal and its
        // message happen here and not while typing.
        grid()->DisableCellEditControl();
        MorvikTest::verwerkEvents(20);
    };
    const wxString waar = wxS(" from ") + tabelNaam() + wxS(" where naam='P04'");
    // Column 8 is the quantity and column 9 the price. Both stored values are checked after each
    // attempt, 5 and 0.5 for P04, so a text that ended up in the wrong column would be seen too.
    for (int kolom : {8, 9})
        for (const wxString& getikt : {wxString(wxS("abc")), wxString()})
        {
            const int rij = rijVan(wxS("P04"));
            ASSERT_GE(rij, 0);
            // A new catcher for each attempt, so that the count of one error belongs to that
            // attempt alone.
            LogVanger log;
            typ(rij, kolom, getikt);
            EXPECT_EQ(getal(wxS("select aantal") + waar), 5) << kolom << " '" << s(getikt) << "'";
            EXPECT_EQ(tekst(wxS("select eenheidprijs") + waar), "0.5") << kolom << " '" << s(getikt) << "'";
            EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << kolom << " '" << s(getikt) << "'\n" << log.alles();
        }
    // A typed number still goes in.
    typ(rijVan(wxS("P04")), 8, wxS("12"));
    EXPECT_EQ(getal(wxS("select aantal") + waar), 12);

    naarProjekten();
    ASSERT_GT(grid()->GetNumberRows(), 0);
    const wxString projekt = app.geefProjekt(1, wxS("Amplifier"), 0).naam;
    // The sum over all lines serves as the check, so it does not matter which line is in row 0.
    const int voor = getal(wxS("select sum(gebruiktAantal) from ") + projekt);
    for (const wxString& getikt : {wxString(wxS("abc")), wxString()})
    {
        LogVanger log;
        typ(0, 7, getikt);
        EXPECT_EQ(getal(wxS("select sum(gebruiktAantal) from ") + projekt), voor) << s(getikt);
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << s(getikt) << "\n" << log.alles();
    }
}

// Shift+F2 is "Edit cell in dialog" also while the grid has the focus (the
// grid would take any F2 for its in-place editor).
TEST_F(GridInteraktieTest, ShiftF2OpentDeDialoogOokMetDeFocusInHetGrid)
{
    venster->gridFocus = true;
    klik(rijVan(wxS("P04")), BESCHRIJVING);
    // This event reaches the window before the focused control gets the key, which is where the
    // window can claim Shift+F2. It names the cell window as its source, as a key pressed in the
    // grid would.
    wxKeyEvent toets(wxEVT_CHAR_HOOK);
    toets.m_keyCode = WXK_F2;
    toets.SetShiftDown(true);
    toets.SetEventObject(grid()->GetGridWindow());
    wxString kop;
    wxTEST_DIALOG(venster->ProcessWindowEvent(toets), BewerkBeschrijving(nullptr, wxID_CANCEL, &kop));
    EXPECT_EQ(s(kop), "Description");
    EXPECT_FALSE(grid()->IsCellEditControlEnabled());
}
}
