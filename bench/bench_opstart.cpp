// The program's start with a file of 100,000 items, from OnInit to the
// first paint of the grid with the collection in it, against the grid's own
// refresh of that collection plus the start of an empty file, both measured
// as programs of their own (this one again, with --ververs or --leeg-start):
// the refresh right after such a start, with SQLite's page cache emptied
// first as a start finds it (median of five), and the empty file's start
// with its window built (median of five). Prints the figures and the ratio,
// whose target is at most 1.2, and the empty file's start to its first
// painted window (target 0.5 s). The same refresh and empty start inside
// this process give a second ratio. Run by hand under xvfb-run.

#include "MorvikVensterDB.h"
#include "benchHulp.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <spawn.h>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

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

    // The first paint of the main window or any window in it.
    class VensterVerfWachter : public wxEventFilter
    {
    public:
        int FilterEvent(wxEvent& event) override
        {
            auto* venster = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (event.GetEventType() == wxEVT_PAINT && venster && hoofdVenster && wxGetTopLevelParent(venster) == hoofdVenster &&
                !geverfd)
            {
                geverfd = true;
                eerste = nu();
            }
            return Event_Skip;
        }
        bool geverfd = false;
        double eerste = -1;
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

    // A program of its own, started on the file as a user starts it: no
    // question waits for a click, and the event loop is its own. Runs the
    // measurement, writes its two figures to the result file and ends.
    int alsProgramma(char* programma, char* bestand, const char* uitvoer,
                     const std::function<std::pair<double, double>(MorvikApplikatie&, wxEventLoopBase&)>& meet)
    {
        char* argumenten[] = {programma, bestand, nullptr};
        int aantal = 2;
        startToolkit(aantal, argumenten, false);
        MorvikApplikatie& app = wxGetApp();
        Weigeraar weigeraar;
        weigeraar.Register();
        wxEventLoopBase* lus = new wxGUIEventLoop;
        wxEventLoopBase::SetActive(lus);
        const std::pair<double, double> figuren = meet(app, *lus);
        std::ofstream(uitvoer) << figuren.first << " " << figuren.second << "\n";
        weigeraar.Unregister();
        wxEventLoopBase::SetActive(nullptr);
        delete lus;
        app.OnExit();
        wxEntryCleanup();
        return 0;
    }

    // The empty file's start: OnInit until the window is painted and
    // nothing is left to handle, and until its first paint.
    std::pair<double, double> meetLeegStart(MorvikApplikatie& app, wxEventLoopBase& lus)
    {
        VensterVerfWachter wachter;
        wxEvtHandler::AddFilter(&wachter);
        const double begin = nu();
        if (!app.CallOnInit() || !hoofdVenster)
            stop("the program did not start with the empty file");
        while (!wachter.geverfd || lus.Pending() || wxTheApp->HasPendingEvents())
        {
            if (nu() - begin > MAXIMUM_MS)
                stop("the window was never painted");
            verwerkEvents(lus);
            if (!wachter.geverfd)
                wxMilliSleep(1);
        }
        hoofdVenster->Update();
        const double tijd = nu() - begin;
        wxEvtHandler::RemoveFilter(&wachter);
        return {tijd, wachter.eerste - begin};
    }

    // The grid's refresh after a start with the big file (not measured):
    // refreshes until painted, each with SQLite's page cache emptied first,
    // as the start meets it; the median and the rows shown.
    std::pair<double, double> meetVerversing(MorvikApplikatie& app, wxEventLoopBase& lus)
    {
        VerfWachter wachter;
        wxEvtHandler::AddFilter(&wachter);
        const double begin = nu();
        if (!app.CallOnInit() || !hoofdVenster)
            stop("the program did not start with the big file");
        wachtOpVerf(lus, wachter, begin);
        auto* grid = dynamic_cast<wxGrid*>(wxWindow::FindWindowById(MorvikVensterDB::ID_GRID, hoofdVenster));
        if (!grid)
            stop("no grid");
        const int cache = app.executeScalar(wxS("pragma cache_size"));
        std::vector<double> tijden;
        for (int i = 0; i < HERHALINGEN; ++i)
        {
            while (lus.Pending() || wxTheApp->HasPendingEvents())
                verwerkEvents(lus);
            app.execute(wxS("pragma cache_size=0"));
            app.execute(wxString::Format(wxS("pragma cache_size=%d"), cache));
            wachter.gezien = -1;
            const double t = nu();
            hoofdVenster->verversGrid(true);
            grid->Refresh();
            tijden.push_back(wachtOpVerf(lus, wachter, t) - t);
        }
        wxEvtHandler::RemoveFilter(&wachter);
        return {mediaan(tijden), static_cast<double>(grid->GetNumberRows())};
    }

    // Runs this program with the option on the file, with a runtime folder
    // of its own (the running instance holds the one of this run); the two
    // figures it reports, or negative ones.
    std::pair<double, double> meetProgramma(const std::string& programma, const std::string& optieNaam,
                                            const std::string& bestand, const std::string& map, int ronde)
    {
        const std::pair<double, double> mislukt(-1, -1);
        const std::string runtime = map + "/kind" + optieNaam + std::to_string(ronde);
        const std::string uitvoer = runtime + "/tijd";
        if (mkdir(runtime.c_str(), 0700) != 0)
            return mislukt;
        std::vector<std::string> omgeving;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("XDG_RUNTIME_DIR=", 0) != 0)
                omgeving.emplace_back(*e);
        omgeving.push_back("XDG_RUNTIME_DIR=" + runtime);
        std::vector<char*> envp;
        for (std::string& e : omgeving)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::error_code fout;
        const std::string zelf = std::filesystem::read_symlink("/proc/self/exe", fout).string();
        std::string p = fout ? programma : zelf, optie = optieNaam, b = bestand, u = uitvoer;
        char* argumenten[] = {p.data(), optie.data(), b.data(), u.data(), nullptr};
        pid_t kind = 0;
        if (posix_spawn(&kind, p.c_str(), nullptr, nullptr, argumenten, envp.data()) != 0)
            return mislukt;
        int status = 0;
        if (waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return mislukt;
        std::pair<double, double> uit = mislukt;
        std::ifstream(uitvoer) >> uit.first >> uit.second;
        return uit;
    }
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--leeg-start")
        return alsProgramma(argv[0], argv[2], argv[3], meetLeegStart);
    if (argc == 4 && std::string(argv[1]) == "--ververs")
        return alsProgramma(argv[0], argv[2], argv[3], meetVerversing);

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
        hoofdVenster->verversGrid(true);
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

    // The same empty file started as a program of its own, window and all,
    // and the refresh as a program of its own.
    hoofdVenster->morvikStop(false);
    app.sluit();
    verwerkEvents(*lus);
    std::vector<double> leegProgrammaTijden, leegVerfTijden;
    for (int i = 0; i < HERHALINGEN; ++i)
    {
        const std::pair<double, double> tijd = meetProgramma(programma, "--leeg-start", leeg, map, i);
        if (tijd.first < 0)
            stop("the empty file's start as a program of its own failed");
        leegProgrammaTijden.push_back(tijd.first);
        leegVerfTijden.push_back(tijd.second);
    }
    const std::pair<double, double> verversProgramma = meetProgramma(programma, "--ververs", groot, map, 0);
    if (verversProgramma.first < 0)
        stop("the refresh as a program of its own failed");

    const double ververs = mediaan(verversTijden);
    const double leegStart = mediaan(leegTijden);
    const double leegProgramma = mediaan(leegProgrammaTijden);
    const double leegVerf = mediaan(leegVerfTijden);
    std::printf("start with %d items to the first painted grid: %.1f ms (%d rows shown)\n", AANTAL_ITEMS, start, rijen);
    std::printf("programs of their own (median of %d):\n", HERHALINGEN);
    std::printf("  grid refresh after a start, page cache emptied: %.1f ms (%.0f rows)\n", verversProgramma.first,
                verversProgramma.second);
    std::printf("  start of an empty file, window built, idle:     %.1f ms\n", leegProgramma);
    std::printf("ratio start / (refresh + empty start): %.2f (target at most 1.2)\n",
                start / (verversProgramma.first + leegProgramma));
    std::printf("start of an empty file to its first painted window: %.1f ms (target at most 500)\n", leegVerf);
    std::printf("in this process (median of %d): refresh %.1f ms, empty start %.1f ms, ratio %.2f\n", HERHALINGEN, ververs,
                leegStart, start / (ververs + leegStart));

    wxEvtHandler::RemoveFilter(&wachter);
    weigeraar.Unregister();
    wxEventLoopBase::SetActive(nullptr);
    delete lus;
    app.OnExit();
    sluitAf();
    return 0;
}
