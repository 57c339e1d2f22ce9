// The import commands of the main window over a started file with the
// collection "Parts" (NE555, LM317): collections from another file, the
// bill-of-materials dialog in its save point, and the batch list's entries
// as new items.

#include "MorvikVensterDB.h"
#include "../vensterOpdrachtProef.h"
#include "../morvikTestApplikatie.h"
#include "../dialoogProef.h"
#include "../programmaProef.h"
#include "../sluitVraagProef.h"
#include "../soortBewaardProef.h"
#include "../weigeringProef.h"
#include "importeerbombestand.h"
#include "importeerkomponentinverzameling.h"
#include "morvikgrid.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/checklst.h>
#include <wx/choicdlg.h>
#include <wx/combobox.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filepicker.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Gives the UTF-8 bytes of a wxString, so that gtest compares and prints plain std::string
    // values. The buffer of utf8_str is a temporary, which is copied into the result before it
    // goes.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // The using-declarations republish members of the window as public, so a test can reach them
    // whatever access the base class gives. The constructors are inherited and no behaviour
    // changes.
    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::verpakkingUitsluiten;
        using MorvikVensterDB::verzamelingProjektKeuze;
    };

    // The multiple choice answered with these entries; keeps the offer.
    class KiesMeerdere : public wxExpectModalBase<wxMultiChoiceDialog>
    {
    public:
        // The choices are positions in the offered list, counted from 0. OnInvoked is const, so
        // the offer goes out through the pointer; its target must live until the dialog has been
        // answered, and nullptr means the caller does not want the offer.
        KiesMeerdere(std::vector<int> keuzes, std::vector<std::string>* aanbod = nullptr, int antwoord = wxID_OK)
            : keuzes(std::move(keuzes)), aanbod(aanbod), antwoord(antwoord)
        {
        }

    protected:
        // Runs in place of the dialog's modal loop: the return value is what ShowModal gives to
        // the program, so everything the user would have set has to be set here first.
        int OnInvoked(wxMultiChoiceDialog* dialoog) const override
        {
            if (aanbod)
            {
                aanbod->clear();
                // The offered entries are read back from the list box child. A wxCheckListBox is a
                // wxListBox as well, so the cast finds the list in either form.
                for (wxWindow* kind : dialoog->GetChildren())
                    if (auto* lijst = dynamic_cast<wxListBox*>(kind))
                        for (unsigned int i = 0; i < lijst->GetCount(); ++i)
                            aanbod->push_back(s(lijst->GetString(i)));
            }
            wxArrayInt gekozen;
            for (int k : keuzes)
                gekozen.Add(k);
            // This only marks the entries in the list. The program asks the dialog for its
            // selections, and those are filled from the list by the transfer that follows; without
            // it the answer would be an empty choice.
            dialoog->SetSelections(gekozen);
            // What OK does when the dialog is shown.
            dialoog->TransferDataFromWindow();
            return antwoord;
        }

    private:
        std::vector<int> keuzes;
        std::vector<std::string>* aanbod;
        int antwoord;
    };

    // Answers a single choice by its label instead of its position, so a test does not depend on
    // the order of the list.
    class KiesEen : public wxExpectModalBase<wxSingleChoiceDialog>
    {
    public:
        explicit KiesEen(const wxString& label) : label(label) {}

    protected:
        int OnInvoked(wxSingleChoiceDialog* dialoog) const override
        {
            // The label is looked up case-sensitively and has to be in the list exactly as given.
            // Selecting through the dialog, not through the list box, also sets the selection that
            // the program reads afterwards.
            for (wxWindow* kind : dialoog->GetChildren())
                if (auto* lijst = dynamic_cast<wxListBox*>(kind))
                    dialoog->SetSelection(lijst->FindString(label, true));
            return wxID_OK;
        }

    private:
        wxString label;
    };

    // The item dialog answered as the user fills it in.
    class VulItemIn : public wxExpectModalBase<ImporteerKomponentInVerzameling>
    {
    public:
        VulItemIn(const wxString& verpakking, int antwoord = wxID_OK, std::string* naam = nullptr)
            : verpakking(verpakking), antwoord(antwoord), naam(naam)
        {
        }

    protected:
        int OnInvoked(ImporteerKomponentInVerzameling* dialoog) const override
        {
            // The name is read before anything is changed, so the caller learns what the program
            // itself put into the field for this entry.
            if (naam)
                *naam = s(static_cast<wxTextCtrl*>(dialoog->FindWindow(ImporteerKomponentInVerzameling::ID_NAAM))->GetValue());
            static_cast<wxComboBox*>(dialoog->FindWindow(ImporteerKomponentInVerzameling::ID_VERPAKKING))
                ->ChangeValue(verpakking);
            // With OK the dialog's own neemOver has to accept the fields first. When it refuses
            // them the answer becomes Cancel, so a test sees the refusal as a cancelled import and
            // not as a half-filled item.
            if (antwoord == wxID_OK && !dialoog->neemOver())
                return wxID_CANCEL;
            return antwoord;
        }

    private:
        wxString verpakking;
        int antwoord;
        std::string* naam;
    };

    // The BOM dialog: one row read and carried out, then ended with the
    // answer.
    class BOMRij : public wxExpectModalBase<ImporteerBOMBestand>
    {
    public:
        BOMRij(const wxString& pad, int antwoord) : pad(pad), antwoord(antwoord) {}

    protected:
        // Works the dialog in the order a user needs: the file is chosen and opened, then the
        // columns are assigned, then a row is selected and imported. Only after that is the dialog
        // ended, so an answer of wxID_CANCEL leaves a row that was already written for the program
        // to undo.
        int OnInvoked(ImporteerBOMBestand* d) const override
        {
            d->geefBestandKiezer()->SetPath(pad);
            EXPECT_TRUE(DialoogProef::klik(d, wxID_OPEN));
            for (auto [veld, kolom] : {std::pair{ImporteerBOMBestand::NAAM, 1}, std::pair{ImporteerBOMBestand::VERPAKKING, 2}})
            {
                wxChoice* c = d->geefKolomKeuze(veld);
                c->SetSelection(kolom);
                // Setting a wxChoice from code sends no event, so the choice event is made by
                // hand. The dialog then hears of the new column as it would after a click.
                wxCommandEvent e(wxEVT_CHOICE, c->GetId());
                c->GetEventHandler()->ProcessEvent(e);
            }
            d->geefKompleteer()->SetValue(false);
            d->geefGrid()->SelectRow(0);
            EXPECT_TRUE(DialoogProef::klik(d, ImporteerBOMBestand::ID_VOERIMPORTUIT));
            // Guards the tests that end with Cancel: without a row really written, finding nothing
            // stored afterwards would prove nothing.
            EXPECT_TRUE(d->isHierGeschreven());
            return antwoord;
        }

    private:
        wxString pad;
        int antwoord;
    };

    // Fixture with two files: "pad", which the window has open, and "anderPad", from which
    // collections are imported. Both hold a collection labelled "Parts" with different items, so a
    // merge under a name in use can be told from a replacement.
    class ImportOpdrachtTest : public MorvikDBTest
    {
    protected:
        // The app has one file open at a time here. Both files are filled through vul, which opens
        // and closes its own file, and only then is "pad" opened for good and the window started
        // on it.
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            app.sluit();
            // The other file: "Parts" (Extra) and "Resistors" (R1, R2).
            anderPad = wxString::FromUTF8(MorvikTest::nieuweMap("ander")) + wxS("/x';--.dbmk");
            // SQLite takes an empty file as an empty database, so vul can open it and create the
            // tables. The quote, semicolon and dashes in the name make an import fail if the path
            // were put unquoted into an SQL statement.
            ASSERT_TRUE(wxFile().Create(anderPad, true));
            vul(anderPad, {{"Parts", {"Extra"}}, {"Resistors", {"R1", "R2"}}});
            vul(pad, {{"Parts", {"NE555", "LM317"}}});
            ASSERT_EQ(app.openDBBestand(wxFileName(pad), false, wxEmptyString), 0);
            venster = new ProefVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                       wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
        }

        void TearDown() override
        {
            // The pointer is still null when SetUp stopped before the window was made. Destroy
            // only queues a top-level window for deletion, so the events are run before the base
            // class takes down what the window uses.
            if (venster)
            {
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
            }
            MorvikDBTest::TearDown();
        }

        // Writes a file from nothing: columns, database start, then per label one collection with
        // its items. Each item gets package DIP8 and quantity 4, which is why the expectations
        // read like "R1|DIP8|4".
        void vul(const wxString& bestand, const std::vector<std::pair<const char*, std::vector<const char*>>>& inhoud)
        {
            ASSERT_EQ(app.openDBBestand(wxFileName(bestand), false, wxEmptyString), 0);
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            for (const auto& [label, namen] : inhoud)
            {
                // The label is what the user sees; the items are stored under the collection's
                // "naam", which is read from "v" after the collection was added.
                Verzameling v(wxString::FromUTF8(label), wxS("drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
                ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
                const wxDateTime dag(3, wxDateTime::Mar, 2024);
                for (const char* naam : namen)
                    ASSERT_EQ(app.voegToe(Komponent(v.naam, wxString::FromUTF8(naam), wxS("DIP8"), wxS("Maker A"),
                                                    wxS("part"), wxEmptyString, wxEmptyString, wxS("Drawer 1"), 4, 0.5f,
                                                    wxEmptyString, dag, dag),
                                          v, 1),
                              0);
            }
            // The work is committed before the database is stopped and the file closed, so the
            // next opening finds the collections.
            app.commitTransaktie();
            ASSERT_EQ(app.stopDatabase(), 0);
            app.sluit();
        }

        void opdracht(int id, wxEventType soort = wxEVT_MENU) { VensterOpdrachtProef::opdracht(venster, id, soort); }

        bool ingeschakeld(int id) { return VensterOpdrachtProef::ingeschakeld(venster, id); }

        // Reads the labels from the open database in sorted order, so the expected lists do not
        // depend on the order of adding.
        std::vector<std::string> labels()
        {
            return rijen(wxS("select label from verzamelingen order by label"));
        }

        // Gives each item as "name|package|quantity", sorted by name, from the collection's view.
        // A label that no collection has gives an empty list, not an SQL error.
        std::vector<std::string> items(const char* label)
        {
            const wxString zicht = app.geefVerzamelingZichtVanLabel(wxString::FromUTF8(label));
            if (zicht.empty())
                return {};
            return rijen(wxS("select naam,verpakking,aantal from ") + zicht + wxS(" order by naam"));
        }

        // A statement run on the other file by the sqlite3 command line, as
        // another program writes it; its output.
        std::string sqlite3(const std::string& sql)
        {
            // The file's name holds a quote: quoted for the shell.
            std::string bestand;
            // Inside single quotes the shell has no escape for a quote, so each one closes the
            // string, adds an escaped quote and opens the string again: x';-- becomes x'\'';--.
            for (char c : std::string(anderPad.utf8_str()))
                bestand += c == '\'' ? std::string("'\\''") : std::string(1, c);
            // The statement stands between double quotes for the shell, so its own texts have to
            // use single quotes. Error output is merged into the result, so a comparison with ""
            // also fails when sqlite3 reports an error.
            const std::string opdracht = "sqlite3 '" + bestand + "' \"" + sql + "\" 2>&1";
            std::string uit;
            FILE* p = popen(opdracht.c_str(), "r");
            char regel[512];
            // Reads pieces of at most 511 characters and joins them, so long lines come out whole.
            // When popen failed the loop is skipped and the result is empty.
            while (p && fgets(regel, sizeof regel, p))
                uit += regel;
            if (p)
                pclose(p);
            return uit;
        }

        wxString anderPad;
        ProefVenster* venster = nullptr;
    };
}

