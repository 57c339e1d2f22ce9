// The Database menu's life-cycle commands driven on the main window as a
// user does: starting with its failures, questions and version control,
// new and open, the close road, commit and undo, save-point mode, the
// journal mode, the information sheet, vacuum and repair.

#include "DatabaseInformatieDialoog.h"
#include "../vensterOpdrachtProef.h"
#include "vensterStart.h"
#include "MorvikStatusBar.h"
#include "MorvikVensterDB.h"
#include "../morvikTestApplikatie.h"
#include "desktopFunkties.h"
#include "morvikgrid.h"
#include "zembrelWxConfig.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vbsProef.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/generic/statbmpg.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/wxsqlite3.h>

#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // The text is copied as UTF-8 into a std::string before the temporary buffer of utf8_str()
    // dies. Expected values can then be plain literals, and gtest prints a readable string when a
    // comparison fails.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // The window under test with a number of its inherited members republished as public, so that
    // tests can read fields and seed the file history without a friend declaration. The
    // constructors are inherited unchanged; the one behaviour that differs is
    // kanSchrijvendHeropenen, which a test can force to refuse.
    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::afbeeldingInfo;
        using MorvikVensterDB::bestandGeschiedenis;
        using MorvikVensterDB::gridAfbeelding;
        using MorvikVensterDB::naamVeld;
        using MorvikVensterDB::urlVeld;
        using MorvikVensterDB::verzamelingProjektKeuze;
        using MorvikVensterDB::vbsKoppeling;
        using MorvikVensterDB::zoekNotebook;

        bool schrijfbaarHeropenen = true;
        // The flag comes first in the condition, so it can withhold permission but not grant it.
        // With true the base class decides from the file itself; with false the answer is no
        // without the base being asked.
        bool kanSchrijvendHeropenen(const wxFileName& bestand) const override
        {
            return schrijfbaarHeropenen && MorvikVensterDB::kanSchrijvendHeropenen(bestand);
        }
    };

    // Builds the path of a screenshot, for example "database_gesloten" becomes
    // <map>/database_gesloten.png. The name is read as UTF-8.
    wxString schermafdrukPad(const char* naam)
    {
        // Chosen once, on the first call, so the screenshots of one run land in the same folder.
        // An unset or an empty MORVIK_SCHERMAFDRUKKEN gives a newly made folder; a later change of
        // the variable has no effect.
        static const std::string map = [] {
            const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
            return gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        }();
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    // A message box answered by a function, which may look around first.
    class BijBericht : public wxExpectModalBase<wxMessageDialog>
    {
    public:
        explicit BijBericht(std::function<int(wxMessageDialog*)> werk) : werk(std::move(werk)) {}

    protected:
        // The value returned here becomes the result of ShowModal, so the code that asked goes on
        // as if that button was pressed. The method is const, so a test collects what it sees
        // through references captured in werk.
        int OnInvoked(wxMessageDialog* dialoog) const override { return werk(dialoog); }

    private:
        std::function<int(wxMessageDialog*)> werk;
    };

    // The information sheet, looked at and closed.
    class BijInformatie : public wxExpectModalBase<DatabaseInformatieDialoog>
    {
    public:
        explicit BijInformatie(std::function<void(DatabaseInformatieDialoog*)> werk) : werk(std::move(werk)) {}

    protected:
        // The sheet's answer carries no choice, so wxID_OK is fixed and werk returns nothing.
        // Expectations inside werk run while the dialog object still exists, before the command
        // that opened it goes on.
        int OnInvoked(DatabaseInformatieDialoog* dialoog) const override
        {
            werk(dialoog);
            return wxID_OK;
        }

    private:
        std::function<void(DatabaseInformatieDialoog*)> werk;
    };

    // A second connection on the file, as another program sees it.
    int leesGetal(const wxString& pad, const wxString& sql)
    {
        // Being a separate connection, it sees what has been committed to the file and not the
        // pending changes of app. Tests therefore commit first when they expect a new value here,
        // and use the result as proof that something was stored.
        wxSQLite3Database db;
        db.Open(pad, wxEmptyString, WXSQLITE_OPEN_READONLY);
        // SQLite hands user_version back as a signed 32-bit number, which is why callers cast the
        // result to uint32_t before they compare it with an open stamp.
        const int waarde = db.ExecuteScalar(sql);
        db.Close();
        return waarde;
    }
    // Gives the first column of the first row, for values that are text such as the journal mode.
    // A query without rows gives an empty string and no error.
    std::string leesTekst(const wxString& pad, const wxString& sql)
    {
        wxSQLite3Database db;
        db.Open(pad, wxEmptyString, WXSQLITE_OPEN_READONLY);
        wxSQLite3ResultSet rij = db.ExecuteQuery(sql);
        const std::string tekst = rij.NextRow() ? s(rij.GetAsString(0)) : std::string();
        // The statement is ended before the connection, since SQLite does not fully close a
        // connection that still has a live statement.
        rij.Finalize();
        db.Close();
        return tekst;
    }

    // Collection "Parts" with three items and project "Amplifier", closed
    // and opened again: the window's start starts it.
    class DatabaseOpdrachtTest : public MorvikDBTest
    {
    protected:
        // Each test starts with a filled file that is open read-write but not started; the second
        // argument, false, is the read-only flag. Tests can therefore still close it, reopen it or
        // replace the start before a window touches it.
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            vulBestand();
            app.sluit();
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        }

        // Fills the file through app without a window: the column definitions first, then the
        // start, the additions, the commit and the stop. The result is one collection, three items
        // and one project, the counts 1, 1 and 3 that the information sheet test expects.
        void vulBestand()
        {
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            // The label "Parts" is what the user sees, while parts.naam serves as the table name
            // in the SQL of these tests. The apostrophes here and in the project's "It's loud"
            // would break any SQL that took in the text unescaped.
            parts = Verzameling(wxS("Parts"), wxS("What's in the drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(parts, 1), 0);
            for (const char* naam : {"NE555", "LM317", "BC547"})
                ASSERT_EQ(app.voegToe(item(naam), parts, 1), 0);
            Projekt versterker(wxS("Amplifier"), wxS("It's loud"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
            ASSERT_EQ(app.voegToeProjekt(versterker, 1, 1), 0);
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
        }

        // Makes an item that differs from the others in its name alone. It takes its collection
        // from parts at the moment of the call, so a test that works with a collection of its own
        // must assign that to parts first.
        Komponent item(const char* naam)
        {
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            return Komponent(parts.naam, wxString::FromUTF8(naam), wxS("DIP8"), wxS("Maker A"), wxS("part"),
                             wxS("https://example.org"), wxEmptyString, wxS("Drawer 1"), 4, 0.5f, wxEmptyString, dag, dag);
        }

        // Takes the window down before the application under it. A test whose window is already
        // destroyed must have set venster to null, or this would use a dead pointer.
        void TearDown() override
        {
            if (venster)
            {
                // The history the window stores goes to the next tests.
                while (venster->bestandGeschiedenis.GetCount() > 0)
                    venster->bestandGeschiedenis.RemoveFileFromHistory(0);
                // Destroy on a top-level window postpones the real deletion to the event loop. The
                // events are therefore run before the base class takes away what the window's
                // destructor may still use.
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
                venster = nullptr;
            }
            MorvikDBTest::TearDown();
        }

        // Builds and shows the window but leaves the database unstarted. This gap lets a test set
        // a replacement start, a version control link or a file history before it calls
        // morvikStart itself.
        void bouwVenster()
        {
            venster = new ProefVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                       wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
        }

        void bouwEnStart()
        {
            bouwVenster();
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
        }

        // Sends the menu event straight to the window and returns after the handler has run. The
        // enabled state of the menu item is not consulted, so a disabled command can be sent as
        // well to see whether its handler refuses. For a check item vinkje is the new state, 0 or
        // 1; the default -1 leaves the event's number alone.
        void opdracht(int id, int vinkje = -1)
        {
            wxCommandEvent keuze(wxEVT_MENU, id);
            keuze.SetEventObject(venster);
            if (vinkje >= 0)
                keuze.SetInt(vinkje);
            venster->ProcessWindowEvent(keuze);
        }

        bool ingeschakeld(int id) { return VensterOpdrachtProef::ingeschakeld(venster, id); }

        // Panes count from zero. In these tests pane 3 carries the query result, pane 4 the last
        // action and pane 5 the open database with its mode.
        std::string veld(int nummer) { return s(venster->geefStatusBar()->GetStatusText(nummer)); }

        // Reads column 1 of the rows in the order shown, so a comparison checks the sorting too:
        // the items go in as NE555, LM317, BC547 and are expected back as BC547, LM317, NE555.
        std::vector<std::string> gridNamen()
        {
            std::vector<std::string> namen;
            for (int rij = 0; rij < venster->geefGrid()->GetNumberRows(); ++rij)
                namen.push_back(s(venster->geefGridBasis()->GetValue(rij, 1)));
            return namen;
        }

        // Counts through the application's own connection, so uncommitted items are included and
        // it works for a memory database too. Use leesGetal instead to learn what has reached the
        // file.
        int aantalItems(const wxString& naam)
        {
            return getal(wxS("select count(*) from ") + parts.naam + wxS(" where naam==") + SQLite3Basis::maakTekstLiteraal(naam));
        }

        // Closes the database through the menu and opens the file again,
        // started, read-write.
        void sluitEnHeropen()
        {
            // What a test finds after this road came from the file, not from the open transaction
            // or the window's memory. The file is opened again through app and not by the open
            // command, so no file dialog takes part.
            GEEN_DIALOOG(opdracht(wxID_CLOSE));
            ASSERT_FALSE(app.isOpen());
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
        }

        // The collection that item() and aantalItems() work on. SetUp makes it "Parts"; tests that
        // create another database put their new collection here before they use those helpers.
        Verzameling parts;
        // Null until bouwVenster has run. TearDown destroys the window when this is set, so it
        // must go back to null once a test has ended the window itself.
        ProefVenster* venster = nullptr;
    };

    // The tail the status bar shows behind the program or database name. It is made once at
    // program start, from the id of the process in which the tests and the window both run.
    const std::string procesRegel = "running as process " + std::to_string(DesktopAppBasis::geefProcesId());
}

// ------------------------------------------------------------ start

TEST_F(DatabaseOpdrachtTest, StartResultatenBepalenVensterEnFoutvlag)
{
    // One row per result of the start. The field start is what the replaced start returns, with 0
    // standing for the real one; status is what the replacement leaves in app. The rest is
    // expected: the result of morvikStart, whether the database stays open, whether a serious
    // error is asked about and blocks storing preferences, and the text in pane 4.
    struct Geval
    {
        int start;
        int status;
        int verwacht;
        bool open;
        bool fout;
        const char* veld4;
    };
    // The last row traced: the start returns 7 with status 3, morvikStart makes that 2, the
    // database stays open and pane 4 still shows the text from before the start, because no later
    // message replaced it. The question about the serious error appears and the log names the
    // damage.
    const Geval gevallen[] = {
        {0, 0, 0, true, false, "\"Parts\" is active now."},
        {1, 0, 1, false, false, "Startup problems encountered. Normal operations aren't possible."},
        {2, 0, 1, false, false, "Startup problems encountered. The database was not opened."},
        {3, 0, 1, false, true, "Startup problems encountered. Normal operations aren't possible."},
        // Not one of the known results, the file damaged beyond use.
        {7, 3, 2, true, true, "The database is starting, please wait....."},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.start);
        // The rows that start with 1, 2 and 3 leave the database closed, so it is opened again for
        // the row after each of them. After the first row it is still open and this step is
        // skipped.
        if (!app.isOpen())
        {
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        }
        bouwVenster();
        // The replacement refers to geval and is cleared right after the start, so it can't
        // outlive the loop variable or affect a later start.
        if (geval.start != 0)
            app.startVervanger = [&] {
                app.zetStatus(geval.status);
                return geval.start;
            };
        LogVanger log;
        // No row expects -1, so a start that failed to deliver a result shows up as a mismatch.
        int resultaat = -1;
        if (geval.fout)
        {
            wxTEST_DIALOG(resultaat = venster->morvikStart(true, false, false), BeantwoordBericht(wxID_NO));
        }
        else
        {
            GEEN_DIALOOG(resultaat = venster->morvikStart(true, false, false));
        }
        app.startVervanger = nullptr;
        EXPECT_EQ(resultaat, geval.verwacht);
        EXPECT_EQ(app.isOpen(), geval.open);
        EXPECT_EQ(venster->geefInstellingenNietOpslaan(), geval.fout);
        EXPECT_EQ(veld(4), geval.veld4);
        EXPECT_EQ(log.bevat(wxS("Morvik encountered a serious error during start-up.")), geval.fout) << log.alles();
        if (geval.start == 7)
        {
            EXPECT_TRUE(log.bevat(wxS("The database has been damaged or is not useable."))) << log.alles();
        }
        // The window leaves without storing a failed run's preferences.
        venster->zetInstellingenNietOpslaan(false);
        venster->Destroy();
        MorvikTest::verwerkEvents(30);
        // The window of this round is gone; null keeps TearDown from destroying it again after the
        // last round.
        venster = nullptr;
    }
}

// A database without a collection offers to add one. The start is run three times on the same
// file: answered No, answered Yes, and with the offer switched off.
TEST_F(DatabaseOpdrachtTest, LeegBestandBiedtEenVerzamelingAan)
{
    app.sluit();
    pad = wxString::FromUTF8(MorvikTest::nieuweMap("leeg")) + wxS("/leeg.dbmk");
    // SQLite accepts a file of zero bytes as a new, empty database, so creating the file is enough
    // preparation.
    ASSERT_TRUE(wxFile().Create(pad, true));
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    bouwVenster();
    // The offer needs "Add a collection"; here a stand-in counts its runs.
    int toevoegingen = 0;
    // A handler bound at run time is tried before those in the window's static event table, and as
    // it does not call Skip the search ends there. The real command with its dialog stays out of
    // the test.
    venster->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++toevoegingen; }, 10144);
    std::string tijdensVraag;
    wxString vraag;
    // The status text is read inside the callback because it is meant to stand there while the
    // question is open; after the answer the start goes on and may replace it.
    wxTEST_DIALOG(ASSERT_EQ(venster->morvikStart(true, true, true), 0), BijBericht([&](wxMessageDialog* d) {
                      tijdensVraag = veld(4);
                      vraag = d->GetTitle();
                      return wxID_NO;
                  }));
    EXPECT_EQ(tijdensVraag, "The database has started without a collection.");
    EXPECT_EQ(s(vraag), "You must add at least one collection in order to use Morvik.");
    EXPECT_EQ(toevoegingen, 0);
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 2);
    EXPECT_TRUE(venster->gridAfbeelding->IsShown());
    EXPECT_EQ(veld(3), "No query results.");
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen")), 0);
    // Yes runs the command; a start that offers nothing asks nothing.
    wxTEST_DIALOG(ASSERT_EQ(venster->morvikStart(true, true, true), 0), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(toevoegingen, 1);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, true), 0));
}

