/*
 * Turns the progress of a prediction run, kept in shared globals such as g_PredDistanceFlown and
 * g_PredPhase, into map points: top of climb, top of descent, ends of cruise level changes, step
 * climbs and FIX INFO crossings. RewindPathPoints has to come before the first step and
 * EmptyUnusedPathPoints after the last; in between, NotePhaseEvents after each step moves the run
 * from climb to cruise and on to descent. The cruise and step points go into fixed tables with a
 * count for each, and entries past the count keep an earlier run's points until that final
 * clearing.
 */
#include "fmc/perf/prediction/path_events.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/numeric.h"
#include "fmc/perf/altitude_limits.h"
#include "fmc/perf/message_conditions.h"
#include "fmc/perf/prediction/run_state.h"
#include "fmc/route/distances.h"
#include "fmc/route/fix_info.h"
#include "nav/geodesy.h"
#include "outputs/fmc_messages.h"
#include "state/autoflight/flight_phase.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/cruise.h"
#include "state/perf/perf_init.h"
#include "state/route/route.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"

namespace {

constexpr int kPathPointRoom = std::tuple_size_v<PathPointTable>;
constexpr LatLon kOffTheRoute{-201, -201};
constexpr double kLevelledOffFt = 200;

constexpr double kStepTriggerBelowFt = 2000;
// As the trigger, this is out of reach for an optimum altitude of up to 50000 ft, so
// ConsiderStepClimb takes no step.
constexpr double kStepDisarmedFt = 50000;
constexpr double kLeastCruiseAfterStepNm = 100;
constexpr double kLeastBetweenStepsNm = 100;
constexpr double kLeastBetweenStepsSeconds = 600;
constexpr double kStepNowClearanceNm = 50;
constexpr int kStepNowHoldTicks = Seconds(50);

double g_StepTriggerAltitude = kStepDisarmedFt; // the step is taken when the optimum altitude has risen above it
double g_PredOptimumAltitude = 0;
int g_StepClimbHeldCount = 0; // step-now points, kept from earlier runs
int g_CruiseClimbCount = 0;
int g_CruiseDescentCount = 0;

const RouteLeg* StartOf(const RouteLeg& leg) {
    if (leg.prev && leg.prev->HasFix()) return leg.prev;
    return g_ActiveRoute.from && g_ActiveRoute.from->HasFix() ? &*g_ActiveRoute.from : nullptr;
}

enum class LegLength { AsFlown, Straight };

// Goes from the start fix along the initial course by the leg's length less the distance left: on
// a 40 nm leg with 15 nm to go, the point lies 25 nm out. A null leg, or one with no start fix,
// gives kNoPosition.
LatLon PredictedPosition(const RouteLeg* leg, LegLength length = LegLength::AsFlown) {
    const RouteLeg* const start = leg ? StartOf(*leg) : nullptr;
    if (!start) return kNoPosition;
    const double lengthNm =
        length == LegLength::AsFlown ? LegDistanceNm(start, leg) : GreatCircleDistanceNm(start->fix, leg->fix);
    return DestinationPoint(start->fix, InitialCourse(start->fix, leg->fix), lengthNm - g_PredDistanceToLeg);
}

void Place(VnavPseudoWaypoint& point, LatLon position) {
    point.position = position;
    point.distanceToGo = g_PredDistanceToLeg;
    NoteProgress(point);
}

void EmptyFrom(PathPointTable& table, int count) {
    std::fill(table.begin() + count, table.end(), VnavPseudoWaypoint{});
}

void LevelOff(PathPointTable& table, int& count, const RouteLeg* leg, double altitudeFt) {
    // Cleared before the test for room, so that a full table still ends the level change and later
    // steps don't come back here for it.
    g_PredCruiseLevelChange = LevelChange::None;
    if (count == kPathPointRoom) return;
    Place(table[count], PredictedPosition(leg));
    table[count++].altitude = ToInt(altitudeFt);
}

// Close ahead of the aircraft, the point no longer jumps about from one run to the next.
void ReachTopOfClimb(const RouteLeg* leg) {
    constexpr double kSettledWithinNm = 11;
    constexpr double kLargestCreepNm = 0.1;
    const LatLon before = g_TopOfClimbPoint.position;
    const LatLon now = PredictedPosition(leg);
    // Within 11 nm a shift of 0.05 nm is followed, but one of 0.3 nm is refused and the old
    // position kept. Distance, time and fuel are renewed either way.
    const bool stays = g_PredDistanceFlown <= kSettledWithinNm && IsValidPosition(before) &&
                       GreatCircleDistanceNm(before, now) > kLargestCreepNm;
    Place(g_TopOfClimbPoint, stays ? before : now);
    g_PredPhase = LegPhase::Cruise;
}

void WarnOfShortCruise() {
    constexpr double kFarFromCruiseFt = 4000;
    const bool climbingAway = g_FlightPhase <= FlightPhase::Climb && g_AirborneTicks >= kTicksPerMinute &&
                              g_TakeoffRollTicks >= kTicksPerMinute &&
                              std::abs(BaroAltitudeFt() - g_CruiseAltitude.active) >= kFarFromCruiseFt;
    if (climbingAway && CruiseTooShort() && g_UnableCrzAltHoldoff.Idle() && !g_UnableCrzAltPosted) {
        PostFmcMessageToBoth(MessageClass::Advisory, kUnableCrzAltMessage);
        g_UnableCrzAltPosted = true;
    }
}

void ReachTopOfDescent(LatLon position) {
    // Coming straight from the climb, the run had no cruise, so a top of climb left by an earlier
    // run must go. The phase has to be tested before it is overwritten below.
    if (g_PredPhase == LegPhase::Climb) g_TopOfClimbPoint = {};
    Place(g_TopOfDescentPoint, position);
    g_PredPhase = LegPhase::Descent;
    WarnOfShortCruise();
}

bool IsStepNow(const VnavPseudoWaypoint& point) { return point.distanceFlown == kStepNowDistance; }

const VnavPseudoWaypoint* LastStepPoint() {
    return g_StepClimbCount > 0 ? &g_StepClimbPoints[g_StepClimbCount - 1] : nullptr;
}

// A step-now point carries a mark instead of a distance, so the 100 nm are waived for it and the
// 600 seconds alone decide.
bool FarEnoughAfter(const VnavPseudoWaypoint& last) {
    return (g_PredDistanceFlown - last.distanceFlown > kLeastBetweenStepsNm || IsStepNow(last)) &&
           std::abs(ZuluSecondsOfDay() + g_PredElapsed - last.time) > kLeastBetweenStepsSeconds;
}

// Both callers change g_PredCruiseAltitude first, so the point gets the altitude after the step.
// That change stands even when no point is recorded for want of room or spacing.
void RecordStepPoint(const RouteLeg& leg, const FlightModel::Step& step) {
    const VnavPseudoWaypoint* const last = LastStepPoint();
    if (g_StepClimbCount == kPathPointRoom || (last && !FarEnoughAfter(*last))) return;

    VnavPseudoWaypoint& point = g_StepClimbPoints[g_StepClimbCount];
    Place(point, PredictedPosition(&leg));
    point.altitude = g_PredCruiseAltitude;

    const bool atOnce = g_PredElapsed <= 4 * step.seconds || point.distanceFlown < 1;
    // Only the first point added since the held ones were counted can become a step-now, and only
    // at more than 50 nm from the last of them.
    if (atOnce && g_StepClimbCount == g_StepClimbHeldCount &&
        (!last || GreatCircleDistanceNm(last->position, point.position) > kStepNowClearanceNm)) {
        // Mark and clock time replace the run's figures. The hold then keeps RewindPathPoints and
        // EmptyUnusedPathPoints from touching the step points until it is back at zero.
        point.distanceFlown = kStepNowDistance;
        point.time = ZuluSecondsOfDay();
        g_StepNowHold = kStepNowHoldTicks;
    }
    ++g_StepClimbCount;
}

bool StepAltitudeAhead() { return g_StepToAltitude.active > g_PredCruiseAltitude; }

double EngineOutCruiseCas() {
    if (g_CruiseSpeedMode.active == CruiseSpeedMode::EngOutCas) return g_CruiseEngOutCas.active;
    if (g_CruiseSpeedMode.active != CruiseSpeedMode::EngOutMach) return g_CruiseEngineOutSpeed;
    const double cruiseFt = g_PredCruiseAltitude;
    return MachToCas(g_CruiseEngOutMach.active, {cruiseFt, ForecastTemperature(LegPhase::Cruise, cruiseFt)});
}

} // namespace

