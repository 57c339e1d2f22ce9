// The program's start with a file of 100,000 items, from OnInit to the
// first paint of the grid with the collection in it, against the grid's own
// refresh of that collection plus the start of an empty file, both measured
// in the same run (median of five). Prints the figures and the ratio, whose
// target is at most 1.2. Run by hand under xvfb-run; one start per process.

#include "MorvikVensterDB.h"
#include "benchHulp.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace benchHulp;

namespace
{
    const int HERHALINGEN = 5;
    const double MAXIMUM_MS = 60000;

    // The first paint of the grid's cell area while the grid holds rows.
    class VerfWachter : public wxEventFilter
    {
    public:
        int FilterEvent(wxEvent& event) override
        {
            if (gezien < 0 && event.GetEventType() == wxEVT_PAINT)
            {
                auto* venster = dynamic_cast<wxWindow*>(event.GetEventObject());
                auto* grid = venster ? dynamic_cast<wxGrid*>(venster->GetParent()) : nullptr;
                if (grid && venster == grid->GetGridWindow() && grid->GetNumberRows() >= minimumRijen)
                    gezien = nu();
            }
            return Event_Skip;
        }
        double gezien = -1;
        int minimumRijen = 2;
    };

    // No question may wait for a click during the measurement.
    class Weigeraar : public wxModalDialogHook
    {
    protected:
        int Enter(wxDialog*) override { return wxID_CANCEL; }
    };

    // Runs the events until the grid was painted; the time it was.
    double wachtOpVerf(wxEventLoopBase& lus, VerfWachter& wachter, double begin)
    {
        while (wachter.gezien < 0)
        {
            if (nu() - begin > MAXIMUM_MS)
                stop("the grid was never painted");
            verwerkEvents(lus);
            if (wachter.gezien < 0)
                wxMilliSleep(1);
        }
        return wachter.gezien;
    }

    void vul(MorvikApplikatie& app)
    {
        if (app.startDatabase() != 0)
            stop("the database did not start");
        app.beginTransaktie();
        vulVerzameling(app, AANTAL_ITEMS, true);
        app.maakAlleVerzamelingenZicht(true);
        app.maakHitLijstZichten();
        app.maakAlleProjektenZicht(true);
        // The collection to show at the start.
        app.selecteerVerzameling(1, wxS("Parts"));
        app.commitTransaktie();
        app.walCheckpoint();
        app.stopDatabase();
        app.sluit();
    }
}

int main(int, char** argv)
{
    const std::string map = maakPriveThuis();
    setenv("NO_AT_BRIDGE", "1", 1);
    const std::string groot = map + "/groot.dbmk";
    const std::string leeg = map + "/leeg.dbmk";

    // The program's own arguments: the big file, as a user starts it.
    std::string programma = argv[0];
    std::string bestand = groot;
    char* argumenten[] = {programma.data(), bestand.data(), nullptr};
    int aantal = 2;
    startToolkit(aantal, argumenten, false);
    MorvikApplikatie& app = wxGetApp();

    if (!wxFile().Create(wxString::FromUTF8(groot), true) || !wxFile().Create(wxString::FromUTF8(leeg), true))
        stop("the files were not made");
    if (app.openDBBestand(wxFileName(wxString::FromUTF8(groot)), false, wxEmptyString) != 0)
        stop("the big file did not open");
    vul(app);

    Weigeraar weigeraar;
    weigeraar.Register();
    VerfWachter wachter;
    wxEvtHandler::AddFilter(&wachter);
    wxEventLoopBase* lus = new wxGUIEventLoop;
    wxEventLoopBase::SetActive(lus);

    // The start itself, once: OnInit to the first painted grid.
    const double begin = nu();
    if (!app.CallOnInit())
        stop("the program did not start");
    const double start = wachtOpVerf(*lus, wachter, begin) - begin;
    if (!hoofdVenster)
        stop("no main window");
    auto* grid = dynamic_cast<wxGrid*>(wxWindow::FindWindowById(MorvikVensterDB::ID_GRID, hoofdVenster));
    if (!grid)
        stop("no grid");
    const int rijen = grid->GetNumberRows();

    // The grid's own refresh of the same collection, until painted again.
    std::vector<double> verversTijden;
    for (int i = 0; i < HERHALINGEN; ++i)
    {
        verwerkEvents(*lus);
        wachter.gezien = -1;
        const double t = nu();
        hoofdVenster->verversGrid(false);
        grid->Refresh();
        verversTijden.push_back(wachtOpVerf(*lus, wachter, t) - t);
    }

    // The start of an empty file: open, start, and the events it leaves.
    std::vector<double> leegTijden;
    for (int i = 0; i < HERHALINGEN; ++i)
    {
        hoofdVenster->morvikStop(false);
        app.sluit();
        verwerkEvents(*lus);
        const double t = nu();
        if (app.openDBBestand(wxFileName(wxString::FromUTF8(leeg)), false, wxEmptyString) != 0)
            stop("the empty file did not open");
        hoofdVenster->morvikStart(true, true, true);
        while (lus->Pending() || wxTheApp->HasPendingEvents())
            verwerkEvents(*lus);
        hoofdVenster->Update();
        leegTijden.push_back(nu() - t);
    }

    const double ververs = mediaan(verversTijden);
    const double leegStart = mediaan(leegTijden);
    std::printf("start with %d items to the first painted grid: %.1f ms (%d rows shown)\n", AANTAL_ITEMS, start, rijen);
    std::printf("grid refresh of the collection (median of %d): %.1f ms\n", HERHALINGEN, ververs);
    std::printf("start of an empty file (median of %d): %.1f ms\n", HERHALINGEN, leegStart);
    std::printf("ratio start / (refresh + empty start): %.2f (target at most 1.2)\n", start / (ververs + leegStart));

    wxEvtHandler::RemoveFilter(&wachter);
    weigeraar.Unregister();
    wxEventLoopBase::SetActive(nullptr);
    delete lus;
    app.OnExit();
    sluitAf();
    return 0;
}
