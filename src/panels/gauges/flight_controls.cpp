/*
 * Builds the hydraulic pump, flight control, leading edge device and stabilizer trim panels and
 * appends them to the caller's list. Small builders make the parts that come in pairs, for a pump,
 * a hydraulic system or a side, and the panel functions place them. The state is read through
 * pointers, so the lamps and switches follow it without being rebuilt, and clicks are passed to
 * actions bound to the same pump or system. The variant is the exception: it is read while the
 * panel is being built, so it must be known before the gauges are added.
 */
#include "panels/flight_controls.h"
#include "common/text.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/panels/control_stand.h"
#include "state/panels/flight_controls.h"
#include "state/panels/hydraulics.h"
#include "state/systems/doors.h"
#include "state/systems/flaps.h"
#include "state/systems/flight_controls.h"
#include "variants/variant_profile.h"

namespace {

using enum LampColor;
using enum Side;

Widget EnginePump(Side pump, int x) {
    return Group({
        Lamp({x - 4, 46, 43, 22}, "LOW\nPRESSURE", Amber, &g_EngHydLowPressureLight[pump]),
        Toggle({x, 73, 35, 62}, Format("ENG %d", Number(pump)), "OFF|ON", &g_HydEnginePump[pump])
            .Click({HydraulicsEnginePumpSwitchToggle, pump}),
    });
}

Widget ElectricPump(Side pump, int x) {
    return Group({
        Lamp({x - 4, 22, 43, 22}, "OVERHEAT", Amber, &g_ElecHydOverheatLight[pump]),
        Lamp({x - 4, 46, 43, 22}, "LOW\nPRESSURE", Amber, &g_ElecHydLowPressureLight[pump]),
        Toggle({x, 73, 35, 62}, Format("ELEC %d", Number(pump)), "OFF|ON", &g_HydElecPump[pump])
            .Click({HydraulicsElecPumpSwitchToggle, pump}),
    });
}

// The pumps are grouped by hydraulic system and not by number: the Left engine pump stands beside
// the Right electric pump over A, and the Left electric pump beside the Right engine pump over B.
// The crossed sides are intended by the layout, so don't put them in order.
Gauge Hydraulics() {
    return Panel("Hydraulics", {230, 150},
                 {Label({115, 12}, "HYD PUMPS"), EnginePump(Left, 27), ElectricPump(Right, 71), ElectricPump(Left, 123),
                  EnginePump(Right, 170), Label({66, 140}, "A"), Label({164, 140}, "B")});
}

// The two switches count differently. The control switch has STBY RUD first, which makes OFF
// position 1 and ON position 2, while the spoiler switch has OFF at 0 and ON at 1. That is why the
// first is stepped up and down and the second takes a single click. The lamp follows spoilerX,
// though it shows the pressure for the control switch above.
Widget SystemSwitches(HydSystem system, std::string letter, int controlX, int spoilerX) {
    return Group({
        GuardedToggle({controlX, 25, 51, 94}, letter, "STBY RUD|OFF|ON", &g_FltControlSwitch[system])
            .StepsUpDown({FlightControlSwitchStep, system})
            .SidewaysCursors(),
        Lamp({spoilerX, 122, 44, 22}, "LOW\nPRESSURE", Amber, &g_FlightControlLowPressureLight[system]),
        GuardedToggle({spoilerX, 166, 45, 91}, letter, "OFF|ON", &g_SpoilerSwitch[system])
            .Click({FlightControlSpoilerSwitchClick, system}),
    });
}

// The business jets' two lamps close up to make room for a third.
Widget StandbyHydraulics() {
    // With three lamps the tops are at 26, 46 and 66, and as each is 20 high they touch without
    // overlapping. With two they stand at 24 and 48, with a gap of 4.
    const bool thirdLamp = Variant().businessJet;
    return Group({
        Label({190, 16}, "STANDBY HYD"),
        Lamp({166, thirdLamp ? 26 : 24, 48, 20}, "LOW\nQUANTITY", Amber, &g_StandbyLowQuantityLight),
        Lamp({166, thirdLamp ? 46 : 48, 48, 20}, "LOW\nPRESSURE", Amber, &g_StandbyLowPressureLight),
        Lamp({166, 66, 48, 20}, "STBY\nRUD ON", Amber, &g_StbyRudOnLight).FittedIf(thirdLamp),
    });
}

Gauge FlightControl() {
    return Panel("Flight_Control", {237, 344},
                 {
                     Bracket({30, 16}, 92, "FLT CONTROL"),
                     Bracket({34, 157}, 84, "SPOILER"),
                     SystemSwitches(HydSystem::A, "A", 21, 28),
                     SystemSwitches(HydSystem::B, "B", 80, 78),
                     StandbyHydraulics(),
                     Bracket({128, 96}, 92, "ALTERNATE FLAPS"),
                     GuardedToggle({125, 99, 42, 91}, "", "OFF|ARM", &g_AltnFlapsMasterSwitch, GuardColor::Red)
                         .Click(FlightControlAltnFlapsMasterSwitchClick),
                     Toggle({178, 110, 42, 78}, "", "UP|OFF|DOWN", &g_AltnFlapsSwitch)
                         .StepsUpDown(FlightControlAltnFlapsSwitchStep)
                         .SidewaysCursors(),
                     Lamp({160, 210, 54, 22}, "FEEL\nDIFF PRESS", Amber, &g_FeelDiffPressLight),
                     Lamp({160, 234, 54, 22}, "SPEED TRIM\nFAIL", Amber, &g_SpeedTrimFailLight),
                     Lamp({160, 258, 54, 22}, "MACH TRIM\nFAIL", Amber, &g_MachTrimFailLight),
                     Lamp({160, 282, 54, 22}, "AUTO SLAT\nFAIL", Amber, &g_AutoSlatFailLight),
                     Lamp({45, 265, 47, 22}, "YAW\nDAMPER", Amber, &g_YawDamperLight),
                     Toggle({48, 291, 41, 42}, "", "OFF|ON", &g_YawDamperSwitch)
                         .Click(FlightControlYawDamperSwitchToggle),
                     Label({112, 312}, "YAW\nDAMPER"),
                 })
        .Tooltip("Flight Control");
}

// The row labels of the annunciator depend on this pitch. Lamps start at y 30, so the rows are
// centred on 36, 48 and 60, where TRANSIT, EXT and FULL EXT are written.
constexpr int kLeLampPitch = 12;

// A column for each flap or slat, with a lamp for each of its stages: in transit, extended and, for a slat, fully
// extended. The pictures are all dark, one stage each, and all lit.
Widget LeDeviceLamps(Point at, int devices, int stages, Reading picture) {
    // Captures by value, since the painter is kept by the icon and runs after this function has
    // returned.
    const auto paint = [=](const Easel& easel) {
        for (int stage = 0; stage < stages; ++stage) {
            // Frame 0 lights nothing, frames 1 to stages light one row, and the frame after those
            // lights every row. For slats with 3 stages, frame 2 lights only the second row and
            // frame 4 lights all three.
            const bool lit = easel.frame == stage + 1 || easel.frame > stages;
            // An unlit lamp keeps 12 percent of its glow, so its colour can still be made out
            // against the glass.
            const Color color = Mix(easel.colors.glass, GlowOf(stage == 0 ? Amber : Green), lit ? 1 : 0.12);
            for (int device = 0; device < devices; ++device) {
                const Point center = Point{device + 0.5, stage + 0.5} * kLeLampPitch;
                easel.canvas.FillAndStroke(Circle(center, 4.5), color, {easel.colors.edge, 1});
            }
        }
    };
    // The count is stages + 2 to make room for the dark and the fully lit picture: 4 for flaps and
    // 5 for slats. The state behind the reading has to stay within that range.
    return Icon({at, {devices * kLeLampPitch, stages * kLeLampPitch}}, stages + 2, paint, std::move(picture));
}

// The flaps take 2 columns of 12 and the slats 4, so their labels are centred 12 and 24 to the
// right of where the lamps start.
Widget LeDevices(Side side, int flapsX, int slatsX) {
    return Group({
        Label({flapsX + 12, 25}, "FLAPS", Easel::kNameSize),
        LeDeviceLamps({flapsX, 30}, 2, 2, &g_LampLeFlapsAnnun[side]),
        Label({slatsX + 24, 25}, "SLATS", Easel::kNameSize),
        LeDeviceLamps({slatsX, 30}, 4, 3, &g_LampLeSlatsAnnun[side]),
    });
}

// The sides mirror each other, with the flaps inboard and the slats outboard. The condition at the
// end leaves the gauge out for instances that IsUnlitInVirtualCockpit picks out.
Gauge LeDevicesAnnunciator() {
    return Panel("LE_Devices_Light", {229, 104},
                 {
                     Label({115, 11}, "LE DEVICES"),
                     LeDevices(Left, 70, 14),
                     LeDevices(Right, 135, 167),
                     Label({115, 36}, "TRANSIT", Easel::kNameSize),
                     Label({115, 48}, "EXT", Easel::kNameSize),
                     Label({115, 60}, "FULL EXT", Easel::kNameSize),
                     Button({101, 72, 28, 25}, "TEST", &g_LeDevicesTestButton).Click(LeDevicesTestButtonPress),
                 })
        .When([](const GaugeHeader& instance) { return !IsUnlitInVirtualCockpit(instance); });
}

// OVERRIDE is the first position and NORMAL the second, so position 0 is the override. The cab
// door lamp has two halves that read the same g_CabDoorLights, told apart by the numbers 0 and 1.
Gauge StabTrimOverride() {
    return Panel(
        "Stabilizer_Switch_Doors", {257, 106},
        {
            GuardedToggle({44, 14, 58, 85}, "STAB TRIM", "OVERRIDE|NORMAL", &g_StabTrimOverrideSwitch)
                .Click(StabTrimOverrideSwitchClick),
            Label({197, 26}, "CAB DOOR"),
            SplitLamp({173, 35, 48, 44}, {{"AUTO\nUNLK", Amber, 0}, {"LOCK\nFAIL", Amber, 1}}, &g_CabDoorLights),
        });
}

} // namespace

void AddFlightControlGauges(std::vector<Gauge>& gauges) {
    gauges.insert(gauges.end(), {Hydraulics(), FlightControl(), LeDevicesAnnunciator(), StabTrimOverride()});
}
