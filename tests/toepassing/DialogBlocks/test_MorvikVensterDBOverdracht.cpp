// Command 10148: items compared with and transferred to or from another
// database file made by the program, in the command's own save point, in
// each transaction mode.

#include "MorvikVensterDB.h"
#include "../morvikTestApplikatie.h"
#include "../dialoogProef.h"
#include "../sluitVraagProef.h"
#include "importeerexterneverzameling.h"
#include "morvikVoortgang.h"
#include "morvikgrid.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/file.h>
#include <wx/filepicker.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/testing.h>
#include <wx/wxsqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    struct Item
    {
        const char* naam;
        int aantal;
        const char* fabrikant;
        bool afbeelding;
    };

    // The dialog as the user works it: the other file chosen, the
    // direction set, every line selected, one transfer, then the answer.
    class Overdracht : public wxExpectModalBase<ImporteerExterneVerzameling>
    {
    public:
        Overdracht(const wxString& pad, int richting, int antwoord, std::vector<std::string>* lijnen = nullptr,
                   bool schermafdruk = false)
            : pad(pad), richting(richting), antwoord(antwoord), lijnen(lijnen), schermafdruk(schermafdruk)
        {
        }

    protected:
        int OnInvoked(ImporteerExterneVerzameling* d) const override
        {
            d->kiesBestand(pad);
            EXPECT_FALSE(d->geefAlias().empty());
            auto* keuze = static_cast<wxRadioBox*>(d->FindWindow(ImporteerExterneVerzameling::ID_RICHTING));
            keuze->SetSelection(richting);
            d->vulVerschillenLijst();
            wxListCtrl* lijst = d->geefVerschilLijst();
            if (lijnen)
            {
                lijnen->clear();
                for (long i = 0; i < lijst->GetItemCount(); ++i)
                    lijnen->push_back(s(lijst->GetItemText(i, 1)) + "|" + s(lijst->GetItemText(i, 5)));
            }
            if (schermafdruk)
            {
                d->SetSize(800, 600);
                EXPECT_FALSE(DialoogProef::schermafdruk(d, wxS("overdracht.png")).empty());
            }
            // Nothing listed: nothing to transfer.
            if (lijst->GetItemCount() == 0)
                return antwoord;
            for (long i = 0; i < lijst->GetItemCount(); ++i)
                lijst->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            d->voerOverdrachtUit();
            EXPECT_TRUE(d->isOverdrachtGedaan());
            return antwoord;
        }

    private:
        wxString pad;
        int richting;
        int antwoord;
        std::vector<std::string>* lijnen;
        bool schermafdruk;
    };

    class Weigering : public wxExpectModalBase<ImporteerExterneVerzameling>
    {
    public:
        explicit Weigering(std::vector<wxString> paden) : paden(std::move(paden)) {}

    protected:
        int OnInvoked(ImporteerExterneVerzameling* d) const override
        {
            for (const wxString& p : paden)
            {
                LogVanger log;
                d->kiesBestand(p);
                EXPECT_TRUE(log.bevat(wxS("You cannot compare a collection from the current database with the current "
                                          "database.")))
                    << log.alles();
                EXPECT_TRUE(d->geefAlias().empty());
                EXPECT_EQ(d->geefVerschilLijst()->GetItemCount(), 0);
            }
            return wxID_CANCEL;
        }

    private:
        std::vector<wxString> paden;
    };

    // The other file chosen, then Close: what the dialog told the user.
    class KiesEnSluit : public wxExpectModalBase<ImporteerExterneVerzameling>
    {
    public:
        KiesEnSluit(const wxString& pad, wxString& meldingen) : pad(pad), meldingen(meldingen) {}

    protected:
        int OnInvoked(ImporteerExterneVerzameling* d) const override
        {
            LogVanger log;
            d->kiesBestand(pad);
            wxWindow* knop = d->FindWindow(wxID_CLOSE);
            EXPECT_NE(knop, nullptr);
            if (knop)
            {
                wxCommandEvent sluit(wxEVT_BUTTON, wxID_CLOSE);
                sluit.SetEventObject(knop);
                knop->GetEventHandler()->ProcessEvent(sluit);
            }
            meldingen = log.alles();
            return wxID_CANCEL;
        }

    private:
        wxString pad;
        wxString& meldingen;
    };

    // The dialog worked by a test's own steps, then closed with Cancel.
    class MetDialoog : public wxExpectModalBase<ImporteerExterneVerzameling>
    {
    public:
        explicit MetDialoog(std::function<void(ImporteerExterneVerzameling*)> stappen) : stappen(std::move(stappen)) {}

    protected:
        int OnInvoked(ImporteerExterneVerzameling* d) const override
        {
            stappen(d);
            return wxID_CANCEL;
        }

    private:
        std::function<void(ImporteerExterneVerzameling*)> stappen;
    };

    // The other file chosen, every line selected, one transfer (whose
    // question takes the next expectation), then OK.
    class OverdrachtEnOK : public wxExpectModalBase<ImporteerExterneVerzameling>
    {
    public:
        OverdrachtEnOK(const wxString& pad, wxString& meldingen) : pad(pad), meldingen(meldingen) {}

    protected:
        int OnInvoked(ImporteerExterneVerzameling* d) const override
        {
            LogVanger log;
            d->kiesBestand(pad);
            d->vulVerschillenLijst();
            wxListCtrl* lijst = d->geefVerschilLijst();
            for (long i = 0; i < lijst->GetItemCount(); ++i)
                lijst->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            d->voerOverdrachtUit();
            meldingen = log.alles();
            return wxID_OK;
        }

    private:
        wxString pad;
        wxString& meldingen;
    };

    // Hears the progress dialogs of the check of another file; each
    // answers as the user would, by `stop`.
    struct ControleLuisteraar
    {
        explicit ControleLuisteraar(bool stop = false)
        {
            MorvikVoortgang::luisteraar = [this, stop](const wxString& titel, int, const wxString&) {
                if (titel == wxS("Checking a database file"))
                    ++controles;
                return !stop;
            };
        }
        ~ControleLuisteraar() { MorvikVoortgang::luisteraar = nullptr; }
        int controles = 0;
    };

    class OverdrachtTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            app.sluit();
            anderPad = wxString::FromUTF8(MorvikTest::nieuweMap("ander")) + wxS("/other stock.dbmk");
            ASSERT_TRUE(wxFile().Create(anderPad, true));
            vul(anderPad, {{"NE555", 9, "Maker A", false}, {"R1", 2, "Maker R", true}, {"R2", 3, "Maker R", false},
                           {"LM317", 4, "Maker A", false}});
            vul(pad, {{"NE555", 4, "Maker L", false}, {"LM317", 4, "Maker A", false}});
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
            venster = new MorvikVensterDB(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                          wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
            ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
        }

        void TearDown() override
        {
            if (venster)
            {
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
            }
            MorvikDBTest::TearDown();
        }

        void vul(const wxString& bestand, const std::vector<Item>& items)
        {
            ASSERT_EQ(app.openDBBestand(wxFileName(bestand), false, wxEmptyString), 0);
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            Verzameling v(wxS("Parts"), wxS("drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            for (const Item& i : items)
            {
                Komponent k(v.naam, wxString::FromUTF8(i.naam), wxS("DIP8"), wxString::FromUTF8(i.fabrikant), wxS("part"),
                            wxEmptyString, wxEmptyString, wxS("Drawer 1"), i.aantal, 0.5f, wxEmptyString, dag, dag);
                if (i.afbeelding)
                {
                    wxImage rood(64, 48);
                    rood.SetRGB(wxRect(0, 0, 64, 48), 200, 30, 30);
                    k.afbeelding = rood;
                }
                ASSERT_EQ(app.voegToe(k, v, 1), 0);
            }
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
        }

        void opdracht(int id)
        {
            wxCommandEvent keuze(wxEVT_MENU, id);
            keuze.SetEventObject(venster);
            venster->ProcessWindowEvent(keuze);
        }

        // The items as a file shows them (the other one read by sqlite3).
        std::vector<std::string> lokaal()
        {
            return rijen(wxS("select k.naam||'|'||k.aantal||'|'||f.naam from komponenten0 k join fabrikanten f on "
                             "f.id==k.fabrikant order by k.naam"));
        }

        std::vector<std::string> ander(const std::string& sql = "select k.naam||'|'||k.aantal||'|'||f.naam from komponenten0 k "
                                                               "join fabrikanten f on f.id==k.fabrikant order by k.naam")
        {
            std::string opdracht = "sqlite3 -readonly '" + s(anderPad) + "' \"" + sql + "\" 2>&1";
            std::vector<std::string> uit;
            FILE* p = popen(opdracht.c_str(), "r");
            char regel[512];
            while (p && fgets(regel, sizeof regel, p))
            {
                std::string r(regel);
                while (!r.empty() && (r.back() == '\n' || r.back() == '\r'))
                    r.pop_back();
                uit.push_back(r);
            }
            if (p)
                pclose(p);
            return uit;
        }

        // A change of the other file by the sqlite3 command line, as another
        // program makes it; its output (nothing when it went well).
        std::vector<std::string> schrijfAnder(const std::string& sql)
        {
            std::vector<std::string> uit;
            FILE* p = popen(("sqlite3 '" + s(anderPad) + "' \"" + sql + "\" 2>&1").c_str(), "r");
            char regel[512];
            while (p && fgets(regel, sizeof regel, p))
                uit.emplace_back(regel);
            if (p)
                pclose(p);
            return uit;
        }

        void zetModus(int modus)
        {
            if (modus == 2)
            {
                ASSERT_EQ(app.schakelSafePoint(1), 0);
            }
            else
            {
                ASSERT_EQ(app.zetSavepoint(modus, wxEmptyString), 0);
            }
            ASSERT_EQ(app.geefTransaktieModus(), modus);
        }

        void eindigModus(int modus)
        {
            EXPECT_EQ(app.geefTransaktieModus(), modus);
            if (modus == 2)
            {
                ASSERT_EQ(app.schakelSafePoint(0), 0);
            }
            app.commitTransaktie();
        }

        wxString anderPad;
        MorvikVensterDB* venster = nullptr;
    };
}

