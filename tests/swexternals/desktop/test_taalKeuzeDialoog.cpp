// The language choice dialog, shown modally for real under Xvfb and driven
// from inside its own event loop.
#include "taalKeuzeDialoog.h"
#include "guitest.h"
#include "proefVertaling.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/timer.h>

#include <functional>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // The order and any duplicates in the braces are kept, so a test decides exactly what the
    // dialog is offered.
    wxArrayInt talen(std::initializer_list<int> lijst)
    {
        wxArrayInt a;
        for (int t : lijst)
            a.Add(t);
        return a;
    }

    // Gives null when no window has the id or when it is of another class.
    wxListCtrl* lijstVan(wxDialog& dialoog)
    {
        return wxDynamicCast(dialoog.FindWindow(ID_TAALKEUZE_LIJST), wxListCtrl);
    }

    // Runs the update-UI handlers of the dialog and its children at once instead of waiting for
    // idle time, so the state read next belongs to the current choice.
    bool okMogelijk(wxDialog& dialoog)
    {
        dialoog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return dialoog.FindWindow(wxID_OK)->IsEnabled();
    }

    // Acts as the user on one line of the list. A selection is first made in the control itself,
    // an activation leaves the selection alone. ProcessEvent returns after the handlers have run,
    // so a caller can check the dialog on its next line.
    void stuurLijstEvent(wxDialog& dialoog, wxEventType soort, long item)
    {
        wxListCtrl* lijst = lijstVan(dialoog);
        if (soort == wxEVT_LIST_ITEM_SELECTED)
            lijst->SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxListEvent event(soort, ID_TAALKEUZE_LIJST);
        event.SetEventObject(lijst);
        // GetIndex() of the event returns this field; without it a handler could not tell which
        // line was meant.
        event.m_itemIndex = item;
        lijst->GetEventHandler()->ProcessEvent(event);
    }

    // The button has to exist in the dialog, since the found window is used directly. A command
    // event that the button does not handle travels up to the dialog.
    void klik(wxDialog& dialoog, int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialoog.FindWindow(id));
        dialoog.FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    }

    // Runs ShowModal for real; the action runs inside the modal loop. A
    // timer ends a dialog that the action failed to end.
    int toonModaal(wxDialog& dialoog, std::function<void()> actie)
    {
        // Being local, the timer is stopped by its destructor when the modal loop ends early, so
        // it cannot fire on a dialog that is gone.
        wxTimer vangnet;
        vangnet.Bind(wxEVT_TIMER, [&dialoog](wxTimerEvent&) {
            // EndModal is only meant for a dialog inside its modal loop, and the action may just
            // have ended it.
            if (dialoog.IsModal())
                dialoog.EndModal(wxID_ABORT);
        });
        // Five seconds. The wxID_ABORT it leads to is a result that no test here expects, so a
        // dialog left hanging shows up as a failed comparison.
        vangnet.StartOnce(5000);
        // Queued before ShowModal, which blocks; the modal loop then picks the action up as a
        // pending event, with the dialog already modal.
        dialoog.CallAfter([actie] { actie(); });
        return dialoog.ShowModal();
    }
}

TEST(TaalKeuzeDialoog, KeuzeOKEnAnnuleren)
{
    // German (373) is offered before English (175), so the order checked below cannot simply be
    // the caller's.
    TaalKeuzeDialoog dialoog(nullptr, talen({373, 175}));
    wxListCtrl* lijst = lijstVan(dialoog);
    ASSERT_NE(lijst, nullptr);
    ASSERT_EQ(lijst->GetItemCount(), 2);
    // Sorted by name whatever the caller's order.
    EXPECT_EQ(lijst->GetItemText(0), wxS("English"));
    EXPECT_EQ(lijst->GetItemText(1), wxS("German"));
    // Nothing is selected at the start: the language is unknown and OK stays disabled until a line
    // is chosen.
    EXPECT_EQ(dialoog.geefTaal(), wxLANGUAGE_UNKNOWN);
    EXPECT_FALSE(okMogelijk(dialoog));

    // Cancel, also after a choice.
    int resultaat = toonModaal(dialoog, [&] {
        stuurLijstEvent(dialoog, wxEVT_LIST_ITEM_SELECTED, 1);
        EXPECT_TRUE(okMogelijk(dialoog));
        klik(dialoog, wxID_CANCEL);
    });
    EXPECT_EQ(resultaat, wxID_CANCEL);

    resultaat = toonModaal(dialoog, [&] {
        stuurLijstEvent(dialoog, wxEVT_LIST_ITEM_SELECTED, 0);
        klik(dialoog, wxID_OK);
    });
    EXPECT_EQ(resultaat, wxID_OK);
    EXPECT_EQ(dialoog.geefTaal(), 175);
}

TEST(TaalKeuzeDialoog, DubbelklikSluitMetOK)
{
    TaalKeuzeDialoog dialoog(nullptr, talen({175, 373, 161}));
    // No line is selected and OK is not pressed: the activation alone must both set the language
    // and end the dialog.
    int resultaat = toonModaal(dialoog, [&] { stuurLijstEvent(dialoog, wxEVT_LIST_ITEM_ACTIVATED, 1); });
    EXPECT_EQ(resultaat, wxID_OK);
    EXPECT_EQ(dialoog.geefTaal(), 175); // Dutch, English, German
}

