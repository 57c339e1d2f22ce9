#ifndef VERZAMELINGDIALOOGPROEF_H
#define VERZAMELINGDIALOOGPROEF_H

// The collection and project dialogs on a plain frame over a started
// database with the collection "Parts": clicks as the user makes them,
// the buttons' update-UI state, picture files made for the test, and
// screenshots.

#include "levenscyclusProef.h"

#include "../swexternals/desktop/wx/wxSQLite3/dbDialoogHaak.h"
#include "guitest.h"
#include "morvikDialoogHaken.h"
#include "testomgeving.h"

#include <wx/button.h>
#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/window.h>

#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

namespace VerzamelingDialoogProef
{
    // Screenshots go to MORVIK_SCHERMAFDRUKKEN when it is set, else into
    // the run's private folder.
    inline wxString schermafdrukPad(const char* naam)
    {
        static const std::string map = [] {
            const char* gekozen = std::getenv("MORVIK_SCHERMAFDRUKKEN");
            return gekozen && *gekozen ? std::string(gekozen) : MorvikTest::nieuweMap("schermafdrukken");
        }();
        return wxString::FromUTF8(map) + wxS("/") + wxString::FromUTF8(naam) + wxS(".png");
    }

    // A click on the button with that id, as the toolkit sends it.
    inline void klik(wxWindow* dialoog, int id)
    {
        wxWindow* knop = dialoog->FindWindow(id);
        ASSERT_NE(knop, nullptr) << id;
        wxCommandEvent klik(wxEVT_BUTTON, id);
        klik.SetEventObject(knop);
        knop->GetEventHandler()->ProcessEvent(klik);
    }

    // Whether the button is enabled after the update-UI pass.
    inline bool aan(wxWindow* dialoog, int id)
    {
        dialoog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        wxWindow* knop = dialoog->FindWindow(id);
        return knop && knop->IsEnabled();
    }

    inline wxImage vlak(int breedte, int hoogte, unsigned char r = 200, unsigned char g = 40, unsigned char b = 40)
    {
        wxImage beeld(breedte, hoogte);
        beeld.SetRGB(wxRect(0, 0, breedte, hoogte), r, g, b);
        return beeld;
    }

    inline wxString bewaarPng(const wxImage& beeld, const char* naam)
    {
        const wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("beelden")) + wxS("/") + wxString::FromUTF8(naam);
        EXPECT_TRUE(beeld.SaveFile(pad, wxBITMAP_TYPE_PNG));
        return pad;
    }

    inline wxString schrijf(const char* naam, const std::string& inhoud)
    {
        const wxString pad = wxString::FromUTF8(MorvikTest::nieuweMap("bestanden")) + wxS("/") + wxString::FromUTF8(naam);
        wxFFile bestand(pad, wxS("wb"));
        bestand.Write(inhoud.data(), inhoud.size());
        return pad;
    }

    inline uint32_t crc32(const std::string& data)
    {
        uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char c : data)
        {
            crc ^= c;
            for (int i = 0; i < 8; ++i)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

    // A PNG file of a few dozen bytes whose header declares the size.
    inline std::string pngKop(uint32_t breedte, uint32_t hoogte)
    {
        auto be = [](uint32_t n) {
            return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
        };
        const std::string ihdr = std::string("IHDR") + be(breedte) + be(hoogte) + std::string{8, 2, 0, 0, 0};
        return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + ihdr + be(crc32(ihdr)) + be(0) + "IEND" +
               be(crc32("IEND"));
    }
}

// Levenscyclus's database with a plain frame as the dialogs' parent; the
// manager and gallery functions are restored after each test.
class VerzamelingDialoogTest : public Levenscyclus
{
protected:
    void SetUp() override
    {
        Levenscyclus::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Morvik dialoog proef"), wxPoint(0, 0), wxSize(300, 200));
        frame->Show();
        vorigBeheer = MorvikDialoogHaken::geefSoortenBeheer();
        vorigeGalerij = MorvikDialoogHaken::geefAfbeeldingenGalerij();
    }

    void TearDown() override
    {
        MorvikDialoogHaken::zetSoortenBeheer(vorigBeheer);
        MorvikDialoogHaken::zetAfbeeldingenGalerij(vorigeGalerij);
        frame->Destroy();
        MorvikTest::verwerkEvents(20);
        Levenscyclus::TearDown();
    }

    wxFrame* frame = nullptr;
    MorvikDialoogHaken::SoortenBeheer vorigBeheer;
    MorvikDialoogHaken::AfbeeldingenGalerij vorigeGalerij;
};

#endif
