/*
 * Builds the window, probe, engine and wing heat controls and the wipers as one VcPanel, giving
 * each switch its variable, its reading and its click codes.
 */
#include "panels/anti_ice.h"
#include "common/text.h"
#include "state/panels/anti_ice.h"
#include "vc/panels/panels.h"

VcPanel VcAntiIce() {
    VcPanel panel("VC_Anti_Ice_trigger_VAL");
    // One variable serves two click codes, each of which holds the switch in a different position.
    panel.Show("VC_Window_Heat_Test_SW_VAL", &g_WindowHeatTestSwitch)
        .Click(1, {WindowHeatTestSwitchHold, WindowTestPosition::PowerTest})
        .Click(2, {WindowHeatTestSwitchHold, WindowTestPosition::Overheat});
    for (HeatedWindow window : kValuesOf<HeatedWindow>) {
        panel.Show(Format("VC_Window_Heat_Switch_%d_SW_VAL", Index(window) + 1), &g_WindowHeatSwitches[window])
            .Click(3 + Index(window), {WindowHeatSwitchToggle, window});
    }
    // Probe heat takes codes 7 and 8 and the engines 10 and 11, leaving 9 for the wing switch.
    for (Side side : kSides) {
        panel.Show(Format("VC_Probe_Heat_%d_SW_VAL", Number(side)), &g_ProbeHeatSwitch[side])
            .Click(7 + Index(side), {ProbeHeatSwitchToggle, side});
        panel.Show(Format("VC_Eng_%d_AntiIce_SW_VAL", Number(side)), &g_EngineAntiIceSwitch[side])
            .Click(10 + Index(side), {EngineAntiIceSwitchToggle, side});
    }
    panel.Show("VC_Wing_AntiIce_SW_VAL", &g_WingAntiIceSwitch).Click(9, WingAntiIceSwitchToggle);
    // The wipers step, so their codes are two apart.
    panel.Show("VC_Wiper_L_SW_VAL", &g_WiperSelector[Side::Left]).Steps(12, {WiperSelectorStep, Side::Left});
    panel.Show("VC_Wiper_R_SW_VAL", &g_WiperSelector[Side::Right]).Steps(14, {WiperSelectorStep, Side::Right});
    panel.Show("VC_TAT_Test_SW_VAL", &g_TatTest).Click(16, TatTestButtonPress);
    return panel;
}
