/*
 * Keeps the two registered pointers in file-local variables; each setter replaces its own without
 * deleting the old object, and nullptr clears it.
 */
#include "zembrelPlatform.h"

namespace
{
    ZembrelMicrocontroller* huidigeProcessor = nullptr;
    ZembrelRTOS* huidigeRTOS = nullptr;
}

void zetHuidigeProcessor(ZembrelMicrocontroller* processor)
{
    huidigeProcessor = processor;
}

void zetHuidigeRTOS(ZembrelRTOS* rtos)
{
    huidigeRTOS = rtos;
}

ZembrelMicrocontroller* geefHuidigeProcessor()
{
    return huidigeProcessor;
}

ZembrelRTOS* geefHuidigeRTOS()
{
    return huidigeRTOS;
}
