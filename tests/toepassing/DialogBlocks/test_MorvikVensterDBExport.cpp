// The export commands and printing of the main window over a started file
// with the collection "Parts" and the project "Build": the CSV file read
// back by python3's csv module, the HTML page checked by xmllint, the
// printed page through the print seam, and the file dialog's proposals.

#include "MorvikVensterDB.h"
#include "../vensterOpdrachtProef.h"
#include "MorvikStatusBar.h"
#include "MorvikWebBrowser.h"
#include "../verzamelingDialoogProef.h"
#include "../morvikTestApplikatie.h"
#include "../dialoogProef.h"
#include "../programmaProef.h"
#include "desktopFunkties.h"
#include "morvikSchema.h"
#include "morvikVoortgang.h"
#include "morvikgrid.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"
#include "vensterStart.h"

#include <gtest/gtest.h>
#include <wx/choicdlg.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filesys.h>
#include <wx/grid.h>
#include <wx/intl.h>
#include <wx/html/htmprint.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/prntbase.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/timer.h>
#include <wx/webview.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

namespace MORVIK_PROEF_BESTAND
{

namespace
{
    // Gives the text as UTF-8 whatever locale is set, so that it can be compared with the byte
    // strings in the tests and printed by the test framework, also while the Dutch locale is in
    // use.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // The using-declaration makes zetStatusTekst callable from the tests. They put a known text in
    // status field 4 before a command and see from what is left there whether the command reported
    // success.
    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::zetStatusTekst;
    };

    // Opened in binary mode so that "\r\n" comes through unchanged, as several tests compare line
    // ends. A file that cannot be opened or read gives an empty string, just like an empty file,
    // so look for an expected text or check that the file exists before concluding something from
    // what is absent.
    std::string leesBestand(const wxString& pad)
    {
        wxFFile f(pad, wxS("rb"));
        wxString inhoud;
        if (!f.IsOpened() || !f.ReadAll(&inhoud, wxConvUTF8))
            return std::string();
        return s(inhoud);
    }

    // Runs a command line and gives its standard output and error.
    std::string voerUit(const std::string& opdracht)
    {
        // The exit status is dropped at pclose, so callers judge a command by its text alone: an
        // empty result from xmllint or pdftoppm means that it had nothing to report. A command
        // that could not be started gives a text that no caller expects.
        std::string uit;
        FILE* p = popen((opdracht + " 2>&1").c_str(), "r");
        if (!p)
            return "popen failed";
        char buf[4096];
        size_t n;
        // fread gives the number of bytes read and append takes that number, so output longer than
        // the buffer is joined piece by piece and a zero byte does not cut it short.
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            uit.append(buf, n);
        pclose(p);
        return uit;
    }

    // Quotes a path as one shell argument. Between single quotes the shell leaves a blank or "#"
    // alone, as in the folder "my docs #1". A single quote in the path has to close the quoting,
    // be added escaped and open it again: it's becomes 'it'\''s'.
    std::string citeer(const wxString& pad)
    {
        std::string t = s(pad);
        std::string r = "'";
        for (char c : t)
            r += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return r + "'";
    }

    // The multiple choice answered with these entries.
    class KiesKolommen : public wxExpectModalBase<wxMultiChoiceDialog>
    {
    public:
        // The numbers are positions in the dialog's list, counted from 0; {1, 3} ticks the second
        // and the fourth entry.
        explicit KiesKolommen(std::vector<int> keuzes) : keuzes(std::move(keuzes)) {}

    protected:
        // The hook answers before the dialog is shown, so no OK button moves the ticks into the
        // result. TransferDataFromWindow does that here; without it GetSelections would not give
        // the entries just ticked.
        int OnInvoked(wxMultiChoiceDialog* dialoog) const override
        {
            wxArrayInt gekozen;
            for (int k : keuzes)
                gekozen.Add(k);
            dialoog->SetSelections(gekozen);
            dialoog->TransferDataFromWindow();
            return wxID_OK;
        }

    private:
        std::vector<int> keuzes;
    };

    // A message box while printing (the toolkit asks whether to print a page
    // that does not fit) is answered with OK, print all the same, and its
    // text kept; the print dialog itself is shown.
    class VraagTijdensAfdruk : public wxModalDialogHook
    {
    public:
        // Filled in the order in which the boxes came up. Still empty after printing means that
        // the toolkit had nothing to ask, which the PDF test expects.
        std::vector<std::string> teksten;

    protected:
        // wxID_NONE lets the dialog go on and show itself; another value ends ShowModal at once
        // with that value. The type check therefore decides which dialogs really open.
        int Enter(wxDialog* dialoog) override
        {
            auto* vraag = dynamic_cast<wxMessageDialog*>(dialoog);
            if (!vraag)
                return wxID_NONE;
            teksten.push_back(s(vraag->GetMessage()));
            return wxID_OK;
        }

        void Exit(wxDialog*) override {}
    };