// The second collection is made, selected and stored before any window exists. The window must
// then pick "Books" by itself, from what the file remembers.
TEST_F(DatabaseOpdrachtTest, DeLaatstGebruikteVerzamelingWordtGekozen)
{
    ASSERT_EQ(app.startDatabase(), 0);
    Verzameling boeken(wxS("Books"), wxS("On the shelf"), wxS("Electronic parts"), wxS("EUR"), wxImage());
    ASSERT_EQ(app.voegToeVerzameling(boeken, 1), 0);
    Komponent boek(boeken.naam, wxS("Dune"), wxS("Paperback"), wxS("Herbert"), wxS("sf"), wxEmptyString, wxEmptyString,
                   wxS("Shelf 2"), 1, 9.5f, wxEmptyString, wxDateTime(1, wxDateTime::Jan, 2024), wxDateTime(1, wxDateTime::Jan, 2024));
    ASSERT_EQ(app.voegToe(boek, boeken, 1), 0);
    // Selecting comes before the commit and the stop, so that the choice is in the file when the
    // window starts on it.
    ASSERT_EQ(app.selecteerVerzameling(1, wxS("Books")), 0);
    app.commitTransaktie();
    ASSERT_EQ(app.stopDatabase(), 0);

    bouwVenster();
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, true, true), 0));
    EXPECT_EQ(s(venster->verzamelingProjektKeuze->GetStringSelection()), "Books");
    // "Dune" is in Books alone, so a grid with just this row proves that the second collection is
    // shown and not the three items of Parts.
    EXPECT_EQ(gridNamen(), std::vector<std::string>{"Dune"});
    EXPECT_EQ(veld(5), "proef " + procesRegel);
    MorvikTest::verwerkEvents(100);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("database_start_twee_verzamelingen")));
}

// A start that needs to change a read-only file must offer to reopen it for writing, then start
// again. The replacement fails once and lets the real start do the second round.
TEST_F(DatabaseOpdrachtTest, AlleenLezenBestandDatBijgewerktMoetWorden)
{
    heropen(true);
    bouwVenster();
    int starts = 0;
    // The first start finds a view missing that a read-only file cannot get.
    app.startVervanger = [&] {
        if (starts++ == 0)
        {
            app.zetStatus(1);
            return 7;
        }
        // The qualified name calls the base version directly. A call through app.startDatabase()
        // would come back to this replacement.
        return app.MorvikApplikatie::startDatabase();
    };
    std::vector<std::string> vragen;
    // Makes an answer that also notes the title of the box. The button is captured by value,
    // because the parameter is gone by the time a box appears; vragen is captured by reference so
    // that the titles gather in one list.
    auto antwoord = [&](int knop) {
        return BijBericht([&vragen, knop](wxMessageDialog* d) {
            vragen.push_back(s(d->GetTitle()));
            return knop;
        });
    };
    int resultaat = -1;
    // The boxes take these answers in the order they appear: No to the serious error, Yes to the
    // reopening, then No twice. The Yes leads to the second start, so starts ends at 2 and the
    // file is open for writing, and vragen shows the same order by title.
    wxTEST_DIALOG(resultaat = venster->morvikStart(true, false, false), antwoord(wxID_NO), antwoord(wxID_YES),
                  antwoord(wxID_NO), antwoord(wxID_NO));
    EXPECT_EQ(resultaat, 0);
    EXPECT_EQ(vragen, (std::vector<std::string>{"A serious error occurred.",
                                                "Your read-only database must be updated in read and write mode.",
                                                "A serious error occurred.", "Your database was updated successfully."}));
    EXPECT_TRUE(app.isOpen());
    EXPECT_FALSE(app.isAlleenLezen());
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555"}));
    EXPECT_EQ(s(venster->GetMenuBar()->FindItem(MorvikVensterDB::ID_ALLEENLEZENMODUS)->GetItemLabelText()), "Change to read-only mode");
    app.startVervanger = nullptr;
    venster->zetInstellingenNietOpslaan(false);
}

// The counterpart of the previous test: the same failing start, but the window learns that writing
// is impossible. It must stop after the first question and leave the file open read-only.
TEST_F(DatabaseOpdrachtTest, AlleenLezenInOnschrijfbareMapWordtNietHeropend)
{
    heropen(true);
    bouwVenster();
    // The refusal is forced here instead of by file permissions, which would not hold back a test
    // run as root.
    venster->schrijfbaarHeropenen = false;
    int starts = 0;
    app.startVervanger = [&] {
        ++starts;
        app.zetStatus(1);
        return 7;
    };
    int resultaat = -1;
    // Only the serious-error question: no reopen offered, nothing nested.
    wxTEST_DIALOG(resultaat = venster->morvikStart(true, false, false), BeantwoordBericht(wxID_NO));
    app.startVervanger = nullptr;
    // With status 1 the start's own 7 comes back unchanged, whereas the table test above gets 2
    // for the same 7 with status 3. The single start shows that no second attempt was made.
    EXPECT_EQ(resultaat, 7);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(app.isOpen());
    EXPECT_TRUE(app.isAlleenLezen());
    venster->zetInstellingenNietOpslaan(false);
}

