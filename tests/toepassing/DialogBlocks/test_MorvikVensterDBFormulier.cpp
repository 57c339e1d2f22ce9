// The main window's search pages, entry form, filters and preferences:
// driven as a user would under Xvfb, checked on what reaches the grid
// table and on what a new window reads back from the configuration.

#include "MorvikStatusBar.h"
#include "MorvikVensterDB.h"
#include "MorvikVensterDBKonstanten.h"
#include "../morvikTestApplikatie.h"
#include "morvikgrid.h"
#include "vensterStart.h"
#include "zembrelWxConfig.h"

#include "guitest.h"
#include "testomgeving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/cshelp.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/srchctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/valnum.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Gives the text as UTF-8 in a std::string, so that it compares with the narrow literals of
    // the tests and a failed check prints readable text. The bytes are copied because the buffer
    // behind utf8_str() may live no longer than the statement.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // Adds no state and no behaviour to the window: the using lines only make inherited members
    // public, so the tests drive the same code as the program does. A using line compiles only for
    // a member that this derived class may reach, so a member made private in the base breaks the
    // build here.
    class FormulierVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::aantalFilterKeuze;
        using MorvikVensterDB::aantalFilterWaarde;
        using MorvikVensterDB::aantalLabel;
        using MorvikVensterDB::aantalVeld;
        using MorvikVensterDB::afbeeldingFilter;
        using MorvikVensterDB::afbeeldingKnop;
        using MorvikVensterDB::afbeeldingMenu;
        using MorvikVensterDB::applyKnop;
        using MorvikVensterDB::autoToewijzing;
        using MorvikVensterDB::batchLijst;
        using MorvikVensterDB::batchMenu;
        using MorvikVensterDB::eenheidPrijs;
        using MorvikVensterDB::eenheidPrijsVeld;
        using MorvikVensterDB::gebruikAfbeeldingVertoning;
        using MorvikVensterDB::gebruikBrowser;
        using MorvikVensterDB::gebruikMaakStreepjeskode;
        using MorvikVensterDB::genereerAutoOnderdeelNummer;
        using MorvikVensterDB::gridGeinitialiseerd;
        using MorvikVensterDB::herschalingBreedte;
        using MorvikVensterDB::hoofdSplitter;
        using MorvikVensterDB::huidigeZoekMachine;
        using MorvikVensterDB::invoerPaneel;
        using MorvikVensterDB::invoerScroll;
        using MorvikVensterDB::invoerToolBar;
        using MorvikVensterDB::kolomAanpassing;
        using MorvikVensterDB::leverancierKeuze;
        using MorvikVensterDB::leverancierURLs;
        using MorvikVensterDB::onmiddelijkeDelete;
        using MorvikVensterDB::projektKolomBreedten;
        using MorvikVensterDB::queryTimer;
        using MorvikVensterDB::queryVertraging;
        using MorvikVensterDB::sashPosities;
        using MorvikVensterDB::simpelZoeken;
        using MorvikVensterDB::statischeQuery;
        using MorvikVensterDB::streepjesFilter;
        using MorvikVensterDB::valutaTekst;
        using MorvikVensterDB::verzamelingKolomBreedten;
        using MorvikVensterDB::verzamelingBreedtenBewaard;
        using MorvikVensterDB::veldenSchoonNaToevoeging;
        using MorvikVensterDB::naamVeld;
        using MorvikVensterDB::zoekMethode;
        using MorvikVensterDB::zoekNotebook;
        using MorvikVensterDB::AutoStreepjeskodeMode;
        using MorvikVensterDB::AfbeeldingAutoHerschaling;
        using MorvikVensterDB::ToonProjektToevoegingPaneel;
        using MorvikVensterDB::autoNieuweVersieControle;
        using MorvikVensterDB::sorteerOpPopulariteit;
    };

    // Builds the full name of a picture. For "batchzoeken_1280" and a folder /tmp/x the result is
    // /tmp/x/batchzoeken_1280.png. Two calls with one name give one path, so a name has to be
    // different for each picture that must be kept.
    wxString schermafdrukPad(const char* naam)
    {
        // Worked out at the first call and then kept for the whole run, so all pictures land in
        // one folder and a later change of the environment variable has no effect. A variable that
        // is set but empty counts as not set, and a new folder is made.
        static const std::string map = [] {
            const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
            return gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        }();
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    // Hands out the application's own configuration object, through which the tests plant keys
    // before a window is built and read keys after it is closed. The pointer is used unchecked, so
    // the application must already have its configuration.
    ZembrelWxConfig& config()
    {
        return *morvikApp().geefConfig();
    }

    // Every test starts from, and leaves, a configuration without window
    // preferences.
    void wisVoorkeuren()
    {
        // A window closed before writes its settings as it goes: first.
        MorvikTest::verwerkEvents(20);
        // Standing at the root keeps the current path out of the groups that are deleted below.
        // The group names are absolute, so the path does not change which groups go.
        config().SetPath(wxS("/"));
        config().DeleteGroup(wxS("/Voorkeuren"));
        config().DeleteGroup(wxS("/Operationeel"));
        config().DeleteGroup(wxS("/Gebruikersinstellingen/Venster"));
        // Writes the deletions to the file at once, so that file and memory agree when a test
        // reads the file itself or builds a window next.
        config().Flush();
    }

    // Looks for the id in the given window and its descendants. The result is null both when no
    // window has the id and when it has one of another class, so a null does not tell which;
    // callers that use the result at once rely on the id and the type being right.
    template <typename T>
    T* kind(wxWindow* venster, wxWindowID id)
    {
        return dynamic_cast<T*>(wxWindow::FindWindowById(id, venster));
    }

    // The enabled state an update rule gives an id now.
    bool ingeschakeld(wxWindow* venster, wxWindowID id)
    {
        // Plays one update event for the id by hand, without waiting for idle time and without
        // needing a real menu item or control. Nothing on screen changes, since the event's answer
        // is read here and not applied.
        wxUpdateUIEvent event(id);
        event.SetEventObject(venster);
        venster->ProcessWindowEvent(event);
        // When no handler called Enable(), the id counts as enabled, as wxWidgets leaves such an
        // item alone. So a false answer proves that a rule ran, while a true answer can also mean
        // that no rule exists for this id.
        return event.GetSetEnabled() ? event.GetEnabled() : true;
    }

    // Tests of the window without an open database. SetUp() builds no window on purpose of order:
    // a test first writes the keys it needs and then calls bouw(), because the window takes its
    // preferences while it is built. A test may go through bouw() and sluit() several times.
    class FormulierTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // An open database would change what a new window shows and enables. A failure here
            // skips the test body, but TearDown() still runs; venster is then null and sluit()
            // returns at once.
            ASSERT_FALSE(morvikApp().isOpen());
            wisVoorkeuren();
        }

        void TearDown() override
        {
            // The window goes first, because closing it writes settings. Wiping before that would
            // leave those settings behind for the next test.
            sluit();
            wisVoorkeuren();
        }

        // Does not close an earlier window: a second call without sluit() in between would lose
        // the pointer to the first one while that window stays open.
        void bouw(const wxSize& grootte = wxSize(1024, 768))
        {
            venster = new FormulierVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"),
                                           wxDefaultPosition, grootte);
            verversZonderTijd(venster);
            venster->Show();
            // Gives the new window time to be shown, laid out and painted, so that sizes,
            // positions and focus are real when the test asks for them.
            MorvikTest::verwerkEvents(150);
        }

        void sluit()
        {
            if (!venster)
                return;
            // Destroy() on a top-level window only queues it for deletion, and the object goes
            // when events are handled. The pump on the next line therefore has to come before any
            // reading of the configuration or building of a new window. The window deletes itself,
            // so there is no delete here.
            venster->Destroy();
            MorvikTest::verwerkEvents(50);
            venster = nullptr;
        }

        FormulierVenster* venster = nullptr;
    };

    // A database with collection "Parts" (quantities 4, 10 and 25).
    class FormulierDBTest : public MorvikDBTest
    {
    protected:
        // Builds the database, closes it and opens it again from its file, so that the tests see
        // data that has been through storage. Preferences are wiped before anything else starts.
        // No window is made here, because one test needs the window in its state before
        // morvikStart().
        void SetUp() override
        {
            wisVoorkeuren();
            MorvikDBTest::SetUp();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            Verzameling parts(wxS("Parts"), wxS("Drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(parts, 1), 0);
            // A fixed day, so that the stored items do not depend on the day the tests run.
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            // The quantities are chosen for the quantity filter: a limit of 1 lies below all
            // three. Tests also count on exactly three rows and look up "LM317" by name, so a
            // change to this list touches them.
            for (const auto& [naam, aantal] : {std::pair{"NE555", 4}, std::pair{"LM317", 10}, std::pair{"BC547", 25}})
            {
                const Komponent k(parts.naam, wxString::FromUTF8(naam), wxS("DIP"), wxS("Maker A"), wxS("part"),
                                  wxS("https://example.org"), wxEmptyString, wxS("Drawer 1"), aantal, 0.5f,
                                  wxEmptyString, dag, dag);
                ASSERT_EQ(app.voegToe(k, parts, 1), 0);
            }
            // The added items have to be committed before the database is stopped, since the tests
            // work on what is read back after the reopening below.
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        }

        void TearDown() override
        {
            // Order matters: the window is closed while its database is still open, then the base
            // class takes down the database, and the preferences are wiped last so that nothing
            // written on the way out survives.
            sluitVenster();
            MorvikDBTest::TearDown();
            wisVoorkeuren();
        }

        // Shows a window and then lets it take up the database that SetUp() opened. An ASSERT that
        // fails in here ends only this helper, not the test that called it; the test goes on with
        // a window that was not started.
        void bouwEnStart()
        {
            venster = new FormulierVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"),
                                           wxDefaultPosition, wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
            ASSERT_EQ(venster->morvikStart(true, false, false), 0);
            MorvikTest::verwerkEvents(100);
        }

        void sluitVenster()
        {
            // Makes a second call harmless. A test that closes its window itself is followed by
            // TearDown(), which calls this again with a null pointer.
            if (!venster)
                return;
            venster->Destroy();
            MorvikTest::verwerkEvents(50);
            venster = nullptr;
        }

        // Returns the names in the order of the rows, read from column 1 of the table. The number
        // of rows comes from the grid control and the values from the table behind it, so the
        // result holds only when events have brought the two in step.
        std::vector<std::string> gridNamen()
        {
            std::vector<std::string> namen;
            for (int rij = 0; rij < venster->geefGrid()->GetNumberRows(); ++rij)
                namen.push_back(s(venster->geefGridBasis()->GetValue(rij, 1)));
            return namen;
        }

        FormulierVenster* venster = nullptr;
    };
}

// ------------------------------------------------------------ search pages

// The field is usable while a view (not the plain result table) is shown.
TEST_F(FormulierDBTest, SimpelZoekenTypenStartDeTimerEenKeer)
{
    bouwEnStart();
    // Pulls the sash up so that the page under the grid has room for the search field, which is
    // clicked below with the real pointer.
    venster->hoofdSplitter->SetSashPosition(venster->FromDIP(100));
    venster->zoekNotebook->SetSelection(0);
    MorvikTest::verwerkEvents(150);
    ASSERT_TRUE(venster->simpelZoeken->IsShownOnScreen());
    int afgegaan = 0;
    // A handler bound at run time is called before those bound earlier and those in the event
    // table, so this one counts first. Skip() passes the event on; without it the window's own
    // timer handler would not run and the query would never be made.
    venster->Bind(
        wxEVT_TIMER,
        [&](wxTimerEvent& event) {
            ++afgegaan;
            event.Skip();
        },
        MorvikVensterDB::ID_QUERYTIMER);

    // Without a window manager the keys go where the pointer is.
    wxUIActionSimulator sim;
    const wxRect veld = venster->simpelZoeken->GetScreenRect();
    sim.MouseMove(wxPoint(veld.x + veld.width / 2, veld.y + veld.height / 2));
    MorvikTest::verwerkEvents(30);
    sim.MouseClick();
    MorvikTest::verwerkEvents(50);
    ASSERT_TRUE(sim.Text("lm317"));
    MorvikTest::verwerkEvents(20);
    EXPECT_EQ(s(venster->simpelZoeken->GetValue()), "lm317");
    // Five keys have been typed, yet one pending one-shot run is wanted: a repeating timer would
    // start the query again and again. The short pump before this stays well under the default
    // delay of 400, so the timer is still running here.
    EXPECT_TRUE(venster->queryTimer.IsRunning());
    EXPECT_TRUE(venster->queryTimer.IsOneShot());

    // Wait for the timer, then as long again: it fires once.
    MorvikTest::wachtTot([&] { return afgegaan != 0; });
    EXPECT_EQ(afgegaan, 1);
    // Takes the delay from the window and not as a number, so the wait stays long enough if the
    // default changes. A timer that was not one-shot would fire again within this time and make
    // the count 2.
    MorvikTest::verwerkEvents(venster->queryVertraging.geefWaarde() + 100);
    EXPECT_EQ(afgegaan, 1);

    // The search and cancel buttons alone start nothing.
    for (wxEventType soort : {wxEVT_SEARCH, wxEVT_SEARCH_CANCEL})
    {
        // Sent by hand to the control, so that the text stays the same and nothing but the button
        // event itself could start the timer. The timer was idle before, as it is one-shot and has
        // fired.
        wxCommandEvent event(soort, MorvikVensterDB::ID_SIMPELZOEKEN);
        event.SetEventObject(venster->simpelZoeken);
        venster->simpelZoeken->ProcessWindowEvent(event);
        EXPECT_FALSE(venster->queryTimer.IsRunning());
    }
}

// The list must neither stretch nor shrink with the window: it is measured in a small window and
// again after the window has grown.
TEST_F(FormulierTest, BatchLijstHoudtZijnGrootte)
{
    bouw(wxSize(800, 600));
    venster->hoofdSplitter->SetSashPosition(venster->FromDIP(100));
    venster->zoekNotebook->SetSelection(1);
    MorvikTest::verwerkEvents(100);
    // The size is converted by the list's own parent, so the check also holds on a scaled display:
    // with a factor of 2 the list would have to be 500 by 200.
    const wxSize verwacht = venster->batchLijst->GetParent()->FromDIP(wxSize(250, 100));
    EXPECT_EQ(venster->batchLijst->GetSize(), verwacht);
    venster->SetSize(1280, 1000);
    MorvikTest::verwerkEvents(100);
    EXPECT_EQ(venster->batchLijst->GetSize(), verwacht);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("batchzoeken_1280")));
}

