// The entry form's commands in the main window: Apply in its three modes,
// adding an item, Clear, the automatic bar-code mode and its scans,
// copying a grid item into the form, the form's picture, the descriptor
// buttons, part numbers, and executing projects with their history.
// Driven as a user would under Xvfb on a real file; checked on what the
// database holds, what the grid and the status bar show.

#include "MorvikStatusBar.h"
#include "MorvikVensterDB.h"
#include "../lezersProef.h"
#include "../dialoogProef.h"
#include "../programmaProef.h"
#include "../sluitVraagProef.h"
#include "indelingsControle.h"
#include "bewerkVasteWaardeDialoog.h"
#include "morvikVoortgang.h"
#include "morvikgrid.h"
#include "projektuitvoering.h"
#include "toonUitgevoerdeProjekten.h"
#include "toonkomponentafbeelding.h"
#include "toonverzamelingenafbeeldingen.h"
#include "zembrelWxConfig.h"

#include "logvanger.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/clipbrd.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/ffile.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/srchctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    using LezersProef::s;
    using Teksten = LezersProef::Teksten;

    // Opens the window's fields, switches and timer to the tests through using-declarations. The
    // tests set them directly and read them back; the window's behaviour is unchanged.
    class InvoerVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::aantalVeld;
        using MorvikVensterDB::AfbeeldingAutoHerschaling;
        using MorvikVensterDB::afbeeldingInfo;
        using MorvikVensterDB::afbeeldingKnop;
        using MorvikVensterDB::AutoInvoerStreepjesModeIsPositief;
        using MorvikVensterDB::applyKnop;
        using MorvikVensterDB::AutoStreepjeskodeMode;
        using MorvikVensterDB::beschrijvingVeld;
        using MorvikVensterDB::eenheidPrijsVeld;
        using MorvikVensterDB::fabrikantUitsluiten;
        using MorvikVensterDB::fabrikantVeld;
        using MorvikVensterDB::gebruikAfbeeldingVertoning;
        using MorvikVensterDB::genereerAutoOnderdeelNummer;
        using MorvikVensterDB::herschalingBreedte;
        using MorvikVensterDB::herschalingHoogte;
        using MorvikVensterDB::hoofdSplitter;
        using MorvikVensterDB::invoerModus;
        using MorvikVensterDB::invoerPaneel;
        using MorvikVensterDB::invoerToolBar;
        using MorvikVensterDB::isOpdrachtAktief;
        using MorvikVensterDB::lokatieUitsluiten;
        using MorvikVensterDB::lokatieVeld;
        using MorvikVensterDB::naamVeld;
        using MorvikVensterDB::polariteitKnop;
        using MorvikVensterDB::queryTimer;
        using MorvikVensterDB::simpelZoeken;
        using MorvikVensterDB::statischeQuery;
        using MorvikVensterDB::streepjesKodeVeld;
        using MorvikVensterDB::urlVeld;
        using MorvikVensterDB::veldenSchoonNaToevoeging;
        using MorvikVensterDB::kolomAanpassing;
        using MorvikVensterDB::verpakkingUitsluiten;
        using MorvikVensterDB::verpakkingVeld;
        using MorvikVensterDB::zoekMethode;
        using MorvikVensterDB::zetStatusTekst;
        using MorvikVensterDB::zoekNotebook;
    };

    // Removes the stored preferences, operational state and window settings, so each test starts
    // from the program's defaults. Flush writes the removal out at once instead of at the end of
    // the program.
    void wisVoorkeuren()
    {
        ZembrelWxConfig& config = *morvikApp().geefConfig();
        config.SetPath(wxS("/"));
        config.DeleteGroup(wxS("/Voorkeuren"));
        config.DeleteGroup(wxS("/Operationeel"));
        config.DeleteGroup(wxS("/Gebruikersinstellingen/Venster"));
        config.Flush();
    }

    // A plain coloured picture of a known size. The type is set because a picture made in memory
    // has none, and the form's panel reports the type.
    wxImage vlak(int breedte, int hoogte, unsigned char r = 30, unsigned char g = 160, unsigned char b = 60)
    {
        wxImage beeld(breedte, hoogte);
        beeld.SetRGB(wxRect(0, 0, breedte, hoogte), r, g, b);
        beeld.SetType(wxBITMAP_TYPE_PNG);
        return beeld;
    }

    // A PNG of the picture, padded with zero bytes after its end to the
    // size asked for (0: as encoded).
    wxString pngBestand(const wxString& map, const char* naam, const wxImage& beeld, size_t grootte = 0)
    {
        // PNG data ends with its own end chunk and readers stop there, so the zero bytes make the
        // file larger without touching the picture. This gives files of an exact size for the
        // question about large files.
        const wxString pad = map + wxS("/") + wxString::FromUTF8(naam);
        EXPECT_TRUE(beeld.SaveFile(pad, wxBITMAP_TYPE_PNG));
        if (grootte)
        {
            wxFFile bestand(pad, wxS("ab"));
            const size_t nu = static_cast<size_t>(bestand.Length());
            // The padding length is an unsigned subtraction, so the size asked for has to be
            // larger than the encoded picture; otherwise it would wrap to a huge number.
            EXPECT_LT(nu, grootte);
            const std::string nullen(grootte - nu, '\0');
            bestand.Write(nullen.data(), nullen.size());
        }
        return pad;
    }

    // A message box answered with a button; its caption and text kept.
    class Antwoord : public wxExpectModalBase<wxMessageDialog>
    {
    public:
        // The two pointers are optional: nullptr means that caption or text is not wanted. Their
        // targets must still exist when the box comes up, which holds for locals of the test that
        // runs the command.
        Antwoord(int antwoord, wxString* titel = nullptr, wxString* tekst = nullptr)
            : antwoord(antwoord), titel(titel), tekst(tekst)
        {
        }

    protected:
        int OnInvoked(wxMessageDialog* dialoog) const override
        {
            if (titel)
                *titel = dialoog->GetTitle();
            if (tekst)
                *tekst = dialoog->GetMessage();
            return antwoord;
        }

    private:
        int antwoord;
        wxString* titel;
        wxString* tekst;
    };

    // The descriptor editor answered as a whole: its record as it was
    // handed in comes back on OK.
    class DeskriptorAntwoord : public wxExpectModalBase<BewerkVasteWaardeDialoog>
    {
    public:
        // Ends the descriptor editor without touching its fields, so OK hands back the record as
        // the program filled it in.
        explicit DeskriptorAntwoord(int antwoord, wxString* titel = nullptr) : antwoord(antwoord), titel(titel) {}

    protected:
        int OnInvoked(BewerkVasteWaardeDialoog* dialoog) const override
        {
            if (titel)
                *titel = dialoog->GetTitle();
            return antwoord;
        }

    private:
        int antwoord;
        wxString* titel;
    };

    // Packages 1 0805, 2 DIP; manufacturers 1 Maker A; locations 1 Drawer 1,
    // 2 Shelf 1. "Parts" (1): R10 7, R1 3, NE555 4 (in Shelf 1); "Scan"
    // (2): A "4006381333931" 3, B and C both "DUP". Project "Amp": R1 twice
    // and NE555 once a unit.
    class InvoerTest : public LezersTest
    {
    protected:
        // The preferences go first, before the base class or the window can read them. The file is
        // then filled, committed, closed and opened again, so the window works on what is really
        // stored in it.
        void SetUp() override
        {
            wisVoorkeuren();
            LezersTest::SetUp();
            vasteWaarde("verpakkingen", 1, "0805");
            vasteWaarde("verpakkingen", 2, "DIP");
            vasteWaarde("fabrikanten", 1, "Maker A");
            vasteWaarde("lokaties", 1, "Drawer 1");
            vasteWaarde("lokaties", 2, "Shelf 1");
            verzameling(1, "Parts");
            // After the collection and the name come the ids of package, manufacturer and
            // location, then the quantity and the price. NE555 with 2, 1, 2 is thus DIP, Maker A,
            // Shelf 1.
            item(1, "R10", 1, 1, 1, 7, 0.5);
            item(1, "R1", 1, 1, 1, 3, 0.5);
            item(1, "NE555", 2, 1, 2, 4, 0.25);
            verzameling(2, "Scan");
            item(2, "A", 1, 1, 1, 3, 1.0);
            item(2, "B", 1, 1, 1, 1, 1.0);
            item(2, "C", 2, 1, 1, 1, 1.0);
            // The codes are cleared in "Parts" and set by hand in "Scan", so a scan can meet each
            // case: one item, two items with the same code, or none.
            sql(wxS("update komponenten1 set streepjeskode=''"));
            sql(wxS("update komponenten2 set streepjeskode='4006381333931' where naam=='A'"));
            sql(wxS("update komponenten2 set streepjeskode='DUP' where naam!='A'"));
            projekt(1, "Amp");
            lijn(1, 1, "R1", 2);
            lijn(1, 1, "NE555", 1);
            unies();
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        }

        // The progress listener is static and may hold references to locals of the test that set
        // it, so it is removed first. The window goes before the base class closes the database,
        // and the preferences last, so nothing stored during the test reaches the next one.
        void TearDown() override
        {
            MorvikVoortgang::luisteraar = nullptr;
            if (venster)
            {
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
                venster = nullptr;
            }
            LezersTest::TearDown();
            wisVoorkeuren();
        }

        // Builds the window as the program does and opens the given notebook page; 2 is the page
        // with the entry form. The tests then call kies to choose a collection.
        void bouwEnStart(int pagina = 2)
        {
            venster = new InvoerVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                        wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
            ASSERT_EQ(venster->morvikStart(true, false, false), 0);
            venster->genereerAutoOnderdeelNummer.zetUit();
            // The page first: a page change moves the sash to the page's own
            // and selects the first row again after its query.
            venster->zoekNotebook->SetSelection(static_cast<size_t>(pagina));
            MorvikTest::verwerkEvents(100);
            venster->hoofdSplitter->SetSashPosition(venster->FromDIP(150));
            venster->geefGrid()->ClearSelection();
            MorvikTest::verwerkEvents(50);
            // The search method follows the notebook page, so this also proves that the page
            // change was handled before a test goes on.
            ASSERT_EQ(venster->zoekMethode, pagina);
        }

        // Chooses the collection in the app as well as in the window's choice control. Setting the
        // control from code sends no event, so the window's own steps after a choice are called
        // here, and the grid is filled last.
        void kies(const char* label)
        {
            ASSERT_EQ(app.selecteerVerzameling(1, wxString::FromUTF8(label)), 0);
            auto* keuze = dynamic_cast<wxChoice*>(venster->FindWindow(MorvikVensterDB::ID_VERZAMELINGPROJEKTKEUZE));
            ASSERT_NE(keuze, nullptr);
            ASSERT_TRUE(keuze->SetStringSelection(wxString::FromUTF8(label)));
            venster->wisselVerzameling(true);
            venster->zetKolomTypen();
            venster->verversGrid(true);
        }

        // Field 4 is where the commands report their result; the tests empty it before an Apply
        // when they must see that nothing was reported.
        std::string veld(int nummer) { return s(venster->geefStatusBar()->GetStatusText(nummer)); }

        // Column 1 of the grid holds the names in the collection view. The order is that of the
        // rows, so an index in this list is a row number, which rijVan relies on.
        Teksten gridNamen()
        {
            Teksten namen;
            for (int rij = 0; rij < venster->geefGrid()->GetNumberRows(); ++rij)
                namen.push_back(s(venster->geefGridBasis()->GetValue(rij, 1)));
            return namen;
        }

        // ChangeValue sends no text event, so filling the form starts no delayed search and the
        // tests decide when voerQueryUit runs. Arguments left out empty their field, so nothing
        // remains from an earlier case.
        void vulInvoer(const char* naam, const char* verpakking, const char* fabrikant = "", const char* lokatie = "",
                       const char* nummer = "")
        {
            venster->naamVeld->ChangeValue(wxString::FromUTF8(naam));
            venster->verpakkingVeld->ChangeValue(wxString::FromUTF8(verpakking));
            venster->fabrikantVeld->ChangeValue(wxString::FromUTF8(fabrikant));
            venster->lokatieVeld->ChangeValue(wxString::FromUTF8(lokatie));
            venster->streepjesKodeVeld->ChangeValue(wxString::FromUTF8(nummer));
        }

        // Whether the command or control may run now, by its update rule.
        bool aan(int id)
        {
            // A control is judged by its own update event and enabled state; a command without a
            // control goes through isOpdrachtAktief. The bar-code switch and toolbars also take
            // that second road, since an enabled window says nothing about one command in it.
            wxWindow* control = venster->FindWindow(id);
            if (control && !control->IsKindOf(wxCLASSINFO(wxToolBar)) && id != MorvikVensterDB::ID_AUTOSTREEPJESKODE)
            {
                control->UpdateWindowUI();
                return control->IsEnabled();
            }
            return venster->isOpdrachtAktief(id);
        }

        // A click on a form button, only while its rule enables it.
        bool klik(int id)
        {
            // The rule is asked first and a disabled button gives false without an event, so
            // ASSERT_TRUE(klik(...)) checks the rule and runs the command in one step.
            if (!aan(id))
                return false;
            wxWindow* knop = venster->FindWindow(id);
            wxCommandEvent klik(wxEVT_BUTTON, id);
            klik.SetEventObject(knop);
            // The event enters at the button and, being a command event, travels up through the
            // parents to the window's handler, as after a real click.
            knop->GetEventHandler()->ProcessEvent(klik);
            return true;
        }

        // The same rule as for the buttons, but for menu commands: disabled gives false and
        // nothing runs. True says only that the command was started, not that it did something.
        bool opdracht(int id)
        {
            if (!venster->isOpdrachtAktief(id))
                return false;
            wxCommandEvent opdracht(wxEVT_MENU, id);
            opdracht.SetEventObject(venster);
            venster->ProcessWindowEvent(opdracht);
            return true;
        }

        // The image pop-up's items: their rule as the opening menu asks it,
        // and the command.
        bool popupAan(int id)
        {
            wxUpdateUIEvent vraag(id);
            vraag.SetEventObject(venster);
            venster->ProcessWindowEvent(vraag);
            // When no handler set an enabled state the item counts as enabled, as wxWidgets treats
            // a menu item without an update handler.
            return !vraag.GetSetEnabled() || vraag.GetEnabled();
        }

        bool popupOpdracht(int id)
        {
            if (!popupAan(id))
                return false;
            wxCommandEvent opdracht(wxEVT_MENU, id);
            opdracht.SetEventObject(venster);
            venster->ProcessWindowEvent(opdracht);
            return true;
        }

        // Puts the code into the field and sends the Enter event by hand, with the text in it as a
        // text control does. It works without keyboard focus; the test with real keys covers that
        // road.
        void scan(const char* code)
        {
            venster->streepjesKodeVeld->ChangeValue(wxString::FromUTF8(code));
            wxCommandEvent enter(wxEVT_TEXT_ENTER, MorvikVensterDB::ID_STREEPJESKODE);
            enter.SetEventObject(venster->streepjesKodeVeld);
            enter.SetString(venster->streepjesKodeVeld->GetValue());
            venster->streepjesKodeVeld->GetEventHandler()->ProcessEvent(enter);
        }

        // Reads the stock from the table, not from the grid, so a grid that was not refreshed
        // cannot hide or fake a change. The name is made into an SQL literal, so quotes in it do
        // no harm.
        int aantalVan(int verzameling, const char* naam)
        {
            return getal(wxString::Format(wxS("select aantal from komponenten%d where naam==%s"), verzameling,
                                          SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(naam))));
        }

        // A missing number (NULL) and an empty one both come back as "".
        std::string nummerVan(int verzameling, const char* naam)
        {
            return tekst(wxString::Format(wxS("select ifnull(streepjeskode,'') from komponenten%d where naam==%s"),
                                          verzameling, SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(naam))));
        }

        // Asks for the stored picture of an item in "Parts", identified by its name and package.
        // An item without a picture leaves the image invalid, which the callers test with IsOk.
        wxImage opgeslagenAfbeelding(const char* naam)
        {
            Komponent k(wxS("komponenten1"), wxString::FromUTF8(naam), wxEmptyString, wxEmptyString, wxEmptyString,
                        wxEmptyString, wxEmptyString, wxEmptyString, 0, 0.0f, wxS("Parts"), wxDateTime::Today(),
                        wxDateTime::Today());
            k.verpakking = wxString(getalTekst(naam));
            wxImage beeld;
            app.queryAfbeelding(k, 0, beeld);
            return beeld;
        }

        // The package of the item by name, followed from the id in the item table to the list of
        // packages. It therefore shows the list's own spelling, such as "DIP" for a typed "dip".
        wxString getalTekst(const char* naam)
        {
            return wxString::FromUTF8(tekst(wxString::Format(
                wxS("select v.naam from komponenten1 k join verpakkingen v on v.id==k.verpakking where k.naam==%s"),
                SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(naam)))));
        }

        // Stores a picture straight into the database for an item the grid shows. The item is read
        // from its row, so the collection must be "Parts" and the row not filtered away.
        void bewaarAfbeelding(const char* naam, const wxImage& beeld)
        {
            Komponent k;
            const int rij = rijVan(naam);
            ASSERT_GE(rij, 0);
            venster->geefGridBasis()->geefKomponent(k, rij);
            ASSERT_EQ(app.veranderAfbeelding(k, 0, beeld, 1), 0);
        }

        // First row whose name is exactly this one, or -1. An exact match matters because "R1" and
        // "R10" stand in the same grid.
        int rijVan(const char* naam)
        {
            const Teksten namen = gridNamen();
            for (size_t i = 0; i < namen.size(); ++i)
                if (namen[i] == naam)
                    return static_cast<int>(i);
            return -1;
        }

        // Selecting a row this way replaces the earlier selection; a test that needs two rows adds
        // the second with SelectRow(row, true).
        void kiesRij(const char* naam)
        {
            const int rij = rijVan(naam);
            ASSERT_GE(rij, 0) << naam;
            venster->geefGrid()->SelectRow(rij);
        }

        wxString schermafdruk(const char* naam)
        {
            return DialoogProef::schermafdruk(venster, wxString::FromUTF8(naam));
        }

        void neemToetsenbord() { ASSERT_TRUE(ProgrammaProef::neemToetsenbord(venster)) << "xdotool is needed"; }

        // The window started on Parts with prices in the English form (a
        // dot before the decimals); false when that locale is missing.
        bool startMetEngelsePrijzen(wxLocale& lokaal)
        {
            // The locale object belongs to the test and must outlive its prices: its destructor
            // puts the earlier locale back. It is set before the window is built, and no message
            // catalogue is loaded, so the texts stay as written in the program.
            if (!lokaal.Init(wxLANGUAGE_ENGLISH_US, wxLOCALE_DONT_LOAD_DEFAULT))
                return false;
            bouwEnStart();
            kies("Parts");
            venster->veldenSchoonNaToevoeging.zetUit();
            return true;
        }

        void klikOp(wxWindow* control)
        {
            // The click goes through the real pointer, so a control partly outside the window
            // could send it to something else. The whole rectangle has to lie within the window.
            ASSERT_TRUE(venster->GetScreenRect().Contains(control->GetScreenRect())) << "the control is off screen";
            DialoogProef::muisKlik(control);
        }

        // A click into each field in turn, each taking the keyboard, typing
        // nothing.
        void klikDoorVelden(std::initializer_list<wxWindow*> velden)
        {
            // Each field must really have the focus before the next is clicked, so every field
            // also goes through losing it. The ASSERT leaves only this helper; the callers wrap it
            // in ASSERT_NO_FATAL_FAILURE to stop as well.
            for (wxWindow* veld : velden)
            {
                klikOp(veld);
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == veld; }));
            }
        }

        // A template, since text, combo and number fields are passed with their own types. The
        // click comes first, so the keys land in this field and the field before it loses the
        // focus.
        template <typename Veld>
        void typIn(Veld* veld, const char* tekst)
        {
            klikOp(veld);
            DialoogProef::typ(veld, tekst);
        }

        InvoerVenster* venster = nullptr;
    };
}