// One command switches both ways, by closing the file and opening it again in the other mode. The
// window has to start again each time, which the refilled grid shows.
TEST_F(DatabaseOpdrachtTest, ToegangWisselenViaHetMenu)
{
    bouwEnStart();
    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_ALLEENLEZENMODUS));
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_ALLEENLEZENMODUS));
    ASSERT_TRUE(app.isOpen());
    EXPECT_TRUE(app.isAlleenLezen());
    EXPECT_EQ(veld(4), "Database successfully opened.");
    EXPECT_EQ(veld(5), "proef [read-only mode] " + procesRegel);
    // The label names the mode the command will switch to, not the present one: the file is
    // read-only now, so it offers read+write.
    EXPECT_EQ(s(venster->GetMenuBar()->FindItem(MorvikVensterDB::ID_ALLEENLEZENMODUS)->GetItemLabelText()),
              "Change to read+write mode");
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555"}));
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_ALLEENLEZENMODUS));
    EXPECT_FALSE(app.isAlleenLezen());
    EXPECT_EQ(s(venster->GetMenuBar()->FindItem(MorvikVensterDB::ID_ALLEENLEZENMODUS)->GetItemLabelText()),
              "Change to read-only mode");

    // A file that cannot be opened again: the error names it and the mode,
    // and no database is left open.
    const wxString weg = pad + wxS(".weg");
    LogVanger log;
    // On Unix the open database survives the renaming, but the switch opens the file again by its
    // path and finds nothing there. A file dialog then follows, which the test cancels.
    ASSERT_TRUE(wxRenameFile(pad, weg));
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_ALLEENLEZENMODUS), KiesBestand(wxEmptyString, wxID_CANCEL));
    // Put back before the expectations, so that a failing one does not leave the test's file under
    // another name.
    ASSERT_TRUE(wxRenameFile(weg, pad));
    EXPECT_FALSE(app.isOpen());
    EXPECT_TRUE(log.bevat(wxS("Error when opening the database \"proef.dbmk\" in read-only mode."))) << log.alles();
}

// Whether a reopen could write, as an ordinary user sees it: root may
// write anything, so under root the check runs as "nobody".
TEST_F(DatabaseOpdrachtTest, SchrijvendHeropenenAlleenWaarSchrijvenKan)
{
    // Three files cover the cases: a writable file in a read-only folder, a read-only file in a
    // writable folder, and a writable file in a writable folder. The folder counts because SQLite
    // has to create its journal beside the database file.
    bouwVenster();
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("rechten"));
    const wxString vast = map + wxS("/vast");
    ASSERT_TRUE(wxFileName::Mkdir(vast));
    const wxString inVasteMap = vast + wxS("/a.dbmk");
    const wxString beveiligd = map + wxS("/b.dbmk");
    const wxString vrij = map + wxS("/c.dbmk");
    for (const wxString& p : {inVasteMap, beveiligd, vrij})
        ASSERT_TRUE(wxFile().Create(p, true));
    chmod(inVasteMap.fn_str(), 0666);
    chmod(beveiligd.fn_str(), 0444);
    chmod(vrij.fn_str(), 0666);
    // The folder is closed after the files are made, since an ordinary user could not create one
    // in it afterwards. The parent gets 0777 so that "nobody" may write there too.
    chmod(vast.fn_str(), 0555);
    chmod(map.fn_str(), 0777);
    // Counts the wrong answers. The first two files must be refused and add 1 when allowed; the
    // third must be allowed and adds 1 when refused. Zero is a full pass, and the number also
    // serves as the exit code of the child process below.
    auto controleer = [&]() -> int {
        int fouten = 0;
        fouten += venster->kanSchrijvendHeropenen(wxFileName(inVasteMap));
        fouten += venster->kanSchrijvendHeropenen(wxFileName(beveiligd));
        fouten += !venster->kanSchrijvendHeropenen(wxFileName(vrij));
        return fouten;
    };
    if (geteuid() != 0)
        EXPECT_EQ(controleer(), 0);
    else
    {
        // To reach the files "nobody" must be able to pass through each folder on the path. Mode
        // 0711 gives that right without letting others list the contents.
        const std::string home = MorvikTest::testHome();
        chmod(home.c_str(), 0711);
        chmod((home + "/tmp").c_str(), 0711);
        // EXPECT_EXIT runs the block in a child process, so giving up root does not touch the
        // tests that follow. The group goes first, because after setuid the process no longer has
        // the right to change it. Exit code 100 marks a failed switch and can't be confused with
        // the 0 to 3 of controleer, and _exit skips the clean-up inherited from the parent.
        EXPECT_EXIT(
            {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(100);
                _exit(controleer());
            },
            ::testing::ExitedWithCode(0), "");
        chmod((home + "/tmp").c_str(), 0700);
        chmod(home.c_str(), 0700);
    }
    // With write permission back on the folder, the file inside it can be removed again.
    chmod(vast.fn_str(), 0755);
    chmod(map.fn_str(), 0755);
}

// With version control on, the file must be brought up to date before the database reads it, and a
// stop commits there only when asked. Each hook writes its name into verloop, so the order itself
// is tested.
TEST_F(DatabaseOpdrachtTest, VersieBeheerBijStartEnStop)
{
    // The file's last overview row records Git (written after the stop,
    // which renews the day's row).
    ASSERT_EQ(app.startDatabase(), 0);
    ASSERT_EQ(app.stopDatabase(), 0);
    // The logdatum of 2099 sorts after any day on which the test runs, so this row stays the last
    // one and its 'Git' is what the start finds.
    ASSERT_EQ(app.execute(wxS("insert into databaseOverzicht(gebruiker,morvikversie,platform,versieBeheer,versieBeheerSoort,"
                              "maakdatum,logdatum,totaalAantalKomponenten,aantalVerzamelingen,aantalProjekten,"
                              "LaatstGebruikteVerzameling,LaatstGebruiktProjekt) values('x','3.9.2','p','true','Git',"
                              "'2024-01-01','2099-01-01',3,1,1,'','')")),
              0);
    app.commitTransaktie();

    bouwVenster();
    std::vector<std::string> verloop;
    MorvikVensterDB::VBSKoppeling vbs;
    // Kind 2 is the one geefVBSNaam calls "Git", in line with the row written above.
    vbs.soort = [] { return 2; };
    vbs.isAutoUpdate = [] { return true; };
    vbs.isAutoCommit = [] { return true; };
    vbs.isActueel = [&] {
        verloop.push_back("actueel?");
        return 0;
    };
    vbs.isOngewijzigd = [] { return 1; };
    // The argument tells whether the database is open read-only; recording it shows that the
    // update knows the mode. Here the file is writable, so "update rw" is expected.
    vbs.update = [&](bool alleenLezen) {
        verloop.push_back(alleenLezen ? "update ro" : "update rw");
        return 0;
    };
    vbs.commit = [&] {
        verloop.push_back("commit");
        return 0;
    };
    venster->zetVBSKoppeling(vbs);
    venster->GetMenuBar()->Check(MorvikVensterDB::ID_VBSGEBRUIKEN, true);
    // Notes the moment of the start and then runs the real one through the qualified call. The
    // list "actueel?", "update rw", "start" proves that the database was not started on a file
    // about to be replaced.
    app.startVervanger = [&] {
        verloop.push_back("start");
        return app.MorvikApplikatie::startDatabase();
    };
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, true), 0));
    app.startVervanger = nullptr;
    EXPECT_EQ(verloop, (std::vector<std::string>{"actueel?", "update rw", "start"}));

    // A change, then a stop that must not commit to version control.
    ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    app.zetGewijzigd();
    // Emptied after the change, so that the list holds what the stop does and nothing of the
    // start.
    verloop.clear();
    EXPECT_EQ(venster->morvikStop(false), 0);
    EXPECT_TRUE(verloop.empty());
    // The same with the commit asked for does commit.
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(false, false, false), 0));
    // The database is marked as changed anew for the second stop. The start before it ran with
    // false as third argument, which skipped the check and the update: "commit" is the sole entry
    // in the list.
    app.zetGewijzigd();
    EXPECT_EQ(venster->morvikStop(true), 0);
    EXPECT_EQ(verloop, std::vector<std::string>{"commit"});
    // The hooks refer to the local list verloop, and the window outlives this function until
    // TearDown. An empty link keeps it from calling them after the list is gone.
    venster->zetVBSKoppeling({});
}

// ------------------------------------------------------------ new and open

TEST_F(DatabaseOpdrachtTest, GeschiedenisMetVerdwenenBestand)
{
    app.sluit();
    bouwVenster();
    // The folder exists but the file in it is never created, which is how a history entry looks
    // after its file was removed.
    const wxString weg = wxString::FromUTF8(MorvikTest::nieuweMap("weg")) + wxS("/weg.dbmk");
    venster->bestandGeschiedenis.AddFileToHistory(weg);
    LogVanger log;
    GEEN_DIALOOG(opdracht(wxID_FILE1));
    EXPECT_TRUE(log.bevat(wxS("The chosen file in your file history does not exist anymore."))) << log.alles();
    EXPECT_EQ(log.aantal(wxLOG_Warning), 1u);
    EXPECT_EQ(venster->bestandGeschiedenis.GetCount(), 0u);
    EXPECT_FALSE(venster->GetMenuBar()->FindItem(wxID_FILE1));
    EXPECT_FALSE(app.isOpen());
    // Storing the preferences and reading the entry back shows that the name is gone from the
    // configuration too; otherwise the next run would offer the missing file again.
    venster->slaOpInstellingen();
    ZembrelWxConfig* config = app.geefConfig();
    EXPECT_EQ(s(config->Read(wxS("/Operationeel/GekozenBestanden/file1"), wxEmptyString)), "");
}

// Opening from the history has no separate command for read-only, so it asks. Yes means read-only
// here.
TEST_F(DatabaseOpdrachtTest, GeschiedenisVraagtDeToegang)
{
    app.sluit();
    bouwVenster();
    venster->bestandGeschiedenis.AddFileToHistory(pad);
    bool neeStandaard = false;
    wxTEST_DIALOG(opdracht(wxID_FILE1), BijBericht([&](wxMessageDialog* d) {
                      // The style is read while the box exists. With No as default, a plain Enter
                      // opens the file for writing and read-only needs a deliberate choice.
                      neeStandaard = (d->GetMessageDialogStyle() & wxNO_DEFAULT) != 0;
                      return wxID_YES;
                  }));
    EXPECT_TRUE(neeStandaard);
    ASSERT_TRUE(app.isOpen());
    EXPECT_TRUE(app.isAlleenLezen());
    EXPECT_NE(veld(5).find("[read-only mode]"), std::string::npos) << veld(5);
    EXPECT_EQ(veld(4), "The database was opened successfully.");
    EXPECT_EQ(s(venster->GetMenuBar()->FindItem(MorvikVensterDB::ID_ALLEENLEZENMODUS)->GetItemLabelText()), "Change to read+write mode");
}

