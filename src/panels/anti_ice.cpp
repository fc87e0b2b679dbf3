/*
 * Works the heating, anti-ice and wiper controls; the window test and the wipers also set the
 * state of their systems.
 */
#include "panels/anti_ice.h"

#include "panels/switch_kinds.h"
#include "state/systems/anti_ice.h"
#include "state/vc/exterior.h"

void WindowHeatSwitchToggle(HeatedWindow window) { FlipSwitch(g_WindowHeatSwitches[window]); }

void WindowHeatTestSwitchHold(WindowTestPosition test) {
    constexpr int kWindowTestTicks = Seconds(5);
    HoldSpringSwitch(g_WindowHeatTestSwitch, test, kTestKeyHoldTicks);
    // Kept apart from the switch, which springs back on its own timing while the test timer runs
    // for five seconds.
    g_WindowHeatTestKind = test;
    g_WindowHeatTestTimer.Start(kWindowTestTicks);
}

void ProbeHeatSwitchToggle(Side side) { FlipSwitch(g_ProbeHeatSwitch[side]); }
void TatTestButtonPress() { g_TatTest.Press(kTestKeyHoldTicks); }
void WingAntiIceSwitchToggle() { FlipSwitch(g_WingAntiIceSwitch); }
void EngineAntiIceSwitchToggle(Side engine) { FlipSwitch(g_EngineAntiIceSwitch[engine]); }

void WiperSelectorStep(Side side, Step step) {
    if (!StepSwitch(g_WiperSelector[side], step)) return;
    Wiper& wiper = g_Wiper[side];
    if (step == Step::Forward) wiper.waiting = false;
    // Choosing intermittent in mid-sweep clears the interval count, so the pause is not cut short
    // by old ticks.
    if (g_WiperSelector[side] == WiperPosition::Intermittent && wiper.sweepPosition != 0) wiper.intervalTicks = 0;
}
