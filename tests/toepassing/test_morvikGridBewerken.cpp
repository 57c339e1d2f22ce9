// Cell edits of the grid written back to the database: a rule per column of
// the collection and the project view, the messages for refused texts, the
// batch mode, the new-value dialog, and typing into a real grid.

#include "gridBewerkenProef.h"

#include "logvanger.h"

#include <wx/combobox.h>
#include <wx/uiaction.h>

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
    toonVerzameling();
    const int lm = rij("LM317");
    struct Geval
    {
        const char* tekst;
        int opgeslagen;   // what the database holds after it
        bool veranderd;   // a data operation ran
        bool geweigerd;   // the cannot-change message
    };
    const Geval gevallen[] = {
        {"007", 7, false, false},       {"-5", 0, true, false},        {"12 ", 0, false, true},
        {"1.5", 0, false, true},        {"5000000000", 0, false, true}, {"abc", 0, false, true},
        {"", 0, false, true},           {"2147483647", 2147483647, true, false},
        {"-2147483649", 2147483647, false, true}, {"12", 12, true, false},
    };
    for (const Geval& g : gevallen)
    {
        SCOPED_TRACE(g.tekst);
        LogVanger log;
        app.wisGewijzigd();
        tabel->SetValue(lm, 8, w(g.tekst));
        EXPECT_EQ(getal(wxS("select aantal from komponenten0 where naam=='LM317'")), g.opgeslagen);
        EXPECT_EQ(tabel->GetValue(lm, 8), wxString::Format(wxS("%d"), g.opgeslagen));
        EXPECT_EQ(app.isGewijzigd(), g.veranderd);
        EXPECT_EQ(tabel->isGewijzigd(), g.veranderd);
        if (g.geweigerd)
            verwachtFouten(log, {nietVeranderbaar(wxS("Quantity"), lm + 1, w(g.tekst))});
        else
            verwachtFouten(log, {});
    }
    // The other items stayed as they were.
    EXPECT_EQ(items(), (Teksten{"LM317|DIP8|12|0.5", "NE555|SO8|4|0.25", "TL072|DIP8|3|1.0"}));
}

TEST_F(GridBewerkenTest, PrijsLeegIsNulOnleesbaarGeeftTweeBerichten)
{
    toonVerzameling();
    const int tl = rij("TL072");
    const wxString titel = tabel->geefKolomTitel(9);

    LogVanger log;
    tabel->SetValue(tl, 9, wxS("2.345"));
    EXPECT_EQ(tekst(wxS("select eenheidprijs from komponenten0 where naam=='TL072'")), "2.35");
    EXPECT_EQ(tabel->GetValue(tl, 9), wxS("2.35")); // the row shows what is stored
    EXPECT_TRUE(tabel->isGewijzigd());

    app.wisGewijzigd();
    tabel->SetValue(tl, 9, wxS("2.351")); // the same cents: nothing to store
    EXPECT_FALSE(app.isGewijzigd());

    tabel->SetValue(tl, 9, wxString());
    EXPECT_EQ(tekst(wxS("select eenheidprijs from komponenten0 where naam=='TL072'")), "0.0");
    EXPECT_EQ(tabel->GetValue(tl, 9), wxS("0.00"));
    tabel->SetValue(tl, 9, wxS("4"));
    tabel->SetValue(tl, 9, wxS("-3"));
    EXPECT_EQ(tekst(wxS("select eenheidprijs from komponenten0 where naam=='TL072'")), "0.0");
    verwachtFouten(log, {});

    tabel->SetValue(tl, 9, wxS("abc"));
    tabel->SetValue(tl, 9, wxS("1e39"));
    ASSERT_EQ(log.aantal(wxLOG_Error), 4u) << log.alles();
    EXPECT_TRUE(log.regels()[0].tekst.Contains(wxS("to a floating point value failed."))) << log.alles();
    EXPECT_EQ(log.regels()[1].tekst, nietVeranderbaar(titel, tl + 1, wxS("abc")));
    EXPECT_EQ(log.regels()[3].tekst, nietVeranderbaar(titel, tl + 1, wxS("1e39")));
    EXPECT_EQ(tekst(wxS("select eenheidprijs from komponenten0 where naam=='TL072'")), "0.0");
}

