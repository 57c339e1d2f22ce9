// The main window's search options and filters, the internet search's
// address, the batch list and the saved queries; driven on a started file
// and checked on the grid, the list and the status bar.

#include "MorvikVensterDB.h"
#include "../vensterOpdrachtProef.h"
#include "../morvikTestApplikatie.h"
#include "../dialoogProef.h"
#include "morvikVoortgang.h"
#include "morvikgrid.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    TEST(ZoekTermTest, VeldenWordenEenGecodeerdeTerm)
    {
        struct Geval
        {
            const char* naam;
            const char* verpakking;
            const char* fabrikant;
            const char* nummer;
            const char* term;
        };
        // Name, package and maker are joined by spaces, written as "+": "a?b=c" with maker "50%"
        // gives "a%3Fb%3Dc+50%25". The number counts only when the others are empty: package "P"
        // with "9" gives "P", "9" alone gives "9". A trailing space vanishes, two leading ones
        // leave a single "+", and other characters are encoded per UTF-8 byte, so µ becomes
        // %C2%B5.
        const Geval gevallen[] = {
            {"A B", "C D", "", "", "A+B+C+D"},  {"", "P", "", "9", "P"},          {"", "", "", "9", "9"},
            {"R ", "", "", "", "R"},            {"  R", "", "", "", "+R"},        {"R&D #1", "", "", "", "R%26D+%231"},
            {"10µF", "", "", "", "10%C2%B5F"}, {"a?b=c", "", "50%", "", "a%3Fb%3Dc+50%25"},
        };
        for (const Geval& g : gevallen)
            EXPECT_EQ(s(MorvikVensterDB::maakZoekTerm(wxString::FromUTF8(g.naam), wxString::FromUTF8(g.verpakking),
                                                       wxString::FromUTF8(g.fabrikant), wxString::FromUTF8(g.nummer))),
                      g.term)
                << g.naam;
    }

    TEST(ZoekTermTest, MachineBuitenDeLijstIsDeEerste)
    {
        wxArrayString sjablonen;
        sjablonen.Add(wxS("https://a.example/?q="));
        sjablonen.Add(wxS("https://b.example/?q="));
        EXPECT_EQ(s(MorvikVensterDB::maakZoekURL(sjablonen, 1, wxS("x"))), "https://b.example/?q=x");
        // With two templates, index 2 is the first one past the end and -1 is what an empty choice
        // returns. Both fall back to the first template instead of failing.
        for (int machine : {-1, 2, 1000})
            EXPECT_EQ(s(MorvikVensterDB::maakZoekURL(sjablonen, machine, wxS("x"))), "https://a.example/?q=x") << machine;
        // Without templates there is no first one to fall back on, so the address comes out empty.
        EXPECT_EQ(s(MorvikVensterDB::maakZoekURL(wxArrayString(), 0, wxS("x"))), "");
    }

    // Lifts the controls and the browser switch into public reach, so that the tests can fill and
    // read them directly while the window class itself keeps its access rules.
    class OptieVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::aantalVeld;
        using MorvikVensterDB::batchLijst;
        using MorvikVensterDB::datumFilterKeuze;
        using MorvikVensterDB::eenheidPrijsVeld;
        using MorvikVensterDB::gebruikBrowser;
        using MorvikVensterDB::naamVeld;
        using MorvikVensterDB::opgeslagenQueryKeuze;
        using MorvikVensterDB::streepjesKodeVeld;
        using MorvikVensterDB::verpakkingVeld;
        using MorvikVensterDB::verzamelingProjektKeuze;
        using MorvikVensterDB::zoekNotebook;
    };

    // "Parts": BC547, 2N3904 (TO-92), R1, R10 (0805); "Other": X1.
    class OptieTest : public MorvikDBTest
    {
    protected:
        // Fills a database through the application, closes it and opens the file again, so the
        // window later starts on stored data rather than on what is still in memory. The fixed
        // rows matter: the expected lists in the tests are written out from them.
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            Verzameling parts(wxS("Parts"), wxS("drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            Verzameling ander(wxS("Other"), wxS("box"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(parts, 1), 0);
            ASSERT_EQ(app.voegToeVerzameling(ander, 1), 0);
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            // Names are chosen to overlap: "R1" is also the beginning of "R10", which is what
            // separates an exact search from a loose one. X1 stands alone in the second
            // collection, so a switch shows at once.
            for (const auto& [v, naam, verpakking] :
                 {std::tuple{&parts, "BC547", "TO-92"}, std::tuple{&parts, "2N3904", "TO-92"},
                  std::tuple{&parts, "R1", "0805"}, std::tuple{&parts, "R10", "0805"}, std::tuple{&ander, "X1", "0805"}})
                ASSERT_EQ(app.voegToe(Komponent(v->naam, wxString::FromUTF8(naam), wxString::FromUTF8(verpakking),
                                                wxS("Maker A"), wxS("part"), wxEmptyString, wxEmptyString, wxS("Drawer 1"),
                                                4, 0.5f, wxEmptyString, dag, dag),
                                      *v, 1),
                          0);
            // Made on a known day, whatever day the add writes.
            ASSERT_EQ(app.executeEnkel(wxS("update ") + parts.naam + wxS(" set maakDatum='2024-03-03'")), 0);
            // The commit has to come before the stop and the close, since the file is read again
            // right after.
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        }

        void TearDown() override
        {
            // The listener is static and some tests leave one behind that stops the work. Left in
            // place, it would also stop comparisons in the tests that follow.
            MorvikVoortgang::luisteraar = nullptr;
            if (venster)
            {
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
                venster = nullptr;
            }
            // Both flags belong to the application, not to the window, so they would outlive the
            // test that set them.
            app.zetHoofdletterGevoelig(false);
            app.zetExacteOvereenkomst(false);
            MorvikDBTest::TearDown();
        }

        // Starts the window on the open database, selects Parts and turns the search notebook to
        // the given page. The batch list tests ask for page 1, the others take the default. Call
        // it once per test, before anything that uses venster.
        void bouwEnStart(int pagina = 2)
        {
            venster = new OptieVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                       wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
            kies("Parts");
            venster->zoekNotebook->SetSelection(static_cast<size_t>(pagina));
            MorvikTest::verwerkEvents(50);
        }

        void kies(const char* label)
        {
            // Setting the choice in code sends no event, so the steps a user's click would set off
            // are made by hand: the application switches first, then the window, then the column
            // types, and the grid is refreshed last. A failed ASSERT leaves only this helper, not
            // the test that called it.
            ASSERT_EQ(app.selecteerVerzameling(1, wxString::FromUTF8(label)), 0);
            ASSERT_TRUE(venster->verzamelingProjektKeuze->SetStringSelection(wxString::FromUTF8(label)));
            venster->wisselVerzameling(true);
            venster->zetKolomTypen();
            venster->verversGrid(true);
            ASSERT_GT(venster->geefGrid()->GetNumberRows(), 0);
        }

        // Delivers the event at once, so its effects can be checked on the next line. For a check
        // item, waarde carries the new state, 1 for ticked. It doesn't look whether the command is
        // enabled; a test that cares asks ingeschakeld or knopAan first.
        void opdracht(int id, wxEventType soort = wxEVT_MENU, int waarde = 0)
        {
            wxCommandEvent keuze(soort, id);
            keuze.SetEventObject(venster);
            keuze.SetInt(waarde);
            venster->ProcessWindowEvent(keuze);
        }

        bool ingeschakeld(int id) { return VensterOpdrachtProef::ingeschakeld(venster, id); }

        // The update event is forced, since the button would otherwise show its state from the
        // last idle round. A control that can't be found counts as off.
        bool knopAan(int id)
        {
            wxWindow* knop = venster->FindWindow(id);
            if (!knop)
                return false;
            knop->UpdateWindowUI();
            return knop->IsEnabled();
        }

        // Sorted, so the expected lists don't depend on the grid's order. The comparison is by
        // byte, which puts digits before letters: "2N3904" comes before "BC547".
        std::vector<std::string> gridNamen()
        {
            std::vector<std::string> namen;
            for (int r = 0; r < venster->geefGrid()->GetNumberRows(); ++r)
                namen.push_back(s(venster->geefGridBasis()->geefKomponentPtr(r)->naam));
            std::sort(namen.begin(), namen.end());
            return namen;
        }

        std::vector<std::string> geselekteerdeNamen()
        {
            std::vector<std::string> namen;
            for (int r : venster->geefGrid()->GetSelectedRows())
                namen.push_back(s(venster->geefGridBasis()->geefKomponentPtr(r)->naam));
            std::sort(namen.begin(), namen.end());
            return namen;
        }

        std::vector<bool> vinkjes()
        {
            std::vector<bool> v;
            for (unsigned int i = 0; i < venster->batchLijst->GetCount(); ++i)
                v.push_back(venster->batchLijst->IsChecked(i));
            return v;
        }

        // Clear drops the old marks along with the lines, and appended lines start unticked, so a
        // mark seen later was set by the command under test.
        void vulLijst(std::initializer_list<const char*> regels)
        {
            venster->batchLijst->Clear();
            for (const char* regel : regels)
                venster->batchLijst->Append(wxString::FromUTF8(regel));
        }

        // Counts the refreshes through the window's query clock.
        int verversingen = 0;
        void telVerversingen()
        {
            // Each refresh reads the clock twice, which is why the tests halve the count. The
            // constant 0 makes the measured time the same on each run.
            venster->queryKlok = [this] {
                ++verversingen;
                return int64_t(0);
            };
        }

        OptieVenster* venster = nullptr;
    };
}

