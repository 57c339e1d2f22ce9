// The program's start with a file of 100,000 items, from OnInit to the
// first paint of the grid with the collection in it, against the grid's own
// refresh of that collection plus the start of an empty file, both measured
// as programs of their own (this one again, with --ververs or --leeg-start):
// the refresh right after such a start, with SQLite's page cache emptied
// first as a start finds it (median of five), and the empty file's start
// with its window built (median of five). Prints the figures and the ratio,
// whose target is at most 1.2, and the empty file's start to its first
// painted window (target 0.5 s). The same refresh and empty start inside
// this process give a second ratio. Beside them the resident memory of a
// small file's use, which must not grow with the big file's needs: the
// empty file's window and the demo's once started and idle, and the program
// itself serving the demo (-a) once it answers. Run by hand under xvfb-run.

#include "MorvikVensterDB.h"
#include "../tests/common/lusVerbinding.h"
#include "benchHulp.h"
#include "morvikdemo.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <csignal>
#include <spawn.h>
#include <string>
#include <utility>
#include <sys/socket.h>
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

    using Figuren = std::vector<double>;

    // A program of its own, started on the file as a user starts it: no
    // question waits for a click, and the event loop is its own. Runs the
    // measurement, writes its figures to the result file and ends.
    int alsProgramma(char* programma, char* bestand, const char* uitvoer,
                     const std::function<Figuren(MorvikApplikatie&, wxEventLoopBase&)>& meet)
    {
        char* argumenten[] = {programma, bestand, nullptr};
        int aantal = 2;
        startToolkit(aantal, argumenten, false);
        MorvikApplikatie& app = wxGetApp();
        Weigeraar weigeraar;
        weigeraar.Register();
        wxEventLoopBase* lus = new wxGUIEventLoop;
        wxEventLoopBase::SetActive(lus);
        const Figuren figuren = meet(app, *lus);
        std::ofstream naar(uitvoer);
        for (double figuur : figuren)
            naar << figuur << " ";
        weigeraar.Unregister();
        wxEventLoopBase::SetActive(nullptr);
        delete lus;
        app.OnExit();
        wxEntryCleanup();
        return 0;
    }

    // The empty file's start: OnInit until the window is painted and
    // nothing is left to handle, and until its first paint; then the
    // resident memory and the part in huge pages, in KB.
    Figuren meetLeegStart(MorvikApplikatie& app, wxEventLoopBase& lus)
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
        const Resident geheugen = residentVan(getpid());
        return {tijd, wachter.eerste - begin, static_cast<double>(geheugen.kb), static_cast<double>(geheugen.grotePaginasKB)};
    }

    // The grid's refresh after a start with the big file (not measured):
    // refreshes until painted, each with SQLite's page cache emptied first,
    // as the start meets it; the median and the rows shown.
    Figuren meetVerversing(MorvikApplikatie& app, wxEventLoopBase& lus)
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

    // Starts programma with the arguments and a runtime folder of its own
    // (the running instance holds the one of this run); 0 when it did not.
    pid_t startKind(const std::string& programma, std::vector<std::string> argumenten, const std::string& runtime)
    {
        if (mkdir(runtime.c_str(), 0700) != 0)
            return 0;
        std::vector<std::string> omgeving;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("XDG_RUNTIME_DIR=", 0) != 0)
                omgeving.emplace_back(*e);
        omgeving.push_back("XDG_RUNTIME_DIR=" + runtime);
        std::vector<char*> envp;
        for (std::string& e : omgeving)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string p = programma;
        std::vector<char*> argv{p.data()};
        for (std::string& a : argumenten)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t kind = 0;
        if (posix_spawn(&kind, p.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
            return 0;
        return kind;
    }

    std::string ditProgramma(const std::string& programma)
    {
        std::error_code fout;
        const std::string zelf = std::filesystem::read_symlink("/proc/self/exe", fout).string();
        return fout ? programma : zelf;
    }

    // Runs this program with the option on the file; the figures it
    // reports, or none.
    Figuren meetProgramma(const std::string& programma, const std::string& optieNaam, const std::string& bestand,
                          const std::string& map, int ronde)
    {
        const std::string runtime = map + "/kind" + optieNaam + std::to_string(ronde);
        const std::string uitvoer = runtime + "/tijd";
        const pid_t kind = startKind(ditProgramma(programma), {optieNaam, bestand, uitvoer}, runtime);
        if (kind == 0)
            return {};
        int status = 0;
        if (waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return {};
        Figuren uit;
        std::ifstream van(uitvoer);
        for (double figuur; van >> figuur;)
            uit.push_back(figuur);
        return uit;
    }

    // A port on 127.0.0.1 nobody listens on now.
    uint16_t vrijePoort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lengte = sizeof a;
        uint16_t poort = 0;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &lengte) == 0)
            poort = ntohs(a.sin_port);
        if (fd >= 0)
            ::close(fd);
        return poort;
    }

    // The program itself (built beside this one) serving the file headless
    // on a port of its own: its resident memory once it has answered a
    // first request, then stopped as a user stops it.
    Resident meetServer(const std::string& programma, const std::string& bestand, const std::string& map, int ronde)
    {
        const uint16_t poort = vrijePoort();
        const std::string morvik = (std::filesystem::path(ditProgramma(programma)).parent_path().parent_path() / "morvik").string();
        const pid_t kind = startKind(morvik, {"-a", "127.0.0.1:" + std::to_string(poort), bestand},
                                     map + "/server" + std::to_string(ronde));
        if (poort == 0 || kind == 0)
            stop("the server did not start");
        Resident geheugen;
        const double begin = nu();
        while (geheugen.kb < 0)
        {
            int status = 0;
            if (nu() - begin > MAXIMUM_MS || waitpid(kind, &status, WNOHANG) == kind)
                stop("the server never answered");
            const int fd = verbindOpLoopback(poort);
            if (fd < 0)
            {
                wxMilliSleep(5);
                continue;
            }
            const std::string verzoek = "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
            ::send(fd, verzoek.data(), verzoek.size(), MSG_NOSIGNAL);
            char blok[4096];
            while (::recv(fd, blok, sizeof blok, 0) > 0)
            {
            }
            ::close(fd);
            geheugen = residentVan(kind);
        }
        kill(kind, SIGTERM);
        int status = 0;
        waitpid(kind, &status, 0);
        return geheugen;
    }

    // The demo database as a file of its own, stopped as a user leaves it
    // and without this process's open mark (the copy would otherwise ask
    // whether it is in use elsewhere), its pictures included.
    void maakDemoBestand(MorvikApplikatie& app, const std::string& pad)
    {
        wxInitAllImageHandlers();
        MorvikDemo demo(nullptr, &app);
        if (demo.startDemo() != 0 || app.stopDatabase() != 0 || app.execute(wxS("pragma user_version=0")) != 0 ||
            app.execute(wxS("vacuum into ") + SQLite3Basis::maakTekstLiteraal(wxString::FromUTF8(pad))) != 0)
            stop("the demo was not built");
        app.sluit();
    }

    double mediaanVan(const std::vector<Figuren>& runs, size_t i)
    {
        std::vector<double> waarden;
        for (const Figuren& f : runs)
            waarden.push_back(f.at(i));
        return mediaan(waarden);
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
    const std::string demo = map + "/demo.dbmk";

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
    maakDemoBestand(app, demo);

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
    // Both as the runs alternate, and the demo served headless by the
    // program itself.
    std::vector<Figuren> leegRuns, demoRuns;
    std::vector<Resident> serverRuns;
    for (int i = 0; i < HERHALINGEN; ++i)
    {
        leegRuns.push_back(meetProgramma(programma, "--leeg-start", leeg, map, i));
        demoRuns.push_back(meetProgramma(programma, "--leeg-start", demo, map, HERHALINGEN + i));
        if (leegRuns.back().size() != 4 || demoRuns.back().size() != 4)
            stop("the empty file's start as a program of its own failed");
        serverRuns.push_back(meetServer(programma, demo, map, i));
    }
    const Figuren verversProgramma = meetProgramma(programma, "--ververs", groot, map, 0);
    if (verversProgramma.size() != 2)
        stop("the refresh as a program of its own failed");
    std::vector<double> serverKB, serverGrootKB;
    for (const Resident& r : serverRuns)
    {
        serverKB.push_back(static_cast<double>(r.kb));
        serverGrootKB.push_back(static_cast<double>(r.grotePaginasKB));
    }

    const double ververs = mediaan(verversTijden);
    const double leegStart = mediaan(leegTijden);
    const double leegProgramma = mediaanVan(leegRuns, 0);
    const double leegVerf = mediaanVan(leegRuns, 1);
    std::printf("start with %d items to the first painted grid: %.1f ms (%d rows shown)\n", AANTAL_ITEMS, start, rijen);
    std::printf("programs of their own (median of %d):\n", HERHALINGEN);
    std::printf("  grid refresh after a start, page cache emptied: %.1f ms (%.0f rows)\n", verversProgramma[0],
                verversProgramma[1]);
    std::printf("  start of an empty file, window built, idle:     %.1f ms\n", leegProgramma);
    std::printf("ratio start / (refresh + empty start): %.2f (target at most 1.2)\n",
                start / (verversProgramma[0] + leegProgramma));
    std::printf("start of an empty file to its first painted window: %.1f ms (target at most 500)\n", leegVerf);
    std::printf("in this process (median of %d): refresh %.1f ms, empty start %.1f ms, ratio %.2f\n", HERHALINGEN, ververs,
                leegStart, start / (ververs + leegStart));
    std::printf("resident memory of a small file's use (median of %d; VmRSS, of which AnonHugePages):\n", HERHALINGEN);
    std::printf("  window, empty file, idle:     %6.1f MB, %5.1f MB\n", mediaanVan(leegRuns, 2) / 1024,
                mediaanVan(leegRuns, 3) / 1024);
    std::printf("  window, demo file, idle:      %6.1f MB, %5.1f MB\n", mediaanVan(demoRuns, 2) / 1024,
                mediaanVan(demoRuns, 3) / 1024);
    std::printf("  server (-a), demo file, idle: %6.1f MB, %5.1f MB\n", mediaan(serverKB) / 1024,
                mediaan(serverGrootKB) / 1024);

    wxEvtHandler::RemoveFilter(&wachter);
    weigeraar.Unregister();
    wxEventLoopBase::SetActive(nullptr);
    delete lus;
    app.OnExit();
    sluitAf();
    return 0;
}
