// The image viewer on a plain frame, with a fake main window: storing with
// and without the size question, the unsaved-picture question and its
// deferred store, read-only use, the size choice and the other commands,
// drops, open, print and drag; checked in the database and on screen.

#include "verzamelingDialoogProef.h"

#include "desktopFunkties.h"
#include "dialoogProef.h"
#include "logvanger.h"
#include "toonKomponentAfbeeldingHaak.h"
#include "toonkomponentafbeelding.h"

#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/numdlg.h>
#include <wx/spinctrl.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

namespace MORVIK_PROEF_BESTAND
{

using LezersProef::s;
using namespace VerzamelingDialoogProef;

namespace
{
    // The main window as the viewer sees it: stores as the window does
    // and, like the window's reload, clears the viewer.
    class NepHoofdVenster : public ToonKomponentAfbeeldingHaak
    {
    public:
        explicit NepHoofdVenster(MorvikApplikatie& app) : app(app) {}
        // Counts the call before anything can fail, so the counter tells how often the viewer
        // asked, not how often a store succeeded. Returns 2 when no transaction could be started,
        // otherwise the result of veranderAfbeelding, where 0 is success.
        int veranderOnderdeelAfbeelding(const wxImage& afbeelding, const Komponent& komponent) override
        {
            ++opgeslagen;
            if (app.beginTransaktie() != 0)
                return 2;
            // Only a failure is rolled back. After a success nothing is committed here; the
            // fixture's opgeslagen() reads the picture back through the same app.
            const int resultaat = app.veranderAfbeelding(komponent, 0, afbeelding, 0);
            if (resultaat != 0)
                app.rollbackTransaktie();
            return resultaat;
        }
        int verwijderAfbeeldingInHuidigeSelektie() override { ++verwijderd; return 0; }
        void herlaadGrid() override
        {
            // The selection goes off before the picture is cleared. Because of this a test that
            // stores a picture has to call zetKomponentGeselekteerd(true) again before it can rely
            // on a selected item.
            ++herladen;
            if (vertoning)
            {
                vertoning->zetKomponentGeselekteerd(false);
                vertoning->toonGeenAfbeelding(false);
            }
        }
        // Switches visibility both ways, so a call for a visible viewer hides it.
        // SluitenVraagtEnVerbergt depends on that: the window disappears through this call.
        void schakelAfbeeldingVertoning() override
        {
            ++geschakeld;
            if (vertoning)
                vertoning->Show(!vertoning->IsShown());
        }
        int32_t geefViewModus() const override { return modus; }
        wxSize geefHerschalingGrootte() const override { return herschaling; }

        MorvikApplikatie& app;
        // Not owned: bouw() sets it and the fixture's TearDown destroys the window. It is null
        // until then, hence the checks before each use above.
        ToonKomponentAfbeelding* vertoning = nullptr;
        int opgeslagen = 0, verwijderd = 0, herladen = 0, geschakeld = 0;
        int32_t modus = 0;
        // A zero size stands for automatic rescaling being switched off. Groottekeuze tests that
        // first, then sets (80, 0), where the zero height is filled in from the proportions of the
        // picture.
        wxSize herschaling{0, 0};
    };

    // Makes members of the viewer callable from the tests, so that a picture can be offered and a
    // drag started without a clipboard, file or mouse.
    class ProefVertoning : public ToonKomponentAfbeelding
    {
    public:
        using ToonKomponentAfbeelding::ToonKomponentAfbeelding;
        using ToonKomponentAfbeelding::neemAfbeeldingOp;
        using ToonKomponentAfbeelding::startSleep;
    };

    // The number dialog answered with a number typed into its spin control.
    class GeefGetal : public wxExpectModalBase<wxNumberEntryDialog>
    {
    public:
        explicit GeefGetal(long getal, int antwoord = wxID_OK) : getal(getal), antwoord(antwoord) {}

