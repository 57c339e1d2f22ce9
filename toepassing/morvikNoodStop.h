#ifndef MORVIKNOODSTOP_H
#define MORVIKNOODSTOP_H

// What main runs when the orderly stop after a stop signal takes too long:
// it ends the process. Called from another thread than the toolkit's.
namespace MorvikNoodStop
{
    void zet(void (*functie)());
}

#endif
