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

// Walks the route from the first leg's fix to its end, and hands over each leg that it passes and each length that
// it adds up.
void WalkToDestination(const RouteLeg* first, auto pass, auto add) {
    const RouteLeg* leg = FirstWithFix(first);
    while (leg && leg->kind != LegKind::ApproachEnd) {
        const RouteLeg* const next = FirstWithFix(leg->next);
        if (!next) break;
        pass(leg);
        if (!leg->IsVector() && !next->IsVector()) add(LegDistanceNm(leg, next));
        if (!next->next && DestinationThreshold()) add(GreatCircleDistanceNm(next->fix, *DestinationThreshold()));
        leg = next;
    }
}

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
    const RouteLeg* const leg = FirstWithFix(first);
    double totalNm = leg && leg == first ? distanceToFirstNm : 0;
    WalkToDestination(
        first, [](const RouteLeg*) {}, [&totalNm](double nm) { totalNm += nm; });
    return totalNm;
}

void DistancesToDestination::Forget() {
    m_visits.clear();
    m_lengthsNm.clear();
}

void DistancesToDestination::Measure(const RouteLeg* first) {
    Forget();
    WalkToDestination(
        first,
        [this](const RouteLeg* leg) {
            m_visits.push_back({leg, m_lengthsNm.size()});
        },
        [this](double nm) { m_lengthsNm.push_back(nm); });
}

double DistancesToDestination::FromFixNm(const RouteLeg* leg) {
    const RouteLeg* const start = FirstWithFix(leg);
    const auto visitOf = [&] { return std::ranges::find(m_visits, start, &Visit::leg); };
    auto visit = visitOf();
    if (visit == m_visits.end()) {
        Measure(start);
        visit = visitOf();
    }
    // The walk passes no leg from which nothing is left to add.
    if (visit == m_visits.end()) return DistanceToDestinationNm(leg, 0);

    double totalNm = 0;
    for (std::size_t i = visit->firstLength; i < m_lengthsNm.size(); ++i) totalNm += m_lengthsNm[i];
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
