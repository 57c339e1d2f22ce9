// Cell edits of the grid written back to the database: a rule per column of
// the collection and the project view, the messages for refused texts, the
// batch mode, the new-value dialog, and typing into a real grid.

#include "gridBewerkenProef.h"

#include "desktopGetalVorm.h"
#include "logvanger.h"

#include <wx/combobox.h>
#include <wx/uiaction.h>

namespace MORVIK_PROEF_BESTAND
{

using LezersProef::s;
using LezersProef::Teksten;
using LezersProef::w;

namespace
{
    wxString tussen(const wxString& tekst)
    {
        return wxS(" \"") + tekst + wxS("\" ");
    }

    wxString nietVeranderbaar(const wxString& titel, int rij, const wxString& tekst)
    {
        return wxS("The cell located on column") + tussen(titel) + wxS(", ") +
               wxString::Format(wxS("row %d cannot be changed to"), rij) + tussen(tekst);
    }

    // A number column's refusal: the text and the form a number must have.
    wxString geenGetal(const wxString& titel, int rij, const wxString& tekst, bool decimalen)
    {
        return nietVeranderbaar(titel, rij, tekst).Trim() + wxS(". ") + DesktopFunkties::geefGetalVorm(decimalen);
    }

    wxString nietWisbaar(const wxString& titel, int rij)
    {
        return wxS("The cell located on column") + tussen(titel) + wxS(", ") +
               wxString::Format(wxS("row %d cannot be cleared."), rij);
    }

    // Exactly these error texts, in this order.
    void verwachtFouten(const LogVanger& log, const std::vector<wxString>& teksten)
    {
        std::vector<wxString> fouten;
        for (const LogVanger::Regel& r : log.regels())
            if (r.niveau == wxLOG_Error)
                fouten.push_back(r.tekst);
        EXPECT_EQ(fouten, teksten) << log.alles();
    }
}

TEST_F(GridBewerkenTest, AantalAlleenAlsHeelGetalBinnenBereik)
{
    toonDelen();
    const int r1 = rij("R1");
    struct Geval
    {
        const char* tekst;
        int opgeslagen;   // what the database holds after it
        bool veranderd;   // a data operation ran
        bool geweigerd;   // the cannot-change message
    };
    const Geval gevallen[] = {
        {"0012", 12, false, false},     {"-5", 0, true, false},        {"12 ", 0, false, true},
        {"1.5", 0, false, true},        {"5000000000", 0, false, true}, {"abc", 0, false, true},
        {"", 0, false, true},           {"2147483647", 2147483647, true, false},
        // Below 0, however far, is 0.
        {"-2147483649", 0, true, false}, {"12", 12, true, false},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.tekst);
        LogVanger log;
        app.wisGewijzigd();
        tabel->SetValue(r1, 8, w(g.tekst));
        EXPECT_EQ(getal(wxS("select aantal from komponenten0 where naam=='R1'")), g.opgeslagen);
        EXPECT_EQ(tabel->GetValue(r1, 8), wxString::Format(wxS("%d"), g.opgeslagen));
        EXPECT_EQ(app.isGewijzigd(), g.veranderd);
        EXPECT_EQ(tabel->isGewijzigd(), g.veranderd);
        if (g.geweigerd && !*g.tekst)
            verwachtFouten(log, {nietWisbaar(wxS("Quantity"), r1 + 1)});
        // A number past the largest count says the largest.
        else if (g.geweigerd && std::string(g.tekst) == "5000000000")
            verwachtFouten(log, {nietVeranderbaar(wxS("Quantity"), r1 + 1, w(g.tekst)).Trim() +
                                 wxS(". 2,147,483,647 is the largest quantity an item can hold.")});
        else if (g.geweigerd)
            verwachtFouten(log, {geenGetal(wxS("Quantity"), r1 + 1, w(g.tekst), false)});
        else
            verwachtFouten(log, {});
    }
    // The other items stayed as they were.
    EXPECT_EQ(items(), (Teksten{"C5|SO8|3|0.1", "O'Neil|DIP8|0|2.0", "R1|DIP8|12|0.25", "R10|SMD|30|1234.5"}));

    // 007 on a quantity of 7: the number read counts, nothing is called.
    tabel->SetValue(r1, 8, wxS("7"));
    app.wisGewijzigd();
    tabel->SetValue(r1, 8, wxS("007"));
    EXPECT_FALSE(app.isGewijzigd());
    EXPECT_EQ(getal(wxS("select aantal from komponenten0 where naam=='R1'")), 7);
}