    // Starts each test from the same stored data: one collection with three items, two of them of
    // one name, and one project. The window shows the collection in mode 0 with all columns
    // visible. A test that needs another mode or selection sets it itself.
    class ExportTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            app.maakKomponentKolommen();
            app.maakProjektKolommen();
            ASSERT_EQ(app.startDatabase(), 0);
            Verzameling v(wxS("Parts"), wxS("drawers"), wxS("Electronic parts"), wxS("EUR"), wxImage());
            ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
            // A fixed day, so that the CSV test can format the same date itself and look for it in
            // the rows.
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            // The texts are picked for what an export has to treat specially: the separator ";",
            // double quotes, a line break, the markup characters "<", ">" and "&", an empty
            // address and one that is no web address. The two equal names differ in their package.
            struct Item
            {
                const char* naam;
                const char* verpakking;
                const char* beschrijving;
                const char* lokatie;
                const char* url;
            } const items[] = {
                {"a;b", "DIP8", "say \"hi\"", "Drawer 1", "https://example.org/a"},
                {"<b>&x", "SO8", "x < y & z", "line1\nline2", "javascript:x"},
                {"<b>&x", "TO92", "plain", "Drawer 2", ""},
            };
            // Stock 4 at a price of 0.5 gives the total of 2.00 that the CSV test expects in a
            // row.
            for (const Item& i : items)
                ASSERT_EQ(app.voegToe(Komponent(v.naam, wxString::FromUTF8(i.naam), wxString::FromUTF8(i.verpakking),
                                                wxS("Maker A"), wxString::FromUTF8(i.beschrijving),
                                                wxString::FromUTF8(i.url), wxS("PN-1"), wxString::FromUTF8(i.lokatie), 4,
                                                0.5f, wxEmptyString, dag, dag),
                                      v, 1),
                          0);
            Projekt p(wxS("Build"), wxS("A build"), wxS("C1"), wxS("C2"), wxS("C3"), wxImage());
            ASSERT_EQ(app.voegToeProjekt(p, 1, 1), 0);
            app.commitTransaktie();
            heropen(false);
            venster = new ProefVenster(nullptr, MorvikVensterDB::ID_MORVIKVENSTERDB, wxS("Morvik"), wxDefaultPosition,
                                       wxSize(1024, 768));
            verversZonderTijd(venster);
            venster->Show();
            MorvikTest::verwerkEvents(100);
            GEEN_DIALOOG(ASSERT_EQ(venster->morvikStart(true, false, false), 0));
            ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
            venster->verversGridMetMelding(true);
            MorvikTest::verwerkEvents(50);
            // Taken after the window has started and the grid has been refreshed. The PDF test
            // fetches both again once it has opened another database, so do not hold on to them
            // over such a change.
            tabel = venster->geefGridBasis();
            grid = venster->geefGrid();
            ASSERT_EQ(tabel->geefModus(), 0);
            ASSERT_EQ(grid->GetNumberRows(), 3);
            // A hidden column is left out of the CSV file. The header is compared with the full
            // list of column titles, so all of them must be visible first.
            for (int i = 0; i < grid->GetNumberCols(); ++i)
                grid->ShowCol(i);
            map = wxString::FromUTF8(MorvikTest::nieuweMap("uitvoer"));
        }

        void TearDown() override
        {
            // The listener is shared by the whole program and one test sets it to a lambda that
            // refers to its own local variables. Clearing it here also covers a test that an
            // ASSERT ended early.
            MorvikVoortgang::luisteraar = nullptr;
            // Also runs when SetUp stopped at a failed ASSERT, in which case the window may not
            // have been made yet.
            if (venster)
            {
                // Destroy puts off the deletion of a top level window until events are handled.
                // The loop after it gives the window time to go before the base class takes down
                // what it works with.
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
            }
            MorvikDBTest::TearDown();
        }

        // Sends a menu command straight to the window. The handler has finished when
        // ProcessWindowEvent returns, so a test can check files and status text on the next line.
        // Dialogs that the command opens must be answered by an expectation or hook set up around
        // the call.
        void opdracht(int id)
        {
            wxCommandEvent keuze(wxEVT_MENU, id);
            keuze.SetEventObject(venster);
            venster->ProcessWindowEvent(keuze);
        }

        bool ingeschakeld(int id) { return VensterOpdrachtProef::ingeschakeld(venster, id); }

        // Field 4 is where the export commands report success; the tests that expect no report set
        // it to "before" first.
        std::string statusTekst() { return s(venster->geefStatusBar()->GetStatusText(4)); }

        // python3's reading of the CSV file: "rows n", the header, each
        // item row as its fields joined by "|" (line breaks as "\n"), and
        // "bad width" for a row not as wide as the header.
        std::string leesCSV(const wxString& pad, int kopRegel)
        {
            // kopRegel is the record number of the header, from 0. With 2, records 0 and 1 are the
            // preamble, 2 is the header, 3 the empty line under it, and the items start at 4,
            // hence r[k+2:]. newline='' keeps the line breaks inside quoted fields as they are in
            // the file. "crlf" is printed when no "\n" stands without its "\r", those inside
            // fields included.
            const std::string script =
                "import csv,io,sys\n"
                "d=open(sys.argv[1],'rb').read()\n"
                "print('bom' if d.startswith(b'\\xef\\xbb\\xbf') else 'nobom')\n"
                "t=d.decode('utf-8')\n"
                "print('crlf' if t.count('\\n')==t.count('\\r\\n') else 'bare lf')\n"
                "r=list(csv.reader(io.StringIO(t,newline=''),delimiter=';'))\n"
                "k=int(sys.argv[2]); kop=r[k]; rijen=r[k+2:]\n"
                "print('rows',len(rijen))\n"
                "print('|'.join(kop))\n"
                "for x in rijen:\n"
                "  print('|'.join(v.replace('\\r\\n','\\\\n') for v in x)+('' if len(x)==len(kop) else ' bad width'))\n";
            // Kept in a file of its own, so that the quotes and backslashes of the script need not
            // pass through the shell. The inner block closes the file before python3 opens it.
            const wxString scriptPad = map + wxS("/lees.py");
            {
                wxFFile f(scriptPad, wxS("w"));
                f.Write(wxString::FromUTF8(script));
            }
            return voerUit("python3 " + citeer(scriptPad) + " " + citeer(pad) + " " + std::to_string(kopRegel));
        }

        // The window is deleted through Destroy in TearDown. tabel and grid are borrowed from it
        // and are not deleted here.
        ProefVenster* venster = nullptr;
        MorvikGridBasis* tabel = nullptr;
        wxGrid* grid = nullptr;
        wxString map;
    };
}

// -------------------------------------------------------------------- CSV

