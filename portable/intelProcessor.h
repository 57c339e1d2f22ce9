#ifndef INTELPROCESSOR_H
#define INTELPROCESSOR_H

#include "zembrelMicrocontroller.h"

// The desktop's processor: a 1 GHz clock and plain arithmetic.
class IntelProcessor : public ZembrelMicrocontroller
{
public:
    static constexpr uint32_t KLOKFREQUENTIE = 1000000000u;

    explicit IntelProcessor(ZembrelRTOS* rtos);
    ~IntelProcessor() override;

    // Wraps around at 16 bits, as the 16-bit accumulator of a DSP does.
    void vermenigvuldigEnTelOp(int16_t a, int16_t b, int16_t* som) override;
    void vermenigvuldigEnTelOpFloat(float a, float b, float* som) override;
    // Nothing to do on a desktop.
    void gaInSpaarstand() override;
    void wordWakker() override;
};

#endif
