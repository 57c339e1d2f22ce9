// The window's state: switching between collections and projects through
// the choice and the view tools, the stored view of each, the column items,
// the field captions, the universal-descriptor switch, the lists filled from
// the database, the idle state, the status bar's pictures, and the settings
// commands (language, currency, colours, tool tips, storing settings).

#include "MorvikStatusBar.h"
#include "MorvikVensterDB.h"
#include "vensterStart.h"
#include "MorvikVensterDBKonstanten.h"
#include "../morvikTestApplikatie.h"
#include "../herstartProef.h"
#include "morvikgrid.h"
#include "nieuweverzameling.h"
#include "taalKeuzeDialoog.h"
#include "valutaKeuzeDialoog.h"
#include "zembrelWxConfig.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/fileconf.h>
#include <wx/generic/statbmpg.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/stockitem.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>
#include <wx/wxsqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Gives gtest a std::string in UTF-8, so that comparisons with plain literals work and a
    // failure prints readable text, also for characters outside ASCII such as the sort arrow.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // A window that runs the real code, with two additions: the using declarations republish
    // members of the base class as public, so that a test can read and set them through the
    // venster pointer, and the pop-up menu is caught. The inherited constructors keep it built in
    // the same way as its base.
    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::deskriptorEditorControls;
        using MorvikVensterDB::fabrikantVeld;
        using MorvikVensterDB::gekozenVerzamelingLabel;
        using MorvikVensterDB::gridAfbeelding;
        using MorvikVensterDB::gridToolBar;
        using MorvikVensterDB::batchPagina;
        using MorvikVensterDB::gridPaneel;
        using MorvikVensterDB::hoofdPaneel;
        using MorvikVensterDB::invoerScroll;
        using MorvikVensterDB::simpelZoekenPagina;
        using MorvikVensterDB::uitgebreidPagina;
        using MorvikVensterDB::zoekNotebook;
        using MorvikVensterDB::zoekPaneel;
        using MorvikVensterDB::invoerToolBar;
        using MorvikVensterDB::kolomMenuProjekt;
        using MorvikVensterDB::kolomMenuVerzameling;
        using MorvikVensterDB::kolomZichtbaarheidMenu;
        using MorvikVensterDB::naamLabel;
        using MorvikVensterDB::veldenSchoonNaToevoeging;
        using MorvikVensterDB::genereerAutoOnderdeelNummer;
        using MorvikVensterDB::veldLabelSoort;
        using MorvikVensterDB::verpakkingLabel;
        using MorvikVensterDB::verpakkingVeld;
        using MorvikVensterDB::verzamelingProjektKeuze;
        using MorvikVensterDB::verzamelingViewOpties;
        using MorvikVensterDB::webServerActief;
        using MorvikVensterDB::toewijzingsKader;

        // GTK's pop-up menus block: the menu is recorded instead.
        void toonPopupMenu(wxMenu* menu) override { laatstePopup = menu; }
        // Holds the menu last handed to toonPopupMenu, null until the first one. It is only
        // compared by address and is not owned here.
        wxMenu* laatstePopup = nullptr;
    };

    // Makes the full path of a picture from its bare name: "staat_niets_bezig" becomes that name
    // with .png in the chosen folder.
    wxString schermafdrukPad(const char* naam)
    {
        // The lambda runs once, at the first call, so the pictures of one run share one folder. An
        // unset or empty environment variable both lead to a new folder, which is why the text is
        // tested as well as the pointer.
        static const std::string map = [] {
            const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
            return gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        }();
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    // The language dialog answered with a language (or none) and a button.
    class KiesTaal : public wxExpectModalBase<TaalKeuzeDialoog, KiesTaal>
    {
    public:
        // The values are only kept here. OnInvoked uses them later, when the code under test shows
        // the dialog modally.
        KiesTaal(int taal, int antwoord) : taal(taal), antwoord(antwoord) {}

    protected:
        // Runs in place of the modal loop, and its return value is what ShowModal gives the
        // caller. So the choice must be complete before the return, as it would be when a user
        // presses the button.
        int OnInvoked(TaalKeuzeDialoog* dialoog) const override
        {
            auto* lijst = wxDynamicCast(dialoog->FindWindow(ID_TAALKEUZE_LIJST), wxListCtrl);
            EXPECT_NE(lijst, nullptr);
            // The list is searched by the text it shows, so the name goes through the translation
            // first. When no item matches, nothing is selected, and the check of geefTaal below
            // reports it.
            const wxString naam = wxGetTranslation(TaalKeuzeDialoog::geefTaalNaam(taal));
            if (lijst)
                for (long item = 0; item < lijst->GetItemCount(); ++item)
                    if (lijst->GetItemText(item) == naam)
                    {
                        // Selecting the item changes the look of the list. The event below is sent
                        // by hand as well, with the item index filled in, so that the dialog's
                        // handler gets the choice without relying on the list to send it.
                        lijst->SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
                        wxListEvent gekozen(wxEVT_LIST_ITEM_SELECTED, ID_TAALKEUZE_LIJST);
                        gekozen.SetEventObject(lijst);
                        gekozen.m_itemIndex = item;
                        lijst->GetEventHandler()->ProcessEvent(gekozen);
                    }
            // Proves that the dialog took over the selection before the button is answered, also
            // when the answer is Cancel. A test that expects no change after Cancel would
            // otherwise prove little.
            EXPECT_EQ(dialoog->geefTaal(), taal);
            return antwoord;
        }

    private:
        int taal;
        int antwoord;
    };

    // Answers the currency dialog: selects the entry that begins with the given code and returns
    // the given button. No selection event is sent here, unlike in KiesTaal.
    class KiesValuta : public wxExpectModalBase<ValutaKeuzeDialoog, KiesValuta>
    {
    public:
        KiesValuta(const wxString& kode, int antwoord) : kode(kode), antwoord(antwoord) {}

    protected:
        int OnInvoked(ValutaKeuzeDialoog* dialoog) const override
        {
            // The cast asks for the item interface that wx list boxes, choices and combo boxes
            // have in common, so this helper does not depend on which of them the dialog uses.
            auto* lijst = dynamic_cast<wxItemContainer*>(dialoog->FindWindow(ID_VALUTAKEUZE_LIJST));
            EXPECT_NE(lijst, nullptr);
            if (lijst)
                for (unsigned int i = 0; i < lijst->GetCount(); ++i)
                    if (lijst->GetString(i).StartsWith(kode))
                        lijst->SetSelection(static_cast<int>(i));
            // An unknown code leaves the selection as it was and raises no failure here. The test
            // that uses this class must check the resulting currency itself.
            return antwoord;
        }

    private:
        wxString kode;
        int antwoord;
    };

    // Answers a standard single-choice dialog. The choice is an index counted from 0, so 1 means
    // the second entry.
    class KiesUitLijst : public wxExpectModalBase<wxSingleChoiceDialog, KiesUitLijst>
    {
    public:
        KiesUitLijst(int keuze, int antwoord) : keuze(keuze), antwoord(antwoord) {}

    protected:
        int OnInvoked(wxSingleChoiceDialog* dialoog) const override
        {
            dialoog->SetSelection(keuze);
            return antwoord;
        }

    private:
        int keuze;
        int antwoord;
    };

    // Collections "Resistors" and "Capacitors" (electronic parts, three and
    // two items), "Seeds" (plant seeds, one item) and the projects
    // "Amplifier" and "Radio". The window is built and started on it.
    class StaatTest : public MorvikDBTest
    {
    protected:
        // The order matters: the base prepares the database, then the contents are made, and only
        // then the window is started, so that it finds the collections and projects when it fills
        // its lists.
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            maakEnHeropen([this] { maakInhoud(); });
            startVenster(venster);
        }

        // Asked by maakInhoud during SetUp, when the fixture is fully constructed, so the override
        // of a derived fixture counts.
        virtual bool metProjekten() const { return true; }

        void maakInhoud()
        {
            // A fixed day keeps the stored parts the same in each run.
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            // The lambda returns nothing because the ASSERT macros leave with a plain return. A
            // failing one therefore ends this lambda only, not the function around it.
            auto verzameling = [&](const char* label, const char* soort, std::vector<const char*> namen) {
                Verzameling v(wxString::FromUTF8(label), wxS("test"), wxString::FromUTF8(soort), wxS("EUR"), wxImage());
                ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
                int n = 1;
                for (const char* naam : namen)
                {
                    // n starts at 1 for each collection and goes up per part, so R1k gets 1, R10k
                    // gets 2 and R100 gets 3. The package DIP8 is the same for all of them, and
                    // later tests look for it in the descriptor lists.
                    const Komponent k(v.naam, wxString::FromUTF8(naam), wxS("DIP8"), wxS("Maker A"), wxS("part"),
                                      wxS("https://example.org"), wxEmptyString, wxS("Drawer 1"), n++, 0.5f,
                                      wxEmptyString, dag, dag);
                    ASSERT_EQ(app.voegToe(k, v, 1), 0);
                }
            };
            verzameling("Resistors", "Electronic parts", {"R1k", "R10k", "R100"});
            verzameling("Capacitors", "Electronic parts", {"C100n", "C10u"});
            verzameling("Seeds", "Plant seeds", {"Tomato"});
            if (metProjekten())
                for (const char* label : {"Amplifier", "Radio"})
                {
                    Projekt p(wxString::FromUTF8(label), wxS("p"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
                    ASSERT_EQ(app.voegToeProjekt(p, 1, 1), 0);
                }
        }

        // The window goes before the base cleans up. Destroy on a frame only marks it for
        // deletion, so events are processed to let it really go. A test in which the window has
        // already gone sets venster to null, which skips this step.
        void TearDown() override
        {
            if (venster)
            {
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
            }
            MorvikDBTest::TearDown();
        }

        // The user picks an entry of the collection/project choice.
        void kies(const wxString& label)
        {
            // The events processed afterwards let work that the choice has put off finish before
            // the test reads the window's state.
            ASSERT_NO_FATAL_FAILURE(kiesVerzamelingProjekt(venster, label));
            MorvikTest::verwerkEvents(30);
        }

        // A click on a view tool (check tools toggle themselves first).
        void klikTool(int id)
        {
            // The tool is flipped first and the event then carries the new state, as the toolkit
            // does for a real click. A click on a tool that is already on thus arrives with 0, and
            // it is up to the window to put the tool back on.
            wxToolBar* balk = venster->geefHoofdToolBar();
            balk->ToggleTool(id, !balk->GetToolState(id));
            wxCommandEvent e(wxEVT_TOOL, id);
            e.SetEventObject(balk);
            e.SetInt(balk->GetToolState(id));
            balk->GetEventHandler()->ProcessEvent(e);
            MorvikTest::verwerkEvents(30);
        }

        // Sends a menu command straight to the window without touching the item's check mark, so a
        // test that needs the mark changed calls Check first. The handler runs inside this call,
        // which lets wxTEST_DIALOG wrap it and answer the dialogs it opens.
        void opdracht(int id)
        {
            wxCommandEvent e(wxEVT_MENU, id);
            e.SetEventObject(venster);
            venster->ProcessWindowEvent(e);
        }

        // Row -1 is the toolkit's way of saying that the event belongs to a column label and not
        // to a cell.
        void klikKolomLabel(int kolom)
        {
            wxGridEvent e(MorvikVensterDB::ID_GRID, wxEVT_GRID_LABEL_LEFT_CLICK, venster->geefGrid(), -1, kolom);
            venster->geefGrid()->ProcessWindowEvent(e);
        }

        bool menuAan(int id) { return venster->GetMenuBar()->IsChecked(id); }
        bool toolAan(int id) { return venster->geefHoofdToolBar()->GetToolState(id); }
        std::string veld(int nummer) { return s(venster->geefStatusBar()->GetStatusText(nummer)); }
        // The number of the shown view: 0 for the collections, 1 for the projects and 2 for the
        // idle state, as the tests below check.
        int32_t modus() { return venster->geefGridBasis()->geefModus(); }
        // Empty when nothing is selected in the choice.
        std::string gekozen() { return s(venster->verzamelingProjektKeuze->GetStringSelection()); }

        // The toolkit owns the window, so it is never deleted directly. Null means that there is
        // no window for TearDown to destroy.
        ProefVenster* venster = nullptr;
    };

    // The same collections without a single project, for the case where the project view has
    // nothing to show.
    class ZonderProjektenTest : public StaatTest
    {
    protected:
        bool metProjekten() const override { return false; }
    };

    // The arrow that a sorted column carries in its label for the direction stored as 1. The tests
    // search for it in the label because the caption stands there too.
    const wxString PIJL_OP = wxString::FromUTF8("\u2191");
}

// ------------------------------------------------------------ switching views

TEST_F(StaatTest, WisselenTussenVerzamelingenEnProjektenBewaartElkeView)
{
    // Collects the log messages during the test, so that the last line can demand that no step
    // logged an error.
    LogVanger log;
    kies(wxS("Resistors"));
    ASSERT_EQ(gekozen(), "Resistors");
    EXPECT_EQ(veld(4), "\"Resistors\" is active now.");
    EXPECT_EQ(s(venster->GetTitle()), "Morvik is now used for keeping track of Electronic parts");
    EXPECT_EQ(venster->geefGrid()->GetNumberRows(), 3);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("staat_verzameling_resistors")));

    // Column 3 hidden, sorted by column 5.
    opdracht(MorvikVensterDB::KOLOM_VERZAMELING_ID + 3);
    klikKolomLabel(5);
    // A hidden column stays in the grid with width 0, so the numbers of the columns after it do
    // not shift.
    EXPECT_EQ(venster->geefGrid()->GetColSize(3), 0);
    EXPECT_TRUE(s(venster->geefGrid()->GetColLabelValue(5)).find(s(PIJL_OP)) != std::string::npos);

    // To the project view by its tool, a project picked, a project column
    // hidden: ids 720 and up are the project view's own.
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    EXPECT_EQ(modus(), 1);
    EXPECT_TRUE(toolAan(MorvikVensterDB::ID_PROJEKTMODUS));
    EXPECT_FALSE(toolAan(MorvikVensterDB::ID_VERZAMELINGMODUS));
    EXPECT_TRUE(menuAan(MorvikVensterDB::ID_PROJEKTENTONEN));
    // Entry 0 of the choice is not a project but the combined entry, so the projects themselves
    // begin at index 1.
    EXPECT_EQ(s(venster->verzamelingProjektKeuze->GetString(0)), "All projects combined");
    kies(wxS("Radio"));
    EXPECT_EQ(veld(4), "project \"Radio\" is active now.");
    EXPECT_EQ(s(venster->GetTitle()), "Morvik is now used for showing project \"Radio\" ");
    opdracht(MorvikVensterDB::KOLOM_PROJEKT_ID + 2);
    // Bit n of a mask stands for column n, and a cleared bit hides it. Both views count their
    // columns from 0, so hiding project column 2 must clear bit 2 (value 4) in the project mask
    // and leave the same bit set in the collection mask.
    EXPECT_EQ(*venster->geefGridBasis()->geefProjektKolommenMasker() & (1u << 2), 0u);
    EXPECT_EQ(*venster->geefGridBasis()->geefVerzamelingKolommenMasker() & (1u << 2), 1u << 2);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("staat_projekt_radio")));

    // Back through the menu: the same collection, its column hidden, its
    // sort arrow back; the leaving project's view stored.
    venster->GetMenuBar()->Check(MorvikVensterDB::ID_VERZAMELINGENTONEN, true);
    // The command does not set the check mark itself, so the item was checked just above, as a
    // real click would have done before sending the command.
    opdracht(MorvikVensterDB::ID_VERZAMELINGENTONEN);
    EXPECT_EQ(modus(), 0);
    EXPECT_TRUE(toolAan(MorvikVensterDB::ID_VERZAMELINGMODUS));
    EXPECT_FALSE(toolAan(MorvikVensterDB::ID_PROJEKTMODUS));
    EXPECT_EQ(gekozen(), "Resistors");
    EXPECT_EQ(veld(4), "\"Resistors\" is active now.");
    // Column 3 is still hidden while column 2, hidden only in the project view, has a width again.
    // Together they show that the two views do not mix their masks.
    EXPECT_EQ(venster->geefGrid()->GetColSize(3), 0);
    EXPECT_GT(venster->geefGrid()->GetColSize(2), 0);
    EXPECT_EQ(venster->geefGridBasis()->geefSorteerKolom(), 5);
    EXPECT_TRUE(s(venster->geefGrid()->GetColLabelValue(5)).find(s(PIJL_OP)) != std::string::npos);
    // The number 8 is bit 3, so a result of 0 means that column 3 is stored as hidden. This reads
    // the database and not the window, to prove that leaving the view wrote it.
    EXPECT_EQ(getal(wxS("select toonKolommen & 8 from verzamelingen where label=='Resistors'")), 0);
    // The low nine bits of the word hold the sorting: six bits for the column and three for the
    // direction. Column 5 with direction 1 is 5 + 64 = 69, and 511 masks off the bits above.
    EXPECT_EQ(getal(wxS("select sorteerKolom & 511 from verzamelingen where label=='Resistors'")), 5 | (1 << 6));
    EXPECT_EQ(getal(wxS("select toonKolommen & 4 from projekten where label=='Radio'")), 0);
    // The column items exist twice, in the menu of the view and in the shared submenu, under the
    // same ids. Both copies must show the same marks, whichever of them the user opens.
    for (wxMenu* menu : {venster->kolomMenuVerzameling, venster->kolomZichtbaarheidMenu})
    {
        ASSERT_NE(menu->FindChildItem(MorvikVensterDB::KOLOM_VERZAMELING_ID + 3), nullptr);
        EXPECT_FALSE(menu->IsChecked(MorvikVensterDB::KOLOM_VERZAMELING_ID + 3));
        EXPECT_TRUE(menu->IsChecked(MorvikVensterDB::KOLOM_VERZAMELING_ID + 2));
    }
    // The shared submenu holds the shown view's items only.
    EXPECT_EQ(venster->kolomZichtbaarheidMenu->FindChildItem(MorvikVensterDB::KOLOM_PROJEKT_ID + 2), nullptr);

    // The project view again: the project shown before, with its mask.
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    EXPECT_EQ(gekozen(), "Radio");
    EXPECT_EQ(venster->geefGrid()->GetColSize(2), 0);
    EXPECT_FALSE(venster->kolomMenuProjekt->IsChecked(MorvikVensterDB::KOLOM_PROJEKT_ID + 2));

    // A click on the active tool leaves it on and the view as it is.
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    // klikTool switched the tool off before sending its event, so this holds only if the window
    // switches it on again when the view stays the same.
    EXPECT_TRUE(toolAan(MorvikVensterDB::ID_PROJEKTMODUS));
    EXPECT_EQ(modus(), 1);
    EXPECT_EQ(gekozen(), "Radio");

    // The second collection of the same type, through the choice.
    klikTool(MorvikVensterDB::ID_VERZAMELINGMODUS);
    kies(wxS("Capacitors"));
    EXPECT_EQ(veld(4), "\"Capacitors\" is active now.");
    EXPECT_EQ(venster->geefGrid()->GetNumberRows(), 2);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("staat_verzameling_capacitors")));
    // The count is checked at the end so that it covers all the switches above. The collected text
    // is printed only on failure.
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
}

