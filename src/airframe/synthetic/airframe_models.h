#pragma once

#include "state/perf/takeoff.h"
#include "variants/airframes.h"

// The cells of the airframe's tables. The reference data are those of the 737-BBJ3. Klb are thousands of pounds.

double ModelDragLbf(const Airframe& airframe, double casKt, double altitudeFt, double weightKlb);
double ModelLowSpeedBuffetMach(double altitudeFt, double weightKlb);
double ModelHighSpeedBuffetMach(double altitudeFt, double weightKlb);
double ModelEconMach(double altitudeFt, double costIndex, double weightKlb);

double ModelTakeoffSpeedKt(const Airframe& airframe, VSpeed speed, bool wet, double flaps, double weightKg);
double ModelThinAirIncrementKt(VSpeed speed, double temperatureC, double altitudeFt);

// The same for every variant, flap setting and weight.
inline constexpr double kModelShortFieldIncrementKt = -1;
