#pragma once

#include "common/side.h"

// The flight path angle, in degrees, that the flight director shows for each kind of objective.

double PathForPitch(double pitchDeg);
double PathForVerticalSpeed(double fpm);
double PathForAltitude(double altitudeFt);

// What the thrust leaves for climbing, more or less as the speed needs correcting.
double PathForTakeoffSpeed(double speedKt);
double PathForClimbThrust(double n1Percent);
double PathForIdleDescent();

double MeanN1Limit();

// The FMC's figure, or the true one while it has none.
double GrossWeightKg();

// With the gear and the flaps as selected.
double DragLbf(double speedKt);

// What a go-around takes for a climb of 2000 ft/min, within each engine's limit.
PerSide<double> ReducedGoAroundN1();
