// The main window's query runs: reading the entry form, the refresh and its
// adaptive delay, the entry-form mode, the grid's cell types and editors,
// and the pending project assignments. Driven under Xvfb on a real
// database; checked on the grid, the status bar and the database file.

#include "MorvikStatusBar.h"
#include "MorvikVensterDB.h"
#include "../dialoogProef.h"
#include "../gridCelProef.h"
#include "../morvikTestApplikatie.h"
#include "../programmaProef.h"
#include "fastGridCellChoiceEditor.h"
#include "morvikAfbeeldingRenderer.h"
#include "morvikgrid.h"
#include "zembrelGridCellChoiceRenderer.h"
#include "zembrelWxConfig.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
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

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // The UTF-8 buffer from utf8_str() is a temporary, so its text is copied into a std::string
    // before it goes. The checks compare and print std::string, which lets gtest show both sides
    // readably when they differ.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // Adds no state or behaviour: the using-declarations make inherited members public so the
    // tests can set and read them directly, and the first one inherits the constructors. A member
    // of the base that a test needs has to be listed here, and must be at least protected in the
    // base.
    class ZoekVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::aantalFilterKeuze;
        using MorvikVensterDB::aantalFilterWaarde;
        using MorvikVensterDB::andereEditorControls;
        using MorvikVensterDB::autoToewijzing;
        using MorvikVensterDB::eenheidPrijsVeld;
        using MorvikVensterDB::fabrikantVeld;
        using MorvikVensterDB::genereerAutoOnderdeelNummer;
        using MorvikVensterDB::hoofdSplitter;
        using MorvikVensterDB::invoerPaneel;
        using MorvikVensterDB::invoerScroll;
        using MorvikVensterDB::invoerToolBar;
        using MorvikVensterDB::keuzeEditorControls;
        using MorvikVensterDB::kolomAanpassing;
        using MorvikVensterDB::lokatieVeld;
        using MorvikVensterDB::naamVeld;
        using MorvikVensterDB::opgeslagenQueryKeuze;
        using MorvikVensterDB::projektToewijzingen;
        using MorvikVensterDB::queryTijdGemiddelde;
        using MorvikVensterDB::queryTimer;
        using MorvikVensterDB::queryVertraging;
        using MorvikVensterDB::simpelZoeken;
        using MorvikVensterDB::statischeQuery;
        using MorvikVensterDB::statistiekLabels;
        using MorvikVensterDB::statistiekWaarden;
        using MorvikVensterDB::streepjesKodeVeld;
        using MorvikVensterDB::toewijzingsKader;
        using MorvikVensterDB::urlVeld;
        using MorvikVensterDB::verpakkingVeld;
        using MorvikVensterDB::vragenStil;
        using MorvikVensterDB::zoekMethode;
        using MorvikVensterDB::zoekNotebook;
        using MorvikVensterDB::zetStatusTekst;
    };

    // Builds the full path of a PNG from a bare name without extension. The names are fixed per
    // test, so a second call with the same name gives the same path within one run.
    wxString schermafdrukPad(const char* naam)
    {
        // A function-local static is initialised once per process, so the screenshots named
        // through this function end up together in one directory instead of a new one per call.
        static const std::string map = [] {
            const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
            // An environment variable that is set but empty counts as not set; otherwise the path
            // would start at the file system root.
            return gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        }();
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    // Removes three groups of stored settings. It runs at both ends of a test: at the start
    // against settings left by something earlier, at the end so that what this test's window
    // stored does not change the start of the next one.
    void wisVoorkeuren()
    {
        // The path is put back at the root before the groups are deleted, so the configuration
        // object does not stand inside a group that is about to disappear.
        ZembrelWxConfig& config = *morvikApp().geefConfig();
        config.SetPath(wxS("/"));
        config.DeleteGroup(wxS("/Voorkeuren"));
        config.DeleteGroup(wxS("/Operationeel"));
        config.DeleteGroup(wxS("/Gebruikersinstellingen/Venster"));
        config.Flush();
    }

    // A clock the test moves: every refresh takes the next duration.
    struct TestKlok
    {
        std::vector<int64_t> duren;  // milliseconds per refresh
        // Index of the duration the next refresh takes. Once it reaches the end of duren, further
        // refreshes take no time at all.
        size_t volgende = 0;
        // Microseconds, which is why a duration in milliseconds is multiplied by 1000 before it is
        // added.
        int64_t nu = 1000000;
        // True between the reading at the start of a refresh and the one at its end; this is how
        // the clock tells the two apart.
        bool inRefresh = false;
        // Relies on being read exactly twice per refresh. With duren {50} the first reading gives
        // 1000000 and the second 1050000, a refresh of 50 ms. An extra or missing reading would
        // swap start and end for the refreshes that follow.
        int64_t operator()()
        {
            if (inRefresh && volgende < duren.size())
                nu += duren[volgende++] * 1000;
            inRefresh = !inRefresh;
            return nu;
        }
    };

    // Collections: 1 "Parts" (R1/0805 and NE555/DIP, both by Maker A in
    // Drawer 1), 2 "Solo" (R10/0805 only), 3 "Twenty" (quantities 1..20),
    // 4 "Hundred" (100 items) and 5 "HundredOne" (101); projects A, B, C, a.
    class ZoekTest : public MorvikDBTest
    {
    protected:
        // Fills a new database, closes it and opens it again from its path, so that the window of
        // a test starts on a stored file and not on a half-built one. The order matters: lookup
        // rows come before the items that refer to them by id, and a collection exists before its
        // triggers, the view over the collections and its items.
        void SetUp() override
        {
            wisVoorkeuren();
            MorvikDBTest::SetUp();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            // The ids are given explicitly because item() refers to them: packaging 1 is 0805, 2
            // is DIP, and there is one manufacturer and one location, both with id 1.
            sql("insert into verpakkingen(id,naam) values(1,'0805'),(2,'DIP')");
            sql("insert into fabrikanten(id,naam) values(1,'Maker A')");
            sql("insert into lokaties(id,naam) values(1,'Drawer 1')");
            const char* labels[] = {"Parts", "Solo", "Twenty", "Hundred", "HundredOne"};
            // n numbers the tables from 1 while labels counts from 0. For n = 3 this makes table
            // komponenten3 with view kompZicht3 and label "Twenty"; several tests use these table
            // names directly in their SQL.
            for (int n = 1; n <= 5; ++n)
            {
                const wxString nr = wxString::Format(wxS("%d"), n);
                ASSERT_EQ(sql(wxS("insert into verzamelingen(naam,zicht,label,valutasymbool) values('komponenten") + nr +
                              wxS("','kompZicht") + nr + wxS("','") + labels[n - 1] + wxS("','EUR')")),
                          0);
                ASSERT_EQ(app.maakVerzamelingTriggers(wxS("komponenten") + nr, true), 0);
            }
            ASSERT_EQ(app.maakAlleVerzamelingenZicht(true), 0);
            // Quantities 5 and 4 at the fixed price of 0.50 make the total of 4.50 that the
            // statistics test starts from.
            item(1, "R1", 5, 1);
            item(1, "NE555", 4, 2);
            item(2, "R10", 7, 1);
            // The quantity equals the number in the name, T01 having 1 and T20 having 20. A filter
            // on quantity can therefore be checked by counting: more than 15 leaves T16 to T20.
            for (int i = 1; i <= 20; ++i)
                item(3, wxString::Format(wxS("T%02d"), i), i, 1);
            // H000 to H099 are exactly 100 rows and G000 to G100 are 101, the two sides of the row
            // limit in the column-width test. Changing either count takes that test off its
            // boundary.
            for (int i = 0; i < 100; ++i)
                item(4, wxString::Format(wxS("H%03d"), i), 1, 1, "short");
            for (int i = 0; i < 101; ++i)
                item(5, wxString::Format(wxS("G%03d"), i), 1, 1, "short");
            // "A" and "a" differ in case only, on purpose: the assignment tests check that a mark
            // on one does not end up in the other. They are projekt1 and projekt4.
            const char* projekten[] = {"A", "B", "C", "a"};
            for (int n = 1; n <= 4; ++n)
            {
                const wxString nr = wxString::Format(wxS("%d"), n);
                ASSERT_EQ(sql(wxS("insert into projekten(naam,zicht,label) values('projekt") + nr + wxS("','projektZicht") +
                              nr + wxS("','") + projekten[n - 1] + wxS("')")),
                          0);
                ASSERT_EQ(app.maakProjektTrigger(wxS("projekt") + nr, true, true), 0);
            }
            // The inserts are committed before the database is stopped; the window sees only what
            // is in the file when it is opened again below.
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        }

        // The order is window, database, settings. The window still uses the database while it
        // goes, so it has to be gone before the base class cleans up, and settings are wiped last
        // so that anything written on the way out is removed too.
        void TearDown() override
        {
            if (venster)
            {
                // A top-level window is not deleted inside Destroy() but from the event loop
                // afterwards, hence the events handled on the next line before the pointer is
                // dropped.
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
                venster = nullptr;
            }
            MorvikDBTest::TearDown();
            wisVoorkeuren();
        }

        // Returns the result code of the statement, 0 for success. Tests that depend on the change
        // wrap the call in ASSERT_EQ; a bare call lets a failure pass unnoticed until a later
        // check.
        int sql(const wxString& tekst)
        {
            return app.executeEnkel(tekst);
        }

        // Manufacturer, location, price 0.5 and creation date are the same for each item, so items
        // differ in name, quantity, packaging and description. Texts go through maakTekstLiteraal,
        // which makes quoted SQL literals of them. The function is void because the ASSERT macros
        // of gtest return without a value.
        void item(int verzameling, const wxString& naam, int aantal, int verpakking, const char* beschrijving = "")
        {
            ASSERT_EQ(sql(wxString::Format(wxS("insert into komponenten%d(naam,verpakking,fabrikant,lokatie,aantal,"
                                               "eenheidprijs,beschrijving,maakDatum) values(%s,%d,1,1,%d,0.5,%s,'2024-01-02')"),
                                           verzameling, SQLite3Basis::maakTekstLiteraal(naam), verpakking, aantal,
                                           SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(beschrijving)))),
                      0);
        }

        // The window, started on the file, showing the page asked for.
        void bouwEnStart(int pagina = 2)
        {
            // The window is made with new and has no parent; the toolkit deletes it after the
            // Destroy() in TearDown, so no test may delete it.
            venster = new ZoekVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                      wxSize(1024, 768));
            // Done before the window is shown and its first refresh can run. Tests that put a
            // clock of their own in queryKlok end with this same call.
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
            ASSERT_EQ(venster->morvikStart(true, false, false), 0);
            // Off unless a test turns it on: with numbering on, merely reading the form can fill
            // in a part number and store a new manufacturer, as NieuweFabrikantTypenVoegtNietsToe
            // shows.
            venster->genereerAutoOnderdeelNummer.zetUit();
            // Room for the whole form below the grid.
            venster->hoofdSplitter->SetSashPosition(venster->FromDIP(150));
            // The page index doubles as the search method: 0 is the simple search with one term, 2
            // the extensive form that most tests type in. The check on zoekMethode confirms that
            // the window followed the page change.
            venster->zoekNotebook->SetSelection(static_cast<size_t>(pagina));
            MorvikTest::verwerkEvents(100);
            ASSERT_EQ(venster->zoekMethode, pagina);
        }

        void kies(const char* label)
        {
            // The collection is chosen twice, first in the application and then in the window's
            // choice. Both have to agree before wisselVerzameling runs.
            ASSERT_EQ(app.selecteerVerzameling(1, wxString::FromUTF8(label)), 0);
            // The window shows the entry its choice names.
            auto* keuze = dynamic_cast<wxChoice*>(venster->FindWindow(MorvikVensterDB::ID_VERZAMELINGPROJEKTKEUZE));
            ASSERT_NE(keuze, nullptr);
            ASSERT_TRUE(keuze->SetStringSelection(wxString::FromUTF8(label)));
            // Setting a wxChoice from code sends no event, so the steps that would follow a choice
            // by the user are called by hand: change the collection, set the column types for it,
            // then fill the grid. Changes a test makes to column widths or clocks belong after
            // this call, since it refreshes the grid itself.
            venster->wisselVerzameling(true);
            venster->zetKolomTypen();
            venster->verversGrid(true);
        }

        // Field 3 holds the result line of the last query, field 4 the messages about the quantity
        // filter and the project assignments.
        std::string veld(int nummer)
        {
            return s(venster->geefStatusBar()->GetStatusText(nummer));
        }

        // The texts of column 1, the item name, in the order the grid shows them. Tests that do
        // not care about the order sort the result before comparing.
        std::vector<std::string> gridNamen()
        {
            std::vector<std::string> namen;
            for (int rij = 0; rij < venster->geefGrid()->GetNumberRows(); ++rij)
                namen.push_back(s(venster->geefGridBasis()->GetValue(rij, 1)));
            return namen;
        }

        // Runs the toolkit until the search timer has fired and its query ran.
        int wachtOpTimer(int& afgegaan)
        {
            // The counter is raised by a timer handler the test binds itself, hence the reference.
            // That handler calls Skip(), so the window's own handler runs in the same dispatch and
            // the query is done when this returns. Before a second wait the test must set the
            // counter back to 0, or the wait ends at once.
            MorvikTest::wachtTot([&] { return afgegaan != 0; });
            return afgegaan;
        }

        // ChangeValue sets a text without sending a text event, so filling the form does not start
        // the query timer. All five fields are written each time; an argument left out empties its
        // field, so nothing remains from the previous case of a loop.
        void vulInvoer(const char* naam, const char* verpakking, const char* fabrikant = "", const char* lokatie = "",
                       const char* nummer = "")
        {
            venster->naamVeld->ChangeValue(wxString::FromUTF8(naam));
            venster->verpakkingVeld->ChangeValue(wxString::FromUTF8(verpakking));
            venster->fabrikantVeld->ChangeValue(wxString::FromUTF8(fabrikant));
            venster->lokatieVeld->ChangeValue(wxString::FromUTF8(lokatie));
            venster->streepjesKodeVeld->ChangeValue(wxString::FromUTF8(nummer));
        }

        // Null until bouwEnStart has run, which TearDown checks because SetUp or the test may stop
        // before that.
        ZoekVenster* venster = nullptr;
    };
}

