#pragma once

#include "common/countdown.h"
#include "common/side.h"

// The self-tests that a NAV control head's TEST switch starts. The instruments show fixed deviations and flags by the
// time that is left.
inline PerSide<Countdown> g_VorTestTimer{};
inline PerSide<Countdown> g_IlsTestTimer{};
inline PerSide<bool> g_NavTestIsIls{}; // which of the two was started last
