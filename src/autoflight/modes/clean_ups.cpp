/*
 * Ends or replaces modes whose conditions have passed, by writing the engaged and requested modes
 * in shared state. Two templates hold the rule for one axis: EndMode acts while the mode is
 * engaged and then cancels the pending request as well, whereas Withdraw replaces the mode in
 * either place and leaves other requests alone. The last two functions look after what heading
 * select and VNAV keep for themselves, a turn direction and a selected altitude.
 */
#include "autoflight/modes/clean_ups.h"

#include "autoflight/modes/transitions.h"
#include "autoflight/sensors.h"
#include "common/numeric.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_phase.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/mcp_display.h"
#include "state/autoflight/modes.h"
#include "state/autoflight/roll.h"
#include "state/autoflight/toga.h"
#include "state/autoflight/vnav.h"
#include "state/panels/transfer.h"
#include "state/persistence/options.h"
#include "state/systems/equipment/autoflight.h"
#include "state/systems/irs.h"

namespace {

constexpr double kTurnEndsWithinDeg = 1;

template <typename Mode>
void EndMode(Mode& engaged, Mode& requested, Mode mode, Mode next) {
    if (engaged != mode) return;
    engaged = next;
    requested = Mode::None;
}

void EndTakeoffModes() {
    g_TogaFlightDirector.Fill(false);
    // If another pitch mode has already replaced takeoff, this does nothing and a pending pitch
    // request survives. Roll is treated on its own in the same way.
    EndMode(g_PitchMode, g_RequestedPitchMode, PitchMode::Takeoff, PitchMode::None);
    const bool onHeading = g_Options.takeoffRoll != TakeoffRollStyle::WingsLevel;
    EndMode(g_RollMode, g_RequestedRollMode, RollMode::Takeoff, onHeading ? RollMode::HeadingSelect : RollMode::None);
}

bool OnGoAroundThrust() { return g_AutothrottleMode == AutothrottleMode::Toga && g_TogaIsGoAround; }

void EndGoAroundModes() {
    // The request is cleared with the mode, so that no earlier thrust request is left to engage.
    if (OnGoAroundThrust()) g_AutothrottleMode = g_RequestedAutothrottleMode = AutothrottleMode::Off;
    EndMode(g_PitchMode, g_RequestedPitchMode, PitchMode::GoAround, PitchMode::None);
    EndMode(g_RollMode, g_RequestedRollMode, RollMode::GoAround, RollMode::None);
}

template <typename Mode>
void Withdraw(Mode& engaged, Mode& requested, Mode mode, Mode next) {
    if (engaged == mode) engaged = next;
    if (requested == mode) requested = next;
}

} // namespace

void EndTakeoffAndGoAround() {
    using enum PitchMode;
    const bool low = RadioHeightFt() < kLowestModeChangeHeightFt;
    const bool lowWithoutFlightDirector = low && !Any(g_FdSwitch);
    const bool takeoffReplaced = WheelHeightFt() >= kLowestModeChangeHeightFt && !IsOneOf(g_PitchMode, None, Takeoff) &&
                                 (AnyChannelEngaged() || Any(g_FdSwitch));
    if (takeoffReplaced || lowWithoutFlightDirector) EndTakeoffModes();
    // An engaged channel keeps the go-around modes even with both flight directors off, as it may
    // be flying them.
    if (lowWithoutFlightDirector && !AnyChannelEngaged()) EndGoAroundModes();

    // This has to follow the call above: if that has switched the thrust off, OnGoAroundThrust is
    // now false and Armed is not requested.
    const bool goAroundReplaced = !low && !IsOneOf(g_PitchMode, None, GoAround);
    if (OnGoAroundThrust() && (goAroundReplaced || lowWithoutFlightDirector))
        g_RequestedAutothrottleMode = AutothrottleMode::Armed;
}

void EndModesWithoutGuidance() {
    if (AnyChannelEngaged() || Any(g_FdSwitch)) return;
    if (RevertThrustToSpeed()) g_RequestedAutothrottleMode = AutothrottleMode::Speed;
    ClearRollAndPitchModes();
}

void EndModesOfFailedFmc() {
    if (!g_FmcInoperative[SourceFor(Side::Left, g_FmcTransferSwitch)]) return;
    const bool oneFlightDirector = g_FdSwitch[Side::Left] != g_FdSwitch[Side::Right];
    if (!Any(g_McpLights.cmd) && !Any(g_McpLights.cws) && !oneFlightDirector) return;
    Withdraw(g_PitchMode, g_RequestedPitchMode, PitchMode::Vnav, PitchMode::None);
    Withdraw(g_RollMode, g_RequestedRollMode, RollMode::Lnav, RollMode::None);
    // Thrust falls back to Armed, whereas pitch and roll are left without a mode.
    Withdraw(g_AutothrottleMode, g_RequestedAutothrottleMode, AutothrottleMode::Vnav, AutothrottleMode::Armed);
}

void EndHeadingSelectTurn() {
    const double toGoRightDeg = Wrap180(g_McpHeading - g_IrsHeading);
    // What remains in the chosen direction: a left turn from 090 to 060 has 30 to go. A left turn
    // from 350 to 010 gives -20, because the long way round is still ahead, and so the direction
    // is kept.
    const double toGoDeg = g_HdgSelTurnDirection == HdgSelTurn::Left ? -toGoRightDeg : toGoRightDeg;
    if (g_RollMode != RollMode::HeadingSelect || (toGoDeg >= 0 && toGoDeg <= kTurnEndsWithinDeg)) {
        g_HdgSelTurnDirection = HdgSelTurn::Shortest;
    }
}

// VNAV, level at the selected altitude, does not leave it just because the knob is turned.
void FollowSelectedAltitude() {
    const bool inVnav = g_PitchMode == PitchMode::Vnav;
    if (inVnav && g_TargetAltitude != g_TargetAltitudeSeen) {
        // Remembering the target makes this happen once for each change of it.
        g_TargetAltitudeSeen = g_TargetAltitude;
        g_VnavAltitudeLatched = false;
    }
    // Outside VNAV or on the ground the knob is followed and tracking is switched on again. In
    // VNAV in the air it is followed only while tracking is on, and not in an early descent whose
    // target is already the selected altitude.
    if (!inVnav || OnGround()) {
        g_SelectedAltitudeTracking = true;
    } else if (!g_SelectedAltitudeTracking ||
               (g_VnavEarlyDescent && InDescentPhase() && g_SelectedAltitude == g_TargetAltitude)) {
        return;
    }
    g_SelectedAltitude = g_McpAltitude;
}
