// The main window's links, internet searches, supplier and engine lists and
// its web browser switch: links turned into addresses and opened only as
// they safely may, searches encoded, the lists kept whole in the
// configuration and the database, and the browser window opened, closed
// and reopened with a page served on 127.0.0.1.

#include "MorvikVensterDB.h"
#include "../vensterOpdrachtProef.h"
#include "../browserProef.h"
#include "../morvikTestApplikatie.h"
#include "../verzamelingDialoogProef.h"
#include "MorvikVensterDBKonstanten.h"
#include "MorvikWebBrowser.h"
#include "desktopFunkties.h"
#include "lijstEditDialoog.h"
#include "morvikgrid.h"
#include "zembrelWxConfig.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/uri.h>
#include <wx/webview.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Gives the text as UTF-8 bytes, so expected values can be plain std::string literals such as
    // "r\xC3\xA9l.txt" and gtest can print both sides when they differ.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // Writes the bytes as given and then sets the mode explicitly, so the umask has no say in it.
    // The default 0644 has no execute bit; a test that wants a runnable file passes 0755.
    void schrijf(const wxString& pad, const std::string& inhoud, mode_t modus = 0644)
    {
        wxFFile uit(pad, wxS("wb"));
        uit.Write(inhoud.data(), inhoud.size());
        uit.Close();
        ::chmod(pad.fn_str(), modus);
    }

    // Lifts members of the main window into public reach with using declarations and inherits its
    // constructors, so the tests can set fields and read lists directly. It adds no behaviour of
    // its own.
    class LinkVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::fabrikantVeld;
        using MorvikVensterDB::gebruikBrowser;
        using MorvikVensterDB::huidigeZoekMachine;
        using MorvikVensterDB::leverancierKeuze;
        using MorvikVensterDB::leverancierURLs;
        using MorvikVensterDB::naamVeld;
        using MorvikVensterDB::streepjesKodeVeld;
        using MorvikVensterDB::urlVeld;
        using MorvikVensterDB::verzamelingProjektKeuze;
        using MorvikVensterDB::webBrowserPlek;
        using MorvikVensterDB::zoekMachineURLs;
        using MorvikVensterDB::zoekNotebook;
    };

    // One collection "Parts" with BC547 (part number "BC 547/B", link
    // "http://127.0.0.1:1/bc547") in a file in its own folder.
    class LinkTest : public MorvikDBTest
    {
    protected:
        // Fills the database, commits, stops it and then reopens the file, so each test's window
        // works on data read back from disk. The lists in the configuration are cleared first,
        // because entries left by an earlier test would change what the window loads.
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            wisLijsten();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            Verzameling parts(wxS("Parts"), wxS("drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            // The collection goes in before the item, which refers to it by name through
            // parts.naam.
            ASSERT_EQ(app.voegToeVerzameling(parts, 1), 0);
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            Komponent k(parts.naam, wxS("BC547"), wxS("TO-92"), wxS("Maker A"), wxS("part"),
                        wxS("http://127.0.0.1:1/bc547"), wxS("BC 547/B"), wxS("Drawer 1"), 4, 0.5f, wxEmptyString, dag,
                        dag);
            ASSERT_EQ(app.voegToe(k, parts, 1), 0);
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
            // The folder that holds the database file. The tests write their files here and build
            // absolute links from it.
            map = wxFileName(pad).GetPath();
        }

        // The window goes first, so that nothing it writes while closing outlives the clearing
        // after it. The browser switch and terminal mode are reset as well, since some tests leave
        // them set and the next window would start from them.
        void TearDown() override
        {
            sluit();
            wisLijsten();
            config()->DeleteEntry(wxS("/Voorkeuren/gebruikBrowser"));
            app.terminalModus = false;
            MorvikDBTest::TearDown();
        }

        static ZembrelWxConfig* config() { return morvikApp().geefConfig(); }

        // Removes the numbered entries 0 to 99 of the three list families, for example
        // "/Voorkeuren/Leverancier7", and the two stored choices. The upper bound covers the
        // longest list written here, 30 suppliers. Deleting a key that does not exist does no
        // harm.
        static void wisLijsten()
        {
            ZembrelWxConfig* c = config();
            for (int i = 0; i < 100; ++i)
                for (const char* sleutel : {"LeveranciersLabel%d", "Leverancier%d", "Zoekmachine%d"})
                    c->DeleteEntry(wxS("/Voorkeuren/") + wxString::Format(wxString::FromUTF8(sleutel), i));
            c->DeleteEntry(wxS("/Voorkeuren/HuidigeLeverancier"));
            c->DeleteEntry(wxS("/Voorkeuren/HuidigeZoekMachine"));
            c->Flush();
        }

        // Builds and shows the window. With starten false it stops there, before any events have
        // been run, which is enough for tests of what the constructor loads and lets a test see
        // the state before the event loop acts. Otherwise it also starts the program and makes
        // "Parts" the current collection.
        void bouw(bool starten = true)
        {
            venster = new LinkVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                      wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            if (!starten)
                return;
            MorvikTest::verwerkEvents(100);
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
            // The collection is chosen in the application and in the control separately.
            // SetStringSelection sends no event, so the switch has to be called by hand before the
            // column types are set and the grid is filled.
            ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
            ASSERT_TRUE(venster->verzamelingProjektKeuze->SetStringSelection(wxS("Parts")));
            venster->wisselVerzameling(true);
            venster->zetKolomTypen();
            venster->verversGrid(true);
            MorvikTest::verwerkEvents(50);
        }

        // Destroy on a top-level window only queues the deletion; running the events afterwards
        // carries it out. Clearing the pointer makes a second call harmless, so a test may close
        // the window itself and TearDown can still call this.
        void sluit()
        {
            if (!venster)
                return;
            venster->Destroy();
            MorvikTest::verwerkEvents(100);
            venster = nullptr;
        }

        // Sends a command to the window. Menu items use the default event type; a button needs
        // wxEVT_BUTTON, because the same id can sit on both.
        void opdracht(int id, wxEventType soort = wxEVT_MENU) { VensterOpdrachtProef::opdracht(venster, id, soort); }

        bool ingeschakeld(int id) { return VensterOpdrachtProef::ingeschakeld(venster, id); }

        // What the browser was asked to load, without a browser.
        std::vector<std::string> geladen;
        // Sends page loads to geladen in the order they are asked for. The lambda keeps a pointer
        // to the fixture, which outlives the window because TearDown closes it. A window built
        // later needs its own call.
        void vangLaden()
        {
            venster->laadURLNaad = [this](const wxString& url) { geladen.push_back(s(url)); };
        }

        // Not owned by the fixture: wxWidgets deletes the window after Destroy, so sluit is the
        // way to end it.
        LinkVenster* venster = nullptr;
        wxString map;
    };
}