// ------------------------------------------------------------ search options

TEST_F(OptieTest, HoofdlettersEnExact)
{
    bouwEnStart();
    // Lower case and incomplete on purpose: with both options off it finds R1 as well as R10.
    venster->naamVeld->ChangeValue(wxS("r1"));
    venster->voerQueryUit();
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"R1", "R10"}));

    telVerversingen();
    ASSERT_TRUE(ingeschakeld(10241));
    // With case counting, "r1" fits neither "R1" nor "R10", so the grid empties. Sending the
    // command must be enough; the test doesn't run the query again itself.
    opdracht(10241, wxEVT_MENU, 1);
    EXPECT_TRUE(app.isHoofdletterGevoelig());
    EXPECT_TRUE(gridNamen().empty());
    EXPECT_EQ(verversingen / 2, 2) << "the criteria query and the refresh";
    opdracht(10241, wxEVT_MENU, 0);

    venster->naamVeld->ChangeValue(wxS("R1"));
    // Switching the case option back refreshed too, so the count starts over before the next
    // command is measured.
    verversingen = 0;
    opdracht(10242, wxEVT_MENU, 1);
    EXPECT_TRUE(app.isExacteOvereenkomst());
    // Exact matching drops R10, which a loose search for "R1" would still find.
    EXPECT_EQ(gridNamen(), (std::vector<std::string>{"R1"}));
    EXPECT_EQ(verversingen / 2, 1);
}

