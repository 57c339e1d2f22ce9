// The bill-of-materials import dialog on a plain frame over the database
// with the collection "Parts" (LM317 DIP8, NE555 SO8, Bob's chip DIP8): the
// file read into the grid, the column templates, the marks, the row
// selection, the cell clipboard, the import into the collection and the
// closing questions; the hand-written samples of real BOM formats.

#include "importeerBOMProef.h"
#include "verzamelingDialoogProef.h"
#include "dialoogProef.h"
#include "sluitVraagProef.h"

#include "desktopFunkties.h"
#include "importeerbombestand.h"
#include "morvikOpdrachtSavepoint.h"
#include "programmaProef.h"
#include "vensterBeheerder.h"
#include "zembrelWxConfig.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filepicker.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/uilocale.h>

#include <sys/stat.h>

#include <cstdlib>

namespace MORVIK_PROEF_BESTAND
{

using LezersProef::s;
using LezersProef::w;

namespace
{
    // The trailing slash belongs to the prefix, so a bare key such as "Aantal" or "Opbouw0" can be
    // appended to it directly.
    const wxString GROEP = wxS("/Voorkeuren/ImportKolommen/");

    // The folder comes from MORVIK_TEST_DATA. Without that variable the path is relative, so the
    // samples are only found when the tests run from the folder that holds tests/data.
    std::string dataBestand(const char* naam)
    {
        const char* map = std::getenv("MORVIK_TEST_DATA");
        return std::string(map ? map : "tests/data") + "/bom/" + naam;
    }
}

// ------------------------------------------------------------------ reading

TEST_F(ImporteerBOMTest, bestandInGridEnKeuzes)
{
    // Before a file is read the choice holds one entry, the one for no column. Entry 0 keeps that
    // meaning throughout the tests, so entry n stands for grid column n-1: entry 2 is column B,
    // which has index 1.
    auto d = maak();
    EXPECT_EQ(d->geefImportStap(), 0);
    EXPECT_EQ(d->geefKolomKeuze(ImporteerBOMBestand::NAAM)->GetCount(), 1u);
    // The quoted field holds the separator itself and must still land in one cell. The second line
    // has two fields against seven in the first, and a short line like that is accepted.
    open(*d, "zeven.csv", "a;b;c;d;e;f;g\n\"x;y\";2\n");
    EXPECT_EQ(d->geefImportStap(), 1);
    EXPECT_EQ(d->geefGrid()->GetNumberCols(), 7);
    EXPECT_EQ(cel(*d, 1, 0), "x;y");
    EXPECT_EQ(cel(*d, 1, 1), "2");
    // A 3-column file afterwards: 7 columns stay, their labels listed.
    open(*d, "drie.csv", "1;2;3\n");
    EXPECT_EQ(d->geefGrid()->GetNumberCols(), 7);
    EXPECT_EQ(cel(*d, 0, 2), "3");
    EXPECT_EQ(cel(*d, 0, 3), "");
    EXPECT_EQ(cel(*d, 1, 0), "");
    // Eight entries are the seven columns that stayed plus entry 0, so the last one, entry 7, is
    // column G although the new file fills only A to C.
    EXPECT_EQ(d->geefKolomKeuze(ImporteerBOMBestand::AANTAL)->GetCount(), 8u);
    EXPECT_EQ(s(d->geefKolomKeuze(ImporteerBOMBestand::AANTAL)->GetString(7)), "G");
    // 20 lines, then 2: the rows stay, emptied.
    std::string twintig;
    // Every line, the last one included, ends in a newline. The count of exactly 20 rows below
    // shows that the final newline opens no empty row 21.
    for (int i = 1; i <= 20; ++i)
        twintig += std::to_string(i) + "\n";
    open(*d, "twintig.csv", twintig);
    EXPECT_EQ(d->geefGrid()->GetNumberRows(), 20);
    // Here the last line has no newline at its end. The old rows 2 to 19 must lose their text,
    // otherwise numbers from the previous file could be selected and imported as parts of this
    // one.
    open(*d, "twee.csv", "a\nb");
    EXPECT_EQ(d->geefGrid()->GetNumberRows(), 20);
    EXPECT_EQ(cel(*d, 19, 0), "");
}

TEST_F(ImporteerBOMTest, onleesbaarBestandLaatAllesStaan)
{
    auto d = maak();
    // A good file goes first, so that every failure below has a grid and a stage it could damage.
    // The "a" in the first cell and stage 1 are checked again at the end.
    open(*d, "goed.csv", "a;b\n");
    LogVanger log;
    d->geefBestandKiezer()->SetPath(wxS("/nergens/niets.csv"));
    EXPECT_FALSE(d->importeerBestandInGrid());
    EXPECT_TRUE(log.bevat(wxS("Unable to open the file on path"))) << log.alles();
    // A folder and a FIFO are no files to read.
    d->geefBestandKiezer()->SetPath(wxString::FromUTF8(MorvikTest::nieuweMap("map")));
    EXPECT_FALSE(d->importeerBestandInGrid());
    const std::string fifo = MorvikTest::nieuweMap("fifo") + "/pijp.csv";
    // Opening a FIFO for reading normally blocks until somebody writes to it. Nobody does here, so
    // a reader that opened the path without looking at its type would hang the whole test run.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    d->geefBestandKiezer()->SetPath(wxString::FromUTF8(fifo));
    EXPECT_FALSE(d->importeerBestandInGrid());
    // A line of a megabyte names its line and reads nothing.
    log.wis();
    d->geefBestandKiezer()->SetPath(VerzamelingDialoogProef::schrijf("lang.csv", "x\n" + std::string(1 << 20, 'y')));
    EXPECT_FALSE(d->importeerBestandInGrid());
    EXPECT_TRUE(log.bevat(wxS("Line 2"))) << log.alles();
    EXPECT_EQ(cel(*d, 0, 0), "a");
    EXPECT_EQ(d->geefImportStap(), 1);
}

TEST_F(ImporteerBOMTest, getypPadWordtEenmaalGelezen)
{
    auto d = maak();
    const wxString pad = VerzamelingDialoogProef::schrijf("getypt.csv", "a;b\n");
    LogVanger log;
    // Each keystroke is a change; only the whole path is read, once.
    for (size_t n : {size_t(3), pad.size() - 3, pad.size()})
    {
        d->geefBestandKiezer()->SetPath(pad.Left(n));
        wxFileDirPickerEvent e(wxEVT_FILEPICKER_CHANGED, d->geefBestandKiezer(), d->geefBestandKiezer()->GetId(),
                               pad.Left(n));
        // The event is handed to the picker's handler here, after SetPath, so that handler finds
        // the picker's path and the path in the event equal, as after a real keystroke.
        d->geefBestandKiezer()->GetEventHandler()->ProcessEvent(e);
    }
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    EXPECT_EQ(cel(*d, 0, 1), "b");
    EXPECT_EQ(d->geefImportStap(), 1);
}

// ---------------------------------------------------------------- templates

TEST_F(ImporteerBOMTest, sjablonenTotVijftienKolommen)
{
    auto d = maak();
    std::string vijftien;
    // The text ends in a separator, yet 15 columns are expected: a separator at the end of a line
    // does not open one more empty column. The same holds for the file of 16 further down.
    for (int i = 0; i < 15; ++i)
        vijftien += "k;";
    open(*d, "vijftien.csv", vijftien);
    ASSERT_EQ(d->geefGrid()->GetNumberCols(), 15);
    kies(*d, ImporteerBOMBestand::NAAM, 15);
    kies(*d, ImporteerBOMBestand::URL, 2);
    // A layout is one 64-bit word with four bits per field, holding the entry number chosen for
    // it. NAAM sits at bit 0 and URL at bit 36, the tenth group. Fifteen is the largest number
    // four bits can hold, so it tests the upper limit without spilling into the next field.
    EXPECT_EQ(d->leesKolomVoorkeuren(), (uint64_t(15) << 0) | (uint64_t(2) << 36));
    d->geefSjabloonKeuze()->SetValue(wxS("Breed"));
    LogVanger log;
    wxCommandEvent enter(wxEVT_TEXT_ENTER, ImporteerBOMBestand::ID_SJABLOON);
    // The handler is called directly with an Enter event, so adding the template depends on
    // neither keyboard focus nor a visible window. The name was put into the combo box first,
    // because the event itself carries none.
    d->OnVastSjabloonVoorImportIDEnter(enter);
    ASSERT_EQ(d->geefSjabloonNamen().size(), 1u);
    EXPECT_TRUE(log.bevat(wxS("was added to the template list."))) << log.alles();

    // Column 16 would need a fifth bit and would run into the neighbouring field. A grid this wide
    // is therefore refused a template, with a message, and the list keeps its one entry.
    open(*d, "zestien.csv", vijftien + "k;");
    ASSERT_EQ(d->geefGrid()->GetNumberCols(), 16);
    log.wis();
    d->geefSjabloonKeuze()->SetValue(wxS("Te breed"));
    d->OnVastSjabloonVoorImportIDEnter(enter);
    EXPECT_TRUE(log.bevat(wxS("A template cannot store this information."))) << log.alles();
    EXPECT_EQ(d->geefSjabloonNamen().size(), 1u);
}

TEST_F(ImporteerBOMTest, sjablonenOverleven)
{
    {
        // The inner block destroys this dialog before the configuration is read. What is checked
        // after it is the state a closed dialog leaves behind for the next one.
        auto d = maak();
        open(*d, "vier.csv", "a;b;c;d\n");
        kies(*d, ImporteerBOMBestand::NAAM, 2);
        kies(*d, ImporteerBOMBestand::VERPAKKING, 4);
        d->geefSjabloonKeuze()->SetValue(wxS("KiCad"));
        wxCommandEvent enter(wxEVT_TEXT_ENTER, ImporteerBOMBestand::ID_SJABLOON);
        d->OnVastSjabloonVoorImportIDEnter(enter);
        d->geefSjabloonKeuze()->SetSelection(0);
        // The layout in force at closing goes with the chosen template.
        kies(*d, ImporteerBOMBestand::AANTAL, 3);
    }
    ZembrelWxConfig* config = app.geefConfig();
    EXPECT_EQ(config->ReadLong(GROEP + wxS("Aantal"), -1), 1);
    EXPECT_EQ(s(config->Read(GROEP + wxS("Sjabloon0"), wxS("?"))), "KiCad");
    // The word combines package 4 at bit 24, quantity 3 at bit 12 and name 2 at bit 0, which makes
    // 67121154. The quantity was chosen after Enter had stored the template, so its 3 is only here
    // because closing updated the template in use.
    EXPECT_EQ(config->ReadLong(GROEP + wxS("Opbouw0"), -1), long((4 << 24) | (3 << 12) | 2));
    EXPECT_EQ(config->ReadLong(GROEP + wxS("LaatsteSjabloon"), -1), 0);

    // Read back: a new file takes the template's columns at once.
    auto d = maak();
    ASSERT_EQ(d->geefSjabloonOpbouwen().size(), 1u);
    // No column is chosen by hand for this file. The entries 2, 4 and 3 come from the template,
    // which puts the name on "NE555", the package on "SO8" and the quantity on "5".
    open(*d, "weer.csv", "r;NE555;5;SO8\n");
    EXPECT_EQ(d->geefKolomKeuze(ImporteerBOMBestand::NAAM)->GetSelection(), 2);
    EXPECT_EQ(d->geefKolomKeuze(ImporteerBOMBestand::VERPAKKING)->GetSelection(), 4);
    EXPECT_EQ(d->geefKolomKeuze(ImporteerBOMBestand::AANTAL)->GetSelection(), 3);
}

TEST_F(ImporteerBOMTest, sjabloonZonderOpbouwKrijgtStandaardWoord)
{
    ZembrelWxConfig* config = app.geefConfig();
    // The keys must be in the configuration before the dialog is made. Two templates are announced
    // but only the first has a layout. "Opbouw20" belongs to no index below 2 and must not be
    // taken for the missing "Opbouw1".
    config->Write(GROEP + wxS("Aantal"), 2L);
    config->Write(GROEP + wxS("Sjabloon0"), wxS("Een"));
    config->Write(GROEP + wxS("Opbouw0"), 1L);
    config->Write(GROEP + wxS("Opbouw20"), 0L);
    config->Write(GROEP + wxS("Sjabloon1"), wxS("Twee"));
    auto d = maak();
    ASSERT_EQ(d->geefSjabloonOpbouwen().size(), 2u);
    EXPECT_EQ(d->geefSjabloonOpbouwen()[0], 1u);
    // The fallback word counts up from the lowest group, from 0 to 7 and then again from 0. With
    // the field positions seen above, NAAM gets 0 (no column), AANTAL 3, VERPAKKING 6 and URL 1.
    EXPECT_EQ(d->geefSjabloonOpbouwen()[1], 0x7654321076543210ull);
    EXPECT_EQ(d->geefSjabloonKeuze()->GetSelection(), 0);
}

TEST_F(ImporteerBOMTest, aantalSjablonenUitBestandBegrensd)
{
    // The count is read from a file the user can edit, so it cannot be trusted as a loop bound.
    // Two billion must end in at most 1000 names, and a negative count in none.
    app.geefConfig()->Write(GROEP + wxS("Aantal"), 2000000000L);
    auto d = maak();
    EXPECT_LE(d->geefSjabloonNamen().size(), 1000u);
    app.geefConfig()->Write(GROEP + wxS("Aantal"), -4L);
    // The second dialog is made while the first still exists, so nothing the first one might store
    // on closing can replace the -4 before it is read.
    auto e = maak();
    EXPECT_TRUE(e->geefSjabloonNamen().empty());
}

TEST_F(ImporteerBOMTest, keuzeZonderSelektieTeltAlsGeenKolom)
{
    auto d = maak();
    open(*d, "twee.csv", "a;b\n");
    // Entry 9 does not exist for a file of two columns, whose entries run from 0 to 2, so the name
    // choice ends up without a selection. Package entry 1 in the same word is valid and must
    // survive.
    d->zetKolomVoorkeuren(uint64_t(9) << 0 | uint64_t(1) << 24);
    EXPECT_EQ(d->geefKolomKeuze(ImporteerBOMBestand::NAAM)->GetSelection(), wxNOT_FOUND);
    // wxNOT_FOUND is -1. Packed into the word unchanged it would set bits far outside the four of
    // its field, so a choice without selection has to count as 0. Only the package's 1 at bit 24
    // remains.
    EXPECT_EQ(d->leesKolomVoorkeuren(), uint64_t(1) << 24);
    EXPECT_EQ(s(d->leesGridTekst(d->geefKolomKeuze(ImporteerBOMBestand::NAAM), 0)), "");
}

// -------------------------------------------------------------------- marks

TEST_F(ImporteerBOMTest, merkenVolgenDeKeuzes)
{
    auto d = maak();
    open(*d, "vijf.csv", "a;b;c;d;e\n");
    wxGrid* g = d->geefGrid();
    // The field names are taken from the dialog's own labels, so the expected column headings stay
    // right whatever language those labels are shown in.
    const wxString naam = d->geefKolomLabelTekst(ImporteerBOMBestand::NAAM)->GetLabel();
    const wxString verpakking = d->geefKolomLabelTekst(ImporteerBOMBestand::VERPAKKING)->GetLabel();
    kies(*d, ImporteerBOMBestand::NAAM, 2);
    EXPECT_EQ(g->GetColLabelValue(1), wxS("B:") + naam);
    // Moving the name from entry 2 to entry 3 must also clean up behind it: column B gets its bare
    // letter back while C receives the mark.
    kies(*d, ImporteerBOMBestand::NAAM, 3);
    EXPECT_EQ(s(g->GetColLabelValue(1)), "B");
    EXPECT_EQ(g->GetColLabelValue(2), wxS("C:") + naam);
    // A column serves one field at a time. Giving C to the package takes it from the name, whose
    // choice falls back to entry 0. Without that, one column would feed two fields while its
    // heading showed only one of them.
    kies(*d, ImporteerBOMBestand::VERPAKKING, 3);
    EXPECT_EQ(d->geefKolomKeuze(ImporteerBOMBestand::NAAM)->GetSelection(), 0);
    EXPECT_EQ(g->GetColLabelValue(2), wxS("C:") + verpakking);
    kies(*d, ImporteerBOMBestand::VERPAKKING, 0);
    EXPECT_EQ(s(g->GetColLabelValue(2)), "C");
}

// ------------------------------------------------------------------ selection

TEST_F(ImporteerBOMTest, klikkenSelekteertRijen)
{
    auto d = maak();
    open(*d, "rijen.csv", "1;a\n2;b\n3;c\n4;d\n5;e\n");
    // The steps are run one after another on the same grid, so each expected list builds on the
    // one before it. A step inserted or removed changes the starting point of everything that
    // follows.
    const struct
    {
        int rij;
        bool ctrl, shift;
        std::vector<int> verwacht;
    } stappen[] = {
        {1, false, false, {1}},        // plain
        {1, false, false, {}},         // plain again
        {1, false, false, {1}},
        {3, true, false, {1, 3}},      // Ctrl adds
        {0, false, true, {1, 3}},      // Shift with two rows: nothing
        {3, false, false, {1}},        // plain on a selected row
        {4, false, true, {1, 2, 3, 4}}, // Shift with one row: the range
        {1, false, false, {2, 3, 4}},
        {0, false, false, {0}},         // plain on an unselected row replaces
        {2, false, true, {0, 1, 2}},
    };
    for (const auto& stap : stappen)
    {
        klikRij(*d, stap.rij, stap.ctrl, stap.shift);
        EXPECT_EQ(geselekteerd(*d), stap.verwacht) << stap.rij;
        // The dialog's own count is compared with the selection read from the grid after every
        // click, so the two cannot drift apart during additions, removals or ranges.
        EXPECT_EQ(d->geefAantalGeselekteerd(), int(geselekteerd(*d).size()));
    }
    EXPECT_EQ(d->geefImportStap(), 3);
    // Single cells are no rows.
    d->geefGrid()->ClearSelection();
    // Column 0 of row 0 is selected as a block of one cell. An import works on whole rows, so the
    // counter shown to the user must read 0 here although the grid has something selected.
    d->geefGrid()->SelectBlock(0, 0, 0, 0);
    DialoogProef::werkBij(d.get());
    EXPECT_EQ(s(static_cast<wxTextCtrl*>(d->FindWindow(ImporteerBOMBestand::ID_AANTALGESELEKTEERD))->GetValue()), "0");
}

TEST_F(ImporteerBOMTest, nietGevondenRijenSelekteren)
{
    item(0, "NE555", 1, 1, 1, 1, 0.0);
    auto d = maak();
    open(*d, "zoek.csv", "LM317;DIP8\nne555;so8\nNE555;DIP8\nNieuw;SO8\n;SO8\nLeeg;\n");
    kies(*d, ImporteerBOMBestand::NAAM, 1);
    kies(*d, ImporteerBOMBestand::VERPAKKING, 2);
    // Row 0 is selected beforehand although LM317 DIP8 is in the collection. It must be gone from
    // the result, so the search replaces the selection instead of adding to it.
    d->geefGrid()->SelectRow(0);
    EXPECT_TRUE(DialoogProef::klik(d.get(), wxID_FIND));
    // Found once: LM317 DIP8, NE555 SO8 (names and packages compare without
    // case, as in the collection), NE555 DIP8 (added above). Empty names or
    // packages are never selected.
    EXPECT_EQ(geselekteerd(*d), (std::vector<int>{3}));
}

// --------------------------------------------------------------- clipboard

TEST_F(ImporteerBOMTest, plakkenZetMeerdereRegelsInEenCel)
{
    auto d = maak();
    open(*d, "plak.csv", "a;b\nc;d\n");
    frame->Raise();
    d->Show();
    d->geefGrid()->SetFocus();
    // The cursor is put on the last cell of a grid of two by two. Text that was split at its
    // newline or its separator would have no neighbouring cell to go to.
    d->geefGrid()->SetGridCursor(1, 1);
    ASSERT_EQ(DesktopFunkties::kopieerTekstNaarKlipbord(wxS("regel 1\nregel 2;x")), 0);
    MorvikTest::verwerkEvents(50);
    // The key event is filled in by hand and given to the grid's handler, so Ctrl+V reaches the
    // grid without relying on a window manager to route a real keystroke.
    wxKeyEvent toets(wxEVT_KEY_DOWN);
    toets.m_keyCode = 'V';
    toets.m_controlDown = true;
    toets.SetEventObject(d->geefGrid());
    d->geefGrid()->GetEventHandler()->ProcessEvent(toets);
    EXPECT_EQ(cel(*d, 1, 1), "regel 1\nregel 2;x");
    // Cut and copy through the dialog's commands.
    wxCommandEvent knip(wxEVT_MENU, wxID_CUT);
    d->GetEventHandler()->ProcessEvent(knip);
    EXPECT_EQ(cel(*d, 1, 1), "");
    // The clipboard is read back after the cut, which shows that the text was copied in full,
    // newline and separator included, before the cell was emptied.
    wxString terug;
    ASSERT_EQ(DesktopFunkties::kopieerTekstVanKlipbord(terug, false), 0);
    EXPECT_EQ(s(terug), "regel 1\nregel 2;x");
    d->Hide();
}

// ------------------------------------------------------------------ import

TEST_F(ImporteerBOMTest, rijenInDeVerzameling)
{
    // The locale decides how prices are read, so it is fixed for the test: "$0.25" and "0.10" need
    // a point as decimal sign. It is created before the dialog and, being a local object, outlives
    // it.
    wxLocale engels(wxLANGUAGE_ENGLISH_US, wxLOCALE_DONT_LOAD_DEFAULT);
    auto d = maak();
    open(*d, "import.csv",
         "Name;Package;Qty;Price\nNE555;SO8;5;$0.25\nBC547;TO-92;12 pcs;0.10\nBC547;TO-92;3;0.10\nRes;0805;-3;abc\n");
    kies(*d, ImporteerBOMBestand::NAAM, 1);
    kies(*d, ImporteerBOMBestand::VERPAKKING, 2);
    kies(*d, ImporteerBOMBestand::AANTAL, 3);
    kies(*d, ImporteerBOMBestand::EENHEIDPRIJS, 4);
    // Row 0 holds the headings and is left out of the selection. The import neither skips nor
    // recognises it by itself here, and it must still be in the grid at the end.
    for (int r : {1, 2, 3, 4})
        d->geefGrid()->SelectRow(r, true);
    LogVanger log;
    // NE555 SO8 is in the collection; BC547 TO-92 comes twice in the file.
    wxTEST_DIALOG(EXPECT_TRUE(DialoogProef::klik(d.get(), ImporteerBOMBestand::ID_VOERIMPORTUIT)),
                  wxExpectModal<wxMessageDialog>(wxYES), wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_TRUE(log.bevat(wxS("Line 3:"))) << log.alles();
    EXPECT_TRUE(log.bevat(wxS("Line 5:"))) << log.alles();
    EXPECT_EQ(items(), (LezersProef::Teksten{"BC547|TO-92|3", "Bob's chip|DIP8|1", "LM317|DIP8|10", "NE555|SO8|9",
                                              "Res|0805|0"}));
    EXPECT_EQ(getal(wxS("select count(*) from komponenten0 where naam=='BC547'")), 1);
    EXPECT_EQ(tekst(wxS("select printf('%.2f',eenheidprijs) from komponenten0 where naam=='BC547'")), "0.10");
    EXPECT_EQ(tekst(wxS("select substr(maakDatum,1,10) from komponenten0 where naam=='Res'")),
              s(wxDateTime::Today().Format(wxS("%Y-%m-%d"))));
    EXPECT_EQ(d->geefImportStap(), 4);
    EXPECT_TRUE(geselekteerd(*d).empty());
    // Imported rows are emptied and lose their selection, so pressing the button again cannot add
    // the same quantities a second time.
    for (int r : {1, 2, 3, 4})
        EXPECT_EQ(cel(*d, r, 0), "");
    EXPECT_EQ(cel(*d, 0, 0), "Name");
}

// A price is a whole number in the file's form or none: never the part
// a reader could make sense of, nor a number with a separator skipped as
// if it were a currency sign. None leaves the price 0 and the line's
// warning names the text. What is stored is the file's number, as it is:
// nobody typed it here.
TEST_F(ImporteerBOMTest, prijsGeheelInDeVormVanHetBestandOfGeen)
{
    struct Geval
    {
        const char* prijs;
        // This text goes into the query without quotes and is compared as a number, so "0.00"
        // matches a stored 0 and "1234.50" matches 1234.5.
        const char* opgeslagen;
        bool gemeld;
    };
    // The same text can be right in one language and wrong in the other. "1.234,5" is refused in
    // English but gives 1234.5 in Dutch, and ".05" gives 0.05 in English but is refused in Dutch.
    // A currency sign in front is accepted in English, while "EUR" behind the number is not.
    const struct
    {
        wxLanguage taal;
        std::vector<Geval> gevallen;
    } talen[] = {
        {wxLANGUAGE_ENGLISH_US,
         {{"1.234,5", "0.00", true},
          {",05", "0.00", true},
          {"1,23", "0.00", true},
          {"3.20 EUR", "0.00", true},
          {".05", "0.05", false},
          {"$.05", "0.05", false},
          {"$0.25", "0.25", false},
          {"1,234.50", "1234.50", false},
          {"0.449", "0.449", false},
          // Past float's 24 bits: the price in the file, cents included.
          {"16777217", "16777217.00", false},
          {"123456789.99", "123456789.99", false},
          {"999999999999", "999999999999.00", false},
          {"131072.01", "131072.01", false}}},
        {wxLANGUAGE_DUTCH,
         {{".05", "0.00", true},
          {".10000", "0.00", true},
          {"1,234.5", "0.00", true},
          {",05", "0.05", false},
          {"1.234,5", "1234.50", false}}},
    };
    for (const auto& taal : talen)
    {
        wxLocale lokaal;
        // A system without this locale cannot form or read the prices as intended, so the test is
        // skipped. GTEST_SKIP leaves the whole test, so the languages after this one are not run
        // either.
        if (!lokaal.Init(taal.taal, wxLOCALE_DONT_LOAD_DEFAULT))
            GTEST_SKIP() << "locale not installed";
        std::string inhoud = "Name;Package;Qty;Price\n";
        for (size_t i = 0; i < taal.gevallen.size(); ++i)
            inhoud += "B" + std::to_string(i) + ";0805;1;" + taal.gevallen[i].prijs + "\n";
        auto d = maak();
        open(*d, "prijzen.csv", inhoud);
        kies(*d, ImporteerBOMBestand::NAAM, 1);
        kies(*d, ImporteerBOMBestand::VERPAKKING, 2);
        kies(*d, ImporteerBOMBestand::AANTAL, 3);
        kies(*d, ImporteerBOMBestand::EENHEIDPRIJS, 4);
        for (size_t i = 0; i < taal.gevallen.size(); ++i)
            d->geefGrid()->SelectRow(static_cast<int>(i) + 1, true);
        LogVanger log;
        EXPECT_TRUE(DialoogProef::klik(d.get(), ImporteerBOMBestand::ID_VOERIMPORTUIT));
        for (size_t i = 0; i < taal.gevallen.size(); ++i)
        {
            const Geval& geval = taal.gevallen[i];
            SCOPED_TRACE(geval.prijs);
            EXPECT_EQ(getal(wxString::Format(wxS("select count(*) from komponenten0 where naam=='B%d' and eenheidprijs==%s"),
                                             static_cast<int>(i), geval.opgeslagen)),
                      1);
            bool gemeld = false;
            // Line number, quoted price and explanation must occur together in one log entry.
            // Parts spread over several messages do not count, and an accepted price must have no
            // such entry at all.
            for (const LogVanger::Regel& regel : log.regels())
                gemeld = gemeld || (regel.tekst.Contains(wxString::Format(wxS("Line %d:"), static_cast<int>(i) + 2)) &&
                                    regel.tekst.Contains(wxS("\"") + wxString::FromUTF8(geval.prijs) + wxS("\"")) &&
                                    regel.tekst.Contains(wxS("no price was taken")));
            EXPECT_EQ(gemeld, geval.gemeld) << log.alles();
        }
        // The parts are removed so that the next language can use the same names as new items;
        // otherwise the import would find them present. The pattern asks for a digit after the B,
        // which spares "Bob's chip".
        sql(wxS("delete from komponenten0 where naam glob 'B[0-9]*'"));
    }
}

// The collection tells items apart without case: a row naming a present
// item in other letters adds to its quantity, and two such rows of a new
// item make one item, instead of an insert the table refuses.
TEST_F(ImporteerBOMTest, rijenZonderOnderscheidInHoofdletters)
{
    auto d = maak();
    open(*d, "klein.csv", "ne555;so8;2\nBc547;TO-92;1\nBC547;to-92;4\n");
    kies(*d, ImporteerBOMBestand::NAAM, 1);
    kies(*d, ImporteerBOMBestand::VERPAKKING, 2);
    kies(*d, ImporteerBOMBestand::AANTAL, 3);
    for (int r : {0, 1, 2})
        d->geefGrid()->SelectRow(r, true);
    LogVanger log;
    wxTEST_DIALOG(EXPECT_TRUE(DialoogProef::klik(d.get(), ImporteerBOMBestand::ID_VOERIMPORTUIT)),
                  wxExpectModal<wxMessageDialog>(wxYES), wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_FALSE(log.bevat(wxS("nothing of them was written"))) << log.alles();
    // NE555 rises from 4 to 6 and keeps the spelling of the collection. The two BC547 rows become
    // one item of 1 + 4 = 5, written as in the first of them, "Bc547|TO-92".
    EXPECT_EQ(items(), (LezersProef::Teksten{"Bc547|TO-92|5", "Bob's chip|DIP8|1", "LM317|DIP8|10", "NE555|SO8|6"}));
}

TEST_F(ImporteerBOMTest, annulerenOfOverslaanPerRij)
{
    auto d = maak();
    open(*d, "vijf.csv", "A;X\nB;X\nC;X\nD;X\nE;X\n");
    kies(*d, ImporteerBOMBestand::NAAM, 1);
    kies(*d, ImporteerBOMBestand::VERPAKKING, 2);
    // With this box ticked every row passes through the item dialog before it is written. The hook
    // set below answers in place of that dialog, so no window has to be operated.
    d->geefKompleteer()->SetValue(true);
    for (int r = 0; r < 5; ++r)
        d->geefGrid()->SelectRow(r, true);
    const LezersProef::Teksten voor = items();
    std::vector<int> gezien;
    // The hook receives the item, its number counted from 1 and the total. It accepts rows 1 and 2
    // and cancels at 3, so rows 4 and 5 may never be offered.
    d->itemDialoogNaad = [&](Komponent&, int nummer, int aantal) {
        EXPECT_EQ(aantal, 5);
        gezien.push_back(nummer);
        return nummer == 3 ? int(wxID_CANCEL) : int(wxID_OK);
    };
    LogVanger log;
    EXPECT_TRUE(DialoogProef::klik(d.get(), ImporteerBOMBestand::ID_VOERIMPORTUIT));
    EXPECT_EQ(gezien, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(log.bevat(wxS("Import of items was cancelled.")));
    // Cancelling undoes the whole run: A and B had been accepted, yet nothing of them remains in
    // the collection. The rows keep their text and selection, so the user can start again.
    EXPECT_EQ(items(), voor);
    EXPECT_EQ(geselekteerd(*d).size(), 5u);
    EXPECT_EQ(cel(*d, 0, 0), "A");

    // Three rows, the second skipped: 1 and 3 written, all 3 emptied.
    d->geefGrid()->ClearSelection();
    for (int r = 0; r < 3; ++r)
        d->geefGrid()->SelectRow(r, true);
    // The file has no column for the quantity. The 7 set on the item here must show up in the
    // table, which proves that changes made in the item dialog are what gets written.
    d->itemDialoogNaad = [&](Komponent& k, int nummer, int) {
        k.aantal = 7;
        return nummer == 2 ? int(wxID_IGNORE) : int(wxID_OK);
    };
    EXPECT_TRUE(DialoogProef::klik(d.get(), ImporteerBOMBestand::ID_VOERIMPORTUIT));
    EXPECT_EQ(rijen(wxS("select naam,aantal from kompZicht0 where verpakking=='X' order by naam")),
              (LezersProef::Teksten{"A|7", "C|7"}));
    // The skipped row B is emptied together with A and C, because skipping is a decision about
    // that row. Row D was not selected and stays as it was.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(cel(*d, r, 0), "");
    EXPECT_EQ(cel(*d, 3, 0), "D");
    EXPECT_EQ(d->geefImportStap(), 4);
}

TEST_F(ImporteerBOMTest, misluktToevoegenHoudtRijen)
{
    auto d = maak();
    open(*d, "faal.csv", "Nieuw;SO8;2\nLM317;DIP8;4\n");
    kies(*d, ImporteerBOMBestand::NAAM, 1);
    kies(*d, ImporteerBOMBestand::VERPAKKING, 2);
    kies(*d, ImporteerBOMBestand::AANTAL, 3);
    d->geefGrid()->SelectRow(0, true);
    d->geefGrid()->SelectRow(1, true);
    const LezersProef::Teksten voor = items();
    // The trigger refuses every insert into the table but leaves updates alone. Only the new part
    // fails by itself; LM317 needs no insert, so its unchanged quantity shows that both rows are
    // written together or not at all.
    sql(wxS("create temp trigger weiger before insert on komponenten0 begin select raise(abort,'refused'); end"));
    LogVanger log;
    wxTEST_DIALOG(EXPECT_TRUE(DialoogProef::klik(d.get(), ImporteerBOMBestand::ID_VOERIMPORTUIT)),
                  wxExpectModal<wxMessageDialog>(wxYES));
    // The trigger is dropped before anything is checked. A temporary trigger lasts as long as its
    // connection and would go on refusing inserts.
    sql(wxS("drop trigger temp.weiger"));
    EXPECT_GT(log.aantal(wxLOG_Error), 0u);
    // The quantity of LM317 was not added either.
    EXPECT_EQ(items(), voor);
    EXPECT_EQ(geselekteerd(*d), (std::vector<int>{0, 1}));
    EXPECT_EQ(cel(*d, 0, 0), "Nieuw");
    EXPECT_NE(d->geefImportStap(), 4);
    // Nothing was written, so the dialog may not believe it was. This flag and the stage would
    // otherwise treat the failed run as an import that took place.
    EXPECT_FALSE(d->isHierGeschreven());
}

TEST_F(ImporteerBOMTest, sluitenNaImportVraagt)
{
    auto d = maak();
    open(*d, "een.csv", "Nieuw;SO8\n");
    kies(*d, ImporteerBOMBestand::NAAM, 1);
    kies(*d, ImporteerBOMBestand::VERPAKKING, 2);
    d->geefGrid()->SelectRow(0);
    EXPECT_TRUE(DialoogProef::klik(d.get(), ImporteerBOMBestand::ID_VOERIMPORTUIT));
    // The flag records that something was written through this dialog and is separate from the
    // stage. Reading another file puts the stage back to 1 but must leave the flag set, because
    // the imported part is still waiting to be kept or dropped.
    ASSERT_TRUE(d->isHierGeschreven());
    // Another file: the stage is 1, yet OK stays and Cancel asks.
    open(*d, "ander.csv", "x\n");
    EXPECT_EQ(d->geefImportStap(), 1);
    EXPECT_TRUE(DialoogProef::isAan(d.get(), wxID_OK));
    // The clicks are made while the modal loop is running. No must leave the dialog modal and only
    // Yes may end it, with wxID_CANCEL as result.
    const int resultaat = DialoogProef::toonModaal(*d, [&] {
        wxTEST_DIALOG(DialoogProef::klik(d.get(), wxID_CANCEL), wxExpectModal<wxMessageDialog>(wxNO));
        EXPECT_TRUE(d->IsModal());
        wxTEST_DIALOG(DialoogProef::klik(d.get(), wxID_CANCEL), wxExpectModal<wxMessageDialog>(wxYES));
    });
    EXPECT_EQ(resultaat, wxID_CANCEL);
}

// After an import the dialog closed by the window manager (its close
// button, Alt+F4; also while a cell is edited and Cancel is greyed) asks
// "Leaving the import dialogue", and OK with rows selected asks "Losing the
// selection". Each question closed without an answer by its close button
// keeps the dialog and the imported items: it is
// never taken as Yes.
TEST_F(ImporteerBOMTest, vraagGeslotenZonderAntwoordIsNooitJa)
{
    using SluitVraagProef::Weg;
    // Two ways of closing are combined per case: "weg" is how the dialog itself is closed,
    // "vraagWeg" how the question it then asks is dismissed without choosing a button.
    struct Geval
    {
        const char* naam;
        Weg weg;
        Weg vraagWeg;
        bool celBewerken;
    };
    const Geval gevallen[] = {
        {"close button, questions closed by their close button", Weg::sluitKnop, Weg::sluitKnop, false},
        {"close button while a cell is edited, questions closed by their close button", Weg::sluitKnop, Weg::sluitKnop,
         true},
        {"close button, questions closed by Escape", Weg::sluitKnop, Weg::escape, false},
    };
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        // The result of the function decides about the save point: 0 keeps what the import wrote,
        // while 1 takes it back. OK is therefore turned into 0 and every other ending into 1.
        const int resultaat = MorvikOpdrachtSavepoint::voerUit(app, wxS("BOMImport"), [&]() -> int {
            auto d = maakNaImport();
            return DialoogProef::toonModaal(
                       *d,
                       [&] {
                           wxGrid* grid = d->geefGrid();
                           if (geval.celBewerken)
                           {
                               // The open editor is what greys Cancel, which is checked first. The
                               // window's close button still works in that state and must come to
                               // the same question by itself.
                               grid->SetGridCursor(1, 0);
                               grid->EnableCellEditControl();
                               EXPECT_TRUE(MorvikTest::wachtTot([&] { return grid->IsCellEditControlShown(); }));
                               EXPECT_FALSE(DialoogProef::isAan(d.get(), wxID_CANCEL));
                           }
                           // The watcher is set up before the close request is sent, because the
                           // question opens in a modal loop of its own and has to be dealt with
                           // from inside it.
                           auto vertrek = SluitVraagProef::bijVolgendeVraag(0, geval.vraagWeg);
                           ASSERT_TRUE(SluitVraagProef::sluit(d->GetHandle(), geval.weg));
                           EXPECT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vertrek); }));
                           EXPECT_NE(vertrek->tekst.find("You have imported items into a buffer that will be lost"),
                                     std::string::npos)
                               << vertrek->tekst;
                           ASSERT_TRUE(d->IsModal());
                           // The imported part is still in the collection after the unanswered
                           // question, so dismissing it has neither closed the dialog nor taken
                           // the import back.
                           EXPECT_EQ(getal(wxS("select count(*) from komponenten0 where naam=='Nieuw'")), 1);
                           if (geval.celBewerken)
                               grid->DisableCellEditControl();

                           // Row 1 still holds "Ander", which was never imported. Having it
                           // selected is what makes OK ask about losing the selection.
                           grid->SelectRow(1);
                           auto verlies = SluitVraagProef::bijVolgendeVraag(0, geval.vraagWeg);
                           EXPECT_TRUE(DialoogProef::klik(d.get(), wxID_OK));
                           EXPECT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*verlies); }));
                           EXPECT_NE(verlies->tekst.find("Continuing now will result in losing this selection."),
                                     std::string::npos)
                               << verlies->tekst;
                           ASSERT_TRUE(d->IsModal());
                           // Only an explicit Yes goes on.
                           SluitVraagProef::bijVolgendeVraag(SluitVraagProef::JA);
                           EXPECT_TRUE(DialoogProef::klik(d.get(), wxID_OK));
                           EXPECT_TRUE(MorvikTest::wachtTot([&] { return !d->IsModal(); }));
                       }) == wxID_OK
                       ? 0
                       : 1;
        });
        EXPECT_EQ(resultaat, 0);
        app.commitTransaktie();
        // After the commit the file holds "Nieuw", kept by the final OK. "Ander" was only selected
        // in the grid and must not have been written along the way.
        EXPECT_EQ(bestandRijen(wxS("select naam from komponenten0 where naam in ('Nieuw','Ander')")),
                  (LezersProef::Teksten{"Nieuw"}));
        // The part is deleted and the deletion committed, so the next case again imports "Nieuw"
        // as a new item instead of adding to the one left behind.
        app.ExecuteUpdate(wxS("delete from komponenten0 where naam=='Nieuw'"));
        app.commitTransaktie();
    }
}

