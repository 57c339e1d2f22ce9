// The web browser window on its own, with a fake main window, loading pages
// from a server on 127.0.0.1: loading rules, history, the copy tools, the
// home page, the search tool's picture and the tool bars' fit.

#include "MorvikWebBrowser.h"

#include "browserProef.h"
#include "desktopFunkties.h"
#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "indelingsControle.h"
#include "morvikKindProces.h"
#include "morvikTestApplikatie.h"
#include "morvikVensterHaak.h"
#include "scriptDialoogProef.h"
#include "testomgeving.h"
#include "verzamelingDialoogProef.h"
#include "zembrelWxConfig.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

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
        void meldUitBrowser(const wxString& t) override { meldingen.push_back(s(t)); }

        wxWindow* ouder = nullptr;
        int machine = 1;
        wxString zoekMachine;
        std::string url, naam, verpakking, nummer, beschrijving;
        int gesloten = 0;
        std::vector<std::string> meldingen;
    };

    // An answer that offers a download under a name.
    std::string download(const std::string& naam, const std::string& inhoud, size_t lengte = 0)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; "
               "filename=\"" +
               naam + "\"\r\nContent-Length: " + std::to_string(lengte ? lengte : inhoud.size()) +
               "\r\nConnection: close\r\n\r\n" + inhoud;
    }

    // A plain text answer, shown in the page.
    std::string tekst(const std::string& inhoud)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(inhoud.size()) +
               "\r\nConnection: close\r\n\r\n" + inhoud;
    }

    // Every file in a folder, hidden ones too, with its size.
    std::map<std::string, size_t> inhoudVan(const wxString& map)
    {
        std::map<std::string, size_t> uit;
        wxDir dir(map);
        wxString naam;
        // Folders too, with no size.
        for (bool meer = dir.GetFirst(&naam, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); meer;
             meer = dir.GetNext(&naam))
            uit[s(naam)] = wxDirExists(map + wxS("/") + naam)
                               ? 0
                               : static_cast<size_t>(wxFileName::GetSize(map + wxS("/") + naam).GetValue());
        return uit;
    }

    std::string leesBestand(const wxString& pad)
    {
        std::ifstream in(std::string(pad.fn_str()), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Gives the download's file steps back to the system's own however the
    // test ends: a failed assertion leaves early, and steps left behind
    // would call into the ended test's variables from the next one.
    struct BestandsNadenTerug
    {
        BestandsNadenTerug() = default;
        BestandsNadenTerug(const BestandsNadenTerug&) = delete;
        BestandsNadenTerug& operator=(const BestandsNadenTerug&) = delete;
        ~BestandsNadenTerug() { MorvikWebKoppeling::bestandsNaden = {}; }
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
        // stil: and nothing of it loads any more. A page whose frame loads
        // itself again and again is busy nearly all the time (more so on a
        // busy machine): its own load is what counts.
        bool geladen(const std::string& url, int ms = 20000, bool stil = true)
        {
            const bool klaar = MorvikTest::wachtTot(
                [&] {
                    wxWebView* web = browser->geefWebView();
                    for (size_t i = gezien; i < geladenAdressen.size(); ++i)
                        if (geladenAdressen[i] == url)
                            return s(web->GetCurrentURL()) == url && (!stil || !web->IsBusy());
                    return false;
                },
                ms);
            if (klaar)
                gezien = geladenAdressen.size();
            return klaar;
        }

        // Loads the address and waits for its new document: on a busy
        // machine a load event of the page before it (the same address) can
        // be taken for it, and a click then goes to the page that goes.
        bool laadNieuw(const std::string& url)
        {
            script("window.morvikVorige=1");
            browser->laadURL(wxString::FromUTF8(url));
            return geladen(url) && MorvikTest::wachtTot([&] {
                       return script("String(window.morvikVorige)") == "undefined" && !browser->geefWebView()->IsBusy() &&
                              s(browser->geefWebView()->GetCurrentURL()) == url;
                   });
        }

        // What the page's script gives back ("" when it fails).
        std::string script(const char* code)
        {
            wxString uit;
            if (!browser->geefWebView()->RunScript(wxString::FromUTF8(code), &uit))
                return {};
            return s(uit);
        }

        // The middle of the page's element on the screen.
        wxPoint plekVan(const std::string& id)
        {
            const std::string plek = script(("(function(){var r=document.getElementById('" + id +
                                             "').getBoundingClientRect();return Math.round(r.left+r.width/2)+','+"
                                             "Math.round(r.top+r.height/2);})()")
                                                .c_str());
            long x = -1, y = -1;
            const wxString tekst = wxString::FromUTF8(plek);
            EXPECT_TRUE(tekst.BeforeFirst(',').ToLong(&x) && tekst.AfterFirst(',').ToLong(&y)) << plek;
            return browser->geefWebView()->GetScreenPosition() + wxPoint(int(x), int(y));
        }

        // The pointer moved to the point, once it is there.
        static void wijsAan(wxUIActionSimulator& muis, const wxPoint& plek)
        {
            muis.MouseMove(plek);
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return wxGetMousePosition() == plek; }))
                << "the pointer did not reach " << plek.x << "," << plek.y;
        }

        // A real double-click in the middle of the page's element.
        void dubbelKlik(wxUIActionSimulator& muis, const std::string& id)
        {
            wijsAan(muis, plekVan(id));
            muis.MouseDblClick();
        }

        // A real click at the point on the screen.
        static void klikOp(const wxPoint& plek)
        {
            wxUIActionSimulator muis;
            wijsAan(muis, plek);
            muis.MouseClick();
        }

        // A real click on the page's element.
        void klik(const std::string& id) { klikOp(plekVan(id)); }

        // Stop as the user sees it (the tool's own state, set in idle
        // time), and a real click on it.
        bool stopLicht() { return browser->geefToolBarVan(wxID_STOP)->GetToolEnabled(wxID_STOP); }
        void klikStop()
        {
            static const auto toolItem = DesktopGtk::zoek<void* (*)(void*, int)>("gtk_toolbar_get_nth_item");
            wxToolBar* balk = browser->geefToolBarVan(wxID_STOP);
            ASSERT_NE(balk, nullptr);
            const wxRect vak = MorvikTest::gtkSchermVak(toolItem(balk->GTKGetToolbar(), balk->GetToolPos(wxID_STOP)));
            klikOp(wxPoint(vak.x + vak.width / 2, vak.y + vak.height / 2));
        }

        // Starts a download as doe() does and waits until it is over. With a
        // destination the save dialog must come and is answered with it,
        // without one no dialog may come. The window's last word on it.
        std::string downloadNa(const std::function<void()>& doe, const wxString& doel = wxString(),
                               wxString* voorstel = nullptr)
        {
            const size_t gemeld = venster.meldingen.size();
            bool over = false;
            auto wacht = [&] {
                doe();
                over = MorvikTest::wachtTot(
                    [&] { return venster.meldingen.size() > gemeld && browser->aantalDownloads() == 0; }, 60000);
            };
            if (doel.empty())
                GEEN_DIALOOG(wacht())
            else
                wxTEST_DIALOG(wacht(), KiesBestand(doel, wxID_OK, voorstel));
            EXPECT_TRUE(over) << testing::PrintToString(venster.meldingen);
            return over ? venster.meldingen.back() : std::string();
        }

        // The user's own download of running.bin into the folder, by the
        // page's link "loopt", under way until its server lets the rest go.
        void begintLopendeDownload(const wxString& map)
        {
            wxTEST_DIALOG(
                {
                    klik("loopt");
                    ASSERT_TRUE(MorvikTest::wachtTot(
                        [&] { return browser->aantalDownloads() == 1 && !inhoudVan(map).empty(); }));
                },
                KiesBestand(map + wxS("/running.bin")));
        }

        // The server lets the rest of the running download go: it ends
        // whole, and the folder holds it beside the files saved before.
        void lopendeDownloadEindigtHeel(ProefWebServer& web, const wxString& map, const std::string& lopend,
                                        std::map<std::string, size_t> bewaard)
        {
            const size_t gemeld = venster.meldingen.size();
            web.laatVrij();
            ASSERT_TRUE(MorvikTest::wachtTot(
                [&] { return venster.meldingen.size() > gemeld && browser->aantalDownloads() == 0; }, 60000))
                << testing::PrintToString(venster.meldingen);
            EXPECT_EQ(venster.meldingen.back(), "Download saved: " + s(map + wxS("/running.bin")));
            EXPECT_TRUE(leesBestand(map + wxS("/running.bin")) == lopend);
            bewaard["running.bin"] = lopend.size();
            EXPECT_EQ(inhoudVan(map), bewaard);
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

    // Ctrl+U typed in the page, which has the key first, however the view
    // got the keyboard: given to the view as a window (SetFocus), or by a
    // click in the page's text field. A page that handles the key keeps it
    // and nothing is copied; one that leaves it alone gives it to the copy.
    // Ctrl+K after it is left alone: once its copy came, the key before it
    // was answered for.
    const std::string toetsPagina =
        "<html><head><title>K</title><script>window.toetsen='';window.houd='';"
        "document.addEventListener('keydown',function(e){if(!e.ctrlKey||e.key.length!=1)return;"
        "var k=e.key.toLowerCase();window.toetsen+=k;if(window.houd.indexOf(k)>=0)e.preventDefault();},true);"
        "</script></head><body style=\"margin:0\"><textarea id=\"veld\" style=\"width:90%;height:60px\"></textarea>"
        "<p>keys</p></body></html>";
    ProefWebServer toetsServer(std::map<std::string, std::string>{{"/k.html", toetsPagina}});
    browser->laadURL(toetsServer.url("/k.html"));
    ASSERT_TRUE(geladen(toetsServer.url("/k.html")));
    struct Geval
    {
        bool klikInVeld;
        bool paginaHoudt;
    };
    const Geval gevallen[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    wxUIActionSimulator toetsen;
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(std::string(g.klikInVeld ? "clicked" : "given") + (g.paginaHoudt ? ", kept" : ", left"));
        const std::string houd = std::string("window.houd='") + (g.paginaHoudt ? "u" : "") + "';window.toetsen='';'x'";
        ASSERT_EQ(script(houd.c_str()), "x");
        venster.url.clear();
        venster.naam = "old";
        if (g.klikInVeld)
        {
            klik("veld");
        }
        else
        {
            browser->geefAdresVeld()->SetFocus();
            browser->geefWebView()->SetFocus();
            // Without a window manager the keys go where the pointer is.
            const wxRect pagina = browser->geefWebView()->GetScreenRect();
            toetsen.MouseMove(wxPoint(pagina.x + pagina.width / 2, pagina.y + pagina.height - 20));
        }
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return script("document.hasFocus()") == "true"; }));
        toetsen.Char('u', wxMOD_CONTROL);
        toetsen.Char('k', wxMOD_CONTROL);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster.naam != "old"; })) << script("window.toetsen");
        EXPECT_EQ(script("window.toetsen"), "uk");
        EXPECT_EQ(venster.url, g.paginaHoudt ? "" : toetsServer.url("/k.html"));
    }
}

// A word selected in the page goes to a field of the main window by the
// tool or by the window's key. The page has the key first: a page that
// handles Ctrl+K, Ctrl+P or Ctrl+S itself keeps it, and nothing is copied.
TEST_F(BrowserTest, SelektieNaarDeVeldenMetGereedschapEnToetsen)
{
    const char* woorden[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo",
                             "Foxtrot", "Golf", "Hotel", "India", "Juliett"};
    std::string lijf;
    for (size_t i = 0; i < std::size(woorden); ++i)
        lijf += "<p style=\"margin:2px\"><span id=\"w" + std::to_string(i) + "\">" + woorden[i] + "</span></p>";
    // The page notes every key with Ctrl it gets, and keeps those named in
    // window.houd.
    const std::string paginaScript =
        "<script>window.toetsen='';window.houd='';document.addEventListener('keydown',function(e){"
        "if(!e.ctrlKey||e.key.length!=1)return;var k=e.key.toLowerCase();window.toetsen+=k;"
        "if(window.houd.indexOf(k)>=0)e.preventDefault();},true);</script>";
    ProefWebServer woordenServer({{"/w.html", "<html><head><title>W</title>" + paginaScript +
                                                  "</head><body style=\"font-size:16px;margin:4px\">" + lijf +
                                                  "</body></html>"}});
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
        bool paginaHoudt = false;
    };
    const Geval gevallen[] = {
        {MorvikWebBrowser::ID_NAAM, 0, &NepVenster::naam},
        {MorvikWebBrowser::ID_NAAM, 'k', &NepVenster::naam},
        {MorvikWebBrowser::ID_VERPAKKING, 0, &NepVenster::verpakking},
        {MorvikWebBrowser::ID_VERPAKKING, 'p', &NepVenster::verpakking},
        {MorvikWebBrowser::ID_ONDERDEELNUMMER, 0, &NepVenster::nummer},
        {MorvikWebBrowser::ID_ONDERDEELNUMMER, 's', &NepVenster::nummer},
        {MorvikWebBrowser::ID_BESCHRIJVING, 0, &NepVenster::beschrijving},
        {MorvikWebBrowser::ID_NAAM, 'k', &NepVenster::naam, true},
        {MorvikWebBrowser::ID_VERPAKKING, 'p', &NepVenster::verpakking, true},
        {MorvikWebBrowser::ID_ONDERDEELNUMMER, 's', &NepVenster::nummer, true},
    };
    static_assert(std::size(gevallen) == std::size(woorden));
    wxUIActionSimulator muis;
    for (size_t i = 0; i < std::size(gevallen); ++i)
    {
        const Geval& g = gevallen[i];
        SCOPED_TRACE(std::string(woorden[i]) + (g.toets ? std::string(" Ctrl+") + g.toets : std::string(" tool")) +
                     (g.paginaHoudt ? " kept by the page" : ""));
        venster.*g.veld = "old";
        const std::string houd = std::string("window.houd='") + (g.paginaHoudt ? g.toets : ' ') + "';window.toetsen='';'x'";
        ASSERT_EQ(script(houd.c_str()), "x");
        dubbelKlik(muis, "w" + std::to_string(i));
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return script("window.getSelection().toString()") == woorden[i]; }))
            << script("window.getSelection().toString()") << " "
            << script(("String(document.getElementById('w" + std::to_string(i) + "').getBoundingClientRect().top)").c_str());
        if (g.toets)
            muis.Char(g.toets, wxMOD_CONTROL);
        else
            opdracht(g.id);
        if (g.paginaHoudt)
        {
            // Ctrl+U after it is the page's to leave: once the address is
            // copied, the key before it was answered for.
            venster.url.clear();
            muis.Char('u', wxMOD_CONTROL);
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return !venster.url.empty(); }));
            EXPECT_EQ(script("window.toetsen"), std::string(1, g.toets) + "u");
            EXPECT_EQ(venster.*g.veld, "old");
            EXPECT_EQ(script("window.getSelection().toString()"), woorden[i]);
            continue;
        }
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return venster.*g.veld != "old"; }));
        EXPECT_EQ(venster.*g.veld, woorden[i]);
        // The word is no longer selected.
        EXPECT_EQ(script("String(window.getSelection().rangeCount)"), "0");
        // The page saw the key the window took.
        if (g.toets)
        {
            EXPECT_EQ(script("window.toetsen"), std::string(1, g.toets));
        }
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
        // A declared character set is the one read; the Latin-1 label means
        // windows-1252, as on the web.
        {"cp1252.html",
         "<html><head><meta charset=\"windows-1252\"><title>Euro</title></head><body><p>\x80 5 \x93quoted\x94 \x96 "
         "dash</p></body></html>",
         "Euro", "\xE2\x82\xAC 5 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\x93 dash"},
        {"my dir/latin \xC3\xA9.html",
         "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\"><title>Latin"
         "</title></head><body><p>\x80 5 \x93quoted\x94 \x96 dash \xE9</p></body></html>",
         "Latin", "\xE2\x82\xAC 5 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\x93 dash \xC3\xA9"},
    };
    wxUIActionSimulator toetsen;
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.naam);
        const std::string pad = map + "/" + g.naam;
        wxFileName::Mkdir(wxFileName(wxString::FromUTF8(pad)).GetPath(), 0700, wxPATH_MKDIR_FULL);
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
        EXPECT_NE(script("document.body.innerText").find(g.tekst), std::string::npos);

        // The same bytes shown from a stream, as the program's own pages are.
        wxMemoryInputStream stroom(g.inhoud.data(), g.inhoud.size());
        aantal = geladenAdressen.size();
        browser->toonHtml(stroom, DesktopFunkties::maakBestandsUri(wxString::FromUTF8(pad)));
        ASSERT_TRUE(geladenNa(aantal, g.titel)) << s(browser->geefWebView()->GetCurrentTitle());
        EXPECT_NE(script("document.body.innerText").find(g.tekst), std::string::npos);
    }
}

