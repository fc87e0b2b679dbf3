#pragma once

#include <optional>

// One engine in a steady state. Lever positions are fractions, 0 idle to 1 full; their sign is ignored.

// Where the pressure or the temperature is left out, the standard atmosphere supplies it.
struct FlightCondition {
    double altitudeFt = 0;
    double casKt = 0;
    std::optional<double> pressure{}; // 1/16 hPa
    std::optional<double> oatC{};
};

// In percent.
double ComputeN1(double lever, const FlightCondition& condition);
double ComputeN2(double lever, const FlightCondition& condition);

// To within 1/2048 of the lever's travel.
double SolveLeverForN1(double n1, const FlightCondition& condition);

// In lbf.
double ComputeNetThrust(double n1, const FlightCondition& condition);