    protected:
        // The spin control is looked up by type among the direct children of the dialog. The
        // returned value becomes the result of ShowModal, as no real modal loop runs under
        // wxTEST_DIALOG.
        int OnInvoked(wxNumberEntryDialog* dialoog) const override
        {
            for (wxWindow* kind : dialoog->GetChildren())
                if (auto* spin = dynamic_cast<wxSpinCtrl*>(kind))
                    spin->SetValue(static_cast<int>(getal));
            return antwoord;
        }

    private:
        long getal;
        int antwoord;
    };

    class VertoningTest : public VerzamelingDialoogTest
    {
    protected:
        void SetUp() override
        {
            VerzamelingDialoogTest::SetUp();
            // The fixed sort order makes A and B the same two items in every run. The count is
            // asserted before indexing, and a fatal failure in SetUp keeps the test body from
            // running.
            ASSERT_EQ(app.geefKomponentenVanLabel(wxS("Parts"), items, wxS(" order by 1 asc")), 0);
            ASSERT_EQ(items.GetCount(), 3u);
            A = items[0];
            B = items[1];
        }

        void TearDown() override
        {
            if (vertoning)
                vertoning->Destroy();
            // A top-level window that is told to Destroy() goes away only once events are
            // processed. Doing that here lets the viewer disappear before the base class cleans
            // up.
            MorvikTest::verwerkEvents(20);
            VerzamelingDialoogTest::TearDown();
        }

        // Call this first in a test, as vertoning is null before it, but after heropen() when the
        // test needs that. The fake main window learns of the viewer before it is shown, so its
        // callbacks can already reach it.
        ProefVertoning* bouw()
        {
            vertoning = new ProefVertoning(frame, &app, &haak);
            haak.vertoning = vertoning;
            vertoning->Show();
            MorvikTest::verwerkEvents(50);
            return vertoning;
        }

        // The stored picture of an item (invalid when it has none).
        wxImage opgeslagen(const Komponent& komponent)
        {
            wxImage beeld;
            // A nonzero result for whatever reason becomes an invalid image, so the tests need
            // only IsOk() to see that nothing can be read back.
            if (app.queryAfbeelding(komponent, 0, beeld) != 0)
                return wxImage();
            return beeld;
        }

        void menu(int id)
        {
            // The command goes straight to the viewer with the tool bar as its source. Whether the
            // tool is enabled is not looked at, so use isAan() or klik() where that matters.
            wxCommandEvent opdracht(wxEVT_MENU, id);
            opdracht.SetEventObject(vertoning->geefToolBar());
            vertoning->ProcessWindowEvent(opdracht);
        }

        void kiesGrootte(int positie)
        {
            wxChoice* keuze = vertoning->geefGrootteKeuze();
            // SetSelection sends no event by itself, so the event that a user's choice would give
            // is built and sent by hand.
            keuze->SetSelection(positie);
            wxCommandEvent gekozen(wxEVT_CHOICE, keuze->GetId());
            gekozen.SetInt(positie);
            gekozen.SetEventObject(keuze);
            keuze->GetEventHandler()->ProcessEvent(gekozen);
        }

        wxString tekst(int id)
        {
            auto* label = dynamic_cast<wxStaticText*>(vertoning->FindWindow(id));
            // A missing label gives a recognisable text instead of a null pointer, so the
            // comparison fails with a readable message.
            return label ? label->GetLabel() : wxString(wxS("<none>"));
        }

