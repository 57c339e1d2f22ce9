/*
 * Test fixture that writes a small content to the database, opens the window on it, sends it the
 * events a user's actions would cause and reads its state back as plain strings. SetUp writes the
 * content before the window starts, so the window begins with it. The action helpers let pending
 * events run before they return, so a test can check the result on its next line. Expected dialogs
 * are described beforehand by objects holding a function, which runs when the dialog would be
 * shown. TearDown undoes this in reverse: save points, then the window, then the base fixture.
 */
#ifndef VERZAMELINGVENSTERPROEF_H
#define VERZAMELINGVENSTERPROEF_H

// The main window started on a small database for the collection and
// project commands: collections "Resistors" (R1k, R10k, R100), "Capacitors"
// (C100n, C10u) and "Seeds" (Tomato, another type), projects "Amplifier"
// (R1k twice, C100n once) and "Radio" (nothing). Modal dialogs are
// answered through wxTEST_DIALOG; Antwoord<T> answers one of ours.

#include "MorvikStatusBar.h"
#include "MorvikVensterDB.h"
#include "vensterStart.h"
#include "../morvikTestApplikatie.h"
#include "morvikgrid.h"

#include "../../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "logvanger.h"
#include "testomgeving.h"

#include <gtest/gtest.h>
#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace VerzamelingProef
{
    // Gives UTF-8 text that gtest can compare with literals and print.
    inline std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // A modal dialog of type T answered by a function (which may fill it).
    template <typename T>
    class Antwoord : public wxExpectModalBase<T, Antwoord<T>>
    {
    public:
        // The werk being moved is the parameter, which hides the field of the same name here.
        explicit Antwoord(std::function<int(T*)> werk) : werk(std::move(werk)) {}

    protected:
        // The function's return value becomes what the caller of ShowModal receives. As this
        // method is const, an answer that must report something back does so through a captured
        // pointer, as vink does.
        int OnInvoked(T* dialoog) const override { return werk(dialoog); }

    private:
        std::function<int(T*)> werk;
    };

    // The multiple-choice list answered with the labels ticked.
    inline Antwoord<wxMultiChoiceDialog> vink(std::vector<std::string> labels, int antwoord = wxID_OK,
                                              std::vector<std::string>* aangeboden = nullptr)
    {
        // The labels are captured by value because the function runs after vink has returned. Only
        // the pointer aangeboden is shared, so its target must still exist when the dialog
        // appears.
        return Antwoord<wxMultiChoiceDialog>([labels, antwoord, aangeboden](wxMultiChoiceDialog* d) {
            wxArrayInt gekozen;
            // The dialog's own list: its strings in order.
            std::vector<std::string> tekst;
            // Buttons and texts are no item containers and drop out at the cast. An index in tekst
            // is also an index in the dialog because a single child holds items.
            for (wxWindow* kind : d->GetChildren())
                if (auto* l = dynamic_cast<wxItemContainer*>(kind))
                    for (unsigned int i = 0; i < l->GetCount(); ++i)
                        tekst.push_back(s(l->GetString(i)));
            // Filled whatever the answer is, so a test can cancel the dialog and still check what
            // was offered.
            if (aangeboden)
                *aangeboden = tekst;
            // Whole texts are compared, so "R1k" does not tick "R10k". With R1k, R10k, R100
            // offered and the labels R100 and R1k, gekozen becomes 0, 2: list order, not label
            // order. A label that is not in the list ticks nothing and raises no failure;
            // aangeboden shows such a case.
            for (size_t i = 0; i < tekst.size(); ++i)
                for (const std::string& l : labels)
                    if (tekst[i] == l)
                        gekozen.Add(static_cast<int>(i));
            d->SetSelections(gekozen);
            // What the OK button does before the dialog ends: the ticks
            // become the selection the caller reads.
            if (antwoord == wxID_OK)
                d->TransferDataFromWindow();
            return antwoord;
        });
    }

    // Selects the entry whose text equals the label, the last one if the text occurs twice.
    // Without a match the dialog keeps its initial selection and the answer is returned all the
    // same.
    inline Antwoord<wxSingleChoiceDialog> kiesEen(const std::string& label, int antwoord = wxID_OK)
    {
        return Antwoord<wxSingleChoiceDialog>([label, antwoord](wxSingleChoiceDialog* d) {
            for (wxWindow* kind : d->GetChildren())
                if (auto* l = dynamic_cast<wxItemContainer*>(kind))
                    for (unsigned int i = 0; i < l->GetCount(); ++i)
                        if (s(l->GetString(i)) == label)
                            d->SetSelection(static_cast<int>(i));
            return antwoord;
        });
    }

    // The using lines make these base members public, and the inherited constructors let
    // startVenster build this class. Templates such as kiesVerzamelingProjekt must receive a
    // pointer of this type, not of the base, to profit from that access.
    class ProefVenster : public MorvikVensterDB
    {
    public:
        using MorvikVensterDB::MorvikVensterDB;
        using MorvikVensterDB::projektKolommenMasker;
        using MorvikVensterDB::projektToewijzingen;
        using MorvikVensterDB::verzamelingKolommenMasker;
        using MorvikVensterDB::verzamelingProjektKeuze;
        using MorvikVensterDB::toewijzingsKader;
        using MorvikVensterDB::verpakkingVeld;
        using MorvikVensterDB::fabrikantVeld;
        using MorvikVensterDB::lokatieVeld;
        using MorvikVensterDB::verpakkingLabel;
        using MorvikVensterDB::fabrikantLabel;
        using MorvikVensterDB::naamVeld;
        using MorvikVensterDB::autoToewijzing;
        using MorvikVensterDB::sorteerOpPopulariteit;
        using MorvikVensterDB::hoofdSplitter;
        using MorvikVensterDB::zoekNotebook;
        using MorvikVensterDB::gebruikBrowser;
        using MorvikVensterDB::zoekMachineURLs;
        using MorvikVensterDB::huidigeZoekMachine;
        // Drops the menu, so a command that ends in a pop-up runs to its end without waiting for a
        // user.
        void toonPopupMenu(wxMenu*) override {}
        // The window's own pop-up, shown on the screen (it blocks until closed).
        void toonEchtPopupMenu(wxMenu* menu) { MorvikVensterDB::toonPopupMenu(menu); }
        // Without a window manager no window has the focus: a test names it.
        wxWindow* geefFocusVenster() const override { return focus ? focus : MorvikVensterDB::geefFocusVenster(); }
        // Not owned. Null falls back to the window's own answer; a control named here must outlive
        // its use.
        wxWindow* focus = nullptr;
    };

    class VensterTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            MorvikDBTest::SetUp();
            // Must precede startVenster, which starts the window on what the database then holds.
            maakEnHeropen([this] { maakInhoud(); });
            startVenster(venster);
            // Earlier tests of this program leave their window preferences
            // behind: a known size, the grid above and the entry form below.
            venster->SetSize(wxSize(1024, 768));
            // The new size has to reach the splitter first, since the sash position below is
            // computed from its height.
            MorvikTest::verwerkEvents(50);
            venster->zoekNotebook->SetSelection(0);
            // Multiplies before dividing, as 3 / 5 alone is 0 in integers: a height of 700 puts
            // the sash at 420.
            venster->hoofdSplitter->SetSashPosition(venster->hoofdSplitter->GetSize().y * 3 / 5);
            MorvikTest::verwerkEvents(50);
        }

        // A derived fixture returns false to start on a database without this content. SetUp asks
        // it, not the constructor, so the override is in effect.
        virtual bool metVerzamelingen() const { return true; }

        void maakInhoud()
        {
            if (!metVerzamelingen())
                return;
            const wxDateTime dag(3, wxDateTime::Mar, 2024);
            // A failed ASSERT leaves only this lambda, but gtest then skips the test body because
            // the failure happened during SetUp.
            auto verzameling = [&](const char* label, const char* soort, std::vector<const char*> namen) {
                Verzameling v(wxString::FromUTF8(label), wxS("test"), wxString::FromUTF8(soort), wxS("EUR"), wxImage());
                ASSERT_EQ(app.voegToeVerzameling(v, 1), 0);
                int n = 1;
                // The counter n starts again for each collection: R1k, R10k and R100 get 1, 2 and
                // 3, C100n and C10u get 1 and 2.
                for (const char* naam : namen)
                {
                    // The part number is "PN-" and the name.
                    const Komponent k(v.naam, wxString::FromUTF8(naam), wxS("DIP8"), wxS("Maker A"), wxS("test item"),
                                      wxS("https://example.org"), wxS("PN-") + wxString::FromUTF8(naam), wxS("Drawer 1"),
                                      n++, 0.5f, wxEmptyString, dag, dag);
                    ASSERT_EQ(app.voegToe(k, v, 1), 0);
                }
            };
            verzameling("Resistors", "Electronic parts", {"R1k", "R10k", "R100"});
            verzameling("Capacitors", "Electronic parts", {"C100n", "C10u"});
            verzameling("Seeds", "Plant seeds", {"Tomato"});
            for (const char* label : {"Amplifier", "Radio"})
            {
                Projekt p(wxString::FromUTF8(label), wxS("p"), wxS("c1"), wxS("c2"), wxS("c3"), wxImage());
                ASSERT_EQ(app.voegToeProjekt(p, 1, 1), 0);
            }
            // Read back from the database, because the assignments need the project as stored; the
            // local p above is gone by now.
            const Projekt amp = app.geefProjekt(1, wxS("Amplifier"), 0);
            ASSERT_EQ(app.wijsToe(item("Resistors", "R1k"), amp, 2, wxS("first"), dag, 1), 0);
            ASSERT_EQ(app.wijsToe(item("Capacitors", "C100n"), amp, 1, wxS("second"), dag, 1), 0);
        }

        // Looks a part up by name within a collection, relying on the package "DIP8" that
        // maakInhoud gives every part. EXPECT is used because ASSERT cannot stand in a function
        // that returns a value: a miss marks the test failed and yields an empty Komponent.
        Komponent item(const char* verzameling, const char* naam)
        {
            KomponentLijst lijst;
            app.geefKomponentenMetNaamVerpakking(wxString::FromUTF8(verzameling), wxString::FromUTF8(naam), wxS("DIP8"),
                                                 lijst);
            EXPECT_EQ(lijst.GetCount(), 1u) << naam;
            return lijst.IsEmpty() ? Komponent() : lijst[0];
        }

        void TearDown() override
        {
            // The user's save point ends with the test, kept.
            while (!app.geefSavepointStapel().empty())
            {
                const wxString naam = app.geefSavepointStapel().Last();
                // The loop ends only when the stack shrinks, so a refused release must break it or
                // it would repeat forever.
                if (app.zetSavepoint(0, naam) != 0)
                    break;
            }
            if (venster)
            {
                // A top-level window is not deleted at once but queued; the events handled next
                // let that happen before the base fixture cleans up.
                venster->Destroy();
                MorvikTest::verwerkEvents(50);
            }
            MorvikDBTest::TearDown();
        }

        // The user's save-point mode (the database layer's mode 2).
        void zetGebruikersSavepoint() { ASSERT_EQ(app.zetSavepoint(1, wxS("MorvikSafePoint")), 0); }

        void kies(const wxString& label)
        {
            // A failed ASSERT in the helper returns from the helper alone; this macro makes kies
            // stop as well.
            ASSERT_NO_FATAL_FAILURE(kiesVerzamelingProjekt(venster, label));
            MorvikTest::verwerkEvents(30);
        }

        void klikTool(int id)
        {
            wxToolBar* balk = venster->geefHoofdToolBar();
            // Toggling from code sends no event, so the state is flipped first and the event then
            // carries the new one, as with a real click: a tool that was off arrives at the
            // handler with 1.
            balk->ToggleTool(id, !balk->GetToolState(id));
            wxCommandEvent e(wxEVT_TOOL, id);
            e.SetEventObject(balk);
            e.SetInt(balk->GetToolState(id));
            balk->GetEventHandler()->ProcessEvent(e);
            MorvikTest::verwerkEvents(30);
        }

        // Sends the command straight to the window, so it runs even if the menu item is disabled;
        // isAan asks about that.
        void opdracht(int id)
        {
            wxCommandEvent e(wxEVT_MENU, id);
            e.SetEventObject(venster);
            venster->ProcessWindowEvent(e);
            MorvikTest::verwerkEvents(20);
        }

        // Whether a menu item's update rule enables it now.
        bool isAan(int id)
        {
            // A handler that never calls Enable leaves GetSetEnabled false, and the item then
            // counts as enabled.
            wxUpdateUIEvent e(id);
            e.SetEventObject(venster->GetMenuBar()->GetMenu(0));
            venster->ProcessWindowEvent(e);
            return !e.GetSetEnabled() || e.GetEnabled();
        }

        // The same for a control of the window.
        bool isControlAan(int id)
        {
            wxWindow* control = venster->FindWindow(id);
            if (!control)
                return false;
            // Runs the control's update rule now instead of at the next idle moment, so IsEnabled
            // does not report an outdated state.
            control->UpdateWindowUI();
            return control->IsEnabled();
        }

        void kiesRijen(std::initializer_list<int> rijen)
        {
            wxGrid* grid = venster->geefGrid();
            grid->ClearSelection();
            bool eerste = true;
            for (int rij : rijen)
            {
                // The second argument adds to the selection: rows 0 and 2 become SelectRow(0,
                // false) and SelectRow(2, true). An empty list just clears.
                grid->SelectRow(rij, !eerste);
                eerste = false;
            }
        }

        // First row whose cell equals the name exactly, or -1.
        int rijVan(const char* naam, int kolom)
        {
            wxGrid* grid = venster->geefGrid();
            for (int rij = 0; rij < grid->GetNumberRows(); ++rij)
                if (s(grid->GetCellValue(rij, kolom)) == naam)
                    return rij;
            return -1;
        }

        std::string veld(int nummer) { return s(venster->geefStatusBar()->GetStatusText(nummer)); }
        int32_t modus() { return venster->geefGridBasis()->geefModus(); }
        std::string gekozen() { return s(venster->verzamelingProjektKeuze->GetStringSelection()); }
        std::vector<std::string> keuzes()
        {
            std::vector<std::string> uit;
            for (unsigned int i = 0; i < venster->verzamelingProjektKeuze->GetCount(); ++i)
                uit.push_back(s(venster->verzamelingProjektKeuze->GetString(i)));
            return uit;
        }
        bool toolAan(int id) { return venster->geefHoofdToolBar()->GetToolState(id); }

        // Everything a rollback must bring back: the schema, the collection
        // and project rows and every project line.
        std::vector<std::string> momentopname()
        {
            // Each query joins its columns into one text per row and has a fixed order, so
            // snapshots from before and after can be compared as whole vectors.
            std::vector<std::string> uit = rijen(wxS("select type||' '||name from sqlite_master order by name"));
            for (const std::string& r : rijen(wxS("select label||'|'||naam||'|'||beschrijving from verzamelingen order by id")))
                uit.push_back(r);
            for (const std::string& r : rijen(wxS("select label||'|'||naam||'|'||beschrijving from projekten order by id")))
                uit.push_back(r);
            // Each project keeps its lines in a table named after its naam, which enters the SQL
            // unquoted. In SQL, joining with null gives null, so ifnull keeps a line without a
            // remark from losing its other columns.
            for (const std::string& naam : rijen(wxS("select naam from projekten order by id")))
                for (const std::string& r :
                     rijen(wxS("select verzameling||'|'||onderdeel||'|'||gebruiktAantal||'|'||ifnull(kommentaar,'') from ") +
                           wxString::FromUTF8(naam) + wxS(" order by id")))
                    uit.push_back(naam + ":" + r);
            for (const std::string& r : rijen(wxS("select naam from gebruikerToepassingSoorten order by naam")))
                uit.push_back("soort " + r);
            return uit;
        }

        wxString schermafdrukPad(const char* naam)
        {
            // An unset and an empty variable count the same: both lead to a folder from nieuweMap.
            const char* map = std::getenv("MORVIK_SCHERMAFDRUK_MAP");
            const std::string basis = map && *map ? std::string(map) : MorvikTest::nieuweMap("schermafdrukken");
            return wxString::FromUTF8(basis) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
        }

        // Freed through Destroy in TearDown, never with delete.
        ProefVenster* venster = nullptr;
    };
}

#endif
