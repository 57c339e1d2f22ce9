// Deleting items with their project lines, moving an item between
// collections, and comparing a collection with another database file.

#include "lezersProef.h"

#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "testomgeving.h"

#include <wx/filename.h>

namespace MORVIK_PROEF_BESTAND
{

using LezersProef::s;
using LezersProef::Teksten;
using LezersProef::w;

// Collections "Parts" (0) and "Spare" (1); LM317 is used by two projects.
class KomponentVerwijderen : public LezersTest
{
protected:
    // LM317 stands in both projects, NE555 in one and Bob's chip in none, which gives the cases
    // with and without a question. NE555 is also in both collections, so that moving it can
    // collide.
    void SetUp() override
    {
        LezersTest::SetUp();
        standaardVasteWaarden();
        verzameling(0, "Parts");
        verzameling(1, "Spare");
        item(0, "LM317", 1, 1, 1, 10, 0.5);
        item(0, "NE555", 2, 2, 2, 4, 0.25);
        item(0, "Bob's chip", 1, 1, 2, 1, 2.0);
        item(1, "NE555", 2, 1, 1, 7, 0.3);
        projekt(0, "Amp");
        projekt(1, "Robot");
        lijn(0, 0, "LM317", 1);
        lijn(1, 0, "LM317", 2);
        lijn(1, 0, "NE555", 1);
        unies();
    }

    // Fills only what identifies an item. The collection is given either as a table name or as a
    // label, and some tests leave one of them empty on purpose.
    static Komponent komp(const char* verzameling, const char* naam, const char* verpakking, const char* label = "")
    {
        Komponent k;
        k.verzameling = w(verzameling);
        k.naam = w(naam);
        k.verpakking = w(verpakking);
        k.verzamelingLabel = w(label);
        return k;
    }

