// The setup wizard on a plain frame: its pages in order, its pictures, the
// database page's buttons and their rules, the result codes, the file
// dialog of a new database, and screenshots of every page.

#include "tovenaarProef.h"

#include "logvanger.h"
#include "morvikTestApplikatie.h"
#include "morvikTovenaarPlaatjes.h"
#include "soortBewaardProef.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>

#include <map>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

using namespace TovenaarProef;

namespace
{
    // Goes through UTF-8, so text outside ASCII survives and a failed comparison prints readable
    // strings.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // One sizer item as a short description: "T:<text start>", "L" (line),
    // "P:<w>x<h>" (picture), "B:<id>" (button), "G:<id>" (toggle) or
    // "(...)" for a nested sizer.
    std::string beschrijf(wxSizerItem* item)
    {
        // Sizers are tested first: an item that holds a nested sizer has no window, and would
        // otherwise end as "?" below.
        if (wxSizer* sub = item->GetSizer())
        {
            // The text starts as "(", so a size above 1 means a child is already in it and a space
            // is due. Two buttons give "(B:10008 B:10009)".
            std::string uit = "(";
            for (wxSizerItem* kind : sub->GetChildren())
                uit += (uit.size() > 1 ? " " : "") + beschrijf(kind);
            return uit + ")";
        }
        // A spacer has neither sizer nor window and is described as "?".
        wxWindow* venster = item->GetWindow();
        if (!venster)
            return "?";
        if (auto* tekst = dynamic_cast<wxStaticText*>(venster))
        {
            // The label as given, before wrapping: the first words.
            wxString begin = tekst->GetLabel();
            // Wrapping puts line breaks in the label at places that depend on font and width.
            // Turned back into spaces, the first ten characters are the same wherever the text was
            // broken.
            begin.Replace(wxS("\n"), wxS(" "));
            return "T:" + s(begin.Left(10));
        }
        if (dynamic_cast<wxStaticLine*>(venster))
            return "L";
        if (auto* beeld = dynamic_cast<wxStaticBitmap*>(venster))
        {
            // Pixels are converted to device independent units, so the expected sizes hold on a
            // scaled display too.
            const wxSize maat = beeld->ToDIP(beeld->GetSize());
            return "P:" + std::to_string(maat.x) + "x" + std::to_string(maat.y);
        }
        if (dynamic_cast<wxToggleButton*>(venster))
            return "G:" + std::to_string(venster->GetId());
        if (dynamic_cast<wxButton*>(venster))
            return "B:" + std::to_string(venster->GetId());
        return "?";
    }

    // Describes the page's top sizer items in layout order; nested sizers are handled by
    // beschrijf. The page must already have a sizer, as its pointer is used unchecked.
    std::vector<std::string> inhoud(wxWindow* pagina)
    {
        std::vector<std::string> uit;
        for (wxSizerItem* item : pagina->GetSizer()->GetChildren())
            uit.push_back(beschrijf(item));
        return uit;
    }

    // Gives each test a visible parent frame and a closed application. The application object is
    // shared by the tests, so both SetUp and TearDown close a database that is still open.
    class TovenaarTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            if (app.isOpen())
                app.sluit();
            frame = new wxFrame(nullptr, wxID_ANY, wxS("Morvik"), wxPoint(20, 20), wxSize(1024, 768));
            frame->Show();
            // Lets the frame really appear before a wizard is placed over it; the screenshot test
            // compares the two positions.
            MorvikTest::verwerkEvents(50);
        }

        void TearDown() override
        {
            // Both hooks are static and would live on into the next test. The browser hook also
            // holds a reference to a local variable of its test, which is gone by now.
            WizardPage6::browserNaad = nullptr;
            MorvikTovenaarPlaatjes::ontbreektNaad = nullptr;
            if (app.isOpen())
                app.sluit();
            // Destroy only schedules the deletion of a top level window; the event round after it
            // lets that happen before the next test.
            frame->Destroy();
            MorvikTest::verwerkEvents(50);
        }

        // Runs a wizard with the steps; its result code.
        int draai(std::function<void(MorvikTovenaar&)> stappen, bool* demo = nullptr)
        {
            // Run blocks until the wizard closes, so the steps are handed over beforehand and
            // carried out while it is open. The demo wish and result code are read afterwards,
            // while the wizard object still exists.
            MorvikTovenaar tovenaar(frame, &app);
            bijVolgendeTovenaar(std::move(stappen));
            tovenaar.Run();
            if (demo)
                *demo = tovenaar.isDemoGevraagd();
            return tovenaar.geefResultaat();
        }

        MorvikTestApplikatie& app = morvikApp();
        wxFrame* frame = nullptr;
    };
}

