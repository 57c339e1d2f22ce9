// One idle pass of the main window's update rules: every tool of the tool
// bars and every item of the nine menus asks its rule, as on each idle
// pass and each menu opening. Prints the median of 50 passes against the
// target of 2 ms. Run by hand under xvfb-run.

#include "MorvikVensterDB.h"
#include "benchHulp.h"

#include <wx/menu.h>

#include <cstdio>
#include <vector>

using namespace benchHulp;

int main(int argc, char** argv)
{
    return metLus(argc, argv, true, [](wxEventLoopBase& lus, MorvikApplikatie&, const std::string&) {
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
        std::printf("one update pass, tool bars and all menus: %6.3f ms median of 50 (target at most 2)\n",
                    mediaan(tijden));
        venster->Destroy();
        verwerkEvents(lus);
    });
}