// ---------------------------------------------- collections from a file

TEST_F(ImportOpdrachtTest, TweeVerzamelingenUitEenAnderBestand)
{
    ASSERT_TRUE(ingeschakeld(10147));
    std::vector<std::string> aanbod;
    LogVanger log;
    // The dialogs are answered in this order: the file, the collections, then one name for each
    // chosen collection. "Parts" is a name in use and "Weerstanden" a new one, so one run covers
    // both merging and creating.
    wxTEST_DIALOG(opdracht(10147), KiesBestand(anderPad), KiesMeerdere({0, 1}, &aanbod), TypTekst(wxS("Parts")),
                  TypTekst(wxS("Weerstanden")));
    EXPECT_EQ(aanbod, (std::vector<std::string>{"Parts", "Resistors"}));
    EXPECT_EQ(labels(), (std::vector<std::string>{"Parts", "Weerstanden"}));
    // "Extra" joins the two items that were there already; the import adds to the collection and
    // does not replace it.
    EXPECT_EQ(items("Parts"), (std::vector<std::string>{"Extra|DIP8|4", "LM317|DIP8|4", "NE555|DIP8|4"}));
    EXPECT_EQ(items("Weerstanden"), (std::vector<std::string>{"R1|DIP8|4", "R2|DIP8|4"}));
    // The first imported collection is shown.
    EXPECT_EQ(s(app.geefVerzamelingLabel(app.geefHuidigeVerzamelingNaam())), "Parts");
}

