/*
 * Works out in place the centres, radii, turn directions and path types that legs are flown with,
 * and measures how far a position lies off the active leg. ComputeLegGeometry walks each route
 * from the front, and the path type of a leg picks the work done on it. A leg is shaped before it
 * serves as the start of the next one, so an arc can be fitted to the finished arc before it.
 * ActiveLegCrossTrackNm only reads the results in the guidance route, so the geometry has to be
 * computed first.
 */
#include "fmc/route/leg_geometry.h"

#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "nav/lookup.h"
#include "nav/magnetic_variation.h"
#include "state/route/route.h"

namespace {

constexpr double kSmallestDirectedTurnDeg = 15;
constexpr double kSmallestArcDeg = 12;
constexpr double kReversalToleranceDeg = 0.0001;
constexpr double kReversalBaselineNm = 100;
constexpr double kTightestArcNm = 1;
constexpr double kWidestArcNm = 50;
constexpr double kAlreadyAlignedDeg = 10;

// The end of such a leg moves with the aircraft, and its geometry is worked out along with it.
bool HasMovingEnd(const RouteLeg& leg) { return leg.EndsAtAltitudeOrStation() || leg.EndsAt(ConditionKind::Intercept); }

double WorkingCourse(const RouteLeg& leg) { return leg.conditional ? leg.course : leg.shownCourse; }

// The course at the leg's fix, when it is reached from `before`.
double ArrivalCourse(const RouteLeg* before, const RouteLeg& leg) {
    // Zero stands for no course here. A negative course is passed on, and ShapeTurnArc gives up an
    // ordinary turn that has one.
    if (WorkingCourse(leg) != 0) return WorkingCourse(leg);
    if (leg.procCourse > 0) return leg.procCourse;
    return before ? MagneticCourse(before->fix, leg.fix) : 0;
}

void MakeStraight(const RouteLeg& start, RouteLeg& leg) {
    leg.pathType = PathType::FixedCourse;
    // Adding the variation turns a true course into a magnetic one; RadiusArcCentre subtracts it
    // to go back.
    leg.course = InitialCourse(start.fix, leg.fix) + MagVarAt(leg.fix);
}

void GiveUpTurn(const RouteLeg& start, RouteLeg& leg) {
    MakeStraight(start, leg);
    // A direction that was worked out goes with the turn, while a given one stays.
    if (!IsGiven(leg.procTurnDirection)) leg.turnDirection = TurnDirection::Unset;
}

bool IsPlainLeg(const RouteLeg& leg) { return !leg.conditional && leg.pathType == PathType::GreatCircle; }

// The arc is tangent to the straight leg after it, or else to the leg or the arc before it.
LatLon RadiusArcCentre(const RouteLeg* beforeStart, const RouteLeg& start, const RouteLeg& leg) {
    const double inwards = TowardsCentreDeg(leg.turnDirection);
    const double radiusNm = leg.distance;
    // At its end the arc runs along the straight to the next fix, so the centre lies square to
    // that straight: due south of the fix for a right turn that leaves eastwards.
    if (leg.next && IsPlainLeg(*leg.next)) {
        return DestinationPoint(leg.fix, InitialCourse(leg.fix, leg.next->fix) + inwards, radiusNm);
    }

    const bool joined = start.next == &leg && !start.conditional;
    if (joined && IsPlainLeg(start) && beforeStart && beforeStart->HasFix()) {
        return DestinationPoint(start.fix, InitialCourse(beforeStart->fix, start.fix) + inwards, radiusNm);
    }
    if (joined && IsOneOf(start.pathType, PathType::DmeArc, PathType::RadiusArc)) {
        // Arcs that turn the same way have both centres on one side of the shared fix; otherwise
        // the new centre lies beyond the fix, on the line from the old one. Both need the centre
        // of the earlier arc to be set already.
        const bool sameWay = TurnSign(start.turnDirection) == TurnSign(leg.turnDirection);
        const double bearing =
            sameWay ? InitialCourse(start.fix, start.turnCentre) : InitialCourse(start.turnCentre, start.fix);
        return DestinationPoint(start.fix, bearing, radiusNm);
    }
    return DestinationPoint(leg.fix, WorkingCourse(leg) - MagVarAt(start.fix) + inwards, radiusNm);
}

void ShapeRadiusArc(const RouteLeg* beforeStart, const RouteLeg& start, RouteLeg& leg) {
    if (!IsGiven(leg.turnDirection) && !leg.conditional) leg.turnDirection = leg.CodedArcDirection();
    // On this path type `distance` holds the radius, and ActiveLegCrossTrackNm reads it from
    // there.
    leg.turnRadius = leg.distance;
    leg.turnCentre = RadiusArcCentre(beforeStart, start, leg);
}

// The magnetic courses on which a turn arc begins and ends.
struct TurnCourses {
    double inbound;
    double outbound;
};

TurnCourses CoursesOfTurn(const RouteLeg& start, const RouteLeg& leg) {
    return {ArrivalCourse(start.prev, start), ArrivalCourse(&start, leg)};
}

void SetTurnCircle(const RouteLeg& start, RouteLeg& leg, double inbound, TurnDirection side, double radiusNm) {
    leg.turnRadius = radiusNm;
    leg.turnCentre = PointOnMagneticCourse(start.fix, inbound + TowardsCentreDeg(side), radiusNm);
}

// The baseline is laid out on the magnetic course as if it were true, and LNAV and the map expect just that.
void ShapeCourseReversal(const RouteLeg& start, RouteLeg& leg, double inbound) {
    const LatLon ahead = DestinationPoint(start.fix, inbound, kReversalBaselineNm);
    const double rightNm = CrossTrackDistanceNm(start.fix, ahead, leg.fix);
    // The sideways distance is the diameter of the half circle: an end fix 6 NM to the right gives
    // a radius of 3 NM.
    SetTurnCircle(start, leg, inbound, TurnDirectionOf(rightNm), std::abs(rightNm) / 2);
    if (!IsGiven(leg.turnDirection)) leg.turnDirection = TurnDirectionOf(rightNm);
}

// Where the lines of the two courses meet, and the way that the turn between them goes.
struct Corner {
    LatLon position;
    TurnDirection direction;
};

std::optional<Corner> FindCorner(LatLon start, LatLon end, TurnCourses courses) {
    struct Place {
        bool aheadOfStart;
        bool beforeEnd;
    };
    // The first place with a valid crossing wins. Ahead of the start and before the end is the
    // ordinary corner; behind the start and past the end suits a turn of 270 degrees, which comes
    // round to the inbound line behind the start.
    for (const auto [aheadOfStart, beforeEnd] : {Place{true, true}, Place{false, false}, Place{false, true}}) {
        const LatLon corner = CourseIntersection(start, courses.inbound - (aheadOfStart ? 0 : 180), end,
                                                 courses.outbound - (beforeEnd ? 180 : 0));
        if (!IsValidPosition(corner)) continue;
        // Northbound, with an eastbound end to the north-east, the corner is due north and the
        // start lies right of the line from there to the end: a right turn. When the corner is
        // past the end, that line runs against the outbound course, so the test is reversed.
        const bool startOnRight = CrossTrackDistanceNm(corner, end, start) > 0;
        return Corner{corner, startOnRight == beforeEnd ? TurnDirection::Right : TurnDirection::Left};
    }
    return std::nullopt;
}

void ShapeTurnInCorner(const RouteLeg& start, RouteLeg& leg, TurnCourses courses, double turnDeg) {
    const std::optional<Corner> corner = FindCorner(start.fix, leg.fix, courses);
    if (!corner) return;
    if (IsGiven(leg.turnDirection) && leg.turnDirection != corner->direction) {
        leg.pathType = PathType::FixedCourse;
        return;
    }
    leg.turnDirection = corner->direction;
    const double tangentNm = GreatCircleDistanceNm(start.fix, corner->position);
    // With the corner 5 NM ahead, a 90 degree turn gives 5 * tan 45 = 5 NM and a 120 degree turn 5
    // * tan 30 = 2.9 NM. Beyond 180 degrees the tangent is negative, hence the absolute value.
    SetTurnCircle(start, leg, courses.inbound, corner->direction, std::abs(tangentNm * TanDeg((180 - turnDeg) / 2)));
}

// The arc leaves the start on its course and ends on the leg's.
void ShapeTurnArc(const RouteLeg& start, RouteLeg& leg) {
    leg.turnCentre = kNoPosition;
    leg.turnRadius = kNoValue;

    const TurnCourses courses = CoursesOfTurn(start, leg);
    const double turnDeg = TurnAngleDeg(courses.inbound, courses.outbound, leg.turnDirection);
    // Has to come before the search for a corner, as opposite courses run parallel and give none
    // to work with.
    if (std::abs(turnDeg - 180) < kReversalToleranceDeg) {
        ShapeCourseReversal(start, leg, courses.inbound);
    } else if (courses.inbound < 0 || courses.outbound < 0) {
        GiveUpTurn(start, leg);
    } else if (leg.turnDirection == TurnDirection::None && std::abs(Wrap180(turnDeg)) < kSmallestArcDeg) {
        MakeStraight(start, leg);
    } else {
        ShapeTurnInCorner(start, leg, courses, turnDeg);
    }
}

bool IsWorthAnArc(const RouteLeg& start, const RouteLeg& leg) {
    const auto [inbound, outbound] = CoursesOfTurn(start, leg);
    const bool meetBehind = CosDeg(outbound - inbound) > 0 &&
                            IsValidPosition(CourseIntersection(start.fix, inbound + 180, leg.fix, outbound + 180));
    // Comparing cosines avoids the jump at north: 355 and 3 degrees count as 8 apart, which is
    // within the limit of 10.
    const bool aligned = CosDeg(outbound - InitialCourse(start.fix, leg.fix)) > CosDeg(kAlreadyAlignedDeg);
    return !meetBehind && !aligned && leg.turnRadius >= kTightestArcNm && leg.turnRadius <= kWidestArcNm;
}

void ShapeDmeArc(const RouteLeg& start, RouteLeg& leg) {
    const NavaidRecord* station = NearestNavaidOnFrequency(FullFrequencyText(leg.refNavaid), leg.refIdent, leg.fix);
    if (!station) return;
    leg.turnCentre = station->position;
    if (leg.turnDirection == TurnDirection::None)
        leg.turnDirection = ShorterWayRound(leg.turnCentre, start.fix, leg.fix);
}

// A course matters only where the turn onto it cannot be anticipated.
void ReleaseFixedCourse(const RouteLeg& start, RouteLeg& leg) {
    if (start.next == &leg && !start.flyOver && !start.EndsAtAltitudeOrStation() && !leg.conditional) {
        leg.pathType = PathType::GreatCircle;
    }
}

// A direction forced on a slight turn could send the aircraft round a full circle.
void ReleaseSlightTurn(const RouteLeg& start, RouteLeg& leg) {
    if (!IsGiven(leg.turnDirection) || leg.conditional || leg.shownCourse < 0 || WorkingCourse(start) < 0) return;
    // From 355 to 5 degrees the difference wraps to 10, which is below 15, and the direction is
    // dropped; at exactly 15 it stays.
    if (std::abs(Wrap180(leg.shownCourse - WorkingCourse(start))) < kSmallestDirectedTurnDeg) {
        leg.turnDirection = TurnDirection::None;
    }
}

void ShapeLeg(const RouteLeg* beforeStart, const RouteLeg& start, RouteLeg& leg) {
    switch (leg.pathType) {
        case PathType::RadiusArc: return ShapeRadiusArc(beforeStart, start, leg);
        case PathType::TurnArc: return ShapeTurnArc(start, leg);
        case PathType::DmeArc: return ShapeDmeArc(start, leg);
        case PathType::FixedCourse: return ReleaseFixedCourse(start, leg);
        default: return ReleaseSlightTurn(start, leg);
    }
}

void ShapeRoute(RouteList& route) {
    const RouteLeg* beforeStart = route.prevFrom ? &*route.prevFrom : nullptr;
    // Without a usable FROM record the first leg with a fix is not shaped and only becomes the
    // start of the next.
    const RouteLeg* start = route.from && route.from->HasFix() ? &*route.from : nullptr;
    for (RouteLeg& leg : route) {
        if (!leg.HasFix()) continue;
        if (start) {
            if (!HasMovingEnd(leg)) ShapeLeg(beforeStart, *start, leg);
            if (leg.pathType == PathType::TurnArc && !IsWorthAnArc(*start, leg)) GiveUpTurn(*start, leg);
            beforeStart = start;
        }
        start = &leg;
    }
}

// Inside a right-hand circle is right of track: 2 NM from the centre of a 3 NM circle gives +1,
// and -1 when turning left.
double CrossTrackFromCircle(LatLon centre, double radiusNm, TurnDirection direction, LatLon position) {
    return (radiusNm - GreatCircleDistanceNm(position, centre)) * TurnSign(direction);
}

// Beside the arc it is measured from the arc, and elsewhere from the straight that follows it.
double CrossTrackFromTurn(const RouteLeg& from, const RouteLeg& to, TurnDirection direction, LatLon position) {
    const double startRadial = InitialCourse(to.turnCentre, from.fix);
    // The radial from the centre swings as far as the course does. Northbound into a right turn to
    // 090, the start lies on radial 270 and the end on 270 + 90 = 360.
    const double endRadial = startRadial + to.course - from.course;
    if (TurnSweeps(InitialCourse(to.turnCentre, position), startRadial, endRadial, direction)) {
        return CrossTrackFromCircle(to.turnCentre, to.turnRadius, direction, position);
    }
    const double backNm = 2 * GreatCircleDistanceNm(to.turnCentre, to.fix);
    const LatLon behind = PointOnMagneticCourse(to.fix, to.course - 180, backNm);
    return CrossTrackDistanceNm(IsValidPosition(behind) ? behind : from.fix, to.fix, position);
}

} // namespace

void ComputeLegGeometry() {
    for (RouteList* route : {&g_ActiveRoute, &g_ModRoute, &g_GuidanceRoute}) ShapeRoute(*route);
}

double ActiveLegCrossTrackNm(LatLon position) {
    if (!g_GuidanceRoute.from || g_GuidanceRoute.Empty()) return kNoActiveLegCrossTrack;
    const RouteLeg& from = *g_GuidanceRoute.from;
    const RouteLeg& to = *g_GuidanceRoute.First();
    // Without a given direction the shorter way counts: 350 to 010 is +20, a right turn.
    const TurnDirection direction =
        IsGiven(to.turnDirection) ? to.turnDirection : TurnDirectionOf(Wrap180(to.course - from.course));

    if (IsOneOf(to.pathType, PathType::DmeArc, PathType::RadiusArc)) {
        if (!IsValidPosition(to.turnCentre)) return kNoActiveLegCrossTrack;
        return CrossTrackFromCircle(to.turnCentre, to.distance, direction, position);
    }
    if (to.pathType == PathType::TurnArc && (!HasMovingEnd(to) || from.ident.empty())) {
        return CrossTrackFromTurn(from, to, direction, position);
    }
    return CrossTrackDistanceNm(from.fix, to.fix, position);
}
