// The descriptor list dialog on a plain frame: Add and Edit through the
// real descriptor editor, all of it kept or undone by the caller's save
// point as the menu command will run it.

#include "vastewaardendialoog.h"

#include "bewerkVasteWaardeDialoog.h"
#include "logvanger.h"
#include "deskriptorDialoogProef.h"
#include "regelToetsProef.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <memory>

namespace MORVIK_PROEF_BESTAND
{

using namespace DialoogProef;
using LezersProef::Teksten;
using LezersProef::w;

namespace
{
    // Makes the inherited list control public so that tests can read and select lines; it changes
    // no behaviour.
    class ProefLijst : public VasteWaardenDialoog
    {
    public:
        using VasteWaardenDialoog::VasteWaardenDialoog;
        using VasteWaardenDialoog::lijst;
    };

    // Makes the name and description fields of the editor reachable for vulEditorIn.
    class ProefEditor : public BewerkVasteWaardeDialoog
    {
    public:
        using BewerkVasteWaardeDialoog::beschrijvingVeld;
        using BewerkVasteWaardeDialoog::naamVeld;
    };

    // The id under which the tests find the list dialog's Edit button; it must match the one the
    // dialog uses.
    constexpr int ID_BEWERK = 10003;

    // The editor as the user fills it: a name typed (or the proposal kept
    // and the summary typed), then OK.
    void vulEditorIn(const wxString& naam, bool* okWasAan = nullptr)
    {
        // Only registers the steps, so it must be called before the click that opens the editor.
        // The name is captured by value because the steps run after this function has returned;
        // the target of okWasAan must still exist by then.
        bijVolgendeDialoog<BewerkVasteWaardeDialoog>([naam, okWasAan](BewerkVasteWaardeDialoog& editor) {
            auto& e = static_cast<ProefEditor&>(editor);
            if (naam.empty())
                e.beschrijvingVeld->SetValue(wxS("typed"));
            else
                e.naamVeld->SetValue(naam);
            // Read before the click, since a successful click on OK ends the editor.
            const bool aan = isAan(&e, wxID_OK);
            if (okWasAan)
                *okWasAan = aan;
            // klik fails on a disabled button. Cancel then ends the editor, which would otherwise
            // keep its modal loop running and block the test.
            if (!klik(&e, wxID_OK))
                klik(&e, wxID_CANCEL);
        });
    }

    void dubbelKlik(wxListBox* lijst, int index)
    {
        lijst->SetSelection(index);
        // SetSelection sends no event, so the double click is sent by hand, with the index in it
        // as a real one has.
        wxCommandEvent klik(wxEVT_LISTBOX_DCLICK, lijst->GetId());
        klik.SetEventObject(lijst);
        klik.SetInt(index);
        lijst->GetEventHandler()->ProcessEvent(klik);
    }
}

class VasteWaardenLijst : public DeskriptorDialoogTest
{
protected:
    // The tests use kind 0 for the table verpakkingen, 1 for fabrikanten and 2 for lokaties. The
    // title name is "Packaging" for each kind, which only the screenshot test checks.
    std::unique_ptr<ProefLijst> maak(int soort)
    {
        return std::make_unique<ProefLijst>(frame, soort, &app, wxID_ANY, wxS("Packaging"));
    }

