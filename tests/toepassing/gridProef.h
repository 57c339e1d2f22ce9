#ifndef GRIDPROEF_H
#define GRIDPROEF_H

// A started database with two collections, items, a project, and a real
// wxGrid in a frame with the main grid table attached; the main window is
// a fake that counts what the table asks of it.

#include "lezersProef.h"

#include "guitest.h"

#include "morvikVensterHaak.h"
#include "morvikgrid.h"

#include <sqlite3.h>
#include <wx/frame.h>
#include <wx/grid.h>

class NepVenster : public MorvikVensterHaak
{
public:
    void vraagSelektieHerstelAan() override { ++selektieVragen; }
    void verversGridEnLijsten() override { ++verversingen; }
    wxWindow* geefDialoogOuder() override { return ouder; }

    int selektieVragen = 0;
    int verversingen = 0;
    wxWindow* ouder = nullptr;
};

// Counts the statements SQLite runs on the connection while it lives.
class StatementTeller
{
public:
    explicit StatementTeller(void* handle) : db(static_cast<sqlite3*>(handle))
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &StatementTeller::tel, &aantal);
    }
    ~StatementTeller() { sqlite3_trace_v2(db, 0, nullptr, nullptr); }
    int aantal = 0;

private:
    static int tel(unsigned, void* teller, void*, void*)
    {
        ++*static_cast<int*>(teller);
        return 0;
    }
    sqlite3* db;
};

class GridTest : public LezersTest
{
protected:
    void SetUp() override
    {
        LezersTest::SetUp();
        app.zetHoofdletterGevoelig(false);
        app.zetExacteOvereenkomst(false);
        standaardVasteWaarden();
        vasteWaarde("verpakkingen", 3, "SMD");
        verzameling(0, "Parts");
        verzameling(1, "Spare");
        item(0, "R1", 1, 1, 1, 12, 0.25, "resistor 1k");
        item(0, "R10", 3, 2, 2, 30, 1234.5, "res 10k");
        item(0, "C5", 2, 1, 2, 3, 0.1, "cap");
        item(0, "O'Neil", 1, 2, 1, 0, 2.0, "100% quoted");
        item(1, "R2", 1, 1, 1, 7, 1.0, "spare resistor");
        projekt(0, "Amp");
        lijn(0, 0, "R1", 2);
        lijn(0, 0, "C5", 5);
        unies();

        frame = new wxFrame(nullptr, wxID_ANY, wxS("grid"), wxDefaultPosition, wxSize(1000, 600));
        haak.ouder = frame;
        grid = new wxGrid(frame, wxID_ANY);
        grid->CreateGrid(0, 0);
        tabel = new MorvikGridBasis(&app, &haak);
        grid->SetTable(tabel, true);
        frame->Show();
    }

    void TearDown() override
    {
        frame->Destroy();
        MorvikTest::verwerkEvents(10);
        LezersTest::TearDown();
    }

    // Shows a collection as the main window does: its view, its titles, all rows.
    void toonVerzameling(const char* label)
    {
        ASSERT_EQ(app.selecteerVerzameling(1, LezersProef::w(label)), 0);
        tabel->zetModus(0);
        tabel->zetTabelNaam(app.geefHuidigeVerzamelingZicht());
        tabel->pasGridAan(grid);
        tabel->query(wxEmptyString);
    }

    void toonProjekt(const char* label)
    {
        ASSERT_EQ(app.selecteerProjekt(1, LezersProef::w(label)), 0);
        tabel->zetModus(1);
        tabel->zetTabelNaam(app.geefHuidigProjektZicht());
        tabel->pasGridAan(grid);
        tabel->query(wxEmptyString);
    }

    // The names (column 1 in a collection, 2 in a project) of the rows shown.
    LezersProef::Teksten namen()
    {
        LezersProef::Teksten uit;
        const int kolom = tabel->geefModus() == 0 ? 1 : 2;
        for (int rij = 0; rij < grid->GetNumberRows(); ++rij)
            uit.push_back(LezersProef::s(tabel->GetValue(rij, kolom)));
        return uit;
    }

    wxFrame* frame = nullptr;
    wxGrid* grid = nullptr;
    MorvikGridBasis* tabel = nullptr;
    NepVenster haak;
};

#endif
