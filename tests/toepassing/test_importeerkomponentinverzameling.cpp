// The per-item import dialog on a plain frame over the database with the
// collection "Parts": when Import is offered, the picture it hands back,
// the remembered descriptor texts, showing it again, the picture form.

#include "verzamelingDialoogProef.h"
#include "dialoogProef.h"
#include "programmaProef.h"

#include "importeerkomponentinverzameling.h"
#include "zembrelWxConfig.h"

#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

namespace MORVIK_PROEF_BESTAND
{

using LezersProef::s;
using LezersProef::w;
using D = ImporteerKomponentInVerzameling;

// Plays the user of the import dialog: a test builds it with a record or a picture, works its
// controls, often inside the function given to DialoogProef::toonModaal, and then checks the modal
// result and the record from geefKomponent. The dialog object outlives its modal run, so the
// record can be read after closing and the same object can be shown twice. What passes from one
// dialog to the next lies in the config group /Operationeel/import, which the fixture clears on
// both sides of a test. Where storing matters, the record goes on through app.voegToe and is read
// back with SQL.
class ImporteerKomponentTest : public VerzamelingDialoogTest
{
protected:
    void SetUp() override
    {
        // The base is set up first here and torn down last below, so app is used only while the
        // base fixture stands.
        VerzamelingDialoogTest::SetUp();
        // Texts remembered from an earlier run would fill comboboxes that a test expects to start
        // empty.
        app.geefConfig()->DeleteGroup(wxS("/Operationeel/import"));
    }

    void TearDown() override
    {
        app.geefConfig()->DeleteGroup(wxS("/Operationeel/import"));
        VerzamelingDialoogTest::TearDown();
    }

    // Only name and package vary. The other values are fixed, and tests rely on some of them:
    // quantity 12 and price 0.25 come back in afbeeldingNaarDeAanroeper, and "Maker A" has to be
    // emptied before a remembered manufacturer can show.
    Komponent item(const char* naam, const char* verpakking)
    {
        Komponent k(wxS("komponenten0"), w(naam), w(verpakking), wxS("Maker A"), wxS("beschrijving"), wxS("https://x.org"),
                    wxS("P-1"), wxEmptyString, 12, 0.25f, wxS("Parts"), wxDateTime::Today(), wxDateTime::Today());
        return k;
    }

    // Gives null when no window has this id or when it is of another class. Callers dereference
    // the result at once, so T must match the control the dialog made for that id.
    template <typename T>
    static T* veld(wxWindow* d, int id)
    {
        return dynamic_cast<T*>(d->FindWindow(id));
    }

