#pragma once

#include "common/countdown.h"

// The autopilot's servos and its automatic trim.

inline double g_ElevatorCommand = 0; // degrees, opposite in sign to the simulator's deflection
inline int g_LastAileronCommand = 0; // the axis value last sent

inline bool g_ServoFastRate = false; // wider elevator steps just after a mode change
inline Countdown g_ServoFastRateTicks;

// An elevator that stays deflected is unloaded onto the stabiliser.
inline constexpr int kTrimIntervalTicks = Seconds(5);
inline Countdown g_ServoActivityTicks; // until the next look at the elevator
inline bool g_AutoTrimRequest = false;
inline bool g_PitchByTrim = false; // the pitch laws move the trim in place of the elevator