TEST_F(FormulierTest, BatchKontekstMenuStuurtDeKnopIds)
{
    bouw();
    std::vector<int> items;
    wxWindow* bij = nullptr;
    // Records what the window offers as popup: the window it belongs to, the item ids in menu
    // order, and whether each item has a usable bitmap. The items are read inside the call, while
    // the menu is certainly there.
    venster->popupNaad = [&](wxMenu& menu, wxWindow* venster2) {
        bij = venster2;
        for (wxMenuItem* item : menu.GetMenuItems())
        {
            items.push_back(item->GetId());
            EXPECT_TRUE(item->GetBitmap().IsOk()) << item->GetId();
        }
    };
    wxContextMenuEvent event(wxEVT_CONTEXT_MENU, MorvikVensterDB::ID_BATCHLIJST);
    event.SetEventObject(venster->batchLijst);
    venster->batchLijst->ProcessWindowEvent(event);
    EXPECT_EQ(bij, venster->batchLijst);
    // Comparing whole vectors checks order and completeness as well as the ids. The numbers are
    // not consecutive: 10030 is not an item of this menu.
    const std::vector<int> verwacht = {10026, 10027, 10028, 10029, 10031, 10032, 10033, 10034};
    EXPECT_EQ(items, verwacht);

    // Each item sends its button's id to the window.
    std::vector<int> ontvangen;
    // These handlers are bound last, so they run first, and they do not call Skip(). The window's
    // own actions for the ids therefore stay out, and the test sees just which id arrives.
    for (int id : verwacht)
        venster->Bind(wxEVT_MENU, [&](wxCommandEvent& e) { ontvangen.push_back(e.GetId()); }, id);
    // Plays the choice of each item as a menu event sent straight to the window. The ids come from
    // the menu itself, so the final comparison fails if an item were missing, doubled or out of
    // place.
    for (wxMenuItem* item : venster->batchMenu->GetMenuItems())
    {
        wxCommandEvent menuEvent(wxEVT_MENU, item->GetId());
        venster->ProcessWindowEvent(menuEvent);
    }
    EXPECT_EQ(ontvangen, verwacht);
}

// ------------------------------------------------------------ entry form

TEST_F(FormulierTest, InvoerBeginToestand)
{
    bouw();
    // Uses the result of kind() without a check, so it may be called only with the id of a control
    // that exists and is a wxTextCtrl.
    auto tekst = [&](int id) { return s(kind<wxTextCtrl>(venster, id)->GetValue()); };
    EXPECT_EQ(tekst(MorvikVensterDB::ID_NAAM), "");
    EXPECT_EQ(tekst(MorvikVensterDB::ID_STREEPJESKODE), "");
    EXPECT_EQ(tekst(MorvikVensterDB::ID_URL), "");
    EXPECT_EQ(tekst(MorvikVensterDB::ID_EENHEIDPRIJS), "0");
    EXPECT_EQ(venster->aantalVeld->GetValue(), 1);
    EXPECT_EQ(s(venster->valutaTekst->GetLabel()), "NZD$");
    EXPECT_EQ(s(kind<wxRichTextCtrl>(venster, MorvikVensterDB::ID_BESCHRIJVING)->GetValue()), "");
    for (int id : {MorvikVensterDB::ID_VERPAKKINGUITSLUITEN, MorvikVensterDB::ID_FABRIKANTUITSLUITEN,
                   MorvikVensterDB::ID_LOKATIEUITSLUITEN})
        EXPECT_FALSE(kind<wxCheckBox>(venster, id)->GetValue()) << id;
    // Without a database each list offers a single entry and the edit part stays empty: the entry
    // is there to be picked but is not picked. The word differs between the first list and the
    // other two, so it is given per id.
    const std::vector<std::pair<int, const char*>> lijsten = {{MorvikVensterDB::ID_VERPAKKING, "Nothing"},
                                                              {MorvikVensterDB::ID_FABRIKANT, "Niets"},
                                                              {MorvikVensterDB::ID_LOKATIE, "Niets"}};
    for (const auto& [id, eerste] : lijsten)
    {
        auto* veld = kind<wxComboBox>(venster, id);
        ASSERT_NE(veld, nullptr);
        EXPECT_EQ(veld->GetCount(), 1u);
        EXPECT_EQ(s(veld->GetString(0)), eerste);
        EXPECT_EQ(s(veld->GetValue()), "");
    }
    // 10075's button is never visible: the tool of the same id stands for it.
    auto* leverancierKnop = kind<wxBitmapButton>(venster, MorvikVensterDB::ID_LEVERANCIERZOEKEN);
    ASSERT_NE(leverancierKnop, nullptr);
    EXPECT_FALSE(leverancierKnop->IsShown());
    EXPECT_NE(venster->invoerToolBar->FindById(MorvikVensterDB::ID_LEVERANCIERZOEKEN), nullptr);
    // wxToolBar counts separators and embedded controls as tools too, so this number also changes
    // when one of those is added.
    EXPECT_EQ(venster->invoerToolBar->GetToolsCount(), 8u);
    // These five are switches that keep their state. The preference tests read them with
    // GetToolState(), which would mean nothing for a plain push tool.
    for (int id : {10119, 10118, 10121, 10120, 10117})
        EXPECT_EQ(venster->invoerToolBar->FindById(id)->GetKind(), wxITEM_CHECK) << id;
    EXPECT_EQ(venster->zoekNotebook->GetPageCount(), 3u);
    EXPECT_EQ(s(venster->zoekNotebook->GetPageText(2)), "Extensive search and modification");
    // Filters start at their first meaning.
    EXPECT_EQ(venster->aantalFilterKeuze->GetSelection(), 0);
    EXPECT_EQ(venster->aantalFilterWaarde->GetValue(), 0);
    EXPECT_EQ(venster->afbeeldingFilter->GetSelection(), 0);
    EXPECT_EQ(s(kind<wxChoice>(venster, MorvikVensterDB::ID_BESCHIKBAARHEIDFILTER)->GetStringSelection()),
              "Set availability filtering");
}

