/*
 * Handles the controls within reach of the pilots' seats. The stabiliser trim switch does the
 * most: unless an autoland or the loss of electric trim prevents it, each call disengages the
 * autopilot and sends one trim event. The wheels, pedals and combiner only change their own stored
 * positions.
 */
#include "panels/yoke.h"

#include "outputs/key_events.h"
#include "panels/switch_kinds.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/disconnect.h"
#include "state/autoflight/fma.h"
#include "state/autoflight/mcp.h"
#include "state/hud/modes.h"
#include "state/systems/flight_controls.h"

namespace {

constexpr int kWheelDigits = 10;
constexpr int kPedalStep = 5;
constexpr int kPedalTravel = 100;

bool AutolandOwnsTrim() { return Any(g_CmdEngaged) && Land2Or3Shown(); }

void DisengageAutopilotByTrim() {
    // The trim hold repeats, so without this return each further call would raise the disconnect
    // warning again.
    if (!AnyChannelEngaged()) return;
    g_ApDisconnectWarningActive = true;
    g_ApDisconnectWailerCount = 0;
    // Keep this above the loop: the master channel is asked for while the channels are still
    // engaged.
    if (g_FdSwitch[MasterChannel()]) g_ApDisconnectLight = DisconnectLight::AmberFlashing;
    for (Side channel : kSides) DropChannel(channel);
}

} // namespace

void YokeStabTrimSwitchHold(YokeTrimPosition direction) {
    // Heard on the call that leaves rest; the switch also moves and sounds when the trim itself is
    // refused below.
    if (g_YokeStabTrimSwitch.AtRest()) PlaySound(Sound::Switch);
    g_YokeStabTrimSwitch.Hold(direction);
    if (AutolandOwnsTrim() || !g_StabTrimElectricAvailable) return;
    DisengageAutopilotByTrim();
    SendKeyEvent(direction == YokeTrimPosition::NoseDown ? KeyEvent::TrimNoseDown : KeyEvent::TrimNoseUp, 1);
}

void YokeWheelStep(int wheel, Step step) { StepRound(g_YokeWheels[wheel], step, kWheelDigits); }

void RudderPedalAdjustStep(Side side, Step step) {
    int& position = g_RudderPedalAdjust[side];
    // A step needs its full 5 of room: from 95 a forward step gives 100, and the next is refused
    // because 100 > 95.
    const bool room = step == Step::Back ? position >= kPedalStep : position <= kPedalTravel - kPedalStep;
    if (room) position += Index(step) * kPedalStep;
}

void HudCombinerStowToggle() { g_HudCombinerStowed = !g_HudCombinerStowed; }