// The two open commands each fix the mode, so the file dialog is the one box that may appear. The
// same file is opened first read-only and then for writing, with a close between.
TEST_F(DatabaseOpdrachtTest, OpenenLeesOfSchrijf)
{
    app.sluit();
    bouwVenster();
    // Read-only open asks nothing about the mode.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_OPENALLEENLEZEN), KiesBestand(pad));
    ASSERT_TRUE(app.isOpen());
    EXPECT_TRUE(app.isAlleenLezen());
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    ASSERT_FALSE(app.isOpen());

    wxTEST_DIALOG(opdracht(wxID_OPEN), KiesBestand(pad));
    ASSERT_TRUE(app.isOpen());
    EXPECT_FALSE(app.isAlleenLezen());
    ASSERT_GE(venster->bestandGeschiedenis.GetCount(), 1u);
    // wxFileHistory keeps the latest file at index 0, and the same file opened twice moves up
    // instead of appearing twice.
    EXPECT_EQ(s(venster->bestandGeschiedenis.GetHistoryFile(0)), s(pad));
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555"}));

    // With a database open none of the commands that give one can run.
    for (int id : {int(wxID_NEW), 10093, int(wxID_OPEN), 10094, int(wxID_FILE1), 10098, 10099})
        EXPECT_FALSE(ingeschakeld(id)) << id;
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    // The casts give the braced list one element type; a mix of the wxID enumeration and plain
    // numbers would not compile.
    for (int id : {int(wxID_NEW), 10093, int(wxID_OPEN), 10094, int(wxID_FILE1)})
        EXPECT_TRUE(ingeschakeld(id)) << id;
}

// New must complete a name without extension and must refuse a file that exists. The refusal is
// checked by its message and by counting the items in the old file.
TEST_F(DatabaseOpdrachtTest, NieuweDatabaseNooitOverOudeGegevens)
{
    app.sluit();
    bouwVenster();
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("nieuw"));
    // Typed without extension.
    wxTEST_DIALOG(opdracht(wxID_NEW), KiesBestand(map + wxS("/x")), BeantwoordBericht(wxID_NO));
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(s(app.geefBestandsNaam().GetFullPath()), s(map + wxS("/x.dbmk")));
    EXPECT_EQ(veld(4), "The new database was successfully created and initialized.");
    GEEN_DIALOOG(opdracht(wxID_CLOSE));

    // New on the fixture file, which holds items: refused, items kept.
    LogVanger log;
    // One dialog is expected here against two above: the refusal comes before the question that
    // follows a successful creation.
    wxTEST_DIALOG(opdracht(wxID_NEW), KiesBestand(pad));
    EXPECT_FALSE(app.isOpen());
    EXPECT_NE(veld(4), "The new database was successfully created and initialized.");
    EXPECT_TRUE(log.bevat(wxS("already exists."))) << log.alles();
    // The refusal is no serious error, so the window may still store its preferences.
    EXPECT_FALSE(venster->geefInstellingenNietOpslaan());
    // Read over a separate connection after the refusal: the three items of the fixture are still
    // in the file.
    EXPECT_EQ(leesGetal(pad, wxS("select count(*) from ") + parts.naam), 3);
}

// The whole round through the menu: create, add, commit, close, open. The item found at the end
// can only have come from the file.
TEST_F(DatabaseOpdrachtTest, NieuwToevoegenVastleggenSluitenHeropenen)
{
    app.sluit();
    bouwVenster();
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("rond"));
    wxTEST_DIALOG(opdracht(wxID_NEW), KiesBestand(map + wxS("/rond.dbmk")), BeantwoordBericht(wxID_NO));
    ASSERT_TRUE(app.isOpen());
    Verzameling v(wxS("Stock"), wxS("s"), wxS("Electronic parts"), wxS("EUR"), wxImage());
    ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
    // Assigned after the collection was added, because item() on the next line reads parts.naam
    // from it.
    parts = v;
    ASSERT_EQ(app.voegToe(item("NE555"), v, 1), 0);
    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_LEGVAST));
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_LEGVAST));
    // The commit ended the transaction, so there is nothing left to undo.
    EXPECT_FALSE(ingeschakeld(wxID_UNDO));
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    ASSERT_FALSE(app.isOpen());
    wxTEST_DIALOG(opdracht(wxID_OPEN), KiesBestand(map + wxS("/rond.dbmk")));
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(gridNamen(), std::vector<std::string>{"NE555"});
}

// A copy the program writes of the open database is a closed file: it
// holds no open stamp and opens without a question, whichever road wrote
// it (a copy, the copy made the default, a copy of a WAL file); the open
// file keeps its own stamp meanwhile.
TEST_F(DatabaseOpdrachtTest, KopieIsEenGeslotenBestand)
{
    bouwEnStart();
    // The stamp the program puts in user_version while it has a file open for writing. It is read
    // once, as the rounds below expect the same value each time the file is opened again.
    const uint32_t eigen = app.geefOpenStempel();
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("kopie"));
    struct Weg
    {
        const char* naam;
        bool wal;
        // The answer to making the copy the default database.
        int standaard;
    };
    // The WAL round comes last, because SQLite keeps that journal mode in the file itself and the
    // rounds after it would inherit it.
    for (const Weg& weg : {Weg{"kopie", false, wxID_NO}, Weg{"standaard", false, wxID_YES}, Weg{"wal", true, wxID_NO}})
    {
        SCOPED_TRACE(weg.naam);
        // After the first round the database is closed. The fixture file is opened again, also
        // after the second round, in which the copy had taken its place.
        if (!app.isOpen())
        {
            wxTEST_DIALOG(opdracht(wxID_OPEN), KiesBestand(pad));
        }
        ASSERT_TRUE(app.isOpen());
        // The stamp is visible to the second connection once its transaction is committed, hence
        // the commit before the comparison.
        app.commitTransaktie();
        ASSERT_EQ(static_cast<uint32_t>(leesGetal(pad, wxS("pragma user_version"))), eigen);
        const wxString kopie = map + wxS("/") + wxString::FromUTF8(weg.naam) + wxS(".dbmk");
        if (weg.wal)
        {
            wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_WALKEUZE, 1), BeantwoordBericht(wxID_YES));
            // Mode 4 is Write Ahead Logging, as the text test for the information sheet shows with
            // geefModusTekst(4, 1).
            ASSERT_EQ(app.geefJournaalModus(), 4);
            // The network question first.
            wxTEST_DIALOG(opdracht(wxID_SAVEAS), KiesBestand(kopie), BeantwoordBericht(wxID_YES),
                          BeantwoordBericht(weg.standaard));
        }
        else
        {
            wxTEST_DIALOG(opdracht(wxID_SAVEAS), KiesBestand(kopie), BeantwoordBericht(weg.standaard));
        }
        ASSERT_TRUE(app.isOpen());
        if (weg.standaard == wxID_YES)
        {
            // The copy is the open database now, the file it came from closed.
            EXPECT_EQ(s(app.geefBestandsNaam().GetFullPath()), s(kopie));
            // Zero in user_version means that no program has the file open for writing. Making the
            // copy the default closes the source file, so its stamp must be cleared.
            EXPECT_EQ(leesGetal(pad, wxS("pragma user_version")), 0);
        }
        else
        {
            EXPECT_EQ(leesGetal(kopie, wxS("pragma user_version")), 0);
            // The source file is still open in this branch. Clearing the stamp in the copy must
            // not have cleared it here as well.
            EXPECT_EQ(static_cast<uint32_t>(leesGetal(pad, wxS("pragma user_version"))), eigen);
        }
        GEEN_DIALOOG(opdracht(wxID_CLOSE));
        ASSERT_FALSE(app.isOpen());
        // Checked again after the close: in the round where the copy was the open database it had
        // received a stamp of its own, which the close must take away.
        EXPECT_EQ(leesGetal(kopie, wxS("pragma user_version")), 0);

        // Opened with the open command: nothing asked but the file.
        LogVanger log;
        wxTEST_DIALOG(opdracht(wxID_OPEN), KiesBestand(kopie));
        ASSERT_TRUE(app.isOpen());
        EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555"}));
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        GEEN_DIALOOG(opdracht(wxID_CLOSE));
    }
}

// Cancel on the question about a file another program has open read-write
// is the user's choice: the file is closed as it was found, its stamp
// untouched, and no failure is reported.
TEST_F(DatabaseOpdrachtTest, AnnulerenBijEenAndermansOpenStempelIsGeenFout)
{
    app.sluit();
    // A made-up stamp: the wxWidgets value for Linux sits above the lowest 20 bits and 4660 fills
    // those below. It differs from this program's own stamp, so the file looks open elsewhere.
    const uint32_t vreemd = (static_cast<uint32_t>(wxOS_UNIX_LINUX) << 20) | 4660u;
    {
        wxSQLite3Database db;
        db.Open(pad);
        // Written as a signed number, since that is how SQLite stores user_version. The block
        // closes this connection before the window opens the file.
        db.ExecuteUpdate(wxString::Format(wxS("pragma user_version=%d"), static_cast<int>(vreemd)));
        db.Close();
    }
    bouwVenster();
    LogVanger log;
    wxString vraag;
    wxTEST_DIALOG(opdracht(wxID_OPEN), KiesBestand(pad), BeantwoordBericht(wxID_CANCEL, &vraag));
    EXPECT_NE(s(vraag).find("already opened in read-write mode"), std::string::npos) << s(vraag);
    EXPECT_FALSE(app.isOpen());
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    EXPECT_EQ(log.aantal(wxLOG_Warning), 0u) << log.alles();
    EXPECT_EQ(veld(4), "The database was not opened.");
    EXPECT_FALSE(venster->geefInstellingenNietOpslaan());
    EXPECT_FALSE(venster->isDatabaseGestart());
    // Compared with the foreign value and not with zero: cancelling must neither clear the other
    // program's stamp nor replace it.
    EXPECT_EQ(static_cast<uint32_t>(leesGetal(pad, wxS("pragma user_version"))), vreemd);

    // Asked again, Continue: opened read-write with this program's stamp.
    wxTEST_DIALOG(opdracht(wxID_OPEN), KiesBestand(pad), BeantwoordBericht(wxID_NO));
    // The Continue button answers with wxID_NO, and the program's own stamp then takes the place
    // of the foreign one.
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555"}));
    // Without the commit the second connection would still read the old stamp.
    app.commitTransaktie();
    EXPECT_EQ(static_cast<uint32_t>(leesGetal(pad, wxS("pragma user_version"))), app.geefOpenStempel());
}

