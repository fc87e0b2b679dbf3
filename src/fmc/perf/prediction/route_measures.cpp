#include "fmc/perf/prediction/route_measures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

// The next fix that a walk to the destination goes on to: none at the route's end or the end of its arrival.
const RouteLeg* NextFixOnTheWay(const RouteLeg* leg) {
    return leg && leg->kind != LegKind::ApproachEnd ? FirstWithFix(leg->next) : nullptr;
}

// The lengths between fixes that the walks of one hold of the route measured, in their order, kept for the next hold.
// A tick walks mostly the same pairs of fixes as the tick before, and finds them here one after the other; the lengths
// that every user of the route keeps lie spread over the memory, and a long route's walk waits longer to reach them
// than it takes to read these. Where no arc leads to the fix, the length depends on the two fixes alone, and it is kept
// with them, to the bit.
struct FixToFixLength {
    LatLon from;
    LatLon to;
    double lengthNm;
};
constexpr std::size_t kLengthsLookedAhead = 8; // more than the fixes that a run passes from one tick to the next
int g_HoldsOnTheRoute = 0;
std::vector<FixToFixLength> g_Lengths;     // of this hold
std::vector<FixToFixLength> g_LastLengths; // of the hold before
std::size_t g_LastLengthsAt = 0;           // how far this hold's walks have got along them

bool Identical(LatLon a, LatLon b) {
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    return bits(a.lat) == bits(b.lat) && bits(a.lon) == bits(b.lon);
}

void KeepLastLengths() {
    g_LastLengths.swap(g_Lengths);
    g_Lengths.clear();
    g_LastLengthsAt = 0;
}

double LengthNm(const RouteLeg& leg, const RouteLeg& next) {
    if (!g_HoldsOnTheRoute || MayFollowAnArc(next)) return LegDistanceNm(&leg, &next);
    const auto from = g_LastLengths.begin() + static_cast<std::ptrdiff_t>(g_LastLengthsAt);
    const auto to =
        from + static_cast<std::ptrdiff_t>(std::min(kLengthsLookedAhead, g_LastLengths.size() - g_LastLengthsAt));
    const auto kept = std::find_if(from, to, [&](const FixToFixLength& length) {
        return Identical(length.from, leg.fix) && Identical(length.to, next.fix);
    });
    double lengthNm = 0;
    if (kept != to) {
        lengthNm = kept->lengthNm;
        g_LastLengthsAt = static_cast<std::size_t>(kept - g_LastLengths.begin()) + 1;
    } else {
        lengthNm = LegDistanceNm(&leg, &next);
    }
    g_Lengths.push_back({leg.fix, next.fix, lengthNm});
    return lengthNm;
}

std::optional<Stretch> StretchFrom(const RouteLeg* leg) {
    const RouteLeg* const next = NextFixOnTheWay(leg);
    if (!next) return std::nullopt;
    std::optional<double> toRunwayNm;
    if (!next->next && DestinationThreshold()) toRunwayNm = GreatCircleDistanceNm(next->fix, *DestinationThreshold());
    return Stretch{leg, next, LengthNm(*leg, *next), !leg->IsVector() && !next->IsVector(), toRunwayNm};
}

// From the first leg's fix up to the route's end or the end of its arrival.
void WalkToDestination(const RouteLeg* first, auto pass) {
    for (auto stretch = StretchFrom(FirstWithFix(first)); stretch; stretch = StretchFrom(stretch->to)) pass(*stretch);
}

double AddStretch(double totalNm, const Stretch& stretch) {
    if (stretch.counts) totalNm += stretch.lengthNm;
    if (stretch.thenToRunwayNm) totalNm += *stretch.thenToRunwayNm;
    return totalNm;
}

// Adds nothing below zero, nor a NaN, so that a sum only grows by it. A great circle from fix to fix, or on to the
// runway, never does; a length that may be an arc's is measured to tell.
bool NeverTakesOff(const Stretch& stretch) { return !stretch.counts || stretch.lengthNm >= 0; }
bool NeverTakesOffFrom(const RouteLeg& leg, const RouteLeg& next) {
    return !MayFollowAnArc(next) || LegDistanceNm(&leg, &next) >= 0;
}

