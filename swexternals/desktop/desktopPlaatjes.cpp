/*
 * Holds the program's small pictures as SVG text built in code and draws them to bitmaps on
 * request, by the file name under which each is known. Small helpers return fragments of SVG, one
 * function per drawing joins these, and a wrapper adds the document around them. The first request
 * of any kind builds one constant table of names, sizes and documents; later requests look things
 * up in it. Drawing happens anew at each request for a bitmap or image, and an unknown name gives
 * an empty result instead of an error. Within a drawing later shapes cover earlier ones, so the
 * order of the pieces matters.
 */
#include "desktopPlaatjes.h"

#include <wx/bmpbndl.h>

#include <cmath>
#include <map>

namespace
{
    // Filled by position, as in {24, 24, svg}, so the order of the fields counts. The size is the
    // one geefBitmap draws at.
    struct Plaatje
    {
        int breedte;
        int hoogte;
        wxString svg; // complete SVG document
    };

    // Numbers for SVG need a decimal point in every locale: a decimal comma would split one
    // coordinate into two. Two decimals are kept, so 16/3 becomes "5.33".
    wxString getal(double waarde)
    {
        return wxString::FromCDouble(waarde, 2);
    }

    // A five-pointed star as an SVG polygon.
    wxString ster(double cx, double cy, double straal, const wxString& kleur, double draai = 0)
    {
        wxString punten;
        for (int i = 0; i < 10; ++i)
        {
            // Ten corners, in turn a tip on the full radius and a notch at 0.4 of it.
            const double r = (i % 2) ? straal * 0.4 : straal;
            // In SVG y grows downwards, so -90 degrees puts the first tip straight up, at (cx, cy
            // - straal). A positive draai turns the star clockwise; 36 puts the tips where the
            // notches were.
            const double hoek = (draai - 90.0 + i * 36.0) * M_PI / 180.0;
            punten << getal(cx + r * std::cos(hoek)) << ',' << getal(cy + r * std::sin(hoek)) << ' ';
        }
        return wxString::Format("<polygon fill=\"%s\" points=\"%s\"/>", kleur, punten);
    }

    // x and y give the top left corner.
    wxString rechthoek(double x, double y, double b, double h, const wxString& kleur)
    {
        return wxString::Format("<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"%s\"/>", getal(x),
                                getal(y), getal(b), getal(h), kleur);
    }

    wxString cirkel(double cx, double cy, double r, const wxString& kleur)
    {
        return wxString::Format("<circle cx=\"%s\" cy=\"%s\" r=\"%s\" fill=\"%s\"/>", getal(cx), getal(cy),
                                getal(r), kleur);
    }

    // Bands of equal height from top to bottom on the 24 x 16 field. To get a broader band, repeat
    // its colour: Spain's four entries give heights of 4, 8 and 4. An empty list gives an empty
    // drawing.
    wxString horizontaleBanen(const std::vector<wxString>& kleuren)
    {
        wxString s;
        const double h = 16.0 / kleuren.size();
        // Each band is 0.05 too high so that no seam shows between neighbours; the next one is
        // painted over the excess. With three colours they start at 0, 5.33 and 10.67.
        for (size_t i = 0; i < kleuren.size(); ++i)
            s << rechthoek(0, i * h, 24, h + 0.05, kleuren[i]);
        return s;
    }

    // The same from left to right, with the width of 24 divided.
    wxString verticaleBanen(const std::vector<wxString>& kleuren)
    {
        wxString s;
        const double b = 24.0 / kleuren.size();
        for (size_t i = 0; i < kleuren.size(); ++i)
            s << rechthoek(i * b, 0, b + 0.05, 16, kleuren[i]);
        return s;
    }

