#pragma once

#include "common/countdown.h"

// VNAV guidance: what the pitch channel and the autothrottle make of the FMC's profile.

inline constexpr double kNoPathDeviation = -100000;
inline constexpr double kNoTargetAltitudeSeen = -10000;

// What VNAV asks of the autothrottle.
enum class VnavThrustMode { None, Climb, Retard, Idle, Speed };

enum class VnavPathKind { None, SpeedAndLevel, PathDescent };

inline double g_VnavPathDeviation = kNoPathDeviation;      // ft above the path, filtered for guidance
inline double g_VnavPathDeviationShown = kNoPathDeviation; // smoothed again for the displays
inline Countdown g_PathDeviationSettleCountdown;           // the shown value creeps after a waypoint

// Degrees from the aircraft to the next altitude of the descent, negative downwards; 0 while there is none.
inline double g_VerticalBearing = 0;

inline double g_VnavTargetSpeed = 0; // kt when above 1, else Mach
inline VnavThrustMode g_VnavThrustMode = VnavThrustMode::None;
inline VnavPathKind g_VnavPathKind = VnavPathKind::None;
inline bool g_VnavOnAltitudeOrPath = false; // clear in VNAV SPD
inline bool g_VnavDescending = false;       // the target altitude is below the aircraft

inline bool g_VnavAltitudeLatched = false;                  // captured, until the target altitude changes
inline double g_TargetAltitudeSeen = kNoTargetAltitudeSeen; // ft: tells that change

inline bool g_VnavEarlyDescent = false;       // begun before the top of descent: DES NOW, ALT INTV
inline Countdown g_CruiseAltitudeChangeTicks; // keeps an early descent going for its first seconds

// An early descent, and the descent from one cruise level to another, go down at this rate; the early one until the
// aircraft has come this close below the path, or is above it.
inline constexpr double kCruiseDescentFpm = -1000;
inline constexpr double kPathJoinedFt = 20;

// From this count on, a slow descent gets thrust until it has recovered at idle.
inline constexpr int kVnavUnderspeedLatchTicks = 18;

inline int g_VnavUnderspeedTicks = 0;
inline int g_VnavIdleTicks = 0; // with both engines at idle; -1 while well below the target speed
inline bool g_VnavRetardPending = false;
inline bool g_DescentOverspeedActive = false; // an overspeed has made a speed descent of the path
