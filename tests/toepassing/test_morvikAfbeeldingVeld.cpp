// The picture field of the collection and project dialogs: fitting to
// 150 x 150, drops, Open, Save As, Clear, Find through the gallery and
// Paste, checked in what the dialog hands back and in the files written.

#include "verzamelingDialoogProef.h"

#include "morvikAfbeeldingVeld.h"
#include "nieuweverzameling.h"
#include "nieuwprojekt.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

namespace MORVIK_PROEF_BESTAND
{

using LevenscyclusProef::nieuweVerzameling;
using LezersProef::s;
using LezersProef::w;
using namespace VerzamelingDialoogProef;

namespace
{
    // Reads in binary mode so that signatures and whole files can be compared byte for byte. A
    // file that cannot be opened gives an empty string, the same as an empty file.
    std::string leesBestand(const wxString& pad)
    {
        wxFFile bestand(pad, wxS("rb"));
        std::string inhoud;
        if (bestand.IsOpened())
        {
            inhoud.resize(static_cast<size_t>(bestand.Length()));
            bestand.Read(inhoud.data(), inhoud.size());
        }
        return inhoud;
    }
}

TEST_F(VerzamelingDialoogTest, ElkBeeldWordt150Bij150)
{
    NieuweVerzameling dialoog(frame, &app, false);
    struct Geval
    {
        int breedte, hoogte;
    };
    for (const Geval g : {Geval{150, 150}, Geval{300, 100}, Geval{16, 16}})
    {
        wxImage bron = vlak(g.breedte, g.hoogte, 10, 200, 30);
        // One white pixel in the corner serves as a marker. Resampling would blend it with its
        // neighbours, whose red is 10, so a red of exactly 255 shows that the 150 x 150 picture
        // was passed through as it was.
        bron.SetRGB(0, 0, 255, 255, 255);
        ASSERT_TRUE(dialoog.laadAfbeelding(bron));
        const wxImage terug = dialoog.geefVerzameling().afbeelding;
        ASSERT_TRUE(terug.IsOk()) << g.breedte;
        EXPECT_EQ(terug.GetSize(), wxSize(150, 150)) << g.breedte << "x" << g.hoogte;
        EXPECT_EQ(terug.GetType(), wxBITMAP_TYPE_PNG);
        EXPECT_EQ(terug.GetGreen(75, 75), 200);
        if (g.breedte == 150)
        {
            EXPECT_EQ(terug.GetRed(0, 0), 255) << "a picture of the right size is not resampled";
        }
    }
    // The picture it was given stays as it was.
    wxImage groot = vlak(300, 100);
    dialoog.laadAfbeelding(groot);
    EXPECT_EQ(groot.GetSize(), wxSize(300, 100));

    LogVanger log;
    // An invalid image is refused with a message, and the picture loaded just before must survive
    // the refusal.
    EXPECT_FALSE(dialoog.laadAfbeelding(wxImage()));
    EXPECT_TRUE(log.bevat(wxS("The provided image could not be used. Pleas select a different image."))) << log.alles();
    EXPECT_EQ(dialoog.geefVerzameling().afbeelding.GetSize(), wxSize(150, 150));
}

TEST_F(VerzamelingDialoogTest, DropsVanBestanden)
{
    NieuwProjekt dialoog(frame, &app, false);
    dialoog.naamVeld->ChangeValue(wxS("Robot"));
    // GetDropTarget() returns the base class, so the cast is needed to reach OnDropFiles().
    // Calling that directly plays a drop without any mouse dragging. The dialog and its picture
    // panel each have a target of their own.
    auto* opDialoog = dynamic_cast<wxFileDropTarget*>(dialoog.GetDropTarget());
    auto* opPlaatje = dynamic_cast<wxFileDropTarget*>(dialoog.afbeeldingPaneel->GetDropTarget());
    ASSERT_NE(opDialoog, nullptr);
    ASSERT_NE(opPlaatje, nullptr);

    const wxString rood = bewaarPng(vlak(60, 30, 220, 0, 0), "rood.png");
    // Names and contents disagree on purpose: this is PNG data without a picture extension, while
    // nep.png below is text with one.
    const wxString blauwDat = bewaarPng(vlak(20, 20, 0, 0, 220), "blauw.dat");
    const wxString tekst = schrijf("lees mij.txt", "just some text\n");
    const wxString nepPng = schrijf("nep.png", "this is no picture at all");
    // Stored at three bytes per pixel, 30000 x 30000 would take 2,700,000,000 bytes, so the size
    // has to be refused before any decoding.
    const wxString reus = schrijf("reus.png", pngKop(30000, 30000));
    // Asks the dialog for its picture again at each call, so it shows what would be handed back at
    // that moment. Red is 220 for rood.png and 0 for blauw.dat, which tells the two apart.
    auto kleur = [&] { return dialoog.geefProjekt().afbeelding.GetRed(10, 10); };

    EXPECT_FALSE(opDialoog->OnDropFiles(0, 0, wxArrayString()));
    ASSERT_TRUE(opPlaatje->OnDropFiles(0, 0, wxArrayString(1, &rood)));
    EXPECT_EQ(dialoog.geefProjekt().afbeelding.GetSize(), wxSize(150, 150));
    EXPECT_EQ(kleur(), 220);

    {
        LogVanger log;
        wxArrayString twee;
        twee.Add(blauwDat);
        twee.Add(rood);
        // Two usable pictures are refused together instead of the first one being taken. Had
        // blauw.dat been loaded, red would have dropped from 220 to 0.
        EXPECT_FALSE(opDialoog->OnDropFiles(0, 0, twee));
        ASSERT_EQ(log.aantal(wxLOG_Warning), 1u) << log.alles();
        EXPECT_EQ(s(log.regels()[0].tekst), "Only one image at a time can be dropped for processing.");
        EXPECT_EQ(s(log.regels()[0].herkomst), "NieuwProjektPlaatjesDropping::OnDropFiles");
        EXPECT_EQ(kleur(), 220);
    }
    for (const wxString& geen : {tekst, nepPng})
    {
        LogVanger log;
        EXPECT_FALSE(opDialoog->OnDropFiles(0, 0, wxArrayString(1, &geen))) << s(geen);
        EXPECT_TRUE(log.bevat(wxS("The provided image could not be used. Pleas select a different image.")))
            << log.alles();
        EXPECT_EQ(kleur(), 220);
    }
    {
        // The header alone refuses it; the decoder never sees it.
        LogVanger log;
        EXPECT_FALSE(opPlaatje->OnDropFiles(0, 0, wxArrayString(1, &reus)));
        // Exactly one line may be logged. A second one could come from an image handler that had
        // tried to read the file after all.
        ASSERT_EQ(log.regels().size(), 1u) << log.alles();
        EXPECT_EQ(s(log.regels()[0].tekst), "The image file \"reus.png\" is too large to be loaded.");
        EXPECT_EQ(kleur(), 220);
    }
    // The content decides, not the name.
    ASSERT_TRUE(opDialoog->OnDropFiles(0, 0, wxArrayString(1, &blauwDat)));
    EXPECT_EQ(kleur(), 0);
    EXPECT_EQ(dialoog.geefProjekt().afbeelding.GetBlue(10, 10), 220);

    // The collection dialog takes drops on the whole window.
    NieuweVerzameling verzameling(frame, &app, false);
    auto* doel = dynamic_cast<wxFileDropTarget*>(verzameling.GetDropTarget());
    ASSERT_NE(doel, nullptr);
    EXPECT_TRUE(doel->OnDropFiles(0, 0, wxArrayString(1, &rood)));
    EXPECT_EQ(verzameling.geefAfbeeldingGezet(), 1);
}

TEST_F(VerzamelingDialoogTest, OpenZetEnWisKeertOm)
{
    NieuweVerzameling dialoog(frame, &app, false);
    // The buttons follow the state of the field: Open is enabled while it is empty, Save As and
    // Clear while it holds a picture. The same three checks return after loading and after
    // clearing.
    EXPECT_TRUE(aan(&dialoog, wxID_OPEN));
    EXPECT_FALSE(aan(&dialoog, wxID_SAVEAS));
    EXPECT_FALSE(aan(&dialoog, wxID_CLEAR));

    // A camera's upper-case name; the folder is remembered after showing.
    const wxString pad = bewaarPng(vlak(64, 48, 0, 180, 0), "IMG_1.PNG");
    wxString bericht;
    // wxTEST_DIALOG runs the click and lets the expectation object answer the modal dialog in
    // place of a user. The test fails if the expected dialog does not appear.
    wxTEST_DIALOG(klik(&dialoog, wxID_OPEN), KiesBestand(pad, wxID_OK, nullptr, &bericht));
    EXPECT_EQ(s(bericht), "Select an image file.");
    EXPECT_EQ(dialoog.geefAfbeeldingGezet(), 1);
    EXPECT_EQ(dialoog.geefVerzameling().afbeelding.GetGreen(3, 3), 180);
    EXPECT_EQ(app.geefDataBestandNaam(wxEmptyString).GetPath(), wxFileName(pad).GetPath());
    EXPECT_FALSE(aan(&dialoog, wxID_OPEN));
    EXPECT_TRUE(aan(&dialoog, wxID_SAVEAS));
    EXPECT_TRUE(aan(&dialoog, wxID_CLEAR));

    klik(&dialoog, wxID_CLEAR);
    // Clearing has to undo all traces of the picture: the flag returns to 0, the dialog hands back
    // an invalid image and the panel shows its placeholder.
    EXPECT_EQ(dialoog.geefAfbeeldingGezet(), 0);
    EXPECT_FALSE(dialoog.geefVerzameling().afbeelding.IsOk());
    EXPECT_TRUE(dialoog.afbeeldingPaneel->toontPlaatsHouder());
    EXPECT_TRUE(aan(&dialoog, wxID_OPEN));
    EXPECT_FALSE(aan(&dialoog, wxID_SAVEAS));
    EXPECT_FALSE(aan(&dialoog, wxID_CLEAR));

    // No picture in the file, or a file too large: nothing changes.
    const wxString tekst = schrijf("notes.png", "plain text");
    // One catcher covers both refusals. The two checks look for different texts, so the message of
    // the first file cannot satisfy the check for the second.
    LogVanger log;
    wxTEST_DIALOG(klik(&dialoog, wxID_OPEN), KiesBestand(tekst));
    EXPECT_TRUE(log.bevat(wxS("The loaded image could not be used. Please try a different image."))) << log.alles();
    const wxString reus = schrijf("reus.png", pngKop(30000, 30000));
    wxTEST_DIALOG(klik(&dialoog, wxID_OPEN), KiesBestand(reus));
    EXPECT_TRUE(log.bevat(wxS("is too large to be loaded."))) << log.alles();
    // The path is that of a good picture, so the field stays empty only if the Cancel answer is
    // respected.
    wxTEST_DIALOG(klik(&dialoog, wxID_OPEN), KiesBestand(pad, wxID_CANCEL));
    EXPECT_EQ(dialoog.geefAfbeeldingGezet(), 0);

    // The open filter finds upper-case extensions.
    const wxString filter = MorvikAfbeeldingVeld::geefOpenFilter();
    // A pattern such as *.[jJ][pP][gG] matches both x.jpg and IMG_1.JPG where file names are
    // matched with regard to case.
    EXPECT_TRUE(filter.Contains(wxS("*.[jJ][pP][gG]"))) << s(filter);
    EXPECT_TRUE(filter.Contains(wxS("*.[gG][iI][fF]"))) << s(filter);
    EXPECT_FALSE(filter.Contains(wxS("*jpg")));
}

TEST_F(VerzamelingDialoogTest, BewaarAlsSchrijftHetGetoondeBeeld)
{
    NieuwProjekt dialoog(frame, &app, false);
    dialoog.naamVeld->ChangeValue(wxS("Robot"));
    dialoog.laadAfbeelding(vlak(40, 80, 250, 200, 0));
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("bewaard"));