TEST_F(OptieTest, DatumFilterEnAlleenLezen)
{
    bouwEnStart();
    // Setting the selection sends no event, so the choice event follows by hand. Position 1 keeps
    // the four parts, position 3 leaves none, and 0 brings them back, which shows that filtering
    // hides rows without losing them.
    venster->datumFilterKeuze->SetSelection(1);
    opdracht(MorvikVensterDB::ID_DATUMFILTER, wxEVT_CHOICE);
    // Every item was made before today.
    EXPECT_EQ(gridNamen().size(), 4u);
    venster->datumFilterKeuze->SetSelection(3);
    opdracht(MorvikVensterDB::ID_DATUMFILTER, wxEVT_CHOICE);
    EXPECT_TRUE(gridNamen().empty());
    venster->datumFilterKeuze->SetSelection(0);
    opdracht(MorvikVensterDB::ID_DATUMFILTER, wxEVT_CHOICE);
    EXPECT_EQ(gridNamen().size(), 4u);

    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_KOLOMZICHTBAARHEID));
    // The window isn't told about the change; the update handler has to ask the application for
    // the flag each time. It is put back because the application outlives this window.
    app.zetAlleenLezen(true);
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_KOLOMZICHTBAARHEID));
    app.zetAlleenLezen(false);
}

TEST_F(OptieTest, ProjektFiltersAlleenInDeProjektweergave)
{
    bouwEnStart();
    // bouwEnStart ends on a collection, so the three project controls must be off without any
    // further step.
    EXPECT_FALSE(knopAan(MorvikVensterDB::ID_BESCHIKBAARHEIDFILTER));
    EXPECT_FALSE(knopAan(MorvikVensterDB::ID_KOMMENTAARFILTER));
    EXPECT_FALSE(knopAan(MorvikVensterDB::ID_BESCHIKBAARHEIDMODUS));
}