// ------------------------------------------------------------ links

TEST_F(LinkTest, LinkTekstWordtAdres)
{
    bouw();
    // Fixes the engine and its template, so the expected search addresses do not depend on the
    // default list.
    venster->zoekMachineURLs[1] = wxS("https://engine.example/?q=");
    venster->huidigeZoekMachine = 1;
    ASSERT_TRUE(wxFileName::Mkdir(map + wxS("/d")));
    schrijf(map + wxS("/d/f.txt"), "text");
    schrijf(map + wxS("/x.pdf"), "%PDF");
    ASSERT_TRUE(wxFileName::Mkdir(map + wxS("/my dir")));
    schrijf(map + wxS("/my dir/r\u00e9l.txt"), "text");
    // The result is 0 for an address that can be used, 1 for text that became a search and 2 for a
    // link that is refused, such as a missing file or a broken escape.
    struct Geval
    {
        std::string link;
        int resultaat;
        std::string adres; // the search address, or the checked file
    };
    const std::string m = s(map);
    // In a search a space becomes "+" and reserved characters are escaped: "R&D #1" gives
    // "R%26D+%231". A leading space is enough to turn a web address into a search. In a file link
    // "%5c" is a backslash and counts as a folder separator. Relative links start at the database
    // file itself, so the first ".." only drops its name: "../x.pdf" is x.pdf beside the database,
    // while "../../x.pdf" looks one folder higher, where no such file exists.
    const Geval gevallen[] = {
        {"a b c", 1, "https://engine.example/?q=a+b+c"},
        {"R&D #1", 1, "https://engine.example/?q=R%26D+%231"},
        {" http://host.example/", 1, "https://engine.example/?q=+http%3A%2F%2Fhost.example%2F"},
        {"http://host.example/a?b=c", 0, ""},
        {"mailto:x@y", 2, ""},
        {"C:\\x\\y", 2, ""},
        {"file://" + m + "/d%5cf.txt", 0, m + "/d/f.txt"},
        {"file://" + m + "/d%5Cf.txt", 0, m + "/d/f.txt"},
        // Percent escapes, as the browser's Copy URL writes a local page.
        {"file://" + m + "/my%20dir/r%C3%A9l.txt", 0, m + "/my dir/r\xC3\xA9l.txt"},
        {"file://" + m + "/my dir/r\xC3\xA9l.txt", 0, m + "/my dir/r\xC3\xA9l.txt"},
        {"file://" + m + "/my%2Gdir/r%C3%A9l.txt", 2, ""},
        {"file://" + m + "/missing.txt", 2, ""},
        // Relative to the database file, as the link field writes them and
        // as files made on Windows hold them.
        {"file:../x.pdf", 0, m + "/x.pdf"},
        {"file://../x.pdf", 0, m + "/x.pdf"},
        {"file://..\\x.pdf", 0, m + "/x.pdf"},
        {"file://../../x.pdf", 2, ""},
    };
    for (const Geval& g : gevallen)
    {
        // A copy that may be changed, because maakURL cleans the text it is given. The address and
        // file are fresh in each round too, so a result cannot be carried over from the case
        // before.
        wxString tekst = wxString::FromUTF8(g.link);
        wxURI url;
        wxString bestand;
        EXPECT_EQ(venster->maakURL(tekst, url, &bestand), g.resultaat) << g.link;
        if (g.resultaat == 1)
        {
            EXPECT_EQ(s(url.BuildURI()), g.adres) << g.link;
        }
        else if (g.resultaat == 0 && !g.adres.empty())
        {
            EXPECT_EQ(s(bestand), g.adres) << g.link;
        }
    }
    // The caller's text is cleaned: trailing white space, tabs, line ends.
    wxString tekst = wxS("http://host.\texample/\r\n  ");
    wxURI url;
    // The file argument may be left out when only the address matters.
    EXPECT_EQ(venster->maakURL(tekst, url), 0);
    EXPECT_EQ(s(tekst), "http://host.example/");
}

