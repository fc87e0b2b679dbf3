/*
 * Lights the glideslope inhibit lamp and calls out V1 during the takeoff roll.
 */
#include "systems/gpws_outputs.h"

#include "outputs/sounds.h"
#include "state/panels/lights.h"
#include "state/panels/warnings.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/gpws.h"

namespace {

// The self-test's sound begins with "glide slope".
constexpr int kGlideSlopeTestSoundBytes = 8000;

// True only for sound positions above 0 and below 8000 while the test runs, so the lamp goes out
// once the words are over.
bool SelfTestSaysGlideSlope() {
    return g_GpwsTerrainTestCountdown.Running() && g_GpwsTestSoundPosition > 0 &&
           g_GpwsTestSoundPosition < kGlideSlopeTestSoundBytes;
}

} // namespace

void UpdateGlideSlopeInhibitLight() {
    const bool wanted = LightsTestSelected() || g_EgpwsAlert == GpwsAlert::Glideslope || SelfTestSaysGlideSlope();
    g_GlideSlopeInhibit.light = wanted && !g_BelowGlideslopeLampUnpowered;
}

void CallOutV1() {
    const double v1 = g_TakeoffSpeed[VSpeed::V1];
    if (!g_Options.gpwsV1 || v1 <= 0 || !g_TakeoffSpeedEntered[VSpeed::V1] || !OnGround()) return;
    // Calls only on the pass where the speed crosses V1: with V1 at 140, 139 then 141 calls, 141
    // then 142 does not.
    if (AirspeedKt() >= v1 && PreviousAirspeedKt() < v1) PlaySound(Sound::V1);
}
