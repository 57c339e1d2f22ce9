/*
 * Fulfils the scheduler interface without blocking: the locks report success and hold nothing,
 * waits return at once, and each duration counts as one tick.
 */
#include "simpelRTOS.h"

SimpelRTOS::SimpelRTOS(uint32_t /*tikFrequentie*/, uint32_t /*aantalTaken*/)
{
}

void SimpelRTOS::startPlanner()
{
}

bool SimpelRTOS::vergrendel()
{
    return true;
}

bool SimpelRTOS::ontgrendel()
{
    return true;
}

void SimpelRTOS::geefProcessorVrij()
{
}

void SimpelRTOS::wachtTikken(uint16_t /*tikken*/)
{
}

void SimpelRTOS::onderbrekingenUit()
{
}

void SimpelRTOS::onderbrekingenAan()
{
}

uint16_t SimpelRTOS::wachtTijd(uint32_t milliseconden, uint32_t seconden, uint32_t minuten)
{
    // Both calls are virtual; here 5000 ms gives 1 tick, no delay and a return of 1.
    const uint16_t tikken = naarTikken(milliseconden, seconden, minuten);
    wachtTikken(tikken);
    return tikken;
}

uint16_t SimpelRTOS::naarTikken(uint32_t /*milliseconden*/, uint32_t /*seconden*/, uint32_t /*minuten*/)
{
    return 1;
}

uint16_t SimpelRTOS::geefMaximumTikken()
{
    return 0x7FFF;
}

SimpelRTOS::~SimpelRTOS() = default;