TEST_F(FormulierTest, SupplierChoiceBeforePreferencesAndAfter)
{
    bouw();
    // The preferences fill the choice with the 28 suppliers, entry 3 chosen.
    EXPECT_EQ(venster->leverancierKeuze->GetCount(), 28u);
    EXPECT_EQ(venster->leverancierKeuze->GetSelection(), 3);
    // The name is compared with the constant list, so renaming a supplier needs no change here.
    // The count of 28 and the index 3 are written out, so adding a supplier or another default
    // does.
    EXPECT_EQ(s(venster->leverancierKeuze->GetString(3)), s(MorvikVensterDBKonstanten::standaardLeveranciers()[3]));
}

TEST_F(FormulierDBTest, PrijsVeldNeemtAlleenGetallenTot10Tekens)
{
    // The field takes a price while a collection is chosen.
    bouwEnStart();
    venster->zoekNotebook->SetSelection(2);
    MorvikTest::verwerkEvents(100);
    wxTextCtrl* prijs = venster->eenheidPrijsVeld;
    wxUIActionSimulator sim;
    // Keys go to the place of the pointer when there is no window manager, so the pointer is put
    // just inside the field. The position is taken after the page was selected and events were
    // handled, when the layout is final.
    sim.MouseMove(prijs->GetScreenRect().GetLeftTop() + wxPoint(8, 8));
    // Each case is typed key by key, because the filtering happens on keystrokes. From "12abc" the
    // letters are dropped and "12" remains. "12345678901" has eleven digits and the last is
    // refused, leaving "1234567890". In "12,50" the comma stays, since it is the separator for
    // thousands, even though no group of three follows it.
    struct Geval
    {
        const char* getypt;
        const char* verwacht;
    };
    // In the test program's locale wxWidgets groups thousands with ",".
    const Geval gevallen[] = {
        {"1234.5", "1234.5"},
        {"12,50", "12,50"},
        {"12abc", "12"},
        {"12345678901", "1234567890"},
    };
    for (const Geval& geval : gevallen)
    {
        prijs->SetFocus();
        // ChangeValue() empties the field without sending a text event, unlike SetValue(), so that
        // clearing up after the previous case does not look like typing to the window.
        prijs->ChangeValue(wxEmptyString);
        MorvikTest::verwerkEvents(30);
        ASSERT_TRUE(sim.Text(geval.getypt));
        MorvikTest::verwerkEvents(30);
        EXPECT_EQ(s(prijs->GetValue()), geval.verwacht) << geval.getypt;
    }
}

// Without a database the button is disabled and shows no menu; both
// clicks in the collection view are in test_MorvikVensterDBInvoerToepassen.
TEST_F(FormulierTest, AfbeeldingKnopZonderVerzamelingGeenMenu)
{
    bouw();
    // Room for the whole form below the grid.
    venster->hoofdSplitter->SetSashPosition(venster->FromDIP(100));
    venster->zoekNotebook->SetSelection(2);
    MorvikTest::verwerkEvents(150);
    // Only whether a menu was offered matters here: the pointers are collected and counted, never
    // followed.
    std::vector<wxMenu*> getoond;
    venster->popupNaad = [&](wxMenu& menu, wxWindow*) { getoond.push_back(&menu); };
    wxBitmapButton* knop = venster->afbeeldingKnop;
    // Without this the test could pass for the wrong reason: a click on a button that is not on
    // screen would not show a menu either.
    ASSERT_TRUE(knop->IsShownOnScreen());
    wxUIActionSimulator sim;
    const wxPoint midden = knop->ClientToScreen(wxPoint(knop->GetSize().x / 2, knop->GetSize().y / 2));
    sim.MouseMove(midden);
    MorvikTest::verwerkEvents(50);
    sim.MouseClick(wxMOUSE_BTN_LEFT);
    MorvikTest::verwerkEvents(100);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    MorvikTest::verwerkEvents(100);
    EXPECT_TRUE(getoond.empty());
    // The two clicks show the effect, this line the cause: the update rule itself disables the
    // button while there is no collection.
    EXPECT_FALSE(ingeschakeld(venster, MorvikVensterDB::ID_AFBEELDING));
    std::vector<int> ids;
    for (wxMenuItem* item : venster->afbeeldingMenu->GetMenuItems())
    {
        ids.push_back(item->GetId());
        EXPECT_TRUE(item->GetBitmap().IsOk()) << item->GetId();
    }
    // The menu exists and is filled although it is not shown. The order is that of the menu and
    // not of the numbers: 545 comes first and 547 before 546.
    EXPECT_EQ(ids, (std::vector<int>{545, 543, 544, 547, 546}));
}

TEST_F(FormulierTest, ApplyHulpIsEenGeheleTekst)
{
    // The whole text is one translation key, so it must match the window's text to the letter,
    // with its line breaks and curly quotes. A changed word in the window has to be changed here
    // as well, or neither half of the test finds its text.
    const std::string engels =
        "When pressed, the current selection will be used to modify an existing entry in the database. \n\nWhen no "
        "single item in the collection matches the entered parameters, the item is loaded into the collection as a new "
        "item.\n\nWhen one item already exists that matches the item's key parameters, then the item in the collection "
        "is modified with the newly entered parameters. The item's quantity is either increased or decreased, based on "
        "the green or red selection on the right of this button.\n\nAny Apply action can be reverted to the original "
        "state using the \"Undo\" button in the menu or on the toolbar.\n\nThis button is unavailable when \u201CAll "
        "collections\u201D or \u201CAll projects\u201D are shown.";
    // Help texts are kept by the help provider.
    wxSimpleHelpProvider* aanbieder = nullptr;
    // A window's help text is dropped when no provider is installed, so one has to be there before
    // bouw(). An existing provider is used as it is; aanbieder then stays null, which tells the
    // end of the test that there is nothing to remove.
    if (!wxHelpProvider::Get())
        wxHelpProvider::Set(aanbieder = new wxSimpleHelpProvider);
    {
        // Translates just the two phrases that occur inside the help text. The help must still
        // come out wholly in English, which shows that the phrases are not translated apart and
        // pasted into the sentence. The window is closed inside the block, before the translation
        // ends.
        TijdelijkeVertaling vertaling({{"All collections", "Alle verzamelingen"}, {"All projects", "Alle projekten"}});
        bouw();
        EXPECT_EQ(s(venster->applyKnop->GetHelpText()), engels);
        sluit();
    }
    {
        // Now the complete text is the key, and the translated text has to take its place as a
        // whole.
        TijdelijkeVertaling vertaling({{engels, "Hele tekst"}});
        bouw();
        EXPECT_EQ(s(venster->applyKnop->GetHelpText()), "Hele tekst");
        sluit();
    }
    // Set() returns the provider that was installed before and leaves its deletion to the caller,
    // so this both takes out and frees the one made above.
    if (aanbieder)
        delete wxHelpProvider::Set(nullptr);
}

TEST_F(FormulierTest, ToolTipsOokAlsZeUitStaan)
{
    // The switch is off while the window is built and on again before the checks. A window that
    // skipped its tool tips because they were off would fail here, as nothing would be left to
    // show after switching on.
    morvikApp().zetToolTips(0);
    bouw();
    morvikApp().zetToolTips(1);
    for (int id : std::initializer_list<int>{MorvikVensterDB::ID_NAAM, MorvikVensterDB::ID_VERPAKKING, MorvikVensterDB::ID_EENHEIDPRIJS,
                   MorvikVensterDB::ID_AANTAL, MorvikVensterDB::ID_AFBEELDING, MorvikVensterDB::ID_AANTALFILTER,
                   MorvikVensterDB::ID_BATCHVERWIJDER, int(wxID_APPLY), MorvikVensterDB::ID_LEVERANCIER})
    {
        wxWindow* control = wxWindow::FindWindowById(id, venster);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_NE(control->GetToolTip(), nullptr) << id;
    }
    // The tools' short helps follow the switch (cleared while it was off)
    // and come back when it is on again.
    EXPECT_TRUE(venster->invoerToolBar->FindById(10121)->GetShortHelp().empty());
    // Turning the switch on does not reach the tools by itself, as the line above shows. This call
    // gives them their short helps again and has to follow each change of the switch.
    venster->zetToolBarToolTips();
    EXPECT_FALSE(venster->invoerToolBar->FindById(10121)->GetShortHelp().empty());
    EXPECT_FALSE(venster->invoerToolBar->FindById(10121)->GetLongHelp().empty());
}

TEST_F(FormulierTest, SchermafdrukkenZoekPaginasEnFormulier)
{
    // The pointer away from the window: a tool tip left over from an
    // earlier test would cover part of the picture.
    wxUIActionSimulator().MouseMove(wxPoint(1279, 1023));
    MorvikTest::verwerkEvents(50);
    // The large size is that of the screen, the small one is meant to be too small for the form,
    // so that both the full layout and the scrolling are seen.
    for (const wxSize& grootte : {wxSize(1280, 1024), wxSize(800, 600)})
    {
        bouw(grootte);
        // Room for the form: the sash as a user would pull it up.
        venster->hoofdSplitter->SetSashPosition(venster->FromDIP(150));
        for (int pagina = 0; pagina < 3; ++pagina)
        {
            venster->zoekNotebook->SetSelection(static_cast<size_t>(pagina));
            MorvikTest::verwerkEvents(150);
            // Layout and repaint are asked for and then given time, so that the picture shows the
            // page in its final state and not halfway through the change of page.
            venster->Layout();
            venster->Refresh();
            MorvikTest::verwerkEvents(300);
            // The size and the page make the name unique, for example formulier_800x600_2 for the
            // last page of the small window. Without them a later picture would replace an earlier
            // one.
            const std::string naam =
                "formulier_" + std::to_string(grootte.x) + "x" + std::to_string(grootte.y) + "_" + std::to_string(pagina);
            EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad(naam.c_str())));
        }
        // No label or button text of the form cut: each is at least as wide
        // as its text in its own font.
        for (wxWindow* kind : venster->invoerPaneel->GetChildren())
        {
            // The loop variable hides the function template kind() within this loop. Other
            // controls, such as text fields, are skipped, because their contents may be longer
            // than the control. The page loop ended on page 2, so the form is the page on show
            // while its children are measured.
            if (!dynamic_cast<wxStaticText*>(kind) && !dynamic_cast<wxButton*>(kind))
                continue;
            if (kind->GetLabel().empty() || !kind->IsShown())
                continue;
            EXPECT_GE(kind->GetSize().x, kind->GetTextExtent(kind->GetLabel()).x)
                << s(kind->GetLabel()) << " at " << grootte.x << "x" << grootte.y;
        }
        // Nothing of the window wider than the screen asked for; the form
        // keeps its full size and scrolls where the page is smaller.
        EXPECT_LE(venster->GetSize().x, grootte.x);
        // The best size is what the form needs to show everything. The panel and the scrolled area
        // must be at least that wide, so a small window leads to scrolling and not to squeezed
        // controls.
        const wxSize vol = venster->invoerPaneel->GetBestSize();
        EXPECT_GE(venster->invoerPaneel->GetSize().x, vol.x);
        EXPECT_GE(venster->invoerScroll->GetVirtualSize().x, vol.x);
        EXPECT_GE(venster->invoerScroll->GetVirtualSize().y, vol.y);
        sluit();
        // The window just closed has stored its sash and page. Wiping them lets the next size
        // start from the defaults as well.
        wisVoorkeuren();
    }
}

