/*
 * Checks the rules of Morvik's record types directly on their fields, without opening a database:
 * what constructors fill in, what copies and moves leave behind, which fields count in
 * comparisons, and how bad values are repaired. List tests establish who owns the elements, and
 * the statistics tests compare deviations with sums worked out by hand. Small helpers build fixed
 * records, dates and pictures, so the tests share no changing data and can run in any order. The
 * window list test creates a real frame and therefore needs a running wx application.
 */
#include "morvikTypes.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <cmath>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Conversion through UTF-8 lets the test framework compare and print the text as an ordinary
    // string.
    std::string s(const wxString& t) { return std::string(t.utf8_str()); }

    wxDateTime datum(int dag, wxDateTime::Month maand, int jaar) { return wxDateTime(dag, maand, jaar); }

    // Only name, quantity and price vary; the other fields are fixed and filled, so a test can see
    // exactly which of them a constructor or comparison uses.
    Komponent maakKomponent(const wxString& naam = "BC547", int aantal = 10, float prijs = 0.25f)
    {
        return Komponent("komponenten1", naam, "TO-92", "Philips", "NPN transistor", "https://example.org",
                         "4711", "Lade 3", aantal, prijs, "Onderdelen", datum(1, wxDateTime::Mar, 2020),
                         datum(2, wxDateTime::Apr, 2021));
    }

    // The red value marks the picture, so reading one pixel tells which picture a record holds. A
    // picture made in memory has no file type of its own; PNG is set so tests can see that the
    // type is carried along.
    wxImage maakBeeld(unsigned char rood)
    {
        wxImage beeld(4, 3);
        beeld.SetRGB(wxRect(0, 0, 4, 3), rood, 0, 0);
        beeld.SetType(wxBITMAP_TYPE_PNG);
        return beeld;
    }
}

// ---------------------------------------------------------------- Komponent

TEST(Komponent, Constructoren)
{
    const Komponent leeg;
    EXPECT_TRUE(leeg.naam.empty());
    EXPECT_EQ(0, leeg.aantal);
    // Today() has no time of day, so both dates can be compared exactly. Unlike this record, an
    // empty Projekt or Verzameling starts with unknown dates.
    EXPECT_EQ(wxDateTime::Today(), leeg.maakDatum);
    EXPECT_EQ(leeg.maakDatum, leeg.modDatum);
    EXPECT_FALSE(leeg.afbeelding.IsOk());

    const Komponent k = maakKomponent("BC547", 3, 0.5f);
    EXPECT_EQ("Onderdelen", s(k.verzamelingLabel));
    EXPECT_EQ("Lade 3", s(k.lokatie));
    // The value is derived from the other two: 3 pieces at 0.5 make 1.5.
    EXPECT_FLOAT_EQ(1.5f, k.waarde);

    // An unknown change date becomes today; an unknown creation date stays unknown.
    const Komponent zonderDatum("komponenten1", "R1", "0805", "", "", "", "", "", 1, 1.0f, "L",
                                wxDateTime(), wxDateTime());
    EXPECT_FALSE(zonderDatum.maakDatum.IsValid());
    EXPECT_EQ(wxDateTime::Today(), zonderDatum.modDatum);
}