// ------------------------------------------------------------ reading the entry fields

TEST_F(ZoekTest, PrijsInDeTaalVanDeGebruikerZonderMelding)
{
    bouwEnStart();
    struct Geval
    {
        wxLanguage taal;
        const char* tekst;
        float waarde;
    };
    // The same amount is written with each language's own separators: "1,234.5" in US English and
    // "1.234,5" in Dutch both mean 1234.5. The other texts must read as 0: one with a word behind
    // the number, an empty one, and 1e40, which is a valid number but too large for a float.
    const Geval gevallen[] = {
        {wxLANGUAGE_ENGLISH_US, "12.50", 12.5f},   {wxLANGUAGE_ENGLISH_US, "1,234.5", 1234.5f},
        {wxLANGUAGE_DUTCH, "1.234,5", 1234.5f},    {wxLANGUAGE_ENGLISH_US, "12 EUR", 0.0f},
        {wxLANGUAGE_ENGLISH_US, "", 0.0f},         {wxLANGUAGE_ENGLISH_US, "1e40", 0.0f},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.tekst);
        // Declared inside the loop so that its destructor puts the previous locale back at the end
        // of each case.
        wxLocale taal;
        // GTEST_SKIP leaves the whole test, not just this case: on a machine without the Dutch
        // locale the cases after it are not run either.
        if (!taal.Init(geval.taal, wxLOCALE_DONT_LOAD_DEFAULT))
            GTEST_SKIP() << "locale not installed";
        venster->eenheidPrijsVeld->ChangeValue(wxString::FromUTF8(geval.tekst));
        // Created after the locale has been set and the field filled, so that only messages from
        // reading the form are counted.
        LogVanger log;
        const Komponent k = venster->leesInvoerVelden();
        EXPECT_FLOAT_EQ(k.eenheidprijs, geval.waarde);
        EXPECT_EQ(log.aantal(wxLOG_Error) + log.aantal(wxLOG_Warning), 0u) << log.alles();
    }
}

// The form gives both names of the collection: the table, komponenten1, and the label the user
// sees. The quantity of 1 comes without the test having entered one.
TEST_F(ZoekTest, InvoerVeldenWordenEenItem)
{
    bouwEnStart();
    kies("Parts");
    vulInvoer("BC547", "DIP", "Maker A", "Drawer 1");
    const Komponent k = venster->leesInvoerVelden();
    EXPECT_EQ(s(k.verzameling), "komponenten1");
    EXPECT_EQ(s(k.verzamelingLabel), "Parts");
    EXPECT_EQ(s(k.naam), "BC547");
    EXPECT_EQ(s(k.fabrikant), "Maker A");
    EXPECT_EQ(k.aantal, 1);
    // Automatic numbering off: nothing made.
    EXPECT_EQ(s(k.streepjeskode), "");
    EXPECT_EQ(s(venster->streepjesKodeVeld->GetValue()), "");
    // Both dates today at midnight, whatever the time of reading.
    EXPECT_EQ(k.maakDatum, wxDateTime::Today());
    EXPECT_EQ(k.modDatum, wxDateTime::Today());
    EXPECT_EQ(k.maakDatum.GetHour(), 0);
    EXPECT_EQ(k.maakDatum.GetMinute(), 0);
    EXPECT_EQ(k.maakDatum.GetSecond(), 0);
}

// With known descriptors the number appears in its field without a text
// event, so no second query is started by it.
TEST_F(ZoekTest, AutomatischOnderdeelNummerZonderExtraQuery)
{
    bouwEnStart();
    kies("Parts");
    venster->genereerAutoOnderdeelNummer.zetAan();
    // Counts events of the part-number field alone. The handler passes them on with Skip(), so the
    // window would still react to one and the test sees its real behaviour.
    int tekstEvents = 0;
    venster->Bind(wxEVT_TEXT, [&](wxCommandEvent& e) {
        ++tekstEvents;
        e.Skip();
    }, MorvikVensterDB::ID_STREEPJESKODE);
    vulInvoer("BC547", "DIP", "Maker A");
    // The text of the last query, kept to prove that restarting the timer fills in the number
    // without running a query by itself.
    const wxString voor = venster->geefGridBasis()->geefLaatsteQuery();
    ASSERT_TRUE(venster->herstartQueryTimer());
    const std::string nummer = s(venster->streepjesKodeVeld->GetValue());
    // rfind with position 0 finds the text only at the very start, so a result of 0 means "begins
    // with"; the same form is used for the status texts further on. The prefix fits collection 1,
    // packaging 2 (DIP) and manufacturer 1 (Maker A); the rest of the number is left open.
    EXPECT_EQ(nummer.rfind("1-2-1-", 0), 0u) << nummer;
    EXPECT_EQ(tekstEvents, 0);
    EXPECT_EQ(venster->geefGridBasis()->geefLaatsteQuery(), voor);
    // The timer was really started; stopped here, it cannot fire a query while the window is being
    // taken down.
    venster->queryTimer.Stop();
}

// Typing a new manufacturer letter by letter stores none of its beginnings;
// Apply's read still numbers (and so adds the manufacturer).
TEST_F(ZoekTest, NieuweFabrikantTypenVoegtNietsToe)
{
    bouwEnStart();
    kies("Parts");
    venster->genereerAutoOnderdeelNummer.zetAan();
    vulInvoer("BC547", "DIP");
    // Counted before typing, so the check does not depend on how many manufacturers the fixture
    // puts in.
    const int fabrikanten = getal(wxS("select count(*) from fabrikanten"));
    for (const char* deel : {"P", "Ph", "Phi"})
        venster->fabrikantVeld->SetValue(wxString::FromUTF8(deel));  // a text event each
    // Shows that the text events did arrive. Without it, the unchanged count below would also pass
    // if typing had done nothing at all.
    EXPECT_TRUE(venster->queryTimer.IsRunning());
    EXPECT_EQ(getal(wxS("select count(*) from fabrikanten")), fabrikanten);
    EXPECT_EQ(s(venster->streepjesKodeVeld->GetValue()), "");
    venster->queryTimer.Stop();

    // The same form read directly: now a number is made, and since the number needs the
    // manufacturer, "Phi" is stored, once, and not "P" or "Ph".
    const Komponent k = venster->leesInvoerVelden();
    EXPECT_FALSE(wxString(k.streepjeskode).empty());
    EXPECT_EQ(getal(wxS("select count(*) from fabrikanten where naam=='Phi'")), 1);
}

// ------------------------------------------------------------ the adaptive delay