TEST_F(ExportTest, CSVLeestTerugAlsDeRijenVanHetGrid)
{
    // Command 10191 writes the grid as CSV, 10192 first asks which columns to write, and 10193
    // writes HTML. The other tests use the same numbers.
    ASSERT_TRUE(ingeschakeld(10191));
    // No extension typed: ".csv" is added.
    wxString voorstel;
    // The last argument receives the name that the dialog proposed, while the path in front of it
    // is the answer given to the dialog.
    wxTEST_DIALOG(opdracht(10191), KiesBestand(map + wxS("/parts"), wxID_OK, &voorstel));
    EXPECT_EQ(s(voorstel), "Parts");
    const wxString pad = map + wxS("/parts.csv");
    ASSERT_TRUE(wxFileExists(pad));
    EXPECT_EQ(statusTekst(), "Generation of the requested CSV output was completed successfully.");

    // The expected amounts and the date are made with the current locale's notation, so the test
    // does not depend on a decimal sign or date order. 2.0 is the stock of 4 times 0.5.
    const std::string geld = s(DesktopFunkties::kommagetalNaarTekst(0.5f, 2));
    const std::string totaal = s(DesktopFunkties::kommagetalNaarTekst(2.0f, 2));
    const std::string datum = s(wxDateTime(3, wxDateTime::Mar, 2024).Format(wxS("%x")));
    std::string kop = "Index";
    // Titles are compared without the sort arrow that the grid adds to them. Each line of the file
    // ends in a ";", which the csv module reads as one more, empty field: "Index;A;" gives Index,
    // A and an empty text. That is why the header ends in "|" here.
    for (const wxString& titel : tabel->geefKolomTitels())
        kop += "|" + s(MorvikGridBasis::zonderSorteerPijl(titel));
    kop += "|";
    // Sorted by name: "<b>&x" (two packages) before "a;b".
    std::vector<std::string> rijen;
    // Leaves out the index in front, so the place of the row in the file does not matter. The
    // fields follow the order of the grid's columns, and two adjoining bars stand for a column
    // that is empty for these items.
    auto rij = [&](const char* naam, const char* verpakking, const char* lokatie, const char* beschrijving,
                   const char* url) {
        return std::string("|Parts|") + naam + "|" + verpakking + "||Maker A|PN-1||" + lokatie + "|4|" + geld +
               "|" + totaal + "|" + beschrijving + "|" + url + "|" + datum + "|";
    };
    const std::string uit = leesCSV(pad, 2);
    EXPECT_NE(uit.find("nobom\ncrlf\nrows 3\n" + kop + "\n"), std::string::npos) << uit;
    // Would the ";" in the name not be quoted, it would split the field and shift the rest of the
    // row. The quotes in the description come back single, as the module undoes the doubling.
    EXPECT_NE(uit.find(rij("a;b", "DIP8", "Drawer 1", "say \"hi\"", "https://example.org/a")), std::string::npos) << uit;
    EXPECT_NE(uit.find("|<b>&x|SO8||Maker A|PN-1||line1\\nline2|4|"), std::string::npos) << uit;
    EXPECT_EQ(uit.find("bad width"), std::string::npos) << uit;
    // The file itself is read as well, because the csv module hides how a field was quoted and
    // where the preamble ends.
    const std::string ruw = leesBestand(pad);
    // rfind with position 0 tries a match at the very start and nowhere else, so this is a test
    // for the first words of the file.
    EXPECT_EQ(ruw.rfind("Export file for collection \"Parts\" generated on ", 0), 0u) << ruw;
    EXPECT_NE(ruw.find("\r\nA total of 3 items is exported.\r\nIndex;Collection;"), std::string::npos) << ruw;
    // The description keeps its quotes, its inner ones doubled.
    EXPECT_NE(ruw.find(";\"say \"\"hi\"\"\";"), std::string::npos) << ruw;

    // A stock another program stored past 2,147,483,647 is written as the
    // file holds it.
    app.commitTransaktie();
    // "Parts" is the label; the name of the table with the items comes from the naam of the
    // collection's record. 3000000000 does not fit in a signed 32 bit number, so a stock passed
    // through one would come out different.
    app.ExecuteUpdate(wxS("update ") + app.geefVerzameling(1, wxS("Parts"), false).naam +
                      wxS(" set aantal=3000000000 where naam=='a;b'"));
    // The grid must read the rows again first, since the update went past it straight to the
    // database.
    venster->verversGridMetMelding(true);
    const wxString groot = map + wxS("/groot.csv");
    wxTEST_DIALOG(opdracht(10191), KiesBestand(groot, wxID_OK));
    const std::string grootUit = leesCSV(groot, 2);
    EXPECT_NE(grootUit.find("|a;b|DIP8||Maker A|PN-1||Drawer 1|3000000000|"), std::string::npos) << grootUit;
}

TEST_F(ExportTest, CSVLeegNietsGetoondEnModusTwee)
{
    const wxString pad = map + wxS("/leeg.csv");
    // An empty view: preamble, count 0, header and its empty line.
    ASSERT_TRUE(tabel->exporteerVerzamelingCSV(wxS("Parts"), KomponentLijst(), wxFileName(pad)));
    std::string ruw = leesBestand(pad);
    EXPECT_NE(ruw.find("\r\nA total of 0 items is exported.\r\nIndex;Collection;"), std::string::npos) << ruw;
    // The last five characters are the header's closing ";" with its line end, followed by the
    // line end of the empty line.
    EXPECT_EQ(ruw.substr(ruw.size() - 5), ";\r\n\r\n");

    // Nothing shown: "Index;" and one "j;" per row.
    for (int i = 0; i < grid->GetNumberCols(); ++i)
        grid->HideCol(i);
    // exporteerCSV follows what the grid shows, but the index is no grid column and stays. The
    // three rows are therefore numbered 0 to 2 with nothing behind the number.
    ASSERT_TRUE(tabel->exporteerCSV(wxS("Parts"), wxFileName(pad)));
    ruw = leesBestand(pad);
    EXPECT_NE(ruw.find("is exported.\r\nIndex;\r\n\r\n0;\r\n1;\r\n2;\r\n"), std::string::npos) << ruw;
    // The file ends right after the line of the last row, without an empty line.
    EXPECT_EQ(ruw.substr(ruw.size() - 5), "\n2;\r\n");

    // Mode 2 writes nothing.
    const wxString niets = map + wxS("/niets.csv");
    // Both writers must report false and leave no file behind. The mode goes back to 0 before the
    // window is closed.
    tabel->zetModus(2);
    EXPECT_FALSE(tabel->exporteerCSV(wxS("Parts"), wxFileName(niets)));
    EXPECT_FALSE(tabel->exporteerHtml(wxS("Parts"), wxFileName(map + wxS("/niets.html"))));
    EXPECT_FALSE(wxFileExists(niets));
    EXPECT_FALSE(wxFileExists(map + wxS("/niets.html")));
    tabel->zetModus(0);
}