    // Hands the command straight to the dialog's event handler, so no menu has to pop up and the
    // handler has run by the time this returns.
    static void menu(D& d, int id)
    {
        wxCommandEvent e(wxEVT_MENU, id);
        d.GetEventHandler()->ProcessEvent(e);
    }
};

TEST_F(ImporteerKomponentTest, importAlleenMetNaamEnVerpakking)
{
    D d(frame, &app, item("", ""), 1, 1);
    for (const char* naam : {"", " ", "x"})
        for (const char* verpakking : {"", " ", "p"})
        {
            veld<wxTextCtrl>(&d, D::ID_NAAM)->ChangeValue(w(naam));
            veld<wxComboBox>(&d, D::ID_VERPAKKING)->ChangeValue(w(verpakking));
            // ChangeValue sends no text event, so the button's state has to follow from the
            // fields' contents. A single space counts as filled: of the nine combinations, the
            // four with both texts non-empty expect Import to be enabled.
            EXPECT_EQ(DialoogProef::isAan(&d, D::ID_IMPORTEER), *naam != '\0' && *verpakking != '\0')
                << "[" << naam << "] [" << verpakking << "]";
        }
}

TEST_F(ImporteerKomponentTest, afbeeldingNaarDeAanroeper)
{
    Komponent k = item("LM7805", "TO-220");
    k.afbeelding = VerzamelingDialoogProef::vlak(300, 200);
    // The picture is drawn in memory, so its type is set by hand; the JPEG found on the way out
    // can then only be the record's own type.
    k.afbeelding.SetType(wxBITMAP_TYPE_JPEG);
    {
        // Untouched: full size, its own type.
        D d(frame, &app, k, 1, 3);
        EXPECT_EQ(DialoogProef::toonModaal(d, [&] { DialoogProef::klik(&d, D::ID_IMPORTEER); }), wxID_OK);
        const Komponent terug = d.geefKomponent();
        EXPECT_EQ(terug.afbeelding.GetSize(), wxSize(300, 200));
        EXPECT_EQ(terug.afbeelding.GetType(), wxBITMAP_TYPE_JPEG);
        EXPECT_EQ(s(terug.naam), "LM7805");
        EXPECT_EQ(terug.aantal, 12);
        EXPECT_FLOAT_EQ(terug.eenheidprijs, 0.25f);
    }
    {
        // Dropped: the 150 x 150 PNG of the button.
        D d(frame, &app, k, 1, 3);
        const wxString pad = VerzamelingDialoogProef::bewaarPng(VerzamelingDialoogProef::vlak(40, 80, 0, 200, 0), "drop.png");
        NieuweKomponentPlaatjesDropping drop(&d);
        // An empty drop is refused too. It comes before the log catcher exists, so the message
        // looked for further on belongs to the drop of two files.
        EXPECT_FALSE(drop.OnDropFiles(0, 0, wxArrayString()));
        wxArrayString twee;
        twee.Add(pad);
        twee.Add(pad);
        LogVanger log;
        EXPECT_FALSE(drop.OnDropFiles(0, 0, twee));
        EXPECT_TRUE(log.bevat(wxS("Only one image at a time can be dropped for processing.")));
        // One path is accepted, and the dialog takes the picture although it has not been shown
        // yet.
        EXPECT_TRUE(drop.OnDropFiles(0, 0, wxArrayString(1, &pad)));
        EXPECT_TRUE(d.isAfbeeldingGewijzigd());
        EXPECT_EQ(DialoogProef::toonModaal(d, [&] { DialoogProef::klik(&d, D::ID_IMPORTEER); }), wxID_OK);
        // The dropped picture is 40 x 80 and the record's own is 300 x 200 JPEG, so neither size
        // nor type can have come through by accident.
        EXPECT_EQ(d.geefKomponent().afbeelding.GetSize(), wxSize(150, 150));
        EXPECT_EQ(d.geefKomponent().afbeelding.GetType(), wxBITMAP_TYPE_PNG);
    }
    {
        // Cleared: none, also for the picture the item came with.
        D d(frame, &app, k, 1, 3);
        // Clearing must lead to an invalid image in the result. An untouched dialog hands the
        // record's picture back, so clearing has to be kept apart from leaving it alone.
        menu(d, D::ID_MENU_WIS);
        EXPECT_EQ(DialoogProef::toonModaal(d, [&] { DialoogProef::klik(&d, D::ID_IMPORTEER); }), wxID_OK);
        EXPECT_FALSE(d.geefKomponent().afbeelding.IsOk());
    }
}

TEST_F(ImporteerKomponentTest, afsluitenOnthoudtDeTeksten)
{
    // Cancel and skip both close without importing, but the caller can tell them apart: skip ends
    // the dialog with wxID_IGNORE. The int casts give the two ids, from different enums, one type
    // for the list.
    for (int antwoord : {int(wxID_CANCEL), int(D::ID_OVERSLAAN)})
    {
        {
            // The inner block destroys this dialog before the config is read and the next one is
            // built, so the texts cannot travel through the object itself.
            D d(frame, &app, item("x", ""), 1, 1);
            veld<wxComboBox>(&d, D::ID_VERPAKKING)->ChangeValue(wxS("SO8"));
            veld<wxComboBox>(&d, D::ID_FABRIKANT)->ChangeValue(wxS("Maker B"));
            veld<wxComboBox>(&d, D::ID_LOKATIE)->ChangeValue(wxS("Nieuwe la"));
            const int resultaat = DialoogProef::toonModaal(d, [&] { DialoogProef::klik(&d, antwoord); });
            EXPECT_EQ(resultaat, antwoord == wxID_CANCEL ? wxID_CANCEL : wxID_IGNORE);
        }
        EXPECT_EQ(s(app.geefConfig()->Read(wxS("/Operationeel/import/lokatie"), wxS("?"))), "Nieuwe la");
        // The next dialog takes what its lists hold; the typed location is
        // no descriptor, so that field starts empty.
        Komponent leeg = item("y", "");
        // item() fills in "Maker A", and a manufacturer the record brings would stand in the
        // field; emptied, it leaves room for the remembered "Maker B".
        leeg.fabrikant = KompakteTekst(wxString());
        D volgende(frame, &app, leeg, 1, 1);
        EXPECT_EQ(s(veld<wxComboBox>(&volgende, D::ID_VERPAKKING)->GetValue()), "SO8");
        EXPECT_EQ(s(veld<wxComboBox>(&volgende, D::ID_FABRIKANT)->GetValue()), "Maker B");
        EXPECT_EQ(s(veld<wxComboBox>(&volgende, D::ID_LOKATIE)->GetValue()), "");
        // Nothing was written to the database.
        EXPECT_EQ(getal(wxS("select count(*) from lokaties where naam=='Nieuwe la'")), 0);
    }
}

TEST_F(ImporteerKomponentTest, opnieuwGetoondHoudtAlles)
{
    D d(frame, &app, item("BC547", "TO-92"), 2, 5);
    const wxString pad = VerzamelingDialoogProef::bewaarPng(VerzamelingDialoogProef::vlak(20, 20), "klein.png");
    // The 20 x 20 picture is loaded before the first showing and must survive both modal runs; at
    // the end it comes out enlarged to 150 x 150.
    ASSERT_TRUE(d.laadAfbeelding(wxImage(pad)));
    EXPECT_EQ(DialoogProef::toonModaal(d, [&] {
                  veld<wxTextCtrl>(&d, D::ID_NAAM)->ChangeValue(wxS("BC547B"));
                  veld<wxSpinCtrl>(&d, D::ID_AANTAL)->SetValue(40);
                  veld<wxTextCtrl>(&d, D::ID_EENHEIDPRIJS)->ChangeValue(wxS("1.5"));
                  DialoogProef::klik(&d, D::ID_IMPORTEER);
              }),
              wxID_OK);
    // The caller's duplicate question sends it back: all is still there.
    EXPECT_EQ(DialoogProef::toonModaal(d, [&] {
                  EXPECT_EQ(s(veld<wxTextCtrl>(&d, D::ID_NAAM)->GetValue()), "BC547B");
                  EXPECT_EQ(veld<wxSpinCtrl>(&d, D::ID_AANTAL)->GetValue(), 40);
                  // Typed as "1.5" and shown again as "1.50": the field is written anew from the
                  // accepted number, with two decimals.
                  EXPECT_EQ(s(veld<wxTextCtrl>(&d, D::ID_EENHEIDPRIJS)->GetValue()), "1.50");
                  // The changed mark must outlast the first Import, or the second one could not
                  // tell the loaded picture from none.
                  EXPECT_TRUE(d.isAfbeeldingGewijzigd());
                  DialoogProef::klik(&d, D::ID_IMPORTEER);
              }),
              wxID_OK);
    EXPECT_EQ(s(d.geefKomponent().naam), "BC547B");
    EXPECT_EQ(d.geefKomponent().aantal, 40);
    EXPECT_FLOAT_EQ(d.geefKomponent().eenheidprijs, 1.5f);
    EXPECT_EQ(d.geefKomponent().afbeelding.GetSize(), wxSize(150, 150));
    // Import added the descriptors it was given.
    EXPECT_EQ(getal(wxS("select count(*) from verpakkingen where naam=='TO-92'")), 1);
}

TEST_F(ImporteerKomponentTest, ongeldigePrijsHoudtDialoogOpen)
{
    D d(frame, &app, item("R", "0805"), 1, 1);
    const int resultaat = DialoogProef::toonModaal(d, [&] {
        // ChangeValue puts the text in without keystrokes, so the minus sign reaches the check
        // made by Import whatever the field does with typed keys.
        veld<wxTextCtrl>(&d, D::ID_EENHEIDPRIJS)->ChangeValue(wxS("-2"));
        // If a message box comes up it is answered with OK, so the test cannot hang on it; being
        // optional, a refusal without a box passes as well.
        wxTEST_DIALOG(DialoogProef::klik(&d, D::ID_IMPORTEER), wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
        EXPECT_TRUE(d.IsModal());
        // The dialog is still running at this point and has to be closed here for toonModaal to
        // return; the Cancel result then also shows that Import did not end it.
        DialoogProef::klik(&d, wxID_CANCEL);
    });
    EXPECT_EQ(resultaat, wxID_CANCEL);
}

// The price as the user types it: leaving the field keeps the text, and
// Import takes it only as a whole number in the locale's form (the grid's
// reader); otherwise it names the text and the dialog stays open.
TEST_F(ImporteerKomponentTest, getyptePrijsAlleenAlsGeheelGetal)
{
    // One row is one price entered in a fresh dialog. The last two fields have defaults, so a row
    // that needs its own message must also spell out whether it is pasted, as the second "-3" row
    // does.
    struct Geval
    {
        // The same characters mean different things per language: "0,05" is refused in US English
        // and gives 0.05 in Dutch, while "1.5" is refused in Dutch.
        wxLanguage taal;
        const char* getypt;
        // Another field clicked before Import, or Import straight away.
        bool eerstElders;
        // The price handed back; negative: refused.
        double prijs;
        // Pasted with Ctrl+V: the field's key filter never sees it.
        bool geplakt = false;
        // What the refusal says besides the text.
        const char* melding = "is not a number";
    };
    const Geval gevallen[] = {
        {wxLANGUAGE_ENGLISH_US, "0,05", false, -1.0},
        {wxLANGUAGE_ENGLISH_US, "1,5", true, -1.0},
        {wxLANGUAGE_ENGLISH_US, "1,234.5", true, 1234.5},
        {wxLANGUAGE_ENGLISH_US, "0.05", false, 0.05},
        {wxLANGUAGE_DUTCH, "1.5", false, -1.0},
        {wxLANGUAGE_DUTCH, "0,05", true, 0.05},
        // Digits beyond the largest price are no number either.
        {wxLANGUAGE_ENGLISH_US, "1000000000000000000000000000000000000000", true, -1.0, true},
        // Typed or pasted, one text gives one result.
        {wxLANGUAGE_ENGLISH_US, "1.234,5", false, -1.0},
        {wxLANGUAGE_ENGLISH_US, "1.234,5", false, -1.0, true},
        {wxLANGUAGE_ENGLISH_US, "-3", false, -1.0, true, "is less than 0."},
        {wxLANGUAGE_ENGLISH_US, "-3", true, -1.0, false, "is less than 0."},
        // Past float's 24 bits: the price typed, cents included.
        {wxLANGUAGE_ENGLISH_US, "16777217", true, 16777217.0},
        {wxLANGUAGE_ENGLISH_US, "123456789.99", false, 123456789.99},
        {wxLANGUAGE_ENGLISH_US, "999999999999", false, 999999999999.0},
        {wxLANGUAGE_ENGLISH_US, "131072.01", true, 131072.01},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.getypt);
        wxLocale taal;
        // Only the number format of the language is wanted, so the catalogue with wxWidgets' own
        // translations stays unloaded. GTEST_SKIP returns from the test, so a missing locale drops
        // the remaining rows too, not just this one.
        if (!taal.Init(geval.taal, wxLOCALE_DONT_LOAD_DEFAULT))
            GTEST_SKIP() << "locale not installed";
        // Built after the locale is set, so the price field is made and read under the language of
        // this row.
        D d(frame, &app, item("R", "0805"), 1, 1);
        LogVanger log;
        const int resultaat = DialoogProef::toonModaal(d, [&] {
            // An ASSERT inside the lambda leaves only the lambda; the checks after toonModaal
            // still run.
            ASSERT_TRUE(ProgrammaProef::neemToetsenbord(&d)) << "xdotool is needed";
            auto* prijs = veld<wxTextCtrl>(&d, D::ID_EENHEIDPRIJS);
            // The item brings the price 0.25, which would otherwise mix with the typed characters.
            prijs->ChangeValue(wxEmptyString);
            // A real click gives the field the keyboard, so the text arrives as it would from a
            // user and the field later loses focus in the ordinary way.
            DialoogProef::muisKlik(prijs);
            if (geval.geplakt)
            {
                ASSERT_TRUE(wxTheClipboard->Open());
                // The clipboard takes ownership of the data object, so it must not be deleted
                // here.
                wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(geval.getypt)));
                wxTheClipboard->Close();
                // Ctrl+V goes to whichever window has focus, so it has to wait until the click has
                // been handled.
                MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == prijs; });
                wxUIActionSimulator().Char('v', wxMOD_CONTROL);
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return s(prijs->GetValue()) == geval.getypt; }))
                    << s(prijs->GetValue());
            }
            else
                DialoogProef::typ(prijs, geval.getypt);
            if (geval.eerstElders)
            {
                DialoogProef::muisKlik(veld<wxTextCtrl>(&d, D::ID_NAAM));
                MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == d.FindWindow(D::ID_NAAM); });
                // Leaving the field must not rewrite the text: "1,234.5" stays as it is and does
                // not become "1,234.50", and a wrong "1,5" stays there to be mended.
                EXPECT_EQ(s(prijs->GetValue()), geval.getypt);
            }
            // A mouse click rather than a direct command: without the detour over the name field,
            // leaving the price and pressing Import then happen in one go.
            DialoogProef::muisKlik(d.FindWindow(D::ID_IMPORTEER));
            // Waits for either outcome: an accepted price closes the dialog, a refused one logs an
            // error and leaves it open. An open dialog is then cancelled, which makes wxID_CANCEL
            // the sign of a refusal.
            MorvikTest::wachtTot([&] { return !d.IsModal() || log.aantal(wxLOG_Error) > 0; });
            if (d.IsModal())
                DialoogProef::klik(&d, wxID_CANCEL);
        });
        if (geval.prijs < 0)
        {
            EXPECT_EQ(resultaat, wxID_CANCEL);
            // The refusal has to quote the text exactly as entered and give the reason, for
            // example "-3" together with "is less than 0."
            EXPECT_TRUE(log.bevat(wxS("\"") + wxString::FromUTF8(geval.getypt) + wxS("\"")) &&
                        log.bevat(wxString::FromUTF8(geval.melding)))
                << log.alles();
            continue;
        }
        EXPECT_EQ(resultaat, wxID_OK);
        // Compared as double on purpose: held in a float, 16777217 would come back as 16777216.
        EXPECT_DOUBLE_EQ(d.geefKomponent().eenheidprijs, geval.prijs);
        // Stored as the import stores it: the same number in the file.
        Komponent opgeslagen = d.geefKomponent();
        // A name of its own lets the count and the delete find just this row.
        opgeslagen.naam = wxS("PRIJS");
        ASSERT_EQ(app.voegToe(opgeslagen, app.geefVerzameling(1, wxS("Parts"), false), 1), 0);
        // FromCDouble writes a decimal point in any locale. Under Dutch an ordinary conversion
        // would give 0,05, and the comma would break the SQL.
        EXPECT_EQ(app.ExecuteScalar(wxS("select count(*) from komponenten0 where naam=='PRIJS' and eenheidprijs==") +
                                    wxString::FromCDouble(geval.prijs, 2)),
                  1)
            << wxString::FromCDouble(geval.prijs, 2);
        // The next row stores under the same name and again expects a count of exactly one.
        ASSERT_EQ(app.executeEnkel(wxS("delete from komponenten0 where naam=='PRIJS'")), 0);
    }
}

