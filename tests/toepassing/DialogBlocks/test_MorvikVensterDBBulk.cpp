// The main window's commands on many items or cells at once: merging, Set
// Item, moving, removing cell contents and pictures, the cut, the double
// click on a picture cell, items from picture files, and find and replace.
// Driven as a user does on a started file; checked in the file and in the
// grid.

#include "MorvikStatusBar.h"
#include "../vensterOpdrachtProef.h"
#include "MorvikVensterDB.h"
#include "../morvikTestApplikatie.h"
#include "../dialoogProef.h"
#include "../gridCelProef.h"
#include "../programmaProef.h"
#include "importeerkomponentinverzameling.h"
#include "morvikgrid.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/choicdlg.h>
#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/fdrepdlg.h>
#include <wx/file.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Copies the text as UTF-8 into a string of its own: the buffer that utf8_str gives lives only
    // until the end of the statement. With std::string on both sides gtest compares contents and
    // prints readable text when a check fails.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // The window under test with some base members republished by using declarations, so that
    // fixtures and lambdas can reach them through a BulkVenster pointer whatever access the base
    // gives them. Apart from the focus answer below it adds no behaviour: commands run the
    // window's own handlers.
    class BulkVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::naamVeld;
        using MorvikVensterDB::verpakkingVeld;
        using MorvikVensterDB::verzamelingProjektKeuze;
        using MorvikVensterDB::selektieHerstelGeblokkeerd;
        using MorvikVensterDB::selektieHerstelGepost;
        using MorvikVensterDB::vindData;
        using MorvikVensterDB::zoekNotebook;

        // Without a window manager no window is active: the grid is said to
        // have the focus, as after a click in it.
    protected:
        // The answer is the inner window that draws the cells, which is where the focus lands
        // after a click, and not the wxGrid around it. While there is no grid yet the answer is
        // null.
        wxWindow* geefFocusVenster() const override { return geefGrid() ? geefGrid()->GetGridWindow() : nullptr; }
    };

    // A single choice answered with the entry of a label (or cancelled);
    // keeps the caption and the offer.
    class KiesUitLijst : public wxExpectModalBase<wxSingleChoiceDialog>
    {
    public:
        // The label is a prefix, not the whole entry. The three pointers may be null, which skips
        // what they stand for; the first two are written while the dialog is answered, so they
        // must outlive the wxTEST_DIALOG statement.
        KiesUitLijst(const wxString& label, std::vector<std::string>* aanbod = nullptr, wxString* titel = nullptr,
                     int antwoord = wxID_OK, const char* afdruk = nullptr)
            : label(label), aanbod(aanbod), titel(titel), antwoord(antwoord), afdruk(afdruk)
        {
        }

    protected:
        // Runs in place of the modal loop, and its return value is what the caller gets from
        // ShowModal. It is const, so results leave through the pointers the test handed over and
        // not through members.
        int OnInvoked(wxSingleChoiceDialog* dialoog) const override
        {
            if (titel)
                *titel = dialoog->GetTitle();
            // The list box is found by its type among the direct children of the dialog, since
            // wxSingleChoiceDialog has no public way to reach it.
            for (wxWindow* kind : dialoog->GetChildren())
                if (auto* lijst = dynamic_cast<wxListBox*>(kind))
                {
                    // Entries are appended and the vector is not emptied first, so a test that
                    // uses one vector for two dialogs gets both offers behind each other.
                    if (aanbod)
                        for (unsigned int i = 0; i < lijst->GetCount(); ++i)
                            aanbod->push_back(s(lijst->GetString(i)));
                    // There is no break: when several entries begin with the label the last one
                    // ends up selected, and when none does the dialog keeps its own selection. To
                    // pick one of two R1 items the label therefore has to be longer, such as "R1
                    // [0805]".
                    for (unsigned int i = 0; i < lijst->GetCount(); ++i)
                        if (lijst->GetString(i).StartsWith(label))
                            dialoog->SetSelection(static_cast<int>(i));
                }
            if (afdruk)
            {
                // Shown for a moment, as the user would see it.
                dialoog->Show();
                EXPECT_FALSE(DialoogProef::schermafdruk(dialoog, wxString::FromUTF8(afdruk)).empty());
                dialoog->Hide();
            }
            // A selection was set even when the answer is wxID_CANCEL, so a caller that ignored
            // the return code would act on it; the cancelled merge below relies on this.
            return antwoord;
        }

    private:
        wxString label;
        std::vector<std::string>* aanbod;
        wxString* titel;
        int antwoord;
        const char* afdruk;
    };

    // The item dialog of an image: the name and package typed in, and the
    // number it shows kept.
    class VulAfbeeldingItem : public wxExpectModalBase<ImporteerKomponentInVerzameling>
    {
    public:
        // An answer other than wxID_OK leaves the fields alone. gevonden receives the name that
        // stood in the dialog before anything was typed, which shows whether an earlier entry was
        // kept; titels collects the numbering labels and may be shared by several dialogs of one
        // run.
        VulAfbeeldingItem(const wxString& naam, const wxString& verpakking, int antwoord = wxID_OK,
                          std::vector<std::string>* titels = nullptr, int aantal = 1, std::string* gevonden = nullptr)
            : naam(naam), verpakking(verpakking), antwoord(antwoord), titels(titels), aantal(aantal), gevonden(gevonden)
        {
        }

    protected:
        // Order matters here: labels and the name already present are read first, then a cancel
        // leaves before any field is touched, and only after that are the fields filled and taken
        // over.
        int OnInvoked(ImporteerKomponentInVerzameling* dialoog) const override
        {
            if (titels)
                zoekTitel(dialoog);
            // The casts are unchecked: the three ids must exist in the dialog and belong to
            // controls of these types, otherwise the test crashes instead of failing.
            auto* naamVeld = static_cast<wxTextCtrl*>(dialoog->FindWindow(ImporteerKomponentInVerzameling::ID_NAAM));
            if (gevonden)
                *gevonden = s(naamVeld->GetValue());
            if (antwoord != wxID_OK)
                return antwoord;
            // ChangeValue sets the text without sending a text event, unlike SetValue, so handlers
            // that react to typing do not run for these entries.
            naamVeld->ChangeValue(naam);
            static_cast<wxComboBox*>(dialoog->FindWindow(ImporteerKomponentInVerzameling::ID_VERPAKKING))->ChangeValue(verpakking);
            static_cast<wxSpinCtrl*>(dialoog->FindWindow(ImporteerKomponentInVerzameling::ID_AANTAL))->SetValue(aantal);
            // No OK button is pressed because the modal loop is replaced, so the dialog's own
            // take-over has to be called here. When it refuses the entry the window sees a
            // cancelled dialog, and a test that expected an item then fails on its contents.
            if (!dialoog->neemOver())
                return wxID_CANCEL;
            return wxID_OK;
        }

    private:
        // Walks down through nested panels, parent before children, and keeps static texts holding
        // a "#", such as "#1 of #3". It writes through titels without a check, so the caller must
        // have tested that pointer.
        void zoekTitel(wxWindow* venster) const
        {
            for (wxWindow* kind : venster->GetChildren())
            {
                if (auto* tekst = dynamic_cast<wxStaticText*>(kind); tekst && tekst->GetLabel().Contains(wxS("#")))
                    titels->push_back(s(tekst->GetLabel()));
                zoekTitel(kind);
            }
        }

        wxString naam;
        wxString verpakking;
        int antwoord;
        std::vector<std::string>* titels;
        int aantal;
        std::string* gevonden;
    };

    // Collection "C": R1/0805 (10), R1/0603 (5, in project P1), R2/0805 (3,
    // in P1 and P2), 10K/0805 "10k resistor" (1), NE555/DIP8 (4); "D":
    // R2/0805 (7). Projects P1 and P2.
    class BulkTest : public MorvikDBTest
    {
    protected:
        // Builds the stored starting point before any window exists: tables, two collections,
        // items, projects, then the project lines. The file is closed and opened again at the end,
        // so the window starts on an existing file as it would for a user.
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            c = Verzameling(wxS("C"), wxS("drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            d = Verzameling(wxS("D"), wxS("box"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(c, 1), 0);
            ASSERT_EQ(app.voegToeVerzameling(d, 1), 0);
            // An ASSERT inside item or wijsToe leaves just that helper, not SetUp. After a failed
            // insert the remaining rows are still tried, so the first reported failure is the one
            // to look at.
            item(c, "R1", "0805", 10, "Resistor r1 Red");
            item(c, "R1", "0603", 5, "small");
            item(c, "R2", "0805", 3, "two");
            item(c, "10K", "0805", 1, "10k resistor");
            item(c, "NE555", "DIP8", 4, "timer");
            item(d, "R2", "0805", 7, "in d");
            for (const char* label : {"P1", "P2"})
            {
                Projekt p(wxString::FromUTF8(label), wxS("p"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
                ASSERT_EQ(app.voegToeProjekt(p, 1, 1), 0);
            }
            // The lines come last because wijsToe reads both the item and the project back from
            // the file before joining them. R1/0805 is deliberately in no project here, while
            // R1/0603 is in one and R2/0805 in two.
            wijsToe("R1", "0603", "P1", 2, "keep");
            wijsToe("R2", "0805", "P1", 1, "two");
            wijsToe("R2", "0805", "P2", 1, "too");
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        }

        void TearDown() override
        {
            // The pointer is null when a test failed before bouwEnStart. Destroy on a top-level
            // window postpones the deletion, so events are processed here to let the window really
            // go before the base fixture takes down what it uses.
            if (venster)
            {
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
                venster = nullptr;
            }
            MorvikDBTest::TearDown();
        }

        // The items get the same maker, location "Drawer 1", price and dates, differing in key,
        // quantity and description. The find and replace tests count on "Drawer" being in every
        // row of the collection, so changing these shared values changes their expected matches.
        void item(const Verzameling& v, const char* naam, const char* verpakking, int aantal, const char* beschrijving)
        {
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            ASSERT_EQ(app.voegToe(Komponent(v.naam, wxString::FromUTF8(naam), wxString::FromUTF8(verpakking), wxS("Maker A"),
                                            wxString::FromUTF8(beschrijving), wxEmptyString, wxEmptyString, wxS("Drawer 1"),
                                            aantal, 0.5f, wxEmptyString, dag, dag),
                                  v, 1),
                      0);
        }

        // Gives the first match, or a default Komponent when there is none, so that a test on a
        // missing item fails in its comparison instead of reading from an empty list.
        Komponent lees(const char* label, const char* naam, const char* verpakking)
        {
            KomponentLijst lijst;
            app.geefKomponentenMetNaamVerpakking(wxString::FromUTF8(label), wxString::FromUTF8(naam),
                                                 wxString::FromUTF8(verpakking), lijst);
            return lijst.empty() ? Komponent() : lijst[0];
        }

        // The item is always looked up in collection C, so lines for items of D cannot be made
        // with this helper. The item and the project must exist already.
        void wijsToe(const char* naam, const char* verpakking, const char* projekt, int gebruikt, const char* kommentaar)
        {
            const Komponent k = lees("C", naam, verpakking);
            ASSERT_EQ(app.wijsToe(k, app.geefProjekt(1, wxString::FromUTF8(projekt), 0), gebruikt,
                                  wxString::FromUTF8(kommentaar), wxDateTime(2, wxDateTime::Feb, 2025), 1),
                      0);
        }

        // Left out of SetUp on purpose of order: a test can first change the file, for instance
        // with a trigger or extra items, and the window then reads those at its start. It ends in
        // the collection view of C.
        void bouwEnStart()
        {
            venster = new BulkVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                      wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
            kies("C");
        }

        // Setting the choice by string sends no event, so the steps that a user's choice would set
        // off are called here one after the other: the switch of collection, the column types and
        // the refill. An empty collection fails the last check, so kies cannot be used on one.
        void kies(const char* label)
        {
            ASSERT_EQ(app.selecteerVerzameling(1, wxString::FromUTF8(label)), 0);
            ASSERT_TRUE(venster->verzamelingProjektKeuze->SetStringSelection(wxString::FromUTF8(label)));
            venster->wisselVerzameling(true);
            venster->zetKolomTypen();
            venster->verversGrid(true);
            ASSERT_GT(venster->geefGrid()->GetNumberRows(), 0);
        }

        // Mode 1 of the table is the project view. From here on rows must be read with
        // geefProjektOnderdeelPtr; rij reads collection items and does not fit this view.
        void kiesProjekt(const char* label)
        {
            ASSERT_EQ(app.selecteerProjekt(1, wxString::FromUTF8(label)), 0);
            venster->kiesView(1);
            ASSERT_EQ(venster->geefGridBasis()->geefModus(), 1);
            venster->verversGrid(true);
        }

        // The handler has finished when this returns, so results can be checked in the next
        // statement. The event goes straight to the window and would also arrive for a disabled
        // menu item, which is why tests ask ingeschakeld separately.
        void opdracht(int id)
        {
            wxCommandEvent keuze(wxEVT_MENU, id);
            keuze.SetEventObject(venster);
            venster->ProcessWindowEvent(keuze);
        }

        bool ingeschakeld(int id) { return VensterOpdrachtProef::ingeschakeld(venster, id); }

        // The grid row of an item of the collection view; -1 when absent.
        int rij(const char* naam, const char* verpakking = nullptr)
        {
            MorvikGridBasis* tabel = venster->geefGridBasis();
            // Without a package the first row with the name is taken, which is ambiguous for R1 as
            // it occurs twice. A row number holds only until the next refill, so tests call this
            // again after verversGrid and do not keep the result.
            for (int r = 0; r < venster->geefGrid()->GetNumberRows(); ++r)
            {
                const Komponent* k = tabel->geefKomponentPtr(r);
                if (s(k->naam) == naam && (!verpakking || s(k->verpakking) == verpakking))
                    return r;
            }
            return -1;
        }

        // Replaces the whole selection. A row of -1 from rij stops the helper at the ASSERT,
        // leaving selected what came before it in the list, so a missing item is reported here
        // instead of later as a puzzling command result.
        void selecteer(std::initializer_list<int> rijen)
        {
            wxGrid* grid = venster->geefGrid();
            grid->ClearSelection();
            for (int r : rijen)
            {
                ASSERT_GE(r, 0);
                grid->SelectRow(r, true);
            }
        }

        // Reads the collection's view in the database and not the grid, so it also counts items
        // that a filter hides. Columns come joined by "|", as in "R1|0805|10", sorted as text on
        // name and then package: 10K comes before NE555.
        std::vector<std::string> items(const char* label)
        {
            const wxString zicht = app.geefVerzamelingZichtVanLabel(wxString::FromUTF8(label));
            return rijen(wxS("select naam,verpakking,aantal from ") + zicht + wxS(" order by naam,verpakking"));
        }

        // The lines of a project as "R1|0603|2|keep": item, package, used quantity and comment.
        // The order is on the item name alone, so two lines with the same name have no fixed
        // order.
        std::vector<std::string> lijnen(const char* projekt)
        {
            const Projekt p = app.geefProjekt(1, wxString::FromUTF8(projekt), 0);
            return rijen(wxS("select onderdeel,verpakking,gebruikt,kommentaar from ") + p.zicht + wxS(" order by onderdeel"));
        }

        // Field 3 holds the messages of the find commands in these tests, field 4 the outcome of
        // merging and removing pictures.
        std::string veld(int nummer)
        {
            return s(venster->geefStatusBar()->GetStatusText(nummer));
        }

        Verzameling c;
        Verzameling d;
        BulkVenster* venster = nullptr;
    };
}

// ------------------------------------------------------------ merging

TEST_F(BulkTest, SamenvoegenTeltOpEnVerwijdert)
{
    bouwEnStart();
    selecteer({rij("R1", "0805"), rij("R1", "0603")});
    ASSERT_TRUE(ingeschakeld(10181));
    // The removed item's lines went to the leading item first: no project
    // is asked about.
    wxTEST_DIALOG(opdracht(10181), KiesUitLijst(wxS("R1 [0805]")));
    // The quantities add up, 10 + 5 = 15, and R1/0603 is gone. Its line in P1 kept the used
    // quantity 2 and the comment but now names package 0805.
    EXPECT_EQ(items("C"), (std::vector<std::string>{"10K|0805|1", "NE555|DIP8|4", "R1|0805|15", "R2|0805|3"}));
    EXPECT_EQ(lijnen("P1"), (std::vector<std::string>{"R1|0805|2|keep", "R2|0805|1|two"}));
}

// Both items in projects: each line of the merged item becomes the leading
// item's; where the project had a line for the leading item already, that
// one line keeps its comment and takes both used quantities. Read back
// from the file after Commit, through another connection.
TEST_F(BulkTest, SamenvoegenHoudtDeProjektRegels)
{
    // Adds the two cases next to each other: in P1 both R1 items now have a line, in P2 only the
    // one that will be merged away. The lines are stored behind the window's back, so the grid is
    // refilled before rows are chosen.
    bouwEnStart();
    app.beginTransaktie();
    wijsToe("R1", "0805", "P1", 25, "leading");
    wijsToe("R1", "0603", "P2", 4, "second");
    app.commitTransaktie();
    venster->verversGrid(true);
    selecteer({rij("R1", "0805"), rij("R1", "0603")});
    LogVanger log;
    wxTEST_DIALOG(opdracht(10181), KiesUitLijst(wxS("R1 [0805]")));
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    // Only P1 counts as joined, because two lines became one there. In P2 the single line simply
    // moved to the leading item.
    EXPECT_EQ(veld(4), "1 project lines of the merged items were joined with the lines of the leading item.");
    // Undo is offered until the user commits.
    EXPECT_TRUE(ingeschakeld(wxID_UNDO));
    ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_LEGVAST));
    GEEN_DIALOOG(opdracht(MorvikVensterDB::ID_LEGVAST));
    // Joins the project's own table to names, since it stores ids. The item id is looked up in the
    // table of C, so lines belonging to another collection must be left out: an equal id there
    // would otherwise be shown under the wrong item name.
    const auto lijnenInBestand = [&](const char* projekt) {
        const wxString tabel = app.geefProjekt(1, wxString::FromUTF8(projekt), 0).naam;
        return bestandRijen(wxS("select k.naam,v.naam,p.gebruiktAantal,p.kommentaar from ") + tabel + wxS(" p join ") +
                            c.naam + wxS(" k on k.comp_id==p.onderdeel join verpakkingen v on v.id==k.verpakking ") +
                            wxS("where p.verzameling==(select id from verzamelingen where naam==") +
                            SQLite3Basis::maakTekstLiteraal(c.naam) + wxS(") order by k.naam,v.naam"));
    };
    // 25 of the leading item plus 2 of the merged one gives 27 under the comment "leading"; the
    // comment "keep" disappears with its line.
    EXPECT_EQ(lijnenInBestand("P1"), (std::vector<std::string>{"R1|0805|27|leading", "R2|0805|1|two"}));
    EXPECT_EQ(lijnenInBestand("P2"), (std::vector<std::string>{"R1|0805|4|second", "R2|0805|1|too"}));
    EXPECT_EQ(bestandRijen(wxS("select naam,aantal from ") + c.naam + wxS(" where naam=='R1'")),
              (std::vector<std::string>{"R1|15"}));
}

