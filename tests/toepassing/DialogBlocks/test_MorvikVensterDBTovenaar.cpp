// The wizard command: what the wizard adds to a database that was open
// goes back unless it ends with Finish, in the transaction mode found; no
// save point without a database; the demonstration database when asked
// for; the menu command and its rule.

#include "verzamelingVensterProef.h"
#include "../vensterOpdrachtProef.h"

#include "../tovenaarProef.h"
#include "nieuweverzameling.h"

#include <wx/msgdlg.h>

#include <optional>

namespace MORVIK_PROEF_BESTAND
{

using namespace VerzamelingProef;
using namespace TovenaarProef;

namespace
{
    // The collection dialog answered OK with a label typed.
    Antwoord<NieuweVerzameling> nieuweVerzameling(const char* label)
    {
        return Antwoord<NieuweVerzameling>([label](NieuweVerzameling* dialoog) {
            dialoog->naamVeld->ChangeValue(wxString::FromUTF8(label));
            dialoog->beschrijvingVeld->ChangeValue(wxS("from the wizard"));
            return int(wxID_OK);
        });
    }

    // Adds a collection on page 4A.
    void voegVerzamelingToe(MorvikTovenaar& tovenaar, const char* label)
    {
        ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina4A));
        bool geklikt = false;
        wxTEST_DIALOG(geklikt = DialoogProef::klik(tovenaar.pagina4A, ID_TOVENAAR_MAAKVERZAMELING),
                      nieuweVerzameling(label));
        EXPECT_TRUE(geklikt);
    }

    class TovenaarVensterTest : public VensterTest
    {
    protected:
        int aantal(const char* label)
        {
            return getal(wxString::Format("select count(*) from verzamelingen where label = '%s'", label));
        }

        void sluitDatabase()
        {
            venster->morvikStop(false);
            app.sluit();
            ASSERT_FALSE(app.isOpen());
        }

        bool ingeschakeld(int id) { return VensterOpdrachtProef::ingeschakeld(venster, id); }
    };
}

// DB open before, the wizard's end -> result, collection kept, transaction
// mode and save points as before.
TEST_F(TovenaarVensterTest, OpenDatabaseTerugBijAnnulerenBehoudenBijVoltooien)
{
    struct Geval
    {
        bool gebruikersSavepoint;
        bool voltooien;
        int resultaat;
        int verzamelingen;
    };
    const Geval gevallen[] = {
        {false, false, 1, 0},
        {false, true, 0, 1},
        {true, false, 1, 0},
        {true, true, 0, 1},
    };
    int nummer = 0;
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(nummer);
        if (geval.gebruikersSavepoint)
            zetGebruikersSavepoint();
        const int modus = app.geefTransaktieModus();
        const wxArrayString stapel = app.geefSavepointStapel();
        const std::string label = "Herbs" + std::to_string(nummer++);
        bool inSavepoint = false;
        bijVolgendeTovenaar([&](MorvikTovenaar& tovenaar) {
            inSavepoint = app.geefSavepointStapel().Index(wxS("TovenaarTransaktie")) != wxNOT_FOUND;
            // The database buttons and the toggle stay off throughout.
            ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina3));
            for (int id : {ID_TOVENAAR_MAAKDATABASE, ID_TOVENAAR_MAAKMEMDATABASE, ID_TOVENAAR_LAADDEMO})
                EXPECT_FALSE(DialoogProef::isAan(tovenaar.pagina3, id)) << id;
            voegVerzamelingToe(tovenaar, label.c_str());
            EXPECT_EQ(aantal(label.c_str()), 1);
            if (geval.voltooien)
                voltooi(tovenaar);
            else
                annuleer(tovenaar);
        });
        EXPECT_EQ(venster->voerTovenaarUit(), geval.resultaat);
        EXPECT_TRUE(inSavepoint);
        EXPECT_EQ(aantal(label.c_str()), geval.verzamelingen);
        EXPECT_EQ(app.geefTransaktieModus(), modus);
        EXPECT_EQ(app.geefSavepointStapel(), stapel);
        // The other collections are untouched.
        EXPECT_EQ(aantal("Resistors"), 1);
    }
}

TEST_F(TovenaarVensterTest, ZonderDatabaseGeenSavepointEnDeNieuweBlijft)
{
    sluitDatabase();
    bool ooitSavepoint = false;
    bijVolgendeTovenaar([&](MorvikTovenaar& tovenaar) {
        ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina3));
        ASSERT_TRUE(DialoogProef::klik(tovenaar.pagina3, ID_TOVENAAR_MAAKMEMDATABASE));
        ooitSavepoint |= !app.geefSavepointStapel().empty();
        voegVerzamelingToe(tovenaar, "Herbs");
        ooitSavepoint |= !app.geefSavepointStapel().empty();
        annuleer(tovenaar);
    });
    EXPECT_EQ(venster->voerTovenaarUit(), 1);
    EXPECT_FALSE(ooitSavepoint);
    ASSERT_TRUE(app.isOpen());
    EXPECT_TRUE(app.isGeheugenDB());
    EXPECT_EQ(aantal("Herbs"), 1);
    EXPECT_TRUE(app.geefSavepointStapel().empty());
}

