// The SQL text builders: their texts, and what they do when SQLite runs them
// on a small table with awkward values.

#include "sqLite3AppBasis.h"

#include "dbTestHulp.h"

#include <gtest/gtest.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace DBTest;

namespace
{
    // One row of the table below: naam labels the case in a failure message, uitkomst is the text
    // a builder gave and verwacht the exact text it should be.
    struct TekstGeval
    {
        const char* naam;
        wxString uitkomst;
        const char* verwacht;
    };
}

// SQLite has no xor operator, so the xor case combines and, or and not: for x = 6 and 4, 6&4 is 4,
// 6|4 is 6, and 6 without the bit of 4 is 2. Names are quoted only when they need it: komponenten1
// stays bare, but a keyword, a leading digit, a quote or a semicolon brings double quotes.
TEST(SqlBouwers, TekstenVolgensDeRegels)
{
    // The first column is the key. With false the builders leave it out, so SQLite hands out the
    // id itself and the placeholders belong to naam and aantal.
    const wxArrayString kolommen = lijst({"id", "naam", "aantal"});
    // Like patterns carry doubled percent signs; two wildcards in a row match the same as one. A
    // percent or underscore in the search text is escaped: 50% becomes %%50\%%%, which is the
    // opening pair, 50, an escaped percent and the closing pair. Only then is the escape clause
    // added, and only then must a backslash in the text be doubled, because without that clause it
    // is an ordinary character. For order by, 1 is ascending and 2 descending; any other
    // direction, or an empty column, gives no clause at all.
    const TekstGeval gevallen[] = {
        {"literaal apostrof", SQLite3Basis::maakTekstLiteraal(wxS("o'clock")), "'o''clock'"},
        {"literaal leeg", SQLite3Basis::maakTekstLiteraal(wxEmptyString), "''"},
        {"kolomlijst zonder eerste", SQLite3Basis::maakKolomLijst(kolommen, false, true), " (naam,aantal)"},
        {"kolomlijst met eerste", SQLite3Basis::maakKolomLijst(kolommen, true, false), "id,naam,aantal"},
        {"insert", SQLite3Basis::maakInsert(kolommen, false), " (naam,aantal) values (?,?)"},
        {"insert met waarden", SQLite3Basis::maakInsertMetWaarden(kolommen, lijst({"a'b", "3"}), false),
         " (naam,aantal) values ('a''b','3')"},
        {"update set", SQLite3Basis::maakUpdateSet(kolommen, false), " set naam=?,aantal=?"},
        {"query", SQLite3Basis::maakQuery(lijst({"id", "naam"}), true), "id,naam "},
        {"order desc", SQLite3Basis::maakOrderBy(wxS("naam"), 2), " order by naam desc"},
        {"order asc", SQLite3Basis::maakOrderBy(wxS("naam"), 1), " order by naam asc"},
        {"order geen richting", SQLite3Basis::maakOrderBy(wxS("naam"), 0), ""},
        {"order geen kolom", SQLite3Basis::maakOrderBy(wxEmptyString, 1), ""},
        {"order ongeldige richting", SQLite3Basis::maakOrderBy(wxS("naam"), 7), ""},
        {"glob leeg", SQLite3Basis::maakGlobPatroon(wxEmptyString), "'*'"},
        {"glob ster blijft", SQLite3Basis::maakGlobPatroon(wxS("a*b'c")), "'*a*b''c*'"},
        {"like gewoon", SQLite3Basis::maakLikePatroon(wxS("abc")), "'%%abc%%'"},
        {"like leeg", SQLite3Basis::maakLikePatroon(wxEmptyString), "'%%'"},
        {"like procent", SQLite3Basis::maakLikePatroon(wxS("50%")), "'%%50\\%%%' escape '\\'"},
        {"like apostrof na escape", SQLite3Basis::maakLikePatroon(wxS("o'_")), "'%%o''\\_%%' escape '\\'"},
        {"like backslash zonder wildcard", SQLite3Basis::maakLikePatroon(wxS("a\\b")), "'%%a\\b%%'"},
        {"like backslash met wildcard", SQLite3Basis::maakLikePatroon(wxS("a\\_")), "'%%a\\\\\\_%%' escape '\\'"},
        {"xor", SQLite3Basis::maakXorExpressie(wxS("x"), wxS("4")), "(~((x)&(4)))&((x)|(4))"},
        {"naam gewoon", SQLite3Basis::maakNaamLiteraal(wxS("komponenten1")), "komponenten1"},
        {"naam met aanhalingsteken", SQLite3Basis::maakNaamLiteraal(wxS("a\"b")), "\"a\"\"b\""},
        {"naam sleutelwoord", SQLite3Basis::maakNaamLiteraal(wxS("order")), "\"order\""},
        {"naam begint met cijfer", SQLite3Basis::maakNaamLiteraal(wxS("2024x")), "\"2024x\""},
        {"naam met puntkomma", SQLite3Basis::maakNaamLiteraal(wxS("t;drop table t")), "\"t;drop table t\""},
        {"tabel met schema", SQLite3Basis::maakTabelVerwijzing(wxS("ander.t x")), "ander.\"t x\""},
        {"float punt", SQLite3Basis::maakFloatTekst(2.5f, wxS("%.2f")), "2.50"},
    };
    for (const TekstGeval& g : gevallen)
        EXPECT_EQ(s(g.uitkomst), g.verwacht) << g.naam;
}