// With no projects the window refuses the view with one warning. The click has already put the
// project tool on, so the refusal must also restore both tools and both menu items to the
// collection view.
TEST_F(ZonderProjektenTest, ProjektViewZonderProjektenBlijftInDeVerzamelingen)
{
    LogVanger log;
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    EXPECT_TRUE(log.bevat(wxS("No projects are present in this database.")));
    EXPECT_EQ(log.aantal(wxLOG_Warning), 1u) << log.alles();
    EXPECT_EQ(modus(), 0);
    EXPECT_TRUE(toolAan(MorvikVensterDB::ID_VERZAMELINGMODUS));
    EXPECT_FALSE(toolAan(MorvikVensterDB::ID_PROJEKTMODUS));
    EXPECT_TRUE(menuAan(MorvikVensterDB::ID_VERZAMELINGENTONEN));
    EXPECT_FALSE(menuAan(MorvikVensterDB::ID_PROJEKTENTONEN));
}

TEST_F(StaatTest, ProjektViewWordtGeweigerdTerwijlDeHTTPServerLoopt)
{
    LogVanger log;
    // Only the switch is set, since it is what the window looks at here. The test itself starts no
    // server.
    venster->webServerActief.zetAan();
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    EXPECT_TRUE(log.bevat(wxS("Your HTTP server is running.")));
    EXPECT_EQ(modus(), 0);
    EXPECT_TRUE(toolAan(MorvikVensterDB::ID_VERZAMELINGMODUS));
    EXPECT_FALSE(toolAan(MorvikVensterDB::ID_PROJEKTMODUS));
    EXPECT_TRUE(menuAan(MorvikVensterDB::ID_VERZAMELINGENTONEN));
    // The switch goes off again before TearDown destroys the window, because no server belongs to
    // it.
    venster->webServerActief.zetUit();
}