        // A picture whose TGA encoding has exactly that many whole kB.
        static wxImage tgaVan(unsigned int kiloBytes)
        {
            // Each row of an uncompressed TGA adds the same bytes: the
            // height follows from two encodings, and is checked.
            auto grootte = [](int hoogte) {
                // The type is set along with the encoding, so that the size measured here is that
                // of the format the viewer will be handed.
                wxImage beeld = vlak(200, hoogte, 90, 120, 150);
                beeld.SetType(wxBITMAP_TYPE_TGA);
                wxMemoryOutputStream strom;
                beeld.SaveFile(strom, wxBITMAP_TYPE_TGA);
                return static_cast<long>(strom.GetLength());
            };
            const long basis = grootte(1);
            const long perRij = grootte(2) - basis;
            // Two equal lengths mean that the encoding gave nothing usable. Stopping here avoids a
            // division by zero below, and the invalid image makes the caller's IsOk() assertion
            // fail.
            if (perRij <= 0)
                return wxImage();
            // Aims at the middle of the wanted kB. Suppose one row takes 618 bytes and each
            // further row 600: for 256 the target is 256500, (256500 - 618) / 600 gives 426, so
            // the height is 427 and the size 218 bytes past 256000.
            const long hoogte = 1 + (static_cast<long>(kiloBytes) * 1000 + 500 - basis) / perRij;
            wxImage beeld = vlak(200, static_cast<int>(hoogte), 90, 120, 150);
            beeld.SetType(wxBITMAP_TYPE_TGA);
            unsigned int kb = 0;
            // Rounding the height down can lose almost a whole row, which may be more than the 500
            // bytes of margin. The program's own size calculation therefore has the last word, and
            // a miss gives an invalid image.
            if (DesktopFunkties::berekenAfbeeldingGrootte(beeld, kb) != 0 || kb != kiloBytes)
                return wxImage();
            return beeld;
        }

        NepHoofdVenster haak{app};
        ProefVertoning* vertoning = nullptr;
        KomponentLijst items;
        Komponent A, B;
    };
}

// Pins the boundary from both sides: 256 kB is stored without a dialog, 257 kB only after Yes. The
// TGA type must survive the store, since the size in the question belongs to that encoding.
TEST_F(VertoningTest, OpslaanVraagtBovenDe256KB)
{
    bouw();
    vertoning->zetKomponentGeselekteerd(true);
    vertoning->zetKomponent(A);
    EXPECT_FALSE(DialoogProef::isAan(vertoning, ToonKomponentAfbeelding::ID_IMPORTEER)) << "nothing modified";

    const wxImage klein = tgaVan(256);
    const wxImage groot = tgaVan(257);
    ASSERT_TRUE(klein.IsOk());
    ASSERT_TRUE(groot.IsOk());

    ASSERT_TRUE(vertoning->neemAfbeeldingOp(klein));
    EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 1);
    ASSERT_TRUE(DialoogProef::isAan(vertoning, ToonKomponentAfbeelding::ID_IMPORTEER));
    GEEN_DIALOOG(DialoogProef::klik(vertoning, ToonKomponentAfbeelding::ID_IMPORTEER));
    EXPECT_EQ(opgeslagen(A).GetSize(), klein.GetSize());
    EXPECT_EQ(opgeslagen(A).GetType(), wxBITMAP_TYPE_TGA);
    EXPECT_EQ(haak.herladen, 1);

    ASSERT_TRUE(vertoning->neemAfbeeldingOp(groot));
    wxString vraag;
    // The first store ended in herlaadGrid, which switched the selection off. The item itself is
    // still A, as the last check of this test shows.
    vertoning->zetKomponentGeselekteerd(true);
    wxTEST_DIALOG(DialoogProef::klik(vertoning, ToonKomponentAfbeelding::ID_IMPORTEER),
                  BeantwoordBericht(wxID_NO, &vraag));
    EXPECT_TRUE(vraag.Contains(wxS("The shown image has a size of 257 KBytes."))) << s(vraag);
    EXPECT_EQ(opgeslagen(A).GetSize(), klein.GetSize()) << "No stores nothing";
    // No leaves the picture marked as modified, which is why the next click can ask the same
    // question again.
    EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 1);

    wxTEST_DIALOG(DialoogProef::klik(vertoning, ToonKomponentAfbeelding::ID_IMPORTEER), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(opgeslagen(A).GetSize(), groot.GetSize());
}

