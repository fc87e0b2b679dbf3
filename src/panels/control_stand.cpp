/*
 * Works the flap lever, speedbrake, parking brake and trim controls. Flaps, trim and parking brake
 * are passed on as simulator events, while the speedbrake lever and its armed state are kept here.
 */
#include "panels/control_stand.h"

#include "outputs/key_events.h"
#include "panels/switch_kinds.h"
#include "state/systems/equipment/flight_controls.h"
#include "state/systems/speedbrake.h"

namespace {

constexpr int kTrimReturnTicks = 14;

void HoldTrim(SpringSwitch<TrimDirection::Neutral>& control, Step step, bool inhibited, StepEvents events) {
    // Sounds only as the control leaves rest, so holding it on does not repeat the click.
    if (control.AtRest()) PlaySound(Sound::Switch);
    control.Hold(step == Step::Back ? TrimDirection::Left : TrimDirection::Right, kTrimReturnTicks);
    // An inhibited trim still moves its control, but sends nothing.
    if (!inhibited) SendKeyEvent(events[step], 1);
}

bool SpeedbrakeCanBeArmed() { return !g_SpeedbrakeAutoDeployed && !g_SpeedbrakeInop; }

} // namespace

void FlapsLeverStep(Step step) { SendKeyEvent(StepEvents{KeyEvent::FlapsRetractOne, KeyEvent::FlapsExtendOne}[step]); }

void SpeedbrakeLeverDrag(int position) {
    if (position > kSpeedbrakeDown && position < kSpeedbrakeUp) SpeedbrakeLeverSet(position);
}

void SpeedbrakeLeverSet(int position) {
    // Must be read before the lever is overwritten, since arming depends on which way the detent
    // is crossed.
    const bool wasOut = g_SpeedbrakeLever >= kSpeedbrakeArmedDetent;
    const bool out = position >= kSpeedbrakeArmedDetent;
    g_SpeedbrakeLever = Clamp(position, kSpeedbrakeDown, kSpeedbrakeUp);
    // Moving further out from beyond the detent does not arm again, so a disarmed speedbrake stays
    // disarmed.
    if (out && !wasOut && SpeedbrakeCanBeArmed()) g_SpeedbrakeArmed = true;
    if (wasOut && !out) g_SpeedbrakeArmed = false;
}

void SpeedbrakeArmToggle() {
    if (SpeedbrakeCanBeArmed()) {
        g_SpeedbrakeArmed = !g_SpeedbrakeArmed;
        // A lever already at or beyond the detent stays there, and disarming does not move it.
        if (!g_SpeedbrakeArmed || g_SpeedbrakeLever >= kSpeedbrakeArmedDetent) return;
    }
    // Reached when arming from below the detent, and also when arming is not possible; then only
    // the lever moves.
    g_SpeedbrakeLever = kSpeedbrakeArmedDetent;
}

void ParkingBrakeToggle() { SendKeyEvent(KeyEvent::ParkingBrakeToggle); }

void AileronTrimSwitchHold(Step step) {
    HoldTrim(g_AileronTrimSwitch, step, g_AileronTrimInhibit, {KeyEvent::AileronTrimLeft, KeyEvent::AileronTrimRight});
}

void RudderTrimKnobHold(Step step) {
    HoldTrim(g_RudderTrimKnob, step, g_RudderTrimInhibit, {KeyEvent::RudderTrimLeft, KeyEvent::RudderTrimRight});
}

void StabTrimCutoutSwitchClick(StabTrimChannel channel) { ClickGuardedSwitch(g_StabTrimCutout[channel]); }
