#include "intelProcessor.h"

IntelProcessor::IntelProcessor(ZembrelRTOS* rtos)
    : ZembrelMicrocontroller(rtos, KLOKFREQUENTIE)
{
}

IntelProcessor::~IntelProcessor() = default;

void IntelProcessor::vermenigvuldigEnTelOp(int16_t a, int16_t b, int16_t* som)
{
    // The product of two 16-bit values fits 32 bits; the wrap to 16 bits is
    // done on the unsigned value so that it is defined behaviour.
    const int32_t resultaat = static_cast<int32_t>(*som) + static_cast<int32_t>(a) * static_cast<int32_t>(b);
    const uint16_t laag = static_cast<uint16_t>(static_cast<uint32_t>(resultaat) & 0xFFFFu);
    *som = static_cast<int16_t>(laag >= 0x8000u ? static_cast<int32_t>(laag) - 0x10000 : static_cast<int32_t>(laag));
}

void IntelProcessor::vermenigvuldigEnTelOpFloat(float a, float b, float* som)
{
    *som = a * b + *som;
}

void IntelProcessor::gaInSpaarstand()
{
}

void IntelProcessor::wordWakker()
{
}