TEST_F(OverdrachtTest, ImportTweeNieuwEenBijgewerktEnAnnuleren)
{
    const std::vector<std::string> lokaalVoor = lokaal();
    const std::vector<std::string> anderVoor = ander();
    ASSERT_EQ(anderVoor, (std::vector<std::string>{"LM317|4|Maker A", "NE555|9|Maker A", "R1|2|Maker R", "R2|3|Maker R"}));
    for (int modus : {0, 1, 2})
    {
        SCOPED_TRACE(modus);
        zetModus(modus);
        std::vector<std::string> lijnen;
        wxTEST_DIALOG(opdracht(10148), Overdracht(anderPad, 0, wxID_CANCEL, &lijnen), BeantwoordBericht(wxID_OK));
        ASSERT_EQ(lijnen.size(), 3u);
        EXPECT_EQ(lijnen[0].rfind("NE555|Already existing, last modified on ", 0),
                  0u)
            << lijnen[0];
        EXPECT_EQ(lijnen[1], "R1|New item in the target collection.");
        eindigModus(modus);
        EXPECT_EQ(lokaal(), lokaalVoor);
        EXPECT_EQ(ander(), anderVoor);
    }

    // OK: the two new ones and the update stay, equal to the source's rows.
    std::vector<std::string> lijnen;
    wxTEST_DIALOG(opdracht(10148), Overdracht(anderPad, 0, wxID_OK, &lijnen, true), BeantwoordBericht(wxID_OK));
    app.commitTransaktie();
    EXPECT_EQ(lokaal(), (std::vector<std::string>{"LM317|4|Maker A", "NE555|9|Maker A", "R1|2|Maker R", "R2|3|Maker R"}));
    EXPECT_EQ(ander(), anderVoor);
    // The picture came along.
    EXPECT_EQ(getal(wxS("select count(*) from komponenten0 where naam=='R1' and afbeelding is not null")), 1);
    // The file is detached again once the command ended.
    EXPECT_EQ(rijen(wxS("select name from pragma_database_list order by seq")), (std::vector<std::string>{"main", "temp"}));
}

