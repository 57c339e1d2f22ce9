// The main window's pictures, drawn by us as small SVG documents. Most are
// drawn on a 32 x 32 canvas and rendered at their key's pixel size; a few
// shared templates (person, document, database, grid, corner badge) keep
// the set consistent. Numbers are written in the C locale: the pictures
// may be rendered after a locale with a decimal comma is active.

#include "MorvikVensterTekeningen.h"

#include <cmath>
#include <vector>

namespace
{
    // Whole numbers come out without decimals, 32 as "32" and 7.5 as "7.5", so the int sizes of a
    // document can go through here as well as the coordinates.
    wxString n(double waarde)
    {
        return wxString::FromCDouble(waarde);
    }

    // Gives the stroke attributes with a leading space, so that a caller can append them straight
    // after the closing quote of the fill. An empty colour means no outline, and the thickness is
    // then ignored.
    wxString lijnAttr(const wxString& lijnKleur, double lijnDikte)
    {
        if (lijnKleur.empty())
            return wxString();
        return wxS(" stroke=\"") + lijnKleur + wxS("\" stroke-width=\"") + n(lijnDikte) +
               wxS("\" stroke-linejoin=\"round\"");
    }

    // The width is b and the height is h. Only rx is written; SVG takes ry to be the same, so
    // corners are round in both directions. The text in extra goes into the tag as it is and has
    // to start with a space. Fill "none" with a stroke colour gives a bare outline.
    wxString rechthoek(double x, double y, double b, double h, const wxString& vul, double rond = 0,
                       const wxString& lijnKleur = wxString(), double lijnDikte = 0, const wxString& extra = wxString())
    {
        return wxS("<rect x=\"") + n(x) + wxS("\" y=\"") + n(y) + wxS("\" width=\"") + n(b) + wxS("\" height=\"") +
               n(h) + wxS("\" rx=\"") + n(rond) + wxS("\" fill=\"") + vul + wxS("\"") +
               lijnAttr(lijnKleur, lijnDikte) + extra + wxS("/>");
    }

    // A stroke lies half inside and half outside the radius. With r = 7.5 and a stroke of 1.5, as
    // in badge, the circle reaches 8.25 from its centre and the plain fill shows up to 6.75.
    wxString cirkel(double cx, double cy, double r, const wxString& vul, const wxString& lijnKleur = wxString(),
                    double lijnDikte = 0, const wxString& extra = wxString())
    {
        return wxS("<circle cx=\"") + n(cx) + wxS("\" cy=\"") + n(cy) + wxS("\" r=\"") + n(r) + wxS("\" fill=\"") +
               vul + wxS("\"") + lijnAttr(lijnKleur, lijnDikte) + extra + wxS("/>");
    }

    // Takes half the width and half the height, not the full sizes: rx = 10 and ry = 4 give a
    // shape of 20 x 8. The stroke and extra follow the same rules as in rechthoek.
    wxString ellips(double cx, double cy, double rx, double ry, const wxString& vul,
                    const wxString& lijnKleur = wxString(), double lijnDikte = 0, const wxString& extra = wxString())
    {
        return wxS("<ellipse cx=\"") + n(cx) + wxS("\" cy=\"") + n(cy) + wxS("\" rx=\"") + n(rx) + wxS("\" ry=\"") +
               n(ry) + wxS("\" fill=\"") + vul + wxS("\"") + lijnAttr(lijnKleur, lijnDikte) + extra + wxS("/>");
    }

    // A filled path.
    wxString vlak(const wxString& d, const wxString& vul, const wxString& lijnKleur = wxString(),
                  double lijnDikte = 0, const wxString& extra = wxString())
    {
        // Filling closes an open path by itself, but the stroke does not, so a shape with an
        // outline needs its closing Z or one side stays bare.
        return wxS("<path d=\"") + d + wxS("\" fill=\"") + vul + wxS("\"") + lijnAttr(lijnKleur, lijnDikte) + extra +
               wxS("/>");
    }