// Checks the type as well as the pixels: a picture marked as GIF comes back as PNG, whereas the
// TGA in the test above kept its own type.
TEST_F(VertoningTest, GifWordtAlsPngOpgeslagen)
{
    bouw();
    vertoning->zetKomponentGeselekteerd(true);
    vertoning->zetKomponent(A);
    wxImage gif = vlak(30, 20, 0, 0, 0);
    gif.SetType(wxBITMAP_TYPE_GIF);
    ASSERT_TRUE(vertoning->neemAfbeeldingOp(gif));
    GEEN_DIALOOG(DialoogProef::klik(vertoning, ToonKomponentAfbeelding::ID_IMPORTEER));
    const wxImage terug = opgeslagen(A);
    ASSERT_TRUE(terug.IsOk());
    EXPECT_EQ(terug.GetType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(terug.GetSize(), wxSize(30, 20));
}

// A modified picture can be left by choosing another item or by clearing the viewer. Both ask at
// once but store only when events are processed, so what the database holds is checked around
// verwerkEvents().
TEST_F(VertoningTest, VraagEnUitgesteldOpslaanVoorHetVorigeItem)
{
    bouw();
    // Modified A, then B without a picture: Yes stores for A, afterwards.
    vertoning->toonAfbeelding(vlak(60, 40, 10, 20, 30), A);
    ASSERT_TRUE(vertoning->neemAfbeeldingOp(vlak(50, 50, 200, 100, 0)));
    wxTEST_DIALOG(vertoning->zetKomponent(B), BeantwoordBericht(wxID_YES));
    EXPECT_EQ(s(vertoning->geefKomponent().naam), s(B.naam));
    EXPECT_FALSE(vertoning->heeftAfbeelding());
    EXPECT_FALSE(opgeslagen(A).IsOk()) << "the store waits until the caller is done";
    // By now the viewer already shows B. The waiting store must therefore have kept its own item
    // and picture; B still being empty afterwards shows that it did.
    GEEN_DIALOOG(MorvikTest::verwerkEvents(30));
    EXPECT_EQ(opgeslagen(A).GetSize(), wxSize(50, 50));
    EXPECT_EQ(opgeslagen(A).GetRed(5, 5), 200);
    EXPECT_FALSE(opgeslagen(B).IsOk());
    // One store gives one reload, and that reload clears the viewer. B is therefore chosen again
    // before the next part.
    EXPECT_EQ(haak.herladen, 1);

    // Modified B, then the window's reload clears the viewer: Yes stores B.
    vertoning->zetKomponent(B);
    ASSERT_TRUE(vertoning->neemAfbeeldingOp(vlak(20, 30, 0, 0, 240)));
    // The same two calls in the same order as herlaadGrid in the fake main window. Dropping the
    // selection first must not lose the question or the item the picture belongs to.
    wxTEST_DIALOG(
        {
            vertoning->zetKomponentGeselekteerd(false);
            vertoning->toonGeenAfbeelding(false);
        },
        BeantwoordBericht(wxID_YES));
    GEEN_DIALOOG(MorvikTest::verwerkEvents(30));
    EXPECT_EQ(opgeslagen(B).GetSize(), wxSize(20, 30));
    EXPECT_EQ(opgeslagen(A).GetSize(), wxSize(50, 50));

    // The empty item the window starts with is never asked about.
    ProefVertoning nieuw(frame, &app, nullptr);
    // This viewer has no hook and was never given an item. Its picture is new, yet there is
    // nothing to store it for, so clearing it must stay silent.
    nieuw.neemAfbeeldingOp(vlak(10, 10));
    GEEN_DIALOOG(nieuw.toonGeenAfbeelding(false));
}

TEST_F(VertoningTest, OngeldigBeeldToontDePlaatshouderVoorHetNieuweItem)
{
    bouw();
    vertoning->zetKomponentGeselekteerd(true);
    vertoning->toonAfbeelding(vlak(60, 40), A);
    // rfind with start position 0 matches only at the beginning, so this tests a prefix without
    // tying the test to the numbers that follow.
    ASSERT_EQ(s(tekst(ToonKomponentAfbeelding::ID_ORIGINELEGROOTTE)).rfind("Original size: ", 0), 0u);
    ASSERT_TRUE(vertoning->neemAfbeeldingOp(vlak(70, 70, 0, 255, 0)));
    LogVanger log;
    // The question concerns the green picture that was taken in for A. No discards it, and the
    // invalid image for B is then reported under B's name.
    wxTEST_DIALOG(vertoning->toonAfbeelding(wxImage(), B), BeantwoordBericht(wxID_NO));
    EXPECT_TRUE(log.bevat(wxString(B.naam) + wxS(":The image format is unsupported"))) << log.alles();
    EXPECT_FALSE(vertoning->heeftAfbeelding());
    // The placeholder has no size: not the previous picture's either.
    EXPECT_EQ(s(tekst(ToonKomponentAfbeelding::ID_ORIGINELEGROOTTE)), "No information available yet.");
    EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 0);
    EXPECT_FALSE(DialoogProef::isAan(vertoning, ToonKomponentAfbeelding::ID_IMPORTEER));
    // Nothing may reach the database by this route: neither the placeholder for B nor the
    // discarded picture for A, so both items are checked.
    GEEN_DIALOOG(DialoogProef::klik(vertoning, ToonKomponentAfbeelding::ID_IMPORTEER));
    EXPECT_FALSE(opgeslagen(B).IsOk());
    EXPECT_FALSE(opgeslagen(A).IsOk());
    // The same when an item without a picture is chosen.
    vertoning->toonAfbeelding(vlak(60, 40), A);
    GEEN_DIALOOG(vertoning->zetKomponent(B));
    EXPECT_EQ(s(tekst(ToonKomponentAfbeelding::ID_ORIGINELEGROOTTE)), "No information available yet.");
}

