// The project execution dialog: the maximum and the limiting items it
// shows, units bounded by that maximum, Apply as one all-or-nothing step
// with its log row, several Applies kept by OK and taken back by Cancel, a
// refused stock change that changes nothing, and a maximum that cannot be
// read.

#include "uitvoeringProef.h"

#include "morvikSchema.h"
#include "projektuitvoering.h"
#include "sluitVraagProef.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace MORVIK_PROEF_BESTAND
{

using namespace DialoogProef;
using LezersProef::s;
using LezersProef::Teksten;
using UitvoeringProef::rijenVan;

namespace
{
    const std::string vandaag()
    {
        return s(wxDateTime::Today().FormatISODate());
    }

    // Types into the units field as a user does: its text selected, the
    // keys sent to it.
    void typEenheden(ProjektUitvoering& d, const char* tekst)
    {
        d.eenheden->SetFocus();
        d.eenheden->SetSelection(-1, -1);
        wxUIActionSimulator sim;
        const wxRect veld = d.eenheden->GetScreenRect();
        // Without a window manager the keys go where the pointer is.
        sim.MouseMove(wxPoint(veld.x + veld.width / 4, veld.y + veld.height / 2));
        MorvikTest::verwerkEvents(30);
        EXPECT_TRUE(sim.Text(tekst));
        MorvikTest::verwerkEvents(30);
    }

    // The units' label, and under it (after a line break) why the maximum
    // is what it is, each with its wrapped lines read as one.
    std::string uitleg(const ProjektUitvoering& d)
    {
        const auto alsEen = [](wxString tekst) {
            tekst.Replace(wxS("\n"), wxS(" "));
            return s(tekst);
        };
        std::string tekst = alsEen(d.eenhedenLabel->GetLabelText());
        if (d.eenhedenUitleg->IsShown())
            tekst += "\n" + alsEen(d.eenhedenUitleg->GetLabelText());
        return tekst;
    }
}

TEST_F(UitvoeringTest, MaximumBeperkendeOnderdelenEnGetypteEenheden)
{
    // Twelve lines: S00 allows 3 units (7 in stock, 2 a unit), Z is used 0
    // a unit and allows no figure, the others allow 50 or more.
    verzameling(1, "Stock");
    item(1, "Z", 1, 1, 1, 5, 1.0);
    item(1, "S00", 1, 1, 1, 7, 1.0);
    for (int i = 1; i <= 10; ++i)
        item(1, wxString::Format("S%02d", i).utf8_str(), 1, 1, 1, 50 + i, 1.0);
    projekt(1, "Big");
    lijn(1, 1, "Z", 0);
    lijn(1, 1, "S00", 2);
    for (int i = 1; i <= 10; ++i)
        lijn(1, 1, wxString::Format("S%02d", i).utf8_str(), 1);
    unies();

    ProjektUitvoering d(frame, &app);
    ASSERT_EQ(d.projektKeuze->GetStringSelection(), "Big");
    EXPECT_EQ(d.geefMaximum(), 3);
    EXPECT_EQ(d.eenheden->GetMax(), 3);
    EXPECT_EQ(uitleg(d), "Number of project units (maximum=3) to be produced :");
    // Ten of the twelve, the fewest units first; the line used 0 a unit comes first with 0.
    const Teksten getoond = rijenVan(d.lijst);
    ASSERT_EQ(getoond.size(), 10u);
    EXPECT_EQ(getoond[0], "Stock|Z|DIP8|0");
    EXPECT_EQ(getoond[1], "Stock|S00|DIP8|3");
    EXPECT_EQ(getoond[2], "Stock|S01|DIP8|51");
    EXPECT_EQ(UitvoeringProef::kopTekst(d.lijst, 3), "Units possible");
    EXPECT_EQ(UitvoeringProef::kopTekst(d.lijst, 1), "Item name");

    LogVanger logVanger;
    const int resultaat = alsUitvoerCommando(d, [&] {
        // At 0 units only OK and Cancel; Enter cancels.
        EXPECT_TRUE(isAan(&d, wxID_OK));
        EXPECT_FALSE(isAan(&d, wxID_APPLY));
        EXPECT_EQ(d.GetDefaultItem(), d.annuleerKnop);

        // A number past the maximum is never taken as the maximum: the
        // text stays as typed and nothing can be applied.
        typEenheden(d, "99");
        EXPECT_EQ(s(d.eenheden->GetTextValue()), "99");
        EXPECT_EQ(d.eenheden->GetValue(), 0);
        EXPECT_FALSE(isAan(&d, wxID_APPLY));
        typEenheden(d, "3");
        EXPECT_EQ(s(d.eenheden->GetTextValue()), "3");
        EXPECT_EQ(d.eenheden->GetValue(), 3);
        // Units but no log text: neither Apply nor OK.
        EXPECT_FALSE(isAan(&d, wxID_APPLY));
        EXPECT_FALSE(isAan(&d, wxID_OK));
        d.logTekst->ChangeValue(wxS("  "));
        EXPECT_TRUE(isAan(&d, wxID_APPLY));
        EXPECT_EQ(d.GetDefaultItem(), d.toepasKnop);
        d.logTekst->ChangeValue(wxS("batch 1; drop table projekten"));
        EXPECT_TRUE(klik(&d, wxID_APPLY));

        EXPECT_EQ(d.eenheden->GetValue(), 0);
        EXPECT_EQ(s(d.logTekst->GetValue()), "batch 1; drop table projekten");
        EXPECT_EQ(d.geefMaximum(), 0);
        EXPECT_EQ(uitleg(d), "Number of project units (maximum=0) to be produced :");
        EXPECT_EQ(rijenVan(d.lijst)[1], "Stock|S00|DIP8|0");
        EXPECT_TRUE(klik(&d, wxID_OK));
    });
    EXPECT_EQ(resultaat, wxID_OK);

    EXPECT_EQ(voorraad("S00", 1), 1);
    EXPECT_EQ(voorraad("Z", 1), 5);
    EXPECT_EQ(voorraad("S10", 1), 57);
    const Teksten gebruikt = gebruik(1, 1);
    ASSERT_EQ(gebruikt.size(), 12u);
    EXPECT_EQ(gebruikt[0], "S00|6");
    EXPECT_EQ(gebruikt[10], "S10|3");
    EXPECT_EQ(gebruikt[11], "Z|0");
    EXPECT_EQ(log(), (Teksten{"Big|3|batch 1; drop table projekten|" + vandaag()}));
    ASSERT_EQ(logVanger.aantal(wxLOG_Message), 1u) << logVanger.alles();
    EXPECT_EQ(s(logVanger.regels()[0].tekst), "Project \"Big\" was executed for a production of 3 units.");
    EXPECT_EQ(logVanger.aantal(wxLOG_Error), 0u) << logVanger.alles();
}

TEST_F(UitvoeringTest, TweeKeerToepassenAnnulerenOfBewaren)
{
    projektMetLijnen(1, "Amp", {{"LM317", 2}, {"NE555", 1}});
    for (int antwoord : {wxID_CANCEL, wxID_OK})
    {
        SCOPED_TRACE(antwoord);
        ProjektUitvoering d(frame, &app);
        EXPECT_EQ(d.geefMaximum(), 4);
        LogVanger logVanger;
        const int resultaat = alsUitvoerCommando(d, [&] {
            d.eenheden->SetValue(2);
            d.logTekst->ChangeValue(wxS("first"));
            EXPECT_TRUE(klik(&d, wxID_APPLY));
            EXPECT_EQ(d.geefMaximum(), 2);
            d.eenheden->SetValue(1);
            d.logTekst->ChangeValue(wxS("second 100%"));
            EXPECT_TRUE(klik(&d, wxID_APPLY));
            EXPECT_EQ(d.geefMaximum(), 1);
            EXPECT_EQ(voorraad("LM317"), 4);
            EXPECT_EQ(voorraad("NE555"), 1);
            if (antwoord == wxID_OK)
            {
                EXPECT_FALSE(schermafdruk(&d, wxS("projektUitvoering_na_toepassen.png")).empty());
            }
            // Cancel after an execution asks first: Undo.
            if (antwoord == wxID_CANCEL)
            {
                wxTEST_DIALOG(EXPECT_TRUE(klik(&d, antwoord)), wxExpectModal<wxMessageDialog>(wxID_NO));
            }
            else
                EXPECT_TRUE(klik(&d, antwoord));
        });
        EXPECT_EQ(resultaat, antwoord);
        EXPECT_EQ(logVanger.aantal(wxLOG_Message), 2u) << logVanger.alles();
        EXPECT_TRUE(logVanger.bevat(wxS("\"Amp\" was executed for a production of 1 units."))) << logVanger.alles();
        if (antwoord == wxID_CANCEL)
        {
            EXPECT_EQ(voorraad("LM317"), 10);
            EXPECT_EQ(voorraad("NE555"), 4);
            EXPECT_EQ(gebruik(1), (Teksten{"LM317|0", "NE555|0"}));
            EXPECT_TRUE(log().empty());
        }
        else
        {
            EXPECT_EQ(voorraad("LM317"), 4);
            EXPECT_EQ(voorraad("NE555"), 1);
            EXPECT_EQ(gebruik(1), (Teksten{"LM317|6", "NE555|3"}));
            EXPECT_EQ(log(), (Teksten{"Amp|2|first|" + vandaag(), "Amp|1|second 100%|" + vandaag()}));
        }
        EXPECT_LE(d.GetSize().x, 800);
        EXPECT_LE(d.GetSize().y, 600);
    }
}

// Apply clicked with the pointer takes the keyboard and then greys itself
// (the log text is gone); Escape typed next asks whether to keep the
// execution, and Undo takes it back.
TEST_F(UitvoeringTest, EscapeNaMuisKlikOpToepassenVraagt)
{
    projektMetLijnen(1, "Amp", {{"LM317", 2}, {"NE555", 1}});
    ProjektUitvoering d(frame, &app);
    LogVanger logVanger;
    std::string vraagTekst;
    const int resultaat = alsUitvoerCommando(d, [&] {
        d.eenheden->SetValue(2);
        d.logTekst->ChangeValue(wxS("first"));
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return d.toepasKnop->IsEnabled(); }));
        muisKlik(d.toepasKnop);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return !d.toepasKnop->IsEnabled() && voorraad("LM317") == 6; }));
        auto vraag = SluitVraagProef::bijVolgendeVraag(SluitVraagProef::NEE);
        ASSERT_TRUE(SluitVraagProef::sluit(d.GetHandle(), SluitVraagProef::Weg::escape));
        EXPECT_TRUE(MorvikTest::wachtTot([&] { return SluitVraagProef::isAfgehandeld(*vraag) && !d.IsModal(); }));
        vraagTekst = vraag->tekst;
    });
    EXPECT_EQ(resultaat, wxID_CANCEL);
    EXPECT_FALSE(vraagTekst.empty());
    EXPECT_EQ(voorraad("LM317"), 10);
    EXPECT_TRUE(log().empty());
}