TEST_F(ExportTest, MisluktOfAfgebrokenLaatHetOudeBestandStaan)
{
    // A folder that cannot be: failure, no success text.
    const wxString gewoonBestand = map + wxS("/bestand.txt");
    {
        // A path below a plain file cannot be created whatever rights the user has, which makes
        // this failure more dependable than a folder without write permission.
        wxFFile f(gewoonBestand, wxS("w"));
        f.Write(wxS("x"));
    }
    venster->zetStatusTekst(wxS("before"), 4);
    {
        // The catcher keeps the error in memory so that it can be counted, and each block has its
        // own, so an error of the CSV command cannot stand in for a missing one of the HTML
        // command.
        LogVanger log;
        wxTEST_DIALOG(opdracht(10191), KiesBestand(gewoonBestand + wxS("/x.csv")));
        EXPECT_GT(log.aantal(wxLOG_Error), 0u);
    }
    EXPECT_EQ(statusTekst(), "before");
    {
        LogVanger log;
        wxTEST_DIALOG(opdracht(10193), KiesBestand(gewoonBestand + wxS("/x.html")));
        EXPECT_GT(log.aantal(wxLOG_Error), 0u);
    }
    EXPECT_EQ(statusTekst(), "before");

    // A long list stopped in its progress dialog: the old file stays.
    const wxString pad = map + wxS("/oud.csv");
    {
        wxFFile f(pad, wxS("w"));
        f.Write(wxS("old contents"));
    }
    KomponentLijst lang;
    for (int i = 0; i < 5000; ++i)
        lang.Add(Komponent(wxS("komponenten0"), wxString::Format(wxS("R%d"), i), wxS("0805"), wxS("M"), wxS("d"),
                                 wxS(""), wxS(""), wxS("L"), 1, 1.0f, wxS("Parts"), wxDateTime::Now(), wxDateTime::Now()));
    int gezien = 0;
    // A call that carries a title is answered with true and lets the work go on; a call with an
    // empty title is answered with false, which cancels it. gezien counts the latter, so that the
    // test knows the export was stopped here and did not fail for another reason.
    MorvikVoortgang::luisteraar = [&](const wxString& titel, int, const wxString&) {
        if (titel.empty())
            ++gezien;
        return titel.empty() ? false : true;
    };
    // Starts as true, so that the check for false further down can pass only on the value the
    // export returned.
    bool gelukt = true;
    {
        LogVanger log;
        gelukt = tabel->exporteerVerzamelingCSV(wxS("Parts"), lang, wxFileName(pad));
        EXPECT_TRUE(log.bevat(wxS("cancelled"))) << log.alles();
    }
    EXPECT_GT(gezien, 0);
    EXPECT_FALSE(gelukt);
    EXPECT_EQ(leesBestand(pad), "old contents");
    wxArrayString over;
    // The pattern also matches names that go on after "oud.csv". A count of 1 thus means that the
    // old file is there and that no half written file with such a name was left beside it.
    wxDir::GetAllFiles(map, &over, wxS("oud.csv*"));
    EXPECT_EQ(over.size(), 1u);
}

TEST_F(ExportTest, KostprijsInNederlandseNotatie)
{
    // As the program sets its language: through the toolkit's locale.
    auto nl = std::make_unique<wxLocale>();
    ASSERT_TRUE(nl->Init(wxLANGUAGE_DUTCH, wxLOCALE_DONT_LOAD_DEFAULT)) << "locales-all missing";
    ProjektOnderdeelLijst lijnen;
    // The price of 1234.5 is large enough to show both signs of the Dutch notation: "1.234,50" has
    // a point between the thousands and a comma before the decimals.
    ProjektOnderdeel lijn(wxS("projekt0"), wxS("Parts"), wxS("a;b"), wxS("DIP8"), wxS("Maker A"), wxS("Drawer 1"), wxS("Build"),
                          4, 1, 1234.5f, wxS("c1"), wxS("c2"), wxS("c3"), wxDateTime(3, wxDateTime::Mar, 2024), 4,
                          wxS("Abundant"));
    lijnen.Add(lijn);
    const wxString pad = map + wxS("/projekt.csv");
    const bool gelukt = tabel->exporteerProjektCSV(wxS("Build"), lijnen, wxFileName(pad));
    nl.reset();
    ASSERT_TRUE(gelukt);
    const std::string ruw = leesBestand(pad);
    EXPECT_EQ(ruw.rfind("Export file for project \"Build\" generated on ", 0), 0u);
    // The project file has an empty line between the count and the header; the collection file has
    // its header directly under the count.
    EXPECT_NE(ruw.find("\r\nA total of 1 items is exported.\r\n\r\nIndex;"), std::string::npos) << ruw;
    EXPECT_NE(ruw.find("\r\n0;Build;Parts;\"a;b\";DIP8;Maker A;Drawer 1;4;1;1.234,50;"), std::string::npos) << ruw;
}