// Keys as the user types them, after lines were carried out: F2 on a cell, a
// letter, Escape. Escape ends the edit and drops the letter; it never ends
// the dialog (as OK, with or without a question) and nothing reaches the
// file. The dialog's own Escape, with no editor open, then takes the Cancel
// road with its question.
TEST_F(ImporteerBOMTest, escapeInDeCelEditorBeeindigtAlleenDeBewerking)
{
    struct Geval
    {
        const char* naam;
        bool rijGekozen;
    };
    const Geval gevallen[] = {
        {"no row selected", false},
        {"a row selected", true},
    };
    // The query is used during the edit and after the end. It must come back empty both times: the
    // import is not committed while the dialog is open, and leaving through Cancel takes it back.
    const wxString ingevoerd = wxS("select naam from komponenten0 where naam in ('Nieuw','Ander') order by naam");
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.naam);
        const int resultaat = MorvikOpdrachtSavepoint::voerUit(app, wxS("BOMImport"), [&]() -> int {
            auto d = maakNaImport();
            return DialoogProef::toonModaal(*d, [&] {
                       wxGrid* grid = d->geefGrid();
                       // The dialog holds the keyboard, as a window manager
                       // gives it; the user is on the cell of "Ander".
                       int x = 0, y = 0;
                       ASSERT_TRUE(VensterSluitenProef::middenVan(d->GetHandle(), x, y));
                       wxUIActionSimulator sim;
                       sim.MouseMove(x, y);
                       ASSERT_TRUE(VensterSluitenProef::geefFocus(VensterSluitenProef::xVenster(d->GetHandle())));
                       // Simulated keys go to whichever window holds the keyboard, so the test
                       // waits until the dialog really has it. Typing earlier could send F2 and
                       // Escape to another window.
                       ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterSluitenProef::heeftFocus(d->GetHandle()); }));
                       grid->SetGridCursor(1, 0);
                       if (geval.rijGekozen)
                           grid->SelectRow(1);
                       grid->SetFocus();
                       ASSERT_TRUE(MorvikTest::wachtTot([&] {
                           wxWindow* focus = wxWindow::FindFocus();
                           // The focus may be on the grid or on a direct child, because wxGrid
                           // receives its keys through an inner window.
                           return focus && (focus == grid || focus->GetParent() == grid);
                       }));
                       const std::string voor = cel(*d, 1, 0);
                       ASSERT_EQ(voor, "Ander");

                       // The dialog sees no key of the edit for itself: no
                       // question (one would fail the test and be
                       // cancelled), no end.
                       {
                           // The hook lives only inside this block. It has to be gone before the
                           // second Escape further down, whose question is expected and is
                           // answered there.
                           VeiligeDialoogHaak geenDialoog(__FILE__, __LINE__, __WXFUNCTION__);
                           sim.Char(WXK_F2);
                           ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid->IsCellEditControlShown(); }));
                           sim.Char('x');
                           wxGridCellEditor* editor = grid->GetCellEditor(1, 0);
                           auto* veld = dynamic_cast<wxTextCtrl*>(editor->GetControl());
                           // GetCellEditor hands out a counted reference that must be given back.
                           // The grid keeps its own reference to the editor, so the text control
                           // is still there for the checks that follow.
                           editor->DecRef();
                           ASSERT_NE(veld, nullptr);
                           // F2 selects the text; the letter takes its place.
                           EXPECT_TRUE(MorvikTest::wachtTot([&] { return veld->GetValue() == wxS("x"); }))
                               << s(veld->GetValue());
                           sim.Char(WXK_ESCAPE);
                           // The wait also stops when the dialog has ended. A wrong Escape then
                           // shows up at once in the check for IsModal instead of after the full
                           // waiting time.
                           EXPECT_TRUE(MorvikTest::wachtTot(
                               [&] { return !grid->IsCellEditControlShown() || !d->IsModal(); }));
                       }
                       ASSERT_TRUE(d->IsModal());
                       EXPECT_FALSE(grid->IsCellEditControlShown());
                       // The cell must read "Ander" again, not "x": Escape drops the typed letter
                       // instead of storing it.
                       EXPECT_EQ(cel(*d, 1, 0), voor);
                       EXPECT_EQ(bestandRijen(ingevoerd), LezersProef::Teksten{});

                       // The dialog's own Escape: "Leaving the import
                       // dialogue". No keeps the dialog; Yes ends it as
                       // Cancel.
                       auto vertrek = SluitVraagProef::bijVolgendeVraag(SluitVraagProef::NEE);
                       sim.Char(WXK_ESCAPE);
                       EXPECT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vertrek); }));
                       EXPECT_NE(vertrek->tekst.find("You have imported items into a buffer that will be lost"),
                                 std::string::npos)
                           << vertrek->tekst;
                       ASSERT_TRUE(d->IsModal());
                       auto weg = SluitVraagProef::bijVolgendeVraag(SluitVraagProef::JA);
                       sim.Char(WXK_ESCAPE);
                       EXPECT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*weg) && !d->IsModal(); }));
                   }) == wxID_OK
                       ? 0
                       : 1;
        });
        // Leaving through Cancel gives 1, so the save point is undone. The commit after it then
        // has nothing of the import left to write, which the empty query confirms.
        EXPECT_EQ(resultaat, 1);
        app.commitTransaktie();
        EXPECT_EQ(bestandRijen(ingevoerd), LezersProef::Teksten{});
        // Nothing should be left to delete here. If a check above failed and parts did reach the
        // file, this keeps them from disturbing the next case.
        app.ExecuteUpdate(wxS("delete from komponenten0 where naam in ('Nieuw','Ander')"));
        app.commitTransaktie();
    }
}

