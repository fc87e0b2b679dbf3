/*
 * Decides whether the first leg of the guidance route is over and, if so, has it passed. Each call
 * keeps the last distance to the fix and measures a new one, so that later tests can tell closing
 * from leaving. The leg then goes to the test for its sort: a hold, a leg that ends on a
 * condition, a fix to fly over, a corner to fly by, or the last leg before a break. Corners are
 * led by a distance that grows with true airspeed and turn angle.
 */
#include "autoflight/path/leg_sequencing.h"

#include <algorithm>

#include "autoflight/path/hold_sequencing.h"
#include "autoflight/path/leg_passage.h"
#include "autoflight/path/racetrack.h"
#include "autoflight/path/turn_geometry.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "fmc/route/turns.h"
#include "nav/geodesy.h"
#include "nav/lookup.h"
#include "nav/magnetic_variation.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/modes.h"
#include "state/core/aircraft_position.h"
#include "state/route/route.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr double kFastestTasKt = 999;
constexpr double kTurnLeadFactor = 1.07;
constexpr double kShortestLeadNm = 0.1;
constexpr double kLeadPerSimRateNm = 0.0075;
constexpr double kShortestLimitingLegNm = 0.25;
constexpr double kSameFixNm = 0.01;

constexpr double kOverFixNm = 0.3;
constexpr double kSlightTurnDeg = 10;
constexpr double kAlongCourseDeg = 45;
constexpr double kOnDmeArcNm = 1.5;
constexpr double kArcSearchNm = 200;

constexpr double kAtAltitudeFt = 10;
constexpr double kLevellingOffFt = 100;
constexpr double kLevellingOffFpm = 2000;
constexpr double kAtDmeNm = 0.2;
constexpr double kOnBearingDeg = 0.5;
constexpr double kShallowInterceptDeg = 30;
constexpr double kEndOfVectorNm = 3;

double SequencingTasKt() { return std::min(kFastestTasKt, TrueAirspeedKt()); }

bool IsWithin(double limitDeg, double angleDeg) { return CosDeg(angleDeg) > CosDeg(limitDeg); }

bool TracksAlong(const RouteLeg& leg) { return IsWithin(kAlongCourseDeg, g_IrsTrack - leg.shownCourse); }

// How far before its corner a turn is begun.
double LeadNm(double turnDeg) {
    return kTurnLeadFactor * AnticipationNm(TurnRadius(turnDeg, SequencingTasKt()), turnDeg);
}

// From the present track onto a leg, at a point that lies on a radial of `centre`.
double TurnOntoLegDeg(const RouteLeg& leg, LatLon centre, LatLon point) {
    // On a circle the course is square to the radial: at a point due east of the centre, on radial
    // 090, a right turn heads 180 and a left turn 000.
    const double courseDeg = IsGiven(leg.turnDirection)
                                 ? InitialCourse(centre, point) + TowardsCentreDeg(leg.turnDirection)
                                 : leg.shownCourse;
    // From a track of 350 onto a course of 010 this gives 20 to the right, not -340.
    return Wrap180(courseDeg - g_IrsTrack);
}

bool LevelsOffAt(int altitudeFt) {
    return std::abs(MasterAltitudeFt() - altitudeFt) < kLevellingOffFt &&
           std::abs(VerticalSpeedFpm()) < kLevellingOffFpm;
}

// Whichever way the leg was to go.
bool AltitudeLegIsMoot(const RouteLeg& leg) {
    // A condition altitude below kNoAltitude is no height to wait for, so the leg ends at once.
    return std::abs(MasterAltitudeFt() - leg.altUpper) < kAtAltitudeFt || LevelsOffAt(leg.altUpper) ||
           leg.conditionAltitude < kNoAltitude;
}

bool HasReachedAltitude(const RouteLeg& leg) {
    // An arrival leg descends only while the approach end is still in the route. Beyond it the
    // same kind of leg climbs, so 3000 ft is reached from below.
    const bool descends = leg.IsArrival() && g_GuidanceRoute.Find(LegKind::ApproachEnd);
    return AltitudeLegIsMoot(leg) ||
           (descends ? MasterAltitudeFt() < leg.conditionAltitude : MasterAltitudeFt() > leg.conditionAltitude);
}

// With nothing after the leg, only the phase of the flight tells a climb from a descent.
bool HasReachedLastAltitude(const RouteLeg& leg) {
    // Levelling off at the condition altitude is enough here, as there is no next leg to go on to.
    if (AltitudeLegIsMoot(leg) || LevelsOffAt(leg.conditionAltitude)) return true;
    if (InDescentPhase()) return MasterAltitudeFt() < leg.conditionAltitude && VerticalSpeedFpm() < 0;
    // Relies on the order of FlightPhase. In phases between climb and descent only the tests above
    // can end the leg.
    return g_FlightPhase <= FlightPhase::Climb && MasterAltitudeFt() > leg.conditionAltitude;
}

