// The descriptor editor on a plain frame: pictures opened, dropped, saved
// and cleared; what OK hands back, and what the caller then stores.

#include "bewerkVasteWaardeDialoog.h"

#include "logvanger.h"
#include "morvikVensterHaak.h"
#include "deskriptorDialoogProef.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <memory>

namespace MORVIK_PROEF_BESTAND
{

using namespace DialoogProef;
using LezersProef::Teksten;
using LezersProef::w;

namespace
{
    // Opens up the controls and the afbeeldingAanwezig flag, so a test can fill fields and read
    // the state without going through the dialog's public side.
    class ProefEditor : public BewerkVasteWaardeDialoog
    {
    public:
        using BewerkVasteWaardeDialoog::BewerkVasteWaardeDialoog;
        using BewerkVasteWaardeDialoog::afbeeldingAanwezig;
        using BewerkVasteWaardeDialoog::beschrijvingVeld;
        using BewerkVasteWaardeDialoog::naamVeld;
        using BewerkVasteWaardeDialoog::plaatje;
        using BewerkVasteWaardeDialoog::soortKeuze;
        using BewerkVasteWaardeDialoog::urlVeld;
    };

    // The main window's link opener, as the browser will offer it.
    class NepLinkVenster : public MorvikVensterHaak
    {
    public:
        // The editor needs only the browser question and the link opener, so the other overrides
        // do nothing. Each opened link is recorded in order, and browser can be switched while the
        // dialog is up.
        void vraagSelektieHerstelAan() override {}
        void verversGridEnLijsten() override {}
        wxWindow* geefDialoogOuder() override { return nullptr; }
        int geefGebruikBrowser() override { return browser; }
        void openLink(const wxString& link) override { geopend.push_back(std::string(link.utf8_str())); }

        int browser = 1;
        Teksten geopend;
    };
}

class VasteWaardeEditor : public DeskriptorDialoogTest
{
protected:
    // Without a venster the editor has no link opener, the case in which Find must stay off. The
    // returned dialog keeps using the fixture's frame and app, so it may not outlive them.
    std::unique_ptr<ProefEditor> maak(const VasteWaarde& waarde, MorvikVensterHaak* venster = nullptr)
    {
        return std::make_unique<ProefEditor>(frame, &app, venster, waarde, 10000,
                                             wxS("Show or edit  information parameters"));
    }

    // Measures the bitmap on screen, which can differ from the picture that geefVasteWaarde hands
    // back: an untouched picture is shown scaled but returned whole.
    static wxSize getoond(ProefEditor& d)
    {
        return d.plaatje->geefBitmap().GetSize();
    }

    // Asks app again at each call, so after a change it gives the stored record and not an earlier
    // copy.
    VasteWaarde pakket(const char* naam)
    {
        return app.geefVasteWaarde(0, w(naam), wxEmptyString);
    }
};

TEST_F(VasteWaardeEditor, OpenenSchaaltNaarVierhonderdBreed)
{
    struct Geval
    {
        int breedte, hoogte;
        wxSize verwacht; // wxDefaultSize: refused
    };
    // The width always becomes 400 and the height follows: 100 * 400 / 200 = 200, and 333 * 400 /
    // 1000 = 133.2 gives 133. For 4000 by 5 the height would be 0.5, less than one pixel, so that
    // picture is refused.
    const Geval gevallen[] = {
        {200, 100, wxSize(400, 200)},
        {1000, 333, wxSize(400, 133)},
        {4000, 5, wxDefaultSize},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.breedte);
        // Open works on a path, so the generated picture is first written to a file.
        const wxString pad = bewaarBeeld(verloop(geval.breedte, geval.hoogte), "open.png");
        auto d = maak(pakket("DIP8"));
        LogVanger log;
        VasteWaarde terug;
        const int resultaat = toonModaal(*d, [&] {
            // Whatever is shown before a picture is chosen; a refused picture must leave exactly
            // this size on screen.
            const wxSize ervoor = getoond(*d);
            EXPECT_TRUE(isAan(d.get(), wxID_OPEN));
            EXPECT_FALSE(isAan(d.get(), wxID_OK));
            // The click opens a file dialog inside the modal one; KiesBestand answers it with this
            // path, so no user is needed.
            wxTEST_DIALOG(EXPECT_TRUE(klik(d.get(), wxID_OPEN)), KiesBestand(pad));
            if (geval.verwacht == wxDefaultSize)
            {
                EXPECT_TRUE(log.bevat(wxS("The image for location \"DIP8\" could not be rescaled.")));
                EXPECT_EQ(getoond(*d), ervoor);
                EXPECT_EQ(d->afbeeldingAanwezig, 0);
                EXPECT_FALSE(isAan(d.get(), wxID_OK));
                // A refusal changes nothing, so OK is still off and only Cancel can end the
                // dialog. The return leaves the lambda, not the test.
                klik(d.get(), wxID_CANCEL);
                return;
            }
            EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
            EXPECT_EQ(getoond(*d), geval.verwacht);
            // Shown: Open waits for Clear; the folder is remembered.
            EXPECT_FALSE(isAan(d.get(), wxID_OPEN));
            EXPECT_TRUE(isAan(d.get(), wxID_CLEAR));
            EXPECT_EQ(app.geefLaatsteDataPad(), wxFileName(pad).GetPath());
            EXPECT_TRUE(klik(d.get(), wxID_OK));
        });
        // The lambda's return cannot skip the checks below, so the refused case is split off once
        // more here.
        if (geval.verwacht == wxDefaultSize)
        {
            EXPECT_EQ(resultaat, wxID_CANCEL);
            continue;
        }
        EXPECT_EQ(resultaat, wxID_OK);
        // Read after the dialog has closed. A newly opened picture comes back at its scaled size,
        // 400 wide, unlike a stored one that nobody touched.
        terug = d->geefVasteWaarde();
        EXPECT_EQ(terug.afbeelding.GetSize(), geval.verwacht);
        EXPECT_EQ(terug.naam, "DIP8");
    }
}

