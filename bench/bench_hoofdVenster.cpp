// Building the main window: the constructor alone, and the constructor
// with showing the window and handling its events until it is drawn.
// Prints the median of five runs of each (after one to warm up) against the
// target of 300 ms for the constructor. Run by hand under xvfb-run.

#include "MorvikVensterDB.h"
#include "morvikbase.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
    const int HERHALINGEN = 5;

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

    // Handles what is waiting, the idle pass included (that is when wx
    // deletes destroyed windows).
    void verwerkEvents(wxEventLoopBase& lus)
    {
        while (lus.Pending())
            lus.Dispatch();
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

int main(int argc, char** argv)
{
    // Never the user's own settings: a private home for this run.
    char sjabloon[] = "/tmp/morvikbenchXXXXXX";
    const char* thuis = mkdtemp(sjabloon);
    if (!thuis)
        stop("no temporary folder");
    const std::string map(thuis);
    for (const char* naam : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        setenv(naam, map.c_str(), 1);

    if (!wxEntryStart(argc, argv))
        stop("the GUI toolkit could not start (run under xvfb-run)");
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxInitAllImageHandlers();
    {
        wxGUIEventLoop lus;
        wxEventLoopBase::SetActive(&lus);

        std::vector<double> bouw, getoond;
        for (int i = 0; i <= HERHALINGEN; ++i)
        {
            const double t0 = nu();
            auto* venster = new MorvikVensterDB(nullptr);
            const double t1 = nu();
            venster->Show();
            venster->Update();
            verwerkEvents(lus);
            const double t2 = nu();
            if (i > 0) // the first run draws and keeps the pictures
            {
                bouw.push_back(t1 - t0);
                getoond.push_back(t2 - t0);
            }
            venster->Destroy();
            verwerkEvents(lus);
        }
        std::printf("constructor:               %7.1f ms median of %d (target at most 300)\n", mediaan(bouw), HERHALINGEN);
        std::printf("constructor, shown, drawn: %7.1f ms median of %d\n", mediaan(getoond), HERHALINGEN);
        wxEventLoopBase::SetActive(nullptr);
    }
    wxEntryCleanup();
    if (!wxFileName::Rmdir(wxString::FromUTF8(map.c_str()), wxPATH_RMDIR_RECURSIVE))
        std::fprintf(stderr, "bench: %s was not removed\n", map.c_str());
    return 0;
}
