#pragma once

#include "common/countdown.h"
#include "common/side.h"

inline int g_VcPushMode = 0; // 0 to 4; the higher, the less often changed values are written

// The 3D variables are registered again on every sixth tick while it runs.
inline constexpr int kVcRegisterTicks = 54;
inline Countdown g_VcRegisterCountdown{kVcRegisterTicks};

inline int g_HudCombinerPosition = 100; // 0 stowed to 100 deployed
// Where the link last put the combiner; the head-up display in the 3D cockpit goes by what the model shows.
inline int g_VcHudCombinerPosition = 100;

// Where the link last put each chronograph's second hand, in seconds; an outside program reads it there.
inline PerSide<int> g_VcChronographSecond{};
