#include "fmc/perf/prediction/route_measures.h"

#include <algorithm>
#include <cmath>

#include "fmc/perf/prediction/point_mass.h"
#include "fmc/route/distances.h"
#include "nav/geodesy.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"

namespace {

constexpr double kUnsetPositionDeg = 0.001; // a record that was never filled in lies at 0/0
constexpr double kCircuitHeightFt = 1000;
constexpr double kHoldTurnsNm = 19;

} // namespace

std::optional<LatLon> DestinationThreshold() {
    const LatLon threshold = FirstRunway(g_DestinationRunways.active).threshold;
    const bool unset = std::abs(threshold.lat) < kUnsetPositionDeg && std::abs(threshold.lon) < kUnsetPositionDeg;
    if (unset || !IsValidPosition(threshold)) return std::nullopt;
    return threshold;
}

double ApproachElevationFt() { return FirstRunway(RunwaysOf(LandingAirport()).active).elevation; }

double CircuitAltitudeFt() { return FirstRunway(g_DestinationRunways.active).elevation + kCircuitHeightFt; }

double DistanceToDestinationNm(const RouteLeg* first, double distanceToFirstNm) {
    const RouteLeg* leg = FirstWithFix(first);
    double totalNm = leg && leg == first ? distanceToFirstNm : 0;
    while (leg && leg->kind != LegKind::Runway) {
        const RouteLeg* const next = FirstWithFix(leg->next);
        if (!next) break;
        if (!leg->IsVector() && !next->IsVector()) totalNm += LegDistanceNm(leg, next);
        if (!next->next && DestinationThreshold()) totalNm += GreatCircleDistanceNm(next->fix, *DestinationThreshold());
        leg = next;
    }
    return totalNm;
}

double DistanceToPathPointNm(const RouteLeg& first, double distanceToFirstNm, const RouteLeg* leg, double intoLegNm) {
    if (leg == &first) return std::max(0.0, intoLegNm);

    double totalNm = distanceToFirstNm + intoLegNm;
    const RouteLeg* from = &first;
    for (const RouteLeg* to = first.next; to && to != leg; to = to->next) {
        if (!to->HasFix()) continue;
        totalNm += LegDistanceNm(from, to);
        from = to;
    }
    return totalNm;
}

double HoldCircuitNm(const RouteLeg& leg, double tasKt, double tailwindKt) {
    if (!leg.hold) return kHoldTurnsNm;
    const double timedNm = std::max(0.0, (std::max(kSlowestPredictedKt, tasKt) + tailwindKt) * leg.hold->legTime / 60);
    return 2 * (leg.hold->legDistance >= 0 ? leg.hold->legDistance : timedNm) + kHoldTurnsNm;
}
