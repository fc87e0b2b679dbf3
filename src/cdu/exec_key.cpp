/*
 * Commits the pending performance, activation and route modifications, then rebuilds what depends
 * on the active route. The commits come first because everything after them reads the active
 * copies: guidance is copied from the active route, and cross-track, winds, predictions and ILS
 * tuning follow. The rebuilding is done on every call, even if nothing was pending. Modifications
 * are shared by both CDUs, while the started flag and the scratchpad source are reset just for the
 * side passed in.
 */
#include "cdu/exec_key.h"

#include <cmath>

#include "fmc/perf/page_modifications.h"
#include "fmc/perf/path_deviation.h"
#include "fmc/perf/uplinks.h"
#include "fmc/route/leg_geometry.h"
#include "fmc/route/modification.h"
#include "fmc/route/offset.h"
#include "fmc/route/route_lists.h"
#include "nav/ils.h"
#include "nav/winds.h"
#include "outputs/fmc_messages.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/lnav.h"
#include "state/autoflight/vnav.h"
#include "state/cdu/page.h"
#include "state/cdu/scratchpad.h"
#include "state/panels/pressurisation.h"
#include "state/perf/climb.h"
#include "state/perf/cruise.h"
#include "state/perf/descent.h"
#include "state/perf/perf_init.h"
#include "state/perf/prediction_run.h"
#include "state/perf/profile.h"
#include "state/route/airports.h"
#include "state/route/procedures.h"
#include "state/route/route.h"
#include "state/sim/flight.h"
#include "state/systems/position.h"