TEST_F(ZoekTest, VertragingVolgtDeVerversingstijd)
{
    bouwEnStart();
    kies("Parts");
    // One run of refreshes with what must be left at the end. Each run starts from a mean and a
    // delay of 400 ms.
    struct Geval
    {
        const char* naam;
        std::vector<int64_t> duren;
        std::vector<int> antwoorden;  // one per question expected, in order
        int vertraging;
        uint16_t gemiddelde;
    };
    // The first time is added to the starting 400: 400 + 1700 = 2100. A second is averaged in:
    // (400 + 1700 + 3000) / 2 = 2550. The delay follows the mean up to 1000 ms and stays there.
    // The question comes when the mean is above 2000, so 1600 gives 2000 and stays silent while
    // 1601 gives 2001 and asks.
    const Geval gevallen[] = {
        {"400+50", {50}, {}, 450, 450},
        {"1700", {1700}, {wxID_NO}, 1000, 2100},
        {"mean 2000", {1600}, {}, 1000, 2000},
        {"mean 2001", {1601}, {wxID_NO}, 1000, 2001},
        // 70 s: the time and the mean stay at 65535, they do not wrap.
        {"70 s", {70000}, {wxID_NO}, 1000, 65535},
        // No asks again at the next slow refresh; Cancel silences the run.
        {"No then again", {1700, 3000}, {wxID_NO, wxID_NO}, 1000, 2550},
        {"Cancel then quiet", {1700, 3000}, {wxID_CANCEL}, 1000, 2550},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        // Mean, delay and the silence chosen with Cancel outlive a refresh, so all three are put
        // back; otherwise a case would depend on the ones before it.
        venster->queryTijdGemiddelde.initialiseer(400);
        venster->queryVertraging.zet(400);
        venster->vragenStil = false;
        TestKlok klok;
        klok.duren = geval.duren;
        // std::ref makes the window use this very clock rather than a copy. The clock lives for
        // one round of the loop; the next round, or the call after the loop, replaces it.
        venster->queryKlok = std::ref(klok);
        size_t gesteld = 0;
        for (size_t i = 0; i < geval.duren.size(); ++i)
        {
            // In each case the refreshes that ask come first, so counting the questions put so far
            // is enough to tell whether this refresh must show a dialog or must stay silent.
            if (gesteld < geval.antwoorden.size())
            {
                wxString bericht;
                // The macro runs the refresh while a prepared answer waits for the dialog, and the
                // test fails if the expected dialog does not come. The text of the question is
                // handed back in bericht.
                wxTEST_DIALOG(venster->verversGrid(true), BeantwoordBericht(geval.antwoorden[gesteld], &bericht));
                EXPECT_TRUE(bericht.Contains(wxS("Would you like to turn it off?"))) << s(bericht);
                ++gesteld;
            }
            else
                GEEN_DIALOOG(venster->verversGrid(true));
        }
        EXPECT_EQ(venster->queryVertraging.geefWaarde(), geval.vertraging);
        EXPECT_EQ(venster->queryTijdGemiddelde.geefGemiddelde(), geval.gemiddelde);
    }
    verversZonderTijd(venster);
}

// Yes switches the sizing off, or with no sizing selects static search.
TEST_F(ZoekTest, TrageVerversingJaZetIetsUit)
{
    bouwEnStart();
    kies("Parts");
    TestKlok klok;
    // Both refreshes are slow enough to ask: the mean is 400 + 3000 = 3400 after the first and
    // (400 + 6000) / 2 = 3200 after the second, both above 2000.
    klok.duren = {3000, 3000};
    venster->queryKlok = std::ref(klok);
    venster->queryTijdGemiddelde.initialiseer(400);
    // With column sizing on, the question is about the sizing. Yes sets it to 0 and the menu
    // follows, which leaves nothing but static search to offer at the second slow refresh.
    venster->kolomAanpassing = 2;
    wxTEST_DIALOG(venster->verversGrid(true), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(venster->kolomAanpassing, 0);
    EXPECT_TRUE(venster->GetMenuBar()->FindItem(10110)->IsChecked());

    wxString bericht;
    wxTEST_DIALOG(venster->verversGrid(true), BeantwoordBericht(wxID_YES, &bericht));
    EXPECT_TRUE(bericht.Contains(wxS("select static search?"))) << s(bericht);
    EXPECT_TRUE(venster->statischeQuery.isAan());
    EXPECT_TRUE(venster->GetMenuBar()->FindItem(wxID_STATIC)->IsChecked());
    verversZonderTijd(venster);
}

// ------------------------------------------------------------ the entry-form mode

TEST_F(ZoekTest, InvoerModusUitDeQuery)
{
    bouwEnStart();
    // The modes as the table shows them: 0 nothing to apply, 1 no item with exactly this name and
    // packaging, 2 such an item exists, 3 it exists and the manufacturer and location given are
    // its own as well.
    struct Geval
    {
        const char* verzameling;
        const char* naam;
        const char* verpakking;
        const char* fabrikant;
        const char* lokatie;
        int modus;
    };
    const Geval gevallen[] = {
        {"Parts", "R1", "0805", "", "", 2},
        {"Parts", "R1", "0805", "Maker A", "Drawer 1", 3},
        {"Parts", "R2", "0805", "", "", 1},
        // The filter finds R10 for R1; R10 must not be changed for it.
        {"Solo", "R1", "0805", "", "", 1},
        {"Solo", "R10", "0805", "", "", 2},
        {"Parts", "", "", "", "", 0},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(std::string(geval.verzameling) + "/" + geval.naam);
        // Selected again for each case, also when the collection stays the same, so that each
        // starts from a refreshed grid.
        kies(geval.verzameling);
        vulInvoer(geval.naam, geval.verpakking, geval.fabrikant, geval.lokatie);
        // Runs the query directly; vulInvoer starts no timer, so there is nothing to wait for.
        venster->voerQueryUit();
        EXPECT_EQ(venster->geefInvoerModus(), geval.modus);
    }
    kies("Parts");
    vulInvoer("R1", "0805");
    venster->voerQueryUit();
    // The two spaces between the name and the packaging are part of the text. The comparison stops
    // before the time taken, which differs from run to run.
    EXPECT_EQ(veld(3).rfind("Database query for item \"R1\"  (0805) resulted in 1 items and took ", 0), 0u) << veld(3);

    // All collections: always 0.
    app.kiesAlleVerzamelingen();
    // Entry 0 of the choice stands for all collections. As in kies, the application is told first,
    // then the window's choice is set and the change is carried out by hand.
    dynamic_cast<wxChoice*>(venster->FindWindow(MorvikVensterDB::ID_VERZAMELINGPROJEKTKEUZE))->SetSelection(0);
    venster->wisselVerzameling(true);
    venster->voerQueryUit();
    EXPECT_EQ(venster->geefInvoerModus(), 0);
    // Without one particular collection the status line no longer names an item, even though the
    // form still holds R1 and 0805.
    EXPECT_EQ(veld(3).rfind("The query resulted in ", 0), 0u) << veld(3);
}

// The form is filled exactly as in the case of InvoerModusUitDeQuery that gives 3; the read-only
// database alone brings it down to 0.
TEST_F(ZoekTest, AlleenLezenGeeftModusNul)
{
    // Reopened read-only before the window is built, because the window takes the database as it
    // finds it when it starts.
    heropen(true);
    bouwEnStart();
    kies("Parts");
    vulInvoer("R1", "0805", "Maker A", "Drawer 1");
    venster->voerQueryUit();
    EXPECT_EQ(venster->geefInvoerModus(), 0);
}

// The part-number path: change the quantity only when the scanned number is
// the found item's; otherwise nothing to apply.
TEST_F(ZoekTest, OnderdeelNummerPad)
{
    // Written before the window starts, so its first grid already holds the number.
    sql(wxS("update komponenten1 set streepjeskode='ABC-1' where naam=='R1'"));
    bouwEnStart();
    kies("Parts");
    // Switching a tool from code sends no event; only its state changes, and that is what makes
    // the following queries go by part number instead of by name.
    venster->invoerToolBar->ToggleTool(10121, true);
    // "abc-1" differs from the stored "ABC-1" in case alone and counts as the same number. "ABC"
    // is just its beginning: the query does find the item, as the status line below says, but the
    // numbers are not equal and so the mode is 0.
    for (const auto& [nummer, modus] : {std::pair{"abc-1", 2}, std::pair{"ABC", 0}})
    {
        vulInvoer("", "", "", "", nummer);
        venster->voerQueryUit();
        EXPECT_EQ(venster->geefInvoerModus(), modus) << nummer;
    }
    EXPECT_EQ(veld(3).rfind("Database query for item number \"ABC\" resulted in 1 items", 0), 0u) << veld(3);
}

// ------------------------------------------------------------ columns

TEST_F(ZoekTest, GroteKolomBlijftBovenHonderdRijen)
{
    bouwEnStart();
    // The two collections lie on either side of the limit, with 100 and 101 rows. Up to 100 rows
    // column 11 gets a new width at a refresh; with 101 it keeps the width it had.
    for (const auto& [label, blijft] : {std::pair{"Hundred", false}, std::pair{"HundredOne", true}})
    {
        SCOPED_TRACE(label);
        kies(label);
        // Set after kies, which refreshes on its own. The widths of 40 given below are then
        // touched by one refresh only, the one under test.
        venster->kolomAanpassing = 2;
        // (A width below the grid's acceptable minimum would be ignored.)
        venster->geefGrid()->SetColSize(11, 40);
        venster->geefGrid()->SetColSize(1, 40);
        venster->verversGrid(true);
        if (blijft)
            EXPECT_EQ(venster->geefGrid()->GetColSize(11), 40);
        else
            EXPECT_NE(venster->geefGrid()->GetColSize(11), 40);
        // Column 1 is sized in both cases, which proves that the sizing did run with 101 rows and
        // passed over column 11 in particular.
        EXPECT_NE(venster->geefGrid()->GetColSize(1), 40);
    }
}

// ------------------------------------------------------------ typing, static search, filters

// Five keys typed within the delay give one query, and the rows that match.
TEST_F(ZoekTest, TypenInHetNaamVeldToontDeRijenNaDeVertraging)
{
    bouwEnStart();
    kies("Twenty");
    // Counts readings of the clock, not refreshes; a refresh reads it twice.
    int refreshes = 0;
    // Installed after kies, so the refresh done there is not counted. The real time is passed on
    // in microseconds, the unit the window expects.
    venster->queryKlok = [&] {
        ++refreshes;
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    int afgegaan = 0;
    // A handler bound this way runs before the window's own; Skip() hands the event on, without
    // which the query would not run at all.
    venster->Bind(wxEVT_TIMER, [&](wxTimerEvent& e) {
        ++afgegaan;
        e.Skip();
    }, MorvikVensterDB::ID_QUERYTIMER);
    // Long enough that a loaded machine types both keys and checks the
    // running timer before it fires; short enough to wait for.
    venster->queryVertraging.zet(2000);
    // The simulator moves the real pointer and sends real keys, so the field has to be visible on
    // the screen, not merely present on the page.
    ASSERT_TRUE(venster->naamVeld->IsShownOnScreen());

    wxUIActionSimulator sim;
    const wxRect plek = venster->naamVeld->GetScreenRect();
    // Aims at the middle of the field, and events are handled between move and click so that the
    // toolkit has seen the pointer arrive first.
    sim.MouseMove(wxPoint(plek.x + plek.width / 2, plek.y + plek.height / 2));
    MorvikTest::verwerkEvents(30);
    sim.MouseClick();
    MorvikTest::verwerkEvents(30);
    // Simulated keys go to whatever has the focus. Stopping here gives a clear cause instead of a
    // confusing wrong result further on.
    ASSERT_EQ(wxWindow::FindFocus(), venster->naamVeld);
    ASSERT_TRUE(sim.Text("T1"));
    // Keys typed while the timer runs restart it: no query yet.
    MorvikTest::verwerkEvents(10);
    EXPECT_EQ(s(venster->naamVeld->GetValue()), "T1");
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(veld(3), "");
    EXPECT_TRUE(venster->queryTimer.IsRunning());
    ASSERT_EQ(wachtOpTimer(afgegaan), 1);
    MorvikTest::verwerkEvents(20);
    EXPECT_EQ(refreshes, 2);  // one refresh: the clock is read at its start and end
    // The name filter matches a part of the name: T10 to T19, not T01.
    const std::vector<std::string> verwacht = {"T10", "T11", "T12", "T13", "T14", "T15", "T16", "T17", "T18", "T19"};
    std::vector<std::string> namen = gridNamen();
    // The order of the rows is not what is tested here, so both lists are compared sorted.
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, verwacht);
    EXPECT_EQ(veld(3).rfind("The query resulted in 10 items and took ", 0), 0u) << veld(3);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("zoeken_getypt")));
    // The clock installed above refers to a local variable of this test. It has to be replaced
    // before the body ends, because TearDown still handles events for the window.
    verversZonderTijd(venster);
}