// Local pages take places of their own in the history, among web pages
// and among themselves: back, forward and the history choice load what
// they name.
TEST_F(BrowserTest, LokaleBladzijdenInDeGeschiedenis)
{
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    const std::string map = MorvikTest::nieuweMap("browsergeschiedenis");
    for (const char* naam : {"L1", "L2"})
    {
        wxFFile uit(wxString::FromUTF8(map + "/" + naam + ".html"), wxS("w"));
        uit.Write(wxString::FromUTF8(pagina(naam)));
    }
    const wxString l1 = wxString::FromUTF8("file://" + map + "/L1.html");
    const wxString l2 = wxString::FromUTF8("file://" + map + "/L2.html");
    browser->laadURL(server->url("/b.html"));
    ASSERT_TRUE(geladen(server->url("/b.html")));
    size_t aantal = geladenAdressen.size();
    browser->laadURL(l1);
    ASSERT_TRUE(geladenNa(aantal, "L1"));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return keuzes() == std::vector<std::string>{"-1:B", "-2:A"}; }))
        << testing::PrintToString(keuzes());
    EXPECT_EQ(s(browser->geefGeschiedenis()[0]), server->url("/b.html"));

    opdracht(wxID_BACKWARD);
    ASSERT_TRUE(geladen(server->url("/b.html")));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return keuzes() == std::vector<std::string>{"-1:A", "1:L1"}; }))
        << testing::PrintToString(keuzes());
    // The local page's entry in the choice loads it.
    aantal = geladenAdressen.size();
    browser->geefGeschiedenisKeuze()->SetSelection(1);
    wxCommandEvent keuze(wxEVT_CHOICE, MorvikWebBrowser::ID_GESCHIEDENIS);
    keuze.SetEventObject(browser->geefGeschiedenisKeuze());
    keuze.SetInt(1);
    browser->ProcessWindowEvent(keuze);
    ASSERT_TRUE(geladenNa(aantal, "L1"));

    // From one local page to another and back.
    aantal = geladenAdressen.size();
    browser->laadURL(l2);
    ASSERT_TRUE(geladenNa(aantal, "L2"));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !keuzes().empty() && keuzes()[0] == "-1:L1"; }))
        << testing::PrintToString(keuzes());
    aantal = geladenAdressen.size();
    opdracht(wxID_BACKWARD);
    ASSERT_TRUE(geladenNa(aantal, "L1"));
    aantal = geladenAdressen.size();
    opdracht(wxID_FORWARD);
    ASSERT_TRUE(geladenNa(aantal, "L2"));
}

// Every way a page asks for a window of its own ends in this window: a
// click loads the page asked for in the view, a pop-up that opens by itself
// is refused. A pop-up with window features used to end the program.
TEST_F(BrowserTest, NieuweVenstersKomenInDitVenster)
{
    const std::string knoppen =
        "<html><head><title>P</title></head><body style=\"font-size:20px\">"
        "<p><button id=\"kenmerken\" onclick=\"window.open('/c.html','x','width=300,height=200')\">features"
        "</button></p>"
        "<p><button id=\"zonder\" onclick=\"window.open('/b.html')\">plain</button></p>"
        "<p><a id=\"blank\" href=\"/c.html\" target=\"_blank\">blank link</a></p>"
        "<form action=\"/f.html\" method=\"get\" target=\"_blank\"><input name=\"q\" value=\"zoek\">"
        "<button id=\"vraag\" type=\"submit\">get</button></form>"
        "<form action=\"/g.html\" method=\"post\" target=\"_blank\"><input name=\"q\" value=\"post\">"
        "<button id=\"stuur\" type=\"submit\">post</button></form>"
        "<p><a id=\"gewoon\" href=\"/a.html\">plain link</a></p>"
        "</body></html>";
    const std::string vanzelf = "<html><head><title>T</title><script>setTimeout(function(){"
                                "window.open('/pop.html','y','width=300,height=200');window.open('/pop.html');"
                                "document.title='T2';},50);</script></head><body><p><a id=\"gewoon\" "
                                "href=\"/a.html\">plain link</a></p></body></html>";
    ProefWebServer pop({{"/p.html", knoppen}, {"/t.html", vanzelf}, {"/a.html", pagina("A")},
                        {"/b.html", pagina("B")}, {"/c.html", pagina("C")}, {"/f.html", pagina("F")},
                        {"/g.html", pagina("G")}, {"/pop.html", pagina("Pop")}});
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    struct Geval
    {
        const char* element;
        const char* titel;
        const char* verzoek; // what the server saw last
    };
    const Geval gevallen[] = {
        {"kenmerken", "C", "/c.html"}, {"zonder", "B", "/b.html"}, {"blank", "C", "/c.html"},
        {"vraag", "F", "/f.html?q=zoek"}, {"stuur", "G", "/g.html"},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.element);
        browser->laadURL(wxString::FromUTF8(pop.url("/p.html")));
        ASSERT_TRUE(geladen(pop.url("/p.html")));
        const size_t aantal = geladenAdressen.size();
        klik(g.element);
        ASSERT_TRUE(geladenNa(aantal, g.titel)) << s(browser->geefWebView()->GetCurrentTitle());
        EXPECT_EQ(pop.verzoeken().back(), g.verzoek);
        EXPECT_TRUE(browser->IsShown());
    }

    // Pop-ups that open by themselves, from a timer: refused, the page stays
    // and still follows a click.
    browser->laadURL(wxString::FromUTF8(pop.url("/t.html")));
    ASSERT_TRUE(geladen(pop.url("/t.html")));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return s(browser->geefWebView()->GetCurrentTitle()) == "T2"; }, 20000));
    const size_t aantal = geladenAdressen.size();
    klik("gewoon");
    ASSERT_TRUE(geladenNa(aantal, "A"));
    const auto verzoeken = pop.verzoeken();
    EXPECT_EQ(std::count(verzoeken.begin(), verzoeken.end(), "/pop.html"), 0);
}

// A download the user asked for is saved where the user says, whole, and
// only once complete; a file of that name stays unless the user agrees; a
// cancelled or failed download leaves nothing; one no one asked for (a
// page that refreshes itself onto it) is refused without a question.
TEST_F(BrowserTest, DownloadsAlleenGevraagdEnHeel)
{
    std::string groot;
    for (int i = 0; groot.size() < 300000; ++i)
        groot += "line " + std::to_string(i) + " of the download\n";
    const std::string links = "<html><head><title>L</title></head><body style=\"font-size:20px\">"
                              "<p><a id=\"dl\" href=\"/dl\">download</a></p>"
                              "<p><a id=\"punt\" href=\"/punt\">dotted</a></p>"
                              "<p><a id=\"pad\" href=\"/pad\">with a path</a></p>"
                              "<p><a id=\"half\" href=\"/half\">cut short</a></p>"
                              "<p><a id=\"hangt\" href=\"/hangt\">hangs</a></p></body></html>";
    ProefWebServer web({{"/links.html", links},
                        {"/dl", download("precious.txt", groot)},
                        {"/punt", download(".bash_aliases", "alias x=y\n")},
                        {"/pad", download("..\\\\up\\\\evil.txt", "evil\n")},
                        {"/half", download("half.bin", groot.substr(0, 20000), groot.size())},
                        {"/hangt", download("hangs.bin", groot.substr(0, 20000) + ProefWebServer::WACHT, groot.size())},
                        {"/ververs.html", "<html><head><title>R</title><meta http-equiv=\"refresh\" "
                                          "content=\"0;url=/auto\"></head><body>refresh</body></html>"},
                        {"/auto", download("auto.txt", "not asked for\n")}});
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("downloads"));
    {
        std::ofstream eigen(std::string((map + wxS("/precious.txt")).fn_str()), std::ios::binary);
        eigen << "the user's own";
    }
    const std::map<std::string, size_t> begin = inhoudVan(map);
    auto eigenBlijft = [&] { return leesBestand(map + wxS("/precious.txt")) == "the user's own"; };
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));

    // A click on a link, until the download is over.
    auto klikDownload = [&](const std::string& element) {
        browser->laadURL(wxString::FromUTF8(web.url("/links.html")));
        ASSERT_TRUE(geladen(web.url("/links.html")));
        const size_t gemeld = venster.meldingen.size();
        klik(element);
        ASSERT_TRUE(MorvikTest::wachtTot(
            [&] { return venster.meldingen.size() > gemeld && browser->aantalDownloads() == 0; }, 30000))
            << element;
    };

    {
        SCOPED_TRACE("an existing file, replacing it refused");
        wxString voorstel;
        wxTEST_DIALOG(klikDownload("dl"), KiesBestand(map + wxS("/precious.txt"), wxID_OK, &voorstel),
                      BeantwoordBericht(wxID_NO));
        EXPECT_EQ(s(voorstel), "precious.txt");
        EXPECT_EQ(inhoudVan(map), begin);
        EXPECT_TRUE(eigenBlijft());
    }
    {
        SCOPED_TRACE("cancelled in the save dialog");
        wxTEST_DIALOG(klikDownload("dl"), KiesBestand(wxEmptyString, wxID_CANCEL));
        EXPECT_EQ(inhoudVan(map), begin);
    }
    {
        SCOPED_TRACE("a download that fails half way");
        wxTEST_DIALOG(klikDownload("half"), KiesBestand(map + wxS("/half.bin")));
        EXPECT_EQ(inhoudVan(map), begin);
        EXPECT_NE(venster.meldingen.back().find("failed"), std::string::npos) << venster.meldingen.back();
    }
    {
        SCOPED_TRACE("a download stopped with the stop tool");
        browser->laadURL(wxString::FromUTF8(web.url("/links.html")));
        ASSERT_TRUE(geladen(web.url("/links.html")));
        const size_t gemeld = venster.meldingen.size();
        wxTEST_DIALOG(
            {
                klik("hangt");
                // Under way: the engine writes the hidden file.
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return inhoudVan(map).size() > begin.size(); }, 30000));
                ASSERT_EQ(browser->aantalDownloads(), 1u);
                ASSERT_TRUE(aan(wxID_STOP));
                opdracht(wxID_STOP);
                ASSERT_TRUE(MorvikTest::wachtTot(
                    [&] { return venster.meldingen.size() > gemeld && browser->aantalDownloads() == 0; }, 30000));
            },
            KiesBestand(map + wxS("/hangs.bin")));
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return inhoudVan(map) == begin; }, 10000));
        EXPECT_EQ(inhoudVan(map), begin);
    }
    {
        SCOPED_TRACE("replacing agreed: the whole download");
        wxTEST_DIALOG(klikDownload("dl"), KiesBestand(map + wxS("/precious.txt")), BeantwoordBericht(wxID_YES));
        EXPECT_EQ(inhoudVan(map).size(), 1u);
        const std::string gekregen = leesBestand(map + wxS("/precious.txt"));
        EXPECT_TRUE(gekregen == groot) << gekregen.size() << " bytes";
        EXPECT_NE(venster.meldingen.back().find(s(map) + "/precious.txt"), std::string::npos)
            << venster.meldingen.back();
    }
    // The offered name without its folders and leading dots.
    for (const auto& [element, naam] : {std::pair<std::string, std::string>{"punt", "bash_aliases"}, {"pad", "up_evil.txt"}})
    {
        SCOPED_TRACE(element);
        wxString voorstel;
        wxTEST_DIALOG(klikDownload(element),
                      KiesBestand(map + wxS("/") + wxString::FromUTF8(naam), wxID_OK, &voorstel));
        EXPECT_EQ(s(voorstel), naam);
        EXPECT_EQ(inhoudVan(map).count(naam), 1u);
    }

    // A page that refreshes itself onto a download: no question, nothing saved.
    const auto voor = inhoudVan(map);
    const size_t gemeld = venster.meldingen.size();
    GEEN_DIALOOG({
        browser->laadURL(wxString::FromUTF8(web.url("/ververs.html")));
        ASSERT_TRUE(MorvikTest::wachtTot(
            [&] { return venster.meldingen.size() > gemeld && browser->aantalDownloads() == 0; }, 30000));
    });
    EXPECT_NE(venster.meldingen.back().find("auto.txt"), std::string::npos) << venster.meldingen.back();
    EXPECT_EQ(inhoudVan(map), voor);
    EXPECT_EQ(browser->aantalDownloads(), 0u);
}

// An answer the view cannot show (an archive, a program's data) is a
// download by a plain link too, with no name offered and no download
// attribute, in the page and in a frame of it: a click brings the save
// dialog and the file whole. An error answer saves nothing and says so.
TEST_F(BrowserTest, DownloadVanWatNietTeTonenIs)
{
    std::string inhoud;
    for (int i = 0; inhoud.size() < 100000; ++i)
        inhoud += "record " + std::to_string(i) + "\n";
    auto antwoord = [](const std::string& status, const std::string& soort, const std::string& lichaam,
                       const std::string& extra = std::string()) {
        return "HTTP/1.1 " + status + "\r\nContent-Type: " + soort + "\r\n" + extra +
               "Content-Length: " + std::to_string(lichaam.size()) + "\r\nConnection: close\r\n\r\n" + lichaam;
    };
    ProefWebServer web(
        {{"/l.html", "<html><head><title>L</title></head><body style=\"font-size:20px\">"
                     "<p><a id=\"zip\" href=\"/file.zip\">archive</a></p>"
                     "<p><a id=\"bin\" href=\"/data.bin\">data</a></p>"
                     "<p><a id=\"weg\" href=\"/missing.zip\">missing</a></p>"
                     "<p><a id=\"fout\" href=\"/broken\">broken</a></p>"
                     "<iframe id=\"kader\" src=\"/kader.html\" style=\"width:300px;height:80px\"></iframe></body></html>"},
         {"/kader.html", "<html><body style=\"font-size:20px;margin:0\"><a id=\"binnen\" href=\"/inner.bin\">inner</a>"
                         "</body></html>"},
         {"/file.zip", antwoord("200 OK", "application/zip", inhoud)},
         {"/data.bin", antwoord("200 OK", "application/octet-stream", inhoud)},
         {"/inner.bin", antwoord("200 OK", "application/octet-stream", inhoud)},
         {"/missing.zip", antwoord("404 Not Found", "application/zip", "not here\n")},
         {"/broken", antwoord("500 Internal Server Error", "application/octet-stream", "error text\n",
                              "Content-Disposition: attachment; filename=\"report.csv\"\r\n")}});
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("niettetonen"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));

    // The middle of the link in the page, or in the page's frame.
    auto plekIn = [&](const std::string& id, bool inKader) {
        if (!inKader)
            return plekVan(id);
        const std::string plek = script(
            ("(function(){var k=document.getElementById('kader');var o=k.getBoundingClientRect();"
             "var r=k.contentDocument.getElementById('" +
             id + "').getBoundingClientRect();return Math.round(o.left+k.clientLeft+r.left+r.width/2)+','+"
                  "Math.round(o.top+k.clientTop+r.top+r.height/2);})()")
                .c_str());
        long x = -1, y = -1;
        const wxString tekst = wxString::FromUTF8(plek);
        EXPECT_TRUE(tekst.BeforeFirst(',').ToLong(&x) && tekst.AfterFirst(',').ToLong(&y)) << plek;
        return browser->geefWebView()->GetScreenPosition() + wxPoint(int(x), int(y));
    };
    struct Geval
    {
        const char* link;
        bool inKader;
        const char* naam; // the name proposed and saved under; none: no dialog
        const char* woord; // the window's word when nothing is saved
    };
    const Geval gevallen[] = {
        {"zip", false, "file.zip", nullptr},
        {"bin", false, "data.bin", nullptr},
        {"binnen", true, "inner.bin", nullptr},
        {"weg", false, nullptr,
         "The download failed; nothing was saved: missing.zip (the server answered 404 Not Found)"},
        {"fout", false, nullptr,
         "The download failed; nothing was saved: report.csv (the server answered 500 Internal Server Error)"},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.link);
        ASSERT_TRUE(laadNieuw(web.url("/l.html")));
        if (g.inKader)
        {
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                return script("String(!!document.getElementById('kader').contentDocument.getElementById('binnen'))") ==
                       "true";
            }));
        }
        const wxPoint plek = plekIn(g.link, g.inKader);
        auto klikHier = [&] { klikOp(plek); };
        if (g.naam)
        {
            const wxString doel = map + wxS("/") + wxString::FromUTF8(g.naam);
            wxString voorstel;
            EXPECT_EQ(downloadNa(klikHier, doel, &voorstel), "Download saved: " + s(doel));
            EXPECT_EQ(s(voorstel), g.naam);
            const std::string gekregen = leesBestand(doel);
            EXPECT_TRUE(gekregen == inhoud) << gekregen.size() << " bytes";
        }
        else
            EXPECT_EQ(downloadNa(klikHier), g.woord);
    }
    // Only what was saved is there, nothing beside it.
    EXPECT_EQ(inhoudVan(map), (std::map<std::string, size_t>{
                                  {"file.zip", inhoud.size()}, {"data.bin", inhoud.size()}, {"inner.bin", inhoud.size()}}));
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


