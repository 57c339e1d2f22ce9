#ifndef DESKTOPSTOPVERZOEK_H
#define DESKTOPSTOPVERZOEK_H

// The program has been asked to stop now (a stop signal). Loops of our own
// that wait for something (a worker, a transfer, a user's choice) look at
// it and end as a Cancel would, so that the stop is never held up by a loop
// it cannot see. Safe to ask from any thread.
namespace DesktopStopVerzoek
{
    void zet();
    bool isGezet();
}

#endif