TEST_F(StaatTest, VerwijderdeVerzamelingLeidtNaarAlleVerzamelingen)
{
    kies(wxS("Seeds"));
    // The collection goes behind the window's back; the choice still names it.
    kies(wxS("Capacitors"));
    // The removal goes through the application, so the window is not told. Capacitors is shown at
    // this moment, which means that the removed collection is not the one whose view is stored on
    // leaving.
    ASSERT_EQ(app.verwijderVerzamelingMetLabel(wxS("Resistors"), 0, 1), 0);
    // Confirms the starting point: the outdated name must still be in the choice, or the next step
    // would test nothing.
    ASSERT_NE(venster->verzamelingProjektKeuze->FindString(wxS("Resistors"), true), wxNOT_FOUND);
    kies(wxS("Resistors"));
    // Picking the vanished name leads to entry 0, all collections, and the refilled choice no
    // longer has the name.
    EXPECT_EQ(venster->verzamelingProjektKeuze->GetSelection(), 0);
    EXPECT_EQ(venster->verzamelingProjektKeuze->FindString(wxS("Resistors"), true), wxNOT_FOUND);
    EXPECT_EQ(veld(4), "All collections are shown");
    EXPECT_EQ(s(venster->GetTitle()), "Morvik is now used for showing all collections.");
    EXPECT_TRUE(app.zijnAlleVerzamelingenGekozen());
    // Six parts less the three of Resistors leaves two capacitors and one seed.
    EXPECT_EQ(venster->geefGrid()->GetNumberRows(), 3);
}

TEST_F(StaatTest, EenProjektZetUniverseleDeskriptorenAan)
{
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    // Switched off beforehand, so that finding it on after picking a project can only come from
    // that choice.
    venster->zetUniverseleDeskriptoren(0);
    kies(wxS("Amplifier"));
    EXPECT_TRUE(menuAan(MorvikVensterDB::ID_UNIVERSEEL));
    EXPECT_TRUE(app.zijnDeskriptorenUniverseel());
    EXPECT_TRUE(venster->invoerToolBar->GetToolState(MorvikVensterDB::ID_UNIVERSEEL));

    // The opposite case: after the same preparation the combined entry must leave the switch off,
    // since only a single project turns it on.
    venster->zetUniverseleDeskriptoren(0);
    kies(wxS("All projects combined"));
    EXPECT_EQ(veld(4), "All projects in database are shown.");
    EXPECT_FALSE(menuAan(MorvikVensterDB::ID_UNIVERSEEL));
    EXPECT_FALSE(app.zijnDeskriptorenUniverseel());
}

