// The assignment manager on a plain frame, inside the save point the
// window's command opens around it: the collection "Parts" with six items
// and "Boxes" with one, the projects "Amp" (empty) and "Clock" (holding
// NE555). Clicks go through the update rules, as a user's would.

#include "beheerToewijzingen.h"

#include "dialoogProef.h"
#include "logvanger.h"
#include "regelToetsProef.h"
#include "verzamelingDialoogProef.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/collpane.h>
#include <wx/datectrl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/srchctrl.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/tglbtn.h>

#include <functional>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

using namespace DialoogProef;
using LevenscyclusProef::nieuwProjekt;
using LezersProef::s;
using LezersProef::Teksten;
using LezersProef::w;

namespace
{
    // One name shared by the opening, rollback and release in toon; all three have to pass the
    // same text, or they would not meet the same save point.
    const wxString SAVEPOINT = wxS("VoegOnderdelenAanProjektenToe");

    // Reads the texts as shown, top to bottom, so a comparison checks the row order as well as the
    // content.
    Teksten kolom(wxListCtrl* lijst, int k)
    {
        Teksten uit;
        for (long i = 0; i < lijst->GetItemCount(); ++i)
            uit.push_back(s(lijst->GetItemText(i, k)));
        return uit;
    }

    // Column 1 holds the item name in both lists; column 0 of the project list holds the
    // collection.
    Teksten namen(wxListCtrl* lijst)
    {
        return kolom(lijst, 1);
    }

    // Deselects all rows before selecting the given ones, so an earlier selection can't leak into
    // the next click. An empty list of rows just clears the selection.
    void kies(wxListCtrl* lijst, std::initializer_list<long> rijen)
    {
        for (long i = 0; i < lijst->GetItemCount(); ++i)
            lijst->SetItemState(i, 0, wxLIST_STATE_SELECTED);
        for (long rij : rijen)
            lijst->SetItemState(rij, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }

    // Finds the row by its shown name, so tests don't depend on row numbers that shift after each
    // refill. The first match wins. ADD_FAILURE marks the test as failed but lets it run on,
    // because a fatal ASSERT can't be used in a function that returns a value.
    long rijVan(wxListCtrl* lijst, const char* naam)
    {
        for (long i = 0; i < lijst->GetItemCount(); ++i)
            if (s(lijst->GetItemText(i, 1)) == naam)
                return i;
        ADD_FAILURE() << naam << " is not listed";
        return -1;
    }

    // Rows are looked up one at a time after the clearing. Selecting doesn't reorder the list, so
    // the numbers found stay valid within the loop.
    void kiesNamen(wxListCtrl* lijst, std::initializer_list<const char*> namen)
    {
        kies(lijst, {});
        for (const char* naam : namen)
            lijst->SetItemState(rijVan(lijst, naam), wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }

    // SetSelection on a wxChoice sends no event, so the choice event is built and sent by hand.
    // ProcessEvent runs the handler before it returns, and the lists can be checked straight after
    // the call.
    void kiesProjekt(BeheerToewijzingen& d, int index)
    {
        d.projektKeuze->SetSelection(index);
        wxCommandEvent keuze(wxEVT_CHOICE, d.projektKeuze->GetId());
        keuze.SetEventObject(d.projektKeuze);
        keuze.SetInt(index);
        d.projektKeuze->GetEventHandler()->ProcessEvent(keuze);
    }

    // The clicked column travels in m_col, counted from 0.
    void klikKop(BeheerToewijzingen& d, int kolom)
    {
        wxListEvent klik(wxEVT_LIST_COL_CLICK, d.projektLijstVeld->GetId());
        klik.SetEventObject(d.projektLijstVeld);
        klik.m_col = kolom;
        d.projektLijstVeld->GetEventHandler()->ProcessEvent(klik);
    }

    // ChangeValue sets the text without a text event, which leaves the wxEVT_SEARCH below as the
    // one trigger for the refill. A test that wants the text event itself uses SetValue instead.
    void zoek(BeheerToewijzingen& d, const wxString& tekst)
    {
        d.zoekVeld->ChangeValue(tekst);
        wxCommandEvent zoeken(wxEVT_SEARCH, wxID_FIND);
        zoeken.SetEventObject(d.zoekVeld);
        d.zoekVeld->GetEventHandler()->ProcessEvent(zoeken);
    }

    // Opens or closes the batch pane as its header does.
    void zetPaneel(BeheerToewijzingen& d, bool open)
    {
        // Both Collapse and the event take "collapsed", the opposite of open, hence the two
        // negations. Collapse from code doesn't notify the dialog, so the event is needed for the
        // matching that comes with opening the pane.
        d.zoekLijstPaneel->Collapse(!open);
        wxCollapsiblePaneEvent wissel(d.zoekLijstPaneel, d.zoekLijstPaneel->GetId(), !open);
        d.zoekLijstPaneel->GetEventHandler()->ProcessEvent(wissel);
    }

    // Replaces all entries and leaves them unchecked. Nothing is matched here: a test must then
    // open the pane or press the compare button. Entries set before zetPaneel(d, true) are matched
    // by the opening itself.
    void zetBatch(BeheerToewijzingen& d, std::initializer_list<const char*> teksten)
    {
        d.zoekLijst->Clear();
        for (const char* tekst : teksten)
            d.zoekLijst->Append(w(tekst));
    }

    // Puts text and check mark in one string, so a single comparison covers entries, order and
    // marks: a checked LM reads "LM [x]".
    Teksten batch(BeheerToewijzingen& d)
    {
        Teksten uit;
        for (unsigned int i = 0; i < d.zoekLijst->GetCount(); ++i)
            uit.push_back(s(d.zoekLijst->GetString(i)) + (d.zoekLijst->IsChecked(i) ? " [x]" : ""));
        return uit;
    }

    // The clipboard must be open for SetData and closed afterwards. SetData takes ownership of the
    // data object, so it must not be deleted here. A failed ASSERT_TRUE leaves this helper, not
    // the calling test.
    void zetKlembord(const wxString& tekst)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(tekst));
        wxTheClipboard->Close();
    }

