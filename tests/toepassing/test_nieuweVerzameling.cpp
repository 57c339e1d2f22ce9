// The collection dialog: new, duplicate and edit on a started database;
// labels in use refused (also when the check itself fails), the type
// choice, the currency, the record it hands back, and typing into it.

#include "verzamelingDialoogProef.h"
#include "programmaProef.h"

#include "nieuweverzameling.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/ctrlsub.h>
#include "valutaKeuzeDialoog.h"
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

namespace MORVIK_PROEF_BESTAND
{

using LevenscyclusProef::nieuweVerzameling;
using LezersProef::s;
using LezersProef::Teksten;
using LezersProef::w;
using namespace VerzamelingDialoogProef;

namespace
{
    Teksten keuzes(const wxChoice* keuze)
    {
        Teksten uit;
        for (unsigned int i = 0; i < keuze->GetCount(); ++i)
            uit.push_back(s(keuze->GetString(i)));
        return uit;
    }

    bool biedt(const wxChoice* keuze, const char* naam)
    {
        const Teksten lijst = keuzes(keuze);
        return std::find(lijst.begin(), lijst.end(), naam) != lijst.end();
    }

    void vulIn(NieuweVerzameling& dialoog, const wxString& naam, const wxString& beschrijving)
    {
        dialoog.naamVeld->ChangeValue(naam);
        dialoog.beschrijvingVeld->ChangeValue(beschrijving);
    }
}

TEST_F(VerzamelingDialoogTest, NieuwBeginToestandEnOkAlleenMetNaamSamenvattingEnSoort)
{
    const Valuta vorige = app.geefValuta();
    app.zetValuta(Valuta(wxS("CHF"), wxS("Swiss Franc"), wxS("SFr")));
    NieuweVerzameling dialoog(frame, &app, false);
    app.zetValuta(vorige);
    EXPECT_FALSE(biedt(dialoog.soortKeuze, "All collections"));
    EXPECT_TRUE(biedt(dialoog.soortKeuze, "Electronic parts"));
    EXPECT_EQ(dialoog.soortKeuze->GetSelection(), 0);
    EXPECT_EQ(keuzes(dialoog.soortKeuze).size(), app.geefAlleToepassingSoorten(0, 0).size() - 1);
    EXPECT_EQ(s(dialoog.valutaLabel->GetLabel()), "SFr");
    // "Parts" exists, so the gallery button is there.
    EXPECT_TRUE(dialoog.vindKnop->IsShown());
    EXPECT_EQ(dialoog.geefAfbeeldingGezet(), 0);

    EXPECT_FALSE(aan(&dialoog, wxID_OK));
    vulIn(dialoog, wxS("Herbs"), wxEmptyString);
    EXPECT_FALSE(aan(&dialoog, wxID_OK));
    vulIn(dialoog, wxEmptyString, wxS("Seeds"));
    EXPECT_FALSE(aan(&dialoog, wxID_OK));
    vulIn(dialoog, wxS("Herbs"), wxS("Seeds"));
    EXPECT_TRUE(aan(&dialoog, wxID_OK));
    dialoog.soortKeuze->SetSelection(wxNOT_FOUND);
    EXPECT_FALSE(aan(&dialoog, wxID_OK));
}

TEST_F(VerzamelingDialoogTest, ZonderVerzamelingenGeenZoekKnop)
{
    ASSERT_EQ(app.verwijderVerzamelingMetLabel(wxS("Parts"), 0, 1), 0);
    NieuweVerzameling dialoog(frame, &app, false);
    EXPECT_FALSE(dialoog.vindKnop->IsShown());
}

TEST_F(VerzamelingDialoogTest, BestaandLabelMetProcentWordtLetterlijkGeweigerd)
{
    Verzameling bestaand = nieuweVerzameling("50% off");
    ASSERT_EQ(app.voegToeVerzameling(bestaand, 1), 0);

    NieuweVerzameling dialoog(frame, &app, false);
    dialoog.Show();
    vulIn(dialoog, wxS("50% off"), wxS("Sale"));
    LogVanger log;
    klik(&dialoog, wxID_OK);
    ASSERT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    EXPECT_EQ(s(log.regels()[0].tekst),
              "A collection with the name \"50% off\" already exists in the current database.\nPlease enter a new name.");
    EXPECT_EQ(s(dialoog.naamVeld->GetValue()), "50% off");
    EXPECT_TRUE(dialoog.IsShown());
    EXPECT_NE(dialoog.GetReturnCode(), wxID_OK);
    // The refused name stays for correcting; OK refuses it again.
    EXPECT_TRUE(aan(&dialoog, wxID_OK));

    // A free name ends the dialog with OK.
    dialoog.naamVeld->ChangeValue(wxS("50 off"));
    klik(&dialoog, wxID_OK);
    EXPECT_EQ(dialoog.GetReturnCode(), wxID_OK);
    EXPECT_FALSE(dialoog.IsShown());
    EXPECT_EQ(s(dialoog.geefVerzameling().label), "50 off");
}

TEST_F(VerzamelingDialoogTest, MislukteControleWeigertDeNaam)
{
    // The view the check reads is broken: the name cannot be checked.
    sql(wxS("drop view temp.verzamelingenTotaalZicht"));
    sql(wxS("create temporary view verzamelingenTotaalZicht as select 1 as x"));
    NieuweVerzameling dialoog(frame, &app, false);
    dialoog.Show();
    vulIn(dialoog, wxS("Herbs"), wxS("Seeds"));
    LogVanger log;
    klik(&dialoog, wxID_OK);
    EXPECT_TRUE(log.bevat(wxS("SQLite3 error"))) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("Morvik could not check whether a collection with the name \"Herbs\" already exists.")))
        << log.alles();
    EXPECT_EQ(s(dialoog.naamVeld->GetValue()), "Herbs");
    EXPECT_TRUE(dialoog.IsShown());
    EXPECT_NE(dialoog.GetReturnCode(), wxID_OK);

    // Adding the collection refuses as well: no second "Parts" slips in.
    Verzameling v = nieuweVerzameling("Parts");
    EXPECT_EQ(app.voegToeVerzameling(v, 1), 2);
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen where label=='Parts'")), 1);
}