// A line that cannot be rewritten takes the whole merge back.
TEST_F(BulkTest, SamenvoegenMislukteRegelHerstelt)
{
    // The trigger refuses any update of a line in P1, and merging R1/0603 away has to rewrite its
    // line there. An abort in SQLite undoes the failing statement but not the earlier ones of the
    // transaction, so the command has to take those back itself.
    const Projekt p1 = app.geefProjekt(1, wxS("P1"), 0);
    app.beginTransaktie();
    ASSERT_EQ(app.executeEnkel(wxS("create trigger houdVast before update on ") + p1.naam +
                               wxS(" begin select raise(abort,'kept'); end")),
              0);
    app.commitTransaktie();
    bouwEnStart();
    const std::vector<std::string> itemsVoor = items("C");
    const std::vector<std::string> lijnenVoor = lijnen("P1");
    selecteer({rij("R1", "0805"), rij("R1", "0603")});
    LogVanger log;
    wxTEST_DIALOG(opdracht(10181), KiesUitLijst(wxS("R1 [0805]")));
    EXPECT_TRUE(log.bevat(wxS("Merging the items failed. Nothing was changed."))) << log.alles();
    EXPECT_EQ(items("C"), itemsVoor);
    EXPECT_EQ(lijnen("P1"), lijnenVoor);
}

