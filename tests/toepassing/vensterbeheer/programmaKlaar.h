#ifndef PROGRAMMAKLAAR_H
#define PROGRAMMAKLAAR_H

#include "guitest.h"
#include "morvikKindProces.h"
#include "programmaProef.h"
#include "vensterBeheerder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// The menus on show, one window id a line; empty when none is. A menu is a
// window of its own, not managed, named as the program; so is a tooltip,
// which stays on show while the pointer rests on its tool.
inline std::string getoondMenu()
{
    std::istringstream vensters(
        ProgrammaProef::voerUit({"xdotool", "search", "--onlyvisible", "--name", "^morvik$"}, 120).uitvoer);
    std::string menus;
    for (std::string venster; std::getline(vensters, venster);)
    {
        const std::vector<std::string> soorten = VensterBeheerder::soorten(std::stoul(venster));
        if (std::find(soorten.begin(), soorten.end(), "_NET_WM_WINDOW_TYPE_TOOLTIP") == soorten.end())
            menus += venster + "\n";
    }
    return menus;
}

// The program has handled what the display sent it so far, its start and
// the first showing of its windows included: a window it opens at a key
// typed now comes only after that. Its first menu, opened with F10 at the
// main window and closed again with Escape.
inline void wachtOpProgramma(const MorvikKindProces& kind, VensterBeheerder::XVenster hoofd)
{
    ASSERT_NE(hoofd, 0u) << kind.alles();
    ASSERT_TRUE(getoondMenu().empty());
    ASSERT_EQ(ProgrammaProef::kode({"xdotool", "windowactivate", "--sync", std::to_string(hoofd), "key", "F10"}), 0);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !getoondMenu().empty(); }, 60000)) << kind.alles();
    ASSERT_EQ(ProgrammaProef::kode({"xdotool", "key", "Escape"}), 0);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return getoondMenu().empty(); }, 60000)) << kind.alles();
}

#endif
