#ifndef MORVIK_IMPORTEERBOMPROEF_H
#define MORVIK_IMPORTEERBOMPROEF_H

// The bill-of-materials import dialog on a plain frame over the database
// with the collection "Parts": made, a file opened, its columns chosen and
// lines carried out as the tests of the dialog, with and without a window
// manager, need it.

#include "verzamelingDialoogProef.h"
#include "dialoogProef.h"
#include "lezersProef.h"
#include "sluitVraagProef.h"

#include "importeerbombestand.h"
#include "zembrelWxConfig.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filepicker.h>
#include <wx/grid.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ImporteerBOMTest : public VerzamelingDialoogTest
{
protected:
    void SetUp() override
    {
        VerzamelingDialoogTest::SetUp();
        wisConfig();
    }

    void TearDown() override
    {
        wisConfig();
        VerzamelingDialoogTest::TearDown();
    }

    void wisConfig()
    {
        app.geefConfig()->DeleteGroup(wxS("/Voorkeuren/ImportKolommen"));
        app.geefConfig()->Flush();
    }

    std::unique_ptr<ImporteerBOMBestand> maak()
    {
        return std::make_unique<ImporteerBOMBestand>(frame, &app);
    }

    void open(ImporteerBOMBestand& d, const wxString& pad, const wxString& scheiding = wxS(";"))
    {
        d.geefScheidingKeuze()->SetValue(scheiding);
        d.geefBestandKiezer()->SetPath(pad);
        ASSERT_TRUE(DialoogProef::klik(&d, wxID_OPEN)) << LezersProef::s(pad);
    }

    void open(ImporteerBOMBestand& d, const char* naam, const std::string& inhoud, const wxString& scheiding = wxS(";"))
    {
        open(d, VerzamelingDialoogProef::schrijf(naam, inhoud), scheiding);
    }

    // The dialog after the first of two lines, "Nieuw" and "Ander", was
    // carried out: it holds an item it wrote itself.
    std::unique_ptr<ImporteerBOMBestand> maakNaImport()
    {
        auto d = maak();
        open(*d, "twee.csv", "Nieuw;SO8\nAnder;SO8\n");
        kies(*d, ImporteerBOMBestand::NAAM, 1);
        kies(*d, ImporteerBOMBestand::VERPAKKING, 2);
        d->geefGrid()->SelectRow(0);
        EXPECT_TRUE(DialoogProef::klik(d.get(), ImporteerBOMBestand::ID_VOERIMPORTUIT));
        EXPECT_TRUE(d->isHierGeschreven());
        return d;
    }

    // After No at the close question a control of the dialog holds the
    // keyboard again (and ookWaar holds): a Return then carries out no line
    // unseen, and Escape takes the Cancel road with its question.
    void naNeeHoudtEenControlHetToetsenbord(ImporteerBOMBestand& d, const std::function<bool()>& ookWaar)
    {
        ASSERT_TRUE(d.IsModal());
        EXPECT_TRUE(MorvikTest::wachtTot([&] {
            wxWindow* fokus = wxWindow::FindFocus();
            return ookWaar() && fokus && wxGetTopLevelParent(fokus) == &d && fokus->IsShownOnScreen();
        })) << "no control of the dialog holds the keyboard";

        wxUIActionSimulator sim;
        sim.Char(WXK_RETURN);
        auto weg = SluitVraagProef::bijVolgendeVraag(SluitVraagProef::JA);
        sim.Char(WXK_ESCAPE);
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*weg) && !d.IsModal(); }));
        EXPECT_NE(weg->tekst.find("You have imported items into a buffer that will be lost"), std::string::npos)
            << weg->tekst;
        // The Return before it carried out no line.
        EXPECT_EQ(getal(wxS("select count(*) from komponenten0 where naam=='Ander'")), 0);
    }

    // The user picks an entry of a column choice.
    static void kies(ImporteerBOMBestand& d, ImporteerBOMBestand::Veld veld, int keuze)
    {
        wxChoice* c = d.geefKolomKeuze(veld);
        c->SetSelection(keuze);
        wxCommandEvent e(wxEVT_CHOICE, c->GetId());
        e.SetInt(keuze);
        e.SetEventObject(c);
        c->GetEventHandler()->ProcessEvent(e);
        // The box is ticked while a mandatory field has no column; once
        // both have one, the user unticks it to import without the item
        // dialog.
        if (d.geefKolomKeuze(ImporteerBOMBestand::NAAM)->GetSelection() > 0 &&
            d.geefKolomKeuze(ImporteerBOMBestand::VERPAKKING)->GetSelection() > 0)
            d.geefKompleteer()->SetValue(false);
    }

    static void klikRij(ImporteerBOMBestand& d, int rij, bool ctrl = false, bool shift = false)
    {
        wxGridEvent e(d.geefGrid()->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, d.geefGrid(), rij, 0, -1, -1, true,
                      wxKeyboardState(ctrl, shift, false, false));
        d.geefGrid()->GetEventHandler()->ProcessEvent(e);
    }

    static std::vector<int> geselekteerd(ImporteerBOMBestand& d)
    {
        wxArrayInt rijen = d.geefGrid()->GetSelectedRows();
        std::vector<int> uit(rijen.begin(), rijen.end());
        std::sort(uit.begin(), uit.end());
        return uit;
    }

    static std::string cel(ImporteerBOMBestand& d, int r, int c)
    {
        return LezersProef::s(d.geefGrid()->GetCellValue(r, c));
    }

    LezersProef::Teksten items()
    {
        return rijen(wxS("select naam,verpakking,aantal from kompZicht0 order by naam,verpakking"));
    }
};

#endif
