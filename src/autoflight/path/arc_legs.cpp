#include "autoflight/path/arc_legs.h"

#include <algorithm>

#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"

namespace {

constexpr double kTightestJoinNm = 0.5;
constexpr double kOnArcNm = 0.1;

double SweepDeg(double from, double to, TurnDirection direction) {
    return TurnSign(direction) * TurnAngleDeg(from, to, direction);
}

double SweepToFixDeg(const RouteLeg& leg, LatLon start) {
    return SweepDeg(InitialCourse(leg.turnCentre, start), InitialCourse(leg.turnCentre, leg.fix), leg.turnDirection);
}

// The arc passes through its start, but the path goes on from the leg's own circle.
Turn TurnAboutCentre(const RouteLeg& leg, LatLon start, double sweepDeg) {
    const PathArc arc = ArcFrom(leg.turnCentre, start, sweepDeg);
    return {start, arc, DestinationPoint(arc.centre, arc.startBearing + sweepDeg, leg.turnRadius)};
}

double OutsideArcNm(const RouteLeg& leg, LatLon point) {
    return GreatCircleDistanceNm(leg.turnCentre, point) - leg.distance;
}

bool StaysClearOfArc(const RouteLeg& leg, LatLon from, LatLon to) {
    const double fromNm = OutsideArcNm(leg, from);
    const double toNm = OutsideArcNm(leg, to);
    return std::min(fromNm, toNm) > kOnArcNm || std::max(fromNm, toNm) < -kOnArcNm;
}

// Of the circle that touches both the course of `before`, at its fix, and the DME arc: from outside the arc the two
// touch from without, from inside from within. Its centre lies abeam the fix, so what decides how wide it is is the
// station's distance abeam the course towards that centre (negative when the station lies on the other side), not its
// distance along the course; with that sign the other way round, which a station dead ahead cannot tell apart, the
// circle would miss the arc as soon as the station lay off the course.
double JoinRadiusNm(const RouteLeg& before, const RouteLeg& leg, bool inside, double towardsCentreDeg) {
    const double stationNm = GreatCircleDistanceNm(leg.turnCentre, before.fix);
    const double towardsNm = stationNm * CosDeg(InitialCourse(before.fix, leg.turnCentre) - towardsCentreDeg);
    const double radiusNm = inside ? (Square(leg.distance) - Square(stationNm)) / (2 * (leg.distance - towardsNm))
                                   : (Square(stationNm) - Square(leg.distance)) / (2 * (leg.distance + towardsNm));
    return FiniteOrZero(radiusNm);
}

std::optional<Turn> JoinOntoDmeArc(const RouteLeg& before, const RouteLeg& leg) {
    const bool inside = OutsideArcNm(leg, before.fix) < 0;
    const bool left = leg.turnDirection == (inside ? TurnDirection::Left : TurnDirection::Right);
    const double towardsCentre = before.shownCourse + (left ? -90 : 90);
    const double radiusNm = JoinRadiusNm(before, leg, inside, towardsCentre - MagVarAt(before.fix));
    if (radiusNm < kTightestJoinNm) return std::nullopt;

    const LatLon centre = PointOnMagneticCourse(before.fix, towardsCentre, radiusNm);
    const double touching = inside ? InitialCourse(leg.turnCentre, centre) : InitialCourse(centre, leg.turnCentre);
    const PathArc arc = ArcFrom(centre, before.fix, Wrap180(touching - InitialCourse(centre, before.fix)));
    return Turn{before.fix, arc, arc.End()};
}

} // namespace

Turn TurnLegArc(const RouteLeg& before, const RouteLeg& leg, TurnDirection direction) {
    return TurnAboutCentre(leg, before.fix, SweepDeg(before.shownCourse, leg.shownCourse, direction));
}

Turn RadiusToFixArc(const RouteLeg& before, const RouteLeg& leg) {
    return TurnAboutCentre(leg, before.fix, SweepToFixDeg(leg, before.fix));
}

// No join is flown onto an arc from the end of an arc or a radius leg, and the map, which draws this same path, draws
// none there either: it shows what the aircraft will fly.
DmeArcPath DmeArcPathOf(const RouteLeg* earlier, const RouteLeg& before, const RouteLeg& leg) {
    const bool needsJoin =
        before.pathType < PathType::DmeArc && earlier && StaysClearOfArc(leg, earlier->fix, before.fix);
    const std::optional<Turn> join = needsJoin ? JoinOntoDmeArc(before, leg) : std::nullopt;
    const LatLon start = join ? join->end : before.fix;
    PathArc arc = ArcFrom(leg.turnCentre, start, SweepToFixDeg(leg, start));
    arc.radiusNm = leg.distance;
    return {join, arc};
}
