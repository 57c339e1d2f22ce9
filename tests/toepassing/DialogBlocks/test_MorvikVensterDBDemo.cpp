// The "Demo database" command: from the menu it builds the demonstration
// database and shows it; a failed build leaves the window as it was.

#include "MorvikStatusBar.h"
#include "MorvikVensterDB.h"
#include "../morvikTestApplikatie.h"
#include "morvikdemo.h"
#include "morvikgrid.h"

#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <cstdlib>
#include <string>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // The text is copied out of the temporary UTF-8 buffer into a std::string, so results can be
    // compared with plain literals and print readably when a check fails.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // The using-declarations make these members public here, so a test can read and set them
    // directly; the behaviour stays that of MorvikVensterDB, constructors included.
    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::fabrikantVeld;
        using MorvikVensterDB::kolomAanpassing;
        using MorvikVensterDB::lokatieVeld;
        using MorvikVensterDB::verpakkingVeld;
        using MorvikVensterDB::verzamelingProjektKeuze;
    };

    // The information box: answered with OK, its caption and text kept.
    class OkBericht : public wxExpectModalBase<wxMessageDialog>
    {
    public:
        // Both strings belong to the caller and are held by reference, so they must outlive this
        // object.
        OkBericht(wxString& titel, wxString& tekst) : titel(titel), tekst(tekst) {}

    protected:
        // The method is const, yet it can fill the strings: constness of the object does not reach
        // what its reference members refer to. The returned wxID_OK is what the code showing the
        // box gets as its answer.
        int OnInvoked(wxMessageDialog* dialoog) const override
        {
            titel = dialoog->GetTitle();
            tekst = dialoog->GetMessage();
            return wxID_OK;
        }

    private:
        wxString& titel;
        wxString& tekst;
    };

    wxString schermafdrukPad(const char* naam)
    {
        // The folder is chosen once, at the first call, so later screenshots land beside the
        // first. A variable that is set but empty counts as not set; then a new folder is made.
        static const std::string map = [] {
            const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
            return gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        }();
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    class DemoVensterTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_FALSE(app.isOpen());
            venster = new ProefVenster(nullptr);
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(150);
        }

        void TearDown() override
        {
            if (app.isOpen())
            {
                // The window is stopped while the database is still open, and only then is the
                // database closed. A test whose build failed has nothing open and skips both.
                venster->morvikStop(false);
                app.sluit();
            }
            // Destroy only marks a top-level window for deletion; the events handled next give the
            // toolkit the idle time to delete it before the next test.
            venster->Destroy();
            MorvikTest::verwerkEvents(50);
        }

        std::string veld(int nummer) { return s(venster->geefStatusBar()->GetStatusText(nummer)); }

        // The command as the menu sends it, when its update rule lets it.
        bool kiesMenu(int id)
        {
            wxUpdateUIEvent vraag(id);
            vraag.SetEventObject(venster->GetMenuBar()->GetMenu(0));
            venster->ProcessWindowEvent(vraag);
            // GetSetEnabled tells whether a handler gave a verdict at all; without one the command
            // counts as available. On a refusal the menu event is not sent, so no dialog can open
            // and the caller needs no dialog hook.
            if (vraag.GetSetEnabled() && !vraag.GetEnabled())
                return false;
            wxCommandEvent menu(wxEVT_MENU, id);
            menu.SetEventObject(venster);
            venster->ProcessWindowEvent(menu);
            return true;
        }

        MorvikTestApplikatie& app = morvikApp();
        ProefVenster* venster = nullptr;
    };

    TEST_F(DemoVensterTest, TheMenuCommandBuildsAndShowsTheDemo)
    {
        // Another sizing mode than the demo's, to see it set back.
        venster->kolomAanpassing = 3;
        // Check only moves the mark and sends no menu event, which is why the mode itself is set
        // separately.
        venster->GetMenuBar()->Check(10113, true);

        wxString titel, tekst;
        bool gekozen = false;
        // The hook answers the modal box, which would otherwise wait for a user. The result is
        // assigned inside the macro because it takes a statement to run, not a value.
        wxTEST_DIALOG(gekozen = kiesMenu(10099), OkBericht(titel, tekst));
        ASSERT_TRUE(gekozen);
        MorvikTest::verwerkEvents(100);

        ASSERT_TRUE(app.isOpen());
        EXPECT_EQ(veld(4), "New demonstration database successfully created.");
        EXPECT_EQ(venster->kolomAanpassing, 1);
        EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10111));
        EXPECT_FALSE(venster->GetMenuBar()->IsChecked(10113));
        EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);

        wxChoice* keuze = venster->verzamelingProjektKeuze;
        // The entry for all collections, then the labels in ascending order.
        ASSERT_EQ(keuze->GetCount(), 4u);
        EXPECT_EQ(s(keuze->GetString(0)), "All collections together");
        EXPECT_EQ(s(keuze->GetString(1)), "A book collection");
        // Looked up by name, case-sensitively, because this test fixes only the first two
        // positions.
        EXPECT_NE(keuze->FindString(wxS("My electronics parts"), true), wxNOT_FOUND);
        EXPECT_EQ(s(keuze->GetStringSelection()), "A book collection");
        EXPECT_GE(venster->verpakkingVeld->GetCount(), 1u);
        // The descriptor lists follow the shown collection's type: the books.
        EXPECT_NE(venster->fabrikantVeld->FindString(wxS("Naval fiction")), wxNOT_FOUND);
        EXPECT_NE(venster->lokatieVeld->FindString(wxS("Therapy collection")), wxNOT_FOUND);

        // The grid shows the books.
        ASSERT_EQ(venster->geefGrid()->GetNumberRows(), 9);
        bool isbnGezien = false;
        // Every cell is searched, so the check does not depend on which column shows the number.
        // The bound of 9 holds because the row count was asserted first.
        for (int rij = 0; rij < 9; ++rij)
            for (int kolom = 0; kolom < venster->geefGrid()->GetNumberCols(); ++kolom)
                isbnGezien |= venster->geefGridBasis()->GetValue(rij, kolom).Contains(wxS("9780140449136"));
        EXPECT_TRUE(isbnGezien);

        EXPECT_EQ(s(titel), "Morvik demonstration mode");
        // Only the start, one line in the middle and the end are pinned down; the wording between
        // them may change.
        EXPECT_TRUE(tekst.StartsWith(wxS("Morvik is now running a demonstration database in memory.\n\n")));
        EXPECT_TRUE(tekst.Contains(wxS("\n - a third collection for managing books.\n\n")));
        EXPECT_TRUE(tekst.EndsWith(wxS("combines elements from the electronic and plant collections.")));

        // Once a database is open the command is greyed.
        EXPECT_FALSE(kiesMenu(10099));

        EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad("demo_boeken")));
        const char* namen[] = {"demo_onderdelen", "demo_zaden"};
        // The electronic parts first, then the third collection (the seeds).
        wxString zaden;
        // Places 0 and 1 are the combined entry and the books. Of the remaining 2 and 3, the one
        // that is not the electronic parts must be the seeds, whose label is not spelled out here.
        for (unsigned int plek = 2; plek < keuze->GetCount(); ++plek)
            if (keuze->GetString(plek) != wxS("My electronics parts"))
                zaden = keuze->GetString(plek);
        const wxString labels[] = {wxS("My electronics parts"), zaden};
        for (int i = 0; i < 2; ++i)
        {
            // Selecting from code sends no choice event, so the application's selection, the
            // window's switch and the grid refresh follow by hand.
            ASSERT_TRUE(keuze->SetStringSelection(labels[i]));
            ASSERT_EQ(app.selecteerVerzameling(1, labels[i]), 0);
            venster->wisselVerzameling(true);
            venster->verversGridMetMelding(true);
            MorvikTest::verwerkEvents(100);
            EXPECT_EQ(venster->geefGrid()->GetNumberRows(), i == 0 ? 7 : 6);
            EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(venster, schermafdrukPad(namen[i])));
        }
    }

    TEST_F(DemoVensterTest, AFailedBuildIsReportedAndTheWindowIsLeftAlone)
    {
        // The hook's nonzero result makes the start fail, without needing a broken database.
        venster->geefDemo().startHaak = [] { return 2; };
        // The state is recorded before the command runs, to be compared with afterwards.
        const std::string veld3 = veld(3);
        const bool gridGetoond = venster->geefGrid()->IsShown();
        const int rijen = venster->geefGrid()->GetNumberRows();
        LogVanger log;
        // True means only that the command was enabled and sent, not that the build succeeded.
        ASSERT_TRUE(kiesMenu(10099));
        EXPECT_EQ(veld(4), "Error starting Morvik with a demo database.");
        EXPECT_EQ(veld(3), veld3);
        EXPECT_TRUE(log.bevat(wxS("Error starting the demonstration.\nPlease terminate the application!")))
            << log.alles();
        EXPECT_EQ(venster->geefGrid()->IsShown(), gridGetoond);
        EXPECT_EQ(venster->geefGrid()->GetNumberRows(), rijen);
        EXPECT_FALSE(venster->isDatabaseGestart());
        // The memory database that did not start is closed again.
        EXPECT_FALSE(app.isOpen());
        // One entry, against the four after a successful build: no demo collection reached the
        // list.
        EXPECT_EQ(venster->verzamelingProjektKeuze->GetCount(), 1u);
    }
}
}