TEST_F(TovenaarTest, ElkeBladzijdeTitelLijnEnOnderdelenInVolgorde)
{
    // The wizard is only constructed, not run: pages, texts and pictures must be there without it
    // being shown.
    MorvikTovenaar tovenaar(frame, &app);
    // Button ids are written as numbers on purpose of comparison with beschrijf, so renumbering an
    // id shows up here. Page 3 ends in a nested sizer: a question, then a group holding two
    // buttons in their own sizer beside the demo toggle, then a closing text.
    const std::vector<std::pair<wxWindow*, std::vector<std::string>>> verwacht = {
        {tovenaar.pagina1,
         {"T:Welcome to", "L", "P:225x320", "T:Morvik is ", "T:- Keep tra", "T:- Perform ", "T: - Constru"}},
        {tovenaar.pagina2, {"T:Can he fin", "L", "P:250x178", "T:Keeping tr", "L", "T:How can Mo", "T:Morvik pro"}},
        {tovenaar.pagina3,
         {"T:At the hea", "L", "T:Morvik is ", "P:110x51", "T:Data kept ", "T:Everything", "L",
          "(T:Would you  ((B:10008 B:10009) G:10010) T:In case a )"}},
        {tovenaar.pagina4, {"T:Collection", "L", "P:200x222", "T:A collecti"}},
        {tovenaar.pagina4A,
         {"T:Collection", "L", "T:Each item ", "T:Morvik nee", "L", "(T:Do you wan (B:10013) T:New collec)"}},
        {tovenaar.pagina5, {"T:Projects (", "L", "P:250x125", "T:A project ", "L", "T:Do you wan", "B:10015"}},
        {tovenaar.pagina6, {"T:Introducti", "L", "P:250x175", "T:Now you kn", "L", "(B:10005)"}},
    };
    for (const auto& [pagina, items] : verwacht)
    {
        // Stops here on a missing page, because inhoud and the failure message both use the
        // pointer.
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(inhoud(pagina), items) << pagina->GetClassInfo()->GetClassName();
    }

    // Titles stand out from the texts; the pictures are there.
    auto* titel = dynamic_cast<wxStaticText*>(tovenaar.pagina3->GetSizer()->GetItem(size_t(0))->GetWindow());
    // Item 4 on page 3 is the body text after the picture, "T:Data kept " in the list above. The
    // size_t casts select the lookup by index; a bare 0 could also mean a null window or sizer
    // pointer.
    auto* tekst = dynamic_cast<wxStaticText*>(tovenaar.pagina3->GetSizer()->GetItem(size_t(4))->GetWindow());
    ASSERT_TRUE(titel && tekst);
    EXPECT_GT(titel->GetFont().GetFractionalPointSize(), tekst->GetFont().GetFractionalPointSize());
    // The casts give both pages one common type, which the braced list needs. A page without any
    // picture would pass this loop unnoticed, but the item lists above already demand one.
    for (wxWindow* pagina : {static_cast<wxWindow*>(tovenaar.pagina1), static_cast<wxWindow*>(tovenaar.pagina6)})
        for (wxWindow* kind : pagina->GetChildren())
        {
            if (auto* beeld = dynamic_cast<wxStaticBitmap*>(kind))
            {
                EXPECT_TRUE(beeld->GetBitmap().IsOk()) << pagina->GetClassInfo()->GetClassName();
            }
        }

    // The chain 1, 2, 3, 4, 4A, 5, 6; the demo toggle kept and released.
    EXPECT_EQ(tovenaar.pagina1->GetNext(), tovenaar.pagina2);
    // Forward and backward links are separate answers of the pages, so the inserted page 4A is
    // checked from both sides.
    EXPECT_EQ(tovenaar.pagina4->GetNext(), tovenaar.pagina4A);
    EXPECT_EQ(tovenaar.pagina4A->GetPrev(), tovenaar.pagina4);
    // A null next page is what makes a page the last one for wxWizard.
    EXPECT_EQ(tovenaar.pagina6->GetNext(), nullptr);
    // The member and the window found by id must be the same toggle, since other tests press it by
    // id while the member is also public to callers.
    ASSERT_NE(tovenaar.pagina3->laadDemoKnop, nullptr);
    EXPECT_EQ(tovenaar.pagina3->laadDemoKnop, tovenaar.pagina3->FindWindow(ID_TOVENAAR_LAADDEMO));
    EXPECT_FALSE(tovenaar.pagina3->laadDemoKnop->GetValue());
    EXPECT_EQ(s(tovenaar.GetTitle()), "An easy introduction to Morvik");
    EXPECT_TRUE(tovenaar.GetIcon().IsOk());
    // Every class can be made by name.
    for (const char* naam : {"MorvikTovenaar", "WizardPage1", "WizardPage2", "WizardPage2A", "WizardPage3",
                             "WizardPage4", "WizardPage4A", "WizardPage5", "WizardPage6"})
    {
        // Creation by name needs the wx class information and a default constructor. The caller
        // owns the new object; deleting a null result after a failure does no harm.
        wxObject* leeg = wxCreateDynamicObject(naam);
        EXPECT_NE(leeg, nullptr) << naam;
        delete leeg;
    }
}

