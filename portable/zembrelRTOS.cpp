#include "zembrelRTOS.h"

// Defined here so that the class's virtual table has one home.
ZembrelRTOS::~ZembrelRTOS() = default;