TEST_F(VertoningTest, AlleenLezen)
{
    // Reopening comes before bouw(), so that the viewer is built on the program in its read-only
    // state.
    heropen(true);
    bouw();
    vertoning->zetKomponentGeselekteerd(true);
    vertoning->toonAfbeelding(vlak(40, 20), A);
    menu(ToonKomponentAfbeelding::ID_ROTEER);
    // Changing the view is still possible: 40 x 20 turned a quarter becomes 20 x 40.
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(20, 40));
    EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 0) << "a rotation is no change to store";
    vertoning->neemAfbeeldingOp(vlak(30, 30));
    EXPECT_FALSE(DialoogProef::isAan(vertoning, ToonKomponentAfbeelding::ID_IMPORTEER));
    EXPECT_FALSE(DialoogProef::isAan(vertoning, wxID_REMOVE));
    // Since a picture could not be stored here anyway, leaving the item must not ask about the one
    // just taken in.
    GEEN_DIALOOG(vertoning->zetKomponent(B));
}

TEST_F(VertoningTest, SluitenVraagtEnVerbergt)
{
    bouw();
    vertoning->toonAfbeelding(vlak(60, 40), A);
    vertoning->neemAfbeeldingOp(vlak(30, 30));
    wxTEST_DIALOG(vertoning->Close(), BeantwoordBericht(wxID_NO));
    // Closing does not destroy the viewer but goes through the hook, whose fake hides it. The
    // object stays alive, and after No it still holds the modified picture.
    EXPECT_EQ(haak.geschakeld, 1);
    EXPECT_FALSE(vertoning->IsShown());
    EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 1);
    EXPECT_FALSE(opgeslagen(A).IsOk());
}

