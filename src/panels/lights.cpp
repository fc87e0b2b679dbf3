#include "panels/lights.h"

#include "outputs/key_events.h"
#include "panels/air_systems.h"
#include "panels/switch_kinds.h"
#include "state/core/lighting.h"
#include "state/systems/electrical.h"

void LandingLightSwitchToggle(LandingLight light) {
    FlipSwitch(g_LandingLightSwitches[light]);
    g_LandingLightsAll = Any(g_LandingLightSwitches);
}

// The click plays unless an AC source feeds the aircraft, on battery power alone too; with AC the simulator's own
// landing lights follow the switches (they are driven only then).
void AllLandingLightsToggle() {
    if (!AcPowered()) PlaySound(Sound::Click);
    g_LandingLightSyncTimer.Stop();
    g_LandingLightsAll = !g_LandingLightsAll;
    g_LandingLightSwitches.Fill(g_LandingLightsAll);
}

void RunwayTurnoffSwitchToggle(Side side) { FlipSwitch(g_RunwayTurnoffSwitches[side]); }
void PositionLightSwitchStep(Step step) { StepSwitch(g_PositionLightSwitch, step); }
void WheelWellLightSwitchToggle() { FlipSwitch(g_WheelWellLightSwitch); }
void SimLightSwitchToggle(KeyEvent toggle) { SendKeyEvent(toggle, 1); }

// The test lights the air systems' latched lamps too, so leaving it resets them.
void LightsTestSwitchStep(Step step) {
    const bool wasTesting = LightsTestSelected();
    if (StepSwitch(g_LightsTestSwitch, step) && wasTesting) AirSystemsTripResetButton();
}

void DomeLightSwitchSet(DomeLightPosition position) {
    constexpr int kTicksBetweenClicks = 5;
    if (g_DomeLightSwitch == position) return;
    g_DomeLightSwitch = position;
    if (g_LightClickLimiter.Running()) return;
    g_LightClickLimiter.Start(kTicksBetweenClicks);
    PlaySound(Sound::Click);
}

void DomeLightSwitchStep(Step step) { DomeLightSwitchSet(NextPosition(g_DomeLightSwitch, step)); }
