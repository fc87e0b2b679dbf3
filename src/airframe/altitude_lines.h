/*
 * Gives the optimum and the maximum altitude in feet for a body, winglets and weight.
 */
#pragma once

#include "variants/variant_profile.h"

inline constexpr double kCeilingFt = 41000;

// With both engines running.
double OptimumAltitudeFt(BodyLength body, bool winglets, double weightLb, int costIndex);
double MaximumAltitudeFt(BodyLength body, bool winglets, double weightLb);
