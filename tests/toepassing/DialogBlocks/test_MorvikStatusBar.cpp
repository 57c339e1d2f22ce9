// The main window's status bar on a frame of its own, placed in the frame's
// sizer as the window places it: pictures, fields, centring and texts.
#include "MorvikStatusBar.h"
#include "guitest.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/language.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/tooltip.h>

#include <cstdlib>
#include <string>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // The part shared by all flag names. Pictures are looked up by the complete string, so this
    // relative path serves as a key and has to match to the letter.
    const std::string VLAG = "../../../swexternals/desktop/talen/vlaggen/24x24/icons8-";

    // Turns a picture into a string that can be compared or kept in a set: three colour bytes per
    // pixel, then one alpha byte per pixel if there is an alpha channel. A 24 by 24 picture gives
    // 1728 bytes, or 2304 with alpha. The bytes are copied, so the result outlives the image.
    std::string pixels(const wxBitmap& bitmap)
    {
        const wxImage beeld = bitmap.ConvertToImage();
        const size_t aantal = static_cast<size_t>(beeld.GetWidth()) * beeld.GetHeight();
        std::string uit(reinterpret_cast<const char*>(beeld.GetData()), aantal * 3);
        if (beeld.HasAlpha())
            uit.append(reinterpret_cast<const char*>(beeld.GetAlpha()), aantal);
        return uit;
    }

    // Works out where a picture's top left corner belongs when it is centred in a field. The
    // division drops the remainder: a field 31 wide and a picture 24 wide leave 7, so the picture
    // starts 3 pixels in.
    wxPoint verwachtMidden(MorvikStatusBar* balk, int veld, wxWindow* beeld)
    {
        wxRect vak;
        EXPECT_TRUE(balk->GetFieldRect(veld, vak));
        const wxSize grootte = beeld->GetSize();
        return wxPoint(vak.x + (vak.width - grootte.x) / 2, vak.y + (vak.height - grootte.y) / 2);
    }
}

// Shows a real frame with a panel above the status bar, so that the sizer, not the test, decides
// the bar's size. The bar is a child of the frame and goes with it; tests may use both pointers
// but must not delete either.
class MorvikStatusBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Morvik");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        frame->SetSizer(sizer);
        sizer->Add(new wxPanel(frame), 1, wxGROW);
        balk = new MorvikStatusBar(frame, MorvikStatusBar::ID, MorvikStatusBar::VENSTER_STIJL);
        // The field widths are set before the bar enters the sizer, so the first layout already
        // works with the window's six fields.
        balk->zetVensterVeldBreedtes();
        sizer->Add(balk, 0, wxGROW | wxTOP | wxBOTTOM, 1);
        // Fixes the width that the field test relies on; the panel takes up the remaining height.
        frame->SetClientSize(760, 200);
        frame->Show();
        frame->Layout();
        // Size and paint events arrive through the event loop. Without this pause a test could
        // read positions from before the layout.
        MorvikTest::verwerkEvents(100);
    }

    void TearDown() override
    {
        // Destroy only marks a top-level window for deletion. The events handled next let it
        // really disappear before the following test makes its own frame.
        frame->Destroy();
        MorvikTest::verwerkEvents(20);
    }

    wxFrame* frame = nullptr;
    MorvikStatusBar* balk = nullptr;
};

TEST(MorvikStatusBarPlaatjes, VijftienNamen)
{
    // Thirteen flags, which with the two access icons make the fifteen names expected below.
    const char* vlaggen[] = {"netherlands", "china_prc", "china_roc", "france", "germany", "great_britain", "israel",
                             "italy", "japan", "russian_federation", "south_korea", "spain", "sweden"};
    std::vector<std::string> namen = {"../../../grafisch/ikonen/24x24/icons8-locked.png",
                                      "../../../grafisch/ikonen/24x24/icons8-hand_with_pen.png"};
    for (const char* v : vlaggen)
        namen.push_back(VLAG + v + ".png");
    ASSERT_EQ(namen.size(), 15u);
    // A set keeps equal pictures once, so fifteen entries at the end prove that no two names give
    // the same picture.
    std::set<std::string> verschillend;
    for (const std::string& naam : namen)
    {
        SCOPED_TRACE(naam);
        const wxBitmap bitmap = MorvikStatusBar::GetBitmapResource(naam);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetSize(), wxSize(24, 24));
        verschillend.insert(pixels(bitmap));
    }
    EXPECT_EQ(verschillend.size(), 15u);

    // Near misses: another spelling, a different case, a shortened path, a missing name and an
    // empty string. Each must give an invalid bitmap and not some picture that resembles it.
    const char* onbekend[] = {
        "../../../swexternals/desktop/talen/vlaggen/24x24/great-britain.png", // the name used elsewhere
        "../../../swexternals/desktop/talen/vlaggen/24x24/icons8-Netherlands.png",
        "../../../swexternals/desktop/talen/vlaggen/24x24/icons8-russia.png", // the library's own name
        "../../../swexternals/desktop/talen/vlaggen/24x24/icons8-usa.png",
        "../../../GRAFISCH/ikonen/24x24/icons8-locked.png",
        "icons8-locked.png",
        "talen/vlaggen/24x24/netherlands.png",
        "../../../swexternals/desktop/talen/vlaggen/24x24/icons8-.png",
        "",
    };
    for (const char* naam : onbekend)
        EXPECT_FALSE(MorvikStatusBar::GetBitmapResource(naam).IsOk()) << naam;
}

