/*
 * Turns presses of the altitude hold, V/S, level change and VNAV buttons into a pitch mode and the
 * autothrottle mode that goes with it. A press first has to pass PressModeButton; pressing the
 * button of the active mode leaves that mode. A new mode takes one of two routes. As a rule it
 * waits in g_RequestedPitchMode, but when another pitch mode is already armed outside a go-around
 * it goes straight into g_PitchMode, so that the armed one keeps its place. Most selections also
 * call QuickenServoInCommand and name an autothrottle mode.
 */
#include <algorithm>

#include "autoflight/laws/vnav_target.h"
#include "autoflight/mcp/button_rules.h"
#include "autoflight/mcp_buttons.h"
#include "autoflight/mcp_values.h"
#include "autoflight/modes/refusals.h"
#include "autoflight/modes/transitions.h"
#include "autoflight/sensors.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/flight_history.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/autoflight/vnav.h"
#include "state/panels/engine_display_control.h"
#include "state/perf/thrust.h"

namespace {

using enum PitchMode;

constexpr double kVnavLevelFpm = 500;

// The smaller of the two has to be above zero, so a single side still at zero makes the pair
// unknown.
bool BothKnown(const PerSide<double>& n1Percent) { return std::ranges::min(n1Percent) > 0; }

// A second press takes back a request that is still waiting.
bool CancelRequest(PitchMode mode) {
    if (g_RequestedPitchMode != mode) return false;
    g_RequestedPitchMode = None;
    return true;
}

// Once G/S is annunciated only TO/GA, or switching everything off, ends it.
bool MayEngageDirectly() { return g_PitchMode != Glideslope || (FinalCourseShown() && !FinalPathShown()); }

// Whether an ordinary request would be heard. Leaves a go-around if so.
bool MayRequest() { return g_PitchMode == GoAround ? LeaveGoAround() : g_PitchMode != Glideslope; }

// There is one slot for a waiting pitch mode, and an ordinary request would overwrite the mode
// armed in it. A go-around is excepted because MayRequest has to leave it first.
bool MustEngageDirectly() { return g_PitchMode != GoAround && PitchModeIsArmed(); }

// V/S and level change ignore a press in this state, as there is no other altitude to go to.
// Holding 10000 ft with 12000 ft in the window makes it false, and both buttons work again.
bool HoldingMcpAltitude() {
    return g_PitchMode == AltitudeHold && g_AltitudeCaptured && g_TargetAltitude == g_McpAltitude;
}

void Request(PitchMode mode, AutothrottleMode thrust) {
    QuickenServoInCommand();
    g_RequestedPitchMode = mode;
    g_RequestedAutothrottleMode = thrust;
}

// g_RequestedPitchMode is left alone, so the armed mode stays armed behind the new one.
void EngageDirectly(PitchMode mode) {
    QuickenServoInCommand();
    g_PitchMode = mode;
}

// Speed takes effect at once here, and the waiting request is cleared so that it cannot replace
// Speed afterwards.
void PutThrustOnSpeed() {
    g_AutothrottleMode = AutothrottleMode::Speed;
    g_RequestedAutothrottleMode = AutothrottleMode::Off;
}

AltAcqState StateForFlightPath() {
    return std::abs(g_FlightPathAngle) > kLevelPathDeg ? AltAcqState::Acquiring : AltAcqState::Holding;
}

void EngageAltitudeHoldDirectly() {
    // Within kAltitudeHoldBandFt the hold aims at the selected altitude itself; farther away it
    // keeps the altitude of the moment of the press.
    const bool nearSelected = std::abs(MasterAltitudeFt() - g_SelectedAltitude) <= kAltitudeHoldBandFt;
    g_TargetAltitude = nearSelected ? g_SelectedAltitude : MasterAltitudeFt();
    g_AltitudeCaptured = true;
    g_AltAcqState = AltAcqState::None; // whatever an earlier hold has left
    BeginAltitudeHold();
    g_RequestedAutothrottleMode = AutothrottleMode::Speed;
    EngageDirectly(AltitudeHold);
}

// True when a mode has changed.
bool SelectAltitudeHold() {
    if (g_PitchMode == AltitudeHold) {
        DropPitchMode();
    } else if (MustEngageDirectly() && MayEngageDirectly()) {
        EngageAltitudeHoldDirectly();
    } else if (MayRequest()) {
        // MayRequest has run by now and may have called LeaveGoAround, so this tests the mode as
        // that call left it.
        if (g_PitchMode != GoAround) g_AltAcqState = AltAcqState::Acquiring;
        Request(AltitudeHold, AutothrottleMode::Speed);
    } else {
        // On the glideslope the press still takes back a waiting request, but reports no change,
        // so that McpAltHoldClick does not ask for climb thrust.
        if (g_PitchMode == Glideslope) g_RequestedPitchMode = None;
        return false;
    }
    return true;
}

void EngageVerticalSpeedDirectly() {
    if (!MayEngageDirectly() || !BothKnown(g_N1Reference) || g_McpVerticalSpeed == 0) return;
    g_TargetAltitude = g_SelectedAltitude;
    g_RequestedAutothrottleMode = AutothrottleMode::Speed;
    EngageDirectly(VerticalSpeed);
}

void EngageLevelChangeDirectly() {
    if (!MayEngageDirectly()) return;
    // At the selected altitude there is no level to change to, so the press does no more than
    // clear the armed mode.
    if (HoldingSelectedAltitude()) {
        g_RequestedPitchMode = None;
    } else {
        BeginLevelChange(g_SelectedAltitude);
        EngageDirectly(LevelChange);
    }
}

// Level at the MCP altitude, the aircraft stays there.
void DropVnav() {
    // Must be worked out before the target is overwritten below. At 300 fpm with target and window
    // both at 10000 ft this is level; with the window at 12000 ft it is not.
    const bool level = std::abs(VerticalSpeedFpm()) <= kVnavLevelFpm && g_TargetAltitude == g_McpAltitude;
    // With a mode armed, the replacement for VNAV is written directly: altitude hold when level,
    // otherwise Cws. With none armed, altitude hold is requested when level and the pitch mode is
    // simply dropped when not. The autothrottle ends on Speed in each case.
    if (PitchModeIsArmed() && level) {
        g_PitchMode = AltitudeHold;
        g_TargetAltitude = BaroAltitudeFt();
        g_AltitudeCaptured = true;
        BeginAltitudeHold();
    } else if (PitchModeIsArmed()) {
        g_PitchMode = Cws;
    } else if (level) {
        g_RequestedPitchMode = AltitudeHold;
        g_AltAcqState = StateForFlightPath();
    } else {
        DropPitchMode();
    }
    PutThrustOnSpeed();
}

void PrepareVnav() {
    g_RequestedAutothrottleMode = AutothrottleMode::Vnav;
    g_TargetAltitudeSeen = kNoTargetAltitudeSeen;
    g_ClimbThrustRequested = true;
}

// Only a refusal from VnavRefusal is posted as a message. A press on the ground without both
// flight directors, or a direct engagement that is too low or blocked by altitude hold, passes
// silently.
void SelectVnav() {
    if (const Refusal refusal = VnavRefusal(); refusal != Refusal::None) return PostRefusal(refusal);
    if (OnGround() && !All(g_FdSwitch)) return;
    if (!MustEngageDirectly()) {
        PrepareVnav();
        Request(Vnav, AutothrottleMode::Vnav);
    } else if (RadioHeightFt() >= kLowestModeChangeHeightFt && !AltitudeHoldBlocksVnav()) {
        PrepareVnav();
        TakeUpVnavTarget();
        EngageDirectly(Vnav);
    }
}

} // namespace