TEST_F(OptieTest, InternetZoekenOpentHetGebouwdeAdres)
{
    bouwEnStart();
    std::vector<std::string> geopend;
    venster->naamVeld->ChangeValue(wxS("R&D"));
    EXPECT_FALSE(ingeschakeld(wxID_FIND)) << "no browser";
    // Receives the finished address in place of the browser, so nothing is loaded. The vector also
    // shows how often it was called: one command, one address.
    venster->laadURLNaad = [&](const wxString& url) { geopend.push_back(s(url)); };
    venster->gebruikBrowser.zetAan();
    ASSERT_TRUE(ingeschakeld(wxID_FIND));
    GEEN_DIALOOG(opdracht(wxID_FIND));
    ASSERT_EQ(geopend.size(), 1u);
    // "R%26D" has five characters, hence the 5. A bare "&" would end the search term in the
    // address and cut it to "R". The part before it depends on the chosen search machine, so only
    // its "http" beginning is checked.
    EXPECT_EQ(geopend[0].substr(geopend[0].size() - 5), "R%26D") << geopend[0];
    EXPECT_EQ(geopend[0].rfind("http", 0), 0u) << geopend[0];
    venster->gebruikBrowser.zetUit();
    EXPECT_FALSE(ingeschakeld(wxID_FIND));
}

// ------------------------------------------------------------ the batch list

TEST_F(OptieTest, LijstMetDeTabelVergelijken)
{
    bouwEnStart(1);
    kies("Parts");
    vulLijst({"BC547\t10 pcs", "BC-547", "XYZ"});
    app.zetExacteOvereenkomst(false);
    ASSERT_TRUE(knopAan(MorvikVensterDB::ID_BATCHVERGELIJKLIJST));
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_BATCHVERGELIJKLIJST, wxEVT_BUTTON));
    // A mark means that no row was found. The first line matches on the text before the tab, and
    // loosely "BC-547" also counts as BC547, so only "XYZ" is marked. Two lines lead to the same
    // row, which is selected once.
    EXPECT_EQ(vinkjes(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(geselekteerdeNamen(), (std::vector<std::string>{"BC547"}));

    app.zetExacteOvereenkomst(true);
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_BATCHVERGELIJKLIJST, wxEVT_BUTTON));
    // Exact matching no longer overlooks the hyphen, so "BC-547" is marked now. The text after the
    // tab is still ignored and the first line keeps its match.
    EXPECT_EQ(vinkjes(), (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(DialoogProef::schermafdruk(venster, wxS("batchlijst.png")).empty());

    // Stopped: no marks, no selection.
    MorvikVoortgang::luisteraar = [](const wxString& titel, int, const wxString&) { return !titel.empty(); };
    // The listener returns true as soon as a title comes along, and that stops the comparison. The
    // marks and the selected row of the previous run must go too, or a halted comparison would
    // look like a finished one.
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_BATCHVERGELIJKLIJST, wxEVT_BUTTON));
    EXPECT_EQ(vinkjes(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(geselekteerdeNamen().empty());
}

TEST_F(OptieTest, EenRegelKiezenZoektZijnRij)
{
    bouwEnStart(1);
    vulLijst({"2N3904", "nothing"});
    venster->batchLijst->SetSelection(0);
    // A found line selects its row and stays unticked. A line without a row gets a tick and also
    // clears the selection, so the row of the line before can't be taken for its match.
    opdracht(MorvikVensterDB::ID_BATCHLIJST, wxEVT_LISTBOX);
    EXPECT_EQ(geselekteerdeNamen(), (std::vector<std::string>{"2N3904"}));
    EXPECT_FALSE(venster->batchLijst->IsChecked(0));
    venster->batchLijst->SetSelection(1);
    opdracht(MorvikVensterDB::ID_BATCHLIJST, wxEVT_LISTBOX);
    EXPECT_TRUE(geselekteerdeNamen().empty());
    EXPECT_TRUE(venster->batchLijst->IsChecked(1));

    // Added and edited through the text entry.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_BATCHTOEVOEGEN, wxEVT_BUTTON), TypTekst(wxS("R10")));
    // The new line is added at the end and looked up straight away, as if it had been chosen: R10
    // is selected without another command.
    EXPECT_EQ(venster->batchLijst->GetCount(), 3u);
    EXPECT_EQ(geselekteerdeNamen(), (std::vector<std::string>{"R10"}));
    wxString titel;
    // The double click edits the chosen line, here the one just added at index 2. The new text is
    // looked up again, so "missing" gets its tick. The title is copied into titel, because the
    // dialog is gone by the time it can be checked.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_BATCHLIJST, wxEVT_LISTBOX_DCLICK), TypTekst(wxS("missing"), wxID_OK, &titel));
    EXPECT_EQ(s(titel), "Edit the list value");
    EXPECT_EQ(s(venster->batchLijst->GetString(2)), "missing");
    EXPECT_TRUE(venster->batchLijst->IsChecked(2));
    ASSERT_TRUE(knopAan(MorvikVensterDB::ID_BATCHVERWIJDER));
    opdracht(MorvikVensterDB::ID_BATCHVERWIJDER, wxEVT_BUTTON);
    EXPECT_EQ(venster->batchLijst->GetCount(), 2u);
}

TEST_F(OptieTest, VinkjesOmdraaien)
{
    bouwEnStart(1);
    struct Geval
    {
        std::vector<bool> voor;
        std::vector<bool> na;
    };
    // A mixed list first becomes uniform, with the state of its first line: unticked, ticked,
    // ticked ends as three unticked. A uniform list is turned over, so pressing again on that
    // result ticks the three.
    const Geval gevallen[] = {
        {{false, true, true}, {false, false, false}},
        {{true, false, true}, {true, true, true}},
        {{false, false}, {true, true}},
        {{true, true}, {false, false}},
    };
    for (const Geval& g : gevallen)
    {
        // Clearing per case keeps the marks and the length of the previous case out of this one.
        venster->batchLijst->Clear();
        for (size_t i = 0; i < g.voor.size(); ++i)
        {
            venster->batchLijst->Append(wxString::Format(wxS("e%zu"), i));
            venster->batchLijst->Check(static_cast<unsigned int>(i), g.voor[i]);
        }
        opdracht(MorvikVensterDB::ID_BATCHVINKEN, wxEVT_BUTTON);
        EXPECT_EQ(vinkjes(), g.na);
    }
}

TEST_F(OptieTest, GesleepteTekstWordtRegels)
{
    bouwEnStart(1);
    struct Geval
    {
        const char* tekst;
        std::vector<std::string> regels;
    };
    // Two line ends in a row count as one break, so "a\n\nb" gives two lines; a third one leaves
    // an empty line between them. "\r\n" is a single break and leaves no "\r" behind. A line end
    // at the close adds nothing, but an empty text still gives one empty line.
    const Geval gevallen[] = {
        {"a\n\nb", {"a", "b"}}, {"a\n\n\nb", {"a", "", "b"}}, {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}}, {"", {""}},
    };
    for (const Geval& g : gevallen)
    {
        venster->batchLijst->Clear();
        EXPECT_TRUE(venster->voegTekstToeAanZoekLijst(wxString::FromUTF8(g.tekst)));
        std::vector<std::string> regels;
        for (unsigned int i = 0; i < venster->batchLijst->GetCount(); ++i)
            regels.push_back(s(venster->batchLijst->GetString(i)));
        EXPECT_EQ(regels, g.regels) << g.tekst;
    }
}