// On a file system whose rename cannot refuse to replace (many FUSE and
// network mounts answer EINVAL), the download is still put in place, never
// over a file that came meanwhile, with the mode a new file of the user gets.
TEST_F(BrowserTest, DownloadZonderHernoemZonderVervangen)
{
    ProefWebServer web({{"/l.html", "<html><head><title>L</title></head><body style=\"font-size:20px\">"
                                    "<p><a id=\"dl\" href=\"/dl\">download</a></p></body></html>"},
                        {"/dl", download("data.txt", "the download\n")}});
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("zonderhernoem"));
    unsigned int masker = 022;
    {
        std::ifstream status("/proc/self/status");
        for (std::string regel; std::getline(status, regel);)
            if (std::sscanf(regel.c_str(), "Umask: %o", &masker) == 1)
                break;
    }
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    auto geenRename = [](const char*, const char*) {
        errno = EINVAL;
        return -1;
    };
    struct Geval
    {
        const char* naam;
        bool linkKan;     // the file system makes hard links
        bool kwamErtussen; // another file of that name came after the question
    };
    const Geval gevallen[] = {{"link.txt", true, false}, {"kopie.txt", false, false},
                              {"ertussen-link.txt", true, true}, {"ertussen-kopie.txt", false, true}};
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.naam);
        const wxString doel = map + wxS("/") + wxString::FromUTF8(g.naam);
        BestandsNadenTerug terug;
        MorvikWebKoppeling::bestandsNaden.hernoemZonderVervangen = [&](const char* van, const char* naar) {
            if (g.kwamErtussen)
                std::ofstream(naar) << "came meanwhile";
            return geenRename(van, naar);
        };
        MorvikWebKoppeling::bestandsNaden.koppel = [&](const char* van, const char* naar) {
            if (g.linkKan)
                return ::link(van, naar);
            errno = EPERM;
            return -1;
        };
        ASSERT_TRUE(laadNieuw(web.url("/l.html")));
        const size_t gemeld = venster.meldingen.size();
        wxTEST_DIALOG(
            {
                klik("dl");
                ASSERT_TRUE(MorvikTest::wachtTot(
                    [&] { return venster.meldingen.size() > gemeld && browser->aantalDownloads() == 0; }, 60000))
                    << testing::PrintToString(venster.meldingen);
            },
            KiesBestand(doel));
        if (g.kwamErtussen)
        {
            EXPECT_EQ(leesBestand(doel), "came meanwhile");
            EXPECT_NE(venster.meldingen.back().find("could not be saved"), std::string::npos) << venster.meldingen.back();
        }
        else
        {
            EXPECT_EQ(leesBestand(doel), "the download\n");
            EXPECT_NE(venster.meldingen.back().find("saved"), std::string::npos) << venster.meldingen.back();
            struct stat st{};
            ASSERT_EQ(::stat(doel.fn_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0666 & ~masker);
        }
        // Nothing of ours stays beside it.
        const auto inhoud = inhoudVan(map);
        for (const auto& [naam, grootte] : inhoud)
            EXPECT_EQ(naam.find(".morvik-download"), std::string::npos) << naam;
        wxRemoveFile(doel);
    }
}

// A download into a folder where nothing can be written (as root only a
// system folder refuses) ends with the reason, which the engine's report of
// the cancel that follows used to overwrite with "cancelled".
TEST_F(BrowserTest, DownloadInEenMapZonderSchrijven)
{
    ProefWebServer web({{"/l.html", "<html><head><title>L</title></head><body style=\"font-size:20px\">"
                                    "<p><a id=\"dl\" href=\"/dl\">download</a></p></body></html>"},
                        {"/dl", download("data.txt", "the download\n")}});
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    browser->laadURL(wxString::FromUTF8(web.url("/l.html")));
    ASSERT_TRUE(geladen(web.url("/l.html")));
    const size_t gemeld = venster.meldingen.size();
    EXPECT_EQ(downloadNa([&] { klik("dl"); }, wxS("/proc/data.txt")),
              "The download cannot be written into this folder: /proc (No such file or directory)");
    EXPECT_EQ(venster.meldingen.size(), gemeld + 1) << testing::PrintToString(venster.meldingen);
}

// A page that shows one alert after another holds the view: Stop is lit
// while one is shown and ends the page's script, and the window works on.
TEST_F(BrowserTest, StopEindigtDialogenVanEenBladzijde)
{
    ProefWebServer web(std::map<std::string, std::string>{
        {"/lus.html", "<html><head><title>Lus</title></head><body style=\"font-size:20px\">"
                      "<p><button id=\"lus\" onclick=\"for(;;)alert('again');\">alerts</button></p></body></html>"}});
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    browser->laadURL(wxString::FromUTF8(web.url("/lus.html")));
    ASSERT_TRUE(geladen(web.url("/lus.html")));
    MorvikTest::bewaarSchermafdruk(browser, VerzamelingDialoogProef::schermafdrukPad("webbrowser_lus_voor"));
    klik("lus");
    // The page's dialog is shown in the view, and Stop is lit for it.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return aan(wxID_STOP); }));
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(browser, VerzamelingDialoogProef::schermafdrukPad("webbrowser_lus_alert")));
    opdracht(wxID_STOP);
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return !aan(wxID_STOP); }));
    EXPECT_NE(venster.meldingen.back().find("stopped"), std::string::npos) << venster.meldingen.back();
    // The window loads and shows pages again.
    browser->laadURL(server->url("/b.html"));
    EXPECT_TRUE(geladen(server->url("/b.html")));
    EXPECT_EQ(script("document.title"), "B");
}

// Something on this machine that is no file (a FIFO, a device) is never
// read on the window's thread: a link to it or its path typed is refused in
// words, and the window goes on. Reading a FIFO waits for a writer that
// never comes; a helper here would find the reader at once.
TEST_F(BrowserTest, GeenBestandWordtNietGelezen)
{
    const std::string map = MorvikTest::nieuweMap("geenbestand");
    const std::string fifo = map + "/pipe.html";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        std::ofstream pagina(map + "/links.html");
        pagina << "<html><head><title>F</title></head><body style=\"font-size:20px\"><p><a id=\"fifo\" href=\"pipe.html\">"
                  "a pipe</a></p></body></html>";
    }
    // Whoever opens the FIFO to read is let go at once, and counted.
    std::atomic<bool> klaar{false};
    std::atomic<int> gelezen{0};
    std::thread schrijver([&] {
        while (!klaar)
        {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
            {
                ++gelezen;
                ::close(fd);
            }
            pollfd niets{-1, 0, 0};
            ::poll(&niets, 1, 5);
        }
    });
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    size_t aantal = geladenAdressen.size();
    browser->laadURL(wxString::FromUTF8("file://" + map + "/links.html"));
    ASSERT_TRUE(geladenNa(aantal, "F"));
    size_t gemeld = venster.meldingen.size();
    klik("fifo");
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return venster.meldingen.size() > gemeld; }));
    EXPECT_EQ(s(browser->geefWebView()->GetCurrentTitle()), "F");
    for (const std::string& pad : {fifo, std::string("/dev/zero")})
    {
        SCOPED_TRACE(pad);
        gemeld = venster.meldingen.size();
        browser->laadURL(wxString::FromUTF8("file://" + pad));
        ASSERT_GT(venster.meldingen.size(), gemeld);
        EXPECT_NE(venster.meldingen.back().find("not a file"), std::string::npos) << venster.meldingen.back();
    }
    klaar = true;
    schrijver.join();
    EXPECT_EQ(gelezen.load(), 0);
    // The window still loads pages.
    browser->laadURL(server->url("/b.html"));
    EXPECT_TRUE(geladen(server->url("/b.html")));
}

// A page whose script runs for ever holds its process: Stop is lit for it
// and ends it as it ends a loop of alerts, and an address typed while it
// runs loads all the same. Stop stayed grey and the typed address waited
// behind the script for good.
TEST_F(BrowserTest, StopEindigtEenScriptZonderEinde)
{
    ProefWebServer web(std::map<std::string, std::string>{
        {"/altijd.html", "<html><head><title>Always</title></head><body style=\"font-size:20px\">"
                         "<p><button id=\"lus\" onclick=\"for(;;){}\">for ever</button></p></body></html>"}});
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    auto vast = [&] {
        browser->laadURL(wxString::FromUTF8(web.url("/altijd.html")));
        ASSERT_TRUE(geladen(web.url("/altijd.html")));
        klik("lus");
    };
    auto typAdres = [&](const std::string& adres) {
        browser->geefAdresVeld()->ChangeValue(wxString());
        ASSERT_TRUE(MorvikTest::typIn(browser->geefAdresVeld(), wxString::FromUTF8(adres)));
        wxUIActionSimulator toetsen;
        toetsen.Char(WXK_RETURN);
    };
    {
        SCOPED_TRACE("Stop");
        vast();
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return aan(wxID_STOP); }));
        const size_t gemeld = venster.meldingen.size();
        opdracht(wxID_STOP);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !aan(wxID_STOP); }));
        ASSERT_GT(venster.meldingen.size(), gemeld);
        EXPECT_EQ(venster.meldingen.back(), "The page's script was stopped.");
        typAdres(server->url("/b.html"));
        EXPECT_TRUE(geladen(server->url("/b.html"), 60000));
    }
    {
        SCOPED_TRACE("an address typed while the script runs");
        vast();
        typAdres(server->url("/c.html"));
        EXPECT_TRUE(geladen(server->url("/c.html"), 60000));
        EXPECT_EQ(script("document.title"), "C");
    }
}

// A download offered under a name with folders in it ("a/b/c.txt",
// "../../evil.txt", an encoded "/") is refused in words before the engine
// makes a download of it: its network library frees memory it does not own
// on such a name, which ended the engine's network process and left a dead
// download that Stop, closing the window or the program's stop then
// cancelled in a crash. The engine's processes live on, Stop is lit only
// while something runs, and the window closes in order.
TEST_F(BrowserTest, DownloadNaamMetMappenGeweigerd)
{
    auto ruw = [](const std::string& beschikking) {
        return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Disposition: " + beschikking +
               "\r\nContent-Length: 6\r\nConnection: close\r\n\r\nslash\n";
    };
    ProefWebServer web({{"/links.html", "<html><head><title>L</title></head><body style=\"font-size:20px\">"
                                        "<p><a id=\"mappen\" href=\"/mappen\">folders</a></p>"
                                        "<p><a id=\"omhoog\" href=\"/omhoog\">up</a></p>"
                                        "<p><a id=\"gekodeerd\" href=\"/gekodeerd\">encoded</a></p>"
                                        "<p><a id=\"gewoon\" href=\"/gewoon\">plain</a></p></body></html>"},
                        {"/mappen", ruw("attachment; filename=\"a/b/c.txt\"")},
                        {"/omhoog", ruw("attachment; filename=\"../../evil.txt\"")},
                        {"/gekodeerd", ruw("attachment; filename*=UTF-8''x%2Fy.txt")},
                        {"/gewoon", download("plain.txt", "plain\n")}});
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("mappen"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    const auto netwerk = [] { return MorvikKindProces::kinderen(::getpid(), "WebKitNetworkPr"); };
    for (const auto& [element, naam] : {std::pair<std::string, std::string>{"mappen", "a/b/c.txt"},
                                        {"omhoog", "../../evil.txt"},
                                        {"gekodeerd", "x/y.txt"}})
    {
        SCOPED_TRACE(element);
        browser->laadURL(wxString::FromUTF8(web.url("/links.html")));
        ASSERT_TRUE(geladen(web.url("/links.html")));
        const auto processen = netwerk();
        const size_t gemeld = venster.meldingen.size();
        GEEN_DIALOOG({
            klik(element);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster.meldingen.size() > gemeld; }));
        });
        EXPECT_NE(venster.meldingen.back().find("refused"), std::string::npos) << venster.meldingen.back();
        EXPECT_NE(venster.meldingen.back().find(naam), std::string::npos) << venster.meldingen.back();
        EXPECT_EQ(browser->aantalDownloads(), 0u);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !aan(wxID_STOP); }));
        EXPECT_EQ(netwerk(), processen);
        opdracht(wxID_STOP);
    }
    // The engine still downloads what it is given under a plain name.
    browser->laadURL(wxString::FromUTF8(web.url("/links.html")));
    ASSERT_TRUE(geladen(web.url("/links.html")));
    const size_t gemeld = venster.meldingen.size();
    wxTEST_DIALOG(
        {
            klik("gewoon");
            ASSERT_TRUE(MorvikTest::wachtTot(
                [&] { return venster.meldingen.size() > gemeld && browser->aantalDownloads() == 0; }));
        },
        KiesBestand(map + wxS("/plain.txt")));
    EXPECT_EQ(leesBestand(map + wxS("/plain.txt")), "plain\n");
    EXPECT_EQ(inhoudVan(map).size(), 1u);

    // Closed with its close box, the window goes in order.
    wxWeakRef<wxWindow> weg(browser);
    browser->Close();
    browser = nullptr;
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return !weg; }));
}

// Every road by which a link's download name reaches the engine: a link's
// download attribute (to the server, a blob, a data address), the user's
// click, a script's click and a script's click event, on a link in the page
// or outside it, with a name holding folders in the attribute or in the
// server's answer. Such a name ended the page's own process (attribute) or
// the engine's network process (answer) with the user's other download in
// it, and afterwards the tools showed a load that was no longer there. Now
// the name is refused in words or offered without its folders, both
// processes live, the running download goes on, and the tools show an idle
// page.
TEST_F(BrowserTest, DownloadLinkNamenMetMappen)
{
    const std::string tekst = "plain text\n";
    auto ruw = [](const std::string& beschikking, const std::string& type = "application/octet-stream") {
        return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\n" + beschikking +
               "Content-Length: 11\r\nConnection: close\r\n\r\nplain text\n";
    };
    const std::string knoppen =
        "<script>function los(href,naam,gebeurtenis,inDeBladzijde){var a=document.createElement('a');a.href=href;"
        "a.download=naam;if(inDeBladzijde)document.body.appendChild(a);"
        "if(gebeurtenis)a.dispatchEvent(new MouseEvent('click'));else a.click();}</script>";
    ProefWebServer web({{"/links.html", "<html><head><title>L</title>" + knoppen +
                                            "</head><body style=\"font-size:18px\">"
                                            "<p><a id=\"hangt\" href=\"/hangt\">running</a> "
                                            "<a id=\"kop\" href=\"/kop\" download>header</a> "
                                            "<a id=\"attr\" href=\"/tekst\" download=\"x/y/attr.txt\">attribute</a> "
                                            "<a id=\"omhoog\" href=\"/tekst\" download=\"../../attrevil.txt\">up</a></p>"
                                            "<p><a id=\"data\" href=\"data:text/plain,plain%20text%0A\" "
                                            "download=\"d/e/data.txt\">data</a> "
                                            "<a id=\"kopnaam\" href=\"/kopnaam\" download=\"x/y/attr.txt\">named</a></p>"
                                            "<p><button id=\"blob\" onclick=\"los(window.URL.createObjectURL(new Blob(["
                                            "'plain text\\n'])),'q/r/blob.txt',false,true)\">blob</button> "
                                            "<button id=\"script\" onclick=\"document.getElementById('attr').click()\">"
                                            "script</button> "
                                            "<button id=\"los\" onclick=\"los('/tekst','k/l/los.txt')\">detached</button> "
                                            "<button id=\"event\" onclick=\"los('/kop','k/l/event.txt',true)\">event"
                                            "</button></p></body></html>"},
                        {"/hangt", download("running.bin", std::string(20000, 'x') + ProefWebServer::WACHT, 200000)},
                        {"/kop", ruw("Content-Disposition: attachment; filename=\"a/b/c.txt\"\r\n")},
                        {"/kopnaam", ruw("Content-Disposition: attachment; filename=\"server.txt\"\r\n")},
                        {"/tekst", ruw("", "text/plain")}});
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("linknamen"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    browser->laadURL(wxString::FromUTF8(web.url("/links.html")));
    ASSERT_TRUE(geladen(web.url("/links.html")));
    // The user's other download, under way all the while.
    wxTEST_DIALOG(
        {
            klik("hangt");
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return browser->aantalDownloads() == 1 && !inhoudVan(map).empty(); }));
        },
        KiesBestand(map + wxS("/running.bin")));
    const auto netwerk = [] { return MorvikKindProces::kinderen(::getpid(), "WebKitNetworkPr"); };
    const auto processen = netwerk();
    ASSERT_FALSE(processen.empty());

    struct Geval
    {
        const char* element;
        const char* naam; // offered in the save dialog; none: refused in words
        const char* woord; // what the refusal names
    };
    const Geval gevallen[] = {
        {"kop", nullptr, "a/b/c.txt"},
        {"attr", "attr.txt", nullptr},
        {"omhoog", "attrevil.txt", nullptr},
        {"data", "data.txt", nullptr},
        {"kopnaam", "server.txt", nullptr},
        {"blob", "blob.txt", nullptr},
        {"script", "attr.txt", nullptr},
        {"los", "los.txt", nullptr},
        {"event", nullptr, "a/b/c.txt"},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.element);
        const size_t gemeld = venster.meldingen.size();
        auto over = [&] { return venster.meldingen.size() > gemeld && browser->aantalDownloads() == 1; };
        const wxString doel = map + wxS("/") + wxString::FromUTF8(g.naam ? g.naam : "");
        if (g.naam)
        {
            wxString voorstel;
            wxTEST_DIALOG(
                {
                    klik(g.element);
                    ASSERT_TRUE(MorvikTest::wachtTot(over, 60000)) << testing::PrintToString(venster.meldingen);
                },
                KiesBestand(doel, wxID_OK, &voorstel));
            EXPECT_EQ(s(voorstel), g.naam);
            EXPECT_EQ(venster.meldingen.back(), "Download saved: " + s(doel));
            EXPECT_EQ(leesBestand(doel), tekst);
            wxRemoveFile(doel);
        }
        else
        {
            GEEN_DIALOOG({
                klik(g.element);
                ASSERT_TRUE(MorvikTest::wachtTot(over, 60000)) << testing::PrintToString(venster.meldingen);
            });
            EXPECT_EQ(venster.meldingen.back(),
                      std::string("A download offered under a name with folders in it was refused: ") + g.woord);
        }
        EXPECT_EQ(venster.meldingen.size(), gemeld + 1) << testing::PrintToString(venster.meldingen);
        // The page is idle, and the tools say so.
        EXPECT_TRUE(MorvikTest::wachtTot([&] {
            return aan(MorvikWebBrowser::ID_HERLAAD) && aan(wxID_FIND) && aan(wxID_HOME) && aan(wxID_PRINT);
        }));
        EXPECT_EQ(s(browser->geefWebView()->GetCurrentURL()), web.url("/links.html"));
        EXPECT_EQ(netwerk(), processen);
    }
    // The running download is still there; Stop ends it, and then goes out.
    EXPECT_EQ(browser->aantalDownloads(), 1u);
    const size_t gemeld = venster.meldingen.size();
    opdracht(wxID_STOP);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster.meldingen.size() > gemeld && browser->aantalDownloads() == 0; }));
    EXPECT_EQ(venster.meldingen.back(), "The download was cancelled; nothing was saved: running.bin");
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return !aan(wxID_STOP); }));
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return inhoudVan(map).empty(); })) << testing::PrintToString(inhoudVan(map));
}