TEST_F(VerzamelingDialoogTest, RecordZonderAfbeeldingMetVasteWaarden)
{
    NieuweVerzameling dialoog(frame, &app, false);
    vulIn(dialoog, wxS("Herbs"), wxS("Seeds of the garden"));
    dialoog.soortKeuze->SetStringSelection(wxS("Electronic parts"));
    dialoog.valutaLabel->SetLabel(wxS("EUR"));
    dialoog.universeelKnop->SetValue(true);
    const Verzameling v = dialoog.geefVerzameling();
    EXPECT_TRUE(v.naam.empty());
    EXPECT_TRUE(v.zicht.empty());
    EXPECT_EQ(s(v.label), "Herbs");
    EXPECT_EQ(s(v.beschrijving), "Seeds of the garden");
    EXPECT_EQ(s(v.soort), "Electronic parts");
    EXPECT_EQ(s(v.valutasymbool), "EUR");
    EXPECT_FALSE(v.afbeelding.IsOk());
    EXPECT_EQ(v.toonKolommen, 0xFFFF);
    EXPECT_EQ(v.sorteerKolom, 65);
    EXPECT_EQ(v.zoekmachine, 1);
    EXPECT_TRUE(v.leverancier.empty());
    EXPECT_TRUE(v.universeel);
    const wxDateTime vandaag = wxDateTime::Today();
    EXPECT_EQ(v.maakDatum, vandaag);
    EXPECT_EQ(v.modDatum, vandaag);
    EXPECT_EQ(v.maakDatum.GetHour(), 0);

    // The caller stores it: no picture is stored.
    Verzameling opslaan = v;
    ASSERT_EQ(app.voegToeVerzameling(opslaan, 1), 0);
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen where label=='Herbs' and afbeelding is null")), 1);
}

TEST_F(VerzamelingDialoogTest, VertaaldeSoortenEnDeOpgeslagenNaam)
{
    TijdelijkeVertaling vertaling({{"Electronic parts", "Elektronica"}, {"All collections", "Alle verzamelingen"}});
    NieuweVerzameling dialoog(frame, &app, false);
    EXPECT_FALSE(biedt(dialoog.soortKeuze, "Alle verzamelingen"));
    EXPECT_FALSE(biedt(dialoog.soortKeuze, "All collections"));
    ASSERT_TRUE(dialoog.soortKeuze->SetStringSelection(wxS("Elektronica")));
    EXPECT_EQ(s(dialoog.geefGekozenSoort(false)), "Electronic parts");
    EXPECT_EQ(s(dialoog.geefGekozenSoort(true)), "Elektronica");
    EXPECT_EQ(s(dialoog.geefVerzameling().soort), "Electronic parts");

    // Filling from a record selects its type by the translation.
    Verzameling parts = app.geefVerzameling(1, wxS("Parts"), true);
    dialoog.soortKeuze->SetSelection(0);
    dialoog.zetVerzameling(parts);
    EXPECT_EQ(s(dialoog.soortKeuze->GetStringSelection()), "Elektronica");
}