    // A stroked path with round ends.
    wxString streep(const wxString& d, const wxString& kleur, double dikte)
    {
        // The fill has to be switched off here, because SVG fills a path with black by default and
        // a bent line would become a dark patch.
        return wxS("<path d=\"") + d + wxS("\" fill=\"none\" stroke=\"") + kleur + wxS("\" stroke-width=\"") +
               n(dikte) + wxS("\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    }

    // A list of transforms works from right to left: "translate(-1,5) scale(0.85)" first scales
    // the content and then moves it by unscaled units. Groups may be nested.
    wxString groep(const wxString& transformatie, const wxString& inhoud)
    {
        return wxS("<g transform=\"") + transformatie + wxS("\">") + inhoud + wxS("</g>");
    }

    // Meant for the extra argument of the shape functions, hence the leading space. It thins the
    // fill alone and leaves an outline opaque.
    wxString doorzichtig(double dekking)
    {
        return wxS(" fill-opacity=\"") + n(dekking) + wxS("\"");
    }

    // Ten corners, 36 degrees apart, alternate between the full radius and 0.42 of it. The start
    // at -90 degrees puts the first point at the top, since y grows downwards. For ster(12, 15,
    // 2.6) the first corner is (12, 12.4) and the second lies 1.092 from the centre, at about
    // (12.64, 14.12).
    wxString ster(double cx, double cy, double straal, const wxString& kleur)
    {
        wxString punten;
        for (int i = 0; i < 10; ++i)
        {
            const double r = (i % 2) ? straal * 0.42 : straal;
            const double hoek = (-90.0 + i * 36.0) * M_PI / 180.0;
            punten << n(cx + r * std::cos(hoek)) << wxS(",") << n(cy + r * std::sin(hoek)) << wxS(" ");
        }
        return wxS("<polygon fill=\"") + kleur + wxS("\" points=\"") + punten + wxS("\"/>");
    }

    // A toothed wheel with a hole.
    wxString tandwiel(double cx, double cy, double buiten, double binnen, int tanden, const wxString& kleur)
    {
        // The corners of all teeth form one polygon, so their order around the wheel matters: a
        // gap between two teeth is just the straight line from the last corner of one to the first
        // corner of the next.
        wxString punten;
        const double stap = 360.0 / tanden;
        for (int t = 0; t < tanden; ++t)
        {
            const double midden = t * stap;
            // A tooth is wider at its foot than at its tip. With 9 teeth the step is 40 degrees,
            // so the first tooth has its feet at -13.6 and 13.6 and its tip from -8 to 8. The gap
            // runs from 13.6 to 26.4, where the next tooth begins.
            const double hoeken[] = {midden - stap * 0.34, midden - stap * 0.2, midden + stap * 0.2,
                                     midden + stap * 0.34};
            // Runs in step with hoeken: foot, tip, tip, foot. Changing one array without the other
            // twists the teeth.
            const double stralen[] = {binnen, buiten, buiten, binnen};
            for (int i = 0; i < 4; ++i)
            {
                const double a = hoeken[i] * M_PI / 180.0;
                punten << n(cx + stralen[i] * std::cos(a)) << wxS(",") << n(cy + stralen[i] * std::sin(a))
                       << wxS(" ");
            }
        }
        // The hole is a white disc painted on top, not an opening, so whatever lies behind the
        // wheel does not show through. With an inner radius of 7.5 the disc has radius 3.
        return wxS("<polygon fill=\"") + kleur + wxS("\" points=\"") + punten + wxS("\"/>") +
               cirkel(cx, cy, binnen * 0.4, wxS("#ffffff"));
    }

    // An arc around (cx, cy) from one angle to another (degrees, clockwise
    // on screen) with an arrow head at its end.
    wxString ringPijl(double cx, double cy, double r, double van, double tot, const wxString& kleur, double dikte)
    {
        // Angle 0 points to the right and 90 points down, as y grows downwards. Angles below 0 or
        // above 360 are fine, since sine and cosine repeat.
        const double a0 = van * M_PI / 180.0, a1 = tot * M_PI / 180.0;
        const double x0 = cx + r * std::cos(a0), y0 = cy + r * std::sin(a0);
        const double x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
        // SVG needs to be told which of the two arcs between the end points is meant. From -60 to
        // 240 is 300 degrees, so the large one is chosen; from 200 to 320 is 120, so the small
        // one. Keep a span below 360: with equal end points SVG leaves the arc out.
        const bool groot = std::fabs(tot - van) > 180.0;
        const bool metKlok = tot > van;
        wxString d = wxS("M") + n(x0) + wxS(",") + n(y0) + wxS(" A") + n(r) + wxS(",") + n(r) + wxS(" 0 ") +
                     (groot ? wxS("1 ") : wxS("0 ")) + (metKlok ? wxS("1 ") : wxS("0 ")) + n(x1) + wxS(",") + n(y1);
        // Along the arc at its end, and across it.
        const double richting = metKlok ? 1.0 : -1.0;
        // The direction of travel at the end of the arc is the radius turned a quarter. At angle
        // 0, going clockwise, it is (0, 1), so the head points down; going the other way the sign
        // flips.
        const double tx = -std::sin(a1) * richting, ty = std::cos(a1) * richting;
        const double nx = std::cos(a1), ny = std::sin(a1);
        const double kop = dikte * 2.0;
        // The head starts where the arc ends, so the whole arrow runs on beyond the end angle.
        // With a thickness of 3 the tip lies 6 further along the tangent and the base is 12 wide,
        // 6 on either side of the arc. Leave room for that when choosing the angles.
        wxString punt = n(x1 + tx * kop) + wxS(",") + n(y1 + ty * kop) + wxS(" ") + n(x1 + nx * kop) + wxS(",") +
                        n(y1 + ny * kop) + wxS(" ") + n(x1 - nx * kop) + wxS(",") + n(y1 - ny * kop);
        return streep(d, kleur, dikte) + wxS("<polygon fill=\"") + kleur + wxS("\" points=\"") + punt + wxS("\"/>");
    }

    // For pictures whose canvas equals their size, such as the two 24 x 24 ones at the end. The
    // table entries go through voegToe, which keeps canvas and size apart.
    wxString svg(int breedte, int hoogte, const wxString& inhoud)
    {
        return wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + n(breedte) + wxS("\" height=\"") +
               n(hoogte) + wxS("\" viewBox=\"0 0 ") + n(breedte) + wxS(" ") + n(hoogte) + wxS("\">") + inhoud +
               wxS("</svg>");
    }

    // The drawing functions read these constants while a table is being built. They are
    // initialised with this source file, so the tables should not be asked for from another file's
    // static initialisation.
    const wxString WIT = wxS("#ffffff");
    const wxString HUID = wxS("#f2c29b");

    // ---- Corner badges, centred on (24, 24).

    wxString badge(const wxString& kleur, const wxString& teken)
    {
        return cirkel(24, 24, 7.5, kleur, WIT, 1.5) + teken;
    }

    // Both arms run from 20 to 28, four units either side of the centre. Their round ends add 1.2,
    // so they reach 5.2 from the middle and stay clear of the ring.
    wxString plusBadge()
    {
        return badge(wxS("#43a047"), streep(wxS("M20,24 H28 M24,20 V28"), WIT, 2.4));
    }

    wxString minBadge()
    {
        return badge(wxS("#e53935"), streep(wxS("M20,24 H28"), WIT, 2.4));
    }

    wxString vinkBadge()
    {
        return badge(wxS("#43a047"), streep(wxS("M20.5,24.3 L23,26.8 L27.6,21.4"), WIT, 2.2));
    }

    wxString kruisBadge()
    {
        return badge(wxS("#e53935"), streep(wxS("M21,21 L27,27 M27,21 L21,27"), WIT, 2.2));
    }

    // The pencil is drawn lying flat with its point on the left at (12.5, 24) and then turned as a
    // whole. A negative angle turns anticlockwise on screen, so the point ends up at the lower
    // left, near (15.9, 32.1). This badge has no disc behind it, so the picture stays visible
    // around the pencil.
    wxString potloodBadge()
    {
        return groep(wxS("rotate(-45 24 24)"), rechthoek(16.5, 21.8, 12, 4.4, wxS("#ffa000"), 0.8, wxS("#e65100"), 0.8) +
                                                  rechthoek(26.5, 21.8, 3, 4.4, wxS("#ef9a9a"), 0.8) +
                                                  vlak(wxS("M16.5,21.8 V26.2 L12.5,24 Z"), wxS("#ffe0b2")) +
                                                  vlak(wxS("M14,23.2 V24.8 L12.5,24 Z"), wxS("#37474f")));
    }

    // A white disc takes the place of the ring here. It is 0.8 larger than the teeth and also
    // fills the gaps between them, so the picture behind does not blur the outline of the wheel.
    wxString tandwielBadge()
    {
        return cirkel(24, 24, 7.8, WIT) + tandwiel(24, 24, 7, 5, 8, wxS("#546e7a"));
    }

    // ---- A person seen from the front, centred on x = 14 (room for a badge).

    struct Figuur
    {
        wxString kleding = wxS("#1e88e5");
        // An empty colour leaves the hair off, for a head that gets a helmet painted over it. That
        // test is made only when langHaar is false, so long hair needs a real colour.
        wxString haar = wxS("#5d4037");
        bool langHaar = false;
    };

    // Paints from back to front: long hair, shoulders, head, then the fringe. The head runs from x
    // = 8.2 to 19.8, and both fringe shapes begin and end at exactly those values, so moving or
    // resizing the head means changing them too.
    wxString persoon(const Figuur& f)
    {
        wxString s;
        // The long hair hangs down to y = 19.5, while the shoulders begin at 18.8. Painted first,
        // its lower ends vanish behind the clothing.
        if (f.langHaar)
            s << vlak(wxS("M7.6,12 C7.6,3.6 20.4,3.6 20.4,12 V19.5 H7.6 Z"), f.haar);
        s << vlak(wxS("M3,31 C3,22.5 8,18.8 14,18.8 C20,18.8 25,22.5 25,31 Z"), f.kleding);
        s << cirkel(14, 11, 5.8, HUID);
        if (f.langHaar)
            s << vlak(wxS("M8.2,11 C8.2,4.4 19.8,4.4 19.8,11 C17,8.2 11,8.2 8.2,11 Z"), f.haar);
        else if (!f.haar.empty())
            s << vlak(wxS("M8.2,10 C8.2,4 19.8,4 19.8,10 C17,7.6 11,7.6 8.2,10 Z"), f.haar);
        return s;
    }

    // Moves the figure's axis from x = 14 to 16, the middle of the canvas, for people without a
    // badge. Anything a caller paints on such a figure needs the same translate(2,0), as
    // geheimAgent, wegwerker and arbeider do.
    wxString persoonMidden(const Figuur& f)
    {
        return groep(wxS("translate(2,0)"), persoon(f));
    }

    // Sets langHaar, which changes both the layer behind the shoulders and the shape of the fringe
    // in persoon.
    Figuur vrouw(const wxString& kleding, const wxString& haar = wxS("#8d5524"))
    {
        Figuur f;
        f.kleding = kleding;
        f.haar = haar;
        f.langHaar = true;
        return f;
    }

    // Leaves langHaar at false. An empty haar gives a bald head, which wegwerker uses under its
    // helmet.
    Figuur man(const wxString& kleding, const wxString& haar = wxS("#4e342e"))
    {
        Figuur f;
        f.kleding = kleding;
        f.haar = haar;
        return f;
    }

    // ---- Shared objects.

    wxString document(double dx = 0)
    {
        return groep(wxS("translate(") + n(dx) + wxS(",0)"),
                     vlak(wxS("M6,3 H18 L24,9 V29 H6 Z"), WIT, wxS("#607d8b"), 1.3) +
                         vlak(wxS("M18,3 V9 H24 Z"), wxS("#cfd8dc"), wxS("#607d8b"), 1));
    }

    // The lines sit in a group of their own with the same shift as the page, since document moves
    // nothing but its own shapes. Without the second translate they would slide off the paper.
    wxString documentRegels(double dx = 0)
    {
        return document(dx) + groep(wxS("translate(") + n(dx) + wxS(",0)"),
                                    streep(wxS("M9,14 H21 M9,18 H21 M9,22 H17"), wxS("#90a4ae"), 1.4));
    }

    // The sheet is 12 x 12 with lines every 4 units, so 3 x 3 cells. The outline is a second,
    // unfilled rectangle painted last, which covers the ends of the grid lines. The page and the
    // grid both need the shift dx.
    wxString tabelInDocument(double dx, const wxString& kleur)
    {
        return document(dx) + groep(wxS("translate(") + n(dx) + wxS(",0)"),
                                    rechthoek(9, 13, 12, 12, wxS("#e8f5e9")) +
                                        streep(wxS("M9,17 H21 M9,21 H21 M13,13 V25 M17,13 V25"), kleur, 1) +
                                        rechthoek(9, 13, 12, 12, wxS("none"), 0, kleur, 1.2));
    }

    // The arc in the outline gives the drum its round bottom, bulging down from (4,23) to (24,23).
    // The flat top edge at y = 7 is hidden by the light ellipse, which has the same half width of
    // 10. The two inner arcs repeat the curve of the bottom as the edges of stacked discs.
    wxString database(const wxString& kleur, const wxString& licht)
    {
        return vlak(wxS("M4,7 V23 A10,4 0 0 0 24,23 V7 Z"), kleur) + ellips(14, 7, 10, 4, licht) +
               streep(wxS("M4,13 A10,4 0 0 0 24,13 M4,18 A10,4 0 0 0 24,18"), licht, 1.2);
    }

    // Tells raster what to colour. A row or a column means the middle one of the three; kop is the
    // top row, in grey instead of blue.
    enum class Markering
    {
        geen,
        kop,
        rij,
        kolom,
        alles
    };

    // A 3 x 3 table with one part marked.
    wxString raster(Markering markering)
    {
        // The table measures 26 x 22, so a cell is 8.67 wide and 7.33 high and the lines fall at x
        // = 11.67 and 20.33 and y = 12.33 and 19.67. The layers are white ground, mark, grid
        // lines, outline; a mark painted later would hide the lines.
        wxString s = rechthoek(3, 5, 26, 22, WIT, 1.5);
        switch (markering)
        {
        // The top row gets the same corner radius as the whole table, so that its colour does not
        // stick out at the rounded corners.
        case Markering::kop:
            s << rechthoek(3, 5, 26, 7.33, wxS("#cfd8dc"), 1.5);
            break;
        case Markering::rij:
            s << rechthoek(3, 12.33, 26, 7.33, wxS("#64b5f6"));
            break;
        case Markering::kolom:
            s << rechthoek(11.67, 5, 8.67, 22, wxS("#64b5f6"));
            break;
        case Markering::alles:
            s << rechthoek(3, 5, 26, 22, wxS("#90caf9"), 1.5);
            break;
        case Markering::geen:
            break;
        }
        s << streep(wxS("M3,12.33 H29 M3,19.67 H29 M11.67,5 V27 M20.33,5 V27"), wxS("#546e7a"), 1)
          << rechthoek(3, 5, 26, 22, wxS("none"), 1.5, wxS("#546e7a"), 1.5);
        return s;
    }

    // The lens is centred at (13, 13), with the handle to the lower right. The handle starts 9.2
    // from that centre, inside the rim, which runs from 7 to 10, so no gap shows between the two.
    wxString vergrootglas()
    {
        return cirkel(13, 13, 8.5, wxS("#e3f2fd"), wxS("#37474f"), 3) +
               streep(wxS("M9,10.5 A4.5,4.5 0 0 1 12.5,7.6"), WIT, 1.6) + streep(wxS("M19.5,19.5 L28,28"), wxS("#37474f"), 4.5);
    }

    // The hills come after the sun, and their foot at y = 26 stays inside the frame, whose edge is
    // at 27. The picture fills the canvas, so a badge covers part of the right slope.
    wxString plaatje()
    {
        return rechthoek(3, 5, 26, 22, wxS("#e3f2fd"), 2, wxS("#546e7a"), 1.6) + cirkel(22, 11.5, 3, wxS("#fdd835")) +
               vlak(wxS("M4,26 L12,14 L18,22 L21,18 L28,26 Z"), wxS("#43a047"));
    }

    // Sits up and to the left, from 3 to 27, to give a badge more room. Where it is used without
    // one, the table moves it by (1,1) so that it runs from 4 to 28 and is centred.
    wxString diskette()
    {
        return rechthoek(3, 3, 24, 24, wxS("#1e88e5"), 2.5) + rechthoek(8, 3, 13, 8, wxS("#cfd8dc")) +
               rechthoek(16, 4.5, 3, 5, wxS("#1e88e5")) + rechthoek(7, 15, 16, 10, WIT, 1) +
               streep(wxS("M10,19 H20 M10,22 H17"), wxS("#90caf9"), 1.2);
    }

    // White, iris, pupil and glint lie on top of each other in that order. The first three
    // circles' worth of depth depends on it: the iris has radius 6, the pupil 3, and both share
    // the centre (16, 16).
    wxString oog()
    {
        return vlak(wxS("M2,16 C8,6.5 24,6.5 30,16 C24,25.5 8,25.5 2,16 Z"), WIT, wxS("#37474f"), 1.6) +
               cirkel(16, 16, 6, wxS("#42a5f5")) + cirkel(16, 16, 3, wxS("#263238")) + cirkel(17.6, 14.4, 1.2, WIT);
    }

    // The coloured band is painted after the brush and covers the place where stick and bristles
    // meet.
    wxString bezem()
    {
        return streep(wxS("M27,3 L15,16"), wxS("#8d6e63"), 2.6) +
               vlak(wxS("M12,14 L19,20.5 L13,30 L2.5,22 Z"), wxS("#fbc02d"), wxS("#f57f17"), 1) +
               vlak(wxS("M11.6,14.4 L18.7,20.6 L17.2,22.2 L10,16 Z"), wxS("#e53935")) +
               streep(wxS("M5.5,23.5 L11.5,18.8 M8.5,26.2 L14,21.5 M11.5,28.2 L16.2,23.4"), wxS("#f57f17"), 1);
    }

    wxString eend()
    {
        return cirkel(16, 16, 14.5, wxS("#de5833")) + cirkel(15, 16, 8.2, WIT) + cirkel(17, 13, 1.6, wxS("#263238")) +
               vlak(wxS("M21.5,15 L28.5,14.5 L22.5,19 Z"), wxS("#fdd835")) +
               vlak(wxS("M9,23 C11,26 18,26.5 21,23.5 C18,25 12,24.5 9,23 Z"), wxS("#b0bec5"));
    }

    // Serves two keys, one rendered at 32 pixels and one at 25. The drawing stays in units of the
    // 32 canvas and the viewBox does the scaling.
    wxString plusCirkel()
    {
        return cirkel(16, 16, 14, wxS("#43a047")) + streep(wxS("M9,16 H23 M16,9 V23"), WIT, 4);
    }

    wxString minCirkel()
    {
        return cirkel(16, 16, 14, wxS("#e53935")) + streep(wxS("M9,16 H23"), WIT, 4);
    }

    // The mark is painted over the disc, so it is given in canvas coordinates around (16, 16) and
    // should stay within the radius of 14.
    wxString rode(const wxString& teken)
    {
        return cirkel(16, 16, 14, wxS("#e53935")) + teken;
    }

    // Used for a 32 and a 48 pixel key, so a change here shows in both.
    wxString keurder()
    {
        return persoon(man(wxS("#5e35b1"))) + vinkBadge();
    }

    // The apron is painted over the clothing between x = 10 and 18, symmetrical about the figure's
    // axis at 14. The broom stands at the right, in the room that persoon leaves there.
    wxString huishoudster()
    {
        return persoon(vrouw(wxS("#7e57c2"))) + vlak(wxS("M10,21 H18 V31 H10 Z"), WIT) +
               streep(wxS("M27.5,4 L24.5,25"), wxS("#8d6e63"), 1.8) +
               vlak(wxS("M21.5,24.5 H27.5 L29,31 H20 Z"), wxS("#fbc02d"), wxS("#f57f17"), 0.8);
    }

    // Stands behind the three search keys of 24, 32 and 48 pixels, which also carry the theme's
    // find picture as their first choice.
    wxString zoeken()
    {
        return vergrootglas();
    }

    // ---- The pictures, one function each where a template does not do.

    wxString boekenPlank()
    {
        // Each book ends on the shelf at y = 26: the first starts at 8 and is 18 high, the second
        // starts at 11 and is 15 high. Give a book another height and its y has to change with it.
        // The last one leans to the right because it is turned about (26, 26), a point on the
        // shelf.
        return rechthoek(4, 8, 4, 18, wxS("#e53935"), 0.5) + rechthoek(4, 11, 4, 1.3, wxS("#ffcdd2")) +
               rechthoek(8.5, 11, 3.5, 15, wxS("#1e88e5"), 0.5) + rechthoek(8.5, 14, 3.5, 1.3, wxS("#bbdefb")) +
               rechthoek(12.5, 6, 4.5, 20, wxS("#43a047"), 0.5) + rechthoek(12.5, 9, 4.5, 1.3, wxS("#c8e6c9")) +
               rechthoek(17.5, 10, 3.5, 16, wxS("#fdd835"), 0.5) +
               groep(wxS("rotate(16 26 26)"), rechthoek(22.5, 9, 4, 17, wxS("#8e24aa"), 0.5)) +
               rechthoek(2, 26, 28, 3, wxS("#8d6e63"), 0.8);
    }

    wxString kraan()
    {
        // The cable runs from the underside of the jib at y = 7.5 to the load at 18. The load is 7
        // wide and starts at 20.5, which centres it under the cable at x = 24.
        return rechthoek(7, 6, 3, 23, wxS("#fbc02d")) +
               streep(wxS("M7,9 L10,12 L7,15 L10,18 L7,21 L10,24 L7,27"), wxS("#f57f17"), 0.8) +
               rechthoek(3, 5, 26, 2.5, wxS("#fbc02d")) + rechthoek(2.5, 7.5, 4, 3, wxS("#616161")) +
               vlak(wxS("M8.5,1 L6.5,5 H10.5 Z"), wxS("#f57f17")) +
               streep(wxS("M8.5,1.5 L28,5 M8.5,1.5 L3,5"), wxS("#757575"), 0.7) + rechthoek(10, 7.5, 4, 3.5, wxS("#1e88e5")) +
               streep(wxS("M24,7.5 V18"), wxS("#424242"), 0.8) + rechthoek(20.5, 18, 7, 5.5, wxS("#8d6e63"), 0.5) +
               rechthoek(4, 28, 10, 2.5, wxS("#616161"), 0.5);
    }

    wxString informatie()
    {
        return cirkel(16, 16, 14, wxS("#1e88e5")) + cirkel(16, 9, 2.2, WIT) + rechthoek(14, 13, 4, 11, WIT, 1);
    }

    wxString klaslokaal()
    {
        wxString s = rechthoek(3, 3, 26, 15, wxS("#2e7d32"), 1, wxS("#795548"), 1.5) +
                     streep(wxS("M7,8 H19 M7,12 H15"), wxS("#e8f5e9"), 1.2);
        const char* kleuren[] = {"#1e88e5", "#e53935", "#43a047"};
        for (int i = 0; i < 3; ++i)
        {
            // The pupils stand at x = 7, 16 and 25. Each body is 4.5 wide on either side, so they
            // fill 2.5 to 11.5, 11.5 to 20.5 and 20.5 to 29.5 and just touch. A fourth pupil would
            // need narrower bodies.
            const double x = 7 + i * 9;
            s << vlak(wxS("M") + n(x - 4.5) + wxS(",31 C") + n(x - 4.5) + wxS(",27.5 ") + n(x - 2.5) + wxS(",26.5 ") + n(x) +
                          wxS(",26.5 C") + n(x + 2.5) + wxS(",26.5 ") + n(x + 4.5) + wxS(",27.5 ") + n(x + 4.5) + wxS(",31 Z"),
                      wxString(kleuren[i]))
              << cirkel(x, 22.8, 2.9, HUID);
        }
        return s;
    }

    wxString printer()
    {
        // The upper sheet is painted before the machine and the lower one after it, so the paper
        // seems to go in behind and come out in front.
        return rechthoek(9, 3, 14, 9, WIT, 0, wxS("#9e9e9e"), 1) + rechthoek(3, 11, 26, 12, wxS("#607d8b"), 2) +
               rechthoek(8, 19, 16, 10, WIT, 0, wxS("#9e9e9e"), 1) +
               streep(wxS("M11,23 H21 M11,26 H18"), wxS("#90a4ae"), 1) + cirkel(25, 15, 1.3, wxS("#76ff03"));
    }

    wxString gpsOntvangst()
    {
        // The half circle on top of the pin is an arc of radius 8 from x = 5 to 21, exactly its
        // diameter. A smaller radius would be stretched to fit by SVG, so the two have to be
        // changed together.
        return vlak(wxS("M13,30 C13,30 5,20 5,13.5 A8,8 0 0 1 21,13.5 C21,20 13,30 13,30 Z"), wxS("#e53935")) +
               cirkel(13, 13.5, 3, WIT) + streep(wxS("M23,6.5 A5.5,5.5 0 0 1 27,11 M24.5,2 A10,10 0 0 1 31,9"), wxS("#1e88e5"), 1.6);
    }

    wxString downloaden()
    {
        // The shaft stops at y = 17 inside the arrow head, which runs from 14 to 22. That hides
        // the round end of the line, which would otherwise stick out past the point.
        return streep(wxS("M5,21 V27 H27 V21"), wxS("#546e7a"), 2.6) + streep(wxS("M16,4 V17"), wxS("#1e88e5"), 3.6) +
               vlak(wxS("M9,14 L16,22 L23,14 Z"), wxS("#1e88e5"));
    }

    wxString kleineLetters()
    {
        // Letters and digits in these pictures are drawn as strokes and not as SVG text, so the
        // result does not depend on the fonts of the machine.
        return streep(wxS("M3,27 L9.5,6 L16,27 M5.5,20 H13.5"), wxS("#37474f"), 2.6) +
               ellips(22.8, 21.5, 4.2, 5, wxS("none"), wxS("#1e88e5"), 2.6) + streep(wxS("M27.1,16 V27"), wxS("#1e88e5"), 2.6);
    }

    wxString geheimAgent()
    {
        // The shirt, bow tie and hat are given in the coordinates of persoon, around x = 14, and
        // get the same shift of 2 as the figure. They come later, so that the hat covers the hair.
        return persoonMidden(man(wxS("#212121"), wxS("#3e2723"))) +
               groep(wxS("translate(2,0)"),
                     vlak(wxS("M11,18.9 L14,25.5 L17,18.9 Z"), WIT) +
                         vlak(wxS("M11.5,19.6 L14,20.9 L16.5,19.6 V22.6 L14,21.3 L11.5,22.6 Z"), wxS("#000000")) +
                         ellips(14, 6.8, 9, 1.7, wxS("#263238")) + vlak(wxS("M9,6.8 C9,1.2 19,1.2 19,6.8 Z"), wxS("#37474f")) +
                         rechthoek(9.1, 4.8, 9.8, 1.4, wxS("#000000")));
    }

    wxString ongedaan()
    {
        // The bend is half a circle: its ends are 14 apart, twice the radius of 7. The sweep flag
        // of 1 makes it bulge to the right.
        return streep(wxS("M11,12 H19 A7,7 0 0 1 19,26 H11"), wxS("#1e88e5"), 3.6) + vlak(wxS("M3,12 L11,5 V19 Z"), wxS("#1e88e5"));
    }

    wxString strandParasol()
    {
        return vlak(wxS("M0,28 Q16,24 32,28 V32 H0 Z"), wxS("#ffe082")) + streep(wxS("M16,9 L19,29"), wxS("#6d4c41"), 1.8) +
               vlak(wxS("M3,15 A13,10 0 0 1 29,15 Z"), wxS("#e53935")) + vlak(wxS("M16,5 L12,15 H20 Z"), WIT) +
               vlak(wxS("M16,5 L5,12 L4,15 H7 Z"), WIT) + vlak(wxS("M16,5 L27,12 L28,15 H25 Z"), WIT);
    }

    wxString wereldbol()
    {
        // The land comes first, then the grid, then the outline to cover the ends of the lines.
        // The parallel at y = 9.5 runs from 5 to 27, just short of the edge of the globe, which
        // lies at about 4.7 and 27.3 there.
        return cirkel(16, 16, 13, wxS("#29b6f6")) + vlak(wxS("M9,8 C12,5.5 15,9 12.5,12.5 C10,15 6.5,12 9,8 Z"), wxS("#66bb6a")) +
               vlak(wxS("M18,17 C22,15 25.5,18 23,22.5 C21,26 16.5,22 18,17 Z"), wxS("#66bb6a")) +
               ellips(16, 16, 6, 13, wxS("none"), wxS("#0277bd"), 1.2) +
               streep(wxS("M3,16 H29 M16,3 V29 M5,9.5 H27 M5,22.5 H27"), wxS("#0277bd"), 1.2) +
               cirkel(16, 16, 13, wxS("none"), wxS("#0277bd"), 1.5);
    }

    wxString netwerkOpslag()
    {
        wxString s = rechthoek(5, 2, 22, 24, wxS("#455a64"), 2.5);
        // The drive bays are 6.5 apart and 4.5 high. The light has its centre half a bay lower
        // than the top, 7.25 against 5, and uses the same step, so it stays in the middle of its
        // bay.
        for (int i = 0; i < 3; ++i)
            s << rechthoek(8, 5 + i * 6.5, 16, 4.5, wxS("#78909c"), 1) << cirkel(21.5, 7.25 + i * 6.5, 1, wxS("#76ff03"));
        return s + streep(wxS("M16,26 V30 M8,30 H24"), wxS("#1e88e5"), 2);
    }

    wxString panorama()
    {
        return rechthoek(1, 8, 30, 16, wxS("#e3f2fd"), 1.5, wxS("#546e7a"), 1.5) + cirkel(25, 12.5, 2.4, wxS("#fdd835")) +
               vlak(wxS("M2,23 L8,14 L13,20 L18,12 L24,19 L27,16 L30,23 Z"), wxS("#43a047"));
    }

    // Paints a fixed pattern that encodes nothing. The scale works on the horizontal values only;
    // the height is taken as given.
    wxString streepjes(double x0, double y0, double hoogte, double schaal)
    {
        // Pairs of offset and width in unscaled units. The last bar ends at 22.4 + 0.8 = 23.2, so
        // the whole is 23.2 times the scale wide: 13.9 at 0.6 and 24.4 at 1.05.
        const double banen[][2] = {{0, 1.5}, {2.3, 0.8}, {4, 2}, {6.8, 0.8}, {8.5, 1.5}, {11, 2.2},
                                   {14, 0.8}, {15.6, 1.5}, {18, 0.8}, {19.6, 2}, {22.4, 0.8}};
        wxString s;
        for (const auto& b : banen)
            s << rechthoek(x0 + b[0] * schaal, y0, b[1] * schaal, hoogte, wxS("#263238"));
        return s;
    }

    wxString streepjesKodeVernieuwen()
    {
        // Two arcs of 120 degrees, half a turn apart, leave gaps of 60 degrees. The heads run on
        // into these: 4.4 units at radius 12.5 is about 20 degrees.
        return streepjes(9.5, 10, 12, 0.6) + ringPijl(16, 16, 12.5, 200, 320, wxS("#43a047"), 2.2) +
               ringPijl(16, 16, 12.5, 20, 140, wxS("#43a047"), 2.2);
    }

    wxString waaromWij()
    {
        return persoon(vrouw(wxS("#ec407a"))) + ster(25.5, 7, 6, wxS("#fdd835"));
    }

    wxString training()
    {
        // The board is painted first and the teacher over its corner. Scaling comes before moving,
        // so the figure's axis lands at 14 x 0.85 - 1 = 10.9 and its lower edge at 31 x 0.85 + 5 =
        // 31.35.
        return rechthoek(13, 3, 17, 13, wxS("#2e7d32"), 1, wxS("#795548"), 1.2) +
               streep(wxS("M16,12.5 L20,9 L23,11 L27,6"), WIT, 1.3) +
               groep(wxS("translate(-1,5) scale(0.85)"), persoon(man(wxS("#fb8c00")))) +
               streep(wxS("M15,20 L20,13"), wxS("#6d4c41"), 1.3);
    }

    wxString synchroniseren()
    {
        // The second arc is the first turned by 180 degrees, from 20 to 150 against 200 to 330.
        // Keep that difference when changing the angles, or the ring becomes lopsided.
        return ringPijl(16, 16, 10.5, 200, 330, wxS("#1e88e5"), 3) + ringPijl(16, 16, 10.5, 20, 150, wxS("#1e88e5"), 3);
    }

    wxString wegwerker()
    {
        // The empty hair colour makes persoon leave the hair off, so that none of it shows around
        // the helmet painted below.
        Figuur f = man(wxS("#ff6f00"), wxString());
        return persoonMidden(f) +
               groep(wxS("translate(2,0)"), streep(wxS("M5,26.5 H23 M10,19.6 V31 M18,19.6 V31"), wxS("#e0e0e0"), 1.6) +
                                                vlak(wxS("M7.8,10 C7.8,3 20.2,3 20.2,10 Z"), wxS("#fdd835")) +
                                                rechthoek(6, 9, 16, 2.3, wxS("#f9a825"), 1));
    }

    wxString kolommen()
    {
        // Three equal columns of 8 with 1 unit between them. The double arrow below spans from 3
        // to 29, the full width of the three.
        return rechthoek(3, 3, 8, 18, wxS("#90caf9"), 0.5, wxS("#1565c0"), 1) +
               rechthoek(12, 3, 8, 18, wxS("#90caf9"), 0.5, wxS("#1565c0"), 1) +
               rechthoek(21, 3, 8, 18, wxS("#90caf9"), 0.5, wxS("#1565c0"), 1) + streep(wxS("M7,26 H25"), wxS("#e65100"), 2) +
               vlak(wxS("M3,26 L8,22.5 V29.5 Z"), wxS("#e65100")) + vlak(wxS("M29,26 L24,22.5 V29.5 Z"), wxS("#e65100"));
    }

    wxString rijen()
    {
        // The same idea as kolommen turned a quarter: three rows of 8 at y = 3, 12 and 21, with
        // the double arrow on the right over the full height.
        return rechthoek(3, 3, 18, 8, wxS("#a5d6a7"), 0.5, wxS("#2e7d32"), 1) +
               rechthoek(3, 12, 18, 8, wxS("#a5d6a7"), 0.5, wxS("#2e7d32"), 1) +
               rechthoek(3, 21, 18, 8, wxS("#a5d6a7"), 0.5, wxS("#2e7d32"), 1) + streep(wxS("M26,7 V25"), wxS("#e65100"), 2) +
               vlak(wxS("M26,3 L22.5,8 H29.5 Z"), wxS("#e65100")) + vlak(wxS("M26,29 L22.5,24 H29.5 Z"), wxS("#e65100"));
    }

    wxString kolom()
    {
        // Marks one column by making it wider, 10 against 7 for its neighbours, and by colouring
        // it. The arrow spans from 8 to 24, a little beyond that column's edges at 11 and 21.
        return rechthoek(3, 3, 7, 18, WIT, 0.5, wxS("#90a4ae"), 1) + rechthoek(11, 3, 10, 18, wxS("#ffb74d"), 0.5, wxS("#e65100"), 1) +
               rechthoek(22, 3, 7, 18, WIT, 0.5, wxS("#90a4ae"), 1) + streep(wxS("M12,26 H20"), wxS("#e65100"), 2) +
               vlak(wxS("M8,26 L13,22.5 V29.5 Z"), wxS("#e65100")) + vlak(wxS("M24,26 L19,22.5 V29.5 Z"), wxS("#e65100"));
    }

    wxString rij()
    {
        // The middle row is 10 high and its neighbours are 7, so the marked row stands out by size
        // as well as by colour.
        return rechthoek(3, 3, 18, 7, WIT, 0.5, wxS("#90a4ae"), 1) + rechthoek(3, 11, 18, 10, wxS("#81c784"), 0.5, wxS("#2e7d32"), 1) +
               rechthoek(3, 22, 18, 7, WIT, 0.5, wxS("#90a4ae"), 1) + streep(wxS("M26,12 V20"), wxS("#e65100"), 2) +
               vlak(wxS("M26,8 L22.5,13 H29.5 Z"), wxS("#e65100")) + vlak(wxS("M26,24 L22.5,19 H29.5 Z"), wxS("#e65100"));
    }

    wxString vernieuwen()
    {
        // The arc goes clockwise from the upper right at -60 degrees to the upper left at 240 and
        // leaves 60 degrees open at the top. The head is 6.4 long at radius 10.5 and takes up
        // about 31 of those degrees, so an opening remains.
        return ringPijl(16, 16, 10.5, -60, 240, wxS("#43a047"), 3.2);
    }

    wxString rijInvoegen()
    {
        // The new row is shorter than the others, 14 against 25, and its end at x = 17 runs under
        // the badge.
        return rechthoek(3, 3, 25, 7, wxS("#90caf9"), 1, wxS("#1565c0"), 1) +
               rechthoek(3, 11.5, 25, 7, wxS("#90caf9"), 1, wxS("#1565c0"), 1) +
               rechthoek(3, 20.5, 14, 7, wxS("#c8e6c9"), 1, wxS("#43a047"), 1) + plusBadge();
    }

    wxString kruiwagen()
    {
        // The handle line starts at (8, 24), the centre of the wheel. The wheel is painted
        // afterwards and covers that end like an axle.
        return vlak(wxS("M2,9 H24 L21,18 H7 Z"), wxS("#43a047"), wxS("#1b5e20"), 1) +
               streep(wxS("M8,24 L23,17 L31,19 M20,18 L21,27"), wxS("#6d4c41"), 1.8) + cirkel(8, 24, 4.5, wxS("#37474f")) +
               cirkel(8, 24, 1.6, wxS("#b0bec5"));
    }

    wxString vinkje()
    {
        return streep(wxS("M5,17 L12.5,24.5 L27,8"), wxS("#43a047"), 5);
    }

    wxString puzzel()
    {
        // The bulge of the left piece and the hollow of the right one are the same curve, 4 units
        // apart: control points at x = 20 against 24. Slide one piece by 4 and they fit, so both
        // curves have to be changed alike.
        return vlak(wxS("M2,8 H10 C10,5 14,5 14,8 H17 V14 C20,14 20,18 17,18 V24 H2 Z"), wxS("#1e88e5")) +
               vlak(wxS("M21,8 H30 V24 H21 V18 C24,18 24,14 21,14 Z"), wxS("#fb8c00"));
    }

    wxString tweeling()
    {
        // The two figures differ in nothing but their shift. At scale 0.72 the axis of 14 comes to
        // 10.08, so they stand at about x = 9 and 22.
        return groep(wxS("translate(-1,8) scale(0.72)"), persoon(man(wxS("#43a047")))) +
               groep(wxS("translate(12,8) scale(0.72)"), persoon(man(wxS("#43a047"))));
    }

    wxString fabricage()
    {
        // The wheel centres are 16.97 apart and the outer radii add up to 17, so the teeth just
        // meet. Change a radius and a centre has to move with it.
        return tandwiel(12, 12, 10, 7.5, 9, wxS("#546e7a")) + tandwiel(24, 24, 7, 5, 7, wxS("#fb8c00"));
    }

    wxString leverancier()
    {
        return rechthoek(2, 8, 18, 14, wxS("#fb8c00"), 1) + vlak(wxS("M20,12 H26 L30,17.5 V22 H20 Z"), wxS("#1e88e5")) +
               vlak(wxS("M22,13.5 H25.5 L28,17.5 H22 Z"), wxS("#e3f2fd")) + cirkel(8, 23.5, 3.3, wxS("#37474f")) +
               cirkel(8, 23.5, 1.2, wxS("#b0bec5")) + cirkel(25, 23.5, 3.3, wxS("#37474f")) + cirkel(25, 23.5, 1.2, wxS("#b0bec5"));
    }

    wxString universiteit()
    {
        wxString s = vlak(wxS("M3,11 L16,3 L29,11 Z"), wxS("#90a4ae")) + rechthoek(4, 11, 24, 2.5, wxS("#b0bec5"));
        // These are left edges; a column is 3 wide. The values mirror about x = 16: the first
        // column starts at 6 and the last ends at 26.
        for (double x : {6.0, 11.5, 17.5, 23.0})
            s << rechthoek(x, 14, 3, 11, wxS("#eceff1"), 0, wxS("#78909c"), 0.8);
        return s + rechthoek(3, 25, 26, 3, wxS("#90a4ae")) + rechthoek(2, 28, 28, 2, wxS("#78909c"));
    }

    wxString hart()
    {
        // The second literal has no prefix of its own. Adjacent literals are joined by the
        // compiler and take the kind of the first, so the path can be split like this.
        return vlak(wxS("M16,28 C5,20 2,15 2,10.5 C2,6 5.5,3.5 9,3.5 C12,3.5 14.5,5.5 16,8 C17.5,5.5 20,3.5 23,3.5 "
                        "C26.5,3.5 30,6 30,10.5 C30,15 27,20 16,28 Z"),
                    wxS("#e53935"));
    }

    wxString streepjesLezer()
    {
        // The empty colour and the 0 are there only to reach the extra argument, which makes the
        // beam see-through. The beam starts at x = 24, where the window of the reader ends.
        return vlak(wxS("M24,8.5 L31,4 V17 L24,12.5 Z"), wxS("#ef5350"), wxString(), 0, doorzichtig(0.55)) +
               vlak(wxS("M3,7 H21 C23,7 24,8.5 24,10 V13 H14.5 L11.5,27 H6 L8.5,13 H3 Z"), wxS("#37474f")) +
               rechthoek(22.5, 8.5, 1.5, 4, wxS("#ef5350")) + streep(wxS("M13,15.5 L15.5,19"), wxS("#90a4ae"), 1.4);
    }

    wxString lichtAutomaat()
    {
        return cirkel(14, 11, 8, wxS("#fdd835"), wxS("#f9a825"), 1) + rechthoek(10, 18, 8, 6, wxS("#90a4ae"), 1) +
               streep(wxS("M10,20 H18 M10,22 H18"), wxS("#607d8b"), 0.9) + tandwielBadge();
    }

    wxString nieuw()
    {
        // The page moves one unit to the left to give some room to the star, which is painted over
        // its upper right corner.
        return documentRegels(-1) + ster(25, 7, 6.5, wxS("#fdd835"));
    }

    wxString openMap()
    {
        return vlak(wxS("M2,8 C2,7 3,6 4,6 H11 L14,9 H26 C27,9 28,10 28,11 V26 H2 Z"), wxS("#f9a825")) +
               vlak(wxS("M6,14 H31 L27,27 H2 Z"), wxS("#fdd835"));
    }

    wxString telescoop()
    {
        // The tube is drawn level and then turned by 25 degrees anticlockwise, which lifts its
        // wide end on the right. The tripod stays outside the group, so it remains upright.
        return groep(wxS("rotate(-25 16 14)"), rechthoek(5, 10, 20, 6, wxS("#5c6bc0"), 2) +
                                                  rechthoek(24, 9, 4, 8, wxS("#3949ab"), 1) +
                                                  rechthoek(2, 11, 4, 4, wxS("#3949ab"), 1)) +
               streep(wxS("M15,17 L9,30 M15,17 L21,30 M15,17 V29"), wxS("#6d4c41"), 1.6);
    }

    wxString sluiten()
    {
        return rechthoek(3, 3, 26, 26, wxS("#e53935"), 5) + streep(wxS("M10,10 L22,22 M22,10 L10,22"), WIT, 3.6);
    }

    // The bow is at (8, 8) and the bit points to the right. The colour is a parameter because
    // sleutelRuil needs two different keys.
    wxString sleutel(const wxString& kleur)
    {
        return cirkel(8, 8, 5.5, kleur) + cirkel(8, 8, 2, WIT) + streep(wxS("M13,8 H25 M22.5,8 V12 M19,8 V11"), kleur, 2.6);
    }

    wxString sleutelRuil()
    {
        // The second key is first moved up by 2 and then turned half a circle about (16, 16): its
        // bow goes from (8, 8) to (8, 6) and then to (24, 26). Swapping the two transforms would
        // put it elsewhere.
        return sleutel(wxS("#fbc02d")) + groep(wxS("rotate(180 16 16) translate(0,-2)"), sleutel(wxS("#90a4ae"))) +
               streep(wxS("M27,4 C30,6 30,10 28,13"), wxS("#1e88e5"), 1.5) +
               streep(wxS("M5,28 C2,26 2,22 4,19"), wxS("#1e88e5"), 1.5);
    }

    wxString verboden()
    {
        return cirkel(16, 16, 14, wxS("#d32f2f")) + rechthoek(7, 13.5, 18, 5, WIT, 1);
    }

    wxString tovenaar()
    {
        // The star at the tip of the wand comes after the wand, so that it covers the round end of
        // the line near (29, 4).
        return vlak(wxS("M5,26 L14,3 L23,26 Z"), wxS("#5e35b1")) + ellips(14, 26, 12, 3, wxS("#4527a0")) +
               ster(12, 15, 2.6, wxS("#fdd835")) + ster(17, 21, 1.9, wxS("#fdd835")) +
               streep(wxS("M21,12 L29,4"), wxS("#37474f"), 1.8) + ster(28.5, 4.5, 3.2, wxS("#fff176"));
    }

    wxString huisman()
    {
        // The apron has the same outline as that of huishoudster. The bucket stands to the right
        // of the figure, with its handle painted last.
        return persoon(man(wxS("#00897b"))) + vlak(wxS("M10,21 H18 V31 H10 Z"), WIT) +
               vlak(wxS("M20,22 H30 L28.5,31 H21.5 Z"), wxS("#90a4ae"), wxS("#546e7a"), 1) +
               streep(wxS("M20.5,22 C21,18 29,18 29.5,22"), wxS("#546e7a"), 1);
    }

    wxString waarschuwing()
    {
        return vlak(wxS("M16,3 L30,28 H2 Z"), wxS("#fdd835"), wxS("#f57f17"), 1.5) +
               streep(wxS("M16,11 V19.5"), wxS("#263238"), 3) + cirkel(16, 24, 1.7, wxS("#263238"));
    }

    wxString hardloopster()
    {
        // Trunk and limbs are thick strokes that share their joints: both arms start at the
        // shoulder (17.5, 12.5), both legs at the hip (15.5, 18.5), where the trunk ends. Move a
        // joint in every stroke that uses it.
        return vlak(wxS("M19,4 C22,2 25,4 23,7 C26,8 27,10 25,11 C24,9 22,8 21,8 Z"), wxS("#8d5524")) +
               cirkel(19.5, 6.5, 3.2, HUID) + streep(wxS("M18.5,10.5 L15.5,18.5"), wxS("#ec407a"), 4) +
               streep(wxS("M17.5,12.5 L22,15.5 L25,12.5 M17.5,12.5 L12.5,14.5 L9.5,12.5"), wxS("#ec407a"), 2.2) +
               streep(wxS("M15.5,18.5 L20.5,23 L19.5,29.5 M15.5,18.5 L11.5,23.5 L5,24.5"), wxS("#5c6bc0"), 2.6) +
               streep(wxS("M2,9 H8 M1,14 H6 M3,19 H8"), wxS("#90a4ae"), 1.5);
    }

    wxString diploma()
    {
        // The ribbons are painted before the seal, which covers the place where they come
        // together.
        return rechthoek(4, 7, 24, 15, wxS("#fff8e1"), 1, wxS("#bcaaa4"), 1) + ellips(4, 14.5, 2, 7.5, wxS("#d7ccc8")) +
               ellips(28, 14.5, 2, 7.5, wxS("#d7ccc8")) + streep(wxS("M8,12 H24 M8,16 H19"), wxS("#8d6e63"), 1.2) +
               vlak(wxS("M19.5,23 L18,30 L21,28.5 L22,31 L23,28.5 L26,30 L24.5,23 Z"), wxS("#c62828")) +
               cirkel(22, 21, 4, wxS("#e53935"));
    }

    wxString terugkerendeAfspraak()
    {
        wxString s = rechthoek(3, 5, 22, 22, WIT, 2, wxS("#546e7a"), 1.5) + rechthoek(3, 5, 22, 6, wxS("#e53935"), 2) +
                     streep(wxS("M9,3 V7 M19,3 V7"), wxS("#546e7a"), 1.8);
        // Three rows of four days, 4.5 apart across and 4 down, so the first day is at (5.5, 13.5)
        // and the last at (19, 21.5). The disc painted afterwards covers those at the lower right.
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k)
                s << rechthoek(5.5 + k * 4.5, 13.5 + r * 4, 2.5, 2.5, wxS("#90a4ae"));
        // The arrow has to fit within the disc. Its head reaches 3.2 beyond the arc of radius 4,
        // so 7.2 from the centre against 7.5 for the disc.
        return s + cirkel(24, 24, 7.5, wxS("#1e88e5"), WIT, 1.5) + ringPijl(24, 24, 4, -40, 220, WIT, 1.6);
    }

    wxString installeren()
    {
        // The first shape covers both sides of the box, the second darkens the right one, and the
        // lid comes third. The arrow is last, so it seems to enter from above.
        return vlak(wxS("M5,14 L16,19 L27,14 V26 L16,31 L5,26 Z"), wxS("#a1887f")) +
               vlak(wxS("M16,19 L27,14 V26 L16,31 Z"), wxS("#8d6e63")) + vlak(wxS("M5,14 L16,9 L27,14 L16,19 Z"), wxS("#d7ccc8")) +
               streep(wxS("M16,1 V10"), wxS("#43a047"), 3) + vlak(wxS("M11,8.5 L16,15 L21,8.5 Z"), wxS("#43a047"));
    }

    wxString vraag()
    {
        // The tail of the balloon is part of the same outline: the path leaves the lower edge at x
        // = 14, goes down to (8, 28.5) and comes back up.
        return vlak(wxS("M4,4 H28 C29,4 30,5 30,6 V20 C30,21 29,22 28,22 H14 L8,28.5 V22 H4 C3,22 2,21 2,20 V6 C2,5 3,4 4,4 Z"),
                    wxS("#7e57c2")) +
               streep(wxS("M12.5,10 C12.5,6.5 19.5,6.5 19.5,10 C19.5,13 16,13 16,16"), WIT, 2.6) + cirkel(16, 19.2, 1.5, WIT);
    }

    wxString snelVooruit()
    {
        return vlak(wxS("M3,7 L16,16 L3,25 Z"), wxS("#1e88e5")) + vlak(wxS("M16,7 L29,16 L16,25 Z"), wxS("#1e88e5"));
    }

    wxString slak()
    {
        // The shell is painted over the body. Its spiral is one stroke of three large arcs with
        // radii 2, 4 and 6, each starting where the one before it ended.
        return vlak(wxS("M3,27 H26 C29.5,27 31,24 29,21.5 L28,17.5 C28,16 25.5,16 25.5,17.5 L24.5,22 H3 C1.8,23 1.8,27 3,27 Z"),
                    wxS("#a5d6a7")) +
               streep(wxS("M27,18 L26,12 M29,19 L30.5,13"), wxS("#81c784"), 1.2) + cirkel(26, 11.5, 1, wxS("#263238")) +
               cirkel(30.5, 12.5, 1, wxS("#263238")) + cirkel(13, 16, 9, wxS("#ff8f00"), wxS("#e65100"), 1.2) +
               streep(wxS("M13,16 A2,2 0 1 1 15,18 A4,4 0 1 1 9,14 A6,6 0 1 1 19,18.5"), wxS("#e65100"), 1.3);
    }

    wxString alfabetisch()
    {
        return streep(wxS("M3,15 L7.5,3 L12,15 M4.8,10.5 H10.2"), wxS("#1e88e5"), 2.2) +
               streep(wxS("M3,19 H12 L3,29 H12"), wxS("#e53935"), 2.2) + streep(wxS("M22,4 V24"), wxS("#37474f"), 2.6) +
               vlak(wxS("M17,23 L22,30 L27,23 Z"), wxS("#37474f"));
    }

    wxString subversie()
    {
        return rechthoek(2, 2, 28, 28, wxS("#3f51b5"), 6) + vlak(wxS("M16,7 L26,12 L16,17 L6,12 Z"), WIT) +
               streep(wxS("M6,16.5 L16,21.5 L26,16.5 M6,21 L16,26 L26,21"), wxS("#c5cae9"), 2);
    }

    wxString git()
    {
        // The dots come after the lines and cover their ends and the start of the branch.
        return rechthoek(2, 2, 28, 28, wxS("#37474f"), 6) +
               streep(wxS("M11,8 V24 M11,13 C11,17 21,15 21,19"), wxS("#ff7043"), 2.2) + cirkel(11, 8, 2.4, wxS("#ff7043")) +
               cirkel(11, 24, 2.4, wxS("#ff7043")) + cirkel(21, 20, 2.4, wxS("#ffab91"));
    }

    wxString taal()
    {
        // The second balloon is painted over the lower right corner of the first, so its signs
        // come after it and the first one's before it.
        return vlak(wxS("M3,3 H18 C19,3 19,3 19,4 V15 C19,16 19,16 18,16 H9 L5,20 V16 H3 C2,16 2,16 2,15 V4 C2,3 2,3 3,3 Z"),
                    wxS("#1e88e5")) +
               streep(wxS("M7,13.5 L10.5,5.5 L14,13.5 M8.3,11 H12.7"), WIT, 1.6) +
               vlak(wxS("M14,13 H29 C30,13 30,13 30,14 V25 C30,26 30,26 29,26 H28 V30 L24,26 H14 C13,26 13,26 13,25 V14 C13,13 13,13 14,13 Z"),
                    wxS("#fb8c00")) +
               streep(wxS("M17.5,17 H25.5 M21.5,15 V17 M19,23.5 C21,21.5 23,19.5 24,17 M20,20 C22,21 24,22 26,23"), WIT, 1.4);
    }

    wxString valutaRuil()
    {
        return cirkel(11, 11, 8, wxS("#fbc02d"), wxS("#f57f17"), 1.2) +
               streep(wxS("M11,6 V16 M13.5,8 C12,7 8.5,7.5 9,9.5 C9.5,11 13,10.5 13.5,12.5 C14,14.5 10,15 8.5,14"),
                      wxS("#e65100"), 1.3) +
               cirkel(21, 21, 8, wxS("#b0bec5"), wxS("#607d8b"), 1.2) +
               streep(wxS("M24.5,17.5 A4.8,4.8 0 1 0 24.5,24.5 M16,20 H21.5 M16,22.5 H21.5"), wxS("#455a64"), 1.3) +
               ringPijl(16, 16, 14, -75, -20, wxS("#1e88e5"), 1.6) + ringPijl(16, 16, 14, 105, 160, wxS("#1e88e5"), 1.6);
    }

    wxString rgbCirkels()
    {
        // At 0.7 opacity the circles mix where they overlap. The order still counts: the last one
        // painted, blue, is the strongest in the middle.
        return cirkel(16, 11, 8, wxS("#ff0000"), wxString(), 0, doorzichtig(0.7)) +
               cirkel(11, 20, 8, wxS("#00c000"), wxString(), 0, doorzichtig(0.7)) +
               cirkel(21, 20, 8, wxS("#0000ff"), wxString(), 0, doorzichtig(0.7));
    }

    wxString schalen()
    {
        // The small square shares its lower left corner with the large frame, so the arrow to the
        // upper right reads as growing.
        return rechthoek(3, 3, 26, 26, wxS("none"), 1, wxS("#90a4ae"), 1.2) + rechthoek(3, 17, 12, 12, wxS("#90caf9"), 1) +
               streep(wxS("M13,19 L24,8"), wxS("#1e88e5"), 2.6) + vlak(wxS("M17,5.5 H26.5 V15 Z"), wxS("#1e88e5"));
    }

    wxString afmelden()
    {
        // The arrow is painted over the right edge of the door and leaves it at x = 18.
        return rechthoek(4, 3, 14, 26, wxS("#8d6e63"), 2) + rechthoek(6.5, 5.5, 9, 21, wxS("#a1887f"), 1) +
               cirkel(14, 16, 1.3, wxS("#ffd54f")) + streep(wxS("M17,16 H26"), wxS("#e53935"), 3.2) +
               vlak(wxS("M24,10 L31,16 L24,22 Z"), wxS("#e53935"));
    }

    wxString kopieren()
    {
        // The second sheet lies on top, so only its lines are drawn; those of the sheet behind
        // would be hidden for the most part.
        return rechthoek(4, 3, 16, 20, WIT, 1.5, wxS("#78909c"), 1.5) + rechthoek(12, 9, 16, 20, wxS("#e3f2fd"), 1.5, wxS("#1e88e5"), 1.5) +
               streep(wxS("M15,15 H25 M15,19 H25 M15,23 H22"), wxS("#64b5f6"), 1.3);
    }

    wxString plakken()
    {
        return rechthoek(4, 5, 20, 25, wxS("#a1887f"), 2) + rechthoek(9, 2, 10, 6, wxS("#607d8b"), 1.5) +
               rechthoek(13, 11, 16, 19, WIT, 1, wxS("#78909c"), 1.2) + streep(wxS("M16,16 H26 M16,20 H26 M16,24 H23"), wxS("#90a4ae"), 1.3);
    }

    wxString knippen()
    {
        return streep(wxS("M10,3 L20,21 M22,3 L12,21"), wxS("#607d8b"), 2.6) + cirkel(10.5, 25, 4, wxS("none"), wxS("#e53935"), 2.6) +
               cirkel(21.5, 25, 4, wxS("none"), wxS("#e53935"), 2.6) + cirkel(16, 13.8, 1.2, wxS("#263238"));
    }

    wxString konijn()
    {
        return cirkel(5, 17, 2.6, WIT, wxS("#bcaaa4"), 0.8) + ellips(14, 20, 9, 6, wxS("#bcaaa4")) +
               vlak(wxS("M21,10 C19,4 20.5,1 22,1.5 C23.5,2.5 23.5,6 23,9.5 Z"), wxS("#a1887f")) +
               vlak(wxS("M23,10 C22.5,4 24.5,1.5 26,2.5 C27,4 26,7 25,10 Z"), wxS("#bcaaa4")) + cirkel(23.5, 13.5, 4.6, wxS("#bcaaa4")) +
               cirkel(25, 12.5, 0.9, wxS("#263238")) + streep(wxS("M9,24.5 L4,28.5 M19,24.5 L25,29"), wxS("#a1887f"), 2.6) +
               streep(wxS("M1,9 H6 M2,12.5 H5"), wxS("#90a4ae"), 1.3);
    }

    wxString rijenDupliceren()
    {
        return rechthoek(3, 3, 22, 8, wxS("#90caf9"), 1, wxS("#1565c0"), 1) + rechthoek(7, 21, 22, 8, wxS("#90caf9"), 1, wxS("#1565c0"), 1) +
               streep(wxS("M16,12.5 V16"), wxS("#43a047"), 2.6) + vlak(wxS("M12,15.5 L16,20 L20,15.5 Z"), wxS("#43a047"));
    }

    wxString prullenbak()
    {
        return rechthoek(12, 3, 8, 3.5, wxS("#546e7a"), 1) + rechthoek(5, 6, 22, 3, wxS("#546e7a"), 1) +
               vlak(wxS("M7,10 H25 L23,30 H9 Z"), wxS("#78909c")) + streep(wxS("M12,13.5 V26.5 M16,13.5 V26.5 M20,13.5 V26.5"), wxS("#cfd8dc"), 1.5);
    }

    wxString skateboard()
    {
        return rechthoek(3, 17, 26, 3.6, wxS("#e53935"), 1.8) + cirkel(8.5, 24, 2.6, wxS("#37474f")) +
               cirkel(23.5, 24, 2.6, wxS("#37474f")) + streep(wxS("M2,11 H12 M7,7 H17 M4,14 H9"), wxS("#90a4ae"), 1.6);
    }

    wxString tekstZoeken()
    {
        return rechthoek(3, 3, 18, 24, WIT, 1, wxS("#78909c"), 1.3) + streep(wxS("M6,8 H17 M6,12 H17 M6,16 H13"), wxS("#90a4ae"), 1.3) +
               cirkel(20, 19, 6, wxS("#e3f2fd"), wxS("#37474f"), 2.5) + streep(wxS("M24.5,23.5 L29.5,28.5"), wxS("#37474f"), 3.5);
    }

    wxString kaartRuil()
    {
        // The lower half is the upper half turned by 180 degrees about (16, 16), where (x, y)
        // becomes (32 - x, 32 - y). The arrow point (25, 16) gives (7, 16). Change both halves
        // together.
        return rechthoek(2, 4, 15, 10, wxS("#90caf9"), 1.5, wxS("#1565c0"), 1.2) +
               rechthoek(15, 18, 15, 10, wxS("#ffcc80"), 1.5, wxS("#ef6c00"), 1.2) + streep(wxS("M20,9 H25 V12"), wxS("#43a047"), 2) +
               vlak(wxS("M22,11.5 L25,16 L28,11.5 Z"), wxS("#43a047")) + streep(wxS("M12,23 H7 V20"), wxS("#43a047"), 2) +
               vlak(wxS("M4,20.5 L7,16 L10,20.5 Z"), wxS("#43a047"));
    }

    wxString lijstToevoegen()
    {
        // The third line stops at x = 15, where the badge begins.
        return cirkel(4.5, 7, 1.5, wxS("#546e7a")) + cirkel(4.5, 13, 1.5, wxS("#546e7a")) + cirkel(4.5, 19, 1.5, wxS("#546e7a")) +
               streep(wxS("M9,7 H23 M9,13 H23 M9,19 H15"), wxS("#546e7a"), 2.6) + plusBadge();
    }

    wxString statistiek()
    {
        // The bars all end on the axis at y = 28: 18 + 10, 11 + 17 and 6 + 22. Height and y
        // therefore change together.
        return rechthoek(7, 18, 5, 10, wxS("#42a5f5")) + rechthoek(14, 11, 5, 17, wxS("#66bb6a")) +
               rechthoek(21, 6, 5, 22, wxS("#ffa726")) + streep(wxS("M4,3 V28 H30"), wxS("#546e7a"), 1.8);
    }

    wxString vrachtschip()
    {
        // In the wave at the bottom, T mirrors the previous control point. (4, 27.5) mirrored in
        // (7, 29.5) gives (10, 31.5), so crests and troughs alternate from one control point.
        // zeilschip and fabrikantBanier use the same trick.
        return rechthoek(6, 13, 6, 7, wxS("#e53935")) + rechthoek(12.5, 13, 6, 7, wxS("#1e88e5")) + rechthoek(19, 13, 5, 7, wxS("#43a047")) +
               rechthoek(9, 6.5, 6, 6.5, wxS("#fb8c00")) + rechthoek(24.5, 10, 4, 10, wxS("#eceff1"), 0.5, wxS("#90a4ae"), 0.6) +
               vlak(wxS("M2,20 H30 L26.5,27 H6 Z"), wxS("#37474f")) +
               streep(wxS("M1,29.5 Q4,27.5 7,29.5 T13,29.5 T19,29.5 T25,29.5 T31,29.5"), wxS("#29b6f6"), 1.5);
    }

    wxString goederenwagon()
    {
        // The couplings touch the left and right edges of the canvas. The wheels reach down to y =
        // 28, just above the rail.
        return rechthoek(2, 9, 28, 13, wxS("#8d6e63"), 1) + streep(wxS("M9,9 V22 M16,9 V22 M23,9 V22"), wxS("#6d4c41"), 1) +
               rechthoek(0, 18, 2.5, 2, wxS("#455a64")) + rechthoek(29.5, 18, 2.5, 2, wxS("#455a64")) +
               cirkel(8, 25, 3, wxS("#37474f")) + cirkel(24, 25, 3, wxS("#37474f")) + streep(wxS("M0.5,29 H31.5"), wxS("#546e7a"), 1.5);
    }

    // The arrow comes in from the left and its tip at x = 12.5 lies over the content. The caller
    // moves the content to the right, by 4 for the table, so that the shaft stays on free ground.
    wxString importeren(const wxString& inhoud)
    {
        return inhoud + streep(wxS("M1.5,19 H8"), wxS("#1e88e5"), 3) + vlak(wxS("M7,13.5 L12.5,19 L7,24.5 Z"), wxS("#1e88e5"));
    }

    // The mirror case of importeren: the arrow starts at x = 20 and leaves on the right, so the
    // caller moves the content to the left, by 3 for the table, which puts the page's right edge
    // at 21.
    wxString exporteren(const wxString& inhoud)
    {
        return inhoud + streep(wxS("M20,19 H26"), wxS("#ef6c00"), 3) + vlak(wxS("M25,13.5 L30.5,19 L25,24.5 Z"), wxS("#ef6c00"));
    }

    wxString veranderen()
    {
        // The last row is 14 wide instead of 18, which leaves more room for the pencil in the
        // lower right corner.
        return rechthoek(3, 8, 18, 4, wxS("#ffe0b2"), 1, wxS("#ef6c00"), 1) + rechthoek(3, 13, 18, 4, wxS("#ffe0b2"), 1, wxS("#ef6c00"), 1) +
               rechthoek(3, 18, 14, 4, wxS("#ffe0b2"), 1, wxS("#ef6c00"), 1) + rechthoek(3, 3, 18, 4, wxS("#ef6c00"), 1) + potloodBadge();
    }

    wxString klonen()
    {
        return rechthoek(3, 3, 17, 17, wxS("#c5cae9"), 2, wxS("#3949ab"), 1.5) + rechthoek(12, 12, 17, 17, wxS("#7986cb"), 2, wxS("#3949ab"), 1.5) +
               streep(wxS("M20.5,16.5 V24.5 M16.5,20.5 H24.5"), WIT, 2.5);
    }

    wxString naamKaartje()
    {
        return rechthoek(3, 8, 26, 20, WIT, 2, wxS("#e53935"), 1.6) + rechthoek(3, 8, 26, 6, wxS("#e53935"), 2) +
               streep(wxS("M8,19 H24 M8,23 H19"), wxS("#90a4ae"), 1.6) + rechthoek(13, 4, 6, 5, wxS("#9e9e9e"), 1.5);
    }

    wxString streepjesKode()
    {
        // With a scale of 1.05 the bars run from x = 4 to about 28.4, nearly centred on the
        // canvas.
        return streepjes(4, 6, 20, 1.05);
    }

    wxString fotos()
    {
        const char* kleuren[] = {"#f44336", "#ff9800", "#ffeb3b", "#8bc34a", "#00bcd4", "#3f51b5", "#9c27b0", "#e91e63"};
        wxString s;
        // One petal is drawn at the top, from y = 2 down to the centre at 16, and repeated every
        // 45 degrees about (16, 16). Eight petals of 45 degrees close the circle, so another
        // number of colours needs another angle.
        for (int i = 0; i < 8; ++i)
            s << groep(wxS("rotate(") + n(i * 45) + wxS(" 16 16)"),
                       ellips(16, 9, 3.8, 7, wxString(kleuren[i]), wxString(), 0, doorzichtig(0.85)));
        return s;
    }

    wxString kapperspaal()
    {
        wxString s = rechthoek(12, 5, 8, 22, WIT, 0, wxS("#b0bec5"), 1);
        // The slanted stripes are 5.5 apart and drop 3 units from right to left. The last one
        // starts at y = 21.5 and its lowest corner is at 26.7, still inside the pole, which ends
        // at 27.
        for (int i = 0; i < 4; ++i)
        {
            const double y = 5 + i * 5.5;
            const wxString kleur = (i % 2) ? wxS("#1e88e5") : wxS("#e53935");
            s << vlak(wxS("M12,") + n(y + 3) + wxS(" L20,") + n(y) + wxS(" V") + n(y + 2.2) + wxS(" L12,") + n(y + 5.2) + wxS(" Z"),
                      kleur);
        }
        return s + rechthoek(10.5, 2, 11, 3.5, wxS("#90a4ae"), 1.5) + rechthoek(10.5, 26.5, 11, 3.5, wxS("#90a4ae"), 1.5);
    }

    wxString toets10()
    {
        return rechthoek(3, 3, 26, 26, wxS("#eceff1"), 5, wxS("#78909c"), 1.5) + rechthoek(6, 5, 20, 20, WIT, 3) +
               streep(wxS("M10,11 L13,9 V21"), wxS("#37474f"), 2.4) + ellips(19.5, 15, 3.5, 6, wxS("none"), wxS("#37474f"), 2.4);
    }

    wxString twintig()
    {
        return cirkel(16, 16, 14, wxS("#7e57c2")) +
               streep(wxS("M7.5,12 C7.5,8 14.5,8 14.5,12 C14.5,15.5 7.5,19 7.5,23 H14.5"), WIT, 2.4) +
               ellips(21.5, 16, 3.6, 7, wxS("none"), WIT, 2.4);
    }

    wxString schijnwerper()
    {
        return rechthoek(1, 11, 3, 6, wxS("#78909c"), 1) + vlak(wxS("M4,10 H11 L19,4 V24 L11,18 H4 Z"), wxS("#ffb300"), wxS("#ff8f00"), 1) +
               streep(wxS("M23,8 L29,5 M24,14 H31 M23,20 L29,23"), wxS("#fdd835"), 2.2);
    }

    wxString samenvoegen()
    {
        return streep(wxS("M6,3 V9 C6,15 16,15 16,21 V24 M26,3 V9 C26,15 16,15 16,21"), wxS("#1e88e5"), 3) +
               vlak(wxS("M10.5,23.5 L16,30.5 L21.5,23.5 Z"), wxS("#1e88e5"));
    }

    wxString html()
    {
        // The page stays in its place here, as document shifts by 0 by default. The signs are
        // drawn for that position.
        return document() + streep(wxS("M11,14 L8,18 L11,22 M19,14 L22,18 L19,22 M16.5,13 L13.5,23"), wxS("#ef6c00"), 1.8);
    }

    wxString arbeider()
    {
        // The dungarees and cap use the coordinates of persoon and therefore the same shift of 2
        // as the figure.
        return persoonMidden(man(wxS("#1565c0"))) +
               groep(wxS("translate(2,0)"), streep(wxS("M10,19.5 V31 M18,19.5 V31"), wxS("#0d47a1"), 1.5) +
                                                vlak(wxS("M8,9 C8,3.6 20,3.6 20,9 Z"), wxS("#e53935")) +
                                                streep(wxS("M18,8.6 H24"), wxS("#c62828"), 1.6));
    }

    wxString zeilschip()
    {
        return streep(wxS("M12,4 V21 M21,7 V21"), wxS("#4e342e"), 1.3) +
               vlak(wxS("M6,6 H18 Q17,9.5 18,13 H6 Q7,9.5 6,6 Z"), wxS("#fff8e1"), wxS("#bcaaa4"), 0.8) +
               vlak(wxS("M5,14 H19 Q18,17 19,20 H5 Q6,17 5,14 Z"), wxS("#fff8e1"), wxS("#bcaaa4"), 0.8) +
               vlak(wxS("M16,9 H26 Q25,14 26,19 H16 Q17,14 16,9 Z"), wxS("#fff8e1"), wxS("#bcaaa4"), 0.8) +
               vlak(wxS("M3,21 H29 L25,27 H7 Z"), wxS("#6d4c41")) +
               streep(wxS("M1,29.5 Q4,27.5 7,29.5 T13,29.5 T19,29.5 T25,29.5 T31,29.5"), wxS("#29b6f6"), 1.5);
    }

    wxString onzichtbaar()
    {
        // The wide white stroke under the red one leaves a rim of 1.25 on both sides, which keeps
        // the bar apart from the dark outline of the eye.
        return oog() + streep(wxS("M4,28 L28,4"), WIT, 5.5) + streep(wxS("M4,28 L28,4"), wxS("#e53935"), 3);
    }

    wxString gLogo()
    {
        return cirkel(16, 16, 14, WIT, wxS("#cfd8dc"), 1) + streep(wxS("M22.5,10.5 A8,8 0 1 0 24,17 H16.5"), wxS("#1e88e5"), 3.6);
    }

    wxString yLogo()
    {
        return rechthoek(2, 2, 28, 28, wxS("#6a1b9a"), 6) + streep(wxS("M7,8 L12.5,16 L18,8 M12.5,16 V25"), WIT, 3) +
               streep(wxS("M24,8 V19"), WIT, 3) + cirkel(24, 24, 1.9, WIT);
    }

    wxString halfBewolkt()
    {
        wxString s = cirkel(12, 12, 6, wxS("#fdd835"));
        // Eight rays run from 8 to 10.5 units from the sun's centre at (12, 12). The first goes
        // from (20, 12) to (22.5, 12). The cloud is added afterwards and hides the ones it
        // overlaps.
        for (int i = 0; i < 8; ++i)
        {
            const double a = i * 45 * M_PI / 180.0;
            s << streep(wxS("M") + n(12 + 8 * std::cos(a)) + wxS(",") + n(12 + 8 * std::sin(a)) + wxS(" L") +
                            n(12 + 10.5 * std::cos(a)) + wxS(",") + n(12 + 10.5 * std::sin(a)),
                        wxS("#fbc02d"), 1.6);
        }
        return s + vlak(wxS("M9,28 C5,28 5,21.5 9,21.5 C9,16.5 17,15.5 18.5,19.5 C20,16 27,16 27,21.5 C30.5,21.5 31,28 27,28 Z"),
                        wxS("#eceff1"), wxS("#90a4ae"), 1.2);
    }

    wxString takenLijst()
    {
        wxString s = rechthoek(5, 4, 22, 26, WIT, 2, wxS("#607d8b"), 1.5) + rechthoek(11, 2, 10, 4, wxS("#607d8b"), 1);
        // The boxes stand at y = 10, 16 and 22. The ticks below are written out for the first two,
        // so a change of the step means moving the ticks and the text lines as well.
        for (int i = 0; i < 3; ++i)
            s << rechthoek(8, 10 + i * 6, 4, 4, wxS("none"), 0.5, wxS("#607d8b"), 1.2);
        return s + streep(wxS("M8.5,12 L10,13.5 L12.8,10 M8.5,18 L10,19.5 L12.8,16"), wxS("#43a047"), 1.6) +
               streep(wxS("M15,12 H24 M15,18 H24 M15,24 H21"), wxS("#90a4ae"), 1.6);
    }

    wxString pijlLinksOnder()
    {
        return streep(wxS("M27,5 L12,20"), wxS("#1e88e5"), 4) + vlak(wxS("M5,27 L6.5,13 L19,25.5 Z"), wxS("#1e88e5"));
    }

    wxString terug()
    {
        return streep(wxS("M27,5 V15 C27,18.5 25,20.5 21.5,20.5 H10"), wxS("#43a047"), 3.6) +
               vlak(wxS("M11.5,13.5 L3.5,20.5 L11.5,27.5 Z"), wxS("#43a047"));
    }

    wxString klantenService()
    {
        // The headband is half a circle of radius 7 about the centre of the head at (14, 11), so
        // it clears the head, which has radius 5.8. It has to follow if persoon moves the head.
        return persoon(man(wxS("#26a69a"))) + streep(wxS("M7,11 A7,7 0 0 1 21,11"), wxS("#37474f"), 2) +
               rechthoek(5.5, 9.5, 3, 5.5, wxS("#37474f"), 1.2) + rechthoek(19.5, 9.5, 3, 5.5, wxS("#37474f"), 1.2) +
               streep(wxS("M21,14.5 C21,17 19,18 16,18"), wxS("#37474f"), 1.3) + cirkel(16, 18, 1.2, wxS("#37474f"));
    }

    wxString niet()
    {
        return cirkel(16, 16, 12.5, wxS("none"), wxS("#9e9e9e"), 3.5) + streep(wxS("M7.5,24.5 L24.5,7.5"), wxS("#9e9e9e"), 3.5);
    }

    wxString punaise()
    {
        // The pin is drawn upright and then turned 35 degrees clockwise, which brings its point
        // from (16, 30) to about (8, 27.5).
        return groep(wxS("rotate(35 16 16)"), rechthoek(11, 3, 10, 4, wxS("#c62828"), 1.5) +
                                                 vlak(wxS("M13,7 H19 L20,16 H12 Z"), wxS("#e53935")) +
                                                 rechthoek(9, 16, 14, 3, wxS("#c62828"), 1.5) +
                                                 streep(wxS("M16,19 V30"), wxS("#78909c"), 1.6));
    }

    wxString plusMin()
    {
        // The discs overlap, since their centres are 14.1 apart and their radii are 9. The white
        // ring of the second one keeps them apart to the eye.
        return cirkel(11, 11, 9, wxS("#43a047"), WIT, 1.5) + streep(wxS("M6,11 H16 M11,6 V16"), WIT, 3) +
               cirkel(21, 21, 9, wxS("#e53935"), WIT, 1.5) + streep(wxS("M16,21 H26"), WIT, 3);
    }

    // Coordinates are pixels here, because the table gives the same numbers for canvas and size.
    wxString fabrikantBanier()
    {
        // The maker's mark: a Z and a wave on a blue bar (74 x 23).
        return rechthoek(0, 0, 74, 23, wxS("#0d47a1"), 4) + streep(wxS("M6,6 H16 L6,17 H16"), WIT, 2.6) +
               streep(wxS("M22,11.5 Q27,5.5 32,11.5 T42,11.5 T52,11.5 T62,11.5 T70,11.5"), wxS("#90caf9"), 2);
    }

    // The dashed border passes its pattern through extra, as the shape functions have no argument
    // for it. The diagonal comes last and crosses everything.
    wxString geenAfbeelding()
    {
        // 100 x 100: the placeholder of an item without a picture.
        return rechthoek(0, 0, 100, 100, wxS("#f5f5f5")) +
               rechthoek(4, 4, 92, 92, wxS("none"), 6, wxS("#bdbdbd"), 2, wxS(" stroke-dasharray=\"6,4\"")) +
               rechthoek(22, 28, 56, 44, wxS("#e0e0e0"), 4, wxS("#9e9e9e"), 2.5) + cirkel(64, 40, 5, wxS("#bdbdbd")) +
               vlak(wxS("M24,70 L42,46 L54,60 L60,53 L76,70 Z"), wxS("#9e9e9e")) +
               streep(wxS("M18,82 L82,18"), wxS("#e57373"), 4);
    }

    wxString geparkeerdToestel()
    {
        // 1000 x 574: a jet parked on the apron, shown while no data are.
        wxString s;
        // The gradient must carry the same id as in the fill of the sky. The layers overlap on
        // purpose: the sky goes down to 360 and the hills to 362, while the apron starts at 350,
        // so no seam shows between them. From there on the order of painting decides what lies in
        // front.
        s << wxS("<defs><linearGradient id=\"lucht\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                 "<stop offset=\"0\" stop-color=\"#64b5f6\"/><stop offset=\"1\" stop-color=\"#e3f2fd\"/>"
                 "</linearGradient></defs>")
          << rechthoek(0, 0, 1000, 360, wxS("url(#lucht)"))
          << vlak(wxS("M0,330 C150,285 300,300 450,322 C600,292 800,272 1000,318 V362 H0 Z"), wxS("#a5d6a7"))
          << rechthoek(0, 350, 1000, 224, wxS("#9e9e9e"))
          << streep(wxS("M0,420 H1000 M0,500 H1000 M200,350 L150,574 M500,350 V574 M800,350 L850,574"), wxS("#8f8f8f"), 3)
          << streep(wxS("M0,540 C300,515 700,515 1000,485"), wxS("#fdd835"), 8)
          << vlak(wxS("M30,352 V250 Q165,165 300,250 V352 Z"), wxS("#78909c"))
          << rechthoek(80, 272, 170, 80, wxS("#546e7a"))
          << streep(wxS("M80,292 H250 M80,312 H250 M80,332 H250"), wxS("#607d8b"), 3)
          << ellips(640, 495, 320, 14, wxS("#000000"), wxString(), 0, doorzichtig(0.18))
          // Undercarriage, behind the body.
          << streep(wxS("M420,400 V452 M650,425 V462 M700,425 V462"), wxS("#37474f"), 9)
          << cirkel(420, 464, 15, wxS("#212121")) << cirkel(650, 476, 18, wxS("#212121")) << cirkel(700, 476, 18, wxS("#212121"))
          << cirkel(420, 464, 6, wxS("#9e9e9e")) << cirkel(650, 476, 7, wxS("#9e9e9e")) << cirkel(700, 476, 7, wxS("#9e9e9e"))
          << vlak(wxS("M380,480 L396,458 L400,480 Z"), wxS("#fdd835")) << vlak(wxS("M612,494 L628,470 L632,494 Z"), wxS("#fdd835"))
          // Tail fin and body.
          << vlak(wxS("M780,348 L850,236 L902,236 L902,356 Z"), wxS("#66776a"))
          << vlak(wxS("M330,385 C360,365 420,355 480,352 L820,345 C850,344 880,348 902,356 L906,392 C880,400 700,404 480,402 "
                      "C420,401 360,398 330,385 Z"),
                  wxS("#6b7b6e"))
          << vlak(wxS("M330,385 C340,378 360,370 388,364 L392,400 C366,398 345,393 330,385 Z"), wxS("#4a5a4e"))
          << vlak(wxS("M438,355 C458,318 522,316 562,334 L584,352 Z"), wxS("#90caf9"), wxS("#37474f"), 3)
          << streep(wxS("M505,321 L512,353"), wxS("#37474f"), 3)
          << vlak(wxS("M565,362 H640 L648,392 H565 Z"), wxS("#4a5a4e"))
          << vlak(wxS("M560,396 L760,396 L842,430 L640,426 Z"), wxS("#5d6d60"))
          << vlak(wxS("M850,372 L962,402 L957,412 L860,393 Z"), wxS("#5d6d60"))
          << rechthoek(898, 360, 26, 30, wxS("#424242"), 4)
          << streep(wxS("M600,372 H880"), wxS("#5a6a5d"), 3) << cirkel(730, 372, 13, wxS("#eceff1"))
          << cirkel(730, 372, 6, wxS("#1565c0"))
          // The boarding ladder at the cockpit.
          << streep(wxS("M520,402 L548,500 M542,402 L570,500"), wxS("#fbc02d"), 5)
          << streep(wxS("M526,424 H548 M532,446 H554 M538,468 H560 M544,490 H566"), wxS("#fbc02d"), 4);
        return s;
    }

    wxString programmaIkoon()
    {
        // 450 x 600, transparent around: a parts cabinet under the program's M.
        wxString s = rechthoek(45, 130, 360, 440, wxS("#37474f"), 30) + rechthoek(60, 145, 330, 410, wxS("#455a64"), 20);
        // One colour for each row of drawers, so this array has to hold as many entries as the
        // outer loop has rounds.
        const char* kleuren[] = {"#90caf9", "#a5d6a7", "#ffcc80", "#ef9a9a", "#ce93d8"};
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 3; ++k)
            {
                // Drawers are 92 x 62 at steps of 103 and 78. The last one starts at (281, 472)
                // and ends at (373, 534), inside the panel that ends at (390, 555). The handle is
                // centred: 31 + 30 + 31 is 92, and 26 + 10 + 26 is 62.
                const double x = 75 + k * 103, y = 160 + r * 78;
                s << rechthoek(x, y, 92, 62, wxString(kleuren[r]), 8) << rechthoek(x + 31, y + 26, 30, 10, wxS("#eceff1"), 5);
            }
        // The stroke is 30 thick, so its round feet reach from y = 110 to 125 and stop 5 above the
        // cabinet.
        return s + streep(wxS("M110,110 L165,25 L225,90 L285,25 L340,110"), wxS("#ff8f00"), 30);
    }