// ------------------------------------------------------------ closing

// Close empties the entry form as Clear does; the next database, opened or
// made, starts with an empty form: nothing typed or dropped before filters
// its first view or goes with its first item.
TEST_F(DatabaseOpdrachtTest, FormulierLeegNaSluitenEnVoorDeVolgendeDatabase)
{
    bouwEnStart();
    // The extensive page, where the form's fields filter the view.
    venster->zoekNotebook->SetSelection(2);
    // Lets the window handle the page change before fields on that page are filled.
    MorvikTest::verwerkEvents(50);
    wxImage beeld(300, 200);
    beeld.SetRGB(wxRect(0, 0, 300, 200), 200, 40, 40);
    // An image drawn in memory has no file type, so PNG is set by hand. The label falling back to
    // "Image type: unknown" after the close then shows that the image was dropped.
    beeld.SetType(wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(venster->zetDropAfbeelding(beeld));
    ASSERT_TRUE(MorvikTest::typIn(venster->naamVeld, wxS("Q1")));
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    ASSERT_FALSE(app.isOpen());
    EXPECT_EQ(s(venster->naamVeld->GetValue()), "");
    EXPECT_FALSE(venster->geefInvoerAfbeelding().IsOk());
    EXPECT_EQ(s(venster->afbeeldingInfo[0]->GetLabel()), "Image type: unknown");
    EXPECT_EQ(s(venster->afbeeldingInfo[1]->GetLabel()), "Dimensions: unknown");
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("formulier_na_sluiten")));

    // Typed with no database open, then a database opened.
    ASSERT_TRUE(MorvikTest::typIn(venster->urlVeld, wxS("https://example.org/typed")));
    wxTEST_DIALOG(opdracht(wxID_OPEN), KiesBestand(pad));
    ASSERT_TRUE(app.isOpen());
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(s(venster->urlVeld->GetValue()), "");
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555"}));
}


// Closing a memory database loses its contents, so the user is asked first. The test takes the
// answers in turn: Cancel, Yes with a cancelled file dialog, No, Yes with several names, and Yes
// with a name already in use.
TEST_F(DatabaseOpdrachtTest, GeheugenDatabaseSluiten)
{
    app.sluit();
    bouwVenster();
    // Makes a fresh memory database with one collection and one item, and points parts at that
    // collection. An ASSERT that fails in here leaves the lambda, not the test.
    auto nieuwGeheugen = [&] {
        wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_NIEUWEGEHEUGENDB), BeantwoordBericht(wxID_NO));
        ASSERT_TRUE(app.isOpen());
        ASSERT_TRUE(app.isGeheugenDB());
        Verzameling v(wxS("Stock"), wxS("s"), wxS("Electronic parts"), wxS("EUR"), wxImage());
        ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
        parts = v;
        ASSERT_EQ(app.voegToe(item("NE555"), v, 1), 0);
    };
    nieuwGeheugen();
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_ALLEENLEZENMODUS));

    // Cancel, and Yes with the file dialog cancelled: still open with the item.
    wxTEST_DIALOG(opdracht(wxID_CLOSE), BeantwoordBericht(wxID_CANCEL));
    ASSERT_TRUE(app.isOpen());
    wxTEST_DIALOG(opdracht(wxID_CLOSE), BeantwoordBericht(wxID_YES), KiesBestand(wxEmptyString, wxID_CANCEL));
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(aantalItems(wxS("NE555")), 1);
    // Quit with Cancel keeps the program.
    wxWeakRef<wxWindow> ref(venster);
    wxTEST_DIALOG(opdracht(wxID_EXIT), BeantwoordBericht(wxID_CANCEL));
    MorvikTest::verwerkEvents(30);
    EXPECT_TRUE(ref);
    ASSERT_TRUE(app.isOpen());

    // No: closed without a file dialog.
    wxTEST_DIALOG(opdracht(wxID_CLOSE), BeantwoordBericht(wxID_NO));
    EXPECT_FALSE(app.isOpen());
    EXPECT_EQ(veld(4), "Morvik " + procesRegel);
    EXPECT_EQ(veld(5), "No database present");

    // Yes and a name as typed (the save dialog adds no extension): the
    // file with ours holds the item, carries no open stamp, is in the
    // history and named in the status text; nothing else is written and no
    // other dialog is shown.
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("bewaard"));
    // Pairs the name as typed with the file expected. An extension that is not the program's own
    // is kept as part of the name: "voorraad.v2" becomes "voorraad.v2.dbmk", while "bewaard.dbmk"
    // stays as it is.
    struct Naam
    {
        const char* getypt;
        const char* bestand;
    };
    for (const Naam& naam : {Naam{"bewaard.dbmk", "bewaard.dbmk"}, Naam{"zonder", "zonder.dbmk"},
                             Naam{"voorraad.v2", "voorraad.v2.dbmk"}})
    {
        SCOPED_TRACE(naam.getypt);
        nieuwGeheugen();
        const wxFileName bestand(map, wxString::FromUTF8(naam.bestand));
        wxTEST_DIALOG(opdracht(wxID_CLOSE), BeantwoordBericht(wxID_YES),
                      KiesBestand(map + wxS("/") + wxString::FromUTF8(naam.getypt)));
        EXPECT_FALSE(app.isOpen());
        EXPECT_EQ(leesGetal(bestand.GetFullPath(), wxS("select count(*) from ") + parts.naam + wxS(" where naam=='NE555'")), 1);
        EXPECT_EQ(leesGetal(bestand.GetFullPath(), wxS("pragma user_version")), 0);
        // When the extension was added, no second file may stand under the name as typed. For
        // "bewaard.dbmk" both names are the same and the check would contradict itself.
        if (naam.getypt != std::string(naam.bestand))
        {
            EXPECT_FALSE(wxFileName::FileExists(map + wxS("/") + wxString::FromUTF8(naam.getypt)));
        }
        ASSERT_GE(venster->bestandGeschiedenis.GetCount(), 1u);
        EXPECT_EQ(s(venster->bestandGeschiedenis.GetHistoryFile(0)), s(bestand.GetFullPath()));
        // GetName drops just the last extension, so the third round expects "voorraad.v2" in the
        // message.
        EXPECT_EQ(veld(4), s(wxS("Database \"") + bestand.GetName() + wxS("\" was stored to location \"") + map +
                             wxS("\" .")));
        EXPECT_EQ(veld(5), "No database present");
    }
    // A name typed without extension whose file exists is asked about:
    // No keeps the memory database open and the file as it was.
    nieuwGeheugen();
    // A second item makes the memory database differ from the file: two items against one. The
    // count of 1 read from the file below then proves that it was not overwritten.
    ASSERT_EQ(app.voegToe(item("LM317"), parts, 1), 0);
    wxString vraag;
    wxTEST_DIALOG(opdracht(wxID_CLOSE), BeantwoordBericht(wxID_YES), KiesBestand(map + wxS("/zonder")),
                  BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_NE(s(vraag).find("\"zonder.dbmk\" already exists"), std::string::npos) << s(vraag);
    ASSERT_TRUE(app.isOpen());
    EXPECT_TRUE(app.isGeheugenDB());
    EXPECT_EQ(leesGetal(map + wxS("/zonder.dbmk"), wxS("select count(*) from ") + parts.naam), 1);
    // Ends the memory database without saving, because the open command is not available while a
    // database is open.
    wxTEST_DIALOG(opdracht(wxID_CLOSE), BeantwoordBericht(wxID_NO));
    const wxString bewaard = map + wxS("/bewaard.dbmk");
    // Reopening asks nothing but the file.
    wxTEST_DIALOG(opdracht(wxID_OPEN), KiesBestand(bewaard));
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(gridNamen(), std::vector<std::string>{"NE555"});
}

// Saving a memory database turns the program over to the file without asking whether the copy
// should become the default, unlike the copy of a file database.
TEST_F(DatabaseOpdrachtTest, GeheugenDatabaseBewarenMeldtBestandEnMap)
{
    app.sluit();
    bouwVenster();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_NIEUWEGEHEUGENDB), BeantwoordBericht(wxID_NO));
    Verzameling v(wxS("Stock"), wxS("s"), wxS("Electronic parts"), wxS("EUR"), wxImage());
    ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
    parts = v;
    ASSERT_EQ(app.voegToe(item("NE555"), v, 1), 0);
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("kopie"));
    const wxString kopie = map + wxS("/kopie.dbmk");
    wxTEST_DIALOG(opdracht(wxID_SAVEAS), KiesBestand(kopie));
    // The copy is the open database now: later work lands in it.
    ASSERT_TRUE(app.isOpen());
    EXPECT_FALSE(app.isGeheugenDB());
    EXPECT_EQ(veld(4), s(wxS("Database \"kopie\" was stored to location \"") + map + wxS("\" .")));
    ASSERT_EQ(app.voegToe(item("LM317"), v, 1), 0);
    app.commitTransaktie();
    // One item went in before the save and one after it. Two in the file shows that the program
    // really works on the copy.
    EXPECT_EQ(leesGetal(kopie, wxS("select count(*) from ") + parts.naam), 2);
}

