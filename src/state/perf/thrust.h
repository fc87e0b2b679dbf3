#pragma once

#include "common/side.h"
#include "state/markers.h"

// The numbers of the first three enums are those of the state files.
enum class TakeoffThrust { Full, Derate1, Derate2, Bump };
enum class ClimbThrust { Full, Derate1, Derate2 };
enum class N1LimitMode { Auto, GoAround, Continuous, Climb, Cruise };

// The thrust mode as the engine display announces it.
enum class N1LimitModeCode {
    None,
    Takeoff,
    Takeoff1,
    Takeoff2,
    ReducedTakeoff, // at an assumed temperature
    ReducedTakeoff1,
    ReducedTakeoff2,
    Climb,
    Climb1,
    Climb2,
    Cruise,
    GoAround,
    Continuous,
    QuietClimb,
    TakeoffBump,
    AutothrottleLimit,
};

inline constexpr double kNoAssumedTemperature = -100;

inline TakeoffThrust g_TakeoffThrustSelection = TakeoffThrust::Full;
inline ClimbThrust g_ClimbThrustSelection = ClimbThrust::Full;
inline double g_TakeoffDerateFraction1 = 0.9; // of the rating, for TO-1; only a state file changes the two
inline double g_TakeoffDerateFraction2 = 0.8;
inline double g_AssumedTemperature = kNoAssumedTemperature; // deg C
inline double g_TakeoffOat = kNoTemperature;                // deg C; without it there is no N1 limit
inline bool g_TakeoffOatFollowsSensor = true;

inline bool HasAssumedTemperature() { return g_AssumedTemperature > kNoAssumedTemperature; }

inline N1LimitMode g_N1LimitModeSelected = N1LimitMode::Auto; // on the N1 LIMIT page
inline N1LimitMode g_N1LimitMode = N1LimitMode::Climb;        // in force once takeoff thrust has ended; never Auto
inline N1LimitModeCode g_N1LimitModeCode = N1LimitModeCode::None;
inline bool g_ClimbThrustRequested = false; // ends takeoff thrust

// Percent N1.
inline PerSide<double> g_N1LimitEngine{kNoValue, kNoValue}; // of the mode in force
inline PerSide<double> g_GoAroundN1Limit{};
inline double g_ConN1Limit = 0;
inline double g_ClimbN1Reduced = 0; // the climb limit less the selected derate
inline double g_CruiseN1 = 0;       // shown as the cruise limit
inline double g_QuietClimbN1 = kNoValue;