// A close while a cell is edited asks "Leaving the import dialogue"; after
// No a control of the dialog holds the keyboard again (the editor is gone),
// so Escape takes the Cancel road with its question, and a Return carries
// out nothing unseen.
TEST_F(ImporteerBOMTest, naDeVraagHoudtEenControlHetToetsenbord)
{
    const wxString ingevoerd = wxS("select naam from komponenten0 where naam in ('Nieuw','Ander') order by naam");
    const int resultaat = MorvikOpdrachtSavepoint::voerUit(app, wxS("BOMImport"), [&]() -> int {
        auto d = maakNaImport();
        return DialoogProef::toonModaal(*d, [&] {
                   wxGrid* grid = d->geefGrid();
                   int x = 0, y = 0;
                   ASSERT_TRUE(VensterSluitenProef::middenVan(d->GetHandle(), x, y));
                   wxUIActionSimulator sim;
                   sim.MouseMove(x, y);
                   ASSERT_TRUE(VensterSluitenProef::geefFocus(VensterSluitenProef::xVenster(d->GetHandle())));
                   ASSERT_TRUE(MorvikTest::wachtTot([&] { return VensterSluitenProef::heeftFocus(d->GetHandle()); }));
                   grid->SetGridCursor(1, 0);
                   // A row is selected as well, so the state at the moment of closing combines an
                   // open editor, a selection and an earlier import.
                   grid->SelectRow(1);
                   grid->SetFocus();
                   sim.Char(WXK_F2);
                   ASSERT_TRUE(MorvikTest::wachtTot([&] { return grid->IsCellEditControlShown(); }));

                   auto vertrek = SluitVraagProef::bijVolgendeVraag(SluitVraagProef::NEE);
                   // The close request arrives while the editor holds the keyboard. The question
                   // may end the edit, so after No the focus has to find another place inside the
                   // dialog.
                   ASSERT_TRUE(SluitVraagProef::sluit(d->GetHandle(), SluitVraagProef::Weg::sluitKnop));
                   ASSERT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vertrek); }));
                   EXPECT_NE(vertrek->tekst.find("You have imported items into a buffer that will be lost"),
                             std::string::npos)
                       << vertrek->tekst;
                   naNeeHoudtEenControlHetToetsenbord(*d, [] { return true; });
               }) == wxID_OK
                   ? 0
                   : 1;
    });
    EXPECT_EQ(resultaat, 1);
    app.commitTransaktie();
    // The helper leaves the dialog by the Cancel road, so the result is 1 and neither part may be
    // found in the file after the commit.
    EXPECT_EQ(bestandRijen(ingevoerd), LezersProef::Teksten{});
}

