// The rich-text drop target: text, bitmaps and files dropped on a field,
// with the questions answered through wx/testing.h. The drag itself is
// replaced by handing the data object the bytes a drag would deliver.
#include "desktopRichTekst.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Delivers prepared data instead of reading a real drag.
    class ProefDropping : public ZembrelRichDropping
    {
    public:
        using ZembrelRichDropping::ZembrelRichDropping;

        // The stored format and bytes are what GetData() hands over at the next drop. It also sets
        // gelukt, so a test that wants a failing fetch must clear the flag after this call, not
        // before.
        void geef(const wxDataFormat& f, const std::string& b)
        {
            formaat = f;
            bytes = b;
            gelukt = true;
        }
        // The length passed on is the number of UTF-8 bytes, not of characters: the euro sign
        // counts for three.
        void geefTekst(const wxString& tekst) { geef(wxDataFormat(wxDF_UNICODETEXT), tekst.utf8_string()); }
        void geefBestanden(const std::vector<wxString>& paden)
        {
            std::string uris;
            for (const wxString& p : paden)
                uris += "file://" + p.utf8_string() + "\r\n";
            geef(wxDataFormat(wxDF_FILENAME), uris);
        }
        void geefBitmap(const wxImage& beeld)
        {
            // PNG keeps the exact pixel size, and the tests around the limit depend on that. The
            // string gets its full length first because CopyTo() writes into existing storage.
            wxMemoryOutputStream uit;
            beeld.SaveFile(uit, wxBITMAP_TYPE_PNG);
            std::string png(uit.GetLength(), '\0');
            uit.CopyTo(&png[0], png.size());
            geef(wxDataFormat(wxDF_BITMAP), png);
        }

        bool GetData() override
        {
            // The byte count goes along, so zero bytes inside a PNG do not end the data. With
            // gelukt false the data object is left untouched.
            return gelukt && GetDataObject()->SetData(formaat, bytes.size(), bytes.data());
        }

        // Public so that a test can make the fetch fail. It starts false: a target that was given
        // nothing refuses.
        bool gelukt = false;

    private:
        wxDataFormat formaat;
        std::string bytes;
    };

    class RichDroppingTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            frame = new wxFrame(nullptr, wxID_ANY, "drop", wxDefaultPosition, wxSize(500, 400));
            veld = new wxRichTextCtrl(frame, wxID_ANY);
            // The image sizes in the tests are chosen around this limit of 400 by 400; changing it
            // changes which drops ask a question.
            dropping = new ProefDropping(veld, wxSize(400, 400));
            veld->SetDropTarget(dropping); // the field owns it
            map = wxString::FromUTF8(MorvikTest::nieuweMap("drop"));
        }
        void TearDown() override
        {
            frame->Destroy();
            // Destroy() only schedules the deletion of a frame; the events let it happen before
            // the next test starts.
            MorvikTest::verwerkEvents(20);
        }

        // Sizes of the images in the field, in order.
        std::vector<wxSize> afbeeldingen() const
        {
            // Looks two levels deep: the children of the buffer, then the images directly inside
            // each. The size comes from decoding the stored picture, so a wrong scaling shows up
            // here even if the field would display it at some other size.
            std::vector<wxSize> maten;
            wxRichTextObjectList::compatibility_iterator p = veld->GetBuffer().GetChildren().GetFirst();
            for (; p; p = p->GetNext())
            {
                auto* alinea = dynamic_cast<wxRichTextCompositeObject*>(p->GetData());
                if (!alinea)
                    continue;
                for (auto k = alinea->GetChildren().GetFirst(); k; k = k->GetNext())
                {
                    auto* plaatje = dynamic_cast<wxRichTextImage*>(k->GetData());
                    if (!plaatje)
                        continue;
                    wxImage beeld;
                    plaatje->GetImageBlock().Load(beeld);
                    maten.push_back(beeld.GetSize());
                }
            }
            return maten;
        }

        wxString schrijf(const wxString& naam, const std::string& inhoud)
        {
            // Writes inhoud by its size, so embedded zero bytes reach the file. The wxFile closes
            // when the function returns, before the caller uses the path.
            wxString pad = map + "/" + naam;
            wxFile f(pad, wxFile::write);
            f.Write(inhoud.data(), inhoud.size());
            return pad;
        }

        wxString schrijfPng(const wxString& naam, int breedte, int hoogte)
        {
            wxString pad = map + "/" + naam;
            wxImage beeld(breedte, hoogte);
            beeld.SetRGB(wxRect(0, 0, breedte, hoogte), 20, 120, 200);
            beeld.SaveFile(pad, wxBITMAP_TYPE_PNG);
            return pad;
        }

        wxFrame* frame = nullptr;
        wxRichTextCtrl* veld = nullptr;
        ProefDropping* dropping = nullptr;
        wxString map;
    };
}

