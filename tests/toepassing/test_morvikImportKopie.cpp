// Importing a collection from another data file and copying items between
// collections, on real files made by the program itself.

#include "morvikTestApplikatie.h"

#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/regex.h>

#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    using Teksten = std::vector<std::string>;

    // Test texts are UTF-8 literals; decoding them explicitly keeps the result independent of the
    // locale the tests run under.
    wxString w(const char* tekst)
    {
        return wxString::FromUTF8(tekst);
    }

    // The way back to UTF-8, so that expectations compare plain std::string values and a failure
    // prints readable text.
    std::string s(const wxString& tekst)
    {
        return std::string(tekst.utf8_str());
    }

    // Read in binary so that no byte is translated: the tests compare the contents before and
    // after an import to prove the other file was not written to. A file that cannot be opened
    // gives an empty string, not an error.
    std::string inhoud(const wxString& pad)
    {
        std::ifstream in(pad.fn_str(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Where two file contents first differ, for a readable failure.
    std::string verschil(const std::string& a, const std::string& b)
    {
        // The tests compare the result with this exact word, so it must change together with them.
        if (a == b)
            return "gelijk";
        size_t i = 0;
        // Stops at the first unequal byte or at the end of the shorter content. "abc" and "abd"
        // give byte 2 (3 / 3); "ab" and "abcd" also give byte 2, but with sizes 2 / 4, which shows
        // that one merely continues the other.
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        return "verschil vanaf byte " + std::to_string(i) + " (" + std::to_string(a.size()) + " / " + std::to_string(b.size()) + ")";
    }

    // A small picture that only has to be present: the tests count the rows with a picture and do
    // not look at its pixels.
    wxImage rood()
    {
        wxImage beeld(6, 4);
        beeld.SetRGB(wxRect(0, 0, 6, 4), 200, 10, 10);
        return beeld;
    }
}

// Fixture for tests that need a second data file. There is one application object with one open
// main file, so another file can only be made by closing the test's own file, building the other
// with the same object and then reopening the first. Tests therefore make their source files
// before they attach anything.
class ImportKopie : public MorvikDBTest
{
protected:
    // The base class goes first, since start() works on the application and file it provides.
    void SetUp() override
    {
        MorvikDBTest::SetUp();
        start();
        map = wxString::FromUTF8(MorvikTest::nieuweMap("andere"));
    }

    // Makes an opened file ready for use; needed after each openDBBestand as well as at set-up. An
    // ASSERT in here only leaves this function, so the caller carries on after a failure.
    void start()
    {
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        ASSERT_EQ(app.startDatabase(), 0);
    }

    // Undoes the opening in reverse: first the started database, then the file itself.
    void sluitHuidige()
    {
        app.stopDatabase();
        app.sluit();
    }

    // Makes another data file while the test's own is closed, then opens and
    // starts the test's file again.
    template <typename Werk>
    void maakBestand(const wxString& bestand, Werk werk)
    {
        // Closing ends the connection and so drops every attachment. Anything a test attached
        // earlier has to be attached again afterwards.
        sluitHuidige();
        // The temporary wxFile closes at the end of the statement, leaving an empty file that
        // nobody holds open. SQLite takes an empty file as a new database, and start() then has to
        // fill it.
        ASSERT_TRUE(wxFile().Create(bestand, true));
        ASSERT_EQ(app.openDBBestand(wxFileName(bestand), false, wxEmptyString), 0);
        start();
        // Runs with the new file as the main database, so the fixture's helpers write there. An
        // ASSERT inside the callback only leaves the callback; the test's own file is still
        // reopened below.
        werk();
        sluitHuidige();
        ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
        start();
    }

    // Adds a collection to whichever file is open and returns it with the table and view names it
    // was given, which item() and the direct statements need. It checks with EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    Verzameling verzameling(const char* label, const char* soort = "Electronic parts")
    {
        Verzameling v(w(label), w("made by the test"), w(soort), w("EUR"), wxImage());
        EXPECT_EQ(app.voegToeVerzameling(v, 0), 0) << label;
        return v;
    }

    // Adds one item with fixed values for what the tests do not vary. The description follows from
    // the name ("desc of R1k"), and of the two dates the first is the one that comes back as
    // maakDatum, 2024-01-02.
    void item(const Verzameling& v, const char* naam, const char* verpakking, const char* fabrikant, const char* lokatie,
              int aantal, float prijs, const wxImage& afbeelding = wxImage())
    {
        Komponent k(v.naam, w(naam), w(verpakking), w(fabrikant), w("desc of ") + w(naam), w("https://example.org/x"), w("4711"),
                    w(lokatie), aantal, prijs, v.label, wxDateTime(2, wxDateTime::Jan, 2024), wxDateTime(3, wxDateTime::Feb, 2024));
        k.afbeelding = afbeelding;
        ASSERT_EQ(app.voegToe(k, v, 0), 0) << naam;
    }

    // Descriptors made first so that the ids of the same names differ
    // between the files.
    void vulVasteWaarden(const char* voorvoegsel)
    {
        // Two values for each of the three kinds, such as "Filler 0" and "Filler 1". They take the
        // first free ids, so a packaging added afterwards, like 0805, comes two places later than
        // it would without them.
        for (int soort = 0; soort < 3; ++soort)
            for (int i = 0; i < 2; ++i)
                ASSERT_GT(app.geefVasteWaardeID(soort, wxString::Format(wxS("%s %d"), voorvoegsel, i), 0, wxEmptyString), 0);
    }

    // The items of a collection as the program shows them.
    Teksten items(const wxString& label)
    {
        // Read through the view, which gives descriptor names where the table holds ids; rows from
        // two files can thus be compared although their ids differ. The fixed order makes whole
        // lists comparable. Pictures are not selected, so tests count those separately.
        const Verzameling v = app.geefVerzameling(1, label, false);
        return rijen(wxS("select naam,verpakking,fabrikant,lokatie,aantal,eenheidprijs,beschrijving,maakDatum from ") + v.zicht +
                     wxS(" order by naam,verpakking"));
    }

    // A source file parts.dbmk with "Resistors" (two items, one with a
    // picture) whose descriptor ids differ from the test file's.
    wxString maakOnderdelenBestand(const wxString& naam = wxS("parts.dbmk"))
    {
        // The path is returned even when making the file failed; the failure is then already
        // recorded by the ASSERT in maakBestand.
        const wxString bestand = map + wxS("/") + naam;
        maakBestand(bestand, [&] {
            vulVasteWaarden("Filler");
            const Verzameling r = verzameling("Resistors");
            item(r, "R1k", "0805", "Yageo", "Drawer 1", 100, 0.25f, rood());
            item(r, "R2k2", "TO-92", "Vishay", "Drawer 2", 5, 0.5f);
        });
        return bestand;
    }

    wxString map;
};

TEST_F(ImportKopie, ImportOnderEenNieuwLabelMetAndereIdsEnPlaatjes)
{
    const wxString bestand = maakOnderdelenBestand();
    const std::string voor = inhoud(bestand);
    // TO-92 exists here before the import, without the fillers and 0805 that precede it in the
    // source. The import has to find this row by name: copying the id would link to the wrong
    // packaging, and adding the name again would make the count below 2.
    app.geefVasteWaardeID(0, w("TO-92"), 0, wxEmptyString);

    LogVanger log;
    ASSERT_EQ(app.importExportVerzameling(wxFileName(bestand), w("Resistors"), w("Resistors"), 0, 0), 0) << log.alles();
    EXPECT_TRUE(log.bevat(w("Collection \"Resistors\"  in database \"parts\" was copied successfully under the name \"Resistors\" ."))) << log.alles();
    EXPECT_EQ(items(w("Resistors")), (Teksten{"R1k|0805|Yageo|Drawer 1|100|0.25|desc of R1k|2024-01-02",
                                               "R2k2|TO-92|Vishay|Drawer 2|5|0.5|desc of R2k2|2024-01-02"}));
    const Verzameling v = app.geefVerzameling(1, w("Resistors"), false);
    EXPECT_EQ(s(v.beschrijving), "made by the test");
    EXPECT_EQ(s(v.valutasymbool), "EUR");
    // Linked to this file's own descriptors, whatever their ids were there.
    EXPECT_EQ(getal(wxS("select count(*) from ") + v.naam + wxS(" k join verpakkingen p on p.id==k.verpakking where p.naam=='TO-92'")), 1);
    EXPECT_EQ(getal(wxS("select count(*) from verpakkingen where naam=='TO-92'")), 1);
    // Only R1k was given a picture, so 1 shows both that it came along and that R2k2 did not
    // receive one.
    EXPECT_EQ(getal(wxS("select count(*) from ") + v.naam + wxS(" where afbeelding is not null")), 1);
    // An import under a new label also makes that collection the current one.
    EXPECT_EQ(s(app.geefHuidigeVerzamelingNaam()), s(v.naam));
    EXPECT_EQ(verschil(inhoud(bestand), voor), "gelijk") << "nothing is written into the other file";
}

TEST_F(ImportKopie, ImportInEenBestaandLabelEnEenMisluktImportLaatAllesStaan)
{
    const wxString bestand = maakOnderdelenBestand();
    Verzameling eigen = verzameling("Mine");
    item(eigen, "C100n", "0805", "Kemet", "Box", 3, 0.1f);

    LogVanger log;
    ASSERT_EQ(app.importExportVerzameling(wxFileName(bestand), w("Resistors"), w("Mine"), 0, 0), 0) << log.alles();
    EXPECT_TRUE(log.bevat(w("Items from collection \"Resistors\"  in database \"parts\" were inserted successfully in the existing collection \"Mine\" ."))) << log.alles();
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen where label=='Mine'")), 1);
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen")), 1);
    // One item of its own plus the two imported ones; the collection itself is not made a second
    // time.
    EXPECT_EQ(items(w("Mine")).size(), 3u);

    // The same items again clash with what is there: nothing of the second
    // import stays, the file being attached already.
    const Teksten voor = items(w("Mine"));
    log.wis();
    EXPECT_NE(app.importExportVerzameling(wxFileName(bestand), w("Resistors"), w("Mine"), 0, 0), 0);
    EXPECT_TRUE(log.bevat(w("The transfer of data to the chosen collection was unsuccessful."))) << log.alles();
    EXPECT_EQ(items(w("Mine")), voor);
    EXPECT_EQ(getal(wxS("select count(*) from pragma_database_list")), 3) << "main, temp and the one attachment";

    // A failure part-way into a new collection takes the collection back out.
    const wxString kapot = map + wxS("/kapot.dbmk");
    // Item A is valid and B is not, so the import has already created the collection when it
    // fails.
    maakBestand(kapot, [&] {
        const Verzameling r = verzameling("Broken");
        item(r, "A", "0805", "M", "L", 1, 1.0f);
        item(r, "B", "0805", "M", "L", 1, 1.0f);
        // A quantity of -5 breaks a check constraint, so it can only be stored with the checks
        // switched off. They are on again when the rows are copied into the test's file, and that
        // is where the import must fail.
        app.executeEnkel(wxS("pragma ignore_check_constraints=on"));
        app.executeEnkel(wxS("update ") + r.naam + wxS(" set aantal=-5 where naam=='B'"));
        app.executeEnkel(wxS("pragma ignore_check_constraints=off"));
    });
    // Taken after maakBestand, which reopened the test's file: the state to return to is the one
    // just before the failing import.
    const int verzamelingen = getal(wxS("select count(*) from verzamelingen"));
    const wxString huidig = app.geefHuidigeVerzamelingNaam();
    EXPECT_NE(app.importExportVerzameling(wxFileName(kapot), w("Broken"), w("Broken"), 0, 0), 0);
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen")), verzamelingen);
    EXPECT_FALSE(app.bestaatVerzameling(1, w("Broken")));
    EXPECT_EQ(s(app.geefHuidigeVerzamelingNaam()), s(huidig));
    // Only the table of "Mine" is left; a table for "Broken" would make this 2.
    EXPECT_EQ(getal(wxS("select count(*) from sqlite_master where name like 'komponenten%' and type=='table'")), 1);
}

TEST_F(ImportKopie, BestandsNamenWordenEigenAliassen)
{
    // Names that cannot serve as an SQL name unquoted: a dot, a leading digit, a quote with a
    // semicolon and comment dashes, a blank. The last one is valid in itself but collides with the
    // first and the fourth.
    const char* namen[] = {"my.parts.dbmk", "2024-parts.dbmk", "x';--.dbmk", "My parts.dbmk", "my_parts.dbmk"};
    // All made first: making one closes the test's file, and with it every attachment.
    for (const char* naam : namen)
        maakOnderdelenBestand(w(naam));
    int nummer = 0;
    for (const char* naam : namen)
    {
        const wxString bestand = map + wxS("/") + w(naam);
        // A new label each time, "Import 0" to "Import 4", so that every import makes a collection
        // and the success message is the one for a copy.
        const wxString label = wxString::Format(wxS("Import %d"), nummer++);
        LogVanger log;
        ASSERT_EQ(app.importExportVerzameling(wxFileName(bestand), w("Resistors"), label, 0, 0), 0) << naam << "\n" << log.alles();
        EXPECT_EQ(items(label).size(), 2u) << naam;
        // The message names the file and not its alias. GetName() takes off only the last
        // extension, so my.parts.dbmk must appear as "my.parts".
        EXPECT_TRUE(log.bevat(w("in database \"") + wxFileName(bestand).GetName() + w("\" was copied"))) << log.alles();
    }
    // Twice from the same file: found attached, imported again.
    ASSERT_EQ(app.importExportVerzameling(wxFileName(map + wxS("/x';--.dbmk")), w("Resistors"), w("Again"), 0, 0), 0);

    // Every character outside letters, digits and underscore must have been replaced, as x';--
    // becomes x and four underscores. The prefix keeps a name such as 2024-parts from starting
    // with a digit.
    wxRegEx eigen(wxS("^TijdelijkeAanhaker_[A-Za-z0-9_]+$"));
    Teksten aliassen;
    // Ordered by seq, the order of attaching, because the numbering of clashing aliases depends on
    // which file came first.
    for (const std::string& rij : rijen(wxS("select name from pragma_database_list where name not in ('main','temp') order by seq")))
    {
        EXPECT_TRUE(eigen.Matches(w(rij.c_str()))) << rij;
        aliassen.push_back(rij);
    }
    // my.parts, My parts and my_parts want the same alias (SQLite ignores
    // its case); the later ones are numbered.
    EXPECT_EQ(aliassen, (Teksten{"TijdelijkeAanhaker_my_parts", "TijdelijkeAanhaker_2024_parts", "TijdelijkeAanhaker_x____",
                                 "TijdelijkeAanhaker_My_parts_2", "TijdelijkeAanhaker_my_parts_3"}));
    // Five from the loop and "Again"; the list above still has five aliases, so the second import
    // from the same file attached nothing new.
    EXPECT_EQ(getal(wxS("select count(*) from verzamelingen")), 6);
    EXPECT_EQ(getal(wxS("select count(*) from sqlite_master where name=='verpakkingen'")), 1);
}

TEST_F(ImportKopie, EigenBestandOnbekendLabelEnOnbekendeSoort)
{
    LogVanger log;
    // The open file itself, also through a symbolic link, and a missing file.
    const wxString link = map + wxS("/link.dbmk");
    // The link has another path but leads to the same file, so comparing path texts alone would
    // not recognise it as the open one.
    ASSERT_EQ(symlink(pad.fn_str(), link.fn_str()), 0);
    for (const wxString& bestand : {pad, link, map + wxS("/none.dbmk")})
    {
        log.wis();
        EXPECT_EQ(app.importExportVerzameling(wxFileName(bestand), w("Resistors"), w("R"), 0, 0), 2) << s(bestand);
        EXPECT_TRUE(log.bevat(w("The named database could not be attached to the current database."))) << log.alles();
    }
    // Just main and temp: none of the three refused files stays attached.
    EXPECT_EQ(getal(wxS("select count(*) from pragma_database_list")), 2);

    const wxString bestand = map + wxS("/seeds.dbmk");
    // The kind "Seeds" is added to this other file only, so the test's file does not know it when
    // the collection arrives.
    maakBestand(bestand, [&] {
        wxArrayString velden;
        for (const char* veld : {"Name", "Kind", "Grower", "Shelf", "Code"})
            velden.Add(w(veld));
        ASSERT_EQ(app.voegToeToepassingSoort(1, ToepassingSoort(w("Seeds"), velden, w("seed packets")), 0), 0);
        const Verzameling zaden = verzameling("Tomatoes", "Seeds");
        item(zaden, "Roma", "Packet", "Grower", "Shelf", 2, 1.5f);
    });

    // A label the file lacks: 2, and nothing of its own said.
    log.wis();
    // The same code as for a file that cannot be attached, but here without a message, so a caller
    // cannot tell the two apart by the code alone.
    EXPECT_EQ(app.importExportVerzameling(wxFileName(bestand), w("Potatoes"), w("Potatoes"), 0, 0), 2);
    EXPECT_EQ(log.aantal(wxLOG_Error) + log.aantal(wxLOG_Warning), 0u) << log.alles();

    log.wis();
    ASSERT_EQ(app.importExportVerzameling(wxFileName(bestand), w("Tomatoes"), w("Tomatoes"), 0, 0), 0) << log.alles();
    EXPECT_TRUE(log.bevat(w("is of unkown type. The type will be reset to the base type \"Electronic parts\"."))) << log.alles();
    // The unknown kind does not stop the import: the collection falls back to the base kind and
    // keeps its item.
    EXPECT_EQ(s(app.geefVerzameling(1, w("Tomatoes"), false).soort), "Electronic parts");
    EXPECT_EQ(items(w("Tomatoes")).size(), 1u);
}

TEST_F(ImportKopie, KopieTussenVerzamelingenMetAanhalingstekensEnWeigeringen)
{
    const Verzameling bron = verzameling("Bob's parts");
    const Verzameling doel = verzameling("Ann's \"best\"");
    item(bron, "O'Reilly", "TO-92", "Maker \"M\"", "Drawer 'A'", 7, 1.25f, rood());
    item(bron, "Other", "TO-92", "M", "L", 1, 1.0f);
    // The same name in another packaging. Name and packaging together identify an item, so this
    // one must not block the copy.
    item(doel, "O'Reilly", "SOT-23", "M", "L", 1, 1.0f);
    const Teksten bronVoor = items(bron.label);

    // Only the name and packaging are filled in; the other fields expected below can only come
    // from the source collection.
    Komponent k;
    k.naam = w("O'Reilly");
    k.verpakking = w("TO-92");
    LogVanger log;
    ASSERT_EQ(app.kopieerTussenVerzamelingen(k, bron, doel, 0), 0) << log.alles();
    EXPECT_EQ(items(doel.label), (Teksten{"O'Reilly|SOT-23|M|L|1|1.0|desc of O'Reilly|2024-01-02",
                                           "O'Reilly|TO-92|Maker \"M\"|Drawer 'A'|7|1.25|desc of O'Reilly|2024-01-02"}));
    // The item already in the target has no picture, so the one counted is the copied one.
    EXPECT_EQ(getal(wxS("select count(*) from ") + doel.naam + wxS(" where afbeelding is not null")), 1);
    EXPECT_EQ(items(bron.label), bronVoor);

    // Already in the target, or not in the source: refused, nothing changes.
    const Teksten doelNa = items(doel.label);
    log.wis();
    EXPECT_EQ(app.kopieerTussenVerzamelingen(k, bron, doel, 0), 1);
    EXPECT_TRUE(log.bevat(w("O'Reilly already exists in collection \"Ann's \"best\"\".\nThe copy action was aborted."))) << log.alles();
    k.verpakking = w("DIP8");
    log.wis();
    EXPECT_EQ(app.kopieerTussenVerzamelingen(k, bron, doel, 0), 1);
    EXPECT_TRUE(log.bevat(w("O'Reilly does not exist in collection \"Bob's parts\".\nThe copy action was aborted."))) << log.alles();
    EXPECT_EQ(items(doel.label), doelNa);
    // A refused copy must not leave the packaging it asked for behind as a new descriptor.
    EXPECT_EQ(getal(wxS("select count(*) from verpakkingen where naam=='DIP8'")), 0);

    // A list whose second item is refused copies none of them.
    Komponent eerste, tweede, derde;
    // The first item could be copied, so the unchanged target shows that the refusal of the second
    // one undoes it or comes before any copying.
    eerste.naam = w("Other");
    eerste.verpakking = w("TO-92");
    tweede = k; // not in the source
    derde.naam = w("O'Reilly");
    derde.verpakking = w("TO-92");
    KomponentLijst lijst;
    lijst.Add(eerste);
    lijst.Add(tweede);
    lijst.Add(derde);
    EXPECT_EQ(app.kopieerLijstTussenVerzamelingen(lijst, bron, doel, 0), 1);
    EXPECT_EQ(items(doel.label), doelNa);
    // An empty list has its own code, 5, apart from the 1 of a refusal.
    EXPECT_EQ(app.kopieerLijstTussenVerzamelingen(KomponentLijst(), bron, doel, 0), 5);
    KomponentLijst goed;
    goed.Add(eerste);
    // The same first item alone does go through, so it was the list's other items that held it
    // back above.
    EXPECT_EQ(app.kopieerLijstTussenVerzamelingen(goed, bron, doel, 0), 0);
    EXPECT_EQ(items(doel.label).size(), doelNa.size() + 1);
}

TEST_F(ImportKopie, KopieUitEenAangehaaktBestandKrijgtDeEigenIds)
{
    const wxString bestand = maakOnderdelenBestand();
    const std::string voor = inhoud(bestand);
    // Here SOT-23 gets the id that 0805 has in the other file: a copy that
    // kept the other file's ids would clash with this R1k, or turn into it.
    const Verzameling doel = verzameling("Local");
    // Two fillers here as in the other file, so the third packaging gets the same place in both:
    // SOT-23 here, 0805 there.
    vulVasteWaarden("Local");
    item(doel, "R1k", "SOT-23", "Local maker", "Shelf", 9, 3.0f);
    const Teksten doelVoor = items(doel.label);

    wxString alias = w("TijdelijkeAanhaker_parts");
    ASSERT_EQ(app.haakAan(wxFileName(bestand), alias), 0);
    // Put together by hand, since the collection is not in the main file: table and view carry the
    // alias as schema name. Number 0 is right because "Resistors" is the first collection made in
    // that file.
    Verzameling bron;
    bron.naam = alias + w(".komponenten0");
    bron.zicht = alias + w(".kompZicht0");
    bron.label = w("Resistors");
    Komponent k;
    k.naam = w("R1k");
    k.verpakking = w("0805");
    LogVanger log;
    ASSERT_EQ(app.kopieerTussenVerzamelingen(k, bron, doel, 0), 0) << log.alles();
    Teksten verwacht = doelVoor;
    // Inserted in front because items() sorts by name and then packaging, and "0805" comes before
    // "SOT-23".
    verwacht.insert(verwacht.begin(), "R1k|0805|Yageo|Drawer 1|100|0.25|desc of R1k|2024-01-02");
    EXPECT_EQ(items(doel.label), verwacht);
    EXPECT_EQ(getal(wxS("select count(*) from ") + doel.naam + wxS(" where afbeelding is not null")), 1);
    EXPECT_EQ(verschil(inhoud(bestand), voor), "gelijk");

    // Back into the attached file is refused: it has the item already.
    log.wis();
    // The item is in the local collection by now, so the refusal comes from the target side and
    // not from a missing source.
    EXPECT_EQ(app.kopieerTussenVerzamelingen(k, doel, bron, 0), 1);
    EXPECT_EQ(verschil(inhoud(bestand), voor), "gelijk");
}

TEST_F(ImportKopie, ProjektRegelKopieKrijgtVandaagEnHoudtDeRest)
{
    const Verzameling v = verzameling("Parts");
    item(v, "LM358", "DIP8", "TI", "Box", 10, 0.5f);
    Projekt versterker(w("Amp's"), w("two stages"), w("c1"), w("c2"), w("c3"), wxImage());
    Projekt filter(w("Filter"), w("low pass"), w("c1"), w("c2"), w("c3"), wxImage());
    ASSERT_EQ(app.voegToeProjekt(versterker, 1, 0), 0);
    ASSERT_EQ(app.voegToeProjekt(filter, 1, 0), 0);
    Komponent k;
    k.verzameling = v.naam;
    k.naam = w("LM358");
    k.verpakking = w("DIP8");
    // An assignment date far in the past, so that a copied date and today's date cannot be
    // confused.
    ProjektOnderdeel lijn(versterker, k, 3, w("first 'one'"), wxDateTime(1, wxDateTime::Jan, 2020));
    ASSERT_EQ(app.voegToe(lijn, 0), 0);

    LogVanger log;
    // The line's own project already has the item, so copying it there is refused and must not add
    // a second line.
    EXPECT_EQ(app.kopieerTussenProjekten(lijn, versterker, 0), 1);
    EXPECT_TRUE(log.bevat(w("LM358 already exists in project \"Amp's\".\nThe copy action was aborted."))) << log.alles();
    ASSERT_EQ(app.kopieerTussenProjekten(lijn, filter, 0), 0) << log.alles();
    EXPECT_EQ(rijen(wxS("select gebruiktAantal,kommentaar,toewijzingDatum from ") + filter.naam),
              (Teksten{"3|first 'one'|" + s(wxDateTime::Today().Format(wxS("%Y-%m-%d")))}));
    // The source line keeps its old date, and the single row shows that the refused copy added
    // nothing.
    EXPECT_EQ(rijen(wxS("select toewijzingDatum from ") + versterker.naam), (Teksten{"2020-01-01"}));
}
}