// A count another program wrote into the other file that this program
// cannot hold (past 2,147,483,647, below 0, no number): the import of that
// collection is refused in words naming the item and the road, and nothing
// of it is stored.
TEST_F(ImportOpdrachtTest, EenVreemdAantalDatHetProgrammaNietHoudtWordtGeweigerd)
{
    const std::string tabel = sqlite3("select naam from verzamelingen where label=='Resistors'");
    // rfind at position 0 tests whether the text begins with the word. It stops the test when the
    // lookup gave an error text, which would otherwise be pasted into the updates below as a table
    // name.
    ASSERT_EQ(tabel.rfind("komponenten", 0), 0u) << tabel;
    const std::string resistors = tabel.substr(0, tabel.find_first_of("\r\n"));
    const wxString bestand = wxFileName(anderPad).GetFullName();
    // The values are chosen against a 32-bit count: 2147483648 is one past the largest, and cut to
    // 32 bits 5000000000 would become 705032704, which looks like a normal stock and would pass
    // unnoticed if only the sign were tested.
    for (const char* waarde : {"3000000000", "5000000000", "2147483648", "-5", "'lots'"})
    {
        SCOPED_TRACE(waarde);
        // The file's own check would keep a count below 0 out: another
        // program need not keep it.
        ASSERT_EQ(sqlite3("pragma ignore_check_constraints=1; update " + resistors + " set aantal=" + waarde +
                          " where naam=='R2'"),
                  "");
        // The quotes around 'lots' belong to the SQL literal. The message shows the bare value, so
        // they are taken off before the log is searched.
        std::string getoond = waarde;
        getoond.erase(std::remove(getoond.begin(), getoond.end(), '\''), getoond.end());
        LogVanger log;
        wxTEST_DIALOG(opdracht(10147), KiesBestand(anderPad), KiesMeerdere({1}), TypTekst(wxS("Weerstanden")));
        EXPECT_TRUE(log.bevat(wxS("The import was refused: item \"R2\"")) && log.bevat(wxS("\"") + wxString::FromUTF8(getoond) + wxS("\"")) &&
                    log.bevat(bestand))
            << log.alles();
        EXPECT_TRUE(log.bevat(wxS("Error importing collection \"Resistors\"")));
        EXPECT_FALSE(log.bevat(wxS("export"))) << log.alles();
        EXPECT_FALSE(log.bevat(wxS("CHECK constraint"))) << log.alles();
        EXPECT_EQ(labels(), (std::vector<std::string>{"Parts"}));
        // One item table is left, that of "Parts". A table made for the refused collection and
        // left behind would make this 2.
        EXPECT_EQ(getal(wxS("select count(*) from sqlite_master where name like 'komponenten%' and type=='table'")), 1);
    }
    // A count the program holds is imported as it stands.
    ASSERT_EQ(sqlite3("update " + resistors + " set aantal=2147483647 where naam=='R2'"), "");
    wxTEST_DIALOG(opdracht(10147), KiesBestand(anderPad), KiesMeerdere({1}), TypTekst(wxS("Weerstanden")));
    EXPECT_EQ(items("Weerstanden"), (std::vector<std::string>{"R1|DIP8|4", "R2|DIP8|2147483647"}));
}

