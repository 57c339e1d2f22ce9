// One idle pass of the main window's update rules: every tool of the tool
// bars and every item of the nine menus asks its rule, as on each idle
// pass and each menu opening. Prints the median of 50 passes against the
// target of 2 ms. Run by hand under xvfb-run.

#include "MorvikVensterDB.h"
#include "morvikbase.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
    double nu()
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    void stop(const char* waarom)
    {
        std::fprintf(stderr, "bench: %s\n", waarom);
        std::exit(1);
    }
}

int main(int argc, char** argv)
{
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
        auto* venster = new MorvikVensterDB(nullptr);
        venster->Show();
        while (lus.Pending())
            lus.Dispatch();

        wxMenuBar* balk = venster->GetMenuBar();
        std::vector<double> tijden;
        for (int i = 0; i <= 50; ++i)
        {
            const double t0 = nu();
            venster->UpdateWindowUI(wxUPDATE_UI_RECURSE);
            for (size_t m = 0; m < balk->GetMenuCount(); ++m)
                balk->GetMenu(m)->UpdateUI(venster);
            if (i > 0)
                tijden.push_back(nu() - t0);
        }
        std::sort(tijden.begin(), tijden.end());
        std::printf("one update pass, tool bars and all menus: %6.3f ms median of 50 (target at most 2)\n",
                    tijden[tijden.size() / 2]);
        venster->Destroy();
        while (lus.Pending())
            lus.Dispatch();
        wxTheApp->ProcessIdle();
        wxEventLoopBase::SetActive(nullptr);
    }
    wxEntryCleanup();
    if (!wxFileName::Rmdir(wxString::FromUTF8(map.c_str()), wxPATH_RMDIR_RECURSIVE))
        std::fprintf(stderr, "bench: %s was not removed\n", map.c_str());
    return 0;
}