// ------------------------------------------------------------ Apply: the quantity

TEST_F(InvoerTest, HoeveelheidVeranderenAlleenVanHetIngevoerdeItem)
{
    bouwEnStart();
    kies("Parts");
    struct Geval
    {
        bool positief;
        int hoeveelheid;
        int voorraad;
        int verwacht;
        const char* uitkomst;  // empty: refused
        // The words of a refusal.
        const char* weigering = "You are trying to remove more items from the collection than there are at this moment.";
    };
    // Past the largest stock the program holds: refused, naming the item.
    const char* teGroot = "The quantity of \"R1\" cannot be raised by 10: 2,147,483,647 is the largest quantity";
    // At the upper limit, 2147483640 plus 7 is exactly 2147483647 and is stored, while plus 10
    // would pass it and is refused. At the lower limit, 5 taken from 5 leaves 0, but 5 from 3 is
    // refused and the stock stays 3.
    const Geval gevallen[] = {
        {true, 5, 3, 8, "Item \"R1\"  (0805) was increased with 5 items."},
        {false, 5, 3, 3, ""},
        {false, 5, 5, 0, "Item \"R1\"  (0805) was decreased with 5 items."},
        {true, 0, 3, 3, "Item \"R1\"  (0805) was not changed: the quantity is 0."},
        {false, 0, 0, 0, "Item \"R1\"  (0805) was not changed: the quantity is 0."},
        {true, 10, 2147483647, 2147483647, "", teGroot},
        {true, 10, 2147483640, 2147483640, "", teGroot},
        {true, 7, 2147483640, 2147483647, "Item \"R1\"  (0805) was increased with 7 items."},
        {false, 10, 2147483647, 2147483637, "Item \"R1\"  (0805) was decreased with 10 items."},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.hoeveelheid);
        // The stock is set in the table before the query runs, so that the grid row Apply works
        // with shows this case's number.
        sql(wxString::Format(wxS("update komponenten1 set aantal=%d where naam=='R1'"), geval.voorraad));
        venster->zetStatusTekst(wxEmptyString, 4);
        vulInvoer("R1", "0805");
        venster->voerQueryUit();
        // The form's mode decides what Apply does: 0 nothing to apply, 1 adds the item, 2 changes
        // only its quantity, 3 changes the item itself. A name and package of an existing item
        // with the other fields empty give 2.
        ASSERT_EQ(venster->invoerModus, 2);
        // "R1" also finds "R10".
        ASSERT_EQ(gridNamen().size(), 2u);
        venster->aantalVeld->SetValue(geval.hoeveelheid);
        // The sign stays as the previous case left it, so the button is pressed only when it
        // differs from the sign this case needs.
        if (venster->AutoInvoerStreepjesModeIsPositief.isAan() != geval.positief)
        {
            ASSERT_TRUE(klik(MorvikVensterDB::ID_POLARITEIT));
        }
        LogVanger log;
        ASSERT_TRUE(klik(wxID_APPLY));
        EXPECT_EQ(aantalVan(1, "R1"), geval.verwacht);
        // The search for "R1" shows R10 as well; a change that took a row by position could land
        // here.
        EXPECT_EQ(aantalVan(1, "R10"), 7);
        EXPECT_EQ(veld(4), geval.uitkomst);
        // The refusal has to be in the log exactly when no outcome is expected: it must be there
        // for a refused case and absent for an accepted one.
        EXPECT_EQ(log.bevat(wxString::FromUTF8(geval.weigering)), !*geval.uitkomst) << log.alles();
        if (!*geval.uitkomst)
        {
            // Refused: the form stays as it was.
            EXPECT_EQ(s(venster->naamVeld->GetValue()), "R1");
            EXPECT_EQ(venster->invoerModus, 2);
        }
        else
        {
            EXPECT_EQ(venster->geefFocusVerzoek(), venster->naamVeld);
        }
    }
}

TEST_F(InvoerTest, HoeveelheidZonderDeRijVanHetItemSlaatNietsOp)
{
    bouwEnStart();
    kies("Parts");
    vulInvoer("R1", "0805");
    venster->voerQueryUit();
    ASSERT_EQ(venster->invoerModus, 2);
    // A filter control refills the grid without the item; the mode stays.
    venster->geefGridBasis()->zetNaamFilter(wxS("R10"));
    venster->verversGrid(true);
    ASSERT_EQ(gridNamen(), (Teksten{"R10"}));
    LogVanger log;
    venster->zetStatusTekst(wxEmptyString, 4);
    ASSERT_TRUE(klik(wxID_APPLY));
    EXPECT_EQ(aantalVan(1, "R1"), 3);
    EXPECT_EQ(aantalVan(1, "R10"), 7);
    EXPECT_EQ(veld(4), "");
    // The user is told once, by a warning, and the status field stays empty because nothing was
    // stored.
    EXPECT_EQ(log.aantal(wxLOG_Warning), 1u) << log.alles();
    // An empty grid: nothing either.
    venster->geefGridBasis()->zetNaamFilter(wxS("nothing like it"));
    venster->verversGrid(true);
    ASSERT_TRUE(klik(wxID_APPLY));
    EXPECT_EQ(aantalVan(1, "R1"), 3);
}

// ------------------------------------------------------------ Apply: adding and changing

TEST_F(InvoerTest, ToevoegenEnDanVeranderenMetStatischeQuery)
{
    bouwEnStart();
    kies("Parts");
    // With the static query on, Apply may run in mode 0 and does the search itself. Without it, a
    // form in mode 0 leaves the button disabled.
    venster->statischeQuery.zetAan();
    venster->veldenSchoonNaToevoeging.zetUit();
    vulInvoer("X1", "0805", "Maker A", "Drawer 1");
    venster->aantalVeld->SetValue(4);
    // Typed, Apply at once: the query Apply runs first decides.
    ASSERT_EQ(venster->invoerModus, 0);
    ASSERT_TRUE(klik(wxID_APPLY));
    EXPECT_EQ(aantalVan(1, "X1"), 4);
    EXPECT_EQ(veld(4), "Item X1 (0805) added to the database.");
    // The item exists now, so the mode has moved from adding to changing. That makes the second
    // Apply below an update of the same row.
    EXPECT_EQ(venster->invoerModus, 3);
    EXPECT_NE(rijVan("X1"), -1);
    EXPECT_EQ(s(venster->lokatieVeld->GetValue()), "Drawer 1");
    EXPECT_EQ(venster->geefFocusVerzoek(), venster->naamVeld);
    const std::string schermafdrukPad = s(schermafdruk("invoer_toegevoegd.png"));
    EXPECT_FALSE(schermafdrukPad.empty());

    // Again with another quantity: that item changes, nothing is added.
    venster->aantalVeld->SetValue(9);
    ASSERT_TRUE(klik(wxID_APPLY));
    // In this mode the quantity replaces the stock: 9 after 4 gives 9, not 13.
    EXPECT_EQ(aantalVan(1, "X1"), 9);
    EXPECT_EQ(getal(wxS("select count(*) from komponenten1 where naam=='X1'")), 1);
    EXPECT_EQ(veld(4), "Item \"X1\"  (0805) was altered in the collection.");
    EXPECT_EQ(aantalVan(1, "R1"), 3);

    // Adding it a second time is refused; fields and mode stay.
    venster->statischeQuery.zetUit();
    // The mode is forced back to adding. The static query was switched off just before, as its
    // search at Apply would find X1 and set the mode to changing again.
    venster->invoerModus = 1;
    LogVanger log;
    ASSERT_TRUE(klik(wxID_APPLY));
    EXPECT_EQ(veld(4), "Item X1 (0805) could NOT be added to the database.");
    EXPECT_EQ(venster->invoerModus, 1);
    EXPECT_EQ(s(venster->naamVeld->GetValue()), "X1");
    EXPECT_EQ(getal(wxS("select count(*) from komponenten1 where naam=='X1'")), 1);
}

TEST_F(InvoerTest, HetToegevoegdeItemIsGekozenEnInBeeld)
{
    // More rows than the grid shows; the new one sorts last.
    app.beginTransaktie();
    // Eighty names from M00 to M79, in one transaction, sort before the "ZZ" items. The new row is
    // therefore far below the part of the grid that is visible.
    for (int i = 0; i < 80; ++i)
        item(1, wxString::Format(wxS("M%02d"), i).utf8_str(), 1, 1, 1, 1, 0.5);
    app.commitTransaktie();
    bouwEnStart();
    kies("Parts");
    wxGrid* grid = venster->geefGrid();
    struct Geval
    {
        int aanpassing;
        const char* naam;
        const char* verpakking;
    };
    // "dip": the package kept is the list's "DIP", in its own case.
    for (const Geval& geval : {Geval{0, "ZZ1", "0805"}, Geval{3, "ZZ2", "0805"}, Geval{0, "ZZ3", "dip"}})
    {
        SCOPED_TRACE(geval.naam);
        venster->kolomAanpassing = geval.aanpassing;
        venster->veldenSchoonNaToevoeging.zetUit();
        vulInvoer(geval.naam, geval.verpakking, "Maker A", "Drawer 1");
        venster->voerQueryUit();
        // Scrolled to the top first, so if the new row is in view afterwards, Apply brought it
        // there.
        grid->Scroll(0, 0);
        ASSERT_TRUE(klik(wxID_APPLY));
        MorvikTest::verwerkEvents(100);
        const int rij = rijVan(geval.naam);
        ASSERT_GE(rij, 0);
        const wxArrayInt rijen = grid->GetSelectedRows();
        ASSERT_EQ(rijen.size(), 1u);
        EXPECT_EQ(rijen[0], rij);
        // With false as the last argument a row that is only partly visible counts too, as the
        // lowest row often is.
        EXPECT_TRUE(grid->IsVisible(rij, 1, false)) << rij;
    }
    EXPECT_EQ(getalTekst("ZZ3"), wxS("DIP"));
}

TEST_F(InvoerTest, VeldenSchoonNaToevoegingEnGeenAfbeeldingMeer)
{
    bouwEnStart();
    kies("Parts");
    venster->veldenSchoonNaToevoeging.zetAan();
    // The picture is put on the form before the item is typed, so it belongs to the first item
    // added and must not stay for the second.
    ASSERT_TRUE(venster->zetDropAfbeelding(vlak(64, 48)));
    vulInvoer("X2", "DIP", "Maker A", "Drawer 1");
    venster->voerQueryUit();
    ASSERT_EQ(venster->invoerModus, 1);
    ASSERT_TRUE(klik(wxID_APPLY));
    EXPECT_EQ(opgeslagenAfbeelding("X2").GetWidth(), 64);
    // Cleared: form empty, mode 0, and the next item has no picture.
    EXPECT_EQ(s(venster->naamVeld->GetValue()), "");
    EXPECT_EQ(venster->invoerModus, 0);
    EXPECT_FALSE(venster->geefInvoerAfbeelding().IsOk());
    // X3 is typed into the cleared form without setting a quantity, so the 1 stored for it is the
    // quantity the clearing put back.
    vulInvoer("X3", "DIP", "Maker A", "Drawer 1");
    venster->voerQueryUit();
    ASSERT_TRUE(klik(wxID_APPLY));
    EXPECT_EQ(aantalVan(1, "X3"), 1);
    EXPECT_FALSE(opgeslagenAfbeelding("X3").IsOk());
}