TEST_F(ImportOpdrachtTest, HetOpenBestandWordtGeweigerd)
{
    // The list of attached databases is kept to show that a refused file does not stay attached to
    // the connection.
    const std::vector<std::string> voor = rijen(wxS("pragma database_list"));
    const wxString link = wxString::FromUTF8(MorvikTest::nieuweMap("link")) + wxS("/ook.dbmk");
    // The link gives the open file a second path, so comparing path texts would not recognise it;
    // the refusal has to see that both lead to the same file.
    ASSERT_EQ(symlink(pad.fn_str(), link.fn_str()), 0);
    for (const wxString& gekozen : {pad, link})
    {
        LogVanger log;
        wxTEST_DIALOG(opdracht(10147), KiesBestand(gekozen));
        EXPECT_TRUE(log.bevat(wxS("You cannot import a collection from the current database into the current database.")))
            << log.alles();
        EXPECT_EQ(rijen(wxS("pragma database_list")), voor);
    }
}

TEST_F(ImportOpdrachtTest, EersteNaamGeannuleerd)
{
    // No: only the second.
    wxTEST_DIALOG(opdracht(10147), KiesBestand(anderPad), KiesMeerdere({0, 1}), TypTekst(wxS(""), wxID_CANCEL),
                  BeantwoordBericht(wxID_NO), TypTekst(wxS("Weerstanden")));
    // "Weerstanden" from this first run stays in the file, so the remaining expectations in this
    // test count it as present.
    EXPECT_EQ(labels(), (std::vector<std::string>{"Parts", "Weerstanden"}));
    EXPECT_EQ(items("Parts"), (std::vector<std::string>{"LM317|DIP8|4", "NE555|DIP8|4"}));

    // Yes: none, also in the user's save-point mode (the file stays attached).
    for (bool savePoint : {false, true})
    {
        if (savePoint)
        {
            ASSERT_EQ(app.schakelSafePoint(1), 0);
        }
        // The first name is accepted and the second cancelled; Yes then drops both, so "Ander"
        // must not appear in the labels either.
        wxTEST_DIALOG(opdracht(10147), KiesBestand(anderPad), KiesMeerdere({0, 1}), TypTekst(wxS("Ander"), wxID_OK),
                      TypTekst(wxS(""), wxID_CANCEL), BeantwoordBericht(wxID_YES));
        EXPECT_EQ(labels(), (std::vector<std::string>{"Parts", "Weerstanden"})) << savePoint;
        if (savePoint)
        {
            // The user's own save point has to survive: taking back the import may undo only what
            // the import did.
            EXPECT_TRUE(app.isSavepointModus());
            ASSERT_EQ(app.schakelSafePoint(0), 0);
        }
    }
    // Every name skipped: nothing imported, nothing switched.
    const wxString huidig = app.geefHuidigeVerzamelingNaam();
    wxTEST_DIALOG(opdracht(10147), KiesBestand(anderPad), KiesMeerdere({1}), TypTekst(wxS(""), wxID_CANCEL),
                  BeantwoordBericht(wxID_NO));
    EXPECT_EQ(app.geefHuidigeVerzamelingNaam(), huidig);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Parts", "Weerstanden"}));
}