// A station that cannot be found must not hold up the route.
bool HasReachedRadialOrDme(const RouteLeg& leg) {
    const NavaidRecord* station =
        NearestNavaidOnFrequency(FullFrequencyText(leg.refNavaid), leg.refIdent, g_AircraftPosition);
    if (!station) return true;
    // A distance above zero makes it a DME leg; otherwise the radial counts.
    if (leg.distance > 0) {
        g_SequencingDistances.referenceDme = GreatCircleDistanceNm(g_AircraftPosition, station->position);
        // The window widens with the simulation rate, since more ground is covered between calls:
        // 0.2 NM either side at normal rate, 0.8 NM at four times. The track must also lie along
        // the leg, so that crossing the distance during the turn onto it does not count.
        return std::abs(g_SequencingDistances.referenceDme - leg.distance) < kAtDmeNm * SimulationRate() &&
               TracksAlong(leg);
    }
    const double radial = InitialCourse(station->position, g_AircraftPosition) + MagVarAt(g_AircraftPosition);
    // The sine is near zero on both sides of the station, so radial 090 is matched within half a
    // degree of 090 or of 270.
    return std::abs(SinDeg(radial - leg.radial)) < SinDeg(kOnBearingDeg) && TracksAlong(leg);
}

// Only a shallow intercept is anticipated.
bool HasReachedIntercept(const RouteLeg& leg, const RouteLeg& next) {
    // Already lined up on the inbound course, whatever the turn still to make.
    if (IsWithin(kOnBearingDeg, MagneticCourse(g_AircraftPosition, next.fix) - leg.inboundCourse)) return true;
    // The corner is where the present track meets the inbound course, drawn backwards from the
    // next fix. Without such a point the leg goes on.
    const LatLon corner = CourseIntersection(g_AircraftPosition, g_IrsTrack, next.fix, leg.inboundCourse - 180);
    if (!IsValidPosition(corner)) return false;
    const double turnDeg = TurnOntoLegDeg(next, next.fix, corner);
    // A turn of 30 degrees or more is left until the aircraft is lined up, by the first test.
    return IsWithin(kShallowInterceptDeg, turnDeg) &&
           LeadNm(turnDeg) > GreatCircleDistanceNm(g_AircraftPosition, corner);
}

bool ConditionIsMet(const RouteLeg& leg, const RouteLeg& next) {
    switch (leg.conditionKind) {
        case ConditionKind::Altitude: return HasReachedAltitude(leg);
        case ConditionKind::RadialOrDme: return HasReachedRadialOrDme(leg);
        case ConditionKind::Intercept: return HasReachedIntercept(leg, next);
        case ConditionKind::Vector:
            // While LNAV is flying, a vector does not end. In another roll mode it ends within 3
            // NM of the next fix.
            return g_RollMode != RollMode::Lnav && GreatCircleDistanceNm(g_PresentPosition, next.fix) < kEndOfVectorNm;
        default: return false;
    }
}

double FlyByLeadNm(const RouteLeg& leg, const RouteLeg& next) {
    const std::optional<RouteLeg>& from = g_GuidanceRoute.from;
    const double nextLegNm = GreatCircleDistanceNm(leg.fix, next.fix);
    // A hold at the same fix begins over it, so its turn is taken as zero below.
    const bool holdsAtFix = next.kind == LegKind::Hold && (next.name == leg.name || nextLegNm < kSameFixNm);
    // The shown courses are magnetic, so each loses the variation at the start of its own leg, and
    // the change is measured between true courses.
    const double inbound = leg.shownCourse - (from ? MagVarAt(from->fix) : 0);
    const double changeDeg = Wrap180(next.shownCourse - MagVarAt(leg.fix) - inbound);
    // A corner too sharp to fly by is turned at the fix, where the path has it; anticipated, a reversal would take the
    // whole of the next leg and pass its fix that much early.
    const double turnDeg = holdsAtFix || IsTooSharpToFlyBy(changeDeg) ? 0 : changeDeg;

    // The least lead grows with the simulation rate, so that the fix is not jumped between two
    // calls: 0.1 NM at normal rate, 0.1225 NM at four times.
    const double leadNm = std::max(kShortestLeadNm + (SimulationRate() - 1) * kLeadPerSimRateNm, LeadNm(turnDeg));
    // The lead is not to exceed the next leg: 2.5 NM before a leg of 1.8 NM becomes 1.8. A very
    // short next leg, or one that ends on a condition, sets no such limit.
    return !next.conditional && nextLegNm > kShortestLimitingLegNm ? std::min(leadNm, nextLegNm) : leadNm;
}

double DmeArcLeadNm(const RouteLeg& leg, const RouteLeg& arc) {
    // Runs a line from the aircraft through the fix to find where it really meets the arc, which
    // need not be at the fix.
    const LatLon farAhead =
        DestinationPoint(g_PresentPosition, InitialCourse(g_PresentPosition, leg.fix), kArcSearchNm);
    const LatLon join = TrackCircleIntersection(g_PresentPosition, farAhead, arc.turnCentre, arc.distance);
    return IsValidPosition(join) ? LeadNm(TurnOntoLegDeg(arc, arc.turnCentre, join)) : FlyByLeadNm(leg, arc);
}