// A price the import brings with more decimals than cents (another file's,
// or a half cent): the dialog shows it whole, and Import with the field
// left as it is hands it on unchanged, into the file as it came; a typed
// price is whole cents. It showed 1.234568 and handed that on.
TEST_F(ImporteerKomponentTest, eenPrijsDieNietGetyptIsGaatOnveranderdDoor)
{
    wxLocale taal;
    if (!taal.Init(wxLANGUAGE_ENGLISH_US, wxLOCALE_DONT_LOAD_DEFAULT))
        GTEST_SKIP() << "locale not installed";
    struct Geval
    {
        double prijs;
        // Grouped for reading, unlike the stored form: the field shows "1,234,567.125" where the
        // database gives back "1234567.125".
        const char* getoond;
        const char* getypt;   // nullptr: the field clicked, nothing typed
        const char* opgeslagen;
    };
    // The last row is the only one that types. Its 2.675 lies just below the half cent in binary,
    // so printing the double with two decimals would give 2.67; the 2.68 expected here follows the
    // decimal text.
    const Geval gevallen[] = {
        {1.23456789, "1.23456789", nullptr, "1.23456789"},
        {0.145, "0.145", nullptr, "0.145"},
        {1234567.125, "1,234,567.125", nullptr, "1234567.125"},
        {0.25, "0.25", nullptr, "0.25"},
        {1.23456789, "1.23456789", "2.675", "2.68"},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.getoond + std::string(geval.getypt ? " typed over" : ""));
        Komponent k = item("R", "0805");
        k.eenheidprijs = geval.prijs;
        D d(frame, &app, k, 1, 1);
        LogVanger log;
        const int resultaat = DialoogProef::toonModaal(d, [&] {
            ASSERT_TRUE(ProgrammaProef::neemToetsenbord(&d)) << "xdotool is needed";
            auto* prijs = veld<wxTextCtrl>(&d, D::ID_EENHEIDPRIJS);
            EXPECT_EQ(s(prijs->GetValue()), geval.getoond);
            DialoogProef::muisKlik(prijs);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == prijs; }));
            if (geval.getypt)
            {
                // With everything selected, the typed price replaces 1.23456789 instead of landing
                // somewhere inside it.
                prijs->SelectAll();
                DialoogProef::typ(prijs, geval.getypt);
            }
            // The price field gains and loses focus here even when nothing is typed, so a passing
            // visit must not round it to cents.
            DialoogProef::muisKlik(veld<wxTextCtrl>(&d, D::ID_NAAM));
            MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == d.FindWindow(D::ID_NAAM); });
            DialoogProef::muisKlik(d.FindWindow(D::ID_IMPORTEER));
            MorvikTest::wachtTot([&] { return !d.IsModal() || log.aantal(wxLOG_Error) > 0; });
            if (d.IsModal())
                DialoogProef::klik(&d, wxID_CANCEL);
        });
        ASSERT_EQ(resultaat, wxID_OK) << log.alles();
        Komponent opgeslagen = d.geefKomponent();
        opgeslagen.naam = wxS("PRIJS");
        ASSERT_EQ(app.voegToe(opgeslagen, app.geefVerzameling(1, wxS("Parts"), false), 1), 0);
        // Read back as text, so that lost or added decimals show up directly.
        EXPECT_EQ(tekst(wxS("select eenheidprijs from komponenten0 where naam=='PRIJS'")),
                  geval.opgeslagen);
        ASSERT_EQ(app.executeEnkel(wxS("delete from komponenten0 where naam=='PRIJS'")), 0);
    }
}