TEST_F(RichDroppingTest, TekstWordtAchteraanToegevoegdAlsVerplaatsing)
{
    veld->SetValue("abc");
    veld->SetInsertionPoint(1);
    dropping->geefTekst(wxString(L"Z\u00FCrich \u20AC"));
    EXPECT_TRUE(dropping->OnDrop(5, 5));
    EXPECT_EQ(veld->GetValue(), wxString(L"abcZ\u00FCrich \u20AC"));
    // The suggested result is the opposite of the expected one, here and in the Ctrl case below,
    // which shows that it is not simply handed back.
    EXPECT_EQ(dropping->OnData(5, 5, wxDragCopy), wxDragMove);

    // With Ctrl held the drop is a copy (where the X server lets us hold it).
    wxUIActionSimulator simulator;
    simulator.KeyDown(WXK_CONTROL);
    MorvikTest::verwerkEvents(50);
    if (wxGetKeyState(WXK_CONTROL))
    {
        EXPECT_TRUE(dropping->OnDrop(5, 5));
        EXPECT_EQ(dropping->OnData(5, 5, wxDragMove), wxDragCopy);
    }
    // Released outside the if, otherwise Ctrl could stay down for the tests that follow.
    simulator.KeyUp(WXK_CONTROL);
    MorvikTest::verwerkEvents(50);

    // Data that cannot be fetched: nothing dropped.
    dropping->gelukt = false;
    EXPECT_FALSE(dropping->OnDrop(5, 5));
    EXPECT_EQ(dropping->OnData(5, 5, wxDragMove), wxDragError);
}

