#pragma once

#include "state/route/route_leg.h"

// Along the path as it is flown, arcs included.
double LegDistanceNm(const RouteLeg* from, const RouteLeg* to); // 0 when either is null
double DistanceToActiveWaypointNm();
const RouteLeg* ActiveWaypointLeg(); // of the guidance copy, which that distance is measured to; null when none
double RouteDistanceToRunwayNm(double distanceToFirstLegNm);