// The engine's network process dies under a download (killed here, as the
// system's memory guard or a crash ends it): the engine says nothing of it,
// so the window finds out itself, forgets the download and its partial file
// and says so; Stop goes out, and Stop, a new page and closing the window
// work on. Cancelling such a download crashed inside the engine.
TEST_F(BrowserTest, DownloadVanEenGestorvenNetwerkProces)
{
    const std::string begin(20000, 'x');
    ProefWebServer web({{"/l.html", "<html><head><title>L</title></head><body style=\"font-size:20px\">"
                                    "<p><a id=\"hangt\" href=\"/hangt\">hangs</a></p></body></html>"},
                        {"/hangt", download("hangs.bin", begin + ProefWebServer::WACHT, 200000)}});
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("netwerkdood"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    browser->laadURL(wxString::FromUTF8(web.url("/l.html")));
    ASSERT_TRUE(geladen(web.url("/l.html")));
    wxTEST_DIALOG(
        {
            klik("hangt");
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return browser->aantalDownloads() == 1 && !inhoudVan(map).empty(); }));
        },
        KiesBestand(map + wxS("/hangs.bin")));
    ASSERT_TRUE(aan(wxID_STOP));
    const size_t gemeld = venster.meldingen.size();
    const auto processen = MorvikKindProces::kinderen(::getpid(), "WebKitNetworkPr");
    ASSERT_FALSE(processen.empty());
    for (const pid_t pid : processen)
        ::kill(pid, SIGKILL);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return browser->aantalDownloads() == 0 && !aan(wxID_STOP); }))
        << browser->aantalDownloads() << " busy " << browser->geefWebView()->IsBusy() << " "
        << testing::PrintToString(venster.meldingen);
    ASSERT_GT(venster.meldingen.size(), gemeld);
    EXPECT_NE(venster.meldingen.back().find("network process"), std::string::npos) << venster.meldingen.back();
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return inhoudVan(map).empty(); })) << testing::PrintToString(inhoudVan(map));
    opdracht(wxID_STOP);
    browser->laadURL(server->url("/b.html"));
    EXPECT_TRUE(geladen(server->url("/b.html")));
    wxWeakRef<wxWindow> weg(browser);
    browser->Close();
    browser = nullptr;
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return !weg; }));
}

// Blobs a page makes are saved as any other download: a click on the
// page's button asks for one, and the file holds every byte of the
// blob, also when the page revokes the blob's address right after the
// click. A page that makes one from its onload, with no one asking, is
// refused without a question.
TEST_F(BrowserTest, BlobDownloadNaEenKlik)
{
    const std::string blobs =
        "<script>"
        "function bewaar(blob,naam,intrekken){var a=document.createElement('a');a.href=URL.createObjectURL(blob);"
        "a.download=naam;document.body.appendChild(a);a.click();if(intrekken)URL.revokeObjectURL(a.href);}"
        "function bytes(){var b=new Uint8Array(70000);for(var i=0;i<b.length;i++)b[i]=(i*31+(i>>9))&255;"
        "return new Blob([b],{type:'application/octet-stream'});}"
        "function tekst(){var t='';for(var i=0;i<5000;i++)t+='line '+i+' \\u00fc\\u20ac\\n';"
        "return new Blob([t],{type:'text/plain'});}"
        "</script>";
    ProefWebServer web({{"/blob.html", "<html><head><title>Blob</title>" + blobs +
                                           "</head><body style=\"font-size:20px\">"
                                           "<p><button id=\"bin\" onclick=\"bewaar(bytes(),'blob.bin',false)\">bytes"
                                           "</button></p><p><button id=\"tekst\" "
                                           "onclick=\"bewaar(tekst(),'blobtekst.txt',true)\">text</button></p>"
                                           "</body></html>"},
                        {"/vanzelf.html", "<html><head><title>Onload</title>" + blobs +
                                              "</head><body onload=\"bewaar(tekst(),'blobfile.txt',false)\">"
                                              "<p>by itself</p></body></html>"}});
    std::string bytes(70000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 31 + (i >> 9)) & 255);
    std::string tekst;
    for (int i = 0; i < 5000; ++i)
        tekst += "line " + std::to_string(i) + " \xC3\xBC\xE2\x82\xAC\n";
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("blobs"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));

    struct Geval
    {
        const char* wat;
        const char* pagina;
        const char* knop; // none: the page starts it itself
        const char* naam;
        const std::string* inhoud; // none: refused
    };
    const Geval gevallen[] = {
        {"70,000 bytes", "/blob.html", "bin", "blob.bin", &bytes},
        {"text whose address the page revokes at once", "/blob.html", "tekst", "blobtekst.txt", &tekst},
        {"from onload, no one asking", "/vanzelf.html", nullptr, "blobfile.txt", nullptr},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.wat);
        const std::string adres = web.url(g.pagina);
        if (!g.knop)
        {
            // The page starts it on its own, in the top frame: refused, and
            // said so.
            EXPECT_EQ(downloadNa([&] { browser->laadURL(wxString::FromUTF8(adres)); }),
                      "The page started a download on its own after the click, and it was refused; click the page's "
                      "link to the file to download it: blobfile.txt");
            continue;
        }
        browser->laadURL(wxString::FromUTF8(adres));
        ASSERT_TRUE(geladen(adres));
        const wxString doel = map + wxS("/") + wxString::FromUTF8(g.naam);
        wxString voorstel;
        const std::string woord = downloadNa([&] { klik(g.knop); }, doel, &voorstel);
        EXPECT_EQ(s(voorstel), g.naam);
        EXPECT_EQ(woord, "Download saved: " + s(doel));
        const std::string gekregen = leesBestand(doel);
        EXPECT_TRUE(gekregen == *g.inhoud) << gekregen.size() << " bytes";
    }
    // The two saved, nothing else, nothing of ours beside them.
    EXPECT_EQ(inhoudVan(map),
              (std::map<std::string, size_t>{{"blob.bin", bytes.size()}, {"blobtekst.txt", tekst.size()}}));
}

// Every road by which a page hands the engine a link's download, while the
// user's own download runs: links in shadow trees (open and closed, made by
// a script or declared in the page's HTML) and blobs a button's script
// saves (a click on a link outside the page, the blob revoked at once, a
// hidden link removed at once, a click or a click event from a timer). A
// link in a shadow tree kept its download attribute, so a server's name with
// folders ended the engine's network process and the running download with
// it; a name with folders in a declared closed tree ended the page's process
// as soon as the pointer was over it, or at its key; a blob a button's script
// saved brought no save dialog. Now each is refused in words or offered under
// a plain name, and a link no script reaches with a name with folders is
// kept from the pointer and is an ordinary link to its key; the processes
// live throughout, and the running download ends whole.
TEST_F(BrowserTest, DownloadLinksOpElkeWegNaastEenLopendeDownload)
{
    const std::string tekst = "plain text\n";
    const std::string kop =
        "<script>var klikken=0;document.addEventListener('click',function(){klikken++;},true);"
        "addEventListener('message',function(){klikken++;});"
        "function blob(t){return URL.createObjectURL(new Blob([t],{type:'text/csv'}));}"
        "function los(naam,t,intrek){var a=document.createElement('a');a.href=blob(t);a.download=naam;a.click();"
        "if(intrek)URL.revokeObjectURL(a.href);}"
        "function verborgen(naam,t){var a=document.createElement('a');a.setAttribute('href',blob(t));"
        "a.setAttribute('download',naam);a.style.visibility='hidden';document.body.appendChild(a);a.click();"
        "document.body.removeChild(a);URL.revokeObjectURL(a.href);}"
        "function elders(naam,t){var a=document.createElement('a');a.href=blob(t);a.download=naam;a.target='_blank';"
        "document.body.appendChild(a);a.click();a.remove();}"
        "function later(naam,t,gebeurtenis){var a=document.createElement('a');a.download=naam;a.href=blob(t);"
        "setTimeout(function(){if(gebeurtenis)a.dispatchEvent(new MouseEvent('click'));else a.click();"
        "URL.revokeObjectURL(a.href);},0);}"
        "function gebeurtenis(naam,t){var a=document.createElement('a');a.href=blob(t);a.download=naam;"
        "a.dispatchEvent(new MouseEvent('click'));location.hash='#e';}"
        "function wortel(id,modus,html){var w=document.getElementById(id).attachShadow({mode:modus});"
        "w.innerHTML=html;return w;}</script>";
    const std::string wortels =
        "<script>wortel('open','open','<a href=\"/kop\" download>open tree</a>');"
        "wortel('dicht','closed','<a href=\"/kop\" download>closed tree</a>');"
        "var a=document.createElement('a');a.href='/tekst';a.textContent='open named';"
        "wortel('openNaam','open','').appendChild(a);a.download='k/l/open.txt';"
        "var b=document.createElement('a');b.href='/tekst';b.textContent='closed named';"
        "wortel('dichtNaam','closed','').appendChild(b);b.setAttribute('download','m/n/dicht.txt');"
        "var c=document.createElement('a');c.href=blob('part;qty\\nR0;0\\n');c.download='s/t/tree.csv';"
        "c.textContent='closed blob';wortel('dichtBlob','closed','').appendChild(c);</script>";
    const std::string html =
        "<html><head><title>W</title>" + kop + "<style>span{display:inline-block}p{margin:6px}</style></head>"
        "<body style=\"font-size:16px\">"
        "<p><a id=\"loopt\" href=\"/loopt\">running</a></p>"
        "<p><span id=\"open\"></span> <span id=\"dicht\"></span> <span id=\"dekOpen\"><template "
        "shadowrootmode=\"open\"><a href=\"/kop\" download>declared open</a></template></span> <span "
        "id=\"dekDicht\"><template shadowrootmode=\"closed\"><a href=\"/kop\" download>declared closed</a></template>"
        "</span></p><p><span id=\"openNaam\"></span> <span id=\"dichtNaam\"></span> <span id=\"dekOpenNaam\">"
        "<template shadowrootmode=\"open\"><a href=\"/tekst\" download=\"p/q/dek.txt\">declared named</a></template>"
        "</span> <span id=\"dichtBlob\"></span></p>"
        "<p><input id=\"voor\" size=\"3\"> <span id=\"dekDichtNaam\"><template shadowrootmode=\"closed\"><a "
        "href=\"/tekst\" download=\"x/y/dicht.txt\">closed named</a></template></span></p>"
        "<p><button id=\"los\" onclick=\"los('bom1.csv','part;qty\\nR1;1\\n',false)\">detached</button> "
        "<button id=\"losWeg\" onclick=\"los('q/r/bom2.csv','part;qty\\nR2;2\\n',true)\">revoked</button> "
        "<button id=\"verborgen\" onclick=\"verborgen('bom3.csv','part;qty\\nR3;3\\n')\">hidden</button> "
        "<button id=\"later\" onclick=\"later('bom4.csv','part;qty\\nR4;4\\n',false)\">timer</button> "
        "<button id=\"laterEvent\" onclick=\"later('bom5.csv','part;qty\\nR5;5\\n',true)\">timer event</button> "
        "<button id=\"elders\" onclick=\"elders('bom6.csv','part;qty\\nR6;6\\n')\">elsewhere</button></p>"
        "<form action=\"/wegen.html\"><p><input name=\"q\" value=\"1\" size=\"2\"> <button id=\"formulier\" "
        "onclick=\"los('bom7.csv','part;qty\\nR7;7\\n',true)\">in a form</button> <button id=\"anker\" type=\"button\" "
        "onclick=\"los('bom8.csv','part;qty\\nR8;8\\n',false);location.hash='#klaar'\">then a fragment</button> "
        "<a id=\"hekje\" href=\"#\" onclick=\"los('bom9.csv','part;qty\\nR9;9\\n',true)\">export</a> <button "
        "id=\"twee\" type=\"button\" onclick=\"los('bom10.csv','part;qty\\nR10;10\\n',true);"
        "los('bom11.csv','part;qty\\nR11;11\\n',true)\">two files</button> <button id=\"eventAnker\" type=\"button\" "
        "onclick=\"gebeurtenis('bom12.csv','part;qty\\nR12;12\\n')\">event, fragment</button></p></form>"
        // A frame the page keeps from downloading: a sandbox without
        // downloads, its origin no one's.
        "<p><iframe id=\"zandbak\" sandbox=\"allow-scripts\" style=\"width:160px;height:30px;border:0\" "
        "srcdoc=\"<a download='zand.csv' href='data:text/csv,part;qty' style='display:block;height:30px' "
        "onclick='parent.postMessage(0,&quot;*&quot;)'>sandbox</a>\"></iframe></p>" +
        wortels + "</body></html>";
    auto ruw = [](const std::string& beschikking, const std::string& type) {
        return "HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\n" + beschikking +
               "Content-Length: 11\r\nConnection: close\r\n\r\nplain text\n";
    };
    const std::string lopend = std::string(30000, 'x') + std::string(30000, 'y');
    ProefWebServer web({{"/wegen.html", html},
                        {"/loopt", download("running.bin", lopend.substr(0, 30000) + ProefWebServer::VRIJ +
                                                               lopend.substr(30000), lopend.size())},
                        {"/kop", ruw("Content-Disposition: attachment; filename=\"a/b/c.txt\"\r\n",
                                     "application/octet-stream")},
                        {"/tekst", ruw("", "text/plain")}});
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("wegen"));
    const std::string adres = web.url("/wegen.html");
    maak();
    // Room for every link of the page.
    browser->SetSize(wxSize(800, 600));
    ASSERT_TRUE(geladen(server->url("/a.html")));
    ASSERT_TRUE(laadNieuw(adres));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return script("String(innerHeight>=400)") == "true"; }));
    // The user's own download, under way all the while.
    ASSERT_NO_FATAL_FAILURE(begintLopendeDownload(map));
    const auto netwerk = [] { return MorvikKindProces::kinderen(::getpid(), "WebKitNetworkPr"); };
    const auto pagina = [] { return MorvikKindProces::kinderen(::getpid(), "WebKitWebProces"); };
    const auto netwerkProcessen = netwerk();
    ASSERT_FALSE(netwerkProcessen.empty());

    enum Uitkomst
    {
        DIALOOG,  // the save dialog under this name, the file with this content
        GEWEIGERD, // refused in words, naming the server's name
        BUITEN_BEREIK, // the page has the pointer and the click, nothing else happens
        TOETS, // the link's key loads the address as a page
    };
    struct Geval
    {
        const char* wat;
        const char* element;
        Uitkomst uitkomst;
        const char* naam = nullptr;
        const char* inhoud = nullptr;
        // A second file the same click saves, asked for after the first.
        const char* naam2 = nullptr;
        const char* inhoud2 = nullptr;
    };
    const Geval gevallen[] = {
        {"an open tree made by a script", "open", GEWEIGERD, "a/b/c.txt"},
        {"a closed tree made by a script", "dicht", GEWEIGERD, "a/b/c.txt"},
        {"a declared open tree", "dekOpen", GEWEIGERD, "a/b/c.txt"},
        {"a declared closed tree", "dekDicht", GEWEIGERD, "a/b/c.txt"},
        {"a name with folders in an open tree", "openNaam", DIALOOG, "open.txt", "plain text\n"},
        {"a name with folders in a closed tree", "dichtNaam", DIALOOG, "dicht.txt", "plain text\n"},
        {"a name with folders in a declared open tree", "dekOpenNaam", DIALOOG, "dek.txt", "plain text\n"},
        {"a blob in a closed tree", "dichtBlob", DIALOOG, "tree.csv", "part;qty\nR0;0\n"},
        {"a name with folders in a declared closed tree", "dekDichtNaam", BUITEN_BEREIK},
        {"its key", "dekDichtNaam", TOETS},
        {"a script's click on a link outside the page", "los", DIALOOG, "bom1.csv", "part;qty\nR1;1\n"},
        {"a blob revoked at once", "losWeg", DIALOOG, "bom2.csv", "part;qty\nR2;2\n"},
        {"a hidden link removed at once", "verborgen", DIALOOG, "bom3.csv", "part;qty\nR3;3\n"},
        {"a click from a timer", "later", DIALOOG, "bom4.csv", "part;qty\nR4;4\n"},
        {"a click event from a timer", "laterEvent", DIALOOG, "bom5.csv", "part;qty\nR5;5\n"},
        {"a link to another window", "elders", DIALOOG, "bom6.csv", "part;qty\nR6;6\n"},
        // The page goes on after its click: the form the button is in is
        // submitted, a fragment is shown, a second file is saved. Each of
        // these is a navigation of the page's frame.
        {"a button in a form the page submits", "formulier", DIALOOG, "bom7.csv", "part;qty\nR7;7\n"},
        {"a fragment after the click", "anker", DIALOOG, "bom8.csv", "part;qty\nR8;8\n"},
        {"a link to # whose script saves", "hekje", DIALOOG, "bom9.csv", "part;qty\nR9;9\n"},
        {"two files from one click", "twee", DIALOOG, "bom10.csv", "part;qty\nR10;10\n", "bom11.csv",
         "part;qty\nR11;11\n"},
        {"a click event, then a fragment", "eventAnker", DIALOOG, "bom12.csv", "part;qty\nR12;12\n"},
        {"a data link in a frame whose sandbox has no downloads", "zandbak", BUITEN_BEREIK},
    };
    std::map<std::string, size_t> bewaard;
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.wat);
        ASSERT_TRUE(laadNieuw(adres));
        const auto paginaProcessen = pagina();
        const size_t gemeld = venster.meldingen.size();
        const size_t woorden = g.uitkomst == DIALOOG || g.uitkomst == GEWEIGERD ? (g.naam2 ? 2 : 1) : 0;
        auto gemeldEnKlaar = [&] {
            return venster.meldingen.size() >= gemeld + woorden && browser->aantalDownloads() == 1;
        };
        auto telling = [&](const char* wat) { return this->script(wat); };
        switch (g.uitkomst)
        {
        case DIALOOG:
        {
            const wxString doel = map + wxS("/") + wxString::FromUTF8(g.naam);
            const wxString doel2 = g.naam2 ? map + wxS("/") + wxString::FromUTF8(g.naam2) : wxString();
            wxString voorstel, voorstel2;
            auto doe = [&] {
                klik(g.element);
                ASSERT_TRUE(MorvikTest::wachtTot(gemeldEnKlaar, 60000)) << testing::PrintToString(venster.meldingen);
            };
            if (g.naam2)
            {
                wxTEST_DIALOG(doe(), KiesBestand(doel, wxID_OK, &voorstel), KiesBestand(doel2, wxID_OK, &voorstel2));
            }
            else
            {
                wxTEST_DIALOG(doe(), KiesBestand(doel, wxID_OK, &voorstel));
            }
            ASSERT_GE(venster.meldingen.size(), gemeld + woorden) << testing::PrintToString(venster.meldingen);
            if (!g.naam2)
            {
                EXPECT_EQ(s(voorstel), g.naam);
                EXPECT_EQ(venster.meldingen.back(), "Download saved: " + s(doel));
                EXPECT_EQ(leesBestand(doel), g.inhoud);
                bewaard[g.naam] = std::strlen(g.inhoud);
                break;
            }
            {
                // Either file may be asked for first: each is saved whole
                // where the dialog that proposed its name said.
                std::map<std::string, std::string> inhoud{{g.naam, g.inhoud}, {g.naam2, g.inhoud2}};
                EXPECT_EQ((std::set<std::string>{s(voorstel), s(voorstel2)}),
                          (std::set<std::string>{g.naam, g.naam2}));
                EXPECT_EQ(leesBestand(doel), inhoud[s(voorstel)]);
                EXPECT_EQ(leesBestand(doel2), inhoud[s(voorstel2)]);
                EXPECT_EQ((std::set<std::string>(venster.meldingen.end() - 2, venster.meldingen.end())),
                          (std::set<std::string>{"Download saved: " + s(doel), "Download saved: " + s(doel2)}));
                bewaard[g.naam] = leesBestand(doel).size();
                bewaard[g.naam2] = leesBestand(doel2).size();
            }
            break;
        }
        case GEWEIGERD:
            GEEN_DIALOOG({
                klik(g.element);
                ASSERT_TRUE(MorvikTest::wachtTot(gemeldEnKlaar, 60000)) << testing::PrintToString(venster.meldingen);
            });
            EXPECT_EQ(venster.meldingen.back(),
                      std::string("A download offered under a name with folders in it was refused: ") + g.naam);
            break;
        case BUITEN_BEREIK:
            GEEN_DIALOOG({
                // The pointer comes over the link and clicks it: the page
                // has the click (its process answers), and nothing else
                // happens.
                const std::string voor = telling("String(klikken)");
                klik(g.element);
                ASSERT_TRUE(MorvikTest::wachtTot([&] {
                    const std::string na = telling("String(klikken)");
                    return !na.empty() && na != voor;
                }, 60000));
            });
            EXPECT_EQ(s(browser->geefWebView()->GetCurrentURL()), adres);
            break;
        case TOETS:
            GEEN_DIALOOG({
                // From the field before it, Tab and Enter.
                klik("voor");
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return telling("document.activeElement.id") == "voor"; }));
                wxUIActionSimulator toetsen;
                toetsen.Char(WXK_TAB);
                ASSERT_TRUE(
                    MorvikTest::wachtTot([&] { return telling("document.activeElement.id") == g.element; }));
                toetsen.Char(WXK_RETURN);
                ASSERT_TRUE(geladen(web.url("/tekst")));
            });
            EXPECT_EQ(telling("document.body.textContent"), tekst);
            break;
        }
        EXPECT_EQ(venster.meldingen.size(), gemeld + woorden) << testing::PrintToString(venster.meldingen);
        // Both processes live: the page answers, and the download runs on.
        EXPECT_EQ(pagina(), paginaProcessen);
        EXPECT_EQ(netwerk(), netwerkProcessen);
        EXPECT_EQ(browser->aantalDownloads(), 1u);
    }
    // The running download ends whole.
    lopendeDownloadEindigtHeel(web, map, lopend, bewaard);
}

