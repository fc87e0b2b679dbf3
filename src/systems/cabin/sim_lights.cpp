/*
 * Keeps the flight deck's light and sign switches in agreement with the simulator's lights,
 * reading its tokens and answering with key events. The position light switch adopts the
 * simulator's state after a countdown and commands from then on. The landing light switches follow
 * the simulator while their sync timer is active and command it otherwise. The click limiter is
 * shared by the switches here and the simulator's own.
 */
#include "systems/sim_lights.h"

#include <algorithm>

#include "outputs/key_events.h"
#include "outputs/sounds.h"
#include "state/core/lighting.h"
#include "state/panels/cabin.h"
#include "state/panels/lights.h"
#include "state/sim/link.h"
#include "state/systems/electrical.h"
#include "systems/sim_switches.h"

namespace {

constexpr int kClickPauseTicks = 5;
constexpr int kLightsTestBlinkTicks = Seconds(3);
constexpr int kAcpLampTestTicks = Seconds(4);

constexpr Token kClickingLights[] = {Token::LandingLights, Token::TaxiLight, Token::LogoLights,
                                     Token::AntiCollisionLight, Token::WingLights};

// Once the flight has loaded, the position light switch takes the simulator's state. From then on it commands.
Countdown g_PositionLightAdoption{Seconds(2)};

// Strobe without steady matches no switch position. Nothing is adopted then, and the caller drives
// the lights instead.
bool AdoptPositionLights() {
    const bool steady = Sim(Token::PositionLights).IsSet();
    const bool strobe = Sim(Token::StrobeLights).IsSet();
    if (strobe && !steady) return false;
    using enum PositionLightPosition;
    g_PositionLightSwitch = strobe ? StrobeAndSteady : steady ? Steady : Off;
    return true;
}

void SynchronisePositionLights() {
    const bool adopting = g_PositionLightAdoption.Tick();
    // Nothing is sent while the countdown runs, nor in the tick that adopts, since the switch then
    // already agrees.
    if (g_PositionLightAdoption.Running() || (adopting && AdoptPositionLights())) return;
    DrivePositionLights(adopting && !AircraftPowered() ? PositionLightPosition::StrobeAndSteady
                                                       : g_PositionLightSwitch);
}

void FollowSimLandingLights() {
    g_LandingLightSyncTimer.Tick();
    g_LandingLightsAll = Sim(Token::LandingLights).IsSet();
    g_LandingLightSwitches.Fill(g_LandingLightsAll);
    // A pending switch-on would otherwise overwrite the state just taken from the simulator.
    g_LandingLightsOnCountdown.Stop();
}

void DriveLandingLights(bool on) {
    if (Sim(Token::LandingLights).IsSet() == on) return;
    g_OwnLandingLightEvent = true;
    SendKeyEvent(on ? KeyEvent::LandingLightsOn : KeyEvent::LandingLightsOff, 1);
}

void SynchroniseLandingLights() {
    if (g_LandingLightsOnCountdown.Tick()) g_LandingLightSwitches.Fill(true);
    if (!g_LandingLightSyncTimer.Idle()) FollowSimLandingLights();
    // Without AC power the lights go out, but outside a sync the switches keep their positions, so
    // the lights return with the power.
    if (!AcPowered()) {
        DriveLandingLights(false);
    } else if (g_LandingLightSyncTimer.Idle()) {
        DriveLandingLights(g_LandingLightsAll || Any(g_LandingLightSwitches));
    }
}

// Any position other than Off wants the sign lit. The event is a toggle, so sending it when both
// agree would reverse the sign.
void DriveSign(SignPosition selector, Token sign, KeyEvent toggle) {
    if ((selector != SignPosition::Off) != Sim(sign).IsSet()) SendKeyEvent(toggle);
}

} // namespace

void DrivePositionLights(PositionLightPosition position) {
    const bool steady = position != PositionLightPosition::Off;
    if (Sim(Token::PositionLights).IsSet() != steady) SendKeyEvent(KeyEvent::PositionLightsToggle, 1);
    SetSimSwitch(Token::StrobeLights, KeyEvent::StrobeLightsSet, position == PositionLightPosition::StrobeAndSteady);
}

// A click within five ticks of the last one is dropped, so several lights changing together sound
// once.
void ClickLightSwitch() {
    if (g_LightClickLimiter.Running()) return;
    g_LightClickLimiter.Start(kClickPauseTicks);
    PlaySound(Sound::Click);
}

void ClickForSimLightSwitches() {
    const bool audible = !g_PositionLightAdoption.Running() && SoundLoaded(Sound::Click) && g_SimSoundOn;
    if (audible && std::ranges::any_of(kClickingLights, [](Token light) { return Sim(light).Changed(); })) {
        ClickLightSwitch();
    }
    // Ticked even when nothing is audible, because ClickLightSwitch stays blocked until the
    // limiter has run down.
    g_LightClickLimiter.Tick();
}

void SynchroniseSimLights() {
    if (!Sim(Token::RecognitionLights).IsSet()) SendKeyEvent(KeyEvent::RecognitionLightsToggle, 1);
    if (!AircraftPowered() && Sim(Token::PanelLights).IsSet()) SendKeyEvent(KeyEvent::PanelLightsOff, 1);
    SynchronisePositionLights();
    SynchroniseLandingLights();
}

void SynchroniseSimCabinSigns() {
    if (!AircraftPowered()) return;
    DriveSign(g_FastenBeltsSelector, Token::SeatBeltsSign, KeyEvent::SeatBeltsSignToggle);
    DriveSign(g_NoSmokingSelector, Token::NoSmokingSign, KeyEvent::NoSmokingSignToggle);
}

void RunLightsTestBlink() {
    // Both counters rest at -1 outside the lights test, so a new test starts its cycles afresh.
    g_LightsTestBlink = LightsTestSelected() ? CycleDown(g_LightsTestBlink, kLightsTestBlinkTicks, -1) : -1;
    g_AcpLampTestCounter = LightsTestSelected() ? CycleDown(g_AcpLampTestCounter, kAcpLampTestTicks, -1) : -1;
}
