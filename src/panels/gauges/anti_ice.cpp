/*
 * Lays out the window heat panel, which also carries the probe heat and anti-ice controls, the APU
 * indicator and the right wiper's panel. Each builder ties lamps and switches to shared state and
 * hands clicks to the panel handlers, with the window, side or engine bound into the action. The
 * final function appends the three gauges to the caller's list.
 */
#include "panels/anti_ice.h"
#include "common/text.h"
#include "panels/gauges/gauges.h"
#include "panels/gauges/lamps.h"
#include "panels/panel.h"
#include "state/systems/anti_ice.h"
#include "state/systems/apu.h"

namespace {

using enum LampColor;
using enum Side;

// The x is the switch's left edge. The lamps are 40 wide and the switch 34, so starting them 3
// further left centres them above it.
Widget WindowHeat(HeatedWindow window, int x, std::string name) {
    return Group({
        Lamp({x - 3, 11, 40, 18}, "OVERHEAT", Amber, &g_WindowOverheatLight[window]),
        Lamp({x - 3, 30, 40, 18}, "ON", Green, &g_WindowOnLight[window]),
        Toggle({x, 51, 34, 63}, std::move(name), "OFF|ON", &g_WindowHeatSwitches[window])
            .Click({WindowHeatSwitchToggle, window}),
    });
}

// One switch heads the column of a whole side's probe lamps. The switch and the lamps have
// separate places because the lamps stand outward of the switches.
Widget ProbeHeat(Side side, int switchX, int lampX) {
    constexpr int kProbesPerSide = kCountOf<Probe> / 2;
    std::vector<Widget> rows{Toggle({switchX, 114, 35, 66}, side == Left ? "PROBE\nHEAT A" : "PROBE\nHEAT B", "OFF|ON",
                                    &g_ProbeHeatSwitch[side])
                                 .Click({ProbeHeatSwitchToggle, side})};
    for (int row = 0; row < kProbesPerSide; ++row) {
        // The probes are split by their order in the enum: side 0 takes the first half and side 1
        // the second, so row 1 of side 1 is entry kProbesPerSide + 1. A new probe must keep the
        // halves equal and in order; with an odd count the last would get no lamp.
        const Probe probe = kValuesOf<Probe>[Index(side) * kProbesPerSide + row];
        // Rows are 24 apart and lamps 22 high, which leaves a gap of 2: they start at 128, 152,
        // 176 and so on.
        rows.push_back(Lamp({lampX, 128 + 24 * row, 46, 22}, kProbeLegends[probe], Amber, &g_ProbeHeatLight[probe]));
    }
    return Group(std::move(rows));
}

// Centred in the same way as the window heat column: lamps of 43 over a switch of 37.
Widget EngineAntiIce(Side engine, int x) {
    return Group({
        Lamp({x - 3, 266, 43, 22}, "COWL\nANTI-ICE", Amber, &g_CowlAntiIceLight[engine]),
        ValveLamp({x - 3, 290, 43, 22}, "COWL VALVE\nOPEN", &g_CowlValveOpenLight[engine]),
        Toggle({x, 316, 37, 61}, Format("ENG %d\nANTI-ICE", Number(engine)), "OFF|ON", &g_EngineAntiIceSwitch[engine])
            .Click({EngineAntiIceSwitchToggle, engine}),
    });
}

Gauge WindowHeatPanel() {
    // The test switch has an unnamed centre, with overheat above and power test below, each acting
    // while held. The plate under the anti-ice controls runs from 248 to the panel's lower edge at
    // 386.
    return Panel(
        "Window_Heat", {231, 386},
        {
            Label({117, 30}, "WINDOW\nHEAT"),
            WindowHeat(HeatedWindow::LeftSide, 17, "L SIDE"),
            WindowHeat(HeatedWindow::LeftForward, 59, "L FWD"),
            WindowHeat(HeatedWindow::RightForward, 141, "R FWD"),
            WindowHeat(HeatedWindow::RightSide, 182, "R SIDE"),
            Toggle({98, 50, 40, 55}, "", "OVHT||PWR TEST", &g_WindowHeatTestSwitch)
                .UpDown({WindowHeatTestSwitchHold, WindowTestPosition::Overheat},
                        {WindowHeatTestSwitchHold, WindowTestPosition::PowerTest}, kWhileHeld),
            ProbeHeat(Left, 78, 18),
            ProbeHeat(Right, 122, 169),
            Button({101, 196, 32, 33}, "TAT\nTEST").Click(TatTestButtonPress, kWhileHeld),
            Plate({0, 248, 231, 138}),
            Lamp({42, 266, 44, 22}, "ICE\nDETECTOR", Amber, &g_IceDetectorLight),
            ValveLamp({20, 290, 43, 22}, "L VALVE\nOPEN", &g_WingValveOpenLight[Left]),
            ValveLamp({65, 290, 43, 22}, "R VALVE\nOPEN", &g_WingValveOpenLight[Right]),
            Toggle({43, 316, 42, 60}, "WING\nANTI-ICE", "OFF|ON", &g_WingAntiIceSwitch).Click(WingAntiIceSwitchToggle),
            EngineAntiIce(Left, 125),
            EngineAntiIce(Right, 169),
        });
}

// Takes a whole box, since the two selectors stand on different panels and differ slightly in
// height.
Widget WiperSelector(Side side, Rect box) {
    return Selector(box, side == Left ? "L WIPER" : "R WIPER", "PARK|INT|LOW|HIGH", &g_WiperSelector[side])
        .StepsLeftRight({WiperSelectorStep, side});
}

// The left wiper's selector shares a panel with the APU's indications.
Gauge ApuIndicator() {
    // The temperature scale runs to 1000 in steps of 200. Its last argument divides the numbers by
    // 100 to suit the x100 legend, so 600 is marked 6; the needle is still given the full value.
    return Panel(
        "APU_Indicator", {234, 128},
        {
            Lamp({18, 12, 48, 22}, "MAINT", Blue, &g_ApuMaintLight),
            Lamp({68, 12, 48, 22}, "LOW OIL\nPRESSURE", Amber, &g_ApuLowOilPressureLight),
            Lamp({118, 12, 48, 22}, "FAULT", Amber, &g_ApuFaultLight),
            Lamp({168, 12, 48, 22}, "OVER\nSPEED", Amber, &g_ApuOverspeedLight),
            Meter({28, 38, 84, 84}, "APU EGT\n\u00B0C x100", DialScale::Even(0, 1000, 200, -120, 120, 100), &g_ApuEgt),
            WiperSelector(Left, {135, 47, 77, 67}),
        });
}

} // namespace

// The right wiper's selector is alone on its panel, so the panel is made in place.
void AddAntiIceGauges(std::vector<Gauge>& gauges) {
    gauges.insert(gauges.end(), {WindowHeatPanel(), ApuIndicator(),
                                 Panel("Wiper", {107, 150}, {WiperSelector(Right, {12, 71, 77, 70})})});
}