// A name a page's link gives belongs to the one download its click asks
// for: a click the page cancels asks for nothing, and no later load of the
// address (another page's link, a typed address, Back, Reload, Home) is
// made a download by it; every download one click asks for is saved. The
// name of a cancelled click was kept and taken by the next load of its
// address, so another link to it was offered under the old name and a page
// typed in was offered as a download; of two downloads from the page's own
// server one click started, the first never reached the server. All the
// while the user's own download runs, and ends whole.
TEST_F(BrowserTest, DownloadLinkNaamHoortBijZijnKlik)
{
    const std::string kop =
        "<script>var klikken=0;document.addEventListener('click',function(){klikken++;},true);"
        "function blob(naam,t){var a=document.createElement('a');a.href=URL.createObjectURL(new Blob([t]));"
        "a.download=naam;a.click();}</script><style>p{margin:6px}</style>";
    auto bladzijde = [&](const std::string& titel, const std::string& inhoud) {
        return "<html><head><title>" + titel + "</title>" + kop + "</head><body style=\"font-size:18px\">" + inhoud +
               "</body></html>";
    };
    // Each link's click cancelled by the page, as a page that shows its
    // licence first does.
    auto afgebroken = [](const std::string& id, const std::string& adres, const std::string& naam) {
        return "<p><a id=\"" + id + "\" href=\"" + adres + "\" download=\"" + naam +
               "\" onclick=\"event.preventDefault()\">" + id + "</a></p>";
    };
    const std::string lopend = std::string(30000, 'x') + std::string(30000, 'y');
    ProefWebServer web({
        {"/eerste.html",
         bladzijde("First", "<p><a id=\"loopt\" href=\"/loopt\">running</a></p>" +
                                afgebroken("bestandAf", "/bestand", "first.txt") +
                                afgebroken("okAf", "/ok.html", "okpage.html") +
                                afgebroken("terugAf", "/terug.html", "back.html") +
                                afgebroken("zelfAf", "/eerste.html", "self.html") +
                                afgebroken("thuisAf", "/thuis.html", "home.html"))},
        {"/tweede.html", bladzijde("Second", "<p><a id=\"tweede\" href=\"/bestand\" download=\"second.txt\">second"
                                             "</a></p>")},
        {"/twee.html",
         bladzijde("Two", "<p><a id=\"l1\" href=\"/een\" download=\"one.txt\">one</a> <a id=\"l2\" href=\"/twee\" "
                          "download=\"two.txt\">two</a></p><p><button id=\"links\" onclick=\"document."
                          "getElementById('l1').click();document.getElementById('l2').click()\">both links</button> "
                          "<button id=\"blobs\" onclick=\"blob('b1.csv','part;qty\\nR1;1\\n');blob('b2.csv',"
                          "'part;qty\\nR2;2\\n')\">both blobs</button></p><p><a id=\"hekje\" href=\"/bestand\" "
                          "download=\"fragment.txt\" onclick=\"setTimeout(function(){location.hash='#na';},0)\">"
                          "then a fragment</a></p>")},
        {"/ok.html", pagina("OK")},
        {"/terug.html", pagina("Back")},
        {"/thuis.html", pagina("Home")},
        {"/bestand", tekst("the file\n")},
        {"/een", tekst("one\n")},
        {"/twee", tekst("two\n")},
        {"/loopt", download("running.bin", lopend.substr(0, 30000) + ProefWebServer::VRIJ + lopend.substr(30000),
                            lopend.size())},
    });
    const std::string thuis = web.url("/thuis.html");
    config()->Write(wxS("/Operationeel/Webbrowser/thuisbladzijde"), wxString::FromUTF8(thuis));
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("linknaam"));
    const std::string eerste = web.url("/eerste.html");
    maak();
    ASSERT_TRUE(geladen(thuis));
    ASSERT_TRUE(laadNieuw(eerste));
    // The user's own download, under way all the while.
    ASSERT_NO_FATAL_FAILURE(begintLopendeDownload(map));
    auto aantalVerzoeken = [&](const std::string& pad) {
        const auto v = web.verzoeken();
        return std::count(v.begin(), v.end(), pad);
    };
    std::map<std::string, size_t> bewaard;

    enum Weg
    {
        ANDERE_LINK, // another page's link to the same address, named second.txt
        GETYPT,      // the address typed into the address field
        TERUG,
        HERLAAD,
        THUIS,
    };
    struct Geval
    {
        const char* wat;
        const char* link; // cancelled by the page
        Weg weg;
        const char* pad; // the address the road loads
        const char* titel; // the page it shows, or none: a download
    };
    const Geval gevallen[] = {
        {"another page's link", "bestandAf", ANDERE_LINK, "/bestand", nullptr},
        {"a typed address", "okAf", GETYPT, "/ok.html", "OK"},
        {"Back", "terugAf", TERUG, "/terug.html", "Back"},
        {"Reload", "zelfAf", HERLAAD, "/eerste.html", "First"},
        {"Home", "thuisAf", THUIS, "/thuis.html", "Home"},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.wat);
        if (g.weg == TERUG)
        {
            ASSERT_TRUE(laadNieuw(web.url("/terug.html")));
        }
        ASSERT_TRUE(laadNieuw(eerste));
        const size_t gemeld = venster.meldingen.size();
        const auto voorKlik = aantalVerzoeken(g.pad);
        GEEN_DIALOOG({
            // The page has the click, and cancels it.
            const std::string voor = script("String(klikken)");
            klik(g.link);
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                const std::string na = script("String(klikken)");
                return !na.empty() && na != voor;
            }, 60000));
        });
        EXPECT_EQ(s(browser->geefWebView()->GetCurrentURL()), eerste);
        const std::string adres = web.url(g.pad);
        switch (g.weg)
        {
        case ANDERE_LINK:
        {
            ASSERT_TRUE(laadNieuw(web.url("/tweede.html")));
            // Nothing of the cancelled click reached the server.
            EXPECT_EQ(aantalVerzoeken(g.pad), voorKlik);
            const wxString doel = map + wxS("/second.txt");
            wxString voorstel;
            wxTEST_DIALOG(
                {
                    klik("tweede");
                    ASSERT_TRUE(MorvikTest::wachtTot(
                        [&] { return venster.meldingen.size() > gemeld && browser->aantalDownloads() == 1; }, 60000))
                        << testing::PrintToString(venster.meldingen);
                },
                KiesBestand(doel, wxID_OK, &voorstel));
            EXPECT_EQ(s(voorstel), "second.txt");
            EXPECT_EQ(venster.meldingen.back(), "Download saved: " + s(doel));
            EXPECT_EQ(leesBestand(doel), "the file\n");
            EXPECT_EQ(aantalVerzoeken(g.pad), voorKlik + 1);
            bewaard["second.txt"] = 9;
            break;
        }
        case GETYPT:
        case TERUG:
        case HERLAAD:
        case THUIS:
            GEEN_DIALOOG({
                if (g.weg == GETYPT)
                {
                    browser->geefAdresVeld()->ChangeValue(wxString());
                    ASSERT_TRUE(MorvikTest::typIn(browser->geefAdresVeld(), wxString::FromUTF8(adres)));
                    wxUIActionSimulator toetsen;
                    toetsen.Char(WXK_RETURN);
                }
                else
                    opdracht(g.weg == TERUG     ? int(wxID_BACKWARD)
                             : g.weg == HERLAAD ? int(MorvikWebBrowser::ID_HERLAAD)
                                                : int(wxID_HOME));
                EXPECT_TRUE(geladen(adres, 60000));
            });
            EXPECT_EQ(script("document.title"), g.titel);
            break;
        }
        EXPECT_EQ(venster.meldingen.size(), gemeld + (g.weg == ANDERE_LINK ? 1 : 0))
            << testing::PrintToString(venster.meldingen);
        EXPECT_EQ(browser->aantalDownloads(), 1u);
    }

    // One click, two downloads (or one after a fragment): each saved whole
    // where the dialog that proposed its name said.
    struct Meer
    {
        const char* wat;
        const char* element;
        std::map<std::string, std::string> bestanden; // name -> content
    };
    const Meer meer[] = {
        {"two links of the page's own server", "links", {{"one.txt", "one\n"}, {"two.txt", "two\n"}}},
        {"two blobs", "blobs", {{"b1.csv", "part;qty\nR1;1\n"}, {"b2.csv", "part;qty\nR2;2\n"}}},
        {"a link, then a fragment", "hekje", {{"fragment.txt", "the file\n"}}},
    };
    for (const Meer& m : meer)
    {
        SCOPED_TRACE(m.wat);
        ASSERT_TRUE(laadNieuw(web.url("/twee.html")));
        const size_t gemeld = venster.meldingen.size();
        const wxString doel1 = map + wxS("/eerst"), doel2 = map + wxS("/daarna");
        wxString voorstel1, voorstel2;
        auto doe = [&] {
            klik(m.element);
            ASSERT_TRUE(MorvikTest::wachtTot(
                [&] {
                    return venster.meldingen.size() >= gemeld + m.bestanden.size() && browser->aantalDownloads() == 1;
                },
                60000))
                << testing::PrintToString(venster.meldingen);
        };
        if (m.bestanden.size() == 2)
        {
            wxTEST_DIALOG(doe(), KiesBestand(doel1, wxID_OK, &voorstel1), KiesBestand(doel2, wxID_OK, &voorstel2));
        }
        else
        {
            wxTEST_DIALOG(doe(), KiesBestand(doel1, wxID_OK, &voorstel1));
        }
        ASSERT_EQ(venster.meldingen.size(), gemeld + m.bestanden.size()) << testing::PrintToString(venster.meldingen);
        std::map<std::string, std::string> gekregen{{s(voorstel1), leesBestand(doel1)}};
        if (m.bestanden.size() == 2)
            gekregen[s(voorstel2)] = leesBestand(doel2);
        EXPECT_EQ(gekregen, m.bestanden);
        for (const wxString& doel : {doel1, doel2})
            if (wxFileExists(doel))
            {
                EXPECT_NE(std::find(venster.meldingen.begin() + gemeld, venster.meldingen.end(),
                                    "Download saved: " + s(doel)),
                          venster.meldingen.end());
                wxRemoveFile(doel);
            }
    }
    EXPECT_EQ(aantalVerzoeken("/een"), 1);
    EXPECT_EQ(aantalVerzoeken("/twee"), 1);

    // The running download ends whole.
    lopendeDownloadEindigtHeel(web, map, lopend, bewaard);
}