TEST_F(OptieTest, TabelMetDeLijstVergelijken)
{
    bouwEnStart(1);
    // The empty line in the middle must match no row. With exact matching on, "R10" doesn't take
    // R1 along either, so two rows match and two don't.
    vulLijst({"R10", "", "2N3904"});
    app.zetExacteOvereenkomst(true);
    // No: the rows that did not match.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_BATCHVERGELIJKTABEL, wxEVT_BUTTON), BeantwoordBericht(wxID_NO));
    EXPECT_EQ(geselekteerdeNamen(), (std::vector<std::string>{"BC547", "R1"}));
    // The same comparison with the other answer gives the other half: the two selections together
    // are the four parts, with none in both.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_BATCHVERGELIJKTABEL, wxEVT_BUTTON), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(geselekteerdeNamen(), (std::vector<std::string>{"2N3904", "R10"}));
    // Stopped: nothing asked, nothing selected.
    MorvikVoortgang::luisteraar = [](const wxString& titel, int, const wxString&) { return !titel.empty(); };
    // The two rows selected by the run before must be released as well; a stop doesn't leave the
    // old selection standing.
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_BATCHVERGELIJKTABEL, wxEVT_BUTTON));
    EXPECT_TRUE(geselekteerdeNamen().empty());
}

// ------------------------------------------------------------ saved queries

