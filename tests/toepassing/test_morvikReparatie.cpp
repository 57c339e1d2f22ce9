// Repair of a damaged database: what is mended, what is kept, and the
// status the repair leaves behind.

#include "morvikTestApplikatie.h"

#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "logvanger.h"

#include <gtest/gtest.h>
#include <wx/file.h>

#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

using Teksten = std::vector<std::string>;

class Reparatie : public MorvikDBTest
{
protected:
    void voer(const char* sql) { ASSERT_EQ(app.execute(wxString::FromUTF8(sql)), 0) << sql; }

    // Two collections and a project, damaged in the ways a file can be:
    // an item whose package row is gone, a negative price written past the
    // check, a collection of a type that no longer exists, a project line
    // whose item is gone and one whose collection is unknown.
    void maakBeschadigdBestand()
    {
        ASSERT_EQ(app.startDatabase(), 0);
        voer("insert into verzamelingen(id,naam,label,zicht,soort,valutasymbool) values"
             "(1,'komponenten1','Onderdelen','kompZicht1',2,'EUR'),(2,'komponenten2','Zaden','kompZicht2',77,'EUR')");
        voer("insert into projekten(id,naam,zicht,label,maakDatum,modDatum) values"
             "(1,'projekt1','projektZicht1','Versterker','2024-01-01','2024-01-02')");
        voer("insert into verpakkingen(id,naam) values(1,'DIP8'),(2,'Zakje')");
        voer("insert into fabrikanten(id,naam) values(1,'TI')");
        voer("insert into lokaties(id,naam) values(1,'Lade 1')");
        ASSERT_EQ(app.startDatabase(), 0);
        voer("insert into komponenten1(comp_id,naam,verpakking,fabrikant,lokatie,aantal,eenheidprijs,maakDatum,modDatum) values"
             "(1,'NE555',1,1,1,10,0.5,'2024-02-01','2024-02-01'),"
             "(2,'LM358',1,1,1,4,1.25,'2024-02-02','2024-02-02'),"
             "(3,'TL072',1,1,1,2,0.75,'2024-02-03','2024-02-03')");
        voer("insert into komponenten2(comp_id,naam,verpakking,fabrikant,lokatie,aantal,eenheidprijs,maakDatum,modDatum) values"
             "(1,'Tomaat',2,1,1,100,0.1,'2024-03-01','2024-03-01')");
        voer("insert into projekt1(id,verzameling,onderdeel,gebruiktAantal,kommentaar,toewijzingDatum) values"
             "(1,1,1,2,'timer','2024-04-01'),(2,1,99,1,'weg','2024-04-01'),(3,77,1,1,'vreemd','2024-04-01')");
        voer("insert into projektenUitgevoerd(projektid,eenheden,beschrijving,uitgevoerdDatum) values(1,3,'eerste serie','2024-05-01')");
        voer("update komponenten1 set verpakking=9 where naam=='LM358'");
        voer("pragma ignore_check_constraints=1");
        voer("update komponenten1 set eenheidprijs=-2.5 where naam=='TL072'");
        voer("pragma ignore_check_constraints=0");
        app.commitTransaktie();
    }
};

