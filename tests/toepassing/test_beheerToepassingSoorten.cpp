// The collection-type manager on a plain frame: the user's types A and C
// (C used by a collection), edited, applied, deleted, inside the save point
// the menu command opens around it.

#include "beheerToepassingSoorten.h"

#include "dialoogProef.h"
#include "lezersProef.h"
#include "logvanger.h"
#include "morvikDialoogHaken.h"
#include "morvikOpdrachtSavepoint.h"
#include "programmaProef.h"
#include "sluitVraagProef.h"
#include "soortBProef.h"
#include "weigeringProef.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>

namespace MORVIK_PROEF_BESTAND
{

using namespace DialoogProef;
using LezersProef::Teksten;
using LezersProef::v;
using LezersProef::w;

namespace
{
    class ProefBeheer : public BeheerToepassingSoorten
    {
    public:
        using BeheerToepassingSoorten::BeheerToepassingSoorten;
        using BeheerToepassingSoorten::applyKnop;
        using BeheerToepassingSoorten::autoVakje;
        using BeheerToepassingSoorten::soortLijst;
        using BeheerToepassingSoorten::velden;
        using BeheerToepassingSoorten::verzamelingenLijst;
        using BeheerToepassingSoorten::NAAM;
        using BeheerToepassingSoorten::BESCHRIJVING;
        using BeheerToepassingSoorten::NAAM_VELD;
        using BeheerToepassingSoorten::NUMMER_VELD;
    };

    ToepassingSoort soort(const char* naam, const char* voorvoegsel)
    {
        wxArrayString velden;
        for (const char* veld : {"Name", "Form", "Maker", "Place", "Number"})
            velden.Add(w(voorvoegsel) + wxS(" ") + w(veld));
        return ToepassingSoort(w(naam), velden, w(voorvoegsel) + wxS(" things"));
    }

    const wxString SAVEPOINT = wxS("ToepassingSoortenBewerking");

    // The text field with the id among the window's descendants (the Auto
    // box shares an id with one of them).
    wxTextCtrl* tekstVeld(wxWindow* venster, int id)
    {
        for (wxWindow* kind : venster->GetChildren())
        {
            if (auto* veld = dynamic_cast<wxTextCtrl*>(kind); veld && veld->GetId() == id)
                return veld;
            if (wxTextCtrl* dieper = tekstVeld(kind, id))
                return dieper;
        }
        return nullptr;
    }
}

class SoortenBeheer : public SoortBTest
{
protected:
    void SetUp() override
    {
        SoortBTest::SetUp();
        ASSERT_EQ(app.voegToeToepassingSoort(1, soort("A", "a"), 1), 0);
        ASSERT_EQ(app.voegToeToepassingSoort(1, soort("C", "c"), 1), 0);
        ASSERT_EQ(app.geefToepassingSoortIdVanNaam(wxS("C")), 26);
        verzameling(1, "Boeken", 26);
        app.commitTransaktie();
        zetAuto(false);
        frame = new wxFrame(nullptr, wxID_ANY, wxS("proef"), wxDefaultPosition, wxSize(800, 600));
        frame->Show();
    }

    void TearDown() override
    {
        frame->Destroy();
        MorvikTest::verwerkEvents(20);
        SoortBTest::TearDown();
    }

    std::unique_ptr<ProefBeheer> maak()
    {
        return std::make_unique<ProefBeheer>(frame, &app, 10000, wxS("Manage custom collection types"));
    }

    // The manager shown inside the command's save point, as the program shows
    // it: the save point is kept (0) only when the dialog ends with OK.
    int toonInSavepoint(const std::function<void(ProefBeheer&)>& stappen)
    {
        return MorvikOpdrachtSavepoint::voerUit(app, SAVEPOINT, [&]() -> int {
            auto d = maak();
            return toonModaal(*d, [&] { stappen(*d); }) == wxID_OK ? 0 : 1;
        });
    }