TEST_F(LinkTest, BestandenOpenenAlleenVeiligEnNaEenVraag)
{
    bouw();
    vangLaden();
    std::vector<std::string> geopend;
    // Records the path instead of starting a desktop application, so the test can tell exactly
    // which file would have been opened.
    venster->standaardApplikatieNaad = [&](const wxString& pad) { geopend.push_back(s(pad)); };
    schrijf(map + wxS("/note.txt"), "text");
    // The three refused files each show a different sign. run.sh has the execute bit, script.txt
    // has an ordinary name and mode and differs from a plain text by its "#!" start, and
    // start.desktop is a launcher without any execute bit.
    schrijf(map + wxS("/run.sh"), "echo hi\n", 0755);
    schrijf(map + wxS("/script.txt"), "#!/bin/sh\necho hi\n");
    schrijf(map + wxS("/start.desktop"), "[Desktop Entry]\nExec=xterm\n");

    // A program, a script, a launcher: told, never opened.
    for (const char* naam : {"run.sh", "script.txt", "start.desktop"})
    {
        // A message with just OK tells the user; a plain file further on gets a Yes/No question
        // instead. The expectation fails if no dialog appears.
        wxTEST_DIALOG(venster->openLink(wxS("file://") + map + wxS("/") + wxString::FromUTF8(naam)),
                      wxExpectModal<wxMessageDialog>(wxID_OK));
    }
    // A folder is no file to open.
    GEEN_DIALOOG(venster->openLink(wxS("file://") + map));
    EXPECT_TRUE(geopend.empty());

    // A plain file after the user's yes, by the path that was checked.
    wxTEST_DIALOG(venster->openLink(wxS("file://../note.txt")), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_TRUE(geopend.empty());
    // The same link asks again, so an earlier No is not remembered.
    wxTEST_DIALOG(venster->openLink(wxS("file://../note.txt")), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(geopend, (std::vector<std::string>{s(map) + "/note.txt"}));
    // A file's address with percent escapes names the file they spell.
    ASSERT_TRUE(wxFileName::Mkdir(map + wxS("/my dir")));
    schrijf(map + wxS("/my dir/r\u00e9l.txt"), "text");
    // Goes there and back: maakBestandsUri writes the escapes and openLink has to undo them, so
    // the path that arrives is the one on disk, with its space and accent.
    wxTEST_DIALOG(venster->openLink(DesktopFunkties::maakBestandsUri(map + wxS("/my dir/r\u00e9l.txt"))),
                  wxExpectModal<wxMessageDialog>(wxID_YES));
    ASSERT_EQ(geopend.size(), 2u);
    EXPECT_EQ(geopend.back(), s(map) + "/my dir/r\xC3\xA9l.txt");

    // Web addresses load at once; other schemes only after asking.
    GEEN_DIALOOG(venster->openLink(wxS("https://host.example/p")));
    EXPECT_EQ(geladen, (std::vector<std::string>{"https://host.example/p"}));
    wxTEST_DIALOG(venster->openLink(wxS("ftp://host.example/f")), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_EQ(geladen.size(), 1u);
    // maakURL refuses this one with result 2, so there is no question, no page load and no
    // application started. The counts below stay as they were.
    GEEN_DIALOOG(venster->openLink(wxS("mailto:x@y")));
    EXPECT_EQ(geladen.size(), 1u);
    EXPECT_EQ(geopend.size(), 2u);
}

TEST_F(LinkTest, LinkVeldKleurEnKnoppen)
{
    bouw();
    vangLaden();
    venster->zoekNotebook->SetSelection(2);
    schrijf(map + wxS("/note.txt"), "text");
    // SetValue sends a text event, as typing does, and the check that colours the field follows
    // from it. ChangeValue would send none. The colour is read at once, without running the event
    // loop in between.
    venster->urlVeld->SetValue(wxS("file://") + map + wxS("/missing.txt"));
    EXPECT_EQ(venster->urlVeld->GetForegroundColour(), *wxRED);
    venster->urlVeld->SetValue(wxS("file://") + map + wxS("/note.txt"));
    EXPECT_EQ(venster->urlVeld->GetForegroundColour(), wxTheColourDatabase->Find(wxS("GREEN")));

    // The button and the item's link only while the browser is in use.
    venster->urlVeld->SetValue(wxS("http://127.0.0.1:1/field"));
    wxWindow* knop = venster->FindWindow(MorvikVensterDB::ID_URLOPENEN);
    ASSERT_NE(knop, nullptr);
    // Runs the update handler now; otherwise the button's state would change at some later idle
    // moment and the check could read the old one.
    knop->UpdateWindowUI();
    EXPECT_FALSE(knop->IsEnabled());
    // With a row selected, the browser switch is what still holds the item's link command (10172)
    // back.
    venster->geefGrid()->SelectRow(0);
    EXPECT_FALSE(ingeschakeld(10172));
    venster->gebruikBrowser.zetAan();
    knop->UpdateWindowUI();
    EXPECT_TRUE(knop->IsEnabled());
    opdracht(MorvikVensterDB::ID_URLOPENEN, wxEVT_BUTTON);
    ASSERT_TRUE(ingeschakeld(10172));
    opdracht(10172);
    // The button loads the text of the field, the menu command the link stored with the selected
    // item, in that order.
    EXPECT_EQ(geladen, (std::vector<std::string>{"http://127.0.0.1:1/field", "http://127.0.0.1:1/bc547"}));
    // The browser is still on, so the empty field alone disables the button.
    venster->urlVeld->Clear();
    knop->UpdateWindowUI();
    EXPECT_FALSE(knop->IsEnabled());
    venster->gebruikBrowser.zetUit();
}

// The check's colour on the screen: every letter of the field in it, typed
// or set by the browser's copy tool over earlier text.
TEST_F(LinkTest, LinkVeldKleurOpHetScherm)
{
    bouw();
    // The field must be visible, since the test clicks in it with the mouse and reads its pixels
    // from a screenshot.
    venster->zoekNotebook->SetSelection(2);
    schrijf(map + wxS("/note.txt"), "text");
    ASSERT_TRUE(wxFileName::Mkdir(map + wxS("/my dir")));
    schrijf(map + wxS("/my dir/r\u00e9l.txt"), "text");
    MorvikTest::verwerkEvents(200);
    wxTextCtrl* veld = venster->urlVeld;
    wxUIActionSimulator toetsen;
    const wxRect rect = veld->GetScreenRect();
    toetsen.MouseMove(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    toetsen.MouseClick();
    // Simulated keys go to whichever control has the focus, so typing must wait until the field
    // has it.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == veld; }));

    // Pixels of the field's letters in red and in green.
    auto tel = [&](const char* naam, int& rood, int& groen) {
        // Saves a screenshot, reads it back and counts coloured pixels inside the field. The
        // counts come back through references because ASSERT macros need a function that returns
        // void.
        MorvikTest::verwerkEvents(100);
        const wxString pad = VerzamelingDialoogProef::schermafdrukPad(naam);
        ASSERT_TRUE(MorvikTest::bewaarSchermafdruk(venster, pad));
        const wxImage beeld(pad);
        ASSERT_TRUE(beeld.IsOk());
        // The field's rectangle was taken in screen coordinates; here it is moved to those of the
        // window, in which the image is read.
        const wxRect deel(venster->ScreenToClient(rect.GetPosition()), rect.GetSize());
        rood = groen = 0;
        for (int y = deel.y; y < deel.GetBottom(); ++y)
            for (int x = deel.x; x < deel.GetRight(); ++x)
            {
                const int r = beeld.GetRed(x, y), g = beeld.GetGreen(x, y), b = beeld.GetBlue(x, y);
                // The comparison adds 1 or 0. A pixel of (200, 90, 90) counts as red; black text,
                // a white background and a pale blended edge such as (255, 150, 150) count as
                // neither.
                rood += r >= 150 && g <= 100 && b <= 100;
                groen += g >= 150 && r <= 100 && b <= 100;
            }
    };
    // One step: what to do to the field and whether the link in it should then be good (green) or
    // not (red). The name also goes into the screenshot's file name.
    struct Stap
    {
        const char* naam;
        std::function<void()> doe;
        bool goed;
    };
    // The order matters, as each step works on the text the one before it left. The "x" typed
    // after "note.txt" makes the name of a file that does not exist, and the copy tool then has to
    // replace that red text and its colour.
    const Stap stappen[] = {
        // Typed by hand: red until the last letter names the file.
        {"linkveld_getypt", [&] { toetsen.Text((wxS("file://") + map + wxS("/note.txt")).utf8_str()); }, true},
        {"linkveld_teveel", [&] { toetsen.Text("x"); }, false},
        // The browser's copy tool over a red text.
        {"linkveld_kopie", [&] { venster->zetURLUitBrowser(wxS("http://127.0.0.1:1/part")); }, true},
        {"linkveld_rood", [&] { toetsen.Text("x x"); }, false},
        // A local page's address as the copy tool gives it: percent escapes.
        {"linkveld_procent",
         [&] { venster->zetURLUitBrowser(DesktopFunkties::maakBestandsUri(map + wxS("/my dir/r\u00e9l.txt"))); }, true},
    };
    for (const Stap& stap : stappen)
    {
        SCOPED_TRACE(stap.naam);
        stap.doe();
        // Typed keys arrive through the event queue, so the colour is waited for before the pixels
        // are counted.
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            return veld->GetForegroundColour() == (stap.goed ? wxTheColourDatabase->Find(wxS("GREEN")) : *wxRED);
        }));
        int rood = 0, groen = 0;
        tel(stap.naam, rood, groen);
        // More than 20 pixels in the right colour shows that letters were really drawn in it. None
        // in the other colour shows that no letter kept the colour of the earlier text.
        EXPECT_GT(stap.goed ? groen : rood, 20) << s(veld->GetValue());
        EXPECT_EQ(stap.goed ? rood : groen, 0) << s(veld->GetValue());
    }
}

// ------------------------------------------------------------ searches

TEST_F(LinkTest, ZoekenBijDeLeverancier)
{
    bouw();
    vangLaden();
    venster->zoekNotebook->SetSelection(2);
    const wxString prefix = wxS("https://shop.example/s?k=");
    // The two lists run in parallel: the address at index 0 belongs to the entry at index 0 of the
    // choice.
    venster->leverancierURLs[0] = prefix;
    venster->leverancierKeuze->SetSelection(0);
    venster->naamVeld->ChangeValue(wxS("BC 547"));
    venster->fabrikantVeld->ChangeValue(wxS("On Semi"));
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_LEVERANCIERZOEKEN)) << "browser off";
    venster->gebruikBrowser.zetAan();
    ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_LEVERANCIERZOEKEN));
    opdracht(MorvikVensterDB::ID_LEVERANCIERZOEKEN, wxEVT_BUTTON);
    // A filled bar code field takes the place of name and maker. The first search joins those two
    // with a space, giving "BC+547+On+Semi"; the second sends "A%26B" alone.
    venster->streepjesKodeVeld->ChangeValue(wxS("A&B"));
    opdracht(MorvikVensterDB::ID_LEVERANCIERZOEKEN);
    EXPECT_EQ(geladen, (std::vector<std::string>{s(prefix) + "BC+547+On+Semi", s(prefix) + "A%26B"}));

    // The part number of the one selected row (10173).
    venster->geefGrid()->SelectRow(0);
    ASSERT_TRUE(ingeschakeld(10173));
    opdracht(10173);
    ASSERT_EQ(geladen.size(), 3u);
    // The slash is escaped as well, so "BC 547/B" stays one search term and does not become a
    // path.
    EXPECT_EQ(geladen[2], s(prefix) + "BC+547%2FB");

    // No supplier chosen (after the list was reset): nothing, and why.
    wxTEST_DIALOG(opdracht(10210), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(venster->leverancierKeuze->GetSelection(), wxNOT_FOUND);
    // The browser is still on here, so the missing choice is what keeps both searches from loading
    // anything.
    opdracht(MorvikVensterDB::ID_LEVERANCIERZOEKEN);
    opdracht(10173);
    EXPECT_EQ(geladen.size(), 3u);
    venster->gebruikBrowser.zetUit();
    EXPECT_FALSE(ingeschakeld(10173));
}