TEST(Komponent, GelijkheidEnSleutel)
{
    // The copy then differs in quantity, price, collection label, creation date and picture, and
    // must still be equal: none of these belongs to the identity of a component.
    const Komponent a = maakKomponent();
    Komponent b = a;
    b.aantal = 99;
    b.eenheidprijs = 7;
    b.verzamelingLabel = "Ander label";
    b.maakDatum = wxDateTime();
    b.afbeelding = maakBeeld(1);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);

    // Pointers to members let one loop try every text field that does count in the comparison. A
    // text field added to operator== belongs in this list too.
    KompakteTekst Komponent::*teksten[] = {&Komponent::verzameling, &Komponent::naam, &Komponent::verpakking,
                                           &Komponent::fabrikant, &Komponent::beschrijving, &Komponent::url,
                                           &Komponent::streepjeskode, &Komponent::lokatie};
    for (auto veld : teksten)
    {
        // A fresh copy each round, so exactly one field differs and an overlooked one cannot hide
        // behind another.
        Komponent c = a;
        c.*veld += "x";
        EXPECT_FALSE(a == c);
        EXPECT_TRUE(a != c);
    }

    // The changes to this record pile up: the name stays in lower case, then the maker changes,
    // then the package.
    Komponent hoofd = a;
    hoofd.naam = "bc547";
    // The second argument asks for case sensitive names: "bc547" matches "BC547" with false but
    // not with true.
    EXPECT_TRUE(a.vergelijkSleutel(hoofd, false));
    EXPECT_FALSE(a.vergelijkSleutel(hoofd, true));
    hoofd.fabrikant = "Ander";
    // The maker is outside the key, though it does count in operator==.
    EXPECT_TRUE(a.vergelijkSleutel(hoofd, false));
    // The package is part of the key and is compared as it stands: one trailing space already
    // makes a different key.
    hoofd.verpakking = "TO-92 ";
    EXPECT_FALSE(a.vergelijkSleutel(hoofd, false));
}

TEST(Komponent, UitProjektOnderdeel)
{
    ProjektOnderdeel lijn("projekt2", "Onderdelen", "BC547", "TO-92", "Philips", "Lade 3", "Versterker", 12, 2,
                          0.5f, "k1", "k2", "k3", datum(1, wxDateTime::Jan, 2022), 6, "Abundant");
    // A project line knows less than a component. Collection, description and url get a fixed text
    // saying so, while the barcode stays empty.
    const Komponent k(lijn);
    EXPECT_EQ("Niet beschikbaar", s(k.verzameling));
    EXPECT_EQ("Niet beschikbaar", s(k.beschrijving));
    EXPECT_EQ("Niet beschikbaar", s(k.url));
    EXPECT_EQ("BC547", s(k.naam));
    EXPECT_EQ("TO-92", s(k.verpakking));
    EXPECT_EQ("Philips", s(k.fabrikant));
    EXPECT_EQ("Lade 3", s(k.lokatie));
    EXPECT_EQ("Onderdelen", s(k.verzamelingLabel));
    EXPECT_TRUE(k.streepjeskode.empty());
    EXPECT_EQ(12, k.aantal);
    // The 0.5 on the project line is not taken over as unit price, so the derived value is zero as
    // well, in spite of the 12 pieces.
    EXPECT_EQ(0.0f, k.eenheidprijs);
    EXPECT_EQ(0.0f, k.waarde);
    // The line's own date, 1 January 2022, says nothing about the component, so both component
    // dates stay unknown.
    EXPECT_FALSE(k.maakDatum.IsValid());
    EXPECT_FALSE(k.modDatum.IsValid());
}

TEST(Komponent, AfbeeldingEnVerzameling)
{
    Komponent k = maakKomponent();
    const wxImage rood = maakBeeld(200);
    // Returns 0 when the picture was taken over.
    EXPECT_EQ(0, k.zetAfbeelding(rood));
    EXPECT_EQ(wxBITMAP_TYPE_PNG, k.afbeelding.GetType());
    EXPECT_EQ(200, k.afbeelding.GetRed(0, 0));
    // A deep copy: changing the source does not reach the record.
    wxImage bron = rood;
    bron.SetRGB(0, 0, 5, 5, 5);
    EXPECT_EQ(200, k.afbeelding.GetRed(0, 0));
    // An invalid picture is refused with 2 and the old one stays, so this call cannot be used to
    // clear a picture.
    EXPECT_EQ(2, k.zetAfbeelding(wxImage()));
    EXPECT_EQ(200, k.afbeelding.GetRed(0, 0));
    EXPECT_FALSE(k.streepjesAfbeelding.IsOk());

    // Copies share pixels until one of them changes (copy on write).
    Komponent kopie = k;
    kopie.afbeelding.SetRGB(0, 0, 1, 2, 3);
    EXPECT_EQ(200, k.afbeelding.GetRed(0, 0));

    Verzameling v("komponenten9", "kompZicht9", "Boeken", "", "Books", "EUR", 0, 0, "", 1, false,
                  wxDateTime::Today(), wxDateTime::Today());
    // Moves the component to another collection: table name and label change together, the
    // component's own data stays.
    k.zetVerzameling(v);
    EXPECT_EQ("komponenten9", s(k.verzameling));
    EXPECT_EQ("Boeken", s(k.verzamelingLabel));
    EXPECT_EQ("BC547", s(k.naam));
}