// Prices with more than whole cents, as another program may have written
// them, arrive in whole cents with a half cent up, as on every other road
// in: new items and updated ones, in and out.
// A count another program wrote into the other file that this program
// cannot hold: the transfer is refused whole, in words naming the item, the
// file and the road, for a new item and for one the transfer would update;
// nothing is stored, nothing shown wrapped.
TEST_F(OverdrachtTest, EenVreemdAantalDatHetProgrammaNietHoudtStoptDeOverdracht)
{
    struct Geval
    {
        const char* naam;
        const char* waarde;
    };
    const Geval gevallen[] = {
        {"R1", "3000000000"}, {"NE555", "3000000000"}, {"R2", "5000000000"}, {"R2", "-5"}, {"LM317", "'many'"},
    };
    const std::vector<std::string> lokaalVoor = lokaal();
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(std::string(geval.naam) + " " + geval.waarde);
        // Every other item back to a count the program holds.
        ASSERT_EQ(schrijfAnder("pragma ignore_check_constraints=1; update komponenten0 set aantal=4; "
                               "update komponenten0 set aantal=" +
                               std::string(geval.waarde) + " where naam=='" + geval.naam + "'"),
                  std::vector<std::string>{});
        std::string getoond = geval.waarde;
        getoond.erase(std::remove(getoond.begin(), getoond.end(), '\''), getoond.end());
        ASSERT_EQ(ander("select aantal from komponenten0 where naam=='" + std::string(geval.naam) + "'"),
                  std::vector<std::string>{getoond});
        wxString meldingen;
        wxTEST_DIALOG(opdracht(10148), OverdrachtEnOK(anderPad, meldingen), BeantwoordBericht(wxID_OK));
        EXPECT_TRUE(meldingen.Contains(wxS("The transfer was refused: item \"") + wxString::FromUTF8(geval.naam) + wxS("\"")) &&
                    meldingen.Contains(wxS("\"other stock.dbmk\"")) &&
                    meldingen.Contains(wxS("\"") + wxString::FromUTF8(getoond) + wxS("\"")))
            << s(meldingen);
        EXPECT_FALSE(meldingen.Contains(wxS("CHECK constraint"))) << s(meldingen);
        EXPECT_EQ(lokaal(), lokaalVoor);
    }
}