TEST_F(ExportTest, GekozenKolommenEnHunBreedtesErna)
{
    // A hidden column reports width 0, so comparing the widths afterwards also shows that a column
    // the user had hidden has not come back.
    grid->HideCol(12);
    std::vector<int> breedten;
    for (int i = 0; i < grid->GetNumberCols(); ++i)
        breedten.push_back(grid->GetColSize(i));
    const wxString pad = map + wxS("/kolommen.csv");
    // The expectations are met in the order given: first the choice of columns, then the file
    // dialog.
    wxTEST_DIALOG(opdracht(10192), KiesKolommen({1, 3}), KiesBestand(pad));
    const std::string ruw = leesBestand(pad);
    // Titles 1 and 3 belong to the name and to a column that is empty for these items. A row is
    // then the index, the name and an empty field, such as "0;<b>&x;;".
    const std::string kop = "\r\nIndex;" + s(MorvikGridBasis::zonderSorteerPijl(tabel->geefKolomTitels()[1])) + ";" +
                            s(MorvikGridBasis::zonderSorteerPijl(tabel->geefKolomTitels()[3])) + ";\r\n\r\n";
    EXPECT_NE(ruw.find(kop), std::string::npos) << ruw;
    EXPECT_NE(ruw.find(";<b>&x;;\r\n"), std::string::npos) << ruw;
    EXPECT_NE(ruw.find(";\"a;b\";;\r\n"), std::string::npos) << ruw;
    for (int i = 0; i < grid->GetNumberCols(); ++i)
        EXPECT_EQ(grid->GetColSize(i), breedten[static_cast<size_t>(i)]) << i;
    // The window must react to events again once the command is done, or the next command would
    // have no effect.
    EXPECT_TRUE(venster->GetEvtHandlerEnabled());

    // File dialog cancelled: the columns as before, no text.
    venster->zetStatusTekst(wxS("before"), 4);
    // Another column is chosen and then the file dialog is cancelled. Widths, event handling and
    // status text must come out as they were on this way through the command too.
    wxTEST_DIALOG(opdracht(10192), KiesKolommen({0}), KiesBestand(pad, wxID_CANCEL));
    for (int i = 0; i < grid->GetNumberCols(); ++i)
        EXPECT_EQ(grid->GetColSize(i), breedten[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(venster->GetEvtHandlerEnabled());
    EXPECT_EQ(statusTekst(), "before");
}

TEST_F(ExportTest, VoorgesteldeNaamEnNaamVoorDeSchrijver)
{
    // voorstel is the name put in the file dialog and schrijver the one handed to the export. They
    // are equal for a single collection or project and differ when all of them are shown.
    struct Geval
    {
        int modus;
        bool alle;
        const char* voorstel;
        const char* schrijver;
    } const gevallen[] = {
        {0, false, "Parts", "Parts"},
        {0, true, "All collections", "AlleKompTabellen"},
        {1, false, "Build", "Build"},
        {1, true, "All projects", "AlleProjektTabellen"},
        {2, false, "", ""},
    };
    // For mode 2 neither block below selects anything, so the project view of the case before is
    // still chosen. The empty names must then come from the mode alone.
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.voorstel);
        if (g.modus == 0)
        {
            if (g.alle)
                app.kiesAlleVerzamelingen();
            else
                ASSERT_EQ(app.selecteerVerzameling(1, wxS("Parts")), 0);
        }
        if (g.modus == 1)
        {
            if (g.alle)
                app.kiesAlleProjekten();
            else
                ASSERT_EQ(app.selecteerProjekt(1, wxS("Build")), 0);
        }
        tabel->zetModus(g.modus);
        wxString voorstel, schrijver;
        venster->geefExportNamen(voorstel, schrijver);
        EXPECT_EQ(s(voorstel), g.voorstel);
        EXPECT_EQ(s(schrijver), g.schrijver);
    }
    tabel->zetModus(0);
    // A label with a folder separator is proposed as a plain name.
    Verzameling v(wxS("a/b"), wxS(""), wxS("Electronic parts"), wxS("EUR"), wxImage());
    ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
    ASSERT_EQ(app.selecteerVerzameling(1, wxS("a/b")), 0);
    wxString voorstel, schrijver;
    // The "/" cannot be part of a file name, so the proposal has "_" in its place, while the
    // export still gets the label as the user wrote it.
    venster->geefExportNamen(voorstel, schrijver);
    EXPECT_EQ(s(voorstel), "a_b");
    EXPECT_EQ(s(schrijver), "a/b");
}

// ------------------------------------------------------------------- HTML

TEST_F(ExportTest, HTMLIsGeldigEnHeeftEigenAfbeeldingen)
{
    ASSERT_TRUE(ingeschakeld(10193));
    // The page is shown from its own URL when the browser is in use.
    wxString getoondeUrl;
    // Keeps the URL instead of showing a page. It must stay empty in this test, as the export
    // calls for a page only when the browser is in use.
    venster->toonExportPagina = [&](const wxFileName&, const wxString& url) { getoondeUrl = url; };
    // Both characters need care in a URL: a blank has to be encoded and a bare "#" would start a
    // fragment and cut the path off there.
    const wxString sub = map + wxS("/my docs #1");
    ASSERT_TRUE(wxFileName::Mkdir(sub));
    // ".2024" is part of the name and not an extension, so ".html" is added behind it. In the name
    // of the picture folder the point becomes "_": "stock_2024_Images".
    wxTEST_DIALOG(opdracht(10193), KiesBestand(sub + wxS("/stock.2024")));
    const wxString pad = sub + wxS("/stock.2024.html");
    ASSERT_TRUE(wxFileExists(pad));
    EXPECT_EQ(statusTekst(), "Generation of the requested HTML output was completed successfully.");

    // With --noout xmllint prints just its complaints, so no output means that the page was
    // accepted.
    EXPECT_EQ(voerUit("xmllint --html --noout " + citeer(pad)), "");
    const std::string pagina = leesBestand(pad);
    // The item name "<b>&x" would be read as markup if it were written as it is; it has to appear
    // in its escaped form and nowhere raw.
    EXPECT_EQ(pagina.find("<b>&x"), std::string::npos);
    EXPECT_NE(pagina.find("&lt;b&gt;&amp;x"), std::string::npos);
    EXPECT_NE(pagina.find("href=\"http://javascript:x\""), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("<title>Collection name : Parts</title>"), std::string::npos);
    EXPECT_NE(pagina.find(".verzamelingtabel th"), std::string::npos);
    // Two items of one name: two picture files, linked relatively.
    wxArrayString plaatjes;
    // Three rows give two files, because the placeholder for a picture and the one for a bar code
    // are each written once and shared.
    wxDir::GetAllFiles(sub + wxS("/stock_2024_Images"), &plaatjes, wxS("*.png"));
    // Rows without pictures share one placeholder file per kind.
    EXPECT_EQ(plaatjes.size(), 2u);
    wxArrayString streepjes;
    wxDir::GetAllFiles(sub + wxS("/stock_2024_Images"), &streepjes, wxS("*strafb.png"));
    EXPECT_EQ(streepjes.size(), 0u);
    EXPECT_NE(pagina.find("src=\"./stock_2024_Images/GeenAfbeelding.png\""), std::string::npos) << pagina;
    EXPECT_NE(pagina.find("src=\"./stock_2024_Images/GeenStreepjesKode.png\""), std::string::npos) << pagina;

    // The browser would get the file's own URL (blank and "#" encoded), and
    // a picture link resolves against it to a file that is there.
    EXPECT_TRUE(getoondeUrl.empty()); // the browser is not in use
    const wxString url = wxFileSystem::FileNameToURL(wxFileName(pad));
    EXPECT_EQ(s(url).find('#'), std::string::npos) << s(url);
    EXPECT_EQ(s(wxFileSystem::URLToFileName(url).GetFullPath()), s(pad));
    wxFileSystem fs;
    // Takes the folder of the page as the starting point, as a browser does for a relative link.
    // OpenFile hands over a new object that the caller must delete, hence the unique_ptr.
    fs.ChangePathTo(url);
    std::unique_ptr<wxFSFile> afbeelding(fs.OpenFile(wxS("stock_2024_Images/GeenAfbeelding.png")));
    EXPECT_TRUE(afbeelding != nullptr);
}

