/*
 * Checks the lookups a repair uses to fetch a fixed value by type, id and database alias, and a
 * collection's table name by id. Before each test the fixture builds a new in-memory database with
 * a second one attached, so no test sees another's changes. One test reads rows that exist, the
 * next asks for what cannot be found and expects a placeholder instead of a failure, and the last
 * covers the name lookup.
 */
#include "morvikReparatieOpzoeken.h"

#include "logvanger.h"
#include "sqLite3AppBasis.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    std::string s(const wxString& t) { return std::string(t.utf8_str()); }

    // Holds only the column list, so the same text serves the three main tables and the table
    // created under the attached alias.
    const char* const descriptorTabel =
        "(id integer primary key, naam text, websiteurl text, beschrijving text, afbeelding blob,"
        " verzamelingsoort integer)";
}

class ReparatieOpzoeken : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.Open(wxS(":memory:"));
        db.zetStatus(0);
        wxString sql;
        for (const char* tabel : {"verpakkingen", "fabrikanten", "lokaties"})
            sql += wxString::Format("create table %s %s;", tabel, descriptorTabel);
        // Row 2 has nulls after its name to test how nulls are read, and lokaties stays empty for
        // the "lege tabel" case.
        sql += "insert into verpakkingen (id, naam, websiteurl, beschrijving, verzamelingsoort)"
               " values (1, 'TO-92', 'https://example.org/to92', 'plastic', 2), (2, 'SOT-23', null, null, null);"
               "insert into fabrikanten (id, naam) values (1, 'Philips');"
               "create table verzamelingen (id integer primary key, naam text);"
               "insert into verzamelingen (id, naam) values (4, 'komponenten3');"
               "attach database ':memory:' as TijdelijkeAanhaker_1;";
        // Only the package table exists under this alias; asking it for type 1, the creators,
        // therefore runs into a missing table.
        sql += wxString::Format("create table TijdelijkeAanhaker_1.verpakkingen %s;", descriptorTabel);
        sql += "insert into TijdelijkeAanhaker_1.verpakkingen (id, naam) values (1, 'DIP-8');";
        db.ExecuteUpdate(sql);

        // A picture in the package table, as the program stores it.
        wxImage beeld(3, 2);
        // PNG is lossless, so the green value 20 set here can be compared exactly after the round
        // trip through the blob.
        beeld.SetRGB(wxRect(0, 0, 3, 2), 10, 20, 30);
        wxMemoryOutputStream uit;
        // Saving needs wxWidgets' PNG handler to be registered; if this fails, the fatal assertion
        // in SetUp keeps the test body from running.
        ASSERT_TRUE(beeld.SaveFile(uit, wxBITMAP_TYPE_PNG));
        wxMemoryBuffer buffer;
        buffer.AppendData(uit.GetOutputStreamBuffer()->GetBufferStart(), uit.GetSize());
        wxSQLite3Statement zet = db.PrepareStatement("update verpakkingen set afbeelding=? where id==1");
        zet.Bind(1, buffer);
        zet.ExecuteUpdate();
    }

    SQLite3Basis db{nullptr, wxS("dbmk")};
};

TEST_F(ReparatieOpzoeken, VasteWaardeGevonden)
{
    const VasteWaarde v = MorvikReparatieOpzoeken::geefVasteWaarde(db, 0, 1, "");
    EXPECT_EQ(0, v.soort);
    EXPECT_EQ("TO-92", s(v.naam));
    EXPECT_EQ("plastic", s(v.beschrijving));
    EXPECT_EQ("https://example.org/to92", s(v.websiteurl));
    EXPECT_EQ(2, v.verzamelingsoort);
    ASSERT_TRUE(v.afbeelding.IsOk());
    EXPECT_EQ(20, v.afbeelding.GetGreen(1, 1));

    // NULL texts read empty, a NULL type 0, no picture.
    const VasteWaarde leeg = MorvikReparatieOpzoeken::geefVasteWaarde(db, 0, 2, "");
    EXPECT_EQ("SOT-23", s(leeg.naam));
    EXPECT_TRUE(leeg.websiteurl.empty());
    EXPECT_EQ(0, leeg.verzamelingsoort);
    EXPECT_FALSE(leeg.afbeelding.IsOk());

    EXPECT_EQ("Philips", s(MorvikReparatieOpzoeken::geefVasteWaarde(db, 1, 1, "").naam));

    // From the attached database of the alias.
    const VasteWaarde aangehaakt = MorvikReparatieOpzoeken::geefVasteWaarde(db, 0, 1, "TijdelijkeAanhaker_1");
    EXPECT_EQ("DIP-8", s(aangehaakt.naam));
    EXPECT_EQ("TijdelijkeAanhaker_1", s(aangehaakt.databaseAlias));
}

TEST_F(ReparatieOpzoeken, PlaatsvervangerVoorOntbrekende)
{
    // The last field is the number of error lines expected. A missing row or a type outside 0 to 2
    // is silent, while a missing table or an unusable alias logs one error.
    struct
    {
        const char* wat;
        int soort;
        int id;
        const char* alias;
        size_t fouten;
    } gevallen[] = {
        {"geen rij", 0, 99, "", 0},
        {"lege tabel", 2, 1, "", 0},
        {"negatief id", 1, -5, "", 0},
        {"tabel ontbreekt", 1, 1, "TijdelijkeAanhaker_1", 1},
        {"alias onbekend", 0, 1, "NietAangehaakt", 1},
        {"alias met leesteken", 0, 1, "x; drop table verpakkingen; --", 1},
        {"soort 3", 3, 1, "", 0},
        {"soort -1", -1, 1, "", 0},
    };
    for (const auto& g : gevallen)
    {
        // A new catcher for each case keeps the error counts from adding up.
        LogVanger log;
        const VasteWaarde v = MorvikReparatieOpzoeken::geefVasteWaarde(db, g.soort, g.id, g.alias);
        // Type 3 lies outside the real types 0 to 2, and -1 differs from the 0 that a found row
        // with a null type gives, so a placeholder can be told from a stored value.
        EXPECT_EQ(3, v.soort) << g.wat;
        EXPECT_EQ(-1, v.verzamelingsoort) << g.wat;
        EXPECT_EQ("Missing and set to this temporary value", s(v.naam)) << g.wat;
        EXPECT_EQ(g.fouten, log.aantal(wxLOG_Error)) << g.wat << log.alles();
    }
    // The table survived the odd alias.
    EXPECT_EQ("TO-92", s(MorvikReparatieOpzoeken::geefVasteWaarde(db, 0, 1, "").naam));
}

TEST_F(ReparatieOpzoeken, VerzamelingNaamVanId)
{
    EXPECT_EQ("komponenten3", s(MorvikReparatieOpzoeken::geefVerzamelingNaamVanId(db, 4)));
    EXPECT_TRUE(MorvikReparatieOpzoeken::geefVerzamelingNaamVanId(db, 5).empty());
    EXPECT_TRUE(MorvikReparatieOpzoeken::geefVerzamelingNaamVanId(db, -1).empty());
}
}
