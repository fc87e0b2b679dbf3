/*
 * Keeps route data current between crew entries: hold lengths, fix information, offsets, the
 * arrival point, floating legs, missed approach state and the guidance route. The functions share
 * no call chain; each reads and writes the global route state, and most return early or change
 * nothing when their conditions are not met. The costlier fix work is spread over ticks by two
 * countdowns, so those functions count calls, not time.
 */
#include "fmc/route/upkeep.h"

#include <algorithm>

#include "common/numeric.h"
#include "fmc/route/fix_info.h"
#include "fmc/route/hold_legs.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/route_lists.h"
#include "nav/air_data.h"
#include "nav/geodesy.h"
#include "nav/magnetic_variation.h"
#include "outputs/fmc_messages.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/vnav.h"
#include "state/perf/descent.h"
#include "state/perf/path_points.h"
#include "state/perf/prediction_run.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/irs.h"
#include "state/systems/position.h"

namespace {

constexpr int kAbeamCycleTicks = 216;
constexpr int kAbeamTicksPerRecord = 36;
constexpr int kRadialPauseTicks = 9;

constexpr double kClimbedAwayFt = 20;

Countdown g_AbeamCycle{144};
Countdown g_RadialPause{1};

void UpdateHoldLegLength(RouteLeg& leg) {
    // A length already at or above the shortest is kept, so a worked-out length does not drift as
    // the speed changes.
    if (leg.kind != LegKind::Hold || !leg.hold || leg.hold->legLength >= kShortestHoldLegNm) return;
    // A hold with no leg before it uses the present airspeed instead of a planned one.
    const double tasKt = leg.prev ? PlannedHoldTasKt(leg, leg.altUpper) : CasToTas(AirspeedKt(), AmbientAir());
    leg.hold->legLength = TimedHoldLegNm(*leg.hold, tasKt);
}

// Each record has its own tick in the cycle.
void UpdateAbeamPoints() {
    for (int i = 0; i < std::ssize(FixInfoPages()); ++i) {
        FixInfoRecord& record = g_FixInfo[i];
        // The records fall due 36 ticks apart, record 2 for instance when 72 are left, so that no
        // two are computed on the same tick.
        const bool due = !record.fixName.empty() && g_AbeamCycle.TicksLeft() == i * kAbeamTicksPerRecord;
        if (due && !ComputeFixAbeamPoint(record)) record.abeamShown = false;
    }
    g_AbeamCycle.Tick();
    g_AbeamCycle.StartIfIdle(kAbeamCycleTicks);
}

void UpdateRadialAndDistance(FixInfoRecord& record) {
    if (record.fixName.empty() || !IsValidPosition(record.position) || !IsValidPosition(g_PresentPosition)) return;
    // The variation is taken at the fix, not at the aircraft, since the bearing is a radial of the
    // fix.
    record.bearingFromFix = Wrap360(InitialCourse(record.position, g_PresentPosition) + MagVarAt(record.position));
    record.distanceFromFix = GreatCircleDistanceNm(record.position, g_PresentPosition);
}

void UpdateRadials() {
    g_RadialPause.Tick();
    if (!g_RadialPause.Idle()) return;
    g_RadialPause.Start(kRadialPauseTicks);
    for (FixInfoRecord& record : FixInfoPages()) UpdateRadialAndDistance(record);
    if (!g_ActiveRoute.Empty()) ComputeFixInfo();
}

// An empty name counts as not having left. Once the caller has cleared a waypoint, the next tick
// finds nothing to report, so the message is not posted again.
bool HasLeftRoute(const std::string& waypoint) {
    const auto isIt = [&](const RouteLeg& leg) { return leg.name == waypoint || leg.ident == waypoint; };
    return !waypoint.empty() && std::none_of(g_ActiveRoute.begin(), g_ActiveRoute.end(), isIt);
}

// Only these fields are handed on; the guidance leg keeps its own values for the rest, such as its
// name and kind.
void HandOn(const RouteLeg& active, RouteLeg& guidance) {
    guidance.course = active.course;
    guidance.shownCourse = active.shownCourse;
    guidance.speedUnit = active.speedUnit;
    guidance.speedKnots = active.speedKnots;
    guidance.speedMach = active.speedMach;
    guidance.altUpper = active.altUpper;
    guidance.altLower = active.altLower;
    guidance.predAltitude = active.predAltitude;
    guidance.turnDirection = active.turnDirection;
}

} // namespace

