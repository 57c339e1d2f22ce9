// The web browser window on its own, with a fake main window, loading pages
// from a server on 127.0.0.1: loading rules, history, the copy tools, the
// home page, the search tool's picture and the tool bars' fit.

#include "MorvikWebBrowser.h"

#include "browserProef.h"
#include "guitest.h"
#include "morvikTestApplikatie.h"
#include "morvikVensterHaak.h"
#include "testomgeving.h"
#include "verzamelingDialoogProef.h"
#include "zembrelWxConfig.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    std::string pagina(const std::string& titel)
    {
        return "<html><head><title>" + titel + "</title></head><body style=\"font-size:24px\"><h1>" + titel +
               "</h1><p id=\"p\">Page " + titel + " of the test server.</p></body></html>";
    }

    class NepVenster : public MorvikVensterHaak
    {
    public:
        void vraagSelektieHerstelAan() override {}
        void verversGridEnLijsten() override {}
        wxWindow* geefDialoogOuder() override { return ouder; }
        int geefZoekMachineIndex() const override { return machine; }
        wxString geefZoekMachineURL() const override { return zoekMachine; }
        void zetURLUitBrowser(const wxString& t) override { url = s(t); }
        void zetNaamUitBrowser(const wxString& t) override { naam = s(t); }
        void sluitWebBrowserAf() override { ++gesloten; }

        wxWindow* ouder = nullptr;
        int machine = 1;
        wxString zoekMachine;
        std::string url, naam;
        int gesloten = 0;
    };

    class BrowserTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit))
                GTEST_SKIP() << "no WebKit";
            frame = new wxFrame(nullptr, wxID_ANY, wxS("main"), wxPoint(0, 0), wxSize(300, 200));
            frame->Show();
            venster.ouder = frame;
            server = std::make_unique<ProefWebServer>(std::map<std::string, std::string>{
                {"/a.html", pagina("A")}, {"/b.html", pagina("B")}, {"/c.html", pagina("C")}});
            ASSERT_NE(server->poort(), 0);
            config()->Write(wxS("/Operationeel/Webbrowser/thuisbladzijde"), wxString(server->url("/a.html")));
        }

        void TearDown() override
        {
            if (browser)
                browser->Destroy();
            if (frame)
                frame->Destroy();
            MorvikTest::verwerkEvents(50);
            config()->DeleteEntry(wxS("/Operationeel/Webbrowser/thuisbladzijde"));
        }

        static ZembrelWxConfig* config() { return morvikApp().geefConfig(); }

        void maak()
        {
            browser = new MorvikWebBrowser(&venster, &morvikApp());
            geladenAdressen.clear();
            gezien = 0;
            browser->geefWebView()->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& event) {
                geladenAdressen.push_back(s(event.GetURL()));
                event.Skip();
            });
            browser->SetSize(wxSize(500, 400));
            browser->Show();
        }

        // WebKit reports the address asked for, and not busy, before that
        // load has even started; a page is there once its load finished.
        // Each finished load counts for one wait only.
        bool geladen(const std::string& url, int ms = 20000)
        {
            const bool klaar = MorvikTest::wachtTot(
                [&] {
                    wxWebView* web = browser->geefWebView();
                    for (size_t i = gezien; i < geladenAdressen.size(); ++i)
                        if (geladenAdressen[i] == url)
                            return s(web->GetCurrentURL()) == url && !web->IsBusy();
                    return false;
                },
                ms);
            if (klaar)
                gezien = geladenAdressen.size();
            return klaar;
        }

        std::vector<std::string> keuzes()
        {
            std::vector<std::string> uit;
            for (const wxString& t : browser->geefGeschiedenisKeuze()->GetStrings())
                uit.push_back(s(t));
            return uit;
        }

        void opdracht(int id)
        {
            wxCommandEvent keuze(wxEVT_MENU, id);
            keuze.SetEventObject(browser);
            browser->ProcessWindowEvent(keuze);
        }

        bool aan(int id)
        {
            wxUpdateUIEvent vraag(id);
            vraag.SetEventObject(browser);
            browser->ProcessWindowEvent(vraag);
            return !vraag.GetSetEnabled() || vraag.GetEnabled();
        }

        NepVenster venster;
        std::unique_ptr<ProefWebServer> server;
        wxFrame* frame = nullptr;
        MorvikWebBrowser* browser = nullptr;
        std::vector<std::string> geladenAdressen;
        size_t gezien = 0;
    };
}