// With the browser in use the written page is shown with its pictures,
// from a folder whose name holds a blank and "#".
TEST_F(ExportTest, BrowserToontDeGeschrevenPagina)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit))
        GTEST_SKIP() << "no WebKit";
    // With an empty start page, the title that is waited for below can come only from the exported
    // page. The setting is taken out again at the end.
    morvikApp().geefConfig()->Write(wxS("/Operationeel/Webbrowser/thuisbladzijde"), wxS("about:blank"));
    opdracht(10203);
    MorvikWebBrowser* browser = venster->geefWebBrowser();
    ASSERT_NE(browser, nullptr);
    browser->SetSize(wxRect(0, 0, 760, 560));
    const wxString sub = map + wxS("/web docs #2");
    ASSERT_TRUE(wxFileName::Mkdir(sub));
    wxTEST_DIALOG(opdracht(10193), KiesBestand(sub + wxS("/stock")));
    ASSERT_TRUE(wxFileExists(sub + wxS("/stock.html")));
    wxWebView* web = browser->geefWebView();
    // The page loads in the background. The title alone could appear before loading is done, and
    // an idle browser could still show the start page, so both are waited for.
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return web->GetCurrentTitle().Contains(wxS("Parts")) && !web->IsBusy(); }));
    wxString uit;
    // every() is true for an empty list, so the length is tested first. A picture that failed to
    // load also counts as complete; a naturalWidth above 0 shows that it was really decoded.
    ASSERT_TRUE(MorvikTest::wachtTot(
        [&] {
            return web->RunScript(wxS("Array.from(document.images).length > 0 && Array.from(document.images).every("
                                      "function(i) { return i.complete && i.naturalWidth > 0; })"),
                                  &uit) &&
                   uit == wxS("true");
        }))
        << s(uit);
    // Gives the browser time to draw before the picture of the window is taken.
    MorvikTest::verwerkEvents(300);
    EXPECT_TRUE(MorvikTest::bewaarSchermafdruk(browser, VerzamelingDialoogProef::schermafdrukPad("browser_export")));
    morvikApp().geefConfig()->DeleteEntry(wxS("/Operationeel/Webbrowser/thuisbladzijde"));
}

TEST_F(ExportTest, ProjektPaginaIsGeldig)
{
    ASSERT_EQ(app.selecteerProjekt(1, wxS("Build")), 0);
    tabel->zetModus(1);
    ProjektOnderdeelLijst lijnen;
    lijnen.Add(ProjektOnderdeel(wxS("projekt0"), wxS("Parts"), wxS("<b>&x"), wxS("SO8"), wxS("Maker A"), wxS("D"),
                                      wxS("Build"), 4, 1, 2.5f, wxS("c1 & c2"), wxS(""), wxS(""),
                                      wxDateTime(3, wxDateTime::Mar, 2024), 4, wxS("Abundant")));
    const wxString pad = map + wxS("/projekt.html");
    // Called directly with lines made up here. With these last two arguments no picture folder is
    // made next to the page, which the last check confirms.
    ASSERT_TRUE(tabel->projektNaarHtml(app.geefProjekt(1, wxS("Build"), 0), lijnen, wxFileName(pad), true, false));
    tabel->zetModus(0);
    EXPECT_EQ(voerUit("xmllint --html --noout " + citeer(pad)), "");
    const std::string pagina = leesBestand(pad);
    EXPECT_NE(pagina.find("<title>Project name : Build</title>"), std::string::npos);
    EXPECT_NE(pagina.find("<font size=\"1\">&lt;b&gt;&amp;x</font>"), std::string::npos) << pagina;
    EXPECT_FALSE(wxDirExists(map + wxS("/projekt_Images")));
}

// --------------------------------------------------------------- printing