TEST_F(ImporteerBOMTest, importInOpdrachtSavepointEnAnnuleren)
{
    // As the main window runs it: Cancel takes the import back, also in
    // the user's save-point mode.
    const int modusVoor = app.geefTransaktieModus();
    // The second round switches on the user's own save-point mode first. The import's save point
    // then lies inside it, and undoing the inner one may not end the outer one.
    for (bool savePointModus : {false, true})
    {
        if (savePointModus)
        {
            ASSERT_EQ(app.schakelSafePoint(1), 0);
        }
        // The list is taken after the mode was switched, just before the import, so it is exactly
        // the state Cancel has to restore.
        const LezersProef::Teksten voor = items();
        const int resultaat = MorvikOpdrachtSavepoint::voerUit(app, wxS("BOMImport"), [&]() -> int {
            auto d = maak();
            open(*d, "sp.csv", "Weg;SO8\n");
            kies(*d, ImporteerBOMBestand::NAAM, 1);
            kies(*d, ImporteerBOMBestand::VERPAKKING, 2);
            d->geefGrid()->SelectRow(0);
            EXPECT_TRUE(DialoogProef::klik(d.get(), ImporteerBOMBestand::ID_VOERIMPORTUIT));
            // Inside the save point the part is really in the table. The equal lists afterwards
            // therefore show that it was taken back, not that it was never written.
            EXPECT_EQ(getal(wxS("select count(*) from komponenten0 where naam=='Weg'")), 1);
            return DialoogProef::toonModaal(*d, [&] {
                wxTEST_DIALOG(DialoogProef::klik(d.get(), wxID_CANCEL), wxExpectModal<wxMessageDialog>(wxYES));
            }) == wxID_OK ? 0 : 1;
        });
        EXPECT_EQ(resultaat, 1);
        EXPECT_EQ(items(), voor);
        if (savePointModus)
        {
            // The user's mode must still be on after Cancel and is then switched off by the test.
            // In the other round the transaction mode has to equal the one noted at the start.
            EXPECT_TRUE(app.isSavepointModus());
            EXPECT_EQ(app.schakelSafePoint(0), 0);
        }
        else
            EXPECT_EQ(app.geefTransaktieModus(), modusVoor);
    }
}

