/*
 * Moves the route on by one leg, or enters the hold that its first leg calls for. Passing stamps
 * the leg with the actual crossing, moves it into the FROM records of the routes and then readies
 * the new first leg for speed, directed turn and offset. The order matters: the passed leg is
 * erased from its list on the way, so later steps read it from the FROM record. When that record
 * is the end of the approach, the rest of the route becomes a missed approach with a new cruise
 * altitude.
 */
#include "autoflight/path/leg_passage.h"

#include <algorithm>

#include "autoflight/path/hold_sequencing.h"
#include "common/numeric.h"
#include "fmc/perf/page_modifications.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/offset.h"
#include "fmc/route/turns.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "outputs/fmc_messages.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/vnav.h"
#include "state/perf/descent.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/clock.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

constexpr double kShortestLegBehindNm = 0.05;
constexpr int kLowestMissedApproachCruiseFt = 1500;
constexpr double kEndOfRouteAboveFt = 100;
constexpr double kSameHoldFixNm = 0.01;

// A vector has no place that a path could come from.
void MakeFirstLegFromRecord(RouteList& route) {
    if (route.Empty()) return;
    // The older record has to be taken before the next line overwrites it.
    route.prevFrom = route.from && route.from->IsVector() ? std::nullopt : route.from;
    // Copied before the erase, so the record outlives the leg in the list.
    route.from = *route.First();
    route.from->hold.reset();
    route.Erase(*route.First());
}

// Puts the actual altitude, fuel and time of crossing over the predicted ones.
void RecordCrossing(RouteLeg& leg) {
    leg.altUpper = ToInt(MasterAltitudeFt());
    leg.predFuel = g_FmcFuel.active;
    leg.eta = ZuluSecondsOfDay();
    // Such a leg ends wherever its condition is met, so its place is known only now and becomes
    // the present position.
    if (!leg.EndsAtAltitudeOrStation() && !(leg.next && leg.next->IsVector())) return;
    leg.fix = g_PresentPosition;
    if (g_GuidanceRoute.Empty()) return;
    // The route has the fix here now, beside an offset as well.
    g_GuidanceRoute.First()->fix = g_PresentPosition;
    g_GuidanceRoute.First()->fixBeforeOffset = kNoPosition;
}

// The leg just flown needs a length to have a course.
void SeparateFromRecords() {
    const RouteList& active = g_ActiveRoute;
    if (!active.prevFrom || GreatCircleDistanceNm(active.prevFrom->fix, active.from->fix) >= kShortestLegBehindNm)
        return;
    for (RouteList* route : {&g_ActiveRoute, &g_GuidanceRoute}) {
        if (!route->from || !route->prevFrom) continue;
        // With a shown course of 090, the older fix goes 0.05 NM out on 270. Both routes use the
        // active leg's course, so their records stay in line.
        route->prevFrom->fix =
            PointOnMagneticCourse(route->from->fix, active.from->shownCourse - 180, kShortestLegBehindNm);
    }
    UpdateLegCourses();
}

// Beyond the runway, the missed approach is flown like a departure.
void FinishApproach() {
    for (RouteList* route : {&g_ActiveRoute, &g_ModRoute, &g_GuidanceRoute}) {
        for (RouteLeg& leg : *route) {
            // Relies on the order of LegKind. ApproachEnd keeps its kind because
            // ResetLegTransition looks for it in the FROM record afterwards, and a hold keeps its
            // kind so that it is still entered.
            if (leg.kind >= LegKind::Star && !IsOneOf(leg.kind, LegKind::Hold, LegKind::ApproachEnd))
                leg.kind = LegKind::Direct;
            if (leg.IsArrival()) leg.segment = SegmentSource::Sid;
        }
    }
    using enum ProcedureFileType;
    for (ProcedureFileType type : {OriginStar, OriginStarTransition, OriginApproach, OriginApproachTransition}) {
        g_ChosenProcedure.active[type] = g_ChosenProcedure.mod[type] = nullptr;
    }
    g_ChosenApproachRunway.active[RouteEnd::Origin] = kNoValue;
}