// ------------------------------------------------------------------ Lijsten

TEST(MorvikLijst, EigenaarVanKopieen)
{
    // The list stores its own copies: renaming an element leaves the original untouched, and
    // clearing the list later does not reach it either.
    const Komponent origineel = maakKomponent("R1");
    KomponentLijst lijst;
    lijst.Add(origineel);
    // The second argument is a number of copies, so the count becomes 1 + 2 = 3.
    lijst.Add(maakKomponent("R2"), 2);
    ASSERT_EQ(3u, lijst.GetCount());
    lijst[0].naam = "veranderd";
    EXPECT_EQ("R1", s(origineel.naam));
    EXPECT_EQ("R2", s(lijst.Last().naam));

    KomponentLijst tweede;
    tweede.Add(maakKomponent("C1"));
    // Appends behind what is already there, 1 + 3 = 4, and leaves the source list as it was.
    tweede.voegToeKopieen(lijst);
    ASSERT_EQ(4u, tweede.GetCount());
    EXPECT_EQ("C1", s(tweede[0].naam));
    EXPECT_EQ("veranderd", s(tweede[1].naam));
    EXPECT_EQ(3u, lijst.GetCount());
    tweede[1].naam = "los";
    EXPECT_EQ("veranderd", s(lijst[0].naam));

    // Appending a list to itself must stop at the original three elements, giving six. A loop that
    // followed the growing count would not end.
    lijst.voegToeKopieen(lijst);
    EXPECT_EQ(6u, lijst.GetCount());

    // Copying a list copies its records: removing two elements and then clearing the source leaves
    // all six in the copy.
    const KomponentLijst kopie = lijst;
    lijst.RemoveAt(0, 2);
    EXPECT_EQ(4u, lijst.GetCount());
    EXPECT_EQ(6u, kopie.GetCount());
    lijst.Clear();
    EXPECT_TRUE(lijst.IsEmpty());
    EXPECT_EQ("veranderd", s(kopie[0].naam));
    EXPECT_EQ("R1", s(origineel.naam));

    // Walks the copy with a range loop and counts filled names, which also proves that begin and
    // end span all six elements.
    int n = 0;
    for (const Komponent& k : kopie)
        n += k.naam.empty() ? 0 : 1;
    EXPECT_EQ(6, n);
}

TEST(MorvikLijst, AfbeeldingLijstEnVensterLijst)
{
    const wxImage beeld = maakBeeld(9);
    {
        // The inner block makes the list's destructor run as well, before the source picture is
        // checked again.
        AfbeeldingLijst lijst;
        lijst.Add(MorvikAfbeelding("BC547", beeld), 2);
        ASSERT_EQ(2u, lijst.GetCount());
        EXPECT_EQ("BC547", s(lijst[1].geefNaam()));
        EXPECT_EQ(9, lijst[1].GetRed(0, 0));
        // The copy is a plain wxImage that keeps pixels and file type but no longer the name.
        const wxImage diep = lijst[0].geefKopie();
        EXPECT_EQ(wxBITMAP_TYPE_PNG, diep.GetType());
        EXPECT_EQ(9, diep.GetRed(1, 1));
        lijst.Clear();
    }
    // The source picture survives the list's deletions.
    EXPECT_TRUE(beeld.IsOk());
    EXPECT_EQ(9, beeld.GetRed(0, 0));

    // Only the frame's own Destroy below may end its life; the list merely refers to it.
    wxFrame* venster = new wxFrame(nullptr, wxID_ANY, "lijst");
    {
        VensterLijst vensters;
        vensters.Add(venster);
        // The same window twice on purpose: a list that owned its elements would delete it two
        // times.
        vensters.Add(venster);
        EXPECT_EQ(venster, vensters[1]);
        vensters.Clear();
        EXPECT_EQ(0u, vensters.GetCount());
    }
    // Still alive: this would fail under the address sanitizer otherwise.
    venster->SetTitle("nog in leven");
    EXPECT_EQ("nog in leven", s(venster->GetTitle()));
    venster->Destroy();
}