TEST_F(UitvoeringTest, GeweigerdeVoorraadWijzigingLaatAllesZoals)
{
    // The last line by name is refused: the lines before it are taken back too.
    projektMetLijnen(1, "Amp", {{"Bob's chip", 1}, {"LM317", 2}, {"NE555", 1}});
    sql(wxS("create trigger voorraadSlot before update of aantal on komponenten0 when old.naam=='NE555' "
            "begin select raise(abort,'NE555 is locked for counting'); end"));
    ProjektUitvoering d(frame, &app);
    ASSERT_EQ(d.geefMaximum(), 1);
    LogVanger logVanger;
    const int resultaat = alsUitvoerCommando(d, [&] {
        d.eenheden->SetValue(1);
        d.logTekst->ChangeValue(wxS("refused"));
        EXPECT_TRUE(klik(&d, wxID_APPLY));
        EXPECT_EQ(voorraad("Bob's chip"), 1);
        EXPECT_EQ(voorraad("LM317"), 10);
        EXPECT_EQ(voorraad("NE555"), 4);
        EXPECT_EQ(gebruik(1), (Teksten{"Bob's chip|0", "LM317|0", "NE555|0"}));
        EXPECT_TRUE(log().empty());
        // Nothing was done, so the units stay for the user to see.
        EXPECT_EQ(d.eenheden->GetValue(), 1);
        EXPECT_EQ(d.geefMaximum(), 1);
        EXPECT_TRUE(klik(&d, wxID_CANCEL));
    });
    EXPECT_EQ(resultaat, wxID_CANCEL);
    EXPECT_EQ(logVanger.aantal(wxLOG_Message), 0u) << logVanger.alles();
    EXPECT_TRUE(logVanger.bevat(wxS("NE555 is locked for counting"))) << logVanger.alles();
    EXPECT_TRUE(logVanger.bevat(wxS("Project \"Amp\" was not executed."))) << logVanger.alles();
    EXPECT_FALSE(logVanger.bevat(wxS("was executed for"))) << logVanger.alles();
}