    wxString strand()
    {
        // Sky, sea and sand overlap: the sky ends at 20 and the sea starts at 16, the sea ends at
        // 23 and the sand starts at 22 or higher. That avoids open seams when the picture is
        // scaled.
        return rechthoek(0, 0, 32, 20, wxS("#81d4fa")) + cirkel(25, 7, 4, wxS("#fdd835")) + rechthoek(0, 16, 32, 7, wxS("#0288d1")) +
               vlak(wxS("M0,22 Q16,18 32,22 V32 H0 Z"), wxS("#ffe082")) + streep(wxS("M9,28 Q8,18 11,10"), wxS("#795548"), 2) +
               streep(wxS("M11,10 Q6,7 3,11 M11,10 Q15,6 19,9 M11,10 Q10,5 6,4 M11,10 Q14,13 16,16"), wxS("#2e7d32"), 2.2);
    }

    wxString menigte()
    {
        // The two smaller figures come first and the larger one, at scale 0.82, is painted over
        // them. Its axis lands at 14 x 0.82 + 5, about 16.5, near the middle.
        return groep(wxS("translate(-3,1) scale(0.7)"), persoon(man(wxS("#7e57c2")))) +
               groep(wxS("translate(15,1) scale(0.7)"), persoon(vrouw(wxS("#26a69a")))) +
               groep(wxS("translate(5,6) scale(0.82)"), persoon(man(wxS("#ef6c00"), wxS("#212121"))));
    }

