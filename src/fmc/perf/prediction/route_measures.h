#pragma once

#include <optional>

#include "state/route/route_leg.h"

// Distances along the active route, and the airport at its end.

// The threshold that stands for the destination, unless its place is unknown.
std::optional<LatLon> DestinationThreshold();

// Of the airport that the flight ends at.
double ApproachElevationFt();

// What a descent aims for on a route that does not lead down to a runway.
double CircuitAltitudeFt();

// While one is held, no leg of the active route moves, comes or goes. The route is then walked once from a fix, and the
// distances below are added up from the lengths kept on that walk, in the order in which a walk of their own adds them,
// so that they are the same to the last bit.
class RouteHeldStill {
public:
    RouteHeldStill();
    ~RouteHeldStill();
    RouteHeldStill(const RouteHeldStill&) = delete;
    RouteHeldStill& operator=(const RouteHeldStill&) = delete;
};

// From the present position, which lies that far before the first leg's fix. Vectors count for nothing.
double DistanceToDestinationNm(const RouteLeg* first, double distanceToFirstNm);

// To the point that lies so far into a leg; null is the stretch after the last one.
double DistanceToPathPointNm(const RouteLeg& first, double distanceToFirstNm, const RouteLeg* leg, double intoLegNm);

// Once round a hold.
double HoldCircuitNm(const RouteLeg& leg, double tasKt, double tailwindKt);
