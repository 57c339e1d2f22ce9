/*
 * Exercises adding, changing, replacing and picturing stock items, and checks the outcome by
 * reading the tables back with plain SQL instead of trusting the calls under test. The fixture
 * starts a database holding two collections and selects the first; item() and effen() then build
 * records and one-colour images to feed it. A log catcher and a progress listener capture messages
 * and dialogs, so that wording and the moment of a stop can be checked too. Return codes matter as
 * much as the rows: a refused change must give its own code and leave the tables as they were.
 */
#include "morvikTestApplikatie.h"
#include "morvikVoortgang.h"

#include "logvanger.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <set>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Copies the UTF-8 bytes into a std::string, which GoogleTest can compare and print, before
    // the temporary buffer of utf8_str() goes away.
    std::string s(const wxString& t) { return std::string(t.utf8_str()); }

    // Two fixed days, different from each other and from today, so a test can tell a date that was
    // kept from one that was stamped anew.
    const wxDateTime maakDag(1, wxDateTime::Mar, 2020);
    const wxDateTime modDag(2, wxDateTime::Apr, 2021);

    // The defaults give a complete, valid item, so a test names only the fields it is about. Name
    // and package are required because the tests look items up by them.
    Komponent item(const wxString& naam, const wxString& verpakking, int aantal = 10,
                   const wxString& tabel = wxS("komponenten1"), const wxString& fabrikant = wxS("Philips"))
    {
        // 0.25 has an exact binary form, so the price can later be compared as the text "0.25"
        // without rounding noise.
        return Komponent(tabel, naam, verpakking, fabrikant, wxS("beschrijving"), wxS("https://example.org"), wxEmptyString,
                         wxS("Lade 3"), aantal, 0.25f, wxEmptyString, maakDag, modDag);
    }

    // The single colour makes any pixel a fingerprint: reading one back tells which picture was
    // stored.
    wxImage effen(int breedte, int hoogte, unsigned char r, unsigned char g, unsigned char b, wxBitmapType type)
    {
        wxImage beeld(breedte, hoogte);
        beeld.SetRGB(wxRect(0, 0, breedte, hoogte), r, g, b);
        // For wxBITMAP_TYPE_INVALID no type is set, which gives an image without a known format,
        // as AfbeeldingRondreizen needs.
        if (type != wxBITMAP_TYPE_INVALID)
            beeld.SetType(type);
        return beeld;
    }

    // Hears the progress dialogs; stopNa > 0 answers "stopped" at that update.
    struct VoortgangLuisteraar
    {
        explicit VoortgangLuisteraar(int stopNa = 0)
        {
            // The hook is static and the lambda holds this, so only one listener can be active at
            // a time and the object must stay where it is until its destructor clears the hook.
            MorvikVoortgang::luisteraar = [this, stopNa](const wxString& titel, int, const wxString& bericht) {
                // A title comes only when a dialog opens; updates arrive with an empty one. The
                // opening text is also kept in berichten, so berichten[0] is the opening message
                // and the updates follow from index 1.
                if (!titel.empty())
                {
                    titels.push_back(s(titel));
                    berichten.push_back(s(bericht));
                    return true;
                }
                berichten.push_back(s(bericht));
                // With stopNa 2 the first update gives 1 < 2 and goes on, the second gives 2 < 2
                // and stops. With stopNa 0 the left side already decides, so updates is not
                // counted and stays 0.
                return stopNa == 0 || ++updates < stopNa;
            };
        }
        // Without this the hook would keep calling a lambda whose this no longer exists.
        ~VoortgangLuisteraar() { MorvikVoortgang::luisteraar = nullptr; }
        std::vector<std::string> titels;
        std::vector<std::string> berichten;
        int updates = 0;
    };

    // A started file with two collections, the first current.
    class KomponentTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            // Image handlers are global to the process, so they are registered only when an
            // earlier test has not done so already.
            if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
                wxInitAllImageHandlers();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            // The doubled quote stores the label as Onder'delen, so messages that quote the label
            // are tested with an apostrophe as well.
            ASSERT_EQ(app.execute(wxS("insert into verzamelingen(naam,label,zicht) values('komponenten1','Onder''delen','kompZicht1')")), 0);
            ASSERT_EQ(app.execute(wxS("insert into verzamelingen(naam,label,zicht) values('komponenten2','Tweede','kompZicht2')")), 0);
            // The collections were inserted with raw SQL, outside the application's own calls.
            // Stopping and starting makes it open a database that already holds them, before one
            // is selected.
            ASSERT_EQ(app.stopDatabase(), 0);
            ASSERT_EQ(app.startDatabase(), 0);
            ASSERT_EQ(app.selecteerVerzameling(0, wxS("komponenten1")), 0);
        }

        int aantalRijen(const wxString& tabel = wxS("komponenten1")) { return getal(wxS("select count(*) from ") + tabel); }
        int voorraad(const wxString& naam) { return getal(wxS("select aantal from komponenten1 where naam==") + app.maakTekstLiteraal(naam)); }
        // Hex text makes a blob comparable byte by byte as a string. SQLite's hex() gives an empty
        // string for NULL, so a missing picture shows up as "".
        std::string blobHex(const wxString& naam, const wxString& kolom = wxS("afbeelding"))
        {
            return tekst(wxS("select hex(") + kolom + wxS(") from komponenten1 where naam==") + app.maakTekstLiteraal(naam));
        }
    };
}

// ------------------------------------------------------------ every operation