// ------------------------------------------------------------ filters

TEST_F(FormulierDBTest, AantalFilterGrootDan5)
{
    bouwEnStart();
    MorvikGridBasis* tabel = venster->geefGridBasis();
    ASSERT_EQ(gridNamen().size(), 3u);

    venster->zoekNotebook->SetSelection(2);
    MorvikTest::verwerkEvents(50);
    // Runs the update rules of the window and its children now. Without it the enabled state would
    // change only at some later idle moment, and the check below could see the old one.
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(venster->aantalFilterWaarde->IsEnabled());

    venster->aantalFilterKeuze->SetSelection(3);
    // SetSelection() changes the control but sends no event, so the choice event is sent by hand.
    // SetInt() gives it the same index, so that control and event tell the handler the same.
    wxCommandEvent keuze(wxEVT_CHOICE, MorvikVensterDB::ID_AANTALFILTER);
    keuze.SetEventObject(venster->aantalFilterKeuze);
    keuze.SetInt(3);
    venster->aantalFilterKeuze->ProcessWindowEvent(keuze);
    EXPECT_EQ(tabel->geefAantalOperator1(), 3);
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(venster->aantalFilterWaarde->IsEnabled());

    // An arrow click gives a spin and a text event: one query.
    venster->aantalFilterWaarde->SetValue(5);
    // The refresh writes its own text into field 3, so a marker that is still there means that no
    // query ran. It is set after SetValue(), so that only the event sent below can replace it.
    venster->geefStatusBar()->SetStatusText(wxS("marker"), 3);
    wxSpinEvent spin(wxEVT_SPINCTRL, MorvikVensterDB::ID_AANTALFILTERWAARDE);
    spin.SetEventObject(venster->aantalFilterWaarde);
    spin.SetPosition(5);
    venster->aantalFilterWaarde->ProcessWindowEvent(spin);
    EXPECT_EQ(tabel->geefAantalFilter1(), 5);
    // Field 3 reports the refresh.
    EXPECT_NE(s(venster->geefStatusBar()->GetStatusText(3)), "marker");
    venster->geefStatusBar()->SetStatusText(wxS("marker"), 3);
    wxCommandEvent tekst(wxEVT_TEXT, MorvikVensterDB::ID_AANTALFILTERWAARDE);
    tekst.SetEventObject(venster->aantalFilterWaarde);
    // The text event arrives while the box still holds 5, which the table already has from the
    // spin event. The marker must survive, so the second event of the pair leaves the grid alone.
    venster->aantalFilterWaarde->ProcessWindowEvent(tekst);
    EXPECT_EQ(s(venster->geefStatusBar()->GetStatusText(3)), "marker");

    // Back to all quantities: operator 0, the value disabled and kept.
    venster->aantalFilterKeuze->SetSelection(0);
    keuze.SetInt(0);
    venster->aantalFilterKeuze->ProcessWindowEvent(keuze);
    EXPECT_EQ(tabel->geefAantalOperator1(), 0);
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(venster->aantalFilterWaarde->IsEnabled());
    // Turning the filter off must not lose the number: the user who turns it on again finds 5
    // still in the box. The three rows show that the kept number no longer filters.
    EXPECT_EQ(venster->aantalFilterWaarde->GetValue(), 5);
    EXPECT_EQ(gridNamen().size(), 3u);
}

// A real step of the spin control (the user's up key): GTK reports it as a
// spin and a text event, both reach the window, and the grid is refreshed
// once.
TEST_F(FormulierDBTest, PijlKlikOpHetAantalFilterGeeftEenQuery)
{
    bouwEnStart();
    venster->hoofdSplitter->SetSashPosition(venster->FromDIP(100));
    venster->zoekNotebook->SetSelection(2);
    MorvikTest::verwerkEvents(150);
    venster->aantalFilterKeuze->SetSelection(3);
    wxCommandEvent keuze(wxEVT_CHOICE, MorvikVensterDB::ID_AANTALFILTER);
    keuze.SetEventObject(venster->aantalFilterKeuze);
    keuze.SetInt(3);
    venster->aantalFilterKeuze->ProcessWindowEvent(keuze);
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    MorvikTest::verwerkEvents(50);
    wxSpinCtrl* spin = venster->aantalFilterWaarde;
    // The key press needs a control that is enabled and on screen. The choice event and the update
    // pass above enable it; if they did not, the test stops here and not with a puzzling count
    // later.
    ASSERT_TRUE(spin->IsEnabled());
    ASSERT_TRUE(spin->IsShownOnScreen());

    MorvikStatusBar* balk = venster->geefStatusBar();
    std::map<wxEventType, int> ontvangen;
    // Counts refreshes afterwards, at the next event or at the end. Suppose the first event
    // refreshes: it meets the marker and adds nothing, the window then overwrites field 3, the
    // second event sees that, adds 1 and puts the marker back. If the second event also refreshed,
    // the check after the wait would add another and the result would be 2.
    int verversingen = 0;
    // Runs before the table's handler of each event: a field 3 that is no
    // longer the marker means the event before refreshed the grid.
    auto teller = [&](wxCommandEvent& event) {
        ++ontvangen[event.GetEventType()];
        if (s(balk->GetStatusText(3)) != "marker")
            ++verversingen;
        balk->SetStatusText(wxS("marker"), 3);
        event.Skip();
    };
    venster->Bind(wxEVT_SPINCTRL, teller, MorvikVensterDB::ID_AANTALFILTERWAARDE);
    venster->Bind(wxEVT_TEXT, teller, MorvikVensterDB::ID_AANTALFILTERWAARDE);
    balk->SetStatusText(wxS("marker"), 3);

    // The box keeps its number, whatever the view's quantities (4 to 25).
    const int voor = spin->GetValue();
    EXPECT_EQ(voor, 0);
    // The up key in the focused control steps it as its up arrow does.
    wxUIActionSimulator sim;
    spin->SetFocus();
    // Focus arrives through events and not at once. A key sent before that would go elsewhere and
    // the value would never change.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return spin->HasFocus(); }));
    sim.Char(WXK_UP);
    MorvikTest::wachtTot([&] { return spin->GetValue() != voor; });
    // The value changes before both events need to have been handled, so the pump goes on for a
    // while. It also gives a wrong second refresh the time to show itself.
    MorvikTest::verwerkEvents(200);
    if (s(balk->GetStatusText(3)) != "marker")
        ++verversingen;
    EXPECT_EQ(spin->GetValue(), voor + 1);
    EXPECT_EQ(ontvangen[wxEVT_SPINCTRL], 1);
    EXPECT_EQ(ontvangen[wxEVT_TEXT], 1);
    EXPECT_EQ(verversingen, 1);
    // The step has to arrive in the table as well as in the box: the box goes from 0 to 1 and the
    // filter value becomes 1.
    EXPECT_EQ(venster->geefGridBasis()->geefAantalFilter1(), voor + 1);
    // Quantities 4, 10 and 25 are all above 1.
    EXPECT_EQ(gridNamen().size(), 3u);
}