// ---------------------------------------------------------- Projekt records

TEST(Projekt, Constructoren)
{
    // An empty project shows its state in the label, while the table name stays empty and the
    // dates stay unknown.
    const Projekt leeg;
    EXPECT_EQ("NietGeldig", s(leeg.label));
    EXPECT_TRUE(leeg.naam.empty());
    EXPECT_FALSE(leeg.maakDatum.IsValid());

    // The view name is built from the table name and keeps its number: projekt12 gives
    // projektZicht12. The name for all project tables stands for its own view.
    EXPECT_EQ("projektZicht12", s(Projekt("projekt12", "Versterker").zicht));
    EXPECT_EQ("AlleProjektTabellen", s(Projekt("AlleProjektTabellen", "x").zicht));

    // The form used for dialog input fills label, description, comment labels and picture, but no
    // table, view or dates. Whoever stores the record has to supply those.
    const Projekt dialoog("Versterker", "Een versterker", "A", "B", "C", maakBeeld(3));
    EXPECT_TRUE(dialoog.naam.empty());
    EXPECT_TRUE(dialoog.zicht.empty());
    EXPECT_EQ("C", s(dialoog.kommentaar3Label));
    EXPECT_EQ(3, dialoog.afbeelding.GetRed(0, 0));
    EXPECT_FALSE(dialoog.modDatum.IsValid());

    Projekt bron("projekt1", "projektZicht1", "P", "B", "k1", "k2", "k3", datum(1, wxDateTime::Jan, 2020),
                 datum(2, wxDateTime::Jan, 2020));
    // The language promises only that a moved-from string is valid, not what it holds. Here more
    // is required: the texts of the source must be empty afterwards.
    const Projekt verplaatst(std::move(bron));
    EXPECT_EQ("projektZicht1", s(verplaatst.zicht));
    EXPECT_EQ("k3", s(verplaatst.kommentaar3Label));
    EXPECT_EQ(datum(2, wxDateTime::Jan, 2020), verplaatst.modDatum);
    EXPECT_TRUE(bron.naam.empty());
    EXPECT_TRUE(bron.label.empty());
    EXPECT_TRUE(bron.kommentaar3Label.empty());
}

