// The assignment panel beside the grid, the descriptor list commands and
// changing the quantity of the selected rows.

#include "verzamelingVensterProef.h"
#include "../gridCelProef.h"
#include "../programmaProef.h"
#include "logvanger.h"

#include "beheerToepassingSoorten.h"
#include "vastewaardendialoog.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace VerzamelingProef;

namespace
{
    // The tests share this fixture and start with the Resistors collection chosen. Its lijnenVan,
    // voorraad and gebruik helpers read the database and not the grid or the list, so a test can
    // set what the window shows against what was stored.
    class PaneelTest : public VensterTest
    {
    protected:
        void SetUp() override
        {
            VensterTest::SetUp();
            kies(wxS("Resistors"));
        }

        // The user selects the item's row; the list shows its projects.
        void kiesItem(const char* naam)
        {
            const int rij = rijVan(naam, 1);
            // A failed ASSERT in a helper leaves only the helper, so the test goes on after it
            // with the selection it had. The item name is printed because many tests call this.
            ASSERT_GE(rij, 0) << naam;
            kiesRijen({rij});
            Komponent komponent;
            venster->geefGridBasis()->geefKomponent(komponent, rij);
            // The list is filled here by a direct call with the component of the row, so the marks
            // do not depend on a selection event of the grid having been handled.
            venster->vulToewijzingsLijst(1, false, venster->projektToewijzingen, wxS("x"), komponent);
        }

        // A mark set by the user (GTK sends the event only then).
        void vinkProjekt(const char* label, bool aan)
        {
            wxCheckListBox* lijst = venster->projektToewijzingen;
            const int plek = lijst->FindString(wxString::FromUTF8(label), true);
            ASSERT_NE(plek, wxNOT_FOUND);
            // Check on its own sends no event. The mark is set first and the event is built after
            // it, so a handler that reads the list already finds the new state; SetInt carries the
            // index of the changed entry.
            lijst->Check(static_cast<unsigned int>(plek), aan);
            wxCommandEvent e(wxEVT_CHECKLISTBOX, MorvikVensterDB::ID_PROJEKTTOEWIJZINGEN);
            e.SetEventObject(lijst);
            e.SetInt(plek);
            lijst->GetEventHandler()->ProcessEvent(e);
        }

        // Returns false without sending anything when the control is disabled, so
        // ASSERT_TRUE(klik(...)) also tests that the button was enabled. True means that the event
        // was sent, not that the handler achieved anything; the tests check that afterwards.
        bool klik(int id)
        {
            if (!isControlAan(id))
                return false;
            wxWindow* knop = venster->FindWindow(id);
            wxCommandEvent e(wxEVT_BUTTON, id);
            e.SetEventObject(knop);
            knop->GetEventHandler()->ProcessEvent(e);
            MorvikTest::verwerkEvents(20);
            return true;
        }

        // Gives one text per project line of the item, as label, quantity and comment: a line in
        // Amplifier with quantity 2 and comment "first" becomes "Amplifier:2|first". Amplifier
        // comes before Radio, so expected vectors must keep that order. An item that is in neither
        // project gives an empty vector.
        std::vector<std::string> lijnenVan(const char* naam)
        {
            const Komponent k = item("Resistors", naam);
            std::vector<std::string> uit;
            for (const char* label : {"Amplifier", "Radio"})
            {
                const wxString tabel = app.geefProjektNaam(wxString::FromUTF8(label));
                // A line names its item by collection id and item id.
                const wxString verzameling = app.geefVerzamelingNaam(wxS("Resistors"), wxEmptyString);
                // In SQL, joining text with null gives null, which would lose the quantity as
                // well. With ifnull a line without a comment still reads as "1|".
                for (const std::string& r :
                     rijen(wxS("select gebruiktAantal||'|'||ifnull(kommentaar,'') from ") + tabel +
                           wxString::Format(wxS(" where verzameling==%d"), app.geefVerzamelingId(verzameling)) +
                           wxS(" and onderdeel==(select comp_id from ") + verzameling + wxS(" where naam=='") +
                           wxString(k.naam) + wxS("')")))
                    uit.push_back(std::string(label) + ":" + r);
            }
            return uit;
        }

