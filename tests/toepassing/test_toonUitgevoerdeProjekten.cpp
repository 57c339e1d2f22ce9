// The execution log dialog: the whole log or one project's, Clear after the
// question (the whole log, one project's rows, an empty list, No), and the
// dates in the locale's short form.

#include "programmaProef.h"
#include "sluitVraagProef.h"
#include "uitvoeringProef.h"

#include "toonUitgevoerdeProjekten.h"

#include <wx/choice.h>
#include <wx/uiaction.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace DialoogProef;
using LezersProef::s;
using LezersProef::Teksten;
using UitvoeringProef::rijenVan;

namespace
{
    void kies(ToonUitgevoerdeProjekten& d, const wxString& label)
    {
        ASSERT_TRUE(d.projektKeuze->SetStringSelection(label)) << label;
        wxCommandEvent keuze(wxEVT_CHOICE, ID_TOONUITGEVOERDEPROJEKTEN_KEUZE);
        keuze.SetEventObject(d.projektKeuze);
        d.projektKeuze->GetEventHandler()->ProcessEvent(keuze);
    }

    // Clear, with the question answered; its text comes back.
    wxString wis(ToonUitgevoerdeProjekten& d, int antwoord)
    {
        wxString vraag;
        wxTEST_DIALOG(EXPECT_TRUE(klik(&d, wxID_CLEAR)), BeantwoordBericht(antwoord, &vraag));
        return vraag;
    }
}

class UitgevoerdLogTest : public UitvoeringTest
{
protected:
    void SetUp() override
    {
        UitvoeringTest::SetUp();
        projektMetLijnen(1, "Amp", {{"LM317", 1}});
        projektMetLijnen(2, "Clock", {{"NE555", 1}});
        sql(wxS("insert into projektenUitgevoerd(projektid,eenheden,beschrijving,uitgevoerdDatum) values"
                "(1,2,'first amps','2024-09-01'),(2,1,'one clock','2024-09-02'),(1,3,'more amps','2024-09-01')"));
    }

    int aantalLog() { return getal(wxS("select count(*) from projektenUitgevoerd")); }
};

TEST_F(UitgevoerdLogTest, AllesEnEenProjektTonenEnWissen)
{
    UitvoeringProef::Lokaliteit engels("en_US.UTF-8");
    ASSERT_TRUE(engels.actief()) << "locales-all missing";
    ToonUitgevoerdeProjekten d(frame, &app);
    ASSERT_EQ(d.projektKeuze->GetCount(), 3u);
    EXPECT_EQ(s(d.projektKeuze->GetString(0)), "All projects");
    EXPECT_EQ(d.projektKeuze->GetSelection(), 0);
    EXPECT_EQ(UitvoeringProef::kopTekst(d.lijst, 1), "Number of units");
    EXPECT_EQ(rijenVan(d.lijst), (Teksten{"Amp|2|first amps|09/01/2024", "Clock|1|one clock|09/02/2024",
                                          "Amp|3|more amps|09/01/2024"}));
    d.Show();
    EXPECT_FALSE(schermafdruk(&d, wxS("toonUitgevoerdeProjekten_twee_projekten.png")).empty());
    EXPECT_LE(d.GetSize().x, 800);
    EXPECT_LE(d.GetSize().y, 600);

    // One project chosen: only its rows are listed and cleared.
    kies(d, wxS("Amp"));
    EXPECT_EQ(rijenVan(d.lijst).size(), 2u);
    EXPECT_EQ(s(wis(d, wxID_YES)), "All 2 entries of project \"Amp\" will be deleted from the execution log.\n"
                                   "Do you want to clear these entries?");
    EXPECT_EQ(d.lijst->GetItemCount(), 0);
    kies(d, wxS("All projects"));
    EXPECT_EQ(rijenVan(d.lijst), (Teksten{"Clock|1|one clock|09/02/2024"}));

    // No keeps everything.
    wis(d, wxID_NO);
    EXPECT_EQ(aantalLog(), 1);
    EXPECT_EQ(d.lijst->GetItemCount(), 1);

    // "All projects": the whole log goes.
    wis(d, wxID_YES);
    EXPECT_EQ(aantalLog(), 0);
    EXPECT_EQ(d.lijst->GetItemCount(), 0);

    // An empty list still asks, and deleting nothing is no failure.
    LogVanger logVanger;
    EXPECT_FALSE(wis(d, wxID_YES).empty());
    EXPECT_EQ(d.lijst->GetItemCount(), 0);
    EXPECT_EQ(logVanger.aantal(wxLOG_Error), 0u) << logVanger.alles();
}