TEST_F(KomponentTest, ApostroffenDoorElkeBewerking)
{
    // Quotes in the name, in the package, in both, as the whole name, and in a name that would end
    // the statement and drop the table if it were pasted into SQL unescaped.
    const std::vector<std::pair<wxString, wxString>> sleutels = {
        {wxS("O'Brien"), wxS("TO-92")}, {wxS("R1"), wxS("08'05")}, {wxS("'"), wxS("''")}, {wxS("x'; drop table komponenten1; --"), wxS("S'O")}};
    for (const auto& [naam, verpakking] : sleutels)
    {
        SCOPED_TRACE(s(naam) + " / " + s(verpakking));
        Komponent k = item(naam, verpakking, 5);
        ASSERT_EQ(app.voegToeKomponent(k, 1), 0);
        EXPECT_EQ(app.voegToeKomponent(k, 1), 1); // already there

        // The overload with a quantity adds it to the stock: 5 + 3 = 8.
        EXPECT_EQ(app.veranderAantal(k, 3, 1), 0);
        EXPECT_EQ(voorraad(naam), 8);
        k.aantal = 2;
        // The overload without a quantity writes the record's own aantal over the stock, so 8
        // becomes 2 and not 10.
        EXPECT_EQ(app.veranderAantal(k, 1), 0);
        EXPECT_EQ(voorraad(naam), 2);
        k.eenheidprijs = 2.5f;
        EXPECT_EQ(app.veranderPrijs(k, 1), 0);
        // The price is read ten times too large, 25 for 2.5, and divided here, so the fraction
        // would survive an integer result.
        EXPECT_DOUBLE_EQ(2.5, app.ExecuteScalar(wxS("select eenheidprijs*10 from komponenten1 where naam==") +
                                                 app.maakTekstLiteraal(naam)) / 10.0);

        EXPECT_EQ(app.veranderAfbeelding(k, 0, effen(20, 10, 200, 0, 0, wxBITMAP_TYPE_PNG), 1), 0);
        wxImage gelezen;
        EXPECT_EQ(app.queryAfbeelding(k, 0, gelezen), 0);
        // Kind 0 is the picture as stored, kind 2 its thumbnail. The 20 x 10 source comes back as
        // 100 x 100, so the thumbnail has a fixed size whatever the shape of the source.
        EXPECT_EQ(app.queryAfbeelding(k, 2, gelezen), 0);
        EXPECT_EQ(wxSize(100, 100), gelezen.GetSize());

        // Completed and edited as a copy, so that k keeps the plain record that the following
        // steps rely on.
        Komponent volledig = k;
        ASSERT_EQ(app.geefVolledigeKomponent(volledig), 0);
        volledig.beschrijving = wxS("it's changed");
        EXPECT_EQ(app.verander(volledig, 1, 0, 0), 0);
        EXPECT_EQ("it's changed", tekst(wxS("select beschrijving from komponenten1 where naam==") + app.maakTekstLiteraal(naam)));

        Komponent kode = k;
        EXPECT_EQ(app.maakStreepjesKode(kode), 0);
        EXPECT_FALSE(kode.streepjeskode.empty());

        EXPECT_EQ(app.zetVasteWaardeIds(k, 1, wxEmptyString), 0);
        EXPECT_EQ(app.verwijderAfbeelding(k, 0, 1), 0);
        // Removing a picture must leave NULL and not an empty blob, since other queries select on
        // "is null".
        EXPECT_EQ(1, getal(wxS("select afbeelding is null from komponenten1 where naam==") + app.maakTekstLiteraal(naam)));

        Komponent nieuw = k;
        // Adds one more quote to the key, for instance O'Brien becomes O'Brien'2. This has to be
        // the last step of the round, because afterwards k no longer names a row.
        nieuw.naam = naam + wxS("'2");
        EXPECT_EQ(app.vervang(k, nieuw, 1), 0);
        EXPECT_EQ(1, getal(wxS("select count(*) from komponenten1 where naam==") + app.maakTekstLiteraal(nieuw.naam)));
    }
    // One row per key: replacing renamed the row instead of adding a second one, and the table
    // survived the name with "drop table" in it.
    EXPECT_EQ(static_cast<int>(sleutels.size()), aantalRijen());
}

// ------------------------------------------------------------ changing items

TEST_F(KomponentTest, VeranderHoudtAfbeeldingenByteVoorByte)
{
    Komponent k = item(wxS("LM317"), wxS("TO-220"));
    // JPEG loses detail, so a picture that was decoded and encoded again on the way could come out
    // with other bytes. The hex comparison below would show that.
    k.afbeelding = effen(64, 48, 10, 120, 200, wxBITMAP_TYPE_JPEG);
    k.streepjesAfbeelding = effen(300, 80, 0, 0, 0, wxBITMAP_TYPE_PNG);
    ASSERT_EQ(app.voegToeKomponent(k, 1), 0);
    const std::string plaat = blobHex(k.naam), streep = blobHex(k.naam, wxS("streepjesAfbeelding"));

    // As the grid has it: no pictures, or only its thumbnails.
    KomponentLijst lijst;
    ASSERT_EQ(app.query(wxS("select * from kompZicht1"), lijst, wxS("komponenten1")), 0);
    ASSERT_EQ(1u, lijst.GetCount());
    Komponent rij = lijst.Item(0);
    ASSERT_EQ(app.geefOnderdeelAfbeelding(rij, 2), 0); // a thumbnail in the record
    // Must replace the thumbnail loaded just above by the stored picture. The size tells them
    // apart: 64 x 48 is the original, 100 x 100 would be the thumbnail, which a later store could
    // write over the original.
    ASSERT_EQ(app.geefVolledigeKomponent(rij), 0);
    EXPECT_EQ(wxSize(64, 48), rij.afbeelding.GetSize());
    rij.beschrijving = wxS("nieuw");
    ASSERT_EQ(app.verander(rij, 1, 0, 0), 0);

    EXPECT_EQ(plaat, blobHex(k.naam));
    EXPECT_EQ(streep, blobHex(k.naam, wxS("streepjesAfbeelding")));
    // With the last two arguments 0 the change is stamped with today's date instead of the
    // record's 2021-04-02.
    EXPECT_EQ(wxDateTime::Today().Format("%Y-%m-%d"), tekst(wxS("select modDatum from komponenten1")));

    // A picture changed in the record is stored anew, also when it was
    // changed through its raw data (which does not unshare it).
    Komponent bewerkt = rij;
    // Copies of a wxImage share their pixels, so this also alters the picture in rij. Whoever
    // looks for a change must therefore compare contents and not the shared data pointer. The XOR
    // flips all bits, so the byte certainly differs.
    bewerkt.afbeelding.GetData()[0] ^= 0xff;
    ASSERT_EQ(app.verander(bewerkt, 1, 0, 0), 0);
    EXPECT_NE(plaat, blobHex(k.naam));
    // Only the edited picture is written anew; the barcode picture beside it keeps its bytes.
    EXPECT_EQ(streep, blobHex(k.naam, wxS("streepjesAfbeelding")));
}

