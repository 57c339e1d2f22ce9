// Build step: draws the demonstration database's pictures and the books'
// bar codes, and writes them as byte tables into one C++ source. The
// pictures are plain drawings made here, so the program carries no artwork
// of others; the bar codes come from zint, from the ISBNs the book table
// uses.
//
// usage: maakDemoKunst <output.cpp>

#include "../morvikdemoIsbn.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <zint.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{
    struct Kleur
    {
        int r, g, b;
    };

    // Blends channel by channel: t = 0 gives a, t = 1 gives b, and fractions are cut off. Half way
    // from {200, 60, 60} to black gives {100, 30, 30}. Keep t within 0 to 1, since zet narrows the
    // channels to bytes without clamping.
    Kleur meng(Kleur a, Kleur b, double t)
    {
        return {static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
                static_cast<int>(a.b + (b.b - a.b) * t)};
    }

    // Drops points outside the picture, so the shape functions below can run over an edge without
    // checks of their own.
    void zet(wxImage& beeld, int x, int y, Kleur k)
    {
        if (x >= 0 && y >= 0 && x < beeld.GetWidth() && y < beeld.GetHeight())
            beeld.SetRGB(x, y, static_cast<unsigned char>(k.r), static_cast<unsigned char>(k.g),
                         static_cast<unsigned char>(k.b));
    }

    // The blend goes by y / height, so the top row is exactly boven and the bottom row stops one
    // step short of onder. It covers the whole picture and therefore has to come before the
    // shapes.
    void verloop(wxImage& beeld, Kleur boven, Kleur onder)
    {
        for (int y = 0; y < beeld.GetHeight(); ++y)
        {
            const Kleur k = meng(boven, onder, static_cast<double>(y) / beeld.GetHeight());
            for (int x = 0; x < beeld.GetWidth(); ++x)
                zet(beeld, x, y, k);
        }
    }

    // Right and lower bounds are exclusive: x0 = 70 with b = 10 fills columns 70 to 79. A size of
    // 0 or less draws nothing.
    void rechthoek(wxImage& beeld, int x0, int y0, int b, int h, Kleur k)
    {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + b; ++x)
                zet(beeld, x, y, k);
    }

    // Walks the square around the circle and keeps pixels whose squared distance to the centre is
    // at most straal squared. Edges are hard, without smoothing.
    void schijf(wxImage& beeld, double cx, double cy, double straal, Kleur k)
    {
        for (int y = static_cast<int>(cy - straal); y <= static_cast<int>(cy + straal); ++y)
            for (int x = static_cast<int>(cx - straal); x <= static_cast<int>(cx + straal); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= straal * straal)
                    zet(beeld, x, y, k);
    }

    // Wraps around after nine colours, so callers can add offsets: tint(n + 4) with n = 8 takes
    // entry 3. A negative n could index before the table.
    Kleur tint(int n)
    {
        static const Kleur tinten[] = {{200, 60, 60},  {60, 140, 200}, {70, 170, 90},  {220, 160, 40},
                                       {150, 80, 190}, {40, 170, 170}, {210, 100, 150}, {120, 120, 60},
                                       {90, 90, 200}};
        return tinten[n % 9];
    }

    // An integrated circuit seen from above: body, pins, pin-1 mark.
    wxImage chip(int b, int h, int n)
    {
        wxImage beeld(b, h);
        verloop(beeld, {235, 240, 245}, meng(tint(n), {255, 255, 255}, 0.6));
        const int mx = b / 5, my = h / 5;
        const int pinnen = 4 + n % 5;
        const Kleur zilver{190, 190, 190};
        for (int i = 0; i < pinnen; ++i)
        {
            // Splits the body's width into 2 * pinnen parts and centres the pins on the odd ones,
            // which leaves half a gap at both ends. For b = 480 and five pins the body is 288 wide
            // from 96, so the first centre is 96 + 28 = 124 and the last 96 + 259 = 355.
            const int px = mx + (b - 2 * mx) * (2 * i + 1) / (2 * pinnen);
            // The upper pins run one row into the body, which is drawn afterwards and covers that
            // row, so no gap shows between them.
            rechthoek(beeld, px - b / 60 - 1, my / 2, b / 30 + 2, my / 2 + 1, zilver);
            rechthoek(beeld, px - b / 60 - 1, h - my, b / 30 + 2, my / 2 + 1, zilver);
        }
        rechthoek(beeld, mx, my, b - 2 * mx, h - 2 * my, {40, 40, 45});
        schijf(beeld, mx + b / 12.0, my + h / 12.0, std::max(2, b / 40), {120, 120, 120});
        rechthoek(beeld, mx + (b - 2 * mx) / 4, h / 2 - h / 40, (b - 2 * mx) / 2, std::max(2, h / 20),
                  meng(tint(n), {255, 255, 255}, 0.3));
        return beeld;
    }

    // A flower in a field: stem, petals around a heart.
    wxImage bloem(int b, int h, int n)
    {
        wxImage beeld(b, h);
        verloop(beeld, {180, 215, 245}, {70, 140, 60});
        // Sizes follow the shorter side, so the flower fits tall and wide pictures alike: petals
        // reach 0.6 r + 0.42 r = 1.02 r from the heart, about 0.29 of that side.
        const double cx = b / 2.0, cy = h * 0.42, r = std::min(b, h) * 0.28;
        // The stem goes first, so that petals and heart cover its upper end.
        rechthoek(beeld, static_cast<int>(cx - r / 14), static_cast<int>(cy), static_cast<int>(r / 7) + 1,
                  h - static_cast<int>(cy), {40, 110, 40});
        const int bladen = 5 + n % 4;
        for (int i = 0; i < bladen; ++i)
        {
            const double hoek = 2 * M_PI * i / bladen;
            // The colour offset is (2 * i) % 3, so successive petals cycle through offsets 0, 2
            // and 1.
            schijf(beeld, cx + std::cos(hoek) * r * 0.6, cy + std::sin(hoek) * r * 0.6, r * 0.42, tint(n + 2 * i % 3));
        }
        schijf(beeld, cx, cy, r * 0.3, {245, 205, 60});
        return beeld;
    }

    // A book cover: coloured board, title band, lines of "text".
    wxImage omslag(int b, int h, int n)
    {
        wxImage beeld(b, h);
        verloop(beeld, tint(n), meng(tint(n), {0, 0, 0}, 0.5));
        rechthoek(beeld, b / 10, h / 6, b * 8 / 10, h / 5, {245, 240, 225});
        // Three lines inside the title band, the middle one longer. On a 218 by 320 cover they
        // start at y = 63, 79 and 95 and are 87, 109 and 87 wide.
        for (int i = 0; i < 3; ++i)
            rechthoek(beeld, b / 6, h / 6 + h / 30 + i * h / 20, b * (4 + i % 2) / 10, h / 60 + 1, {60, 60, 60});
        schijf(beeld, b / 2.0, h * 0.65, b / 6.0, meng(tint(n + 4), {255, 255, 255}, 0.2));
        rechthoek(beeld, 0, 0, b / 20 + 1, h, meng(tint(n), {0, 0, 0}, 0.7));
        return beeld;
    }

    // A collection's or project's sign: a rounded tile with a symbol.
    wxImage teken(int n)
    {
        wxImage beeld(150, 150);
        verloop(beeld, {250, 250, 250}, {220, 225, 235});
        schijf(beeld, 75, 75, 62, tint(n));
        // n picks the symbol: a dark block for 0, a ring of six discs for 1 and 4, four bars for
        // 2, and a T shape otherwise.
        if (n == 0)
            rechthoek(beeld, 45, 50, 60, 50, {40, 40, 45});
        else if (n == 1 || n == 4)
            for (int i = 0; i < 6; ++i)
                schijf(beeld, 75 + 28 * std::cos(i * M_PI / 3), 75 + 28 * std::sin(i * M_PI / 3), 16,
                       {250, 250, 250});
        else if (n == 2)
            for (int i = 0; i < 4; ++i)
                rechthoek(beeld, 42 + i * 17, 45, 13, 60, tint(n + i + 1));
        else
        {
            rechthoek(beeld, 70, 35, 10, 80, {250, 250, 250});
            rechthoek(beeld, 40, 35, 70, 10, {250, 250, 250});
        }
        schijf(beeld, 75, 75, 10, {245, 205, 60});
        return beeld;
    }

    // Encodes in memory and returns the file's bytes. An empty vector means that encoding failed;
    // main tests for it before writing.
    std::vector<unsigned char> bytes(const wxImage& beeld, wxBitmapType soort)
    {
        wxImage kopie = beeld;
        if (soort == wxBITMAP_TYPE_JPEG)
            kopie.SetOption(wxIMAGE_OPTION_QUALITY, 70);
        wxMemoryOutputStream uit;
        if (!kopie.SaveFile(uit, soort))
            return {};
        std::vector<unsigned char> v(uit.GetSize());
        uit.CopyTo(v.data(), v.size());
        return v;
    }

    // The bar code as zint draws it, set on a white picture of the given
    // size (centred), so that each row has the size the table promises.
    wxImage streepjes(int rij, int doelB, int doelH)
    {
        // The symbol owns its bitmap and error text, so each exit below deletes it, after the last
        // use of either.
        zint_symbol* symbool = ZBarcode_Create();
        const bool qr = MorvikDemoIsbn::vierkant[rij];
        // Zint draws two pixels per module at scale 1, so 1.5 gives three and 0.5 gives one.
        // Square targets of 42 pixels or more take scale 1, smaller ones 0.5.
        symbool->symbology = qr ? BARCODE_QRCODE : BARCODE_ISBNX;
        // One pixel per module for the square codes, three for the linear ones.
        symbool->scale = qr ? (doelB >= 42 ? 1.0f : 0.5f) : 1.5f;
        if (!qr)
        {
            symbool->height = 30;
            symbool->output_options |= BARCODE_QUIET_ZONES;
        }
        const std::string isbn = MorvikDemoIsbn::isbn[rij];
        const int fout = ZBarcode_Encode_and_Buffer(symbool, reinterpret_cast<const unsigned char*>(isbn.data()),
                                                    static_cast<int>(isbn.size()), 0);
        // Zint's codes below ZINT_ERROR are warnings, with which the symbol is still drawn, so
        // those carry on.
        if (fout >= ZINT_ERROR)
        {
            std::fprintf(stderr, "zint: %s: %s\n", isbn.c_str(), symbool->errtxt);
            ZBarcode_Delete(symbool);
            return wxImage();
        }
        wxImage beeld(doelB, doelH);
        // A new wxImage starts out black; without this fill the margin around the code would be
        // dark.
        beeld.SetRGB(wxRect(0, 0, doelB, doelH), 255, 255, 255);
        const int b = symbool->bitmap_width, h = symbool->bitmap_height;
        // A code that is too large ends in failure rather than being shrunk. The test also keeps
        // the centring offsets from turning negative.
        if (b > doelB || h > doelH)
        {
            std::fprintf(stderr, "bar code %s is %dx%d, more than %dx%d\n", isbn.c_str(), b, h, doelB, doelH);
            ZBarcode_Delete(symbool);
            return wxImage();
        }
        const int x0 = (doelB - b) / 2, y0 = (doelH - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < b; ++x)
            {
                // Zint's buffer holds the rows from top to bottom, three bytes per pixel in red,
                // green, blue order, without padding between rows.
                const unsigned char* p = symbool->bitmap + 3 * (y * b + x);
                beeld.SetRGB(x0 + x, y0 + y, p[0], p[1], p[2]);
            }
        ZBarcode_Delete(symbool);
        return beeld;
    }

    // For the name zaden this writes arrays zaden0, zaden1 and so on, then a table zaden[] with a
    // pointer and a size per row. The name must be a valid identifier, different in each call, and
    // a row must not be empty, because an array cannot take its size from an empty list.
    void schrijfTabel(std::ofstream& uit, const std::string& naam, const std::vector<std::vector<unsigned char>>& rijen)
    {
        for (size_t i = 0; i < rijen.size(); ++i)
        {
            uit << "const unsigned char " << naam << i << "[] = {";
            // The cast makes the stream write a number; an unsigned char would come out as a raw
            // character. A new line starts every 24 bytes.
            for (size_t j = 0; j < rijen[i].size(); ++j)
                uit << (j % 24 == 0 ? "\n" : "") << static_cast<int>(rijen[i][j]) << ',';
            uit << "\n};\n";
        }
        uit << "const MorvikDemoKunst::Beeld " << naam << "[] = {";
        for (size_t i = 0; i < rijen.size(); ++i)
            uit << "{" << naam << i << ", sizeof " << naam << i << "},";
        uit << "};\n";
    }
}