    wxString werk()
    {
        // The handle comes before the case, which covers its lower ends at y = 10. The clasp is
        // last, over the dark band.
        return streep(wxS("M12,10 V7 C12,6 13,5 14,5 H18 C19,5 20,6 20,7 V10"), wxS("#5d4037"), 2.2) +
               rechthoek(3, 10, 26, 18, wxS("#8d6e63"), 3) + rechthoek(3, 17, 26, 2, wxS("#6d4c41")) +
               rechthoek(14, 15.5, 4, 5, wxS("#ffca28"), 1);
    }

    // ---- The table.

    const wxString MAP32 = wxS("../../../grafisch/ikonen/32x32/");

    // Builds the document for one key. A key of 40 x 40 on a canvas of 32 x 32 is scaled by 1.25.
    // Canvas and size should have the same proportions, otherwise SVG centres the drawing and
    // leaves empty strips. An empty stock id means that the theme is not asked.
    void voegToe(std::map<wxString, VensterTekening>& tabel, const wxString& sleutel, int breedte, int hoogte,
                 int canvasBreedte, int canvasHoogte, const wxString& inhoud, const wxArtID& stock = wxArtID())
    {
        // The canvas keeps its own units; the document's size is the key's.
        wxString tekst = wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + n(breedte) + wxS("\" height=\"") +
                         n(hoogte) + wxS("\" viewBox=\"0 0 ") + n(canvasBreedte) + wxS(" ") + n(canvasHoogte) + wxS("\">") +
                         inhoud + wxS("</svg>");
        // A key that is added twice keeps the later entry, without a warning.
        tabel[sleutel] = VensterTekening{breedte, hoogte, tekst, stock};
    }

