/*
 * Runs the warning steps in order on each pass and shows the latched cautions. Inputs turn
 * conditions into counted requests, and a recall relights the groups whose count is above zero.
 * The lamps are worked out from those latches, then blanked further for the panel output alone.
 */
#include "systems/cautions.h"

#include "outputs/sounds.h"
#include "outputs/warnings.h"
#include "state/panels/lights.h"
#include "state/sim/sounds.h"
#include "state/systems/equipment/fire.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/equipment/warning_computers.h"
#include "state/systems/warning_lights.h"
#include "state/systems/warning_requests.h"
#include "systems/warnings/parts.h"

namespace {

// Outlasts the test by a tick.
constexpr int kLightsTestRecallTicks = 2;

// A lights test skips the group blanking, so blanked groups light too, but it keeps the fire
// warning lamp off.
AnnunciatorLamps PanelLamps(AnnunciatorLamps lamps) {
    if (LightsTestSelected() || g_FireDetUnpowered) lamps.fireWarning = false;
    if (LightsTestSelected()) return lamps;
    for (WarningKind kind : kValuesOf<WarningKind>) {
        if (g_AnnunciatorBlanked[kind]) lamps.group[kind] = false;
    }
    return lamps;
}

void ShowAnnunciators() {
    if (g_AnnunciatorsInhibited) {
        g_AnnunciatorPanelOutput = g_AnnunciatorVcOutput = {};
        return;
    }
    // Renewed on every pass of the test, and done before LatchedLamps() so that the recall already
    // counts in this pass.
    if (LightsTestSelected()) RecallCautions(kLightsTestRecallTicks);
    g_AnnunciatorVcOutput = LatchedLamps();
    g_AnnunciatorPanelOutput = PanelLamps(g_AnnunciatorVcOutput);
}

void SilenceAlarms() {
    for (Sound alarm : {Sound::IntermittentHorn, Sound::FireBell, Sound::GearHorn}) {
        if (SoundPlaying(alarm)) StopSound(alarm);
    }
}

} // namespace

AnnunciatorLamps LatchedLamps() {
    const bool recall = g_AnnunciatorRecallCountdown.Running();
    AnnunciatorLamps lamps{g_FireWarningLatch, recall || g_MasterCautionLight, {}};
    for (WarningKind kind : kValuesOf<WarningKind>) {
        lamps.group[kind] = IsAnnunciatorGroup(kind) && (recall || g_AnnunciatorGroupLights[kind]);
    }
    return lamps;
}

// Acts only on a change, which keeps requests and releases paired. An input must keep the same
// kind throughout, or the release would go to a different warning from the request.
void WarningInput::Watch(WarningKind kind, bool holds) {
    if (holds == m_requested) return;
    m_requested = holds;
    if (holds) {
        RequestWarningSound(kind);
    } else {
        ReleaseWarningSound(kind);
    }
}

// A MASTER CAUTION that was already lit stays lit; only one that this call lit is put out.
void WarningInput::WatchWithoutMasterCaution(WarningKind kind, bool holds) {
    const bool wasLit = g_MasterCautionLight;
    Watch(kind, holds);
    if (!wasLit) g_MasterCautionLight = false;
}

// MASTER CAUTION comes back only with a group that has something to show: lit by a recall with nothing to recall, it
// would stay lit with no caution behind it until it was pushed out.
void RecallCautions(int displayTicks) {
    g_AnnunciatorRecallCountdown.Start(displayTicks);
    for (WarningKind kind : kValuesOf<WarningKind>) {
        if (IsAnnunciatorGroup(kind) && g_WarningRequestCounts[kind] > 0) {
            g_AnnunciatorGroupLights[kind] = g_MasterCautionLight = true;
        }
    }
}

void UpdateSpeedLimitsAndCautions() {
    g_AnnunciatorRecallCountdown.Tick();
    RunFuelCautionDelays();
    UpdateSpeedLimits();
    // Shown before the inputs are watched, so a caution found below reaches the lamps on the next
    // pass.
    ShowAnnunciators();
    CallOutAirspeedLow();
    WatchCautionInputs();
    WatchFireWarnings();
    WatchConfigurationWarnings();
    if (g_AuralWarningFail) SilenceAlarms();
}
