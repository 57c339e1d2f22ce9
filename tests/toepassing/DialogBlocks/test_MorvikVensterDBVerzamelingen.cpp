// The collection and project windows and the view switch; duplicating,
// adding, changing, deleting and wiping collections and projects, each in
// the ordinary transactions and in the user's save-point mode.

#include "verzamelingVensterProef.h"
#include "indelingsControle.h"
#include "../dialoogProef.h"
#include "../programmaProef.h"
#include "../soortBewaardProef.h"
#include "../weigeringProef.h"

#include "beheerToewijzingen.h"
#include "nieuweverzameling.h"
#include "nieuwprojekt.h"
#include "projektStatistiekDialoog.h"
#include "toonverzamelingenafbeeldingen.h"
#include "verzamelingProjektInfoDialoog.h"
#include "verzamelingStatistiekDialoog.h"

#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace VerzamelingProef;

namespace
{
    // Adds nothing to VensterTest. It exists because googletest demands one fixture class for each
    // suite, so these plain tests cannot share a name with the parameterised or the empty-database
    // ones.
    class VerzamelingenTest : public VensterTest
    {
    };

    // Both transaction modes a command must undo in.
    class ModusTest : public VensterTest, public ::testing::WithParamInterface<bool>
    {
    protected:
        // The parameter selects the mode: false leaves the ordinary transactions, true sets the
        // user's save point. The base set-up has to come first, so that the save point is laid
        // over the state the fixture leaves behind.
        void SetUp() override
        {
            VensterTest::SetUp();
            if (GetParam())
                zetGebruikersSavepoint();
        }
        // In the user's mode everything stays under its save point.
        void controleerModus()
        {
            // Checks nothing in the ordinary mode. In save-point mode a command must leave exactly
            // one entry on the stack: none would mean it ended the user's save point, two that it
            // left one of its own behind.
            if (GetParam())
            {
                // The size is asserted before the element is read. An ASSERT in a helper leaves
                // the helper and not the calling test, so the steps after the call still run.
                ASSERT_EQ(app.geefSavepointStapel().size(), 1u);
                EXPECT_EQ(s(app.geefSavepointStapel()[0]), "MorvikSafePoint");
            }
        }
    };

    // For the messages that appear when there is nothing to work on: the tests on this fixture
    // expect both the "no collections" and the "no projects" warnings.
    class ZonderVerzamelingenTest : public VensterTest
    {
    protected:
        bool metVerzamelingen() const override { return false; }
    };

    // Returns the texts of column 1 of the manager's list, sorted, so that a comparison does not
    // depend on the order in which the list shows them. Expected values must therefore be sorted
    // as well.
    std::vector<std::string> lijstNamen(wxDialog* d)
    {
        std::vector<std::string> uit;
        auto* lijst = wxDynamicCast(d->FindWindow(BeheerToewijzingen::ID_KOMPONENTLIJST), wxListCtrl);
        // EXPECT and a separate null test instead of ASSERT, because ASSERT can only be used in a
        // function that returns void. A missing list gives a failure and an empty result.
        EXPECT_NE(lijst, nullptr);
        if (lijst)
            for (long i = 0; i < lijst->GetItemCount(); ++i)
                uit.push_back(s(lijst->GetItemText(i, 1)));
        std::sort(uit.begin(), uit.end());
        return uit;
    }

    // Builds the answer to one collection dialog: fill in the name, then close with the given
    // code. Only the pointer to the label is captured, so the text must live until the dialog has
    // been shown; the string literals passed here do.
    Antwoord<NieuweVerzameling> nieuweVerzameling(const char* label, int antwoord = wxID_OK)
    {
        return Antwoord<NieuweVerzameling>([label, antwoord](NieuweVerzameling* d) {
            auto* naam = wxDynamicCast(d->FindWindow(ID_NIEUWEVERZAMELING_NAAM), wxTextCtrl);
            EXPECT_NE(naam, nullptr);
            if (naam)
                naam->SetValue(wxString::FromUTF8(label));
            return antwoord;
        });
    }

    // The project counterpart of nieuweVerzameling, with the same demand on the lifetime of the
    // label. If the name field is not found, the failure is recorded and the dialog is still
    // answered, so that the command under test can finish.
    Antwoord<NieuwProjekt> nieuwProjekt(const char* label, int antwoord = wxID_OK)
    {
        return Antwoord<NieuwProjekt>([label, antwoord](NieuwProjekt* d) {
            auto* naam = wxDynamicCast(d->FindWindow(ID_NIEUWPROJEKT_NAAM), wxTextCtrl);
            EXPECT_NE(naam, nullptr);
            if (naam)
                naam->SetValue(wxString::FromUTF8(label));
            return antwoord;
        });
    }
}

// ------------------------------------------------------------ views

