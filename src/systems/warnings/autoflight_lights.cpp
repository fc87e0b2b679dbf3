/*
 * Works out the autopilot, autothrottle and FMC warning lamps from shared light states. Each
 * update first moves the test switch and the flash timers on, then lets the conditions that start
 * or end a warning change the states, and last derives the lamps from the states, the supply and
 * the test switch. The master computer's power is checked before the warnings: without it both
 * disconnect lights go off, and no new warning is lit here.
 */
#include "systems/autoflight_lights.h"

#include "common/countdown.h"
#include "common/side.h"
#include "nav/air_data.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/disconnect.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/panels/warnings.h"
#include "state/perf/messages.h"
#include "state/perf/takeoff.h"
#include "state/persistence/options.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/lamp_supplies.h"
#include "state/systems/warning_lights.h"

namespace {

constexpr int kFlashTicks = 10;

PerSide<Countdown> g_FmcFlashTimer;
// Marks the present deviation as dealt with, so a light put out during it does not start again
// until the deviation has ended.
bool g_SpeedDeviationSeen = false;

bool MasterComputerPowered() { return g_FccPowered[MasterChannel()]; }

void PaceFlash(Countdown& timer, bool flashing) {
    if (!flashing) {
        timer.Stop();
    } else if (timer.Running()) {
        timer.Tick();
    } else {
        // A timer found stopped starts afresh, which begins the first flash and repeats it for as
        // long as the state lasts.
        timer.Start(kFlashTicks);
    }
}

// Lit while at least 5 of the 10 ticks remain, so each flash begins lit.
bool FlashOn(const Countdown& timer) { return timer.TicksLeft() >= kFlashTicks / 2; }

void EndFmcAlert(Side side) {
    // A flashing alert is left as it is.
    if (g_FmcAlertLight[side] == FmcAlertLight::Steady) g_FmcAlertLight[side] = FmcAlertLight::Off;
}

void RunTestSwitch() {
    g_AfTestFmcDelay.Tick();
    if (!g_ApAtTestSwitch.Tick()) return;
    for (Side cdu : kSides) {
        if (g_FmcMessages[cdu][MessageClass::Alerting].empty()) EndFmcAlert(cdu);
    }
}

double CommandedSpeedKt() {
    const bool initialClimb = g_AutothrottleMode == AutothrottleMode::Vnav &&
                              IsOneOf(g_FlightPhase, FlightPhase::Takeoff, FlightPhase::Climb) &&
                              RadioHeightFt() <= g_AccelerationHeight;
    // A V2 of 145 gives 165; one below 100 is not used, and 170 takes its place.
    if (initialClimb) return g_TakeoffSpeed[VSpeed::V2] < 100 ? 170 : g_TakeoffSpeed[VSpeed::V2] + 20;
    // A Mach setting is held in thousandths, so 780 is Mach 0.78.
    return g_McpSpeedIsIas ? g_McpSpeed : MachToCas(g_McpSpeed / 1000.0, Air{BaroAltitudeFt()});
}

// Off the commanded speed with flaps out, and getting further away.
bool SpeedDeviates() {
    constexpr double kFastKt = 10;
    constexpr double kSlowKt = -5;
    constexpr double kTrendKt = 1.5;
    if (OnGround() || FlapTravel() <= 0) return false;
    const double errorKt = AirspeedKt() - CommandedSpeedKt();
    // Converts feet per second gained each second into knots gained in ten seconds: 1 becomes
    // about 5.9.
    const double tenSecondTrendKt = g_SpeedTrend * 0.3048 * 3.6 / 1.852 * 10;
    return (errorKt > kFastKt && tenSecondTrendKt > kTrendKt) || (errorKt < kSlowKt && tenSecondTrendKt < -kTrendKt);
}

void WatchSpeedDeviation() {
    if (!SpeedDeviates()) {
        g_SpeedDeviationSeen = false;
        if (g_AtDisconnectLight == DisconnectLight::RedFlashing) g_AtDisconnectLight = DisconnectLight::Off;
    } else if (!g_SpeedDeviationSeen && !SimPausedOrSlewing()) {
        // Set even without computer power, so that power coming back does not light the lamp for a
        // deviation already under way.
        g_SpeedDeviationSeen = true;
        if (MasterComputerPowered()) g_AtDisconnectLight = DisconnectLight::RedFlashing;
    }
}

void EndSettledWarnings() {
    using enum DisconnectLight;
    const bool steering = AnyChannelEngaged() && (g_RollMode == RollMode::Cws || g_PitchMode == PitchMode::Cws);
    if (g_ApDisconnectLight == RedFlashing && !steering) g_ApDisconnectLight = Off;
    if (g_AtDisconnectLight == AmberFlashing && g_AutothrottleMode != AutothrottleMode::Off) g_AtDisconnectLight = Off;
    // Only the warning flag ends here; the amber light keeps its state.
    if (g_ApDisconnectLight == AmberFlashing && AnyChannelEngaged()) g_ApDisconnectWarningActive = false;
}

void WatchFmcs() {
    // Acts only when the answer changes, so a light put out by other means is not lit again while
    // an FMC stays inoperative.
    if (g_FmcInopLatch == Any(g_FmcInoperative)) return;
    g_FmcInopLatch = !g_FmcInopLatch;
    if (!g_FmcInopLatch) {
        for (Side side : kSides) EndFmcAlert(side);
    } else if (MasterComputerPowered()) {
        g_FmcAlertLight.Fill(FmcAlertLight::Steady);
    }
}

// A lamp without its supply stays dark in every position of the test switch: with the switch held, the states
// would otherwise show, and an FMC alert that still stands would light its lamp with nothing to feed it.
AutoflightLamp LampFor(DisconnectLight state, const Countdown& flashTimer) {
    using enum AutoflightLamp;
    if (g_AutoflightLightsUnpowered) return Dark;
    // Any position off rest other than Test1 shows amber.
    if (!g_ApAtTestSwitch.AtRest()) return g_ApAtTestSwitch.position == ApAtTestPosition::Test1 ? Red : Amber;
    if (state == DisconnectLight::Off || !FlashOn(flashTimer)) return Dark;
    return state == DisconnectLight::RedFlashing ? Red : Amber;
}

bool FmcLampLit(Side side) {
    if (g_AutoflightLightsUnpowered) return false;
    if (!g_ApAtTestSwitch.AtRest()) return !g_AfTestFmcDelay.Running();
    return g_FmcAlertLight[side] == FmcAlertLight::Steady ||
           (g_FmcAlertLight[side] == FmcAlertLight::Flashing && FlashOn(g_FmcFlashTimer[side]));
}

} // namespace

void UpdateAutoflightWarningLights() {
    RunTestSwitch();
    // The timers are paced before the states change, so a light that goes from off to flashing
    // further down gets its timer at the next update.
    PaceFlash(g_ApDisconnectLightTimer, g_ApDisconnectLight != DisconnectLight::Off);
    PaceFlash(g_AtDisconnectLightTimer, g_AtDisconnectLight != DisconnectLight::Off);
    for (Side side : kSides) PaceFlash(g_FmcFlashTimer[side], g_FmcAlertLight[side] == FmcAlertLight::Flashing);

    if (!MasterComputerPowered()) {
        g_ApDisconnectLight = g_AtDisconnectLight = DisconnectLight::Off;
        g_ApDisconnectWarningActive = false;
    }
    if (g_Options.atDisengageLightSpeedDeviation) WatchSpeedDeviation();
    EndSettledWarnings();
    WatchFmcs();

    g_LampAp = LampFor(g_ApDisconnectLight, g_ApDisconnectLightTimer);
    g_LampAt = LampFor(g_AtDisconnectLight, g_AtDisconnectLightTimer);
    for (Side side : kSides) g_LampFmc[side] = FmcLampLit(side);
}