TEST(MorvikStatusBarPlaatjes, MaakbaarBijKlasseNaam)
{
    // Works only if the class is registered with wxWidgets' run-time type information and has a
    // default constructor. The object has no window yet, which is why both picture pointers are
    // still null.
    wxObject* object = wxCreateDynamicObject("MorvikStatusBar");
    ASSERT_NE(object, nullptr);
    auto* balk = wxDynamicCast(object, MorvikStatusBar);
    ASSERT_NE(balk, nullptr);
    EXPECT_TRUE(balk->IsKindOf(wxCLASSINFO(wxStatusBar)));
    EXPECT_EQ(balk->geefTaalVlag(), nullptr);
    EXPECT_EQ(balk->geefToegangIkoon(), nullptr);
    // Without a window nothing is shown, and nothing breaks.
    balk->zetTaalVlag(wxLANGUAGE_DUTCH);
    balk->zetToegangIkoon(true);
    // Deleted by hand because it never got a parent that would do it; the bar made below belongs
    // to its frame.
    delete balk;

    // Made in two steps, as the toolkit does for a class made by name.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Morvik");
    auto* tweeStappen = wxDynamicCast(wxCreateDynamicObject("MorvikStatusBar"), MorvikStatusBar);
    ASSERT_NE(tweeStappen, nullptr);
    // Only the parent is passed, so the name, the id, the six fields and the tips style checked
    // next all come from the defaults of Create.
    ASSERT_TRUE(tweeStappen->Create(frame));
    EXPECT_EQ(tweeStappen->GetName(), "statusBar");
    EXPECT_EQ(tweeStappen->GetId(), 10001);
    EXPECT_EQ(tweeStappen->GetFieldsCount(), 6);
    ASSERT_NE(tweeStappen->geefTaalVlag(), nullptr);
    EXPECT_EQ(tweeStappen->geefTaalVlag()->GetId(), 10002);
    EXPECT_EQ(tweeStappen->geefToegangIkoon()->GetId(), 10092);
    EXPECT_TRUE(tweeStappen->HasFlag(wxSTB_SHOW_TIPS));
    frame->Destroy();
    MorvikTest::verwerkEvents(20);
}

TEST_F(MorvikStatusBarTest, VeldenOp760Pixels)
{
    // The numbers below hold only for this width, so the test stops here if the window manager
    // gave the frame another one.
    ASSERT_EQ(balk->GetSize().x, 760);
    ASSERT_EQ(balk->GetFieldsCount(), 6);
    wxRect vak[6];
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(balk->GetFieldRect(i, vak[i]));
    // The three shared fields are equal, give or take the rounding pixel,
    // and together fill what the fixed fields leave.
    EXPECT_NEAR(vak[3].width, vak[4].width, 1);
    EXPECT_NEAR(vak[4].width, vak[5].width, 1);
    // Three fields of more than 170 take over 510 of the 760 pixels, so the fixed fields may not
    // use up more than about 250.
    EXPECT_GT(vak[3].width, 170);
    EXPECT_LE(vak[5].GetRight(), 760);
    EXPECT_LT(vak[0].width, vak[2].width);
    // The fields must run strictly from left to right; equal starting points would mean a field
    // without width.
    EXPECT_TRUE(vak[0].x < vak[1].x && vak[1].x < vak[2].x && vak[2].x < vak[3].x && vak[3].x < vak[4].x &&
                vak[4].x < vak[5].x);
}