    void zetAuto(bool aan)
    {
        app.geefConfig()->SetPath(wxS("/Operationeel"));
        app.geefConfig()->Write(wxS("AutoUpdateGebruikerToepassingSoorten"), aan);
    }

    bool leesAuto()
    {
        bool aan = false;
        app.geefConfig()->SetPath(wxS("/Operationeel"));
        app.geefConfig()->Read(wxS("AutoUpdateGebruikerToepassingSoorten"), &aan, false);
        return aan;
    }

    // A click on an entry of the type list, as the list box reports it.
    static void kies(ProefBeheer& d, const wxString& naam)
    {
        const int index = d.soortLijst->FindString(naam, true);
        ASSERT_NE(index, wxNOT_FOUND) << naam;
        d.soortLijst->SetSelection(index);
        wxCommandEvent klik(wxEVT_LISTBOX, d.soortLijst->GetId());
        klik.SetEventObject(d.soortLijst);
        klik.SetInt(index);
        d.soortLijst->GetEventHandler()->ProcessEvent(klik);
    }

    static void vulIn(ProefBeheer& d, const ToepassingSoort& s)
    {
        d.velden[ProefBeheer::NAAM]->SetValue(s.naam);
        d.velden[ProefBeheer::BESCHRIJVING]->SetValue(s.beschrijving);
        for (int i = 0; i < 5; ++i)
            d.velden[ProefBeheer::NAAM_VELD + i]->SetValue(s.veldNamen[i]);
    }

    Teksten gebruikerSoorten()
    {
        return rijen(wxS("select naam, vastetabel0, beschrijving from gebruikerToepassingSoorten order by naam"));
    }

    // New, then type B filled in, as far as Apply.
    static void nieuweB(ProefBeheer& d)
    {
        EXPECT_TRUE(klik(&d, wxID_NEW));
        vulIn(d, soort("B", "b"));
    }

    wxFrame* frame = nullptr;
};

TEST_F(SoortenBeheer, NieuwMetAutoEnDanEenAndereKiezen)
{
    auto d = maak();
    EXPECT_EQ(toonModaal(*d, [&] {
                  EXPECT_EQ(v(d->soortLijst->GetStrings()), (Teksten{"A", "C"}));
                  EXPECT_EQ(d->soortLijst->GetSelection(), 0);
                  EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), "A");
                  EXPECT_FALSE(isAan(d.get(), d->applyKnop));

                  EXPECT_TRUE(klik(d.get(), wxID_NEW));
                  EXPECT_FALSE(isAan(d.get(), wxID_NEW));
                  EXPECT_EQ(d->soortLijst->GetStringSelection(), "< new collection type >");
                  EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), "");
                  vulIn(*d, soort("B", "b"));
                  EXPECT_TRUE(isAan(d.get(), d->applyKnop));
                  d->autoVakje->SetValue(true);
                  // Auto: applied without a question.
                  GEEN_DIALOOG(kies(*d, wxS("C")));
                  EXPECT_EQ(v(d->soortLijst->GetStrings()), (Teksten{"A", "B", "C"}));
                  EXPECT_EQ(d->soortLijst->GetStringSelection(), "C");
                  EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), "C");
                  EXPECT_EQ(d->velden[ProefBeheer::NAAM_VELD]->GetValue(), "c Name");
                  EXPECT_EQ(v(d->verzamelingenLijst->GetStrings()), Teksten{"Boeken"});
                  EXPECT_TRUE(isAan(d.get(), wxID_NEW));
                  EXPECT_FALSE(isAan(d.get(), wxID_DELETE));
                  EXPECT_FALSE(isAan(d.get(), d->applyKnop));
                  // B was stored: Cancel asks, and Undo ends as Cancel.
                  wxString vraag;
                  wxTEST_DIALOG(EXPECT_TRUE(klik(d.get(), wxID_CANCEL)), BeantwoordBericht(wxID_NO, &vraag));
                  EXPECT_TRUE(vraag.Contains(wxS("Stored: B"))) << vraag;
              }),
              wxID_CANCEL);
    // Without the command's save point the work stays in the open transaction.
    EXPECT_EQ(gebruikerSoorten(), (Teksten{"A|a Name|a things", "B|b Name|b things", "C|c Name|c things"}));
    EXPECT_EQ(getal(wxS("select id from gebruikerToepassingSoorten where naam=='B'")), 27);
    // Stored when the dialog went, Cancel or not.
    d.reset();
    EXPECT_TRUE(leesAuto());
    auto opnieuw = maak();
    EXPECT_TRUE(opnieuw->autoVakje->GetValue());
}