TEST_F(VerzamelingDialoogTest, DupliceerVultVeldenBehalveDeNaam)
{
    Verzameling kopie = app.geefVerzameling(1, wxS("Parts"), true);
    kopie.naam.clear();
    kopie.zicht.clear();
    kopie.label.clear();
    kopie.beschrijving = wxS("Copied drawers");
    kopie.valutasymbool = wxS("GB\u00A3");
    kopie.universeel = true;
    kopie.afbeelding = vlak(150, 150);
    NieuweVerzameling dialoog(frame, &app, false);
    dialoog.zetVerzameling(kopie);
    EXPECT_TRUE(dialoog.naamVeld->IsEmpty());
    EXPECT_EQ(s(dialoog.beschrijvingVeld->GetValue()), "Copied drawers");
    EXPECT_EQ(dialoog.valutaLabel->GetLabel(), wxString(wxS("GB\u00A3")));
    EXPECT_TRUE(dialoog.universeelKnop->GetValue());
    EXPECT_EQ(s(dialoog.soortKeuze->GetStringSelection()), "Electronic parts");
    EXPECT_EQ(dialoog.geefAfbeeldingGezet(), 1);

    // The typed name goes through the same test as a new one.
    dialoog.Show();
    dialoog.naamVeld->ChangeValue(wxS("Parts"));
    LogVanger log;
    klik(&dialoog, wxID_OK);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    EXPECT_EQ(s(dialoog.naamVeld->GetValue()), "Parts");
}

TEST_F(VerzamelingDialoogTest, OnbekendeSoortHoudtDeEersteGekozen)
{
    NieuweVerzameling dialoog(frame, &app, false);
    const wxString eerste = dialoog.soortKeuze->GetString(0);
    Verzameling vreemd = nieuweVerzameling("Odd", "No such type any more");
    dialoog.zetVerzameling(vreemd);
    EXPECT_EQ(dialoog.soortKeuze->GetSelection(), 0);
    EXPECT_EQ(dialoog.soortKeuze->GetStringSelection(), eerste);
}

TEST_F(VerzamelingDialoogTest, BewerkenWeigertAnderLabelEnNeemtHetEigen)
{
    Verzameling herbs = nieuweVerzameling("Herbs");
    ASSERT_EQ(app.voegToeVerzameling(herbs, 1), 0);
    const Verzameling opgeslagen = app.geefVerzameling(1, wxS("Herbs"), true);

    NieuweVerzameling dialoog(frame, &app, true);
    dialoog.zetVerzameling(opgeslagen);
    dialoog.Show();
    EXPECT_EQ(s(dialoog.naamVeld->GetValue()), "Herbs");

    // Another collection's label.
    dialoog.naamVeld->ChangeValue(wxS("Parts"));
    LogVanger log;
    klik(&dialoog, wxID_OK);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("\"Parts\""))) << log.alles();
    EXPECT_EQ(s(dialoog.naamVeld->GetValue()), "Parts");
    EXPECT_TRUE(dialoog.IsShown());

    // Its own label is fine, and so is a free one; the caller stores it.
    dialoog.naamVeld->ChangeValue(wxS("Herbs"));
    klik(&dialoog, wxID_OK);
    EXPECT_EQ(dialoog.GetReturnCode(), wxID_OK);
    dialoog.SetReturnCode(0);
    dialoog.Show();
    dialoog.naamVeld->ChangeValue(wxS("Garden herbs"));
    klik(&dialoog, wxID_OK);
    EXPECT_EQ(dialoog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();

    Verzameling gewijzigd = dialoog.geefVerzameling();
    gewijzigd.naam = opgeslagen.naam;
    gewijzigd.zicht = opgeslagen.zicht;
    ASSERT_EQ(app.verander(gewijzigd, 1, 0), 0) << log.alles();
    EXPECT_EQ(rijen(wxS("select label from verzamelingen order by id")), (Teksten{"Parts", "Garden herbs"}));
}

