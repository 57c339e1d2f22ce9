// The execution dialog on the demonstration database, as a user runs it:
// a demonstration project executed for two units (stock, cumulative use
// and log move together and the log dialog lists the row), more units
// typed than the stock allows (the maximum shown is executed), and a stock
// update that the database refuses (nothing changes, the reason is told).

#include "dialoogProef.h"
#include "logvanger.h"
#include "morvikTestApplikatie.h"
#include "morvikdemo.h"
#include "projektuitvoering.h"
#include "toonUitgevoerdeProjekten.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <map>
#include <set>
#include <string>

namespace MORVIK_PROEF_BESTAND
{

using namespace DialoogProef;

namespace
{
    // The std::string copies the bytes, because the buffer that utf8_str gives lives no longer
    // than the expression it is used in.
    std::string s(const wxString& t)
    {
        return std::string(t.utf8_str());
    }

    // The label as the dialog's choice shows it. SQL needs the name of the project's table
    // instead, which stand() asks of geefProjektNaam.
    const char* const projektLabel = "My first embedded project";

    // Starts the demonstration database anew for each test and closes it afterwards, so the
    // absolute row counts in the log table hold whatever test ran before.
    class UitvoeringDemoTest : public MorvikDBTest
    {
    protected:
        void SetUp() override
        {
            // A database still open from elsewhere would bring its own stock and log rows along.
            ASSERT_FALSE(app.isOpen());
            MorvikDemo demo(nullptr, &app);
            ASSERT_EQ(demo.startDemo(), 0);
            frame = new wxFrame(nullptr, wxID_ANY, wxS("Morvik demo proef"), wxPoint(0, 0), wxSize(300, 200));
            frame->Show();
        }

        void TearDown() override
        {
            // Destroy on a frame only marks it for deletion in idle time, so events are processed
            // before the database is closed.
            frame->Destroy();
            MorvikTest::verwerkEvents(20);
            if (app.isOpen())
            {
                app.stopDatabase();
                app.sluit();
            }
        }

        // Stock and cumulative use of every line of the project, by item.
        struct Stand
        {
            // From the project line's aantal, the stock of the item in its collection.
            int64_t voorraad;
            // The running total from the project's own table, not the field of the same name in
            // ProjektOnderdeel; that one goes into perEenheid.
            int gebruikt;
            int64_t perEenheid;
        };
        // Takes a snapshot keyed by "collection/item". The tests take one before and one after a
        // run and compare them line by line.
        std::map<std::string, Stand> stand()
        {
            std::map<std::string, Stand> uit;
            ProjektOnderdeelLijst lijnen;
            // EXPECT and not ASSERT, since gtest's fatal assertions need a function that returns
            // void. A read without lines is caught by the tests, which first assert that the map
            // is not empty.
            EXPECT_EQ(app.geefAlleProjektOnderdelen(wxString::FromUTF8(projektLabel), lijnen, wxS("onderdeel"), 5, 1), 0);
            const wxString tabel = app.geefProjektNaam(wxString::FromUTF8(projektLabel));
            for (const ProjektOnderdeel& lijn : lijnen)
            {
                const wxString verzameling = app.geefVerzamelingNaam(lijn.verzameling, wxEmptyString);
                // The join on comp_id alone could also match a line that belongs to another
                // collection with the same number, so p.verzameling narrows it to the right one.
                const int kumulatief = getal(
                    wxS("select kumulatiefGebruiktAantal from ") + tabel + wxS(" p join ") + verzameling +
                    wxS(" k on p.onderdeel==k.comp_id where p.verzameling==(select id from verzamelingen where naam==") +
                    SQLite3Basis::maakTekstLiteraal(verzameling) + wxS(") and k.naam==") +
                    SQLite3Basis::maakTekstLiteraal(lijn.onderdeel));
                uit[s(lijn.verzameling + wxS("/") + lijn.onderdeel)] = {lijn.aantal, kumulatief, lijn.gebruikt};
            }
            return uit;
        }

        int logRijen()
        {
            return getal(wxS("select count(*) from projektenUitgevoerd"));
        }

        // The dialog in a save point of its own, as the execute command runs it.
        int voerUit(ProjektUitvoering& d, std::function<void()> stappen)
        {
            // Anything but OK is rolled back. SQLite keeps a save point on its stack after rolling
            // back to it, so it is released in both cases.
            const wxString naam = wxS("ProjektUitvoering");
            EXPECT_EQ(app.zetSavepoint(1, naam), 0);
            const int resultaat = toonModaal(d, std::move(stappen));
            if (resultaat != wxID_OK)
            {
                EXPECT_EQ(app.rollbackSavepoint(naam), 0);
            }
            EXPECT_EQ(app.zetSavepoint(0, naam), 0);
            app.zetSavepoint(1, wxEmptyString);
            return resultaat;
        }