TEST_F(KomponentTest, OntbrekendOnderdeelIsEenFout)
{
    ASSERT_EQ(app.voegToeKomponent(item(wxS("R1"), wxS("0805")), 1), 0);
    // Settles the existing item first, so that undoing the failed calls below cannot take it
    // along.
    app.commitTransaktie();
    app.wisGewijzigd();
    // The maker is unknown to the database as well. A change that adds the maker before it finds
    // the item missing would leave a trace in fabrikanten.
    const Komponent weg = item(wxS("bestaat niet"), wxS("0805"), 4, wxS("komponenten1"), wxS("Nieuwe fabrikant"));
    LogVanger log;
    EXPECT_EQ(app.verander(weg, 1, 0, 0), 2);
    Komponent nieuw = weg;
    nieuw.naam = wxS("ander");
    EXPECT_EQ(app.vervang(weg, nieuw, 1), 2);
    EXPECT_EQ(app.veranderAantal(weg, 1, 1), 2);
    EXPECT_EQ(app.veranderAantal(weg, 1), 2);
    EXPECT_EQ(app.veranderPrijs(weg, 1), 2);
    EXPECT_EQ(app.veranderAfbeelding(weg, 0, effen(4, 4, 1, 2, 3, wxBITMAP_TYPE_PNG), 1), 2);
    EXPECT_EQ(app.verwijderAfbeelding(weg, 1, 1), 2);
    EXPECT_EQ(app.zetVasteWaardeIds(weg, 1, wxEmptyString), 2);
    // Eight calls failed above and each has to report at least one error of its own.
    EXPECT_GE(log.aantal(wxLOG_Error), 8u);
    EXPECT_TRUE(log.bevat(wxS("was not found in its collection")));
    // The manufacturer looked up for the failed change went back with it.
    EXPECT_EQ(0, getal(wxS("select count(*) from fabrikanten where naam=='Nieuwe fabrikant'")));
    // The one real item is still there and none of the failed calls added a row.
    EXPECT_EQ(1, aantalRijen());
}

TEST_F(KomponentTest, VoorraadOnderNulGeweigerd)
{
    const Komponent k = item(wxS("BC547"), wxS("TO-92"), 3);
    ASSERT_EQ(app.voegToeKomponent(k, 1), 0);
    LogVanger log;
    // 3 - 5 would give -2: the call answers 2 and the stock stays 3. The next change, 3 - 3, lands
    // exactly on 0, which is the lowest stock allowed.
    EXPECT_EQ(app.veranderAantal(k, -5, 1), 2);
    EXPECT_EQ(3, voorraad(k.naam));
    EXPECT_TRUE(log.bevat(wxS("Error while modifying the item quantity.")));
    EXPECT_EQ(app.veranderAantal(k, -3, 1), 0);
    EXPECT_EQ(0, voorraad(k.naam));

    Komponent duur = k;
    // A price below zero is refused in the same way, with a message of its own.
    duur.eenheidprijs = -1.0f;
    EXPECT_EQ(app.veranderPrijs(duur, 1), 2);
    EXPECT_TRUE(log.bevat(wxS("Error while modifying the item unit price.")));
}

TEST_F(KomponentTest, VervangEnLijstVeranderen)
{
    Komponent a = item(wxS("A"), wxS("P1")), b = item(wxS("B"), wxS("P1"));
    // Gives the row to be renamed a picture, so the test can show that it travels along with the
    // new name.
    a.afbeelding = effen(8, 8, 1, 1, 1, wxBITMAP_TYPE_PNG);
    ASSERT_EQ(app.voegToeKomponent(a, 1), 0);
    ASSERT_EQ(app.voegToeKomponent(b, 1), 0);
    const std::string plaat = blobHex(wxS("A"));

    LogVanger log;
    Komponent leeg = a;
    // A key field may not be empty; the check answers 2 and says so.
    leeg.naam.clear();
    EXPECT_EQ(app.vervang(a, leeg, 1), 2);
    EXPECT_TRUE(log.bevat(wxS("empty strings in key fields")));
    Komponent botsing = a;
    botsing.naam = wxS("b"); // names compare without case
    // "b" with package P1 meets the existing "B" with P1, so the rename would make a duplicate
    // key.
    EXPECT_EQ(app.vervang(a, botsing, 1), 2);
    // Told in the collection's terms; the database's words in the details.
    EXPECT_TRUE(log.bevat(wxS("The item \"b\" with package \"P1\" already exists in the collection \"Onder'delen\". "
                              "Nothing was changed."))) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("Error while modifying an item :")));

    Komponent nieuw = a;
    nieuw.naam = wxS("A2");
    // This price must not reach the row. Replacing changes which item it is, while the stored
    // price stays 0.25.
    nieuw.eenheidprijs = 99.0f;
    ASSERT_EQ(app.vervang(a, nieuw, 1), 0);
    EXPECT_EQ(plaat, blobHex(wxS("A2")));
    EXPECT_EQ("0.25", tekst(wxS("select eenheidprijs from komponenten1 where naam=='A2'")));

    // A list stores whole or not at all.
    KomponentLijst lijst;
    EXPECT_EQ(app.veranderKomponenten(lijst, 0, 0), 1);
    Komponent b2 = b;
    b2.beschrijving = wxS("veranderd");
    lijst.Add(new Komponent(b2));
    // The missing item comes second on purpose: by then the first change has been made and has to
    // be undone.
    lijst.Add(new Komponent(item(wxS("ontbreekt"), wxS("P1"))));
    EXPECT_EQ(app.veranderKomponenten(lijst, 0, 0), 2);
    EXPECT_EQ("beschrijving", tekst(wxS("select beschrijving from komponenten1 where naam=='B'")));
    lijst.Clear();
    lijst.Add(new Komponent(b2));
    // With the last two arguments 1 the row ends up with the record's own dates, where the 0, 0
    // form of verander stamped today.
    EXPECT_EQ(app.veranderKomponenten(lijst, 1, 1), 0);
    EXPECT_EQ("veranderd", tekst(wxS("select beschrijving from komponenten1 where naam=='B'")));
    EXPECT_EQ("2020-03-01|2021-04-02", rijen(wxS("select maakDatum,modDatum from komponenten1 where naam=='B'"))[0]);
}