TEST_F(GridBewerkenTest, VasteKolommenDatumEnOverzicht)
{
    toonVerzameling();
    const int ne = rij("NE555");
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
    toonVerzameling();
    const int ne = rij("NE555");
    LogVanger log;
    // A descriptor text copied from the grid comes back with its tail.
    tabel->SetValue(ne, 2, wxS("DIP8    "));
    tabel->SetValue(ne, 4, wxS("Maker A"));
    tabel->SetValue(ne, 7, wxS("Shelf 9"));
    tabel->SetValue(ne, 5, wxS("PN-555"));
    tabel->SetValue(ne, 11, wxS("timer, 'dual' \"%s\""));
    tabel->SetValue(ne, 12, wxS("https://example.org/ne555?a=1&b=2"));
    tabel->SetValue(ne, 1, wxS("NE556"));
    verwachtFouten(log, {});
    EXPECT_TRUE(tabel->isGewijzigd());

    EXPECT_EQ(veld("NE556", "verpakking"), "DIP8");
    EXPECT_EQ(veld("NE556", "fabrikant"), "Maker A");
    EXPECT_EQ(veld("NE556", "lokatie"), "Shelf 9");
    EXPECT_EQ(veld("NE556", "streepjeskode"), "PN-555");
    EXPECT_EQ(veld("NE556", "beschrijving"), "timer, 'dual' \"%s\"");
    EXPECT_EQ(veld("NE556", "url"), "https://example.org/ne555?a=1&b=2");
    EXPECT_EQ(getal(wxS("select count(*) from verpakkingen where naam like 'DIP8%'")), 1);
    // The row shows the new values; the other rows did not change.
    EXPECT_EQ(tabel->GetValue(ne, 1), wxS("NE556"));
    EXPECT_EQ(tabel->GetValue(ne, 7), wxS("Shelf 9    "));
    EXPECT_EQ(items(), (Teksten{"LM317|DIP8|7|0.5", "NE556|DIP8|4|0.25", "TL072|DIP8|3|1.0"}));
    EXPECT_EQ(veld("LM317", "lokatie"), "Drawer 1");
    EXPECT_EQ(veld("TL072", "beschrijving"), "op-amp");

    // The same text again changes nothing and asks nothing.
    app.wisGewijzigd();
    tabel->SetValue(ne, 1, wxS("NE556"));
    tabel->SetValue(ne, 2, wxS("DIP8"));
    EXPECT_FALSE(app.isGewijzigd());
    EXPECT_FALSE(tabel->isGewijzigd());

    // A key that another item has: refused by the operation, the row keeps
    // its record.
    tabel->SetValue(ne, 1, wxS("LM317"));
    EXPECT_GE(log.aantal(wxLOG_Error), 1u);
    EXPECT_FALSE(tabel->isGewijzigd());
    EXPECT_EQ(tabel->GetValue(ne, 1), wxS("NE556"));
    EXPECT_EQ(items(), (Teksten{"LM317|DIP8|7|0.5", "NE556|DIP8|4|0.25", "TL072|DIP8|3|1.0"}));
}

