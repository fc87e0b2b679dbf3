#pragma once

#include "common/countdown.h"
#include "common/side.h"

// The stabiliser trim pointer moves towards its place at the trim motor's speed. It is in the 2D quadrant's pixels.
inline double g_StabTrimIndication = 0;
inline double g_StabTrimIndicationPrevious = 0;
inline double g_StabTrimIndicator = 0; // the same for the 3D cockpit and the SDK

// These follow the rudder on the ground.
inline double g_YawDamperIndication = 0; // the 2D needle, -4 to 4
inline double g_YawDamperIndicator = 0;  // the same for the 3D cockpit, 0 to 20

// An engine start is indicated along fixed profiles, and then settles onto the simulator's values.
inline constexpr double kEngineStartSeconds = 64;

inline PerSide<double> g_EngineStartProgress{kEngineStartSeconds, kEngineStartSeconds};
inline PerSide<Countdown> g_EngineSettleCountdown{};