TEST(ProjektOnderdeel, ConstructorenEnVerschil)
{
    const ProjektOnderdeel leeg;
    EXPECT_EQ("NietGeldig", s(leeg.naam));
    EXPECT_EQ("NietGeldig", s(leeg.zicht));
    EXPECT_EQ("NietGeldig", s(leeg.label));
    EXPECT_EQ("Unknown availability", s(leeg.beschikbaarheid));
    // By default the collection text is taken as a label, not as a table name.
    EXPECT_TRUE(leeg.verzamelingIsLabel);
    EXPECT_FALSE(leeg.toewijzingDatum.IsValid());

    const ProjektOnderdeel lijn("projekt3", "Onderdelen", "BC547", "TO-92", "Philips", "Lade 3", "Versterker",
                                12, 2, 0.5f, "k1", "k2", "k3", datum(1, wxDateTime::Jan, 2022), 6, "Abundant");
    EXPECT_EQ("projektZicht3", s(lijn.zicht));
    EXPECT_EQ("Versterker", s(lijn.label));
    EXPECT_EQ(6, lijn.eenheden);
    EXPECT_TRUE(lijn.verzamelingIsLabel);

    // The copy then gets another part name, label, second comment, used quantity and label flag,
    // and still does not count as different.
    ProjektOnderdeel ander = lijn;
    ander.onderdeel = "BC548";
    ander.label = "x";
    ander.kommentaar2 = "y";
    ander.gebruikt = 99;
    ander.verzamelingIsLabel = false;
    EXPECT_FALSE(lijn != ander);
    // These five texts, together with the project's table name tested below, do make two lines
    // different.
    wxString ProjektOnderdeel::*teksten[] = {&ProjektOnderdeel::verzameling, &ProjektOnderdeel::verpakking,
                                             &ProjektOnderdeel::fabrikant, &ProjektOnderdeel::kommentaar,
                                             &ProjektOnderdeel::lokatie};
    for (auto veld : teksten)
    {
        ProjektOnderdeel c = lijn;
        c.*veld += "x";
        EXPECT_TRUE(lijn != c);
    }
    ProjektOnderdeel anderProjekt = lijn;
    anderProjekt.naam = "projekt4";
    EXPECT_TRUE(lijn != anderProjekt);

    Projekt projekt("projekt5", "projektZicht5", "Radio", "", "", "", "", wxDateTime::Today(), wxDateTime::Today());
    const Komponent k = maakKomponent("BC547", 7, 1.0f);
    // Built from a project and a component. The collection is stored as table name komponenten1,
    // not as label Onderdelen, so the label flag must be false here.
    const ProjektOnderdeel nieuw(projekt, k, 3, "eerste", datum(5, wxDateTime::May, 2023));
    EXPECT_EQ("projekt5", s(nieuw.naam));
    EXPECT_EQ("Radio", s(nieuw.label));
    EXPECT_EQ("komponenten1", s(nieuw.verzameling));
    EXPECT_FALSE(nieuw.verzamelingIsLabel);
    EXPECT_TRUE(nieuw.fabrikant.empty());
    EXPECT_EQ("Lade 3", s(nieuw.lokatie));
    // Assigning does not take from the stock figure: with 7 in stock and 3 used, the line keeps 7
    // and 3, not 4.
    EXPECT_EQ(7, nieuw.aantal);
    EXPECT_EQ(3, nieuw.gebruikt);
    // The component's price of 1.0 is not copied; the used price starts at zero.
    EXPECT_EQ(0.0f, nieuw.gebruiktprijs);
    EXPECT_EQ("eerste", s(nieuw.kommentaar));
    EXPECT_TRUE(nieuw.kommentaar2.empty());
    EXPECT_EQ("Unknown availability", s(nieuw.beschikbaarheid));
}

// ----------------------------------------------------------- Other records

TEST(Verzameling, Constructoren)
{
    const Verzameling leeg;
    EXPECT_EQ("NietGeldig", s(leeg.label));
    // A new collection starts with search engine 1, and the dialog constructor below gives the
    // same value.
    EXPECT_EQ(1, leeg.zoekmachine);
    EXPECT_FALSE(leeg.universeel);
    EXPECT_FALSE(leeg.maakDatum.IsValid());

    wxImage beeld = maakBeeld(7);
    // Changed from the helper's PNG, so the check below shows the type comes from the given
    // picture.
    beeld.SetType(wxBITMAP_TYPE_JPEG);
    const Verzameling dialoog("Boeken", "Mijn boeken", "Books", "EUR", beeld);
    // Unlike the dialog form of Projekt, this one sets both dates to today.
    EXPECT_EQ(wxDateTime::Today(), dialoog.maakDatum);
    EXPECT_EQ(wxDateTime::Today(), dialoog.modDatum);
    EXPECT_TRUE(dialoog.naam.empty());
    EXPECT_TRUE(dialoog.leverancier.empty());
    EXPECT_EQ(1, dialoog.zoekmachine);
    EXPECT_EQ(wxBITMAP_TYPE_JPEG, dialoog.afbeelding.GetType());

    // The date of change comes before the date of creation in this argument list; 2 February ends
    // up in modDatum. Swapped dates would compile without complaint.
    Verzameling bron("komponenten1", "kompZicht1", "L", "B", "S", "$", 5, 6, "Lev", 2, true,
                     datum(2, wxDateTime::Feb, 2020), datum(1, wxDateTime::Jan, 2020));
    const Verzameling doel(std::move(bron));
    EXPECT_EQ("Lev", s(doel.leverancier));
    EXPECT_EQ(6, doel.sorteerKolom);
    EXPECT_TRUE(doel.universeel);
    EXPECT_EQ(datum(2, wxDateTime::Feb, 2020), doel.modDatum);
    // Goes through the seven text fields by address, so each of them is checked for having been
    // emptied by the move.
    for (const wxString* t : {&bron.naam, &bron.zicht, &bron.label, &bron.beschrijving, &bron.soort,
                              &bron.valutasymbool, &bron.leverancier})
        EXPECT_TRUE(t->empty());
}

