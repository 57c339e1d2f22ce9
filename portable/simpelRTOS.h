#ifndef SIMPELRTOS_H
#define SIMPELRTOS_H

#include "zembrelRTOS.h"

// The desktop's scheduler: the operating system schedules, so every
// operation is a stand-in with a harmless answer.
class SimpelRTOS : public ZembrelRTOS
{
public:
    // Both values are 0 in the desktop application base; nothing of them is kept.
    SimpelRTOS(uint32_t tikFrequentie, uint32_t aantalTaken);

    void startPlanner() override;
    bool vergrendel() override;
    bool ontgrendel() override;
    void geefProcessorVrij() override;
    void wachtTikken(uint16_t tikken) override;
    void onderbrekingenUit() override;
    void onderbrekingenAan() override;
    // Asks naarTikken for the ticks, hands them to wachtTikken and returns them.
    uint16_t wachtTijd(uint32_t milliseconden, uint32_t seconden = 0, uint32_t minuten = 0) override;
    // Always 1.
    uint16_t naarTikken(uint32_t milliseconden, uint32_t seconden, uint32_t minuten) override;
    // 32767 (0x7FFF).
    uint16_t geefMaximumTikken() override;
    ~SimpelRTOS() override;
};

#endif
