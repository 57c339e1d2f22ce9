// The currency choice dialog and the add-currency dialog, driven under Xvfb
// with their modal loops answered through wx/testing.h.
#include "desktopPlaatjesKeuze.h"
#include "valutaKeuzeDialoog.h"
#include "voegValutaToe.h"
#include "zembrelWxConfig.h"
#include "guitest.h"
#include "proefVertaling.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <wx/uiaction.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

// Lets a test act on a custom dialog while its ShowModal is answered.
template <class Dialoog>
class DialoogActie : public wxExpectModalBase<Dialoog>
{
public:
    explicit DialoogActie(std::function<int(Dialoog*)> actie_) : actie(std::move(actie_)) {}

protected:
    // The testing hook calls this instead of running the modal loop, and the number returned
    // becomes the result of ShowModal. The action therefore does all its work on a dialog that is
    // not really shown.
    int OnInvoked(Dialoog* dialoog) const override { return actie(dialoog); }

private:
    std::function<int(Dialoog*)> actie;
};

namespace
{
    // The slot number is appended to this: slot 1 is the entry "taal1". The slots run from 0 to 4.
    const wxString SLOT = wxS("/Configuratie/EigenTalen/taal");

    // The caller owns the configuration while a dialog gets a bare pointer, so the tests declare
    // it before the dialog and it is destroyed after it.
    std::unique_ptr<ZembrelWxConfig> nieuweConfig(const char* naam)
    {
        wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap(naam)) + "/morvik.conf";
        return std::make_unique<ZembrelWxConfig>(wxS("Morvik"), wxS("Zembrel Embedded Systemen"), pad);
    }

    // Null when the window is missing or of another type. A plain C++ cast needs no wx class
    // information from the control.
    DesktopPlaatjesKeuze* keuzeLijst(wxWindow* dialoog)
    {
        return dynamic_cast<DesktopPlaatjesKeuze*>(dialoog->FindWindow(ID_VALUTAKEUZE_LIJST));
    }

    // Looks only at the direct children of the panel and asks for both the id and the type, since
    // a search by id alone could return the button. Null when there is no such text field.
    wxTextCtrl* veld(wxWindow* dialoog, int id)
    {
        // The converter button shares the description field's id.
        for (wxWindow* kind : dialoog->FindWindow(ID_VOEGVALUTATOE_PANEEL)->GetChildren())
            if (kind->GetId() == id && wxDynamicCast(kind, wxTextCtrl))
                return static_cast<wxTextCtrl*>(kind);
        return nullptr;
    }

    void kiesRegel(VoegValutaToe* dialoog, int regel, wxEventType soort = wxEVT_LISTBOX)
    {
        wxListBox* lijst = wxDynamicCast(dialoog->FindWindow(ID_VOEGVALUTATOE_LIJST), wxListBox);
        // SetSelection sends no event of its own, so the line is selected first and the event is
        // then delivered by hand. The handler finds the line both in the control and in the event.
        lijst->SetSelection(regel);
        wxCommandEvent event(soort, ID_VOEGVALUTATOE_LIJST);
        event.SetEventObject(lijst);
        event.SetInt(regel);
        lijst->GetEventHandler()->ProcessEvent(event);
    }

    // Forces the update-UI handlers to run now, so the answer reflects the fields as they were
    // just filled in.
    bool toepassenMogelijk(wxDialog* dialoog)
    {
        dialoog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return dialoog->FindWindow(wxID_APPLY)->IsEnabled();
    }

    void drukToepassen(wxDialog* dialoog)
    {
        wxCommandEvent klik(wxEVT_BUTTON, wxID_APPLY);
        klik.SetEventObject(dialoog->FindWindow(wxID_APPLY));
        dialoog->FindWindow(wxID_APPLY)->GetEventHandler()->ProcessEvent(klik);
    }

    // Fills the first slot with a currency of the user's and confirms.
    int voegMijnMuntToe(VoegValutaToe* dialoog)
    {
        // The line has to be selected before the fields are filled: selecting puts its own values
        // in them, and Apply writes to the selected line.
        kiesRegel(dialoog, 0);
        veld(dialoog, ID_VOEGVALUTATOE_KODE)->SetValue("MMT");
        veld(dialoog, ID_VOEGVALUTATOE_BESCHRIJVING)->SetValue(" My Own Coin ");
        veld(dialoog, ID_VOEGVALUTATOE_SYMBOOL)->SetValue("mc");
        drukToepassen(dialoog);
        // Becomes the result of the add dialog's ShowModal, so the caller sees it as confirmed.
        return wxID_OK;
    }
}