TEST_F(VertoningTest, Groottekeuze)
{
    bouw();
    vertoning->toonAfbeelding(vlak(200, 100), A);
    struct Geval
    {
        int positie;
        wxSize grootte;
    };
    // The order matters: after 10% the picture is 20 x 10, and 50% must then give 100 x 50 and not
    // 10 x 5. Each percentage is thus taken from the 200 x 100 original, never from the shown
    // picture.
    for (const Geval g : {Geval{2, {150, 75}}, Geval{5, {20, 10}}, Geval{3, {100, 50}}, Geval{4, {50, 25}}})
    {
        kiesGrootte(g.positie);
        EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), g.grootte) << g.positie;
        EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 1) << g.positie;
        EXPECT_EQ(vertoning->geefGrootteKeuze()->GetSelection(), g.positie) << "the choice keeps its entry";
    }
    EXPECT_TRUE(s(tekst(ToonKomponentAfbeelding::ID_GEWIJZIGDEGROOTTE)).find("Modified size:") == 0);

    kiesGrootte(ToonKomponentAfbeelding::GROOTTE_100);
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(200, 100));
    EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 0);
    wxTEST_DIALOG(kiesGrootte(ToonKomponentAfbeelding::GROOTTE_EIGEN), GeefGetal(100));
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(200, 100));
    EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 1) << "Custom 100 counts as a change";

    // Rotating, then 50%: from the original, unrotated.
    menu(ToonKomponentAfbeelding::ID_ROTEER);
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(100, 200));
    // Taken from the rotated picture, 50% would have been 50 x 100. The result 100 x 50 shows that
    // the rotation is dropped.
    kiesGrootte(3);
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(100, 50));
    // The tool applies the entry again; reset goes back.
    menu(wxID_UNDO);
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(200, 100));
    EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 0);
    // Undo restored the picture but left the choice at its 50% entry, so applying that entry again
    // gives 100 x 50.
    menu(ToonKomponentAfbeelding::ID_HERSCHAAL);
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(100, 50));

    // Auto rescale: off gives the warning and the resting entry; on scales.
    LogVanger log;
    kiesGrootte(ToonKomponentAfbeelding::GROOTTE_AUTO);
    EXPECT_TRUE(log.bevat(wxS("Morvik automatic resizing has not been activated. You cannot use this option.")));
    EXPECT_EQ(vertoning->geefGrootteKeuze()->GetSelection(), 0);
    // Only the width is given: 80 of 200 is a factor of 0.4, so the height becomes 40.
    haak.herschaling = wxSize(80, 0);
    kiesGrootte(ToonKomponentAfbeelding::GROOTTE_AUTO);
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(80, 40));

    // Refusals: a side that would not shrink, and more pixels than the bound.
    log.wis();
    // Undo removes the modified state. Without it the next toonAfbeelding would ask about the old
    // picture, outside any wxTEST_DIALOG.
    menu(wxID_UNDO);
    vertoning->toonAfbeelding(vlak(1, 40), B);
    // Entry 2 is 75%. A height of 40 could become 30, but a width of one pixel has no smaller
    // whole size, so the picture is refused and stays 1 x 40.
    kiesGrootte(2);
    EXPECT_TRUE(log.bevat(wxS("An error occurred. It was not possible to resize the image."))) << log.alles();
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(1, 40));
    log.wis();
    vertoning->toonAfbeelding(vlak(1200, 1000), A);
    // 1000% of 1200 x 1000 would be 12000 x 10000, or 120 million pixels. The refusal leaves the
    // picture and its unmodified state as they were.
    wxTEST_DIALOG(kiesGrootte(ToonKomponentAfbeelding::GROOTTE_EIGEN), GeefGetal(1000));
    EXPECT_TRUE(log.bevat(wxS("An error occurred. It was not possible to resize the image."))) << log.alles();
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(1200, 1000));
    EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 0);
}

