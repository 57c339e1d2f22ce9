// The collection picture gallery over the collection "Parts": what it
// lists and in which order, the full picture of a pick, an unknown label,
// switching collections, a stop in the thumbnail loop, and the Find button
// of the collection dialog through the real gallery.

#include "verzamelingDialoogProef.h"

#include "dialoogProef.h"
#include "logvanger.h"
#include "morvikVoortgang.h"
#include "nieuweverzameling.h"
#include "toonverzamelingenafbeeldingen.h"

#include <wx/choice.h>

namespace MORVIK_PROEF_BESTAND
{

using LevenscyclusProef::nieuweVerzameling;
using LezersProef::s;
using namespace VerzamelingDialoogProef;

namespace
{
    // Fixture whose gallery over "Parts" has exactly three entries: one picture for the collection
    // itself and one for each of the first two items. The third item stays without a picture, so
    // the tests can see that it is skipped.
    class GalerijTest : public VerzamelingDialoogTest
    {
    protected:
        void SetUp() override
        {
            VerzamelingDialoogTest::SetUp();
            // The sort on the first column fixes which item is items[0] and which is items[1]; the
            // pictures below and the expectations in the tests both depend on that order.
            ASSERT_EQ(app.geefKomponentenVanLabel(wxS("Parts"), items, wxS(" order by 1 asc")), 0);
            ASSERT_EQ(items.GetCount(), 3u);
            // The first two items get pictures of their own size and type;
            // the last one has none.
            wxImage eerste = vlak(120, 80, 250, 0, 0);
            // An image built in memory carries no file type, so it is set here; the first test
            // reads the JPEG type back from the gallery.
            eerste.SetType(wxBITMAP_TYPE_JPEG);
            ASSERT_EQ(app.veranderAfbeelding(items[0], 0, eerste, 1), 0);
            wxImage tweede = vlak(40, 160, 0, 0, 250);
            tweede.SetType(wxBITMAP_TYPE_PNG);
            ASSERT_EQ(app.veranderAfbeelding(items[1], 0, tweede, 1), 0);
            // The collection's own picture is green and 150 x 150, the items' are red and blue, so
            // one pixel is enough to tell which picture came back.
            Verzameling parts = app.geefVerzameling(1, wxS("Parts"), false);
            ASSERT_EQ(app.veranderAfbeelding(parts, vlak(150, 150, 0, 250, 0)), 0);
            app.commitTransaktie();
        }

        // Reads the labels in the order shown, so a test can check content and order together.
        static wxArrayString teksten(AfbeeldingListCtrl* lijst)
        {
            wxArrayString uit;
            for (long i = 0; i < lijst->GetItemCount(); ++i)
                uit.Add(lijst->GetItemText(i));
            return uit;
        }