TEST_F(BulkTest, SamenvoegenAanbodEnInschakeling)
{
    bouwEnStart();
    // Merging needs at least two rows with the same name; the package may differ. R1 with R2 fails
    // on the name, a single R1 on the number.
    selecteer({rij("R1", "0805"), rij("R2")});
    EXPECT_FALSE(ingeschakeld(10181)) << "different names";
    selecteer({rij("R1", "0805")});
    EXPECT_FALSE(ingeschakeld(10181)) << "one row";

    app.beginTransaktie();
    item(c, "R1", "1206", 2, "");
    venster->verversGrid(true);
    // The rows are looked up again because the new R1/1206 can have shifted the others. The label
    // "R1" fits all three entries, which does no harm as the dialog is cancelled.
    selecteer({rij("R1", "0805"), rij("R1", "0603"), rij("R1", "1206")});
    ASSERT_TRUE(ingeschakeld(10181));
    std::vector<std::string> aanbod;
    wxString titel;
    wxTEST_DIALOG(opdracht(10181), KiesUitLijst(wxS("R1"), &aanbod, &titel, wxID_CANCEL, "samenvoegen.png"));
    EXPECT_EQ(s(titel), "Merging of 3 items");
    EXPECT_EQ(aanbod.size(), 3u);
    EXPECT_EQ(aanbod[0], "R1 [0805] : Drawer 1");
    EXPECT_EQ(items("C").size(), 6u) << "cancelled";
}

TEST_F(BulkTest, SamenvoegenBovenHetBereikGeweigerd)
{
    bouwEnStart();
    app.beginTransaktie();
    // Both R1 items get 2147483000, so their sum of 4294966000 passes 2147483647, the largest
    // 32-bit signed value. The refusal must come as one error with the five items still there.
    ASSERT_EQ(app.executeEnkel(wxS("update ") + c.naam + wxS(" set aantal=2147483000 where naam=='R1'")), 0);
    venster->verversGrid(true);
    selecteer({rij("R1", "0805"), rij("R1", "0603")});
    LogVanger log;
    wxTEST_DIALOG(opdracht(10181), KiesUitLijst(wxS("R1 [0805]")));
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    EXPECT_EQ(items("C").size(), 5u);
}

// ------------------------------------------------------------ Set Item

TEST_F(BulkTest, ZetItemInKolomModus)
{
    bouwEnStart();
    wxGrid* grid = venster->geefGrid();
    // In column mode the command works on the whole columns for every row of the view. Columns 11
    // and 12 are the description and the url, as the query afterwards shows.
    grid->SetSelectionMode(wxGrid::wxGridSelectColumns);
    grid->SelectCol(11);
    grid->SelectCol(12, true);
    ASSERT_TRUE(ingeschakeld(10038));
    wxTEST_DIALOG(opdracht(10038), TypTekst(wxS("same")));
    // One distinct value over the whole table proves that both columns changed in all five rows; a
    // row left behind would add a second line to the result.
    EXPECT_EQ(rijen(wxS("select distinct beschrijving||'|'||url from ") + c.naam), (std::vector<std::string>{"same|same"}));
    EXPECT_FALSE(venster->geefGridBasis()->isBatchModus());

    // A key column among them: disabled.
    grid->SelectCol(1, true);
    EXPECT_FALSE(ingeschakeld(10038));
}

TEST_F(BulkTest, ZetItemInRijModusVultHetFormulier)
{
    bouwEnStart();
    // With rows selected the same command 10038 asks nothing: it copies the item into the entry
    // form, from where the user edits it.
    selecteer({rij("NE555")});
    ASSERT_TRUE(ingeschakeld(10038));
    GEEN_DIALOOG(opdracht(10038));
    EXPECT_EQ(s(venster->naamVeld->GetValue()), "NE555");
    EXPECT_EQ(s(venster->verpakkingVeld->GetValue()), "DIP8");
}

// ------------------------------------------------------------ moving

TEST_F(BulkTest, VerplaatsenEnOngedaanMaken)
{
    bouwEnStart();
    selecteer({rij("10K"), rij("NE555")});
    ASSERT_TRUE(ingeschakeld(10140));
    std::vector<std::string> aanbod;
    wxTEST_DIALOG(opdracht(10140), KiesUitLijst(wxS("D"), &aanbod, nullptr, wxID_OK, "verplaatsen.png"));
    EXPECT_EQ(aanbod, (std::vector<std::string>{"D"})) << "the current collection is not offered";
    EXPECT_EQ(items("D"), (std::vector<std::string>{"10K|0805|1", "NE555|DIP8|4", "R2|0805|7"}));
    EXPECT_EQ(items("C").size(), 3u);
    // The grid must follow the file without a refresh by the test: five items less the two moved
    // leaves three rows.
    EXPECT_EQ(venster->geefGrid()->GetNumberRows(), 3);

    // One undo returns both items, so they were moved as one step.
    GEEN_DIALOOG(opdracht(wxID_UNDO));
    EXPECT_EQ(items("D"), (std::vector<std::string>{"R2|0805|7"}));
    EXPECT_EQ(items("C").size(), 5u);
}

TEST_F(BulkTest, VerplaatsenVanEenItemZonderFabrikantEnLokatie)
{
    // Only a name and a package: the target gets its own empty entries.
    app.beginTransaktie();
    const wxDateTime dag(3, wxDateTime::Mar, 2024);
    ASSERT_EQ(app.voegToe(Komponent(c.naam, wxS("MoveTest"), wxS("TO-92"), wxEmptyString, wxEmptyString, wxEmptyString,
                                    wxEmptyString, wxEmptyString, 1, 0.0f, wxEmptyString, dag, dag),
                          c, 1),
              0);
    app.commitTransaktie();
    bouwEnStart();
    selecteer({rij("MoveTest")});
    wxTEST_DIALOG(opdracht(10140), KiesUitLijst(wxS("D")));
    EXPECT_EQ(items("D"), (std::vector<std::string>{"MoveTest|TO-92|1", "R2|0805|7"}));
    // The item is checked in the table itself as well as through the view and the grid: the empty
    // maker and location must be stored as references to entries, not as null.
    EXPECT_EQ(getal(wxS("select count(*) from ") + d.naam + wxS(" where fabrikant is null or lokatie is null")), 0);
    kies("D");
    EXPECT_GE(rij("MoveTest"), 0);
    EXPECT_EQ(venster->geefGrid()->GetNumberRows(), 2);
}

TEST_F(BulkTest, VerplaatsenNaarEenVerzamelingDieHetItemHeeft)
{
    bouwEnStart();
    // R2/0805 is in both collections, 3 in C and 7 in D. Moving does not merge: D keeps 7 and C
    // keeps its item, and at least two messages tell the user so.
    selecteer({rij("R2")});
    LogVanger log;
    wxTEST_DIALOG(opdracht(10140), KiesUitLijst(wxS("D")));
    EXPECT_GE(log.aantal(wxLOG_Error) + log.aantal(wxLOG_Warning), 2u) << log.alles();
    EXPECT_EQ(items("D"), (std::vector<std::string>{"R2|0805|7"}));
    EXPECT_EQ(items("C").size(), 5u);
}