TEST_F(KomponentTest, VasteWaardeBotsingWordtGemeld)
{
    // Two rows that the link's name, date and url condition both match.
    ASSERT_EQ(app.voegToeKomponent(item(wxS("X"), wxS("P1")), 1), 0);
    // The package differs, so both keys are valid, but name, date and url are equal and cannot
    // tell the two rows apart.
    ASSERT_EQ(app.voegToeKomponent(item(wxS("X"), wxS("P2")), 1), 0);
    // Counted beforehand, to show that the failed link leaves no new package behind.
    const int verpakkingen = getal(wxS("select count(*) from verpakkingen"));
    LogVanger log;
    EXPECT_EQ(app.zetVasteWaardeIds(item(wxS("X"), wxS("P1")), 1, wxEmptyString), 2);
    EXPECT_TRUE(log.bevat(wxS("cannot be linked to its descriptors")));
    EXPECT_EQ(verpakkingen, getal(wxS("select count(*) from verpakkingen")));
    EXPECT_EQ(0, getal(wxS("select count(*) from verpakkingen where naam like 'X%'")));
    // Both rows still point at their own package: two rows, two different ids.
    EXPECT_EQ(2, getal(wxS("select count(distinct verpakking) from komponenten1")));
}

TEST_F(KomponentTest, NieuweVasteWaardenBinnenDeOpdrachtVanDeAanroeper)
{
    // The caller's command rolled back takes the added package with it:
    // nothing committed on its own on the way.
    ASSERT_EQ(app.beginTransaktie(), 0);
    // The 0 leaves the commit to the caller. Were the new package committed separately, the
    // rollback below would remove the item but not the package.
    ASSERT_EQ(app.voegToeKomponent(item(wxS("Z"), wxS("Nieuw pakket")), 0), 0);
    app.rollbackTransaktie();
    EXPECT_EQ(0, aantalRijen());
    EXPECT_EQ(0, getal(wxS("select count(*) from verpakkingen where naam=='Nieuw pakket'")));
}

// ------------------------------------------------------------ adding items

TEST_F(KomponentTest, LijstVanDrieMetDubbeleTweede)
{
    ASSERT_EQ(app.voegToeKomponent(item(wxS("bestaand"), wxS("P")), 1), 0);
    KomponentLijst lijst;
    lijst.Add(new Komponent(item(wxS("een"), wxS("P"))));
    // Differs from the stored "bestaand" only in case and therefore counts as the same item.
    lijst.Add(new Komponent(item(wxS("BESTAAND"), wxS("P"))));
    lijst.Add(new Komponent(item(wxS("drie"), wxS("P"))));

    {
        LogVanger log;
        // "een" is inserted before the duplicate fails, so the count of 1 below shows that it was
        // taken back.
        EXPECT_EQ(app.voegToe(lijst, wxS("komponenten1"), 1), 2);
        EXPECT_EQ(2u, log.aantal(wxLOG_Error)); // the failing item, then the list
        EXPECT_TRUE(log.bevat(wxS("None of the items of the list were added")));
        EXPECT_EQ(1, aantalRijen());
    }
    {
        // With all collections current every item goes to its own.
        app.kiesAlleVerzamelingen();
        LogVanger log;
        // This overload takes the collection from each item and answers 1 for the duplicate, where
        // the overload with a collection name answers 2.
        EXPECT_EQ(app.voegToe(lijst, 1), 1);
        EXPECT_TRUE(log.bevat(wxS("You cannot add the same item (\"BESTAAND\") twice to the same collection.")));
        EXPECT_EQ(1, aantalRijen());
        KomponentLijst leeg;
        // An empty list gives 5 here, but 0 from the overload with a collection name, as
        // LijstToevoegenVoortgangEnStop shows.
        EXPECT_EQ(app.voegToe(leeg, 1), 5);
    }
    {
        // Drops the duplicate at index 1. What remains is "een" and "drie" for the first
        // collection, joined by "vier" for the second.
        lijst.RemoveAt(1);
        lijst.Add(new Komponent(item(wxS("vier"), wxS("P"), 1, wxS("komponenten2"))));
        VoortgangLuisteraar luisteraar;
        EXPECT_EQ(app.voegToe(lijst, 1), 0);
        // "bestaand" plus "een" and "drie" make 3; "vier" went to komponenten2.
        EXPECT_EQ(3, aantalRijen());
        EXPECT_EQ(1, aantalRijen(wxS("komponenten2")));
        ASSERT_EQ(1u, luisteraar.titels.size());
        EXPECT_EQ("Adding items to a collection.", luisteraar.titels[0]);
        EXPECT_EQ("3 out of 3 items added.", luisteraar.berichten.back());
    }
}

