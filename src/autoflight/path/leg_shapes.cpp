/*
 * Works out the pieces of a path around a leg: its own arc, the room and chord of a fly-by, the
 * circle in a corner and the line on which a vector ends. Nothing is kept between calls, and an
 * empty result tells the caller that the shape does not apply. Neighbours come through LegChain,
 * so FROM records count as legs. Where two turns compete for one leg, the share that RoomForFlyBy
 * leaves over is meant for the call on the next corner, so corners have to be taken in route
 * order.
 */
#include "autoflight/path/leg_shapes.h"

#include <cmath>

#include "autoflight/path/arc_legs.h"
#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "nav/map_projection.h"
#include "state/persistence/options.h"
#include "state/route/route.h"

namespace {

constexpr double kWidestTurnLegNm = 15;
constexpr double kCourseLineNm = 15;

bool IsArcLeg(const RouteLeg& leg) {
    return IsOneOf(leg.pathType, PathType::TurnArc, PathType::DmeArc, PathType::RadiusArc);
}

bool HasTurnCircle(const RouteLeg& leg) { return leg.pathType == PathType::TurnArc && IsValidPosition(leg.turnCentre); }

} // namespace

bool TurnBeginsOverFix(const RouteLeg& leg) {
    return leg.flyOver || leg.kind == LegKind::Hold || leg.EndsAt(ConditionKind::Altitude);
}

bool IsFlownToItsFix(const RouteLeg& before, const RouteLeg& leg, const RouteLeg* next) {
    if (TurnBeginsOverFix(leg) || IsOneOf(leg.pathType, PathType::DmeArc, PathType::RadiusArc)) return true;
    if (!next) return false;
    // The next leg's arc starts from this fix, so cutting the corner would miss its start.
    if (IsArcLeg(*next)) return true;
    if (leg.pathType != PathType::TurnArc) return false;
    // The sharper the coming turn, the more room it needs: 2 NM for no change of course, about 6.7
    // NM for 90 degrees and 16.6 NM for a reversal. With the fixes closer than that, the corner is
    // not cut.
    const double roomToTurnNm = std::pow(2 - CosDeg(next->shownCourse - leg.shownCourse), 2.5) + 1;
    return GreatCircleDistanceNm(before.fix, leg.fix) < roomToTurnNm;
}

bool CanTurnOnto(const RouteLeg* next) { return next && !BreaksPath(*next) && !next->IsVector(); }

const RouteLeg* MissedApproachStart() {
    return g_RouteActivated && g_Options.goAroundRouteDashed ? g_ActiveRoute.Find(LegKind::ApproachEnd) : nullptr;
}

std::optional<OwnArcs> OwnArcsOf(const LegChain& legs, const RouteLeg& before, const RouteLeg& leg) {
    // An arc about a station that the database lacks has no centre.
    if (!IsValidPosition(leg.turnCentre)) return std::nullopt;

    // A wider turn leg gets no arc of its own here.
    if (leg.pathType == PathType::TurnArc && leg.turnRadius < kWidestTurnLegNm) {
        // From 350 onto 020 the difference is 30, so right. This is used only where the leg gives
        // no direction.
        const TurnDirection shorter =
            Wrap180(leg.shownCourse - before.shownCourse) < 0 ? TurnDirection::Left : TurnDirection::Right;
        return OwnArcs{std::nullopt, TurnLegArc(before, leg, IsGiven(leg.turnDirection) ? leg.turnDirection : shorter)};
    }
    if (leg.pathType == PathType::RadiusArc) return OwnArcs{std::nullopt, RadiusToFixArc(before, leg)};
    if (leg.pathType != PathType::DmeArc) return std::nullopt;

    const auto [join, arc] = DmeArcPathOf(legs.PreviousWithFix(before), before, leg);
    // Without a joining turn the arc begins at the fix before; with one, it begins where that turn
    // ends.
    if (!join) return OwnArcs{std::nullopt, {before.fix, arc, arc.End()}};
    return OwnArcs{join->arc, {join->end, arc, arc.End()}};
}

std::optional<Turn> TurnBeforeFlyBy(const RouteLeg& before, const RouteLeg& leg) {
    // A leg that ends on a condition other than altitude leaves the start of the arc open, unless
    // its fix is flown over.
    const bool startsFromKnownPlace = before.flyOver || !before.conditional || before.EndsAt(ConditionKind::Altitude);
    if (!HasTurnCircle(leg) || !startsFromKnownPlace) return std::nullopt;
    return TurnLegArc(before, leg, leg.turnDirection);
}

