/*
 * One atomic flag shared by all threads; nothing here clears it.
 */
#include "desktopStopVerzoek.h"

#include <atomic>

namespace
{
    std::atomic<bool> gevraagd{false};
}

void DesktopStopVerzoek::zet()
{
    gevraagd.store(true);
}

bool DesktopStopVerzoek::isGezet()
{
    return gevraagd.load();
}