// Two questions meet here: what to do with the memory database and whether to keep the work done
// in save-point mode. The mode must be settled before the data is written, or the item added in it
// would be missing from the file.
TEST_F(DatabaseOpdrachtTest, GeheugenDatabaseInSafePointModusSluiten)
{
    app.sluit();
    bouwVenster();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_NIEUWEGEHEUGENDB), BeantwoordBericht(wxID_NO));
    Verzameling v(wxS("Stock"), wxS("s"), wxS("Electronic parts"), wxS("EUR"), wxImage());
    ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
    parts = v;
    ASSERT_EQ(app.selecteerVerzameling(1, wxS("Stock")), 0);
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SAFEPOINT));
    ASSERT_TRUE(venster->isSafePointModus());
    // Added after the mode began, so it lives inside the save point and reaches the file only if
    // the second Yes keeps it.
    ASSERT_EQ(app.voegToe(item("NE555"), v, 1), 0);
    const wxString bewaard = wxString::FromUTF8(MorvikTest::nieuweMap("sp")) + wxS("/sp.dbmk");
    std::vector<std::string> titels;
    wxTEST_DIALOG(opdracht(wxID_CLOSE), BijBericht([&](wxMessageDialog* d) {
                      titels.push_back(s(d->GetTitle()));
                      return wxID_YES;
                  }),
                  BijBericht([&](wxMessageDialog* d) {
                      titels.push_back(s(d->GetTitle()));
                      return wxID_YES;
                  }),
                  KiesBestand(bewaard));
    EXPECT_EQ(titels, (std::vector<std::string>{"Database is a memory database", "End of save point mode"}));
    EXPECT_FALSE(app.isOpen());
    EXPECT_FALSE(venster->isSafePointModus());
    EXPECT_EQ(leesGetal(bewaard, wxS("select count(*) from ") + parts.naam + wxS(" where naam=='NE555'")), 1);
}

TEST_F(DatabaseOpdrachtTest, AlleenLezenSluitenBewaartGeenVoorkeuren)
{
    // Reopens the fixture file read-only before the window is built.
    heropen(true);
    bouwEnStart();
    LogVanger log;
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    EXPECT_FALSE(app.isOpen());
    // A store would have been refused on the read-only file and said so.
    EXPECT_EQ(log.aantal(wxLOG_Warning) + log.aantal(wxLOG_Error), 0u) << log.alles();
}

// A request to close the window first closes the database and keeps the window; the second
// request, with nothing open, ends the window. Each request is sent as an event so that the test
// can look between the two.
TEST_F(DatabaseOpdrachtTest, SluitverzoekSluitEerstDeDatabaseDanHetVenster)
{
    bouwEnStart();
    wxWeakRef<wxWindow> ref(venster);
    wxCloseEvent verzoek(wxEVT_CLOSE_WINDOW, venster->GetId());
    verzoek.SetEventObject(venster);
    // Marks the request as one that may be refused, which lets the window stay after it has closed
    // the database.
    verzoek.SetCanVeto(true);
    GEEN_DIALOOG(venster->ProcessWindowEvent(verzoek));
    // A pending destruction would be carried out while these events run, so the weak reference is
    // tested after them.
    MorvikTest::verwerkEvents(50);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(app.isOpen());
    EXPECT_TRUE(venster->gridAfbeelding->IsShown());
    EXPECT_EQ(veld(5), "No database present");
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("database_gesloten")));
    // Closing with nothing open changes nothing.
    venster->geefStatusBar()->SetStatusText(wxS("x4"), 4);
    // Nothing to close counts as success, and the marker text "x4" shows that the status bar is
    // left alone.
    EXPECT_TRUE(venster->sluitDatabase(false));
    EXPECT_EQ(veld(4), "x4");
    EXPECT_EQ(veld(5), "No database present");
    // With nothing open the next request ends the window.
    wxCloseEvent nogmaals(wxEVT_CLOSE_WINDOW, venster->GetId());
    nogmaals.SetEventObject(venster);
    nogmaals.SetCanVeto(true);
    GEEN_DIALOOG(venster->ProcessWindowEvent(nogmaals));
    MorvikTest::verwerkEvents(50);
    EXPECT_FALSE(ref);
    // The window destroyed itself, so TearDown must not touch it.
    venster = nullptr;
}

// ------------------------------------------------------------ commit, undo, save points

TEST_F(DatabaseOpdrachtTest, VastleggenEnOngedaanMakenAanUit)
{
    bouwEnStart();
    // The order of the flags in the expected lists: commit, undo, save point. {false, false, true}
    // thus means that only save-point mode can be chosen.
    const int ids[] = {MorvikVensterDB::ID_LEGVAST, int(wxID_UNDO), MorvikVensterDB::ID_SAFEPOINT};
    auto toestand = [&] {
        std::vector<bool> aan;
        for (int id : ids)
            aan.push_back(ingeschakeld(id));
        return aan;
    };
    // Ends whatever transaction the start left open, so that the first state is measured with
    // nothing pending.
    app.commitTransaktie();
    EXPECT_EQ(toestand(), (std::vector<bool>{false, false, true})) << "no transaction";
    ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    EXPECT_EQ(toestand(), (std::vector<bool>{true, true, true})) << "open";
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SAFEPOINT));
    // Commit and undo are off, as either would cut through the save points, but the save-point
    // command stays on because it is also the way out of the mode.
    EXPECT_EQ(toestand(), (std::vector<bool>{false, false, true})) << "save-point mode";
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_SAFEPOINT), BeantwoordBericht(wxID_YES));
    app.sluit();
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), true, wxEmptyString), 0);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    EXPECT_EQ(toestand(), (std::vector<bool>{false, false, false})) << "read-only";
}

// The same item is added twice, first undone and then committed. Each time the file is closed and
// opened again, so the counts tell what was stored and not just what the window shows.
TEST_F(DatabaseOpdrachtTest, OngedaanMakenEnVastleggen)
{
    bouwEnStart();
    ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    GEEN_DIALOOG(opdracht(wxID_UNDO));
    EXPECT_EQ(veld(4), "Undo action executed on proef.");
    EXPECT_EQ(aantalItems(wxS("TL072")), 0);
    sluitEnHeropen();
    EXPECT_EQ(aantalItems(wxS("TL072")), 0);

    ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_LEGVASTKNOP));
    EXPECT_EQ(veld(4), "Commit action executed on proef.");
    EXPECT_FALSE(ingeschakeld(wxID_UNDO));
    sluitEnHeropen();
    EXPECT_EQ(aantalItems(wxS("TL072")), 1);
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555", "TL072"}));
}

// Undo can take away the collection that is on display. The window must then fall back on a view
// that still exists, without querying the vanished table.
TEST_F(DatabaseOpdrachtTest, OngedaanGemaakteVerzamelingLaatDeEersteZien)
{
    bouwEnStart();
    Verzameling nieuw(wxS("Zzz"), wxS("later"), wxS("Electronic parts"), wxS("EUR"), wxImage());
    // Not committed, so the undo below removes the collection itself along with its entry.
    ASSERT_EQ(app.voegToeVerzameling(nieuw, 1), 0);
    ASSERT_EQ(app.selecteerVerzameling(1, wxS("Zzz")), 0);
    // The window shows the entry its choice names.
    venster->verzamelingProjektKeuze->Append(wxS("Zzz"));
    ASSERT_TRUE(venster->verzamelingProjektKeuze->SetStringSelection(wxS("Zzz")));
    venster->wisselVerzameling(true);
    ASSERT_EQ(s(app.geefVerzameling(0, wxEmptyString, false).label), "Zzz");
    LogVanger log;
    GEEN_DIALOOG(opdracht(wxID_UNDO));
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    // The choice's entry is gone: all collections together.
    EXPECT_EQ(s(app.geefVerzameling(0, wxEmptyString, false).label), "All collections together");
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555"}));
    EXPECT_EQ(venster->verzamelingProjektKeuze->FindString(wxS("Zzz")), wxNOT_FOUND);
}

TEST_F(DatabaseOpdrachtTest, SafePointModusBehoudenOfWeggooien)
{
    bouwEnStart();
    const wxString verzamelingVoor = app.geefHuidigeVerzamelingNaam();
    // Run twice, first to be thrown away and then to be kept. It makes a collection, selects it
    // and adds an item to another collection, so that data as well as the current choice have to
    // be put back.
    auto werkInModus = [&] {
        GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SAFEPOINT));
        ASSERT_TRUE(venster->isSafePointModus());
        EXPECT_TRUE(venster->GetMenuBar()->IsChecked(MorvikVensterDB::ID_SAFEPOINT));
        Verzameling nieuw(wxS("Experiment"), wxS("x"), wxS("Electronic parts"), wxS("EUR"), wxImage());
        ASSERT_EQ(app.voegToeVerzameling(nieuw, 1), 0);
        ASSERT_EQ(app.selecteerVerzameling(1, wxS("Experiment")), 0);
        ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    };
    werkInModus();
    EXPECT_EQ(venster->geefGrid()->GetDefaultCellBackgroundColour(), wxColour(255, 255, 50));
    MorvikTest::verwerkEvents(100);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("database_safepoint_modus")));

    LogVanger log;
    // No discards everything done since the mode began, Yes keeps it.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_SAFEPOINT), BeantwoordBericht(wxID_NO));
    EXPECT_FALSE(venster->isSafePointModus());
    EXPECT_FALSE(venster->GetMenuBar()->IsChecked(MorvikVensterDB::ID_SAFEPOINT));
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen where label=='Experiment'")), 0);
    EXPECT_EQ(aantalItems(wxS("TL072")), 0);
    // The current collection was "Experiment", which no longer exists after the roll back. The
    // name noted before the mode began must be current again.
    EXPECT_EQ(app.geefHuidigeVerzamelingNaam(), verzamelingVoor);
    EXPECT_TRUE(log.bevat(wxS("All database changes since the start of save point mode were nullified."))) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("The mode was active for a period of:")));
    EXPECT_EQ(veld(4), "Roll back action executed on proef.");
    EXPECT_NE(venster->geefGrid()->GetDefaultCellBackgroundColour(), wxColour(255, 255, 50));

    // The same label can be added once more because the first round left no trace of it.
    werkInModus();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_SAFEPOINT), BeantwoordBericht(wxID_YES));
    sluitEnHeropen();
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen where label=='Experiment'")), 1);
    EXPECT_EQ(aantalItems(wxS("TL072")), 1);
}