TEST_F(SoortenBeheer, VerwijderenNeemtDeGekozenSoortNooitEenGebruikte)
{
    auto d = maak();
    LogVanger log;
    toonModaal(*d, [&] {
        kies(*d, wxS("C"));
        EXPECT_FALSE(isAan(d.get(), wxID_DELETE));
        kies(*d, wxS("A"));
        EXPECT_TRUE(isAan(d.get(), wxID_DELETE));
        // The name field names the used type; the selected one goes.
        d->velden[ProefBeheer::NAAM]->SetValue(wxS("C"));
        EXPECT_TRUE(klik(d.get(), wxID_DELETE));
        EXPECT_EQ(v(d->soortLijst->GetStrings()), Teksten{"C"});
        EXPECT_EQ(d->soortLijst->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), "");
        EXPECT_FALSE(isAan(d.get(), wxID_DELETE));
        EXPECT_FALSE(isAan(d.get(), d->applyKnop));
        EXPECT_TRUE(klik(d.get(), wxID_OK));
    });
    EXPECT_EQ(gebruikerSoorten(), Teksten{"C|c Name|c things"});
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
}

TEST_F(SoortenBeheer, BinnenHetSavepointVanHetCommando)
{
    const Teksten ervoor = rijen(wxS("select * from gebruikerToepassingSoorten order by id"));
    for (int antwoord : {wxID_CANCEL, wxID_OK})
    {
        SCOPED_TRACE(antwoord);
        app.zetSavepoint(1, wxEmptyString);
        ASSERT_EQ(app.zetSavepoint(1, SAVEPOINT), 0);
        auto d = maak();
        const int resultaat = toonModaal(*d, [&] {
            EXPECT_TRUE(klik(d.get(), wxID_NEW));
            vulIn(*d, soort("B", "b"));
            EXPECT_TRUE(klik(d.get(), d->applyKnop));
            kies(*d, wxS("A"));
            d->velden[ProefBeheer::NAAM_VELD]->SetValue(wxS("changed"));
            EXPECT_TRUE(klik(d.get(), d->applyKnop));
            // Apply leaves no selection; Delete takes the chosen type.
            EXPECT_FALSE(isAan(d.get(), wxID_DELETE));
            kies(*d, wxS("A"));
            EXPECT_EQ(d->velden[ProefBeheer::NAAM_VELD]->GetValue(), "changed");
            EXPECT_TRUE(klik(d.get(), wxID_DELETE));
            if (antwoord == wxID_CANCEL)
            {
                wxString vraag;
                wxTEST_DIALOG(EXPECT_TRUE(klik(d.get(), antwoord)), BeantwoordBericht(wxID_NO, &vraag));
                EXPECT_TRUE(vraag.Contains(wxS("Stored: B\nStored: A\nDeleted: A"))) << vraag;
            }
            else
                EXPECT_TRUE(klik(d.get(), antwoord));
        });
        EXPECT_EQ(resultaat, antwoord);
        if (resultaat != wxID_OK)
        {
            EXPECT_EQ(app.rollbackSavepoint(SAVEPOINT), 0);
        }
        EXPECT_EQ(app.zetSavepoint(0, SAVEPOINT), 0);
        app.zetSavepoint(1, wxEmptyString);
        if (antwoord == wxID_CANCEL)
        {
            EXPECT_EQ(rijen(wxS("select * from gebruikerToepassingSoorten order by id")), ervoor);
        }
        else
        {
            EXPECT_EQ(gebruikerSoorten(), (Teksten{"B|b Name|b things", "C|c Name|c things"}));
        }
    }
}