TEST_F(GridBewerkenTest, RijBuitenDeTabelVeranderdNiets)
{
    toonVerzameling();
    const Teksten voor = items();
    LogVanger log;
    app.wisGewijzigd();
    for (int r : {-1, 3, 1000})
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
    ASSERT_EQ(app.veranderAfbeelding(komp("TL072", "DIP8"), 0, effen(300, 200, *wxBLUE), 1), 0);
    toonVerzameling();
    LogVanger log;
    tabel->SetValue(rij("TL072"), 0, wxS("Spare    "));
    // The reload waits until the edit has ended.
    EXPECT_EQ(tabel->geefAantalRijen(0), 3);
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(tabel->geefAantalRijen(0), 2);
    EXPECT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(rijen(wxS("select naam, aantal, eenheidprijs from komponenten1")), (Teksten{"TL072|3|1.0"}));
    EXPECT_EQ(getal(wxS("select count(*) from komponenten0 where naam=='TL072'")), 0);
    // The whole picture went along, not the grid's thumbnail.
    wxImage verhuisd;
    Komponent tl = komp("TL072", "DIP8");
    tl.verzameling = wxS("komponenten1");
    ASSERT_EQ(app.queryAfbeelding(tl, 0, verhuisd), 0);
    EXPECT_EQ(wxSize(300, 200), verhuisd.GetSize());
    verwachtFouten(log, {});

    // A collection that does not exist: the operation says so, the grid
    // shows what the database holds.
    tabel->SetValue(rij("NE555"), 0, wxS("Nowhere"));
    MorvikTest::verwerkEvents(50);
    EXPECT_GE(log.aantal(wxLOG_Error), 1u);
    EXPECT_EQ(tabel->geefAantalRijen(0), 2);
    EXPECT_EQ(items(), (Teksten{"LM317|DIP8|7|0.5", "NE555|SO8|4|0.25"}));
}

TEST_F(GridBewerkenTest, AlleenLezenGeeftAlleenEenWaarschuwing)
{
    toonVerzameling();
    const Teksten voor = items();
    app.zetAlleenLezen(true);
    LogVanger log;
    for (int kolom : {0, 1, 2, 3, 8, 9, 13})
        tabel->SetValue(rij("LM317"), kolom, wxS("7"));
    EXPECT_EQ(log.aantal(wxLOG_Warning), 7u);
    EXPECT_EQ(log.regels().size(), 7u);
    EXPECT_TRUE(log.bevat(wxS("You cannot edit the database, because it was opened in read-only mode.")));

    app.zetAlleenLezen(false);
    toonProjekt();
    app.zetAlleenLezen(true);
    log.wis();
    tabel->SetValue(0, 7, wxS("5"));
    tabel->SetValue(0, 9, wxS("note"));
    EXPECT_EQ(log.aantal(wxLOG_Warning), 2u);
    EXPECT_EQ(log.regels().size(), 2u);
    EXPECT_EQ(items(), voor);
    EXPECT_EQ(rijen(wxS("select gebruiktAantal, kommentaar from projekt0 order by id")), (Teksten{"2|c1", "1|c1"}));
}

TEST_F(GridBewerkenTest, ProjektKolommen)
{
    toonProjekt();
    const int lm = rij("LM317");
    LogVanger log;
    tabel->SetValue(lm, 9, wxS("check 'this'"));
    tabel->SetValue(lm, 10, wxS("r2"));
    tabel->SetValue(lm, 11, wxS("r3"));
    EXPECT_TRUE(tabel->isGewijzigd());
    EXPECT_EQ(tabel->GetValue(lm, 10), wxS("r2"));
    const wxString lijnLM = wxS(" from projekt0 where onderdeel==(select comp_id from komponenten0 where naam=='LM317')");
    EXPECT_EQ(rijen(wxS("select kommentaar, kommentaar2, kommentaar3") + lijnLM), (Teksten{"check 'this'|r2|r3"}));

    tabel->SetValue(lm, 7, wxS("-4"));
    EXPECT_FALSE(tabel->isGewijzigd());
    EXPECT_EQ(getal(wxS("select gebruiktAantal") + lijnLM), 0);
    tabel->SetValue(lm, 7, wxS("5"));
    EXPECT_EQ(getal(wxS("select gebruiktAantal") + lijnLM), 5);
    MorvikTest::verwerkEvents(50); // the filter query runs after the edit
    EXPECT_EQ(tabel->GetValue(rij("LM317"), 7), wxS("5"));
    verwachtFouten(log, {});

    const int ne = rij("NE555");
    tabel->SetValue(ne, 7, wxS("1.5"));
    tabel->SetValue(ne, 7, wxS("5000000000"));
    std::vector<wxString> verwacht = {nietVeranderbaar(wxS("Quantity used"), ne + 1, wxS("1.5")),
                                      nietVeranderbaar(wxS("Quantity used"), ne + 1, wxS("5000000000"))};
    for (int kolom : {0, 1, 2, 3, 4, 5, 6, 8, 12, 13, 14})
    {
        tabel->SetValue(ne, kolom, wxS("x"));
        tabel->SetValue(ne, kolom, wxString());
        verwacht.push_back(nietVeranderbaar(tabel->geefKolomTitel(kolom), ne + 1, wxS("x")));
        verwacht.push_back(nietWisbaar(tabel->geefKolomTitel(kolom), ne + 1));
    }
    verwachtFouten(log, verwacht);
    EXPECT_EQ(getal(wxS("select gebruiktAantal from projekt0 where onderdeel==(select comp_id from komponenten0 "
                        "where naam=='NE555')")),
              1);
}