    // A Nordic cross on a field of 24 x 16.
    wxString noordsKruis(const wxString& veld, const wxString& kruis, const wxString& rand = wxString())
    {
        wxString s = rechthoek(0, 0, 24, 16, veld);
        // The edge goes first and is one unit wider on both sides: 6 to 11 around the upright's 7
        // to 10, and 5.5 to 10.5 around the bar's 6.5 to 9.5. Without a rand the cross has one
        // colour.
        if (!rand.empty())
            s << rechthoek(6, 0, 5, 16, rand) << rechthoek(0, 5.5, 24, 5, rand);
        s << rechthoek(7, 0, 3, 16, kruis) << rechthoek(0, 6.5, 24, 3, kruis);
        return s;
    }

    // The union flag on 24 x 16, kept inside its field without clipping.
    wxString unieVlag()
    {
        // Painted from the back: white diagonals, narrower red ones on them, then the white cross
        // and the red one, which cover the middle of the diagonals.
        wxString s = rechthoek(0, 0, 24, 16, "#012169");
        s << "<polygon fill=\"#ffffff\" points=\"0,0 3,0 24,14 24,16 21,16 0,2\"/>"
          << "<polygon fill=\"#ffffff\" points=\"24,0 21,0 0,14 0,16 3,16 24,2\"/>"
          << "<polygon fill=\"#c8102e\" points=\"0,0 1.5,0 24,15 24,16 22.5,16 0,1\"/>"
          << "<polygon fill=\"#c8102e\" points=\"24,0 22.5,0 0,15 0,16 1.5,16 24,1\"/>"
          << rechthoek(9.5, 0, 5, 16, "#ffffff") << rechthoek(0, 5.5, 24, 5, "#ffffff")
          << rechthoek(10.5, 0, 3, 16, "#c8102e") << rechthoek(0, 6.5, 24, 3, "#c8102e");
        return s;
    }

    // A flag drawn on 24 x 16, centred in a transparent 24 x 24 picture.
    Plaatje vlag(const wxString& inhoud)
    {
        wxString svg;
        // The shift of 4 is (24 - 16) / 2. The outline is half a unit thick and centred on its
        // path, so starting at 0.25 it covers 0 to 0.5 and stays inside the field.
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
            << "<g transform=\"translate(0,4)\">" << inhoud
            << "<rect x=\"0.25\" y=\"0.25\" width=\"23.5\" height=\"15.5\" fill=\"none\" stroke=\"#606060\""
               " stroke-opacity=\"0.6\" stroke-width=\"0.5\"/>"
            << "</g></svg>";
        return {24, 24, svg};
    }

    // The viewBox equals the size, so one unit in the drawing is one pixel at that size. The
    // coordinates in inhoud must be made for the same breedte and hoogte.
    Plaatje svgPlaatje(int breedte, int hoogte, const wxString& inhoud)
    {
        wxString svg = wxString::Format(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">",
            breedte, hoogte, breedte, hoogte);
        svg << inhoud << "</svg>";
        return {breedte, hoogte, svg};
    }

    wxString europa()
    {
        wxString s = rechthoek(0, 0, 24, 16, "#003399");
        // Twelve stars, 30 degrees apart on a circle of radius 5 round the centre (12, 8). For i =
        // 3 the angle is 90 degrees and the star stands at (12, 13), at the bottom. Each keeps its
        // tip upwards.
        for (int i = 0; i < 12; ++i)
        {
            const double hoek = i * 30.0 * M_PI / 180.0;
            s << ster(12 + 5 * std::cos(hoek), 8 + 5 * std::sin(hoek), 1.1, "#ffcc00");
        }
        return s;
    }