TEST_F(RichDroppingTest, BitmapGrensEnVraag)
{
    {
        // Exactly the limit: no question.
        wxTestingModalHook geenVragen;
        dropping->geefBitmap(wxImage(400, 400));
        EXPECT_TRUE(dropping->OnDrop(1, 1));
        geenVragen.CheckUnmetExpectations();
    }
    bool resultaat = false;
    // One pixel too wide is enough for the question, although the height is exactly at the limit.
    dropping->geefBitmap(wxImage(401, 400));
    wxTEST_DIALOG(resultaat = dropping->OnDrop(1, 1), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_TRUE(resultaat);
    dropping->geefBitmap(wxImage(300, 800));
    wxTEST_DIALOG(resultaat = dropping->OnDrop(1, 1), wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_TRUE(resultaat);
    dropping->geefBitmap(wxImage(1000, 500));
    wxTEST_DIALOG(resultaat = dropping->OnDrop(1, 1), wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_TRUE(resultaat);

    // No: own size; Yes: inside the limit with the aspect ratio kept.
    const std::vector<wxSize> verwacht = {wxSize(400, 400), wxSize(401, 400), wxSize(150, 400), wxSize(400, 200)};
    EXPECT_EQ(afbeeldingen(), verwacht);

    // A limit of -1 never makes an image large in that dimension.
    ProefDropping* vrij = new ProefDropping(veld, wxSize(-1, 100));
    // The field deletes its former target here, so dropping must not be used below this line.
    veld->SetDropTarget(vrij);
    wxTestingModalHook geenVragen;
    vrij->geefBitmap(wxImage(3000, 100));
    EXPECT_TRUE(vrij->OnDrop(1, 1));
    geenVragen.CheckUnmetExpectations();

    LogVanger log;
    wxBitmap ongeldig;
    // Called directly, because a bitmap without data cannot be delivered through geefBitmap().
    EXPECT_FALSE(vrij->OnDropBitmap(0, 0, ongeldig));
    EXPECT_EQ(log.aantal(wxLOG_Warning), 1u);
    EXPECT_TRUE(log.bevat("The dropped image cannot be processed by the application."));
}

TEST_F(RichDroppingTest, BeeldOntbrekendEnTekstBestand)
{
    const wxString png = schrijfPng("rood.png", 500, 300);
    const wxString tekst = schrijf("notitie.txt", "Eerste regel\r\nZ\xC3\xBCrich \xE2\x82\xAC");
    const wxString weg = map + "/bestaat-niet.txt";

    // The image goes in (large: scaled on Yes), then the erase question.
    dropping->geefBestanden({png, weg, tekst});
    // Starts as the opposite of what is expected, so the check below cannot pass on the initial
    // value.
    bool resultaat = true;
    // The expectations are met in order: the first Yes scales the 500x300 image, the second erases
    // the field for the text file.
    wxTEST_DIALOG(resultaat = dropping->OnDrop(0, 0), wxExpectModal<wxMessageDialog>(wxYES),
                  wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_FALSE(resultaat); // the missing file
    // The text file came after the image and replaced the whole content, the image included.
    EXPECT_TRUE(afbeeldingen().empty());
    EXPECT_EQ(veld->GetValue(), wxString(L"Eerste regel\nZ\u00FCrich \u20AC"));

    // No to the erase question: unchanged, still accepted.
    veld->SetValue("houden");
    dropping->geefBestanden({tekst});
    wxTEST_DIALOG(resultaat = dropping->OnDrop(0, 0), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_TRUE(resultaat);
    EXPECT_EQ(veld->GetValue(), wxS("houden"));

    // An empty field is loaded without asking; the image keeps its size
    // when the question is answered No.
    veld->Clear();
    // The order is reversed here: the text comes first into an empty field, so the only question
    // is the one about the image size.
    dropping->geefBestanden({tekst, png});
    wxTEST_DIALOG(resultaat = dropping->OnDrop(0, 0), wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_TRUE(resultaat);
    EXPECT_EQ(afbeeldingen(), std::vector<wxSize>{wxSize(500, 300)});
}

TEST_F(RichDroppingTest, OnbruikbareBestanden)
{
    LogVanger log;
    // The literal is split after \x7f because the E of ELF would otherwise be read as another hex
    // digit. The length of 8 is given because of the zero bytes.
    const wxString binair = schrijf("100%s%n.bin", std::string("\x7f" "ELF\0\0\x01\x02", 8));
    const wxString kapotBeeld = schrijf("kapot.png", "\x89PNG\r\n\x1a\n rest is missing");
    veld->SetValue("blijft");
    wxArrayString bestanden;
    bestanden.Add(binair);
    bestanden.Add(kapotBeeld);
    bestanden.Add(map); // a folder is not a file
    wxTestingModalHook geenVragen;
    EXPECT_FALSE(dropping->OnDropFiles(0, 0, bestanden));
    geenVragen.CheckUnmetExpectations();
    EXPECT_EQ(veld->GetValue(), wxS("blijft"));
    // Three unusable entries give one error, and it names the first. The ASSERT also guards the
    // index 0 below.
    ASSERT_EQ(log.aantal(wxLOG_Error), 1u) << log.alles();
    const LogVanger::Regel& fout = log.regels()[0];
    EXPECT_EQ(fout.herkomst, wxS("ZembrelRichDropping::OnDropFiles"));
    // The path is shown as it is, '%' signs included.
    EXPECT_EQ(fout.tekst, "The dropping of the file \"" + binair +
                              "\" could not be processed by the dialog window.\nOnly image files (png,jpeg) or "
                              "text files are supported.");

    // A picture that claims too many pixels is refused before decoding.
    log.wis();
    // A PNG signature and an IHDR chunk without its checksum: 8 + 4 + 4 + 13 = 29 bytes. Width and
    // height are both 0x7530, or 30000, which claims 900 million pixels in a tiny file.
    std::string reus("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x02\0\0\0", 29);
    const wxString reuzenBeeld = schrijf("reus.png", reus);
    wxArrayString groot;
    groot.Add(reuzenBeeld);
    EXPECT_FALSE(dropping->OnDropFiles(0, 0, groot));
    geenVragen.CheckUnmetExpectations();
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
    EXPECT_TRUE(log.bevat(reuzenBeeld));
    EXPECT_EQ(veld->GetValue(), wxS("blijft"));

    wxArrayString leeg;
    // An empty list counts as accepted and leaves the field alone.
    EXPECT_TRUE(dropping->OnDropFiles(0, 0, leeg));
    EXPECT_EQ(veld->GetValue(), wxS("blijft"));
}

TEST_F(RichDroppingTest, Schermafdruk)
{
    veld->SetValue("Description of the part. ");
    // Well inside the limit, so no question holds up the test.
    dropping->geefBitmap(wxImage(wxSize(60, 40), true));
    EXPECT_TRUE(dropping->OnDrop(0, 0));
    frame->Show();
    MorvikTest::verwerkEvents(200);
    wxString uit;
    // Without the variable the picture goes to the test's own folder.
    if (!wxGetEnv("MORVIK_SCHERMAFDRUKKEN", &uit))
        uit = map;
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(frame, uit + "/richdropping.png"));
}
}