    // ".jpg" writes a JPEG of the shown 150 x 150 picture.
    const wxString jpg = map + wxS("/x.jpg");
    wxString voorstel;
    wxTEST_DIALOG(klik(&dialoog, wxID_SAVEAS), KiesBestand(jpg, wxID_OK, &voorstel));
    // The suggested name is built from the dialog's name field, "Robot", with .png as the
    // extension.
    EXPECT_EQ(s(voorstel), "Robot.png");
    // The save filter offers plain patterns, each with its own extension.
    const wxString bewaarFilter = MorvikAfbeeldingVeld::geefBewaarFilter();
    EXPECT_TRUE(bewaarFilter.Contains(wxS("|*.png|"))) << s(bewaarFilter);
    // The extension of the chosen filter is added to a name typed without one, as checked further
    // down. A bracket pattern would not give a usable extension.
    EXPECT_FALSE(bewaarFilter.Contains(wxS("["))) << s(bewaarFilter);
    const std::string bytes = leesBestand(jpg);
    ASSERT_GE(bytes.size(), 3u);
    // These three bytes open a JPEG file. Checking them catches PNG data written under a .jpg
    // name, which the load below would accept because it detects the type from the contents.
    EXPECT_EQ(bytes.substr(0, 3), std::string("\xFF\xD8\xFF", 3));
    wxImage terug;
    ASSERT_TRUE(terug.LoadFile(jpg, wxBITMAP_TYPE_ANY));
    EXPECT_EQ(terug.GetSize(), wxSize(150, 150));