// Prices travel as the other file holds them, in and out, new items and
// items already there: nobody typed them here.
TEST_F(OverdrachtTest, PrijzenKomenAanZoalsHetAndereBestandZeHoudt)
{
    {
        wxSQLite3Database db;
        db.Open(anderPad);
        db.ExecuteUpdate(wxS("update komponenten0 set eenheidprijs=1.005 where naam=='R1'"));
        db.ExecuteUpdate(wxS("update komponenten0 set eenheidprijs=0.145 where naam=='R2'"));
        db.ExecuteUpdate(wxS("update komponenten0 set eenheidprijs=2.675 where naam=='NE555'"));
        db.Close();
    }
    ASSERT_EQ(ander("select group_concat(naam||'|'||eenheidprijs,' ') from (select * from komponenten0 order by naam)"),
              std::vector<std::string>{"LM317|0.5 NE555|2.675 R1|1.005 R2|0.145"});
    const wxString prijzen = wxS("select naam||'|'||eenheidprijs from komponenten0 order by naam");
    wxTEST_DIALOG(opdracht(10148), Overdracht(anderPad, 0, wxID_OK), BeantwoordBericht(wxID_OK));
    app.commitTransaktie();
    EXPECT_EQ(rijen(prijzen), (std::vector<std::string>{"LM317|0.5", "NE555|2.675", "R1|1.005", "R2|0.145"}));

    // Out: one new to the other file, one it has.
    const Verzameling parts = app.geefVerzameling(1, wxS("Parts"), false);
    const wxDateTime dag(3, wxDateTime::Mar, 2024);
    ASSERT_EQ(app.voegToe(Komponent(parts.naam, wxS("R3"), wxS("DIP8"), wxS("Maker R"), wxS("part"), wxEmptyString,
                                    wxEmptyString, wxS("Drawer 1"), 1, 0.5, wxEmptyString, dag, dag),
                          parts, 1),
              0);
    app.commitTransaktie();
    ASSERT_EQ(app.execute(wxS("update komponenten0 set eenheidprijs=0.145 where naam=='R3'")), 0);
    ASSERT_EQ(app.execute(wxS("update komponenten0 set eenheidprijs=1.005,aantal=6 where naam=='LM317'")), 0);
    app.commitTransaktie();
    wxTEST_DIALOG(opdracht(10148), Overdracht(anderPad, 1, wxID_OK), BeantwoordBericht(wxID_OK));
    app.commitTransaktie();
    EXPECT_EQ(ander("select naam||'|'||eenheidprijs from komponenten0 where naam in ('LM317','R3') order by naam"),
              (std::vector<std::string>{"LM317|1.005", "R3|0.145"}));
}

