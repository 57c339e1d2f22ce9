// The network settings dialog: the interface choice and the address field
// follow each other, the port stays in range, and OK refuses an address
// that is no IPv4 address and no host name that resolves.
#include "netwerkDialoog.h"

#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <memory>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // MORVIK_SCHERMAFDRUKKEN keeps the pictures after the run.
    wxString schermafdruk(const char* naam)
    {
        // Unset and empty count alike: the null check must come first, since a std::string can't
        // be built from a null pointer, and an empty value would put the picture in the root
        // folder.
        const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
        const std::string map = gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    // Copies the UTF-8 bytes into a std::string before the temporary buffer of utf8_str() goes
    // away, so gtest can compare and print the text.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // Each test calls open() first, because dialoog is null until then; kies() and veld() use it
    // unchecked.
    class NetwerkDialoogTest : public ::testing::Test
    {
    protected:
        void open(const char* adres, uint16_t poort)
        {
            dialoog = std::make_unique<NetwerkDialoog>(nullptr, ZembrelDesktopIPv4Socket(wxString::FromUTF8(adres), poort));
            // What showing it does first: the values into the controls.
            dialoog->TransferDataToWindow();
            // Show() rather than ShowModal(), which would not return until the dialog closed.
            dialoog->Show();
            MorvikTest::verwerkEvents(50);
            werkBij();
        }

        // Runs the update-UI handlers of the dialog and its children at once, so a test needn't
        // wait for idle time before it checks what is enabled.
        void werkBij() { dialoog->UpdateWindowUI(wxUPDATE_UI_RECURSE); }

        // Selects an interface as a click would. SetSelection() sends no event, so the radio box
        // event is built and processed here, followed by the update-UI pass.
        void kies(int keuze)
        {
            dialoog->interfaceKeuze->SetSelection(keuze);
            wxCommandEvent klik(wxEVT_RADIOBOX, ID_NETWERK_KEUZE);
            klik.SetInt(keuze);
            klik.SetEventObject(dialoog->interfaceKeuze);
            dialoog->interfaceKeuze->GetEventHandler()->ProcessEvent(klik);
            werkBij();
        }

        std::string veld() const { return s(dialoog->adresVeld->GetValue()); }

        void TearDown() override
        {
            if (dialoog)
                dialoog->Destroy();
            // Destroy() deletes the window itself, possibly later, so the pointer gives up
            // ownership to prevent a second delete. The events processed next give a delayed
            // deletion its chance.
            dialoog.release();
            MorvikTest::verwerkEvents(20);
        }

        std::unique_ptr<NetwerkDialoog> dialoog;
    };

    TEST_F(NetwerkDialoogTest, AllInterfacesThenATypedAddress)
    {
        open("0.0.0.0", 2069);
        EXPECT_EQ(dialoog->interfaceKeuze->GetSelection(), 0);
        EXPECT_EQ(veld(), "0.0.0.0");
        EXPECT_FALSE(dialoog->adresVeld->IsEnabled());
        EXPECT_EQ(dialoog->poortVeld->GetValue(), 2069);

        kies(2);
        const std::string eigen = veld();
        EXPECT_FALSE(eigen.empty());
        EXPECT_EQ(eigen.rfind("127.", 0), std::string::npos) << eigen;
        EXPECT_TRUE(dialoog->adresVeld->IsEnabled());
        EXPECT_TRUE(NetwerkDialoog::isGeldigAdres(wxString::FromUTF8(eigen))) << eigen;

        kies(1);
        EXPECT_EQ(veld(), "127.0.0.1");
        EXPECT_TRUE(dialoog->adresVeld->IsEnabled());

        EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(dialoog.get(),
                                                   schermafdruk("netwerkdialoog")));
        // Inside an 800 x 600 screen.
        EXPECT_LE(dialoog->GetSize().GetWidth(), 800);
        EXPECT_LE(dialoog->GetSize().GetHeight(), 600);
    }

    TEST_F(NetwerkDialoogTest, ATypedAddressComesBackAfterAFixedChoice)
    {
        open("192.168.1.20", 8080);
        EXPECT_EQ(dialoog->interfaceKeuze->GetSelection(), 2);
        EXPECT_EQ(veld(), "192.168.1.20");
        kies(0);
        EXPECT_EQ(veld(), "0.0.0.0");
        kies(2);
        EXPECT_EQ(veld(), "192.168.1.20");
        // A text typed with the third choice too.
        dialoog->adresVeld->ChangeValue(wxS("10.1.2.3"));
        kies(1);
        kies(2);
        EXPECT_EQ(veld(), "10.1.2.3");
    }

    TEST_F(NetwerkDialoogTest, APortOutsideTheRangeIsBroughtInside)
    {
        open("127.0.0.1", 80);
        EXPECT_EQ(dialoog->interfaceKeuze->GetSelection(), 1);
        // 80 lies below the minimum and is raised to it, 1024.
        EXPECT_EQ(dialoog->poortVeld->GetValue(), 1024);
        EXPECT_EQ(dialoog->poortVeld->GetMin(), 1024);
        EXPECT_EQ(dialoog->poortVeld->GetMax(), 65535);
    }

    TEST_F(NetwerkDialoogTest, OkTakesOnlyAnAddressThatCanBeUsed)
    {
        struct Geval
        {
            const char* tekst;
            bool goed;
        } gevallen[] = {
            {"1.2.3", false},     {"1.2.3.256", false}, {"1.2.3.4.5", false}, {"", false},
            {"a b", false},       {"1..2.3", false},     {"no-such-host.invalid", false},
            {"10.0.0.1", true},   {"0.0.0.0", true},     {"255.255.255.255", true},
            {"localhost", true},
        };
        // One dialog serves all cases, so a refused address must not spoil the next attempt.
        open("192.168.1.20", 4000);
        for (const Geval& g : gevallen)
        {
            SCOPED_TRACE(g.tekst);
            dialoog->adresVeld->ChangeValue(wxString::FromUTF8(g.tekst));
            LogVanger log;
            EXPECT_EQ(dialoog->TransferDataFromWindow(), g.goed);
            // A refusal logs exactly one error, an accepted address none.
            EXPECT_EQ(log.aantal(wxLOG_Error), g.goed ? 0u : 1u);
            if (g.goed)
            {
                // The text comes back as typed: localhost stays localhost and isn't replaced by
                // its resolved address.
                EXPECT_EQ(s(dialoog->geefAdresTekst()), g.tekst);
                EXPECT_EQ(dialoog->geefPoort(), 4000);
            }
        }
    }
}
}