TEST_F(InvoerTest, VeranderenLaatDeOpgeslagenAfbeeldingStaan)
{
    bouwEnStart();
    kies("Parts");
    venster->veldenSchoonNaToevoeging.zetUit();
    // Large enough to tell the stored picture from a thumbnail: a change that wrote back the
    // grid's small picture would show in the width and height.
    bewaarAfbeelding("NE555", vlak(640, 480));
    vulInvoer("NE555", "DIP", "Maker A", "Shelf 1");
    venster->beschrijvingVeld->ChangeValue(wxS("timer"));
    venster->voerQueryUit();
    ASSERT_EQ(venster->invoerModus, 3);
    ASSERT_TRUE(klik(wxID_APPLY));
    EXPECT_EQ(tekst(wxS("select beschrijving from komponenten1 where naam=='NE555'")), "timer");
    const wxImage beeld = opgeslagenAfbeelding("NE555");
    ASSERT_TRUE(beeld.IsOk());
    EXPECT_EQ(beeld.GetWidth(), 640);
    EXPECT_EQ(beeld.GetHeight(), 480);
    // Cleared by the user: then it goes.
    wxCommandEvent wis(wxEVT_MENU, MorvikVensterDB::ID_AFBEELDINGWISSEN);
    // The event goes to the window directly. After this the empty picture is the user's wish, so
    // the next Apply has to remove the stored one instead of leaving it.
    venster->ProcessWindowEvent(wis);
    ASSERT_TRUE(klik(wxID_APPLY));
    EXPECT_FALSE(opgeslagenAfbeelding("NE555").IsOk());
}

TEST_F(InvoerTest, ApplyUitgeschakeld)
{
    bouwEnStart();
    kies("Parts");
    vulInvoer("R1", "0805");
    venster->voerQueryUit();
    ASSERT_TRUE(aan(wxID_APPLY));

    // Each condition is switched off and on alone, and the button is checked to be enabled in
    // between. That way a disabled button can only come from the condition under test.
    venster->verpakkingUitsluiten->SetValue(true);
    EXPECT_FALSE(aan(wxID_APPLY));
    venster->verpakkingUitsluiten->SetValue(false);

    venster->invoerModus = 0;
    EXPECT_FALSE(aan(wxID_APPLY));
    venster->invoerModus = 2;
    ASSERT_TRUE(aan(wxID_APPLY));

    app.zetAlleenLezen(true);
    EXPECT_FALSE(aan(wxID_APPLY));
    app.zetAlleenLezen(false);
    ASSERT_TRUE(aan(wxID_APPLY));

    auto* keuze = dynamic_cast<wxChoice*>(venster->FindWindow(MorvikVensterDB::ID_VERZAMELINGPROJEKTKEUZE));
    // The first entry of the choice stands for all collections together, where there is no single
    // collection to write to.
    keuze->SetSelection(0);
    venster->wisselVerzameling(true);
    ASSERT_TRUE(app.zijnAlleVerzamelingenGekozen());
    // Changing the collection may reset the mode, and mode 0 alone disables Apply. It is set to 2
    // again, so that the choice of collections is what the check sees.
    venster->invoerModus = 2;
    EXPECT_FALSE(aan(wxID_APPLY));
    kies("Parts");
    venster->invoerModus = 2;
    ASSERT_TRUE(aan(wxID_APPLY));

    venster->geefGridBasis()->zetModus(1);
    EXPECT_FALSE(aan(wxID_APPLY));
    venster->geefGridBasis()->zetModus(0);
}

// ------------------------------------------------------------ Clear

TEST_F(InvoerTest, WissenVanEenVolFormulier)
{
    bouwEnStart();
    kies("Parts");
    // Both locales, since the price field is read and written with the locale's decimal mark. The
    // texts after clearing must be the same in either.
    for (const wxLanguage taal : {wxLANGUAGE_ENGLISH_US, wxLANGUAGE_DUTCH})
    {
        SCOPED_TRACE(taal);
        // Declared inside the loop, so its destructor restores the earlier locale before the next
        // language is set.
        wxLocale lokaal;
        if (!lokaal.Init(taal, wxLOCALE_DONT_LOAD_DEFAULT))
            GTEST_SKIP() << "locale not installed";
        vulInvoer("R1", "0805", "Maker A", "Drawer 1", "PN-1");
        venster->beschrijvingVeld->ChangeValue(wxS("text"));
        venster->urlVeld->ChangeValue(wxS("https://example.org"));
        venster->aantalVeld->SetValue(7);
        venster->eenheidPrijsVeld->ChangeValue(taal == wxLANGUAGE_DUTCH ? wxS("2,5") : wxS("2.5"));
        ASSERT_TRUE(venster->zetDropAfbeelding(vlak(20, 20)));
        venster->simpelZoeken->ChangeValue(wxS("x"));
        venster->fabrikantUitsluiten->SetValue(true);
        venster->voerQueryUit();
        // Stopped here, so a timer that runs after Clear can only have been started by the
        // clearing itself.
        venster->queryTimer.Stop();
        ASSERT_TRUE(aan(wxID_CLEAR));

        ASSERT_TRUE(klik(wxID_CLEAR));
        EXPECT_EQ(s(venster->naamVeld->GetValue()), "");
        EXPECT_EQ(s(venster->verpakkingVeld->GetValue()), "");
        EXPECT_EQ(s(venster->fabrikantVeld->GetValue()), "");
        EXPECT_EQ(s(venster->lokatieVeld->GetValue()), "");
        EXPECT_EQ(s(venster->streepjesKodeVeld->GetValue()), "");
        EXPECT_EQ(venster->beschrijvingVeld->GetLastPosition(), 0);
        EXPECT_EQ(s(venster->urlVeld->GetValue()), "");
        EXPECT_EQ(venster->aantalVeld->GetValue(), 1);
        EXPECT_EQ(s(venster->eenheidPrijsVeld->GetValue()), "0");
        EXPECT_EQ(s(venster->simpelZoeken->GetValue()), "");
        EXPECT_FALSE(venster->geefInvoerAfbeelding().IsOk());
        EXPECT_EQ(s(venster->afbeeldingInfo[0]->GetLabel()), "Image type: unknown");
        EXPECT_EQ(s(venster->afbeeldingInfo[1]->GetLabel()), "Dimensions: unknown");
        EXPECT_EQ(venster->invoerModus, 0);
        // The Exclude box is kept.
        EXPECT_TRUE(venster->fabrikantUitsluiten->GetValue());
        // Reset by hand because Clear leaves it on, and the next language would otherwise start
        // with the manufacturer excluded.
        venster->fabrikantUitsluiten->SetValue(false);
        // No field event restarted the search.
        EXPECT_FALSE(venster->queryTimer.IsRunning());
        EXPECT_FALSE(aan(wxID_CLEAR));
    }
    // The grid's filters are empty: the whole collection shows.
    vulInvoer("R1", "0805");
    venster->voerQueryUit();
    // "R1" finds R1 and R10, so two rows. After Clear the filter is gone and all three items of
    // "Parts" show again.
    ASSERT_EQ(gridNamen().size(), 2u);
    ASSERT_TRUE(klik(wxID_CLEAR));
    EXPECT_EQ(gridNamen().size(), 3u);
}

TEST_F(InvoerTest, WissenAlleenMetIetsIngevuld)
{
    bouwEnStart();
    kies("Parts");
    EXPECT_FALSE(aan(wxID_CLEAR));
    venster->aantalVeld->SetValue(7);
    venster->eenheidPrijsVeld->ChangeValue(wxS("2.5"));
    // Quantity and price do not count as a filled form, whatever they hold. One text field or a
    // picture is enough, as the lines below show.
    EXPECT_FALSE(aan(wxID_CLEAR));
    // Run from elsewhere it still resets them.
    wxCommandEvent wis(wxEVT_MENU, wxID_CLEAR);
    // Called directly, past the update rule, so the reset itself is tested even where the button
    // would be disabled.
    venster->OnClearClick(wis);
    EXPECT_EQ(venster->aantalVeld->GetValue(), 1);
    EXPECT_EQ(s(venster->eenheidPrijsVeld->GetValue()), "0");
    venster->lokatieVeld->ChangeValue(wxS("x"));
    EXPECT_TRUE(aan(wxID_CLEAR));
    venster->lokatieVeld->ChangeValue(wxEmptyString);
    ASSERT_TRUE(venster->zetDropAfbeelding(vlak(10, 10)));
    EXPECT_TRUE(aan(wxID_CLEAR));
}

// ------------------------------------------------------------ automatic bar-code mode