TEST_F(GridBewerkenTest, PrijsLeegOfOnleesbaarWordtGeweigerd)
{
    toonDelen();
    const int tl = rij("R10");
    const wxString titel = tabel->geefKolomTitel(9);

    LogVanger log;
    tabel->SetValue(tl, 9, wxS("2.345"));
    EXPECT_EQ(tekst(wxS("select eenheidprijs from komponenten0 where naam=='R10'")), "2.35");
    EXPECT_EQ(tabel->GetValue(tl, 9), wxS("2.35")); // the row shows what is stored
    EXPECT_TRUE(tabel->isGewijzigd());

    app.wisGewijzigd();
    tabel->SetValue(tl, 9, wxS("2.351")); // the same cents: nothing to store
    EXPECT_FALSE(app.isGewijzigd());
    verwachtFouten(log, {});

    // An empty cell or a text that is no number never becomes 0: refused,
    // one message each, the price stays.
    tabel->SetValue(tl, 9, wxString());
    tabel->SetValue(tl, 9, wxS("abc"));
    tabel->SetValue(tl, 9, wxS("1e39"));
    verwachtFouten(log, {nietWisbaar(titel, tl + 1), geenGetal(titel, tl + 1, wxS("abc"), true),
                         geenGetal(titel, tl + 1, wxS("1e39"), true)});
    EXPECT_EQ(tekst(wxS("select eenheidprijs from komponenten0 where naam=='R10'")), "2.35");
    EXPECT_EQ(tabel->GetValue(tl, 9), wxS("2.35"));

    log.wis();
    tabel->SetValue(tl, 9, wxS("4"));
    tabel->SetValue(tl, 9, wxS("-3"));
    EXPECT_EQ(tekst(wxS("select eenheidprijs from komponenten0 where naam=='R10'")), "0.0");
    verwachtFouten(log, {});
}

TEST_F(GridBewerkenTest, VasteKolommenDatumEnOverzicht)
{
    toonDelen();
    const int ne = rij("C5");
    const Teksten voor = items();
    LogVanger log;
    app.wisGewijzigd();
    for (int kolom : {3, 6, 10})
    {
        tabel->SetValue(ne, kolom, wxString());
        tabel->SetValue(ne, kolom, wxS("x y"));
    }
    tabel->SetValue(ne, 13, wxS("2020-01-01"));
    tabel->SetValue(ne, 0, wxS("All collections together"));
    verwachtFouten(log, {nietWisbaar(wxS("Image"), ne + 1), nietVeranderbaar(wxS("Image"), ne + 1, wxS("x y")),
                         nietWisbaar(wxS("Bar code"), ne + 1), nietVeranderbaar(wxS("Bar code"), ne + 1, wxS("x y")),
                         nietWisbaar(tabel->geefKolomTitel(10), ne + 1),
                         nietVeranderbaar(tabel->geefKolomTitel(10), ne + 1, wxS("x y")),
                         wxS("The date value cannot be changed to") + tussen(wxS("2020-01-01")),
                         wxS("An item cannot be moved to the general overview")});
    EXPECT_EQ(items(), voor);
    EXPECT_FALSE(app.isGewijzigd());
    // The same collection: nothing at all.
    tabel->SetValue(ne, 0, tabel->GetValue(ne, 0));
    tabel->SetValue(ne, 0, wxS("Parts"));
    MorvikTest::verwerkEvents(20);
    EXPECT_EQ(log.aantal(wxLOG_Error), 8u);
    EXPECT_FALSE(app.isGewijzigd());
}

