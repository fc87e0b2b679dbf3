/*
 * Declares the lookups for takeoff speeds, takeoff trim and Vref, with the conditions that a
 * takeoff speed depends on.
 */
#pragma once

#include <optional>

#include "state/perf/takeoff.h"
#include "variants/variant_profile.h"

// Takeoff and landing. Flaps are in degrees.

struct TakeoffConditions {
    double weightKg = 0;
    int flaps = 1;
    bool wet = false;
    bool shortFieldPackage = false;
    double altitudeFt = 0;
    double temperatureC = 15;
    // Slope and headwind change V1 only.
    double slopePercent = 0; // positive uphill
    // Negative for a tailwind; left empty, it adds nothing.
    std::optional<double> headwindKt = std::nullopt;
    int derateSteps = 0; // 1 for TO-1, 2 for TO-2
};

double TakeoffSpeedKt(const VariantProfile& variant, VSpeed speed, const TakeoffConditions& conditions);
double TakeoffTrimUnits(const VariantProfile& variant, double weightKg, double cgPercent);
double VrefKt(const VariantProfile& variant, double weightKg, int flaps, bool shortFieldPackage);
