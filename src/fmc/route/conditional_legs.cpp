/*
 * Works out where the legs end that stop at a condition instead of a fixed waypoint (an altitude,
 * a radial or DME distance, an intercept) and stores that place as the leg's fix.
 * UpdateConditionalLegPositions walks the active route from front to back, and the end and course
 * of one leg are the start of the next, so the order of the walk matters. For a floating leg, the
 * turn onto its course is modelled first, and the straight part from the roll-out is then followed
 * to the condition. If the route's first leg floats, the FROM records of the active and the
 * guidance route are moved to the aircraft as well.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "airframe/engine_model.h"
#include "airframe/flight_mechanics.h"
#include "common/numeric.h"
#include "fmc/perf/drag.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/station_legs.h"
#include "fmc/route/turns.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "state/perf/takeoff.h"
#include "state/perf/thrust.h"
#include "state/route/route.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/fuel.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr double kSmallestModelledTurnDeg = 15;
constexpr double kSlowestSpeedKt = 150;
constexpr double kTrailNm = 0.1;

constexpr double kIdleLever = 0.02;
constexpr double kSlowestClimbFpm = 2000;
constexpr double kSlowestDescentFpm = -1000;

// Where a leg begins, and the course on which the aircraft gets there.
struct LegStart {
    LatLon position;
    double course;
};

// Where the straight part of a leg begins, and how far the turn onto it has led.
struct RollOut {
    LatLon position;
    double arcNm = 0;
};

// For the route's first leg speedKt is the present ground speed; for later legs it is the planned
// true airspeed, without wind.
struct FlightCondition {
    double altitudeFt;
    Air air;
    double casKt;
    double mach;
    double speedKt;
};

// A course of 0 or 360 counts as not given, unless the leg is conditional, where the value is
// taken as it stands.
bool HasUsableCourse(const RouteLeg& leg) { return (leg.course > 0 && leg.course < 360) || leg.conditional; }

// The route must not be empty, since its first leg is read without a check. Without a FROM fix the
// present position stands in, and the course falls back from FROM to the first leg and then to the
// heading.
LegStart StartOfRoute() {
    const std::optional<RouteLeg>& from = g_ActiveRoute.from;
    const RouteLeg& first = *g_ActiveRoute.First();
    const LatLon position = from && from->HasFix() ? from->fix : g_PresentPosition;
    if (from && HasUsableCourse(*from)) return {position, from->course};
    return {position, HasUsableCourse(first) ? first.course : g_IrsHeading};
}

void MoveRecord(RouteLeg& record, LatLon position) {
    record.ident.clear();
    record.name.clear();
    record.tag = LegTag::None;
    record.pathType = PathType::FixedCourse;
    record.flyOver = true;
    record.fix = position;
    record.fixBeforeOffset = kNoPosition; // the route has the record there too, beside an offset as well
}

void AlignWithAircraft(RouteLeg& record) { record.course = record.shownCourse = g_IrsHeading; }

// False for a route that lacks one of its FROM records.
bool StartAtAircraft(RouteList& route) {
    // Both records are checked before either is touched, so a route is not left with one moved and
    // one old.
    if (!route.from || !route.prevFrom) return false;
    MoveRecord(*route.from, g_PresentPosition);
    AlignWithAircraft(*route.from);
    // Placed 0.1 NM behind the aircraft on its track, so the line between the two records points
    // the way the aircraft moves, while the FROM record's course is the heading.
    MoveRecord(*route.prevFrom, PointOnMagneticCourse(g_PresentPosition, g_IrsTrack - 180, kTrailNm));
    return true;
}

// An active leg that ends at a condition is flown from wherever the aircraft is.
void MoveFromRecordsToAircraft() {
    StartAtAircraft(g_ActiveRoute);
    if (StartAtAircraft(g_GuidanceRoute)) AlignWithAircraft(*g_GuidanceRoute.prevFrom);
}

double PlannedCasKt(const RouteLeg& leg, const Air& air) {
    if (leg.speedUnit == SpeedUnit::Knots) return std::max(leg.speedKnots, 0);
    return MachToCas(std::max(leg.speedMach, 0.0), air);
}

// Clockwise is positive.
double TurnOntoDeg(const RouteLeg& leg, double fromCourse) {
    // Gives the shorter way, between -180 and 180. From 350 to 20 the sum is -150, wrapped to 210,
    // which leaves 30 to the right; from 20 to 350 it is 510, wrapped to 150, which leaves -30. A
    // direction given on the leg is kept even where the other way is shorter.
    if (!IsGiven(leg.turnDirection)) return Wrap360(leg.course - fromCourse + 180) - 180;
    return TurnSign(leg.turnDirection) * TurnAngleDeg(fromCourse, leg.course, leg.turnDirection);
}

// After a flyover fix, a hold or an arc, the turn begins at the leg's start. At other fixes it is
// not modelled, and the straight part is taken to run from the fix itself.
bool TurnsOverItsStart(const RouteLeg& leg) {
    const RouteLeg* previous = leg.prev;
    return !previous || previous->flyOver || previous->kind == LegKind::Hold ||
           IsOneOf(previous->pathType, PathType::DmeArc, PathType::RadiusArc);
}

double TurnSpeedKt(const RouteLeg& leg) {
    // The first two legs are flown soon, so the present ground speed is used; later ones take
    // their planned speed at the predicted altitude, but at least 150 kt.
    if (!leg.prev || !leg.prev->prev) return GroundSpeedKt();
    const Air air{.altitudeFt = static_cast<double>(leg.predAltitude)};
    return std::max(kSlowestSpeedKt, CasToTas(PlannedCasKt(leg, air), air));
}

// A centre at 0N 0E is that of a stored route that had none.
bool HasTurnCentre(const RouteLeg& leg) {
    constexpr double kZeroDeg = 0.001;
    const LatLon centre = leg.turnCentre;
    return IsValidPosition(centre) && (std::abs(centre.lat) > kZeroDeg || std::abs(centre.lon) > kZeroDeg);
}

RollOut TurnOnto(const RouteLeg& leg, const LegStart& start) {
    const double turnDeg = TurnOntoDeg(leg, start.course);
    // A turn of 15 degrees or less counts as none: the straight part begins at the start, with no
    // arc flown.
    if (std::abs(turnDeg) <= kSmallestModelledTurnDeg || !TurnsOverItsStart(leg)) return {start.position};

    double radiusNm = leg.turnRadius;
    LatLon centre = leg.turnCentre;
    if (!HasTurnCentre(leg)) {
        radiusNm = TurnRadius(std::abs(turnDeg), TurnSpeedKt(leg));
        // The centre lies to the side of the start towards which the aircraft turns, one radius
        // away.
        const double towardsCentre = start.course + TowardsCentreDeg(TurnDirectionOf(turnDeg));
        centre = PointOnMagneticCourse(start.position, towardsCentre, radiusNm);
    }
    // Swings the line from the centre to the start through the turn. Heading north with a right
    // turn of 90 degrees, the start bears 270 from the centre and the roll-out 360. With a radius
    // of 2 NM the arc is 2 * 1.571, about 3.1 NM.
    return {DestinationPoint(centre, InitialCourse(centre, start.position) + turnDeg, radiusNm),
            radiusNm * Radians(std::abs(turnDeg))};
}

// The roll is measured from the guidance FROM record along the guidance route's head, so it takes both: without them
// there is no position to start from and no course to run along.
bool IsOnTakeoffRoll(const RouteLeg& leg) {
    return !leg.prev && OnGround() && g_GuidanceRoute.from && g_GuidanceRoute.from->HasFix() &&
           !g_GuidanceRoute.Empty();
}

LatLon LiftOffPoint() {
    constexpr double kSlowestV2Kt = 100;
    constexpr double kAboveV2Kt = 10;
    constexpr double kUsualClimbOutKt = 145;
    constexpr double kAccelerationKtPerSecond = 6;
    constexpr double kNmPerSquareSecond = 0.003;
    constexpr double kShortestRollNm = 0.1;
    constexpr double kLongestRollNm = 0.5;

    const double v2Kt = g_TakeoffSpeed[VSpeed::V2];
    // A V2 of 100 kt or less, such as one not entered, gives way to the usual 145 kt.
    const double climbOutKt = v2Kt > kSlowestV2Kt ? v2Kt + kAboveV2Kt : kUsualClimbOutKt;
    const double seconds = std::abs(climbOutKt - AirspeedKt()) / kAccelerationKtPerSecond;
    // With a V2 of 140 kt and 90 kt on the dial, 60 kt are missing: 10 s, and 0.003 * 100 = 0.3
    // NM. From standstill, 25 s would give 1.875 NM, which is held to 0.5.
    const double rollNm = Clamp(kNmPerSquareSecond * Square(seconds), kShortestRollNm, kLongestRollNm);
    return PointOnMagneticCourse(g_GuidanceRoute.from->fix, g_GuidanceRoute.First()->course, rollNm);
}

double PlannedAltitudeFt(const RouteLeg& leg) {
    // A prediction comes before the constraint. Without either, the present altitude is the best
    // estimate; a window counts as its middle, so 5000 to 7000 ft gives 6000.
    if (leg.predAltitude > kNoAltitude) return leg.predAltitude;
    switch (leg.altType) {
        case AltType::At:
        case AltType::AtOrBelow: return leg.altUpper;
        case AltType::AtOrAbove: return leg.altLower;
        case AltType::Window: return std::midpoint<double>(leg.altLower, leg.altUpper);
        default: return BaroAltitudeFt();
    }
}

FlightCondition ConditionAtStart(const RouteLeg& leg) {
    // Later legs begin where the one before ends, so their altitude and speed come from that leg's
    // plan.
    if (!leg.prev) return {BaroAltitudeFt(), AmbientAir(), AirspeedKt(), Mach(), GroundSpeedKt()};
    const double altitudeFt = PlannedAltitudeFt(*leg.prev);
    const Air air{altitudeFt, IsaTemperature(altitudeFt), 16 * IsaPressure(altitudeFt)};
    const double casKt = PlannedCasKt(*leg.prev, air);
    return {altitudeFt, air, casKt, CasToMach(casKt, air), CasToTas(casKt, air)};
}

double ThrustLbf(const FlightCondition& at, bool climbing) {
    double thrustLbf = 0;
    for (Side engine : kSides) {
        // A climb is reckoned at the N1 limit of the engine, a descent at near idle.
        const double n1 = climbing ? g_N1LimitEngine[engine] : ComputeN1(kIdleLever, at.casKt, at.air);
        thrustLbf += ComputeNetThrust(n1, at.casKt, at.air);
    }
    return thrustLbf;
}

double ExpectedVerticalSpeedFpm(const FlightCondition& at, bool climbing) {
    constexpr double kSlowestMach = 0.1;

    // Keeps the speed above zero, so that an aircraft standing still does not end up with no climb
    // at all.
    const double mach = std::max(kSlowestMach, at.mach);
    const double tasFpm = KnotsToFpm(mach * SoundSpeedKt(TemperatureC(at.air)));
    const double weightLb = g_SimTotalWeight / kKgPerLb;
    const double excessLbf = ThrustLbf(at, climbing) - DragTable(at.air.altitudeFt, at.casKt, weightLb);
    const double factor =
        ClimbAccelerationFactor(mach * IsaSpeedOfSoundKt(at.air.altitudeFt), at.air, TropopauseBoundary::AtOrBelow);
    // Thrust beyond drag, as a share of the weight, times the true airspeed. At 25000 ft/min,
    // 20000 lbf of excess, 150000 lb and a factor of 1.2 this gives about 2780 ft/min. A weight of
    // zero would give no finite number, hence the zero.
    const double fpm = FiniteOrZero(tasFpm * excessLbf / weightLb / factor);
    // The limits also fix the sign: a climb is at least 2000 ft/min and a descent at least 1000
    // down. AltitudeLegEnd divides by this, and so gets neither a zero divisor nor a negative
    // time.
    return climbing ? std::max(kSlowestClimbFpm, fpm) : std::min(kSlowestDescentFpm, fpm);
}

LatLon AltitudeLegEnd(const RouteLeg& leg, const RollOut& rollOut) {
    const FlightCondition at = ConditionAtStart(leg);
    const double changeFt = leg.conditionAltitude - at.altitudeFt;
    const double hours = changeFt / ExpectedVerticalSpeedFpm(at, changeFt > 0) / 60;
    // The turn uses up part of the distance. From 3000 to 8000 ft at 2500 ft/min takes 2 minutes,
    // 8 NM at 240 kt; after an arc of 3 NM, 5 NM are left. If the altitude is reached within the
    // turn, the leg ends at the roll-out.
    const double straightNm = std::max(0.0, hours * std::max(kSlowestSpeedKt, at.speedKt) - rollOut.arcNm);
    return PointOnMagneticCourse(IsOnTakeoffRoll(leg) ? LiftOffPoint() : rollOut.position, leg.course, straightNm);
}

// None when the end cannot be found, and so when there is no start: from the empty -200/-200 any course would lead
// to a place that is no place, and the leg keeps the end it had.
LatLon ConditionalLegEnd(const RouteLeg& leg, const LegStart& start) {
    if (!IsValidPosition(start.position)) return kNoPosition;
    const RollOut rollOut = TurnOnto(leg, start);
    if (leg.EndsAt(ConditionKind::Altitude)) return AltitudeLegEnd(leg, rollOut);
    if (leg.EndsAt(ConditionKind::RadialOrDme)) {
        const NavaidRecord* station = FindReferenceNavaid(leg.refNavaid, start.position);
        return station ? StationLegEnd(leg, rollOut.position, station->position) : kNoPosition;
    }
    if (!leg.next || !leg.next->HasFix()) return kNoPosition;
    // The leg ends where its course meets the next leg's inbound course, drawn backwards from that
    // leg's fix.
    return CourseIntersection(rollOut.position, leg.course, leg.next->fix, leg.inboundCourse - 180);
}

// The leg after an intercept stays put, since the intercept is aimed at it.
bool IsFloating(const RouteLeg& leg) {
    if (leg.prev && leg.prev->EndsAt(ConditionKind::Intercept)) return false;
    return leg.EndsAtAltitudeOrStation() || leg.EndsAt(ConditionKind::Intercept);
}

} // namespace

void UpdateConditionalLegPositions() {
    if (g_ActiveRoute.Empty()) return;
    LegStart start = StartOfRoute();
    if (IsFloating(*g_ActiveRoute.First())) MoveFromRecordsToAircraft();
    for (RouteLeg& leg : g_ActiveRoute) {
        const LatLon end = IsFloating(leg) ? ConditionalLegEnd(leg, start) : kNoPosition;
        // Where no end was found, the old fix stays and the next leg starts from there.
        if (IsValidPosition(end)) leg.fix = end;
        start = {leg.fix, leg.course};
    }
}
