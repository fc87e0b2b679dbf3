#pragma once

#include "common/side.h"

// The phases of the tests that the FMC times, and that the displays and lamps follow.
enum class AdiruTestPhase { Idle, Starting, FlagsShown, ValuesShown };

inline PerSide<AdiruTestPhase> g_IrsTestPhase{};
inline PerSide<AdiruTestPhase> g_AirDataTestPhase{};
inline bool g_AttitudeCompareFlag = false; // flashes while only one IRS gives its test values

// FMCS FIXED OUTPUTS steps through the thrust mode annunciations, one a second.
enum class SelfTestPhase { Idle, Cruise, Climb, Dashes, Continuous, Takeoff, GoAround };
inline SelfTestPhase g_CduSelfTestPhase = SelfTestPhase::Idle;

inline int g_FmcElapsedTicks = 0;