TEST_F(VerzamelingenTest, ViewToolsMenusEnKiesViewZettenModusToolsEnKeuze)
{
    // One way to reach a view, with what must hold afterwards: the mode number, the state of the
    // two tools and the first entry of the choice.
    struct Geval
    {
        const char* naam;
        std::function<void()> doe;
        int32_t modus;
        bool verzamelingTool;
        bool projektTool;
        const char* eerste;
    };
    // The order of the cases matters, because each starts in the view the one before it left. The
    // two "again" cases at the end repeat the tools after the menus and kiesView have been used,
    // so a state that one of those routes fails to update shows up here.
    const std::vector<Geval> gevallen = {
        {"tool 10230", [&] { klikTool(MorvikVensterDB::ID_PROJEKTMODUS); }, 1, false, true, "All projects combined"},
        {"tool 10229", [&] { klikTool(MorvikVensterDB::ID_VERZAMELINGMODUS); }, 0, true, false,
         "All collections together"},
        {"menu 10165",
         [&] {
             // Check changes the mark of the menu item without sending an event, so the command is
             // sent separately. Together they stand for a user's click on the item.
             venster->GetMenuBar()->Check(MorvikVensterDB::ID_PROJEKTENTONEN, true);
             opdracht(MorvikVensterDB::ID_PROJEKTENTONEN);
         },
         1, false, true, "All projects combined"},
        {"menu 10164",
         [&] {
             venster->GetMenuBar()->Check(MorvikVensterDB::ID_VERZAMELINGENTONEN, true);
             opdracht(MorvikVensterDB::ID_VERZAMELINGENTONEN);
         },
         0, true, false, "All collections together"},
        {"kiesView 1", [&] { venster->kiesView(1); }, 1, false, true, "All projects combined"},
        {"kiesView 2", [&] { venster->kiesView(2); }, 2, false, false, "Nothing"},
        {"kiesView 0", [&] { venster->kiesView(0); }, 0, true, false, "All collections together"},
        {"tool 10230 again", [&] { klikTool(MorvikVensterDB::ID_PROJEKTMODUS); }, 1, false, true, "All projects combined"},
        {"tool 10229 again", [&] { klikTool(MorvikVensterDB::ID_VERZAMELINGMODUS); }, 0, true, false,
         "All collections together"},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        GEEN_DIALOOG(geval.doe());
        EXPECT_EQ(modus(), geval.modus);
        EXPECT_EQ(toolAan(MorvikVensterDB::ID_VERZAMELINGMODUS), geval.verzamelingTool);
        EXPECT_EQ(toolAan(MorvikVensterDB::ID_PROJEKTMODUS), geval.projektTool);
        // Stops here when the choice is empty, since the next line reads its first entry.
        ASSERT_FALSE(keuzes().empty());
        EXPECT_EQ(keuzes()[0], geval.eerste);
        if (geval.modus == 1)
        {
            EXPECT_EQ(keuzes(), (std::vector<std::string>{"All projects combined", "Amplifier", "Radio"}));
        }
        if (geval.modus == 0)
        {
            // The combined entry and the three collections Capacitors, Resistors and Seeds.
            EXPECT_EQ(keuzes().size(), 4u);
        }
        // Several cases end in the project view; the name restricts the screenshot to the first of
        // them, so that it is taken once.
        if (geval.modus == 1 && std::string(geval.naam) == "tool 10230")
        {
            EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("venster_projektview")));
        }
        // Each view shows its columns in its own order, whatever view came
        // before: the project view's availability after the name, nothing
        // moved in the collection view.
        if (geval.modus == 2)
            continue;
        wxGrid* grid = venster->geefGrid();
        // volgorde holds the column index found at each position from left to right, verwacht the
        // order it should have, which starts as 0, 1, 2 and so on.
        std::vector<int> volgorde, verwacht;
        for (int plek = 0; plek < grid->GetNumberCols(); ++plek)
        {
            volgorde.push_back(grid->GetColAt(plek));
            verwacht.push_back(plek);
        }
        // With 15 columns, index 14 is taken off the end and put in at position 3, which gives 0,
        // 1, 2, 14, 3, 4 up to 13. The size is asserted first, because another number of columns
        // would make 14 the wrong index to move.
        if (geval.modus == 1)
        {
            ASSERT_EQ(verwacht.size(), 15u);
            verwacht.pop_back();
            verwacht.insert(verwacht.begin() + 3, 14);
        }
        EXPECT_EQ(volgorde, verwacht);
    }
}

// ------------------------------------------------------------ statistics, gallery, information

// The Cost price title of a project view names the currency of its items,
// whichever collection was shown before, and keeps it after an edit.
TEST_F(VerzamelingenTest, KostprijsTitelNoemtDeValutaVanDeView)
{
    // A collection in another currency than the EUR expected in the project view. It is shown just
    // before the switch, so a title carried over from it would read US$.
    Verzameling boeken(wxS("Books"), wxS("test"), wxS("Electronic parts"), wxS("US$"), wxImage());
    ASSERT_EQ(app.voegToeVerzameling(boeken, 1), 0);
    venster->kiesView(0);
    kies(wxS("Books"));
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    kies(wxS("All projects combined"));
    // Row 0 is selected below, so the view must have at least one row.
    ASSERT_GT(venster->geefGrid()->GetNumberRows(), 0);
    // Reads the label from the grid at every call, so the checks before and after the edit each
    // see the current title.
    auto titel = [&] { return s(venster->geefGrid()->GetColLabelValue(8)); };
    EXPECT_NE(titel().find("(EUR)"), std::string::npos) << titel();
    // The command on the selected row is the edit after which the title must still be right.
    kiesRijen({0});
    opdracht(wxID_UP);
    EXPECT_NE(titel().find("(EUR)"), std::string::npos) << titel();
    EXPECT_EQ(titel().find("US$"), std::string::npos) << titel();
}