TEST(VasteWaarde, ConstructorenEnAfbeelding)
{
    const VasteWaarde onbekend;
    EXPECT_EQ(3, onbekend.soort);
    // -1 means that no collection type is set; the filled constructor below leaves it that way
    // too.
    EXPECT_EQ(-1, onbekend.verzamelingsoort);
    EXPECT_TRUE(onbekend.naam.empty());

    VasteWaarde v(1, "Philips", "Maker", "https://example.org", "TijdelijkeAanhaker_1");
    EXPECT_EQ(1, v.soort);
    EXPECT_EQ("TijdelijkeAanhaker_1", s(v.databaseAlias));
    EXPECT_EQ(-1, v.verzamelingsoort);
    v.zetAfbeelding(maakBeeld(50));
    EXPECT_EQ(50, v.afbeelding.GetRed(0, 0));
    // As with a component, an invalid picture is ignored and the old one stays.
    v.zetAfbeelding(wxImage());
    EXPECT_EQ(50, v.afbeelding.GetRed(0, 0));

    // A value other than the default -1, so the check after the move shows that the field was
    // really carried over.
    v.verzamelingsoort = 4;
    const VasteWaarde w(std::move(v));
    EXPECT_EQ("Philips", s(w.naam));
    EXPECT_EQ(4, w.verzamelingsoort);
    EXPECT_TRUE(v.naam.empty());
    EXPECT_TRUE(v.websiteurl.empty());

    wxArrayString velden;
    velden.Add("Naam");
    velden.Add("Soort");
    ToepassingSoort t("Boeken", velden, "Books");
    EXPECT_EQ(0, t.type);
    const ToepassingSoort t2(std::move(t));
    EXPECT_EQ("Boeken", s(t2.naam));
    EXPECT_EQ(2u, t2.veldNamen.GetCount());
    EXPECT_TRUE(t.naam.empty());
    EXPECT_TRUE(t.beschrijving.empty());
}

// -------------------------------------------------------------- Statistiek

