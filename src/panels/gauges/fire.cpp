/*
 * Builds the engine fire panel and the cargo fire panel from a few shared builders for handles,
 * overheat detectors, squib lamps and cargo hold controls. Widgets read the fire protection state
 * through pointers, while clicks go to actions that carry the zone, side or hold they belong to.
 * State is indexed by FireZone for handles, by Side for engine detectors and bottles, and by
 * CargoHold for the cargo selectors, so the index type has to match the array.
 */
#include "panels/fire.h"
#include "common/text.h"
#include "gauge/widgets.h"
#include "outputs/panel_windows.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "panels/warnings.h"
#include "state/systems/fire_protection.h"

namespace {

using enum LampColor;

Rect LampAt(int x, int y) { return {x, y, 56, 22}; }

// Three spots share the 78 pixel width of the handle without a gap: 24 to turn it back, 30 in the
// middle to click it and 24 to turn it forward. For the APU at x 230 they meet at 254 and 284. If
// the handle is resized, the spots have to be resized with it.
Widget Handle(FireZone zone, int x, std::string legend, std::string left, std::string right) {
    return Group({
        Label({x + 39, 14}, "DISCH"),
        Label({x + 10, 26}, std::move(left)),
        Label({x + 68, 26}, std::move(right)),
        FireSwitchHandle({x, 22, 78, 130}, std::move(legend), &g_FireHandle[zone])
            .Spot({x + 24, 22, 30, 130}, Cursor::Hand, {FireHandleClick, zone, HandleLock::Holds})
            .Spot({x, 22, 24, 130}, Cursor::LeftArrow, {FireHandleRotate, zone, Step::Back})
            .Spot({x + 54, 22, 24, 130}, Cursor::RightArrow, {FireHandleRotate, zone, Step::Forward}),
    });
}

// The toggle is 64 wide and starts 4 left of the 56 wide lamp, which puts the middle of both at x
// + 28.
Widget OverheatDetector(Side engine, int x) {
    return Group({
        Toggle({x - 4, 14, 64, 44}, "OVHT DET", "A|NORMAL|B", &g_OvhtDetSelector[engine], Throw::Right)
            .StepsLeftRight({FireOvhtDetSelectorStep, engine}),
        Lamp(LampAt(x, 64), Format("ENG %d\nOVERHEAT", Number(engine)), Amber, &g_LampEngOverheat[engine]),
    });
}

// The lamp is 12 square and carries no legend itself; the name is a label set 12 below its centre.
// The pointer is kept by the lamp, so it must point at state that outlives the panel.
Widget SquibLamp(Point center, std::string name, const bool* lit) {
    return Group({Lamp(Rect::Around(center, 12, 12), "", Green, lit), Label(center + Point{0, 12}, std::move(name))});
}

// The fault and extinguisher test toggles have a middle position without a legend, and their
// actions are bound with kWhileHeld, unlike the detector selectors, which take plain steps. The X
// key in the corner has nothing to do with fire: it toggles the AftElectronics window.
Gauge EngineFirePanel() {
    return Panel("Fire_Protection", {580, 166},
                 {
                     OverheatDetector(Side::Left, 20),
                     Toggle({12, 98, 72, 54}, "TEST", "FAULT\nINOP||OVHT\nFIRE", &g_FireTestSwitch, Throw::Right)
                         .StepsLeftRight(FireTestSwitchHold, kWhileHeld),
                     Handle(FireZone::Engine1, 86, "1", "L", "R"),
                     Lamp(LampAt(170, 30), "WHEEL\nWELL", Red, &g_LampWheelWell),
                     Lamp(LampAt(170, 56), "FAULT", Amber, &g_LampFireFault),
                     Lamp(LampAt(170, 82), "APU DET\nINOP", Amber, &g_LampApuDetInop),
                     Lamp(LampAt(170, 108), "APU BOTTLE\nDISCHARGE", Amber, &g_LampApuBottleDisch),
                     Handle(FireZone::Apu, 230, "APU", "", ""),
                     OverheatDetector(Side::Right, 316),
                     Button({320, 102, 48, 46}, "BELL\nCUTOUT").Click(FireWarningBellCutout),
                     Handle(FireZone::Engine2, 380, "2", "L", "R"),
                     Lamp(LampAt(462, 32), "L BOTTLE\nDISCHARGE", Amber, &g_LampBottleDisch[Side::Left]),
                     Lamp(LampAt(519, 32), "R BOTTLE\nDISCHARGE", Amber, &g_LampBottleDisch[Side::Right]),
                     Toggle({478, 62, 80, 52}, "EXTINGUISHER\nTEST", "1||2", &g_ExtinguisherTestSwitch, Throw::Right)
                         .StepsLeftRight(FireExtinguisherTestSwitchHold, kWhileHeld),
                     SquibLamp({490, 128}, "L", &g_LampExtTest[Side::Left]),
                     SquibLamp({518, 128}, "R", &g_LampExtTest[Side::Right]),
                     SquibLamp({546, 128}, "APU", &g_LampApuExtTest),
                     Key({544, 7, 20, 20}, "X").Click({ToggleWindow, PanelWindow::AftElectronics}),
                 });
}

// The name is needed twice, on the selector and on the red half of the lamp, so it is copied and
// not moved. The 56 wide selector and the 40 wide lamp are both centred on x + 28.
Widget CargoHoldControls(CargoHold hold, int x, const std::string& name) {
    return Group({
        Selector({x, 24, 56, 52}, name, "A|NORM|B", &g_CargoDetSelect[hold])
            .StepsLeftRight({CargoFireDetSelectStep, hold}),
        SplitLamp({x + 8, 82, 40, 36}, {{"ARMED", White, 1}, {name, Red, 0}}, &g_CargoArm[hold])
            .Click({CargoFireArmButton, hold}),
    });
}

// The squib lamps of the cargo bottles are indexed by Side, with Left for forward and Right for
// aft, though the selectors and arming lamps of the same holds are indexed by CargoHold.
Gauge CargoFirePanel() {
    return Panel(
        "Cargo_Fire_Protection", {256, 134},
        {
            Label({40, 17}, "EXT"),
            SquibLamp({27, 34}, "FWD", &g_LampCargoExtTest[Side::Left]),
            SquibLamp({53, 34}, "AFT", &g_LampCargoExtTest[Side::Right]),
            Button({20, 62, 40, 36}, "TEST", &g_CargoFireTest).Click(CargoFireTestButton, kWhileHeld),
            Label({40, 113}, "CARGO\nFIRE"),
            Bracket({78, 15}, 100, "DET SELECT"),
            CargoHoldControls(CargoHold::Forward, 70, "FWD"),
            CargoHoldControls(CargoHold::Aft, 130, "AFT"),
            Lamp({192, 30, 50, 22}, "DETECTOR\nFAULT", Amber, &g_LampCargoDetFault),
            Label({217, 69}, "DISCH"),
            GuardedLamp({193, 76, 48, 44}, {{"DISCH", Amber, 1}, {"PUSHED", White, 2}}, &g_CargoDischargeSwitch)
                .Click(CargoFireDischargeSwitchClick),
        });
}

} // namespace

void AddFireGauges(std::vector<Gauge>& gauges) { gauges.insert(gauges.end(), {EngineFirePanel(), CargoFirePanel()}); }