        // Types with real key events, unlike SetValue, so that the field's own handling of typed
        // text is tested.
        void typ(ProjektUitvoering& d, const char* tekst)
        {
            d.eenheden->SetFocus();
            // Selects the whole content, so the typed digits replace the old value instead of
            // joining it.
            d.eenheden->SetSelection(-1, -1);
            wxUIActionSimulator sim;
            const wxRect veld = d.eenheden->GetScreenRect();
            // The pointer goes to a quarter of the width, over the text and away from the spin
            // buttons.
            sim.MouseMove(wxPoint(veld.x + veld.width / 4, veld.y + veld.height / 2));
            MorvikTest::verwerkEvents(30);
            EXPECT_TRUE(sim.Text(tekst));
            MorvikTest::verwerkEvents(30);
        }

        wxFrame* frame = nullptr;
    };
}

// The three stages share one database and build on each other: the log holds one row after the
// first, two after the second and still two after the refusal.
TEST_F(UitvoeringDemoTest, TweeEenhedenDanHetMaximumDanEenWeigering)
{
    const auto ervoor = stand();
    ASSERT_FALSE(ervoor.empty());

    // Two units.
    {
        ProjektUitvoering d(frame, &app);
        ASSERT_TRUE(d.projektKeuze->SetStringSelection(wxString::FromUTF8(projektLabel)));
        // SetStringSelection sends no choice event, so the lines of the chosen project are loaded
        // by hand.
        d.verversLijst();
        // Two units are used here and the next stage needs at least one more: 3 - 2 = 1.
        ASSERT_GE(d.geefMaximum(), 3) << "the demonstration stock allows too little for this test";
        EXPECT_EQ(voerUit(d, [&] {
                      d.eenheden->SetValue(2);
                      d.logTekst->ChangeValue(wxS("Two boards for the fair"));
                      // Apply carries out the execution; OK closes the dialog with the result that
                      // makes voerUit keep it.
                      EXPECT_TRUE(klik(&d, wxID_APPLY));
                      EXPECT_TRUE(klik(&d, wxID_OK));
                  }),
                  wxID_OK);
    }
    const auto na = stand();
    for (const auto& [naam, oud] : ervoor)
    {
        SCOPED_TRACE(naam);
        // A line that takes 3 a unit goes from 100 to 94 in stock, and its cumulative use rises by
        // 6.
        EXPECT_EQ(na.at(naam).voorraad, oud.voorraad - 2 * oud.perEenheid);
        EXPECT_EQ(na.at(naam).gebruikt, oud.gebruikt + 2 * oud.perEenheid);
    }
    EXPECT_EQ(logRijen(), 1);
    {
        ToonUitgevoerdeProjekten log(frame, &app);
        ASSERT_EQ(log.lijst->GetItemCount(), 1);
        EXPECT_EQ(s(log.lijst->GetItemText(0, 0)), projektLabel);
        EXPECT_EQ(s(log.lijst->GetItemText(0, 1)), "2");
        EXPECT_EQ(s(log.lijst->GetItemText(0, 2)), "Two boards for the fair");
        EXPECT_EQ(log.lijst->GetItemText(0, 3), wxDateTime::Today().Format(wxS("%x")));
    }

    // More typed than the stock allows is never taken as the maximum; the
    // maximum the dialog shows, typed, is.
    int maximum = 0;
    {
        ProjektUitvoering d(frame, &app);
        d.projektKeuze->SetStringSelection(wxString::FromUTF8(projektLabel));
        d.verversLijst();
        maximum = d.geefMaximum();
        ASSERT_GT(maximum, 0);
        EXPECT_EQ(voerUit(d, [&] {
                      typ(d, "9999");
                      // Text above the limit reads back as 0 units.
                      EXPECT_EQ(d.eenheden->GetValue(), 0);
                      typ(d, std::to_string(maximum).c_str());
                      d.logTekst->ChangeValue(wxS("All we can"));
                      EXPECT_TRUE(klik(&d, wxID_APPLY));
                      // The maximum is already recomputed after Apply, with the dialog still open:
                      // some item no longer suffices for another unit.
                      EXPECT_EQ(d.geefMaximum(), 0);
                      EXPECT_TRUE(klik(&d, wxID_OK));
                  }),
                  wxID_OK);
    }
    const auto vol = stand();
    for (const auto& [naam, oud] : na)
        EXPECT_EQ(vol.at(naam).voorraad, oud.voorraad - maximum * oud.perEenheid) << naam;
    EXPECT_EQ(getal(wxString::Format(wxS("select count(*) from projektenUitgevoerd where eenheden==%d"), maximum)), 1);

    // Stock back for one more unit; then the database refuses one line's update.
    std::set<wxString> tabellen;
    // The set keeps each collection table once, however many lines draw on it; otherwise its stock
    // would be raised several times.
    for (const auto& regel : vol)
        tabellen.insert(app.geefVerzamelingNaam(wxString::FromUTF8(regel.first).BeforeFirst('/'), wxEmptyString));
    for (const wxString& t : tabellen)
    {
        ASSERT_EQ(app.executeEnkel(wxS("update ") + t + wxS(" set aantal=aantal+1000")), 0);
    }
    const wxString tabel = *tabellen.begin();
    // Created after the stock was raised, because it would refuse that update as well. The abort
    // undoes the statement and hands its text to the caller as the error message. A temp trigger
    // exists for this connection only.
    ASSERT_EQ(app.executeEnkel(wxS("create temp trigger inventaris before update of aantal on ") + tabel +
                               wxS(" begin select raise(abort,'the stock is being counted'); end")),
              0);
    // Taken after the raise, so the extra 1000 is part of the state that must survive.
    const auto geblokkeerd = stand();
    {
        ProjektUitvoering d(frame, &app);
        d.projektKeuze->SetStringSelection(wxString::FromUTF8(projektLabel));
        d.verversLijst();
        LogVanger logVanger;
        EXPECT_EQ(voerUit(d, [&] {
                      d.eenheden->SetValue(1);
                      d.logTekst->ChangeValue(wxS("blocked"));
                      EXPECT_TRUE(klik(&d, wxID_APPLY));
                      // The refused Apply leaves the dialog open with the entered number still in
                      // it.
                      EXPECT_EQ(d.eenheden->GetValue(), 1);
                      EXPECT_TRUE(klik(&d, wxID_CANCEL));
                  }),
                  wxID_CANCEL);
        EXPECT_TRUE(logVanger.bevat(wxS("the stock is being counted"))) << logVanger.alles();
        // No message of the ordinary kind may appear next to the refusal.
        EXPECT_EQ(logVanger.aantal(wxLOG_Message), 0u) << logVanger.alles();
    }
    const auto eind = stand();
    for (const auto& [naam, oud] : geblokkeerd)
    {
        EXPECT_EQ(eind.at(naam).voorraad, oud.voorraad) << naam;
        EXPECT_EQ(eind.at(naam).gebruikt, oud.gebruikt) << naam;
    }
    EXPECT_EQ(logRijen(), 2);
}

// The project view opens on all projects combined; a single project is then
// read and executed while that view is still the chosen one.
TEST_F(UitvoeringDemoTest, NaHetGecombineerdeOverzicht)
{
    app.kiesAlleProjekten();
    ProjektOnderdeelLijst alle;
    // Reads the combined view first, so the single project is opened after that view has really
    // been used.
    ASSERT_EQ(app.query(wxS("select * from projektTotaalOverZichtZicht"), alle, wxEmptyString), 0);
    ASSERT_FALSE(alle.empty());
    const auto ervoor = stand();
    ASSERT_FALSE(ervoor.empty());
    LogVanger log;
    {
        ProjektUitvoering d(frame, &app);
        ASSERT_TRUE(d.projektKeuze->SetStringSelection(wxString::FromUTF8(projektLabel)));
        d.verversLijst();
        ASSERT_GE(d.geefMaximum(), 1);
        EXPECT_EQ(voerUit(d, [&] {
                      d.eenheden->SetValue(1);
                      d.logTekst->ChangeValue(wxS("One after the combined view"));
                      EXPECT_TRUE(klik(&d, wxID_APPLY));
                      EXPECT_TRUE(klik(&d, wxID_OK));
                  }),
                  wxID_OK);
    }
    // The catcher was made before the dialog, so errors from loading the lines count as well as
    // those from executing.
    EXPECT_EQ(log.aantal(wxLOG_Error), 0u) << log.alles();
    const auto na = stand();
    for (const auto& [naam, oud] : ervoor)
        EXPECT_EQ(na.at(naam).voorraad, oud.voorraad - oud.perEenheid) << naam;
    EXPECT_EQ(logRijen(), 1);
}
}