        // Selects an entry as the user's click does.
        static void kies(ToonVerzamelingenAfbeeldingenDialoog& dialoog, long index)
        {
            AfbeeldingListCtrl* lijst = dialoog.geefAfbeeldingenLijst();
            lijst->SetItemState(index, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            // The event is also sent by hand, so the dialog's handler has run by the time kies
            // returns and a test can check the OK button right away.
            wxListEvent gekozen(wxEVT_LIST_ITEM_SELECTED, lijst->GetId());
            gekozen.m_itemIndex = index;
            gekozen.SetEventObject(lijst);
            lijst->GetEventHandler()->ProcessEvent(gekozen);
        }

        // In query order: index 0 has the red 120 x 80 picture, index 1 the blue 40 x 160 one,
        // index 2 none.
        KomponentLijst items;
    };
}

// The collection's picture takes entry 0, so the items shift by one: entry 1 is items[0] and entry
// 2 is items[1].
TEST_F(GalerijTest, VerzamelingsAfbeeldingEerstEnDeKeuzeIsHetVolleBeeld)
{
    ToonVerzamelingenAfbeeldingenDialoog dialoog(frame, &app, wxS("Parts"));
    const wxArrayString lijst = teksten(dialoog.geefAfbeeldingenLijst());
    ASSERT_EQ(lijst.size(), 3u) << "the item without a picture is left out, the others are kept";
    EXPECT_EQ(s(lijst[0]), "Parts");
    EXPECT_EQ(lijst[1], wxString(items[0].naam));
    EXPECT_EQ(lijst[2], wxString(items[1].naam));
    EXPECT_EQ(s(dialoog.geefVerzamelingKeuze()->GetStringSelection()), "Parts");
    EXPECT_FALSE(DialoogProef::isAan(&dialoog, wxID_OK)) << "nothing picked yet";

    const int antwoord = DialoogProef::toonModaal(dialoog, [&] {
        kies(dialoog, 1);
        EXPECT_TRUE(DialoogProef::isAan(&dialoog, wxID_OK));
        DialoogProef::schermafdruk(&dialoog, wxS("galerij.png"));
        DialoogProef::klik(&dialoog, wxID_OK);
    });
    EXPECT_EQ(antwoord, wxID_OK);
    // Closing the dialog does not destroy the object, so the pick can still be read after the
    // modal loop.
    const wxImage gekozen = dialoog.geefAfbeelding();
    ASSERT_TRUE(gekozen.IsOk());
    EXPECT_EQ(gekozen.GetSize(), wxSize(120, 80)) << "the full picture, not the 100 x 100 thumbnail";
    EXPECT_EQ(gekozen.GetType(), wxBITMAP_TYPE_JPEG);
    // A bound instead of the exact 250 leaves room for the loss of JPEG compression.
    EXPECT_GT(gekozen.GetRed(60, 40), 200);

    // Picking works outside the modal loop too, because kies hands the event straight to the
    // list's handler.
    kies(dialoog, 0);
    const wxImage verzameling = dialoog.geefAfbeelding();
    EXPECT_EQ(verzameling.GetSize(), wxSize(150, 150));
    EXPECT_GT(verzameling.GetGreen(75, 75), 200);
}

TEST_F(GalerijTest, OnbekendLabelEnEenAndereVerzameling)
{
    Verzameling herbs = nieuweVerzameling("Herbs");
    ASSERT_EQ(app.voegToeVerzameling(herbs, 1), 0);
    app.commitTransaktie();

    // The catcher must exist before the dialog is made, since the error is reported while the
    // constructor fills the list.
    LogVanger log;
    ToonVerzamelingenAfbeeldingenDialoog dialoog(frame, &app, wxS("No such collection"));
    EXPECT_TRUE(log.bevat(wxS("Collection image gallery: Error retrieving items from the database."))) << log.alles();
    EXPECT_EQ(dialoog.geefVerzamelingKeuze()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(dialoog.geefAfbeeldingenLijst()->GetItemCount(), 0);
    // An unknown label leaves nothing chosen, yet both collections, "Parts" and "Herbs", are
    // offered.
    EXPECT_EQ(dialoog.geefVerzamelingKeuze()->GetCount(), 2u);

    // The user picks "Parts", then an entry, then switches to "Herbs" (no
    // pictures at all): OK waits for a pick in the new content.
    wxChoice* keuze = dialoog.geefVerzamelingKeuze();
    // SetStringSelection sends no event of its own, so the choice event is sent by hand to make
    // the dialog reload.
    auto kiesVerzameling = [&](const char* label) {
        keuze->SetStringSelection(wxString::FromUTF8(label));
        wxCommandEvent gekozen(wxEVT_CHOICE, keuze->GetId());
        gekozen.SetEventObject(keuze);
        gekozen.SetInt(keuze->GetSelection());
        keuze->GetEventHandler()->ProcessEvent(gekozen);
    };
    kiesVerzameling("Parts");
    EXPECT_EQ(dialoog.geefAfbeeldingenLijst()->GetItemCount(), 3);
    kies(dialoog, 2);
    EXPECT_TRUE(DialoogProef::isAan(&dialoog, wxID_OK));
    kiesVerzameling("Herbs");
    EXPECT_EQ(dialoog.geefAfbeeldingenLijst()->GetItemCount(), 0);
    EXPECT_FALSE(DialoogProef::isAan(&dialoog, wxID_OK));
    kiesVerzameling("Parts");
    EXPECT_FALSE(DialoogProef::isAan(&dialoog, wxID_OK)) << "a reload selects nothing";
}

TEST_F(GalerijTest, StoppenInDeDuimnagelLus)
{
    // The stop comes at the first item's thumbnail step: only what was
    // collected before it, the collection picture, is listed.
    int stap = 0;
    wxString titel;
    // The listener is set before the dialog is made because the loop runs in its constructor.
    // Calls with a title are not counted and go on; of the others the first gives 1 and goes on,
    // the second gives 2 and returns false, which stops the loop.
    MorvikVoortgang::luisteraar = [&](const wxString& t, int, const wxString&) {
        if (!t.empty())
        {
            titel = t;
            return true;
        }
        return ++stap != 2;
    };
    ToonVerzamelingenAfbeeldingenDialoog dialoog(frame, &app, wxS("Parts"));
    // The listener refers to locals of this test, so it must be gone before they are.
    MorvikVoortgang::luisteraar = nullptr;
    EXPECT_EQ(s(titel), "An image gallery for \"Parts\" ");
    const wxArrayString lijst = teksten(dialoog.geefAfbeeldingenLijst());
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_EQ(s(lijst[0]), "Parts");
}

TEST_F(GalerijTest, VindInDeVerzamelingDialoogGebruiktDeGalerij)
{
    ASSERT_TRUE(MorvikDialoogHaken::geefAfbeeldingenGalerij()) << "the program opens the gallery itself";
    ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
    NieuweVerzameling verzameling(frame, &app, false);
    EXPECT_TRUE(aan(&verzameling, wxID_FIND));

    // The steps are registered first, because the click on Find returns only after the gallery has
    // closed.
    DialoogProef::bijVolgendeDialoog<ToonVerzamelingenAfbeeldingenDialoog>(
        [](ToonVerzamelingenAfbeeldingenDialoog& galerij) {
            EXPECT_EQ(s(galerij.geefVerzamelingKeuze()->GetStringSelection()), "Parts");
            kies(galerij, 2);
            DialoogProef::klik(&galerij, wxID_OK);
        });
    klik(&verzameling, wxID_FIND);
    EXPECT_EQ(verzameling.geefAfbeeldingGezet(), 1);
    const wxImage afbeelding = verzameling.geefVerzameling().afbeelding;
    // The 40 x 160 picture arrives as 150 x 150, the same size as the collection's green one, so
    // only the colour check below proves which was picked.
    EXPECT_EQ(afbeelding.GetSize(), wxSize(150, 150));
    EXPECT_GT(afbeelding.GetBlue(75, 75), 200) << "the blue picture of the second item";
}
}