TEST(ValutaKeuzeDialoog, OngedefinieerdKiestEuroEnSchrijftSlotsOokNaAnnuleren)
{
    auto config = nieuweConfig("valutakeuze1");
    {
        ValutaKeuzeDialoog dialoog(nullptr, Valuta(), config.get());
        DesktopPlaatjesKeuze* lijst = keuzeLijst(&dialoog);
        ASSERT_NE(lijst, nullptr);
        ASSERT_EQ(lijst->GetCount(), 21u); // no user currencies yet
        // The undefined currency matches no line, so the first one, the euro, is selected.
        EXPECT_EQ(lijst->GetSelection(), 0);
        for (unsigned int i = 0; i < 21; ++i)
        {
            SCOPED_TRACE(lijst->GetString(i).ToStdString());
            // Only the shekel line has no flag.
            EXPECT_EQ(lijst->GetItemBitmap(i).IsOk(), i != 20);
        }

        int resultaat = 0;
        // The expectation answers ShowModal with Cancel and leaves the selection alone.
        wxTEST_DIALOG(resultaat = dialoog.ShowModal(), wxExpectDismissableModal<ValutaKeuzeDialoog>(wxID_CANCEL));
        EXPECT_EQ(resultaat, wxID_CANCEL);
        // Still answers after Cancel, with the currency of the selected line; it is up to the
        // caller to look at the result first.
        Valuta gekozen = dialoog.geefGekozenValuta();
        EXPECT_EQ(gekozen.geefKode(), wxS("EUR"));
        EXPECT_EQ(gekozen.geefBeschrijving(), wxS(" European Union Euro "));
        EXPECT_EQ(gekozen.geefSymbool(), wxString(L"\u20AC "));
        EXPECT_TRUE(gekozen.isGeldig());
    }
    // The configuration started empty and the dialog was cancelled, yet all five slots now hold
    // the undefined currency as text.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(config->Read(SLOT + wxString::Format("%d", i), wxString()), Valuta().naarTekst()) << i;
}

TEST(ValutaKeuzeDialoog, VoorselektieEnEigenValutasUitConfig)
{
    auto config = nieuweConfig("valutakeuze2");
    const wxString eigen = wxS("ABC\t\tMy Coin\t\tMC");
    // Three slots are filled and two are absent. Slot 1 is valid, slot 3 fails on its code of two
    // characters, and slot 4 has the right form but the undefined code ZZZ. Only slot 1 reaches
    // the list: 21 + 1 = 22 lines.
    config->Write(SLOT + "1", eigen);
    config->Write(SLOT + "3", wxS("XY\t\tbad\t\tb"));
    config->Write(SLOT + "4", wxS("ZZZ\t\tSomething\t\tS"));

    struct Geval
    {
        const char* naam;
        Valuta huidig;
        wxString verwacht;
    };
    // A line is matched on the whole currency without regard to case: "usd" finds the built-in
    // line and gives back its spelling. The right code with another description is no match and
    // falls back to the euro.
    const Geval gevallen[] = {
        {"eigen valuta", Valuta(eigen), eigen},
        {"ingebouwd, andere hoofdletters", Valuta(wxS("usd"), wxS(" united states dollar "), wxS("us$")),
         wxS("USD\t\t United States Dollar \t\tUS$")},
        {"USD met andere beschrijving", Valuta(wxS("USD"), wxS("Dollar"), wxS("US$")),
         wxString(L"EUR\t\t European Union Euro \t\t\u20AC ")},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.naam);
        // Each case opens a new dialog on the same configuration. The count has to stay 22, so
        // what an earlier round wrote back may not add lines.
        ValutaKeuzeDialoog dialoog(nullptr, g.huidig, config.get());
        DesktopPlaatjesKeuze* lijst = keuzeLijst(&dialoog);
        ASSERT_EQ(lijst->GetCount(), 22u); // only the valid slot is listed
        EXPECT_EQ(lijst->GetString(21), eigen);
        EXPECT_TRUE(lijst->GetItemBitmap(21).IsOk()); // the owl
        int resultaat = 0;
        wxTEST_DIALOG(resultaat = dialoog.ShowModal(), wxExpectDismissableModal<ValutaKeuzeDialoog>(wxID_OK));
        EXPECT_EQ(resultaat, wxID_OK);
        // OK is answered without touching the list, so this is purely the preselected line.
        EXPECT_EQ(dialoog.geefGekozenValuta().naarTekst(), g.verwacht);
    }
    // Slots keep their places; an unusable one is written back as read.
    EXPECT_EQ(config->Read(SLOT + "1", wxString()), eigen);
    // Parsing "XY\t\tbad\t\tb" stops at the code, which leaves the other fields empty. Written out
    // again that is the code followed by the two double tabs.
    EXPECT_EQ(config->Read(SLOT + "3", wxString()), wxS("XY\t\t\t\t"));
    EXPECT_EQ(config->Read(SLOT + "4", wxString()), wxS("ZZZ\t\tSomething\t\tS"));
}

