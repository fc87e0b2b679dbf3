/*
 * Builds the gear and autobrake panels for both pilots, followed by the single gauges for the
 * second set of gear lamps, the brake pressure, the PSEU lamp and the horn cutout. The pilots'
 * copies differ only in their names: they read the same state and call the same actions, so moving
 * the lever on one moves it on the other.
 */
#include "panels/gear.h"
#include "gauge/widgets.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "state/panels/gear.h"
#include "state/systems/autobrake.h"
#include "state/systems/gear.h"
#include "state/systems/parking_brake.h"
#include "state/systems/warning_lights.h"
#include "state/systems/wheel_brakes.h"

namespace {

// Red and green come from separate arrays, so both lamps of a leg can be lit or dark at once. The
// green one is 23 lower, which leaves 1 pixel below the 22 high red one.
Widget LegLamps(GearLeg leg, Point at, const std::string& legend) {
    return Group({
        Lamp({at, {44, 22}}, legend, LampColor::Red, &g_GearRedLights[leg]),
        Lamp({at + Point{0, 23}, {44, 22}}, legend, LampColor::Green, &g_GearGreenLights[leg]),
    });
}

// The up and down spots meet at y 208. OFF has its own spot to their right, from x 76, straddling
// that height, so none of the three overlap. Their actions name the position wanted and don't step
// through the others.
Gauge GearPanel(Side pilot) {
    return Panel(PilotsGaugeName("Gear", pilot), {130, 300},
                 {
                     LegLamps(GearLeg::Nose, {43, 12}, "NOSE\nGEAR"),
                     LegLamps(GearLeg::Left, {20, 60}, "LEFT\nGEAR"),
                     LegLamps(GearLeg::Right, {66, 60}, "RIGHT\nGEAR"),
                     Label({65, 118}, "LANDING GEAR"),
                     Lever({35, 130, 80, 156}, "", "UP|OFF|DN", &g_GearLever)
                         .Spot({30, 126, 46, 82}, Cursor::UpArrow, GearLeverUp)
                         .Spot({76, 196, 36, 24}, Cursor::Hand, GearLeverOff)
                         .Spot({30, 208, 46, 82}, Cursor::DownArrow, GearLeverDown),
                 });
}

// These lamps read g_GearGreenLightsOverhead and not the array used by LegLamps, so the two sets
// can differ. There are no red ones, and the nose is drawn below the main gear here.
Gauge SecondGearLamps() {
    const auto lamp = [](GearLeg leg, Point at, std::string legend) {
        return Lamp({at, {44, 22}}, std::move(legend), LampColor::Green, &g_GearGreenLightsOverhead[leg]);
    };
    return Panel("Gear_Indicator_Light", {124, 70},
                 {lamp(GearLeg::Left, {17, 12}, "LEFT\nGEAR"), lamp(GearLeg::Right, {63, 12}, "RIGHT\nGEAR"),
                  lamp(GearLeg::Nose, {40, 36}, "NOSE\nGEAR")});
}

// RTO comes first in the legend, so OFF is position 1 and not 0.
Gauge AutobrakePanel(Side pilot) {
    return Panel(PilotsGaugeName("Autobrake", pilot), {120, 150},
                 {
                     Label({60, 12}, "AUTO BRAKE"),
                     Lamp({32, 20, 56, 22}, "AUTO BRAKE\nDISARM", LampColor::Amber, &g_AutobrakeDisarmLight),
                     Selector({15, 46, 90, 74}, "", "RTO|OFF|1|2|3|MAX", &g_AutobrakeSelector, Detents{-125, 45})
                         .StepsLeftRight(AutobrakeSelectorStep),
                     Lamp({32, 118, 56, 22}, "ANTISKID\nINOP", LampColor::Amber, &g_BrakeFaultLight),
                 });
}

// The scale runs from 0 to 4000 over -120 to 120 degrees, so 2000 points straight up. The last
// 1000 divides the numerals, to agree with the PSI X 1000 legend.
Gauge BrakePressureGauge() {
    return Panel("Hydraulic_Brake_Pressure", {112, 112},
                 {Meter({10, 10, 92, 92}, "HYD BRAKE\nPSI X 1000", DialScale::Even(0, 4000, 1000, -120, 120, 1000),
                        &g_BrakePressureNeedle)});
}

} // namespace

void AddGearGauges(std::vector<Gauge>& gauges) {
    for (Side pilot : kSides) gauges.insert(gauges.end(), {GearPanel(pilot), AutobrakePanel(pilot)});
    gauges.insert(
        gauges.end(),
        {SecondGearLamps(), BrakePressureGauge(),
         Panel("PSEU", {76, 44}, {Lamp({16, 11, 44, 22}, "PSEU", LampColor::Amber, &g_PseuLight)}),
         Panel("Landing_Gear_Warning_Cutout", {70, 60},
               {Button({14, 8, 42, 44}, "HORN\nCUTOUT", &g_GearWarningCutoutKey).Click(GearWarningCutoutClick)})});
}