TEST_F(KomponentTest, LijstToevoegenVoortgangEnStop)
{
    KomponentLijst lijst;
    for (int i = 0; i < 5; ++i)
        lijst.Add(new Komponent(item(wxString::Format("k%d", i), wxS("P"))));
    {
        VoortgangLuisteraar luisteraar;
        EXPECT_EQ(app.voegToe(lijst, wxS("komponenten1"), 1), 0);
        // One opening message and one update for each of the five items. So berichten[2] belongs
        // to the second item.
        ASSERT_EQ(6u, luisteraar.berichten.size());
        EXPECT_EQ("0 out of 5 items added.", luisteraar.berichten[0]);
        EXPECT_EQ("2 out of 5 items added.", luisteraar.berichten[2]);
        EXPECT_EQ(5, aantalRijen());
    }
    {
        // A stop keeps the rows added so far.
        KomponentLijst tweede;
        for (int i = 0; i < 4; ++i)
            tweede.Add(new Komponent(item(wxString::Format("t%d", i), wxS("P"), 1, wxS("komponenten2"))));
        // Answers "stopped" at the second update, when two of the four rows are in.
        VoortgangLuisteraar luisteraar(2);
        LogVanger log;
        // A stop by the user is no failure: the call answers 0, logs the abort and keeps the two
        // rows.
        EXPECT_EQ(app.voegToe(tweede, wxS("komponenten2"), 1), 0);
        EXPECT_TRUE(log.bevat(wxS("The process was aborted.")));
        EXPECT_EQ(2, aantalRijen(wxS("komponenten2")));
    }
    KomponentLijst leeg;
    // Clears the mark first, so that the one found below can only come from adding the empty list.
    app.wisGewijzigd();
    EXPECT_EQ(app.voegToe(leeg, wxS("komponenten1"), 1), 0);
    EXPECT_TRUE(app.isGewijzigd());
}

// A list brings new makers, packages and locations that later rows share:
// a row failing late takes them back with the rows, and a second try makes
// them anew, every row pointing at its own names.
TEST_F(KomponentTest, LijstMetNieuweNamenAllesOfNiets)
{
    const auto nieuwItem = [](const char* naam, const char* verpakking, const char* maker, int aantal) {
        Komponent k = item(wxString::FromUTF8(naam), wxString::FromUTF8(verpakking), aantal, wxS("komponenten1"),
                           wxString::FromUTF8(maker));
        // The location is named after the package, "Rek Nieuw-1" for "Nieuw-1". That lets one SQL
        // comparison prove that a row's package and location belong together.
        k.lokatie = wxS("Rek ") + wxString::FromUTF8(verpakking);
        return k;
    };
    KomponentLijst lijst;
    lijst.Add(new Komponent(nieuwItem("a", "Nieuw-1", "Maker-A", 1)));
    lijst.Add(new Komponent(nieuwItem("b", "Nieuw-2", "Maker-B", 2)));
    lijst.Add(new Komponent(nieuwItem("c", "Nieuw-1", "Maker-B", 3)));
    lijst.Add(new Komponent(nieuwItem("d", "Nieuw-2", "Maker-A", -4))); // the table refuses a stock below 0
    lijst.Add(new Komponent(nieuwItem("e", "Nieuw-3", "Maker-A", 5)));
    const wxString nieuweNamen = wxS(" where naam like 'Nieuw-%' or naam like 'Maker-%' or naam like 'Rek %'");
    const auto aantalNamen = [&] {
        // Adds up the new names in the three descriptor tables, so one number tells whether
        // anything was left behind.
        return getal(wxS("select (select count(*) from verpakkingen") + nieuweNamen + wxS(")+(select count(*) from fabrikanten") +
                     nieuweNamen + wxS(")+(select count(*) from lokaties") + nieuweNamen + wxS(")"));
    };
    {
        LogVanger log;
        // By the time "d" fails, "a", "b" and "c" have brought two packages, two makers and two
        // locations, and all of these must go again.
        EXPECT_EQ(app.voegToe(lijst, wxS("komponenten1"), 1), 2);
        EXPECT_TRUE(log.bevat(wxS("None of the items of the list were added")));
    }
    EXPECT_EQ(0, aantalRijen());
    EXPECT_EQ(0, aantalNamen());

    // Index 3 is "d", the row with the negative stock; the other four can be stored.
    lijst.RemoveAt(3);
    ASSERT_EQ(app.voegToe(lijst, wxS("komponenten1"), 1), 0);
    EXPECT_EQ(4, aantalRijen());
    // Three packages, two makers and three locations, though four rows use them: shared names are
    // stored once.
    EXPECT_EQ(3 + 2 + 3, aantalNamen());
    // Follows the ids back to their names. An id remembered from the undone first try would point
    // at no row or at a wrong one, and lower the count of 4.
    EXPECT_EQ(4, getal(wxS("select count(*) from komponenten1 as k join verpakkingen as v on v.id==k.verpakking "
                            "join fabrikanten as f on f.id==k.fabrikant join lokaties as l on l.id==k.lokatie "
                            "where l.naam=='Rek '||v.naam and ((k.naam in ('a','e') and f.naam=='Maker-A' and v.naam in ('Nieuw-1','Nieuw-3')) "
                            "or (k.naam in ('b','c') and f.naam=='Maker-B' and v.naam in ('Nieuw-2','Nieuw-1')))")));
    // The query above lets "b" and "c" have either package, so this pins "c" to its own, which it
    // shares with "a".
    EXPECT_EQ("Nieuw-1", tekst(wxS("select v.naam from komponenten1 as k join verpakkingen as v on v.id==k.verpakking where k.naam=='c'")));
}