TEST_F(OptieTest, OpgeslagenQueries)
{
    bouwEnStart();
    // Fills the fields and saves them through the button, after checking that it can be pressed.
    // The ASSERT needs a function without a result and leaves only the lambda, so the counts after
    // each call are what stops the test.
    auto bewaar = [&](const char* naam, int aantal, const char* prijs) {
        venster->naamVeld->ChangeValue(wxString::FromUTF8(naam));
        venster->verpakkingVeld->ChangeValue(wxS("0805"));
        venster->aantalVeld->SetValue(aantal);
        venster->eenheidPrijsVeld->ChangeValue(wxString::FromUTF8(prijs));
        ASSERT_TRUE(knopAan(MorvikVensterDB::ID_BEWAARQUERY));
        opdracht(MorvikVensterDB::ID_BEWAARQUERY, wxEVT_BUTTON);
    };
    // Nothing is saved yet, so there is nothing to execute and the button is off.
    EXPECT_FALSE(knopAan(MorvikVensterDB::ID_VOEROPGESLAGENQUERYUIT));
    bewaar("R1", 1, "1.00");
    bewaar("R1", 1, "1.00");
    // Another quantity and a price that can't be read don't make a new entry: name and package are
    // the same, so the list stays at one.
    bewaar("R1", 7, "not a number");
    EXPECT_EQ(venster->opgeslagenQueryKeuze->GetCount(), 1u);
    // From the other collection, the same fields: still one.
    kies("Other");
    bewaar("R1", 1, "1.00");
    EXPECT_EQ(venster->opgeslagenQueryKeuze->GetCount(), 1u);
    bewaar("R10", 1, "1.00");
    ASSERT_EQ(venster->opgeslagenQueryKeuze->GetCount(), 2u);
    // The newest entry comes first and its text begins with the label of the collection it was
    // saved from. With start position 0, rfind returns 0 only when the text begins that way.
    EXPECT_EQ(s(venster->opgeslagenQueryKeuze->GetString(0)).rfind("Other: R10", 0), 0u);
    EXPECT_FALSE(DialoogProef::schermafdruk(venster, wxS("opgeslagen.png")).empty());

    // Executing the older one switches back to its collection.
    venster->naamVeld->ChangeValue(wxEmptyString);
    // Index 1 is the R1 query. It was saved from Parts first, and the repeated save from Other
    // left that collection unchanged, so executing it has to leave Other. The name field was
    // emptied beforehand, so "R1" can only come back out of the saved query.
    venster->opgeslagenQueryKeuze->SetSelection(1);
    ASSERT_TRUE(knopAan(MorvikVensterDB::ID_VOEROPGESLAGENQUERYUIT));
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VOEROPGESLAGENQUERYUIT, wxEVT_BUTTON));
    EXPECT_EQ(s(app.geefVerzamelingLabel(app.geefHuidigeVerzamelingNaam())), "Parts");
    EXPECT_EQ(s(venster->naamVeld->GetValue()), "R1");

    // Nothing selected: refused.
    venster->opgeslagenQueryKeuze->SetSelection(wxNOT_FOUND);
    venster->naamVeld->ChangeValue(wxS("untouched"));
    // opdracht sends the event whatever the button's state is, so the handler itself has to notice
    // that nothing is selected and leave the fields alone.
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VOEROPGESLAGENQUERYUIT, wxEVT_BUTTON));
    EXPECT_EQ(s(venster->naamVeld->GetValue()), "untouched");

    // A collection gone since: reported, nothing switches.
    app.beginTransaktie();
    // Removed through the application, so the window's saved queries still hold the R10 entry that
    // belongs to Other. That entry is at index 0, which is the one executed below.
    ASSERT_EQ(app.verwijderVerzameling(app.geefVerzameling(1, wxS("Other"), false), 0), 0);
    // The collection choice is filled again without Other and then put on Parts, so the last check
    // of this step has a known starting point.
    venster->verversKeuzeLijsten(0);
    venster->verzamelingProjektKeuze->SetStringSelection(wxS("Parts"));
    venster->opgeslagenQueryKeuze->SetSelection(0);
    LogVanger log;
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_VOEROPGESLAGENQUERYUIT, wxEVT_BUTTON));
    EXPECT_TRUE(log.bevat(wxS("no longer exists"))) << log.alles();
    // The message alone isn't enough: the choice must still show Parts, so a query that can't be
    // carried out leaves the window where it was.
    EXPECT_EQ(s(venster->verzamelingProjektKeuze->GetStringSelection()), "Parts");

    // Closing the database forgets them.
    ASSERT_EQ(venster->morvikStop(false), 0);
    // Saved queries name collections of the database they came from, so both entries, the usable
    // one for Parts included, must be gone after the stop.
    EXPECT_EQ(venster->opgeslagenQueryKeuze->GetCount(), 0u);
}
}