    // For square pictures on the usual 32 canvas. The grootte is the width and the height in
    // pixels, so 48 enlarges the drawing 1.5 times.
    void voegToe32(std::map<wxString, VensterTekening>& tabel, const wxString& sleutel, int grootte,
                   const wxString& inhoud, const wxArtID& stock = wxArtID())
    {
        voegToe(tabel, sleutel, grootte, grootte, 32, 32, inhoud, stock);
    }
}

namespace MorvikVensterTekeningen
{
    const std::map<wxString, VensterTekening>& bitmaps()
    {
        // The lambda runs once, on the first call. After that the table does not change, so
        // references and iterators into it stay valid while the program runs, and geefBitmap
        // relies on that. What is built here is SVG text; nothing is rendered until a picture is
        // asked for.
        static const std::map<wxString, VensterTekening> tabel = [] {
            std::map<wxString, VensterTekening> t;
            // File names without their folder. The loop below adds MAP32 in front and gives them
            // all 32 pixels, so a picture of another size or folder has to be added separately.
            const std::pair<const char*, wxString> map32[] = {
                {"icons8-book_shelf.png", boekenPlank()},
                {"icons8-crane.png", kraan()},
                {"icons8-information.png", informatie()},
                {"icons8-classroom.png", klaslokaal()},
                {"icons8-eye.png", oog()},
                {"icons8-print.png", printer()},
                {"icons8-minus.png", minCirkel()},
                {"icons8-greenplus.png", plusCirkel()},
                {"icons8-gps_receiving.png", gpsOntvangst()},
                {"icons8-download_2.png", downloaden()},
                {"icons8-lowercase.png", kleineLetters()},
                {"icons8-james_bond.png", geheimAgent()},
                {"icons8-undo.png", ongedaan()},
                {"icons8-accept_database.png", database(wxS("#1e88e5"), wxS("#90caf9")) + vinkBadge()},
                {"icons8-beach_umbrella.png", strandParasol()},
                {"icons8-domain.png", wereldbol()},
                {"icons8-nas.png", netwerkOpslag()},
                {"icons8-panorama.png", panorama()},
                {"icons8-refresh_barcode.png", streepjesKodeVernieuwen()},
                {"icons8-why_us_female.png", waaromWij()},
                {"icons8-training.png", training()},
                {"icons8-synchronize.png", synchroniseren()},
                {"icons8-road_worker.png", wegwerker()},
                {"icons8-select_row.png", raster(Markering::rij)},
                {"icons8-select_column.png", raster(Markering::kolom)},
                {"icons8-columns.png", kolommen()},
                {"icons8-rows.png", rijen()},
                {"icons8-refresh.png", vernieuwen()},
                {"icons8-insert_row_below.png", rijInvoegen()},
                {"icons8-wheelbarrow.png", kruiwagen()},
                {"icons8-broomklein.png", bezem()},
                {"icons8-checkmark.png", vinkje()},
                {"icons8-puzzle_matching.png", puzzel()},
                {"icons8-twins.png", tweeling()},
                {"icons8-search32.png", zoeken()},
                {"icons8-manufacturing.png", fabricage()},
                {"icons8-supplier.png", leverancier()},
                {"icons8-duckduckgo.png", eend()},
                {"icons8-university.png", universiteit()},
                {"icons8-filled_like.png", hart()},
                {"icons8-barcode_scanner_2.png", streepjesLezer()},
                {"icons8-light_automation.png", lichtAutomaat()},
                {"icons8-housekeeper_female.png", huishoudster()},
                {"icons8-edit_user.png", persoon(man(wxS("#1e88e5"))) + potloodBadge()},
                {"icons8-new.png", nieuw()},
                {"icons8-opened_folder.png", openMap()},
                {"icons8-telescope.png", telescoop()},
                {"icons8-close_sign.png", sluiten()},
                {"icons8-key_exchange.png", sleutelRuil()},
                {"icons8-save_as.png", diskette() + potloodBadge()},
                {"icons8-no_entry.png", verboden()},
                {"icons8-wizard.png", tovenaar()},
                {"icons8-housekeeper_male.png", huisman()},
                {"icons8-watch_your_step.png", waarschuwing()},
                {"icons8-diploma_1.png", diploma()},
                {"icons8-recurring_appointment.png", terugkerendeAfspraak()},
                {"icons8-software_installer.png", installeren()},
                {"icons8-ask.png", vraag()},
                {"icons8-table_1.png", raster(Markering::kop)},
                {"icons8-row.png", rij()},
                {"icons8-column.png", kolom()},
                {"icons8-fast_forward.png", snelVooruit()},
                {"icons8-snail.png", slak()},
                {"icons8-cancel.png", rode(streep(wxS("M10,10 L22,22 M22,10 L10,22"), WIT, 3.6))},
                {"icons8-alphabetical_sorting.png", alfabetisch()},
                {"Subversion.png", subversie()},
                {"Git.png", git()},
                {"icons8-language.png", taal()},
                {"icons8-currency_exchange.png", valutaRuil()},
                {"icons8-rgb_circle_1.png", rgbCirkels()},
                {"icons8-resize.png", schalen()},
                {"icons8-page_setup.png", documentRegels() + tandwielBadge()},
                {"icons8-about_us_female.png",
                 persoon(vrouw(wxS("#26a69a"))) +
                     vlak(wxS("M20,1 H30 C31,1 31,1 31,2 V10 C31,11 31,11 30,11 H25 L22,14 V11 H20 C19,11 19,11 19,10 V2 C19,1 19,1 20,1 Z"),
                          wxS("#1e88e5")) +
                     cirkel(25, 3.5, 1, WIT) + rechthoek(24.2, 5.2, 1.6, 4.2, WIT, 0.5)},
                {"icons8-save.png", groep(wxS("translate(1,1)"), diskette())},
                {"icons8-logout_rounded.png", afmelden()},
                {"icons8-copy.png", kopieren()},
                {"icons8-paste.png", plakken()},
                {"icons8-cut.png", knippen()},
                {"icons8-show_all_views.png", raster(Markering::alles)},
                {"icons8-running_rabbit.png", konijn()},
                {"icons8-replicate_rows32.png", rijenDupliceren()},
                {"icons8-delete.png", prullenbak()},
                {"icons8-skateboarding.png", skateboard()},
                {"icons8-credit_control.png", tekstZoeken()},
                {"icons8-card_exchange.png", kaartRuil()},
                {"icons8-reviewer.png", keurder()},
                {"icons8-add_list.png", lijstToevoegen()},
                {"icons8-statistics.png", statistiek()},
                {"icons8-image.png", plaatje()},
                {"icons8-cargo_ship.png", vrachtschip()},
                {"icons8-cargo_wagon.png", goederenwagon()},
                {"icons8-import_csv.png", importeren(tabelInDocument(4, wxS("#43a047")))},
                {"icons8-change.png", veranderen()},
                {"icons8-clone.png", klonen()},
                {"icons8-clear_search.png", vergrootglas() + kruisBadge()},
                {"icons8-name_tag.png", naamKaartje()},
                {"icons8-barcode.png", streepjesKode()},
                {"icons8-ios_photos.png", fotos()},
                {"icons8-remove_image.png", plaatje() + minBadge()},
                {"icons8-barbershop.png", kapperspaal()},
                {"icons8-keycap_10.png", toets10()},
                {"icons8-20.png", twintig()},
                {"icons8-reflector_bulb.png", schijnwerper()},
                {"icons8-merge.png", samenvoegen()},
                {"icons8-export_csv.png", exporteren(tabelInDocument(-3, wxS("#1e88e5")))},
                {"icons8-html_filetype.png", html()},
                {"icons8-worker_male.png", arbeider()},
                {"icons8-historic_ship.png", zeilschip()},
                {"icons8-invisible.png", onzichtbaar()},
                {"icons8-google_logo.png", gLogo()},
                {"icons8-yahoo.png", yLogo()},
                {"icons8-partly_cloudy_day.png", halfBewolkt()},
                {"icons8-todo_list.png", takenLijst()},
                {"icons8-down_left_arrow.png", pijlLinksOnder()},
                {"icons8-return.png", terug()},
                {"icons8-customer_support.png", klantenService()},
            };
            // Stock actions: the icon theme's picture where it has one. The
            // toolkit takes a theme icon name as art id; only the theme knows
            // these names, so a theme without them leaves our own drawing.
            const std::map<wxString, wxArtID> stock = {
                {"icons8-copy.png", "edit-copy"},
                {"icons8-paste.png", "edit-paste"},
                {"icons8-cut.png", "edit-cut"},
                {"icons8-undo.png", "edit-undo"},
                {"icons8-print.png", "document-print"},
                {"icons8-new.png", "document-new"},
                {"icons8-opened_folder.png", "document-open"},
                {"icons8-save.png", "document-save"},
                {"icons8-save_as.png", "document-save-as"},
                {"icons8-delete.png", "edit-delete"},
                {"icons8-search32.png", "edit-find"},
                {"icons8-logout_rounded.png", "application-exit"},
            };
            for (const auto& invoer : map32)
            {
                // The stock list uses the bare file name, like map32. "icons8-copy.png" finds
                // "edit-copy", while "icons8-crane.png" finds nothing and gets an empty id, which
                // sends vanThema straight back. A name that occurs in the stock list alone adds no
                // picture.
                const auto s = stock.find(invoer.first);
                voegToe32(t, MAP32 + invoer.first, 32, invoer.second, s == stock.end() ? wxArtID() : s->second);
            }
            // Has the 32x32 folder in its key but is 48 pixels large, so it cannot go through the
            // loop above.
            voegToe32(t, MAP32 + wxS("icons8-fast_track_female.png"), 48, hardloopster());

            const wxString map24 = wxS("../../../grafisch/ikonen/24x24/");
            voegToe32(t, map24 + wxS("icons8-search_24.png"), 24, zoeken(), wxS("edit-find"));
            // The number passed here counts, not the one in the file name: this picture is 25 x
            // 25, and geefGrootte says so as well.
            voegToe32(t, map24 + wxS("icons8-plus24x24.png"), 25, plusCirkel());
            voegToe32(t, map24 + wxS("icons8-minus24x24.png"), 25, minCirkel());

            const wxString map48 = wxS("../../../grafisch/ikonen/48x48/");
            voegToe32(t, map48 + wxS("icons8-unavailable.png"), 48, niet());
            voegToe32(t, map48 + wxS("icons8-add_user.png"), 48, persoon(man(wxS("#1e88e5"))) + plusBadge());
            // Rendered at 40 pixels, a scale of 1.25, from the same drawing as the 32 pixel key.
            voegToe32(t, map48 + wxS("icons8-housekeeper_female48.png"), 40, huishoudster());
            voegToe32(t, map48 + wxS("icons8-pin.png"), 48, punaise());
            voegToe32(t, map48 + wxS("icons8-search.png"), 48, zoeken(), wxS("edit-find"));
            voegToe32(t, map48 + wxS("icons8-plus_minus.png"), 50, plusMin());
            voegToe32(t, map48 + wxS("icons8-reviewer48.png"), 48, keurder());

            voegToe(t, wxS("../../../grafisch/ikonen/Zembrel_zeerklein.jpg"), 74, 23, 74, 23, fabrikantBanier());
            // Canvas and size are both 1000 x 574 here, so the drawing function works in pixels.
            voegToe(t, wxS("afbeeldingen/PhantomII_Geparkeerd.png"), 1000, 574, 1000, 574, geparkeerdToestel());
            voegToe(t, wxS("afbeeldingen/No_image_available_duimprint.png"), 100, 100, 100, 100, geenAfbeelding());
            // Calls voegToe directly with a size of 40 and a canvas of 32, which comes to the same
            // as voegToe32 with 40.
            voegToe(t, wxS("ikoon/icons8-broom.png"), 40, 40, 32, 32, bezem());
            voegToe32(t, wxS("ikoon/icons8-duckduckgo.png"), 32, eend());
            // The white rectangle fills the canvas first, so this picture has no transparent
            // parts. The badge gets an arrow to the right instead of one of the ready-made marks.
            voegToe32(t, wxS("ikoon/importAfbeeldingenIkoon.jpg"), 32,
                      rechthoek(0, 0, 32, 32, WIT) + plaatje() +
                          badge(wxS("#1e88e5"), streep(wxS("M20,24 H27 M24,20.5 L27.5,24 L24,27.5"), WIT, 2)));
            return t;
        }();
        return tabel;
    }