// Each command must open its own dialog class; an expectation for another class fails. The gallery
// is opened twice, to see which collection it starts with for the combined entry and for a single
// one.
TEST_F(VerzamelingenTest, StatistiekGalerijEnInformatieOpenenHunVenster)
{
    wxString galerijLabel;
    wxTEST_DIALOG(opdracht(10145), Antwoord<VerzamelingStatistiekDialoog>([](auto*) { return wxID_OK; }));
    wxTEST_DIALOG(opdracht(10197), Antwoord<ProjektStatistiekDialoog>([](auto*) { return wxID_OK; }));
    // The combined entry: the first collection in table-name order.
    kies(wxS("All collections together"));
    // The gallery's choice of its first collection is tested only if the combined entry is really
    // the current one.
    ASSERT_TRUE(app.zijnAlleVerzamelingenGekozen());
    EXPECT_TRUE(isAan(10146));
    wxTEST_DIALOG(opdracht(10146), Antwoord<ToonVerzamelingenAfbeeldingenDialoog>([&](auto* d) {
                      galerijLabel = d->geefVerzamelingKeuze()->GetStringSelection();
                      return wxID_CANCEL;
                  }));
    // By label Capacitors would come first, so this result tells the order by table name from the
    // order by label.
    EXPECT_EQ(s(galerijLabel), "Resistors");
    kies(wxS("Capacitors"));
    wxTEST_DIALOG(opdracht(10146), Antwoord<ToonVerzamelingenAfbeeldingenDialoog>([&](auto* d) {
                      galerijLabel = d->geefVerzamelingKeuze()->GetStringSelection();
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(s(galerijLabel), "Capacitors");
    EXPECT_TRUE(isAan(10234));
    wxTEST_DIALOG(opdracht(10234), Antwoord<VerzamelingProjektInfoDialoog>([](auto*) { return wxID_OK; }));
}

// The statistics commands and the command that adds a project must each stop with a message and
// open no dialog, as there is neither a collection nor a project to work on.
TEST_F(ZonderVerzamelingenTest, StatistiekZonderObjektenWaarschuwtZonderVenster)
{
    LogVanger log;
    GEEN_DIALOOG(opdracht(10145));
    GEEN_DIALOOG(opdracht(10197));
    EXPECT_TRUE(log.bevat(wxS("No collections were found in the current database, therefore no statistics can be collected.")));
    EXPECT_TRUE(log.bevat(wxS("No projects were found in the current database, therefore no statistics can be collected.")));
    // Adding a project needs a collection first.
    GEEN_DIALOOG(opdracht(10194));
    EXPECT_TRUE(log.bevat(wxS("You cannot create a project without having created one ore more collections first.\nPlease "
                              "create a collection first before creating a project.")));
}

// ------------------------------------------------------------ the assignment manager

TEST_P(ModusTest, BeheerderKrijgtDeGevraagdeOnderdelenEnCancelLaatDeLijnenStaan)
{
    // The rows of Resistors are what the manager offers further down: three in the first round,
    // rows 0 and 2 in the second.
    kies(wxS("Resistors"));
    ASSERT_EQ(venster->geefGrid()->GetNumberRows(), 3);
    // The manager lists the offered items its project does not hold yet:
    // Radio holds none.
    ASSERT_EQ(app.selecteerProjekt(1, wxS("Radio")), 0);
    const auto voor = momentopname();

    // One selected row: every queried item.
    kiesRijen({0});
    // Filled inside the dialog's answer and compared after the command has returned, because the
    // list exists only as long as the dialog does.
    std::vector<std::string> aangeboden;
    wxTEST_DIALOG(opdracht(10196), Antwoord<BeheerToewijzingen>([&](BeheerToewijzingen* d) {
                      aangeboden = lijstNamen(d);
                      // Work the dialog does, then Cancel.
                      EXPECT_EQ(app.wijsToe(item("Resistors", "R100"), app.geefProjekt(1, wxS("Radio"), 0), 4,
                                            wxS("x"), wxDateTime::Now(), 1),
                                0);
                      return wxID_CANCEL;
                  }));
    // Sorted by character, not by value: in the third position "0" comes before "k", so R100 and
    // R10k precede R1k, and in the fourth "0" puts R100 ahead of R10k.
    EXPECT_EQ(aangeboden, (std::vector<std::string>{"R100", "R10k", "R1k"}));
    // The assignment made inside the dialog succeeded, as its return value of 0 was checked, so an
    // unchanged snapshot means that Cancel really took it back.
    EXPECT_EQ(momentopname(), voor);
    controleerModus();

    // Two selected rows: only those.
    kiesRijen({0, 2});
    // The names are read from the grid before the command runs, so the test need not assume which
    // items stand in rows 0 and 2.
    const std::string een = s(venster->geefGrid()->GetCellValue(0, 1));
    const std::string twee = s(venster->geefGrid()->GetCellValue(2, 1));
    wxTEST_DIALOG(opdracht(10196), Antwoord<BeheerToewijzingen>([&](BeheerToewijzingen* d) {
                      aangeboden = lijstNamen(d);
                      return wxID_OK;
                  }));
    std::vector<std::string> verwacht{een, twee};
    // lijstNamen returns its names sorted, so the expected pair is put in the same order.
    std::sort(verwacht.begin(), verwacht.end());
    EXPECT_EQ(aangeboden, verwacht);
    // Going through the manager must not change the current collection.
    EXPECT_EQ(s(app.geefHuidigeVerzamelingNaam()), s(app.geefVerzameling(1, wxS("Resistors"), false).naam));
    controleerModus();
}

// Runs every ModusTest twice, with false for the ordinary transactions and true for the user's
// save point. Googletest applies this to the whole suite, so the TEST_P bodies further down the
// file are covered as well.
INSTANTIATE_TEST_SUITE_P(Modi, ModusTest, ::testing::Values(false, true));

// Two reasons for refusing to open the manager, tested one after the other: first a view without
// items while projects exist, then items without projects.
TEST_F(VerzamelingenTest, BeheerderZonderOnderdelenOfProjektenOpentNiets)
{
    LogVanger log;
    // An empty collection: the query finds nothing.
    Verzameling leeg(wxS("Empty"), wxS("test"), wxS("Electronic parts"), wxS("EUR"), wxImage());
    ASSERT_EQ(app.voegToeVerzameling(leeg, 1), 0);
    // The collection was added through app and not by a command of the window, so the choice is
    // filled again before kies looks for the new entry.
    venster->vulVerzamelingProjektKeuze(0, false, venster->verzamelingProjektKeuze);
    kies(wxS("Empty"));
    ASSERT_EQ(venster->geefGrid()->GetNumberRows(), 0);
    GEEN_DIALOOG(opdracht(10196));
    EXPECT_TRUE(log.bevat(wxS("There are no items for assignment to projects. Please change your query.")));
    // Back to a collection with items, so that in the second half the missing projects are the
    // only obstacle left.
    kies(wxS("Resistors"));

    ASSERT_EQ(app.verwijderProjekt(wxS("Amplifier"), 1), 0);
    ASSERT_EQ(app.verwijderProjekt(wxS("Radio"), 1), 0);
    GEEN_DIALOOG(opdracht(10196));
    EXPECT_TRUE(log.bevat(wxS("No projects are present in this database. You must first create a project before you "
                              "can proceed.")));
    // A refused command leaves the window in the collection view.
    EXPECT_EQ(modus(), 0);
}

// ------------------------------------------------------------ part number into a project line

TEST_F(VerzamelingenTest, OnderdeelNummerGaatInDeHuidigeCelVanDeLijn)
{
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    kies(wxS("Amplifier"));
    // The row is looked up by its text in column 2, so the test does not depend on how the view is
    // sorted. A negative result means not found and must not reach the grid.
    const int rij = rijVan("R1k", 2);
    ASSERT_GE(rij, 0);
    wxGrid* grid = venster->geefGrid();
    kiesRijen({rij});
    // The target cell lies in column 9 of the row. The row is selected again after the cursor has
    // moved, so that the command finds both the selection and the current cell in place.
    grid->SetGridCursor(rij, 9);
    kiesRijen({rij});
    ASSERT_TRUE(isAan(10169));
    opdracht(10169);
    // Pending events are handled before the table is read.
    MorvikTest::verwerkEvents(50);
    const wxString tabel = app.geefProjektNaam(wxS("Amplifier"));
    // The value is read from the project's own table and not from the grid, which shows that it
    // was stored and not merely displayed. The line is found by its used count of 2.
    EXPECT_EQ(tekst(wxS("select kommentaar from ") + tabel + wxS(" where gebruiktAantal==2")), "PN-R1k");
}

// ------------------------------------------------------------ duplicating

TEST_F(VerzamelingenTest, ProjektKopieHeeftDezelfdeLijnenEnToontZich)
{
    // The expectations are met in the order given: choose the project, name the copy, close the
    // report. A dialog too many or too few fails the test.
    wxString bericht;
    wxTEST_DIALOG(opdracht(10200), kiesEen("Amplifier"), nieuwProjekt("Amplifier 2"),
                  BeantwoordBericht(wxID_OK, &bericht));
    EXPECT_EQ(s(bericht), "Project \"Amplifier\" was successfully duplicated.\nThe name of the duplicate is \"Amplifier 2\" "
                          ".\nPlease notice that all component assignments were duplicated, the components are now used "
                          "in both the original version and the copied version of the project.");
    const wxString bron = app.geefProjektNaam(wxS("Amplifier"));
    const wxString kopie = app.geefProjektNaam(wxS("Amplifier 2"));
    // An empty name means the copy is not known; the queries below would then have no table to
    // read.
    ASSERT_FALSE(kopie.empty());
    // Joins four fields into one text for each line, so that whole lines can be compared as
    // strings. For a collection field of 3, an item of 7, a count of 2 and a comment of "x" the
    // text would be "3|7|2|x".
    const wxString kolommen = wxS("select verzameling||'|'||onderdeel||'|'||gebruiktAantal||'|'||kommentaar from ");
    // Both queries are sorted, because SQL promises no row order without it and the two tables
    // might return theirs differently.
    EXPECT_EQ(rijen(kolommen + kopie + wxS(" order by onderdeel")), rijen(kolommen + bron + wxS(" order by onderdeel")));
    // Keeps the comparison above from passing on two empty results.
    EXPECT_EQ(rijen(kolommen + kopie).size(), 2u);
    // From the collection view to the project view, with the copy shown.
    EXPECT_EQ(modus(), 1);
    EXPECT_EQ(gekozen(), "Amplifier 2");
    EXPECT_EQ(venster->geefGrid()->GetNumberRows(), 2);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("venster_projektkopie")));
}

TEST_F(VerzamelingenTest, VerzamelingKopieKrijgtNieuweIdsEnStandaardVoorkeuren)
{
    kies(wxS("Resistors"));
    // The shown collection's view is stored before it is copied.
    *venster->verzamelingKolommenMasker = 0xFFF7;
    // Makes sure that the other collection starts with all of the low 16 bits set, so a change
    // written to the wrong collection would be noticed.
    ASSERT_EQ(getal(wxS("select toonKolommen from verzamelingen where label=='Capacitors'")) & 0xFFFF, 0xFFFF);
    // Kept in full, without the 16-bit mask, so the last check of this test also catches a change
    // in the higher bits.
    const int capacitorsVoor = getal(wxS("select toonKolommen from verzamelingen where label=='Capacitors'"));
    wxTEST_DIALOG(opdracht(10153), kiesEen("Resistors"), nieuweVerzameling("Resistors copy"), BeantwoordBericht(wxID_OK));
    // 0xFFF7 is the 16-bit mask with bit 3 cleared. The value was set only in the window's memory,
    // so finding it in the table shows that the command wrote it there.
    EXPECT_EQ(getal(wxS("select toonKolommen & 65535 from verzamelingen where label=='Resistors'")), 0xFFF7);
    const wxString bron = app.geefVerzamelingNaam(wxS("Resistors"), wxEmptyString);
    const wxString kopie = app.geefVerzamelingNaam(wxS("Resistors copy"), wxEmptyString);
    ASSERT_FALSE(kopie.empty());
    // The items must be equal in name and count; the ids are left out of the comparison.
    EXPECT_EQ(rijen(wxS("select naam||'|'||aantal from ") + kopie + wxS(" order by naam")),
              rijen(wxS("select naam||'|'||aantal from ") + bron + wxS(" order by naam")));
    // The copy has bit 3 set again: it starts from the default columns and does not inherit the
    // 0xFFF7 just stored for its source.
    EXPECT_EQ(getal(wxS("select toonKolommen & 65535 from verzamelingen where label=='Resistors copy'")), 0xFFFF);
    EXPECT_EQ(getal(wxS("select sorteerKolom from verzamelingen where label=='Resistors copy'")), 65);
    // Project lines point at a collection by this id. None may carry the id of the copy, because
    // duplicating a collection does not duplicate the assignments of its items.
    const int id = app.geefVerzamelingId(kopie);
    for (const wxString& p : app.geefProjektNamen())
        EXPECT_EQ(getal(wxS("select count(*) from ") + p + wxString::Format(wxS(" where verzameling==%d"), id)), 0);
    EXPECT_EQ(modus(), 0);
    EXPECT_EQ(gekozen(), "Resistors copy");

    // Another collection than the shown one: its stored view untouched.
    wxTEST_DIALOG(opdracht(10153), kiesEen("Capacitors"), nieuweVerzameling("Capacitors copy"), BeantwoordBericht(wxID_OK));
    EXPECT_EQ(getal(wxS("select toonKolommen from verzamelingen where label=='Capacitors'")), capacitorsVoor);
}

TEST_P(ModusTest, MislukteKopieLaatNietsAchter)
{
    LogVanger log;
    // A column the copy's table lacks makes the copy fail.
    const wxString bron = app.geefVerzamelingNaam(wxS("Seeds"), wxEmptyString);
    // With a user save point the extra column simply stays under it. In the ordinary mode the
    // change is committed on its own, with a commit before and after it; otherwise taking back the
    // failed copy could remove the column too, and the snapshot would differ for the wrong reason.
    if (GetParam())
    {
        ASSERT_EQ(app.execute(wxS("alter table ") + bron + wxS(" add column extra text")), 0);
    }
    else
    {
        app.commitTransaktie();
        ASSERT_EQ(app.execute(wxS("alter table ") + bron + wxS(" add column extra text")), 0);
        app.commitTransaktie();
    }
    // Taken after the column was added, so the only difference it can show is something the failed
    // copy left behind.
    const auto voor = momentopname();
    // Two dialogs and no third: a report of success would be an unexpected dialog and fail the
    // test.
    wxTEST_DIALOG(opdracht(10153), kiesEen("Seeds"), nieuweVerzameling("Seeds copy"));
    EXPECT_TRUE(log.bevat(wxS("An error occurred when duplicating collection \"Seeds\" "))) << log.alles();
    EXPECT_EQ(momentopname(), voor);
    controleerModus();
}

// The command must stop before its choice dialog, which would have no entries to offer.
TEST_F(ZonderVerzamelingenTest, NietsOmTeDupliceren)
{
    LogVanger log;
    GEEN_DIALOOG(opdracht(10153));
    EXPECT_TRUE(log.bevat(wxS("There is no collection that can be duplicated.")));
}

// ------------------------------------------------------------ adding

TEST_F(VerzamelingenTest, ProjektToevoegenVanuitDeVerzamelingView)
{
    // The test is about the switch of view, so it first makes sure that it does not already start
    // in the project view.
    ASSERT_EQ(modus(), 0);
    wxTEST_DIALOG(opdracht(10194), nieuwProjekt("P"));
    EXPECT_EQ(modus(), 1);
    EXPECT_EQ(gekozen(), "P");
    EXPECT_EQ(veld(4), "Adding project \"P\" was successful.");
    EXPECT_FALSE(app.geefProjektNaam(wxS("P")).empty());
}

// First a free label, which leads to the new and empty collection, then one that is taken.
TEST_F(VerzamelingenTest, VerzamelingToevoegenEnBezetLabel)
{
    wxTEST_DIALOG(opdracht(10144), nieuweVerzameling("Books"));
    EXPECT_EQ(modus(), 0);
    EXPECT_EQ(gekozen(), "Books");
    EXPECT_EQ(venster->geefGrid()->GetNumberRows(), 0);

    LogVanger log;
    // Taken after Books was added, so equality below means that the second attempt, with the label
    // Seeds already in use, changed nothing.
    const auto voor = momentopname();
    wxTEST_DIALOG(opdracht(10144), nieuweVerzameling("Seeds"));
    EXPECT_EQ(momentopname(), voor);
}

// Through the X server as the user does it: the name typed into the
// collection dialog, Enter for OK; the new, empty collection is current,
// its columns as wide as its own titles (a type with longer ones than the
// collection shown before).
TEST_F(VerzamelingenTest, VerzamelingGetyptEnMetEnterBevestigd)
{
    // Runs an external program from its argument list and returns its exit code; the calls below
    // expect 0.
    auto voerUit = [](const std::vector<std::string>& argumenten) { return ProgrammaProef::kode(argumenten); };
    // Field titles longer than usual, so that column widths left over from the collection shown
    // before would be too small for them.
    wxArrayString velden;
    for (const char* v : {"Record identifier", "Secondary record descriptor", "Third record descriptor",
                          "Fourth record descriptor", "Record number"})
        velden.Add(wxString::FromUTF8(v));
    // The type has to be stored before the command opens the dialog, which offers it in its list
    // of types.
    ASSERT_EQ(app.voegToeToepassingSoort(1, ToepassingSoort(wxS("Records"), velden, wxS("r")), 1), 0);
    // Set only when the answer below has run to its end. The early return for missing controls
    // leaves it false, and the test then stops after the command.
    bool getoond = false;
    // The return type is spelled out because the returns differ, one a wxWidgets id constant and
    // the other an int, from which a lambda cannot deduce a single type.
    wxTEST_DIALOG(opdracht(10144), Antwoord<NieuweVerzameling>([&](NieuweVerzameling* d) -> int {
                      // Shown for real, without a nested loop of its own: Enter
                      // ends it through its OK button, which hides it.
                      d->SetTitle(wxS("Morvik venster verzameling proef"));
                      d->Show();
                      d->Raise();
                      MorvikTest::verwerkEvents(300);
                      auto* naam = wxDynamicCast(d->FindWindow(ID_NIEUWEVERZAMELING_NAAM), wxTextCtrl);
                      auto* beschrijving = wxDynamicCast(d->FindWindow(ID_NIEUWEVERZAMELING_BESCHRIJVING), wxTextCtrl);
                      auto* soort = wxDynamicCast(d->FindWindow(ID_NIEUWEVERZAMELING_SOORT), wxChoice);
                      // An ASSERT is impossible in a lambda that returns a value, so the failure
                      // is added by hand and the dialog cancelled, which lets the command finish.
                      if (!naam || !beschrijving || !soort)
                      {
                          ADD_FAILURE() << "controls of the collection dialog";
                          return wxID_CANCEL;
                      }
                      EXPECT_TRUE(soort->SetStringSelection(wxS("Records")));
                      // ChangeValue sets the text without sending a text event, unlike SetValue.
                      // Only the name is entered with real keys.
                      beschrijving->ChangeValue(wxS("Books on the shelf"));
                      // The search goes by the title set above, which is distinctive so that no
                      // other window matches. With --sync xdotool waits until the window is there
                      // and then until it has the focus.
                      EXPECT_EQ(voerUit({"xdotool", "search", "--sync", "--name", "Morvik venster verzameling proef", "windowfocus",
                                         "--sync"}),
                                0)
                          << "xdotool is needed";
                      MorvikTest::verwerkEvents(100);
                      // Typed keys go to the control with the focus, so the name field gets it,
                      // and the events are handled, before xdotool types.
                      naam->SetFocus();
                      MorvikTest::verwerkEvents(100);
                      EXPECT_EQ(voerUit({"xdotool", "type", "--delay", "20", "Books"}), 0);
                      MorvikTest::verwerkEvents(300);
                      EXPECT_EQ(s(naam->GetValue()), "Books");
                      // Runs the update handlers now, so that the state of the buttons matches the
                      // typed name before Return is pressed.
                      d->UpdateWindowUI(wxUPDATE_UI_RECURSE);
                      EXPECT_EQ(voerUit({"xdotool", "key", "Return"}), 0);
                      // The key arrives as an event some time after xdotool has ended, so the test
                      // waits for the dialog to disappear instead of checking at once.
                      MorvikTest::wachtTot([&] { return !d->IsShown(); });
                      getoond = true;
                      // The command receives this value as if the dialog had been shown modally:
                      // the code the OK button set, or Cancel if Return did not close the dialog.
                      return d->IsShown() ? wxID_CANCEL : d->GetReturnCode();
                  }));
    ASSERT_TRUE(getoond);
    EXPECT_TRUE(app.bestaatVerzameling(1, wxS("Books")));
    EXPECT_EQ(modus(), 0);
    EXPECT_EQ(gekozen(), "Books");
    EXPECT_EQ(venster->geefGrid()->GetNumberRows(), 0);
    // Adding a collection reports nothing of its own in the activity field.
    EXPECT_EQ(veld(4).find("successful"), std::string::npos);
    MorvikTest::verwerkEvents(100);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("venster_nieuwe_verzameling")));
    // Column 1 carries the first field title of the new type, not that of the collection shown
    // before.
    EXPECT_NE(s(venster->geefGrid()->GetColLabelValue(1)).find("Record identifier"), std::string::npos);
    // An empty result means that no title was found too wide for its column; otherwise the
    // findings are printed with the failure.
    const MorvikTest::Bevindingen titels = MorvikTest::korteKolomTitels(venster->geefGrid());
    EXPECT_TRUE(titels.empty()) << MorvikTest::alsTekst(titels);
}

