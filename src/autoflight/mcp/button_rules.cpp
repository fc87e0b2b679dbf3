/*
 * Holds the effects that the mode buttons share. A mode that is dropped becomes a request for
 * control wheel steering while an autopilot channel is engaged; with none engaged, or with an
 * armed request to preserve, the current mode is cleared directly.
 */
#include "autoflight/mcp/button_rules.h"

#include "autoflight/modes/transitions.h"
#include "autoflight/sensors.h"
#include "outputs/sounds.h"
#include "state/autoflight/autothrottle.h"
#include "state/autoflight/channels.h"
#include "state/systems/equipment/autoflight.h"

bool PressModeButton() {
    PlaySound(Sound::Click);
    return ModeSelectionWorks();
}

void QuickenServoInCommand() {
    if (Any(g_CmdEngaged) && !IsOneOf(g_PitchMode, PitchMode::None, PitchMode::Cws)) QuickenServo();
}

void DropRollMode() {
    // Each axis has one request slot, so writing Cws over an armed VOR/LOC or approach would
    // disarm it.
    if (AnyChannelEngaged() && !IsOneOf(g_RequestedRollMode, RollMode::VorLoc, RollMode::Approach)) {
        g_RequestedRollMode = RollMode::Cws;
    } else {
        g_RollMode = RollMode::None;
    }
}

namespace {

// Unlike a roll button's drop, this one does not wait for an armed VOR/LOC or localizer: the request replaces it.
void EndGoAroundRoll() {
    if (AnyChannelEngaged()) {
        g_RequestedRollMode = RollMode::Cws;
    } else {
        g_RollMode = RollMode::None;
    }
}

} // namespace

bool PitchModeIsArmed() { return IsOneOf(g_RequestedPitchMode, PitchMode::VerticalSpeed, PitchMode::Glideslope); }

void DropPitchMode() {
    if (AnyChannelEngaged() && !PitchModeIsArmed()) {
        g_RequestedPitchMode = PitchMode::Cws;
    } else {
        g_PitchMode = PitchMode::None;
    }
}

bool LeaveGoAround() {
    if (RadioHeightFt() <= kLowestModeChangeHeightFt) return false;
    g_LvlChgRetardState = LvlChgRetardState::None;
    QuickenServoInCommand();
    if (g_RollMode == RollMode::GoAround) EndGoAroundRoll();
    // With no master flight director side, the right one is used.
    KeepOneCmd(g_FdMasterSide.value_or(Side::Right));
    return true;
}