TEST_F(UitvoeringTest, OnleesbaarMaximumGeenLijnenGeenProjekten)
{
    // No project at all: nothing to choose, nothing to execute, OK closes.
    {
        ProjektUitvoering d(frame, &app);
        EXPECT_EQ(d.projektKeuze->GetCount(), 0u);
        EXPECT_EQ(d.lijst->GetItemCount(), 0);
        d.eenheden->SetValue(5);
        d.logTekst->ChangeValue(wxS("x"));
        EXPECT_EQ(d.eenheden->GetValue(), 0);
        EXPECT_FALSE(isAan(&d, wxID_APPLY));
        EXPECT_TRUE(isAan(&d, wxID_OK));
    }

    projekt(1, "Empty");
    projektMetLijnen(2, "Amp", {{"LM317", 2}});
    ProjektUitvoering d(frame, &app);
    ASSERT_EQ(d.projektKeuze->GetStringSelection(), "Amp");
    EXPECT_EQ(d.geefMaximum(), 5);

    // A project without lines: maximum 0, an empty list, Apply never on.
    d.projektKeuze->SetStringSelection(wxS("Empty"));
    wxCommandEvent keuze(wxEVT_CHOICE, ID_PROJEKTUITVOERING_KEUZE);
    keuze.SetEventObject(d.projektKeuze);
    d.projektKeuze->GetEventHandler()->ProcessEvent(keuze);
    EXPECT_EQ(d.geefMaximum(), 0);
    EXPECT_EQ(d.lijst->GetItemCount(), 0);
    d.eenheden->SetValue(1);
    d.logTekst->ChangeValue(wxS("x"));
    EXPECT_FALSE(isAan(&d, wxID_APPLY));

    // The limiting view of "Amp" is gone: the maximum cannot be read, so the
    // units stay at 0 and the user is told.
    sql(wxS("drop view projektMinEenhedenZicht2"));
    d.projektKeuze->SetStringSelection(wxS("Amp"));
    LogVanger logVanger;
    d.projektKeuze->GetEventHandler()->ProcessEvent(keuze);
    EXPECT_EQ(d.geefMaximum(), 0);
    EXPECT_EQ(d.eenheden->GetMax(), 0);
    EXPECT_EQ(uitleg(d), "Number of project units (maximum=0) to be produced :");
    EXPECT_TRUE(logVanger.bevat(wxS("The number of units that the stock allows for project \"Amp\" could not be read.")))
        << logVanger.alles();
    d.eenheden->SetValue(3);
    EXPECT_EQ(d.eenheden->GetValue(), 0);
    EXPECT_FALSE(isAan(&d, wxID_APPLY));
    EXPECT_EQ(voorraad("LM317"), 10);
}