// The name an imported collection arrives under, typed with real keys into
// its dialog: no name, at Return, and blanks, at OK, are refused in words
// and the dialog stays open, as "Add a new collection" refuses them; Cancel
// and Yes at the question import nothing. A name typed then is taken, and a
// name in use is no refusal: the items go into that collection. The file,
// read back by sqlite3, never holds a collection without a name.
TEST_F(ImportOpdrachtTest, EenNaamVanNietsOfBlancoWordtGeweigerd)
{
    struct Geval
    {
        const char* naam;
        // Typed in turn: every name but the last is refused; the last is
        // taken, or none is ("" as last with Cancel).
        std::vector<std::pair<const char*, bool>> getypt;
        bool annuleer;
        // What sqlite3 prints for the labels after this case. The cases run on one file and build
        // on each other, so "Weerstanden" of the second case is still listed in the fourth.
        const char* daarna;
        // The refusal shown in a message box, closed with Return, and the
        // next name typed at once over the refused one.
        bool meteen = false;
    };
    const Geval gevallen[] = {
        {"no name and blanks, then Cancel", {{"", true}, {"   ", false}}, true, "Parts\n"},
        {"blanks, then a name", {{"  ", false}, {"Weerstanden", false}}, false, "Parts\nWeerstanden\n"},
        {"a name in use", {{"Parts", true}}, false, "Parts\nWeerstanden\n"},
        {"blanks, then a name typed over them", {{"   ", false}, {"Ohm", false}}, false, "Ohm\nParts\nWeerstanden\n", true},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        // Answers the file and collection dialogs from code. Any other dialog gets wxID_NONE, so
        // the name dialog really runs and the callback given to bijModaal can work it with real
        // keys.
        DialoogProef::DeelsBeantwoord bestandEnKeuze([&](wxDialog* d) -> int {
            if (auto* kies = dynamic_cast<wxFileDialog*>(d))
            {
                kies->SetPath(anderPad);
                return wxID_OK;
            }
            if (auto* keuze = dynamic_cast<wxMultiChoiceDialog*>(d))
            {
                // "Resistors".
                wxArrayInt tweede;
                tweede.Add(1);
                keuze->SetSelections(tweede);
                keuze->TransferDataFromWindow();
                return wxID_OK;
            }
            return wxID_NONE;
        });
        LogVanger log;
        // Becomes true only on the callback's last line. A failed ASSERT leaves just the lambda,
        // so the wait after the command notices that the callback did not finish.
        bool klaar = false;
        std::shared_ptr<SluitVraagProef::Vraag> vraag;
        SoortBewaardProef::bijModaal<wxTextEntryDialog>([&](wxTextEntryDialog& d) {
            wxTextCtrl* veld = nullptr;
            for (wxWindow* kind : d.GetChildren())
                if (auto* t = dynamic_cast<wxTextCtrl*>(kind))
                    veld = t;
            ASSERT_NE(veld, nullptr);
            const size_t laatste = geval.getypt.size() - 1;
            for (size_t i = 0; i < geval.getypt.size(); ++i)
            {
                const auto& [naam, metReturn] = geval.getypt[i];
                SCOPED_TRACE(std::string("typed \"") + naam + "\"" + (metReturn ? " and Return" : " and OK"));
                // Counted anew for every name: the log keeps the earlier refusals, and the wait
                // below must end on a new error, not on an old one.
                const size_t fouten = log.aantal(wxLOG_Error);
                // With "meteen" the text is already in the field, typed over the refused name in
                // the previous round, so it is checked instead of typed again.
                if (geval.meteen && i > 0)
                    EXPECT_EQ(s(veld->GetValue()), naam);
                else
                    DialoogProef::vervangTekst(veld, naam);
                if (geval.meteen && i < laatste)
                {
                    EXPECT_EQ(WeigeringProef::klikEnVerbeter(&d, d.FindWindow(wxID_OK), veld, geval.getypt[i + 1].first),
                              "A collection needs a name that is more than blanks.\nPlease enter a new name.");
                    ASSERT_TRUE(d.IsModal());
                    continue;
                }
                if (metReturn)
                    wxUIActionSimulator().Char(WXK_RETURN);
                else
                    DialoogProef::muisKlik(d.FindWindow(wxID_OK));
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return !d.IsModal() || log.aantal(wxLOG_Error) > fouten; }));
                if (i == laatste && !geval.annuleer)
                {
                    EXPECT_FALSE(d.IsModal());
                    break;
                }
                EXPECT_TRUE(log.bevat(wxS("A collection needs a name that is more than blanks."))) << log.alles();
                EXPECT_EQ(s(veld->GetValue()), naam);
                // When the dialog closed although the name should be refused, there is nothing
                // left to type into or to click.
                if (!d.IsModal())
                    return;
            }
            if (geval.annuleer)
            {
                // The answer to the question is prepared before Cancel is clicked, because the
                // question comes up as a result of that click.
                vraag = SluitVraagProef::bijVolgendeVraag(SluitVraagProef::JA);
                DialoogProef::muisKlik(d.FindWindow(wxID_CANCEL));
                EXPECT_TRUE(MorvikTest::wachtTot([&] { return !d.IsModal(); }));
            }
            klaar = true;
        });
        opdracht(10147);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return klaar && (!vraag || SluitVraagProef::isAfgehandeld(*vraag)); }))
            << log.alles();
        // Another process reads the file next, and it sees only committed work.
        ASSERT_EQ(app.commitTransaktie(), 0);
        const ProgrammaProef::Uitkomst uit =
            ProgrammaProef::voerUit({"sqlite3", s(pad), "select label from verzamelingen order by label;"});
        ASSERT_EQ(uit.kode, 0) << uit.uitvoer;
        EXPECT_EQ(uit.uitvoer, geval.daarna);
    }
    EXPECT_EQ(items("Parts"), (std::vector<std::string>{"LM317|DIP8|4", "NE555|DIP8|4", "R1|DIP8|4", "R2|DIP8|4"}));
}

