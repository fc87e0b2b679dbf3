#pragma once

#include <optional>

#include "fmc/perf/prediction/point_mass.h"
#include "state/perf/speed_reason.h"
#include "state/route/route_leg.h"

// How the aircraft of a run makes for an altitude and a speed.
struct FlightMotion {
    double n1 = 0;
    double verticalSpeed = 0;
    double acceleration = 0; // only its size counts: the speed always goes towards the target
    bool zooming = false;    // trades speed for height
};

// A descent at a set rate is flown so whatever the leg.
FlightMotion MotionTowards(const PointMass& aircraft, const RouteLeg* leg, double targetFt, double targetCas,
                           std::optional<double> descentFpm = std::nullopt);

// What a climb at a constant Mach number takes off the acceleration, at the altitude that the step has reached.
double MachClimbAcceleration(const FlightMotion& motion, SpeedReason reason);