// Apply stores a type at once, in the save point of the command that opened
// the manager. Every end but OK asks first: the window manager's close
// (what its close button and Alt+F4 send), Escape typed in the dialog that
// holds the keyboard, and a click on Cancel. Undo takes the type out of the
// file, Keep keeps it there, and the question closed without an answer
// (Back) returns to the dialog, whose Cancel then asks again.
// Apply clicked with the pointer takes the keyboard and then greys itself;
// Escape typed next still takes the Cancel road with its question.
TEST_F(SoortenBeheer, EscapeNaMuisKlikOpToepassenVraagt)
{
    std::string vraagTekst;
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(app, SAVEPOINT, [&]() -> int {
        auto d = maak();
        return toonModaal(*d, [&] {
            nieuweB(*d);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return d->applyKnop->IsEnabled(); }));
            muisKlik(d->applyKnop);
            ASSERT_TRUE(MorvikTest::wachtTot([&] {
                return !d->applyKnop->IsEnabled() &&
                       aantalB() == 1;
            }));
            auto vraag = SluitVraagProef::bijVolgendeVraag(SluitVraagProef::NEE);
            ASSERT_TRUE(SluitVraagProef::sluit(d->GetHandle(), SluitVraagProef::Weg::escape));
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vraag) && !d->IsModal(); }));
            vraagTekst = vraag->tekst;
        });
    });
    EXPECT_EQ(resultaat, wxID_CANCEL);
    EXPECT_NE(vraagTekst.find("Stored: B"), std::string::npos) << vraagTekst;
    app.commitTransaktie();
    EXPECT_EQ(bInBestand(), Teksten{});
}

// Apply clicked with the pointer greys itself and hands the keyboard on; the
// type list it may hand it to keeps its selection, so the fields still show
// the type just made and OK hands that type back, as Alt+A does.
TEST_F(SoortenBeheer, MuisKlikOpToepassenHoudtDeGemaakteSoort)
{
    wxString gekozen;
    const int resultaat = toonInSavepoint([&](ProefBeheer& beheer) {
        ProefBeheer* d = &beheer;
        EXPECT_TRUE(klik(d, wxID_NEW));
        vulIn(*d, soort("B", "b"));
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return d->applyKnop->IsEnabled(); }));
        muisKlik(d->applyKnop);
        ASSERT_TRUE(MorvikTest::wachtTot([&] {
            wxWindow* fokus = wxWindow::FindFocus();
            return !d->applyKnop->IsEnabled() && fokus && fokus != d->applyKnop && wxGetTopLevelParent(fokus) == d;
        })) << "no control of the manager holds the keyboard after Apply";
        EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), wxS("B"));
        // Apply reloaded the list without a selection; so it stays.
        EXPECT_EQ(d->soortLijst->GetSelection(), wxNOT_FOUND);
        gekozen = d->geefToepassingSoort().naam;
        muisKlik(d->FindWindow(wxID_OK));
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !d->IsModal(); }));
    });
    EXPECT_EQ(resultaat, 0);
    EXPECT_EQ(gekozen, wxS("B"));
    app.commitTransaktie();
    EXPECT_EQ(bestandRijen(wxS("select naam from gebruikerToepassingSoorten where naam=='B'")), Teksten{"B"});
}