TEST_F(BulkTest, VerplaatsenVanEenItemInTweeProjekten)
{
    // D must not hold it already.
    app.beginTransaktie();
    // The starting data has R2/0805 in D too, and with it there the move would be refused before
    // the question about the projects is reached.
    ASSERT_EQ(app.executeEnkel(wxS("delete from ") + d.naam), 0);
    app.commitTransaktie();
    bouwEnStart();
    // No: nothing moves and the lines stay.
    selecteer({rij("R2")});
    // The expected dialogs are answered in this order: first the target list, then the question
    // about the project lines.
    wxTEST_DIALOG(opdracht(10140), KiesUitLijst(wxS("D")), BeantwoordBericht(wxID_NO));
    EXPECT_TRUE(items("D").empty());
    EXPECT_EQ(lijnen("P2"), (std::vector<std::string>{"R2|0805|1|too"}));
    // Yes: moved, and the lines left both projects.
    selecteer({rij("R2")});
    wxTEST_DIALOG(opdracht(10140), KiesUitLijst(wxS("D")), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(items("D"), (std::vector<std::string>{"R2|0805|3"}));
    EXPECT_TRUE(lijnen("P2").empty());
    // Both R2 lines have gone but the line of R1/0603 stays, so the command removed the lines of
    // the moved item and did not empty the project.
    EXPECT_EQ(lijnen("P1"), (std::vector<std::string>{"R1|0603|2|keep"}));
}

TEST_F(BulkTest, ProjektRegelNaarEenProjektDatHetItemHeeft)
{
    bouwEnStart();
    kiesProjekt("P1");
    wxGrid* grid = venster->geefGrid();
    // The row is searched by hand because rij reads collection items and this is the project view.
    // When R2 is missing r2 stays -1 and selecteer reports it.
    int r2 = -1;
    for (int r = 0; r < grid->GetNumberRows(); ++r)
        if (s(venster->geefGridBasis()->geefProjektOnderdeelPtr(r)->onderdeel) == "R2")
            r2 = r;
    selecteer({r2});
    LogVanger log;
    // In the project view the same command 10140 offers projects and moves lines instead of items.
    // P2 already has a line for R2/0805, so it is refused and both projects keep their own.
    wxTEST_DIALOG(opdracht(10140), KiesUitLijst(wxS("P2")));
    EXPECT_TRUE(log.bevat(wxS("already exists in project"))) << log.alles();
    EXPECT_EQ(lijnen("P1").size(), 2u);
    EXPECT_EQ(lijnen("P2"), (std::vector<std::string>{"R2|0805|1|too"}));
}

TEST_F(BulkTest, VerplaatsenZonderAndereVerzameling)
{
    bouwEnStart();
    // D is removed while the window is open, which leaves nothing to offer. The command must then
    // say so in the log and open no empty list, as GEEN_DIALOOG checks.
    ASSERT_EQ(app.verwijderVerzameling(app.geefVerzameling(1, wxS("D"), false), 0), 0);
    kies("C");
    selecteer({rij("NE555")});
    LogVanger log;
    GEEN_DIALOOG(opdracht(10140));
    EXPECT_TRUE(log.bevat(wxS("There is no other collection"))) << log.alles();
    EXPECT_EQ(items("C").size(), 5u);
}

// ------------------------------------------------------------ the selection after a refresh

namespace
{
    enum class Verversing
    {
        Verplaatsen,
        Verwijderen,
        Knippen,
        Zoeken,
        ProjektRegelVerplaatsen,
    };

    // One case of the refresh test. gekozen and daarna hold keys of the form "R1|0805". The test
    // sorts what it finds but not daarna, so several expected keys have to be written in sorted
    // order. naam becomes part of the test name and may hold only letters, digits and underscores.
    struct VerversGeval
    {
        const char* naam;
        Verversing opdracht;
        std::vector<std::string> gekozen;
        std::vector<std::string> daarna;
    };

    // gtest finds this function through the namespace of the type and prints the case name;
    // without it a failing case would be shown as raw bytes.
    void PrintTo(const VerversGeval& geval, std::ostream* uit)
    {
        *uit << geval.naam;
    }

    class VerversTest : public BulkTest, public ::testing::WithParamInterface<VerversGeval>
    {
    };
}

// Every command that reads the rows again with fewer of them: afterwards the
// same items are selected, or none, never the item that took a row's place;
// so a Delete right after it deletes only what the user chose.
TEST_P(VerversTest, DezelfdeItemsOfGeenBlijvenGekozen)
{
    const VerversGeval& geval = GetParam();
    const bool projekt = geval.opdracht == Verversing::ProjektRegelVerplaatsen;
    bouwEnStart();
    if (projekt)
    {
        // P1 gets a line before R1's, so that a line goes from above it.
        wijsToe("NE555", "DIP8", "P1", 1, "first");
        // Switching to the project after the extra line was stored makes the grid read that line
        // too.
        kiesProjekt("P1");
    }
    // The quick search of the name field is on the extensive page.
    if (geval.opdracht == Verversing::Zoeken)
    {
        venster->zoekNotebook->SetSelection(2);
        MorvikTest::verwerkEvents(50);
    }
    MorvikGridBasis* tabel = venster->geefGridBasis();
    wxGrid* grid = venster->geefGrid();
    // Identifies a row by its contents, because row numbers shift when rows disappear. The same
    // lambda serves before and after the command, so comparing its results tells whether the item
    // stayed selected or only the row number did.
    auto sleutel = [&](int r) {
        if (projekt)
            return s(tabel->geefProjektOnderdeelPtr(r)->onderdeel) + "|" + s(tabel->geefProjektOnderdeelPtr(r)->verpakking);
        return s(tabel->geefKomponentPtr(r)->naam) + "|" + s(tabel->geefKomponentPtr(r)->verpakking);
    };
    grid->ClearSelection();
    for (const std::string& item : geval.gekozen)
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            if (sleutel(r) == item)
                grid->SelectRow(r, true);
    // Checks that each wanted key was found in exactly one row; a misspelt key would otherwise
    // give a test that passes with nothing selected.
    ASSERT_EQ(grid->GetSelectedRows().size(), geval.gekozen.size());

    switch (geval.opdracht)
    {
    case Verversing::Verplaatsen:
        // R1/0805 and 10K are in no project and not in D, so the target list is the only dialog to
        // expect.
        wxTEST_DIALOG(opdracht(10140), KiesUitLijst(wxS("D")));
        break;
    case Verversing::ProjektRegelVerplaatsen:
        wxTEST_DIALOG(opdracht(10140), KiesUitLijst(wxS("P2")));
        break;
    case Verversing::Verwijderen:
        GEEN_DIALOOG(opdracht(wxID_DELETE));
        break;
    case Verversing::Knippen:
        GEEN_DIALOOG(opdracht(10139));
        break;
    case Verversing::Zoeken:
    {
        // Typed into the name field: the quick search keeps 10K and both R1.
        ASSERT_TRUE(MorvikTest::typIn(venster->naamVeld, wxS("1")));
        // The search follows the typing through events, so the test waits for the three remaining
        // rows. R2 is hidden by it, which leaves R1/0805 as the one selected item still in view.
        ASSERT_TRUE(MorvikTest::wachtTot([grid] { return grid->GetNumberRows() == 3; }));
        break;
    }
    }
    // Gives posted events a chance to run, so that the selection is read after any late change to
    // it.
    MorvikTest::verwerkEvents(20);

    std::vector<std::string> gekozen;
    for (int r : grid->GetSelectedRows())
        gekozen.push_back(sleutel(r));
    std::sort(gekozen.begin(), gekozen.end());
    EXPECT_EQ(gekozen, geval.daarna);
    // The second half deletes items of C and has no meaning for project lines.
    if (projekt)
        return;
    // The user's next Delete: only what is still chosen goes.
    const std::vector<std::string> voor = items("C");
    // With nothing selected the command may be disabled, and then nothing must go. With something
    // selected it may delete just that.
    if (ingeschakeld(wxID_DELETE))
        GEEN_DIALOOG(opdracht(wxID_DELETE));
    const std::vector<std::string> na = items("C");
    // Compares the lists before and after. The quantity is cut off at the last bar, so
    // "R1|0805|10" becomes "R1|0805" and matches the keys of the case. items is sorted, so weg is
    // in the order that daarna needs.
    std::vector<std::string> weg;
    for (const std::string& item : voor)
        if (std::find(na.begin(), na.end(), item) == na.end())
            weg.push_back(item.substr(0, item.rfind('|')));
    EXPECT_EQ(weg, geval.daarna);
}

INSTANTIATE_TEST_SUITE_P(
    Opdrachten, VerversTest,
    ::testing::Values(VerversGeval{"verplaatsen", Verversing::Verplaatsen, {"R1|0805"}, {}},
                      VerversGeval{"tweeVerplaatsen", Verversing::Verplaatsen, {"10K|0805", "R1|0805"}, {}},
                      VerversGeval{"verwijderen", Verversing::Verwijderen, {"R1|0805"}, {}},
                      VerversGeval{"knippen", Verversing::Knippen, {"R1|0805"}, {}},
                      VerversGeval{"zoeken", Verversing::Zoeken, {"R1|0805", "R2|0805"}, {"R1|0805"}},
                      VerversGeval{"projektRegel", Verversing::ProjektRegelVerplaatsen, {"R1|0603"}, {}}),
    [](const ::testing::TestParamInfo<VerversGeval>& info) { return std::string(info.param.naam); });

// ------------------------------------------------------------ cell contents and pictures

namespace
{
    // A small plain picture; the red value makes one differ from another. An image made in memory
    // has no file type of its own, so it is marked as PNG here.
    wxImage beeld(unsigned char rood)
    {
        wxImage b(20, 10);
        b.SetRGB(wxRect(0, 0, 20, 10), rood, 10, 10);
        b.SetType(wxBITMAP_TYPE_PNG);
        return b;
    }

    // Writes the bytes with their count, so zero bytes inside the contents, as in the PNG header
    // below, are kept. The file is closed when the function returns and can be read at once
    // through the path.
    wxString schrijf(const char* naam, const std::string& inhoud)
    {
        const wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("bestanden")) + wxS("/") + wxString::FromUTF8(naam);
        wxFile bestand(pad, wxFile::write);
        bestand.Write(inhoud.data(), inhoud.size());
        return pad;
    }

    wxString schrijfBeeld(const char* naam, wxBitmapType type)
    {
        const wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("beelden")) + wxS("/") + wxString::FromUTF8(naam);
        // EXPECT and not ASSERT, because ASSERT can be used only in functions that return nothing.
        EXPECT_TRUE(beeld(200).SaveFile(pad, type));
        return pad;
    }

    // The CRC-32 that PNG wants after each chunk, bit by bit from the low end. The bytes are taken
    // as unsigned, as a negative char would spoil the upper bits of the running value.
    uint32_t crc32(const std::string& data)
    {
        uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char c : data)
        {
            crc ^= c;
            // 0 - (crc & 1) is all ones when the low bit is set and zero when it is not, so the
            // polynomial is applied only when a one is shifted out.
            for (int i = 0; i < 8; ++i)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

    // A PNG of a few dozen bytes whose header declares the size.
    std::string pngKop(uint32_t breedte, uint32_t hoogte)
    {
        // PNG numbers have the highest byte first: 13 becomes the bytes 0, 0, 0, 13.
        auto be = [](uint32_t n) { return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; };
        // The chunk data is 4 bytes width, 4 bytes height and the 5 bytes for bit depth 8, colour
        // type 2 (RGB), compression, filter and interlacing: 13 together, the length written
        // before it.
        const std::string ihdr = std::string("IHDR") + be(breedte) + be(hoogte) + std::string{8, 2, 0, 0, 0};
        // The length leaves out the four letters of the chunk type while the checksum includes
        // them. There is no picture data, so a reader can learn the declared size but not load a
        // picture.
        return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + ihdr + be(crc32(ihdr)) + be(0) + "IEND" + be(crc32("IEND"));
    }
}

