// The project dialog: labels in use refused (exactly, letter case counts,
// also in edit mode and when the check fails), the record it hands back
// with its comment captions and no placeholder picture, and what adding a
// project with a used label does.

#include "verzamelingDialoogProef.h"

#include "nieuwprojekt.h"

#include <wx/textctrl.h>

namespace MORVIK_PROEF_BESTAND
{

using LevenscyclusProef::nieuwProjekt;
using LezersProef::s;
using LezersProef::Teksten;
using LezersProef::w;
using namespace VerzamelingDialoogProef;

namespace
{
    void vulIn(NieuwProjekt& dialoog, const wxString& naam, const wxString& beschrijving)
    {
        dialoog.naamVeld->ChangeValue(naam);
        dialoog.beschrijvingVeld->ChangeValue(beschrijving);
    }
}

class ProjektDialoogTest : public VerzamelingDialoogTest
{
protected:
    void SetUp() override
    {
        VerzamelingDialoogTest::SetUp();
        Projekt amp = nieuwProjekt("Amp 50%");
        ASSERT_EQ(app.voegToeProjekt(amp, 1, 1), 0);
    }
};

TEST_F(ProjektDialoogTest, BestaandLabelGeweigerdAndereHoofdlettersNiet)
{
    NieuwProjekt dialoog(frame, &app, false);
    dialoog.Show();
    EXPECT_FALSE(aan(&dialoog, wxID_OK));
    vulIn(dialoog, wxS("Amp 50%"), wxS("Louder"));
    EXPECT_TRUE(aan(&dialoog, wxID_OK));
    LogVanger log;
    klik(&dialoog, wxID_OK);
    ASSERT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    EXPECT_EQ(s(log.regels()[0].tekst),
              "A project with the name \"Amp 50%\" already exists in the current database.\nPlease enter a new name.");
    EXPECT_EQ(s(dialoog.naamVeld->GetValue()), "Amp 50%");
    EXPECT_TRUE(dialoog.IsShown());
    EXPECT_TRUE(aan(&dialoog, wxID_OK));

    // The comment captions may be empty; another letter case is another name.
    dialoog.kommentaarVeld->Clear();
    dialoog.naamVeld->ChangeValue(wxS("AMP 50%"));
    EXPECT_TRUE(aan(&dialoog, wxID_OK));
    klik(&dialoog, wxID_OK);
    EXPECT_EQ(dialoog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    Projekt nieuw = dialoog.geefProjekt();
    ASSERT_EQ(app.voegToeProjekt(nieuw, 1, 1), 0) << log.alles();
    EXPECT_EQ(rijen(wxS("select label,kommentaarLabel from projekten order by id")),
              (Teksten{"Amp 50%|c1", "AMP 50%|"}));
}

TEST_F(ProjektDialoogTest, OnaangerakteRijenEnGeenAfbeeldingInDeDatabase)
{
    NieuwProjekt dialoog(frame, &app, false);
    vulIn(dialoog, wxS("Clock"), wxS("Ticks"));
    Projekt p = dialoog.geefProjekt();
    EXPECT_EQ(s(p.label), "Clock");
    EXPECT_EQ(s(p.beschrijving), "Ticks");
    EXPECT_EQ(s(p.kommentaarLabel), "Commentary");
    EXPECT_EQ(s(p.kommentaar2Label), "Remark 1");
    EXPECT_EQ(s(p.kommentaar3Label), "Remark 2");
    EXPECT_TRUE(p.naam.empty());
    EXPECT_FALSE(p.maakDatum.IsValid());
    // The placeholder is drawn, never handed out.
    EXPECT_FALSE(p.afbeelding.IsOk());
    ASSERT_EQ(app.voegToeProjekt(p, 1, 1), 0);
    EXPECT_EQ(getal(wxS("select count(*) from projekten where label=='Clock' and afbeelding is null")), 1);

    // Set and cleared again: no picture either.
    dialoog.laadAfbeelding(vlak(40, 40));
    EXPECT_TRUE(dialoog.geefProjekt().afbeelding.IsOk());
    klik(&dialoog, wxID_CLEAR);
    EXPECT_FALSE(dialoog.geefProjekt().afbeelding.IsOk());
    EXPECT_EQ(dialoog.geefAfbeeldingGezet(), 0);
}

TEST_F(ProjektDialoogTest, ZetProjektMetAfbeeldingZetDeKnoppen)
{
    Projekt opgeslagen = app.geefProjekt(1, wxS("Amp 50%"), 1);
    opgeslagen.afbeelding = vlak(150, 150, 20, 160, 60);
    NieuwProjekt dialoog(frame, &app, true);
    dialoog.zetProjekt(opgeslagen);
    EXPECT_EQ(s(dialoog.kommentaar2Veld->GetValue()), "c2");
    EXPECT_EQ(dialoog.geefAfbeeldingGezet(), 1);
    EXPECT_FALSE(aan(&dialoog, wxID_OPEN));
    EXPECT_TRUE(aan(&dialoog, wxID_SAVEAS));
    EXPECT_TRUE(aan(&dialoog, wxID_CLEAR));
    const wxImage terug = dialoog.geefProjekt().afbeelding;
    ASSERT_TRUE(terug.IsOk());
    EXPECT_EQ(terug.GetType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(terug.GetRed(5, 5), 20);

    // A record without a picture keeps the placeholder.
    NieuwProjekt leeg(frame, &app, true);
    leeg.zetProjekt(app.geefProjekt(1, wxS("Amp 50%"), 1));
    EXPECT_EQ(leeg.geefAfbeeldingGezet(), 0);
    EXPECT_TRUE(aan(&leeg, wxID_OPEN));
    EXPECT_FALSE(aan(&leeg, wxID_SAVEAS));

    dialoog.Show();
    MorvikTest::verwerkEvents(200);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(&dialoog, schermafdrukPad("nieuwProjekt_met_afbeelding")));
    EXPECT_LE(dialoog.GetSize().x, 800);
    EXPECT_LE(dialoog.GetSize().y, 600);
}

TEST_F(ProjektDialoogTest, BewerkenWeigertAnderLabelEnNeemtHetEigen)
{
    Projekt clock = nieuwProjekt("Clock");
    ASSERT_EQ(app.voegToeProjekt(clock, 1, 1), 0);
    NieuwProjekt dialoog(frame, &app, true);
    dialoog.zetProjekt(app.geefProjekt(1, wxS("Clock"), 1));
    dialoog.Show();
    dialoog.naamVeld->ChangeValue(wxS("Amp 50%"));
    LogVanger log;
    klik(&dialoog, wxID_OK);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    EXPECT_EQ(s(dialoog.naamVeld->GetValue()), "Amp 50%");

    dialoog.naamVeld->ChangeValue(wxS("Clock"));
    klik(&dialoog, wxID_OK);
    EXPECT_EQ(dialoog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
}

TEST_F(ProjektDialoogTest, MislukteLabelLezingWeigertDeNaam)
{
    sql(wxS("drop view projektenZicht"));
    sql(wxS("create view projektenZicht as select 1 as x"));
    NieuwProjekt dialoog(frame, &app, false);
    dialoog.Show();
    vulIn(dialoog, wxS("Robot"), wxS("Walks"));
    LogVanger log;
    klik(&dialoog, wxID_OK);
    EXPECT_TRUE(log.bevat(wxS("SQLite3 error"))) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("Morvik could not check whether a project with the name \"Robot\" already exists.")))
        << log.alles();
    EXPECT_EQ(s(dialoog.naamVeld->GetValue()), "Robot");
    EXPECT_NE(dialoog.GetReturnCode(), wxID_OK);

    // Adding refuses too instead of counting the label as free.
    Projekt p = nieuwProjekt("Amp 50%");
    EXPECT_EQ(app.voegToeProjekt(p, 1, 1), 2);
    EXPECT_EQ(getal(wxS("select count(*) from projekten")), 1);
}

TEST_F(ProjektDialoogTest, ToevoegenWeigertGebruiktLabel)
{
    const Teksten voor = schema();
    Projekt p = nieuwProjekt("Amp 50%");
    EXPECT_EQ(app.voegToeProjekt(p, 1, 1), 1);
    EXPECT_TRUE(p.naam.empty());
    EXPECT_EQ(verschil(voor, schema()), "");
    EXPECT_EQ(getal(wxS("select count(*) from projekten")), 1);
}
}