        // Reads the stored stock from the item's own collection table, so it shows what was
        // written even when the grid holds an older number.
        int voorraad(const char* naam)
        {
            const Komponent k = item("Resistors", naam);
            return getal(wxS("select aantal from ") + wxString(k.verzameling) + wxS(" where naam=='") + wxString(k.naam) +
                         wxS("'"));
        }

        // Finds the line in Amplifier by its comment text and not by the item's name: the tests
        // pass "first" for the line of R1k and "second" for that of C100n.
        int gebruik(const char* naam)
        {
            return getal(wxS("select gebruiktAantal from ") + app.geefProjektNaam(wxS("Amplifier")) +
                         wxS(" where kommentaar=='") + wxString::FromUTF8(naam) + wxS("'"));
        }

        // Keeps the order of the box, which the popularity test relies on when it compares
        // positions.
        std::vector<std::string> lijst(wxComboBox* box)
        {
            std::vector<std::string> uit;
            for (unsigned int i = 0; i < box->GetCount(); ++i)
                uit.push_back(s(box->GetString(i)));
            return uit;
        }
    };

    // Looks for the spin control among the direct children of the dialog only. If there is none,
    // nothing is set and no error is raised.
    void zetGetal(wxNumberEntryDialog* d, int waarde)
    {
        for (wxWindow* kind : d->GetChildren())
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(kind))
                spin->SetValue(waarde);
    }

    // A fixture of its own, so that only the tests that depend on the transaction mode are
    // repeated for each parameter value.
    class PaneelModusTest : public PaneelTest, public ::testing::WithParamInterface<int>
    {
    };
}

// ------------------------------------------------------------ the assignment panel

TEST_F(PaneelTest, MarkerenToewijzenOntwijzenEnHerstellen)
{
    kiesItem("R10k");
    EXPECT_TRUE(lijnenVan("R10k").empty());
    // With no mark changed there is nothing to register, so the assign button must be off. It
    // comes on after the two marks below, which the klik call needs.
    EXPECT_FALSE(isControlAan(MorvikVensterDB::ID_TOEWIJZEN));
    vinkProjekt("Amplifier", true);
    vinkProjekt("Radio", true);
    ASSERT_TRUE(klik(MorvikVensterDB::ID_TOEWIJZEN));
    // A newly assigned line starts with quantity 1 and an empty comment.
    EXPECT_EQ(lijnenVan("R10k"), (std::vector<std::string>{"Amplifier:1|", "Radio:1|"}));
    EXPECT_FALSE(venster->zijnToewijzingenGewijzigd());

    // All marked already: nothing changes, nothing pending.
    EXPECT_FALSE(isControlAan(MorvikVensterDB::ID_ALLESTOEWIJZEN));
    // The button is disabled here and klik would refuse it, so the handler is called directly to
    // show that it makes nothing pending by itself either.
    wxCommandEvent leeg;
    venster->OnAllesToewijzenIDClick(leeg);
    EXPECT_FALSE(venster->zijnToewijzingenGewijzigd());

    // Unassign from all, register: every line of the item gone.
    ASSERT_TRUE(klik(MorvikVensterDB::ID_ALLESONTWIJZEN));
    EXPECT_TRUE(venster->zijnToewijzingenGewijzigd());
    ASSERT_TRUE(klik(MorvikVensterDB::ID_TOEWIJZEN));
    EXPECT_TRUE(lijnenVan("R10k").empty());

    // Restore: the stored marks back, pending cleared.
    kiesItem("R1k");
    ASSERT_TRUE(klik(MorvikVensterDB::ID_ALLESTOEWIJZEN));
    EXPECT_TRUE(venster->zijnToewijzingenGewijzigd());
    ASSERT_TRUE(klik(MorvikVensterDB::ID_TOEWIJZINGHERSTEL));
    EXPECT_FALSE(venster->zijnToewijzingenGewijzigd());
    wxArrayInt gemarkeerd;
    venster->projektToewijzingen->GetCheckedItems(gemarkeerd);
    ASSERT_EQ(gemarkeerd.size(), 1u);
    EXPECT_EQ(s(venster->projektToewijzingen->GetString(static_cast<unsigned int>(gemarkeerd[0]))), "Amplifier");
    EXPECT_EQ(veld(4), "Current project assignments were restored.");
}