TEST_F(VertoningTest, DropsEnOpenen)
{
    bouw();
    vertoning->toonAfbeelding(vlak(60, 40), A);
    // The target is taken from the window that shows the picture and called directly, so no real
    // drag from another program is needed.
    auto* doel = dynamic_cast<wxFileDropTarget*>(vertoning->FindWindow(ToonKomponentAfbeelding::ID_AFBEELDING)
                                                     ->GetDropTarget());
    ASSERT_NE(doel, nullptr);
    const wxString rood = bewaarPng(vlak(64, 32, 220, 0, 0), "rood.png");
    const wxString tekstBestand = schrijf("geen beeld.png", "just some text\n");

    LogVanger log;
    wxArrayString twee;
    twee.Add(rood);
    twee.Add(rood);
    EXPECT_FALSE(doel->OnDropFiles(0, 0, twee));
    EXPECT_TRUE(log.bevat(wxS("Only one image at a time can be dropped for processing.")));
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(60, 40));

    // The result is true although the file holds no image: accepting the drop and reading the
    // picture are separate outcomes, and the second is reported in the log.
    EXPECT_TRUE(doel->OnDropFiles(0, 0, wxArrayString(1, &tekstBestand)));
    EXPECT_TRUE(log.bevat(wxS("The image format is unsupported"))) << log.alles();
    EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 0);

    EXPECT_TRUE(doel->OnDropFiles(0, 0, wxArrayString(1, &rood)));
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(64, 32));
    EXPECT_EQ(vertoning->isAfbeeldingGewijzigd(), 1);
    EXPECT_NE(vertoning->geefLaatstGeladenPad().GetFullPath(), rood) << "a drop is not a load";

    // Open, answering the question about the dropped picture with No.
    const wxString blauw = bewaarPng(vlak(90, 45, 0, 0, 220), "blauw.png");
    // The expected dialogs are answered in this order: first the file is chosen, then the question
    // about the unsaved red picture comes. No gives it up for the blue one.
    wxTEST_DIALOG(DialoogProef::klik(vertoning, wxID_OPEN), KiesBestand(blauw), BeantwoordBericht(wxID_NO));
    EXPECT_EQ(vertoning->geefGetoondeAfbeelding().GetSize(), wxSize(90, 45));
    EXPECT_EQ(vertoning->geefLaatstGeladenPad().GetFullName(), wxS("blauw.png"));
    EXPECT_TRUE(s(tekst(ToonKomponentAfbeelding::ID_ORIGINELEGROOTTE)).find("Original size: ") == 0);
    EXPECT_TRUE(tekst(ToonKomponentAfbeelding::ID_ORIGINEELINFO).Contains(wxS("Size : 90 x 45 pixels")));
    DialoogProef::schermafdruk(vertoning, wxS("vertoning_geopend.png"));
}

TEST_F(VertoningTest, AfdrukkenEnBewaren)
{
    bouw();
    Komponent vreemd = A;
    // The name contains both a tag and text that already looks escaped. On the page the ampersand
    // must be escaped once more, so that the reader sees the name exactly as it is stored.
    vreemd.naam = wxS("<b>&amp;");
    vertoning->toonAfbeelding(vlak(40, 40), vreemd);
    wxString pagina;
    wxString paginaBestand;
    // Takes the place of the printing step. The page is read inside the callback because the file
    // and its directory are gone when the command returns; true reports that printing succeeded.
    vertoning->drukAfNaad = [&](const wxString& bestand) {
        paginaBestand = bestand;
        wxFFile(bestand).ReadAll(&pagina);
        return true;
    };
    menu(wxID_PRINT);
    EXPECT_TRUE(pagina.Contains(wxS("Morvik printed image")));
    EXPECT_TRUE(pagina.Contains(wxS("&lt;b&gt;&amp;amp;"))) << s(pagina);
    EXPECT_FALSE(pagina.Contains(wxS("<b>&amp;")));
    EXPECT_FALSE(paginaBestand.empty());
    EXPECT_FALSE(wxFileExists(paginaBestand)) << "the page goes once printed";
    EXPECT_FALSE(wxDirExists(wxFileName(paginaBestand).GetPath()));

    // Save As: the filter's extension for a name typed without one.
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("bewaard"));
    wxTEST_DIALOG(DialoogProef::klik(vertoning, wxID_SAVEAS), KiesBestand(map + wxS("/kopie")));
    wxImage terug;
    ASSERT_TRUE(terug.LoadFile(map + wxS("/kopie.png")));
    EXPECT_EQ(terug.GetSize(), wxSize(40, 40));
    // Saving does update the last used path, unlike a drop, and it records the name with the
    // extension that was added.
    EXPECT_EQ(vertoning->geefLaatstGeladenPad().GetFullName(), wxS("kopie.png"));
}

