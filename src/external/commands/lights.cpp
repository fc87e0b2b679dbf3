/*
 * Gives the light switches their commands, and AddLightCommands registers them group by group. The
 * taxi, logo, wing and anti-collision lights keep their state in the simulator, so it is read
 * there before a toggle is sent. The other switches are compared with the panel state, and "on" or
 * "off" acts through the same functions as a click where there is one. The landing lights have a
 * master switch as well as four of their own, and the two must be kept in step.
 */
#include "panels/lights.h"
#include "external/commands/commands.h"
#include "external/commands/rows.h"
#include "outputs/key_events.h"
#include "panels/air_systems.h"
#include "state/core/lighting.h"
#include "state/panels/lights.h"
#include "state/sim/tokens.h"
#include "systems/sim_lights.h"

namespace {

using enum CommandId;

// A light whose switch is the simulator's own. It can only be toggled.
struct SimLight {
    CommandId toggle, on, off;
    KeyEvent event;
    Token state;
};

constexpr SimLight kSimLights[] = {
    {TaxiLightToggle, TaxiLightOn, TaxiLightOff, KeyEvent::TaxiLightToggle, Token::TaxiLight},
    {LogoLightToggle, LogoLightOn, LogoLightOff, KeyEvent::LogoLightsToggle, Token::LogoLights},
    {WingLightToggle, WingLightOn, WingLightOff, KeyEvent::WingLightsToggle, Token::WingLights},
    {AntiCollisionLightToggle, AntiCollisionLightOn, AntiCollisionLightOff, KeyEvent::AntiCollisionLightToggle,
     Token::AntiCollisionLight},
};

void AddSimLight(CommandTable& table, const SimLight& light) {
    const auto toggle = [light] { SimLightSwitchToggle(light.event); };
    table.Add(light.toggle, toggle);
    // The state is read when the command arrives, not here. "On" for a light that is lit sends
    // nothing, since another toggle would put it out.
    AddOnOff(
        table, light.on, light.off, [light](CommandRoad) { return Sim(light.state).IsSet(); }, toggle);
}

void SetAllLandingLights(bool on) {
    // The master is toggled only if it differs, but all the switches are set in either case. With
    // the master on and light 3 off, "on" skips the toggle and still brings light 3 on.
    if (g_LandingLightsAll != on) AllLandingLightsToggle();
    // Stopped after the toggle and before the fill, so that a timer left running does not work on
    // switches that are already set.
    g_LandingLightSyncTimer.Stop();
    g_LandingLightSwitches.Fill(on);
}

void AddLandingLights(CommandTable& table) {
    constexpr EnumArray<LandingLight, CommandId> kToggle{LandingLight1Toggle, LandingLight2Toggle, LandingLight3Toggle,
                                                         LandingLight4Toggle};
    table.Add(LandingLightsToggle, [] { SetAllLandingLights(!g_LandingLightsAll); });
    table.Add(LandingLightsOn, [] { SetAllLandingLights(true); });
    table.Add(LandingLightsOff, [] { SetAllLandingLights(false); });
    for (LandingLight light : kValuesOf<LandingLight>)
        AddToggleOnOff(table, kToggle[light], g_LandingLightSwitches[light], [=] { LandingLightSwitchToggle(light); });
}

void SetTurnoffLights(bool on) {
    for (Side side : kSides) {
        if (g_RunwayTurnoffSwitches[side] != on) RunwayTurnoffSwitchToggle(side);
    }
}

void AddTurnoffLights(CommandTable& table) {
    constexpr PerSide<CommandId> kToggle{LeftRunwayTurnoffToggle, RightRunwayTurnoffToggle};
    table.Add(RunwayTurnoffLightsToggle, [] {
        // Each side is flipped by itself: left on and right off become left off and right on. Only
        // the on and off commands bring the two together.
        for (Side side : kSides) RunwayTurnoffSwitchToggle(side);
    });
    table.Add(RunwayTurnoffLightsOn, [] { SetTurnoffLights(true); });
    table.Add(RunwayTurnoffLightsOff, [] { SetTurnoffLights(false); });
    for (Side side : kSides)
        AddToggleOnOff(table, kToggle[side], g_RunwayTurnoffSwitches[side], [=] { RunwayTurnoffSwitchToggle(side); });
}

void SetPositionLights(PositionLightPosition position) {
    if (MoveSwitch(g_PositionLightSwitch, position)) DrivePositionLights(position);
}

void AddDomeLight(CommandTable& table) {
    using enum DomeLightPosition;
    // The toggle goes by the simulator's panel light state and not by the switch position.
    table.Add(DomeLightToggle, [] { DomeLightSwitchSet(Sim(Token::PanelLights).IsSet() ? Off : Bright); });
    table.Add(DomeLightOn, [] {
        // A switch that is not at Off keeps its position, so "on" does not turn a chosen setting
        // up to Bright.
        if (g_DomeLightSwitch == Off) DomeLightSwitchSet(Bright);
    });
    table.Add(DomeLightOff, [] { DomeLightSwitchSet(Off); });
    AddStepsAndPositions<DomeLightPosition>(table, DomeSwitchUp, DomeLightSwitchStep, DomeLightSwitchSet);
}

// It is heard even when it is there already.
void SetLightsTest(LightsTestPosition position) {
    PlaySound(Sound::Click);
    // This comes before the new position is stored, so the check and the reset button both run
    // with the old one. Moving from Test to Test presses nothing.
    if (LightsTestSelected() && position != LightsTestPosition::Test) AirSystemsTripResetButton();
    g_LightsTestSwitch = position;
}

} // namespace

void AddLightCommands(CommandTable& table) {
    for (const SimLight& light : kSimLights) AddSimLight(table, light);
    AddLandingLights(table);
    AddTurnoffLights(table);
    AddDomeLight(table);
    AddStepsAndPositions<PositionLightPosition>(table, PositionLightsUp, PositionLightSwitchStep, SetPositionLights);
    AddToggleOnOff(table, WheelWellLightToggle, g_WheelWellLightSwitch, WheelWellLightSwitchToggle);
    AddStepsAndPositions<LightsTestPosition>(table, LightsTestUp, LightsTestSwitchStep, SetLightsTest);
}
