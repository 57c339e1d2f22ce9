#ifndef DESKRIPTORDIALOOGPROEF_H
#define DESKRIPTORDIALOOGPROEF_H

// A started database with the fixture's descriptors and a plain frame for
// the descriptor dialogs, pictures with pixels that tell them apart, and
// small readers of the descriptor tables.

#include "dialoogProef.h"
#include "lezersProef.h"

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>

class DeskriptorDialoogTest : public LezersTest
{
protected:
    void SetUp() override
    {
        LezersTest::SetUp();
        standaardVasteWaarden();
        frame = new wxFrame(nullptr, wxID_ANY, wxS("proef"), wxDefaultPosition, wxSize(800, 600));
        frame->Show();
    }

    void TearDown() override
    {
        app.zetAlleenLezen(false);
        frame->Destroy();
        MorvikTest::verwerkEvents(20);
        LezersTest::TearDown();
    }

    // Every pixel differs from its neighbours, so equal pixels mean the
    // same picture, not a rescaled one.
    static wxImage verloop(int breedte, int hoogte)
    {
        wxImage beeld(breedte, hoogte);
        unsigned char* data = beeld.GetData();
        for (int y = 0; y < hoogte; ++y)
            for (int x = 0; x < breedte; ++x)
            {
                unsigned char* p = data + 3 * (static_cast<size_t>(y) * breedte + x);
                p[0] = static_cast<unsigned char>(x % 256);
                p[1] = static_cast<unsigned char>(y % 256);
                p[2] = static_cast<unsigned char>((x * 7 + y * 13) % 256);
            }
        beeld.SetType(wxBITMAP_TYPE_PNG);
        return beeld;
    }

    static bool zelfdePixels(const wxImage& a, const wxImage& b)
    {
        return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
               memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
    }

    // A PNG file of a picture in the test home.
    static wxString bewaarBeeld(const wxImage& beeld, const char* naam)
    {
        const wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("beelden")) + "/" + wxString::FromUTF8(naam);
        EXPECT_TRUE(beeld.SaveFile(pad, wxBITMAP_TYPE_PNG));
        return pad;
    }

    // The picture stored in a descriptor row; invalid for NULL.
    wxImage opgeslagenBeeld(const char* tabel, const char* naam)
    {
        wxSQLite3ResultSet rij = app.ExecuteQuery(wxString::Format(wxS("select afbeelding from %s where naam==%s"), tabel,
                                                                   SQLite3Basis::maakTekstLiteraal(LezersProef::w(naam))));
        wxImage beeld;
        if (rij.NextRow() && !rij.IsNull(0))
        {
            wxMemoryBuffer bytes;
            rij.GetBlob(0, bytes);
            wxMemoryInputStream strom(bytes.GetData(), bytes.GetDataLen());
            beeld.LoadFile(strom, wxBITMAP_TYPE_ANY);
        }
        return beeld;
    }

    LezersProef::Teksten namen(const char* tabel)
    {
        return rijen(wxString::Format(wxS("select naam from %s order by naam"), tabel));
    }

    wxFrame* frame = nullptr;
};

#endif