// A link typed into "Internet or contact link" filters the grid; the field
// emptied by the keys is no criterion any more, and the grid shows what
// the visible fields give, also after "Refresh the grid".
TEST_F(ZoekTest, GeleegdLinkVeldFiltertNietMeer)
{
    // The one item with a link, so that a filter on the link has a single possible answer, and the
    // return to twenty rows is clearly visible.
    ASSERT_EQ(sql(wxS("update komponenten3 set url='https://example.com/t05' where naam=='T05'")), 0);
    app.commitTransaktie();
    bouwEnStart();
    kies("Twenty");
    // A delay of 1 ms makes the query follow the typing almost at once and keeps the waits below
    // short.
    venster->queryVertraging.zet(1);
    ASSERT_TRUE(MorvikTest::typIn(venster->urlVeld, wxS("https://example.com/t05")));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return gridNamen() == std::vector<std::string>{"T05"}; }))
        << gridNamen().size();
    wxUIActionSimulator sim;
    // Select everything, then Backspace: the field is emptied by keys, as a user does it, so its
    // text events take their normal way.
    sim.Char('A', wxMOD_CONTROL);
    sim.Char(WXK_BACK);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->urlVeld->IsEmpty(); }));
    // Read from the file rather than written out here. The count of 20 guards against an empty
    // list, which an empty grid would match.
    const std::vector<std::string> alle = bestandRijen(wxS("select naam from komponenten3 order by naam"));
    ASSERT_EQ(alle.size(), 20u);
    // Reads the grid afresh at each call, which is what makes it usable as a condition to wait
    // for.
    const auto gesorteerd = [&] {
        std::vector<std::string> namen = gridNamen();
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return gesorteerd() == alle; })) << gridNamen().size();
    // The refresh command is handled before ProcessWindowEvent returns, so the grid can be
    // compared directly, without waiting. It catches an old criterion that typing hides but a full
    // refresh would bring back.
    wxCommandEvent ververs(wxEVT_MENU, MorvikVensterDB::ID_VERVERSGRID);
    venster->ProcessWindowEvent(ververs);
    EXPECT_EQ(gesorteerd(), alle);
    verversZonderTijd(venster);
}

// A link replaced by text that opens no link (shown red) is a criterion
// as it stands, like every other field of the form: the grid and a Refresh
// show the items whose link matches what the field shows, never those of
// the link it held before.
TEST_F(ZoekTest, VervangenLinkFiltertOpWatHetVeldToont)
{
    // T01 and T02 share part of their link and T05 has nothing in common with them. The first text
    // typed below therefore matches two items and the second only T02, while T05 would betray that
    // the earlier link is still in use.
    ASSERT_EQ(sql(wxS("update komponenten3 set url='http://a.example.org/1' where naam=='T01'")), 0);
    ASSERT_EQ(sql(wxS("update komponenten3 set url='http://b.example.org/2' where naam=='T02'")), 0);
    ASSERT_EQ(sql(wxS("update komponenten3 set url='https://shop.test/5' where naam=='T05'")), 0);
    app.commitTransaktie();
    bouwEnStart();
    kies("Twenty");
    venster->queryVertraging.zet(1);
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    const auto gesorteerd = [&] {
        std::vector<std::string> namen = gridNamen();
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    // Works out the expected rows from the text the field shows at this moment, as a match on part
    // of the link. The check thus follows the field and not a list kept here.
    const auto volgensVeld = [&] {
        return bestandRijen(wxS("select naam from komponenten3 where url like ") +
                            SQLite3Basis::maakTekstLiteraal(wxS("%") + venster->urlVeld->GetValue() + wxS("%")) +
                            wxS(" order by naam"));
    };
    ASSERT_TRUE(MorvikTest::typIn(venster->urlVeld, wxS("https://shop.test/5")));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return gesorteerd() == std::vector<std::string>{"T05"}; }))
        << gridNamen().size();
    for (const char* tekst : {"example.org", "b.example"})
    {
        SCOPED_TRACE(tekst);
        // The click puts the focus in the field; Ctrl+A then makes the new text replace the old
        // one instead of being added to it.
        DialoogProef::muisKlik(venster->urlVeld);
        wxUIActionSimulator toetsen;
        toetsen.Char('a', wxMOD_CONTROL);
        toetsen.Text(tekst);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->urlVeld->GetValue() == wxString::FromUTF8(tekst); }));
        // Red: no link to open.
        EXPECT_EQ(venster->urlVeld->GetForegroundColour(), *wxRED);
        const std::vector<std::string> verwacht = volgensVeld();
        // If no row matched, an empty grid would pass the comparison below for the wrong reason.
        ASSERT_FALSE(verwacht.empty());
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return gesorteerd() == verwacht; })) << gridNamen().size();
        wxCommandEvent ververs(wxEVT_MENU, MorvikVensterDB::ID_VERVERSGRID);
        venster->ProcessWindowEvent(ververs);
        EXPECT_EQ(gesorteerd(), verwacht);
    }
    verversZonderTijd(venster);
}

// The quantity box filters on the number it shows, in and beyond the
// view's range ("< 400" in a view of 1..20 is every item, "> 150" none),
// also after a Refresh. A text the box cannot take ("3000000000", "12x")
// is no criterion: the grid is not filtered on the quantity, the box shows
// it red and the status bar says it whole. Before, the box showed these
// numbers and the grid kept filtering on an older one, or on 0 after a
// Refresh.
TEST_F(ZoekTest, AantalFilterFiltertOpWatDeBoxToont)
{
    bouwEnStart();
    kies("Twenty");
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    // Operators by index: 0 all quantities, 1 less than, 2 equal to, 3 greater than. Setting the
    // choice from code sends no event, so the event of a choice by the user is built and sent to
    // the control as well.
    const auto kiesOperator = [&](int keuze) {
        venster->aantalFilterKeuze->SetSelection(keuze);
        wxCommandEvent gekozen(wxEVT_CHOICE, MorvikVensterDB::ID_AANTALFILTER);
        gekozen.SetEventObject(venster->aantalFilterKeuze);
        gekozen.SetInt(keuze);
        venster->aantalFilterKeuze->ProcessWindowEvent(gekozen);
    };
    const auto gesorteerd = [&] {
        std::vector<std::string> namen = gridNamen();
        std::sort(namen.begin(), namen.end());
        return namen;
    };
    // voorwaarde does double duty: it gives the SQL for the expected rows, and being null it says
    // that the text typed must not act as a filter.
    struct Geval
    {
        int keuze;
        const char* getypt;
        // The rows as the file gives them; nullptr: the quantity is not used.
        const char* voorwaarde;
    };
    // With quantities 1 to 20, "<400" gives 20 rows, ">150" none, ">15" five (T16 to T20), "<12"
    // eleven and "==7" just T07. 3000000000 lies above 2,147,483,647 and "12x" is no number, so
    // both leave all 20 rows. So does the empty box, but without a refusal.
    const Geval gevallen[] = {
        {1, "400", "aantal<400"},  {3, "150", "aantal>150"}, {3, "15", "aantal>15"},
        {3, "3000000000", nullptr}, {1, "12x", nullptr},     {1, "12", "aantal<12"},
        {2, "7", "aantal==7"},     {2, "", nullptr},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.getypt);
        kiesOperator(geval.keuze);
        // Runs the update handlers now instead of at the next idle moment, so that controls
        // depending on the chosen operator are up to date before the click below.
        venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        // Emptied first, so that a message found in field 4 at the end of the round belongs to
        // this round.
        venster->zetStatusTekst(wxEmptyString, 4);
        DialoogProef::muisKlik(venster->aantalFilterWaarde);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == venster->aantalFilterWaarde; }));
        wxUIActionSimulator toetsen;
        toetsen.Char('a', wxMOD_CONTROL);
        // After selecting the old text, an empty case needs a key of its own to remove it; typing
        // an empty text would leave the selection standing.
        if (*geval.getypt)
            toetsen.Text(geval.getypt);
        else
            toetsen.Char(WXK_BACK);
        // The text is read, not the number: for "12x" or 3000000000 the box has no number that
        // equals what was typed.
        ASSERT_TRUE(MorvikTest::wachtTot(
            [&] { return venster->aantalFilterWaarde->GetTextValue() == wxString::FromUTF8(geval.getypt); }));
        // A null condition drops the where clause altogether, which gives the full list of twenty
        // names.
        const std::vector<std::string> verwacht =
            bestandRijen(wxS("select naam from komponenten3") +
                         (geval.voorwaarde ? wxS(" where ") + wxString::FromUTF8(geval.voorwaarde) : wxString()) +
                         wxS(" order by naam"));
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return gesorteerd() == verwacht; }))
            << gridNamen().size() << " rows, " << verwacht.size() << " expected";
        // The box keeps what was typed, and a Refresh filters on it too.
        wxCommandEvent ververs(wxEVT_MENU, MorvikVensterDB::ID_VERVERSGRID);
        venster->ProcessWindowEvent(ververs);
        EXPECT_EQ(gesorteerd(), verwacht);
        EXPECT_EQ(s(venster->aantalFilterWaarde->GetTextValue()), geval.getypt);
        // Refused means that something was typed and it cannot be used. An empty box is not used
        // either, but it is neither red nor reported.
        const bool geweigerd = !geval.voorwaarde && *geval.getypt;
        EXPECT_EQ(venster->aantalFilterWaarde->GetForegroundColour() == *wxRED, geweigerd);
        const std::string melding = geweigerd ? "The quantity filter \"" + std::string(geval.getypt) +
                                                    "\" is not used: not a whole number from 0 to 2,147,483,647."
                                              : std::string();
        EXPECT_EQ(veld(4), melding);
        // Whole, not cut off by the field's edge.
        wxRect vak;
        // Compares the width of the field with the width of the message in the bar's own font.
        // With no message the text width is 0 and the check passes by itself.
        ASSERT_TRUE(venster->geefStatusBar()->GetFieldRect(4, vak));
        EXPECT_GE(vak.width, venster->geefStatusBar()->GetTextExtent(wxString::FromUTF8(melding)).x) << melding;
        if (geval.getypt == std::string("3000000000"))
        {
            EXPECT_FALSE(DialoogProef::schermafdruk(venster, wxS("aantalfilter_geweigerd.png")).empty());
        }
    }
    // A refused text, then "All quantities": the refusal no longer stands
    // in the status bar, and every row is shown.
    kiesOperator(1);
    DialoogProef::muisKlik(venster->aantalFilterWaarde);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == venster->aantalFilterWaarde; }));
    wxUIActionSimulator toetsen;
    toetsen.Char('a', wxMOD_CONTROL);
    toetsen.Text("abc");
    // The last case of the loop was the empty box, which left field 4 empty, so text appearing
    // here can only come from what was typed just now.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !veld(4).empty(); }));
    EXPECT_EQ(veld(4), "The quantity filter \"abc\" is not used: not a whole number from 0 to 2,147,483,647.");
    kiesOperator(0);
    EXPECT_EQ(veld(4), "");
    EXPECT_EQ(gesorteerd(), bestandRijen(wxS("select naam from komponenten3 order by naam")));
    verversZonderTijd(venster);
}

