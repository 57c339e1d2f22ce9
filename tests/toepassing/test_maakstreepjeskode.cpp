// The bar-code manager on a plain frame, with a fake main window: making,
// showing, printing, saving and deleting items' bar-code pictures, what it
// stores in the database, and what it shows.

#include "maakStreepjesKodeHaak.h"
#include "maakstreepjeskode.h"
#include "morvikTestApplikatie.h"
#include "streepjesKodeProef.h"
#include "zembrelWxConfig.h"

#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/generic/statbmpg.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <zint.h>

#include <sqlite3.h>

#include <cstdlib>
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

    wxString schermafdrukPad(const char* naam)
    {
        // The static is initialised once, so all pictures of a run end up in one folder: the one
        // named in MORVIK_SCHERMAFDRUKKEN if that is set and not empty, otherwise a new one.
        static const std::string map = [] {
            const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
            return gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        }();
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    // The main window as the manager sees it: counts what it is asked.
    class NepHoofdVenster : public MaakStreepjesKodeHaak
    {
    public:
        // The count goes up first, whether or not a list is handed over. The second part runs only
        // when a test has set nieuweLijst, and it calls back into the manager while the manager is
        // still inside its own run.
        void herlaadGrid() override
        {
            ++herladen;
            // The real window's reload may hand the manager a new list.
            if (beheer && nieuweLijst)
                beheer->vulLijst(*nieuweLijst);
        }
        // Switches instead of hiding: called on a hidden manager, it would show it. The closing
        // test therefore shows the window again before its second close.
        void schakelMaakStreepjesKode() override
        {
            ++schakelingen;
            if (beheer)
                beheer->Show(!beheer->IsShown());
        }

        int herladen = 0;
        int schakelingen = 0;
        MaakStreepjesKode* beheer = nullptr;
        // Only a pointer, so the list it refers to must stay alive during each reload.
        const KomponentLijst* nieuweLijst = nullptr;
    };

    // The manager's inner controls and state, open to the tests.
    class ProefBeheer : public MaakStreepjesKode
    {
    public:
        using MaakStreepjesKode::MaakStreepjesKode;
        using MaakStreepjesKode::bronKeuze;
        using MaakStreepjesKode::koderingTypeKeuze;
        using MaakStreepjesKode::tekstVeld;
        using MaakStreepjesKode::voorbeeld;
    };

    // Collection "Parts" with four items; their numbers are EAN-13 codes,
    // one has none. Items are read back as the grid would hand them over.
    class BeheerTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            Verzameling parts(wxS("Parts"), wxS("Drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(parts, 1), 0);
            // Read after the collection has been added: from then on parts.naam is the name of the
            // item table, which the tests paste into their own queries.
            tabel = parts.naam;
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            // The odd names have a purpose: the slash in "LM317/T" cannot stay in a file name,
            // "<b>&" must be escaped on a printed page, and "BC547" has no number to encode.
            for (const auto& [naam, verpakking, nummer] :
                 {std::tuple{"LM317/T", "TO-220", "5901234123457"}, std::tuple{"NE555", "DIP8", "4006381333931"},
                  std::tuple{"BC547", "TO-92", ""}, std::tuple{"<b>&", "SOT-23", "036000291452"}})
            {
                const Komponent k(parts.naam, wxString::FromUTF8(naam), wxString::FromUTF8(verpakking), wxS("Maker"),
                                  wxS("part"), wxS("https://example.org"), wxString::FromUTF8(nummer), wxS("Drawer 1"),
                                  5, 0.5f, wxEmptyString, dag, dag);
                ASSERT_EQ(app.voegToe(k, parts, 1), 0);
            }
            app.commitTransaktie();
            ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
            ASSERT_EQ(app.geefKomponentenVanLabel(wxS("Parts"), items, wxS(" order by naam")), 0);
            ASSERT_EQ(items.GetCount(), 4u);
            // Fresh coding type each test.
            app.geefConfig()->DeleteEntry(wxS("/Operationeel/Streepjeskode/koderingType"));

            frame = new wxFrame(nullptr, wxID_ANY, wxS("main"), wxPoint(0, 0), wxSize(300, 200));
            frame->Show();
        }

        void TearDown() override
        {
            // SetUp can stop at a failed ASSERT before the frame exists. Destroying the frame
            // takes the manager, its child, along.
            if (frame)
                frame->Destroy();
            // Top-level windows are deleted only when events are processed, so this must happen
            // while app and its configuration still exist.
            MorvikTest::verwerkEvents(50);
            // A manager saves its coding type when it is destroyed, so the entry can only be
            // removed after that; earlier, it would be written again and reach the next test.
            app.geefConfig()->DeleteEntry(wxS("/Operationeel/Streepjeskode/koderingType"));
            MorvikDBTest::TearDown();
        }

        ProefBeheer* bouwBeheer()
        {
            // The frame owns the manager as its parent, which is why nothing here deletes it. A
            // test that builds a second one first destroys the old one and processes events.
            beheer = new ProefBeheer(frame, &app, &haak);
            haak.beheer = beheer;
            beheer->Show();
            MorvikTest::verwerkEvents(100);
            return beheer;
        }

        // Rows by item name, so that a test need not know the order.
        KomponentLijst kies(std::initializer_list<const char*> namen)
        {
            // The result follows the order of the names asked for, not that of the database. An
            // unknown name is skipped without a message, and would show only as a shorter list.
            KomponentLijst lijst;
            for (const char* naam : namen)
                for (size_t i = 0; i < items.GetCount(); ++i)
                    if (s(items[i].naam) == naam)
                        lijst.Add(items[i]);
            return lijst;
        }

        void klik(wxWindowID id)
        {
            wxWindow* knop = beheer->FindWindow(id);
            // This ASSERT leaves only the helper, not the calling test. The event is sent straight
            // to the button and its enabled state is not looked at, so tests check that separately
            // with aan.
            ASSERT_NE(knop, nullptr) << id;
            wxCommandEvent klik(wxEVT_BUTTON, id);
            klik.SetEventObject(knop);
            knop->ProcessWindowEvent(klik);
            MorvikTest::verwerkEvents(20);
        }

        bool aan(wxWindowID id)
        {
            // Buttons get their state from update handlers that normally run when the program is
            // idle. Forcing them here makes the answer match the selection and text of this
            // moment.
            beheer->UpdateWindowUI(wxUPDATE_UI_RECURSE);
            return beheer->FindWindow(id)->IsEnabled();
        }

        int ikoon(long rij)
        {
            wxListItem item;
            item.SetId(rij);
            item.SetColumn(MaakStreepjesKode::KOLOM_STATUS);
            // GetItem fills in only what the mask asks for; without the image flag the icon number
            // would not be set.
            item.SetMask(wxLIST_MASK_IMAGE);
            beheer->geefLijst()->GetItem(item);
            return item.GetImage();
        }

        // The item's stored bar-code picture, read back by a scanner.
        std::vector<std::string> opgeslagen(const char* naam)
        {
            // The name must be one of the four items, since the first element is used at once. A
            // missing picture gives an empty vector; otherwise each code reads as kind and
            // contents, such as "EAN-13:4006381333931".
            const KomponentLijst een = kies({naam});
            wxImage beeld;
            if (app.queryAfbeelding(een[0], 1, beeld) != 0)
                return {};
            return StreepjesKodeProef::leesTerug(beeld);
        }

        int aantalMetKode()
        {
            return getal(wxS("select count(*) from ") + tabel + wxS(" where streepjesAfbeelding is not null"));
        }

        // Stores EAN pictures for these items through the manager.
        void genereerVoor(std::initializer_list<const char*> namen)
        {
            beheer->vulLijst(kies(namen));
            // Row 29 is the choice whose pictures are read back as EAN-13.
            beheer->koderingTypeKeuze->SetSelection(29);
            klik(wxID_SELECTALL);
            // Catches the messages of this run so that they do not mix with what the test itself
            // checks.
            LogVanger stil;
            klik(MaakStreepjesKode::ID_GENEREER);
        }

        // Read once in SetUp; pictures stored later are looked up in the database and not in these
        // objects.
        KomponentLijst items;
        wxString tabel;
        wxFrame* frame = nullptr;
        // Points at a deleted window after Destroy until bouwBeheer sets it again.
        ProefBeheer* beheer = nullptr;
        NepHoofdVenster haak;
    };
}