// A type made in the type manager that the collection dialog opens, and
// kept there (its OK, or Cancel and Keep at its question), stays in the
// file however the collection dialog ends, from every command that opens
// that dialog; one the manager undid does not. Clicks and keys are real.
TEST_F(VerzamelingenTest, TypeBewaardInDeBeheerderBlijftWatHetDialoogOokDoet)
{
    using SoortBewaardProef::Beheer;
    using SoortBewaardProef::Einde;
    // A command that opens the collection dialog, how the type manager within it is left, and how
    // the collection dialog itself is ended.
    struct Geval
    {
        const char* naam;
        int opdracht;
        Beheer beheer;
        Einde einde;
    };
    const Geval gevallen[] = {
        {"Add, OK, Cancel", 10144, Beheer::ok, Einde::annuleer},
        {"Add, OK, Escape", 10144, Beheer::ok, Einde::escape},
        {"Add, OK, close button", 10144, Beheer::ok, Einde::sluitKnop},
        {"Add, Keep, Cancel", 10144, Beheer::behoud, Einde::annuleer},
        {"Add, Keep, Escape", 10144, Beheer::behoud, Einde::escape},
        {"Add, Keep, close button", 10144, Beheer::behoud, Einde::sluitKnop},
        {"Add, Undo, Cancel", 10144, Beheer::ongedaan, Einde::annuleer},
        {"Duplicate, OK, Cancel", 10153, Beheer::ok, Einde::annuleer},
        {"Change, Keep, close button", 10151, Beheer::behoud, Einde::sluitKnop},
    };
    // Gives every round a type name of its own, from "Stamps 1" to "Stamps 9". Kept types stay in
    // the file, so a repeated name would let an earlier round satisfy a later check.
    int nummer = 0;
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        const std::string soort = "Stamps " + std::to_string(++nummer);
        // Duplicating and changing first ask which collection is meant, so an answer to that
        // question is registered ahead of the one for the collection dialog. Adding asks nothing.
        if (geval.opdracht == 10153)
            SoortBewaardProef::bijModaal<wxSingleChoiceDialog>([](wxSingleChoiceDialog& d) {
                d.SetSelection(0);
                d.EndModal(wxID_OK);
            });
        else if (geval.opdracht == 10151)
            SoortBewaardProef::bijModaal<wxMultiChoiceDialog>([](wxMultiChoiceDialog& d) {
                wxArrayInt eerste;
                eerste.Add(0);
                d.SetSelections(eerste);
                // EndModal is called directly and so skips what a click on OK would do. This call
                // copies the ticks from the list into the dialog's selections, from which the
                // command reads them.
                d.TransferDataFromWindow();
                d.EndModal(wxID_OK);
            });
        // Set at the end of the dialog's steps; a command that never opened the collection dialog
        // would leave it false and stop the test.
        bool gedaan = false;
        SoortBewaardProef::bijModaal<NieuweVerzameling>([&](NieuweVerzameling& d) {
            SoortBewaardProef::maakSoortEnSluit(d, soort, geval.beheer, geval.einde);
            gedaan = true;
        });
        opdracht(geval.opdracht);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return gedaan; }));
        // The next command commits what is open; the file then holds it.
        ASSERT_EQ(app.commitTransaktie(), 0);
        // The expected number of types with this name in the file is 0 after Undo and 1 in the
        // other cases, although every collection dialog here ends without OK.
        EXPECT_EQ(SoortBewaardProef::inBestand(pad, soort), geval.beheer == Beheer::ongedaan ? 0 : 1);
    }
}