TEST(SqlBouwers, MaakFloatTekstOnafhankelijkVanLocale)
{
    wxLocale nl;
    // Dutch writes a decimal comma, and 2,50 in an SQL text would read as two values. The test
    // stops here on a machine without the Dutch locale.
    ASSERT_TRUE(nl.Init(wxLANGUAGE_DUTCH, wxLOCALE_DONT_LOAD_DEFAULT));
    EXPECT_EQ(s(SQLite3Basis::maakFloatTekst(2.5f, wxS("%.2f"))), "2.50");
}

TEST(SqlBouwers, SplitsParenLaatOnpaarLaatsteWeg)
{
    // The old entry shows that the output arrays are emptied first and not appended to.
    wxArrayString namen = lijst({"oud"}), types;
    SQLite3Basis::splitsParen(lijst({"id", "integer primary key", "naam", "text", "los"}), namen, types);
    EXPECT_EQ(v(namen), Teksten({"id", "naam"}));
    EXPECT_EQ(v(types), Teksten({"integer primary key", "text"}));
}

TEST(SqlBouwers, VergelijkingVolgtDeZoekOpties)
{
    SQLite3Basis db(nullptr, wxS("dbmk"));
    // With an exact match the case option makes no difference; without it, that option chooses
    // between glob and like.
    struct
    {
        bool exact, hoofdletters, negatie;
        const char* verwacht;
    } gevallen[] = {
        {true, true, false, " == 'a''b'"},
        {true, false, true, " != 'a''b'"},
        {false, true, false, " glob '*a''b*'"},
        {false, true, true, " not glob '*a''b*'"},
        {false, false, false, " like '%%a''b%%'"},
        {false, false, true, " not like '%%a''b%%'"},
    };
    for (const auto& g : gevallen)
    {
        // Both options are set in every round, because the object keeps them from the round
        // before.
        db.zetExacteOvereenkomst(g.exact);
        db.zetHoofdletterGevoelig(g.hoofdletters);
        EXPECT_EQ(s(db.maakVergelijking(wxS("a'b"), g.negatie)), g.verwacht);
        // An empty search text gives no comparison at all, so the caller has to leave out the
        // column name as well: a bare "where naam" would test the name itself as a condition.
        EXPECT_TRUE(db.maakVergelijking(wxEmptyString, g.negatie).empty());
    }
}

// The patterns really find what the user typed, and only that, when SQLite
// runs them.
class SqlBouwersUitgevoerd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.Open(wxS(":memory:"));
        db.ExecuteUpdate(wxS("create table t (id integer primary key, naam text, aantal int)"));
        // Most patterns have a near miss beside them: 50x for 50%, axb for a_b, c\d for c\_d. A
        // wildcard that was not escaped would find both names of such a pair.
        const char* namen[] = {"o'neil", "50%", "50x", "a_b", "axb", "c\\d", "c\\_d", "ster*", "sterren", "Hoofd"};
        wxSQLite3Statement st = db.PrepareStatement(wxS("insert into t (naam, aantal) values (?, 1)"));
        for (const char* n : namen)
        {
            st.Bind(1, wxString::FromUTF8(n));
            st.ExecuteUpdate();
            // SQLite refuses to bind a new value to a statement that has run and was not reset.
            st.Reset();
        }
    }

    // The names that match the comparison, sorted.
    std::vector<std::string> gevonden(const wxString& vergelijking)
    {
        std::vector<std::string> namen;
        // The comparison brings its own leading space. The sort is by byte value, so c\_d comes
        // before c\d in the expected lists.
        wxSQLite3ResultSet r = db.ExecuteQuery(wxS("select naam from t where naam") + vergelijking + wxS(" order by naam"));
        while (r.NextRow())
            namen.push_back(std::string(r.GetAsString(0).utf8_str()));
        return namen;
    }

    SQLite3Basis db{nullptr, wxS("dbmk")};
};