TEST_F(BrowserTest, GeschiedenisVolgtDeBezochteBladzijden)
{
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    browser->laadURL(server->url("/b.html"));
    ASSERT_TRUE(geladen(server->url("/b.html")));
    browser->laadURL(server->url("/c.html"));
    ASSERT_TRUE(geladen(server->url("/c.html")));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return keuzes().size() == 2; }, 10000))
        << testing::PrintToString(keuzes()) << " " << browser->geefWebView()->GetBackwardHistory().size();
    EXPECT_EQ(keuzes(), (std::vector<std::string>{"-1:B", "-2:A"}));
    EXPECT_EQ(s(browser->geefGeschiedenis()[0]), server->url("/b.html"));
    EXPECT_EQ(s(browser->geefAdresVeld()->GetValue()), server->url("/c.html"));

    ASSERT_TRUE(aan(wxID_BACKWARD));
    EXPECT_FALSE(aan(wxID_FORWARD));
    opdracht(wxID_BACKWARD);
    ASSERT_TRUE(geladen(server->url("/b.html")));
    opdracht(wxID_BACKWARD);
    ASSERT_TRUE(geladen(server->url("/a.html")));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return keuzes() == std::vector<std::string>{"1:C", "2:B"}; }))
        << testing::PrintToString(keuzes());
    EXPECT_FALSE(aan(wxID_BACKWARD));
    EXPECT_TRUE(aan(wxID_FORWARD));

    // A history entry is loaded when chosen.
    browser->geefGeschiedenisKeuze()->SetSelection(1);
    wxCommandEvent keuze(wxEVT_CHOICE, MorvikWebBrowser::ID_GESCHIEDENIS);
    keuze.SetEventObject(browser->geefGeschiedenisKeuze());
    keuze.SetInt(1);
    browser->ProcessWindowEvent(keuze);
    ASSERT_TRUE(geladen(server->url("/b.html")));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return keuzes() == std::vector<std::string>{"-1:A", "1:C"}; }))
        << testing::PrintToString(keuzes());
    MorvikTest::verwerkEvents(300);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(browser, VerzamelingDialoogProef::schermafdrukPad("webbrowser_b")));
}

TEST_F(BrowserTest, LaadregelsVanHetAdres)
{
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    struct Geval
    {
        const char* tekst;
        const char* adres;
    };
    const Geval gevallen[] = {
        {"host.invalid", "https://host.invalid"},
        {"HTTP://host.invalid/x", "HTTP://host.invalid/x"},
        {"FtP://host.invalid", "FtP://host.invalid"},
        {"about:blank", "about:blank"},
        {"", ""},
    };
    for (const Geval& g : gevallen)
    {
        browser->laadURL(wxString::FromUTF8(g.tekst));
        EXPECT_EQ(s(browser->geefAdresVeld()->GetValue()), g.adres) << g.tekst;
    }
    // A file that is not there loads nothing and leaves the field.
    browser->laadURL(server->url("/b.html"));
    ASSERT_TRUE(geladen(server->url("/b.html")));
    browser->laadURL(wxS("file:///nowhere/missing.html"));
    EXPECT_EQ(s(browser->geefAdresVeld()->GetValue()), server->url("/b.html"));
    MorvikTest::verwerkEvents(200);
    EXPECT_EQ(s(browser->geefWebView()->GetCurrentURL()), server->url("/b.html"));

    // An existing file is shown under its own address.
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("browserpagina"));
    const wxString bestand = map + wxS("/page.html");
    {
        wxFFile uit(bestand, wxS("w"));
        uit.Write(wxString::FromUTF8(pagina("F")));
    }
    browser->laadURL(wxS("file://") + bestand);
    EXPECT_EQ(browser->geefAdresVeld()->GetValue(), wxS("file://") + bestand);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return s(browser->geefWebView()->GetCurrentTitle()) == "F"; }, 20000));
}

