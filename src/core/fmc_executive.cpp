/*
 * Runs the FMC's tick as one fixed sequence: first the CDUs, then route upkeep, performance and
 * radios, page upkeep, predictions and guidance, and at the end timers, the PERF INIT title and
 * messages. The steps take no data from each other directly but work on shared state, so moving
 * one changes which tick's values it sees.
 */
#include "core/fmc_executive.h"

#include "cdu/keys.h"
#include "cdu/upkeep.h"
#include "common/numeric.h"
#include "fmc/perf/altitude_limits.h"
#include "fmc/perf/constraint_propagation.h"
#include "fmc/perf/maintenance_timers.h"
#include "fmc/perf/marker_expiry.h"
#include "fmc/perf/message_conditions.h"
#include "fmc/perf/prediction_schedule.h"
#include "fmc/perf/radio_tuning.h"
#include "fmc/perf/rta.h"
#include "fmc/perf/takeoff_upkeep.h"
#include "fmc/perf/upkeep.h"
#include "fmc/perf/uplinks.h"
#include "fmc/route/offset.h"
#include "fmc/route/upkeep.h"
#include "state/cdu/screen.h"
#include "state/perf/computed_speeds.h"
#include "state/perf/perf_init.h"
#include "state/perf/takeoff.h"
#include "state/route/route_status.h"

namespace {

// Each step is finished for both CDUs before the next one begins.
void ServeCdus() {
    ShowMenuWithoutFmc();
    for (Side cdu : kSides) UpdateCduLamps(cdu);
    for (Side cdu : kSides) EndTypingWithPopup(cdu);
    for (Side cdu : kSides) g_CduBlankCountdown[cdu].Tick();
    for (Side cdu : kSides) ReplayDelayedKeys(cdu);
    for (Side cdu : kSides) ReleaseLostClrKey(cdu);
}

void UpdatePerformance() {
    UpdateWeightsAndThrustLimits();
    UpdateRta();
    UpdateComputedSpeedsAndAltitudes();
    // The trim table needs both a centre of gravity and a gross weight; kNoValue marks either as
    // missing.
    if (g_TakeoffCg != kNoValue && g_GrossWeight.active != kNoValue) TakeoffTrimTable();
}

// A pending or shown modification is left alone. Otherwise the title works both ways: it turns
// Active once there is prediction data and a zero fuel weight above 0, and falls back to
// Incomplete when either is lost.
void UpdatePerfInitTitle() {
    if (g_PerfInitModPending || g_PerfInitTitleState == PerfInitTitleState::Modified) return;
    const bool complete = HasPredictionData() && g_ZeroFuelWeight.active > 0;
    g_PerfInitTitleState = complete ? PerfInitTitleState::Active : PerfInitTitleState::Incomplete;
}

} // namespace

void FmcExecutive() {
    ServeCdus();

    ExpirePassedMarkers();
    PropagateSpeedConstraints();
    // The preview path is computed only while a route modification is pending.
    if (g_RouteModPending) ComputeOffsetPath(OffsetPath::Preview);
    UpdateHoldLegLengths();

    UpdatePerformance();
    UpdateFixInfo();
    CheckOffsetWaypoints();
    UpdateTakeoffSpeeds();
    AutoTuneRadios();

    ForgetEntriesOfHiddenPages();
    LeavePreflightPagesAtLiftOff();
    CheckTakeoffSpeedDeletion();

    UpdateDestinationArrivalPoint();
    SchedulePredictions();
    RunStepNowHold();

    UpdateFloatingLegs();
    RunMissedApproachTimers();
    RefreshGuidanceRoute();
    CheckRouteEndPassed();

    UpdateMaintenanceTimers();
    UpdatePerfInitTitle();
    g_CrossoverAltitude = ToInt(CrossoverAltitude(LegPhase::Climb));
    RequestWindUplink();
    UpdateFmcMessageConditions();
}
