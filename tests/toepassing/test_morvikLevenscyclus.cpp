// Creating collections and projects: the first free numbers, everything
// made at once or nothing, and a deletion that leaves the file as it was.

#include "levenscyclusProef.h"

namespace MORVIK_PROEF_BESTAND
{

using LevenscyclusProef::nieuwProjekt;
using LevenscyclusProef::nieuweVerzameling;
using LezersProef::s;
using LezersProef::Teksten;
using LezersProef::w;

TEST_F(Levenscyclus, VrijeNummersZijnDeEersteOngebruikte)
{
    struct Geval
    {
        std::vector<int> bestaand;
        int verwacht;
    };
    // Komponenten0 already exists from the fixture.
    const Geval gevallen[] = {{{}, 1}, {{2, 3}, 1}, {{1}, 2}, {{1, 2, 4}, 3}};
    for (const Geval& geval : gevallen)
    {
        for (int n : geval.bestaand)
            verzameling(n, (std::string("C") + std::to_string(n)).c_str());
        wxString tabel, zicht;
        EXPECT_EQ(app.geefVrijeVerzamelingNaam(tabel, zicht, wxEmptyString), geval.verwacht);
        EXPECT_EQ(s(tabel), "komponenten" + std::to_string(geval.verwacht));
        EXPECT_EQ(s(zicht), "kompZicht" + std::to_string(geval.verwacht));
        for (int n : geval.bestaand)
        {
            sql(wxString::Format(wxS("delete from verzamelingen where naam=='komponenten%d'"), n));
            sql(wxString::Format(wxS("drop table komponenten%d"), n));
        }
    }

    // A table left behind without its row is not free.
    sql(wxS("create table komponenten1(x)"));
    wxString tabel, zicht;
    EXPECT_EQ(app.geefVrijeVerzamelingNaam(tabel, zicht, wxEmptyString), 2);

    // Projects: none yet, then 0 and 1 taken.
    wxString totaal;
    app.geefVrijeProjektNaam(tabel, zicht, totaal);
    EXPECT_EQ(s(tabel + wxS("|") + zicht + wxS("|") + totaal), "projekt0|projektZicht0|projektTotaalZicht0");
    projekt(0, "A");
    projekt(1, "B");
    app.geefVrijeProjektNaam(tabel, zicht, totaal);
    EXPECT_EQ(s(tabel + wxS("|") + zicht + wxS("|") + totaal), "projekt2|projektZicht2|projektTotaalZicht2");
}

TEST_F(Levenscyclus, VerzamelingMakenEnVerwijderenLaatHetSchemaZoalsHetWas)
{
    const Teksten voor = schema();
    LogVanger log;

    Verzameling v = nieuweVerzameling("Seed's box");
    v.universeel = true;
    ASSERT_EQ(app.voegToeVerzameling(v, 1), 0) << log.alles();
    EXPECT_EQ(s(v.naam), "komponenten1");
    EXPECT_EQ(s(v.zicht), "kompZicht1");
    EXPECT_EQ(s(app.geefHuidigeVerzamelingNaam()), "komponenten1");
    // The record's own preferences are not used for a new row.
    EXPECT_EQ(rijen(wxS("select label,zicht,soort,beschrijving,valutasymbool,toonKolommen,sorteerKolom,"
                        "leverancier is null,zoekmachine is null,universeel,maakDatum==date('now','localtime') "
                        "from verzamelingen where naam=='komponenten1'")),
              Teksten{"Seed's box|kompZicht1|2|What's in the drawers|EUR|65535|65|1|1|1|1"});
    for (const char* objekt : {"komponenten1", "kompZicht1", "kompAfbeeldingZicht1", "projektKompZicht1", "komponenten1Index"})
        EXPECT_EQ(getal(wxString::Format(wxS("select count(*) from sqlite_master where name=='%s'"), objekt)), 1) << objekt;
    // The new collection is in the union at once.
    item(1, "Basil", 1, 1, 1, 3, 1.0);
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingTotaalOverZichtZicht where verzameling=='Seed''s box'")), 1);
    sql(wxS("delete from komponenten1"));

    ASSERT_EQ(app.verwijderVerzamelingMetLabel(w("Seed's box"), 0, 0), 0) << log.alles();
    EXPECT_EQ(verschil(voor, schema()), "");
    EXPECT_TRUE(app.geefHuidigeVerzamelingNaam().empty());
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
}

TEST_F(Levenscyclus, ProjektMakenEnVerwijderenLaatHetSchemaZoalsHetWas)
{
    const Teksten voor = schema();
    LogVanger log;

    Projekt p = nieuwProjekt("Bob's amp");
    ASSERT_EQ(app.voegToeProjekt(p, 1, 1), 0) << log.alles();
    EXPECT_EQ(s(p.naam), "projekt0");
    EXPECT_EQ(s(p.zicht), "projektZicht0");
    EXPECT_EQ(rijen(wxS("select label,beschrijving,kommentaarLabel,toonKolommen,sorteerKolom from projekten")),
              Teksten{"Bob's amp|It's loud|c1|16777215|65"});
    for (const char* objekt : {"projekt0", "projektZicht0", "projektTotaalZicht0", "projektMinEenhedenZicht0"})
        EXPECT_EQ(getal(wxString::Format(wxS("select count(*) from sqlite_master where name=='%s'"), objekt)) +
                      getal(wxString::Format(wxS("select count(*) from sqlite_temp_master where name=='%s'"), objekt)),
                  1)
            << objekt;

    // A second project may not share the label: nothing is made for it.
    Projekt tweede = nieuwProjekt("Bob's amp");
    EXPECT_EQ(app.voegToeProjekt(tweede, 1, 1), 1);
    EXPECT_TRUE(tweede.naam.empty());
    EXPECT_EQ(getal(wxS("select count(*) from projekten")), 1);

    ASSERT_EQ(app.verwijderProjekt(w("Bob's amp"), 1), 0) << log.alles();
    EXPECT_EQ(verschil(voor, schema()), "");
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
}

TEST_F(Levenscyclus, BezetLabelMaaktNiets)
{
    const Teksten voor = schema();
    const Teksten inhoudVoor = inhoud();
    Verzameling v = nieuweVerzameling("Parts");
    EXPECT_EQ(app.voegToeVerzameling(v, 1), 1);
    EXPECT_TRUE(v.naam.empty());
    EXPECT_EQ(verschil(voor, schema()), "");
    EXPECT_EQ(inhoud(), inhoudVoor);

    // An unknown type is refused with a message, and nothing is made.
    LogVanger log;
    Verzameling onbekend = nieuweVerzameling("New", "No such type");
    EXPECT_EQ(app.voegToeVerzameling(onbekend, 1), 2);
    EXPECT_TRUE(log.bevat(wxS("\"No such type\""))) << log.alles();
    EXPECT_EQ(verschil(voor, schema()), "");
}


TEST_F(Levenscyclus, MislukkingHalverwegeLaatNietsAchter)
{
    const Teksten voor = schema();
    const Teksten inhoudVoor = inhoud();
    LogVanger log;

    // The index name of the next collection is taken by a table: the index
    // fails after the row, table, trigger and views were made.
    sql(wxS("create table komponenten1Index(x)"));
    const Teksten metBlokkade = schema();
    Verzameling v = nieuweVerzameling("Herbs");
    EXPECT_EQ(app.voegToeVerzameling(v, 1), 2);
    EXPECT_EQ(verschil(metBlokkade, schema()), "");
    EXPECT_EQ(inhoud(), inhoudVoor);
    sql(wxS("drop table komponenten1Index"));

    // A project whose picture cannot be stored: row, table and views go again.
    sql(wxS("create trigger geenBeeld after update of afbeelding on projekten begin select raise(abort,'no'); end"));
    Projekt p = nieuwProjekt("Amp");
    p.afbeelding = wxImage(20, 20);
    p.afbeelding.SetType(wxBITMAP_TYPE_PNG);
    EXPECT_EQ(app.voegToeProjekt(p, 1, 1), 2);
    EXPECT_TRUE(p.naam.empty());
    sql(wxS("drop trigger geenBeeld"));
    EXPECT_EQ(verschil(voor, schema()), "");
    EXPECT_EQ(inhoud(), inhoudVoor);
}
}