    // Marks each name with p for Parts or s for Spare and sorts them, so one comparison shows the
    // contents of both collections.
    Teksten items() { return rijen(wxS("select 'p', naam from komponenten0 union all select 's', naam from komponenten1 order by 1,2")); }
    int lijnen() { return getal(wxS("select (select count(*) from projekt0)+(select count(*) from projekt1)")); }
};

TEST_F(KomponentVerwijderen, GebruiktInTweeProjektenMetElkAntwoord)
{
    const Komponent lm = komp("komponenten0", "LM317", "DIP8");
    wxString vraag;
    // Answering No gives 1 and leaves the item and all three project lines in place.
    wxTEST_DIALOG(EXPECT_EQ(app.verwijder(lm, 1), 1), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.StartsWith(wxS("Item \"LM317\" is used in 2 projects.\n"))) << s(vraag);
    EXPECT_EQ(lijnen(), 3);
    EXPECT_EQ(items().size(), 4u);

    LogVanger log;
    wxTEST_DIALOG(EXPECT_EQ(app.verwijder(lm, 1), 0), BeantwoordBericht(wxID_YES));
    // Two of the three lines were for LM317; the NE555 line stays.
    EXPECT_EQ(lijnen(), 1);
    EXPECT_EQ(items(), (Teksten{"p|Bob's chip", "p|NE555", "s|NE555"}));
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();

    // Not used by any project: no question. Empty collection: the current one.
    ASSERT_EQ(app.selecteerVerzameling(0, wxS("komponenten0")), 0);
    GEEN_DIALOOG(EXPECT_EQ(app.verwijder(komp("", "Bob's chip", "DIP8"), 1), 0));
    EXPECT_EQ(items(), (Teksten{"p|NE555", "s|NE555"}));
}

TEST_F(KomponentVerwijderen, LijnenDieNietWeggaanHoudenHetItem)
{
    // Blocks deletes in projekt1 only. The line in projekt0 could go, so finding all three lines
    // afterwards shows that a partial removal is undone.
    sql(wxS("create trigger houdVast before delete on projekt1 begin select raise(abort,'no'); end"));
    LogVanger log;
    wxTEST_DIALOG(EXPECT_EQ(app.verwijder(komp("komponenten0", "LM317", "DIP8"), 1), 2), BeantwoordBericht(wxID_YES));
    EXPECT_TRUE(log.bevat(wxS("Error removing item \"LM317\" from projects."))) << log.alles();
    EXPECT_EQ(lijnen(), 3);
    EXPECT_EQ(items().size(), 4u);
}

TEST_F(KomponentVerwijderen, LijstStoptBijHetEersteNee)
{
    KomponentLijst lijst;
    EXPECT_EQ(app.verwijderKomponenten(lijst, 1), 1);

    // These items carry the label and no table name, so the collection has to be found through its
    // label.
    lijst.Add(komp("", "Bob's chip", "DIP8", "Parts"));
    lijst.Add(komp("", "LM317", "DIP8", "Parts"));
    lijst.Add(komp("", "NE555", "SO8", "Spare"));
    // Bob's chip goes without a question, LM317 asks and gets No, and the list ends there. NE555
    // in Spare is not reached, and the removal already done stays.
    wxTEST_DIALOG(EXPECT_EQ(app.verwijderKomponenten(lijst, 1), 1), BeantwoordBericht(wxID_NO));
    EXPECT_EQ(items(), (Teksten{"p|LM317", "p|NE555", "s|NE555"}));

    // A label that names no collection never falls back to the current one.
    ASSERT_EQ(app.selecteerVerzameling(0, wxS("komponenten0")), 0);
    KomponentLijst fout;
    fout.Add(komp("", "NE555", "SO8", "Nowhere"));
    LogVanger log;
    // The current collection does hold an NE555 in SO8, so falling back to it would delete the
    // wrong item.
    EXPECT_EQ(app.verwijderKomponenten(fout, 1), 2);
    EXPECT_EQ(items(), (Teksten{"p|LM317", "p|NE555", "s|NE555"}));
}

TEST_F(KomponentVerwijderen, VerplaatsenNaarVerzamelingDieHetAlHeeft)
{
    const Verzameling spare = app.geefVerzameling(1, wxS("Spare"), false);
    LogVanger log;
    // Spare already has this item, so the copy fails and the original stays with its project line.
    // No question comes first.
    GEEN_DIALOOG(EXPECT_EQ(app.verplaatsTussenVerzamelingen(komp("komponenten0", "NE555", "SO8"), spare, 1), 1));
    EXPECT_TRUE(log.bevat(wxS("already exists in collection"))) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("Error copying \"NE555\" to destination collection."))) << log.alles();
    EXPECT_EQ(items().size(), 4u);
    EXPECT_EQ(lijnen(), 3);

    // A free item moves; one used by projects asks, and No moves nothing.
    log.wis();
    GEEN_DIALOOG(EXPECT_EQ(app.verplaatsTussenVerzamelingen(komp("komponenten0", "Bob's chip", "DIP8"), spare, 1), 0));
    EXPECT_EQ(items(), (Teksten{"p|LM317", "p|NE555", "s|Bob's chip", "s|NE555"}));
    // Quantity and price move along with the item.
    EXPECT_EQ(rijen(wxS("select aantal,eenheidprijs from komponenten1 where naam=='Bob''s chip'")), Teksten{"1|2.0"});
    wxTEST_DIALOG(EXPECT_EQ(app.verplaatsTussenVerzamelingen(komp("komponenten0", "LM317", "DIP8"), spare, 1), 1),
                  BeantwoordBericht(wxID_NO));
    // After No there must be no copy of LM317 left in Spare either.
    EXPECT_EQ(items(), (Teksten{"p|LM317", "p|NE555", "s|Bob's chip", "s|NE555"}));
    EXPECT_EQ(lijnen(), 3);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
}

// Inherits the filled collections, so that a copy of the file starts out equal and each difference
// is one the test makes itself.
class KomponentVergelijken : public KomponentVerwijderen
{
protected:
    // A copy of the open file under a name with "-" and "'".
    wxString maakKopie()
    {
        const wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("ander")) + w("/back-up's copy.dbmk");
        // SQLite refuses "vacuum into" a file that already has contents, hence the new folder. It
        // also refuses to run inside a transaction, so the copy must be made before one is opened.
        sql(wxS("vacuum into ") + SQLite3Basis::maakTekstLiteraal(pad));
        return pad;
    }

    // Lists the databases on the connection. Anything besides main and temp is a comparison file
    // that was not detached.
    Teksten aangehaakt() { return rijen(wxS("select name from pragma_database_list order by seq")); }
};

