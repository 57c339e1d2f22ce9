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
}

#endif