TEST_F(VasteWaardeEditor, OnaangeraaktePlaatjeKomtHeelTerug)
{
    // A stored picture far wider than the dialog shows.
    VasteWaarde dip = pakket("DIP8");
    const wxImage groot = verloop(1000, 500);
    dip.zetAfbeelding(groot);
    // The first argument is the record as it is stored, the second its replacement; 0 means the
    // change went through.
    ASSERT_EQ(app.veranderVasteWaarde(pakket("DIP8"), dip, 1), 0);
    // Read back to make sure the picture is stored at its full 1000 pixels, otherwise the
    // comparison further down would prove nothing.
    const VasteWaarde opgeslagen = pakket("DIP8");
    ASSERT_EQ(opgeslagen.afbeelding.GetWidth(), 1000);

    auto d = maak(opgeslagen);
    EXPECT_EQ(toonModaal(*d, [&] {
                  // 1000 by 500 is shown as 400 by 200, but only on screen.
                  EXPECT_EQ(getoond(*d), wxSize(400, 200));
                  // Only the name changes, which is enough to switch OK on while the picture stays
                  // untouched.
                  d->naamVeld->SetValue(wxS("DIP-8"));
                  EXPECT_TRUE(klik(d.get(), wxID_OK));
              }),
              wxID_OK);
    const VasteWaarde hernoemd = d->geefVasteWaarde();
    EXPECT_EQ(hernoemd.naam, "DIP-8");
    // Compared by pixels with the original: handing back the 400 wide display copy would lose
    // detail at each rename.
    EXPECT_TRUE(zelfdePixels(hernoemd.afbeelding, groot));
    // Follows the picture through the database too: the old record still names DIP8, and the
    // picture must be found under DIP-8.
    ASSERT_EQ(app.veranderVasteWaarde(opgeslagen, hernoemd, 1), 0);
    EXPECT_TRUE(zelfdePixels(opgeslagenBeeld("verpakkingen", "DIP-8"), groot));

    // Cleared and confirmed: no picture at all, never the placeholder.
    auto wis = maak(pakket("DIP-8"));
    EXPECT_EQ(toonModaal(*wis, [&] {
                  EXPECT_TRUE(klik(wis.get(), wxID_CLEAR));
                  EXPECT_TRUE(isAan(wis.get(), wxID_OPEN));
                  // With the picture cleared there is nothing to save, while Open becomes
                  // available again.
                  EXPECT_FALSE(isAan(wis.get(), wxID_SAVEAS));
                  EXPECT_TRUE(klik(wis.get(), wxID_OK));
              }),
              wxID_OK);
    EXPECT_FALSE(wis->geefVasteWaarde().afbeelding.IsOk());
    ASSERT_EQ(app.veranderVasteWaarde(pakket("DIP-8"), wis->geefVasteWaarde(), 1), 0);
    // An invalid wxImage has to reach the table as null; an empty or placeholder blob would not be
    // counted here.
    EXPECT_EQ(getal(wxS("select count(*) from verpakkingen where naam=='DIP-8' and afbeelding is null")), 1);

    // A picture too flat to show is kept as well.
    VasteWaarde plat = pakket("SO8");
    // Set on the local copy only, not stored: the editor gets it straight from maak.
    plat.zetAfbeelding(verloop(4000, 5));
    // The log catcher has to exist before maak, because the message is expected before the dialog
    // is shown.
    LogVanger log;
    auto p = maak(plat);
    EXPECT_TRUE(log.bevat(wxS("The image \"SO8\" could not be rescaled. Please repair the image.")));
    EXPECT_EQ(toonModaal(*p, [&] {
                  // Another field is edited so that OK comes on; the picture that could not be
                  // shown must still come back pixel for pixel.
                  p->beschrijvingVeld->SetValue(wxS("small outline"));
                  EXPECT_TRUE(klik(p.get(), wxID_OK));
              }),
              wxID_OK);
    EXPECT_TRUE(zelfdePixels(p->geefVasteWaarde().afbeelding, plat.afbeelding));
}

