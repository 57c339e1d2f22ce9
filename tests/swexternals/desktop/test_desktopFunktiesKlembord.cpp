// Clipboard helpers, on the X clipboard of the test display.
#include "desktopFunkties.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/file.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace DesktopFunkties;

namespace
{
    // Puts a data object on the clipboard the way another program would.
    void zet(wxDataObject* data)
    {
        // A failed ASSERT leaves only this function, not the test that called it, and it needs a
        // function that returns void.
        ASSERT_TRUE(wxTheClipboard->Open());
        // The clipboard takes over the data object here, so callers pass one made with new and
        // never delete it.
        ASSERT_TRUE(wxTheClipboard->SetData(data));
        // Closed again so that the helpers under test can open the clipboard themselves.
        wxTheClipboard->Close();
    }

    // The caller gets an object it must hand on, in practice to zet. An empty list is allowed and
    // gives a file object without names.
    wxFileDataObject* bestanden(std::initializer_list<wxString> namen)
    {
        wxFileDataObject* data = new wxFileDataObject;
        for (const wxString& naam : namen)
            data->AddFile(naam);
        return data;
    }

    // The 6 x 4 size serves as a mark: a test that finds it back knows the picture was read from
    // this file.
    wxString maakPlaatje(const std::string& map, const char* naam)
    {
        const wxString pad = wxString::FromUTF8(map) + "/" + naam;
        wxImage beeld(6, 4);
        beeld.SaveFile(pad, wxBITMAP_TYPE_PNG);
        return pad;
    }

    // The clipboard belongs to the whole display, so content from one test would leak into the
    // next. It is emptied on both sides of each test, and a test does not start if that fails
    // beforehand.
    class Klembord : public ::testing::Test
    {
    protected:
        void SetUp() override { ASSERT_EQ(leegKlipbord(), 0); }
        void TearDown() override { leegKlipbord(); }
    };
}

TEST_F(Klembord, soortEnTekst)
{
    // Kind 4 is the clipboard as SetUp leaves it, with nothing on it.
    EXPECT_EQ(geefKlipbordInhoudSoort(), 4);
    wxString tekst = "ongewijzigd";
    EXPECT_EQ(kopieerTekstVanKlipbord(tekst, false), 2);

    // Characters that the HTML builders would escape have to come back from the clipboard exactly
    // as they went in.
    ASSERT_EQ(kopieerTekstNaarKlipbord("R&D \"100%\""), 0);
    EXPECT_EQ(geefKlipbordInhoudSoort(), 0);
    EXPECT_FALSE(isAfbeeldingOpKlipbord());
    EXPECT_EQ(kopieerTekstVanKlipbord(tekst, false), 0);
    EXPECT_EQ(tekst, "R&D \"100%\"");

    // Only an empty text: kind 5, and reading it is refused with a message.
    ASSERT_EQ(kopieerTekstNaarKlipbord(""), 0);
    EXPECT_EQ(geefKlipbordInhoudSoort(), 5);
    tekst = "blijft";
    LogVanger vanger;
    EXPECT_EQ(kopieerTekstVanKlipbord(tekst, false), 2);
    // The flag gets past the check on the kind, after which the empty text itself is refused with
    // 3. The single error counted below shows that the unforced call before it returned its 2 in
    // silence.
    EXPECT_EQ(kopieerTekstVanKlipbord(tekst, true), 3);
    EXPECT_EQ(tekst, "blijft");
    ASSERT_EQ(vanger.aantal(wxLOG_Error), 1u);
    EXPECT_EQ(vanger.regels()[0].tekst,
              "The clipboard contains text data that cannot be processed.\nThe pasting operation is aborted.");
    EXPECT_EQ(vanger.regels()[0].herkomst, "DesktopFunkties::kopieerTekstVanKlipbord");
}

TEST_F(Klembord, htmlMetTekstIsSoort3EnGeeftZijnTekst)
{
    // One object offering two formats, with HTML marked as preferred. The composite owns both
    // parts, and the clipboard in turn owns the composite.
    wxDataObjectComposite* samen = new wxDataObjectComposite;
    samen->Add(new wxHTMLDataObject("<b>Hallo</b>"), true);
    samen->Add(new wxTextDataObject("Hallo"));
    zet(samen);
    EXPECT_EQ(geefKlipbordInhoudSoort(), 3);
    wxString tekst;
    EXPECT_EQ(kopieerTekstVanKlipbord(tekst, false), 0);
    // The plain text part is returned, not the HTML with its tags.
    EXPECT_EQ(tekst, "Hallo");
}

