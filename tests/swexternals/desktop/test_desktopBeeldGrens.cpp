// Picture bounds read from file headers before anything is decoded.
#include "desktopBeeldGrens.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/image.h>

#include <string>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    wxString schrijf(const wxString& pad, const std::string& bytes)
    {
        wxFile f(pad, wxFile::write);
        f.Write(bytes.data(), bytes.size());
        return pad;
    }

    // A PNG signature and IHDR that claim a size; no pixel data follows.
    std::string pngKop(uint32_t breedte, uint32_t hoogte)
    {
        std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (uint32_t w : {breedte, hoogte})
            for (int i = 3; i >= 0; --i)
                s += static_cast<char>((w >> (8 * i)) & 0xFF);
        return s + std::string("\x08\x02\0\0\0", 5);
    }
}

TEST(DesktopBeeldGrens, AfmetingenUitKopEnGrenzen)
{
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("beeldgrens"));
    wxImage beeld(50, 40);
    struct Geval
    {
        const char* naam;
        wxBitmapType type;
    };
    for (const Geval& g : {Geval{"b.png", wxBITMAP_TYPE_PNG}, Geval{"b.jpg", wxBITMAP_TYPE_JPEG},
                           Geval{"b.bmp", wxBITMAP_TYPE_BMP}})
    {
        SCOPED_TRACE(g.naam);
        const wxString pad = map + "/" + g.naam;
        ASSERT_TRUE(beeld.SaveFile(pad, g.type));
        wxSize maat;
        ASSERT_TRUE(DesktopBeeldGrens::leesAfmetingen(pad, maat));
        EXPECT_EQ(maat, wxSize(50, 40));
        EXPECT_TRUE(DesktopBeeldGrens::magLaden(pad));
    }

    // A GIF's logical screen size, little-endian.
    wxSize gifMaat;
    ASSERT_TRUE(DesktopBeeldGrens::leesAfmetingen(
        schrijf(map + "/b.gif", std::string("GIF89a\x32\x00\x28\x01\x80\0\0", 13)), gifMaat));
    EXPECT_EQ(gifMaat, wxSize(50, 296));

    // A tiny file that claims ten thousand by twenty thousand pixels.
    const wxString reus = schrijf(map + "/reus.png", pngKop(10000, 20000));
    wxSize maat;
    ASSERT_TRUE(DesktopBeeldGrens::leesAfmetingen(reus, maat));
    EXPECT_EQ(maat, wxSize(10000, 20000));
    EXPECT_FALSE(DesktopBeeldGrens::magLaden(reus));
    EXPECT_TRUE(DesktopBeeldGrens::magLaden(schrijf(map + "/net.png", pngKop(10000, 10000))));

    // No header to read: only the file bound counts.
    const wxString tekst = schrijf(map + "/t.txt", "gewoon tekst, geen beeld");
    EXPECT_FALSE(DesktopBeeldGrens::leesAfmetingen(tekst, maat));
    EXPECT_TRUE(DesktopBeeldGrens::magLaden(tekst));
    EXPECT_FALSE(DesktopBeeldGrens::leesAfmetingen(schrijf(map + "/kort.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10)), maat));
    EXPECT_FALSE(DesktopBeeldGrens::magLaden(map + "/bestaat-niet.png"));
}
}