    // Gives an empty text when the clipboard can't be opened or holds no text, so a comparison
    // with the expected text then fails.
    wxString leesKlembord()
    {
        wxTextDataObject data;
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->GetData(data);
            wxTheClipboard->Close();
        }
        return data.GetText();
    }
}

// Tests reach the dialog in two ways. toon runs it modally inside a save point, for what OK and
// Cancel leave behind; maak gives a dialog without modal loop or save point, for its lists and
// buttons, and what it writes stays for the rest of the test.
class Toewijzingen : public VerzamelingDialoogTest
{
protected:
    void SetUp() override
    {
        // Must come first: the base prepares collection 0, "Parts", with Bob's chip, LM317 and
        // NE555. The three items below bring it to six.
        VerzamelingDialoogTest::SetUp();
        item(0, "ABC", 1, 1, 1, 3, 1.0);
        item(0, "R 0805 10k", 2, 2, 2, 100, 0.01);
        item(0, "LM358", 2, 1, 1, 6, 0.3);
        verzameling(1, "Boxes");
        item(1, "Zeta", 1, 1, 1, 2, 4.0);
        unies();
        Projekt amp = nieuwProjekt("Amp");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on half a
        // set of projects.
        ASSERT_EQ(app.voegToeProjekt(amp, 1, 1), 0);
        Projekt klok = nieuwProjekt("Clock");
        ASSERT_EQ(app.voegToeProjekt(klok, 1, 1), 0);
        ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
        // Makes Amp the current project, so a dialog opens on index 0 of its project choice unless
        // a test selects otherwise.
        ASSERT_EQ(app.selecteerProjekt(1, wxS("Amp")), 0);
        // The one line that exists before any dialog opens. lijnen gives it as
        // "NE555|2|before|2024-03-01"; its quantity, comment and date differ from what the dialog
        // fills in by default, so a line removed and assigned again would be noticed.
        ASSERT_EQ(app.wijsToe(onderdeel(0, "NE555"), app.geefProjekt(1, wxS("Clock"), 0), 2, wxS("before"),
                              wxDateTime(1, wxDateTime::Mar, 2024), 1),
                  0);
        app.zetSavepoint(1, wxEmptyString);
        // Collects the items of both collections, each ordered by name, Parts before Boxes. Zeta
        // thus comes last, which is also its place by name, and the tests can expect one
        // alphabetical list of seven.
        for (const char* label : {"Parts", "Boxes"})
        {
            KomponentLijst deel;
            ASSERT_EQ(app.geefKomponentenVanLabel(w(label), deel, wxS(" order by naam")), 0);
            komponenten.voegToeKopieen(deel);
        }
    }

    // Reads the collection again at each call and returns a copy. 0 means Parts, any other number
    // Boxes. An unknown name marks the test as failed and gives a default Komponent.
    Komponent onderdeel(int verzameling, const char* naam)
    {
        KomponentLijst lijst;
        app.geefKomponentenVanLabel(verzameling == 0 ? wxS("Parts") : wxS("Boxes"), lijst, wxEmptyString);
        for (const Komponent& k : lijst)
            if (s(k.naam) == naam)
                return k;
        ADD_FAILURE() << naam;
        return Komponent();
    }

    // "item|used|comment|date" of each line of the project, by item name.
    Teksten lijnen(const char* projekt)
    {
        // Asks for the project's view at each call and reads the database, not the dialog, so
        // tests can compare what is written with what is shown.
        const wxString zicht = app.geefProjekt(1, w(projekt), 0).zicht;
        return rijen(wxS("select onderdeel,gebruikt,kommentaar,toewijzingDatum from ") + zicht + wxS(" order by onderdeel"));
    }

    Teksten alleLijnen()
    {
        // The "--" keeps the projects apart: a line that moved from Clock to Amp would change the
        // result. At the start of a test it gives {"--", "NE555|2|before|2024-03-01"}.
        Teksten uit = lijnen("Amp");
        uit.push_back("--");
        for (const std::string& r : lijnen("Clock"))
            uit.push_back(r);
        return uit;
    }

    // The window's command: the save point around the dialog, released
    // after OK, rolled back to otherwise. Returns the modal result.
    int toon(const std::function<void(BeheerToewijzingen&)>& stappen)
    {
        app.zetSavepoint(1, wxEmptyString);
        EXPECT_EQ(app.zetSavepoint(1, SAVEPOINT), 0);
        int uit = wxID_NONE;
        {
            // The inner block destroys the dialog before the save point is rolled back or
            // released, so the dialog never outlives the state it worked on.
            BeheerToewijzingen d(frame, &app, komponenten, BeheerToewijzingen::ID_BEHEERTOEWIJZINGEN,
                                 wxS("Manage collection assignments in projects"));
            // toonModaal runs the steps while the dialog is modal. They have to end with a click
            // or a close that ends the dialog, since its result decides what happens to the
            // writes.
            uit = toonModaal(d, [&] { stappen(d); });
        }
        if (uit != wxID_OK)
        {
            // Undoes all writes since the save point, including removals that the dialog's own
            // revert doesn't bring back.
            EXPECT_EQ(app.rollbackSavepoint(SAVEPOINT), 0);
        }
        // Needed after a rollback too: in SQLite, rolling back to a save point undoes the changes
        // but leaves the save point itself open.
        EXPECT_EQ(app.zetSavepoint(0, SAVEPOINT), 0);
        app.zetSavepoint(1, wxEmptyString);
        return uit;
    }

    std::unique_ptr<BeheerToewijzingen> maak()
    {
        // The caller owns the dialog. Changes made through it are not rolled back when it goes.
        return std::make_unique<BeheerToewijzingen>(frame, &app, komponenten);
    }