// ------------------------------------------------------------------- BOM

TEST_F(ImportOpdrachtTest, StuklijstInZijnSavepoint)
{
    ASSERT_TRUE(ingeschakeld(10149));
    const wxString bom = wxString::FromUTF8(MorvikTest::nieuweMap("bom")) + wxS("/bom.csv");
    {
        // The file object lives in its own block, so the line is on disk and the file closed
        // before the dialog reads it.
        wxFile f(bom, wxFile::write);
        f.Write(wxS("BC547;TO-92\n"));
    }
    for (bool savePoint : {false, true})
    {
        if (savePoint)
        {
            ASSERT_EQ(app.schakelSafePoint(1), 0);
        }
        // The row was written inside the dialog, and Cancel has to take it back. In the second
        // round the user's save point is open around it and must still be open afterwards.
        wxTEST_DIALOG(opdracht(10149), BOMRij(bom, wxID_CANCEL));
        EXPECT_EQ(items("Parts"), (std::vector<std::string>{"LM317|DIP8|4", "NE555|DIP8|4"})) << savePoint;
        EXPECT_EQ(app.isSavepointModus(), savePoint);
        if (savePoint)
        {
            ASSERT_EQ(app.schakelSafePoint(0), 0);
        }
    }
    wxTEST_DIALOG(opdracht(10149), BOMRij(bom, wxID_OK));
    // The quantity is 0 because BOMRij assigns only the name and package columns.
    EXPECT_EQ(items("Parts"), (std::vector<std::string>{"BC547|TO-92|0", "LM317|DIP8|4", "NE555|DIP8|4"}));
    // Shown in the grid after OK.
    bool gevonden = false;
    for (int r = 0; r < venster->geefGridBasis()->GetNumberRows(); ++r)
        for (int c = 0; c < venster->geefGridBasis()->GetNumberCols(); ++c)
            gevonden = gevonden || venster->geefGridBasis()->GetValue(r, c) == wxS("BC547");
    EXPECT_TRUE(gevonden);
}