void McpAltHoldClick() {
    if (PressModeButton() && SelectAltitudeHold()) g_ClimbThrustRequested = true;
}

void McpVsClick() {
    if (!PressModeButton() || CancelRequest(VerticalSpeed)) return;
    if (g_PitchMode == VerticalSpeed) return DropPitchMode();
    if (HoldingMcpAltitude()) return;
    if (MustEngageDirectly()) return EngageVerticalSpeedDirectly();
    if (!MayRequest()) return;
    Request(VerticalSpeed, AutothrottleMode::Speed);
    SyncMcpVerticalSpeed();
}

void McpLvlChgClick() {
    if (!PressModeButton() || CancelRequest(LevelChange)) return;
    if (g_PitchMode == LevelChange) {
        PutThrustOnSpeed();
        return DropPitchMode();
    }
    // Tested after cancelling and dropping, so that missing N1 limits cannot keep the pilot from
    // leaving the mode.
    if (!BothKnown(g_N1LimitEngine)) return PostRefusal(Refusal::NoPerformanceData);
    if (HoldingMcpAltitude()) return;
    if (MustEngageDirectly()) return EngageLevelChangeDirectly();
    if (!MayRequest()) return;
    QuickenServoInCommand();
    RequestLevelChange();
    g_ClimbThrustRequested = true;
}

void McpVnavClick() {
    if (!PressModeButton() || CancelRequest(Vnav)) return;
    if (g_PitchMode == Vnav) return DropVnav();
    // MayRequest comes first, so a go-around has already been left when SelectVnav looks for a
    // refusal.
    if (MayRequest()) SelectVnav();
}
