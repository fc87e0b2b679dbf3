/*
 * Begins a prediction run: sets the predicted aircraft to the present state, picks the first leg
 * with a fix, and decides whether to start in climb, cruise or descent. PlaceAircraft must come
 * first, since the later steps use the predicted speed and altitude. The choice rests on the
 * distance to the top of descent from a newly built profile, and can change the flight phase
 * itself. With no such leg the run goes straight to the destination.
 */
#include <algorithm>

#include "fmc/perf/altitude_limits.h"
#include "fmc/perf/path_deviation.h"
#include "fmc/perf/prediction/descent_profile.h"
#include "fmc/perf/prediction/fix_passage.h"
#include "fmc/perf/prediction/path_events.h"
#include "fmc/perf/prediction/route_measures.h"
#include "fmc/perf/prediction/run_state.h"
#include "fmc/perf/predictions.h"
#include "nav/geodesy.h"
#include "nav/winds.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/vnav.h"
#include "state/cdu/page.h"
#include "state/perf/perf_init.h"
#include "state/perf/profile.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

constexpr double kSlowestStartKt = 160;
constexpr double kFastestStartKt = 400;
constexpr double kAtCruiseWithinFt = 100;
constexpr double kNoTopOfDescentNm = 10000;
constexpr double kTooLowForDescentFt = -2000; // off the path

// A descent gives way to the cruise again only when the top of descent was far off, and still is some way.
constexpr double kDescentKeptWithinNm = 200;
constexpr double kCruiseResumedBeyondNm = 50;

// Planned fuel counts only on the ground with both flap sides at 0. With a zero fuel weight of
// 60000 and 8000 planned, the run starts at 68000.
double StartWeightKg() {
    const bool beforeFuelling = OnGround() && FlapTravel(Side::Left) == 0 && FlapTravel(Side::Right) == 0;
    const bool planned = g_Options.planFuel && g_PlanFuel > 0 && beforeFuelling;
    return planned ? g_ZeroFuelWeight.active + g_PlanFuel : g_GrossWeight.active;
}

// On the ground a V2 of 145 gives 165 kt. If the aircraft is already that fast, or V2 is 100 or
// less, it is 160.
double StartSpeedKt() {
    if (!OnGround()) return std::clamp(AirspeedKt(), kSlowestStartKt, kFastestStartKt);
    const double v2 = g_TakeoffSpeed[VSpeed::V2];
    return v2 > 100 && v2 + 20 > AirspeedKt() ? v2 + 20 : kSlowestStartKt;
}

double LandingElevationFt() {
    const RouteLeg* const runway = g_ActiveRoute.Find(LegKind::ApproachEnd);
    if (runway && runway->altType == AltType::At) return runway->altUpper;
    return IsLandingChosen(LandingAirport()) ? ApproachElevationFt() : 0;
}

void PlaceAircraft() {
    g_PredCruiseAltitude = g_CruiseAltitude.active;
    g_PredWeight = StartWeightKg();
    g_PredCas = StartSpeedKt();
    g_PredAltitude = BaroAltitudeFt();
    g_PredElapsed = g_PredDistanceFlown = 0;
    // A run cut short on its way direct to the runway would hand that on, and this one would fly straight to the runway
    // past every leg of the route: it goes direct only when it has no leg to start on or its route runs out.
    g_PredDirectToDestination = false;
    // NoticeLevelChange only sets a change and never clears one, so it is cleared here.
    g_PredCruiseLevelChange = LevelChange::None;
    g_PredEarlyDescent = false;

    const bool departure = g_ChosenProcedure.active[ProcedureFileType::OriginSid] != nullptr;
    g_OriginElevation = departure ? FirstRunway(g_OriginRunways.active).elevation : 0;
    g_LandingElevation = LandingElevationFt();
}

double RestOfHoldNm(const RouteLeg& hold, double distanceToFixNm) {
    LegPhase phase = g_FlightPhase == FlightPhase::Cruise ? LegPhase::Cruise : LegPhase::Descent;
    if (InClimbPhase()) phase = LegPhase::Climb;
    const double tasKt = CasToTas(g_PredCas, {g_PredAltitude, ForecastTemperature(phase, g_PredAltitude)});
    const double tailwindKt = LegTailwindComponent(&hold, 0, g_PredAltitude, 0, phase);
    // Hold legs of 5 nm make a circuit of 29 nm, so 4 nm from the fix 25 are left. A fix further
    // off than one circuit gives 0.
    return std::max(0.0, HoldCircuitNm(hold, tasKt, tailwindKt) - distanceToFixNm);
}