// Covers two ways in which marks change: by the user, with an event, and by the program, without
// one. Only the first kind may lead to a line being removed when the assign button is used.
TEST_F(PaneelTest, VerversenHoudtDeMarkeringenEnToewijzenVerwijdertNietsOngevraagd)
{
    // R1k is in Amplifier. The refresh tool under the grid keeps the row and
    // shows its marks again.
    kiesItem("R1k");
    opdracht(MorvikVensterDB::ID_VERVERSGRID);
    wxCheckListBox* lijst = venster->projektToewijzingen;
    ASSERT_EQ(venster->geefGrid()->GetSelectedRows().size(), 1u);
    EXPECT_TRUE(lijst->IsChecked(static_cast<unsigned int>(lijst->FindString(wxS("Amplifier"), true))));
    vinkProjekt("Radio", true);
    ASSERT_TRUE(klik(MorvikVensterDB::ID_TOEWIJZEN));
    // The line that existed before keeps its quantity 2 and its comment; assigning adds the Radio
    // line and does not write the Amplifier line anew.
    EXPECT_EQ(lijnenVan("R1k"), (std::vector<std::string>{"Amplifier:2|first", "Radio:1|"}));

    // Marks lost without the user unticking them never remove a line.
    kiesItem("R1k");
    // These calls send no event, so both marks are gone from the screen without an untick by the
    // user. The vinkProjekt call after the loop does send one, for Radio only. Registering must
    // then remove the Radio line and leave the Amplifier line, although neither is ticked.
    for (unsigned int i = 0; i < lijst->GetCount(); ++i)
        lijst->Check(i, false);
    vinkProjekt("Radio", false);
    ASSERT_TRUE(klik(MorvikVensterDB::ID_TOEWIJZEN));
    EXPECT_EQ(lijnenVan("R1k"), (std::vector<std::string>{"Amplifier:2|first"}));
}

TEST_F(PaneelTest, TonenGaatNaarDeLijnInHetProjekt)
{
    kiesItem("R1k");
    wxCheckListBox* lijst = venster->projektToewijzingen;
    // The show button goes by the highlighted entry and not by the ticks, so the entry is selected
    // here.
    lijst->SetSelection(lijst->FindString(wxS("Amplifier"), true));
    ASSERT_TRUE(klik(MorvikVensterDB::ID_TOEWIJZINGTONEN));
    EXPECT_EQ(modus(), 1);
    EXPECT_EQ(gekozen(), "Amplifier");
    EXPECT_GE(rijVan("R1k", 2), 0);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("paneel_toon_lijn")));

    // The project view: the list and the show button off, the others kept.
    const bool toewijzen = venster->FindWindow(MorvikVensterDB::ID_TOEWIJZEN)->IsEnabled();
    const bool herstel = venster->FindWindow(MorvikVensterDB::ID_TOEWIJZINGHERSTEL)->IsEnabled();
    EXPECT_FALSE(isControlAan(MorvikVensterDB::ID_PROJEKTTOEWIJZINGEN));
    EXPECT_FALSE(isControlAan(MorvikVensterDB::ID_TOEWIJZINGTONEN));
    EXPECT_EQ(isControlAan(MorvikVensterDB::ID_TOEWIJZEN), toewijzen);
    EXPECT_EQ(isControlAan(MorvikVensterDB::ID_TOEWIJZINGHERSTEL), herstel);
}