// ----------------------------------------------------- real BOM samples

TEST_F(ImporteerBOMTest, echteStuklijsten)
{
    wxLocale engels(wxLANGUAGE_ENGLISH_US, wxLOCALE_DONT_LOAD_DEFAULT);
    using V = ImporteerBOMBestand::Veld;
    const struct
    {
        const char* bestand;
        const char* scheiding;
        // The numbers are entries of the column choices and so count from 1: entry 2 is the second
        // column of the file.
        std::vector<std::pair<V, int>> kolommen;
        // These are grid rows, counted from 0. They start after the headings, which is row 1 in
        // most samples and row 6 in the grouped KiCad one, where more lines come first.
        std::vector<int> rijen;
        LezersProef::Teksten verwacht; // naam|verpakking|aantal|beschrijving|streepjeskode|fabrikant|prijs
    } gevallen[] = {
        {"kicad8_sch_export_bom.csv", ",",
         {{V::NAAM, 2}, {V::VERPAKKING, 3}, {V::AANTAL, 4}, {V::BESCHRIJVING, 1}},
         {1, 2, 3, 4},
         {"100nF|Capacitor_SMD:C_0603_1608Metric|3|C1,C2,C3|||0.00",
          "10k|Resistor_SMD:R_0603_1608Metric|3|R1,R2,R5|||0.00",
          "LED \"red\"|LED_SMD:LED_0805_2012Metric|1|D1|||0.00", "NE555|Package_DIP:DIP-8_W7.62mm|1|U1|||0.00"}},
        {"kicad_legacy_grouped.csv", ",",
         {{V::NAAM, 3}, {V::VERPAKKING, 5}, {V::AANTAL, 2}, {V::BESCHRIJVING, 6}},
         {6, 7, 8},
         {"100n|Capacitor_SMD:C_0805_2012Metric|2|Unpolarized capacitor|||0.00",
          "4k7|Resistor_SMD:R_0805_2012Metric|3|Resistor|||0.00",
          "TL072|Package_SO:SOIC-8_3.9x4.9mm_P1.27mm|1|Dual Low-Noise JFET-Input Operational Amplifiers|||0.00"}},
        {"eagle_bom_ulp.csv", ";",
         {{V::NAAM, 2}, {V::VERPAKKING, 4}, {V::AANTAL, 1}, {V::BESCHRIJVING, 6}},
         {1, 2, 3},
         {"1k|R0805|1|RESISTOR, European symbol|||0.00",
          "4\xc2\xb5" "7|0805|2|CAPACITOR, European symbol|||0.00",
          "ATMEGA328P-AU|TQFP32-08|1|Microcontroller \xe2\x80\x93 8 bit|||0.00"}},
        {"altium_bom.csv", ",",
         {{V::NAAM, 1}, {V::VERPAKKING, 4}, {V::AANTAL, 6}, {V::BESCHRIJVING, 2}, {V::ONDERDEELNUMMER, 5}},
         {1, 2},
         {"10uF|C0805|2|Capacitor, 10 \xc2\xb5" "F, 25 V|CAP-0805||0.00", "BSS138|SOT-23|1|N-Channel MOSFET|BSS138||0.00"}},
        {"jlcpcb_bom.csv", ",",
         {{V::NAAM, 1}, {V::VERPAKKING, 3}, {V::BESCHRIJVING, 2}, {V::ONDERDEELNUMMER, 4}},
         {1, 2, 3},
         {"100nF|0402|0|C1,C2,C3|C1525||0.00", "10k|0402|0|R1,R2|C25744||0.00", "AMS1117-3.3|SOT-223|0|U1|C6186||0.00"}},
        {"lcsc_cart.csv", ",",
         {{V::NAAM, 2}, {V::VERPAKKING, 5}, {V::FABRIKANT, 3}, {V::AANTAL, 8}, {V::ONDERDEELNUMMER, 1},
          {V::EENHEIDPRIJS, 10}},
         {1, 2},
         {"AMS1117-3.3|SOT-223|5||C6186|Advanced Monolithic Systems|0.10",
          "CL05B104KO5NNNC|0402|100||C1525|Samsung Electro-Mechanics|0.00"}},
    };
    for (const auto& geval : gevallen)
    {
        SCOPED_TRACE(geval.bestand);
        // The collection is emptied for each sample. The expected list covers the whole table, and
        // names such as "100nF" return in several samples; a part already present would raise a
        // question that nothing here answers.
        sql(wxS("delete from komponenten0"));
        auto d = maak();
        open(*d, wxString::FromUTF8(dataBestand(geval.bestand)), wxString::FromUTF8(geval.scheiding));
        for (const auto& [veld, kolom] : geval.kolommen)
            kies(*d, veld, kolom);
        for (int r : geval.rijen)
            d->geefGrid()->SelectRow(r, true);
        LogVanger log;
        EXPECT_TRUE(DialoogProef::klik(d.get(), ImporteerBOMBestand::ID_VOERIMPORTUIT));
        EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
        // Fields without a chosen column show their defaults in this list: the JLCPCB sample has
        // no quantity and gives 0, and a sample without a price column gives 0.00.
        EXPECT_EQ(rijen(wxS("select naam,verpakking,aantal,beschrijving,streepjeskode,fabrikant,"
                            "printf('%.2f',eenheidprijs) from kompZicht0 order by naam")),
                  geval.verwacht);
    }
}