TEST_F(SoortenBeheer, SluitenNaToepassenVraagtBehoudenOfTerugdraaien)
{
    enum class Weg
    {
        sluitVerzoek,
        escape,
        annuleer
    };
    struct Geval
    {
        const char* naam;
        Weg weg;
        // GTK's answer, or 0: the question closed by its close button.
        int antwoord;
        bool bewaard;
    };
    const Geval gevallen[] = {
        {"close request, Undo", Weg::sluitVerzoek, SluitVraagProef::NEE, false},
        {"close request, Keep", Weg::sluitVerzoek, SluitVraagProef::JA, true},
        {"Escape, Undo", Weg::escape, SluitVraagProef::NEE, false},
        {"Escape, Keep", Weg::escape, SluitVraagProef::JA, true},
        {"Cancel, Undo", Weg::annuleer, SluitVraagProef::NEE, false},
        {"Cancel, Keep", Weg::annuleer, SluitVraagProef::JA, true},
        {"close request, Back, then Cancel and Undo", Weg::sluitVerzoek, 0, false},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        std::string vraagTekst;
        const int resultaat = toonInSavepoint([&](ProefBeheer& beheer) {
            ProefBeheer* d = &beheer;
            nieuweB(*d);
            EXPECT_TRUE(klik(d, d->applyKnop));
            EXPECT_EQ(aantalB(), 1);
            auto vraag = SluitVraagProef::bijVolgendeVraag(geval.antwoord);
            switch (geval.weg)
            {
            case Weg::sluitVerzoek:
                ASSERT_TRUE(SluitVraagProef::sluit(d->GetHandle(), SluitVraagProef::Weg::sluitKnop));
                break;
            case Weg::escape:
                ASSERT_TRUE(SluitVraagProef::sluit(d->GetHandle(), SluitVraagProef::Weg::escape));
                break;
            case Weg::annuleer:
                muisKlik(d->FindWindow(wxID_CANCEL));
                break;
            }
            EXPECT_TRUE(MorvikTest::wachtTot(
                [&] { return SluitVraagProef::isAfgehandeld(*vraag) && (geval.antwoord == 0 || !d->IsModal()); }));
            vraagTekst = vraag->tekst;
            if (geval.antwoord != 0)
                return;
            // Back: the dialog and the type are still there.
            ASSERT_TRUE(d->IsModal());
            EXPECT_EQ(aantalB(), 1);
            auto opnieuw = SluitVraagProef::bijVolgendeVraag(SluitVraagProef::NEE);
            muisKlik(d->FindWindow(wxID_CANCEL));
            EXPECT_TRUE(MorvikTest::wachtTot(
                [&] { return SluitVraagProef::isAfgehandeld(*opnieuw) && !d->IsModal(); }));
        });
        controleerEindeMetB(resultaat, geval.bewaard, vraagTekst);
    }
}

// Opened from another dialog (Add on the new-collection dialog, which has
// no save point around it when it copies a collection), the manager has a
// save point of its own: Undo takes its Apply back there too, and Keep
// keeps it and ends as OK.
TEST_F(SoortenBeheer, VanuitEenAnderDialoogNeemtOngedaanTerug)
{
    const MorvikDialoogHaken::SoortenBeheer beheer = MorvikDialoogHaken::geefSoortenBeheer();
    ASSERT_TRUE(beheer);
    for (bool behouden : {false, true})
    {
        SCOPED_TRACE(behouden ? "Keep" : "Undo");
        std::string vraagTekst;
        bijVolgendeDialoog<BeheerToepassingSoorten>([&](BeheerToepassingSoorten& d) {
            EXPECT_TRUE(klik(&d, wxID_NEW));
            const char* teksten[] = {"B", "b things", "b Name", "b Form", "b Maker", "b Place", "b Number"};
            for (int i = 0; i < 7; ++i)
            {
                wxTextCtrl* veld = tekstVeld(&d, 10003 + i);
                ASSERT_NE(veld, nullptr) << i;
                veld->SetValue(wxString::FromUTF8(teksten[i]));
            }
            EXPECT_TRUE(klik(&d, wxID_APPLY));
            EXPECT_EQ(aantalB(), 1);
            auto vraag = SluitVraagProef::bijVolgendeVraag(behouden ? SluitVraagProef::JA : SluitVraagProef::NEE);
            EXPECT_TRUE(klik(&d, wxID_CANCEL));
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vraag) && !d.IsModal(); }));
            vraagTekst = vraag->tekst;
        });
        wxString naam;
        EXPECT_EQ(beheer(frame, &app, naam), behouden ? wxID_OK : wxID_CANCEL);
        EXPECT_NE(vraagTekst.find("Stored: B"), std::string::npos) << vraagTekst;
        EXPECT_EQ(aantalB(), behouden ? 1 : 0);
        if (behouden)
        {
            EXPECT_EQ(naam, "B");
        }
        verwijderB();
    }
}

