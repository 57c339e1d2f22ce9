/*
 * Composes pictures as SVG text in code and hands them out by name as bitmap bundles or icons.
 * Small helpers format numbers, wrap a fragment in a document and place it with a shift and scale;
 * the drawing functions build complete scenes from them. Those scenes go into a table built on its
 * first use. Each lookup runs through one search: first the test hook, then that table, then the
 * main window's icons and bitmaps. An empty text means that nothing was found, and the public
 * methods turn it into false, an empty bundle or the null icon.
 */
#include "morvikTovenaarPlaatjes.h"

#include "MorvikVensterPlaatjes.h"
#include "MorvikVensterTekeningen.h"

#include <map>

namespace
{
    // Writes a number for use in SVG. FromCDouble puts a point before the decimals whatever the
    // locale is; a decimal comma would be read in SVG as a separator between two numbers.
    wxString g(double waarde)
    {
        return wxString::FromCDouble(waarde);
    }

    // Wraps shapes in a complete SVG document. The viewBox has the same measures as the width and
    // height, so coordinates in inhoud count from 0,0 in units of the natural size and scale along
    // when the picture is drawn larger or smaller. inhoud goes in as it is and must be well-formed
    // markup.
    wxString svg(int breedte, int hoogte, const wxString& inhoud)
    {
        return wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"") + g(breedte) + wxS("\" height=\"") +
               g(hoogte) + wxS("\" viewBox=\"0 0 ") + g(breedte) + wxS(" ") + g(hoogte) + wxS("\">") + inhoud +
               wxS("</svg>");
    }

    // Puts a fragment in a group that is scaled first and shifted afterwards: a point (px, py)
    // lands on (x + schaal * px, y + schaal * py). With 80, 96 and 1.75 the point (4, 34) comes to
    // (87, 155.5). Stroke widths grow by the same factor.
    wxString verschuif(double x, double y, double schaal, const wxString& inhoud)
    {
        return wxS("<g transform=\"translate(") + g(x) + wxS(",") + g(y) + wxS(") scale(") + g(schaal) +
               wxS(")\">") + inhoud + wxS("</g>");
    }

    // A two-engined jet seen from the side, nose to the left, on a canvas of
    // 200 x 60.
    wxString straaljager(const wxString& romp, const wxString& schaduw)
    {
        // Gives loose shapes without an svg element, so the caller must place them inside a
        // document. Later shapes cover earlier ones: the fuselage comes first, and the tail, wing,
        // canopy, nozzle and roundel go over it. Both parameters end up inside fill attributes and
        // must be SVG colours.
        return wxS("<path d=\"M4,34 C14,27 34,24 56,23 L150,20 C164,20 178,22 188,26 L190,38 C170,42 100,43 56,42 "
                   "C34,41 14,39 4,34 Z\" fill=\"") +
               romp + wxS("\"/>") + wxS("<path d=\"M150,21 L174,0 L186,0 L188,27 Z\" fill=\"") + schaduw +
               wxS("\"/>") + wxS("<path d=\"M72,42 L148,42 L176,54 L104,52 Z\" fill=\"") + schaduw + wxS("\"/>") +
               wxS("<path d=\"M40,24 C48,12 72,11 86,18 L94,24 Z\" fill=\"#90caf9\" stroke=\"#37474f\" "
                   "stroke-width=\"1.5\"/>") +
               wxS("<path d=\"M184,24 L198,29 L198,35 L186,36 Z\" fill=\"#424242\"/>") +
               wxS("<circle cx=\"128\" cy=\"31\" r=\"5\" fill=\"#eceff1\"/><circle cx=\"128\" cy=\"31\" r=\"2.4\" "
                   "fill=\"#1565c0\"/>");
    }

    // An office lost under piles of paper, 500 x 356.
    wxString puinhoop()
    {
        // The order of the text is the order of painting. The room, desk and head come before the
        // piles, so the sheets can hide part of the head.
        wxString s = wxS("<rect width=\"500\" height=\"356\" fill=\"#efe6d2\"/>"
                         "<rect y=\"250\" width=\"500\" height=\"106\" fill=\"#8d6e63\"/>"
                         "<rect x=\"330\" y=\"40\" width=\"120\" height=\"90\" fill=\"#bbdefb\" stroke=\"#6d4c41\" "
                         "stroke-width=\"6\"/><path d=\"M390,40 V130 M330,85 H450\" stroke=\"#6d4c41\" "
                         "stroke-width=\"4\"/>"
                         "<rect x=\"60\" y=\"190\" width=\"300\" height=\"18\" fill=\"#5d4037\"/>"
                         "<rect x=\"75\" y=\"208\" width=\"14\" height=\"90\" fill=\"#4e342e\"/>"
                         "<rect x=\"330\" y=\"208\" width=\"14\" height=\"90\" fill=\"#4e342e\"/>"
                         // The head of someone behind the piles.
                         "<circle cx=\"215\" cy=\"150\" r=\"26\" fill=\"#f2c29b\"/>"
                         "<path d=\"M189,146 C190,118 240,116 241,146 C232,134 200,134 189,146 Z\" fill=\"#5d4037\"/>"
                         "<circle cx=\"206\" cy=\"152\" r=\"3\" fill=\"#263238\"/><circle cx=\"224\" cy=\"152\" r=\"3\" "
                         "fill=\"#263238\"/><path d=\"M207,166 Q215,161 223,166\" stroke=\"#263238\" stroke-width=\"2\" "
                         "fill=\"none\"/>");
        // Piles of sheets, each a little askew.
        const struct
        {
            // x is the left side before the skew, y the bottom of the pile and hoogte the height
            // to reach. A y of 190 stands on the desk, whose top lies there.
            double x, y, hoogte;
        } stapels[] = {{20, 300, 150}, {95, 190, 80}, {150, 190, 40}, {270, 190, 95}, {370, 300, 120},
                       {430, 300, 170}, {160, 335, 60}, {250, 340, 85}};
        const char* kleuren[] = {"#ffffff", "#f5f5f5", "#fff9c4", "#e3f2fd"};
        for (const auto& stapel : stapels)
        {
            // Starts again for each pile, so every pile repeats the same series of colours and
            // shifts from its bottom sheet up.
            int i = 0;
            // Sheets are 7 high and the last one may pass the asked height: 40 gives h = 0, 7, 14,
            // 21, 28 and 35, so six sheets and a pile of 42.
            for (double h = 0; h < stapel.hoogte; h += 7, ++i)
            {
                // A fixed shift from -4 to 4, without a random number, so the drawing is the same
                // each time. Sheet 0 gives -4, sheet 1 gives 37 % 9 - 4 = -3, sheet 8 gives 4 and
                // sheet 9 is back at -4.
                const double scheef = ((i * 37) % 9) - 4;
                // An SVG rectangle hangs from its top edge, hence the extra 7: the first sheet of
                // a pile at y 190 starts at 183 and rests on 190. The modulus 4 must follow the
                // number of entries in kleuren.
                s << wxS("<rect x=\"") << g(stapel.x + scheef) << wxS("\" y=\"") << g(stapel.y - h - 7)
                  << wxS("\" width=\"62\" height=\"7\" fill=\"") << kleuren[i % 4]
                  << wxS("\" stroke=\"#9e9e9e\" stroke-width=\"0.8\"/>");
            }
        }
        // Loose sheets on the floor.
        s << wxS("<path d=\"M110,330 L150,318 L158,340 L118,352 Z M300,326 L338,334 L332,352 L294,346 Z\" "
                 "fill=\"#ffffff\" stroke=\"#9e9e9e\" stroke-width=\"1\"/>");
        return svg(500, 356, s);
    }

    // The SQLite banner: a feather on a blue tile and the name in strokes,
    // 220 x 101.
    wxString sqliteBanier()
    {
        // The letters are stroked paths rather than text elements, so the picture depends on no
        // font. The dot of the i is a line one unit long that its round caps turn into a dot.
        const wxString s =
            wxS("<rect width=\"220\" height=\"101\" rx=\"10\" fill=\"#ffffff\"/>"
                "<rect x=\"8\" y=\"14\" width=\"62\" height=\"72\" rx=\"10\" fill=\"#0f80cc\"/>"
                "<path d=\"M20,80 C34,54 50,30 64,10 C58,34 48,56 28,74 Z\" fill=\"#97d9f6\"/>"
                "<path d=\"M22,84 L56,26\" stroke=\"#003b57\" stroke-width=\"3\" stroke-linecap=\"round\"/>"
                "<g fill=\"none\" stroke=\"#003b57\" stroke-width=\"6\" stroke-linecap=\"round\" "
                "stroke-linejoin=\"round\">"
                // S
                "<path d=\"M104,34 C100,27 82,27 82,37 C82,47 104,45 104,56 C104,67 84,67 80,59\"/>"
                // Q
                "<ellipse cx=\"124\" cy=\"47\" rx=\"11\" ry=\"18\"/><path d=\"M128,58 L137,70\"/>"
                // L
                "<path d=\"M146,29 V65 H160\"/>"
                // i
                "<path d=\"M168,44 V65\"/><path d=\"M168,33 V34\"/>"
                // t
                "<path d=\"M180,32 V61 Q180,66 187,65 M174,43 H188\"/>"
                // e
                "<path d=\"M196,54 H212 C212,42 196,40 195,54 C194,66 208,68 212,62\"/>"
                "</g>"
                "<path d=\"M80,82 H212\" stroke=\"#97d9f6\" stroke-width=\"3\"/>");
        return svg(220, 101, s);
    }

    // Shelves full of sports shoes, 400 x 417.
    wxString schoenen()
    {
        wxString s = wxS("<rect width=\"400\" height=\"417\" fill=\"#d7ccc8\"/>"
                         "<rect x=\"14\" y=\"6\" width=\"372\" height=\"405\" fill=\"#a1887f\"/>");
        const char* kleuren[] = {"#e53935", "#1e88e5", "#43a047", "#fdd835", "#8e24aa", "#fb8c00", "#ffffff",
                                 "#263238"};
        for (int plank = 0; plank < 4; ++plank)
        {
            // Top of the shelf's space: 30, 130, 230 and 330. The board lies 72 below it, and the
            // shoes are placed from 14 below it.
            const double y = 30 + plank * 100;
            s << wxS("<rect x=\"14\" y=\"") << g(y + 72) << wxS("\" width=\"372\" height=\"12\" fill=\"#5d4037\"/>");
            for (int paar = 0; paar < 3; ++paar)
            {
                // Numbers the pairs 0 to 11 across the shelves and wraps after the eight colours:
                // shelf 2, pair 2 is number 8 and gets the first colour again. The 3 must stay
                // equal to the pairs per shelf, the 8 to the length of kleuren.
                const char* kleur = kleuren[(plank * 3 + paar) % 8];
                // Gives 26, 146 and 266. A shoe is 106 wide, so the last one ends at 372, inside
                // the panel that ends at 386.
                const double x = 26 + paar * 120;
                // A sneaker: sole, upper, laces and a side stripe.
                const wxString schoen =
                    wxS("<path d=\"M2,40 C2,30 6,14 14,10 L40,16 C52,24 70,26 92,30 C100,32 104,38 104,44 L104,48 "
                        "L2,48 Z\" fill=\"") +
                    wxString(kleur) +
                    wxS("\" stroke=\"#37474f\" stroke-width=\"2\"/>"
                        "<rect x=\"0\" y=\"46\" width=\"106\" height=\"8\" rx=\"4\" fill=\"#eceff1\" "
                        "stroke=\"#37474f\" stroke-width=\"1.5\"/>"
                        "<path d=\"M24,18 L30,26 M32,20 L38,28 M40,22 L46,30\" stroke=\"#eceff1\" "
                        "stroke-width=\"2.5\"/>"
                        "<path d=\"M14,38 C40,32 60,34 86,40\" stroke=\"#eceff1\" stroke-width=\"4\" fill=\"none\"/>");
                s << verschuif(x, y + 14, 1.0, schoen);
            }
        }
        return svg(400, 417, s);
    }

    // A jet fighter on the assembly line, 500 x 250.
    wxString bouwStraaljager()
    {
        wxString s = wxS("<rect width=\"500\" height=\"250\" fill=\"#cfd8dc\"/>"
                         "<rect y=\"180\" width=\"500\" height=\"70\" fill=\"#90a4ae\"/>"
                         "<path d=\"M0,60 L60,10 L120,60 L180,10 L240,60 L300,10 L360,60 L420,10 L480,60 L500,44\" "
                         "stroke=\"#78909c\" stroke-width=\"4\" fill=\"none\"/>"
                         "<path d=\"M0,60 H500\" stroke=\"#607d8b\" stroke-width=\"5\"/>"
                         "<path d=\"M0,205 H500\" stroke=\"#fdd835\" stroke-width=\"4\" stroke-dasharray=\"18 12\"/>");
        // Lamps on the beam at y 60: a cord down to 80 and a shade that narrows from 28 to 16
        // units. For x = 90 it runs from 76 to 104 at the top and from 82 to 98 below.
        for (double x : {90.0, 250.0, 410.0})
            s << wxS("<path d=\"M") << g(x) << wxS(",60 V80\" stroke=\"#455a64\" stroke-width=\"2\"/><path d=\"M")
              << g(x - 14) << wxS(",80 H") << g(x + 14) << wxS(" L") << g(x + 8) << wxS(",90 H") << g(x - 8)
              << wxS(" Z\" fill=\"#fff59d\"/>");
        // The jig under the aircraft.
        s << wxS("<path d=\"M150,186 L170,140 M330,186 L310,140 M380,186 L370,140\" stroke=\"#f57c00\" "
                 "stroke-width=\"7\"/>");
        // Drawn after the jig, so the fuselage hides the upper ends of the supports at y 140.
        s << verschuif(80, 96, 1.75, straaljager(wxS("#78909c"), wxS("#546e7a")));
        // Two workers in overalls.
        for (double x : {70.0, 440.0})
            s << wxS("<circle cx=\"") << g(x) << wxS("\" cy=\"146\" r=\"9\" fill=\"#f2c29b\"/><path d=\"M")
              << g(x - 9) << wxS(",141 A9,9 0 0 1 ") << g(x + 9) << wxS(",141 Z\" fill=\"#fdd835\"/><rect x=\"")
              << g(x - 11) << wxS("\" y=\"156\" width=\"22\" height=\"30\" rx=\"4\" fill=\"#1565c0\"/><path d=\"M")
              << g(x - 6) << wxS(",186 V206 M") << g(x + 6) << wxS(",186 V206\" stroke=\"#0d47a1\" "
                                                                  "stroke-width=\"7\"/>");
        return svg(500, 250, s);
    }

    // Jet fighters ready for launch on a carrier's deck, 500 x 376.
    wxString startStraaljagers()
    {
        // The sky's fill refers to the gradient by its id, so the two names must change together.
        // The sea starts at 160, over the last 10 units of the sky, which leaves no gap at the
        // horizon.
        wxString s = wxS("<defs><linearGradient id=\"lucht\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                         "<stop offset=\"0\" stop-color=\"#4fc3f7\"/><stop offset=\"1\" stop-color=\"#e1f5fe\"/>"
                         "</linearGradient></defs>"
                         "<rect width=\"500\" height=\"170\" fill=\"url(#lucht)\"/>"
                         "<rect y=\"160\" width=\"500\" height=\"216\" fill=\"#1565c0\"/>"
                         "<path d=\"M0,376 L130,190 L500,176 L500,376 Z\" fill=\"#616161\"/>"
                         "<path d=\"M60,376 L170,196 M250,376 L300,188\" stroke=\"#fafafa\" stroke-width=\"3\" "
                         "stroke-dasharray=\"16 10\"/>"
                         "<path d=\"M420,180 L420,120 L470,120 L476,178 Z\" fill=\"#9e9e9e\"/>"
                         "<rect x=\"428\" y=\"128\" width=\"40\" height=\"10\" fill=\"#263238\"/>"
                         "<path d=\"M445,120 V96 M436,104 H454\" stroke=\"#424242\" stroke-width=\"3\"/>"
                         // Steam from the catapult.
                         "<ellipse cx=\"150\" cy=\"300\" rx=\"60\" ry=\"14\" fill=\"#ffffff\" fill-opacity=\"0.6\"/>");
        // The far aircraft at natural size, the near one below at 1.6: the 200 units of its canvas
        // become 320, which gives the deck its depth.
        s << verschuif(250, 196, 1.0, straaljager(wxS("#8d9a8f"), wxS("#6b7b6e")));
        s << verschuif(80, 250, 1.6, straaljager(wxS("#78909c"), wxS("#546e7a")));
        // A deck officer giving the launch sign.
        s << wxS("<circle cx=\"410\" cy=\"276\" r=\"9\" fill=\"#f2c29b\"/>"
                 "<path d=\"M401,271 A9,9 0 0 1 419,271 Z\" fill=\"#fdd835\"/>"
                 "<rect x=\"399\" y=\"286\" width=\"22\" height=\"32\" rx=\"4\" fill=\"#fdd835\"/>"
                 "<path d=\"M402,292 L384,268 M418,292 L436,300 M404,318 V342 M416,318 V342\" stroke=\"#fbc02d\" "
                 "stroke-width=\"6\" stroke-linecap=\"round\"/>");
        return svg(500, 376, s);
    }

    const std::map<wxString, wxString>& tekeningen()
    {
        // Built at the first call, which composes all five drawings at once, and kept until the
        // program ends, so the returned reference stays valid. The names are only keys: no file is
        // opened, and the extension says nothing about the format held here.
        static const std::map<wxString, wxString> tabel = {
            {wxS("afbeeldingen/puinhoop1.png"), puinhoop()},
            {wxS("afbeeldingen/SQliteBanner.png"), sqliteBanier()},
            {wxS("afbeeldingen/schoenen.jpg"), schoenen()},
            {wxS("afbeeldingen/BouwPhantomII_StLouis.png"), bouwStraaljager()},
            {wxS("afbeeldingen/PhantomII_Start.png"), startStraaljagers()},
        };
        return tabel;
    }

    // Our own drawing of a name, or the main window's; empty when unknown.
    wxString zoekSVG(const wxString& naam)
    {
        // The hook goes first so that it can hide names of all three tables. It is tested before
        // the call because calling an empty std::function throws.
        if (MorvikTovenaarPlaatjes::ontbreektNaad && MorvikTovenaarPlaatjes::ontbreektNaad(naam))
            return wxString();
        const auto eigen = tekeningen().find(naam);
        if (eigen != tekeningen().end())
            return eigen->second;
        // Icons go before bitmaps, so a name present in both gives the icon's text. Both functions
        // must return references to the same map type, or the list of addresses has no single
        // type.
        for (const auto* tabel : {&MorvikVensterTekeningen::ikonen(), &MorvikVensterTekeningen::bitmaps()})
        {
            const auto gevonden = tabel->find(naam);
            if (gevonden != tabel->end())
                return gevonden->second.svg;
        }
        return wxString();
    }
}