TEST_F(MorvikStatusBarTest, PlaatjesGecentreerdInHunVeld)
{
    wxStaticBitmap* vlag = balk->geefTaalVlag();
    wxStaticBitmap* toegang = balk->geefToegangIkoon();
    ASSERT_NE(vlag, nullptr);
    ASSERT_NE(toegang, nullptr);

    // With a single field (as while the bar is being built) there is no
    // field for each picture: nothing moves and nothing asserts.
    balk->SetFieldsCount(1);
    // Arbitrary places that centring would not produce, so any movement by the size handler shows
    // up.
    vlag->Move(3, 2);
    toegang->Move(5, 2);
    wxSizeEvent voor(balk->GetSize(), balk->GetId());
    voor.SetEventObject(balk);
    // ProcessEvent runs the handler at once, so the positions can be read on the next line without
    // waiting for the event loop.
    balk->GetEventHandler()->ProcessEvent(voor);
    EXPECT_EQ(vlag->GetPosition(), wxPoint(3, 2));
    EXPECT_EQ(toegang->GetPosition(), wxPoint(5, 2));

    // With the window's fields both sit in the middle of theirs.
    balk->zetVensterVeldBreedtes();
    wxSizeEvent na(balk->GetSize(), balk->GetId());
    na.SetEventObject(balk);
    balk->GetEventHandler()->ProcessEvent(na);
    EXPECT_EQ(vlag->GetPosition(), verwachtMidden(balk, 0, vlag));
    EXPECT_EQ(toegang->GetPosition(), verwachtMidden(balk, 1, toegang));

    // And they follow when the frame is resized.
    frame->SetClientSize(500, 200);
    frame->Layout();
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(vlag->GetPosition(), verwachtMidden(balk, 0, vlag));
    EXPECT_EQ(toegang->GetPosition(), verwachtMidden(balk, 1, toegang));
    wxRect vak0;
    balk->GetFieldRect(0, vak0);
    // Being centred is not enough: in a field that is too small the picture would stick out evenly
    // on both sides.
    EXPECT_TRUE(vak0.Contains(wxRect(vlag->GetPosition(), vlag->GetSize())));
}

TEST_F(MorvikStatusBarTest, ToegangIkoonEnTip)
{
    wxStaticBitmap* toegang = balk->geefToegangIkoon();
    ASSERT_NE(toegang, nullptr);
    ASSERT_NE(toegang->GetToolTip(), nullptr);
    // Until zetToegangIkoon has been called the tip only explains what the icon is for and claims
    // no status.
    EXPECT_EQ(toegang->GetToolTip()->GetTip(), "The current read/write status of the database.");
    EXPECT_EQ(balk->geefTaalVlag()->GetToolTip()->GetTip(), "The current user interface language.");

    balk->zetToegangIkoon(true);
    // Kept as bytes so that the later bitmaps can be compared by content; this is the picture for
    // read-only.
    const std::string slot = pixels(toegang->GetBitmap());
    EXPECT_TRUE(toegang->GetBitmap().IsOk());
    EXPECT_EQ(toegang->GetToolTip()->GetTip(), "Access is read-only.");
    // The background belongs to the access status too, so icon, tip and colour must change
    // together in both directions.
    EXPECT_EQ(balk->GetBackgroundColour(), wxColour(0, 200, 0));

    balk->zetToegangIkoon(false);
    EXPECT_TRUE(toegang->GetBitmap().IsOk());
    EXPECT_NE(pixels(toegang->GetBitmap()), slot);
    EXPECT_EQ(toegang->GetToolTip()->GetTip(), "Access is read and write.");
    EXPECT_EQ(balk->GetBackgroundColour(), wxColour(138, 255, 161));

    balk->zetToegangIkoon(true);
    // Going back must give the first picture again, which shows that the icon follows the argument
    // and does not simply alternate.
    EXPECT_EQ(pixels(toegang->GetBitmap()), slot);
}

