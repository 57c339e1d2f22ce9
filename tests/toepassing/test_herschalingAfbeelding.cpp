// The image-scaling settings: the pair each ratio entry gives, reset, the
// manual entry and its minimum, the slider steps kept in range, the pair
// handed in and out, and the preview.

#include "dialoogProef.h"
#include "herschalingAfbeelding.h"

#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/generic/statbmpg.h>
#include <wx/numdlg.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Answers the number dialog in place of the user. The dialog's spin control is looked up among
    // its children by type, and wxID_OK is returned as if OK had been pressed.
    class GeefGetal : public wxExpectModalBase<wxNumberEntryDialog>
    {
    public:
        explicit GeefGetal(long getal) : getal(getal) {}

    protected:
        int OnInvoked(wxNumberEntryDialog* dialoog) const override
        {
            for (wxWindow* kind : dialoog->GetChildren())
                if (auto* spin = dynamic_cast<wxSpinCtrl*>(kind))
                    spin->SetValue(static_cast<int>(getal));
            return wxID_OK;
        }

    private:
        long getal;
    };

    // Makes a new frame and dialog for each test, so limits and choices do not carry over. The
    // helpers send the events that wx does not send when a control is set from code.
    class HerschalingTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            frame = new wxFrame(nullptr, wxID_ANY, wxS("main"), wxPoint(0, 0), wxSize(300, 200));
            frame->Show();
            dialoog = new HerschalingAfbeelding(frame);
        }
        // The dialog goes first because the frame is its parent. Destroy may put off the deletion
        // of a top-level window, so events are processed until both can be gone before the next
        // test.
        void TearDown() override
        {
            dialoog->Destroy();
            frame->Destroy();
            MorvikTest::verwerkEvents(20);
        }

        // SetSelection alone sends no event. ProcessEvent runs the handler at once, so the new
        // pair can be read straight after this call.
        void kiesVerhouding(int entry)
        {
            wxRadioBox* keuze = dialoog->geefBeeldverhouding();
            keuze->SetSelection(entry);
            wxCommandEvent gekozen(wxEVT_RADIOBOX, keuze->GetId());
            gekozen.SetInt(entry);
            gekozen.SetEventObject(keuze);
            keuze->GetEventHandler()->ProcessEvent(gekozen);
        }

        // A slider event as wxGTK reports keys and drags.
        void scroll(wxSlider* slider, wxEventType soort)
        {
            // The event carries the slider's value of this moment, so a test sets the value first
            // and then calls scroll.
            wxScrollEvent event(soort, slider->GetId(), slider->GetValue());
            event.SetEventObject(slider);
            slider->GetEventHandler()->ProcessEvent(event);
        }

        wxSize voorbeeld() const { return dialoog->geefVoorbeeld()->GetBitmap().GetSize(); }

        wxFrame* frame = nullptr;
        HerschalingAfbeelding* dialoog = nullptr;
    };
}

TEST_F(HerschalingTest, VerhoudingenGevenHetPaar)
{
    // The entry to choose, the horizontal limit set beforehand, and the pair expected afterwards.
    struct Geval
    {
        int entry;
        int horizontaal;
        int h, v;
    };
    // The ratio entries keep the horizontal limit and derive the vertical one: entry 6 gives 256 *
    // 9 / 16 = 144, entry 5 gives 256 * 3 / 4 = 192, and entry 4 turns 255 into 127, dropping the
    // half. Entries 1 and 2 ignore the 700 and give 256 on one side and 0 on the other.
    for (const Geval g : {Geval{6, 256, 256, 144}, Geval{7, 256, 256, 109}, Geval{8, 256, 256, 182},
                          Geval{9, 256, 256, 134}, Geval{4, 255, 255, 127}, Geval{5, 256, 256, 192},
                          Geval{3, 100, 100, 100}, Geval{1, 700, 256, 0}, Geval{2, 700, 0, 256}})
    {
        // 33 is in none of the expected pairs, so a vertical limit that was not recalculated shows
        // up.
        dialoog->zetLimieten({g.horizontaal, 33});
        kiesVerhouding(g.entry);
        EXPECT_EQ(dialoog->geefLimieten(), (HerschalingAfbeelding::Limieten{g.h, g.v})) << g.entry;
    }
    // Which controls the entry leaves enabled.
    kiesVerhouding(2);
    DialoogProef::werkBij(dialoog);
    EXPECT_FALSE(dialoog->geefHorizontaal()->IsEnabled());
    EXPECT_TRUE(dialoog->geefVertikaal()->IsEnabled());
    EXPECT_TRUE(dialoog->FindWindow(HerschalingAfbeelding::ID_HANDMATIG)->IsEnabled());
    kiesVerhouding(6);
    DialoogProef::werkBij(dialoog);
    // Under a ratio the vertical limit follows from the horizontal one, so only the horizontal
    // slider stays usable.
    EXPECT_TRUE(dialoog->geefHorizontaal()->IsEnabled());
    EXPECT_FALSE(dialoog->geefVertikaal()->IsEnabled());
    EXPECT_FALSE(dialoog->FindWindow(HerschalingAfbeelding::ID_HANDMATIG)->IsEnabled());
}