// Empty at the start, which hides nothing. It is shared by the whole program, so a test that sets
// it must clear it again.
std::function<bool(const wxString&)> MorvikTovenaarPlaatjes::ontbreektNaad;

// Uses the same search as geefBundel, hook included, so both agree on which names are known. It
// only looks at the text and does not parse the SVG.
bool MorvikTovenaarPlaatjes::bestaat(const wxString& naam)
{
    return !zoekSVG(naam).empty();
}

wxBitmapBundle MorvikTovenaarPlaatjes::geefBundel(const wxString& naam, const wxSize& grootte)
{
    const wxString tekst = zoekSVG(naam);
    if (tekst.empty())
        return wxBitmapBundle();
    // The buffer may point into tekst instead of holding its own copy, so tekst has to stay alive
    // and unchanged until FromSVG returns.
    const wxScopedCharBuffer tekens = tekst.utf8_str();
    // The cast fixes the choice on the overload for constant, null-terminated text, which leaves
    // the buffer as it is; the one for char* parses in place and changes its input.
    return wxBitmapBundle::FromSVG(static_cast<const char*>(tekens.data()), grootte);
}

wxIcon MorvikTovenaarPlaatjes::geefIkoon(const wxString& naam)
{
    // The search only decides whether the name is known; the pixels come from geefBitmap and not
    // from the SVG text found here. A hidden or unknown name skips that call.
    const wxBitmap bitmap = bestaat(naam) ? MorvikVensterPlaatjes::geefBitmap(naam) : wxNullBitmap;
    // Catches both an unknown name and a bitmap that could not be made, so CopyFromBitmap below
    // gets valid pixels.
    if (!bitmap.IsOk())
        return wxNullIcon;
    wxIcon ikoon;
    ikoon.CopyFromBitmap(bitmap);
    return ikoon;
}