TEST_F(ExportTest, AfdrukkenViaDeNaadLaatNietsAchter)
{
    ASSERT_TRUE(ingeschakeld(wxID_PRINT));
    wxString pagina, inhoud;
    bool voorbeeld = true;
    // Stands in for the printer and gets the path of the finished page. The page has to be read
    // inside the lambda, because it is deleted by the time the command returns. voorbeeld starts
    // as true so that the false seen later must have come from here.
    tabel->drukNaad = [&](const wxString& bestand, bool v) {
        pagina = bestand;
        voorbeeld = v;
        inhoud = wxString::FromUTF8(leesBestand(bestand).c_str());
        return true;
    };
    opdracht(wxID_PRINT);
    // A path was received, so the command got as far as the point of printing. Without this the
    // checks for a missing file below would prove nothing.
    ASSERT_FALSE(pagina.empty());
    EXPECT_FALSE(voorbeeld);
    // The collection's page, no style, headed by its label.
    EXPECT_NE(s(inhoud).find("<title>Collection name : Parts</title>"), std::string::npos);
    EXPECT_EQ(s(inhoud).find("<style>"), std::string::npos);
    // The page's private folder is gone with its pictures.
    EXPECT_FALSE(wxFileExists(pagina));
    EXPECT_FALSE(wxDirExists(wxFileName(pagina).GetPath()));

    // The project view prints the project's page.
    ASSERT_EQ(app.selecteerProjekt(1, wxS("Build")), 0);
    tabel->zetModus(1);
    opdracht(wxID_PRINT);
    EXPECT_NE(s(inhoud).find("<title>Project name : Build</title>"), std::string::npos);
    // Mode 2 prints nothing.
    tabel->zetModus(2);
    // Cleared so that the path of the project page cannot be taken for one of mode 2.
    pagina.clear();
    {
        LogVanger log;
        EXPECT_FALSE(tabel->drukAf(wxS("Build"), false));
    }
    EXPECT_TRUE(pagina.empty());
    tabel->zetModus(0);
}

// Data view > Print of the demonstration's book collection to a PDF file,
// through the print dialog as it opens: xdotool waits for the dialog, gives
// it the keyboard and presses Return. The file is read back as text and as
// page images: the Chinese and Japanese titles as they are, every column the
// grid shows (the table scaled to the page) and every row, so every page.
TEST_F(ExportTest, AfdrukNaarPdfHeeftAlleTekensKolommenEnRijen)
{
    // The fixture's own file is closed first. Command 10099 then opens the demonstration data as a
    // database in memory, after a message that is answered with OK.
    GEEN_DIALOOG(opdracht(wxID_CLOSE));
    ASSERT_FALSE(app.isOpen());
    wxTEST_DIALOG(opdracht(10099), wxExpectModal<wxMessageDialog>(wxID_OK));
    MorvikTest::verwerkEvents(50);
    ASSERT_TRUE(app.isGeheugenDB());
    tabel = venster->geefGridBasis();
    grid = venster->geefGrid();
    ASSERT_EQ(grid->GetNumberRows(), 9);
    // Looked for word by word: the page breaks long cells over lines, and
    // the text of a row's cells comes out interleaved. A title's sort arrow
    // is the grid's own.
    std::vector<std::string> verwacht;
    // Cuts a text into words and adds them to verwacht. The arrows become blanks first, so a title
    // followed by an arrow yields the title alone. The escape character 0 stops wxSplit from
    // treating a backslash specially, and empty pieces, from two blanks in a row, are dropped.
    auto woorden = [&verwacht](wxString t) {
        t.Replace(wxString::FromUTF8("\u2191"), wxS(" "));
        t.Replace(wxString::FromUTF8("\u2193"), wxS(" "));
        for (const wxString& woord : wxSplit(t, ' ', 0))
            if (!woord.empty())
                verwacht.push_back(s(woord));
    };
    for (int rij = 0; rij < grid->GetNumberRows(); ++rij)
        woorden(grid->GetCellValue(rij, 1));
    int getoond = 0;
    std::string laatsteKolom;
    for (int kolom = 0; kolom < grid->GetNumberCols(); ++kolom)
        if (grid->IsColShown(kolom))
        {
            ++getoond;
            // The number of words before the label is added is also the place of its first word.
            // laatsteKolom thus ends up as the first word of the last visible title, the one that
            // would be lost if the table ran off the page.
            const size_t eerste = verwacht.size();
            woorden(grid->GetColLabelValue(kolom));
            if (verwacht.size() > eerste)
                laatsteKolom = verwacht[eerste];
        }
    // The book view shows 14 columns; the page adds the index column.
    ASSERT_GE(getoond, 14);

    auto* printer = dynamic_cast<DesktopApp*>(wxTheApp)->geefHtmlPrinter();
    ASSERT_NE(printer, nullptr);
    // GTK's file printer, chosen in the dialog, writes output.pdf in the
    // working folder when the user has no documents folder.
    printer->GetPrintData()->SetPrinterName(wxS("Print to File"));
    // Kept because the working folder belongs to the whole process; it is set back before the
    // checks that can end the test.
    const wxString vorigeMap = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(map));
    // Started before the print command, since that blocks this code while its dialog is open.
    // --sync makes xdotool wait for the window to appear, and %1 is the first window it found.
    const pid_t toetsen = ProgrammaProef::startXdotoolZoek({"--sync", "--onlyvisible", "--name", "^Print$", "windowfocus",
                                                            "--sync", "%1", "key", "Return"});
    ASSERT_GT(toetsen, 0);
    // Should the print dialog not take the key, Escape ends it: the test
    // fails instead of waiting for ever.
    bool afgebroken = false;
    wxTimer wacht;
    // The open dialog runs an event loop of its own, so the timer can still fire while the command
    // waits. After a minute it sends Escape and notes that it had to.
    wacht.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        afgebroken = true;
        ProgrammaProef::startXdotoolZoek({"--onlyvisible", "--name", "^Print$", "windowfocus", "--sync", "%1", "key",
                                          "Escape"});
    });
    wacht.StartOnce(60000);
    VraagTijdensAfdruk vragen;
    vragen.Register();
    opdracht(wxID_PRINT);
    vragen.Unregister();
    wacht.Stop();
    ProgrammaProef::Uitkomst xdotool;
    // Waits for the helper so that its exit code can be checked. The working folder and printer
    // name are restored before the ASSERT below, so that a failure here does not carry over into
    // other tests.
    ProgrammaProef::wachtOp(toetsen, 5, xdotool);
    wxSetWorkingDirectory(vorigeMap);
    printer->GetPrintData()->SetPrinterName(wxEmptyString);
    ASSERT_FALSE(afgebroken);
    EXPECT_EQ(xdotool.kode, 0);
    // The text behind << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(vragen.teksten.empty()) << vragen.teksten.front();

    const wxString pdf = map + wxS("/output.pdf");
    const std::string info = voerUit("pdfinfo " + citeer(pdf));
    ASSERT_NE(info.find("Pages:"), std::string::npos) << info;
    // The "-" sends the text to standard output, where voerUit picks it up.
    const std::string tekst = voerUit("pdftotext " + citeer(pdf) + " -");
    for (const std::string& woord : verwacht)
        EXPECT_NE(tekst.find(woord), std::string::npos) << woord << "\n" << tekst;
    EXPECT_NE(tekst.find(laatsteKolom), std::string::npos) << laatsteKolom;
    // Nothing read as Latin-1.
    EXPECT_EQ(tekst.find("\xc3\xa5"), std::string::npos) << tekst;

    // The pages as images: as many as the file says, none of them blank.
    EXPECT_EQ(voerUit("pdftoppm -r 60 -png " + citeer(pdf) + " " + citeer(map + wxS("/pagina"))), "");
    wxArrayString beelden;
    wxDir::GetAllFiles(map, &beelden, wxS("pagina*.png"));
    // The folder is listed in no particular order. pdftoppm pads its page numbers to equal width,
    // so sorting by name gives the order of the pages.
    beelden.Sort();
    // Skips the six characters of "Pages:"; atoi then passes over the blanks and stops after the
    // number.
    const int paginas = std::atoi(info.substr(info.find("Pages:") + 6).c_str());
    EXPECT_EQ(int(beelden.size()), paginas);
    for (const wxString& beeld : beelden)
    {
        wxImage pagina(beeld);
        ASSERT_TRUE(pagina.IsOk()) << s(beeld);
        size_t inkt = 0;
        // Counts colour bytes, three to a pixel, that are darker than half. A black pixel adds 3,
        // so more than 100 takes at least 34 pixels with something drawn on them.
        for (size_t i = 0; i < size_t(pagina.GetWidth()) * pagina.GetHeight() * 3; ++i)
            inkt += pagina.GetData()[i] < 128;
        EXPECT_GT(inkt, 100u) << s(beeld);
    }
    for (size_t i = 0; i < beelden.size(); ++i)
        wxCopyFile(beelden[i], VerzamelingDialoogProef::schermafdrukPad(("afdruk_boeken_pagina" + std::to_string(i + 1)).c_str()));
}