TEST_F(SoortenBeheer, AndereKiezenMetOnvolledigeOfGewijzigdeVelden)
{
    auto d = maak();
    const Teksten ervoor = gebruikerSoorten();
    toonModaal(*d, [&] {
        // An empty field: no question, the edits are dropped.
        d->velden[ProefBeheer::BESCHRIJVING]->SetValue(wxS("lost"));
        d->velden[ProefBeheer::NUMMER_VELD]->Clear();
        GEEN_DIALOOG(kies(*d, wxS("C")));
        EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), "C");
        EXPECT_EQ(gebruikerSoorten(), ervoor);

        // Complete: the question names the type and its name caption; No drops.
        d->velden[ProefBeheer::BESCHRIJVING]->SetValue(wxS("not kept"));
        wxString vraag;
        wxTEST_DIALOG(kies(*d, wxS("A")), BeantwoordBericht(wxID_NO, &vraag));
        EXPECT_TRUE(vraag.Contains(wxS("The description was changed for \"C\"  [c Name] "))) << vraag;
        EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), "A");
        EXPECT_EQ(gebruikerSoorten(), ervoor);

        // Yes applies, and the chosen type is shown.
        d->velden[ProefBeheer::BESCHRIJVING]->SetValue(wxS("kept"));
        wxTEST_DIALOG(kies(*d, wxS("C")), BeantwoordBericht(wxID_YES));
        EXPECT_EQ(d->soortLijst->GetStringSelection(), "C");
        EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), "C");
        // Keep: Cancel now ends as OK would.
        wxTEST_DIALOG(EXPECT_TRUE(klik(d.get(), wxID_CANCEL)), BeantwoordBericht(wxID_YES));
    });
    EXPECT_EQ(tekst(wxS("select beschrijving from gebruikerToepassingSoorten where naam=='A'")), "kept");
}

TEST_F(SoortenBeheer, OpgeslagenNamenOokMetVertaling)
{
    // A catalogue that happens to translate a user's type name.
    TijdelijkeVertaling vertaling(TijdelijkeVertaling::Paren{{"A", "Anders"}});
    auto d = maak();
    toonModaal(*d, [&] {
        EXPECT_EQ(v(d->soortLijst->GetStrings()), (Teksten{"A", "C"}));
        EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), "A");
        for (const char* onderschrift : {"first", "second"})
        {
            d->velden[ProefBeheer::NAAM_VELD]->SetValue(w(onderschrift));
            EXPECT_TRUE(klik(d.get(), d->applyKnop));
            EXPECT_EQ(v(d->soortLijst->GetStrings()), (Teksten{"A", "C"}));
        }
        // OK applies what is still pending.
        d->velden[ProefBeheer::NAAM_VELD]->SetValue(wxS("third"));
        EXPECT_TRUE(klik(d.get(), wxID_OK));
    });
    EXPECT_EQ(gebruikerSoorten(), (Teksten{"A|third|a things", "C|c Name|c things"}));
}