TEST_F(GridBewerkenTest, TekstVeldenVeranderenAlleenHunRij)
{
    toonDelen();
    const int c5 = rij("C5");
    LogVanger log;
    // A descriptor text copied from the grid comes back with its tail.
    tabel->SetValue(c5, 2, wxS("DIP8    "));
    tabel->SetValue(c5, 4, wxS("Maker B"));
    tabel->SetValue(c5, 7, wxS("Shelf 9"));
    tabel->SetValue(c5, 5, wxS("PN-5"));
    tabel->SetValue(c5, 11, wxS("cap, 'dual' \"%s\""));
    tabel->SetValue(c5, 12, wxS("https://example.org/c5?a=1&b=2"));
    tabel->SetValue(c5, 1, wxS("C6"));
    verwachtFouten(log, {});
    EXPECT_TRUE(tabel->isGewijzigd());

    EXPECT_EQ(veld("C6", "verpakking"), "DIP8");
    EXPECT_EQ(veld("C6", "fabrikant"), "Maker B");
    EXPECT_EQ(veld("C6", "lokatie"), "Shelf 9");
    EXPECT_EQ(veld("C6", "streepjeskode"), "PN-5");
    EXPECT_EQ(veld("C6", "beschrijving"), "cap, 'dual' \"%s\"");
    EXPECT_EQ(veld("C6", "url"), "https://example.org/c5?a=1&b=2");
    EXPECT_EQ(getal(wxS("select count(*) from verpakkingen where naam like 'DIP8%'")), 1);
    // The row shows the new values; the other rows did not change.
    EXPECT_EQ(tabel->GetValue(c5, 1), wxS("C6"));
    EXPECT_EQ(tabel->GetValue(c5, 7), wxS("Shelf 9    "));
    EXPECT_EQ(items(), (Teksten{"C6|DIP8|3|0.1", "O'Neil|DIP8|0|2.0", "R1|DIP8|12|0.25", "R10|SMD|30|1234.5"}));
    EXPECT_EQ(veld("R1", "lokatie"), "Drawer 1");
    EXPECT_EQ(veld("R10", "beschrijving"), "res 10k");

    // The same text again changes nothing and asks nothing.
    app.wisGewijzigd();
    tabel->SetValue(c5, 1, wxS("C6"));
    tabel->SetValue(c5, 2, wxS("DIP8"));
    EXPECT_FALSE(app.isGewijzigd());
    EXPECT_FALSE(tabel->isGewijzigd());

    // A key that another item has: refused by the operation, the row keeps
    // its record.
    tabel->SetValue(c5, 1, wxS("R1"));
    EXPECT_GE(log.aantal(wxLOG_Error), 1u);
    EXPECT_FALSE(tabel->isGewijzigd());
    EXPECT_EQ(tabel->GetValue(c5, 1), wxS("C6"));
    EXPECT_EQ(items(), (Teksten{"C6|DIP8|3|0.1", "O'Neil|DIP8|0|2.0", "R1|DIP8|12|0.25", "R10|SMD|30|1234.5"}));
}

TEST_F(GridBewerkenTest, RijBuitenDeTabelVeranderdNiets)
{
    toonDelen();
    const Teksten voor = items();
    LogVanger log;
    app.wisGewijzigd();
    for (int r : {-1, 4, 1000})
    {
        tabel->SetValue(r, 1, wxS("Other"));
        tabel->SetValue(r, 8, wxS("99"));
        tabel->SetValue(r, 3, wxS("x"));
    }
    MorvikTest::verwerkEvents(20);
    EXPECT_EQ(items(), voor);
    EXPECT_FALSE(app.isGewijzigd());
    EXPECT_TRUE(log.regels().empty()) << log.alles();
}

TEST_F(GridBewerkenTest, VerplaatsenNaarEenAndereVerzameling)
{
    ASSERT_EQ(app.veranderAfbeelding(komp("R10", "SMD"), 0, effen(300, 200, *wxBLUE), 1), 0);
    toonDelen();
    LogVanger log;
    tabel->SetValue(rij("R10"), 0, wxS("Spare    "));
    // The reload waits until the edit has ended.
    EXPECT_EQ(tabel->geefAantalRijen(0), 4);
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return tabel->geefAantalRijen(0) == 3; }));
    EXPECT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(rijen(wxS("select naam, aantal, eenheidprijs from komponenten1 order by naam")),
              (Teksten{"R10|30|1234.5", "R2|7|1.0"}));
    EXPECT_EQ(getal(wxS("select count(*) from komponenten0 where naam=='R10'")), 0);
    // The whole picture went along, not the grid's thumbnail.
    wxImage verhuisd;
    Komponent r10 = komp("R10", "SMD");
    r10.verzameling = wxS("komponenten1");
    ASSERT_EQ(app.queryAfbeelding(r10, 0, verhuisd), 0);
    EXPECT_EQ(wxSize(300, 200), verhuisd.GetSize());
    verwachtFouten(log, {});

    // A collection that does not exist: the operation says so, the grid
    // shows what the database holds.
    tabel->SetValue(rij("O'Neil"), 0, wxS("Nowhere"));
    EXPECT_TRUE(MorvikTest::wachtTot([&] { return log.aantal(wxLOG_Error) >= 1u; }));
    EXPECT_EQ(tabel->geefAantalRijen(0), 3);
    EXPECT_EQ(items(), (Teksten{"C5|SO8|3|0.1", "O'Neil|DIP8|0|2.0", "R1|DIP8|12|0.25"}));
}