TEST_F(Reparatie, BeschadigdBestandVerliestNietsEnWordtHersteld)
{
    maakBeschadigdBestand();
    LogVanger log;
    // The item table cannot be rebuilt while it holds the negative price;
    // the repair offers to remove the collection and the user keeps it.
    wxTEST_DIALOG(app.repareerDeDatabase(), BeantwoordBericht(wxID_NO));
    EXPECT_EQ(app.geefStatus(), 0) << log.alles();
    EXPECT_EQ(app.geefTransaktieModus(), 0);

    // Every item is still there, the lost package replaced by a placeholder,
    // the price mended.
    EXPECT_EQ(rijen(wxS("select k.naam,v.naam,k.aantal,k.eenheidprijs from komponenten1 k join verpakkingen v on v.id==k.verpakking "
                        "order by k.comp_id")),
              (Teksten{"NE555|DIP8|10|0.5", "LM358|Missing and set to this temporary value|4|1.25", "TL072|DIP8|2|0.0"}));
    EXPECT_EQ(rijen(wxS("select naam,aantal from komponenten2")), Teksten{"Tomaat|100"});
    EXPECT_EQ(rijen(wxS("select label,soort from verzamelingen order by id")), (Teksten{"Onderdelen|2", "Zaden|2"}));
    EXPECT_EQ(getal(wxS("select count(*) from kompZicht1")), 3);
    EXPECT_EQ(getal(wxS("select count(*) from kompZicht2")), 1);

    // Only the line whose item is gone goes; the execution log stays.
    EXPECT_EQ(rijen(wxS("select id,verzameling,onderdeel,kommentaar from projekt1 order by id")),
              (Teksten{"1|1|1|timer", "3|77|1|vreemd"}));
    EXPECT_EQ(rijen(wxS("select projektid,eenheden,beschrijving from projektenUitgevoerd")), Teksten{"1|3|eerste serie"});

    EXPECT_TRUE(log.bevat(wxS("It was reset to a default type. Please check after repair."))) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("is faulty but could not be removed from the database.")));
    EXPECT_TRUE(log.bevat(wxS("These will be restored. Missing attributes will be set to a default value.")));
    EXPECT_TRUE(log.bevat(wxS(" Item \"TL072\" in collection \"Onderdelen\" had errors and was repaired.")));
    EXPECT_TRUE(log.bevat(wxS("had 1 items that needed repairing.")));
    EXPECT_TRUE(log.bevat(wxS("Project \"Versterker\" was refreshed.")));

    // A second run finds nothing left to mend and asks nothing.
    log.wis();
    GEEN_DIALOOG(app.repareerDeDatabase());
    EXPECT_EQ(app.geefStatus(), 0) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("Collection \"Onderdelen\" was checked and found to to be without errors.")));
    EXPECT_EQ(getal(wxS("select count(*) from komponenten1")), 3);
    EXPECT_EQ(getal(wxS("select count(*) from projektenUitgevoerd")), 1);
}

TEST_F(Reparatie, LegeDatabase)
{
    ASSERT_EQ(app.startDatabase(), 0);
    LogVanger log;
    GEEN_DIALOOG(app.repareerDeDatabase());
    EXPECT_EQ(app.geefStatus(), 0) << log.alles();
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    for (const char* tekst : {"The collection overview was checked and found to to be without errors.",
                              "The packages table was refreshed.", "The creators table was refreshed.",
                              "The locations table was refreshed."})
        EXPECT_TRUE(log.bevat(wxString::FromUTF8(tekst))) << tekst;
    EXPECT_TRUE(app.bestaatZicht(wxS("verzamelingenZicht"), true, wxEmptyString));
}

TEST_F(Reparatie, LabelMetSpecialeTekensEnAfbeeldingBlijft)
{
    ASSERT_EQ(app.startDatabase(), 0);
    voer("insert into verzamelingen(id,naam,label,zicht,soort,valutasymbool) values(1,'komponenten1','R&D #1','kompZicht1',2,'')");
    ASSERT_EQ(app.startDatabase(), 0);
    wxImage plaatje(4, 4);
    plaatje.SetRGB(wxRect(0, 0, 4, 4), 200, 10, 10);
    Verzameling verzameling = app.geefVerzameling(0, wxS("komponenten1"), false);
    ASSERT_EQ(app.veranderAfbeelding(verzameling, plaatje), 0);
    app.commitTransaktie();

    LogVanger log;
    GEEN_DIALOOG(app.repareerDeDatabase());
    EXPECT_EQ(app.geefStatus(), 0) << log.alles();
    const std::string label = tekst(wxS("select label from verzamelingen"));
    EXPECT_EQ(label.find_first_of("&#"), std::string::npos) << label;
    EXPECT_TRUE(log.bevat(wxS("The label for collection komponenten1 was faulty. It was therefore sanitized."))) << log.alles();
    // The empty currency symbol gets the program's own; the picture stays.
    EXPECT_EQ(tekst(wxS("select valutasymbool from verzamelingen")), std::string(app.geefValuta().geefSymbool().utf8_str()));
    EXPECT_EQ(getal(wxS("select afbeelding is not null from verzamelingen")), 1);
}

TEST_F(Reparatie, AlleenLezenWordtGeweigerd)
{
    ASSERT_EQ(app.startDatabase(), 0);
    heropen(true);
    ASSERT_EQ(app.startDatabase(), 0);
    LogVanger log;
    GEEN_DIALOOG(app.repareerDeDatabase());
    EXPECT_EQ(app.geefStatus(), 1);
    ASSERT_EQ(log.regels().size(), 1u) << log.alles();
    EXPECT_EQ(log.regels()[0].niveau, wxLOG_Warning);
    EXPECT_TRUE(log.bevat(wxS("because it was opened in read-only mode.Please try again")));
    app.zetStatus(0);
}

