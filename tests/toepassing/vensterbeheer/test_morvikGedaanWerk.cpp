// Work a dialog stored before OK, closed with Alt+F4 under a window
// manager: the key is the window manager's own (openbox closes the active
// window with it), so only here does it reach the dialog as the user gets
// it. The collection-type manager, after Apply, asks Keep/Undo/Back as on
// its close button; Undo takes the type out of the file, Keep keeps it.
#include "guitest.h"
#include "lezersProef.h"
#include "lijstEditDialoog.h"
#include "regelToetsProef.h"
#include "dialoogProef.h"
#include "sluitVraagProef.h"
#include "soortBProef.h"
#include "vensterBeheerder.h"

#include "beheerToepassingSoorten.h"
#include "morvikOpdrachtSavepoint.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include <string>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Republishes the Apply button, the type list and the text fields, so that the tests can drive
    // and read them directly; the dialog's behaviour is unchanged.
    class ProefBeheer : public BeheerToepassingSoorten
    {
    public:
        using BeheerToepassingSoorten::BeheerToepassingSoorten;
        using BeheerToepassingSoorten::applyKnop;
        using BeheerToepassingSoorten::soortLijst;
        using BeheerToepassingSoorten::velden;
    };
}

// Gives the tests a shown frame as the parent of their dialogs, on top of the data set up by
// SoortBTest.
class GedaanWerkOnderBeheerder : public SoortBTest
{
protected:
    void SetUp() override
    {
        // Checked first: without a window manager the waits for an active window could not
        // succeed. A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(VensterBeheerder::draait());
        SoortBTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, wxS("proef"), wxDefaultPosition, wxSize(800, 600));
        frame->Show();
    }

    void TearDown() override
    {
        // Null when SetUp stopped before it made the frame.
        if (frame)
        {
            // Destroy only schedules the deletion of a top-level window. The wait lets the event
            // loop carry it out before the base class clears up; Find compares the pointer without
            // following it.
            frame->Destroy();
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return !wxTopLevelWindows.Find(frame); }));
        }
        SoortBTest::TearDown();
    }

    wxFrame* frame = nullptr;
};

TEST_F(GedaanWerkOnderBeheerder, AltF4NaToepassenVraagtBehoudenOfTerugdraaien)
{
    struct Geval
    {
        const char* naam;
        int antwoord;
        bool bewaard;
    };
    // The cases share one application and file, and each expects a count of 1 after Apply. So the
    // Undo round, which comes first, must leave no type behind for the Keep round.
    const Geval gevallen[] = {
        {"Alt+F4, Undo", SluitVraagProef::NEE, false},
        {"Alt+F4, Keep", SluitVraagProef::JA, true},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        // Declared outside the lambda, because the question's record is gone by the time the end
        // is checked.
        std::string vraagTekst;
        const int resultaat = MorvikOpdrachtSavepoint::voerUit(app, wxS("ToepassingSoortenBewerking"), [&]() -> int {
            ProefBeheer d(frame, &app, 10000, wxS("Manage custom collection types"), wxDefaultPosition,
                          wxSize(200, 150), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
            return DialoogProef::toonModaal(d, [&] {
                       EXPECT_TRUE(DialoogProef::klik(&d, wxID_NEW));
                       const char* teksten[] = {"B", "b things", "b Name", "b Form", "b Maker", "b Place", "b Number"};
                       // The loop runs by the number of fields, so velden may hold no more than
                       // the seven texts above. The first text, B, goes into velden[0].
                       for (size_t i = 0; i < d.velden.size(); ++i)
                           d.velden[i]->SetValue(wxString::FromUTF8(teksten[i]));
                       EXPECT_TRUE(DialoogProef::klik(&d, d.applyKnop));
                       // The type is counted while the dialog is still open, so Apply itself has
                       // stored it and closing has something to ask about.
                       EXPECT_EQ(aantalB(), 1);
                       // The window manager made the dialog the active window.
                       const VensterBeheerder::XVenster x = VensterBeheerder::xVenster(&d);
                       // The window manager closes whichever window is active, so the key must
                       // wait until that is this dialog. Testing x as well keeps a dialog without
                       // an X window from matching an active window of 0.
                       ASSERT_TRUE(MorvikTest::wachtTot([&] { return x && VensterBeheerder::actiefVenster() == x; }))
                           << "active " << VensterBeheerder::actiefVenster() << ", dialog " << x;
                       // Arranged before the key is sent, since the question comes up in answer to
                       // it.
                       auto vraag = SluitVraagProef::bijVolgendeVraag(geval.antwoord);
                       wxUIActionSimulator sim;
                       ASSERT_TRUE(sim.Char(WXK_F4, wxMOD_ALT));
                       // Both are awaited: the question can be answered a moment before the dialog
                       // leaves its modal loop.
                       EXPECT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vraag) && !d.IsModal(); }));
                       vraagTekst = vraag->tekst;
                   }) == wxID_OK
                       ? 0
                       : 1;
        });
        controleerEindeMetB(resultaat, geval.bewaard, vraagTekst);
    }
}