TEST_F(InvoerTest, StreepjesKodeModusAanEnUit)
{
    bouwEnStart();
    kies("Parts");
    vulInvoer("R1", "0805");
    venster->aantalVeld->SetValue(3);
    // Switching the mode on clears the form, so a name typed for another purpose cannot take part
    // in a scan.
    ASSERT_TRUE(opdracht(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    // Cleared first; the form shows the mode.
    EXPECT_EQ(s(venster->naamVeld->GetValue()), "");
    EXPECT_EQ(venster->invoerPaneel->GetBackgroundColour(), wxColour(95, 102, 253));
    EXPECT_TRUE(venster->invoerToolBar->GetToolState(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    EXPECT_TRUE(venster->GetMenuBar()->IsChecked(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    EXPECT_EQ(venster->geefFocusVerzoek(), venster->streepjesKodeVeld);
    // Mode 3 here has no item behind it. It is the form's resting state in bar-code mode, and the
    // scans below leave it at 3, accepted or refused.
    EXPECT_EQ(venster->invoerModus, 3);
    for (int id : {MorvikVensterDB::ID_NAAM, MorvikVensterDB::ID_VERPAKKING, MorvikVensterDB::ID_FABRIKANT,
                   MorvikVensterDB::ID_LOKATIE, MorvikVensterDB::ID_EENHEIDPRIJS})
        EXPECT_FALSE(aan(id)) << id;
    // The labels follow their fields, so the whole part of the form that a scan does not use looks
    // disabled.
    for (int id : {MorvikVensterDB::ID_NAAMLABEL, MorvikVensterDB::ID_VERPAKKINGLABEL, MorvikVensterDB::ID_FABRIKANTLABEL,
                   MorvikVensterDB::ID_LOKATIELABEL, MorvikVensterDB::ID_EENHEIDPRIJSLABEL})
        EXPECT_FALSE(venster->FindWindow(id)->IsEnabled()) << id;
    EXPECT_TRUE(aan(MorvikVensterDB::ID_STREEPJESKODE));
    EXPECT_TRUE(aan(MorvikVensterDB::ID_POLARITEIT));
    for (int id : {MorvikVensterDB::ID_VERPAKKINGBEWERKEN, MorvikVensterDB::ID_FABRIKANTBEWERKEN,
                   MorvikVensterDB::ID_LOKATIEBEWERKEN})
        EXPECT_FALSE(aan(id)) << id;
    EXPECT_FALSE(schermafdruk("invoer_streepjeskodemodus.png").empty());

    ASSERT_TRUE(opdracht(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    EXPECT_EQ(venster->invoerPaneel->GetBackgroundColour(), app.geefPanelenAchtergrondKleur());
    EXPECT_FALSE(venster->invoerToolBar->GetToolState(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    EXPECT_FALSE(venster->GetMenuBar()->IsChecked(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    EXPECT_EQ(venster->geefFocusVerzoek(), venster->naamVeld);
    EXPECT_EQ(venster->invoerModus, 0);
    EXPECT_TRUE(aan(MorvikVensterDB::ID_NAAM));
    EXPECT_TRUE(venster->FindWindow(MorvikVensterDB::ID_NAAMLABEL)->IsEnabled());
    EXPECT_TRUE(aan(MorvikVensterDB::ID_EENHEIDPRIJS));
    // Back in mode 0 the sign has nothing to act on and its button is disabled again; it is
    // available for a quantity change and in bar-code mode.
    EXPECT_FALSE(aan(MorvikVensterDB::ID_POLARITEIT));
}

TEST_F(InvoerTest, ScansVeranderenDeVoorraad)
{
    bouwEnStart();
    kies("Scan");
    ASSERT_TRUE(opdracht(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    venster->aantalVeld->SetValue(5);
    // The sign is set through the switch itself, so the scans do not depend on the stored default,
    // which subtracts.
    venster->AutoInvoerStreepjesModeIsPositief.zetAan();

    // 3 in stock plus 5 gives 8. The field is emptied and asks for the focus, so the next scan can
    // follow without a click.
    scan("4006381333931");
    EXPECT_EQ(aantalVan(2, "A"), 8);
    EXPECT_EQ(s(venster->streepjesKodeVeld->GetValue()), "");
    EXPECT_EQ(venster->geefFocusVerzoek(), venster->streepjesKodeVeld);
    EXPECT_EQ(venster->invoerModus, 3);

    venster->AutoInvoerStreepjesModeIsPositief.zetUit();
    // The stock goes back to 3, so that taking away 5 would end below 0 and has to be refused.
    sql(wxS("update komponenten2 set aantal=3 where naam=='A'"));
    {
        LogVanger log;
        scan("4006381333931");
        EXPECT_EQ(aantalVan(2, "A"), 3);
        EXPECT_TRUE(log.bevat(wxS("You are trying to remove more items"))) << log.alles();
        EXPECT_EQ(venster->invoerModus, 3);
    }
    {
        LogVanger log;
        // The code of item A without its last digit. Only the whole code may match, so this counts
        // as unknown; a refused code also stays in the field, while an accepted one is cleared.
        scan("400638133393");
        EXPECT_TRUE(log.bevat(wxS("The item with bar code \"400638133393\" cannot be modified, because it doesn't exist "
                                  "in the current collection.")))
            << log.alles();
        EXPECT_EQ(s(venster->streepjesKodeVeld->GetValue()), "400638133393");
    }
    {
        LogVanger log;
        scan("DUP");
        EXPECT_TRUE(log.bevat(wxS("The item with bar code \"DUP\" cannot be modified, because more than one item in the "
                                  "collection carry this bar code.")))
            << log.alles();
        EXPECT_EQ(aantalVan(2, "B"), 1);
        EXPECT_EQ(aantalVan(2, "C"), 1);
    }
    {
        LogVanger log;
        // Enter in an empty field gives no message, neither a warning nor an error.
        scan("");
        EXPECT_EQ(log.aantal(wxLOG_Warning) + log.aantal(wxLOG_Error), 0u);
    }
    // The mode off: Enter does nothing.
    ASSERT_TRUE(opdracht(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    // The sign and quantity would raise the stock from 3 to 8 if the scan were still taken, so the
    // 3 below shows that Enter did nothing.
    venster->AutoInvoerStreepjesModeIsPositief.zetAan();
    venster->aantalVeld->SetValue(5);
    scan("4006381333931");
    EXPECT_EQ(aantalVan(2, "A"), 3);
}

// A keyboard-wedge scanner types the code and Return, or the keypad's Enter.
TEST_F(InvoerTest, ScannerEindigtMetReturnOfKeypadEnter)
{
    bouwEnStart();
    kies("Scan");
    ASSERT_TRUE(opdracht(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    venster->AutoInvoerStreepjesModeIsPositief.zetAan();
    venster->aantalVeld->SetValue(1);
    neemToetsenbord();
    venster->streepjesKodeVeld->SetFocus();
    MorvikTest::verwerkEvents(100);
    // Without focus the typed keys would go nowhere and every check would fail for a reason
    // outside the program, so the test is skipped.
    if (wxWindow::FindFocus() != venster->streepjesKodeVeld)
        GTEST_SKIP() << "no keyboard focus under this X server";
    wxUIActionSimulator sim;
    // The stock starts at 3 and each accepted scan adds 1: 4 after Return and 5 after the keypad's
    // Enter.
    int verwacht = 3;
    for (int toets : {int(WXK_RETURN), int(WXK_NUMPAD_ENTER)})
    {
        SCOPED_TRACE(toets);
        sim.Text("4006381333931");
        // The keys arrive through the X server: wait for all of them.
        MorvikTest::wachtTot([&] { return s(venster->streepjesKodeVeld->GetValue()) == "4006381333931"; });
        ASSERT_EQ(s(venster->streepjesKodeVeld->GetValue()), "4006381333931");
        sim.Char(toets);
        ++verwacht;
        MorvikTest::wachtTot([&] { return aantalVan(2, "A") == verwacht; });
        MorvikTest::verwerkEvents(50);
        EXPECT_EQ(aantalVan(2, "A"), verwacht);
        EXPECT_EQ(s(venster->streepjesKodeVeld->GetValue()), "");
    }
}

// ------------------------------------------------------------ an item into the form

TEST_F(InvoerTest, ItemNaarHetFormulier)
{
    // Starts on another page than the form's, so the first language goes through a page change and
    // the second does not. Both numbers of queries are covered that way.
    bouwEnStart(0);
    kies("Parts");
    // A price above a thousand with a fraction shows both separators: 1,234.50 in English and
    // 1.234,50 in Dutch.
    sql(wxS("update komponenten1 set eenheidprijs=1234.5 where naam=='R1'"));
    venster->verversGrid(true);
    for (const wxLanguage taal : {wxLANGUAGE_ENGLISH_US, wxLANGUAGE_DUTCH})
    {
        SCOPED_TRACE(taal);
        wxLocale lokaal;
        if (!lokaal.Init(taal, wxLOCALE_DONT_LOAD_DEFAULT))
            GTEST_SKIP() << "locale not installed";
        // The form holds another picture; R1 has none.
        ASSERT_TRUE(venster->zetDropAfbeelding(vlak(30, 30)));
        venster->geefGrid()->ClearSelection();
        kiesRij("R1");
        int queries = 0;
        // The clock is replaced by a counter that also gives rising times, so every reading is
        // counted. It holds a reference to a local of this pass and must not be read once the pass
        // is over.
        venster->queryKlok = [&queries] {
            ++queries;
            return int64_t(queries) * 1000;
        };
        // Taken before the command, because the command itself moves to page 2.
        const bool paginaWissel = venster->zoekMethode != 2;
        ASSERT_TRUE(opdracht(MorvikVensterDB::ID_KOPIEERITEMNAARUITGEBREIDZOEKEN));
        verversZonderTijd(venster);
        // Two clock readings time one query; a page change first empties
        // the form with a query of its own.
        EXPECT_EQ(queries, paginaWissel ? 4 : 2);
        EXPECT_EQ(venster->zoekMethode, 2);
        EXPECT_EQ(venster->zoekNotebook->GetSelection(), 2);
        EXPECT_EQ(s(venster->naamVeld->GetValue()), "R1");
        EXPECT_EQ(s(venster->verpakkingVeld->GetValue()), "0805");
        EXPECT_EQ(s(venster->fabrikantVeld->GetValue()), "Maker A");
        EXPECT_EQ(s(venster->lokatieVeld->GetValue()), "Drawer 1");
        EXPECT_EQ(venster->aantalVeld->GetValue(), 3);
        EXPECT_EQ(s(venster->eenheidPrijsVeld->GetValue()), taal == wxLANGUAGE_DUTCH ? "1.234,50" : "1,234.50");
        EXPECT_EQ(veld(4), "Item R1 (0805) was copied to Search and Add.");
        // The picture put on the form before belongs to nothing now: R1 has none, so keeping it
        // would give R1 a foreign picture at the next Apply.
        EXPECT_FALSE(venster->geefInvoerAfbeelding().IsOk());
        EXPECT_EQ(s(venster->afbeeldingInfo[0]->GetLabel()), "Image type: unknown");
        EXPECT_EQ(venster->invoerModus, 3);
    }
    // With a picture: the stored one, whole, never the grid's thumbnail.
    wxCommandEvent wis(wxEVT_MENU, wxID_CLEAR);
    venster->OnClearClick(wis);
    bewaarAfbeelding("NE555", vlak(640, 480));
    // The grid is read again after the picture was stored, so its row knows about the picture when
    // the item is copied.
    venster->verversGrid(true);
    venster->geefGrid()->ClearSelection();
    kiesRij("NE555");
    ASSERT_TRUE(opdracht(MorvikVensterDB::ID_KOPIEERITEMNAARUITGEBREIDZOEKEN));
    EXPECT_EQ(venster->geefInvoerAfbeelding().GetWidth(), 640);
    EXPECT_EQ(s(venster->afbeeldingInfo[1]->GetLabel()), "Dimensions: 640 x 480 pixels");
    EXPECT_FALSE(schermafdruk("invoer_item_gekopieerd.png").empty());
    // Two rows: disabled.
    venster->OnClearClick(wis);
    kiesRij("R1");
    venster->geefGrid()->SelectRow(rijVan("NE555"), true);
    EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_KOPIEERITEMNAARUITGEBREIDZOEKEN));
}

TEST_F(InvoerTest, ProjektLijnNaarHetFormulierVanZijnVerzameling)
{
    bouwEnStart();
    kies("Scan");
    ASSERT_EQ(app.selecteerProjekt(1, wxS("Amp")), 0);
    // The handler is called directly below, so the menu's check mark, which a click would have
    // set, is set by hand first.
    venster->GetMenuBar()->Check(MorvikVensterDB::ID_PROJEKTENTONEN, true);
    wxCommandEvent projekten(wxEVT_MENU, MorvikVensterDB::ID_PROJEKTENTONEN);
    venster->viewGekozenHandler(projekten);
    ASSERT_EQ(venster->geefGridBasis()->geefModus(), 1);
    auto* keuze = dynamic_cast<wxChoice*>(venster->FindWindow(MorvikVensterDB::ID_VERZAMELINGPROJEKTKEUZE));
    ASSERT_TRUE(keuze->SetStringSelection(wxS("Amp")));
    venster->wisselProjekt(true);
    ASSERT_GE(venster->geefGrid()->GetNumberRows(), 2);
    int rij = -1;
    // The lines of a project have their own order and layout, so the row is found through the
    // line's part name instead of through rijVan.
    for (int r = 0; r < venster->geefGrid()->GetNumberRows(); ++r)
    {
        ProjektOnderdeel lijn;
        venster->geefGridBasis()->geefProjektOnderdeel(lijn, r);
        if (lijn.onderdeel == wxS("R1"))
            rij = r;
    }
    ASSERT_GE(rij, 0);
    venster->geefGrid()->SelectRow(rij);
    ASSERT_TRUE(opdracht(MorvikVensterDB::ID_KOPIEERITEMNAARUITGEBREIDZOEKEN));
    // Copying a project line leaves the project view and moves to the collection the part comes
    // from. "Scan" was chosen before, so ending in "Parts" shows that the line decided it.
    EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
    EXPECT_EQ(s(keuze->GetStringSelection()), "Parts");
    EXPECT_EQ(s(app.geefHuidigeVerzamelingNaam()), "komponenten1");
    EXPECT_EQ(s(venster->naamVeld->GetValue()), "R1");
    EXPECT_EQ(s(venster->verpakkingVeld->GetValue()), "0805");
    EXPECT_EQ(venster->zoekMethode, 2);
}

// ------------------------------------------------------------ links from dropped files

TEST_F(InvoerTest, BestandsLinksInHetLinkVeld)
{
    bouwEnStart();
    kies("Parts");
    const wxString map = wxFileName(pad).GetPath();
    const wxString naast = map + wxS("/a.png");
    wxArrayString bestanden;
    bestanden.Add(naast);
    bestanden.Add(wxS("/elders/b c.png"));
    // A name with a line break cannot be a link in a field that holds one link a line; it is
    // missing from the result below while the name with a space is kept.
    bestanden.Add(wxS("/elders/twee\nregels.png"));

    wxString titel;
    bool resultaat = false;
    wxTEST_DIALOG(resultaat = venster->voegBestandsLinksToe(bestanden), Antwoord(wxID_YES, &titel));
    EXPECT_TRUE(resultaat);
    EXPECT_EQ(s(titel), "File links were provided");
    // Yes writes full paths, each link on its own line. The text begins with a line break as well.
    EXPECT_EQ(s(venster->urlVeld->GetValue()), "\nfile://" + s(naast) + "\nfile:///elders/b c.png\n");

    wxArrayString een;
    een.Add(naast);
    wxTEST_DIALOG(resultaat = venster->voegBestandsLinksToe(een), Antwoord(wxID_NO));
    EXPECT_TRUE(resultaat);
    // No writes the path relative instead of full. The earlier links are gone, so the new ones
    // replaced them and were not added.
    EXPECT_EQ(s(venster->urlVeld->GetValue()), "\nfile://../a.png\n");

    wxTEST_DIALOG(resultaat = venster->voegBestandsLinksToe(bestanden), Antwoord(wxID_CANCEL));
    // Cancel returns false and leaves the field as it was, so the caller can tell it from both
    // other answers.
    EXPECT_FALSE(resultaat);
    EXPECT_EQ(s(venster->urlVeld->GetValue()), "\nfile://../a.png\n");
}

// ------------------------------------------------------------ the form's picture

TEST_F(InvoerTest, GroteBestandenVragenEerst)
{
    bouwEnStart();
    kies("Parts");
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("beelden"));
    // Two files with the same small picture on either side of the limit. The question is about the
    // size of the file, not about the picture, which the padding leaves at 50 x 40.
    const wxString groot = pngBestand(map, "groot.png", vlak(50, 40), 300000);
    const wxString net = pngBestand(map, "net.png", vlak(50, 40), 256999);
    venster->AfbeeldingAutoHerschaling.zetUit();

    wxString titel, tekst;
    // A picture of width 12 goes first, so the checks can tell "kept" from "replaced" by the width
    // alone.
    ASSERT_TRUE(venster->zetDropAfbeelding(vlak(12, 12)));
    wxTEST_DIALOG(venster->zetAfbeelding(wxFileName(groot), 0, true), Antwoord(wxID_NO, &titel, &tekst));
    EXPECT_EQ(s(titel), "Question about image groot");
    EXPECT_NE(s(tekst).find("The selected file has a size of 300 KBytes."), std::string::npos) << s(tekst);
    // No: the previous picture stays.
    EXPECT_EQ(venster->geefInvoerAfbeelding().GetWidth(), 12);

    GEEN_DIALOOG(EXPECT_TRUE(venster->zetAfbeelding(wxFileName(net), 0, true)));
    EXPECT_EQ(venster->geefInvoerAfbeelding().GetWidth(), 50);
    EXPECT_EQ(s(venster->afbeeldingInfo[0]->GetLabel()), "Image type: png");
    EXPECT_EQ(s(venster->afbeeldingInfo[1]->GetLabel()), "Dimensions: 50 x 40 pixels");
    EXPECT_EQ(s(venster->afbeeldingInfo[3]->GetLabel()), "Auto rescaling: inactive");

    venster->AfbeeldingAutoHerschaling.zetAan();
    // With automatic rescaling on, the same large file is taken without a question.
    GEEN_DIALOOG(EXPECT_TRUE(venster->zetAfbeelding(wxFileName(groot), 0, true)));
    venster->AfbeeldingAutoHerschaling.zetUit();

    // A file in the temporary directory is named by a general title instead of its own name. It is
    // removed afterwards because that directory is shared with other programs and runs.
    const wxString tijdelijk = pngBestand(wxFileName::GetTempDir(), "morvik_invoer_proef.png", vlak(50, 40), 300000);
    wxTEST_DIALOG(venster->zetAfbeelding(wxFileName(tijdelijk), 0, true), Antwoord(wxID_NO, &titel));
    EXPECT_EQ(s(titel), "Question about image \"Temporary image file\"");
    wxRemoveFile(tijdelijk);

    // Not a picture: an error, the panel unchanged.
    const wxString geen = map + wxS("/geen.png");
    {
        wxFFile bestand(geen, wxS("wb"));
        bestand.Write(std::string("no picture here"));
    }
    LogVanger log;
    // For kind 0 the return value is true although nothing was loaded; the failure is told by the
    // message, and the panel still describes the earlier picture.
    EXPECT_TRUE(venster->zetAfbeelding(wxFileName(geen), 0, false));
    EXPECT_TRUE(log.bevat(wxS("The selected file cannot be loaded as an image."))) << log.alles();
    EXPECT_EQ(s(venster->afbeeldingInfo[1]->GetLabel()), "Dimensions: 50 x 40 pixels");
    // The bar-code kind says whether its own picture loaded.
    EXPECT_FALSE(venster->zetAfbeelding(wxFileName(geen), 1, false));
    EXPECT_TRUE(venster->zetAfbeelding(wxFileName(net), 1, false));
    EXPECT_TRUE(venster->geefInvoerStreepjesAfbeelding().IsOk());
}

TEST_F(InvoerTest, AutomatischHerschalenEnDeBeeldvertoning)
{
    bouwEnStart();
    kies("Parts");
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("beelden"));
    venster->AfbeeldingAutoHerschaling.zetAan();
    // The limits for width and height. A picture of 1000 x 800 passes both, so it has to be made
    // smaller in each direction.
    venster->herschalingBreedte = 256;
    venster->herschalingHoogte = 256;
    GEEN_DIALOOG(ASSERT_TRUE(venster->zetAfbeelding(wxFileName(pngBestand(map, "breed.png", vlak(1000, 800))), 0, true)));
    // The panel describes the file; the picture is rescaled.
    EXPECT_EQ(s(venster->afbeeldingInfo[1]->GetLabel()), "Dimensions: 1000 x 800 pixels");
    EXPECT_LE(venster->geefInvoerAfbeelding().GetWidth(), 256);
    EXPECT_LE(venster->geefInvoerAfbeelding().GetHeight(), 256);
    EXPECT_EQ(s(venster->afbeeldingInfo[3]->GetLabel()), "Auto rescaling: active");
    // A drop describes the rescaled picture.
    ASSERT_TRUE(venster->zetDropAfbeelding(vlak(1000, 800)));
    // The expected text is built from the picture the form holds, so the check does not depend on
    // how the rescaling rounds.
    EXPECT_EQ(venster->afbeeldingInfo[1]->GetLabel(),
              wxString::Format(wxS("Dimensions: %d x %d pixels"), venster->geefInvoerAfbeelding().GetWidth(),
                               venster->geefInvoerAfbeelding().GetHeight()));
    // An invalid image is refused with false and does not reach the form.
    EXPECT_FALSE(venster->zetDropAfbeelding(wxImage()));

    // The viewer's picture is taken as it is.
    ToonKomponentAfbeelding* viewer = venster->geefAfbeeldingVertoning();
    ASSERT_NE(viewer, nullptr);
    venster->gebruikAfbeeldingVertoning.zetUit();
    EXPECT_FALSE(popupAan(MorvikVensterDB::ID_AFBEELDINGVERTONING));
    venster->gebruikAfbeeldingVertoning.zetAan();
    Komponent k;
    venster->geefGridBasis()->geefKomponent(k, 0);
    // Larger than the 256 set above while rescaling is still on, so the 900 x 700 found below
    // proves that this road does not rescale.
    viewer->toonAfbeelding(vlak(900, 700), k);
    ASSERT_TRUE(popupAan(MorvikVensterDB::ID_AFBEELDINGVERTONING));
    ASSERT_TRUE(popupOpdracht(MorvikVensterDB::ID_AFBEELDINGVERTONING));
    EXPECT_EQ(venster->geefInvoerAfbeelding().GetWidth(), 900);
    EXPECT_EQ(venster->geefInvoerAfbeelding().GetHeight(), 700);
    venster->gebruikAfbeeldingVertoning.zetUit();

    // Clear the shown picture: placeholder and unknown texts.
    ASSERT_TRUE(popupOpdracht(MorvikVensterDB::ID_AFBEELDINGWISSEN));
    EXPECT_FALSE(venster->geefInvoerAfbeelding().IsOk());
    EXPECT_EQ(s(venster->afbeeldingInfo[2]->GetLabel()), "Image size: unknown");
    EXPECT_FALSE(popupAan(MorvikVensterDB::ID_AFBEELDINGWISSEN));
}

TEST_F(InvoerTest, AfbeeldingKnopToontHetMenuAlleenInDeVerzamelingView)
{
    bouwEnStart();
    kies("Parts");
    std::vector<wxMenu*> getoond;
    // Takes the menu instead of showing it. A real pop-up would wait for the user, and the test
    // could not go on to the second click.
    venster->popupNaad = [&](wxMenu& menu, wxWindow*) { getoond.push_back(&menu); };
    wxBitmapButton* knop = venster->afbeeldingKnop;
    ASSERT_TRUE(aan(MorvikVensterDB::ID_AFBEELDING));
    ASSERT_TRUE(knop->IsShownOnScreen());
    wxUIActionSimulator sim;
    // The pointer goes to the middle of the button in screen coordinates; the clicks are real ones
    // and therefore need the button on the screen.
    sim.MouseMove(knop->ClientToScreen(wxPoint(knop->GetSize().x / 2, knop->GetSize().y / 2)));
    MorvikTest::verwerkEvents(50);
    sim.MouseClick(wxMOUSE_BTN_LEFT);
    MorvikTest::verwerkEvents(100);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    MorvikTest::verwerkEvents(100);
    ASSERT_EQ(getoond.size(), 2u);
    // The same menu object both times, so left and right click cannot drift apart in what they
    // offer.
    EXPECT_EQ(getoond[0], getoond[1]);
    // Loading and the gallery are there; clearing needs a picture.
    EXPECT_TRUE(popupAan(MorvikVensterDB::ID_AFBEELDINGLADEN));
    EXPECT_TRUE(popupAan(MorvikVensterDB::ID_AFBEELDINGGALERIJ));
    EXPECT_FALSE(popupAan(MorvikVensterDB::ID_AFBEELDINGWISSEN));
    // The project view: no menu.
    venster->geefGridBasis()->zetModus(1);
    wxCommandEvent klik(wxEVT_BUTTON, MorvikVensterDB::ID_AFBEELDING);
    klik.SetEventObject(knop);
    knop->GetEventHandler()->ProcessEvent(klik);
    // Still two: in the project view the click reached the button's handler, which showed no menu.
    EXPECT_EQ(getoond.size(), 2u);
    venster->geefGridBasis()->zetModus(0);
    // The replacement refers to the local list above, so it is taken out before that list goes.
    venster->popupNaad = nullptr;
}

TEST_F(InvoerTest, GalerijAfbeeldingOpDeOpslagGrootte)
{
    bouwEnStart();
    kies("Parts");
    bewaarAfbeelding("NE555", vlak(400, 300));
    venster->verversGrid(true);
    venster->AfbeeldingAutoHerschaling.zetUit();
    wxString titel;
    // Prepared before the command, since the gallery runs modally inside it. The callback selects
    // the first picture as a user does and closes with OK.
    DialoogProef::bijVolgendeDialoog<ToonVerzamelingenAfbeeldingenDialoog>(
        [&titel](ToonVerzamelingenAfbeeldingenDialoog& d) {
            titel = d.GetTitle();
            AfbeeldingListCtrl* lijst = d.geefAfbeeldingenLijst();
            ASSERT_GT(lijst->GetItemCount(), 0);
            lijst->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            // The selection event has to be handled before the dialog ends.
            MorvikTest::verwerkEvents(20);
            d.EndModal(wxID_OK);
        });
    ASSERT_TRUE(popupOpdracht(MorvikVensterDB::ID_AFBEELDINGGALERIJ));
    EXPECT_EQ(s(titel), "Display collection images");
    // The gallery hands over its own stored size, 150 x 150, not the 400 x 300 that was saved; the
    // panel describes the picture as it is on the form.
    EXPECT_EQ(venster->geefInvoerAfbeelding().GetWidth(), 150);
    EXPECT_EQ(venster->geefInvoerAfbeelding().GetHeight(), 150);
    EXPECT_EQ(s(venster->afbeeldingInfo[1]->GetLabel()), "Dimensions: 150 x 150 pixels");
}

// From the start the form tells the rescaling switch as stored, and it
// follows the switch.
TEST_F(InvoerTest, HerschalingStandVanafDeStart)
{
    ZembrelWxConfig& config = *morvikApp().geefConfig();
    for (bool aan : {true, false})
    {
        SCOPED_TRACE(aan);
        // Written before the window exists, because the point is what the form tells right after
        // the start, without the switch being touched.
        config.Write(wxS("/Voorkeuren/AfbeeldingAutoHerschaling/Inschakeling"), aan ? 1L : 0L);
        config.Flush();
        // Started as the program starts, on the page stored last.
        venster = new InvoerVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                    wxSize(1024, 768));
        verversZonderTijd(venster);
        venster->Show();
        MorvikTest::verwerkEvents(100);
        ASSERT_EQ(venster->morvikStart(true, false, false), 0);
        MorvikTest::verwerkEvents(50);
        EXPECT_EQ(s(venster->afbeeldingInfo[3]->GetLabel()), aan ? "Auto rescaling: active" : "Auto rescaling: inactive");
        if (aan)
        {
            // The menu event carries 0 as its checked state, so it switches the rescaling off. The
            // program answers with a message box, which is closed with OK.
            wxCommandEvent uit(wxEVT_MENU, 10131);
            uit.SetInt(0);
            uit.SetEventObject(venster);
            wxTEST_DIALOG(venster->ProcessWindowEvent(uit), wxExpectModal<wxMessageDialog>(wxID_OK));
            EXPECT_EQ(s(venster->afbeeldingInfo[3]->GetLabel()), "Auto rescaling: inactive");
        }
        venster->Destroy();
        MorvikTest::verwerkEvents(50);
        // The window is destroyed inside the loop, so the pointer is emptied; TearDown would
        // otherwise destroy it a second time.
        venster = nullptr;
    }
}

TEST_F(InvoerTest, AfbeeldingInformatieOpHetScherm)
{
    bouwEnStart();
    kies("Parts");
    venster->AfbeeldingAutoHerschaling.zetUit();
    wxImage beeld(120, 90);
    // A gradient, so that the screenshot shows whether the picture is whole and the right way up.
    // The largest values are 119 * 2 = 238 and 89 * 2 = 178, which fit in a byte.
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 90; ++y)
            beeld.SetRGB(x, y, static_cast<unsigned char>(x * 2), static_cast<unsigned char>(y * 2), 120);
    beeld.SetType(wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(venster->zetDropAfbeelding(beeld));
    vulInvoer("BC547", "DIP", "Maker A", "Drawer 1");
    EXPECT_EQ(s(venster->afbeeldingInfo[0]->GetLabel()), "Image type: png");
    EXPECT_EQ(s(venster->afbeeldingInfo[1]->GetLabel()), "Dimensions: 120 x 90 pixels");
    EXPECT_EQ(s(venster->afbeeldingInfo[2]->GetLabel()).rfind("Image size: ", 0), 0u);
    // The button shows the whole picture, scaled into its 40 pixels.
    const wxBitmap knopBeeld = venster->afbeeldingKnop->GetBitmapLabel();
    // 120 x 90 scaled to a width of 40 gives a height of 30: the proportions are kept and nothing
    // is cut off. FromDIP makes the numbers fit the screen's scale.
    EXPECT_EQ(knopBeeld.GetWidth(), venster->afbeeldingKnop->FromDIP(40));
    EXPECT_EQ(knopBeeld.GetHeight(), venster->afbeeldingKnop->FromDIP(30));
    EXPECT_FALSE(schermafdruk("invoer_afbeelding.png").empty());
}

// ------------------------------------------------------------ descriptor buttons

TEST_F(InvoerTest, NieuweFabrikantViaDeKnop)
{
    bouwEnStart();
    kies("Parts");
    venster->fabrikantVeld->ChangeValue(wxS("Acme"));
    ASSERT_TRUE(aan(MorvikVensterDB::ID_FABRIKANTBEWERKEN));
    // No, then the dialog's Cancel: nothing changes.
    wxTEST_DIALOG(EXPECT_TRUE(klik(MorvikVensterDB::ID_FABRIKANTBEWERKEN)), Antwoord(wxID_NO));
    EXPECT_EQ(getal(wxS("select count(*) from fabrikanten where naam=='Acme'")), 0);
    wxTEST_DIALOG(EXPECT_TRUE(klik(MorvikVensterDB::ID_FABRIKANTBEWERKEN)), Antwoord(wxID_YES),
                  DeskriptorAntwoord(wxID_CANCEL));
    EXPECT_EQ(getal(wxS("select count(*) from fabrikanten where naam=='Acme'")), 0);

    wxString titel;
    wxTEST_DIALOG(EXPECT_TRUE(klik(MorvikVensterDB::ID_FABRIKANTBEWERKEN)), Antwoord(wxID_YES),
                  DeskriptorAntwoord(wxID_OK, &titel));
    EXPECT_EQ(s(titel), "Show or edit  information parameters");
    EXPECT_EQ(getal(wxS("select count(*) from fabrikanten where naam=='Acme'")), 1);
    // The new name is in the field's list at once, and the field still shows it, so the user can
    // go on without choosing it again.
    EXPECT_NE(venster->fabrikantVeld->FindString(wxS("Acme"), true), wxNOT_FOUND);
    EXPECT_EQ(s(venster->fabrikantVeld->GetValue()), "Acme");

    // Disabled beside an empty field and in the project view.
    venster->lokatieVeld->ChangeValue(wxEmptyString);
    EXPECT_FALSE(aan(MorvikVensterDB::ID_LOKATIEBEWERKEN));
    // The manufacturer field is still filled, so it is the project view that disables its button
    // here.
    venster->geefGridBasis()->zetModus(1);
    EXPECT_FALSE(aan(MorvikVensterDB::ID_FABRIKANTBEWERKEN));
    venster->geefGridBasis()->zetModus(0);
}

TEST_F(InvoerTest, LokatieHernoemenInElkeRij)
{
    bouwEnStart();
    kies("Parts");
    // All three descriptor fields are filled, so the refresh after the renaming can be seen to
    // leave the other two alone.
    venster->verpakkingVeld->ChangeValue(wxS("DIP"));
    venster->fabrikantVeld->ChangeValue(wxS("Maker A"));
    venster->lokatieVeld->ChangeValue(wxS("Shelf 1"));
    DialoogProef::bijVolgendeDialoog<BewerkVasteWaardeDialoog>([](BewerkVasteWaardeDialoog& d) {
        // The dialog's name field is the text field that holds the name.
        wxTextCtrl* veld = nullptr;
        // The field may lie in panels inside the dialog, so the children are searched to any
        // depth. The first match is kept and later ones are ignored.
        std::function<void(wxWindow*)> zoek = [&](wxWindow* w) {
            for (wxWindow* kind : w->GetChildren())
            {
                if (auto* t = dynamic_cast<wxTextCtrl*>(kind); !veld && t && t->GetValue() == wxS("Shelf 1"))
                    veld = t;
                zoek(kind);
            }
        };
        zoek(&d);
        ASSERT_NE(veld, nullptr);
        veld->SetValue(wxS("Shelf A"));
        EXPECT_TRUE(DialoogProef::klik(&d, wxID_OK));
    });
    EXPECT_TRUE(klik(MorvikVensterDB::ID_LOKATIEBEWERKEN));
    EXPECT_EQ(getal(wxS("select count(*) from lokaties where naam=='Shelf A'")), 1);
    const int rij = rijVan("NE555");
    ASSERT_GE(rij, 0);
    // Column 7 holds the location. The rows store an id, so one change in the list of locations
    // shows in every row that uses it.
    EXPECT_EQ(s(venster->geefGridBasis()->GetValue(rij, 7).Trim()), "Shelf A");
    EXPECT_EQ(venster->lokatieVeld->FindString(wxS("Shelf 1"), true), wxNOT_FOUND);
    EXPECT_NE(s(venster->lokatieVeld->GetValue()), "Shelf 1");
    // The other descriptor fields as they were.
    EXPECT_EQ(s(venster->verpakkingVeld->GetValue()), "DIP");
    EXPECT_EQ(s(venster->fabrikantVeld->GetValue()), "Maker A");
}

// ------------------------------------------------------------ part numbers

TEST_F(InvoerTest, OnderdeelNummersGenereren)
{
    bouwEnStart();
    // Numbers for two of the three items, so the answer No has exactly one item left to number.
    sql(wxS("update komponenten1 set streepjeskode='P-10' where naam=='R10'"));
    sql(wxS("update komponenten1 set streepjeskode='P-1' where naam=='R1'"));
    kies("Parts");
    bewaarAfbeelding("NE555", vlak(640, 480));
    venster->verversGrid(true);
    auto* g = venster->geefGrid();
    // Nothing is selected yet, and the command works on the selected rows.
    EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_AUTOGENEREERIDS));
    g->SelectAll();

    std::vector<std::string> gezien;
    // Keeps what the progress display would show: the title when there is one, otherwise the
    // message. Returning true lets the work go on.
    MorvikVoortgang::luisteraar = [&gezien](const wxString& titel, int, const wxString& bericht) {
        gezien.push_back(s(titel.empty() ? bericht : titel));
        return true;
    };
    // Cancel: nothing.
    wxTEST_DIALOG(ASSERT_TRUE(opdracht(MorvikVensterDB::ID_AUTOGENEREERIDS)), Antwoord(wxID_CANCEL));
    EXPECT_TRUE(gezien.empty());
    EXPECT_EQ(nummerVan(1, "NE555"), "");
    // No: only the item without a number.
    wxTEST_DIALOG(ASSERT_TRUE(opdracht(MorvikVensterDB::ID_AUTOGENEREERIDS)), Antwoord(wxID_NO));
    EXPECT_EQ(nummerVan(1, "R10"), "P-10");
    EXPECT_EQ(nummerVan(1, "R1"), "P-1");
    const std::string nieuw = nummerVan(1, "NE555");
    EXPECT_FALSE(nieuw.empty());
    ASSERT_GE(gezien.size(), 2u);
    EXPECT_EQ(gezien[0], "Generating part numbers for \"Parts\" ");
    // The progress counts all three selected items, including those that keep their number.
    EXPECT_EQ(gezien[1], "Auto generate item #1 of #3");
    // The renumbered item keeps its full picture.
    const wxImage beeld = opgeslagenAfbeelding("NE555");
    EXPECT_EQ(beeld.GetWidth(), 640);
    EXPECT_EQ(beeld.GetHeight(), 480);

    // Yes: all anew and distinct; an item without manufacturer is skipped.
    sql(wxS("insert into fabrikanten(id,naam,verzamelingsoort) values(9,'',-1)"));
    sql(wxS("update komponenten1 set fabrikant=9 where naam=='R10'"));
    venster->verversGrid(true);
    g->SelectAll();
    gezien.clear();
    wxTEST_DIALOG(ASSERT_TRUE(opdracht(MorvikVensterDB::ID_AUTOGENEREERIDS)), Antwoord(wxID_YES));
    EXPECT_EQ(nummerVan(1, "R10"), "P-10");
    EXPECT_NE(nummerVan(1, "R1"), "P-1");
    // Renewed although the number was generated a moment ago: Yes replaces generated numbers as
    // well as typed ones.
    EXPECT_NE(nummerVan(1, "NE555"), nieuw);
    EXPECT_NE(nummerVan(1, "R1"), nummerVan(1, "NE555"));
    EXPECT_NE(std::find(gezien.begin(), gezien.end(), "Auto generate item #3 of #3"), gezien.end());

    // Column selection and read-only: disabled.
    g->SelectAll();
    app.zetAlleenLezen(true);
    EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_AUTOGENEREERIDS));
    app.zetAlleenLezen(false);
    EXPECT_TRUE(venster->isOpdrachtAktief(MorvikVensterDB::ID_AUTOGENEREERIDS));
    // Selected columns are no rows, so there are no items to number even though cells are
    // selected. The row mode is put back afterwards.
    g->SetSelectionMode(wxGrid::wxGridSelectColumns);
    g->SelectCol(1);
    EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_AUTOGENEREERIDS));
    g->SetSelectionMode(wxGrid::wxGridSelectRows);
}

// ------------------------------------------------------------ executing projects, history

TEST_F(InvoerTest, ProjektUitvoerenAnnulerenOfBewaren)
{
    bouwEnStart();
    ASSERT_EQ(app.selecteerProjekt(1, wxS("Amp")), 0);
    kies("Parts");
    auto uitgevoerd = [this] { return getal(wxS("select count(*) from projektenUitgevoerd")); };
    auto gebruik = [this] {
        return rijen(wxS("select k.naam,p.kumulatiefGebruiktAantal from projekt1 p join komponenten1 k "
                         "on p.onderdeel==k.comp_id order by k.naam"));
    };
    // Read before any execution. The loop sets the totals to 0 for each case, and a cancelled
    // execution has to give these same lines.
    const Teksten gebruikVoor = gebruik();
    // Modes 1 (ordinary transactions) and 2 (the user's save point).
    for (const bool savePoint : {false, true})
    {
        SCOPED_TRACE(savePoint);
        if (savePoint)
        {
            ASSERT_EQ(app.zetSavepoint(1, wxS("MorvikSafePoint")), 0);
        }
        // Kept per round, since the dialog works inside the transaction state it finds and has to
        // leave it as it was, with or without the user's save point.
        const int modus = app.geefTransaktieModus();
        for (int antwoord : {wxID_CANCEL, wxID_OK})
        {
            SCOPED_TRACE(antwoord);
            // Every case starts from the same stock, history and totals, so the result of one
            // execution does not carry over into the next.
            sql(wxS("update komponenten1 set aantal=10 where naam=='R1'"));
            sql(wxS("update komponenten1 set aantal=4 where naam=='NE555'"));
            sql(wxS("delete from projektenUitgevoerd"));
            sql(wxS("update projekt1 set kumulatiefGebruiktAantal=0"));
            DialoogProef::bijVolgendeDialoog<ProjektUitvoering>([antwoord](ProjektUitvoering& d) {
                d.projektKeuze->SetStringSelection(wxS("Amp"));
                // Choosing the project from code sends no event, so the list is refreshed by hand
                // before the units are set.
                d.verversLijst();
                d.eenheden->SetValue(2);
                d.logTekst->ChangeValue(wxS("run"));
                EXPECT_TRUE(DialoogProef::klik(&d, wxID_APPLY));
                // Cancel after an execution asks first: Undo.
                if (antwoord == wxID_CANCEL)
                {
                    // The question comes up inside the click on Cancel, so its answer is prepared
                    // around that click. wxID_NO is the button that undoes the execution.
                    wxTEST_DIALOG(EXPECT_TRUE(DialoogProef::klik(&d, antwoord)),
                                  wxExpectModal<wxMessageDialog>(wxID_NO));
                }
                else
                    EXPECT_TRUE(DialoogProef::klik(&d, antwoord));
            });
            LogVanger log;
            ASSERT_TRUE(opdracht(MorvikVensterDB::ID_VOERPROJEKTUIT));
            EXPECT_EQ(app.geefTransaktieModus(), modus);
            if (antwoord == wxID_CANCEL)
            {
                EXPECT_EQ(aantalVan(1, "R1"), 10);
                EXPECT_EQ(aantalVan(1, "NE555"), 4);
                EXPECT_EQ(uitgevoerd(), 0);
                EXPECT_EQ(gebruik(), gebruikVoor);
            }
            else
            {
                // Two units of "Amp" use 2 * 2 = 4 of R1 and 2 * 1 = 2 of NE555, so 10 becomes 6
                // and 4 becomes 2. The totals below hold the same 4 and 2.
                EXPECT_EQ(aantalVan(1, "R1"), 6);
                EXPECT_EQ(aantalVan(1, "NE555"), 2);
                EXPECT_EQ(uitgevoerd(), 1);
                EXPECT_EQ(gebruik(), (Teksten{"NE555|2", "R1|4"}));
                long regels = -1;
                // The history is opened as a user would, and its number of lines must agree with
                // the one execution that was kept.
                DialoogProef::bijVolgendeDialoog<ToonUitgevoerdeProjekten>([&regels](ToonUitgevoerdeProjekten& d) {
                    regels = d.lijst->GetItemCount();
                    d.EndModal(wxID_OK);
                });
                ASSERT_TRUE(opdracht(MorvikVensterDB::ID_UITVOERINGSGESCHIEDENIS));
                EXPECT_EQ(regels, 1);
            }
        }
        if (savePoint)
        {
            ASSERT_EQ(app.zetSavepoint(0, wxS("MorvikSafePoint")), 0);
            app.zetSavepoint(1, wxEmptyString);
        }
    }
    // Read-only: no execution.
    app.zetAlleenLezen(true);
    EXPECT_FALSE(venster->isOpdrachtAktief(MorvikVensterDB::ID_VOERPROJEKTUIT));
    app.zetAlleenLezen(false);
}

// The execution dialog ended without OK after Apply reported "was
// executed": by the window manager's close (its close button, Alt+F4)
// or Cancel. Each asks whether to keep it: Keep ends as OK, Undo as
// Cancel, and the question closed without an answer returns to the dialog,
// whose OK then keeps it. Without an execution a close asks nothing.
TEST_F(InvoerTest, ProjektUitvoeringSluitenNaToepassenVraagtEerst)
{
    using SluitVraagProef::Weg;
    enum class Einde
    {
        annuleer,
        sluitKnop,
        escape
    };
    struct Geval
    {
        const char* naam;
        Einde einde;
        // GTK's answer, or 0: the question closed by vraagWeg.
        int antwoord;
        Weg vraagWeg;
        bool bewaard;
        // False leaves out the Apply; then there is nothing to lose and closing must not ask.
        bool toepassen = true;
    };
    const Geval gevallen[] = {
        {"close button, Keep", Einde::sluitKnop, SluitVraagProef::JA, Weg::sluitKnop, true},
        {"close button, Undo", Einde::sluitKnop, SluitVraagProef::NEE, Weg::sluitKnop, false},
        {"Cancel, Undo", Einde::annuleer, SluitVraagProef::NEE, Weg::sluitKnop, false},
        {"close button, question closed by its close button, then OK", Einde::sluitKnop, 0, Weg::sluitKnop, true},
        {"close button, question closed by Escape, then OK", Einde::sluitKnop, 0, Weg::escape, true},
        {"close button without an execution", Einde::sluitKnop, 0, Weg::sluitKnop, false, false},
    };
    bouwEnStart();
    ASSERT_EQ(app.selecteerProjekt(1, wxS("Amp")), 0);
    kies("Parts");
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        sql(wxS("update komponenten1 set aantal=10 where naam=='R1'"));
        sql(wxS("update komponenten1 set aantal=4 where naam=='NE555'"));
        sql(wxS("delete from projektenUitgevoerd"));
        sql(wxS("update projekt1 set kumulatiefGebruiktAantal=0"));
        // A text the question never has, so a question that did not come up is seen in the check
        // after the command.
        std::string vraagTekst = "-";
        DialoogProef::bijVolgendeDialoog<ProjektUitvoering>([&](ProjektUitvoering& d) {
            d.projektKeuze->SetStringSelection(wxS("Amp"));
            d.verversLijst();
            if (geval.toepassen)
            {
                d.eenheden->SetValue(2);
                d.logTekst->ChangeValue(wxS("run"));
                EXPECT_TRUE(DialoogProef::klik(&d, wxID_APPLY));
            }
            std::shared_ptr<SluitVraagProef::Vraag> vraag;
            // Set up before the dialog is closed, because the question appears during the closing.
            // Without an execution the pointer stays null, and the code below then expects the
            // dialog to end by itself.
            if (geval.toepassen)
                vraag = SluitVraagProef::bijVolgendeVraag(geval.antwoord, geval.vraagWeg);
            if (geval.einde == Einde::annuleer)
                EXPECT_TRUE(DialoogProef::klik(&d, wxID_CANCEL));
            else
                ASSERT_TRUE(
                    SluitVraagProef::sluit(d.GetHandle(), geval.einde == Einde::escape ? Weg::escape : Weg::sluitKnop));
            if (!vraag)
            {
                EXPECT_TRUE(MorvikTest::wachtTot([&] { return !d.IsModal(); }));
                return;
            }
            // With an answer the dialog has to end as well as the question. Without one only the
            // question goes, so waiting for the dialog would never succeed.
            EXPECT_TRUE(MorvikTest::wachtTot(
                [&] { return SluitVraagProef::isAfgehandeld(*vraag) && (geval.antwoord == 0 || !d.IsModal()); }));
            vraagTekst = vraag->tekst;
            if (geval.antwoord == 0)
            {
                // Nothing decided: the dialog is still there, with its OK.
                EXPECT_TRUE(d.IsModal());
                // 10 less 2 * 2 is 6: the execution is still in force while nothing has been
                // decided. OK then keeps it.
                EXPECT_EQ(aantalVan(1, "R1"), 6);
                EXPECT_TRUE(DialoogProef::klik(&d, wxID_OK));
            }
        });
        ASSERT_TRUE(opdracht(MorvikVensterDB::ID_VOERPROJEKTUIT));
        if (geval.toepassen)
        {
            EXPECT_NE(vraagTekst.find("\"Amp\" was executed for a production of 2 units."), std::string::npos)
                << vraagTekst;
        }
        // What the file holds once the rest is committed.
        app.commitTransaktie();
        // Read from the file, not through the program's own connection, so it shows what was
        // really written: 2 and 6 when kept, the original 4 and 10 when undone.
        EXPECT_EQ(bestandRijen(wxS("select naam||'|'||aantal from komponenten1 where naam in ('R1','NE555') order by "
                                   "naam")),
                  (Teksten{geval.bewaard ? "NE555|2" : "NE555|4", geval.bewaard ? "R1|6" : "R1|10"}));
        EXPECT_EQ(bestandRijen(wxS("select eenheden||'|'||beschrijving from projektenUitgevoerd")),
                  geval.bewaard ? Teksten{"2|run"} : Teksten{});
    }
}

TEST_F(InvoerTest, GeschiedenisZonderProjekten)
{
    bouwEnStart();
    kies("Parts");
    sql(wxS("delete from projekten"));
    LogVanger log;
    // No dialog may open: an empty history window would tell the user less than the message that
    // is logged instead.
    GEEN_DIALOOG(ASSERT_TRUE(opdracht(MorvikVensterDB::ID_UITVOERINGSGESCHIEDENIS)));
    EXPECT_TRUE(log.bevat(wxS("No projects were found in the current database, therefore no list of executed projects "
                              "can be shown.")))
        << log.alles();
}

// ------------------------------------------------------------ faults found by use

namespace
{
    // Compares two bitmaps pixel by pixel, three bytes for red, green and blue each; transparency
    // is not compared. The sizes must be equal first, because std::equal reads as many bytes from
    // the second as the first has.
    bool zelfdePlaatje(const wxBitmap& a, const wxBitmap& b)
    {
        if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
            return false;
        const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
        return std::equal(x.GetData(), x.GetData() + 3 * x.GetWidth() * x.GetHeight(), y.GetData());
    }
}

// The sign button shows the sign Apply uses: from the start (the stored
// default subtracts), after a click, and with bar-code mode on and off.
TEST_F(InvoerTest, TekenKnopToontHetTekenDatGeldt)
{
    bouwEnStart();
    kies("Parts");
    const wxBitmap plus = MorvikVensterDB::GetBitmapResource(wxS("../../../grafisch/ikonen/24x24/icons8-plus24x24.png"));
    const wxBitmap min = MorvikVensterDB::GetBitmapResource(wxS("../../../grafisch/ikonen/24x24/icons8-minus24x24.png"));
    // If the two icons were equal or had not loaded alike, the checks below could not tell the
    // signs apart.
    ASSERT_FALSE(zelfdePlaatje(plus, min));
    const auto toont = [&](bool positief) {
        const wxBitmap& verwacht = positief ? plus : min;
        // The button shows another bitmap while it is disabled, so both have to carry the sign.
        return zelfdePlaatje(venster->polariteitKnop->GetBitmapLabel(), verwacht) &&
               zelfdePlaatje(venster->polariteitKnop->GetBitmapDisabled(), verwacht);
    };
    ASSERT_FALSE(venster->AutoInvoerStreepjesModeIsPositief.isAan());
    EXPECT_TRUE(toont(false));

    // What it shows is what Apply does: 2 taken from R10's 7 leaves 5.
    vulInvoer("R10", "0805");
    venster->voerQueryUit();
    venster->aantalVeld->SetValue(2);
    ASSERT_TRUE(klik(wxID_APPLY));
    EXPECT_EQ(aantalVan(1, "R10"), 5);

    ASSERT_TRUE(opdracht(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    EXPECT_TRUE(toont(false));
    ASSERT_TRUE(klik(MorvikVensterDB::ID_POLARITEIT));
    EXPECT_TRUE(toont(true));
    ASSERT_TRUE(opdracht(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    // Leaving bar-code mode keeps the sign the user clicked in it; the button must not fall back
    // to the minus it started with.
    EXPECT_TRUE(toont(true));
    EXPECT_FALSE(schermafdruk("invoer_teken.png").empty());
}

// In bar-code mode Apply works on the scanned item: nothing scanned,
// nothing to apply.
TEST_F(InvoerTest, ApplyInStreepjesKodeModusAlleenMetEenScan)
{
    bouwEnStart();
    kies("Scan");
    ASSERT_TRUE(opdracht(MorvikVensterDB::ID_AUTOSTREEPJESKODE));
    EXPECT_FALSE(aan(wxID_APPLY));
    // The text is set without Enter: a filled code field is enough to enable Apply, and emptying
    // it disables Apply again.
    venster->streepjesKodeVeld->ChangeValue(wxS("4006381333931"));
    EXPECT_TRUE(aan(wxID_APPLY));
    venster->streepjesKodeVeld->ChangeValue(wxEmptyString);
    EXPECT_FALSE(aan(wxID_APPLY));

    // A scan the program refused (two items carry the code, or none) leaves
    // nothing to apply, as an empty one does.
    for (const char* code : {"DUP", "400638133393"})
    {
        SCOPED_TRACE(code);
        venster->streepjesKodeVeld->ChangeValue(wxEmptyString);
        LogVanger log;
        ASSERT_TRUE(MorvikTest::typIn(venster->streepjesKodeVeld, wxString::FromUTF8(code)));
        wxUIActionSimulator().Char(WXK_RETURN);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Warning) > 0; })) << log.alles();
        EXPECT_EQ(s(venster->streepjesKodeVeld->GetValue()), code);
        // The refused code is still in the field, so a filled field alone cannot be the condition;
        // the refusal has to be remembered.
        EXPECT_FALSE(aan(wxID_APPLY));
    }
}

// A unit price typed with a separator that does not fit the locale's form
// is refused with a message naming it; nothing is added or changed.
TEST_F(InvoerTest, PrijsInDeVormVanDeLokaliteit)
{
    wxLocale lokaal;
    if (!startMetEngelsePrijzen(lokaal))
        GTEST_SKIP() << "locale not installed";
    // In the English form the comma groups thousands, so "1,5" must not be read as 15, nor "0,045"
    // as 45. Both are refused and the item is not added.
    for (const char* prijs : {"1,5", "0,045"})
    {
        LogVanger log;
        vulInvoer("X1", "0805", "Maker A", "Drawer 1");
        venster->eenheidPrijsVeld->ChangeValue(wxString::FromUTF8(prijs));
        venster->voerQueryUit();
        ASSERT_EQ(venster->invoerModus, 1);
        ASSERT_TRUE(klik(wxID_APPLY));
        EXPECT_EQ(getal(wxS("select count(*) from komponenten1 where naam=='X1'")), 0) << prijs;
        EXPECT_TRUE(log.bevat(wxString::FromUTF8(prijs)) && log.bevat(wxS("Expected a number such as 1234.56")))
            << log.alles();
    }
    // The refusals left the form filled, so correcting the price is enough for the same Apply to
    // add the item.
    venster->eenheidPrijsVeld->ChangeValue(wxS("1.5"));
    venster->voerQueryUit();
    ASSERT_TRUE(klik(wxID_APPLY));
    EXPECT_EQ(tekst(wxS("select eenheidprijs from komponenten1 where naam=='X1'")), "1.5");
    // Changing it the same way is refused too.
    venster->eenheidPrijsVeld->ChangeValue(wxS("2,5"));
    venster->voerQueryUit();
    // X1 exists now, so this Apply takes the road of a change and not of an addition; both have to
    // judge the price.
    ASSERT_EQ(venster->invoerModus, 3);
    LogVanger log;
    ASSERT_TRUE(klik(wxID_APPLY));
    EXPECT_EQ(tekst(wxS("select eenheidprijs from komponenten1 where naam=='X1'")), "1.5");
    EXPECT_TRUE(log.bevat(wxS("\"2,5\""))) << log.alles();
}

// The price as the user types it: leaving the field keeps the text; Apply
// judges it with the grid's reader, refuses a text not in the locale's form
// with a message naming it, and stores whole cents as a grid edit does.
TEST_F(InvoerTest, GetyptePrijsBlijftTotApplyHemBeoordeelt)
{
    wxLocale lokaal;
    if (!startMetEngelsePrijzen(lokaal))
        GTEST_SKIP() << "locale not installed";
    neemToetsenbord();
    struct Geval
    {
        const char* getypt;
        // Another field clicked before Apply, or Apply straight away.
        bool eerstElders;
        // What the file holds; nullptr: refused, nothing stored.
        const char* opgeslagen;
        // What the refusal says besides the text.
        const char* melding = "Expected a number such as 1234.56";
    };
    // In the English form "1,234.5" is a valid grouping and gives 1234.5, while "1.234,5" has its
    // comma after the decimals. Whole cents are kept: 0.045 is four and a half cents and becomes
    // 0.05.
    const Geval gevallen[] = {
        {"1,5", true, nullptr},      {"0,045", false, nullptr}, {"1,5", false, nullptr},
        {"0.45", true, "0.45"},      {"0.02", false, "0.02"},   {"1,234.5", true, "1234.5"},
        {"0.045", false, "0.05"},
        // A separator after the decimals reaches the reader, which refuses it.
        {"1.234,5", false, nullptr}, {"1.2.3", true, nullptr},
        // Below 0: refused before the write, in words.
        {"-3", false, nullptr, "is less than 0."},
        // Past float's 24 bits the price is still the one typed, cents too.
        {"16777217", false, "16777217.0"}, {"123456789", true, "123456789.0"},
        {"9999999.99", false, "9999999.99"}, {"131072.01", false, "131072.01"},
        // A typed half cent goes up, also where its binary value lies below it.
        {"1.005", false, "1.01"}, {"0.145", true, "0.15"}, {"2.675", false, "2.68"}, {"1.015", true, "1.02"},
        {"0.575", false, "0.58"},
    };
    int nummer = 0;
    for (const Geval& geval : gevallen)
    {
        // Each case gets a name of its own, P1, P2 and so on, so the counts below concern one
        // price only and every Apply is an addition.
        const wxString naam = wxString::Format(wxS("P%d"), ++nummer);
        SCOPED_TRACE(std::string(geval.getypt) + " as " + s(naam));
        vulInvoer(naam.utf8_str(), "0805", "Maker A", "Drawer 1");
        venster->voerQueryUit();
        ASSERT_EQ(venster->invoerModus, 1);
        // Emptied first, because the keys are typed into what the field holds and would otherwise
        // mix with the text of the case before.
        venster->eenheidPrijsVeld->ChangeValue(wxEmptyString);
        typIn(venster->eenheidPrijsVeld, geval.getypt);
        if (geval.eerstElders)
        {
            klikOp(venster->naamVeld);
            MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == venster->naamVeld; });
            // Leaving the field must not rewrite the text: "1,5" turned into another number here
            // would reach Apply as a valid price.
            EXPECT_EQ(s(venster->eenheidPrijsVeld->GetValue()), geval.getypt);
        }
        LogVanger log;
        const wxString waar = wxS(" from komponenten1 where naam==") + SQLite3Basis::maakTekstLiteraal(naam);
        klikOp(venster->applyKnop);
        // Ends on either outcome, a stored row or an error, so a refused price does not cost the
        // whole waiting time.
        MorvikTest::wachtTot(
            [&] { return getal(wxS("select count(*)") + waar) > 0 || log.aantal(wxLOG_Error) > 0; });
        if (!geval.opgeslagen)
        {
            EXPECT_EQ(getal(wxS("select count(*)") + waar), 0);
            EXPECT_TRUE(log.bevat(wxS("The unit price \"") + wxString::FromUTF8(geval.getypt) + wxS("\"")) &&
                        log.bevat(wxString::FromUTF8(geval.melding)))
                << log.alles();
            EXPECT_FALSE(log.bevat(wxS("CHECK constraint"))) << log.alles();
            continue;
        }
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        EXPECT_EQ(tekst(wxS("select eenheidprijs") + waar), geval.opgeslagen);
        // The same price from any path is the same number in a query.
        EXPECT_EQ(getal(wxS("select count(*)") + waar + wxS(" and eenheidprijs==") + geval.opgeslagen), 1);
    }
}

// The quantity as the user types it: a number past 0..1,000,000, or no
// number, is refused by Apply in words naming the range, whether Apply
// comes at once or after another field was clicked; the field keeps the
// text and nothing is stored, neither a new item nor a changed stock. A
// number inside the range is stored as typed.
TEST_F(InvoerTest, GetypteHoeveelheidVoorbijHetBereikWordtGeweigerd)
{
    bouwEnStart();
    kies("Parts");
    venster->veldenSchoonNaToevoeging.zetUit();
    neemToetsenbord();
    struct Geval
    {
        const char* getypt;
        // An existing item (R1, stock 3) or a new one.
        bool bestaand;
        bool eerstElders;
        // The stock stored; -1: refused, nothing stored.
        int opgeslagen;
    };
    // 1000000 is the last number taken and 1000001 the first refused. For R1 the quantity is added
    // to the stock, so 4 on top of 3 gives 7; for a new item it is the stock itself.
    const Geval gevallen[] = {
        {"3000000000", false, false, -1}, {"2147483647", false, true, -1}, {"1000001", false, false, -1},
        {"-5", false, true, -1},          {"3000000000", true, false, -1}, {"2147483647", true, true, -1},
        {"lots", true, false, -1},        {"12", false, false, 12},        {"1000000", false, true, 1000000},
        {"4", true, false, 7},
    };
    int nummer = 0;
    for (const Geval& geval : gevallen)
    {
        const wxString naam = geval.bestaand ? wxString(wxS("R1")) : wxString::Format(wxS("Q%d"), ++nummer);
        SCOPED_TRACE(std::string(geval.getypt) + " for " + s(naam) + (geval.eerstElders ? ", another field first" : ""));
        sql(wxS("update komponenten1 set aantal=3 where naam=='R1'"));
        // The existing item by its name and package alone: its quantity changes.
        if (geval.bestaand)
            vulInvoer("R1", "0805");
        else
            vulInvoer(naam.utf8_str(), "0805", "Maker A", "Drawer 1");
        venster->voerQueryUit();
        ASSERT_EQ(venster->invoerModus, geval.bestaand ? 2 : 1);
        // The last case expects an addition, and the sign starts at minus, so it is switched when
        // needed.
        if (geval.bestaand && !venster->AutoInvoerStreepjesModeIsPositief.isAan())
        {
            ASSERT_TRUE(klik(MorvikVensterDB::ID_POLARITEIT));
        }
        DialoogProef::typGetal(venster->aantalVeld, geval.getypt);
        if (geval.eerstElders)
        {
            klikOp(venster->naamVeld);
            MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == venster->naamVeld; });
            // The field's raw text is read, not its number: a number control may cut a value to
            // its range, and that would hide what the user typed.
            EXPECT_EQ(s(venster->aantalVeld->GetTextValue()), geval.getypt);
        }
        LogVanger log;
        const wxString waar = wxS(" from komponenten1 where naam==") + SQLite3Basis::maakTekstLiteraal(naam);
        klikOp(venster->applyKnop);
        // For R1 a stock other than 3 shows that something was written, for a new item the row
        // itself. An error ends the wait in both cases.
        MorvikTest::wachtTot([&] {
            return log.aantal(wxLOG_Error) > 0 || (geval.bestaand ? aantalVan(1, "R1") != 3
                                                                  : getal(wxS("select count(*)") + waar) > 0);
        });
        if (geval.opgeslagen < 0)
        {
            EXPECT_TRUE(log.bevat(wxS("The quantity \"") + wxString::FromUTF8(geval.getypt) + wxS("\"")) &&
                        log.bevat(wxS("is not a whole number from 0 to 1,000,000.")))
                << log.alles();
            EXPECT_EQ(s(venster->aantalVeld->GetTextValue()), geval.getypt);
            // The name is still there as well: a refused Apply leaves the form as it was, so the
            // user only has to correct the quantity.
            EXPECT_EQ(s(venster->naamVeld->GetValue()), s(naam));
            if (geval.bestaand)
                EXPECT_EQ(aantalVan(1, "R1"), 3);
            else
                EXPECT_EQ(getal(wxS("select count(*)") + waar), 0);
            continue;
        }
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        EXPECT_EQ(getal(wxS("select aantal") + waar), geval.opgeslagen);
    }
}

// An item copied into the form whose stock or price the fields cannot show
// whole (a stock past 0..1,000,000, a price longer than the field's ten
// characters): the fields show them as the file holds them, and Apply in
// the modify mode changes what the user changed and leaves the rest as the
// file holds it. Before, every stock became 1,000,000 and 1,234,567.89
// became 1,234,567 without a word.
TEST_F(InvoerTest, KopieVanEenGroteVoorraadSchrijftAlleenWatVeranderdIs)
{
    wxLocale lokaal;
    if (!startMetEngelsePrijzen(lokaal))
        GTEST_SKIP() << "locale not installed";
    neemToetsenbord();
    enum Handeling
    {
        NIETS,          // Apply at once
        VELDEN_LANGS,   // the fields clicked one after another, nothing typed
        PRIJS,          // a new price typed
        AANTAL,         // a new quantity typed
    };
    struct Geval
    {
        const char* voorraad;
        const char* prijs;
        // The two fields as the copy shows them.
        const char* voorraadGetoond;
        const char* prijsGetoond;
        Handeling handeling;
        // What the file holds after Apply: stock|price.
        const char* daarna;
    };
    // The stock and the price are followed separately: a new price at a stock of 3000000000 must
    // leave that stock alone, and a typed 12 replaces the stock but leaves 0.5.
    const Geval gevallen[] = {
        {"1500000", "0.5", "1500000", "0.50", NIETS, "1500000|0.5"},
        {"2147483647", "0.5", "2147483647", "0.50", NIETS, "2147483647|0.5"},
        {"3000000000", "0.5", "3000000000", "0.50", VELDEN_LANGS, "3000000000|0.5"},
        {"1500000", "0.5", "1500000", "0.50", PRIJS, "1500000|2.75"},
        {"3000000000", "0.5", "3000000000", "0.50", PRIJS, "3000000000|2.75"},
        {"3000000000", "0.5", "3000000000", "0.50", AANTAL, "12|0.5"},
        {"3", "1234567.89", "3", "1,234,567.89", NIETS, "3|1234567.89"},
        {"3000000000", "1234567.89", "3000000000", "1,234,567.89", VELDEN_LANGS, "3000000000|1234567.89"},
    };
    // Selects the old text with Ctrl+A and types over it. The way of reading is passed in because
    // a number field gives its raw text through another method than a text field, and the wait
    // makes sure that all keys have arrived.
    const auto vervang = [&](wxWindow* veld, const char* tekst, const std::function<wxString()>& lees) {
        klikOp(veld);
        wxUIActionSimulator toetsen;
        toetsen.Char('a', wxMOD_CONTROL);
        toetsen.Text(tekst);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return lees() == wxString::FromUTF8(tekst); })) << s(lees());
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(std::string(geval.voorraad) + " at " + geval.prijs + ", action " + std::to_string(geval.handeling));
        // The values go into the statement as text, since 3000000000 does not fit in a 32-bit int.
        sql(wxS("update komponenten1 set aantal=") + wxString::FromUTF8(geval.voorraad) + wxS(",eenheidprijs=") +
            wxString::FromUTF8(geval.prijs) + wxS(" where naam=='R1'"));
        venster->verversGrid(true);
        ASSERT_TRUE(DialoogProef::klikRijLabel(venster->geefGrid(), rijVan("R1")));
        ASSERT_TRUE(opdracht(MorvikVensterDB::ID_KOPIEERITEMNAARUITGEBREIDZOEKEN));
        // Mode 3 changes the item as a whole, so a typed quantity becomes the stock and is not
        // added to it.
        ASSERT_EQ(venster->invoerModus, 3);
        EXPECT_EQ(s(venster->aantalVeld->GetTextValue()), geval.voorraadGetoond);
        EXPECT_EQ(s(venster->eenheidPrijsVeld->GetValue()), geval.prijsGetoond);
        if (geval.handeling == VELDEN_LANGS)
        {
            EXPECT_FALSE(schermafdruk("invoer_grote_voorraad.png").empty());
        }
        switch (geval.handeling)
        {
        case NIETS:
            break;
        case VELDEN_LANGS:
            // Passing through the fields makes each of them lose the focus, the moment at which a
            // field could replace its text by a value within its own range.
            ASSERT_NO_FATAL_FAILURE(
                klikDoorVelden({venster->aantalVeld, venster->eenheidPrijsVeld, venster->urlVeld, venster->naamVeld}));
            break;
        case PRIJS:
            vervang(venster->eenheidPrijsVeld, "2.75", [&] { return venster->eenheidPrijsVeld->GetValue(); });
            break;
        case AANTAL:
            vervang(venster->aantalVeld, "12", [&] { return venster->aantalVeld->GetTextValue(); });
            break;
        }
        LogVanger log;
        venster->zetStatusTekst(wxEmptyString, 4);
        klikOp(venster->applyKnop);
        // A result in the status field or an error, whichever comes first. The field was emptied
        // above, so the text of the case before cannot end the wait.
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) > 0 || !veld(4).empty(); })) << log.alles();
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        EXPECT_EQ(veld(4), "Item \"R1\"  (0805) was altered in the collection.");
        // The file as another program reads it, once the work is saved.
        app.commitTransaktie();
        EXPECT_EQ(bestandRijen(wxS("select aantal,eenheidprijs from komponenten1 where naam=='R1'")),
                  std::vector<std::string>{geval.daarna});

        // Clear shows the empty form's quantity, whatever the copy showed.
        klikOp(venster->FindWindow(wxID_CLEAR));
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->naamVeld->IsEmpty(); }));
        // The quantity field showed a stock outside its normal range a moment ago; clearing has to
        // take that text away too.
        EXPECT_EQ(s(venster->aantalVeld->GetTextValue()), "1");
    }

    // Apply that clears the form after it: the same empty quantity, and the
    // next item typed in is added with it.
    venster->veldenSchoonNaToevoeging.zetAan();
    sql(wxS("update komponenten1 set aantal=3000000000 where naam=='R1'"));
    venster->verversGrid(true);
    ASSERT_TRUE(DialoogProef::klikRijLabel(venster->geefGrid(), rijVan("R1")));
    ASSERT_TRUE(opdracht(MorvikVensterDB::ID_KOPIEERITEMNAARUITGEBREIDZOEKEN));
    ASSERT_EQ(s(venster->aantalVeld->GetTextValue()), "3000000000");
    klikOp(venster->applyKnop);
    // The name field becoming empty marks the end of this Apply, since clearing the form comes
    // after the storing.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return venster->naamVeld->IsEmpty(); }));
    EXPECT_EQ(s(venster->aantalVeld->GetTextValue()), "1");
    typIn(venster->naamVeld, "R77");
    typIn(venster->verpakkingVeld, "0805");
    // The search is run by hand after the typing, so the mode is known before Apply is clicked.
    venster->voerQueryUit();
    ASSERT_EQ(venster->invoerModus, 1);
    LogVanger log;
    klikOp(venster->applyKnop);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) > 0 || venster->naamVeld->IsEmpty(); }));
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    app.commitTransaktie();
    // R1 keeps the stock that the form could not take as a typed number, and R77 gets the cleared
    // form's 1, not a rest of the large one.
    EXPECT_EQ(bestandRijen(wxS("select naam,aantal from komponenten1 where naam in ('R1','R77') order by naam")),
              (std::vector<std::string>{"R1|3000000000", "R77|1"}));
}