    // An existing file: the user is asked, and No keeps it.
    const wxString bestaand = schrijf("oud.png", "keep me");
    wxString vraag;
    // Two dialogs are expected in this order: the file dialog and then the question about
    // overwriting. The text "keep me" is no picture, so any write to the file would show.
    wxTEST_DIALOG(klik(&dialoog, wxID_SAVEAS), KiesBestand(bestaand), BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.Contains(wxS("\"oud.png\""))) << s(vraag);
    EXPECT_EQ(leesBestand(bestaand), "keep me");
    wxTEST_DIALOG(klik(&dialoog, wxID_SAVEAS), KiesBestand(bestaand), BeantwoordBericht(wxID_YES));
    // A PNG file starts with the byte 0x89 followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(leesBestand(bestaand).substr(1, 3), "PNG");

    // No extension typed: the chosen filter's is added.
    wxTEST_DIALOG(klik(&dialoog, wxID_SAVEAS), KiesBestand(map + wxS("/zonder")));
    EXPECT_TRUE(wxFileName::FileExists(map + wxS("/zonder.png")));

    // An extension no image handler knows.
    LogVanger log;
    wxTEST_DIALOG(klik(&dialoog, wxID_SAVEAS), KiesBestand(map + wxS("/x.xyz")));
    EXPECT_TRUE(log.bevat(wxS("Saving the file \"x.xyz\" was not successful."))) << log.alles();
    // A failed save must not leave an empty or partial file behind.
    EXPECT_FALSE(wxFileName::FileExists(map + wxS("/x.xyz")));