// ------------------------------------------------------------ stored view preferences

TEST_F(StaatTest, SorterenLaatDeHogereBitsVanHetVoorkeurWoordStaan)
{
    // The word is put in the database before the collection is picked, as it is read at that
    // moment. 0x1245 splits into 0x1200 above the low nine bits, direction 1 (0x40) and column 5.
    ASSERT_EQ(app.execute(wxS("update verzamelingen set sorteerKolom=4677 where label=='Capacitors'")), 0); // 0x1245
    kies(wxS("Capacitors"));
    EXPECT_EQ(venster->verzamelingViewOpties, 0x1245);
    EXPECT_EQ(venster->geefGridBasis()->geefSorteerKolom(), 5);
    // A click on another column starts an ascending sort on it. The new word reaches the database
    // only when the collection is left, which is why Seeds is picked next.
    klikKolomLabel(3);
    kies(wxS("Seeds"));
    const int woord = getal(wxS("select sorteerKolom from verzamelingen where label=='Capacitors'"));
    // The result should be 0x1243: the upper part 0x1200 untouched, direction 1 and column 3. A
    // store that wrote only the sorting would lose the upper bits.
    EXPECT_EQ(woord & ~0x1FF, 0x1200);
    EXPECT_EQ(woord & 0x3F, 3);
    EXPECT_EQ((woord >> 6) & 7, 1);
}

TEST_F(StaatTest, OnbruikbaarVoorkeurWoordGeeftOngesorteerd)
{
    LogVanger log;
    // Leaving a collection stores its view: another one is shown first.
    kies(wxS("Capacitors"));
    // Column 63 is none of the view's 14, direction 7 none of the three.
    ASSERT_EQ(app.execute(wxS("update verzamelingen set sorteerKolom=511 where label=='Resistors'")), 0);
    // The value 130 is 2 + 2 * 64, a usable word. It shows that the window accepts a valid
    // direction other than 1, next to the 511 that it must reject.
    ASSERT_EQ(app.execute(wxS("update verzamelingen set sorteerKolom=130 where label=='Seeds'")), 0); // col 2, dir 2
    kies(wxS("Seeds"));
    EXPECT_EQ(venster->geefGridBasis()->geefSorteerKolom(), 2);
    kies(wxS("Resistors"));
    // An unusable word gives column -1, which stands for unsorted. The rows must still all be
    // there, and the query must carry no order clause.
    EXPECT_EQ(venster->geefGridBasis()->geefSorteerKolom(), -1);
    EXPECT_EQ(venster->geefGrid()->GetNumberRows(), 3);
    EXPECT_EQ(s(venster->geefGridBasis()->geefLaatsteQuery()).find("order by"), std::string::npos)
        << s(venster->geefGridBasis()->geefLaatsteQuery());
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
}

TEST_F(StaatTest, AlleVerzamelingenZettenUniverseelEnZoekmachineEen)
{
    kies(wxS("Resistors"));
    // Off first, so that the switch found on below comes from choosing all collections and not
    // from an earlier state.
    venster->zetUniverseleDeskriptoren(0);
    kies(wxS("All collections together"));
    EXPECT_TRUE(menuAan(MorvikVensterDB::ID_UNIVERSEEL));
    EXPECT_TRUE(app.zijnDeskriptorenUniverseel());
    // The ids of the search engine items follow each other, so this is the item one above
    // ID_ZOEKMACHINE_GOOGLE.
    EXPECT_TRUE(menuAan(MorvikVensterDB::ID_ZOEKMACHINE_GOOGLE + 1));
}

// ------------------------------------------------------------ choice lists

TEST_F(StaatTest, KeuzeLijstenHoudenWatNogBestaat)
{
    // Checks how the lists are refilled: the collection choice after a removal, and the package
    // box with and without merging.
    kies(wxS("Capacitors"));
    wxChoice* keuze = venster->verzamelingProjektKeuze;

    // A remembered label that no longer names a collection: no selection.
    venster->gekozenVerzamelingLabel = wxS("Capacitors");
    ASSERT_EQ(app.verwijderVerzamelingMetLabel(wxS("Capacitors"), 0, 1), 0);
    // The label was set by hand and its collection then removed, so the refill cannot find it.
    // Leaving the choice without a selection avoids showing a collection that the user did not
    // pick.
    venster->vulVerzamelingProjektKeuze(0, false, keuze);
    EXPECT_EQ(keuze->GetSelection(), wxNOT_FOUND);
    // The combined entry plus the two collections that are left, Resistors and Seeds.
    EXPECT_EQ(keuze->GetCount(), 3u);
    venster->gekozenVerzamelingLabel = wxS("Seeds");
    venster->vulVerzamelingProjektKeuze(0, false, keuze);
    EXPECT_EQ(gekozen(), "Seeds");

    // A typed text that is no descriptor is emptied; merging keeps the
    // entries the box had.
    wxComboBox* box = venster->verpakkingVeld;
    kies(wxS("Resistors"));
    // This entry exists only in the box and not in the database, so it tells a merge from a full
    // refill.
    box->Append(wxS("Oud"));
    // ChangeValue sends no text event, so the text stands there without any handler having reacted
    // to it.
    box->ChangeValue(wxS("geen verpakking"));
    // The first argument is the kind of descriptor, 0 for the package, and the second one asks for
    // merging. The invalid text goes, the box's own entry stays and the stored DIP8 is added.
    venster->vulDeskriptorKeuze(0, 1, box);
    EXPECT_EQ(s(box->GetValue()), "");
    EXPECT_NE(box->FindString(wxS("Oud"), true), wxNOT_FOUND);
    EXPECT_NE(box->FindString(wxS("DIP8"), true), wxNOT_FOUND);
    // Without merging the box is rebuilt from the database alone, so the entry that was only in
    // the box disappears.
    venster->vulDeskriptorKeuze(0, 0, box);
    EXPECT_EQ(box->FindString(wxS("Oud"), true), wxNOT_FOUND);
    // A text that is a stored descriptor must survive the rebuild, otherwise a refresh would wipe
    // what the user had chosen.
    box->SetStringSelection(wxS("DIP8"));
    venster->vulDeskriptorKeuze(0, 0, box);
    EXPECT_EQ(s(box->GetValue()), "DIP8");
}

TEST_F(StaatTest, DeskriptorEditorVanHetGrid)
{
    kies(wxS("Resistors"));
    wxGrid* grid = venster->geefGrid();
    // Never opened: nothing is made for it.
    venster->verversKeuzeLijsten(0);
    // A refresh must not create an editor that the user never opened. The slot for kind 0 stays
    // empty until the cell is edited.
    EXPECT_EQ(venster->deskriptorEditorControls[0].get(), nullptr);

    // Column 2 is the package column, the one with the editor for descriptor kind 0.
    grid->SetGridCursor(0, 2);
    grid->EnableCellEditControl();
    MorvikTest::verwerkEvents(30);
    // Closing the editor hides the control but does not remove it, so the slot keeps a control
    // that later refreshes have to update.
    grid->DisableCellEditControl();
    auto* combo = dynamic_cast<wxComboBox*>(venster->deskriptorEditorControls[0].get());
    ASSERT_NE(combo, nullptr);
    // Opening the editor of one kind leaves the slot of the next kind empty: each is made at its
    // own first use.
    EXPECT_EQ(venster->deskriptorEditorControls[1].get(), nullptr);

    // A descriptor called like the entry that asks for a new one.
    const wxString nieuw = morvikNieuweWaardeKeuze();
    VasteWaarde waarde;
    waarde.soort = 0;
    waarde.naam = nieuw;
    waarde.verzamelingsoort = -1;
    ASSERT_EQ(app.voegToeVasteWaarde(waarde, 1), 0);
    waarde.naam = wxS("SOT23");
    ASSERT_EQ(app.voegToeVasteWaarde(waarde, 0), 0);
    // Remembers the selection that the refresh has to keep. When there was none, the entry that
    // asks for a new value is expected to be selected afterwards.
    wxString voor = combo->GetStringSelection();
    if (voor.empty())
        voor = nieuw;
    venster->verversKeuzeLijsten(0);
    int nieuwAantal = 0;
    for (unsigned int i = 0; i < combo->GetCount(); ++i)
        nieuwAantal += combo->GetString(i) == nieuw;
    // The box has its own entry with this text, so the descriptor of the same name must not be
    // listed beside it. Two equal entries could not be told apart by their text.
    EXPECT_EQ(nieuwAantal, 1);
    EXPECT_NE(combo->FindString(wxS("SOT23"), true), wxNOT_FOUND);
    EXPECT_EQ(s(combo->GetStringSelection()), s(voor));
}