namespace
{
    bool vlaggenBijVertaaldeRegels()
    {
        // The built-in currencies are translated as whole lines, tabs included, while the flag
        // must still belong to the right line. The last entry translates the word that marks an
        // undefined description.
        ProefVertaling nederlands(
            {{"USD\t\t United States Dollar \t\tUS$", "USD\t\t Amerikaanse dollar \t\tUS$"},
             {"ILS\t\t Israel New Shekel \t\t\xE2\x82\xAA", "ILS\t\t Israelische sjekel \t\t\xE2\x82\xAA"},
             {"Undefined", "Onbepaald"}});
        ValutaKeuzeDialoog dialoog(nullptr, Valuta(wxS("USD"), wxS(" Amerikaanse dollar "), wxS("US$")), nullptr);
        DesktopPlaatjesKeuze* lijst = keuzeLijst(&dialoog);
        KLOPT(lijst->GetString(1) == wxS("USD\t\t Amerikaanse dollar \t\tUS$"));
        KLOPT(lijst->GetItemBitmap(1).IsOk());
        KLOPT(lijst->GetString(20) == wxString(L"ILS\t\t Israelische sjekel \t\t\u20AA"));
        // The shekel line has no flag in translation either.
        KLOPT(!lijst->GetItemBitmap(20).IsOk());
        KLOPT(lijst->GetSelection() == 1);
        // The undefined currency follows the interface language.
        KLOPT(Valuta().naarTekst() == wxS("ZZZ\t\tOnbepaald\t\tUndef"));
        // The validity check follows the translation too: the Dutch word now makes a description
        // undefined.
        KLOPT(!Valuta(wxS("ABC"), wxS("Onbepaald"), wxS("a")).isGeldig());
        return true;
    }
}

TEST(ValutaKeuzeDialoog, VlaggenBlijvenBijVertaaldeRegels)
{
    IN_EIGEN_PROCES(vlaggenBijVertaaldeRegels());
}

TEST(ValutaKeuzeDialoog, ZonderConfigAlleenIngebouwd)
{
    ValutaKeuzeDialoog dialoog(nullptr, Valuta(wxS("JPY"), wxS(" Japanese Yen "), wxString(L"\u00A5")), nullptr);
    // Without a configuration there are no slots to read, and the null pointer is accepted.
    EXPECT_EQ(keuzeLijst(&dialoog)->GetCount(), 21u);
    EXPECT_EQ(dialoog.geefGekozenValuta().geefKode(), wxS("JPY"));
}