TEST_F(TovenaarVensterTest, DemoGevraagdWordtGebouwdVoordatDeOpdrachtTerugkeert)
{
    sluitDatabase();
    wxString titel;
    Antwoord<wxMessageDialog> bericht([&](wxMessageDialog* dialoog) {
        titel = dialoog->GetTitle();
        return int(wxID_OK);
    });
    std::optional<VeiligeDialoogHaak> haak;
    bijVolgendeTovenaar([&](MorvikTovenaar& tovenaar) {
        ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina3));
        drukDemo(tovenaar, true);
        // The demonstration's information box, after the wizard closed.
        haak.emplace(__FILE__, __LINE__, __WXFUNCTION__);
        haak->AddExpectation(bericht);
        annuleer(tovenaar);
    });
    EXPECT_EQ(venster->voerTovenaarUit(), 1);
    ASSERT_TRUE(haak.has_value());
    haak->CheckUnmetExpectations();
    haak.reset();
    EXPECT_EQ(s(titel), "Morvik demonstration mode");
    ASSERT_TRUE(app.isOpen());
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen")), 3);
    EXPECT_EQ(venster->geefGrid()->GetNumberRows() > 0, true);
}

// The wizard from the menu shows the database it made in the window,
// whether it was finished or cancelled after the collection was made.
TEST_F(TovenaarVensterTest, MenuOpdrachtStartDeNieuweDatabaseInHetVenster)
{
    // With a database open the command is off.
    EXPECT_FALSE(ingeschakeld(10098));
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("tovenaar-menu"));
    struct Geval
    {
        bool inBestand;
        bool voltooien;
    };
    int nummer = 0;
    for (const Geval& geval : {Geval{false, true}, Geval{false, false}, Geval{true, false}})
    {
        SCOPED_TRACE(nummer);
        sluitDatabase();
        ASSERT_TRUE(ingeschakeld(10098));
        const wxString pad = map + wxString::Format(wxS("/nieuw%d.dbmk"), nummer++);

        wxRect vlak;
        bijVolgendeTovenaar([&](MorvikTovenaar& tovenaar) {
            vlak = tovenaar.GetScreenRect();
            ASSERT_TRUE(gaNaar(tovenaar, tovenaar.pagina3));
            if (geval.inBestand)
            {
                wxTEST_DIALOG(DialoogProef::klik(tovenaar.pagina3, ID_TOVENAAR_MAAKDATABASE), KiesBestand(pad));
            }
            else
            {
                ASSERT_TRUE(DialoogProef::klik(tovenaar.pagina3, ID_TOVENAAR_MAAKMEMDATABASE));
            }
            voegVerzamelingToe(tovenaar, "Herbs");
            if (geval.voltooien)
                voltooi(tovenaar);
            else
                annuleer(tovenaar);
        });
        wxCommandEvent menu(wxEVT_MENU, 10098);
        menu.SetEventObject(venster);
        venster->ProcessWindowEvent(menu);
        MorvikTest::verwerkEvents(50);

        ASSERT_TRUE(app.isOpen());
        EXPECT_EQ(app.isGeheugenDB(), !geval.inBestand);
        EXPECT_EQ(aantal("Herbs"), 1);
        // The window shows the new database: the grid in place of the idle
        // picture, its collection in the choice.
        EXPECT_TRUE(venster->geefGrid()->IsShownOnScreen());
        EXPECT_EQ(venster->geefGridBasis()->geefModus(), 0);
        EXPECT_NE(venster->verzamelingProjektKeuze->FindString(wxS("Herbs")), wxNOT_FOUND);
        EXPECT_FALSE(ingeschakeld(10098));
        if (!geval.voltooien)
        {
            EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(
                venster, schermafdrukPad(geval.inBestand ? "tovenaar_menu_bestand" : "tovenaar_menu_geheugen")));
        }

        // Opened over the middle of the main window.
        const wxRect hoofd = venster->GetScreenRect();
        EXPECT_NEAR(vlak.x + vlak.width / 2, hoofd.x + hoofd.width / 2, 10);
        EXPECT_NEAR(vlak.y + vlak.height / 2, hoofd.y + hoofd.height / 2, 10);
    }
}
}