// A new type typed with real keys under a name another type has (a
// built-in one, also as the list shows it translated, or one of the user's
// own, which it would overwrite) or of blanks: Apply
// and OK refuse it in words, the manager stays open with the fields as
// typed and stores nothing; another name is then kept. The file, read back
// by sqlite3, holds no second type of a name.
TEST_F(SoortenBeheer, EenNaamDieEenAndereSoortAlHeeftWordtGeweigerd)
{
    TijdelijkeVertaling vertaling(TijdelijkeVertaling::Paren{{"Plant seeds", "Zaden"}});
    struct Geval
    {
        const char* naam;
        bool metOK;
        const char* woorden;
    };
    const Geval gevallen[] = {
        {"Electronic parts", false, "A collection type with the name \"Electronic parts\" already exists."},
        {"Zaden", true, "A collection type with the name \"Zaden\" already exists."},
        {"   ", false, "A collection type needs a name that is more than blanks."},
        {"A", false, "A collection type with the name \"A\" already exists."},
        {"C", true, "A collection type with the name \"C\" already exists."},
        {"Electronic parts", true, "A collection type with the name \"Electronic parts\" already exists."},
    };
    const Teksten ervoor = gebruikerSoorten();
    const int resultaat = toonInSavepoint([&](ProefBeheer& beheer) {
        ProefBeheer* d = &beheer;
        muisKlik(d->FindWindow(wxID_NEW));
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return !isAan(d, wxID_NEW); }));
        const char* teksten[] = {"", "stamps", "Name", "Country", "Year", "Album", "Number"};
        for (int i = 1; i < 7; ++i)
            ASSERT_NO_FATAL_FAILURE(vervangTekst(d->velden[static_cast<size_t>(i)], teksten[i]));
        for (const Geval& geval : gevallen)
        {
            SCOPED_TRACE(std::string("\"") + geval.naam + (geval.metOK ? "\" and OK" : "\" and Apply"));
            ASSERT_NO_FATAL_FAILURE(vervangTekst(d->velden[ProefBeheer::NAAM], geval.naam));
            if (&geval == &gevallen[std::size(gevallen) - 1])
            {
                // The refusal as a message box, closed with Return; the
                // name typed at once takes the refused one's place.
                const std::string gezegd =
                    WeigeringProef::klikEnVerbeter(d, d->FindWindow(wxID_OK), d->velden[ProefBeheer::NAAM], "Stamps");
                EXPECT_NE(gezegd.find(geval.woorden), std::string::npos) << gezegd;
                ASSERT_TRUE(d->IsModal());
                EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), wxS("Stamps"));
                break;
            }
            LogVanger log;
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return isAan(d, d->applyKnop); }));
            muisKlik(geval.metOK ? d->FindWindow(wxID_OK) : d->applyKnop);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) > 0 || !d->IsModal(); }))
                << log.alles() << " / " << d->velden[ProefBeheer::NAAM]->GetValue().utf8_string() << " / "
                << v(d->soortLijst->GetStrings()).size();
            EXPECT_TRUE(log.bevat(wxString::FromUTF8(geval.woorden))) << log.alles();
            ASSERT_TRUE(d->IsModal());
            EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), wxString::FromUTF8(geval.naam));
            EXPECT_EQ(d->velden[ProefBeheer::NAAM_VELD]->GetValue(), wxS("Name"));
            EXPECT_EQ(gebruikerSoorten(), ervoor);
        }
        muisKlik(d->FindWindow(wxID_OK));
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !d->IsModal(); }));
    });
    EXPECT_EQ(resultaat, 0);
    app.commitTransaktie();
    const ProgrammaProef::Uitkomst uit =
        ProgrammaProef::voerUit({"sqlite3", std::string(pad.utf8_str()), "select naam from gebruikerToepassingSoorten order by naam;"});
    ASSERT_EQ(uit.kode, 0) << uit.uitvoer;
    EXPECT_EQ(uit.uitvoer, "A\nC\nStamps\n");
}