TEST_F(ZoekTest, VijfToetsenBinnenDeVertragingEenQuery)
{
    bouwEnStart();
    kies("Twenty");
    int refreshes = 0;
    // An artificial clock that moves 1000 microseconds per reading: a refresh seems to take 1 ms,
    // whatever the machine's load, so the adaptive delay sees no slow query.
    venster->queryKlok = [&] {
        ++refreshes;
        return int64_t(refreshes) * 1000;
    };
    int afgegaan = 0;
    venster->Bind(wxEVT_TIMER, [&](wxTimerEvent& e) {
        ++afgegaan;
        e.Skip();
    }, MorvikVensterDB::ID_QUERYTIMER);
    venster->queryVertraging.zet(1000);
    // Each text differs from the one before, so each sends a text event and restarts the timer.
    // Five events within 1000 ms must end in one query, for the last text.
    for (const char* tekst : {"T", "T0", "T01", "T0", "T01"})
    {
        venster->naamVeld->SetValue(wxString::FromUTF8(tekst));  // the field's own text event
        // Still empty: no query has reported a result while the timer is being restarted.
        EXPECT_EQ(veld(3), "");
    }
    ASSERT_EQ(wachtOpTimer(afgegaan), 1);
    // One refresh (the clock is read at its start and its end), one result.
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(veld(3).rfind("The query resulted in 1 items and took ", 0), 0u) << veld(3);
    EXPECT_EQ(gridNamen(), std::vector<std::string>{"T01"});
    verversZonderTijd(venster);
}

TEST_F(ZoekTest, StatischZoekenStartGeenTimer)
{
    bouwEnStart();
    kies("Twenty");
    // The command is sent as the menu would send it, so the test covers the window's handler and
    // the check mark, not just the setting.
    wxCommandEvent menu(wxEVT_MENU, wxID_STATIC);
    venster->ProcessWindowEvent(menu);
    ASSERT_TRUE(venster->statischeQuery.isAan());
    EXPECT_TRUE(venster->GetMenuBar()->FindItem(wxID_STATIC)->IsChecked());
    // A recognisable text that no query writes. It shows that field 3 was left alone, which an
    // empty field could not prove.
    venster->geefStatusBar()->SetStatusText(wxS("before"), 3);
    // SetValue, unlike ChangeValue, sends a text event. With the adaptive search this would start
    // the timer; here it must not.
    venster->naamVeld->SetValue(wxS("T2"));
    EXPECT_FALSE(venster->queryTimer.IsRunning());
    EXPECT_EQ(veld(3), "before");
    MorvikTest::verwerkEvents(50);

    wxWindow* knop = wxWindow::FindWindowById(MorvikVensterDB::ID_STATISCHZOEKEN, venster);
    ASSERT_NE(knop, nullptr);
    EXPECT_TRUE(knop->IsEnabled());
    // Only now does the query run, with the text already in the field. The button is named as the
    // event's source, as in a real click.
    wxCommandEvent klik(wxEVT_BUTTON, MorvikVensterDB::ID_STATISCHZOEKEN);
    klik.SetEventObject(knop);
    knop->ProcessWindowEvent(klik);
    std::vector<std::string> namen = gridNamen();
    std::sort(namen.begin(), namen.end());
    // "T2" occurs in T20 alone. T02 and T12 contain a 2, but not the letter directly before it.
    EXPECT_EQ(namen, (std::vector<std::string>{"T20"}));
    EXPECT_EQ(veld(3).rfind("The query resulted in 1 items", 0), 0u) << veld(3);
    MorvikTest::verwerkEvents(50);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("zoeken_statisch")));
}

// The simple search: the term is shown as typed, never used as a format.
TEST_F(ZoekTest, ZoekTermStaatInVeldDrieZoalsGetypt)
{
    bouwEnStart(0);
    kies("Parts");
    int afgegaan = 0;
    venster->Bind(wxEVT_TIMER, [&](wxTimerEvent& e) {
        ++afgegaan;
        e.Skip();
    }, MorvikVensterDB::ID_QUERYTIMER);
    // As a format string this text would ask for arguments that are not there. It has to come back
    // in the status line unchanged.
    venster->simpelZoeken->SetValue(wxS("%s%n"));
    ASSERT_EQ(wachtOpTimer(afgegaan), 1);
    EXPECT_EQ(veld(3).rfind("Database query for term \"%s%n\" resulted in 0 items and took ", 0), 0u) << veld(3);
    // Lower case and only part of the name, yet it finds NE555: the simple search ignores case and
    // looks inside the text.
    venster->simpelZoeken->SetValue(wxS("ne5"));
    // Reset after the text is set and before events are handled again; the timer cannot fire in
    // between, so no firing is lost.
    afgegaan = 0;
    ASSERT_EQ(wachtOpTimer(afgegaan), 1);
    EXPECT_EQ(gridNamen(), std::vector<std::string>{"NE555"});
    // The statistics under the grid follow the rows: one item of 4 at 0.50.
    EXPECT_EQ(s(venster->statistiekLabels[0]->GetLabel()), "Average unit price:");
    // Value 2 is the total: 4 pieces at 0.50 make 2.00, with the currency symbol of the collection
    // in front.
    EXPECT_EQ(s(venster->statistiekWaarden[2]->GetLabel()), "EUR2.00");
    MorvikTest::verwerkEvents(50);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("zoeken_term")));
}

// The totals follow a price typed into a cell, and go with the database.
TEST_F(ZoekTest, StatistiekVolgtEenBewerkteCelEnVerdwijntBijSluiten)
{
    bouwEnStart(0);
    kies("Parts");
    // The start value: 5 x 0.50 for R1 plus 4 x 0.50 for NE555 is 4.50.
    EXPECT_EQ(s(venster->statistiekWaarden[2]->GetLabel()), "EUR4.50");
    int rij = -1;
    // The row is looked up by name, so the test does not depend on how the grid orders its rows.
    for (int r = 0; r < venster->geefGrid()->GetNumberRows(); ++r)
        if (s(venster->geefGridBasis()->GetValue(r, 1)) == "NE555")
            rij = r;
    ASSERT_GE(rij, 0);
    // Column 9 is the unit price. The total becomes 5 x 0.50 + 4 x 45.00 = 182.50. The average is
    // taken over the items, not over the pieces: (0.50 + 45.00) / 2 = 22.75.
    venster->geefGrid()->SetCellValue(rij, 9, wxS("45.00"));
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(s(venster->statistiekWaarden[2]->GetLabel()), "EUR182.50");
    EXPECT_EQ(s(venster->statistiekWaarden[0]->GetLabel()), "EUR22.75");

    wxCommandEvent sluit(wxEVT_MENU, wxID_CLOSE);
    sluit.SetEventObject(venster);
    // Closing must go through without a question, since the edited price needs no decision from
    // the user any more.
    GEEN_DIALOOG(venster->ProcessWindowEvent(sluit));
    ASSERT_FALSE(app.isOpen());
    for (wxStaticText* waarde : venster->statistiekWaarden)
        EXPECT_EQ(s(waarde->GetLabel()), "");
}

TEST_F(ZoekTest, AantalFilterGroterDanEenQueryPerKlik)
{
    bouwEnStart();
    kies("Twenty");
    int refreshes = 0;
    // Installed after kies, so the count starts at 0 for the filter. Each refresh reads the clock
    // twice and seems to take 1 ms.
    venster->queryKlok = [&] { return int64_t(++refreshes) * 1000; };
    venster->aantalFilterKeuze->SetSelection(3);
    wxCommandEvent keuze(wxEVT_CHOICE, MorvikVensterDB::ID_AANTALFILTER);
    keuze.SetEventObject(venster->aantalFilterKeuze);
    keuze.SetInt(3);
    venster->aantalFilterKeuze->ProcessWindowEvent(keuze);
    // Choosing the operator is itself one query: two readings.
    EXPECT_EQ(refreshes, 2);
    // One arrow click: a spin and a text event, one query.
    venster->aantalFilterWaarde->SetValue(5);
    // Setting the value from code stands in for the arrow; the two events a click produces are
    // then sent by hand, in turn. The second arrives with the number already in use and must not
    // query again, so the count rises by 2 and not by 4.
    wxSpinEvent spin(wxEVT_SPINCTRL, MorvikVensterDB::ID_AANTALFILTERWAARDE);
    spin.SetEventObject(venster->aantalFilterWaarde);
    spin.SetPosition(5);
    venster->aantalFilterWaarde->ProcessWindowEvent(spin);
    wxCommandEvent tekst(wxEVT_TEXT, MorvikVensterDB::ID_AANTALFILTERWAARDE);
    tekst.SetEventObject(venster->aantalFilterWaarde);
    venster->aantalFilterWaarde->ProcessWindowEvent(tekst);
    EXPECT_EQ(refreshes, 4);
    // More than 5 out of 1 to 20 leaves 6 to 20, which is 15 rows.
    EXPECT_EQ(venster->geefGrid()->GetNumberRows(), 15);
    // The whole line can be compared here, time included, because the clock makes each refresh
    // take exactly 1 ms.
    EXPECT_EQ(veld(3), "The search resulted in 15 items and took 1 ms.");
    verversZonderTijd(venster);
}

