#ifndef PROGRAMMAKLAAR_H
#define PROGRAMMAKLAAR_H

#include "guitest.h"
#include "morvikKindProces.h"
#include "programmaProef.h"
#include "vensterBeheerder.h"

#include <gtest/gtest.h>

#include <string>

// The program has handled what the display sent it so far, its start and
// the first showing of its windows included: a window it opens at a key
// typed now comes only after that. Its first menu, opened with F10 at the
// main window and closed again with Escape (a menu is a window of its own,
// not managed, named as the program).
inline void wachtOpProgramma(const MorvikKindProces& kind, VensterBeheerder::XVenster hoofd)
{
    ASSERT_NE(hoofd, 0u) << kind.alles();
    const auto menu = [] {
        return ProgrammaProef::voerUit({"xdotool", "search", "--onlyvisible", "--name", "^morvik$"}, 120).uitvoer;
    };
    ASSERT_TRUE(menu().empty());
    ASSERT_EQ(ProgrammaProef::kode({"xdotool", "windowactivate", "--sync", std::to_string(hoofd), "key", "F10"}), 0);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return !menu().empty(); }, 60000)) << kind.alles();
    ASSERT_EQ(ProgrammaProef::kode({"xdotool", "key", "Escape"}), 0);
    ASSERT_TRUE(MorvikTest::wachtTot([&] { return menu().empty(); }, 60000)) << kind.alles();
}

#endif
