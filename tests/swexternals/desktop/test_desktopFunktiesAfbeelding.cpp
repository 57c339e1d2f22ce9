// Image helpers: scaling, image bytes in memory, stored size.
#include "desktopFunkties.h"
#include "logvanger.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <random>

namespace MORVIK_PROEF_BESTAND
{

using namespace DesktopFunkties;

namespace
{
    // A solid image with a type label. SetType encodes nothing: it only records the format, which
    // the scaling tests expect to survive and which picks the encoder when the image goes into a
    // buffer.
    wxImage maakBeeld(int breedte, int hoogte, wxBitmapType type = wxBITMAP_TYPE_PNG)
    {
        wxImage beeld(breedte, hoogte);
        beeld.SetRGB(wxRect(0, 0, breedte, hoogte), 10, 120, 200);
        beeld.SetType(type);
        return beeld;
    }

    // Noise compresses badly, so the PNG size grows with the pixel count.
    wxImage ruis(int breedte, int hoogte, unsigned zaad)
    {
        wxImage beeld(breedte, hoogte);
        std::mt19937 gen(zaad);
        unsigned char* data = beeld.GetData();
        // Three bytes per pixel, with only the low byte of each random number kept. The seed fixes
        // the sequence, so every run builds the same picture.
        for (int i = 0; i < breedte * hoogte * 3; ++i)
            data[i] = static_cast<unsigned char>(gen());
        beeld.SetType(wxBITMAP_TYPE_PNG);
        return beeld;
    }
}

TEST(DesktopFunktiesAfbeelding, schaalNaarGrootte)
{
    struct Geval { int w, h; bool alleenKleiner; int status, uitW, uitH; };
    // Every row starts from 400 x 200. A side of 0 is derived from the other: 100 wide gives 100 *
    // 200 / 400 = 50 high. Two given sides are taken as they are, so 100 x 30 drops the
    // proportions. With alleenKleiner set, one side that would grow is enough for status 1: 300 x
    // 300 is refused on its height although the width would fit. Both sides 0, or a negative one,
    // gives 5. In every refused row the image keeps its size.
    const Geval gevallen[] = {
        {100, 0, false, 0, 100, 50},
        {0, 100, false, 0, 200, 100},
        {800, 0, true, 1, 400, 200},
        {800, 0, false, 0, 800, 400},
        {300, 300, true, 1, 400, 200},
        {0, 300, true, 1, 400, 200},
        {400, 200, true, 0, 400, 200},
        {400, 200, false, 0, 400, 200},
        {100, 30, true, 0, 100, 30},
        {0, 0, false, 5, 400, 200},
        {-5, 10, false, 5, 400, 200},
    };
    for (const Geval& g : gevallen)
    {
        // A fresh image per row, since a successful call changes it in place. JPEG differs from
        // the default of maakBeeld, so a type that was merely reset to PNG would show.
        wxImage beeld = maakBeeld(400, 200, wxBITMAP_TYPE_JPEG);
        EXPECT_EQ(schaalAfbeelding(beeld, wxSize(g.w, g.h), g.alleenKleiner), g.status) << g.w << "x" << g.h;
        EXPECT_EQ(beeld.GetSize(), wxSize(g.uitW, g.uitH)) << g.w << "x" << g.h;
        EXPECT_EQ(beeld.GetType(), wxBITMAP_TYPE_JPEG);
    }
    wxImage ongeldig;
    EXPECT_EQ(schaalAfbeelding(ongeldig, wxSize(10, 10), false), 2);
    // A derived side below one pixel keeps one.
    wxImage plat = maakBeeld(400, 2);
    // The height works out at 2 * 100 / 400 = 0.5 and is held at 1. That still counts as smaller,
    // so alleenKleiner lets it through.
    EXPECT_EQ(schaalAfbeelding(plat, wxSize(100, 0), true), 0);
    EXPECT_EQ(plat.GetSize(), wxSize(100, 1));
}

TEST(DesktopFunktiesAfbeelding, schaalMetFaktor)
{
    struct Geval { float faktor; int status, uitW, uitH; };
    // Sides are rounded to whole pixels before they are compared with the old ones. 1.001 gives
    // 400.4 x 200.2, which is 400 x 200 again and counts as success with nothing to do. A factor
    // of zero or below is refused with 5, like a bad size in schaalNaarGrootte.
    const Geval gevallen[] = {
        {0.5f, 0, 200, 100},
        {2.0f, 0, 800, 400},
        {1.0f, 0, 400, 200},
        {1.001f, 0, 400, 200},
        {0.9975f, 1, 400, 200}, // 399 x 199.5 -> 399 x 200: one side kept
        {0.0f, 5, 400, 200},
        {-1.0f, 5, 400, 200},
    };
    for (const Geval& g : gevallen)
    {
        wxImage beeld = maakBeeld(400, 200, wxBITMAP_TYPE_GIF);
        EXPECT_EQ(schaalAfbeeldingMetFaktor(beeld, g.faktor), g.status) << g.faktor;
        EXPECT_EQ(beeld.GetSize(), wxSize(g.uitW, g.uitH)) << g.faktor;
        EXPECT_EQ(beeld.GetType(), wxBITMAP_TYPE_GIF);
    }
}

TEST(DesktopFunktiesAfbeelding, bufferHeenEnTerug)
{
    const wxBitmapType typen[] = {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_BMP};
    for (wxBitmapType type : typen)
    {
        // Made anew in each pass, so a warning counted below belongs to this type alone.
        LogVanger vanger;
        wxImage beeld = maakBeeld(30, 20, type);
        wxMemoryBuffer buffer;
        ASSERT_EQ(kopieerBeeldNaarBuffer(beeld, buffer), 0) << int(type);
        EXPECT_GT(buffer.GetDataLen(), 0u);
        wxImage terug;
        ASSERT_EQ(kopieerBufferNaarBeeld(buffer, terug), 0) << int(type);
        // Only size and type are compared, because JPEG is lossy and may shift the pixel values.
        EXPECT_EQ(terug.GetSize(), wxSize(30, 20));
        EXPECT_EQ(terug.GetType(), type);
        EXPECT_EQ(vanger.aantal(wxLOG_Warning), 0u);
    }
}

TEST(DesktopFunktiesAfbeelding, bufferZonderTypeEnFouten)
{
    LogVanger vanger;
    wxImage zonderType(10, 10);
    // The rest of the test leans on this: an image made from a size alone carries no type until
    // someone sets it.
    ASSERT_EQ(zonderType.GetType(), wxBITMAP_TYPE_INVALID);
    wxMemoryBuffer buffer;
    EXPECT_EQ(kopieerBeeldNaarBuffer(zonderType, buffer), 0);
    EXPECT_EQ(vanger.aantal(wxLOG_Warning), 1u);
    EXPECT_TRUE(vanger.bevat("The image was provided in an unknown format. A conversion to PNG format was required."));
    EXPECT_EQ(zonderType.GetType(), wxBITMAP_TYPE_INVALID); // the caller's image keeps no type
    wxImage terug;
    // The buffer was written from the typeless image, so the PNG type found here comes from the
    // encoded bytes and confirms the conversion that the warning announced.
    EXPECT_EQ(kopieerBufferNaarBeeld(buffer, terug), 0);
    EXPECT_EQ(terug.GetType(), wxBITMAP_TYPE_PNG);

    // Invalid image: buffer untouched, no message.
    vanger.wis();
    // The buffer still holds the PNG from the first part, which is what makes the length check
    // below meaningful.
    EXPECT_EQ(kopieerBeeldNaarBuffer(wxImage(), buffer), 2);
    EXPECT_GT(buffer.GetDataLen(), 0u);
    EXPECT_EQ(vanger.regels().size(), 0u);

    // A type without an encoder: logged, buffer emptied.
    wxImage ico = maakBeeld(4, 4, wxBITMAP_TYPE_XPM);
    // The handler list is shared by the whole process, so after this line nothing that runs later
    // in the same program can count on XPM.
    wxImage::RemoveHandler("XPM file");
    EXPECT_EQ(kopieerBeeldNaarBuffer(ico, buffer), 2);
    // The counterpart of the invalid image above: the status is the same 2, but here the old bytes
    // are gone.
    EXPECT_EQ(buffer.GetDataLen(), 0u);
    EXPECT_TRUE(vanger.bevat("Converting image to image buffer was not successful."));

    // Empty buffer leaves the image alone; garbage empties it.
    wxImage blijft = maakBeeld(3, 3);
    EXPECT_EQ(kopieerBufferNaarBeeld(wxMemoryBuffer(), blijft), 2);
    EXPECT_TRUE(blijft.IsOk());
    wxMemoryBuffer onzin;
    // 12 is the length of the text without its closing zero.
    onzin.AppendData("geen plaatje", 12);
    // An empty buffer and an unreadable one both return 2, so a caller can tell them apart only by
    // what happened to the image.
    EXPECT_EQ(kopieerBufferNaarBeeld(onzin, blijft), 2);
    EXPECT_FALSE(blijft.IsOk());
}

TEST(DesktopFunktiesAfbeelding, grootteInKiloBytes)
{
    // Sizes on both sides of 1000 bytes: the result is the PNG length / 1000.
    bool onder = false, boven = false;
    // The raw noise runs from 8 * 8 * 3 = 192 bytes to 40 * 40 * 3 = 4800, so the encoded sizes
    // pass 1000 somewhere on the way.
    for (int zijde = 8; zijde <= 40; zijde += 2)
    {
        wxImage beeld = ruis(zijde, zijde, zijde);
        wxMemoryOutputStream strom;
        ASSERT_TRUE(beeld.SaveFile(strom, wxBITMAP_TYPE_PNG));
        const size_t lengte = strom.GetSize();
        // A start value that no picture here can produce, so a result of 0 has to have been
        // written by the call.
        unsigned int kb = 12345;
        ASSERT_EQ(berekenAfbeeldingGrootte(beeld, kb), 0);
        // Whole division rounds down: 999 bytes count as 0 and 1999 as 1.
        EXPECT_EQ(kb, lengte / 1000) << lengte;
        onder |= lengte < 1000;
        boven |= lengte >= 1000 && lengte < 2000;
    }
    // Guards the loop itself. If the sides were changed so that all sizes fell on one side of the
    // limit, the comparisons above would still pass but prove less.
    EXPECT_TRUE(onder && boven);

    LogVanger vanger;
    unsigned int kb = 77;
    EXPECT_EQ(berekenAfbeeldingGrootte(wxImage(), kb), 2);
    // An invalid image leaves the number alone, whereas the typeless image further down returns
    // the same 2 and sets it to 0.
    EXPECT_EQ(kb, 77u);
    EXPECT_TRUE(vanger.bevat("The image format is unsupported"));
    EXPECT_EQ(vanger.regels().back().herkomst, "DesktopFunkties::berekenAfbeeldingGrootte");

    wxImage zonderType(5, 5);
    EXPECT_EQ(berekenAfbeeldingGrootte(zonderType, kb), 2);
    EXPECT_EQ(kb, 0u);
    EXPECT_TRUE(vanger.bevat("Error calculating the bitmap size.\nSetting the image in the collection is aborted."));
}
}