// ------------------------------------------------------------ column items

TEST_F(StaatTest, KolomItemsHebbenEenHandlerEnVolgenDeView)
{
    kies(wxS("Resistors"));
    opdracht(MorvikVensterDB::KOLOM_VERZAMELING_ID + 2);
    ASSERT_EQ(venster->geefGrid()->GetColSize(2), 0);
    // Ten rounds make twenty view switches. If each switch bound the column handler again, one
    // click would flip the column several times, and an even number of flips would look like no
    // change at all.
    for (int i = 0; i < 10; ++i)
    {
        klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
        klikTool(MorvikVensterDB::ID_VERZAMELINGMODUS);
    }
    EXPECT_EQ(venster->geefGrid()->GetColSize(2), 0);
    EXPECT_FALSE(venster->kolomMenuVerzameling->IsChecked(MorvikVensterDB::KOLOM_VERZAMELING_ID + 2));
    EXPECT_FALSE(venster->kolomZichtbaarheidMenu->IsChecked(MorvikVensterDB::KOLOM_VERZAMELING_ID + 2));

    // One click after twenty switches flips the column once.
    const uint16_t voor = *venster->geefGridBasis()->geefVerzamelingKolommenMasker();
    opdracht(MorvikVensterDB::KOLOM_VERZAMELING_ID + 2);
    // The exclusive or flips bit 2 and keeps the rest, so this fails both when the column flips
    // back and when another column changes along with it.
    EXPECT_EQ(*venster->geefGridBasis()->geefVerzamelingKolommenMasker(), voor ^ (1u << 2));
    EXPECT_TRUE(venster->kolomMenuVerzameling->IsChecked(MorvikVensterDB::KOLOM_VERZAMELING_ID + 2));
    EXPECT_TRUE(venster->kolomZichtbaarheidMenu->IsChecked(MorvikVensterDB::KOLOM_VERZAMELING_ID + 2));
    EXPECT_GT(venster->geefGrid()->GetColSize(2), 0);
    // One item per column: the switches must not have left a second set of items in the menu.
    EXPECT_EQ(venster->kolomMenuVerzameling->GetMenuItemCount(), static_cast<size_t>(MorvikGridBasis::VERZAMELING_KOLOMMEN));

    // A right click on a column label opens the view's column menu.
    wxGridEvent rechts(MorvikVensterDB::ID_GRID, wxEVT_GRID_LABEL_RIGHT_CLICK, venster->geefGrid(), -1, 4);
    // The event goes through the grid like a real one. toonPopupMenu records the menu instead of
    // opening it, so the call returns and the menu can be compared by address.
    venster->geefGrid()->ProcessWindowEvent(rechts);
    EXPECT_EQ(venster->laatstePopup, venster->kolomMenuVerzameling);

    // "Show all columns" shows every column again.
    opdracht(MorvikVensterDB::KOLOM_VERZAMELING_ID + 5);
    // Column 5 was hidden just before, so the command has something to restore.
    opdracht(MorvikVensterDB::ID_ALLEKOLOMMEN);
    // All sixteen bits are set, including those above the view's last column, so the whole word
    // must be compared and not just the bits in use.
    EXPECT_EQ(*venster->geefGridBasis()->geefVerzamelingKolommenMasker(), 0xFFFF);
    EXPECT_TRUE(venster->kolomZichtbaarheidMenu->IsChecked(MorvikVensterDB::KOLOM_VERZAMELING_ID + 5));
}

TEST_F(StaatTest, VeldLabelsVolgenHetSoort)
{
    kies(wxS("Resistors"));
    // The window remembers for which type the form was last labelled, and compares that with the
    // type of the next collection to decide whether to label again.
    const int32_t soort = venster->veldLabelSoort;
    EXPECT_NE(soort, MorvikVensterDB::GEEN_VELDLABELSOORT);
    // A collection of the same type leaves the form as it is.
    venster->naamLabel->SetLabel(wxS("zz"));
    // Any relabelling would overwrite the odd text "zz", so its survival proves that the form was
    // left alone.
    kies(wxS("Capacitors"));
    EXPECT_EQ(venster->veldLabelSoort, soort);
    EXPECT_EQ(s(venster->naamLabel->GetLabel()), "zz");
    // After a view switch the form is labelled anew.
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    klikTool(MorvikVensterDB::ID_VERZAMELINGMODUS);
    // Resistors and Capacitors have the same type, yet the text is back to the type's first field
    // name. The view switch must therefore make the window forget the remembered type.
    EXPECT_EQ(s(venster->naamLabel->GetLabel()), s(app.geefToepassingSoort(wxS("Electronic parts"), 1).veldNamen[0]));
    // Another type: its captions.
    kies(wxS("Seeds"));
    EXPECT_NE(venster->veldLabelSoort, soort);
    EXPECT_EQ(s(venster->naamLabel->GetLabel()), s(app.geefToepassingSoort(wxS("Plant seeds"), 1).veldNamen[0]));
}