// A long list where some items bring pictures and most do not: every row
// in list order, each picture with its own item, one cache row per item,
// texts and dates as given.
TEST_F(KomponentTest, LangeLijstMetEnZonderAfbeeldingen)
{
    KomponentLijst lijst;
    for (int i = 0; i < 100; ++i)
    {
        // The number in the name is also the quantity, so "r042" must have stock 42. One query can
        // then check all hundred rows.
        Komponent k = item(wxString::Format("r%03d", i), i % 2 ? wxS("0805") : wxS("0603"), i);
        // The literal is split because F is a hex digit and would otherwise be read as part of the
        // \xb5 escape.
        k.beschrijving = wxString::FromUTF8("10 \xc2\xb5" "F 'x'");
        // Holds for 3, 13 up to 93, ten items. The red value is the item's own number, so a
        // picture stored with the wrong row would be noticed.
        if (i % 10 == 3)
            k.afbeelding = effen(8, 6, static_cast<unsigned char>(i), 0, 0, wxBITMAP_TYPE_PNG);
        // Item 50 has a barcode picture but no main picture, so the two columns must be filled
        // independently.
        if (i == 50)
            k.streepjesAfbeelding = effen(4, 4, 0, 0, 0, wxBITMAP_TYPE_PNG);
        lijst.Add(std::move(k));
    }
    ASSERT_EQ(app.voegToe(lijst, wxS("komponenten1"), 1), 0);
    EXPECT_EQ(100, aantalRijen());
    // The ids follow the list.
    EXPECT_EQ(100, getal(wxS("select count(*) from komponenten1 as a join komponenten1 as b on b.comp_id==a.comp_id+1 "
                              "where b.naam > a.naam")) + 1);
    EXPECT_EQ(10, getal(wxS("select count(*) from komponenten1 where afbeelding is not null")));
    // The fourth character is the last digit of the name, "3" in r013. All ten pictures have to
    // sit on such rows.
    EXPECT_EQ(10, getal(wxS("select count(*) from komponenten1 where afbeelding is not null and substr(naam,4,1)=='3'")));
    EXPECT_EQ("r050", tekst(wxS("select naam from komponenten1 where streepjesAfbeelding is not null")));
    EXPECT_EQ(100, getal(wxS("select count(*) from komponenten1 where beschrijving==") +
                         app.maakTekstLiteraal(wxString::FromUTF8("10 \xc2\xb5" "F 'x'")) +
                         wxS(" and maakDatum=='2020-03-01' and modDatum=='2021-04-02' and aantal==cast(substr(naam,2) as integer)")));
    // Every item has its cache row, also the ninety without a picture.
    EXPECT_EQ(100, getal(wxS("select count(*) from kompAfbeeldingCache where verzameling==(select id from verzamelingen "
                              "where naam=='komponenten1')")));
    wxImage gelezen;
    ASSERT_EQ(app.queryAfbeelding(lijst.Item(73), 0, gelezen), 0);
    // PNG is lossless, so the red value comes back as exactly 73.
    EXPECT_EQ(73, gelezen.GetRed(0, 0));
}

TEST_F(KomponentTest, StreepjesKodeUniek)
{
    for (const char* naam : {"A", "B", "C"})
        ASSERT_EQ(app.voegToeKomponent(item(naam, wxS("TO-92")), 1), 0);
    // The text begins with the ids of collection, package and maker; a counter of five digits
    // follows.
    const wxString voorvoegsel =
        wxString::Format("%d-%d-%d-", getal("select id from verzamelingen where naam=='komponenten1'"),
                         getal("select id from verpakkingen where naam=='TO-92'"), getal("select id from fabrikanten where naam=='Philips'"));

    Komponent k = item(wxS("D"), wxS("TO-92"));
    ASSERT_EQ(app.maakStreepjesKode(k), 0);
    // Three items are stored, so the counter starts at 3.
    EXPECT_EQ(s(voorvoegsel + "00003"), s(k.streepjeskode));
    ASSERT_EQ(app.voegToeKomponent(k, 1), 0);

    // Two calls before anything is stored: two texts.
    Komponent k2 = item(wxS("E"), wxS("TO-92"));
    ASSERT_EQ(app.maakStreepjesKode(k2), 0);
    EXPECT_EQ(s(voorvoegsel + "00004"), s(k2.streepjeskode));
    ASSERT_EQ(app.maakStreepjesKode(k2), 0);
    // Nothing was stored since the previous call, so the row count is still 4. 00004 has been
    // handed out, though, and may not be given twice.
    EXPECT_EQ(s(voorvoegsel + "00005"), s(k2.streepjeskode));

    // After a delete the count falls back onto D's text.
    ASSERT_EQ(app.execute(wxS("delete from komponenten1 where naam=='A'")), 0);
    Komponent k3 = item(wxS("F"), wxS("TO-92"));
    ASSERT_EQ(app.maakStreepjesKode(k3), 0);
    // B, C and D are left, so the count gives 3. 00003 is D's, 00004 and 00005 were handed out
    // before, which leaves 00006.
    EXPECT_EQ(s(voorvoegsel + "00006"), s(k3.streepjeskode));

    Komponent zonder = item(wxS("G"), wxS("TO-92"), 1, wxS("komponenten1"), wxEmptyString);
    zonder.streepjeskode = wxS("oud");
    // Without a maker the text cannot be built: the call answers 1 and leaves the old text in the
    // record.
    EXPECT_EQ(app.maakStreepjesKode(zonder), 1);
    EXPECT_EQ("oud", s(zonder.streepjeskode));

    // What was handed out and never stored belongs to that start of the
    // database: after a new start (or another file) the count goes on from
    // the rows again, skipping only texts in use (D's).
    ASSERT_EQ(app.stopDatabase(), 0);
    ASSERT_EQ(app.startDatabase(), 0);
    Komponent k4 = item(wxS("H"), wxS("TO-92"));
    ASSERT_EQ(app.maakStreepjesKode(k4), 0);
    // The count is 3 again and D still holds 00003. 00004 is free once more, because no row ever
    // stored it.
    EXPECT_EQ(s(voorvoegsel + "00004"), s(k4.streepjeskode));
}

// ------------------------------------------------------------ pictures