TEST_F(ExportTest, AlleProjektenSamenNoemtElkProjektInZijnRij)
{
    Projekt ander(wxS("Other"), wxS("Another build"), wxS("C1"), wxS("C2"), wxS("C3"), wxImage());
    ASSERT_EQ(app.voegToeProjekt(ander, 1, 1), 0);
    KomponentLijst items;
    app.geefKomponentenMetNaamVerpakking(wxS("Parts"), wxS("a;b"), wxS("DIP8"), items);
    ASSERT_EQ(items.GetCount(), 1u);
    const wxDateTime dag(3, wxDateTime::Mar, 2024);
    // The same item goes into both projects, so that the two rows can be told apart by their
    // project and the pages must name it.
    for (const char* label : {"Build", "Other"})
        ASSERT_EQ(app.wijsToe(items[0], app.geefProjekt(1, wxString::FromUTF8(label), 0), 1, wxS("x"), dag, 1), 0);
    app.commitTransaktie();

    app.kiesAlleProjekten();
    tabel->zetModus(1);
    // The view's name is asked for after all projects have been chosen, as it depends on the
    // current choice, and the grid is refreshed last so that it reads from that view.
    tabel->zetTabelNaam(app.geefHuidigProjektZicht());
    venster->verversGrid(true);
    ASSERT_EQ(grid->GetNumberRows(), 2);
    std::string inhoud;
    tabel->drukNaad = [&](const wxString& bestand, bool) {
        inhoud = leesBestand(bestand);
        return true;
    };
    opdracht(wxID_PRINT);
    const wxString html = map + wxS("/alle.html");
    ASSERT_TRUE(tabel->exporteerHtml(wxS("AlleProjektTabellen"), wxFileName(html)));
    tabel->zetModus(0);
    // Checks the printed page and the exported one alike. The ">" and "<" around the name ask for
    // it as the whole text of an element, so a mention within a longer title does not count.
    for (const std::string& pagina : {inhoud, leesBestand(html)})
    {
        EXPECT_NE(pagina.find(">Build<"), std::string::npos) << pagina;
        EXPECT_NE(pagina.find(">Other<"), std::string::npos) << pagina;
    }
}

TEST_F(ExportTest, AfdrukVoorbeeldToontDeTabelLiggend)
{
    auto* app2 = dynamic_cast<DesktopApp*>(wxTheApp);
    ASSERT_TRUE(app2 && app2->geefHtmlPrinter());
    // With true a preview is opened and the call returns while it is still on screen. It gives
    // back no window, so the frame is looked for among the open top level windows.
    ASSERT_TRUE(tabel->drukAf(wxS("Parts"), true));
    MorvikTest::verwerkEvents(200);
    wxPreviewFrame* frame = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* f = dynamic_cast<wxPreviewFrame*>(w); f && f->IsShown())
            frame = f;
    ASSERT_TRUE(frame);
    EXPECT_EQ(app2->geefHtmlPrinter()->GetPrintData()->GetOrientation(), wxLANDSCAPE);
    frame->SetSize(800, 600);
    EXPECT_FALSE(DialoogProef::schermafdruk(frame, wxS("afdrukvoorbeeld.png")).empty());
    // A forced close cannot be refused. Handling events afterwards lets the frame go before the
    // fixture takes down the main window.
    frame->Close(true);
    MorvikTest::verwerkEvents(50);
}
}