// ------------------------------------------------------------ batch list

TEST_F(ImportOpdrachtTest, BatchRegelsAlsNieuweItems)
{
    wxCheckListBox* lijst = venster->geefBatchLijst();
    ASSERT_NE(lijst, nullptr);
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_VOEGTOEUITZOEKLIJST));
    // The text after the tab is not part of the name: the item dialog for this entry opens with
    // "R1".
    lijst->Append(wxS("R1\tfoo"));
    lijst->Append(wxS("R2"));
    lijst->Check(0);
    lijst->Check(1);
    ASSERT_TRUE(ingeschakeld(MorvikVensterDB::ID_VOEGTOEUITZOEKLIJST));

    // Cancel in the second dialog: nothing added.
    std::string naam1;
    LogVanger log;
    // The first item dialog is accepted and the second cancelled. Cancelling ends the whole
    // command, so "R1" is not stored either.
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VOEGTOEUITZOEKLIJST, wxEVT_BUTTON), KiesEen(wxS("Parts")),
                  VulItemIn(wxS("0805"), wxID_OK, &naam1), VulItemIn(wxS("0805"), wxID_CANCEL));
    EXPECT_EQ(naam1, "R1");
    EXPECT_TRUE(log.bevat(wxS("Import of items was cancelled.")));
    EXPECT_EQ(items("Parts"), (std::vector<std::string>{"LM317|DIP8|4", "NE555|DIP8|4"}));

    // Two equal entries (the collection does not tell "R1" from "r1"): the
    // second one is asked about, and left out.
    lijst->SetString(1, wxS("r1"));
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VOEGTOEUITZOEKLIJST, wxEVT_BUTTON), KiesEen(wxS("Parts")),
                  VulItemIn(wxS("0805")), VulItemIn(wxS("0805")), BeantwoordBericht(wxID_NO));
    EXPECT_EQ(items("Parts"), (std::vector<std::string>{"LM317|DIP8|4", "NE555|DIP8|4", "R1|0805|0"}));

    // An entry that is in the collection already: asked about too.
    lijst->SetString(0, wxS("NE555"));
    // Unticking the second entry leaves "NE555" as the only one, so one item dialog and one
    // question are expected.
    lijst->Check(1, false);
    wxTEST_DIALOG(opdracht(MorvikVensterDB::ID_VOEGTOEUITZOEKLIJST, wxEVT_BUTTON), KiesEen(wxS("Parts")),
                  VulItemIn(wxS("DIP8")), BeantwoordBericht(wxID_NO));
    EXPECT_EQ(items("Parts").size(), 3u);
}