// A price another program stored with more decimals than cents, or a half
// cent: the copy in the form shows it whole, and every road that writes the
// item without the user typing a price leaves it as the file holds it. A
// typed price is still stored in whole cents. Before, Apply with nothing
// typed stored 1.23456789 as 1.23 and the form showed 1.234568; a paste
// stored the copy at 1.23.
TEST_F(InvoerTest, EenPrijsDieNietGetyptIsBlijftZoalsHetBestandHemHoudt)
{
    wxLocale lokaal;
    if (!startMetEngelsePrijzen(lokaal))
        GTEST_SKIP() << "locale not installed";
    neemToetsenbord();
    enum Weg
    {
        KOPIE_APPLY,    // copied into the form, Apply at once
        KOPIE_VELDEN,   // copied, the fields clicked through, Apply
        KOPIE_AANTAL,   // copied, a new quantity typed, Apply
        KOPIE_PRIJS,    // copied, a new price typed, Apply
        PLAKKEN,        // copied to the item clipboard, pasted into "Scan"
    };
    struct Geval
    {
        const char* prijs;
        const char* getoond;
        Weg weg;
        const char* getypt;
        // The collection written to, and what it holds after: stock|price.
        int verzameling;
        const char* daarna;
    };
    // Only the case with a typed price is rounded: 2.675 becomes 2.68. The other roads keep all
    // decimals, also the half cent of 0.145, which would turn into 0.15 if it were taken for a
    // typed price.
    const Geval gevallen[] = {
        {"1.23456789", "1.23456789", KOPIE_APPLY, "", 1, "3|1.23456789"},
        {"0.145", "0.145", KOPIE_APPLY, "", 1, "3|0.145"},
        {"1234567.125", "1,234,567.125", KOPIE_VELDEN, "", 1, "3|1234567.125"},
        {"1.23456789", "1.23456789", KOPIE_AANTAL, "12", 1, "12|1.23456789"},
        {"1.23456789", "1.23456789", KOPIE_PRIJS, "2.675", 1, "3|2.68"},
        {"1.23456789", "1.23456789", PLAKKEN, "", 2, "3|1.23456789"},
        {"0.145", "0.145", PLAKKEN, "", 2, "3|0.145"},
    };
    // The same replacing by real keys as in the test before: select all, type, and wait until the
    // field shows the whole new text.
    const auto vervang = [&](wxWindow* veld, const char* tekst, const std::function<wxString()>& lees) {
        klikOp(veld);
        wxUIActionSimulator toetsen;
        toetsen.Char('a', wxMOD_CONTROL);
        toetsen.Text(tekst);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return lees() == wxString::FromUTF8(tekst); })) << s(lees());
    };
    bool afgedrukt = false;
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(std::string(geval.prijs) + ", road " + std::to_string(geval.weg));
        kies("Parts");
        // A copy pasted by an earlier case would satisfy the wait for the pasted row at once, so
        // it is removed first.
        sql(wxS("delete from komponenten2 where naam=='R1'"));
        sql(wxS("update komponenten1 set aantal=3,eenheidprijs=") + wxString::FromUTF8(geval.prijs) +
            wxS(" where naam=='R1'"));
        app.commitTransaktie();
        venster->verversGrid(true);
        ASSERT_TRUE(DialoogProef::klikRijLabel(venster->geefGrid(), rijVan("R1")));
        LogVanger log;
        if (geval.weg == PLAKKEN)
        {
            ASSERT_TRUE(opdracht(MorvikVensterDB::ID_KOPIEERITEM));
            // The collection is changed between copying and pasting, so the item has to come from
            // the clipboard and not from the grid's current selection.
            kies("Scan");
            ASSERT_TRUE(opdracht(MorvikVensterDB::ID_PLAKITEM));
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return getal(wxS("select count(*) from komponenten2 where naam=='R1'")) == 1; }));
        }
        else
        {
            ASSERT_TRUE(opdracht(MorvikVensterDB::ID_KOPIEERITEMNAARUITGEBREIDZOEKEN));
            ASSERT_EQ(venster->invoerModus, 3);
            EXPECT_EQ(s(venster->eenheidPrijsVeld->GetValue()), geval.getoond);
            // One screenshot is enough, so it is taken in the first case that goes through the
            // form.
            if (!afgedrukt && geval.weg == KOPIE_APPLY)
            {
                afgedrukt = true;
                EXPECT_FALSE(schermafdruk("invoer_prijs_met_meer_decimalen.png").empty());
            }
            switch (geval.weg)
            {
            case KOPIE_VELDEN:
                ASSERT_NO_FATAL_FAILURE(klikDoorVelden(
                    {venster->eenheidPrijsVeld, venster->aantalVeld, venster->urlVeld, venster->naamVeld}));
                break;
            case KOPIE_AANTAL:
                vervang(venster->aantalVeld, geval.getypt, [&] { return venster->aantalVeld->GetTextValue(); });
                break;
            case KOPIE_PRIJS:
                vervang(venster->eenheidPrijsVeld, geval.getypt, [&] { return venster->eenheidPrijsVeld->GetValue(); });
                break;
            default:
                break;
            }
            venster->zetStatusTekst(wxEmptyString, 4);
            // Apply takes a click once its update rule has enabled it.
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return aan(wxID_APPLY); }));
            // The status field was emptied before, so its text tells the result of this click.
            klikOp(venster->applyKnop);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) > 0 || !veld(4).empty(); }))
                << log.alles();
            EXPECT_EQ(veld(4), "Item \"R1\"  (0805) was altered in the collection.");
        }
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        // The file as another program reads it, once the work is saved.
        app.commitTransaktie();
        // The number is joined into a text by SQLite itself, so all stored decimals are compared
        // and nothing is rounded on the way.
        EXPECT_EQ(bestandRijen(wxString::Format(wxS("select aantal||'|'||eenheidprijs from komponenten%d where naam=='R1'"),
                                                geval.verzameling)),
                  std::vector<std::string>{geval.daarna});
        wxCommandEvent wis(wxEVT_MENU, wxID_CLEAR);
        // The form is emptied for the next case; after a paste it is empty already and this
        // changes nothing that is checked.
        venster->OnClearClick(wis);
    }
}

