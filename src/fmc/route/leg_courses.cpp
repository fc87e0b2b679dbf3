#include "common/enum_array.h"
#include "common/numeric.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/route_lists.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "nav/remembered_courses.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr double kSameFixNm = 0.1;
constexpr double kCourseOfLastResort = 100; // for a conditional leg when neither it nor the leg before has one

// Every second the courses of all three lists are worked out again, mostly between the same fixes and in the same
// order. They are refreshed only under the module's lock: by the simulator's thread, and by an SDK command such as
// EXEC on the poller's thread; never by a worker.
constinit RememberedCourses g_CoursesBetweenFixes;

bool IsHold(const RouteLeg& leg) { return leg.kind == LegKind::Hold && leg.hold; }

// A hold at the fix just reached keeps the course on which it was reached.
double CourseFromFix(const RouteLeg& from, const RouteLeg& leg) {
    if (IsHold(leg) && GreatCircleDistanceNm(from.fix, leg.fix) < kSameFixNm) return from.course;
    return g_CoursesBetweenFixes.MagneticCourse(from.fix, leg.fix);
}

void SettleAsDirect(RouteLeg& leg) {
    if (leg.kind == LegKind::Unsettled) {
        leg.kind = LegKind::Direct;
        leg.via = "DIRECT";
    }
    if (leg.pathType == PathType::Unset) leg.pathType = PathType::GreatCircle;
}

void UpdateFirstCourse(const std::optional<RouteLeg>& from, RouteLeg& leg) {
    if (leg.conditional && leg.course <= 0) {
        leg.course = leg.procCourse;
        return;
    }
    if (!leg.HasFix()) return;
    if (leg.course <= 0) {
        if (from && !from->HasFix()) return;
        leg.course = WrapCourse(from ? CourseFromFix(*from, leg) : MagneticCourse(g_PresentPosition, leg.fix));
    }
    SettleAsDirect(leg);
}

double ComputedCourse(const RouteLeg& prev, const RouteLeg& leg) {
    if (leg.conditional) return prev.course <= 0 ? kCourseOfLastResort : leg.course;
    if (IsHold(leg) && leg.course > 0) return leg.course;
    if (leg.pathType == PathType::DmeArc && IsValidPosition(leg.turnCentre) && !IsHold(leg)) {
        return g_CoursesBetweenFixes.MagneticCourse(leg.turnCentre, leg.fix) + TowardsCentreDeg(leg.turnDirection);
    }
    return CourseFromFix(prev, leg);
}

// 0 when nothing says on which course the vectors end.
double CourseAfterVector(const RouteLeg& vector, const RouteLeg& leg) {
    if (vector.vectorCourse > 0) return WrapCourse(vector.vectorCourse);
    if (leg.procCourse > 0) return WrapCourse(leg.procCourse);
    return leg.course > 0 ? WrapCourse(leg.course) : 0;
}

// Arcs and conditional legs keep the course that they have, as do the legs that follow a conditional one, if they
// have any. One that has none is given the course from the conditional leg's end: the 360 added to the mark of none
// would have it flown and shown on 359.
void UpdateCourse(const RouteLeg& prev, RouteLeg& leg) {
    const bool followsFixes = !leg.conditional && !IsOneOf(leg.pathType, PathType::TurnArc, PathType::RadiusArc);
    if (prev.IsVector()) {
        leg.course = CourseAfterVector(prev, leg);
    } else {
        const bool compute = prev.conditional ? leg.course < 0 && followsFixes : leg.course <= 0 || followsFixes;
        leg.course = WrapCourse(compute ? ComputedCourse(prev, leg) : leg.course);
    }
    SettleAsDirect(leg);
}

void UpdateCourses(RouteList& route) {
    if (RouteLeg* first = route.First()) UpdateFirstCourse(route.from, *first);
    for (RouteLeg& leg : route) {
        if (leg.next && leg.HasFix() && leg.next->HasFix()) UpdateCourse(leg, *leg.next);
        if (leg.conditional) leg.pathType = PathType::FixedCourse;
    }
}

void PlaceOnTrack(RouteLeg& record, LatLon fix) {
    record.fix = fix;
    record.course = g_IrsTrack;
    record.flyOver = true;
    record.conditional = false;
    record.conditionKind = ConditionKind::Unset;
}

void Mirror(const std::optional<RouteLeg>& record, std::optional<RouteLeg>& copy) {
    if (record && copy) copy = AsFromRecord(*record);
}

} // namespace

void UpdateLegCourses() {
    ComputeLegGeometry();
    g_CoursesBetweenFixes.Rewind();
    for (RouteList* route : {&g_ActiveRoute, &g_ModRoute, &g_GuidanceRoute}) UpdateCourses(*route);
    if (g_LateralOffset.active == 0) {
        for (RouteLeg& leg : g_GuidanceRoute) leg.shownCourse = leg.course;
    }
    ComputeLegGeometry();
}

// Meridians converge and the variation changes on the way, so the point is found by trial.
LatLon PointOnCourseLineTo(LatLon target, double course) {
    constexpr int kRefinements = 15;
    const double distanceNm = GreatCircleDistanceNm(g_PresentPosition, target);

    LatLon start = PointOnMagneticCourse(target, course - 180, distanceNm);
    double trueBearing = course - 180 - MagVarAt(g_PresentPosition);
    for (int i = 0; i < kRefinements; ++i) {
        trueBearing += course - MagneticCourse(start, target);
        start = DestinationPoint(target, trueBearing, distanceNm);
    }
    return start;
}

void UpdateDirectToFromPoint() {
    constexpr double kTrailNm = 1;
    RouteList& route = ShownRoute();
    if (!g_DirectToPending || !g_DirectToFromPresentPosition || route.Empty() || !route.from) return;
    if (!IsValidPosition(g_PresentPosition) || !route.First()->HasFix()) return;

    route.First()->course = WrapCourse(MagneticCourse(g_PresentPosition, route.First()->fix));

    RouteLeg& from = *route.from;
    PlaceOnTrack(from, PointOnCourseLineTo(route.First()->fix, route.First()->course));
    from.shownCourse = from.course;
    from.pathType = PathType::GreatCircle;
    from.speedUnit = SpeedUnit::Knots;
    from.speedKnots = ToInt(AirspeedKt());
    from.predAltitude = ToInt(AltitudeFt());
    if (route.prevFrom) PlaceOnTrack(*route.prevFrom, PointOnMagneticCourse(from.fix, g_IrsTrack - 180, kTrailNm));

    if (g_RouteModPending) return;
    Mirror(route.from, g_GuidanceRoute.from);
    Mirror(route.prevFrom, g_GuidanceRoute.prevFrom);
}
