#pragma once

#include "common/countdown.h"
#include "common/side.h"

// Started by an outside program's throttle command; the autothrottle leaves that lever alone while it runs.
inline PerSide<Countdown> g_SdkThrottleHold{};