// A digit string longer than the field takes, pasted with Ctrl+V from
// another program: refused in words, the field as it was, nothing stored.
TEST_F(InvoerTest, TeLangePrijsGeplaktWordtGemeld)
{
    wxLocale lokaal;
    if (!startMetEngelsePrijzen(lokaal))
        GTEST_SKIP() << "locale not installed";
    neemToetsenbord();
    vulInvoer("P9", "0805", "Maker A", "Drawer 1");
    venster->voerQueryUit();
    ASSERT_EQ(venster->invoerModus, 1);
    // A valid price is in the field first, so the check afterwards can tell "left as it was" from
    // "emptied" or "cut off".
    venster->eenheidPrijsVeld->ChangeValue(wxS("2.5"));
    const wxString bestand = wxString::FromUTF8(MorvikTest::nieuweMap("prijs")) + wxS("/prijs.txt");
    {
        wxFFile uit(bestand, wxS("wb"));
        // Fifteen digits against the ten the field takes. Cut off silently they would give
        // 1234567890, a price that looks valid.
        uit.Write(wxS("123456789012345"));
    }
    const ProgrammaProef::Uitkomst xclip = ProgrammaProef::voerUit(
        ProgrammaProef::alsTekst({wxS("xclip"), wxS("-selection"), wxS("clipboard"), wxS("-i"), bestand}), 10);
    ASSERT_EQ(xclip.kode, 0);
    // The paste goes to the control with the focus, so it is awaited before the keys are sent.
    klikOp(venster->eenheidPrijsVeld);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return wxWindow::FindFocus() == venster->eenheidPrijsVeld; }));
    LogVanger log;
    wxUIActionSimulator().Char('v', wxMOD_CONTROL);
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) > 0; }));
    EXPECT_TRUE(log.bevat(wxS("The unit price")) && log.bevat(wxS("123456789012345")) &&
                log.bevat(wxS("is longer than the 10 characters the field takes.")))
        << log.alles();
    EXPECT_EQ(s(venster->eenheidPrijsVeld->GetValue()), "2.5");
    EXPECT_EQ(getal(wxS("select count(*) from komponenten1 where naam=='P9'")), 0);
    // xclip lets the clipboard go.
    if (wxTheClipboard->Open())
    {
        // The clipboard takes over the data object and deletes it, so it is made with new and not
        // freed here.
        wxTheClipboard->SetData(new wxTextDataObject(wxS("-")));
        wxTheClipboard->Close();
    }
}

