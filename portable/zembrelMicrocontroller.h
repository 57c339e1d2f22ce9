#ifndef ZEMBRELMICROCONTROLLER_H
#define ZEMBRELMICROCONTROLLER_H

#include <cstdint>

class ZembrelRTOS;

// The processor the portable library runs on, with the scheduler it runs
// under (not owned) and its clock frequency. The order of the virtual
// operations is fixed: the destructor, the two multiply-accumulates, then
// the two power operations.
class ZembrelMicrocontroller
{
public:
    ZembrelMicrocontroller(ZembrelRTOS* rtos, uint32_t klokFrequentie);
    ZembrelMicrocontroller(const ZembrelMicrocontroller&) = delete;
    ZembrelMicrocontroller& operator=(const ZembrelMicrocontroller&) = delete;

    virtual ~ZembrelMicrocontroller();
    // *som := *som + a x b, kept to 16 bits.
    virtual void vermenigvuldigEnTelOp(int16_t a, int16_t b, int16_t* som) = 0;
    // *som := a x b + *som.
    virtual void vermenigvuldigEnTelOpFloat(float a, float b, float* som) = 0;
    // 4th: puts the processor in its power-saving mode.
    virtual void gaInSpaarstand() = 0;
    // 5th: wakes it up from there.
    virtual void wordWakker() = 0;

    ZembrelRTOS* geefRTOS() const { return rtos; }
    uint32_t geefKlokFrequentie() const { return klokFrequentie; }

protected:
    ZembrelRTOS* rtos;
    uint32_t klokFrequentie;
};

#endif
