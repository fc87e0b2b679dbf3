#pragma once

#include "state/route/route_leg.h"

// Along the path as it is flown, arcs included.
double LegDistanceNm(const RouteLeg* from, const RouteLeg* to); // 0 when either is null
// Whether the leg may be flown along a circle. Into any other leg, LegDistanceNm is the great circle from fix to fix,
// which is never below nothing.
inline bool MayFollowAnArc(const RouteLeg& leg) {
    return leg.pathType == PathType::TurnArc || leg.pathType == PathType::DmeArc || leg.pathType == PathType::RadiusArc;
}
double DistanceToActiveWaypointNm();
const RouteLeg* ActiveWaypointLeg(); // of the guidance copy, which that distance is measured to; null when none
double RouteDistanceToRunwayNm(double distanceToFirstLegNm);