// Descriptors typed with real keys, each field clicked before typing and
// Apply clicked last: a name typed in full opens no completion list over
// the next field, and a list still open (a name begun) lets the click go
// to the control under the pointer. Every text lands in its own column.
TEST_F(InvoerTest, AanvulLijstNeemtDeVolgendeKlikNiet)
{
    bouwEnStart();
    kies("Parts");
    venster->veldenSchoonNaToevoeging.zetUit();
    neemToetsenbord();
    struct Geval
    {
        const char* naam;
        const char* verpakking;
        const char* fabrikant;
        const char* lokatie;
    };
    // "Drawer" begins "Drawer 1": its list is open when Apply is clicked.
    const Geval gevallen[] = {{"Q1", "DIP", "Maker A", "Drawer 1"}, {"Q2", "0805", "Maker A", "Drawer"}};
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        // Empties the five fields that vulInvoer sets, since the typing that follows adds to what
        // a field holds.
        vulInvoer("", "");
        typIn(venster->naamVeld, geval.naam);
        typIn(venster->verpakkingVeld, geval.verpakking);
        typIn(venster->fabrikantVeld, geval.fabrikant);
        typIn(venster->lokatieVeld, geval.lokatie);
        const wxString waar = wxS(" where k.naam==") + SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(geval.naam));
        klikOp(venster->applyKnop);
        MorvikTest::wachtTot([&] { return getal(wxS("select count(*) from komponenten1 k") + waar) > 0; });
        // The item row stores ids, so each is joined to its own list of names. A text that landed
        // in the wrong field would show up under the wrong column, and "Drawer" has to stay a
        // location of its own beside "Drawer 1".
        EXPECT_EQ(rijen(wxS("select k.naam,v.naam,f.naam,l.naam from komponenten1 k join verpakkingen v on "
                            "v.id==k.verpakking join fabrikanten f on f.id==k.fabrikant join lokaties l on "
                            "l.id==k.lokatie") +
                        waar),
                  (Teksten{std::string(geval.naam) + "|" + geval.verpakking + "|" + geval.fabrikant + "|" +
                           geval.lokatie}));
    }
}