TEST_F(HerschalingTest, ResetHandmatigEnStappen)
{
    // Moves away from entry 0 first, so that the reset has a choice to undo.
    kiesVerhouding(6);
    DialoogProef::klik(dialoog, wxID_RESET);
    EXPECT_EQ(dialoog->geefLimieten(), (HerschalingAfbeelding::Limieten{300, 272}));
    EXPECT_EQ(dialoog->geefBeeldverhouding()->GetSelection(), 0);
    EXPECT_EQ(voorbeeld(), wxSize(300, 272));

    // The manual entry goes to the vertical limit here and takes no 0.
    kiesVerhouding(2);
    wxTEST_DIALOG(DialoogProef::klik(dialoog, HerschalingAfbeelding::ID_HANDMATIG), GeefGetal(0));
    // The 0 typed in becomes 1; the horizontal 0 comes from entry 2 and is left alone.
    EXPECT_EQ(dialoog->geefLimieten(), (HerschalingAfbeelding::Limieten{0, 1}));

    // Steps never leave the range, whatever the slider did first.
    wxSlider* v = dialoog->geefVertikaal();
    wxSlider* h = dialoog->geefHorizontaal();
    // Already at the lower end: neither a page nor a line up may go below 0.
    v->SetValue(0);
    scroll(v, wxEVT_SCROLL_PAGEUP);
    EXPECT_EQ(v->GetValue(), 0);
    scroll(v, wxEVT_SCROLL_LINEUP);
    EXPECT_EQ(v->GetValue(), 0);
    // Only 5 below the top, so the page step is cut off at 1000.
    h->SetValue(995);
    scroll(h, wxEVT_SCROLL_PAGEDOWN);
    EXPECT_EQ(h->GetValue(), 1000);
    h->SetValue(500);
    // Down raises the value, by one for a line: 500 becomes 501.
    scroll(h, wxEVT_SCROLL_LINEDOWN);
    EXPECT_EQ(h->GetValue(), 501);
    // Under entry 2 the vertical thumb's release puts the pair back.
    scroll(v, wxEVT_SCROLL_THUMBRELEASE);
    // The horizontal slider was at 501 by now, yet entry 2 brings back its own 0 and 256.
    EXPECT_EQ(dialoog->geefLimieten(), (HerschalingAfbeelding::Limieten{0, 256}));
    // A drag to 0, 0 under "Variable" keeps the last preview.
    kiesVerhouding(0);
    // Read after the choice of entry 0, so that only the drag can account for a difference.
    const wxSize vorig = voorbeeld();
    dialoog->zetLimieten({0, 0});
    scroll(h, wxEVT_SCROLL_THUMBTRACK);
    EXPECT_EQ(voorbeeld(), vorig);
}

TEST_F(HerschalingTest, PaarInEnUitEnVoorbeeld)
{
    // Set before showing: opening the dialog and pressing OK must hand back the same pair, 0
    // included.
    dialoog->zetLimieten({500, 0});
    const int antwoord = DialoogProef::toonModaal(*dialoog, [&] {
        EXPECT_EQ(dialoog->geefBeeldverhouding()->GetSelection(), 0);
        EXPECT_EQ(voorbeeld(), wxSize(300, 272)) << "the sample as it is until something changes";
        DialoogProef::schermafdruk(dialoog, wxS("herschaling.png"));
        DialoogProef::klik(dialoog, wxID_OK);
    });
    EXPECT_EQ(antwoord, wxID_OK);
    EXPECT_EQ(dialoog->geefLimieten(), (HerschalingAfbeelding::Limieten{500, 0}));
    EXPECT_LE(dialoog->GetSize().x, 800);
    EXPECT_LE(dialoog->GetSize().y, 600);

    // Entry 1 first sets 256 and 0, so the 500 found below can only come from the manual entry.
    kiesVerhouding(1);
    wxTEST_DIALOG(DialoogProef::klik(dialoog, HerschalingAfbeelding::ID_HANDMATIG), GeefGetal(500));
    EXPECT_EQ(dialoog->geefLimieten(), (HerschalingAfbeelding::Limieten{500, 0}));
    // A limit of 0 leaves that side to the sample's own proportions: 272 * 500 / 300 = 453.3, so
    // 453.
    EXPECT_EQ(voorbeeld(), wxSize(500, 453));
}
}