    // Never over the open database.
    log.wis();
    // Here pad is the fixture's path to the open database, unlike the local of that name in the
    // test for Open. The bytes are kept so that the file can be compared after the attempt.
    const std::string database = leesBestand(pad);
    // Only the file dialog is expected, although the file exists: the refusal has to come before
    // the question about overwriting, so that a Yes cannot reach the database.
    wxTEST_DIALOG(klik(&dialoog, wxID_SAVEAS), KiesBestand(pad));
    EXPECT_TRUE(log.bevat(wxS("The file is the open database."))) << log.alles();
    EXPECT_EQ(leesBestand(pad), database);
}

TEST_F(VerzamelingDialoogTest, VindOpentDeGalerijOpDeHuidigeVerzameling)
{
    Verzameling herbs = nieuweVerzameling("Herbs");
    ASSERT_EQ(app.voegToeVerzameling(herbs, 1), 0);
    wxString label;
    wxImage geef = vlak(30, 30, 1, 2, 250);
    int antwoord = wxID_OK;
    // The hook stands in for the gallery window. It captures by reference, so the test can change
    // the answer between clicks and read back which collection name was passed.
    MorvikDialoogHaken::zetAfbeeldingenGalerij(
        [&](wxWindow* ouder, MorvikApplikatie*, const wxString& getoond, wxImage& afbeelding) {
            EXPECT_NE(ouder, nullptr);
            label = getoond;
            afbeelding = geef;
            return antwoord;
        });

    NieuweVerzameling dialoog(frame, &app, false);
    EXPECT_TRUE(aan(&dialoog, wxID_FIND));
    app.kiesAlleVerzamelingen();
    // The hook fills in the picture even when it answers Cancel, so the field has to go by the
    // answer and not by whether an image came back.
    antwoord = wxID_CANCEL;
    klik(&dialoog, wxID_FIND);
    // With all collections chosen, the gallery is expected to open on "Parts". After Herbs is
    // selected below, the label must follow that selection.
    EXPECT_EQ(s(label), "Parts");
    EXPECT_EQ(dialoog.geefAfbeeldingGezet(), 0);

    ASSERT_EQ(app.selecteerVerzameling(1, wxS("Herbs")), 0);
    antwoord = wxID_OK;
    NieuwProjekt projekt(frame, &app, false);
    klik(&projekt, wxID_FIND);
    EXPECT_EQ(s(label), "Herbs");
    EXPECT_EQ(projekt.geefAfbeeldingGezet(), 1);
    EXPECT_EQ(projekt.geefProjekt().afbeelding.GetSize(), wxSize(150, 150));
    EXPECT_EQ(projekt.geefProjekt().afbeelding.GetBlue(5, 5), 250);

    // The hook refers to locals of this test, so it has to be removed before they go out of scope.
    // Without a hook, Find must be disabled, also in a dialog that was created while there was
    // one.
    MorvikDialoogHaken::zetAfbeeldingenGalerij({});
    EXPECT_FALSE(aan(&dialoog, wxID_FIND));
}

