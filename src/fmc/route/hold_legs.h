#pragma once

#include "state/route/route_leg.h"

inline constexpr double kShortestHoldLegNm = 3;

// At the leg's own speed, or else the holding speed for that altitude.
double PlannedHoldTasKt(const RouteLeg& leg, int altitudeFt);

// How far the aircraft gets in the hold's leg time, in the present wind.
double DistanceInLegTimeNm(const HoldRecord& hold, double tasKt);

// The same, but no less than the shortest leg.
double TimedHoldLegNm(const HoldRecord& hold, double tasKt);