    // Hides an item from its collection's own view, as if it had gone,
    // while the project still lists its line.
    void verbergInVerzameling(const char* naam)
    {
        // The definition must be read before the view is dropped, because dropping it removes it
        // from the catalogue. Both catalogues are searched, as the view may be temporary or part
        // of the main database.
        const wxString oud = wxString::FromUTF8(tekst(wxS("select sql from sqlite_temp_master where name=='kompZicht0' "
                                                          "union all select sql from sqlite_master where name=='kompZicht0'")).c_str());
        // Searches a lower-case copy, so the case of AS SELECT doesn't matter; the position found
        // is then used on the original text. If it isn't found, the helper stops before anything
        // is dropped.
        const size_t as = oud.Lower().find(wxS(" as select"));
        ASSERT_NE(as, wxString::npos) << oud;
        const bool tijdelijk = getal(wxS("select count(*) from sqlite_temp_master where name=='kompZicht0'")) > 0;
        sql(wxString(tijdelijk ? wxS("drop view temp.kompZicht0") : wxS("drop view main.kompZicht0")));
        // Keeps the old view under another name and puts a filtered one in its place. oud.Mid(as)
        // starts with the space before "as", so no space is added after the name. Code that reads
        // kompZicht0 then sees all items but one.
        sql(wxS("create temporary view echtZicht0") + oud.Mid(as));
        sql(wxS("create temporary view kompZicht0 as select * from echtZicht0 where naam<>") +
            SQLite3Basis::maakTekstLiteraal(w(naam)));
    }

    // Filled once in SetUp and handed to each dialog. An item hidden later by verbergInVerzameling
    // is therefore still in this list, though not in its collection's view.
    KomponentLijst komponenten;
};

// ------------------------------------------------------------ the dialog

TEST_F(Toewijzingen, AlleProjektenGekozenKiestHetEersteEnKomtTerug)
{
    // Runs with both answers because the return to "all projects" must not depend on how the
    // dialog is left. With nothing selected OK assigns nothing, and with nothing written Cancel
    // closes without a question.
    for (int antwoord : {wxID_OK, wxID_CANCEL})
    {
        app.kiesAlleProjekten();
        const int uit = toon([&](BeheerToewijzingen& d) {
            EXPECT_EQ(d.projektKeuze->GetSelection(), 0);
            EXPECT_TRUE(d.projektKeuze->GetStringSelection().StartsWith(wxS("Amp, created on ")));
            EXPECT_EQ(s(app.geefProjektLabel(app.geefHuidigProjektNaam())), "Amp");
            // Another choice is only the dialog's.
            kiesProjekt(d, 1);
            // The list follows the dialog's choice, Clock, while the application's current project
            // stays Amp, the one the dialog chose on opening.
            EXPECT_EQ(namen(d.projektLijstVeld), (Teksten{"NE555"}));
            EXPECT_EQ(s(app.geefProjektLabel(app.geefHuidigProjektNaam())), "Amp");
            EXPECT_TRUE(klik(&d, antwoord));
        });
        EXPECT_EQ(uit, antwoord);
        EXPECT_TRUE(app.zijnAlleProjektenGekozen());
    }

    // A current project is chosen, and stays current afterwards.
    ASSERT_EQ(app.selecteerProjekt(1, wxS("Clock")), 0);
    toon([&](BeheerToewijzingen& d) {
        EXPECT_EQ(d.projektKeuze->GetSelection(), 1);
        EXPECT_EQ(namen(d.projektLijstVeld), (Teksten{"NE555"}));
        EXPECT_TRUE(klik(&d, wxID_CANCEL));
    });
    EXPECT_EQ(s(app.geefProjektLabel(app.geefHuidigProjektNaam())), "Clock");
}

TEST_F(Toewijzingen, KopKliksSorterenDeProjektLijst)
{
    // Three lines from two collections, so that both the name and the collection column have
    // something to sort.
    for (const char* naam : {"LM317", "NE555"})
        ASSERT_EQ(app.wijsToe(onderdeel(0, naam), app.geefProjekt(1, wxS("Amp"), 0), 1, wxS("c"), morvikVandaag(), 1), 0);
    ASSERT_EQ(app.wijsToe(onderdeel(1, "Zeta"), app.geefProjekt(1, wxS("Amp"), 0), 1, wxS("c"), morvikVandaag(), 1), 0);
    auto d = maak();
    EXPECT_EQ(namen(d->projektLijstVeld), (Teksten{"LM317", "NE555", "Zeta"}));
    // GetColumn fills in the parts named by the mask; without the text mask the title could stay
    // empty even if the column has one.
    wxListItem kop;
    kop.SetMask(wxLIST_MASK_TEXT);
    ASSERT_TRUE(d->projektLijstVeld->GetColumn(1, kop));
    EXPECT_FALSE(kop.GetText().empty());
    // The list opens ascending by name, so the first click on that column turns it round.
    klikKop(*d, 1);
    EXPECT_EQ(namen(d->projektLijstVeld), (Teksten{"Zeta", "NE555", "LM317"}));
    // The first click on the collection column gives Parts before Boxes, descending; the second
    // gives ascending.
    klikKop(*d, 0);
    EXPECT_EQ(kolom(d->projektLijstVeld, 0), (Teksten{"Parts", "Parts", "Boxes"}));
    klikKop(*d, 0);
    EXPECT_EQ(kolom(d->projektLijstVeld, 0), (Teksten{"Boxes", "Parts", "Parts"}));
    // Sorting refills only the project's lines; each row is still its line.
    for (long i = 0; i < d->projektLijstVeld->GetItemCount(); ++i)
        EXPECT_EQ(s(d->getoondeProjektOnderdelen[static_cast<size_t>(i)].onderdeel), s(d->projektLijstVeld->GetItemText(i, 1)));
}