TEST_F(BulkTest, AfbeeldingKolomLeegtDrieRijenInEenOpdracht)
{
    bouwEnStart();
    app.beginTransaktie();
    // The package follows from the first letter: NE555 is the one in DIP8, the other two are in
    // 0805.
    for (const char* naam : {"10K", "NE555", "R2"})
        ASSERT_EQ(app.veranderAfbeelding(lees("C", naam, naam[0] == 'N' ? "DIP8" : "0805"), 0, beeld(100), 0), 0);
    app.commitTransaktie();
    venster->verversGrid(true);
    auto metBeeld = [&] { return getal(wxS("select count(*) from ") + c.naam + wxS(" where afbeelding is not null")); };
    ASSERT_EQ(metBeeld(), 3);
    selecteer({rij("10K"), rij("NE555"), rij("R2")});
    // The column of the cursor decides what wxID_REMOVE clears, here the pictures of column 3. The
    // rows are selected once more afterwards, so the command is sure to meet three selected rows
    // wherever the cursor went.
    venster->geefGrid()->SetGridCursor(rij("NE555"), 3);
    selecteer({rij("10K"), rij("NE555"), rij("R2")});
    ASSERT_TRUE(ingeschakeld(wxID_REMOVE));
    GEEN_DIALOOG(opdracht(wxID_REMOVE));
    EXPECT_EQ(metBeeld(), 0);
    // All three went in the command's one transaction: one undo brings
    // them back.
    GEEN_DIALOOG(opdracht(wxID_UNDO));
    EXPECT_EQ(metBeeld(), 3);
}

TEST_F(BulkTest, PrijsKolomAlleenDeHuidigeRij)
{
    bouwEnStart();
    for (wxLanguage taal : {wxLANGUAGE_ENGLISH_US, wxLANGUAGE_DUTCH})
    {
        // The two languages write a price with a different decimal sign, a point and a comma, and
        // clearing must work under both. The locale object puts the former setting back at the end
        // of each round.
        wxLocale locale;
        if (!locale.Init(taal, wxLOCALE_DONT_LOAD_DEFAULT))
            GTEST_SKIP() << "locale not installed";
        app.beginTransaktie();
        // Every price is set back to 0.5, because the first round left that of R2 at zero and the
        // check would otherwise pass in the second without any change.
        ASSERT_EQ(app.executeEnkel(wxS("update ") + c.naam + wxS(" set eenheidprijs=0.5")), 0);
        app.commitTransaktie();
        venster->verversGrid(true);
        // The cursor stands on R2 while three rows are selected. For the price the cursor's row
        // alone is cleared, unlike the pictures, where the selected rows are cleared.
        venster->geefGrid()->SetGridCursor(rij("R2"), 9);
        selecteer({rij("10K"), rij("R2"), rij("NE555")});
        LogVanger log;
        GEEN_DIALOOG(opdracht(wxID_REMOVE));
        EXPECT_EQ(rijen(wxS("select naam from ") + c.naam + wxS(" where eenheidprijs==0")), (std::vector<std::string>{"R2"}))
            << taal << log.alles();
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    }
}

TEST_F(BulkTest, ProjektKolomGebruiktAlleenDeHuidigeRij)
{
    bouwEnStart();
    kiesProjekt("P1");
    wxGrid* grid = venster->geefGrid();
    ASSERT_GE(grid->GetNumberRows(), 2);
    // Column 7 is the used quantity and the cursor is on row 1, with rows 0 and 1 selected. The
    // lines start with 2 and 1 used, so a zero afterwards can come only from this command.
    grid->SetGridCursor(1, 7);
    selecteer({0, 1});
    GEEN_DIALOOG(opdracht(wxID_REMOVE));
    const std::string onderdeel = s(venster->geefGridBasis()->geefProjektOnderdeelPtr(1)->onderdeel);
    const Projekt p = app.geefProjekt(1, wxS("P1"), 0);
    EXPECT_EQ(rijen(wxS("select onderdeel from ") + p.zicht + wxS(" where gebruikt==0")),
              (std::vector<std::string>{onderdeel}));
}

TEST_F(BulkTest, MislukteVerwijderingHerstelt)
{
    bouwEnStart();
    app.beginTransaktie();
    for (const char* naam : {"10K", "NE555", "R2"})
        ASSERT_EQ(app.veranderAfbeelding(lees("C", naam, naam[0] == 'N' ? "DIP8" : "0805"), 0, beeld(100), 0), 0);
    app.commitTransaktie();
    venster->verversGrid(true);
    selecteer({rij("10K"), rij("NE555"), rij("R2")});
    // The trigger is put on the second item in the grid's own order of selected rows, so that a
    // picture can already have been removed when the failure comes. Only then does the test show
    // that earlier work is restored.
    const wxArrayInt volgorde = venster->geefGrid()->GetSelectedRows();
    ASSERT_EQ(volgorde.size(), 3u);
    const wxString tweede = venster->geefGridBasis()->geefKomponentPtr(volgorde[1])->naam;
    app.beginTransaktie();
    // Fires just for a change of the picture column of that one item, so other updates and the
    // other two pictures go through.
    ASSERT_EQ(app.executeEnkel(wxS("create trigger weiger before update of afbeelding on ") + c.naam +
                               wxS(" when old.naam==") + SQLite3Basis::maakTekstLiteraal(tweede) +
                               wxS(" begin select raise(abort,'nee'); end")),
              0);
    app.commitTransaktie();
    auto metBeeld = [&] { return getal(wxS("select count(*) from ") + c.naam + wxS(" where afbeelding is not null")); };
    // Two rounds, without and with a save point set. The first must leave all three pictures in
    // place, which is also what the second starts from.
    for (bool savePoint : {false, true})
    {
        SCOPED_TRACE(savePoint);
        if (savePoint)
        {
            ASSERT_EQ(app.schakelSafePoint(1), 0);
        }
        selecteer({rij("10K"), rij("NE555"), rij("R2")});
        LogVanger log;
        // Called directly and not through the menu, to see the return value: nonzero stands for
        // failure.
        EXPECT_NE(venster->verwijderAfbeeldingInHuidigeSelektie(), 0);
        EXPECT_EQ(metBeeld(), 3);
        EXPECT_EQ(veld(4), "Error removing the images.");
        EXPECT_TRUE(log.bevat(wxS("Error removing the associated image for item"))) << log.alles();
        if (savePoint)
        {
            ASSERT_EQ(app.schakelSafePoint(0), 0);
        }
    }
}

TEST_F(BulkTest, AlleenLezenVerwijdertNietsEnMeldtNiets)
{
    bouwEnStart();
    selecteer({rij("10K")});
    app.zetAlleenLezen(true);
    EXPECT_FALSE(ingeschakeld(10176));
    // The command is disabled, so the method is called directly to check that it refuses by itself
    // as well.
    EXPECT_NE(venster->verwijderAfbeeldingInHuidigeSelektie(), 0);
    app.zetAlleenLezen(false);
    EXPECT_EQ(veld(4).find("Removed"), std::string::npos) << veld(4);
}

TEST_F(BulkTest, VerwijderAfbeeldingenMeldtHetAantal)
{
    bouwEnStart();
    app.beginTransaktie();
    ASSERT_EQ(app.veranderAfbeelding(lees("C", "NE555", "DIP8"), 0, beeld(100), 0), 0);
    app.commitTransaktie();
    venster->verversGrid(true);
    selecteer({rij("10K"), rij("NE555")});
    ASSERT_TRUE(ingeschakeld(10176));
    GEEN_DIALOOG(opdracht(10176));
    // Two rows were selected and only NE555 had been given a picture, so the number follows the
    // selected items.
    EXPECT_EQ(veld(4), "Removed 2 images");
    EXPECT_EQ(getal(wxS("select count(*) from ") + c.naam + wxS(" where afbeelding is not null")), 0);
}

