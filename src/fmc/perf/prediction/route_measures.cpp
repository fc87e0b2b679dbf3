#include "fmc/perf/prediction/route_measures.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "fmc/perf/prediction/point_mass.h"
#include "fmc/route/distances.h"
#include "nav/geodesy.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"

namespace {

constexpr double kUnsetPositionDeg = 0.001; // a record that was never filled in lies at 0/0
constexpr double kCircuitHeightFt = 1000;
constexpr double kHoldTurnsNm = 19;

// From one leg's fix to the next.
struct Stretch {
    const RouteLeg* from;
    const RouteLeg* to;
    double lengthNm;
    bool counts;                          // towards the distance to the destination, which vectors add nothing to
    std::optional<double> thenToRunwayNm; // from the route's last leg on to the threshold
};

// From the first leg's fix up to the route's end or the end of its arrival.
void WalkToDestination(const RouteLeg* first, auto pass) {
    const RouteLeg* leg = FirstWithFix(first);
    while (leg && leg->kind != LegKind::ApproachEnd) {
        const RouteLeg* const next = FirstWithFix(leg->next);
        if (!next) break;
        std::optional<double> toRunwayNm;
        if (!next->next && DestinationThreshold())
            toRunwayNm = GreatCircleDistanceNm(next->fix, *DestinationThreshold());
        pass(Stretch{leg, next, LegDistanceNm(leg, next), !leg->IsVector() && !next->IsVector(), toRunwayNm});
        leg = next;
    }
}

double AddStretch(double totalNm, const Stretch& stretch) {
    if (stretch.counts) totalNm += stretch.lengthNm;
    if (stretch.thenToRunwayNm) totalNm += *stretch.thenToRunwayNm;
    return totalNm;
}

// The last walk, while the route is held still; its room is kept from one to the next.
int g_HoldsOnTheRoute = 0;
std::vector<Stretch> g_Walk;

// A walk from a later fix is the tail of one from an earlier fix, since each stretch depends on its own legs alone.
std::span<const Stretch> WalkFrom(const RouteLeg* leg) {
    if (!leg) return {};
    auto tail = std::ranges::find(g_Walk, leg, &Stretch::from);
    if (tail == g_Walk.end()) {
        g_Walk.clear();
        WalkToDestination(leg, [](const Stretch& stretch) { g_Walk.push_back(stretch); });
        tail = g_Walk.begin();
    }
    return {tail, g_Walk.end()};
}

void ForEachStretch(const RouteLeg* first, auto pass) {
    if (!g_HoldsOnTheRoute) return WalkToDestination(first, pass);
    for (const Stretch& stretch : WalkFrom(FirstWithFix(first))) pass(stretch);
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

RouteHeldStill::RouteHeldStill() {
    if (g_HoldsOnTheRoute++ == 0) g_Walk.clear();
}

RouteHeldStill::~RouteHeldStill() {
    if (--g_HoldsOnTheRoute == 0) g_Walk.clear();
}

double DistanceToDestinationNm(const RouteLeg* first, double distanceToFirstNm) {
    const RouteLeg* const leg = FirstWithFix(first);
    double totalNm = leg && leg == first ? distanceToFirstNm : 0;
    ForEachStretch(first, [&totalNm](const Stretch& stretch) { totalNm = AddStretch(totalNm, stretch); });
    return totalNm;
}

double DistanceToPathPointNm(const RouteLeg& first, double distanceToFirstNm, const RouteLeg* leg, double intoLegNm) {
    if (leg == &first) return std::max(0.0, intoLegNm);

    double totalNm = distanceToFirstNm + intoLegNm;
    const RouteLeg* from = &first;
    // The walk ends at the arrival's end, and this goes on beyond it; a leg without a fix may lie within a stretch.
    if (g_HoldsOnTheRoute && first.HasFix() && (!leg || leg->HasFix())) {
        for (const Stretch& stretch : WalkFrom(&first)) {
            if (stretch.to == leg) return totalNm;
            totalNm += stretch.lengthNm;
            from = stretch.to;
        }
    }
    for (const RouteLeg* to = from->next; to && to != leg; to = to->next) {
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