    wxString amerika()
    {
        wxString s;
        // Seven stripes, the even ones red, so red is both first and last.
        for (int i = 0; i < 7; ++i)
            s << rechthoek(0, i * 16.0 / 7, 24, 16.0 / 7 + 0.05, (i % 2) ? "#ffffff" : "#b22234");
        // Exactly four stripes high (9.14), so that its lower edge falls on the border of a
        // stripe.
        s << rechthoek(0, 0, 10, 16.0 * 4 / 7, "#3c3b6e");
        // Dots stand in for stars at this size. The last is centred at (8.4, 6.7), which keeps the
        // grid inside the 10 x 9.14 corner.
        for (int rij = 0; rij < 3; ++rij)
            for (int kol = 0; kol < 4; ++kol)
                s << cirkel(1.5 + kol * 2.3, 1.5 + rij * 2.6, 0.45, "#ffffff");
        return s;
    }

    wxString brittenUnie(const wxString& veld, const wxString& sterKleur)
    {
        // Blue ensign: the union flag in the canton, stars on the fly.
        wxString s = rechthoek(0, 0, 24, 16, veld);
        // Half scale makes the 24 x 16 flag 12 x 8, the upper left quarter of the field.
        s << "<g transform=\"scale(0.5)\">" << unieVlag() << "</g>";
        s << ster(6, 12, 2.2, "#ffffff");
        s << ster(18, 3.5, 1.3, sterKleur) << ster(20.5, 7.5, 1.3, sterKleur) << ster(15.5, 8, 1.3, sterKleur)
          << ster(18, 12.5, 1.4, sterKleur);
        return s;
    }

    wxString nieuwZeeland()
    {
        wxString s = rechthoek(0, 0, 24, 16, "#012169");
        s << "<g transform=\"scale(0.5)\">" << unieVlag() << "</g>";
        // The places are those of the right-hand stars in brittenUnie. Each star is drawn twice,
        // white at 1.6 and red at 1.1 on top, which leaves a white edge.
        for (const auto& p : {std::make_pair(18.0, 3.5), std::make_pair(20.5, 7.5), std::make_pair(15.5, 8.0),
                              std::make_pair(18.0, 12.5)})
            s << ster(p.first, p.second, 1.6, "#ffffff") << ster(p.first, p.second, 1.1, "#c8102e");
        return s;
    }

    wxString canada()
    {
        // Four bands of 6, the middle two both white: red, white and red come out as 6, 12 and 6
        // wide.
        wxString s = verticaleBanen({"#d52b1e", "#ffffff", "#ffffff", "#d52b1e"});
        // A simplified maple leaf.
        s << "<polygon fill=\"#d52b1e\" points=\"12,3 13,5.5 15,4.5 14.5,8 16.5,7 16,9.5 13,10.5 12.5,13 "
             "11.5,13 11,10.5 8,9.5 7.5,7 9.5,8 9,4.5 11,5.5\"/>";
        return s;
    }

    wxString zwitserland()
    {
        wxString s = rechthoek(0, 0, 24, 16, "#da291c");
        // Two bars of 10 by 3, both centred on (12, 8), so the arms are equally long.
        s << rechthoek(10.5, 3, 3, 10, "#ffffff") << rechthoek(7, 6.5, 10, 3, "#ffffff");
        return s;
    }

    wxString china()
    {
        wxString s = rechthoek(0, 0, 24, 16, "#de2910");
        s << ster(4, 4, 2.6, "#ffde00");
        s << ster(8, 1.6, 0.8, "#ffde00", 20) << ster(9.6, 3.2, 0.8, "#ffde00", 40)
          << ster(9.6, 5.4, 0.8, "#ffde00") << ster(8, 7, 0.8, "#ffde00", 20);
        return s;
    }

    wxString taiwan()
    {
        wxString s = rechthoek(0, 0, 24, 16, "#fe0000");
        s << rechthoek(0, 0, 12, 8, "#000095");
        // The second star is turned by 36 degrees, so its tips fill the gaps of the first and ten
        // rays result. The blue disc under the smaller white one leaves a ring 0.3 wide.
        s << ster(6, 4, 3.2, "#ffffff") << ster(6, 4, 3.2, "#ffffff", 36) << cirkel(6, 4, 1.6, "#000095")
          << cirkel(6, 4, 1.3, "#ffffff");
        return s;
    }