    // Kept apart from bitmaps so that geefIkoon does not find a bitmap name. The entries carry no
    // stock id, and geefIkoon would not use one, as it renders the drawing directly. Built once,
    // in the same way as the other table.
    const std::map<wxString, VensterTekening>& ikonen()
    {
        static const std::map<wxString, VensterTekening> tabel = [] {
            std::map<wxString, VensterTekening> t;
            // Not square: 450 x 600 for canvas and size alike, with the space around the cabinet
            // left transparent.
            voegToe(t, wxS("afbeeldingen/MorvikDoorzichtig.png"), 450, 600, 450, 600, programmaIkoon());
            voegToe32(t, MAP32 + wxS("icons8-beach.png"), 32, strand());
            voegToe32(t, MAP32 + wxS("icons8-crowd.png"), 32, menigte());
            voegToe32(t, MAP32 + wxS("icons8-work.png"), 32, werk());
            return t;
        }();
        return tabel;
    }

    // Returns the SVG text itself, outside both tables, so it has no key and the caller does the
    // rendering. The shackle is painted first and its legs end at y = 11, behind the body that
    // starts at 10.5.
    wxString slotSVG()
    {
        return svg(24, 24,
                   streep(wxS("M8,11 V7.5 A4,4 0 0 1 16,7.5 V11"), wxS("#546e7a"), 2.4) +
                       rechthoek(5, 10.5, 14, 11, wxS("#fbc02d"), 2, wxS("#f57f17"), 1) + cirkel(12, 15, 1.7, wxS("#5d4037")) +
                       rechthoek(11.3, 15.5, 1.4, 3.5, wxS("#5d4037")));
    }

    // The pen is drawn level with its point at (1, 12) and turned 45 degrees anticlockwise about
    // (12, 12). The point lands near (4.2, 19.8), just above the written stroke, which stays
    // outside the group and so is not turned.
    wxString penSVG()
    {
        // A pen writing: the tip at the lower left, over a written stroke.
        return svg(24, 24,
                   streep(wxS("M1.5,22.5 Q4.5,19.5 7.5,22 T13,21.5"), wxS("#263238"), 1.5) +
                       groep(wxS("rotate(-45 12 12)"), rechthoek(6, 9.3, 15, 5.4, wxS("#1e88e5"), 1) +
                                                           rechthoek(18.5, 9.3, 3.5, 5.4, wxS("#0d47a1"), 1) +
                                                           vlak(wxS("M6,9.3 L1,12 L6,14.7 Z"), wxS("#ffcc80")) +
                                                           vlak(wxS("M2.8,11 L1,12 L2.8,13 Z"), wxS("#263238"))));
    }
}
