#ifndef GRIDBEWERKENPROEF_H
#define GRIDBEWERKENPROEF_H

// The grid fixture with the grid's cell types registered and its choice
// lists filled as the main window fills them, a package "QFN" besides the
// fixture's own, a picture for R1 and a bar-code picture for C5 (R10 and
// O'Neil have neither), and the answer for the new-value dialog.

#include "gridCelProef.h"
#include "gridProef.h"

#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "testomgeving.h"

#include <wx/filefn.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/textdlg.h>

#include <algorithm>
#include <functional>

// The new-value dialog answered with a text; remembers what it showed.
class VoerWaardeIn : public wxExpectModalBase<wxTextEntryDialog, VoerWaardeIn>
{
public:
    explicit VoerWaardeIn(const wxString& waarde, int antwoord = wxID_OK, wxString* titel = nullptr,
                          wxString* bericht = nullptr, wxWindow** ouder = nullptr)
        : waarde(waarde), antwoord(antwoord), titel(titel), bericht(bericht), ouder(ouder)
    {
    }

    // Something that happens while the dialog is open (a timer's reload).
    VoerWaardeIn terwijlOpen(std::function<void()> werk) const
    {
        VoerWaardeIn kopie(*this);
        kopie.tussendoor = std::move(werk);
        return kopie;
    }

protected:
    int OnInvoked(wxTextEntryDialog* dialoog) const override
    {
        if (titel)
            *titel = dialoog->GetTitle();
        if (bericht)
            *bericht = teksten(dialoog);
        if (ouder)
            *ouder = dialoog->GetParent();
        if (tussendoor)
            tussendoor();
        dialoog->SetValue(waarde);
        return antwoord;
    }

private:
    // The labels the dialog shows (its message among them).
    static wxString teksten(wxWindow* venster)
    {
        wxString uit;
        for (wxWindow* kind : venster->GetChildren())
        {
            if (auto* label = dynamic_cast<wxStaticText*>(kind))
                uit += label->GetLabel();
            uit += teksten(kind);
        }
        return uit;
    }

    wxString waarde;
    int antwoord;
    wxString* titel;
    wxString* bericht;
    wxWindow** ouder;
    std::function<void()> tussendoor;
};

class GridBewerkenTest : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        vasteWaarde("verpakkingen", 4, "QFN");
        ASSERT_EQ(app.veranderAfbeelding(komp("R1", "DIP8"), 0, effen(200, 150, *wxRED), 1), 0);
        ASSERT_EQ(app.veranderAfbeelding(komp("C5", "SO8"), 1, streepjes(600, 150), 1), 0);
        tabel->registreerCelTypen(grid);
        grid->SetDefaultCellBackgroundColour(*wxWHITE);
        frame->SetSize(1200, 600);
        frame->Raise();
    }

    void TearDown() override
    {
        if (grid->IsCellEditControlEnabled())
            grid->DisableCellEditControl();
        // Reloads queued by edits run before the table goes.
        MorvikTest::verwerkEvents(20);
        app.zetAlleenLezen(false);
        GridTest::TearDown();
    }

    // Saves a screenshot of the frame in the test home (and, for looking
    // at after the run, in MORVIK_SCHERMAFDRUK_MAP when that is set).
    wxString bewaarSchermafdruk(const wxString& naam)
    {
        const wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("schermafdrukken")) + "/" + naam;
        if (!MorvikTest::bewaarSchermafdruk(frame, pad))
            return wxString();
        wxString map;
        if (wxGetEnv(wxS("MORVIK_SCHERMAFDRUK_MAP"), &map) && !map.empty())
            wxCopyFile(pad, map + "/" + naam);
        return pad;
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
        beeld.SetType(wxBITMAP_TYPE_PNG);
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

    // "Parts" sorted by name, with picture-sized cells and filled choice
    // lists, as the main window shows it.
    void toonDelen()
    {
        tabel->zetSorteerKolom(1);
        tabel->zetSorteerRichting(1);
        toonVerzameling("Parts");
        grid->SetDefaultRowSize(100, true);
        grid->SetColSize(3, 100);
        grid->SetColSize(6, 300);
        vulKeuzes();
        wachtOpTekening();
    }

    // Until the grid has drawn its cells (and with them read the thumbnails
    // of its rows), as the user sees them before touching a cell.
    void wachtOpTekening()
    {
        VerfTeller verven(grid->GetGridWindow());
        grid->ForceRefresh();
        // The filter sees the paint before the window draws: done once the
        // events are back with the test.
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return verven.aantal > 0; })) << "the grid was never drawn";
    }

    void toonAmp()
    {
        tabel->zetSorteerKolom(2);
        tabel->zetSorteerRichting(1);
        toonProjekt("Amp");
        wachtOpTekening();
    }

    void vulKeuzes()
    {
        tabel->zetKeuzeLijst(0, app.geefVerzamelingLabels(1, wxEmptyString));
        tabel->zetKeuzeLijst(2, lijst("verpakkingen"));
        tabel->zetKeuzeLijst(4, lijst("fabrikanten"));
        tabel->zetKeuzeLijst(7, lijst("lokaties"));
    }

    wxArrayString lijst(const char* tabelNaam)
    {
        wxArrayString uit;
        for (const std::string& naam : rijen(wxString::Format(wxS("select naam from %s order by naam"), tabelNaam)))
            uit.Add(wxString::FromUTF8(naam));
        return uit;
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
        const wxString k = LezersProef::w(kolom);
        wxString uitdrukking = k;
        if (k == wxS("verpakking"))
            uitdrukking = wxS("(select naam from verpakkingen where id==k.verpakking)");
        else if (k == wxS("fabrikant"))
            uitdrukking = wxS("(select naam from fabrikanten where id==k.fabrikant)");
        else if (k == wxS("lokatie"))
            uitdrukking = wxS("(select naam from lokaties where id==k.lokatie)");
        return tekst(wxS("select ") + uitdrukking + wxS(" from komponenten0 k where naam==") +
                     SQLite3Basis::maakTekstLiteraal(LezersProef::w(naam)));
    }

    // Every item of "Parts" as "name|package|quantity|price".
    LezersProef::Teksten items()
    {
        return rijen(wxS("select k.naam, v.naam, k.aantal, k.eenheidprijs from komponenten0 k "
                         "join verpakkingen v on v.id==k.verpakking order by k.naam"));
    }
};

#endif