TEST(Statistiek, AfwijkingenVoorNulEenEnMeer)
{
    KomponentLijst geen;
    // Total, averages and total value are stored as given and not recomputed; only the two
    // deviations come from the list. With an empty list these are zero instead of a division by a
    // negative count.
    const Statistiek leeg(geen, 5, 1.5f, 10.0f, 2.0f);
    EXPECT_EQ(2, leeg.status);
    EXPECT_EQ(5, leeg.totaal);
    EXPECT_FLOAT_EQ(1.5f, leeg.gemiddelde);
    EXPECT_FLOAT_EQ(10.0f, leeg.totaleWaarde);
    EXPECT_FLOAT_EQ(2.0f, leeg.gemiddeldeWaarde);
    EXPECT_EQ(0.0f, leeg.afwijking);
    EXPECT_EQ(0.0f, leeg.afwijkingWaarde);

    // One record would mean dividing by n - 1 = 0, so the deviations must be set to zero instead.
    KomponentLijst een;
    een.Add(maakKomponent("A", 4, 3.0f));
    const Statistiek enkel(een, 4, 3.0f, 12.0f, 12.0f);
    EXPECT_EQ(0.0f, enkel.afwijking);
    EXPECT_EQ(0.0f, enkel.afwijkingWaarde);

    // Prices 1 and 3 around a mean of 2: sqrt(2). Values 2*1 and 1*3 = 2 and 3
    // around 2.5: sqrt(0.5).
    KomponentLijst twee;
    twee.Add(maakKomponent("A", 2, 1.0f));
    twee.Add(maakKomponent("B", 1, 3.0f));
    // The arguments fit the two records: 2 + 1 = 3 pieces, mean price (1 + 3) / 2 = 2, total value
    // 2 + 3 = 5 and mean value 2.5. The sum of squares is divided by n - 1, here 1.
    const Statistiek meer(twee, 3, 2.0f, 5.0f, 2.5f);
    EXPECT_NEAR(std::sqrt(2.0f), meer.afwijking, 1e-6);
    EXPECT_NEAR(std::sqrt(0.5f), meer.afwijkingWaarde, 1e-6);

    // Project lines: used quantities and used prices.
    ProjektOnderdeelLijst lijnen;
    // Used quantities 1, 2 and 6 add up to 9 with mean 3. At half the number, the prices are 0.5,
    // 1 and 3, adding up to 4.5 with mean 1.5.
    for (int gebruikt : {1, 2, 6})
    {
        ProjektOnderdeel p;
        p.gebruikt = gebruikt;
        p.gebruiktprijs = static_cast<float>(gebruikt) * 0.5f;
        lijnen.Add(p);
    }
    const Statistiek projekt(lijnen, 9, 3.0f, 4.5f, 1.5f);
    // (4 + 1 + 9) / 2 = 7; prices are half: (1 + 0.25 + 2.25) / 2 = 1.75
    EXPECT_NEAR(std::sqrt(7.0f), projekt.afwijking, 1e-5);
    EXPECT_NEAR(std::sqrt(1.75f), projekt.afwijkingWaarde, 1e-5);
    ProjektOnderdeelLijst geenLijnen;
    EXPECT_EQ(0.0f, Statistiek(geenLijnen, 0, 0, 0, 0).afwijking);

    Statistiek gewist = meer;
    // Clearing resets the status to 0 as well, which differs from the 2 that the constructor
    // leaves.
    gewist.wis();
    EXPECT_EQ(0, gewist.status);
    EXPECT_EQ(0, gewist.totaal);
    EXPECT_EQ(0.0f, gewist.gemiddelde);
    EXPECT_EQ(0.0f, gewist.afwijking);
    EXPECT_EQ(0.0f, gewist.totaleWaarde);
    EXPECT_EQ(0.0f, gewist.gemiddeldeWaarde);
    EXPECT_EQ(0.0f, gewist.afwijkingWaarde);
}

// ----------------------------------------------------------- Record checks