TEST_F(LinkTest, ZoekMachineKiezen)
{
    bouw();
    // The engine's menu ids run from 10212 in the order of the index: 10213 is engine 1 and 10214
    // is engine 2.
    EXPECT_EQ(venster->geefZoekMachineIndex(), 1);
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10213));
    wxToolBar* criteria = dynamic_cast<wxToolBar*>(venster->FindWindow(MorvikVensterDB::ID_INVOERTOOLBAR));
    ASSERT_NE(criteria, nullptr);
    // Looks the tool up and reads its picture on each call, because choosing an engine changes the
    // icon.
    auto beeld = [&] { return criteria->FindById(wxID_FIND)->GetNormalBitmap().ConvertToImage(); };
    const wxImage eend = beeld();
    ASSERT_TRUE(ingeschakeld(10214));
    // Ticks the item before sending its command, as a click in the menu would.
    venster->GetMenuBar()->Check(10214, true);
    opdracht(10214);
    EXPECT_EQ(venster->geefZoekMachineIndex(), 2);
    EXPECT_EQ(s(venster->geefZoekMachineURL()), "https://www.yahoo.com");
    const wxImage yahoo = beeld();
    const wxImage verwacht =
        MorvikVensterDB::GetBitmapResource(wxS("../../../grafisch/ikonen/32x32/icons8-yahoo.png")).ConvertToImage();
    ASSERT_TRUE(yahoo.IsOk() && eend.IsOk() && verwacht.IsOk());
    // The sizes must match before the comparison below, which reads width times height times 3
    // bytes (red, green, blue) from both images and would otherwise run past the smaller one.
    ASSERT_EQ(yahoo.GetSize(), verwacht.GetSize());
    EXPECT_EQ(memcmp(yahoo.GetData(), verwacht.GetData(), size_t(yahoo.GetWidth()) * yahoo.GetHeight() * 3), 0);
    // Kept with the collection's view.
    EXPECT_EQ(getal(wxS("select zoekmachine from verzamelingen where label='Parts'")), 2);
}