TEST_F(PaneelTest, ToolVerbergtEnToontHetPaneel)
{
    ASSERT_TRUE(isAan(10233));
    // The panel may start shown or hidden. The test compares with this first state instead of
    // assuming one: if it was shown, the first click hides it and the picture is named
    // "paneel_verborgen", and the second click must bring it back.
    const bool eerst = venster->toewijzingsKader->IsShown();
    klikTool(10233);
    EXPECT_NE(venster->toewijzingsKader->IsShown(), eerst);
    EXPECT_EQ(venster->isPaneelZichtbaar(), venster->toewijzingsKader->IsShown());
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad(eerst ? "paneel_verborgen" : "paneel_getoond")));
    klikTool(10233);
    EXPECT_EQ(venster->toewijzingsKader->IsShown(), eerst);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad(eerst ? "paneel_getoond" : "paneel_verborgen")));

    // Shown beside the grid in the smallest window the program supports.
    if (!venster->toewijzingsKader->IsShown())
        klikTool(10233);
    ASSERT_TRUE(venster->toewijzingsKader->IsShown());
    venster->SetSize(wxSize(800, 600));
    MorvikTest::verwerkEvents(100);
    kiesItem("R1k");
    venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    MorvikTest::verwerkEvents(100);
    // Both rectangles are in screen coordinates, so Contains compares them correctly whatever the
    // parent of the panel is.
    const wxRect kader = venster->toewijzingsKader->GetScreenRect();
    EXPECT_TRUE(venster->GetScreenRect().Contains(kader)) << kader.x << "," << kader.y << " " << kader.width << "x"
                                                           << kader.height;
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("paneel_800x600")));

    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    // The tool was available at the start of the test, in the collection view; in the project view
    // it must not be.
    EXPECT_FALSE(isAan(10233));
}

// Read-only mode with the panel shown: a real click on a row shows the
// row's projects, and no click raises an error.
TEST_F(PaneelTest, AlleenLezenToontDeProjektenVanDeRij)
{
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_ALLEENLEZENMODUS));
    ASSERT_TRUE(app.isAlleenLezen());
    kies(wxS("Resistors"));
    if (!venster->toewijzingsKader->IsShown())
        klikTool(10233);
    ASSERT_TRUE(venster->toewijzingsKader->IsShown());
    venster->SetSize(wxSize(1024, 768));
    // A real click needs a visible row to land on, so the test waits until the grid window has
    // some height after the resize.
    MorvikTest::wachtTot([&] { return venster->geefGrid()->GetGridWindow()->GetSize().y > 40; });
    wxCheckListBox* lijst = venster->projektToewijzingen;
    // Gathers the ticked labels in list order. The whole vector is compared, so a tick too many
    // fails just as a missing one does.
    const auto aangevinkt = [&] {
        std::vector<std::string> uit;
        for (unsigned int i = 0; i < lijst->GetCount(); ++i)
            if (lijst->IsChecked(i))
                uit.push_back(s(lijst->GetString(i)));
        return uit;
    };
    struct Geval
    {
        const char* naam;
        std::vector<std::string> projekten;
    };
    // Created after the mode switch and the resize, so that the counts at the end cover the clicks
    // on the rows.
    LogVanger log;
    // R10k is in no project, so its turn shows that the marks of the row before are cleared. Going
    // back to R1k shows that they return.
    for (const Geval& geval : {Geval{"R1k", {"Amplifier"}}, Geval{"R10k", {}}, Geval{"R1k", {"Amplifier"}}})
    {
        SCOPED_TRACE(geval.naam);
        const int rij = rijVan(geval.naam, 1);
        ASSERT_GE(rij, 0);
        wxGrid* grid = venster->geefGrid();
        ASSERT_TRUE(GridCelProef::klikOpCel(grid, rij, 1));
        // The click is handled through the event loop, so the cursor and the marks may change
        // later than the call returns. Waiting for both keeps old marks from passing for the new
        // row.
        EXPECT_TRUE(MorvikTest::wachtTot(
            [&] { return grid->GetGridCursorRow() == rij && aangevinkt() == geval.projekten; }))
            << (aangevinkt().empty() ? std::string("none") : aangevinkt().front());
    }
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    EXPECT_EQ(log.aantal(wxLOG_Warning), 0u) << log.alles();
}

// ------------------------------------------------------------ descriptor lists

