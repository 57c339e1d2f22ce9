// One key, one action: Return on a line of a dialog's list runs the line's
// action and leaves the dialog open, whatever the line's own dialog was
// answered; Escape in an open drop-down list closes the list alone. Real
// clicks and real keys, on a plain frame.

#include "lijstEditDialoog.h"
#include "voegValutaToe.h"
#include "valutaKeuzeDialoog.h"
#include "desktopPlaatjesKeuze.h"

#include "dialoogProef.h"
#include "regelToetsProef.h"
#include "sluitVraagProef.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include <memory>

namespace MORVIK_PROEF_BESTAND
{

using namespace DialoogProef;

namespace
{
    class ProefLijstEdit : public LijstEditDialoog
    {
    public:
        using LijstEditDialoog::LijstEditDialoog;
        using LijstEditDialoog::lijst;
    };

    // How the line's own dialog is left.
    enum class Antwoord
    {
        annuleren,
        escape,
        sluitKnop
    };

    const char* naam(Antwoord antwoord)
    {
        switch (antwoord)
        {
        case Antwoord::annuleren:
            return "Cancel";
        case Antwoord::escape:
            return "Escape";
        case Antwoord::sluitKnop:
            return "close button";
        }
        return "";
    }

    // Leaves a wx dialog as the user does; true once it has gone.
    bool verlaat(wxDialog& dialoog, Antwoord antwoord)
    {
        if (antwoord == Antwoord::annuleren)
            EXPECT_TRUE(klik(&dialoog, wxID_CANCEL));
        else
            EXPECT_TRUE(SluitVraagProef::sluit(dialoog.GetHandle(), antwoord == Antwoord::escape
                                                                        ? SluitVraagProef::Weg::escape
                                                                        : SluitVraagProef::Weg::sluitKnop));
        return MorvikTest::wachtTot([&] { return !dialoog.IsModal(); });
    }
}

class RegelToetsen : public DialoogOpFrame
{
};

// The supplier URL strings editor: Return on an entry opens "Modify field";
// left without an answer, the editor stays open and gives nothing back.
TEST_F(RegelToetsen, LijstEditorBlijftOpenNaRegelDialoog)
{
    for (Antwoord antwoord : {Antwoord::annuleren, Antwoord::escape, Antwoord::sluitKnop})
    {
        SCOPED_TRACE(naam(antwoord));
        wxArrayString namen, waarden;
        namen.Add(wxS("Mouser"));
        waarden.Add(wxS("https://mouser.com/?q="));
        ProefLijstEdit d(frame, namen, waarden, wxID_ANY, wxS("Supplier URLs"));
        RegelToetsProef::DialoogTeller<wxTextEntryDialog> geopend(
            [&](wxTextEntryDialog& veld) { EXPECT_TRUE(verlaat(veld, antwoord)); });
        const int resultaat = toonModaal(d, [&] {
            ASSERT_TRUE(RegelToetsProef::klikEersteRegelEnReturn(d.lijst));
            EXPECT_TRUE(RegelToetsProef::regelActieVoorbij(d, [&] { return geopend.aantal() > 0; }));
            EXPECT_TRUE(d.IsModal());
            EXPECT_TRUE(klik(&d, wxID_CANCEL));
        });
        EXPECT_EQ(resultaat, wxID_CANCEL);
        EXPECT_EQ(geopend.aantal(), 1);
        EXPECT_TRUE(d.waardeLijst.empty());
    }
}

// "Add Currency Unit": Return on a line asks about its removal; No keeps
// the line and the dialog.
TEST_F(RegelToetsen, ValutaToevoegenBlijftOpenNaNee)
{
    ValutaLijst valutas;
    for (int i = 0; i < 3; ++i)
        valutas.voegToe(Valuta());
    VoegValutaToe d(frame, &valutas);
    auto* lijst = dynamic_cast<wxListBox*>(d.FindWindow(ID_VOEGVALUTATOE_LIJST));
    ASSERT_NE(lijst, nullptr);
    std::string gevraagd;
    const int resultaat = toonModaal(d, [&] {
        auto vraag = SluitVraagProef::bijVolgendeVraag(SluitVraagProef::NEE);
        ASSERT_TRUE(RegelToetsProef::klikEersteRegelEnReturn(lijst));
        EXPECT_TRUE(RegelToetsProef::regelActieVoorbij(d, [&] { return SluitVraagProef::isAfgehandeld(*vraag); }));
        gevraagd = vraag->tekst;
        EXPECT_TRUE(d.IsModal());
        EXPECT_TRUE(klik(&d, wxID_CANCEL));
    });
    EXPECT_EQ(resultaat, wxID_CANCEL);
    EXPECT_NE(gevraagd.find("remove the current currency"), std::string::npos) << gevraagd;
}

// "Currency selection": its list opened by the pointer or by Alt+Down, then
// Escape closes the list and leaves the dialog with the currency chosen in
// it; Return then takes that currency with OK.
TEST_F(RegelToetsen, EscapeInOpenKeuzeLijstSluitAlleenDeLijst)
{
    for (const bool metMuis : {true, false})
    {
        SCOPED_TRACE(metMuis ? "opened by the pointer" : "opened by Alt+Down");
        ValutaKeuzeDialoog d(frame, Valuta(), nullptr);
        auto* keuze = dynamic_cast<DesktopPlaatjesKeuze*>(d.FindWindow(ID_VALUTAKEUZE_LIJST));
        ASSERT_NE(keuze, nullptr);
        const int resultaat = toonModaal(d, [&] {
            wxUIActionSimulator sim;
            // Without a window manager the keys go where the pointer is; a
            // click would open the list, so the control is given the keyboard.
            const wxPoint opKeuze = keuze->GetScreenRect().GetLeftTop() + wxPoint(keuze->FromDIP(12), keuze->GetSize().y / 2);
            sim.MouseMove(opKeuze);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxGetMousePosition() == opKeuze; }));
            keuze->SetFocus();
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                wxWindow* fokus = wxWindow::FindFocus();
                return fokus && (fokus == keuze || keuze->IsDescendant(fokus));
            }));
            sim.Char(WXK_DOWN);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return keuze->GetSelection() == 1; }));
            if (metMuis)
            {
                const wxRect plek = keuze->GetScreenRect();
                sim.MouseMove(plek.GetRight() - keuze->FromDIP(8), plek.GetTop() + plek.height / 2);
                MorvikTest::wachtTot([&] { return wxGetMousePosition().x == plek.GetRight() - keuze->FromDIP(8); });
                sim.MouseClick();
            }
            else
                sim.Char(WXK_DOWN, wxMOD_ALT);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return keuze->IsPopupShown(); }));
            sim.Char(WXK_ESCAPE);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return !keuze->IsPopupShown(); }));
            // The list closed by the same key press; the dialog is still there.
            EXPECT_TRUE(d.IsModal());
            EXPECT_EQ(keuze->GetSelection(), 1);
            if (metMuis)
                sim.MouseMove(opKeuze);
            sim.Char(WXK_RETURN);
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return !d.IsModal(); }));
        });
        EXPECT_EQ(resultaat, wxID_OK);
        EXPECT_EQ(d.geefGekozenValuta().geefKode(), wxS("USD"));
    }
}

}