TEST(Controleer, SlechteWaardenEnHerstel)
{
    const wxDateTime vandaag = wxDateTime::Today();
    const wxDateTime oud = datum(3, wxDateTime::Mar, 2019);

    // Each row holds the values put in, the expected answer of controleer and the dates and price
    // expected after repair. A price of exactly 0 is fine; only a negative one is reported and set
    // to 0.
    struct KomponentGeval
    {
        const char* wat;
        wxString naam, verpakking;
        wxDateTime maak, mod;
        float prijs;
        bool goed;
        wxDateTime verwachtMaak, verwachtMod;
        float verwachtPrijs;
    } komponenten[] = {
        {"gezond, prijs 0", "R1", "0805", oud, oud, 0.0f, true, oud, oud, 0.0f},
        {"negatieve prijs", "R1", "0805", oud, oud, -0.5f, false, oud, oud, 0.0f},
        {"lege verpakking", "R1", "", oud, oud, 1.0f, false, oud, oud, 1.0f},
        {"lege naam", "", "0805", oud, oud, 1.0f, false, oud, oud, 1.0f},
        {"geen maakdatum", "R1", "0805", wxDateTime(), oud, 1.0f, false, vandaag, oud, 1.0f},
        {"geen moddatum", "R1", "0805", oud, wxDateTime(), 1.0f, false, oud, vandaag, 1.0f},
        {"alles mis", "", "", wxDateTime(), wxDateTime(), -3.0f, false, vandaag, vandaag, 0.0f},
    };
    for (const KomponentGeval& g : komponenten)
    {
        Komponent k = maakKomponent(g.naam);
        k.verpakking = g.verpakking;
        k.maakDatum = g.maak;
        k.modDatum = g.mod;
        k.eenheidprijs = g.prijs;
        // The answer tells how the record was before the call, so a repaired record still gives
        // false this first time.
        EXPECT_EQ(g.goed, k.controleer()) << g.wat;
        EXPECT_EQ(g.verwachtMaak, k.maakDatum) << g.wat;
        EXPECT_EQ(g.verwachtMod, k.modDatum) << g.wat;
        EXPECT_EQ(g.verwachtPrijs, k.eenheidprijs) << g.wat;
        // An empty name or package is reported but left alone, as there is no sensible value to
        // fill in for a key.
        EXPECT_EQ(s(g.naam), s(k.naam)) << g.wat;
        EXPECT_EQ(s(g.verpakking), s(k.verpakking)) << g.wat;
        // An empty key is reported again on every call.
        if (g.naam.empty() || g.verpakking.empty())
            EXPECT_FALSE(k.controleer()) << g.wat;
        else
            EXPECT_TRUE(k.controleer()) << g.wat;
    }

    struct ProjektGeval
    {
        wxDateTime maak, mod;
        bool goed;
    } projekten[] = {
        {oud, oud, true},
        {wxDateTime(), oud, false},
        {oud, wxDateTime(), false},
    };
    for (const ProjektGeval& g : projekten)
    {
        Projekt p("projekt1", "P");
        p.maakDatum = g.maak;
        p.modDatum = g.mod;
        EXPECT_EQ(g.goed, p.controleer());
        // Only the unknown date is replaced by today; a known one keeps its value.
        EXPECT_EQ(g.maak.IsValid() ? g.maak : vandaag, p.maakDatum);
        EXPECT_EQ(g.mod.IsValid() ? g.mod : vandaag, p.modDatum);
    }

    struct LijnGeval
    {
        wxDateTime toewijzing;
        float prijs;
        bool goed;
        wxDateTime verwachtDatum;
        float verwachtPrijs;
    } lijnen[] = {
        {oud, 0.0f, true, oud, 0.0f},
        {wxDateTime(), 2.0f, false, vandaag, 2.0f},
        {oud, -1.0f, false, oud, 0.0f},
    };
    for (const LijnGeval& g : lijnen)
    {
        // A default line holds placeholder texts such as "NietGeldig", and those are not reported:
        // only the assignment date and used price decide here.
        ProjektOnderdeel lijn;
        lijn.toewijzingDatum = g.toewijzing;
        lijn.gebruiktprijs = g.prijs;
        EXPECT_EQ(g.goed, lijn.controleer());
        EXPECT_EQ(g.verwachtDatum, lijn.toewijzingDatum);
        EXPECT_EQ(g.verwachtPrijs, lijn.gebruiktprijs);
        // The project part's unknown dates are not the line's business.
        EXPECT_FALSE(lijn.maakDatum.IsValid());
    }

    // A currency symbol of one to five characters is kept; an empty one or one of six is replaced
    // by the given default. With an empty default the symbol stays empty and the answer is still
    // false.
    struct VerzamelingGeval
    {
        const char* wat;
        wxDateTime maak;
        wxString symbool, standaard;
        bool goed;
        wxString verwachtSymbool;
    } verzamelingen[] = {
        {"drie tekens", oud, "EUR", "$", true, "EUR"},
        {"een teken", oud, wxString::FromUTF8("\xe2\x82\xac"), "$", true, wxString::FromUTF8("\xe2\x82\xac")},
        {"vijf tekens", oud, "ABCDE", "$", true, "ABCDE"},
        {"leeg", oud, "", "$", false, "$"},
        {"zes tekens", oud, "ABCDEF", "$", false, "$"},
        {"lege standaard", oud, "", "", false, ""},
        {"geen datum", wxDateTime(), "EUR", "$", false, "EUR"},
    };
    for (const VerzamelingGeval& g : verzamelingen)
    {
        Verzameling v;
        v.maakDatum = g.maak;
        v.valutasymbool = g.symbool;
        // The answer is false for a bad symbol or an unknown creation date, and each is repaired
        // without touching the other: without a date, "EUR" stays "EUR".
        EXPECT_EQ(g.goed, v.controleer(g.standaard)) << g.wat;
        EXPECT_EQ(s(g.verwachtSymbool), s(v.valutasymbool)) << g.wat;
        EXPECT_EQ(g.maak.IsValid() ? g.maak : vandaag, v.maakDatum) << g.wat;
    }
}
}
