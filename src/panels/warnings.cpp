/*
 * Handles pushes on the warning and caution lights, the A/P, A/T and FMC lights and the GPWS
 * controls. The fire, master caution and recall pushes first pass through PushWarningLight, which
 * clicks but lets nothing further happen while the annunciators are inhibited. The other handlers
 * do not ask it.
 */
#include "panels/warnings.h"

#include "panels/switch_kinds.h"
#include "state/autoflight/disconnect.h"
#include "state/perf/messages.h"
#include "state/systems/equipment/air_data.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/irs.h"
#include "state/systems/warning_lights.h"
#include "state/systems/warning_requests.h"
#include "systems/cautions.h"

namespace {

constexpr int kRecallTicks = Seconds(1);
constexpr int kTestSwitchTicks = Seconds(1);
constexpr int kFmcLightTestDelayTicks = 10;

// False when the lights are dead.
bool PushWarningLight() {
    PlaySound(Sound::Click);
    return !g_AnnunciatorsInhibited;
}

} // namespace

void FireWarningBellCutout() {
    if (!PushWarningLight()) return;
    g_FireWarningLatch = false;
    StopSound(Sound::FireBell);
}

void MasterCautionReset() {
    if (!PushWarningLight()) return;
    g_MasterCautionLight = false;
    g_AnnunciatorGroupLights.Fill(false);
    g_GpsLightLatch = false;
    // The bell stops here too, but g_FireWarningLatch stays for FireWarningBellCutout to clear.
    StopSound(Sound::FireBell);
    // The cabin altitude warning uses the same horn, and has a cutout of its own.
    if (g_WarningRequestCounts[WarningKind::CabinAltitudeHorn] <= 0) StopSound(Sound::IntermittentHorn);
}

void AnnunciatorRecall() {
    if (!PushWarningLight()) return;
    RecallCautions(kRecallTicks);
    // Latches when exactly one side is invalid. With both valid or both invalid, the latch keeps
    // its value.
    if (g_GpsInvalid[Side::Left] != g_GpsInvalid[Side::Right]) g_GpsLightLatch = true;
}

// Ends the disconnect warning together with its light and timer; the autothrottle's handler has
// just a light and a timer to clear.
void ApAtIndicatorAutopilotLightClick() {
    PlaySound(Sound::Switch);
    g_ApDisconnectLight = DisconnectLight::Off;
    g_ApDisconnectLightTimer.Stop();
    g_ApDisconnectWarningActive = false;
}

void ApAtIndicatorAutothrottleLightClick() {
    PlaySound(Sound::Switch);
    g_AtDisconnectLight = DisconnectLight::Off;
    g_AtDisconnectLightTimer.Stop();
}

void ApAtIndicatorFmcLightClick() {
    PlaySound(Sound::Switch);
    g_FmcAlertLight.Fill(FmcAlertLight::Off);
}

void ApAtIndicatorTestSwitchHold(Step step) {
    // Has to come before the hold, which takes the switch from rest. Calls that repeat while it is
    // held then leave the delay running instead of starting it afresh.
    if (g_ApAtTestSwitch.AtRest()) g_AfTestFmcDelay.Start(kFmcLightTestDelayTicks);
    // Steps from Centre, not from the present position, so repeated calls with the same step ask
    // for the same test.
    HoldSpringSwitch(g_ApAtTestSwitch, NextPosition(ApAtTestPosition::Centre, step), kTestSwitchTicks, Sound::Selector);
}

// The test begins when the key comes up again.
void GpwsSystemTestClick() { HoldTestButton(g_GpwsTestKey); }

// With the guard closed, the click just opens it. After that each click swaps the two positions: 3
// - 1 = 2, then 3 - 2 = 1.
void GpwsInhibitSwitchClick(GpwsInhibit alert) { ClickGuardedSwitch(g_GpwsInhibitSwitch[alert]); }

void GpwsGlideSlopeInhibitClick() { FlipSwitch(g_GlideSlopeInhibit.inhibited); }