// Returns 2 for wrong usage, 1 for a failure and 0 otherwise. All pictures are made and checked
// before the output file is opened, so a failed drawing leaves an earlier output as it was.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
        return 2;
    }
    wxInitializer wx;
    // SaveFile looks for its encoder among the registered handlers, so both must be added before
    // the first call of bytes. wxImage takes ownership of them.
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);

    using Rijen = std::vector<std::vector<unsigned char>>;
    const auto jpeg = wxBITMAP_TYPE_JPEG;
    const auto png = wxBITMAP_TYPE_PNG;

    // Rows 0 to 2 serve verzameling, rows 3 and 4 projekt, through the fixed offset 3 in the
    // accessors written at the end. Another collection sign would have to move that offset.
    Rijen tekens;
    for (int i = 0; i < 5; ++i)
        tekens.push_back(bytes(teken(i), jpeg));

    struct Maat
    {
        int b, h;
        bool alsPng;
    };
    // The loop bound 7 repeats the length of this table, so the two change together; the same goes
    // for the seed and book tables.
    const Maat onderdeelMaten[] = {{80, 80, false},   {480, 320, true},  {700, 725, false}, {150, 150, false},
                                   {150, 150, false}, {150, 150, false}, {80, 80, false}};
    Rijen onderdelen;
    for (int i = 0; i < 7; ++i)
        onderdelen.push_back(bytes(chip(onderdeelMaten[i].b, onderdeelMaten[i].h, i), onderdeelMaten[i].alsPng ? png : jpeg));

    const Maat zaadMaten[] = {{1000, 989}, {693, 1065}, {1000, 1319}, {1000, 943}, {798, 693}, {1000, 666}};
    Rijen zaden;
    for (int i = 0; i < 6; ++i)
        zaden.push_back(bytes(bloem(zaadMaten[i].b, zaadMaten[i].h, i), jpeg));

    const Maat boekMaten[] = {{218, 320}, {260, 390}, {300, 450}, {391, 595}, {240, 360},
                              {280, 420}, {320, 480}, {250, 370}, {350, 520}};
    Rijen boeken;
    for (int i = 0; i < 9; ++i)
        boeken.push_back(bytes(omslag(boekMaten[i].b, boekMaten[i].h, i), jpeg));

    Rijen kodes;
    // One width per linear code, in order of occurrence, so the ISBN table may hold at most six
    // rows that are not square. In the same way vierkantZijde needs an entry for each square row.
    const int lineaireBreedten[] = {340, 350, 360, 370, 380, 388};
    int vierkant = 0, lineair = 0;
    for (int i = 0; i < MorvikDemoIsbn::aantal; ++i)
    {
        const wxImage beeld = MorvikDemoIsbn::vierkant[i]
                                  ? streepjes(i, MorvikDemoIsbn::vierkantZijde[vierkant], MorvikDemoIsbn::vierkantZijde[vierkant])
                                  : streepjes(i, lineaireBreedten[lineair], 116);
        // Each kind has its own counter: rows linear, square, linear would use width 0, side 0 and
        // width 1.
        MorvikDemoIsbn::vierkant[i] ? ++vierkant : ++lineair;
        if (!beeld.IsOk())
            return 1;
        kodes.push_back(bytes(beeld, png));
    }

    for (const Rijen* r : {&tekens, &onderdelen, &zaden, &boeken, &kodes})
        for (const auto& v : *r)
            if (v.empty())
            {
                std::fprintf(stderr, "a picture could not be encoded\n");
                return 1;
            }

    std::ofstream uit(argv[1], std::ios::binary);
    uit << "// Made by maakDemoKunst while building; not edited by hand.\n"
           "#include \"morvikdemoKunst.h\"\nnamespace {\n";
    schrijfTabel(uit, "tekens", tekens);
    schrijfTabel(uit, "onderdelen", onderdelen);
    schrijfTabel(uit, "zaden", zaden);
    schrijfTabel(uit, "boeken", boeken);
    schrijfTabel(uit, "kodes", kodes);
    // These accessors index without a range check. Row numbers follow the order of the vectors
    // above; for streepjesKode that is the row in MorvikDemoIsbn.
    uit << "}\n"
           "MorvikDemoKunst::Beeld MorvikDemoKunst::verzameling(int i) { return tekens[i]; }\n"
           "MorvikDemoKunst::Beeld MorvikDemoKunst::projekt(int i) { return tekens[3 + i]; }\n"
           "MorvikDemoKunst::Beeld MorvikDemoKunst::onderdeel(int r) { return onderdelen[r]; }\n"
           "MorvikDemoKunst::Beeld MorvikDemoKunst::zaad(int r) { return zaden[r]; }\n"
           "MorvikDemoKunst::Beeld MorvikDemoKunst::boek(int r) { return boeken[r]; }\n"
           "MorvikDemoKunst::Beeld MorvikDemoKunst::streepjesKode(int r) { return kodes[r]; }\n";
    // A failed open leaves an error state that later writes do not clear, so one test at the end
    // catches it too.
    return uit.good() ? 0 : 1;
}