// Goes through the view modes and asks the update rules in each one. The window is built here and
// not with bouwEnStart(), because the first checks need it before morvikStart(). In this test mode
// 0 is the collection view, 1 the project view and 2 the plain result table.
TEST_F(FormulierDBTest, AanwezigheidsFiltersEnGedeeldeRegels)
{
    // No database shown yet.
    venster = new FormulierVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                   wxSize(1024, 768));
    verversZonderTijd(venster);
    venster->Show();
    MorvikTest::verwerkEvents(50);
    // The nine that the result-mode rule serves: the main tool bar's choice,
    // three Data view commands, the simple search, the batch add button,
    // the popularity switch and the date and quantity filters.
    const int gedeeld[] = {10231, 10188, 10166, 10183, MorvikVensterDB::ID_SIMPELZOEKEN,
                           MorvikVensterDB::ID_BATCHTOEVOEGEN, 10118, MorvikVensterDB::ID_DATUMFILTER,
                           MorvikVensterDB::ID_AANTALFILTER};
    // No view yet: the plain result mode.
    ASSERT_EQ(venster->geefGridBasis()->geefModus(), 2);
    for (int id : gedeeld)
        EXPECT_FALSE(ingeschakeld(venster, id)) << id;
    // The collection view with nothing chosen.
    venster->geefGridBasis()->zetModus(0);
    for (int id : gedeeld)
        EXPECT_TRUE(ingeschakeld(venster, id)) << id;
    // The mode alone is enough for the nine shared ids, but the bar-code and image filters also
    // need a collection, and at this point none has been chosen in the window.
    EXPECT_FALSE(ingeschakeld(venster, MorvikVensterDB::ID_STREEPJESFILTER));
    EXPECT_FALSE(ingeschakeld(venster, MorvikVensterDB::ID_AFBEELDINGFILTER));
    // The "Quantity" label hides with its place kept.
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(venster->aantalLabel->IsShown());
    EXPECT_FALSE(venster->aantalVeld->IsEnabled());
    wxSizerItem* plek = venster->aantalLabel->GetContainingSizer()->GetItem(venster->aantalLabel);
    ASSERT_NE(plek, nullptr);
    // With this flag the sizer keeps the room of a hidden label, so the controls around it do not
    // jump when the label comes and goes.
    EXPECT_TRUE(plek->GetFlag() & wxRESERVE_SPACE_EVEN_IF_HIDDEN);

    ASSERT_EQ(venster->morvikStart(true, false, false), 0);
    MorvikTest::verwerkEvents(50);
    // A collection chosen, collection view.
    EXPECT_TRUE(ingeschakeld(venster, MorvikVensterDB::ID_STREEPJESFILTER));
    EXPECT_TRUE(ingeschakeld(venster, MorvikVensterDB::ID_AFBEELDINGFILTER));
    for (int id : gedeeld)
        EXPECT_TRUE(ingeschakeld(venster, id)) << id;
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(venster->aantalLabel->IsShown());
    EXPECT_TRUE(venster->aantalVeld->IsEnabled());

    // The combined view of all collections.
    morvikApp().kiesAlleVerzamelingen();
    ASSERT_TRUE(morvikApp().zijnAlleVerzamelingenGekozen());
    EXPECT_TRUE(ingeschakeld(venster, MorvikVensterDB::ID_STREEPJESFILTER));
    EXPECT_TRUE(ingeschakeld(venster, MorvikVensterDB::ID_AFBEELDINGFILTER));
    for (int id : gedeeld)
        EXPECT_TRUE(ingeschakeld(venster, id)) << id;

    // Project view and the plain result table.
    MorvikGridBasis* tabel = venster->geefGridBasis();
    // Separates the two rules: the project view turns the bar-code and image filters off while the
    // nine shared ids stay on. In mode 2 after this, the shared ids go off too.
    tabel->zetModus(1);
    EXPECT_FALSE(ingeschakeld(venster, MorvikVensterDB::ID_STREEPJESFILTER));
    EXPECT_FALSE(ingeschakeld(venster, MorvikVensterDB::ID_AFBEELDINGFILTER));
    for (int id : gedeeld)
        EXPECT_TRUE(ingeschakeld(venster, id)) << id;
    tabel->zetModus(2);
    for (int id : gedeeld)
        EXPECT_FALSE(ingeschakeld(venster, id)) << id;
    EXPECT_FALSE(ingeschakeld(venster, MorvikVensterDB::ID_AFBEELDINGFILTER));
    // Back to the collection view, since the filters used below are enabled only there.
    tabel->zetModus(0);

    // The image and bar-code filters reach the grid table.
    venster->afbeeldingFilter->SetSelection(2);
    wxCommandEvent keuze(wxEVT_CHOICE, MorvikVensterDB::ID_AFBEELDINGFILTER);
    keuze.SetEventObject(venster->afbeeldingFilter);
    // The event carries no index, so its own number is 0. That the table gets 2 shows that the
    // handler takes the choice from the control.
    venster->afbeeldingFilter->ProcessWindowEvent(keuze);
    EXPECT_EQ(tabel->geefAfbeeldingFilter(), 2);
    // The image filter does not query at once but starts the same delayed timer as typing in the
    // search field does.
    EXPECT_TRUE(venster->queryTimer.IsRunning());
    venster->streepjesFilter->SetSelection(1);
    wxCommandEvent streepjes(wxEVT_CHOICE, MorvikVensterDB::ID_STREEPJESFILTER);
    streepjes.SetEventObject(venster->streepjesFilter);
    venster->streepjesFilter->ProcessWindowEvent(streepjes);
    EXPECT_EQ(tabel->geefStreepjesAfbeeldingFilter(), 1);

    // The shared database rules.
    wxUpdateUIEvent e1;
    // Each rule gets a new event, because an event keeps the enabled state that an earlier handler
    // gave it. With a database open, the first rule must answer no and the other two yes.
    venster->OnGeenDatabaseUpdate(e1);
    EXPECT_FALSE(e1.GetEnabled());
    wxUpdateUIEvent e2;
    venster->OnDatabaseOpenUpdate(e2);
    EXPECT_TRUE(e2.GetEnabled());
    wxUpdateUIEvent e3;
    venster->OnDatabaseSchrijfbaarUpdate(e3);
    EXPECT_TRUE(e3.GetEnabled());
}

// ------------------------------------------------------------ preferences

TEST_F(FormulierTest, LegeVoorkeurenGevenDeStandaarden)
{
    bouw();
    EXPECT_EQ(venster->zoekMethode, 1);
    EXPECT_EQ(venster->zoekNotebook->GetSelection(), 1);
    // One place per search page, in page order; the three start alike and drift apart as the user
    // moves the sash on different pages.
    EXPECT_EQ(venster->sashPosities, (std::array<int32_t, 3>{550, 550, 550}));
    EXPECT_TRUE(venster->onmiddelijkeDelete.isAan());
    EXPECT_TRUE(venster->veldenSchoonNaToevoeging.isAan());
    EXPECT_TRUE(venster->genereerAutoOnderdeelNummer.isAan());
    EXPECT_FALSE(venster->statischeQuery.isAan());
    EXPECT_FALSE(venster->gebruikBrowser.isAan());
    EXPECT_EQ(venster->kolomAanpassing, 1);
    EXPECT_EQ(venster->huidigeZoekMachine, 1);
    EXPECT_EQ(venster->queryVertraging.geefWaarde(), 400);
    EXPECT_EQ(venster->leverancierKeuze->GetSelection(), 3);
    EXPECT_TRUE(venster->invoerToolBar->GetToolState(10117));
    EXPECT_TRUE(venster->invoerToolBar->GetToolState(10120));
    EXPECT_FALSE(venster->invoerToolBar->GetToolState(10118));
    // The lengths matter as much as the values: the collection view has 14 columns and the project
    // view 15, so the last project column has index 14.
    EXPECT_EQ(venster->verzamelingKolomBreedten, std::vector<int32_t>(14, 100));
    EXPECT_EQ(venster->projektKolomBreedten, std::vector<int32_t>(15, 100));
    EXPECT_FALSE(morvikApp().isExacteOvereenkomst());

    // The marks after the default preferences (the creation's own mark on
    // 10107 is overridden), the version-control kind none.
    wxMenuBar* balk = venster->GetMenuBar();
    // Two of these marks follow from a number: kolomAanpassing 1 marks 10110 + 1 = 10111, and
    // search engine 1 marks 10212 + 1 = 10213. Their neighbours are in the list of unmarked ids
    // below, so an extra mark in either group is noticed.
    for (int id : {10111, 10114, 10116, 10117, 10120, 10123, 10213})
        EXPECT_TRUE(balk->IsChecked(id)) << id;
    for (int id : {10107, int(wxID_STATIC), 10118, 10119, 10121, 10131, 10110, 10112, 10113, 10124, 10125, 10212, 10214,
                   10203, 10204, 10205, 10216})
        EXPECT_FALSE(balk->IsChecked(id)) << id;
    wxToolBar* hoofd = venster->geefHoofdToolBar();
    for (int id : {10203, 10204, 10205, 10216, 10233, 10241, 10242, 10096})
        EXPECT_FALSE(hoofd->GetToolState(id)) << id;
    // The static-search button shows only with static search on.
    EXPECT_FALSE(kind<wxWindow>(venster, MorvikVensterDB::ID_STATISCHZOEKEN)->IsShown());
}

// A first start whose file holds a history: the Database menu ends with
// "Quit", a separator and each stored file once.
TEST_F(FormulierTest, OpgeslagenGeschiedenisEenKeerInHetMenu)
{
    // The start drops files that are gone: these two exist.
    const std::string map = MorvikTest::nieuweMap("geschiedenis");
    const wxString een = wxString::FromUTF8(map + "/een.dbmk"), twee = wxString::FromUTF8(map + "/twee.dbmk");
    // The temporary wxFile closes its file at the end of the statement. The contents do not
    // matter, since no test step opens these files; they only have to exist.
    for (const wxString& pad : {een, twee})
        wxFile(pad, wxFile::write).Write(wxS("x"));
    config().Write(wxS("/Operationeel/GekozenBestanden/file1"), een);
    config().Write(wxS("/Operationeel/GekozenBestanden/file2"), twee);
    config().Flush();
    bouw();
    const wxMenuItemList& items = venster->GetMenuBar()->GetMenu(0)->GetMenuItems();
    // The lines below count back from the end. With fewer than four items, n - 4 would wrap around
    // to a huge index.
    ASSERT_GE(items.size(), 4u);
    const size_t n = items.size();
    // Looking from the end catches a history that was added twice: the item at n - 4 would then be
    // a file and not "Quit".
    EXPECT_EQ(items[n - 4]->GetId(), wxID_EXIT);
    EXPECT_TRUE(items[n - 3]->IsSeparator());
    EXPECT_EQ(items[n - 2]->GetId(), wxID_FILE1);
    EXPECT_EQ(items[n - 1]->GetId(), wxID_FILE2);
    EXPECT_NE(s(items[n - 2]->GetItemLabelText()).find("een.dbmk"), std::string::npos);
    EXPECT_NE(s(items[n - 1]->GetItemLabelText()).find("twee.dbmk"), std::string::npos);
    sluit();
    // Written back as read.
    EXPECT_EQ(s(config().Read(wxS("/Operationeel/GekozenBestanden/file1"), wxEmptyString)), s(een));
    EXPECT_EQ(s(config().Read(wxS("/Operationeel/GekozenBestanden/file2"), wxEmptyString)), s(twee));
    EXPECT_EQ(s(config().Read(wxS("/Operationeel/GekozenBestanden/file3"), wxEmptyString)), "");
}

namespace
{
    // Exactly one engine checked, the one the window uses.
    void zoekMachineIs(FormulierVenster* v, int index)
    {
        EXPECT_EQ(v->huidigeZoekMachine, index);
        // Index 0, 1 and 2 belong to the items 10212, 10213 and 10214. The loop looks at all
        // three, so a second mark fails just as a missing one does.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(v->GetMenuBar()->IsChecked(10212 + i), i == index) << 10212 + i;
    }
}

