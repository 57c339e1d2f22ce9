#ifndef ZEMBRELRTOS_H
#define ZEMBRELRTOS_H

#include <cstdint>

// The scheduler the portable library runs under. On an embedded target these
// operations reach the real-time kernel; the desktop build gives them no
// meaning (see SimpelRTOS). The order of the virtual operations is fixed:
// the ten operations below, then the destructor.
class ZembrelRTOS
{
public:
    ZembrelRTOS() = default;
    ZembrelRTOS(const ZembrelRTOS&) = delete;
    ZembrelRTOS& operator=(const ZembrelRTOS&) = delete;

    // 1st: starts the scheduling of the tasks.
    virtual void startPlanner() = 0;
    // 2nd: takes the scheduler's lock; true when it was taken.
    virtual bool vergrendel() = 0;
    // 3rd: gives the scheduler's lock back; true when it was held.
    virtual bool ontgrendel() = 0;
    // 4th: lets the other tasks run.
    virtual void geefProcessorVrij() = 0;
    // 5th: suspends the calling task for a number of ticks.
    virtual void wachtTikken(uint16_t tikken) = 0;
    // 6th and 7th: switch the interrupts off and on again.
    virtual void onderbrekingenUit() = 0;
    virtual void onderbrekingenAan() = 0;
    // 8th: waits for a time; returns the ticks it waited.
    virtual uint16_t wachtTijd(uint32_t milliseconden, uint32_t seconden = 0, uint32_t minuten = 0) = 0;
    // 9th: the number of ticks of a time.
    virtual uint16_t naarTikken(uint32_t milliseconden, uint32_t seconden, uint32_t minuten) = 0;
    // 10th: the longest wait the scheduler can express, in ticks.
    virtual uint16_t geefMaximumTikken() = 0;
    virtual ~ZembrelRTOS();
};

#endif