TEST_F(StaatTest, OnderschriftenUitHetBestandWordenGeenSneltoetsen)
{
    // In a menu label "&" marks a shortcut letter and a tab starts the accelerator text. The
    // second and third names contain these characters, so they must be escaped or replaced before
    // they are used in a menu.
    wxArrayString velden;
    for (const char* veld : {"Item", "R&D", "A\tB", "Shelf", "Code"})
        velden.Add(wxString::FromUTF8(veld));
    ASSERT_EQ(app.voegToeToepassingSoort(1, ToepassingSoort(wxS("Lab"), velden, wxS("eigen")), 1), 0);
    Verzameling lab(wxS("Lab stock"), wxS("test"), wxS("Lab"), wxS("EUR"), wxImage());
    ASSERT_EQ(app.voegToeVerzameling(lab, 1), 0);
    // The collection was added through the application, so the choice has to be refilled before
    // its name can be picked.
    venster->vulVerzamelingProjektKeuze(0, false, venster->verzamelingProjektKeuze);
    kies(wxS("Lab stock"));
    wxMenuBar* balk = venster->GetMenuBar();
    // GetItemLabelText strips shortcut marks, so "R&D" comes back whole only when the "&" was
    // doubled in the label. A single one would give "RD".
    EXPECT_EQ(s(balk->FindItem(10157)->GetItemLabelText()), "Edit \"R&D\" descriptors");
    EXPECT_EQ(s(balk->FindItem(10161)->GetItemLabelText()), "Clean up \"R&D\" descriptors");
    EXPECT_EQ(s(balk->FindItem(10158)->GetItemLabelText()), "Edit \"A B\" descriptors");
    // This looks at the raw label, because the stripped text would also hide an accelerator part
    // after a tab. The tab has become a space, as in "A B" above.
    EXPECT_EQ(balk->FindItem(10158)->GetItemLabel().Find(wxS("\t")), wxNOT_FOUND);
    EXPECT_EQ(s(venster->verpakkingLabel->GetLabelText()), "R&D");
    // The column item of the package column keeps the "&" as a letter.
    wxMenuItem* item = venster->kolomMenuVerzameling->FindChildItem(MorvikVensterDB::KOLOM_VERZAMELING_ID + 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(s(item->GetItemLabelText()), "Show column \"R&D\"");
}

TEST_F(StaatTest, UniverseleSchakelaarBepaaltHetSoortVanEenNieuweDeskriptor)
{
    kies(wxS("Seeds"));
    // The type number of Seeds, above 0, so it cannot be confused with the -1 that marks a
    // descriptor for all types.
    const int soort = app.geefVerzamelingSoort(0, app.geefHuidigeVerzamelingNaam());
    ASSERT_GT(soort, 0);
    // Adds a package descriptor and returns the type that was really stored for it. Each call
    // needs a new name, as the query finds the row by its name.
    auto nieuw = [&](const char* naam) {
        VasteWaarde waarde;
        waarde.soort = 0;
        waarde.naam = wxString::FromUTF8(naam);
        // The same -1 is passed in both cases, so a different stored type can only come from the
        // universal switch.
        waarde.verzamelingsoort = -1;
        EXPECT_EQ(app.voegToeVasteWaarde(waarde, 1), 0);
        return getal(wxS("select verzamelingsoort from verpakkingen where naam=='") + wxString::FromUTF8(naam) +
                     wxS("'"));
    };
    // The user's toggle of 10119 switches it off and on.
    venster->zetUniverseleDeskriptoren(1);
    // The item's check mark is not touched beforehand, so the handler has to turn both the switch
    // and the mark itself.
    opdracht(MorvikVensterDB::ID_UNIVERSEEL);
    EXPECT_FALSE(app.zijnDeskriptorenUniverseel());
    EXPECT_FALSE(menuAan(MorvikVensterDB::ID_UNIVERSEEL));
    EXPECT_EQ(nieuw("Pot"), soort);
    opdracht(MorvikVensterDB::ID_UNIVERSEEL);
    EXPECT_TRUE(app.zijnDeskriptorenUniverseel());
    EXPECT_EQ(nieuw("Tray"), -1);
}

// ------------------------------------------------------------ idle state and status bar

TEST_F(StaatTest, NietsBezig)
{
    // View 2 is the idle state. The choice then holds one word that is not selected and cannot be
    // picked, neither view tool is on, and a picture takes the place of the grid.
    venster->kiesView(2);
    wxChoice* keuze = venster->verzamelingProjektKeuze;
    ASSERT_EQ(keuze->GetCount(), 1u);
    EXPECT_EQ(s(keuze->GetString(0)), "Nothing");
    EXPECT_EQ(keuze->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(keuze->IsEnabled());
    EXPECT_EQ(modus(), 2);
    EXPECT_FALSE(toolAan(MorvikVensterDB::ID_VERZAMELINGMODUS));
    EXPECT_FALSE(toolAan(MorvikVensterDB::ID_PROJEKTMODUS));
    EXPECT_FALSE(venster->geefGrid()->IsShown());
    EXPECT_TRUE(venster->gridAfbeelding->IsShown());
    EXPECT_EQ(s(venster->GetTitle()), "Morvik is not doing anything......");
    EXPECT_EQ(veld(3), "Nothing is being done right now");
    EXPECT_EQ(veld(4), "Nothing to report");
    MorvikTest::verwerkEvents(100);
    // Checked a second time after processing events, because a handler that updates the controls
    // in idle time could have enabled the choice again.
    EXPECT_FALSE(keuze->IsEnabled());
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("staat_niets_bezig")));

    // The collection view comes back from its tool.
    klikTool(MorvikVensterDB::ID_VERZAMELINGMODUS);
    EXPECT_EQ(modus(), 0);
    EXPECT_TRUE(keuze->IsEnabled());
    // More than one entry means that the collections have replaced the single idle word.
    EXPECT_GT(keuze->GetCount(), 1u);
}

// Needs no database and no main window: a plain frame carries the bar, and the pictures are
// compared by their pixels.
TEST(StatusBar, VlagPerTaalEnToegangsKleur)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("balk"));
    auto* balk = new MorvikStatusBar(frame);
    const wxString voor = wxS("../../../swexternals/desktop/talen/vlaggen/24x24/icons8-");
    for (const char* naam : {"great_britain", "netherlands", "sweden"})
        EXPECT_TRUE(MorvikStatusBar::GetBitmapResource(voor + naam + ".png").IsOk()) << naam;
    // The resource names use an underscore, so the spelling with a hyphen must give an invalid
    // bitmap and not some other picture.
    EXPECT_FALSE(MorvikStatusBar::GetBitmapResource(voor + "great-britain.png").IsOk());

    // Sets the flag of a language and returns its raw pixels, three bytes each for red, green and
    // blue, so that two flags can be compared as strings.
    auto vlag = [&](int taal) {
        balk->zetTaalVlag(taal);
        const wxImage beeld = balk->geefTaalVlag()->GetBitmap().ConvertToImage();
        EXPECT_TRUE(beeld.IsOk()) << taal;
        return std::string(reinterpret_cast<const char*>(beeld.GetData()), beeld.GetWidth() * beeld.GetHeight() * 3);
    };
    const std::string brits = vlag(175);
    // An unknown language code falls back to the British flag, so the bar is never without one.
    EXPECT_EQ(vlag(9999), brits);
    const std::string nederlands = vlag(161);
    EXPECT_NE(nederlands, brits);
    // Codes 161 and 166 share the Dutch flag.
    EXPECT_EQ(vlag(166), nederlands);
    const std::string zweeds = vlag(774);
    EXPECT_NE(zweeds, brits);
    EXPECT_NE(zweeds, nederlands);

    balk->zetToegangIkoon(true);
    EXPECT_EQ(balk->GetBackgroundColour(), wxColour(0, 200, 0));
    EXPECT_EQ(s(balk->geefToegangIkoon()->GetToolTipText()), "Access is read-only.");
    // Taken before the access changes, since the same control shows the other picture afterwards.
    const wxImage slot = balk->geefToegangIkoon()->GetBitmap().ConvertToImage();
    balk->zetToegangIkoon(false);
    EXPECT_EQ(balk->GetBackgroundColour(), wxColour(138, 255, 161));
    EXPECT_EQ(s(balk->geefToegangIkoon()->GetToolTipText()), "Access is read and write.");
    const wxImage pen = balk->geefToegangIkoon()->GetBitmap().ConvertToImage();
    EXPECT_NE(std::string(reinterpret_cast<const char*>(slot.GetData()), slot.GetWidth() * slot.GetHeight() * 3),
              std::string(reinterpret_cast<const char*>(pen.GetData()), pen.GetWidth() * pen.GetHeight() * 3));

    // Made by class name, it is empty until created.
    std::unique_ptr<wxObject> leeg(wxCreateDynamicObject(wxS("MorvikStatusBar")));
    // Creation by class name uses the default constructor, so no child controls exist yet and both
    // getters must give null. The object has no parent, which is why the unique_ptr may delete it.
    auto* dynamisch = dynamic_cast<MorvikStatusBar*>(leeg.get());
    ASSERT_NE(dynamisch, nullptr);
    EXPECT_EQ(dynamisch->geefTaalVlag(), nullptr);
    EXPECT_EQ(dynamisch->geefToegangIkoon(), nullptr);
    // The frame takes the first status bar along as its child. The deletion is put off, so the
    // events after it let it happen within this test.
    frame->Destroy();
    MorvikTest::verwerkEvents(20);
}

// ------------------------------------------------------------ settings