TEST_F(BeheerTest, NaBouwEnLijst)
{
    bouwBeheer();
    // A fresh configuration chooses the first row; Code 128 is row 10.
    EXPECT_EQ(s(beheer->koderingTypeKeuze->GetStringSelection()), "Australia Post Redirect Code");
    // 66 rows means indexes 0 to 65, which makes 66 the first invalid saved value in the test on
    // the saved coding type.
    EXPECT_EQ(beheer->koderingTypeKeuze->GetCount(), 66u);
    EXPECT_EQ(beheer->bronKeuze->GetSelection(), MaakStreepjesKode::BRON_NUMMER);
    // With this style command events stop at the manager instead of travelling on to the handlers
    // of the main window.
    EXPECT_TRUE(beheer->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_EQ(s(beheer->GetTitle()), "Manage bar codes");
    EXPECT_FALSE(aan(MaakStreepjesKode::ID_GENEREER));
    EXPECT_FALSE(aan(wxID_PRINT));
    EXPECT_FALSE(aan(wxID_DELETE));

    beheer->vulLijst(kies({"LM317/T", "NE555", "BC547"}));
    wxListCtrl* lijst = beheer->geefLijst();
    ASSERT_EQ(lijst->GetItemCount(), 3);
    ASSERT_EQ(lijst->GetColumnCount(), 5);
    EXPECT_EQ(s(lijst->GetItemText(0, 0)), "Parts");
    EXPECT_EQ(s(lijst->GetItemText(0, 1)), "LM317/T");
    EXPECT_EQ(s(lijst->GetItemText(0, 2)), "TO-220");
    EXPECT_EQ(s(lijst->GetItemText(0, 3)), "5901234123457");
    wxListItem kop;
    kop.SetMask(wxLIST_MASK_TEXT);
    lijst->GetColumn(0, kop);
    EXPECT_EQ(s(kop.GetText()), "Collection");
    lijst->GetColumn(4, kop);
    EXPECT_EQ(s(kop.GetText()), "Status");
    for (long rij = 0; rij < 3; ++rij)
        EXPECT_EQ(ikoon(rij), MaakStreepjesKode::IKOON_GEEN);
    // Several items: nothing selected until the user does.
    EXPECT_EQ(lijst->GetSelectedItemCount(), 0);

    // A single item is selected at once, its number ready to encode.
    beheer->vulLijst(kies({"NE555"}));
    EXPECT_EQ(lijst->GetSelectedItemCount(), 1);
    EXPECT_EQ(s(beheer->tekstVeld->GetValue()), "4006381333931");
    EXPECT_TRUE(aan(MaakStreepjesKode::ID_GENEREER));
    // ChangeValue sends no text event, so the button can only go off if its update handler reads
    // the field itself.
    beheer->tekstVeld->ChangeValue(wxEmptyString);
    EXPECT_FALSE(aan(MaakStreepjesKode::ID_GENEREER));
    // The encoding source puts the name in the field.
    beheer->bronKeuze->SetSelection(MaakStreepjesKode::BRON_NAAM);
    // Setting the selection in code sends no event either. The one a user's click would cause is
    // sent by hand, and its handler refills the text field.
    wxCommandEvent radio(wxEVT_RADIOBOX, MaakStreepjesKode::ID_BRON);
    radio.SetInt(MaakStreepjesKode::BRON_NAAM);
    beheer->bronKeuze->ProcessWindowEvent(radio);
    EXPECT_EQ(s(beheer->tekstVeld->GetValue()), "NE555");
}

// Several items encode their numbers; an item without one is refused and
// left as it was; one grid reload for the run.
TEST_F(BeheerTest, GenereerVoorDrieItems)
{
    bouwBeheer();
    beheer->vulLijst(kies({"LM317/T", "NE555", "BC547"}));
    beheer->koderingTypeKeuze->SetSelection(29);
    klik(wxID_SELECTALL);
    EXPECT_EQ(beheer->geefLijst()->GetSelectedItemCount(), 3);
    EXPECT_TRUE(aan(MaakStreepjesKode::ID_GENEREER));
    // Kept from before the run, to prove that the refused item's row was not written at all, not
    // even its date.
    const std::string datumVoor = tekst(wxS("select modDatum from ") + tabel + wxS(" where naam=='BC547'"));

    LogVanger log;
    klik(MaakStreepjesKode::ID_GENEREER);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    // The quotes are empty because the message shows the encoded text, and BC547 has none.
    EXPECT_TRUE(log.bevat(wxS("Bar code generation for \"\" : The entered data is invalid."))) << log.alles();

    EXPECT_EQ(opgeslagen("LM317/T"), std::vector<std::string>{"EAN-13:5901234123457"});
    EXPECT_EQ(opgeslagen("NE555"), std::vector<std::string>{"EAN-13:4006381333931"});
    EXPECT_EQ(getal(wxS("select streepjesAfbeelding is null from ") + tabel + wxS(" where naam=='BC547'")), 1);
    EXPECT_EQ(tekst(wxS("select modDatum from ") + tabel + wxS(" where naam=='BC547'")), datumVoor);
    EXPECT_EQ(ikoon(0), MaakStreepjesKode::IKOON_OK);
    EXPECT_EQ(ikoon(1), MaakStreepjesKode::IKOON_OK);
    EXPECT_EQ(ikoon(2), MaakStreepjesKode::IKOON_GEEN);
    EXPECT_EQ(haak.herladen, 1);
    EXPECT_TRUE(aan(wxID_PRINT));
    EXPECT_TRUE(aan(wxID_SAVEAS));

    // Clicking a row shows its stored picture in the preview.
    wxListEvent keuze(wxEVT_LIST_ITEM_SELECTED, MaakStreepjesKode::ID_LIJST);
    // The event is built by hand, so it must carry the row itself; the selected state is set on
    // the same row to make both agree.
    keuze.m_itemIndex = 0;
    beheer->geefLijst()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    beheer->ProcessWindowEvent(keuze);
    MorvikTest::verwerkEvents(100);
    EXPECT_TRUE(StreepjesKodeProef::heeftStrepen(beheer->voorbeeld->GetBitmap().ConvertToImage()));
    // Layout, repaint and a longer wait make sure that the preview and the rows are painted before
    // the screen is captured.
    beheer->Layout();
    beheer->Refresh();
    MorvikTest::verwerkEvents(300);
    ASSERT_TRUE(MorvikTest::bewaarSchermafdruk(beheer, schermafdrukPad("streepjeskodebeheer_drie")));
}

// Selecting all rows reads one picture (the preview's), not one per row
// per selection; Print then reads each selected item's picture once.
TEST_F(BeheerTest, AllesSelekterenLeestEenKeer)
{
    bouwBeheer();
    genereerVoor({"LM317/T", "NE555", "<b>&"});
    beheer->vulLijst(kies({"LM317/T", "NE555", "BC547", "<b>&"}));
    auto* db = static_cast<sqlite3*>(app.GetDatabaseHandle());
    int statements = 0;
    // SQLite calls this function as each statement starts running. It takes a plain C function
    // pointer, so the lambda captures nothing and reaches the counter through the context pointer.
    sqlite3_trace_v2(
        db, SQLITE_TRACE_STMT,
        [](unsigned, void* teller, void*, void*) {
            ++*static_cast<int*>(teller);
            return 0;
        },
        &statements);
    klik(wxID_SELECTALL);
    // Four rows become selected, and each change of selection could trigger a read. The limit of 2
    // fails as soon as the work grows with the number of rows.
    EXPECT_LE(statements, 2);
    EXPECT_TRUE(aan(wxID_PRINT));

    statements = 0;
    beheer->drukAfNaad = [](const wxString&) { return true; };
    klik(wxID_PRINT);
    // The trace holds the address of a local variable, so it is switched off before the test ends
    // and before later statements can reach it.
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    // An upper limit, not an exact count: twice the four selected rows, of which three have a
    // picture.
    EXPECT_LE(statements, 8);
    EXPECT_EQ(beheer->geefKomponentenMetKode().GetCount(), 3u);
}

// A reload that hands the manager a new list mid-run waits for the run.
TEST_F(BeheerTest, HerladenTijdensGenererenLaatDeLijstStaan)
{
    bouwBeheer();
    const KomponentLijst ander = kies({"<b>&"});
    // Holds one item while the run has two, so the counts at the end tell which list the manager
    // kept.
    haak.nieuweLijst = &ander;
    beheer->vulLijst(kies({"LM317/T", "NE555"}));
    beheer->koderingTypeKeuze->SetSelection(29);
    klik(wxID_SELECTALL);
    klik(MaakStreepjesKode::ID_GENEREER);
    EXPECT_EQ(haak.herladen, 1);
    EXPECT_EQ(aantalMetKode(), 2);
    // Both items got their picture and the list still has 2 entries: the list of 1 that came in
    // during the reload did not replace it.
    EXPECT_EQ(beheer->geefKomponenten().GetCount(), 2u);
    EXPECT_EQ(beheer->geefLijst()->GetItemCount(), 2);
}

// One item: the text as edited; a wrong check digit is refused.
TEST_F(BeheerTest, EenItemGebruiktHetTekstVeld)
{
    bouwBeheer();
    beheer->vulLijst(kies({"NE555"}));
    beheer->koderingTypeKeuze->SetSelection(29);
    // The right check digit is 1: the first twelve digits, weighted 1 and 3 in turn, give 20 + 69
    // = 89, and 1 is missing to reach 90. The 2 must therefore be refused.
    beheer->tekstVeld->ChangeValue(wxS("4006381333932"));
    {
        LogVanger log;
        klik(MaakStreepjesKode::ID_GENEREER);
        EXPECT_TRUE(log.bevat(wxS(": Checking the entered data resulted in an error."))) << log.alles();
    }
    EXPECT_EQ(aantalMetKode(), 0);
    EXPECT_EQ(ikoon(0), MaakStreepjesKode::IKOON_GEEN);
    EXPECT_EQ(haak.herladen, 0);

    // A warning stores nothing and is no success either.
    beheer->koderingTypeKeuze->SetSelection(56);
    // The literals are split because a hex escape takes every hex digit that follows: the F after
    // \xB5 and the 10 after \xB1 would become part of the escape. The omega falls outside Latin-1,
    // unlike the other two signs.
    beheer->tekstVeld->ChangeValue(wxString::FromUTF8("10\xC2\xB5" "F \xC2\xB1" "10% \xCE\xA9"));
    {
        LogVanger log;
        klik(MaakStreepjesKode::ID_GENEREER);
        EXPECT_EQ(log.aantal(wxLOG_Warning), 1u) << log.alles();
        EXPECT_TRUE(log.bevat(wxS(": Uses ECI."))) << log.alles();
    }
    EXPECT_EQ(aantalMetKode(), 0);
    EXPECT_EQ(ikoon(0), MaakStreepjesKode::IKOON_GEEN);

    beheer->koderingTypeKeuze->SetSelection(10);
    beheer->tekstVeld->ChangeValue(wxS("RC0805FR-0710KL"));
    klik(MaakStreepjesKode::ID_GENEREER);
    EXPECT_EQ(opgeslagen("NE555"), std::vector<std::string>{"CODE-128:RC0805FR-0710KL"});
    EXPECT_EQ(ikoon(0), MaakStreepjesKode::IKOON_OK);
    // The refused code and the warning above left the counter at 0; only the run that stored
    // something reloads the grid.
    EXPECT_EQ(haak.herladen, 1);
    EXPECT_TRUE(StreepjesKodeProef::heeftStrepen(beheer->voorbeeld->GetBitmap().ConvertToImage()));
}

TEST_F(BeheerTest, AlleenLezenZetGenererenEnVerwijderenUit)
{
    bouwBeheer();
    // The picture has to be stored first, as nothing can be written once the database is open for
    // reading only.
    genereerVoor({"NE555"});
    ASSERT_EQ(aantalMetKode(), 1);
    heropen(true);
    ASSERT_TRUE(app.isAlleenLezen());
    // Reopening closes the old connection, so the database is started again before the manager
    // reads from it.
    ASSERT_EQ(app.startDatabase(), 0);

    beheer->vulLijst(kies({"NE555", "BC547"}));
    klik(wxID_SELECTALL);
    EXPECT_FALSE(aan(MaakStreepjesKode::ID_GENEREER));
    EXPECT_FALSE(aan(wxID_DELETE));
    EXPECT_FALSE(aan(MaakStreepjesKode::ID_TEKST));
    // Looking at what is stored stays possible.
    EXPECT_TRUE(aan(wxID_PRINT));
    EXPECT_TRUE(aan(wxID_SAVEAS));
    EXPECT_EQ(ikoon(0), MaakStreepjesKode::IKOON_OK);
}

// The printed page: only items with a picture, names escaped.
TEST_F(BeheerTest, AfdrukkenAlleenMetAfbeelding)
{
    bouwBeheer();
    genereerVoor({"NE555", "<b>&"});
    ASSERT_EQ(aantalMetKode(), 2);

    std::vector<std::string> paginas;
    // Takes the place of the printer: the finished HTML page is kept and true reports success, so
    // no printer is needed.
    beheer->drukAfNaad = [&](const wxString& pagina) {
        paginas.push_back(s(pagina));
        return true;
    };
    beheer->vulLijst(kies({"NE555", "BC547", "<b>&"}));
    klik(wxID_SELECTALL);
    {
        LogVanger log;
        klik(wxID_PRINT);
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    }
    ASSERT_EQ(paginas.size(), 1u);
    const std::string& pagina = paginas[0];
    EXPECT_NE(pagina.find("<title>Streepjeskodes</title>"), std::string::npos);
    EXPECT_NE(pagina.find("<h3>&quot;Parts&quot; : [NE555,DIP8]</h3>"), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("<h3>&quot;Parts&quot; : [&lt;b&gt;&amp;,SOT-23]</h3>"), std::string::npos) << pagina;
    // The raw name may occur nowhere in the page; the heading above holds it in its escaped form.
    EXPECT_EQ(pagina.find("<b>&"), std::string::npos);
    EXPECT_EQ(pagina.find("BC547"), std::string::npos);
    size_t plaatjes = 0;
    // Each search starts one place after the last hit; starting at the hit itself would find it
    // again without end. Two pictures are expected, as BC547 has none.
    for (size_t p = pagina.find("<img"); p != std::string::npos; p = pagina.find("<img", p + 1))
        ++plaatjes;
    EXPECT_EQ(plaatjes, 2u);
    EXPECT_NE(pagina.find("</body>"), std::string::npos);

    // Nothing printed is an error; the seam said so.
    beheer->drukAfNaad = [](const wxString&) { return false; };
    LogVanger log;
    klik(wxID_PRINT);
    EXPECT_TRUE(log.bevat(wxS("Printing error.No print output generated."))) << log.alles();
}

// Three file dialogs for three items; a cancel skips only its own.
TEST_F(BeheerTest, OpslaanAlsDrieKeer)
{
    bouwBeheer();
    genereerVoor({"LM317/T", "NE555", "<b>&"});
    ASSERT_EQ(aantalMetKode(), 3);

    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("opslaan"));
    // Another order than the one used for generating, so the proposals below show that the dialogs
    // follow the rows of the list.
    beheer->vulLijst(kies({"<b>&", "LM317/T", "NE555"}));
    klik(wxID_SELECTALL);
    wxString voorstel1, voorstel2, voorstel3, bericht2;
    {
        LogVanger log;
        // The three answers are used up in this order, one for each dialog. A missing or an extra
        // dialog fails the test.
        wxTEST_DIALOG(klik(wxID_SAVEAS), KiesBestand(map + wxS("/een.png"), wxID_OK, &voorstel1),
                      KiesBestand(map + wxS("/twee.png"), wxID_CANCEL, &voorstel2, &bericht2),
                      KiesBestand(map + wxS("/drie"), wxID_OK, &voorstel3));
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    }
    // Rows in list order: "<b>&", "LM317/T", "NE555".
    EXPECT_EQ(s(voorstel1), "<b>&_bar_code");
    // The slash would separate folders, so it becomes an underscore in the proposed name; the
    // message below still shows the real name.
    EXPECT_EQ(s(voorstel2), "LM317_T_bar_code");
    EXPECT_EQ(s(voorstel3), "NE555_bar_code");
    EXPECT_EQ(s(bericht2), "Save the barcode for \"\"Parts\" : [LM317/T,TO-220]\" as an image file.");
    EXPECT_TRUE(wxFileExists(map + wxS("/een.png")));
    EXPECT_FALSE(wxFileExists(map + wxS("/twee.png")));
    // No extension typed: the filter's is added.
    ASSERT_TRUE(wxFileExists(map + wxS("/drie.png")));
    EXPECT_EQ(StreepjesKodeProef::leesTerug(wxImage(map + wxS("/drie.png"))),
              std::vector<std::string>{"EAN-13:4006381333931"});
    // The folder last saved to is remembered, and an empty name gives it back.
    EXPECT_EQ(s(app.geefDataBestandNaam(wxEmptyString).GetPath()), s(map));
}