// With a cruise at 35000 ft, 34900 already counts as cruise. An aircraft that may not climb starts
// in cruise however low it is, and NoticeLevelChange then begins a climb if it is over 200 ft
// below.
void StartInClimbOrCruise(bool mayClimb) {
    if (mayClimb && g_PredAltitude < g_PredCruiseAltitude - kAtCruiseWithinFt) {
        g_PredPhase = LegPhase::Climb;
        return;
    }
    g_PredPhase = LegPhase::Cruise;
    NoticeLevelChange(g_PredCruiseAltitude);
    g_TopOfClimbPoint.time = kEventPassed;
}

void StartInDescent() {
    g_PredPhase = LegPhase::Descent;
    g_PredEarlyDescent = g_VnavEarlyDescent && g_VnavPathDeviation < kPathJoinedFt;
    g_DisplayedTopOfDescentNm = kNoValue;
    g_TopOfDescentPoint.time = kEventPassed;
}

void EnterDescentPhase() {
    g_FlightPhase = FlightPhase::Descent;
    g_VnavUnderspeedTicks = kVnavUnderspeedLatchTicks;
    for (Side cdu : kSides) {
        if (g_CduPageFamily[cdu] == PageFamily::Crz) ShowPage(cdu, DesPage::Des);
    }
    g_PredictionRecomputeRequest = true;
}

// No top of descent found counts as passed. During a missed approach it never does.
bool HasPassed(std::optional<double> topOfDescentNm) {
    return !g_MissedApproachActive && (!topOfDescentNm || *topOfDescentNm < HighAltitudeFactor() || g_VnavEarlyDescent);
}

void StartOnLeg(RouteLeg& leg) {
    const double directNm = GreatCircleDistanceNm(g_PresentPosition, leg.fix);
    // In a hold the run has the rest of the circuit to fly, but the profile below is built from
    // the straight distance.
    g_PredDistanceToLeg = leg.kind == LegKind::Hold ? RestOfHoldNm(leg, directNm) : directNm;

    const std::optional<double> topOfDescentNm = BuildPredictions(leg, directNm, ProfilePass::First);
    const bool nearEnd = DistanceToDestinationNm(&leg, g_PredDistanceToLeg) <= kDescentHorizonNm;
    if (nearEnd && HasPassed(topOfDescentNm)) {
        StartInDescent();
        // More than 2000 ft below the path, the run descends but the flight phase stays as it is.
        if (g_FlightPhase != FlightPhase::Descent && ComputeVnavPathDeviation() > kTooLowForDescentFt)
            EnterDescentPhase();
    } else if (nearEnd && InDescentPhase() && g_DistanceToTopOfDescent <= kDescentKeptWithinNm) {
        // g_DistanceToTopOfDescent still holds its earlier value here, so a descent under way is
        // kept even if the new profile puts its top ahead.
        StartInDescent();
        g_TopOfClimbPoint.time = kEventPassed;
    } else {
        g_DisplayedTopOfDescentNm = g_DistanceToTopOfDescent = topOfDescentNm.value_or(0);
        // Tests the new distance, just stored. After an earlier 230 nm, a new 60 brings back the
        // cruise phase, while 40 leaves the descent phase.
        if (nearEnd && g_FlightPhase == FlightPhase::Descent && g_DistanceToTopOfDescent > kCruiseResumedBeyondNm) {
            g_FlightPhase = FlightPhase::Cruise;
        }
        StartInClimbOrCruise(InClimbPhase());
    }
}

} // namespace

bool StartPredictionRun() {
    g_TopOfDescentLeg = LegTag::None;
    if (!HasPredictionData() || !IsValidPosition(g_PresentPosition) || !g_RouteActivated || g_ActiveRoute.Empty()) {
        // g_PredictionStartPending is left as it was; only a start that succeeds clears it.
        return false;
    }

    PlaceAircraft();
    RouteLeg* const first = FirstWithFix(g_ActiveRoute.First());
    NotePredictedLeg(first);
    if (first) {
        StartOnLeg(*first);
    } else {
        if (!FlyDirectToDestination(g_PresentPosition)) return false;
        g_DisplayedTopOfDescentNm = g_DistanceToTopOfDescent = kNoTopOfDescentNm;
        StartInClimbOrCruise(/*mayClimb=*/true);
    }
    RewindPathPoints();
    g_PredictionStartPending = false;
    return true;
}