TEST_F(KomponentTest, AfbeeldingRondreizen)
{
    const Komponent k = item(wxS("IC"), wxS("DIP8"));
    ASSERT_EQ(app.voegToeKomponent(k, 1), 0);
    wxImage gelezen;
    {
        LogVanger log;
        EXPECT_EQ(app.queryAfbeelding(k, 0, gelezen), 1); // none yet, and nothing said
        EXPECT_EQ(0u, log.regels().size());
    }

    ASSERT_EQ(app.veranderAfbeelding(k, 0, effen(30, 20, 250, 0, 0, wxBITMAP_TYPE_JPEG), 1), 0);
    ASSERT_EQ(app.queryAfbeelding(k, 0, gelezen), 0);
    EXPECT_EQ(wxBITMAP_TYPE_JPEG, gelezen.GetType());
    EXPECT_EQ(wxSize(30, 20), gelezen.GetSize());
    // JPEG data begins with the bytes FF D8, so this shows that the picture was stored in its own
    // format and not converted.
    EXPECT_EQ("FFD8", blobHex(k.naam).substr(0, 4));

    {
        LogVanger log;
        // An image without a type is still stored: the call succeeds with a message, and the
        // picture reads back as PNG.
        ASSERT_EQ(app.veranderAfbeelding(k, 1, effen(40, 10, 0, 0, 0, wxBITMAP_TYPE_INVALID), 1), 0);
        EXPECT_TRUE(log.bevat(wxS("The image was provided in an unknown format.")));
    }
    Komponent record = k;
    ASSERT_EQ(app.geefOnderdeelAfbeelding(record, 1), 0);
    EXPECT_EQ(wxBITMAP_TYPE_PNG, record.streepjesAfbeelding.GetType());
    // Kind 1 fills only the barcode picture and leaves the other field of the record alone.
    EXPECT_FALSE(record.afbeelding.IsOk());

    {
        LogVanger log;
        // The code is 1 here too, as for an item without a picture. Only the message tells that
        // the item itself is missing.
        EXPECT_EQ(app.queryAfbeelding(item(wxS("geen'item"), wxS("DIP8")), 0, gelezen), 1);
        EXPECT_TRUE(log.bevat(wxS("No image could be retrieved for the item with name \"geen'item\"")));
    }

    // Many at once: the dialog from 26 on, with a Cancel.
    KomponentLijst lijst;
    EXPECT_EQ(app.queryAfbeeldingen(lijst, 0), 5);
    // Twenty-five is the largest number that is fetched without a dialog; the item added later
    // makes it 26.
    for (int i = 0; i < 25; ++i)
        lijst.Add(new Komponent(k));
    {
        VoortgangLuisteraar luisteraar;
        EXPECT_EQ(app.queryAfbeeldingen(lijst, 0), 0);
        EXPECT_TRUE(luisteraar.titels.empty());
        EXPECT_TRUE(lijst.Item(24).afbeelding.IsOk());
    }
    lijst.Add(new Komponent(k));
    {
        VoortgangLuisteraar luisteraar(3);
        // The listener stops at the third update. Unlike adding a list, a stopped fetch answers 1.
        EXPECT_EQ(app.queryAfbeeldingen(lijst, 0), 1);
        ASSERT_EQ(1u, luisteraar.titels.size());
        EXPECT_EQ("Fetching images, please wait....", luisteraar.titels[0]);
        EXPECT_EQ("Fetching image with number 0 out of 26.", luisteraar.berichten[0]);
        // Exactly 3 means that no update followed the one that was answered with a stop.
        EXPECT_EQ(3, luisteraar.updates);
    }
}

TEST_F(KomponentTest, ThumbnailEenmaalGemaaktEnNaWijzigingOpnieuw)
{
    const Komponent k = item(wxS("R1"), wxS("0805"));
    ASSERT_EQ(app.voegToeKomponent(k, 1), 0);
    ASSERT_EQ(app.veranderAfbeelding(k, 0, effen(400, 300, 255, 0, 0, wxBITMAP_TYPE_JPEG), 1), 0);
    ASSERT_EQ(app.veranderAfbeelding(k, 1, effen(600, 150, 0, 0, 0, wxBITMAP_TYPE_PNG), 1), 0);

    wxImage duim;
    ASSERT_EQ(app.queryAfbeelding(k, 2, duim), 0);
    EXPECT_EQ(wxSize(100, 100), duim.GetSize());
    EXPECT_EQ(wxBITMAP_TYPE_PNG, duim.GetType());
    ASSERT_EQ(app.queryAfbeelding(k, 3, duim), 0);
    EXPECT_EQ(wxSize(300, 100), duim.GetSize());
    // The thumbnails of the picture (kind 2) and of the barcode (kind 3) share one cache row per
    // item.
    EXPECT_EQ(1, getal(wxS("select count(*) from kompAfbeeldingCache")));

    // Served from the cache afterwards: a marker put there comes back.
    ASSERT_EQ(app.voegToeCacheAfbeelding(k, 2, effen(100, 100, 0, 0, 255, wxBITMAP_TYPE_PNG), 0), 0);
    ASSERT_EQ(app.queryAfbeelding(k, 2, duim), 0);
    // The stored picture is red, so blue can only come from the marker in the cache.
    EXPECT_EQ(255, duim.GetBlue(50, 50));

    // A new picture clears the thumbnail; the next read makes a fresh one.
    ASSERT_EQ(app.veranderAfbeelding(k, 0, effen(50, 50, 0, 255, 0, wxBITMAP_TYPE_PNG), 1), 0);
    ASSERT_EQ(app.queryAfbeelding(k, 2, duim), 0);
    EXPECT_EQ(255, duim.GetGreen(50, 50));
    // No blue left: the marker was dropped and the thumbnail was made from the new green picture.
    EXPECT_EQ(0, duim.GetBlue(50, 50));
    EXPECT_EQ(1, getal(wxS("select count(*) from kompAfbeeldingCache")));
    // An invalid image is refused with 1.
    EXPECT_EQ(app.voegToeCacheAfbeelding(k, 2, wxImage(), 0), 1);
}

