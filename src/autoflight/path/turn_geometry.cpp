/*
 * Turns the change of course at a fix into arcs and straight lines. The sweep functions first
 * choose the side and drop turns that are too slight or too sharp; the builders then place the
 * arcs from that signed sweep and a radius. A corner can be cut before the fix, or the turn can
 * begin over it and either roll out towards the next fix or overshoot and come back. Courses from
 * the legs are magnetic and lose the variation before they are used as true bearings.
 */
#include "autoflight/path/turn_geometry.h"

#include <algorithm>

#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"

namespace {

constexpr double kLargestFlyByDeg = 359;
constexpr int kCourseCorrections = 5;

constexpr double kShortestLegAfterFlyOverNm = 7.5;
constexpr double kFlyOverInterceptDeg = 60;

double TrueCourseAtFix(const RouteLeg& leg) { return leg.shownCourse - MagVarAt(leg.fix); }

// The point from which the leg's course, taken there, leads to its fix.
LatLon PointBeforeFix(const RouteLeg& leg, double distanceNm) {
    // The course to the fix changes with position, so the reverse of the course at the fix is only
    // a first guess. Each pass swings the point round the fix by the error that is left: if the
    // course from it reads 089.6 where 090 is wanted, the bearing grows by 0.4.
    double backwards = TrueCourseAtFix(leg) - 180;
    LatLon point = DestinationPoint(leg.fix, backwards, distanceNm);
    for (int i = 0; i < kCourseCorrections; ++i) {
        backwards += leg.shownCourse - MagneticCourse(point, leg.fix);
        point = DestinationPoint(leg.fix, backwards, distanceNm);
    }
    return point;
}

// The order of the tests matters: a right turn that is asked for passes even when the change is
// slight, but not from 348 degrees up. Without a request the shorter side is taken, so 200 goes
// left. With left asked, 100 goes left too, as a sweep of -260.
std::optional<TurnDirection> SideOfTurnOntoCourse(double changeDeg, TurnDirection asked) {
    if (changeDeg >= 360 - kSmallestTurnDeg) return std::nullopt;
    if (asked == TurnDirection::Right) return asked;
    if (changeDeg <= kSmallestTurnDeg) return std::nullopt;
    return changeDeg >= 180 || asked == TurnDirection::Left ? TurnDirection::Left : TurnDirection::Right;
}

// Two arcs that touch, and end on the line through the fix.
FlyOverTurn GentleFlyOver(const RouteLeg& leg, double sweepDeg, double radiusNm) {
    // The first centre lies r * cos(sweep) to the inside of the new course line, the second r to
    // its outside, and they are 2r apart; so cos(overshoot) = (1 + cos(sweep)) / 2. A sweep of 60
    // gives acos(0.75), about 41.4: the aircraft turns through 101.4 degrees and then 41.4 back.
    const double overshootDeg = std::copysign(Degrees(std::acos((1 + CosDeg(sweepDeg)) / 2)), sweepDeg);
    const double course = TrueCourseAtFix(leg);
    const Turn away = TurnFrom(leg.fix, course, sweepDeg + overshootDeg, radiusNm);
    const double endBearing = course - TowardsCentreDeg(away.arc.direction) + away.arc.sweepDeg;
    // Two radii along the bearing of the first arc's end puts that end on both circles, so the
    // path has no kink there.
    const LatLon centre = DestinationPoint(away.arc.centre, endBearing, 2 * radiusNm);
    return {away.arc, std::nullopt, ArcFrom(centre, away.end, -overshootDeg)};
}

std::optional<FlyOverTurn> SharpFlyOver(const RouteLeg& leg, const RouteLeg& next, double sweepDeg, double radiusNm) {
    const double overshootDeg = std::copysign(kFlyOverInterceptDeg, sweepDeg);
    const Turn away = TurnFrom(leg.fix, TrueCourseAtFix(leg), sweepDeg + overshootDeg, radiusNm);
    const double course = TrueCourseAtFix(leg) + away.arc.sweepDeg;
    const LatLon corner =
        CourseIntersection(away.end, course + MagVarAt(away.end), leg.fix, MagneticCourse(leg.fix, next.fix));
    if (!IsValidPosition(corner)) return std::nullopt;

    // The turn back begins r * tan(30), or 0.58 r, before the corner. After a sweep of 90 the
    // corner is just that far away and the straight shrinks to nothing, where rounding could make
    // it negative; sharper turns leave more room.
    const double straightNm =
        std::abs(GreatCircleDistanceNm(away.end, corner) - AnticipationNm(radiusNm, overshootDeg));
    const Straight intercept{away.end, DestinationPoint(away.end, course, straightNm)};
    const Turn back = TurnFrom(intercept.end, InitialCourse(intercept.start, intercept.end), -overshootDeg, radiusNm);
    return FlyOverTurn{away.arc, intercept, back.arc};
}

} // namespace