TEST(ValutaKeuzeDialoog, NieuweValutaViaToevoegDialoog)
{
    auto config = nieuweConfig("valutakeuze3");
    {
        ValutaKeuzeDialoog dialoog(nullptr, Valuta(), config.get());
        int resultaat = 0;
        // New, fill slot 0 and confirm, twice; then a New that is cancelled;
        // then choose the new line and OK.
        wxTEST_DIALOG(
            resultaat = dialoog.ShowModal(), DialoogActie<ValutaKeuzeDialoog>([](ValutaKeuzeDialoog* d) {
                // The expectations are used up in the order in which dialogs open: first the
                // choice dialog itself, then one add dialog for each press of New. One event
                // object serves all three presses.
                wxCommandEvent nieuw(wxEVT_BUTTON, wxID_NEW);
                d->FindWindow(wxID_NEW)->GetEventHandler()->ProcessEvent(nieuw);
                keuzeLijst(d)->SetSelection(21);
                d->FindWindow(wxID_NEW)->GetEventHandler()->ProcessEvent(nieuw);
                d->FindWindow(wxID_NEW)->GetEventHandler()->ProcessEvent(nieuw);
                return wxID_OK;
            }),
            DialoogActie<VoegValutaToe>(voegMijnMuntToe), DialoogActie<VoegValutaToe>(voegMijnMuntToe),
            DialoogActie<VoegValutaToe>([](VoegValutaToe* d) {
                // Cancelled changes are dropped with the working copy.
                kiesRegel(d, 1);
                veld(d, ID_VOEGVALUTATOE_KODE)->SetValue("QQQ");
                veld(d, ID_VOEGVALUTATOE_BESCHRIJVING)->SetValue("Dropped");
                // Applied before the cancel, so the change did reach the add dialog's list; slot 1
                // is checked below to be undefined still.
                drukToepassen(d);
                return wxID_CANCEL;
            }));
        EXPECT_EQ(resultaat, wxID_OK);
        DesktopPlaatjesKeuze* lijst = keuzeLijst(&dialoog);
        // The second round puts the same coin in slot 0 again, so there are 22 lines and not 23.
        ASSERT_EQ(lijst->GetCount(), 22u); // listed once after the shekel
        EXPECT_EQ(lijst->GetString(21), wxS("MMT\t\t My Own Coin \t\tmc"));
        EXPECT_TRUE(lijst->GetItemBitmap(21).IsOk());
        // The selected user line survived the rebuild of the list.
        EXPECT_EQ(dialoog.geefGekozenValuta().geefKode(), wxS("MMT"));
    }
    EXPECT_EQ(config->Read(SLOT + "0", wxString()), wxS("MMT\t\t My Own Coin \t\tmc"));
    EXPECT_EQ(config->Read(SLOT + "1", wxString()), Valuta().naarTekst());

    // Next time it is listed again.
    ValutaKeuzeDialoog opnieuw(nullptr, Valuta(wxS("MMT\t\t My Own Coin \t\tmc")), config.get());
    EXPECT_EQ(keuzeLijst(&opnieuw)->GetCount(), 22u);
    // The stored coin is found again as the first line after the 21 built-in ones.
    EXPECT_EQ(keuzeLijst(&opnieuw)->GetSelection(), 21);
}

