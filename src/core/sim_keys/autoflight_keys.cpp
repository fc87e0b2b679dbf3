// The keys of the simulator's autopilot work the mode control panel.

#include <optional>
#include <utility>

#include "autoflight/engage_controls.h"
#include "autoflight/mcp_buttons.h"
#include "core/sim_keys/topics.h"
#include "outputs/key_events.h"
#include "panels/flight_controls.h"
#include "panels/switch_kinds.h"
#include "state/autoflight/channels.h"
#include "state/autoflight/modes.h"
#include "state/panels/flight_controls.h"
#include "state/panels/yoke.h"

namespace {

using enum KeyEvent;

// An arm toggle that carries this value leaves the arm switch alone.
constexpr int kOwnAutothrottleEventValue = 10;

// Set just before AutopilotOff is sent and cleared by the next AutopilotOff heard. It has to be a
// flag because that key is sent without a value that could mark it.
bool g_OwnAutopilotOffEvent = false;

// A button that the simulator works by separate keys for toggling it, for on and off, and for setting it to a value.
struct Button {
    // Works the button as a click does, which may select or deselect. The selected function
    // therefore has to tell whether a click is needed to reach the state a key asks for.
    void (*press)();
    bool (*selected)();
    // Left empty where the simulator has no such key in use here; an empty optional equals no
    // event, so it cannot match.
    std::optional<KeyEvent> toggle;
    KeyEvent on;
    KeyEvent off;
    std::optional<KeyEvent> set;
};

bool InHeadingSelect() { return g_RollMode == RollMode::HeadingSelect; }
bool InAltitudeHold() { return g_PitchMode == PitchMode::AltitudeHold; }
bool InVorLoc() { return g_RollMode == RollMode::VorLoc; }
bool InApproach() { return g_RollMode == RollMode::Approach && g_PitchMode == PitchMode::Glideslope; }
bool InLevelChange() { return g_PitchMode == PitchMode::LevelChange; }
bool InSpeedMode() { return g_AutothrottleMode == AutothrottleMode::Speed; }
bool YawDamperSelected() { return g_YawDamperSwitch; }

// Several rows may work the same button, because the simulator has more than one family of keys
// for it; speed has four. Rows that end after the off key have no set key.
constexpr Button kButtons[] = {
    {McpHdgSelClick, InHeadingSelect, HeadingHoldToggle, HeadingHoldOn, HeadingHoldOff},
    {McpHdgSelClick, InHeadingSelect, PanelHeadingToggle, PanelHeadingOn, PanelHeadingOff, PanelHeadingSet},
    {McpAltHoldClick, InAltitudeHold, AltitudeHoldToggle, AltitudeHoldOn, AltitudeHoldOff},
    {McpAltHoldClick, InAltitudeHold, PanelAltitudeToggle, PanelAltitudeOn, PanelAltitudeOff, PanelAltitudeSet},
    {McpVorLocClick, InVorLoc, LocalizerToggle, LocalizerOn, LocalizerOff},
    {McpAppClick, InApproach, ApproachToggle, ApproachOn, ApproachOff},
    {McpLvlChgClick, InLevelChange, NavHoldToggle, NavHoldOn, NavHoldOff},
    {McpSpeedClick, InSpeedMode, SpeedHoldToggle, SpeedHoldOn, SpeedHoldOff, SpeedHoldSet},
    {McpSpeedClick, InSpeedMode, PanelSpeedToggle, PanelSpeedOn, PanelSpeedOff, PanelSpeedSet},
    {McpSpeedClick, InSpeedMode, std::nullopt, MachHoldOn, MachHoldOff, MachHoldSet},
    {McpSpeedClick, InSpeedMode, std::nullopt, PanelMachOn, PanelMachOff, PanelMachSet},
    {FlightControlYawDamperSwitchToggle, YawDamperSelected, YawDamperToggle, YawDamperOn, YawDamperOff, YawDamperSet},
};

// Turns a key that names a state into a click, or into nothing when that state already holds.
// PanelHeadingSet with 1 presses while heading select is off; the same key again does nothing, and
// 0 then presses to leave it. A value of 5 means off there, but on for the yaw damper.
bool Presses(const Button& button, KeyEvent event, int value) {
    if (event == button.set) {
        // Only the yaw damper takes values other than 1 for on.
        const bool on = event == YawDamperSet ? value != 0 : value == 1;
        return on != button.selected();
    }
    if (event == button.on) return !button.selected();
    if (event == button.off) return button.selected();
    return event == button.toggle;
}

// The simulator's own autopilot must never fly.
void SwitchSimAutopilotOff() {
    // Must come before the send. Otherwise our own event would pass for the pilot's disconnect and
    // drop the channel that is being engaged.
    g_OwnAutopilotOffEvent = true;
    SendKeyEvent(AutopilotOff);
}

void EngageEitherChannel() {
    McpCmdClick(Side::Left);
    // The left channel may refuse. The right one is tried just then, so one key press does not
    // engage both.
    if (!g_CmdEngaged[Side::Left]) McpCmdClick(Side::Right);
}

void DisconnectAsByYokeButton() {
    PushButton& button = g_ApDisconnectButtons[Side::Left];
    // A button already held is not pressed a second time, but the autopilot is disengaged in
    // either case.
    if (!button.pressed) PressButton(button);
    DisengageAutopilot();
}

} // namespace

void OnAutoflightKey(KeyEvent event, int value) {
    switch (event) {
        case AutopilotToggle:
        case AutopilotOn:
            // Done first and for both keys, whatever the state of our own channels.
            SwitchSimAutopilotOff();
            if (!AnyChannelEngaged()) {
                EngageEitherChannel();
            } else if (event == AutopilotToggle) {
                // AutopilotOn with a channel engaged changes nothing; the toggle key disconnects.
                DisconnectAsByYokeButton();
            }
            break;
        case AutopilotOff:
            // The mark is used up here, so the next AutopilotOff counts as the pilot's again.
            if (!std::exchange(g_OwnAutopilotOffEvent, false)) YokeAutopilotDisconnectButton(Side::Left);
            break;
        case AutothrottleArmToggle:
            if (value != kOwnAutothrottleEventValue) McpAtArmSwitchClick();
            break;
        case Toga: TogaSwitchPress(); break;
        case FlightDirectorToggle:
            for (Side side : kSides) McpFdSwitchClick(side);
            break;
        default:
            for (const Button& button : kButtons) {
                // The state is asked before the press, and a key that fits no row falls through
                // without effect.
                if (Presses(button, event, value)) button.press();
            }
            break;
    }
}