TEST_F(ImporteerBOMTest, europeseWinkelwagen)
{
    // This sample writes its numbers the European way, so the comma must be the decimal sign.
    // Without the locale the test fails rather than being skipped.
    wxLocale nederlands(wxLANGUAGE_DUTCH, wxLOCALE_DONT_LOAD_DEFAULT);
    ASSERT_TRUE(nederlands.IsOk());
    auto d = maak();
    open(*d, wxString::FromUTF8(dataBestand("distributeur_winkelwagen.csv")), wxS(";"));
    using V = ImporteerBOMBestand::Veld;
    for (const auto& [veld, kolom] : std::vector<std::pair<V, int>>{
             {V::ONDERDEELNUMMER, 1}, {V::FABRIKANT, 2}, {V::NAAM, 3}, {V::BESCHRIJVING, 4}, {V::VERPAKKING, 5},
             {V::AANTAL, 6}, {V::EENHEIDPRIJS, 7}})
        kies(*d, veld, kolom);
    d->geefGrid()->SelectRow(1, true);
    d->geefGrid()->SelectRow(2, true);
    LogVanger log;
    EXPECT_TRUE(DialoogProef::klik(d.get(), ImporteerBOMBestand::ID_VOERIMPORTUIT));
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    // The query asks for the two imported parts by name because the fixture's own items are still
    // present here. Three decimals are shown, so that 0.123 is not rounded away.
    EXPECT_EQ(rijen(wxS("select naam,verpakking,aantal,beschrijving,streepjeskode,fabrikant,"
                        "printf('%.3f',eenheidprijs) from kompZicht0 where naam in ('NE555P','LM317T') order by naam")),
              (LezersProef::Teksten{
                  "LM317T|TO-220|4|Regelaar \xe2\x80\x93 1,5 A|511-LM317T|STMicroelectronics|1234.500",
                  "NE555P|DIP-8|10|Timer \xe2\x80\x9c" "classic\xe2\x80\x9d|595-NE555P|Texas Instruments|0.123"}));
}