TEST_F(TovenaarTest, OnbekendPlaatjeLaatEenLeegVakVanDeMaat)
{
    // An unknown name gives an invalid bundle instead of an error, which the pages rely on when a
    // picture is absent.
    EXPECT_FALSE(MorvikTovenaarPlaatjes::bestaat(wxS("afbeeldingen/bestaatniet.png")));
    EXPECT_FALSE(MorvikTovenaarPlaatjes::geefBundel(wxS("afbeeldingen/bestaatniet.png"), wxSize(10, 10)).IsOk());
    // Makes two existing names count as missing. It has to be set before the wizard is
    // constructed, since the icon and page pictures are already in place when the constructor
    // returns.
    MorvikTovenaarPlaatjes::ontbreektNaad = [](const wxString& naam) {
        return naam == wxS("afbeeldingen/puinhoop1.png") ||
               naam == wxS("../../../grafisch/ikonen/32x32/icons8-wizard.png");
    };
    MorvikTovenaar tovenaar(frame, &app);
    EXPECT_FALSE(tovenaar.GetIcon().IsOk());
    const std::vector<std::string> items = inhoud(tovenaar.pagina2);
    // Both index 2 and index 6 are read below, so a shorter list must end the test here.
    ASSERT_EQ(items.size(), 7u);
    // The same 250 by 178 as with the picture present, so the texts around the gap keep their
    // place.
    EXPECT_EQ(items[2], "P:250x178");
    EXPECT_EQ(items[6].substr(0, 10), "T:Morvik p");
    for (wxWindow* kind : tovenaar.pagina2->GetChildren())
    {
        if (auto* beeld = dynamic_cast<wxStaticBitmap*>(kind))
        {
            EXPECT_FALSE(beeld->GetBitmap().IsOk());
        }
    }
}

