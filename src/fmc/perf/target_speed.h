#pragma once

#include <optional>

#include "nav/air_data.h"
#include "state/autoflight/flight_phase.h"
#include "state/perf/speed_reason.h"

enum class SpeedPurpose {
    Guidance,
    PageView, // by the modified values of a page whose modification is pending
    Prediction,
};

struct TargetSpeedQuery {
    SpeedPurpose purpose = SpeedPurpose::Guidance;
    FlightPhase phase = FlightPhase::Preflight;
    double weightKg = 0;
    Air air = {};
    double heightFt = 0; // above the ground

    // For predictions only.
    const RouteLeg* leg = nullptr;
    int cruiseAltitudeFt = 0;
    bool nearRules = false; // anticipate the descent's speed restriction and obey its leg constraints
    // The active route's first runway leg, or none, when the caller has found it already: a prediction asks at every
    // step of a route that does not change meanwhile.
    std::optional<const RouteLeg*> runwayLeg = std::nullopt;
    const SpeedConverter* speeds = nullptr; // for the air, when the caller has one at hand
};

struct TargetSpeed {
    double speed = 0; // kt, or Mach below 1
    SpeedReason reason = SpeedReason::None;
};

TargetSpeed ComputeTargetSpeed(const TargetSpeedQuery& query);

// For the aircraft where it is now, at the active gross weight.
TargetSpeedQuery PresentSpeedQuery(SpeedPurpose purpose, FlightPhase phase);

constexpr bool IsMachSpeed(double speed) { return speed <= 2; }
inline double SpeedAsCas(double speed, const Air& air) { return IsMachSpeed(speed) ? MachToCas(speed, air) : speed; }
