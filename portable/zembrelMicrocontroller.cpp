#include "zembrelMicrocontroller.h"

ZembrelMicrocontroller::ZembrelMicrocontroller(ZembrelRTOS* rtos, uint32_t klokFrequentie)
    : rtos(rtos), klokFrequentie(klokFrequentie)
{
}

// Defined here so that the class's virtual table has one home.
ZembrelMicrocontroller::~ZembrelMicrocontroller() = default;
