// The list editor: entries "name:value" added and edited through text
// entry dialogs, split again on OK; a bad entry keeps the dialog open.

#include "lijstEditDialoog.h"

#include "dialoogProef.h"
#include "logvanger.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listbox.h>

#include <memory>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

using namespace DialoogProef;

namespace
{
    // Runs the real list editor modally and plays the user: clicks and typed texts are sent from a
    // callback while the dialog is open, and the results are read from labelLijst and waardeLijst.
    // The fixture builds each dialog on a frame from paired names and values, and small converters
    // turn wxWidgets lists into plain string vectors for comparing. The list box is made
    // accessible so that entries can be inspected and double-clicked. The outputs are filled by an
    // accepted OK, so they are checked after the modal loop has ended, or checked to be still
    // empty while it runs.
    class ProefDialoog : public LijstEditDialoog
    {
    public:
        using LijstEditDialoog::LijstEditDialoog;
        using LijstEditDialoog::lijst;
    };

    using Teksten = std::vector<std::string>;

    // Plain vectors can be compared with brace lists, and the test framework prints their contents
    // when a check fails.
    Teksten v(const wxArrayString& a)
    {
        Teksten uit;
        for (const wxString& t : a)
            uit.push_back(std::string(t.utf8_str()));
        return uit;
    }

    // The reverse of v. Both directions go through UTF-8, so the result does not depend on the
    // locale.
    wxArrayString a(const Teksten& t)
    {
        wxArrayString uit;
        for (const std::string& s : t)
            uit.Add(wxString::FromUTF8(s));
        return uit;
    }

    Teksten regels(wxListBox* lijst)
    {
        return v(lijst->GetStrings());
    }

    // The dialog puts this name into its title and messages, and the expected texts are put
    // together from the same constant.
    const wxString LIJSTNAAM = wxS("Supplier URLs");

    // A double click on an entry, as the list box sends it.
    void dubbelKlik(wxListBox* lijst, int index)
    {
        // SetSelection sends no event of its own, so the selection is set first and the double
        // click is then built by hand with the same index.
        lijst->SetSelection(index);
        wxCommandEvent klik(wxEVT_LISTBOX_DCLICK, lijst->GetId());
        klik.SetEventObject(lijst);
        klik.SetInt(index);
        // The handler runs within this call, including any text dialog it opens. That is why
        // callers wrap it in wxTEST_DIALOG, which answers the dialog before control returns here.
        lijst->GetEventHandler()->ProcessEvent(klik);
    }
}

class LijstEdit : public DialoogOpFrame
{
protected:
    // The unique_ptr owns the dialog, so a test must not call Destroy on it as well. Names and
    // values may differ in number; one test depends on that.
    std::unique_ptr<ProefDialoog> maak(const Teksten& namen, const Teksten& waarden)
    {
        return std::make_unique<ProefDialoog>(frame, a(namen), a(waarden), wxID_ANY, LIJSTNAAM);
    }

    // Adds an entry through the Add button and its text dialog.
    static void voegToe(ProefDialoog& d, const wxString& tekst, wxString* titel = nullptr)
    {
        // The click blocks until the text dialog closes; the expected answer has to be registered
        // around it, and a dialog that fails to appear makes the test fail.
        wxTEST_DIALOG(EXPECT_TRUE(klik(&d, wxID_ADD)), TypTekst(tekst, wxID_OK, titel));
    }
};

TEST_F(LijstEdit, OkSplitstOpDeEersteDubbelePunt)
{
    struct Geval
    {
        const char* regel;
        bool goed;
        const char* naam;
        const char* waarde;
    };
    // The first case holds three colons and only the first one splits, so the port stays in the
    // value. An empty name is accepted, while an empty value and a missing colon are refused.
    const Geval gevallen[] = {
        {"Octopart:https://x.com:8080/s?q=", true, "Octopart", "https://x.com:8080/s?q="},
        {":http://a", true, "", "http://a"},
        {"name:", false, "", ""},
        {"nocolon", false, "", ""},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.regel);
        // One good entry before the case: a bad one must not leave it half
        // in the output either.
        auto d = maak({"Mouser"}, {"https://mouser.com/?q="});
        LogVanger log;
        const int resultaat = toonModaal(*d, [&] {
            voegToe(*d, wxString::FromUTF8(geval.regel));
            EXPECT_TRUE(klik(d.get(), wxID_OK));
            if (geval.goed)
                return;
            // Still open, on the bad entry, with the edits kept.
            EXPECT_TRUE(d->IsModal());
            // "Mouser" sits at 0 and the added entry at 1, so the selection shows the user which
            // line was refused.
            EXPECT_EQ(d->lijst->GetSelection(), 1);
            EXPECT_EQ(regels(d->lijst), (Teksten{"Mouser:https://mouser.com/?q=", geval.regel}));
            EXPECT_TRUE(log.bevat(wxS("You must NOT remove the \":\" symbol")));
            EXPECT_TRUE(d->labelLijst.empty());
            EXPECT_TRUE(d->waardeLijst.empty());
            // Mended in place, OK goes through.
            wxTEST_DIALOG(dubbelKlik(d->lijst, 1), TypTekst(wxS("Fixed:http://fixed")));
            EXPECT_TRUE(klik(d.get(), wxID_OK));
        });
        EXPECT_EQ(resultaat, wxID_OK);
        if (geval.goed)
        {
            EXPECT_EQ(v(d->labelLijst), (Teksten{"Mouser", geval.naam}));
            EXPECT_EQ(v(d->waardeLijst), (Teksten{"https://mouser.com/?q=", geval.waarde}));
            EXPECT_EQ(log.aantal(wxLOG_Error), 0u);
        }
        else
        {
            EXPECT_EQ(v(d->labelLijst), (Teksten{"Mouser", "Fixed"}));
            EXPECT_EQ(v(d->waardeLijst), (Teksten{"https://mouser.com/?q=", "http://fixed"}));
        }
    }
}