TEST_F(SqlBouwersUitgevoerd, LikeEnGlobVindenPrecies)
{
    db.zetHoofdletterGevoelig(false);
    using V = std::vector<std::string>;
    EXPECT_EQ(gevonden(db.maakVergelijking(wxS("50%"), false)), V({"50%"}));
    EXPECT_EQ(gevonden(db.maakVergelijking(wxS("a_b"), false)), V({"a_b"}));
    EXPECT_EQ(gevonden(db.maakVergelijking(wxS("o'n"), false)), V({"o'neil"}));
    EXPECT_EQ(gevonden(db.maakVergelijking(wxS("c\\_"), false)), V({"c\\_d"}));
    EXPECT_EQ(gevonden(db.maakVergelijking(wxS("c\\"), false)), V({"c\\_d", "c\\d"}));
    // Like ignores the case of ASCII letters, so the small h finds Hoofd; glob, used below, does
    // not.
    EXPECT_EQ(gevonden(db.maakVergelijking(wxS("hoofd"), false)), V({"Hoofd"}));

    db.zetHoofdletterGevoelig(true);
    EXPECT_TRUE(gevonden(db.maakVergelijking(wxS("hoofd"), false)).empty());
    // In glob the star stays a wildcard.
    EXPECT_EQ(gevonden(db.maakVergelijking(wxS("ster*"), false)), V({"ster*", "sterren"}));

    db.zetExacteOvereenkomst(true);
    EXPECT_EQ(gevonden(db.maakVergelijking(wxS("o'neil"), false)), V({"o'neil"}));
    // The doubled quotes keep the whole input one literal that equals no name. If it broke out of
    // the literal, the condition would be true for all ten rows.
    EXPECT_EQ(gevonden(db.maakVergelijking(wxS("x' or '1'='1"), false)), V());
}

TEST_F(SqlBouwersUitgevoerd, InsertEnUpdateSkeletten)
{
    wxArrayString kolommen = lijst({"id", "naam", "aantal"});
    wxSQLite3Statement st = db.PrepareStatement(wxS("insert into t") + SQLite3Basis::maakInsert(kolommen, false));
    st.Bind(1, wxS("nieuw'); drop table t; --"));
    st.Bind(2, 7);
    st.ExecuteUpdate();
    db.ExecuteUpdate(wxS("insert into t") + SQLite3Basis::maakInsertMetWaarden(kolommen, lijst({"x'); drop table t; --", "9"}), false));
    // The 9 was inserted as the text '9', but the int column converts it, so both rows match. The
    // count also shows that the drop table inside the two names was stored as text and not run.
    EXPECT_EQ(db.ExecuteScalar(wxS("select count(*) from t where aantal in (7, 9)")), 2);

    wxSQLite3Statement upd = db.PrepareStatement(wxS("update t") + SQLite3Basis::maakUpdateSet(kolommen, false) + wxS(" where aantal == 7"));
    // Placeholders are numbered from 1 in column order with the key skipped: 1 is naam and 2 is
    // aantal.
    upd.Bind(1, wxS("bijgewerkt"));
    upd.Bind(2, 8);
    upd.ExecuteUpdate();
    EXPECT_EQ(db.ExecuteScalar(wxS("select count(*) from t where naam == 'bijgewerkt' and aantal == 8")), 1);

    // A column whose name needs quoting still works in every builder.
    db.ExecuteUpdate(wxS("create table \"raar \"\"tabel\"\"\" (id integer primary key, \"order\" text, \"a b\" int)"));
    wxArrayString raar = lijst({"id", "order", "a b"});
    // The table name itself contains double quotes, which maakNaamLiteraal has to double just as
    // the create statement above does by hand.
    db.ExecuteUpdate(wxS("insert into ") + SQLite3Basis::maakNaamLiteraal(wxS("raar \"tabel\"")) +
                     SQLite3Basis::maakInsertMetWaarden(raar, lijst({"z", "1"}), false));
    // The text of maakQuery ends with a space and that of maakOrderBy begins with one, so from can
    // follow directly and no space is added before the order.
    wxSQLite3ResultSet r = db.ExecuteQuery(wxS("select ") + SQLite3Basis::maakQuery(raar, false) + wxS("from ") +
                                           SQLite3Basis::maakNaamLiteraal(wxS("raar \"tabel\"")) +
                                           SQLite3Basis::maakOrderBy(wxS("order"), 2));
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(std::string(r.GetAsString(0).utf8_str()), "z");
}
}
