// Images stored in and read from blob columns.

#include "sqLite3AppBasis.h"

#include "dbTestHulp.h"
#include "logvanger.h"

#include <gtest/gtest.h>

namespace MORVIK_PROEF_BESTAND
{

class AfbeeldingBlob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.Open(wxS(":memory:"));
        db.ExecuteUpdate(wxS("create table beeld (id integer primary key, afbeelding blob)"));
    }

    // Stores through zetAfbeeldingInBlob after binding a marker text, so that
    // a parameter left alone is told apart from one set to NULL.
    int bewaar(const wxImage& afbeelding)
    {
        wxSQLite3Statement st = db.PrepareStatement(wxS("insert into beeld (afbeelding) values (?)"));
        st.Bind(1, wxS("onaangeroerd"));
        int resultaat = SQLite3Basis::zetAfbeeldingInBlob(st, 1, afbeelding);
        st.ExecuteUpdate();
        return resultaat;
    }

    // "null", "blob" or "text:" with the text of the newest row.
    wxString laatsteAlsTekst()
    {
        wxSQLite3ResultSet r = db.ExecuteQuery(wxS("select typeof(afbeelding), afbeelding from beeld order by id desc limit 1"));
        wxString soort = r.GetAsString(0);
        return soort == wxS("text") ? soort + wxS(":") + r.GetAsString(1) : soort;
    }

    int lees(const wxString& waar, wxImage& afbeelding)
    {
        wxSQLite3ResultSet r = db.ExecuteQuery(wxS("select afbeelding from beeld where ") + waar);
        EXPECT_FALSE(r.Eof());
        return SQLite3Basis::leesAfbeeldingUitBlob(r, wxS("afbeelding"), afbeelding);
    }

    static wxImage proefBeeld()
    {
        wxImage beeld(5, 3);
        beeld.SetRGB(wxRect(0, 0, 5, 3), 10, 200, 30);
        beeld.SetRGB(4, 2, 250, 0, 0);
        return beeld;
    }

    SQLite3Basis db{nullptr, wxS("dbmk")};
};

TEST_F(AfbeeldingBlob, HeenEnWeer)
{
    // Without a format of its own the image goes in as PNG.
    EXPECT_EQ(bewaar(proefBeeld()), 0);
    wxImage terug;
    ASSERT_EQ(lees(wxS("id == 1"), terug), 0);
    EXPECT_EQ(terug.GetType(), wxBITMAP_TYPE_PNG);
    ASSERT_EQ(terug.GetSize(), wxSize(5, 3));
    EXPECT_EQ(terug.GetRed(4, 2), 250);
    EXPECT_EQ(terug.GetGreen(0, 0), 200);
    wxSQLite3ResultSet kop = db.ExecuteQuery(wxS("select hex(substr(afbeelding, 1, 4)) from beeld where id == 1"));
    EXPECT_EQ(DBTest::s(kop.GetAsString(0)), "89504E47");

    // An image keeps its own format.
    wxImage jpeg = proefBeeld();
    jpeg.SetType(wxBITMAP_TYPE_JPEG);
    EXPECT_EQ(bewaar(jpeg), 0);
    ASSERT_EQ(lees(wxS("id == 2"), terug), 0);
    EXPECT_EQ(terug.GetType(), wxBITMAP_TYPE_JPEG);
}

TEST_F(AfbeeldingBlob, LegeEnOnleesbareBlobs)
{
    db.ExecuteUpdate(wxS("insert into beeld (id, afbeelding) values (1, null), (2, x''), (3, x'0102030405')"));
    const wxImage voorbeeld = proefBeeld();
    for (const char* waar : {"id == 1", "id == 2", "id == 3"})
    {
        wxImage afbeelding = voorbeeld;
        EXPECT_EQ(lees(wxString::FromUTF8(waar), afbeelding), 2) << waar;
        // The caller's image is left as it was.
        EXPECT_TRUE(afbeelding.IsOk() && afbeelding.GetSize() == wxSize(5, 3)) << waar;
    }
}

TEST_F(AfbeeldingBlob, OngeldigOfNietTeCoderen)
{
    {
        LogVanger log;
        EXPECT_EQ(bewaar(wxImage()), 1);
        EXPECT_EQ(DBTest::s(laatsteAlsTekst()), "text:onaangeroerd");
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u);
    }
    {
        // No encoder for this type: NULL is bound, and the user is told.
        LogVanger log;
        wxImage beeld = proefBeeld();
        beeld.SetType(wxBITMAP_TYPE_PICT);
        EXPECT_EQ(bewaar(beeld), 2);
        EXPECT_EQ(DBTest::s(laatsteAlsTekst()), "null");
        EXPECT_TRUE(log.bevat(wxS("Error inserting an image as blob into the database."))) << log.alles();
    }
}
}
