#pragma once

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
struct PredictionPoint {
    // At the front, what the finishing steps read of every step: their passes over the table then read less memory.
    LegTag tag = LegTag::None; // of the leg being flown; None between the last leg and the destination
    ProfileSegment segment = ProfileSegment::None;
    SpeedReason reason = SpeedReason::None;
    double altitude = 0;
    double legConstraintAltitude = kNoAltitude;
    double ceiling = kNoValue;
    double distanceFromFix = kNoValue;
    double distanceFromDestination = kNoValue;
    double pathAngle = 0;     // degrees, negative in descent
    double verticalSpeed = 0; // ft/min
    double rawTarget = 0;     // as its source gave it
    double targetCas = 0;
    double smoothedTarget = 0;
    double cas = 0;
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

inline constexpr int kMaxPredictionPoints = 2400;

inline std::vector<PredictionPoint> g_PredictionTable; // from the destination back to the top of descent
inline LegTag g_TopOfDescentLeg = LegTag::None;

// The step that the aircraft is in.
inline int g_VnavPathPointIndex = kNoValue;
inline double g_VnavPathAngle = 0; // degrees
inline ProfileSegment g_VnavPathSegment = ProfileSegment::None;