// The dialog ended without OK after a confirmed transfer: by the window
// manager's close (its close button, Alt+F4). It asks whether
// to keep the transfer: Keep ends as OK, Undo as Cancel, and the question
// closed without an answer returns to the dialog, whose OK then keeps it.
TEST_F(OverdrachtTest, SluitenNaEenOverdrachtVraagtEerst)
{
    using SluitVraagProef::Weg;
    struct Geval
    {
        const char* naam;
        Weg weg;
        // GTK's answer, or 0: the question closed by vraagWeg.
        int antwoord;
        Weg vraagWeg;
        bool bewaard;
    };
    const Geval gevallen[] = {
        {"close button, Keep", Weg::sluitKnop, SluitVraagProef::JA, Weg::sluitKnop, true},
        {"close button, Undo", Weg::sluitKnop, SluitVraagProef::NEE, Weg::sluitKnop, false},
        {"close button, question closed by its close button, then OK", Weg::sluitKnop, 0, Weg::sluitKnop, true},
        {"close button, question closed by Escape, then OK", Weg::sluitKnop, 0, Weg::escape, true},
    };
    const std::vector<std::string> lokaalVoor = lokaal();
    const std::vector<std::string> overgedragen{"LM317|4|Maker A", "NE555|9|Maker A", "R1|2|Maker R", "R2|3|Maker R"};
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        std::string vraagTekst;
        DialoogProef::bijVolgendeDialoog<ImporteerExterneVerzameling>([&](ImporteerExterneVerzameling& d) {
            d.kiesBestand(anderPad);
            wxListCtrl* lijst = d.geefVerschilLijst();
            ASSERT_EQ(lijst->GetItemCount(), 3);
            for (long i = 0; i < lijst->GetItemCount(); ++i)
                lijst->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            // "Perform the transfer" and its confirmation.
            auto bevestiging = SluitVraagProef::bijVolgendeVraag(SluitVraagProef::OK);
            EXPECT_TRUE(DialoogProef::klik(&d, ImporteerExterneVerzameling::ID_OVERDRACHT));
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*bevestiging); }));
            ASSERT_TRUE(d.isOverdrachtGedaan());

            auto vraag = SluitVraagProef::bijVolgendeVraag(geval.antwoord, geval.vraagWeg);
            ASSERT_TRUE(SluitVraagProef::sluit(d.GetHandle(), geval.weg));
            EXPECT_TRUE(MorvikTest::wachtTot(
                [&] { return SluitVraagProef::isAfgehandeld(*vraag) && (geval.antwoord == 0 || !d.IsModal()); }));
            vraagTekst = vraag->tekst;
            if (geval.antwoord == 0)
            {
                EXPECT_TRUE(d.IsModal());
                EXPECT_TRUE(DialoogProef::klik(&d, wxID_OK));
            }
        });
        opdracht(10148);
        EXPECT_NE(vraagTekst.find("The transfers performed in this dialog are kept only with OK."), std::string::npos)
            << vraagTekst;
        app.commitTransaktie();
        EXPECT_EQ(bestandRijen(wxS("select k.naam||'|'||k.aantal||'|'||f.naam from komponenten0 k join fabrikanten f "
                                   "on f.id==k.fabrikant order by k.naam")),
                  geval.bewaard ? overgedragen : lokaalVoor);
        // Back to the start for the next way.
        if (geval.bewaard)
        {
            app.ExecuteUpdate(wxS("delete from komponenten0 where naam in ('R1','R2')"));
            app.ExecuteUpdate(
                wxS("update komponenten0 set aantal=4, fabrikant=(select id from fabrikanten where naam=='Maker L') "
                    "where naam=='NE555'"));
            app.commitTransaktie();
        }
        ASSERT_EQ(lokaal(), lokaalVoor);
    }
}