TEST_F(GridBewerkenTest, AlleenLezenGeeftAlleenEenWaarschuwing)
{
    toonDelen();
    const Teksten voor = items();
    app.zetAlleenLezen(true);
    LogVanger log;
    for (int kolom : {0, 1, 2, 3, 8, 9, 13})
        tabel->SetValue(rij("R1"), kolom, wxS("7"));
    EXPECT_EQ(log.aantal(wxLOG_Warning), 7u);
    EXPECT_EQ(log.regels().size(), 7u);
    EXPECT_TRUE(log.bevat(wxS("You cannot edit the database, because it was opened in read-only mode.")));

    app.zetAlleenLezen(false);
    toonAmp();
    app.zetAlleenLezen(true);
    log.wis();
    tabel->SetValue(0, 7, wxS("9"));
    tabel->SetValue(0, 9, wxS("note"));
    tabel->SetValue(0, 3, wxS("x"));
    EXPECT_EQ(log.aantal(wxLOG_Warning), 3u);
    EXPECT_EQ(log.regels().size(), 3u);
    EXPECT_EQ(items(), voor);
    EXPECT_EQ(rijen(wxS("select gebruiktAantal, kommentaar from projekt0 order by id")), (Teksten{"2|c1", "5|c1"}));
}

TEST_F(GridBewerkenTest, ProjektKolommen)
{
    toonAmp();
    const int r1 = rij("R1");
    LogVanger log;
    tabel->SetValue(r1, 9, wxS("check 'this'"));
    tabel->SetValue(r1, 10, wxS("r2"));
    tabel->SetValue(r1, 11, wxS("r3"));
    EXPECT_TRUE(tabel->isGewijzigd());
    EXPECT_EQ(tabel->GetValue(r1, 10), wxS("r2"));
    const wxString lijnR1 = wxS(" from projekt0 where onderdeel==(select comp_id from komponenten0 where naam=='R1')");
    EXPECT_EQ(rijen(wxS("select kommentaar, kommentaar2, kommentaar3") + lijnR1), (Teksten{"check 'this'|r2|r3"}));

    // Below 0 is taken as 0: a change like any other cell's.
    tabel->SetValue(r1, 7, wxS("-4"));
    EXPECT_TRUE(tabel->isGewijzigd());
    EXPECT_EQ(getal(wxS("select gebruiktAantal") + lijnR1), 0);
    tabel->SetValue(r1, 7, wxS("6"));
    EXPECT_EQ(getal(wxS("select gebruiktAantal") + lijnR1), 6);
    MorvikTest::verwerkEvents(50); // the filter query runs after the edit
    EXPECT_EQ(tabel->GetValue(rij("R1"), 7), wxS("6"));
    verwachtFouten(log, {});

    const int c5 = rij("C5");
    tabel->SetValue(c5, 7, wxS("1.5"));
    tabel->SetValue(c5, 7, wxS("5000000000"));
    std::vector<wxString> verwacht = {geenGetal(wxS("Quantity used"), c5 + 1, wxS("1.5"), false),
                                      nietVeranderbaar(wxS("Quantity used"), c5 + 1, wxS("5000000000")).Trim() +
                                          wxS(". 2,147,483,647 is the largest quantity an item can hold.")};
    for (int kolom : {0, 1, 2, 3, 4, 5, 6, 8, 12, 13, 14})
    {
        tabel->SetValue(c5, kolom, wxS("x"));
        tabel->SetValue(c5, kolom, wxString());
        verwacht.push_back(nietVeranderbaar(tabel->geefKolomTitel(kolom), c5 + 1, wxS("x")));
        verwacht.push_back(nietWisbaar(tabel->geefKolomTitel(kolom), c5 + 1));
    }
    verwachtFouten(log, verwacht);
    EXPECT_EQ(getal(wxS("select gebruiktAantal from projekt0 where onderdeel==(select comp_id from komponenten0 "
                        "where naam=='C5')")),
              5);
}

