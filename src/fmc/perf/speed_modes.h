#pragma once

#include "fmc/perf/target_speed.h"
#include "state/act_mod_pair.h"

// The first half of the speed schedule: what the speed mode of a phase asks for, within PERF LIMITS where they apply.
TargetSpeed ClimbModeSpeed(const TargetSpeedQuery& query, Copy copy);
TargetSpeed CruiseModeSpeed(const TargetSpeedQuery& query, Copy copy);
TargetSpeed DescentModeSpeed(const TargetSpeedQuery& query, Copy copy);

constexpr double Subsonic(double mach) { return mach >= 1 ? 0.999 : mach; }