TEST_F(VasteWaardeEditor, VeldenEnSoortKomenTerug)
{
    VasteWaarde dip = pakket("DIP8");
    dip.websiteurl = wxS("https://example.org/dip8");
    dip.beschrijving = wxS("dual in line");
    dip.verzamelingsoort = 5; // Books and magazines
    auto d = maak(dip);
    EXPECT_EQ(toonModaal(*d, [&] {
                  EXPECT_EQ(d->naamVeld->GetValue(), "DIP8");
                  EXPECT_EQ(d->urlVeld->GetValue(), "https://example.org/dip8");
                  EXPECT_EQ(d->soortKeuze->GetStringSelection(), "Books and magazines");
                  // The search is case-sensitive. "All collections" may not be offered as a choice
                  // here, while "All types" must be.
                  EXPECT_EQ(d->soortKeuze->FindString(wxS("All collections"), true), wxNOT_FOUND);
                  EXPECT_NE(d->soortKeuze->FindString(wxS("All types"), true), wxNOT_FOUND);
                  EXPECT_FALSE(isAan(d.get(), wxID_OK));
                  d->soortKeuze->SetStringSelection(wxS("Plant seeds"));
                  // SetStringSelection sends no event, so the choice event is made by hand;
                  // without it the dialog would not hear of the new choice.
                  wxCommandEvent keuze(wxEVT_CHOICE, d->soortKeuze->GetId());
                  keuze.SetEventObject(d->soortKeuze);
                  d->soortKeuze->GetEventHandler()->ProcessEvent(keuze);
                  EXPECT_TRUE(klik(d.get(), wxID_OK));
              }),
              wxID_OK);
    // The choice comes back as the type's number, here 10 for "Plant seeds", and the description
    // that was not touched is unchanged.
    EXPECT_EQ(d->geefVasteWaarde().verzamelingsoort, 10);
    EXPECT_EQ(d->geefVasteWaarde().beschrijving, "dual in line");

    // A type that no longer exists shows no selection and is kept.
    VasteWaarde wees = pakket("SO8");
    // No entry belongs to 99. The edit of the URL switches OK on, and the number has to survive it
    // although the list shows no selection.
    wees.verzamelingsoort = 99;
    auto onbekend = maak(wees);
    EXPECT_EQ(toonModaal(*onbekend, [&] {
                  EXPECT_EQ(onbekend->soortKeuze->GetSelection(), wxNOT_FOUND);
                  onbekend->urlVeld->SetValue(wxS("x"));
                  EXPECT_TRUE(klik(onbekend.get(), wxID_OK));
              }),
              wxID_OK);
    EXPECT_EQ(onbekend->geefVasteWaarde().verzamelingsoort, 99);
    EXPECT_EQ(onbekend->geefVasteWaarde().websiteurl, "x");
}

