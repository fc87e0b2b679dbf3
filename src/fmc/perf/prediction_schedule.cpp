/*
 * Paces the predictions of the active route from tick to tick. When the data or an activated route
 * is lacking, it wipes the legs' predictions and the timers stand still. Otherwise a due recompute
 * becomes a pending start, and a run that starts is also moved on in the same tick.
 */
#include "fmc/perf/prediction_schedule.h"

#include "fmc/perf/constraint_propagation.h"
#include "fmc/perf/prediction/route_measures.h"
#include "fmc/perf/predictions.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"
#include "state/route/route.h"
#include "state/sim/link.h"

namespace {

constexpr int kRecomputePeriodTicks = 200;

// A bound stays only if the altitude type uses it: Window keeps both, AtOrAbove the lower, None
// neither. An ApproachEnd leg keeps all its altitudes.
void ForgetPredictions(RouteLeg& leg) {
    if (!leg.hasSpeed) {
        leg.speedKnots = 0;
        leg.speedMach = 0;
    }
    if (leg.kind == LegKind::ApproachEnd) return;
    leg.predAltitude = kNoAltitude;
    if (IsOneOf(leg.altType, AltType::None, AltType::AtOrAbove)) leg.altUpper = kNoAltitude;
    if (!IsOneOf(leg.altType, AltType::AtOrAbove, AltType::Window)) leg.altLower = kNoAltitude;
}

bool RecomputeDue() {
    return g_PredictionTickCounter >= kRecomputePeriodTicks || g_PredictionRestartRequest ||
           g_InitialPassCountdown.Expired() ||
           (g_FollowUpRunCredit && !g_PredictionStartPending && !g_PredictionRunActive);
}

void OrderRecompute() {
    const bool routeChanged =
        (g_PredictionRestartRequest && g_PredictionRecomputeRequest) || g_InitialPassCountdown.Expired();
    if (routeChanged) MarkLastApproachLeg();
    // Earns one further run once this one has ended. That run's order finds the restart request
    // cleared and takes the credit away, so follow-ups do not repeat endlessly.
    g_FollowUpRunCredit = routeChanged;
    g_PredictionRecomputeRequest = true;
    g_PredictionRestartRequest = false;
    g_PredictionTickCounter = 0;
    g_PredictionStartPending = true;
    g_InitialPassCountdown.Stop();
}

// A run in progress is abandoned.
void StartRun() {
    g_PredictionRunActive = false;
    g_DescentTableBuilt = false;
    g_PredictionRunActive = StartPredictionRun();
    if (!g_PredictionRunActive) g_PredictionStartPending = false;
}

} // namespace

void SchedulePredictions() {
    if (!HasPredictionData() || !g_RouteActivated || g_ActivationPending) {
        for (RouteLeg& leg : g_ActiveRoute) ForgetPredictions(leg);
        return;
    }
    g_InitialPassCountdown.TickAndHold();
    ++g_PredictionTickCounter;
    if (RecomputeDue()) OrderRecompute();
    // A run's start and a tick's steps write only the legs' predictions.
    const RouteHeldStill still;
    if (g_PredictionStartPending) StartRun();
    if (g_PredictionRunActive) ContinuePredictionRun();
}

void RunStepNowHold() {
    // Only the step from 1 to 0 asks for predictions; a hold already at 0 stays quiet.
    if (!SimPausedOrSlewing() && g_StepNowHold > 0 && --g_StepNowHold == 0) RequestNewPredictions();
}
