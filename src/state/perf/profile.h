#pragma once

#include <cstddef>
#include <vector>

#include "state/markers.h"
#include "state/nav/lat_lon.h"
#include "state/perf/speed_reason.h"
#include "state/route/route_leg.h"

// How a step of the descent profile is flown.
enum class ProfileSegment {
    None,
    ClimbAccelerating,
    ClimbDecelerating,
    Climb,
    IdleAccelerating,
    IdleDecelerating,
    Idle,
    FinalPath,
    Level,
    LevelAccelerating,
    LevelDecelerating,
    Geometric,
};

// Three seconds of the descent. The profile is integrated backwards, so a step starts at the end that is nearer to the
// destination. Altitudes are ft, distances nm, speeds kt; a target of 1 or less is a Mach number.
//
// A step takes whole cache lines, and its first line holds what the finishing passes read of every step and what the
// looks along the profile compare: each pass then reads one line a step. The second build of a run finds the table long
// out of the caches, and has to fetch every line that it reads.
struct alignas(64) PredictionPoint {
    LegTag tag = LegTag::None; // of the leg being flown; None between the last leg and the destination
    ProfileSegment segment = ProfileSegment::None;
    SpeedReason reason = SpeedReason::None;
    double altitude = 0;
    double cas = 0;
    double targetCas = 0;
    double rawTarget = 0; // as its source gave it
    double smoothedTarget = 0;
    double distanceFromFix = kNoValue;

    double legConstraintAltitude = kNoAltitude;
    double ceiling = kNoValue;
    double distanceFromDestination = kNoValue;
    double pathAngle = 0;     // degrees, negative in descent
    double verticalSpeed = 0; // ft/min
    LatLon fix;

    double stepStartAltitude = 0;
    double tas = 0;
    double acceleration = 0; // kt/s

    double weight = 0; // kg
    double n1Percent = 0;
    double thrust = 0;      // lbf, both engines
    double drag = 0;        // lbf
    double temperature = 0; // deg C
    double energyBracket = 0;
    double energyFactor = 0;
};
static_assert(offsetof(PredictionPoint, distanceFromFix) + sizeof(double) <= 64);

inline constexpr int kMaxPredictionPoints = 2400;

inline std::vector<PredictionPoint> g_PredictionTable; // from the destination back to the top of descent
inline LegTag g_TopOfDescentLeg = LegTag::None;

// The step that the aircraft is in.
inline int g_VnavPathPointIndex = kNoValue;
inline double g_VnavPathAngle = 0; // degrees
inline ProfileSegment g_VnavPathSegment = ProfileSegment::None;