TEST_F(GridBewerkenTest, BatchModusBegintNietPerCel)
{
    toonVerzameling();
    LogVanger log;
    // A command of many cells: its own begin, then the cells without one.
    ASSERT_EQ(app.beginTransaktie(), 0);
    tabel->zetBatchModus(true);
    tabel->SetValue(rij("LM317"), 1, wxS("A1"));
    tabel->SetValue(rij("NE555"), 1, wxS("B1"));
    tabel->SetValue(rij("TL072"), 1, wxS("C1"));
    EXPECT_EQ(rijen(wxS("select naam from komponenten0 order by naam")), (Teksten{"A1", "B1", "C1"}));
    app.rollbackTransaktie();
    EXPECT_EQ(rijen(wxS("select naam from komponenten0 order by naam")), (Teksten{"LM317", "NE555", "TL072"}));

    // A quantity still begins its own step, committing the names before it.
    tabel->query(wxEmptyString, false);
    ASSERT_EQ(app.beginTransaktie(), 0);
    tabel->SetValue(rij("LM317"), 1, wxS("A1"));
    tabel->SetValue(rij("NE555"), 1, wxS("B1"));
    tabel->SetValue(rij("TL072"), 1, wxS("C1"));
    tabel->SetValue(rij("A1"), 8, wxS("70"));
    EXPECT_EQ(getal(wxS("select aantal from komponenten0 where naam=='A1'")), 70);
    app.rollbackTransaktie();
    tabel->zetBatchModus(false);
    EXPECT_EQ(items(), (Teksten{"A1|DIP8|7|0.5", "B1|SO8|4|0.25", "C1|DIP8|3|1.0"}));
    verwachtFouten(log, {});

    // Without batch mode each name is a step of its own.
    tabel->query(wxEmptyString, false);
    tabel->SetValue(rij("A1"), 1, wxS("A2"));
    tabel->SetValue(rij("B1"), 1, wxS("B2"));
    app.rollbackTransaktie();
    EXPECT_EQ(rijen(wxS("select naam from komponenten0 order by naam")), (Teksten{"A2", "B1", "C1"}));
}

TEST_F(GridBewerkenTest, NieuweWaardeViaDeDialoog)
{
    toonVerzameling();
    const int lm = rij("LM317");
    LogVanger log;
    wxString titel, bericht;
    wxWindow* ouder = nullptr;
    wxTEST_DIALOG(tabel->SetValue(lm, 2, morvikNieuweWaardeKeuze()),
                  VoerWaardeIn(wxS("TSSOP-14"), wxID_OK, &titel, &bericht, &ouder));
    EXPECT_EQ(titel, wxS("Adding a new field value for Packaging"));
    EXPECT_EQ(bericht, wxS("Please add a new value"));
    EXPECT_EQ(ouder, frame);
    EXPECT_EQ(veld("LM317", "verpakking"), "TSSOP-14");
    EXPECT_EQ(tabel->GetValue(lm, 2), wxS("TSSOP-14    "));
    EXPECT_TRUE(tabel->isGewijzigd());
    // The lists are refreshed once the edit has ended.
    EXPECT_EQ(venster.verversingen, 0);
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(venster.verversingen, 1);

    // "QFN" for the manufacturer and the location.
    wxTEST_DIALOG(tabel->SetValue(lm, 4, morvikNieuweWaardeKeuze()), VoerWaardeIn(wxS("QFN"), wxID_OK, &titel));
    EXPECT_EQ(titel, wxS("Adding a new field value for Manufacturer"));
    wxTEST_DIALOG(tabel->SetValue(lm, 7, morvikNieuweWaardeKeuze()), VoerWaardeIn(wxS("QFN")));
    EXPECT_EQ(veld("LM317", "fabrikant"), "QFN");
    EXPECT_EQ(veld("LM317", "lokatie"), "QFN");
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(venster.verversingen, 3);
    verwachtFouten(log, {});

    // Cancel: nothing changes, nothing is said, nothing refreshed.
    app.wisGewijzigd();
    wxTEST_DIALOG(tabel->SetValue(lm, 2, morvikNieuweWaardeKeuze()), VoerWaardeIn(wxS("DIP-8"), wxID_CANCEL));
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(veld("LM317", "verpakking"), "TSSOP-14");
    EXPECT_FALSE(app.isGewijzigd());
    EXPECT_EQ(venster.verversingen, 3);
    EXPECT_TRUE(log.regels().empty()) << log.alles();
}