// ------------------------------------------------------------ the lists

TEST_F(LinkTest, BewaardeKeuzeVanLeverancierEnMachine)
{
    struct Geval
    {
        long leverancier;
        long machine;
        int keuze;
        int32_t index;
    };
    // A stored supplier number counts from 503: 506 is entry 3 and 530 is entry 27. Numbers
    // outside the list go to the nearest end, so 502 gives 0 and 100000 gives 27, the last of 28.
    // The engine works the same way from 10212: 9999 gives 0 and 20000 gives 2.
    const Geval gevallen[] = {{506, 10213, 3, 1}, {530, 9999, 27, 0}, {502, 20000, 0, 2}, {100000, 10212, 27, 0}};
    for (const Geval& g : gevallen)
    {
        config()->Write(wxS("/Voorkeuren/HuidigeLeverancier"), g.leverancier);
        config()->Write(wxS("/Voorkeuren/HuidigeZoekMachine"), g.machine);
        config()->Flush();
        bouw(false);
        EXPECT_EQ(venster->leverancierKeuze->GetSelection(), g.keuze) << g.leverancier;
        EXPECT_EQ(venster->geefZoekMachineIndex(), g.index) << g.machine;
        EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10212 + g.index)) << g.machine;
        // Each round needs a new window, because the stored choices are read while it is being
        // built.
        sluit();
    }
    bouw(false);
    // The last round ended on entry 27, so the reopened window shows the name of the last default
    // supplier.
    EXPECT_EQ(s(venster->leverancierKeuze->GetStringSelection()), "Custom 5");
}