TEST_F(KomponentVergelijken, KopieVerschillenEnBestandsNamen)
{
    const wxString pad = maakKopie();
    LogVanger log;
    KomponentLijst lijst;
    // The last argument picks the side: 0 gives the differing items of the open file, 1 those of
    // the other file. Both are empty while the copy is still equal.
    EXPECT_TRUE(app.vergelijk(lijst, pad, wxS("Parts"), wxS("Parts"), 0).empty());
    EXPECT_TRUE(app.vergelijk(lijst, pad, wxS("Parts"), wxS("Parts"), 1).empty());
    EXPECT_EQ(aangehaakt(), (Teksten{"main", "temp"}));
    // The other file's views ran without trusting its schema.
    EXPECT_EQ(getal(wxS("pragma trusted_schema")), 0);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();

    sql(wxS("update komponenten0 set aantal=11 where naam=='LM317'"));
    app.vergelijk(lijst, pad, wxS("Parts"), wxS("Parts"), 0);
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_EQ(s(lijst[0].naam), "LM317");
    // The open file's side, with the new 11; asked the other way round, the same item shows the 10
    // of the copy.
    EXPECT_EQ(lijst[0].aantal, 11);
    EXPECT_EQ(s(lijst[0].verzameling), "komponenten0");
    // The other collection may have another label.
    EXPECT_EQ(app.vergelijk(lijst, pad, wxS("Spare"), wxS("Parts"), 0).size(), 1u);
    EXPECT_EQ(aangehaakt(), (Teksten{"main", "temp"}));
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();

    app.vergelijk(lijst, pad, wxS("Parts"), wxS("Parts"), 1);
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_EQ(lijst[0].aantal, 10);
    // The name under which the file was attached is made from its file name, with "-", "'" and the
    // space turned into "_": back-up's copy becomes back_up_s_copy.
    EXPECT_EQ(s(lijst[0].verzameling), "TijdelijkeAanhaker_back_up_s_copy.komponenten0");

    EXPECT_EQ(aangehaakt(), (Teksten{"main", "temp"}));

    // A label the other file lacks: told, and still detached.
    EXPECT_TRUE(app.vergelijk(lijst, pad, wxS("Parts"), w("Nobody's"), 0).empty());
    EXPECT_TRUE(log.bevat(wxS("does not exist!")));
    EXPECT_EQ(aangehaakt(), (Teksten{"main", "temp"}));
}

TEST_F(KomponentVergelijken, BinnenEenOpenTransaktie)
{
    const wxString pad = maakKopie();
    ASSERT_EQ(app.zetSavepoint(1, wxEmptyString), 0);
    ASSERT_EQ(app.beginTransaktie(), 0);
    // Still uncommitted when the comparison runs, which must see 12 and not the 4 of the copy.
    sql(wxS("update komponenten0 set aantal=12 where naam=='NE555'"));
    KomponentLijst lijst;
    app.vergelijk(lijst, pad, wxS("Parts"), wxS("Parts"), 0);
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_EQ(lijst[0].aantal, 12);
    // SQLite does not detach a database while a transaction is open, so the comparison has to deal
    // with the running one before it can leave the list this short.
    EXPECT_EQ(aangehaakt(), (Teksten{"main", "temp"}));
    // The next command begins as always.
    EXPECT_EQ(app.beginTransaktie(), 0);
    // The change made before the comparison was kept and not rolled back.
    EXPECT_EQ(getal(wxS("select aantal from komponenten0 where naam=='NE555'")), 12);
    app.zetSavepoint(0, wxEmptyString);

    // A file that cannot be attached.
    LogVanger log;
    // An attach that fails gives an empty list, just as equal collections do; only the message
    // tells the two apart.
    EXPECT_TRUE(app.vergelijk(lijst, pad + wxS(".none"), wxS("Parts"), wxS("Parts"), 0).empty());
    EXPECT_TRUE(log.bevat(wxS("The external database could not be attached to the current database."))) << log.alles();
}
}