// ------------------------------------------------------- a real grid (Xvfb)

namespace
{
    // Types into the grid's current cell as a user does: the first key
    // opens the editor, Enter ends it.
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
}

TEST_F(GridBewerkenTest, NaamTypenInHetRaster)
{
    toonVerzameling();
    const int ne = rij("NE555");
    LogVanger log;
    typ(grid, ne, 1, wxS("NE556D"));
    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(veld("NE556D", "aantal"), "4");
    EXPECT_EQ(getal(wxS("select count(*) from komponenten0 where naam=='NE555'")), 0);
    EXPECT_EQ(grid->GetCellValue(ne, 1), wxS("NE556D"));
    verwachtFouten(log, {});
}

TEST_F(GridBewerkenTest, VerpakkingEditorSchrijftAlleenEenKeuze)
{
    toonVerzameling();
    const int ne = rij("NE555");
    wxUIActionSimulator toetsen;
    LogVanger log;
    // F2 opens the choice editor, Enter or Escape leaves it.
    for (int toets : {WXK_RETURN, WXK_ESCAPE})
    {
        grid->SetGridCursor(ne, 2);
        grid->SetFocus();
        MorvikTest::verwerkEvents(30);
        toetsen.Char(WXK_F2);
        MorvikTest::verwerkEvents(60);
        ASSERT_TRUE(grid->IsCellEditControlShown());
        auto* combo = dynamic_cast<wxComboBox*>(grid->GetCellEditor(ne, 2)->GetControl());
        grid->GetCellEditor(ne, 2)->DecRef();
        ASSERT_NE(nullptr, combo);
        EXPECT_EQ(combo->GetStringSelection(), wxS("SO8"));
        toetsen.Char(toets);
        MorvikTest::verwerkEvents(60);
        EXPECT_FALSE(grid->IsCellEditControlShown());
        EXPECT_EQ(veld("NE555", "verpakking"), "SO8") << toets;
    }

    // Picking QFN stores it.
    grid->SetGridCursor(ne, 2);
    grid->SetFocus();
    MorvikTest::verwerkEvents(30);
    toetsen.Char(WXK_F2);
    MorvikTest::verwerkEvents(60);
    wxGridCellEditor* editor = grid->GetCellEditor(ne, 2);
    auto* combo = dynamic_cast<wxComboBox*>(editor->GetControl());
    editor->DecRef();
    ASSERT_NE(nullptr, combo);
    const wxArrayString keuzes = combo->GetStrings();
    EXPECT_EQ(keuzes.back(), morvikNieuweWaardeKeuze());
    combo->SetSelection(combo->FindString(wxS("QFN"), true));
    toetsen.Char(WXK_RETURN);
    MorvikTest::verwerkEvents(60);
    EXPECT_EQ(veld("NE555", "verpakking"), "QFN");
    EXPECT_EQ(grid->GetCellValue(ne, 2), wxS("QFN    "));
    verwachtFouten(log, {});
}

