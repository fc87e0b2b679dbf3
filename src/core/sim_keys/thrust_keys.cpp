/*
 * Applies the rules of the reversers, the thrust limit and the autothrottle to thrust keys that
 * the simulator has already acted on. For each engine it first works the reverse lever, then pulls
 * a lever back to its limit; a pilot's key during RETARD then ends the retard, and inhibited axes
 * are overruled with the autothrottle's command. Corrections go out as set events for one engine.
 * These are heard here again, so the tests are built not to answer them.
 */
#include <algorithm>
#include <optional>

#include "common/numeric.h"
#include "core/sim_keys/topics.h"
#include "outputs/key_events.h"
#include "outputs/sim_data.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/vnav.h"
#include "state/cdu/page.h"
#include "state/panels/fire.h"
#include "state/persistence/options.h"
#include "state/sim/engines.h"
#include "state/systems/engine_control.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/equipment/engines.h"
#include "state/systems/failures.h"
#include "state/systems/hydraulics.h"

namespace {

using enum KeyEvent;

constexpr double kReverseLeverStep = 0.03;
// Sent to keep an engine at idle. ReverseLeverAskedFor wants a set value below this one, so the
// event does not pass for a demand for reverse when it comes back.
constexpr int kJustBelowIdle = -1;
constexpr double kLeverLimitTolerance = 0.001;
constexpr double kLeverDemandTolerance = 0.01;

double LeverFraction(int value) { return static_cast<double>(value) / kAxisFullScale; }

bool HasHydraulicPower(Side engine) { return g_HydPressurised[HydSystemOf(engine)] || g_StandbyHydPressurised; }

// The maintenance test has the pilot feel the levers' whole travel.
bool InterlockTestShown() {
    return AnyCduShows(InitRefPage::ReverserTestWarning) || AnyCduShows(InitRefPage::ReverserTest);
}

// Needs all of these at once: fire handle in, reverser available, hydraulic power, no failure and
// the reverser unlocked. The engine's own system or standby pressure will do as power.
bool ReverseThrustAllowed(Side engine) {
    return !g_FireHandle[EngineFireZone(engine)].Pulled() && !g_ReverserUnavailable[engine] &&
           HasHydraulicPower(engine) && !IsFailed(kReverserFailure[engine]) && g_ReverserUnlocked[engine];
}

std::optional<double> ReverseLeverAskedFor(Side engine, KeyEvent event, int value) {
    // The reverser axis runs from -1 for stowed to 1 for full reverse, so its centre is half
    // reverse. It is the only event heard while the thrust lever is forward of idle.
    if (event == kReverserAxisEvent[engine]) return (LeverFraction(value) + 1) / 2 * kFullReverseLever;
    if (ThrustLever(engine) > 0) return std::nullopt;
    if (event == kThrustSetEvent[engine] && value < kJustBelowIdle) return -LeverFraction(value) * kFullReverseLever;
    if (IsOneOf(event, kThrustDownEvent[engine], ThrustDownSmall, ThrustDown, ThrustBack)) {
        // Reverse positions are negative, so the maximum stops the lever at full reverse. Each key
        // adds 0.03 of travel.
        return std::max(g_ReverseLever[engine] - kReverseLeverStep, kFullReverseLever);
    }
    return std::nullopt;
}

// Until the reverser has unlocked, the lever moves and the simulator's engine is kept at idle.
void MoveReverseLever(Side engine, KeyEvent event, int value) {
    const std::optional<double> lever = ReverseLeverAskedFor(engine, event, value);
    // With reverse thrust allowed, the simulator's own response stands. The maintenance test pages
    // likewise leave the lever free.
    if (!lever || ReverseThrustAllowed(engine) || InterlockTestShown()) return;
    SendKeyEvent(kThrustSetEvent[engine], kJustBelowIdle);
    g_ReverseLever[engine] = *lever;
}

bool PushesPastLimit(Side engine, KeyEvent event, int value) {
    const double limit = g_ThrottleLeverMax[engine] + kLeverDemandTolerance;
    // The percentage keys are judged by where the lever now stands, the set and axis events by the
    // value they carry. The keys that only add thrust count as pushing in any case.
    if (IsBetween(event, Thrust10Percent, Thrust90Percent)) return ThrustLever(engine) > limit;
    if (IsOneOf(event, ThrustSet, ThrustAxis, kThrustSetEvent[engine], kThrustAxisEvent[engine])) {
        return LeverFraction(value) > limit;
    }
    return IsOneOf(event, ThrustFull, ThrustUp, ThrustUpSmall, kThrustFullEvent[engine], kThrustUpEvent[engine],
                   kThrustUpSmallEvent[engine]);
}

void HoldLeverAtLimit(Side engine, KeyEvent event, int value) {
    // The token still holds the position from before the key, so it is read again before the
    // comparison.
    RefreshToken(kEngineThrustLeverToken[engine]);
    const double limit = g_ThrottleLeverMax[engine];
    if (limit <= 0 || !HasHydraulicPower(engine) || !EngineRunning(engine) || InterlockTestShown()) return;
    // With a limit of 0.90, an axis at 0.95 is past both 0.901 and 0.91 and is sent back to 0.90.
    // That answer carries 0.90 itself, which is within the wider tolerance, so it sets off no
    // further correction.
    if (ThrustLever(engine) > limit + kLeverLimitTolerance && PushesPastLimit(engine, event, value)) {
        SendKeyEvent(kThrustSetEvent[engine], ToInt(limit * kAxisFullScale));
    }
}

// Not the set events of one lever, which the autothrottle uses itself.
bool IsPilotsThrustKey(KeyEvent event) {
    // The ranges depend on the numbering of the keys, so a key added inside one would count as the
    // pilot's too.
    return IsOneOf(event, ThrustFull, ThrustUp, ThrustUpSmall, ThrustDown, ThrustIdle, ThrustBack, ThrustSet,
                   ThrustAxis, Thrust1Axis, Thrust2Axis) ||
           IsBetween(event, Thrust1Full, Thrust2Idle) || IsBetween(event, Thrust10Percent, Thrust90Percent) ||
           IsBetween(event, ThrustDownSmall, Thrust2DownSmall);
}

// Each state is changed only if it is retarding, which leaves any other phase of level change,
// flare or VNAV as it was.
void LeaveRetardToPilot() {
    if (g_LvlChgRetardState == LvlChgRetardState::Retarding) g_LvlChgRetardState = LvlChgRetardState::Idle;
    if (g_RetardState == RetardState::Retarding) g_RetardState = RetardState::Idle;
    if (g_VnavThrustMode == VnavThrustMode::Retard) g_VnavThrustMode = VnavThrustMode::Idle;
}

bool ThrottleAxesInhibited() {
    return g_Options.inhibitThrottle && g_AutothrottleArmed && !g_AutothrottleInoperative &&
           g_AutothrottleMode > AutothrottleMode::Armed;
}

void RestoreAutothrottleLever(Side engine) {
    const int command = g_ProtectedThrottleCommand[engine];
    // Both the present and the previous value are overwritten, so code that compares the two does
    // not see the pilot's movement as a change.
    Sim(kEngineThrustLeverToken[engine]) = {LeverFraction(command), LeverFraction(command)};
    SendKeyEvent(kThrustSetEvent[engine], command);
}

} // namespace

void OnThrustKey(KeyEvent event, int value) {
    for (Side engine : kSides) MoveReverseLever(engine, event, value);
    for (Side engine : kSides) HoldLeverAtLimit(engine, event, value);
    if (g_AtFmaCode == AtFma::Retard && IsPilotsThrustKey(event)) LeaveRetardToPilot();
    for (Side engine : kSides) {
        // The common axis restores both levers, a single engine's axis only its own.
        if (IsOneOf(event, ThrustAxis, kThrustAxisEvent[engine]) && ThrottleAxesInhibited()) {
            RestoreAutothrottleLever(engine);
        }
    }
}