TEST_F(BrowserTest, KopieerGereedschapEnSneltoets)
{
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    ASSERT_TRUE(aan(MorvikWebBrowser::ID_KOPIEERURL));
    opdracht(MorvikWebBrowser::ID_KOPIEERURL);
    EXPECT_EQ(venster.url, server->url("/a.html"));

    // Ctrl+U with the page focused: the page would take the key.
    venster.url.clear();
    browser->geefWebView()->SetFocus();
    wxUIActionSimulator toetsen;
    // Without a window manager the keys go where the pointer is.
    const wxRect pagina = browser->geefWebView()->GetScreenRect();
    toetsen.MouseMove(wxPoint(pagina.x + pagina.width / 2, pagina.y + pagina.height / 2));
    MorvikTest::verwerkEvents(200);
    toetsen.Char('u', wxMOD_CONTROL);
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return !venster.url.empty(); }, 5000));
    EXPECT_EQ(venster.url, server->url("/a.html"));
}

TEST_F(BrowserTest, ThuisBladzijdeBlijftBewaard)
{
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    browser->laadURL(server->url("/c.html"));
    ASSERT_TRUE(geladen(server->url("/c.html")));
    ASSERT_TRUE(aan(MorvikWebBrowser::ID_ZETTHUIS));
    opdracht(MorvikWebBrowser::ID_ZETTHUIS);

    // The close box tells the main window, then the window goes.
    wxWeakRef<wxWindow> weg(browser);
    browser->Close();
    browser = nullptr;
    EXPECT_EQ(venster.gesloten, 1);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !weg; }));
    EXPECT_EQ(s(config()->Read(wxS("/Operationeel/Webbrowser/thuisbladzijde"))), server->url("/c.html"));

    maak();
    EXPECT_TRUE(geladen(server->url("/c.html")));
    // Home goes back there from elsewhere.
    browser->laadURL(server->url("/a.html"));
    ASSERT_TRUE(geladen(server->url("/a.html")));
    opdracht(wxID_HOME);
    EXPECT_TRUE(geladen(server->url("/c.html")));
}

TEST_F(BrowserTest, ZoekGereedschapVolgtDeZoekMachine)
{
    venster.zoekMachine = wxString::FromUTF8(server->url("/b.html"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    wxToolBar* bar = browser->geefToolBarVan(wxID_FIND);
    ASSERT_NE(bar, nullptr);
    auto beeld = [&] { return bar->FindById(wxID_FIND)->GetNormalBitmap().ConvertToImage(); };
    const wxImage eend = beeld();
    venster.machine = 2;
    // Refreshed every 400 idle passes while no page loads.
    for (int i = 0; i < 400; ++i)
    {
        wxIdleEvent rust;
        browser->ProcessWindowEvent(rust);
    }
    const wxImage yahoo = beeld();
    ASSERT_TRUE(eend.IsOk() && yahoo.IsOk());
    EXPECT_NE(memcmp(eend.GetData(), yahoo.GetData(), size_t(eend.GetWidth()) * eend.GetHeight() * 3), 0);

    opdracht(wxID_FIND);
    EXPECT_TRUE(geladen(server->url("/b.html")));
}

TEST_F(BrowserTest, GereedschapPastIn500Bij400)
{
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    browser->SetSize(wxSize(500, 400));
    browser->Layout();
    MorvikTest::verwerkEvents(200);
    const int breedte = browser->GetClientSize().x;
    for (int id : {int(wxID_BACKWARD), int(MorvikWebBrowser::ID_BESCHRIJVING), int(wxID_PRINT),
                   int(MorvikWebBrowser::ID_ZETTHUIS)})
    {
        wxToolBar* bar = browser->geefToolBarVan(id);
        ASSERT_NE(bar, nullptr) << id;
        // Every tool shown: the bar has all the room it asks for, inside the window.
        EXPECT_GE(bar->GetSize().x, bar->GetBestSize().x) << id;
        EXPECT_LE(bar->GetRect().GetRight(), breedte) << id;
    }
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(browser, VerzamelingDialoogProef::schermafdrukPad("webbrowser_500x400")));
}
}