// The dialog opens on the project the window works on, however the user
// chose it, so Apply takes stock for that project: it opened on the first
// label of the list, and an Apply typed there executed another project
// than the one in view.
TEST_F(UitvoeringTest, OpentOpHetProjektWaaropHetVensterWerkt)
{
    projekt(1, "Alpha");
    lijn(1, 0, "LM317", 1);
    projekt(2, "Zeta");
    lijn(2, 0, "NE555", 1);
    unies();
    struct Geval
    {
        const char* gekozen;   // the window's project; nullptr: none, or every project
        const char* getoond;
    };
    const Geval gevallen[] = {{"Zeta", "Zeta"}, {"Alpha", "Alpha"}, {nullptr, "Alpha"}};
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(geval.gekozen ? geval.gekozen : "none");
        if (geval.gekozen)
        {
            ASSERT_EQ(app.selecteerProjekt(1, wxString::FromUTF8(geval.gekozen)), 0);
        }
        else
            ASSERT_EQ(app.selecteerProjekt(0, MorvikSchema::alleProjektTabellen), 0);
        ProjektUitvoering d(frame, &app);
        EXPECT_EQ(s(d.projektKeuze->GetStringSelection()), geval.getoond);
    }

    ASSERT_EQ(app.selecteerProjekt(1, wxS("Zeta")), 0);
    ProjektUitvoering d(frame, &app);
    const int alpha = voorraad("LM317");
    const int zeta = voorraad("NE555");
    const int resultaat = alsUitvoerCommando(d, [&] {
        typEenheden(d, "1");
        d.logTekst->ChangeValue(wxS("one"));
        muisKlik(d.toepasKnop);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return voorraad("NE555") != zeta; }));
        EXPECT_TRUE(klik(&d, wxID_OK));
    });
    EXPECT_EQ(resultaat, wxID_OK);
    EXPECT_EQ(voorraad("NE555"), zeta - 1);
    EXPECT_EQ(voorraad("LM317"), alpha);
    EXPECT_EQ(log(), (Teksten{"Zeta|1|one|" + vandaag()}));
}

