/*
 * Guards the slow and fast ends of the speed range for the autothrottle and the selected speed. An
 * armed autothrottle is asked for speed mode when the present speed, the predicted speed or the
 * angle of attack comes too near the stall. Separately, the selected speed is held against the
 * limits and the verdict is kept in g_SpeedLimitState. The flash counter reads that verdict, so it
 * depends on the last update of the state.
 */
#include "autoflight/monitors/speed_protection.h"

#include <algorithm>
#include <limits>

#include "autoflight/mcp_values.h"
#include "autoflight/modes/transitions.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/modes.h"
#include "state/sim/flight.h"
#include "state/sim/link.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/speed_limits.h"

namespace {

constexpr double kWakeUpLookAheadSeconds = 4;
constexpr double kWakeUpMarginKt = 1;
constexpr double kWakeUpStallMarginFraction = 0.34;
constexpr int kWakeUpTicks = 50;

constexpr double kBelowMinimumToleranceKt = 5;
constexpr double kLimitHysteresisKt = 15;
constexpr double kUnlimitedKt = std::numeric_limits<double>::infinity();

bool IsTooSlow(double speedKt) { return speedKt < std::max(g_StickShakerSpeed, g_MinManeuverSpeed) + kWakeUpMarginKt; }

bool IsNearStall() {
    // The margin is taken as a share of the whole angle up to the stall: at 10 degrees with 5
    // left, 5 / 15 = 0.333 counts as near.
    return StallMarginDeg() / (Degrees(AngleOfAttackRad()) + StallMarginDeg()) < kWakeUpStallMarginFraction;
}

// In the unit of the speed window.
int WakeUpSpeed(double predictedKt) {
    if (g_McpSpeedIsIas) return RoundToInt(IsTooSlow(predictedKt) ? predictedKt : AirspeedKt());
    return RoundToInt((IsTooSlow(predictedKt) ? CasToMach(predictedKt, AirAtTrueAltitude()) : Mach()) * kMcpMachScale);
}

double HighestSpeedKt() { return g_MaxOperatingSpeed == kNoSpeedLimit ? kUnlimitedKt : g_MaxOperatingSpeed; }

double LowestSelectableSpeedKt() {
    if (g_StickShakerSpeed == kNoSpeedLimit) return -kUnlimitedKt;
    const bool amberBarShown = g_MinManeuverSpeed != kNoSpeedLimit && g_MinManeuverBarEnabled && g_AirborneSpeedBars;
    return (amberBarShown ? g_MinManeuverSpeed : g_StickShakerSpeed) - kBelowMinimumToleranceKt;
}

SpeedLimitState NextLimitState(SpeedLimitState state) {
    using enum SpeedLimitState;
    if (g_McpInoperative || OnGround()) return Within;
    const double belowHighestKt = HighestSpeedKt() - McpSpeedKt();
    const double aboveLowestKt = McpSpeedKt() - LowestSelectableSpeedKt();
    if (belowHighestKt < 0) return AboveMaximum;
    if (aboveLowestKt < 0) return BelowMinimum;
    // Leaving a limit takes more than crossing it: with a maximum of 340 kt, 341 gives
    // AboveMaximum, and only a selection below 325 gives Within again. A missing limit is
    // infinitely far away and so cannot be crossed.
    return (state == AboveMaximum ? belowHighestKt : aboveLowestKt) > kLimitHysteresisKt ? Within : state;
}

} // namespace

void WakeUpAutothrottle(bool wasArmed) {
    if (!wasArmed || g_AutothrottleMode != AutothrottleMode::Armed || OnGround() || SimPausedOrSlewing()) return;
    const double predictedKt = AirspeedKt() + SpeedTrendKt(kWakeUpLookAheadSeconds);
    if (!IsTooSlow(AirspeedKt()) && !IsTooSlow(predictedKt) && !IsNearStall()) return;
    g_RequestedAutothrottleMode = AutothrottleMode::Speed;
    g_AtWakeupTicks.Start(kWakeUpTicks);
    // The selected speed is only ever lowered here; one already at or below the wake-up speed
    // stays.
    if (const int speed = WakeUpSpeed(predictedKt); g_McpSpeed > speed) SetMcpSpeed(speed);
}

void UpdateSpeedLimitState() {
    const bool wasWithin = g_SpeedLimitState == SpeedLimitState::Within;
    g_SpeedLimitState = NextLimitState(g_SpeedLimitState);
    // Only the step out of Within asks for the level change, so a V/S chosen while already outside
    // is left alone.
    if (wasWithin && g_SpeedLimitState != SpeedLimitState::Within && g_PitchMode == PitchMode::VerticalSpeed)
        RequestLevelChange();
}

void FlashSpeedLimit() {
    const double speedKt = McpSpeedKt();
    // The shaker speed is tested apart from the state, which tolerates 5 kt below it: with the
    // shaker at 120 kt and no amber bar, 118 flashes while the state can still be Within.
    const bool outside =
        speedKt < g_StickShakerSpeed || speedKt > HighestSpeedKt() || g_SpeedLimitState != SpeedLimitState::Within;
    if (OnGround() || !outside) {
        g_SpeedLimitFlashCounter.Stop();
    } else if (g_SpeedLimitFlashCounter.Idle()) {
        g_SpeedLimitFlashCounter.Start(Seconds(1));
    } else {
        g_SpeedLimitFlashCounter.Tick();
    }
}