    wxString japan()
    {
        // The disc lies on the centre of the field and is 9.6 across, three fifths of the height.
        return rechthoek(0, 0, 24, 16, "#ffffff") + cirkel(12, 8, 4.8, "#bc002d");
    }

    wxString zuidAfrika()
    {
        wxString s = rechthoek(0, 0, 24, 8, "#e03c31") + rechthoek(0, 8, 24, 8, "#001489");
        // The green shape lies on the white one and is narrower, 6.5 to 9.5 against 5.5 to 10.5,
        // which leaves white edges one unit wide. In the same way the black triangle leaves a
        // yellow edge.
        s << "<polygon fill=\"#ffffff\" points=\"0,0 3,0 10,5.5 24,5.5 24,10.5 10,10.5 3,16 0,16\"/>"
          << "<polygon fill=\"#007749\" points=\"0,0 1.5,0 9.5,6.5 24,6.5 24,9.5 9.5,9.5 1.5,16 0,16\"/>"
          << "<polygon fill=\"#ffb81c\" points=\"0,2 7.5,8 0,14\"/>"
          << "<polygon fill=\"#000000\" points=\"0,3.2 6,8 0,12.8\"/>";
        return s;
    }

    // Each corner mark is three bars of 3.6 by 0.7, 1.1 apart: round (3.5, 3) they start at y 1.5,
    // 2.6 and 3.7.
    wxString zuidKorea()
    {
        wxString s = rechthoek(0, 0, 24, 16, "#ffffff");
        s << "<path fill=\"#cd2e3a\" d=\"M8,8 A4,4 0 0 1 16,8 A2,2 0 0 1 12,8 A2,2 0 0 0 8,8 Z\"/>"
          << "<path fill=\"#0047a0\" d=\"M8,8 A4,4 0 0 0 16,8 A2,2 0 0 0 12,8 A2,2 0 0 1 8,8 Z\"/>";
        // Four trigrams, each a few bars at the corners.
        for (const auto& p : {std::make_pair(3.5, 3.0), std::make_pair(20.5, 3.0), std::make_pair(3.5, 13.0),
                              std::make_pair(20.5, 13.0)})
            for (int i = 0; i < 3; ++i)
                s << rechthoek(p.first - 1.8, p.second - 1.5 + i * 1.1, 3.6, 0.7, "#000000");
        return s;
    }

    wxString bitcoin()
    {
        // A coin with a B made of strokes (nanosvg draws no text).
        wxString s = cirkel(12, 8, 7.8, "#f7931a");
        // One unfilled path holds the upright, the two bowls, which meet at y 8, and the short
        // strokes at top and bottom.
        s << "<path fill=\"none\" stroke=\"#ffffff\" stroke-width=\"1.5\" "
             "d=\"M9.5,3.5 L9.5,12.5 M9.5,4 L13,4 A2,2 0 0 1 13,8 L9.5,8 M9.5,8 L13.5,8 A2.2,2.2 0 0 1 13.5,12 "
             "L9.5,12 M11,2.5 L11,4 M11,12 L11,13.5\"/>";
        return s;
    }

    wxString chili()
    {
        wxString s = rechthoek(0, 0, 24, 8, "#ffffff") + rechthoek(0, 8, 24, 8, "#d52b1e");
        // The square is 8 by 8, so the star's centre (4, 4) is its middle.
        s << rechthoek(0, 0, 8, 8, "#0039a6") << ster(4, 4, 2.4, "#ffffff");
        return s;
    }

    wxString brazilie()
    {
        wxString s = rechthoek(0, 0, 24, 16, "#009c3b");
        // The lozenge leaves 2 units free at the sides and 1.5 above and below. The curved line
        // begins and ends just within the disc's radius of 3.6.
        s << "<polygon fill=\"#ffdf00\" points=\"12,1.5 22,8 12,14.5 2,8\"/>" << cirkel(12, 8, 3.6, "#002776")
          << "<path fill=\"none\" stroke=\"#ffffff\" stroke-width=\"0.6\" d=\"M8.6,7.2 Q12,6.2 15.4,8.6\"/>";
        return s;
    }