TEST_F(LinkTest, LijstenVanElkeLengteBlijvenHeel)
{
    // One list longer than the 28 defaults, then a shorter one over it. In the second round the
    // numbered entries 5 to 29 of the first are no longer part of the list and must not come back
    // when the window is rebuilt.
    for (size_t aantal : {30u, 5u})
    {
        SCOPED_TRACE(aantal);
        bouw(false);
        wxArrayString namen, urls;
        for (size_t i = 0; i < aantal; ++i)
        {
            // One name has a letter outside ASCII, to show that it survives being written and read
            // back.
            namen.Add(i == 1 ? wxString::FromUTF8("Mein Sch\xC3\xB6ner Garten") : wxString::Format(wxS("Shop %zu"), i));
            urls.Add(wxString::Format(wxS("https://shop%zu.example/?q="), i));
        }
        // Takes the place of the list editor: it receives the labels and the addresses, and
        // returning true accepts the change. The lambda holds references to namen and urls, which
        // live until the end of the round.
        venster->lijstEditNaad = [&](wxArrayString& l, wxArrayString& w, const wxString&) {
            l = namen;
            w = urls;
            return true;
        };
        opdracht(10207);
        venster->leverancierKeuze->SetSelection(static_cast<int>(aantal) - 1);
        // A copy of the current templates with one added. The engine list has no labels of its own
        // to edit, so the lambda below clears the first array.
        wxArrayString machines = venster->zoekMachineURLs;
        machines.Add(wxS("https://fourth.example/?q="));
        venster->lijstEditNaad = [&](wxArrayString& l, wxArrayString& w, const wxString&) {
            l.clear();
            w = machines;
            return true;
        };
        opdracht(10215);
        sluit();

        bouw(false);
        // Labels, addresses and the choice are all compared, since a shift in one of them would
        // join a name to another shop's address.
        EXPECT_EQ(venster->leverancierKeuze->GetStrings(), namen);
        EXPECT_EQ(venster->leverancierURLs, urls);
        EXPECT_EQ(venster->leverancierKeuze->GetSelection(), static_cast<int>(aantal) - 1);
        EXPECT_EQ(venster->zoekMachineURLs, machines);
        sluit();
    }
    // An engine list cut to one entry keeps three templates.
    bouw(false);
    // The window starts with the four templates kept by the loop, and the editor hands back one.
    // There are three engines in the menu, so places 1 and 2 are filled from the defaults and each
    // index keeps a template.
    venster->lijstEditNaad = [&](wxArrayString& l, wxArrayString& w, const wxString&) {
        l.clear();
        w.assign(1, wxS("https://only.example/?q="));
        return true;
    };
    opdracht(10215);
    ASSERT_EQ(venster->zoekMachineURLs.size(), 3u);
    EXPECT_EQ(s(venster->zoekMachineURLs[0]), "https://only.example/?q=");
    EXPECT_EQ(venster->zoekMachineURLs[2], MorvikVensterDBKonstanten::standaardZoekMachineURLs()[2]);
    // The real list editor opens; Cancel changes nothing.
    venster->lijstEditNaad = nullptr;
    // A copy, so a change made while the editor was open would show up in the comparison after
    // Cancel.
    const wxArrayString voor = venster->leverancierURLs;
    wxTEST_DIALOG(opdracht(10207), wxExpectDismissableModal<LijstEditDialoog>(wxID_CANCEL));
    EXPECT_EQ(venster->leverancierURLs, voor);
}

