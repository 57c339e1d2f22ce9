// The grid table base and the main grid table: sort state, row counts and
// the view's rows, modes and titles, records and pictures, cell texts and
// colours.

#include "gridProef.h"

#include "guitest.h"
#include "logvanger.h"
#include "morvikAfbeeldingRenderer.h"

#include <wx/intl.h>

namespace MORVIK_PROEF_BESTAND
{

using LezersProef::s;
using LezersProef::w;

namespace
{
    // The base alone, with cells of its own so that it can stand in a grid.
    class ProefTabel : public SQLite3GridTableBase
    {
    public:
        using SQLite3GridTableBase::SQLite3GridTableBase;
        using SQLite3GridTableBase::kolomTitels;
        // The wxGrid table base leaves reading and writing cells to its subclasses, so both are
        // filled in here, with empty cells and ignored writes. The tests on this class look at
        // rows, columns, titles and sorting.
        wxString GetValue(int, int) override { return wxString(); }
        void SetValue(int, int, const wxString&) override {}
    };

    // Column and direction as one pair, so that a check covers both at once. Direction 1 sorts
    // ascending, 2 descending, and 0 is the state before a direction has been chosen.
    std::pair<int, int> toestand(const SQLite3GridTableBase& t)
    {
        return {t.geefSorteerKolom(), t.geefSorteerRichting()};
    }
}

TEST(SQLite3GridTableBaseSortering, toestandenEnClausules)
{
    // Sort state needs neither a database nor a table name, so the table is made without them.
    ProefTabel t(nullptr, wxEmptyString);
    EXPECT_EQ(toestand(t), std::make_pair(1, 0));
    // From direction 0 the first toggle sorts ascending, then it turns.
    t.kiesSorteerKolom(1, true);
    EXPECT_EQ(toestand(t), std::make_pair(1, 1));
    t.kiesSorteerKolom(1, true);
    EXPECT_EQ(toestand(t), std::make_pair(1, 2));
    t.kiesSorteerKolom(1, true);
    EXPECT_EQ(toestand(t), std::make_pair(1, 1));
    // Choosing the same column with false leaves the direction alone; with true it would have
    // turned to 2.
    t.kiesSorteerKolom(1, false);
    EXPECT_EQ(toestand(t), std::make_pair(1, 1));
    // Another column keeps the direction, either toggle.
    t.zetSorteerRichting(2);
    t.kiesSorteerKolom(4, true);
    EXPECT_EQ(toestand(t), std::make_pair(4, 2));
    // Column -1 stands for no column and sets the direction back to 0. Restoring afterwards keeps
    // -1 and makes the direction 1.
    t.kiesSorteerKolom(-1, true);
    EXPECT_EQ(toestand(t), std::make_pair(-1, 0));
    t.herstelSortering();
    EXPECT_EQ(toestand(t), std::make_pair(-1, 1));

    // The second argument turns the direction; it does not mean descending. Direction 1 stays as
    // it is with false and gives asc, and the same name with true turns it to 2 and gives desc.
    t.zetSorteerKolomNaam(wxS("naam"), false);
    EXPECT_EQ(s(t.maakOrderBy()), " order by naam asc");
    t.zetSorteerKolomNaam(wxS("naam"), true);
    EXPECT_EQ(s(t.maakOrderBy()), " order by naam desc");
    ProefTabel nummer(nullptr, wxEmptyString);
    // Without a name the clause uses the column's number, which SQLite takes as a position in the
    // result.
    nummer.zetSorteerKolom(3);
    nummer.zetSorteerRichting(2);
    EXPECT_EQ(s(nummer.maakOrderBy()), " order by 3 desc");
    // A name that is no plain name is quoted, never inserted as SQL.
    nummer.zetSorteerKolomNaam(wxS("x;drop table t"), false);
    // Still desc, though the name was given with false: direction 2 was set before and false does
    // not turn it.
    EXPECT_EQ(s(nummer.maakOrderBy()), " order by \"x;drop table t\" desc");
}

TEST_F(LezersTest, gridTabelBasisTeltRijenVanDeDatabase)
{
    sql(wxS("create table proef(a,b)"));
    ProefTabel t(&app, wxS("proef"));
    t.kolomTitels.Add(wxS("A"));
    t.kolomTitels.Add(wxS("B"));
    EXPECT_EQ(t.GetNumberRows(), 0);
    EXPECT_EQ(t.GetNumberCols(), 2);
    // Inserted behind the table object's back: the next count must see the row, so the number is
    // asked from the database and not remembered.
    sql(wxS("insert into proef values(1,2)"));
    EXPECT_EQ(t.GetNumberRows(), 1);
    EXPECT_EQ(s(t.GetColLabelValue(1)), "B");

    {
        // A failing count never reaches the view as -1.
        LogVanger vanger;
        // The log catcher takes in the error of the failing query, so it does not reach the test's
        // output or a message window.
        t.zetTabelNaam(wxS("bestaatNiet"));
        EXPECT_EQ(t.GetNumberRows(), 0);
    }
    // No table name, or a closed database: nothing at all, titles or not.
    t.zetTabelNaam(wxEmptyString);
    EXPECT_EQ(t.GetNumberRows(), 0);
    EXPECT_EQ(t.GetNumberCols(), 0);
    EXPECT_EQ(s(t.GetColLabelValue(0)), "");
    t.zetTabelNaam(wxS("proef"));
    // The titles are still in the table object at this point; the closed database alone brings the
    // column count and the titles to nothing.
    app.sluit();
    EXPECT_EQ(t.GetNumberRows(), 0);
    EXPECT_EQ(t.GetNumberCols(), 0);
    EXPECT_EQ(s(t.GetColLabelValue(0)), "");
}

TEST_F(GridTest, rijenAanpassenInEenEchtGrid)
{
    // Made with new because SetTable below hands it to the grid, which deletes it when it goes.
    // Until then no view is attached.
    auto* basis = new ProefTabel(&app, wxEmptyString);
    // Without a view nothing happens and nothing breaks.
    basis->pasRijenAan(4);
    wxGrid* tweede = new wxGrid(frame, wxID_ANY);
    tweede->CreateGrid(0, 0);
    tweede->SetTable(basis, true);
    // The grid learns its new size from the messages the table sends, so its own count is checked
    // and not the table's.
    basis->pasRijenAan(5);
    EXPECT_EQ(tweede->GetNumberRows(), 5);
    // Puts a label on the fourth row, which the next call removes, so the shrinking also has to
    // deal with labels past the new end.
    tweede->SetRowLabelValue(3, wxS("vier"));
    basis->pasRijenAan(2);
    EXPECT_EQ(tweede->GetNumberRows(), 2);
    basis->pasRijenAan(0);
    EXPECT_EQ(tweede->GetNumberRows(), 0);
    basis->pasRijenAan(3);
    basis->AppendCols(2);
    // Takes away the three rows and two columns just added and empties the table name as well,
    // after which the base counts nothing more.
    basis->wisGrid(tweede);
    EXPECT_EQ(tweede->GetNumberRows(), 0);
    EXPECT_EQ(tweede->GetNumberCols(), 0);
    EXPECT_EQ(s(basis->geefTabelNaam()), "");
}

TEST_F(GridTest, modiEnTitels)
{
    // A new table starts in mode 2, where there are no columns. Asking for one then gives an empty
    // title and kind 6 instead of an index error.
    EXPECT_EQ(tabel->geefModus(), 2);
    EXPECT_EQ(tabel->GetNumberCols(), 0);
    EXPECT_EQ(s(tabel->GetColLabelValue(0)), "");
    EXPECT_EQ(tabel->geefKolomSoort(0), 6);
    EXPECT_EQ(tabel->geefAantalRijen(0), 0);

    // Built from the application's currency, so the expected titles follow whatever symbol is set
    // there.
    const std::string valuta = " (" + s(app.geefValuta().geefSymbool()) + ")";
    tabel->zetModus(0);
    EXPECT_EQ(tabel->GetNumberCols(), 14);
    EXPECT_EQ(s(tabel->geefKolomTitel(9)), "Unit Value" + valuta);
    EXPECT_EQ(s(tabel->geefKolomTitel(10)), "Total Value" + valuta);
    tabel->zetModus(1);
    EXPECT_EQ(tabel->GetNumberCols(), 15);
    EXPECT_EQ(s(tabel->geefKolomTitel(8)), "Cost price" + valuta);
    EXPECT_EQ(s(tabel->geefKolomTitel(14)), "Availability");

    // Titles set for a collection survive a visit to the project view.
    tabel->zetModus(0);
    ASSERT_EQ(app.selecteerVerzameling(1, w("Parts")), 0);
    // Replaces the titles of mode 0 by those belonging to the collection's kind; column 9 then
    // reads "Unit Price" where it read "Unit Value" before.
    tabel->zetVerzamelingKolomTitels(app.geefToepassingSoortVanId(2, 1));
    const wxString naamTitel = tabel->geefKolomTitel(1);
    tabel->zetModus(1);
    tabel->zetModus(0);
    EXPECT_EQ(tabel->geefKolomTitel(1), naamTitel);
    // A result of 0 from rfind with start 0 means that the title begins with this text; the
    // currency after it is left open.
    EXPECT_EQ(s(tabel->geefKolomTitel(9)).rfind("Unit Price (", 0), 0u);

    struct Geval { int modus; int kolom; int soort; };
    // Kind 6 is the answer for a column the mode does not have. Mode 0 has columns 0 to 13, so 14
    // gives 6 there, while mode 1 has 15 columns and gives 2 for the same number. In mode 2 even
    // column 0 is outside.
    const Geval gevallen[] = {{0, 13, 2}, {0, 14, 6}, {1, 14, 2}, {0, -1, 6}, {0, 3, 3}, {0, 1, 1}, {1, 7, 0}, {2, 0, 6}};
    for (const Geval& g : gevallen)
    {
        tabel->zetModus(g.modus);
        EXPECT_EQ(tabel->geefKolomSoort(g.kolom), g.soort) << g.modus << "," << g.kolom;
    }

    tabel->zetModus(1);
    // The currency between the brackets is replaced and what follows them stays, here the
    // asterisk. A title without brackets, as tried next, gets the currency added at the end.
    tabel->SetColLabelValue(8, wxS("Cost price (EUR) *"));
    tabel->zetKostprijsTitel(wxS("USD"));
    EXPECT_EQ(s(tabel->geefKolomTitel(8)), "Cost price (USD) *");
    tabel->SetColLabelValue(8, wxS("Cost price"));
    tabel->zetKostprijsTitel(wxS("USD"));
    EXPECT_EQ(s(tabel->geefKolomTitel(8)), "Cost price (USD)");
}

TEST_F(GridTest, rijenEnRecords)
{
    toonVerzameling("Parts");
    ASSERT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(tabel->GetNumberRows(), 4);
    Komponent k;
    tabel->geefKomponent(k, 1);
    EXPECT_EQ(s(k.naam), s(tabel->GetValue(1, 1)));
    Komponent eerste;
    tabel->geefKomponent(eerste, 0);
    Komponent buiten;
    // A row past the end gives the first record while rows are loaded; the argument is not left as
    // it was.
    tabel->geefKomponent(buiten, 99);
    EXPECT_EQ(s(buiten.naam), s(eerste.naam));
    EXPECT_EQ(tabel->vindKomponent(k), 1);
    Komponent ander = k;
    const wxString naam = k.naam;
    // Changes nothing but the case of the letters, to show that the search tells the two apart. An
    // all-capitals name goes to small letters, any other to capitals, so the result differs as
    // long as the name holds a letter.
    ander.naam = naam.Upper() == naam ? naam.Lower() : naam.Upper();
    EXPECT_EQ(tabel->vindKomponent(ander), -1);

    // A selection reaching past the loaded rows gives only loaded records.
    tabel->pasRijenAan(7);
    grid->SelectRow(2);
    // Adds to the selection instead of replacing it. The view now has seven rows for four records,
    // so row 2 has a record and row 6 has none.
    grid->SelectRow(6, true);
    // The list is made for the caller, who has to delete it; the unique_ptr sees to that, also
    // when a check stops the test.
    std::unique_ptr<KomponentLijst> gekozen(tabel->geefGeselekteerdeKomponenten());
    ASSERT_EQ(gekozen->GetCount(), 1u);
    EXPECT_EQ(s(gekozen->Item(0).naam), s(tabel->GetValue(2, 1)));

    // Mode 2 empties the rows and the view; the accessors then give nothing.
    tabel->zetModus(2);
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_EQ(tabel->geefKomponentPtr(0), nullptr);
    Komponent onveranderd = k;
    // With no rows loaded at all there is no first record to fall back on, and the argument keeps
    // what it held.
    tabel->geefKomponent(onveranderd, 0);
    EXPECT_EQ(s(onveranderd.naam), s(k.naam));
}

TEST_F(GridTest, plaatsVervangerZonderTweedeQuery)
{
    toonVerzameling("Parts");
    LogVanger vanger;
    const wxImage* eerste = tabel->haalAfbeeldingOp(0, 2);
    ASSERT_NE(eerste, nullptr);
    // Compares addresses, not pixels: cells without a picture share one placeholder per column
    // instead of each holding a copy.
    EXPECT_EQ(eerste, &MorvikGridBasis::geefPlaatsVervanger(2));
    EXPECT_EQ(eerste->GetWidth(), MorvikKomponentAfbeeldingRenderer::BREEDTE);
    {
        // Counts the statements run on this database handle while it exists. The first call may
        // query; the second must give the same placeholder without one, or every repaint of an
        // item without a picture would cost a query.
        StatementTeller teller(app.GetDatabaseHandle());
        EXPECT_EQ(tabel->haalAfbeeldingOp(0, 2), eerste);
        EXPECT_EQ(teller.aantal, 0);
    }
    // The placeholder never lands in the record.
    EXPECT_FALSE(tabel->geefKomponentPtr(0)->afbeelding.IsOk());
    const wxImage* streepjes = tabel->haalAfbeeldingOp(0, 3);
    ASSERT_NE(streepjes, nullptr);
    EXPECT_EQ(streepjes->GetWidth(), MorvikStreepjesAfbeeldingRenderer::BREEDTE);
    // A row without a record gives no image at all, not even the placeholder.
    EXPECT_EQ(tabel->haalAfbeeldingOp(99, 2), nullptr);
    EXPECT_EQ(vanger.aantal(wxLOG_Error), 0u) << vanger.alles();
}

TEST_F(GridTest, opgeslagenAfbeeldingAlsThumbnailEnBegrensdeCache)
{
    toonVerzameling("Parts");
    Komponent k;
    tabel->geefKomponent(k, 0);
    wxImage beeld(400, 200);
    beeld.SetRGB(wxRect(0, 0, 400, 200), 200, 30, 30);
    // Writes to the database alone. The grid still remembers that it found no picture for this
    // row, and would go on giving the placeholder without the call that follows.
    ASSERT_EQ(app.veranderAfbeelding(k, 0, beeld, 1), 0);
    // The load found no picture for the row: storing one tells the grid.
    tabel->wisAfbeelding(0, 2);
    const wxImage* thumbnail = tabel->haalAfbeeldingOp(0, 2);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_NE(thumbnail, &MorvikGridBasis::geefPlaatsVervanger(2));
    // The picture of 400 by 200 comes back as a square of 100. The middle pixel is checked because
    // it falls inside the picture whether it was stretched or fitted with a margin.
    EXPECT_EQ(thumbnail->GetSize(), wxSize(100, 100));
    EXPECT_EQ(thumbnail->GetRed(50, 50), 200);
    // Dropping it makes the next paint fetch it again.
    tabel->wisAfbeelding(0, 2);
    EXPECT_FALSE(tabel->geefKomponentPtr(0)->afbeelding.IsOk());
    EXPECT_NE(tabel->haalAfbeeldingOp(0, 2), nullptr);
    EXPECT_TRUE(tabel->geefKomponentPtr(0)->afbeelding.IsOk());
}

TEST_F(GridTest, celTeksten)
{
    // Number and date texts follow the active locale, so it is fixed here. The check after it
    // stops the test on a machine that lacks the locale.
    wxLocale engels(wxLANGUAGE_ENGLISH_US, wxLOCALE_DONT_LOAD_DEFAULT);
    ASSERT_TRUE(engels.IsOk());
    // Written before the collection is shown, because the grid works from the records it loads at
    // that moment. The unreadable date must give an empty cell and not an error text.
    sql(wxS("update komponenten0 set maakDatum='geen datum' where naam=='C5'"));
    toonVerzameling("Parts");
    // Maps a name to its row, so the checks do not depend on the order of the rows. Looking up an
    // absent name would quietly give row 0; the size of 4 guards against missing and double names.
    std::map<std::string, int> rij;
    for (int r = 0; r < grid->GetNumberRows(); ++r)
        rij[s(tabel->GetValue(r, 1))] = r;
    ASSERT_EQ(rij.size(), 4u);
    EXPECT_EQ(s(tabel->GetValue(rij["R10"], 8)), "30");
    Komponent negatief;
    tabel->geefKomponent(negatief, rij["O'Neil"]);
    negatief.aantal = -3;
    // Puts a changed copy of the record in the row, since this test needs a negative stock that
    // the loaded rows do not have.
    tabel->vervangKomponent(rij["O'Neil"], negatief);
    EXPECT_EQ(s(tabel->GetValue(rij["O'Neil"], 8)), "-3");
    EXPECT_EQ(s(tabel->GetValue(rij["R10"], 9)), "1,234.50");
    EXPECT_EQ(s(tabel->GetValue(rij["C5"], 10)), "0.30");
    EXPECT_EQ(s(tabel->GetValue(rij["C5"], 13)), "");
    EXPECT_EQ(s(tabel->GetValue(rij["R1"], 13)), s(wxDateTime(2, wxDateTime::Jan, 2024).Format(wxS("%x"))));
    // In the collection view a descriptor cell ends in four extra spaces. An empty one, such as
    // the manufacturer of R10 below, stays empty and gets no tail.
    EXPECT_EQ(s(tabel->GetValue(rij["R10"], 2)), "SMD    ");
    EXPECT_EQ(s(tabel->GetValue(rij["R10"], 0)), "Parts    ");
    EXPECT_EQ(s(tabel->GetValue(rij["R10"], 3)), "");
    EXPECT_EQ(s(tabel->GetValue(rij["R10"], 14)), "");
    {
        // The second locale holds within these braces, and its destructor brings back the first.
        // The same record now shows Dutch separators, so the text is made when asked for and not
        // kept from loading.
        wxLocale nederlands(wxLANGUAGE_DUTCH, wxLOCALE_DONT_LOAD_DEFAULT);
        ASSERT_TRUE(nederlands.IsOk());
        EXPECT_EQ(s(tabel->GetValue(rij["R10"], 9)), "1.234,50");
    }

    // Only cell (0, 0) asks for the row re-selection, and every time.
    haak.selektieVragen = 0;
    tabel->GetValue(0, 0);
    tabel->GetValue(0, 0);
    tabel->GetValue(1, 0);
    tabel->GetValue(0, 1);
    EXPECT_EQ(haak.selektieVragen, 2);
    // Rows outside, and mode 2: empty, and no request.
    EXPECT_EQ(s(tabel->GetValue(4, 1)), "");
    EXPECT_EQ(s(tabel->GetValue(-1, 0)), "");
    // The counter stays at 2 after this: cell (0, 0) asks for nothing when there is no record
    // behind it.
    tabel->zetModus(2);
    EXPECT_EQ(s(tabel->GetValue(0, 0)), "");
    EXPECT_EQ(haak.selektieVragen, 2);

    // The project view: no descriptor tail.
    toonProjekt("Amp");
    ASSERT_EQ(grid->GetNumberRows(), 2);
    for (int r = 0; r < 2; ++r)
    {
        EXPECT_EQ(s(tabel->GetValue(r, 0)), "Amp");
        EXPECT_EQ(s(tabel->GetValue(r, 1)), "Parts");
        EXPECT_EQ(s(tabel->GetValue(r, 3)).find(' '), std::string::npos);
    }
}

TEST_F(GridTest, beschikbaarheidKleurenUitGedeeldeAttributen)
{
    // Five lines, one per availability level: need per unit against stock.
    item(0, "L0", 1, 1, 1, 100, 1.0);
    item(0, "L4", 1, 1, 1, 0, 1.0);
    // One of each is needed per unit. L0 has 100 in stock and ends up as "Abundant", L4 has none
    // and ends up as "Insufficient"; these are the two levels whose colours are checked by value.
    lijn(0, 0, "L0", 1);
    lijn(0, 0, "L4", 1);
    sql(wxS("update komponenten0 set aantal=4 where naam=='R1'"));  // 2 per unit: just for two
    toonProjekt("Amp");
    // There must be more rows than the two the project starts with, which shows that the added
    // lines were loaded.
    ASSERT_GT(grid->GetNumberRows(), 2);
    std::set<std::string> gezien;
    for (int r = 0; r < grid->GetNumberRows(); ++r)
    {
        const std::string tekst = s(tabel->GetValue(r, 14));
        gezien.insert(tekst);
        // GetAttr gives a reference that the caller has to release, hence the DecRef on each path
        // where the pointer is not null.
        wxGridCellAttr* attr = tabel->GetAttr(r, 14, wxGridCellAttr::Any);
        const bool bekend = tekst == "Abundant" || tekst == "More than sufficient" || tekst == "Satisfactory" ||
                            tekst == "Just for one unit" || tekst == "Insufficient";
        if (bekend)
        {
            ASSERT_NE(attr, nullptr) << tekst;
            EXPECT_TRUE(attr->HasBackgroundColour());
            if (tekst == "Abundant")
            {
                EXPECT_EQ(attr->GetBackgroundColour(), wxColour(0, 255, 0));
            }
            if (tekst == "Insufficient")
            {
                EXPECT_EQ(attr->GetBackgroundColour(), wxColour(255, 0, 0));
            }
            attr->DecRef();
        }
        else if (attr)
        {
            // A text outside the five levels may still come with an attribute, as long as it sets
            // no background.
            EXPECT_FALSE(attr->HasBackgroundColour()) << tekst;
            attr->DecRef();
        }
        // Other columns keep the grid's own colours.
        wxGridCellAttr* ander = tabel->GetAttr(r, 13, wxGridCellAttr::Any);
        if (ander)
        {
            EXPECT_FALSE(ander->HasBackgroundColour());
            ander->DecRef();
        }
        // Asking for the cell's own attribute never hands out a shared one.
        EXPECT_EQ(tabel->GetAttr(r, 14, wxGridCellAttr::Cell), nullptr);
    }
    // The colour checks sit behind conditions in the loop and would pass unnoticed if these texts
    // did not occur.
    EXPECT_TRUE(gezien.count("Abundant"));
    EXPECT_TRUE(gezien.count("Insufficient"));
    // Hides the columns in between so that the availability column falls inside the window for the
    // picture. The events are then handled first, so that the grid has been painted before it is
    // captured.
    for (int kolom = 3; kolom <= 12; ++kolom)
        grid->HideCol(kolom);
    grid->AutoSizeColumn(14);
    MorvikTest::verwerkEvents(100);
    MorvikTest::bewaarSchermafdruk(frame, wxS("grid_projekt_beschikbaarheid.png"));
}

TEST_F(GridTest, schuivenDoor10000RijenBewaartGeenCelAttributen)
{
    // The recursive query counts from 1 to 10000 and inserts one item for each number in a single
    // statement. The collection already holds one item, which makes 10001 rows.
    sql(wxS("with recursive n(i) as (select 1 union all select i+1 from n where i<10000) "
            "insert into komponenten1(naam,verpakking,fabrikant,lokatie,aantal,eenheidprijs,beschrijving,url,"
            "streepjeskode,maakDatum,modDatum) select 'X'||i,1,1,1,i,0.5,'','','','2024-01-02','2024-01-02' from n"));
    toonVerzameling("Spare");
    ASSERT_EQ(grid->GetNumberRows(), 10001);
    for (int rij : {0, 2500, 5000, 7500, 10000})
    {
        grid->MakeCellVisible(rij, 13);
        // Paints at once instead of waiting for the next idle moment, so that the cells at each
        // stop are really drawn.
        grid->Update();
        MorvikTest::verwerkEvents(20);
    }
    // Asks for attributes stored for the cell itself. Null means that drawing left nothing behind,
    // so memory does not grow with the rows scrolled past.
    for (int rij : {0, 2500, 5000, 7500, 10000})
        for (int kolom : {0, 8, 13})
            EXPECT_EQ(tabel->GetAttr(rij, kolom, wxGridCellAttr::Cell), nullptr) << rij << "," << kolom;
}
}