// A quantity past what the dialog takes is shown as the file gave it, and
// Import refuses it in words naming the range: it was shown as 1,000,000
// and stored as that.
TEST_F(ImporteerKomponentTest, groteHoeveelheidWordtGemeld)
{
    Komponent k = item("Veel", "0402");
    // Three times the largest quantity the dialog accepts.
    k.aantal = 3000000;
    D d(frame, &app, k, 1, 1);
    // Checked as text, because the refusal has to quote this same text.
    EXPECT_EQ(s(veld<wxSpinCtrl>(&d, D::ID_AANTAL)->GetTextValue()), "3000000");
    LogVanger log;
    EXPECT_EQ(DialoogProef::toonModaal(d,
                                       [&] {
                                           DialoogProef::klik(&d, D::ID_IMPORTEER);
                                           // Still open, the text to mend.
                                           EXPECT_TRUE(d.IsModal());
                                           d.EndModal(wxID_CANCEL);
                                       }),
              wxID_CANCEL);
    EXPECT_TRUE(log.bevat(wxS("The quantity \"3000000\" is not a whole number from 0 to 1,000,000."))) << log.alles();
}

TEST_F(ImporteerKomponentTest, afbeeldingVormMetOngeldigeAfbeelding)
{
    // Made before the dialog, since the message already comes from its constructor.
    LogVanger log;
    D d(frame, &app, wxS("Parts"), wxImage(), 1, 10);
    EXPECT_TRUE(log.bevat(wxS("The presented image is not valid."))) << log.alles();
    // The form is whole all the same: lists, title and the collection.
    EXPECT_GT(veld<wxComboBox>(&d, D::ID_VERPAKKING)->GetCount(), 0u);
    EXPECT_TRUE(s(veld<wxStaticText>(&d, D::ID_TITEL)->GetLabel()).find("Parts") != std::string::npos);
    EXPECT_FALSE(d.isAfbeeldingGewijzigd());
    EXPECT_EQ(DialoogProef::toonModaal(d, [&] {
                  veld<wxTextCtrl>(&d, D::ID_NAAM)->ChangeValue(wxS("Zonder"));
                  veld<wxComboBox>(&d, D::ID_VERPAKKING)->ChangeValue(wxS("DIP8"));
                  DialoogProef::klik(&d, D::ID_IMPORTEER);
              }),
              wxID_OK);
    // The constructor was given the label "Parts"; the record carries the table name.
    EXPECT_EQ(s(d.geefKomponent().verzameling), "komponenten0");
    EXPECT_FALSE(d.geefKomponent().afbeelding.IsOk());

    // A valid picture: always the 150 x 150 copy.
    D metBeeld(frame, &app, wxS("Parts"), VerzamelingDialoogProef::vlak(400, 100), 2, 10);
    // A picture given to the constructor counts as changed at once, without a drop or a load, and
    // 400 x 100 is brought to the square size.
    EXPECT_TRUE(metBeeld.isAfbeeldingGewijzigd());
    EXPECT_EQ(metBeeld.geefGetoondeAfbeelding().GetSize(), wxSize(150, 150));
}