TEST_F(MorvikStatusBarTest, TaalVlaggen)
{
    wxStaticBitmap* vlag = balk->geefTaalVlag();
    ASSERT_NE(vlag, nullptr);
    // Taken before any call to zetTaalVlag, so it is the flag the bar is created with.
    const std::string begin = pixels(vlag->GetBitmap()); // the Dutch flag

    balk->zetTaalVlag(wxLANGUAGE_DUTCH);
    ASSERT_TRUE(vlag->GetBitmap().IsOk());
    const std::string nl = pixels(vlag->GetBitmap());
    EXPECT_EQ(nl, begin);
    balk->zetTaalVlag(wxLANGUAGE_DUTCH_NETHERLANDS);
    EXPECT_EQ(pixels(vlag->GetBitmap()), nl);

    // English and every language without a flag of its own: the British flag.
    balk->zetTaalVlag(wxLANGUAGE_ENGLISH);
    ASSERT_TRUE(vlag->GetBitmap().IsOk());
    const std::string en = pixels(vlag->GetBitmap());
    EXPECT_NE(en, nl);
    // Includes the default language, a negative number and one far beyond the language table:
    // values without an entry must fall back as well and not fail.
    for (int taal : {static_cast<int>(wxLANGUAGE_ENGLISH_US), static_cast<int>(wxLANGUAGE_ZULU),
                     static_cast<int>(wxLANGUAGE_PORTUGUESE), static_cast<int>(wxLANGUAGE_DEFAULT), -5, 100000})
    {
        balk->zetTaalVlag(taal);
        ASSERT_TRUE(vlag->GetBitmap().IsOk()) << taal;
        EXPECT_EQ(pixels(vlag->GetBitmap()), en) << taal;
    }

    // Each language of the table shows a flag of its own.
    std::set<std::string> vlaggen = {nl, en};
    for (int taal : {wxLANGUAGE_CHINESE_CHINA, wxLANGUAGE_CHINESE_TAIWAN, wxLANGUAGE_FRENCH, wxLANGUAGE_GERMAN,
                     wxLANGUAGE_HEBREW, wxLANGUAGE_ITALIAN, wxLANGUAGE_JAPANESE, wxLANGUAGE_KOREAN, wxLANGUAGE_RUSSIAN,
                     wxLANGUAGE_SPANISH, wxLANGUAGE_SWEDISH})
    {
        balk->zetTaalVlag(taal);
        ASSERT_TRUE(vlag->GetBitmap().IsOk()) << taal;
        vlaggen.insert(pixels(vlag->GetBitmap()));
    }
    EXPECT_EQ(vlaggen.size(), 13u);
    // The regional codes give their language's flag.
    balk->zetTaalVlag(wxLANGUAGE_GERMAN);
    const std::string de = pixels(vlag->GetBitmap());
    balk->zetTaalVlag(wxLANGUAGE_GERMAN_GERMANY);
    EXPECT_EQ(pixels(vlag->GetBitmap()), de);
}

TEST_F(MorvikStatusBarTest, VeldTekstenZoalsZeZijn)
{
    // Percent signs and quotes have to appear literally. Used as a format string, this text would
    // ask for arguments that are not there.
    const wxString tekst = "100% done: %s %d items \"quoted\"";
    balk->zetVeldTekst(3, tekst);
    EXPECT_EQ(balk->GetStatusText(3), tekst);
    balk->zetVeldTekst(5, "A memory database running as process 42");
    EXPECT_EQ(balk->GetStatusText(5), "A memory database running as process 42");
    // Fields that do not exist are left alone.
    balk->zetVeldTekst(6, "weg");
    // Valid field numbers run from 0 to 5, so 6 and -1 lie just outside on either side. The loop
    // then checks that the text did not end up in another field.
    balk->zetVeldTekst(-1, "weg");
    for (int i = 0; i < balk->GetFieldsCount(); ++i)
        EXPECT_NE(balk->GetStatusText(i), "weg");
}

TEST_F(MorvikStatusBarTest, Schermafdruk)
{
    // Language, access and texts are all set here, so the picture does not depend on the bar's
    // initial state.
    balk->zetTaalVlag(wxLANGUAGE_DUTCH);
    balk->zetToegangIkoon(false);
    balk->zetVeldTekst(3, "The search resulted in 1234 items and took 12 ms.");
    balk->zetVeldTekst(4, "The database started up successfully with 1234 entries");
    balk->zetVeldTekst(5, "/home/user/Morvik/onderdelen.dbmk running as process 4242");
    // The changes are painted by the event loop; a picture taken straight away could still show
    // the old contents.
    MorvikTest::verwerkEvents(100);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(balk, wxString::FromUTF8(MorvikTest::nieuweMap("statusbalk")) + "/balk.png"));
    // Only when this variable names a folder are two extra pictures kept there, one for read and
    // write and one for read-only. Their results are not checked, so the outcome of the test rests
    // on the picture above.
    if (const char* bewaar = getenv("MORVIK_SCHERMAFDRUK_MAP"))
    {
        MorvikTest::bewaarSchermafdruk(balk, wxString::FromUTF8(bewaar) + "/statusbalk_rw.png");
        balk->zetTaalVlag(wxLANGUAGE_ENGLISH);
        balk->zetToegangIkoon(true);
        MorvikTest::verwerkEvents(100);
        MorvikTest::bewaarSchermafdruk(balk, wxString::FromUTF8(bewaar) + "/statusbalk_ro.png");
    }
}
}