// Only damage marks the database faulty. A refused rename, a refused change
// of a read-only file and a missing table in an attached file leave it
// sound (no "faulty state" when it is stopped); bytes overwritten in the
// file mark it.
TEST_F(Reparatie, AlleenSchadeMaaktDeDatabaseFoutief)
{
    const wxString foutief = wxS("The database is in a faulty state.");
    maakBeschadigdBestand();
    ASSERT_EQ(app.startDatabase(), 0);
    {
        // The refused rename is told in the collection's terms.
        Komponent oud(wxS("komponenten1"), wxS("NE555"), wxS("DIP8"), wxS("TI"), wxEmptyString, wxEmptyString,
                      wxEmptyString, wxS("Lade 1"), 10, 0.5f, wxS("Onderdelen"), wxDateTime::Today(), wxDateTime::Today());
        Komponent nieuw = oud;
        ASSERT_EQ(app.execute(wxS("update komponenten1 set verpakking=1 where naam=='LM358'")), 0);
        nieuw.naam = wxS("LM358");
        LogVanger log;
        EXPECT_EQ(app.vervang(oud, nieuw, 1), 2);
        EXPECT_TRUE(log.bevat(wxS("The item \"LM358\" with package \"DIP8\" already exists in the collection \"Onderdelen\""))) << log.alles();
        for (const auto& regel : log.regels())
        {
            if (regel.niveau <= wxLOG_Warning)
            {
                EXPECT_EQ(regel.tekst.Find(wxS("komponenten1")), wxNOT_FOUND) << regel.tekst;
            }
        }
        EXPECT_EQ(app.geefStatus(), 0);
    }
    {
        // A table the attached file lacks.
        const wxString ander = wxFileName(pad).GetPath() + wxS("/ander.db");
        {
            // Another database file, without the program's tables.
            wxSQLite3Database andereDb;
            andereDb.Open(ander);
            andereDb.ExecuteUpdate(wxS("create table los(x)"));
            andereDb.Close();
        }
        // Attaching waits for the open transaction to end.
        app.commitTransaktie();
        ASSERT_EQ(app.execute(wxS("attach database ") + app.maakTekstLiteraal(ander) + wxS(" as ander")), 0);
        LogVanger log;
        EXPECT_EQ(app.executeScalar(wxS("select count(*) from ander.komponenten1")), -1);
        EXPECT_EQ(app.geefStatus(), 0);
        app.commitTransaktie();
        ASSERT_EQ(app.execute(wxS("detach database ander")), 0);
    }
    {
        LogVanger log;
        ASSERT_EQ(app.stopDatabase(), 0);
        EXPECT_FALSE(log.bevat(foutief)) << log.alles();
    }
    heropen(true);
    ASSERT_EQ(app.startDatabase(), 0);
    {
        LogVanger log;
        Verzameling nieuw(wxS("Nieuw"), wxS("x"), wxS("Electronic parts"), wxS("EUR"), wxImage());
        GEEN_DIALOOG(app.voegToeVerzameling(nieuw, 1));
        ASSERT_EQ(app.stopDatabase(), 0);
        EXPECT_FALSE(log.bevat(foutief)) << log.alles();
    }
    app.sluit();

    // Damage: every page after the schema's first one overwritten.
    {
        wxFile bestand(pad, wxFile::read_write);
        ASSERT_TRUE(bestand.IsOpened());
        const wxFileOffset lengte = bestand.Length();
        ASSERT_GT(lengte, 4096);
        const std::string rommel(static_cast<size_t>(lengte - 4096), '\x5a');
        ASSERT_TRUE(bestand.Seek(4096) != wxInvalidOffset);
        ASSERT_EQ(bestand.Write(rommel.data(), rommel.size()), rommel.size());
    }
    LogVanger log;
    if (app.openDBBestand(wxFileName(pad), false, wxEmptyString) == 0)
    {
        app.startDatabase();
        app.executeScalar(wxS("select count(*) from komponenten1"));
        app.executeScalar(wxS("select count(*) from verzamelingen"));
        EXPECT_EQ(app.geefStatus(), 2) << log.alles();
        if (app.isOpen())
            app.stopDatabase();
        EXPECT_TRUE(log.bevat(foutief)) << log.alles();
    }
    else
    {
        // Refused at the open: the file is named as damaged and not used.
        EXPECT_GE(app.geefStatus(), 2) << log.alles();
        EXPECT_TRUE(log.bevat(wxS("is not an SQLite database or is damaged"))) << log.alles();
    }
}
}