TEST_F(VertoningTest, SlepenBegintPasNaBeweging)
{
    bouw();
    vertoning->toonAfbeelding(vlak(60, 40), A);
    int gesleept = 0;
    wxDragResult antwoord = wxDragCopy;
    // Takes the place of the real drag, which would wait for the mouse. The answer is captured by
    // reference, so the cases below can change it without setting a new callback.
    vertoning->sleepNaad = [&](wxDataObject& data) {
        ++gesleept;
        EXPECT_TRUE(data.IsSupported(wxDataFormat(wxDF_BITMAP)));
        return antwoord;
    };
    wxWindow* plaatje = vertoning->FindWindow(ToonKomponentAfbeelding::ID_AFBEELDING);
    auto muis = [&](wxEventType soort, int x, bool ingedrukt) {
        wxMouseEvent event(soort);
        event.SetId(plaatje->GetId());
        event.SetEventObject(plaatje);
        event.m_x = x;
        event.m_y = 5;
        event.m_leftDown = ingedrukt;
        plaatje->GetEventHandler()->ProcessEvent(event);
    };
    LogVanger log;
    muis(wxEVT_LEFT_DOWN, 5, true);
    // One pixel of movement with the button down still counts as a click; the 35 pixels further
    // on, from 5 to 40, start a drag.
    muis(wxEVT_MOTION, 6, true);
    muis(wxEVT_LEFT_UP, 6, false);
    EXPECT_EQ(gesleept, 0) << "a click is no drag";
    muis(wxEVT_LEFT_DOWN, 5, true);
    muis(wxEVT_MOTION, 40, true);
    EXPECT_EQ(gesleept, 1);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u);

    struct Geval
    {
        wxDragResult resultaat;
        const char* bericht;
    };
    for (const Geval g : {Geval{wxDragNone, "The drop target did not accept the data"},
                          Geval{wxDragError, "Error when copying the image through \"drag and drop\""},
                          Geval{wxDragMove, "Could not complete \"drag and drop\" move operation."},
                          Geval{wxDragCancel, "Unknown behaviour encountered in \"drag and drop\""}})
    {
        log.wis();
        antwoord = g.resultaat;
        // Starts the drag without mouse events, as only the handling of its result matters here.
        // The log is emptied for each case, so a message cannot come from the one before.
        vertoning->startSleep();
        EXPECT_TRUE(log.bevat(wxString::FromUTF8(g.bericht))) << log.alles();
    }
}

TEST_F(VertoningTest, Schermafdruk)
{
    bouw();
    vertoning->zetKomponentGeselekteerd(true);
    vertoning->toonAfbeelding(vlak(120, 90, 30, 140, 200), A);
    vertoning->neemAfbeeldingOp(vlak(100, 80, 200, 120, 30));
    menu(wxID_ABOUT);
    vertoning->SetSize(vertoning->GetBestSize());
    EXPECT_LE(vertoning->GetSize().x, 800);
    EXPECT_LE(vertoning->GetSize().y, 600);
    const int onder = vertoning->geefOnderPaneel()->GetSize().y;
    // The 60 extra pixels must all go to the other side of the splitter, because the lower pane
    // has to keep the height measured just before.
    vertoning->SetSize(vertoning->GetSize() + wxSize(0, 60));
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(vertoning->geefOnderPaneel()->GetSize().y, onder) << "the lower pane keeps its height";
    // The names differ in directory as well as in file, and each must give a usable bitmap. An
    // unknown name gives an invalid one.
    for (const wxString& naam : {wxString(wxS("ikoon/icons8-fit_to_width.png")),
                                 wxString(wxS("../../../grafisch/ikonen/32x32/icons8-undo.png")),
                                 wxString(wxS("ikoon/icons8-broom.png")),
                                 wxString(wxS("afbeeldingen/No_image_available.png"))})
        EXPECT_TRUE(ToonKomponentAfbeelding::GetBitmapResource(naam).IsOk()) << s(naam);
    EXPECT_FALSE(ToonKomponentAfbeelding::GetBitmapResource(wxS("other.png")).IsOk());
    EXPECT_FALSE(DialoogProef::schermafdruk(vertoning, wxS("vertoning.png")).empty());
}
}
