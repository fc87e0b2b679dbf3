/*
 * Copies routes and breaks them with discontinuities. Copies are made leg by leg, so that data
 * belonging to one route alone is cleared on the way.
 */
#include "fmc/route/route_lists.h"

#include "state/route/route.h"

namespace {

RouteLeg CopyRouteLeg(RouteLeg leg) {
    leg.offsetFix = kNoPosition;
    leg.predDescentCas = 0;
    if (leg.kind != LegKind::Hold) leg.hold.reset();
    return leg;
}

} // namespace

RouteList CopyOfRoute(const RouteList& route) {
    RouteList copy;
    for (const RouteLeg& leg : route) copy.Append(CopyRouteLeg(leg));
    if (route.from) copy.from = AsFromRecord(*route.from);
    // A previous FROM record is carried over only together with a current one.
    if (route.from && route.prevFrom) copy.prevFrom = AsFromRecord(*route.prevFrom);
    return copy;
}

// Drops the hold even from a hold leg, which CopyRouteLeg alone would keep.
RouteLeg AsFromRecord(RouteLeg leg) {
    leg.hold.reset();
    return CopyRouteLeg(std::move(leg));
}

void ClearModificationMarks(RouteList& route) {
    for (RouteLeg& leg : route) leg.marks = {};
}

RouteLeg NewDiscontinuity() {
    RouteLeg gap;
    gap.kind = LegKind::Discontinuity;
    gap.altUpper = gap.altLower = kNoValue;
    return gap;
}

void InsertDiscontinuity(RouteList& route, const RouteLeg* prev, RouteLeg* next) {
    // Keeps two discontinuities from standing side by side.
    if (!prev || !next || prev->kind == LegKind::Discontinuity || next->kind == LegKind::Discontinuity) return;
    route.InsertBefore(next, NewDiscontinuity());
    next->via = "DIRECT";
    next->course = kNoValue;
    next->pathType = PathType::GreatCircle;
}

bool RouteHasRunwayLeg() { return g_ActiveRoute.Find(LegKind::ApproachEnd) != nullptr; }