TEST_F(LijstEdit, LegeEnOngelijkeLijsten)
{
    auto leeg = maak({}, {});
    EXPECT_EQ(toonModaal(*leeg, [&] {
                  EXPECT_EQ(leeg->lijst->GetCount(), 0u);
                  EXPECT_TRUE(klik(leeg.get(), wxID_OK));
              }),
              wxID_OK);
    EXPECT_TRUE(leeg->labelLijst.empty());
    EXPECT_TRUE(leeg->waardeLijst.empty());

    // Names and values that do not pair up: the bare values, returned as
    // they are, colons and all.
    auto ongelijk = maak({"Google"}, {"https://g.com/?q=", "no colon here", "x:y"});
    EXPECT_EQ(toonModaal(*ongelijk, [&] {
                  EXPECT_EQ(regels(ongelijk->lijst), (Teksten{"https://g.com/?q=", "no colon here", "x:y"}));
                  EXPECT_TRUE(klik(ongelijk.get(), wxID_OK));
              }),
              wxID_OK);
    EXPECT_TRUE(ongelijk->labelLijst.empty());
    EXPECT_EQ(v(ongelijk->waardeLijst), (Teksten{"https://g.com/?q=", "no colon here", "x:y"}));

    // Cancel leaves the output alone.
    auto geannuleerd = maak({"A"}, {"http://a"});
    EXPECT_EQ(toonModaal(*geannuleerd, [&] { EXPECT_TRUE(klik(geannuleerd.get(), wxID_CANCEL)); }), wxID_CANCEL);
    // The outputs do not start as a copy of the input. After a cancel they are empty, so a caller
    // must look at the return code before taking them over.
    EXPECT_TRUE(geannuleerd->labelLijst.empty());
    EXPECT_TRUE(geannuleerd->waardeLijst.empty());
}

TEST_F(LijstEdit, ToevoegenWeigertAlleenEenExacteKopie)
{
    auto d = maak({"Mouser", "Farnell"}, {"https://m.com/?q=", "https://f.com/?q="});
    LogVanger log;
    toonModaal(*d, [&] {
        wxString titel;
        voegToe(*d, wxS("Mouser:https://m.com/?q="), &titel);
        EXPECT_EQ(titel, wxS("Add a field string for \"") + LIJSTNAAM + wxS("\" "));
        EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
        EXPECT_TRUE(log.bevat(wxS("\"Mouser:https://m.com/?q=\" already exists in \"") + LIJSTNAAM + wxS("\" ")));
        EXPECT_EQ(d->lijst->GetCount(), 2u);

        // The comparison is exact: a small m makes a different entry, and the count goes from 2 to
        // 3.
        voegToe(*d, wxS("mouser:https://m.com/?q="));
        EXPECT_EQ(d->lijst->GetCount(), 3u);

        // Editing an entry into a copy of another is taken as it is.
        wxString voorgesteld;
        // Entry 1 was "Farnell" and becomes a second "Mouser". The check for duplicates belongs to
        // adding only, so the error count is still 1 at the end and both copies are returned.
        wxTEST_DIALOG(dubbelKlik(d->lijst, 1), TypTekst(wxS("Mouser:https://m.com/?q="), wxID_OK, nullptr, &voorgesteld));
        EXPECT_EQ(voorgesteld, "Farnell:https://f.com/?q=");
        // A cancelled edit changes nothing.
        wxTEST_DIALOG(dubbelKlik(d->lijst, 2), TypTekst(wxS("gone"), wxID_CANCEL));
        EXPECT_TRUE(klik(d.get(), wxID_OK));
    });
    EXPECT_EQ(log.aantal(wxLOG_Error), 1u);
    EXPECT_EQ(v(d->labelLijst), (Teksten{"Mouser", "Mouser", "mouser"}));
    EXPECT_EQ(v(d->waardeLijst), (Teksten{"https://m.com/?q=", "https://m.com/?q=", "https://m.com/?q="}));
}

TEST_F(LijstEdit, TitelEnSchermafdruk)
{
    auto d = maak({"Octopart", "Mouser", "Farnell"},
                  {"https://octopart.com/search?q=", "https://www.mouser.com/c/?q=", "https://uk.farnell.com/search?st="});
    EXPECT_EQ(d->GetTitle(), wxS("Extension or modification of \"") + LIJSTNAAM + wxS("\" "));
    toonModaal(*d, [&] {
        // The size is measured while the dialog is shown, with three long addresses filled in, as
        // it must fit a screen of 800 by 600.
        EXPECT_LE(d->GetSize().x, 800);
        EXPECT_LE(d->GetSize().y, 600);
        EXPECT_FALSE(schermafdruk(d.get(), wxS("lijstEditDialoog.png")).empty());
        klik(d.get(), wxID_CANCEL);
    });
}
}
