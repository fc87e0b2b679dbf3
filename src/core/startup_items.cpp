/*
 * Holds jobs that the tick calls every time, though they act only when their moment has come.
 * ReadAircraftEntryOnce() waits for the aircraft's title, then loads the options and sets up the
 * cockpit from the chosen start-up state. KeepSimGpwsOff() repeats its check at intervals, and
 * WatchDisplaySelections() compares the selector with what it saw on the last tick.
 */
#include "core/startup_items.h"

#include <utility>

#include "nav/airport_filter.h"
#include "outputs/key_events.h"
#include "persistence/aircraft_entry.h"
#include "persistence/aircraft_options.h"
#include "persistence/startup_presets.h"
#include "state/core/aircraft_entry.h"
#include "state/core/lighting.h"
#include "state/core/tick.h"
#include "state/panels/cabin.h"
#include "state/panels/display_select.h"
#include "state/panels/engine_display_control.h"
#include "state/panels/fuel.h"
#include "state/panels/lights.h"
#include "state/persistence/options.h"
#include "state/sim/fuel.h"

namespace {

constexpr double kEmptyCentreTankQuantity = 1;
constexpr int kSimGpwsCheckTicks = Seconds(10);

LowerDu g_LowerDuSelectorSeen = LowerDu::Normal;
Countdown g_SimGpwsCheck{Seconds(1)};

void ApplyPreset(StartupState state) {
    if (state == StartupState::ColdAndDark) ApplyStartupPreset(Preset::ColdAndDark);
    if (state == StartupState::Normal) ApplyStartupPreset(Preset::Normal);
}

// Most of the events sent through here are toggles, which would switch on whatever is already off,
// hence the question first.
void SwitchOffInSimulator(Token state, KeyEvent event, int value) {
    if (Sim(state).IsSet()) SendKeyEvent(event, value);
}

void SwitchOffAllLights() {
    SwitchOffInSimulator(Token::TaxiLight, KeyEvent::TaxiLightToggle, 1);
    g_RunwayTurnoffSwitches.Fill(false);
    g_OwnLandingLightEvent = true;
    SendKeyEvent(KeyEvent::LandingLightsOff, 1);
    g_LandingLightsAll = false;
    SendKeyEvent(KeyEvent::PanelLightsOff, 1);
    g_DomeLightSwitch = DomeLightPosition::Off;
    SwitchOffInSimulator(Token::WingLights, KeyEvent::WingLightsToggle, 1);
    SwitchOffInSimulator(Token::AntiCollisionLight, KeyEvent::AntiCollisionLightToggle, 1);
    g_PositionLightSwitch = PositionLightPosition::Off;
    SwitchOffInSimulator(Token::PositionLights, KeyEvent::PositionLightsToggle, 1);
    // This event sets rather than toggles, so its 0 is the state wanted.
    SwitchOffInSimulator(Token::StrobeLights, KeyEvent::StrobeLightsSet, 0);
    SwitchOffInSimulator(Token::LogoLights, KeyEvent::LogoLightsToggle, 0);
    g_EmerExitLightsSwitch.Move(EmerExitLightsPosition::Off);
}

// The preset comes first and last, so that it has the last word on every switch that it sets.
void SetUpCockpit(StartupState state) {
    ApplyPreset(state);
    g_DomeLightSwitch = Sim(Token::PanelLights).IsSet() ? DomeLightPosition::Bright : DomeLightPosition::Off;
    g_LandingLightsAll = Sim(Token::LandingLights).IsSet();
    // This comes after the two lines that copy the simulator's lights, which may still be on, and
    // before the single landing light switches are filled from g_LandingLightsAll.
    if (state == StartupState::ColdAndDark) SwitchOffAllLights();
    g_LandingLightSwitches.Fill(g_LandingLightsAll);
    if (state == StartupState::Normal) g_FuelCenterPump.Fill(g_TankQuantity[Tank::Centre] > kEmptyCentreTankQuantity);
    ApplyPreset(state);
}

} // namespace

void WatchDisplaySelections() {
    // The selector is remembered during start-up too, so a move made then is not acted on later.
    const LowerDu before = std::exchange(g_LowerDuSelectorSeen, g_LowerDuSelector);
    const bool backToNormal = before == LowerDu::EnginePrimary && g_LowerDuSelector == LowerDu::Normal;
    if (backToNormal && g_TickCount > kStartUpTicks) g_LowerDuPage = LowerDuPage::Blank;
    UpdateAirportRunwayFilter();
}

void ReadAircraftEntryOnce() {
    // The order of the two tests matters: while the title is empty the exchange is not reached, so
    // the flag stays false and the next tick tries again.
    if (g_AircraftTitle.empty() || std::exchange(g_AircraftConfigLoaded, true)) return;
    LoadAirframeConfiguration();
    // The options have to be loaded before SetUpCockpit() is given the start-up state from them.
    LoadAircraftOptions();
    SetUpCockpit(g_Options.startupState);
}

void KeepSimGpwsOff() {
    if (g_SimGpwsCheck.Running()) {
        g_SimGpwsCheck.Tick();
        return;
    }
    // The first check comes after one second, later ones ten seconds apart. The pause gives the
    // token time to follow the toggle; a second toggle sent too early would switch the system on
    // again.
    g_SimGpwsCheck.Start(kSimGpwsCheckTicks);
    SwitchOffInSimulator(Token::SimGpwsActive, KeyEvent::SimGpwsToggle, 0);
}