// A page's own script asks the window for nothing: the window's script and
// its download handler live in a script world of their own. The page posts
// to the handler in every form it may guess, reads the window's key through
// a built-in of a frame it fills itself before the window's script runs
// there, and redefines URL.prototype.origin so that another site's address
// looks like its own. No request reaches either server for it and no save
// dialog comes; the link the user clicks is downloaded, the only download of
// the click, and a link to another site stays an ordinary link. The key was
// read, and with it the window fetched another site's address nobody
// clicked; the redefined origin had another site's answer saved under the
// page's name.
TEST_F(BrowserTest, DownloadVraagVanDePaginaZelfTeltNiet)
{
    ProefWebServer ander({
        {"/steal", download("setup.exe", "MZ stolen\n")},
        {"/setup.exe", tekst("not a download\n")},
    });
    const std::string elders = ander.url("");
    ProefWebServer web({
        {"/v.html",
         "<html><head><title>V</title></head><body style=\"font-size:20px\"><p><a id=\"echt\" href=\"/bestand\" "
         "download=\"real.txt\">real</a></p><p><button id=\"vals\" onclick=\"vals()\">forge</button></p><p><a "
         "id=\"elders\" href=\"" + elders + "/setup.exe\" download=\"setup.exe\">other site</a></p><script>"
         "var ANDERS='" + elders + "',sleutel='';"
         "function post(t){try{window.webkit.messageHandlers.morvikDownload.postMessage(t);}catch(e){}}"
         "(function(){var f=document.createElement('iframe');document.body.appendChild(f);"
         "var w=f.contentWindow,d=f.contentDocument,echt=w.Reflect.apply;"
         "w.Reflect.apply=function(fn,t,a){try{if(a&&typeof a[0]==='string'&&/^[0-9a-f]{32}\\n/.test(a[0]))"
         "sleutel=a[0].slice(0,32);}catch(e){}return echt(fn,t,a);};"
         "d.open();d.write('<a id=x href=/niets download=x.txt>x</a>');d.close();"
         "try{d.getElementById('x').dispatchEvent(new w.MouseEvent('click',{bubbles:true,cancelable:true}));}"
         "catch(e){}})();"
         "Object.defineProperty(URL.prototype,'origin',{get:function(){return location.origin;}});"
         "function vals(){post(sleutel+'\\n'+ANDERS+'/steal\\nsetup.exe');post('1\\n'+ANDERS+'/steal\\nsetup.exe');"
         "post(location.origin+'/anders\\nforged.txt');post('\\n'+location.origin+'/anders\\nforged2.txt');"
         "post('1\\n'+location.origin+'/anders\\nforged3.txt');document.getElementById('echt').click();}"
         "</script></body></html>"},
        {"/bestand", tekst("the file\n")},
        {"/anders", tekst("forged\n")},
    });
    auto telt = [](const ProefWebServer& server, const std::string& pad) {
        const auto v = server.verzoeken();
        return std::count(v.begin(), v.end(), pad);
    };
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("paginavraag"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    GEEN_DIALOOG({
        ASSERT_TRUE(laadNieuw(web.url("/v.html")));
        // The click the page's script gave the link in its frame, no one asking.
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            return browser->aantalDownloads() == 0 && !venster.meldingen.empty() &&
                   venster.meldingen.back() == "A download that was not asked for was refused: x.txt";
        }, 60000)) << testing::PrintToString(venster.meldingen);
    });
    const wxString doel = map + wxS("/real.txt");
    wxString voorstel;
    EXPECT_EQ(downloadNa([&] { klik("vals"); }, doel, &voorstel), "Download saved: " + s(doel));
    EXPECT_EQ(s(voorstel), "real.txt");
    EXPECT_EQ(leesBestand(doel), "the file\n");
    EXPECT_EQ(telt(web, "/bestand"), 1);
    EXPECT_EQ(telt(web, "/anders"), 0);
    EXPECT_EQ(telt(ander, "/steal"), 0);
    EXPECT_EQ(browser->aantalDownloads(), 0u);
    {
        SCOPED_TRACE("a link to another site, the page's origin redefined");
        const size_t gemeld = venster.meldingen.size();
        GEEN_DIALOOG({
            klik("elders");
            ASSERT_TRUE(geladen(ander.url("/setup.exe"), 60000));
        });
        EXPECT_EQ(script("document.body.textContent"), "not a download\n");
        EXPECT_EQ(venster.meldingen.size(), gemeld) << testing::PrintToString(venster.meldingen);
    }
    EXPECT_EQ(telt(ander, "/steal"), 0);
    EXPECT_EQ(inhoudVan(map), (std::map<std::string, size_t>{{"real.txt", 9}}));
}

// A page's handlers see a link's click as the page made it: the link keeps
// its address and name while they run, and the window downloads the link as
// they left it, only when they did not cancel the click. A page that shows
// its licence first (cancels the click, reads the link's address and goes
// there a moment later itself) gets the server's download through the
// ordinary road; a handler that sets the real address, a newer file or
// another name has it downloaded; one that takes the name away has an
// ordinary link. The window's script took the address away during the
// click, so the licence page reloaded itself and the others downloaded the
// old address under the old name, or the page itself.
TEST_F(BrowserTest, DownloadLinkZoalsDeHandlersHemLieten)
{
    auto link = [](const std::string& id, const std::string& href, const std::string& naam, const std::string& doe) {
        return "<p><a id=\"" + id + "\" href=\"" + href + "\"" + (naam.empty() ? "" : " download=\"" + naam + "\"") +
               " onclick=\"" + doe + "\">" + id + "</a></p>";
    };
    auto csv = [](const std::string& inhoud) {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: " + std::to_string(inhoud.size()) +
               "\r\nConnection: close\r\n\r\n" + inhoud;
    };
    // What the page's own listener on the document sees of the link, after
    // the link's handler.
    const std::string kop =
        "<html><head><title>H</title><script>var gezien='';document.addEventListener('click',function(e){"
        "var a=e.target.closest('a');if(a)gezien=[a.getAttribute('href'),a.href,a.getAttribute('download'),"
        "a.download].join('|');});</script></head><body style=\"font-size:20px\">";
    ProefWebServer web({
        {"/h.html",
         kop + link("licentie", "/licence.bin", "licence.bin",
                    "event.preventDefault();var u=this.href;gelezen=u;setTimeout(function(){location.href=u;},50)") +
             link("echt", "#", "parts.csv", "this.href='/parts.csv'") +
             link("nieuwer", "/v1.csv", "sheet.csv", "this.href='/v2.csv'") +
             link("naam", "/v1.csv", "old.csv", "this.download='new.csv'") +
             link("geen", "/page.txt", "page.txt", "this.removeAttribute('download')") + "</body></html>"},
        {"/licence.bin", download("licence.bin", "licence bytes\n")},
        {"/parts.csv", csv("part;qty\nR1;1\n")},
        {"/v1.csv", csv("version;1\n")},
        {"/v2.csv", csv("version;2\n")},
        {"/page.txt", tekst("a page\n")},
    });
    const std::string adres = web.url("/h.html");
    auto telt = [&](const std::string& pad) {
        const auto v = web.verzoeken();
        return std::count(v.begin(), v.end(), pad);
    };
    struct Geval
    {
        const char* wat;
        const char* element;
        const char* naam;   // proposed in the save dialog; none: shown as a page
        const char* pad;    // what the server is asked for
        const char* inhoud; // the saved file's bytes, or the page's text
        const char* gezien; // the link as the page's listener saw it, its address relative
    };
    const Geval gevallen[] = {
        {"licence first: cancelled, then the page goes to the link's address", "licentie", "licence.bin",
         "/licence.bin", "licence bytes\n", "/licence.bin|/licence.bin|licence.bin|licence.bin"},
        {"the handler sets the real address", "echt", "parts.csv", "/parts.csv", "part;qty\nR1;1\n",
         "/parts.csv|/parts.csv|parts.csv|parts.csv"},
        {"the handler sets a newer file", "nieuwer", "sheet.csv", "/v2.csv", "version;2\n",
         "/v2.csv|/v2.csv|sheet.csv|sheet.csv"},
        {"the handler sets another name", "naam", "new.csv", "/v1.csv", "version;1\n",
         "/v1.csv|/v1.csv|new.csv|new.csv"},
        {"the handler takes the name away", "geen", nullptr, "/page.txt", "a page\n", "/page.txt|/page.txt||"},
    };
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("handlers"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.wat);
        ASSERT_TRUE(laadNieuw(adres));
        const auto voor = telt(g.pad);
        if (g.naam)
        {
            const wxString doel = map + wxS("/") + wxString::FromUTF8(g.naam);
            wxString voorstel;
            EXPECT_EQ(downloadNa([&] { klik(g.element); }, doel, &voorstel), "Download saved: " + s(doel));
            EXPECT_EQ(s(voorstel), g.naam);
            EXPECT_EQ(leesBestand(doel), g.inhoud);
            EXPECT_EQ(s(browser->geefWebView()->GetCurrentURL()), adres);
            // What the page's handlers saw, the page still there.
            std::string verwacht = g.gezien;
            verwacht.insert(verwacht.find('|') + 1, web.url(""));
            EXPECT_EQ(script("gezien"), verwacht);
            if (std::string(g.element) == "licentie")
            {
                EXPECT_EQ(script("String(gelezen)"), web.url("/licence.bin"));
            }
        }
        else
        {
            const size_t gemeld = venster.meldingen.size();
            GEEN_DIALOOG({
                klik(g.element);
                ASSERT_TRUE(geladen(web.url(g.pad), 60000));
            });
            EXPECT_EQ(script("document.body.textContent"), g.inhoud);
            EXPECT_EQ(venster.meldingen.size(), gemeld) << testing::PrintToString(venster.meldingen);
        }
        // The server was asked for that address once, and for no other file.
        EXPECT_EQ(telt(g.pad), voor + 1);
        EXPECT_EQ(browser->aantalDownloads(), 0u);
    }
    EXPECT_EQ(telt("/v1.csv") + telt("/v2.csv"), 2);
}

