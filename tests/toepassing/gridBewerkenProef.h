#ifndef GRIDBEWERKENPROEF_H
#define GRIDBEWERKENPROEF_H

// A started database with two collections ("Parts", "Spare"), three items
// of "Parts" (LM317 with a picture, NE555 with a bar-code picture, TL072
// with neither) and a project "Amp" using two of them; a shown frame with a
// wxGrid that has the program's grid table attached, its cell types
// registered, and a fake main window.

#include "lezersProef.h"

#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "morvikVensterHaak.h"
#include "morvikgrid.h"

#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/textdlg.h>

// What the grid asks of the main window, counted.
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

// The new-value dialog answered with a text; remembers what it showed.
class VoerWaardeIn : public wxExpectModalBase<wxTextEntryDialog, VoerWaardeIn>
{
public:
    explicit VoerWaardeIn(const wxString& waarde, int antwoord = wxID_OK, wxString* titel = nullptr,
                          wxString* bericht = nullptr, wxWindow** ouder = nullptr)
        : waarde(waarde), antwoord(antwoord), titel(titel), bericht(bericht), ouder(ouder)
    {
    }

protected:
    int OnInvoked(wxTextEntryDialog* dialoog) const override
    {
        if (titel)
            *titel = dialoog->GetTitle();
        if (bericht)
            *bericht = dialoog->GetMessage();
        if (ouder)
            *ouder = dialoog->GetParent();
        dialoog->SetValue(waarde);
        return antwoord;
    }

private:
    wxString waarde;
    int antwoord;
    wxString* titel;
    wxString* bericht;
    wxWindow** ouder;
};

