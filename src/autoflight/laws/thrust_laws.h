#pragma once

#include "common/side.h"

// Moves the lever of each running engine towards the one that gives its N1.
void AutothrottleN1Law(PerSide<double> targetN1Percent);

// Moves both levers to hold a speed in knots, or a Mach number.
void AutothrottleSpeedLaw(double speed, bool speedIsIas);

// The steady N1 of a lever position, here and now.
double N1AtLever(double lever);
