// Project lines: reading them (by availability, per item, per project),
// assigning, rewriting, deleting and moving them.

#include "projektOnderdelenProef.h"

#include "logvanger.h"

namespace MORVIK_PROEF_BESTAND
{
using projektproef::s;

TEST_F(ProjektOnderdelen, BeschikbaarheidVoorraadTegenGebruik)
{
    verzameling(1, wxS("O'Brien parts"));
    // Used 2 per unit: the class follows stock against 10x, 5x, 2x and 1x the use.
    const struct
    {
        const char* naam;
        int voorraad;
        const char* klasse;
        int eenheden;
    } gevallen[] = {
        {"a21", 21, "Abundant", 10},          {"b20", 20, "More than sufficient", 10},
        {"c11", 11, "More than sufficient", 5}, {"d10", 10, "Satisfactory", 5},
        {"e5", 5, "Satisfactory", 2},         {"f4", 4, "Just for one unit", 2},
        {"g2", 2, "Just for one unit", 1},    {"h1", 1, "Insufficient", 0},
        {"i0", 0, "Insufficient", 0},
    };
    for (const auto& g : gevallen)
        item(1, wxString::FromUTF8(g.naam), g.voorraad);
    projekt(3, wxS("Amp'1"));
    for (const auto& g : gevallen)
        wijsToe(3, komponent(1, wxString::FromUTF8(g.naam)), 2);

    ProjektOnderdeelLijst alle;
    ASSERT_EQ(app.geefAlleProjektOnderdelen(wxS("Amp'1"), alle, wxS("onderdeel"), 5, 1), 0);
    ASSERT_EQ(alle.GetCount(), std::size(gevallen));
    for (size_t i = 0; i < alle.GetCount(); ++i)
    {
        SCOPED_TRACE(gevallen[i].naam);
        EXPECT_EQ(s(alle[i].onderdeel), gevallen[i].naam);
        EXPECT_EQ(s(alle[i].beschikbaarheid), gevallen[i].klasse);
        EXPECT_EQ(alle[i].eenheden, gevallen[i].eenheden);
        EXPECT_EQ(s(alle[i].verzameling), "O'Brien parts");
        EXPECT_TRUE(alle[i].verzamelingIsLabel);
        EXPECT_EQ(s(alle[i].naam), "projekt3");
        EXPECT_EQ(s(alle[i].label), "Amp'1");
    }

    // Each class filters exactly its lines; the caller's condition is joined with "and".
    const Teksten perKlasse[] = {{"a21"}, {"b20", "c11"}, {"d10", "e5"}, {"f4", "g2"}, {"h1", "i0"}};
    for (int klasse = 0; klasse < 5; ++klasse)
    {
        ProjektOnderdeelLijst lijst;
        ASSERT_EQ(app.geefProjektOnderdelen(wxS("Amp'1"), wxEmptyString, lijst, wxS("onderdeel"), klasse, 1), 0);
        EXPECT_EQ(namen(lijst), perKlasse[klasse]) << klasse;
    }
    ProjektOnderdeelLijst lijst;
    ASSERT_EQ(app.geefProjektOnderdelen(wxS("Amp'1"), wxS(" where aantal>0"), lijst, wxS("onderdeel"), 4, 0), 0);
    EXPECT_EQ(namen(lijst), (Teksten{"h1"}));
    // Any direction but 1 sorts descending.
    lijst.Clear();
    ASSERT_EQ(app.geefProjektOnderdelen(wxS("Amp'1"), wxEmptyString, lijst, wxS("onderdeel"), 3, 7), 0);
    EXPECT_EQ(namen(lijst), (Teksten{"g2", "f4"}));

    // A project that is not there is an error, not an empty success.
    LogVanger log;
    lijst.Clear();
    EXPECT_EQ(app.geefAlleProjektOnderdelen(wxS("Nope"), lijst, wxS("onderdeel"), 5, 1), 2);
    EXPECT_TRUE(log.bevat(wxS("does not exist"))) << log.alles();
}

TEST_F(ProjektOnderdelen, ProjektenVanEenOnderdeel)
{
    verzameling(1, wxS("O'Brien parts"));
    item(1, wxS("R'1k"), 50, 2);
    item(1, wxS("Loose"), 5);
    // Without projects nothing is asked.
    EXPECT_TRUE(app.queryOndereelInProjekt(komponent(1, wxS("R'1k"), wxS("SO'8")), 1).empty());
    EXPECT_TRUE(app.geefToewijzingenVanOnderdeel(komponent(1, wxS("R'1k"), wxS("SO'8"))).IsEmpty());

    projekt(1, wxS("Alpha"));
    projekt(2, wxS("Beta"));
    projekt(3, wxS("Gamma"));
    const Komponent r = komponent(1, wxS("R'1k"), wxS("SO'8"));
    wijsToe(1, r, 3);
    wijsToe(3, r, 4);

    wxArrayString labels = app.queryOndereelInProjekt(r, 1);
    labels.Sort();
    EXPECT_EQ(s(wxJoin(labels, '|')), "Alpha|Gamma");
    wxArrayString tabellen = app.queryOndereelInProjekt(r, 0);
    tabellen.Sort();
    EXPECT_EQ(s(wxJoin(tabellen, '|')), "projekt1|projekt3");
    EXPECT_TRUE(app.queryOndereelInProjekt(komponent(1, wxS("Loose")), 1).empty());

    const ProjektOnderdeelLijst toewijzingen = app.geefToewijzingenVanOnderdeel(r);
    ASSERT_EQ(toewijzingen.GetCount(), 2u);
    for (const ProjektOnderdeel& l : toewijzingen)
    {
        EXPECT_EQ(s(l.onderdeel), "R'1k");
        EXPECT_EQ(s(l.verpakking), "SO'8");
        EXPECT_EQ(l.gebruikt, l.naam == wxS("projekt1") ? 3 : 4);
        EXPECT_EQ(l.aantal, 50);
        EXPECT_EQ(s(l.kommentaar), "c");
        EXPECT_EQ(s(l.toewijzingDatum.FormatISODate()), "2025-02-02");
    }

    // A project without the item leaves the default line as it was.
    ProjektOnderdeel leeg;
    EXPECT_EQ(app.geefProjektOnderdeel(r, wxS("projekt2"), leeg), 0);
    EXPECT_TRUE(leeg.onderdeel.empty());
    EXPECT_EQ(s(leeg.beschikbaarheid), s(_("Unknown availability")));

    // Found whether the line names its collection by label or by table name.
    ProjektOnderdeel opLabel = lijn(1, r);
    EXPECT_TRUE(app.isToegewezen(opLabel));
    ProjektOnderdeel opTabel(proj(1), r, 1, wxEmptyString, wxDateTime::Today());
    EXPECT_FALSE(opTabel.verzamelingIsLabel);
    EXPECT_TRUE(app.isToegewezen(opTabel));
    ProjektOnderdeel elders(proj(2), r, 1, wxEmptyString, wxDateTime::Today());
    EXPECT_FALSE(app.isToegewezen(elders));
}

TEST_F(ProjektOnderdelen, ToewijzenDubbelOnbekendEnOngeldig)
{
    verzameling(1, wxS("Parts"));
    item(1, wxS("U1"), 10);
    projekt(1, wxS("P1"));
    projekt(2, wxS("P2"));
    projekt(3, wxS("P3"));
    const Komponent u1 = komponent(1, wxS("U1"));
    ASSERT_EQ(app.geefTransaktieModus(), 1);

    wijsToe(1, u1, 2);
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|0"}));

    // A duplicate is refused before anything begins: work still open stays open.
    ASSERT_EQ(app.beginTransaktie(), 0);
    ASSERT_EQ(sql(wxS("insert into lokaties(naam) values('open work')")), 0);
    {
        LogVanger log;
        EXPECT_EQ(app.wijsToe(u1, proj(1), 5, wxEmptyString, wxDateTime::Today(), 1), 1);
        EXPECT_TRUE(log.bevat(_("The item was already assigned to") + wxS(" \"P1\" "))) << log.alles();
    }
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|0"}));
    app.rollbackTransaktie();
    EXPECT_EQ(getal(wxS("select count(*) from lokaties where naam=='open work'")), 0);

    // An item that is not in its collection is never stored as a line.
    {
        LogVanger log;
        EXPECT_EQ(app.wijsToe(komponent(1, wxS("Ghost")), proj(2), 1, wxEmptyString, wxDateTime::Today(), 1), 2);
        EXPECT_TRUE(log.bevat(wxS("Error while assigning item to"))) << log.alles();
        EXPECT_EQ(getal(wxS("select count(*) from projekt2")), 0);
    }
    // A date that cannot be written fails the add and leaves no row; the
    // caller's open work is not rolled back.
    ASSERT_EQ(app.beginTransaktie(), 0);
    ASSERT_EQ(sql(wxS("insert into lokaties(naam) values('kept')")), 0);
    {
        LogVanger log;
        EXPECT_EQ(app.wijsToe(u1, proj(2), 1, wxEmptyString, wxDateTime(), 0), 2);
        EXPECT_TRUE(log.bevat(wxS("Error while assigning item to \"P2\" :"))) << log.alles();
    }
    EXPECT_EQ(getal(wxS("select count(*) from projekt2")), 0);
    EXPECT_EQ(getal(wxS("select count(*) from lokaties where naam=='kept'")), 1);

    // Several projects: the one that has the item is skipped, the rest get it.
    ProjektLijst drie;
    drie.Add(proj(2));
    drie.Add(proj(1));
    drie.Add(proj(3));
    {
        LogVanger log;
        EXPECT_EQ(app.wijsToeAanProjekten(u1, drie, 7, wxS("x"), wxDateTime::Today(), 1), 0);
    }
    EXPECT_EQ(regels(2), (Teksten{"1|1|7|0"}));
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|0"}));
    EXPECT_EQ(regels(3), (Teksten{"1|1|7|0"}));

    // Empty lists: nothing done, each with its own answer.
    EXPECT_EQ(app.wijsToeAanProjekten(u1, ProjektLijst(), 1, wxEmptyString, wxDateTime::Today(), 1), 0);
    EXPECT_EQ(app.voegToeProjektOnderdelen(ProjektOnderdeelLijst(), 1), 1);
    EXPECT_EQ(app.verwijder(ProjektOnderdeelLijst(), 1), 0);
}

TEST_F(ProjektOnderdelen, LijstToevoegenHeelOfNiet)
{
    verzameling(1, wxS("Parts"));
    item(1, wxS("A"), 1);
    item(1, wxS("B"), 1);
    projekt(1, wxS("P1"));
    projekt(2, wxS("P2"));
    ProjektOnderdeelLijst lijst;
    lijst.Add(ProjektOnderdeel(proj(2), komponent(1, wxS("A")), 1, wxEmptyString, wxDateTime::Today()));
    lijst.Add(ProjektOnderdeel(proj(2), komponent(1, wxS("Ghost")), 1, wxEmptyString, wxDateTime::Today()));
    lijst.Add(ProjektOnderdeel(proj(2), komponent(1, wxS("B")), 1, wxEmptyString, wxDateTime::Today()));
    {
        LogVanger log;
        EXPECT_EQ(app.voegToeProjektOnderdelen(lijst, 1), 2);
        EXPECT_TRUE(log.bevat(wxS("No line of the list was added."))) << log.alles();
    }
    EXPECT_EQ(getal(wxS("select count(*) from projekt2")), 0);
    lijst.RemoveAt(1);
    EXPECT_EQ(app.voegToeProjektOnderdelen(lijst, 1), 0);
    EXPECT_EQ(getal(wxS("select count(*) from projekt2")), 2);
}

TEST_F(ProjektOnderdelen, HerschrijvenEnVerwijderen)
{
    verzameling(1, wxS("Parts"));
    item(1, wxS("A"), 1);
    item(1, wxS("B"), 1);
    item(1, wxS("C"), 1);
    projekt(1, wxS("P1"));
    wijsToe(1, komponent(1, wxS("A")), 2);
    wijsToe(1, komponent(1, wxS("B")), 3);

    // Comments and date come from the new line, the used quantity from the old.
    ProjektOnderdeel oud = lijn(1, komponent(1, wxS("A")));
    ProjektOnderdeel nieuw(oud);
    nieuw.gebruikt = 99;
    nieuw.kommentaar = wxS("it's new");
    nieuw.kommentaar3 = wxS("3");
    nieuw.toewijzingDatum = wxDateTime(1, wxDateTime::Mar, 2025);
    EXPECT_EQ(app.vervang(oud, nieuw, 1), 0);
    EXPECT_EQ(rijen(wxS("select gebruiktAantal,kommentaar,kommentaar2,kommentaar3,toewijzingDatum from projekt1 where "
                        "onderdeel==1")),
              (Teksten{"2|it's new||3|2025-03-01"}));

    LogVanger log;
    nieuw.verpakking.clear();
    EXPECT_EQ(app.vervang(oud, nieuw, 1), 2);
    EXPECT_TRUE(log.bevat(wxS("empty strings in key fields"))) << log.alles();

    // A line that is not there: rewriting or deleting it fails.
    ProjektOnderdeel ontbreekt(proj(1), komponent(1, wxS("C")), 1, wxEmptyString, wxDateTime::Today());
    log.wis();
    EXPECT_EQ(app.vervangToewijzing(ontbreekt, 1), 2);
    EXPECT_TRUE(log.bevat(wxS("Error while modifying a project assignement on : C"))) << log.alles();
    log.wis();
    EXPECT_EQ(app.verwijderProjektOnderdeel(ontbreekt, 1), 2);
    EXPECT_TRUE(log.bevat(wxS("has no line for the item"))) << log.alles();

    // A list with a missing line removes nothing and names the line.
    ProjektOnderdeelLijst lijst;
    lijst.Add(ontbreekt);
    lijst.Add(lijn(1, komponent(1, wxS("A"))));
    lijst.Add(lijn(1, komponent(1, wxS("B"))));
    log.wis();
    EXPECT_EQ(app.verwijder(lijst, 1), 2);
    EXPECT_TRUE(log.bevat(wxS("Error removing project item \"C\" "))) << log.alles();
    EXPECT_EQ(getal(wxS("select count(*) from projekt1")), 2);
    lijst.RemoveAt(0);
    EXPECT_EQ(app.verwijder(lijst, 1), 0);
    EXPECT_EQ(getal(wxS("select count(*) from projekt1")), 0);
}

TEST_F(ProjektOnderdelen, VerplaatsenTussenProjekten)
{
    verzameling(1, wxS("Parts"));
    item(1, wxS("A"), 12);
    projekt(1, wxS("From"));
    projekt(2, wxS("To"));
    wijsToe(1, komponent(1, wxS("A")), 2);
    wijsToe(2, komponent(1, wxS("A")), 5);

    // The target has the item already: refused, the source line stays.
    {
        LogVanger log;
        EXPECT_EQ(app.verplaatsTussenProjekten(lijn(1, komponent(1, wxS("A"))), proj(2), 1), 1);
        EXPECT_TRUE(log.bevat(wxS("A already exists in project \"To\".\n"))) << log.alles();
        EXPECT_TRUE(log.bevat(wxS("Error copying \"A\" to destination collection."))) << log.alles();
    }
    EXPECT_EQ(regels(1), (Teksten{"1|1|2|0"}));
    EXPECT_EQ(regels(2), (Teksten{"1|1|5|0"}));

    // Into an empty project: the line goes over with its quantity and today's date.
    projekt(3, wxS("Third"));
    sql(wxS("update projekt1 set kumulatiefGebruiktAantal=4"));
    EXPECT_EQ(app.verplaatsTussenProjekten(lijn(1, komponent(1, wxS("A"))), proj(3), 1), 0);
    EXPECT_TRUE(regels(1).empty());
    EXPECT_EQ(rijen(wxS("select gebruiktAantal,kommentaar,toewijzingDatum from projekt3")),
              (Teksten{"2|c|" + s(wxDateTime::Today().FormatISODate())}));
}
}