FlyByRoom RoomForFlyBy(const LegChain& legs, const RouteLeg& leg, const RouteLeg& next, double sweepDeg,
                       LatLon pathStart, std::optional<double> shareNm) {
    const double wantedNm = AnticipationNm(TurnRadius(sweepDeg, TurnTasKt(leg)), sweepDeg);
    // A share left by the turn before is taken as it is. Otherwise the turn starts no earlier than
    // the path does.
    const double anticipationNm = shareNm.value_or(std::fmin(wantedNm, GreatCircleDistanceNm(pathStart, leg.fix)));
    const RouteLeg* const afterNext = legs.NextWithFix(next);
    if (!afterNext || BreaksPath(*afterNext)) return {anticipationNm, false, std::nullopt};

    const double nextLegNm = GreatCircleDistanceNm(leg.fix, next.fix);
    const double bothNm = anticipationNm + AnticipationNm(next, *afterNext);
    if (bothNm > nextLegNm) {
        // The leg is split in proportion to what each turn wants. If this one wants 3 NM and the
        // next 2 NM on a leg of 4 NM, they get 2.4 and 1.6.
        const double ownShareNm = anticipationNm * nextLegNm / bothNm;
        return {ownShareNm, true, nextLegNm - ownShareNm};
    }
    return {anticipationNm, true, std::nullopt};
}

Straight FlyByChord(const RouteLeg& leg, const RouteLeg& next, LatLon pathStart, double anticipationNm) {
    // With 10 NM to the fix and 2 NM of anticipation, the chord begins 8 NM along and ends 2 NM
    // beyond the fix on the next course. An anticipation longer than the line would put its start
    // behind the path.
    const double straightNm = GreatCircleDistanceNm(pathStart, leg.fix) - anticipationNm;
    return {DestinationPoint(pathStart, InitialCourse(pathStart, leg.fix), straightNm),
            PointOnMagneticCourse(leg.fix, next.shownCourse, anticipationNm)};
}

MapCircle CircleInCorner(Point entry, Point corner, Point exit, TurnDirection side) {
    const double inbound = ScreenBearingDeg(entry, corner);
    const double outbound = ScreenBearingDeg(corner, exit);
    // With the entry 5 units from the corner, a right-angle turn gives tan 45 times 5, so 5, and a
    // turn of 60 degrees gives 8.7. The absolute value makes left turns come out the same.
    const double radius = std::abs(TanDeg((180 - (outbound - inbound)) / 2) * Distance(entry, corner));
    return {PolarPoint(entry, radius, inbound + TowardsCentreDeg(side)), radius};
}

CourseLine VectorFrom(LatLon start, const RouteLeg& vector) {
    return {start, PointOnMagneticCourse(start, vector.shownCourse, kCourseLineNm), false};
}

std::optional<VectorIntercept> InterceptAfter(const LegChain& legs, const RouteLeg& vector, const RouteLeg& leg) {
    // The leg's procedure course counts only directly after the vector; the vector's own course
    // comes before it.
    const bool legHasCourse = &leg == legs.Next(vector) && leg.procCourse > 0;
    if (vector.vectorCourse <= 0 && !legHasCourse) return std::nullopt;

    const double inbound = vector.vectorCourse > 0 ? vector.vectorCourse : leg.procCourse;
    // The line is drawn backwards from the fix: an inbound course of 090 runs out towards 270,
    // before variation.
    const LatLon farOut = DestinationPoint(leg.fix, inbound - MagVarAt(vector.fix) - 180, kCourseLineNm);
    const RouteLeg* const next = legs.Next(leg);
    const double sweepDeg = next && next->HasFix() ? Wrap180(next->course - leg.course) : 0;
    // Without a following fix the sweep is zero and the function ends here, so next can be read
    // below.
    if (std::abs(sweepDeg) < kSmallestTurnDeg || leg.flyOver || leg.kind == LegKind::Hold)
        return VectorIntercept{{leg.fix, farOut, true}, std::nullopt};

    const double radiusNm = TurnRadius(sweepDeg, TurnTasKt(leg));
    // The last value is the distance from the corner to the turn's centre: a radius of 2 NM and a
    // turn of 60 degrees give 2.31 NM.
    const Turn turn =
        FlyByTurn(leg, *next, sweepDeg, AnticipationNm(radiusNm, sweepDeg), radiusNm / CosDeg(sweepDeg / 2));
    // The line stops where the turn starts instead of at the fix, so that the two meet.
    return VectorIntercept{{turn.start, farOut, true}, turn};
}