    wxString israel()
    {
        wxString s = rechthoek(0, 0, 24, 16, "#ffffff");
        s << rechthoek(0, 1.5, 24, 2, "#0038b8") << rechthoek(0, 12.5, 24, 2, "#0038b8");
        // The second triangle is the first mirrored in the line y = 8: 4.6 becomes 11.4 and 9.6
        // becomes 6.4. Both are outlines, so each shows through the other.
        s << "<polygon fill=\"none\" stroke=\"#0038b8\" stroke-width=\"0.8\" points=\"12,4.6 14.9,9.6 9.1,9.6\"/>"
          << "<polygon fill=\"none\" stroke=\"#0038b8\" stroke-width=\"0.8\" points=\"12,11.4 9.1,6.4 14.9,6.4\"/>";
        return s;
    }

    wxString noorwegen()
    {
        return noordsKruis("#ba0c2f", "#00205b", "#ffffff");
    }

    wxString portugal()
    {
        // The border lies at 9.6, two fifths of the width, and the discs are centred on it.
        wxString s = rechthoek(0, 0, 9.6, 16, "#006600") + rechthoek(9.6, 0, 14.4, 16, "#ff0000");
        s << cirkel(9.6, 8, 3.4, "#ffcc00") << cirkel(9.6, 8, 2.2, "#ff0000") << rechthoek(8.4, 6.4, 2.4, 3, "#ffffff");
        return s;
    }

    wxString papiergeld()
    {
        // A small fan of banknotes.
        wxString s;
        const char* kleuren[] = {"#7fb77e", "#8fb8de", "#e3b26b", "#c78fc0"};
        for (int i = 0; i < 4; ++i)
        {
            // The angles are -18, -6, 6 and 18 degrees, even to both sides. Later notes lie over
            // earlier ones.
            const double hoek = -18 + i * 12;
            // The transforms work from right to left: the 340 x 150 note is moved with its middle
            // to the origin, turned there, and then put at (300, 150), the centre of the 600 x 300
            // picture. In another order it would turn round a corner. The inner disc takes the
            // next note's colour, the last note that of the first.
            s << wxString::Format("<g transform=\"translate(300,150) rotate(%s) translate(-170,-75)\">",
                                  getal(hoek))
              << "<rect x=\"0\" y=\"0\" width=\"340\" height=\"150\" rx=\"8\" fill=\"" << kleuren[i]
              << "\" stroke=\"#2f4f2f\" stroke-width=\"4\"/>"
              << "<rect x=\"14\" y=\"14\" width=\"312\" height=\"122\" rx=\"4\" fill=\"none\" stroke=\"#ffffff\""
                 " stroke-width=\"3\" stroke-opacity=\"0.8\"/>"
              << cirkel(170, 75, 40, "#ffffff") << cirkel(170, 75, 30, kleuren[(i + 1) % 4])
              << cirkel(50, 42, 15, "#ffffff") << cirkel(290, 108, 15, "#ffffff") << "</g>";
        }
        return s;
    }