TEST_F(ImportOpdrachtTest, BatchControleAlleenInProjektView)
{
    wxCheckListBox* lijst = venster->geefBatchLijst();
    lijst->Append(wxS("NE555"));
    lijst->Check(0);
    // The collection view: the check belongs to the project view.
    EXPECT_FALSE(ingeschakeld(MorvikVensterDB::ID_BATCHZOEKVERZAMELINGEN));
    EXPECT_TRUE(ingeschakeld(MorvikVensterDB::ID_VOEGTOEUITZOEKLIJST));
}

namespace
{
    // The BOM dialog looked at and closed.
    class BOMKeuze : public wxExpectModalBase<ImporteerBOMBestand>
    {
    public:
        explicit BOMKeuze(std::string* gekozen) : gekozen(gekozen) {}

    protected:
        int OnInvoked(ImporteerBOMBestand* d) const override
        {
            *gekozen = std::string(d->geefVerzamelingKeuze()->GetStringSelection().utf8_str());
            // Cancel, so that looking at the preselected collection writes nothing to the file.
            return wxID_CANCEL;
        }

    private:
        std::string* gekozen;
    };
}

TEST_F(ImportOpdrachtTest, StuklijstOpentOpDeHuidigeVerzameling)
{
    // "Aardappel" comes first in the list; the window shows "Parts".
    Verzameling eerste(wxS("Aardappel"), wxS("first"), wxS("Electronic parts"), wxS("EUR"), wxImage());
    ASSERT_EQ(app.voegToeVerzameling(eerste, 1), 0);
    app.commitTransaktie();
    ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
    venster->verversGrid(true);
    std::string gekozen;
    wxTEST_DIALOG(opdracht(10149), BOMKeuze(&gekozen));
    // A dialog that simply opened on its first entry would answer "Aardappel" here.
    EXPECT_EQ(gekozen, "Parts");
}
}