TEST_F(StaatTest, ToolTipsUitEnAan)
{
    // Keeps each tool together with the text it had at the start, so that switching the tips on
    // again can be compared with the original texts. Separators and embedded controls are left
    // out.
    std::vector<std::pair<wxToolBarToolBase*, wxString>> tips;
    for (wxToolBar* balk : {venster->geefHoofdToolBar(), venster->gridToolBar, venster->invoerToolBar})
        for (size_t i = 0; i < balk->GetToolsCount(); ++i)
        {
            auto* tool = const_cast<wxToolBarToolBase*>(balk->GetToolByPos(static_cast<int>(i)));
            if (!tool->IsSeparator() && !tool->IsControl())
                tips.emplace_back(tool, tool->GetShortHelp());
        }
    // Guards the loops below, which would pass without checking anything if the list were empty.
    ASSERT_GT(tips.size(), 20u);

    venster->GetMenuBar()->Check(MorvikVensterDB::ID_TOOLTIPS, false);
    opdracht(MorvikVensterDB::ID_TOOLTIPS);
    // Switching off empties the texts of the tools themselves. The window must therefore be able
    // to find them again, which the second half checks for each tool.
    EXPECT_EQ(app.geefToolTipsAan(), 0);
    for (const auto& [tool, tekst] : tips)
        EXPECT_TRUE(tool->GetShortHelp().empty()) << tool->GetId();

    venster->GetMenuBar()->Check(MorvikVensterDB::ID_TOOLTIPS, true);
    opdracht(MorvikVensterDB::ID_TOOLTIPS);
    EXPECT_EQ(app.geefToolTipsAan(), 1);
    for (const auto& [tool, tekst] : tips)
        EXPECT_EQ(tool->GetShortHelp(), tekst) << tool->GetId();
}

TEST_F(StaatTest, TaalKeuze)
{
    const int taal = app.geefTaal();
    const wxImage voor = venster->geefStatusBar()->geefTaalVlag()->GetBitmap().ConvertToImage();
    // Reads the flag anew at each call, so the same lambda serves before and after each dialog.
    auto vlagData = [&] {
        const wxImage beeld = venster->geefStatusBar()->geefTaalVlag()->GetBitmap().ConvertToImage();
        return std::string(reinterpret_cast<const char*>(beeld.GetData()), beeld.GetWidth() * beeld.GetHeight() * 3);
    };
    const std::string vlag = vlagData();
    // Cancel: nothing. Dutch with the restart declined: the flag of the
    // language still in effect.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_TAALKIEZEN), KiesTaal(wxLANGUAGE_DUTCH, wxID_CANCEL));
    // The helper did select Dutch in the dialog, so an unchanged language shows that Cancel
    // discards the selection.
    EXPECT_EQ(app.geefTaal(), taal);
    EXPECT_EQ(vlagData(), vlag);
    // Two dialogs are expected in this order: the language choice, answered with OK, and then the
    // question about the restart, answered with No. A missing or extra dialog fails the test.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_TAALKIEZEN), KiesTaal(wxLANGUAGE_DUTCH, wxID_OK),
                  wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_EQ(app.geefTaal(), taal);
    EXPECT_EQ(vlagData(), vlag);

    const wxArrayInt kodes = MorvikVensterDB::geefTaalKodes();
    // The codes are written as plain numbers, so a toolkit that numbers its languages differently
    // shows up here. The order counts too, as the comparison goes by position.
    const std::vector<int> verwacht = {373, 175, 161, 735, 301, 137, 130, 429, 476, 643, 423, 399, 774};
    ASSERT_EQ(kodes.size(), verwacht.size());
    for (size_t i = 0; i < verwacht.size(); ++i)
        EXPECT_EQ(kodes[i], verwacht[i]) << i;
    EXPECT_EQ(kodes.Index(wxLANGUAGE_PORTUGUESE), wxNOT_FOUND);
    EXPECT_EQ(kodes.Index(wxLANGUAGE_PORTUGUESE_BRAZILIAN), wxNOT_FOUND);
}

// German, OK, Yes to the restart: the close road runs (the database stopped
// and closed, its open stamp cleared), the window goes and the new instance
// is started, whether a database was open or not; that instance finds the
// toolkit's German texts.
class TaalHerstart : public StaatTest, public ::testing::WithParamInterface<bool>
{
};

// Runs twice, with the database open and with it closed beforehand, and expects the same restart
// in both cases.
TEST_P(TaalHerstart, NaDeSluitWeg)
{
    const bool metDatabase = GetParam();
    if (!metDatabase)
    {
        // Closing the database must not raise a dialog. The check below makes sure that the closed
        // case really starts closed.
        GEEN_DIALOOG(opdracht(wxID_CLOSE));
        ASSERT_FALSE(app.isOpen());
    }
    const int taal = app.geefTaal();
    // These records are shared by the whole process, so the traces of an earlier run are removed
    // first.
    HerstartProef::gestart().clear();
    HerstartProef::beeindigd() = 0;
    // A weak reference turns null when the window is destroyed. The plain pointer would keep its
    // old address and could not show that.
    wxWeakRef<MorvikVensterDB> oud(venster);
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_TAALKIEZEN), KiesTaal(wxLANGUAGE_GERMAN, wxID_OK),
                  wxExpectModal<wxMessageDialog>(wxID_YES));
    MorvikTest::verwerkEvents(50);
    // The results are copied before the checks, so each check below looks at the same moment.
    const std::vector<wxString> herstarts = HerstartProef::gestart();
    const int beeindigd = HerstartProef::beeindigd();
    const int gekozen = app.geefTaal();
    EXPECT_FALSE(oud) << "the window stayed";
    EXPECT_EQ(herstarts.size(), 1u);
    // Without exactly one restart and a vanished window the checks below make no sense. The
    // language is put back before returning, as it would otherwise stay German for the tests that
    // follow.
    if (oud || herstarts.size() != 1)
    {
        app.zetLokaliteit(taal, true);
        app.herstelGlobaleDiensten();
        return;
    }
    // The window has already been destroyed, so TearDown must not call Destroy on it again.
    venster = nullptr;
    EXPECT_FALSE(app.isOpen());
    // The new instance is the program's own executable, whether or not a database was open.
    EXPECT_EQ(herstarts[0], wxStandardPaths::Get().GetExecutablePath());
    EXPECT_EQ(beeindigd, 1);
    EXPECT_EQ(gekozen, wxLANGUAGE_GERMAN);
    {
        wxSQLite3Database bestand;
        bestand.Open(pad, wxEmptyString, WXSQLITE_OPEN_READONLY);
        // The value 0 is the cleared stamp. The file is opened read-only, so looking at it changes
        // nothing, and the inner block closes it before the test goes on.
        EXPECT_EQ(bestand.ExecuteScalar(wxS("pragma user_version")), 0);
    }
    // Stands in for the start of the new instance in the same process. The standard Cancel label
    // then has to come from the toolkit's own German texts, read without a shortcut mark.
    app.initLokaliteit(wxLANGUAGE_GERMAN);
    EXPECT_EQ(s(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS)), "Abbrechen");

    // Language and global services belong to the whole process, so they are put back for the tests
    // after this one.
    app.zetLokaliteit(taal, true);
    app.herstelGlobaleDiensten();
    app.geefConfig()->Write(wxS("/Operationeel/EigenHerstart"), false);
}

// Bool gives the values false and true: once with the database closed first, once with it open.
INSTANTIATE_TEST_SUITE_P(MetEnZonderDatabase, TaalHerstart, ::testing::Bool());

TEST_F(StaatTest, ValutaKeuzeGaatNaarDeVolgendeVerzamelingEnDeSchijf)
{
    // Kept to compare with after Cancel and to put back at the end.
    const Valuta oud = app.geefValuta();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VALUTAKIEZEN), KiesValuta(wxS("SEK"), wxID_CANCEL));
    EXPECT_EQ(app.geefValuta().geefKode(), oud.geefKode());
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VALUTAKIEZEN), KiesValuta(wxS("SEK"), wxID_OK));
    EXPECT_EQ(s(app.geefValuta().geefKode()), "SEK");

    {
        // The dialog is built but not shown, which is enough to see that a new collection starts
        // with the currency just chosen.
        NieuweVerzameling dialoog(venster, &app, false);
        ASSERT_NE(dialoog.valutaLabel, nullptr);
        EXPECT_EQ(s(dialoog.valutaLabel->GetLabel()), "SEK");
    }

    // Store settings now: on disk at once, the text in field 4.
    opdracht(MorvikVensterDB::ID_INSTELLINGENOPSLAAN);
    EXPECT_EQ(veld(4), "Current settings were saved successfully.");
    // A second configuration object reads the file itself, so a value that exists only in the
    // application's memory cannot pass. The default "?" makes a missing entry fail as well.
    wxFileConfig schijf(wxEmptyString, wxEmptyString, ZembrelWxConfig::geefLokaalBestandPad("Morvik"), wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
    EXPECT_EQ(s(schijf.Read(wxS("/Voorkeuren/Valuta/kode"), wxS("?"))), "SEK");
    EXPECT_TRUE(schijf.HasEntry(wxS("/Voorkeuren/panelenAchtergrondKleur")));
    EXPECT_TRUE(schijf.HasEntry(wxS("/Voorkeuren/VeldenSchoonNaToevoeging")) ||
                schijf.HasGroup(wxS("/Voorkeuren")));
    // Another application object has to read the same currency, which shows that the stored
    // setting is also used at a start.
    metTweedeApplikatie([](MorvikApplikatie& tweede) { EXPECT_EQ(s(tweede.geefValuta().geefKode()), "SEK"); });
    app.zetValuta(oud);
}

