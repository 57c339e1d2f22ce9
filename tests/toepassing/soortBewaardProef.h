#ifndef SOORTBEWAARDPROEF_H
#define SOORTBEWAARDPROEF_H

// A collection type made in the type manager that the collection dialog
// opens, kept or undone there, and the collection dialog then closed
// without OK, each step with real clicks and keys; and the type read back
// from the file with the sqlite3 program.

#include "beheerToepassingSoorten.h"
#include "dialoogProef.h"
#include "guitest.h"
#include "nieuweverzameling.h"
#include "programmaProef.h"
#include "sluitVraagProef.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace SoortBewaardProef
{
    // Runs the steps once the next modal dialog of type T is on the screen
    // (call it right before what opens it), from a timer: the steps click
    // and type for real, and the display's events reach the dialog
    // meanwhile.
    template <typename T>
    void bijModaal(std::function<void(T&)> stappen,
                   std::chrono::steady_clock::time_point tot = std::chrono::steady_clock::now() + std::chrono::seconds(30))
    {
        new SluitVraagProef::Straks([=] {
            T* gevonden = nullptr;
            for (wxWindow* venster : wxTopLevelWindows)
                if (auto* dialoog = dynamic_cast<T*>(venster); dialoog && dialoog->IsModal())
                    gevonden = dialoog;
            if (!gevonden || !VensterSluitenProef::xVenster(gevonden->GetHandle()))
            {
                if (std::chrono::steady_clock::now() < tot)
                    bijModaal<T>(stappen, tot);
                else
                    ADD_FAILURE() << "the expected dialog did not open";
                return;
            }
            MorvikTest::verwerkEvents(20);
            stappen(*gevonden);
            if (std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), gevonden) != wxTopLevelWindows.end() &&
                gevonden->IsModal())
            {
                ADD_FAILURE() << "the dialog was still open after the test's steps";
                gevonden->EndModal(wxID_ABORT);
            }
        });
    }

    // How the type manager ends: OK, Cancel and Keep, Cancel and Undo.
    enum class Beheer
    {
        ok,
        behoud,
        ongedaan
    };

    // How the collection dialog ends without OK.
    enum class Einde
    {
        annuleer,
        escape,
        sluitKnop
    };

    inline const char* naam(Einde einde)
    {
        return einde == Einde::annuleer ? "Cancel" : einde == Einde::escape ? "Escape" : "close button";
    }

    // In the collection dialog: "+", in the manager New, the type's fields,
    // Apply, then the manager's end; then the dialog's end.
    inline void maakSoortEnSluit(NieuweVerzameling& d, const std::string& soort, Beheer beheer, Einde einde)
    {
        bijModaal<BeheerToepassingSoorten>([=](BeheerToepassingSoorten& b) {
            DialoogProef::muisKlik(b.FindWindow(wxID_NEW));
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return !DialoogProef::isAan(&b, wxID_NEW); })) << "New not clicked";
            const std::string teksten[] = {soort, "s", "Name", "Country", "Year", "Album", "Number"};
            for (int i = 0; i < 7; ++i)
            {
                // The Auto box shares an id with one of the fields.
                wxTextCtrl* veld = nullptr;
                std::function<void(wxWindow*)> zoek = [&](wxWindow* w) {
                    for (wxWindow* kind : w->GetChildren())
                    {
                        if (auto* t = dynamic_cast<wxTextCtrl*>(kind); t && t->GetId() == 10003 + i)
                            veld = t;
                        zoek(kind);
                    }
                };
                zoek(&b);
                ASSERT_NE(veld, nullptr) << i;
                veld->SetValue(wxString::FromUTF8(teksten[i]));
            }
            ASSERT_TRUE(DialoogProef::isAan(&b, wxID_APPLY));
            DialoogProef::muisKlik(b.FindWindow(wxID_APPLY));
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return !DialoogProef::isAan(&b, wxID_APPLY); })) << "Apply not clicked";
            std::shared_ptr<SluitVraagProef::Vraag> vraag;
            if (beheer != Beheer::ok)
                vraag = SluitVraagProef::bijVolgendeVraag(beheer == Beheer::behoud ? SluitVraagProef::JA
                                                                                   : SluitVraagProef::NEE);
            DialoogProef::muisKlik(b.FindWindow(beheer == Beheer::ok ? wxID_OK : wxID_CANCEL));
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return !b.IsModal(); }));
            if (vraag) {
                EXPECT_TRUE(vraag->gezien) << "the manager asked nothing";
            }
        });
        DialoogProef::muisKlik(d.FindWindow(wxID_ADD));
        ASSERT_TRUE(MorvikTest::wachtTot([] {
            return std::none_of(wxTopLevelWindows.begin(), wxTopLevelWindows.end(),
                                [](wxWindow* w) { return dynamic_cast<BeheerToepassingSoorten*>(w) != nullptr; });
        })) << "the manager stayed";
        switch (einde)
        {
        case Einde::annuleer:
            DialoogProef::muisKlik(d.FindWindow(wxID_CANCEL));
            break;
        case Einde::escape:
            ASSERT_TRUE(SluitVraagProef::sluit(d.GetHandle(), SluitVraagProef::Weg::escape));
            break;
        case Einde::sluitKnop:
            ASSERT_TRUE(SluitVraagProef::sluit(d.GetHandle(), SluitVraagProef::Weg::sluitKnop));
            break;
        }
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return !d.IsModal(); })) << naam(einde);
    }

    // How many user types of that name the file holds, as sqlite3 reads it.
    inline int inBestand(const wxString& pad, const std::string& soort)
    {
        const ProgrammaProef::Uitkomst uit = ProgrammaProef::voerUit(
            {"sqlite3", std::string(pad.utf8_str()),
             "select count(*) from gebruikerToepassingSoorten where naam=='" + soort + "';"},
            60);
        EXPECT_EQ(uit.kode, 0) << uit.uitvoer;
        return std::atoi(uit.uitvoer.c_str());
    }
}

#endif