TEST_F(Toewijzingen, VeldenAanEnUitVolgensDeRegels)
{
    auto d = maak();
    d->Show();
    // Amp is chosen, so a quantity can be entered. No row is selected, which keeps assign and
    // remove off, and nothing has been added yet, which keeps the revert off.
    EXPECT_TRUE(isAan(d.get(), d->aantalVeld));
    EXPECT_FALSE(isAan(d.get(), wxID_APPLY));
    EXPECT_FALSE(isAan(d.get(), wxID_REMOVE));
    EXPECT_FALSE(isAan(d.get(), wxID_RESET));
    EXPECT_TRUE(isAan(d.get(), wxID_FIND));
    EXPECT_FALSE(isAan(d.get(), wxID_CLEAR));
    d->zoekVeld->ChangeValue(wxS("LM"));
    EXPECT_TRUE(isAan(d.get(), wxID_CLEAR));
    // With an empty batch list these five have nothing to work on. Loading from the clipboard is
    // the way to fill it, so that one stays on.
    for (int id : {BeheerToewijzingen::ID_WISZOEKLIJST, BeheerToewijzingen::ID_WISSELVINKJES,
                   BeheerToewijzingen::ID_VERGELIJKZOEKLIJST, BeheerToewijzingen::ID_KOPIEERONGEMERKT,
                   BeheerToewijzingen::ID_VERWIJDERZOEKLIJSTVELD})
        EXPECT_FALSE(isAan(d.get(), id)) << id;
    EXPECT_TRUE(isAan(d.get(), BeheerToewijzingen::ID_LAADZOEKLIJST));

    // The open pane gives the search texts: the field and Clear are off.
    zetPaneel(*d, true);
    // Opening the pane empties the field. The text is put back below to show that the open pane,
    // not an empty field, switches searching and Clear off.
    EXPECT_TRUE(d->zoekVeld->GetValue().empty());
    d->zoekVeld->ChangeValue(wxS("LM"));
    EXPECT_FALSE(isAan(d.get(), wxID_FIND));
    EXPECT_FALSE(isAan(d.get(), wxID_CLEAR));
    zetBatch(*d, {"LM"});
    EXPECT_TRUE(isAan(d.get(), BeheerToewijzingen::ID_VERGELIJKZOEKLIJST));
    // One entry is enough for matching, but removing an entry also needs that entry to be
    // selected.
    EXPECT_FALSE(isAan(d.get(), BeheerToewijzingen::ID_VERWIJDERZOEKLIJSTVELD));
    d->zoekLijst->SetSelection(0);
    EXPECT_TRUE(isAan(d.get(), BeheerToewijzingen::ID_VERWIJDERZOEKLIJSTVELD));

    // A selected row enables the arrows; without a chosen project the
    // quantity is off.
    kies(d->komponentLijst, {0});
    EXPECT_TRUE(isAan(d.get(), wxID_APPLY));
    // The row in the item list is still selected here, so it is the missing project alone that
    // switches assigning off.
    d->projektKeuze->SetSelection(wxNOT_FOUND);
    EXPECT_FALSE(isAan(d.get(), d->aantalVeld));
    EXPECT_FALSE(isAan(d.get(), wxID_APPLY));
}

TEST_F(Toewijzingen, AnnulerenOfSluitenNaAllesLaatDeProjektenZoals)
{
    const Teksten ervoor = alleLijnen();
    ASSERT_EQ(ervoor, (Teksten{"--", "NE555|2|before|2024-03-01"}));
    for (bool sluiten : {false, true})
    {
        const int uit = toon([&](BeheerToewijzingen& d) {
            // Works through each kind of write: two lines into Amp, NE555 out of Clock, Zeta into
            // Clock and taken back by the revert, then LM358 into Clock. Leaving the dialog must
            // undo this whole mixture.
            kiesNamen(d.komponentLijst, {"ABC", "LM317"});
            EXPECT_TRUE(klik(&d, wxID_APPLY));
            kiesProjekt(d, 1);
            kiesNamen(d.projektLijstVeld, {"NE555"});
            EXPECT_TRUE(klik(&d, wxID_REMOVE));
            kiesNamen(d.komponentLijst, {"Zeta"});
            EXPECT_TRUE(klik(&d, wxID_APPLY));
            wxTEST_DIALOG(EXPECT_TRUE(klik(&d, wxID_RESET)), wxExpectModal<wxMessageDialog>(wxID_YES));
            kiesNamen(d.komponentLijst, {"LM358"});
            EXPECT_TRUE(klik(&d, wxID_APPLY));
            EXPECT_EQ(lijnen("Clock"), (Teksten{"LM358|1||" + s(morvikVandaag().Format(wxS("%Y-%m-%d")))}));
            // The revert took back Zeta, the last assignment, but not the earlier ABC and LM317,
            // so Amp still has two lines.
            EXPECT_EQ(lijnen("Amp").size(), 2u);
            // The window manager's close, or Cancel: each asks first; Undo.
            if (sluiten)
            {
                wxTEST_DIALOG(d.Close(), wxExpectModal<wxMessageDialog>(wxID_NO));
            }
            else
            {
                wxTEST_DIALOG(EXPECT_TRUE(klik(&d, wxID_CANCEL)), wxExpectModal<wxMessageDialog>(wxID_NO));
            }
        });
        // Answering No to the question ends the dialog with wxID_CANCEL by either route, and that
        // makes toon roll back.
        EXPECT_EQ(uit, wxID_CANCEL);
        EXPECT_EQ(alleLijnen(), ervoor);
    }
}