// Apply clicked with the pointer under the window manager greys itself and
// hands the keyboard on; the type list keeps its selection, so OK hands
// back the type just made.
TEST_F(GedaanWerkOnderBeheerder, MuisKlikOpToepassenHoudtDeGemaakteSoort)
{
    // Filled inside the lambda, as the dialog no longer exists once voerUit returns.
    wxString gekozen;
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(app, wxS("ToepassingSoortenBewerking"), [&]() -> int {
        ProefBeheer d(frame, &app, 10000, wxS("Manage custom collection types"), wxDefaultPosition, wxSize(200, 150),
                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        return DialoogProef::toonModaal(d, [&] {
                   const VensterBeheerder::XVenster x = VensterBeheerder::xVenster(&d);
                   ASSERT_TRUE(MorvikTest::wachtTot([&] { return x && VensterBeheerder::actiefVenster() == x; }));
                   EXPECT_TRUE(DialoogProef::klik(&d, wxID_NEW));
                   const char* teksten[] = {"B", "b things", "b Name", "b Form", "b Maker", "b Place", "b Number"};
                   for (size_t i = 0; i < d.velden.size(); ++i)
                       d.velden[i]->SetValue(wxString::FromUTF8(teksten[i]));
                   // A real pointer click on a disabled button does nothing, so wait until filling
                   // the fields has enabled Apply.
                   ASSERT_TRUE(MorvikTest::wachtTot([&] { return d.applyKnop->IsEnabled(); }));
                   DialoogProef::muisKlik(d.applyKnop);
                   // Apply must be grey and the focus on another control of this same dialog. No
                   // focus at all, or focus in the parent frame, does not count.
                   ASSERT_TRUE(MorvikTest::wachtTot([&] {
                       wxWindow* fokus = wxWindow::FindFocus();
                       return !d.applyKnop->IsEnabled() && fokus && fokus != d.applyKnop && wxGetTopLevelParent(fokus) == &d;
                   })) << "no control of the manager holds the keyboard after Apply";
                   EXPECT_EQ(aantalB(), 1);
                   EXPECT_EQ(d.velden[0]->GetValue(), wxS("B"));
                   // No row is selected in the list here, while the first field still shows B;
                   // geefToepassingSoort must give B all the same.
                   EXPECT_EQ(d.soortLijst->GetSelection(), wxNOT_FOUND);
                   gekozen = d.geefToepassingSoort().naam;
                   DialoogProef::muisKlik(d.FindWindow(wxID_OK));
                   EXPECT_TRUE(MorvikTest::wachtTot([&] { return !d.IsModal(); }));
               }) == wxID_OK
                   ? 0
                   : 1;
    });
    EXPECT_EQ(gekozen, wxS("B"));
    EXPECT_EQ(resultaat, 0);
    // Committed first, so that the check below looks at what reached the file.
    app.commitTransaktie();
    EXPECT_EQ(bInBestand(), LezersProef::Teksten{"B"});
    verwijderB();
}

// Return on an entry of the supplier URL strings editor under the window
// manager: "Modify field" opens once, and Escape there leaves the editor
// open with the keyboard back in its list.
TEST_F(GedaanWerkOnderBeheerder, ReturnInEenLijstIsAlleenDeRegelActie)
{
    // Makes the list reachable, so that the test can click its row and send Return there.
    class ProefLijstEdit : public LijstEditDialoog
    {
    public:
        using LijstEditDialoog::LijstEditDialoog;
        using LijstEditDialoog::lijst;
    };
    wxArrayString namen, waarden;
    namen.Add(wxS("Mouser"));
    waarden.Add(wxS("https://mouser.com/?q="));
    ProefLijstEdit d(frame, namen, waarden, wxID_ANY, wxS("Supplier URLs"));
    // Must exist before the editor is shown: it counts the text entry dialogs that open and runs
    // this function on each. Waiting until the entry dialog is active matters, because an Escape
    // sent too early could go to the editor and close that instead.
    RegelToetsProef::DialoogTeller<wxTextEntryDialog> geopend([](wxTextEntryDialog& veld) {
        const VensterBeheerder::XVenster x = VensterBeheerder::xVenster(&veld);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return x && VensterBeheerder::actiefVenster() == x; }));
        wxUIActionSimulator().Char(WXK_ESCAPE);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !veld.IsModal(); }));
    });
    const int resultaat = DialoogProef::toonModaal(d, [&] {
        ASSERT_TRUE(RegelToetsProef::klikEersteRegelEnReturn(d.lijst));
        EXPECT_TRUE(RegelToetsProef::regelActieVoorbij(d, [&] { return geopend.aantal() > 0; }));
        // Still modal, so neither the Return nor the Escape closed the editor; the Cancel click
        // below is what ends it.
        EXPECT_TRUE(d.IsModal());
        EXPECT_TRUE(DialoogProef::klik(&d, wxID_CANCEL));
    });
    EXPECT_EQ(resultaat, wxID_CANCEL);
    // A Return handled twice, once by the row and once more by the dialog, could open a second
    // entry dialog and make this 2.
    EXPECT_EQ(geopend.aantal(), 1);
    // Empty after Cancel, although the editor was started with one value.
    EXPECT_TRUE(d.waardeLijst.empty());
}
}