TEST_F(VerzamelingDialoogTest, BeheerderKiestSoortEnBiedtNooitAlleVerzamelingen)
{
    wxString terug;
    int antwoord = wxID_OK;
    int geopend = 0;
    MorvikDialoogHaken::zetSoortenBeheer([&](wxWindow* ouder, MorvikApplikatie* applikatie, wxString& soort) {
        ++geopend;
        EXPECT_NE(ouder, nullptr);
        EXPECT_EQ(applikatie, &app);
        // The manager writes its type into the database as it goes.
        if (geopend == 1)
        {
            ToepassingSoort nieuw;
            nieuw.naam = wxS("Tennis courts");
            for (const char* veld : {"Court", "Surface", "Builder", "Place", "Number"})
                nieuw.veldNamen.Add(veld);
            EXPECT_EQ(app.voegToeToepassingSoort(1, nieuw, 0), 0);
        }
        soort = terug;
        return antwoord;
    });

    NieuweVerzameling dialoog(frame, &app, false);
    vulIn(dialoog, wxS("Courts"), wxS("Clay and grass"));
    EXPECT_TRUE(aan(&dialoog, wxID_ADD));
    terug = wxS("tennis COURTS");
    klik(&dialoog, wxID_ADD);
    EXPECT_EQ(geopend, 1);
    EXPECT_TRUE(biedt(dialoog.soortKeuze, "Tennis courts"));
    EXPECT_FALSE(biedt(dialoog.soortKeuze, "All collections"));
    EXPECT_EQ(s(dialoog.soortKeuze->GetStringSelection()), "Tennis courts");
    EXPECT_EQ(s(dialoog.geefVerzameling().soort), "Tennis courts");

    // A type not in the list: nothing selected, OK waits.
    terug = wxS("Gone meanwhile");
    klik(&dialoog, wxID_ADD);
    EXPECT_EQ(dialoog.soortKeuze->GetSelection(), wxNOT_FOUND);
    EXPECT_FALSE(aan(&dialoog, wxID_OK));
    EXPECT_FALSE(biedt(dialoog.soortKeuze, "All collections"));

    // Cancelled: the choice stays as it is.
    dialoog.soortKeuze->SetStringSelection(wxS("Tennis courts"));
    antwoord = wxID_CANCEL;
    terug = wxS("Electronic parts");
    klik(&dialoog, wxID_ADD);
    EXPECT_EQ(s(dialoog.soortKeuze->GetStringSelection()), "Tennis courts");

    // Without a manager the button stays disabled.
    MorvikDialoogHaken::zetSoortenBeheer({});
    EXPECT_FALSE(aan(&dialoog, wxID_ADD));
}

namespace
{
    // The currency dialog answered with a line picked (or not) and a button.
    class KiesValuta : public wxExpectModalBase<ValutaKeuzeDialoog, KiesValuta>
    {
    public:
        KiesValuta(int regel, int antwoord) : regel(regel), antwoord(antwoord) {}

    protected:
        int OnInvoked(ValutaKeuzeDialoog* keuze) const override
        {
            auto* lijst = dynamic_cast<wxItemContainer*>(keuze->FindWindow(ID_VALUTAKEUZE_LIJST));
            EXPECT_NE(lijst, nullptr);
            if (lijst && regel >= 0)
                lijst->SetSelection(regel);
            return antwoord;
        }

    private:
        int regel;
        int antwoord;
    };
}

TEST_F(VerzamelingDialoogTest, ValutaKnopNeemtHetSymboolVanDeKeuze)
{
    NieuweVerzameling dialoog(frame, &app, false);
    const wxString voor = dialoog.valutaLabel->GetLabel();
    wxTEST_DIALOG(klik(&dialoog, ID_KIESVALUTA), KiesValuta(1, wxID_CANCEL));
    EXPECT_EQ(dialoog.valutaLabel->GetLabel(), voor);
    // The user picks the US dollar's line and confirms.
    wxTEST_DIALOG(klik(&dialoog, ID_KIESVALUTA), KiesValuta(1, wxID_OK));
    EXPECT_EQ(s(dialoog.valutaLabel->GetLabel()), "US$");
}

// Typing through the X server: the name field takes letters, digits and
// blanks only.
TEST_F(VerzamelingDialoogTest, GetypteNaamHoudtAlleenLettersCijfersEnSpaties)
{
    NieuweVerzameling dialoog(frame, &app, false, ID_NIEUWEVERZAMELING, wxS("Add a new collection "));
    dialoog.SetTitle(wxS("Morvik verzameling proef"));
    dialoog.Show();
    dialoog.Raise();
    MorvikTest::verwerkEvents(300);
    dialoog.naamVeld->SetFocus();
    MorvikTest::verwerkEvents(100);

    auto voerUit = [](const std::vector<std::string>& argumenten) { return ProgrammaProef::kode(argumenten); };
    ASSERT_EQ(voerUit({"xdotool", "search", "--sync", "--name", "Morvik verzameling proef", "windowfocus", "--sync"}), 0)
        << "xdotool is needed";
    MorvikTest::verwerkEvents(100);
    dialoog.naamVeld->SetFocus();
    MorvikTest::verwerkEvents(100);
    ASSERT_EQ(voerUit({"xdotool", "type", "--delay", "20", "Res%is!tors"}), 0);
    MorvikTest::verwerkEvents(400);
    EXPECT_EQ(s(dialoog.naamVeld->GetValue()), "Resistors");

    dialoog.beschrijvingVeld->ChangeValue(wxS("Carbon film and metal film resistors in the top drawers."));
    dialoog.soortKeuze->SetStringSelection(wxS("Electronic parts"));
    dialoog.geefAfbeeldingVeld().laadAfbeelding(vlak(300, 100, 30, 120, 200));
    dialoog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    MorvikTest::verwerkEvents(200);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(&dialoog, schermafdrukPad("nieuweVerzameling_gevuld")));
    EXPECT_LE(dialoog.GetSize().x, 800);
    EXPECT_LE(dialoog.GetSize().y, 600);
}
}