// Return on a value of the batch list opens "Edit the list value"; left by
// Cancel, the manager stays open and assigns nothing.
TEST_F(Toewijzingen, ReturnInDeBatchLijstWijstNietsToe)
{
    const Teksten ervoor = alleLijnen();
    // Counts the text dialogs that open and closes each with Cancel. It is made before the manager
    // is shown, so it is in place when Return is pressed.
    RegelToetsProef::DialoogTeller<wxTextEntryDialog> geopend(
        [](wxTextEntryDialog& waarde) { EXPECT_TRUE(klik(&waarde, wxID_CANCEL)); });
    const int uit = toon([&](BeheerToewijzingen& d) {
        kiesProjekt(d, 1);
        // Filled before the pane opens, so the opening matches LM3 and puts assignable rows in the
        // item list: an assignment by mistake would have something to write.
        zetBatch(d, {"LM3"});
        zetPaneel(d, true);
        // The click and the key press need a list that is really on screen, so the test waits for
        // it instead of assuming the pane has unfolded.
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return d.zoekLijst->IsShownOnScreen(); }));
        ASSERT_TRUE(RegelToetsProef::klikEersteRegelEnReturn(d.zoekLijst));
        EXPECT_TRUE(RegelToetsProef::regelActieVoorbij(d, [&] { return geopend.aantal() > 0; }));
        // Return in a dialog can also press its default button; still being modal shows that OK
        // was not pressed.
        EXPECT_TRUE(d.IsModal());
        EXPECT_TRUE(klik(&d, wxID_CANCEL));
    });
    EXPECT_EQ(uit, wxID_CANCEL);
    EXPECT_EQ(geopend.aantal(), 1);
    EXPECT_EQ(alleLijnen(), ervoor);
    app.commitTransaktie();
    EXPECT_EQ(bestandRijen(wxS("select onderdeel from ") + app.geefProjekt(1, wxS("Clock"), 0).zicht),
              (Teksten{"NE555"}));
}

TEST_F(Toewijzingen, SchermafdrukMetTweeProjekten)
{
    Projekt amp = app.geefProjekt(1, wxS("Amp"), 1);
    ASSERT_EQ(app.veranderAfbeelding(amp, VerzamelingDialoogProef::vlak(150, 150, 240, 160, 30)), 0);
    ASSERT_EQ(app.wijsToe(onderdeel(0, "LM317"), amp, 1, wxS("c"), morvikVandaag(), 1), 0);
    auto d = maak();
    d->Show();
    kiesNamen(d->komponentLijst, {"NE555"});
    // Seven items less LM317, which is in Amp, leaves six, sorted by name across both collections.
    EXPECT_EQ(namen(d->komponentLijst), (Teksten{"ABC", "Bob's chip", "LM358", "NE555", "R 0805 10k", "Zeta"}));
    EXPECT_EQ(namen(d->projektLijstVeld), (Teksten{"LM317"}));
    EXPECT_EQ(d->projektKeuze->GetCount(), 2u);
    // Lets pending paint and layout events run, so the picture shows the finished window.
    MorvikTest::verwerkEvents(200);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(d.get(), VerzamelingDialoogProef::schermafdrukPad("beheerToewijzingen")));
    zetPaneel(*d, true);
    zetBatch(*d, {"LM317", "0805\t2", "nothing"});
    // The entries were set after the pane opened, so they have not been matched yet; the button
    // does that.
    EXPECT_TRUE(klik(d.get(), BeheerToewijzingen::ID_VERGELIJKZOEKLIJST));
    d->Layout();
    MorvikTest::verwerkEvents(200);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(d.get(), VerzamelingDialoogProef::schermafdrukPad("beheerToewijzingen_batch")));
    EXPECT_LE(d->GetSize().x, 800);
    EXPECT_LE(d->GetSize().y, 600);
}

TEST_F(Toewijzingen, ZonderProjektenGeenVullingEnGeenSchrijven)
{
    ASSERT_EQ(app.verwijderProjekt(wxS("Amp"), 1), 0);
    ASSERT_EQ(app.verwijderProjekt(wxS("Clock"), 1), 0);
    // Must exist before the dialog, since the error is logged while the dialog is being built.
    LogVanger log;
    auto d = maak();
    EXPECT_TRUE(log.bevat(wxS("The projects could not be read."))) << log.alles();
    EXPECT_EQ(d->komponentLijst->GetItemCount(), 0);
    EXPECT_EQ(d->geefGekozenProjekt(), nullptr);
    EXPECT_FALSE(isAan(d.get(), d->aantalVeld));
    EXPECT_FALSE(isAan(d.get(), wxID_APPLY));
    // Refills and writes find no project and do nothing.
    zoek(*d, wxS("LM"));
    // Called directly because the button is off: the method itself has to cope with a missing
    // project.
    d->verwerkToewijzingen();
    EXPECT_EQ(d->komponentLijst->GetItemCount(), 0);
}

// ------------------------------------------------------------ filtering

TEST_F(Toewijzingen, LeegZoekenToontAllesBehalveToegewezen)
{
    auto d = maak();
    kiesProjekt(*d, 1);
    // The seven items without NE555, which Clock already holds.
    const Teksten zonderNE555{"ABC", "Bob's chip", "LM317", "LM358", "R 0805 10k", "Zeta"};
    EXPECT_EQ(namen(d->komponentLijst), zonderNE555);
    EXPECT_EQ(namen(d->projektLijstVeld), (Teksten{"NE555"}));
    // The open pane with no entries: everything too.
    zetPaneel(*d, true);
    EXPECT_EQ(namen(d->komponentLijst), zonderNE555);
    EXPECT_EQ(namen(d->projektLijstVeld), (Teksten{"NE555"}));
    // Whatever the search, an assigned item is never selectable.
    zetPaneel(*d, false);
    zoek(*d, wxS("NE555"));
    EXPECT_EQ(namen(d->komponentLijst), Teksten{});
    EXPECT_EQ(namen(d->projektLijstVeld), (Teksten{"NE555"}));
    // The search narrows the project list too: NE555 doesn't contain LM, so it disappears there
    // while it remains assigned.
    zoek(*d, wxS("LM"));
    EXPECT_EQ(namen(d->komponentLijst), (Teksten{"LM317", "LM358"}));
    EXPECT_EQ(namen(d->projektLijstVeld), Teksten{});
    // An emptied field shows everything at once.
    d->zoekVeld->SetValue(wxEmptyString);
    // SetValue, unlike the ChangeValue in zoek, sends a text event; an emptied field refills the
    // lists without a search event.
    EXPECT_EQ(namen(d->komponentLijst), zonderNE555);
}