// With 240 kt below 10000 ft, a leg predicted at 8000 ft gives true for 250 kt and false for 230
// kt. A restriction altitude of zero or less counts as none.
bool DescentRestrictionIsSlower(const RouteLeg& leg, double casKt) {
    const int restrictionFt = g_DescentRestrictionAltitude.active;
    if (restrictionFt <= 0 || leg.predAltitude > restrictionFt) return false;
    return leg.predAltitude == restrictionFt || casKt >= g_DescentRestrictionSpeed.active;
}

// A constraint that reached the leg from one that has now gone becomes the leg's own.
void AdoptInheritedSpeed(RouteLeg& leg) {
    if (leg.hasSpeed || leg.legSpeed <= 0) return;
    const bool isMach = leg.legSpeed < 1;
    // Mach is turned into calibrated airspeed at the present altitude, since the descent speed and
    // the restriction are both compared in knots.
    const double casKt = isMach ? MachToCas(leg.legSpeed, Air{.altitudeFt = AltitudeFt()}) : leg.legSpeed;
    // The speed is adopted only where it would still slow the aircraft.
    if (casKt > leg.predDescentCas || DescentRestrictionIsSlower(leg, casKt)) return;

    leg.hasSpeed = true;
    leg.speedType = leg.legSpeedType;
    leg.speedUnit = isMach ? SpeedUnit::Mach : SpeedUnit::Knots;
    // A speed below 1 is a Mach number: 0.78 goes to speedMach, 250 to speedKnots.
    if (isMach) {
        leg.speedMach = leg.legSpeed;
    } else {
        leg.speedKnots = ToInt(leg.legSpeed);
    }
}

void BeginLeg(const RouteLeg& passed, RouteLeg* leg) {
    // Set afresh for each new leg, so a directed turn does not carry over from the leg before; no
    // leg clears it.
    g_DirectedTurnActive =
        leg && IsGiven(leg->turnDirection) && (leg->pathType == PathType::FixedCourse || leg->conditional);
    // A speed is not carried across the border between enroute and arrival, nor into or out of a
    // departure.
    if (leg && !passed.IsDeparture() && !leg->IsDeparture() && passed.IsArrival() == leg->IsArrival())
        AdoptInheritedSpeed(*leg);
}

// Gives the new first leg if any was dropped.
RouteLeg* DropLegsWithoutFix(RouteList& route) {
    RouteLeg* first = nullptr;
    // A discontinuity has no fix to fly to either, but it stays, since it marks the break in the
    // path.
    while (!route.Empty() && !route.First()->HasFix() && route.First()->kind != LegKind::Discontinuity) {
        first = route.Erase(*route.First());
    }
    return first;
}

void PassActiveWaypoint() {
    g_HoldExitArmed.active = false;
    // Needs a route that is not empty. The reference holds only until the active route's first leg
    // is erased below.
    RouteLeg& leg = *g_ActiveRoute.First();
    // A pending route moves on only while it still begins with the same waypoint; one that begins
    // elsewhere is left as it is.
    if (g_RouteModPending && !g_ModRoute.Empty() && g_ModRoute.First()->name == leg.name)
        MakeFirstLegFromRecord(g_ModRoute);
    RecordCrossing(leg);
    if (leg.kind == LegKind::ApproachEnd) FinishApproach();

    MakeFirstLegFromRecord(g_ActiveRoute);
    MakeFirstLegFromRecord(g_GuidanceRoute);
    SeparateFromRecords();
    BeginLeg(*g_ActiveRoute.from, g_ActiveRoute.First());

    // BeginLeg may have looked at a leg that is dropped here, so the one that takes its place gets
    // its speed now.
    if (RouteLeg* first = DropLegsWithoutFix(g_ActiveRoute)) AdoptInheritedSpeed(*first);
    DropLegsWithoutFix(g_GuidanceRoute);
    PassOffsetStart(*g_ActiveRoute.from);
    const bool offsetEnded = EndOffsetOncePassed();
    // Cleared before the possible EnterHold below, which would otherwise have its new state wiped.
    g_HoldState = HoldState::NotHolding;
    // An offset that ends beside a fix with a hold at it has the aircraft abeam the fix, which it would only circle
    // round on the way to it: the hold is entered there, as if the fix had been crossed.
    const RouteLeg* next = g_ActiveRoute.Empty() ? nullptr : g_ActiveRoute.First();
    if (offsetEnded && next && next->kind == LegKind::Hold && next->hold &&
        GreatCircleDistanceNm(next->fix, g_ActiveRoute.from->fix) < kSameHoldFixNm)
        EnterHold(*next->hold);
}