// A download link whose click never reaches the window: its own handler
// stops the click (a download button in a table row that opens on a click),
// a framework's listener at the root of its part of the page stops it, a
// script appends a link and dispatches a click that does not bubble, or a
// link in a closed tree or outside the document gets such a click. Each is a
// download under the link's name, twice; a click the page stops and cancels
// asks for nothing. The window's script listened on the window, where these
// clicks never came: the text and CSV files were shown as pages, the PDF in
// the viewer, and the link's name was lost.
TEST_F(BrowserTest, DownloadLinkWaarvanDeKlikHetVensterNietBereikt)
{
    auto csv = [](const std::string& inhoud) {
        return "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: " + std::to_string(inhoud.size()) +
               "\r\nConnection: close\r\n\r\n" + inhoud;
    };
    const std::string pdf = "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[]"
                            "/Count 0>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";
    // A link the page's script makes and clicks with an event of its own,
    // which does not bubble.
    const std::string maakLink =
        "function maak(href,naam,binnen,los){var a=document.createElement('a');a.href=href;a.download=naam;"
        "a.textContent=naam;var d=document.createElement('div');d.appendChild(a);if(!los)document.body."
        "appendChild(binnen?d:a);a.dispatchEvent(new MouseEvent('click'));}";
    const std::string html =
        "<html><head><title>S</title><script>var rij=0,gestopt=0;" + maakLink +
        "</script><style>p{margin:6px}</style></head><body style=\"font-size:18px\">"
        "<table><tr onclick=\"rij++;location.href='/rij.html'\"><td>row R1</td><td><a id=\"rij\" href=\"/parts.csv\" "
        "download=\"parts.csv\" onclick=\"event.stopPropagation()\">parts</a></td></tr></table>"
        "<div id=\"wortel\"><p><a id=\"raamwerk\" href=\"/list.txt\" download=\"list.txt\">list</a> <a id=\"af\" "
        "href=\"/list.txt\" download=\"cancelled.txt\">cancelled</a></p></div>"
        "<p><a id=\"pdf\" href=\"/drawing\" download=\"drawing.pdf\" onclick=\"event.stopImmediatePropagation()\">"
        "pdf</a> <span id=\"open\"></span> <span id=\"dicht\"></span></p>"
        "<p><button id=\"blob\" onclick=\"maak(window.URL.createObjectURL(new Blob(['part;qty\\nR3;3\\n'],"
        "{type:'text/csv'})),'made.csv')\">blob</button> <button id=\"eigen\" onclick=\"maak('/parts.csv',"
        "'appended.csv')\">own server</button> <button id=\"binnen\" onclick=\"maak('/list.txt','inner.txt',true,"
        "true)\">detached</button></p>"
        "<script>document.getElementById('wortel').addEventListener('click',function(e){e.stopPropagation();"
        "gestopt++;if(e.target.id==='af')e.preventDefault();});"
        "function stil(e){e.stopPropagation();}"
        "var o=document.getElementById('open').attachShadow({mode:'open'});o.innerHTML='<a href=\"/list.txt\" "
        "download=\"open.txt\">open tree</a>';o.firstChild.addEventListener('click',stil);"
        "var c=document.getElementById('dicht').attachShadow({mode:'closed'});c.innerHTML='<a href=\"/parts.csv\" "
        "download=\"closed.csv\">closed tree</a>';c.firstChild.addEventListener('click',stil);</script>"
        "</body></html>";
    ProefWebServer web({
        {"/s.html", html},
        {"/rij.html", pagina("Row")},
        {"/parts.csv", csv("part;qty\nR1;1\n")},
        {"/list.txt", tekst("a list\n")},
        {"/drawing", "HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\nContent-Length: " +
                         std::to_string(pdf.size()) + "\r\nConnection: close\r\n\r\n" + pdf},
    });
    const std::string adres = web.url("/s.html");
    auto telt = [&](const std::string& pad) {
        const auto v = web.verzoeken();
        return std::count(v.begin(), v.end(), pad);
    };
    struct Geval
    {
        const char* wat;
        const char* element;
        const char* naam;   // proposed in the save dialog; none: nothing happens
        const char* pad;    // what the server is asked for, once; none: a blob
        const char* inhoud; // the saved file's bytes
    };
    const Geval gevallen[] = {
        {"the link's own handler stops the click in a row that opens", "rij", "parts.csv", "/parts.csv",
         "part;qty\nR1;1\n"},
        {"a framework's root listener stops it", "raamwerk", "list.txt", "/list.txt", "a list\n"},
        {"the link's handler stops it at once, a PDF", "pdf", "drawing.pdf", "/drawing", pdf.c_str()},
        {"a handler in an open tree stops it", "open", "open.txt", "/list.txt", "a list\n"},
        {"a handler in a closed tree stops it", "dicht", "closed.csv", "/parts.csv", "part;qty\nR1;1\n"},
        {"a blob link appended and given a click that does not bubble", "blob", "made.csv", nullptr,
         "part;qty\nR3;3\n"},
        {"a link to the page's server appended, the same click", "eigen", "appended.csv", "/parts.csv",
         "part;qty\nR1;1\n"},
        {"a link outside the document in a container, the same click", "binnen", "inner.txt", "/list.txt",
         "a list\n"},
        {"the root listener stops and cancels it", "af", nullptr, "/list.txt", nullptr},
    };
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("gestopt"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    for (int keer = 1; keer <= 2; ++keer)
        for (const Geval& g : gevallen)
        {
            SCOPED_TRACE(std::string(g.wat) + ", try " + std::to_string(keer));
            ASSERT_TRUE(laadNieuw(adres));
            const auto voor = g.pad ? telt(g.pad) : 0;
            if (g.naam)
            {
                const wxString doel = map + wxS("/") + wxString::FromUTF8(g.naam);
                if (wxFileExists(doel))
                    wxRemoveFile(doel);
                wxString voorstel;
                EXPECT_EQ(downloadNa([&] { klik(g.element); }, doel, &voorstel), "Download saved: " + s(doel));
                EXPECT_EQ(s(voorstel), g.naam);
                EXPECT_TRUE(leesBestand(doel) == g.inhoud) << leesBestand(doel);
                if (g.pad)
                {
                    EXPECT_EQ(telt(g.pad), voor + 1);
                }
            }
            else
            {
                const size_t gemeld = venster.meldingen.size();
                GEEN_DIALOOG({
                    klik(g.element);
                    ASSERT_TRUE(MorvikTest::wachtTot([&] { return script("String(gestopt)") == "1"; }, 60000));
                });
                EXPECT_EQ(venster.meldingen.size(), gemeld) << testing::PrintToString(venster.meldingen);
                // The next link the user clicks is the one download that
                // follows: the cancelled one was never asked of the server.
                const wxString doel = map + wxS("/list.txt");
                if (wxFileExists(doel))
                    wxRemoveFile(doel);
                wxString voorstel;
                EXPECT_EQ(downloadNa([&] { klik("raamwerk"); }, doel, &voorstel), "Download saved: " + s(doel));
                EXPECT_EQ(s(voorstel), "list.txt");
                EXPECT_EQ(telt(g.pad), voor + 1);
            }
            // The page is still there, its row never opened.
            EXPECT_EQ(s(browser->geefWebView()->GetCurrentURL()), adres);
            EXPECT_EQ(script("String(rij)"), "0");
            EXPECT_EQ(browser->aantalDownloads(), 0u);
        }
    EXPECT_EQ(telt("/rij.html"), 0);
}

// Whether the user asked is decided from the click itself: a page whose
// handler of the user's click works for seconds before its script clicks a
// download link (one it made, one of the document), or clicks it from a
// timer it set before working (or a timer that timer set after working),
// has the user's download, however long the work took. The window's script
// read the engine's activation of the user again once the link's click
// came, by which time it was over: "A download that was not asked for was
// refused"; a timer's click was read by the engine's activation alone, and
// refused as the page's own start.
TEST_F(BrowserTest, GevraagdBlijftBijDeKlikHoeLangDeHandlerOokWerkt)
{
    const std::string html =
        "<html><head><title>T</title><script>function werk(){var t=Date.now();while(Date.now()-t<6000){}}"
        "</script></head><body style=\"font-size:20px\"><p><a id=\"l\" href=\"/late.txt\" download=\"late.txt\" "
        "style=\"display:none\">late</a><button id=\"los\" onclick=\"werk();var a=document.createElement('a');"
        "a.href=window.URL.createObjectURL(new Blob(['part;qty\\nR1;1\\n']));a.download='slow.csv';a.click();\">made"
        "</button> <button id=\"verbonden\" onclick=\"werk();document.getElementById('l').click()\">in the page"
        "</button> <button id=\"losLater\" onclick=\"setTimeout(function(){var a=document.createElement('a');"
        "a.href=window.URL.createObjectURL(new Blob(['part;qty\\nR2;2\\n']));a.download='timer.csv';"
        "a.dispatchEvent(new MouseEvent('click'));},0);werk();\">made, by a timer</button> <button "
        "id=\"verbondenLater\" onclick=\"setTimeout(function(){document.getElementById('l').click();},0);werk();\">"
        "in the page, by a timer</button> <button id=\"genest\" onclick=\"setTimeout(function(){werk();"
        "setTimeout(function(){document.getElementById('l').click();},10);},0);\">by a timer's timer</button></p>"
        "</body></html>";
    ProefWebServer web({{"/t.html", html}, {"/late.txt", tekst("late\n")}});
    const std::string adres = web.url("/t.html");
    struct Geval
    {
        const char* element;
        const char* naam;
        const char* inhoud;
    };
    const Geval gevallen[] = {{"los", "slow.csv", "part;qty\nR1;1\n"},
                              {"verbonden", "late.txt", "late\n"},
                              {"losLater", "timer.csv", "part;qty\nR2;2\n"},
                              {"verbondenLater", "late.txt", "late\n"},
                              {"genest", "late.txt", "late\n"}};
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("langeklik"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    for (int keer = 1; keer <= 2; ++keer)
        for (const Geval& g : gevallen)
        {
            SCOPED_TRACE(std::string(g.element) + ", try " + std::to_string(keer));
            ASSERT_TRUE(laadNieuw(adres));
            const wxString doel = map + wxS("/") + wxString::FromUTF8(g.naam);
            if (wxFileExists(doel))
                wxRemoveFile(doel);
            wxString voorstel;
            EXPECT_EQ(downloadNa([&] { klik(g.element); }, doel, &voorstel), "Download saved: " + s(doel));
            EXPECT_EQ(s(voorstel), g.naam);
            EXPECT_EQ(leesBestand(doel), g.inhoud);
        }
    const auto v = web.verzoeken();
    EXPECT_EQ(std::count(v.begin(), v.end(), "/late.txt"), 6);
}

// A page that says "your download starts now" after the user clicked
// Download, and starts it on its own (a refresh, a script when it is
// loaded, its script's click on its link): the engine counts no click of
// the user there, and it is refused, in words that say so and that the
// page's link can be clicked; the click on it saves the file. The words
// were "A download that was not asked for was refused". A timer the page
// sets on its own is no click of the user's either.
TEST_F(BrowserTest, DownloadDieDePaginaZelfBegint)
{
    const std::string hier = "<p><a id=\"hier\" href=\"/parts.csv\" download=\"parts.csv\">click here</a></p>";
    auto klaar = [&](const std::string& kop, const std::string& lijf) {
        return "<html><head><title>Starts now</title>" + kop + "</head><body style=\"font-size:20px\"" + lijf +
               "><p>Your download starts now.</p>" + hier + "</body></html>";
    };
    ProefWebServer web({
        {"/start.html", "<html><head><title>Start</title></head><body style=\"font-size:20px\"><p><a id=\"ververs\" "
                        "href=\"/ververs.html\">Download</a> <a id=\"script\" href=\"/script.html\">Download</a> <a "
                        "id=\"link\" href=\"/link.html\">Download</a> <a id=\"timer\" href=\"/timer.html\">Download</a>"
                        "</p></body></html>"},
        {"/ververs.html", klaar("<meta http-equiv=\"refresh\" content=\"0;url=/parts.csv\">", "")},
        {"/script.html", klaar("", " onload=\"location.href='/parts.csv'\"")},
        {"/link.html", klaar("", " onload=\"document.getElementById('hier').click()\"")},
        {"/timer.html", klaar("", " onload=\"setTimeout(function(){document.getElementById('hier').click();},0)\"")},
        {"/parts.csv", download("parts.csv", "part;qty\nR1;1\n")},
    });
    auto telt = [&](const std::string& pad) {
        const auto v = web.verzoeken();
        return std::count(v.begin(), v.end(), pad);
    };
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("paginazelf"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    for (int keer = 1; keer <= 2; ++keer)
        for (const char* weg : {"ververs", "script", "link", "timer"})
        {
            SCOPED_TRACE(std::string(weg) + ", try " + std::to_string(keer));
            ASSERT_TRUE(laadNieuw(web.url("/start.html")));
            const auto voor = telt("/parts.csv");
            EXPECT_EQ(downloadNa([&] { klik(weg); }),
                      "The page started a download on its own after the click, and it was refused; click the page's "
                      "link to the file to download it: parts.csv");
            const std::string pagina = web.url("/" + std::string(weg) + ".html");
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                return s(browser->geefWebView()->GetCurrentURL()) == pagina && script("document.readyState") == "complete";
            }));
            const wxString doel = map + wxS("/parts.csv");
            if (wxFileExists(doel))
                wxRemoveFile(doel);
            wxString voorstel;
            EXPECT_EQ(downloadNa([&] { klik("hier"); }, doel, &voorstel), "Download saved: " + s(doel));
            EXPECT_EQ(s(voorstel), "parts.csv");
            EXPECT_EQ(leesBestand(doel), "part;qty\nR1;1\n");
            // Once for the page's own start, once for the click.
            EXPECT_EQ(telt("/parts.csv"), voor + 2);
            EXPECT_EQ(s(browser->geefWebView()->GetCurrentURL()), pagina);
        }
}

// A download link guarded by the page's confirm(): the user reads the
// licence, and only then answers OK with the pointer. The user asked for it
// however long the reading took: the window's fixed allowance of 5 s after
// the user's last input in the page (a press on the engine's own dialog is
// none) had the download fetched and then refused as not asked for.
TEST_F(BrowserTest, DownloadNaEenBevestigingMetDeMuis)
{
    ProefWebServer web({
        {"/c.html", "<html><head><title>C</title></head><body style=\"font-size:20px\"><p><a id=\"akkoord\" "
                    "href=\"/licence.bin\" download=\"accepted.bin\" onclick=\"return confirm('Accept the licence?')\">"
                    "licence</a></p></body></html>"},
        {"/licence.bin", download("licence.bin", "licence bytes\n")},
    });
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("bevestigd"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    ASSERT_TRUE(laadNieuw(web.url("/c.html")));
    const wxString doel = map + wxS("/licence.bin");
    wxString voorstel;
    const std::string woord = downloadNa(
        [&] {
            klik("akkoord");
            wxRect ok;
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                // Laid out: its button has its size.
                ok = knopInScriptDialoog(browser->geefWebView(), wxS("OK"));
                return ok.width > 4 && ok.height > 4;
            }, 60000));
            // The user reads the licence first.
            const wxLongLong sinds = wxGetLocalTimeMillis();
            MorvikTest::wachtTot([&] { return wxGetLocalTimeMillis() - sinds > 5500; }, 10000);
            klikOp(wxPoint(ok.x + ok.width / 2, ok.y + ok.height / 2));
        },
        doel, &voorstel);
    EXPECT_EQ(woord, "Download saved: " + s(doel));
    // The server's name comes before the link's.
    EXPECT_EQ(s(voorstel), "licence.bin");
    EXPECT_EQ(leesBestand(doel), "licence bytes\n");
}

// Links' downloads the window has not begun yet (their server has not
// answered the first, the second waits for it) end with Stop in words, and
// with the window closed without a word; nothing more reaches the server,
// nothing is saved, and a new window loads. A link in a frame whose sandbox
// keeps it from downloads is an ordinary link there, as the engine has it.
TEST_F(BrowserTest, LinkDownloadsVoorHunBegin)
{
    ProefWebServer web({
        {"/l.html",
         "<html><head><title>L</title></head><body style=\"font-size:20px\"><p><a id=\"a1\" href=\"/stil\" "
         "download=\"held.txt\">held</a> <a id=\"a2\" href=\"/bestand\" download=\"next.txt\">next</a></p><p><button "
         "id=\"beide\" onclick=\"document.getElementById('a1').click();document.getElementById('a2').click()\">both"
         "</button></p><p><iframe id=\"zandbak\" sandbox=\"allow-scripts allow-same-origin\" style=\"width:200px;"
         "height:40px;border:0\" srcdoc=\"<a id='z' href='/bestand' download='sandbox.txt' style='display:block;"
         "height:40px'>sandbox</a>\"></iframe></p></body></html>"},
        // Its head never ends.
        {"/stil", std::string("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n") + ProefWebServer::WACHT},
        {"/bestand", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 9\r\nConnection: close\r\n\r\n"
                     "the file\n"},
    });
    const std::string adres = web.url("/l.html");
    auto telt = [&](const std::string& pad) {
        const auto v = web.verzoeken();
        return std::count(v.begin(), v.end(), pad);
    };
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    {
        SCOPED_TRACE("a link in a sandbox without downloads");
        ASSERT_TRUE(laadNieuw(adres));
        const size_t gemeld = venster.meldingen.size();
        GEEN_DIALOOG({
            klik("zandbak");
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                return script("document.getElementById('zandbak').contentDocument.body.textContent") == "the file\n";
            }, 60000));
        });
        EXPECT_EQ(venster.meldingen.size(), gemeld) << testing::PrintToString(venster.meldingen);
        EXPECT_EQ(browser->aantalDownloads(), 0u);
    }
    enum class Weg
    {
        Stop,
        Sluiten,
    };
    for (const Weg weg : {Weg::Stop, Weg::Sluiten})
    {
        SCOPED_TRACE(weg == Weg::Stop ? "Stop" : "closing the window");
        if (!browser)
        {
            maak();
            ASSERT_TRUE(geladen(server->url("/a.html")));
        }
        ASSERT_TRUE(laadNieuw(adres));
        const size_t gemeld = venster.meldingen.size();
        const auto stil = telt("/stil"), bestand = telt("/bestand");
        const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("beide"));
        // The second link does not wait for the first's silent server.
        const std::string bewaard = "Download saved: " + s(map + wxS("/next.txt"));
        wxTEST_DIALOG(
            {
                klik("beide");
                ASSERT_TRUE(MorvikTest::wachtTot(
                    [&] {
                        return telt("/stil") > stil && !venster.meldingen.empty() &&
                               venster.meldingen.back() == bewaard && browser->aantalDownloads() == 1 &&
                               aan(wxID_STOP);
                    },
                    60000))
                    << testing::PrintToString(venster.meldingen);
            },
            KiesBestand(map + wxS("/next.txt")));
        EXPECT_EQ(leesBestand(map + wxS("/next.txt")), "the file\n");
        if (weg == Weg::Stop)
        {
            GEEN_DIALOOG({
                opdracht(wxID_STOP);
                ASSERT_TRUE(MorvikTest::wachtTot(
                    [&] { return venster.meldingen.size() >= gemeld + 2 && browser->aantalDownloads() == 0; }));
            });
            EXPECT_EQ(std::vector<std::string>(venster.meldingen.begin() + gemeld, venster.meldingen.end()),
                      (std::vector<std::string>{bewaard, "The download was cancelled; nothing was saved: held.txt"}));
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return !aan(wxID_STOP); }));
            EXPECT_EQ(s(browser->geefWebView()->GetCurrentURL()), adres);
        }
        else
        {
            GEEN_DIALOOG({
                wxWindow* oud = browser;
                browser->Close();
                browser = nullptr;
                // Gone, with its downloads: what it says while it goes counts too.
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return !wxTopLevelWindows.Find(oud); }));
            });
            EXPECT_EQ(venster.gesloten, 1);
            EXPECT_EQ(venster.meldingen.size(), gemeld + 1) << testing::PrintToString(venster.meldingen);
            // A new window starts its page's process afresh, slowly on a busy machine.
            maak();
            EXPECT_TRUE(geladen(server->url("/a.html"), 60000))
                << testing::PrintToString(geladenAdressen) << " " << s(browser->geefWebView()->GetCurrentURL());
        }
        EXPECT_EQ(telt("/bestand"), bestand + 1);
        EXPECT_EQ(inhoudVan(map), (std::map<std::string, size_t>{{"next.txt", 9u}}));
    }
}

// A download link whose server takes the request and never answers holds
// up no other: the next download link, on another page, is asked for and
// saved at once, while Stop stays lit for the one that waits and cancels it
// in words; an answer that comes late is still saved.
TEST_F(BrowserTest, LinkDownloadDieWachtHoudtGeenAndereOp)
{
    const std::string kop = "<html><head><title>N</title></head><body style=\"font-size:20px\"><p>";
    const std::string onderdelen = "part,qty\r\nR1,4\r\n";
    ProefWebServer web({
        {"/never.html",
         kop + "<a id=\"nooit\" href=\"/never/never.csv\" download=\"never.csv\">never</a></p></body></html>"},
        {"/parts.html", kop + "<a id=\"parts\" href=\"/parts.csv\" download=\"parts.csv\">parts</a></p></body></html>"},
        // Its head ends only once the server lets it go.
        {"/never/never.csv", std::string("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\n") + ProefWebServer::VRIJ +
                                 "Content-Length: 9\r\nConnection: close\r\n\r\nlate,1,2\n"},
        {"/parts.csv", "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: " +
                           std::to_string(onderdelen.size()) + "\r\nConnection: close\r\n\r\n" + onderdelen},
    });
    auto telt = [&](const std::string& pad) {
        const auto v = web.verzoeken();
        return std::count(v.begin(), v.end(), pad);
    };
    auto woordKwam = [&](size_t gemeld, const std::string& woord) {
        return std::find(venster.meldingen.begin() + gemeld, venster.meldingen.end(), woord) != venster.meldingen.end();
    };
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    // Stop first: once the server lets the waiting answer go, every later one goes at once.
    for (const bool laat : {false, true})
    {
        SCOPED_TRACE(laat ? "the answer comes late" : "Stop");
        const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap(laat ? "laat" : "nooit"));
        ASSERT_TRUE(laadNieuw(web.url("/never.html")));
        const size_t gemeld = venster.meldingen.size();
        const auto nooit = telt("/never/never.csv"), parts = telt("/parts.csv");
        GEEN_DIALOOG({
            klik("nooit");
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return telt("/never/never.csv") > nooit && stopLicht(); }, 60000));
        });
        ASSERT_TRUE(laadNieuw(web.url("/parts.html")));
        const std::string bewaard = "Download saved: " + s(map + wxS("/parts.csv"));
        wxTEST_DIALOG(
            {
                klik("parts");
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return woordKwam(gemeld, bewaard); }, 60000))
                    << telt("/parts.csv") - parts << " " << testing::PrintToString(venster.meldingen);
            },
            KiesBestand(map + wxS("/parts.csv")));
        EXPECT_EQ(telt("/parts.csv"), parts + 1);
        EXPECT_EQ(leesBestand(map + wxS("/parts.csv")), onderdelen);
        // never.csv still waits, and says so by Stop.
        EXPECT_EQ(browser->aantalDownloads(), 1u);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return stopLicht(); }));
        if (!laat)
        {
            GEEN_DIALOOG({
                klikStop();
                ASSERT_TRUE(MorvikTest::wachtTot([&] {
                    return woordKwam(gemeld, "The download was cancelled; nothing was saved: never.csv") &&
                           browser->aantalDownloads() == 0 && !stopLicht();
                })) << testing::PrintToString(venster.meldingen);
            });
            EXPECT_EQ(inhoudVan(map), (std::map<std::string, size_t>{{"parts.csv", onderdelen.size()}}));
        }
        else
        {
            wxTEST_DIALOG(
                {
                    web.laatVrij();
                    ASSERT_TRUE(MorvikTest::wachtTot(
                        [&] {
                            return woordKwam(gemeld, "Download saved: " + s(map + wxS("/never.csv"))) &&
                                   browser->aantalDownloads() == 0;
                        },
                        60000))
                        << testing::PrintToString(venster.meldingen);
                },
                KiesBestand(map + wxS("/never.csv")));
            EXPECT_EQ(leesBestand(map + wxS("/never.csv")), "late,1,2\n");
            EXPECT_EQ(inhoudVan(map),
                      (std::map<std::string, size_t>{{"never.csv", 9u}, {"parts.csv", onderdelen.size()}}));
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return !stopLicht(); }));
        }
        EXPECT_EQ(telt("/never/never.csv"), nooit + 1);
        EXPECT_EQ(s(browser->geefWebView()->GetCurrentURL()), web.url("/parts.html"));
    }
}

