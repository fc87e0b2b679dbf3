#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "state/route/route_leg.h"

// Distances along the active route, and the airport at its end.

// The threshold that stands for the destination, unless its place is unknown.
std::optional<LatLon> DestinationThreshold();

// Of the airport that the flight ends at.
double ApproachElevationFt();

// What a descent aims for on a route that does not lead down to a runway.
double CircuitAltitudeFt();

// From the present position, which lies that far before the first leg's fix. Vectors count for nothing.
double DistanceToDestinationNm(const RouteLeg* first, double distanceToFirstNm);

// The same from the fixes of the route, for as long as no leg moves: each leg is measured once, and the lengths are
// added up as DistanceToDestinationNm adds them, so that the sums are the same to the last bit.
class DistancesToDestination {
public:
    void Forget();
    double FromFixNm(const RouteLeg* leg);

private:
    struct Visit {
        const RouteLeg* leg;
        std::size_t firstLength; // of m_lengthsNm, the first that is added from this fix on
    };

    void Measure(const RouteLeg* first);

    std::vector<Visit> m_visits;
    std::vector<double> m_lengthsNm;
};

// To the point that lies so far into a leg; null is the stretch after the last one.
double DistanceToPathPointNm(const RouteLeg& first, double distanceToFirstNm, const RouteLeg* leg, double intoLegNm);

// Once round a hold.
double HoldCircuitNm(const RouteLeg& leg, double tasKt, double tailwindKt);
