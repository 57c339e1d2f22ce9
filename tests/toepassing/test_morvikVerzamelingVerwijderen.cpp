// Deleting collections, projects and collection types, and changing
// collections and projects with their grid preferences.

#include "levenscyclusProef.h"

#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"

namespace MORVIK_PROEF_BESTAND
{

using LevenscyclusProef::nieuwProjekt;
using LevenscyclusProef::nieuweVerzameling;
using LezersProef::s;
using LezersProef::Teksten;
using LezersProef::w;

// A collection that project lines still use is refused with 1 and one warning naming the projects.
// Schema and contents are compared with snapshots, so a refusal that had already dropped something
// would show up.
TEST_F(Levenscyclus, GebruikteVerzamelingWordtGeweigerd)
{
    projekt(0, "Robot");
    projekt(1, "Amp \"B\"");
    lijn(0, 0, "LM317", 1);
    lijn(1, 0, "NE555", 2);
    unies();
    // Taken after unies(), so that whatever it sets up belongs to the starting state and does not
    // count as a difference.
    const Teksten voor = schema();
    const Teksten inhoudVoor = inhoud();

    LogVanger log;
    EXPECT_EQ(app.verwijderVerzamelingMetLabel(wxS("Parts"), 0, 1), 1);
    ASSERT_EQ(log.aantal(wxLOG_Warning), 1u) << log.alles();
    // "Amp" is listed before "Robot" although it was made later, and the quotes inside its label
    // appear in the message unescaped.
    EXPECT_EQ(s(log.regels()[0].tekst),
              "Collection \"Parts\" cannot be deleted, because it is used by these projects:\n\"Amp \"B\"\" ,\n\"Robot\"");
    EXPECT_EQ(verschil(voor, schema()), "");
    EXPECT_EQ(inhoud(), inhoudVoor);
}

// Two projects share the label "Amp", and deleting by that label must remove one of them,
// projekt0, and leave its namesake whole.
TEST_F(Levenscyclus, ProjektVerwijderenRaaktAlleenDatProjekt)
{
    projekt(0, "Amp");
    projekt(1, "Amp");
    projekt(2, "Robot");
    lijn(0, 0, "LM317", 1);
    lijn(1, 0, "LM317", 1);
    unies();
    // Gives every project one executed row with its table name as description, so the rows left
    // after the deletion tell which project they belonged to.
    sql(wxS("insert into projektenUitgevoerd(projektid,eenheden,beschrijving,uitgevoerdDatum) "
            "select id,1,naam,'2024-01-01' from projekten"));
    ASSERT_EQ(app.selecteerProjekt(0, wxS("projekt2")), 0);

    LogVanger log;
    ASSERT_EQ(app.verwijderProjekt(wxS("Amp"), 1), 0) << log.alles();
    EXPECT_EQ(rijen(wxS("select naam,label from projekten order by id")), (Teksten{"projekt1|Amp", "projekt2|Robot"}));
    EXPECT_EQ(rijen(wxS("select beschrijving from projektenUitgevoerd order by id")), (Teksten{"projekt1", "projekt2"}));
    EXPECT_EQ(getal(wxS("select count(*) from sqlite_master where name in ('projekt0','projektZicht0','projektTotaalZicht0',"
                        "'projektMinEenhedenZicht0','updateProjektenTrigger0')")),
              0);
    // The namesake's view must still be there and still return its own line.
    EXPECT_EQ(getal(wxS("select count(*) from projektZicht1")), 1);
    // Another project was current and stays so; deleting it clears it.
    EXPECT_EQ(s(app.geefHuidigProjektNaam()), "projekt2");
    ASSERT_EQ(app.verwijderProjekt(wxS("Robot"), 1), 0);
    EXPECT_TRUE(app.geefHuidigProjektNaam().empty());

    // A label that names no project: reported, nothing changed.
    EXPECT_EQ(app.verwijderProjekt(wxS("Nothing"), 1), 2);
    EXPECT_EQ(getal(wxS("select count(*) from projekten")), 1);
}

// Changes go to the row that the table name in naam points at, so a label can be altered freely.
// The apostrophes in the labels and the supplier check that such text reaches the database
// unharmed.
TEST_F(Levenscyclus, VerzamelingEnProjektVeranderenEnVoorkeuren)
{
    projekt(0, "Amp");
    Verzameling v = app.geefVerzameling(1, wxS("Parts"), false);
    v.label = w("Parts 'n bits");
    v.soort = wxS("Books and magazines");
    v.afbeelding = wxImage(10, 10);
    // A wxImage made from a size has no bitmap type yet, so one is set before the image is stored.
    v.afbeelding.SetType(wxBITMAP_TYPE_PNG);
    ASSERT_EQ(app.verander(v, 1, 0), 0);
    // The type is stored as the id of its row in vasteToepassingSoorten, not as text; the query
    // turns that and the presence of the image into 1 or 0.
    EXPECT_EQ(rijen(wxS("select label,soort==(select id from vasteToepassingSoorten where naam=='Books and magazines'),"
                        "afbeelding is not null from verzamelingen")),
              Teksten{"Parts 'n bits|1|1"});
    // An invalid image clears the stored one to null instead of leaving the old picture in place.
    v.afbeelding = wxImage();
    ASSERT_EQ(app.verander(v, 1, 0), 0);
    EXPECT_EQ(getal(wxS("select afbeelding is null from verzamelingen")), 1);

    Projekt p = app.geefProjekt(1, wxS("Amp"), 0);
    p.label = w("Bob's amp");
    p.kommentaar2Label = w("it's");
    ASSERT_EQ(app.verander(p, 1, 0), 0);
    EXPECT_EQ(rijen(wxS("select label,kommentaar2Label,afbeelding is null from projekten")), Teksten{"Bob's amp|it's|1"});

    // A table name that names nothing is a failure, not "stored".
    LogVanger log;
    p.naam = wxS("projekt9");
    EXPECT_EQ(app.verander(p, 1, 0), 2);
    v.naam = wxS("komponenten9");
    EXPECT_EQ(app.verander(v, 1, 0), 2);
    EXPECT_EQ(log.aantal(wxLOG_Error), 2u) << log.alles();

    // Preferences: the union row, a collection with a quote in the supplier, a project.
    ASSERT_EQ(app.zetVerzamelingVoorkeuren(5, 6, wxS("x"), 1, 1, wxS("AlleKompTabellen")), 0);
    // The last two columns hold the project side, which this call leaves alone; they become 9 and
    // 10 further down.
    EXPECT_EQ(rijen(wxS("select * from databaseAlgemeneConfig")), Teksten{"1|5|6|16777215|65"});
    ASSERT_EQ(app.zetVerzamelingVoorkeuren(7, 8, w("Bob's shop"), 2, 1, wxS("komponenten0")), 0);
    EXPECT_EQ(rijen(wxS("select toonKolommen,sorteerKolom,leverancier,zoekmachine,universeel from verzamelingen")),
              Teksten{"7|8|Bob's shop|2|1"});
    ASSERT_EQ(app.zetProjektVoorkeuren(9, 10, wxS("AlleProjektTabellen")), 0);
    ASSERT_EQ(app.zetProjektVoorkeuren(11, 12, wxS("projekt0")), 0);
    // Still 5, 6, 9 and 10: the calls for komponenten0 and projekt0 wrote to their own rows and
    // not to the shared one.
    EXPECT_EQ(rijen(wxS("select * from databaseAlgemeneConfig")), Teksten{"1|5|6|9|10"});
    EXPECT_EQ(rijen(wxS("select toonKolommen,sorteerKolom from projekten")), Teksten{"11|12"});

    // Read-only: nothing is run.
    heropen(true);
    EXPECT_EQ(app.zetVerzamelingVoorkeuren(1, 1, wxS("y"), 1, 1, wxS("komponenten0")), 1);
    EXPECT_EQ(app.zetProjektVoorkeuren(1, 1, wxS("projekt0")), 1);
    // The 7 was stored before reopening, so the refused call with 1 left no trace.
    EXPECT_EQ(rijen(wxS("select toonKolommen from verzamelingen")), Teksten{"7"});
}

// A damaged collection is deleted only after a question: No returns 1 and keeps it, Yes removes it
// even when part of its views is already missing.
TEST_F(Levenscyclus, BeschadigdeVerzamelingEnToepassingSoort)
{
    verzameling(1, "Broken");
    unies();
    wxString vraag;
    // wxTEST_DIALOG answers the modal question with No, and the hook copies its text into vraag
    // for the check below.
    wxTEST_DIALOG(EXPECT_EQ(app.verwijderVerzamelingNaCrash(wxS("Broken")), 1), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.Contains(wxS("Collection \"Broken\" had errors that could not be repaired.")));
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen where label=='Broken'")), 1);

    // Its item view is already gone: the damaged form still clears the rest.
    sql(wxS("drop view kompZicht1"));
    LogVanger log;
    wxTEST_DIALOG(EXPECT_EQ(app.verwijderVerzamelingNaCrash(wxS("Broken")), 0), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen where label=='Broken'")), 0);
    EXPECT_EQ(getal(wxS("select count(*) from sqlite_master where name in ('komponenten1','kompZicht1','kompAfbeeldingZicht1',"
                        "'projektKompZicht1','komponenten1Index','updateVerzamelingenTrigger1')")),
              0);
    EXPECT_EQ(getal(wxS("select count(*) from komponenten0")), 3);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    // SQLite reports a missing table in a view only when the view is queried, so this read shows
    // that the overview no longer refers to the deleted collection.
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingTotaalOverZichtZicht")), 3);

    // Collection types: kind 1 removes the user's row only.
    ToepassingSoort soort(w("Bob's seeds"), app.geefToepassingSoort(wxS("Books and magazines"), 0).veldNamen, wxS("mine"));
    // The field names are borrowed from a built-in type, which gives the new type a complete set
    // without spelling one out.
    ASSERT_EQ(app.voegToeToepassingSoort(1, soort, 1), 0);
    ASSERT_EQ(getal(wxS("select count(*) from gebruikerToepassingSoorten")), 1);
    ASSERT_EQ(app.verwijderToepassingSoort(1, w("Bob's seeds"), 1), 0);
    EXPECT_EQ(getal(wxS("select count(*) from gebruikerToepassingSoorten")), 0);
    EXPECT_EQ(getal(wxS("select count(*) from vasteToepassingSoorten")), 22);
}

// The row in projekten or verzamelingen is guarded by a trigger that aborts its deletion, so
// tables and views dropped earlier must come back through the rollback.
TEST_F(Levenscyclus, MislukteVerwijderingZetAllesTerug)
{
    projekt(0, "Amp");
    unies();
    LogVanger log;
    // A deletion whose last step fails puts back what it dropped.
    const Teksten inhoudMetProjekt = inhoud();
    sql(wxS("create trigger blijf before delete on projekten begin select raise(abort,'no'); end"));
    sql(wxS("create trigger blijfOok before delete on verzamelingen begin select raise(abort,'no'); end"));
    // Taken after the triggers are made, because they are part of the schema that has to be found
    // again.
    const Teksten metTriggers = schema();
    EXPECT_EQ(app.verwijderProjekt(wxS("Amp"), 1), 2);
    // The project has no lines here, so the collection counts as unused and the deletion gets as
    // far as the trigger: 2 for a failure, not 1 for a refusal.
    EXPECT_EQ(app.verwijderVerzamelingMetLabel(wxS("Parts"), 0, 0), 2);
    EXPECT_GE(log.aantal(wxLOG_Error), 2u);
    EXPECT_EQ(verschil(metTriggers, schema()), "");
    EXPECT_EQ(inhoud(), inhoudMetProjekt);
}
}