TEST_F(DatabaseOpdrachtTest, MislukteStartVanSafePointModusZetAllesUit)
{
    bouwEnStart();
    // Replaces the step that sets the save point by one that reports failure; zero would mean
    // success. This tests the way back without having to damage a database.
    venster->safePointNaad = [](int32_t) { return 2; };
    LogVanger log;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SAFEPOINT));
    venster->safePointNaad = nullptr;
    EXPECT_FALSE(venster->isSafePointModus());
    EXPECT_FALSE(venster->GetMenuBar()->IsChecked(MorvikVensterDB::ID_SAFEPOINT));
    // The menu and the toolbar each keep their own checked state, so both are examined along with
    // the window's flag and that of app.
    EXPECT_FALSE(venster->geefHoofdToolBar()->GetToolState(MorvikVensterDB::ID_SAFEPOINT));
    EXPECT_TRUE(log.bevat(wxS("Save point mode could not be started."))) << log.alles();
    EXPECT_FALSE(app.isSavepointModus());
}

// ------------------------------------------------------------ journal, information, vacuum

TEST_F(DatabaseOpdrachtTest, JournaalModus)
{
    bouwEnStart();
    // SQLite can't switch into or out of WAL within a transaction, so pending work is committed
    // first.
    app.commitTransaktie();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_WALKEUZE, 1), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(leesTekst(pad, wxS("pragma journal_mode")), "wal");
    // The numbers are SQLite's synchronous levels: 1 is Normal, used with WAL, and 2 is Full,
    // expected again after the switch back.
    EXPECT_EQ(app.geefSynchroonModus(), 1);
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(MorvikVensterDB::ID_WALKEUZE));

    // Back without a question.
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_WALKEUZE, 0));
    // SQLite leaves WAL only when no other connection has the database open. The helper used above
    // closed its connection, so it does not stand in the way.
    EXPECT_EQ(leesTekst(pad, wxS("pragma journal_mode")), "delete");
    EXPECT_EQ(app.geefSynchroonModus(), 2);
    EXPECT_FALSE(venster->GetMenuBar()->IsChecked(MorvikVensterDB::ID_WALKEUZE));

    // No leaves it unchecked.
    venster->GetMenuBar()->Check(MorvikVensterDB::ID_WALKEUZE, true);
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_WALKEUZE, 1), BeantwoordBericht(wxID_NO));
    EXPECT_FALSE(venster->GetMenuBar()->IsChecked(MorvikVensterDB::ID_WALKEUZE));
    EXPECT_EQ(app.geefJournaalModus(), 0);

    // Enabled only writable, without a pending change, outside save points.
    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_WALKEUZE));
    ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    // One added item is enough to open a transaction and switch the command off; the commit that
    // follows makes it available for the save-point check.
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_WALKEUZE)) << "transaction open";
    app.commitTransaktie();
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SAFEPOINT));
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_WALKEUZE)) << "save-point mode";
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_SAFEPOINT), BeantwoordBericht(wxID_YES));
    app.sluit();
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), true, wxEmptyString), 0);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_WALKEUZE)) << "read-only";
}

TEST_F(DatabaseOpdrachtTest, StofzuigenAanUitEnInSafePoint)
{
    bouwEnStart();
    app.commitTransaktie();
    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_STOFZUIGEN));
    ASSERT_EQ(app.voegToe(item("TL072"), parts, 1), 0);
    // Unlike the WAL choice, vacuum stays available while changes are pending.
    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_STOFZUIGEN)) << "transaction open";
    LogVanger log;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_STOFZUIGEN));
    EXPECT_TRUE(log.bevat(wxS("Alle tables in the database were vacuumed successfully."))) << log.alles();
    // SQLite refuses to vacuum inside a transaction, so the command has to commit first. The
    // second connection seeing TL072 confirms that it did.
    EXPECT_EQ(leesGetal(pad, wxS("select count(*) from ") + parts.naam + wxS(" where naam=='TL072'")), 1);

    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SAFEPOINT));
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_STOFZUIGEN)) << "save-point mode";
    // Clears the success message of the first vacuum, which would otherwise spoil the check that
    // the second one reported none.
    log.wis();
    // The item is disabled, yet the event reaches the handler, which must refuse by itself and
    // leave the save points standing.
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_STOFZUIGEN));
    EXPECT_TRUE(log.bevat(wxS("Release or undo the save points first."))) << log.alles();
    EXPECT_FALSE(log.bevat(wxS("vacuumed successfully")));
    EXPECT_TRUE(app.isSavepointModus());
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_SAFEPOINT), BeantwoordBericht(wxID_YES));

    app.sluit();
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), true, wxEmptyString), 0);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_STOFZUIGEN)) << "read-only";
}

// Three sources for one command: a message without a sheet for a memory database, the stored row
// for a read-only file, and live counts for a file open for writing.
TEST_F(DatabaseOpdrachtTest, InformatieGeheugenAlleenLezenEnWal)
{
    app.sluit();
    bouwVenster();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_NIEUWEGEHEUGENDB), BeantwoordBericht(wxID_NO));
    LogVanger log;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_DATABASEINFORMATIE));
    EXPECT_TRUE(log.bevat(wxS("Your current database is a memory database.\nNot much more can be said about it.")))
        << log.alles();
    wxTEST_DIALOG(opdracht(wxID_CLOSE), BeantwoordBericht(wxID_NO));

    // Read-only: the stored row of the last writer, user "x".
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    ASSERT_EQ(app.startDatabase(), 0);
    ASSERT_EQ(app.stopDatabase(), 0);
    // The row goes in after the stop, which would renew the day's row. Its counts 42, 7 and 5
    // differ from the real 3, 1 and 1, so the sheet shows by its numbers where they came from.
    ASSERT_EQ(app.execute(wxS("insert into databaseOverzicht(gebruiker,morvikversie,platform,versieBeheer,versieBeheerSoort,"
                              "maakdatum,logdatum,totaalAantalKomponenten,aantalVerzamelingen,aantalProjekten,"
                              "LaatstGebruikteVerzameling,LaatstGebruiktProjekt) values('x','3.9.2','p','false','Geen',"
                              "'2024-01-01','2099-01-01',42,7,5,'','')")),
              0);
    app.commitTransaktie();
    app.sluit();
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), true, wxEmptyString), 0);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    std::vector<std::string> teksten;
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_DATABASEINFORMATIE), BijInformatie([&](DatabaseInformatieDialoog* d) {
                      for (size_t rij = 0; rij < DatabaseInformatieDialoog::AANTAL_RIJEN; ++rij)
                          teksten.push_back(s(d->geefVeldTekst(rij)));
                  }));
    ASSERT_EQ(teksten.size(), 12u);
    EXPECT_EQ(teksten[0], "proef");
    EXPECT_EQ(teksten[1], s(pad));
    EXPECT_EQ(teksten[6], "x");
    // Rows 9, 10 and 11 of the sheet are the collections, the projects and the items, here as
    // stored in the inserted row.
    EXPECT_EQ(teksten[9], "7");
    EXPECT_EQ(teksten[10], "5");
    EXPECT_EQ(teksten[11], "42");
    GEEN_DIALOOG(opdracht(wxID_CLOSE));

    // A WAL file read-write: the live record.
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
    GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
    app.commitTransaktie();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_WALKEUZE, 1), BeantwoordBericht(wxID_YES));
    ASSERT_EQ(app.geefJournaalModus(), 4);
    // The list is filled again by the second sheet, and its size must once more be twelve.
    teksten.clear();
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_DATABASEINFORMATIE), BijInformatie([&](DatabaseInformatieDialoog* d) {
                      for (size_t rij = 0; rij < DatabaseInformatieDialoog::AANTAL_RIJEN; ++rij)
                          teksten.push_back(s(d->geefVeldTekst(rij)));
                      // The hook keeps the dialog from being shown modally, so it is shown here
                      // for the screenshot and to see that it stays open.
                      d->Show();
                      MorvikTest::verwerkEvents(150);
                      EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(d, schermafdrukPad("database_informatie_wal")));
                      // Show on a file that is gone: the error, the sheet stays.
                      wxRenameFile(pad, pad + wxS(".weg"));
                      // Catches the messages of the button on their own, apart from those the
                      // outer catcher has gathered.
                      LogVanger fouten;
                      wxCommandEvent toon(wxEVT_BUTTON, DatabaseInformatieDialoog::ID_TOON);
                      d->ProcessWindowEvent(toon);
                      EXPECT_TRUE(fouten.bevat(wxS("Error opening the Finder/Explorer directory"))) << fouten.alles();
                      EXPECT_TRUE(d->IsShown());
                      // The file returns to its place before the second press, which must succeed.
                      wxRenameFile(pad + wxS(".weg"), pad);
                      // Otherwise the desktop gets the file's URI.
                      std::vector<wxString> gestart;
                      // Stands in for the desktop: it records the command line and reports an exit
                      // code of 0 at once, so no file manager is started.
                      DesktopFunkties::VerkennerDiensten nep;
                      nep.startProces = [&](const std::vector<wxString>& argv, std::function<void(int)> bijEinde) {
                          gestart = argv;
                          if (bijEinde)
                              bijEinde(0);
                          return true;
                      };
                      nep.openMap = [](const wxString&) { return true; };
                      const DesktopFunkties::VerkennerDiensten vorige = DesktopFunkties::zetVerkennerDiensten(nep);
                      fouten.wis();
                      d->ProcessWindowEvent(toon);
                      DesktopFunkties::zetVerkennerDiensten(vorige);
                      EXPECT_EQ(fouten.aantal(wxLOG_Error), 0u) << fouten.alles();
                      bool uri = false;
                      // The address may be anywhere in the command line, so one argument that
                      // contains it is enough.
                      for (const wxString& a : gestart)
                          uri = uri || a.Contains(DesktopFunkties::maakBestandsUri(pad));
                      EXPECT_TRUE(uri);
                      d->Hide();
                  }));
    ASSERT_EQ(teksten.size(), 12u);
    EXPECT_EQ(teksten[1], s(pad));
    EXPECT_EQ(teksten[3], "Write Ahead Logging (WAL) in combination with Normal synchronisation");
    EXPECT_EQ(teksten[9], "1");
    EXPECT_EQ(teksten[10], "1");
    // These are the live counts of the fixture and not the 42, 7 and 5 of the stored row, though
    // that row is still in the file.
    EXPECT_EQ(teksten[11], "3");
    EXPECT_EQ(teksten[5], "No version control");
}

