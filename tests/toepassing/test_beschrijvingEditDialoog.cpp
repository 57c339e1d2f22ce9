// The description editor, shown for real and typed into: OK only while the
// text differs from the one handed in, the text handed back verbatim.

#include "beschrijvingEditDialoog.h"

#include "dialoogProef.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace DialoogProef;

namespace
{
    // The using-declarations make the constructor, the heading and the text field public and
    // change no behaviour, so what is exercised here is the dialog's own code.
    class ProefDialoog : public BeschrijvingEditDialoog
    {
    public:
        using BeschrijvingEditDialoog::BeschrijvingEditDialoog;
        using BeschrijvingEditDialoog::kopTekst;
        using BeschrijvingEditDialoog::tekstVeld;
    };

    // Gives the UTF-8 bytes as a std::string, for traces and for comparisons that must hold byte
    // for byte.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }
}

class BeschrijvingEdit : public DialoogOpFrame
{
protected:
    // The constructor takes no texts, so both are assigned here, before toonModaal shows the
    // dialog. The dialog is a child of frame but owned by the returned pointer: it has to go
    // before the frame does, or it would be deleted twice.
    std::unique_ptr<ProefDialoog> maak(const wxString& kop, const wxString& tekst)
    {
        auto d = std::make_unique<ProefDialoog>(frame, 10000, wxS("View or edit the description"));
        d->komponentNaam = kop;
        d->beschrijving = tekst;
        return d;
    }
};

TEST_F(BeschrijvingEdit, OkAlleenNaEenEchteWijziging)
{
    // A text with CR LF among them: GTK's field may give the line ends back
    // in its own form, which is no change of the user's.
    for (const wxString& tekst : {wxString(wxS("1k resistor")), wxString(wxS("line 1\r\nline 2")), wxString()})
    {
        SCOPED_TRACE(s(tekst));
        auto d = maak(wxS("Item \"R1\" "), tekst);
        const int resultaat = toonModaal(*d, [&] {
            EXPECT_FALSE(isAan(d.get(), wxID_OK));
            // The x goes in at the very end, so that taking off the last character gives the
            // starting text again.
            d->tekstVeld->SetInsertionPointEnd();
            d->tekstVeld->WriteText(wxS("x"));
            EXPECT_TRUE(isAan(d.get(), wxID_OK));
            // Typed back: no change left, OK off again.
            const long eind = d->tekstVeld->GetLastPosition();
            // Positions count from 0 and the end is exclusive: "1k resistor" with the x has last
            // position 12, so 11 to 12 is the x alone.
            d->tekstVeld->Remove(eind - 1, eind);
            EXPECT_FALSE(isAan(d.get(), wxID_OK));
            // A click on a disabled OK must report false and leave the dialog open; Cancel is what
            // ends it.
            EXPECT_FALSE(klik(d.get(), wxID_OK));
            EXPECT_TRUE(klik(d.get(), wxID_CANCEL));
        });
        EXPECT_EQ(resultaat, wxID_CANCEL);
        // Compared with the original string, not the field's: for the CR LF text the \r must still
        // be there after Cancel.
        EXPECT_EQ(d->beschrijving, tekst);
    }
}

TEST_F(BeschrijvingEdit, LeegMakenEnRegeleindenKomenTerug)
{
    auto leeg = maak(wxS("Item \"R1\" "), wxS("1k resistor"));
    EXPECT_EQ(toonModaal(*leeg, [&] {
                  // Emptying a filled description counts as a change, so OK must come on and hand
                  // back an empty string.
                  leeg->tekstVeld->Clear();
                  EXPECT_TRUE(klik(leeg.get(), wxID_OK));
              }),
              wxID_OK);
    EXPECT_EQ(leeg->beschrijving, "");

    auto regels = maak(wxS("Item \"R1\" "), wxString());
    EXPECT_EQ(toonModaal(*regels, [&] {
                  EXPECT_EQ(regels->tekstVeld->GetValue(), "");
                  // Starts from an empty field; the double \n checks that an empty line in the
                  // middle survives.
                  regels->tekstVeld->WriteText(wxS("first\nsecond\n\nfourth"));
                  EXPECT_TRUE(klik(regels.get(), wxID_OK));
              }),
              wxID_OK);
    EXPECT_EQ(s(regels->beschrijving), "first\nsecond\n\nfourth");
}

TEST_F(BeschrijvingEdit, AlleenLezenToontEnLaatSelecteren)
{
    auto d = maak(wxS("Item \"R1\" "), wxS("1k resistor"));
    // Set before the dialog is shown, as the state is checked once it is up.
    d->zetAlleenLezen();
    EXPECT_EQ(toonModaal(*d, [&] {
                  EXPECT_FALSE(d->tekstVeld->IsEditable());
                  EXPECT_EQ(d->tekstVeld->GetValue(), "1k resistor");
                  EXPECT_FALSE(isAan(d.get(), wxID_OK));
                  // The range 0 to 2 excludes its end and so covers "1k": read-only must still
                  // allow text to be selected, as for copying.
                  d->tekstVeld->SetSelection(0, 2);
                  EXPECT_EQ(d->tekstVeld->GetStringSelection(), "1k");
                  EXPECT_TRUE(klik(d.get(), wxID_CANCEL));
              }),
              wxID_CANCEL);
    EXPECT_EQ(d->beschrijving, "1k resistor");
}

TEST_F(BeschrijvingEdit, Schermafdruk)
{
    auto d = maak(wxS("Edit \"Remark 1\" field\nfor item \"LM317\" "),
                  wxS("Adjustable regulator.\nKeep two in stock for the bench supply."));
    toonModaal(*d, [&] {
        // The heading has a line break, quotes and a trailing space, and the label must keep them
        // all.
        EXPECT_EQ(d->kopTekst->GetLabel(), d->komponentNaam);
        EXPECT_EQ(d->kopTekst->GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
        EXPECT_LE(d->GetSize().x, 800);
        EXPECT_LE(d->GetSize().y, 600);
        EXPECT_FALSE(schermafdruk(d.get(), wxS("beschrijvingEditDialoog.png")).empty());
        klik(d.get(), wxID_CANCEL);
    });
}
}