TEST_F(OverdrachtTest, ExportBewaartDeDeskriptorenVanHetAndereBestand)
{
    wxTEST_DIALOG(opdracht(10148), Overdracht(anderPad, 1, wxID_OK), BeantwoordBericht(wxID_OK));
    app.commitTransaktie();
    // NE555 went over with its manufacturer, which the other file lacked:
    // its row names that file's own descriptor row.
    EXPECT_EQ(ander(), (std::vector<std::string>{"LM317|4|Maker A", "NE555|4|Maker L", "R1|2|Maker R", "R2|3|Maker R"}));
    EXPECT_EQ(lokaal(), (std::vector<std::string>{"LM317|4|Maker A", "NE555|4|Maker L"}));
}

TEST_F(OverdrachtTest, EenItemZonderFabrikantEnLokatieReistHeenEnTerug)
{
    // Only a name and a package, in the open file.
    const Verzameling parts = app.geefVerzameling(1, wxS("Parts"), false);
    const wxDateTime dag(3, wxDateTime::Mar, 2024);
    ASSERT_EQ(app.voegToe(Komponent(parts.naam, wxS("MoveTest"), wxS("TO-92"), wxEmptyString, wxEmptyString, wxEmptyString,
                                    wxEmptyString, wxEmptyString, 1, 0.0f, wxEmptyString, dag, dag),
                          parts, 1),
              0);
    app.commitTransaktie();
    auto zonderDeskriptor = [](const std::vector<std::string>& r) {
        return std::find(r.begin(), r.end(), "MoveTest|1|") != r.end();
    };

    // Out: the other file holds it with its own empty entries, and its
    // list no longer offers it as new. No SQL error on the way.
    LogVanger log;
    wxTEST_DIALOG(opdracht(10148), Overdracht(anderPad, 1, wxID_OK), BeantwoordBericht(wxID_OK));
    app.commitTransaktie();
    EXPECT_TRUE(zonderDeskriptor(ander()));
    std::vector<std::string> lijnen;
    wxTEST_DIALOG(opdracht(10148), Overdracht(anderPad, 1, wxID_CANCEL, &lijnen));
    for (const std::string& l : lijnen)
        EXPECT_NE(l.rfind("MoveTest|New", 0), 0u) << l;

    // Back in: gone here first, then imported, and shown in the grid.
    KomponentLijst hier;
    app.geefKomponentenMetNaamVerpakking(wxS("Parts"), wxS("MoveTest"), wxS("TO-92"), hier);
    ASSERT_EQ(hier.GetCount(), 1u);
    ASSERT_EQ(app.verwijder(hier[0], 1), 0);
    app.commitTransaktie();
    EXPECT_FALSE(zonderDeskriptor(lokaal()));
    wxTEST_DIALOG(opdracht(10148), Overdracht(anderPad, 0, wxID_OK), BeantwoordBericht(wxID_OK));
    app.commitTransaktie();
    EXPECT_TRUE(zonderDeskriptor(lokaal()));
    venster->verversGrid(true);
    bool getoond = false;
    for (int r = 0; r < venster->geefGrid()->GetNumberRows(); ++r)
        getoond = getoond || s(venster->geefGrid()->GetCellValue(r, 1)) == "MoveTest";
    EXPECT_TRUE(getoond);
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
}

