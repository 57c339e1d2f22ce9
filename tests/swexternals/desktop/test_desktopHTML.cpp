// HTML text builders.
#include "desktopHTML.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/regex.h>

#include <sys/stat.h>

namespace MORVIK_PROEF_BESTAND
{

using H = ZembrelDesktopHTML;

TEST(DesktopHTML, vasteFragmentenEnEenvoudigeBouwers)
{
    // The fragments are compared in full, line ends included, because pages are built by joining
    // such pieces. The block tags end in a newline, while regelEinde does not and can stand inside
    // a line.
    EXPECT_EQ(bodyBegin, "<body>\n");
    EXPECT_EQ(bodyEinde, "</body>\n");
    EXPECT_EQ(regelEinde, "<br>");
    EXPECT_EQ(kopEinde, "</head>\n");
    EXPECT_EQ(nieuweRegel, "\n");
    EXPECT_EQ(tabelEinde, "</table>\n");
    EXPECT_EQ(rijBegin, "<tr>\n");
    EXPECT_EQ(rijEinde, "</tr>\n");

    EXPECT_EQ(H::maakKop("Parts & more"),
              "<!DOCTYPE html>\n<html lang=\"en-GB\">\n<head>\n <meta charset=\"UTF-8\">\n"
              " <title>Parts &amp; more</title>\n");
    EXPECT_EQ(H::maakTitel(3, "Totals"), "<h3>Totals</h3>\n");
    EXPECT_EQ(H::maakTag("/table"), "</table>\n");
    // The two element builders differ in one point: maakElement escapes its text, while
    // maakElementMetOpmaak passes it through as markup, so its caller must have escaped any plain
    // text already. maakCel and maakCelMetOpmaak below form the same pair.
    EXPECT_EQ(H::maakElement("p", "a<b"), "<p>a&lt;b</p>\n");
    EXPECT_EQ(H::maakElementMetOpmaak("p", "<b>x</b>"), "<p><b>x</b></p>\n");
    EXPECT_EQ(H::maakLettergrootte("x", 4), "<font size=\"4\">x</font>");
    EXPECT_EQ(H::maakTabelBegin("lijst"), "<table class=\"lijst\">\n");
    EXPECT_EQ(H::maakKolomKop("Name"), "<th scope=\"col\">Name</th>\n");
    EXPECT_EQ(H::maakCel("R&D \"quoted\" 'x' <i>"),
              "<td>R&amp;D &quot;quoted&quot; &#39;x&#39; &lt;i&gt;</td>\n");
    EXPECT_EQ(H::maakCelMetOpmaak("<b>1</b>"), "<td><b>1</b></td>\n");
    // The outer quotes are real characters and only the inner one is escaped, so the result can be
    // used directly as an attribute value.
    EXPECT_EQ(H::citeer("a\"b"), "\"a&quot;b\"");

    // The number counts the br tags only. The newline after them comes in any case, also with 0.
    EXPECT_EQ(H::metRegelEinden("x", 0), "x\n");
    EXPECT_EQ(H::metRegelEinden("x", 2), "x<br><br>\n");
    wxString tekst = "y";
    // Does the same to the caller's own string, where metRegelEinden returns a new one.
    H::voegRegelEindenToe(tekst, 2);
    EXPECT_EQ(tekst, "y<br><br>\n");
}

TEST(DesktopHTML, linksAlleenHttpEnHttps)
{
    struct Geval { const char* adres; const char* href; };
    const Geval gevallen[] = {
        {"some/page.html", "http://some/page.html"},
        {"https://some/page.html", "https://some/page.html"},
        {"http://some/page.html", "http://some/page.html"},
        {"HTTPS://some/page.html", "HTTPS://some/page.html"},
        {"javascript:alert(1)", "http://javascript:alert(1)"},
        {"file:///etc/passwd", "http://file:///etc/passwd"},
        {"http://x/?a=1&b=\"2\"", "http://x/?a=1&amp;b=&quot;2&quot;"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(H::maakLink(g.adres, "t", false), wxString("<a href=\"") + g.href + "\">t</a>\n") << g.adres;
    // The last argument opens the link in a new tab, and the rel values then keep the opened page
    // from reaching back to this one. The link text is escaped as well.
    EXPECT_EQ(H::maakLink("x.org", "<b>", true),
              "<a href=\"http://x.org\" target=\"_blank\" rel=\"noopener noreferrer\">&lt;b&gt;</a>\n");
}

TEST(DesktopHTML, keuzeLijst)
{
    wxArrayString leeg;
    // The double space is where the style attribute would stand; leaving the style empty drops the
    // attribute but not its space. Index 0 selects nothing in an empty list.
    EXPECT_EQ(H::maakKeuzeLijst("k", leeg, leeg, "", 0), "<select  name=\"k\">\n</select>\n");

    wxArrayString waarden;
    waarden.Add("a");
    waarden.Add("b\"<");
    // Expected for both -1 and 2, the nearest indexes outside the two entries. Neither may mark an
    // option as selected. The second value is escaped twice, once inside the attribute and once as
    // visible text.
    const wxString zonderKeuze = "<select style=\"w:1\" name=\"k\">\n<option value=\"a\">a</option>\n"
                                 "<option value=\"b&quot;&lt;\">b&quot;&lt;</option>\n</select>\n";
    EXPECT_EQ(H::maakKeuzeLijst("k", waarden, waarden, "w:1", -1), zonderKeuze);
    EXPECT_EQ(H::maakKeuzeLijst("k", waarden, waarden, "w:1", 2), zonderKeuze);
    EXPECT_EQ(H::maakKeuzeLijst("k", waarden, waarden, "", 1),
              "<select  name=\"k\">\n<option value=\"a\">a</option>\n"
              "<option value=\"b&quot;&lt;\" selected>b&quot;&lt;</option>\n</select>\n");
    // Fewer labels than values: the value stands in, nothing is read past the end.
    wxArrayString labels;
    labels.Add("Eerste");
    EXPECT_TRUE(H::maakKeuzeLijst("k", waarden, labels, "", 0).Contains(">b&quot;&lt;</option>"));
}

TEST(DesktopHTML, invoerElement)
{
    // An empty name, value or onclick leaves its attribute out, while style and id remain as empty
    // attributes. The indexes 1 and 16 stand for _self and submit.
    EXPECT_EQ(H::maakInvoerElement("", "", 1, 16, "", "", "", "", ""),
              "<input  style=\"\" formtarget=\"_self\" type=\"submit\" id=\"\" >\n");
    // The value, the onclick text and the text after the field are escaped. The extra attributes
    // are inserted as given, so that argument must already be correct HTML.
    EXPECT_EQ(H::maakInvoerElement("q", "i1", 0, 18, "w:2", "say \"hi\"", "after<", "maxlength=\"5\"", "f('x')"),
              "<input name=\"q\" style=\"w:2\" formtarget=\"_blank\" type=\"text\" id=\"i1\""
              " value=\"say &quot;hi&quot;\" onclick=\"f(&#39;x&#39;)\" maxlength=\"5\">after&lt;\n");
    // Callers pass bare positions in these tables, so an entry inserted in the middle would
    // silently change the type or target of existing fields.
    EXPECT_EQ(H::invoerType(0), "button");
    EXPECT_EQ(H::invoerType(21), "week");
    EXPECT_EQ(H::formDoel(3), "_top");
    // Out-of-range indexes give an empty attribute rather than reading past the table.
    EXPECT_TRUE(H::maakInvoerElement("", "", 9, 99, "", "", "", "", "").Contains("formtarget=\"\" type=\"\""));
}

TEST(DesktopHTML, afbeeldingCelSchrijftBestandEenmaal)
{
    const std::string map = MorvikTest::nieuweMap("htmlcel");
    wxImage beeld(8, 4);
    beeld.SetRGB(wxRect(0, 0, 8, 4), 200, 10, 10);
    // The name is lowered and each space or bracket becomes an underscore: the space and bracket
    // before \"rev\" give two in a row, and the closing bracket gives one before the extension.
    wxFileName bestand(wxString::FromUTF8(map) + "/Parts", "My Part (rev B).PNG");
    ASSERT_TRUE(wxFileName::Mkdir(bestand.GetPath()));
    // Two folders play a part here: the file is written next to the given name, while src uses the
    // folder text passed in. The caller has to make the two meet. The 30 x 20 goes into the
    // attributes only, as the stored file keeps its 8 x 4 pixels.
    const wxString cel = H::maakAfbeeldingCel(beeld, bestand, "Export_Images", wxSize(30, 20), 1);
    EXPECT_EQ(cel, "<td><img src=\"Export_Images/my_part__rev_b_.png\" alt=\"\" border=1 height=20 width=30></img></td>\n");
    wxFileName doel(bestand.GetPath(), "my_part__rev_b_.png");
    ASSERT_TRUE(doel.FileExists());
    wxImage terug(doel.GetFullPath());
    EXPECT_EQ(terug.GetWidth(), 8);

    // Second call keeps the existing file.
    wxImage ander(2, 2);
    // The cell is the same although the picture differs, because an existing file name decides.
    // Callers therefore need a different name for each picture.
    EXPECT_EQ(H::maakAfbeeldingCel(ander, bestand, "Export_Images", wxSize(30, 20), 1), cel);
    EXPECT_EQ(wxImage(doel.GetFullPath()).GetWidth(), 8);

    // An unknown extension cannot be written: no cell.
    wxFileName vreemd(bestand.GetPath(), "x.onbekend");
    EXPECT_EQ(H::maakAfbeeldingCel(beeld, vreemd, "E", wxSize(1, 1), 0), "");
}

TEST(DesktopHTML, afbeeldingMetLinkInPriveMap)
{
    LogVanger vanger;
    EXPECT_EQ(H::plaatsAfbeeldingMetLink(wxImage(), "p", "x.org", "alt"), "");
    EXPECT_TRUE(vanger.bevat("An error occurred when opening an embeddable HTML image."));
    EXPECT_EQ(vanger.regels()[0].herkomst, "ZembrelDesktopHTML::plaatsAfbeeldingMetLink");

    wxImage beeld(5, 3);
    const wxString html = H::plaatsAfbeeldingMetLink(beeld, "../a b/(c)", "javascript:x", "Alt \"1\"");
    wxRegEx patroon("^<a href=\"http://javascript:x\"><img class=\"aligncenter\" src=\"file://([^\"]+\\.png)\""
                    " alt=\"Alt &quot;1&quot;\" width=\"5\" height=\"3\"/></a>$");
    ASSERT_TRUE(patroon.Matches(html)) << html.utf8_str();
    const wxString uri = patroon.GetMatch(html, 1);
    // In \"../a b/(c)\" the slashes and brackets become underscores, which leaves \".._a b__c_\"
    // as one plain name that cannot step out of the folder. The space stays in the file name and
    // is written as %20 in the address only.
    EXPECT_TRUE(uri.Contains("/.._a%20b__c_")) << uri.utf8_str();
    wxString pad;
    ASSERT_TRUE(wxFileName::URLToFileName("file://" + uri).GetFullPath() != "");
    // wxWidgets turns %20 back into a space, which gives the path as it is on disk.
    pad = wxFileName::URLToFileName("file://" + uri).GetFullPath();
    ASSERT_TRUE(wxFileName::FileExists(pad)) << pad.utf8_str();
    EXPECT_EQ(wxImage(pad).GetWidth(), 5);

    // A private folder of our own, only for us.
    struct stat info;
    ASSERT_EQ(::stat(wxFileName(pad).GetPath().fn_str(), &info), 0);
    // The mask removes the bits for the kind of file, leaving the permissions: everything for the
    // owner and nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Two calls never share a file.
    const wxString tweede = H::plaatsAfbeeldingMetLink(beeld, "../a b/(c)", "x", "");
    EXPECT_NE(tweede, html);

    // Removal is a separate call because the HTML only points to the files; they have to stay
    // until the page has been shown.
    H::ruimTijdelijkeAfbeeldingenOp();
    EXPECT_FALSE(wxFileName::FileExists(pad));
}
}
