#pragma once

#include "common/countdown.h"

// Take-off and go-around guidance.

enum class TogaTakeoffPhase { None, Below60Knots, Rolling, PitchUp, Speed };
enum class GoAroundPhase { None, PitchUp, Speed };

// Higher or later than this, the take-off is over.
inline constexpr double kTakeoffEndsHeightFt = 2000;
inline constexpr int kTakeoffEndsTicks = Seconds(150);

inline TogaTakeoffPhase g_TogaTakeoffPhase = TogaTakeoffPhase::None;
inline GoAroundPhase g_GoAroundPhase = GoAroundPhase::None;

inline bool g_TogaIsGoAround = false;
inline bool g_GoAroundFullThrust = false;  // TO/GA was pressed a second time
inline bool g_TogaArmedForTakeoff = false; // pressed above 80 kt: the bars appear by themselves
inline bool g_TogaSpeedFromMcp = false;    // a new speed was dialled in the take-off climb

inline Countdown g_TogaHoldTicks; // the switch is ignored meanwhile

// After a go-around the FMC leaves out its approach speed limit while this runs.
inline Countdown g_TakeoffSpeedWindowCountdown;