TEST_F(BulkTest, DubbelKlikGeeftEenItemZonderBeeldEenBeeld)
{
    bouwEnStart();
    // The bar-code picture stays as it was.
    app.beginTransaktie();
    // The second argument chooses the picture: 1 is the bar-code picture, 0 in the other tests the
    // picture of the item.
    ASSERT_EQ(app.veranderAfbeelding(lees("C", "NE555", "DIP8"), 1, beeld(50), 0), 0);
    app.commitTransaktie();
    venster->verversGrid(true);
    // The stored bytes are compared as hex text, so any rewriting of the bar-code picture would
    // show, even one that looks the same.
    const auto streepjes = [&] {
        return tekst(wxS("select hex(streepjesAfbeelding) from ") + c.naam + wxS(" where naam=='NE555'"));
    };
    const std::string voor = streepjes();
    ASSERT_FALSE(voor.empty());
    const wxString png = schrijfBeeld("nieuw.png", wxBITMAP_TYPE_PNG);
    // The double click is made up and sent to the window with the row of NE555 and picture column
    // 3; the file dialog it opens is answered with the new PNG.
    wxGridEvent klik(MorvikVensterDB::ID_GRID, wxEVT_GRID_CELL_LEFT_DCLICK, venster->geefGrid(), rij("NE555"), 3);
    wxTEST_DIALOG(venster->ProcessWindowEvent(klik), KiesBestand(png));
    EXPECT_EQ(getal(wxS("select count(*) from ") + c.naam + wxS(" where naam=='NE555' and afbeelding is not null")), 1);
    EXPECT_EQ(streepjes(), voor);

    // Another column, and the project view, go on to the grid's own handling.
    wxGridEvent naam(MorvikVensterDB::ID_GRID, wxEVT_GRID_CELL_LEFT_DCLICK, venster->geefGrid(), 0, 1);
    GEEN_DIALOOG(venster->ProcessWindowEvent(naam));
    // Skipped means that the window's handler passed the event on. Column 1 shows it for the
    // collection view and, below, column 3 for the project view, where a picture cell is not
    // changed this way.
    EXPECT_TRUE(naam.GetSkipped());
    kiesProjekt("P1");
    wxGridEvent projekt(MorvikVensterDB::ID_GRID, wxEVT_GRID_CELL_LEFT_DCLICK, venster->geefGrid(), 0, 3);
    GEEN_DIALOOG(venster->ProcessWindowEvent(projekt));
    EXPECT_TRUE(projekt.GetSkipped());
}

// ------------------------------------------------------------ the cut

TEST_F(BulkTest, KnippenZonderOpmaakHoudtDeCellen)
{
    bouwEnStart();
    // Column 11 is the description: the cursor's column tells the cut which cells to take from the
    // selected rows. Cancelling the question leaves both texts as they were.
    venster->geefGrid()->SetGridCursor(rij("10K"), 11);
    selecteer({rij("10K"), rij("NE555")});
    ASSERT_TRUE(ingeschakeld(wxID_CUT));
    wxTEST_DIALOG(opdracht(wxID_CUT), BeantwoordBericht(wxID_CANCEL));
    EXPECT_EQ(rijen(wxS("select beschrijving from ") + c.naam + wxS(" where naam in ('10K','NE555') order by naam")),
              (std::vector<std::string>{"10k resistor", "timer"}));
}

TEST_F(BulkTest, KnippenDatKopieerdeLeegtDeCellen)
{
    bouwEnStart();
    venster->geefGrid()->SetGridCursor(rij("10K"), 11);
    selecteer({rij("10K"), rij("NE555")});
    wxTEST_DIALOG(opdracht(wxID_CUT), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(rijen(wxS("select beschrijving from ") + c.naam + wxS(" where naam in ('10K','NE555') order by naam")),
              (std::vector<std::string>{"", ""}));
    // The table is still in batch mode after the cut, unlike after Set Item, where it has ended.
    EXPECT_TRUE(venster->geefGridBasis()->isBatchModus());
    // If the clipboard cannot be opened or holds no text the check of its contents is passed over;
    // the checks in the file count all the same. Each cut cell is expected to end with a line
    // break.
    if (wxTheClipboard->Open())
    {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
        {
            const std::string geknipt = s(data.GetText());
            EXPECT_NE(geknipt.find("10k resistor\n"), std::string::npos) << geknipt;
            EXPECT_NE(geknipt.find("timer\n"), std::string::npos) << geknipt;
        }
        wxTheClipboard->Close();
    }
    // Undo takes the cut back.
    GEEN_DIALOOG(opdracht(wxID_UNDO));
    // No item of C starts with an empty description, so zero empty ones means that both came back.
    EXPECT_EQ(getal(wxS("select count(*) from ") + c.naam + wxS(" where beschrijving==''")), 0);
}

// ------------------------------------------------------------ items from picture files

TEST_F(BulkTest, AfbeeldingenWordenItems)
{
    bouwEnStart();
    const wxString png = schrijfBeeld("eerste.png", wxBITMAP_TYPE_PNG);
    const wxString txt = schrijf("lees mij.txt", "no picture\n");
    const wxString jpg = schrijfBeeld("tweede.jpg", wxBITMAP_TYPE_JPEG);
    // Stands in for the choice of files: it fills the list and returns true as for a confirmed
    // choice. It captures the paths by reference, so it may run only while this test's variables
    // exist.
    venster->fotoLijstNaad = [&](wxArrayString& paden) {
        paden.Add(png);
        paden.Add(txt);
        paden.Add(jpg);
        return true;
    };
    std::vector<std::string> titels;
    LogVanger log;
    // The dialogs come in the order of the files, one for each picture that could be read. The
    // text file gets none, so two item dialogs follow the collection list although three paths
    // were given.
    wxTEST_DIALOG(opdracht(10150), KiesUitLijst(wxS("C")), VulAfbeeldingItem(wxS("P1X"), wxS("0805"), wxID_OK, &titels),
                  VulAfbeeldingItem(wxS("P2X"), wxS("0805"), wxID_OK, &titels));
    ASSERT_EQ(titels.size(), 2u);
    EXPECT_NE(titels[0].find("#1 of #3"), std::string::npos) << titels[0];
    // The JPEG is the third file but the second dialog: the first number counts pictures shown,
    // the second counts the files given, the text file included.
    EXPECT_NE(titels[1].find("#2 of #3"), std::string::npos) << titels[1];
    EXPECT_TRUE(log.bevat(wxS("\"lees mij\""))) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("is not an image that can be processed by this application."))) << log.alles();
    EXPECT_EQ(getal(wxS("select count(*) from ") + c.naam + wxS(" where naam in ('P1X','P2X') and afbeelding is not null")),
              2);
}

TEST_F(BulkTest, AfbeeldingVanEenAanwezigItem)
{
    bouwEnStart();
    const wxString png = schrijfBeeld("r1.png", wxBITMAP_TYPE_PNG);
    venster->fotoLijstNaad = [&](wxArrayString& paden) {
        paden.Add(png);
        return true;
    };
    // No: the same dialog again, with what was entered; then another name.
    std::string weer;
    // The answer No brings the item dialog back. weer receives the name standing in it before R9
    // is typed, which shows that the entry R1 was not lost.
    wxTEST_DIALOG(opdracht(10150), KiesUitLijst(wxS("C")), VulAfbeeldingItem(wxS("R1"), wxS("0805"), wxID_OK, nullptr, 3),
                  BeantwoordBericht(wxID_NO), VulAfbeeldingItem(wxS("R9"), wxS("0805"), wxID_OK, nullptr, 1, &weer));
    EXPECT_EQ(weer, "R1");
    EXPECT_EQ(lees("C", "R9", "0805").aantal, 1);
    // The quantity 3 entered before the No was not added to R1; in the second run, answered with
    // Yes, it is: 10 + 3 = 13.
    EXPECT_EQ(lees("C", "R1", "0805").aantal, 10);
    // Yes: the quantity is added.
    wxTEST_DIALOG(opdracht(10150), KiesUitLijst(wxS("C")), VulAfbeeldingItem(wxS("R1"), wxS("0805"), wxID_OK, nullptr, 3),
                  BeantwoordBericht(wxID_YES));
    EXPECT_EQ(lees("C", "R1", "0805").aantal, 13);
}

// A quantity added to an item already in the file that would pass the
// largest quantity is refused in words and the item left as it was; the
// other pictures of the run are stored all the same.
TEST_F(BulkTest, TeGrootAantalBijEenAanwezigItemHoudtDeRestVanDeRun)
{
    app.beginTransaktie();
    // The table stores the package as an id, so it is looked up by name; this leaves R1/0603
    // unchanged. Adding 10 to 2147483640 gives 2147483650, three above the largest 32-bit signed
    // value.
    ASSERT_EQ(app.executeEnkel(wxS("update ") + c.naam + wxS(" set aantal=2147483640 where naam=='R1' and verpakking==") +
                               wxS("(select id from verpakkingen where naam=='0805')")),
              0);
    app.commitTransaktie();
    bouwEnStart();
    const wxString nieuw = schrijfBeeld("nieuw.png", wxBITMAP_TYPE_PNG);
    const wxString r1 = schrijfBeeld("r1.png", wxBITMAP_TYPE_PNG);
    venster->fotoLijstNaad = [&](wxArrayString& paden) {
        paden.Add(nieuw);
        paden.Add(r1);
        return true;
    };
    LogVanger log;
    wxTEST_DIALOG(opdracht(10150), KiesUitLijst(wxS("C")), VulAfbeeldingItem(wxS("N1"), wxS("0805"), wxID_OK, nullptr, 5),
                  VulAfbeeldingItem(wxS("R1"), wxS("0805"), wxID_OK, nullptr, 10), BeantwoordBericht(wxID_YES));
    EXPECT_TRUE(log.bevat(wxS("cannot be raised by 10"))) << log.alles();
    EXPECT_EQ(lees("C", "R1", "0805").aantal, 2147483640);
    EXPECT_EQ(lees("C", "N1", "0805").aantal, 5);
}

