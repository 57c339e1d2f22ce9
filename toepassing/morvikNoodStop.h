#ifndef MORVIKNOODSTOP_H
#define MORVIKNOODSTOP_H

// What main runs when the orderly stop after a stop signal hangs: it ends
// the process. Called from another thread than the toolkit's.
namespace MorvikNoodStop
{
    void zet(void (*functie)());
    // A step of the orderly stop is done (a dialog ended, the main loop
    // left, the database stopped): the stop is not hanging.
    void voortgang();
    // The main loop has ended: what is left of the stop (the windows, the
    // database, the settings, the toolkit's own clearing up) waits for no
    // one, and a busy machine may take long over it without a step; only
    // the stop's overall limit still holds.
    void lusVoorbij();
}

#endif