void UpdateHoldLegLengths() {
    for (RouteList* route : {&g_ActiveRoute, &g_GuidanceRoute, &g_ModRoute}) {
        for (RouteLeg& leg : *route) UpdateHoldLegLength(leg);
    }
}

// The abeam delays run down on every call, whereas the computations below wait for their turn.
void UpdateFixInfo() {
    for (FixInfoRecord& record : g_FixInfo) record.abeamDelay.Tick();
    UpdateAbeamPoints();
    UpdateRadials();
}

void CheckOffsetWaypoints() {
    if (HasLeftRoute(g_OffsetStartWaypoint.active)) {
        PostFmcMessageToBoth(MessageClass::Advisory, "OFFSET DELETED");
        g_OffsetStartWaypoint.active.clear();
    }
    if (HasLeftRoute(g_OffsetEndWaypoint.active)) g_OffsetEndWaypoint.active.clear();
}

// A landing chosen back at the origin takes precedence over the destination. With neither, the
// last position stays.
void UpdateDestinationArrivalPoint() {
    if (IsLandingChosen(RouteEnd::Origin) && !g_RouteOrigin.active.empty()) {
        g_DestinationArrivalPoint.position = FirstRunway(g_OriginRunways.active).threshold;
    } else if (!g_RouteDestination.active.empty()) {
        g_DestinationArrivalPoint.position = FirstRunway(g_DestinationRunways.active).threshold;
    }
}

void UpdateFloatingLegs() {
    if (g_DirectToPending && g_DirectToFromPresentPosition) UpdateDirectToFromPoint();
    // A negative track means there is none to project the legs along.
    if (!SimPausedOrSlewing() && IsValidPosition(g_PresentPosition) && g_IrsTrack >= 0) UpdateConditionalLegPositions();
}

void RunMissedApproachTimers() {
    // The test for a pause comes first, so this countdown stands still while the simulator is
    // paused or slewing.
    if (!SimPausedOrSlewing() && g_MissedApproachPhaseCountdown.Tick()) {
        g_FlightPhase = FlightPhase::Takeoff;
        RequestNewPredictions();
    }
    g_MissedApproachTimer.Tick();
    // The missed approach ends only when the aircraft is beyond the deviation limit and the timer
    // has stopped; an empty active route ends it at once.
    const bool climbedAway = g_VnavPathDeviation > kClimbedAwayFt && !g_MissedApproachTimer.Running();
    if (g_ActiveRoute.Empty() || climbedAway) g_MissedApproachActive = false;
}

// Legs are paired by their place in the lists, not by name, so both routes must hold the same legs
// in the same order. The from legs are handed on separately, and a shorter guidance route ends the
// walk.
void RefreshGuidanceRoute() {
    if (!g_RouteActivated) return;
    if (g_ActiveRoute.from && g_GuidanceRoute.from) HandOn(*g_ActiveRoute.from, *g_GuidanceRoute.from);
    if (g_ActiveRoute.prevFrom && g_GuidanceRoute.prevFrom) HandOn(*g_ActiveRoute.prevFrom, *g_GuidanceRoute.prevFrom);
    auto guidance = g_GuidanceRoute.begin();
    for (const RouteLeg& active : g_ActiveRoute) {
        if (guidance == g_GuidanceRoute.end()) return;
        HandOn(active, *guidance++);
    }
}

void CheckRouteEndPassed() {
    // The flag is only ever set here, not cleared when a runway leg comes back.
    if (InDescentPhase() && g_RouteActivated && !RouteHasRunwayLeg()) g_SpeedDescent.active = true;
}
