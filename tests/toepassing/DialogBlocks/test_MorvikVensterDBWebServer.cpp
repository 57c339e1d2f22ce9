// The window's HTTP server command (10216): the network dialog, the start
// on the chosen address, what the status bar, item, tool and switch show,
// the stop, the failures; and the start the -a option uses.

#include "MorvikStatusBar.h"
#include "MorvikVensterDB.h"
#include "../morvikTestApplikatie.h"
#include "../webProef.h"
#include "desktopSocket.h"
#include "morvikgrid.h"
#include "netwerkDialoog.h"

#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // MORVIK_SCHERMAFDRUKKEN keeps the pictures after the run.
    wxString schermafdruk(const char* naam)
    {
        // Set, it names a map that outlasts the run; unset or empty, the pictures go to one from
        // nieuweMap. The null test has to come first, since a std::string can't be built from a
        // null pointer.
        const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
        const std::string map = gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    class OkBericht : public wxExpectModalBase<wxMessageDialog>
    {
    protected:
        int OnInvoked(wxMessageDialog*) const override { return wxID_OK; }
    };

    // A listening socket on 127.0.0.1 that holds a port.
    class BezettePoort
    {
    public:
        // The port stays 0 in the zeroed address, so the system picks a free one at bind;
        // getsockname then reads the choice back into the same struct, and ntohs turns it from
        // network order into the number the tests use.
        BezettePoort()
        {
            // Close-on-exec keeps the descriptor out of programs a test starts. A child holding a
            // copy would keep the port occupied after laatLos.
            fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
            ::listen(fd, 4);
            socklen_t n = sizeof a;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
            poort = ntohs(a.sin_port);
        }
        ~BezettePoort() { laatLos(); }
        void laatLos()
        {
            // A test may let go early and the destructor calls this again. The -1 makes the second
            // call do nothing; otherwise it could close a descriptor number that something else,
            // such as the server's own socket, has been given since.
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
        int fd = -1;
        // Keeps its value after laatLos, so a test can release the port and still know its number.
        uint16_t poort = 0;
    };

    class WebServerVensterTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The application object is shared by the tests, so a database left open by an earlier
            // one is caught here, before a window is built on it.
            ASSERT_FALSE(app.isOpen());
            venster = new MorvikVensterDB(nullptr);
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(150);
            // The demonstration database shows a collection.
            bool gekozen = false;
            // The macro hands no result back, so the lookup of the enabled state travels through
            // gekozen. OkBericht answers the message that the command raises.
            wxTEST_DIALOG(gekozen = kiesMenu(10099), OkBericht());
            ASSERT_TRUE(gekozen);
            MorvikTest::verwerkEvents(100);
            ASSERT_EQ(venster->geefGridBasis()->geefModus(), 0);
            // Catches the address offered on a start instead of passing it on. It stays empty as
            // long as nothing is offered, which the failure test relies on.
            venster->biedURLAanNaad = [this](const wxString& url, const wxString&) { aangeboden = s(url); };
        }

        void TearDown() override
        {
            // The test that closes the database itself arrives here with nothing open, so the stop
            // is skipped then. Otherwise the window stops first, the database closes next and the
            // window goes last; Destroy only schedules the deletion, and the event round carries
            // it out.
            if (app.isOpen())
            {
                venster->morvikStop(false);
                app.sluit();
            }
            venster->Destroy();
            MorvikTest::verwerkEvents(50);
        }

        bool kiesMenu(int id)
        {
            // Asks the window's update handler first, as a real menu would, and returns false
            // without sending the command if the item is disabled. When no handler called Enable,
            // GetSetEnabled is false and the item counts as enabled.
            wxUpdateUIEvent vraag(id);
            vraag.SetEventObject(venster->GetMenuBar()->GetMenu(0));
            venster->ProcessWindowEvent(vraag);
            if (vraag.GetSetEnabled() && !vraag.GetEnabled())
                return false;
            wxCommandEvent menu(wxEVT_MENU, id);
            menu.SetEventObject(venster);
            venster->ProcessWindowEvent(menu);
            return true;
        }

        // The dialog answered: the interface choice, the address typed (for
        // the third choice) and the port.
        void antwoord(int keuze, const char* adres, int poort, int kode = wxID_OK)
        {
            // The lambda runs later, when the window asks for the dialog, so it copies its
            // arguments. For adres that is only the pointer: pass a literal or something else that
            // lives until then.
            venster->netwerkDialoogNaad = [=](NetwerkDialoog& d) -> int {
                d.TransferDataToWindow();
                d.interfaceKeuze->SetSelection(keuze);
                // SetSelection sends no event, so the handler is called by hand. It runs before
                // the address is typed, so the dialog has already reacted to the choice by then.
                wxCommandEvent klik(wxEVT_RADIOBOX, ID_NETWERK_KEUZE);
                d.OnInterfaceKeuzeSelected(klik);
                if (adres)
                    d.adresVeld->ChangeValue(wxString::FromUTF8(adres));
                d.poortVeld->SetValue(poort);
                // Only an OK reads the fields back. With wxID_CANCEL the transfer is skipped, so
                // values typed before a cancel never leave the controls.
                if (kode == wxID_OK && !d.TransferDataFromWindow())
                    return wxID_CANCEL;
                return kode;
            };
        }

        std::string veld4() { return s(venster->geefStatusBar()->GetStatusText(4)); }
        wxToolBar* balk() { return dynamic_cast<wxToolBar*>(venster->FindWindow(10228)); }
        bool itemAan() { return venster->GetMenuBar()->IsChecked(10216); }
        bool toolAan() { return balk()->GetToolState(10216); }
        std::string korteHulp() { return s(balk()->GetToolShortHelp(10216)); }

        // Item, tool and switch agree.
        void verwachtAan(bool aan)
        {
            // Item and tool states follow from update events that normally wait for idle time.
            // Sending them here, children included, makes the four checks below see the current
            // state.
            venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
            EXPECT_EQ(itemAan(), aan);
            EXPECT_EQ(toolAan(), aan);
            EXPECT_EQ(venster->isWebServerActief(), aan);
            EXPECT_EQ(venster->geefGridBasis()->geefHTTPServerStatus(), aan ? 1 : 0);
        }

        MorvikTestApplikatie& app = morvikApp();
        MorvikVensterDB* venster = nullptr;
        std::string aangeboden;
    };

    TEST_F(WebServerVensterTest, StartServeAndStop)
    {
        const std::string standaardHulp = korteHulp();
        EXPECT_EQ(standaardHulp, "Click here to start the built-in HTTP server.");
        // Borrowing a port and letting it go gives a number that was free a moment ago, so the
        // expected texts can be written before the server starts.
        BezettePoort vrij;
        const uint16_t p = vrij.poort;
        vrij.laatLos();
        antwoord(1, nullptr, p);
        ASSERT_TRUE(kiesMenu(10216));
        const std::string a = "127.0.0.1:" + std::to_string(p);
        EXPECT_EQ(veld4(), "The HTTP server started listening on [ " + a + " ]");
        EXPECT_EQ(aangeboden, "http://" + a);
        verwachtAan(true);
        if (venster->ShowToolTips())
        {
            EXPECT_EQ(korteHulp(), "The HTTP server is listening on [ " + a + " ]");
        }

        const WebProef::Uitkomst u = WebProef::voerUit({"curl", "-s", "http://" + a + "/"});
        EXPECT_EQ(u.kode, 0);
        EXPECT_NE(u.uit.find("Morvik HTTP Server running on"), std::string::npos);
        // The search text coming back as the value of a field shows that the server reads the
        // query string and doesn't just send a fixed page.
        const WebProef::Uitkomst q = WebProef::voerUit({"curl", "-s", "http://" + a + "/?voerin=x&toonKolomVelden=kol1&zoekveld=zzz"});
        EXPECT_NE(q.uit.find("value=\"zzz\""), std::string::npos);

        // The address is kept for the next start.
        ZembrelWxConfig* config = app.geefConfig();
        // The config path is shared state, hence the return to the root after reading. The default
        // 0 can't equal p, so a missing key fails the check.
        config->SetPath(wxS("/Voorkeuren"));
        EXPECT_EQ(config->ReadLong(wxS("HuidigeHTTPServerPoort"), 0), p);
        config->SetPath(wxS("/"));

        // The same command toggles: with the server on, it stops it and asks for no address.
        ASSERT_TRUE(kiesMenu(10216));
        EXPECT_EQ(veld4(), "The HTTP server stopped listening.");
        verwachtAan(false);
        EXPECT_EQ(korteHulp(), standaardHulp);
        EXPECT_EQ(WebProef::verbind(p), -1);
    }

    TEST_F(WebServerVensterTest, AllInterfacesAreOfferedAsTheLocalAddress)
    {
        BezettePoort vrij;
        const uint16_t p = vrij.poort;
        vrij.laatLos();
        antwoord(0, nullptr, p);
        ASSERT_TRUE(kiesMenu(10216));
        EXPECT_EQ(veld4(), "The HTTP server started listening on [ 0.0.0.0:" + std::to_string(p) + " ]");
        EXPECT_EQ(aangeboden, "http://127.0.0.1:" + std::to_string(p));
        verwachtAan(true);
        ASSERT_TRUE(kiesMenu(10216));
        verwachtAan(false);
    }

    TEST_F(WebServerVensterTest, AHeldPortOrACancelLeaveItOff)
    {
        // Lives to the end of the test, so the port remains held during the start. kiesMenu still
        // returns true: the command is enabled and only the start fails.
        BezettePoort bezet;
        antwoord(1, nullptr, bezet.poort);
        LogVanger log;
        ASSERT_TRUE(kiesMenu(10216));
        EXPECT_TRUE(log.bevat(wxS("The HTTP Server could not be started (are the address and port available ?)."))) << log.alles();
        verwachtAan(false);
        EXPECT_TRUE(aangeboden.empty());

        antwoord(1, nullptr, 4000, wxID_CANCEL);
        ASSERT_TRUE(kiesMenu(10216));
        verwachtAan(false);
    }

    TEST_F(WebServerVensterTest, TheDialogRefusesABadAddressAndStaysOpen)
    {
        // OK with "1.2.3.256": the dialog keeps it (our answer turns into Cancel).
        antwoord(2, "1.2.3.256", 4000);
        LogVanger log;
        ASSERT_TRUE(kiesMenu(10216));
        // Exactly one error: the refusal is reported once, and the Cancel that follows adds none.
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
        verwachtAan(false);
    }

    TEST_F(WebServerVensterTest, TheStartOfTheAddressOption)
    {
        BezettePoort bezet;
        EXPECT_NE(venster->startHTTPServerOp(ZembrelDesktopIPv4Socket(wxS("127.0.0.1"), bezet.poort)), 0);
        verwachtAan(false);

        // Port 0 leaves the choice to the system, so the real number has to be read back from the
        // grid, and it must be the bound port for the request below to succeed.
        ASSERT_EQ(venster->startHTTPServerOp(ZembrelDesktopIPv4Socket(wxS("127.0.0.1"), 0)), 0);
        verwachtAan(true);
        const uint16_t p = venster->geefGridBasis()->geefHTTPServerAdres().geefPoort();
        const WebProef::Uitkomst u = WebProef::voerUit({"curl", "-s", "http://127.0.0.1:" + std::to_string(p) + "/"});
        EXPECT_NE(u.uit.find("Morvik HTTP Server running on"), std::string::npos);

        // Closing the database stops the server with it (the memory
        // database is not saved).
        bool gekozen = false;
        wxTEST_DIALOG(gekozen = kiesMenu(wxID_CLOSE), wxExpectModal<wxMessageDialog>(wxID_NO));
        ASSERT_TRUE(gekozen);
        EXPECT_FALSE(app.isOpen());
        // The window outlives the database, so item, tool and switch can still be asked, and must
        // have gone off with it.
        verwachtAan(false);
        EXPECT_EQ(WebProef::verbind(p), -1);
    }

    TEST_F(WebServerVensterTest, TheDialogAsShown)
    {
        // Shown modeless, so that the test goes on and can take the picture. It is a local with
        // the window as parent and is gone before TearDown destroys that window.
        NetwerkDialoog dialoog(venster, ZembrelDesktopIPv4Socket(wxS("0.0.0.0"), 2069), 10000, _("Network selection dialog"));
        dialoog.TransferDataToWindow();
        dialoog.Show();
        MorvikTest::verwerkEvents(100);
        EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(&dialoog, schermafdruk("netwerkdialoog_venster")));
        dialoog.Hide();
    }
}
}