TEST_F(BulkTest, TweeGelijkeItemsInEenRunWordenAllebeiGeschreven)
{
    bouwEnStart();
    const wxString a = schrijfBeeld("a.png", wxBITMAP_TYPE_PNG);
    const wxString b = schrijfBeeld("b.png", wxBITMAP_TYPE_PNG);
    const wxString c3 = schrijfBeeld("c.png", wxBITMAP_TYPE_PNG);
    venster->fotoLijstNaad = [&](wxArrayString& paden) {
        paden.Add(a);
        paden.Add(b);
        paden.Add(c3);
        return true;
    };
    // X1 is not in the file when the run starts, so the question at the second picture is about
    // the item entered just before it. With Yes the two become one item of 1 + 2 = 3.
    wxTEST_DIALOG(opdracht(10150), KiesUitLijst(wxS("C")), VulAfbeeldingItem(wxS("X1"), wxS("0805"), wxID_OK, nullptr, 1),
                  VulAfbeeldingItem(wxS("X1"), wxS("0805"), wxID_OK, nullptr, 2), BeantwoordBericht(wxID_YES),
                  VulAfbeeldingItem(wxS("X2"), wxS("0805"), wxID_OK, nullptr, 4));
    EXPECT_EQ(lees("C", "X1", "0805").aantal, 3);
    EXPECT_EQ(lees("C", "X2", "0805").aantal, 4);
}

TEST_F(BulkTest, AnnulerenInDeVijfdeDialoogSchrijftNiets)
{
    bouwEnStart();
    wxArrayString vijf;
    for (const char* naam : {"1.png", "2.png", "3.png", "4.png", "5.png"})
        vijf.Add(schrijfBeeld(naam, wxBITMAP_TYPE_PNG));
    venster->fotoLijstNaad = [&](wxArrayString& paden) {
        paden = vijf;
        return true;
    };
    const std::vector<std::string> voor = items("C");
    // Four items are confirmed and the fifth dialog is cancelled. Nothing at all may be stored, so
    // writing has to wait until the last dialog is answered.
    wxTEST_DIALOG(opdracht(10150), KiesUitLijst(wxS("C")), VulAfbeeldingItem(wxS("Y1"), wxS("0805")),
                  VulAfbeeldingItem(wxS("Y2"), wxS("0805")), VulAfbeeldingItem(wxS("Y3"), wxS("0805")),
                  VulAfbeeldingItem(wxS("Y4"), wxS("0805")), VulAfbeeldingItem(wxS(""), wxS(""), wxID_CANCEL));
    EXPECT_EQ(items("C"), voor);
}

TEST_F(BulkTest, EenReusachtigBeeldWordtNietGeladen)
{
    bouwEnStart();
    // As plain RGB this picture would take 30000 x 30000 x 3 bytes, 2.7 GB. The file holds no
    // picture data, so a refusal for its size can rest only on the header.
    const wxString reus = schrijf("reus.png", pngKop(30000, 30000));
    const wxString klein = schrijfBeeld("klein.png", wxBITMAP_TYPE_PNG);
    venster->fotoLijstNaad = [&](wxArrayString& paden) {
        paden.Add(reus);
        paden.Add(klein);
        return true;
    };
    LogVanger log;
    std::vector<std::string> titels;
    wxTEST_DIALOG(opdracht(10150), KiesUitLijst(wxS("C")),
                  VulAfbeeldingItem(wxS("Z1"), wxS("0805"), wxID_OK, &titels));
    EXPECT_TRUE(log.bevat(wxS("too large"))) << log.alles();
    ASSERT_EQ(titels.size(), 1u);
    // The refused file gets no dialog and does not use up a number, but still counts in the total.
    EXPECT_NE(titels[0].find("#1 of #2"), std::string::npos) << titels[0];
    EXPECT_EQ(lees("C", "Z1", "0805").aantal, 1);
}

// ------------------------------------------------------------ find and replace

namespace
{
    class VindTest : public BulkTest
    {
    protected:
        void openDialoog(int id)
        {
            wxTheClipboard->Clear();
            // The find dialog is not modal: it stays open while the test goes on, and GEEN_DIALOOG
            // guards against a modal one appearing.
            GEEN_DIALOOG(opdracht(id));
            ASSERT_NE(venster->geefVindVervangDialoog(), nullptr);
        }

        // Does what the dialog does when a button is pressed: the shared find data is updated and
        // then the event with the same values is sent. The dialog must be open, as its id is used.
        // Flags without wxFR_DOWN search upwards.
        void stuur(wxEventType soort, const wxString& zoek, int vlaggen = wxFR_DOWN, const wxString& vervang = wxString())
        {
            venster->vindData.SetFindString(zoek);
            venster->vindData.SetReplaceString(vervang);
            venster->vindData.SetFlags(vlaggen);
            wxFindDialogEvent ev(soort, venster->geefVindVervangDialoog()->GetId());
            ev.SetEventObject(venster->geefVindVervangDialoog());
            ev.SetFindString(zoek);
            ev.SetReplaceString(vervang);
            ev.SetFlags(vlaggen);
            venster->ProcessWindowEvent(ev);
        }

        // The one selected row, -1 for none or several.
        int geselekteerd()
        {
            const wxArrayInt r = venster->geefGrid()->GetSelectedRows();
            return r.size() == 1 ? r[0] : -1;
        }

        // Rows of the collection view whose record holds the term.
        std::vector<int> treffers(const wxString& term)
        {
            // The records themselves are asked, apart from the find command, so the expected rows
            // do not depend on the code being tested. They come in the order of the grid.
            std::vector<int> r;
            for (int i = 0; i < venster->geefGrid()->GetNumberRows(); ++i)
                if (venster->geefGridBasis()->geefKomponentPtr(i)->zoekTekst(term, false, false))
                    r.push_back(i);
            return r;
        }
    };
}

TEST_F(VindTest, VolgendeTrefferEnWeerVanVoren)
{
    bouwEnStart();
    const std::vector<int> rijen = treffers(wxS("R2"));
    ASSERT_EQ(rijen.size(), 1u);
    // "Drawer 1" is in every row; "r1" in the two R1 rows and in R1/0805's
    // description only once more.
    const std::vector<int> r1 = treffers(wxS("R1"));
    ASSERT_EQ(r1.size(), 2u);
    openDialoog(10143);
    stuur(wxEVT_FIND, wxS("R1"));
    EXPECT_EQ(geselekteerd(), r1[0]);
    EXPECT_EQ(veld(3), "Found an occurrence of \"R1\" ");
    stuur(wxEVT_FIND_NEXT, wxS("R1"));
    EXPECT_EQ(geselekteerd(), r1[1]);
    // Past the last match the search reports the end once, and the next Find Next begins again at
    // the first match.
    stuur(wxEVT_FIND_NEXT, wxS("R1"));
    EXPECT_EQ(veld(3), "No more occurrences of \"R1\" were found in the selection");
    stuur(wxEVT_FIND_NEXT, wxS("R1"));
    EXPECT_EQ(geselekteerd(), r1[0]);

    // A first search upwards without any match starts below row 0.
    stuur(wxEVT_FIND, wxS("nowhere"), 0);
    EXPECT_EQ(veld(3), "No more occurrences of \"nowhere\" were found in the selection");
    stuur(wxEVT_FIND, wxS("elsewhere"), wxFR_DOWN);
    EXPECT_EQ(veld(3), " \"elsewhere\" was not found in the selection");
}

// A view longer than the window: the second match lies where the grid's
// first row is out of sight, and after "No more occurrences" the next Find
// wraps to the first match. Each find leaves that row marked once the grid
// has drawn itself again (and the reselection a refill makes has run),
// also at the wrap and in the rounds after it.
TEST_F(VindTest, WeerVanVorenMarkeertDeEersteTreffer)
{
    app.beginTransaktie();
    // Names F000 to F149 are padded with zeros so they sort by number. With the five first items
    // and the two "zap" items the view has 157 rows, more than the window can show.
    for (int i = 0; i < 150; ++i)
        item(c, wxString::Format("F%03d", i).utf8_str(), "0805", 1, "filler");
    item(c, "AA", "0805", 1, "zap");
    item(c, "ZZ", "0805", 1, "zap");
    app.commitTransaktie();
    bouwEnStart();
    const std::vector<int> rijen = treffers(wxS("zap"));
    ASSERT_EQ(rijen.size(), 2u);
    wxGrid* grid = venster->geefGrid();
    // The second match lies below what the window shows.
    ASSERT_FALSE(grid->IsVisible(rijen[1], 0, false));
    openDialoog(10143);
    // The grid drawn after the find, and a reselection it asked for run.
    const auto markeert = [&](int rij) {
        // Polls until three things hold together: no reselection is waiting, reselection is
        // blocked, and the wanted row is the one selected. The right row alone would not do, since
        // a pending reselection could still change it.
        return MorvikTest::wachtTot([&] {
            grid->Update();
            return !venster->selektieHerstelGepost && venster->selektieHerstelGeblokkeerd && geselekteerd() == rij;
        });
    };
    for (int ronde = 0; ronde < 3; ++ronde)
    {
        SCOPED_TRACE(ronde);
        // The first round starts a new search; the later ones go on after "No more occurrences"
        // and so test the wrap.
        stuur(ronde == 0 ? wxEVT_FIND : wxEVT_FIND_NEXT, wxS("zap"));
        EXPECT_TRUE(markeert(rijen[0])) << "marked " << geselekteerd();
        EXPECT_EQ(veld(3), "Found an occurrence of \"zap\" ");
        stuur(wxEVT_FIND_NEXT, wxS("zap"));
        EXPECT_EQ(veld(3), "Found an occurrence of \"zap\" ");
        // Out of sight of the first row: the reselection waits.
        EXPECT_EQ(geselekteerd(), rijen[1]);
        stuur(wxEVT_FIND_NEXT, wxS("zap"));
        EXPECT_EQ(veld(3), "No more occurrences of \"zap\" were found in the selection");
    }
}