// Clear with one line highlighted, through real clicks and keys: the
// question names how many entries of which project go, says that the
// highlight does not limit them, and Return (its default) and Escape
// answer No; Yes deletes that project's entries, however many lines were
// highlighted. The file, read back by sqlite3, holds what is left.
TEST_F(UitgevoerdLogTest, DeVraagNoemtWatGaatEnNeeIsDeStandaard)
{
    struct Stap
    {
        const char* project;
        // The line clicked before Clear, -1 for none.
        long markeer;
        int antwoord;
        SluitVraagProef::Weg weg;
        const char* vraag;
        int daarna;
    };
    using SluitVraagProef::Weg;
    const Stap stappen[] = {
        {"Amp", 1, 0, Weg::returnToets,
         "All 2 entries of project \"Amp\" will be deleted from the execution log.\n"
         "The highlighted lines do not limit what is deleted.\nDo you want to clear these entries?",
         3},
        {"Amp", 1, 0, Weg::escape, nullptr, 3},
        {"Amp", 1, SluitVraagProef::JA, Weg::sluitKnop, nullptr, 1},
        {"All projects", -1, 0, Weg::returnToets,
         "The one entry of the execution log, of all projects, will be deleted.\nDo you want to clear this entry?", 1},
        // One entry, highlighted: one goes, and the question says so.
        {"Clock", 0, 0, Weg::returnToets,
         "The one entry of project \"Clock\" will be deleted from the execution log.\nDo you want to clear this entry?",
         1},
    };
    ToonUitgevoerdeProjekten d(frame, &app);
    toonModaal(d, [&] {
        for (const Stap& stap : stappen)
        {
            SCOPED_TRACE(std::string(stap.project) + ", " + SluitVraagProef::naam(stap.weg));
            kies(d, wxString::FromUTF8(stap.project));
            if (stap.markeer >= 0)
            {
                wxRect plek;
                ASSERT_TRUE(d.lijst->GetItemRect(stap.markeer, plek));
                wxUIActionSimulator muis;
                muis.MouseMove(d.lijst->ClientToScreen(plek.GetPosition() + wxPoint(plek.width / 4, plek.height / 2)));
                MorvikTest::verwerkEvents(20);
                muis.MouseClick();
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return d.lijst->GetSelectedItemCount() == 1; }));
            }
            const std::shared_ptr<SluitVraagProef::Vraag> vraag = SluitVraagProef::bijVolgendeVraag(stap.antwoord, stap.weg);
            muisKlik(d.FindWindow(wxID_CLEAR));
            ASSERT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vraag); }));
            if (stap.vraag)
            {
                EXPECT_EQ(vraag->tekst, stap.vraag);
            }
            EXPECT_TRUE(MorvikTest::wachtTot([&] { return aantalLog() == stap.daarna; })) << aantalLog();
        }
        muisKlik(d.FindWindow(wxID_OK));
    });
    EXPECT_EQ(rijen(wxS("select beschrijving from projektenUitgevoerd")), (Teksten{"one clock"}));
    ASSERT_EQ(app.commitTransaktie(), 0);
    const ProgrammaProef::Uitkomst uit =
        ProgrammaProef::voerUit({"sqlite3", s(pad), "select beschrijving from projektenUitgevoerd;"});
    ASSERT_EQ(uit.kode, 0) << uit.uitvoer;
    EXPECT_EQ(uit.uitvoer, "one clock\n");
}

TEST_F(UitgevoerdLogTest, DatumInDeKorteVormVanDeLokaliteit)
{
    struct Geval
    {
        const char* lokaliteit;
        const char* datum;
    };
    for (const Geval& geval : {Geval{"en_US.UTF-8", "09/02/2024"}, Geval{"nl_NL.UTF-8", "02-09-24"}})
    {
        SCOPED_TRACE(geval.lokaliteit);
        UitvoeringProef::Lokaliteit lokaliteit(geval.lokaliteit);
        ASSERT_TRUE(lokaliteit.actief()) << "locales-all missing";
        ToonUitgevoerdeProjekten d(frame, &app);
        kies(d, wxS("Clock"));
        EXPECT_EQ(rijenVan(d.lijst), (Teksten{std::string("Clock|1|one clock|") + geval.datum}));
    }
}

// Units another program stored past what an int holds are listed as the
// file holds them, never wrapped into negative numbers.
TEST_F(UitgevoerdLogTest, EenhedenVoorbij32BitsZoalsHetBestandZeHoudt)
{
    sql(wxS("delete from projektenUitgevoerd"));
    sql(wxS("insert into projektenUitgevoerd(projektid,eenheden,beschrijving,uitgevoerdDatum) values"
            "(1,3000000000,'a','2024-09-01'),(1,2147483648,'b','2024-09-01'),(2,9000000000000000000,'c','2024-09-02')"));
    ToonUitgevoerdeProjekten d(frame, &app);
    Teksten eenheden;
    for (long rij = 0; rij < d.lijst->GetItemCount(); ++rij)
        eenheden.push_back(s(d.lijst->GetItemText(rij, 1)));
    EXPECT_EQ(eenheden, (Teksten{"3000000000", "2147483648", "9000000000000000000"}));
}
}