double TurnTasKt(const RouteLeg& leg) {
    const Air air{.altitudeFt = static_cast<double>(leg.predAltitude)};
    return CasToTas(leg.speedUnit == SpeedUnit::Knots ? leg.speedKnots : MachToCas(leg.speedMach, air), air);
}

double AnticipationNm(double radiusNm, double turnDeg) { return std::abs(radiusNm * TanDeg(turnDeg / 2)); }

bool IsTooSharpToFlyBy(double courseChangeDeg) { return std::abs(Wrap180(courseChangeDeg)) > kSharpestFlyByDeg; }

double AnticipationNm(const RouteLeg& leg, const RouteLeg& next) {
    const double turnDeg = Wrap180(next.shownCourse - leg.shownCourse);
    // The distance grows steeply with the angle: 1 radius at 90 degrees, 2.4 at 135 and over 11 at
    // 170.
    if (IsTooSharpToFlyBy(turnDeg)) return 0;
    return AnticipationNm(TurnRadius(turnDeg, TurnTasKt(leg)), turnDeg);
}

// The course of a great circle changes along the way, so the inbound one is taken at the fix, by
// reversing the bearing back to the fix before.
double CourseChangeDeg(const RouteLeg& before, const RouteLeg& leg, const RouteLeg& next, LatLon pathStart) {
    // Beside a lateral offset the turn is still the route's own, sized from where the route has its fixes.
    const double inbound = leg.pathType == PathType::GreatCircle
                               ? InitialCourse(leg.StoredFix(), before.StoredFix()) + 180
                               : leg.shownCourse - MagVarAt(pathStart);
    // Under a large variation the true inbound course lies below 0 or past 360; adding 360 once to a negative change
    // would then leave a small right turn at 360 and more, which builds no turn at all.
    return Wrap360(InitialCourse(leg.StoredFix(), next.StoredFix()) - inbound);
}

Turn TurnFrom(LatLon start, double trueCourse, double sweepDeg, double radiusNm) {
    const double inwards = TowardsCentreDeg(TurnDirectionOf(sweepDeg));
    // Seen from the centre, the start bears the course less `inwards`; adding the signed sweep
    // gives the bearing of the end.
    const LatLon centre = DestinationPoint(start, trueCourse + inwards, radiusNm);
    return {start, ArcFrom(centre, start, sweepDeg),
            DestinationPoint(centre, trueCourse - inwards + sweepDeg, radiusNm)};
}

// A change of 300 becomes a sweep of -60, but stays 300 if a right turn is asked for. The
// sharpness test looks at the change the short way round, here 60, and so lets that long turn
// through; 200 counts as 160 and is refused on either side.
std::optional<double> FlyBySweepDeg(double courseChangeDeg, TurnDirection asked) {
    const bool left = courseChangeDeg >= 180 && asked != TurnDirection::Right;
    const double turnDeg = left ? 360 - courseChangeDeg : courseChangeDeg;
    if (turnDeg < kSmallestTurnDeg || IsTooSharpToFlyBy(courseChangeDeg) || turnDeg > kLargestFlyByDeg)
        return std::nullopt;
    return left ? -turnDeg : turnDeg;
}

// No radius is passed: it comes out as the distance from the centre to the start, so both
// distances must belong to the same circle. For a sweep of 60 on a 4 nm radius they are 4 *
// tan(30) = 2.31 and 4 / cos(30) = 4.62 nm.
Turn FlyByTurn(const RouteLeg& leg, const RouteLeg& next, double sweepDeg, double anticipationNm,
               double fixToCentreNm) {
    const double bisector = leg.shownCourse + TowardsCentreDeg(TurnDirectionOf(sweepDeg)) + sweepDeg / 2;
    const LatLon start = PointBeforeFix(leg, anticipationNm);
    return {start, ArcFrom(PointOnMagneticCourse(leg.fix, bisector, fixToCentreNm), start, sweepDeg),
            PointOnMagneticCourse(leg.fix, next.shownCourse, anticipationNm)};
}