TEST_P(PaneelModusTest, LijstBewerkenCancelNeemtToevoegingenTerug)
{
    // 0 no transactions, 1 continuous, 2 the user's save point.
    if (GetParam() == 0)
    {
        ASSERT_EQ(app.zetSavepoint(0, wxEmptyString), 0);
    }
    if (GetParam() == 2)
        zetGebruikersSavepoint();
    // Taken before the first dialog, because after Cancel the box must hold the same names in the
    // same order.
    const std::vector<std::string> voor = lijst(venster->verpakkingVeld);
    wxString titel;
    wxTEST_DIALOG(opdracht(10157), Antwoord<VasteWaardenDialoog>([&](VasteWaardenDialoog* d) {
                      titel = d->GetTitle();
                      // Asking for the id also adds the name when it is not there yet: the checks
                      // after the dialogs find SOT-999 gone after Cancel and present after OK.
                      // This stands in for a user adding a value while the editor is open.
                      EXPECT_GT(app.geefVasteWaardeID(0, wxS("SOT-999"), 0, wxEmptyString), 0);
                      return wxID_CANCEL;
                  }));
    // The dialog's caption names the field as its label shows it.
    EXPECT_NE(s(titel).find(s(venster->verpakkingLabel->GetLabelText())), std::string::npos) << s(titel);
    EXPECT_FALSE(app.bestaatVasteWaarde(0, wxS("SOT-999"), wxEmptyString));
    EXPECT_EQ(lijst(venster->verpakkingVeld), voor);

    // The same addition, now confirmed. It has to start from a list without SOT-999, which the
    // check after Cancel has established.
    wxTEST_DIALOG(opdracht(10157), Antwoord<VasteWaardenDialoog>([&](VasteWaardenDialoog*) {
                      EXPECT_GT(app.geefVasteWaardeID(0, wxS("SOT-999"), 0, wxEmptyString), 0);
                      return wxID_OK;
                  }));
    EXPECT_TRUE(app.bestaatVasteWaarde(0, wxS("SOT-999"), wxEmptyString));
    const auto na = lijst(venster->verpakkingVeld);
    EXPECT_NE(std::find(na.begin(), na.end(), "SOT-999"), na.end());
    if (GetParam() == 2)
    {
        // Only the user's save point may be left on the stack after a cancelled and a confirmed
        // dialog; a second entry would mean that one from the editor had stayed behind.
        EXPECT_EQ(app.geefSavepointStapel().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Modi, PaneelModusTest, ::testing::Values(0, 1, 2));

TEST_F(PaneelTest, OpruimenBiedtAlleenOngebruikteAanEnVerwijdertZe)
{
    for (const char* naam : {"SMD", "TO-92"})
        ASSERT_GT(app.geefVasteWaardeID(0, wxString::FromUTF8(naam), 1, wxEmptyString), 0);
    std::vector<std::string> aangeboden;
    bool allesGekozen = false;
    wxTEST_DIALOG(opdracht(10161), Antwoord<wxMultiChoiceDialog>([&](wxMultiChoiceDialog* d) {
                      // The dialog has no public way to read its choices, so they are taken from
                      // its list control. wxItemContainer is the common base of the plain and the
                      // checked list box, so either kind is found.
                      for (wxWindow* kind : d->GetChildren())
                          if (auto* l = dynamic_cast<wxItemContainer*>(kind))
                              for (unsigned int i = 0; i < l->GetCount(); ++i)
                                  aangeboden.push_back(s(l->GetString(i)));
                      // The OK button takes the ticks over as the selection.
                      d->TransferDataFromWindow();
                      // Equal counts mean that every offered name was ticked beforehand. OK is
                      // then given without touching a tick, so all the offered names are removed.
                      allesGekozen = d->GetSelections().size() == aangeboden.size();
                      return wxID_OK;
                  }));
    // Unused names only; DIP8 is what the items use.
    auto biedt = [&](const char* naam) { return std::find(aangeboden.begin(), aangeboden.end(), naam) != aangeboden.end(); };
    EXPECT_TRUE(biedt("SMD"));
    EXPECT_TRUE(biedt("TO-92"));
    EXPECT_FALSE(biedt("DIP8"));
    EXPECT_TRUE(allesGekozen);
    EXPECT_FALSE(app.bestaatVasteWaarde(0, wxS("SMD"), wxEmptyString));
    EXPECT_FALSE(app.bestaatVasteWaarde(0, wxS("TO-92"), wxEmptyString));
    EXPECT_TRUE(app.bestaatVasteWaarde(0, wxS("DIP8"), wxEmptyString));

    // A collection of books names the third field after its own type, in
    // the clean-up and in the list editor alike.
    Verzameling boeken(wxS("Books"), wxS("test"), wxS("Books and magazines"), wxS("EUR"), wxImage());
    ASSERT_EQ(app.voegToeVerzameling(boeken, 1), 0);
    // The collection was added through app and not through the window, so the choice list is
    // filled again before kies looks for it.
    venster->vulVerzamelingProjektKeuze(0, false, venster->verzamelingProjektKeuze);
    kies(wxS("Books"));
    wxString opruimTitel;
    // Only the title matters here, so the dialog is cancelled and nothing is removed.
    wxTEST_DIALOG(opdracht(10162), Antwoord<wxMultiChoiceDialog>([&](wxMultiChoiceDialog* d) {
                      opruimTitel = d->GetTitle();
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(s(opruimTitel), "Removing instances of \"Category\" that are not used anymore in any collection.");
    wxString editorTitel;
    wxTEST_DIALOG(opdracht(10158), Antwoord<VasteWaardenDialoog>([&](VasteWaardenDialoog* d) {
                      editorTitel = d->GetTitle();
                      return wxID_CANCEL;
                  }));
    EXPECT_NE(s(editorTitel).find("Category"), std::string::npos) << s(editorTitel);
}

TEST_F(PaneelTest, PopulariteitZetDeVolgordeVanDeLijsten)
{
    // One item is packed in "AAA", the other two in DIP8.
    const Verzameling v = app.geefVerzameling(1, wxS("Resistors"), false);
    const wxDateTime dag(3, wxDateTime::Mar, 2024);
    // AAA comes first by name but is used once, while DIP8 is used more often. The two orders
    // therefore differ for this pair, which is what the test needs.
    ASSERT_EQ(app.voegToe(Komponent(v.naam, wxS("R47"), wxS("AAA"), wxS("Maker A"), wxS("test item"), wxEmptyString,
                                    wxS("PN-R47"), wxS("Drawer 1"), 1, 0.5f, wxEmptyString, dag, dag),
                          v, 1),
              0);
    // Tells whether a stands before b in the box. A missing name would be compared as the end
    // position, so both are checked first, and the whole list is printed when one is absent.
    auto eerder = [&](const char* a, const char* b) {
        const auto namen = lijst(venster->verpakkingVeld);
        const auto pa = std::find(namen.begin(), namen.end(), a);
        const auto pb = std::find(namen.begin(), namen.end(), b);
        std::string alle;
        for (const std::string& n : namen)
            alle += n + ";";
        EXPECT_TRUE(pa != namen.end() && pb != namen.end()) << a << " " << b << " in " << alle;
        return pa < pb;
    };
    const bool was = venster->sorteerOpPopulariteit.isAan();
    opdracht(10118);
    // The expectations follow from the setting found at the start. If it was off, the first switch
    // gives sorting 4 with DIP8 before AAA, and the second gives sorting 1 with AAA first; if it
    // was on, the other way round.
    EXPECT_EQ(app.geefVasteWaardeSortering(), was ? 1 : 4);
    EXPECT_EQ(eerder("DIP8", "AAA"), !was);
    opdracht(10118);
    EXPECT_EQ(app.geefVasteWaardeSortering(), was ? 4 : 1);
    EXPECT_EQ(eerder("DIP8", "AAA"), was);
    EXPECT_EQ(venster->sorteerOpPopulariteit.isAan(), was);
}

TEST_F(PaneelTest, UniverseelAlleenInDeVerzamelingViewVanEenVerzameling)
{
    // Tells whether the command is available, which is separate from the state of the switch that
    // zijnDeskriptorenUniverseel gives further down.
    EXPECT_TRUE(isAan(MorvikVensterDB::ID_UNIVERSEEL));
    kies(wxS("All collections together"));
    EXPECT_FALSE(isAan(MorvikVensterDB::ID_UNIVERSEEL));
    kies(wxS("Resistors"));
    // The three descriptor fields show the switch by their colour.
    auto kleuren = [&] {
        return std::vector<wxColour>{venster->verpakkingVeld->GetBackgroundColour(),
                                     venster->fabrikantVeld->GetBackgroundColour(),
                                     venster->lokatieVeld->GetBackgroundColour()};
    };
    // The first set belongs to universal descriptors and the second to descriptors that are not.
    // If they were universal at the start, the first switch turns that off and all three fields
    // must show 224, 162, 94.
    const std::vector<wxColour> aan = {wxColour(229, 222, 226), wxColour(255, 255, 255), wxColour(255, 255, 255)};
    const std::vector<wxColour> uit(3, wxColour(224, 162, 94));
    const bool was = app.zijnDeskriptorenUniverseel();
    opdracht(MorvikVensterDB::ID_UNIVERSEEL);
    EXPECT_NE(app.zijnDeskriptorenUniverseel(), was);
    EXPECT_EQ(kleuren(), was ? uit : aan);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("deskriptoren_universeel")));
    opdracht(MorvikVensterDB::ID_UNIVERSEEL);
    EXPECT_EQ(kleuren(), was ? aan : uit);
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    EXPECT_FALSE(isAan(MorvikVensterDB::ID_UNIVERSEEL));
}

// ------------------------------------------------------------ quantities

TEST_F(PaneelTest, AantalVeranderenInDeVerzamelingView)
{
    // R100 has 3 in stock: minus ten stops at 0.
    kiesRijen({rijVan("R100", 1)});
    GEEN_DIALOOG(opdracht(10179));
    EXPECT_EQ(voorraad("R100"), 0);
    // The text names the step that was asked for, ten, and not the three units that were really
    // taken off.
    EXPECT_EQ(veld(4), "\"R100\" stock was changed with ten units");

    // The grid's copy is out of date: the stored stock decides.
    ASSERT_EQ(app.execute(wxS("update ") + wxString(item("Resistors", "R10k").verzameling) +
                          wxS(" set aantal=1 where naam=='R10k'")),
              0);
    kiesRijen({rijVan("R10k", 1)});
    GEEN_DIALOOG(opdracht(10179));
    EXPECT_EQ(voorraad("R10k"), 0);
    EXPECT_EQ(veld(4), "\"R10k\" stock was changed with ten units");

    kiesRijen({rijVan("R1k", 1)});
    GEEN_DIALOOG(opdracht(wxID_UP));
    EXPECT_EQ(voorraad("R1k"), 2);

    // Three rows entered by hand; the second cancelled, one entered 0.
    kiesRijen({0, 1, 2});
    int dialogen = 0;
    // The counter is captured by reference because all answers add to the same one. The value and
    // the button are copied, since the answer is used after this lambda has returned.
    auto antwoord = [&](int waarde, int knop) {
        return Antwoord<wxNumberEntryDialog>([&dialogen, waarde, knop](wxNumberEntryDialog* d) {
            ++dialogen;
            zetGetal(d, waarde);
            return knop;
        });
    };
    // The sum over the collection is used so that the test need not know which item stands in
    // which row. Of the three entries only the 5 counts: 7 is cancelled and 0 adds nothing.
    const int voor0 = getal(wxS("select sum(aantal) from ") + wxString(item("Resistors", "R1k").verzameling));
    wxTEST_DIALOG(opdracht(wxID_MORE), antwoord(5, wxID_OK), antwoord(7, wxID_CANCEL), antwoord(0, wxID_OK));
    // Three dialogs show that Cancel skips one row only and does not end the run.
    EXPECT_EQ(dialogen, 3);
    EXPECT_EQ(getal(wxS("select sum(aantal) from ") + wxString(item("Resistors", "R1k").verzameling)), voor0 + 5);

    // Every row skipped: the status text is emptied.
    wxTEST_DIALOG(opdracht(wxID_MORE), antwoord(1, wxID_CANCEL), antwoord(1, wxID_CANCEL), antwoord(1, wxID_CANCEL));
    EXPECT_EQ(veld(4), "");
}

TEST_F(PaneelTest, GebruikVeranderenInDeProjektView)
{
    klikTool(MorvikVensterDB::ID_PROJEKTMODUS);
    kies(wxS("Amplifier"));
    // C100n uses 1: the question; No sets 0.
    kiesRijen({rijVan("C100n", 2)});
    wxString vraag;
    wxTEST_DIALOG(opdracht(wxID_DOWN), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_EQ(s(vraag), "\"C100n\" is not used anymore in this project (no units are allocated).\nWould you like to "
                        "remove it from this project?");
    // No keeps the line in the project with quantity 0, which the next step counts up from.
    EXPECT_EQ(gebruik("second"), 0);
    // Use 0 plus one is 1, minus one again: Yes removes the line.
    kiesRijen({rijVan("C100n", 2)});
    GEEN_DIALOOG(opdracht(wxID_UP));
    EXPECT_EQ(gebruik("second"), 1);
    kiesRijen({rijVan("C100n", 2)});
    wxTEST_DIALOG(opdracht(wxID_DOWN), BeantwoordBericht(wxID_YES));
    // Counts the lines instead of reading the quantity, because a line that is still there with
    // quantity 0 must not pass for a removed one.
    EXPECT_EQ(getal(wxS("select count(*) from ") + app.geefProjektNaam(wxS("Amplifier")) +
                    wxS(" where kommentaar=='second'")),
              0);
    EXPECT_EQ(veld(4), "\"C100n\" was removed from this project.");
    // R1k uses 2: minus ten stops at 0 without a question.
    kiesRijen({rijVan("R1k", 2)});
    GEEN_DIALOOG(opdracht(10179));
    // The line stays in the project with quantity 0. Unlike the step of one on C100n, the step of
    // ten reaches 0 without offering to remove it.
    EXPECT_EQ(gebruik("first"), 0);
    EXPECT_EQ(veld(4), "\"R1k\" usage was changed with ten units");
}

TEST_F(PaneelTest, ZonderViewVerandertHetAantalNiet)
{
    // Without a view the grid holds no rows: nothing to ask, nothing changed.
    const auto voor = rijen(wxS("select aantal from ") + wxString(item("Resistors", "R1k").verzameling));
    venster->kiesView(2);
    GEEN_DIALOOG(opdracht(wxID_MORE));
    GEEN_DIALOOG(opdracht(10179));
    EXPECT_EQ(rijen(wxS("select aantal from ") + wxString(item("Resistors", "R1k").verzameling)), voor);
}

TEST_F(PaneelTest, CtrlOmlaagOpHetGridVerlaagtDeVoorraad)
{
    const int rij = rijVan("R10k", 1);
    kiesRijen({rij});
    // A key event built in code moves no focus, so the window's own record of the focused control
    // is set by hand to the grid.
    venster->focus = venster->geefGrid()->GetGridWindow();
    wxKeyEvent toets(wxEVT_CHAR_HOOK);
    toets.m_keyCode = WXK_DOWN;
    toets.m_controlDown = true;
    toets.SetEventObject(venster->geefGrid()->GetGridWindow());
    venster->ProcessWindowEvent(toets);
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(voorraad("R10k"), 1);

    // The same key from the X server, once: R100 goes from 3 to 2.
    auto voerUit = [](const std::vector<std::string>& argumenten) { return ProgrammaProef::kode(argumenten); };
    // The title is one that other windows will hardly have, since xdotool searches by name. The
    // events are handled before the search so that the new title has reached the X server by then.
    venster->SetTitle(wxS("Morvik venster toetsen proef"));
    venster->Raise();
    MorvikTest::verwerkEvents(200);
    ASSERT_EQ(voerUit({"xdotool", "search", "--sync", "--name", "Morvik venster toetsen proef", "windowfocus", "--sync"}), 0)
        << "xdotool is needed";
    // xdotool gave the focus to the top window. Within it the grid must have the focus too, or the
    // key would go to another control.
    venster->geefGrid()->GetGridWindow()->SetFocus();
    MorvikTest::verwerkEvents(100);
    kiesRijen({rijVan("R100", 1)});
    ASSERT_EQ(voorraad("R100"), 3);
    EXPECT_EQ(voerUit({"xdotool", "key", "ctrl+Down"}), 0);
    // The key arrives through the X server some time after xdotool has ended. The extra round of
    // events that follows gives a second handling of the same key time to show, which would leave
    // 1 instead of 2.
    MorvikTest::wachtTot([&] { return voorraad("R100") != 3; });
    MorvikTest::verwerkEvents(100);
    EXPECT_EQ(voorraad("R100"), 2);
    // R10k was lowered by the first key and is no longer selected, so the second key must leave it
    // alone.
    EXPECT_EQ(voorraad("R10k"), 1);
}
}
