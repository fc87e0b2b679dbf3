#pragma once

#include "common/enum_array.h"
#include "state/markers.h"

enum class VSpeed { V1, Vr, V2 };
enum class RunwayCondition { Dry, Wet, SkidResistant };

inline int g_TakeoffFlaps = kNoValue; // 1, 5, 10, 15 or 25
inline double g_TakeoffCg = kNoValue; // percent MAC
inline double g_TakeoffTrim = 0;      // units

inline EnumArray<VSpeed, double> g_TakeoffSpeed{kNoValue, kNoValue, kNoValue}; // kt
inline EnumArray<VSpeed, bool> g_TakeoffSpeedEntered{}; // selected or entered: no longer recomputed, and bugged

inline int g_RunwayWindDirection = kNoValue; // degrees
inline int g_RunwayWindSpeed = kNoValue;     // kt
inline double g_RunwaySlope = 0;             // percent, positive uphill
inline int g_RunwayHeading = kNoValue;       // degrees, as entered
inline bool g_RunwayHeadingFromRoute = true;
inline RunwayCondition g_RunwayCondition = RunwayCondition::Dry;

// Heights are ft above the runway.
inline constexpr int kDefaultAccelerationHeightFt = 1500;
inline constexpr int kDefaultThrustReductionHeightFt = 1500;

inline int g_AccelerationHeight = kDefaultAccelerationHeightFt;
inline bool g_AccelerationHeightIsDefault = true;
inline int g_ThrustReductionAltitude = kDefaultThrustReductionHeightFt; // a height; 1 and 5 stand for those flaps
inline bool g_ThrustReductionAltitudeIsDefault = true;
inline bool g_QuietClimbSelected = false;
inline int g_QuietClimbRestoreAltitude = 3000; // the height at which the cutback ends