TEST(TaalKeuzeDialoog, BijzondereAanbiedingen)
{
    {
        // Two identifiers with the same name: both items give the later one.
        TaalKeuzeDialoog dialoog(nullptr, talen({161, 163}));
        wxListCtrl* lijst = lijstVan(dialoog);
        ASSERT_EQ(lijst->GetItemCount(), 2);
        EXPECT_EQ(lijst->GetItemText(0), wxS("Dutch"));
        EXPECT_EQ(lijst->GetItemText(1), wxS("Dutch"));
        stuurLijstEvent(dialoog, wxEVT_LIST_ITEM_SELECTED, 0);
        EXPECT_EQ(dialoog.geefTaal(), 163);
    }
    {
        // A language outside the table: no name, no flag, still choosable.
        TaalKeuzeDialoog dialoog(nullptr, talen({2}));
        wxListCtrl* lijst = lijstVan(dialoog);
        ASSERT_EQ(lijst->GetItemCount(), 1);
        EXPECT_EQ(lijst->GetItemText(0), wxString());
        wxListItem item;
        // GetItem reads the line and the parts to fetch from the item itself, so the id and the
        // mask are set before the call.
        item.SetId(0);
        item.SetMask(wxLIST_MASK_IMAGE);
        ASSERT_TRUE(lijst->GetItem(item));
        // An image index of -1 means that the line has no picture.
        EXPECT_EQ(item.GetImage(), -1);
        stuurLijstEvent(dialoog, wxEVT_LIST_ITEM_SELECTED, 0);
        EXPECT_EQ(dialoog.geefTaal(), 2);
        EXPECT_TRUE(okMogelijk(dialoog));
    }
    {
        TaalKeuzeDialoog dialoog(nullptr, wxArrayInt());
        EXPECT_EQ(lijstVan(dialoog)->GetItemCount(), 0);
        EXPECT_FALSE(okMogelijk(dialoog));
        // Activating nothing does not end the dialog with OK.
        int resultaat = toonModaal(dialoog, [&] {
            stuurLijstEvent(dialoog, wxEVT_LIST_ITEM_ACTIVATED, 0);
            // Cancel is pressed only if the activation left the dialog open. Had it ended with OK,
            // the result would be wxID_OK and the check below would fail.
            if (dialoog.IsModal())
                klik(dialoog, wxID_CANCEL);
        });
        EXPECT_EQ(resultaat, wxID_CANCEL);
    }
}

namespace
{
    bool nederlandseVolgorde()
    {
        // Set up before the dialog, which already has its names in the list when its constructor
        // returns.
        ProefVertaling nederlands({{"German", "Duits"}, {"English", "Engels"}, {"Dutch", "Nederlands"}});
        TaalKeuzeDialoog dialoog(nullptr, talen({161, 175, 373}));
        wxListCtrl* lijst = lijstVan(dialoog);
        KLOPT(lijst->GetItemCount() == 3);
        KLOPT(lijst->GetItemText(0) == wxS("Duits"));
        KLOPT(lijst->GetItemText(1) == wxS("Engels"));
        KLOPT(lijst->GetItemText(2) == wxS("Nederlands"));
        stuurLijstEvent(dialoog, wxEVT_LIST_ITEM_SELECTED, 0);
        KLOPT(dialoog.geefTaal() == 373);
        return true;
    }
}

TEST(TaalKeuzeDialoog, VertaaldeNamenBepalenDeVolgorde)
{
    IN_EIGEN_PROCES(nederlandseVolgorde());
}

TEST(TaalKeuzeDialoog, VlaggenEnNamen)
{
    // Starts at a value that none of the calls should leave behind, so a flag number that is not
    // written would be noticed.
    int vlag = -1;
    EXPECT_EQ(TaalKeuzeDialoog::geefTaalNaam(276, &vlag), wxS("English"));
    EXPECT_EQ(vlag, 2);
    EXPECT_EQ(TaalKeuzeDialoog::geefTaalNaam(137, &vlag), wxS("Chinese (Taiwan)"));
    EXPECT_EQ(vlag, 11);
    EXPECT_EQ(TaalKeuzeDialoog::geefTaalNaam(2, &vlag), wxString());
    // An unknown language gives the number of flags as its flag number, which serves as the mark
    // for no flag.
    EXPECT_EQ(vlag, TaalKeuzeDialoog::AANTAL_VLAGGEN);
    EXPECT_EQ(TaalKeuzeDialoog::geefVlag(611).GetSize(), wxSize(24, 24));
    EXPECT_FALSE(TaalKeuzeDialoog::geefVlag(2).IsOk());
}

TEST(TaalKeuzeDialoog, Schermafdruk)
{
    TaalKeuzeDialoog dialoog(nullptr, talen({373, 175, 161, 735, 301, 137, 130, 429, 476, 643, 423, 398, 771}),
                             ID_TAALKEUZEDIALOOG, _("Please select the application language"), wxDefaultPosition,
                             wxSize(200, 150));
    EXPECT_EQ(lijstVan(dialoog)->GetItemCount(), 13);
    // Shown without a modal loop, so the test itself keeps control, lets the window draw and then
    // takes the picture.
    dialoog.Show();
    MorvikTest::verwerkEvents(300);
    wxString map;
    // wxGetEnv fills the folder only when the variable exists; otherwise a folder of the test's
    // own is used.
    if (!wxGetEnv("MORVIK_SCHERMAFDRUKKEN", &map))
        map = wxString::FromUTF8(MorvikTest::nieuweMap("schermafdruk"));
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(&dialoog, map + "/taalkeuze.png"));
    dialoog.Hide();
}
}