// Stocks another program stored past what an int holds: the maximum and
// the units possible are read and shown as the file allows them, never
// wrapped (4,294,967,303 read as 7 made 7 the maximum, and after those 7
// units the maximum was 0); the units field says its largest value. A
// step that ends at the largest count is taken, and one that would leave
// the stock past it is refused, as every step is: the label says how many
// units that asks for at least, and when no number one Apply takes will
// do, nothing is offered (a maximum of 4,294,967,303 was offered of which
// no unit could be executed).
TEST_F(UitvoeringTest, VoorraadVoorbij32BitsTeltMeeZoalsHetBestandHemHoudt)
{
    verzameling(1, "Stock");
    item(1, "Edge", 1, 1, 1, 5, 1.0);
    item(1, "Huge", 1, 1, 1, 5, 1.0);
    projekt(1, "Border");
    lijn(1, 1, "Edge", 1);
    projekt(2, "Vast");
    lijn(2, 1, "Huge", 1);
    unies();
    sql(wxS("update komponenten1 set aantal=2147483650 where naam=='Edge'"));
    sql(wxS("update komponenten1 set aantal=4294967303 where naam=='Huge'"));

    ProjektUitvoering d(frame, &app);
    ASSERT_EQ(d.projektKeuze->GetStringSelection(), "Border");
    // More units than 2,147,483,647 would take the line's use past it.
    EXPECT_EQ(d.geefMaximum(), 2147483647LL);
    EXPECT_EQ(d.eenheden->GetMax(), 2147483647);
    EXPECT_EQ(uitleg(d), "Number of project units (maximum=2147483647) to be produced :\n"
                         "More units would bring the cumulative use of \"Edge\" past 2147483647. "
                         "At least 3 units must be executed at a time: fewer leave a stock past 2147483647.");
    EXPECT_EQ(rijenVan(d.lijst), (Teksten{"Stock|Edge|DIP8|2147483650"}));

    LogVanger logVanger;
    const int resultaat = alsUitvoerCommando(d, [&] {
        typEenheden(d, "3");
        d.logTekst->ChangeValue(wxS("to the edge"));
        muisKlik(d.toepasKnop);
        ASSERT_TRUE(MorvikTest::wachtTot([&] { return voorraad("Edge", 1) != 5 && d.eenheden->GetValue() == 0; }));
        EXPECT_EQ(tekst(wxS("select aantal from komponenten1 where naam=='Edge'")), "2147483647");
        EXPECT_EQ(d.geefMaximum(), 2147483644LL);
        EXPECT_EQ(uitleg(d), "Number of project units (maximum=2147483644) to be produced :\n"
                             "More units would bring the cumulative use of \"Edge\" past 2147483647.");

        d.projektKeuze->SetStringSelection(wxS("Vast"));
        wxCommandEvent keuze(wxEVT_CHOICE, ID_PROJEKTUITVOERING_KEUZE);
        keuze.SetEventObject(d.projektKeuze);
        d.projektKeuze->GetEventHandler()->ProcessEvent(keuze);
        // No number one Apply takes brings 4,294,967,303 down to the largest
        // count: nothing is offered, and the label says why.
        EXPECT_EQ(d.geefMaximum(), 0);
        EXPECT_EQ(d.eenheden->GetMax(), 0);
        EXPECT_EQ(uitleg(d), "Number of project units (maximum=0) to be produced :\n"
                             "No unit can be executed: one execution cannot bring a stock past 2147483647 down to it.");
        EXPECT_EQ(rijenVan(d.lijst), (Teksten{"Stock|Huge|DIP8|4294967303"}));
        EXPECT_FALSE(schermafdruk(&d, wxS("projektUitvoering_voorbij_32_bits.png")).empty());
        typEenheden(d, "7");
        d.logTekst->ChangeValue(wxS("seven"));
        d.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_FALSE(d.toepasKnop->IsEnabled());
        EXPECT_EQ(tekst(wxS("select aantal from komponenten1 where naam=='Huge'")), "4294967303");
        typEenheden(d, "0");
        EXPECT_TRUE(klik(&d, wxID_OK));
    });
    EXPECT_EQ(resultaat, wxID_OK);
    EXPECT_EQ(log(), (Teksten{"Border|3|to the edge|" + vandaag()}));
    EXPECT_EQ(gebruik(2, 1), (Teksten{"Huge|0"}));
}
// A line whose cumulative use would pass the largest count, or lies at or
// past it already (another program stored it): the dialog offers only
// units that Apply takes, and says which line bounds them; the offered
// maximum, typed and applied, executes, and the file holds the uses. Before,
// the stock's maximum was offered and every Apply of it was refused in
// words about the item's quantity.
TEST_F(UitvoeringTest, GebruikVoorbijHetGrootsteAantalWordtNietAangeboden)
{
    verzameling(1, "Stock");
    item(1, "Edge", 1, 1, 1, 100, 1.0);
    item(1, "Free", 1, 1, 1, 100, 1.0);
    projekt(1, "Amp");
    lijn(1, 1, "Edge", 2);
    lijn(1, 1, "Free", 1);
    unies();
    struct Geval
    {
        const char* gebruik;
        int perEenheid;
        int maximum;
        const char* uitleg;
        // "item|stock|cumulative use" in the file after the maximum was
        // executed (nothing when it is 0).
        Teksten daarna;
    };
    const char* geen = "Number of project units (maximum=0) to be produced :\n"
                       "No unit can be executed: the cumulative use of \"Edge\" would pass 2147483647.";
    const Geval gevallen[] = {
        {"2147483642", 2, 2,
         "Number of project units (maximum=2) to be produced :\n"
         "More units would bring the cumulative use of \"Edge\" past 2147483647.",
         {"Edge|96|2147483646", "Free|98|2"}},
        {"2147483647", 2, 0, geen, {}},
        {"3000000000", 2, 0, geen, {}},
        // A line that takes none per unit still holds a use past the largest.
        {"3000000000", 0, 0, geen, {}},
        {"0", 2, 50, "Number of project units (maximum=50) to be produced :", {"Edge|0|100", "Free|50|50"}},
    };
    const int edge = compId(1, "Edge");
    for (const Geval& geval : gevallen)
    {
        SCOPED_TRACE(std::string("use ") + geval.gebruik + ", " + std::to_string(geval.perEenheid) + " per unit");
        sql(wxS("update komponenten1 set aantal=100"));
        sql(wxS("update projekt1 set kumulatiefGebruiktAantal=0"));
        sql(wxString::Format(wxS("update projekt1 set kumulatiefGebruiktAantal=%s,gebruiktAantal=%d where onderdeel==%d"),
                             geval.gebruik, geval.perEenheid, edge));
        ProjektUitvoering d(frame, &app);
        ASSERT_EQ(d.projektKeuze->GetStringSelection(), "Amp");
        EXPECT_EQ(d.geefMaximum(), geval.maximum);
        EXPECT_EQ(d.eenheden->GetMax(), geval.maximum);
        EXPECT_EQ(uitleg(d), geval.uitleg);
        LogVanger logVanger;
        const int resultaat = alsUitvoerCommando(d, [&] {
            d.logTekst->ChangeValue(wxS("run"));
            if (geval.maximum == 0)
            {
                typEenheden(d, "1");
                d.UpdateWindowUI(wxUPDATE_UI_RECURSE);
                EXPECT_FALSE(d.toepasKnop->IsEnabled());
                typEenheden(d, "0");
            }
            else
            {
                typEenheden(d, std::to_string(geval.maximum).c_str());
                muisKlik(d.toepasKnop);
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return logVanger.aantal(wxLOG_Error) > 0 || voorraad("Free", 1) != 100; }));
                EXPECT_EQ(logVanger.aantal(wxLOG_Error), 0u) << logVanger.alles();
                ASSERT_TRUE(MorvikTest::wachtTot([&] { return d.eenheden->GetValue() == 0; }));
            }
            EXPECT_TRUE(klik(&d, wxID_OK));
        });
        EXPECT_EQ(resultaat, wxID_OK);
        if (geval.maximum == 0)
            continue;
        ASSERT_EQ(app.commitTransaktie(), 0);
        EXPECT_EQ(bestandRijen(wxS("select k.naam,k.aantal,p.kumulatiefGebruiktAantal from projekt1 p join komponenten1 k "
                                   "on p.onderdeel==k.comp_id order by k.naam")),
                  geval.daarna);
    }
}
}
