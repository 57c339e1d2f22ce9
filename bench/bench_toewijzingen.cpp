// The assignment manager's refill with the batch list open: 5,000 handed-in
// items matched against 200 batch texts, the project holding 200 of the
// items, both lists filled (what the match button does). Prints the median
// of the runs against the target of 2 s, and the dialog's construction
// (its first fill of everything). Run by hand in a Release build under
// xvfb-run.

#include "beheerToewijzingen.h"
#include "benchHulp.h"

#include <wx/checklst.h>
#include <wx/collpane.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

#include <cstdio>
#include <vector>

using namespace benchHulp;

namespace
{
    const int AANTAL = 5000;
    // Each text with i % 4 != 3 takes its name from item i * 24, so the highest index read is 198
    // * 24 = 4752, which has to stay below AANTAL.
    const int TEKSTEN = 200;
    const int LIJNEN = 200;
    // Counted rounds only; the loop runs one more and leaves round 0 out of both medians.
    const int HERHALINGEN = 5;

    void vul(MorvikApplikatie& app)
    {
        app.maakKomponentKolommen();
        app.maakProjektKolommen();
        if (app.startDatabase() != 0)
            stop("the database did not start");
        // One transaction spans the items, the project and its lines, so SQLite does not commit
        // each insert on its own.
        app.beginTransaktie();
        vulVerzameling(app, AANTAL, false);
        app.executeEnkel(wxS("insert into projekten(naam,zicht,label,maakDatum,modDatum) "
                             "values('projekt0','projektZicht0','Synth','2024-01-01','2024-01-01')"));
        app.maakAlleVerzamelingenZicht(true);
        // The inserts below go into projekt0, so this has to succeed first.
        if (app.maakProjektTrigger(wxS("projekt0"), true, false) != 0)
            stop("the project table was not made");
        for (int i = 0; i < LIJNEN; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into projekt0(verzameling,onderdeel,gebruiktAantal,kommentaar,"
                                                  "toewijzingDatum) values((select id from verzamelingen where "
                                                  "naam=='komponenten0'),%d,1,'line %d','2024-02-02')"),
                                              1 + i * 23, i));
        app.maakAlleVerzamelingenZicht(true);
        app.maakHitLijstZichten();
        app.maakAlleProjektenZicht(true);
        app.commitTransaktie();
    }
}

int main(int argc, char** argv)
{
    return metLus(argc, argv, true, [](wxEventLoopBase& lus, MorvikApplikatie& app, const std::string& map) {
        const wxString pad = wxString::FromUTF8(map.c_str()) + wxS("/bench.dbmk");
        // Creates an empty file, overwriting one already there; the temporary wxFile closes it at
        // the end of the statement, before the database opens it.
        wxFile().Create(pad, true);
        if (app.openDBBestand(wxFileName(pad), false, wxEmptyString) != 0)
            stop("the database file did not open");
        vul(app);
        if (app.selecteerVerzameling(1, wxS("Parts")) != 0 || app.selecteerProjekt(1, wxS("Synth")) != 0)
            stop("selection failed");
        KomponentLijst komponenten;
        // The exact count matters because the texts below index this list without a check of their
        // own.
        if (app.geefKomponentenVanLabel(wxS("Parts"), komponenten, wxEmptyString) != 0 ||
            komponenten.GetCount() != static_cast<size_t>(AANTAL))
            stop("the items were not read");

        // Texts as a bill of materials gives them: names that are there,
        // partial names, and some that find nothing.
        wxArrayString teksten;
        // A quarter of the texts, 50 of 200, are absent ones, such as "Absent-0003", a tab and 3
        // for i = 3. The others lose i % 3 leading characters: i = 0 keeps the whole name of item
        // 0, i = 5 drops two from that of item 120.
        for (int i = 0; i < TEKSTEN; ++i)
        {
            if (i % 4 == 3)
                teksten.Add(wxString::Format(wxS("Absent-%04d\t%d"), i, i % 9));
            else
                teksten.Add(komponenten[static_cast<size_t>(i * 24)].naam.alsWxString().Mid(i % 3));
        }

        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("bench"));
        frame->Show();
        std::vector<double> bouw, vullen;
        long links = 0, rechts = 0, gevinkt = 0;
        for (int i = 0; i <= HERHALINGEN; ++i)
        {
            const double t0 = nu();
            // A new dialog each round, so that construction is measured every time and no round
            // starts with texts left by the one before.
            auto* dialoog = new BeheerToewijzingen(frame, &app, komponenten);
            const double t1 = nu();
            // Opening the pane and adding the texts falls between t1 and t2, so neither median
            // includes it.
            dialoog->zoekLijstPaneel->Expand();
            dialoog->zoekLijst->Append(teksten);
            const double t2 = nu();
            dialoog->vergelijkZoekLijst();
            dialoog->vulProjektAanwezigLijst();
            const double t3 = nu();
            // Counted after t3, outside the timing; the values printed at the end are those of the
            // last round.
            links = dialoog->komponentLijst->GetItemCount();
            rechts = dialoog->projektLijstVeld->GetItemCount();
            gevinkt = 0;
            for (unsigned int t = 0; t < dialoog->zoekLijst->GetCount(); ++t)
                gevinkt += dialoog->zoekLijst->IsChecked(t);
            if (i > 0)
            {
                bouw.push_back(t1 - t0);
                vullen.push_back(t3 - t2);
            }
            // wxWidgets defers the deletion of a top-level window, so the events are processed
            // here to let it go before the next round is timed.
            dialoog->Destroy();
            verwerkEvents(lus);
        }
        frame->Destroy();
        verwerkEvents(lus);
        std::printf("items %d, batch texts %d, project lines %d\n", AANTAL, TEKSTEN, LIJNEN);
        std::printf("construction, first fill: %8.1f ms median of %d\n", mediaan(bouw), HERHALINGEN);
        std::printf("batch refill of both lists: %6.1f ms median of %d (target at most 2000)\n", mediaan(vullen),
                    HERHALINGEN);
        std::printf("rows: %ld selectable, %ld project lines; %ld of %d texts marked\n", links, rechts, gevinkt, TEKSTEN);
    });
}