// The number the quantity box shows is the number the query uses, also
// after Clear, a page change and a collection with another range.
TEST_F(ZoekTest, AantalFilterGebruiktHetGetoondeGetal)
{
    bouwEnStart();
    kies("Twenty");
    // The number is set while the filter still stands at all quantities. Choosing "greater than"
    // afterwards must pick up this number from the box.
    venster->aantalFilterWaarde->SetValue(15);
    wxSpinEvent spin(wxEVT_SPINCTRL, MorvikVensterDB::ID_AANTALFILTERWAARDE);
    spin.SetEventObject(venster->aantalFilterWaarde);
    spin.SetPosition(15);
    venster->aantalFilterWaarde->ProcessWindowEvent(spin);
    const auto kiesGroterDan = [this] {
        venster->aantalFilterKeuze->SetSelection(3);
        wxCommandEvent keuze(wxEVT_CHOICE, MorvikVensterDB::ID_AANTALFILTER);
        keuze.SetEventObject(venster->aantalFilterKeuze);
        keuze.SetInt(3);
        venster->aantalFilterKeuze->ProcessWindowEvent(keuze);
    };
    // Compares the grid with a count in the database for whatever number the box shows at that
    // moment. It prescribes no number, so Clear or another collection may change the one shown, as
    // long as the query uses the same. With 15 in the box the answer is 5.
    const auto klopt = [this](const char* wanneer) {
        const int getoond = venster->aantalFilterWaarde->GetValue();
        const int rijen = getal(wxS("select count(*) from ") + app.geefVerzameling(1, wxS("Twenty"), false).naam +
                                wxString::Format(wxS(" where aantal > %d"), getoond));
        EXPECT_EQ(venster->geefGrid()->GetNumberRows(), rijen) << wanneer << ": the box shows " << getoond;
    };
    kiesGroterDan();
    klopt("set");
    wxCommandEvent wis(wxEVT_MENU, wxID_CLEAR);
    venster->OnClearClick(wis);
    // The operator is chosen again after Clear, so that the number in the box is really put to use
    // before the comparison.
    kiesGroterDan();
    klopt("after Clear");
    // In "Hundred" each quantity is 1, so going there and back takes the box through a much
    // smaller range than 1 to 20.
    kies("Hundred");
    kies("Twenty");
    klopt("after another collection");
    venster->zoekNotebook->SetSelection(1);
    MorvikTest::verwerkEvents(50);
    venster->zoekNotebook->SetSelection(2);
    MorvikTest::verwerkEvents(50);
    venster->verversGrid(true);
    klopt("after a page change");
    venster->aantalFilterKeuze->SetSelection(0);
}

// A saved query with a long text (an item's long description copied into
// the form, the pin clicked) never widens the criteria panel: the saved-query
// choice keeps its width and shows the text cut, its tooltip the whole text;
// the quantity filter and the saved query's run button stay on screen inside
// the panel, also after the layout pass of a cell edited in the grid. Before,
// the choice took the text's width and pushed the filters out of the window,
// where they went on filtering unseen.
TEST_F(ZoekTest, LangeBewaardeQueryHoudtDeFiltersInBeeld)
{
    const std::string lang = "N-channel enhancement mode field-effect transistor in a small SOT23 surface-mounted "
                             "device package using Trench MOSFET technology, for logic level translators and "
                             "high-speed line drivers and many more uses besides";
    // Put in the item's description before the window starts, so that copying the item brings the
    // long text into the form by itself.
    ASSERT_EQ(sql(wxS("update komponenten1 set beschrijving=") +
                  SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(lang)) + wxS(" where naam='R1'")),
              0);
    app.commitTransaktie();
    bouwEnStart();
    kies("Parts");
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    MorvikTest::verwerkEvents(100);
    wxChoice* keuze = venster->opgeslagenQueryKeuze;
    // The width while no query has been saved yet. Later checks use it as the upper limit, so no
    // width in pixels is fixed here.
    const int breedte = keuze->GetSize().x;
    wxWindow* voerUit = venster->FindWindow(MorvikVensterDB::ID_VOEROPGESLAGENQUERYUIT);
    ASSERT_NE(voerUit, nullptr);
    // Every control on screen, wholly inside the visible part of the form.
    const auto inBeeld = [&](const char* wanneer) {
        // The part of the form that is visible in its scrolled area. A control can count as shown
        // and still lie outside it, hence the two separate checks below.
        const wxRect zichtbaar = venster->invoerScroll->GetScreenRect();
        for (wxWindow* w : std::vector<wxWindow*>{venster->aantalFilterKeuze, venster->aantalFilterWaarde, voerUit})
        {
            EXPECT_TRUE(w->IsShownOnScreen()) << wanneer;
            EXPECT_TRUE(zichtbaar.Contains(w->GetScreenRect()))
                << wanneer << ": " << s(w->GetClassInfo()->GetClassName()) << " at x " << w->GetScreenRect().x << " outside x "
                << zichtbaar.x << ".." << zichtbaar.GetRight();
        }
        EXPECT_LE(keuze->GetSize().x, breedte) << wanneer << ": the saved-query choice grew";
    };

    // The row, "Copy this item to extensive search and modification", the pin.
    int rij = -1;
    for (int r = 0; r < venster->geefGrid()->GetNumberRows(); ++r)
        if (s(venster->geefGridBasis()->GetValue(r, 1)) == "R1")
            rij = r;
    ASSERT_GE(rij, 0);
    // A click on the row label selects the whole row, which the copy command needs to know its
    // item.
    ASSERT_TRUE(DialoogProef::klikRijLabel(venster->geefGrid(), rij));
    wxCommandEvent kopieer(wxEVT_MENU, 10170);
    venster->ProcessWindowEvent(kopieer);
    // Waits for the form to hold the item; saving the query before that would store the old
    // contents.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->naamVeld->GetValue() == wxS("R1"); }));
    wxWindow* pin = venster->FindWindow(MorvikVensterDB::ID_BEWAARQUERY);
    ASSERT_NE(pin, nullptr);
    DialoogProef::muisKlik(pin);
    // The list was empty, so one entry means that the pin has stored this query.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return keuze->GetCount() == 1; }));
    const wxString tekst = keuze->GetString(0);
    // The entry keeps the whole text, without line breaks; what is cut is only how the closed
    // choice displays it.
    EXPECT_NE(tekst.Find(wxString::FromUTF8(lang)), wxNOT_FOUND) << tekst.utf8_str();
    EXPECT_EQ(tekst.Find(wxS('\n')), wxNOT_FOUND) << "one line";
    MorvikTest::verwerkEvents(100);
    inBeeld("after the pin");
    // The whole text where the user can read it.
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return keuze->GetToolTipText().Find(tekst) != wxNOT_FOUND; }))
        << keuze->GetToolTipText().utf8_str();

    // A cell edited with keys: F2, End, X, Return (the grid now shows the
    // form's query); the window lays itself out.
    rij = -1;
    // Looked up again: the grid has been filled by another query since, so the earlier row number
    // may be wrong.
    for (int r = 0; r < venster->geefGrid()->GetNumberRows(); ++r)
        if (s(venster->geefGridBasis()->GetValue(r, 1)) == "R1")
            rij = r;
    ASSERT_GE(rij, 0);
    ASSERT_TRUE(GridCelProef::klikOpCel(venster->geefGrid(), rij, 1));
    // F2 opens the editor at the grid's cursor, so the cursor has to have arrived in the row
    // before the key is sent.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->geefGrid()->GetGridCursorRow() == rij; }));
    wxUIActionSimulator toetsen;
    toetsen.Char(WXK_F2);
    // Keys sent before the editor is open would go to the grid and not into the cell.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->geefGrid()->IsCellEditControlShown(); }));
    toetsen.Char(WXK_END);
    toetsen.Char('X', wxMOD_SHIFT);
    toetsen.Char(WXK_RETURN);
    // Waits until the new name is in the database, which proves that the edit was really stored
    // before the layout is looked at again.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return getal(wxS("select count(*) from komponenten1 where naam='R1X'")) == 1; }));
    MorvikTest::verwerkEvents(100);
    venster->Layout();
    MorvikTest::verwerkEvents(100);
    inBeeld("after a cell edit");
    EXPECT_FALSE(DialoogProef::schermafdruk(venster, wxS("lange_bewaarde_query.png")).empty());
}

// ------------------------------------------------------------ grid set-up