TEST_F(VerzamelingenTest, ToevoegenUitMetAlleenLezenOfZonderDatabase)
{
    // Both add commands are enabled first, so their being disabled afterwards is the result of
    // closing the database.
    EXPECT_TRUE(isAan(10144));
    EXPECT_TRUE(isAan(10194));
    GEEN_DIALOOG(venster->sluitDatabase(false));
    EXPECT_FALSE(isAan(10144));
    EXPECT_FALSE(isAan(10194));
    EXPECT_FALSE(isAan(10151));
    EXPECT_FALSE(isAan(10199));
}

// ------------------------------------------------------------ changing

TEST_F(VerzamelingenTest, NietsAangevinktGaatNaarGeenViewZonderDialoog)
{
    // The dialog is confirmed with nothing ticked, which leads to view 2, the one without a
    // collection or project.
    wxTEST_DIALOG(opdracht(10198), vink({}));
    EXPECT_EQ(modus(), 2);
    EXPECT_EQ(veld(4), "Nothing to report");
    // Leaves view 2 again; otherwise the second command would pass the check without having done
    // anything.
    venster->kiesView(0);
    wxTEST_DIALOG(opdracht(10199), vink({}));
    EXPECT_EQ(modus(), 2);
}

// "Modify collections" and "Modify projects" with several entries ticked,
// each dialog typed into with real keys and its OK clicked: a label is
// unique however many dialogs the command shows. A name an earlier dialog
// gave, a name another entry holds and a name of blanks are refused in
// words (a message box, closed with Return), the dialog staying open with
// the refused name chosen whole, so that the correction typed at once
// replaces it (it was typed in front of it: "Twin 2Twin"); a name an
// earlier dialog freed is taken. The file, read back by sqlite3, holds
// each label once.
TEST_F(VerzamelingenTest, EenLabelBlijftUniekOverAlleDialogenVanEenOpdracht)
{
    // The steps in one dialog, as pairs of a name to type and the refusal expected for it. An
    // empty text marks the name that is accepted.
    struct Dialoog
    {
        // Typed in turn; every name but the last is refused with the words.
        std::vector<std::pair<const char*, const char*>> namen;
    };
    // daarna lists the labels the file must hold when the command is done, in the order in which
    // the query sorts them.
    struct Geval
    {
        const char* naam;
        bool projekten;
        std::vector<std::string> aangevinkt;
        std::vector<Dialoog> dialogen;
        std::vector<std::string> daarna;
    };
    const char* blanco = "A collection needs a name that is more than blanks.\nPlease enter a new name.";
    // The second case builds on the first, which leaves Seeds, Twin and Twin 2. In its first
    // dialog Seeds refuses blanks and the stored name Twin and becomes Garden; in the second, Twin
    // takes the freed name Seeds. That leaves Garden, Seeds and Twin 2. Reordering the cases would
    // break this.
    const Geval gevallen[] = {
        {"two collections renamed Twin",
         false,
         {"Capacitors", "Resistors"},
         {{{{"Twin", ""}}},
          {{{"Twin", "A collection with the name \"Twin\" is already given in this command to \"Capacitors\".\n"
                     "Please enter a new name."},
            {"Twin 2", ""}}}},
         {"Seeds", "Twin", "Twin 2"}},
        {"a name of blanks, a stored name, a name freed in the same command",
         false,
         {"Seeds", "Twin"},
         {{{{"   ", blanco},
            {"Twin", "A collection with the name \"Twin\" already exists in the current database.\nPlease enter a new name."},
            {"Garden", ""}}},
          {{{"Seeds", ""}}}},
         {"Garden", "Seeds", "Twin 2"}},
        {"two projects renamed Twin",
         true,
         {"Amplifier", "Radio"},
         {{{{"Twin", ""}}},
          {{{"Twin", "A project with the name \"Twin\" already exists in the current database.\nPlease enter a new name."},
            {"  ", "A project needs a name that is more than blanks.\nPlease enter a new name."},
            {"Twin 2", ""}}}},
         {"Twin", "Twin 2"}},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        // Answers only the list with the check boxes. For another dialog it returns wxID_NONE,
        // which leaves it to the steps registered below, so that it really runs and can take
        // clicks and keys.
        DialoogProef::DeelsBeantwoord lijst([&](wxDialog* d) {
            if (!dynamic_cast<wxMultiChoiceDialog*>(d))
                return static_cast<int>(wxID_NONE);
            const auto antwoord = vink(geval.aangevinkt);
            // The expectation from vink is invoked by hand, because it is used here inside a hook
            // and not handed to wxTEST_DIALOG.
            return static_cast<const wxModalExpectation&>(antwoord).Invoke(d);
        });
        LogVanger log;
        size_t gedaan = 0;
        // Registers the steps for dialog i, and the last of those steps registers dialog i + 1, so
        // there is one handler waiting at a time. It is a std::function because the lambda has to
        // call itself by name.
        std::function<void(size_t)> volgende = [&](size_t i) {
            if (i >= geval.dialogen.size())
                return;
            // i is captured by value, since the parameter is gone by the time the dialog runs; the
            // rest lives as long as this round. A failed ASSERT leaves only these steps, after
            // which gedaan stays too low and the wait below fails.
            auto stappen = [&, i](wxDialog& d) {
                SCOPED_TRACE("dialog " + std::to_string(i + 1));
                auto* veld = wxDynamicCast(d.FindWindow(geval.projekten ? ID_NIEUWPROJEKT_NAAM : ID_NIEUWEVERZAMELING_NAAM),
                                           wxTextCtrl);
                ASSERT_NE(veld, nullptr);
                const auto& namen = geval.dialogen[i].namen;
                for (size_t n = 0; n < namen.size(); ++n)
                {
                    const auto& [naam, woorden] = namen[n];
                    SCOPED_TRACE(std::string("typed \"") + naam + "\"");
                    // After a refusal the name was typed at once over the
                    // refused one, which must have been chosen whole.
                    if (n == 0)
                        DialoogProef::vervangTekst(veld, naam);
                    // For the first name this checks what was just typed. For later ones it checks
                    // the correction typed after the refusal: had the old text not been selected,
                    // the field would hold both names.
                    EXPECT_EQ(s(veld->GetValue()), naam);
                    if (*woorden)
                    {
                        // A refused name must be followed by another, because the next name is
                        // what gets typed as the correction.
                        ASSERT_LT(n + 1, namen.size());
                        // Clicks OK, gets the words of the refusal and types the next name over
                        // the refused one, all in one call, so the next round starts with that
                        // name already in the field.
                        EXPECT_EQ(WeigeringProef::klikEnVerbeter(&d, d.FindWindow(wxID_OK), veld, namen[n + 1].first),
                                  woorden);
                        ASSERT_TRUE(d.IsModal());
                        continue;
                    }
                    // The number of errors so far. The wait below ends when the dialog closes or
                    // when a new error is logged, so an unexpected refusal is reported with its
                    // log and does not run into the time limit.
                    const size_t fouten = log.aantal(wxLOG_Error);
                    DialoogProef::muisKlik(d.FindWindow(wxID_OK));
                    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !d.IsModal() || log.aantal(wxLOG_Error) > fouten; }));
                    EXPECT_FALSE(d.IsModal());
                    EXPECT_EQ(log.aantal(wxLOG_Error), fouten) << log.alles();
                }
                ++gedaan;
                volgende(i + 1);
            };
            if (geval.projekten)
                SoortBewaardProef::bijModaal<NieuwProjekt>(stappen);
            else
                SoortBewaardProef::bijModaal<NieuweVerzameling>(stappen);
        };
        // The first handler must be in place before the command starts, because the dialogs open
        // while that command is still running.
        volgende(0);
        opdracht(geval.projekten ? 10198 : 10151);
        // Counts the dialogs completed with OK; fewer than planned means that one did not open or
        // that its steps stopped early.
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return gedaan == geval.dialogen.size(); })) << log.alles();
        EXPECT_EQ(veld(4), geval.projekten ? "Modifying projects was successful." : "Modifying collections was successful.");
        // sqlite3 reads the file as a separate process and cannot see changes that are not yet
        // committed.
        ASSERT_EQ(app.commitTransaktie(), 0);
        const ProgrammaProef::Uitkomst uit = ProgrammaProef::voerUit(
            {"sqlite3", s(pad),
             geval.projekten ? "select label from projekten order by label;" : "select label from verzamelingen order by label;"});
        ASSERT_EQ(uit.kode, 0) << uit.uitvoer;
        // sqlite3 prints one label on each line, so the second case must read "Garden\nSeeds\nTwin
        // 2\n". Comparing the whole output also catches a double or surplus label.
        std::string verwacht;
        for (const std::string& label : geval.daarna)
            verwacht += label + "\n";
        EXPECT_EQ(uit.uitvoer, verwacht);
    }
}

