/*
 * Builds the control stand: speed brake and parking brake, flaps, the trim indicators and
 * switches, the stabiliser trim cutouts and a yaw damper indicator for each pilot. Levers and
 * pointers read global state, and mouse input goes to the system handlers. The speed brake also
 * needs a conversion from mouse position to lever value, which relies on the same travel constant
 * as its drawn lever. The stabiliser trim indicator appears in both quadrants, mirrored by side.
 */
#include <algorithm>
#include <cstdlib>

#include "common/numeric.h"
#include "gauge/widgets.h"
#include "panels/control_stand.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/core/indications.h"
#include "state/core/lighting.h"
#include "state/sim/airframe.h"
#include "state/systems/electrical.h"
#include "state/systems/parking_brake.h"
#include "state/systems/trim_indications.h"

namespace {

// Shared by the speed brake and flap quadrants. The height also sets the speed brake travel below,
// 343 * 0.6064 or about 208 pixels, so changing it rescales both the drawn lever and the drag.
constexpr Size kQuadrantSize{140, 343};

// In pixels from the top of the gauge.
constexpr int kSpeedbrakeTravel = ToInt(kQuadrantSize.height * 0.6064318529862175);

void PaintPointer(const Easel& easel) { easel.canvas.Fill(RoundedRect(easel.box, 1), easel.colors.legend); }

// The pointer runs over a drum, and so swings sideways in the last part of its travel.
double StabPointerSwing(Side side) {
    // Up to 7.5 degrees of trim the maximum holds the swing at 0 and both pointers sit at offset
    // 1. At 15 degrees the swing is 5 * (1 - 0.5) = 2.5, which gives 3.5 on the left and -1.5 on
    // the right, so the two move in opposite directions.
    const double swing = 5 * std::max(Degrees(StabiliserTrimRad()) / 15 - 0.5, 0.0);
    return side == Side::Left ? 1 + swing : 1 - swing;
}

// The scale runs downwards at 133 / 17, about 7.8 pixels per unit: 0 stands at y 63 and 15 at
// about y 180. The pointer's own box lies near y 130, between the 5 and 10 marks, and the trim
// indication shifts it vertically from there. The swing supplies the sideways shift.
Widget StabTrimIndicator(Side side, int x) {
    constexpr double kCenterY = 130;
    constexpr double kFirstUnitY = kCenterY - 67;
    constexpr double kPixelsPerUnit = 133.0 / 17;
    std::vector<Widget> parts{
        Label({x + 18, 24}, "STAB\nTRIM"),
        Label({x + 18, 49}, "NOSE DN", Easel::kNameSize),
        Window({x, kFirstUnitY - 6, 36, 145}),
        Label({x + 18, 210}, "NOSE UP", Easel::kNameSize),
        Slider({x + 4, kCenterY - 1, 14, 3}, PaintPointer, {{StabPointerSwing, side}}, {&g_StabTrimIndication}),
    };
    for (int units = 0; units <= 15; units += 5)
        parts.push_back(Label({x + 27, kFirstUnitY + units * kPixelsPerUnit}, std::to_string(units)));
    return Group(std::move(parts));
}

// Maps the height of the mouse to a lever value in proportion: y 0 gives 0 and y 104, half of 208,
// gives half of kSpeedbrakeUp. This holds because the drag spot starts at the top of the gauge.
// The factor 1.0 keeps the arithmetic in floating point until the final conversion.
void DragSpeedbrake(PixelPoint point, MouseFlags) {
    SpeedbrakeLeverDrag(ToInt(1.0 * point.y * kSpeedbrakeUp / kSpeedbrakeTravel));
}

// The drag spot ends at x 90, where the arming spot begins, so a click on ARMED does not also
// start a drag.
Gauge SpeedbrakeQuadrant() {
    const std::vector<LeverMark> marks{{kSpeedbrakeDown, "DOWN"},
                                       {kSpeedbrakeArmedDetent, "ARMED"},
                                       {kSpeedbrakeFlightDetent, "FLIGHT\nDETENT"},
                                       {kSpeedbrakeUp, "UP"}};
    return Panel(
        "Spoiler", kQuadrantSize,
        {
            StabTrimIndicator(Side::Left, 10),
            SlidingLever({52, 0, 76, kSpeedbrakeTravel + 12}, "", marks, &g_SpeedbrakeLever)
                .Spot({52, 0, 38, kSpeedbrakeTravel + 12}, Cursor::Hand, DragSpeedbrake, kWhileDragged)
                .Spot({90, 22, 40, 18}, Cursor::Hand, SpeedbrakeArmToggle),
            Label({80, 230}, "SPEED BRAKE"),
            Lever({16, 254, 66, 72}, "PARKING\nBRAKE", "OFF|SET", &g_ParkingBrakeLever).Click(ParkingBrakeToggle),
            Lamp({96, 290, 22, 22}, "", LampColor::Red, &g_LampParkingBrake),
        });
}

Gauge FlapQuadrant() {
    return Panel("Flaps", kQuadrantSize,
                 {
                     Lever({14, 14, 70, 310}, "FLAP", "UP|1|2|5|10|15|25|30|40", &g_FlapLever)
                         .StepsUpDown(FlapsLeverStep, kWhileHeld),
                     StabTrimIndicator(Side::Right, 94),
                 });
}

// One unit is 4.8 pixels, so the marks at -15 and 15 stand 72 pixels either side of x 128.5, which
// is also the middle of the pointer at rest. The limit of 78 lets the pointer pass the last marks
// slightly, yet keeps it inside the window, from x 49 to 208. Marks are written without a sign,
// since LEFT and RIGHT already tell the direction.
Widget RudderTrimIndicator() {
    constexpr double kPixelsPerUnit = 72.0 / 15;
    std::vector<Widget> parts{
        Window({46, 12, 164, 28}),
        Label({30, 26}, "LEFT"),
        Label({228, 26}, "RIGHT"),
        Slider({127, 27, 3, 11}, PaintPointer, {[] { return ClampMagnitude(g_RudderTrimIndication, 78.0); }}, {}),
        Lamp({50, 27, 24, 12}, "OFF", LampColor::Amber, [] { return true; }).When([] {
            // The OFF flag's lamp is constantly lit, so this condition alone decides whether it is
            // seen: in the Day panel light state and without AC power.
            return g_PanelLightState == PanelLightState::Day && !AcPowered();
        }),
    };
    for (int units = -15; units <= 15; units += 5)
        parts.push_back(Label({128.5 + units * kPixelsPerUnit, 20}, std::to_string(std::abs(units))));
    return Group(std::move(parts));
}

Gauge TrimControls() {
    return Panel(
        "Trim_Controls", {256, 130},
        {
            RudderTrimIndicator(),
            Toggle({20, 56, 96, 60}, "AILERON", "LEFT WING\nDOWN||RIGHT WING\nDOWN", &g_AileronTrimSwitch, Throw::Right)
                .StepsLeftRight(AileronTrimSwitchHold, kWhileHeld),
            Selector({136, 46, 100, 82}, "RUDDER", "NOSE\nLEFT||NOSE\nRIGHT", &g_RudderTrimKnob)
                .StepsLeftRight(RudderTrimKnobHold, kWhileHeld),
        });
}

// The channel picks both the state shown and the argument of the click, so a switch cannot show
// one channel and operate the other.
Widget CutoutSwitch(StabTrimChannel channel, int x, std::string legend) {
    return GuardedToggle({x, 22, 44, 84}, std::move(legend), "NORMAL|CUTOUT", &g_StabTrimCutout[channel],
                         GuardColor::Red)
        .Click({StabTrimCutoutSwitchClick, channel});
}

// The limit of 12, drawn at 2 pixels per unit, moves the pointer 24 pixels each way. Its 4 pixel
// bar then covers x 16 to 68 at the extremes, exactly the width of the window.
Gauge YawDamperIndicator(Side pilot) {
    return Panel(
        PilotsGaugeName("Yaw_Damper_Indicator", pilot), {84, 46},
        {
            Label({42, 13}, "YAW DAMPER"),
            Window({16, 21, 52, 14}),
            Slider({40, 23, 4, 10}, PaintPointer, {[] { return ClampMagnitude(g_YawDamperIndication, 12.0); }, 2}, {}),
        });
}

} // namespace

void AddControlStandGauges(std::vector<Gauge>& gauges) {
    gauges.insert(gauges.end(),
                  {SpeedbrakeQuadrant(), FlapQuadrant(), TrimControls(),
                   Panel("Stab_Trim", {120, 114},
                         {Label({60, 13}, "STAB TRIM"), CutoutSwitch(StabTrimChannel::MainElectric, 14, "MAIN\nELECT"),
                          CutoutSwitch(StabTrimChannel::Autopilot, 62, "AUTO\nPILOT")})});
    for (Side pilot : kSides) gauges.push_back(YawDamperIndicator(pilot));
}