TEST_F(VasteWaardeEditor, AlleenLezenEnLossenNeerzetten)
{
    VasteWaarde dip = pakket("DIP8");
    // A picture is present, so Save as has something to write, and Open and Clear are off because
    // of read-only, not for want of a picture.
    dip.zetAfbeelding(verloop(300, 300));
    // Set before the editor is made and switched back afterwards, since the second half of the
    // test needs an editor that accepts drops.
    app.zetAlleenLezen(true);
    auto lezen = maak(dip);
    EXPECT_EQ(toonModaal(*lezen, [&] {
                  EXPECT_FALSE(lezen->naamVeld->IsEditable());
                  EXPECT_FALSE(lezen->urlVeld->IsEditable());
                  EXPECT_FALSE(lezen->beschrijvingVeld->IsEditable());
                  // With no drop target at all, a picture cannot be replaced by dragging one in.
                  EXPECT_EQ(lezen->plaatje->GetDropTarget(), nullptr);
                  EXPECT_FALSE(isAan(lezen.get(), wxID_OPEN));
                  EXPECT_FALSE(isAan(lezen.get(), wxID_CLEAR));
                  EXPECT_FALSE(isAan(lezen.get(), wxID_OK));
                  EXPECT_TRUE(isAan(lezen.get(), wxID_SAVEAS));
                  EXPECT_TRUE(klik(lezen.get(), wxID_CANCEL));
              }),
              wxID_CANCEL);
    app.zetAlleenLezen(false);

    const wxString een = bewaarBeeld(verloop(200, 100), "een.png");
    const wxString twee = bewaarBeeld(verloop(100, 100), "twee.png");
    // The name ends in .png but the content is text, so it can only be refused by trying to read
    // it.
    const wxString geenBeeld = wxString::FromUTF8(MorvikTest::nieuweMap("tekst")) + "/niets.png";
    {
        // The inner block closes the file, so its content is written out before the editor reads
        // it.
        wxFile f(geenBeeld, wxFile::write);
        f.Write(wxS("this is no picture"));
    }
    auto d = maak(pakket("SO8"));
    LogVanger log;
    EXPECT_EQ(toonModaal(*d, [&] {
                  auto* doel = d->plaatje->GetDropTarget();
                  ASSERT_NE(doel, nullptr);
                  // The cast allows OnDropFiles to be called directly, without a real drag; it
                  // holds only while the editor's drop target is a wxFileDropTarget.
                  auto* bestanden = static_cast<wxFileDropTarget*>(doel);
                  wxArrayString beide;
                  beide.Add(een);
                  beide.Add(twee);
                  // Two pictures are refused together, with a single warning, rather than one of
                  // them being picked.
                  EXPECT_FALSE(bestanden->OnDropFiles(10, 10, beide));
                  EXPECT_EQ(log.aantal(wxLOG_Warning), 1u);
                  EXPECT_TRUE(log.bevat(wxS("Only one image at a time can be dropped for processing.")));
                  EXPECT_EQ(d->afbeeldingAanwezig, 0);
                  EXPECT_FALSE(isAan(d.get(), wxID_OK));

                  // The array is built from a count and a pointer to the first string, so this is
                  // a drop of one file.
                  EXPECT_FALSE(bestanden->OnDropFiles(10, 10, wxArrayString(1, &geenBeeld)));
                  EXPECT_TRUE(log.bevat(wxS("The provided image could not be used.")));
                  EXPECT_EQ(d->afbeeldingAanwezig, 0);

                  // One picture: taken, and a second drop replaces it even
                  // while Open waits for Clear.
                  EXPECT_TRUE(bestanden->OnDropFiles(10, 10, wxArrayString(1, &een)));
                  // 200 by 100 is doubled to fill the width of 400; the square of 100 below
                  // becomes 400 by 400. The differing heights show that the second drop really
                  // replaced the first.
                  EXPECT_EQ(getoond(*d), wxSize(400, 200));
                  EXPECT_FALSE(isAan(d.get(), wxID_OPEN));
                  EXPECT_TRUE(bestanden->OnDropFiles(10, 10, wxArrayString(1, &twee)));
                  EXPECT_EQ(getoond(*d), wxSize(400, 400));
                  EXPECT_TRUE(klik(d.get(), wxID_OK));
              }),
              wxID_OK);
    // The last picture dropped is the one handed back.
    EXPECT_EQ(d->geefVasteWaarde().afbeelding.GetSize(), wxSize(400, 400));
}

