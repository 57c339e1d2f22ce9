// The fixed tables and views that the start of a database makes, on fresh
// and on older files.

#include "morvikTestApplikatie.h"

#include "logvanger.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace MORVIK_PROEF_BESTAND
{

using Teksten = std::vector<std::string>;

namespace
{
    const Teksten vasteTabellen = {
        "databaseAlgemeneConfig", "databaseOverzicht", "fabrikanten", "gebruikerToepassingSoorten", "lokaties", "projekten",
        "projektenUitgevoerd", "vasteToepassingSoorten", "verpakkingen", "verzamelingen",
    };
    // Read-only, without the view of item use by projects.
    const Teksten tijdelijkeZichtenAlleenLezen = {
        "databaseAantalKomponentenZicht", "databaseAlgemeneConfigZicht", "databaseMeestRecentOverzichtZicht",
        "databaseOudsteOverzichtZicht", "databaseOverzichtZicht", "fabrikantenHitLijstZicht", "fabrikantenZicht",
        "lokatiesHitLijstZicht", "lokatiesZicht", "projektenTotaalZicht", "projektenUitgevoerdZicht",
        "toepassingSoortenGebruikerZicht", "toepassingSoortenTotaalZicht", "toepassingSoortenVasteTabelZicht",
        "toepassingSoortenZicht", "verpakkingenHitLijstZicht", "verpakkingenZicht", "verzamelingenTotaalZicht",
        "verzamelingenZicht",
    };
    const Teksten tijdelijkeZichten = [] {
        Teksten lijst = tijdelijkeZichtenAlleenLezen;
        lijst.push_back("onderdelenInProjektenZicht");
        std::sort(lijst.begin(), lijst.end());
        return lijst;
    }();

    std::vector<std::string> kolommen(MorvikApplikatie& app, const wxString& naam)
    {
        std::vector<std::string> uit;
        for (const wxString& kolom : app.geefKolomNamen(naam, true))
            uit.push_back(std::string(kolom.utf8_str()));
        return uit;
    }
}

class VasteTabellen : public MorvikDBTest
{
protected:
    // Everything a start leaves behind that a second start could change.
    Teksten momentopname()
    {
        Teksten alles = rijen(wxS("select type, name, sql from sqlite_master order by name"));
        for (const std::string& rij : rijen(wxS("select type, name, sql from sqlite_temp_master order by name")))
            alles.push_back("temp|" + rij);
        for (const char* tabel : {"vasteToepassingSoorten", "gebruikerToepassingSoorten", "databaseAlgemeneConfig"})
            for (const std::string& rij : rijen(wxString(wxS("select * from ")) + tabel))
                alles.push_back(std::string(tabel) + "|" + rij);
        return alles;
    }
};

TEST_F(VasteTabellen, NieuweDatabaseKrijgtPreciesDeVasteTabellenEnZichten)
{
    LogVanger log;
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();

    EXPECT_EQ(objekten(wxS("sqlite_master"), wxS("table")), vasteTabellen);
    EXPECT_EQ(objekten(wxS("sqlite_master"), wxS("view")), Teksten{"projektenZicht"});
    EXPECT_EQ(objekten(wxS("sqlite_temp_master"), wxS("table")), Teksten{"kompAfbeeldingCache"});
    EXPECT_EQ(objekten(wxS("sqlite_temp_master"), wxS("view")), tijdelijkeZichten);

    // The settings row, with the defaults of every column set and sort column.
    EXPECT_EQ(rijen(wxS("select * from databaseAlgemeneConfig")), Teksten{"1|16777215|65|16777215|65"});
    EXPECT_EQ(rijen(wxS("select * from databaseAlgemeneConfigZicht")), Teksten{"16777215|65|16777215|65"});

    // The 22 built-in types with their fixed ids; no user type yet.
    EXPECT_EQ(getal(wxS("select count(*) from vasteToepassingSoorten")), 22);
    EXPECT_EQ(getal(wxS("select min(id) from vasteToepassingSoorten")), 1);
    EXPECT_EQ(getal(wxS("select max(id) from vasteToepassingSoorten")), 22);
    EXPECT_EQ(getal(wxS("select count(*) from gebruikerToepassingSoorten")), 0);
    EXPECT_EQ(getal(wxS("select count(*) from toepassingSoortenZicht")), 22);
    const auto& ingebouwd = MorvikApplikatie::geefIngebouwdeSoorten();
    for (size_t i = 0; i < ingebouwd.size(); ++i)
        EXPECT_EQ(tekst(wxString::Format(wxS("select naam from vasteToepassingSoorten where id==%zu"), i + 1)),
                  std::string(ingebouwd[i].naam.utf8_str()));
    EXPECT_EQ(rijen(wxS("select * from vasteToepassingSoorten where id==2")),
              Teksten{"2|Electronic parts|Part name|Packaging|Manufacturer|Location|Part number|0|"
                      "For the management of a collection of electronic components."});

    // Columns of the views as the grid and the dialogs read them.
    EXPECT_EQ(kolommen(app, wxS("verzamelingenZicht")),
              (Teksten{"naam", "label", "zicht", "soort", "beschrijving", "valutasymbool", "toonKolommen", "sorteerKolom",
                       "leverancier", "zoekmachine", "universeel", "modDatum", "maakDatum"}));
    EXPECT_EQ(kolommen(app, wxS("verzamelingenTotaalZicht")).front(), "id");
    EXPECT_EQ(kolommen(app, wxS("verzamelingenTotaalZicht")).size(), 14u);
    EXPECT_EQ(kolommen(app, wxS("verpakkingenZicht")),
              (Teksten{"naam", "websiteurl", "beschrijving", "afbeelding", "verzamelingsoort"}));
    EXPECT_EQ(kolommen(app, wxS("projektenZicht")),
              (Teksten{"naam", "zicht", "label", "beschrijving", "kommentaarLabel", "kommentaar2Label", "kommentaar3Label",
                       "toonKolommen", "sorteerKolom", "opmerking1", "opmerking2", "maakDatum", "modDatum"}));
    EXPECT_EQ(kolommen(app, wxS("projektenTotaalZicht")).size(), 14u);
    EXPECT_EQ(kolommen(app, wxS("projektenUitgevoerdZicht")),
              (Teksten{"naam", "eenheden", "beschrijving", "uitgevoerdDatum"}));

    // The column lists and insert texts the data operations build on.
    EXPECT_EQ(app.verzamelingenKolomNamen.size(), 17u);
    EXPECT_EQ(app.projektenKolomNamen.size(), 15u);
    EXPECT_EQ(app.uitgevoerdKolomNamen.size(), 5u);
    EXPECT_EQ(app.vasteWaardeKolomNamen[2].size(), 6u);
    EXPECT_EQ(app.insertTekstVasteToepassingSoorten,
              " (naam,vastetabel0,vastetabel1,vastetabel2,vastetabel3,vastetabel4,type,beschrijving) values (?,?,?,?,?,?,?,?)");
    EXPECT_TRUE(app.insertTekstProjekt.StartsWith(wxS(" (naam,zicht,label,")));
    EXPECT_EQ(app.geefTransaktieModus(), 1);
}

TEST_F(VasteTabellen, TweedeStartVeranderdNiets)
{
    ASSERT_EQ(app.startDatabase(), 0);
    const Teksten eerste = momentopname();
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(momentopname(), eerste);

    // The file keeps its tables and projektenZicht; the rest is made again.
    heropen(false);
    EXPECT_TRUE(app.bestaatZicht(wxS("projektenZicht"), false, wxEmptyString));
    EXPECT_FALSE(app.bestaatZicht(wxS("verzamelingenZicht"), true, wxEmptyString));
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(momentopname(), eerste);
}

TEST_F(VasteTabellen, ViewsTonenSoortNaamEnProjektLabel)
{
    ASSERT_EQ(app.startDatabase(), 0);
    ASSERT_EQ(app.execute(wxS("insert into verzamelingen(naam,label,zicht,soort) values('komponenten1','Weerstanden','kompZicht1',5)")), 0);
    ASSERT_EQ(app.execute(wxS("insert into projekten(naam,zicht,label) values('projekt1','projektZicht1','Versterker')")), 0);
    ASSERT_EQ(app.execute(wxS("insert into projektenUitgevoerd(projektid,eenheden,beschrijving,uitgevoerdDatum) "
                              "values(1,3,'eerste serie','2024-12-14')")), 0);

    EXPECT_EQ(rijen(wxS("select naam,label,soort,valutasymbool,toonKolommen,sorteerKolom,zoekmachine,universeel,"
                        "modDatum,maakDatum from verzamelingenZicht")),
              Teksten{"komponenten1|Weerstanden|Books and magazines|US$|16777215|65|1|0|2004-12-17|2006-11-15"});
    EXPECT_EQ(rijen(wxS("select * from projektenUitgevoerdZicht")), Teksten{"Versterker|3|eerste serie|2024-12-14"});
    EXPECT_EQ(rijen(wxS("select label,kommentaarLabel,kommentaar2Label,kommentaar3Label from projektenZicht")),
              Teksten{"Versterker|Commentary|Remark 1|Remark 2"});
    // A negative number of executed units is refused by the table.
    EXPECT_NE(app.execute(wxS("insert into projektenUitgevoerd(projektid,eenheden) values(1,-1)")), 0);
    EXPECT_EQ(app.geefAantalVerzamelingen(), 1);
    EXPECT_EQ(app.geefAantalProjekten(), 1);
}

TEST_F(VasteTabellen, OudereVerzamelingenWordtAangevuld)
{
    // A file of an older version: fewer columns, and the image cache still
    // stored in the file.
    ASSERT_EQ(app.execute(wxS("create table verzamelingen(id integer primary key,naam text not null default 'komponenten0',"
                              "label text not null,zicht text not null default 'kompZicht0',soort integer default 2,"
                              "beschrijving text,valutasymbool text default 'US$',modDatum text not null default '2004-12-17',"
                              "maakDatum text not null default '2006-11-15',unique(naam,label))")), 0);
    ASSERT_EQ(app.execute(wxS("insert into verzamelingen(naam,label,zicht,soort,valutasymbool,modDatum,maakDatum) "
                              "values('komponenten3','Oud','kompZicht3',2,'EUR','2020-01-02','2019-05-06')")), 0);
    ASSERT_EQ(app.execute(wxS("create table kompAfbeeldingCache(id integer primary key)")), 0);

    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(kolommen(app, wxS("verzamelingen")).size(), 17u);
    EXPECT_EQ(rijen(wxS("select naam,label,opmerking1,afbeelding,toonKolommen,sorteerKolom,leverancier,zoekmachine,"
                        "universeel,valutasymbool,modDatum,maakDatum from verzamelingen")),
              Teksten{"komponenten3|Oud|<null>|<null>|16777215|65|<null>|1|0|EUR|2020-01-02|2019-05-06"});
    EXPECT_EQ(rijen(wxS("select label,soort,universeel from verzamelingenZicht")), Teksten{"Oud|Electronic parts|0"});

    // The collection gets its own item table as well.
    Teksten tabellen = vasteTabellen;
    tabellen.push_back("komponenten3");
    std::sort(tabellen.begin(), tabellen.end());
    EXPECT_EQ(objekten(wxS("sqlite_master"), wxS("table")), tabellen);
    EXPECT_EQ(objekten(wxS("sqlite_temp_master"), wxS("table")), Teksten{"kompAfbeeldingCache"});
    EXPECT_EQ(kolommen(app, wxS("temp.kompAfbeeldingCache")).size(), 5u);
}

TEST_F(VasteTabellen, VertaaldeStandaardMetApostrof)
{
    TijdelijkeVertaling vertaling({{"Your favourite collection", "Jan's verzameling"},
                                   {"a project label", "'t projekt"},
                                   {"Commentary", "Kees' kommentaar"}});
    LogVanger log;
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();

    ASSERT_EQ(app.execute(wxS("insert into verzamelingen(naam) values('komponenten1')")), 0);
    ASSERT_EQ(app.execute(wxS("insert into projekten(naam) values('projekt1')")), 0);
    EXPECT_EQ(tekst(wxS("select label from verzamelingen")), "Jan's verzameling");
    EXPECT_EQ(rijen(wxS("select label,kommentaarLabel,kommentaar2Label from projekten")),
              Teksten{"'t projekt|Kees' kommentaar|Remark 1"});
}

TEST_F(VasteTabellen, AlleenLezenDatabaseStartNormaal)
{
    ASSERT_EQ(app.startDatabase(), 0);
    heropen(true);
    LogVanger log;
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    // Every view is temporary now, the stored projektenZicht included.
    EXPECT_EQ(objekten(wxS("sqlite_master"), wxS("view")), Teksten{"projektenZicht"});
    EXPECT_EQ(objekten(wxS("sqlite_temp_master"), wxS("view")), tijdelijkeZichtenAlleenLezen);
    EXPECT_EQ(getal(wxS("select count(*) from toepassingSoortenTotaalZicht")), 22);
}

TEST_F(VasteTabellen, StartEnStopZonderDatabase)
{
    app.stopDatabase();
    app.sluit();
    app.kiesAlleVerzamelingen();
    LogVanger log;
    EXPECT_EQ(app.startDatabase(), 2);
    EXPECT_TRUE(log.bevat(wxS("No database was opened.")));
    // Nothing is cleared when there is nothing to stop.
    EXPECT_EQ(app.stopDatabase(), 2);
    EXPECT_EQ(app.geefHuidigeVerzamelingNaam(), "AlleKompTabellen");
    app.wisHuidigeVerzameling();
}

TEST_F(VasteTabellen, StopVergeetDeKeuzeEnSluitDeTransaktie)
{
    ASSERT_EQ(app.startDatabase(), 0);
    app.kiesAlleVerzamelingen();
    app.kiesAlleProjekten();
    EXPECT_TRUE(app.isVerzamelingGekozen());
    ASSERT_EQ(app.beginTransaktie(), 0);
    ASSERT_EQ(app.execute(wxS("insert into verpakkingen(naam) values('DIP8')")), 0);

    EXPECT_EQ(app.stopDatabase(), 0);
    EXPECT_EQ(app.geefHuidigeVerzamelingNaam(), "");
    EXPECT_EQ(app.geefHuidigProjektZicht(), "");
    EXPECT_EQ(app.geefTransaktieModus(), 0);
    // The open transaction was committed, not lost.
    heropen(false);
    EXPECT_EQ(getal(wxS("select count(*) from verpakkingen")), 1);
}
}
