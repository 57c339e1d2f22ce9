// The program's start with a file of 100,000 items, from OnInit to the
// first paint of the grid with the collection in it, against the grid's own
// refresh of that collection plus the start of an empty file, both measured
// in the same run (median of five). Prints the figures and the ratio, whose
// target is at most 1.2. Run by hand under xvfb-run; one start per process.

#include "MorvikVensterDB.h"
#include "morvikbase.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
    const int AANTAL_ITEMS = 100000;
    const int HERHALINGEN = 5;
    const double MAXIMUM_MS = 60000;

    double nu()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    double mediaan(std::vector<double> tijden)
    {
        std::sort(tijden.begin(), tijden.end());
        return tijden[tijden.size() / 2];
    }

    void stop(const char* waarom)
    {
        std::fprintf(stderr, "bench: %s\n", waarom);
        std::exit(1);
    }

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

    void verwerk(wxEventLoopBase& lus)
    {
        while (lus.Pending())
            lus.Dispatch();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    // Runs the events until the grid was painted; the time it was.
    double wachtOpVerf(wxEventLoopBase& lus, VerfWachter& wachter, double begin)
    {
        while (wachter.gezien < 0)
        {
            if (nu() - begin > MAXIMUM_MS)
                stop("the grid was never painted");
            verwerk(lus);
            if (wachter.gezien < 0)
                wxMilliSleep(1);
        }
        return wachter.gezien;
    }

    void vul(MorvikApplikatie& app)
    {
        if (app.startDatabase() != 0)
            stop("the database did not start");
        std::mt19937 kans(2024);
        const char* soorten[] = {"Resistor", "Capacitor", "Op-amp", "Voltage regulator", "MOSFET", "Diode", "Inductor",
                                 "Microcontroller", "Connector", "Crystal"};
        app.beginTransaktie();
        for (int i = 1; i <= 50; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into verpakkingen(id,naam,beschrijving) values(%d,'PKG-%02d','Package style %d')"), i, i, i));
        for (int i = 1; i <= 20; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into fabrikanten(id,naam) values(%d,'Maker %02d')"), i, i));
        for (int i = 1; i <= 30; ++i)
            app.executeEnkel(wxString::Format(wxS("insert into lokaties(id,naam) values(%d,'Cabinet %c drawer %02d')"), i, 'A' + i % 5, i));
        app.executeEnkel(wxS("insert into verzamelingen(naam,zicht,label,soort,valutasymbool) values('komponenten0','kompZicht0','Parts',2,'EUR')"));
        if (app.maakVerzamelingTriggers(wxS("komponenten0"), false) != 0)
            stop("the collection table was not made");
        // A bulk load without the thumbnail-cache trigger; made again afterwards.
        app.executeEnkel(wxS("drop trigger if exists temp.maakAfbeeldingenCache0"));
        wxSQLite3Statement st = app.PrepareStatement(
            "insert into komponenten0(naam,verpakking,fabrikant,beschrijving,url,streepjeskode,lokatie,aantal,eenheidprijs,maakDatum,modDatum) "
            "values(?,?,?,?,?,?,?,?,?,?,?)");
        for (int i = 0; i < AANTAL_ITEMS; ++i)
        {
            const char* soort = soorten[kans() % 10];
            st.Bind(1, wxString::Format(wxS("%s-%06d"), soort, i));
            st.Bind(2, static_cast<int>(kans() % 50 + 1));
            st.Bind(3, static_cast<int>(kans() % 20 + 1));
            st.Bind(4, wxString::Format(wxS("%s, lot %d"), soort, i % 997));
            st.Bind(5, wxString::Format(wxS("https://parts.example.com/p/%06d"), i));
            st.Bind(6, wxString::Format(wxS("%013lld"), 4006381000000LL + i));
            st.Bind(7, static_cast<int>(kans() % 30 + 1));
            st.Bind(8, static_cast<int>(kans() % 5000));
            st.Bind(9, static_cast<double>(kans() % 100000) / 1000.0);
            st.Bind(10, wxS("2024-01-01"));
            st.Bind(11, wxS("2024-06-01"));
            st.ExecuteUpdate();
            st.Reset();
        }
        st.Finalize();
        if (app.maakVerzamelingTriggers(wxS("komponenten0"), false) != 0)
            stop("the collection triggers were not made again");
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
    // Never the user's own settings: a private home for this run.
    char sjabloon[] = "/tmp/morvikbenchXXXXXX";
    const char* thuis = mkdtemp(sjabloon);
    if (!thuis)
        stop("no temporary folder");
    const std::string map(thuis);
    for (const char* naam : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        setenv(naam, map.c_str(), 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    const std::string groot = map + "/groot.dbmk";
    const std::string leeg = map + "/leeg.dbmk";

    // The program's own arguments: the big file, as a user starts it.
    std::string programma = argv[0];
    std::string bestand = groot;
    char* argumenten[] = {programma.data(), bestand.data(), nullptr};
    int aantal = 2;
    if (!wxEntryStart(aantal, argumenten))
        stop("the toolkit did not start (no display?)");
    delete wxLog::SetActiveTarget(new wxLogStderr);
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
        verwerk(*lus);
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
        verwerk(*lus);
        const double t = nu();
        if (app.openDBBestand(wxFileName(wxString::FromUTF8(leeg)), false, wxEmptyString) != 0)
            stop("the empty file did not open");
        hoofdVenster->morvikStart(true, true, true);
        while (lus->Pending() || wxTheApp->HasPendingEvents())
            verwerk(*lus);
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
    wxEntryCleanup();
    std::error_code fout;
    std::filesystem::remove_all(map, fout);
    return 0;
}