// ------------------------------------------------------------- the window

TEST_F(ImporteerBOMTest, schermafdruk)
{
    auto d = maak();
    // The separator is a semicolon, so "C1,C2" stays together in the first column and does not
    // shift the value and footprint behind it.
    open(*d, "vijfregels.csv",
         "Ref;Value;Footprint;Qty;Price\nC1,C2;100nF;0603;2;0.02\nR1;10k;0603;1;0.01\nU1;NE555;DIP8;1;0.45\n"
         "D1;1N4148;SOD-123;4;0.03\n");
    d->geefSjabloonKeuze()->SetValue(wxS("Mijn stuklijst"));
    kies(*d, ImporteerBOMBestand::NAAM, 2);
    kies(*d, ImporteerBOMBestand::VERPAKKING, 3);
    kies(*d, ImporteerBOMBestand::AANTAL, 4);
    kies(*d, ImporteerBOMBestand::EENHEIDPRIJS, 5);
    wxCommandEvent enter(wxEVT_TEXT_ENTER, ImporteerBOMBestand::ID_SJABLOON);
    d->OnVastSjabloonVoorImportIDEnter(enter);
    d->geefSjabloonKeuze()->SetSelection(0);
    wxCommandEvent gebruik(wxEVT_BUTTON, ImporteerBOMBestand::ID_GEBRUIKSJABLOON);
    // The template is stored, selected and then applied through the handler of its button, so the
    // picture shows the columns as a template sets them.
    d->OnGebruikSjabloonIDClick(gebruik);
    d->geefGrid()->SelectRow(1, true);
    d->geefGrid()->SelectRow(3, true);
    d->Show();
    DialoogProef::werkBij(d.get());
    const wxSize grootte = d->GetSize();
    // The dialog has to fit a screen of 800 by 600 with its columns marked and rows selected, not
    // just when it is empty.
    EXPECT_LE(grootte.x, 800);
    EXPECT_LE(grootte.y, 600);
    EXPECT_FALSE(DialoogProef::schermafdruk(d.get(), wxS("importeerbombestand.png")).empty());
    d->Hide();
}