    wxString surinaamseDollar()
    {
        wxString s;
        // Made for 300 x 143: the outer edge leaves 2 units free on all sides. The bands of 16, 4,
        // 26, 4 and 16 fill y 30 to 96, and the star stands at their middle, (69, 63).
        s << "<rect x=\"2\" y=\"2\" width=\"296\" height=\"139\" rx=\"6\" fill=\"#e8c15a\" stroke=\"#6b4f12\""
             " stroke-width=\"3\"/>"
          << "<rect x=\"12\" y=\"12\" width=\"276\" height=\"119\" rx=\"3\" fill=\"none\" stroke=\"#8a5a00\""
             " stroke-width=\"2\"/>"
          // Field of green, white and red bands with a yellow star, as on the country's flag.
          << rechthoek(24, 30, 90, 16, "#377e3f") << rechthoek(24, 46, 90, 4, "#ffffff")
          << rechthoek(24, 50, 90, 26, "#b40a2d") << rechthoek(24, 76, 90, 4, "#ffffff")
          << rechthoek(24, 80, 90, 16, "#377e3f") << ster(69, 63, 11, "#ecc81d") << cirkel(220, 72, 40, "#f4dc94")
          << cirkel(220, 72, 28, "#c99a2e") << cirkel(220, 72, 14, "#f4dc94");
        return s;
    }

    wxString uil()
    {
        wxString s;
        // The body comes first, so that the ears join it and the eyes, beak and belly lie on top.
        s << "<ellipse cx=\"12\" cy=\"14\" rx=\"8\" ry=\"9\" fill=\"#8b5a2b\"/>"
          << "<polygon fill=\"#8b5a2b\" points=\"4,8 6,2 9,6\"/>"
          << "<polygon fill=\"#8b5a2b\" points=\"20,8 18,2 15,6\"/>" << cirkel(8.5, 10, 3.2, "#ffffff")
          << cirkel(15.5, 10, 3.2, "#ffffff") << cirkel(8.5, 10, 1.5, "#000000") << cirkel(15.5, 10, 1.5, "#000000")
          << "<polygon fill=\"#f0a020\" points=\"11,12.5 13,12.5 12,15\"/>"
          << "<ellipse cx=\"12\" cy=\"19\" rx=\"4.5\" ry=\"3.5\" fill=\"#d2a679\"/>";
        return s;
    }

    wxString keurder()
    {
        // An apply mark: a green tick in a circle.
        wxString s = cirkel(40, 40, 36, "#2e7d32");
        // The lighter disc is 5 smaller in radius, which leaves a dark ring of that width.
        s << cirkel(40, 40, 31, "#43a047")
          << "<path fill=\"none\" stroke=\"#ffffff\" stroke-width=\"9\" stroke-linecap=\"round\""
             " stroke-linejoin=\"round\" d=\"M22,42 L35,55 L59,28\"/>";
        return s;
    }

