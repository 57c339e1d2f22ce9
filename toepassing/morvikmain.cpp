// The program's entry point. The GTK toolkit cannot start without a
// display, not even to print its usage, so main reads the command line
// first: -h and -v are answered here; the server and no-window modes get a
// private Xvfb when no display is there, on which every question is
// answered No or Cancel; a windowed start without a display ends with a
// pointer to those modes.

#include "desktopDialoogWeigeraar.h"
#include "desktopPriveScherm.h"
#include "morvikOpdrachtRegel.h"
#include "morvikNoodStop.h"
#include "morvikbase.h"

#include <wx/app.h>
#include <wx/init.h>

#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <pthread.h>
#include <unistd.h>

namespace
{
    // Static, so that an exit() from inside the toolkit still ends the
    // server (its death signal covers a crash).
    DesktopPriveScherm priveScherm;
    // Set by whichever end comes first: the orderly one or the forced one.
    std::atomic<bool> eindeBegonnen{false};

    // The orderly stop after a signal hangs (a dialog we cannot reach): the
    // private display goes and the process ends at once.
    void noodStop()
    {
        if (eindeBegonnen.exchange(true))
            return;
        std::fputs("Morvik: the orderly stop took too long; Morvik ends now.\n", stderr);
        priveScherm.stop();
        std::_Exit(1);
    }
}

int main(int argc, char** argv)
{
    // A stop signal waits until OnInit has the toolkit's handlers in place,
    // so that even an early one ends the program in order (the private
    // display included).
    sigset_t stopSignalen;
    sigemptyset(&stopSignalen);
    for (int signaal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&stopSignalen, signaal);
    pthread_sigmask(SIG_BLOCK, &stopSignalen, nullptr);

    // Arguments are read in the user's character set, as the toolkit will.
    std::setlocale(LC_CTYPE, "");

    MorvikOpdrachtRegel regel;
    switch (regel.lees(argc, argv))
    {
    case MorvikOpdrachtRegel::BEANTWOORD:
        return 0;
    case MorvikOpdrachtRegel::FOUT:
        return 1;
    case MorvikOpdrachtRegel::DOORGAAN:
        break;
    }

    MorvikNoodStop::zet(noodStop);
    std::unique_ptr<DesktopDialoogWeigeraar> weigeraar;
    if (!DesktopPriveScherm::heeftBeeldscherm())
    {
        if (!regel.isTerminalModus())
        {
            std::fputs("Morvik: no display was found. Without a display, start Morvik with -a address[:port] "
                       "to serve a database, or with -nw to run it without a window.\n",
                       stderr);
            return 1;
        }
        std::string fout;
        switch (priveScherm.start(fout))
        {
        case DesktopPriveScherm::GEEN_XVFB:
            std::fputs("Morvik: no display was found, and Morvik needs Xvfb to run without one: install the package xvfb.\n",
                       stderr);
            return 2;
        case DesktopPriveScherm::MISLUKT:
            std::fprintf(stderr, "Morvik: no display was found, and a private display could not be started: %s\n",
                         fout.c_str());
            return 2;
        case DesktopPriveScherm::GESTART:
            break;
        }
        priveScherm.gebruik();
        MorvikApplikatie::zetZonderGebruiker(true);
        weigeraar = std::make_unique<DesktopDialoogWeigeraar>();
    }

    wxApp::SetInitializerFunction(wxCreateApp);
    int resultaat = wxEntry(argc, argv);
    if (eindeBegonnen.exchange(true))
    {
        // The forced stop is under way on its own thread.
        for (;;)
            pause();
    }
    weigeraar.reset();
    priveScherm.stop();
    // A start refused by OnInit comes back as -1.
    return resultaat < 0 ? 1 : resultaat;
}