// Show where nothing can show a folder: the bus call and xdg-open both fail,
// here after another library took SIGCHLD as the web view does, and the user
// hears so, with the folder. The dialog stays usable meanwhile.
TEST_F(DatabaseOpdrachtTest, InformatieToonZonderBestandsbeheerderMeldtHet)
{
    // Two scripts with the names of the real programs take their place and fail. Their folder
    // stands at the front of PATH, so they are found before anything installed.
    const std::string bin = MorvikTest::nieuweMap("geen-verkenner");
    VBSProef::maakScript(bin, "gdbus", "exit 1");
    VBSProef::maakScript(bin, "xdg-open", "echo 'xdg-open: no method available for opening' >&2\nexit 3");
    // Copied into a string, because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string oudPad = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
    // Installs a SIGCHLD handler that does nothing. The program must still learn that its child
    // process ended, though another handler has taken the signal. The old one is kept in vorige
    // and put back at the end.
    struct sigaction anders = {};
    anders.sa_handler = [](int) {};
    struct sigaction vorige = {};
    ::sigaction(SIGCHLD, &anders, &vorige);

    bouwEnStart();
    LogVanger log;
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_DATABASEINFORMATIE), BijInformatie([&](DatabaseInformatieDialoog* d) {
                      d->Show();
                      MorvikTest::verwerkEvents(100);
                      wxWindow* knop = d->FindWindow(DatabaseInformatieDialoog::ID_TOON);
                      ASSERT_NE(knop, nullptr);
                      wxUIActionSimulator sim;
                      // Half the button's size added to its position on the screen gives the
                      // centre, where the simulated click surely lands on it.
                      sim.MouseMove(knop->GetScreenRect().GetPosition() + knop->GetSize() / 2);
                      MorvikTest::verwerkEvents(30);
                      sim.MouseClick();
                      // The failure arrives after the child process has ended and its end was
                      // noticed, so the test waits for the message while events go on.
                      MorvikTest::wachtTot(
                          [&] { return log.bevat(wxS("No program on this desktop could open the folder")); });
                      EXPECT_TRUE(d->IsShown());
                      d->Hide();
                  }));
    ::sigaction(SIGCHLD, &vorige, nullptr);
    ::setenv("PATH", oudPad.c_str(), 1);
    const wxString map = wxFileName(pad).GetPath();
    EXPECT_TRUE(log.bevat(wxS("No program on this desktop could open the folder ") + map)) << log.alles();
    // The script received the folder of the database as its single argument, not the path of the
    // file.
    EXPECT_EQ(VBSProef::lees(bin + "/argumenten"), s(map) + "\n");
}

TEST(DatabaseInformatie, GrootteEnModusTeksten)
{
    // The size is divided by 1000 and cut off, not rounded: 999 gives 0 and 123456 gives 123.
    EXPECT_EQ(s(DatabaseInformatieDialoog::geefGrootteTekst(999)), "0");
    EXPECT_EQ(s(DatabaseInformatieDialoog::geefGrootteTekst(1000)), "1");
    EXPECT_EQ(s(DatabaseInformatieDialoog::geefGrootteTekst(123456)), "123");
    // The first number is the journal mode, the second the synchronous level. Each is translated
    // by itself, so (-1, 9) gives "unknown" on both sides instead of an error.
    EXPECT_EQ(s(DatabaseInformatieDialoog::geefModusTekst(0, 2)), "Standard rollback in combination with Full synchronisation");
    EXPECT_EQ(s(DatabaseInformatieDialoog::geefModusTekst(4, 1)),
              "Write Ahead Logging (WAL) in combination with Normal synchronisation");
    EXPECT_EQ(s(DatabaseInformatieDialoog::geefModusTekst(1, 0)), "TRUNCATE in combination with OFF");
    EXPECT_EQ(s(DatabaseInformatieDialoog::geefModusTekst(-1, 9)), "unknown in combination with unknown");
    EXPECT_EQ(s(MorvikVensterDB::geefVBSNaam(1)), "Subversion");
    EXPECT_EQ(s(MorvikVensterDB::geefVBSNaam(2)), "Git");
    EXPECT_EQ(s(MorvikVensterDB::geefVBSNaam(-1)), "unknown");
}

// ------------------------------------------------------------ repair

namespace
{
    // Adds controlled damage to the filled database. The repair has to tell apart what can be
    // mended, what must go and what is sound.
    class ReparatieVensterTest : public DatabaseOpdrachtTest
    {
    protected:
        // The fixture damaged: an item whose package row is gone and a
        // project line whose item is gone, beside a valid line.
        void beschadig()
        {
            ASSERT_EQ(app.startDatabase(), 0);
            Projekt versterker = app.geefProjekt(1, wxS("Amplifier"), 0);
            // The valid line, with the comment "timer". It must survive the repair while the line
            // inserted below disappears.
            ASSERT_EQ(app.wijsToe(item("NE555"), versterker, 2, wxS("timer"), wxDateTime(1, wxDateTime::Apr, 2024), 1), 0);
            app.commitTransaktie();
            // Written directly into the project's table, because the application would have no
            // item to assign. There are three items, so number 99 points at nothing.
            ASSERT_EQ(app.execute(wxS("insert into ") + versterker.naam +
                                  wxString::Format(wxS("(verzameling,onderdeel,gebruiktAantal,kommentaar,toewijzingDatum) "
                                                       "values(%d,99,1,'weg','2024-04-01')"),
                                                   static_cast<int>(app.geefVerzamelingId(parts.naam)))),
                      0);
            // LM317 is given a package number that does not exist. The item itself is sound, so
            // the repair has to keep it.
            ASSERT_EQ(app.execute(wxS("update ") + parts.naam + wxS(" set verpakking=99 where naam=='LM317'")), 0);
            app.commitTransaktie();
            projektTabel = versterker.naam;
            ASSERT_EQ(app.stopDatabase(), 0);
        }
        wxString projektTabel;
    };
}

// The repair runs over the whole database, but the window must return to the view the user was in,
// with the list of projects and not that of collections.
TEST_F(ReparatieVensterTest, VanuitDeProjektweergaveTerugInDeProjektweergave)
{
    beschadig();
    bouwEnStart();
    ASSERT_EQ(app.selecteerProjekt(1, wxS("Amplifier")), 0);
    venster->kiesView(1);
    ASSERT_EQ(venster->geefGridBasis()->geefModus(), 1);
    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_REPAREREN));
    LogVanger log;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_REPAREREN));
    EXPECT_EQ(app.geefStatus(), 0) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("Repairs have been executed."))) << log.alles();
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 1);
    EXPECT_NE(venster->verzamelingProjektKeuze->FindString(wxS("Amplifier")), wxNOT_FOUND);
    // The choice holds either projects or collections. "Amplifier" present and "Parts" absent
    // means that it was filled for the project view.
    EXPECT_EQ(venster->verzamelingProjektKeuze->FindString(wxS("Parts")), wxNOT_FOUND);
    // Still three items: LM317 was mended, not deleted. Of the project lines only "timer" is left,
    // so the grid shows a single row.
    EXPECT_EQ(getal(wxS("select count(*) from ") + parts.naam), 3);
    EXPECT_EQ(rijen(wxS("select kommentaar from ") + projektTabel), std::vector<std::string>{"timer"});
    EXPECT_EQ(venster->geefGrid()->GetNumberRows(), 1);
}

TEST_F(ReparatieVensterTest, HuidigeVerzamelingVerdwenen)
{
    ASSERT_EQ(app.startDatabase(), 0);
    Verzameling boeken(wxS("Books"), wxS("On the shelf"), wxS("Electronic parts"), wxS("EUR"), wxImage());
    ASSERT_EQ(app.voegToeVerzameling(boeken, 1), 0);
    app.commitTransaktie();
    ASSERT_EQ(app.stopDatabase(), 0);
    bouwEnStart();
    ASSERT_EQ(app.selecteerVerzameling(1, wxS("Books")), 0);
    venster->kiesView(0);
    // Gone underneath the window.
    ASSERT_EQ(app.verwijderVerzameling(boeken, 1), 0);
    app.commitTransaktie();
    LogVanger log;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_REPAREREN));
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    // The choice's entry is gone: all collections together.
    EXPECT_EQ(s(app.geefVerzameling(0, wxEmptyString, false).label), "All collections together");
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"BC547", "LM317", "NE555"}));
}

// The command must be off where it can't run, and the message of success must not appear when
// damage is left or the repair was refused.
TEST_F(ReparatieVensterTest, AanUitEnGeenSuccesNaSchadeOfWeigering)
{
    bouwEnStart();
    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_REPAREREN));
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_SAFEPOINT));
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_REPAREREN)) << "save-point mode";
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_SAFEPOINT), BeantwoordBericht(wxID_YES));

    // Damage the repair cannot mend: the collections view is gone.
    ASSERT_EQ(app.execute(wxS("drop view if exists verzamelingenZicht")), 0);
    app.commitTransaktie();
    LogVanger log;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_REPAREREN));
    // Damage left (the repair's status 3); the queries of the view that
    // follow report their own errors.
    EXPECT_TRUE(log.bevat(wxS("Your database was damaged internally."))) << log.alles();
    EXPECT_FALSE(log.bevat(wxS("Repairs have been executed."))) << log.alles();

    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    ASSERT_EQ(app.openDBBestand(wxFileName(pad), true, wxEmptyString), 0);
    // The result is not checked: the view is still gone, so this start need not succeed. The test
    // needs the window in its read-only state.
    GEEN_DIALOOG(venster->morvikStart(true, false, false));
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_REPAREREN)) << "read-only";
    // Refused on a read-only file: no success either.
    log.wis();
    // Sent although the command is disabled, to show that the repair itself refuses a read-only
    // file and leaves status 1.
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_REPAREREN));
    EXPECT_EQ(app.geefStatus(), 1);
    EXPECT_FALSE(log.bevat(wxS("Repairs have been executed.")));
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_REPAREREN)) << "no database";
}
}