// A ceiling that the aircraft is above already would only make it descend.
void DropExceededLimits(RouteLeg& leg) {
    const double altitudeFt = MasterAltitudeFt();
    // A climb to 2000 ft begun at 2300 ft is marked as passed, so that it does not lead back down.
    if (leg.EndsAt(ConditionKind::Altitude) && leg.conditionAltitude < altitudeFt)
        leg.conditionAltitude = kConditionAltitudePassed;
    if (leg.altUpper >= altitudeFt) return;
    if (IsOneOf(leg.altType, AltType::AtOrBelow, AltType::At)) leg.altType = AltType::None;
    // At 2000 ft, a window of 1000 to 1500 ft keeps only its floor of 1000 ft.
    if (leg.altType == AltType::Window) leg.altType = AltType::AtOrAbove;
}

int HighestAltitudeAskedFt(const RouteLeg& leg) {
    const int conditionFt = leg.EndsAt(ConditionKind::Altitude) ? leg.conditionAltitude : kNoAltitude;
    if (IsOneOf(leg.altType, AltType::None, AltType::Step)) return conditionFt;
    // An at-or-above constraint asks for its lower altitude, the others for their upper one.
    return std::max(conditionFt, leg.altType == AltType::AtOrAbove ? leg.altLower : leg.altUpper);
}

void BeginMissedApproach() {
    int cruiseFt = std::max(kLowestMissedApproachCruiseFt, g_McpAltitude);
    for (RouteLeg& leg : g_ActiveRoute) {
        // Exceeded limits go first, so that they cannot raise the cruise altitude. With 3000 ft on
        // the MCP and a leg at or above 4000 ft, the cruise altitude becomes 4000 ft.
        DropExceededLimits(leg);
        cruiseFt = std::max(cruiseFt, HighestAltitudeAskedFt(leg));
    }
    g_CruiseAltitude.active = cruiseFt;
    if (AnyModificationPending()) g_CruiseAltitude.mod = cruiseFt;

    g_MissedApproachPhaseCountdown.Start(Seconds(1));
    if (g_ActiveRoute.Empty()) return;
    g_MissedApproachActive = true;
    g_MissedApproachTimer.Start(Minutes(1));
    g_FlightPhase = FlightPhase::Takeoff;
}

} // namespace

void ResetLegTransition() {
    // The old distances belong to the fix being passed and would be compared with those to the
    // next one.
    g_SequencingDistances = {};
    g_LnavSequenceCountdown.Start(Minutes(3));
    g_PathDeviationSettleCountdown.Start(Seconds(90));
    g_LnavInterceptActive = false;

    if (const RouteLeg* leg = g_RouteActivated ? g_ActiveRoute.First() : nullptr) {
        // A hold is passed only with its exit armed; until then it is entered, and the state check
        // below keeps it from being entered twice.
        if (leg->kind != LegKind::Hold || g_HoldExitArmed.active) {
            PassActiveWaypoint();
        } else if (leg->hold && g_HoldState == HoldState::NotHolding) {
            EnterHold(*leg->hold);
        }
    }

    // Read after the passage, when the approach end has just become the FROM record.
    if (g_ActiveRoute.from && g_ActiveRoute.from->kind == LegKind::ApproachEnd) {
        BeginMissedApproach();
    } else {
        g_PredictionRecomputeRequest = false;
    }

    if (!g_ActiveRoute.Empty()) {
        g_PredictionRestartRequest = true;
    } else if (!OnGround() && RadioHeightFt() > kEndOfRouteAboveFt) {
        PostFmcMessageToBoth(MessageClass::Alerting, "END OF ROUTE");
    }
}