TEST_F(StaatTest, KleurenVanGridEnPanelen)
{
    MorvikGridBasis* tabel = venster->geefGridBasis();
    const wxColour rood(200, 10, 10);
    // Cancel in the choice or in the colour dialog changes nothing.
    bool kleurGevraagd = false;
    // Takes the place of the colour dialog: it fills in a colour and returns whether the user
    // confirmed. This one fills in red but returns false, so a window that ignored the return
    // value would be caught.
    venster->kleurDialoogNaad = [&](wxColour& kleur) {
        kleurGevraagd = true;
        kleur = rood;
        return false;
    };
    const wxColour voor = tabel->geefAchtergrondKleur(1, 1);
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_PROJEKTKLEUR), KiesUitLijst(1, wxID_CANCEL));
    // Cancel in the first dialog ends the command, so the colour is not asked for at all.
    EXPECT_FALSE(kleurGevraagd);
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_PROJEKTKLEUR), KiesUitLijst(1, wxID_OK));
    EXPECT_TRUE(kleurGevraagd);
    // The colour was asked for and filled in this time, yet the table keeps the old one because
    // the answer was a refusal.
    EXPECT_EQ(tabel->geefAchtergrondKleur(1, 1), voor);

    // The project view's read-only colour while a read-write collection is
    // shown: the grid keeps its colour, the assignment box takes it.
    venster->kleurDialoogNaad = [&](wxColour& kleur) {
        kleur = rood;
        return true;
    };
    // The grid's colour before the change. A collection is on show, so a new colour for the
    // project view may not reach the grid yet.
    const wxColour grid = venster->geefGrid()->GetDefaultCellBackgroundColour();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_PROJEKTKLEUR), KiesUitLijst(1, wxID_OK));
    EXPECT_EQ(tabel->geefAchtergrondKleur(1, 1), rood);
    EXPECT_EQ(venster->geefGrid()->GetDefaultCellBackgroundColour(), grid);
    EXPECT_EQ(venster->toewijzingsKader->GetBackgroundColour(), rood);

    // The panels.
    const wxColour blauw(100, 150, 250);
    venster->kleurDialoogNaad = [&](wxColour& kleur) {
        kleur = blauw;
        return true;
    };
    opdracht(MorvikVensterDB::ID_APPLIKATIEKLEUR);
    EXPECT_EQ(app.geefPanelenAchtergrondKleur(), blauw);
    // The windows that together form the coloured background. The ids below stand in the same
    // order, so entry i of one list belongs to entry i of the other.
    wxWindow* panelen[] = {venster->hoofdPaneel,        venster->gridPaneel,   venster->zoekPaneel,
                           venster->simpelZoekenPagina, venster->batchPagina,  venster->uitgebreidPagina,
                           venster->invoerScroll,       venster->zoekNotebook, venster->geefHoofdToolBar(),
                           venster->gridToolBar,        venster->invoerToolBar};
    const int ids[] = {10001, 10005, 10020, 10022, 10024, 10035, 10042, 10021, 10228, 10036, 10044};
    for (size_t i = 0; i < 11; ++i)
    {
        ASSERT_NE(panelen[i], nullptr) << i;
        // The fixed id is checked next to the colour, so a pointer that leads to another window
        // does not go unnoticed.
        EXPECT_EQ(panelen[i]->GetId(), ids[i]);
        EXPECT_EQ(panelen[i]->GetBackgroundColour(), blauw) << ids[i];
    }
    MorvikTest::verwerkEvents(100);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("staat_paneelkleur")));

    // Reset: every colour as on a first start.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_KLEURENHERSTEL), wxExpectModal<wxMessageDialog>(wxID_NO));
    // No to the question keeps the chosen blue. Only the Yes that follows resets the colours.
    EXPECT_EQ(app.geefPanelenAchtergrondKleur(), blauw);
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_KLEURENHERSTEL), wxExpectModal<wxMessageDialog>(wxID_YES));
    using namespace MorvikVensterDBKonstanten;
    EXPECT_EQ(app.geefPanelenAchtergrondKleur(), wxColour(141, 233, 195));
    EXPECT_EQ(venster->hoofdPaneel->GetBackgroundColour(), wxColour(141, 233, 195));
    // The first index is the view, 0 for collections and 1 for projects, and the second is one of
    // the three colours of that view. Entry (1, 1) was red before the reset and has to be back at
    // its default.
    EXPECT_EQ(tabel->geefAchtergrondKleur(0, 0), wxColour(240, 240, 240));
    EXPECT_EQ(tabel->geefAchtergrondKleur(0, 1), wxColour(100, 240, 100));
    EXPECT_EQ(tabel->geefAchtergrondKleur(0, 2), wxColour(255, 255, 50));
    EXPECT_EQ(tabel->geefAchtergrondKleur(1, 0), wxColour(255, 215, 0));
    EXPECT_EQ(tabel->geefAchtergrondKleur(1, 1), wxColour(50, 205, 50));
    EXPECT_EQ(tabel->geefAchtergrondKleur(1, 2), wxColour(255, 255, 50));
    // No browser window was made for it.
    for (wxWindow* w : wxTopLevelWindows)
        EXPECT_NE(w->GetName(), wxS("MorvikWebBrowser"));
}

TEST_F(StaatTest, InvoerSchakelaarsVolgenMenuEnTool)
{
    // Both switches follow the same pattern: the value itself, the menu item and the tool must
    // agree after a change, wherever it came from.
    for (int id : {MorvikVensterDB::ID_VELDENSCHOON, MorvikVensterDB::ID_AUTOONDERDEELNUMMER})
    {
        Schakelaar& schakelaar =
            id == MorvikVensterDB::ID_VELDENSCHOON ? venster->veldenSchoonNaToevoeging : venster->genereerAutoOnderdeelNummer;
        // The starting value is read and not assumed, so the test works whichever way the setting
        // stands. Two flips bring it back to that value.
        const bool voor = schakelaar.isAan();
        // Through the entry form's tool: the tool toggles itself first.
        venster->invoerToolBar->ToggleTool(id, !voor);
        wxCommandEvent e(wxEVT_TOOL, id);
        e.SetEventObject(venster->invoerToolBar);
        venster->invoerToolBar->GetEventHandler()->ProcessEvent(e);
        EXPECT_EQ(schakelaar.isAan(), !voor) << id;
        EXPECT_EQ(menuAan(id), !voor) << id;
        EXPECT_EQ(venster->invoerToolBar->GetToolState(id), !voor) << id;
        // The second flip comes as a menu command without a change of the check mark. A handler
        // that copied the mark would stay where it was, so it has to turn the switch and then set
        // both marks.
        opdracht(id);
        EXPECT_EQ(schakelaar.isAan(), voor) << id;
        EXPECT_EQ(menuAan(id), voor) << id;
        EXPECT_EQ(venster->invoerToolBar->GetToolState(id), voor) << id;
    }
}
}