// The size the user left the dialog at comes back. One larger than this
// screen, kept from a larger one, is fitted to it and stays the one stored
// while the user leaves the dialog as this screen made it; a size the user
// gives it (resized on the display) is stored.
TEST_F(ImporteerBOMTest, GrootteVanDeGebruikerBlijftBewaard)
{
    const wxRect ruimte = DesktopFunkties::schermRuimte(frame);
    // The size is derived from the usable area of the present screen, 400 wider and 300 higher, so
    // it is too large on whatever display the test runs.
    const wxSize groot(ruimte.width + 400, ruimte.height + 300);
    const struct
    {
        const char* wat;
        wxSize bewaard;
        // 0x0: left as shown; else resized to it on the display.
        wxSize nieuw;
        wxSize verwacht;
    } gevallen[] = {
        {"kept from a larger screen, left as shown", groot, {}, groot},
        {"resized on this screen", groot, {900, 700}, {900, 700}},
    };
    for (const auto& g : gevallen)
    {
        SCOPED_TRACE(g.wat);
        // The size is written before the dialog is made, as if an earlier session had left it
        // there.
        app.geefConfig()->Write(wxS("/Voorkeuren/ImportKolommen/DialoogBreedte"), static_cast<long>(g.bewaard.x));
        app.geefConfig()->Write(wxS("/Voorkeuren/ImportKolommen/DialoogHoogte"), static_cast<long>(g.bewaard.y));
        auto d = maak();
        d->Show();
        DialoogProef::werkBij(d.get());
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return ruimte.Contains(d->GetScreenRect()); }))
            << d->GetSize().x << "x" << d->GetSize().y;
        // A default wxSize means the user does not touch the size. Only the second case goes on to
        // resize the window.
        if (g.nieuw != wxSize())
        {
            const VensterBeheerder::XVenster x = VensterBeheerder::xVenster(d.get());
            ASSERT_NE(x, 0u);
            // The resize comes from xdotool, outside the program, so the dialog sees a size change
            // from the display and not one it made itself. That difference decides whether the
            // size counts as the user's.
            ASSERT_EQ(ProgrammaProef::kode({"xdotool", "windowsize", "--sync", std::to_string(x),
                                            std::to_string(g.nieuw.x), std::to_string(g.nieuw.y)}),
                      0);
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return d->GetSize() == g.nieuw; }))
                << d->GetSize().x << "x" << d->GetSize().y;
        }
        d->Hide();
        // The dialog is destroyed before the configuration is read, so whatever it stores on
        // leaving is there.
        d.reset();
        // In the first case the dialog was shown smaller than stored, yet the old, larger size
        // must still be here. Storing the fitted size would lose the user's choice for the larger
        // screen. In the second case 900 by 700 replaces it.
        EXPECT_EQ(app.geefConfig()->ReadLong(wxS("/Voorkeuren/ImportKolommen/DialoogBreedte"), -1), g.verwacht.x);
        EXPECT_EQ(app.geefConfig()->ReadLong(wxS("/Voorkeuren/ImportKolommen/DialoogHoogte"), -1), g.verwacht.y);
    }
}

}