TEST_F(BeheerTest, VerwijderenHerlaadtEenKeer)
{
    bouwBeheer();
    genereerVoor({"LM317/T", "NE555"});
    ASSERT_EQ(aantalMetKode(), 2);
    // Generating has already reloaded the grid once; from zero, the count below belongs to the
    // deletion alone.
    haak.herladen = 0;

    beheer->vulLijst(kies({"LM317/T", "NE555", "BC547"}));
    EXPECT_EQ(ikoon(0), MaakStreepjesKode::IKOON_OK);
    klik(wxID_SELECTALL);
    EXPECT_TRUE(aan(wxID_DELETE));
    klik(wxID_DELETE);
    EXPECT_EQ(aantalMetKode(), 0);
    // Three rows are selected and two of them lose a picture, but the grid is reloaded once for
    // the whole run.
    EXPECT_EQ(haak.herladen, 1);
    for (long rij = 0; rij < 3; ++rij)
        EXPECT_EQ(ikoon(rij), MaakStreepjesKode::IKOON_GEEN);
    // The selection is cleared afterwards.
    EXPECT_EQ(beheer->geefLijst()->GetSelectedItemCount(), 0);
    EXPECT_FALSE(aan(wxID_PRINT));
}

TEST_F(BeheerTest, SluitenVerbergtAlleenDeSluitKnopWistDeLijst)
{
    bouwBeheer();
    beheer->vulLijst(kies({"LM317/T", "NE555"}));
    // The title bar's close only hides, through the window's command.
    beheer->Close();
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(haak.schakelingen, 1);
    EXPECT_FALSE(beheer->IsShown());
    EXPECT_EQ(beheer->geefLijst()->GetItemCount(), 2);

    // Closing goes through a command that switches visibility. On a window that is still hidden,
    // the next close would show it instead.
    beheer->Show();
    MorvikTest::verwerkEvents(50);
    ASSERT_TRUE(beheer->IsShown());
    klik(wxID_CLOSE);
    EXPECT_EQ(haak.schakelingen, 2);
    EXPECT_FALSE(beheer->IsShown());
    // The window is hidden by the same command as before; the emptied list is what sets the button
    // apart from the title bar.
    EXPECT_EQ(beheer->geefLijst()->GetItemCount(), 0);
}