// Every page on the screen, inside 800 x 600 and over the frame's middle;
// page 3 again after a database in memory: its buttons and toggle greyed.
TEST_F(TovenaarTest, SchermafdrukkenVanElkeBladzijde)
{
    // Filled in by the steps and read after draai returns, when the wizard itself no longer
    // exists.
    std::vector<wxString> paden;
    wxRect tovenaarVlak;
    const int resultaat = draai([&](MorvikTovenaar& tovenaar) {
        int nummer = 1;
        for (wxWizardPage* pagina : std::initializer_list<wxWizardPage*>{tovenaar.pagina1, tovenaar.pagina2,
                                                                        tovenaar.pagina3, tovenaar.pagina4,
                                                                        tovenaar.pagina4A, tovenaar.pagina5,
                                                                        tovenaar.pagina6})
        {
            // A failed ASSERT inside the steps leaves only the lambda; the checks after draai
            // still run.
            ASSERT_TRUE(gaNaar(tovenaar, pagina));
            // The number counts pages in order, not their names: page 3 gives tovenaar_3.png, but
            // 4A gives tovenaar_5.png and page 6 gives tovenaar_7.png.
            paden.push_back(DialoogProef::schermafdruk(&tovenaar, wxString::Format("tovenaar_%d.png", nummer++)));
            const wxSize maat = tovenaar.GetSize();
            EXPECT_LE(maat.x, 800);
            EXPECT_LE(maat.y, 600);
            // Each page fits the page area: nothing cut off at its edges.
            EXPECT_LE(pagina->GetSizer()->GetMinSize().y, pagina->GetSize().y);
            EXPECT_LE(pagina->GetSizer()->GetMinSize().x, pagina->GetSize().x);
        }
        // Taken in screen coordinates while the wizard is still visible, to compare with the frame
        // later.
        tovenaarVlak = tovenaar.GetScreenRect();

        // Back to page 3; a database in memory greys its buttons.
        for (int stap = 0; stap < 4; ++stap)
            ASSERT_TRUE(DialoogProef::klik(&tovenaar, wxID_BACKWARD));
        ASSERT_EQ(tovenaar.GetCurrentPage(), tovenaar.pagina3);
        ASSERT_TRUE(DialoogProef::klik(tovenaar.pagina3, ID_TOVENAAR_MAAKMEMDATABASE));
        ASSERT_TRUE(app.isOpen());
        for (int id : {ID_TOVENAAR_MAAKDATABASE, ID_TOVENAAR_MAAKMEMDATABASE, ID_TOVENAAR_LAADDEMO})
            EXPECT_FALSE(DialoogProef::isAan(tovenaar.pagina3, id)) << id;
        paden.push_back(DialoogProef::schermafdruk(&tovenaar, wxS("tovenaar_3_geheugen.png")));
        // Cancelling gives result 1 even though a database was opened along the way. That database
        // stays open until TearDown closes it.
        annuleer(tovenaar);
    });
    EXPECT_EQ(resultaat, 1);
    for (const wxString& pad : paden)
        EXPECT_FALSE(pad.empty());
    // Middle is position plus half the size. A frame placed as asked, at (20, 20) with 1024 by
    // 768, has its middle at (532, 404). The real rectangle is read back because a window manager
    // may place it elsewhere.
    const wxPoint midden = frame->GetScreenRect().GetPosition() + frame->GetSize() / 2;
    const wxPoint tovenaarMidden = tovenaarVlak.GetPosition() + tovenaarVlak.GetSize() / 2;
    EXPECT_NEAR(tovenaarMidden.x, midden.x, 10);
    EXPECT_NEAR(tovenaarMidden.y, midden.y, 10);
}

