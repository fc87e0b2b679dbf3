#pragma once

#include "nav/air_data.h"

// One engine in a steady state. Lever positions are fractions, 0 idle to 1 full; their sign is ignored.

// In percent.
double ComputeN1(double lever, double casKt, const Air& air);
double ComputeN2(double lever, double casKt, const Air& air);

// To within 1/2048 of the lever's travel.
double SolveLeverForN1(double n1, double casKt, const Air& air);

// In lbf.
double ComputeNetThrust(double n1, double casKt, const Air& air);