TEST_F(Toewijzingen, BatchLijstZoektVinktEnKopieert)
{
    auto d = maak();
    kiesProjekt(*d, 1);
    // The entries cover different cases: "0805\t2" is matched on 0805, as no item name contains
    // the tab; LM3 and LM overlap; "nothing" finds no item; NE555 is found but already assigned.
    // Rows follow the entries, so R 0805 10k comes before LM317.
    zetBatch(*d, {"0805\t2", "LM3", "LM", "nothing", "NE555"});
    // Matching with the pane closed uses the field and sets no mark.
    zoek(*d, wxS("LM"));
    EXPECT_EQ(batch(*d), (Teksten{"0805\t2", "LM3", "LM", "nothing", "NE555"}));

    // "LM" finds only what "LM3" found first: shown once, still marked.
    // NE555 is in the project: found, marked, not selectable.
    zetPaneel(*d, true);
    EXPECT_EQ(batch(*d), (Teksten{"0805\t2 [x]", "LM3 [x]", "LM [x]", "nothing", "NE555 [x]"}));
    // Each item once, where the first text found it.
    EXPECT_EQ(namen(d->komponentLijst), (Teksten{"R 0805 10k", "LM317", "LM358"}));
    EXPECT_EQ(namen(d->projektLijstVeld), (Teksten{"NE555"}));

    // The unchecked entries go back whole, each on a line.
    d->zoekLijst->Check(0, false);
    // Emptied first, so that text left from earlier can't pass for a copy.
    wxTheClipboard->Clear();
    LogVanger log;
    EXPECT_TRUE(klik(d.get(), BeheerToewijzingen::ID_KOPIEERONGEMERKT));
    // Entries 0 and 3 are unchecked. The copy keeps the tab and ends each entry with a line feed,
    // the last one too, without the check marks.
    EXPECT_EQ(s(leesKlembord()), "0805\t2\nnothing\n");
    EXPECT_TRUE(log.bevat(wxS("All unchecked items have been pasted to the clipboard."))) << log.alles();

    // A checked entry selects the rows it finds; an unchecked one clears.
    d->zoekLijst->SetSelection(2);
    wxCommandEvent gekozen(wxEVT_LISTBOX, d->zoekLijst->GetId());
    d->OnZoekLijstIDSelected(gekozen);
    EXPECT_EQ(d->komponentLijst->GetSelectedItemCount(), 2);
    // Entry 2, LM, finds LM317 and LM358 in rows 1 and 2; row 0 is R 0805 10k.
    EXPECT_EQ(d->komponentLijst->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
    d->zoekLijst->SetSelection(3);
    d->OnZoekLijstIDSelected(gekozen);
    EXPECT_EQ(d->komponentLijst->GetSelectedItemCount(), 0);

    // Toggling: all checked clears, anything else sets.
    EXPECT_TRUE(klik(d.get(), BeheerToewijzingen::ID_WISSELVINKJES));
    // Entries 0 and 3 were unchecked, so the first toggle sets all five, even "nothing", which
    // found no item. The second then meets a full set and clears it.
    EXPECT_EQ(batch(*d), (Teksten{"0805\t2 [x]", "LM3 [x]", "LM [x]", "nothing [x]", "NE555 [x]"}));
    EXPECT_TRUE(klik(d.get(), BeheerToewijzingen::ID_WISSELVINKJES));
    EXPECT_EQ(batch(*d), (Teksten{"0805\t2", "LM3", "LM", "nothing", "NE555"}));
}

TEST_F(Toewijzingen, PlakkenInDeBatchLijst)
{
    struct Geval
    {
        const char* tekst;
        Teksten verwacht;
    };
    // A line end at the close of the text gives no extra entry, and CR LF counts as one line end.
    // Three line ends between a and b enclose two empty lines, of which one empty entry is left.
    const Geval gevallen[] = {
        {"a\n\n\nb", {"a", "", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\r\n\r\nb\r", {"a", "", "b"}},
        {"one", {"one"}},
    };
    auto d = maak();
    for (const Geval& geval : gevallen)
    {
        // Pasting adds to the list, so each case starts from an empty one. After the loop the last
        // case, "one", is still there.
        d->zoekLijst->Clear();
        zetKlembord(w(geval.tekst));
        EXPECT_TRUE(klik(d.get(), BeheerToewijzingen::ID_LAADZOEKLIJST));
        EXPECT_EQ(batch(*d), geval.verwacht) << geval.tekst;
    }
    // New entries follow the old ones; CR LF keys still match.
    zetKlembord(wxS("LM317\r\nZeta\r\n"));
    EXPECT_TRUE(klik(d.get(), BeheerToewijzingen::ID_LAADZOEKLIJST));
    EXPECT_EQ(batch(*d), (Teksten{"one", "LM317", "Zeta"}));
    zetPaneel(*d, true);
    EXPECT_EQ(batch(*d), (Teksten{"one", "LM317 [x]", "Zeta [x]"}));
    EXPECT_EQ(namen(d->komponentLijst), (Teksten{"LM317", "Zeta"}));

    // No text on the clipboard: an error and the list as it was.
    wxTheClipboard->Clear();
    ASSERT_TRUE(wxTheClipboard->Open());
    // A bitmap makes the clipboard hold something that isn't text, a different case from an empty
    // clipboard.
    wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(VerzamelingDialoogProef::vlak(4, 4))));
    wxTheClipboard->Close();
    LogVanger log;
    EXPECT_TRUE(klik(d.get(), BeheerToewijzingen::ID_LAADZOEKLIJST));
    EXPECT_TRUE(log.bevat(wxS("Error copying the text from the clipboard."))) << log.alles();
    EXPECT_EQ(d->zoekLijst->GetCount(), 3u);
    // Leaves no bitmap behind for tests that use the clipboard later.
    wxTheClipboard->Clear();
}

TEST_F(Toewijzingen, BatchLijstBewerken)
{
    auto d = maak();
    zetPaneel(*d, true);
    wxTEST_DIALOG(EXPECT_TRUE(klik(d.get(), BeheerToewijzingen::ID_VOEGZOEKLIJSTVELDTOE)), TypTekst(wxS("LM")));
    wxTEST_DIALOG(EXPECT_TRUE(klik(d.get(), BeheerToewijzingen::ID_VOEGZOEKLIJSTVELDTOE)), TypTekst(wxS("x"), wxID_CANCEL));
    // The cancelled "x" is not added, and LM stays unmarked until the compare button is pressed.
    EXPECT_EQ(batch(*d), (Teksten{"LM"}));
    EXPECT_EQ(d->zoekLijst->GetSelection(), 0);
    EXPECT_TRUE(klik(d.get(), BeheerToewijzingen::ID_VERGELIJKZOEKLIJST));
    EXPECT_EQ(batch(*d), (Teksten{"LM [x]"}));
    EXPECT_EQ(namen(d->komponentLijst), (Teksten{"LM317", "LM358"}));

    // Editing clears the mark and the selections.
    kies(d->komponentLijst, {0});
    wxString voorgesteld;
    wxCommandEvent dubbel(wxEVT_LISTBOX_DCLICK, d->zoekLijst->GetId());
    // The handler edits the selected entry, here 0. The last argument of TypTekst receives the
    // text the dialog proposed, which must be the old value.
    wxTEST_DIALOG(d->OnZoekLijstIDDoubleClicked(dubbel), TypTekst(wxS("Zeta"), wxID_OK, nullptr, &voorgesteld));
    EXPECT_EQ(s(voorgesteld), "LM");
    // Zeta exists but gets no mark: a mark belongs to a comparison made with the old text.
    EXPECT_EQ(batch(*d), (Teksten{"Zeta"}));
    EXPECT_EQ(d->komponentLijst->GetSelectedItemCount(), 0);

    // Removing an entry refills.
    EXPECT_TRUE(klik(d.get(), BeheerToewijzingen::ID_VERWIJDERZOEKLIJSTVELD));
    EXPECT_EQ(d->zoekLijst->GetCount(), 0u);
    // An open pane without entries shows everything, and Amp is empty, so all seven items appear.
    EXPECT_EQ(d->komponentLijst->GetItemCount(), 7);
}

TEST_F(Toewijzingen, HoofdletterKnop)
{
    auto d = maak();
    zoek(*d, wxS("abc"));
    EXPECT_EQ(namen(d->komponentLijst), (Teksten{"ABC"}));
    // SetValue on a toggle button sends no event, so the event is sent separately. The text "abc"
    // is still in the field and is searched again, now with regard to case, which ABC doesn't
    // match.
    d->hoofdletterKnop->SetValue(true);
    wxCommandEvent wissel(wxEVT_TOGGLEBUTTON, d->hoofdletterKnop->GetId());
    wissel.SetEventObject(d->hoofdletterKnop);
    d->hoofdletterKnop->GetEventHandler()->ProcessEvent(wissel);
    EXPECT_EQ(namen(d->komponentLijst), Teksten{});
}

TEST_F(Toewijzingen, OntbrekendOnderdeelJaOfNee)
{
    for (const char* naam : {"LM317", "ABC"})
        ASSERT_EQ(app.wijsToe(onderdeel(0, naam), app.geefProjekt(1, wxS("Amp"), 0), 1, wxS("c"), morvikVandaag(), 1), 0);
    verbergInVerzameling("LM317");

    // No: kept, shown empty, and not asked at the next refill.
    {
        // Declared outside the macro because the question appears while the dialog is being built,
        // so maak has to run inside it and the dialog must live on afterwards.
        std::unique_ptr<BeheerToewijzingen> d;
        wxString vraag;
        wxTEST_DIALOG(d = maak(), BeantwoordBericht(wxID_NO, &vraag));
        EXPECT_TRUE(vraag.StartsWith(wxS("The selected item exists in this project, but not anymore in the referred "
                                         "collection.")))
            << vraag;
        // The nameless row stands after ABC, where LM317 belongs: the order comes from the line's
        // own item name, since an empty text would have sorted first.
        EXPECT_EQ(namen(d->projektLijstVeld), (Teksten{"ABC", ""}));
        EXPECT_EQ(s(d->getoondeProjektOnderdelen[1].onderdeel), "LM317");
        // Any question here would fail the test.
        GEEN_DIALOOG(klikKop(*d, 1));
        EXPECT_EQ(namen(d->projektLijstVeld), (Teksten{"", "ABC"}));
        EXPECT_EQ(lijnen("Amp").size(), 2u);
    }
    // Yes: the line goes and gets no row.
    {
        std::unique_ptr<BeheerToewijzingen> d;
        // A new dialog asks again, so the earlier No held just for the dialog in which it was
        // given.
        wxTEST_DIALOG(d = maak(), BeantwoordBericht(wxID_YES));
        EXPECT_EQ(namen(d->projektLijstVeld), (Teksten{"ABC"}));
        EXPECT_EQ(d->getoondeProjektOnderdelen.GetCount(), 1u);
        EXPECT_EQ(getal(wxS("select count(*) from ") + app.geefProjekt(1, wxS("Amp"), 0).naam), 1);
    }
}

// ------------------------------------------------------------ writing

TEST_F(Toewijzingen, ToewijzenMetAantalKommentaarEnDatum)
{
    const int uit = toon([&](BeheerToewijzingen& d) {
        kiesNamen(d.komponentLijst, {"ABC", "LM317", "Zeta"});
        d.aantalVeld->SetValue(5);
        d.kommentaarVeld->SetValue(wxS("x"));
        d.datumVeld->SetValue(wxDateTime(29, wxDateTime::Feb, 2024));
        EXPECT_TRUE(klik(&d, wxID_APPLY));
        // Without sticky the quantity returns to 1 after assigning, while comment and date stay
        // for the next items.
        EXPECT_EQ(d.aantalVeld->GetValue(), 1);
        EXPECT_EQ(s(d.kommentaarVeld->GetValue()), "x");
        EXPECT_EQ(d.datumVeld->GetValue(), wxDateTime(29, wxDateTime::Feb, 2024));
        EXPECT_EQ(namen(d.projektLijstVeld), (Teksten{"ABC", "LM317", "Zeta"}));
        EXPECT_EQ(namen(d.komponentLijst), (Teksten{"Bob's chip", "LM358", "NE555", "R 0805 10k"}));
        // Sticky keeps the quantity.
        d.stickyVakje->SetValue(true);
        d.aantalVeld->SetValue(7);
        kiesNamen(d.komponentLijst, {"LM358"});
        EXPECT_TRUE(klik(&d, wxID_APPLY));
        EXPECT_EQ(d.aantalVeld->GetValue(), 7);
        EXPECT_TRUE(klik(&d, wxID_OK));
    });
    EXPECT_EQ(uit, wxID_OK);
    // LM358 got the 7 kept by sticky and the comment and date left from the first assignment. Read
    // after toon, so the lines also survived the release of the save point.
    EXPECT_EQ(lijnen("Amp"), (Teksten{"ABC|5|x|2024-02-29", "LM317|5|x|2024-02-29", "LM358|7|x|2024-02-29",
                                      "Zeta|5|x|2024-02-29"}));
}

TEST_F(Toewijzingen, OkWijstDeGekozenRijenToe)
{
    // OK assigns rows that are still selected, as the assign button would, with the default
    // quantity 1, an empty comment and today's date.
    EXPECT_EQ(toon([&](BeheerToewijzingen& d) {
                  kiesNamen(d.komponentLijst, {"ABC", "Zeta"});
                  EXPECT_TRUE(klik(&d, wxID_OK));
              }),
              wxID_OK);
    const std::string vandaag = s(morvikVandaag().Format(wxS("%Y-%m-%d")));
    EXPECT_EQ(lijnen("Amp"), (Teksten{"ABC|1||" + vandaag, "Zeta|1||" + vandaag}));

    // Nothing selected: OK only closes.
    const Teksten ervoor = alleLijnen();
    LogVanger log;
    EXPECT_EQ(toon([&](BeheerToewijzingen& d) { EXPECT_TRUE(klik(&d, wxID_OK)); }), wxID_OK);
    EXPECT_EQ(alleLijnen(), ervoor);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
}

TEST_F(Toewijzingen, TerugdraaienNeemtAlleenDeToegevoegdeLijnenTerug)
{
    const Teksten klokErvoor = lijnen("Clock");
    toon([&](BeheerToewijzingen& d) {
        // NE555 goes into Amp while Clock has its own line for it, so a revert that looked at the
        // item alone would also hit Clock.
        kiesNamen(d.komponentLijst, {"NE555", "LM317"});
        EXPECT_TRUE(klik(&d, wxID_APPLY));
        EXPECT_EQ(lijnen("Amp").size(), 2u);
        EXPECT_TRUE(isAan(&d, wxID_RESET));
        // Clock held NE555 before: the revert leaves it alone.
        kiesProjekt(d, 1);
        // No: nothing happens.
        wxTEST_DIALOG(EXPECT_TRUE(klik(&d, wxID_RESET)), wxExpectModal<wxMessageDialog>(wxID_NO));
        EXPECT_EQ(lijnen("Amp").size(), 2u);
        wxString titel;
        wxTEST_DIALOG(EXPECT_TRUE(klik(&d, wxID_RESET)), wxExpectModal<wxMessageDialog>(wxID_YES));
        // Clock is the chosen project at this point, yet the lines leave Amp: the revert goes by
        // where they were added, not by the current choice.
        EXPECT_EQ(lijnen("Amp"), Teksten{});
        EXPECT_EQ(lijnen("Clock"), klokErvoor);
        EXPECT_FALSE(isAan(&d, wxID_RESET));
        EXPECT_EQ(namen(d.projektLijstVeld), (Teksten{"NE555"}));
        EXPECT_TRUE(klik(&d, wxID_OK));
    });
    EXPECT_EQ(lijnen("Amp"), Teksten{});
    EXPECT_EQ(lijnen("Clock"), klokErvoor);
}

TEST_F(Toewijzingen, VerwijderenNietTerugMaarAnnulerenWel)
{
    const Teksten klokErvoor = lijnen("Clock");
    toon([&](BeheerToewijzingen& d) {
        kiesProjekt(d, 1);
        kiesNamen(d.komponentLijst, {"LM317"});
        EXPECT_TRUE(klik(&d, wxID_APPLY));
        // Removes an old line and one added in this dialog together, to show that the revert
        // treats neither as something to restore.
        kiesNamen(d.projektLijstVeld, {"NE555", "LM317"});
        EXPECT_TRUE(klik(&d, wxID_REMOVE));
        EXPECT_EQ(lijnen("Clock"), Teksten{});
        EXPECT_EQ(namen(d.komponentLijst), (Teksten{"ABC", "Bob's chip", "LM317", "LM358", "NE555", "R 0805 10k", "Zeta"}));
        // The revert has nothing left to take back, and brings nothing back.
        wxTEST_DIALOG(EXPECT_TRUE(klik(&d, wxID_RESET)), wxExpectModal<wxMessageDialog>(wxID_YES));
        EXPECT_EQ(lijnen("Clock"), Teksten{});
        // No discards the changes, and toon's rollback then brings NE555 back with its original
        // quantity, comment and date.
        wxTEST_DIALOG(EXPECT_TRUE(klik(&d, wxID_CANCEL)), wxExpectModal<wxMessageDialog>(wxID_NO));
    });
    EXPECT_EQ(lijnen("Clock"), klokErvoor);
}
}
