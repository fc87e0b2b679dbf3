/*
 * Turns the simulator's light keys into movements of the cockpit switches and answers with events
 * that set the simulator's own lights to match. Panel light keys work the dome light, and what
 * they do depends on whether the panel light state is day or night. Landing light keys start a
 * short timer for a later sync. Flags mark events this program sent itself, and each flag is used
 * up by the event it excuses.
 */
#include <utility>

#include "core/sim_keys/topics.h"
#include "outputs/key_events.h"
#include "state/core/lighting.h"
#include "state/panels/lights.h"
#include "state/sim/tokens.h"
#include "systems/sim_lights.h"
#include "systems/sim_switches.h"

namespace {

using enum KeyEvent;

constexpr int kLandingLightFollowTicks = 3;

void SetSimPanelLights(bool on) { SetSimSwitch(Token::PanelLights, PanelLightsSet, on); }

// The cabin light is switched off only if the simulator has it on, while the on event is sent
// regardless.
void SetSimLights(bool panel, bool cabin) {
    SetSimPanelLights(panel);
    if (cabin) SendKeyEvent(CabinLightsOn);
    if (!cabin && Sim(Token::CabinLights).IsSet()) SendKeyEvent(CabinLightsOff);
}

// By day the panel lights are put out again after each key. The on and restore keys leave the dome
// switch alone, the off key turns it off, and the toggles move it between off and bright.
void OnPanelLightKeyByDay(KeyEvent event) {
    if (event == PanelLightsOn) return SetSimPanelLights(false);
    SetSimLights(false, false);
    if (event == CockpitLightsRestore) return;
    const bool switchOn = event != PanelLightsOff && g_DomeLightSwitch == DomeLightPosition::Off;
    g_DomeLightSwitch = switchOn ? DomeLightPosition::Bright : DomeLightPosition::Off;
}

void SetDomeLightAtNight(bool on) {
    SetSimLights(true, on);
    const DomeLightPosition position = on ? DomeLightPosition::Bright : DomeLightPosition::Off;
    // The click sounds only if the switch really moves, so repeated keys stay silent.
    if (std::exchange(g_DomeLightSwitch, position) != position) ClickLightSwitch();
}

void OnPanelLightKeyAtNight(KeyEvent event) {
    const bool domeLit = g_PanelLightState == PanelLightState::NightWithDomeLight;
    switch (event) {
        case PanelLightsOn: SetSimLights(true, true); break;
        // At night the off key takes the dome light first; the panel lights stay on in either
        // case.
        case PanelLightsOff: domeLit ? SetDomeLightAtNight(false) : SetSimLights(true, false); break;
        case CockpitLightsRestore: SetDomeLightAtNight(domeLit); break;
        default:
            if (!std::exchange(g_OwnPanelLightEvent, false)) SetDomeLightAtNight(!Sim(Token::LandingLights).IsSet());
            break;
    }
}

void TogglePositionLights() {
    SendKeyEvent(RecognitionLightsToggle, 1);
    // Any position short of strobe and steady goes to strobe and steady, so off is reached only
    // from there.
    const bool allOn = g_PositionLightSwitch == PositionLightPosition::StrobeAndSteady;
    g_PositionLightSwitch = allOn ? PositionLightPosition::Off : PositionLightPosition::StrobeAndSteady;
}

} // namespace

void OnLightKey(KeyEvent event) {
    // The flag is tested last, so only a landing light event can use it up.
    if (IsOneOf(event, AllLightsToggle, LandingLightsToggle, LandingLightsOn, LandingLightsOff, LandingLightsSet) &&
        !std::exchange(g_OwnLandingLightEvent, false)) {
        g_LandingLightSyncTimer.Start(kLandingLightFollowTicks);
    }
    if (event == AllLightsToggle) TogglePositionLights();
    if (IsOneOf(event, AllLightsToggle, PanelLightsToggle, PanelLightsOn, PanelLightsOff, CockpitLightsRestore)) {
        g_PanelLightState == PanelLightState::Day ? OnPanelLightKeyByDay(event) : OnPanelLightKeyAtNight(event);
    }
}
