#include "fmc/perf/prediction/fix_passage.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "fmc/perf/altitude_limits.h"
#include "fmc/perf/prediction/constraints.h"
#include "fmc/perf/prediction/path_events.h"
#include "fmc/perf/prediction/route_measures.h"
#include "fmc/perf/prediction/run_state.h"
#include "nav/geodesy.h"
#include "state/autoflight/vnav.h"
#include "state/route/airports.h"
#include "state/route/route.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"

namespace {

constexpr double kLowestShownMach = 0.6;
constexpr double kSameMach = 0.002;
constexpr double kConstraintToleranceFt = 100;
// The LEGS page has three digits for a speed; absurd air from the simulator can predict more.
constexpr int kFastestShownKt = 999;

bool AwaitsClearance(const RouteLeg& leg) { return leg.hold && leg.hold->efcTime > ZuluSecondsOfDay() + g_PredElapsed; }

// By the phase that the leg has had so far.
void PredictSpeed(RouteLeg& leg, const FlightModel& model) {
    const bool descending = leg.phase == LegPhase::Descent;
    const double casKt = descending && leg.predDescentCas > kSlowestPredictedKt ? leg.predDescentCas : g_PredCas;
    leg.speedKnots = Clamp(ToInt(std::ceil(casKt - 0.5)), 0, kFastestShownKt);
    leg.speedMach = CasToMach(casKt, model.PresentAir());

    const std::optional<double> targetMach = model.LastStep().targetMach;
    if (leg.phase == LegPhase::Climb && targetMach && std::abs(leg.speedMach - *targetMach) < kSameMach) {
        leg.speedMach = *targetMach;
    }
    const bool inKnots = leg.speedMach < kLowestShownMach ||
                         CrossoverAltitude(descending ? LegPhase::Descent : LegPhase::Climb) > g_PredAltitude;
    leg.speedUnit = inKnots ? SpeedUnit::Knots : SpeedUnit::Mach;
}

// In descent the prediction alone would tell the crew of misses that VNAV does not make. A descent step takes its
// target altitude and speed from the profile point of the leg after the one it flies, as far before that leg's fix as
// it is before its own (AimAlongProfile). So it aims a leg ahead: at idle it reaches a fix high where VNAV follows a
// steeper path down to it, and it goes on below one that the path meets level. On the sample arrival HAVEN (at 9000)
// is predicted up to 2100 ft high and JUNEE (at 3500) up to 350 ft; with GROVE at 9000 as well, HAVEN is predicted
// 2700 ft low while the aircraft holds 9000 towards it. VNAV crosses each of them on its altitude. So the aircraft has
// its say too: one that is on its path gets down in time, and one that is still high enough can level off.
bool MissesConstraint(double reachedFt, double constraintFt) {
    if (std::abs(reachedFt - constraintFt) <= kConstraintToleranceFt) return false;
    if (g_PredPhase != LegPhase::Descent) return true;
    return reachedFt > constraintFt ? g_VnavPathDeviation > kConstraintToleranceFt
                                    : BaroAltitudeFt() < constraintFt - kConstraintToleranceFt;
}

// The run goes on as if the constraint had been met.
void MeetAltitudeConstraint(const RouteLeg& leg) {
    const double reachedFt = g_PredAltitude;
    if (const auto ceilingFt = CeilingFt(leg)) g_PredAltitude = std::min<double>(g_PredAltitude, *ceilingFt);
    if (const auto floorFt = FloorFt(leg)) g_PredAltitude = std::max<double>(g_PredAltitude, *floorFt);

    // Only the active waypoint speaks of it, so that the message stays for as long as that waypoint is out of reach.
    if (&leg == FirstWithFix(g_ActiveRoute.First())) {
        g_UnableNextAltitude = !leg.prev && MissesConstraint(reachedFt, g_PredAltitude);
    }
}

void NoteArrivalAt(RouteLeg& leg) {
    leg.predFuel = PredictedFuelKg();
    leg.eta = ToInt(g_PredElapsed);
    leg.etaCorrection = ZuluSecondsOfDay();
    leg.phase = g_PredPhase;
    leg.predAltitude = ToInt(g_PredAltitude);
    if (leg.altType == AltType::None) leg.altUpper = leg.predAltitude;
}

bool EndsDescent(const RouteLeg& leg) {
    if (leg.kind == LegKind::ApproachEnd) return true;
    return !leg.next && leg.segment == SegmentSource::ByHand && !g_ActiveRoute.Find(LegKind::ApproachEnd);
}

void ReachEndOfDescent(const RouteLeg& leg) {
    g_EndOfDescentPoint.position = leg.fix;
    // An at-or-above constraint has no upper value (-1000), so the E/D there lies at the altitude the descent reaches,
    // which the constraint has already kept from going below its floor.
    g_EndOfDescentPoint.altitude = leg.altType == AltType::AtOrAbove ? leg.predAltitude : leg.altUpper;
    g_EndOfDescentPoint.distanceToGo = 0;
    NoteProgress(g_EndOfDescentPoint);
}

// The missed approach is not predicted.
void Land(const RouteLeg& runway) {
    NoteProgress(g_DestinationArrivalPoint);
    for (RouteLeg* leg = runway.next; leg; leg = leg->next) {
        if (!leg->hasSpeed) leg->speedMach = leg->speedKnots = 0;
    }
}

RouteLeg* LegAfter(const RouteLeg& leg) {
    g_PredDistanceToLeg = 0;
    if (leg.kind == LegKind::ApproachEnd) {
        Land(leg);
        return nullptr;
    }
    RouteLeg* const next = FirstWithFix(leg.next);
    if (next) {
        g_PredDistanceToLeg = GreatCircleDistanceNm(leg.fix, next->fix);
    } else if (!g_ActiveRoute.Find(LegKind::ApproachEnd)) {
        FlyDirectToDestination(leg.fix);
    }
    return next;
}

} // namespace

RouteLeg* PassFix(RouteLeg& leg, const FlightModel& model) {
    const bool hold = leg.kind == LegKind::Hold;
    const bool staysInHold = hold && AwaitsClearance(leg);
    if (hold && !staysInHold) {
        leg.phase = g_PredPhase;
        if (leg.hold) leg.hold->holdTime = ToInt(g_PredElapsed);
    }

    if (!leg.hasSpeed) PredictSpeed(leg, model);
    MeetAltitudeConstraint(leg);
    NoteArrivalAt(leg);
    if (leg.altType == AltType::Step) StepAtWaypoint(leg, model.LastStep());
    if (EndsDescent(leg)) ReachEndOfDescent(leg);

    if (!staysInHold) return LegAfter(leg);
    g_PredDistanceToLeg = HoldCircuitNm(leg, model.LastStep().tasKt, model.LastStep().tailwindKt);
    return &leg;
}

bool FlyDirectToDestination(LatLon from) {
    const std::optional<LatLon> threshold = DestinationThreshold();
    if (g_RouteDestination.active.empty() || !threshold) return false;
    g_PredDirectToDestination = true;
    g_PredDistanceToLeg = GreatCircleDistanceNm(from, *threshold);
    return true;
}