TEST_F(ZoekTest, KolomTypenPerView)
{
    bouwEnStart();
    kies("Parts");
    wxGrid* grid = venster->geefGrid();
    // The kinds of cell drawing told apart here; the check maps each to a renderer class. Number
    // and wrapping renderers are special cases of the text one.
    enum Soort
    {
        Tekst,
        Keuze,
        Wrap,
        Getal,
        Beeld,
        Streepjes
    };
    // Takes one pair per column, renderer kind and editor kind, and looks at row 0. The number of
    // columns is checked first because the lists are indexed by column.
    auto controleer = [&](const std::vector<std::pair<Soort, int>>& verwacht) {
        ASSERT_EQ(grid->GetNumberCols(), static_cast<int>(verwacht.size()));
        for (int kolom = 0; kolom < grid->GetNumberCols(); ++kolom)
        {
            SCOPED_TRACE(kolom);
            wxGridCellRenderer* r = grid->GetCellRenderer(0, kolom);
            wxGridCellEditor* e = grid->GetCellEditor(0, kolom);
            switch (verwacht[static_cast<size_t>(kolom)].first)
            {
            case Tekst:
                // The number and wrapping renderers derive from the string renderer, so the first
                // cast succeeds for them too. The two further checks keep those out of a plain
                // text column.
                EXPECT_NE(dynamic_cast<wxGridCellStringRenderer*>(r), nullptr);
                EXPECT_EQ(dynamic_cast<wxGridCellNumberRenderer*>(r), nullptr);
                EXPECT_EQ(dynamic_cast<wxGridCellAutoWrapStringRenderer*>(r), nullptr);
                break;
            case Keuze:
                EXPECT_NE(dynamic_cast<wxZembrelGridCellChoiceRenderer*>(r), nullptr);
                EXPECT_NE(dynamic_cast<wxFastGridCellChoiceEditor*>(e), nullptr);
                break;
            case Wrap:
                EXPECT_NE(dynamic_cast<wxGridCellAutoWrapStringRenderer*>(r), nullptr);
                break;
            case Getal:
                EXPECT_NE(dynamic_cast<wxGridCellNumberRenderer*>(r), nullptr);
                break;
            case Beeld:
                EXPECT_NE(dynamic_cast<MorvikKomponentAfbeeldingRenderer*>(r), nullptr);
                break;
            case Streepjes:
                EXPECT_NE(dynamic_cast<MorvikStreepjesAfbeeldingRenderer*>(r), nullptr);
                break;
            }
            // Editors: 1 text, 2 number, 3 float, 0 choice (checked above).
            // Numbers are typed into plain text editors: the table reads
            // and checks what was typed, never a toolkit's "0" for letters.
            switch (verwacht[static_cast<size_t>(kolom)].second)
            {
            case 1:
            case 2:
            case 3:
                EXPECT_NE(dynamic_cast<wxGridCellTextEditor*>(e), nullptr);
                EXPECT_EQ(dynamic_cast<wxGridCellFloatEditor*>(e), nullptr);
                EXPECT_EQ(dynamic_cast<wxGridCellNumberEditor*>(e), nullptr);
                break;
            default:
                break;
            }
            // GetCellRenderer and GetCellEditor hand out a counted reference, which the caller has
            // to give back; without this each check would leak one.
            r->DecRef();
            e->DecRef();
        }
    };
    // The collection view has 14 columns. Column 0 is the collection, 1 the name, 2 the packaging
    // and 9 the price, as other tests use them.
    controleer({{Keuze, 0}, {Tekst, 1}, {Keuze, 0}, {Beeld, 1}, {Keuze, 0}, {Tekst, 1}, {Streepjes, 1}, {Keuze, 0},
                {Getal, 2}, {Getal, 3}, {Tekst, 1}, {Wrap, 1}, {Wrap, 1}, {Tekst, 1}});

    // The project view.
    MorvikGridBasis* tabel = venster->geefGridBasis();
    ASSERT_EQ(app.selecteerProjekt(1, wxS("A")), 0);
    // Mode 1 is the project view. Mode and table name are set before the grid is adapted to the
    // table, because the number of columns follows from them; the types come last, on the new
    // columns.
    tabel->zetModus(1);
    tabel->zetTabelNaam(app.geefHuidigProjektZicht());
    tabel->pasGridAan(grid);
    venster->zetKolomTypen();
    // Fifteen columns, none with a choice list; column 7 is the number, and 9 to 11 wrap their
    // text.
    controleer({{Tekst, 1}, {Tekst, 1}, {Tekst, 1}, {Tekst, 1}, {Tekst, 1}, {Tekst, 1}, {Tekst, 1}, {Getal, 2},
                {Tekst, 1}, {Wrap, 1}, {Wrap, 1}, {Wrap, 1}, {Tekst, 1}, {Tekst, 1}, {Tekst, 1}});

    // The plain result table: no types, and its editors are not recorded.
    tabel->zetModus(2);
    venster->zetKolomTypen();
    for (int kolom = 0; kolom < grid->GetNumberCols(); ++kolom)
    {
        wxGridCellRenderer* r = grid->GetCellRenderer(0, kolom);
        EXPECT_EQ(dynamic_cast<wxGridCellAutoWrapStringRenderer*>(r), nullptr) << kolom;
        EXPECT_EQ(dynamic_cast<wxGridCellNumberRenderer*>(r), nullptr) << kolom;
        r->DecRef();
    }
    // Both lists are added together, so the check holds whichever of the two a control might have
    // been put in.
    const size_t voor = venster->andereEditorControls.size() + venster->keuzeEditorControls.size();
    wxGridEditorCreatedEvent gemaakt(MorvikVensterDB::ID_GRID, wxEVT_GRID_EDITOR_CREATED, grid, 0, 9, venster);
    venster->OnGridEditorGemaakt(gemaakt);
    EXPECT_EQ(venster->andereEditorControls.size() + venster->keuzeEditorControls.size(), voor);
}

TEST_F(ZoekTest, EditorsKrijgenHunKeuzes)
{
    bouwEnStart();
    kies("Parts");
    wxGrid* grid = venster->geefGrid();
    // A real editor: the packaging column of the first row.
    grid->SetGridCursor(0, 2);
    // Opening the editor makes the grid create the control and send the event in which the window
    // fills the list, so this covers the real path; the events built by hand come later.
    grid->EnableCellEditControl();
    MorvikTest::verwerkEvents(30);
    ASSERT_TRUE(grid->IsCellEditControlShown());
    wxGridCellEditor* pakEditor = grid->GetCellEditor(0, 2);
    auto* combo = dynamic_cast<wxComboBox*>(pakEditor->GetControl());
    // Gives back the reference from GetCellEditor. The control belongs to the editor, which the
    // grid still holds, so combo stays usable.
    pakEditor->DecRef();
    ASSERT_NE(combo, nullptr);
    std::vector<std::string> keuzes;
    for (unsigned int i = 0; i < combo->GetCount(); ++i)
        keuzes.push_back(s(combo->GetString(i)));
    EXPECT_EQ(keuzes, (std::vector<std::string>{"0805", "DIP", "Add new ..."}));
    EXPECT_EQ(venster->keuzeEditorControls.size(), 1u);
    grid->DisableCellEditControl();

    // Column 0 lists the collections without "Add new ...".
    wxWindow ergens(venster, wxID_ANY);
    wxGridEditorCreatedEvent nul(MorvikVensterDB::ID_GRID, wxEVT_GRID_EDITOR_CREATED, grid, 0, 0, &ergens);
    venster->OnGridEditorGemaakt(nul);
    auto* editor = dynamic_cast<wxFastGridCellChoiceEditor*>(grid->GetDefaultEditorForType(wxS("VerzamelingBox")));
    ASSERT_NE(editor, nullptr);
    std::vector<std::string> verzamelingen;
    for (const wxString& label : editor->geefKeuzes())
        verzamelingen.push_back(s(label));
    editor->DecRef();
    std::sort(verzamelingen.begin(), verzamelingen.end());
    EXPECT_EQ(verzamelingen, (std::vector<std::string>{"Hundred", "HundredOne", "Parts", "Solo", "Twenty"}));
    // Not skipped: the window dealt with this column itself, in contrast to column 10 below.
    EXPECT_FALSE(nul.GetSkipped());

    // Column 10 is the grid's own.
    wxGridEditorCreatedEvent tien(MorvikVensterDB::ID_GRID, wxEVT_GRID_EDITOR_CREATED, grid, 0, 10, &ergens);
    venster->OnGridEditorGemaakt(tien);
    EXPECT_TRUE(tien.GetSkipped());

    // Project view: column 9 is recorded, column 8 passed on.
    venster->geefGridBasis()->zetModus(1);
    // Taken here as the base for two later checks: plus one for column 9 of the project view, plus
    // two once the real editor at the end is open as well.
    const size_t andere = venster->andereEditorControls.size();
    wxGridEditorCreatedEvent negen(MorvikVensterDB::ID_GRID, wxEVT_GRID_EDITOR_CREATED, grid, 0, 9, &ergens);
    venster->OnGridEditorGemaakt(negen);
    EXPECT_EQ(venster->andereEditorControls.size(), andere + 1);
    wxGridEditorCreatedEvent acht(MorvikVensterDB::ID_GRID, wxEVT_GRID_EDITOR_CREATED, grid, 0, 8, &ergens);
    venster->OnGridEditorGemaakt(acht);
    EXPECT_TRUE(acht.GetSkipped());
    // Back to the collection view, so that the real editor opened below belongs to a grid that
    // fits its table again.
    venster->geefGridBasis()->zetModus(0);
    venster->verversGrid(true);

    // A second real editor, left open while the window goes (TearDown):
    // the window ends the edit before it stops the database.
    grid->SetGridCursor(0, 1);
    grid->EnableCellEditControl();
    MorvikTest::verwerkEvents(30);
    ASSERT_TRUE(grid->IsCellEditControlShown());
    EXPECT_EQ(venster->andereEditorControls.size(), andere + 2);
}

// The grid's look, in pixels of a screenshot.
TEST_F(ZoekTest, GridKleurenOpHetScherm)
{
    bouwEnStart();
    kies("Parts");
    wxGrid* grid = venster->geefGrid();
    EXPECT_EQ(grid->GetLabelBackgroundColour(), wxColour(255, 127, 0));
    EXPECT_EQ(grid->GetGridLineColour(), wxColour(53, 121, 255));
    EXPECT_TRUE(grid->GridLinesEnabled());
    MorvikTest::verwerkEvents(100);
    const wxString pad = schermafdrukPad("zoeken_grid");
    // The image is read back from the file, so the colours checked are those really drawn and not
    // just the settings asked above.
    ASSERT_TRUE(MorvikTest::bewaarSchermafdruk(venster, pad));
    wxImage beeld(pad);
    ASSERT_TRUE(beeld.IsOk());
    // A point in the row labels below the last row's label text: orange.
    wxWindow* labels = grid->GetGridRowLabelWindow();
    // Turns the screen position of the label window into a position inside the main window, which
    // is how the screenshot is measured. The extra 3 pixels step away from the edge.
    const wxPoint plek = venster->ScreenToClient(labels->GetScreenPosition()) + wxPoint(3, 3);
    EXPECT_EQ(wxColour(beeld.GetRed(plek.x, plek.y), beeld.GetGreen(plek.x, plek.y), beeld.GetBlue(plek.x, plek.y)),
              wxColour(255, 127, 0));

    // The argument says whether to hide: true hides the frame and false shows it again, and the
    // function returns the state it was given.
    EXPECT_TRUE(venster->zetToewijzingsPaneel(true));
    EXPECT_FALSE(venster->toewijzingsKader->IsShown());
    EXPECT_FALSE(venster->zetToewijzingsPaneel(false));
    EXPECT_TRUE(venster->toewijzingsKader->IsShown());
}

// ------------------------------------------------------------ pending project assignments

namespace
{
    // Adds to the search tests an item, NE555, with stored assignments, plus helpers that set
    // marks in the panel and read back both the marks and what is stored.
    class ToewijzingTest : public ZoekTest
    {
    protected:
        // Called by the test itself and not from SetUp, because it needs the window to exist and
        // builds it first.
        void start()
        {
            bouwEnStart();
            kies("Parts");
            // Messages are collected as "title|text" instead of being shown, so a test can count
            // them. The function captures this fixture, which outlives the window because TearDown
            // destroys the window first.
            venster->toonMelding = [this](const wxString& titel, const wxString& bericht) {
                meldingen.push_back(s(titel) + "|" + s(bericht));
            };
            // NE555 is stored in A and B.
            rij = rijVan("NE555");
            ASSERT_GE(rij, 0);
            // Copies the item out of the row. Tests keep using this copy afterwards to ask what is
            // stored, whatever happens to the grid.
            venster->geefGridBasis()->geefKomponent(ne555, rij);
            ProjektLijst ab;
            ab.Add(app.geefProjekt(1, wxS("A"), 0));
            ab.Add(app.geefProjekt(1, wxS("B"), 0));
            // Stored directly through the application, not through the panel, so the starting
            // point A and B does not depend on the code being tested.
            ASSERT_EQ(app.wijsToeAanProjekten(ne555, ab, 1, wxEmptyString, wxDateTime::Now(), 1), 0);
            app.commitTransaktie();
        }