// Each case stores one key in an otherwise empty configuration, builds a window and checks what it
// made of the value. Three outcomes occur: the value is used, it is brought to the nearest end of
// its range, or the default takes its place.
TEST_F(FormulierTest, OpgeslagenWaardenWordenBegrensd)
{
    struct Geval
    {
        const char* sleutel;
        const char* waarde;
        std::function<void(FormulierVenster*)> controle;
    };
    // Stored numbers are not always indices. A supplier is stored as index plus 503, so 530 gives
    // 27, the last one, and 600 lies beyond it and is held at 27. An engine is stored as its menu
    // id, so 10213 gives 1, while -5 and 99999 go to the ends 0 and 2. For the query delay 1500
    // gives 499, but 70000 and -3 give the default of 400.
    const std::vector<Geval> gevallen = {
        {"/Voorkeuren/HuidigeLeverancier", "600", [](FormulierVenster* v) { EXPECT_EQ(v->leverancierKeuze->GetSelection(), 27); }},
        {"/Voorkeuren/HuidigeLeverancier", "530", [](FormulierVenster* v) { EXPECT_EQ(v->leverancierKeuze->GetSelection(), 27); }},
        {"/Voorkeuren/HuidigeLeverancier", "0", [](FormulierVenster* v) { EXPECT_EQ(v->leverancierKeuze->GetSelection(), 0); }},
        {"/Voorkeuren/HuidigeLeverancier", "zeven", [](FormulierVenster* v) { EXPECT_EQ(v->leverancierKeuze->GetSelection(), 3); }},
        {"/Voorkeuren/HuidigeZoekMachine", "-5", [](FormulierVenster* v) { zoekMachineIs(v, 0); }},
        {"/Voorkeuren/HuidigeZoekMachine", "0", [](FormulierVenster* v) { zoekMachineIs(v, 0); }},
        {"/Voorkeuren/HuidigeZoekMachine", "10213", [](FormulierVenster* v) { zoekMachineIs(v, 1); }},
        {"/Voorkeuren/HuidigeZoekMachine", "99999", [](FormulierVenster* v) { zoekMachineIs(v, 2); }},
        {"/Voorkeuren/QueryVertragingTijd", "1500", [](FormulierVenster* v) { EXPECT_EQ(v->queryVertraging.geefWaarde(), 499); }},
        {"/Voorkeuren/QueryVertragingTijd", "70000", [](FormulierVenster* v) { EXPECT_EQ(v->queryVertraging.geefWaarde(), 400); }},
        {"/Voorkeuren/QueryVertragingTijd", "-3", [](FormulierVenster* v) { EXPECT_EQ(v->queryVertraging.geefWaarde(), 400); }},
        {"/Voorkeuren/autoRijKolomBreedteBijstelling", "9", [](FormulierVenster* v) { EXPECT_EQ(v->kolomAanpassing, 1); }},
        {"/Voorkeuren/autoRijKolomBreedteBijstelling", "3", [](FormulierVenster* v) { EXPECT_EQ(v->kolomAanpassing, 3); }},
        {"/Operationeel/LaatstGebruikteZoekmethode", "7", [](FormulierVenster* v) {
             // An unknown page is not brought to the nearest one but replaced by the default, and
             // the number held by the window and the page on show have to agree.
             EXPECT_EQ(v->zoekMethode, 1);
             EXPECT_EQ(v->zoekNotebook->GetSelection(), 1);
         }},
        {"/Operationeel/LaatstGebruikteZoekmethode", "-1", [](FormulierVenster* v) { EXPECT_EQ(v->zoekMethode, 1); }},
        {"/Operationeel/Kolombreedten/Verzameling/Kolom2_Breedte", "-5",
         [](FormulierVenster* v) { EXPECT_EQ(v->verzamelingKolomBreedten[2], 100); }},
        {"/Operationeel/Kolombreedten/Projekt/Kolom14_Breedte", "77",
         [](FormulierVenster* v) { EXPECT_EQ(v->projektKolomBreedten[14], 77); }},
        {"/Operationeel/Splitters/hoofdSplitterSashY1", "-40",
         [](FormulierVenster* v) { EXPECT_EQ(v->sashPosities[1], 550); }},
        {"/Voorkeuren/LeveranciersLabel27", "Custom 5", [](FormulierVenster* v) {
             EXPECT_EQ(s(v->leverancierKeuze->GetString(27)), s(MorvikVensterDBKonstanten::standaardLeveranciers()[27]));
         }},
        {"/Voorkeuren/autoRijKolomBreedteBijstelling", "2", [](FormulierVenster* v) {
             // Value 2 marks 10110 + 2 = 10112. The default mark on 10111 has to go at the same
             // time, as the items exclude each other.
             EXPECT_TRUE(v->GetMenuBar()->IsChecked(10112));
             EXPECT_FALSE(v->GetMenuBar()->IsChecked(10111));
         }},
        {"/Voorkeuren/statischeQuery", "1", [](FormulierVenster* v) {
             EXPECT_TRUE(v->GetMenuBar()->IsChecked(wxID_STATIC));
             EXPECT_TRUE(kind<wxWindow>(v, MorvikVensterDB::ID_STATISCHZOEKEN)->IsShown());
         }},
        // A name without the list's templates up to its place is no list.
        {"/Voorkeuren/LeveranciersLabel5", "Mijn winkel", [](FormulierVenster* v) {
             EXPECT_EQ(s(v->leverancierKeuze->GetString(5)), s(MorvikVensterDBKonstanten::standaardLeveranciers()[5]));
         }},
        {"/Voorkeuren/Leverancier5", "javascript:alert(1)", [](FormulierVenster* v) {
             // An address from the file is not taken over whatever it says: this one is refused
             // and the supplier keeps its default address.
             EXPECT_EQ(s(v->leverancierURLs[5]), s(MorvikVensterDBKonstanten::standaardLeverancierURLs()[5]));
         }},
        {"/Voorkeuren/VerzamelingAchtergrondKleur", "99999999999", [](FormulierVenster* v) {
             // The number does not fit a colour of three bytes, so the default grey of 240 for
             // each part is used and not some part of the number.
             EXPECT_EQ(v->geefGridBasis()->geefAchtergrondKleur(0, 0), wxColour(240, 240, 240));
         }},
        {"/Voorkeuren/VerzamelingAchtergrondKleur", "255", [](FormulierVenster* v) {
             // The lowest byte is red: 255 is 0x0000FF and gives full red with no green or blue.
             EXPECT_EQ(v->geefGridBasis()->geefAchtergrondKleur(0, 0), wxColour(255, 0, 0));
         }},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(std::string(geval.sleutel) + " = " + geval.waarde);
        // Needed for each case, because the previous window wrote a full set of preferences when
        // it closed, and those would hide the effect of the one key written here.
        wisVoorkeuren();
        // Written as text even where a number is meant, as it would stand in a file edited by
        // hand. That is also the way to store words such as "zeven" under a number's key.
        config().Write(wxString::FromUTF8(geval.sleutel), wxString::FromUTF8(geval.waarde));
        config().Flush();
        bouw();
        geval.controle(venster);
        sluit();
    }
}

TEST_F(FormulierTest, FontUitDeVoorkeuren)
{
    const wxFont font(wxFontInfo(14).Family(wxFONTFAMILY_TELETYPE).Bold());
    config().Write(wxS("/Voorkeuren/Font/InheemseBeschrijving"), font.GetNativeFontInfoDesc());
    // The bytes run from red in the lowest to blue in the highest, so 0x00336699 must come back as
    // red 0x99, green 0x66 and blue 0x33, as the check on the text colour shows.
    config().Write(wxS("/Voorkeuren/Kleur"), long(0x00336699));
    bouw();
    EXPECT_EQ(venster->geefGrid()->GetDefaultCellFont().GetPointSize(), 14);
    EXPECT_EQ(venster->geefGrid()->GetDefaultCellFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(venster->geefGrid()->GetDefaultCellTextColour(), wxColour(0x99, 0x66, 0x33));
    sluit();

    // An unusable description leaves the grid's own font.
    wisVoorkeuren();
    config().Write(wxS("/Voorkeuren/Font/InheemseBeschrijving"), wxS("\x01\x02 niets"));
    bouw();
    // The grid's own size is 10, so this also shows that the 14 points of the first window are not
    // carried over to the second.
    EXPECT_EQ(venster->geefGrid()->GetDefaultCellFont().GetPointSize(), 10);
}

// Sets values that differ from the defaults, closes the window so that it writes them, and builds
// a new one that has to read the same values back. A key that is written but not read, or the
// reverse, shows up as a default in the second half.
TEST_F(FormulierTest, RondgangDoorDeSleuteltabel)
{
    // Makes the window believe that the web browser can run, so the stored "on" is accepted
    // wherever the test runs. The hook is static and outlives the window, which is why the end of
    // the test sets it back.
    MorvikVensterDB::webBrowserNaad = [] { return true; };
    bouw();
    // Flip every kind of preference as the window holds it.
    venster->autoNieuweVersieControle.zet(1);
    venster->statischeQuery.zet(1);
    venster->onmiddelijkeDelete.zet(0);
    venster->gebruikBrowser.zet(1);
    venster->gebruikAfbeeldingVertoning.zet(1);
    venster->gebruikMaakStreepjeskode.zet(1);
    venster->veldenSchoonNaToevoeging.zet(0);
    venster->genereerAutoOnderdeelNummer.zet(0);
    venster->sorteerOpPopulariteit.zet(1);
    venster->AutoStreepjeskodeMode.zet(1);
    venster->AfbeeldingAutoHerschaling.zet(1);
    venster->ToonProjektToevoegingPaneel.zet(1);
    venster->autoToewijzing->SetValue(true);
    venster->kolomAanpassing = 3;
    venster->herschalingBreedte = 640;
    venster->queryVertraging.zet(700);
    venster->huidigeZoekMachine = 2;
    venster->invoerToolBar->ToggleTool(10119, true);
    morvikApp().zetHoofdletterGevoelig(true);
    morvikApp().zetExacteOvereenkomst(true);
    // Six different colours, with different parts as well, so that a mix-up of view, index or red
    // and blue cannot go unnoticed.
    const wxColour kleuren[2][3] = {{wxColour(1, 2, 3), wxColour(4, 5, 6), wxColour(7, 8, 9)},
                                    {wxColour(10, 11, 12), wxColour(13, 14, 15), wxColour(16, 17, 18)}};
    for (int view = 0; view < 2; ++view)
        for (int index = 0; index < 3; ++index)
            venster->geefGridBasis()->zetAchtergrondKleur(view, kleuren[view][index], index);
    const wxFont font(wxFontInfo(13).Family(wxFONTFAMILY_TELETYPE).Italic());
    venster->geefGrid()->SetDefaultCellFont(font);
    venster->geefGrid()->SetDefaultCellTextColour(wxColour(200, 10, 20));
    venster->leverancierKeuze->SetSelection(27);
    venster->verzamelingKolomBreedten[4] = 321;
    // As a width the user set: kept and written.
    venster->verzamelingBreedtenBewaard = true;
    venster->zoekNotebook->SetSelection(2);
    ASSERT_TRUE(sleepSash(venster->hoofdSplitter, 333));
    // The splitter may put the sash elsewhere than at the 333 asked for, so the real place is read
    // back and used for comparison. Page 2 was selected just before, so this place belongs to
    // sashPosities[2].
    const int sash = venster->hoofdSplitter->GetSashPosition();
    sluit();
    // These two switches live in the application and survive the window. Turning them off here
    // means that finding them on later can come only from the configuration.
    morvikApp().zetHoofdletterGevoelig(false);
    morvikApp().zetExacteOvereenkomst(false);

    bouw();
    EXPECT_TRUE(venster->autoNieuweVersieControle.isAan());
    EXPECT_TRUE(venster->statischeQuery.isAan());
    EXPECT_FALSE(venster->onmiddelijkeDelete.isAan());
    EXPECT_TRUE(venster->gebruikBrowser.isAan());
    EXPECT_FALSE(venster->veldenSchoonNaToevoeging.isAan());
    EXPECT_FALSE(venster->genereerAutoOnderdeelNummer.isAan());
    EXPECT_TRUE(venster->sorteerOpPopulariteit.isAan());
    EXPECT_TRUE(venster->AutoStreepjeskodeMode.isAan());
    EXPECT_TRUE(venster->AfbeeldingAutoHerschaling.isAan());
    EXPECT_TRUE(venster->ToonProjektToevoegingPaneel.isAan());
    EXPECT_TRUE(venster->autoToewijzing->GetValue());
    EXPECT_EQ(venster->kolomAanpassing, 3);
    EXPECT_EQ(venster->herschalingBreedte, 640);
    EXPECT_EQ(venster->queryVertraging.geefWaarde(), 700);
    EXPECT_EQ(venster->huidigeZoekMachine, 2);
    EXPECT_TRUE(morvikApp().isHoofdletterGevoelig());
    EXPECT_TRUE(morvikApp().isExacteOvereenkomst());
    // The criteria tool bar shows the switches.
    EXPECT_TRUE(venster->invoerToolBar->GetToolState(10119));
    EXPECT_TRUE(venster->invoerToolBar->GetToolState(10118));
    // 10117 and 10120 are on by default, so seeing them off proves that a stored "off" is read and
    // not mistaken for a missing key.
    EXPECT_FALSE(venster->invoerToolBar->GetToolState(10117));
    EXPECT_FALSE(venster->invoerToolBar->GetToolState(10120));
    EXPECT_TRUE(venster->invoerToolBar->GetToolState(10121));
    for (int view = 0; view < 2; ++view)
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(venster->geefGridBasis()->geefAchtergrondKleur(view, index), kleuren[view][index]);
    EXPECT_EQ(venster->geefGrid()->GetDefaultCellFont().GetPointSize(), 13);
    EXPECT_EQ(venster->geefGrid()->GetDefaultCellFont().GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_EQ(venster->geefGrid()->GetDefaultCellTextColour(), wxColour(200, 10, 20));
    EXPECT_EQ(venster->leverancierKeuze->GetSelection(), 27);
    EXPECT_EQ(venster->verzamelingKolomBreedten[4], 321);
    EXPECT_EQ(venster->zoekMethode, 2);
    EXPECT_EQ(venster->sashPosities[2], sash);
    EXPECT_EQ(venster->zoekNotebook->GetSelection(), 2);
    // The stored place is kept; the sash itself stands there or higher, as
    // far as the page in use needs to show whole in this window.
    EXPECT_LE(venster->hoofdSplitter->GetSashPosition(), sash);

    // Menu marks and tools as the switches stand.
    wxMenuBar* balk = venster->GetMenuBar();
    // kolomAanpassing 3 gives 10110 + 3 = 10113 and engine 2 gives 10212 + 2 = 10214; the default
    // marks 10111 and 10213 must be gone, as the next loop checks.
    for (int id : {10107, int(wxID_STATIC), 10203, 10204, 10205, 10118, 10119, 10121, 10131, 10113, 10214})
        EXPECT_TRUE(balk->IsChecked(id)) << id;
    for (int id : {10116, 10117, 10120, 10111, 10212, 10213})
        EXPECT_FALSE(balk->IsChecked(id)) << id;
    wxToolBar* hoofd = venster->geefHoofdToolBar();
    for (int id : {10203, 10204, 10205, 10233, 10241, 10242})
        EXPECT_TRUE(hoofd->GetToolState(id)) << id;
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10203));
    // The application and the static hook are shared with the tests that follow, so what this test
    // changed in them is put back by hand. TearDown() takes care of the window and the
    // configuration only.
    morvikApp().zetHoofdletterGevoelig(false);
    morvikApp().zetExacteOvereenkomst(false);
    MorvikVensterDB::webBrowserNaad = nullptr;
}