TEST_F(TovenaarTest, DemoKnopEnDatabaseKnoppen)
{
    bool demo = false;
    const int resultaat = draai(
        [&](MorvikTovenaar& tovenaar) {
            ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina3));
            WizardPage3* blad = tovenaar.pagina3;
            // With no database open and no demo asked for, both ways to make a database are
            // offered.
            EXPECT_TRUE(DialoogProef::isAan(blad, ID_TOVENAAR_MAAKDATABASE));
            EXPECT_TRUE(DialoogProef::isAan(blad, ID_TOVENAAR_MAAKMEMDATABASE));
            // The toggle pressed: no new database; released: again.
            auto druk = [&](bool aan) { drukDemo(tovenaar, aan); };
            druk(true);
            EXPECT_TRUE(tovenaar.isDemoGevraagd());
            EXPECT_FALSE(DialoogProef::isAan(blad, ID_TOVENAAR_MAAKDATABASE));
            EXPECT_FALSE(DialoogProef::isAan(blad, ID_TOVENAAR_MAAKMEMDATABASE));
            druk(false);
            EXPECT_FALSE(tovenaar.isDemoGevraagd());
            EXPECT_TRUE(DialoogProef::isAan(blad, ID_TOVENAAR_MAAKMEMDATABASE));
            // Pressed once more so that the wish is still standing when the wizard closes; draai
            // reads it after that.
            druk(true);
            // Collections and projects wait for a database.
            ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina4A));
            // Asking for the demo does not count as having a database: these buttons look at what
            // is open now.
            EXPECT_FALSE(DialoogProef::isAan(tovenaar.pagina4A, ID_TOVENAAR_MAAKVERZAMELING));
            ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina5));
            EXPECT_FALSE(DialoogProef::isAan(tovenaar.pagina5, ID_TOVENAAR_MAAKPROJEKT));
            // The Help button does nothing; the close box is Cancel.
            ASSERT_TRUE(DialoogProef::klik(&tovenaar, wxID_HELP));
            EXPECT_TRUE(tovenaar.IsModal());
            EXPECT_EQ(tovenaar.GetCurrentPage(), tovenaar.pagina5);
            tovenaar.Close();
        },
        &demo);
    EXPECT_EQ(resultaat, 1);
    EXPECT_TRUE(demo);
    // The wizard merely reports the demo wish. It opens nothing itself, so its caller has to act
    // on isDemoGevraagd, also when the result is 1.
    EXPECT_FALSE(app.isOpen());
}

TEST_F(TovenaarTest, DatabaseInEenBestandMetSchema)
{
    // A new folder guarantees that eerste.dbmk does not exist yet, which decides the wording of
    // the warning checked below.
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("tovenaar"));
    const wxString pad = map + wxS("/eerste.dbmk");
    LogVanger log;
    const int resultaat = draai([&](MorvikTovenaar& tovenaar) {
        ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina3));
        // The save dialog cancelled: a warning that nothing was made (none
        // existed), still on page 3.
        wxTEST_DIALOG(DialoogProef::klik(tovenaar.pagina3, ID_TOVENAAR_MAAKDATABASE),
                      KiesBestand(pad, wxID_CANCEL));
        EXPECT_TRUE(log.bevat(wxS("No new database was created."))) << log.alles();
        EXPECT_FALSE(log.bevat(wxS("already existed"))) << log.alles();
        EXPECT_EQ(tovenaar.GetCurrentPage(), tovenaar.pagina3);
        EXPECT_FALSE(app.isOpen());

        // The same button again, now with the file dialog accepted: a cancelled attempt must not
        // block a later one.
        wxTEST_DIALOG(DialoogProef::klik(tovenaar.pagina3, ID_TOVENAAR_MAAKDATABASE), KiesBestand(pad));
        ASSERT_TRUE(app.isOpen());
        EXPECT_EQ(tovenaar.GetCurrentPage(), tovenaar.pagina3);
        ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina4A));
        EXPECT_TRUE(DialoogProef::isAan(tovenaar.pagina4A, ID_TOVENAAR_MAAKVERZAMELING));
        ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina5));
        EXPECT_TRUE(DialoogProef::isAan(tovenaar.pagina5, ID_TOVENAAR_MAAKPROJEKT));
        voltooi(tovenaar);
    });
    // Result 0 needs both a finished wizard and an open database; finishing without one gives 1,
    // as a later test shows.
    EXPECT_EQ(resultaat, 0);
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(s(app.geefBestandsNaam().GetFullPath()), s(pad));
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    // Closed first, so the separate connection below reads what really reached the file.
    app.sluit();

    // The file holds the schema the start builds.
    wxSQLite3Database bestand;
    // Opening proves little by itself, because SQLite creates a file that is missing. The table
    // counts are the real check.
    bestand.Open(pad);
    EXPECT_EQ(bestand.ExecuteScalar("select count(*) from sqlite_master where type = 'table' and name = 'verzamelingen'"),
              1);
    // A lower bound, so new tables in the schema do not break the test.
    EXPECT_GE(bestand.ExecuteScalar("select count(*) from sqlite_master where type = 'table'"), 5);
    bestand.Close();
}

