#pragma once

#include <cstddef>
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

// The same distance, from a point that far before the leg's fix, for a run that compares it with a limit at step after
// step. While the route is held still it is measured only as far as the comparison needs: no stretch takes anything off
// the sum, so a sum that is beyond the limit part of the way stays beyond it.
class DistanceToDestinationWithin {
public:
    explicit DistanceToDestinationWithin(const RouteLeg* leg) : m_leg(leg) {}

    // None only when it is more than the limit, though it may give the distance then too.
    std::optional<double> Nm(double distanceToLegNm, double limitNm);

private:
    const RouteLeg* m_leg;
    int m_walk = -1;          // the walk held that the sum goes along
    std::size_t m_next = 0;   // its next stretch
    double m_beyondFixNm = 0; // so far
    bool m_whole = false;
};

// To the point that lies so far into a leg; null is the stretch after the last one.
double DistanceToPathPointNm(const RouteLeg& first, double distanceToFirstNm, const RouteLeg* leg, double intoLegNm);

// Once round a hold.
double HoldCircuitNm(const RouteLeg& leg, double tasKt, double tailwindKt);