TEST_F(VerzamelingDialoogTest, PlakkenUitHetKlembord)
{
    NieuweVerzameling dialoog(frame, &app, false);
    dialoog.naamVeld->ChangeValue(wxS("Herbs"));
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard accepts data only between Open() and Close(), and SetData() takes ownership of
    // the object, so the test does not delete it.
    wxTheClipboard->SetData(new wxTextDataObject(wxS("only text")));
    wxTheClipboard->Close();
    dialoog.geefAfbeeldingVeld().vraagKlembordOp();
    // The new state of the Paste button is expected after events have been handled, so checking it
    // directly after the request could still show the old one.
    MorvikTest::verwerkEvents(200);
    EXPECT_FALSE(aan(&dialoog, wxID_PASTE));
    LogVanger log;
    // The click is sent although the button is disabled. The handler must cope by itself when the
    // clipboard holds no picture: it reports this and leaves the field empty.
    klik(&dialoog, wxID_PASTE);
    EXPECT_TRUE(log.bevat(wxS("Morvik was unable to paste image data from the clipboard."))) << log.alles();
    EXPECT_EQ(dialoog.geefAfbeeldingGezet(), 0);

    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(vlak(50, 20, 5, 5, 240))));
    wxTheClipboard->Close();
    dialoog.geefAfbeeldingVeld().vraagKlembordOp();
    MorvikTest::verwerkEvents(200);
    EXPECT_TRUE(aan(&dialoog, wxID_PASTE));
    klik(&dialoog, wxID_PASTE);
    EXPECT_EQ(dialoog.geefAfbeeldingGezet(), 1);
    EXPECT_EQ(dialoog.geefVerzameling().afbeelding.GetSize(), wxSize(150, 150));
    // The blue of 240 belongs to the pasted bitmap. The same pixel is read again at the end to
    // show that the refused file did not replace it.
    EXPECT_EQ(dialoog.geefVerzameling().afbeelding.GetBlue(70, 10), 240);

    // A copied file name is bounded like a dropped file.
    const wxString reus = schrijf("reus.png", pngKop(30000, 30000));
    auto* bestanden = new wxFileDataObject;
    bestanden->AddFile(reus);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(bestanden);
    wxTheClipboard->Close();
    // Drops the message of the failed text paste, so that the check below sees what this paste
    // logs.
    log.wis();
    klik(&dialoog, wxID_PASTE);
    EXPECT_TRUE(log.bevat(wxS("\"reus.png\" is too large to be loaded."))) << log.alles();
    EXPECT_EQ(dialoog.geefVerzameling().afbeelding.GetBlue(70, 10), 240);
    // The clipboard is shared with the tests that follow and with other programs, so the file
    // reference is not left on it.
    wxTheClipboard->Clear();
}
}