std::optional<Turn> TurnOntoCourse(const RouteLeg& leg, const RouteLeg& next, double courseChangeDeg, double tasKt) {
    const std::optional<TurnDirection> side = SideOfTurnOntoCourse(courseChangeDeg, next.turnDirection);
    if (!side) return std::nullopt;
    const double sweepDeg = side == TurnDirection::Right ? courseChangeDeg : courseChangeDeg - 360;

    // A turn to the left is as wide as one of the same size to the right, not sized by its course change past 180
    // degrees; the radius drawn and flown is tightened until the next fix is no longer inside it, or the turn could
    // never roll out towards that fix.
    const double radiusNm = std::min(TurnRadius(sweepDeg, tasKt), GreatCircleDistanceNm(leg.fix, next.fix) / 2);
    const double inwards = TowardsCentreDeg(*side);
    const LatLon centre = DestinationPoint(leg.fix, TrueCourseAtFix(leg) + inwards, radiusNm);
    const auto pointAfter = [&](double turnedDeg) {
        return DestinationPoint(centre, TrueCourseAtFix(leg) - inwards + turnedDeg, radiusNm);
    };

    // The roll-out is corrected once for where the turn really ends. If a sweep of 90 ends where
    // the next fix bears 084 and the coded course is 090, the turn stops after 84 degrees.
    const double turnedDeg = sweepDeg + Wrap180(MagneticCourse(pointAfter(sweepDeg), next.fix) - next.course);
    PathArc arc = ArcFrom(centre, leg.fix, turnedDeg);
    arc.direction = *side; // even where the roll-out takes back more than the whole turn
    return Turn{leg.fix, arc, pointAfter(turnedDeg)};
}

std::optional<double> FlyOverSweepDeg(const RouteLeg& leg, const RouteLeg& next, double courseChangeDeg) {
    // The short way round, whatever side the next leg asks for: 250 becomes -110, and exactly 180
    // goes left.
    const double sweepDeg = courseChangeDeg < 180 ? courseChangeDeg : courseChangeDeg - 360;
    if (std::abs(sweepDeg) <= kSmallestTurnDeg ||
        GreatCircleDistanceNm(leg.fix, next.fix) <= kShortestLegAfterFlyOverNm)
        return std::nullopt;
    return sweepDeg;
}

std::optional<FlyOverTurn> FlyOverTurnAt(const RouteLeg& leg, const RouteLeg& next, const RouteLeg* afterNext,
                                         double sweepDeg) {
    const double radiusNm = TurnRadius(sweepDeg, TurnTasKt(leg));
    const std::optional<FlyOverTurn> turn =
        std::abs(sweepDeg) < 90 ? GentleFlyOver(leg, sweepDeg, radiusNm) : SharpFlyOver(leg, next, sweepDeg, radiusNm);
    if (!turn) return std::nullopt;
    // If the turn ends 6 nm from the fix and the next one begins 3 nm before its own, the leg must
    // be longer than 9 nm.
    const double neededNm =
        GreatCircleDistanceNm(leg.fix, turn->back.End()) + (afterNext ? AnticipationNm(next, *afterNext) : 0);
    return GreatCircleDistanceNm(leg.fix, next.fix) > neededNm ? turn : std::nullopt;
}

std::optional<Turn> TurnOntoVector(const RouteLeg& leg, const RouteLeg& vector, LatLon start, double courseChangeDeg) {
    double sweepDeg = Wrap180(courseChangeDeg);
    // The vector's side can force the long way round: a change of 90 with left asked becomes -270.
    if (sweepDeg > 0 && vector.turnDirection == TurnDirection::Left) sweepDeg -= 360;
    if (sweepDeg < 0 && vector.turnDirection == TurnDirection::Right) sweepDeg += 360;
    if (std::abs(sweepDeg) <= kSmallestTurnDeg) return std::nullopt;
    return TurnFrom(start, leg.shownCourse - MagVarAt(start), sweepDeg, TurnRadius(sweepDeg, TurnTasKt(leg)));
}