TEST_F(VerzamelingenTest, ProjektHernoemenHoudtNaamEnMaakDatum)
{
    const wxString naam = app.geefProjektNaam(wxS("Radio"));
    // An old creation date, so that one kept through the renaming can be told from one set again
    // today.
    ASSERT_EQ(app.execute(wxS("update projekten set maakDatum='2020-01-02' where label=='Radio'")), 0);
    wxTEST_DIALOG(opdracht(10198), vink({"Radio"}), nieuwProjekt("Radio 2"));
    EXPECT_EQ(veld(4), "Modifying projects was successful.");
    // Only the label changes: the name that belongs to the new label must be the one "Radio" had.
    EXPECT_EQ(app.geefProjektNaam(wxS("Radio 2")), naam);
    EXPECT_EQ(tekst(wxS("select maakDatum from projekten where label=='Radio 2'")), "2020-01-02");
    EXPECT_EQ(tekst(wxS("select modDatum from projekten where label=='Radio 2'")),
              s(wxDateTime::Today().Format(wxS("%Y-%m-%d"))));
}

TEST_P(ModusTest, MislukteWijzigingNeemtDeHeleReeksTerug)
{
    // The two kinds share one test but not one order of work: projects are written dialog by
    // dialog, collections only after the last dialog. Both must end without a trace.
    for (const bool projekten : {true, false})
    {
        SCOPED_TRACE(projekten ? "projects" : "collections");
        LogVanger log;
        const wxString tabel = projekten ? wxS("projekten") : wxS("verzamelingen");
        std::vector<std::string> labels = projekten ? std::vector<std::string>{"Amplifier", "Radio"}
                                                    : std::vector<std::string>{"Capacitors", "Resistors", "Seeds"};
        // A third project, so that one entry follows the failing one here as it does with the
        // collections.
        if (projekten)
        {
            Projekt p(wxS("Synth"), wxS("p"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
            ASSERT_EQ(app.voegToeProjekt(p, 1, 0), 0);
            labels.push_back("Synth");
        }
        // Makes the update of the second label fail: Radio for projects, Resistors for
        // collections. The first entry can be written before that, so there is something to take
        // back. As a temporary trigger it is not stored in the database file.
        ASSERT_EQ(app.execute(wxS("create temp trigger weiger before update on main.") + tabel + wxS(" when old.label=='") +
                              wxString::FromUTF8(labels[1]) + wxS("' begin select raise(abort,'no'); end")),
                  0);
        const auto voor = momentopname();
        int dialogen = 0;
        // Generic, because it serves both dialog classes. The counter gives each dialog a
        // different name, so no name is refused as a duplicate before the write that should fail.
        auto hernoem = [&](auto* d) {
            ++dialogen;
            static_cast<wxTextCtrl*>(d->FindWindow(projekten ? ID_NIEUWPROJEKT_NAAM : ID_NIEUWEVERZAMELING_NAAM))
                ->SetValue(wxS("changed ") + wxString::FromUTF8(std::to_string(dialogen)));
            return wxID_OK;
        };
        if (projekten)
        {
            // Three projects are ticked but two dialogs expected: the second one is followed by
            // its failing write, and the command stops before it asks about Synth.
            wxTEST_DIALOG(opdracht(10198), vink(labels), Antwoord<NieuwProjekt>(hernoem), Antwoord<NieuwProjekt>(hernoem));
        }
        else
        {
            // Every collection's dialog comes before the writes: what a
            // type manager opened from one of them kept is never taken back
            // with them.
            wxTEST_DIALOG(opdracht(10151), vink(labels), Antwoord<NieuweVerzameling>(hernoem),
                          Antwoord<NieuweVerzameling>(hernoem), Antwoord<NieuweVerzameling>(hernoem));
        }
        EXPECT_EQ(dialogen, projekten ? 2 : 3);
        EXPECT_TRUE(log.bevat(wxString::FromUTF8("\"" + labels[1] + "\" "))) << log.alles();
        EXPECT_EQ(momentopname(), voor);
        EXPECT_EQ(veld(4).find("Modifying"), std::string::npos);
        // Removed so that the next round can create a trigger with the same name on the other
        // table.
        ASSERT_EQ(app.execute(wxS("drop trigger temp.weiger")), 0);
        controleerModus();
    }
}

// ------------------------------------------------------------ deleting

TEST_P(ModusTest, DrieProjektenEnNeeLaatAllesStaan)
{
    // Brings the projects to three, so that the question covers several at once and one is left
    // after two have been removed.
    Projekt p(wxS("Synth"), wxS("p"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
    ASSERT_EQ(app.voegToeProjekt(p, 1, 0), 0);
    const auto voor = momentopname();
    wxString vraag;
    wxTEST_DIALOG(opdracht(10199), vink({"Amplifier", "Radio", "Synth"}), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_EQ(s(vraag), "Do you really want to remove these projects?\nThis action cannot be undone.");
    EXPECT_EQ(momentopname(), voor);
    // Answering No keeps the data but still ends in view 2.
    EXPECT_EQ(modus(), 2);
    controleerModus();

    // Yes: gone, each reported.
    LogVanger log;
    wxTEST_DIALOG(opdracht(10199), vink({"Radio", "Synth"}), BeantwoordBericht(wxID_YES));
    // The size is asserted before the first label is read.
    ASSERT_EQ(app.geefProjektLabels(1).size(), 1u);
    EXPECT_EQ(s(app.geefProjektLabels(1)[0]), "Amplifier");
    EXPECT_TRUE(log.bevat(wxS("Project \"Radio\" was removed.")));
    EXPECT_EQ(veld(4), "Removing projects was successful.");
    controleerModus();
}

// One command, two outcomes: Resistors is used by a project and must be refused with the reason,
// while Seeds, further on in the same selection, is removed all the same.
TEST_F(VerzamelingenTest, GebruikteVerzamelingWordtGeweigerdDeAndereVerwijderd)
{
    LogVanger log;
    wxTEST_DIALOG(opdracht(10152), vink({"Resistors", "Seeds"}), BeantwoordBericht(wxID_YES));
    EXPECT_TRUE(log.bevat(wxS("Collection \"Resistors\" could not be removed."))) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("cannot be deleted, because it is used by these projects:")));
    EXPECT_TRUE(log.bevat(wxS("Collection \"Seeds\" was removed.")));
    // The failure must not be followed by a report of success for the same collection.
    EXPECT_FALSE(log.bevat(wxS("Collection \"Resistors\" was removed.")));
    EXPECT_TRUE(app.bestaatVerzameling(1, wxS("Resistors")));
    EXPECT_FALSE(app.bestaatVerzameling(1, wxS("Seeds")));
}

// ------------------------------------------------------------ wiping

TEST_F(VerzamelingenTest, LegenVanAlleVerzamelingenNeemtDeProjektLijnenMee)
{
    kies(wxS("All collections together"));
    ASSERT_TRUE(app.zijnAlleVerzamelingenGekozen());
    wxString vraag;
    wxTEST_DIALOG(opdracht(wxID_RESET), BeantwoordBericht(wxID_YES, &vraag));
    EXPECT_NE(s(vraag).find("This will remove all entries in ALL collections."), std::string::npos);
    // The question counts the project lines that go as well. The fixture's Amplifier holds two,
    // and Radio none.
    EXPECT_NE(s(vraag).find("2 project lines"), std::string::npos) << s(vraag);
    for (const wxString& naam : app.geefVerzamelingNamen(wxEmptyString))
        EXPECT_EQ(getal(wxS("select count(*) from ") + naam), 0);
    // A new item gets an old id: no project line may point at it.
    const Verzameling v = app.geefVerzameling(1, wxS("Resistors"), false);
    const wxDateTime dag(3, wxDateTime::Mar, 2024);
    // The table was emptied, so this item can receive an id that a removed one had. A project line
    // left behind would then silently refer to the new item.
    ASSERT_EQ(app.voegToe(Komponent(v.naam, wxS("New"), wxS("DIP8"), wxS("Maker A"), wxS("p"), wxEmptyString,
                                    wxEmptyString, wxS("Drawer 1"), 1, 0.5f, wxEmptyString, dag, dag),
                          v, 1),
              0);
    const wxString amp = app.geefProjektNaam(wxS("Amplifier"));
    EXPECT_EQ(getal(wxS("select count(*) from ") + amp), 0);
}

// In the project view the command still acts on the collection that was current before the switch,
// and its question names that collection.
TEST_F(VerzamelingenTest, LegenVanuitDeProjektViewLeegtDeHuidigeVerzameling)
{
    kies(wxS("Seeds"));
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    wxString vraag;
    wxTEST_DIALOG(opdracht(wxID_RESET), BeantwoordBericht(wxID_YES, &vraag));
    EXPECT_EQ(s(vraag), "This will remove all entries in collection \"Seeds\".\nAre your certain you want to proceed?");
    EXPECT_EQ(getal(wxS("select count(*) from ") + app.geefVerzamelingNaam(wxS("Seeds"), wxEmptyString)), 0);
    // The other collection keeps its three items, so the wipe stayed with the one named.
    EXPECT_EQ(getal(wxS("select count(*) from ") + app.geefVerzamelingNaam(wxS("Resistors"), wxEmptyString)), 3);
    // No: nothing goes.
    kies(wxS("All projects combined"));
    klikTool(MorvikVensterDB::ID_VERZAMELINGMODUS);
    kies(wxS("Resistors"));
    wxTEST_DIALOG(opdracht(wxID_RESET), BeantwoordBericht(wxID_NO));
    // Still three: the answer No leaves the collection as it was.
    EXPECT_EQ(getal(wxS("select count(*) from ") + app.geefVerzamelingNaam(wxS("Resistors"), wxEmptyString)), 3);
}
}