// A type kept in the type manager that the wizard's collection dialog
// opens stays when that dialog is then closed without OK: the finished
// wizard leaves it in the file. Clicks and keys are real.
TEST_F(TovenaarTest, TypeBewaardInDeBeheerderBlijftNaHetVerzamelingDialoog)
{
    const wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("tovenaar-soort")) + wxS("/soort.dbmk");
    const int resultaat = draai([&](MorvikTovenaar& tovenaar) {
        ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina3));
        wxTEST_DIALOG(DialoogProef::klik(tovenaar.pagina3, ID_TOVENAAR_MAAKDATABASE), KiesBestand(pad));
        ASSERT_TRUE(app.isOpen());
        ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina4A));
        bool gedaan = false;
        // Registered before the click, since the collection dialog is modal and its steps must be
        // waiting when it appears. They keep the type in the manager and then leave the dialog
        // with Escape.
        SoortBewaardProef::bijModaal<NieuweVerzameling>([&](NieuweVerzameling& d) {
            SoortBewaardProef::maakSoortEnSluit(d, "Stamps", SoortBewaardProef::Beheer::behoud,
                                                SoortBewaardProef::Einde::escape);
            gedaan = true;
        });
        // A real mouse click on a disabled button does nothing, and the wait below would then fail
        // without a clear cause.
        ASSERT_TRUE(DialoogProef::isAan(tovenaar.pagina4A, ID_TOVENAAR_MAAKVERZAMELING));
        DialoogProef::muisKlik(tovenaar.pagina4A->FindWindow(ID_TOVENAAR_MAAKVERZAMELING));
        // The click arrives through the event queue, so the dialog may open later than this line.
        // The flag is set only after its steps have ended, and the wizard is finished after that.
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return gedaan; }));
        voltooi(tovenaar);
    });
    EXPECT_EQ(resultaat, 0);
    ASSERT_TRUE(app.isOpen());
    app.sluit();
    EXPECT_EQ(SoortBewaardProef::inBestand(pad, "Stamps"), 1);
}

TEST_F(TovenaarTest, VoltooienZonderDatabaseIsEenEnWebsiteKnop)
{
    wxString geopend;
    // Takes the place of the browser: it notes the address and reports success. TearDown removes
    // it again.
    WizardPage6::browserNaad = [&](const wxString& adres) {
        geopend = adres;
        return true;
    };
    const int resultaat = draai([&](MorvikTovenaar& tovenaar) {
        ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina6));
        ASSERT_TRUE(DialoogProef::klik(tovenaar.pagina6, ID_TOVENAAR_WEBSITE));
        // On the last page the Next button acts as Finish, so this ends the wizard without a
        // database.
        volgende(tovenaar);
    });
    EXPECT_EQ(resultaat, 1);
    EXPECT_EQ(s(geopend), "https://www.zembrel.example");
}
}