namespace {

constexpr int kDescentNowTicks = Seconds(10);
constexpr int kDirectToGuidanceTicks = Minutes(4.5);
constexpr double kPathDeviationGain = 0.01;

void SeedPathDeviation() {
    if (!IsValidPosition(g_PresentPosition) || g_PredictionTable.empty() || g_ActiveRoute.Empty()) {
        g_VnavPathDeviation = kNoPathDeviation;
        g_VnavPathAngle = 0;
        return;
    }
    const double deviationFt = ComputeVnavPathDeviation();
    // The first value is taken whole, since kNoPathDeviation is a marker and must not be blended
    // in. Later ones move by a hundredth of the gap: from 100 ft towards 300 ft gives 102 ft.
    g_VnavPathDeviation = g_VnavPathDeviation == kNoPathDeviation
                              ? deviationFt
                              : std::lerp(g_VnavPathDeviation, deviationFt, kPathDeviationGain);
}

void StartDescentNow() {
    g_FlightPhase = FlightPhase::Descent;
    for (Side cdu : kSides) {
        // A CDU showing another family of pages is left where it is.
        if (g_CduPageFamily[cdu] == PageFamily::Crz) ShowPage(cdu, DesPage::Des);
    }
    SeedPathDeviation();
    g_VnavEarlyDescent = true;
    g_CruiseAltitudeChangeTicks.Start(kDescentNowTicks);
}

void CommitPerformancePages() {
    if (g_ClbModPending) FinishClimbModification(ModEnd::Execute);
    if (g_CrzModPending) FinishCruiseModification(ModEnd::Execute);
    if (g_DesModPending) {
        FinishDescentModification(ModEnd::Execute);
        // Looked at after the descent modification is finished, because it reads the active copy.
        // StartDescentNow sets g_VnavEarlyDescent, so further executions do not start the descent
        // again while that stays set.
        if (g_DescentNow.active && !g_VnavEarlyDescent) StartDescentNow();
    }
    if (g_PerfInitModPending) FinishPerfInitModification(ModEnd::Execute);
}

void StartPendingDirectTo() {
    if (!g_DirectToPending) return;
    g_LnavSequenceCountdown.Start(kDirectToGuidanceTicks);
    // Cleared so that the next execution does not restart the countdown.
    g_DirectToPending = false;
}

// The airport whose elevation is the landing altitude.
std::optional<RouteEnd> LandingElevationSource(Copy copy) {
    // A landing chosen at the origin comes before the destination, which counts even without a
    // chosen landing as long as it is named. With neither there is no source.
    if (IsLandingChosen(RouteEnd::Origin, copy)) return RouteEnd::Origin;
    if (IsLandingChosen(RouteEnd::Destination, copy) || !g_RouteDestination[copy].empty()) return RouteEnd::Destination;
    return std::nullopt;
}

// A changed airport is enough at any time. With the same airports, a switch of the landing between
// origin and destination counts only once the route is activated.
bool ModificationMovesLanding() {
    if (g_RouteOrigin.active != g_RouteOrigin.mod || g_RouteDestination.active != g_RouteDestination.mod) return true;
    return g_RouteActivated && LandingElevationSource(Copy::Active) != LandingElevationSource(Copy::Mod);
}

bool LandingAltitudeUnset() { return g_PressLandingAltitude == kPressAltitudeNotSet; }

void CommitActivation() {
    g_ActivationPending = false;
    StartPendingDirectTo();
    if (g_RouteModPending) ExecuteOrEraseModification(ModEnd::Execute);
    // Comes after the commit, so that it works on the route just made active.
    UpdateFromWaypoint(Copy::Active);
}

void CommitRouteModification() {
    StartPendingDirectTo();
    if (!g_ModRoute.from) UpdateFromWaypoint(Copy::Mod);
    // Has to be found before the commit, while the active copy still holds the old airports to
    // compare with.
    const bool landingMoves = ModificationMovesLanding();
    ExecuteOrEraseModification(ModEnd::Execute);
    // In the air a moved landing leaves an altitude that is already set as it is; an unset one is
    // filled in anywhere.
    if ((landingMoves && OnGround()) || LandingAltitudeUnset()) UpdateLandingAltitude();
}

void SeedCrossTrack() {
    // Empty is tested before First, which needs a leg to return. All of this reads
    // g_GuidanceRoute, so the copy in RebuildGuidance must come first.
    const bool hasLeg = g_GuidanceRoute.from && g_GuidanceRoute.from->HasFix() && !g_GuidanceRoute.Empty() &&
                        g_GuidanceRoute.First()->HasFix();
    const bool measurable = hasLeg && IsValidPosition(g_PresentPosition);
    g_LnavCrossTrack = measurable ? ActiveLegCrossTrackNm(g_PresentPosition) : kNoCrossTrack;
}

void RebuildGuidance() {
    g_GuidanceRoute = CopyOfRoute(g_ActiveRoute);
    if (LandingAltitudeUnset()) UpdateLandingAltitude();
    ComputeOffsetPath(OffsetPath::Flown);
    SeedCrossTrack();
    UpdateLegCourses();
}

void CloseLoadedUplinks() {
    // Covers both sides, whichever CDU executed, but closes only uplinks in the Loaded state;
    // those in other states keep theirs.
    for (Side cdu : kSides) {
        if (g_CrzWindUplinkState[cdu] == UplinkState::Loaded) {
            DeleteFmcMessage(MessageClass::Alerting, "CRZ WIND UPLINK READY");
            g_CrzWindUplinkState[cdu] = UplinkState::None;
        }
        if (g_ForecastUplinkState[cdu] == UplinkState::Loaded) {
            DeleteFmcMessage(MessageClass::Alerting, "FORECASTS UPLINK READY");
            DeleteFmcMessage(MessageClass::Alerting, "DESCENT FORECASTS UPLINK");
            g_ForecastUplinkState[cdu] = UplinkState::None;
        }
    }
    DeleteFmcMessage(MessageClass::Alerting, "CRZ WIND " + CruiseLevelText() + " UPLINK");
}

} // namespace

void ExecuteModifications(Side cdu) {
    CommitPerformancePages();
    // Activation goes first and commits a pending route modification itself, so the second branch
    // serves only a route change without activation.
    if (g_ActivationPending) {
        CommitActivation();
    } else if (g_RouteModPending) {
        CommitRouteModification();
    }
    RebuildGuidance();
    g_CduModStarted[cdu] = false;
    PropagateCruiseWinds(g_ActiveRoute);
    CloseLoadedUplinks();
    ResetPathEventPoints();
    RequestNewPredictions();
    ClearModificationMarks(g_ActiveRoute);
    AutoTuneIlsFromRoute();
    g_ScratchpadSource[cdu] = {};
}