// A click into the part of the next field that the packaging's open
// completion list leaves free puts the keyboard in that field: the text
// typed next is the manufacturer, and the packaging keeps what was typed.
TEST_F(InvoerTest, AanvulLijstLaatDeKlikInHetVolgendeVeld)
{
    bouwEnStart();
    kies("Parts");
    neemToetsenbord();
    void* lijst = nullptr;
    // The list is the window shown below the field; GTK keeps other windows
    // of its own mapped off the screen (the one it talks drag and drop
    // through, once something was dropped), which are not it.
    const wxRect verpakking = venster->verpakkingVeld->GetScreenRect();
    const auto lijstOpen = [&] {
        // Leaves out the main window and a tooltip, and asks for a window that begins below the
        // middle of the packaging field. That field is made taller by the window's own height, so
        // a list just under it still counts as touching.
        lijst = MorvikTest::getoondGtkVenster([&](void* v) {
            const wxRect vak = MorvikTest::gtkSchermVak(v);
            return v != venster->GetHandle() && v != MorvikTest::getoondeTip() &&
                   vak.y >= verpakking.y + verpakking.height / 2 && vak.Intersects(verpakking.Inflate(0, vak.height));
        });
        return lijst != nullptr;
    };
    vulInvoer("", "");
    // "08" begins the package "0805", so there is something to complete and the list opens.
    typIn(venster->verpakkingVeld, "08");
    ASSERT_TRUE(MorvikTest::wachtTot(lijstOpen)) << "no completion list for \"08\"";
    // The list lies over the top of the field below it.
    const wxRect lijstVak = MorvikTest::gtkSchermVak(lijst);
    const wxRect veld = venster->fabrikantVeld->GetScreenRect();
    // At least a small strip of the manufacturer field must stay free below the list; without it
    // there is no place for the click this test is about.
    ASSERT_LT(lijstVak.GetBottom() + 2, veld.GetBottom()) << "the list covers the whole manufacturer field";
    wxUIActionSimulator sim;
    // Halfway between the bottom of the list and the bottom of the field: with the list ending at
    // 110 and the field at 130 this gives 120, inside the free strip.
    sim.MouseMove(veld.x + venster->FromDIP(12), (lijstVak.GetBottom() + 1 + veld.GetBottom()) / 2);
    MorvikTest::verwerkEvents(20);
    sim.MouseClick();
    MorvikTest::verwerkEvents(20);
    DialoogProef::typ(venster->fabrikantVeld, "Maker Z");
    // The completion must not have been accepted by the click: "08" staying "08" shows that the
    // list neither took the click nor filled in "0805".
    EXPECT_EQ(venster->verpakkingVeld->GetValue(), wxS("08"));
}
}