TEST_F(ImporteerKomponentTest, lokatieEnterVoegtToe)
{
    D d(frame, &app, item("x", "DIP8"), 1, 1);
    wxComboBox* lokatie = veld<wxComboBox>(&d, D::ID_LOKATIE);
    const unsigned int voor = lokatie->GetCount();
    lokatie->ChangeValue(wxS("drawer 1"));
    wxCommandEvent enter(wxEVT_TEXT_ENTER, D::ID_LOKATIE);
    // The handler is called directly, so the dialog need not be shown or have focus. A second
    // Enter on the same text must not add it to the list again.
    d.OnLokatieIDEnter(enter);
    EXPECT_EQ(lokatie->GetCount(), voor + 1);
    d.OnLokatieIDEnter(enter);
    EXPECT_EQ(lokatie->GetCount(), voor + 1);
}

TEST_F(ImporteerKomponentTest, schermafdruk)
{
    // Gives the collection a kind whose name starts with "Book", looked up in the view so that the
    // full name need not be known here. It is done before the dialog is built.
    sql(wxS("update verzamelingen set soort=(select naam from toepassingSoortenTotaalZicht "
            "where naam like 'Book%' limit 1) where naam=='komponenten0'"));
    D d(frame, &app, item("De ontdekking", "Paperback"), 3, 7);
    d.Show();
    // The shown form, with all its fields, has to fit a screen of 800 x 600.
    EXPECT_LE(d.GetSize().x, 800);
    EXPECT_LE(d.GetSize().y, 600);
    EXPECT_FALSE(DialoogProef::schermafdruk(&d, wxS("importeerkomponent.png")).empty());
    d.Hide();
}
}
