/*
 * Runs the life of a route modification: BeginModification copies the active route and its paired
 * values, and ExecuteOrEraseModification either makes the modified copy active or drops it.
 * ForEachRouteValue is the one list of pairs behind begin, commit and clear, so a value missing
 * from it would get out of step with the legs. g_RouteModPending is set by the first call and
 * cleared by the second. The other functions set a route's starting point and the landing
 * altitude, and clear the route state on a reset.
 */
#include "fmc/route/modification.h"

#include "fmc/route/editing.h"
#include "fmc/route/procedure_files.h"
#include "fmc/route/route_airports.h"
#include "fmc/route/route_lists.h"
#include "state/autoflight/lnav.h"
#include "state/panels/pressurisation.h"
#include "state/perf/path_points.h"
#include "state/perf/prediction_run.h"
#include "state/perf/rta.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

constexpr int kLandingAltitudeStepFt = 50;

void ForEach(auto action, auto&... pairs) { (action(pairs), ...); }

// Kept apart because ResetRouteState clears both sides of these, but not of every other route
// value.
void ForEachAirportValue(auto action) {
    ForEach(action, g_RouteOrigin, g_RouteOriginRunway, g_RouteDestination, g_OriginRunways, g_DestinationRunways);
}

// Everything that is modified along with the legs.
void ForEachRouteValue(auto action) {
    ForEachAirportValue(action);
    ForEach(action, g_ChosenProcedure, g_ChosenApproachRunway, g_RunwayExtension, g_FinalPathAngle,
            g_ApproachGlideSlopeOn, g_HoldExitArmed, g_LateralOffset, g_OffsetStartWaypoint, g_OffsetEndWaypoint);
}

// On the outbound leg of a hold that was entered directly, EXIT HOLD turns back to the fix at once.
void ShortenHoldForExit() {
    // The two sides differ only until Commit, so this has to run before it.
    const bool newlyArmed = g_HoldExitArmed.mod && !g_HoldExitArmed.active;
    if (newlyArmed && g_HoldState == HoldState::Outbound && g_HoldEntry == HoldEntry::Direct) {
        g_HoldState = HoldState::Inbound;
    }
}

void MakeModificationActive() {
    g_ActiveRoute = CopyOfRoute(g_ModRoute);
    ClearModificationMarks(g_ActiveRoute);
    ShortenHoldForExit();
    // Compared before Commit makes both sides equal. Only switching the offset on or off counts: 0
    // to 5 sets the flag, 5 to 8 does not.
    if ((g_LateralOffset.active == 0) != (g_LateralOffset.mod == 0)) g_OffsetChanged = true;
    ForEachRouteValue([](auto& pair) { pair.Commit(); });
}

// Halves go towards zero.
int ToLandingAltitudeStep(int elevationFt) {
    // The remainder takes the sign of the elevation: 1225 leaves 25 and gives 1200, 1226 gives
    // 1250, and -30 gives -50.
    const int remainder = elevationFt % kLandingAltitudeStepFt;
    const int towardsZero = elevationFt - remainder;
    if (remainder > kLandingAltitudeStepFt / 2) return towardsZero + kLandingAltitudeStepFt;
    if (remainder < -kLandingAltitudeStepFt / 2) return towardsZero - kLandingAltitudeStepFt;
    return towardsZero;
}

void StopPredictions() {
    g_PredictionRestartRequest = g_PredictionRecomputeRequest = false;
    g_PredictionStartPending = g_PredictionRunActive = g_DescentTableBuilt = g_FollowUpRunCredit = false;
    g_PredictionTickCounter = 0;
    g_InitialPassCountdown.Stop();
}

} // namespace

void BeginModification(Side cdu) {
    g_ModRoute = CopyOfRoute(g_ActiveRoute);
    ForEachRouteValue([](auto& pair) { pair.Begin(); });
    g_CduModStarted[cdu] = true;
    g_RouteModPending = true;
}

void ExecuteOrEraseModification(ModEnd end) {
    // Has to come first, since the steps below empty the modified copies in either case.
    if (end == ModEnd::Execute) MakeModificationActive();

    g_ModRoute.Clear();
    ForEachRouteValue([](auto& pair) { pair.ClearMod(); });
    g_RouteModPending = false;
    g_DirectToPending = g_DirectToFromPresentPosition = false;
    g_RtaCheckCountdown.Start(kRtaCheckTicks);
}

void UpdateFromWaypoint(Copy copy) {
    RouteList& route = Route(copy);
    if (route.Empty()) return;

    const RunwayTable& runways = g_OriginRunways[copy];
    const RunwayEntry& runway = RunwayAt(runways, RunwayIndex(runways, g_RouteOriginRunway[copy]));
    const bool fromRunway = OnGround() && IsValidPosition(runway.threshold);
    route.from = fromRunway ? NewFromRecord(runway.threshold, runway.heading) : NewFromRecord(g_PresentPosition, 360);
    route.prevFrom.reset();

    RouteLeg& first = *route.First();
    // A conditional leg with a course of its own keeps it; any other first leg gets the course
    // from the new FROM position.
    if (first.course <= 0 || !first.conditional) {
        first.pathType = PathType::GreatCircle;
        first.course = CourseBetween(route.from->fix, first.fix);
    }
}

void UpdateLandingAltitude() {
    const RouteEnd end = LandingAirport();
    const bool known = g_RouteActivated && (IsLandingChosen(end) || !g_RouteDestination.active.empty());
    // Takes the elevation of the first runway in the airport's table, whichever runway is chosen.
    g_PressLandingAltitude =
        known ? ToLandingAltitudeStep(FirstRunway(RunwaysOf(end).active).elevation) : kPressAltitudeNotSet;
}

void ResetPathEventPoints() {
    g_TopOfClimbPoint = g_TopOfDescentPoint = g_EndOfDescentPoint = {};
    g_DestinationArrivalPoint = NoArrivalPoint();
    g_StepClimbPoints = g_CruiseClimbPoints = g_CruiseDescentPoints = g_DescentPathPoints = {};
}

void ResetRouteState() {
    StopPredictions();

    const auto clearBoth = [](auto& pair) { pair.ClearBoth(); };
    ForEachAirportValue(clearBoth);
    ForEach(clearBoth, g_ApproachGlideSlopeOn, g_LateralOffset);
    // Only the modified side of these two is cleared here; the active values stay.
    g_RunwayExtension.ClearMod();
    g_FinalPathAngle.ClearMod();
    for (const ProcedureFileType type : kValuesOf<ProcedureFileType>) {
        // Relies on the order of the enumerators: lists from OtherSid on are not freed.
        if (type < ProcedureFileType::OtherSid) FreeProcedureList(type);
    }

    g_ActiveRoute.Clear();
    g_ModRoute.Clear();
    g_GuidanceRoute.Clear();
    g_RouteModPending = false;
    ResetPathEventPoints();
}