TEST_F(LinkTest, KopieInDeDatabase)
{
    bouw();
    ASSERT_TRUE(ingeschakeld(10208));
    GEEN_DIALOOG(opdracht(10208));
    // The first copy is written without a question and holds all 28 default suppliers.
    EXPECT_EQ(getal(wxS("select count(*) from LeverancierURLTabel")), 28);
    // Replaced by the defaults, then restored sorted by name.
    wxTEST_DIALOG(opdracht(10209), wxExpectModal<wxMessageDialog>(wxID_YES));
    ASSERT_EQ(venster->leverancierKeuze->GetCount(), 28u);
    EXPECT_EQ(s(venster->leverancierKeuze->GetString(0)), "Amazon (AUS)");
    EXPECT_EQ(s(venster->leverancierKeuze->GetString(4)), "Arrow");
    EXPECT_EQ(venster->leverancierKeuze->GetSelection(), wxNOT_FOUND);
    // Sorting moves name and address together: "Arrow" is now entry 4 and still has the address
    // that stands at place 15 in the unsorted defaults. The choice is cleared as well, since its
    // old index would now point at another supplier.
    EXPECT_EQ(venster->leverancierURLs[4], MorvikVensterDBKonstanten::standaardLeverancierURLs()[15]);

    // An empty copy changes nothing.
    ASSERT_EQ(app.executeEnkel(wxS("delete from LeverancierURLTabel")), 0);
    // Emptying the table leaves the table itself in place. Restoring still asks first, but with no
    // rows to read the current list has to stay.
    const wxArrayString voor = venster->leverancierKeuze->GetStrings();
    wxTEST_DIALOG(opdracht(10209), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(venster->leverancierKeuze->GetStrings(), voor);
    EXPECT_EQ(venster->leverancierURLs.size(), 28u);
    // Overwriting asks first.
    wxTEST_DIALOG(opdracht(10208), wxExpectModal<wxMessageDialog>(wxID_YES));
    // The question came although the table had no rows at that moment, so it does not depend on
    // how many suppliers the copy holds.
    EXPECT_EQ(getal(wxS("select count(*) from LeverancierURLTabel")), 28);
}

// ------------------------------------------------------------ the browser window

TEST_F(LinkTest, BrowserAanUitEnEigenSluitknop)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit))
        GTEST_SKIP() << "no WebKit";
    // The "*" entry answers the paths that have no page of their own, such as the search below.
    // The two titles differ, so a test can wait for a title to know which page has loaded.
    ProefWebServer server({{"/home.html", "<html><head><title>Home</title></head><body><h1>Home</h1></body></html>"},
                           {"*", "<html><head><title>Found</title></head><body><h1>Found</h1></body></html>"}});
    config()->Write(wxS("/Operationeel/Webbrowser/thuisbladzijde"), wxString(server.url("/home.html")));
    bouw();
    ASSERT_TRUE(ingeschakeld(10203));
    opdracht(10203);
    ASSERT_NE(venster->geefWebBrowser(), nullptr);
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10203));
    // The same command switches the browser off again, and the window forgets it at once.
    opdracht(10203);
    EXPECT_EQ(venster->geefWebBrowser(), nullptr);
    EXPECT_FALSE(venster->GetMenuBar()->IsChecked(10203));
    // Lets the first browser window finish closing before a second one is opened.
    MorvikTest::verwerkEvents(100);

    opdracht(10203);
    MorvikWebBrowser* browser = venster->geefWebBrowser();
    ASSERT_NE(browser, nullptr);
    // A size of the test's own, so that finding it again after reopening cannot be mistaken for
    // the opening default.
    browser->SetSize(wxRect(40, 50, 620, 480));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return browser->geefWebView()->GetCurrentTitle() == wxS("Home"); }));

    // Find with a name typed: the engine's template, then the encoded term.
    venster->zoekNotebook->SetSelection(2);
    // Points the engine in use at the local server, which keeps the search on this machine and
    // records the request.
    venster->zoekMachineURLs[venster->huidigeZoekMachine] = wxString::FromUTF8(server.url("/zoek?q="));
    venster->naamVeld->ChangeValue(wxS("R&D 1"));
    ASSERT_TRUE(ingeschakeld(wxID_FIND));
    opdracht(wxID_FIND);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return browser->geefWebView()->GetCurrentTitle() == wxS("Found"); }));
    const auto verzoeken = server.verzoeken();
    // The server's record shows what was really sent: "R&D 1" has to arrive encoded once, as
    // "R%26D+1".
    EXPECT_NE(std::find(verzoeken.begin(), verzoeken.end(), "/zoek?q=R%26D+1"), verzoeken.end());
    MorvikTest::verwerkEvents(300);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(browser, VerzamelingDialoogProef::schermafdrukPad("browser_gevonden")));

    // Its own close box: unchecked, forgotten, destroyed once; the place kept.
    const wxRect plek = browser->GetRect();
    // A weak reference turns null when the window is deleted. The plain pointer must not be used
    // after Close, so this is how the test sees that deletion happened.
    wxWeakRef<wxWindow> weg(browser);
    browser->Close();
    // The main window lets go of the browser during Close itself; the deletion follows later, when
    // events run.
    EXPECT_EQ(venster->geefWebBrowser(), nullptr);
    EXPECT_FALSE(venster->gebruikBrowser.isAan());
    EXPECT_FALSE(venster->GetMenuBar()->IsChecked(10203));
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !weg; }));
    EXPECT_EQ(venster->webBrowserPlek.geefPlek().GetSize(), plek.GetSize());
    EXPECT_FALSE(ingeschakeld(wxID_FIND));

    // A link clicked with the browser off switches it on.
    GEEN_DIALOOG(venster->openLink(wxString::FromUTF8(server.url("/home.html"))));
    ASSERT_NE(venster->geefWebBrowser(), nullptr);
    EXPECT_TRUE(venster->gebruikBrowser.isAan());
    // The reopened window takes the size the closed one had, which shows that the kept place is
    // used and not just stored.
    EXPECT_EQ(venster->geefWebBrowser()->GetSize(), plek.GetSize());
    config()->DeleteEntry(wxS("/Operationeel/Webbrowser/thuisbladzijde"));
}