double PredictedFuelKg() {
    const double fuelKg = g_PredWeight - g_ZeroFuelWeight.active;
    return fuelKg < 0 ? kNoValue : fuelKg;
}

void NoteProgress(VnavPseudoWaypoint& point) {
    point.distanceFlown = g_PredDistanceFlown;
    point.time = ToInt(g_PredElapsed);
    point.fuel = PredictedFuelKg();
}

void RewindPathPoints() {
    g_CruiseClimbCount = g_CruiseDescentCount = 0;
    if (g_StepNowHold != 0) return;
    // A STEP altitude of 37000 ft arms the trigger at 35000 ft. With no STEP altitude ahead, the
    // trigger stays as the last run left it.
    if (StepAltitudeAhead()) g_StepTriggerAltitude = g_StepToAltitude.active - kStepTriggerBelowFt;
    // Counts the step-now points that lead the table; the run writes its own from the first other
    // entry on.
    g_StepClimbCount = g_StepClimbHeldCount =
        static_cast<int>(std::ranges::find_if_not(g_StepClimbPoints, IsStepNow) - g_StepClimbPoints.begin());
}

void EmptyUnusedPathPoints() {
    EmptyFrom(g_CruiseClimbPoints, g_CruiseClimbCount);
    EmptyFrom(g_CruiseDescentPoints, g_CruiseDescentCount);
    if (g_StepNowHold == 0) EmptyFrom(g_StepClimbPoints, g_StepClimbCount);
}