TEST_F(OverdrachtTest, HetOpenBestandOfEenLinkErnaarWordtGeweigerd)
{
    const wxString link = wxString::FromUTF8(MorvikTest::nieuweMap("link")) + wxS("/ook.dbmk");
    ASSERT_EQ(symlink(pad.fn_str(), link.fn_str()), 0);
    wxTEST_DIALOG(opdracht(10148), Weigering({pad, link}));
    EXPECT_EQ(rijen(wxS("select name from pragma_database_list order by seq")), (std::vector<std::string>{"main", "temp"}));
}
// Another file that is no database, or a damaged one: the user is told
// about that file; the open database, sound as it is, is not marked faulty
// (no "faulty state" when it is closed), and the work pending in the
// user's save point still reaches the file.
TEST_F(OverdrachtTest, EenVreemdOfBeschadigdBestandMaaktHetEigenBestandNietFoutief)
{
    const wxString map = wxString::FromUTF8(MorvikTest::nieuweMap("vreemd"));
    const wxString tekst = map + wxS("/notes.dbmk");
    {
        wxFile f(tekst, wxFile::write);
        for (int regel = 0; regel < 200; ++regel)
            ASSERT_TRUE(f.Write(wxS("Shopping list: resistors, capacitors.\n")));
    }
    // A file of the program with pages overwritten from a place on: from
    // the second page its schema is unreadable; the collections table's
    // own page alone leaves the schema whole and its first read fails.
    const auto beschadig = [&](const wxString& naam, wxFileOffset vanaf, size_t lengte) {
        const wxString kopie = map + naam;
        EXPECT_TRUE(wxCopyFile(anderPad, kopie));
        wxFile f(kopie, wxFile::read_write);
        const std::string rommel(lengte ? lengte : static_cast<size_t>(f.Length() - vanaf), '\x5a');
        EXPECT_NE(f.Seek(vanaf), wxInvalidOffset);
        EXPECT_EQ(f.Write(rommel.data(), rommel.size()), rommel.size());
        return kopie;
    };
    wxSQLite3Database ander;
    ander.Open(anderPad, wxEmptyString, WXSQLITE_OPEN_READONLY);
    const int paginaMaat = ander.ExecuteScalar("pragma page_size");
    const int wortel = ander.ExecuteScalar("select rootpage from sqlite_master where name=='verzamelingen'");
    ander.Close();
    ASSERT_GT(wortel, 1);
    const wxString beschadigd = beschadig(wxS("/damaged.dbmk"), paginaMaat, 0);
    const wxString tabelBeschadigd =
        beschadig(wxS("/damaged table.dbmk"), wxFileOffset(wortel - 1) * paginaMaat, static_cast<size_t>(paginaMaat));

    int verwacht = getal(wxS("select aantal from komponenten0 where naam=='NE555'"));
    for (const wxString& bestand : {tekst, beschadigd, tabelBeschadigd})
    {
        SCOPED_TRACE(s(bestand));
        zetModus(2);
        ASSERT_EQ(app.executeEnkel(wxS("update komponenten0 set aantal=aantal+1 where naam=='NE555'")), 0);
        ++verwacht;
        wxString meldingen;
        wxTEST_DIALOG(opdracht(10148), KiesEnSluit(bestand, meldingen));
        EXPECT_NE(meldingen.Find(wxFileName(bestand).GetFullName()), wxNOT_FOUND) << meldingen;
        EXPECT_EQ(app.geefStatus(), 0) << meldingen;
        eindigModus(2);
        EXPECT_EQ(getal(wxS("select aantal from komponenten0 where naam=='NE555'")), verwacht);
        EXPECT_EQ(rijen(wxS("select name from pragma_database_list order by seq")),
                  (std::vector<std::string>{"main", "temp"}));
    }
    EXPECT_EQ(rijen(wxS("pragma integrity_check")), std::vector<std::string>{"ok"});
    LogVanger log;
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    EXPECT_FALSE(app.isOpen());
    EXPECT_FALSE(log.bevat(wxS("faulty state"))) << log.alles();
    // Every pending change is in the file.
    wxSQLite3Database eigen;
    eigen.Open(pad, wxEmptyString, WXSQLITE_OPEN_READONLY);
    EXPECT_EQ(eigen.ExecuteScalar("select aantal from komponenten0 where naam=='NE555'"), verwacht);
    eigen.Close();
}