TEST_F(BeheerTest, KoderingTypeBlijftBewaard)
{
    bouwBeheer();
    beheer->koderingTypeKeuze->SetSelection(29);
    beheer->Destroy();
    // The value is written when the window is really deleted, which happens during event
    // processing and not in Destroy itself.
    MorvikTest::verwerkEvents(50);
    long bewaard = -1;
    ZembrelWxConfig* config = app.geefConfig();
    EXPECT_TRUE(config->Read(wxS("/Operationeel/Streepjeskode/koderingType"), &bewaard));
    EXPECT_EQ(bewaard, 29);
    bouwBeheer();
    EXPECT_EQ(beheer->koderingTypeKeuze->GetSelection(), 29);
    // The row in the choice is not the number zint uses: row 29 stands for symbology 13 and row 0
    // for 68. Only the row is saved.
    EXPECT_EQ(beheer->geefStreepjesKode().geefSymbool()->symbology, 13);
    beheer->Destroy();
    MorvikTest::verwerkEvents(50);

    // A hand-edited value outside the table is the first row.
    for (long fout : {66L, -1L, 100000L})
    {
        // Written only after the previous manager is gone, because its saving on deletion would
        // overwrite this value.
        config->Write(wxS("/Operationeel/Streepjeskode/koderingType"), fout);
        bouwBeheer();
        EXPECT_EQ(beheer->koderingTypeKeuze->GetSelection(), 0) << fout;
        EXPECT_EQ(beheer->geefStreepjesKode().geefSymbool()->symbology, 68) << fout;
        beheer->Destroy();
        MorvikTest::verwerkEvents(50);
    }
}

// The window fits a small screen, with the list filled.
TEST_F(BeheerTest, PastOp800x600)
{
    bouwBeheer();
    // Three of the four items get a picture, so the list is measured and drawn with both kinds of
    // status icon.
    genereerVoor({"LM317/T", "NE555", "<b>&"});
    beheer->vulLijst(kies({"LM317/T", "NE555", "BC547", "<b>&"}));
    ASSERT_EQ(beheer->geefLijst()->GetItemCount(), 4);
    // The list paints its rows when the toolkit is idle.
    MorvikTest::verwerkEvents(300);
    const wxSize grootte = beheer->GetSize();
    EXPECT_LE(grootte.x, 800);
    EXPECT_LE(grootte.y, 600);
    beheer->Refresh();
    MorvikTest::verwerkEvents(150);
    ASSERT_TRUE(MorvikTest::bewaarSchermafdruk(beheer, schermafdrukPad("streepjeskodebeheer_lijst")));
}
}