TEST_F(KomponentTest, ZelfdeNaamInTweeVerzamelingenEigenThumbnails)
{
    const Komponent een = item(wxS("R1"), wxS("0805"));
    const Komponent twee = item(wxS("R1"), wxS("0805"), 1, wxS("komponenten2"));
    // Lets each item go to the collection it names itself, which "twee" needs because komponenten1
    // was the current one.
    app.kiesAlleVerzamelingen();
    ASSERT_EQ(app.voegToeKomponent(een, 1), 0);
    ASSERT_EQ(app.voegToeKomponent(twee, 1), 0);
    ASSERT_EQ(app.veranderAfbeelding(een, 0, effen(10, 10, 255, 0, 0, wxBITMAP_TYPE_PNG), 1), 0);
    ASSERT_EQ(app.veranderAfbeelding(twee, 0, effen(10, 10, 0, 255, 0, wxBITMAP_TYPE_PNG), 1), 0);

    wxImage a, b;
    ASSERT_EQ(app.queryAfbeelding(een, 2, a), 0);
    ASSERT_EQ(app.queryAfbeelding(twee, 2, b), 0);
    EXPECT_EQ(255, a.GetRed(5, 5));
    EXPECT_EQ(255, b.GetGreen(5, 5));
    EXPECT_EQ(0, b.GetRed(5, 5));
    // Name and package are equal, so the cache must also tell the collections apart; otherwise
    // both would share one row and one thumbnail.
    EXPECT_EQ(2, getal(wxS("select count(*) from kompAfbeeldingCache")));
}

TEST_F(KomponentTest, AlleenLezenWeigert)
{
    const Komponent k = item(wxS("R1"), wxS("0805"));
    ASSERT_EQ(app.voegToeKomponent(k, 1), 0);
    ASSERT_EQ(app.veranderAfbeelding(k, 0, effen(10, 10, 255, 0, 0, wxBITMAP_TYPE_PNG), 1), 0);
    // The item and its picture must be in the file before it is opened again.
    app.commitTransaktie();
    const std::string plaat = blobHex(k.naam);

    heropen(true);
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(app.veranderAfbeelding(k, 0, effen(10, 10, 0, 0, 255, wxBITMAP_TYPE_PNG), 1), 1);
    // Answers 0 where the change above answered 1, so only the comparison of the bytes shows that
    // the picture is still there.
    EXPECT_EQ(app.verwijderAfbeelding(k, 0, 1), 0);
    EXPECT_EQ(plaat, blobHex(k.naam));
    // Thumbnails live in the temporary cache and can still be made.
    wxImage duim;
    EXPECT_EQ(app.queryAfbeelding(k, 2, duim), 0);
}

TEST_F(KomponentTest, VerzamelingsAfbeeldingOpOpslagGrootte)
{
    Verzameling verzameling = app.geefVerzameling(0, wxS("komponenten1"), false);
    const wxImage groot = effen(400, 200, 9, 9, 9, wxBITMAP_TYPE_PNG);
    ASSERT_EQ(app.veranderAfbeelding(verzameling, groot), 0);
    // The record passed in keeps the full 400 x 200 picture. The stored one, read back below, is
    // 150 x 150.
    EXPECT_EQ(wxSize(400, 200), verzameling.afbeelding.GetSize());
    Verzameling gelezen = app.geefVerzameling(0, wxS("komponenten1"), false);
    ASSERT_EQ(app.queryAfbeelding(gelezen), 0);
    EXPECT_EQ(wxSize(150, 150), gelezen.afbeelding.GetSize());
    EXPECT_EQ(app.veranderAfbeelding(verzameling, wxImage()), 1);

    Verzameling onbekend;
    onbekend.naam = wxS("komponenten9");
    // No collection has this name, so the answer is 2, against 1 for an invalid picture.
    EXPECT_EQ(app.veranderAfbeelding(onbekend, groot), 2);
}

// A file that carries the thumbnail cache's trigger in its own schema (an
// earlier version left one there after a long list) refused every new item
// of that collection; opening it mends it.
TEST_F(KomponentTest, CacheTriggerInHetBestandWordtBijHetOpenenHersteld)
{
    // A trigger kept in the main schema looks for its tables there, while the thumbnail cache is
    // temporary. Its insert therefore fails, and the insert of the item with it.
    ASSERT_EQ(app.execute(wxS("create trigger maakAfbeeldingenCache1 after insert on komponenten1\nbegin\n"
                              "insert into kompAfbeeldingCache(verzameling,onderdeel) values(1, new.comp_id);\nend")),
              0);
    // Puts the trigger in the file, so that it is still there when the file is opened again.
    ASSERT_EQ(app.commitTransaktie(), 0);
    {
        LogVanger log;
        EXPECT_NE(app.voegToeKomponent(item(wxS("eerst"), wxS("0603")), 1), 0);
    }
    ASSERT_EQ(app.stopDatabase(), 0);
    heropen(false);
    ASSERT_EQ(app.startDatabase(), 0);
    EXPECT_EQ(getal(wxS("select count(*) from main.sqlite_master where type=='trigger' and name=='maakAfbeeldingenCache1'")), 0);
    // The trigger now stands in the temporary schema, next to the cache table it fills.
    EXPECT_EQ(getal(wxS("select count(*) from temp.sqlite_master where type=='trigger' and name=='maakAfbeeldingenCache1'")), 1);
    ASSERT_EQ(app.selecteerVerzameling(0, wxS("komponenten1")), 0);
    LogVanger log;
    EXPECT_EQ(app.voegToeKomponent(item(wxS("daarna"), wxS("0603")), 1), 0) << log.alles();
    EXPECT_EQ(aantalRijen(), 1);
    // One cache row for the one stored item: the trigger fires once, and "eerst" left nothing
    // behind.
    EXPECT_EQ(getal(wxS("select count(*) from kompAfbeeldingCache where verzameling==1")), 1);
}
}