// Where WebKit is missing the browser cannot run: a stored "on" leaves its
// item and tool unchecked, and its rule keeps them so.
TEST_F(FormulierTest, ZonderWebKitBlijftDeBrowserUit)
{
    config().Write(wxS("/Voorkeuren/gebruikBrowser"), 1L);
    config().Flush();
    // Has to be set before bouw(), since the window decides while it is built whether the stored
    // choice can be honoured.
    MorvikVensterDB::webBrowserNaad = [] { return false; };
    bouw();
    EXPECT_FALSE(venster->gebruikBrowser.isAan());
    EXPECT_FALSE(venster->GetMenuBar()->IsChecked(10203));
    EXPECT_FALSE(venster->geefHoofdToolBar()->GetToolState(10203));
    // Checked by some other path: the next pass unchecks it.
    venster->GetMenuBar()->Check(10203, true);
    venster->geefHoofdToolBar()->ToggleTool(10203, true);
    // Sends the update events for the items of one menu without opening it. The tool bar is not
    // part of that menu and needs its own pass on the next line.
    venster->GetMenuBar()->GetMenu(6)->UpdateUI(venster);
    venster->geefHoofdToolBar()->UpdateWindowUI(wxUPDATE_UI_NONE);
    EXPECT_FALSE(venster->GetMenuBar()->IsChecked(10203));
    EXPECT_FALSE(venster->geefHoofdToolBar()->GetToolState(10203));
    sluit();

    // With WebKit the stored choice stands.
    MorvikVensterDB::webBrowserNaad = [] { return true; };
    // Stored anew, because the window that just closed had its browser off and may have written
    // that over the value from the start of the test.
    config().Write(wxS("/Voorkeuren/gebruikBrowser"), 1L);
    config().Flush();
    bouw();
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10203));
    EXPECT_TRUE(venster->geefHoofdToolBar()->GetToolState(10203));
    // The same update pass as before must now leave the mark alone, so the rule depends on whether
    // the browser can run and does not simply clear the item.
    venster->GetMenuBar()->GetMenu(6)->UpdateUI(venster);
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10203));
    venster->gebruikBrowser.zet(0);
    sluit();
    MorvikVensterDB::webBrowserNaad = nullptr;
}

// A hand-edited file with nothing usable in it: the window opens with the
// defaults of those keys.
TEST_F(FormulierTest, OnzinInHetBestandGeeftDeStandaarden)
{
    // Fourteen keys share these seven strings in turn, so each string is used twice. "12abc" goes
    // to the column adjustment and must not be read as 12; "0x10" goes to the supplier and to a
    // project column width and must not be read as 16. Adding or moving a key shifts which string
    // the later keys get.
    const char* onzin[] = {"", "abc", "12abc", "1e99", "-99999999999999999999", "0x10", " "};
    int i = 0;
    for (const char* sleutel :
         {"/Voorkeuren/onmiddelijkeDelete", "/Voorkeuren/veldenSchoonNaToevoeging", "/Voorkeuren/autoRijKolomBreedteBijstelling",
          "/Voorkeuren/autoOverslaanSchalingCelStringGrootte", "/Voorkeuren/QueryVertragingTijd",
          "/Voorkeuren/HuidigeLeverancier", "/Voorkeuren/HuidigeZoekMachine", "/Voorkeuren/ProjektAchtergrondKleur",
          "/Voorkeuren/AfbeeldingAutoHerschaling/xSchaal", "/Operationeel/LaatstGebruikteZoekmethode",
          "/Operationeel/Splitters/hoofdSplitterSashY1", "/Operationeel/Kolombreedten/Verzameling/Kolom0_Breedte",
          "/Operationeel/Kolombreedten/Projekt/Kolom14_Breedte", "/Operationeel/Webbrowser/webBrowserXGrootte"})
        config().Write(wxString::FromUTF8(sleutel), wxString::FromUTF8(onzin[i++ % 7]));
    config().Flush();
    bouw();
    EXPECT_TRUE(venster->onmiddelijkeDelete.isAan());
    EXPECT_TRUE(venster->veldenSchoonNaToevoeging.isAan());
    EXPECT_EQ(venster->kolomAanpassing, 1);
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10111));
    EXPECT_EQ(venster->queryVertraging.geefWaarde(), 400);
    EXPECT_EQ(venster->leverancierKeuze->GetSelection(), 3);
    EXPECT_EQ(venster->huidigeZoekMachine, 1);
    // The default for the project view, which is stored as 0x00D7FF: red 0xFF is 255, green 0xD7
    // is 215 and blue is 0.
    EXPECT_EQ(venster->geefGridBasis()->geefAchtergrondKleur(1, 0), wxColour(255, 215, 0));
    EXPECT_EQ(venster->herschalingBreedte, 256);
    EXPECT_EQ(venster->zoekMethode, 1);
    EXPECT_EQ(venster->sashPosities[1], 550);
    EXPECT_EQ(venster->verzamelingKolomBreedten[0], 100);
    EXPECT_EQ(venster->projektKolomBreedten[14], 100);
}

TEST_F(FormulierTest, GeenOpslagNaDatabaseFout)
{
    // The file as a normal exit leaves it, with the browser on.
    bouw();
    venster->gebruikBrowser.zet(1);
    sluit();
    const wxString bestand = ZembrelWxConfig::geefLokaalBestandPad(wxS("Morvik"));
    // Flushes first, because the configuration may still hold changes in memory that the file does
    // not have. The check on opening is an EXPECT, since an ASSERT cannot be used in a function
    // that returns a value.
    auto leesBestand = [&] {
        config().Flush();
        wxFile f(bestand);
        wxString tekst;
        EXPECT_TRUE(f.IsOpened());
        f.ReadAll(&tekst);
        return s(tekst);
    };
    const std::string voor = leesBestand();
    ASSERT_NE(voor.find("gebruikBrowser=1"), std::string::npos);

    bouw();
    // A change that must not reach the file: it is made before saving is turned off, and the
    // comparison at the end would show it.
    venster->statischeQuery.zet(1);
    venster->zetInstellingenNietOpslaan(true);
    sluit();
    std::string na = leesBestand();
    // The browser's line is the one difference allowed after a close without saving. It is put
    // back to 1 in the text read from the file, and everything else must then equal the earlier
    // text character for character, the static search included.
    const size_t plek = na.find("gebruikBrowser=0");
    // A missing line has to stop the test here, because replace() with npos as its position would
    // throw.
    ASSERT_NE(plek, std::string::npos);
    na.replace(plek, std::string("gebruikBrowser=0").size(), "gebruikBrowser=1");
    EXPECT_EQ(na, voor);
}


