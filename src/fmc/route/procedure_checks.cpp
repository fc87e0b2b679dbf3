/*
 * Fits the procedures chosen for the shown route to each other and removes waypoints that stand
 * twice where they meet. The STAR check swaps only the chosen procedure, not the route's legs, so
 * it demands a variant that is flown the same. The duplicate pass takes the active and the
 * modified route in turn: neighbouring procedure legs are joined into the earlier one, then a
 * discontinuity between two legs at one waypoint goes together with the leg before it. Either way
 * the surviving leg first absorbs data from the one about to be erased.
 */
#include "fmc/route/procedure_checks.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "fmc/route/dep_arr_lists.h"
#include "fmc/route/editing.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "nav/runway_names.h"
#include "state/route/route.h"

namespace {

// In degrees: 0.0001 of latitude is about 11 metres, so positions that differ only in the fifth
// decimal still match.
constexpr double kSamePositionDeg = 1e-4;
constexpr double kSameWaypointNm = 0.1;

// Ties references, not copies, so both legs must outlive the comparison. Position is left to the
// caller, which compares it with a tolerance.
auto ExactFields(const ProcedureLeg& leg) {
    return std::tie(leg.fixText, leg.flyOver, leg.pathType, leg.course, leg.turnDirection, leg.hasSpeed, leg.speedUnit,
                    leg.speedType, leg.speedKnots, leg.speedMach, leg.altType, leg.altUpper, leg.altLower,
                    leg.conditional, leg.conditionKind, leg.conditionAltitude, leg.radial, leg.distance,
                    leg.inboundCourse, leg.vectorCourse, leg.refNavaid, leg.refIdent);
}

bool IsFlownTheSame(const ProcedureLeg& a, const ProcedureLeg& b) {
    return ExactFields(a) == ExactFields(b) && std::abs(a.position.lat - b.position.lat) < kSamePositionDeg &&
           std::abs(a.position.lon - b.position.lon) < kSamePositionDeg;
}

// Only placed legs can lie together: two legs without a position are not one waypoint because their empty markers
// measure no distance apart, and taking them for one would drop a leg from the route.
bool IsSameWaypoint(const RouteLeg& a, const RouteLeg& b) {
    // A hold leg stands at the same fix as the leg it follows; without the kind tests it would be
    // merged into that leg and lost.
    return a.ident == b.ident && a.kind != LegKind::Hold && b.kind != LegKind::Hold && a.HasFix() && b.HasFix() &&
           GreatCircleDistanceNm(a.fix, b.fix) < kSameWaypointNm;
}

bool IsFromProcedure(const RouteLeg& leg) { return leg.segment != SegmentSource::ByHand; }

// A procCourse of 0 means there is none. The survivor's own course wins; otherwise the three
// fields move together, so that they describe one course.
void InheritProcedureCourse(RouteLeg& kept, const RouteLeg& dropped) {
    if (kept.procCourse != 0 || dropped.procCourse == 0) return;
    kept.procCourse = dropped.procCourse;
    kept.course = dropped.course;
    kept.shownCourse = dropped.shownCourse;
}

void AbsorbLater(RouteLeg& kept, const RouteLeg& later) {
    using enum SegmentSource;
    if (kept.name != later.name && later.name == later.ident) {
        kept.name = kept.ident;
        kept.tag = NewLegTag();
    }
    InheritProcedureCourse(kept, later);
    // The fix that ends a transition also begins the STAR or approach, and counts as part of the
    // latter once the two are joined.
    const bool endsTransition = (kept.segment == StarTransition && later.segment == Star) ||
                                (kept.segment == ApproachTransition && later.segment == Approach);
    if (endsTransition) kept.segment = later.segment;
}

void AbsorbEarlier(RouteLeg& kept, const RouteLeg& earlier) {
    kept.flyOver = kept.flyOver && earlier.flyOver;
    InheritProcedureCourse(kept, earlier);
    if (earlier.altType != AltType::None) {
        kept.altType = earlier.altType;
        kept.altUpper = earlier.altUpper;
        kept.altLower = earlier.altLower;
    }
    if (IsFromProcedure(earlier) && !IsFromProcedure(kept)) {
        kept.segment = earlier.segment;
        kept.via = earlier.via;
    }
    if (earlier.prev) return;
    if (earlier.pathType == PathType::FixedCourse) kept.pathType = earlier.pathType;
    if (IsGiven(earlier.turnDirection)) kept.turnDirection = earlier.turnDirection;
}

void JoinNeighbouringProcedures(RouteList& route) {
    for (RouteLeg* leg = route.First(); leg && leg->next; leg = leg->next) {
        const RouteLeg& next = *leg->next;
        // The runway leg must not be the one erased, because the end of the approach is found by
        // its kind.
        if (!IsFromProcedure(*leg) || !IsFromProcedure(next) || next.kind == LegKind::ApproachEnd) continue;
        if (!IsSameWaypoint(*leg, next)) continue;
        AbsorbLater(*leg, next);
        route.Erase(next);
    }
}

void CloseNeedlessDiscontinuities(RouteList& route) {
    for (RouteLeg* leg = route.First(); leg; leg = leg->next) {
        if (!IsDiscontinuity(leg->prev)) continue;
        const RouteLeg* earlier = leg->prev->prev;
        if (!earlier || earlier->kind == LegKind::ApproachEnd || !IsSameWaypoint(*earlier, *leg)) continue;
        AbsorbEarlier(*leg, *earlier);
        // The range stops short of `leg`: the earlier leg and the discontinuity go, and the loop
        // continues from a leg that still exists.
        route.Erase(earlier, leg);
    }
}

} // namespace

bool MatchStarToApproachRunway(DepArrView view) {
    const ProcedureFileType stars = ArrivalListsOf(view).stars;
    ProcedureRef& chosen = ChosenProcedure(stars);
    const std::string runway = ChosenLandingRunway(view);
    if (!chosen || runway.empty() || IsOneOf(chosen->runwayOrProcedure, "", runway)) return true;

    const ProcedureRef variant = FindProcedure(stars, chosen->name, runway);
    const ProcedureRef listed = FindProcedure(stars, chosen->name, chosen->runwayOrProcedure);
    // With a STAR chosen for 07L and a landing on 07R, the entry of the same name for 07R must
    // exist and match leg by leg; otherwise the choice stays and the answer is false.
    if (!variant || !listed || !std::ranges::equal(variant->legs, listed->legs, IsFlownTheSame)) return false;
    chosen = variant;
    return true;
}

void ClearApproachEndMark() {
    RouteLeg* end = ShownRoute().Find(LegKind::ApproachEnd);
    if (end && !IsRunwayFixName(end->ident)) end->kind = LegKind::Direct;
}

void RemoveDuplicateProcedureWaypoints() {
    for (RouteList* route : {&g_ActiveRoute, &g_ModRoute}) {
        JoinNeighbouringProcedures(*route);
        CloseNeedlessDiscontinuities(*route);
    }
}
