/*
 * Runs the ground proximity warnings and settles on a single alert. UpdateEgpws first moves the
 * timers, the self-test and the flight phase on, because the look-ahead and the mode checks depend
 * on them. Monitor then gathers the alerts, and ChooseAlert keeps the most urgent. A failure or
 * the warm-up clears the alert, and the INOP light is worked out last in either case.
 */
#include "systems/gpws.h"

#include <algorithm>
#include <utility>

#include "common/countdown.h"
#include "common/side.h"
#include "outputs/warnings.h"
#include "state/overlays/terrain.h"
#include "state/panels/lights.h"
#include "state/panels/warnings.h"
#include "state/persistence/options.h"
#include "state/sim/engines.h"
#include "state/sim/link.h"
#include "state/sim/tokens.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/gpws.h"
#include "state/systems/irs.h"
#include "state/systems/warning_lights.h"
#include "systems/gpws/parts.h"

namespace {

constexpr double kHighestSensitivity = 0.9;
// Where the first test sound announces the INOP light.
constexpr int kInopLightTestBytes = 75000;

Countdown g_WarmUp{Seconds(10)};

GpwsAlert AlertFor(TerrainHazard hazard) {
    if (hazard == TerrainHazard::None) return GpwsAlert::None;
    return hazard == TerrainHazard::Warning ? GpwsAlert::TerrainAheadPullUp : GpwsAlert::CautionTerrain;
}

void ChooseAlert(TerrainHazard ahead) {
    const GpwsAlert previous = std::exchange(g_EgpwsAlert, GpwsAlert::None);
    if (AnyIrsInNav()) {
        RunVoicePauses();
        // min relies on GpwsAlert listing the more urgent alerts first, with None last.
        g_EgpwsAlert = std::min(DetectGpwsAlert(), AlertFor(ahead));
        VoiceAlert(g_EgpwsAlert, previous);
        if (UrgentGpwsVoicePlaying()) return;
    }
    // Reached without an IRS in NAV as well, so height callouts do not depend on one. A callout
    // replaces the alert found above.
    if (CallOutHeights()) g_EgpwsAlert = GpwsAlert::Callout;
}

void HoldTakeoffWarningAfterStart() {
    for (Side engine : kSides) {
        if (EngineRunning(engine) && Sim(kEngineRunningToken[engine]).previous == 0) {
            g_ThrustAdvanceHoldTimer[engine].Start(Seconds(10));
        } else {
            g_ThrustAdvanceHoldTimer[engine].TickAndHold();
        }
    }
}

void Monitor() {
    if (!g_GpwsFailed) FindReferenceRunway();
    if (g_GpwsFailed || g_WarmUp.Running()) {
        EndVoicePauses();
        g_EgpwsAlert = GpwsAlert::None;
        return;
    }
    // Comes before the pause check, so the terrain hazards stay current while the simulator is
    // paused.
    const TerrainHazard ahead = LookAheadForTerrain();
    if (SimPausedOrSlewing()) return;
    ChooseAlert(ahead);
    HoldTakeoffWarningAfterStart();
}

void UpdateInopLight() {
    const bool tested = g_GpwsTerrainTestCountdown.Running() && g_GpwsTestSoundPosition > kInopLightTestBytes;
    g_GpwsInopLight = !g_LeAnnunUnpowered && (LightsTestSelected() || tested || g_GpwsFailed || !AnyIrsInNav());
}

} // namespace

void UpdateEgpws() {
    g_WarmUp.Tick();
    for (auto& inhibitSwitch : g_GpwsInhibitSwitch) inhibitSwitch.TickLate();
    RunCalloutLockouts();
    UpdateGpwsSelfTest();
    // Limits are divided by this, so a smaller value warns sooner: an option of 80 is held at 0.9,
    // which raises the limits by a ninth.
    g_GpwsSensitivity = std::max(g_Options.gpwsSensitivity / 100.0, kHighestSensitivity);
    TrackGpwsFlightPhase();
    Monitor();
    UpdateInopLight();
}