    const std::map<wxString, Plaatje>& tabel()
    {
        // Built at the first call and kept until the program ends. As the map is constant
        // afterwards, references to its entries stay valid, which geefBitmap makes use of.
        static const std::map<wxString, Plaatje> plaatjes = [] {
            std::map<wxString, Plaatje> t;
            const std::pair<const char*, wxString> vlaggen[] = {
                {"australia_flag", brittenUnie("#012169", "#ffffff")},
                {"bitcoin", bitcoin()},
                {"brazil", brazilie()},
                {"canada", canada()},
                {"chile", chili()},
                {"china", china()},
                {"denmark", noordsKruis("#c8102e", "#ffffff")},
                {"flag_of_europe", europa()},
                {"great_britain", unieVlag()},
                {"israel", israel()},
                {"japan", japan()},
                {"new_zealand", nieuwZeeland()},
                {"norway", noorwegen()},
                {"poland", horizontaleBanen({"#ffffff", "#dc143c"})},
                {"russian_federation", horizontaleBanen({"#ffffff", "#0039a6", "#d52b1e"})},
                {"south_africa", zuidAfrika()},
                {"south_korea", zuidKorea()},
                {"sweden", noordsKruis("#006aa7", "#fecc00")},
                {"switzerland", zwitserland()},
                {"taiwan", taiwan()},
                {"usa", amerika()},
            };
            // "usa" becomes "vlaggen/icons8-usa.png". The extension is just part of the name: the
            // content is SVG. The leading wxString makes the + join texts, which two plain C
            // strings cannot do.
            for (const auto& v : vlaggen)
                t[wxString("vlaggen/icons8-") + v.first + ".png"] = vlag(v.second);

            // The interface languages' flags.
            const std::pair<const char*, wxString> talen[] = {
                {"netherlands", horizontaleBanen({"#ae1c28", "#ffffff", "#21468b"})},
                {"germany", horizontaleBanen({"#000000", "#dd0000", "#ffce00"})},
                {"great_britain", unieVlag()},
                {"france", verticaleBanen({"#002395", "#ffffff", "#ed2939"})},
                {"spain", horizontaleBanen({"#aa151b", "#f1bf00", "#f1bf00", "#aa151b"})},
                {"portugal", portugal()},
                {"israel", israel()},
                {"italy", verticaleBanen({"#009246", "#ffffff", "#ce2b37"})},
                {"sweden", noordsKruis("#006aa7", "#fecc00")},
                {"japan", japan()},
                {"china", china()},
                {"taiwan", taiwan()},
                {"south_korea", zuidKorea()},
                {"russia", horizontaleBanen({"#ffffff", "#0039a6", "#d52b1e"})},
            };
            // "japan" becomes "talen/vlaggen/24x24/japan.png". The short names need not match
            // those of the first list: "russia" here is "russian_federation" there.
            for (const auto& v : talen)
                t[wxString("talen/vlaggen/24x24/") + v.first + ".png"] = vlag(v.second);

            // The sizes here must match the coordinates used in the drawings; a smaller one would
            // cut the picture off.
            t["afbeeldingen/papiergeld.jpg"] = svgPlaatje(600, 300, papiergeld());
            t["afbeeldingen/icons8-owl.png"] = svgPlaatje(24, 24, uil());
            t["afbeeldingen/SurinaamseDollar.jpg"] = svgPlaatje(300, 143, surinaamseDollar());
            t["afbeeldingen/icons8-reviewer.png"] = svgPlaatje(80, 80, keurder());
            return t;
        }();
        return plaatjes;
    }
}

// The name must match in full, folder, extension and case included.
bool DesktopPlaatjes::bestaat(const wxString& naam)
{
    return tabel().count(naam) != 0;
}

// Read from the table, without drawing anything. An unknown name gives wxDefaultSize, which is -1
// by -1, so a caller must check before calculating with it.
wxSize DesktopPlaatjes::geefGrootte(const wxString& naam)
{
    auto gevonden = tabel().find(naam);
    if (gevonden == tabel().end())
        return wxDefaultSize;
    return wxSize(gevonden->second.breedte, gevonden->second.hoogte);
}

// Nothing is kept: each call parses and draws the SVG again, so a caller that paints often does
// well to hold on to the bitmap.
wxBitmap DesktopPlaatjes::geefBitmap(const wxString& naam)
{
    auto gevonden = tabel().find(naam);
    if (gevonden == tabel().end())
        return wxNullBitmap;
    const Plaatje& p = gevonden->second;
    return tekenSVG(p.svg, wxSize(p.breedte, p.hoogte));
}

wxBitmap DesktopPlaatjes::tekenSVG(const wxString& svg, const wxSize& grootte)
{
    // The size is given twice, as the bundle's default and as the bitmap asked for, so the result
    // has exactly that many pixels, with no scaling for the screen.
    wxBitmapBundle bundel = wxBitmapBundle::FromSVG(svg.utf8_str(), grootte);
    // The bundle is not valid when the text cannot be read as SVG.
    if (!bundel.IsOk())
        return wxNullBitmap;
    return bundel.GetBitmap(grootte);
}

wxImage DesktopPlaatjes::geefAfbeelding(const wxString& naam)
{
    wxBitmap bitmap = geefBitmap(naam);
    // An invalid bitmap must not be converted, so an unknown name ends here as an invalid wxImage,
    // for the caller to test with IsOk.
    return bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
}
