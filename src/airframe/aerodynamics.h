#pragma once

#include "variants/variant_profile.h"

// Of the clean aircraft in level flight.
double CleanDragLbf(const VariantProfile& variant, double altitudeFt, double casKt, double weightLb);

// Meant for 20000 ft and above.
double LowSpeedBuffetMach(const VariantProfile& variant, double altitudeFt, double weightLb);
double HighSpeedBuffetMach(const VariantProfile& variant, double altitudeFt, double weightLb);