namespace
{
    // Opens the choice editor of the current cell with F2, picks a value
    // and leaves with Enter.
    void kies(wxGrid* grid, int rij, int kolom, const wxString& keuze)
    {
        grid->SetGridCursor(rij, kolom);
        grid->SetFocus();
        MorvikTest::verwerkEvents(30);
        wxUIActionSimulator toetsen;
        toetsen.Char(WXK_F2);
        MorvikTest::verwerkEvents(60);
        ASSERT_TRUE(grid->IsCellEditControlShown()) << rij << "," << kolom;
        wxGridCellEditor* editor = grid->GetCellEditor(rij, kolom);
        auto* combo = dynamic_cast<wxComboBox*>(editor->GetControl());
        editor->DecRef();
        ASSERT_NE(nullptr, combo);
        const int plek = combo->FindString(keuze, true);
        ASSERT_NE(plek, wxNOT_FOUND) << s(keuze);
        combo->SetSelection(plek);
        toetsen.Char(WXK_RETURN);
        MorvikTest::verwerkEvents(60);
    }
}

TEST_F(GridBewerkenTest, ElkeBewerkbareKolomInHetRaster)
{
    toonVerzameling();
    LogVanger log;
    const int tl = rij("TL072");
    typ(grid, tl, 5, wxS("PN-072"));
    typ(grid, tl, 8, wxS("25"));
    typ(grid, tl, 9, wxS("3.75"));
    typ(grid, tl, 11, wxS("dual op-amp, low noise"));
    typ(grid, tl, 12, wxS("https://example.org/tl072?x=1"));
    kies(grid, tl, 2, wxS("QFN"));
    kies(grid, tl, 4, wxS("Maker A"));
    kies(grid, tl, 7, wxS("Drawer 2"));
    typ(grid, tl, 1, wxS("TL074"));
    verwachtFouten(log, {});
    EXPECT_EQ(rijen(wxS("select k.naam, k.streepjeskode, k.aantal, k.eenheidprijs, k.beschrijving, k.url, "
                        "(select naam from verpakkingen where id==k.verpakking), "
                        "(select naam from fabrikanten where id==k.fabrikant), "
                        "(select naam from lokaties where id==k.lokatie) from komponenten0 k where k.naam like 'TL%'")),
              (Teksten{"TL074|PN-072|25|3.75|dual op-amp, low noise|https://example.org/tl072?x=1|QFN|Maker A|Drawer 2"}));
    EXPECT_EQ(grid->GetCellValue(tl, 1), wxS("TL074"));
    EXPECT_EQ(grid->GetCellValue(tl, 10), wxS("93.75"));
    EXPECT_EQ(items(), (Teksten{"LM317|DIP8|7|0.5", "NE555|SO8|4|0.25", "TL074|QFN|25|3.75"}));

    // The filter query lets the collection be chosen: the item moves.
    tabel->query();
    MorvikTest::verwerkEvents(50);
    kies(grid, rij("TL074"), 0, wxS("Spare"));
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(rijen(wxS("select naam, aantal from komponenten1")), (Teksten{"TL074|25"}));
    EXPECT_EQ(grid->GetNumberRows(), 2);

    // The project view: the used quantity and the three comments.
    toonProjekt();
    const int lm = rij("LM317");
    typ(grid, lm, 9, wxS("check polarity"));
    typ(grid, lm, 10, wxS("r2"));
    typ(grid, lm, 11, wxS("r3"));
    typ(grid, lm, 7, wxS("6"));
    MorvikTest::verwerkEvents(50);
    EXPECT_EQ(rijen(wxS("select gebruiktAantal, kommentaar, kommentaar2, kommentaar3 from projekt0 where onderdeel=="
                        "(select comp_id from komponenten0 where naam=='LM317')")),
              (Teksten{"6|check polarity|r2|r3"}));
    EXPECT_EQ(grid->GetCellValue(rij("LM317"), 7), wxS("6"));
    EXPECT_EQ(grid->GetCellValue(rij("LM317"), 9), wxS("check polarity"));
    verwachtFouten(log, {});
    MorvikTest::bewaarSchermafdruk(frame, wxString::FromUTF8(MorvikTest::nieuweMap("gridbewerken")) + "/projekt.png");
}