TEST_F(Klembord, afbeeldingen)
{
    wxImage beeld(12, 7);
    beeld.SetRGB(wxRect(0, 0, 12, 7), 255, 0, 0);
    ASSERT_EQ(kopieerAfbeeldingNaarKlipbord(beeld), 0);
    EXPECT_EQ(geefKlipbordInhoudSoort(), 1);
    EXPECT_TRUE(isAfbeeldingOpKlipbord());

    // Text readers refuse a bitmap; forced, there is no text to give.
    wxString tekst = "x";
    EXPECT_EQ(kopieerTekstVanKlipbord(tekst, false), 2);
    // Forced reading skips the check on the kind but then finds no text, hence 5 rather than the 2
    // of the line above.
    EXPECT_EQ(kopieerTekstVanKlipbord(tekst, true), 5);
    EXPECT_EQ(tekst, "x");
    wxFileName naam;
    EXPECT_EQ(kopieerBestandNaamVanKlipbord(naam), 2);

    // A pasted bitmap arrives as PNG, and is stored as PNG without a warning.
    wxImage geplakt;
    ASSERT_EQ(kopieerAfbeeldingVanKlipbord(geplakt), 0);
    EXPECT_EQ(geplakt.GetSize(), wxSize(12, 7));
    // The copied image had no type, so this one is set while pasting. Without it
    // kopieerBeeldNaarBuffer below would log its warning about an unknown format.
    EXPECT_EQ(geplakt.GetType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(geplakt.GetRed(3, 3), 255);
    LogVanger vanger;
    wxMemoryBuffer buffer;
    EXPECT_EQ(kopieerBeeldNaarBuffer(geplakt, buffer), 0);
    EXPECT_EQ(vanger.aantal(wxLOG_Warning), 0u);

    EXPECT_EQ(kopieerAfbeeldingNaarKlipbord(wxImage()), 5);

    // Text is not an image.
    ASSERT_EQ(kopieerTekstNaarKlipbord("geen plaatje"), 0);
    // The odd size shows afterwards that a refused paste left the image as it was.
    wxImage blijft(2, 2);
    EXPECT_EQ(kopieerAfbeeldingVanKlipbord(blijft), 2);
    EXPECT_EQ(blijft.GetWidth(), 2);
}

TEST_F(Klembord, bestandsNamen)
{
    const std::string map = MorvikTest::nieuweMap("klembord");
    const wxString eerste = maakPlaatje(map, "eerste.png");
    const wxString tweede = maakPlaatje(map, "tweede.png");

    // Several files: only the first counts. File names beat a bitmap.
    zet(bestanden({eerste, tweede}));
    EXPECT_EQ(geefKlipbordInhoudSoort(), 2);
    EXPECT_FALSE(isAfbeeldingOpKlipbord());
    wxFileName naam;
    // An ASSERT because the value is used again: the failing calls further down must leave this
    // name in place.
    ASSERT_EQ(kopieerBestandNaamVanKlipbord(naam), 0);
    EXPECT_EQ(naam.GetFullPath(), eerste);
    wxImage beeld;
    // With file names on the clipboard the picture is loaded from the first file, which the 6 x 4
    // of maakPlaatje confirms.
    ASSERT_EQ(kopieerAfbeeldingVanKlipbord(beeld), 0);
    EXPECT_EQ(beeld.GetSize(), wxSize(6, 4));
    EXPECT_EQ(beeld.GetType(), wxBITMAP_TYPE_PNG);

    // A file that is no image: 2, no message, image unchanged.
    const wxString tekstBestand = wxString::FromUTF8(map) + "/notitie.txt";
    // The temporary file object closes at the end of the statement, so the text is on disk before
    // the clipboard refers to it.
    wxFile(tekstBestand, wxFile::write).Write("geen plaatje");
    zet(bestanden({tekstBestand}));
    LogVanger vanger;
    wxImage blijft(3, 3);
    EXPECT_EQ(kopieerAfbeeldingVanKlipbord(blijft), 2);
    EXPECT_EQ(blijft.GetWidth(), 3);
    EXPECT_EQ(vanger.regels().size(), 0u);

    // The first file was deleted after copying.
    zet(bestanden({wxString::FromUTF8(map) + "/weg.png", tweede}));
    // The second name does exist, but the reader does not move on to it: a missing first file is
    // the end of the attempt.
    EXPECT_EQ(kopieerBestandNaamVanKlipbord(naam), 3);
    EXPECT_EQ(naam.GetFullPath(), eerste);
    EXPECT_EQ(kopieerAfbeeldingVanKlipbord(blijft), 3);
    // Two calls ran, and the second may add messages of its own. Record 0 comes from the first,
    // which is the one checked here.
    ASSERT_GE(vanger.aantal(wxLOG_Error), 1u);
    EXPECT_EQ(vanger.regels()[0].tekst, "The clipboard contains a file path that refers to a non-existing file."
                                        "\nThe pasting operation is aborted.");
    EXPECT_EQ(vanger.regels()[0].herkomst, "DesktopFunkties::kopieerBestandNaamVanKlipbord");

    // An empty file list is no usable content.
    vanger.wis();
    zet(bestanden({}));
    // The kind follows from the format on offer, not from its content, so a list without names
    // still counts as files and is only refused on reading.
    ASSERT_EQ(geefKlipbordInhoudSoort(), 2);
    EXPECT_EQ(kopieerBestandNaamVanKlipbord(naam), 3);
    EXPECT_TRUE(vanger.bevat("The clipboard contains a file path that cannot be processed."));
    EXPECT_EQ(naam.GetFullPath(), eerste);
}
}