TEST_F(LinkTest, BrowserOpentMetGereedschapOpEenRij)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit))
        GTEST_SKIP() << "no WebKit";
    config()->Write(wxS("/Operationeel/Webbrowser/thuisbladzijde"), wxS("about:blank"));
    // Without a stored size the window has to choose its own, which is what the limits of 800 by
    // 600 below are about.
    config()->DeleteEntry(wxS("/Operationeel/Webbrowser/webBrowserXGrootte"));
    config()->DeleteEntry(wxS("/Operationeel/Webbrowser/webBrowserYGrootte"));
    config()->Flush();
    bouw();
    opdracht(10203);
    MorvikWebBrowser* browser = venster->geefWebBrowser();
    ASSERT_NE(browser, nullptr);
    MorvikTest::verwerkEvents(300);

    const int scherm = wxDisplay::GetFromWindow(browser);
    ASSERT_NE(scherm, wxNOT_FOUND);
    EXPECT_TRUE(wxDisplay(static_cast<unsigned>(scherm)).GetClientArea().Contains(browser->GetRect()))
        << browser->GetRect().x << "," << browser->GetRect().y << " " << browser->GetSize().x << "x"
        << browser->GetSize().y;
    EXPECT_LE(browser->GetSize().x, 800);
    EXPECT_LE(browser->GetSize().y, 600);
    // The tool bars side by side, each whole.
    wxToolBar* navigatie = browser->geefToolBarVan(wxID_BACKWARD);
    // The tool bars are found through a tool that sits on each of them.
    wxToolBar* pagina = browser->geefToolBarVan(MorvikWebBrowser::ID_ZETTHUIS);
    ASSERT_TRUE(navigatie && pagina);
    EXPECT_EQ(pagina->GetPosition().y, navigatie->GetPosition().y);
    for (wxToolBar* bar : {navigatie, pagina})
    {
        // A bar narrower than its best size would hide tools at its end, and one that runs past
        // the client width would be cut off by the window.
        EXPECT_GE(bar->GetSize().x, bar->GetBestSize().x);
        EXPECT_LE(bar->GetRect().GetRight(), browser->GetClientSize().x);
    }
    // The history has room for an address.
    wxChoice* keuze = browser->geefGeschiedenisKeuze();
    // The width must hold the standard address with 30 device-independent pixels to spare beside
    // the text; FromDIP scales that margin to the screen in use.
    EXPECT_GT(keuze->GetSize().x, keuze->GetTextExtent(MorvikWebBrowser::standaardAdres()).x + browser->FromDIP(30));
    EXPECT_LE(keuze->GetRect().GetRight(), browser->GetClientSize().x);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(browser, VerzamelingDialoogProef::schermafdrukPad("browser_opening")));
    config()->DeleteEntry(wxS("/Operationeel/Webbrowser/thuisbladzijde"));
}

// A place and size kept from a larger screen: the whole window comes onto
// this one.
TEST_F(LinkTest, BewaardePlaatsVanEenGroterScherm)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit))
        GTEST_SKIP() << "no WebKit";
    config()->Write(wxS("/Operationeel/Webbrowser/thuisbladzijde"), wxS("about:blank"));
    bouw();
    const wxRect ruimte = DesktopFunkties::schermRuimte(venster);
    // Both too large and starting at the middle of the screen. On an area of 1920 by 1080 at the
    // origin this is 2140 by 1180 at (960, 540), so moving the window is not enough: it has to
    // shrink too.
    venster->webBrowserPlek.zet(wxRect(wxPoint(ruimte.x + ruimte.width / 2, ruimte.y + ruimte.height / 2),
                                       wxSize(ruimte.width + 220, ruimte.height + 100)));
    opdracht(10203);
    MorvikWebBrowser* browser = venster->geefWebBrowser();
    ASSERT_NE(browser, nullptr);
    // The position is read after the window is on screen and events have run, so that later
    // changes to its place are included.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return browser->IsShownOnScreen(); }));
    MorvikTest::verwerkEvents(200);
    EXPECT_TRUE(ruimte.Contains(browser->GetScreenRect()))
        << browser->GetScreenRect().x << "," << browser->GetScreenRect().y << " " << browser->GetSize().x << "x"
        << browser->GetSize().y << " on " << ruimte.width << "x" << ruimte.height;
    EXPECT_TRUE(MorvikTest::schermBeeld(nullptr).SaveFile(VerzamelingDialoogProef::schermafdrukPad("browser_op_scherm"),
                                                           wxBITMAP_TYPE_PNG));
    config()->DeleteEntry(wxS("/Operationeel/Webbrowser/thuisbladzijde"));
}

TEST_F(LinkTest, BewaardAanOpentNaDeStart)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit))
        GTEST_SKIP() << "no WebKit";
    config()->Write(wxS("/Operationeel/Webbrowser/thuisbladzijde"), wxS("about:blank"));
    // Stored as on before the window exists, as a session that ended with the browser open would
    // leave it.
    config()->Write(wxS("/Voorkeuren/gebruikBrowser"), 1L);
    config()->Flush();
    bouw(false);
    // Off while the window is built, on once its events run.
    EXPECT_FALSE(venster->gebruikBrowser.isAan());
    // Nothing has run the event loop since the window was built, so the browser cannot be there
    // yet. The wait below runs the events that open it.
    EXPECT_EQ(venster->geefWebBrowser(), nullptr);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->geefWebBrowser() != nullptr; }));
    EXPECT_TRUE(venster->gebruikBrowser.isAan());
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(10203));
    sluit();
    // Closing the main window takes the browser with it, but that must not be stored as the user
    // switching it off.
    EXPECT_EQ(config()->ReadLong(wxS("/Voorkeuren/gebruikBrowser"), 0), 1);

    // In terminal mode no browser opens and the choice stays stored.
    app.terminalModus = true;
    bouw(false);
    MorvikTest::verwerkEvents(200);
    EXPECT_EQ(venster->geefWebBrowser(), nullptr);
    // Here the switch says on while there is no browser window, so code that reads the switch must
    // still check the pointer. Keeping it on is what preserves the stored 1 when this window
    // closes.
    EXPECT_TRUE(venster->gebruikBrowser.isAan());
    sluit();
    EXPECT_EQ(config()->ReadLong(wxS("/Voorkeuren/gebruikBrowser"), 0), 1);
    config()->DeleteEntry(wxS("/Operationeel/Webbrowser/thuisbladzijde"));
}
}