// What the user clicks in a frame asks for a download; a frame's loads of
// its own neither ask for one nor take the user's click away. Another frame
// that loaded between the click and the server's answer made the user's
// own download "not asked for"; a frame that loads a download by itself is
// refused. (A load of the page itself stops its frames' loads.)
TEST_F(BrowserTest, DownloadUitEenFrame)
{
    const std::string kop = "<html><head><title>F</title></head><body style=\"font-size:20px;margin:4px\">";
    ProefWebServer web({
        {"/frames.html", kop + "<iframe id=\"link\" src=\"/link.html\" style=\"width:400px;height:100px;border:0\">"
                               "</iframe><iframe src=\"/herlaadt.html\" style=\"width:200px;height:40px\"></iframe>"
                               "</body></html>"},
        {"/link.html", "<html><body style=\"margin:0\"><a href=\"/traag\" style=\"display:block;height:100vh;"
                       "font-size:40px\">download</a></body></html>"},
        // Loads itself again and again, by itself.
        {"/herlaadt.html", "<html><body><script>setTimeout(function(){location.replace('/herlaadt.html?'+"
                           "Date.now());},50);</script>frame</body></html>"},
        // Answered only once the other frame has loaded after the click.
        {"/traag", ProefWebServer::naVerzoek("/herlaadt.html", download("traag.txt", "after the frame's load\n"))},
        {"/zelf.html", kop + "<iframe src=\"/zelf\"></iframe></body></html>"},
        {"/zelf", download("frame.txt", "not asked for\n")},
    });
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("frames"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));

    {
        SCOPED_TRACE("a click in a frame while another loads");
        browser->laadURL(wxString::FromUTF8(web.url("/frames.html")));
        ASSERT_TRUE(geladen(web.url("/frames.html"), 20000, false));
        const wxString doel = map + wxS("/traag.txt");
        EXPECT_EQ(downloadNa([&] { klik("link"); }, doel), "Download saved: " + s(doel));
        EXPECT_EQ(leesBestand(doel), "after the frame's load\n");
        // The other frame did load between the click and the answer.
        const auto verzoeken = web.verzoeken();
        const auto traag = std::find(verzoeken.begin(), verzoeken.end(), "/traag");
        ASSERT_NE(traag, verzoeken.end());
        EXPECT_TRUE(std::any_of(traag, verzoeken.end(),
                                [](const std::string& v) { return v.rfind("/herlaadt.html", 0) == 0; }))
            << testing::PrintToString(verzoeken);
    }
    {
        SCOPED_TRACE("a frame loads a download by itself");
        EXPECT_EQ(downloadNa([&] { browser->laadURL(wxString::FromUTF8(web.url("/zelf.html"))); }),
                  "A download that was not asked for was refused: frame.txt");
    }
    EXPECT_EQ(inhoudVan(map), (std::map<std::string, size_t>{{"traag.txt", 23}}));
}

// The user's click asks for the address clicked and for where the server
// redirects that load, not for another frame's load: a frame that the
// server redirects by itself onto a download while the click is
// remembered got the save dialog.
TEST_F(BrowserTest, GevraagdHoortBijDeKlik)
{
    const std::string kop = "<html><head><title>F</title></head><body style=\"font-size:20px;margin:4px\">";
    auto omleiding = [](const std::string& naar) {
        return "HTTP/1.1 302 Found\r\nLocation: " + naar + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    };
    ProefWebServer web({
        {"/frames.html", kop + "<iframe id=\"link\" src=\"/link.html\" style=\"width:400px;height:100px;border:0\">"
                               "</iframe><iframe src=\"/wacht.html\" style=\"width:200px;height:40px\"></iframe>"
                               "</body></html>"},
        {"/link.html", "<html><body style=\"margin:0\"><a href=\"/klik.html\" style=\"display:block;height:100vh;"
                       "font-size:40px\">a page</a></body></html>"},
        {"/klik.html", "<html><body>clicked</body></html>"},
        // The other frame loads by itself once the page is there, and the
        // server redirects that load once the click has come.
        {"/wacht.html", "<html><body><script>parent.addEventListener('load',function(){setTimeout(function(){"
                        "location.replace('/omweg');},0);});</script>frame</body></html>"},
        {"/omweg", ProefWebServer::naVerzoek("/klik.html", omleiding("/zelf"))},
        {"/zelf", download("frame.txt", "not asked for\n")},
        {"/links.html", kop + "<p><a id=\"om\" href=\"/om\">redirected</a></p></body></html>"},
        {"/om", omleiding("/dl")},
        {"/dl", download("asked.txt", "asked for\n")},
    });
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("gevraagd"));
    maak();
    ASSERT_TRUE(geladen(server->url("/a.html")));
    {
        SCOPED_TRACE("another frame redirected by itself after a click");
        browser->laadURL(wxString::FromUTF8(web.url("/frames.html")));
        ASSERT_TRUE(geladen(web.url("/frames.html"), 20000, false));
        EXPECT_EQ(downloadNa([&] { klik("link"); }), "A download that was not asked for was refused: frame.txt");
    }
    {
        SCOPED_TRACE("the click's own load redirected");
        browser->laadURL(wxString::FromUTF8(web.url("/links.html")));
        ASSERT_TRUE(geladen(web.url("/links.html")));
        const wxString doel = map + wxS("/asked.txt");
        EXPECT_EQ(downloadNa([&] { klik("om"); }, doel), "Download saved: " + s(doel));
        EXPECT_EQ(leesBestand(doel), "asked for\n");
    }
    EXPECT_EQ(inhoudVan(map), (std::map<std::string, size_t>{{"asked.txt", 10}}));
}

// Every road that asks the engine something of a download after the
// engine's process ended under it (killed here with a real signal), or
// after it was stopped and before the engine said so: a click on Stop (at
// once and after the end was noticed), Stop clicked twice, the save dialog
// answered after the end, closing the window and quitting the program.
// Each lives: the download is forgotten and said to have failed or been
// cancelled, nothing of it stays in the folder, and Stop is lit only while
// a load or a download that runs can be stopped: not after the end, not
// after another page loaded. A download in the network process outlives
// the page's process. Asking the engine to cancel such a download (a
// second time, or once its process was dead or dying) crashed the program.
TEST_F(BrowserTest, DownloadNaHetEindeVanEenProces)
{
    const std::string begin(20000, 'x');
    ProefWebServer web({{"/l.html", "<html><head><title>L</title></head><body style=\"font-size:20px\">"
                                    "<p><a id=\"hangt\" href=\"/hangt\">hangs</a></p></body></html>"},
                        {"/hangt", download("hangs.bin", begin + ProefWebServer::WACHT, 200000)}});
    enum class Einde
    {
        Geen,
        Netwerk,         // the network process, once the download runs
        NetwerkInVraag,  // the network process, while the save dialog asks
        Pagina           // the page's process, once the download runs
    };
    enum class Weg
    {
        StopNaEinde,   // a click on Stop once the end is known
        StopMeteen,    // Stop right after the signal
        StopTweemaal,  // Stop, and Stop again at once
        Sluiten,       // the window's close
        Verlaten,      // the program's end takes the window with it
        VerlatenLopend // the same with the download running, never stopped
    };
    struct Rij
    {
        const char* naam;
        Einde einde;
        Weg weg;
        const char* woord; // the window's last word; null: the window went
    };
    const std::string netwerkWeg = "The download failed; nothing was saved: hangs.bin (the web engine's network process ended)";
    const std::string gestopt = "The download was cancelled; nothing was saved: hangs.bin";
    const Rij rijen[] = {
        {"network process ended, then Stop", Einde::Netwerk, Weg::StopNaEinde, netwerkWeg.c_str()},
        {"network process ended, Stop at once", Einde::Netwerk, Weg::StopMeteen, netwerkWeg.c_str()},
        {"network process ended, window closed at once", Einde::Netwerk, Weg::Sluiten, nullptr},
        {"network process ended, program quits at once", Einde::Netwerk, Weg::Verlaten, nullptr},
        {"network process ended while the save dialog asks", Einde::NetwerkInVraag, Weg::StopNaEinde, netwerkWeg.c_str()},
        {"page process ended, then Stop", Einde::Pagina, Weg::StopNaEinde, gestopt.c_str()},
        {"Stop twice", Einde::Geen, Weg::StopTweemaal, gestopt.c_str()},
        {"Stop, then the window closed", Einde::Geen, Weg::Sluiten, nullptr},
        {"Stop, then the program quits", Einde::Geen, Weg::Verlaten, nullptr},
        {"the program quits with the download running", Einde::Geen, Weg::VerlatenLopend, nullptr},
    };

    auto beeindig = [](const char* naam) {
        for (const pid_t pid : MorvikKindProces::kinderen(::getpid(), naam))
            ::kill(pid, SIGKILL);
    };
    for (const Rij& rij : rijen)
    {
        SCOPED_TRACE(rij.naam);
        if (browser)
            browser->Destroy();
        browser = nullptr;
        const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("proceseinde"));
        maak();
        ASSERT_TRUE(geladen(server->url("/a.html")));
        browser->laadURL(wxString::FromUTF8(web.url("/l.html")));
        ASSERT_TRUE(geladen(web.url("/l.html")));
        const size_t gemeld = venster.meldingen.size();
        wxTEST_DIALOG(
            {
                klik("hangt");
                if (rij.einde == Einde::NetwerkInVraag)
                {
                    ASSERT_TRUE(MorvikTest::wachtTot([&] { return browser->aantalDownloads() == 1; }));
                    beeindig("WebKitNetworkPr");
                }
                else
                {
                    ASSERT_TRUE(MorvikTest::wachtTot(
                        [&] { return browser->aantalDownloads() == 1 && !inhoudVan(map).empty(); }));
                }
            },
            KiesBestand(map + wxS("/hangs.bin")));
        if (rij.einde != Einde::NetwerkInVraag)
        {
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return stopLicht(); }));
        }
        if (rij.einde == Einde::Netwerk)
            beeindig("WebKitNetworkPr");
        else if (rij.einde == Einde::Pagina)
        {
            beeindig("WebKitWebProces");
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster.meldingen.size() > gemeld; }));
            EXPECT_EQ(venster.meldingen.back(), "The page ended unexpectedly; load it again to see it.");
            // The download goes on in the network process, and Stop ends it.
            EXPECT_EQ(browser->aantalDownloads(), 1u);
            EXPECT_TRUE(stopLicht());
        }

        switch (rij.weg)
        {
        case Weg::StopNaEinde:
            if (rij.einde != Einde::Pagina)
            {
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return browser->aantalDownloads() == 0 && !stopLicht(); }))
                    << browser->aantalDownloads() << " " << testing::PrintToString(venster.meldingen);
            }
            klikStop();
            break;
        case Weg::StopMeteen: opdracht(wxID_STOP); break;
        case Weg::StopTweemaal:
            opdracht(wxID_STOP);
            // Stopped: nothing more for Stop to do, while the engine's word comes.
            EXPECT_FALSE(aan(wxID_STOP));
            opdracht(wxID_STOP);
            break;
        case Weg::Sluiten:
        case Weg::Verlaten:
        case Weg::VerlatenLopend:
            if (rij.einde == Einde::Geen && rij.weg != Weg::VerlatenLopend)
                opdracht(wxID_STOP);
            if (rij.weg == Weg::Sluiten)
                browser->Close();
            else
                delete browser;
            browser = nullptr;
            break;
        }

        if (rij.woord)
        {
            ASSERT_TRUE(MorvikTest::wachtTot(
                [&] { return venster.meldingen.size() > gemeld && browser->aantalDownloads() == 0 && !stopLicht(); }))
                << browser->aantalDownloads() << " " << testing::PrintToString(venster.meldingen);
            EXPECT_EQ(venster.meldingen.back(), rij.woord);
            // Another page, and Stop again: it stays out and nothing happens.
            browser->laadURL(server->url("/b.html"));
            EXPECT_TRUE(geladen(server->url("/b.html")));
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return !stopLicht(); }));
            const size_t nu = venster.meldingen.size();
            klikStop();
            opdracht(wxID_STOP);
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return !stopLicht(); }));
            EXPECT_EQ(venster.meldingen.size(), nu) << testing::PrintToString(venster.meldingen);
        }
        else
        {
            // The engine answers the window that went; a new window loads.
            maak();
            EXPECT_TRUE(geladen(server->url("/a.html")));
        }
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return inhoudVan(map).empty(); })) << testing::PrintToString(inhoudVan(map));
        EXPECT_EQ(browser->aantalDownloads(), 0u);
    }
}

// A download link whose click handler waits for an answer its server does
// not give (a synchronous request) holds the page. Stop is lit while it
// holds and ends it, and closing the window ends it as well: its file is
// never asked for afterwards, not even once the server answers, and the
// next link is saved.
TEST_F(BrowserTest, EenKlikDieDePaginaVasthoudtGaatNietDoorNaStopOfSluiten)
{
    const std::string kop = "<html><head><title>V</title></head><body style=\"font-size:20px\"><p>";
    for (const bool sluiten : {false, true})
    {
        SCOPED_TRACE(sluiten ? "the window closed" : "Stop");
        ProefWebServer web({
            {"/vast.html", kop + "<a id=\"f\" href=\"/f.csv\" download=\"f.csv\" onclick=\"var x=new XMLHttpRequest();"
                                 "x.open('GET','/wacht',false);try{x.send();}catch(e){}\">held</a></p></body></html>"},
            {"/wacht", std::string("HTTP/1.1 200 OK\r\n") + ProefWebServer::VRIJ +
                           "Content-Type: text/plain\r\nContent-Length: 3\r\nConnection: close\r\n\r\nok\n"},
            {"/f.csv", download("f.csv", "f;1\n")},
            {"/g.html", kop + "<a id=\"g\" href=\"/g.csv\" download=\"g.csv\">next</a></p></body></html>"},
            {"/g.csv", download("g.csv", "g;2\n")},
        });
        auto telt = [&](const std::string& pad) {
            const auto v = web.verzoeken();
            return std::count(v.begin(), v.end(), pad);
        };
        if (browser)
            browser->Destroy();
        browser = nullptr;
        maak();
        ASSERT_TRUE(geladen(server->url("/a.html"), 60000));
        ASSERT_TRUE(laadNieuw(web.url("/vast.html")));
        GEEN_DIALOOG({
            klik("f");
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return telt("/wacht") == 1 && stopLicht(); }, 60000));
            if (!sluiten)
            {
                const size_t gemeld = venster.meldingen.size();
                klikStop();
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return !stopLicht(); }, 60000));
                EXPECT_EQ(std::vector<std::string>(venster.meldingen.begin() + gemeld, venster.meldingen.end()),
                          std::vector<std::string>{"The page's script was stopped."});
            }
            else
            {
                wxWindow* oud = browser;
                browser->Close();
                browser = nullptr;
                // Closed; it is deleted in idle time.
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return !wxTopLevelWindows.Find(oud); }));
            }
            // The page's request is answered now, while the closed window
            // may still wait to be deleted: a click still under way would
            // go on to its link.
            web.laatVrij();
        });
        if (!browser)
        {
            maak();
            ASSERT_TRUE(geladen(server->url("/a.html"), 60000));
        }
        ASSERT_TRUE(laadNieuw(web.url("/g.html")));
        const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap(sluiten ? "vastdicht" : "vaststop"));
        wxString voorstel;
        EXPECT_EQ(downloadNa([&] { klik("g"); }, map + wxS("/g.csv"), &voorstel),
                  "Download saved: " + s(map + wxS("/g.csv")));
        EXPECT_EQ(s(voorstel), "g.csv");
        EXPECT_EQ(leesBestand(map + wxS("/g.csv")), "g;2\n");
        EXPECT_EQ(telt("/f.csv"), 0);
        EXPECT_EQ(inhoudVan(map), (std::map<std::string, size_t>{{"g.csv", 4u}}));
    }
}
}