        // Row of the first item with this name, or -1 when the grid does not show it.
        int rijVan(const char* naam)
        {
            const std::vector<std::string> namen = gridNamen();
            auto plek = std::find(namen.begin(), namen.end(), naam);
            return plek == namen.end() ? -1 : static_cast<int>(plek - namen.begin());
        }

        // The user sets exactly these marks on the selected NE555 row.
        void markeer(std::initializer_list<const char*> labels)
        {
            // The row is selected afresh, so that the marks set below are taken as changes to this
            // item.
            venster->geefGrid()->ClearSelection();
            venster->geefGrid()->SelectRow(rij);
            wxCheckListBox* lijst = venster->projektToewijzingen;
            // Walks over all projects, not only those named, so that old marks are removed too.
            // Check() sends no event, hence the event for each entry.
            for (unsigned int i = 0; i < lijst->GetCount(); ++i)
            {
                bool aan = false;
                for (const char* label : labels)
                    aan = aan || lijst->GetString(i) == wxString::FromUTF8(label);
                lijst->Check(i, aan);
                wxCommandEvent event(wxEVT_CHECKLISTBOX, MorvikVensterDB::ID_PROJEKTTOEWIJZINGEN);
                event.SetInt(static_cast<int>(i));
                event.SetEventObject(lijst);
                lijst->ProcessWindowEvent(event);
            }
            // Requires a real difference: the marks asked for must not equal what is already
            // stored, or this fails.
            ASSERT_TRUE(venster->zijnToewijzingenGewijzigd());
        }

        // The panel on screen, shown with its tool as the user shows it.
        void toonPaneel()
        {
            wxToolBar* balk = venster->geefHoofdToolBar();
            // Toggling the tool from code changes its look only. The click is therefore sent as
            // well, with 1 for "pressed".
            balk->ToggleTool(10233, true);
            wxCommandEvent klik(wxEVT_TOOL, 10233);
            klik.SetEventObject(balk);
            klik.SetInt(1);
            balk->GetEventHandler()->ProcessEvent(klik);
            MorvikTest::verwerkEvents(30);
            ASSERT_TRUE(venster->projektToewijzingen->IsShownOnScreen());
        }

        // The labels marked in the panel, sorted.
        std::vector<std::string> gemarkeerd()
        {
            std::vector<std::string> labels;
            wxCheckListBox* lijst = venster->projektToewijzingen;
            for (unsigned int i = 0; i < lijst->GetCount(); ++i)
                if (lijst->IsChecked(i))
                    labels.push_back(s(lijst->GetString(i)));
            std::sort(labels.begin(), labels.end());
            return labels;
        }

        // The projects that hold the item according to the database, whatever the panel shows.
        // Sorting is by character code, so capitals come before small letters: "B" before "a".
        std::vector<std::string> opgeslagen()
        {
            std::vector<std::string> labels;
            for (const wxString& label : app.queryOndereelInProjekt(ne555, 1))
                labels.push_back(s(label));
            std::sort(labels.begin(), labels.end());
            return labels;
        }

        // Presses the button that stores the marks at once, without a query in between.
        void registreer()
        {
            wxCommandEvent klik(wxEVT_BUTTON, MorvikVensterDB::ID_TOEWIJZEN);
            venster->ProcessWindowEvent(klik);
        }

        // Row of NE555 as found in start(); markeer relies on it still being valid.
        int rij = -1;
        Komponent ne555;
        std::vector<std::string> meldingen;
    };
}

TEST_F(ToewijzingTest, MarkeringenWordenRegels)
{
    start();
    struct Geval
    {
        std::initializer_list<const char*> markeringen;
        std::vector<std::string> regels;
    };
    // The cases build on each other: each starts from what the one before stored and differs from
    // it, as markeer demands. Together they cover adding and removing in one go, case, removing
    // everything, and starting from nothing.
    const Geval gevallen[] = {
        {{"B", "C"}, {"B", "C"}},
        // Labels apart by case only are different projects.
        {{"B", "a"}, {"B", "a"}},
        {{}, {}},
        {{"A", "B"}, {"A", "B"}},
    };
    for (const Geval& geval : gevallen)
    {
        markeer(geval.markeringen);
        // Pressing the button is itself the decision, so no question may follow.
        GEEN_DIALOOG(registreer());
        EXPECT_EQ(opgeslagen(), geval.regels);
        EXPECT_FALSE(venster->zijnToewijzingenGewijzigd());
        EXPECT_EQ(veld(4), "The project assignments of \"NE555\" were changed automatically.");
    }
}

TEST_F(ToewijzingTest, VraagBijEenQueryZonderAutomaat)
{
    start();
    venster->autoToewijzing->SetValue(false);
    markeer({"C"});
    wxString vraag;
    // With the automatic way off, a refresh with open marks has to ask first. No throws the marks
    // away: A and B stay stored and nothing is pending.
    wxTEST_DIALOG(venster->verversGrid(true), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.Contains(wxS("You changed project assignments for the item\n \"NE555\" \n"))) << s(vraag);
    EXPECT_EQ(opgeslagen(), (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(venster->zijnToewijzingenGewijzigd());

    // Marked again because the No above dropped the earlier marks.
    markeer({"C"});
    wxTEST_DIALOG(venster->verversGrid(true), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(opgeslagen(), std::vector<std::string>{"C"});
    // Yes stores without a separate message; that message belongs to changes made automatically.
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(ToewijzingTest, AutomaatSchrijftEnMeldt)
{
    start();
    toonPaneel();
    venster->autoToewijzing->SetValue(true);
    markeer({"A", "B", "C"});
    // With the automatic way on, the same refresh stores the marks without asking and reports it
    // twice, in one message and in field 4.
    GEEN_DIALOOG(venster->verversGrid(true));
    EXPECT_EQ(opgeslagen(), (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], "Project assignments|Project assignments of \"NE555\" were changed automatically.");
    EXPECT_EQ(veld(4), "The project assignments of \"NE555\" were changed automatically.");
    // Nothing pending: the next refresh leaves NE555 selected, and the
    // panel shows what is stored for it.
    GEEN_DIALOOG(venster->verversGrid(true));
    MorvikTest::verwerkEvents(100);
    const wxArrayInt gekozen = venster->geefGrid()->GetSelectedRows();
    ASSERT_EQ(gekozen.size(), 1u);
    EXPECT_EQ(gekozen.front(), rij);
    EXPECT_EQ(gemarkeerd(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(venster->zijnToewijzingenGewijzigd());
}

TEST_F(ToewijzingTest, MislukteVerwijderingBlijftOpenstaan)
{
    start();
    // projekt1 is the table of project A. The temporary trigger makes each deletion from it fail,
    // as a real database error would, and belongs to this connection, not to the file.
    ASSERT_EQ(sql(wxS("create trigger temp.nietWeg before delete on main.projekt1 begin select raise(abort,'no'); end")), 0);
    venster->autoToewijzing->SetValue(true);
    venster->geefStatusBar()->SetStatusText(wxS("before"), 4);
    // Marking B alone asks for one removal, from A, and that is precisely what the trigger
    // refuses.
    markeer({"B"});
    {
        // Catches the error messages the failed removal logs; the inner block ends the catching
        // right after the refresh.
        LogVanger log;
        GEEN_DIALOOG(venster->verversGrid(true));
    }
    // A failed change may not be reported as done: the marks stay pending, the stored rows are as
    // before, and neither the message nor the status text claims a change.
    EXPECT_TRUE(venster->zijnToewijzingenGewijzigd());
    EXPECT_EQ(opgeslagen(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(veld(4).find("were changed"), std::string::npos) << veld(4);
    sql(wxS("drop trigger temp.nietWeg"));
}

TEST_F(ToewijzingTest, VerdwenenItemKrijgtNiets)
{
    start();
    venster->autoToewijzing->SetValue(true);
    markeer({"C"});
    // Removed behind the window's back while marks for it are still open. The refresh then has to
    // store marks for an item that no longer exists.
    ASSERT_EQ(sql(wxS("delete from komponenten1 where naam=='NE555'")), 0);
    GEEN_DIALOOG(venster->verversGrid(true));
    // projekt3 is project C. No row for the vanished item may appear there, and the marks stay
    // pending because nothing was stored.
    EXPECT_EQ(getal(wxS("select count(*) from projekt3")), 0);
    EXPECT_TRUE(meldingen.empty());
    EXPECT_TRUE(venster->zijnToewijzingenGewijzigd());
}

// The row the window selects itself after a page change or Clear gets its
// marks in the panel, as after a click on it: NE555 shows A and B, so
// "Unassign from all" is there to use and nothing is pending.
TEST_F(ToewijzingTest, PaneelVolgtDeRijNaPaginaWisselEnWissen)
{
    start();
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    toonPaneel();
    auto* wis = venster->FindWindow(wxID_CLEAR);
    ASSERT_NE(wis, nullptr);
    // A named action; the name goes into the trace, so a failure says which step it belongs to.
    struct Stap
    {
        const char* naam;
        std::function<void()> doe;
    };
    // The order matters: the second step returns to page 2, where the name field used by the third
    // step is. Typing there comes first because the Clear button has to become enabled before it
    // can be clicked.
    const Stap stappen[] = {
        {"tab of page 0", [&] { ASSERT_TRUE(DialoogProef::klikTab(venster->zoekNotebook, 0)); }},
        {"tab of page 2", [&] { ASSERT_TRUE(DialoogProef::klikTab(venster->zoekNotebook, 2)); }},
        {"Clear", [&] {
             DialoogProef::muisKlik(venster->naamVeld);
             DialoogProef::typ(venster->naamVeld, "NE");
             ASSERT_TRUE(MorvikTest::wachtTot([&] { return DialoogProef::isAan(venster, wis); }));
             DialoogProef::muisKlik(wis);
         }},
    };
    for (const Stap& stap : stappen)
    {
        SCOPED_TRACE(stap.naam);
        // Nothing selected: the window takes the first row.
        venster->geefGrid()->ClearSelection();
        stap.doe();
        // Waits for the window's own selection; the test selects nothing after clearing.
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->geefGrid()->GetSelectedRows().size() == 1; }));
        MorvikTest::verwerkEvents(100);
        // NE555 is expected in the first row, ahead of R1. The row is looked up again since the
        // grid may have been refilled.
        ASSERT_EQ(venster->geefGrid()->GetSelectedRows().front(), rijVan("NE555"));
        EXPECT_EQ(gemarkeerd(), (std::vector<std::string>{"A", "B"}));
        EXPECT_FALSE(venster->zijnToewijzingenGewijzigd());
        EXPECT_TRUE(DialoogProef::isAan(venster, MorvikVensterDB::ID_ALLESONTWIJZEN));
    }
    // Showing the marks must not write anything: after all three steps the stored assignments are
    // still those of start().
    EXPECT_EQ(opgeslagen(), (std::vector<std::string>{"A", "B"}));
}
}
