#pragma once

#include <optional>

#include "fmc/perf/prediction/point_mass.h"
#include "state/perf/profile.h"

inline constexpr double kProfileStepSeconds = 3;

// What a step of the descent profile starts from, besides the aircraft itself.
struct ProfileSituation {
    double cruiseAltitudeFt = 0;
    bool nearTheGround = false;
    std::optional<double> finalPathTailwindKt; // only on the final approach
    double previousN1 = 0;                     // 0 before the first step
    double previousVerticalSpeed = 0;
};

// Flies one step backwards in time, towards its ceiling and its target speed. Fills in how it is flown, and the
// altitude and the speed at its end.
void FlyProfileStep(const PointMass& aircraft, const ProfileSituation& situation, PredictionPoint& step);
