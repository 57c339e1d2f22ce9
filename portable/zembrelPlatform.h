#ifndef ZEMBRELPLATFORM_H
#define ZEMBRELPLATFORM_H

class ZembrelMicrocontroller;
class ZembrelRTOS;

// The process-wide current processor and scheduler, so that code of the
// portable library can reach its platform. The desktop application base
// registers its own two objects as the last step of its constructor; the
// registration does not own them.
void zetHuidigeProcessor(ZembrelMicrocontroller* processor);
void zetHuidigeRTOS(ZembrelRTOS* rtos);

// The registered objects, or nullptr before registration.
ZembrelMicrocontroller* geefHuidigeProcessor();
ZembrelRTOS* geefHuidigeRTOS();

#endif
