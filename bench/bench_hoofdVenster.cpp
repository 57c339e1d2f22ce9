// Building the main window: the constructor alone, and the constructor
// with showing the window and handling its events until it is drawn.
// Prints the median of five runs of each (after one to warm up) against the
// target of 300 ms for the constructor. Run by hand under xvfb-run.

#include "MorvikVensterDB.h"
#include "benchHulp.h"

#include <cstdio>
#include <vector>

using namespace benchHulp;

namespace
{
    const int HERHALINGEN = 5;
}

int main(int argc, char** argv)
{
    return metLus(argc, argv, true, [](wxEventLoopBase& lus, MorvikApplikatie&, const std::string&) {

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
    });
}