class GridBewerkenTest : public LezersTest
{
protected:
    void SetUp() override
    {
        LezersTest::SetUp();
        standaardVasteWaarden();
        vasteWaarde("verpakkingen", 3, "QFN");
        verzameling(0, "Parts");
        verzameling(1, "Spare");
        item(0, "LM317", 1, 1, 1, 7, 0.5, "regulator");
        item(0, "NE555", 2, 2, 2, 4, 0.25, "timer");
        item(0, "TL072", 1, 2, 1, 3, 1.0, "op-amp");
        projekt(0, "Amp");
        lijn(0, 0, "LM317", 2);
        lijn(0, 0, "NE555", 1);
        unies();
        ASSERT_EQ(app.veranderAfbeelding(komp("LM317", "DIP8"), 0, effen(200, 150, *wxRED), 1), 0);
        ASSERT_EQ(app.veranderAfbeelding(komp("NE555", "SO8"), 1, streepjes(600, 150), 1), 0);

        frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(1200, 600));
        venster.ouder = frame;
        tabel = new MorvikGridBasis(&app, &venster);
        grid = new wxGrid(frame, wxID_ANY);
        grid->SetTable(tabel, true);
        tabel->registreerCelTypen(grid);
        grid->SetDefaultCellBackgroundColour(*wxWHITE);
        frame->Show();
        frame->Raise();
    }

    void TearDown() override
    {
        if (grid->IsCellEditControlEnabled())
            grid->DisableCellEditControl();
        // Queued reloads must not outlive the table.
        MorvikTest::verwerkEvents(20);
        frame->Destroy();
        MorvikTest::verwerkEvents(20);
        app.zetAlleenLezen(false);
        LezersTest::TearDown();
    }

    static Komponent komp(const char* naam, const char* verpakking)
    {
        Komponent k;
        k.verzameling = wxS("komponenten0");
        k.naam = LezersProef::w(naam);
        k.verpakking = LezersProef::w(verpakking);
        return k;
    }

    static wxImage effen(int breedte, int hoogte, const wxColour& kleur)
    {
        wxImage beeld(breedte, hoogte);
        beeld.SetRGB(wxRect(0, 0, breedte, hoogte), kleur.Red(), kleur.Green(), kleur.Blue());
        return beeld;
    }

    // Black and white bars, 10 pixels each.
    static wxImage streepjes(int breedte, int hoogte)
    {
        wxImage beeld = effen(breedte, hoogte, *wxWHITE);
        for (int x = 0; x < breedte; x += 20)
            beeld.SetRGB(wxRect(x, 0, std::min(10, breedte - x), hoogte), 0, 0, 0);
        return beeld;
    }

    // The collection "Parts" (or another) in the grid, sorted by name, as
    // the main window shows it; the descriptor editors get the names.
    void toonVerzameling(const char* label = "Parts")
    {
        ASSERT_EQ(app.selecteerVerzameling(1, LezersProef::w(label)), 0);
        tabel->zetModus(0);
        tabel->zetTabelNaam(app.geefHuidigeVerzamelingZicht());
        tabel->zetSorteerKolom(1);
        tabel->zetSorteerRichting(1);
        tabel->pasGridAan(grid);
        tabel->query(wxEmptyString, false);
        grid->SetDefaultRowSize(100, true);
        grid->SetColSize(3, 100);
        grid->SetColSize(6, 300);
        vulKeuzes();
        MorvikTest::verwerkEvents(50);
    }

    void vulKeuzes()
    {
        tabel->zetKeuzeLijst(0, app.geefVerzamelingLabels(1, wxEmptyString));
        tabel->zetKeuzeLijst(2, namen("verpakkingen"));
        tabel->zetKeuzeLijst(4, namen("fabrikanten"));
        tabel->zetKeuzeLijst(7, namen("lokaties"));
    }

    wxArrayString namen(const char* tabelNaam)
    {
        wxArrayString lijst;
        for (const std::string& naam : rijen(wxString::Format(wxS("select naam from %s order by naam"), tabelNaam)))
            lijst.Add(wxString::FromUTF8(naam));
        return lijst;
    }

    void toonProjekt(const char* label = "Amp")
    {
        ASSERT_EQ(app.selecteerProjekt(1, LezersProef::w(label)), 0);
        tabel->zetModus(1);
        tabel->zetTabelNaam(app.huidigProjektZicht);
        tabel->zetSorteerKolom(2);
        tabel->zetSorteerRichting(1);
        tabel->pasGridAan(grid);
        tabel->query(wxEmptyString, false);
        MorvikTest::verwerkEvents(50);
    }

    // The grid row of an item (mode 0) or project line (mode 1) by name.
    int rij(const char* naam)
    {
        for (int r = 0; r < tabel->geefAantalRijen(0); ++r)
        {
            const wxString n = tabel->geefModus() == 0 ? tabel->geefKomponentPtr(r)->naam
                                                        : tabel->geefProjektOnderdeelPtr(r)->onderdeel;
            if (n == LezersProef::w(naam))
                return r;
        }
        ADD_FAILURE() << "no row " << naam;
        return 0;
    }

    // One field of an item of "Parts" as the database holds it; the
    // descriptor fields by name.
    std::string veld(const char* naam, const char* kolom)
    {
        wxString uitdrukking = LezersProef::w(kolom);
        if (uitdrukking == wxS("verpakking") || uitdrukking == wxS("fabrikant") || uitdrukking == wxS("lokatie"))
            uitdrukking = wxString::Format(wxS("(select naam from %s where id==k.%s)"),
                                           uitdrukking == wxS("verpakking") ? wxS("verpakkingen")
                                           : uitdrukking == wxS("fabrikant") ? wxS("fabrikanten")
                                                                               : wxS("lokaties"),
                                           uitdrukking);
        return tekst(wxS("select ") + uitdrukking + wxS(" from komponenten0 k where naam==") +
                     SQLite3Basis::maakTekstLiteraal(LezersProef::w(naam)));
    }

    // Every item of "Parts" as "name|package|quantity|price".
    LezersProef::Teksten items()
    {
        return rijen(wxS("select k.naam, v.naam, k.aantal, k.eenheidprijs from komponenten0 k "
                         "join verpakkingen v on v.id==k.verpakking order by k.naam"));
    }

    NepVenster venster;
    wxFrame* frame = nullptr;
    wxGrid* grid = nullptr;
    MorvikGridBasis* tabel = nullptr;
};

#endif