TEST_F(VasteWaardeEditor, OpslaanAlsSteltDeNaamVoor)
{
    VasteWaarde dip = pakket("DIP8");
    // Shown at half size, 400 by 100, which is also the size the saved files must have.
    dip.zetAfbeelding(verloop(800, 200));
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("opslaan"));
    auto d = maak(dip);
    LogVanger log;
    toonModaal(*d, [&] {
        wxString voorstel;
        // KiesBestand puts the name the file dialog proposes into voorstel, and then answers with
        // a path of its own.
        wxTEST_DIALOG(EXPECT_TRUE(klik(d.get(), wxID_SAVEAS)), KiesBestand(map + "/x.tiff", wxID_OK, &voorstel));
        // The proposal is the record's name, without an extension.
        EXPECT_EQ(voorstel, "DIP8");
        // A name without an extension gets the chosen filter's (PNG first).
        wxTEST_DIALOG(EXPECT_TRUE(klik(d.get(), wxID_SAVEAS)), KiesBestand(map + "/zonder"));
        klik(d.get(), wxID_CANCEL);
    });
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    wxImage tiff;
    // The format is given explicitly, so a PNG written under the .tiff name would fail to load.
    ASSERT_TRUE(tiff.LoadFile(map + "/x.tiff", wxBITMAP_TYPE_TIFF));
    EXPECT_EQ(tiff.GetSize(), wxSize(400, 100));
    wxImage png;
    // The extension was added to the path: the answer was "zonder", the file on disk is
    // "zonder.png".
    ASSERT_TRUE(png.LoadFile(map + "/zonder.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(png.GetSize(), wxSize(400, 100));
    // Saving remembers its folder just as opening does.
    EXPECT_EQ(app.geefLaatsteDataPad(), map);
}

TEST_F(VasteWaardeEditor, ZoekenOpentDeLinkAlleenMetBrowser)
{
    // Declared before the editor, which gets a pointer to it, and therefore destroyed after it.
    NepLinkVenster venster;
    VasteWaarde dip = pakket("DIP8");
    dip.websiteurl = wxS("https://example.org/dip8");
    auto d = maak(dip, &venster);
    toonModaal(*d, [&] {
        EXPECT_TRUE(klik(d.get(), wxID_FIND));
        // Switched while the dialog is up: Find has to follow the current answer, not the one from
        // when the dialog was opened.
        venster.browser = 0;
        EXPECT_FALSE(isAan(d.get(), wxID_FIND));
        venster.browser = 1;
        // With the browser back on, an empty URL alone must be enough to switch Find off.
        d->urlVeld->Clear();
        EXPECT_FALSE(isAan(d.get(), wxID_FIND));
        klik(d.get(), wxID_CANCEL);
    });
    // Exactly one link, passed on unchanged: the later checks only look at the button.
    EXPECT_EQ(venster.geopend, Teksten{"https://example.org/dip8"});

    // Without the window's browser (a plain frame, today's window) Find is off.
    auto zonder = maak(dip);
    toonModaal(*zonder, [&] {
        EXPECT_FALSE(isAan(zonder.get(), wxID_FIND));
        klik(zonder.get(), wxID_CANCEL);
    });
}

TEST_F(VasteWaardeEditor, Schermafdruk)
{
    VasteWaarde dip = pakket("DIP8");
    dip.websiteurl = wxS("https://example.org/dip8");
    dip.beschrijving = wxS("Dual in-line package, 8 pins.");
    dip.zetAfbeelding(verloop(600, 300));
    auto d = maak(dip);
    toonModaal(*d, [&] {
        // Nothing set the type here, so this is how the stored record's own type is shown.
        EXPECT_EQ(d->soortKeuze->GetStringSelection(), "All types");
        EXPECT_LE(d->GetSize().x, 800);
        EXPECT_LE(d->GetSize().y, 600);
        EXPECT_FALSE(schermafdruk(d.get(), wxS("bewerkVasteWaardeDialoog.png")).empty());
        klik(d.get(), wxID_CANCEL);
    });
    // The second picture shows the editor for a record to which this test gives no image.
    auto leeg = maak(pakket("SO8"));
    toonModaal(*leeg, [&] {
        EXPECT_FALSE(schermafdruk(leeg.get(), wxS("bewerkVasteWaardeDialoogLeeg.png")).empty());
        klik(leeg.get(), wxID_CANCEL);
    });
}
}