// A type renamed to another's name, and a new one under another's name,
// taken to Apply by the question on choosing another type or by Auto: each
// is refused in words, the entry being edited stays chosen with what was
// typed, and no type changes.
TEST_F(SoortenBeheer, EenAndereSoortNaamViaHernoemenOfKiezenWordtGeweigerd)
{
    const Teksten ervoor = gebruikerSoorten();
    auto d = maak();
    toonModaal(*d, [&] {
        LogVanger log;
        const auto geweigerd = [&](const char* naam, const char* gekozen) {
            SCOPED_TRACE(naam);
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) > 0; })) << log.alles();
            EXPECT_TRUE(log.bevat(wxString(wxS("A collection type with the name \"")) + naam + wxS("\" already exists.")))
                << log.alles();
            log.wis();
            EXPECT_EQ(d->soortLijst->GetStringSelection(), wxString::FromUTF8(gekozen));
            EXPECT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), wxString::FromUTF8(naam));
            EXPECT_EQ(gebruikerSoorten(), ervoor);
        };
        // A renamed to C: Apply, then Yes to the question on choosing C.
        ASSERT_EQ(d->velden[ProefBeheer::NAAM]->GetValue(), "A");
        ASSERT_NO_FATAL_FAILURE(vervangTekst(d->velden[ProefBeheer::NAAM], "C"));
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return isAan(d.get(), d->applyKnop); }));
        muisKlik(d->applyKnop);
        geweigerd("C", "A");
        wxTEST_DIALOG(kies(*d, wxS("C")), BeantwoordBericht(wxID_YES));
        geweigerd("C", "A");
        // New under A's name, applied by Auto on choosing C.
        muisKlik(d->FindWindow(wxID_NEW));
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return !isAan(d.get(), wxID_NEW); }));
        const char* teksten[] = {"A", "stamps", "Name", "Country", "Year", "Album", "Number"};
        for (size_t i = 0; i < 7; ++i)
            ASSERT_NO_FATAL_FAILURE(vervangTekst(d->velden[i], teksten[i]));
        d->autoVakje->SetValue(true);
        GEEN_DIALOOG(kies(*d, wxS("C")));
        geweigerd("A", "< new collection type >");
        EXPECT_EQ(d->velden[ProefBeheer::NAAM_VELD]->GetValue(), "Name");
        // Nothing was stored: Cancel asks nothing.
        GEEN_DIALOOG(EXPECT_TRUE(klik(d.get(), wxID_CANCEL)));
    });
    EXPECT_EQ(gebruikerSoorten(), ervoor);
}

TEST_F(SoortenBeheer, OkNaNieuwZonderNaamVoegtNietsToe)
{
    auto d = maak();
    EXPECT_EQ(toonModaal(*d, [&] {
                  EXPECT_TRUE(klik(d.get(), wxID_NEW));
                  EXPECT_TRUE(klik(d.get(), wxID_OK));
              }),
              wxID_OK);
    EXPECT_EQ(gebruikerSoorten(), (Teksten{"A|a Name|a things", "C|c Name|c things"}));
}

TEST_F(SoortenBeheer, Schermafdruk)
{
    auto d = maak();
    toonModaal(*d, [&] {
        kies(*d, wxS("C"));
        EXPECT_FALSE(isAan(d.get(), d->applyKnop));
        EXPECT_LE(d->GetSize().x, 800);
        EXPECT_LE(d->GetSize().y, 600);
        EXPECT_FALSE(schermafdruk(d.get(), wxS("beheerToepassingSoorten.png")).empty());
        d->velden[ProefBeheer::BESCHRIJVING]->AppendText(wxS(" and more"));
        EXPECT_TRUE(isAan(d.get(), d->applyKnop));
        klik(d.get(), wxID_CANCEL);
    });
}
}
