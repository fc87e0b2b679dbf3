#pragma once

#include "state/perf/profile.h"

// Feet above the VNAV path; 0 where there is none. It also notes which step of the profile the aircraft is in.
double ComputeVnavPathDeviation();

// The height of the path that a step of the profile holds, that far before the fix of the step's leg.
double PathAltitudeFt(const PredictionPoint& step, double distanceToFixNm);