// An arc has its own turn, unless it is a DME arc that begins at the fix.
bool HasTurnToAnticipate(const RouteLeg& leg, const RouteLeg& next) {
    if (leg.flyOver || leg.pathType == PathType::RadiusArc ||
        IsWithin(kSlightTurnDeg, next.shownCourse - leg.shownCourse))
        return false;
    // With an arc of 12 NM, a fix 11 NM from the centre counts as its start, while one at 10 NM
    // does not and is flown over.
    if (next.pathType == PathType::DmeArc)
        return std::abs(GreatCircleDistanceNm(leg.fix, next.turnCentre) - next.distance) < kOnDmeArcNm;
    return !IsOneOf(next.pathType, PathType::TurnArc, PathType::RadiusArc);
}

// For a fix that is not ahead. On an arc it may yet come round.
bool HasLeftFixBehind(const RouteLeg& leg, double courseDeg) {
    // The heading must be within 45 degrees of the course, so an aircraft still turning towards
    // the fix is not taken to have passed it.
    return leg.pathType <= PathType::TurnArc && IsWithin(kAlongCourseDeg, courseDeg - g_IrsHeading);
}

bool HasFlownOver(const RouteLeg& leg) {
    const bool ahead = IsWithin(90, InitialCourse(g_PresentPosition, leg.fix) - g_IrsHeading);
    return g_SequencingDistances.HasReachedFix(kOverFixNm) || (!ahead && HasLeftFixBehind(leg, leg.course));
}

bool IsTimeToFlyBy(const RouteLeg& leg, const RouteLeg& next) {
    const bool ahead = IsWithin(90, InitialCourse(g_PresentPosition, leg.fix) - MagneticVariationDeg() - g_IrsHeading);
    if (!ahead && HasLeftFixBehind(leg, leg.shownCourse)) return true;

    const SequencingDistances& distances = g_SequencingDistances;
    // Both near and nearing: under 0.1 NM and less than at the last call.
    const bool closingOnFix = distances.activeFix < std::min(kShortestLeadNm, distances.activeFixPrevious);
    // Close to a fix that is not ahead, the answer is no, and the leg waits until the aircraft is
    // on its course.
    if (closingOnFix || distances.HasReachedFix(FlyByLeadNm(leg, next))) return ahead;

    const std::optional<RouteLeg>& from = g_GuidanceRoute.from;
    // Catches a fix missed to one side. On a leg flown north, an aircraft that bears 030 from the
    // fix is past abeam; one that bears 170 is still short of it.
    return leg.pathType <= PathType::FixedCourse && from &&
           IsWithin(90, InitialCourse(leg.fix, g_PresentPosition) - InitialCourse(from->fix, leg.fix));
}

bool LegIsOver(const RouteLeg& leg, const RouteLeg& next) {
    // Comes first, since such a leg ends on its condition and not at its fix.
    if (leg.conditional) return ConditionIsMet(leg, next);
    if (!HasTurnToAnticipate(leg, next)) return HasFlownOver(leg);
    if (next.pathType == PathType::DmeArc) return g_SequencingDistances.HasReachedFix(DmeArcLeadNm(leg, next));
    return IsTimeToFlyBy(leg, next);
}

// At the end of the route, or before a discontinuity.
bool LastLegIsOver(const RouteLeg& leg) {
    if (leg.EndsAt(ConditionKind::Altitude)) return HasReachedLastAltitude(leg);
    if (leg.EndsAt(ConditionKind::RadialOrDme)) return HasReachedRadialOrDme(leg);
    return g_SequencingDistances.HasReachedFix(kAtFixNm);
}

bool IsTimeToPass(const RouteLeg& leg) {
    if (leg.IsOpenAirway()) return true;
    const bool goesOn = leg.next && leg.next->HasFix();
    // A leg with a condition and a leg after it is judged by the condition, even if it has a
    // pattern.
    if (IsHoldWithPattern(&leg) && !(goesOn && leg.conditional)) return SequenceHold(leg);

    // Cleared on each call outside a hold, so that the next one starts without an old state or
    // hold point.
    g_HoldState = HoldState::NotHolding;
    g_SequencingDistances.ForgetHoldPoint();
    return goesOn ? LegIsOver(leg, *leg.next) : LastLegIsOver(leg);
}

} // namespace

void SequenceLnavLegs() {
    SequencingDistances& distances = g_SequencingDistances;
    const RouteLeg* const leg = g_RouteActivated ? g_GuidanceRoute.First() : nullptr;
    if (!leg || !leg->HasFix()) {
        // Without a fix there is nothing to measure, and an old distance must not pass for the
        // previous one of a later leg.
        distances.activeFix = distances.activeFixPrevious = kNoSequencingDistance;
        g_HoldState = HoldState::NotHolding;
        return;
    }
    // Saved before the new measurement, or the two would be equal and closing could not be seen.
    distances.activeFixPrevious = distances.activeFix;
    distances.activeFix = GreatCircleDistanceNm(g_PresentPosition, leg->fix);
    // Has to stay last, because the leg may be gone after the call.
    if (IsTimeToPass(*leg)) ResetLegTransition();
}