TEST_F(GridBewerkenTest, BatchModusBegintNietPerCel)
{
    toonDelen();
    LogVanger log;
    // A command of many cells: its own begin, then the cells without one.
    ASSERT_EQ(app.beginTransaktie(), 0);
    tabel->zetBatchModus(true);
    tabel->SetValue(rij("R1"), 1, wxS("A1"));
    tabel->SetValue(rij("C5"), 1, wxS("B1"));
    tabel->SetValue(rij("R10"), 1, wxS("C1"));
    EXPECT_EQ(rijen(wxS("select naam from komponenten0 order by naam")), (Teksten{"A1", "B1", "C1", "O'Neil"}));
    app.rollbackTransaktie();
    EXPECT_EQ(rijen(wxS("select naam from komponenten0 order by naam")), (Teksten{"C5", "O'Neil", "R1", "R10"}));

    // A quantity and a price join the command's transaction too: the whole
    // command is undone together (a paste into those columns included).
    tabel->query(wxEmptyString, false);
    ASSERT_EQ(app.beginTransaktie(), 0);
    tabel->SetValue(rij("R1"), 1, wxS("A1"));
    tabel->SetValue(rij("C5"), 1, wxS("B1"));
    tabel->SetValue(rij("R10"), 1, wxS("C1"));
    tabel->SetValue(rij("A1"), 8, wxS("70"));
    tabel->SetValue(rij("B1"), 9, wxS("0.5"));
    EXPECT_EQ(getal(wxS("select aantal from komponenten0 where naam=='A1'")), 70);
    app.rollbackTransaktie();
    tabel->zetBatchModus(false);
    EXPECT_EQ(items(), (Teksten{"C5|SO8|3|0.1", "O'Neil|DIP8|0|2.0", "R1|DIP8|12|0.25", "R10|SMD|30|1234.5"}));
    verwachtFouten(log, {});
    tabel->query(wxEmptyString, false);
    ASSERT_EQ(app.beginTransaktie(), 0);
    for (const auto& [oud, nieuw] : {std::pair<const char*, const char*>{"R1", "A1"}, {"C5", "B1"}, {"R10", "C1"}})
        tabel->SetValue(rij(oud), 1, wxString::FromUTF8(nieuw));
    app.commitTransaktie();

    // Without batch mode each name is a step of its own.
    tabel->query(wxEmptyString, false);
    tabel->SetValue(rij("A1"), 1, wxS("A2"));
    tabel->SetValue(rij("B1"), 1, wxS("B2"));
    app.rollbackTransaktie();
    tabel->query(wxEmptyString, false); // the window's re-sync after a rollback
    EXPECT_EQ(rijen(wxS("select naam from komponenten0 order by naam")), (Teksten{"A2", "B1", "C1", "O'Neil"}));
}