// A large file is read whole before it is used, in a progress dialog with
// Cancel; read once per file, not at each comparison.
TEST_F(OverdrachtTest, HetAndereBestandWordtEenKeerGecontroleerdEnCancelStoptDeControle)
{
    const auto kies = [&](const wxString& bestand) {
        return MetDialoog([bestand](ImporteerExterneVerzameling* d) {
            d->kiesBestand(bestand);
            EXPECT_FALSE(d->geefAlias().empty());
            EXPECT_GT(d->geefVerschilLijst()->GetItemCount(), 0);
        });
    };
    {
        ControleLuisteraar luisteraar;
        // Two comparisons with the same file: one check.
        wxTEST_DIALOG(opdracht(10148), kies(anderPad));
        wxTEST_DIALOG(opdracht(10148), kies(anderPad));
        EXPECT_EQ(luisteraar.controles, 1);
    }

    // Cancel in the check's progress dialog: the file is not chosen, the
    // user is told so, and nothing of it is attached.
    const wxString kopie = wxString::FromUTF8(MorvikTest::nieuweMap("kopie")) + wxS("/copy stock.dbmk");
    ASSERT_TRUE(wxCopyFile(anderPad, kopie));
    {
        ControleLuisteraar luisteraar(true);
        LogVanger log;
        wxTEST_DIALOG(opdracht(10148), MetDialoog([&](ImporteerExterneVerzameling* d) {
                          d->kiesBestand(kopie);
                          EXPECT_TRUE(d->geefAlias().empty());
                          EXPECT_EQ(d->geefVerschilLijst()->GetItemCount(), 0);
                          auto* extern_ = static_cast<wxChoice*>(d->FindWindow(ImporteerExterneVerzameling::ID_EXTERNEKEUZE));
                          EXPECT_EQ(extern_->GetCount(), 0u);
                          auto* kiezer =
                              static_cast<wxFilePickerCtrl*>(d->FindWindow(ImporteerExterneVerzameling::ID_BESTANDKIEZER));
                          EXPECT_TRUE(kiezer->GetPath().empty());
                      }));
        EXPECT_EQ(luisteraar.controles, 1);
        EXPECT_TRUE(log.bevat(wxS("The check of database \"copy stock.dbmk\" was stopped. The file was not attached.")))
            << log.alles();
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        EXPECT_EQ(rijen(wxS("select name from pragma_database_list order by seq")), (std::vector<std::string>{"main", "temp"}));
    }
    // Stopped is not sound: chosen again, it is checked again.
    {
        ControleLuisteraar luisteraar;
        wxTEST_DIALOG(opdracht(10148), kies(kopie));
        EXPECT_EQ(luisteraar.controles, 1);
    }

    // A file checked sound and damaged since is no longer the same file:
    // checked again, and refused.
    {
        wxFile f(anderPad, wxFile::read_write);
        const std::string rommel(static_cast<size_t>(f.Length() - 1024), '\x5a');
        ASSERT_NE(f.Seek(1024), wxInvalidOffset);
        ASSERT_EQ(f.Write(rommel.data(), rommel.size()), rommel.size());
        ASSERT_TRUE(f.Write("!", 1));
    }
    {
        ControleLuisteraar luisteraar;
        LogVanger log;
        wxTEST_DIALOG(opdracht(10148), MetDialoog([&](ImporteerExterneVerzameling* d) {
                          d->kiesBestand(anderPad);
                          EXPECT_TRUE(d->geefAlias().empty());
                      }));
        EXPECT_EQ(luisteraar.controles, 1);
        EXPECT_TRUE(log.bevat(wxS("is not an SQLite database or is damaged."))) << log.alles();
    }
}
}