TEST_F(VindTest, HeelWoordEnHoofdletters)
{
    bouwEnStart();
    openDialoog(10143);
    stuur(wxEVT_FIND, wxS("10k"), wxFR_DOWN | wxFR_WHOLEWORD);
    // "10k resistor" is no whole-word match; the name 10K is, without case.
    EXPECT_EQ(geselekteerd(), rij("10K"));
    // Whole word means that a whole field equals the term: "resistor" is a separate word in two
    // descriptions, yet no field consists of it alone. A failed search leaves no row selected.
    stuur(wxEVT_FIND, wxS("resistor"), wxFR_DOWN | wxFR_WHOLEWORD);
    EXPECT_EQ(geselekteerd(), -1);
    stuur(wxEVT_FIND, wxS("10k"), wxFR_DOWN | wxFR_WHOLEWORD | wxFR_MATCHCASE);
    EXPECT_EQ(geselekteerd(), -1);
}

TEST_F(VindTest, VervangenHoudtDeRestVanHetVeld)
{
    app.beginTransaktie();
    item(c, "Q7", "0805", 1, "Resistor q7x Red");
    app.commitTransaktie();
    bouwEnStart();
    openDialoog(wxID_REPLACE);
    // The search ignores case, so "Q7X" finds "q7x" inside the description. Just those three
    // characters are replaced, with the text before and after kept.
    stuur(wxEVT_FIND_REPLACE, wxS("Q7X"), wxFR_DOWN, wxS("Q8"));
    EXPECT_EQ(s(lees("C", "Q7", "0805").beschrijving), "Resistor Q8 Red");
    EXPECT_EQ(geselekteerd(), rij("Q7"));

    // A term only in the collection label: a warning and nothing stored.
    LogVanger log;
    const std::vector<std::string> voor = items("C");
    // With whole word and case both on, "C" fits nothing but the label of the collection, which
    // cannot be changed through a row.
    stuur(wxEVT_FIND_REPLACE, wxS("C"), wxFR_DOWN | wxFR_WHOLEWORD | wxFR_MATCHCASE, wxS("Q"));
    EXPECT_TRUE(log.bevat(wxS("The term was found but could not be changed. Is it a read-only term?"))) << log.alles();
    EXPECT_EQ(items("C"), voor);

    // The same text twice is refused before any row.
    LogVanger log2;
    stuur(wxEVT_FIND_REPLACE_ALL, wxS("R2"), wxFR_DOWN, wxS("R2"));
    EXPECT_TRUE(log2.bevat(wxS("The search term is the same as the replace term."))) << log2.alles();
}

TEST_F(VindTest, ProjektItemNaamIsNietVeranderbaar)
{
    bouwEnStart();
    kiesProjekt("P1");
    openDialoog(wxID_REPLACE);
    LogVanger log;
    const std::vector<std::string> voor = lijnen("P1");
    // 0603 occurs in P1 only as the package of a line, which belongs to the item and not to the
    // project, so it is found but not replaced.
    stuur(wxEVT_FIND_REPLACE, wxS("0603"), wxFR_DOWN, wxS("0402"));
    EXPECT_TRUE(log.bevat(wxS("Is it a read-only term?"))) << log.alles();
    EXPECT_EQ(lijnen("P1"), voor);
    // The comments take it.
    stuur(wxEVT_FIND_REPLACE, wxS("keep"), wxFR_DOWN, wxS("kept"));
    EXPECT_EQ(lijnen("P1")[0], "R1|0603|2|kept");
}

TEST_F(VindTest, LeegGemaakteViewVindtNiets)
{
    bouwEnStart();
    openDialoog(10143);
    // Two finds leave the search standing on the second match. The query below then empties the
    // table under it, so the next Find starts from a row that no longer exists, first downwards
    // and then upwards.
    stuur(wxEVT_FIND, wxS("R1"));
    stuur(wxEVT_FIND_NEXT, wxS("R1"));
    // The view empties while the dialog stays open.
    venster->geefGridBasis()->zetNaamFilter(wxS("no such item"));
    venster->geefGridBasis()->query();
    ASSERT_EQ(venster->geefGridBasis()->geefAantalRijen(0), 0);
    stuur(wxEVT_FIND_NEXT, wxS("R1"));
    EXPECT_NE(veld(3).find("R1"), std::string::npos);
    EXPECT_EQ(geselekteerd(), -1);
    stuur(wxEVT_FIND_NEXT, wxS("R1"), 0);
    EXPECT_EQ(geselekteerd(), -1);
}

TEST_F(VindTest, AllesVervangenVanafDeGevondenRij)
{
    bouwEnStart();
    const std::vector<int> rijen = treffers(wxS("Drawer"));
    ASSERT_EQ(rijen.size(), 5u);
    openDialoog(wxID_REPLACE);
    EXPECT_FALSE(DialoogProef::schermafdruk(venster->geefVindVervangDialoog(), wxS("vervangen.png")).empty());
    // Find stops on the fourth row; Replace All goes on from there.
    for (int i = 0; i < 4; ++i)
        stuur(wxEVT_FIND_NEXT, wxS("Drawer"), wxFR_DOWN, wxS("Shelf"));
    ASSERT_EQ(geselekteerd(), 3);
    stuur(wxEVT_FIND_REPLACE_ALL, wxS("Drawer"), wxFR_DOWN, wxS("Shelf"));
    std::vector<std::string> verwacht;
    // Rows count from 0: the fourth find stopped on row 3, so rows 3 and 4 change and rows 0 to 2,
    // above the found one, keep "Drawer 1".
    for (int i = 0; i < 5; ++i)
        verwacht.push_back(i >= 3 ? "Shelf 1" : "Drawer 1");
    std::vector<std::string> nu;
    for (int i = 0; i < 5; ++i)
        nu.push_back(s(venster->geefGridBasis()->geefKomponentPtr(i)->lokatie));
    EXPECT_EQ(nu, verwacht);
    // The file must agree with the grid. The items shared one location text, so exactly two
    // showing the new one means that the others were not renamed along with them.
    EXPECT_EQ(getal(wxS("select count(*) from ") + app.geefVerzamelingZichtVanLabel(wxS("C")) +
                    wxS(" where lokatie=='Shelf 1'")),
              2);
    GEEN_DIALOOG(opdracht(wxID_UNDO));
    EXPECT_EQ(getal(wxS("select count(*) from ") + app.geefVerzamelingZichtVanLabel(wxS("C")) +
                    wxS(" where lokatie=='Shelf 1'")),
              0);
}
// Search and Replace opened with the grid's cursor on a cell the user
// clicked: the find text is the cell's text as it is shown, without the
// blanks the descriptor columns carry, and Find finds it.
TEST_F(VindTest, ZoekTekstUitDeCelZoalsGetoond)
{
    bouwEnStart();
    ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed";
    wxGrid* grid = venster->geefGrid();
    const int r = rij("NE555");
    struct Geval
    {
        int kolom;
        const char* tekst;
    };
    for (const Geval& geval : {Geval{0, "C"}, Geval{2, "DIP8"}, Geval{4, "Maker A"}})
    {
        SCOPED_TRACE(geval.kolom);
        ASSERT_TRUE(GridCelProef::klikOpCel(grid, r, geval.kolom));
        // The click travels through the event loop, so the test waits until the cursor has arrived
        // before it opens the dialog, which takes its text from that cell.
        ASSERT_TRUE(MorvikTest::wachtTot(
            [&] { return grid->GetGridCursorRow() == r && grid->GetGridCursorCol() == geval.kolom; }));
        // Emptied in each round, so the text found afterwards can come only from the cell and not
        // from the round before.
        venster->vindData.SetFindString(wxEmptyString);
        openDialoog(wxID_REPLACE);
        EXPECT_EQ(s(venster->vindData.GetFindString()), geval.tekst);
        stuur(wxEVT_FIND, venster->vindData.GetFindString(), wxFR_DOWN, venster->vindData.GetReplaceString());
        EXPECT_EQ(veld(3), std::string("Found an occurrence of \"") + geval.tekst + "\" ");
        wxFindDialogEvent dicht(wxEVT_FIND_CLOSE, venster->geefVindVervangDialoog()->GetId());
        dicht.SetEventObject(venster->geefVindVervangDialoog());
        venster->ProcessWindowEvent(dicht);
        // The close is completed through events. The next round must wait for it, because it has
        // to open a new dialog to take over the text of its own cell.
        MorvikTest::wachtTot([&] { return venster->geefVindVervangDialoog() == nullptr; });
    }
}
}