TEST_F(GridBewerkenTest, NieuweWaardeViaDeDialoog)
{
    toonDelen();
    const int r1 = rij("R1");
    LogVanger log;
    wxString titel, bericht;
    wxWindow* ouder = nullptr;
    wxTEST_DIALOG(tabel->SetValue(r1, 2, morvikNieuweWaardeKeuze()),
                  VoerWaardeIn(wxS("TSSOP-14"), wxID_OK, &titel, &bericht, &ouder));
    EXPECT_EQ(titel, wxS("Adding a new field value for Packaging"));
    EXPECT_EQ(bericht, wxS("Please add a new value"));
    EXPECT_EQ(ouder, frame);
    EXPECT_EQ(veld("R1", "verpakking"), "TSSOP-14");
    EXPECT_EQ(tabel->GetValue(r1, 2), wxS("TSSOP-14    "));
    EXPECT_TRUE(tabel->isGewijzigd());
    // The lists are refreshed once the edit has ended.
    EXPECT_EQ(haak.verversingen, 0);
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(haak.verversingen, 1);

    // "QFN" for the package of another item, the manufacturer and the location.
    wxTEST_DIALOG(tabel->SetValue(rij("C5"), 2, morvikNieuweWaardeKeuze()), VoerWaardeIn(wxS("QFN")));
    wxTEST_DIALOG(tabel->SetValue(r1, 4, morvikNieuweWaardeKeuze()), VoerWaardeIn(wxS("QFN"), wxID_OK, &titel));
    EXPECT_EQ(titel, wxS("Adding a new field value for Manufacturer"));
    wxTEST_DIALOG(tabel->SetValue(r1, 7, morvikNieuweWaardeKeuze()), VoerWaardeIn(wxS("QFN")));
    EXPECT_EQ(veld("C5", "verpakking"), "QFN");
    EXPECT_EQ(veld("R1", "fabrikant"), "QFN");
    EXPECT_EQ(veld("R1", "lokatie"), "QFN");
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(haak.verversingen, 4);
    verwachtFouten(log, {});

    // The rows loaded again in another order while the dialog was open: the
    // item's own record takes the new value, no other row's.
    const int o = rij("O'Neil");
    wxTEST_DIALOG(tabel->SetValue(o, 7, morvikNieuweWaardeKeuze()), VoerWaardeIn(wxS("Box 7")).terwijlOpen([this] {
        tabel->zetSorteerRichting(2);
        tabel->query(wxEmptyString, false);
    }));
    EXPECT_NE(rij("O'Neil"), o);
    EXPECT_EQ(tabel->GetValue(rij("O'Neil"), 7), wxS("Box 7    "));
    EXPECT_EQ(tabel->GetValue(o, 7), wxS("QFN    ")); // R1's row now
    EXPECT_EQ(veld("O'Neil", "lokatie"), "Box 7");
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(haak.verversingen, 5);

    // Cancel: nothing changes, nothing is said, nothing refreshed.
    app.wisGewijzigd();
    wxTEST_DIALOG(tabel->SetValue(r1, 2, morvikNieuweWaardeKeuze()), VoerWaardeIn(wxS("DIP-8"), wxID_CANCEL));
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(veld("R1", "verpakking"), "TSSOP-14");
    EXPECT_FALSE(app.isGewijzigd());
    EXPECT_EQ(haak.verversingen, 5);
    EXPECT_TRUE(log.regels().empty()) << log.alles();
}

// ------------------------------------------------------- a real grid (Xvfb)

namespace
{
    // Types into a cell as a user does: the first key opens the editor,
    // Enter ends it.
    void typ(wxGrid* grid, int rij, int kolom, const wxString& tekst)
    {
        grid->SetGridCursor(rij, kolom);
        grid->SetFocus();
        MorvikTest::verwerkEvents(30);
        wxUIActionSimulator toetsen;
        toetsen.Text(tekst.utf8_str());
        MorvikTest::verwerkEvents(30);
        toetsen.Char(WXK_RETURN);
        MorvikTest::verwerkEvents(60);
    }

    // F2 opens the choice editor of a cell; its combo box.
    wxComboBox* openKeuze(wxGrid* grid, int rij, int kolom)
    {
        grid->SetGridCursor(rij, kolom);
        grid->SetFocus();
        MorvikTest::verwerkEvents(30);
        wxUIActionSimulator toetsen;
        toetsen.Char(WXK_F2);
        MorvikTest::verwerkEvents(60);
        if (!grid->IsCellEditControlShown())
            return nullptr;
        wxGridCellEditor* editor = grid->GetCellEditor(rij, kolom);
        auto* combo = dynamic_cast<wxComboBox*>(editor->GetControl());
        editor->DecRef();
        return combo;
    }

    // Picks a value in the choice editor and leaves it with Enter.
    void kies(wxGrid* grid, int rij, int kolom, const wxString& keuze)
    {
        wxComboBox* combo = openKeuze(grid, rij, kolom);
        ASSERT_NE(nullptr, combo) << rij << "," << kolom;
        const int plek = combo->FindString(keuze, true);
        ASSERT_NE(plek, wxNOT_FOUND) << s(keuze);
        combo->SetSelection(plek);
        wxUIActionSimulator().Char(WXK_RETURN);
        MorvikTest::verwerkEvents(60);
    }
}

TEST_F(GridBewerkenTest, NaamTypenInHetRaster)
{
    toonDelen();
    const int c5 = rij("C5");
    LogVanger log;
    typ(grid, c5, 1, wxS("C5X"));
    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(veld("C5X", "aantal"), "3");
    EXPECT_EQ(getal(wxS("select count(*) from komponenten0 where naam=='C5'")), 0);
    EXPECT_EQ(grid->GetCellValue(c5, 1), wxS("C5X"));
    verwachtFouten(log, {});
}

