#pragma once

#include "common/enum_array.h"
#include "state/act_mod_pair.h"
#include "state/route/route_leg.h"

// A value that is still the default is shown in small characters.
struct SpeedLimit {
    double cas = 0; // kt
    double mach = 0;
    bool casIsDefault = true;
    bool machIsDefault = true;
};

struct SpeedLimits {
    SpeedLimit min{.cas = 100, .mach = 0.4};
    SpeedLimit max{.cas = 340, .mach = 0.82};
};

// PERF LIMITS, part of the PERF INIT modification.
inline ActModPair<EnumArray<LegPhase, SpeedLimits>> g_SpeedLimits;
inline constexpr int kDefaultTimeErrorToleranceS = 30;
inline ActModPair<int> g_TimeErrorTolerance{kDefaultTimeErrorToleranceS}; // s, at the RTA waypoint
inline ActModPair<bool> g_TimeErrorToleranceIsDefault{true};

inline double g_PerfLimitSpeedCeiling = 0; // kt; what the maxima of the present phase allow at the present altitude