    // As the menu command runs the dialog: in a save point of its own,
    // released on OK and rolled back to on any other end; the transaction
    // mode found is restored.
    int alsMenuCommando(ProefLijst& d, std::function<void()> stappen)
    {
        const wxString naam = wxS("VasteWaardenBewerking");
        // Read before the save point is opened, so that the mode the caller had can be compared
        // and restored at the end.
        const int modus = app.geefTransaktieModus();
        EXPECT_EQ(app.zetSavepoint(1, naam), 0);
        const int resultaat = toonModaal(d, std::move(stappen));
        if (resultaat != wxID_OK)
        {
            // Rolling back to a save point undoes the work but leaves the save point itself open
            // in SQLite, so the release below is needed on this path as well.
            EXPECT_EQ(app.rollbackSavepoint(naam), 0);
        }
        EXPECT_EQ(app.zetSavepoint(0, naam), 0);
        // Only mode 1 has to be set again by a call; for 0 and 2 the release is expected to be
        // enough, which the check below confirms.
        if (modus == 1)
            app.zetSavepoint(1, wxEmptyString);
        EXPECT_EQ(app.geefTransaktieModus(), modus);
        return resultaat;
    }
};

// Return on a line opens "Show or edit information parameters" once; left
// by Cancel, the list is open again with the keyboard, nothing stored.
TEST_F(VasteWaardenLijst, ReturnOpEenRegelOpentDeEditorEenmaal)
{
    vasteWaarde("verpakkingen", 3, "Y");
    const Teksten ervoor = rijen(wxS("select id, naam from verpakkingen order by id"));
    auto d = maak(0);
    // Counts the editors that open and cancels each one, so an unwanted second editor shows up in
    // the count instead of blocking the test.
    RegelToetsProef::DialoogTeller<BewerkVasteWaardeDialoog> geopend(
        [](BewerkVasteWaardeDialoog& editor) { EXPECT_TRUE(klik(&editor, wxID_CANCEL)); });
    const int resultaat = alsMenuCommando(*d, [&] {
        // A failed ASSERT leaves only this lambda, not the whole test.
        ASSERT_TRUE(RegelToetsProef::klikEersteRegelEnReturn(d->lijst));
        EXPECT_TRUE(RegelToetsProef::regelActieVoorbij(*d, [&] { return geopend.aantal() > 0; }));
        // Cancelling the editor must not close the list dialog behind it as well.
        EXPECT_TRUE(d->IsModal());
        EXPECT_TRUE(klik(d.get(), wxID_CANCEL));
    });
    EXPECT_EQ(resultaat, wxID_CANCEL);
    // A Return handled both by the list and as the dialog's default key would give 2 here.
    EXPECT_EQ(geopend.aantal(), 1);
    EXPECT_EQ(rijen(wxS("select id, naam from verpakkingen order by id")), ervoor);
}

TEST_F(VasteWaardenLijst, AnnulerenMaaktAllesOngedaanInElkeModus)
{
    vasteWaarde("verpakkingen", 3, "Y");
    // Six rounds: three transaction modes, each ended once by Cancel and once by OK. What the
    // dialog did must be kept or undone in the same way whatever mode the user was in.
    for (int modus : {0, 1, 2})
    {
        for (int antwoord : {wxID_CANCEL, wxID_OK})
        {
            SCOPED_TRACE(modus);
            SCOPED_TRACE(antwoord);
            // The user's own save-point mode has its save point open.
            if (modus == 0)
                app.zetSavepoint(0, wxEmptyString);
            else if (modus == 1)
                app.zetSavepoint(1, wxEmptyString);
            else
                ASSERT_EQ(app.zetSavepoint(1, wxS("MorvikSafePoint")), 0);
            ASSERT_EQ(app.geefTransaktieModus(), modus);
            // Taken after the mode is set and before the dialog opens, so it is exactly the state
            // that Cancel has to bring back; the ids are compared along with the names.
            const Teksten ervoor = rijen(wxS("select id, naam from verpakkingen order by id"));

            auto d = maak(0);
            const int resultaat = alsMenuCommando(*d, [&] {
                vulEditorIn(wxS("X"));
                EXPECT_TRUE(klik(d.get(), wxID_ADD));
                // After the Add, the line to edit is chosen by its text, so the test does not
                // depend on where "X" was put.
                d->lijst->SetStringSelection(wxS("Y"));
                vulEditorIn(wxS("Z"));
                EXPECT_TRUE(klik(d.get(), ID_BEWERK));
                EXPECT_EQ(d->lijst->GetStringSelection(), "Z");
                // Cancel after the dialog's work asks first: Undo.
                if (antwoord == wxID_CANCEL)
                {
                    // The question is answered with No, which stands for Undo. Without this
                    // expectation the message box would wait for a user.
                    wxTEST_DIALOG(EXPECT_TRUE(klik(d.get(), antwoord)), wxExpectModal<wxMessageDialog>(wxID_NO));
                }
                else
                {
                    EXPECT_TRUE(klik(d.get(), antwoord));
                }
            });
            EXPECT_EQ(resultaat, antwoord);
            if (antwoord == wxID_CANCEL)
            {
                EXPECT_EQ(rijen(wxS("select id, naam from verpakkingen order by id")), ervoor);
            }
            else
            {
                // "X" was added and "Y" became "Z", while the two names that were there before
                // stay.
                EXPECT_EQ(namen("verpakkingen"), (Teksten{"DIP8", "SO8", "X", "Z"}));
            }

            // In mode 2 the user's save point encloses the dialog's own, so it is still open here
            // and has to be released before the next round.
            if (modus == 2)
            {
                ASSERT_EQ(app.zetSavepoint(0, wxS("MorvikSafePoint")), 0);
            }
            // Back to the fixture for the next round.
            app.zetSavepoint(1, wxEmptyString);
            app.executeEnkel(wxS("delete from verpakkingen where naam in ('X','Z')"));
            // After Cancel the row "Y" with id 3 still exists and the insert is ignored; after OK
            // it had become "Z" and was just deleted, so it is put back.
            app.executeEnkel(wxS("insert or ignore into verpakkingen(id,naam,verzamelingsoort) values(3,'Y',-1)"));
            app.commitTransaktie();
        }
    }
}

// The editor proposes the name "New". Accepting it twice must leave one row and report the second
// attempt as an error.
TEST_F(VasteWaardenLijst, TweemaalNieuwGeeftEenRij)
{
    auto d = maak(1);
    LogVanger log;
    EXPECT_EQ(toonModaal(*d, [&] {
                  bool okAan = true;
                  // The proposal alone changes nothing: OK stays off.
                  bijVolgendeDialoog<BewerkVasteWaardeDialoog>([&okAan](BewerkVasteWaardeDialoog& e) {
                      // The state is stored before Cancel and checked after the click on Add,
                      // which returns only when the editor has closed.
                      okAan = isAan(&e, wxID_OK);
                      klik(&e, wxID_CANCEL);
                  });
                  EXPECT_TRUE(klik(d.get(), wxID_ADD));
                  EXPECT_FALSE(okAan);

                  // An empty name makes vulEditorIn keep the proposal and type a description, and
                  // that change is what enables OK.
                  vulEditorIn(wxString());
                  EXPECT_TRUE(klik(d.get(), wxID_ADD));
                  // Checked between the two additions, so the error found afterwards can only come
                  // from the second.
                  EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
                  vulEditorIn(wxString());
                  EXPECT_TRUE(klik(d.get(), wxID_ADD));
                  EXPECT_TRUE(log.bevat(wxS("The new descriptor could not be added.")));
                  // The list is not refilled: the new name shows next time.
                  EXPECT_EQ(d->lijst->GetCount(), 2u);
                  EXPECT_TRUE(klik(d.get(), wxID_OK));
              }),
              wxID_OK);
    EXPECT_EQ(getal(wxS("select count(*) from fabrikanten where naam=='New'")), 1);
    EXPECT_EQ(tekst(wxS("select beschrijving from fabrikanten where naam=='New'")), "typed");
}

TEST_F(VasteWaardenLijst, HernoemenOpZijnPlaatsEnDubbelKlik)
{
    vasteWaarde("lokaties", 3, "Drawer 3");
    auto d = maak(2);
    EXPECT_EQ(toonModaal(*d, [&] {
                  EXPECT_EQ(LezersProef::v(d->lijst->GetStrings()), (Teksten{"Drawer 1", "Drawer 2", "Drawer 3"}));
                  // Each editor's steps are registered just before the action that opens it: first
                  // the double click on "Drawer 1", then the Edit button on "Drawer 2".
                  vulEditorIn(wxS("Zolder"));
                  dubbelKlik(d->lijst, 0);
                  d->lijst->SetSelection(1);
                  vulEditorIn(wxS("Attic"));
                  EXPECT_TRUE(klik(d.get(), ID_BEWERK));
                  // In place, not sorted again.
                  EXPECT_EQ(LezersProef::v(d->lijst->GetStrings()), (Teksten{"Zolder", "Attic", "Drawer 3"}));
                  EXPECT_TRUE(klik(d.get(), wxID_OK));
              }),
              wxID_OK);
    // The names come from the table in sorted order, unlike the list on screen, which still has
    // "Zolder" first.
    EXPECT_EQ(namen("lokaties"), (Teksten{"Attic", "Drawer 3", "Zolder"}));

    // Reopened: sorted again.
    auto opnieuw = maak(2);
    EXPECT_EQ(LezersProef::v(opnieuw->lijst->GetStrings()), (Teksten{"Attic", "Drawer 3", "Zolder"}));
}

TEST_F(VasteWaardenLijst, LegeSoortEnAlleenLezen)
{
    // With no rows there is no line to select, so Edit must be off while Add still works.
    app.executeEnkel(wxS("delete from lokaties"));
    auto leeg = maak(2);
    EXPECT_EQ(toonModaal(*leeg, [&] {
                  EXPECT_EQ(leeg->lijst->GetCount(), 0u);
                  EXPECT_FALSE(isAan(leeg.get(), ID_BEWERK));
                  vulEditorIn(wxS("Shelf"));
                  EXPECT_TRUE(klik(leeg.get(), wxID_ADD));
                  EXPECT_TRUE(klik(leeg.get(), wxID_OK));
              }),
              wxID_OK);
    EXPECT_EQ(namen("lokaties"), Teksten{"Shelf"});

    const Teksten ervoor = rijen(wxS("select * from verpakkingen order by id"));
    // Set before the dialog is made, so that it is read-only from the start.
    app.zetAlleenLezen(true);
    auto lezen = maak(0);
    EXPECT_EQ(toonModaal(*lezen, [&] {
                  bool okAan = true;
                  lezen->lijst->SetSelection(0);
                  // The editor still opens when read-only, but its OK stays off even after a name
                  // is typed. vulEditorIn then leaves by Cancel, and okAan reports the state it
                  // saw.
                  vulEditorIn(wxS("Changed"), &okAan);
                  EXPECT_TRUE(klik(lezen.get(), ID_BEWERK));
                  EXPECT_FALSE(okAan);
                  bool nieuwOk = true;
                  vulEditorIn(wxS("Another"), &nieuwOk);
                  EXPECT_TRUE(klik(lezen.get(), wxID_ADD));
                  EXPECT_FALSE(nieuwOk);
                  EXPECT_EQ(LezersProef::v(lezen->lijst->GetStrings()), (Teksten{"DIP8", "SO8"}));
                  // No question is expected here, since nothing was changed; compare the Cancel
                  // after real work in the test of the modes.
                  EXPECT_TRUE(klik(lezen.get(), wxID_CANCEL));
              }),
              wxID_CANCEL);
    app.zetAlleenLezen(false);
    // All columns are compared, so a change to something other than the name would be noticed too.
    EXPECT_EQ(rijen(wxS("select * from verpakkingen order by id")), ervoor);
}

TEST_F(VasteWaardenLijst, Schermafdruk)
{
    // The six extra rows get ids 10 to 15, clear of the id 3 used for added rows in the other
    // tests.
    int id = 10;
    for (const char* naam : {"DIL-14", "DIL-16", "QFN-32", "SOT-23", "TO-220", "TO-92"})
        vasteWaarde("verpakkingen", id++, naam);
    auto d = maak(0);
    EXPECT_EQ(d->GetTitle(), wxS("Extension or modification of \"Packaging\" "));
    toonModaal(*d, [&] {
        d->lijst->SetSelection(2);
        // The dialog has to fit a screen of 800 x 600 even with the longer list.
        EXPECT_LE(d->GetSize().x, 800);
        EXPECT_LE(d->GetSize().y, 600);
        // An empty result means that no screenshot was made.
        EXPECT_FALSE(schermafdruk(d.get(), wxS("vastewaardendialoog.png")).empty());
        klik(d.get(), wxID_CANCEL);
    });
}
}