// With no preferences stored, opening and closing a window must leave a complete set of defaults
// in the configuration.
TEST_F(FormulierTest, SchrijverZetDeStandaardenNaLegeVoorkeuren)
{
    bouw();
    sluit();
    // These are the stored forms, which differ from what the window holds: supplier index 3 is
    // written as 506 and engine index 1 as its menu id 10213. The colours have red in the lowest
    // byte, so 0x00D7FF stands for 255, 215, 0.
    const std::vector<std::pair<const char*, long>> verwacht = {
        {"/Voorkeuren/autoNieuweVersieControle", 0},
        {"/Voorkeuren/statischeQuery", 0},
        {"/Voorkeuren/onmiddelijkeDelete", 1},
        {"/Voorkeuren/gebruikBrowser", 0},
        {"/Voorkeuren/veldenSchoonNaToevoeging", 1},
        {"/Voorkeuren/genereerAutoOnderdeelNummer", 1},
        {"/Voorkeuren/autoRijKolomBreedteBijstelling", 1},
        {"/Voorkeuren/autoOverslaanSchalingCelStringGrootte", 100},
        {"/Voorkeuren/Hoofdlettergevoeligheid", 0},
        {"/Voorkeuren/ExacteOvereenkomstZoekaktie", 0},
        {"/Voorkeuren/AfbeeldingAutoHerschaling/xSchaal", 256},
        {"/Voorkeuren/QueryVertragingTijd", 400},
        {"/Voorkeuren/VerzamelingAchtergrondKleur", 0xF0F0F0},
        {"/Voorkeuren/ProjektAchtergrondKleur", 0x00D7FF},
        {"/Voorkeuren/HuidigeLeverancier", 506},
        {"/Voorkeuren/HuidigeZoekMachine", 10213},
        {"/Operationeel/LaatstGebruikteZoekmethode", 1},
        {"/Operationeel/Webbrowser/webBrowserXGrootte", 760},
    };
    for (const auto& [sleutel, waarde] : verwacht)
    {
        // A start value that no key is expected to have, so that a failed read cannot pass for a
        // match with a default such as 0.
        long gelezen = -12345;
        EXPECT_TRUE(config().Read(wxString::FromUTF8(sleutel), &gelezen)) << sleutel;
        EXPECT_EQ(gelezen, waarde) << sleutel;
    }
    EXPECT_EQ(s(config().Read(wxS("/Voorkeuren/LeveranciersLabel27"), wxEmptyString)),
              s(MorvikVensterDBKonstanten::standaardLeveranciers()[27]));
    // With no browser page known, no key is written for it, under neither of the two groups.
    EXPECT_FALSE(config().HasEntry(wxS("/Operationeel/Webbrowser/webBrowserBladzijde")));
    EXPECT_FALSE(config().HasEntry(wxS("/Voorkeuren/webBrowserBladzijde")));
}

// The image viewer and the bar-code manager keep their places in groups of
// their own (the same key names in both); the window, while it has
// neither, leaves what is stored there as it is.
TEST_F(FormulierTest, ViewerEnStreepjesKodeBeheerHoudenHunGroep)
{
    // The two groups use the same key names, so the numbers all differ: had one group been read or
    // written in place of the other, 11 would turn up where 55 belongs.
    const std::vector<std::pair<const char*, long>> opgeslagen = {
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningXkoord", 11},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningYkoord", 22},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningXGrootte", 733},
        {"/Operationeel/Afbeeldingvertoning/afbeeldingVertoningYGrootte", 544},
        {"/Operationeel/MaakStreepjeskode/afbeeldingVertoningXkoord", 55},
        {"/Operationeel/MaakStreepjeskode/afbeeldingVertoningYkoord", 66},
    };
    for (const auto& [sleutel, waarde] : opgeslagen)
        config().Write(wxString::FromUTF8(sleutel), waarde);
    config().Flush();
    bouw();
    sluit();
    for (const auto& [sleutel, waarde] : opgeslagen)
        EXPECT_EQ(config().ReadLong(wxString::FromUTF8(sleutel), -1), waarde) << sleutel;
    // No size was stored for the second group, so none may appear, neither as a default nor copied
    // from the first group.
    EXPECT_FALSE(config().HasEntry(wxS("/Operationeel/MaakStreepjeskode/afbeeldingVertoningXGrootte")));
}

// The decimal and thousands separators are the locale's; both can be
// typed as the field shows them.
TEST_F(FormulierDBTest, PrijsVeldInDeTaalVanDeGebruiker)
{
    struct Geval
    {
        wxLanguage taal;
        const char* getypt;
        const char* getoond;
        // The value read; negative: not a price.
        float waarde;
    };
    // "1.234,5" in Dutch has a point for thousands and a comma for decimals and is read as 1234.5.
    // "1234.5" in Dutch is shown as typed but refused, because the point would have to start a
    // group of three digits. Letters never reach the field, so "12x.5y" becomes "12.5".
    const Geval gevallen[] = {
        {wxLANGUAGE_ENGLISH_US, "1234.5", "1234.5", 1234.5f},
        {wxLANGUAGE_ENGLISH_US, "1,234.5", "1,234.5", 1234.5f},
        // Typed, but no group of three: shown as typed, never read as 1250.
        {wxLANGUAGE_ENGLISH_US, "12,50", "12,50", -1.0f},
        // A separator where no group can end, or after the decimals: kept
        // as typed, so that the reader refuses what the user typed.
        {wxLANGUAGE_ENGLISH_US, ",1,,2.3,4", ",1,,2.3,4", -1.0f},
        {wxLANGUAGE_ENGLISH_US, "12x.5y", "12.5", 12.5f},
        {wxLANGUAGE_DUTCH, "12,50", "12,50", 12.5f},
        {wxLANGUAGE_DUTCH, "1.234,5", "1.234,5", 1234.5f},
        {wxLANGUAGE_DUTCH, "1234.5", "1234.5", -1.0f},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.getypt);
        // The locale lasts as long as this object, and the previous one returns at the end of each
        // turn of the loop. It has to be set before the window is built, and the window has to be
        // closed before it ends.
        wxLocale taal;
        if (!taal.Init(geval.taal, wxLOCALE_DONT_LOAD_DEFAULT))
            GTEST_SKIP() << "locale not installed";
        bouwEnStart();
        venster->hoofdSplitter->SetSashPosition(venster->FromDIP(100));
        venster->zoekNotebook->SetSelection(2);
        MorvikTest::verwerkEvents(100);
        wxTextCtrl* prijs = venster->eenheidPrijsVeld;
        wxUIActionSimulator sim;
        sim.MouseMove(prijs->GetScreenRect().GetLeftTop() + wxPoint(8, 8));
        prijs->SetFocus();
        prijs->ChangeValue(wxEmptyString);
        MorvikTest::verwerkEvents(30);
        ASSERT_TRUE(sim.Text(geval.getypt));
        MorvikTest::verwerkEvents(30);
        EXPECT_EQ(s(prijs->GetValue()), geval.getoond);
        // The validator must refuse exactly the cases marked with a negative value. The text stays
        // in the field either way; what counts is whether it can be taken over as a price.
        EXPECT_EQ(prijs->GetValidator()->TransferFromWindow(), geval.waarde >= 0.0f);
        if (geval.waarde >= 0.0f)
        {
            EXPECT_FLOAT_EQ(venster->eenheidPrijs, geval.waarde);
        }
        sluitVenster();
    }
}

// Each search page keeps its own sash; a page change empties the form, the
// search method follows the page and the selected item comes back after
// the new query.
TEST_F(FormulierDBTest, PaginaWisselHoudtDeSashPerPaginaEnWistHetFormulier)
{
    bouwEnStart();
    venster->zoekNotebook->SetSelection(0);
    MorvikTest::verwerkEvents(50);
    ASSERT_TRUE(sleepSash(venster->hoofdSplitter, venster->FromDIP(150)));
    // The place is read back because the splitter may not put the sash exactly where it was asked
    // for. The same is done for page 2, and the two have to differ, or finding the right one again
    // later would prove nothing.
    const int sash0 = venster->hoofdSplitter->GetSashPosition();
    venster->zoekNotebook->SetSelection(2);
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(venster->zoekMethode, 2);
    ASSERT_TRUE(sleepSash(venster->hoofdSplitter, venster->FromDIP(260)));
    const int sash2 = venster->hoofdSplitter->GetSashPosition();
    ASSERT_NE(sash0, sash2);

    // Set without an event, so no query for "NE555" starts here. The text is there just to be
    // cleared by the change of page.
    venster->naamVeld->ChangeValue(wxS("NE555"));
    wxGrid* grid = venster->geefGrid();
    const std::vector<std::string> namen = gridNamen();
    const auto lm317 = std::find(namen.begin(), namen.end(), "LM317");
    ASSERT_NE(lm317, namen.end());
    // The row is looked up by name, so the test does not depend on the order in which the grid
    // sorts the three items.
    grid->SelectRow(static_cast<int>(lm317 - namen.begin()));

    // SetSelection() of a notebook sends the page events, unlike ChangeSelection(), so the window
    // reacts as it does to a click on the tab.
    venster->zoekNotebook->SetSelection(0);
    MorvikTest::verwerkEvents(150);
    EXPECT_EQ(venster->zoekMethode, 0);
    EXPECT_EQ(venster->hoofdSplitter->GetSashPosition(), sash0);
    EXPECT_TRUE(venster->naamVeld->GetValue().empty());
    // All three items are listed, so the name that stood in the form does not narrow the new
    // query.
    EXPECT_EQ(gridNamen().size(), 3u);
    const wxArrayInt gekozen = grid->GetSelectedRows();
    ASSERT_EQ(gekozen.size(), 1u);
    // Compares the name and not the row number, since the query after the page change fills the
    // grid again and the item may stand in another row.
    EXPECT_EQ(gridNamen()[static_cast<size_t>(gekozen[0])], "LM317");

    venster->zoekNotebook->SetSelection(2);
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(venster->hoofdSplitter->GetSashPosition(), sash2);
}
}