void DescendAtOnce(const RouteLeg& leg) { ReachTopOfDescent(PredictedPosition(&leg, LegLength::Straight)); }

void ConsiderStepClimb(const RouteLeg* leg, const FlightModel::Step& step) {
    const int stepFt = g_StepToAltitude.active;
    if (!leg || g_PredPhase != LegPhase::Cruise || g_DistanceToTopOfDescent < kLeastCruiseAfterStepNm) return;
    if (stepFt <= g_CruiseAltitude.active || !StepAltitudeAhead() || g_StepClimbCount == kPathPointRoom) return;
    if (g_StepNowHold != 0 && g_PredDistanceFlown <= kStepNowClearanceNm) return;

    if (g_CruiseSpeedMode.active != CruiseSpeedMode::Unset) {
        g_PredOptimumAltitude = SearchMaxAltitude(g_PredWeight, EngineOutCruiseCas(), AltitudeLimit::Optimum,
                                                  IsEngineOut(g_CruiseSpeedMode.active));
    }
    if (g_PredOptimumAltitude <= g_StepTriggerAltitude) return;
    if (SearchMaxAltitude(g_PredWeight, g_PredCas, AltitudeLimit::Maximum, /*engineOut=*/false) <= stepFt) return;

    g_StepTriggerAltitude = kStepDisarmedFt;
    g_PredCruiseAltitude = stepFt;
    RecordStepPoint(*leg, step);
}

void StepAtWaypoint(const RouteLeg& leg, const FlightModel::Step& step) {
    g_PredCruiseAltitude = leg.altUpper;
    // Has to follow the new cruise altitude, with which StepAltitudeAhead compares: after a
    // waypoint step to 35000 ft, a STEP altitude of 39000 ft arms at 37000 ft, and one of 35000 ft
    // disarms.
    g_StepTriggerAltitude = StepAltitudeAhead() ? g_StepToAltitude.active - kStepTriggerBelowFt : kStepDisarmedFt;
    if (!LastStepPoint() || LastStepPoint()->altitude != g_PredCruiseAltitude) RecordStepPoint(leg, step);
}

void FixInfoCrossings::Gather() {
    m_count = 0;
    // A crossing in use on another leg is neither emptied nor gathered, so what was noted for it
    // stays.
    const auto gather = [this](FixInfoRadial& crossing, bool inUse) {
        if (!inUse) {
            crossing.distanceToGo = crossing.eta = kNoValue;
            crossing.altitude = kNoAltitude;
        } else if (crossing.leg == m_leg->tag) {
            m_onLeg[m_count++] = &crossing;
        }
    };
    for (FixInfoRecord& record : FixInfoPages()) {
        gather(record.abeam, record.abeam.leg != LegTag::None);
        for (FixInfoRadial& entry : record.entries) gather(entry, !record.fixName.empty());
    }
    m_gathered = true;
}

void FixInfoCrossings::Note(const FlightModel::Step& step) {
    if (!m_gathered) Gather();
    for (FixInfoRadial* const crossing : std::span(m_onLeg).first(m_count)) {
        // g_PredDistanceToLeg is already that of the step's end. After a step of 1.5 nm to 10.5
        // nm, a crossing at 12 nm counts and one at 10.5 nm waits for the next step, so a crossing
        // on the border of two steps is not noted twice.
        if (crossing->distToLeg > g_PredDistanceToLeg && crossing->distToLeg <= g_PredDistanceToLeg + step.distanceNm) {
            crossing->eta = ToInt(g_PredElapsed);
            crossing->distanceToGo = g_PredDistanceFlown;
            crossing->altitude = ToInt(g_PredAltitude);
        }
    }
}

void NotePhaseEvents(const RouteLeg* leg, const FlightModel::Step& step) {
    using enum FlightPhase;
    if (g_PredPhase == LegPhase::Descent) return;

    if (g_PredPhase == LegPhase::Cruise && !InDescentPhase()) {
        const double toGoFt = std::abs(g_PredAltitude - step.targetAltitudeFt);
        if (g_PredCruiseLevelChange == LevelChange::Climb && toGoFt <= kLevelledOffFt) {
            LevelOff(g_CruiseClimbPoints, g_CruiseClimbCount, leg, step.targetAltitudeFt);
        } else if (g_PredCruiseLevelChange == LevelChange::Descent && toGoFt < kLevelledOffFt) {
            LevelOff(g_CruiseDescentPoints, g_CruiseDescentCount, leg, step.targetAltitudeFt);
        }
    }
    if (g_PredPhase == LegPhase::Climb && g_PredAltitude >= g_PredCruiseAltitude &&
        IsOneOf(g_FlightPhase, Takeoff, Climb)) {
        ReachTopOfClimb(leg);
    }

    // Counts down in the climb as well, so a short flight can pass from climb to descent with no
    // cruise.
    g_DistanceToTopOfDescent -= step.distanceNm;
    if (g_DistanceToTopOfDescent <= 0 && IsOneOf(g_FlightPhase, Takeoff, Climb, Cruise)) {
        ReachTopOfDescent(leg ? PredictedPosition(leg) : kOffTheRoute);
    }
}