TEST(ValutaKeuzeDialoog, VerdwenenEigenRegelLaatEersteRegelGeselekteerd)
{
    auto config = nieuweConfig("valutakeuze4");
    config->Write(SLOT + "0", wxS("ABC\t\tMy Coin\t\tMC"));
    ValutaKeuzeDialoog dialoog(nullptr, Valuta(wxS("ABC\t\tMy Coin\t\tMC")), config.get());
    // The starting point matters: the selected line is the one about to disappear.
    ASSERT_EQ(keuzeLijst(&dialoog)->GetSelection(), 21);
    int resultaat = 0;
    wxTEST_DIALOG(
        resultaat = dialoog.ShowModal(), DialoogActie<ValutaKeuzeDialoog>([](ValutaKeuzeDialoog* d) {
            wxCommandEvent nieuw(wxEVT_BUTTON, wxID_NEW);
            d->FindWindow(wxID_NEW)->GetEventHandler()->ProcessEvent(nieuw);
            return wxID_OK;
        }),
        DialoogActie<VoegValutaToe>([](VoegValutaToe* d) {
            // A double-click makes the add dialog ask a question, which the third expectation
            // answers with Yes. That message box opens inside the add dialog, so its expectation
            // has to come last.
            kiesRegel(d, 0, wxEVT_LISTBOX_DCLICK);
            return wxID_OK;
        }),
        wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_EQ(resultaat, wxID_OK);
    EXPECT_EQ(keuzeLijst(&dialoog)->GetCount(), 21u);
    EXPECT_EQ(keuzeLijst(&dialoog)->GetSelection(), 0);
    EXPECT_EQ(dialoog.geefGekozenValuta().geefKode(), wxS("EUR"));
}

TEST(VoegValutaToe, BewerkenToepassenEnHerstellen)
{
    // The add dialog works on this list through a pointer, so it is declared first and outlives
    // the dialog. Apply changes it directly, without waiting for OK.
    ValutaLijst valutas;
    for (int i = 0; i < 5; ++i)
        valutas.voegToe(Valuta());
    VoegValutaToe dialoog(nullptr, &valutas);
    wxListBox* lijst = wxDynamicCast(dialoog.FindWindow(ID_VOEGVALUTATOE_LIJST), wxListBox);
    ASSERT_EQ(lijst->GetCount(), 5u);
    for (unsigned int i = 0; i < 5; ++i)
        EXPECT_TRUE(lijst->GetString(i).StartsWith("ZZZ"));
    wxTextCtrl* kode = veld(&dialoog, ID_VOEGVALUTATOE_KODE);
    wxTextCtrl* beschrijving = veld(&dialoog, ID_VOEGVALUTATOE_BESCHRIJVING);
    wxTextCtrl* symbool = veld(&dialoog, ID_VOEGVALUTATOE_SYMBOOL);
    ASSERT_TRUE(kode && beschrijving && symbool);

    // Valid fields but no selected line: Apply touches nothing.
    kode->SetValue("ABC");
    beschrijving->SetValue("Abc");
    symbool->SetValue("a");
    // The button depends on the contents of the fields alone; whether a line is selected only
    // matters once it is pressed.
    EXPECT_TRUE(toepassenMogelijk(&dialoog));
    drukToepassen(&dialoog);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(valutas.geef(i)->naarTekst(), Valuta().naarTekst());

    // Selecting a line fills the fields and leaves Apply disabled.
    kiesRegel(&dialoog, 2);
    EXPECT_EQ(kode->GetValue(), wxS("ZZZ"));
    EXPECT_EQ(beschrijving->GetValue(), wxS("Undefined"));
    EXPECT_EQ(symbool->GetValue(), wxS("Undef"));
    // The undefined currency just loaded into the fields is not valid, so there is nothing to
    // apply yet.
    EXPECT_FALSE(toepassenMogelijk(&dialoog));

    struct Invoer
    {
        const char* kode;
        const char* beschrijving;
        const char* symbool;
        bool mogelijk;
    };
    // Each refused row has one bad field and is otherwise acceptable, so it shows that this field
    // alone disables Apply. The last row differs from the two before it in a single field.
    const Invoer invoer[] = {
        {"ZZZ", "Other", "o", false}, {"AB", "Other", "o", false}, {"A", "Other", "o", false},
        {"ABC", "Undefined", "o", false}, {"ABC", "Other", "Undef", false}, {"ABC", "Other", "o", true},
    };
    for (const Invoer& i : invoer)
    {
        SCOPED_TRACE(std::string(i.kode) + "/" + i.beschrijving + "/" + i.symbool);
        kode->SetValue(i.kode);
        beschrijving->SetValue(i.beschrijving);
        symbool->SetValue(i.symbool);
        EXPECT_EQ(toepassenMogelijk(&dialoog), i.mogelijk);
    }

    // The fields refuse characters past their limits, typed one by one.
    struct Grens
    {
        wxTextCtrl* veld;
        size_t grens;
    };
    for (const Grens& g : {Grens{kode, 3}, Grens{beschrijving, 48}, Grens{symbool, 5}})
    {
        // Emptied first, so the count of characters typed starts at zero.
        g.veld->SetValue("");
        // Types one character more than allowed, as the digits 1, 2, 3 and so on. For the code
        // that is 1, 2, 3, 4, of which three remain.
        for (size_t n = 0; n <= g.grens; ++n)
            g.veld->WriteText(wxString::Format("%d", int((n + 1) % 10)));
        EXPECT_EQ(g.veld->GetValue().length(), g.grens);
    }
    // The loop left digits in the fields. Code and description are replaced, but the symbol keeps
    // its "12345", which is why that returns in the expected line below.
    kode->SetValue("ABC");

    beschrijving->SetValue(" Abc Coin ");
    ASSERT_TRUE(toepassenMogelijk(&dialoog));
    drukToepassen(&dialoog);
    const wxString nieuw = wxS("ABC\t\t Abc Coin \t\t12345");
    EXPECT_EQ(lijst->GetString(2), nieuw);
    EXPECT_EQ(valutas.geef(2)->naarTekst(), nieuw);
    // The slot was overwritten in place; applying does not add an entry.
    EXPECT_EQ(valutas.aantal(), 5u);

    // Double-click and No: nothing changes; Yes: the slot is reset.
    wxTEST_DIALOG(kiesRegel(&dialoog, 2, wxEVT_LISTBOX_DCLICK), wxExpectModal<wxMessageDialog>(wxNO));
    // After No the list still holds the applied coin.
    EXPECT_EQ(valutas.geef(2)->naarTekst(), nieuw);
    wxTEST_DIALOG(kiesRegel(&dialoog, 2, wxEVT_LISTBOX_DCLICK), wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_EQ(valutas.geef(2)->naarTekst(), Valuta().naarTekst());
    EXPECT_EQ(lijst->GetString(2), Valuta().naarTekst());
    // The fields held a valid coin before the reset. A disabled Apply shows that they went back to
    // the undefined currency along with the slot.
    EXPECT_FALSE(toepassenMogelijk(&dialoog));

    int resultaat = 0;
    wxTEST_DIALOG(resultaat = dialoog.ShowModal(), wxExpectDismissableModal<VoegValutaToe>(wxID_OK));
    EXPECT_EQ(resultaat, wxID_OK);
}

namespace
{
    // Standard error of this process into a file while it lives: what GTK
    // prints there goes past the program's own log.
    class StandaardFoutVanger
    {
    public:
        // Works on the file descriptor and not on the stream, so output from libraries in the same
        // process is caught as well.
        StandaardFoutVanger() : pad(MorvikTest::nieuweMap("stderr") + "/stderr.txt")
        {
            // Text that is still buffered belongs to the old destination and is written out before
            // the switch.
            std::fflush(stderr);
            // A second descriptor for the original standard error, kept so that it can be put back
            // later.
            oud = ::dup(STDERR_FILENO);
            // Descriptor 2 is made to refer to this file, after which the first descriptor can be
            // closed: the file stays open through descriptor 2.
            const int bestand = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(bestand, STDERR_FILENO);
            ::close(bestand);
        }
        // Puts standard error back also when tekst() was not called; after tekst() this does
        // nothing.
        ~StandaardFoutVanger() { herstel(); }

        // Ends the catching before it reads, so that everything buffered is in the file. A later
        // call gives the same text again.
        std::string tekst()
        {
            herstel();
            std::ifstream in(pad);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }

    private:
        void herstel()
        {
            // A negative descriptor means that standard error has already been put back, so a
            // second call changes nothing.
            if (oud < 0)
                return;
            // Must come before the switch back, or the last buffered text would go to the original
            // output and be missing from the file.
            std::fflush(stderr);
            ::dup2(oud, STDERR_FILENO);
            ::close(oud);
            oud = -1;
        }

        std::string pad;
        int oud = -1;
    };

    // Climbs from the focused window to the first one with an id of its own, so focus in an inner
    // part counts as focus in the list. Gives wxID_NONE when no window of the program has the
    // focus.
    int focusId()
    {
        const wxWindow* focus = wxWindow::FindFocus();
        // The list's drawn part may hold the focus for it.
        while (focus && focus->GetId() == wxID_ANY && focus->GetParent())
            focus = focus->GetParent();
        return focus ? focus->GetId() : wxID_NONE;
    }
}

// As at a first start, with the keyboard alone: Tab goes round the list,
// New, Cancel and OK; the arrows choose a line; Return in the list presses
// OK; and GTK prints nothing on standard error meanwhile.
TEST(ValutaKeuzeDialoog, AlleenMetHetToetsenbord)
{
    auto config = nieuweConfig("valutatoetsen");
    ValutaKeuzeDialoog dialoog(nullptr, Valuta(), config.get());
    DesktopPlaatjesKeuze* lijst = keuzeLijst(&dialoog);
    ASSERT_NE(lijst, nullptr);
    // Made after the dialog, so it catches what is printed while the dialog runs and not while it
    // is built.
    StandaardFoutVanger fouten;
    std::vector<int> rondgang;
    int gekozen = -1;
    // Queued now and run inside the modal loop. It uses the locals by reference, which holds
    // because ShowModal returns before they go out of scope.
    dialoog.CallAfter([&] {
        const bool klaar = MorvikTest::wachtTot([&] { return dialoog.IsShownOnScreen(); });
        // Without a window manager the keys go where the pointer is.
        wxUIActionSimulator sim;
        const wxRect plek = dialoog.FindWindow(ID_VALUTAKEUZE_PAPIERGELD)->GetScreenRect();
        // The centre of the window, with half the width and height added to its top left corner.
        sim.MouseMove(plek.GetLeftTop() + wxPoint(plek.width / 2, plek.height / 2));
        // No key is sent until the dialog is on the screen and the list has the focus; otherwise
        // the round would start somewhere else.
        if (klaar && MorvikTest::wachtTot([&] { return focusId() == ID_VALUTAKEUZE_LIJST; }))
        {
            for (int stap = 0; stap < 4; ++stap)
            {
                // A simulated key is handled some time after it is sent, so the old focus is
                // remembered and a change awaited. If none comes, the same id is recorded twice
                // and the comparison below fails.
                const int voor = focusId();
                sim.Char(WXK_TAB);
                MorvikTest::wachtTot([&] { return focusId() != voor; });
                rondgang.push_back(focusId());
            }
            sim.Char(WXK_DOWN);
            MorvikTest::wachtTot([&] { return lijst->GetSelection() == 1; });
            gekozen = lijst->GetSelection();
            sim.Char(WXK_RETURN);
            // Gives Return the time to end the dialog before the fallback below looks at it.
            MorvikTest::wachtTot([&] { return !dialoog.IsModal(); });
        }
        // Reached with the dialog still open when a wait failed. Ending it here keeps the test
        // from hanging, and wxID_ABORT makes it fail.
        if (dialoog.IsModal())
            dialoog.EndModal(wxID_ABORT);
    });
    const int resultaat = dialoog.ShowModal();
    // Read before the checks, so standard error is back in place by the time they run.
    const std::string gtk = fouten.tekst();
    // Four steps of Tab end where they began, on the list, which proves that the round is closed.
    EXPECT_EQ(rondgang, (std::vector<int>{wxID_NEW, wxID_CANCEL, wxID_OK, ID_VALUTAKEUZE_LIJST}));
    EXPECT_EQ(gekozen, 1);
    EXPECT_EQ(resultaat, wxID_OK);
    EXPECT_EQ(dialoog.geefGekozenValuta().geefKode(), wxS("USD"));
    // GLib's log functions put the name of the library before a message, as in "Gtk-WARNING", so
    // the name is enough to find one. The caught text is shown on failure.
    EXPECT_EQ(gtk.find("Gtk-"), std::string::npos) << gtk;
    EXPECT_EQ(gtk.find("GLib"), std::string::npos) << gtk;
}

TEST(ValutaDialogen, Schermafdrukken)
{
    auto config = nieuweConfig("valutakeuze5");
    // One valid coin in slot 2, so the picture also shows a user line below the built-in ones.
    config->Write(SLOT + "2", wxS("MMT\t\t My Own Coin \t\tmc"));
    // MORVIK_SCHERMAFDRUKKEN keeps the pictures after the run for a look.
    wxString map;
    if (!wxGetEnv("MORVIK_SCHERMAFDRUKKEN", &map))
        map = wxString::FromUTF8(MorvikTest::nieuweMap("schermafdruk"));
    {
        ValutaKeuzeDialoog dialoog(nullptr, Valuta(), config.get());
        dialoog.Show();
        // The window needs its events handled to lay itself out and draw before it can be
        // photographed.
        MorvikTest::verwerkEvents(300);
        EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(&dialoog, map + "/valutakeuze.png"));
        dialoog.Hide();
    }
    // The add dialog shows one line for each entry, so the five slots are filled with undefined
    // currencies first.
    ValutaLijst valutas;
    for (int i = 0; i < 5; ++i)
        valutas.voegToe(Valuta());
    VoegValutaToe toevoegen(nullptr, &valutas);
    toevoegen.Show();
    MorvikTest::verwerkEvents(300);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(&toevoegen, map + "/voegvalutatoe.png"));
    toevoegen.Hide();
    // The cast gives printf a plain character pointer; the buffer object that utf8_str returns
    // cannot be passed to it as is.
    printf("schermafdrukken in %s\n", static_cast<const char*>(map.utf8_str()));
}
}
