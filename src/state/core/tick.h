#pragma once

#include "common/countdown.h"
#include "state/sim/link.h"

// Until then, a switch or a frequency that changes was loaded, not set by the crew.
inline constexpr int kStartUpTicks = 100;

inline int g_TickCount = 0;   // since the module was loaded
inline int g_SystemCycle = 0; // 0 to 18, one step every fifth tick; the systems spread their slow work over it

inline Countdown g_StartupCountdown{54}; // holds back the APU logic and the ambient sounds

inline ViewKind g_TickView = ViewKind::Outside;
inline ViewKind g_TickViewPrevious = ViewKind::Outside;

// Kept by the ambient sound timer, which goes on when the ticks do not.
inline int g_SimStalledRuns = 0; // since the simulator's tick counter last moved
inline int g_TickCountAtAmbientRun = 0;
