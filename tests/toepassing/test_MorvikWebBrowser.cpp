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
#include <iterator>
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
        void zetVerpakkingUitBrowser(const wxString& t) override { verpakking = s(t); }
        void zetOnderdeelNummerUitBrowser(const wxString& t) override { nummer = s(t); }
        void zetBeschrijvingUitBrowser(const wxString& t) override { beschrijving = s(t); }
        void sluitWebBrowserAf() override { ++gesloten; }

        wxWindow* ouder = nullptr;
        int machine = 1;
        wxString zoekMachine;
        std::string url, naam, verpakking, nummer, beschrijving;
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

        // What the page's script gives back ("" when it fails).
        std::string script(const char* code)
        {
            wxString uit;
            if (!browser->geefWebView()->RunScript(wxString::FromUTF8(code), &uit))
                return {};
            return s(uit);
        }

        // A real double-click in the middle of the page's element.
        void dubbelKlik(wxUIActionSimulator& muis, const std::string& id)
        {
            const std::string plek = script(("(function(){var r=document.getElementById('" + id +
                                             "').getBoundingClientRect();return Math.round(r.left+r.width/2)+','+"
                                             "Math.round(r.top+r.height/2);})()")
                                                .c_str());
            long x = -1, y = -1;
            const wxString tekst = wxString::FromUTF8(plek);
            ASSERT_TRUE(tekst.BeforeFirst(',').ToLong(&x) && tekst.AfterFirst(',').ToLong(&y)) << plek;
            const wxPoint scherm = browser->geefWebView()->GetScreenPosition() + wxPoint(int(x), int(y));
            muis.MouseMove(scherm);
            MorvikTest::verwerkEvents(50);
            muis.MouseDblClick();
        }

        // A load that finished after the given count of loads.
        bool geladenNa(size_t aantal, const std::string& titel)
        {
            return MorvikTest::wachtTot(
                [&] {
                    wxWebView* web = browser->geefWebView();
                    return geladenAdressen.size() > aantal && !web->IsBusy() && s(web->GetCurrentTitle()) == titel;
                });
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
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return keuzes().size() == 2; }))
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
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return s(browser->geefWebView()->GetCurrentTitle()) == "F"; }));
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
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return !venster.url.empty(); }));
    EXPECT_EQ(venster.url, server->url("/a.html"));
}

TEST_F(BrowserTest, SelektieNaarDeVeldenMetGereedschapEnToetsen)
{
    const char* woorden[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf"};
    std::string lijf;
    for (size_t i = 0; i < std::size(woorden); ++i)
        lijf += "<p style=\"margin:2px\"><span id=\"w" + std::to_string(i) + "\">" + woorden[i] + "</span></p>";
    ProefWebServer woordenServer(
        {{"/w.html", "<html><head><title>W</title></head><body style=\"font-size:20px;margin:4px\">" + lijf + "</body></html>"}});
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    browser->laadURL(woordenServer.url("/w.html"));
    ASSERT_TRUE(geladen(woordenServer.url("/w.html")));
    MorvikTest::verwerkEvents(200);

    struct Geval
    {
        int id;
        char toets; // 0: the tool
        std::string NepVenster::*veld;
    };
    const Geval gevallen[] = {
        {MorvikWebBrowser::ID_NAAM, 0, &NepVenster::naam},
        {MorvikWebBrowser::ID_NAAM, 'k', &NepVenster::naam},
        {MorvikWebBrowser::ID_VERPAKKING, 0, &NepVenster::verpakking},
        {MorvikWebBrowser::ID_VERPAKKING, 'p', &NepVenster::verpakking},
        {MorvikWebBrowser::ID_ONDERDEELNUMMER, 0, &NepVenster::nummer},
        {MorvikWebBrowser::ID_ONDERDEELNUMMER, 's', &NepVenster::nummer},
        {MorvikWebBrowser::ID_BESCHRIJVING, 0, &NepVenster::beschrijving},
    };
    wxUIActionSimulator muis;
    for (size_t i = 0; i < std::size(gevallen); ++i)
    {
        const Geval& g = gevallen[i];
        SCOPED_TRACE(std::string(woorden[i]) + (g.toets ? std::string(" Ctrl+") + g.toets : std::string(" tool")));
        venster.*g.veld = "old";
        dubbelKlik(muis, "w" + std::to_string(i));
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return script("window.getSelection().toString()") == woorden[i]; }))
            << script("window.getSelection().toString()") << " "
            << script(("String(document.getElementById('w" + std::to_string(i) + "').getBoundingClientRect().top)").c_str());
        if (g.toets)
            muis.Char(g.toets, wxMOD_CONTROL);
        else
            opdracht(g.id);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return venster.*g.veld != "old"; }));
        EXPECT_EQ(venster.*g.veld, woorden[i]);
        // The word is no longer selected.
        EXPECT_EQ(script("String(window.getSelection().rangeCount)"), "0");
    }
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(browser, VerzamelingDialoogProef::schermafdrukPad("webbrowser_woorden")));
}

TEST_F(BrowserTest, LokaleBladzijdenInElkeTekenset)
{
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    const std::string map = MorvikTest::nieuweMap("browserlokaal");
    struct Geval
    {
        std::string naam;
        std::string inhoud; // the file's bytes
        std::string titel;  // as UTF-8
        std::string tekst;  // a piece of the body, as UTF-8
    };
    const Geval gevallen[] = {
        {"latin1.html", "<html><head><title>Caf\xE9</title></head><body><p>Cr\xE8me br\xFBl\xE9" "e</p></body></html>",
         "Caf\xC3\xA9", "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e"},
        {"utf8.html", "<html><head><title>Caf\xC3\xA9</title></head><body><p>Cr\xC3\xA8me</p></body></html>",
         "Caf\xC3\xA9", "Cr\xC3\xA8me"},
        {"my page.html", "<html><head><title>Mine</title></head><body><p>With a blank</p></body></html>", "Mine",
         "With a blank"},
    };
    wxUIActionSimulator toetsen;
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.naam);
        const std::string pad = map + "/" + g.naam;
        {
            wxFFile uit(wxString::FromUTF8(pad), wxS("wb"));
            uit.Write(g.inhoud.data(), g.inhoud.size());
        }
        // As a link or the home page loads it.
        size_t aantal = geladenAdressen.size();
        browser->laadURL(wxS("file://") + wxString::FromUTF8(pad));
        ASSERT_TRUE(geladenNa(aantal, g.titel)) << s(browser->geefWebView()->GetCurrentTitle());
        EXPECT_NE(script("document.body.innerText").find(g.tekst), std::string::npos);

        // Enter in the address field loads what it shows again.
        const wxString getoond = browser->geefAdresVeld()->GetValue();
        wxTextCtrl* adres = browser->geefAdresVeld();
        const wxRect veld = adres->GetScreenRect();
        toetsen.MouseMove(wxPoint(veld.x + veld.width / 2, veld.y + veld.height / 2));
        toetsen.MouseClick();
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == adres; }));
        aantal = geladenAdressen.size();
        toetsen.Char(WXK_RETURN);
        EXPECT_TRUE(geladenNa(aantal, g.titel)) << s(getoond);
        EXPECT_EQ(browser->geefAdresVeld()->GetValue(), getoond);
    }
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
