/*
 * Derives the armed state of the autothrottle from its switch and equipment, and makes the switch
 * drop out after a landing or a failure. The armed state is worked out before the switch drops, so
 * a drop shows in it one call later, which the disconnect warning allows for. The manual retard
 * flag is kept separately.
 */
#include "autoflight/monitors/autothrottle_arm.h"

#include "autoflight/monitors/disconnect_warning.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/modes.h"
#include "state/perf/thrust.h"
#include "state/persistence/options.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/autoflight.h"

namespace {

void SwitchOffMode() { g_AutothrottleMode = g_RequestedAutothrottleMode = AutothrottleMode::Off; }

bool SwitchDropsOut() {
    const bool lacksTemperature = g_Options.manualOat == 1 && g_TakeoffOat <= kNoTemperature;
    // An equality, so the landing drops the switch at that one count. The other two reasons wait
    // while the ticks of a press run.
    return g_TouchdownTicks == kLandingCompleteTicks ||
           (!g_AtArmPressTicks.Running() && (g_AutothrottleInoperative || lacksTemperature));
}

} // namespace

void UpdateAutothrottleArm() {
    g_AutothrottleArmed = g_AtArmSwitch && !g_AutothrottleInoperative && !g_McpInoperative;
    g_McpLights.atArm = g_AutothrottleArmed;
    if (!g_AutothrottleArmed) {
        SwitchOffMode();
        g_FmcVnavSelected = false;
    }
    if (SwitchDropsOut()) {
        g_AtArmSwitch = false;
        SwitchOffMode();
    }
}

void WarnOfAutothrottleDisconnect(bool wasArmed) {
    // The switch falls at kLandingCompleteTicks and the armed state on the following update, hence
    // the 1 added here.
    const bool endedByLanding = g_TouchdownTicks == kLandingCompleteTicks + 1;
    if (wasArmed && !g_AutothrottleArmed && !endedByLanding) LightAtDisconnectWarning();
}

void UpdateManualRetard() {
    if (IsOneOf(g_PitchMode, PitchMode::Glideslope, PitchMode::Takeoff, PitchMode::GoAround)) return;
    if (g_ManualRetardFlare) {
        // Once set, the flag does not need the aircraft airborne, so it lasts through touchdown
        // until the landing is complete.
        g_ManualRetardFlare = RadioHeightFt() <= kRetardHeightFt && g_TouchdownTicks < kLandingCompleteTicks &&
                              g_AutothrottleMode != AutothrottleMode::Toga;
    } else {
        // Needs a downward crossing of the height in the air; merely being below it does not start
        // a retard.
        g_ManualRetardFlare =
            PreviousRadioHeightFt() >= kRetardHeightFt && RadioHeightFt() < kRetardHeightFt && !OnGround();
    }
}