TEST_F(GridBewerkenTest, VerpakkingEditorSchrijftAlleenEenKeuze)
{
    toonDelen();
    const int c5 = rij("C5");
    LogVanger log;
    // Enter or Escape without a pick: the package stays.
    for (int toets : {WXK_RETURN, WXK_ESCAPE})
    {
        wxComboBox* combo = openKeuze(grid, c5, 2);
        ASSERT_NE(nullptr, combo);
        EXPECT_EQ(combo->GetStringSelection(), wxS("SO8"));
        wxUIActionSimulator().Char(toets);
        MorvikTest::verwerkEvents(60);
        EXPECT_FALSE(grid->IsCellEditControlShown());
        EXPECT_EQ(veld("C5", "verpakking"), "SO8") << toets;
    }
    // The list the window filled, with "Add new ..." last.
    wxComboBox* combo = openKeuze(grid, c5, 2);
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ(combo->GetStrings().back(), morvikNieuweWaardeKeuze());
    MorvikTest::verwerkEvents(100);
    EXPECT_FALSE(bewaarSchermafdruk(wxS("grid-keuze-editor.png")).empty());
    grid->DisableCellEditControl();

    kies(grid, c5, 2, wxS("QFN"));
    EXPECT_EQ(veld("C5", "verpakking"), "QFN");
    EXPECT_EQ(grid->GetCellValue(c5, 2), wxS("QFN    "));
    verwachtFouten(log, {});
}

TEST_F(GridBewerkenTest, ElkeBewerkbareKolomInHetRaster)
{
    toonDelen();
    LogVanger log;
    const int r10 = rij("R10");
    typ(grid, r10, 5, wxS("PN-10"));
    typ(grid, r10, 8, wxS("25"));
    typ(grid, r10, 9, wxS("3.75"));
    typ(grid, r10, 11, wxS("res, 10k 1%"));
    typ(grid, r10, 12, wxS("https://example.org/r10?x=1"));
    kies(grid, r10, 2, wxS("QFN"));
    kies(grid, r10, 4, wxS("Maker A"));
    kies(grid, r10, 7, wxS("Drawer 1"));
    typ(grid, r10, 1, wxS("R11"));
    verwachtFouten(log, {});
    EXPECT_EQ(rijen(wxS("select k.naam, k.streepjeskode, k.aantal, k.eenheidprijs, k.beschrijving, k.url, "
                        "(select naam from verpakkingen where id==k.verpakking), "
                        "(select naam from fabrikanten where id==k.fabrikant), "
                        "(select naam from lokaties where id==k.lokatie) from komponenten0 k where k.naam like 'R1_'")),
              (Teksten{"R11|PN-10|25|3.75|res, 10k 1%|https://example.org/r10?x=1|QFN|Maker A|Drawer 1"}));
    EXPECT_EQ(grid->GetCellValue(r10, 1), wxS("R11"));
    EXPECT_EQ(grid->GetCellValue(r10, 10), wxS("93.75"));
    EXPECT_EQ(items(), (Teksten{"C5|SO8|3|0.1", "O'Neil|DIP8|0|2.0", "R1|DIP8|12|0.25", "R11|QFN|25|3.75"}));

    // The filter query lets the collection be chosen: the item moves.
    tabel->query();
    MorvikTest::verwerkEvents(50);
    kies(grid, rij("R11"), 0, wxS("Spare"));
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(rijen(wxS("select naam, aantal from komponenten1 order by naam")), (Teksten{"R11|25", "R2|7"}));
    EXPECT_EQ(grid->GetNumberRows(), 3);

    // The project view: the used quantity and the three comments.
    toonAmp();
    const int r1 = rij("R1");
    typ(grid, r1, 9, wxS("check polarity"));
    typ(grid, r1, 10, wxS("r2"));
    typ(grid, r1, 11, wxS("r3"));
    typ(grid, r1, 7, wxS("6"));
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(rijen(wxS("select gebruiktAantal, kommentaar, kommentaar2, kommentaar3 from projekt0 where onderdeel=="
                        "(select comp_id from komponenten0 where naam=='R1')")),
              (Teksten{"6|check polarity|r2|r3"}));
    EXPECT_EQ(grid->GetCellValue(rij("R1"), 7), wxS("6"));
    EXPECT_EQ(grid->GetCellValue(rij("R1"), 9), wxS("check polarity"));
    verwachtFouten(log, {});
    EXPECT_FALSE(bewaarSchermafdruk(wxS("grid-projekt-bewerkt.png")).empty());
}
}