// The last walk, while the route is held still. It is walked only as far as it has been asked for, and goes on from the
// fix where it stands, none once it has reached the end. Its room is kept from one to the next.
std::vector<Stretch> g_Walk;
const RouteLeg* g_WalkGoesOnFrom = nullptr;
int g_WalksBegun = 0;                    // so that a sum along a walk can tell that it has been begun afresh
std::optional<bool> g_WalkNeverTakesOff; // whether no stretch of the whole walk does

void BeginWalk(const RouteLeg* leg) {
    g_Walk.clear();
    g_WalkGoesOnFrom = leg;
    g_WalkNeverTakesOff.reset();
    ++g_WalksBegun;
}

// One stretch further; false at the end.
bool WalkOn() {
    const std::optional<Stretch> stretch = StretchFrom(g_WalkGoesOnFrom);
    if (!stretch) {
        g_WalkGoesOnFrom = nullptr;
        return false;
    }
    g_Walk.push_back(*stretch);
    g_WalkGoesOnFrom = stretch->to;
    return true;
}

// Where a walk from the leg's fix begins in the walk held: a walk from a later fix is the tail of one from an earlier
// fix, since each stretch depends on its own legs alone. The walk begins afresh from a fix that is not on it.
std::size_t PlaceInWalk(const RouteLeg& leg) {
    std::size_t index = 0;
    do {
        for (; index < g_Walk.size(); ++index) {
            if (g_Walk[index].from == &leg) return index;
        }
        if (g_WalkGoesOnFrom == &leg) return index;
    } while (WalkOn());
    BeginWalk(&leg);
    return 0;
}

void WalkToTheEnd() {
    while (WalkOn()) continue;
}

// The rest of the walk is looked over without measuring what is measured from fix to fix.
bool WalkNeverTakesOff() {
    if (!g_WalkNeverTakesOff) {
        bool never = std::ranges::all_of(g_Walk, NeverTakesOff);
        for (const RouteLeg* leg = g_WalkGoesOnFrom; never && leg;) {
            const RouteLeg* const next = NextFixOnTheWay(leg);
            never = !next || NeverTakesOffFrom(*leg, *next);
            leg = next;
        }
        g_WalkNeverTakesOff = never;
    }
    return *g_WalkNeverTakesOff;
}

std::span<const Stretch> WalkFrom(const RouteLeg* leg) {
    if (!leg) return {};
    const std::size_t begin = PlaceInWalk(*leg);
    WalkToTheEnd();
    return std::span(g_Walk).subspan(begin);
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
    if (g_HoldsOnTheRoute++ > 0) return;
    BeginWalk(nullptr);
    KeepLastLengths();
}

RouteHeldStill::~RouteHeldStill() {
    if (--g_HoldsOnTheRoute == 0) BeginWalk(nullptr);
}

double DistanceToDestinationNm(const RouteLeg* first, double distanceToFirstNm) {
    const RouteLeg* const leg = FirstWithFix(first);
    double totalNm = leg && leg == first ? distanceToFirstNm : 0;
    ForEachStretch(first, [&totalNm](const Stretch& stretch) { totalNm = AddStretch(totalNm, stretch); });
    return totalNm;
}

std::optional<double> DistanceToDestinationWithin::Nm(double distanceToLegNm, double limitNm) {
    if (!g_HoldsOnTheRoute) return distanceToLegNm + DistanceToDestinationNm(m_leg, 0);
    if (m_walk != g_WalksBegun) {
        const RouteLeg* const fix = FirstWithFix(m_leg);
        m_next = fix ? PlaceInWalk(*fix) : 0;
        m_beyondFixNm = 0;
        m_whole = !fix;
        m_walk = g_WalksBegun;
    }
    while (!m_whole) {
        if (distanceToLegNm + m_beyondFixNm > limitNm && WalkNeverTakesOff()) return std::nullopt;
        if (m_next < g_Walk.size() || WalkOn()) {
            m_beyondFixNm = AddStretch(m_beyondFixNm, g_Walk[m_next++]);
        } else {
            m_whole = true;
        }
    }
    return distanceToLegNm + m_beyondFixNm;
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
